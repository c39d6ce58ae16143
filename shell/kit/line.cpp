/*
 * Each line is a small widget of its own, sized from its two end points and transparent to the
 * mouse, so that what lies beneath it stays clickable.
 */
#include "line.h"

#include <QPainter>

#include "twips.h"

namespace kit {

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& colour, int widthPixels)
    : QWidget(parent), colour_(colour), width_(widthPixels) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a = toPixels(x1, y1);
    const QPoint b = toPixels(x2, y2);
    const int pad = widthPixels;
    // The points may come in either order, and the margin gives the pen room: at width 2, pixels
    // (10,20) and (50,20) put the corner at (8,18) and from_ at (2,2).
    const QRect bounds = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    setGeometry(bounds);
    from_ = a - bounds.topLeft();
    to_ = b - bounds.topLeft();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(colour_);
    pen.setWidth(width_);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from_, to_);
}

Line* line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, const QColor& colour,
           int widthPixels) {
    auto* l = new Line(parent, x1, y1, x2, y2, colour, widthPixels);
    l->setObjectName(name);
    return l;
}

}  // namespace kit
