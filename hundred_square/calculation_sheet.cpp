#include "calculation_sheet.h"

#include "registry.h"

using namespace Qt::Literals::StringLiterals;

Form7::Form7(Registry& registry)
    : DrillWindow(registry, 7, u"Tokel   １ねんせい  の 百ますゲーム"_s, 8940, 7905, u"いちねんせい の 百ますゲーム"_s),
      vars(registry.variables<Form7Variables>()) {
    Counter = new ElapsedCounter(this, vars.Clock, 7);
    kit::raiseInputs(this);
    LoadDrill();
}

void Form7::LoadDrill() {
    Counter->Stop();
    registry().random().seedFromClock();
}
