#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// The system's colours, for the controls of both elevator windows that take theirs from the system.
namespace elevator {

inline QColor SystemWindow() {
    return QApplication::palette().color(QPalette::Base);
}

inline QColor SystemWindowText() {
    return QApplication::palette().color(QPalette::WindowText);
}

}  // namespace elevator
