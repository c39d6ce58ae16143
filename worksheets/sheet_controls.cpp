/*
 * Supplies the option buttons, their looks and the decoration squares of a worksheet window.
 * WrappedOption works out its line breaks from the current font and size whenever it needs them,
 * so nothing has to be refreshed after a change. Painting and lineStep both start from
 * captionLines and captionRect, which keeps the drawn lines and the reported spacing in agreement.
 */
#include "sheet_controls.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

WrappedOption::WrappedOption(const QString& caption, QWidget* frame) : QRadioButton(caption, frame) {}

// Asks the style for the area beside the indicator, so the width available for text follows the
// platform's look.
QRect WrappedOption::captionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

QStringList WrappedOption::captionLines() const {
    const QRect rect = captionRect();
    if (fontMetrics().horizontalAdvance(text()) <= rect.width()) return {text()};
    // The blanks at a break take no room.
    QStringList lines = kit::linesAtBlanks(text(), fontMetrics(), rect.width());
    for (QString& line : lines) line = line.trimmed();
    return lines;
}

int WrappedOption::lineStep() const {
    const int lines = std::max(1, int(captionLines().size()));
    // With a font height of 12, two lines in a height of 20 stand 10 apart, while in a height of
    // 30 they keep 12. The minimum of one line above prevents a division by zero.
    return std::min(fontMetrics().height(), captionRect().height() / lines);
}

void WrappedOption::paintEvent(QPaintEvent* event) {
    const QStringList lines = captionLines();
    if (lines.size() < 2) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text emptied, the style draws the indicator but no caption of its own beneath the
    // wrapped lines.
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);

    // The lines are centred on the indicator.
    const QRect rect = captionRect();
    const int lineHeight = lineStep();
    // Centres the whole block: two lines of 12 in a height of 30 start 3 below the top.
    QRect line(rect.left(), rect.top() + (rect.height() - lineHeight * int(lines.size())) / 2, rect.width(),
               lineHeight);
    QRect inked;
    for (const QString& text : lines) {
        style()->drawItemText(&painter, line, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text,
                              QPalette::WindowText);
        inked |= fontMetrics().boundingRect(line, Qt::AlignLeft | Qt::AlignVCenter, text);
        line.translate(0, lineHeight);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the text actually drawn, one pixel wider on each side, but is cut
        // to the caption area.
        focus.rect = inked.adjusted(-1, 0, 1, 0) & rect;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The frame becomes the Qt parent, so it deletes the button and also defines its exclusive group.
WrappedOption* wrappedOption(QWidget* frame, const QString& name, const QString& caption, const Twips& place,
                             const kit::Look& look) {
    auto* option = new WrappedOption(caption, frame);
    option->setObjectName(name);
    kit::applyLook(option, look);
    option->setGeometry(toPixels(place));
    return option;
}

OptionLooks SheetOptionLooks() {
    OptionLooks looks{kit::Look::opaque(0xC0C0FF).text(0x0000C0).mincho(8.25, false),
                      kit::Look::opaque(0xFFFFFF).system(), kit::Look::opaque(0xFFFFFF).system()};
    // Base is the palette's background for text entry, and it replaces the white set above. The
    // palette is read at each call, so a QApplication must already exist.
    looks.windowColour.back = QApplication::palette().color(QPalette::Base);
    return looks;
}

std::array<kit::Shape*, 5> DecorationSquares(QWidget* window, const std::array<QPoint, 5>& places) {
    std::array<kit::Shape*, 5> squares{};
    for (std::size_t i = 0; i < places.size(); ++i)
        squares[i] = kit::shape(window, kit::indexed("Shape5", static_cast<int>(i)), kit::Shape::Kind::Square,
                                {places[i].x(), places[i].y(), 255, 255}, kit::rgb(0xFF8080), std::nullopt);
    return squares;
}
