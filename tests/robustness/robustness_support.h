#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "test_support.h"

// An application that watches every input and timer event it delivers to a widget or timer, so that a
// test sees a handler run inside another one (a nested event loop, a processEvents in a handler).
class WatchingApplication : public QApplication {
public:
    WatchingApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;

    // What was delivered while another watched event was still being handled; empty when nothing.
    QStringList nested() const { return nested_; }
    void clearNested() { nested_.clear(); }

private:
    int depth_ = 0;
    QString outer_;
    QStringList nested_;
};

// Every message Qt or the program logs from now on; a test fails on any warning it did not expect.
void CollectMessages();
QStringList TakeMessages();

// The drills the menu launches, in its order: what the tests need to know of each one.
struct DrillFacts {
    int index;             // launch button of the main menu
    const char* form;      // objectName
    const char* quitName;  // the quit button
    const char* printName;
    const char* scoreName;  // the score label or box
    QString scorePrefix;    // before the digits
    QString scoreSuffix;    // after them
    int scoreMax;
    int scoreStep;
    bool hasCounter;  // the elapsed-time label Label4
    bool scoreIsBox;  // a text box the pupil could type into
};
const std::vector<DrillFacts>& Drills();

// Empty, or the prefix, plain digits of a multiple of step from 0 to max, and the suffix.
bool IsScoreText(const QString& text, const DrillFacts& drill, QString* why);

// Controls a pupil can reach: shown, enabled, inside this window (not in a closed one).
std::vector<QWidget*> Reachable(QWidget* window, const char* className);

#define MIRUKADO_WATCHED_TEST_MAIN(TestClass)    \
    int main(int argc, char** argv) {            \
        qputenv("QT_QPA_PLATFORM", "offscreen"); \
        WatchingApplication app(argc, argv);     \
        PrepareTestApplication();                \
        TestClass test;                          \
        return QTest::qExec(&test, argc, argv);  \
    }
