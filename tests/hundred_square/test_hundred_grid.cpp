/*
 * Launches the two hundred-square windows by index (5 for Form7, 6 for Form8) and checks their
 * layout, captions, colours, tab order and typing behaviour against literal values. Most tests are
 * data-driven: Qt Test runs the matching _data function first, then calls the test once per row,
 * and QFETCH reads that row's columns. A test builds its own Program, so no window state passes
 * from one row to the next. Widgets are looked up by window and name or by grid position, which
 * lets one test body serve both windows.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QTest>

#include "calculation_sheet.h"
#include "grid_access.h"
#include "twips.h"
#include "word_problems.h"

using namespace Qt::Literals::StringLiterals;

// The grid as both hundred-square windows have it: places, tab order, ink and the boxes' lines.
class HundredGridTest : public QObject {
    Q_OBJECT
private:
    // Rows for the tests that run unchanged on both windows. The launch index is 2 below the
    // number in the form's name, so index 5 opens Form7 and index 6 opens Form8.
    void bothWindows() {
        QTest::addColumn<int>("launchIndex");
        QTest::newRow("Form7") << 5;
        QTest::newRow("Form8") << 6;
    }

private slots:
    void places_data() {
        QTest::addColumn<int>("launchIndex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        // Builds the row's tag from its own data, so a failure names the window and control:
        // launch 5 with Text1_0 gives "Form7 Text1_0".
        const auto row = [](int launch, const char* name, Twips t) {
            QTest::addRow("Form%d %s", launch + 2, name)
                << launch << QString::fromLatin1(name) << QRect(t.left, t.top, t.width, t.height);
        };
        row(5, "Text1_0", {960, 1680, 615, 375});
        // Offsets come from the grid's pitch of 600 twips across and 360 down: the tenth box of
        // the tenth row lies 9 * 600 = 5400 right of the first box and 9 * 360 = 3240 below it. At
        // 615 by 375 a box is 15 twips larger than the pitch both ways, so neighbours overlap
        // slightly.
        row(5, "Text10_9", {960 + 5400, 1680 + 3240, 615, 375});
        // This box is 420 high, while its right neighbour in the next row is 375. The height is an
        // exception of this one window, as the same box under launch 6 is 375 again, so it cannot
        // be worked out from the pitch.
        row(5, "Text3_0", {960, 1680 + 720, 615, 420});
        row(5, "Text3_1", {960 + 600, 1680 + 720, 615, 375});
        row(5, "Label1_9", {960 + 5400, 1320, 615, 375});
        // One pitch left of the first column, 960 - 600 = 360, at the same top as the column
        // headers.
        row(5, "Label1_10", {360, 1320, 615, 375});
        row(5, "Label2_9", {360, 1680 + 3240, 615, 375});
        row(6, "Text1_0", {1080, 1560, 615, 375});
        row(6, "Text10_9", {1080 + 5400, 1560 + 3240, 615, 375});
        row(6, "Text3_0", {1080, 1560 + 720, 615, 375});
        // Wider than the 615 of the other header labels listed here, so this width too must be
        // kept for the single label.
        row(6, "Label1_3", {1080 + 1800, 1200, 735, 375});
        row(6, "Label1_10", {480, 1200, 615, 375});
        row(6, "Label2_9", {480, 1560 + 3240, 615, 375});
        // Each window's own controls beside the grid; the options stand inside their frames.
        row(5, "Command1", {7560, 600, 855, 375});
        row(5, "Command3", {3360, 6840, 855, 375});
        row(5, "Frame1", {7560, 2520, 1335, 1455});
        row(5, "Option1", {120, 360, 1095, 285});
        row(5, "Option2", {120, 840, 1095, 315});
        row(5, "Frame2", {7560, 4200, 1215, 1335});
        row(5, "Option5", {120, 240, 975, 285});
        row(5, "Option6", {120, 600, 975, 285});
        row(5, "Option7", {120, 960, 975, 255});
        row(5, "Label3", {960, 5520, 3600, 1200});
        row(5, "Label9", {4320, 6840, 1215, 495});
        row(5, "Shape5_0", {1560, 7440, 255, 255});
        row(5, "Shape5_3", {2280, 7200, 255, 255});
        row(6, "Label3", {1080, 5400, 4200, 1200});
        row(6, "Label9", {4440, 6960, 1215, 495});
        row(6, "Command1", {7680, 840, 855, 375});
        row(6, "Command3", {3480, 6960, 855, 375});
        row(6, "Shape5_0", {1680, 7560, 255, 255});
        row(6, "Shape5_3", {2400, 7320, 255, 255});
    }
    // Widget geometry is relative to the parent, which is why the options' rows hold small offsets
    // within their frames. QRect merely carries the four twips numbers through the table; they are
    // unpacked again for toPixels, and the comparison is made in pixels.
    void places() {
        QFETCH(int, launchIndex);
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Program program;
        QWidget* form = program.launch(launchIndex);
        QWidget* widget = control<QWidget>(form, name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), toPixels({twips.x(), twips.y(), twips.width(), twips.height()}));
    }

    // The captions at design, and the labels that no start has written yet.
    void designTexts_data() {
        QTest::addColumn<int>("launchIndex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const auto row = [](int launch, const char* name, const QString& text) {
            QTest::addRow("Form%d %s", launch + 2, name) << launch << QString::fromLatin1(name) << text;
        };
        row(5, "Command1", u"スタート"_s);
        row(5, "Command3", u"さいてん"_s);
        row(5, "Frame1", u"えらんでね"_s);
        row(5, "Option1", u"たしざん"_s);
        row(5, "Option2", u"ひきざん"_s);
        row(5, "Frame2", u"レベル"_s);
        row(5, "Option5", u"ﾚﾍﾞﾙ１"_s);
        row(5, "Option6", u"ﾚﾍﾞﾙ２"_s);
        row(5, "Option7", u"ﾚﾍﾞﾙ３"_s);
        row(5, "Label9", QString());
        row(5, "Label1_10", QString());
        row(6, "Command1", u"スタート"_s);
        row(6, "Command3", u"さいてん"_s);
        row(6, "Label9", QString());
        row(6, "Label1_10", QString());
        row(6, "Label2_0", QString());
    }
    // Reads texts straight after launch, with no button pressed, so the rows with an empty string
    // say that nothing has filled those labels yet.
    void designTexts() {
        QFETCH(int, launchIndex);
        QFETCH(QString, name);
        QFETCH(QString, text);
        Program program;
        QWidget* widget = control<QWidget>(program.launch(launchIndex), name);
        QVERIFY(widget);
        const auto* frame = qobject_cast<QGroupBox*>(widget);
        // A group box shows its caption as a title, so it is read by title(); other controls go
        // through textOf.
        QCOMPARE(frame ? frame->title() : textOf(widget), text);
        // isVisibleTo asks whether the control would show once its window does, so a hidden
        // control or a hidden frame around it fails here, whether or not the window itself is on
        // screen.
        QVERIFY(widget->isVisibleTo(widget->window()));
        QVERIFY(widget->isEnabled());
    }

    // The prompt and score labels: background, text colour, border and font of each window's design.
    void labelLooks_data() {
        QTest::addColumn<int>("launchIndex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<double>("points");
        QTest::newRow("Form7 prompt") << 5 << u"Label3"_s << kit::rgb(0xFFFFFF) << kit::rgb(0x0000C0) << 12.0;
        // The score's text colour is taken from the application's palette at run time because it
        // follows the system theme; a fixed value would fail on another theme.
        QTest::newRow("Form7 score") << 5 << u"Label9"_s << kit::rgb(0xFFC0FF)
                                     << QApplication::palette().color(QPalette::WindowText) << 12.0;
        QTest::newRow("Form8 prompt") << 6 << u"Label3"_s << kit::rgb(0xFFFFFF) << kit::rgb(0xFF0000) << 9.75;
        QTest::newRow("Form8 score") << 6 << u"Label9"_s << kit::rgb(0xFFC0FF)
                                     << QApplication::palette().color(QPalette::WindowText) << 12.0;
    }
    void labelLooks() {
        QFETCH(int, launchIndex);
        QFETCH(QString, name);
        QFETCH(QColor, back);
        QFETCH(QColor, ink);
        QFETCH(double, points);
        Program program;
        auto* label = control<kit::Label>(program.launch(launchIndex), name);
        QVERIFY(label);
        // A child widget paints its palette's Window colour only with autoFillBackground on, so
        // without this check the background comparison below could pass on a label that shows no
        // such colour.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), back);
        QCOMPARE(label->palette().color(QPalette::WindowText), ink);
        QVERIFY(label->hasBorder());
        QCOMPARE(label->font().pointSizeF(), points);
        QVERIFY(label->font().bold());
        QVERIFY(label->wordWrap());
    }

    // Opens both windows in one Program and compares them side by side, since they share the grid
    // but differ in font size, box background and header fill.
    void looks() {
        Program program;
        auto* sheet = qobject_cast<Form7*>(program.launch(5));
        auto* problems = qobject_cast<Form8*>(program.launch(6));
        QVERIFY(sheet && problems);
        QCOMPARE(gridBox(sheet, 4, 4)->font().pointSizeF(), 14.25);
        QCOMPARE(gridBox(problems, 4, 4)->font().pointSizeF(), 9.75);
        QCOMPARE(gridBox(problems, 4, 4)->palette().color(QPalette::Base), kit::rgb(0xC0FFFF));
        QCOMPARE(gridBox(sheet, 0, 0)->palette().color(QPalette::Base), kit::rgb(0xFFFFFF));
        QCOMPARE(sheet->Grid.Label1[4]->palette().color(QPalette::Window), kit::rgb(0xC0FFC0));
        QCOMPARE(sheet->Grid.Label2[4]->palette().color(QPalette::Window), kit::rgb(0xFFFF80));
        QVERIFY(sheet->Grid.Label1[4]->autoFillBackground());
        // Form8's column headers do not fill their background, so what lies behind them shows
        // through; Form7's do, in the colour checked above.
        QVERIFY(!problems->Grid.Label1[4]->autoFillBackground());
        QCOMPARE(sheet->Grid.corner()->font().pointSizeF(), 15.75);
        QCOMPARE(sheet->Frame1->palette().color(QPalette::WindowText), kit::rgb(0x0000C0));
        QCOMPARE(sheet->Option2->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
    }

    // Tab runs from box (9, 9) right to left and from the bottom row up, to box (0, 0).
    void tabOrder_data() { bothWindows(); }
    // Box number i stands for row i / 10 and column i % 10. The first Tab from (9, 9) must reach
    // 98, which is (9, 8); after 90, which is (9, 0), comes 89, which is (8, 9). Were a box to
    // take Tab as text, the focus would stay and the comparison would fail at once.
    void tabOrder() {
        QFETCH(int, launchIndex);
        Program program;
        QWidget* form = program.launch(launchIndex);
        // Qt reports a focus widget only while one of its windows is active, so the test must wait
        // before it sets or reads the focus.
        QVERIFY(QTest::qWaitForWindowActive(form));
        gridBox(form, 9, 9)->setFocus();
        for (int i = 98; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), gridBox(form, i / 10, i % 10));
        }
    }

    // The system's ink until a start, the pupil's ink after it, red for corrections, and typing into a
    // corrected box keeps it red.
    void inkColours_data() { bothWindows(); }
    void inkColours() {
        QFETCH(int, launchIndex);
        Program program;
        QWidget* form = program.launch(launchIndex);
        QCOMPARE(inkOf(gridBox(form, 3, 7)), QApplication::palette().color(QPalette::Text));
        click(control<QWidget>(form, u"Command1"_s));
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) QCOMPARE(inkOf(gridBox(form, r, c)), kit::rgb(0x000040));
        // On both windows box (0, 0) now asks for 0 (Form7) or has no problem shown (Form8).
        commitText(gridBox(form, 0, 0), u"0"_s);
        // A wrong entry on both windows, so that grading has a correction to make beside the right
        // one in (0, 0).
        commitText(gridBox(form, 0, 1), u"99"_s);
        click(control<QWidget>(form, u"Command3"_s));
        QCOMPARE(inkOf(gridBox(form, 0, 0)), kit::rgb(0x000040));
        QCOMPARE(inkOf(gridBox(form, 0, 1)), kit::rgb(0xFF0000));
        // No grading follows this entry, so the red seen next belongs to the box and not to the
        // text that grading wrote.
        commitText(gridBox(form, 0, 1), u"5"_s);
        QCOMPARE(inkOf(gridBox(form, 0, 1)), kit::rgb(0xFF0000));
        // Only the next start gives the box the pupil's ink back.
        click(control<QWidget>(form, u"Command1"_s));
        QCOMPARE(inkOf(gridBox(form, 0, 1)), kit::rgb(0x000040));
    }

    // Enter starts a new line inside a box; grading reads across the line feed.
    void enterMakesANewLine() {
        Program program;
        QWidget* form = program.launch(5);
        QVERIFY(QTest::qWaitForWindowActive(form));
        click(control<QWidget>(form, u"Command1"_s));  // addition level 1: box (6, 6) asks for 12
        kit::TextBox* box = gridBox(form, 6, 6);
        box->setFocus();
        // The keys go in one at a time because Return has to pass through the box's own key
        // handling, which is what is under test.
        QTest::keyClick(box, Qt::Key_1);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_2);
        QCOMPARE(textOf(box), u"1\n2"_s);
        // Return must not move the focus as Tab does, or the 2 would have gone elsewhere.
        QCOMPARE(QApplication::focusWidget(), box);
        click(control<QWidget>(form, u"Command3"_s));
        // A wrong reading would have replaced the text with the answer and turned it red. Text and
        // ink both unchanged show that "1\n2" was read as 12.
        QCOMPARE(textOf(box), u"1\n2"_s);
        QCOMPARE(inkOf(box), kit::rgb(0x000040));
    }

    // A hundred multi-line boxes must not make the window slow to open.
    void openingIsQuick_data() { bothWindows(); }
    void openingIsQuick() {
        QFETCH(int, launchIndex);
        Program program;
        // Called ahead of the timer so that its cost stays out of the measured launch.
        program.menu();
        QElapsedTimer timer;
        timer.start();
        QWidget* form = program.launch(launchIndex);
        const qint64 ms = timer.elapsed();
        QVERIFY(form);
        qInfo("opened in %lld ms", ms);
        // The limit is elapsed wall-clock time, so a heavily loaded machine counts against it; the
        // measured milliseconds are printed on failure.
        QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the .moc generated from it has to be
// included at the end; without it the meta-object is undefined and Qt Test finds no slots to run.
MIRUKADO_TEST_MAIN(HundredGridTest)
#include "test_hundred_grid.moc"
