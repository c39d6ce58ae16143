#pragma once

#include <QPoint>
#include <QRadioButton>
#include <QStringList>
#include <array>

#include "kit.h"

// What both worksheet windows build beside their problem rows.

// An option button whose caption, too wide for one line, wraps at its blanks within the button's height.
class WrappedOption : public QRadioButton {
    Q_OBJECT
public:
    WrappedOption(const QString& caption, QWidget* frame);
    // The caption as the button shows it, one entry a line.
    QStringList captionLines() const;
    // How far apart the lines stand: the font's line height, closer where the button is not tall enough.
    int lineStep() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionRect() const;
};

// kit::option, with the caption wrapped where it is too wide.
WrappedOption* wrappedOption(QWidget* frame, const QString& name, const QString& caption, const Twips& place,
                             const kit::Look& look);

// The looks of the option frames and their options: white options, one on the system's window colour.
struct OptionLooks {
    kit::Look frame;
    kit::Look white;
    kit::Look windowColour;
};
OptionLooks SheetOptionLooks();

// The five pink decoration squares at the foot of a sheet.
std::array<kit::Shape*, 5> DecorationSquares(QWidget* window, const std::array<QPoint, 5>& places);
