#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>

// What every control of the kit is built from: the design's two font families, colours and looks.
namespace kit {

// The two families the designs name; System is the window's default font.
enum class Family { System, Gothic, Mincho };

// Maps the design families to installed ones; call once before the first window.
void installFontSubstitutions();
QFont font(Family family, double points, bool bold);

QColor rgb(unsigned value);

struct Look {
    std::optional<QColor> back;  // opaque background; none means transparent
    std::optional<QColor> ink;   // text colour; none means the system's default
    bool border = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    Family family = Family::System;
    double points = 9;
    bool bold = false;

    static Look opaque(unsigned colour);
    static Look transparent();
    // A drill button: filled #C0C0FF, 9 pt bold caption in the window's button family.
    static Look button(Family family);

    Look& border1();
    Look& centred();
    Look& rightAligned();
    Look& text(unsigned colour);
    Look& fill(unsigned colour);
    Look& gothic(double pt, bool isBold = true);
    Look& mincho(double pt, bool isBold = true);
    Look& system(double pt = 9, bool isBold = false);
    QFont qfont() const { return font(family, points, bold); }
};

void applyLook(QWidget* widget, const Look& look);
void setBackground(QWidget* window, const QColor& colour);

// Object names of array elements: "Command1_3".
QString indexed(const char* name, int index);

}  // namespace kit
