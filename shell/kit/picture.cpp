/*
 * Shows a pixmap from the resources and turns a left press followed by a left release inside the
 * picture into one clicked signal.
 */
#include "picture.h"

#include <QMouseEvent>
#include <QPixmap>

namespace kit {

Picture::Picture(QWidget* parent, const QString& resource, bool stretch) : QLabel(parent) {
    setPixmap(QPixmap(resource));
    setScaledContents(stretch);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !pressed_) return;
    // Cleared before the position test, so a press dragged off the picture is cancelled and cannot
    // pair with a later release. It is also cleared before the signal, so slots find the picture
    // ready for a new press.
    pressed_ = false;
    const QPoint at = event->position().toPoint();
    if (rect().contains(at)) emit clicked(at);
}

void Picture::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt would take it for a press; its release then makes no second click.
    event->accept();
}

Picture* picture(QWidget* parent, const QString& name, const QString& resource, const Twips& place,
                 bool stretch) {
    auto* p = new Picture(parent, resource, stretch);
    p->setObjectName(name);
    p->setGeometry(toPixels(place));
    return p;
}

}  // namespace kit
