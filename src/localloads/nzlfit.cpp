// Local stresses of a nozzle by curve-fitted stress factors: the pressure and the external
// loads give stress terms in the shell around the opening and in the neck (power laws in
// lambda = dm/Dm, Gamma = Dm/T and tau = tn/T, times cubic polynomials in lambda for the
// loads), summed into two combined stresses per member and checked against limits of the
// 1.5 S and 3 S kind. Without given loads, the loads the nozzle can carry are searched by
// raising all four together in fixed steps.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/nozzleside.h"
#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "core/records/nzlfit.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "localloads/steps.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {
namespace {

namespace fr = fitrec;

constexpr float kPi = 3.1415925f;
constexpr std::int64_t kStatusLevel = 1;
// Per-nozzle load cells only. The test is strictly below, so a cell of exactly -100000 still
// counts as a load.
constexpr float kUndefinedInput = -100000.f;  // a per-nozzle load below it is an undefined cell
constexpr float kRefTemperatureF = 100.f;     // temperature of the yield-to-tensile ratios
constexpr float kRatioLimit = 0.7f;           // yield-to-tensile ratio the fits hold to
constexpr long kLastCylinderHost = 4;         // hosts 1 to 4 are the cylinders
// The load search: 10 lbf and 100 lbf in per step, in US, SI (N, N mm) and metric (kgf,
// kgf mm) units; a search that reaches no limit stops after kSearchBound steps.
constexpr float kStepForceUs = 10.f, kStepMomentUs = 100.f;
// The step is applied in the user's own units, so the found loads come out as whole multiples of
// these figures and differ slightly from one unit system to another.
constexpr float kStepForceSi = 44.4822f, kStepMomentSi = 11300.f;
constexpr float kStepForceMetric = 4.5358f, kStepMomentMetric = 1152.f;
constexpr float kSiUnits = 2.f;
// In US units the bound is reached at 1,000,000 lbf and 10,000,000 lbf in. It also ends a search
// whose stresses are not numbers, since a comparison with NaN raises no flag.
constexpr long kSearchBound = 100000;

// The limit a ^ b: the smaller of the two when both are above 0, else the larger.
float limit(float a, float b) {
    // A strength that is 0 because it was not found must not become the limit. With 30000 and
    // 27000 the result is 27000; with 30000 and 0 it is 30000.
    if (a > 0.f && b > 0.f) return a < b ? a : b;
    return a > b ? a : b;
}

// The limit a load term is held to on its own, apart from the combined stresses. A term marked
// None counts only through the combined stress it enters.
enum class Check { None, Shell, Nozzle, Pressure };

// A load term: the load term times (a0 + a1 lambda + a2 lambda^2 + a3 lambda^3) Gamma^a tau^b.
enum Load : int { kCirc, kLong, kTorsion, kRadial };
// One row per stress term, with `word` as its place in the record. Torsion has no rows because its
// terms follow another law, worked out at the end of evaluate.
struct LoadFit {
    long word;
    Load load;
    float a0, a1, a2, a3, a, b;
    Check check;
};
// Each row is the cubic in lambda times the two powers. Word 45 at lambda 0.5, Gamma 100 and tau
// 1: the cubic gives 0.848 and 100^0.526 is 11.27, so the stress is about 9.56 times the
// circumferential load term.
constexpr LoadFit kLoadFits[] = {
    {43, kCirc, -1.119f, 11.23f, -19.67f, 11.32f, 0.4763f, 0.f, Check::Nozzle},
    {44, kCirc, -0.074f, 1.505f, -2.731f, 1.775f, 0.6526f, 0.109f, Check::None},
    {45, kCirc, -0.0022f, 4.729f, -8.674f, 5.237f, 0.526f, 0.812f, Check::Shell},
    {46, kCirc, 0.3722f, -0.674f, 1.615f, -0.8049f, 0.58f, 0.8097f, Check::Shell},
    {47, kLong, -0.863f, 5.559f, -5.895f, 1.78f, 0.802f, -0.252f, Check::Nozzle},
    {48, kLong, -0.046f, 0.4773f, -0.4663f, 0.1542f, 0.982f, -0.109f, Check::None},
    {49, kLong, 0.0947f, 1.099f, -0.2395f, -0.541f, 0.8972f, 1.115f, Check::Shell},
    {50, kLong, -0.098f, 0.9367f, -1.427f, 0.7837f, 0.8566f, 0.7317f, Check::None},
    {51, kRadial, -1.389f, 10.31f, -13.33f, 5.018f, 0.753f, -0.139f, Check::Nozzle},
    {52, kRadial, -0.05f, 1.068f, -1.711f, 0.8444f, 0.917f, -0.0296f, Check::None},
    {53, kRadial, 1.646f, -3.946f, 8.665f, -5.844f, 0.7837f, 1.199f, Check::Shell},
    {54, kRadial, 6.682f, -33.8f, 70.9f, -42.22f, 0.3521f, 0.8697f, Check::None},
};

// Corroded sizes and their ratios. The four lengths must be above 0 before the ratios are formed,
// which nozzle() checks. rho serves only the torsion range note and the record; the fits do not
// use it.
struct Geometry {
    float T = 0.f, Dm = 0.f, tn = 0.f, dm = 0.f;
    float lambda = 0.f, Gamma = 0.f, tau = 0.f, rho = 0.f;
};
// Upper limits for one nozzle, at design temperature. The ending 15 marks the 1.5 S kind and the
// ending 3 the 3 S kind, each already capped by yield through limit().
struct Limits {
    float shell15 = 0.f, nozzle15 = 0.f, shell3 = 0.f, nozzle3 = 0.f;
};
using Loads = std::array<float, 4>;  // Mc, ML, MT, F (by Load)

// The flags the stress checks raise; within a search they only accumulate.
struct Flags {
    bool shellTerm = false, nozzleTerm = false, pressureTerm = false;
    // In the order shell2, nozzle2, shell1, nozzle1. These only stop the load search through
    // any(); the warnings compare the stresses afresh.
    std::array<bool, 4> combined{};
    bool any() const {
        return shellTerm || nozzleTerm || pressureTerm || combined[0] || combined[1] ||
               combined[2] || combined[3];
    }
};

// One evaluation: the load terms, the twenty stress terms (word 39 at index 0), the combined
// stresses and the decay factor.
struct Stresses {
    Loads q{};
    std::array<float, 20> term{};
    float nozzle1 = 0.f, nozzle2 = 0.f, shell1 = 0.f, shell2 = 0.f;
    float r = 0.f, ell = 0.f, k = 0.f;
    // Addressed by record word so that the formulas and the record share one numbering. The index
    // is not checked: the word must lie in 39 to 58.
    float& w(long word) { return term[static_cast<std::size_t>(word - fr::FirstStress)]; }
    float w(long word) const { return term[static_cast<std::size_t>(word - fr::FirstStress)]; }
};

// Depends on its arguments alone and keeps nothing between calls, so the search can call it for
// every step. sp and the geometry stay the same during a search; only the loads change.
Stresses evaluate(const Geometry& g, float sp, const Loads& loads, float L) {
    Stresses s;
    const float denom = 2.f * kPi * g.dm * g.tn;
    s.q[kCirc] = 4.f * loads[kCirc] / denom / L;
    s.q[kLong] = 4.f * loads[kLong] / denom / L;
    s.q[kTorsion] = 4.f * loads[kTorsion] / denom / L;
    // The axial force over the metal area of the neck. A force of 10000 on dm 10 and tn 0.5 acts
    // on 15.7 and gives about 637.
    s.q[kRadial] = loads[kRadial] / (kPi * g.dm * g.tn);

    const float l = g.lambda, G = g.Gamma, t = g.tau;
    using std::pow;
    // Words 39 to 42 are the pressure's share, one for each combined stress: 39 in shell1, 40 in
    // shell2, 41 in nozzle1, 42 in nozzle2. They do not depend on the loads, so pressure alone can
    // break a limit at the first search step.
    s.w(39) = sp * (3.5474f * pow(l, 0.6f) * pow(G, 0.3f) * pow(t, -0.2f) - 1.7988f -
                    0.05716f * pow(l, 1.2f) * pow(G, 0.3f) * pow(t, 2.9f));
    s.w(40) = sp * (1.2356f - 0.00161f * l * pow(G, 0.6f) * pow(t, -2.4f) +
                    0.633f * l * pow(G, 0.5f) * pow(t, -0.8f));
    s.w(41) = sp * (2.1561f - 0.02549f * pow(l, 0.4f) * pow(G, 0.5f) * pow(t, -3.2f) +
                    0.5191f * pow(l, 0.6f) * pow(G, 0.6f) * pow(t, -1.3f));
    s.w(42) = sp * (1.1704f - 0.0406f * l * pow(G, 0.6f) * pow(t, -2.f) +
                    0.7051f * l * pow(G, 0.5f) * pow(t, -1.f));
    const float l2 = l * l, l3 = l * l * l;
    for (const LoadFit& f : kLoadFits)
        s.w(f.word) =
            s.q[f.load] * (f.a0 + f.a1 * l + f.a2 * l2 + f.a3 * l3) * pow(G, f.a) * pow(t, f.b);
    // The exponent is negative, so a slender neck lowers the factor. With Dm/2T = 50, dm/2tn = 10
    // and lambda 0.5 the power is 10^-0.117 = 0.764, and the factor is 38.2.
    const float torsion = (g.Dm / (2.f * g.T)) * pow(g.dm / (2.f * g.tn), -0.5f * pow(l, 2.1f));
    // Shell and neck get the same torsion stress. Words 55 and 56 go into shell1 and nozzle1;
    // words 57 and 58, half as large, go into shell2 and nozzle2.
    s.w(55) = 1.7f * s.q[kTorsion] * torsion;
    s.w(56) = s.w(55);
    s.w(57) = 0.85f * s.q[kTorsion] * torsion;
    s.w(58) = s.w(57);

    // The two moments and the torsion are combined as the root of the sum of squares, so their
    // signs drop out and they can only add: 3, 4 and 12 give 13. Pressure and radial load are
    // added with their signs.
    auto root = [&](long a, long b, long c) {
        return std::sqrt(s.w(a) * s.w(a) + s.w(b) * s.w(b) + s.w(c) * s.w(c));
    };
    s.nozzle1 = (s.w(41) + s.w(51)) + root(43, 47, 56);
    s.nozzle2 = 0.8f * ((s.w(42) + s.w(52)) + root(44, 48, 58));
    s.shell1 = (s.w(39) + s.w(53)) + root(45, 49, 55);
    s.r = g.dm / 2.f;
    s.ell = 0.78f * std::sqrt(g.Dm * g.T / 2.f);
    const float lr1 = s.ell / s.r + 1.f;
    // k tends to 1 for an opening that is large against the decay length and to 0.4 for a small
    // one. With r equal to ell, lr1 is 2 and k = 0.4 - 0.15 - 0.0125 + 0.4 = 0.6375. It has to be
    // known before shell2 is formed.
    s.k = (s.r / s.ell) * (0.4f - 0.3f / lr1 - 0.1f / (lr1 * lr1 * lr1)) + 0.4f;
    s.shell2 = s.k * ((s.w(40) + s.w(54)) + root(46, 50, 57));
    return s;
}

// The checks of the single terms and of the combined stresses; a flag once set stays set.
void check(const Stresses& s, const Limits& a, Flags& f) {
    if (s.w(39) > a.shell3) f.shellTerm = true;
    if (s.w(41) > a.nozzle3) f.nozzleTerm = true;
    if (s.w(42) > a.shell3) f.pressureTerm = true;
    // Only rows marked Shell or Nozzle are tested here. Rows marked None pass both conditions
    // without effect.
    for (const LoadFit& t : kLoadFits) {
        if (t.check == Check::Shell && s.w(t.word) > a.shell3) f.shellTerm = true;
        if (t.check == Check::Nozzle && s.w(t.word) > a.nozzle3) f.nozzleTerm = true;
    }
    if (s.w(55) > a.shell3) f.shellTerm = true;
    if (s.w(56) > a.nozzle3) f.nozzleTerm = true;
    // shell2 and nozzle2 are held to the 1.5 S limits, shell1 and nozzle1 to the 3 S limits.
    if (s.shell2 > a.shell15) f.combined[0] = true;
    if (s.nozzle2 > a.nozzle15) f.combined[1] = true;
    if (s.shell1 > a.shell3) f.combined[2] = true;
    if (s.nozzle1 > a.nozzle3) f.combined[3] = true;
}

void statusLine(Engine& e, long n, const std::string& text) {
    hostStatusLine(e, kStatusLevel,
                   "Local loads by fitted factors, nozzle " + std::to_string(n) + " (component " +
                       std::to_string(slot::NozzleNeck(n)) + "): " + text);
}

// PROP leaves its answer in a shared result cell, so the value is taken out at once, before the
// next lookup.
float property(Engine& e, std::int64_t code, float material, float temperature) {
    PROP(e, code, material, temperature, 0.f, 0.f);
    return e.materials.matProp(1);
}

// The per-nozzle load of input `own` in place of the common one when it is not 0; an
// undefined per-nozzle cell (below -100000) is set to 0 first.
float load(Engine& e, long own, long common) {
    // A reference, so the reset to 0 stays in the input. As 0 means "use the common load", a
    // nozzle cannot be given a zero load of its own while the common one is not 0.
    float& v = e.input.cell(own);
    if (v < kUndefinedInput) v = 0.f;
    return v != 0.f ? v : e.input.cell(common);
}

// One nozzle; the record 200 + n is written unless the nozzle is skipped or has no
// admissible load step.
void nozzle(Engine& e, long n) {
    const long K = slot::NozzleNeck(n);
    auto& out = e.store.out;
    // The buffer is shared by all nozzles; without this, words of the previous nozzle would remain
    // in it.
    for (long i = 1; i <= compstore::kMissingZeroWords; ++i) out(i) = 0.f;
    MasterArray& m = e.master;

    long H = toInt(m.M(cells::nozzle::Host, K));
    // H indexes the master array from here on, so the range is tested first.
    if (H < 1 || H > slot::kCount) {
        statusLine(e, n, "skipped: its host is not a component (" + std::to_string(H) + ")");
        return;
    }
    // A nozzle on the kettle cylinder is calculated with the data of the shell slot: diameter,
    // thickness, allowance and material all come from there.
    if (H == slot::KettleCylinder) H = slot::Shell;
    const long side = NozzleCurveFitSide(H, toInt(m.M(cells::general::ExchangerKind)));
    const long sideSlot = NozzleSideSlot(side);
    const float theta = m.M(cells::side::DesignTemp, sideSlot);
    // The side number is added to the word number, so the design pressures of the sides must stand
    // one after another in the run words.
    const float p = e.run.rc(rc::ShellSideDesignPressure + side);
    const float Do = m.M(col::OD, H);
    // The inside diameter counts only when no outside diameter is given. The 0 stored otherwise
    // shows in the record which of the two was used.
    const float Di = Do > 0.f ? 0.f : m.M(col::ID, H);
    const float c = m.M(cells::cylinder::CylinderAllowance, H);
    const float t = m.M(col::Thickness, H);
    const float tp = m.M(col::Thickness, slot::NozzlePad(n));
    const float dO = m.M(col::OD, K);
    const float cn = m.M(cells::nozzle::NeckCorrosion, K);
    const float tn0 = m.M(col::Thickness, K);
    const float hostMat = m.M(col::Material, H), neckMat = m.M(col::Material, K);
    const float padMat = m.M(col::Material, slot::NozzlePad(n));
    const float offset = m.M(cells::nozzle::PartOffset, slot::NozzleConnection(n));
    Loads read{};
    read[kRadial] = load(e, in::NozzleAxialForce(n), in::AllNozzlesRadialLoad);
    read[kCirc] = load(e, in::NozzleBendingMoment(n), in::AllNozzlesCircMoment);
    read[kLong] = load(e, in::NozzleMoment3840(n), in::AllNozzlesLongMoment);
    read[kTorsion] = load(e, in::NozzleMoment3850(n), in::AllNozzlesTorsion);

    const float L = e.run.rc(rc::LengthUnitsPerInch);
    const float units = m.M(cells::general::UnitSystem);
    // A unit system of 1 or below, including an empty 0, takes the US step; 2 is SI and anything
    // else metric. The moment step below must follow the same choice.
    const float dF = units <= 1.f        ? kStepForceUs
                     : units == kSiUnits ? kStepForceSi
                                         : kStepForceMetric;
    const float dM = units <= 1.f        ? kStepMomentUs
                     : units == kSiUnits ? kStepMomentSi
                                         : kStepMomentMetric;
    const float thetaRef =
        e.run.rc(rc::UnitSystem) >= 2.f ? TMPCNV(kRefTemperatureF, 1.f) : kRefTemperatureF;

    Geometry g;
    g.T = (t - c) + tp;
    // With an outside diameter the pad lies outside it. OD 24, t 0.5, c 0.125 and tp 0.25 give T =
    // 0.625 and Dm = 24 + 0.5 - 0.625 = 23.875.
    g.Dm = Do > 0.f ? Do + 2.f * tp - g.T : Di + g.T;
    g.tn = tn0 - cn;
    g.dm = dO - g.tn;
    // Must stand before the ratios, which divide by these lengths. Written as a negated "above 0"
    // so that a size that is not a number is refused too.
    if (!(g.T > 0.f && g.Dm > 0.f && g.tn > 0.f && g.dm > 0.f)) {
        statusLine(e, n, "skipped: no positive shell or neck thickness or mean diameter");
        return;
    }
    g.lambda = g.dm / g.Dm;
    g.Gamma = g.Dm / g.T;
    g.tau = g.tn / g.T;
    g.rho = g.dm / g.tn;

    // Allowable and yield strength at design temperature set the limits. The yield and tensile
    // strengths at the reference temperature serve only the ratio test.
    const float Sh = property(e, propcode::Allowable, hostMat, theta);
    const float Yh = property(e, propcode::Yield, hostMat, theta);
    const float Sn = property(e, propcode::Allowable, neckMat, theta);
    const float Yn = property(e, propcode::Yield, neckMat, theta);
    const float YhRef = property(e, propcode::Yield, hostMat, thetaRef);
    const float UhRef = property(e, propcode::Tensile, hostMat, thetaRef);
    const float YnRef = property(e, propcode::Yield, neckMat, thetaRef);
    const float UnRef = property(e, propcode::Tensile, neckMat, thetaRef);
    // An unknown tensile strength gives ratio 0, which would pass the 0.7 test; ratioUnknown below
    // catches that case.
    const float Rh = UhRef > 0.f ? YhRef / UhRef : 0.f;
    const float Rn = UnRef > 0.f ? YnRef / UnRef : 0.f;
    Limits a;
    // With S = 20000 and a yield strength of 27000 the limits are min(30000, 27000) = 27000 and
    // min(60000, 54000) = 54000.
    a.shell15 = limit(1.5f * Sh, Yh);
    a.nozzle15 = limit(1.5f * Sn, Yn);
    a.shell3 = limit(3.f * Sh, 2.f * Yh);
    a.nozzle3 = limit(3.f * Sn, 2.f * Yn);

    // A tensile strength that the databank does not give leaves the ratio unknown: the fits
    // are then not taken as valid for the material (as the ratio Y / 0 would say).
    const bool ratioUnknown = !(UhRef > 0.f) || !(UnRef > 0.f);
    if (ratioUnknown)
        statusLine(e, n, "no tensile strength of the host or nozzle material at the reference "
                         "temperature: the yield-to-tensile ratio is not known (Note 815)");
    // V, W and X only choose the notes; the calculation goes on regardless. V is about host type,
    // connection offset and material, W about torsion, X about the geometry ratios.
    const bool V = H > kLastCylinderHost || offset > 0.f || Rh > kRatioLimit ||
                   Rn > kRatioLimit || ratioUnknown;
    // Looks at the given torsion only, so a load search never raises this note.
    const bool W = read[kTorsion] > 0.f && (g.lambda < 0.125f || g.Gamma < 7.5f || g.Gamma > 99.f ||
                                            g.rho < 7.5f || g.rho > 198.f);
    // The lower bound of tau is lambda itself: with lambda 0.4, a tau of 0.35 is outside although
    // it is below 3.
    const bool X =
        g.lambda < 0.333f || g.Gamma < 20.f || g.Gamma > 250.f || g.tau < g.lambda || g.tau > 3.f;
    const float sp = p * g.Dm / (2.f * g.T);

    Flags f;
    Stresses s;
    Loads step{};
    bool noAdmissibleStep = false;
    // One load above 0 is enough for a single evaluation of the given loads. The found loads in
    // the record then stay 0.
    if (read[kRadial] > 0.f || read[kCirc] > 0.f || read[kLong] > 0.f || read[kTorsion] > 0.f) {
        s = evaluate(g, sp, read, L);
        check(s, a, f);
    } else {
        long steps = 0;
        for (; steps < kSearchBound; ++steps) {
            step[kRadial] += dF;
            step[kCirc] += dM;
            step[kLong] += dM;
            step[kTorsion] += dM;
            s = evaluate(g, sp, step, L);
            check(s, a, f);
            if (f.any()) break;
        }
        // At the bound the loads are not stepped back: the record gets the last step tried and its
        // stresses.
        if (steps == kSearchBound) {
            statusLine(e, n, "no limit reached by the load search");
        } else {
            // Back to the last step before a limit was broken, with the stresses worked out again
            // to match. In US units a stop at 570 lbf and 5700 lbf in leaves 560 and 5600. The
            // flags are not cleared and still tell of the step that stopped the search.
            step[kRadial] -= dF;
            step[kCirc] -= dM;
            step[kLong] -= dM;
            step[kTorsion] -= dM;
            s = evaluate(g, sp, step, L);
            // If the very first step breaks a limit, taking it off again leaves exactly 0, so the
            // comparison with 0 is exact.
            noAdmissibleStep = s.q[kCirc] == 0.f && s.q[kLong] == 0.f && s.q[kTorsion] == 0.f &&
                               s.q[kRadial] == 0.f;
        }
    }

    // The record.
    struct Stored {
        long word;
        float value;
    };
    // Pairs of record word and value, so that one loop both fills the buffer and tests each value
    // for being a finite number.
    const Stored words[] = {
        {fr::DesignTemp, theta},
        {fr::Pressure, p},
        {fr::HostOD, Do},
        {fr::HostID, Di},
        {fr::HostCorrosion, c},
        {fr::HostThickness, t},
        {fr::PadThickness, tp},
        {fr::EffectiveThk, g.T},
        {fr::MeanDiameter, g.Dm},
        {fr::NozzleOD, dO},
        {fr::NozzleCorrosion, cn},
        {fr::NozzleThkNominal, tn0},
        {fr::NozzleThk, g.tn},
        {fr::NozzleMeanDiameter, g.dm},
        {fr::HostYieldRatio, Rh},
        {fr::NozzleYieldRatio, Rn},
        {fr::HostYieldRef, YhRef},
        {fr::HostTensileRef, UhRef},
        {fr::NozzleYieldRef, YnRef},
        {fr::NozzleTensileRef, UnRef},
        {fr::HostMaterial, hostMat},
        {fr::NozzleMaterial, neckMat},
        {fr::PadMaterial, padMat},
        {fr::HostAllowable, Sh},
        {fr::NozzleAllowable, Sn},
        {fr::RadialLoad, read[kRadial]},
        {fr::CircMoment, read[kCirc]},
        {fr::LongMoment, read[kLong]},
        {fr::Torsion, read[kTorsion]},
        {fr::Lambda, g.lambda},
        {fr::Gamma, g.Gamma},
        {fr::Tau, g.tau},
        {fr::Rho, g.rho},
        {fr::PressureStress, sp},
        {fr::CircTerm, s.q[kCirc]},
        {fr::LongTerm, s.q[kLong]},
        {fr::TorsionTerm, s.q[kTorsion]},
        {fr::RadialTerm, s.q[kRadial]},
        {fr::NozzlePrimary, s.nozzle1},
        {fr::NozzleSecondary, s.nozzle2},
        {fr::ShellPrimary, s.shell1},
        {fr::NozzleRadius, s.r},
        {fr::DecayLength, s.ell},
        {fr::DecayFactor, s.k},
        {fr::ShellSecondary, s.shell2},
        {fr::NozzleAllowable15, 1.5f * Sn},
        {fr::ShellLimit3, a.shell3},
        {fr::NozzleLimit3, a.nozzle3},
        {fr::HostAllowable15, 1.5f * Sh},
        {fr::ShellLimit15, a.shell15},
        {fr::NozzleLimit15, a.nozzle15},
        {fr::FoundRadialLoad, step[kRadial]},
        {fr::FoundCircMoment, step[kCirc]},
        {fr::FoundLongMoment, step[kLong]},
        {fr::FoundTorsion, step[kTorsion]},
    };
    bool finite = true;
    for (const Stored& sv : words) {
        out(sv.word) = sv.value;
        finite = finite && std::isfinite(sv.value);
    }
    for (long w = fr::FirstStress; w <= fr::LastStress; ++w) {
        out(w) = s.w(w);
        finite = finite && std::isfinite(s.w(w));
    }

    using namespace code::msgno;
    // Posted before the finite test, so the user gets these notes even when no record follows.
    if (V) PUTMSG(e, FitOutsideValidity, msg::Note, 0, 0, 0, 0.f, 0.f);
    if (W) PUTMSG(e, FitTorsionRange, msg::Note, 0, 0, 0, 0.f, 0.f);
    if (X) PUTMSG(e, FitOutsideRange, msg::Note, 0, 0, 0, 0.f, 0.f);
    // One infinite or undefined value drops the whole record, and the stress warnings with it.
    if (!finite) {
        statusLine(e, n, "no record: a stress is no number");
        return;
    }
    // Copies, because a warning for the combined stress of a member takes the place of its
    // single-term flag. The copies, not f, go into the record.
    bool shellTerm = f.shellTerm, nozzleTerm = f.nozzleTerm;
    // Without an admissible step s holds the stresses of pressure alone, and no stress warnings
    // are posted for them.
    if (!noAdmissibleStep) {
        if (X || V) PUTMSG(e, FitEvaluatedOutside, msg::Note, 0, 0, 0, 0.f, 0.f);
        if (s.shell2 > a.shell15)
            PUTMSG(e, FitShellLocalMembrane, msg::Warning, 0, 0, 0, s.shell2, a.shell15);
        if (s.nozzle2 > a.nozzle15)
            PUTMSG(e, FitNozzleLocalMembrane, msg::Warning, 0, 0, 0, s.nozzle2, a.nozzle15);
        if (s.shell1 > a.shell3) {
            PUTMSG(e, FitShellPrimarySecondary, msg::Warning, 0, 0, 0, s.shell1, a.shell3);
            shellTerm = false;
        }
        if (s.nozzle1 > a.nozzle3) {
            PUTMSG(e, FitNozzlePrimarySecondary, msg::Warning, 0, 0, 0, s.nozzle1, a.nozzle3);
            nozzleTerm = false;
        }
        if (shellTerm || nozzleTerm) PUTMSG(e, FitSingleTerm, msg::Warning, 0, 0, 0, 0.f, 0.f);
    }
    // Set after the warnings, which may clear them, and before the write, which takes its words
    // from this buffer.
    out(fr::ShellTermFlag) = shellTerm ? 1.f : 0.f;
    out(fr::NozzleTermFlag) = nozzleTerm ? 1.f : 0.f;
    if (noAdmissibleStep) return;
    std::int64_t status = 0;
    DSKIO(e, compstore::Write, compstore::FromOut, nozrec::kCurveFitBlocks, nozrec::CurveFitKey(n),
          status);
}

}  // namespace

void NZLFIT(Engine& e) {
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long K = slot::NozzleNeck(n);
        // Messages are posted for the current component, so this has to be set before nozzle()
        // runs.
        e.run.rc(rc::CurrentComponent) = static_cast<float>(K);
        // A neck without a material marks a nozzle that is not there; it is passed over without a
        // status line.
        if (!(e.master.M(col::Material, K) > 0.f)) continue;
        nozzle(e, n);
    }
    // Leaves the shared buffer empty for the next step, whichever way the last nozzle ended.
    for (long i = 1; i <= compstore::kMissingZeroWords; ++i) e.store.out(i) = 0.f;
}

}  // namespace kalvo
