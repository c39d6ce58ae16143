#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

// The credits animation of the main menu, and what it draws with.
//
// Its places are in the menu's own units, not in twips: a unit is 0.9088268 twips across and
// 0.9054544 twips down, from the top left corner of the client area.
QPointF MenuUnitsToTwips(double x, double y);
QPoint MenuUnitsToPixels(double x, double y);

// The bright colours 9 to 15 of the 16-colour palette, blue to white.
QColor BrightColour(int number);

constexpr int kFanColours = 7;
constexpr int kFanEllipses = 15;
constexpr int kEllipsePoints = 63;

struct FanPoint {
    double x;  // menu units
    double y;
    int colour;  // palette number, 9 to 15
};

// Every point of the seven fans, in the order they are drawn: colour by colour, ellipse by ellipse.
std::vector<FanPoint> CreditFans();

// The line the credits end with.
QString CreditsLine();
constexpr double kCreditsLineLeft = 1500;
constexpr double kCreditsLineTop = 6500;

// Points and text drawn on the main menu: above the background picture, behind every control, and
// blind to the mouse so clicks still reach the picture.
class CreditsLayer : public QWidget {
    Q_OBJECT
public:
    struct Dot {
        QPointF at;  // menu units
        QColor colour;
    };
    struct Writing {
        QPointF topLeft;  // menu units
        QString text;
    };

    explicit CreditsLayer(QWidget* window);

    void clear();
    void addPoint(QPointF at, const QColor& colour);
    // In the window's font and text colour, on a transparent background.
    void addText(QPointF topLeft, const QString& text);

    const std::vector<Dot>& dots() const { return dots_; }
    const std::vector<Writing>& writings() const { return writings_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Dot> dots_;
    std::vector<Writing> writings_;
};

// Plays the whole animation on the menu window without giving the event loop a turn; the window is
// repainted now and then so that the pictures are seen to travel and the fans to appear.
// pictures are Image2 to Image5.
void PlayCreditsAnimation(QWidget& window, CreditsLayer& layer, QWidget& image2, QWidget& image3,
                          QWidget& image4, QWidget& image5);
