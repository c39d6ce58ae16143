#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "kit.h"

class Registry;

// The first window: brand, title and version. A click anywhere goes on to the log-on window; a key
// that types a character closes it, and with it the program.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(Registry& registry);

    QGroupBox* Frame1;
    kit::Picture* imgLogo;
    kit::Label* lblCompanyProduct;
    kit::Label* lblProductName;
    kit::Label* lblVersion;
    kit::Label* lblLicenseTo;
    std::array<kit::Label*, 4> lblStatic;

public slots:
    void ShowSplashInfo();
    void LeaveSplash();
    void CloseSplash();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Registry& registry_;
};

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(Registry& registry);

    std::array<QLabel*, 2> lblLabels;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    // Set by an accepted OK press, cleared by the cancel button; nothing reads it.
    bool LoginSucceeded = false;

public slots:
    void AcceptLogOn();
    void CancelLogOn();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Registry& registry_;
};

// The texts the start-up shows, for the version label built from the application version.
QString VersionText();
