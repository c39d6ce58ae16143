#include "elevator_sums.h"

#include "registry.h"

using namespace Qt::Literals::StringLiterals;

Form6::Form6(Registry& registry)
    : DrillWindow(registry, 6, u"Tokel  エレベーターけいさん （１ねん、２ねんせい用）"_s, 8565, 7335, u"エレベーターたし算、ひき算"_s),
      vars(registry.variables<Form6Variables>()) {
    Counter = new ElapsedCounter(this, vars.Clock, 6);
    kit::raiseInputs(this);
    LoadDrill();
}

void Form6::LoadDrill() {
    Counter->Stop();
    registry().random().seedFromClock();
}
