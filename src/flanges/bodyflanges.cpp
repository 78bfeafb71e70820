// The body flange step of the component loop and the calculation of one bolted joint.

#include "flanges/bodyflanges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangejoint.h"
#include "core/records/material.h"
#include "core/records/tshpairs.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "flanges/bodyflange_common.h"
#include "flanges/jointdesign.h"
#include "flanges/steps.h"
#include "materials/flangestd.h"
#include "materials/matnotes.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/console.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

using namespace bodyflange;
namespace fj = flangejoint;
namespace fl = cells::flange;
namespace gk = cells::gasket;
namespace bo = cells::bolting;
namespace sd = cells::side;
namespace cy = cells::cylinder;
// Full-face gaskets: the engine's full-face material, the user materials, and the width
// column of the installation's non-metallic flat rings (sheets and elastomers).
constexpr float kFullFaceMaterial = 1326.f;
constexpr float kFirstUserMaterial = 480.f, kLastUserMaterial = 499.f;
constexpr float kNonMetallicRing = 1.f;

constexpr long kFirst = slot::FirstBodyFlange;
constexpr long kLast = slot::LastBodyFlange;
constexpr std::size_t kFlanges = 7;

// Per-flange tables, flanges 17 to 23 in order.
constexpr std::array<long, kFlanges> kCylinder = {2, 3, 2, 3, 1, 1, 4};
constexpr std::array<long, kFlanges> kCoverOfSide = {5, 6, 0, 0, 0, 0, 7};
constexpr std::array<long, kFlanges> kBolting = {101, 102, 103, 104, 0, 105, 105};
constexpr std::array<long, kFlanges> kBoltingNoBundle = {101, 102, 103, 104, 101, 102, 105};
constexpr std::array<long, kFlanges> kGasket = {31, 32, 33, 34, 35, 36, 36};
constexpr std::array<long, kFlanges> kGasketNoBundle = {31, 32, 33, 34, 31, 32, 36};

constexpr float kWeldNeck = 54.f, kSlipOn = 51.f, kLapJoint = 53.f;
constexpr float kFactorConstant = 180.f;     // psi: y = 180 (2n - 1)^2

std::size_t ix(long k) { return static_cast<std::size_t>(k - kFirst); }

bool isStandard(const Engine& e, long k) {
    const float t = typeOf(e, k);
    return exists(e, k) && t >= kStandardFirst && t <= kStandardLast;
}
// Flanges 21 to 23, and every flange of an exchanger without a bundle, are on the shell side.
bool shellSide(const Engine& e, long k) { return k >= 21 || noBundle(e); }
long sideSlot(const Engine& e, long k) { return shellSide(e, k) ? slot::ShellSide : slot::TubeSide; }


void post(Engine& e, std::int64_t number, std::int64_t kind, float v1 = 0.f, float v2 = 0.f) {
    PUTMSG(e, number, kind, 0, 0, 0, v1, v2);
}

bool fullFaceRefused(Engine& e, const JointCall& c);

// ---- Pass-partition ribs: 1/4 in up to a 23 in shell, 3/8 in above; a given one wins ----
void ribThickness(Engine& e) {
    MasterArray& m = e.master;
    const float passes = m.M(sd::TubePasses, slot::TubeSide);
    if (!(passes > 1.f)) return;
    const float u = lengthFactor(e);
    // The shell's bore, or, where the shell is left undesigned (its own Error) and its bore
    // is no wall-based number, the channel's that holds the ribs.
    const bool channel =
        notDesignedComponent(e, slot::Shell) && m.M(col::ID, slot::FrontCylinder) > 0.f;
    const long bore = channel ? slot::FrontCylinder : slot::Shell;
    const float ratio = m.M(col::ID, bore) / u + 0.5f;
    const long n = std::isfinite(ratio) && ratio > 0.f && ratio < 1.e6f ? static_cast<long>(ratio) : 0;
    const float rib = (n > 23 ? 0.375f : 0.25f) * u;
    auto set = [&](MasterCell target, MasterCell given) {
        m.M(target) = m.M(given) > 0.f ? m.M(given) : rib;
    };
    set(fl::FrontPassRibThickness, cells::bundle::FrontPlateWidth);
    if (passes > 2.f) set(cells::general::FloatPassRibWidth, cells::bundle::RearPlateWidth);
}

// The bolting of a standard flange is rated with it: the standard's rating is that of the
// flanged joint, bolting included, as the nozzle flanges' bolting takes its flange's. A bolting
// two flanges share keeps the lower rating; a joint design of the bolting stores its own later.
void boltingWithFlange(Engine& e, long bolting, float temperature, float hot, float cold,
                       float atCold) {
    if (bolting <= 0) return;
    const float kept = e.mawp.at(mawp::Design, bolting);
    if (kept > 0.f && kept <= hot) return;
    MAWP(e, static_cast<float>(bolting), temperature, 0.f, hot, cold, 0.f, atCold);
}

// ---- Class and ratings of each standard flange ----
void standardClasses(Engine& e, std::array<float, kFlanges>& classes) {
    MasterArray& m = e.master;
    for (long k = kFirst; k <= kLast; ++k) {
        if (!isStandard(e, k)) continue;
        e.run.rc(rc::CurrentComponent) = static_cast<float>(k);
        const long side = sideSlot(e, k);
        const float pressure = e.run.rc(side == slot::ShellSide ? rc::ShellSideDesignPressure
                                                                : rc::TubeSideDesignPressure);
        const float temperature = m.M(sd::DesignTemp, side);
        const float material = m.M(col::Material, k);
        float required = 0.f, p = pressure;
        ANSCLS(e, temperature, p, material, required);
        float cls = required;
        const float given = m.M(bo::StandardRating, k + fj::kGivenClassOffset);
        if (given > 0.f) {
            if (required > given) post(e, code::msgno::SideClassBelow, msg::Warning);
            cls = given;
        }
        p = pressure;
        ANSCLS(e, temperature, p, material, cls);
        if (!(cls > 0.f) && !(m.M(sd::NozzleFlangeClass, side) > 0.f))
            post(e, code::msgno::BodyFlangeNoClass, msg::Error);
        classes[ix(k)] = cls;
        m.M(fl::StandardClass, k + fj::kGasketOffset) = cls;
    }
    // Flanges 17 and 21 of one front joint share the larger class.
    const float c17 = classes[ix(17)], c21 = classes[ix(21)];
    if (exists(e, 17) && exists(e, 21) && c17 > 0.f && c21 > 0.f) {
        m.M(fl::StandardClass, 17 + fj::kGasketOffset) = std::max(c17, c21);
        m.M(fl::StandardClass, 21 + fj::kGasketOffset) = std::max(c17, c21);
    }
    // Matching pairs take the larger class for their dimensions.
    for (auto [a, b] : {std::pair<long, long>{17, 21}, {22, 23}}) {
        if (isStandard(e, a) && isStandard(e, b) && classes[ix(a)] != classes[ix(b)]) {
            const float c = std::max(classes[ix(a)], classes[ix(b)]);
            classes[ix(a)] = classes[ix(b)] = c;
        }
    }
    // Ratings hot and at the side's cold (ambient) temperature, by the class the flange is
    // dimensioned for. Without a class there is no rating to store: message 198 reported it.
    for (long k = kFirst; k <= kLast; ++k) {
        const float cls = classes[ix(k)];
        if (!isStandard(e, k) || !(cls > 0.f)) continue;
        e.run.rc(rc::CurrentComponent) = static_cast<float>(k);
        const long side = sideSlot(e, k);
        const float temperature = m.M(sd::DesignTemp, side);
        const float material = m.M(col::Material, k);
        const float cold0 = m.M(side == slot::ShellSide ? cells::general::ShellSideRefTemperature
                                                        : cells::general::TubeSideRefTemperature);
        const float cold = cold0 != 0.f ? cold0 : ambientTemperature(e);
        float hot = 0.f, atCold = 0.f, c = cls;
        ANSCLS(e, temperature, hot, material, c);
        c = cls;
        ANSCLS(e, cold, atCold, material, c);
        MAWP(e, static_cast<float>(k), temperature, 0.f, hot, cold, 0.f, atCold);
        boltingWithFlange(e, (noBundle(e) ? kBoltingNoBundle : kBolting)[ix(k)], temperature, hot,
                          cold, atCold);
    }
}

