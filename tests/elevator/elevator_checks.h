#pragma once

#include <QApplication>
#include <QColor>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

#include "kit.h"
#include "test_support.h"

// What the tests of both elevator windows share: reading the columns and checking a control's look.
namespace elevator_checks {

// A horizontal line's two ends, in pixels, from its padded bounds.
inline QRect LineSpan(QWidget* line) {
    return line->geometry().adjusted(1, 1, -1, -1);
}

inline QStringList Texts(const auto& controls) {
    QStringList texts;
    for (QWidget* w : controls) texts << textOf(w);
    return texts;
}

inline QStringList With(QStringList entries, qsizetype box, const QString& text) {
    entries[box] = text;
    return entries;
}

inline QColor SystemWindow() {
    return QApplication::palette().color(QPalette::Base);
}
inline QColor SystemWindowText() {
    return QApplication::palette().color(QPalette::WindowText);
}

// The columns of a look table: the family ("gothic" or "mincho"), size and weight, the background
// (invalid for none), the text colour, the horizontal alignment (0 where it does not apply) and
// the single border.
inline void AddLookColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("border");
}

// Checks the control named in the current row against the row.
inline void CheckLook(QWidget* window) {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, back);
    QFETCH(QColor, ink);
    QFETCH(int, align);
    QFETCH(bool, border);
    QWidget* w = control<QWidget>(window, name);
    QVERIFY(w);
    const kit::Family expectedFamily = family == u"gothic" ? kit::Family::Gothic : kit::Family::Mincho;
    QCOMPARE(w->font().family(), kit::font(expectedFamily, points, bold).family());
    QCOMPARE(w->font().pointSizeF(), points);
    QCOMPARE(w->font().bold(), bold);
    auto* box = qobject_cast<kit::TextBox*>(w);
    const QColor shownBack = box                       ? w->palette().color(QPalette::Base)
                             : w->autoFillBackground() ? w->palette().color(QPalette::Window)
                                                       : QColor();
    QCOMPARE(shownBack, back);
    QCOMPARE(w->palette().color(box ? QPalette::Text : QPalette::WindowText), ink);
    const auto horizontal = [](Qt::Alignment a) { return static_cast<int>(a & Qt::AlignHorizontal_Mask); };
    if (box) QCOMPARE(horizontal(box->document()->defaultTextOption().alignment()), align);
    if (auto* label = qobject_cast<kit::Label*>(w)) {
        QCOMPARE(horizontal(label->alignment()), align);
        QCOMPARE(label->hasBorder(), border);
    }
}

}  // namespace elevator_checks
