#include "numbers.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>

namespace {
// 24 of the engine's 32 bits over 2^24: exact in single precision and always below 1.
float UnitFrom(std::mt19937& engine) { return static_cast<float>(engine() >> 8) / 16777216.0f; }
}  // namespace

ClockRandom::ClockRandom() { seedFromClock(); }

float ClockRandom::next() { return UnitFrom(engine_); }

void ClockRandom::seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

float ScriptedRandom::next() {
    ++draws_;
    if (values_.empty()) return stream_ ? UnitFrom(*stream_) : 0.0f;
    const float u = values_.front();
    values_.pop_front();
    return u;
}

void ScriptedRandom::pushDraw(int n, int k, int result) {
    // The middle of the result's interval is safe from rounding at both ends.
    push(static_cast<float>((result - k + 0.5) / n));
}

void ScriptedRandom::clear() {
    values_.clear();
    seedings_ = 0;
    draws_ = 0;
}

float DrawRandom(RandomGenerator& random, int n, int k) {
    const double u = random.next();
    return static_cast<float>(std::floor(u * n) + k);
}

const std::array<std::array<int, 10>, 9> DigitOrderTable = {{
    {1, 3, 5, 7, 9, 0, 2, 4, 6, 8},
    {2, 5, 8, 0, 3, 6, 9, 1, 4, 7},
    {3, 7, 1, 5, 9, 0, 4, 8, 6, 2},
    {4, 9, 0, 5, 1, 6, 2, 7, 3, 8},
    {5, 7, 9, 1, 3, 4, 6, 8, 0, 2},
    {6, 9, 1, 4, 7, 2, 5, 8, 0, 3},
    {7, 1, 5, 9, 0, 4, 8, 6, 2, 3},
    {8, 0, 5, 1, 6, 2, 7, 3, 9, 4},
    {9, 2, 5, 7, 0, 1, 3, 4, 6, 8},
}};

std::array<int, 10> PickDigitOrder(RandomGenerator& random) {
    const int k = static_cast<int>(DrawRandom(random, 9, 1));
    return DigitOrderTable[static_cast<std::size_t>(k - 1)];
}

namespace {

// The entry as ASCII, blanks, tabs and line feeds removed and full-width forms folded. Characters that
// have no ASCII form become a character that ends any number.
std::string Cleaned(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        char16_t c = ch.unicode();
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        if (c >= 0xFF01 && c <= 0xFF5E) c = static_cast<char16_t>(c - 0xFEE0);
        out.push_back(c < 0x80 ? static_cast<char>(c) : '\x7f');
    }
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double ReadEntry(const QString& text) {
    const std::string s = Cleaned(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    bool point = false;
    // The decimal place of the first significant digit (0 for the units), to tell an overflow from an
    // underflow when the value lies beyond the double range.
    bool significant = false;
    long long leadingPlace = 0;
    long long integerDigits = 0;
    long long fractionZeros = 0;
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            ++digits;
            if (!point) {
                if (significant || s[i] != '0') {
                    significant = true;
                    ++integerDigits;
                }
            } else if (!significant) {
                if (s[i] == '0') {
                    ++fractionZeros;
                } else {
                    significant = true;
                    leadingPlace = -(fractionZeros + 1);
                }
            }
            ++i;
        } else if (s[i] == '.' && !point) {
            point = true;
            ++i;
        } else {
            break;
        }
    }
    if (digits == 0) return 0.0;
    if (integerDigits > 0) leadingPlace = integerDigits - 1;
    const std::size_t mantissaEnd = i;
    // The exponent counts only when digits follow the letter.
    std::size_t end = mantissaEnd;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < s.size() && IsDigit(s[j])) {
            for (; j < s.size() && IsDigit(s[j]); ++j)
                exponent = std::min<long long>(exponent * 10 + (s[j] - '0'), 1'000'000'000'000LL);
            end = j;
            if (expNegative) exponent = -exponent;
        }
    }
    if (!significant) return negative ? -0.0 : 0.0;
    double value = 0.0;
    const auto result = std::from_chars(s.data() + mantissaStart, s.data() + end, value);
    if (result.ec == std::errc::result_out_of_range)
        value = leadingPlace + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (result.ec != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

bool EqualsInSingle(double entry, float answer) {
    // Beyond the single range the conversion would be undefined; such an entry is never right.
    if (!std::isfinite(entry) || std::fabs(entry) > std::numeric_limits<float>::max()) return false;
    return static_cast<float>(entry) == answer;
}

bool IsRightSingle(const QString& entry, float answer) {
    return !entry.isEmpty() && EqualsInSingle(ReadEntry(entry), answer);
}

bool IsRightDouble(const QString& entry, double answer) { return ReadEntry(entry) == answer; }

QString NumberText(long long value) { return QString::number(value); }

QString NumberText(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.2e18)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 17);
}

long long RoundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }
