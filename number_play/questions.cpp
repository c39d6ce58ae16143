/*
 * Supplies the questions, the judging and the display texts for both drills. A question is either
 * looked up in the fixed quiz list or drawn from the generator the caller passes in, and the
 * matching check later compares the pupil's answer with it. Nothing is remembered between calls:
 * the answer counter belongs to the caller and is changed through a reference.
 */
#include "questions.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace number_play {

// Counts first and compares afterwards, so going from 9 to 10 returns true. The caller must reset
// the counter, or each later answer would again count as the last.
bool CountAnswer(std::int16_t& answerCount) {
    ++answerCount;
    return answerCount >= kGameLength;
}

QString ScoreText(std::int16_t score) {
    return NumberText(score) + u"てん／100てん"_s;
}

QString CountText(double count) {
    return NumberText(count) + u" こ"_s;
}

QString PadEntryText(int digit) {
    return NumberText(digit) + u" こ "_s;
}

int PadDigit(int keyIndex) {
    return keyIndex < 9 ? keyIndex + 1 : 0;
}

// The answers are fixed numbers, not counted from the shapes: question 0 gets 3 for the head and
// two ears. Changing a shape, a move or the order means recounting them. An index outside 0 to 8
// gives the last question.
FigureQuestion FigureQuestionAt(int k) {
    const QString squaresAndMouth =
        u"あかいろ の しかく と あかいろ の だえん あわせて いくつ ある。      かず の ぼたん を おしてこたえてください。"_s;
    switch (k) {
        case 0:
            return {FigurePiece::None, 0, 0,
                    u"きいろ の まる は いくつ ある。      かず の ぼたん を おしてこたえてください。"_s, 3};
        case 1:
            return {FigurePiece::None, 0, 0,
                    u"くろいろ の まる は いくつ ある。      かず の ぼたん を おしてこたえてください。"_s,
                    2};
        case 2:
            return {
                FigurePiece::None, 0, 0,
                u"きいろ まる と くろいろの まる と あわせて いくつ ある。      かず の ぼたん を おしてこたえてください。"_s,
                5};
        case 3:
            return {
                FigurePiece::None, 0, 0,
                u"みどりいろ の だえん と あかいろ の だえん あわせて いくつ ある。      かず の ぼたん を おしてこたえてください。"_s,
                2};
        case 4:
            return {FigurePiece::None, 0, 0, squaresAndMouth, 2};
        case 5:
            // The two big squares first look like one, making 2 with the mouth; moving the lower
            // one away makes 3.
            return {FigurePiece::LowerSquare, 5280, 4440, squaresAndMouth, 3};
        case 6:
            return {
                FigurePiece::UpperSquare, 5280, 2640,
                u"あかいろ の しかく が ふえました ちいさい しかく いくつ ある。      かず の ぼたん を おしてこたえてください。"_s,
                5};
        case 7:
            // Five small and two big squares make 7. The next question adds the two eyes, making
            // 9.
            return {
                FigurePiece::Mouth, 0, 0,
                u"ちいさい しかく と おおきい しかく ごうけい なんこ。      かず の ぼたん を おしてこたえてください。"_s,
                7};
        case 8:
            return {
                FigurePiece::Head, 5160, 1920,
                u"あかのしかく と くろ の まる ごうけい なんこ。      かず の ぼたん を おしてこたえてください。"_s,
                9};
        default:
            // Two eyes, three yellow circles, and the green nose and hand: 2 + 3 + 2 = 7.
            return {
                FigurePiece::Head, 3360, 3720,
                u" くろまる  と きいろまる みどり の まる ごうけい なんこ。      かず の ぼたん を おしてこたえてください。"_s,
                7};
    }
}

Twips CountingBoxPlace(int index) {
    // Index 23 is column 3 of row 2: left 480 + 1440 = 1920, top 5760 + 960 = 6720.
    return {480 + 480 * (index % 10), 5760 + 480 * (index / 10), 375, 375};
}

std::int16_t DrawBoxCount(RandomGenerator& random) {
    return static_cast<std::int16_t>(DrawRandom(random, 49, 1) + 1);
}

bool IsRightCount(const QString& entry, std::int16_t boxCount) {
    return IsRightDouble(entry, boxCount);
}

CircleQuestion DrawCircleQuestion(RandomGenerator& random, bool addition) {
    CircleQuestion q;
    if (addition) {
        q.red = DrawRandom(random, 5, 1);
        q.green = DrawRandom(random, 5, 1);
        q.answer = q.red + q.green;
    } else {
        const float a = DrawRandom(random, 9, 1);
        const float b = DrawRandom(random, 9, 1);
        // Sorting the draws keeps the difference from going negative: 3 and 8 give 8 - 3 = 5, and
        // equal draws give 0.
        q.red = std::max(a, b);
        q.green = std::min(a, b);
        q.answer = q.red - q.green;
    }
    return q;
}

bool IsRightCircleAnswer(int v, std::optional<float> answer) {
    // Exact comparison works because small whole numbers have exact float values.
    return static_cast<float>(v) == answer.value_or(0.0f);
}

QString WrittenNumber(std::optional<float> value) {
    // A value of 0 is still written out; only a missing one gives an empty text.
    return value ? NumberText(*value) : QString();
}

int CircleLeft(int column) {
    return 5160 - 360 * column;
}

std::optional<MascotStep> MascotStepAt(std::int16_t score) {
    // Every piece moves 3000 twips to the right of its design left.
    static constexpr std::array<MascotStep, 10> steps{{
        {MascotPiece::Shape1, 3360},
        {MascotPiece::Shape3_1, 3360},
        {MascotPiece::Shape4_0, 3120},
        {MascotPiece::Shape3_0, 3720},
        {MascotPiece::Shape4_5, 3840},
        {MascotPiece::Shape4_1, 3600},
        {MascotPiece::Shape4_3, 4080},
        {MascotPiece::Shape4_2, 4080},
        {MascotPiece::Shape7_0, 3480},
        {MascotPiece::Shape7_1, 4200},
    }};
    // Scores such as 0 or 15 move nothing, and the check keeps the index within 0 to 9: score 30
    // picks entry 2.
    if (score < 10 || score > 100 || score % 10 != 0) return std::nullopt;
    return steps[static_cast<std::size_t>(score / 10 - 1)];
}

}  // namespace number_play
