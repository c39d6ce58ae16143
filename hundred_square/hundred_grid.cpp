/*
 * Builds the ten-by-ten answer grid for either window style and handles its boxes afterwards.
 * Header numbers and correct answers live in the caller's variables, to which the grid holds only
 * a reference, while the widgets show them. A sheet goes through ClearGrid, then the header
 * setters, then the comparisons, with WriteCorrection where the window asks for it.
 */
#include "hundred_grid.h"

#include <QPalette>

#include "numbers.h"

using namespace Qt::Literals::StringLiterals;
using kit::Look;

namespace {

struct GridPlaces {
    int left, top;      // box (0, 0)
    int headerTop;      // the column headers and the corner cell
    int rowHeaderLeft;  // the row headers and the corner cell
    Look box, columnHeader, rowHeader, cornerCell;
};

// In both styles the headers lie exactly one grid step outside box (0, 0), which keeps them in
// line with the boxes: 360 up (1680 to 1320, 1560 to 1200) and 600 to the left (960 to 360, 1080
// to 480).
GridPlaces PlacesFor(HundredSquareGrid::Style style) {
    if (style == HundredSquareGrid::Style::CalculationSheet) {
        return {960,
                1680,
                1320,
                360,
                Look::transparent().gothic(14.25).centred(),
                Look::opaque(0xC0FFC0).border1().centred().gothic(14.25),
                Look::opaque(0xFFFF80).border1().centred().gothic(14.25),
                Look::opaque(0xC0FFC0).border1().centred().gothic(15.75)};
    }
    return {1080,
            1560,
            1200,
            480,
            Look::opaque(0xC0FFFF).gothic(9.75).centred(),
            Look::transparent().centred().gothic(14.25),
            Look::transparent().centred().gothic(14.25),
            Look::transparent().centred().gothic(15.75)};
}

// Changes only the text colour, on a copy of the box's palette, so its other colours stay.
void SetInk(kit::TextBox* box, unsigned colour) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, kit::rgb(colour));
    box->setPalette(pal);
}

}  // namespace

HundredSquareGrid::HundredSquareGrid(QWidget* window, HundredSquareVariables& variables, Style style)
    : variables_(variables) {
    const bool sheet = style == Style::CalculationSheet;
    const GridPlaces g = PlacesFor(style);
    // Used for box (0, 0) of the calculation sheet, the one box there with a filled background.
    Look whiteBox = g.box;
    whiteBox.fill(0xFFFFFF);
    for (int r = 0; r < 10; ++r) {
        const QByteArray arrayName = "Text" + QByteArray::number(r + 1);
        for (int c = 0; c < 10; ++c) {
            const bool topLeftOfRow2 = sheet && r == 2 && c == 0;
            // Boxes are 615 by 375 but step by 600 and 360, so neighbours overlap by 15 twips. Box
            // (2, 3) of the calculation sheet lies at 960 + 1800 = 2760, 1680 + 720 = 2400.
            const Twips place{g.left + 600 * c, g.top + 360 * r, 615, topLeftOfRow2 ? 420 : 375};
            const Look& look = sheet && r == 0 && c == 0 ? whiteBox : g.box;
            Text[r][c] = kit::textBox(window, kit::indexed(arrayName.constData(), c), place, look, true);
        }
    }
    for (int c = 0; c < 10; ++c) {
        // The fourth column header of the word problems is wider than the rest.
        const int width = !sheet && c == 3 ? 735 : 615;
        Label1[c] = kit::label(window, kit::indexed("Label1", c), {g.left + 600 * c, g.headerTop, width, 375},
                               g.columnHeader);
    }
    for (int r = 0; r < 10; ++r)
        Label2[r] = kit::label(window, kit::indexed("Label2", r),
                               {g.rowHeaderLeft, g.top + 360 * r, 615, 375}, g.rowHeader);
    Label1[10] = kit::label(window, u"Label1_10"_s, {g.rowHeaderLeft, g.headerTop, 615, 375}, g.cornerCell);

    // Tab runs from the bottom right box to the top left one, right to left along each row.
    for (int i = 99; i > 0; --i) QWidget::setTabOrder(box(i / 10, i % 10), box((i - 1) / 10, (i - 1) % 10));
}

// Leaves the headers alone; the start of a sheet sets them. The ink has to be reset as well as the
// text, since WriteCorrection turns boxes red.
void HundredSquareGrid::ClearGrid() {
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) box(r, c)->setText(QString());
        for (int r = 0; r < 10; ++r) SetInk(box(r, c), kPupilInk);
    }
    // An answer of 0 matters to the word problems: an empty box reads as 0 and so does not differ
    // from it.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) CorrectAnswer(r, c) = 0;
}

bool HundredSquareGrid::IsRightBox(int row, int column) const {
    return IsRightSingle(box(row, column)->text(), CorrectAnswer(row, column));
}

// Not the opposite of IsRightBox. For an empty box whose answer is 0, both return false; for an
// empty box whose answer is 5, this one returns true.
bool HundredSquareGrid::ReadsOtherThanAnswer(int row, int column) const {
    return !EqualsInSingle(ReadEntry(box(row, column)->text()), CorrectAnswer(row, column));
}

void HundredSquareGrid::WriteCorrection(int row, int column) {
    kit::TextBox* b = box(row, column);
    b->setText(NumberText(CorrectAnswer(row, column)));
    SetInk(b, kCorrectionRed);
}

// Stores and shows the same value, so grading uses the number the pupil saw.
void HundredSquareGrid::SetColumnNumber(int column, float value) {
    variables_.ColumnNumbers[static_cast<std::size_t>(column)] = value;
    Label1[static_cast<std::size_t>(column)]->setText(NumberText(value));
}

void HundredSquareGrid::SetRowNumber(int row, float value) {
    variables_.RowNumbers[static_cast<std::size_t>(row)] = value;
    Label2[static_cast<std::size_t>(row)]->setText(NumberText(value));
}
