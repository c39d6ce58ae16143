/*
 * Declares the calculation sheet window, which ties the answer grid, the clock and the option
 * buttons to one set of variables.
 */
#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <array>
#include <cstdint>

#include "drill_frame.h"
#include "elapsed_counter.h"
#include "hundred_grid.h"
#include "sheet_rules.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form7Variables : HundredSquareVariables {};

// The hundred-square calculation sheet.
class Form7 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form7(Registry& registry);

    // Must stay declared before Grid: members are initialised in declaration order, and Grid's
    // constructor is given this reference.
    Form7Variables& vars;
    HundredSquareGrid Grid;
    ElapsedCounter* Counter;

    kit::Button* Command1;
    kit::Button* Command3;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame2;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QRadioButton* Option7;
    kit::Label* Label3;
    kit::Label* Label9;
    std::array<kit::Shape*, 5> Shape5{};

public slots:
    void LoadDrill();
    void StartSheet();
    void GradeSheet();

private:
    Operation SelectedOperation() const;
    // Returns 1, 2 or 3, the range LayOutCalculationSheet expects.
    int SelectedLevel() const;
};
