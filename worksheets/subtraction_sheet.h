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
struct Form5Variables : WorksheetVariables {};

// The first-grade subtraction sheet.
class Form5 : public DrillWindow, public ProblemRows {
    Q_OBJECT
public:
    explicit Form5(Registry& registry);

    Form5Variables& vars;

    kit::Label* Label3;     // prompt
    kit::Button* Command1;  // start
    kit::Button* Command4;  // next page
    QGroupBox* Frame1;      // mode
    QRadioButton* Option1;  // subtraction
    QRadioButton* Option2;  // taking from ten
    QGroupBox* Frame2;      // level
    QRadioButton* Option5;
    QRadioButton* Option6;
    QRadioButton* Option7;
    kit::Button* Command3;  // grade
    kit::Label* Label9;     // score
    ElapsedCounter* Counter;
    std::array<kit::Shape*, 5> Shape5{};

public slots:
    void LoadDrill();
    void StartSheet();
    void ChooseSecondMode();
    void NextPage();
    void GradeSheet();

private:
    void ShowSubtractionTablePage();
    void ShowTensSubtractionPage();
};
