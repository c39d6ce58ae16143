/*
 * Checks the elevator worksheet, a Form6 window: its layout and colours, the numbers that a start
 * lays out, and the score and corrections that grading gives. init() builds a new Program, open()
 * launches the window from it, and the helpers click and type into its controls. Where a test
 * needs known numbers, it queues draws before the click on Command1, because the start takes them
 * in order. Grading with Command3 then reads the boxes, the selected operation and the numbers
 * kept in form->vars.
 */
#include <QApplication>
#include <QTest>
#include <memory>

#include "elevator_checks.h"
#include "elevator_sums.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace elevator_checks;

constexpr int kLaunch = 4;

// The chains of the fixed sheet the grading tests lay out: left step 3, right step 5.
const QStringList kAdditionAnswers{u"6"_s,  u"9"_s,  u"12"_s, u"15"_s, u"18"_s, u"21"_s,
                                   u"10"_s, u"15"_s, u"20"_s, u"25"_s, u"30"_s, u"35"_s};
// Entries 0 to 5 belong to the left column and 6 to 11 to the right, floor 1 first. Addition
// begins with the step itself, so the left column runs from 3 + 3 = 6 to 21. Subtraction begins at
// six times the step, 18 and 30, so the left column runs from 18 - 3 = 15 down, and both columns
// end at 0.
const QStringList kSubtractionAnswers{u"15"_s, u"12"_s, u"9"_s,  u"6"_s,  u"3"_s, u"0"_s,
                                      u"25"_s, u"20"_s, u"15"_s, u"10"_s, u"5"_s, u"0"_s};

}  // namespace

// Elevator sums, driven through the main menu as a pupil works it.
class ElevatorSums : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // Returns null if the menu gives another window. It only warns, because QVERIFY contains a
    // return without a value and cannot stand in a function that returns a pointer; callers check
    // the result before they use it.
    Form6* open() {
        auto* form = qobject_cast<Form6*>(program->launch(kLaunch));
        if (!form) qWarning("Form6 did not open");
        return form;
    }
    // By default a failed QVERIFY here leaves only this helper: the failure is recorded, but the
    // calling test runs on with the wrong option selected.
    void choose(QRadioButton* option) {
        click(option);
        QVERIFY(option->isChecked());
    }
    // Lays out the sheet with left step 3 and right step 5 at level 1.
    void startFixedSheet(Form6* form, bool subtraction) {
        // Operation and level have to be chosen before the start, which lays out the sheet by
        // them. Level 1 is needed because the draws queued below are for nine values from 1, the
        // range of that level.
        choose(subtraction ? form->Option2 : form->Option1);
        choose(form->Option5);
        // The left step is drawn first, so 3 goes in before 5. The two must differ: a right step
        // equal to the left one is drawn again, which would need a further queued value.
        program->random().pushDraw(9, 1, 3);
        program->random().pushDraw(9, 1, 5);
        click(form->Command1);
        // A value left in the queue would become the left step of the next start in the same test.
        QCOMPARE(program->random().pending(), std::size_t{0});
    }
    // Entry i goes into Text1[i], so the list may be no longer than the twelve boxes. Empty
    // entries are skipped, which leaves a box as it was; that equals an empty answer only where
    // the box is still empty.
    void type(Form6* form, const QStringList& entries) {
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (!entries[i].isEmpty()) commitText(form->Text1[static_cast<std::size_t>(i)], entries[i]);
    }

