/*
 * Draws a rectangle, an ellipse or a rounded form with an optional fill and border. The setters
 * store their value and call update(), so several changes in a row can share one repaint.
 * paintEvent() works everything out again from those values and the widget's current size, while
 * the exact twips are kept apart from the rounded pixel geometry.
 */
#include "shape.h"

#include <QPainter>
#include <algorithm>

namespace kit {

Shape::Shape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setKind(Kind kind) {
    kind_ = kind;
    update();
}
void Shape::setFill(std::optional<QColor> fill) {
    fill_ = fill;
    update();
}
void Shape::setBorderColour(std::optional<QColor> border) {
    border_ = border;
    update();
}
void Shape::setBorderWidth(int pixels) {
    borderWidth_ = pixels;
    update();
}
void Shape::setPlace(const Twips& place) {
    place_ = place;
    setGeometry(toPixels(place));
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Smoothing is for curves; straight edges are drawn without it so that they stay sharp.
    p.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Rectangle && kind_ != Kind::Square);
    QRectF box = rect();
    if (kind_ == Kind::Circle || kind_ == Kind::Square || kind_ == Kind::RoundedSquare) {
        const qreal side = std::min(box.width(), box.height());
        // The equal-sided kinds use the largest centred square: a widget of 40 by 20 gives a side
        // of 20 starting at x = 10, y = 0.
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // A pen is centred on the outline, so half its width would fall outside the widget and be
    // clipped. A 3-pixel border moves each side in by 1.5; without a border the fill reaches the
    // edges.
    const qreal inset = border_ ? borderWidth_ / 2.0 : 0.0;
    box.adjust(inset, inset, -inset, -inset);
    if (border_) {
        QPen pen(*border_);
        pen.setWidth(borderWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(fill_ ? QBrush(*fill_) : QBrush(Qt::NoBrush));
    switch (kind_) {
        case Kind::Rectangle:
        case Kind::Square:
            p.drawRect(box);
            break;
        case Kind::Oval:
        case Kind::Circle:
            p.drawEllipse(box);
            break;
        case Kind::RoundedRectangle:
        case Kind::RoundedSquare: {
            // The radius follows the shorter side after the inset, so 60 by 24 gets corners of 4.
            const qreal radius = std::min(box.width(), box.height()) / 6.0;
            p.drawRoundedRect(box, radius, radius);
            break;
        }
    }
}

Shape* shape(QWidget* parent, const QString& name, Shape::Kind kind, const Twips& place,
             std::optional<QColor> fill, std::optional<QColor> border) {
    auto* s = new Shape(parent, kind);
    s->setObjectName(name);
    s->setFill(fill);
    s->setBorderColour(border);
    s->setPlace(place);
    return s;
}

}  // namespace kit
