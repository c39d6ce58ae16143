/*
 * Fixes the behaviour of the number helpers: reading typed text as a number, comparing an entry
 * with an answer, drawing whole numbers from a range, picking an order of digits and writing a
 * number as text. The random helpers take their generator as an argument. The same functions
 * therefore run here on a ClockRandom for the spread, on a fixed value for the ends of the range,
 * and on a ScriptedRandom where the exact result matters.
 */
#include <QTest>
#include <cmath>
#include <limits>

#include "numbers.h"
#include "test_support.h"

// A generator that yields fixed values, for the ends of the range.
class FixedRandom : public RandomGenerator {
public:
    // The value never changes, so one object can serve several draws, and reseeding has no effect
    // on it.
    explicit FixedRandom(float u) : u_(u) {}
    float next() override { return u_; }
    void seedFromClock() override {}

private:
    float u_;
};

class NumberHelpers : public QObject {
    Q_OBJECT
private slots:
    // Reading takes the longest start of the text that makes a number and ignores the rest, so
    // "7こ" is 7 and "こ7" is 0. Blanks, tabs and line feeds are skipped even between digits, but an
    // ideographic space or a carriage return ends the number. Full-width digits, signs, points and
    // exponent letters count like the plain ones.
    void readEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("plain digits") << QStringLiteral("12") << 12.0;
        QTest::newRow("blanks around") << QStringLiteral("  7 ") << 7.0;
        QTest::newRow("blank inside digits") << QStringLiteral("1 2") << 12.0;
        QTest::newRow("tab and line feed inside") << QStringLiteral("1\t2\n3") << 123.0;
        QTest::newRow("leading zero") << QStringLiteral("07") << 7.0;
        QTest::newRow("trailing kana") << QStringLiteral("7こ") << 7.0;
        QTest::newRow("kana first") << QStringLiteral("こ7") << 0.0;
        QTest::newRow("letter first") << QStringLiteral("a7") << 0.0;
        QTest::newRow("decimal") << QStringLiteral("3.5") << 3.5;
        QTest::newRow("whole as decimal") << QStringLiteral("7.0") << 7.0;
        QTest::newRow("leading point") << QStringLiteral(".5") << 0.5;
        QTest::newRow("trailing point") << QStringLiteral("5.") << 5.0;
        QTest::newRow("second point ends") << QStringLiteral("1.2.3") << 1.2;
        QTest::newRow("point alone") << QStringLiteral(".") << 0.0;
        QTest::newRow("minus") << QStringLiteral("-4") << -4.0;
        QTest::newRow("plus") << QStringLiteral("+4") << 4.0;
        QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
        QTest::newRow("two signs") << QStringLiteral("--4") << 0.0;
        QTest::newRow("blank after sign") << QStringLiteral("- 4") << -4.0;
        QTest::newRow("exponent") << QStringLiteral("1E1") << 10.0;
        QTest::newRow("small exponent letter") << QStringLiteral("2e2") << 200.0;
        QTest::newRow("negative exponent") << QStringLiteral("5E-1") << 0.5;
        // An exponent without digits is dropped and what came before it stands, with or without a
        // sign after the letter.
        QTest::newRow("exponent without digits") << QStringLiteral("3E") << 3.0;
        QTest::newRow("exponent sign without digits") << QStringLiteral("3E+") << 3.0;
        QTest::newRow("full-width digits") << QStringLiteral("１２") << 12.0;
        QTest::newRow("full-width seven") << QStringLiteral("７") << 7.0;
        QTest::newRow("full-width minus and point") << QStringLiteral("－１．５") << -1.5;
        QTest::newRow("full-width exponent") << QStringLiteral("１Ｅ２") << 100.0;
        // The escape takes exactly four hex digits, so this is U+3000 followed by the digit 7.
        QTest::newRow("ideographic space is no blank") << QStringLiteral("\u30007") << 0.0;
        QTest::newRow("ideographic space ends") << QStringLiteral("1\u30002") << 1.0;
        QTest::newRow("carriage return ends") << QStringLiteral("1\r2") << 1.0;
        QTest::newRow("zeros only") << QStringLiteral("000") << 0.0;
        // Still a finite double, though far beyond single precision, whose largest value is about
        // 3.4E38.
        QTest::newRow("1E50 beyond single") << QStringLiteral("1E50") << 1e50;
        QTest::newRow("1E400 beyond double") << QStringLiteral("1E400")
                                             << std::numeric_limits<double>::infinity();
        QTest::newRow("-1E400") << QStringLiteral("-1E400") << -std::numeric_limits<double>::infinity();
        QTest::newRow("1E-400 vanishes") << QStringLiteral("1E-400") << 0.0;
        // Digits and exponent together make 1E-404, below the smallest double of about 4.9E-324.
        QTest::newRow("0.0001E-400 vanishes") << QStringLiteral("0.0001E-400") << 0.0;
        // The exponent does not even fit a 64-bit integer. It still has to count as huge and must
        // not wrap round to some small or negative value.
        QTest::newRow("huge exponent digits") << QStringLiteral("1E99999999999999999999999")
                                              << std::numeric_limits<double>::infinity();
        QTest::newRow("many digits") << QString(400, QLatin1Char('9')) << std::numeric_limits<double>::infinity();
        // Length is not size: 400 nines overflow to infinity, but 5000 zeros in front of a 7 add
        // nothing.
        QTest::newRow("many zeros then 7") << QString(5000, QLatin1Char('0')) + QStringLiteral("7") << 7.0;
        QTest::newRow("small fraction") << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1")
                                        << 0.0;
    }
    void readEntry() {
        QFETCH(QString, entry);
        QFETCH(double, value);
        // QCOMPARE allows doubles a tiny relative difference, which suits values such as 1.2.
        // Where 0 is expected the result has to be exactly 0.
        QCOMPARE(ReadEntry(entry), value);
    }

    // Entries as long as a pasted page must still be read: 200000 digits give infinity, and a long
    // tail of letters leaves the 12 in front of it untouched.
    void veryLongEntry() {
        const QString page = QString(200000, QLatin1Char('8')) + QStringLiteral("x");
        QVERIFY(std::isinf(ReadEntry(page)));
        QCOMPARE(ReadEntry(QStringLiteral("12") + QString(100000, QLatin1Char('a'))), 12.0);
    }

    // The two comparisons differ in two cases. An empty entry is wrong for IsRightSingle even
    // where the answer is 0, but right for IsRightDouble. And 16777217, which is 2^24 + 1, has no
    // single-precision form and rounds to 16777216, so only IsRightSingle accepts it.
    void comparisons_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<float>("answer");
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("dbl");
        QTest::newRow("right") << QStringLiteral("7") << 7.0f << true << true;
        QTest::newRow("empty where 0") << QString() << 0.0f << false << true;
        QTest::newRow("0 where 0") << QStringLiteral("0") << 0.0f << true << true;
        // The entry is not cut to a whole number first, or 3.5 would pass for 3.
        QTest::newRow("3.5 never whole") << QStringLiteral("3.5") << 3.0f << false << false;
        QTest::newRow("1E50 beyond single") << QStringLiteral("1E50") << 0.0f << false << false;
        QTest::newRow("1E400 beyond double") << QStringLiteral("1E400") << 0.0f << false << false;
        // Eight significant digits: equal once rounded to single precision, not in double.
        QTest::newRow("16777217 rounds in single") << QStringLiteral("16777217") << 16777216.0f << true << false;
    }
    void comparisons() {
        QFETCH(QString, entry);
        QFETCH(float, answer);
        QFETCH(bool, single);
        QFETCH(bool, dbl);
        QCOMPARE(IsRightSingle(entry, answer), single);
        QCOMPARE(IsRightDouble(entry, answer), dbl);
    }

    // n is how many values there are and k the lowest, so 20 and 10 mean 10 to 29, and 89 and 11
    // mean 11 to 99.
    void drawRandomRange_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::newRow("9, 1") << 9 << 1;
        QTest::newRow("20, 10") << 20 << 10;
        QTest::newRow("49, 1") << 49 << 1;
        QTest::newRow("89, 11") << 89 << 11;
        QTest::newRow("1, 0") << 1 << 0;
    }
    void drawRandomRange() {
        QFETCH(int, n);
        QFETCH(int, k);
        ClockRandom random;
        std::vector<int> counts(static_cast<std::size_t>(n), 0);
        // Each value is due about 2000 times whatever n is. With independent draws the standard
        // deviation is below 45, so the limits of 1600 and 2400 further down lie almost nine
        // deviations away and an even generator practically never trips them.
        const int draws = 2000 * n;
        for (int i = 0; i < draws; ++i) {
            const float v = DrawRandom(random, n, k);
            QCOMPARE(v, std::floor(v));
            // The range has to be checked before the next line, which uses v - k as an index into
            // counts; a failure here leaves the function in time.
            QVERIFY2(v >= k && v <= k + n - 1, qPrintable(QString::number(v)));
            ++counts[static_cast<std::size_t>(v - k)];
        }
        // Every value comes up, none far from its share.
        for (int c : counts) QVERIFY2(c > 1600 && c < 2400, qPrintable(QString::number(c)));
    }

    // Tests both ends of the generator's range, 0 and the largest float below 1. The upper one has
    // to give 9 for a draw of nine values from 1; a 10 would mean that rounding had carried the
    // draw out of its range.
    void drawRandomEnds() {
        FixedRandom low(0.0f);
        QCOMPARE(DrawRandom(low, 9, 1), 1.0f);
        FixedRandom high(std::nextafter(1.0f, 0.0f));
        QCOMPARE(DrawRandom(high, 9, 1), 9.0f);
        QCOMPARE(DrawRandom(high, 49, 1), 49.0f);
        ClockRandom random;
        // The real generator has to stay below 1 as well: with u = 1, a formula such as floor(9 *
        // u) + 1 would give 10.
        for (int i = 0; i < 100000; ++i) {
            const float u = random.next();
            QVERIFY(u >= 0.0f && u < 1.0f);
        }
    }

    // Checks the scripted generator itself. Values come back in the order they were pushed, each
    // for a draw with the same n and k, and seeding is counted separately without using up a draw.
    void scriptedDraws() {
        ScriptedRandom random;
        random.pushDraw(20, 10, 29);
        random.pushDraw(20, 10, 10);
        random.pushDraw(9, 1, 5);
        QCOMPARE(DrawRandom(random, 20, 10), 29.0f);
        QCOMPARE(DrawRandom(random, 20, 10), 10.0f);
        QCOMPARE(DrawRandom(random, 9, 1), 5.0f);
        random.seedFromClock();
        QCOMPARE(random.seedings(), 1);
        QCOMPARE(random.draws(), 3);
    }

    // Every row of the digit order table, digit by digit: a swapped pair still holds each digit once.
    void picks_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("digits");
        QTest::newRow("row 1") << 1 << QList<int>{1, 3, 5, 7, 9, 0, 2, 4, 6, 8};
        QTest::newRow("row 2") << 2 << QList<int>{2, 5, 8, 0, 3, 6, 9, 1, 4, 7};
        QTest::newRow("row 3") << 3 << QList<int>{3, 7, 1, 5, 9, 0, 4, 8, 6, 2};
        QTest::newRow("row 4") << 4 << QList<int>{4, 9, 0, 5, 1, 6, 2, 7, 3, 8};
        QTest::newRow("row 5") << 5 << QList<int>{5, 7, 9, 1, 3, 4, 6, 8, 0, 2};
        QTest::newRow("row 6") << 6 << QList<int>{6, 9, 1, 4, 7, 2, 5, 8, 0, 3};
        QTest::newRow("row 7") << 7 << QList<int>{7, 1, 5, 9, 0, 4, 8, 6, 2, 3};
        QTest::newRow("row 8") << 8 << QList<int>{8, 0, 5, 1, 6, 2, 7, 3, 9, 4};
        QTest::newRow("row 9") << 9 << QList<int>{9, 2, 5, 7, 0, 1, 3, 4, 6, 8};
    }
    void picks() {
        QFETCH(int, row);
        QFETCH(QList<int>, digits);
        ScriptedRandom random;
        // The scripted pick chooses the row, and each expected order begins with its own row
        // number. The draw count further down shows that one draw settles all ten digits.
        random.pushPick(row);
        const std::array<int, 10> picked = PickDigitOrder(random);
        QCOMPARE(QList<int>(picked.begin(), picked.end()), digits);
        QCOMPARE(random.draws(), 1);
        std::array<int, 10> sorted = picked;
        // Sorting a copy proves that each digit occurs exactly once, which also catches a digit
        // mistyped in the same way in the table and in the expected list.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }

    // Whole numbers come out without a point, an exponent, a thousands separator or a leading
    // blank, and negative zero loses its sign.
    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0");
        QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
        QTest::newRow("seven") << 7.0 << QStringLiteral("7");
        QTest::newRow("negative") << -12.0 << QStringLiteral("-12");
        QTest::newRow("thousand") << 1000.0 << QStringLiteral("1000");
        QTest::newRow("large") << 16777216.0 << QStringLiteral("16777216");
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText(value), text);
        // Every value in the table fits a float exactly, even 16777216 = 2^24, so the
        // single-precision call has to give the same text.
        QCOMPARE(NumberText(static_cast<float>(value)), text);
    }
};

MIRUKADO_TEST_MAIN(NumberHelpers)
#include "test_numbers.moc"
