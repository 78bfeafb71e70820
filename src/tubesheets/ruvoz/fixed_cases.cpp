// Fixed tubesheet by the RUVOZ rules: one evaluation of one load case. From the case's
// pressures and differential expansion and the quantities of the evaluation it forms the
// equivalent pressure and the stresses of tubesheet, tubes, tube-to-tubesheet joints, shell
// and channel, compares them with their limits (every comparison strict: a stress exactly
// at its limit passes) and raises the check flags. A quotient whose divisor is 0 is 0; the
// divisors a design can meet (the edge-load denominator, C_m, X_a k) say so once per call
// in the status log. Every value reaches its record word finite.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/records/ruvozfix.h"
#include "core/words.h"
#include "engine.h"
#include "tubesheets/ruvoz/chartfit.h"
#include "tubesheets/ruvoz/comparison.h"
#include "tubesheets/ruvoz/fixed.h"

namespace kalvo {
namespace {

namespace wk = ruvozfix::work;
namespace ra = ruvozfix::a;
namespace rb = ruvozfix::b;
namespace tb = ruvozfix::table;
using ruvozfix::perCase;

// One evaluation runs in two layers: tscfixCase has tscfixTerms form the terms for the trial
// thickness and pass, then a LoadCase object works out the single case from them. Its steps hand
// results to one another through the last-case result in e.ruvoz.fixed, so their order matters.
// The wall stresses and the Euler stress of the equivalent-pressure half feed the edge-load half.
// Failures in the first half raise flags that stay set from case to case, while the second half
// fills reporting flags that start anew. Results go to the records and tables last, apart from
// those reporting flags, which are written where they are formed.
constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
constexpr long kFirstThermalCase = 4;
constexpr float kStiffEdge = 100.f;         // k of a very stiff edge for Z_s
constexpr float kThermalTubeFactor = 1.5f;  // limits of the equivalent stresses with gamma_c > 0
constexpr float kEdgeBendingFactor = 3.f;   // shell and channel bending limits / allowable
// Joint allowables as shares of S_m by joint type.
constexpr float kJointShareCap = 0.6f, kJointWelded = 0.8f;
// Tube buckling of the equivalent-pressure analysis.
constexpr float kBucklingSlope = 0.206f, kBucklingCurve = 0.2f, kPressureMargin = 1.1f;
// Tube buckling of the edge-load analysis.
constexpr float kEulerShare = 0.91f, kYieldShare = 1.14f, kPressureShare = 1.26f;

// Kinds of zero divisor, each reported once per call.
enum Divisor : std::uint32_t { kEdgeLoad = 1u, kJunction = 2u, kStiffEdgeFactor = 4u };

// Turns infinity and not-a-number into 0, so an overflow in one term cannot spread through the
// stresses that are built on it.
float fin(float v) {
    return std::isfinite(v) ? v : 0.f;
}
// Covers an overflowing quotient as well as a zero divisor: both give 0, and neither is reported.
// Divisors that deserve a status line go through LoadCase::guarded instead.
float quot(float a, float b) {
    return b != 0.f ? fin(a / b) : 0.f;
}
float flag(bool set) {
    return set ? 1.f : 0.f;
}
float max3(float a, float b, float c) {
    return std::max(a, std::max(b, c));
}

// A short-lived view of the call's state for one case. Its results live in e.ruvoz.fixed.last, not
// in the object, so they remain readable after it is gone and until the next case overwrites them.
class LoadCase {
  public:
    LoadCase(Engine& e, long c)
        : e_(e), s_(e.ruvoz.fixed), p_(s_.plate), t_(s_.terms), r_(s_.last), c_(c) {}
    float run(float h);

  private:
    float W(long w) const { return e_.store.work(w); }
    float getB(long w) const { return e_.store.in(w); }
    // Both record writers pass values through fin, so a not-finite result reaches its word as 0.
    // Writing to the records directly would bypass that rule.
    void A(long w, float v) { e_.store.out(w) = fin(v); }
    void B(long w, float v) { e_.store.in(w) = fin(v); }
    bool thermal() const { return c_ >= kFirstThermalCase; }
    long config() const { return toInt(W(wk::Configuration)); }
    // Raises a flag but does not lower it, so a failure in case 2 is still visible after case 7
    // has passed. Clearing the flags between trial thicknesses is left to the caller.
    void check(long f, bool fails) {
        if (fails) s_.checkFlags[static_cast<std::size_t>(f)] = 1.f;
    }
    // a / b for a divisor the design can make 0: 0 then, with one status line per call.
    float guarded(float a, float b, Divisor kind, const char* what);

