#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>

// The one random generator of the program. Each step yields u with 0 <= u < 1.
class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;
    virtual float next() = 0;
    virtual void seedFromClock() = 0;
};

// The program's generator: 24 random bits over 2^24, so that u never rounds up to 1.
class ClockRandom : public RandomGenerator {
public:
    ClockRandom();
    float next() override;
    void seedFromClock() override;

private:
    std::mt19937 engine_;
};

// A generator for tests: returns the queued values in turn (0 once they run out) and counts seedings.
class ScriptedRandom : public RandomGenerator {
public:
    float next() override;
    void seedFromClock() override { ++seedings_; }

    void push(float u) { values_.push_back(u); }
    // Queues the value that makes DrawRandom(n, k) return `result`.
    void pushDraw(int n, int k, int result);
    // Queues the draw of a digit-order pick that chooses row `row` (1 to 9).
    void pushPick(int row) { pushDraw(9, 1, row); }
    // Once the queue runs out, yield a fixed pseudo-random stream from this seed instead of 0s
    // (for tests that play long and must not get stuck on redraws).
    void continueWithStream(std::uint32_t seed) { stream_.emplace(seed); }
    int seedings() const { return seedings_; }
    int draws() const { return draws_; }
    std::size_t pending() const { return values_.size(); }
    void clear();

private:
    std::deque<float> values_;
    std::optional<std::mt19937> stream_;
    int seedings_ = 0;
    int draws_ = 0;
};

// A whole number from k to k + n - 1: floor(u * n) + k, the product in double precision.
float DrawRandom(RandomGenerator& random, int n, int k);

// Nine fixed orderings of the digits 0 to 9; row k (1 to 9) begins with k.
extern const std::array<std::array<int, 10>, 9> DigitOrderTable;

// A pick: k = DrawRandom(9, 1), then the ten digits of row k in turn.
std::array<int, 10> PickDigitOrder(RandomGenerator& random);

// The number that the beginning of an entry spells, blanks, tabs and line feeds removed; 0 where no
// digit can be read. Full-width forms read as their ASCII forms. Beyond the double range it is an
// infinity (or 0 for a vanishing magnitude), so it never equals a whole-number answer.
double ReadEntry(const QString& text);

// The comparisons the drills make: in single precision (where an empty box is never right), or with
// the double value itself.
bool EqualsInSingle(double entry, float answer);
bool IsRightSingle(const QString& entry, float answer);
bool IsRightDouble(const QString& entry, double answer);

// A whole number as plain decimal digits: no leading zeros, blanks, plus sign or separators.
QString NumberText(double value);
QString NumberText(long long value);
inline QString NumberText(int value) { return NumberText(static_cast<long long>(value)); }
inline QString NumberText(std::int16_t value) { return NumberText(static_cast<long long>(value)); }
inline QString NumberText(float value) { return NumberText(static_cast<double>(value)); }

// Half to the even neighbour, as the counter rounds its tick.
long long RoundHalfEven(double value);
