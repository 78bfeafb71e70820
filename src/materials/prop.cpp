#include "materials/prop.h"

#include "engine.h"

namespace kalvo {

void PROP(Engine& e, std::int64_t code, float materialNumber, float& temperature, float thickness,
          float secondDim) {
    MaterialsState& m = e.materials;
    m.matProp.word.fill(0.f);
    if (code == 3 || code == 4 || code == 13) m.matProp.text.blank();
    if (m.propHook) m.propHook(e, code, materialNumber, temperature, thickness, secondDim);
}

}  // namespace kalvo
