#pragma once

#include <QStringList>
#include <array>

#include "problem_row.h"
#include "test_support.h"

// What a column of row controls shows, as one line: "1 3 5 ...".
template <class Control, std::size_t N>
QString shown(const std::array<Control*, N>& controls) {
    QStringList texts;
    for (Control* c : controls) texts << textOf(c);
    return texts.join(QLatin1Char(' '));
}

// Whole numbers as the same kind of line.
inline QString line(std::initializer_list<int> numbers) {
    QStringList texts;
    for (int n : numbers) texts << QString::number(n);
    return texts.join(QLatin1Char(' '));
}

inline QString repeated(int value, int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i) texts << QString::number(value);
    return texts.join(QLatin1Char(' '));
}

inline QString joined(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + b;
}

// The left edge of a control in twips.
inline int leftTwips(QWidget* w) {
    return w->x() * 15;
}

// A control's place in its parent, in twips.
inline QRect placeTwips(QWidget* w) {
    const QRect g = w->geometry();
    return {g.x() * 15, g.y() * 15, g.width() * 15, g.height() * 15};
}

// Types every answer that a line of numbers names into the answer boxes.
inline void typeAnswers(ProblemRows& rows, const QString& answers) {
    const QStringList values = answers.split(QLatin1Char(' '));
    for (int i = 0; i < values.size(); ++i) commitText(rows.Text1[static_cast<std::size_t>(i)], values[i]);
}

// A pupil's click: only on a control that is on show and enabled.
inline void press(QWidget* w) {
    QVERIFY(w);
    QVERIFY2(w->isVisible() && w->isEnabled(),
             qPrintable(w->objectName() + QStringLiteral(" cannot be pressed")));
    click(w);
}
