/*
 * Drives the counting game of Form3 through its buttons and checks the questions, the grading, the
 * score out of 100 and the mascot pieces that shift right as the score grows. Each test builds its
 * own Program and opens the form from it. Random draws are queued before the click that poses a
 * question, because the click uses them at once. Results are read back from the controls' texts,
 * places and visibility, and from the form's vars. The design and shape tables go through the
 * shared verify helpers, one row per run.
 */
#include <QApplication>
#include <QTest>

#include "design_table.h"
#include "figures.h"
#include "stacking.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The prompts are compared character for character, so the mix of ordinary and full-width blanks
// and the runs of several blanks belong to the expected text.
const QString kAdditionPrompt =
    u"あかいろ の まる　と　みどりのまる　あわせていくつ ある。      かず の ぼたん を おしてこたえてください。"_s;
const QString kSubtractionPrompt =
    u"あかいろ の まる から　みどりのまる ひいたらいくつ 、      かず の ぼたん を おしてこたえてください。"_s;
const QString kRightPrompt = u"こたえ の かず と まるのかず あってるかな、 こえをだしてかぞえよう！"_s;
const QString kEndPrompt = u" かいし を おしてね"_s;

// Gives null if the launched window is not a Form3. Calling it again on the same Program after a
// quit gives the reopened form, which is how the reopening test sees what outlives a window.
Form3* open(Program& program) {
    return qobject_cast<Form3*>(program.launch(1));
}

// The number is used directly as the index into Command2, so it must lie within 0 to 20; it is not
// checked here.
void press(Form3* form, int number) {
    click(form->Command2[static_cast<std::size_t>(number)]);
}

// The array size is deduced, so the same helper serves the rows of 10 and the 20 answer circles.
// isVisible() also depends on the ancestors, so the form itself must be showing or the count is 0.
template <std::size_t N>
int shownCount(const std::array<kit::Shape*, N>& shapes) {
    int shown = 0;
    for (auto* s : shapes) shown += s->isVisible();
    return shown;
}

// Poses an addition question with the given rows.
void poseAddition(Program& program, Form3* form, int red, int green) {
    // Red is drawn before green, so the queue must be filled in that order and before the click.
    // The question is an addition only while Option1 is checked, as it is after opening, and the
    // start button must be enabled, which it is not while a started game is running.
    program.random().pushDraw(5, 1, red);
    program.random().pushDraw(5, 1, green);
    click(form->Command1);
}

// The design left of each mascot piece and the left a right answer moves it to.
struct Piece {
    const char* name;
    int designLeft;
    int newLeft;
};
// Listed in the order in which the pieces move: entry p moves when the score reaches (p + 1) * 10,
// so Shape3_0 at index 3 moves at 40. Each new left is the design left plus 3000 twips, for
// example 720 to 3720.
const Piece kPiecesByScore[10] = {
    {"Shape1", 360, 3360},   {"Shape3_1", 360, 3360},  {"Shape4_0", 120, 3120},  {"Shape3_0", 720, 3720},
    {"Shape4_5", 840, 3840}, {"Shape4_1", 600, 3600},  {"Shape4_3", 1080, 4080}, {"Shape4_2", 1080, 4080},
    {"Shape7_0", 480, 3480}, {"Shape7_1", 1200, 4200},
};

// Reads the shape's own place in twips, so the result can be compared with the table without
// rounding to pixels.
int leftOf(Form3* form, const char* name) {
    return control<kit::Shape>(form, QString::fromLatin1(name))->place().left;
}

}  // namespace

