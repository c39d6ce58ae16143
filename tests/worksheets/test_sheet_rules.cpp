/*
 * Checks the number layouts and the grading of the worksheets as plain data, with no window. Each
 * layout test queues its picks in a ScriptedRandom, lets a Lay function fill a WorksheetVariables,
 * and then tests what must hold for the numbers, such as fixed sums or a full set of digits,
 * instead of comparing whole lists. The subtraction checks then run GradeRows, because the
 * differences they look at stand in CorrectAnswers only after grading. Rows 0 to 9 are the left
 * column and 10 to 19 the right.
 */
#include <QTest>
#include <algorithm>

#include "sheet_rules.h"
#include "test_support.h"

using namespace worksheets;

namespace {

// The ten numbers of one column, sorted.
std::array<int, 10> sortedColumn(const std::array<float, kRows>& numbers, int first, int offset = 0) {
    // Sorting removes the order that the picked row gave the column, so equality with kDigits
    // proves that each digit occurs exactly once. An offset of 10 first brings 10 to 19 down to 0
    // to 9.
    std::array<int, 10> column{};
    for (int j = 0; j < 10; ++j)
        column[static_cast<std::size_t>(j)] =
            static_cast<int>(numbers[static_cast<std::size_t>(first + j)]) - offset;
    std::sort(column.begin(), column.end());
    return column;
}
constexpr std::array<int, 10> kDigits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

}  // namespace

