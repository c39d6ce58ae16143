// The program on a real X11 desktop: Xvfb with a window manager, and real input from xdotool (the X
// server's test extension), so that the keys, clipboard, focus, frames and minimising are the ones a
// pupil meets. run_desktop.sh starts the display; this program runs on the xcb platform.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "kit.h"
#include "main_menu.h"
#include "number_play.h"
#include "registry.h"
#include "startup.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs a desktop tool and lets this program handle what the tool makes happen meanwhile.
void run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(program, arguments);
    QVERIFY2(tool.waitForStarted(), qPrintable(program));
    // waitForFinished() answers false for a tool that has ended already, so ask for its state.
    while (tool.state() != QProcess::NotRunning) {
        tool.waitForFinished(10);
        QCoreApplication::processEvents();
    }
    QCOMPARE(tool.exitCode(), 0);
    // The events the tool sent reach the program's queue a little later.
    QTest::qWait(150);
}

// Since the last input the tests sent.
QElapsedTimer& sinceInput() {
    static QElapsedTimer timer;
    return timer;
}

void xdotool(const QStringList& arguments) {
    run(u"xdotool"_s, arguments);
    sinceInput().start();
}

QStringList to(QWidget* widget, QPoint local) {
    const QPoint at = widget->mapToGlobal(local);
    // No --sync: xdotool waits for ever when the pointer stands there already.
    return {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"sleep"_s, u"0.05"_s};
}
QStringList to(QWidget* widget) {
    return to(widget, widget->rect().center());
}

void realClick(QWidget* widget, int button = 1) {
    xdotool(to(widget) + QStringList{u"click"_s, QString::number(button)});
}

void realKey(const QString& key) {
    xdotool({u"key"_s, u"--clearmodifiers"_s, key});
}

// Brings a window to the front through the window manager and waits until it has the keyboard.
void activate(QWidget* window) {
    QVERIFY(QTest::qWaitForWindowExposed(window));
    xdotool({u"windowactivate"_s, u"--sync"_s, QString::number(window->winId())});
    QTRY_VERIFY(window->isActiveWindow());
}

// Minimises a window through the window manager, as its frame's button does. No --sync: a window that
// comes straight back would keep xdotool waiting.
void minimise(QWidget* window) {
    xdotool({u"windowminimize"_s, QString::number(window->winId())});
}

// Tells whether the window manager has minimised a window since the watch began.
class MinimiseWatch : public QObject {
public:
    explicit MinimiseWatch(QWidget* window) { window->installEventFilter(this); }
    bool minimised = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && static_cast<QWidget*>(watched)->isMinimized())
            minimised = true;
        return false;
    }
};

enum class Clipboard { Empty, Image, LongText };

// The long text a pupil might have copied from a web page: one line, far wider than any box.
QString longText() {
    return QString(u"１２３ たす ４５６　は？ "_s).repeated(300);
}

// Sets both the clipboard and the selection that the middle button pastes, owned by another client.
void setClipboard(Clipboard content, const QTemporaryDir& dir) {
    for (const QString& selection : {u"clipboard"_s, u"primary"_s}) {
        switch (content) {
            case Clipboard::Empty:
                run(u"xsel"_s,
                    {selection == u"clipboard"_s ? u"--clipboard"_s : u"--primary"_s, u"--clear"_s});
                break;
            case Clipboard::Image: {
                const QString png = dir.filePath(u"red.png"_s);
                QImage image(16, 16, QImage::Format_RGB32);
                image.fill(Qt::red);
                image.save(png);
                run(u"sh"_s, {u"-c"_s, u"xclip -selection %1 -t image/png -i '%2' >/dev/null 2>&1"_s.arg(
                                           selection, png)});
                break;
            }
            case Clipboard::LongText: {
                const QString file = dir.filePath(u"long.txt"_s);
                QFile out(file);
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(longText().toUtf8());
                out.close();
                run(u"sh"_s,
                    {u"-c"_s, u"xclip -selection %1 -i '%2' >/dev/null 2>&1"_s.arg(selection, file)});
                break;
            }
        }
    }
}

