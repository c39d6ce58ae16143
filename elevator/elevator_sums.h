#pragma once

#include <cstdint>

#include "drill_frame.h"
#include "elapsed_counter.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form6Variables {
    CounterVariables Clock;
};

// Elevator sums: two columns of chained additions or subtractions.
class Form6 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form6(Registry& registry);

    Form6Variables& vars;
    ElapsedCounter* Counter;

public slots:
    void LoadDrill();

private:
};
