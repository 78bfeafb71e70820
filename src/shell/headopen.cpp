// Head-side helpers: the nozzles that open a flat cover, and the rear head cylinder of an
// outside-packed floating head sized from the shell.

#include <array>
#include <cmath>

#include "core/cells/cover.h"
#include "core/cells/nozzle.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/numeric.h"
#include "shell/shellparts.h"

namespace kalvo {

namespace {

constexpr float kOpeningRatio = 0.5f;  // f = sqrt(0.5 / r)
constexpr float kLargeOpening = 2.f;   // M(22, cover): a large opening doubles C

// The cover groups: cover slot, and the location code of its nozzles.
struct Group {
    long cover;
    float location;
};
constexpr std::array<Group, 2> kGroups = {
    {{slot::FrontCover, code::real(code::NozzleLocation::FrontCover)},
     {slot::RearCover, code::real(code::NozzleLocation::RearCover)}}};

// Diametral clearance of the floating head in the shell by the shell's inside diameter
// (in): up to the first limit 1/8 in, then one band per limit.
constexpr std::array<float, 5> kClearanceLimitsIn = {17.5f, 39.5f, 54.5f, 69.5f, 84.5f};
constexpr std::array<float, 6> kClearanceIn = {0.125f, 0.1875f, 0.25f, 0.3125f, 0.375f, 0.4375f};
constexpr float kMetricUnderSize = 2.f;  // SI and metric: 2 mm below the rounded diameter
constexpr std::int64_t kStatusLevel = 2;

}  // namespace

float HDOPEN(Engine& e, std::int64_t component) {
    MasterArray& m = e.master;
    float result = 0.f;
    float coverFactor = 0.f;
    for (const Group& g : kGroups) {
        float sumD = 0.f, sumRef = 0.f;
        int n = 0;
        for (long k = slot::NozzleNeck(1); k <= slot::NozzleNeck(slot::kNozzles); ++k) {
            if (m.M(cells::nozzle::Host, k) != static_cast<float>(g.cover) ||
                m.M(cells::nozzle::NozzleLocation, k) != g.location)
                continue;
            sumD += m.M(col::OD, k) > 0.f ? m.M(col::OD, k) : m.M(cells::nozzle::NozzleID, k);
            sumRef += m.M(cells::nozzle::PartOffset, slot::NozzleConnection(slot::NozzleOfPart(k)));
            ++n;
        }
        if (n == 0) continue;
        if (g.cover == component) result = 1.f;
        const float mean = sumD / static_cast<float>(n);
        const float r = sumRef > 0.f ? (sumRef - mean) / sumRef : 0.f;
        float f = r > 0.f ? std::sqrt(kOpeningRatio / r) : 0.f;
        if (f < 1.f) f = 1.f;
        if (f > 1.f) m.M(cells::cover::LargeOpening, g.cover) = kLargeOpening;
        for (long k = slot::NozzleNeck(1); k <= slot::NozzleNeck(slot::kNozzles); ++k) {
            if (m.M(cells::nozzle::Host, k) != static_cast<float>(g.cover) ||
                m.M(cells::nozzle::NozzleLocation, k) != g.location)
                continue;
            const long o = slot::NozzleConnection(slot::NozzleOfPart(k));
            m.M(cells::nozzle::OpeningMeanDiameter, o) = mean;
            m.M(cells::nozzle::OpeningReferenceSum, o) = sumRef;
            m.M(cells::nozzle::OpeningRatio, o) = r;
            m.M(cells::nozzle::OpeningFactor, o) = f;
        }
        if (g.cover == component) coverFactor = f;
    }
    if (component == slot::FrontCover || component == slot::RearCover)
        m.M(cells::cover::OpeningFactorOfCover, slot::CoverCopy(component)) = coverFactor;
    return result;
}

void PHDDIA(Engine& e) {
    MasterArray& m = e.master;
    const float inch = lengthPerInch(e);
    const bool metric = e.run.rc(rc::UnitSystemCopy) > 1.f;
    // 1-3. The floating head's diameter: shell inside diameter less the clearance.
    const float Ds = m.M(col::OD, slot::Shell) - 2.f * m.M(col::Thickness, slot::Shell);
    std::size_t band = 0;
    while (band < kClearanceLimitsIn.size() && Ds / inch > kClearanceLimitsIn[band]) ++band;
    float Db = Ds - kClearanceIn[band] * inch;
    if (metric) Db = RNDINC(Db, 1.f, 1.f);
    // 4, 5. A given diameter wins.
    float g = e.input.cell(in::RearCylinderOD);
    if (e.input.cell(in::RearCylinderID) > 0.f && g <= 0.f)
        g = e.input.cell(in::RearCylinderID) + 2.f * m.M(col::Thickness, slot::RearCylinder);
    if (g > 0.f) {
        m.M(col::OD, slot::RearCylinder) = g;
    } else if (Ds > 0.f) {
        m.M(col::OD, slot::RearCylinder) =
            metric ? Db - kMetricUnderSize : Db - e.run.rc(rc::LengthStep);
    } else {
        hostStatusLine(e, kStatusLevel,
                       " PHDDIA - no shell inside diameter: rear head cylinder diameter kept");
    }
}

}  // namespace kalvo
