#include "addition_sheet.h"

#include "registry.h"

using namespace Qt::Literals::StringLiterals;

Form4::Form4(Registry& registry)
    : DrillWindow(registry, 4, u"Tokel  １年生の たしざん"_s, 9225, 8100, u"いちねんせい の たしざん"_s),
      vars(registry.variables<Form4Variables>()) {
    Counter = new ElapsedCounter(this, vars.Clock, 4);
    kit::raiseInputs(this);
    LoadDrill();
}

void Form4::LoadDrill() {
    Counter->Stop();
    registry().random().seedFromClock();
}
