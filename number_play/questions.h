#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "numbers.h"
#include "twips.h"

// The arithmetic of the two question drills, number play and figures, without widgets.
namespace number_play {

// A game is ten answers, each right one worth 10 points.
constexpr std::int16_t kGameLength = 10;
constexpr std::int16_t kPointsPerRight = 10;

// Counts one answer of the current game; true when it was the last one of the game.
bool CountAnswer(std::int16_t& answerCount);

// The score box of both drills: "30てん／100てん".
QString ScoreText(std::int16_t score);
// The correct-answer label of number play: "3 こ".
QString CountText(double count);
// What a pad key writes into the answer box: "3 こ ".
QString PadEntryText(int digit);

// Number play: the figure quiz.

// The digit of pad key i, laid out in calculator order: keys 0 to 8 are 1 to 9, key 9 is 0.
int PadDigit(int keyIndex);

// The piece of the figure that a question changes before it is asked.
enum class FigurePiece {
    None,
    LowerSquare,  // the big square Shape2(0) moves
    UpperSquare,  // the big square Shape2(1) moves, uncovering the small squares
    Mouth,        // the mouth turns into a white circle
    Head,         // the head moves
};

struct FigureQuestion {
    FigurePiece piece = FigurePiece::None;
    int left = 0;  // where a moved piece goes, in twips
    int top = 0;
    QString text;
    std::int16_t answer = 0;
};

constexpr int kFigureQuestionCount = 10;
// Question k (0 to 9) of the figure quiz; the answers count the figure as the questions in turn leave it.
FigureQuestion FigureQuestionAt(int k);

// Number play: the box count.

constexpr int kCountingBoxCount = 50;
// Box i of the five rows of ten, from the top left.
Twips CountingBoxPlace(int index);
// The number of boxes of a question, 2 to 50: one draw of DrawRandom(49, 1), plus one.
std::int16_t DrawBoxCount(RandomGenerator& random);
// An entry is right when the number it begins with equals the count (an empty box reads 0).
bool IsRightCount(const QString& entry, std::int16_t boxCount);

// Figures: circle sums and differences.

// The numbers of one question; empty before the first question of the run.
struct CircleQuestion {
    float red = 0;
    float green = 0;
    float answer = 0;
};

// Addition: 1 to 5 red and 1 to 5 green circles, red drawn first. Subtraction: two draws of 1 to 9,
// the larger is red, so the difference is 0 to 8.
CircleQuestion DrawCircleQuestion(RandomGenerator& random, bool addition);

// Whether button v answers the question; an empty answer counts as 0.
bool IsRightCircleAnswer(int v, std::optional<float> answer);
// A number of the written sum: empty before the first question.
QString WrittenNumber(std::optional<float> value);

// The left of circle column i (0 is the rightmost) in every row of circles.
int CircleLeft(int column);
constexpr int kCircleSize = 255;
// Tops of the rows at design and while a question is shown.
constexpr int kRedTopDesign = 4440, kRedTopQuestion = 4560;
constexpr int kGreenTopDesign = 4800, kGreenTopQuestion = 4920;
constexpr int kAnswerTopDesign = 5280, kAnswerTopQuestion = 5400;
constexpr int kAnswerRowStep = 360;

// The mascot's pieces, named by their controls.
enum class MascotPiece {
    Shape7_0,
    Shape7_1,
    Shape4_0,
    Shape4_2,
    Shape3_0,
    Shape4_3,
    Shape4_1,
    Shape4_5,
    Shape1,
    Shape3_1
};
struct MascotStep {
    MascotPiece piece;
    int newLeft;
};
// The piece that a right answer moves when the score reaches 10, 20, ..., 100, and where it goes.
std::optional<MascotStep> MascotStepAt(std::int16_t score);

}  // namespace number_play
