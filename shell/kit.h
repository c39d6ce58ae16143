#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <vector>

#include "twips.h"

// The widget kit: the controls that the window designs use, built from a place in twips and a look.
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

// Object names of array elements: "Command1_3".
QString indexed(const char* name, int index);

// A command button in the graphical style: filled with its face colour, caption centred and wrapped at
// its blanks when it is too wide.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QColor& face);
    void setFace(const QColor& face);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
};

// A label with the single border the designs use. Its text is drawn whole: where it does not fit at the
// design size, its lines close up to the font's height, then its font steps down a little.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QFont shownFont READ shownFont)
    Q_PROPERTY(int lineStep READ lineStep)
public:
    explicit Label(QWidget* parent);
    void setBorder(bool on);
    bool hasBorder() const { return border_; }
    // Breaks lines only at blanks, as the designs' texts lay out their phrases with blanks and runs of
    // blanks. By default a text with blanks breaks there, one without them between any two characters.
    void setBreakAtBlanks(bool on);
    bool breaksAtBlanks() const;
    // The font and the distance between lines that the text is drawn with.
    QFont shownFont() const { return layout().font; }
    int lineStep() const { return layout().lineStep; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

signals:
    void clicked();

private:
    struct Layout {
        QFont font;
        int lineStep = 0;
        QStringList lines;  // empty where Qt lays the text out at the design size
    };
    Layout layout() const;

    bool border_ = false;
    std::optional<bool> breakAtBlanks_;
};

// The lines of text in a box of the given width when lines break only at blanks (U+0020 and U+3000):
// the blanks at a break stay at the end of their line; a run of characters without blanks that is
// wider than the box breaks where it must.
QStringList linesAtBlanks(const QString& text, const QFontMetrics& metrics, int width);

// A text box. Single-line boxes ignore Enter and take pasted text on one line; multi-line boxes start a
// new line on Enter. Tab always moves the focus on.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, bool multiLine);
    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    bool isMultiLine() const { return multiLine_; }
    void setAlignment(Qt::Alignment align);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;

signals:
    // A mouse click in the box (keyboard focus alone does not send it).
    void clicked();

private:
    bool multiLine_;
};

// Shapes let every click through to what lies behind them.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    Shape(QWidget* parent, Kind kind);
    void setKind(Kind kind);
    Kind kind() const { return kind_; }
    void setFill(std::optional<QColor> fill);
    std::optional<QColor> fillColour() const { return fill_; }
    void setBorderColour(std::optional<QColor> border);
    std::optional<QColor> borderColour() const { return border_; }
    void setBorderWidth(int pixels);
    // The place in twips, kept exactly so that moves in twips add up.
    void setPlace(const Twips& place);
    Twips place() const { return place_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    std::optional<QColor> fill_;
    std::optional<QColor> border_ = QColor(Qt::black);
    int borderWidth_ = 1;
    Twips place_;
};

// A straight line between two points given in twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& colour, int widthPixels);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;
    QColor colour_;
    int width_;
};

// A picture from the program's resources. Its click is the left button pressed and released over it,
// once per click: the second press of a double-click is not a new click.
class Picture : public QLabel {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& resource, bool stretch);

signals:
    void clicked(QPoint at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

void applyLook(QWidget* widget, const Look& look);
void setBackground(QWidget* window, const QColor& colour);

Button* button(QWidget* parent, const QString& name, const QString& caption, const Twips& place,
               const Look& look);
Label* label(QWidget* parent, const QString& name, const Twips& place, const Look& look,
             const QString& text = {});
TextBox* textBox(QWidget* parent, const QString& name, const Twips& place, const Look& look, bool multiLine);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const Twips& place,
                 const Look& look);
QRadioButton* option(QWidget* frame, const QString& name, const QString& caption, const Twips& place,
                     const Look& look);
Shape* shape(QWidget* parent, const QString& name, Shape::Kind kind, const Twips& place,
             std::optional<QColor> fill, std::optional<QColor> border = QColor(Qt::black));
Line* line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, const QColor& colour,
           int widthPixels = 1);
Picture* picture(QWidget* parent, const QString& name, const QString& resource, const Twips& place,
                 bool stretch = false);

// Resizes a label to its text, keeping its left edge; never smaller than the given size in twips.
void fitToText(QLabel* label, int minWidthTwips, std::optional<int> fixedHeightTwips = std::nullopt);

// Puts shapes, labels and lines in the given order, front first, then every button, text box and
// frame of the window in front of them all.
void stackFrontFirst(QWidget* window, std::initializer_list<QWidget*> frontFirst);
void stackFrontFirst(QWidget* window, const std::vector<QWidget*>& frontFirst);
void raiseInputs(QWidget* window);

// Shows a window in front and activates it: a new one comes up in front by itself, an open one is
// raised, and one that was minimised comes back first.
void bringToFront(QWidget* window);

// Sets the window's client area in twips.
void setClientArea(QWidget* window, int widthTwips, int heightTwips);

}  // namespace kit
