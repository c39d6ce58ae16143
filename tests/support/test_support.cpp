/*
 * Drives the real windows with synthetic input and reads back what they show. A Program owns the
 * registry, opens a drill by pressing its button on the main menu, and closes it through the
 * drill's own quit button. Both quitting and destruction end in settle(), which runs the deletions
 * still pending.
 */
#include "test_support.h"

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QAbstractButton>

#include "app_info.h"
#include "composition.h"
#include "kit.h"
#include "startup.h"

Program::Program(const QString& expectedPassword) {
    auto random = std::make_unique<ScriptedRandom>();
    // Taken before the move, which leaves `random` null; this pointer owns nothing.
    random_ = random.get();
    registry_ = std::make_unique<Registry>(std::move(random), expectedPassword);
    // Tests watch the windows go; they keep their own event loop.
    registry_->setQuitAction([] {});
    RegisterDrills(*registry_);
}

Program::~Program() {
    registry_.reset();
    settle();
}

Form1* Program::menu() { return registry_->showMainMenu(); }

QWidget* Program::launch(int index) {
    Form1* form1 = registry_->mainMenu() ? registry_->mainMenu() : menu();
    click(form1->Command1[static_cast<std::size_t>(index)]);
    return registry_->drill(index);
}

void Program::quit(QWidget* drill, const char* quitButtonName) {
    click(control<QAbstractButton>(drill, QString::fromLatin1(quitButtonName)));
    // Deferred deletions run here, so `drill` may dangle afterwards.
    settle();
}

void click(QWidget* widget) {
    // A failed check returns from click() alone; the caller carries on.
    QVERIFY(widget);
    // A pupil can only click what is shown.
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName() + QStringLiteral(" is hidden")));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void commitText(QWidget* box, const QString& text) {
    box->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QWidget* target = box;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) target = edit->viewport()->parentWidget();
    QApplication::sendEvent(target, &event);
}

void retype(QWidget* box, const QString& text) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box))
        edit->selectAll();
    else if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    // An empty commit counts as no input and would leave the selected text standing, so the Delete
    // key removes it.
    if (text.isEmpty()) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        commitText(box, text);
    }
}

// The widget must not be null: the casts let null through to the last line.
QString textOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) return edit->toPlainText();
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    return widget->windowTitle();
}

void settle() {
    // Handlers run by one round can post further deletions, which the next round picks up.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The sum is unsigned because signed overflow is undefined: 2147483647 plus 1 becomes -2147483648.
void advanceInputClock(qint64 ms) {
    // It wraps, as the window system's clock does.
    QTest::lastMouseTimestamp =
        static_cast<int>(static_cast<quint32>(QTest::lastMouseTimestamp) + static_cast<quint32>(ms));
}

QString renderToPng(QWidget* window, const QString& name) {
    QDir dir(QStringLiteral(MIRUKADO_RENDER_DIR));
    // Creates the directory itself, since saving an image does not.
    dir.mkpath(QStringLiteral("."));
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    window->grab().save(path);
    return path;
}

void PrepareTestApplication() { InstallApplicationInfo(); }
