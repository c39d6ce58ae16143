#pragma once

#include <cstdint>

#include "drill_frame.h"

class Registry;

// Window-level variables: kept for the whole run, across reopenings of the window.
struct Form2Variables {
    std::int16_t Score = 0;
};

// Number play: the figure quiz and the box count.
class Form2 : public DrillWindow {
    Q_OBJECT
public:
    explicit Form2(Registry& registry);

    Form2Variables& vars;

public slots:
    void LoadDrill();

private:
};
