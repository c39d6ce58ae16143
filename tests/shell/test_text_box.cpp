/*
 * Pastes different clipboard contents into single-line and multi-line boxes made by kit::textBox,
 * and compares the text left behind. Each row names the content and the text expected after one
 * paste; the test pastes twice and works out the doubled result itself.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include "kit.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

// What a paste brings into the kit's text boxes: only its text, and nothing at all when it has none.
class TextBoxPaste : public QObject {
    Q_OBJECT
private slots:
    void pasteTakesOnlyText_data() {
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<QString>("clipboard");  // "empty", "image", or the text itself
        QTest::addColumn<QString>("expected");
        const QString lines = u"１２ たす ３\n4\r\n"_s;
        for (const bool multi : {false, true}) {
            const char* kind = multi ? "multi-line" : "single-line";
            QTest::addRow("%s, empty clipboard", kind) << multi << u"empty"_s << u"7"_s;
            QTest::addRow("%s, only an image", kind) << multi << u"image"_s << u"7"_s;
            // The multi-line box keeps the breaks and turns "\r\n" into "\n"; the single-line box
            // drops them, so "３\n4\r\n" ends as "３4".
            QTest::addRow("%s, text of lines", kind)
                << multi << lines << (multi ? u"7１２ たす ３\n4\n"_s : u"7１２ たす ３4"_s);
        }
        const QString longRun(20000, u'９');
        QTest::newRow("multi-line, a long text") << true << longRun << u"7"_s + longRun;
    }
    void pasteTakesOnlyText() {
        QFETCH(bool, multiLine);
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        QWidget window;
        kit::TextBox* box =
            kit::textBox(&window, u"box"_s, {0, 0, 1500, 375}, kit::Look::transparent(), multiLine);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
        // The typed 7 shows that a paste adds to the entry and that a paste without text leaves it
        // alone.
        QTest::keyClicks(box, u"7"_s);
        auto* data = new QMimeData;
        if (clipboard == u"image"_s) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            data->setImageData(image);
        } else if (clipboard != u"empty"_s) {
            data->setText(clipboard);
        }
        // The clipboard takes ownership of data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        // Both paste shortcuts are tried, one paste each.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        // Two pastes of a text give it twice.
        const QString once = expected.mid(1);
        // An expected "7ab" gives once = "ab" and so "7abab"; with nothing to paste, once is empty
        // and "7" remains.
        QCOMPARE(box->text(), u"7"_s + once + once);
    }
};

MIRUKADO_TEST_MAIN(TextBoxPaste)
#include "test_text_box.moc"