class Figures : public QObject {
    Q_OBJECT
private slots:
    void design() {
        Program program;
        Form3* form = open(program);
        QVERIFY(form);
        QCOMPARE(program.random().seedings(), 0);  // no load step
        QCOMPARE(form->Label1->text(), u"かいし ぼたん おしてね"_s);
        QVERIFY(form->Label1->breaksAtBlanks());
        QVERIFY(form->Command1->isEnabled() && form->Command4->isEnabled());
        QVERIFY(form->Option1->isChecked());
        QCOMPARE(shownCount(form->Shape5), 10);
        QCOMPARE(shownCount(form->Shape6), 10);
        QCOMPARE(shownCount(form->Shape2), 20);
        // The markers stay hidden until a question is posed. The design table can still list them,
        // because VerifyDesignRow does not look at visibility.
        for (auto* marker : form->Label6) QVERIFY(!marker->isVisible());
        QCOMPARE(form->Label6[4]->text(), u"10"_s);
        // The circles are numbered from right to left: index 0 lies at 5160 and index 9 at 1920,
        // which fits a step of 360 twips (5160 - 9 * 360 = 1920). The marker 10 therefore shares
        // its left with the tenth circle of each row.
        QCOMPARE(form->Label6[4]->geometry().topLeft(), toPixels(1920, 3960));
        QCOMPARE(form->Shape5[9]->geometry(), toPixels({1920, 4440, 255, 255}));
        QCOMPARE(form->Shape2[19]->geometry(), toPixels({1920, 5640, 255, 255}));
        // The number buttons run from left to right instead. The second row begins with 11 at
        // 1440, one step of 480 in from button 0 at 960, so that 20 ends up below 10 at 5760.
        QCOMPARE(form->Command2[11]->geometry().topLeft(), toPixels(1440, 7200));
        QCOMPARE(form->Command2[10]->geometry().topLeft(), toPixels(5760, 6720));
        QCOMPARE(form->Command2[20]->text(), u"20"_s);
        QCOMPARE(form->Label3[0]->text(), u"＋"_s);
        QCOMPARE(form->Shape5[0]->borderColour(), std::nullopt);
        QCOMPARE(form->Shape4[3]->borderColour(), std::optional<QColor>(kit::rgb(0x404040)));
        // Loading the picture back shows that it was really written and that it covers the whole
        // form.
        QVERIFY(QImage(renderToPng(form, u"Form3_design_state"_s)).size() == form->size());
    }

    // Every control of the design table: place, look and design text.
    void designTable_data() {
        DesignColumns();
        const QColor white = kit::rgb(0xFFFFFF), pink = kit::rgb(0xFFC0FF), blue = kit::rgb(0xC0C0FF);
        // Taken from the running system's palette, so the expected text box background follows the
        // platform's theme.
        const QColor windowColour = QApplication::palette().color(QPalette::Base);
        const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
        const auto add = AddDesignRow;
        add("Label1",
            {{1920, 720, 4095, 720}, white, {}, 9.75, true, left, true, u"かいし ぼたん おしてね"_s});
        // The first empty colour leaves the button's background unchecked; the second expects the
        // system's text colour. The alignment and border given for buttons are not compared
        // either.
        add("Command1", {{7560, 1080, 855, 375}, {}, {}, 9, true, left, false, u"かいし"_s});
        add("Command4", {{7560, 1560, 855, 375}, {}, {}, 9, true, left, false, u"つぎへ"_s});
        add("Command3", {{7560, 2040, 855, 375}, {}, {}, 9, true, left, false, u"やめる"_s});
        add("Label9", {{6960, 3120, 975, 255}, pink, {}, 9.75, true, left, true, u"さいてん"_s});
        add("Text1", {{6720, 3480, 1575, 375}, pink, {}, 9, true, left, false, {}});
        add("Label6_0", {{4800, 3960, 255, 255}, white, {}, 0, false, centre, false, u"2"_s});
        add("Label6_4", {{1920, 3960, 255, 255}, white, {}, 0, false, centre, false, u"10"_s});
        add("Label3_0", {{1440, 4680, 375, 375}, white, {}, 18, false, left, false, u"＋"_s});
        // This label's ink is the system's button text colour, so it must be named: an empty ink
        // would be compared with the system's WindowText.
        add("Label4", {{360, 5280, 1215, 495},
                       white,
                       QApplication::palette().color(QPalette::ButtonText),
                       15.75,
                       true,
                       left,
                       false,
                       {}});
        add("Text2", {{7320, 4320, 495, 375}, windowColour, {}, 12, true, right, false, {}});
        add("Label3_1", {{6840, 4680, 375, 375}, white, {}, 18, false, left, false, u"＋"_s});
        add("Text3", {{7320, 4680, 495, 375}, windowColour, {}, 12, true, right, false, {}});
        add("Text4", {{7080, 5280, 735, 375}, windowColour, {}, 12, true, right, false, {}});
        add("Label5", {{6120, 5280, 735, 255}, white, {}, 9, true, left, false, {}});
        add("Label2", {{960, 6360, 615, 255}, blue, {}, 0, false, left, false, u"ボタン"_s});
        add("Command2_0", {{960, 6720, 375, 375}, {}, {}, 9.75, true, left, false, u"0"_s});
        add("Command2_10", {{5760, 6720, 375, 375}, {}, {}, 9.75, true, left, false, u"10"_s});
        add("Command2_11", {{1440, 7200, 375, 375}, {}, {}, 9.75, true, left, false, u"11"_s});
        add("Command2_20", {{5760, 7200, 375, 375}, {}, {}, 9.75, true, left, false, u"20"_s});
        // For the frame the text is compared with the title, and the zero points leave its font
        // unchecked.
        add("Frame1",
            {{6720, 6240, 1215, 855}, blue, kit::rgb(0x0000FF), 0, true, left, false, u"えらんでね"_s});
        add("Option1", {{120, 240, 975, 165}, white, {}, 9, true, left, false, u"たし算"_s});
        add("Option2", {{120, 600, 975, 165}, white, {}, 9, true, left, false, u"ひき算"_s});
        add("Command5", {{0, 7200, 855, 375}, {}, {}, 8.25, true, left, false, u"いんさつ"_s});
    }
    void designTable() {
        QFETCH(QString, name);
        QFETCH(DesignRow, row);
        Program program;
        Form3* form = open(program);
        VerifyDesignRow(form, name, row);
    }

