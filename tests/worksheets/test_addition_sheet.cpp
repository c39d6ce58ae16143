/*
 * Tests the addition worksheet Form4 through its own buttons, boxes and labels. Each test gets a
 * fresh Program and opens the sheet as drill 2; a typical one then queues random draws, picks a
 * mode and level, presses start, types answers, grades, and reads the window back. Draws must be
 * queued before the press that uses them. The page number and the last sheet's numbers outlast a
 * closed window, so some tests reopen the sheet within one Program to see what carries over.
 */
#include <QApplication>
#include <QTest>

#include "addition_sheet.h"
#include "sheet_controls.h"
#include "sheet_helpers.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kOpening =
    u"はじめに たしざんか、ひきざん、か えらんでください。                  レベル　を えらんで　   つぎに スタート をおしてね"_s;
const QString kSuffix = u"  てん "_s;

// Flattened draws: n, k, result for each DrawRandom the start makes.
using Script = QList<int>;
// Makes one triple 9, 1, row for each listed row: picks({2, 1}) gives 9 1 2 9 1 1, two draws in
// that order.
Script picks(std::initializer_list<int> rows) {
    Script s;
    for (int row : rows) s << 9 << 1 << row;
    return s;
}

}  // namespace

// Tests hold the sheet as a plain pointer that is no longer good after quit or cleanup. Helpers
// stay outside the private slots, because QTest runs void slots without parameters there as tests.
class AdditionSheet : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    Form4* open() {
        auto* sheet = qobject_cast<Form4*>(program->launch(2));
        if (sheet) sheet->activateWindow();
        return sheet;
    }
    // Takes the pointer by reference because quit lets the old window go, so the caller's copy has
    // to be replaced. The Program stays, and with it what the sheet keeps outside its window.
    void reopen(Form4*& sheet) {
        program->quit(sheet, "Command2");
        sheet = open();
    }
    // Reads the script three numbers at a time; the bound i + 2 keeps an incomplete tail from
    // being read past the end.
    void push(const Script& script) {
        for (qsizetype i = 0; i + 2 < script.size(); i += 3)
            program->random().pushDraw(script[i], script[i + 1], script[i + 2]);
    }
    QRadioButton* option(Form4* sheet, const QString& name) { return control<QRadioButton>(sheet, name); }
    // The two groups are separate, so both buttons are checked at the end: pressing the mode must
    // not clear the level. The level has to be on show, which levels 2 and 3 are not after a
    // make-ten start.
    void choose(Form4* sheet, const QString& mode, const QString& level) {
        press(option(sheet, level));
        press(option(sheet, mode));
        QVERIFY(option(sheet, mode)->isChecked());
        QVERIFY(option(sheet, level)->isChecked());
    }

