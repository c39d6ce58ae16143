#pragma once

#include <cstdint>

#include "drill_frame.h"
#include "elapsed_counter.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form7Variables {
    CounterVariables Clock;
};

// The hundred-square calculation sheet.
class Form7 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form7(Registry& registry);

    Form7Variables& vars;
    ElapsedCounter* Counter;

public slots:
    void LoadDrill();

private:
};
