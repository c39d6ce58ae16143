#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

#include "kit.h"

// The counter's window-level variables; each sheet drill keeps one in its own variables.
struct CounterVariables {
    std::int16_t TimerInterval = 0;
    std::int16_t TickSeconds = 0;
    std::int16_t ElapsedSeconds = 0;
};

// The seconds spent on the current sheet, beside the caption "タイム" in a red rounded frame.
class ElapsedCounter : public QObject {
    Q_OBJECT
public:
    static constexpr std::int16_t kMaxSeconds = 32767;

    // formNumber 4 to 9 chooses the places and looks of the window's design.
    ElapsedCounter(QWidget* window, CounterVariables& variables, int formNumber);

    QTimer* Timer1;
    kit::Shape* Shape1;
    kit::Label* Label5;
    kit::Label* Label4;

    // The start button's step: empty the label, count from 0, switch the timer on.
    void Restart();
    // Grading and loading: switch the timer off; the label keeps what it shows.
    void Stop();

public slots:
    void TickClock();

private:
    void ShowCount(const QString& text);

    CounterVariables& variables_;
    int emptyWidthTwips_;
    int heightTwips_;
};

// One tick's arithmetic: the seconds a period adds (half to even), and the new count, held at 32767.
std::int16_t TickSecondsFor(int intervalMs);
std::int16_t AddTick(std::int16_t elapsed, std::int16_t tick);