// The sheet layouts for every row of the digit order table, checked by their rules.
class SheetRules : public QObject {
    Q_OBJECT

private slots:
    void everyPickRow_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // The second pick takes just 1, 5 and 9, which gives 27 cases instead of 81.
        for (int a = 1; a <= 9; ++a)
            for (int b = 1; b <= 9; b += 4) QTest::addRow("rows %d and %d", a, b) << a << b;
    }
    void everyPickRow() {
        QFETCH(int, first);
        QFETCH(int, second);
        for (int level = 1; level <= 3; ++level) {
            ScriptedRandom random;
            random.pushPick(first);
            random.pushPick(second);
            WorksheetVariables sheet;
            LayCarrying(sheet, random, level);
            QCOMPARE(random.pending(), std::size_t(0));
            // At level 1 the left column sums to 10, so a yellow digit 0 needs a green 10. The
            // plain digits are therefore in the yellows there and in the greens at the other
            // levels.
            const auto& picked = level == 1 ? sheet.YellowNumbers : sheet.GreenNumbers;
            QCOMPARE(sortedColumn(picked, 0), kDigits);
            QCOMPARE(sortedColumn(sheet.GreenNumbers, 10), kDigits);
            for (int i = 0; i < kRows; ++i) {
                // Level 1 has one sum per column. The higher levels raise the sum by one every
                // five rows: row 7 of level 2 gives 12 + 7 / 5 = 13, and row 19 of level 3 gives
                // 16 + 3 = 19.
                const int sum = level == 1 ? (i < 10 ? 10 : 11) : (level == 2 ? 12 : 16) + i / 5;
                QCOMPARE(sheet.CorrectAnswers[static_cast<std::size_t>(i)], float(sum));
                QCOMPARE(sheet.GreenNumbers[static_cast<std::size_t>(i)] +
                             sheet.YellowNumbers[static_cast<std::size_t>(i)],
                         float(sum));
            }
        }

        ScriptedRandom random;
        random.pushPick(first);
        random.pushPick(second);
        WorksheetVariables sheet;
        LayMakeTen(sheet, random);
        for (int i = 0; i < kRows; ++i) {
            const std::size_t r = static_cast<std::size_t>(i);
            // One number is 10; the other and the missing addend make 10.
            QCOMPARE(sheet.GreenNumbers[r] + sheet.YellowNumbers[r] + sheet.CorrectAnswers[r], 20.0f);
            QVERIFY(sheet.CorrectAnswers[r] >= 1 && sheet.CorrectAnswers[r] <= 10);
        }

        for (int page = 0; page < 3; ++page) {
            ScriptedRandom pageRandom;
            pageRandom.pushPick(first);
            pageRandom.pushPick(second);
            WorksheetVariables tens;
            LayTensSubtractionPage(tens, pageRandom, page);
            // Two picks are queued for every page, but only page 1 uses both; pages 0 and 2 must
            // leave one behind.
            QCOMPARE(pageRandom.pending(), std::size_t(page == 1 ? 0 : 1));
            const int unit = page == 2 ? 10 : 1;
            for (int column = 0; column < 2; ++column) {
                std::array<int, 10> takes = sortedColumn(tens.YellowNumbers, 10 * column);
                // Page 2 works in whole tens, so 0, 10 to 90 shrink to the digits. Dividing keeps
                // the sorted order.
                for (int& t : takes) t /= unit;
                QCOMPARE(takes, kDigits);
            }
            QCOMPARE(tens.GreenNumbers[0], float(10 * unit));
        }
    }

    void subtractionLevelsNeverGoNegative() {
        for (int row = 1; row <= 9; ++row) {
            ScriptedRandom random;
            // The modulo keeps the four picks different and within 1 to 9: row 7 gives 8, 9, 1, 2.
            for (int p = 0; p < 4; ++p) random.pushPick((row + p) % 9 + 1);
            WorksheetVariables sheet;
            LaySubtractionLevel2(sheet, random);
            QCOMPARE(sortedColumn(sheet.GreenNumbers, 0, 10), kDigits);
            QCOMPARE(sortedColumn(sheet.GreenNumbers, 10, 10), kDigits);
            QCOMPARE(sortedColumn(sheet.YellowNumbers, 0), kDigits);
            QCOMPARE(sortedColumn(sheet.YellowNumbers, 10), kDigits);
            GradeRows(sheet, AnswerRule::Difference, {});
            // Greens of 10 to 19 less yellows of 0 to 9 can give no less than 10 - 9 = 1 and no
            // more than 19 - 0 = 19.
            for (float answer : sheet.CorrectAnswers) QVERIFY(answer >= 1 && answer <= 19);
        }
        ScriptedRandom extremes;
        // Even rows get the smallest green, 10, and odd rows the largest, 28, to reach both ends
        // of the level 3 answers.
        for (int i = 0; i < kRows; ++i) extremes.pushDraw(19, 10, i % 2 ? 28 : 10);
        // Row 1 puts 9 beside a 10 and 0 beside a 28.
        extremes.pushPick(1);
        extremes.pushPick(1);
        WorksheetVariables sheet;
        LaySubtractionLevel3(sheet, extremes);
        QCOMPARE(extremes.pending(), std::size_t(0));
        GradeRows(sheet, AnswerRule::Difference, {});
        QCOMPARE(*std::min_element(sheet.CorrectAnswers.begin(), sheet.CorrectAnswers.end()), 1.0f);
        QCOMPARE(*std::max_element(sheet.CorrectAnswers.begin(), sheet.CorrectAnswers.end()), 28.0f);
    }

    void gradingRules_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<float>("answer");
        QTest::newRow("sum") << int(AnswerRule::Sum) << 9.0f;
        QTest::newRow("difference") << int(AnswerRule::Difference) << 5.0f;
        QTest::newRow("stored") << int(AnswerRule::Stored) << 42.0f;
    }
    void gradingRules() {
        QFETCH(int, rule);
        QFETCH(float, answer);
        WorksheetVariables sheet;
        sheet.GreenNumbers.fill(7);
        sheet.YellowNumbers.fill(2);
        // Sum and Difference must overwrite this 42, while Stored must keep it.
        sheet.CorrectAnswers.fill(42);
        std::array<QString, kRows> entries;
        entries.fill(QString::number(answer));
        // One empty entry among 20 right ones costs its 5 points, hence 95, but its correct answer
        // is still filled in.
        entries[3] = QString();
        QCOMPARE(GradeRows(sheet, AnswerRule(rule), entries), std::int16_t(95));
        QCOMPARE(sheet.CorrectAnswers[3], answer);
    }
};

// The layouts need no application object, so none is created.
QTEST_APPLESS_MAIN(SheetRules)
#include "test_sheet_rules.moc"