// Gasket material numbers 327 to 329 stand for 301 of the standard flange tables; after the
// general defaults they read 1327 to 1329 and stand for 1301.
float standardGasketMaterial(float material) {
    if (material >= 327.f && material <= 329.f) return 301.f;
    if (material >= 1327.f && material <= 1329.f) return 1301.f;
    return material;
}

// ---- Dimensions of each standard flange from the B16.5 tables ----
void standardDimensions(Engine& e, const std::array<float, kFlanges>& classes) {
    MasterArray& m = e.master;
    const float u = lengthFactor(e);
    const bool kind5 = noBundle(e);
    for (long k = kFirst; k <= kLast; ++k) {
        // A flange without a class has no table dimensions (message 198 reported it): its
        // cells are kept rather than cleared by a failed lookup.
        if (!isStandard(e, k) || !(classes[ix(k)] > 0.f)) continue;
        e.run.rc(rc::CurrentComponent) = static_cast<float>(k);
        const float type = typeOf(e, k);
        long cylinder = kCylinder[ix(k)];
        const long cover = kCoverOfSide[ix(k)];
        long sizing = cylinder;
        if (cylinder >= 2 && cylinder <= 4 && !exists(e, cylinder)) sizing = cylinder + 3;
        const float D = m.M(col::OD, sizing);
        AnsiFlange f;
        ANSF(e, classes[ix(k)], D, type, f);
        m.M(col::OD, k) = f.outsideDiameter;
        m.M(col::Thickness, k) = f.thickness;
        const float hub = f.hubLength - f.thickness;
        if (type == kWeldNeck) {
            m.M(fl::Value8, k) = hub;
            if (m.M(fl::Value12, k) == 0.f && hub != 0.f)  // no slope from a hub of no length
                m.M(fl::Value12, k) = 0.5f * (f.hubDiameter - D) / hub;
        }
        float bore = f.bore;
        if (!(bore > 0.f)) bore = m.M(col::OD, cylinder) - 2.f * m.M(col::Thickness, cylinder);
        if (!(bore > 0.f) && cover > 0 && exists(e, cover))
            bore = m.M(col::OD, cover) - 2.f * m.M(col::Thickness, cover);
        if (type == kSlipOn) m.M(fl::Value10, k) = (f.hubDiameter - bore) / 2.f;
        m.M(fl::Value6, k) = bore;

        long bolting = (kind5 ? kBoltingNoBundle : kBolting)[ix(k)];
        if (k == 21 && m.M(cy::FrontHeadType) == kFrontHeadRing) bolting = slot::FirstBodyBolting;
        if (bolting > 0) {
            m.M(bo::Value5, bolting) = f.boltCount;
            m.M(bo::Value6, bolting) = f.boltCircle;
            m.M(bo::StudLength, bolting) = f.boltHole;
            m.M(col::OD, bolting) = f.boltDiameter;
        }

        const long g = (kind5 ? kGasketNoBundle : kGasket)[ix(k)];
        const float gasketMaterial = standardGasketMaterial(m.M(col::Material, g));
        m.M(col::Material, g) = gasketMaterial;
        float t = m.M(sd::DesignTemp, sideSlot(e, k));
        PROP(e, 2, gasketMaterial, t, 0.f, 0.f);
        m.M(col::Thickness, g) = e.materials.matProp(3);
        const float kindOfGasket = e.materials.matProp(6);
        float N = f.gasketWidth[0];
        if (kindOfGasket == 2.f) N = f.gasketWidth[1];
        if (kindOfGasket == 3.f) N = f.gasketWidth[2];
        m.M(gk::Value6, g) = N;
        m.M(col::OD, g) = f.gasketOD;
        m.M(gk::ReactionDiameter, g) = standardReactionDiameter(f.gasketOD, N, u);

        if (type == kLapJoint) {
            const long ring = k + fj::kLapRingOffset;
            m.M(col::OD, ring) = f.gasketOD;
            long source = kCylinder[ix(k)];
            if (source >= 2 && source <= 4 && !exists(e, source)) source += 3;
            float tt = m.M(sd::DesignTemp, sideSlot(e, k));
            PROP(e, 1, m.M(col::Material, source), tt, 0.f, 0.f);
            const float clad = e.materials.matProp(7);
            m.M(col::Material, ring) = clad > 0.f ? clad : e.materials.matProp(2);
            const float thickness = m.M(col::Thickness, source);
            m.M(fl::Value6, ring) = m.M(col::OD, source) - 2.f * thickness;
            m.M(col::Thickness, ring) = RNDINC(thickness, 1.f, e.run.rc(rc::LengthStep));
        }
    }
}

// ---- Blind covers of standard size and backing rings without thickness ----
void standardCovers(Engine& e) {
    MasterArray& m = e.master;
    e.run.rc(rc::CurrentComponent) = 0.f;
    constexpr std::array<std::pair<long, long>, 3> kCovers = {{{5, 19}, {6, 20}, {7, 23}}};
    for (auto [cover, flange] : kCovers) {
        if (m.M(col::TypeCode, cover) != 1.f || !exists(e, cover)) continue;
        if (!exists(e, flange) || !(typeOf(e, flange) >= kStandardFirst)) continue;
        m.M(col::OD, cover) = m.M(col::OD, flange);
        m.M(col::Thickness, cover) = m.M(col::Thickness, flange);
        m.M(cells::cover::StandardBlind, cover) = 1.f;
    }
    for (long ring : {slot::FirstLooseRing, slot::SecondLooseRing})
        if (!(m.M(col::Thickness, ring) > 0.f)) m.M(col::Material, ring) = 0.f;
}

