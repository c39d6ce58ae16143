/*
 * Works out which step numbers to draw, what each box should hold and how many points the entries
 * earn. The chain builders return their answers from the top box down, and the scoring functions
 * compare entries with answers by position, so both must keep that order. No state is kept here
 * between calls; the random generator is passed in by the caller.
 */
#include "elevator_chains.h"

namespace elevator {

namespace {
// The entry as ReadEntry gave it, against the whole-number answer held in single precision.
bool IsRight(double entered, float correct) {
    // A float holds whole numbers up to 2 to the 24th exactly, so exact comparison works: 14
    // matches 14, and 14.5 does not.
    return entered == static_cast<double>(correct);
}
}  // namespace

// Each pair gives n values from k upward, so {9, 11} means 11 to 19. A level other than 2 or 3 is
// drawn as level 1.
StepDraws StepDrawsFor(Operation operation, int level) {
    if (operation == Operation::Addition) {
        switch (level) {
            case 2:
                return {{9, 11}, {9, 11}};
            // The right column stays in the teens while the left one goes up to 99.
            case 3:
                return {{89, 11}, {9, 11}};
            default:
                return {{9, 1}, {9, 1}};
        }
    }
    switch (level) {
        case 2:
            return {{9, 11}, {9, 11}};
        case 3:
            return {{99, 1}, {99, 1}};
        default:
            return {{9, 1}, {9, 1}};
    }
}

StepNumbers DrawStepNumbers(RandomGenerator& random, Operation operation, int level) {
    const StepDraws draws = StepDrawsFor(operation, level);
    StepNumbers steps{};
    steps.left = DrawRandom(random, draws.left.n, draws.left.k);
    // Each right range holds at least nine values and only one can equal the left, so a differing
    // draw stays possible.
    do {
        steps.right = DrawRandom(random, draws.right.n, draws.right.k);
    } while (steps.right == steps.left);
    return steps;
}

std::array<float, 6> AdditionChain(float step) {
    std::array<float, 6> chain{};
    // The first floor is already the second multiple: a step of 7 gives 14, 21, 28, 35, 42 and 49.
    chain[0] = step + step;
    for (std::size_t i = 1; i < chain.size(); ++i) chain[i] = chain[i - 1] + step;
    return chain;
}

std::array<float, 6> SubtractionChain(float start, float step) {
    std::array<float, 6> chain{};
    chain[0] = start - step;
    for (std::size_t i = 1; i < chain.size(); ++i) chain[i] = chain[i - 1] - step;
    return chain;
}

int ColumnPoints(std::span<const double, 6> entered, std::span<const float, 6> correct, Operation operation) {
    int points = 0;
    for (std::size_t floor = 0; floor < 5; ++floor)
        if (IsRight(entered[floor], correct[floor])) points += 8;
    const bool lastRight = IsRight(entered[5], correct[5]);
    const bool aboveRight = IsRight(entered[4], correct[4]);
    // With only floor 5 wrong, addition earns 32 + 10 = 42 points but subtraction 32.
    if (lastRight && (operation == Operation::Addition || aboveRight)) points += 10;
    return points;
}

std::array<float, 6> DoublingChain(float base, std::span<const float, 6> multipliers) {
    std::array<float, 6> chain{};
    chain[0] = base * multipliers[0];
    for (std::size_t k = 1; k < chain.size(); ++k) chain[k] = chain[k - 1] * multipliers[k];
    return chain;
}

HalvingLadder BuildHalvingLadder(float base, std::span<const float, 8> divisors) {
    HalvingLadder ladder{};
    // The last row's divisor turns the base into the quotient of row 7, and so on upward.
    ladder.quotients[6] = divisors[7] * base;
    // The quotient of one row is the dividend of the next, hence the next row's divisor. The row
    // is signed because the loop ends by going below 0.
    for (int row = 5; row >= 0; --row)
        ladder.quotients[static_cast<std::size_t>(row)] =
            ladder.quotients[static_cast<std::size_t>(row) + 1] * divisors[static_cast<std::size_t>(row) + 1];
    ladder.top = ladder.quotients[0] * divisors[0];
    return ladder;
}

int DoublingHalvingScore(std::span<const double, 13> entered, std::span<const float, 13> correct) {
    int score = 0;
    for (std::size_t k = 0; k < kDoublingHalvingPoints.size(); ++k)
        if (IsRight(entered[k], correct[k])) score += kDoublingHalvingPoints[k];
    return score;
}

}  // namespace elevator
