#include "figures.h"

#include "registry.h"

using namespace Qt::Literals::StringLiterals;

Form3::Form3(Registry& registry)
    : DrillWindow(registry, 3, u"１ねんせい の ずすう"_s, 9105, 8025, QString()),
      vars(registry.variables<Form3Variables>()) {

    kit::raiseInputs(this);

}

