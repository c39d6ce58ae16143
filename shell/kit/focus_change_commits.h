#pragma once

#include <QWidget>

namespace kit {

// Mends what Qt 6.4.2 commits into a box, on its own, when the focus leaves it in the middle of typing
// through an input method: the input method's late repeat of that commit stays out of the box that has
// the focus now, and a composition the pupil cancelled does not come back. Every box that takes typed
// answers has it.
void mendCommitsOnFocusChange(QWidget* box);

}  // namespace kit
