// Answers typed through a Japanese input method, as Qt 6.4.2 and the input method deliver them when the
// pupil moves on to the next box: recorded with ibus 1.5.27 and Mozc 2.28, and with fcitx5 and Mozc,
// on Debian 12.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "addition_sheet.h"
#include "calculation_sheet.h"
#include "kit.h"
#include "registry.h"
#include "startup.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Framework { Ibus, Fcitx5 };

// Stands in for the input method and for Qt's plug-in of its framework. Compositions and commits go to
// the object with the focus, as the plug-ins send them.
// - ibus: when the focus moves, Qt first commits the composition its plug-in holds into the box that
//   loses the focus, then resets ibus; ibus clears the composition of the box that has the focus by
//   then and commits what it held once more, there, a few milliseconds later. The plug-in keeps a
//   composition cancelled with Esc, and commits that too.
// - fcitx5: Qt commits the composition into the box that loses the focus after telling it the focus is
//   about to leave, and nothing follows but an empty composition in the new box.
class InputMethod : public QObject {
public:
    explicit InputMethod(Framework framework) : framework_(framework) { qApp->installEventFilter(this); }
    ~InputMethod() override { qApp->removeEventFilter(this); }

    // Types one more key of a composition: the box shows the text uncommitted.
    void compose(const QString& text) {
        composition_ += text;
        heldByQt_ = composition_;
        sendComposition(composition_);
    }
    void pressReturn() {
        const QString text = std::exchange(composition_, QString());
        heldByQt_.clear();
        sendCommit(text);
        sendComposition(QString());
    }
    void pressEsc() {
        composition_.clear();
        if (framework_ == Framework::Fcitx5) heldByQt_.clear();
        sendComposition(QString());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt's commit on the focus change comes just before (ibus) or just after (fcitx5) this event.
        if (event->type() == QEvent::FocusAboutToChange) {
            if (!heldByQt_.isEmpty()) {
                const QString text = std::exchange(heldByQt_, QString());
                if (framework_ == Framework::Ibus)
                    sendCommit(watched, text);
                else
                    commitOnFocusOut_ = text;
            }
            resetting_ = true;
        } else if (event->type() == QEvent::FocusOut && !commitOnFocusOut_.isEmpty()) {
            sendCommit(watched, std::exchange(commitOnFocusOut_, QString()));
        } else if (event->type() == QEvent::FocusIn && resetting_) {
            resetting_ = false;
            const QString held = std::exchange(composition_, QString());
            QTimer::singleShot(3, this, [this, held] {
                sendComposition(QString());
                if (framework_ == Framework::Ibus && !held.isEmpty()) sendCommit(held);
            });
        }
        return false;
    }

private:
    static void sendCommit(QObject* to, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        if (to) QCoreApplication::sendEvent(to, &event);
    }
    static void sendCommit(const QString& text) { sendCommit(QGuiApplication::focusObject(), text); }
    void sendComposition(const QString& text) {
        QList<QInputMethodEvent::Attribute> attributes;
        if (!text.isEmpty()) {
            QTextCharFormat underlined;
            underlined.setFontUnderline(true);
            attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0,
                                                       static_cast<int>(text.size()), underlined)
                       << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                                       static_cast<int>(text.size()), 1, QVariant());
        }
        QInputMethodEvent event(text, attributes);
        if (QObject* to = QGuiApplication::focusObject()) QCoreApplication::sendEvent(to, &event);
    }

    Framework framework_;
    QString composition_;  // what the input method holds
    QString heldByQt_;     // what Qt's plug-in holds
    QString commitOnFocusOut_;
    bool resetting_ = false;
};

// Two boxes of a window, the pupil's first and next.
struct Boxes {
    QWidget* first = nullptr;
    QWidget* next = nullptr;
    QWidget* button = nullptr;  // one the pupil may click in between
};

Boxes boxesOf(Program& program, const QString& window) {
    if (window == u"log-on window"_s) {
        frmLogin* login = program.registry().showLogOn();
        return {login->txtUserName, login->txtPassword, login->cmdCancel};
    }
    if (window == u"hundred-square sheet"_s) {
        auto* sheet = qobject_cast<Form7*>(program.launch(5));
        return {sheet->Grid.box(0, 0), sheet->Grid.box(0, 1), sheet->Command3};
    }
    auto* sheet = qobject_cast<Form4*>(program.launch(2));
    return {sheet->Text1[0], sheet->Text1[1], sheet->Command3};
}

