#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>

#include "twips.h"

namespace kit {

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

Picture* picture(QWidget* parent, const QString& name, const QString& resource, const Twips& place,
                 bool stretch = false);

}  // namespace kit
