#pragma once

#include <QElapsedTimer>
#include <QObject>

// Keeps the pupil's input (mouse, keys, wheel, touch, a window manager's close request) from reaching
// any window: all of it once closed; or, for a while, what the pupil did while a handler ran that gave
// the event loop no turn. A key it keeps back fires no shortcut either.
class InputGate : public QObject {
    Q_OBJECT
public:
    // Watches the input from the window system from now on.
    InputGate();
    ~InputGate() override;

    // Drops all input from now on until the gate is destroyed.
    void close();

    // Drops, as it arrives, the input that the window system stamped before now: what the pupil did while
    // the handler that calls this ran. Nothing else that waited is held back, and nothing runs here; the
    // first input stamped later goes through and opens the gate again. Input without a stamp (a window
    // manager's close request) cannot be placed in time and goes through.
    void dropInputMadeUntilNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool drop(QEvent* event);

    bool closed_ = false;
    // Stamps are the window system's milliseconds: on X11 the server's 32-bit time, which wraps.
    bool dropping_ = false;
    quint32 dropBefore_ = 0;
    quint32 lastStamp_ = 0;
    QElapsedTimer sinceLastStamp_;
};
