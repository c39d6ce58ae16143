#pragma once

#include <QWidget>
#include <initializer_list>
#include <vector>

// What the kit does with a window as a whole: the stacking of its controls, its size, bringing it up.
namespace kit {

// Puts shapes, labels and lines in the given order, front first, then every button, text box and
// frame of the window in front of them all.
void stackFrontFirst(QWidget* window, std::initializer_list<QWidget*> frontFirst);
void stackFrontFirst(QWidget* window, const std::vector<QWidget*>& frontFirst);
void raiseInputs(QWidget* window);

// Shows a window in front and activates it: a new one comes up in front by itself, an open one is
// raised, and one that was minimised comes back first.
void bringToFront(QWidget* window);

// Sets the window's client area in twips.
void setClientArea(QWidget* window, int widthTwips, int heightTwips);

}  // namespace kit
