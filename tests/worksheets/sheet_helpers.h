#pragma once

#include <QApplication>
#include <QColor>
#include <QStringList>
#include <array>

#include "kit.h"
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

// The columns of a look table: the font ("gothic", "mincho", or "system" for the system's default font,
// whose size then does not matter), the background (invalid for none), the text colour and the single
// border. A shape row gives its fill as the background and no font.
inline void AddLookColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<bool>("border");
}

// Checks the control named in the current row against the row, as the window shows it.
inline void CheckLook(QWidget* window) {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, back);
    QFETCH(QColor, ink);
    QFETCH(bool, border);
    QWidget* w = control<QWidget>(window, name);
    QVERIFY(w);
    if (auto* shape = qobject_cast<kit::Shape*>(w)) {
        QCOMPARE(shape->fillColour().value_or(QColor()), back);
        QCOMPARE(shape->borderColour().has_value(), border);
        return;
    }
    const QFont expected =
        family == QLatin1String("system")
            ? QApplication::font()
            : kit::font(family == QLatin1String("gothic") ? kit::Family::Gothic : kit::Family::Mincho, points,
                        bold);
    QCOMPARE(w->font().family(), expected.family());
    QCOMPARE(w->font().pointSizeF(), expected.pointSizeF());
    QCOMPARE(w->font().bold(), expected.bold());
    auto* box = qobject_cast<kit::TextBox*>(w);
    auto* button = qobject_cast<kit::Button*>(w);
    // A button paints its own face: read it inside the bevel.
    const QColor shownBack = button                    ? w->grab().toImage().pixelColor(3, 3)
                             : box                     ? w->palette().color(QPalette::Base)
                             : w->autoFillBackground() ? w->palette().color(QPalette::Window)
                                                       : QColor();
    QCOMPARE(shownBack, back);
    const QPalette::ColorRole inkRole = button ? QPalette::ButtonText
                                        : box  ? QPalette::Text
                                               : QPalette::WindowText;
    QCOMPARE(w->palette().color(inkRole), ink);
    if (auto* label = qobject_cast<kit::Label*>(w)) QCOMPARE(label->hasBorder(), border);
}