// ---- Groove defaults of grooved facings (codes 3 to 6) ----
void grooveDefaults(Engine& e) {
    MasterArray& m = e.master;
    const float u = lengthFactor(e);
    auto grooved = [&](long k) {
        const float f = m.M(fl::Facing, k);
        return exists(e, k) && f >= 3.f && f <= 6.f;
    };
    auto fill = [&](long side, long gasket) {
        if (!(m.M(fl::SideFacingValue13, side) > 0.f))
            m.M(fl::SideFacingValue13, side) = m.M(gk::ReactionDiameter, gasket);
        if (!(m.M(fl::SideFacingValue12, side) > 0.f)) m.M(fl::SideFacingValue12, side) = u / 64.f;
    };
    for (long k = 17; k <= 21; ++k)
        if (grooved(k)) fill(k + fj::kFacingOffset, k + fj::kGasketOffset);
    if (grooved(23)) fill(23 + fj::kFacingOffset, fl::Gasket36Reaction.slot);
    if (grooved(22)) {
        m.M(fl::SideFacingValue12, 22 + fj::kFacingOffset) = 0.f;
        m.M(fl::SideFacingValue13, 22 + fj::kFacingOffset) = 0.f;
    }
}

// ---- Corrosion allowance added to the flange thicknesses ----
// Each flange takes its own side's allowance (tube side for 17 to 20, shell side for 21 to
// 23), none for an alloy flange (material class above 2), on every pass alike.
void corrosionOnThickness(Engine& e) {
    if (e.run.rc(rc::FlangeCorrosionOnThickness) != 2.f) return;
    MasterArray& m = e.master;
    for (long k = kFirst; k <= kLast; ++k) {
        const bool tube = k <= 20;
        e.input.cell(tube ? in::TubeFlangeCorrosionTaken : in::ShellFlangeCorrosionTaken) = 2.f;
        float amount = m.M(sd::Corrosion, tube ? slot::TubeSide : slot::ShellSide);
        if (!exists(e, k) || !(m.M(col::Thickness, k) > 0.f)) continue;
        float t = m.M(sd::DesignTemp, tube ? slot::TubeSide : slot::ShellSide);
        PROP(e, 1, m.M(col::Material, k), t, 0.f, 0.f);
        if (e.materials.matProp(5) > 2.f) amount = 0.f;
        m.M(col::Thickness, k) += amount;
    }
}

}  // namespace

float standardReactionDiameter(float gasketOD, float N, float u) {
    // b = 0.5 sqrt(b0) with b0 = N / 2 in inches, in the run's length unit.
    if (N > 0.25f * u) return gasketOD - 2.f * 0.5f * std::sqrt(N / 2.f * u);
    return gasketOD - N;
}

std::vector<JointCall> bodyJointCalls(const Engine& e, bool& skipsCovers) {
    const MasterArray& m = e.master;
    std::vector<JointCall> calls;
    skipsCovers = false;
    const long kind = kindOf(e);
    const float m2 = m.M(cy::FrontHeadType), m3 = m.M(cy::RearHeadType);
    const bool has17 = exists(e, 17), has18 = exists(e, 18), has19 = exists(e, 19);
    const bool has20 = exists(e, 20), has21 = exists(e, 21), has22 = exists(e, 22);
    const bool has23 = exists(e, 23);
    const bool rear81to89 = m3 > 80.f && m3 < 90.f;

    const float dbl = m.M(cells::general::DoubleTubesheetType);
    if ((kind == 2 || kind == 4) && (dbl == 3.f || dbl == 4.f)) {
        // Double tubesheets: the higher-pressure side first, then the front cover joint.
        const JointCall front{17, 1, 0, false}, shell{21, 8, 0, false};
        const bool shellFirst = m.M(sd::DesignPressure, slot::ShellSide) >
                                m.M(sd::DesignPressure, slot::TubeSide);
        for (const JointCall& c : shellFirst ? std::array{shell, front} : std::array{front, shell})
            if (exists(e, c.component)) calls.push_back(c);
        if (has19) calls.push_back({19, 3, 0, false});
        skipsCovers = true;
        return calls;
    }
    // Front joint.
    long frontCase = has17 ? (has21 ? 5 : 1) : (has21 ? 8 : 0);
    if (frontCase == 5 && typeOf(e, 17) >= kStandardFirst &&
        e.input.cell(in::FrontTubesheetType2) == 1.f)
        frontCase = 0;
    if (kind == 5) frontCase = has17 && has21 ? 1 : (has21 ? 0 : frontCase);
    if (frontCase > 0) calls.push_back({frontCase == 8 ? 21 : 17, frontCase, 0, true});
    // Rear joint of flange 18.
    bool rear = has18;
    if ((kind == 3 || kind == 4) && !(m3 >= 80.f)) rear = false;
    if (kind != 1 && typeOf(e, 18) >= kStandardFirst) rear = false;
    if (rear) calls.push_back({18, rear81to89 ? 7 : 2, rear81to89 ? 1 : 0, true});
    // Cover joints of flanges 19 and 20.
    if (has19 && typeOf(e, 19) < kStandardFirst)
        calls.push_back({19, m2 == 34.f || m2 == 35.f ? 9 : 3, 0, true});
    if (has20 && typeOf(e, 20) < kStandardFirst)
        calls.push_back({20, m3 == 34.f || m3 == 35.f ? 10 : 4, m3 > 40.f && m3 < 50.f ? 4 : 0, true});
    if (kind == 5) {
        if (has21 && !has17 && !has19 && !exists(e, slot::FrontCylinder))
            calls.push_back({21, 5, 0, true});
        if (has22 && !has18 && !has20 && !exists(e, slot::RearCylinder) && !rear81to89)
            calls.push_back({22, 6, 0, true});
    } else if (has22 && !rear81to89 && typeOf(e, 22) < kStandardFirst &&
               typeOf(e, 23) < kStandardFirst) {
        const long component = e.run.rc(rc::DesignCodeCopy) == 4.f ? 23 : 22;
        calls.push_back({component, has23 ? 7 : 6, 0, true});
    }
    return calls;
}

