/*
 * Declares a widget that keeps a line's colour, width and end points, and the function that
 * creates one and names it.
 */
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace kit {

// A straight line between two points given in twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& colour, int widthPixels);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // In pixels from the widget's own corner, already converted from twips.
    QPoint from_, to_;
    QColor colour_;
    int width_;
};

Line* line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, const QColor& colour,
           int widthPixels = 1);

}  // namespace kit
