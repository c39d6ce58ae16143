#include "startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>
#include <QVersionNumber>
#include <algorithm>

#include "app_info.h"
#include "registry.h"

using namespace Qt::Literals::StringLiterals;

namespace {
void centreFrame(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

// A window manager frames a window only once it is shown, and a window centred before that stands half
// its title bar too low; so it is centred again, frame and all, as soon as the frame is known.
class CentreWhenFramed : public QObject {
public:
    explicit CentreWhenFramed(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        const auto type = event->type();
        if ((type == QEvent::Move || type == QEvent::Show || type == QEvent::WindowActivate) &&
            window->isVisible() && window->frameGeometry().size() != window->size()) {
            window->removeEventFilter(this);
            centreFrame(window);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The log-on window has no minimise button and no taskbar button. Some window managers (openbox) offer
// to minimise it all the same, and nothing would be left on the screen to go on with: it comes straight
// back. Its wrong-password box needs no such watch: openbox minimises a modal box only together with the
// window it belongs to, and brings both back when that window comes back.
class StaysOnScreen : public QObject {
public:
    explicit StaysOnScreen(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isMinimized()) {
                // After the window manager has finished minimising it.
                QTimer::singleShot(0, window, [window] { kit::bringToFront(window); });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The password box shows "*" for every character typed, where most styles draw "●". The box gets a
// style of its own: a fresh instance of the application's style (a proxy takes ownership of its base,
// so it must never be given the application's own), owned by the box. Setting it sends the box the
// StyleChange on which it reads its password character again.
class AsteriskPassword : public QProxyStyle {
public:
    explicit AsteriskPassword(QLineEdit* box) : QProxyStyle(QApplication::style()->name()) {
        setParent(box);
        box->setStyle(this);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return u'*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void centreOnScreen(QWidget* window) {
    centreFrame(window);
    if (!(window->windowFlags() & Qt::FramelessWindowHint)) new CentreWhenFramed(window);
}
}  // namespace

QString VersionText() {
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return u"ﾊﾞｰｼﾞｮﾝ "_s + QString::number(version.majorVersion()) + u'.' +
           QString::number(version.minorVersion()) + u'.' + QString::number(version.microVersion());
}

frmSplash::frmSplash(Registry& registry)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), registry_(registry) {
    setObjectName(u"frmSplash"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool window would not end the program when it closes; the splash must, when a key closes it.
    setAttribute(Qt::WA_QuitOnClose);
    setFocusPolicy(Qt::StrongFocus);
    kit::setClientArea(this, 7380, 4245);
    setFixedSize(size());
    using kit::Look;
    Frame1 = kit::frame(this, u"Frame1"_s, QString(), {150, 60, 7080, 4050}, Look::transparent());
    imgLogo = kit::picture(Frame1, u"imgLogo"_s, u":/assets/logo.png"_s, {360, 795, 1815, 2385}, true);
    lblCompanyProduct = kit::label(Frame1, u"lblCompanyProduct"_s, {2355, 705, 0, 0},
                                   Look::transparent().gothic(18), u"Tokel"_s);
    lblProductName = kit::label(Frame1, u"lblProductName"_s, {2520, 1140, 0, 0},
                                Look::transparent().gothic(32.25), u"Product"_s);
    lblVersion = kit::label(Frame1, u"lblVersion"_s, {5265, 2700, 0, 0},
                            Look::transparent().gothic(12).rightAligned(), u"Version"_s);
    lblLicenseTo = kit::label(Frame1, u"lblLicenseTo"_s, {120, 240, 6855, 255},
                              Look::transparent().rightAligned().text(0xFF0000),
                              u"画面をクリックすると　つぎに　すすみます。　　"_s);
    lblStatic[0] = kit::label(Frame1, u"lblPlatform"_s, {3240, 2340, 0, 0},
                              Look::transparent().gothic(11.25).rightAligned(), u"Linux"_s);
    lblStatic[1] = kit::label(Frame1, u"lblCopyright"_s, {4560, 3060, 2415, 255}, Look::transparent(),
                              u"Copyright (C) Tokel"_s);
    lblStatic[2] =
        kit::label(Frame1, u"lblCompany"_s, {4560, 3320, 2415, 255}, Look::transparent(), u"Tokel"_s);
    lblStatic[3] =
        kit::label(Frame1, u"lblWarning"_s, {150, 3660, 6855, 195}, Look::transparent(), QString());
    kit::fitToText(lblCompanyProduct, 0);
    kit::fitToText(lblStatic[0], 0);
    // Every part of the splash answers a click.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
        child->setFocusPolicy(Qt::NoFocus);
    }
    ShowSplashInfo();
    centreOnScreen(this);
}

void frmSplash::ShowSplashInfo() {
    lblVersion->setText(VersionText());
    lblProductName->setText(ApplicationTitle());
    kit::fitToText(lblVersion, 0);
    kit::fitToText(lblProductName, 0);
}

void frmSplash::LeaveSplash() {
    registry_.showLogOn();
    close();
}

void frmSplash::CloseSplash() {
    close();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        LeaveSplash();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash::mouseReleaseEvent(QMouseEvent*) {
    LeaveSplash();
}

namespace {
// Enter and Esc count as typed characters; other control characters do not: X11 gives Delete the
// text "\x7f", Backspace "\b" and Ctrl with a letter the letter's control code.
bool typesCharacter(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        default:
            break;
    }
    const QString text = event->text();
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() != QChar::Other_Control; });
}
}  // namespace

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Only keys that type something count; arrows, Shift, Delete and function keys do nothing.
    if (typesCharacter(event)) CloseSplash();
}

frmLogin::frmLogin(Registry& registry)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      registry_(registry) {
    setObjectName(u"frmLogin"_s);
    // A tool window has no taskbar button; unlike other tool windows, closing it ends the program.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(u"ﾛｸﾞｵﾝ"_s);
    kit::setClientArea(this, 3960, 1545);
    setFixedSize(size());
    setFont(kit::font(kit::Family::System, 9, false));
    auto captionLabel = [this](const QString& name, const QString& text, const Twips& place) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(toPixels(place));
        return l;
    };
    auto box = [this](const QString& name, const Twips& place) {
        auto* t = new QLineEdit(this);
        t->setObjectName(name);
        t->setGeometry(toPixels(place));
        kit::mendCommitsOnFocusChange(t);
        return t;
    };
    lblLabels[0] = captionLabel(u"lblLabels_0"_s, u"ﾕｰｻﾞｰ名(&U):"_s, {105, 150, 1080, 270});
    txtUserName = box(u"txtUserName"_s, {1290, 135, 2325, 345});
    lblLabels[1] = captionLabel(u"lblLabels_1"_s, u"ﾊﾟｽﾜｰﾄﾞ(&P):"_s, {105, 540, 1080, 270});
    txtPassword = box(u"txtPassword"_s, {1290, 525, 2325, 345});
    txtPassword->setEchoMode(QLineEdit::Password);
    new AsteriskPassword(txtPassword);
    cmdOK = new QPushButton(u"OK"_s, this);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdOK->setGeometry(toPixels({495, 1020, 1140, 390}));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(u"ｷｬﾝｾﾙ"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    cmdCancel->setGeometry(toPixels({2100, 1020, 1140, 390}));
    // Enter presses the button that has the focus; elsewhere it presses OK, the default button.
    cmdOK->setAutoDefault(true);
    cmdCancel->setAutoDefault(true);
    lblLabels[0]->setBuddy(txtUserName);
    lblLabels[1]->setBuddy(txtPassword);
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::AcceptLogOn);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::CancelLogOn);
    new StaysOnScreen(this);
    centreOnScreen(this);
}

void frmLogin::AcceptLogOn() {
    if (txtPassword->text() != registry_.expectedPassword()) {
        QMessageBox box(QMessageBox::NoIcon, u"ﾛｸﾞｵﾝ"_s,
                        u"ﾊﾟｽﾜｰﾄﾞが正しくありません。もう一度入力してください !"_s, QMessageBox::Ok, this);
        box.setObjectName(u"wrongPassword"_s);
        box.exec();
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    }
    LoginSucceeded = true;
    registry_.showMainMenu();
    hide();
}

void frmLogin::CancelLogOn() {
    LoginSucceeded = false;
    close();
}

// Esc presses the cancel button.
void frmLogin::reject() {
    CancelLogOn();
}

// The close box closes the window for good (the dialog's own handling would only hide it), so that the
// program ends with it.
void frmLogin::closeEvent(QCloseEvent* event) {
    event->accept();
}