void bodyFlangeStep(Engine& e, JointDesign design) {
    std::string line = " V_FLGS - Entering flange design section";
    line.resize(80, ' ');
    hostStatusLine(e, 1, line);

    ribThickness(e);
    std::array<float, kFlanges> classes{};
    standardClasses(e, classes);
    standardDimensions(e, classes);

    e.run.rc(rc::CurrentComponent) = 0.f;
    if (e.run.rc(rc::DesignCodeCopy) == 3.f) {
        const float notice = e.run.rc(rc::DesignCodeNotice);
        if (notice == 1.f) post(e, code::msgno::DesignCodeNotice1, msg::Warning);
        if (notice == 2.f) post(e, code::msgno::DesignCodeNotice2, msg::Warning);
    }

    // The stop flag (run control word 12) is cleared here; a joint that leaves it at 1 ends
    // the joint sequence and the blind-cover step, but not the groove defaults and the
    // corrosion allowance.
    e.run.rc(rc::StopFlag) = 0.f;
    bool skipsCovers = false;
    bool stopped = false;
    for (const JointCall& c : bodyJointCalls(e, skipsCovers)) {
        e.flanges.fullFaceRefused = fullFaceRefused(e, c);
        e.run.rc(rc::CurrentComponent) = static_cast<float>(c.component);
        design(e, static_cast<float>(c.jointCase), static_cast<float>(c.flag));
        e.flanges.fullFaceRefused = false;
        if (c.readsStop && e.run.rc(rc::StopFlag) == 1.f) {
            stopped = true;
            break;
        }
    }
    if (!skipsCovers && !stopped) standardCovers(e);
    grooveDefaults(e);
    corrosionOnThickness(e);
    if (e.run.trace.tracing()) consoleLine(e, " --- Exit V_FLGS ---");
}

void V_FLGS(Engine& e) { bodyFlangeStep(e, &V_FLG); }

GasketFactorCheck gasketFactorCheck(float y, float m, float stressFactor) {
    GasketFactorCheck r;
    if (!(y > 0.f) || !(stressFactor > 0.f)) return r;
    const float n = (1.f + std::sqrt(y / (kFactorConstant * stressFactor))) / 2.f;
    const float up = RNDINC(n, 1.f, 0.25f), down = RNDINC(n, -1.f, 0.25f);
    r.recommended = up - n < n - down ? up : down;
    r.apart = std::fabs(r.recommended - m) > 0.25f && y / stressFactor >= kCrushingSeating;
    return r;
}

void GSKMYC(Engine& e, float y, float m, long gasketSlot) {
    const GasketFactorCheck c = gasketFactorCheck(y, m, stressFactor(e));
    if (!c.apart) return;
    const float kept = e.run.rc(rc::CurrentComponent);
    e.run.rc(rc::CurrentComponent) = static_cast<float>(gasketSlot);
    post(e, code::msgno::GasketFactorApart, msg::Note, c.recommended, m);
    e.run.rc(rc::CurrentComponent) = kept;
}

void GSKCRC(Engine& e, const ClampedGasketCheck& c) {
    if (c.jointCase != 5) return;
    const float s = stressFactor(e);
    auto check = [&](float y, float fallback, float stress, float limit, long flange) {
        if (!(y > 0.f)) y = fallback;
        // A limit that was not given checks nothing.
        if (y / s >= kCrushingSeating && stress > 0.f && limit > 0.f && stress > limit) {
            e.run.rc(rc::CurrentComponent) = static_cast<float>(flange);
            post(e, code::msgno::GasketStressOverLimit, msg::Warning, stress, limit);
        }
    };
    check(c.y1, c.fallbackY17, c.stress1, c.limit17, 17);
    check(c.y2, c.fallbackY21, c.stress2, c.limit21, 21);
}

