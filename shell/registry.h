#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "input_gate.h"
#include "numbers.h"

class Form1;
class frmLogin;
class frmSplash;

// Owns what lives for the whole run: the window-level variables of every drill, the one random
// generator, the expected password and the open windows. The drills reach each other only through it.
class Registry : public QObject {
    Q_OBJECT
public:
    using DrillFactory = std::function<QWidget*(Registry&)>;
    static constexpr int kDrillCount = 8;

    Registry(std::unique_ptr<RandomGenerator> random, QString expectedPassword);
    ~Registry() override;

    // Drill i (0 to 7) is Form(i + 2); main.cpp fills the table.
    void setDrillFactory(int index, DrillFactory factory);

    RandomGenerator& random() { return *random_; }
    const QString& expectedPassword() const { return expectedPassword_; }

    // A drill's window-level variables: created at the first call, kept until the program ends.
    template <class Variables>
    Variables& variables() {
        auto& slot = variables_[std::type_index(typeid(Variables))];
        if (!slot)
            slot = std::shared_ptr<void>(new Variables(), [](void* p) { delete static_cast<Variables*>(p); });
        return *static_cast<Variables*>(slot.get());
    }

    // The splash, the first window of the run.
    frmSplash* startUp();
    frmLogin* showLogOn();
    // Raises the main menu, or creates it afresh when it is not open.
    Form1* showMainMenu();
    // Raises drill i, or creates it (its load step runs in its constructor) and shows it.
    QWidget* openDrill(int index);

    Form1* mainMenu() const;
    frmLogin* logOn() const;
    QWidget* drill(int index) const;

    // Ends the program at once: every window closes without running any of its steps.
    void quit();
    // What quit() does once the windows are gone; the program ends its event loop.
    void setQuitAction(std::function<void()> action) { quitAction_ = std::move(action); }

    // What the pupil's input goes through before it reaches any window of the run.
    InputGate& input() { return input_; }

private:
    std::unique_ptr<RandomGenerator> random_;
    QString expectedPassword_;
    std::array<DrillFactory, kDrillCount> factories_;
    std::array<QPointer<QWidget>, kDrillCount> drills_;
    QPointer<Form1> menu_;
    QPointer<frmLogin> login_;
    QPointer<frmSplash> splash_;
    std::map<std::type_index, std::shared_ptr<void>> variables_;
    std::function<void()> quitAction_;
    // Closed by quit(): input already queued for the hidden windows must not run their handlers. The
    // credits drop through it what the pupil did while they played.
    InputGate input_;
};
