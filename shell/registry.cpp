/*
 * Creates the program's windows on demand and keeps one of each. The slots are QPointers, which
 * turn null when their window is deleted, so the next request builds a new one, while a window
 * that still exists is only raised. quit() empties all the slots itself before it runs the quit
 * action.
 */
#include "registry.h"

#include <QCoreApplication>
#include <QTimer>

#include "kit.h"
#include "main_menu.h"
#include "startup.h"

Registry::Registry(std::unique_ptr<RandomGenerator> random, QString expectedPassword)
    : random_(std::move(random)),
      expectedPassword_(std::move(expectedPassword)),
      quitAction_([] { QCoreApplication::quit(); }) {}

// Windows go in the body, while the members they may reach through their Registry reference still
// exist; a null slot is harmless to delete.
Registry::~Registry() {
    for (auto& drill : drills_) delete drill.data();
    delete menu_.data();
    delete login_.data();
    delete splash_.data();
}

void Registry::setDrillFactory(int index, DrillFactory factory) {
    // at() throws for an index outside 0 to 7; -1 becomes a huge size_t and throws too.
    factories_.at(static_cast<std::size_t>(index)) = std::move(factory);
}

frmSplash* Registry::startUp() {
    splash_ = new frmSplash(*this);
    splash_->show();
    splash_->activateWindow();
    splash_->setFocus();
    return splash_;
}

using kit::bringToFront;

frmLogin* Registry::showLogOn() {
    // An accepted log-on only hides the window, so a later call shows the same object again.
    if (!login_) login_ = new frmLogin(*this);
    bringToFront(login_);
    return login_;
}

Form1* Registry::showMainMenu() {
    if (!menu_) menu_ = new Form1(*this);
    bringToFront(menu_);
    return menu_;
}

QWidget* Registry::openDrill(int index) {
    auto& slot = drills_.at(static_cast<std::size_t>(index));
    if (!slot) {
        const auto& factory = factories_.at(static_cast<std::size_t>(index));
        if (!factory) return nullptr;
        // Until the factory returns, drill(index) still answers null.
        slot = factory(*this);
    }
    bringToFront(slot);
    return slot;
}

Form1* Registry::mainMenu() const { return menu_; }
frmLogin* Registry::logOn() const { return login_; }

QWidget* Registry::drill(int index) const { return drills_.at(static_cast<std::size_t>(index)); }

void Registry::quit() {
    std::vector<QWidget*> windows;
    for (auto& drill : drills_)
        if (drill) windows.push_back(drill);
    if (menu_) windows.push_back(menu_);
    if (login_) windows.push_back(login_);
    if (splash_) windows.push_back(splash_);
    // Hide first and stop every timer, so that nothing of these windows runs before they are gone;
    // deleting later lets the handler that called quit() return through a live object.
    for (QWidget* w : windows) {
        for (QTimer* timer : w->findChildren<QTimer*>()) timer->stop();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->hide();
        w->deleteLater();
    }
    input_.close();
    // deleteLater() leaves the objects alive for now, so the slots are cleared by hand.
    for (auto& drill : drills_) drill = nullptr;
    menu_ = nullptr;
    login_ = nullptr;
    splash_ = nullptr;
    if (quitAction_) quitAction_();
}
