#include "input_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>

namespace {
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

// 0 where the event carries no time: a window manager's close request, or an event made in the program.
quint32 stampOf(const QEvent* event) {
    if (!event->isInputEvent()) return 0;
    return static_cast<quint32>(static_cast<const QInputEvent*>(event)->timestamp());
}

// Whether stamp a lies before b, in a clock that wraps after 2^32 ms.
bool isBefore(quint32 a, quint32 b) {
    return static_cast<qint32>(a - b) < 0;
}
}  // namespace

InputGate::InputGate() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

InputGate::~InputGate() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void InputGate::close() {
    closed_ = true;
}

void InputGate::dropInputMadeUntilNow() {
    // Without a stamp seen yet, the window system's clock is unknown.
    if (!sinceLastStamp_.isValid()) return;
    // The window system's clock now, or a little before it: the last input reached the program a little
    // after it was stamped. Early only lets input through; it never drops input made afterwards.
    dropBefore_ = lastStamp_ + static_cast<quint32>(sinceLastStamp_.elapsed());
    dropping_ = true;
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    // Only what comes from the window system: the program's own close() calls still go through.
    if (!event->spontaneous() || !isInput(event->type())) return QObject::eventFilter(watched, event);
    if (closed_) return drop(event);
    const quint32 stamp = stampOf(event);
    if (stamp == 0) return false;
    if (dropping_) {
        if (isBefore(stamp, dropBefore_)) return drop(event);
        // The window system stamps its input in order: all that follows is later still.
        dropping_ = false;
    }
    lastStamp_ = stamp;
    sinceLastStamp_.start();
    return false;
}

bool InputGate::drop(QEvent* event) {
    // A key is first offered as a shortcut override; one left unaccepted sends Qt to the window's
    // shortcuts, which fire before the key press itself arrives here. Accepted, it claims the key for a
    // key press that is then dropped as well.
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    return true;
}
