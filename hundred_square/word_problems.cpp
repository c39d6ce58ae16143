#include "word_problems.h"

#include "registry.h"

using namespace Qt::Literals::StringLiterals;

Form8::Form8(Registry& registry)
    : DrillWindow(registry, 8, u"Tokel  １ねんせい  の  百ます  おうようもんだい"_s, 9180, 8445, u"いちねんせい の 百ます　おうよう もんだい"_s),
      vars(registry.variables<Form8Variables>()) {
    Counter = new ElapsedCounter(this, vars.Clock, 8);
    kit::raiseInputs(this);
    LoadDrill();
}

void Form8::LoadDrill() {
    Counter->Stop();
    registry().random().seedFromClock();
}
