/*
 * Plays the word-problem window as a pupil would: start, click a box to see its problem, type an
 * answer, have it graded. A click records the box's answer in vars.CorrectAnswers; a start sets
 * the answers back to 0, and grading compares each entry with the recorded value. The expected
 * results therefore depend on the order of clicks, starts and gradings, and the tests vary that
 * order, down to closing and reopening the window. Grading gives 10 points for a right box and
 * writes the expected answer in red into a wrong one.
 */
#include <QApplication>
#include <QTest>

#include "grid_access.h"
#include "word_problem_table.h"
#include "word_problems.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The ink a start gives the boxes, and below it the ink of a box that grading has corrected.
const QColor kInk = kit::rgb(0x000040);
const QColor kRed = kit::rgb(0xFF0000);

// Returns null if the launch gives no Form8, so callers check the result first. A window that does
// not become active brings only a warning, as QVERIFY cannot be used in a function that returns a
// value; the focus checks would then fail later.
Form8* openProblems(Program& program) {
    auto* form = qobject_cast<Form8*>(program.launch(6));
    if (form && !QTest::qWaitForWindowActive(form)) qWarning("Form8 did not become active");
    return form;
}

// A click of the mouse in the box, where the pupil's text goes.
void clickBox(kit::TextBox* box) {
    // The box is a scroll area, whose viewport child receives the mouse events, so the click is
    // sent there and not to the box itself.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->viewport()->rect().center());
}

// The blanks are part of the label's text: 20 points read " 20  てん ", with one blank in front, two
// in the middle and one at the end.
QString scoreText(int points) {
    return u" "_s + QString::number(points) + u"  てん "_s;
}

QString problemText(int row, int column) {
    return WordProblemAt(row, column).text.toString();
}

}  // namespace

