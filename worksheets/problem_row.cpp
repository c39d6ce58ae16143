/*
 * Builds and drives the twenty rows of controls that a worksheet window shows, in two columns of
 * ten. BuildRows creates the widgets and remembers the first row's top, so it must run before the
 * other methods, which use the stored pointers unchecked. PlaceRows then only moves cells, while
 * ShowNumbers and ShowCorrectAnswers copy from the sheet's variables and Entries reads the answer
 * boxes back. One row index links widgets, numbers and answers throughout.
 */
#include "problem_row.h"

#include "numbers.h"

using namespace Qt::Literals::StringLiterals;
using kit::Look;

namespace {
constexpr int kRowPitch = 480;
constexpr int kCell = 615;
constexpr int kCellHeight = 375;
constexpr int kSign = 255;
std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}
}  // namespace

void ProblemRows::BuildRows(QWidget* window, const RowDesign& design) {
    firstTop_ = design.firstTop;
    const Look number = Look::opaque(0xC0FFC0).border1().centred().gothic(14.25);
    Look yellow = number;
    yellow.fill(0xFFFF80);
    const Look sign = Look::opaque(0xFFFFFF).mincho(12);
    const Look box = Look::opaque(0xFFFFFF).centred().gothic(14.25);
    const Look answer = Look::opaque(0xFFFFFF).text(0xFF0000).centred().mincho(design.answerPoints);
    for (int i = 0; i < worksheets::kRows; ++i) {
        const int line = i % 10;
        const bool right = i >= 10;
        const int top = firstTop_ + kRowPitch * line;
        const RowCells& at = right ? kDesignCells.right : kDesignCells.left;
        const int shift = right ? 3600 : 0;
        // Signs are numbered in blocks of ten: row 3 has its operator at 3 and its equals sign at
        // 13, row 13 at 23 and 33.
        const int operatorIndex = right ? 20 + line : line;
        Label1[At(i)] =
            kit::label(window, kit::indexed("Label1", i), {at.green, top, kCell, kCellHeight}, number);
        Label10[At(operatorIndex)] = kit::label(window, kit::indexed("Label10", operatorIndex),
                                                {840 + shift, top, kSign, kSign}, sign, design.sign);
        Label2[At(i)] =
            kit::label(window, kit::indexed("Label2", i), {at.yellow, top, kCell, kCellHeight}, yellow);
        Label10[At(operatorIndex + 10)] = kit::label(window, kit::indexed("Label10", operatorIndex + 10),
                                                     {1920 + shift, top, kSign, kSign}, sign, u"＝"_s);
        Text1[At(i)] =
            kit::textBox(window, kit::indexed("Text1", i), {at.answer, top, kCell, kCellHeight}, box, true);
        // The offset of 120 plus the height of 255 makes 375, so the red answer ends level with
        // the bottom of the cells.
        Label11[At(i)] =
            kit::label(window, kit::indexed("Label11", i), {3000 + shift, top + 120, kCell, kSign}, answer);
    }
    // The numbers lie over the equals signs they overlap in the standard layout.
    for (int i = 0; i < worksheets::kRows; ++i) {
        // Later siblings stack on top in Qt, so each sign would cover the number made before it.
        // In the standard layout the left yellow cell runs from 1320 to 1935, while its equals
        // sign starts at 1920.
        Label1[At(i)]->raise();
        Label2[At(i)]->raise();
    }
}

// Signs and red answers stay where BuildRows put them; only the three cells whose order differs
// between layouts move.
void ProblemRows::PlaceRows(const ColumnCells& cells) {
    for (int i = 0; i < worksheets::kRows; ++i) {
        const RowCells& at = i >= 10 ? cells.right : cells.left;
        const int top = firstTop_ + kRowPitch * (i % 10);
        Label1[At(i)]->setGeometry(toPixels({at.green, top, kCell, kCellHeight}));
        Label2[At(i)]->setGeometry(toPixels({at.yellow, top, kCell, kCellHeight}));
        Text1[At(i)]->setGeometry(toPixels({at.answer, top, kCell, kCellHeight}));
    }
}

void ProblemRows::ClearRows(bool correctAnswersToo) {
    for (int i = 0; i < worksheets::kRows; ++i) {
        Text1[At(i)]->setText(QString());
        Label1[At(i)]->clear();
        Label2[At(i)]->clear();
        if (correctAnswersToo) Label11[At(i)]->clear();
    }
}

// Works on the widgets alone: the sheet's variables keep their values, so the caller lays new
// numbers and calls ShowNumbers afterwards.
void ProblemRows::BeginPage(QLabel* score) {
    score->clear();
    PlaceRows(kStandardCells);
    ClearRows();
}

void ProblemRows::ShowNumbers(const WorksheetVariables& sheet) {
    for (int i = 0; i < worksheets::kRows; ++i) {
        Label1[At(i)]->setText(NumberText(sheet.GreenNumbers[At(i)]));
        Label2[At(i)]->setText(NumberText(sheet.YellowNumbers[At(i)]));
    }
}

void ProblemRows::ShowCorrectAnswers(const WorksheetVariables& sheet) {
    for (int i = 0; i < worksheets::kRows; ++i)
        Label11[At(i)]->setText(NumberText(sheet.CorrectAnswers[At(i)]));
}

// Texts are returned as typed, empty ones included, in the row order by which GradeRows matches
// them.
std::array<QString, worksheets::kRows> ProblemRows::Entries() const {
    std::array<QString, worksheets::kRows> entries;
    for (int i = 0; i < worksheets::kRows; ++i) entries[At(i)] = Text1[At(i)]->text();
    return entries;
}
