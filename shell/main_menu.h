#pragma once

#include <QWidget>
#include <array>

#include "kit.h"

class CreditsLayer;
class Registry;

// The hub of the program: eight menu rows, each launching one drill beside the menu.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(Registry& registry);

    kit::Picture* Image1;
    kit::Picture* Image2;
    kit::Picture* Image3;
    kit::Picture* Image4;
    kit::Picture* Image5;
    kit::Label* Label1;
    std::array<kit::Button*, 8> Command1;
    std::array<kit::Label*, 8> Label2;
    std::array<kit::Label*, 8> Label4;
    kit::Button* Command2;
    kit::Button* Command3;
    // What the credits draw: above the background picture, behind the controls.
    CreditsLayer* DrawingLayer;

public slots:
    void LaunchDrill(int index);
    void PrintMenu();
    void QuitProgram();
    void PlayCredits();

private:
    Registry& registry_;
};
