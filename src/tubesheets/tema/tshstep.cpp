// The tubesheet step V_TUBSHT: the order of one call, the choice of the tubesheet methods
// by exchanger kind, design code and selectors, and the defaults of the tubesheet
// geometry (diameters, corrosion allowances, grooves, cladding, temperatures, given
// thicknesses, recesses and stubs, faces and lands, backing and kettle data, TSADJD).

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/flange.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/matdefaults.h"
#include "materials/missing.h"
#include "run/hostcalls.h"
#include "run/kmain.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "tubesheets/tema/steps.h"
#include "tubesheets/tema/tshrules.h"

namespace kalvo {

namespace tsh {

namespace ts = cells::tubesheet;
namespace cyl = cells::cylinder;
namespace flg = cells::flange;
namespace ct = code::tsh;

namespace {

constexpr float kUp = 1.f;
// Repeats of one call before the step gives up (status-log line).
constexpr int kMaxRepeats = 20;
constexpr std::string_view kRepeatsCapped =
    " V_TUBSHT - tubesheet rules repeated 20 times; the step goes on";
// Lengths the rules state in inches.
constexpr float kStubMinIn = 0.75f;
constexpr float kStubMaxIn = 2.f;
constexpr float kStubFactor = 1.5f;
constexpr float kBaffleGapIn = 0.0625f;  // 1/16 in (2 mm) below the baffle diameter
constexpr float kBaffleGapMm = 2.f;
constexpr float kCladStepIn = 0.375f;  // API 660 cladding: 3/8 in (10 mm)
constexpr float kCladStepMm = 10.f;
constexpr float kBackingGapIn = 0.375f;  // floating-head backing gap: 3/8 in (9 mm)
constexpr float kBackingGapMm = 9.f;
constexpr float kKettleRingMm = 13.f;
constexpr float kGrooveTolerance = 0.001f;
constexpr float kApi660 = 2.f;
constexpr float kTemaClassC = 2.f;
constexpr float kTemaClassNone = 4.f;

long tsSlot(int i) {
    return slot::FrontTubesheet + i;
}
long perSlot(int i) {
    return slot::FrontTshValues + i;
}

bool isFlangeRing(float type) {
    return type >= ct::kFlangeTypeFirstRing && type <= ct::kFlangeTypeLastRing;
}
bool isLooseRing(float type) {
    return type == ct::kFlangeType31 || type == ct::kFlangeType32;
}

float& in(Engine& e, long id) {
    return e.input.cell(id);
}
float rc(const Engine& e, long w) {
    return e.run.rc(w);
}
bool hasMaterial(const Engine& e, long s) {
    return e.master.M(col::Material, s) > 0.f;
}

// The diameter of the companion ring of flange 17 (slot 31) or, failing it, of flange 21
// (slot 35), moved out by one 3/8 in step for a loose ring of type 31 or 32; then, for
// removable bundles, the mating flange's diameter. `found` is false when nothing applies.
float companionDiameter(Engine& e, long kind, bool& found) {
    MasterArray& m = e.master;
    found = false;
    float d = 0.f;
    for (long f : {slot::FrontCoverFlange, slot::FirstBodyFlange + 4}) {
        const long c = slot::FlangeCompanion(f);
        if (!(m.M(col::OD, c) > 0.f)) continue;
        d = m.M(col::OD, c);
        if (m.M(flg::CompanionDiameter2, c) > 0.f) d = m.M(flg::CompanionDiameter2, c);
        if (isLooseRing(m.M(col::TypeCode, f)) && m.M(flg::CompanionMark, c) == 1.f)
            d += rc(e, rc::ThreeEighthsInch);
        found = true;
        break;
    }
    if (kind != static_cast<long>(code::ExchangerKind::FixedTubesheets)) {
        const long f17 = slot::FrontCoverFlange, f21 = slot::FirstBodyFlange + 4;
        if (!hasMaterial(e, f17) && m.M(col::OD, f21) > 0.f) d = m.M(col::OD, f21), found = true;
        if (!hasMaterial(e, f21) && m.M(col::OD, f17) > 0.f) d = m.M(col::OD, f17), found = true;
    }
    return d;
}

// Default corrosion allowances of one tubesheet: shell side into `ss`, tube side into `tsd`,
// by the corrosion inputs, the side allowances, the allowance cells of the tubesheet and
// the inputs 13 and 14 given as zero.
// `replaced` receives the tube-side allowance a cladding thickness takes the place of (0 when
// the cladding replaces none).
void corrosion(Engine& e, const Selectors& s, int i, float& ss, float& tsd, float& replaced) {
    MasterArray& m = e.master;
    float def = 0.f;
    CORO(e, s.cls, m.M(col::Material, tsSlot(i)), def);
    const float inSS = m.M(cells::side::ShellSideTshCorrosion),
                inTS = m.M(cells::side::TubeSideTshCorrosion);
    float& allowSS = m.M(i == 0 ? ts::FrontTshCorAllowSS : ts::RearTshCorAllowSS);
    float& allowTS = m.M(i == 0 ? ts::FrontTshCorAllowTS : ts::RearTshCorAllowTS);
    const float sideSS = m.M(cells::side::Corrosion, slot::ShellSide);
    const float sideTS = m.M(cells::side::Corrosion, slot::TubeSide);

    if (inSS == kGivenAsZero)
        ss = 0.f;
    else if (inSS > 0.f)
        ss = inSS;
    else if (sideSS > 0.f && def > 0.f)
        ss = sideSS;
    else
        ss = def;
    if (allowSS > 0.f) ss = allowSS;
    if (in(e, in::ShellSideCorrosion) == kGivenAsZero) ss = 0.f;
    allowSS = ss;

    float unclad = def;  // the tube-side allowance without a cladding
    if (inTS > 0.f)
        unclad = inTS;
    else if (sideTS > 0.f && def > 0.f)
        unclad = sideTS;
    const bool clad = inTS != kGivenAsZero && m.M(col::Thickness, perSlot(i)) > 0.f;
    tsd = inTS == kGivenAsZero || clad ? 0.f : unclad;
    if (allowTS > 0.f) tsd = allowTS;
    const bool givenZero = in(e, in::TubeSideCorrosion) == kGivenAsZero;
    if (givenZero) tsd = 0.f;
    replaced = clad && !givenZero && tsd == 0.f ? unclad : 0.f;
    allowTS = tsd;
    if (hasMaterial(e, perSlot(i))) allowTS = 0.f;
}

void frontDiameter(Engine& e, const Selectors& s) {
    MasterArray& m = e.master;
    const long f17 = slot::FrontCoverFlange, f21 = slot::FirstBodyFlange + 4;
    const float b = hasMaterial(e, slot::FrontCylinder) ? m.M(col::OD, slot::FrontCylinder)
                                                        : m.M(col::OD, slot::FrontCover);
    float d = std::max({m.M(col::OD, slot::Shell), b, m.M(cyl::TshDiameterDemand)});
    const float type = m.M(col::TypeCode, slot::FrontTubesheet);
    if (type == ct::kTubesheetType1) {
        if (m.M(col::OD, f17) > 0.f) d = m.M(col::OD, f17);
        if (m.M(col::OD, f21) > 0.f) d = m.M(col::OD, f21);
    } else if (type == ct::kTubesheetType2) {
        bool found = false;
        const float c = companionDiameter(e, s.kind, found);
        if (found) d = c;
    }
    if (m.M(cyl::FrontHeadType) == ct::kHeadType35) d = m.M(col::OD, slot::FrontHeadFlange);
    m.M(col::OD, slot::FrontTubesheet) = d;
}

void rearDiameter(Engine& e, const Selectors& s) {
    MasterArray& m = e.master;
    const long f18 = slot::RearCoverFlange, c32 = slot::FlangeCompanion(f18);
    const float type = m.M(col::TypeCode, slot::RearTubesheet);
    const float rearHead = m.M(cyl::RearHeadType);
    float d = m.M(col::OD, slot::RearTubesheet);
    if (s.kind == static_cast<long>(code::ExchangerKind::FixedTubesheets)) {
        d = hasMaterial(e, slot::RearCylinder)
                ? std::max({m.M(col::OD, slot::Shell), m.M(col::OD, slot::RearCylinder),
                            m.M(cyl::TshDiameterDemand)})
                : std::max(m.M(col::OD, slot::Shell), m.M(col::OD, slot::RearCover));
        if (type == ct::kTubesheetType1 && m.M(col::OD, f18) > 0.f) d = m.M(col::OD, f18);
        if (type == ct::kTubesheetType2 && m.M(col::OD, c32) > 0.f) {
            d = m.M(col::OD, c32);
            if (isLooseRing(m.M(col::TypeCode, f18)) && m.M(flg::CompanionMark, c32) == 1.f)
                d += rc(e, rc::ThreeEighthsInch);
        }
        if (rearHead == ct::kHeadType35) d = m.M(col::OD, slot::RearHeadFlange);
    } else {
        if (!hasMaterial(e, slot::RearTubesheet)) return;
        if (type == ct::kTubesheetType1 && m.M(col::OD, f18) > 0.f) d = m.M(col::OD, f18);
        if (type == ct::kTubesheetType2) {
            if (m.M(col::OD, c32) > 0.f) d = m.M(col::OD, c32);
            if (m.M(ts::RearTshOtherDiameter) > 0.f) d = m.M(ts::RearTshOtherDiameter);
        }
        if (rearHead > ct::kRearHeadKettle) {
            const bool us = m.M(cells::general::UnitSystem) <= 1.f;
            if (m.M(cells::bundle::BaffleDiameter) > 0.f)
                d = m.M(cells::bundle::BaffleDiameter) - (us ? kBaffleGapIn : kBaffleGapMm);
            else
                d = std::min(m.M(col::ID, slot::Shell), m.M(col::ID, slot::RearCylinder)) -
                    rc(e, rc::QuarterInch);
        }
        if (rearHead >= ct::kRearHeadTubeFollowingFirst &&
            rearHead <= ct::kRearHeadTubeFollowingLast)
            d = m.M(col::OD, slot::RearCylinder);
    }
    m.M(col::OD, slot::RearTubesheet) = d;
}

// Pass-partition groove and cladding of one tubesheet (front i = 0, rear i = 1).
void grooveAndCladding(Engine& e, const Selectors& s, StepState& st, int i) {
    MasterArray& m = e.master;
    const long t = tsSlot(i), per = perSlot(i);
    const long depthId = i == 0 ? in::FrontTshGrooveDepth : in::RearTshGrooveDepth;
    const long depth2Id = i == 0 ? in::FrontTshGrooveDepth2 : in::RearTshGrooveDepth2;
    const float d1 = in(e, depthId), d2 = in(e, depth2Id);
    float g = rc(e, rc::MinWeldSize);
    if (rc(e, rc::TshGrooveLabel) > 0.f) g = rc(e, rc::TshGrooveLabel) * rc(e, rc::StdLengthFactor);
    if (d1 > 0.f) g = d1;
    if (d2 > 0.f) g = d2, m.M(ts::TubeSideRecess, t) = d2;
    if (d1 > 0.f && d2 > 0.f && std::fabs(d1 - d2) > kGrooveTolerance) {
        setComponent(e, t);
        PUTMSG(e, code::msgno::GrooveDepthsDiffer, msg::Warning);
    }
    const float passes = m.M(cells::side::TubePasses, slot::TubeSide);
    const bool singlePass = !(d1 > 0.f) && !(d2 > 0.f) && passes == 1.f;
    if (i == 0) {
        if ((m.M(cyl::FrontSideFlag) == 1.f ||
             m.M(flg::CompanionMark, slot::FlangeCompanion(slot::FrontCoverFlange)) == 1.f) &&
            (hasMaterial(e, slot::FrontCoverFlange) || hasMaterial(e, slot::FirstBodyFlange + 4)))
            m.M(ts::TubeSideRecess, t) = g;
    } else {
        if (singlePass) g = 0.f;
        if (!(m.M(ts::TubeSideRecess, t) > 0.f) && hasMaterial(e, slot::RearCoverFlange) &&
            (m.M(cyl::RearSideFlag) == 1.f ||
             m.M(flg::CompanionMark, slot::FlangeCompanion(slot::RearCoverFlange)) == 1.f ||
             m.M(flg::Value7, slot::RearCoverFlange) > 0.f))
            m.M(ts::TubeSideRecess, t) = g;
    }
    if (d1 == kGivenAsZero) m.M(ts::TubeSideRecess, t) = 0.f;

    float eff = m.M(ts::TubeSideRecess, t);
    if (rc(e, rc::NoGrooveLabel) == 1.f || singlePass) eff = 0.f;
    const float c = st.tubeCorr[i];
    st.tubeAllow[i] = std::max(c, eff);
    st.grooveMax[i] = std::max(c, eff);
    st.excess[i] = (c == 0.f && eff > 0.f) ? eff : 0.f;
    const bool code2 = s.code == static_cast<long>(code::DesignCode::Ruvoz);
    const bool fixedOrU = s.kind == 1 || s.kind == 3 || (i == 0 && s.kind == 2);
    if (i == 0 && code2 &&
        !(in(e, in::RearHeadType) == ct::kRearIndexU && hasMaterial(e, slot::FrontCoverFlange)))
        st.tubeAllow[i] = c;
    if (i == 1 && code2) st.tubeAllow[i] = c;
    if (s.sel == 1.f && fixedOrU) st.tubeAllow[i] = c;

    // Removable bundles: a shell-side groove at the front.
    if (i == 0 && s.kind >= 2 && s.kind <= 4) {
        if ((m.M(cyl::FrontSideFlag) == 1.f ||
             m.M(flg::CompanionMark, slot::FlangeCompanion(slot::FirstBodyFlange + 4)) == 1.f) &&
            hasMaterial(e, slot::FirstBodyFlange + 4) && !(m.M(ts::ShellSideRecess, t) > 0.f))
            m.M(ts::ShellSideRecess, t) = g;
        if (in(e, in::FrontTshShellRecess) == kGivenAsZero) m.M(ts::ShellSideRecess, t) = 0.f;
    }

    // Cladding.
    if (!hasMaterial(e, per)) return;
    st.tubeAllow[i] = 0.f;
    const float corrInput = m.M(cells::side::TubeSideTshCorrosion);
    if (!(m.M(col::Thickness, per) > 0.f)) {
        float clad = rc(e, rc::StandardClearance);
        if (m.M(cells::bundle::TubeJointType) >= 1.f ||
            m.M(cells::bundle::JointCode, slot::SecondJointCodes) <= 3.f) {
            clad = (s.cls == kTemaClassC || s.cls == kTemaClassNone)
                       ? rc(e, rc::MinWeldSize)
                       : rc(e, rc::FiveSixteenthsInch);
            if (in(e, in::Api660) == kApi660) clad = usUnits(e) ? kCladStepIn : kCladStepMm;
        }
        if (corrInput > 0.f) clad += corrInput;
        m.M(col::Thickness, per) =
            std::max(clad, rc(e, rc::StandardClearance) + m.M(ts::TubeSideRecess, t));
    }
    if (m.M(col::Thickness, per) > 0.f && !(corrInput > 0.f)) {
        if (st.tubeCorr[i] > 0.f) st.cladReplaced[i] = st.tubeCorr[i];
        st.tubeCorr[i] = 0.f;
    }
    // The groove against the tube-side corrosion that is left after the cladding.
    st.grooveMax[i] = std::max(st.tubeCorr[i], eff);
}

}  // namespace

Selectors selectors(const Engine& e) {
    const MasterArray& m = e.master;
    Selectors s;
    const float kind = m.M(cells::general::ExchangerKind);
    const float dc = m.M(cells::general::DesignCodeSpec);
    s.kind = (kind >= 0.f && kind < 100.f) ? static_cast<long>(kind) : 0;
    s.code = (dc >= 0.f && dc < 100.f) ? static_cast<long>(dc) : 0;
    s.sel = m.M(cells::general::TubesheetCodeSel);
    s.cls = m.M(cells::general::TshMethodSel);
    return s;
}

bool usUnits(const Engine& e) {
    return rc(e, rc::UnitSystem) <= 1.f;
}

float roundUp(const Engine& e, float value) {
    return RNDINC(value, kUp, rc(e, rc::LengthStep));
}

void setComponent(Engine& e, long component) {
    e.run.rc(rc::CurrentComponent) = static_cast<float>(component);
}

void prepare(Engine& e, const Selectors& s, StepState& st) {
    MasterArray& m = e.master;
    const float demand = m.M(cyl::TshDiameterDemand);
    if (!(m.M(col::OD, slot::FrontTubesheet) > 0.f) || demand > 0.f) frontDiameter(e, s);
    if (!(m.M(col::OD, slot::RearTubesheet) > 0.f) || demand > 0.f) rearDiameter(e, s);

    // Corrosion allowances.
    corrosion(e, s, 0, st.shellAllow[0], st.tubeCorr[0], st.cladReplaced[0]);
    if (s.kind == static_cast<long>(code::ExchangerKind::FixedTubesheets)) {
        st.shellAllow[1] =
            m.M(ts::RearTshCorAllowSS) > 0.f ? m.M(ts::RearTshCorAllowSS) : st.shellAllow[0];
        const bool rearOwn = m.M(ts::RearTshCorAllowTS) > 0.f;
        st.tubeCorr[1] = rearOwn ? m.M(ts::RearTshCorAllowTS) : st.tubeCorr[0];
        st.cladReplaced[1] = rearOwn ? 0.f : st.cladReplaced[0];
        m.M(ts::RearTshCorAllowSS) = st.shellAllow[1];
        m.M(ts::RearTshCorAllowTS) = st.tubeCorr[1];
        if (hasMaterial(e, slot::RearTshValues)) m.M(ts::RearTshCorAllowTS) = 0.f;
    } else if (hasMaterial(e, slot::RearTubesheet)) {
        corrosion(e, s, 1, st.shellAllow[1], st.tubeCorr[1], st.cladReplaced[1]);
    } else {
        // No rear tubesheet of a removable bundle: no rear allowances in this call.
        st.shellAllow[1] = st.tubeCorr[1] = st.cladReplaced[1] = 0.f;
    }
    for (int i = 0; i < 2; ++i) st.tubeAllow[i] = st.tubeCorr[i];

    grooveAndCladding(e, s, st, 0);
    if (hasMaterial(e, slot::RearTubesheet)) {
        grooveAndCladding(e, s, st, 1);
    } else {
        st.grooveMax[1] = st.tubeAllow[1];
        st.excess[1] = 0.f;
    }

    // Temperatures.
    if (m.M(cells::general::TubesheetDesignTemp) == 0.f)
        m.M(cells::general::TubesheetDesignTemp) =
            0.5f * (m.M(cells::side::ShellSideDesignTemp) + m.M(cells::side::TubeSideDesignTemp));
    if (m.M(cells::general::TubesheetMeanMetalTemp) == 0.f)
        m.M(cells::general::TubesheetMeanMetalTemp) = std::max(
            m.M(cells::side::ShellSideMeanMetalTemp), m.M(cells::side::TubeSideMeanMetalTemp));

    // Given net thicknesses handed to the drivers.
    for (int i = 0; i < 2; ++i) {
        const float given = m.M(ts::GivenThickness, tsSlot(i));
        st.givenNet[i] = 0.f;
        if (given > 0.f)
            st.givenNet[i] = s.kind == static_cast<long>(code::ExchangerKind::FixedTubesheets)
                                 ? given
                                 : given - st.tubeAllow[i] - st.shellAllow[i];
    }
}

void recesses(Engine& e, const Selectors& s) {
    MasterArray& m = e.master;
    const long front = slot::FrontTubesheet, rear = slot::RearTubesheet;
    const float inch = rc(e, rc::LengthUnitsPerInch);
    auto stub = [&](float wall, float allowance) {
        return -roundUp(e, std::min(std::max(kStubMinIn * inch, kStubFactor * (wall - allowance)),
                                    kStubMaxIn * inch));
    };
    // The depth given, else the standard depth of the data; with neither there is no
    // recess (a depth of 0 rounded up would leave a stub of the rounding's own size).
    auto recessDepth = [&] {
        if (in(e, in::RecessDepth) > 0.f) return in(e, in::RecessDepth);
        const float standard = rc(e, rc::TshRecessLabel) * rc(e, rc::StdLengthFactor);
        return standard > 0.f ? roundUp(e, standard) : 0.f;
    };
    auto defaultAttach = [&] {
        if (!(m.M(ts::TshAttachCode) > 0.f)) m.M(ts::TshAttachCode) = rc(e, rc::TshAttachLabel);
        return m.M(ts::TshAttachCode);
    };

    // Shell-side recess or stub of the front tubesheet.
    float r = 0.f;
    if (hasMaterial(e, slot::FlangeCompanion(slot::FirstBodyFlange + 4))) {
        r = m.M(ts::TubeSideRecess, front);
    } else {
        const float attach = defaultAttach();
        if (attach == ct::kAttachRecess)
            r = recessDepth();
        else if (attach == ct::kAttachStub)
            r = in(e, in::StubLength) > 0.f ? -in(e, in::StubLength)
                                            : stub(m.M(col::Thickness, slot::Shell),
                                                   m.M(cyl::CylinderAllowance, slot::Shell));
    }
    if (s.kind != static_cast<long>(code::ExchangerKind::NoBundle)) {
        if (!(m.M(ts::ShellSideRecess, front) > 0.f)) m.M(ts::ShellSideRecess, front) = r;
        if (in(e, in::FrontTshShellRecess) == kGivenAsZero) m.M(ts::ShellSideRecess, front) = 0.f;
        if (m.M(ts::ShellSideRecess, front) > 0.f) {
            float id = m.M(col::OD, slot::Shell) - 2.f * m.M(col::Thickness, slot::Shell);
            if (s.kind != static_cast<long>(code::ExchangerKind::FixedTubesheets))
                id -= rc(e, rc::StandardClearance);
            m.M(ts::RecessID, front) = id;
        }
        if (s.kind == static_cast<long>(code::ExchangerKind::FixedTubesheets)) {
            if (!(m.M(ts::ShellSideRecess, rear) > 0.f))
                m.M(ts::ShellSideRecess, rear) = m.M(ts::ShellSideRecess, front);
            if (in(e, in::RearTshShellRecess) == kGivenAsZero) m.M(ts::ShellSideRecess, rear) = 0.f;
            m.M(ts::GrooveID, rear) = m.M(ts::GrooveID, front);
            m.M(ts::RecessID, rear) = m.M(ts::RecessID, front);
        }
    }

    // Channel-side recess or stub.
    const float fh = m.M(cyl::FrontHeadType), rh = m.M(cyl::RearHeadType);
    auto channelHead = [](float h) {
        return h >= ct::kChannelRecessHeadFirst && h <= ct::kChannelRecessHeadLast;
    };
    if (!(channelHead(fh) || channelHead(rh) || in(e, in::FrontHeadOption207) == 1.f)) return;
    const float attach = defaultAttach();
    auto channel = [&](long t, long cylSlot, long inputId) {
        if (attach == ct::kAttachRecess)
            m.M(ts::ChannelSideRecess, t) = recessDepth();
        else if (attach == ct::kAttachStub)
            m.M(ts::ChannelSideRecess, t) =
                stub(m.M(col::Thickness, cylSlot), m.M(cyl::CylinderAllowance, cylSlot));
        if (in(e, inputId) == kGivenAsZero) m.M(ts::ChannelSideRecess, t) = 0.f;
    };
    channel(front, slot::FrontCylinder, in::FrontTshChannelRecess);
    if (hasMaterial(e, rear)) channel(rear, slot::RearCylinder, in::RearTshChannelRecess);
}

namespace {

// The land rule of a type-1 tubesheet face: the default land, the label's land and the
// land input given as zero.
void landDefault(Engine& e, long t, long landInput, bool labelRule) {
    MasterArray& m = e.master;
    if (!(m.M(ts::WeldLand, t) > 0.f)) m.M(ts::WeldLand, t) = rc(e, rc::QuarterInch);
    if (labelRule && rc(e, rc::TshLandLabel) > 0.f)
        m.M(ts::WeldLand, t) = rc(e, rc::TshLandLabel) * rc(e, rc::StdLengthFactor);
    if (in(e, landInput) == kGivenAsZero) m.M(ts::WeldLand, t) = 0.f;
}

// Face diameter and land of a type-1 tubesheet t at flange f: from the outer companion of
// a ring flange (the front then takes the default land), from the companion of a flange of
// type 41 or 42 whose option input is 3, else from the flange's own value less one
// clearance; the land rules follow the last two (the label's land at the front only).
void typeOneFace(Engine& e, long t, long f, long landInput, bool front) {
    MasterArray& m = e.master;
    const float ftype = m.M(col::TypeCode, f), step2 = rc(e, rc::StandardClearance);
    if (isFlangeRing(ftype)) {
        m.M(ts::FaceDiameter, t) = m.M(col::OD, slot::FlangeOuterCompanion(f)) + step2;
        if (front && !(m.M(ts::WeldLand, t) > 0.f)) m.M(ts::WeldLand, t) = rc(e, rc::QuarterInch);
        return;
    }
    if ((ftype == ct::kFlangeType41 || ftype == ct::kFlangeType42) &&
        in(e, in::FlangeFaceOption(f)) == ct::kFlangeFaceFromCompanion)
        m.M(ts::FaceDiameter, t) = m.M(col::OD, slot::FlangeCompanion(f)) + step2;
    else
        m.M(ts::FaceDiameter, t) = m.M(flg::Value9, f) - step2;
    landDefault(e, t, landInput, front);
}

float innerOrCover(const Engine& e, long cylSlot, long coverSlot) {
    const MasterArray& m = e.master;
    float v = m.M(col::OD, cylSlot) - 2.f * m.M(col::Thickness, cylSlot);
    if (!(v > 0.f)) v = m.M(col::OD, coverSlot) - 2.f * m.M(col::Thickness, coverSlot);
    return v;
}

void claddingDiameter(Engine& e, int i) {
    MasterArray& m = e.master;
    const long t = tsSlot(i), per = perSlot(i);
    if (hasMaterial(e, per) && !(m.M(col::OD, per) > 0.f))
        m.M(col::OD, per) =
            m.M(ts::FaceDiameter, t) > 0.f ? m.M(ts::FaceDiameter, t) : m.M(col::OD, t);
}

void backingData(Engine& e) {
    MasterArray& m = e.master;
    const long rear = slot::RearTubesheet, ring = slot::SecondLooseRing;
    m.M(ts::ShellSideRecess, rear) = m.M(flg::BackingRecess, ring);
    if (in(e, in::RearTshShellRecess) == kGivenAsZero) m.M(ts::ShellSideRecess, rear) = 0.f;
    const float gap = m.M(cells::general::UnitSystem) < 2.f ? kBackingGapIn : kBackingGapMm;
    m.M(ts::RecessID, rear) = m.M(flg::BackingValue6, ring) - rc(e, rc::StandardClearance);
    float w = m.M(col::Thickness, rear) - m.M(ts::TubeSideRecess, rear) -
              m.M(flg::Value7, slot::RearCoverFlange) - gap;
    const float given17 = m.M(flg::BackingValue17, ring);
    if (given17 > 0.f && given17 > w) w = given17;
    if (!(given17 > 0.f)) m.M(flg::BackingValue7, ring) = w;
    const float a = e.tubesheets.backingRearA, b = e.tubesheets.backingRearB;
    const float d = m.M(flg::BackingRingThickness) - w;
    if (d > a) {
        m.M(flg::BackingOverhang, ring) = d;
    } else {
        m.M(flg::BackingOverhang, ring) = a;
        if (!(m.M(flg::BackingRingThkInput) > 0.f) && b > w) {
            w = b;
            m.M(flg::BackingRingThickness) = w;
        }
        if (!(given17 > 0.f))
            m.M(flg::BackingValue7, ring) =
                m.M(flg::BackingRingThickness) - m.M(flg::BackingOverhang, ring);
    }
    if (given17 > 0.f) m.M(flg::BackingValue7, ring) = given17;
}

}  // namespace

void faceData(Engine& e, const Selectors& s) {
    MasterArray& m = e.master;
    const long front = slot::FrontTubesheet, rear = slot::RearTubesheet;
    const float step2 = rc(e, rc::StandardClearance);
    const long f17 = slot::FrontCoverFlange, f21 = slot::FirstBodyFlange + 4;

    // Front face, weld land and cladding diameter.
    const long f = hasMaterial(e, f17) ? f17 : (hasMaterial(e, f21) ? f21 : 0);
    if (f != 0) {
        const float type = m.M(col::TypeCode, front), ftype = m.M(col::TypeCode, f);
        const bool side = m.M(cyl::FrontSideFlag) == 1.f;
        if (type == ct::kTubesheetType1 && side) {
            typeOneFace(e, front, f, in::FrontTshWeldLand, true);
        } else if (type == ct::kTubesheetType2 && side && isFlangeRing(ftype)) {
            m.M(ts::FaceDiameter, front) = m.M(col::OD, slot::FlangeOuterCompanion(f)) + step2;
        }
        if (m.M(ts::TubeSideRecess, front) > 0.f) {
            if (hasMaterial(e, f17))
                m.M(ts::GrooveID, front) =
                    innerOrCover(e, slot::FrontCylinder, slot::FrontCover) - step2;
            if (hasMaterial(e, f21))
                m.M(ts::RecessID, front) =
                    m.M(col::OD, slot::Shell) - 2.f * m.M(col::Thickness, slot::Shell) - step2;
            if (hasMaterial(e, slot::FlangeCompanion(f21)))
                m.M(ts::ChannelSideRecess, front) = m.M(ts::WeldLand, front);
            if (in(e, in::FrontTshChannelRecess) == kGivenAsZero)
                m.M(ts::ChannelSideRecess, front) = 0.f;
        }
        claddingDiameter(e, 0);
    }

    // Rear face data.
    const long f18 = slot::RearCoverFlange;
    const float rtype = m.M(col::TypeCode, rear), f18type = m.M(col::TypeCode, f18);
    const bool rside = m.M(cyl::RearSideFlag) == 1.f;
    if (s.kind == static_cast<long>(code::ExchangerKind::FixedTubesheets)) {
        if (rtype == ct::kTubesheetType1 && rside) {
            typeOneFace(e, rear, f18, in::RearTshWeldLand, false);
        } else if (rtype == ct::kTubesheetType2 && rside && isFlangeRing(f18type)) {
            m.M(ts::FaceDiameter, rear) = m.M(col::OD, slot::FlangeOuterCompanion(f18)) + step2;
        }
        if (m.M(ts::TubeSideRecess, rear) > 0.f)
            m.M(ts::GrooveID, rear) = innerOrCover(e, slot::RearCylinder, slot::RearCover) - step2;
        claddingDiameter(e, 1);
    } else if (s.kind >= 2 && s.kind <= 4 && hasMaterial(e, rear)) {
        const float rh = m.M(cyl::RearHeadType);
        if (rh >= ct::kRearHeadFloatingFirst && rh <= ct::kRearHeadFloatingLast) {
            if (rtype == ct::kTubesheetType1 && rside) {
                m.M(ts::FaceDiameter, rear) = m.M(flg::Value9, f18) - step2;
                landDefault(e, rear, in::RearTshWeldLand, false);
            }
            if (m.M(ts::TubeSideRecess, rear) > 0.f)
                m.M(ts::GrooveID, rear) =
                    m.M(col::TypeCode, slot::RearCover) == ct::kRearCoverType5
                        ? m.M(flg::Value6, f18) - step2
                        : innerOrCover(e, slot::RearCylinder, slot::RearCover) - step2;
            const float form = m.M(flg::BackingRingForm);
            if (form == ct::kBackingForm3 || form == ct::kBackingForm4) backingData(e);
        }
    }
}

void kettleData(Engine& e) {
    MasterArray& m = e.master;
    if (!(m.M(cyl::RearHeadType) > ct::kRearHeadKettle)) return;
    const long k = slot::KettleTubesheetData;
    const float step7 = rc(e, rc::ThreeEighthsInch);
    if (!(m.M(col::OD, k) > 0.f))
        m.M(col::OD, k) =
            m.M(col::OD, slot::RearTubesheet) + rc(e, rc::StandardClearance) + 2.f * step7;
    if (!(m.M(col::Thickness, k) > 0.f))
        m.M(col::Thickness, k) =
            rc(e, rc::UnitSystemCopy) > 1.f ? kKettleRingMm : rc(e, rc::StartThickness);
    if (!(m.M(ts::KettleDataID, k) > 0.f)) m.M(ts::KettleDataID, k) = m.M(col::OD, k) - 2.f * step7;
    if (!(m.M(ts::KettleDataValue5, k) > 0.f)) m.M(ts::KettleDataValue5, k) = step7;
}

void faceCopies(Engine& e, const Selectors& s) {
    MasterArray& m = e.master;
    for (int i = 0; i < 2; ++i) {
        const long t = tsSlot(i), per = perSlot(i);
        if (!hasMaterial(e, t)) continue;
        const bool fixedUnit = s.kind == static_cast<long>(code::ExchangerKind::FixedTubesheets);
        m.M(ts::LandCopy, per) = fixedUnit ? 0.f : m.M(ts::WeldLand, t);
        m.M(ts::FaceCopy, per) = fixedUnit ? 0.f : m.M(ts::FaceDiameter, t);
    }
}

}  // namespace tsh

void TSADJD(Engine& e, std::int64_t component) {
    MasterArray& m = e.master;
    const tsh::Selectors s = tsh::selectors(e);
    const bool fixedUnit = s.kind == static_cast<long>(code::ExchangerKind::FixedTubesheets);
    // A tubesheet extended as a flange (type 1), fixed or the stationary tubesheet of a
    // removable bundle, carries the bolting of the flanges bolted to it on its extension, so
    // the element joined to it is the flange bolted to it, whose diameter is the plate's own
    // outside diameter (the type-1 diameter rule: the flange's outside diameter, or the given
    // one), beyond the bolt circle. The gasket inside the bolts, the joined element of a plate
    // clamped between flanges, would put the analyses' outside diameter A inside the plate's
    // own bolt circle.
    auto extendedFlange = [&](long tubesheet, float& d) {
        if (m.M(col::TypeCode, tubesheet) == code::tsh::kTubesheetType1 &&
            m.M(col::OD, tubesheet) > 0.f)
            d = m.M(col::OD, tubesheet);
    };
    if (component == slot::FrontTubesheet) {
        bool found = false;
        float d = tsh::companionDiameter(e, s.kind, found);
        if (found) extendedFlange(slot::FrontTubesheet, d);
        if (m.M(cells::cylinder::FrontHeadType) == code::tsh::kHeadType35)
            d = m.M(col::OD, slot::FrontHeadFlange), found = true;
        m.M(cells::tubesheet::FrontTshJoinedDiameter) = found ? d : 0.f;
    } else if (component == slot::RearTubesheet && fixedUnit) {
        const long f18 = slot::RearCoverFlange, c32 = slot::FlangeCompanion(f18);
        float d = 0.f;
        if (m.M(col::OD, c32) > 0.f) {
            d = m.M(col::OD, c32);
            if (tsh::isLooseRing(m.M(col::TypeCode, f18)) &&
                m.M(cells::flange::CompanionMark, c32) == 1.f)
                d += e.run.rc(rc::ThreeEighthsInch);
            extendedFlange(slot::RearTubesheet, d);
        }
        if (m.M(cells::cylinder::RearHeadType) == code::tsh::kHeadType35)
            d = m.M(col::OD, slot::RearHeadFlange);
        m.M(cells::tubesheet::RearTshJoinedDiameter) = d;
    }
}

TshDrivers tshDrivers() {
    TshDrivers d;
    d.V_FXTSMA = V_FXTSMA;
    d.V_CFTSMA = V_CFTSMA;
    d.V_STSTMA = V_STSTMA;
    d.TSMAWP = TSMAWP;
    d.V_CRTSMA = V_CRTSMA;
    d.DBLTSH = DBLTSH;
    return d;
}

namespace {

enum class Methods { Done, ReturnNow, NoBundle };

// Method choice and drivers.
Methods runMethods(Engine& e, const tsh::Selectors& s, tsh::StepState& st,
                   std::int64_t& feedback, const TshDrivers& d) {
    MasterArray& m = e.master;
    namespace ts = cells::tubesheet;
    const long ruvoz = static_cast<long>(code::DesignCode::Ruvoz);
    const long en = static_cast<long>(code::DesignCode::En13445);
    // The RUVOZ-rule thicknesses are the code thicknesses of the RUVOZ-rule codes only: under
    // ASME and EN 13445 the code thickness is that of the UHX analysis, for a fixed unit as
    // for a removable bundle.
    const bool ruvozCode =
        s.code == ruvoz || s.code == static_cast<long>(code::DesignCode::RuvozSecond);
    // A code thickness that no driver fills stays 0.
    st.code = {0.f, 0.f};
    auto grooveDropped = [&] {
        for (int i = 0; i < 2; ++i)
            if (m.M(ts::GrooveDropped, tsh::perSlot(i)) == 1.f) st.tubeAllow[i] = st.tubeCorr[i];
    };
    if (s.kind == static_cast<long>(code::ExchangerKind::FixedTubesheets)) {
        for (int i = 0; i < 2; ++i)
            if (st.raisedJoint[i]) st.givenNet[i] = m.M(col::Thickness, slot::FrontTubesheet + i);
        const bool skipFx = (s.code == ruvoz && s.sel == 1.f) ||
                            (s.code >= ruvoz && s.cls == 4.f && s.sel != 2.f && s.code != en);
        if (!skipFx)
            d.V_FXTSMA(e, st.givenNet[0], st.shellAllow[0], st.tubeCorr[0], st.givenNet[1],
                       st.tema[0], st.tema[1], st.code[0], st.code[1], feedback);
        if (m.M(cells::expjoint::ExpJointRequest) == 1.f) return Methods::ReturnNow;
        grooveDropped();
        if (!(s.code == ruvoz && s.sel == 2.f)) {
            std::array<float, 2> code = st.code;
            d.V_CFTSMA(e, st.givenNet[0], st.shellAllow[0], st.tubeCorr[0], st.givenNet[1],
                       st.shellAllow[1], st.tubeCorr[1], code[0], code[1], st.ruvoz[0],
                       st.ruvoz[1]);
            if (ruvozCode) st.code = code;
        }
    } else if (s.kind >= 2 && s.kind <= 4) {
        const bool skipTema = s.cls == 4.f && ruvozCode;
        if (!skipTema) {
            d.V_STSTMA(e, st.givenNet[0], st.shellAllow[0], st.tubeCorr[0], st.givenNet[1],
                       st.shellAllow[1], st.tubeCorr[1], st.tema[0], st.tema[1], st.code[0],
                       st.code[1], feedback);
            grooveDropped();
            for (int i = 0; i < 2; ++i)
                st.rounded[i] = tsh::roundUp(e, st.tema[i] + st.tubeAllow[i] + st.shellAllow[i]);
            if (e.input.cell(in::RearHeadType) != code::tsh::kRearIndexU)
                for (int i = 0; i < 2; ++i)
                    d.TSMAWP(e, st.givenNet[i], st.rounded[i], st.tubeAllow[i], st.shellAllow[i],
                             static_cast<float>(slot::FrontTubesheet + i));
        }
        float thk[2] = {st.rounded[0], st.rounded[1]};
        for (int i = 0; i < 2; ++i)
            if (m.M(col::Thickness, slot::FrontTubesheet + i) > 0.f)
                thk[i] = m.M(col::Thickness, slot::FrontTubesheet + i);
        std::array<float, 2> code = st.code;
        d.V_CRTSMA(e, thk[0], st.shellAllow[0], st.tubeCorr[0], thk[1], st.shellAllow[1],
                   st.tubeCorr[1], code[0], code[1], st.ruvoz[0], st.ruvoz[1]);
        if (ruvozCode) st.code = code;
        // The RUVOZ-rule U-tube thickness comes back net of the shell-side allowance and of
        // the larger of the pass-partition groove (when the channel flange is bolted to the
        // tubesheet) and the tube-side corrosion. Under the RUVOZ-rule codes that thickness is
        // the code thickness, so the same larger value is its tube-side allowance: with the
        // corrosion alone the plate would come out thinner than the rule that designed it.
        if (ruvozCode && e.input.cell(in::RearHeadType) == code::tsh::kRearIndexU) {
            const float groove = tsh::hasMaterial(e, slot::FrontCoverFlange)
                                     ? m.M(ts::TubeSideRecess, slot::FrontTubesheet)
                                     : 0.f;
            st.tubeAllow[0] = std::max(st.tubeCorr[0], groove);
        }
    } else {
        return Methods::NoBundle;
    }
    m.M(ts::CodeThickness, slot::FrontTshValues) = st.code[0];
    m.M(ts::CodeThickness, slot::RearTshValues) = st.code[1];
    return Methods::Done;
}

// What one pass of the tubesheet rules asks of the next.
enum class PassAsks {
    Nothing,      // the plates stand: the closing records follow
    Again,        // a check raised or fixed a plate: the rules run again on it
    FreshPlates,  // a fixed load case above its limit: the plates are designed afresh, raised
    Stop,         // the design asks for an expansion joint the input lacks: the call ends
};

// The working values at the entry of a call: nothing of an earlier call reaches this one.
tsh::StepState entryState(const Engine& e) {
    const MasterArray& m = e.master;
    tsh::StepState st;
    const float dbl = m.M(cells::general::DoubleTubesheetType);
    st.doubleTsh = dbl >= 2.f && dbl <= 4.f;
    st.fixed[0] = m.M(cells::tubesheet::CheckOnlyThickness, slot::FrontTshValues) > 0.f;
    st.fixed[1] = m.M(cells::tubesheet::CheckOnlyThickness, slot::RearTshValues) > 0.f;
    return st;
}

// One pass: the rules of both plates, then the checks of both, in order.
PassAsks onePass(Engine& e, const tsh::Selectors& s, tsh::StepState& st, std::int64_t& feedback,
                 const TshDrivers& d) {
    MasterArray& m = e.master;
    namespace ts = cells::tubesheet;
    st.repeat = false;
    st.analysisMinRaised = false;
    if (tsh::hasMaterial(e, slot::FrontTubesheet)) {
        tsh::prepare(e, s, st);
        const Methods r = runMethods(e, s, st, feedback, d);
        if (r == Methods::ReturnNow) return PassAsks::Stop;
        if (r == Methods::Done) {
            tsh::thickness(e, s, st, 0);
            tsh::recesses(e, s);
            tsh::jointLength(e, s, st, 0);
            if (tsh::hasMaterial(e, slot::RearTubesheet)) {
                tsh::thickness(e, s, st, 1);
                tsh::jointLength(e, s, st, 1);
            }
            m.M(ts::NetRequired, slot::FrontTshValues) = st.netRequired[0];
            m.M(ts::NetRequired, slot::RearTshValues) = st.netRequired[1];
            tsh::equalise(e, st);
            tsh::faceData(e, s);
        }
    }
    // Checks and data of both tubesheets.
    tsh::equalThickness(e, s, st);
    tsh::fixAnalysisMinimum(e, s, st);
    tsh::kettleData(e);
    if (st.doubleTsh && (s.kind == static_cast<long>(code::ExchangerKind::FixedTubesheets) ||
                         e.input.cell(in::RearHeadType) == code::tsh::kRearIndexU))
        d.DBLTSH(e);
    tsh::faceCopies(e, s);
    tsh::untubedRegion(e, s, st);
    tsh::jointTypeMinimum(e, s, st);
    tsh::reducedEdge(e, st);
    if (st.repeat) return PassAsks::Again;
    return tsh::loadCases(e, st) ? PassAsks::FreshPlates : PassAsks::Nothing;
}

// The plates the earlier passes designed or fixed are cleared, so that the next pass designs
// them afresh; from here on the run's design raises the plate.
void freshPlates(Engine& e) {
    MasterArray& m = e.master;
    namespace ts = cells::tubesheet;
    m.M(ts::FrontTshThkFixed) = m.M(ts::RearTshThkFixed) = 0.f;
    m.M(col::Thickness, slot::FrontTubesheet) = 0.f;
    m.M(col::Thickness, slot::RearTubesheet) = 0.f;
    raisePlate(e);
}

// Error: the analysis of a fixed tubesheet stopped and asks for an expansion joint that the
// run cannot add (the input holds one, or the run added it already): the plate is not
// designed.
constexpr std::int64_t kJointAskedNotAdded = 3430;

// The design stopped on a request for an expansion joint. The calculation adds a joint once,
// to an input that holds none; when it cannot, no plate stands and the tubesheets present
// are not designed, each with its Error, so that their rows print N/D and bound their sides.
void jointRequestStands(Engine& e) {
    const float option = e.input.cell(in::ExpJointOption);
    const bool added = option != static_cast<float>(code::kExpJointPresent) &&
                       e.input.cell(in::ExpJointType) == 0.f;
    if (added) return;
    for (int i = 0; i < 2; ++i) {
        const long t = tsh::tsSlot(i);
        if (tsh::hasMaterial(e, t) && !notDesignedComponent(e, t))
            noteNotDesigned(e, t, kJointAskedNotAdded);
    }
}

}  // namespace

// The design loop of the step: passes until one asks nothing more of the next (at most
// 21 passes), then the closing records of the plates.
void tubesheetStep(Engine& e, std::int64_t& feedback, const TshDrivers& d) {
    const tsh::Selectors s = tsh::selectors(e);
    tsh::StepState st = entryState(e);
    for (int pass = 0;; ++pass) {
        if (pass > tsh::kMaxRepeats) {
            hostStatusLine(e, 1, tsh::kRepeatsCapped);
            break;
        }
        const PassAsks asks = onePass(e, s, st, feedback, d);
        if (asks == PassAsks::Stop) {
            jointRequestStands(e);
            return;
        }
        if (asks == PassAsks::Nothing) break;
        if (asks == PassAsks::FreshPlates) freshPlates(e);
    }
    tsh::closingRecords(e, s, st);
}

void raisePlate(Engine& e) {
    e.tshFeedback.raisePlate = true;
}

void V_TUBSHT(Engine& e, std::int64_t& feedback) {
    tubesheetStep(e, feedback, tshDrivers());
}

}  // namespace kalvo
