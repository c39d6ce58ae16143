/*
 * Plays a counting drill through its widgets and checks what the pupil sees: prompts, verdicts,
 * score, figure and boxes. A test builds a Program, gets the window from open(), then clicks
 * buttons, presses pad keys or commits text. Two modes share the verdict labels, the score and the
 * answer counter: a fixed quiz about a drawn figure, answered on the pad, and a count of randomly
 * many boxes, answered in a text box. Counter and stored answers outlive a single question, so the
 * order of clicks decides what a key is graded against. Box counts become predictable by queueing
 * draws before the click that uses them.
 */
#include <QApplication>
#include <QTest>

#include "design_table.h"
#include "number_play.h"
#include "stacking.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The runs of blanks are part of the text, because the comparisons are exact. This prompt also
// stays up when a pad key is pressed before any start, and it comes back when the window is
// reopened in the middle of a game.
const QString kOpeningPrompt =
    u"えらんでねの １、か ２、を  えらんでね！つぎに       スタート ぼたん おしてね"_s;
const QString kEndPrompt = u"やめる か スタート を おしてね"_s;
const QString kBoxPrompt =
    u" みどり の はこ は いくつ ある。きいろのはこをクリックして こたえを いれてから さいてんを おしてください。 "_s;
// Shown after a box count is graded while the game goes on; the tenth grading shows kEndPrompt
// instead.
const QString kGradedPrompt = u"  こえをだしてかぞえて、                           つぎへ を おしてね！"_s;
const QString kTail = u"      かず の ぼたん を おしてこたえてください。"_s;

// The questions of the figure quiz as the pupil reads them, with their answers.
struct Asked {
    QString text;
    int answer;
};
// The index is both the place in the quiz and the value of AnswerCount while that question is
// open. Questions 4 and 5 have the same text but the answers 2 and 3, so only the figure tells
// them apart: by then the lower big square has moved away. The answers count shapes in the figure:
// question 7 adds five small and two big squares to 7, and question 8 adds the two dark circles to
// make 9.
const Asked kQuestions[10] = {
    {u"きいろ の まる は いくつ ある。"_s + kTail, 3},
    {u"くろいろ の まる は いくつ ある。"_s + kTail, 2},
    {u"きいろ まる と くろいろの まる と あわせて いくつ ある。"_s + kTail, 5},
    {u"みどりいろ の だえん と あかいろ の だえん あわせて いくつ ある。"_s + kTail, 2},
    {u"あかいろ の しかく と あかいろ の だえん あわせて いくつ ある。"_s + kTail, 2},
    {u"あかいろ の しかく と あかいろ の だえん あわせて いくつ ある。"_s + kTail, 3},
    {u"あかいろ の しかく が ふえました ちいさい しかく いくつ ある。"_s + kTail, 5},
    {u"ちいさい しかく と おおきい しかく ごうけい なんこ。"_s + kTail, 7},
    {u"あかのしかく と くろ の まる ごうけい なんこ。"_s + kTail, 9},
    {u" くろまる  と きいろまる みどり の まる ごうけい なんこ。"_s + kTail, 7},
};

// Gives the place in twips as one string, such as "3480,4320 1215x1215", so that a failed
// comparison prints all four numbers. The part before the blank is the position alone, which the
// figure game cuts out with section().
QString placeOf(const kit::Shape* shape) {
    const Twips p = shape->place();
    return u"%1,%2 %3x%4"_s.arg(p.left).arg(p.top).arg(p.width).arg(p.height);
}

// Returns null if the launched window is not a Form2. Activation is only a request to the window
// system, so a test that needs real keyboard focus still has to wait for it, as escapeAnswersZero
// does.
Form2* open(Program& program) {
    auto* form = qobject_cast<Form2*>(program.launch(0));
    if (form) form->activateWindow();
    return form;
}

// The pad key that shows a digit: "１" to "９" are keys 0 to 8, "０" is key 9.
void press(Form2* form, int digit) {
    click(form->Command2[static_cast<std::size_t>(digit == 0 ? 9 : digit - 1)]);
}

// Adds each bool as 0 or 1. In Qt isVisible() also requires the parents to be shown, so a box
// counts only while its window is on screen.
int visibleBoxes(Form2* form) {
    int shown = 0;
    for (auto* box : form->Label3) shown += box->isVisible();
    return shown;
}

// True only if all ten keys and their label are visible. It is not the opposite of padHidden: a
// half-shown pad fails both, so each test asks for the state it means.
bool padShown(Form2* form) {
    for (auto* key : form->Command2)
        if (!key->isVisible()) return false;
    return form->Label2->isVisible();
}

