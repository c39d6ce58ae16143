/*
 * Turns twips into whole pixels, rounding each coordinate and size by itself: 100 / 15 = 6.67
 * gives 7.
 */
#include "twips.h"

#include <cmath>

int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QRect toPixels(const Twips& place) {
    return QRect(twipsToPixels(place.left), twipsToPixels(place.top), twipsToPixels(place.width),
                 twipsToPixels(place.height));
}

QPoint toPixels(int left, int top) { return QPoint(twipsToPixels(left), twipsToPixels(top)); }
