// The shell's buckling and equivalent stress under the combined design loads (Division 2
// rules for cylindrical shells): eight load combinations with the internal and the external
// design pressure, the allowable axial, column, bending and shear stresses, the
// interaction with external pressure and the interaction ratios.

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/general.h"
#include "core/cells/supports.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "extpress/div2check.h"
#include "extpress/steps.h"
#include "run/messages.h"
#include "run/results.h"

namespace kalvo {

namespace {

constexpr float kPi = 3.141593f;
constexpr float kNoValue = -1.0e35f;  // an input load at or below it is no load
constexpr float kDefaultFS = 2.f;     // the largest design factor of the hoop check
constexpr std::int64_t kMsgOverstress = 872;
constexpr long kKettleShellType = 60;  // shell type code of a kettle: slot 127's cylinder
constexpr long kKettleRecord = 5;      // its Division 2 material record
constexpr long kCases = 10;
namespace cyl = cells::cylinder;

// Turns the no-load marker into 0, so the sums below can take a blank input as it is. A blank and
// an entered 0 are the same from here on, and both trigger the defaults for F1, M3 and M4.
float load(const Engine& e, long id) {
    const float v = e.input.cell(id);
    return v <= kNoValue ? 0.f : v;
}

}  // namespace

// Finds x in 0..1 where x²(c² + 0.6c) + x^(2n) = 1 by bisection. With c and n above 0 the function
// rises from -1 at x = 0 to c² + 0.6c at x = 1, so the root is bracketed. With c = 1 and n = 1 the
// first midpoint 0.5 gives -0.35 and moves lo up, the next, 0.75, gives 0.4625 and moves hi down;
// the search closes in on 0.620.
float BKBISC(float c, float n) {
    auto g = [&](float x) { return x * x * (c * c + 0.6f * c) + std::pow(x, 2.f * n) - 1.f; };
    float lo = 0.f, hi = 1.f;
    // ln(100000)/0.69314 + 1 is 17.6, cut to 17. The last bracket is 2^-17, about 0.0000076 wide,
    // and its midpoint is returned.
    constexpr int kHalvings = 17;  // int(ln(1/0.00001)/0.69314 + 1)
    for (int i = 0; i < kHalvings; ++i) {
        const float x = 0.5f * (lo + hi);
        const float v = g(x);
        if (v == 0.f) return x;
        (v > 0.f ? hi : lo) = x;
    }
    return 0.5f * (lo + hi);
}

// Acts only when the design load option is 2; otherwise the results of an earlier call stay as
// they are. The work runs in a fixed order: combinations, geometry, allowables, stresses,
// interaction, governing values. `computed` is set only after the geometry check has passed, so a
// reader must test it: after the early return the loads are filled in but no stress is.
void V_CMBLOD(Engine& e) {
    if (e.input.cell(in::DesignLoadOption) != 2.f) return;
    CombinedLoadResults& r = e.extpress.combinedLoads;
    r = CombinedLoadResults{};
    const MasterArray& m = e.master;

    // Units.
    const long u = toInt(e.run.rc(rc::UnitSystem));
    // The pressures are scaled by fp before they meet stresses and moduli in one formula: an
    // entered 10 becomes 1 in system 2 and 0.1 from system 3 on. fm scales the wind and seismic
    // moments of the master array only; entered design moments are used as they are.
    const float fp = u == 2 ? 0.1f : u >= 3 ? 0.01f : 1.f;
    const float fm = u >= 2 ? 1000.f : 12.f;

    // Material, pressures, geometry.
    const bool kettle = toInt(m.M(col::TypeCode, slot::Shell)) == kKettleShellType;
    const Div2MatRecA& mat = e.div2.recA(kettle ? kKettleRecord : 1);
    const float Sy = mat(div2w::Yield), E = mat(div2w::Modulus), S = mat(div2w::Allowable);
    const float P = e.input.cell(in::ShellSideDesignPressure) * fp;
    // Always negative or zero, whatever sign was entered: 15 and -15 both give -15 before scaling.
    // The stress formulas rely on this sign, while fh and fxp take the magnitude back.
    const float Pe = -std::fabs(e.input.cell(in::ShellSideVacuumPressure) * fp);
    const float Ps = m.M(cells::bundle::ShellSideStaticHead) * fp;
    const long gs = kettle ? slot::KettleCylinder : slot::Shell;
    const float Do = m.M(col::OD, gs), t = m.M(col::Thickness, gs);
    const float c = m.M(cyl::CylinderAllowance, slot::Shell);
    const float Ri = m.M(col::ID, slot::Shell) / 2.f;
    float Lu = m.M(cyl::DesignLength, slot::Shell);
    // The band length stands in only when the shell has no design length. A kettle then overrides
    // both with the length of its own cylinder, even when that is 0, which the geometry check
    // below rejects.
    if (Lu == 0.f) Lu = m.M(cyl::ShellBandLengthGiven);
    if (kettle) Lu = m.M(cyl::DesignLength, slot::KettleCylinder);
    const float ewUsed = m.M(cyl::EfficiencyUsed, slot::Efficiency(slot::Shell));
    // Ew divides the stresses later, so a missing efficiency becomes 1 instead of 0.
    r.Ew = ewUsed > 0.f ? ewUsed : 1.f;
    r.FS = m.M(cyl::ShellDiv2DesignFactor);
    r.Fha = m.M(cyl::ShellDiv2Fha);
    if (!(r.FS > 0.f)) {
        e.platform.host.log(1, " V_CMBLOD - no design factor of the shell's hoop check: FS 2.0");
        r.FS = kDefaultFS;
    }
    const float FS = r.FS, Fha = r.Fha, Ew = r.Ew;
    r.P = P;
    r.Ps = Ps;
    r.Pe = Pe;
    r.S = S;
    r.Ey = E;

    // Load cases.
    std::array<float, kCases> forces{}, moments{}, torsions{}, shears{};
    // Relies on the ten input ids of each load kind being consecutive. All ten are kept for the
    // results file, but only the first eight torsions and shears enter the combinations.
    for (long k = 0; k < kCases; ++k) {
        const auto i = static_cast<std::size_t>(k);
        forces[i] = load(e, in::DesignLoadForce1 + k);
        moments[i] = load(e, in::DesignLoadMoment1 + k);
        torsions[i] = load(e, in::DesignLoadTorsion1 + k);
        shears[i] = load(e, in::DesignLoadShear1 + k);
    }
    float F1 = forces[0];
    // Compression is negative in the axial stress sum, so the weight comes in with a minus sign
    // when no first force was entered.
    if (F1 == 0.f) F1 = -m.M(cells::general::FullWeight);
    const float F2 = forces[1], F5 = forces[4], F6 = forces[5];
    const float V3 = shears[2], V4 = shears[3];
    float M3 = moments[2], M4 = moments[3];
    // Selection 2 uses the entered moments alone. Otherwise a zero M4 takes the wind moment and a
    // zero M3 the seismic one; 3 then drops the seismic moment and 4 the wind moment, even if it
    // was entered. The defaults must therefore come before the two resets.
    const float selection = e.input.cell(in::DesignLoadSelection);
    if (selection != 2.f) {
        if (M4 == 0.f) M4 = m.M(cells::supports::WindMoment) * fm;
        if (M3 == 0.f) M3 = m.M(cells::supports::SeismicMoment) * fm;
        if (selection == 3.f) M3 = 0.f;
        if (selection == 4.f) M4 = 0.f;
    }
    r.axialLoads = {F1, F2, F5, F6};
    r.designMoments = {M3, M4};

    // Combinations.
    const int cases = Pe != 0.f ? 2 : 1;
    for (int j = 0; j < cases; ++j) {
        const float p = j == 0 ? P : Pe;
        const float ps = j == 0 ? Ps : 0.f;
        // The static head goes with internal pressure only. With p = 100 and ps = 5 the eight
        // pressures are 105 three times, 95 three times, 0 and -5.
        const std::array<float, 8> pc = {p + ps,        p + ps,        p + ps, 0.9f * p + ps,
                                         0.9f * p + ps, 0.9f * p + ps, 0.f,    -std::fabs(ps)};
        // With F1 = -10, F2 = 4 and F5 = 8 the fourth combination is -10 + 3 + 6 = -1 and the
        // seventh is -6.
        const std::array<float, 8> fc = {F1,        F1 + F2,
                                         F1 + F5,   F1 + 0.75f * F2 + 0.75f * F5,
                                         F1,        F1 + 0.75f * F2 + 0.75f * F5,
                                         0.6f * F1, F1 + F6};
        // 0.525 is 0.75 x 0.7, so the seismic moment keeps its 0.7 in the reduced combinations. M4
        // = 100 and M3 = 200 give mBig = 140 and mMid = 105.
        const float mBig = std::max(M4, 0.7f * M3), mMid = std::max(0.75f * M4, 0.525f * M3);
        const std::array<float, 8> mc = {0.f, 0.f, 0.f, 0.f, mBig, mMid, mBig, 0.f};
        for (std::size_t k = 0; k < 8; ++k) {
            r.pressure[k][j] = pc[k];
            r.force[k][j] = fc[k];
            r.moment[k][j] = mc[k];
            r.torsion[k][j] = torsions[k];
            r.shear[k][j] = shears[k];
        }
        // Combinations 5 to 7 replace the entered shear copied by the loop above with the larger
        // of the fourth and the factored third entry, so this has to follow the loop.
        r.shear[4][j] = r.shear[6][j] = std::max(V4, 0.7f * V3);
        r.shear[5][j] = std::max(0.75f * V4, 0.525f * V3);
    }

    // Geometry.
    r.Do = Do;
    r.t = t;
    r.c = c;
    r.Lu = Lu;
    r.D = Do - 2.f * t;
    r.Dc = r.D + 2.f * c;
    r.tc = t - c;
    r.R = Do / 2.f;
    r.Rm = r.R - r.tc / 2.f;
    const float Dc = r.Dc, tc = r.tc;
    // The conditions are written as negations so that a NaN fails them too. They protect the
    // divisions, roots and logarithms below; Dc = 0, a solid section, is let through and handled
    // where the logarithm is taken.
    if (!(Do > 0.f) || !(tc > 0.f) || !(Dc >= 0.f) || !(Lu > 0.f) || !(E > 0.f) || !(Sy > 0.f)) {
        e.platform.host.log(1,
                            " V_CMBLOD - shell geometry or Division 2 material values "
                            "missing: no combined-load check");
        return;
    }
    r.reinforcement1 = 2.5f * std::sqrt(Dc / 2.f * tc);
    r.reinforcement2 = 2.5f * std::sqrt(Ri * t);
    r.A = kPi * (Do * Do - Dc * Dc) / 4.f;
    r.Z = kPi * (std::pow(Do, 4.f) - std::pow(Dc, 4.f)) / (32.f * Do);
    // Both stresses use the magnitude of Pe and are positive in compression: fh in the hoop
    // direction on the corroded wall, fxp from the pressure on the ends over the metal area.
    r.fh = std::fabs(Pe) * Do / (2.f * tc);
    r.fxp = r.A > 0.f ? std::fabs(Pe) * kPi * Dc * Dc / (4.f * r.A) : 0.f;
    r.rg = 0.25f * std::sqrt(Do * Do + Dc * Dc);
    r.RiOverT = Ri / t;
    r.Mx = Lu / std::sqrt(r.R * tc);
    r.K = 2.1f;
    r.DoT = Do / tc;
    r.MxLimit = 4.347f * r.DoT;
    const float doT = r.DoT, Mx = r.Mx;

    // Shape tolerance.
    const float rmT = r.Rm / tc;
    r.c1 = std::min(2.28f * std::pow(rmT, 0.54f), 2.8f);
    r.d1 = std::min(0.38f * std::pow(rmT, 0.044f), 0.485f);
    r.n = r.c1 * std::pow(std::sqrt(rmT) * r.Rm / Lu, r.d1);
    r.Lec = 2.f * r.Rm * std::sin(kPi / (2.f * r.n));
    r.ec = 0.0165f * tc * std::pow(r.Lec / std::sqrt(r.Rm * tc) + 3.25f, 1.069f);
    r.e = std::min(r.ec, 2.f * tc);
    r.e0 = 0.002f * r.Rm;
    r.Le = std::min(4.f * std::sqrt(r.Rm * tc), Lu);

    // Axial compression.
    if (doT <= 135.f)
        r.Fxa1 = Sy / FS;
    else if (doT < 600.f)
        r.Fxa1 = 466.f * Sy / (FS * (doT + 331.f));
    else if (doT <= 2000.f)
        r.Fxa1 = 0.5f * Sy / FS;
    // The pieces nearly meet at their limits: 3.13/1.5^0.42 is 2.64 and 3.13/15^0.42 is 1.004. The
    // same holds for Cxe below, where 409/(1247 + 389) is 0.25. Changing one constant alone opens
    // a step.
    r.Cx = Mx <= 1.5f ? 2.64f : Mx < 15.f ? 3.13f / std::pow(Mx, 0.42f) : 1.f;
    if (doT < 1247.f)
        r.Cxe = std::min(409.f * r.Cx / (doT + 389.f), 0.9f);
    else if (doT <= 2000.f)
        r.Cxe = 0.25f * r.Cx;
    r.Fxe = r.Cxe * E * tc / Do;
    r.FxeOverFS = r.Fxe / FS;
    const float fxeFs = r.FxeOverFS;
    // A zero on either side means no value was found, not a limit of 0, so the other one is taken;
    // with both present the smaller governs.
    r.Fxa = (r.Fxa1 != 0.f && fxeFs != 0.f) ? std::min(r.Fxa1, fxeFs)
                                            : (r.Fxa1 != 0.f ? r.Fxa1 : fxeFs);
    // Column buckling.
    r.slenderness = r.K * Lu / r.rg;
    const float slender = r.slenderness;
    // Fxa x FS takes the design factor out again, as the column parameter works on the unfactored
    // stress. Slenderness 50, Fxa x FS = 30000 and E = 29000000 give 15.92 x 0.0322 = 0.512.
    r.lambdaC = slender / kPi * std::sqrt(r.Fxa * FS / E);
    // Outside these limits Fca keeps its reset value. For lambdaC = 0.512 the lower form gives
    // 0.911 Fxa; the two forms agree at 1.147, both near 0.669 Fxa.
    if (r.lambdaC > 0.15f && slender < 200.f)
        r.Fca = r.lambdaC >= 1.147f ? 0.88f * r.Fxa / (r.lambdaC * r.lambdaC)
                                    : r.Fxa * std::pow(1.f - 0.74f * (r.lambdaC - 0.15f), 0.3f);
    // Bending.
    r.gamma = Sy * Do / (E * tc);
    // From Do/t 135 to 2000 bending takes the axial allowable. The neighbouring ranges join on:
    // 466/(135 + 331) is 1, 466/(100 + 331) is 1.081, and 1.4 - 2.9 x 0.11 is 1.081 as well.
    if (doT >= 135.f && doT <= 2000.f)
        r.Fba = r.Fxa;
    else if (doT >= 100.f && doT < 135.f)
        r.Fba = 466.f * Sy / (FS * (doT + 331.f));
    else if (doT < 100.f)
        r.Fba = r.gamma >= 0.11f ? 1.081f * Sy / FS : Sy * (1.4f - 2.9f * r.gamma) / FS;
    // Shear.
    if (Mx <= 1.5f)
        r.Cv = 4.454f;
    else if (Mx < 26.f)
        r.Cv = 9.64f / (Mx * Mx) * std::sqrt(1.f + 0.0239f * Mx * Mx * Mx);
    else if (Mx < r.MxLimit)
        r.Cv = 1.492f / std::sqrt(Mx);
    else
        r.Cv = 0.716f * std::sqrt(tc / Do);
    r.alphaV = doT <= 500.f ? 0.8f : 1.389f - 0.218f * std::log10(doT);
    r.Fve = r.alphaV * r.Cv * E * tc / Do;
    r.FveOverSy = r.Fve / Sy;
    const float fveSy = r.FveOverSy;
    // Reduces the elastic shear stress once it nears yield. A ratio of 1 gives 0.53; at 1.7 both
    // upper forms give 0.353.
    r.etaV = fveSy <= 0.48f ? 1.f : fveSy < 1.7f ? 0.43f / fveSy + 0.1f : 0.6f / fveSy;
    r.Fva = r.etaV * r.Fve / FS;

    // Stresses.
    const float do2 = Do * Do - Dc * Dc;
    const float do4 = std::pow(Do, 4.f) - std::pow(Dc, 4.f);
    const float lnRatio = Dc > 0.f ? std::log(Do / Dc) : 0.f;
    for (int j = 0; j < cases; ++j) {
        for (std::size_t k = 0; k < 8; ++k) {
            const float pc = r.pressure[k][j], fc = r.force[k][j], mc = r.moment[k][j];
            // s = 0 adds the bending stress and s = 1 subtracts it, covering the two opposite
            // sides of the shell.
            for (int s = 0; s < 2; ++s) {
                const float sign = s == 0 ? 1.f : -1.f;
                const float st = lnRatio > 0.f ? pc / (Ew * lnRatio) : 0.f;
                const float sx = (pc * Dc * Dc / do2 + 4.f * fc / (kPi * do2) +
                                  sign * 32.f * mc * Do / (kPi * do4)) /
                                 Ew;
                const float ta = 16.f * r.torsion[k][j] * Do / (kPi * do4);
                // Principal stresses of the hoop, axial and shear stresses in the wall; the third,
                // s3, is the mean through the wall of -pc inside and 0 outside.
                const float root = std::sqrt((st - sx) * (st - sx) + 4.f * ta * ta);
                const float s1 = 0.5f * (st + sx + root), s2 = 0.5f * (st + sx - root);
                const float s3 = -0.5f * pc;
                r.hoop[k][j][s] = st;
                r.axial[k][j][s] = sx;
                r.tau[k][j][s] = ta;
                r.sigma1[k][j][s] = s1;
                r.sigma2[k][j][s] = s2;
                r.sigma3[k][j][s] = s3;
                // 0.7071068 is 1/sqrt(2), which makes a single stress its own equivalent: 100, 0,
                // 0 gives 0.7071 x sqrt(20000) = 100.
                r.equivalent[k][j][s] =
                    0.7071068f * std::sqrt((s1 - s2) * (s1 - s2) + (s2 - s3) * (s2 - s3) +
                                           (s3 - s1) * (s3 - s1));
            }
            r.fb[k][j] = r.Z > 0.f ? mc / r.Z : 0.f;
            r.fa[k][j] = std::fabs(fc) / r.A;
            r.fv[k][j] = r.shear[k][j] / r.A;  // sin 90 deg
        }
    }

    // 9, 10. External pressure: interaction and ratios.
    if (cases == 2) {
        r.C2 = (r.Fxa * FS + Fha * FS) / Sy - 1.f;
        const float kl = r.K * Lu / r.rg;
        r.Fe = kPi * kPi * E / (kl * kl);
        for (std::size_t k = 0; k < 8; ++k) {
            const float fa = r.fa[k][1], fb = r.fb[k][1], fv = r.fv[k][1];
            // Stores fx and C1 for the combination and derives Fxha and Fhxa from them; a zero
            // input or a sum not above 0 leaves the reset value of Fxha. With Fxa = 10000, Fha =
            // 5000, C1 = 2 and C2 = 0 the sum is 2e-8, so Fxha = 7071 and Fhxa = 3536.
            auto fxha = [&](float fx) {
                r.fx[k] = fx;
                r.C1[k] = r.fh != 0.f ? fx / r.fh : 0.f;
                const float C1 = r.C1[k];
                if (C1 == 0.f || r.Fxa == 0.f || Fha == 0.f) return;
                const float sum =
                    1.f / (r.Fxa * r.Fxa) - r.C2 / (C1 * r.Fxa * Fha) + 1.f / (C1 * C1 * Fha * Fha);
                if (sum > 0.f) r.Fxha[k] = 1.f / std::sqrt(sum);
                r.Fhxa[k] = r.Fxha[k] / C1;
            };
            // A short column counts the end pressure in fx. Up to lambdaC 1.2 fx is the load's
            // stress alone, and the end pressure lowers the column allowable instead. Beyond 1.2
            // neither Fah nor a ratio is set.
            if (r.lambdaC <= 0.15f) {
                fxha(fa + r.fxp);
                r.Fah[k] = r.Fxha[k];
            } else if (r.lambdaC <= 1.2f) {
                fxha(fa);
                r.Fah[k] = std::min(r.Fxha[k], r.Fca * (1.f - r.fxp / Sy));
            }
            if (fb != 0.f && r.fh != 0.f && r.Fba != 0.f) {
                r.C4[k] = fb / r.fh * (Fha / r.Fba);
                // The exponent falls as the hoop allowable nears yield: Fha x FS at half of Sy
                // gives n = 3, so BKBISC works with x^6.
                const float n = 5.f - 4.f * Fha * FS / Sy;
                if (r.C4[k] != 0.f) {
                    r.C3[k] = BKBISC(r.C4[k], n);
                    r.Fbha[k] = r.C3[k] * r.C4[k] * r.Fba;
                    r.Fhba[k] = r.Fbha[k] * r.fh / fb;
                }
            }
            if (r.fh != 0.f) r.C5[k] = fv / r.fh;
            if (r.C5[k] > 0.f && Fha > 0.f) {
                // Fvha is the positive root of (v/Fva)² + v/(C5 Fha) = 1. Fva = 4 and C5 x Fha =
                // 8/3 give q = 3 and Fvha = 5 - 3 = 2.
                const float q = r.Fva * r.Fva / (2.f * r.C5[k] * Fha);
                r.Fvha[k] = std::sqrt(q * q + r.Fva * r.Fva) - q;
                r.Fhva[k] = r.Fvha[k] / r.C5[k];
            }
            // Ratios.
            r.Ks[k] = r.Fva > 0.f ? 1.f - (fv / r.Fva) * (fv / r.Fva) : 1.f;
            // Magnifies the bending term as fa x FS approaches Fe: at half of it delta is 2. At or
            // above Fe there is no finite factor and delta is 0.
            const float denom = 1.f - fa * FS / r.Fe;
            r.delta[k] = denom > 0.f ? 1.f / denom : 0.f;
            // The ratio, kept also under its form, with fa/(Ks fah) beside it.
            auto ratio = [&](float fah, float fbha, bool slenderForm,
                             std::array<CombinedLoadResults::PerComb, 3>& forms,
                             CombinedLoadResults::PerComb& axialRatio) {
                const float ks = r.Ks[k];
                if (!(ks > 0.f) || !(fah > 0.f) || !(fbha > 0.f)) return 0.f;
                const float q = fa / (ks * fah);
                axialRatio[k] = q;
                std::size_t form = 0;
                float v = 0.f;
                if (!slenderForm) {
                    v = std::pow(q, 1.7f) + fb / (ks * fbha);
                } else if (q >= 0.2f) {
                    form = 1;
                    v = q + 8.f * r.delta[k] * fb / (9.f * ks * fbha);
                } else {
                    form = 2;
                    v = fa / (2.f * ks * fah) + r.delta[k] * fb / (ks * fbha);
                }
                forms[form][k] = v;
                return v;
            };
            if (r.lambdaC <= 0.15f) {
                r.ratio[k] = ratio(r.Fah[k], r.Fbha[k], false, r.ratioForm, r.axialRatio);
                r.ratioNoPressure[k] = ratio(r.Fxa, r.Fba, false, r.ratioFormNoPressure,
                                             r.axialRatioNoPressure);
            } else if (r.lambdaC <= 1.2f) {
                r.ratio[k] = ratio(r.Fah[k], r.Fbha[k], true, r.ratioForm, r.axialRatio);
                r.ratioNoPressure[k] = ratio(r.Fca, r.Fba, true, r.ratioFormNoPressure,
                                             r.axialRatioNoPressure);
            }
        }
    }

    // Governing values.
    const std::array<const CombinedLoadResults::PerComb*, 5> families = {&r.Fah, &r.Fbha, &r.Fhba,
                                                                         &r.Fvha, &r.Fhva};
    // Order matters: governing[0] to [4] belong to these families in turn. The exact comparison
    // with the maximum is sound because it is one of the compared values, and ties mark several
    // combinations.
    for (std::size_t f = 0; f < families.size(); ++f) {
        const auto& v = *families[f];
        auto& g = r.governing[f];
        const int j = 1;  // the interaction exists with external pressure only
        g.max[j] = *std::max_element(v.begin(), v.end());
        for (std::size_t k = 0; k < 8; ++k) g.reached[j][k] = cases == 2 && v[k] == g.max[j];
    }
    for (int j = 0; j < cases; ++j)
        for (int s = 0; s < 2; ++s) {
            // Combination numbers start at 1. The >= lets the last of equal stresses win, while
            // the marks keep them all: equal maxima in 2 and 5 give best = 5 with both marked.
            int best = 1;
            for (std::size_t k = 0; k < 8; ++k)
                if (r.equivalent[k][j][s] >= r.equivalent[static_cast<std::size_t>(best - 1)][j][s])
                    best = static_cast<int>(k) + 1;
            r.equivalentCombination[j][s] = best;
            const float largest = r.equivalent[static_cast<std::size_t>(best - 1)][j][s];
            for (std::size_t k = 0; k < 8; ++k)
                r.equivalentMarks[j][s][k] =
                    r.equivalent[k][j][s] == largest ? static_cast<int>(k) + 1 : 0;
        }
    // 3 (end). The shape-tolerance value with external pressure.
    if (cases == 2 && r.e0 > 0.f && r.e > 0.f) {
        r.Fq = (0.944f - std::fabs(0.286f * std::log10(0.0005f * r.e / r.e0))) * E * tc / r.Rm;
        r.FqValue = (r.Fxa * FS - r.Fq) / FS;
    }
    r.computed = true;

    // Warnings.
    if (S > 0.f)
        for (int s = 0; s < 2; ++s)
            for (int j = 0; j < cases; ++j)
                for (std::size_t k = 0; k < 8; ++k)
                    if (r.equivalent[k][j][s] > S) {
                        // Set before each message. There is one message for every combination,
                        // pressure case and bending sign above S, so a single load can produce
                        // several.
                        e.run.rc(rc::CurrentComponent) = 1.f;
                        PUTMSG(e, kMsgOverstress, msg::Warning, 0, 0, 0, r.equivalent[k][j][s], S);
                    }

    // Results file.
    WriteResultRealList(e, "DesignLoadBendMoment", moments);
    WriteResultRealList(e, "DesignLoadTorsMoment", torsions);
    WriteResultRealList(e, "DesignLoadForces", forces);
    // Reads the ten names as one block of 400 characters, which requires the entries to lie back
    // to back at 40 characters each.
    const auto& names = e.input.exportTexts.designLoadNames;
    WriteResultTextList(e, "DesignLoadNames", std::string_view(names.data()->c.data(), kCases * 40),
                        40, static_cast<std::int32_t>(kCases));
    WriteResultRealList(e, "DesignLoadShearForces", shears);
}

}  // namespace kalvo
