/*
 * Drives the start of the program from the splash window through the log-on window to the main
 * menu, and checks what each shows and how each can be left. Every test makes its own Program and
 * reaches the windows through its registry(), where a null logOn() or mainMenu() means that the
 * step has not been reached. MessageBoxWatch answers the modal box that a wrong password brings
 * up. It must be armed before the click that opens the box. ApplicationStyle changes the style for
 * the whole application and puts the old one back when it goes out of scope.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include "startup.h"
#include "test_support.h"

namespace {
// Closes the next modal message box once it shows, and reports what it showed.
struct MessageBoxWatch {
    QString title, text;
    int buttons = 0;
    // Starts at a value other than the NoIcon that wrongPasswordThenRight expects, so that
    // comparison holds only once a box has been read.
    QMessageBox::Icon icon = QMessageBox::Information;
    bool seen = false;
    void arm() {
        // A zero timer fires as soon as an event loop runs, which includes the loop of a modal
        // box. The callback holds this pointer, so the watch must live until a box has been seen.
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // No box yet, or another kind of modal widget: try again on the next pass of the event
            // loop.
            if (!box) return arm();
            seen = true;
            title = box->windowTitle();
            text = box->text();
            buttons = static_cast<int>(box->buttons().size());
            icon = box->icon();
            // Comes last because the click closes the box; the values above are read while it is
            // still up. The box must have an OK button.
            box->button(QMessageBox::Ok)->click();
        });
    }
};

// Puts a style on the application for one test and the one before it back after.
class ApplicationStyle {
public:
    // The name is saved before the constructor body changes the style. A name is kept and not a
    // pointer, because QApplication owns its style and deletes it when another is set.
    explicit ApplicationStyle(const QString& key) : previous_(QApplication::style()->name()) {
        QApplication::setStyle(key);
    }
    // Runs also when a failed check returns early from the test, so the next test starts in the
    // old style.
    ~ApplicationStyle() { QApplication::setStyle(previous_); }

private:
    QString previous_;
};

bool anyWindowVisible() {
    // Qt lists hidden top-level widgets as well, so each one's visibility has to be asked.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}
}  // namespace

class StartUp : public QObject {
    Q_OBJECT
private slots:
    void splashShowsVersionAndTitle() {
        Program program;
        frmSplash* splash = program.registry().startUp();
        QCOMPARE(splash->lblVersion->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.0"));
        QCOMPARE(splash->lblProductName->text(), QStringLiteral("ミルカド"));
        QCOMPARE(splash->lblCompanyProduct->text(), QStringLiteral("Tokel"));
        QCOMPARE(splash->lblLicenseTo->text(),
                 QStringLiteral("画面をクリックすると　つぎに　すすみます。　　"));
        QCOMPARE(splash->size(), QSize(492, 283));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    }

    void clickOnAnyPartLeavesSplash_data() {
        QTest::addColumn<QString>("part");
        for (const char* part : {"frmSplash", "Frame1", "imgLogo", "lblCompanyProduct", "lblProductName",
                                 "lblVersion", "lblLicenseTo", "lblPlatform", "lblCopyright", "lblWarning"})
            QTest::newRow(part) << QString::fromLatin1(part);
    }
    void clickOnAnyPartLeavesSplash() {
        QFETCH(QString, part);
        Program program;
        // A QPointer turns null when its object is deleted, so the test can tell a deleted splash
        // from a hidden one.
        QPointer<frmSplash> splash = program.registry().startUp();
        QWidget* target =
            part == QLatin1String("frmSplash") ? splash.data() : splash->findChild<QWidget*>(part);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        settle();
        QVERIFY(splash.isNull());
        QVERIFY(program.registry().logOn());
        QVERIFY(program.registry().logOn()->isVisible());
    }

    void keysOnSplash_data() {
        // In these rows a key that carries text closes the splash, control characters such as
        // Enter and Esc included. Keys without text leave it open.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closes");
        QTest::newRow("letter") << int(Qt::Key_A) << QStringLiteral("a") << true;
        QTest::newRow("digit") << int(Qt::Key_1) << QStringLiteral("1") << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << QStringLiteral("\r") << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << QStringLiteral("\x1b") << true;
        QTest::newRow("blank") << int(Qt::Key_Space) << QStringLiteral(" ") << true;
        QTest::newRow("arrow") << int(Qt::Key_Left) << QString() << false;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << QString() << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << QString() << false;
    }
    void keysOnSplash() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, closes);
        Program program;
        QPointer<frmSplash> splash = program.registry().startUp();
        // Closing it ends the program, which only a window that quits on close does (e2e_splash_key).
        QVERIFY(splash->testAttribute(Qt::WA_QuitOnClose));
        // Built by hand so that key code and text are exactly those of the row. sendEvent delivers
        // it at once and does not take ownership, so it can live on the stack.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(splash, &press);
        settle();
        QCOMPARE(splash.isNull(), closes);
        // A key never goes on to the log-on window: closing the splash ends the program.
        QVERIFY(!program.registry().logOn());
        // Checked only for closing keys, since after the others the splash is still there.
        if (closes) QVERIFY(!anyWindowVisible());
    }

    void emptyPasswordByDefault() {
        Program program;
        frmLogin* login = program.registry().showLogOn();
        // The name does not decide the outcome: enterPressesOk leaves it empty and reaches the
        // menu too.
        QTest::keyClicks(login->txtUserName, QStringLiteral("taro"));
        click(login->cmdOK);
        QVERIFY(login->LoginSucceeded);
        QVERIFY(!login->isVisible());
        QVERIFY(program.registry().mainMenu());
        QVERIFY(program.registry().mainMenu()->isVisible());
    }

    void enterPressesOk() {
        Program program;
        frmLogin* login = program.registry().showLogOn();
        login->txtPassword->setFocus();
        QTest::keyClick(login->txtPassword, Qt::Key_Return);
        QVERIFY(program.registry().mainMenu());
        QVERIFY(!login->isVisible());
    }

    void wrongPasswordThenRight() {
        Program program;
        frmLogin* login = program.registry().showLogOn();
        QTest::keyClicks(login->txtPassword, QStringLiteral("x"));
        MessageBoxWatch watch;
        // The box is modal and seen is checked straight after click() returns, so the timer must
        // already be waiting to close the box from inside that click.
        watch.arm();
        click(login->cmdOK);
        QVERIFY(watch.seen);
        QCOMPARE(watch.title, QStringLiteral("ﾛｸﾞｵﾝ"));
        QCOMPARE(watch.text, QStringLiteral("ﾊﾟｽﾜｰﾄﾞが正しくありません。もう一度入力してください !"));
        QCOMPARE(watch.buttons, 1);
        QCOMPARE(watch.icon, QMessageBox::NoIcon);
        QVERIFY(!program.registry().mainMenu());
        QVERIFY(login->isVisible());
        // focusWidget() gives the child that has the focus within its window, even when the window
        // is not the active one.
        QCOMPARE(login->focusWidget(), login->txtPassword);
        QCOMPARE(login->txtPassword->text(), QStringLiteral("x"));
        // The wrong entry stays and is selected whole, so the next key replaces it.
        QCOMPARE(login->txtPassword->selectedText(), QStringLiteral("x"));
        // Typing replaces the selection; an empty box is then right.
        QTest::keyClick(login->txtPassword, Qt::Key_Backspace);
        // The watch is not armed again: this click must bring up no box, as nothing would close
        // it.
        click(login->cmdOK);
        QVERIFY(program.registry().mainMenu());
    }

    void passwordFromSetting() {
        Program program(QStringLiteral("ひみつ7"));
        frmLogin* login = program.registry().showLogOn();
        MessageBoxWatch watch;
        watch.arm();
        // The password box is still empty. That is right for a Program made without an argument,
        // but wrong here.
        click(login->cmdOK);
        QVERIFY(watch.seen);
        QVERIFY(!program.registry().mainMenu());
        login->txtPassword->setText(QStringLiteral("ひみつ7"));
        click(login->cmdOK);
        QVERIFY(program.registry().mainMenu());
        QCOMPARE(login->txtPassword->echoMode(), QLineEdit::Password);
    }

    // What the box draws, not only its text: a style's own password character ("●" in most) would
    // still give the text, and a box drawn in another style than the rest would not look the same.
    void passwordShowsAsterisks_data() {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << QStringLiteral("Fusion");
        QTest::newRow("Windows") << QStringLiteral("Windows");
    }
    void passwordShowsAsterisks() {
        QFETCH(QString, style);
        // On failure the message lists the styles that this Qt installation offers.
        QVERIFY2(QStyleFactory::keys().contains(style), qPrintable(QStyleFactory::keys().join(u' ')));
        // Declared before program, so it is destroyed after it and the old style returns last.
        ApplicationStyle applied(style);
        Program program;
        frmLogin* login = program.registry().showLogOn();
        QTest::keyClicks(login->txtPassword, QStringLiteral("ab1c"));
        QCOMPARE(login->txtPassword->text(), QStringLiteral("ab1c"));
        QCOMPARE(login->txtPassword->displayText(), QStringLiteral("****"));
        // The same box in the application's style, showing the asterisks as its text.
        QLineEdit plain(login);
        // With the same geometry the two images have the same size and can be compared pixel by
        // pixel.
        plain.setGeometry(login->txtPassword->geometry());
        plain.setText(QStringLiteral("****"));
        // A child added to a window that is already showing stays hidden until it is shown itself.
        plain.show();
        // The style reports its name in lower case: the row Fusion is compared as fusion.
        QCOMPARE(plain.style()->name(), style.toLower());
        QCOMPARE(plain.font(), login->txtPassword->font());
        // Neither has the focus, so neither shows a cursor or a focus frame.
        login->txtPassword->clearFocus();
        QVERIFY(!login->txtPassword->hasFocus() && !plain.hasFocus());
        const QImage shown = login->txtPassword->grab().toImage();
        QCOMPARE(shown, plain.grab().toImage());
        // The images show the text: the emptied box looks different.
        login->txtPassword->clear();
        // Without this check, two images that both lacked the text would also pass as equal.
        QVERIFY(login->txtPassword->grab().toImage() != shown);
    }

    void cancelEscAndCloseBoxEnd_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("cancel button") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void cancelEscAndCloseBoxEnd() {
        QFETCH(int, how);
        Program program;
        frmLogin* login = program.registry().showLogOn();
        // Set beforehand so that the last check can see the cancel button and Esc put it back to
        // false. A fresh false would prove nothing.
        login->LoginSucceeded = true;
        // The log-on window is a Qt::Tool, and Qt does not set this attribute on tool windows by
        // default.
        QVERIFY(login->testAttribute(Qt::WA_QuitOnClose));
        if (how == 0) click(login->cmdCancel);
        if (how == 1) QTest::keyClick(login->txtPassword, Qt::Key_Escape);
        if (how == 2) login->close();
        settle();
        QVERIFY(!login->isVisible());
        QVERIFY(!program.registry().mainMenu());
        QVERIFY(!anyWindowVisible());
        // The close box is left out: for that row the test says nothing about the flag.
        if (how != 2) QVERIFY(!login->LoginSucceeded);
    }

    void logOnTexts() {
        Program program;
        frmLogin* login = program.registry().showLogOn();
        QCOMPARE(login->windowTitle(), QStringLiteral("ﾛｸﾞｵﾝ"));
        QCOMPARE(login->lblLabels[0]->text(), QStringLiteral("ﾕｰｻﾞｰ名(&U):"));
        QCOMPARE(login->lblLabels[1]->text(), QStringLiteral("ﾊﾟｽﾜｰﾄﾞ(&P):"));
        QCOMPARE(login->cmdCancel->text(), QStringLiteral("ｷｬﾝｾﾙ"));
        QCOMPARE(login->size(), QSize(264, 103));
        // windowType() strips the hint bits from the flags, so the type can be compared exactly.
        QCOMPARE(login->windowType(), Qt::Tool);  // no taskbar button
        QVERIFY(!(login->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(login->windowFlags() & Qt::WindowMaximizeButtonHint));
        // The access key U reaches the user-name box.
        login->activateWindow();
        // Access keys work only in the active window, and activation may arrive later, so the test
        // waits for it.
        QVERIFY(QTest::qWaitForWindowActive(login));
        // Puts the focus elsewhere first, so that Alt+U has to move it.
        login->txtPassword->setFocus();
        QTest::keyClick(login->txtPassword, Qt::Key_U, Qt::AltModifier);
        QCOMPARE(login->focusWidget(), login->txtUserName);
    }
};

MIRUKADO_TEST_MAIN(StartUp)
#include "test_startup.moc"
