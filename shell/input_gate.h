#pragma once

#include <QObject>

// Keeps the pupil's input (mouse, keys, wheel, touch, a window manager's close request) from reaching
// any window while it is installed.
class InputGate : public QObject {
    Q_OBJECT
public:
    InputGate() = default;
    ~InputGate() override;

    // From now on until the gate is destroyed.
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool closed_ = false;
};

// Drops the input that waited in the window system's queue while a handler that handles no events ran,
// and lets everything else that waited run.
void DropWaitingInput();
