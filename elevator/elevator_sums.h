#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <array>
#include <cstdint>

#include "drill_frame.h"
#include "elapsed_counter.h"
#include "elevator_chains.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form6Variables {
    std::array<float, 15> StepNumbers{};     // 0 left column, 7 right column
    std::array<float, 15> StartNumbers{};    // 0 and 7, of the last subtraction sheet only
    std::array<float, 15> CorrectAnswers{};  // 0 to 5 left floors, 6 to 11 right floors
    std::array<double, 15> EnteredAnswers{};
    int Score = 0;
    CounterVariables Clock;
};

// Elevator sums: two columns of chained additions or subtractions.
class Form6 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form6(Registry& registry);

    Form6Variables& vars;
    ElapsedCounter* Counter;

    kit::Label* Label3;
    kit::Label* Label17;
    kit::Button* Command1;
    kit::Button* Command3;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame2;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QRadioButton* Option7;

    // The columns, indexed as the design numbers them; the right column's signs and rules run in
    // their own orders (see the constructor).
    std::array<kit::Label*, 14> Label1{};   // 0 and 7 start numbers, 1-6 and 8-13 step numbers
    std::array<kit::Label*, 12> Label2{};   // signs
    std::array<kit::Line*, 12> Line2{};     // rules
    std::array<kit::TextBox*, 12> Text1{};  // 0-5 left floors, 6-11 right floors
    std::array<kit::Label*, 12> Label9{};   // correct answers beside the boxes

public slots:
    void LoadDrill();
    void StartSheet();
    void GradeSheet();

private:
    elevator::Operation SelectedOperation() const;
};