private slots:
    // QTest calls this before a test function and again for each data row, so numbers kept from an
    // earlier sheet cannot reach the next row. Several expected values rest on start numbers that
    // are still 0.
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    // Positions are in pixels and relative to the parent widget, which is why the options inside
    // Frame1 and Frame2 both begin at (8, 16). Rules are given by their two end points instead of
    // position and size.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("prompt") << u"Label3"_s << QRect(8, 48, 240, 48) << u"上から下に計算を を しよう。"_s;
        QTest::newRow("score label") << u"Label17"_s << QRect(368, 48, 73, 25) << QString();
        QTest::newRow("start button") << u"Command1"_s << QRect(480, 48, 57, 25) << u"スタート"_s;
        QTest::newRow("grade button") << u"Command3"_s << QRect(480, 80, 57, 25) << u"さいてん"_s;
        QTest::newRow("mode frame") << u"Frame1"_s << QRect(456, 144, 81, 73) << QString();
        QTest::newRow("addition option") << u"Option1"_s << QRect(8, 16, 65, 19) << u"たし算"_s;
        QTest::newRow("subtraction option") << u"Option2"_s << QRect(8, 40, 65, 21) << u"ひき算"_s;
        QTest::newRow("level frame") << u"Frame2"_s << QRect(456, 288, 81, 89) << QString();
        QTest::newRow("level 1") << u"Option5"_s << QRect(8, 16, 65, 19) << u"ﾚﾍﾞﾙ１"_s;
        QTest::newRow("level 2") << u"Option6"_s << QRect(8, 40, 65, 19) << u"ﾚﾍﾞﾙ２"_s;
        QTest::newRow("level 3") << u"Option7"_s << QRect(8, 64, 65, 17) << u"ﾚﾍﾞﾙ３"_s;
        QTest::newRow("left start") << u"Label1_0"_s << QRect(56, 128, 81, 25) << QString();
        QTest::newRow("right start") << u"Label1_7"_s << QRect(272, 128, 81, 25) << QString();
        QTest::newRow("left floor 1 sign") << u"Label2_0"_s << QRect(32, 152, 17, 17) << u"＋"_s;
        QTest::newRow("right floor 1 sign") << u"Label2_11"_s << QRect(248, 152, 17, 17) << u"＋"_s;
        QTest::newRow("right floor 6 sign") << u"Label2_6"_s << QRect(248, 392, 17, 17) << u"＋"_s;
        QTest::newRow("left floor 6 number") << u"Label1_6"_s << QRect(56, 392, 81, 25) << QString();
        QTest::newRow("right floor 6 number") << u"Label1_13"_s << QRect(272, 392, 81, 25) << QString();
        QTest::newRow("left floor 1 box") << u"Text1_0"_s << QRect(56, 176, 81, 23) << QString();
        QTest::newRow("right floor 1 box") << u"Text1_6"_s << QRect(272, 176, 81, 23) << QString();
        QTest::newRow("right floor 6 box") << u"Text1_11"_s << QRect(272, 416, 81, 23) << QString();
        QTest::newRow("left floor 1 answer") << u"Label9_0"_s << QRect(144, 184, 65, 17) << QString();
        QTest::newRow("right floor 6 answer") << u"Label9_11"_s << QRect(360, 424, 65, 17) << QString();
        QTest::newRow("left floor 3 rule")
            << u"Line2_3"_s << QRect(QPoint(32, 272), QPoint(144, 272)) << QString();
        QTest::newRow("left floor 6 rule")
            << u"Line2_6"_s << QRect(QPoint(32, 416), QPoint(144, 416)) << QString();
        QTest::newRow("right floor 1 rule")
            << u"Line2_11"_s << QRect(QPoint(248, 176), QPoint(360, 176)) << QString();
        QTest::newRow("right floor 3 rule")
            << u"Line2_9"_s << QRect(QPoint(248, 272), QPoint(360, 272)) << QString();
        QTest::newRow("right floor 6 rule")
            << u"Line2_2"_s << QRect(QPoint(248, 416), QPoint(360, 416)) << QString();
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        Form6* form = open();
        QVERIFY(form);
        QWidget* w = control<QWidget>(form, name);
        QVERIFY(w);
        QCOMPARE(name.startsWith(u"Line2"_s) ? LineSpan(w) : w->geometry(), place);
        // Frames and rules carry an empty text in the table that is not compared; designState()
        // checks the frame captions through title(). For the other controls an empty text is a
        // real check that they show nothing on opening.
        if (!name.startsWith(u"Frame"_s) && !name.startsWith(u"Line"_s)) QCOMPARE(textOf(w), text);
    }

    void designState() {
        Form6* form = open();
        QVERIFY(form);
        QVERIFY(form->Option1->isChecked());
        QVERIFY(form->Option5->isChecked());
        QCOMPARE(form->Frame1->title(), u"えらんでね"_s);
        QCOMPARE(form->Frame2->title(), u"レベル"_s);
        for (kit::TextBox* box : form->Text1) {
            QVERIFY(box->isMultiLine());
            QCOMPARE(box->text(), QString());
        }
        QCOMPARE(form->Label9[3]->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        // The options show the system's text colour, not their frame's blue caption colour.
        QCOMPARE(form->Option1->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
        // Palette colours pass from a parent widget to its children, so a blue set on Frame1 would
        // reach Option1 unless the option had a colour of its own.
        QVERIFY(form->Option1->palette().color(QPalette::WindowText) != QColor(0x00, 0x00, 0xC0));
        QVERIFY(!form->Counter->Timer1->isActive());
        QCOMPARE(program->random().seedings(), 1);
    }

    void looks_data() {
        // AddLookColumns() defines the columns, so the values of a row have to follow its order
        // and types. QTest matches types exactly: sizes are written as 12.0 rather than 12, and
        // the alignment flags are first turned into int.
        AddLookColumns();
        const QColor white(0xFFFFFFu), red(0xFF0000u);
        const int left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
        const QColor text = SystemWindowText();
        QTest::newRow("prompt") << u"Label3"_s << u"mincho"_s << 9.75 << true << white << text << left
                                << true;
        QTest::newRow("score label") << u"Label17"_s << u"gothic"_s << 9.75 << true << QColor(0xFF8080u)
                                     << text << centre << false;
        QTest::newRow("mode frame, blue caption") << u"Frame1"_s << u"mincho"_s << 8.25 << false
                                                  << QColor(0xC0C0FFu) << QColor(0x0000C0u) << 0 << false;
        QTest::newRow("addition option on white")
            << u"Option1"_s << u"mincho"_s << 9.0 << true << white << text << 0 << false;
        QTest::newRow("subtraction option on the system's window colour")
            << u"Option2"_s << u"mincho"_s << 9.0 << true << SystemWindow() << text << 0 << false;
        QTest::newRow("level frame, black caption") << u"Frame2"_s << u"mincho"_s << 8.25 << false
                                                    << QColor(0xC0C0FFu) << QColor(0x000000u) << 0 << false;
        QTest::newRow("level 1") << u"Option5"_s << u"mincho"_s << 8.25 << true << white << text << 0
                                 << false;
        QTest::newRow("level 3") << u"Option7"_s << u"mincho"_s << 8.25 << true << white << text << 0
                                 << false;
        QTest::newRow("left start") << u"Label1_0"_s << u"gothic"_s << 12.0 << true << white << text << right
                                    << false;
        QTest::newRow("right floor 6 number")
            << u"Label1_13"_s << u"gothic"_s << 12.0 << true << white << text << right << false;
        QTest::newRow("left floor 1 sign")
            << u"Label2_0"_s << u"gothic"_s << 12.0 << true << white << text << left << false;
        QTest::newRow("right floor 6 sign")
            << u"Label2_6"_s << u"gothic"_s << 12.0 << true << white << text << left << false;
        QTest::newRow("left floor 1 box") << u"Text1_0"_s << u"gothic"_s << 12.0 << true << SystemWindow()
                                          << QApplication::palette().color(QPalette::Text) << right << false;
        QTest::newRow("right floor 6 box") << u"Text1_11"_s << u"gothic"_s << 12.0 << true << SystemWindow()
                                           << QApplication::palette().color(QPalette::Text) << right << false;
        QTest::newRow("left floor 1 answer")
            << u"Label9_0"_s << u"gothic"_s << 9.0 << true << white << red << left << false;
        QTest::newRow("right floor 6 answer")
            << u"Label9_11"_s << u"gothic"_s << 9.0 << true << white << red << left << false;
    }
    void looks() {
        Form6* form = open();
        QVERIFY(form);
        CheckLook(form);
    }

    // Every floor of both columns, with the control indices the design gives each one.
    void floors_data() {
        QTest::addColumn<bool>("rightColumn");
        QTest::addColumn<QStringList>("names");  // sign, number label, rule, box, correct-answer label
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("boxTop");
        QTest::addColumn<int>("answerTop");
        // The correct-answer label shares its index with the box, so four numbers name five
        // controls. floors() reads this list by position, 0 to 4, and depends on its order.
        const auto names = [](int sign, int number, int rule, int box) {
            return QStringList{kit::indexed("Label2", sign), kit::indexed("Label1", number),
                               kit::indexed("Line2", rule), kit::indexed("Text1", box),
                               kit::indexed("Label9", box)};
        };
        // Positions are in the design's units, 15 to a pixel: 2280 / 15 = 152, the top that
        // layout_data() gives for the same sign. Each floor lies 720 units, or 48 pixels, below
        // the one before.
        QTest::newRow("left 1") << false << names(0, 1, 0, 0) << 2280 << 2640 << 2760;
        QTest::newRow("left 2") << false << names(1, 2, 1, 1) << 3000 << 3360 << 3480;
        QTest::newRow("left 3") << false << names(2, 3, 3, 2) << 3720 << 4080 << 4200;
        QTest::newRow("left 4") << false << names(3, 4, 4, 3) << 4440 << 4800 << 4920;
        QTest::newRow("left 5") << false << names(4, 5, 5, 4) << 5160 << 5520 << 5640;
        QTest::newRow("left 6") << false << names(5, 6, 6, 5) << 5880 << 6240 << 6360;
        // On the right, signs count backwards from 11 to 6 while numbers and boxes count forwards.
        // Rules count backwards too, down to 7, but floor 6 has Line2_2, which is why the left
        // column jumps from rule 1 to rule 3.
        QTest::newRow("right 1") << true << names(11, 8, 11, 6) << 2280 << 2640 << 2760;
        QTest::newRow("right 2") << true << names(10, 9, 10, 7) << 3000 << 3360 << 3480;
        QTest::newRow("right 3") << true << names(9, 10, 9, 8) << 3720 << 4080 << 4200;
        QTest::newRow("right 4") << true << names(8, 11, 8, 9) << 4440 << 4800 << 4920;
        QTest::newRow("right 5") << true << names(7, 12, 7, 10) << 5160 << 5520 << 5640;
        QTest::newRow("right 6") << true << names(6, 13, 2, 11) << 5880 << 6240 << 6360;
    }
    void floors() {
        QFETCH(bool, rightColumn);
        QFETCH(QStringList, names);
        QFETCH(int, top);
        QFETCH(int, boxTop);
        QFETCH(int, answerTop);
        Form6* form = open();
        QVERIFY(form);
        // Both columns share one set of sizes and heights; the right one lies 3240 units, or 216
        // pixels, further right, so a sign at 32 on the left has its partner at 248.
        const int shift = rightColumn ? 3720 - 480 : 0;
        QCOMPARE(control<QWidget>(form, names[0])->geometry(), toPixels({480 + shift, top, 255, 255}));
        QCOMPARE(control<QWidget>(form, names[1])->geometry(), toPixels({840 + shift, top, 1215, 375}));
        QCOMPARE(LineSpan(control<QWidget>(form, names[2])),
                 QRect(toPixels(480 + shift, boxTop), toPixels(2160 + shift, boxTop)));
        QCOMPARE(control<QWidget>(form, names[3])->geometry(), toPixels({840 + shift, boxTop, 1215, 345}));
        QCOMPARE(control<QWidget>(form, names[4])->geometry(), toPixels({2160 + shift, answerTop, 975, 255}));
    }

    // A new sheet takes away the last grading: score, correct answers and the pupil's entries.
    void startClearsTheLastGrading() {
        Form6* form = open();
        QVERIFY(form);
        startFixedSheet(form, false);
        type(form, kAdditionAnswers);
        click(form->Command3);
        QCOMPARE(form->Label17->text(), u"100  てん "_s);
        // The new steps differ from 3 and 5, so a number left over from the first sheet would fail
        // the checks of Label1.
        program->random().pushDraw(9, 1, 2);
        program->random().pushDraw(9, 1, 8);
        click(form->Command1);
        QCOMPARE(form->vars.Score, 0);
        QCOMPARE(form->Label17->text(), QString());
        QCOMPARE(Texts(form->Label9), QStringList(12));
        QCOMPARE(Texts(form->Text1), QStringList(12));
        QCOMPARE(form->Label1[0]->text(), u"2"_s);
        QCOMPARE(form->Label1[13]->text(), u"8"_s);
    }

    // Each case draws the left step, then the right one; raw values show which range each comes from.
    void sheetCases_data() {
        QTest::addColumn<bool>("subtraction");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("leftStart");
        QTest::addColumn<int>("rightStart");
        // A raw value picks from a range by cutting off the fraction: for nine values from 1, 0.5
        // * 9 = 4.5 gives 4 + 1 = 5, and 0.99 * 9 = 8.91 gives 8 + 1 = 9. In addition the start
        // equals the step, so the last two columns repeat the two before them.
        QTest::newRow("addition level 1") << false << 1 << QList<float>{0.5f, 0.99f} << 5 << 9 << 5 << 9;
        QTest::newRow("addition level 2") << false << 2 << QList<float>{0.5f, 0.99f} << 15 << 19 << 15 << 19;
        QTest::newRow("addition level 3, right in the teens")
            << false << 3 << QList<float>{0.5f, 0.99f} << 55 << 19 << 55 << 19;
        // The left range has 89 numbers from 11, the right one only nine from 11: 0.9999 * 89 =
        // 88.99 gives 88 + 11 = 99, and 0.9999 * 9 = 8.9991 gives 8 + 11 = 19.
        QTest::newRow("addition level 3, top of both ranges")
            << false << 3 << QList<float>{0.9999f, 0.9999f} << 99 << 19 << 99 << 19;
        // Subtraction starts at six times the step, 6 * 5 = 30 and 6 * 9 = 54, so that six steps
        // lead down to exactly 0.
        QTest::newRow("subtraction level 1") << true << 1 << QList<float>{0.5f, 0.99f} << 5 << 9 << 30 << 54;
        QTest::newRow("subtraction level 2")
            << true << 2 << QList<float>{0.5f, 0.99f} << 15 << 19 << 90 << 114;
        QTest::newRow("subtraction level 3")
            << true << 3 << QList<float>{0.5f, 0.99f} << 50 << 99 << 300 << 594;
        QTest::newRow("subtraction level 3, bottom of the range")
            << true << 3 << QList<float>{0.0f, 0.99f} << 1 << 99 << 6 << 594;
        // 0.25 * 9 = 2.25 gives 2 + 1 = 3 each time. Two equal right steps are thrown away, then
        // 0.6 gives 5 + 1 = 6; the left step stays, and the redraws count among the four draws.
        QTest::newRow("addition level 1, equal right step redrawn twice")
            << false << 1 << QList<float>{0.25f, 0.25f, 0.25f, 0.6f} << 3 << 6 << 3 << 6;
        // The steps are compared as numbers, not as raw draws: 0.05 in the left range and 0.45 in
        // the right one both give 4 + 11 = 15, so the right step is drawn again and 0.6 gives 5 +
        // 11 = 16.
        QTest::newRow("addition level 3, equal right step redrawn")
            << false << 3 << QList<float>{0.05f, 0.45f, 0.6f} << 15 << 16 << 15 << 16;
        QTest::newRow("subtraction level 3, equal right step redrawn")
            << true << 3 << QList<float>{0.42f, 0.42f, 0.07f} << 42 << 7 << 252 << 42;
    }
    void sheetCases() {
        QFETCH(bool, subtraction);
        QFETCH(int, level);
        QFETCH(QList<float>, draws);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, leftStart);
        QFETCH(int, rightStart);
        Form6* form = open();
        QVERIFY(form);
        choose(subtraction ? form->Option2 : form->Option1);
        choose(level == 1 ? form->Option5 : level == 2 ? form->Option6 : form->Option7);
        for (float u : draws) program->random().push(u);
        // Typed before the start, so that the later check of this box shows the start emptying it.
        commitText(form->Text1[4], u"99"_s);
        click(form->Command1);

        // The number of draws and the empty queue are checked together, so both a missing and an
        // additional redraw would fail.
        QCOMPARE(program->random().draws(), static_cast<int>(draws.size()));
        QCOMPARE(program->random().pending(), std::size_t{0});
        QCOMPARE(program->random().seedings(), 1);
        QCOMPARE(form->vars.StepNumbers[0], static_cast<float>(left));
        QCOMPARE(form->vars.StepNumbers[7], static_cast<float>(right));
        // An addition start leaves these numbers alone, here at the 0 of a new Program, although
        // the start labels show the steps. Grading by subtraction counts down from them.
        QCOMPARE(form->vars.StartNumbers[0], subtraction ? static_cast<float>(leftStart) : 0.0f);
        QCOMPARE(form->vars.StartNumbers[7], subtraction ? static_cast<float>(rightStart) : 0.0f);
        QCOMPARE(form->Label1[0]->text(), QString::number(leftStart));
        QCOMPARE(form->Label1[7]->text(), QString::number(rightStart));
        for (std::size_t floor = 1; floor <= 6; ++floor) {
            QCOMPARE(form->Label1[floor]->text(), QString::number(left));
            QCOMPARE(form->Label1[7 + floor]->text(), QString::number(right));
        }
        for (kit::Label* sign : form->Label2) QCOMPARE(sign->text(), subtraction ? u"－"_s : u"＋"_s);
        QCOMPARE(form->Text1[4]->text(), QString());
        QVERIFY(form->Counter->Timer1->isActive());
        QCOMPARE(form->Counter->Label4->text(), QString());
    }

    void grading_data() {
        QTest::addColumn<bool>("subtractionSheet");
        QTest::addColumn<bool>("subtractionGrading");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("score");
        QTest::addColumn<QStringList>("answers");
        const QStringList empty(12);
        const QStringList& add = kAdditionAnswers;
        const QStringList& sub = kSubtractionAnswers;
        // Ten floors are worth 8 points apiece and the two bottom floors 10: 10 * 8 + 2 * 10 =
        // 100. A wrong floor 6 therefore leaves 90, and a wrong floor above it 92.
        QTest::newRow("addition, all right") << false << false << add << 100 << add;
        QTest::newRow("addition, only left floor 6 wrong")
            << false << false << With(add, 5, u"20"_s) << 90 << add;
        QTest::newRow("addition, only right floor 6 wrong")
            << false << false << With(add, 11, u"7"_s) << 90 << add;
        // Floors are judged against the sheet's own chain, not against the pupil's entry above:
        // after 7 for 6, the 9 on floor 2 is still right.
        QTest::newRow("addition, only floor 1 wrong, the floors below still right")
            << false << false << With(add, 0, u"7"_s) << 92 << add;
        QTest::newRow("addition, floor 5 wrong and floor 6 right: floor 6 still scores")
            << false << false << With(add, 4, u"17"_s) << 92 << add;
        // Near 12, neighbouring float values lie about 0.00000095 apart, so in single precision
        // this entry would turn into exactly 12 and score.
        QTest::newRow("addition, 12.0000001 for 12 is wrong: compared in double precision")
            << false << false << With(add, 2, u"12.0000001"_s) << 92 << add;
        QTest::newRow("addition, 12.0 for 12 is right")
            << false << false << With(add, 2, u"12.0"_s) << 100 << add;
        QTest::newRow("addition, 12.5 for 12 is wrong")
            << false << false << With(add, 2, u"12.5"_s) << 92 << add;
        // Entries are read leniently, as this row and the next two show: a blank between digits is
        // passed over, a word after the number is ignored, and full-width digits count.
        QTest::newRow("addition, 1 2 reads as 12") << false << false << With(add, 2, u"1 2"_s) << 100 << add;
        QTest::newRow("addition, 12こ reads as 12")
            << false << false << With(add, 2, u"12こ"_s) << 100 << add;
        QTest::newRow("addition, full-width digits")
            << false << false << With(add, 2, u"１２"_s) << 100 << add;
        QTest::newRow("addition, all empty") << false << false << empty << 0 << add;
        QTest::newRow("subtraction, all right") << true << true << sub << 100 << sub;
        // Floor 6 asks for 0 in subtraction, and an empty box reads as 0. It still earns nothing
        // here, because in subtraction the bottom floor counts only when floor 5 above it is
        // right.
        QTest::newRow("subtraction, all boxes empty") << true << true << empty << 0 << sub;
        // Left floor 5 is right for 8 points, which lets the empty box below it count as 0 for
        // another 10: 8 + 10 = 18. The right column stays at 0.
        QTest::newRow("subtraction, floor 5 right and floor 6 left empty")
            << true << true << With(empty, 4, u"3"_s) << 18 << sub;
        // Floor 5 is wrong in both columns, 4 for 3 and 6 for 5, so the correct 0 below it is lost
        // as well. Four floors remain on each side, 4 * 8 = 32.
        QTest::newRow("subtraction, floor 6 right but floor 5 wrong")
            << true << true << With(With(sub, 4, u"4"_s), 10, u"6"_s) << 32 + 32 << sub;
        QTest::newRow("subtraction, only floor 6 wrong")
            << true << true << With(sub, 11, u"1"_s) << 90 << sub;
        QTest::newRow("subtraction sheet graded with addition selected") << true << false << sub << 0 << add;
        QTest::newRow("subtraction sheet, addition selected, addition chain typed")
            << true << false << add << 100 << add;
        // No subtraction sheet was laid out in this run, so both start numbers are 0.
        QTest::newRow("addition sheet graded with subtraction selected")
            << false << true << add << 0
            << QStringList{u"-3"_s, u"-6"_s,  u"-9"_s,  u"-12"_s, u"-15"_s, u"-18"_s,
                           u"-5"_s, u"-10"_s, u"-15"_s, u"-20"_s, u"-25"_s, u"-30"_s};
    }
    void grading() {
        QFETCH(bool, subtractionSheet);
        QFETCH(bool, subtractionGrading);
        QFETCH(QStringList, entries);
        QFETCH(int, score);
        QFETCH(QStringList, answers);
        Form6* form = open();
        QVERIFY(form);
        startFixedSheet(form, subtractionSheet);
        // Neither the level nor the sheet's own operation matters to grading.
        choose(form->Option7);
        choose(subtractionGrading ? form->Option2 : form->Option1);
        type(form, entries);
        // One tick makes the clock show 1, so the checks below can tell a clock that was stopped
        // from one that was also cleared.
        form->Counter->TickClock();
        click(form->Command3);

        QCOMPARE(form->Label17->text(), QString::number(score) + u"  てん "_s);
        QCOMPARE(form->vars.Score, score);
        QCOMPARE(Texts(form->Label9), answers);
        QVERIFY(!form->Counter->Timer1->isActive());
        QCOMPARE(form->Counter->Label4->text(), u"1"_s);
        // The sheet shows what it was laid out with.
        QCOMPARE(form->Label2[0]->text(), subtractionSheet ? u"－"_s : u"＋"_s);
        // Grading again reads the boxes afresh and scores from 0.
        click(form->Command3);
        QCOMPARE(form->vars.Score, score);
    }

    // An addition sheet graded as subtraction counts down from the last subtraction sheet's start.
    void subtractionGradingUsesTheLastSubtractionSheet() {
        Form6* form = open();
        QVERIFY(form);
        startFixedSheet(form, true);  // starts 18 and 30
        choose(form->Option1);
        // This start replaces the steps with 4 and 7 but leaves the start numbers 18 and 30 in
        // place.
        program->random().pushDraw(9, 1, 4);
        program->random().pushDraw(9, 1, 7);
        click(form->Command1);
        QCOMPARE(form->Label1[0]->text(), u"4"_s);
        choose(form->Option2);
        click(form->Command3);
        // The chains run from 18 - 4 = 14 to -6 and from 30 - 7 = 23 to -12. They pass below 0
        // without meeting it, so the empty boxes, read as 0, match nothing.
        QCOMPARE(Texts(form->Label9), (QStringList{u"14"_s, u"10"_s, u"6"_s, u"2"_s, u"-2"_s, u"-6"_s,
                                                   u"23"_s, u"16"_s, u"9"_s, u"2"_s, u"-5"_s, u"-12"_s}));
        QCOMPARE(form->Label17->text(), u"0  てん "_s);
    }

    void gradingBeforeAnyStart_data() {
        QTest::addColumn<bool>("subtraction");
        QTest::newRow("addition") << false;
        QTest::newRow("subtraction") << true;
    }
    void gradingBeforeAnyStart() {
        QFETCH(bool, subtraction);
        Form6* form = open();
        QVERIFY(form);
        if (subtraction) choose(form->Option2);
        click(form->Command3);
        // Steps and starts are 0 in a new Program, so the twelve answers are 0 and the empty boxes
        // match them. In subtraction floor 5 is right as well, so floor 6 counts and both
        // operations reach 100.
        QCOMPARE(form->Label17->text(), u"100  てん "_s);
        QCOMPARE(Texts(form->Label9), QStringList(12, u"0"_s));
        QCOMPARE(form->Counter->Label4->text(), QString());
    }

    // The numbers of the last sheet outlive the window; the controls do not.
    void gradingAfterReopening_data() {
        QTest::addColumn<bool>("subtraction");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("addition, as the reopened window selects") << false << kAdditionAnswers;
        QTest::newRow("subtraction chosen after reopening") << true << kSubtractionAnswers;
    }
    void gradingAfterReopening() {
        QFETCH(bool, subtraction);
        QFETCH(QStringList, answers);
        Form6* form = open();
        QVERIFY(form);
        startFixedSheet(form, true);
        type(form, kSubtractionAnswers);
        click(form->Command3);
        QCOMPARE(form->Label17->text(), u"100  てん "_s);
        program->quit(form, "Command2");

        form = open();
        QVERIFY(form);
        QCOMPARE(program->random().seedings(), 2);
        QVERIFY(form->Option1->isChecked());
        QVERIFY(form->Option5->isChecked());
        QCOMPARE(form->Label17->text(), QString());
        QCOMPARE(form->Label1[0]->text(), QString());
        QCOMPARE(form->Label2[0]->text(), u"＋"_s);
        QCOMPARE(form->Label9[0]->text(), QString());
        // The step outlives the closing because it is kept apart from the controls, which are back
        // to their design above.
        QCOMPARE(form->vars.StepNumbers[0], 3.0f);
        if (subtraction) choose(form->Option2);
        click(form->Command3);
        // The entries went with the old window, so grading the kept numbers finds empty boxes. In
        // subtraction even the 0 on floor 6 earns nothing, as floor 5 is empty.
        QCOMPARE(form->Label17->text(), u"0  てん "_s);
        QCOMPARE(Texts(form->Label9), answers);
    }

    void rendered() {
        Form6* form = open();
        QVERIFY(form);
        renderToPng(form, u"Form6_opened"_s);
        startFixedSheet(form, true);
        type(form, With(With(kSubtractionAnswers, 2, u"8"_s), 10, u"6"_s));
        form->Counter->TickClock();
        click(form->Command3);
        // Left floor 3 has 8 for 9, which leaves 4 * 8 + 10 = 42. Right floor 5 has 6 for 5, which
        // also costs floor 6 and leaves 4 * 8 = 32; together 74.
        QCOMPARE(form->Label17->text(), u"74  てん "_s);
        const QImage image(renderToPng(form, u"Form6_graded"_s));
        QCOMPARE(image.size(), form->size());
    }
};

// The .moc file has to be included after the class, because a class with Q_OBJECT is defined here
// in a .cpp file.
MIRUKADO_TEST_MAIN(ElevatorSums)
#include "test_elevator_sums.moc"
