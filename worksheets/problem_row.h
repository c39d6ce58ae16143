#pragma once

#include <array>

#include "kit.h"
#include "sheet_rules.h"

// The places of a row's three movable cells, as x in twips for the left and the right column.
struct RowCells {
    int green;
    int yellow;
    int answer;
};
struct ColumnCells {
    RowCells left;
    RowCells right;
};
// Where the window shows the cells before the code first moves them.
constexpr ColumnCells kDesignCells{{120, 1200, 2280}, {3720, 4800, 5880}};
constexpr ColumnCells kStandardCells{{240, 1320, 2400}, {3840, 4920, 6000}};
// Make-ten rows: box + yellow = 10 on the left, green + box = 10 on the right.
constexpr ColumnCells kMissingAddendCells{{2400, 1320, 240}, {3840, 6000, 4920}};

// What a window's rows look like: the top of row line 0, the operator sign and the size of the red answers.
struct RowDesign {
    int firstTop;
    QString sign;
    double answerPoints;
};

// The twenty problem rows of a worksheet, in two columns of ten: green number, sign, yellow number, equals
// sign, answer box and the red correct answer. The worksheet windows carry these controls as their own.
class ProblemRows {
public:
    std::array<kit::Label*, worksheets::kRows> Label1{};   // green numbers
    std::array<kit::Label*, worksheets::kRows> Label2{};   // yellow numbers
    std::array<kit::TextBox*, worksheets::kRows> Text1{};  // answer boxes
    std::array<kit::Label*, worksheets::kRows> Label11{};  // correct answers
    std::array<kit::Label*, 2 * worksheets::kRows>
        Label10{};  // signs: operators 0-9, 20-29; equals 10-19, 30-39

protected:
    void BuildRows(QWidget* window, const RowDesign& design);
    void PlaceRows(const ColumnCells& cells);
    // Empties the answer box, both numbers and, unless told otherwise, the red answer of every row.
    void ClearRows(bool correctAnswersToo = true);
    // A page starts afresh: the score emptied, the rows in the standard layout and empty.
    void BeginPage(QLabel* score);
    void ShowNumbers(const WorksheetVariables& sheet);
    void ShowCorrectAnswers(const WorksheetVariables& sheet);
    std::array<QString, worksheets::kRows> Entries() const;

private:
    int firstTop_ = 0;
};