class WordProblemsTest : public QObject {
    Q_OBJECT
private slots:
    void openingAndStart() {
        Program program;
        Form8* form = openProblems(program);
        QVERIFY(form);
        QCOMPARE(textOf(form->Label3), u" スタート をおしてね ！"_s);
        // Opening seeds the random numbers once, yet none is drawn even after the start below,
        // because the problems come from a fixed table.
        QCOMPARE(program.random().seedings(), 1);
        QVERIFY(!form->Counter->Timer1->isActive());
        QVERIFY(form->Command3->isVisible());
        renderToPng(form, u"Form8_empty"_s);
        click(form->Command1);
        QCOMPARE(
            textOf(form->Label3),
            u"  １００こ の はこ を　どれでも おすともんだいが　 でます、    この はこに　こたえてね！                 １０もん せいかい で １００てんだよ！ "_s);
        // Pins the length on its own, so that a run of blanks shortened in both the window and the
        // literal above is still noticed.
        QCOMPARE(textOf(form->Label3).size(), 88);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(columnHeader(form, i), QString::number(i));
            QCOMPARE(rowHeader(form, i), QString::number(i));
        }
        QCOMPARE(textOf(form->Grid.corner()), QString());
        QCOMPARE(program.random().draws(), 0);
        QVERIFY(form->Counter->Timer1->isActive());
        renderToPng(form, u"Form8_laid_out"_s);
    }

    // A click shows the box's problem and records its answer; the pupil goes on typing in the box.
    void aClickShowsTheProblem_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<float>("answer");
        QTest::newRow("Text1(0)") << 0 << 0 << 7.0f;
        QTest::newRow("Text10(9)") << 9 << 9 << 17.0f;
        QTest::newRow("Text5(6), the largest answer") << 4 << 6 << 1000.0f;
        QTest::newRow("Text2(1), ideographic spaces at both ends") << 1 << 1 << 7.0f;
    }
    void aClickShowsTheProblem() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(float, answer);
        Program program;
        Form8* form = openProblems(program);
        QVERIFY(form);
        click(form->Command1);
        // An entry in another box, made before the click, to show further down that the click
        // leaves it alone.
        commitText(gridBox(form, 0, 5), u"3"_s);
        kit::TextBox* box = gridBox(form, row, column);
        clickBox(box);
        QCOMPARE(textOf(form->Label3), problemText(row, column));
        QCOMPARE(form->vars.CorrectAnswers[row][column], answer);
        QCOMPARE(QApplication::focusWidget(), box);
        // The keys go to whichever widget has the focus, not to the box by name, so the text
        // arrives only if the click really put the cursor there.
        QTest::keyClicks(QApplication::focusWidget(), u"12"_s);
        QCOMPARE(textOf(box), u"12"_s);
        QCOMPARE(textOf(gridBox(form, 0, 5)), u"3"_s);
        QVERIFY(form->Counter->Timer1->isActive());
    }

    // One box graded by whether its problem was shown since the start and by what it holds.
    void outcomeOfABox_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("red");
        QTest::newRow("shown, right") << true << u"7"_s << 10 << u"7"_s << false;
        QTest::newRow("shown, the answer and a word") << true << u"7こ"_s << 10 << u"7こ"_s << false;
        // Near 7 neighbouring floats lie about 0.0000005 apart, so 7.0000001 rounds to exactly 7.
        QTest::newRow("shown, 7.0000001 is 7 in single precision")
            << true << u"7.0000001"_s << 10 << u"7.0000001"_s << false;
        QTest::newRow("shown, another value") << true << u"8"_s << 0 << u"7"_s << true;
        QTest::newRow("shown, 7.5") << true << u"7.5"_s << 0 << u"7"_s << true;
        QTest::newRow("shown, not a number") << true << u"なな"_s << 0 << u"7"_s << true;
        // An empty box counts as wrong once its problem was shown, but the next row shows it is
        // passed over if the problem was not.
        QTest::newRow("shown, empty") << true << QString() << 0 << u"7"_s << true;
        QTest::newRow("not shown, empty") << false << QString() << 0 << QString() << false;
        QTest::newRow("not shown, the digit 0") << false << u"0"_s << 10 << u"0"_s << false;
        // Blanks make the box not empty and read as 0, which equals the answer of a problem not
        // shown, so the box earns its 10 points. Text that is no number does the same in the next
        // row.
        QTest::newRow("not shown, only blanks") << false << u"  "_s << 10 << u"  "_s << false;
        QTest::newRow("not shown, not a number") << false << u"なな"_s << 10 << u"なな"_s << false;
        QTest::newRow("not shown, another value") << false << u"7"_s << 0 << u"0"_s << true;
    }
    // The click decides what the box is graded against: 7 after it, 0 without it. The same entry
    // can thus go both ways, as "7" scores 10 when shown and is replaced by a red 0 when not.
    void outcomeOfABox() {
        QFETCH(bool, shown);
        QFETCH(QString, entry);
        QFETCH(int, points);
        QFETCH(QString, after);
        QFETCH(bool, red);
        Program program;
        Form8* form = openProblems(program);
        QVERIFY(form);
        click(form->Command1);
        kit::TextBox* box = gridBox(form, 0, 0);  // its answer is 7
        if (shown) clickBox(box);
        if (!entry.isEmpty()) commitText(box, entry);
        click(form->Command3);
        QCOMPARE(textOf(form->Label9), scoreText(points));
        QCOMPARE(textOf(box), after);
        QCOMPARE(inkOf(box), red ? kRed : kInk);
        QVERIFY(!form->Counter->Timer1->isActive());
        // The other 99 boxes were neither shown nor filled, and grading must not write a 0 into
        // them.
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if (r || c) QCOMPARE(textOf(gridBox(form, r, c)), QString());
    }

    // Showing and grading work without a start, too. The Counter's Label4 stays empty in that
    // case, as no start came before the grading.
    void aClickBeforeTheFirstStart() {
        Program program;
        Form8* form = openProblems(program);
        QVERIFY(form);
        clickBox(gridBox(form, 0, 0));
        QCOMPARE(textOf(form->Label3), problemText(0, 0));
        commitText(gridBox(form, 0, 0), u"7"_s);
        click(form->Command3);
        QCOMPARE(textOf(form->Label9), scoreText(10));
        QCOMPARE(textOf(form->Counter->Label4), QString());

        // A start forgets the problems shown before it.
        clickBox(gridBox(form, 9, 9));
        click(form->Command1);
        QCOMPARE(
            textOf(form->Label3),
            u"  １００こ の はこ を　どれでも おすともんだいが　 でます、    この はこに　こたえてね！                 １０もん せいかい で １００てんだよ！ "_s);
        // The 17 recorded by the click is gone. Had it survived, the grading below would write a
        // red 17 into the empty box.
        QCOMPARE(form->vars.CorrectAnswers[9][9], 0.0f);
        click(form->Command3);
        QCOMPARE(textOf(gridBox(form, 9, 9)), QString());
        QCOMPARE(textOf(form->Label9), scoreText(0));
    }

    // Only a mouse click shows a problem. Tab moves from (5, 5) to (5, 4), but the prompt stays
    // and the new box keeps the expected answer 0, so the 12 typed there is corrected to 0. Box
    // (5, 5) was shown and left empty, so it receives its answer, 5.
    void keyboardFocusShowsNothing() {
        Program program;
        Form8* form = openProblems(program);
        QVERIFY(form);
        click(form->Command1);
        clickBox(gridBox(form, 5, 5));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), gridBox(form, 5, 4));
        QCOMPARE(textOf(form->Label3), problemText(5, 5));
        QCOMPARE(form->vars.CorrectAnswers[5][4], 0.0f);
        QTest::keyClicks(QApplication::focusWidget(), u"12"_s);
        click(form->Command3);
        QCOMPARE(textOf(gridBox(form, 5, 4)), u"0"_s);
        QCOMPARE(inkOf(gridBox(form, 5, 4)), kRed);
        QCOMPARE(textOf(gridBox(form, 5, 5)), u"5"_s);
    }

    void elevenRightBoxesScore110() {
        Program program;
        Form8* form = openProblems(program);
        QVERIFY(form);
        click(form->Command1);
        // x() holds the row and y() the column. The diagonal gives ten boxes and (4, 6) the
        // eleventh, so the score is 11 * 10 = 110, with no stop at 100.
        const QList<QPoint> boxes{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},
                                  {6, 6}, {7, 7}, {8, 8}, {9, 9}, {4, 6}};
        for (const QPoint& b : boxes) {
            clickBox(gridBox(form, b.x(), b.y()));
            commitText(gridBox(form, b.x(), b.y()), QString::number(WordProblemAt(b.x(), b.y()).answer));
        }
        click(form->Command3);
        QCOMPARE(textOf(form->Label9), scoreText(110));
        renderToPng(form, u"Form8_graded"_s);
    }

    // Every box is wired to its own problem; all hundred answered right score 1000, past the 100 the
    // prompt speaks of.
    void everyBoxShowsItsOwnProblem() {
        Program program;
        Form8* form = openProblems(program);
        QVERIFY(form);
        click(form->Command1);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) {
                kit::TextBox* box = gridBox(form, r, c);
                clickBox(box);
                QCOMPARE(textOf(form->Label3), problemText(r, c));
                QCOMPARE(form->vars.CorrectAnswers[r][c], float(WordProblemAt(r, c).answer));
                QCOMPARE(QApplication::focusWidget(), box);
                // Typed key by key into the box just clicked, after the focus check, so a click
                // handler that moved the focus or filled the box would spoil the total.
                QTest::keyClicks(box, QString::number(WordProblemAt(r, c).answer));
            }
        click(form->Command3);
        QCOMPARE(textOf(form->Label9), scoreText(1000));
        QCOMPARE(inkOf(gridBox(form, 9, 9)), kInk);
        // The unused row and column of the answers stay 0.
        for (int i = 0; i < 11; ++i) {
            // Index 10 is the last in both directions, one past the grid's 0 to 9. A value here
            // would mean that a click had stored its answer in the wrong cell.
            QCOMPARE(form->vars.CorrectAnswers[10][i], 0.0f);
            QCOMPARE(form->vars.CorrectAnswers[i][10], 0.0f);
        }
    }

    // The second grading finds every correction right: it counts every box that is not empty.
    void gradingTwiceCountsEveryBoxNotEmpty() {
        Program program;
        Form8* form = openProblems(program);
        QVERIFY(form);
        click(form->Command1);
        clickBox(gridBox(form, 0, 0));
        commitText(gridBox(form, 0, 0), u"7"_s);  // right
        clickBox(gridBox(form, 1, 1));            // shown, left empty
        commitText(gridBox(form, 2, 2), u"5"_s);  // not shown, wrong
        commitText(gridBox(form, 3, 3), u"0"_s);  // not shown, reads 0
        clickBox(gridBox(form, 4, 4));
        commitText(gridBox(form, 4, 4), u"abc"_s);  // shown, not a number
        click(form->Command3);
        // Two boxes count: (0, 0) with its right 7, and (3, 3), whose 0 matches the answer of a
        // problem not shown.
        QCOMPARE(textOf(form->Label9), scoreText(20));
        QCOMPARE(textOf(gridBox(form, 1, 1)), u"7"_s);
        QCOMPARE(textOf(gridBox(form, 2, 2)), u"0"_s);
        QCOMPARE(textOf(gridBox(form, 4, 4)), u"2"_s);
        click(form->Command3);
        // The three corrected boxes now hold exactly what they are graded against, so (0, 0), (1,
        // 1), (2, 2), (3, 3) and (4, 4) make 5 * 10 = 50.
        QCOMPARE(textOf(form->Label9), scoreText(50));

        // A click after grading shows the problem again and changes nothing else.
        clickBox(gridBox(form, 2, 2));
        QCOMPARE(textOf(form->Label3), problemText(2, 2));
        QCOMPARE(textOf(gridBox(form, 2, 2)), u"0"_s);
        // The click records the real answer for this box but neither clears the corrected 0 nor
        // changes its ink; the score would move only with another grading.
        QCOMPARE(inkOf(gridBox(form, 2, 2)), kRed);
        QCOMPARE(textOf(form->Label9), scoreText(50));
    }

    // The answers shown before closing are still known after reopening, though the boxes are empty.
    void gradingAfterReopening() {
        Program program;
        Form8* form = openProblems(program);
        QVERIFY(form);
        click(form->Command1);
        clickBox(gridBox(form, 0, 0));
        clickBox(gridBox(form, 9, 9));
        // Leaves by the window's own button, and the window is then launched again within the same
        // Program; a new Program would not show whether the answers outlast the window.
        program.quit(form, "Command2");
        form = openProblems(program);
        QVERIFY(form);
        QCOMPARE(columnHeader(form, 3), QString());
        QCOMPARE(textOf(form->Label3), u" スタート をおしてね ！"_s);
        // No start comes between reopening and grading, as it would set the answers to 0. The two
        // boxes shown earlier are empty and so wrong, and receive 7 and 17; box (5, 5) was never
        // shown and stays empty, which leaves 0 points.
        click(form->Command3);
        QCOMPARE(textOf(gridBox(form, 0, 0)), u"7"_s);
        QCOMPARE(inkOf(gridBox(form, 0, 0)), kRed);
        QCOMPARE(textOf(gridBox(form, 9, 9)), u"17"_s);
        QCOMPARE(textOf(gridBox(form, 5, 5)), QString());
        QCOMPARE(textOf(form->Label9), scoreText(0));
    }
};

MIRUKADO_TEST_MAIN(WordProblemsTest)
#include "test_word_problems.moc"
