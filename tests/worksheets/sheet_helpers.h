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

// The looks both sheets share, as their designs give them; the red answers differ in size.
inline void AddSharedSheetLooks(double redAnswerPoints) {
    using namespace Qt::Literals::StringLiterals;
    AddLookColumns();
    const QColor white(0xFFFFFFu), lilac(0xC0C0FFu), pink(0xFFC0FFu), none;
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    const QColor windowColour = QApplication::palette().color(QPalette::Base);
    QTest::newRow("prompt") << u"Label3"_s << u"mincho"_s << 9.75 << true << white << text << true;
    QTest::newRow("score") << u"Label9"_s << u"mincho"_s << 12.0 << true << pink << text << true;
    QTest::newRow("start") << u"Command1"_s << u"mincho"_s << 9.0 << true << lilac << buttonText << false;
    QTest::newRow("grade") << u"Command3"_s << u"mincho"_s << 9.0 << true << lilac << buttonText << false;
    QTest::newRow("next page, pink in the system font")
        << u"Command4"_s << u"system"_s << 0.0 << false << pink << buttonText << false;
    QTest::newRow("mode frame, blue caption")
        << u"Frame1"_s << u"mincho"_s << 8.25 << false << lilac << QColor(0x0000C0u) << false;
    QTest::newRow("level frame, blue caption")
        << u"Frame2"_s << u"mincho"_s << 8.25 << false << lilac << QColor(0x0000C0u) << false;
    QTest::newRow("first mode, white")
        << u"Option1"_s << u"system"_s << 0.0 << false << white << text << false;
    QTest::newRow("second mode, the system's window colour")
        << u"Option2"_s << u"system"_s << 0.0 << false << windowColour << text << false;
    QTest::newRow("level 1") << u"Option5"_s << u"system"_s << 0.0 << false << white << text << false;
    QTest::newRow("level 2") << u"Option6"_s << u"system"_s << 0.0 << false << white << text << false;
    QTest::newRow("level 3") << u"Option7"_s << u"system"_s << 0.0 << false << white << text << false;
    QTest::newRow("green number, left")
        << u"Label1_0"_s << u"gothic"_s << 14.25 << true << QColor(0xC0FFC0u) << text << true;
    QTest::newRow("green number, right")
        << u"Label1_19"_s << u"gothic"_s << 14.25 << true << QColor(0xC0FFC0u) << text << true;
    QTest::newRow("yellow number, left")
        << u"Label2_0"_s << u"gothic"_s << 14.25 << true << QColor(0xFFFF80u) << text << true;
    QTest::newRow("yellow number, right")
        << u"Label2_19"_s << u"gothic"_s << 14.25 << true << QColor(0xFFFF80u) << text << true;
    QTest::newRow("operator sign") << u"Label10_0"_s << u"mincho"_s << 12.0 << true << white << text << false;
    QTest::newRow("equals sign, right")
        << u"Label10_39"_s << u"mincho"_s << 12.0 << true << white << text << false;
    QTest::newRow("answer box") << u"Text1_0"_s << u"gothic"_s << 14.25 << true << white
                                << QApplication::palette().color(QPalette::Text) << false;
    QTest::newRow("correct answer, red")
        << u"Label11_19"_s << u"mincho"_s << redAnswerPoints << true << white << QColor(0xFF0000u) << false;
    QTest::newRow("first square") << u"Shape5_0"_s << QString() << 0.0 << false << QColor(0xFF8080u) << none
                                  << false;
    QTest::newRow("last square") << u"Shape5_4"_s << QString() << 0.0 << false << QColor(0xFF8080u) << none
                                 << false;
}