private slots:
    // QTest calls init and cleanup around every data row too, so each row begins with its own
    // registry and an empty script.
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    // Positions are compared in twips, 15 to a pixel: row 9 stands at 2040 + 480 * 9 = 6360 twips,
    // which is pixel 424.
    void openingState() {
        Form4* sheet = open();
        QCOMPARE(sheet->windowTitle(), u"Tokel  １年生の たしざん"_s);
        QCOMPARE(sheet->Label3->text(), kOpening);
        QCOMPARE(program->random().seedings(), 1);
        QVERIFY(sheet->Command1->isVisible());
        QVERIFY(sheet->Command4->isVisible());
        QCOMPARE(sheet->Command4->text(), u"つぎの　　ページ"_s);
        QVERIFY(sheet->Option1->isChecked());
        QVERIFY(sheet->Option5->isChecked());
        QVERIFY(sheet->Option6->isVisible() && sheet->Option7->isVisible());
        QCOMPARE(sheet->Option3->text(), u"１０に なるかず"_s);
        QVERIFY(!sheet->Counter->Timer1->isActive());
        QCOMPARE(sheet->Label9->text(), QString());
        // The rows stand at their design x until the first start.
        QCOMPARE(leftTwips(sheet->Label1[0]), 120);
        QCOMPARE(leftTwips(sheet->Label2[19]), 4800);
        QCOMPARE(leftTwips(sheet->Text1[10]), 5880);
        QCOMPARE(sheet->Label1[9]->y() * 15, 2040 + 480 * 9);
        QCOMPARE(sheet->Label11[3]->y() * 15, 2040 + 480 * 3 + 120);
        QCOMPARE(textOf(sheet->Label10[0]), u"＋"_s);
        QCOMPARE(textOf(sheet->Label10[29]), u"＋"_s);
        QCOMPARE(textOf(sheet->Label10[10]), u"＝"_s);
        QCOMPARE(textOf(sheet->Label10[39]), u"＝"_s);
        // Twenty empty texts joined by single spaces leave 19 spaces, which is how a blank column
        // looks in these tests.
        QCOMPARE(shown(sheet->Label1), QString(19, QLatin1Char(' ')));
        QCOMPARE(sheet->Label11[0]->font().pointSizeF(), 11.25);
        QVERIFY(sheet->Text1[0]->isMultiLine());
    }

    // Each expected value must be a multiple of 15, since placeTwips returns whole pixels times
    // 15: a width of 855 is 57 pixels. Places count from the parent, so Option1 and Option5 can
    // both sit at 120, 240 in different frames.
    void designPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("start") << u"Command1"_s << QRect(7560, 600, 855, 375);
        QTest::newRow("next page") << u"Command4"_s << QRect(7560, 1080, 855, 375);
        QTest::newRow("mode frame") << u"Frame1"_s << QRect(7560, 2520, 1455, 1455);
        QTest::newRow("addition") << u"Option1"_s << QRect(120, 240, 1215, 285);
        QTest::newRow("carrying") << u"Option2"_s << QRect(120, 600, 1215, 315);
        QTest::newRow("make-ten") << u"Option3"_s << QRect(120, 960, 1215, 375);
        QTest::newRow("level frame") << u"Frame2"_s << QRect(7560, 4200, 1215, 1335);
        QTest::newRow("level 1") << u"Option5"_s << QRect(120, 240, 975, 285);
        QTest::newRow("level 2") << u"Option6"_s << QRect(120, 600, 975, 285);
        QTest::newRow("level 3") << u"Option7"_s << QRect(120, 960, 975, 255);
        QTest::newRow("prompt") << u"Label3"_s << QRect(120, 1080, 3600, 720);
        QTest::newRow("grade") << u"Command3"_s << QRect(3360, 6840, 855, 375);
        QTest::newRow("score") << u"Label9"_s << QRect(4320, 6840, 1335, 495);
        QTest::newRow("bear") << u"Image2"_s << QRect(4920, 840, 1200, 1200);
        QTest::newRow("first square") << u"Shape5_0"_s << QRect(1560, 7440, 255, 255);
        QTest::newRow("second square") << u"Shape5_1"_s << QRect(1800, 7200, 255, 255);
        QTest::newRow("last square") << u"Shape5_4"_s << QRect(2520, 7440, 255, 255);
    }
    void designPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QCOMPARE(placeTwips(control<QWidget>(open(), name)), twips);
    }

    // The colours and fonts of the window's own controls, as the design gives them.
    void looks_data() {
        // Values come in the order name, family, points, bold, back, ink, border. For a system row
        // CheckLook compares with the application font, so the 0.0 and false play no part. It
        // compares border only on labels and shapes, and no ink on shapes.
        AddLookColumns();
        const QColor white(0xFFFFFFu), lilac(0xC0C0FFu), pink(0xFFC0FFu), none;
        // These colours are asked of the palette at run time, so the rows do not depend on one
        // platform's style.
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
        QTest::newRow("second mode, the system's window colour")
            << u"Option2"_s << u"system"_s << 0.0 << false << windowColour << text << false;
        QTest::newRow("make-ten mode, white")
            << u"Option3"_s << u"system"_s << 0.0 << false << white << text << false;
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
            << u"Label11_19"_s << u"mincho"_s << 11.25 << true << white << QColor(0xFF0000u) << false;
        QTest::newRow("first square")
            << u"Shape5_0"_s << QString() << 0.0 << false << QColor(0xFF8080u) << none << false;
        QTest::newRow("last square") << u"Shape5_4"_s << QString() << 0.0 << false << QColor(0xFF8080u)
                                     << none << false;
    }
    void looks() { CheckLook(open()); }

    void tooWideOptionWrapsWithinItsHeight() {
        Form4* sheet = open();
        auto* makeTen = qobject_cast<WrappedOption*>(sheet->Option3);
        QVERIFY(makeTen);
        // The design gives Option3 a height of 375 twips, or 25 pixels, so two lines fit only with
        // a step of at most 12 pixels.
        QCOMPARE(makeTen->captionLines(), (QStringList{u"１０に"_s, u"なるかず"_s}));
        // Both lines within the button's height, and no closer than the glyphs are tall.
        QVERIFY(2 * makeTen->lineStep() <= makeTen->height());
        QVERIFY(makeTen->lineStep() >= QFontInfo(makeTen->font()).pixelSize());
        for (QRadioButton* o : {sheet->Option1, sheet->Option2, sheet->Option5, sheet->Option7})
            QCOMPARE(qobject_cast<WrappedOption*>(o)->captionLines(), QStringList{o->text()});
    }

    // Each row gives a mode and level, the draws to queue and what the sheet must then show. The
    // number columns list the twenty problems by index, 0 to 9 for the left half and 10 to 19 for
    // the right. Addition level 1 draws nothing and is tested in tablePagesInTurn.
    void startCases_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("level");
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("greens");
        QTest::addColumn<QString>("yellows");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("missingAddend");

        Script draws;
        QList<int> green, yellow, sum;
        // All greens are queued ahead of the yellows, in different patterns, so a sheet that drew
        // them in pairs would show other numbers. The greens begin 1, 2, 3 and the yellows 9, 5,
        // 1, giving sums 10, 7, 4.
        for (int i = 0; i < 20; ++i) draws << 9 << 1 << (i % 9) + 1;
        for (int i = 0; i < 20; ++i) draws << 9 << 1 << 9 - (i * 4) % 9;
        for (int i = 0; i < 20; ++i) {
            green << (i % 9) + 1;
            yellow << 9 - (i * 4) % 9;
            sum << green.last() + yellow.last();
        }
        auto text = [](const QList<int>& v) {
            QStringList t;
            for (int n : v) t << QString::number(n);
            return t.join(u' ');
        };
        QTest::newRow("addition level 2: greens drawn before yellows")
            << u"Option1"_s << u"Option6"_s << draws << text(green) << text(yellow) << text(sum)
            << u"たしたかず は ２０まで だよ！ "_s << false;

        draws.clear();
        green.clear(), yellow.clear(), sum.clear();
        // The first number of a triple is how many values are possible, the second the lowest: 20
        // and 10 mean 10 to 29, 10 and 1 mean 1 to 10. The scripted results touch both ends of
        // each range; the first sums are 29 + 1 = 30 and 28 + 4 = 32.
        for (int i = 0; i < 20; ++i) draws << 20 << 10 << 29 - i;
        for (int i = 0; i < 20; ++i) draws << 10 << 1 << (i * 3) % 10 + 1;
        for (int i = 0; i < 20; ++i) {
            green << 29 - i;
            yellow << (i * 3) % 10 + 1;
            sum << green.last() + yellow.last();
        }
        QTest::newRow("addition level 3: 10 to 29 plus 1 to 10")
            << u"Option1"_s << u"Option7"_s << draws << text(green) << text(yellow) << text(sum)
            << u"おおきいかず も あるよ！  できないときは  レベル  を さげてね！"_s << false;

        // Two draws settle all twenty problems. The left half adds up to 10 and the right to 11,
        // zeros included, as in 10 + 0 and 0 + 11. The three carrying rows all queue 2 first and
        // expect the same greens on the right.
        QTest::newRow("carrying level 1: sums 10 and 11")
            << u"Option2"_s << u"Option5"_s << picks({2, 1})
            << line({9, 7, 5, 3, 1, 10, 8, 6, 4, 2, 2, 5, 8, 0, 3, 6, 9, 1, 4, 7})
            << line({1, 3, 5, 7, 9, 0, 2, 4, 6, 8, 9, 6, 3, 11, 8, 5, 2, 10, 7, 4})
            << joined(repeated(10, 10), repeated(11, 10))
            << u"くりあがり １０になるかず １１になるかずの たしざん。"_s << false;
        // The sum changes every five problems: 4 + 8 = 12 at index 0, 6 + 7 = 13 at 5, 2 + 12 = 14
        // at 10 and 6 + 9 = 15 at 15.
        QTest::newRow("carrying level 2: sums 12 to 15")
            << u"Option2"_s << u"Option6"_s << picks({2, 4})
            << line({4, 9, 0, 5, 1, 6, 2, 7, 3, 8, 2, 5, 8, 0, 3, 6, 9, 1, 4, 7})
            << line({8, 3, 12, 7, 11, 7, 11, 6, 10, 5, 12, 9, 6, 14, 11, 9, 6, 14, 11, 8})
            << joined(joined(repeated(12, 5), repeated(13, 5)), joined(repeated(14, 5), repeated(15, 5)))
            << u"くりあがり １３、１４、１５ になるかず の たしざん。"_s << false;
        // Same draws and greens as level 2, with each yellow 4 higher, which lifts the sums to 16
        // through 19.
        QTest::newRow("carrying level 3: sums 16 to 19")
            << u"Option2"_s << u"Option7"_s << picks({2, 4})
            << line({4, 9, 0, 5, 1, 6, 2, 7, 3, 8, 2, 5, 8, 0, 3, 6, 9, 1, 4, 7})
            << line({12, 7, 16, 11, 15, 11, 15, 10, 14, 9, 16, 13, 10, 18, 15, 13, 10, 18, 15, 12})
            << joined(joined(repeated(16, 5), repeated(17, 5)), joined(repeated(18, 5), repeated(19, 5)))
            << u"くりあがり １６、１７、１８、１９ になるかずの たしざん。 "_s << false;
        // The 10 stands among the greens on the left and among the yellows on the right. Index 0
        // reads box + 1 = 10, answer 9; index 10 reads 3 + box = 10, answer 7. Levels 1 and 3
        // share one expectation, as the level makes no difference in this mode.
        for (const char* level : {"Option5", "Option7"})
            QTest::addRow("make-ten with %s: missing addends", level)
                << u"Option3"_s << QString::fromLatin1(level) << picks({1, 3})
                << joined(repeated(10, 10), line({3, 7, 1, 5, 9, 0, 4, 8, 6, 2}))
                << joined(line({1, 3, 5, 7, 9, 0, 2, 4, 6, 8}), repeated(10, 10))
                << line({9, 7, 5, 3, 1, 10, 8, 6, 4, 2, 7, 3, 9, 5, 1, 10, 6, 2, 4, 8})
                << u"しろの ます に こたえてね！"_s << true;
    }
    void startCases() {
        QFETCH(QString, mode);
        QFETCH(QString, level);
        QFETCH(Script, script);
        QFETCH(QString, greens);
        QFETCH(QString, yellows);
        QFETCH(QString, answers);
        QFETCH(QString, prompt);
        QFETCH(bool, missingAddend);
        Form4* sheet = open();
        choose(sheet, mode, level);
        push(script);
        press(sheet->Command1);
        // Nothing may stay queued and there must be one draw per triple, so a start that draws too
        // few or too many fails here.
        QCOMPARE(program->random().pending(), std::size_t(0));
        QCOMPARE(program->random().draws(), int(script.size() / 3));
        QCOMPARE(shown(sheet->Label1), greens);
        QCOMPARE(shown(sheet->Label2), yellows);
        QCOMPARE(sheet->Label3->text(), prompt);
        QVERIFY(!sheet->Command4->isVisible());
        QVERIFY(sheet->Command1->isVisible());
        // Make-ten hides levels 2 and 3 but keeps the selection: in the Option7 row that button is
        // hidden and still checked.
        QCOMPARE(sheet->Option6->isVisible(), !missingAddend);
        QCOMPARE(sheet->Option7->isVisible(), !missingAddend);
        QVERIFY(option(sheet, level)->isChecked());
        QCOMPARE(sheet->focusWidget(), sheet->Text1[0]);
        QVERIFY(sheet->Counter->Timer1->isActive());
        QCOMPARE(sheet->vars.Clock.ElapsedSeconds, std::int16_t(0));
        // A start moves whole columns. Make-ten reads box, yellow, green on the left and green,
        // box, yellow on the right; the other modes read green, yellow, box in both halves.
        if (missingAddend) {
            QCOMPARE(leftTwips(sheet->Text1[0]), 240);
            QCOMPARE(leftTwips(sheet->Label2[0]), 1320);
            QCOMPARE(leftTwips(sheet->Label1[0]), 2400);
            QCOMPARE(leftTwips(sheet->Label1[10]), 3840);
            QCOMPARE(leftTwips(sheet->Text1[10]), 4920);
            QCOMPARE(leftTwips(sheet->Label2[10]), 6000);
        } else {
            QCOMPARE(leftTwips(sheet->Label1[0]), 240);
            QCOMPARE(leftTwips(sheet->Label2[0]), 1320);
            QCOMPARE(leftTwips(sheet->Text1[0]), 2400);
            QCOMPARE(leftTwips(sheet->Label1[10]), 3840);
            QCOMPARE(leftTwips(sheet->Label2[10]), 4920);
            QCOMPARE(leftTwips(sheet->Text1[10]), 6000);
        }
        QCOMPARE(leftTwips(sheet->Label11[0]), 3000);
        QCOMPARE(leftTwips(sheet->Label10[30]), 5520);

        // Graded empty: nothing scores, yet every correct answer shows.
        press(sheet->Command3);
        QCOMPARE(shown(sheet->Label11), answers);
        QCOMPARE(sheet->Label9->text(), u"0"_s + kSuffix);
        QVERIFY(!sheet->Counter->Timer1->isActive());
        // The boxes are still empty, so each commit becomes the whole entry. Grading counts
        // afresh: twenty right answers at 5 points make 100.
        typeAnswers(*sheet, answers);
        press(sheet->Command3);
        QCOMPARE(sheet->Label9->text(), u"100"_s + kSuffix);
        QCOMPARE(sheet->vars.Score, std::int16_t(100));
        QCOMPARE(sheet->Label11[0]->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    }

    // Leaves behind a typed answer, a grade and shown answers, then checks that the next start, in
    // another mode, wipes them and puts the columns back.
    void startEmptiesTheSheetAndMakeTenLevelsComeBack() {
        Form4* sheet = open();
        choose(sheet, u"Option3"_s, u"Option6"_s);
        push(picks({1, 1}));
        press(sheet->Command1);
        commitText(sheet->Text1[4], u"3"_s);
        press(sheet->Command3);
        // Ticks by hand, so the test need not wait; grading has already stopped the timer.
        sheet->Counter->TickClock();
        QVERIFY(!sheet->Option6->isVisible());
        // The hidden level stays selected; the next carrying start shows it and lays out level 2.
        press(sheet->Option2);
        push(picks({2, 4}));
        press(sheet->Command1);
        QVERIFY(sheet->Option6->isVisible() && sheet->Option6->isChecked());
        QCOMPARE(sheet->Label3->text(), u"くりあがり １３、１４、１５ になるかず の たしざん。"_s);
        QCOMPARE(shown(sheet->Text1), QString(19, QLatin1Char(' ')));
        QCOMPARE(shown(sheet->Label11), QString(19, QLatin1Char(' ')));
        QCOMPARE(sheet->Label9->text(), QString());
        QCOMPARE(sheet->Counter->Label4->text(), QString());
        QCOMPARE(leftTwips(sheet->Text1[0]), 2400);
        QCOMPARE(sheet->vars.Score, std::int16_t(0));
    }

    void tablePagesInTurn() {
        // A page has one fixed green number per half, each added to 0 through 9. The 4 comes
        // twice, on the right of page 1 and the left of page 2.
        struct Page {
            int left, right;
            QString prompt;
        };
        const QList<Page> pages = {
            {1, 2,
             u"こえをだして けいさん してね！         １と ２のだん おわったら つぎのページおしてね！"_s},
            {3, 4, u"こたえ が ひとつずつふえますね！"_s},
            {4, 5, u"て の ゆび だけでは たらないよ！"_s},
            {6, 7, u"くりかえすことで けいさんが とくいに なるよ！"_s},
            {8, 9, u"９の だん が おわったら   レベル２ に すすみましょう！"_s},
        };
        Form4* sheet = open();
        press(sheet->Command1);
        QCOMPARE(program->random().draws(), 0);
        QVERIFY(!sheet->Command1->isVisible());
        QCOMPARE(sheet->focusWidget(), sheet->Text1[0]);
        for (int page = 0; page < pages.size(); ++page) {
            if (page > 0) press(sheet->Command4);
            const Page& p = pages[page];
            QCOMPARE(sheet->Label3->text(), p.prompt);
            QCOMPARE(shown(sheet->Label1), joined(repeated(p.left, 10), repeated(p.right, 10)));
            const QString zeroToNine = line({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
            QCOMPARE(shown(sheet->Label2), joined(zeroToNine, zeroToNine));
            // On the last page the start button replaces the next-page button, and PageNumber is
            // already back at 0 while 8 and 9 are still on show. PageNumber alone therefore cannot
            // tell the last page from the first.
            QCOMPARE(sheet->Command4->isVisible(), page < 4);
            QCOMPARE(sheet->Command1->isVisible(), page == 4);
            QCOMPARE(sheet->vars.PageNumber, page < 4 ? page : 0);
        }
        // The last page graded: 8 + 3 and 9 + 9.
        commitText(sheet->Text1[3], u"11"_s);
        commitText(sheet->Text1[19], u"18"_s);
        press(sheet->Command3);
        QCOMPARE(sheet->Label9->text(), u"10"_s + kSuffix);
        press(sheet->Command1);
        QCOMPARE(sheet->Label3->text(), pages[0].prompt);
        QVERIFY(sheet->Command4->isVisible());
    }

    // Option7, picked on page 1, has no effect on paging: the next page still shows 4 and 5. It
    // counts only once start is back after page 4 and lays out a level 3 sheet.
    void otherStartsEndAPageRun() {
        Form4* sheet = open();
        press(sheet->Command1);
        press(sheet->Command4);
        QCOMPARE(sheet->vars.PageNumber, 1);
        // A mode or level picked during a run changes no page, and the start button is hidden till page 4.
        press(sheet->Option7);
        press(sheet->Command4);
        QCOMPARE(shown(sheet->Label1), joined(repeated(4, 10), repeated(5, 10)));
        press(sheet->Command4);
        press(sheet->Command4);
        QVERIFY(sheet->Command1->isVisible());
        // push queues raw generator values, unlike pushDraw: one for each of 20 greens and 20
        // yellows. A raw 0 gives the lowest number of a range, here 10 and 1.
        for (int i = 0; i < 40; ++i) program->random().push(0.0f);
        press(sheet->Command1);
        QVERIFY(!sheet->Command4->isVisible());
        QCOMPARE(sheet->vars.PageNumber, 0);
        QCOMPARE(shown(sheet->Label1), repeated(10, 20));
        QCOMPARE(shown(sheet->Label2), repeated(1, 20));
    }

    // The next-page button works without a start: from PageNumber 0 it goes to page 1, with 3 and
    // 4, and puts the columns in place, but does not start the clock.
    void pagingBeforeAnyStartAndAfterReopening() {
        Form4* sheet = open();
        press(sheet->Command4);
        QCOMPARE(shown(sheet->Label1), joined(repeated(3, 10), repeated(4, 10)));
        QCOMPARE(leftTwips(sheet->Label1[0]), 240);
        QCOMPARE(sheet->Counter->Label4->text(), QString());
        QVERIFY(!sheet->Counter->Timer1->isActive());
        press(sheet->Command4);
        QCOMPARE(sheet->vars.PageNumber, 2);
        // Closing on page 2 empties the rows but keeps PageNumber, so the next-page button in the
        // new window brings page 3, with 6 and 7.
        reopen(sheet);
        QCOMPARE(shown(sheet->Label1), QString(19, QLatin1Char(' ')));
        press(sheet->Command4);
        QCOMPARE(shown(sheet->Label1), joined(repeated(6, 10), repeated(7, 10)));
        press(sheet->Command4);
        QVERIFY(!sheet->Command4->isVisible());
        QCOMPARE(sheet->vars.PageNumber, 0);
        // After page 4 the run is over: a reopened window pages from page 1 again.
        reopen(sheet);
        press(sheet->Command4);
        QCOMPARE(shown(sheet->Label1), joined(repeated(3, 10), repeated(4, 10)));
    }

    // Each entry is typed where 7 is correct. What counts is the number at the start of the text,
    // with leading blanks and full-width digits accepted, compared in single precision.
    void entries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("right");
        QTest::newRow("7") << u"7"_s << true;
        QTest::newRow("07") << u"07"_s << true;
        QTest::newRow("7.0") << u"7.0"_s << true;
        QTest::newRow("blank before") << u" 7"_s << true;
        QTest::newRow("7 then kana") << u"7こ"_s << true;
        QTest::newRow("full-width 7") << u"７"_s << true;
        QTest::newRow("line feed after") << u"7\n"_s << true;
        // Single-precision numbers between 4 and 8 lie about 0.00000048 apart, so 7.0000001 rounds
        // to exactly 7.
        QTest::newRow("7.0000001 is 7 in single precision") << u"7.0000001"_s << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("8") << u"8"_s << false;
        QTest::newRow("7.5") << u"7.5"_s << false;
        // Text without a number at its start counts as 0, so the later 7 is not found.
        QTest::newRow("kana then 7") << u"こ7"_s << false;
        QTest::newRow("beyond single range") << u"1e50"_s << false;
    }
    void entries() {
        QFETCH(QString, entry);
        QFETCH(bool, right);
        Form4* sheet = open();
        press(sheet->Command1);
        // Page 0, row 6: 1 + 6.
        if (!entry.isEmpty()) commitText(sheet->Text1[6], entry);
        press(sheet->Command3);
        QCOMPARE(sheet->Label11[6]->text(), u"7"_s);
        // The other boxes are blank, so this one entry decides between 5 and 0.
        QCOMPARE(sheet->Label9->text(), (right ? u"5"_s : u"0"_s) + kSuffix);
        QCOMPARE(sheet->Text1[6]->text(), entry);
    }

    // Grading follows the mode selected at that moment, not the one the sheet was started in.
    // Addition and carrying add green and yellow and store the sums; make-ten compares with
    // whatever is stored. regradeScore is the result after switching back to startMode.
    void modeChangedBeforeGrading_data() {
        QTest::addColumn<QString>("startMode");
        QTest::addColumn<QString>("gradeMode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("regradeScore");
        const QString carryingSums = joined(repeated(10, 10), repeated(11, 10));
        const QString missing = line({9, 7, 5, 3, 1, 10, 8, 6, 4, 2, 7, 3, 9, 5, 1, 10, 6, 2, 4, 8});
        QTest::newRow("carrying graded as addition")
            << u"Option2"_s << u"Option1"_s << carryingSums << carryingSums << 100 << 100;
        QTest::newRow("carrying graded as make-ten: the stored sums")
            << u"Option2"_s << u"Option3"_s << carryingSums << carryingSums << 100 << 100;
        QTest::newRow("table page graded as carrying")
            << u"Option1"_s << u"Option2"_s
            << line({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
            << line({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) << 100 << 100;
        // With nothing stored every correct answer is 0, so nineteen typed zeros score 95 and the
        // 1 at index 2 fails. Back in addition the answers are 1 to 10 and 2 to 11, and no typed
        // number matches its own, hence 0.
        QTest::newRow("table page graded as make-ten: nothing stored")
            << u"Option1"_s << u"Option3"_s << joined(u"0 0 1"_s, repeated(0, 17)) << repeated(0, 20) << 95
            << 0;
        // Index 0 now gives 10 + 1 = 11, while 9 was typed. Typed number and sum agree only where
        // the given addend is 0, at indexes 5 and 15, for 10 points. The sums have replaced the
        // stored addends, so regrading as make-ten gives 10 again.
        QTest::newRow("make-ten graded as addition: only the 10s agree")
            << u"Option3"_s << u"Option1"_s << missing
            << line({11, 13, 15, 17, 19, 10, 12, 14, 16, 18, 13, 17, 11, 15, 19, 10, 14, 18, 16, 12}) << 10
            << 10;
        QTest::newRow("make-ten graded as carrying")
            << u"Option3"_s << u"Option2"_s << missing
            << line({11, 13, 15, 17, 19, 10, 12, 14, 16, 18, 13, 17, 11, 15, 19, 10, 14, 18, 16, 12}) << 10
            << 10;
        QTest::newRow("make-ten graded as make-ten")
            << u"Option3"_s << u"Option3"_s << missing << missing << 100 << 100;
    }
    void modeChangedBeforeGrading() {
        QFETCH(QString, startMode);
        QFETCH(QString, gradeMode);
        QFETCH(QString, typed);
        QFETCH(QString, answers);
        QFETCH(int, score);
        QFETCH(int, regradeScore);
        Form4* sheet = open();
        press(option(sheet, startMode));
        // A table page draws nothing, so after an Option1 start the two queued draws stay unused.
        push(startMode == u"Option3"_s ? picks({1, 3}) : picks({2, 1}));
        press(sheet->Command1);
        typeAnswers(*sheet, typed);
        press(option(sheet, gradeMode));
        // A level picked now plays no part (a make-ten start has hidden levels 2 and 3).
        press(sheet->Option7->isVisible() ? sheet->Option7 : sheet->Option5);
        press(sheet->Command3);
        QCOMPARE(shown(sheet->Label11), answers);
        QCOMPARE(sheet->Label9->text(), QString::number(score) + kSuffix);
        // Grading again reads the option again and counts from 0; a computing mode has left its answers.
        press(option(sheet, startMode));
        press(sheet->Command3);
        QCOMPARE(sheet->Label9->text(), QString::number(regradeScore) + kSuffix);
    }

    // Before any start the stored numbers are all 0, so 0 is the correct answer everywhere. The
    // typed 0 scores, and so does the kana, which counts as 0. The 1 is wrong, and the seventeen
    // blank boxes score nothing even though 0 would be right, which leaves 10 points.
    void gradingBeforeAnyStartAndAfterReopening() {
        Form4* sheet = open();
        commitText(sheet->Text1[2], u"0"_s);
        commitText(sheet->Text1[5], u"あ"_s);
        commitText(sheet->Text1[8], u"1"_s);
        press(sheet->Command3);
        QCOMPARE(shown(sheet->Label11), repeated(0, 20));
        QCOMPARE(sheet->Label9->text(), u"10"_s + kSuffix);
        QCOMPARE(sheet->Counter->Label4->text(), QString());

        // A make-ten sheet left behind: the reopened window shows empty rows but grades that sheet.
        press(sheet->Option3);
        push(picks({1, 3}));
        press(sheet->Command1);
        reopen(sheet);
        QCOMPARE(shown(sheet->Label1), QString(19, QLatin1Char(' ')));
        press(sheet->Command3);
        // The reopened window grades in addition mode, so it shows sums such as 10 + 1 = 11 and
        // not the missing addends.
        QCOMPARE(shown(sheet->Label11),
                 line({11, 13, 15, 17, 19, 10, 12, 14, 16, 18, 13, 17, 11, 15, 19, 10, 14, 18, 16, 12}));
        QCOMPARE(sheet->Label9->text(), u"0"_s + kSuffix);
        reopen(sheet);
        press(sheet->Option3);
        // 9 is the missing addend at index 0, 10 - 1, and would score if the stored answers were
        // still those of the start.
        commitText(sheet->Text1[0], u"9"_s);
        press(sheet->Command3);
        // Grading in addition mode overwrote the stored answers with the sums.
        QCOMPARE(sheet->Label11[0]->text(), u"11"_s);
        QCOMPARE(sheet->Label9->text(), u"0"_s + kSuffix);
    }

    // The clock belongs to the whole run of pages. Two ticks still show as 2 after a page turn and
    // the third makes 3; once grading has stopped the timer, turning the page does not start it
    // again.
    void counterAcrossPages() {
        Form4* sheet = open();
        press(sheet->Command1);
        QCOMPARE(sheet->Counter->Label4->text(), QString());
        sheet->Counter->TickClock();
        sheet->Counter->TickClock();
        press(sheet->Command4);
        QVERIFY(sheet->Counter->Timer1->isActive());
        QCOMPARE(sheet->Counter->Label4->text(), u"2"_s);
        sheet->Counter->TickClock();
        QCOMPARE(sheet->Counter->Label4->text(), u"3"_s);
        press(sheet->Command3);
        QVERIFY(!sheet->Counter->Timer1->isActive());
        press(sheet->Command4);
        QVERIFY(!sheet->Counter->Timer1->isActive());
        QCOMPARE(sheet->Counter->Label4->text(), u"3"_s);
        QCOMPARE(sheet->Label9->text(), QString());
        QCOMPARE(shown(sheet->Label11), QString(19, QLatin1Char(' ')));
    }

    // Saves five pictures to be looked at; nothing here compares them. On both graded sheets the
    // last box gets a wrong number, 9 for 15 and 1 for 8, so each picture shows one wrong answer
    // among right ones.
    void renders() {
        Form4* sheet = open();
        renderToPng(sheet, u"form4_opened"_s);
        press(sheet->Option2);
        press(sheet->Option6);
        push(picks({2, 4}));
        press(sheet->Command1);
        renderToPng(sheet, u"form4_carrying_level2"_s);
        typeAnswers(*sheet,
                    line({12, 12, 12, 12, 12, 13, 13, 13, 13, 13, 14, 14, 14, 14, 14, 15, 15, 15, 15, 9}));
        sheet->Counter->TickClock();
        press(sheet->Command3);
        renderToPng(sheet, u"form4_carrying_level2_graded"_s);
        press(sheet->Option3);
        push(picks({1, 3}));
        // Start must come before the answers are typed: it empties the boxes, and commitText adds
        // to what a box holds.
        press(sheet->Command1);
        typeAnswers(*sheet, line({9, 7, 5, 3, 1, 10, 8, 6, 4, 2, 7, 3, 9, 5, 1, 10, 6, 2, 4, 1}));
        press(sheet->Command3);
        renderToPng(sheet, u"form4_make_ten_graded"_s);
        press(sheet->Option1);
        press(sheet->Option5);
        press(sheet->Command1);
        renderToPng(sheet, u"form4_table_page0"_s);
    }
};

// The macro chooses the offscreen platform before QApplication exists, so no display is needed.
// The Q_OBJECT class is defined in this source file, which is why moc's output is included below
// it.
MIRUKADO_TEST_MAIN(AdditionSheet)
#include "test_addition_sheet.moc"
