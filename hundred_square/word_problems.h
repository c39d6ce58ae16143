#pragma once

#include <cstdint>

#include "drill_frame.h"
#include "elapsed_counter.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form8Variables {
    CounterVariables Clock;
};

// The hundred word problems on the hundred-square grid.
class Form8 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form8(Registry& registry);

    Form8Variables& vars;
    ElapsedCounter* Counter;

public slots:
    void LoadDrill();

private:
};
