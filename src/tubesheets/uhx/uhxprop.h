#pragma once
// Material values as the UHX analyses ask for them: PROP at a temperature, with the
// thickness and the second dimension 0.

#include <cstdint>

#include "core/records/material.h"
#include "engine.h"
#include "materials/prop.h"

namespace kalvo {

// Word 1 of PROP `code` for `material` at `temperature`.
inline float uhxProp(Engine& e, std::int64_t code, float material, float temperature) {
    float t = temperature;
    PROP(e, code, material, t, 0.f, 0.f);
    return e.materials.matProp(matword::PropValue);
}

// Poisson's ratio from the material record at `temperature`, 0.3 when the data have none;
// MatProp keeps the rest of the record (the type index, the group).
inline float uhxPoisson(Engine& e, float material, float temperature) {
    constexpr float kDefaultPoisson = 0.3f;
    float t = temperature;
    PROP(e, propcode::GeneralData, material, t, 0.f, 0.f);
    const float nu = e.materials.matProp(matprop::Poisson);
    return nu > 0.f ? nu : kDefaultPoisson;
}

}  // namespace kalvo
