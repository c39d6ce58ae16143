#include "input_gate.h"

#include <QCoreApplication>
#include <QEvent>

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
}  // namespace

InputGate::~InputGate() {
    if (closed_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void InputGate::close() {
    if (closed_ || !QCoreApplication::instance()) return;
    closed_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    // Only what comes from the window system: the program's own close() calls still go through.
    if (event->spontaneous() && isInput(event->type())) return true;
    return QObject::eventFilter(watched, event);
}

void DropWaitingInput() {
    InputGate gate;
    gate.close();
    // The window system's reader has queued every click and key of the pupil by now; one pass delivers
    // them all to the gate. Timers wait for the event loop, as they would have without the pass.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}
