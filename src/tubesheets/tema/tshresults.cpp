// The result rules of the tubesheet step: the required thicknesses of the drivers turned
// into actual tubesheet thicknesses (method selectors, analysis minimum, tube joint
// length), equalisation, the untubed-region and joint-type minimums, the reduced-edge
// check, the load-case tables of the fixed-tubesheet analysis and the thickness records.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/expjoint.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tshreport.h"
#include "core/slots.h"
#include "engine.h"
#include "run/messages.h"
#include "tubesheets/tema/plate.h"
#include "tubesheets/tema/steps.h"
#include "tubesheets/tema/tshrules.h"

namespace kalvo::tsh {

namespace ts = cells::tubesheet;
namespace ct = code::tsh;
namespace mn = code::msgno;

namespace {

constexpr float kKettleMinimumIn = 1.5f;  // rear heads 81 to 89
constexpr float kEdgeMarginIn = 0.375f;   // reduced-edge margin: 3/8 in or 10 mm
constexpr float kEdgeMarginMm = 10.f;
constexpr float kEdgeShare = 0.75f;
// Slack for the untubed-region raises, so that a plate already at its target is not raised again,
// with another pass, over a rounding difference.
constexpr float kEqualTolerance = 1e-6f;
constexpr float kBaffleCutHeightFactor = 1.1f;
constexpr float kPi = 3.14159265f;
constexpr float kFactorCLoaded = 0.3f;
constexpr float kFactorC = 0.33f;
constexpr float kZBase = 3.4f;
constexpr float kZSlope = 2.4f;
constexpr float kZCap = 2.5f;
constexpr float kSpanShare = 0.5f;
constexpr float kMarginShare = 0.9f;
constexpr float kClass4 = 4.f;
constexpr float kCladdingAddsToPlate = 2.f;  // input 1118: the cladding lies on the plate

// Index i is 0 for the front and 1 for the rear tubesheet throughout; this and perSlot rely on the
// rear slot following the front one directly.
long tsSlot(int i) {
    return slot::FrontTubesheet + i;
}
long perSlot(int i) {
    return slot::FrontTshValues + i;
}
float rc(const Engine& e, long w) {
    return e.run.rc(w);
}
float& in(Engine& e, long id) {
    return e.input.cell(id);
}
// Input 147 as the design reads it (1 once the plate is raised).
float feedbackOption(Engine& e) {
    return e.tshFeedback.option(in(e, in::TubesheetShellFeedback));
}
bool hasMaterial(const Engine& e, long s) {
    return e.master.M(col::Material, s) > 0.f;
}
bool isFixedUnit(const Selectors& s) {
    return s.kind == static_cast<long>(code::ExchangerKind::FixedTubesheets);
}
bool isLooseRing(float type) {
    return type == ct::kFlangeType31 || type == ct::kFlangeType32;
}
bool checkOnlyUnit(const Engine& e) {
    return e.master.M(ts::TshCheckMode) == ct::kTshRatingMode;
}

void post(Engine& e, std::int64_t number, std::int64_t kind, float v1 = 0.f, float v2 = 0.f) {
    PUTMSG(e, number, kind, 0, 0, 0, v1, v2);
}

// Joint mode of the front joint-length rule (rear head letter index 4 to 8 only): 2 when
// flange 17 has no material, 1 when flange 21 has none or input 1638 is not 1, else 0.
long jointMode(Engine& e) {
    const float idx = in(e, in::RearHeadType);
    if (!(idx >= ct::kRearIndexJointFirst && idx <= ct::kRearIndexJointLast)) return 0;
    if (!hasMaterial(e, slot::FrontCoverFlange)) return 2;
    if (!hasMaterial(e, slot::FirstBodyFlange + 4) || in(e, in::FrontTubesheetType2) != 1.f)
        return 1;
    return 0;
}

// Land of a type-1 tubesheet face in the joint-length rule.
float land(Engine& e, long flange, long landInput, bool labelFirst) {
    const MasterArray& m = e.master;
    float l = rc(e, rc::QuarterInch);
    const float label = rc(e, rc::TshLandLabel);
    if (labelFirst && label > 0.f) l = label * rc(e, rc::StdLengthFactor);
    if (isLooseRing(m.M(col::TypeCode, flange))) l = 0.f;
    if (!labelFirst && label > 0.f) l = label * rc(e, rc::StdLengthFactor);
    if (in(e, landInput) > 0.f) l = in(e, landInput);
    return l;
}

// The rule's result for tubesheet i as the step left it.
PlateRule plateRule(const Engine& e, const StepState& st, int i) {
    const MasterArray& m = e.master;
    const auto k = static_cast<std::size_t>(i);
    PlateRule r;
    r.net = st.netRequired[k];
    r.tubeAllowance = st.tubeAllow[k];
    r.shellAllowance = st.shellAllow[k];
    r.jointRaise = st.shortfall[k];
    r.given = m.M(ts::GivenThickness, tsSlot(i)) > 0.f;
    r.plate = m.M(col::Thickness, tsSlot(i));
    return r;
}

PlateCladding plateCladding(const Engine& e, const StepState& st, int i) {
    const MasterArray& m = e.master;
    PlateCladding c;
    c.thickness = m.M(col::Thickness, perSlot(i));
    c.factor = m.M(i == 0 ? ts::FrontCladFactor : ts::RearCladFactor);
    c.addsToPlate = e.input.cell(in::CladdingRecordMode) == kCladdingAddsToPlate;
    c.corrosionReplaced = st.cladReplaced[static_cast<std::size_t>(i)];
    return c;
}

}  // namespace

// Chooses the net thickness N from the TEMA and code values by the selector, settles which
// tube-side allowance goes on top, and applies the analysis minimum. It leaves N in netRequired
// and the total in thk; jointLength reads both, so it has to run after this.
void thickness(Engine& e, const Selectors& s, StepState& st, int i) {
    MasterArray& m = e.master;
    const long t = tsSlot(i), per = perSlot(i);
    setComponent(e, t);
    const float T = st.tema[i];
    const float codeDriver = st.code[i];
    // For Ruvoz the candidate thickness C comes from its own driver, while the comparison total B
    // below still uses the code driver.
    const float C = s.code == static_cast<long>(code::DesignCode::Ruvoz) ? st.ruvoz[i] : codeDriver;
    // A reference: the assignments to a below change the state that jointLength and plateRule read
    // later.
    float& a = st.tubeAllow[i];
    const float g = st.grooveMax[i], c = st.tubeCorr[i], sa = st.shellAllow[i], x = st.excess[i];
    // The two totals being compared: TEMA with the groove depth g, and code with the tube-side
    // corrosion c, both with the shell-side allowance.
    const float A = T + g + sa, B = codeDriver + c + sa;
    st.temaTotal[i] = A;
    bool codeGoverns = false;
    // The larger of the TEMA and the code thickness; it stands as well when a selector
    // rule below finds no thickness of its method.
    float N = std::max(T + x, C);
    if (s.sel == 2.f) {
        if (T > 0.f) N = T;
    } else if (s.sel == 1.f || s.cls == kClass4) {
        if (C > 0.f) N = C;
        if (i == 0) {
            const float jointLen = m.M(ts::RequiredJointLength, t);
            if (s.kind == static_cast<long>(code::ExchangerKind::UTube) && jointLen > 0.f)
                N = std::max(C, jointLen);
            // A fixed front plate is not thickened here; being shorter than the joint length it
            // just gets a message.
            if (st.fixed[0] && m.M(col::Thickness, t) < jointLen) {
                if (checkOnlyUnit(e))
                    post(e, mn::TshCheckOnlyNote, msg::Note);
                else
                    post(e, mn::FixedBelowJointLength, msg::Warning, m.M(col::Thickness, t),
                         jointLen);
            }
        }
    } else if (s.sel == 4.f) {
        // This selector takes the smaller thickness, and the allowance follows the smaller total.
        // With T 1.0, code 0.8, g 0.1875, c 0.125 and sa 0.125, A is 1.3125 and B 1.05, so the
        // code governs and a becomes 0.125.
        N = std::min(T, C);
        if (B < A) codeGoverns = true, a = c;
    } else {
        // N stays the maximum set above; this branch settles the allowance. When the code governs,
        // a keeps the value it came in with, otherwise it becomes the groove depth. The rear also
        // counts as code-governed when C alone exceeds T.
        if (B > A || (i == 1 && C > T))
            codeGoverns = true;
        else
            a = g;
    }

    // Minimum thickness of the fixed-tubesheet analysis (both gated by the front's flag).
    const float amin = m.M(ts::AnalysisMinimum, slot::FrontSecondPlate + i);
    // The minimum is compared with the net N, before allowances are added. A fixed front plate
    // turns the raise into a warning for both tubesheets, and the rear's warning is dropped once
    // fixAnalysisMinimum has acted.
    if (!st.fixed[0]) {
        if (amin > 0.f && amin > N) {
            N = amin;
            post(e, mn::RaisedToAnalysisMin, msg::Note);
            st.analysisMinRaised = true;
        }
    } else if (amin > 0.f && amin > m.M(ts::GivenThickness, t) &&
               (i == 0 || !st.analysisMinFixed)) {
        post(e, mn::AnalysisMinAboveFixed, msg::Warning);
    }

    float thk = a + sa + N;
    // Here the analysis thickness already contains the allowances, so adding them again would
    // count them twice. With N = C = 2.0 and 0.125 on each side, thk is 2.0 and not 2.25, and the
    // code thickness record gets the net 1.75.
    st.netOnly[i] =
        isFixedUnit(s) && (s.sel == 1.f || codeGoverns) && m.M(ts::AllowanceIncluded, per) == 1.f;
    if (st.netOnly[i]) {
        thk = N;
        m.M(ts::CodeThickness, per) = C - a - sa;
    }
    st.netRequired[i] = N;
    st.thk[i] = thk;
}

// Checks that enough plate is left for the tube joint after recesses, land and allowance, adds the
// shortfall, and writes the rounded plate thickness to the master. The land and edge depth it
// leaves in the state feed reducedEdge.
void jointLength(Engine& e, const Selectors& s, StepState& st, int i) {
    MasterArray& m = e.master;
    const long t = tsSlot(i), per = perSlot(i);
    setComponent(e, t);
    const float a = st.tubeAllow[i], sa = st.shellAllow[i], N = st.netRequired[i];
    float thk = st.thk[i];
    const long mode = jointMode(e);
    const bool rearIndex3 = in(e, in::RearHeadType) == ct::kRearIndex3;
    // The rear is checked for fixed units alone; the front also when jointMode finds a case.
    const bool runRule = i == 0 ? (isFixedUnit(s) || mode != 0) : isFixedUnit(s);
    float shortfall = 0.f;
    if (runRule) {
        float L = 0.f;
        if (m.M(col::TypeCode, t) == ct::kTubesheetType1) {
            if (i == 0 && m.M(cells::cylinder::FrontSideFlag) == 1.f) {
                L = mode == 2 ? land(e, slot::FirstBodyFlange + 4, in::FrontTshWeldLand, true)
                              : land(e, slot::FrontCoverFlange, in::FrontTshChannelRecess, true);
            } else if (i == 1 && m.M(cells::cylinder::RearSideFlag) == 1.f) {
                L = land(e, slot::RearCoverFlange, in::RearTshChannelRecess, false);
            }
        }
        st.land[i] = L;
        // D is the depth lost on the tube side: allowance and recess overlap, so the larger one
        // counts, and the land comes on top.
        float D = std::max(a, m.M(ts::TubeSideRecess, t)) + L;
        // With both flanges present in mode 1 the depth is counted twice, less the shell-side
        // recess that E loses separately below. A D of 0.5 with a recess of 0.1875 becomes 0.8125.
        if (i == 0 && mode == 1 && hasMaterial(e, slot::FrontCoverFlange) &&
            hasMaterial(e, slot::FirstBodyFlange + 4))
            D = 2.f * D - m.M(ts::ShellSideRecess, t);
        st.edgeD[i] = D;
        const float given = m.M(ts::GivenThickness, t);
        // E is the length left for the joint. A given thickness takes precedence over the
        // calculated one, and the thickness in the per-tubesheet slot, which plateCladding reads
        // as cladding, counts towards it.
        float E = (given > 0.f ? given : thk) + m.M(col::Thickness, per);
        if (m.M(ts::ShellSideRecess, t) > 0.f) E -= m.M(ts::ShellSideRecess, t);
        E -= D;
        const float J = (i == 1 && rearIndex3) ? 0.f : m.M(ts::RequiredJointLength, t);
        // Plate 1.5, no cladding, shell recess 0.1875 and D 0.4375 leave E = 0.875; a required 1.0
        // gives a shortfall of 0.125 and a thk of 1.625.
        if (E < J) {
            shortfall = J - E;
            if (i == 0 && !usUnits(e)) shortfall = roundUp(e, shortfall);
            // Rebuilt on the same basis thickness() used, so a net-only plate does not pick up the
            // allowances here.
            thk = (st.netOnly[i] ? N : a + sa + N) + shortfall;
            if (!st.fixed[i] && !(i == 1 && rearIndex3))
                post(e, mn::RaisedForJointLength, msg::Note);
            if (given > 0.f) {
                if (checkOnlyUnit(e))
                    post(e, mn::TshCheckOnlyNote, msg::Note);
                else
                    post(e, mn::FixedJointTooShort, msg::Warning, E, J);
            }
        }
    }
    if (i == 0) {
        m.M(ts::FrontTshTubeAllowUsed) = a;
        m.M(ts::FrontTshShellAllowUsed) = sa;
    }
    st.shortfall[i] = shortfall;
    // A given thickness stays as entered. The raisedJoint flag is therefore set just for plates
    // that were really thickened; equalise and loadCases depend on that.
    if (!(m.M(ts::GivenThickness, t) > 0.f)) {
        m.M(col::Thickness, t) = roundUp(e, thk);
        if (shortfall > 0.f) st.raisedJoint[i] = true;
    }
}

void equalise(Engine& e, StepState& st) {
    MasterArray& m = e.master;
    float& front = m.M(col::Thickness, slot::FrontTubesheet);
    float& rear = m.M(col::Thickness, slot::RearTubesheet);
    float& frontFixed = m.M(ts::FrontTshThkFixed);
    float& rearFixed = m.M(ts::RearTshThkFixed);
    // The equalised flag lets this block act once, so the repeat it requests cannot keep
    // triggering itself.
    if (!st.equalised && (st.raisedJoint[0] || st.raisedJoint[1])) {
        st.equalised = true;
        const float E = std::max(front, rear);
        setComponent(e, 0);
        // The fixed cells hold a thickness, not a flag. Writing the plate and its fixed cell
        // together marks the new value as fixed for the repeated pass.
        if (st.raisedJoint[0] && !st.fixed[0]) frontFixed = front = E;
        if (st.raisedJoint[1] && !st.fixed[1]) rearFixed = rear = E;
        // The rear follows a thicker front even if its own joint caused no raise: front 2.0 and
        // rear 1.75 give 2.0 for both, unless the rear is fixed or the head index is the U one.
        if (!st.fixed[1] && rear < front && in(e, in::RearHeadType) != ct::kRearIndexU)
            rearFixed = rear = front;
        st.repeat = true;
    }
    // Kettle rear heads 81 to 89: at least 1.5 in.
    const float rh = m.M(cells::cylinder::RearHeadType);
    const float minimum = kKettleMinimumIn * rc(e, rc::LengthUnitsPerInch);
    if (rh > ct::kRearHeadKettle && rh <= ct::kRearHeadKettleLast && rear < minimum) {
        // The rear is raised first because the front is then compared with the new rear value.
        if (!(rearFixed > 0.f)) rear = minimum;
        if (!(frontFixed > 0.f) && front < rear) front = rear;
    }
}

void equalThickness(Engine& e, const Selectors& s, StepState& st) {
    MasterArray& m = e.master;
    if (!isFixedUnit(s)) return;
    float& front = m.M(col::Thickness, slot::FrontTubesheet);
    float& rear = m.M(col::Thickness, slot::RearTubesheet);
    const float matFront = m.M(col::Material, slot::FrontTubesheet);
    // Plates are made equal when both are free, single and of the same material number; the
    // thicker one wins and is fixed for the next pass.
    if (!st.doubleTsh && !st.fixed[0] && !st.fixed[1] && matFront > 0.f &&
        matFront == m.M(col::Material, slot::RearTubesheet) && front != rear) {
        const float thick = std::max(front, rear);
        front = rear = thick;
        m.M(ts::FrontTshThkFixed) = m.M(ts::RearTshThkFixed) = thick;
        st.repeat = true;
    }
    // Tested after the equalising above, so the warning concerns plates that still differ, such as
    // fixed ones or those of unlike material.
    if (matFront > 0.f && hasMaterial(e, slot::RearTubesheet) && front != rear &&
        s.code == static_cast<long>(code::DesignCode::Asme)) {
        setComponent(e, 0);
        post(e, mn::FixedTshDiffer, msg::Warning);
    }
}

void fixAnalysisMinimum(Engine& e, const Selectors& s, StepState& st) {
    MasterArray& m = e.master;
    // Acts once, and after thickness() has raised a plate to the analysis minimum. Freezing both
    // plates at their present values holds them in the repeated pass; a plate already fixed on
    // either side blocks this.
    if (!isFixedUnit(s) || st.analysisMinFixed || !st.analysisMinRaised) return;
    if (m.M(ts::FrontTshThkFixed) > 0.f || m.M(ts::RearTshThkFixed) > 0.f) return;
    m.M(ts::FrontTshThkFixed) = m.M(col::Thickness, slot::FrontTubesheet);
    m.M(ts::RearTshThkFixed) = m.M(col::Thickness, slot::RearTubesheet);
    st.analysisMinFixed = true;
    st.repeat = true;
}

// Treats the untubed segment of the shell circle as a flat plate under pressure and gasket load.
// It derives the segment's spans, computes a thickness per side, stores the working values for the
// report, and then raises the free plates or reports the fixed ones.
void untubedRegion(Engine& e, const Selectors& s, StepState& st) {
    MasterArray& m = e.master;
    auto& w = e.tubesheets.report.words;
    const TshPairs& pairs = e.tshPairs;

    float h = m.M(ts::UntubedHeight);
    const float shellID = m.M(col::ID, slot::Shell);
    const float cut = m.M(cells::bundle::BaffleCutPercent);
    if (m.M(cells::bundle::BaffleType) == ct::kBaffleType5 && cut > 0.f) {
        // Segment height implied by the baffle cut. A 25 percent cut of a 40 in shell with 0.75 in
        // tubes gives 10.375 before rounding; an h more than 10 percent above that is replaced by
        // it.
        const float h0 = roundUp(e, cut / 100.f * shellID + 0.5f * m.M(cells::bundle::TubeOD));
        if (h > kBaffleCutHeightFactor * h0) h = h0;
    }
    const float R = 0.5f * shellID;
    // No untubed segment (or no shell): the rule has nothing to do.
    if (!(h > 0.f) || !(R > 0.f) || !std::isfinite(h)) return;
    // A height beyond the shell diameter would make the chord's root negative.
    h = std::min(h, 2.f * R);
    // Chord of a circle at depth h: R 20 and h 8 give 2 x sqrt(8 x 32) = 32, hence a long span of
    // 32 and a short span of 8. At h = 2R the chord, and so the short span, is 0.
    const float chord = 2.f * std::sqrt(std::max(0.f, h * (2.f * R - h)));
    const float longSpan = std::max(chord, h), d = std::min(chord, h);

    float P = std::max(rc(e, rc::ShellSideCombinedPressure), rc(e, rc::TubeSideCombinedPressure));
    // This input option replaces the larger of the two side pressures, provided the replacement is
    // positive.
    if (in(e, in::GeneralValue101) == 2.f && m.M(cells::supports::Value102) > 0.f)
        P = m.M(cells::supports::Value102);

    const float idx = in(e, in::RearHeadType);
    if (d / R > kSpanShare && (idx == ct::kRearIndex4 || idx == ct::kRearIndexW)) {
        setComponent(e, slot::FrontTubesheet);
        post(e, mn::ShortSpanAboveHalf, msg::Warning);
        setComponent(e, slot::RearTubesheet);
        post(e, mn::ShortSpanAboveHalf, msg::Warning);
    }
    // Spans 8 and 32 give 3.4 - 0.6 = 2.8, which is capped at 2.5; a square 1:1 segment gives 1.0.
    const float zRaw = kZBase - kZSlope * d / longSpan;
    const float Z = std::min(zRaw, kZCap);
    // R is half the shell diameter, so this works out at 3.4 - 1.2 = 2.2 and stays under the cap.
    const float z2Raw = kZBase - kZSlope * R / shellID;
    const float Z2 = std::min(z2Raw, kZCap);
    // Side 1 alone decides between 0.3 and 0.33, and the result serves both sides. A positive
    // input overrides it.
    float C = (pairs.pair(2, 1) > 0.f && pairs.pair(3, 1) > 0.f) ? kFactorCLoaded : kFactorC;
    if (in(e, in::UntubedFactorC) > 0.f) C = in(e, in::UntubedFactorC);

    w(tshrpt::SegmentHeight) = h;
    w(tshrpt::Radius) = R;
    w(tshrpt::Chord) = chord;
    w(tshrpt::ShellPressure) = rc(e, rc::ShellSideCombinedPressure);
    w(tshrpt::TubePressure) = rc(e, rc::TubeSideCombinedPressure);
    w(tshrpt::PressureUsed) = P;
    w(tshrpt::LongSpan) = longSpan;
    w(tshrpt::ShortSpan) = d;
    w(tshrpt::FactorZRaw) = zRaw;
    w(tshrpt::FactorZ) = Z;
    w(tshrpt::FactorC) = C;
    w(tshrpt::RadiusAgain) = R;
    w(tshrpt::ShellID) = shellID;
    w(tshrpt::FactorZ2Raw) = z2Raw;
    w(tshrpt::FactorZ2) = Z2;

    float t1[2] = {0.f, 0.f};
    for (int i = 0; i < 2; ++i) {
        const long side = i + 1;
        const float given = m.M(ts::UntubedAllowable, perSlot(i));
        const float S = given > 0.f ? given : pairs.pair(6, side);
        const float G = pairs.pair(2, side);
        const float perimeter = kPi * G;
        float W = in(e, in::UntubedBothLoads) != 1.f
                      ? pairs.pair(3, side)
                      : std::max(pairs.pair(3, side), pairs.pair(4, side));
        // A load given by input replaces the one from the pairs on both sides.
        if (in(e, in::UntubedLoadGiven) > 0.f) W = in(e, in::UntubedLoadGiven);
        const float hG = pairs.pair(5, side);
        float t2 = 0.f;
        if (S > 0.f) {
            // The load term 6 W hG / (S pi G) stands beside d^2 Z C P / S under the root, so a
            // short span of 0 leaves the load term alone.
            const float load = perimeter > 0.f ? 6.f * W * hG / (S * perimeter) : 0.f;
            // Without a gasket load, d 8, Z 2.5, C 0.3, P 150 and S 20000 give sqrt(0.36) = 0.6.
            // The clamp at 0 keeps a negative load term from reaching the root.
            t1[i] = std::sqrt(std::max(0.f, d * d * Z * C * P / S + load));
            t2 = std::sqrt(std::max(0.f, R * R * Z2 * C * P / S + load));
        }
        if (!std::isfinite(t1[i])) t1[i] = 0.f;
        if (!std::isfinite(t2)) t2 = 0.f;
        w(tshrpt::perSide(tshrpt::Perimeter, side)) = perimeter;
        w(tshrpt::perSide(tshrpt::ThkShortSpan, side)) = t1[i];
        w(tshrpt::perSide(tshrpt::GasketDiameter, side)) = G;
        w(tshrpt::perSide(tshrpt::BoltLoad, side)) = W;
        w(tshrpt::perSide(tshrpt::LeverArm, side)) = hG;
        w(tshrpt::perSide(tshrpt::Allowable, side)) = S;
        w(tshrpt::perSide(tshrpt::ThkRadius, side)) = t2;
    }

    const bool codeAtMost1 = s.code <= static_cast<long>(code::DesignCode::Asme);
    float& front = m.M(col::Thickness, slot::FrontTubesheet);
    float& rear = m.M(col::Thickness, slot::RearTubesheet);
    if (!checkOnlyUnit(e) && codeAtMost1 && !st.doubleTsh) {
        // The short-span thickness t1 drives the plates; the radius-based t2 goes to the report
        // and has no part in the decision.
        const float U = std::max(t1[0], t1[1]);
        const float K = std::max(m.M(ts::CodeThickness, slot::FrontTshValues),
                                 m.M(ts::CodeThickness, slot::RearTshValues));
        const float Ur = roundUp(e, U);
        // With selector 2 the plate must also cover the TEMA totals left by thickness(); otherwise
        // the larger recorded code thickness takes their place.
        const float target =
            s.sel == 2.f ? std::max({Ur, st.temaTotal[0], st.temaTotal[1]}) : std::max(Ur, K);
        if (!st.fixed[0] && hasMaterial(e, slot::FrontTubesheet) &&
            front < target - kEqualTolerance) {
            // Both cells are written so that the next pass starts from the raised plate. For the
            // front that pass is requested when a code thickness is on record; the rear requests
            // it regardless.
            m.M(ts::FrontTshThkFixed) = front = target;
            if (K > 0.f && U > 0.f && U > K) {
                setComponent(e, slot::FrontTubesheet);
                post(e, mn::UntubedGoverns, msg::Note, K, U);
            }
            if (K > 0.f) st.repeat = true;
        }
        if (!st.fixed[1] && hasMaterial(e, slot::RearTubesheet) &&
            rear < target - kEqualTolerance) {
            m.M(ts::RearTshThkFixed) = rear = target;
            st.repeat = true;
        }
        // A plate that was fixed on entry is left alone and compared with the unrounded U.
        if (st.fixed[0] && front < U) {
            setComponent(e, 0);
            post(e, mn::FixedBelowUntubed, msg::Note, front, U);
        }
    } else if (checkOnlyUnit(e) && codeAtMost1) {
        auto below = [&](int i, float thk) {
            const float check = m.M(ts::CheckOnlyThickness, perSlot(i));
            // A zero check thickness or plate means there is no value to compare and does not
            // count as too thin.
            return (check > 0.f && check < t1[i]) || (thk > 0.f && thk < t1[i]);
        };
        if (below(0, front) || below(1, rear)) {
            setComponent(e, 0);
            post(e, mn::CheckOnlyBelowUntubed, msg::Note);
        }
    }
}

void jointTypeMinimum(Engine& e, const Selectors& s, StepState& st) {
    MasterArray& m = e.master;
    const float jt = m.M(cells::bundle::TubeJointType);
    // A joint type outside 0 to 99 becomes 0, which has no minimum, so the function returns
    // without effect.
    const long j = (jt >= 0.f && jt < 100.f) ? static_cast<long>(jt) : 0;
    const float step20 = rc(e, rc::QuarterInch), step2 = rc(e, rc::StandardClearance);
    float minimum = 0.f;
    // With a quarter-inch step and a clearance of 0.125 in, this group needs 0.5 + 0.125 = 0.625
    // in and the next one 0.75 + 0.25 = 1.0 in.
    if (j == ct::kJointType2 || j == ct::kJointType7) minimum = 2.f * step20 + step2;
    if (j == ct::kJointType3 || j == ct::kJointType8) minimum = 3.f * step20 + 2.f * step2;
    if (!(minimum > 0.f)) return;
    const float K = std::max(m.M(ts::CodeThickness, slot::FrontTshValues),
                             m.M(ts::CodeThickness, slot::RearTshValues));
    float& front = m.M(col::Thickness, slot::FrontTubesheet);
    float& rear = m.M(col::Thickness, slot::RearTubesheet);
    setComponent(e, 0);
    if (st.fixed[0]) {
        if (minimum > front && s.sel != 2.f)
            post(e, mn::FixedBelowJointType, msg::Warning, K, minimum);
    } else if (minimum > front) {
        // The rear is looked at just when the front had to be raised, and it is lifted if it has a
        // material and is thinner than the minimum.
        m.M(ts::FrontTshThkFixed) = front = minimum;
        if (hasMaterial(e, slot::RearTubesheet) && minimum > rear)
            m.M(ts::RearTshThkFixed) = rear = minimum;
        if (K > 0.f) post(e, mn::RaisedToJointType, msg::Note, K, minimum);
        st.repeat = true;
    }
}

// Compares the edge left after recess and joint depth with a share of the plate, and calls TSADJD
// where too little remains. It needs land and edgeD from jointLength.
void reducedEdge(Engine& e, StepState& st) {
    MasterArray& m = e.master;
    TshEdgeSeen& seen = e.tubesheets.edge;
    if (!(st.land[0] > 0.f || st.land[1] > 0.f)) return;
    // A rear tubesheet without material gets thickness 0, so a leftover value cannot upset the
    // comparison with the last pair.
    if (!hasMaterial(e, slot::RearTubesheet)) m.M(col::Thickness, slot::RearTubesheet) = 0.f;
    const float front = m.M(col::Thickness, slot::FrontTubesheet);
    const float rear = m.M(col::Thickness, slot::RearTubesheet);
    // The last pair checked is kept in the engine. Unchanged thicknesses return here, which stops
    // the repeat requested below from going round forever.
    if (seen.seen && front == seen.last[0] && rear == seen.last[1]) return;
    seen.seen = true;
    seen.last = {front, rear};
    const float margin = usUnits(e) ? kEdgeMarginIn : kEdgeMarginMm;
    auto edge = [&](int i, float thk, MasterCell joined) {
        const float left = thk - m.M(ts::ShellSideRecess, tsSlot(i)) - st.edgeD[i];
        // The smaller limit applies, so the check is the milder of the two. In inches a 2.0 plate
        // needs min(1.5, 1.625) = 1.5 and a 1.2 plate min(0.9, 0.825) = 0.825; they cross at 1.5.
        if (left < std::min(kEdgeShare * thk, thk - margin)) {
            TSADJD(e, tsSlot(i));
            st.repeat = true;
        } else {
            // An edge that is thick enough clears the joined diameter.
            m.M(joined) = 0.f;
        }
    };
    edge(0, front, ts::FrontTshJoinedDiameter);
    if (hasMaterial(e, slot::RearTubesheet)) edge(1, rear, ts::RearTshJoinedDiameter);
}

// Scans the load-case table against its limit. True means the scan stopped at the first excess and
// used up the single switch; false means it ran to the end, with messages posted on the way.
bool loadCases(Engine& e, StepState& st) {
    TshLoadCases& lc = e.tubesheets.loadCases;
    using namespace tshcases;
    for (long q = 1; q <= kQuantities; ++q)
        for (long t = 1; t <= kTubesheets; ++t)
            for (long c = 1; c <= kCases; ++c)
                for (long set = 1; set <= kSets; ++set) {
                    const long k = entry(q, t, c, set);
                    const float X = lc.values(k), L = lc.limit;
                    if (X > L) {
                        // With a free front plate the first excess ends the scan without a
                        // message. Later calls, or a fixed front, fall through and record the
                        // excess instead.
                        if (!st.fixed[0] && !st.switchUsed) {
                            st.switchUsed = true;
                            return true;
                        }
                        setComponent(e, slot::Shell);
                        lc.limitExceeded = 1.f;
                        if (L > 0.f) post(e, mn::LoadCaseAboveLimit, msg::Warning, X, L);
                    } else if (!st.raisedJoint[t - 1] && X > lc.reference(k)) {
                        setComponent(e, slot::Shell);
                        post(e, mn::LoadCaseAboveSecond, msg::Warning);
                    }
                }
    return false;
}

// Reads the finished plate thicknesses and the state of the earlier rules, so it belongs after the
// last raise; it changes no plate thickness in the master itself.
void closingRecords(Engine& e, const Selectors& s, const StepState& st) {
    MasterArray& m = e.master;
    const TshLoadCases& lc = e.tubesheets.loadCases;
    const float front = m.M(col::Thickness, slot::FrontTubesheet);
    const float rear = m.M(col::Thickness, slot::RearTubesheet);

    // Thickness margin against the analysis thicknesses.
    if (isFixedUnit(s) && feedbackOption(e) == TshFeedback::kRaisePlate &&
        !(m.M(ts::FrontTshThkFixed) > 0.f) && !(m.M(ts::RearTshThkFixed) > 0.f)) {
        float F = 0.f;
        // F ends as the largest analysis thickness over the entries, and 0 means there is none.
        // The warning falls due when F is under 90 percent of either plate: for a 2.0 plate, below
        // 1.8.
        for (long k = 1; k <= tshcases::kEntries; ++k)
            F = std::max({F, lc.thickness1(k), lc.thickness2(k)});
        if (F > 0.f && (F < kMarginShare * front || F < kMarginShare * rear) && s.sel != 2.f &&
            m.M(cells::expjoint::ExpJointMarginSkip) == 0.f) {
            setComponent(e, 0);
            post(e, mn::ThicknessMargin, msg::Warning, front, F);
        }
    }

    // Tube-to-shell values.
    m.M(ts::TubeShellValueMin) = std::min(m.M(ts::TubeShellValueA1), m.M(ts::TubeShellValueA2));
    m.M(ts::TubeShellValueMax) = std::max(m.M(ts::TubeShellValueB1), m.M(ts::TubeShellValueB2));
    // A minimum of 0 or less, or a maximum of 0, suppresses the note.
    if (m.M(ts::TubeShellValueMin) > 0.f && m.M(ts::TubeShellValueMax) != 0.f) {
        setComponent(e, 0);
        post(e, mn::TubeToShellNote, msg::Note, m.M(ts::TubeShellValueMax),
             m.M(ts::TubeShellValueMin));
    }

    // The plate of each tubesheet, and its total, base and cladding records.
    for (int i = 0; i < 2; ++i) {
        const long t = tsSlot(i), per = perSlot(i);
        // The plate is stored in the engine and p refers to that stored copy, so the records below
        // and later readers of plates share the same numbers.
        const TubesheetPlate& p = e.tubesheets.plates[static_cast<std::size_t>(i)] =
            formPlate(plateRule(e, st, i), plateCladding(e, st, i), rc(e, rc::LengthStep));
        m.M(ts::BaseThickness, per) = p.base;
        // For an unclad plate the credit cell keeps its previous content.
        if (p.clad()) m.M(ts::CladCredit, per) = p.cladCredit;
        m.M(ts::TotalThickness, per) = p.total;
        if (p.clad() && p.cladding.corrosionReplaced > 0.f) {
            setComponent(e, t);
            post(e, mn::CladdingForCorrosion, msg::Note, p.cladding.corrosionReplaced,
                 p.cladding.thickness);
        }
    }
}

}  // namespace kalvo::tsh
