// The bolting rules of a bolted flange joint.

#include "flanges/jointbolting.h"

#include <algorithm>
#include <cmath>

#include "core/rc_words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kPlaceholderRoot = 0.126f;  // in^2, while no bolt size is selected
constexpr long kMaterialLookups = 10;       // questions of the bolting material loop

float lengthFactor(const Engine& e) {
    const float u = e.run.rc(rc::LengthUnitsPerInch);
    return u > 0.f ? u : 1.f;
}

// 4 times the integer part of x / 4, for a finite non-negative x below a count no joint
// reaches; 0 otherwise.
long fourTimes(double x) {
    if (!(x >= 0.0) || x > 1.0e6) return 0;
    return 4 * static_cast<long>(x / 4.0);
}

}  // namespace

float equivalentPressure(float moment, float force, float G) {
    if (!(G > 0.f)) return 0.f;
    if (!(moment > 0.f) && !(force > 0.f)) return 0.f;
    const float m = moment > 0.f ? moment : 0.f;
    const float f = force > 0.f ? force : 0.f;
    return 16.f * m / (kPi * G * G * G) + 4.f * f / (kPi * G * G);
}

float boltRootArea(const Engine& e, const BoltTable& table, long index) {
    const float u = lengthFactor(e);
    if (index < 1 || index > table.count || index > BoltTable::kRows)
        return kPlaceholderRoot * u * u;
    return table.rootArea(index) * u * u;
}

BoltCountEstimate estimateBoltCount(const Engine& e, const BoltCountArgs& a) {
    const float u = lengthFactor(e);
    const float stress = e.run.rc(rc::StressFactor) > 0.f ? e.run.rc(rc::StressFactor) : 1.f;
    BoltCountEstimate r;
    const float divisor = a.N * a.m + a.D / 4.f;
    r.pe = divisor > 0.f ? (a.N * a.y / 2.f) / divisor : 0.f;
    r.pe = std::max(r.pe, a.P);
    const float k = a.P < 50.f * stress ? 1.2f : 1.0f;
    const float root = a.Sf > 0.f && r.pe > 0.f ? std::sqrt(r.pe / a.Sf) : 0.f;
    r.t = k * (0.5f * a.D * root + 0.5f * u) / u;
    if (!(r.t >= 0.75f)) r.t = 0.75f;
    const float mh = a.m + 0.5f;
    r.bmax = (2.f * a.d / u + (mh > 0.f ? 6.f * r.t / mh : 0.f)) * u;
    r.nMin = 4;
    if (r.bmax > 0.f)
        r.nMin = std::max(4L, fourTimes(static_cast<double>(kPi) * a.boltCircle / r.bmax));
    if (a.largerCylinderOD <= 2.5f * u) r.nMin = 4;
    const float given = e.run.rc(rc::BoltCountMinimum);
    if (given > 0.f && given < 1.0e6f) r.nMin = static_cast<long>(given);
    return r;
}

long countFromArea(float previousArea, float rootArea) {
    if (!(rootArea > 0.f)) return 0;
    return fourTimes(static_cast<double>(previousArea) / rootArea);
}

long maxBoltCount(float boltCircle, float minSpacing) {
    if (!(minSpacing > 0.f)) return 0;
    return fourTimes(static_cast<double>(kPi) * boltCircle / minSpacing);
}

float flangeOutsideDiameter(const Engine& e, float boltCircle, float edge) {
    return RNDINC(boltCircle + 2.f * edge, 1.f, e.run.rc(rc::LengthStep));
}

float boltLimitedPressure(float Ab, float Sb, float b, float G, float m, float ribTerm) {
    const float divisor = 2.f * kPi * b * G * m + ribTerm + 0.7854f * G * G;
    if (!(divisor > 0.f)) return 0.f;
    return Ab * Sb / divisor;
}

BoltMaterialChoice boltMaterialAtSize(Engine& e, float material, float size, float temperature) {
    BoltMaterialChoice c;
    c.material = material;
    float asked = material;
    while (c.lookups < kMaterialLookups) {
        float t = temperature;
        PROP(e, propcode::ForThickness, asked, t, 0.f, size);
        ++c.lookups;
        const float answer = e.materials.matProp(1);
        if (!(answer > 0.f) || answer == asked) return c;
        c.material = answer;
        asked = answer;
    }
    c.capped = true;
    return c;
}

}  // namespace kalvo
