#include "subtraction_sheet.h"

#include "registry.h"

using namespace Qt::Literals::StringLiterals;

Form5::Form5(Registry& registry)
    : DrillWindow(registry, 5, u"Tokel １ねんせい の ひきざん"_s, 9165, 7995, u"いちねんせい の ひきざん"_s),
      vars(registry.variables<Form5Variables>()) {
    Counter = new ElapsedCounter(this, vars.Clock, 5);
    kit::raiseInputs(this);
    LoadDrill();
}

void Form5::LoadDrill() {
    Counter->Stop();
    registry().random().seedFromClock();
}