    // The mascot and the rows of circles at design.
    void shapes_data() {
        ShapeColumns();
        using Kind = kit::Shape::Kind;
        const QColor red = kit::rgb(0xFF0000), green = kit::rgb(0x00FF00), yellow = kit::rgb(0xFFFF00),
                     black = kit::rgb(0x000000), dark = kit::rgb(0x404040);
        // The second name is an empty optional, which stands for a shape that must have no border
        // at all, as opposed to the thin system-coloured one.
        const std::optional<QColor> thin = ThinBorder(), none;
        const auto add = AddShapeRow;
        add("Shape7_0", {Kind::Oval, yellow, black, {480, 3720, 495, 735}});
        add("Shape7_1", {Kind::Oval, yellow, thin, {1200, 3360, 495, 735}});
        add("Shape4_0", {Kind::Circle, yellow, thin, {120, 1800, 495, 495}});
        add("Shape4_2", {Kind::Circle, yellow, thin, {1080, 1680, 495, 495}});
        add("Shape3_0", {Kind::Oval, red, thin, {720, 2760, 375, 135}});
        add("Shape4_3", {Kind::Circle, black, dark, {1080, 2280, 135, 135}});
        // A circle's place need not be square: the row gives the bounding place of 135 by 375, not
        // the drawn diameter.
        add("Shape4_1", {Kind::Circle, black, dark, {600, 2160, 135, 375}});
        add("Shape4_5", {Kind::Circle, green, thin, {840, 2400, 135, 255}});
        add("Shape1", {Kind::Circle, yellow, thin, {360, 1920, 1095, 1095}});
        add("Shape3_1", {Kind::Oval, yellow, thin, {360, 2760, 1335, 1215}});
        add("Shape5_0", {Kind::Circle, red, none, {5160, 4440, 255, 255}});
        add("Shape5_9", {Kind::Circle, red, none, {1920, 4440, 255, 255}});
        add("Shape6_0", {Kind::Circle, green, none, {5160, 4800, 255, 255}});
        add("Shape6_9", {Kind::Circle, green, none, {1920, 4800, 255, 255}});
        add("Shape2_0", {Kind::Circle, kit::rgb(0xC04000), thin, {5160, 5280, 255, 255}});
        add("Shape2_10", {Kind::Circle, kit::rgb(0xC04000), thin, {5160, 5640, 255, 255}});
        add("Shape2_19", {Kind::Circle, kit::rgb(0xC04000), thin, {1920, 5640, 255, 255}});
    }
    void shapes() {
        QFETCH(QString, name);
        QFETCH(ShapeRow, row);
        Program program;
        Form3* form = open(program);
        VerifyShapeRow(form, name, row);
    }

