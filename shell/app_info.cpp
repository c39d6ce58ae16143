#include "app_info.h"

#include <QApplication>
#include <QStyleFactory>

#include "kit.h"

using namespace Qt::Literals::StringLiterals;

QString ApplicationTitle() { return u"ミルカド"_s; }

void InstallApplicationInfo() {
    // No display name: it would be appended to every window's caption.
    QCoreApplication::setApplicationName(ApplicationTitle());
    QCoreApplication::setApplicationVersion(u"1.0.0"_s);
    QCoreApplication::setOrganizationName(u"Tokel"_s);
    // One style everywhere, so that the windows look the same on every desktop and in the tests.
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    kit::installFontSubstitutions();
    QApplication::setFont(kit::font(kit::Family::System, 9, false));
}
