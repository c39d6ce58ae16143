#include "doubling_halving.h"

#include "registry.h"

using namespace Qt::Literals::StringLiterals;

Form9::Form9(Registry& registry)
    : DrillWindow(registry, 9, u"Tokel  エレベーター  バイバイ、ハンハン  ゲーム"_s, 9765, 8715, u"バイバイ、ハンハン　ゲーム"_s),
      vars(registry.variables<Form9Variables>()) {
    Counter = new ElapsedCounter(this, vars.Clock, 9);
    kit::raiseInputs(this);
    LoadDrill();
}

void Form9::LoadDrill() {
    Counter->Stop();
    registry().random().seedFromClock();
}
