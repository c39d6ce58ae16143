#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "numbers.h"

// What the hundred-square windows decide without widgets: how a calculation sheet is laid out, what a
// box asks for, and the score texts.

enum class Operation { Addition, Subtraction };

// The corner sign and the prompt of a calculation sheet.
QString CornerSign(Operation operation);
QString SheetPrompt(Operation operation);

// Sets the ten column numbers and the ten row numbers of a new calculation sheet of the operation and
// level (1 to 3), in the order in which that sheet draws them.
void LayOutCalculationSheet(Operation operation, int level, RandomGenerator& random,
                            const std::function<void(int column, float value)>& setColumn,
                            const std::function<void(int row, float value)>& setRow);

// The answer of the box where a column number meets a row number.
float CalculationAnswer(Operation operation, float columnNumber, float rowNumber);

QString CalculationScoreText(std::int16_t score);
QString WordProblemScoreText(std::int16_t score);
