#pragma once

#include <cstdint>

#include "drill_frame.h"
#include "elapsed_counter.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form9Variables {
    CounterVariables Clock;
};

// The doubling and halving elevator.
class Form9 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form9(Registry& registry);

    Form9Variables& vars;
    ElapsedCounter* Counter;

public slots:
    void LoadDrill();

private:
};
