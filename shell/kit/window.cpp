/*
 * Orders a window's controls, brings the window up and sizes it in twips. Both forms of
 * stackFrontFirst() finish with raiseInputs(), so the inputs end above the listed widgets.
 */
#include "window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>

#include "twips.h"

namespace kit {

void raiseInputs(QWidget* window) {
    // raise() reorders the children, so walk a copy: walking the live list skips the next control.
    const QObjectList children = window->children();
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w) continue;
        // Inputs are raised in their present order, so they keep their stacking among themselves.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
            qobject_cast<QGroupBox*>(w) || w->inherits("QLineEdit"))
            w->raise();
    }
}

void stackFrontFirst(QWidget* window, const std::vector<QWidget*>& frontFirst) {
    // Each raise() goes on top of the last, so the list is walked backwards: for A, B, C the calls
    // are C, B, A and A ends in front.
    for (auto it = frontFirst.rbegin(); it != frontFirst.rend(); ++it) (*it)->raise();
    raiseInputs(window);
}

void stackFrontFirst(QWidget* window, std::initializer_list<QWidget*> frontFirst) {
    stackFrontFirst(window, std::vector<QWidget*>(frontFirst));
}

void bringToFront(QWidget* window) {
    // Clears just the minimised flag, so a maximised window comes back maximised.
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (window->isVisible()) {
        window->raise();
    } else {
        window->show();
    }
    window->activateWindow();
}

void setClientArea(QWidget* window, int widthTwips, int heightTwips) {
    window->resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

}  // namespace kit
