/*
 * Checks printing of the main menu window, first into PDF files and then with no print server to
 * reach. The first test prints through PrintWindowImageTo and has the poppler tools read the
 * finished file back, so page count and picture shape come from the PDF itself. The second goes
 * through PrintWindowImage and the menu's Command2, and is skipped unless the environment names
 * the expected server path.
 */
#include <QElapsedTimer>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "main_menu.h"
#include "printing.h"
#include "test_support.h"

namespace {
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // Waits at most 30 seconds; a program that cannot start yields an empty string, which the
    // callers' checks then reject.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

class Printing : public QObject {
    Q_OBJECT
private slots:
    void menuImageOnOnePdfPage() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) QSKIP("poppler-utils missing");
        Program program;
        Form1* menu = program.menu();
        const QImage before = menu->grab().toImage();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("menu.pdf"));
        {
            // The printer lives only in this block, so it is destroyed and the PDF finished before
            // pdfinfo opens it.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            QVERIFY(PrintWindowImageTo(menu, printer));
        }
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        // One picture on the page, of the window's own proportions.
        const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       .mid(2);
        QCOMPARE(images.size(), 1);
        const QStringList fields = images.first().simplified().split(QLatin1Char(' '));
        const int width = fields.at(3).toInt();
        const int height = fields.at(4).toInt();
        // A 571 by 471 window has the ratio 1.212, so a picture ratio between about 1.192 and
        // 1.232 passes.
        QVERIFY2(qAbs(double(width) / height - double(menu->width()) / menu->height()) < 0.02,
                 qPrintable(images.first()));
        // Printing changes nothing on the window, and can be repeated.
        QCOMPARE(menu->grab().toImage(), before);
        QPrinter again(QPrinter::HighResolution);
        again.setOutputFormat(QPrinter::PdfFormat);
        again.setOutputFileName(dir.filePath(QStringLiteral("again.pdf")));
        QVERIFY(PrintWindowImageTo(menu, again));
    }

    // Run with no reachable print server: nothing printed, no hang.
    void noDefaultPrinterPrintsNothing() {
        if (qEnvironmentVariable("CUPS_SERVER") != QLatin1String("/nonexistent/cups.sock"))
            QSKIP("needs CUPS_SERVER=/nonexistent/cups.sock, as CTest sets it");
        Program program;
        Form1* menu = program.menu();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!PrintWindowImage(menu));
        click(menu->Command2);
        // One limit covers both attempts, the direct call and the button.
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(menu->isVisible());
    }
};

MIRUKADO_TEST_MAIN(Printing)
#include "test_printing.moc"
