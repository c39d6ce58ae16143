#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <array>
#include <cstdint>

#include "drill_frame.h"
#include "elapsed_counter.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form9Variables {
    // 0 the base a, 1-6 the multipliers, 7 the top number 256b, 8-15 the divisors, 16 the base b.
    std::array<float, 17> ChainNumbers{};
    // 0-5 the doubling floors (written by grading), 6-12 the halving quotients (written by the start).
    std::array<float, 15> CorrectAnswers{};
    std::array<double, 15> EnteredAnswers{};
    std::int16_t Score = 0;
    CounterVariables Clock;
};

// The doubling and halving elevator.
class Form9 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form9(Registry& registry);

    Form9Variables& vars;
    ElapsedCounter* Counter;

    kit::Label* Label3;
    kit::Label* Label17;
    kit::Button* Command1;
    kit::Button* Command3;
    // Hidden: the sheet has one operation and one level, which these always hold.
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame2;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QRadioButton* Option7;

    // 0 base a, 1-6 multipliers, 7 top number, 8-15 divisors, 16 the last quotient b.
    std::array<kit::Label*, 17> Label1{};
    // 0-5 the "×" signs; 6-13 the brackets of the halving ladder.
    std::array<kit::Label*, 14> Label2{};
    std::array<kit::Line*, 14> Line2{};
    // 0-5 doubling floors, 6-12 halving quotients.
    std::array<kit::TextBox*, 13> Text1{};
    std::array<kit::Label*, 13> Label9{};

public slots:
    void LoadDrill();
    void StartSheet();
    void GradeSheet();
};
