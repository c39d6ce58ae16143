/*
 * Fills the green and yellow numbers of a sheet for each kind of exercise and grades the answers
 * typed against them. The laying functions write only to the WorksheetVariables passed in, and the
 * windows show the result. Carrying and make-ten sheets also store their answers, while the others
 * leave CorrectAnswers for GradeRows to settle by its rule. Random values come from one generator
 * in sequence, so reordering the draws changes the sheet a given seed produces.
 */
#include "sheet_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace worksheets {

namespace {
std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}
}  // namespace

void ClearNumbers(WorksheetVariables& sheet) {
    sheet.GreenNumbers.fill(0);
    sheet.YellowNumbers.fill(0);
    sheet.CorrectAnswers.fill(0);
}

// Overwrites elements first to first + 9 without a bounds check, so first may be at most 10 in an
// array of twenty.
void PickInto(RandomGenerator& random, std::array<float, kRows>& numbers, int first) {
    const std::array<int, 10> digits = PickDigitOrder(random);
    for (int j = 0; j < 10; ++j) numbers[At(first + j)] = static_cast<float>(digits[At(j)]);
}

void LayRandomAddition(WorksheetVariables& sheet, RandomGenerator& random, int level) {
    const int greenSpan = level == 2 ? 9 : 20, greenFrom = level == 2 ? 1 : 10;
    const int yellowSpan = level == 2 ? 9 : 10;
    for (float& green : sheet.GreenNumbers) green = DrawRandom(random, greenSpan, greenFrom);
    for (float& yellow : sheet.YellowNumbers) yellow = DrawRandom(random, yellowSpan, 1);
}

void LayCarrying(WorksheetVariables& sheet, RandomGenerator& random, int level) {
    auto& green = sheet.GreenNumbers;
    auto& yellow = sheet.YellowNumbers;
    if (level == 1) {
        PickInto(random, green, 10);
        PickInto(random, yellow, 0);
        // The left rows sum to 10 and the right rows to 11: a yellow 3 gets green 7, and a green 4
        // gets yellow 7.
        for (int i = 0; i < 10; ++i) green[At(i)] = 10 - yellow[At(i)];
        for (int i = 10; i < kRows; ++i) yellow[At(i)] = (10 - green[At(i)]) + 1;
    } else {
        PickInto(random, green, 10);
        PickInto(random, green, 0);
        // Each group of five rows has its own sum: 12 to 15 at level 2, 16 to 19 at level 3.
        const int firstCarry = level == 2 ? 2 : 6;
        for (int i = 0; i < kRows; ++i)
            yellow[At(i)] = (10 - green[At(i)]) + static_cast<float>(firstCarry + i / 5);
    }
    for (int i = 0; i < kRows; ++i) sheet.CorrectAnswers[At(i)] = green[At(i)] + yellow[At(i)];
}

// The constant 10 is the printed total, not an addend. A left row with yellow 3 stores 7, whereas
// the Sum rule would make it 13, so this sheet has to be graded with Stored.
void LayMakeTen(WorksheetVariables& sheet, RandomGenerator& random) {
    PickInto(random, sheet.YellowNumbers, 0);
    for (int i = 0; i < 10; ++i) {
        sheet.GreenNumbers[At(i)] = 10;
        sheet.CorrectAnswers[At(i)] = 10 - sheet.YellowNumbers[At(i)];
    }
    PickInto(random, sheet.GreenNumbers, 10);
    for (int i = 10; i < kRows; ++i) {
        sheet.YellowNumbers[At(i)] = 10;
        sheet.CorrectAnswers[At(i)] = 10 - sheet.GreenNumbers[At(i)];
    }
}

AdditionTablePage AdditionTable(int page) {
    // The table of 4 stands on pages 1 and 2, so that the nine tables fill the five pages.
    static const std::array<AdditionTablePage, kAdditionPages> pages = {{
        {1, 2, u"こえをだして けいさん してね！         １と ２のだん おわったら つぎのページおしてね！"_s},
        {3, 4, u"こたえ が ひとつずつふえますね！"_s},
        {4, 5, u"て の ゆび だけでは たらないよ！"_s},
        {6, 7, u"くりかえすことで けいさんが とくいに なるよ！"_s},
        {8, 9, u"９の だん が おわったら   レベル２ に すすみましょう！"_s},
    }};
    // at() throws std::out_of_range for a page outside 0 to 4; a negative page turns into a huge
    // index and throws too.
    return pages.at(At(page));
}

// Page 1 gives 3 + 0 to 3 + 9 on the left and 4 + 0 to 4 + 9 on the right.
void LayAdditionTablePage(WorksheetVariables& sheet, int page) {
    const AdditionTablePage table = AdditionTable(page);
    for (int i = 0; i < kRows; ++i) {
        sheet.GreenNumbers[At(i)] = static_cast<float>(i < 10 ? table.leftGreen : table.rightGreen);
        sheet.YellowNumbers[At(i)] = static_cast<float>(i % 10);
    }
}

