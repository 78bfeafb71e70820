// The tube step: tube holes in the tubesheets, the tube wall designed as a cylinder, the
// tube against its pitch and its material group, the tube-to-tubesheet weld (UW-20) and
// the tube projections beyond the tubesheet faces.

#include "bundle/tubes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "bundle/steps.h"
#include "components/designs.h"
#include "core/cells/bundle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "materials/matnotes.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"

namespace kalvo {

namespace {

constexpr std::int64_t kStatusLevel = 1;
// The tube wall checks that wait for the layout: the wall below the required one, the
// external-pressure rating and wall, the wall needed before bending a U-tube.
constexpr std::array<std::int64_t, 4> kHeldTubeChecks = {
    code::msgno::BelowRequired, code::msgno::TubeExternal, code::msgno::BelowExternal,
    code::msgno::UBendWallThin};

// Standard tube sizes: outside diameter, hole standard fit, hole close fit.
struct HoleRow {
    float od, standard, close;
};
constexpr std::array<HoleRow, 12> kHolesIn = {{
    {0.25f, 0.259f, 0.257f},
    {0.375f, 0.384f, 0.382f},
    {0.5f, 0.510f, 0.508f},
    {0.625f, 0.635f, 0.633f},
    {0.75f, 0.760f, 0.758f},
    {0.875f, 0.885f, 0.883f},
    {1.0f, 1.012f, 1.010f},
    {1.25f, 1.264f, 1.261f},
    {1.5f, 1.518f, 1.514f},
    {2.0f, 2.022f, 2.018f},
    {2.5f, 2.528f, 2.523f},
    {3.0f, 3.033f, 3.027f},
}};
constexpr std::array<HoleRow, 12> kHolesMm = {{
    {6.4f, 6.58f, 6.53f},
    {9.5f, 9.75f, 9.70f},
    {12.7f, 12.95f, 12.90f},
    {15.9f, 16.13f, 16.08f},
    {19.1f, 19.30f, 19.25f},
    {22.2f, 22.48f, 22.43f},
    {25.4f, 25.70f, 25.65f},
    {31.8f, 32.11f, 32.03f},
    {38.1f, 38.56f, 38.46f},
    {50.8f, 51.36f, 51.26f},
    {63.5f, 64.20f, 64.07f},
    {76.2f, 77.04f, 76.89f},
}};

constexpr float kPi = 3.1415927f;
constexpr float kThroat = 0.70710677f;   // throat of a 45 degree weld per unit leg
constexpr float kFilletFactor = 0.55f;   // fillet weld strength, UW-20
constexpr float kGrooveFactor = 0.85f;   // groove weld strength, UW-20
constexpr float kLegFactor = 0.67f;      // do + 0.67 a: the weld's mean diameter
constexpr float kRaise = 0.05f;          // a size grows by 0.05 t a pass
constexpr int kMaxRaises = 1000;         // passes of the sizing loop that raise a size
constexpr float kDefaultShare = 1.4f;    // default weld 1.4 t of joint types 5 and 9
constexpr float kNoteDivisor = 0.85f;    // a G-note allowable is S / 0.85
constexpr float kProjectionTolerance = 0.1f;
constexpr float kCladdingGiven = 100.f;  // cladding material numbers above this are given

// Message numbers of the tube step and the weld design.
constexpr std::int64_t kOdAbovePitch = 34;
constexpr std::int64_t kUndersizedWeld = 120;
constexpr std::int64_t kPitchRaised = 800;
constexpr std::int64_t kPitchTooSmall = 801;
constexpr std::int64_t kTubeGroup = 889;
constexpr std::int64_t kSealUndersized = 929;
constexpr std::int64_t kShortProjection = 774;

// Material groups a tube may not be made of.
constexpr float kBarredGroupA = 1.f, kBarredGroupB = 25.f;

// Required size by the UW-20 root formula: sqrt((0.75 do)^2 + c t (do - t) f) - 0.75 do.
float requiredSize(float c, float od, float t, float f) {
    const float q = 0.75f * od;
    return std::sqrt(std::max(0.f, q * q + c * t * (od - t) * f)) - q;
}

bool given(float v) {
    return v > 0.f;
}

}  // namespace

TubeHole tubeHole(float od, bool inches, bool closeFit) {
    const auto& rows = inches ? kHolesIn : kHolesMm;
    const HoleRow* row = &rows.back();
    for (const auto& r : rows) {
        if (!(r.od < od)) {
            row = &r;
            break;
        }
    }
    TubeHole h;
    h.clearance = (closeFit ? row->close : row->standard) - row->od;
    h.diameter = od + h.clearance;
    return h;
}

GrooveResult GRVWLD(long mode, float pi, float ag, float od, float sw, float ft, float share,
                    float fd) {
    GrooveResult g;
    g.load = std::min(kGrooveFactor * pi * ag * (od + kLegFactor * ag) * sw, ft);
    g.share = share;
    if ((mode == 3 || mode == 4) && ft > 0.f) g.share = g.load / ft;
    // With no tube strength the ratio has no value: ff takes its floor.
    g.ff = (ft > 0.f && fd > 0.f) ? std::max(0.f, 1.f - g.load / (fd * ft)) : 0.f;
    return g;
}

void TJWELD(Engine& e, TubeWeld& w) {
    using namespace tuberec;
    auto& r = e.store.out;
    auto& rc = e.run.rc;
    const float jointType = e.master.M(cells::bundle::TubeJointType);
    const long joint = std::isfinite(jointType) && std::fabs(jointType) < 100.f
                           ? static_cast<long>(jointType)
                           : 0;

    // Seal-weld flag: from the joint type, then from the weld kind.
    float seal = (joint == 5 || joint == 9) ? 0.f : (joint >= 4 ? 1.f : 0.f);
    if (w.kind == 3.f) seal = 1.f;
    if (w.kind == 1.f || w.kind == 2.f) seal = 0.f;

    // Mode: the integer part of the configuration, 0 taken as 1, anything outside 1 to 4
    // run as 1.
    long mode = 1;
    if (std::isfinite(w.configuration) && w.configuration >= 1.f && w.configuration < 5.f)
        mode = static_cast<long>(w.configuration);
    else if (!(w.configuration >= 0.f && w.configuration < 1.f))
        hostStatusLine(e, kStatusLevel,
                       " TJWELD - weld configuration " + std::to_string(w.configuration) +
                           " outside 1 to 4, designed as configuration 1");

    const float t = w.t, od = w.od;
    const float sw = std::min(w.sa, w.st);
    r(Mode) = static_cast<float>(mode);
    r(TubeOD) = od;
    r(TubeWall) = t;
    r(TubeStress) = w.sa;
    r(TshStress) = w.st;
    r(WeldStress) = sw;
    r(TshTemperature) = w.tshTemperature;
    r(TubeTemperature) = w.tubeTemperature;
    r(WeldKind) = w.kind;
    r(TubeProperty6) = w.property6;
    r(SealWeld) = seal;
    r(Circumference) = kPi * od;
    std::int64_t status = 0;

    // Without both allowables there is no weld strength: record the sizes as given.
    if (!(w.sa > 0.f) || !(w.st > 0.f)) {
        w.af = given(w.filletGiven) ? w.filletGiven : 0.f;
        w.ag = given(w.grooveGiven) ? w.grooveGiven : 0.f;
        r(GrooveDepth) = w.ag;
        r(FilletLeg) = w.af;
        r(WeldSize) = w.a;
        hostStatusLine(e, kStatusLevel,
                       " TJWELD - no tube or tubesheet allowable stress: weld strength not "
                       "designed");
        DSKIO(e, compstore::Write, compstore::FromOut, Records, slot::Tubes, status);
        if (!(w.kind > 0.f) && seal == 1.f) w.kind = 3.f;
        return;
    }

    const float fw = w.sa / sw;
    const float ft = kPi * t * (od - t) * w.sa;
    r(StressRatio) = fw;
    r(TubeStrength) = ft;
    if (!(w.fd > 0.f) || w.fd > ft) w.fd = ft;
    if (w.kind == 1.f) w.fd = ft;
    const float fd = ft > 0.f ? w.fd / ft : 1.f;
    r(DesignRatio) = fd;
    const float afr = requiredSize(2.73f, od, t, fw * fd);
    const float agr = requiredSize(1.76f, od, t, fw * fd);
    const float acr = 2.f * requiredSize(1.07f, od, t, fw * fd);
    r(FilletAlone) = afr;
    r(GrooveAlone) = agr;
    r(EqualLegs) = acr;
    const float minSize = w.kind == 2.f ? 0.f : t;
    const bool filletFree = !given(w.filletGiven);
    const bool grooveFree = !given(w.grooveGiven);

    float af = 0.f, ag = 0.f, share = 0.f, a = w.a;
    switch (mode) {
        case 1:
            af = filletFree ? a : w.filletGiven;
            break;
        case 2:
            share = 1.f;
            if (!grooveFree) {
                ag = w.grooveGiven;
            } else {
                ag = a;
                r(GrooveRequired) = r(GoverningRequired) = std::max(agr, minSize);
                if (!(a > 0.f)) ag = r(GoverningRequired);
            }
            break;
        case 3:
            r(CombinedRequired) = r(GoverningRequired) = std::max(acr, minSize);
            af = !filletFree ? w.filletGiven
                             : (a / 2.f > 0.f ? a / 2.f : r(GoverningRequired) / 2.f);
            ag = !grooveFree ? w.grooveGiven
                             : (a / 2.f > 0.f ? a / 2.f : r(GoverningRequired) / 2.f);
            a = af + ag;
            break;
        default:
            ag = grooveFree ? a / 2.f + kRaise * t : w.grooveGiven;
            af = filletFree ? a / 2.f - kRaise * t : w.filletGiven;
            a = af + ag;
            break;
    }

    // Sizing: a free size grows by 0.05 t a pass until it reaches its requirement.
    GrooveResult g;
    for (int raises = 0;;) {
        r(GrooveStrength) = kGrooveFactor * kPi * ag * (od + kLegFactor * ag) * sw;
        g = GRVWLD(mode, kPi, ag, od, sw, ft, share, fd);
        share = g.share;
        r(GrooveFactor) = g.ff;
        r(FilletBesideGroove) = requiredSize(2.73f, od, t, fw * fd * g.ff);
        r(ModeRequired) = r(FilletLoad + mode);
        if (seal != 0.f) break;
        bool raised = false;
        switch (mode) {
            case 1:
                r(FilletRequired) = r(GoverningRequired) = std::max(afr, minSize);
                if (filletFree && af > 0.f && af < r(FilletRequired)) {
                    af += kRaise * t;
                    a = af;
                    raised = true;
                }
                break;
            case 2:
                r(GrooveRequired) = r(GoverningRequired) = std::max(agr, minSize);
                if (grooveFree && ag > 0.f && ag < r(GrooveRequired)) {
                    ag += kRaise * t;
                    a = ag;
                    raised = true;
                }
                break;
            case 3:
                r(CombinedRequired) = r(GoverningRequired) = std::max(acr, minSize);
                if (af > ag && grooveFree)
                    ag = af;
                else if (filletFree)
                    af = ag;
                break;
            default:
                r(CombinedRequired) = r(GoverningRequired) =
                    std::max(r(FilletBesideGroove) + ag, minSize);
                if (filletFree && !(af > r(CombinedRequired)) && r(CombinedRequired) > ag)
                    af = r(CombinedRequired) - ag;
                a = af + ag;
                break;
        }
        if (!raised) break;
        if (++raises >= kMaxRaises) {
            hostStatusLine(e, kStatusLevel,
                           " TJWELD - weld size raised " + std::to_string(kMaxRaises) +
                               " times, sizing stopped");
            break;
        }
    }

    switch (mode) {
        case 1:
            if (!(af > 0.f)) {
                af = a;
                if (!(a > 0.f) && filletFree) af = r(GoverningRequired);
            }
            ag = 0.f;
            share = 0.f;
            break;
        case 2:
            if (!(ag > 0.f)) {
                ag = (!(a > 0.f) && grooveFree) ? r(GoverningRequired) : a;
                g = GRVWLD(mode, kPi, ag, od, sw, ft, share, fd);
            }
            af = 0.f;
            share = 1.f;
            break;
        case 3:
            a = af + ag;
            if (filletFree && grooveFree && a < r(GoverningRequired)) {
                a = r(GoverningRequired);
                af = ag = a / 2.f;
            }
            g = GRVWLD(mode, kPi, ag, od, sw, ft, share, fd);
            share = g.share;
            break;
        default:
            g = GRVWLD(mode, kPi, ag, od, sw, ft, share, fd);
            share = g.share;
            r(FilletBesideGroove) = requiredSize(2.73f, od, t, fw * fd * g.ff);
            break;
    }
    r(GrooveLoad) = g.load;
    r(GrooveShare) = share;
    r(GrooveFactor) = g.ff;

    // Results: sizes, strengths, throats, the joint strength with its factor k.
    a = af + ag;
    w.a = a;
    r(SizeSum) = a;
    r(TotalSize) = a;
    r(ThroatShear) = kFilletFactor * kPi * od * a * sw;
    e.master.M(cells::bundle::TubeThroatShear) = r(ThroatShear);
    r(FilletStrength) = kFilletFactor * kPi * af * (od + kLegFactor * af) * sw;
    r(FilletLoad) = std::min(r(FilletStrength), ft);
    r(FilletThroat) = kThroat * af;
    r(GrooveThroat) = kThroat * ag;
    r(TotalThroat) = kThroat * a;
    e.master.M(cells::bundle::TubeWeldThroat) = r(TotalThroat);
    const float k = (joint == 5 && a > 0.f && kThroat * a < t) ? 1.f : 2.f;
    r(JointFactor) = k;
    const float weldLoad = r(FilletLoad) + r(GrooveLoad);
    r(JointTubeStrength) = ft;
    r(JointWeldStrength) = std::min(weldLoad, ft);
    e.master.M(cells::bundle::TubeJointLoad) = seal != 0.f ? r(ThroatShear) : weldLoad;
    r(JointTubeStrengthK) = k * ft;
    r(JointWeldStrengthK) = std::min(k * weldLoad, k * ft);
    r(GrooveDepth) = ag;
    r(FilletLeg) = af;
    r(WeldSize) = a;
    r(DesignStrength) = w.fd;
    w.af = af;
    w.ag = ag;

    if (a < r(GoverningRequired)) {
        rc(rc::CurrentComponent) = static_cast<float>(slot::Tubes);
        if (seal == 0.f)
            PUTMSG(e, kUndersizedWeld, msg::Warning, 0, 0, 0, a, r(GoverningRequired));
        else
            PUTMSG(e, kSealUndersized, msg::Note);
    }
    DSKIO(e, compstore::Write, compstore::FromOut, Records, slot::Tubes, status);

    // Minimum pitch: the welds of neighbouring tubes may not meet.
    if (seal == 0.f) {
        const float leg = (mode == 1 || mode == 3) ? af : ag;
        const float need = od + 2.f * leg;
        float& pitch = e.master.M(cells::bundle::TubePitch);
        if (leg > 0.f && need > pitch) {
            if (e.input.cell(in::TubePitch) > 0.f) {
                PUTMSG(e, kPitchTooSmall, msg::Warning, 0, 0, 0, pitch, need);
            } else {
                pitch = need;
                PUTMSG(e, kPitchRaised, msg::Warning, 0, 0, 0, pitch);
            }
        }
    }
    if (!(w.kind > 0.f) && seal != 0.f) w.kind = 3.f;

    auto& jc = e.uhx.joint.words;
    jc(tshjoint::TubeStrength) = r(JointTubeStrength);
    jc(tshjoint::WeldStrength) = r(JointWeldStrength);
    jc(tshjoint::TubeStrengthK) = r(JointTubeStrengthK);
    jc(tshjoint::WeldStrengthK) = r(JointWeldStrengthK);
}

void TUBES(Engine& e) {
    TraceScope scope(e.run.trace, "TUBES");
    // The checks of the tube wall are held until the bundle step has laid out the tubes: a
    // tube whose diameter leaves no tube in the layout is stopped there, and a check of a
    // tube that is not there is no message of the run.
    HoldMessages(e, slot::Tubes, kHeldTubeChecks);
    auto& m = e.master;
    const auto& ic = e.input;
    const float od = m.M(cells::bundle::TubeOD);
    const float t = m.M(cells::bundle::TubeWall);

    // Tube holes in the tubesheets.
    const bool inches = m.M(cells::general::UnitSystem) == 1.f;
    TubeHole hole = tubeHole(od, inches, ic.cell(in::TubeHoleFit) == 2.f);
    if (ic.cell(in::TubeHoleGiven) > 0.f) hole.diameter = ic.cell(in::TubeHoleGiven);
    m.M(cells::bundle::TubeHoleClearance) = hole.clearance;
    m.M(cells::bundle::TubeHoleDiameter) = hole.diameter;
    m.M(cells::bundle::TubeHoleValueFront) = ic.cell(in::TubeHoleValueFront);
    m.M(cells::bundle::TubeHoleValueRear) = ic.cell(in::TubeHoleValueRear);

    const float tubeMaterial = m.M(cells::bundle::TubeMaterial);
    if (!(tubeMaterial > 0.f)) return;
    // Tubes refused by their own Error (a wall of half the diameter or more, no gauge, a
    // pitch not above the diameter) have no wall to rate: no page, no row but N/D.
    if (designStoppedBy(e, slot::Tubes) != 0) return;

    // The tube wall, the tube against its pitch and its material group.
    V_CYLNDR(e, slot::Tubes, 1, 0.f);
    if (od > m.M(cells::bundle::TubePitch)) PUTMSG(e, kOdAbovePitch, msg::Error, 0, 0, 0, od);
    float temperature = 0.f;
    PROP(e, propcode::GeneralData, tubeMaterial, temperature, 0.f, 0.f);
    const float group = e.materials.matProp.word(matword::PropGroup);
    if (group == kBarredGroupA || group == kBarredGroupB) PUTMSG(e, kTubeGroup, msg::Error);

    const float jointType = m.M(cells::bundle::TubeJointType);
    if (!(jointType >= 4.f)) return;

    // Weld data.
    TubeWeld w;
    w.kind = ic.cell(in::TubeWeldKind);
    w.configuration = m.M(cells::bundle::TubeJointOption);
    w.filletGiven = ic.cell(in::FilletLegGiven);
    if (!(w.filletGiven > 0.f) && ic.cell(in::FrontTubeProjection) > 0.f)
        w.filletGiven = ic.cell(in::FrontTubeProjection);
    w.grooveGiven = ic.cell(in::GrooveDepthGiven);
    w.tubeTemperature = m.M(cells::bundle::TubeDesignTemp);
    if (!(w.tubeTemperature > 0.f))
        w.tubeTemperature = std::max(m.M(cells::side::DesignTemp, slot::ShellSide),
                                     m.M(cells::side::DesignTemp, slot::TubeSide));
    float tubeTemp = w.tubeTemperature;
    if (ic.cell(in::TubeAllowableGiven) > 0.f) {
        w.sa = ic.cell(in::TubeAllowableGiven);
    } else {
        PROP(e, propcode::Allowable, tubeMaterial, tubeTemp, 0.f, 0.f);
        w.sa = e.materials.matProp.word(matword::PropValue);
        if (MATNOT(e, tubeMaterial, 0.f, w.tubeTemperature).flag == 1.f) w.sa /= kNoteDivisor;
    }
    tubeTemp = w.tubeTemperature;
    PROP(e, propcode::Yield, tubeMaterial, tubeTemp, 0.f, 0.f);
    w.property6 = e.materials.matProp.word(matword::PropValue);
    if (!(w.property6 > 0.f)) w.property6 = m.M(cells::bundle::TubeYield, slot::Tubes);
    if (ic.cell(in::TubeYieldGiven) > 0.f) w.property6 = ic.cell(in::TubeYieldGiven);

    float tshMaterial = m.M(col::Material, slot::FrontTubesheet);
    if (m.M(cells::tubesheet::FrontTshCladMaterial) > kCladdingGiven)
        tshMaterial = m.M(cells::tubesheet::FrontTshCladMaterial);
    e.run.rc(rc::CurrentComponent) = static_cast<float>(slot::FrontTubesheet);
    w.tshTemperature = m.M(cells::general::TubesheetDesignTemp);
    if (ic.cell(in::TshAllowableGiven) > 0.f) {
        w.st = ic.cell(in::TshAllowableGiven);
    } else {
        float tshTemp = w.tshTemperature;
        PROP(e, propcode::Allowable, tshMaterial, tshTemp, 0.f, 0.f);
        w.st = e.materials.matProp.word(matword::PropValue);
    }
    // No tubesheet allowable, no weld design; the tube keeps the component of its messages.
    e.run.rc(rc::CurrentComponent) = static_cast<float>(slot::Tubes);
    if (w.st == 0.f) return;

    w.od = od;
    w.t = t;
    w.a = t;
    if (jointType == 5.f || jointType == 9.f) {
        w.a = kDefaultShare * t;
        w.fd = ic.cell(in::JointDesignStrength);
    }
    m.M(cells::bundle::DefaultWeldSize) = w.a;
    if ((jointType == 5.f || jointType == 9.f) &&
        ic.cell(in::RearHeadType) == static_cast<float>(code::RearHead::U) &&
        w.configuration != 4.f)
        w.a = 0.f;
    const long mode = w.configuration >= 1.f && w.configuration < 5.f
                          ? static_cast<long>(w.configuration)
                          : 0;
    if (mode == 1 && w.filletGiven > 0.f) w.a = w.filletGiven;
    if (mode == 2 && w.grooveGiven > 0.f) w.a = w.grooveGiven;
    if ((mode == 3 || mode == 4) && (w.filletGiven > 0.f || w.grooveGiven > 0.f))
        w.a = w.filletGiven + w.grooveGiven;
    TJWELD(e, w);

    // Tube projections beyond the tubesheet faces.
    float& front = m.M(cells::bundle::TubeProjFront);
    front = w.af;
    const float projGiven = std::max(0.f, ic.cell(in::FrontTubeProjection));
    if (w.kind != 3.f && projGiven > 0.f && projGiven < front &&
        std::fabs(front - projGiven) > kProjectionTolerance)
        PUTMSG(e, kShortProjection, msg::Warning, 0, 0, 0, projGiven, front);
    if (ic.cell(in::FrontTubeProjection) > 0.f) front = ic.cell(in::FrontTubeProjection);
    if (ic.cell(in::FrontTubeProjection) == -1.f) front = 0.f;
    if (m.M(cells::tubesheet::RearTshMaterial) > 0.f && !(m.M(cells::bundle::TubeProjRear) > 0.f))
        m.M(cells::bundle::TubeProjRear) = front;
}

}  // namespace kalvo
