/*
 * Gives the registry one factory for each drill window; a window is built only when its factory is
 * called, not while the table is being filled.
 */
#include "composition.h"

#include "addition_sheet.h"
#include "calculation_sheet.h"
#include "doubling_halving.h"
#include "elevator_sums.h"
#include "figures.h"
#include "number_play.h"
#include "registry.h"
#include "subtraction_sheet.h"
#include "word_problems.h"

namespace {
template <class Form>
Registry::DrillFactory Make() {
    return [](Registry& registry) -> QWidget* { return new Form(registry); };
}
}  // namespace

void RegisterDrills(Registry& registry) {
    // Slot n makes the window of form n + 2: slot 0 makes Form2 and slot 7 makes Form9.
    registry.setDrillFactory(0, Make<Form2>());
    registry.setDrillFactory(1, Make<Form3>());
    registry.setDrillFactory(2, Make<Form4>());
    registry.setDrillFactory(3, Make<Form5>());
    registry.setDrillFactory(4, Make<Form6>());
    registry.setDrillFactory(5, Make<Form7>());
    registry.setDrillFactory(6, Make<Form8>());
    registry.setDrillFactory(7, Make<Form9>());
}