void LaySubtractionLevel2(WorksheetVariables& sheet, RandomGenerator& random) {
    PickInto(random, sheet.GreenNumbers, 10);
    PickInto(random, sheet.GreenNumbers, 0);
    // Must follow both picks, which overwrite the elements: a picked 4 becomes 14.
    for (float& green : sheet.GreenNumbers) green += 10;
    PickInto(random, sheet.YellowNumbers, 0);
    PickInto(random, sheet.YellowNumbers, 10);
}

void LaySubtractionLevel3(WorksheetVariables& sheet, RandomGenerator& random) {
    for (float& green : sheet.GreenNumbers) green = DrawRandom(random, 19, 10);
    PickInto(random, sheet.YellowNumbers, 0);
    PickInto(random, sheet.YellowNumbers, 10);
}

QString SubtractionTablePrompt(int page) {
    static const std::array<QString, kSubtractionPages> prompts = {
        u"１から　５のだん　の　ひきざん　おわったら　つぎのページを　おしてね！"_s,
        u"６から　８のだんの　ひきざん　おわったら　つぎのページを　おしてね！"_s,
        u"９、１０のだんの　ひきざん　できたら　レベル２に　いこう！"_s,
    };
    return prompts.at(At(page));
}

void LaySubtractionTablePage(WorksheetVariables& sheet, int page) {
    auto set = [&sheet](int i, int green, int yellow) {
        sheet.GreenNumbers[At(i)] = static_cast<float>(green);
        sheet.YellowNumbers[At(i)] = static_cast<float>(yellow);
    };
    switch (page) {
        case 0: {
            // Every a - b with 1 <= a <= 5 and 0 <= b <= a, by a and then by b.
            int i = 0;
            // The five groups hold 2, 3, 4, 5 and 6 problems, exactly the twenty rows. A larger a
            // would write past the arrays, as set does not check its index.
            for (int a = 1; a <= 5; ++a)
                for (int b = 0; b <= a; ++b) set(i++, a, b);
            break;
        }
        case 1:
            // Six rows take 1 to 6 from 6, seven take 1 to 7 from 7, and the remaining seven take
            // 1 to 7 from 8, so 8 - 8 has no row.
            for (int i = 0; i <= 5; ++i) set(i, 6, i + 1);
            for (int i = 6; i <= 12; ++i) set(i, 7, i - 5);
            for (int i = 13; i < kRows; ++i) set(i, 8, i - 12);
            break;
        // Catches page 2 and also any other number, unlike the prompt lookup, which throws.
        default:
            for (int i = 0; i < 10; ++i) set(i, 9, i);
            for (int i = 10; i < kRows; ++i) set(i, 10, i - 9);
            break;
    }
}

QString TensSubtractionPrompt() {
    return u"100えん　もって　かいものして　おつりはいくら！"_s;
}

// Page 0 counts 0 to 9 down the left column and picks the right one, while page 1 picks both. Page
// 2 works in tens, with 0 to 90 in order on the left.
void LayTensSubtractionPage(WorksheetVariables& sheet, RandomGenerator& random, int page) {
    const float from = page == 2 ? 100 : 10;
    sheet.GreenNumbers.fill(from);
    if (page == 1) {
        PickInto(random, sheet.YellowNumbers, 0);
    } else {
        for (int i = 0; i < 10; ++i) sheet.YellowNumbers[At(i)] = static_cast<float>(page == 2 ? 10 * i : i);
    }
    PickInto(random, sheet.YellowNumbers, 10);
    // Scales the fresh picks only, as the left column is already in tens: a picked 7 becomes 70,
    // leaving 30 from 100.
    if (page == 2)
        for (int i = 10; i < kRows; ++i) sheet.YellowNumbers[At(i)] *= 10;
}

std::int16_t GradeRows(WorksheetVariables& sheet, AnswerRule rule,
                       const std::array<QString, kRows>& entries) {
    std::int16_t score = 0;
    for (int i = 0; i < kRows; ++i) {
        const float green = sheet.GreenNumbers[At(i)];
        const float yellow = sheet.YellowNumbers[At(i)];
        // A reference, so the settled answer lands in the sheet for ShowCorrectAnswers. Under
        // Stored neither assignment runs, and the value laid earlier is judged as it stands.
        float& answer = sheet.CorrectAnswers[At(i)];
        if (rule == AnswerRule::Sum) answer = green + yellow;
        if (rule == AnswerRule::Difference) answer = green - yellow;
        if (IsRightSingle(entries[At(i)], answer)) score = static_cast<std::int16_t>(score + 5);
    }
    // Twenty right rows give 100, the highest score. sheet.Score is left for the caller to set.
    return score;
}

}  // namespace worksheets
