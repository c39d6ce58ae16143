#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <optional>

#include "drill_frame.h"
#include "kit.h"
#include "questions.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window. The numbers of the
// question are empty until the first question of the run.
struct Form3Variables {
    std::int16_t AnswerCount = 0;
    std::int16_t Score = 0;
    std::optional<float> RedCount;
    std::optional<float> GreenCount;
    std::optional<float> CorrectAnswer;
};

// Figures: sums and differences of two rows of circles.
class Form3 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form3(Registry& registry);

    Form3Variables& vars;

    kit::Label* Label1 = nullptr;
    kit::Button* Command1 = nullptr;
    kit::Button* Command4 = nullptr;
    kit::Button* Command3 = nullptr;  // quit, built by the frame
    kit::Label* Label9 = nullptr;
    kit::TextBox* Text1 = nullptr;
    std::array<kit::Label*, 5> Label6{};   // count markers
    std::array<kit::Label*, 2> Label3{};   // operator signs
    std::array<kit::Shape*, 10> Shape5{};  // red circles
    std::array<kit::Shape*, 10> Shape6{};  // green circles
    // Line1(0), the rule under the circles; the frame's Line1 map holds only the header rules.
    kit::Line* Line1_0 = nullptr;
    std::array<kit::Shape*, 20> Shape2{};  // answer circles
    kit::Label* Label4 = nullptr;
    kit::TextBox* Text2 = nullptr;
    kit::TextBox* Text3 = nullptr;
    kit::Line* Line2 = nullptr;
    kit::TextBox* Text4 = nullptr;
    kit::Label* Label5 = nullptr;
    kit::Label* Label2 = nullptr;
    std::array<kit::Button*, 21> Command2{};
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    kit::Button* Command5 = nullptr;  // print, built by the frame

    // The mascot.
    std::array<kit::Shape*, 2> Shape7{};  // legs
    std::array<kit::Shape*, 6> Shape4{};  // ears, eyes, nose
    std::array<kit::Shape*, 2> Shape3{};  // mouth, body
    kit::Shape* Shape1 = nullptr;         // head

public slots:
    void StartGame();
    void NextQuestion();
    void AnswerWithKey(int buttonIndex);

private:
    void NewCircleQuestion();
    void EndGame();
    kit::Shape* Piece(number_play::MascotPiece piece) const;
};
