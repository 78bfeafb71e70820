// Gasket rings, wrench clearance, gasket stress and the effective gasket seating width.

#include "flanges/gaskets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/trace.h"
#include "engine.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// Gasket materials of the databank that carry an outer guide ring.
constexpr std::array<float, 6> kGuideRingGaskets = {1383.f, 1384.f, 1388.f, 1389.f, 1390.f, 1391.f};
// Ring-gasket materials: their outside diameter counts less the standard clearance.
constexpr std::array<float, 12> kRingGaskets = {1303.f, 1304.f, 1318.f, 1383.f, 1384.f, 1388.f,
                                                1389.f, 1390.f, 1391.f, 1665.f, 1666.f, 1667.f};

constexpr std::int64_t kMsgFacingInvalid = 621;  // Warning: no such sketch and column (values)
constexpr std::int64_t kMsgFacingReset = 328;    // Warning: facing taken as sketch 1, column 2

constexpr float kMmPerIn = 25.4f;
constexpr float kRootFormAboveMm = 6.3f;  // b0 above this (mm) takes b = 2.5 sqrt(b0)
constexpr float kRootFactorMm = 2.5f;
constexpr float kRootFormAboveIn = 0.25f;  // b0 above this (in) takes b = 0.5 sqrt(b0)
constexpr float kRootFactorIn = 0.5f;
constexpr float kRingJointType = 3.f;      // gasket type of a ring joint
constexpr float kExtraClearanceSet = 1.f;  // the side's extra clearance flag

template <std::size_t N>
bool among(const std::array<float, N>& set, float material) {
    return material > 0.f && std::find(set.begin(), set.end(), material) != set.end();
}

// A width (inches) by diameter band: the width of the first band whose lower limit (inches,
// strictly exceeded) the diameter passes, scanned from the largest; `base` below them all.
struct Band {
    float above, width;
};
template <std::size_t N>
float bandWidth(const std::array<Band, N>& bands, float base, float d, float u) {
    for (const Band& b : bands)
        if (d > b.above * u) return b.width * u;
    return base * u;
}

constexpr std::array<Band, 4> kGuideRingBands = {
    {{70.f, 0.75f}, {50.f, 0.625f}, {24.f, 0.5f}, {10.f, 0.4375f}}};
constexpr float kGuideRingBase = 0.375f;
constexpr std::array<Band, 4> kInnerRingBands = {
    {{70.f, 0.5f}, {50.f, 0.5f}, {24.f, 0.375f}, {10.f, 0.375f}}};
constexpr float kInnerRingBase = 0.25f;

// A user width honoured under ASME rules only (design-code selector 1 or below).
float userRingWidth(const Engine& e, long id) {
    const bool asme = e.master.M(cells::general::DesignCodeSpec) <= 1.f;
    const float w = e.input.cell(id);
    return asme && w > 0.f ? w : 0.f;
}

// One side's guide ring; returns the bolt circle it requires (0: none).
float guideRing(Engine& e, const GuideRingArgs& a, float material, float od, float& width,
                float& ringOD, MasterCell extraFlag) {
    if (!among(kGuideRingGaskets, material)) return 0.f;
    const float u = lengthPerInch(e);
    const float step = e.run.rc(rc::LengthStep);
    const float clearance = e.run.rc(rc::StandardClearance);
    width = RNDINC(bandWidth(kGuideRingBands, kGuideRingBase, od, u), 1.f, step);
    if (const float user = userRingWidth(e, in::GuideRingWidth); user > 0.f) width = user;
    ringOD = od + 2.f * width;
    float need = ringOD + a.boltDiameter + clearance;
    if (e.master.M(extraFlag) == kExtraClearanceSet) need += e.run.rc(rc::QuarterInch) + clearance;
    return a.givenBoltCircle <= 0.f && need > a.boltCircle ? need : 0.f;
}

}  // namespace

void OUTRNG(Engine& e, GuideRingArgs& a) {
    const float need1 =
        guideRing(e, a, a.material1, a.gasketOD1, a.ringWidth1, a.ringOD1, cells::cylinder::FrontSideFlag);
    const float need2 =
        guideRing(e, a, a.material2, a.gasketOD2, a.ringWidth2, a.ringOD2, cells::cylinder::RearSideFlag);
    if (need1 > 0.f || need2 > 0.f)
        a.boltCircle = RNDINC(std::max(need1, need2), 1.f, a.boltCircleStep);
    if (a.boltCircle > 0.f && a.edgeDistance > 0.f)
        a.flangeOD = RNDINC(a.boltCircle + 2.f * a.edgeDistance, 1.f, e.run.rc(rc::LengthStep));
}

