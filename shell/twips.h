#pragma once

#include <QPoint>
#include <QRect>

// Places and sizes of the window designs, in twips (1/1440 inch).
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// 15 twips make one pixel at 96 dpi; Qt's high-dpi scaling takes it from there.
int twipsToPixels(int twips);
QRect toPixels(const Twips& place);
QPoint toPixels(int left, int top);
