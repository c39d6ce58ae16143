#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <array>
#include <cstdint>

#include "drill_frame.h"
#include "elapsed_counter.h"
#include "problem_row.h"
#include "sheet_rules.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form4Variables : WorksheetVariables {};

// The first-grade addition sheet.
class Form4 : public DrillWindow, public ProblemRows {
    Q_OBJECT
public:
    explicit Form4(Registry& registry);

    Form4Variables& vars;

    kit::Button* Command1;  // start
    kit::Button* Command4;  // next page
    QGroupBox* Frame1;      // mode
    QRadioButton* Option1;  // addition
    QRadioButton* Option2;  // carrying
    QRadioButton* Option3;  // making ten
    QGroupBox* Frame2;      // level
    QRadioButton* Option5;
    QRadioButton* Option6;
    QRadioButton* Option7;
    kit::Label* Label3;     // prompt
    kit::Button* Command3;  // grade
    kit::Label* Label9;     // score
    std::array<kit::Shape*, 5> Shape5{};
    ElapsedCounter* Counter;

public slots:
    void LoadDrill();
    void StartSheet();
    void NextPage();
    void GradeSheet();

private:
    void ShowAdditionTablePage();
};
