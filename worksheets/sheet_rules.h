#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "elapsed_counter.h"
#include "numbers.h"

// What both worksheet windows keep for the whole run, across reopenings of the window.
struct WorksheetVariables {
    static constexpr int kRows = 20;
    std::array<float, kRows> GreenNumbers{};
    std::array<float, kRows> YellowNumbers{};
    std::array<float, kRows> CorrectAnswers{};
    std::int16_t Score = 0;
    int PageNumber = 0;
    CounterVariables Clock;
};

namespace worksheets {

constexpr int kRows = WorksheetVariables::kRows;

// Sets every green, yellow and stored answer to 0.
void ClearNumbers(WorksheetVariables& sheet);

// Lays a digit-order pick on ten consecutive elements, starting at `first`.
void PickInto(RandomGenerator& random, std::array<float, kRows>& numbers, int first);

// Addition at levels 2 and 3: the twenty greens are drawn first, then the twenty yellows.
void LayRandomAddition(WorksheetVariables& sheet, RandomGenerator& random, int level);
// Carrying sums: 10 and 11 at level 1, 12 to 15 at level 2, 16 to 19 at level 3. Stores the sums.
void LayCarrying(WorksheetVariables& sheet, RandomGenerator& random, int level);
// Missing addends to 10: box + yellow = 10 on the left, green + box = 10 on the right.
void LayMakeTen(WorksheetVariables& sheet, RandomGenerator& random);

// The addition tables: page 0 to 4, two tables a page.
struct AdditionTablePage {
    int leftGreen;
    int rightGreen;
    QString prompt;
};
constexpr int kAdditionPages = 5;
AdditionTablePage AdditionTable(int page);
void LayAdditionTablePage(WorksheetVariables& sheet, int page);

// Subtraction with borrowing at levels 2 and 3.
void LaySubtractionLevel2(WorksheetVariables& sheet, RandomGenerator& random);
void LaySubtractionLevel3(WorksheetVariables& sheet, RandomGenerator& random);

// The subtraction tables of 1 to 10, pages 0 to 2.
constexpr int kSubtractionPages = 3;
QString SubtractionTablePrompt(int page);
void LaySubtractionTablePage(WorksheetVariables& sheet, int page);

// Taking from 10 (pages 0 and 1) and from 100 (page 2); only page 2 has a prompt of its own.
QString TensSubtractionPrompt();
void LayTensSubtractionPage(WorksheetVariables& sheet, RandomGenerator& random, int page);

// How grading settles a row's correct answer.
enum class AnswerRule { Sum, Difference, Stored };

// Settles every correct answer by the rule, judges the entries against them (five points a right row)
// and returns the score; CorrectAnswers then holds what the red labels show.
std::int16_t GradeRows(WorksheetVariables& sheet, AnswerRule rule, const std::array<QString, kRows>& entries);

}  // namespace worksheets
