#pragma once

#include <QPalette>
#include <QString>

#include "kit.h"
#include "numbers.h"
#include "test_support.h"

// Box (r, c) is element c of the control array Text(r + 1); found by name, as a pupil finds it by place.
inline kit::TextBox* gridBox(QWidget* window, int row, int column) {
    return control<kit::TextBox>(window, QStringLiteral("Text%1_%2").arg(row + 1).arg(column));
}

inline QColor inkOf(QWidget* box) {
    return box->palette().color(QPalette::Text);
}

inline QString columnHeader(QWidget* window, int column) {
    return textOf(control<QLabel>(window, kit::indexed("Label1", column)));
}
inline QString rowHeader(QWidget* window, int row) {
    return textOf(control<QLabel>(window, kit::indexed("Label2", row)));
}