void INRRNG(Engine& e, InnerRingArgs& a) {
    const float u = lengthPerInch(e);
    a.width = RNDINC(bandWidth(kInnerRingBands, kInnerRingBase, a.ringID, u), 1.f,
                     e.run.rc(rc::LengthStep));
    if (const float user = userRingWidth(e, in::InnerRingWidth); user > 0.f) a.width = user;
    a.gasketID = a.ringID + 2.f * a.width;
    a.workingID = a.gasketID;
    if (a.flag == 1) {
        a.width2 = a.width;
        a.gasketID2 = a.gasketID;
    }
}

float BLTRAD(const Engine& e, float boltDiameter) {
    // Bolt diameters from which each clearance applies, largest first (inches).
    constexpr std::array<Band, 5> kWrench = {
        {{3.f, 4.75f}, {2.5f, 3.5f}, {1.875f, 3.0625f}, {1.5f, 2.5f}, {1.125f, 2.f}}};
    constexpr float kSmallBolt = 1.5f;
    const float u = lengthPerInch(e);
    for (const Band& b : kWrench)
        if (boltDiameter >= b.above * u) return b.width * u;
    return kSmallBolt * u;
}

GasketStress GSKSTS(Engine& e, float gasketID, float gasketOD, float boltArea, float boltStress,
                    float /*unused*/, float pi, float material1, float material2) {
    GasketStress r;
    if (among(kRingGaskets, material1) || among(kRingGaskets, material2))
        r.ringAllowance = e.run.rc(rc::StandardClearance);
    const float od = gasketOD - r.ringAllowance;
    const float area = pi / 4.f * (od * od - gasketID * gasketID);
    // A gasket without net area carries no stress (and is not divided by).
    if (area > 0.f) r.stress = std::max(0.f, boltArea * boltStress / area);
    return r;
}

EffectiveGasketWidth EGWI(Engine& e, float N, std::int64_t& sketch, std::int64_t& column, float& w,
                          float T, float gasketType) {
    const TraceScope trace(e.run.trace, "EGWI");
    if (sketch < 1 || sketch > 9) sketch = 1;
    const bool ringJoint = gasketType == kRingJointType;
    if (ringJoint) {
        sketch = 9;
        column = 1;
    }
    constexpr std::array<std::int64_t, 17> kFacings = {11, 12, 21, 22, 31, 32, 41, 42, 51,
                                                       52, 61, 62, 71, 72, 81, 82, 91};
    std::int64_t facing = 10 * sketch + column;
    if (column < 1 || column > 2 ||
        std::find(kFacings.begin(), kFacings.end(), facing) == kFacings.end()) {
        if (sketch != 1)
            PUTMSG(e, kMsgFacingInvalid, msg::Warning, 0, 0, 0, static_cast<float>(sketch),
                   static_cast<float>(column));
        sketch = 1;
        column = 2;
        facing = 12;
        PUTMSG(e, kMsgFacingReset, msg::Warning);
    }

    // Nubbin width limits of the serrated and nubbin facings. A tongue or raised-face
    // width that is not known (0) is taken as the gasket width N: the face then seats the
    // whole gasket, b0 = N/2, and not a gasket of no width at all.
    if (facing >= 31 && facing <= 42) w = w > 0.f ? std::min(w, N) : N;
    if (facing >= 51 && facing <= 62) w = std::min(w, N / 2.f);

    // Basic gasket seating width b0.
    EffectiveGasketWidth r;
    switch (facing) {
        case 11:
        case 12:
        case 21:
        case 22:
            r.b0 = N / 2.f;
            break;
        case 31:
        case 32:
        case 41:
        case 42:
            r.b0 = std::min((w + T) / 2.f, (w + N) / 4.f);
            break;
        case 51:
            r.b0 = (w + N) / 4.f;
            break;
        case 52:
            r.b0 = (w + 3.f * N) / 8.f;
            break;
        case 61:
        case 81:
            r.b0 = N / 4.f;
            break;
        case 62:
        case 71:
        case 82:
            r.b0 = 3.f * N / 8.f;
            break;
        case 72:
            r.b0 = 7.f * N / 16.f;
            break;
        default:
            r.b0 = w / 8.f;
            break;  // 91, the ring joint
    }
    if (ringJoint) {
        if (w <= 0.f) w = N;
        r.b0 = w / 8.f;
    }

    // Effective width by the rule of the job's unit system (Table 2-5.2): in a US customary
    // job b0 up to 1/4 in, above it 0.5 sqrt(b0), b0 and b in inches; in an SI or metric job
    // b0 up to 6.3 mm, above it 2.5 sqrt(b0), b0 and b in millimetres.
    r.b = r.b0;
    const float u = lengthPerInch(e);
    if (u > 0.f && usCustomary(e)) {
        const float b0in = r.b0 / u;
        if (b0in > kRootFormAboveIn) r.b = kRootFactorIn * std::sqrt(b0in) * u;
    } else if (u > 0.f) {
        const float b0mm = r.b0 * kMmPerIn / u;
        if (b0mm > kRootFormAboveMm) r.b = kRootFactorMm * std::sqrt(b0mm) * u / kMmPerIn;
    }
    return r;
}

}  // namespace kalvo