namespace {

const fj::JointCase* caseRow(const Engine& e, long jointCase, float flag) {
    if (jointCase < 1 || jointCase > 10) return nullptr;
    const bool fromNoBundle = noBundle(e) || flag == 1.f;
    return &(fromNoBundle ? fj::FlangeCasesNoBundle
                          : fj::FlangeCases)[static_cast<std::size_t>(jointCase - 1)];
}

long field(const fj::JointCase& t, fj::JointField f) { return static_cast<long>(t[f]); }

// Whether the gasket of slot g can be a full-face gasket, which covers the whole flange face
// out to its OD: a sheet or elastomer (the installation's non-metallic flat rings, width
// column 1), the engine's full-face material 1326, a user material, or a gasket whose m and
// y the job gives for the flange (the user's gasket). A metal, metal-jacketed, spiral-wound
// or ring-joint gasket of the installation cannot: a full face of it would ask a seating
// load that no bolting carries.
bool coversFace(Engine& e, long g) {
    const MasterArray& m = e.master;
    const float material = m.M(col::Material, g);
    if (!(material > 0.f) || material == kFullFaceMaterial) return true;
    if (material >= kFirstUserMaterial && material <= kLastUserMaterial) return true;
    if (m.M(gk::Value10, g) > 0.f && m.M(gk::Value11, g) > 0.f) return true;
    float t = 0.f;
    PROP(e, propcode::SecondData, material, t, 0.f, 0.f);
    return e.materials.matProp(matword::GasketKind) == kNonMetallicRing;
}

// The input that gave gasket slot g its material: the flange's own (its block's gasket
// input) when given, else the head-side or shell-side gasket input of its group.
long gasketInput(const Engine& e, long g) {
    for (const fj::BodyFlange& f : fj::kBodyFlanges) {
        if (f.gasket != g) continue;
        const long own = f.firstInput + 1 + in::kFlangeGasketMaterial;
        if (e.input.cell(own) > 0.f) return own;
        const bool headGroup = f.component <= slot::RearHeadFlange &&
                               e.input.cell(in::TubeBundleSwitch) != 2.f;
        return headGroup ? in::HeadSideGasketMaterial : in::ShellSideGasketMaterial;
    }
    return 0;
}

// Input 961 = 1 asks the joint's gaskets to cover the flange face; a gasket that cannot is
// refused it: Error 3110 for the flange in hand names the gasket material and the input that
// gave it, and the joint is designed with its gasket inside the bolt circle.
bool fullFaceRefused(Engine& e, const JointCall& c) {
    if (e.input.cell(in::FullFaceGasket) != 1.f) return false;
    const fj::JointCase* row = caseRow(e, c.jointCase, static_cast<float>(c.flag));
    if (row == nullptr) return false;
    bool refused = false;
    for (const long g : {field(*row, fj::GasketOne), field(*row, fj::GasketTwo)}) {
        if (g <= 0 || coversFace(e, g)) continue;
        e.run.rc(rc::CurrentComponent) = static_cast<float>(c.component);
        post(e, code::msgno::FullFaceGasketRefused, msg::Error, e.master.M(col::Material, g),
             static_cast<float>(gasketInput(e, g)));
        refused = true;
    }
    return refused;
}

// The rib selector NP: the run-wide default, or the job's when given (truncated).
float ribSelector(const Engine& e) {
    const float given = e.input.cell(in::PassRibArrangement);
    return given > 0.f ? std::trunc(given) : e.run.rc(rc::PassRibSelector);
}

// A standard B16.5 flange as the re-design reset sees it.
bool resetKeeps(const Engine& e, long k) { return k > 0 && typeOf(e, k) > kStandardFirst; }

// A flange (17 to 23) whose given bore or outside diameter (columns 20, 21) holds its
// geometry through a repeated design pass.
bool heldGeometry(const Engine& e, long k) {
    return k >= kFirst && k <= kLast &&
           (e.master.M(fl::Value6Copy, k) > 0.f || e.master.M(fl::ODCopy, k) > 0.f);
}

// The thickness of flange s to hand to a repeated design: the thickness cell, less the
// recess and the overlay when the cell holds the as-built thickness this run wrote back.
float designThickness(const Engine& e, long s) {
    const MasterArray& m = e.master;
    const auto& f = e.flanges.asBuiltThickness;
    const bool built = s >= 0 && s < static_cast<long>(f.size()) && f[static_cast<std::size_t>(s)];
    const float t = m.M(col::Thickness, s);
    return built ? t - m.M(fl::Value7, s) - m.M(fl::Value11, s) : t;
}

// Re-design reset: a loop-back of the calculation section or a tubesheet that asked for a
// stronger shell clears the joint's geometry so that it is designed afresh; otherwise the
// current geometry is handed to the design. A joint with a standard flange keeps its
// geometry and hands nothing over under a reset.
void handOverGeometry(Engine& e, const fj::JointCase& t) {
    MasterArray& m = e.master;
    auto& w = e.flanges.compWork;
    namespace cw = fj::cw;
    const long k = field(t, fj::FlangeInHand), mating = field(t, fj::MatingFlange);
    const long gasket = field(t, fj::GasketOne), bolting = field(t, fj::Bolting);
    const long cover = field(t, fj::FlatCover);
    const long current = toInt(e.run.rc(rc::CurrentComponent));
    const bool r1 = m.M(cells::supports::WindSecondPass) > 0.f && !heldGeometry(e, current);
    const bool r2 = m.M(cy::ShellDemand) > 0.f &&
                    !((current == 19 || current == 20) && heldGeometry(e, current));
    const bool feedback = m.M(cy::FrontCylFeedbackThk) > 0.f || m.M(cy::RearCylFeedbackThk) > 0.f;
    const bool standard = resetKeeps(e, k) || resetKeeps(e, mating);
    auto clear = [&](long column, long s) {
        if (s > 0) m.M(column, s) = 0.f;
    };
    if (r1 || r2 || feedback) {
        if (!standard) {
            for (long c : {col::OD, gk::Value6, col::Thickness}) clear(c, gasket);
            clear(col::OD, k);
            clear(col::Thickness, k);
            clear(fl::GivenThickness, k + fj::kSideOffset);
            for (long c : {bo::Value6, bo::Value5, col::OD}) clear(c, bolting);
            for (long c : {fl::Value8, fl::Value12, fl::Value10, fl::Value6}) clear(c, k);
            if (cover > 0 && m.M(col::TypeCode, cover) == 1.f &&
                !(m.M(cells::cover::GivenThicknessAgain, cover + 3) > 0.f))
                clear(col::Thickness, cover);
        }
    } else {
        if (gasket > 0) {
            w(cw::GasketOD1) = m.M(col::OD, gasket);
            w(cw::GasketWidth1) = m.M(gk::Value6, gasket);
            w(cw::GasketThickness1) = m.M(col::Thickness, gasket);
        }
        w(cw::FlangeOD1) = m.M(col::OD, k);
        w(cw::Thickness1) = designThickness(e, k);
        w(cw::HubLength1) = m.M(fl::Value8, k);
        // A hub slope not given keeps the default of a type-41 flange.
        if (m.M(fl::Value12, k) > 0.f) w(cw::HubSlope1) = m.M(fl::Value12, k);
        w(cw::BackWeld1) = m.M(fl::Value10, k);
        w(cw::Bore1) = m.M(fl::Value6Copy, k);
        if (bolting > 0) {
            w(cw::BoltCircle1) = m.M(bo::Value6, bolting);
            w(cw::BoltCount) = m.M(bo::Value5, bolting);
            w(cw::BoltSize) = m.M(col::OD, bolting);
        }
    }
    if (mating <= 0) return;
    // A shell demand of the tubesheet (R2) clears flange k and the joint's bolting above:
    // the mating flange is designed afresh with them, not handed over with an outside
    // diameter whose bolt circle is gone (a joint of a flange OD and no bolts).
    if (feedback || r1 || r2) {
        if (!standard) {
            for (long c : {col::OD, col::Thickness, fl::Value8, fl::Value12, fl::Value10, fl::Value6})
                clear(c, mating);
            clear(bo::Value6, bolting);
        }
    } else {
        w(cw::FlangeOD2) = m.M(col::OD, mating);
        if (bolting > 0) w(cw::BoltCircle2) = m.M(bo::Value6, bolting);
        w(cw::Thickness2) = designThickness(e, mating);
        w(cw::HubLength2) = m.M(fl::Value8, mating);
        if (m.M(fl::Value12, mating) > 0.f) w(cw::HubSlope2) = m.M(fl::Value12, mating);
        w(cw::BackWeld2) = m.M(fl::Value10, mating);
        w(cw::Bore2) = m.M(fl::Value6, mating);
    }
}

// The allowable stress at ambient temperature of a cylinder material, divided by 0.85 when
// the material carries a G note.
float ambientAllowable(Engine& e, float material) {
    if (!(material > 0.f)) return 0.f;
    float t = ambientTemperature(e);
    PROP(e, propcode::Allowable, material, t, 0.f, 0.f);
    float s = e.materials.matProp(1);
    if (MATNOT(e, material, 0.f, ambientTemperature(e)).flag == 1.f) s /= 0.85f;
    return s;
}

// The stored records of the joint's cylinder (and of its second cylinder) and their
// allowable stresses at ambient temperature; the tube passes of the ribs.
void readCylinderRecords(Engine& e, const fj::JointCase& t, long cylinder, long jointCase) {
    MasterArray& m = e.master;
    auto& w = e.flanges.compWork;
    namespace cw = fj::cw;
    const float kept = e.run.rc(rc::CurrentComponent);
    auto read = [&](long key, long first) {
        e.run.rc(rc::CurrentComponent) = static_cast<float>(key);
        std::int64_t status = 0;
        DSKIO(e, compstore::Read, 0, 0, key, status);
        for (long i = 0; i < fj::cw::kCylinderStride; ++i) w(first + i) = e.store.in(1 + i);
    };
    if (cylinder > 0) {
        read(cylinder, cw::CylinderID1);
        if (cylinder == slot::Shell)
            for (long i = 1; i <= fj::kSavedShellSize; ++i)
                e.flanges.savedShellRecord(i) = e.store.in(i);
        w(cw::WallAmbient1) = ambientAllowable(e, w(cw::CylinderMaterial1));
    }
    long second = field(t, fj::SecondCylinder);
    if (m.M(col::TypeCode, slot::Shell) == 60.f && field(t, fj::MatingFlange) == 22)
        second = slot::KettleReducer;
    if (second > 0) {
        read(second, cw::CylinderID2);
        w(cw::WallAmbient2) = ambientAllowable(e, w(cw::CylinderMaterial2));
    }
    e.run.rc(rc::CurrentComponent) = kept;
    w(cw::TubePasses) = jointCase == 6 || jointCase == 7 ? 1.f : m.M(sd::TubePasses, slot::TubeSide);
}

// The gasket of the rear joint of rear heads 81 to 89 from the baffles (flag 1) and of the
// rear cover joint of rear heads 41 to 49 from the rear head cylinder (flag 4).
void flagDefaults(Engine& e, float flag) {
    MasterArray& m = e.master;
    auto& w = e.flanges.compWork;
    namespace cw = fj::cw;
    const float width = e.run.rc(rc::StartThickness);  // 1/2 in | 12 mm
    auto fill = [&](long word, float value) {
        if (!(w(word) > 0.f)) w(word) = value;
    };
    if (flag == 1.f) {
        const float baffle = m.M(cells::bundle::BaffleDiameter);
        w(cw::GasketFixed) = baffle;
        for (long g : {cw::GasketOD1, cw::GasketOD2}) {
            fill(g, baffle + 2.f * width);
            fill(g + 1, width);
            fill(g + 2, e.run.rc(rc::ThreeEighthsInch));
        }
        if (!(m.M(fl::RearGasketDefault) > 0.f)) m.M(fl::RearGasketDefault) = width;
    }
    if (flag == 4.f) {
        w(cw::GasketFixedToo) = 4.f;
        w(cw::GasketOD1) = m.M(col::OD, slot::RearCylinder);
        w(cw::GasketWidth1) = std::min(m.M(col::Thickness, slot::RearCylinder), width);
    }
}

// The rib width on the shell side: a two-pass shell's longitudinal baffle against gasket 35.
void shellSideRibWidth(Engine& e, long gasket2, float np) {
    MasterArray& m = e.master;
    auto& w = e.flanges.compWork;
    namespace cw = fj::cw;
    if (gasket2 == 35 && m.M(sd::ShellSidePasses) == 2.f) {
        w(cw::RibEffWidth2) = w(cw::RibEffWidth1);
        if (m.M(cells::bundle::LongBaffleMaterial) > 0.f) {
            float rib = m.M(cells::bundle::LongBaffleThickness);
            if (e.input.cell(in::BaffleValue1219) > 0.f) rib = m.M(cells::bundle::Value1219);
            w(cw::RibEffWidth2) = np <= 1.f ? 0.5f * rib : rib;
        }
    }
    if (e.input.cell(in::FrontHeadType) == 3.f) w(cw::RibEffWidth2) = w(cw::RibEffWidth1);
}

}  // namespace