// Opens the window, in front with the keyboard, as the pupil finds it.
Boxes open(Program& program, const QString& window) {
    const Boxes boxes = boxesOf(program, window);
    if (!boxes.first) return boxes;
    boxes.first->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(boxes.first->window())) return {};
    return boxes;
}

// Moves the focus as the pupil does: a real click, which Qt turns into the focus change.
void clickAndWait(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    QTest::qWait(30);  // the input method's late events
}

}  // namespace

class InputMethodAnswers : public QObject {
    Q_OBJECT
private slots:
    void answersLandInTheirOwnBox_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("framework");
        QTest::addColumn<QString>("steps");  // in the first box, before the next box is clicked
        QTest::addColumn<QString>("typedNext");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("next");
        const int ibus = int(Framework::Ibus), fcitx = int(Framework::Fcitx5);
        for (const QString& window : {u"addition sheet"_s, u"hundred-square sheet"_s, u"log-on window"_s})
            QTest::addRow("ibus, %s: uncommitted, then the next box", qPrintable(window))
                << window << ibus << u"compose"_s << u"３"_s << u"１２"_s << u"３"_s;
        const QString sheet = u"addition sheet"_s;
        QTest::newRow("ibus: uncommitted, then the same digits in the next box")
            << sheet << ibus << u"compose"_s << u"１２"_s << u"１２"_s << u"１２"_s;
        QTest::newRow("ibus: committed with Return, then the next box")
            << sheet << ibus << u"compose return"_s << u"１２"_s << u"１２"_s << u"１２"_s;
        QTest::newRow("ibus: cancelled with Esc, then the next box")
            << sheet << ibus << u"compose esc"_s << u"３"_s << QString() << u"３"_s;
        QTest::newRow("ibus: cancelled, composed again and committed, then the next box")
            << sheet << ibus << u"compose esc compose return"_s << u"３"_s << u"１２"_s << u"３"_s;
        QTest::newRow("ibus: uncommitted, the grade button, then the next box")
            << sheet << ibus << u"compose button"_s << u"３"_s << u"１２"_s << u"３"_s;
        QTest::newRow("fcitx5: uncommitted, then the next box")
            << sheet << fcitx << u"compose"_s << u"３"_s << u"１２"_s << u"３"_s;
        QTest::newRow("fcitx5: uncommitted, then the same digits in the next box")
            << sheet << fcitx << u"compose"_s << u"１２"_s << u"１２"_s << u"１２"_s;
        QTest::newRow("fcitx5: cancelled with Esc, then the next box")
            << sheet << fcitx << u"compose esc"_s << u"３"_s << QString() << u"３"_s;
    }
    void answersLandInTheirOwnBox() {
        QFETCH(QString, window);
        QFETCH(int, framework);
        QFETCH(QString, steps);
        QFETCH(QString, typedNext);
        QFETCH(QString, first);
        QFETCH(QString, next);
        Program program;
        const Boxes boxes = open(program, window);
        QVERIFY(boxes.first && boxes.next && boxes.button);
        InputMethod typing{Framework(framework)};
        clickAndWait(boxes.first);
        QVERIFY(boxes.first->hasFocus());

        for (const QString& step : steps.split(u' ')) {
            if (step == u"compose"_s) {
                typing.compose(u"１"_s);
                typing.compose(u"２"_s);
            } else if (step == u"return"_s) {
                typing.pressReturn();
            } else if (step == u"esc"_s) {
                typing.pressEsc();
            } else if (step == u"button"_s) {
                clickAndWait(boxes.button);
            }
        }
        clickAndWait(boxes.next);
        QVERIFY(boxes.next->hasFocus());
        for (const QChar c : typedNext) typing.compose(c);
        typing.pressReturn();
        QTest::qWait(30);
        QCOMPARE(textOf(boxes.first), first);
        QCOMPARE(textOf(boxes.next), next);
    }

    // Keys typed without any input method go where the focus is.
    void keysWithoutAnInputMethod() {
        Program program;
        const Boxes boxes = open(program, u"addition sheet"_s);
        QVERIFY(boxes.first && boxes.next);
        clickAndWait(boxes.first);
        QTest::keyClicks(boxes.first, u"12"_s);
        clickAndWait(boxes.next);
        QTest::keyClicks(boxes.next, u"12"_s);
        QCOMPARE(textOf(boxes.first), u"12"_s);
        QCOMPARE(textOf(boxes.next), u"12"_s);
    }
};

MIRUKADO_TEST_MAIN(InputMethodAnswers)
#include "test_input_method.moc"