    void loads();
    void plate(float h);
    void tubes();
    void joint(float h);
    void buckling();
    void shell();
    void edgeLoad();
    void edgeShellAndJunctions();
    void records();
    void tables();

    Engine& e_;
    // The state reference must stay declared ahead of the plate, terms and result references:
    // members are initialised in declaration order, and those three bind to parts of it.
    RuvozFixState& s_;
    const RuvozFixPlate& p_;
    const RuvozFixTerms& t_;
    RuvozFixCase& r_;
    long c_;
};

float LoadCase::guarded(float a, float b, Divisor kind, const char* what) {
    // The second test also catches a divisor so small that the quotient overflows; it is treated
    // and reported like a zero.
    if (b != 0.f && std::isfinite(a / b)) return a / b;
    // Each kind owns one bit of the mask. After an edge-load report (1) and a stiff-edge report
    // (4) the mask is 5, so later cases stay silent on both while a junction divisor (2) can still
    // be reported. The line therefore names just the first case that met the divisor.
    if (!(s_.divisorsReported & kind)) {
        s_.divisorsReported |= kind;
        ruvozStatusLine(e_, kStatusLevel,
                        std::string("RUVOZ fixed tubesheet: ") + what +
                            " has a zero divisor in load case " + std::to_string(c_) +
                            "; the value is taken as 0");
    }
    return 0.f;
}

// The case table: cases 1 to 3 pressure alone, 4 to 7 with the differential expansion.
void LoadCase::loads() {
    // Read column by column: case 1 has tube pressure, case 2 shell pressure, case 3 both and case
    // 4 neither, leaving the differential expansion alone. Cases 5 to 7 repeat the pressures of 1
    // to 3 with the expansion added, which is why kFirstThermalCase must agree with the order of
    // these rows.
    static constexpr bool kShell[] = {false, true, true, false, false, true, true};
    static constexpr bool kTube[] = {true, false, true, false, true, false, true};
    const auto i = static_cast<std::size_t>(c_ - 1);
    r_.ps = kShell[i] ? s_.shellPressure : 0.f;
    r_.pt = kTube[i] ? s_.tubePressure : 0.f;
    r_.gamma = thermal() ? t_.gamma : 0.f;
}

// Equivalent pressure, tubesheet bending and shear, and the thicknesses they require.
void LoadCase::plate(float h) {
    // The two pressures enter with opposite signs, so the result can be negative. The sign is kept
    // because the tube, shell and channel stresses depend on it; the plate checks below take
    // magnitudes.
    r_.pe = fin(t_.zp * (t_.ys * r_.ps - t_.yt * r_.pt + (t_.kw / 2.f) * r_.gamma));
    const float hr = p_.grooveBelowAllowance, de = p_.equivalentDiameter;
    const float factor = quot(1.f, 4.f * t_.ligamentStar * t_.z2);
    // The groove depth beyond the allowance does not count as load-bearing, so bending and shear
    // both work with h - hr. If the two are equal, quot makes the span 0 instead of infinite.
    const float span = quot(de, h - hr);
    r_.sigma = fin(factor * span * span * r_.pe);
    r_.sigmaLimit = thermal() ? p_.thermalLimit : p_.pressureLimit;
    check(kCheckPlateBending, std::abs(r_.sigma) > r_.sigmaLimit);
    const float dOuter = getB(rb::OuterTubeLimit);
    r_.tau = fin(quot(1.f, 2.f * p_.ligament) * quot(dOuter, 2.f * (h - hr)) * r_.pe);
    check(kCheckPlateShear, std::abs(r_.tau) > p_.shearLimit);
    const float pe = std::abs(r_.pe);
    // Solves the shear formula above for the thickness at which tau meets its limit. With an outer
    // tube limit of 1000, ligament efficiency 0.25, pressure 2 and limit 80 it gives 2000 / 80 =
    // 25, and a net thickness of 25 gives back tau = 80.
    r_.shearRequired = quot(dOuter * pe, 4.f * p_.ligament * p_.shearLimit);
    // Without an equivalent pressure the plate needs nothing beyond the groove.
    const float root =
        pe > 0.f ? std::sqrt(std::max(quot(4.f * t_.ligamentStar * t_.z2 * r_.sigmaLimit, pe), 0.f))
                 : 0.f;
    // The inverse of the bending formula: with de 1000, 4 mu* Z2 = 2, limit 200 and pressure 1 the
    // root is 20 and the net thickness 50, where sigma is again 0.5 x 400 = 200. The groove is
    // added back to give a full thickness. Z2 and mu* belong to the trial h, so the result holds
    // for that trial and shifts when h changes.
    r_.bendingRequired = (pe > 0.f ? quot(de, root) : 0.f) + hr;
}

// Axial stresses of the outer and inner tubes, wall stresses and the equivalent stress.
void LoadCase::tubes() {
    const float dt = W(wk::TubeOD), et = W(wk::TubeWall);
    const float span = t_.xt - t_.xs;
    const float direct = r_.ps * t_.xs - r_.pt * t_.xt;
    // Outer and inner tubes share the direct pressure part and the divisor; they differ just in
    // the factor on the equivalent pressure, Z_1 for the outermost and Z_3 for the innermost.
    r_.tubeOuter = quot(direct - r_.pe * t_.z1, span);
    r_.tubeInner = quot(direct - r_.pe * t_.z3, span);
    // Thin-wall hoop stress, with the tube pressure acting on the bore and the shell pressure on
    // the outside diameter. For a 20 x 2 tube, tube pressure 1 alone gives 16 / 4 = 4 and shell
    // pressure 1 alone gives -20 / 4 = -5.
    r_.tubeHoop = quot(r_.pt * (dt - 2.f * et) - r_.ps * dt, 2.f * et);
    r_.tubeRadial = -(r_.pt + r_.ps) / 2.f;
    const float th = r_.tubeHoop, tr = r_.tubeRadial;
    // The largest difference between two principal stresses, taken over both tube positions. Hoop
    // minus radial is the same for both, so it appears once.
    r_.tubeEquivalent =
        std::max(max3(std::abs(r_.tubeInner - th), std::abs(r_.tubeInner - tr), std::abs(th - tr)),
                 std::max(std::abs(r_.tubeOuter - th), std::abs(r_.tubeOuter - tr)));
    const float st = W(wk::TubeAllowable);
    // The raised limit needs an expansion term above 0; with 0 or a negative one the plain
    // allowable applies. The edge-load tests further on ask instead whether the term differs from
    // 0.
    r_.tubeLimit = r_.gamma > 0.f ? kThermalTubeFactor * st : st;
    check(kCheckTubeEquivalent, r_.tubeEquivalent > r_.tubeLimit);
}

// Tube-to-tubesheet joint: its allowable by joint type from S_m = min(S, S_t). A type the
// rules do not know has no allowable; its check is skipped (a zero allowable would fail at
// every thickness).
void LoadCase::joint(float h) {
    const std::int64_t type = s_.jointType;
    r_.jointLength = type == 4 || type == 5 ? 0.f : h;
    const float sm = getB(rb::MeanAllowable), dt = W(wk::TubeOD);
    bool known = true;
    switch (type) {
        case 1:
            // The share grows with the joint length until the cap: for a 20 mm tube, h = 20 gives
            // 0.5 S_m, and from h = 24 on it stays at 0.6 S_m. For this type a thicker plate can
            // therefore cure a failing joint.
            r_.jointAllowable = std::min(quot(r_.jointLength, 2.f * dt), kJointShareCap) * sm;
            break;
        case 2:
        case 7:
            r_.jointAllowable = kJointShareCap * sm;
            break;
        case 3:
        case 8:
            r_.jointAllowable = kJointWelded * sm;
            break;
        case 4:
        case 5:
        case 6:
            r_.jointAllowable = sm;
            break;
        default:
            r_.jointAllowable = 0.f;
            known = false;
            break;
    }
    if (!known) {
        if (!s_.jointTypeReported) {
            s_.jointTypeReported = true;
            ruvozStatusLine(e_, kStatusLevel,
                            "RUVOZ fixed tubesheet: tube-to-tubesheet joint type " +
                                std::to_string(type) +
                                " has no joint allowable; the joint check is skipped");
        }
        return;
    }
    // The stress sign is ignored, so a joint is held to the same allowable whether the tube pulls
    // or pushes, and the worse of the outer and inner tubes decides.
    check(kCheckJoint,
          std::abs(r_.tubeOuter) > r_.jointAllowable || std::abs(r_.tubeInner) > r_.jointAllowable);
}

// Tube pressure stress, Euler stress and the buckling allowable of compressed tubes.
void LoadCase::buckling() {
    const float dt = W(wk::TubeOD), di = dt - 2.f * W(wk::TubeWall);
    const float re = W(wk::TubeYield), span = W(wk::TubeSpan);
    // The axial stress from pressure on the tube's closed-end areas, divided by the metal area; pi
    // / 4 cancels. For a 20 x 2 tube, shell pressure 1 alone gives 400 / 144 = 2.78.
    r_.pressureStress = quot(r_.ps * dt * dt - r_.pt * di * di, dt * dt - di * di);
    // Euler's formula with (dt^2 + di^2) / 16 as the squared radius of gyration of a tube. A span
    // of 0 gives 0 here, then u = 0, and the allowable below reduces to the pressure stress plus
    // (re - margin) / 1.1.
    r_.euler = quot(kPi * kPi * W(wk::TubeModulus) * (dt * dt + di * di), 16.f * span * span);
    r_.lambda = std::sqrt(std::max(quot(r_.euler, re), 0.f));
    r_.bucklingFactor = kBucklingSlope * r_.lambda * (1.f - kBucklingCurve * r_.lambda);
    const float margin = std::abs(kPressureMargin * r_.pressureStress);
    r_.u = quot((r_.bucklingFactor + 1.f) * re - margin, r_.euler);
    r_.bucklingAllowable =
        r_.pressureStress + quot(re - margin, kPressureMargin * std::sqrt(r_.u * r_.u + 1.f));
    check(kCheckOuterBuckling, r_.tubeOuter < 0.f && std::abs(r_.tubeOuter) > r_.bucklingAllowable);
    check(kCheckInnerBuckling, r_.tubeInner < 0.f && std::abs(r_.tubeInner) > r_.bucklingAllowable);
}

// Shell membrane, hoop and radial stresses, the stiff-edge factor Z_s and the bending of
// shell (or band) and channel at the tubesheet.
void LoadCase::shell() {
    const float es = p_.shellWall, ds = p_.shellID, de = p_.equivalentDiameter;
    // End load on the equivalent diameter over the shell's metal area, with pi / 4 cancelled. It
    // turns compressive once the equivalent pressure is more negative than the tube pressure is
    // positive, and that is when the compression check below applies.
    r_.shellMembrane = quot(de * de, 4.f * es * (ds + es)) * (r_.pt + r_.pe);
    r_.shellCompressive = quot(es * W(wk::ShellModulus), 4.f * (ds + es));
    check(kCheckShellCompression,
          r_.shellMembrane < 0.f && std::abs(r_.shellMembrane) > r_.shellCompressive);
    r_.shellHoop = quot(r_.ps * ds, 2.f * es);
    r_.shellRadial = -r_.ps / 2.f;
    const float sm = r_.shellMembrane, sh = r_.shellHoop, sr = r_.shellRadial;
    r_.shellEquivalent = max3(std::abs(sm - sh), std::abs(sm - sr), std::abs(sh - sr));
    const float ss = getB(rb::ShellAllowable322);
    r_.shellLimit = r_.gamma > 0.f ? kThermalTubeFactor * ss : ss;
    check(kCheckShellEquivalent, r_.shellEquivalent > r_.shellLimit);
    // Stiff-edge factor Z_s = Z_2' ((2/(X_a k)) Z_1' + 1 - (1 - nu*)/(X_a k)).
    float z3 = 0.f;
    // The edge stiffness is fixed at 100 for these two factors, while the product X_a k below uses
    // the real k. With X_a 5 the fits give Z_1' = 2.03 and Z_2' = 2.36; with k 0.5 and nu* 0.3 the
    // factor is then about 5.53. The third output is not used.
    TSCFIT(t_.bigXa, kStiffEdge, r_.stiffZ1, r_.stiffZ2, z3);
    r_.stiffZ1 = fin(r_.stiffZ1);
    r_.stiffZ2 = fin(r_.stiffZ2);
    const float xk = t_.bigXa * t_.k;
    const float inverse = guarded(1.f, xk, kStiffEdgeFactor, "the stiff-edge factor Z_s (X_a k)");
    // A zero X_a k needs the separate test as well: with the inverse at 0 the formula alone would
    // return Z_2', not 0. A factor of 0 then makes the shell and channel bending 0 through quot.
    r_.stiffFactor =
        xk != 0.f
            ? fin(r_.stiffZ2 * (2.f * inverse * r_.stiffZ1 + 1.f - (1.f - t_.nuStar) * inverse))
            : 0.f;
    const float band = getB(rb::BandWall);
    const float e = band > 0.f ? band : es;
    // Shell and channel share the edge moment in proportion to their stiffness: with ks 3 and kc 1
    // the shell takes 3/4 and the channel 1/4.
    const float edge = t_.ks + t_.kc;
    const float shellShare = quot(t_.ks, edge) * quot(1.f, r_.stiffFactor);
    const float shellSpan = quot(de, 2.f * e);
    r_.shellBending = fin(shellShare * shellSpan * shellSpan * r_.pe);
    // Bending has opposite signs on the two wall faces, so both are tried and the larger counts.
    // The pressure belongs to the face with minus bending here; for the channel below it goes with
    // plus bending.
    r_.shellEquivalent1 =
        std::max(std::abs(sm - r_.shellBending + r_.ps), std::abs(sm + r_.shellBending));
    const float bandAllowable = getB(rb::BandAllowable);
    r_.shellBendingLimit = kEdgeBendingFactor * (bandAllowable > 0.f ? bandAllowable : ss);
    check(kCheckShellBending, r_.shellEquivalent1 > r_.shellBendingLimit);
    // Channel next to the tubesheet.
    const float ec = p_.channelWall, dc = p_.channelID;
    r_.channelMembrane = quot(dc * dc, 4.f * ec * (dc + ec)) * r_.pt;
    const float channelSpan = quot(de, 2.f * ec);
    r_.channelBending =
        fin(quot(t_.kc, edge) * quot(1.f, r_.stiffFactor) * channelSpan * channelSpan * r_.pe);
    r_.channelEquivalent = std::max(std::abs(r_.channelMembrane + r_.channelBending + r_.pt),
                                    std::abs(r_.channelMembrane - r_.channelBending));
    r_.channelLimit = kEdgeBendingFactor * s_.channelAllowable;
    check(kCheckChannel, r_.channelEquivalent > r_.channelLimit);
}

// Edge-load analysis: the edge load with and without the differential expansion, the tube
// stresses it gives, their equivalents and the tube buckling stress.
void LoadCase::edgeLoad() {
    const float den = t_.ktsJ + t_.c21;
    const float pressure = r_.ps * t_.as - r_.pt * t_.at;
    r_.q =
        guarded(pressure + r_.gamma * t_.agamma, den, kEdgeLoad, "the edge load Q (K_ts,J + C_21)");
    // Uses quot because the guarded call above has already reported a zero divisor. In cases 1 to
    // 3 the expansion term is 0, so both edge loads agree.
    r_.q0 = den != 0.f ? quot(pressure, den) : 0.f;
    const float span = t_.xt - t_.xa;
    const float direct = r_.ps * t_.xa - r_.pt * t_.xt;
    const float c5 = t_.c[4];
    // The order matters to later readers: entries 0 and 1 include the expansion, 2 and 3 leave it
    // out, and each pair lists the C_5 value before the C_21 value.
    r_.tubeB = {quot(direct - r_.q * c5, span), quot(direct - r_.q * t_.c21, span),
                quot(direct - r_.q0 * c5, span), quot(direct - r_.q0 * t_.c21, span)};
    const float th = r_.tubeHoop, tr = r_.tubeRadial;
    auto equivalent = [&](float b1, float b2) {
        return std::max(std::max(std::abs(b1 - th), std::abs(b1 - tr)),
                        std::max(std::abs(b2 - th), std::abs(b2 - tr)));
    };
    // Left at 0 without an expansion term, since the stresses would repeat the pressure-only value
    // on the next line.
    r_.tubeEqB = r_.gamma == 0.f ? 0.f : equivalent(r_.tubeB[0], r_.tubeB[1]);
    r_.tubeEqB0 = equivalent(r_.tubeB[2], r_.tubeB[3]);
    // sigma_bk = A - sqrt(A^2 - B); no real root (A^2 < B) is taken as 0.
    const float re = W(wk::TubeYield);
    const float a = (kEulerShare * r_.euler + kYieldShare * re + r_.pressureStress) / 2.f;
    const float b =
        kEulerShare * re * (kPressureShare * r_.pressureStress + kEulerShare * r_.euler);
    const float radicand = a * a - b;
    // The smaller root of x^2 - 2 A x + B = 0. With Euler and yield stress both 200 and no
    // pressure stress, A = 205 and B = 33124, so the result is about 111.
    r_.buckling = radicand >= 0.f ? fin(a - std::sqrt(radicand)) : 0.f;
    // The tests below use the unfloored value: should it be negative, every tube in compression
    // fails them. The floored copy is kept separately.
    r_.bucklingKept = std::max(0.f, r_.buckling);
    const float st = W(wk::TubeAllowable);
    // Pressure-only stresses are held to the plain allowable, and those with expansion to 1.5
    // times it. These flags do not pass through check, so they leave the thickness-driving flags
    // alone.
    const bool t1 = r_.tubeEqB0 > st;
    const bool t2 = r_.gamma != 0.f && r_.tubeEqB > kThermalTubeFactor * st;
    const bool t3 = r_.tubeB[0] < 0.f && std::abs(r_.tubeB[0]) > r_.buckling;
    const bool t4 = r_.tubeB[1] < 0.f && std::abs(r_.tubeB[1]) > r_.buckling;
    A(ra::TubeFlagT1, flag(t1));
    A(ra::TubeFlagT1 + 2, flag(t2));
    A(ra::TubeFlagT1 + 4, flag(t3));
    A(ra::TubeFlagT1 + 6, flag(t4));
    s_.groupFlags[kGroupTubes] = flag(t1 || t2 || t3 || t4);
}

// Shell at the tubesheet and the junctions of shell and (configuration 1) channel.
void LoadCase::edgeShellAndJunctions() {
    const float a = p_.radius, es = p_.shellWall, dsc = p_.shellIDc;
    const float hoop = quot(r_.ps * dsc, 2.f * es);
    r_.shellB1 = quot(a * (r_.pt + r_.q), 2.f * es);
    r_.shellB2 = quot(a * (r_.pt + r_.q0), 2.f * es);
    auto equivalent = [&](float m) {
        // Adding half the shell pressure is subtracting the radial stress -ps / 2, so this is
        // again the larger stress difference.
        return std::max(std::abs(m - hoop), std::abs(m + r_.ps / 2.f));
    };
    r_.shellEqB1 = r_.gamma == 0.f ? 0.f : equivalent(r_.shellB1);
    r_.shellEqB2 = equivalent(r_.shellB2);
    r_.shellCompressiveB = quot(es * W(wk::ShellModulus), 4.f * (dsc + es));
    const float ss = getB(rb::ShellAllowable322);
    const bool s1 = r_.shellEqB2 > ss;
    const bool s2 = r_.gamma != 0.f && r_.shellEqB1 > kThermalTubeFactor * ss;
    const bool s3 = r_.shellB1 < 0.f && std::abs(r_.shellB1) > r_.shellCompressiveB;
    B(rb::ShellFlagS1, flag(s1));
    B(rb::ShellFlagS1 + 2, flag(s2));
    B(rb::ShellFlagS1 + 4, flag(s3));
    s_.groupFlags[kGroupShell] = flag(s1 || s2 || s3);
    // Shell junction.
    const float ks = t_.ksEdge, kc = t_.kcEdge, cm = t_.cm;
    r_.junctionMembrane = r_.shellB1;
    r_.junctionBending = guarded(ks * a * a * r_.q, (ks + kc) * es * es * cm, kJunction,
                                 "the junction bending stress (C_m)");
    const float ms = r_.junctionMembrane, bs = r_.junctionBending;
    r_.junctionEq = std::max(std::abs(ms - bs + r_.ps), std::abs(ms + bs));
    // The junction stress includes local bending, so its limit is three times the shell allowable
    // instead of the allowable itself.
    const bool j1 = r_.junctionEq > kEdgeBendingFactor * ss;
    B(rb::JunctionFlagJ1, flag(j1));
    s_.groupFlags[kGroupShellJunction] = flag(j1);
    // Channel junction, configuration 1 only.
    bool j2 = false;
    // Set for every configuration, so that records writes zeros for the channel junction when the
    // configuration is not 1. The J2 word and its group flag are likewise written outside the
    // branch, which clears an earlier failure.
    r_.channelJunctionMembrane = r_.channelJunctionBending = r_.channelJunctionEq = 0.f;
    if (config() == 1) {
        const float ec = p_.channelWall, dcc = p_.channelIDc;
        r_.channelJunctionMembrane = quot(r_.pt * dcc * dcc, 4.f * ec * (dcc + ec));
        r_.channelJunctionBending = guarded(kc * a * a * r_.q, (ks + kc) * ec * ec * cm, kJunction,
                                            "the junction bending stress (C_m)");
        const float mc = r_.channelJunctionMembrane, bc = r_.channelJunctionBending;
        r_.channelJunctionEq = std::max(std::abs(mc + bc + r_.pt), std::abs(mc - bc));
        j2 = r_.channelJunctionEq > kEdgeBendingFactor * s_.channelAllowable;
    }
    B(rb::ChannelFlagJ2, flag(j2));
    s_.groupFlags[kGroupChannelJunction] = flag(j2);
}

// The evaluation's words of both records.
void LoadCase::records() {
    const long c = c_;
    A(perCase(ra::CaseShellPressure, c), r_.ps);
    A(perCase(ra::CaseTubePressure, c), r_.pt);
    A(perCase(ra::CaseGamma, c), r_.gamma);
    A(perCase(ra::CaseEdgeLoad, c), r_.q);
    A(perCase(ra::CaseEdgeLoadNoThermal, c), r_.q0);
    A(perCase(ra::CaseShearRequired, c), r_.shearRequired);
    // One of these two words gets the thickness and the other 0: case 2 fills the pressure word,
    // case 5 the thermal one.
    A(perCase(ra::CaseBendingThermal, c), thermal() ? r_.bendingRequired : 0.f);
    A(perCase(ra::CaseBendingPressure, c), thermal() ? 0.f : r_.bendingRequired);
    A(perCase(ra::CaseTubeB3, c), r_.tubeB[2]);
    A(perCase(ra::CaseTubeB4, c), r_.tubeB[3]);
    A(perCase(ra::CaseTubeEqB0, c), r_.tubeEqB0);
    A(perCase(ra::CaseBuckling, c), r_.buckling);
    A(perCase(ra::CaseTubeB1, c), r_.tubeB[0]);
    A(perCase(ra::CaseTubeB2, c), r_.tubeB[1]);
    A(perCase(ra::CaseTubeEqB, c), r_.tubeEqB);
    A(perCase(ra::CasePressureStress, c), r_.pressureStress);
    A(ra::EulerStress, r_.euler);

    B(perCase(rb::CaseShellB2, c), r_.shellB2);
    B(perCase(rb::CaseShellEqB2, c), r_.shellEqB2);
    B(rb::ShellCompressiveB, r_.shellCompressiveB);
    B(perCase(rb::CaseShellB1, c), r_.shellB1);
    B(perCase(rb::CaseShellEqB1, c), r_.shellEqB1);
    B(perCase(rb::CaseJunctionMembrane, c), r_.junctionMembrane);
    B(perCase(rb::CaseJunctionBending, c), r_.junctionBending);
    B(perCase(rb::CaseJunctionEq, c), r_.junctionEq);
    B(perCase(rb::CaseChannelMembrane, c), r_.channelJunctionMembrane);
    B(perCase(rb::CaseChannelBending, c), r_.channelJunctionBending);
    B(perCase(rb::CaseChannelEq, c), r_.channelJunctionEq);
    // From here on the words have no case index, so each evaluation overwrites them and they
    // describe the case evaluated last.
    B(rb::CaseGammaNow, r_.gamma);
    B(rb::JointAllowable, r_.jointAllowable);
    B(rb::ShellCompressiveReported, r_.shellMembrane > 0.f ? 0.f : r_.shellCompressive);
    const float st = W(wk::TubeAllowable), ss = getB(rb::ShellAllowable322);
    B(rb::TubeAllowable293, st);
    B(rb::TubeLimit294, kThermalTubeFactor * st);
    B(rb::ShellAllowable295, ss);
    B(rb::ShellLimit296, kThermalTubeFactor * ss);
    B(rb::ShellBendingLimit, r_.shellBendingLimit);
    B(rb::ChannelLimit298, r_.channelLimit);
    B(rb::ShellCompressivePressure, r_.shellCompressive);
    B(rb::ShellCompressiveThermal, r_.shellCompressive);
    B(rb::JointLength, r_.jointLength);
    B(rb::StiffZ1, r_.stiffZ1);
    B(rb::StiffZ2, r_.stiffZ2);
    B(rb::StiffFactor, r_.stiffFactor);
}

// The case's column of the 24 per-case tables and of the four tube tables.
void LoadCase::tables() {
    // Cases count from 1 and table columns from 0, so case 7 fills column 6. The range check in
    // tscfixCase keeps this index, and the one in loads, inside the arrays.
    const auto i = static_cast<std::size_t>(c_ - 1);
    auto put = [&](long m, float v) { s_.caseTables[static_cast<std::size_t>(m)][i] = fin(v); };
    put(tb::TubePressure, r_.pt);
    put(tb::ShellPressure, r_.ps);
    put(tb::GammaCase, r_.gamma);
    put(tb::EquivalentPressure, r_.pe);
    put(tb::PlateBending, r_.sigma);
    put(tb::PlateShear, r_.tau);
    put(tb::ShearRequired, r_.shearRequired);
    put(tb::BendingRequired, r_.bendingRequired);
    put(tb::TubeOuter, r_.tubeOuter);
    put(tb::TubeInner, r_.tubeInner);
    put(tb::TubeEquivalent, r_.tubeEquivalent);
    put(tb::ShellMembrane, r_.shellMembrane);
    put(tb::ShellEquivalent, r_.shellEquivalent);
    put(tb::ShellBending, r_.shellBending);
    put(tb::ShellEquivalent1, r_.shellEquivalent1);
    put(tb::ChannelBending, r_.channelBending);
    put(tb::ChannelEquivalent, r_.channelEquivalent);
    put(tb::BendingLimit, r_.sigmaLimit);
    put(tb::ChannelMembrane, r_.channelMembrane);
    put(tb::TubeBuckling, r_.bucklingAllowable);
    put(tb::TubeHoop, r_.tubeHoop);
    put(tb::TubeRadial, r_.tubeRadial);
    put(tb::ShellHoop, r_.shellHoop);
    put(tb::ShellRadial, r_.shellRadial);
    auto tube = [&](long n, float v) { s_.tubeTables[static_cast<std::size_t>(n)][i] = fin(v); };
    tube(tb::JointAllowable, r_.jointAllowable);
    tube(tb::BucklingFactor, r_.bucklingFactor);
    tube(tb::PressureStress, r_.pressureStress);
    tube(tb::Euler, r_.euler);
}

float LoadCase::run(float h) {
    // Starts from an empty result so that nothing of the previous case survives. The group flags
    // are reset here too, but checkFlags is left alone because it collects failures over several
    // cases.
    r_ = RuvozFixCase{};
    r_.number = c_;
    s_.groupFlags = {};
    // The pressures come first, and plate forms the equivalent pressure that tubes and shell use.
    // The joint and buckling checks need the tube stresses, edgeLoad needs the wall, pressure and
    // Euler stresses, and the junctions need the edge load.
    loads();
    plate(h);
    tubes();
    joint(h);
    buckling();
    shell();
    edgeLoad();
    edgeShellAndJunctions();
    records();
    tables();
    return r_.bendingRequired;
}

}  // namespace

float tscfixCase(Engine& e, float h, long pass, long c) {
    if (c < 1 || c > ruvozfix::kCases) return 0.f;
    h = std::isfinite(h) ? h : 0.f;
    // Must precede the case, which reads the terms by reference and would otherwise combine this h
    // with the terms of an earlier thickness or pass.
    tscfixTerms(e, h, pass);
    LoadCase lc(e, c);
    return lc.run(h);
}

}  // namespace kalvo