bool padHidden(Form2* form) {
    for (auto* key : form->Command2)
        if (key->isVisible()) return false;
    return !form->Label2->isVisible();
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name, which then runs once per row. A new test must therefore stay under "private
// slots".
class NumberPlay : public QObject {
    Q_OBJECT
private slots:
    void designAndLoad() {
        Program program;
        Form2* form = open(program);
        QVERIFY(form);
        // Loading the form seeds the random source once. The later counts build on this 1: a
        // figure game adds none, while each box question adds one.
        QCOMPARE(program.random().seedings(), 1);
        QCOMPARE(form->Label1->text(), kOpeningPrompt);
        QVERIFY(form->Label1->breaksAtBlanks());  // the blank run starts "スタート" on the second line
        QCOMPARE(form->Label6->text(), u"いちねんせい の かずあそび"_s);
        QVERIFY(form->Option1->isChecked());
        // The frame's caption is blue; its options keep the system's text colour.
        QCOMPARE(form->Frame1->palette().color(QPalette::WindowText), kit::rgb(0x0000FF));
        // In Qt a palette set on a parent passes on to its children, so the blue of the caption
        // could spread to the options; this line checks that it does not.
        QCOMPARE(form->Option2->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
        QVERIFY(form->Command1->isVisible());
        QVERIFY(!form->Command4->isVisible());
        QVERIFY(!form->Command5->isVisible());
        QCOMPARE(visibleBoxes(form), 0);
        // At load the hidden boxes still carry their design numbers, index plus one. Posing a box
        // question empties the ones it shows, as boxCount checks.
        QCOMPARE(form->Label3[49]->text(), u"50"_s);
        QVERIFY(padShown(form));
        QCOMPARE(form->Command2[6]->geometry().topLeft(), toPixels(6840, 5760));
        QCOMPARE(form->Command2[2]->geometry().topLeft(), toPixels(7800, 6720));
        QCOMPARE(form->Command2[9]->geometry().topLeft(), toPixels(6840, 7200));
        QCOMPARE(form->Label3[49]->geometry(), toPixels({4800, 7680, 375, 375}));
        QCOMPARE(form->Shape4[1]->kind(), kit::Shape::Kind::Circle);
        QCOMPARE(form->Shape4[1]->borderColour(), std::optional<QColor>(kit::rgb(0x404040)));
        QCOMPARE(form->Shape2[0]->borderColour(), std::nullopt);
        QCOMPARE(form->Shape3[1]->kind(), kit::Shape::Kind::Oval);
        // An image that cannot be loaded has the size 0 by 0, so the comparison also fails when no
        // picture was written. It expects one image pixel per form pixel.
        QVERIFY(QImage(renderToPng(form, u"Form2_design_state"_s)).size() == form->size());
    }

    // Every control of the design table: place, look and design text.
    void designTable_data() {
        // Qt Test needs the columns before the first row. A row name such as "Command2_6" is the
        // control's name and its index in the array.
        DesignColumns();
        const QColor white = kit::rgb(0xFFFFFF), blue = kit::rgb(0xC0C0FF), red = kit::rgb(0xFF0000);
        const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter;
        const auto add = AddDesignRow;
        add("Label1", {{2760, 1080, 4335, 720}, white, {}, 9.75, true, left, true, kOpeningPrompt});
        add("Label4", {{2760, 2040, 1455, 615}, white, red, 18, true, centre, false, {}});
        add("Command1", {{7200, 1200, 855, 375}, {}, {}, 9, true, left, false, u"スタート"_s});
        add("Command4", {{7200, 1680, 855, 375}, {}, {}, 9, true, left, false, u"つぎへ"_s});
        add("Command5", {{7200, 2040, 855, 375}, {}, {}, 9, true, left, false, u"さいてん"_s});
        add("Label5", {{6600, 3000, 855, 255}, blue, {}, 9, true, left, false, u"てんすう"_s});
        add("Text1", {{6600, 3360, 1695, 375}, white, {}, 9, true, left, false, {}});
        add("Frame1",
            {{6720, 4080, 1575, 975}, blue, kit::rgb(0x0000FF), 0, true, left, false, u"えらんでね"_s});
        // The places of the two options are measured inside Frame1, not on the form: 120 + 1335
        // fits the frame's width of 1575, and 600 + 165 its height of 975.
        add("Option1", {{120, 240, 1335, 165}, white, {}, 8.25, true, left, false, u"かずあて １"_s});
        add("Option2", {{120, 600, 1335, 165}, white, {}, 8.25, true, left, false, u"かずあて ２"_s});
        add("Label2", {{6840, 5400, 615, 255}, blue, {}, 9, true, left, false, u"ボタン"_s});
        add("Command2_6", {{6840, 5760, 375, 375}, {}, {}, 9, true, left, false, u"７"_s});
        add("Command2_4", {{7320, 6240, 375, 375}, {}, {}, 9, true, left, false, u"５"_s});
        add("Command2_2", {{7800, 6720, 375, 375}, {}, {}, 9, true, left, false, u"３"_s});
        add("Command2_9", {{6840, 7200, 375, 375}, {}, {}, 9, true, left, false, u"０"_s});
        add("Text2", {{5760, 6240, 975, 375}, kit::rgb(0xFFFF00), {}, 12, true, centre, false, {}});
        add("Label10", {{5760, 6840, 735, 255}, white, {}, 9.75, true, centre, false, {}});
        add("Label9", {{5760, 7080, 975, 375}, white, red, 12, true, centre, false, {}});
        add("Command3", {{7320, 7200, 855, 375}, {}, {}, 9, true, left, false, u"やめる"_s});
        add("Command6", {{7200, 7680, 975, 375}, {}, {}, 9, true, left, false, u"いんさつ"_s});
        const QColor boxGreen = kit::rgb(0x80FF80), boxInk = kit::rgb(0x008000);
        // Three samples stand for the fifty boxes, which lie ten to a row at steps of 480 twips.
        // Index 13 is column 3 of row 1: 480 + 3 * 480 = 1920 and 5760 + 480 = 6240. Index 49 is
        // column 9 of row 4, at 4800 and 7680.
        add("Label3_0", {{480, 5760, 375, 375}, boxGreen, boxInk, 9.75, false, centre, true, u"1"_s});
        add("Label3_13", {{1920, 6240, 375, 375}, boxGreen, boxInk, 9.75, false, centre, true, u"14"_s});
        add("Label3_49", {{4800, 7680, 375, 375}, boxGreen, boxInk, 9.75, false, centre, true, u"50"_s});
    }
    void designTable() {
        QFETCH(QString, name);
        QFETCH(DesignRow, row);
        Program program;
        Form2* form = open(program);
        VerifyDesignRow(form, name, row);
    }

    // The mascot and the red squares at design.
    void figureShapes_data() {
        ShapeColumns();
        using Kind = kit::Shape::Kind;
        const QColor red = kit::rgb(0xFF0000), green = kit::rgb(0x00FF00), yellow = kit::rgb(0xFFFF00),
                     dark = kit::rgb(0x404040);
        // An empty optional means a shape without a border, which is different from a border in
        // the thin default colour.
        const std::optional<QColor> thin = ThinBorder(), none;
        const auto add = AddShapeRow;
        add("Shape3_0", {Kind::Oval, red, thin, {1080, 2640, 735, 255}});
        add("Shape4_5", {Kind::Circle, green, thin, {1320, 2160, 255, 375}});
        add("Shape4_1", {Kind::Circle, dark, dark, {1560, 1920, 255, 255}});
        add("Shape4_3", {Kind::Circle, dark, dark, {960, 1920, 255, 255}});
        // The two big squares look like one tall block at design. This one ends at 3120 + 1215 =
        // 4335, past the other's top at 4320, and neither has a border to show the seam. That is
        // why question 4 counts one square and one oval as 2, and question 5, with the lower
        // square moved off, counts 3.
        add("Shape2_1", {Kind::Rectangle, red, none, {3480, 3120, 1215, 1215}});
        add("Shape2_0", {Kind::Rectangle, red, none, {3480, 4320, 1215, 1215}});
        add("Shape4_0", {Kind::Circle, yellow, thin, {240, 1680, 495, 495}});
        add("Shape4_2", {Kind::Circle, yellow, thin, {2040, 1680, 495, 495}});
        add("Shape4_4", {Kind::Circle, green, thin, {2160, 3600, 255, 375}});
        // The five small squares lie behind the upper big square, from its left edge at 3480 to
        // its right edge at 4440 + 255 = 4695. They come into sight only when question 6 moves
        // that square away.
        add("Shape5_0", {Kind::Rectangle, red, none, {3480, 3480, 255, 255}});
        add("Shape5_1", {Kind::Rectangle, red, none, {3720, 3240, 255, 255}});
        add("Shape5_2", {Kind::Rectangle, red, none, {3960, 3480, 255, 255}});
        add("Shape5_3", {Kind::Rectangle, red, none, {4200, 3240, 255, 255}});
        add("Shape5_4", {Kind::Rectangle, red, none, {4440, 3480, 255, 255}});
        add("Shape1", {Kind::Circle, yellow, thin, {600, 1680, 1575, 1575}});
        add("Shape3_1", {Kind::Oval, green, thin, {480, 3000, 1815, 2655}});
    }
    void figureShapes() {
        QFETCH(QString, name);
        QFETCH(ShapeRow, row);
        Program program;
        Form2* form = open(program);
        VerifyShapeRow(form, name, row);
    }

    // Ten right answers in order, and the figure as each question leaves it.
    void figureGameOfTenRight() {
        Program program;
        Form2* form = open(program);
        click(form->Command1);
        QVERIFY(!form->Command1->isVisible());
        QVERIFY(form->Command4->isVisible() && form->Command4->isEnabled());
        QVERIFY(form->Text2->isVisible());
        struct Figure {
            const char* lower;
            const char* upper;
            const char* head;
            bool mouthCircle;
        };
        // Row k is the figure while question k is shown, and the changes add up. Question 5 moves
        // the lower square, 6 moves the upper one and uncovers the small squares, 7 turns the
        // mouth into a white circle, and 8 and 9 each move the head. A change made by one question
        // must still hold in the rows after it.
        const Figure figures[10] = {
            {"3480,4320", "3480,3120", "600,1680", false}, {"3480,4320", "3480,3120", "600,1680", false},
            {"3480,4320", "3480,3120", "600,1680", false}, {"3480,4320", "3480,3120", "600,1680", false},
            {"3480,4320", "3480,3120", "600,1680", false}, {"5280,4440", "3480,3120", "600,1680", false},
            {"5280,4440", "5280,2640", "600,1680", false}, {"5280,4440", "5280,2640", "600,1680", true},
            {"5280,4440", "5280,2640", "5160,1920", true}, {"5280,4440", "5280,2640", "3360,3720", true},
        };
        for (int k = 0; k < 10; ++k) {
            // The start button itself poses question 0, so the next button is clicked only before
            // the later ones.
            if (k > 0) click(form->Command4);
            QCOMPARE(form->Label1->text(), kQuestions[k].text);
            QCOMPARE(form->Label4->text(), QString());
            QCOMPARE(form->Text2->text(), QString());
            QCOMPARE(form->Label9->text(), QString());
            // The next button leaves the caption of the correct answer; only the start empties it.
            QCOMPARE(form->Label10->text(), k > 0 ? u"こたえ"_s : QString());
            // Only the position is compared here; section() cuts "3480,4320 1215x1215" down to
            // "3480,4320".
            QCOMPARE(placeOf(form->Shape2[0]).section(u' ', 0, 0), QString::fromLatin1(figures[k].lower));
            QCOMPARE(placeOf(form->Shape2[1]).section(u' ', 0, 0), QString::fromLatin1(figures[k].upper));
            QCOMPARE(placeOf(form->Shape1).section(u' ', 0, 0), QString::fromLatin1(figures[k].head));
            QCOMPARE(form->Shape3[0]->kind(),
                     figures[k].mouthCircle ? kit::Shape::Kind::Circle : kit::Shape::Kind::Oval);
            QCOMPARE(*form->Shape3[0]->fillColour(), kit::rgb(figures[k].mouthCircle ? 0xFFFFFF : 0xFF0000));
            if (k == 8) renderToPng(form, u"Form2_figure_question_9"_s);
            press(form, kQuestions[k].answer);
            QCOMPARE(form->Label4->text(), u"あたり"_s);
            // The pupil's answer ends in a blank after the counter word and the correct answer
            // below does not, so the two strings cannot be shared.
            QCOMPARE(form->Text2->text(), QString::number(kQuestions[k].answer) + u" こ "_s);
            QCOMPARE(form->Label10->text(), u"こたえ"_s);
            QCOMPARE(form->Label9->text(), QString::number(kQuestions[k].answer) + u" こ"_s);
            QCOMPARE(form->Text1->text(), QString::number(10 * (k + 1)) + u"てん／100てん"_s);
            // Grading a right answer opens the mouth: the top goes from 2640 to 2650 and the
            // height from 255 to 400, while left and width stay the same.
            QCOMPARE(placeOf(form->Shape3[0]), u"1080,2650 735x400"_s);
            // The question stays readable after an answer until the next button is clicked. The
            // tenth answer is the exception, as it puts up the end prompt at once.
            if (k < 9) QCOMPARE(form->Label1->text(), kQuestions[k].text);
        }
        QCOMPARE(form->Text1->text(), u"100てん／100てん"_s);
        QCOMPARE(form->Label1->text(), kEndPrompt);
        QVERIFY(form->Command4->isVisible() && !form->Command4->isEnabled());
        QVERIFY(form->Command1->isVisible() && form->Command1->isEnabled());
        // The end of the game clears the counters but leaves the score text of 100 on screen, so
        // the text must not be used to read the state of the next game.
        QCOMPARE(form->vars.Score, 0);
        QCOMPARE(form->vars.AnswerCount, 0);
        QCOMPARE(program.random().seedings(), 1);
        renderToPng(form, u"Form2_figure_game_end"_s);

        // A new start puts the figure back.
        click(form->Command1);
        // The checks cover whatever the ten questions and the gradings changed, the mouth's size,
        // kind and colour included. A start that missed one would pose question 0 over a figure
        // that no longer fits its answers.
        QCOMPARE(placeOf(form->Shape2[0]), u"3480,4320 1215x1215"_s);
        QCOMPARE(placeOf(form->Shape2[1]), u"3480,3120 1215x1215"_s);
        QCOMPARE(placeOf(form->Shape1), u"600,1680 1575x1575"_s);
        QCOMPARE(placeOf(form->Shape3[0]), u"1080,2640 735x255"_s);
        QCOMPARE(form->Shape3[0]->kind(), kit::Shape::Kind::Oval);
        QCOMPARE(*form->Shape3[0]->fillColour(), kit::rgb(0xFF0000));
        QCOMPARE(form->Text1->text(), QString());
        QCOMPARE(form->Label9->text(), QString());
        QCOMPARE(form->Label10->text(), QString());
        QCOMPARE(form->Label4->text(), QString());
        QCOMPARE(form->Label1->text(), kQuestions[0].text);
        QVERIFY(!form->Command1->isVisible());
        QVERIFY(form->Command4->isVisible() && form->Command4->isEnabled());
    }

    // Once the mouth is a circle, a right answer makes it 400 across and a wrong one 100.
    void mouthAsCircle() {
        Program program;
        Form2* form = open(program);
        click(form->Command1);
        // Seven right answers, each followed by the next button, score 70 and bring up question 7,
        // the first one with the circle mouth.
        for (int k = 0; k < 7; ++k) {
            press(form, kQuestions[k].answer);
            click(form->Command4);
        }
        press(form, 1);
        QCOMPARE(form->Label4->text(), u"はずれ "_s);
        // The place keeps its width of 735, but a circle is drawn to the shorter side of its
        // place, so the height alone sets its size.
        QCOMPARE(placeOf(form->Shape3[0]), u"1080,2650 735x100"_s);
        QCOMPARE(form->Shape3[0]->kind(), kit::Shape::Kind::Circle);
        QCOMPARE(form->Text1->text(), u"70てん／100てん"_s);
    }

    // No question has been posed yet, so the stored answer is still 0. The key "０" is therefore
    // right and any other digit wrong, although the screen asks for neither.
    void padBeforeAnyStart_data() {
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("mouthHeight");
        QTest::newRow("0 is right") << 0 << u"あたり"_s << u"10てん／100てん"_s << 400;
        QTest::newRow("3 is wrong") << 3 << u"はずれ "_s << u"0てん／100てん"_s << 100;
    }
    void padBeforeAnyStart() {
        QFETCH(int, digit);
        QFETCH(QString, verdict);
        QFETCH(QString, score);
        QFETCH(int, mouthHeight);
        Program program;
        Form2* form = open(program);
        press(form, digit);
        QCOMPARE(form->Label4->text(), verdict);
        QCOMPARE(form->Label9->text(), u"0 こ"_s);
        QCOMPARE(form->Text2->text(), QString::number(digit) + u" こ "_s);
        QCOMPARE(form->Text1->text(), score);
        QCOMPARE(placeOf(form->Shape3[0]), u"1080,2650 735x%1"_s.arg(mouthHeight));
        // A press before the start counts as an answer like any other and moves the counter on,
        // while the opening prompt stays.
        QCOMPARE(form->vars.AnswerCount, 1);
        QCOMPARE(form->Label1->text(), kOpeningPrompt);
    }

    // The second key on one question answers the next question's stored answer, and the next button
    // then skips that question and its change to the figure.
    void twoKeysOnOneQuestion() {
        Program program;
        Form2* form = open(program);
        click(form->Command1);
        for (int k = 0; k < 4; ++k) {
            press(form, kQuestions[k].answer);
            click(form->Command4);
        }
        QCOMPARE(form->Label1->text(), kQuestions[4].text);
        // Question 4 is answered rightly, and the press moves the counter on to 5 while question 4
        // is still on screen.
        press(form, 2);
        QCOMPARE(form->Label4->text(), u"あたり"_s);
        // A 3 would be right if question 5 had been posed, because posing it is what stores its
        // answer. The press moves the counter to 6, so the next button shows question 6. The score
        // stays at 50: four answers in the loop and one on question 4.
        press(form, 3);  // question 5 was never shown in this run: its answer is still 0
        QCOMPARE(form->Label4->text(), u"はずれ "_s);
        QCOMPARE(form->Label9->text(), u"0 こ"_s);
        QCOMPARE(form->Text1->text(), u"50てん／100てん"_s);
        click(form->Command4);
        QCOMPARE(form->Label1->text(), kQuestions[6].text);
        QCOMPARE(placeOf(form->Shape2[0]), u"3480,4320 1215x1215"_s);  // question 5 did not move it
        QCOMPARE(placeOf(form->Shape2[1]), u"5280,2640 1215x1215"_s);

        // In a later game the skipped question's answer is the one stored when it was last shown.
        Program again;
        Form2* second = open(again);
        click(second->Command1);
        // A whole game is played first so that all ten questions are shown and their answers
        // stored. The loop leaves out the last click because the next button is disabled after the
        // tenth answer.
        for (int k = 0; k < 10; ++k) {
            press(second, kQuestions[k].answer);
            if (k < 9) click(second->Command4);
        }
        click(second->Command1);
        press(second, 3);
        press(second, 2);  // graded against question 1's answer, 2
        QCOMPARE(second->Label4->text(), u"あたり"_s);
        QCOMPARE(second->Text1->text(), u"20てん／100てん"_s);
        click(second->Command4);
        QCOMPARE(second->Label1->text(), kQuestions[2].text);
    }

    // The tenth press ends the game however it fell; after the end the pad keeps answering.
    void keysAfterGameEnd() {
        Program program;
        Form2* form = open(program);
        click(form->Command1);
        // No next button is clicked, so only question 0 is ever posed. The first 1 is graded
        // against its answer 3 and the other nine against stored answers of 0, which makes ten
        // wrong answers.
        for (int i = 0; i < 10; ++i) press(form, 1);
        QCOMPARE(form->Label1->text(), kEndPrompt);
        QCOMPARE(form->Text1->text(), u"0てん／100てん"_s);
        QCOMPARE(form->vars.AnswerCount, 0);
        press(form, 3);  // graded against question 0 of the finished game
        QCOMPARE(form->Label4->text(), u"あたり"_s);
        QCOMPARE(form->Text1->text(), u"10てん／100てん"_s);
        QCOMPARE(form->Label1->text(), kEndPrompt);
        QCOMPARE(form->vars.AnswerCount, 1);
        // One press after the end and these nine make ten again, so the counters return to 0 a
        // second time without any start. What ends a game is the number of presses, not the number
        // of questions shown.
        for (int i = 0; i < 9; ++i) press(form, 0);
        QCOMPARE(form->vars.AnswerCount, 0);
        QCOMPARE(form->vars.Score, 0);
        QCOMPARE(form->Label1->text(), kEndPrompt);
        QVERIFY(form->Command1->isVisible() && form->Command1->isEnabled());
    }

    void escapeAnswersZero() {
        Program program;
        Form2* form = open(program);
        // Without this wait the key could be sent before the window is active.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_Escape);
        QCOMPARE(form->Text2->text(), u"0 こ "_s);
        QCOMPARE(form->Label4->text(), u"あたり"_s);
        QCOMPARE(form->Text1->text(), u"10てん／100てん"_s);

        // The start sets the counter back to 0, so the next Esc is answer 1 of the new game. It is
        // graded against question 0, whose answer is 3, and is now wrong where the first Esc was
        // right.
        click(form->Command1);
        click(form->Text2);
        // The key goes to the text box here, not to the form: Esc has to work as "０" even while
        // the pupil's cursor is in the box.
        QTest::keyClick(form->Text2, Qt::Key_Escape);
        QCOMPARE(form->Text2->text(), u"0 こ "_s);
        QCOMPARE(form->Label4->text(), u"はずれ "_s);
        QCOMPARE(form->vars.AnswerCount, 1);

        // With the box count chosen the pad is hidden, and Esc presses nothing. (The start button stays
        // hidden until this figure game ends, so the pupil cannot start the box count yet.)
        click(form->Option2);
        QVERIFY(!form->Command2[9]->isVisible());
        const int answers = form->vars.AnswerCount;
        QTest::keyClick(form->Text2, Qt::Key_Escape);
        QCOMPARE(form->vars.AnswerCount, answers);
        QCOMPARE(form->Label4->text(), u"はずれ "_s);
    }

    // Score, counter and stored answers live on when the window closes within the same Program,
    // while prompt and figure return to their design state.
    void reopenedMidGame() {
        Program program;
        Form2* form = open(program);
        click(form->Command1);
        for (int k = 0; k < 2; ++k) {
            press(form, kQuestions[k].answer);
            click(form->Command4);
        }
        program.quit(form, "Command3");
        form = open(program);
        QCOMPARE(form->Label1->text(), kOpeningPrompt);
        QCOMPARE(placeOf(form->Shape3[0]), u"1080,2640 735x255"_s);
        // Two right answers before the closing gave 20 points and left the counter at 2. The 5
        // matches the stored answer of question 2 and brings 30, although the reopened window
        // shows no question.
        press(form, 5);  // question 2 was shown before the window closed
        QCOMPARE(form->Label4->text(), u"あたり"_s);
        QCOMPARE(form->Text1->text(), u"30てん／100てん"_s);
        QCOMPARE(program.random().seedings(), 2);
    }

    void boxCount_data() {
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("right");
        QTest::newRow("2 boxes, 2") << 2 << u"2"_s << true;
        QTest::newRow("50 boxes, 50") << 50 << u"50"_s << true;
        // The entry is read by its leading number, so the counter word after 17 does no harm. A
        // fraction is not cut off, though: 17.5 is not 17. An empty entry is graded as wrong
        // rather than refused.
        QTest::newRow("17 boxes, 17こ") << 17 << u"17こ"_s << true;
        QTest::newRow("17 boxes, 17.5") << 17 << u"17.5"_s << false;
        QTest::newRow("17 boxes, empty") << 17 << QString() << false;
    }
    void boxCount() {
        QFETCH(int, boxes);
        QFETCH(QString, entry);
        QFETCH(bool, right);
        Program program;
        Form2* form = open(program);
        click(form->Option2);
        QVERIFY(padHidden(form));
        QVERIFY(!form->Command4->isEnabled());
        // The draw must be queued before the start button uses it. The number of boxes is one more
        // than the value drawn: 1 shows 2 boxes and 49 shows all fifty.
        program.random().pushDraw(49, 1, boxes - 1);
        click(form->Command1);
        QCOMPARE(program.random().seedings(), 2);
        QCOMPARE(form->Label1->text(), kBoxPrompt);
        QCOMPARE(visibleBoxes(form), boxes);
        for (int i = 0; i < 50; ++i) {
            // The boxes shown are the first ones without gaps. Their design numbers have to be
            // gone, or the last box would give the answer away.
            QCOMPARE(form->Label3[i]->isVisible(), i < boxes);
            if (i < boxes) QCOMPARE(form->Label3[i]->text(), QString());
        }
        QVERIFY(!form->Command1->isVisible());
        QVERIFY(!form->Command4->isVisible());
        QVERIFY(form->Command5->isVisible() && form->Command5->isEnabled());
        QVERIFY(form->Text2->isVisible());
        QCOMPARE(form->focusWidget(), form->Text2);
        QVERIFY(padHidden(form));
        // The row with the empty entry leaves the box untouched, so it grades a question the pupil
        // never answered.
        if (!entry.isEmpty()) commitText(form->Text2, entry);
        if (boxes == 50) renderToPng(form, u"Form2_box_count_50"_s);
        click(form->Command5);
        QCOMPARE(form->Label4->text(), right ? u"あたり"_s : u"はずれ "_s);
        QCOMPARE(form->Label10->text(), u"こたえ"_s);
        QCOMPARE(form->Label9->text(), QString::number(boxes) + u" こ"_s);
        QCOMPARE(form->Text1->text(), right ? u"10てん／100てん"_s : u"0てん／100てん"_s);
        QCOMPARE(form->Label1->text(), kGradedPrompt);
        if (boxes == 2) renderToPng(form, u"Form2_box_count_graded"_s);
        QVERIFY(!form->Command5->isVisible());
        QVERIFY(form->Command4->isVisible() && form->Command4->isEnabled());
        // The boxes stay after grading, since the prompt now asks the pupil to count them aloud.
        QCOMPARE(visibleBoxes(form), boxes);
        // A click on the mode already selected chooses nothing anew: the next button stays usable.
        click(form->Option2);
        QVERIFY(form->Option2->isChecked());
        QVERIFY(form->Command4->isEnabled());

        // A draw of 1 shows two boxes, so in the rows with 17 or 50 the next question also has to
        // hide boxes left from the one before.
        program.random().pushDraw(49, 1, 1);
        click(form->Command4);
        QCOMPARE(program.random().seedings(), 3);
        QCOMPARE(visibleBoxes(form), 2);
        QCOMPARE(form->Label4->text(), QString());
        QCOMPARE(form->Label9->text(), QString());
        QCOMPARE(form->Text2->text(), QString());
        QVERIFY(form->Command5->isVisible() && !form->Command4->isVisible());
    }

    void boxCountGameOfTen() {
        Program program;
        Form2* form = open(program);
        click(form->Option2);
        // All ten draws are queued at once and used in order, one per question. Question q draws q
        // + 2 and shows q + 3 boxes, so the answers run from 3 to 12 and the last twelve boxes are
        // still there at the end.
        for (int q = 0; q < 10; ++q) program.random().pushDraw(49, 1, q + 2);
        click(form->Command1);
        for (int q = 0; q < 10; ++q) {
            if (q > 0) click(form->Command4);
            commitText(form->Text2, QString::number(q + 3));
            click(form->Command5);
        }
        QCOMPARE(form->Text1->text(), u"100てん／100てん"_s);
        QCOMPARE(form->Label1->text(), kEndPrompt);
        QVERIFY(form->Command4->isVisible() && !form->Command4->isEnabled());
        QVERIFY(!form->Command5->isVisible());
        QVERIFY(form->Command1->isVisible() && form->Command1->isEnabled());
        QCOMPARE(visibleBoxes(form), 12);
        // One seeding from the load and one for each of the ten questions.
        QCOMPARE(program.random().seedings(), 11);
        renderToPng(form, u"Form2_box_count_game_end"_s);

        // Back to the figure quiz: the start hides the boxes and brings the pad back.
        click(form->Option1);
        click(form->Command1);
        QCOMPARE(visibleBoxes(form), 0);
        QVERIFY(padShown(form));
        QCOMPARE(form->Label1->text(), kQuestions[0].text);
        QCOMPARE(form->Text1->text(), QString());
    }

    // Choosing the box count during a figure game leaves only the quit button to lead on.
    void secondModeDuringFigureGame() {
        Program program;
        Form2* form = open(program);
        click(form->Command1);
        click(form->Option2);
        // A button can be used only if it is both visible and enabled. Each of these three lacks
        // one of the two: start and grade are hidden, and next is disabled.
        QVERIFY(!form->Command1->isVisible() && form->Command1->isEnabled());
        QVERIFY(form->Command4->isVisible() && !form->Command4->isEnabled());
        QVERIFY(!form->Command5->isVisible() && form->Command5->isEnabled());
        QVERIFY(padHidden(form));
        // The call goes past the hidden pad. Key 2 is "３", the right answer to the open question
        // 0, so an unchanged counter shows that the mode blocks it and not a wrong digit.
        form->AnswerWithKey(2);  // a key of the figure quiz does nothing in the box count
        QCOMPARE(form->vars.AnswerCount, 0);
    }

    // Choosing the figure quiz during a box-count question: the question is still graded, and the next
    // button then poses a figure question that the hidden pad cannot answer.
    void firstModeDuringBoxQuestion() {
        Program program;
        Form2* form = open(program);
        click(form->Option2);
        program.random().pushDraw(49, 1, 4);
        click(form->Command1);
        click(form->Option1);
        QVERIFY(form->Command5->isVisible());
        commitText(form->Text2, u"5"_s);
        click(form->Command5);
        QCOMPARE(form->Label4->text(), u"あたり"_s);
        click(form->Command4);
        // The graded box count was answer 1, so the next button takes figure question 1 and
        // question 0 is left out. The five boxes stay too, as it is the start button that clears
        // them.
        QCOMPARE(form->vars.AnswerCount, 1);
        QCOMPARE(form->Label1->text(), kQuestions[1].text);
        QVERIFY(padHidden(form));
        QCOMPARE(visibleBoxes(form), 5);
        QVERIFY(!form->Command5->isVisible());
        // The question is chosen by the counter, which only an answer moves on. Clicking next
        // again without one poses question 1 once more.
        click(form->Command4);
        QCOMPARE(form->Label1->text(), kQuestions[1].text);
        QCOMPARE(form->vars.AnswerCount, 1);
    }

    void stackingOrder() {
        Program program;
        Form2* form = open(program);
        // Listed from front to back: the mouth and the eyes come before the head, Shape1, and the
        // head before the body, Shape3_1.
        QStringList order{u"Shape3_0"_s, u"Shape4_5"_s, u"Shape4_1"_s, u"Shape4_3"_s,
                          u"Shape2_1"_s, u"Shape2_0"_s, u"Shape4_0"_s, u"Shape4_2"_s,
                          u"Shape4_4"_s, u"Label1"_s,   u"Label2"_s};
        for (int i = 0; i < 50; ++i) order << kit::indexed("Label3", i);
        for (int i = 0; i < 5; ++i) order << kit::indexed("Shape5", i);
        order << u"Label5"_s << u"Label8"_s << u"Line1_1"_s << u"Label7_1"_s << u"Label7_0"_s << u"Line1_0"_s
              << u"Label6"_s << u"Label9"_s << u"Label10"_s << u"Shape1"_s << u"Shape3_1"_s << u"Label4"_s;
        VerifyStackingOrder(form, order);

        // Where they overlap, the shape in front is the one seen.
        QCOMPARE(PixelAt(form, 1687, 2047), kit::rgb(0x404040));  // eye over the head
        QCOMPARE(PixelAt(form, 1447, 2767), kit::rgb(0xFF0000));  // mouth over the head
        QCOMPARE(PixelAt(form, 1387, 3150), kit::rgb(0xFFFF00));  // head over the body
        QCOMPARE(PixelAt(form, 3607, 3607), kit::rgb(0xFF0000));  // the big square hides a small one
        QCOMPARE(PixelAt(form, 3750, 3270), kit::rgb(0xFF0000));
        click(form->Command1);
        // Eight rounds lead to question 8, where both big squares and the head have moved.
        for (int k = 0; k < 8; ++k) {
            press(form, kQuestions[k].answer);
            click(form->Command4);
        }
        // The head now spans 5160 to 6735 across and 1920 to 3495 down, and the upper square
        // begins at 5280,2640. The height 2900 lies in both, so the square's red must win; 2500
        // lies above the square, so the head's yellow shows.
        QCOMPARE(PixelAt(form, 5500, 2900), kit::rgb(0xFF0000));  // moved square over the moved head
        QCOMPARE(PixelAt(form, 5500, 2500), kit::rgb(0xFFFF00));
        QCOMPARE(PixelAt(form, 3500, 3500), kit::rgb(0xFF0000));  // a small square, now uncovered...
        // This point is above the first small square, whose top is 3480, and left of the second,
        // which begins at 3720, so the form's background shows through.
        QCOMPARE(PixelAt(form, 3500, 3300), kit::rgb(0xC0FFFF));  // ...in its zigzag
    }

    void clicksOnShapesReachNoHandler() {
        Program program;
        Form2* form = open(program);
        click(form->Command1);
        const QString prompt = form->Label1->text();
        for (kit::Shape* shape : {form->Shape1, form->Shape3[1], form->Shape2[1], form->Shape3[0]}) {
            const QPoint centre = shape->geometry().center();
            // Null means that no child widget takes the mouse at this point, so a real click would
            // land on the form itself, just where the next line sends it.
            QCOMPARE(form->childAt(centre), nullptr);
            QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, centre);
        }
        QCOMPARE(form->vars.AnswerCount, 0);
        QCOMPARE(form->Label1->text(), prompt);
        QCOMPARE(form->Label4->text(), QString());
        QCOMPARE(form->Text1->text(), QString());
    }
};

// Supplies main() for the class. The moc include has to follow, because a Q_OBJECT class defined
// in a .cpp file gets its meta-object code from there.
MIRUKADO_TEST_MAIN(NumberPlay)
#include "test_number_play.moc"
