// Feeds ReadEntry arbitrary text (the input's bytes read as UTF-8) and checks that its value is the
// one that the longest decimal prefix of the cleaned text spells, found here a second way: a scanner
// of its own over the UTF-16 text and strtod in place of from_chars.
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numbers.h"

namespace {

// The characters an entry loses wherever they stand.
bool Dropped(char16_t c) {
    return c == 0x20 || c == 0x09 || c == 0x0A;
}

// A character as the reader sees it: full-width forms as their ASCII forms, anything else beyond
// ASCII as 0, which fits no number.
char Seen(char16_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) c = static_cast<char16_t>(c - 0xFF01 + 0x21);
    return c < 0x80 ? static_cast<char>(c) : '\0';
}

// The longest prefix of the cleaned text that a decimal number fills: [sign] digits with at most one
// point (at least one digit), then [E [sign] digits] only where a digit follows.
std::string DecimalPrefix(const QString& text) {
    std::string cleaned;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t c = text[k].unicode();
        if (!Dropped(c)) cleaned.push_back(Seen(c));
    }
    auto digit = [&](std::size_t at) {
        return at < cleaned.size() && cleaned[at] >= '0' && cleaned[at] <= '9';
    };
    auto is = [&](std::size_t at, char a, char b) {
        return at < cleaned.size() && (cleaned[at] == a || cleaned[at] == b);
    };
    std::size_t at = is(0, '+', '-') ? 1 : 0;
    std::size_t digits = 0;
    while (digit(at)) ++at, ++digits;
    if (is(at, '.', '.')) {
        ++at;
        while (digit(at)) ++at, ++digits;
    }
    if (digits == 0) return {};
    std::size_t end = at;
    if (is(at, 'e', 'E')) {
        std::size_t e = at + 1;
        if (is(e, '+', '-')) ++e;
        if (digit(e)) {
            while (digit(e)) ++e;
            end = e;
        }
    }
    return cleaned.substr(0, end);
}

double Expected(const QString& text) {
    const std::string prefix = DecimalPrefix(text);
    if (prefix.empty()) return 0.0;
    // strtod gives the nearest double, an infinity past the top and 0 or a subnormal past the bottom.
    return std::strtod(prefix.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double read = ReadEntry(text);
    const double expected = Expected(text);
    // Both sides round the same decimal to the nearest double; zero's sign does not matter to a drill.
    if (!(read == expected)) {
        std::fprintf(stderr, "ReadEntry(\"%s\") = %.17g, but the prefix \"%s\" spells %.17g\n",
                     text.toUtf8().constData(), read, DecimalPrefix(text).c_str(), expected);
        std::abort();
    }
    // The single-precision comparison must never meet a value it cannot convert.
    (void)EqualsInSingle(read, 7.0f);
    return 0;
}
