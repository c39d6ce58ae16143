#include <QAbstractButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>

#include "calculation_sheet.h"
#include "kit.h"
#include "numbers.h"
#include "startup.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

namespace {

kit::TextBox* gridBox(QWidget* window, int row, int column) {
    return control<kit::TextBox>(window, u"Text%1_%2"_s.arg(row + 1).arg(column));
}

// How many pixels of the box show the given colour, as the pupil sees the box.
int pixelsOf(QWidget* box, const QColor& colour) {
    const QImage image = box->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

}  // namespace

// What a pupil must read is on the screen: corrections in scrolled boxes, and every text whole inside its
// control.
class VisibleText : public QObject {
    Q_OBJECT
private slots:
    // Entries that wrap or end in a new line scroll the low grid boxes; the correction must still show.
    void correctionInScrolledBoxShowsFromItsFirstLine_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("enter");
        QTest::newRow("answer with a counter word that wraps") << u"18こ"_s << false;
        QTest::newRow("number wider than the box") << u"123456"_s << false;
        QTest::newRow("answer and Enter") << u"4"_s << true;
    }
    void correctionInScrolledBoxShowsFromItsFirstLine() {
        QFETCH(QString, entry);
        QFETCH(bool, enter);
        Program program;
        auto* form = qobject_cast<Form7*>(program.launch(5));
        QVERIFY(form);
        click(form->Command1);
        // The last box whose answer the entry misses, so that grading corrects it.
        kit::TextBox* box = nullptr;
        for (int i = 99; i >= 0 && !box; --i) {
            const int answer = textOf(form->Grid.Label1[static_cast<std::size_t>(i % 10)]).toInt() +
                               textOf(form->Grid.Label2[static_cast<std::size_t>(i / 10)]).toInt();
            if (answer != ReadEntry(entry)) box = gridBox(form, i / 10, i % 10);
        }
        QVERIFY(box);
        commitText(box, entry);
        if (enter) QTest::keyClick(box, Qt::Key_Return);
        box->grab();
        QVERIFY2(box->verticalScrollBar()->value() > 0, "the entry did not scroll the box");
        click(form->Command3);
        QCOMPARE(box->palette().color(QPalette::Text), kit::rgb(0xFF0000));
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QCOMPARE(box->textCursor().position(), 0);
        QVERIFY2(pixelsOf(box, kit::rgb(0xFF0000)) > 20, "the red correction is not on the screen");
        renderToPng(form, u"Form7_corrected_%1"_s.arg(
                              QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
    }
};

MIRUKADO_TEST_MAIN(VisibleText)
#include "test_visible_text.moc"
