/*
 * Checks the ten-by-ten calculation sheet, a Form7 window: the headers and prompt for an operation
 * and level, grading with corrections in red, and what survives a new start or a reopening. A test
 * builds its own Program, opens the window with openSheet(), selects options, queues draws or
 * picks, and clicks Command1 to lay out the sheet and Command3 to grade it. The queue has to be
 * filled before Command1, as the start takes from it in order. expectedAnswer() works out answers
 * from the headers on screen, so it fits whatever sheet was laid out.
 */
#include <QTest>

#include "calculation_sheet.h"
#include "grid_access.h"

using namespace Qt::Literals::StringLiterals;

namespace {

enum Mode { Addition, Subtraction };

// The ink that a start gives the boxes. Before the first start they still have the system's
// colour, so a comparison with kInk holds only after Command1 was clicked.
const QColor kInk = kit::rgb(0x000040);
const QColor kRed = kit::rgb(0xFF0000);
// What follows the points on the score label.
const QString kPoints = u"  てん "_s;

// Returns null with a warning when another window opens. QVERIFY cannot be used in a function that
// returns a value, so callers check the pointer themselves.
Form7* openSheet(Program& program) {
    auto* form = qobject_cast<Form7*>(program.launch(5));
    if (!form) qWarning("launch button 5 did not open Form7");
    return form;
}

// Only selects; a sheet already laid out keeps its headers until the next start. A level other
// than 1 or 2 is taken as 3.
void choose(Form7* form, int mode, int level) {
    click(mode == Addition ? form->Option1 : form->Option2);
    click(level == 1 ? form->Option5 : level == 2 ? form->Option6 : form->Option7);
}

QStringList headers(QWidget* form, bool columns) {
    QStringList texts;
    for (int i = 0; i < 10; ++i) texts << (columns ? columnHeader(form, i) : rowHeader(form, i));
    return texts;
}

// An empty header gives 0, as QString::toInt() returns 0 for text that is no number, so the result
// says something only after a start.
int headerNumber(QWidget* form, bool column, int i) {
    return (column ? columnHeader(form, i) : rowHeader(form, i)).toInt();
}

// What box (r, c) asks for, read from the headers the pupil sees.
int expectedAnswer(QWidget* form, int mode, int r, int c) {
    // The order matters in subtraction: the row number is taken from the column number, so column
    // 0 and row 9 give -9.
    const int column = headerNumber(form, true, c);
    const int row = headerNumber(form, false, r);
    return mode == Addition ? column + row : column - row;
}

const QStringList kInOrder{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s};
// The ten digits in the order the headers show after a pick of 4, and in the next list after a
// pick of 7. Each digit occurs once, and one pick fills ten headers.
const QStringList kRow4{u"4"_s, u"9"_s, u"0"_s, u"5"_s, u"1"_s, u"6"_s, u"2"_s, u"7"_s, u"3"_s, u"8"_s};
const QStringList kRow7{u"7"_s, u"1"_s, u"5"_s, u"9"_s, u"0"_s, u"4"_s, u"8"_s, u"6"_s, u"2"_s, u"3"_s};
const QStringList kRow7Raised{u"17"_s, u"11"_s, u"15"_s, u"19"_s, u"10"_s,
                              u"14"_s, u"18"_s, u"16"_s, u"12"_s, u"13"_s};
// Ten separate draws from 49 values beginning at 10, so 10 and 58 are the two ends. 33 occurs
// twice, and the sheet has to keep both.
const QList<int> kDraws49{10, 58, 33, 33, 20, 45, 11, 57, 29, 40};

}  // namespace

class CalculationSheetTest : public QObject {
    Q_OBJECT
private slots:
    void opening() {
        Program program;
        Form7* form = openSheet(program);
        QVERIFY(form);
        QCOMPARE(
            textOf(form->Label3),
            u"はじめに たしざんか、ひきざん、か えらんでください。               レベル　を えらんで　     つぎに  かいし をおしてね"_s);
        QCOMPARE(textOf(form->Label3).size(), 72);
        QCOMPARE(program.random().seedings(), 1);
        QVERIFY(!form->Counter->Timer1->isActive());
        QVERIFY(form->Option1->isChecked());
        QVERIFY(form->Option5->isChecked());
        QCOMPARE(textOf(form->Grid.corner()), QString());
        QCOMPARE(columnHeader(form, 0), QString());
        renderToPng(form, u"Form7_empty"_s);
    }

