#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "elapsed_counter.h"
#include "kit.h"

// The window-level variables of a hundred-square window; Form7 and Form8 each keep their own.
struct HundredSquareVariables {
    std::array<float, 10> ColumnNumbers{};
    std::array<float, 10> RowNumbers{};
    // Indexed (row, column); row 10 and column 10 are never used and stay 0.
    std::array<std::array<float, 11>, 11> CorrectAnswers{};
    CounterVariables Clock;
    std::int16_t Score = 0;
};

// The pupil's ink after a start, and the red of corrections.
inline constexpr unsigned kPupilInk = 0x000040;
inline constexpr unsigned kCorrectionRed = 0xFF0000;

// The ten-by-ten block of answer boxes with its column and row headers and the corner cell, at the
// places and in the look of the calculation sheet or of the word problems.
class HundredSquareGrid {
public:
    enum class Style { CalculationSheet, WordProblems };

    HundredSquareGrid(QWidget* window, HundredSquareVariables& variables, Style style);

    // Text[r] is the control array Text(r + 1), indexed by the column.
    std::array<std::array<kit::TextBox*, 10>, 10> Text{};
    // Column headers 0 to 9, and the corner cell as element 10.
    std::array<kit::Label*, 11> Label1{};
    std::array<kit::Label*, 10> Label2{};

    kit::TextBox* box(int row, int column) const {
        return Text[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    kit::Label* corner() const { return Label1[10]; }

    // Empties every box into the pupil's ink, then forgets every correct answer.
    void ClearGrid();
    // Not empty, and reads as the box's correct answer in single precision.
    bool IsRightBox(int row, int column) const;
    // Reads as another value than the box's correct answer; an empty box reads as 0.
    bool ReadsOtherThanAnswer(int row, int column) const;
    // The correct answer into the box, in red.
    void WriteCorrection(int row, int column);

    // Grading visits the boxes column by column from column 0, each column from the top row down.
    template <typename Visit>
    void ForEachBoxInGradingOrder(Visit&& visit) {
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 10; ++r) visit(r, c);
    }

    // Setting a header number shows it at once.
    void SetColumnNumber(int column, float value);
    void SetRowNumber(int row, float value);

    float& CorrectAnswer(int row, int column) {
        return variables_.CorrectAnswers[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    float CorrectAnswer(int row, int column) const {
        return variables_.CorrectAnswers[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

private:
    HundredSquareVariables& variables_;
};
