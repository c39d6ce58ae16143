/*
 * Compares a window's live controls and shapes with rows of expected values for Qt's data-driven
 * tests. The column functions must run before rows are added, and each row's tag doubles as the
 * object name by which the verify functions find the child. Those functions then check it property
 * by property. A failed check returns only from the verify function, so a caller's later
 * statements would still run.
 */
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

#include "kit.h"
#include "twips.h"

// One control of a window's design table: where it lies and how it looks.
struct DesignRow {
    // Relative to the control's parent widget, as QWidget::geometry() is, so a control inside a
    // frame is given by its offset in that frame.
    Twips place;
    QColor back;        // invalid: not checked (buttons keep the drill's button face)
    QColor ink;         // invalid: the system's text colour
    double points = 0;  // 0: not checked
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft;
    bool border = false;
    QString text;
};
Q_DECLARE_METATYPE(DesignRow)

// The columns of a design-table test, and one row named by its control.
inline void DesignColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<DesignRow>("row");
}
inline void AddDesignRow(const char* name, const DesignRow& row) {
    QTest::newRow(name) << QString::fromLatin1(name) << row;
}

inline void VerifyDesignRow(QWidget* window, const QString& name, const DesignRow& row) {
    QWidget* w = window->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(QStringLiteral("missing ") + name));
    QCOMPARE(w->geometry(), toPixels(row.place));
    // Zero points skips weight and family too, so the row's bold value has no effect then.
    if (row.points > 0) {
        QCOMPARE(w->font().pointSizeF(), row.points);
        QCOMPARE(w->font().bold(), row.bold);
        QCOMPARE(w->font().family(), kit::font(kit::Family::Gothic, row.points, row.bold).family());
    }
    const QPalette system = QApplication::palette();
    auto* box = qobject_cast<kit::TextBox*>(w);
    auto* label = qobject_cast<kit::Label*>(w);
    auto* button = qobject_cast<QAbstractButton*>(w);
    // The palette role depends on the class: the ink of a text box is Text, that of a kit::Button
    // is ButtonText, and other controls are read through WindowText.
    const QPalette::ColorRole inkRole = box                             ? QPalette::Text
                                        : qobject_cast<kit::Button*>(w) ? QPalette::ButtonText
                                                                        : QPalette::WindowText;
    QCOMPARE(w->palette().color(inkRole), row.ink.isValid() ? row.ink : system.color(inkRole));
    if (row.back.isValid()) {
        QCOMPARE(w->palette().color(box ? QPalette::Base : QPalette::Window), row.back);
        // A palette colour alone does not make a label paint its background; this flag does.
        if (label) QVERIFY(w->autoFillBackground());
    }
    if (label) {
        // The mask drops the vertical bits, so rows state only the horizontal alignment.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, row.align);
        QCOMPARE(label->hasBorder(), row.border);
        QCOMPARE(label->text(), row.text);
    }
    if (box) {
        QCOMPARE(box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, row.align);
        QCOMPARE(box->text(), row.text);
    }
    if (button) QCOMPARE(button->text(), row.text);
    if (auto* frame = qobject_cast<QGroupBox*>(w)) QCOMPARE(frame->title(), row.text);
}

// One shape of a figure: its kind, fill, border and place.
struct ShapeRow {
    kit::Shape::Kind kind;
    QColor fill;
    std::optional<QColor> border;
    Twips place;
};
Q_DECLARE_METATYPE(ShapeRow)

inline void ShapeColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<ShapeRow>("row");
}
inline void AddShapeRow(const char* name, const ShapeRow& row) {
    QTest::newRow(name) << QString::fromLatin1(name) << row;
}

inline void VerifyShapeRow(QWidget* window, const QString& name, const ShapeRow& row) {
    auto* shape = window->findChild<kit::Shape*>(name);
    QVERIFY2(shape, qPrintable(QStringLiteral("missing ") + name));
    QCOMPARE(shape->kind(), row.kind);
    // Wrapped in an optional so that a shape without a fill fails against a row's colour.
    QCOMPARE(shape->fillColour(), std::optional<QColor>(row.fill));
    QCOMPARE(shape->borderColour(), row.border);
    const Twips p = shape->place();
    // Compared in twips, so a difference too small to show in pixels still fails.
    QCOMPARE(QList<int>({p.left, p.top, p.width, p.height}),
             QList<int>({row.place.left, row.place.top, row.place.width, row.place.height}));
    QVERIFY(shape->isVisibleTo(window));
}

// The thin border that the figures' shapes have unless their table gives another.
inline std::optional<QColor> ThinBorder() {
    // Read from the application's palette at the call, so a QApplication must already exist.
    return QApplication::palette().color(QPalette::WindowText);
}
