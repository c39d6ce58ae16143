/*
 * Reads the table of word problems directly through WordProblemAt, without opening a window. One
 * pass over the 10 by 10 entries checks the limits they share, then chosen entries are compared
 * word for word. Those were picked for their place in the table, their extreme answers or the
 * blanks at their ends, where a copying slip is hard to see.
 */
#include <QSet>
#include <QTest>

#include "test_support.h"
#include "word_problem_table.h"

using namespace Qt::Literals::StringLiterals;

// The fixed table of the hundred word problems.
class WordProblemTableTest : public QObject {
    Q_OBJECT
private slots:
    void everyEntryIsAUsableProblem() {
        QSet<QString> texts;
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                const WordProblem& entry = WordProblemAt(r, c);
                const QString text = entry.text.toString();
                // The lower limit matters to the window as well: there an expected answer of 0
                // stands for a problem not yet shown, so a real answer of 0 could not be told
                // apart from it.
                QVERIFY2(entry.answer >= 2 && entry.answer <= 1000, qPrintable(text));
                // size() counts UTF-16 units, so a kana, a full-width digit and a blank count one
                // each.
                QVERIFY2(text.size() >= 22 && text.size() <= 86, qPrintable(text));
                QVERIFY2(!text.contains(u'\n') && !text.contains(u'\r'), qPrintable(text));
                texts.insert(text);
            }
        }
        // The set drops duplicates, so 100 texts remain only if no two entries are the same.
        QCOMPARE(texts.size(), 100);
    }

    void namedEntries_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        // The answer can be worked out from the text: the fourth from the front with three behind
        // makes 4 + 3 = 7.
        QTest::newRow("(0, 0) the first box")
            << 0 << 0 << 7
            << u"せいとが　１れつに　ならんでいます。　あいちゃんは　まえから　４ばんめ　です　うしろには　３にん　います　せいとは　１れつ　に　なんにんいますか ？"_s;
        QTest::newRow("(9, 9) the last box")
            << 9 << 9 << 17
            << u" ペットショップに　いぬが　１４ひき　いましたが　３ひき　の　こども　が　うまれたそうです　なんひきに　なりましたか？"_s;
        // 6000 - 5000 = 1000, which meets the upper limit checked above.
        QTest::newRow("(4, 6) the largest answer")
            << 4 << 6 << 1000
            << u" お年玉を  ５０００円　もらったので ６０００円の ゲームを　かおうとおもっています。 あといくら もらえば かえるのかな！ "_s;
        // Five coins of 100 and one of 50: 5 * 100 + 50 = 550.
        QTest::newRow("(2, 6) 550 yen")
            << 2 << 6 << 550
            << u"１００円　を　５まい、５０円　を　１まい　　もっています、　ぜんぶで なん円　ありますか？"_s;
        // 38 - 36 = 2, which meets the lower limit.
        QTest::newRow("(1, 6) the smallest answer")
            << 1 << 6 << 2
            << u"わたし の たいおん は ふつう ３６ど（℃）です。 かぜをひいて ３８ど（℃）に あがりました。 なんど あがりましたか ？"_s;
        QTest::newRow("(4, 4) the smallest answer again")
            << 4 << 4 << 2
            << u" ともだちのいえで ３じ から ５じ まで あそんで いました なんじかん あそんでいましたか ？"_s;
        QTest::newRow("(0, 4) leading ASCII blank")
            << 0 << 4 << 9
            << u" １５こ　はいっている　おかし　を　となりの子に　６こ　あげました　のこり　は　なんこ　ですか？"_s;
        QTest::newRow("(0, 2) leading ideographic space")
            << 0 << 2 << 4 << u"　６さい　の　おとこのこは　あと　なんねん　で　１０さい　になりますか？"_s;
        QTest::newRow("(1, 1) ideographic spaces at both ends")
            << 1 << 1 << 7
            << u"　１０メートル（m）の　ひも　を　３メートル(m)　きって つかいました。　のこりは　なんメートル(m)ですか？　"_s;
        QTest::newRow("(9, 5) trailing ASCII blank")
            << 9 << 5 << 14
            << u"かぞくで つりに いきました。 おにいさんが ８ひき、ぼくが　６ひき、つりました。　ぜんぶで なんひき つりましたか？ "_s;
    }
    // Compares the text exactly, so a half-width digit in place of a full-width one, or one blank
    // too few, fails.
    void namedEntries() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QCOMPARE(WordProblemAt(row, column).answer, answer);
        QCOMPARE(WordProblemAt(row, column).text.toString(), text);
    }

    // The outer blanks are easy to lose; the literals above carry them, and so must the table.
    void outerBlanksOfTheNamedEntries() {
        // The ASCII blank and the ideographic space U+3000 are different characters, so each entry
        // is checked for its own kind. Should an editor strip the blanks from table and literals
        // alike, the comparison above would still pass and these lines would fail.
        QVERIFY(WordProblemAt(0, 4).text.startsWith(u' '));
        QVERIFY(WordProblemAt(0, 2).text.startsWith(u'\u3000'));
        QVERIFY(WordProblemAt(1, 1).text.startsWith(u'\u3000'));
        QVERIFY(WordProblemAt(1, 1).text.endsWith(u'\u3000'));
        QVERIFY(WordProblemAt(9, 5).text.endsWith(u' '));
    }
};

MIRUKADO_TEST_MAIN(WordProblemTableTest)
#include "test_word_problem_table.moc"
