// The kettle shell of a fixed-tubesheet unit in the UHX-13 analysis: the applicability
// limits of the kettle reducer, and the spring rate, differential expansion and effective
// Poisson ratio of two shell courses, two reducers and the kettle cylinder in series.

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "materials/state.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "tubesheets/uhx/kettle.h"

namespace kalvo {
namespace {

namespace cyl = cells::cylinder;
namespace ket = cells::kettle;
namespace ks = kettleshell;

// Checks a kettle reducer against its shape limits and replaces the stepped kettle shell by one
// equivalent shell with a spring rate, a differential expansion and a Poisson ratio. FFEJLM does
// the limit check and leaves its verdict as a flag in e.uhx.kettle. fixedKettleShell collects the
// arguments from the output store, calls FFEJKR for the calculation and writes the tubesheet
// corrosion allowances back. FFEJKR keeps a derived cylinder length in the same state, so a call
// for the new condition should come before the corroded one if both are to use the same length.
constexpr std::int64_t kStatusLevel = 1;
constexpr double kPi = 3.1415925;
constexpr float kMega = 1.0e6f;
constexpr double kReducerSpringFactor = 0.8;
// Stands in for a differential expansion of exactly 0.
constexpr float kGammaFloor = 0.000001f;
constexpr float kDefaultPoisson = 0.3f;
// Input 1109 of 2: the Division 2 form of the kettle limits.
constexpr long kDivision2 = 2;
// Both limits are inclusive: an angle of exactly 30, or 60 for Division 2, passes.
constexpr float kAngleLimit = 30.f, kAngleLimitDiv2 = 60.f;
constexpr float kLengthRatioMin = 0.5f, kLengthRatioMax = 1.5f;
constexpr float kDiameterRatioMax = 2.17f;
constexpr long kNewCondition = 2;

// Turns NaN and infinities into 0, both for stored words and before casts to integer, where such a
// value would be undefined.
float finite(float v) { return std::isfinite(v) ? v : 0.f; }

// Mean expansion coefficient of `material` at `temperature` (per degree): the given value
// of input `given` when positive, else the material data; both in 10^-6 per degree.
float expansion(Engine& e, float material, float temperature, long given) {
    float t = temperature;
    PROP(e, propcode::Expansion, material, t, 0.f, 0.f);
    // The data are looked up even when an input value is given; the input then takes precedence.
    // An input of 6.5 becomes 0.0000065 per degree.
    const float fromData = finite(e.materials.matProp(1)) / kMega;
    const float g = e.input.cell(given);
    return g > 0.f ? g / kMega : fromData;
}

// NaN also gets the default, because NaN > 0 is false.
float poisson(float v) { return v > 0.f ? v : kDefaultPoisson; }

// Modulus (of the pressure unit), Poisson ratio and allowable of a kettle part.
struct PartData {
    float modulus = 0.f, poisson = 0.f, allowable = 0.f;
};

// The part's values of its material record; where the record holds no modulus, those of its
// material at `temperature`.
PartData partData(Engine& e, float modulus, float nu, float allowable, float material,
                  float temperature) {
    // The record is also taken as it stands when there is no material number to look up. Its
    // modulus of 0 then leads FFEJKR to its branch without a spring rate.
    if (modulus > 0.f || !(material > 0.f)) return {modulus, nu, allowable};
    PartData d;
    float t = temperature;
    PROP(e, propcode::Modulus, material, t, 0.f, 0.f);
    // The data give the modulus in millions: 29 becomes 29000000. Cell 1 has to be read before the
    // next PROP call, because the allowable is read from the same cell.
    d.modulus = finite(e.materials.matProp(1)) * kMega;
    // Set again before each call, so that nothing PROP does to t can reach the next lookup.
    t = temperature;
    PROP(e, propcode::Allowable, material, t, 0.f, 0.f);
    d.allowable = finite(e.materials.matProp(1));
    t = temperature;
    PROP(e, propcode::GeneralData, material, t, 0.f, 0.f);
    d.poisson = finite(e.materials.matProp(matprop::Poisson));
    return d;
}

void warn(Engine& e, std::int64_t number, float v1, float v2) {
    // Set before PUTMSG so that the current component is the reducer when the message is put; it
    // stays set afterwards.
    e.run.rc(rc::CurrentComponent) = static_cast<float>(slot::KettleReducer);
    PUTMSG(e, number, msg::Warning, 0, 0, 0, v1, v2);
}

}  // namespace

// Returns 1 when the reducer is within its limits, else 0. The tests run in the order angle,
// length ratio, diameter ratio and stop at the first failure, so a call gives at most one warning.
std::int64_t FFEJLM(Engine& e) {
    const MasterArray& m = e.master;
    KettleModelState& st = e.uhx.kettle;
    st.setLimitsFlag(1);
    const float alpha = m.M(cells::general::DefaultConeAngle);
    const float l1 = m.M(ket::ReducerLength, slot::KettleReducer);
    const float t = m.M(col::Thickness, slot::KettleReducer);
    float dl = m.M(col::OD, slot::KettleReducer) - 2.f * t;
    // Without a usable outside diameter the kettle's inside diameter serves as the large end.
    if (!(dl > 0.f)) dl = m.M(cyl::KettleID, slot::KettleCylinder);
    float ds = m.M(ket::ReducerSmallEndID, slot::KettleReducer);
    // Only an exact 0 counts as not given; a negative diameter is kept and fails the ratio test
    // below.
    if (ds == 0.f) ds = m.M(col::OD, slot::Shell) - 2.f * t;
    const auto mode = static_cast<long>(finite(e.input.cell(in::DivisionFlag)));
    const bool div2 = mode == kDivision2;

    // Common exit of the failed tests: clears the flag set at the start, warns and gives the
    // return value 0.
    auto fail = [&](std::int64_t number, float v1, float v2) {
        st.setLimitsFlag(0);
        warn(e, number, v1, v2);
        return std::int64_t{0};
    };
    if (div2 && alpha > kAngleLimitDiv2)
        return fail(code::msgno::KettleAngleAbove60, alpha, 0.f);
    if (!div2 && alpha > kAngleLimit) return fail(code::msgno::KettleAngleAbove30, alpha, 0.f);
    // A small-end diameter of 0 or less leaves the ratio without meaning: the check fails.
    const bool ratioOk = ds > 0.f && !(l1 / ds < kLengthRatioMin) && !(l1 / ds > kLengthRatioMax);
    // The bounds are inclusive: with a small end of 20, a length of 30 gives 1.5 and passes, while
    // 31 gives 1.55 and fails. The two forms differ here only in the message number.
    if (!ratioOk)
        return fail(div2 ? code::msgno::KettleLengthRatioDiv2 : code::msgno::KettleLengthRatio,
                    l1, ds);
    // With a small end of 20 the limit is 43.4, so a large end of 44 fails.
    const float dlLimit = kDiameterRatioMax * ds;  // single precision
    if (dl > dlLimit)
        return fail(div2 ? code::msgno::KettleDiameterRatioDiv2 : code::msgno::KettleDiameterRatio,
                    dl, ds);
    return 1;
}

// Takes its inputs from a and the model, writes results back into a and records them in st.shell.
// When an element has no valid stiffness, it still returns: spring rate 0, the plain shell
// expansion and the shell's own Poisson ratio.
void FFEJKR(Engine& e, KettleModelArgs& a) {
    MasterArray& m = e.master;
    KettleModelState& st = e.uhx.kettle;
    auto& w = st.shell;

    // Only the recorded copies are cleaned of non-finite values; the calculation below works with
    // the arguments as passed.
    w(ks::TubeMeanTemp) = finite(a.tubeMeanTemp);
    w(ks::ReferenceTemp) = finite(a.referenceTemp);
    w(ks::ShellMeanTemp) = finite(a.shellMeanTemp);
    w(ks::CallLength) = finite(a.shellLength);
    w(ks::ShellExpansion) = finite(a.shellExpansion);

    // The cylinder and the reducer both expand at the shell mean temperature, as the shell courses
    // do.
    const float a127 = expansion(e, m.M(col::Material, slot::KettleCylinder), a.shellMeanTemp,
                                 in::KettleCylinderExpansion);
    const float a126 = expansion(e, m.M(col::Material, slot::KettleReducer), a.shellMeanTemp,
                                 in::KettleReducerExpansion);

    const bool isNew = static_cast<long>(finite(a.condition)) == kNewCondition;
    const long s = isNew ? 2 : 1;
    float c = m.M(ket::KettleSmallEndAllowance, headrec::kKettleSmallEndSlot);
    // The new condition has no corrosion. The two tubesheet allowances are cleared in the caller's
    // arguments as well, which fixedKettleShell then writes to the store.
    if (isNew) {
        c = 0.f;
        a.shellSideTshCorrosion = 0.f;
        a.tubeSideTshCorrosion = 0.f;
    }
    w(ks::Corrosion) = finite(c);
    a.effectivePoisson = a.shellPoisson;
    a.shellModulusOut = a.shellModulus;

    const Div2MatRecA& cylRec = e.div2.recA(5);
    const Div2MatRecKettle& redRec = e.div2.kettle;
    // The kettle cylinder's and the reducer's modulus, Poisson ratio and allowable from their
    // material records; the records are filled only for the code editions and divisions
    // that use them, so a part without one takes its material data at the shell-side design
    // temperature instead (a model without moduli would give no spring rate at all).
    const float designTemp = m.M(cells::side::ShellSideDesignTemp);
    const PartData c127 = partData(e, cylRec(div2w::Modulus), cylRec(div2w::Poisson),
                                   cylRec(div2w::Allowable),
                                   m.M(col::Material, slot::KettleCylinder), designTemp);
    const PartData c126 = partData(e, redRec(div2w::Modulus), redRec(div2w::Poisson),
                                   redRec(div2w::Allowable),
                                   m.M(col::Material, slot::KettleReducer), designTemp);
    const float e127 = c127.modulus, e126 = c126.modulus;
    // Only here does a missing ratio become 0.3; the recorded words therefore hold the value used
    // in the formulas.
    const float nu127 = poisson(c127.poisson), nu126 = poisson(c126.poisson);
    const float s127 = c127.allowable, s126 = c126.allowable;
    w(ks::CylinderModulus) = finite(e127);
    w(ks::ReducerModulus) = finite(e126);
    w(ks::CylinderAllowable) = finite(s127);
    w(ks::ReducerAllowable) = finite(s126);
    w(ks::CylinderPoisson) = finite(nu127);
    w(ks::ReducerPoisson) = finite(nu126);
    w(ks::CylinderExpansion) = finite(a127);
    w(ks::ReducerExpansion) = finite(a126);

    // Geometry of the kettle parts.
    const float l1 = m.M(ket::ReducerLength, slot::KettleReducer);
    float l2 = m.M(cyl::AxialLength, slot::KettleCylinder);
    const float u = m.M(cyl::AxialLength, slot::Shell) + c;
    const float alpha = m.M(cells::general::DefaultConeAngle);
    w(ks::ReducerLength) = finite(l1);
    // The length as entered. CylinderLengthCopy at the end holds the length actually used, which
    // may come from the input cell or be derived.
    w(ks::CylinderLength) = finite(l2);
    w(ks::CourseLength) = finite(u);
    w(ks::HalfApexAngle) = finite(alpha);
    const float f = m.M(col::Thickness, slot::Shell) - c;
    const float t1 = m.M(col::Thickness, slot::KettleReducer) - c;
    const float dr = m.M(col::OD, slot::KettleReducer);
    // t1 is already reduced by c, so the bore grows by 2c by itself: OD 40, thickness 0.5 and c
    // 0.125 give 39.25 instead of 39. Diameters entered as inside diameters need the explicit +
    // 2c.
    float dl = dr - 2.f * t1;
    if (!(dl > 0.f)) dl = m.M(cyl::KettleID, slot::KettleCylinder) + 2.f * c;
    const float smallEnd = m.M(ket::ReducerSmallEndID, slot::KettleReducer);
    const float ds = smallEnd > 0.f ? smallEnd + 2.f * c : m.M(col::OD, slot::Shell) - 2.f * t1;
    const float t2 = m.M(col::Thickness, slot::KettleCylinder) - c;
    const float kettleID = m.M(cyl::KettleID, slot::KettleCylinder);
    const float d2 = kettleID > 0.f ? kettleID + 2.f * c : m.M(col::OD, slot::KettleCylinder) - 2.f * t2;
    float eShell = m.M(col::OD, slot::Shell) - 2.f * f;
    // Falls back to the entered inside diameter when the outside one gives no positive bore.
    if (!(eShell > 0.f)) eShell = m.M(col::ID, slot::Shell) + 2.f * c;
    a.shellID = finite(eShell);
    a.shellThickness = finite(f);
    w(ks::ReducerThickness) = finite(t1);
    w(ks::ReducerOD) = finite(dr);
    w(ks::LargeEndID) = finite(dl);
    w(ks::SmallEndID) = finite(ds);
    w(ks::CylinderID) = finite(d2);
    w(ks::CylinderThickness) = finite(t2);

    // The kettle cylinder length: given, else what the tubes leave for it.
    const float given = e.input.cell(in::KettleAxialLength);
    if (given > 0.f) l2 = given;
    if (l2 == 0.f) {
        // Tubes of 240 with projections of 0.25 at each end, tubesheets of 2, courses of 25,
        // reducers of 20 and no corrosion leave 240 - 0.5 - 4 - 50 - 40 = 145.5.
        l2 = m.M(cells::bundle::TubeLength) - m.M(cells::bundle::TubeProjFront) -
             m.M(cells::bundle::TubeProjRear) - 2.f * a.thickness - 2.f * u - 2.f * l1 -
             2.f * a.shellSideTshCorrosion;
        // The length derived for the new condition is kept and reused for the other one, so that
        // corrosion does not alter the cylinder length. Without an earlier positive length the
        // value just derived stands.
        if (isNew)
            st.rememberedCylinderLength = finite(l2);
        else if (st.rememberedCylinderLength > 0.f)
            l2 = st.rememberedCylinderLength;
    }

    // Spring rates of the elements, each only from positive lengths, thicknesses and moduli;
    // formed in double, so that the whole number of the series rate does not depend on the
    // rounding of single-precision products.
    const float es = a.shellModulus;
    // Axial stiffness pi * t * (D + t) * E / L, with D + t as the mean diameter, reduced by 0.8
    // for the reducer. A rate of 0 marks an element with missing data and is caught by the test of
    // sound.
    const double k1 = l1 > 0.f && t1 > 0.f && e126 > 0.f
                          ? kReducerSpringFactor * kPi * double{t1} * (double{ds} + t1) * e126 / l1
                          : 0.0;
    const double k2 =
        l2 > 0.f && t2 > 0.f && e127 > 0.f ? kPi * double{t2} * (double{d2} + t2) * e127 / l2 : 0.0;
    const double k3 =
        u > 0.f && f > 0.f && es > 0.f ? kPi * double{f} * (double{eShell} + f) * es / u : 0.0;
    const float areaA = eShell * (eShell + f);
    const float areaB = d2 * (d2 + t2);
    // Step in diameter over the reducer, used in the cone term of the Poisson ratio.
    const float cd = dl - ds;
    const float l = a.shellLength;
    const float dTt = a.tubeMeanTemp - a.referenceTemp;
    const float dTs = a.shellMeanTemp - a.referenceTemp;

    auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    double ratio = 0.0;
    bool sound = positive(k1) && positive(k2) && positive(k3) && positive(areaA);
    if (sound) {
        // Two reducers, two courses and one cylinder in series: 1 / (2/k1 + 1/k2 + 2/k3),
        // multiplied out. With k1 = 4, k2 = 2 and k3 = 4 this is 32 / 48 = 0.667, the same as 1 /
        // 1.5.
        ratio = k1 * k2 * k3 / (2.0 * k1 * k2 + 2.0 * k2 * k3 + k3 * k1);
        // The upper bound keeps the conversion to a 64-bit integer within range.
        sound = std::isfinite(ratio) && ratio >= 0.0 &&
                ratio < static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    }

    float gamma = 0.f;
    float nuEff = a.shellPoisson;
    std::int64_t ksWhole = 0;
    if (sound) {
        // The fraction is dropped, and the Poisson ratio below uses this whole number too.
        ksWhole = static_cast<std::int64_t>(ratio);
        // With both mean temperatures exactly 0, the expansions are multiplied by length alone,
        // without a temperature difference. In both forms the result is tube growth less shell
        // growth, positive when the tubes grow more.
        if (a.tubeMeanTemp == 0.f && a.shellMeanTemp == 0.f)
            gamma = a.tubeExpansion * l - a127 * l2 - 2.f * a126 * l1 - 2.f * a.shellExpansion * u;
        else
            gamma = a.tubeExpansion * dTt * l - a127 * dTs * l2 - 2.f * a126 * dTs * l1 -
                    2.f * a.shellExpansion * dTs * u;
        const float l1sq = l1 * l1;
        // Correction for the taper. With equal end diameters cd is 0 and it reduces to (1 - 2 nu)
        // / 8, or 0.05 for nu = 0.3.
        const float cone = (l1sq - 2.f * nu126 * l1sq - 3.f * cd * cd) / (8.f * l1sq * l1) *
                           std::sqrt(cd * cd + l1sq);
        const float ksReal = static_cast<float>(ksWhole);
        // Sums the parts' Poisson ratios, weighted by their share of the total flexibility and by
        // area. The courses, for instance, contribute 2 * Ks / k3 times the shell ratio.
        nuEff = 2.f * ksReal / areaA *
                (areaA * a.shellPoisson / static_cast<float>(k3) +
                 (nu126 - cone) * (dl + ds) * (ds + t1) / (5.f * static_cast<float>(k1)) +
                 areaB * nu127 / (2.f * static_cast<float>(k2)));
        if (!std::isfinite(nuEff)) nuEff = a.shellPoisson;
    } else {
        // Without a series rate the whole length l is treated as plain shell.
        gamma = a.tubeExpansion * dTt * l - a.shellExpansion * dTs * l;
        // The status line appears once for this state, however many load cases come through here.
        if (!st.noRateReported)
            hostStatusLine(e, kStatusLevel,
                       format("FFEJKR: component %ld, the kettle reducer and cylinder with the "
                              "shell courses, has a length, thickness or modulus of 0 or less "
                              "(L1 %g, L2 %g, u %g, t1 %g, t2 %g, f %g): Ks = 0 and the plain "
                              "shell expansion",
                              slot::KettleReducer, static_cast<double>(l1),
                              static_cast<double>(l2), static_cast<double>(u),
                              static_cast<double>(t1), static_cast<double>(t2),
                              static_cast<double>(f)));
        st.noRateReported = true;
    }
    gamma = finite(gamma);
    // The line before turns a non-finite expansion into 0, so that case ends at the floor value
    // too.
    if (gamma == 0.f) gamma = kGammaFloor;

    a.springRate = ksWhole;
    a.gamma = gamma;
    a.effectivePoisson = finite(nuEff);
    const float ks1 = static_cast<float>(ksWhole);
    // If one element is unusable, all three rates are recorded as 0, even those that could be
    // formed.
    w(ks::ReducerSpring) = sound ? static_cast<float>(k1) : 0.f;
    w(ks::CylinderSpring) = sound ? static_cast<float>(k2) : 0.f;
    w(ks::CourseSpring) = sound ? static_cast<float>(k3) : 0.f;
    w(ks::ShellSpring) = ks1;
    w(ks::ShellLength) = finite(l);
    w(ks::ReducerLengthCopy) = finite(l1);
    w(ks::CylinderLengthCopy) = finite(l2);
    w(ks::CourseLengthCopy) = finite(u);
    w(ks::Gamma) = gamma;
    w(ks::ShellID) = a.shellID;
    w(ks::ShellThickness) = a.shellThickness;
    w(ks::ShellModulus) = finite(es);
    w(ks::AreaA) = finite(areaA);
    w(ks::AreaB) = finite(areaB);
    w(ks::DiameterStep) = finite(cd);
    w(ks::EffectivePoisson) = a.effectivePoisson;

    // The report's copy per condition.
    for (const auto& [array, word] : ks::kConditionCopies) st.byCondition(array, s) = w(word);
}

// Builds the arguments from the current load case and the output store, and returns them with the
// results FFEJKR filled in.
KettleModelArgs fixedKettleShell(Engine& e) {
    namespace rec = uhxfix::rec;
    const FixTshState& s = e.uhx.fixed.s;
    // Gives a reference into the store, so the same helper serves to read words here and to write
    // them after the call.
    auto R = [&e](long w) -> float& { return e.store.out(w); };
    KettleModelArgs a;
    a.shellExpansion = R(rec::ShellMeanExpansion);
    a.tubeExpansion = R(rec::TubeMeanExpansion);
    a.shellPoisson = R(rec::ShellPoisson);
    a.shellModulus = R(rec::ShellModulus);
    a.thickness = s.h;
    a.condition = static_cast<float>(s.condition);
    a.tubeMeanTemp = s.caseTtm;
    a.referenceTemp = s.ambient;
    a.shellMeanTemp = s.caseTsm;
    a.shellLength = R(rec::TubeLengthBetween);
    a.shellSideTshCorrosion = R(rec::TshShellSideCorrosion);
    a.tubeSideTshCorrosion = R(rec::TshTubeSideCorrosion);
    FFEJKR(e, a);
    // For the new condition this puts 0 in both words, and later readers of the store find 0 until
    // they are set again. In the corroded condition the values go back unchanged.
    R(rec::TshShellSideCorrosion) = a.shellSideTshCorrosion;
    R(rec::TshTubeSideCorrosion) = a.tubeSideTshCorrosion;
    return a;
}

}  // namespace kalvo
