#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Checks a window's stacking among its shapes, labels and lines against a front-first list of names,
// and that every button, text box and frame lies in front of them all.
inline void VerifyStackingOrder(QWidget* window, const QStringList& frontFirst) {
    QList<QObject*> children = window->children();
    auto depth = [&](const QString& name) -> qsizetype {
        for (qsizetype i = 0; i < children.size(); ++i)
            if (children[i]->objectName() == name) return i;
        return -1;
    };
    qsizetype front = children.size();
    for (const QString& name : frontFirst) {
        const qsizetype here = depth(name);
        QVERIFY2(here >= 0, qPrintable(QStringLiteral("missing ") + name));
        QVERIFY2(here < front,
                 qPrintable(name + QStringLiteral(" is not behind the control listed before it")));
        front = here;
    }
    qsizetype backmostInput = children.size();
    qsizetype frontmostListed = -1;
    for (qsizetype i = 0; i < children.size(); ++i) {
        QObject* child = children[i];
        if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QAbstractScrollArea*>(child) ||
            qobject_cast<QGroupBox*>(child))
            backmostInput = std::min(backmostInput, i);
        if (frontFirst.contains(child->objectName())) frontmostListed = std::max(frontmostListed, i);
    }
    QVERIFY2(frontmostListed < backmostInput,
             qPrintable(children[frontmostListed]->objectName() + QStringLiteral(" lies in front of ") +
                        children[backmostInput]->objectName()));
}

// The colour of the window's rendered pixel at a point given in twips.
inline QColor PixelAt(QWidget* window, int leftTwips, int topTwips) {
    const QImage image = window->grab().toImage();
    return image.pixelColor(leftTwips / 15, topTwips / 15);
}