    // The start button begins a game but keeps the last score text and verdict; nothing puts the
    // mascot back, and the result caption stays once shown.
    void startKeepsWhatTheLastGameLeft() {
        Program program;
        Form3* form = open(program);
        // Three right answers give 30 points, and seven wrong ones bring the answers to ten, which
        // ends the game and enables the start button for the second question below.
        poseAddition(program, form, 2, 2);
        for (int i = 0; i < 3; ++i) press(form, 4);
        for (int i = 0; i < 7; ++i) press(form, 1);
        QCOMPARE(form->Text1->text(), u"30てん／100てん"_s);
        QCOMPARE(form->Label1->text(), kEndPrompt);
        poseAddition(program, form, 1, 1);
        QCOMPARE(form->vars.Score, 0);
        QCOMPARE(form->vars.AnswerCount, 0);
        QCOMPARE(form->Text1->text(), u"30てん／100てん"_s);
        QCOMPARE(form->Label4->text(), u"はずれ "_s);
        QCOMPARE(form->Label5->text(), u"こたえ"_s);
        QCOMPARE(form->Label1->text(), kAdditionPrompt);
        QCOMPARE(leftOf(form, "Shape1"), 3360);
        QCOMPARE(leftOf(form, "Shape4_0"), 3120);
        QCOMPARE(form->Shape3[0]->place().top, 1900);
        QCOMPARE(form->Shape3[1]->place().top, 2500);
        // This is the first right answer of the new game, so the score is 10 and Shape1's step
        // comes round again. Its left is assigned, not increased; adding 3000 once more would give
        // 6360.
        press(form, 2);
        QCOMPARE(form->Text1->text(), u"10てん／100てん"_s);
        QCOMPARE(leftOf(form, "Shape1"), 3360);  // set again to the same left

        // The next button empties only the verdict; back in addition both signs read plus again.
        click(form->Option2);
        // Subtraction questions queue their draws with 9 where addition uses 5.
        program.random().pushDraw(9, 1, 4);
        program.random().pushDraw(9, 1, 4);
        click(form->Command4);
        QCOMPARE(form->Label4->text(), QString());
        QCOMPARE(form->Label5->text(), u"こたえ"_s);
        QCOMPARE(form->Text1->text(), u"10てん／100てん"_s);
        QCOMPARE(form->Label3[0]->text(), u"－"_s);
        click(form->Option1);
        program.random().pushDraw(5, 1, 3);
        program.random().pushDraw(5, 1, 1);
        click(form->Command4);
        QCOMPARE(form->Label3[0]->text(), u"＋"_s);
        QCOMPARE(form->Label3[1]->text(), u"＋"_s);
        // The circles of the earlier subtraction question are replaced, not added to: only the 3
        // red and 1 green of the new draws remain.
        QCOMPARE(shownCount(form->Shape5), 3);
        QCOMPARE(shownCount(form->Shape6), 1);
    }

