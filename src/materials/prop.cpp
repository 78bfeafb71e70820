#include "materials/prop.h"

#include <span>

#include "engine.h"

namespace kalvo {

void PROP(Engine& e, std::int64_t code, float materialNumber, float& temperature, float thickness,
          float secondDim) {
    MatPropBlock& m = e.materials.matProp;
    m.word.fill(0.f);
    if (code == 3 || code == 4 || code == 13) m.text.blank();
    e.platform.matlib().prop(code, materialNumber, temperature, thickness, secondDim,
                             std::span<float, 30>(m.word.w), std::span<char, 80>(m.text.c));
}

void KORLIND_SETVESSELDIVCLASSASME(Engine& e, float divisionClass) {
    e.materials.vesselDivClass = divisionClass;
    e.platform.matlib().setVesselDivClassAsme(divisionClass);
}

}  // namespace kalvo
