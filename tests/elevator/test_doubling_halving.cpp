/*
 * Opens the window through a Program, sets the two bases by queuing random draws, types answers,
 * clicks the buttons and compares what the controls and the form's variables then hold. Control
 * flows from init, which makes the Program, through open, start and type to a click on Command3,
 * which grades. The Program is the state the steps share, and it outlives a closed window. Slots
 * ending in _data feed rows to the slot of the same name. One index order runs through the
 * entries, Text1 and Label9: 0 to 5 are the doubling floors, 6 to 12 the halving rows.
 */
#include <QTest>
#include <memory>

#include "doubling_halving.h"
#include "elevator_checks.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace elevator_checks;

// The argument with which Program::launch has to bring up a Form9; open reports any other result.
constexpr int kLaunch = 7;

// Decimal strings, so that one list can be both typed into the boxes and compared with what the
// labels show. Numbers({4, 8}) gives "4" and "8", with no padding or separators.
QStringList Numbers(std::initializer_list<int> values) {
    QStringList texts;
    for (int v : values) texts << QString::number(v);
    return texts;
}

// The thirteen answers of the sheet with a = 2 and b = 5.
const QStringList kAnswers = Numbers({4, 8, 16, 32, 64, 128, 640, 320, 160, 80, 40, 20, 10});

}  // namespace

// The doubling and halving elevator, driven through the main menu.
class DoublingHalving : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // Gives null when launch yields no Form9, because qobject_cast then fails. QVERIFY cannot be
    // used here, as it expands to a return without a value, so each caller verifies the pointer
    // before using it.
    Form9* open() {
        auto* form = qobject_cast<Form9*>(program->launch(kLaunch));
        if (!form) qWarning("Form9 did not open");
        return form;
    }
    // Queues the draws before the click, as the click consumes them: the first becomes base a, the
    // second base b. Both are pushed with the arguments 5 and 1. The final check shows that
    // nothing is left in the queue to leak into a later start.
    void start(Form9* form, int a, int b) {
        program->random().pushDraw(5, 1, a);
        program->random().pushDraw(5, 1, b);
        click(form->Command1);
        QCOMPARE(program->random().pending(), std::size_t{0});
    }
    // The position in the list is the index in Text1, so the list must not be longer than the 13
    // boxes. An empty entry is skipped rather than committed, which leaves that box as it was.
    void type(Form9* form, const QStringList& entries) {
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (!entries[i].isEmpty()) commitText(form->Text1[static_cast<std::size_t>(i)], entries[i]);
    }

