#pragma once

#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>
#include <memory>

#include "main_menu.h"
#include "numbers.h"
#include "registry.h"

// What every window test shares: a registry with a scripted generator, the real drills and the real
// main menu, and ways of acting as a pupil does.
class Program {
public:
    // An empty password is what the program expects by default.
    explicit Program(const QString& expectedPassword = QString());
    ~Program();

    Registry& registry() { return *registry_; }
    ScriptedRandom& random() { return *random_; }

    // The main menu as the log-on window opens it.
    Form1* menu();
    // Presses launch button i of the main menu and returns the drill window it shows.
    QWidget* launch(int index);
    // Presses a drill's quit button, and lets the closed window go.
    void quit(QWidget* drill, const char* quitButtonName);

private:
    ScriptedRandom* random_;
    std::unique_ptr<Registry> registry_;
};

// Finds a named control of a window; fails the test when there is none.
template <class T>
T* control(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found) qWarning("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

void click(QWidget* widget);
// Types text the way a Japanese input method commits it (kana, full-width digits and all).
void commitText(QWidget* box, const QString& text);
// Replaces a box's text as a pupil would: select everything, then type.
void retype(QWidget* box, const QString& text);
QString textOf(QWidget* widget);

// Lets deferred deletions and queued events run.
void settle();

// QTest stamps the input it sends with a clock of its own, which moves on by a few milliseconds an event
// (and the double-click interval after a click), not with real time. The program drops input stamped
// before the credits ended as made while they played; a test whose pupil acts after a long handler has
// ended moves the clock on by the time the handler took.
void advanceInputClock(qint64 ms);

// Saves the window's image under <build>/renders/<name>.png and returns the path.
QString renderToPng(QWidget* window, const QString& name);

// Test programs call this from main before running: the program's own application setup.
void PrepareTestApplication();

#define MIRUKADO_TEST_MAIN(TestClass)                  \
    int main(int argc, char** argv) {                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");       \
        QApplication app(argc, argv);                  \
        PrepareTestApplication();                      \
        TestClass test;                                \
        return QTest::qExec(&test, argc, argv);        \
    }
