/*
 * Holds the rules of the sheets apart from the windows: signs, prompts, header numbers, answers
 * and score texts. LayOutCalculationSheet hands its numbers out through the two callbacks, and
 * CalculationAnswer later combines one column number with one row number. Higher levels replace
 * numbers in counting order with drawn ones.
 */
#include "sheet_rules.h"

using namespace Qt::Literals::StringLiterals;

QString CornerSign(Operation operation) {
    return operation == Operation::Addition ? u"＋"_s : u"－"_s;
}

QString SheetPrompt(Operation operation) {
    return operation == Operation::Addition ? u"みどり色のカズと き色のカズを たしてください。"_s
                                            : u"みどりのカズからき色のカズを ひいてください。"_s;
}

void LayOutCalculationSheet(Operation operation, int level, RandomGenerator& random,
                            const std::function<void(int column, float value)>& setColumn,
                            const std::function<void(int row, float value)>& setRow) {
    const auto inOrder = [](const std::function<void(int, float)>& set) {
        for (int i = 0; i < 10; ++i) set(i, static_cast<float>(i));
    };
    // Adds raise to each picked number: with a raise of 10, a picked 7 becomes 17.
    const auto picked = [&random](const std::function<void(int, float)>& set, int raise) {
        const std::array<int, 10> digits = PickDigitOrder(random);
        for (int i = 0; i < 10; ++i) set(i, static_cast<float>(digits[static_cast<std::size_t>(i)] + raise));
    };
    if (operation == Operation::Addition) {
        switch (level) {
            case 1:
                inOrder(setColumn);
                inOrder(setRow);
                break;
            case 2:
                inOrder(setColumn);
                picked(setRow, 0);
                break;
            default:
                // The columns draw before the rows. Swapping the two calls would give a different
                // sheet from the same random sequence.
                picked(setColumn, 0);
                picked(setRow, 0);
                break;
        }
        return;
    }
    switch (level) {
        case 1:
            inOrder(setRow);
            // The raise of 10 keeps answers from going negative: even a picked 0 becomes 10, and
            // 10 less the largest row number 9 leaves 1.
            picked(setColumn, 10);
            break;
        case 2:
            picked(setColumn, 10);
            picked(setRow, 0);
            break;
        default:
            // Each column draws for itself, so nothing here keeps two columns from getting the
            // same number.
            for (int c = 0; c < 10; ++c) setColumn(c, DrawRandom(random, 49, 10));
            picked(setRow, 0);
            break;
    }
}

// In subtraction the column number is the one subtracted from, as SheetPrompt tells the pupil.
float CalculationAnswer(Operation operation, float columnNumber, float rowNumber) {
    return operation == Operation::Addition ? columnNumber + rowNumber : columnNumber - rowNumber;
}

QString CalculationScoreText(std::int16_t score) {
    return NumberText(score) + u"  てん "_s;
}

QString WordProblemScoreText(std::int16_t score) {
    return u" "_s + NumberText(score) + u"  てん "_s;
}
