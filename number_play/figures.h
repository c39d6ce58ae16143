#pragma once

#include <cstdint>

#include "drill_frame.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form3Variables {
    std::int16_t Score = 0;
};

// Figures: sums and differences of two rows of circles.
class Form3 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form3(Registry& registry);

    Form3Variables& vars;

private:
};