JointSide assembleJointWork(Engine& e, long jointCase, float flag) {
    JointSide sideData;
    const fj::JointCase* row = caseRow(e, jointCase, flag);
    if (row == nullptr) return sideData;
    const fj::JointCase& t = *row;
    MasterArray& m = e.master;
    auto& w = e.flanges.compWork;
    w = {};
    namespace cw = fj::cw;

    const long k = field(t, fj::FlangeInHand), mating = field(t, fj::MatingFlange);
    long cylinder = field(t, fj::AttachedCylinder);
    const long headCylinder = field(t, fj::CoverOnSide), bolting = field(t, fj::Bolting);
    const long gasket1 = field(t, fj::GasketOne), configuration = field(t, fj::Configuration);
    const long sideSelector = field(t, fj::SideSelector);
    const long backing = field(t, fj::BackingRing), cover = field(t, fj::FlatCover);
    const long kind = kindOf(e);
    const long frontOrRear = cylinder;  // 2 front, 3 rear (before a head takes its place)

    w(cw::DesignCode) = m.M(cells::general::DesignCodeSpec);
    w(cw::ClassSelector) = m.M(cells::general::TshMethodSel);
    if (w(cw::DesignCode) == 3.f)
        for (std::size_t i = 0; i < fl::JointCode3Cells.size(); ++i)
            w(cw::Code3First + static_cast<long>(i)) = m.M(fl::JointCode3Cells[i]);

    // Pass-partition rib width: half the given or default rib thickness when NP is 1 or less.
    const float np = ribSelector(e);
    const float half = np <= 1.f ? 0.5f : 1.f;
    if (frontOrRear == 2 && m.M(cells::bundle::FrontPlateWidth) > 0.f)
        w(cw::RibEffWidth1) = half * m.M(cells::bundle::FrontPlateWidth);
    if (frontOrRear == 3 && m.M(cells::bundle::RearPlateWidth) > 0.f)
        w(cw::RibEffWidth1) = half * m.M(cells::bundle::RearPlateWidth);
    if (!(w(cw::RibEffWidth1) > 0.f) && m.M(fl::FrontPassRibThickness) > 0.f)
        w(cw::RibEffWidth1) = half * m.M(fl::FrontPassRibThickness);
    // Rib length, or the rib layout code as a negative number.
    w(cw::RibLength1) = -m.M(col::TypeCode, cells::bundle::FrontPlateLength.slot);
    if (frontOrRear == 2 && m.M(cells::bundle::FrontPlateLength) > 0.f)
        w(cw::RibLength1) = m.M(cells::bundle::FrontPlateLength);
    if (frontOrRear == 3 && m.M(cells::bundle::RearPlateLength) > 0.f)
        w(cw::RibLength1) = m.M(cells::bundle::RearPlateLength);

    // The minimum bolt size left in the bolting (read, not cleared: every pass of the run
    // designs the joint with it).
    if (bolting > 0) w(cw::MinimumBoltSize) = m.M(bo::Value9, bolting);

    // The joint's components, materials and types.
    w(cw::BoltingSlot) = static_cast<float>(bolting);
    w(cw::Slot1) = static_cast<float>(k);
    w(cw::Slot2) = static_cast<float>(mating);
    w(cw::Configuration) = static_cast<float>(configuration);
    if (!(m.M(col::Material, cylinder) > 0.f) && headCylinder > 0) cylinder = headCylinder;
    if (exists(e, k)) {
        float t0 = m.M(sd::DesignTemp, sideSlot(e, k));
        PROP(e, 1, m.M(col::Material, k), t0, 0.f, 0.f);
        const float materialClass = e.materials.matProp(5);
        if (materialClass > 0.f)
            w(cw::MaterialClassCode) = e.run.rc(rc::FlangeClassBase) + materialClass;
    }
    w(cw::Material1) = m.M(col::Material, k);
    if (mating > 0) w(cw::Material2) = m.M(col::Material, mating);
    if (gasket1 > 0) {
        w(cw::GasketMaterial1) = m.M(col::Material, gasket1);
        w(cw::GasketThickness1) = m.M(col::Thickness, gasket1);
    }
    if (bolting > 0) w(cw::BoltMaterial) = m.M(col::Material, bolting);
    // Joint kind (pressure arrangement) and the U-tube marker of the front joints.
    const float rearHead = m.M(cy::RearHeadType);
    float arrangement = 1.f;
    if (kind == 2 && configuration == 3) arrangement = 2.f;
    if (kind >= 3 && (configuration == 3 || configuration == 4)) arrangement = 3.f;
    if (kind == 4 && configuration == 3 && rearHead >= 70.f) arrangement = 2.f;
    w(cw::PressureArrangement) = arrangement;
    const bool frontPair = configuration == 2 && (k == 17 || k == 21);
    if (rearHead >= 70.f && rearHead <= 79.f && frontPair && e.run.rc(rc::UTubeMarkerOff) != 1.f)
        w(cw::UTubeMarker) = 1.f;
    const float marker = m.M(fl::UTubeMarkerGiven);
    if (marker > 0.f && frontPair) w(cw::UTubeMarker) = marker == 2.f ? 1.f : 0.f;
    if (typeOf(e, k) >= kStandardFirst) {
        w(cw::StandardHub) = m.M(fl::Value10, k);
        w(cw::StandardBore) = m.M(fl::Value6, k);
    }
    if (backing > 0) w(cw::BackingMaterial) = m.M(col::Material, backing);
    if (cover > 0) {
        if (m.M(col::TypeCode, cover) == 1.f) w(cw::CoverMaterial) = m.M(col::Material, cover);
        constexpr long kCoverColumns[] = {cells::cover::ShapeFactorCopy,
                                          cells::cover::CoverJointEfficiency, cells::cover::LargeOpening};
        for (long i = 0; i < 3; ++i)
            if (m.M(kCoverColumns[i], cover) > 0.f)
                w(fj::cw::CoverData161 + i) = m.M(kCoverColumns[i], cover);
    }
    w(cw::Type1) = typeOf(e, k);
    if (mating > 0) w(cw::Type2) = typeOf(e, mating);
    const float slope = e.run.rc(rc::DefaultHubSlope);
    if (w(cw::Type1) == 41.f && !(m.M(fl::Value12, k) > 0.f)) w(cw::HubSlope1) = slope;
    if (mating > 0 && w(cw::Type2) == 41.f && !(m.M(fl::Value12, mating) > 0.f))
        w(cw::HubSlope2) = slope;

    // Gasket data: y and m of the gaskets, y and m of the ribs, the facing codes and the
    // facing dimensions of the two flanges.
    const long gasket2 = field(t, fj::GasketTwo);
    const bool bothGaskets = e.input.cell(in::FrontHeadType) == 3.f;
    if (gasket1 > 0) {
        w(cw::SeatingStress1) = m.M(gk::Value11, gasket1);
        w(cw::GasketFactor1) = m.M(gk::Value10, gasket1);
        if (bothGaskets) {
            w(cw::SeatingStress2) = w(cw::SeatingStress1);
            w(cw::GasketFactor2) = w(cw::GasketFactor1);
        }
    }
    w(cw::RibSeating1) = w(cw::RibSeating2) = m.M(cells::supports::SupportCell48Col30);
    w(cw::RibFactor1) = w(cw::RibFactor2) = m.M(cells::supports::SupportCell48Col18);
    if (gasket2 > 0) {
        w(cw::GasketThickness2) = m.M(col::Thickness, gasket2);
        w(cw::GasketOD2) = m.M(col::OD, gasket2);
        w(cw::GasketWidth2) = m.M(gk::Value6, gasket2);
        w(cw::GasketMaterial2) = m.M(col::Material, gasket2);
        w(cw::SeatingStress2) = m.M(gk::Value11, gasket2);
        w(cw::GasketFactor2) = m.M(gk::Value10, gasket2);
        if (mating > 0) {
            w(cw::FacingSketch2) = m.M(fl::Facing, mating);
            w(cw::FacingWidth2) = m.M(fl::FacingDimension, mating);
            w(cw::ReactionDiameter2) = m.M(fl::SideFacingValue13, mating + fj::kFacingOffset);
        }
    }
    w(cw::FacingSketch1) = m.M(fl::Facing, k);
    w(cw::FacingWidth1) = m.M(fl::FacingDimension, k);
    w(cw::ReactionDiameter1) = m.M(fl::SideFacingValue13, k + fj::kFacingOffset);

    // The minimum bolt size: the run's default or the job's, the job's winning when given.
    const float givenBolt = e.input.cell(in::MinBoltSize);
    if (!(w(cw::MinimumBoltSize) > 0.f))
        w(cw::MinimumBoltSize) =
            std::max(e.run.rc(rc::MinBoltSizeStd) * e.run.rc(rc::StdLengthFactor), givenBolt);
    if (givenBolt > 0.f) w(cw::MinimumBoltSize) = givenBolt;

    // Design conditions: side 2 (the other side) and side 1 (the own side) by the side
    // selector; the radiography class and corrosion allowance of the flange's side.
    struct Conditions {
        float pressure, external, temperature;
    };
    const Conditions shell{e.run.rc(rc::ShellSideDesignPressure), e.run.rc(rc::ShellSideExtPressure),
                           m.M(sd::DesignTemp, slot::ShellSide)};
    const Conditions tube{e.run.rc(rc::TubeSideDesignPressure), e.run.rc(rc::TubeSideExtPressure),
                          m.M(sd::DesignTemp, slot::TubeSide)};
    const Conditions& other = sideSelector == 1 ? tube : shell;
    const Conditions& own = sideSelector == 0 ? tube : shell;
    w(cw::PressureSide2) = other.pressure;
    w(cw::ExternalPressure2) = other.external;
    w(cw::TemperatureSide2) = other.temperature;
    w(cw::PressureSide1) = own.pressure;
    w(cw::ExternalPressure1) = own.external;
    w(cw::TemperatureSide1) = own.temperature;
    const long sideSlotOfJoint = sideSelector == 0 ? slot::TubeSide : slot::ShellSide;
    sideData.radiography = m.M(sd::RadiographyClass, sideSlotOfJoint);
    sideData.corrosion = m.M(sd::Corrosion, sideSlotOfJoint);
    const bool shellOnly = sideSelector == 1 && kind >= 2 && kind <= 4 && !exists(e, 17);
    if (shellOnly) {
        w(cw::PressureSide2) = shell.pressure;
        w(cw::TemperatureSide2) = shell.temperature;
    }
    // Given flange design temperatures (0: not given).
    const float given1 = m.M(sd::ShellSideTemp587), given2 = m.M(sd::TubeSideTemp599);
    auto take = [&](long word, float value) {
        if (value != 0.f) w(word) = value;
    };
    if (sideSelector == 0 && e.input.cell(in::RaisedAllowableOption) != 2.f) {
        take(cw::TemperatureSide2, given1);
        take(cw::TemperatureSide1, given2);
    } else if (sideSelector == 1) {
        take(cw::TemperatureSide1, given1);
        take(cw::TemperatureSide2, given2);
        if (shellOnly) {
            take(cw::TemperatureSide2, given1);
            take(cw::TemperatureSide1, given2);
        }
    } else if (sideSelector == 2) {
        take(cw::TemperatureSide2, given1);
        take(cw::TemperatureSide1, given1);
    }
    handOverGeometry(e, t);
    readCylinderRecords(e, t, cylinder, jointCase);
    flagDefaults(e, flag);

    // Material messages for the component the caller named.
    if (!(w(cw::BoltMaterial) > 0.f)) post(e, code::msgno::JointNoBoltMaterial, msg::Warning);
    if (!(w(cw::GasketMaterial1) > 0.f)) post(e, code::msgno::JointNoGasketMaterial, msg::Warning);
    const long attached = field(t, fj::AttachedCylinder);
    // A flange on no wall has nothing to be designed on: its rows print N/D.
    if (exists(e, k) && !exists(e, attached) && (headCylinder == 0 || !exists(e, headCylinder))) {
        // The Error names the flange on no wall, not the flange the joint is called for.
        const float caller = e.run.rc(rc::CurrentComponent);
        e.run.rc(rc::CurrentComponent) = static_cast<float>(k);
        post(e, code::msgno::FlangeOnNoWall, msg::Error);
        e.run.rc(rc::CurrentComponent) = caller;
        markNotDesigned(e, k, code::msgno::FlangeOnNoWall);
        // A bolted flat cover of this joint takes its gasket moment from the joint: with no
        // joint its plate would carry the pressure term alone, a rating that is not its own.
        if (cover > 0 && m.M(col::TypeCode, cover) == code::detreport::kCoverType1)
            noteNotDesigned(e, cover, code::msgno::CoverFlangeNotDesigned);
    }
    // Given overall thicknesses less the recess depth and the overlay; the cover thickness.
    auto givenThickness = [&](long flange, long word) {
        const float overall = m.M(fl::GivenThickness, flange + fj::kSideOffset);
        if (overall > 0.f)
            w(word) = overall - m.M(fl::Value7, flange) - m.M(fl::Value11, flange);
    };
    givenThickness(k, cw::Thickness1);
    if (mating > 0) givenThickness(mating, cw::Thickness2);
    if (cover > 0 && m.M(col::Thickness, cover) > 0.f)
        w(fj::cw::CoverThickness) = m.M(col::Thickness, cover);
    // The per-letter allowables and gasket stress limits (negative inputs count as 0).
    constexpr long kLetterArrays[] = {in::FlangeDesignAllowableArray, in::FlangeAmbientAllowableArray,
                                      in::BoltDesignAllowableArray, in::BoltAmbientAllowableArray,
                                      in::MaxGasketStressArray};
    for (long base : kLetterArrays)
        for (long i = 0; i < in::kFlangeLetters; ++i)
            if (e.input.cell(base + i) < 0.f) e.input.cell(base + i) = 0.f;
    auto letterIndex = [](long flange) -> long {
        for (const fj::BodyFlange& f : fj::kBodyFlanges)
            if (f.component == flange) return f.letterIndex;
        return -1;
    };
    if (k == 17 && e.input.cell(in::div2::FlangeReset1679) == 1.f) e.input.cell(in::div2::FlangeReset1679) = 0.f;
    if (const long i = letterIndex(k); i >= 0) {
        w(cw::DesignAllowable1) = e.input.cell(in::FlangeDesignAllowableArray + i);
        w(cw::AmbientAllowable1) = e.input.cell(in::FlangeAmbientAllowableArray + i);
        w(cw::BoltDesignAllowable) = e.input.cell(in::BoltDesignAllowableArray + i);
        w(cw::BoltAmbientAllowable) = e.input.cell(in::BoltAmbientAllowableArray + i);
        w(cw::MaxGasketStress1) = e.input.cell(in::MaxGasketStressArray + i);
    }
    if (const long j = mating > 0 ? letterIndex(mating) : -1; j >= 0) {
        w(cw::DesignAllowable2) = e.input.cell(in::FlangeDesignAllowableArray + j);
        w(cw::MaxGasketStress2) = e.input.cell(in::MaxGasketStressArray + j);
        if (mating >= 21) w(cw::AmbientAllowable2) = e.input.cell(in::FlangeAmbientAllowableArray + j);
    }

    // The result buffer starts empty.
    for (long i = 1; i <= fj::kRecordSize; ++i) e.store.out(i) = 0.f;

    if (configuration == 1) {
        w(cw::PressureSide2) = 0.f;
        w(cw::TemperatureSide2) = 0.f;
    }
    if (jointCase == 9 || jointCase == 10) {
        m.M(fl::FacingDimension, k) = m.M(col::Thickness, cylinder);
        w(cw::Type1) = 19.f;
    }
    shellSideRibWidth(e, field(t, fj::GasketTwo), np);
    return sideData;
}

