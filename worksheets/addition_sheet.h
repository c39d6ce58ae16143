#pragma once

#include <cstdint>

#include "drill_frame.h"
#include "elapsed_counter.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form4Variables {
    CounterVariables Clock;
};

// The first-grade addition sheet.
class Form4 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form4(Registry& registry);

    Form4Variables& vars;
    ElapsedCounter* Counter;

public slots:
    void LoadDrill();

private:
};
