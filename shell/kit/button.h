#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

#include "look.h"
#include "twips.h"

namespace kit {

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

Button* button(QWidget* parent, const QString& name, const QString& caption, const Twips& place,
               const Look& look);

}  // namespace kit
