/*
 * Moves four pictures across the menu window, then draws fans of coloured points and a closing
 * line of text. PlayCreditsAnimation runs it all in plain loops and feeds the points from
 * CreditFans into a CreditsLayer. The layer only records points and texts; its paintEvent draws
 * the whole record again, so the drawing survives any later repaint. Places stay in menu units
 * until a picture is moved or the layer painted, when MenuUnitsToPixels converts them.
 */
#include "credits.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kTwipsPerUnitAcross = 0.9088268;
constexpr double kTwipsPerUnitDown = 0.9054544;
constexpr double kTwipsPerPixel = 15.0;

// Repaints the window now and then, no more often than one frame in kFrameMs, so the pupil can follow
// the animation however fast the machine moves the pictures. Sleeping handles no events.
class Frames {
public:
    static constexpr qint64 kFrameMs = 10;

    explicit Frames(QWidget& window) : window_(window) { clock_.start(); }

    void show() {
        // repaint() paints at once; update() would only queue the paint, and no event loop runs
        // during the animation to deliver it.
        window_.repaint();
        // The time since the last frame, painting included, counts towards the 10 ms: after 4 ms
        // of work the thread sleeps 6.
        const qint64 left = kFrameMs - clock_.elapsed();
        if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
        clock_.restart();
    }

private:
    QWidget& window_;
    QElapsedTimer clock_;
};

void moveTo(QWidget& picture, double x, double y) {
    picture.move(MenuUnitsToPixels(x, y));
}

}  // namespace

QPointF MenuUnitsToTwips(double x, double y) {
    return {x * kTwipsPerUnitAcross, y * kTwipsPerUnitDown};
}

QPoint MenuUnitsToPixels(double x, double y) {
    // Rounded only once, at the end: 1000 units across are 908.8 twips or 60.59 pixels, so 61,
    // while 1000 units down give 60.36, so 60.
    const QPointF twips = MenuUnitsToTwips(x, y);
    return {static_cast<int>(std::lround(twips.x() / kTwipsPerPixel)),
            static_cast<int>(std::lround(twips.y() / kTwipsPerPixel))};
}

QColor BrightColour(int number) {
    switch (number) {
        case 9:
            return QColor(0x00, 0x00, 0xFF);
        case 10:
            return QColor(0x00, 0xFF, 0x00);
        case 11:
            return QColor(0x00, 0xFF, 0xFF);
        case 12:
            return QColor(0xFF, 0x00, 0x00);
        case 13:
            return QColor(0xFF, 0x00, 0xFF);
        case 14:
            return QColor(0xFF, 0xFF, 0x00);
        case 15:
            return QColor(0xFF, 0xFF, 0xFF);
        default:
            return {};
    }
}

std::vector<FanPoint> CreditFans() {
    std::vector<FanPoint> points;
    // 7 colours of 15 ellipses with 63 points make 6615, just what the loops below add, so the
    // vector never reallocates.
    points.reserve(kFanColours * kFanEllipses * kEllipsePoints);
    double offset = 0;
    for (int colour = 9; colour <= 15; ++colour) {
        for (int r = 200; r <= 1600; r += 100) {
            // The angle grows by adding its step, as the drawing always has: 63 values, the last 3.1.
            for (double t = 0; t <= 3.14; t += 0.05) {
                const double s = std::sin(t);
                // As t runs from 0 to about pi the point goes once round an ellipse 2.5 r wide and
                // r high, whose left end is at (offset + 1000, 2000). With r = 200 in the first
                // colour, x runs from 1000 to 1500 and y from 1900 to 2100.
                points.push_back({offset + 1000 + 2.5 * r * s * s, 2000 + r * s * std::cos(t), colour});
            }
        }
        offset += 150;
    }
    return points;
}

QString CreditsLine() {
    return u"Tokel 　　by Omaki "_s;
}

CreditsLayer::CreditsLayer(QWidget* window) : QWidget(window) {
    setObjectName(u"DrawingLayer"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window->rect());
    // A child is not resized with its parent, so the layer watches the window's events and copies
    // each new size in eventFilter.
    window->installEventFilter(this);
}

void CreditsLayer::clear() {
    dots_.clear();
    writings_.clear();
    update();
}

void CreditsLayer::addPoint(QPointF at, const QColor& colour) {
    dots_.push_back({at, colour});
    update();
}

void CreditsLayer::addText(QPointF topLeft, const QString& text) {
    writings_.push_back({topLeft, text});
    update();
}

void CreditsLayer::paintEvent(QPaintEvent*) {
    if (dots_.empty() && writings_.empty()) return;
    QPainter painter(this);
    for (const Dot& dot : dots_) {
        painter.setPen(dot.colour);
        painter.drawPoint(MenuUnitsToPixels(dot.at.x(), dot.at.y()));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    for (const Writing& writing : writings_) {
        const QPoint at = MenuUnitsToPixels(writing.topLeft.x(), writing.topLeft.y());
        // The rectangle is as large as the layer but starts at the text's corner, so it may reach
        // past the edge, where the text is cut off.
        painter.drawText(QRect(at, QSize(width(), height())),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, writing.text);
    }
}

// The layer covers the whole client area, whatever size the pupil gives the window.
bool CreditsLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PlayCreditsAnimation(QWidget& window, CreditsLayer& layer, QWidget& image2, QWidget& image3,
                          QWidget& image4, QWidget& image5) {
    Frames frames(window);

    moveTo(image2, 0, 1000);
    for (int i = 0; i <= 900; ++i) {
        moveTo(image2, 10 * i, 1000 + 10 * i);
        moveTo(image3, 3000, 8000);
        for (int j = 0; j <= 600; ++j) moveTo(image3, 3000, 8000 - 10 * i);
        if (i % 20 == 0) frames.show();
    }

    moveTo(image4, 0, 5000);
    for (int k = 0; k <= 6700; ++k) {
        moveTo(image4, k, 5000);
        // Frames fall on 0 to 6500; the end place 6700 is first seen in the first frame of the
        // next picture's run.
        if (k % 500 == 0) frames.show();
    }

    moveTo(image5, 8000, 5000);
    for (int m = 0; m <= 8000; ++m) {
        moveTo(image5, 8000 - m, 5000);
        if (m % 500 == 0) frames.show();
    }

    moveTo(image4, 6700, 5000);
    for (int k = 0; k <= 8000; ++k) {
        moveTo(image4, 6700 - k, 5000);
        if (k % 500 == 0) frames.show();
    }

    moveTo(image5, 9000, 5000);

    layer.clear();
    frames.show();
    const std::vector<FanPoint> fans = CreditFans();
    for (std::size_t n = 0; n < fans.size(); ++n) {
        layer.addPoint({fans[n].x, fans[n].y}, BrightColour(fans[n].colour));
        // A third of a colour's 945 points is 315, or five ellipses, which makes 21 frames, the
        // last one after the final point.
        if ((n + 1) % (kFanEllipses * kEllipsePoints / 3) == 0) frames.show();
    }

    // Removes the fans, so that the text added next stands alone; it stays until the layer is
    // cleared again.
    layer.clear();
    layer.addText({kCreditsLineLeft, kCreditsLineTop}, CreditsLine());
    window.repaint();
}
