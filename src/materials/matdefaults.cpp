#include "materials/matdefaults.h"

#include "core/rc_words.h"
#include "core/codes.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// Material data of `materialNumber` from its general data block: group code and type index.
struct MaterialClass {
    long group;
    long type;
};
MaterialClass lookUpMaterial(Engine& e, float materialNumber) {
    float temperature = 0.f;
    PROP(e, propcode::GeneralData, materialNumber, temperature, 0.f, 0.f);
    return {toInt(e.materials.matProp(matprop::GroupCode)),
            toInt(e.materials.matProp(matprop::TypeIndex))};
}

// Run control words of the material thickness groups: group g (1 to 11) of type index i
// (1 to 20).
constexpr int kMaterialTypes = 20;
float thicknessGroup(const Engine& e, long g, long type) {
    return e.run.rc(rc::ThicknessGroup(g, type));
}

}  // namespace

float ROUG(Engine& e, float thickness, float direction, float materialNumber) {
    TraceScope scope(e.run.trace, "ROUG");
    const MaterialClass mat = lookUpMaterial(e, materialNumber);
    float t = thickness - 1.0e-7f * direction;

    // Thickness bands of the material type: limits and minimum in the units of the standard
    // material data (scaled by run control word 31), steps in the run's units.
    float s = 0.f;
    if (mat.type > 0 && mat.type <= kMaterialTypes) {
        const float f = e.run.rc(rc::StdLengthFactor);
        // Steps of bands 1 to 3 lie in three consecutive groups.
        const long band1 = usCustomary(e) ? thkgroup::UsStepBand1 : thkgroup::SiStepBand1;
        const float minimum = thicknessGroup(e, thkgroup::Minimum, mat.type) * f;
        if (t < minimum) t = minimum;
        s = thicknessGroup(e, band1, mat.type);
        if (t > thicknessGroup(e, thkgroup::BandLimit1, mat.type) * f)
            s = thicknessGroup(e, band1 + 1, mat.type);
        if (t > thicknessGroup(e, thkgroup::BandLimit2, mat.type) * f)
            s = thicknessGroup(e, band1 + 2, mat.type);
    }
    if (s <= 0.f || mat.group == code::kUnbandedGroup) s = e.run.rc(rc::LengthStep);
    if (s == 0.f) return t;

    const float m = std::trunc(t / s) * s;
    const float add = direction < 0.f ? 0.f : s;
    return m < t ? m + add : t;
}

void CORO(Engine& e, float temaClass, float materialNumber, float& allowance) {
    TraceScope scope(e.run.trace, "CORO");
    if (!(materialNumber > 0.f)) return;
    const MaterialClass mat = lookUpMaterial(e, materialNumber);
    float inches = toInt(temaClass) == code::value(code::TemaClass::R) ? 0.125f : 0.0625f;
    if (mat.type > code::kLastCarbonTypeIndex) inches = 0.f;  // no default allowance for alloys
    allowance = inches * lengthPerInch(e);
}

}  // namespace kalvo
