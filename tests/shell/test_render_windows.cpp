#include <QApplication>
#include <QTest>

#include "kit.h"
#include "startup.h"
#include "test_support.h"

// Renders every window in its design state to PNG files in the build tree, to be looked at beside the
// window designs; checks that each image has the window's client size.
class RenderWindows : public QObject {
    Q_OBJECT
private slots:
    // The design families come out as the installed IPA proportional fonts.
    void fontsMapToInstalledFamilies() {
        QCOMPARE(QFontInfo(kit::font(kit::Family::Gothic, 9, true)).family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(QFontInfo(kit::font(kit::Family::Mincho, 12, true)).family(), QStringLiteral("IPAPMincho"));
    }
    void startUpWindows() {
        Program program;
        frmSplash* splash = program.registry().startUp();
        QCOMPARE(QImage(renderToPng(splash, QStringLiteral("frmSplash"))).size(), splash->size());
        frmLogin* login = program.registry().showLogOn();
        QCOMPARE(QImage(renderToPng(login, QStringLiteral("frmLogin"))).size(), login->size());
    }
    void mainMenu() {
        Program program;
        Form1* menu = program.menu();
        QCOMPARE(QImage(renderToPng(menu, QStringLiteral("Form1"))).size(), QSize(571, 471));
    }
    void drillWindows_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 8; ++i) QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(i + 2))) << i;
    }
    void drillWindows() {
        QFETCH(int, index);
        Program program;
        QWidget* drill = program.launch(index);
        QVERIFY(drill);
        const QImage image(renderToPng(drill, drill->objectName() + QStringLiteral("_design")));
        QCOMPARE(image.size(), drill->size());
    }
};

MIRUKADO_TEST_MAIN(RenderWindows)
#include "test_render_windows.moc"
