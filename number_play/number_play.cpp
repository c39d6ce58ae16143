#include "number_play.h"

#include "registry.h"

using namespace Qt::Literals::StringLiterals;

Form2::Form2(Registry& registry)
    : DrillWindow(registry, 2, u"Tokel  １ねんせい の  かずあそび"_s, 8865, 8235, u"いちねんせい の かずあそび"_s),
      vars(registry.variables<Form2Variables>()) {

    kit::raiseInputs(this);
    LoadDrill();
}

void Form2::LoadDrill() { registry().random().seedFromClock(); }
