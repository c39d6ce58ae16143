#pragma once

#include <array>
#include <cstdint>

#include "drill_frame.h"
#include "elapsed_counter.h"
#include "hundred_grid.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form8Variables : HundredSquareVariables {};

// The hundred word problems on the hundred-square grid.
class Form8 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form8(Registry& registry);

    Form8Variables& vars;
    HundredSquareGrid Grid;
    ElapsedCounter* Counter;

    kit::Label* Label3;
    kit::Label* Label9;
    kit::Button* Command1;
    kit::Button* Command3;
    std::array<kit::Shape*, 5> Shape5{};

public slots:
    void LoadDrill();
    void StartSheet();
    void GradeSheet();
    void ShowWordProblem(int row, int column);
};