void storeJointDesign(Engine& e, long k) {
    std::int64_t status = 0;
    DSKIO(e, compstore::Write, compstore::FromOut, fj::kDesignRecords, k, status);
    const CompRecord& r = e.store.out;
    TshPairs& p = e.tshPairs;
    auto& loads = e.flanges.flgLoad;
    // The gasket reaction diameter, bolt circle, bolt loads and lever arm of the flange
    // bolted to tubesheet s (1 front, 2 rear).
    auto tubesheetSide = [&](long s) {
        p.pair(tshpair::GasketDiameter, s) = r(fj::rec::Reaction1);
        p.pair(tshpair::BoltCircle, s) = r(fj::rec::BoltCircle);
        p.pair(tshpair::OperatingBoltLoad, s) = r(fj::rec::BlindBoltLoad);
        p.pair(tshpair::SeatingBoltLoad, s) = r(fj::rec::DesignBoltLoad);
        p.pair(tshpair::GasketArm, s) = r(fj::rec::LooseRingMoment);
    };
    if (k == 17 || k == 18) {
        const long s = k - 16;
        tubesheetSide(s);
        loads(fj::flgload::Operating17 + s - 1) = r(fj::rec::OperatingLoad1);
        loads(fj::flgload::Second17 + s - 1) = r(fj::rec::OperatingLoad2);
        loads(fj::flgload::Seating17 + s - 1) = r(fj::rec::DesignBoltLoad);
    }
    if (k == 21 && e.master.M(cy::FrontHeadType) == kFrontHeadRing) {
        tubesheetSide(1);
        loads(fj::flgload::Seating21) = r(fj::rec::DesignBoltLoad);
        loads(fj::flgload::Second17) = r(fj::rec::OperatingLoad1);
    }
    e.master.M(fl::TshFlangeLoad, k) = r(fj::rec::FlangeColumn18);
}

}  // namespace kalvo
