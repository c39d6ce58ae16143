/*
 * Counts the seconds spent on a sheet with a repeating timer and shows them in a label. Each
 * timeout runs TickClock, which stores the period, its seconds and the new total in the caller's
 * CounterVariables, then shows the total. Those variables are held by reference, so they must stay
 * alive as long as the timer can fire.
 */
#include "elapsed_counter.h"

#include <algorithm>

#include "numbers.h"

using namespace Qt::Literals::StringLiterals;

// 1000 ms give 1; 1500 and 2500 ms both give 2.
std::int16_t TickSecondsFor(int intervalMs) { return static_cast<std::int16_t>(RoundHalfEven(intervalMs / 1000.0)); }

std::int16_t AddTick(std::int16_t elapsed, std::int16_t tick) {
    // Added as int, so 32767 + 1 is 32768 and is held at 32767; narrowed first, it would wrap to a
    // negative count.
    const int sum = static_cast<int>(elapsed) + tick;
    return static_cast<std::int16_t>(std::clamp(sum, -32768, static_cast<int>(ElapsedCounter::kMaxSeconds)));
}

ElapsedCounter::ElapsedCounter(QWidget* window, CounterVariables& variables, int formNumber)
    : QObject(window), variables_(variables) {
    using kit::Look;
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(1000);
    const bool small = formNumber == 6 || formNumber == 9;
    Twips caption, count, frame;
    Look captionLook, countLook;
    if (small) {
        // No size is given here, since fitToText sets it once the caption exists.
        caption = {5640, 1320, 0, 0};
        count = {6360, 1320, 165, 300};
        frame = {5520, 1200, 1575, 495};
        captionLook = Look::opaque(0xFF8080).mincho(9.75);
        countLook = Look::opaque(0xFFFFFF).mincho(12).border1();
    } else {
        // Form8 moves the whole group 120 twips down and right, Form5 240 down; forms 4 and 7 use
        // the base places.
        const int down = formNumber == 5 ? 240 : formNumber == 8 ? 120 : 0;
        const int right = formNumber == 8 ? 120 : 0;
        caption = {6600 + right, 6960 + down, 975, 375};
        count = {7680 + right, 6960 + down, 180, 465};
        frame = {6480 + right, 6840 + down, 2175, 735};
        captionLook = Look::opaque(0xFFFFFF).mincho(14.25);
        countLook = Look::opaque(0xFFFFFF).mincho(14.25).border1();
    }
    emptyWidthTwips_ = count.width;
    heightTwips_ = count.height;
    // Made before the two labels, so that it lies behind them.
    Shape1 = kit::shape(window, u"Shape1"_s, kit::Shape::Kind::RoundedRectangle, frame, std::nullopt,
                        kit::rgb(0xFF0000));
    Label5 = kit::label(window, u"Label5"_s, caption, captionLook, u"タイム"_s);
    if (small) kit::fitToText(Label5, 0);
    Label4 = kit::label(window, u"Label4"_s, count, countLook);
    connect(Timer1, &QTimer::timeout, this, &ElapsedCounter::TickClock);
    // On in the design state; the load step switches it off at once.
    Timer1->start();
}

void ElapsedCounter::Restart() {
    ShowCount(QString());
    variables_.ElapsedSeconds = 0;
    // Starting a running timer begins its period afresh, so the label stays empty for a full
    // second and then shows 1.
    Timer1->start();
}

void ElapsedCounter::Stop() { Timer1->stop(); }

void ElapsedCounter::TickClock() {
    variables_.TimerInterval = static_cast<std::int16_t>(Timer1->interval());
    variables_.TickSeconds = TickSecondsFor(variables_.TimerInterval);
    variables_.ElapsedSeconds = AddTick(variables_.ElapsedSeconds, variables_.TickSeconds);
    ShowCount(NumberText(variables_.ElapsedSeconds));
}

void ElapsedCounter::ShowCount(const QString& text) {
    Label4->setText(text);
    // The label widens with its digits but never gets narrower than its design width, and its
    // height stays fixed.
    kit::fitToText(Label4, emptyWidthTwips_, heightTwips_);
}
