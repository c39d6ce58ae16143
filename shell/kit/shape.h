#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

#include "twips.h"

namespace kit {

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

Shape* shape(QWidget* parent, const QString& name, Shape::Kind kind, const Twips& place,
             std::optional<QColor> fill, std::optional<QColor> border = QColor(Qt::black));

}  // namespace kit
