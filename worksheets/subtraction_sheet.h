#pragma once

#include <cstdint>

#include "drill_frame.h"
#include "elapsed_counter.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form5Variables {
    CounterVariables Clock;
};

// The first-grade subtraction sheet.
class Form5 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form5(Registry& registry);

    Form5Variables& vars;
    ElapsedCounter* Counter;

public slots:
    void LoadDrill();

private:
};