    void sixSheets_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("draws49");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QString>("corner");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("rows");
        const QString plus = u"＋"_s;
        const QString minus = u"－"_s;
        const QString addPrompt = u"みどり色のカズと き色のカズを たしてください。"_s;
        const QString subPrompt = u"みどりのカズからき色のカズを ひいてください。"_s;
        // This sheet uses no random number, so both lists are empty. In the other rows they name
        // exactly what the start consumes: one pick for a shuffled set of headers, ten draws for
        // the columns of subtraction level 3.
        QTest::newRow("addition level 1: both in order") << int(Addition) << 1 << QList<int>{} << QList<int>{}
                                                         << plus << addPrompt << kInOrder << kInOrder;
        QTest::newRow("addition level 2: rows picked")
            << int(Addition) << 2 << QList<int>{} << QList<int>{4} << plus << addPrompt << kInOrder << kRow4;
        QTest::newRow("addition level 3: columns picked first, then rows")
            << int(Addition) << 3 << QList<int>{} << QList<int>{7, 4} << plus << addPrompt << kRow7 << kRow4;
        // Raising makes the columns 10 to 19 while the rows stay within 0 to 9, so the smallest
        // answer is 10 - 9 = 1 and the sheet asks for no negative number.
        QTest::newRow("subtraction level 1: columns picked and raised by 10")
            << int(Subtraction) << 1 << QList<int>{} << QList<int>{7} << minus << subPrompt << kRow7Raised
            << kInOrder;
        QTest::newRow("subtraction level 2: raised columns, then rows picked")
            << int(Subtraction) << 2 << QList<int>{} << QList<int>{7, 4} << minus << subPrompt << kRow7Raised
            << kRow4;
        QStringList drawn;
        for (int v : kDraws49) drawn << QString::number(v);
        QTest::newRow("subtraction level 3: ten draws of 10 to 58, repeats kept")
            << int(Subtraction) << 3 << kDraws49 << QList<int>{4} << minus << subPrompt << drawn << kRow4;
    }
    void sixSheets() {
        QFETCH(int, mode);
        QFETCH(int, level);
        QFETCH(QList<int>, draws49);
        QFETCH(QList<int>, picks);
        QFETCH(QString, corner);
        QFETCH(QString, prompt);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, rows);
        Program program;
        Form7* form = openSheet(program);
        QVERIFY(form);
        choose(form, mode, level);
        // Draws are queued before picks because the start fills the columns first. Subtraction
        // level 3 takes ten draws and then one pick, eleven in all.
        for (int v : draws49) program.random().pushDraw(49, 10, v);
        for (int k : picks) program.random().pushPick(k);
        click(form->Command1);
        QCOMPARE(program.random().draws(), int(draws49.size() + picks.size()));
        QCOMPARE(textOf(form->Grid.corner()), corner);
        QCOMPARE(textOf(form->Label3), prompt);
        QCOMPARE(headers(form, true), columns);
        QCOMPARE(headers(form, false), rows);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(form->vars.ColumnNumbers[i], columns[i].toFloat());
            QCOMPARE(form->vars.RowNumbers[i], rows[i].toFloat());
        }
        QCOMPARE(program.random().seedings(), 1);
        QVERIFY(form->Counter->Timer1->isActive());
        QCOMPARE(textOf(form->Counter->Label4), QString());
        if (mode == Subtraction && level == 3) renderToPng(form, u"Form7_laid_out"_s);
    }

    // Every right box scores a point and keeps its ink; every other box shows its answer in red.
    void gradingInBothOperations_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("picks");
        QTest::newRow("addition level 1") << int(Addition) << 1 << QList<int>{};
        QTest::newRow("subtraction level 2") << int(Subtraction) << 2 << QList<int>{7, 4};
    }
    void gradingInBothOperations() {
        QFETCH(int, mode);
        QFETCH(int, level);
        QFETCH(QList<int>, picks);
        Program program;
        Form7* form = openSheet(program);
        QVERIFY(form);
        choose(form, mode, level);
        for (int k : picks) program.random().pushPick(k);
        click(form->Command1);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) {
                const int answer = expectedAnswer(form, mode, r, c);
                // An empty box is wrong even in addition, where this one asks for 0 + 0 = 0.
                if (r == 0 && c == 0) continue;  // left empty
                QString entry = QString::number(answer);
                // In addition this box asks for 5 + 3 = 8 and gets 9. With the empty box that
                // makes two wrong out of 100, hence the score of 98.
                if (r == 3 && c == 5) entry = QString::number(answer + 1);
                // A word after the number does not spoil it: the box counts as right and keeps the
                // text as typed.
                if (r == 9 && c == 9) entry += u"こ"_s;
                commitText(gridBox(form, r, c), entry);
            }
        click(form->Command3);
        QCOMPARE(textOf(form->Label9), u"98"_s + kPoints);
        QVERIFY(!form->Counter->Timer1->isActive());
        QCOMPARE(textOf(gridBox(form, 0, 0)), QString::number(expectedAnswer(form, mode, 0, 0)));
        QCOMPARE(inkOf(gridBox(form, 0, 0)), kRed);
        QCOMPARE(textOf(gridBox(form, 3, 5)), QString::number(expectedAnswer(form, mode, 3, 5)));
        QCOMPARE(inkOf(gridBox(form, 3, 5)), kRed);
        QCOMPARE(textOf(gridBox(form, 9, 9)), QString::number(expectedAnswer(form, mode, 9, 9)) + u"こ"_s);
        QCOMPARE(inkOf(gridBox(form, 9, 9)), kInk);
        QCOMPARE(inkOf(gridBox(form, 4, 4)), kInk);
        if (mode == Addition) renderToPng(form, u"Form7_graded"_s);
    }

    // The operation is read again at grading; corner cell and prompt keep the start's operation.
    void operationSwitchedBeforeGrading_data() {
        QTest::addColumn<int>("startMode");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<int>("gradeMode");
        QTest::addColumn<int>("sampleRow");
        QTest::addColumn<int>("sampleColumn");
        QTest::addColumn<QString>("sample");
        // Column 0 holds 0 and row 1 of this pick holds 9, so the correction is 0 - 9 = -9.
        QTest::newRow("addition sheet graded as subtraction: negative corrections")
            << int(Addition) << 2 << QList<int>{4} << int(Subtraction) << 1 << 0 << u"-9"_s;
        // Column 3 was raised to 19 and row 9 holds 9: 19 + 9 = 28, the largest sum on this sheet.
        QTest::newRow("subtraction sheet graded as addition: sums up to 28")
            << int(Subtraction) << 1 << QList<int>{7} << int(Addition) << 9 << 3 << u"28"_s;
    }
    void operationSwitchedBeforeGrading() {
        QFETCH(int, startMode);
        QFETCH(int, level);
        QFETCH(QList<int>, picks);
        QFETCH(int, gradeMode);
        QFETCH(int, sampleRow);
        QFETCH(int, sampleColumn);
        QFETCH(QString, sample);
        Program program;
        Form7* form = openSheet(program);
        QVERIFY(form);
        choose(form, startMode, level);
        for (int k : picks) program.random().pushPick(k);
        click(form->Command1);
        // Read after the start and compared again after grading, so a change by either the
        // switched option or Command3 would fail.
        const QString corner = textOf(form->Grid.corner());
        const QString prompt = textOf(form->Label3);
        choose(form, gradeMode, level == 1 ? 3 : 1);  // the level does not matter either
        click(form->Command3);
        QCOMPARE(textOf(gridBox(form, sampleRow, sampleColumn)), sample);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                QCOMPARE(textOf(gridBox(form, r, c)), QString::number(expectedAnswer(form, gradeMode, r, c)));
        // No box was filled in, so the whole grid is corrected and nothing scores.
        QCOMPARE(textOf(form->Label9), u"0"_s + kPoints);
        QCOMPARE(textOf(form->Grid.corner()), corner);
        QCOMPARE(textOf(form->Label3), prompt);
    }

    // Corrections, negative ones included, read back as their answers.
    void gradingTwiceScores100_data() {
        QTest::addColumn<int>("gradeMode");
        QTest::newRow("addition") << int(Addition);
        QTest::newRow("subtraction of an addition sheet, with minus signs") << int(Subtraction);
    }
    void gradingTwiceScores100() {
        QFETCH(int, gradeMode);
        Program program;
        Form7* form = openSheet(program);
        QVERIFY(form);
        program.random().pushPick(4);
        choose(form, Addition, 2);
        click(form->Command1);
        choose(form, gradeMode, 2);
        click(form->Command3);
        QCOMPARE(textOf(form->Label9), u"0"_s + kPoints);
        // The first grading wrote its answers into the boxes, so the second reads them as entries,
        // minus signs included, and finds all hundred right.
        click(form->Command3);
        QCOMPARE(textOf(form->Label9), u"100"_s + kPoints);
        QCOMPARE(inkOf(gridBox(form, 5, 5)), kRed);  // still red: only a start gives the ink back
    }

    // Box (0, 0) of an addition level 1 sheet asks for 0: right only when not empty and reading 0.
    void theBoxThatAsksForZero_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("right");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("the digit 0") << u"0"_s << true;
        // Blanks are text, so the box is not empty, and they read as 0; that makes them right
        // while an untouched box is wrong.
        QTest::newRow("only blanks") << u"  "_s << true;
        QTest::newRow("0 and a word") << u"0こ"_s << true;
        QTest::newRow("full-width 0") << u"０"_s << true;
        QTest::newRow("a wrong digit") << u"1"_s << false;
    }
    void theBoxThatAsksForZero() {
        QFETCH(QString, entry);
        QFETCH(bool, right);
        Program program;
        Form7* form = openSheet(program);
        QVERIFY(form);
        // The window opens with addition and level 1 selected, so this start needs no queued
        // value.
        click(form->Command1);
        if (!entry.isEmpty()) commitText(gridBox(form, 0, 0), entry);
        click(form->Command3);
        QCOMPARE(textOf(form->Label9), (right ? u"1"_s : u"0"_s) + kPoints);
        // A right box keeps its entry, even if that is two blanks; a wrong one is overwritten with
        // the answer.
        QCOMPARE(textOf(gridBox(form, 0, 0)), right ? entry : u"0"_s);
        QCOMPARE(inkOf(gridBox(form, 0, 0)), right ? kInk : kRed);
    }

    // In the first opening every number is 0, so every box asks for 0; the boxes still have the
    // system's ink, as no start has cleared them.
    void gradingBeforeAnyStart() {
        Program program;
        Form7* form = openSheet(program);
        QVERIFY(form);
        const QColor systemInk = inkOf(gridBox(form, 5, 5));
        commitText(gridBox(form, 5, 5), u"0"_s);
        commitText(gridBox(form, 2, 2), u"3"_s);
        click(form->Command3);
        // Only box (5, 5) holds a 0; the 3 is wrong and the other 98 boxes are empty.
        QCOMPARE(textOf(form->Label9), u"1"_s + kPoints);
        QCOMPARE(textOf(gridBox(form, 0, 0)), u"0"_s);
        QCOMPARE(inkOf(gridBox(form, 0, 0)), kRed);
        QCOMPARE(textOf(gridBox(form, 2, 2)), u"0"_s);
        QCOMPARE(inkOf(gridBox(form, 5, 5)), systemInk);
        QCOMPARE(textOf(form->Counter->Label4), QString());
        QCOMPARE(columnHeader(form, 0), QString());
    }

    // Reopened, the window forgets its controls but grades with the numbers of the last sheet.
    void gradingAfterReopening() {
        Program program;
        Form7* form = openSheet(program);
        QVERIFY(form);
        program.random().pushPick(7);
        choose(form, Subtraction, 1);
        click(form->Command1);
        commitText(gridBox(form, 0, 0), u"17"_s);
        program.quit(form, "Command2");
        form = openSheet(program);
        QVERIFY(form);
        QCOMPARE(program.random().seedings(), 2);
        QCOMPARE(columnHeader(form, 0), QString());
        QCOMPARE(textOf(gridBox(form, 0, 0)), QString());
        QVERIFY(form->Option1->isChecked());  // addition again, as designed
        click(form->Command3);
        // Column numbers 17 11 15 ... and row numbers 0 to 9 of the sheet before closing, added.
        QCOMPARE(textOf(gridBox(form, 0, 0)), u"17"_s);
        QCOMPARE(textOf(gridBox(form, 0, 1)), u"11"_s);
        // This sample tells the operations apart: 19 + 9 = 28, while subtraction would give 10.
        // The two samples in row 0 come out alike either way, as the row number is 0.
        QCOMPARE(textOf(gridBox(form, 9, 3)), u"28"_s);
        QCOMPARE(textOf(form->Label9), u"0"_s + kPoints);
    }

    // A new start replaces the sheet at once and counts from nothing again.
    void startReplacesARunningSheet() {
        Program program;
        Form7* form = openSheet(program);
        QVERIFY(form);
        click(form->Command1);
        // 8 is right for 4 + 4, so grading leaves it there and the next start has to remove it.
        // Box (0, 0) stays empty, and grading fills it with a red 0.
        commitText(gridBox(form, 4, 4), u"8"_s);
        form->Counter->TickClock();
        form->Counter->TickClock();
        QCOMPARE(textOf(form->Counter->Label4), u"2"_s);
        click(form->Command3);
        click(form->Command1);
        QCOMPARE(textOf(gridBox(form, 4, 4)), QString());
        QCOMPARE(textOf(gridBox(form, 0, 0)), QString());
        QCOMPARE(inkOf(gridBox(form, 0, 0)), kInk);
        QCOMPARE(textOf(form->Label9), QString());
        QCOMPARE(textOf(form->Counter->Label4), QString());
        // Grading had stopped the clock; the new start runs it again from an empty display instead
        // of going on from 2.
        QVERIFY(form->Counter->Timer1->isActive());
        // A start also sets the stored answers to 0, so nothing of the last grading stays behind
        // in vars.
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) QCOMPARE(form->vars.CorrectAnswers[r][c], 0.0f);
    }
};

MIRUKADO_TEST_MAIN(CalculationSheetTest)
#include "test_calculation_sheet.moc"
