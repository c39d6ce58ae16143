#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <array>
#include <cstdint>

#include "drill_frame.h"
#include "kit.h"
#include "questions.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form2Variables {
    std::array<QString, number_play::kFigureQuestionCount> FigureQuestions{};
    std::array<std::int16_t, number_play::kFigureQuestionCount> FigureAnswers{};
    std::int16_t AnswerCount = 0;
    std::int16_t Score = 0;
    std::int16_t BoxCount = 0;
};

// Number play: the figure quiz and the box count.
class Form2 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form2(Registry& registry);

    Form2Variables& vars;

    kit::Label* Label6 = nullptr;  // the title, built by the frame
    kit::Label* Label1 = nullptr;
    kit::Label* Label4 = nullptr;
    kit::Button* Command1 = nullptr;
    kit::Button* Command4 = nullptr;
    kit::Button* Command5 = nullptr;
    kit::Label* Label5 = nullptr;
    kit::TextBox* Text1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    kit::Label* Label2 = nullptr;
    std::array<kit::Button*, 10> Command2{};
    kit::TextBox* Text2 = nullptr;
    kit::Label* Label10 = nullptr;
    kit::Label* Label9 = nullptr;
    kit::Button* Command3 = nullptr;  // quit, built by the frame
    kit::Button* Command6 = nullptr;  // print, built by the frame
    std::array<kit::Label*, number_play::kCountingBoxCount> Label3{};

    // The mascot and the red squares.
    std::array<kit::Shape*, 2> Shape3{};  // mouth, body
    std::array<kit::Shape*, 6> Shape4{};  // ears, eyes, hand, nose
    std::array<kit::Shape*, 2> Shape2{};  // the big squares
    std::array<kit::Shape*, 5> Shape5{};  // the small squares
    kit::Shape* Shape1 = nullptr;         // head

public slots:
    void LoadDrill();
    void StartGame();
    void NextQuestion();
    void AnswerWithKey(int keyIndex);
    void GradeAnswer();
    void ChooseSecondMode();

private:
    void ShowFigureQuestion();
    void StartBoxCount();
    void NextBoxQuestion();
    void NewBoxQuestion();
    void EndGame();
    void PressCancelKey();
    void ShowPad(bool shown);
    void HideCountingBoxes();
    void PutMouth(int top, int height);
};