QSet<QString> visibleWindows() {
    QSet<QString> names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) names.insert(w->objectName());
    return names;
}

// Opens the addition sheet with a real click on its launch button.
QWidget* openAdditionSheet(Program& program) {
    Form1* menu = program.menu();
    activate(menu);
    realClick(menu->Command1[2]);
    return program.registry().drill(2);
}

// The menu's background picture where no other control lies over it.
const QPoint kFreeBackground(300, 450);

}  // namespace

class Desktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
        QVERIFY(dir_.isValid());
    }

    // Every row starts with the buttons up: the X server ignores the press of a button that a row
    // before left down (a failed check skips its release), so a press would be lost. And the row's first
    // press is no double click with the last one: Qt 6.4 remembers the last press across windows, and
    // a new window then gets its first press as a double click only.
    void init() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QPoint away = screen->geometry().bottomRight();  // where no window stands
        run(u"xdotool"_s, {u"mousemove"_s, QString::number(away.x()), QString::number(away.y()), u"mouseup"_s,
                           u"1"_s, u"mouseup"_s, u"2"_s, u"mouseup"_s, u"3"_s});
        if (sinceInput().isValid())
            QTest::qWait(
                std::max<qint64>(0, QApplication::doubleClickInterval() + 50 - sinceInput().elapsed()));
    }

    // Every way of pasting, into every kind of box, with what a real clipboard may hold.
    void pasteTakesOnlyText_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("clipboard");
        QTest::addColumn<QString>("way");
        const QStringList boxes = {u"sheet answer"_s, u"name box"_s, u"hundred-square box"_s, u"user name"_s,
                                   u"password"_s};
        const std::pair<Clipboard, const char*> contents[] = {{Clipboard::Empty, "empty clipboard"},
                                                              {Clipboard::Image, "only an image"},
                                                              {Clipboard::LongText, "a long text"}};
        const QStringList ways = {u"ctrl+v"_s, u"shift+Insert"_s, u"middle button"_s, u"context menu"_s};
        for (const QString& box : boxes)
            for (const auto& [content, name] : contents)
                for (const QString& way : ways)
                    QTest::addRow("%s, %s, %s", qPrintable(box), name, qPrintable(way))
                        << box << int(content) << way;
    }
    void pasteTakesOnlyText() {
        QFETCH(QString, box);
        QFETCH(int, clipboard);
        QFETCH(QString, way);
        Program program;
        QWidget* target = nullptr;
        if (box == u"user name"_s || box == u"password"_s) {
            frmLogin* login = program.registry().showLogOn();
            target = box == u"user name"_s ? login->txtUserName : login->txtPassword;
        } else if (box == u"hundred-square box"_s) {
            QWidget* sheet = program.launch(5);
            for (auto* candidate : sheet->findChildren<kit::TextBox*>())
                if (!candidate->objectName().startsWith(u"Text11"_s)) target = candidate;
        } else {
            QWidget* sheet = program.launch(2);
            target = sheet->findChild<QWidget*>(box == u"name box"_s ? u"Text11_2"_s : u"Text1_0"_s);
        }
        QVERIFY(target);
        activate(target->window());
        realClick(target);
        QTRY_VERIFY(target->hasFocus());
        xdotool({u"type"_s, u"7"_s});
        QCOMPARE(textOf(target), u"7"_s);
        const QSet<QString> windows = visibleWindows();

        setClipboard(Clipboard(clipboard), dir_);
        if (way == u"middle button"_s) {
            realClick(target, 2);
        } else if (way == u"context menu"_s) {
            realClick(target, 3);
            QTRY_VERIFY(QApplication::activePopupWidget());
            realKey(u"p"_s);  // the menu's "&Paste"; a disabled one leaves the menu open
            if (QApplication::activePopupWidget()) realKey(u"Escape"_s);
        } else {
            realKey(way);
        }

        // The program is still here (a crash would have ended this test), and only the box changed.
        QCOMPARE(visibleWindows(), windows);
        QString text = textOf(target);
        if (Clipboard(clipboard) == Clipboard::LongText) {
            QVERIFY2(text.contains(longText()), qPrintable(text.left(40)));
            text.remove(longText());
        }
        QCOMPARE(text, u"7"_s);
    }

    // X11 gives some keys a control character for text: Delete "\x7f", Backspace "\b".
    void splashKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("a letter") << u"a"_s << true;
        QTest::newRow("a digit") << u"7"_s << true;
        QTest::newRow("space") << u"space"_s << true;
        QTest::newRow("Enter") << u"Return"_s << true;
        QTest::newRow("keypad Enter") << u"KP_Enter"_s << true;
        QTest::newRow("Esc") << u"Escape"_s << true;
        QTest::newRow("Delete") << u"Delete"_s << false;
        QTest::newRow("Backspace") << u"BackSpace"_s << false;
        QTest::newRow("an arrow") << u"Left"_s << false;
        QTest::newRow("Shift") << u"Shift_L"_s << false;
        QTest::newRow("a function key") << u"F5"_s << false;
        QTest::newRow("Ctrl and a letter") << u"ctrl+a"_s << false;
    }
    void splashKeys() {
        QFETCH(QString, key);
        QFETCH(bool, closes);
        Program program;
        QPointer<frmSplash> splash = program.registry().startUp();
        activate(splash);
        xdotool({u"key"_s, key});
        settle();
        QCOMPARE(splash.isNull(), closes);
        // Nothing else comes up: a closing key ends the program, the others do nothing at all.
        QVERIFY(!program.registry().logOn());
        if (!closes) QVERIFY(splash->isVisible());
    }

    // Enter presses the button that has the focus; in a box it presses OK, the default button.
    void logOnEnter_data() {
        QTest::addColumn<int>("tabs");  // from the user-name box
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("logsOn");
        QTest::newRow("in the user-name box") << 0 << u"Return"_s << u"txtUserName"_s << true;
        QTest::newRow("in the password box") << 1 << u"Return"_s << u"txtPassword"_s << true;
        QTest::newRow("on OK") << 2 << u"Return"_s << u"cmdOK"_s << true;
        QTest::newRow("on cancel") << 3 << u"Return"_s << u"cmdCancel"_s << false;
        QTest::newRow("keypad Enter on cancel") << 3 << u"KP_Enter"_s << u"cmdCancel"_s << false;
        QTest::newRow("back in the user-name box after cancel had the focus")
            << 4 << u"Return"_s << u"txtUserName"_s << true;
    }
    void logOnEnter() {
        QFETCH(int, tabs);
        QFETCH(QString, key);
        QFETCH(QString, focus);
        QFETCH(bool, logsOn);
        Program program;
        QPointer<frmLogin> login = program.registry().showLogOn();
        activate(login);
        login->txtUserName->setFocus();
        for (int i = 0; i < tabs; ++i) realKey(u"Tab"_s);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
        realKey(key);
        settle();
        if (logsOn) {
            QVERIFY(program.registry().mainMenu());
            QVERIFY(login->LoginSucceeded);
            QVERIFY(!login->isVisible());
        } else {
            QVERIFY(!program.registry().mainMenu());
            QVERIFY(login.isNull() || !login->isVisible());
        }
    }

    // The log-on window and its message box have no taskbar button to bring them back from: a window
    // manager that minimises them all the same (openbox offers it) finds them back on the screen. Openbox
    // minimises the box only together with the log-on window, the top of its family.
    void logOnWindowsStayOnTheScreen_data() {
        QTest::addColumn<bool>("box");  // the wrong-password box is the one minimised
        QTest::newRow("the log-on window") << false;
        QTest::newRow("its wrong-password box") << true;
    }
    void logOnWindowsStayOnTheScreen() {
        QFETCH(bool, box);
        Program program(u"secret"_s);
        frmLogin* login = program.registry().showLogOn();
        activate(login);
        MinimiseWatch loginWatch(login);
        auto back = [](QWidget* w) { return w->isVisible() && !w->isMinimized(); };
        if (!box) {
            minimise(login);
            QTRY_VERIFY(loginWatch.minimised);
            QTRY_VERIFY(back(login));
            return;
        }
        QTimer::singleShot(0, login, &frmLogin::AcceptLogOn);
        bool boxSeen = false, boxMinimised = false, bothBack = false;
        QTimer::singleShot(1000, login, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            if (!shown) return;
            boxSeen = true;
            MinimiseWatch boxWatch(shown);
            minimise(shown);
            for (int i = 0; i < 50 && !bothBack; ++i) {
                QTest::qWait(100);
                bothBack = boxWatch.minimised && back(shown) && back(login);
            }
            boxMinimised = boxWatch.minimised;
            shown->close();
        });
        QTRY_VERIFY_WITH_TIMEOUT(boxSeen, 5000);
        settle();
        QVERIFY(boxMinimised);
        QVERIFY(loginWatch.minimised);
        QVERIFY(bothBack);
    }

    void logOnWindowIsCentredWithItsFrame() {
        Program program;
        frmLogin* login = program.registry().showLogOn();
        QVERIFY(QTest::qWaitForWindowExposed(login));
        // The window manager gives it a title bar.
        QTRY_VERIFY(login->frameGeometry().height() > login->height() + 5);
        const QPoint centre = login->screen()->availableGeometry().center();
        QTRY_VERIFY2((login->frameGeometry().center() - centre).manhattanLength() <= 2,
                     qPrintable(u"frame centre %1,%2"_s.arg(login->frameGeometry().center().x())
                                    .arg(login->frameGeometry().center().y())));
    }

    // "Brought to the front and activated": a window the pupil minimised comes back.
    void minimisedDrillComesBackOnItsLaunchButton() {
        Program program;
        Form1* menu = program.menu();
        QWidget* sheet = openAdditionSheet(program);
        QVERIFY(sheet);
        activate(sheet);
        minimise(sheet);
        QTRY_VERIFY(sheet->isMinimized());
        activate(menu);
        realClick(menu->Command1[2]);
        QTRY_VERIFY(!sheet->isMinimized());
        QTRY_VERIFY(sheet->isActiveWindow());
        QCOMPARE(program.registry().drill(2), sheet);
    }
    void minimisedMenuComesBackOnAQuitButton() {
        Program program;
        Form1* menu = program.menu();
        QWidget* sheet = openAdditionSheet(program);
        QVERIFY(sheet);
        minimise(menu);
        QTRY_VERIFY(menu->isMinimized());
        activate(sheet);
        realClick(sheet->findChild<QWidget*>(u"Command2"_s));
        settle();
        QVERIFY(!program.registry().drill(2));
        QTRY_VERIFY(!menu->isMinimized());
        QTRY_VERIFY(menu->isActiveWindow());
    }

    // The credits are the background picture's click: the left button pressed and released over it.
    void creditsPlayOnAClickOnly_data() {
        QTest::addColumn<QStringList>("actions");  // after moving onto the free background
        QTest::addColumn<int>("plays");
        QTest::newRow("left click") << QStringList{u"click"_s, u"1"_s} << 1;
        QTest::newRow("double click")
            << QStringList{u"click"_s, u"--repeat"_s, u"2"_s, u"--delay"_s, u"80"_s, u"1"_s} << 1;
        QTest::newRow("right click") << QStringList{u"click"_s, u"3"_s} << 0;
        QTest::newRow("middle click") << QStringList{u"click"_s, u"2"_s} << 0;
        QTest::newRow("left press without a release") << QStringList{u"mousedown"_s, u"1"_s} << 0;
        QTest::newRow("left press, released outside the window")
            << QStringList{u"mousedown"_s, u"1"_s, u"mousemove_relative"_s, u"400"_s, u"0"_s,
                           u"mouseup"_s,   u"1"_s}
            << 0;
    }
    void creditsPlayOnAClickOnly() {
        QFETCH(QStringList, actions);
        QFETCH(int, plays);
        Program program;
        Form1* menu = program.menu();
        activate(menu);
        QSignalSpy clicks(menu->Image1, &kit::Picture::clicked);
        xdotool(to(menu, kFreeBackground) + actions);
        settle();
        QCOMPARE(clicks.count(), plays);
    }

    // While the credits play nothing is handled; what the pupil clicked and typed meanwhile is dropped
    // after.
    void inputWhileTheCreditsPlayIsDropped() {
        Program program;
        Form1* menu = program.menu();
        QWidget* sheet = openAdditionSheet(program);
        QVERIFY(sheet);
        auto* box = control<kit::TextBox>(sheet, u"Text1_0"_s);
        QVERIFY(box);
        box->setFocus();
        activate(menu);
        QSignalSpy clicks(menu->Image1, &kit::Picture::clicked);
        xdotool(to(menu, kFreeBackground) +
                QStringList{u"click"_s, u"1"_s, u"sleep"_s, u"0.3"_s, u"click"_s, u"1"_s, u"sleep"_s,
                            u"0.1"_s, u"click"_s, u"1"_s} +
                to(menu->Command1[3]) +
                QStringList{u"click"_s, u"1"_s, u"windowfocus"_s, QString::number(sheet->winId()), u"key"_s,
                            u"5"_s});
        settle();
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!program.registry().drill(3));
        QCOMPARE(box->text(), QString());
        // The sheet answers the next key, and the menu the next click.
        activate(sheet);
        realKey(u"5"_s);
        QCOMPARE(box->text(), u"5"_s);
        activate(menu);
        realClick(menu->Command1[3]);
        QVERIFY(program.registry().drill(3));
        QCOMPARE(clicks.count(), 1);
    }

    // Esc presses number play's "０" key, a shortcut of its window. Pressed there while the credits play,
    // after the pupil brought number play to the front by its title bar, it presses nothing; pressed after
    // the play, it does.
    void escWhileTheCreditsPlayPressesNothing() {
        Program program;
        Form1* menu = program.menu();
        activate(menu);
        realClick(menu->Command1[0]);
        auto* numberPlay = qobject_cast<Form2*>(program.registry().drill(0));
        QVERIFY(numberPlay);
        QVERIFY(QTest::qWaitForWindowExposed(numberPlay));
        // The frame's title bar, above the window's own top.
        QTRY_VERIFY(numberPlay->frameGeometry().top() < numberPlay->geometry().top() - 5);
        const QPoint titleBar((numberPlay->frameGeometry().left() + numberPlay->frameGeometry().right()) / 2,
                              (numberPlay->frameGeometry().top() + numberPlay->geometry().top()) / 2);
        activate(menu);
        QSignalSpy plays(menu->Image1, &kit::Picture::clicked);
        xdotool(to(menu, kFreeBackground) +
                QStringList{u"click"_s, u"1"_s, u"sleep"_s, u"0.3"_s, u"mousemove"_s,
                            QString::number(titleBar.x()), QString::number(titleBar.y()), u"sleep"_s,
                            u"0.05"_s, u"click"_s, u"1"_s, u"sleep"_s, u"0.2"_s, u"key"_s, u"Escape"_s});
        settle();
        QCOMPARE(plays.count(), 1);
        QTRY_VERIFY(numberPlay->isActiveWindow());
        QCOMPARE(numberPlay->Label4->text(), QString());
        realKey(u"Escape"_s);
        QTRY_COMPARE(numberPlay->Label4->text(), u"あたり"_s);
    }

    // The quit button ends the program at once: what was queued behind its click runs no handler.
    void nothingRunsAfterTheQuitButton() {
        Program program;
        int quits = 0;
        program.registry().setQuitAction([&] { ++quits; });
        Form1* menu = program.menu();
        activate(menu);
        QSignalSpy clicks(menu->Image1, &kit::Picture::clicked);
        // Both clicks wait in the queue until the tool is done, as they do behind a busy handler.
        QProcess tool;
        tool.start(u"xdotool"_s, to(menu->Command3) + QStringList{u"click"_s, u"1"_s} +
                                     to(menu, kFreeBackground) + QStringList{u"click"_s, u"1"_s});
        QVERIFY(tool.waitForFinished(10000));
        QThread::msleep(200);
        settle();
        QCOMPARE(quits, 1);
        QCOMPARE(clicks.count(), 0);
        QVERIFY(visibleWindows().isEmpty());
    }

private:
    QTemporaryDir dir_;
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    PrepareTestApplication();
    Desktop test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_desktop.moc"