private slots:
    // QtTest calls init and cleanup around each test function and around each data row, so a row
    // starts with its own Program and its own count of draws and seedings.
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    // The values streamed into a row must follow the order and the exact types of the columns. An
    // empty text means the control shows nothing until a sheet is started; for the line rows the
    // text is a filler that layout does not compare.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("prompt")
            << u"Label3"_s << QRect(8, 48, 256, 72)
            << u"かけざんは　数字を下にむかって、２ばい　してみよう！　　　　　　　　　　　　　　　　　わりざんは　数字を　下にむかって　半分にわけてみょう！下の数字をばい、ばい　してもおなじだよ！"_s;
        QTest::newRow("score label") << u"Label17"_s << QRect(368, 48, 73, 25) << QString();
        QTest::newRow("start button") << u"Command1"_s << QRect(480, 48, 57, 25) << u"スタート"_s;
        QTest::newRow("grade button") << u"Command3"_s << QRect(480, 80, 57, 25) << u"さいてん"_s;
        QTest::newRow("base a") << u"Label1_0"_s << QRect(56, 128, 81, 25) << QString();
        QTest::newRow("floor 1 sign") << u"Label2_0"_s << QRect(32, 152, 17, 17) << u"×"_s;
        QTest::newRow("floor 6 sign") << u"Label2_5"_s << QRect(32, 392, 17, 17) << u"×"_s;
        QTest::newRow("floor 6 multiplier") << u"Label1_6"_s << QRect(56, 392, 81, 25) << QString();
        QTest::newRow("floor 1 box") << u"Text1_0"_s << QRect(48, 176, 89, 23) << QString();
        QTest::newRow("floor 6 box") << u"Text1_5"_s << QRect(48, 416, 89, 23) << QString();
        QTest::newRow("floor 6 answer") << u"Label9_5"_s << QRect(144, 424, 65, 17) << QString();
        // The two points are the inclusive ends of a line one pixel high. LineSpan takes one pixel
        // off each side, so the widget itself must run from (31, 271) to (145, 273), which is 115
        // by 3 pixels.
        QTest::newRow("floor 3 rule")
            << u"Line2_3"_s << QRect(QPoint(32, 272), QPoint(144, 272)) << QString();
        QTest::newRow("floor 6 rule")
            << u"Line2_6"_s << QRect(QPoint(32, 416), QPoint(144, 416)) << QString();
        QTest::newRow("top number") << u"Label1_7"_s << QRect(272, 152, 81, 25) << QString();
        QTest::newRow("row 1 divisor") << u"Label1_8"_s << QRect(224, 152, 25, 25) << QString();
        QTest::newRow("row 1 bracket") << u"Label2_11"_s << QRect(248, 152, 17, 25) << u"）"_s;
        QTest::newRow("row 1 rule") << u"Line2_11"_s << QRect(QPoint(248, 176), QPoint(360, 176))
                                    << QString();
        QTest::newRow("row 1 quotient") << u"Text1_6"_s << QRect(264, 184, 89, 23) << QString();
        QTest::newRow("row 1 answer") << u"Label9_6"_s << QRect(360, 184, 65, 17) << QString();
        QTest::newRow("row 4 divisor") << u"Label1_11"_s << QRect(224, 248, 25, 25) << QString();
        QTest::newRow("row 4 bracket") << u"Label2_8"_s << QRect(248, 248, 17, 25) << u"）"_s;
        QTest::newRow("row 4 rule") << u"Line2_8"_s << QRect(QPoint(248, 272), QPoint(360, 272)) << QString();
        QTest::newRow("row 4 quotient") << u"Text1_9"_s << QRect(264, 280, 89, 23) << QString();
        // The quotient box of this row starts at y 280 and its answer at 288. In row 1 both start
        // at 184, so the offset cannot be derived from the row number.
        QTest::newRow("row 4 answer, set lower") << u"Label9_9"_s << QRect(360, 288, 65, 17) << QString();
        QTest::newRow("row 6 bracket") << u"Label2_6"_s << QRect(248, 312, 17, 25) << u"）"_s;
        QTest::newRow("row 6 rule") << u"Line2_2"_s << QRect(QPoint(248, 336), QPoint(360, 336)) << QString();
        QTest::newRow("row 6 answer") << u"Label9_11"_s << QRect(360, 344, 65, 17) << QString();
        QTest::newRow("row 7 divisor") << u"Label1_14"_s << QRect(224, 344, 25, 25) << QString();
        QTest::newRow("row 7 bracket") << u"Label2_12"_s << QRect(248, 344, 17, 25) << u"）"_s;
        QTest::newRow("row 7 rule") << u"Line2_12"_s << QRect(QPoint(248, 368), QPoint(360, 368))
                                    << QString();
        QTest::newRow("row 7 quotient") << u"Text1_12"_s << QRect(264, 376, 89, 23) << QString();
        QTest::newRow("row 7 answer, set lower") << u"Label9_12"_s << QRect(360, 384, 65, 17) << QString();
        QTest::newRow("row 8 divisor") << u"Label1_15"_s << QRect(224, 376, 25, 25) << QString();
        QTest::newRow("row 8 bracket") << u"Label2_13"_s << QRect(248, 376, 17, 25) << u"）"_s;
        QTest::newRow("row 8 rule") << u"Line2_13"_s << QRect(QPoint(248, 400), QPoint(360, 400))
                                    << QString();
        QTest::newRow("last quotient") << u"Label1_16"_s << QRect(320, 408, 25, 25) << QString();
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        Form9* form = open();
        QVERIFY(form);
        QWidget* w = control<QWidget>(form, name);
        QVERIFY(w);
        // Lines are compared by their drawn span, other controls by their full geometry. The
        // prefix has to be "Line2", since "Label2" names belong to ordinary labels.
        QCOMPARE(name.startsWith(u"Line2"_s) ? LineSpan(w) : w->geometry(), place);
        if (!name.startsWith(u"Line"_s)) QCOMPARE(textOf(w), text);
    }

    void designState() {
        Form9* form = open();
        QVERIFY(form);
        // The pupil can neither see nor change the operation and the level.
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{form->Frame1, form->Option1, form->Option2, form->Frame2,
                                             form->Option5, form->Option6, form->Option7})
            QVERIFY(hidden->isHidden());
        // Both options are hidden yet must be checked, so the selection has to come from the
        // form's initial state.
        QVERIFY(form->Option1->isChecked());
        QVERIFY(form->Option5->isChecked());
        QCOMPARE(form->Label1[0]->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0xFF));
        QCOMPARE(form->Label1[7]->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0xFF));
        QCOMPARE(form->Label1[8]->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(form->Label3->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        QCOMPARE(form->Label9[12]->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        QCOMPARE(form->Label2[13]->font().pointSizeF(), 18.0);
        for (kit::TextBox* box : form->Text1) QVERIFY(box->isMultiLine());
        QVERIFY(!form->Counter->Timer1->isActive());
        // One seeding has taken place by the time the window is open. The sheets test expects the
        // same count after a start, so Command1 must not seed again.
        QCOMPARE(program->random().seedings(), 1);
    }

    void looks_data() {
        AddLookColumns();
        const QColor white(0xFFFFFFu), red(0xFF0000u), cyan(0x80FFFFu);
        const QColor text = SystemWindowText();
        const QColor boxText = QApplication::palette().color(QPalette::Text);
        // Held as int because the align column is declared as int; streaming the Qt enumerators
        // directly would give the row a value of another type.
        const int left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
        // The last value is the border, and the prompt is the one row that expects it. CheckLook
        // reads it for labels and ignores it for text boxes.
        QTest::newRow("prompt, red") << u"Label3"_s << u"mincho"_s << 9.75 << true << white << red << left
                                     << true;
        QTest::newRow("score label") << u"Label17"_s << u"gothic"_s << 9.75 << true << QColor(0xFF8080u)
                                     << text << centre << false;
        QTest::newRow("base a") << u"Label1_0"_s << u"gothic"_s << 14.25 << true << cyan << text << right
                                << false;
        QTest::newRow("multiplier") << u"Label1_3"_s << u"gothic"_s << 14.25 << true << white << text << right
                                    << false;
        QTest::newRow("top number") << u"Label1_7"_s << u"gothic"_s << 14.25 << true << cyan << text << right
                                    << false;
        QTest::newRow("divisor") << u"Label1_8"_s << u"gothic"_s << 14.25 << true << white << text << right
                                 << false;
        QTest::newRow("last quotient")
            << u"Label1_16"_s << u"gothic"_s << 14.25 << true << white << text << right << false;
        QTest::newRow("sign") << u"Label2_0"_s << u"gothic"_s << 14.25 << true << white << text << left
                              << false;
        QTest::newRow("row 1 bracket")
            << u"Label2_11"_s << u"gothic"_s << 18.0 << true << white << text << left << false;
        QTest::newRow("row 8 bracket")
            << u"Label2_13"_s << u"gothic"_s << 18.0 << true << white << text << left << false;
        // The first box has a fixed white background, whereas the rows for boxes 5 and 12 expect
        // the application palette's Base colour, which is what SystemWindow returns.
        QTest::newRow("first box, white")
            << u"Text1_0"_s << u"gothic"_s << 14.25 << true << white << boxText << right << false;
        QTest::newRow("floor 6 box") << u"Text1_5"_s << u"gothic"_s << 14.25 << true << SystemWindow()
                                     << boxText << right << false;
        QTest::newRow("row 7 quotient box")
            << u"Text1_12"_s << u"gothic"_s << 14.25 << true << SystemWindow() << boxText << right << false;
        QTest::newRow("doubling answer")
            << u"Label9_0"_s << u"gothic"_s << 11.25 << true << white << red << left << false;
        QTest::newRow("halving answer")
            << u"Label9_12"_s << u"gothic"_s << 11.25 << true << white << red << left << false;
    }
    void looks() {
        Form9* form = open();
        QVERIFY(form);
        // CheckLook can fetch the columns itself because QFETCH reads the row now running. A
        // failed check inside it returns from CheckLook, not from this slot, so nothing that
        // depends on its success should follow.
        CheckLook(form);
    }

    // Every floor of the doubling column, with its control indices.
    void doublingFloors_data() {
        QTest::addColumn<int>("floor");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("boxTop");
        QTest::addColumn<int>("answerTop");
        // Positions are in form units, 15 to the pixel: top 2280 is y 152, as in the layout rows.
        // Floors are 720 units apart, the rule and the box lie 360 below the floor's top and the
        // answer 480 below it.
        QTest::newRow("floor 1") << 1 << 0 << 2280 << 2640 << 2760;
        QTest::newRow("floor 2") << 2 << 1 << 3000 << 3360 << 3480;
        // The rule index jumps from 1 to 3 here, because Line2(2) is under row 6 of the halving
        // ladder. From this floor on it equals the floor number.
        QTest::newRow("floor 3") << 3 << 3 << 3720 << 4080 << 4200;
        QTest::newRow("floor 4") << 4 << 4 << 4440 << 4800 << 4920;
        QTest::newRow("floor 5") << 5 << 5 << 5160 << 5520 << 5640;
        QTest::newRow("floor 6") << 6 << 6 << 5880 << 6240 << 6360;
    }
    void doublingFloors() {
        QFETCH(int, floor);
        QFETCH(int, rule);
        QFETCH(int, top);
        QFETCH(int, boxTop);
        QFETCH(int, answerTop);
        Form9* form = open();
        QVERIFY(form);
        // Signs, boxes and answers count from zero, hence floor - 1. The multipliers use the floor
        // number itself, since Label1(0) holds the base a.
        QCOMPARE(control<QWidget>(form, kit::indexed("Label2", floor - 1))->geometry(),
                 toPixels({480, top, 255, 255}));
        QCOMPARE(control<QWidget>(form, kit::indexed("Label1", floor))->geometry(),
                 toPixels({840, top, 1215, 375}));
        QCOMPARE(LineSpan(control<QWidget>(form, kit::indexed("Line2", rule))),
                 QRect(toPixels(480, boxTop), toPixels(2160, boxTop)));
        QCOMPARE(control<QWidget>(form, kit::indexed("Text1", floor - 1))->geometry(),
                 toPixels({720, boxTop, 1335, 345}));
        QCOMPARE(control<QWidget>(form, kit::indexed("Label9", floor - 1))->geometry(),
                 toPixels({2160, answerTop, 975, 255}));
    }

    // Every row of the halving ladder, with its control indices; row 8's quotient is the base b.
    void halvingRows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("bracket");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("ruleY");
        QTest::addColumn<int>("quotientTop");
        QTest::addColumn<int>("answerTop");  // 0: no correct-answer label
        // A row's quotient starts at the top of the next row, 480 units down: row 1's quotient and
        // row 2's divisor are both at 2760. Brackets and rules count down from 11 as the rows go
        // down.
        QTest::newRow("row 1") << 1 << 11 << 11 << 2280 << 2640 << 2760 << 2760;
        QTest::newRow("row 2") << 2 << 10 << 10 << 2760 << 3120 << 3240 << 3240;
        QTest::newRow("row 3") << 3 << 9 << 9 << 3240 << 3600 << 3720 << 3720;
        // The answer lies 120 units, or 8 pixels, below the top of the quotient box. Row 7 has the
        // same offset; in the other rows that have an answer the two tops are equal.
        QTest::newRow("row 4") << 4 << 8 << 8 << 3720 << 4080 << 4200 << 4320;
        QTest::newRow("row 5") << 5 << 7 << 7 << 4200 << 4560 << 4680 << 4680;
        // Bracket and rule differ only in this row. Line2(6) is already the rule of floor 6, while
        // Label2(6) is free because the signs end at Label2(5).
        QTest::newRow("row 6") << 6 << 6 << 2 << 4680 << 5040 << 5160 << 5160;
        QTest::newRow("row 7") << 7 << 12 << 12 << 5160 << 5520 << 5640 << 5760;
        QTest::newRow("row 8") << 8 << 13 << 13 << 5640 << 6000 << 6120 << 0;
    }
    void halvingRows() {
        QFETCH(int, row);
        QFETCH(int, bracket);
        QFETCH(int, rule);
        QFETCH(int, top);
        QFETCH(int, ruleY);
        QFETCH(int, quotientTop);
        QFETCH(int, answerTop);
        Form9* form = open();
        QVERIFY(form);
        // Label1(7) is the top number, so the divisors of rows 1 to 8 are Label1(8) to Label1(15).
        QCOMPARE(control<QWidget>(form, kit::indexed("Label1", 7 + row))->geometry(),
                 toPixels({3360, top, 375, 375}));
        QCOMPARE(control<QWidget>(form, kit::indexed("Label2", bracket))->geometry(),
                 toPixels({3720, top, 255, 375}));
        QCOMPARE(LineSpan(control<QWidget>(form, kit::indexed("Line2", rule))),
                 QRect(toPixels(3720, ruleY), toPixels(5400, ruleY)));
        // The last quotient is a label, not a box to fill in. Returning here also keeps 5 + row
        // from reaching 13, one past the last index of Text1 and Label9.
        if (row == 8) {
            QCOMPARE(form->Label1[16]->geometry(), toPixels({4800, quotientTop, 375, 375}));
            return;
        }
        QCOMPARE(control<QWidget>(form, kit::indexed("Text1", 5 + row))->geometry(),
                 toPixels({3960, quotientTop, 1335, 345}));
        QCOMPARE(control<QWidget>(form, kit::indexed("Label9", 5 + row))->geometry(),
                 toPixels({5400, answerTop, 975, 255}));
    }

    void sheets_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QList<float>>("quotients");
        // The top is b doubled eight times, 5 × 256 = 1280. Seven halvings give the quotients,
        // ending at 10; the eighth gives b itself, which is shown and not asked.
        QTest::newRow("a 2, b 5") << 2 << 5 << u"1280"_s << QList<float>{640, 320, 160, 80, 40, 20, 10};
        QTest::newRow("a 5, b 1") << 5 << 1 << u"256"_s << QList<float>{128, 64, 32, 16, 8, 4, 2};
        // Equal bases must be accepted as drawn. A redraw to make them differ would break the
        // check for exactly two draws.
        QTest::newRow("equal bases 3") << 3 << 3 << u"768"_s << QList<float>{384, 192, 96, 48, 24, 12, 6};
    }
    void sheets() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, top);
        QFETCH(QList<float>, quotients);
        Form9* form = open();
        QVERIFY(form);
        // Fills a box before the start, so that the later check for an empty Text1(12) proves that
        // starting clears it.
        commitText(form->Text1[12], u"7"_s);
        start(form, a, b);
        QCOMPARE(program->random().draws(), 2);
        QCOMPARE(program->random().seedings(), 1);
        QCOMPARE(form->Label1[0]->text(), QString::number(a));
        QCOMPARE(form->Label1[16]->text(), QString::number(b));
        QCOMPARE(form->Label1[7]->text(), top);
        // The indices left out are 0, 7 and 16, which hold a, the top number and b. The rest are
        // multipliers and divisors, and those are 2 on this sheet.
        for (std::size_t k : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15})
            QCOMPARE(form->Label1[k]->text(), u"2"_s);
        QCOMPARE(form->vars.ChainNumbers[0], static_cast<float>(a));
        QCOMPARE(form->vars.ChainNumbers[16], static_cast<float>(b));
        QCOMPARE(form->vars.ChainNumbers[7], top.toFloat());
        // The halving answers start at CorrectAnswers[6], after the six doubling answers, so
        // quotient r is stored at 6 + r.
        for (qsizetype r = 0; r < quotients.size(); ++r)
            QCOMPARE(form->vars.CorrectAnswers[6 + static_cast<std::size_t>(r)], quotients[r]);
        QCOMPARE(form->Text1[12]->text(), QString());
        // The correct answers must stay blank after a start; they appear on grading. A
        // default-made QString compares equal to an empty text.
        QCOMPARE(Texts(form->Label9), QStringList(13));
        QVERIFY(form->Counter->Timer1->isActive());
    }

    void grading_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("score");
        QTest::newRow("all right") << kAnswers << 100;
        // The scores in this table fit weights of 8 for floors 1 to 5, 10 for floor 6, 7 for
        // halving rows 1 to 6 and 8 for row 7. They add up to 40 + 10 + 42 + 8 = 100, so this row
        // loses 10.
        QTest::newRow("only Text1(5) wrong") << With(kAnswers, 5, u"63"_s) << 90;
        QTest::newRow("only Text1(12) wrong") << With(kAnswers, 12, u"5"_s) << 92;
        QTest::newRow("only Text1(6) wrong") << With(kAnswers, 6, u"64"_s) << 93;
        QTest::newRow("only Text1(9) wrong") << With(kAnswers, 9, u"8"_s) << 93;
        // Each box is judged against the sheet's own chain, not against what was typed above it.
        // With 3 in the first box, 8 in the second is still right, and only the first box's 8
        // points are lost.
        QTest::newRow("only Text1(0) wrong, the floors below still right") << With(kAnswers, 0, u"3"_s) << 92;
        // Text after the leading number is ignored, so a counter word does not cost points.
        QTest::newRow("64こ reads as 64") << With(kAnswers, 4, u"64こ"_s) << 100;
        QTest::newRow("64.0 is right") << With(kAnswers, 4, u"64.0"_s) << 100;
        // As a float this entry would round to 64, because floats near 64 are about 0.0000076
        // apart, and it would pass. The expected 92 therefore fails if the typed value is narrowed
        // before the comparison.
        QTest::newRow("64.0000001 is wrong: compared in double precision")
            << With(kAnswers, 4, u"64.0000001"_s) << 92;
        QTest::newRow("64.5 is wrong") << With(kAnswers, 4, u"64.5"_s) << 92;
        QTest::newRow("all empty") << QStringList(13) << 0;
    }
    void grading() {
        QFETCH(QStringList, entries);
        QFETCH(int, score);
        Form9* form = open();
        QVERIFY(form);
        // The bases must stay 2 and 5, because the entries and kAnswers are worked out for them.
        start(form, 2, 5);
        type(form, entries);
        // Calling the tick directly advances the counter by one without waiting for the timer. The
        // "1" expected after grading shows that the elapsed count is kept when the timer stops.
        form->Counter->TickClock();
        click(form->Command3);
        QCOMPARE(form->Label17->text(), QString::number(score) + u"  てん "_s);
        QCOMPARE(form->vars.Score, score);
        // The full list of answers appears whatever was typed, including for boxes that were
        // right.
        QCOMPARE(Texts(form->Label9), kAnswers);
        QVERIFY(!form->Counter->Timer1->isActive());
        QCOMPARE(form->Counter->Label4->text(), u"1"_s);
    }

    void gradingBeforeAnyStart() {
        Form9* form = open();
        QVERIFY(form);
        click(form->Command3);
        // Without a sheet the correct answers are all 0 and an empty box counts as 0, so every box
        // matches and the score is 100. The 0 for an all-empty sheet in the grading rows thus
        // depends on its answers being non-zero.
        QCOMPARE(form->Label17->text(), u"100  てん "_s);
        QCOMPARE(Texts(form->Label9), QStringList(13, u"0"_s));
    }

    // The chains of the last sheet outlive the window; its controls start afresh.
    void gradingAfterReopening() {
        Form9* form = open();
        QVERIFY(form);
        start(form, 2, 5);
        type(form, kAnswers);
        click(form->Command3);
        QCOMPARE(form->Label17->text(), u"100  てん "_s);
        // The form must not be used after this call until open has assigned a new one. The Program
        // is kept on purpose, as it is what carries the chains over to the next window.
        program->quit(form, "Command2");

        form = open();
        QVERIFY(form);
        QCOMPARE(form->Label17->text(), QString());
        QCOMPARE(form->Label1[7]->text(), QString());
        QCOMPARE(Texts(form->Label9), QStringList(13));
        click(form->Command3);
        // The new window's boxes are empty while the stored answers are still 4 to 10 from the old
        // sheet, so nothing matches. If the chains had been reset, this would be 100, as it is
        // before any start.
        QCOMPARE(form->Label17->text(), u"0  てん "_s);
        QCOMPARE(Texts(form->Label9), kAnswers);
    }

    void startKeepsTheLastScore() {
        Form9* form = open();
        QVERIFY(form);
        start(form, 2, 5);
        type(form, With(kAnswers, 5, u"1"_s));
        click(form->Command3);
        start(form, 4, 1);
        // The label and the variable part ways here: the 90 from the wrong floor 6 stays visible,
        // while vars.Score is already back to 0.
        QCOMPARE(form->Label17->text(), u"90  てん "_s);
        QCOMPARE(form->vars.Score, 0);
        QCOMPARE(form->Text1[0]->text(), QString());
        QCOMPARE(form->Label9[0]->text(), QString());
        QCOMPARE(form->Counter->Label4->text(), QString());
        // Grading the untouched second sheet gives 0, which shows that nothing of the earlier 90
        // is added to the new score.
        click(form->Command3);
        QCOMPARE(form->Label17->text(), u"0  てん "_s);
    }

    void rendered() {
        Form9* form = open();
        QVERIFY(form);
        renderToPng(form, u"Form9_opened"_s);
        start(form, 2, 5);
        // Box 3 gets 30 instead of 32 and box 8 gets 16 instead of 160. They cost 8 and 7 points,
        // hence the 85 below.
        type(form, With(With(kAnswers, 3, u"30"_s), 8, u"16"_s));
        form->Counter->TickClock();
        click(form->Command3);
        QCOMPARE(form->Label17->text(), u"85  てん "_s);
        const QImage image(renderToPng(form, u"Form9_graded"_s));
        // Besides leaving pictures to look at, the test requires the image to have exactly the
        // window's size, so an empty or scaled one fails.
        QCOMPARE(image.size(), form->size());
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the moc output has to be included here, after
// the full class definition, for its slots to be found and linked.
MIRUKADO_TEST_MAIN(DoublingHalving)
#include "test_doubling_halving.moc"