    // The columns a and b are the draws in the order they are made; red and green are the circles
    // then shown. In subtraction the larger draw becomes red, so draws of 3 and 7 show 7 and 3
    // with answer 4, and the answer cannot go below 0.
    void question_data() {
        QTest::addColumn<bool>("addition");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("answer");
        QTest::newRow("addition 2 + 3") << true << 2 << 3 << 2 << 3 << 5;
        QTest::newRow("addition 5 + 5") << true << 5 << 5 << 5 << 5 << 10;
        QTest::newRow("subtraction, smaller drawn first") << false << 3 << 7 << 7 << 3 << 4;
        QTest::newRow("subtraction, larger drawn first") << false << 9 << 1 << 9 << 1 << 8;
        QTest::newRow("subtraction, equal draws") << false << 6 << 6 << 6 << 6 << 0;
    }
    void question() {
        QFETCH(bool, addition);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, answer);
        Program program;
        Form3* form = open(program);
        if (!addition) click(form->Option2);
        const int n = addition ? 5 : 9;
        program.random().pushDraw(n, 1, a);
        program.random().pushDraw(n, 1, b);
        click(form->Command1);
        // One question was posed, so one seeding is expected; the empty queue then proves that
        // both draws were used.
        QCOMPARE(program.random().seedings(), 1);
        QCOMPARE(program.random().pending(), std::size_t(0));
        QCOMPARE(form->Label1->text(), addition ? kAdditionPrompt : kSubtractionPrompt);
        const QString sign = addition ? u"＋"_s : u"－"_s;
        QCOMPARE(form->Label3[0]->text(), sign);
        QCOMPARE(form->Label3[1]->text(), sign);
        // Circles are shown from index 0 upwards, so a count of 2 shows indices 0 and 1, the two
        // at the right end.
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(form->Shape5[i]->isVisible(), i < red);
            QCOMPARE(form->Shape6[i]->isVisible(), i < green);
            // Posing a question lowers the rows by 120 twips from the design: red from 4440 to
            // 4560, green from 4800 to 4920, and the two answer rows from 5280 and 5640 to 5400
            // and 5760.
            QCOMPARE(form->Shape5[i]->place().top, 4560);
            QCOMPARE(form->Shape6[i]->place().top, 4920);
        }
        // The 20 answer circles are visible at design, so the question has to hide them before a
        // press can show its number.
        QCOMPARE(shownCount(form->Shape2), 0);
        QCOMPARE(form->Shape2[0]->place().top, 5400);
        QCOMPARE(form->Shape2[10]->place().top, 5760);
        for (auto* marker : form->Label6) QVERIFY(marker->isVisible());
        QVERIFY(!form->Command1->isEnabled() && form->Command4->isEnabled());
        QCOMPARE(form->Text2->text(), QString());
        // Limited to one data row so that the other rows do not write the same picture.
        if (addition && red == 2) renderToPng(form, u"Form3_question"_s);

        press(form, answer);
        QCOMPARE(form->Text2->text(), QString::number(red));
        QCOMPARE(form->Text3->text(), QString::number(green));
        QCOMPARE(form->Text4->text(), QString::number(answer));
        QCOMPARE(form->Label4->text(), u"あたり"_s);
        QCOMPARE(form->Label5->text(), u"こたえ"_s);
        QCOMPARE(form->Label1->text(), kRightPrompt);
        QCOMPARE(form->Text1->text(), u"10てん／100てん"_s);
        QCOMPARE(shownCount(form->Shape2), answer);
        if (addition && red == 2) renderToPng(form, u"Form3_answered"_s);

        // Buttons above the largest possible answer are always wrong.
        press(form, 11);
        QCOMPARE(form->Label4->text(), u"はずれ "_s);
        // A wrong press takes nothing away: the 10 points already earned stay.
        QCOMPARE(form->Text1->text(), u"10てん／100てん"_s);
    }

    // A press shows the circles below its number but hides none, so after 20 a press of 3 still
    // leaves 20 on view.
    void answerCircles_data() {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<int>("shown");
        QTest::newRow("0 shows none") << QList<int>{0} << 0;
        QTest::newRow("10 fills the first row") << QList<int>{10} << 10;
        QTest::newRow("20 shows all") << QList<int>{20} << 20;
        QTest::newRow("20 then 3 keeps all") << QList<int>{20, 3} << 20;
    }
    void answerCircles() {
        QFETCH(QList<int>, presses);
        QFETCH(int, shown);
        Program program;
        Form3* form = open(program);
        // The answer is 2 and none of the rows presses it, so the circles must appear for wrong
        // answers too.
        poseAddition(program, form, 1, 1);
        for (int v : presses) press(form, v);
        QCOMPARE(shownCount(form->Shape2), shown);
        // The count alone would accept any ten circles; this also fixes which ones are shown.
        for (int i = 0; i < 20; ++i) QCOMPARE(form->Shape2[i]->isVisible(), i < shown);
    }

    // The right answer twice on one question earns 20 and moves two pieces.
    void rightAnswerTwice() {
        Program program;
        Form3* form = open(program);
        poseAddition(program, form, 3, 4);
        press(form, 7);
        press(form, 7);
        QCOMPARE(form->Text1->text(), u"20てん／100てん"_s);
        QCOMPARE(leftOf(form, "Shape1"), 3360);
        QCOMPARE(leftOf(form, "Shape3_1"), 3360);
        // The third piece must still be at its design left, which shows that 20 points move no
        // more than two pieces.
        QCOMPARE(leftOf(form, "Shape4_0"), 120);
        QCOMPARE(form->vars.AnswerCount, 2);
    }

    // The tag takes the piece from index s / 10 - 1, so the row for 30 names entry 2, Shape4_0.
    void pieceMovesAtItsScore_data() {
        QTest::addColumn<int>("score");
        for (int s = 10; s <= 100; s += 10)
            QTest::newRow(
                qPrintable(u"%1 moves %2"_s.arg(s).arg(QLatin1String(kPiecesByScore[s / 10 - 1].name))))
                << s;
    }
    void pieceMovesAtItsScore() {
        QFETCH(int, score);
        Program program;
        Form3* form = open(program);
        poseAddition(program, form, 2, 2);
        // The question is 2 + 2, and pressing 4 repeatedly earns 10 each time without a new
        // question, so a score of 70 takes seven presses.
        for (int i = 0; i < score / 10; ++i) press(form, 4);
        for (int p = 0; p < 10; ++p) {
            const Piece& piece = kPiecesByScore[p];
            // Pieces whose score is not yet reached are checked as well: at 30, entries 0 to 2
            // have moved and the other seven keep their design left.
            QCOMPARE(leftOf(form, piece.name), (p + 1) * 10 <= score ? piece.newLeft : piece.designLeft);
        }
        QCOMPARE(control<kit::Shape>(form, u"Shape7_1"_s)->place().top, 3360);
        // Below 100 points fewer than ten answers were given, so the game is still running and the
        // end checks do not apply.
        if (score < 100) {
            QCOMPARE(form->Text1->text(), QString::number(score) + u"てん／100てん"_s);
            return;
        }
        // The tenth answer ends the game; the buttons keep answering.
        QCOMPARE(form->Text1->text(), u"100てん／100てん"_s);
        QCOMPARE(form->Label1->text(), kEndPrompt);
        QVERIFY(form->Command1->isEnabled() && !form->Command4->isEnabled());
        // The counters are cleared when the game ends although the text still reads 100; this is
        // why the next right press shows 10 and counts as answer 1.
        QCOMPARE(form->vars.Score, 0);
        QCOMPARE(form->vars.AnswerCount, 0);
        renderToPng(form, u"Form3_game_end"_s);
        press(form, 4);
        QCOMPARE(form->Text1->text(), u"10てん／100てん"_s);
        QCOMPARE(form->vars.AnswerCount, 1);
        QCOMPARE(form->Label1->text(), kRightPrompt);
    }

    void wrongAnswer() {
        Program program;
        Form3* form = open(program);
        poseAddition(program, form, 1, 2);
        // The answer is 3, so 4 is wrong. The score text appears with 0 points, the question stays
        // in Label1, and the caption in Label5 stays empty because no right answer has been given
        // yet.
        press(form, 4);
        QCOMPARE(form->Label4->text(), u"はずれ "_s);
        QCOMPARE(form->Text1->text(), u"0てん／100てん"_s);
        QCOMPARE(form->Label1->text(), kAdditionPrompt);
        QCOMPARE(form->Label5->text(), QString());
        // A wrong answer raises the mouth from 2760 to 1900 and flattens it from 135 to 80, while
        // the body goes up from 2760 to 2500 and keeps its size.
        const Twips mouth = form->Shape3[0]->place();
        QCOMPARE(QList<int>({mouth.left, mouth.top, mouth.width, mouth.height}),
                 QList<int>({720, 1900, 375, 80}));
        const Twips body = form->Shape3[1]->place();
        QCOMPARE(QList<int>({body.left, body.top, body.width, body.height}),
                 QList<int>({360, 2500, 1335, 1215}));
        // The correct result is filled in even though the pressed number was wrong.
        QCOMPARE(form->Text4->text(), u"3"_s);
        // A later right answer moves the changed mouth sideways only.
        for (int i = 0; i < 4; ++i) press(form, 3);
        QCOMPARE(form->Shape3[0]->place().left, 3720);
        QCOMPARE(form->Shape3[0]->place().top, 1900);
        QCOMPARE(form->Shape3[1]->place().top, 2500);
    }

    // Before any question the answer is empty and counts as 0.
    void pressesBeforeTheStart() {
        Program program;
        Form3* form = open(program);
        // With no question posed, 0 matches the empty answer and earns points like any right
        // press.
        press(form, 0);
        QCOMPARE(form->Label4->text(), u"あたり"_s);
        QCOMPARE(form->Text1->text(), u"10てん／100てん"_s);
        QCOMPARE(leftOf(form, "Shape1"), 3360);
        QCOMPARE(form->Label1->text(), kRightPrompt);
        QCOMPARE(form->Text2->text(), QString());
        // The boxes stay empty rather than showing 0, since no numbers have been drawn.
        QCOMPARE(form->Text4->text(), QString());
        // A press hides no circles, so all 20 of the design remain.
        QCOMPARE(shownCount(form->Shape2), 20);
        press(form, 5);
        QCOMPARE(form->Label4->text(), u"はずれ "_s);
        QCOMPARE(form->vars.AnswerCount, 2);
    }

    // After a reopening the presses go on grading the last question, from the score where it stood.
    void pressesAfterReopening() {
        Program program;
        Form3* form = open(program);
        poseAddition(program, form, 2, 3);
        press(form, 5);
        QCOMPARE(leftOf(form, "Shape1"), 3360);
        // Closing the window does not end the Program, which keeps the question and the score. The
        // form pointer has to be taken anew from the reopened window, whose controls are back at
        // their design state.
        program.quit(form, "Command3");
        form = open(program);
        QCOMPARE(form->Label1->text(), u"かいし ぼたん おしてね"_s);
        QCOMPARE(leftOf(form, "Shape1"), 360);
        QCOMPARE(form->Text1->text(), QString());
        press(form, 5);
        QCOMPARE(form->Label4->text(), u"あたり"_s);
        QCOMPARE(form->Text2->text(), u"2"_s);
        QCOMPARE(form->Text3->text(), u"3"_s);
        QCOMPARE(form->Text4->text(), u"5"_s);
        QCOMPARE(form->Text1->text(), u"20てん／100てん"_s);
        // The kept 10 points become 20, so the second piece moves in the new window. The first
        // stays at its design left, because its step at 10 was carried out in the old window only.
        QCOMPARE(leftOf(form, "Shape3_1"), 3360);
        QCOMPARE(leftOf(form, "Shape1"), 360);
        // Neither reopening nor grading seeds the generator; the one seeding comes from the
        // question posed before the quit.
        QCOMPARE(program.random().seedings(), 1);
    }

    // The next button at design poses a question without starting a new game.
    void nextBeforeStart() {
        Program program;
        Form3* form = open(program);
        // Earns 10 points before any start, so that there is a score for the next button to keep.
        // The start button would have set it back to 0, and the right answer below would then give
        // 10 instead of 20.
        press(form, 0);
        program.random().pushDraw(5, 1, 1);
        program.random().pushDraw(5, 1, 1);
        click(form->Command4);
        QCOMPARE(form->Label4->text(), QString());
        QCOMPARE(form->Text1->text(), u"10てん／100てん"_s);
        press(form, 2);
        QCOMPARE(form->Text1->text(), u"20てん／100てん"_s);
    }

    // A change of mode takes effect at the next question.
    void modeChangeAtNextQuestion() {
        Program program;
        Form3* form = open(program);
        poseAddition(program, form, 4, 3);
        click(form->Option2);
        // Choosing the other mode changes nothing on view, and the open question is still graded
        // as 4 + 3 = 7.
        QCOMPARE(form->Label3[0]->text(), u"＋"_s);
        press(form, 7);
        QCOMPARE(form->Label4->text(), u"あたり"_s);
        program.random().pushDraw(9, 1, 2);
        program.random().pushDraw(9, 1, 8);
        click(form->Command4);
        QCOMPARE(form->Label3[1]->text(), u"－"_s);
        QCOMPARE(form->Label1->text(), kSubtractionPrompt);
        // The draws were 2 and 8, so the larger goes to the red row.
        QCOMPARE(shownCount(form->Shape5), 8);
        QCOMPARE(shownCount(form->Shape6), 2);
        // One seeding for the start and one for the next button.
        QCOMPARE(program.random().seedings(), 2);
    }

    void stackingOrder() {
        Program program;
        Form3* form = open(program);
        QStringList order{u"Shape7_0"_s, u"Shape7_1"_s, u"Shape4_0"_s, u"Shape4_2"_s,
                          u"Label1"_s,   u"Label2"_s,   u"Label4"_s};
        // The red circles are split in the stacking: indices 0 to 4 lie in front of the mouth,
        // eyes and nose, 5 to 9 behind them.
        for (int i = 0; i < 5; ++i) order << kit::indexed("Shape5", i);
        order << u"Shape3_0"_s << u"Shape4_3"_s << u"Shape4_1"_s << u"Shape4_5"_s;
        for (int i = 5; i < 10; ++i) order << kit::indexed("Shape5", i);
        for (int i = 0; i < 10; ++i) order << kit::indexed("Shape6", i);
        order << u"Label3_0"_s << u"Line1_0"_s;
        for (int i = 0; i < 20; ++i) order << kit::indexed("Shape2", i);
        // Shape1 and Shape3_1, the head and the body, close the list: they must lie behind every
        // other listed name or they would cover the face.
        order << u"Line2"_s << u"Label3_1"_s << u"Label5"_s << u"Label8"_s << u"Label7_1"_s << u"Label7_0"_s
              << u"Label9"_s << u"Line1_1"_s << u"Line1_2"_s << u"Label6_4"_s << u"Label6_3"_s
              << u"Label6_2"_s << u"Label6_1"_s << u"Label6_0"_s << u"Shape1"_s << u"Shape3_1"_s;
        VerifyStackingOrder(form, order);

        // Each point is the middle of the piece's place: for the mouth 720 + 375 / 2 = 907 and
        // 2760 + 135 / 2 = 2827. PixelAt divides by 15, which gives pixel 60, 188.
        QCOMPARE(PixelAt(form, 907, 2827), kit::rgb(0xFF0000));   // mouth over the head
        QCOMPARE(PixelAt(form, 1147, 2347), kit::rgb(0x000000));  // eye over the head
        QCOMPARE(PixelAt(form, 907, 2527), kit::rgb(0x00FF00));   // nose over the head

        // Moved right, the mouth still lies over the head.
        poseAddition(program, form, 2, 2);
        // Four right answers move the head, the body, Shape4_0 and then the mouth, whose middle
        // goes from 907 to 3907. With head and body gone too, the old point shows the form's
        // background.
        for (int i = 0; i < 4; ++i) press(form, 4);
        QCOMPARE(PixelAt(form, 3907, 2827), kit::rgb(0xFF0000));
        QCOMPARE(PixelAt(form, 907, 2827), kit::rgb(0xC0FFFF));  // nothing left at the old place
    }

    // childAt() finding nothing at a shape's centre means that the shape takes no mouse input and
    // that no other control lies there, so the click goes to the form itself. The counters, texts
    // and seedings must then still be as they were on opening.
    void clicksOnShapesReachNoHandler() {
        Program program;
        Form3* form = open(program);
        for (kit::Shape* shape :
             {form->Shape1, form->Shape3[1], form->Shape2[0], form->Shape5[3], form->Shape7[0]}) {
            const QPoint centre = shape->geometry().center();
            QCOMPARE(form->childAt(centre), nullptr);
            QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, centre);
        }
        QCOMPARE(form->vars.AnswerCount, 0);
        QCOMPARE(form->Label1->text(), u"かいし ぼたん おしてね"_s);
        QCOMPARE(form->Text1->text(), QString());
        QCOMPARE(program.random().seedings(), 0);
    }
};

MIRUKADO_TEST_MAIN(Figures)
#include "test_figures.moc"
