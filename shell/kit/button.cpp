/*
 * Draws a push button by hand from its face colour, font, palette and state, while QPushButton
 * still handles clicks, focus and mnemonics. The button() function turns a Look and a place in
 * twips into a ready widget; setFace recolours it later by storing the colour and scheduling a
 * repaint.
 */
#include "button.h"

#include <QPainter>

namespace kit {

Button::Button(QWidget* parent, const QColor& face) : QPushButton(parent), face_(face) {
    // In a dialog, Enter would otherwise press an auto-default button.
    setAutoDefault(false);
}

void Button::setFace(const QColor& face) {
    face_ = face;
    update();
}

void Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown() || isChecked();
    p.fillRect(r, face_);
    // A raised bevel, sunk while pressed.
    const QColor light = down ? QColor(64, 64, 64) : QColor(Qt::white);
    const QColor dark = down ? QColor(Qt::white) : QColor(64, 64, 64);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
    QRect textRect = r.adjusted(2, 1, -2, -1);
    if (down) textRect.translate(1, 1);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QPen dotted(Qt::black);
        dotted.setStyle(Qt::DotLine);
        p.setPen(dotted);
        // The one-pixel outline of drawRect reaches one pixel past the given width and height, so
        // -4 against 3 leaves three free pixels on every side.
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

Button* button(QWidget* parent, const QString& name, const QString& caption, const Twips& place,
               const Look& look) {
    auto* b = new Button(parent, look.back.value_or(rgb(0xC0C0FF)));
    b->setObjectName(name);
    b->setText(caption);
    b->setFont(look.qfont());
    if (look.ink) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, *look.ink);
        b->setPalette(pal);
    }
    b->setGeometry(toPixels(place));
    return b;
}

}  // namespace kit
