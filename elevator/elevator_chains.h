#pragma once

#include <array>
#include <span>

#include "numbers.h"

// The arithmetic of both elevator windows, without widgets: how a sheet is drawn, the chains a pupil
// is to write and how the boxes are scored.
namespace elevator {

enum class Operation { Addition, Subtraction };

// The arguments of one DrawRandom(n, k).
struct DrawArgs {
    int n;
    int k;
};

struct StepDraws {
    DrawArgs left;
    DrawArgs right;
};

// What the left and right step numbers are drawn from, by operation and level (1 to 3).
StepDraws StepDrawsFor(Operation operation, int level);

struct StepNumbers {
    float left;
    float right;
};

// Draws the left step, then the right one again and again while it equals the left, so that the two
// columns never run the same chain.
StepNumbers DrawStepNumbers(RandomGenerator& random, Operation operation, int level);

// A subtraction column starts from six steps up, so that its last floor reaches 0.
inline float SubtractionStart(float step) {
    return 6 * step;
}

// The six floors of a column, top first: 2s to 7s, or start - s down to start - 6s. Each floor follows
// from the one above, not from what the pupil wrote there.
std::array<float, 6> AdditionChain(float step);
std::array<float, 6> SubtractionChain(float start, float step);

// The points one column of six floors earns: 8 for each of floors 1 to 5 and 10 for floor 6; in
// subtraction floor 6 counts only when floor 5 is right too, since a 0 there is otherwise free.
int ColumnPoints(std::span<const double, 6> entered, std::span<const float, 6> correct, Operation operation);

// The doubling column: base x 2 x 2 ... , floors 1 to 6.
std::array<float, 6> DoublingChain(float base, std::span<const float, 6> multipliers);

// The halving ladder, built upward from its base so that every quotient is a whole number.
struct HalvingLadder {
    std::array<float, 7> quotients;  // rows 1 to 7, top first: 128b down to 2b
    float top;                       // 256b, the first dividend
};
HalvingLadder BuildHalvingLadder(float base, std::span<const float, 8> divisors);

// Points of the thirteen boxes of the doubling and halving sheet: 50 for each column.
inline constexpr std::array<int, 13> kDoublingHalvingPoints{8, 8, 8, 8, 8, 10, 7, 7, 7, 7, 7, 7, 8};
int DoublingHalvingScore(std::span<const double, 13> entered, std::span<const float, 13> correct);

}  // namespace elevator
