/*
 * Drives the subtraction window as a user would: a test opens Form5 through Program, presses
 * options and buttons, and compares the shown numbers, prompt, score and clock with fixed texts.
 * Random rows are scripted before the press that draws them, and pending() then shows whether the
 * press used them all. Command1 starts a sheet, Command4 turns the page and Command3 grades. The
 * numbers and the page number outlive a closed window within one Program, so several tests close
 * and reopen the form to see what is kept and what is reset.
 */
#include <QApplication>
#include <QTest>

#include "sheet_helpers.h"
#include "subtraction_sheet.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kOpening =
    u"はじめに えらんでねを えらんでください。                  レベル　を えらんで　     つぎに かいし をおしてね"_s;
const QString kBorrowing = u"くりさがりの　ひきざんもあるよ！"_s;
const QString kTakeFromTen = u"みどり色のカズから き色のカズを ひいてください。"_s;
const QString kChange = u"100えん　もって　かいものして　おつりはいくら！"_s;
const QString kSuffix = u" てん "_s;
// Twenty empty texts joined by single spaces leave just the 19 spaces between them.
const QString kEmptyRows = QString(19, QLatin1Char(' '));
const QString kZeroToNine = line({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});

// The two number strings hold 20 entries each, in row order, and are compared as whole texts with
// the labels.
struct TablePage {
    QString greens, yellows, prompt;
};
// The fixed pages of level 1. No yellow is larger than its green, so no answer is negative. Page 0
// takes 0 up to the number itself from 1 to 5, which makes 2 + 3 + 4 + 5 + 6 = 20 rows. Page 1 has
// 6 + 7 + 7 rows and so ends at 8 - 7, and page 2 has ten rows each for 9 and 10.
const QList<TablePage>& subtractionTable() {
    static const QList<TablePage> pages = {
        {line({1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5}),
         line({0, 1, 0, 1, 2, 0, 1, 2, 3, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5}),
         u"１から　５のだん　の　ひきざん　おわったら　つぎのページを　おしてね！"_s},
        {joined(repeated(6, 6), joined(repeated(7, 7), repeated(8, 7))),
         line({1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7}),
         u"６から　８のだんの　ひきざん　おわったら　つぎのページを　おしてね！"_s},
        {joined(repeated(9, 10), repeated(10, 10)),
         joined(kZeroToNine, line({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
         u"９、１０のだんの　ひきざん　できたら　レベル２に　いこう！"_s},
    };
    return pages;
}

}  // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each case
// gets its own Program and no page number, stored sheet or scripted pick leaks into the next.
class SubtractionSheet : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // The cast gives null if the launched window is not a Form5.
    Form5* open() { return qobject_cast<Form5*>(program->launch(3)); }
    // Quits through the form's own button and opens it again in the same Program, so the stored
    // variables carry over. The pointer is passed by reference because the caller must go on with
    // the new form and not the old one.
    void reopen(Form5*& sheet) {
        program->quit(sheet, "Command2");
        sheet = open();
    }
    // Picks are used in the order they are queued, so the list must follow the order in which the
    // sheet fills its columns.
    void pushPicks(std::initializer_list<int> rows) {
        for (int row : rows) program->random().pushPick(row);
    }
    QRadioButton* option(Form5* sheet, const QString& name) { return control<QRadioButton>(sheet, name); }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void openingState() {
        Form5* sheet = open();
        QCOMPARE(sheet->windowTitle(), u"Tokel １ねんせい の ひきざん"_s);
        QCOMPARE(sheet->Label3->text(), kOpening);
        // Opening the form seeds the random numbers once, before any button is pressed.
        QCOMPARE(program->random().seedings(), 1);
        QVERIFY(sheet->Command1->isVisible() && sheet->Command4->isVisible());
        QVERIFY(sheet->Option1->isChecked() && sheet->Option5->isChecked());
        QCOMPARE(sheet->Option2->text(), u"10のかず"_s);
        QVERIFY(sheet->Option6->isVisible() && sheet->Option7->isEnabled());
        QVERIFY(!sheet->Counter->Timer1->isActive());
        QCOMPARE(leftTwips(sheet->Label1[0]), 120);
        QCOMPARE(leftTwips(sheet->Label2[0]), 1200);
        QCOMPARE(leftTwips(sheet->Text1[19]), 5880);
        // Positions are given in twips, 15 to a pixel here, so 2280 is pixel row 152.
        QCOMPARE(sheet->Label1[0]->y() * 15, 2280);
        // Label 19 is the tenth row of the right column: nine steps of 480 below the first row,
        // plus 120 because the answer labels sit a little lower than the numbers.
        QCOMPARE(sheet->Label11[19]->y() * 15, 2280 + 480 * 9 + 120);
        QCOMPARE(textOf(sheet->Label10[0]), u"－"_s);
        // The signs do not change from minus to equals at index 20: 25 is still a minus, while 35
        // is an equals sign.
        QCOMPARE(textOf(sheet->Label10[25]), u"－"_s);
        QCOMPARE(textOf(sheet->Label10[35]), u"＝"_s);
        QCOMPARE(sheet->Label11[0]->font().pointSizeF(), 12.0);
        QCOMPARE(sheet->Label9->width() * 15, 1095);
    }

    // All the figures are multiples of 15, so they fall on whole pixels and can be compared
    // exactly.
    void designPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("prompt") << u"Label3"_s << QRect(120, 1080, 3720, 720);
        QTest::newRow("bear") << u"Image2"_s << QRect(5160, 960, 1200, 1200);
        QTest::newRow("start") << u"Command1"_s << QRect(7560, 600, 855, 375);
        QTest::newRow("next page") << u"Command4"_s << QRect(7560, 1080, 855, 375);
        QTest::newRow("mode frame") << u"Frame1"_s << QRect(7560, 2760, 1455, 1455);
        // The options are measured from their frame and not from the window; otherwise this one
        // and Option5, both at left 120, would overlap.
        QTest::newRow("subtraction") << u"Option1"_s << QRect(120, 360, 1215, 285);
        QTest::newRow("taking from ten") << u"Option2"_s << QRect(120, 840, 1215, 315);
        QTest::newRow("level frame") << u"Frame2"_s << QRect(7560, 4440, 1215, 1335);
        QTest::newRow("level 1") << u"Option5"_s << QRect(120, 240, 975, 285);
        QTest::newRow("level 2") << u"Option6"_s << QRect(120, 600, 975, 285);
        QTest::newRow("level 3") << u"Option7"_s << QRect(120, 960, 975, 255);
        QTest::newRow("grade") << u"Command3"_s << QRect(3360, 7080, 855, 375);
        QTest::newRow("score") << u"Label9"_s << QRect(4320, 7080, 1095, 495);
        // The squares step 240 to the right while being 255 wide, so neighbours overlap by one
        // pixel, and they alternate between two heights. The fifth is at 1560 + 4 * 240 = 2520, at
        // the height of the first.
        QTest::newRow("first square") << u"Shape5_0"_s << QRect(1560, 7680, 255, 255);
        QTest::newRow("second square") << u"Shape5_1"_s << QRect(1800, 7440, 255, 255);
        QTest::newRow("last square") << u"Shape5_4"_s << QRect(2520, 7680, 255, 255);
    }
    void designPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QCOMPARE(placeTwips(control<QWidget>(open(), name)), twips);
    }

    // The colours and fonts of the window's own controls, as the design gives them.
    void looks_data() {
        AddLookColumns();
        // QColor ignores the alpha bits of a plain RGB number, so these colours are opaque. The
        // last one is default-constructed and therefore invalid, and marks rows without a text
        // colour.
        const QColor white(0xFFFFFFu), lilac(0xC0C0FFu), pink(0xFFC0FFu), none;
        // System colours are read from the running palette, so the expected values follow the
        // desktop theme instead of being fixed here.
        const QColor text = QApplication::palette().color(QPalette::WindowText);
        const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
        const QColor windowColour = QApplication::palette().color(QPalette::Base);
        QTest::newRow("prompt") << u"Label3"_s << u"mincho"_s << 9.75 << true << white << text << true;
        QTest::newRow("score") << u"Label9"_s << u"mincho"_s << 12.0 << true << pink << text << true;
        QTest::newRow("start") << u"Command1"_s << u"mincho"_s << 9.0 << true << lilac << buttonText << false;
        QTest::newRow("grade") << u"Command3"_s << u"mincho"_s << 9.0 << true << lilac << buttonText << false;
        QTest::newRow("next page, pink in the system font")
            << u"Command4"_s << u"system"_s << 0.0 << false << pink << buttonText << false;
        QTest::newRow("mode frame, blue caption")
            << u"Frame1"_s << u"mincho"_s << 8.25 << false << lilac << QColor(0x0000C0u) << false;
        QTest::newRow("level frame, blue caption")
            << u"Frame2"_s << u"mincho"_s << 8.25 << false << lilac << QColor(0x0000C0u) << false;
        QTest::newRow("first mode, white")
            << u"Option1"_s << u"system"_s << 0.0 << false << white << text << false;
        // This option differs from its white neighbours: it takes the palette's Base colour, and
        // the two look alike only where that colour is white.
        QTest::newRow("second mode, the system's window colour")
            << u"Option2"_s << u"system"_s << 0.0 << false << windowColour << text << false;
        QTest::newRow("level 1") << u"Option5"_s << u"system"_s << 0.0 << false << white << text << false;
        QTest::newRow("level 2") << u"Option6"_s << u"system"_s << 0.0 << false << white << text << false;
        QTest::newRow("level 3") << u"Option7"_s << u"system"_s << 0.0 << false << white << text << false;
        QTest::newRow("green number, left")
            << u"Label1_0"_s << u"gothic"_s << 14.25 << true << QColor(0xC0FFC0u) << text << true;
        QTest::newRow("green number, right")
            << u"Label1_19"_s << u"gothic"_s << 14.25 << true << QColor(0xC0FFC0u) << text << true;
        QTest::newRow("yellow number, left")
            << u"Label2_0"_s << u"gothic"_s << 14.25 << true << QColor(0xFFFF80u) << text << true;
        QTest::newRow("yellow number, right")
            << u"Label2_19"_s << u"gothic"_s << 14.25 << true << QColor(0xFFFF80u) << text << true;
        QTest::newRow("operator sign")
            << u"Label10_0"_s << u"mincho"_s << 12.0 << true << white << text << false;
        QTest::newRow("equals sign, right")
            << u"Label10_39"_s << u"mincho"_s << 12.0 << true << white << text << false;
        QTest::newRow("answer box") << u"Text1_0"_s << u"gothic"_s << 14.25 << true << white
                                    << QApplication::palette().color(QPalette::Text) << false;
        QTest::newRow("correct answer, red")
            << u"Label11_19"_s << u"mincho"_s << 12.0 << true << white << QColor(0xFF0000u) << false;
        QTest::newRow("first square")
            << u"Shape5_0"_s << QString() << 0.0 << false << QColor(0xFF8080u) << none << false;
        QTest::newRow("last square") << u"Shape5_4"_s << QString() << 0.0 << false << QColor(0xFF8080u)
                                     << none << false;
    }
    // The expected look is in the current data row, so only the form has to be handed over.
    void looks() { CheckLook(open()); }

    // The yellows and greens are those seen right after the start, and the answers are green minus
    // yellow. The paged column tells whether the start opens a series of pages or a single level
    // sheet.
    void startCases_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QList<int>>("greenDraws");
        QTest::addColumn<QString>("greens");
        QTest::addColumn<QString>("yellows");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("paged");
        // The picks go to the right greens, left greens, left yellows and right yellows, in that
        // order. Pick 4 therefore gives the left greens 14, 19, 10 and pick 1 the left yellows 1,
        // 3, 5, so the first answer is 14 - 1 = 13.
        QTest::newRow("b: level 2, greens right column first")
            << u"Option1"_s << u"Option6"_s << QList<int>{2, 4, 1, 3} << QList<int>()
            << line({14, 19, 10, 15, 11, 16, 12, 17, 13, 18, 12, 15, 18, 10, 13, 16, 19, 11, 14, 17})
            << line({1, 3, 5, 7, 9, 0, 2, 4, 6, 8, 3, 7, 1, 5, 9, 0, 4, 8, 6, 2})
            << line({13, 16, 5, 8, 2, 16, 10, 13, 7, 10, 9, 8, 17, 5, 4, 16, 15, 3, 8, 15}) << kBorrowing
            << false;
        QList<int> draws;
        // As 7 and 19 share no factor, the first 19 draws hit each value from 10 to 28 once: 10,
        // 17, 24, then 10 + 21 % 19 = 12. The twentieth is 10 again.
        for (int i = 0; i < 20; ++i) draws << 10 + (i * 7) % 19;
        const QString d5 = line({5, 7, 9, 1, 3, 4, 6, 8, 0, 2});
        QTest::newRow("c: level 3, greens 10 to 28")
            << u"Option1"_s << u"Option7"_s << QList<int>{5, 5} << draws
            << line({10, 17, 24, 12, 19, 26, 14, 21, 28, 16, 23, 11, 18, 25, 13, 20, 27, 15, 22, 10})
            << joined(d5, d5)
            << line({5, 10, 15, 11, 16, 22, 8, 13, 28, 14, 18, 4, 9, 24, 10, 16, 21, 7, 22, 8}) << kBorrowing
            << false;
        // The level must make no difference here: the left yellows run from 0 to 9 without a pick,
        // and a single pick orders the right ones.
        for (const char* level : {"Option5", "Option6", "Option7"})
            QTest::addRow("d: taking from ten with %s", level)
                << u"Option2"_s << QString::fromLatin1(level) << QList<int>{1} << QList<int>()
                << repeated(10, 20) << joined(kZeroToNine, line({1, 3, 5, 7, 9, 0, 2, 4, 6, 8}))
                << line({10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 9, 7, 5, 3, 1, 10, 8, 6, 4, 2}) << kTakeFromTen
                << true;
    }
    void startCases() {
        QFETCH(QString, mode);
        QFETCH(QString, level);
        QFETCH(QList<int>, picks);
        QFETCH(QList<int>, greenDraws);
        QFETCH(QString, greens);
        QFETCH(QString, yellows);
        QFETCH(QString, answers);
        QFETCH(QString, prompt);
        QFETCH(bool, paged);
        Form5* sheet = open();
        // The level has to be pressed before the mode, because choosing Option2 hides levels 2 and
        // 3.
        press(option(sheet, level));
        press(option(sheet, mode));
        for (int g : greenDraws) program->random().pushDraw(19, 10, g);
        for (int row : picks) program->random().pushPick(row);
        press(sheet->Command1);
        // A leftover pick or draw would mean that the start took another path than the case
        // expects.
        QCOMPARE(program->random().pending(), std::size_t(0));
        QCOMPARE(shown(sheet->Label1), greens);
        QCOMPARE(shown(sheet->Label2), yellows);
        QCOMPARE(sheet->Label3->text(), prompt);
        QCOMPARE(sheet->Command4->isVisible(), paged);
        QCOMPARE(sheet->Command1->isVisible(), !paged);
        // Only a page moves the rows to the standard layout.
        QCOMPARE(leftTwips(sheet->Label1[0]), paged ? 240 : 120);
        QCOMPARE(leftTwips(sheet->Text1[10]), paged ? 6000 : 5880);
        QCOMPARE(leftTwips(sheet->Label11[10]), 6600);
        if (paged) {
            // A paged start puts the level back to 1, even if level 2 or 3 was chosen before it.
            QVERIFY(sheet->Option5->isChecked());
            QVERIFY(!sheet->Option6->isChecked() && !sheet->Option7->isChecked());
            QVERIFY(!sheet->Option6->isVisible() && !sheet->Option7->isVisible());
        } else {
            QVERIFY(option(sheet, level)->isChecked());
            QVERIFY(sheet->Option6->isVisible() && sheet->Option7->isVisible());
        }
        QVERIFY(sheet->Counter->Timer1->isActive());
        // The clock runs, but its label stays empty until the first tick.
        QCOMPARE(sheet->Counter->Label4->text(), QString());

        // The first grading has no entries: the answers appear, the score is 0 and the clock
        // stops. The sheet can then still be filled in and graded again.
        press(sheet->Command3);
        QCOMPARE(shown(sheet->Label11), answers);
        QCOMPARE(sheet->Label9->text(), u"0"_s + kSuffix);
        QVERIFY(!sheet->Counter->Timer1->isActive());
        typeAnswers(*sheet, answers);
        // Both modes subtract: switching before grading changes nothing.
        press(sheet->Option1 == option(sheet, mode) ? sheet->Option2 : sheet->Option1);
        press(sheet->Command3);
        QCOMPARE(shown(sheet->Label11), answers);
        QCOMPARE(sheet->Label9->text(), u"100"_s + kSuffix);
    }

    // A level sheet leaves the rows where they are. The yellows stand at 1200 after opening, a
    // page moves them to 1320, a later level 2 sheet keeps them there, and only reopening brings
    // back 1200.
    void levelSheetsStandWhereTheRowsStand() {
        Form5* sheet = open();
        press(sheet->Option6);
        pushPicks({1, 1, 1, 1});
        press(sheet->Command1);
        QCOMPARE(leftTwips(sheet->Label2[0]), 1200);
        press(sheet->Option5);
        press(sheet->Command1);
        QCOMPARE(leftTwips(sheet->Label2[0]), 1320);
        // Through to page 2, which gives the start button back; page 2 worked and graded.
        press(sheet->Command4);
        press(sheet->Command4);
        // Row 3 of page 2 is 9 - 3 = 6, the one right entry, worth 5 points.
        commitText(sheet->Text1[3], u"6"_s);
        press(sheet->Command3);
        QCOMPARE(sheet->Label9->text(), u"5"_s + kSuffix);
        press(sheet->Option6);
        pushPicks({1, 1, 1, 1});
        press(sheet->Command1);
        QCOMPARE(leftTwips(sheet->Label2[0]), 1320);
        QCOMPARE(sheet->Label3->text(), kBorrowing);
        // The new sheet starts empty.
        QCOMPARE(shown(sheet->Text1), kEmptyRows);
        QCOMPARE(shown(sheet->Label11), kEmptyRows);
        QCOMPARE(sheet->Label9->text(), QString());
        QCOMPARE(sheet->vars.Score, std::int16_t(0));
        reopen(sheet);
        QCOMPARE(leftTwips(sheet->Label2[0]), 1200);
    }

    void subtractionTablePages() {
        Form5* sheet = open();
        press(sheet->Command1);
        // Level 1 comes from the fixed table and must not touch the random numbers.
        QCOMPARE(program->random().draws(), 0);
        for (int page = 0; page < 3; ++page) {
            if (page > 0) press(sheet->Command4);
            const TablePage& p = subtractionTable()[page];
            QCOMPARE(shown(sheet->Label1), p.greens);
            QCOMPARE(shown(sheet->Label2), p.yellows);
            QCOMPARE(sheet->Label3->text(), p.prompt);
            // The last page swaps the buttons: next page goes, start comes back, and the page
            // number returns to 0 for a new run.
            QCOMPARE(sheet->Command4->isVisible(), page < 2);
            QCOMPARE(sheet->Command1->isVisible(), page == 2);
            QCOMPARE(sheet->vars.PageNumber, page < 2 ? page : 0);
        }
    }

    // The pages need one, two and one picks. Pages 0 and 2 have an ordered left column and pick
    // only the right one.
    void takingFromTenPages() {
        Form5* sheet = open();
        press(sheet->Option2);
        pushPicks({1});
        press(sheet->Command1);
        QCOMPARE(shown(sheet->Label2), joined(kZeroToNine, line({1, 3, 5, 7, 9, 0, 2, 4, 6, 8})));
        // Page 1: the left column is picked first, then the right.
        pushPicks({2, 3});
        press(sheet->Command4);
        QCOMPARE(program->random().pending(), std::size_t(0));
        QCOMPARE(shown(sheet->Label1), repeated(10, 20));
        QCOMPARE(shown(sheet->Label2), line({2, 5, 8, 0, 3, 6, 9, 1, 4, 7, 3, 7, 1, 5, 9, 0, 4, 8, 6, 2}));
        QCOMPARE(sheet->Label3->text(), kTakeFromTen);
        QVERIFY(!sheet->Command1->isVisible());
        // The last page uses the same digits in tens, taken from 100: pick 1 turns 1, 3, 5 into
        // 10, 30, 50.
        pushPicks({1});
        press(sheet->Command4);
        QCOMPARE(shown(sheet->Label1), repeated(100, 20));
        QCOMPARE(shown(sheet->Label2),
                 line({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 10, 30, 50, 70, 90, 0, 20, 40, 60, 80}));
        QCOMPARE(sheet->Label3->text(), kChange);
        QVERIFY(sheet->Command1->isVisible() && !sheet->Command4->isVisible());
        QCOMPARE(sheet->vars.PageNumber, 0);
        // Grading works from the rows on the sheet, so it is still right although the page number
        // is already 0.
        press(sheet->Command3);
        QCOMPARE(shown(sheet->Label11),
                 line({100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 90, 70, 50, 30, 10, 100, 80, 60, 40, 20}));
    }

    // The page number starts at 0 and the button moves on from it, so a first press shows page 1
    // and page 0 is skipped. It does not start the clock.
    void nextPageBeforeAnyStartAndAfterReopening() {
        Form5* sheet = open();
        press(sheet->Command4);
        QCOMPARE(shown(sheet->Label1), subtractionTable()[1].greens);
        QCOMPARE(sheet->Label3->text(), subtractionTable()[1].prompt);
        QCOMPARE(leftTwips(sheet->Label1[0]), 240);
        QCOMPARE(sheet->Counter->Label4->text(), QString());
        QVERIFY(!sheet->Counter->Timer1->isActive());
        reopen(sheet);
        // The page number was 1 when the form closed and is kept, so this press shows page 2 and
        // wraps to 0.
        press(sheet->Command4);
        QCOMPARE(shown(sheet->Label2), subtractionTable()[2].yellows);
        QCOMPARE(sheet->vars.PageNumber, 0);
        // Taking from ten picked before any start: its page 1, under the opening prompt.
        reopen(sheet);
        press(sheet->Option2);
        pushPicks({4, 4});
        press(sheet->Command4);
        QCOMPARE(shown(sheet->Label1), repeated(10, 20));
        QCOMPARE(shown(sheet->Label2),
                 joined(line({4, 9, 0, 5, 1, 6, 2, 7, 3, 8}), line({4, 9, 0, 5, 1, 6, 2, 7, 3, 8})));
        // Page 1 of taking from ten sets no prompt of its own, so whatever stood there before
        // stays.
        QCOMPARE(sheet->Label3->text(), kOpening);
    }

    // The mode and level are not fixed by the start: each press of next page looks at the options
    // as they are now, even in the middle of a run.
    void nextPageReadsTheOptionsWhenPressed() {
        Form5* sheet = open();
        press(sheet->Command1);
        press(sheet->Option2);
        pushPicks({1, 2});
        press(sheet->Command4);
        QCOMPARE(shown(sheet->Label1), repeated(10, 20));
        // The numbers are already those of taking from ten, while the prompt is still that of
        // subtraction page 0.
        QCOMPARE(sheet->Label3->text(), subtractionTable()[0].prompt);
        pushPicks({3});
        press(sheet->Command4);
        QCOMPARE(sheet->Label3->text(), kChange);
        QVERIFY(sheet->Command1->isVisible());

        // A level picked mid-run: the next press empties the sheet and draws nothing.
        press(sheet->Option1);
        press(sheet->Command1);
        press(sheet->Option6);  // the last start showed the levels again
        QVERIFY(sheet->Option6->isChecked());
        // Row 0 is 1 - 0, so this entry is right and the score has points to lose at the next
        // press.
        commitText(sheet->Text1[0], u"1"_s);
        press(sheet->Command3);
        QCOMPARE(sheet->Label11[0]->text(), u"1"_s);
        sheet->Counter->TickClock();
        press(sheet->Command4);
        QCOMPARE(shown(sheet->Label1), kEmptyRows);
        QCOMPARE(shown(sheet->Label2), kEmptyRows);
        QCOMPARE(shown(sheet->Text1), kEmptyRows);
        // The red answers stay on this path although numbers, entries and score are emptied; a
        // real page turn clears them too.
        QCOMPARE(sheet->Label11[0]->text(), u"1"_s);
        QCOMPARE(sheet->Label9->text(), QString());
        QCOMPARE(sheet->Label3->text(), subtractionTable()[0].prompt);
        QVERIFY(sheet->Command4->isVisible());
        QCOMPARE(sheet->vars.PageNumber, 0);
        // The three draws are the picks 1, 2 and 3 from above; the table page and the emptied
        // sheet added none.
        QCOMPARE(program->random().draws(), 3);
        press(sheet->Command3);
        // Rows without numbers grade as 0 - 0 = 0, and their empty entries earn nothing even
        // though the answer is 0.
        QCOMPARE(shown(sheet->Label11), repeated(0, 20));
        QCOMPARE(sheet->Label9->text(), u"0"_s + kSuffix);
    }

    // Both paged sheets turn the one page number: page 1 of either, then the other mode, draws the
    // other's page 2.
    void pageNumberCrossesOver_data() {
        QTest::addColumn<QString>("firstMode");
        QTest::addColumn<QList<int>>("firstPicks");  // the picks of pages 0 and 1
        QTest::addColumn<QString>("secondMode");
        QTest::addColumn<QList<int>>("secondPicks");
        QTest::addColumn<QString>("greens");
        QTest::addColumn<QString>("yellows");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("subtraction page 1, then taking from ten: its page 2")
            << u"Option1"_s << QList<int>{} << u"Option2"_s << QList<int>{1} << repeated(100, 20)
            << line({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 10, 30, 50, 70, 90, 0, 20, 40, 60, 80})
            << kChange;
        // Pick 1 serves page 0, and picks 2 and 3 serve page 1. Subtraction then needs none for
        // its page 2.
        QTest::newRow("taking from ten page 1, then subtraction: its page 2")
            << u"Option2"_s << QList<int>{1, 2, 3} << u"Option1"_s << QList<int>{}
            << subtractionTable()[2].greens << subtractionTable()[2].yellows << subtractionTable()[2].prompt;
    }
    void pageNumberCrossesOver() {
        QFETCH(QString, firstMode);
        QFETCH(QList<int>, firstPicks);
        QFETCH(QString, secondMode);
        QFETCH(QList<int>, secondPicks);
        QFETCH(QString, greens);
        QFETCH(QString, yellows);
        QFETCH(QString, prompt);
        Form5* sheet = open();
        press(option(sheet, firstMode));
        for (int row : firstPicks) program->random().pushPick(row);
        press(sheet->Command1);
        press(sheet->Command4);
        // Both modes must have reached page 1 here, as the next press counts on from this number
        // whatever the mode.
        QCOMPARE(sheet->vars.PageNumber, 1);
        press(option(sheet, secondMode));
        for (int row : secondPicks) program->random().pushPick(row);
        press(sheet->Command4);
        QCOMPARE(program->random().pending(), std::size_t(0));
        QCOMPARE(shown(sheet->Label1), greens);
        QCOMPARE(shown(sheet->Label2), yellows);
        QCOMPARE(sheet->Label3->text(), prompt);
        QVERIFY(sheet->Command1->isVisible() && !sheet->Command4->isVisible());
        QCOMPARE(sheet->vars.PageNumber, 0);
    }

    // Choosing taking from ten hides and disables levels 2 and 3 but does not uncheck them. Going
    // back to Option1 does not show them either; that is left to the start.
    void chooseSecondModeHidesLevelsTillTheNextStart() {
        Form5* sheet = open();
        press(sheet->Option6);
        press(sheet->Option2);
        QVERIFY(!sheet->Option6->isVisible() && !sheet->Option6->isEnabled());
        QVERIFY(!sheet->Option7->isVisible() && !sheet->Option7->isEnabled());
        QVERIFY(sheet->Option5->isVisible() && sheet->Option5->isEnabled());
        QVERIFY(sheet->Option6->isChecked());
        QCOMPARE(sheet->Label3->text(), kOpening);
        press(sheet->Option1);
        QVERIFY(!sheet->Option6->isVisible());
        // Four picks are what a level 2 sheet uses, so an empty queue after the start proves that
        // the hidden choice still counted.
        pushPicks({1, 2, 3, 4});
        press(sheet->Command1);
        QVERIFY(sheet->Option6->isVisible() && sheet->Option6->isEnabled() && sheet->Option6->isChecked());
        QCOMPARE(sheet->Label3->text(), kBorrowing);
        QCOMPARE(program->random().pending(), std::size_t(0));
    }

    // The score column is what row 1 earns. Text that is not a number reads as 0 and so is right
    // where the answer is 0, but a box left empty never is.
    void entries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("score");
        // Page 0, rows 1 and 9: 1 - 1 = 0 and 4 - 0 = 4.
        QTest::newRow("0 where the answer is 0") << u"0"_s << 5;
        QTest::newRow("00") << u"00"_s << 5;
        QTest::newRow("kana reads as 0") << u"こ"_s << 5;
        QTest::newRow("a blank is not empty") << u" "_s << 5;
        QTest::newRow("empty never right") << QString() << 0;
        QTest::newRow("1") << u"1"_s << 0;
        QTest::newRow("-0") << u"-0"_s << 5;
    }
    void entries() {
        QFETCH(QString, entry);
        QFETCH(int, score);
        Form5* sheet = open();
        press(sheet->Command1);
        if (!entry.isEmpty()) commitText(sheet->Text1[1], entry);
        // The full-width 4 must be read as a number too. It makes row 9 right in every case, which
        // is the 5 added to the expected score.
        commitText(sheet->Text1[9], u"４"_s);
        press(sheet->Command3);
        QCOMPARE(sheet->Label11[1]->text(), u"0"_s);
        QCOMPARE(sheet->Label9->text(), QString::number(score + 5) + kSuffix);
    }

    // Grading without a sheet gives 20 zeros and no points. After reopening, the labels are blank
    // but the level 2 numbers are still stored, so grading brings back their answers and 13 is
    // right for 14 - 1.
    void gradingBeforeAnyStartAndAfterReopening() {
        Form5* sheet = open();
        press(sheet->Command3);
        QCOMPARE(shown(sheet->Label11), repeated(0, 20));
        QCOMPARE(sheet->Label9->text(), u"0"_s + kSuffix);
        QCOMPARE(sheet->Counter->Label4->text(), QString());
        press(sheet->Option6);
        pushPicks({2, 4, 1, 3});
        press(sheet->Command1);
        reopen(sheet);
        QCOMPARE(shown(sheet->Label1), kEmptyRows);
        commitText(sheet->Text1[0], u"13"_s);
        press(sheet->Command3);
        QCOMPARE(shown(sheet->Label11),
                 line({13, 16, 5, 8, 2, 16, 10, 13, 7, 10, 9, 8, 17, 5, 4, 16, 15, 3, 8, 15}));
        QCOMPARE(sheet->Label9->text(), u"5"_s + kSuffix);
    }

    // Turning a page neither resets nor restarts the clock: it goes on if it was running and stays
    // stopped after grading. Only the start clears the count and sets it going again.
    void counterAcrossPages() {
        Form5* sheet = open();
        press(sheet->Command1);
        sheet->Counter->TickClock();
        press(sheet->Command4);
        QVERIFY(sheet->Counter->Timer1->isActive());
        QCOMPARE(sheet->Counter->Label4->text(), u"1"_s);
        // Page 1 graded, then page 2: a fresh page with the clock still stopped.
        commitText(sheet->Text1[0], u"5"_s);
        press(sheet->Command3);
        QCOMPARE(sheet->Label9->text(), u"5"_s + kSuffix);
        press(sheet->Command4);
        QVERIFY(!sheet->Counter->Timer1->isActive());
        QCOMPARE(sheet->Counter->Label4->text(), u"1"_s);
        QCOMPARE(sheet->Label9->text(), QString());
        QCOMPARE(sheet->vars.Score, std::int16_t(0));
        QCOMPARE(shown(sheet->Label11), kEmptyRows);
        QCOMPARE(shown(sheet->Label2), subtractionTable()[2].yellows);
        press(sheet->Command1);
        QCOMPARE(sheet->Counter->Label4->text(), QString());
        QVERIFY(sheet->Counter->Timer1->isActive());
    }

    // Takes pictures of typical states and compares no values itself. The steps build on each
    // other, so their order matters for what each picture shows.
    void renders() {
        Form5* sheet = open();
        renderToPng(sheet, u"form5_opened"_s);
        press(sheet->Option6);
        pushPicks({2, 4, 1, 3});
        press(sheet->Command1);
        renderToPng(sheet, u"form5_level2_design_x"_s);
        press(sheet->Option5);
        press(sheet->Command1);
        typeAnswers(*sheet, line({1, 0, 2, 1, 0, 3, 2, 1, 0, 4, 3, 2, 1, 0, 5, 4, 3, 2, 1, 0}));
        sheet->Counter->TickClock();
        press(sheet->Command3);
        renderToPng(sheet, u"form5_table_page0_graded"_s);
        // This goes to subtraction page 1, so that with Option2 the next press lands on page 2 of
        // taking from ten with a single pick.
        press(sheet->Command4);
        press(sheet->Option2);
        pushPicks({1});
        press(sheet->Command4);
        // The last entry is 2 where 100 - 80 = 20 is right, so the picture shows a wrong row and
        // 95 points.
        typeAnswers(*sheet,
                    line({100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 90, 70, 50, 30, 10, 100, 80, 60, 40, 2}));
        press(sheet->Command3);
        renderToPng(sheet, u"form5_change_from_100_graded"_s);
    }
};

// The test class is defined in a .cpp file, so the moc output has to be included in it, after the
// class.
MIRUKADO_TEST_MAIN(SubtractionSheet)
#include "test_subtraction_sheet.moc"
