// ASME UHX-13 fixed tubesheets: the tubes, the shell and the channel of one load case. The
// axial tube stresses with Fq and with the extremes of Ft(x), the tube load and the tube
// buckling check; the shell stresses at the tubesheet (shell band, kettle shell, expansion
// joint displacement, reduced diameter of a type-96 jacket or joint); the channel stresses;
// the allowables of shell and channel and the elastic-plastic restart of a shell or channel
// overstressed within its primary-plus-secondary limit; the stores of a final pass.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/extjoint.h"
#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/numeric.h"
#include "run/textutil.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets/uhx/kettle_junction.h"

namespace kalvo {
namespace {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
namespace env = uhxfix::env;
namespace fl = uhxfix::failure;
namespace ks = kettleshell;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
// The raw factor is kFsBase - kFsSlope * Fq, clamped to kFsLower..kFsUpper in tubes(). Fq = 3
// gives 1.75 and is kept; Fq = 1 gives 2.75 and is cut to 2; Fq = 5 gives 0.75 and is raised to
// 1.25.
constexpr float kFsBase = 3.25f, kFsSlope = 0.5f, kFsLower = 1.25f, kFsUpper = 2.f;
constexpr float kDesignFactor = 1.5f;      // allowable 1.5 S of the design cases
constexpr float kYieldGoverns = 2.f;       // factor word when the doubled yield governs
constexpr float kPlasticBase = 1.4f, kPlasticSlope = 0.4f;  // f = 1.4 - 0.4 |sigma_b| / S*
constexpr float kDefaultPercent = 33.333336f;  // reduction of a type-96 diameter, percent
constexpr float kMostPercent = 100.f;
constexpr long kCreepNoReduction = 2;
constexpr long kRadialBoth = 2;            // radial expansion of shell and channel
constexpr float kOn = 2.f;
constexpr long kConfigA = 1, kConfigD = 4;
constexpr long kDesignCases = 4;
// One below kDesignCases on purpose of the store alone: load case 4 gets a design-type allowable
// for the shell, but the value is kept in the operating slot.
constexpr long kShellDesignSplit = 3;      // the shell allowable kept for cases up to 3
constexpr long kKettleShellCode = code::kKettleShellCode60;
// Counted in 4-byte words, so one record is 2000 bytes in the MOVEW copy of finalPass().
constexpr long kRecordSize = 500;
constexpr long kDisplacementVariant = 1;

const char* sideName(long c) { return c == slot::RearTubesheet ? "rear" : "front"; }

// a / b, or 0 when b is not positive or the quotient is no finite number.
float over(float a, float b) {
    // The negated comparison also catches a NaN divisor. A negative divisor gives 0 as well, so a
    // quotient whose divisor may rightly be negative must not go through this function.
    if (!(b > 0.f)) return 0.f;
    const float q = a / b;
    return std::isfinite(q) ? q : 0.f;
}
// Turns infinity and NaN into 0, so that one zero thickness or stiffness does not spread through
// the sums and comparisons that follow.
float finite(float v) { return std::isfinite(v) ? v : 0.f; }

// The outcome of the check of shell or channel against its allowable.
struct MemberCheck {
    float stress = 0.f;       // sigma_s or sigma_c
    float bending = 0.f;      // sigma_s,b or sigma_c,b
    float allowable = 0.f;    // the allowable of the case
    float sps = 0.f;          // SPS
    float reduced = 0.f;      // S*
    // Set from the state's shellPlastic or channelPlastic. When it is true, this member has
    // already caused a restart, and decide() will not ask for a second one.
    bool flag = false;        // the elastic-plastic flag of this member
    long check = 0;           // failure-table check
    long factorWord = 0;      // record word of f
    long factorArray = 0;     // case array of f
    long allowArray = 0;      // case array of the allowable
    // Replaces the stored case allowable when the computed f exceeds 1: the design SPS for the
    // shell, the plain SPS for the channel.
    float fitAllowable = 0.f;  // case array value for n <= 4 with f > 1
    const char* name = "";
};

// Works on references to the engine, the arguments and the fixed-tubesheet state, and owns none of
// them. An object lasts for one call of fixedCaseMembers(), so whatever a rerun of the case needs,
// such as the plastic flags and the stresses of the earlier pass, has to lie in those shared
// blocks and not in a member here.
class Members {
  public:
    Members(Engine& e, FixTshArgs& a)
        : e_(e), a_(a), m_(e.master), fx_(e.uhx.fixed), s_(e.uhx.fixed.s) {}

    FixTshMembers run();

  private:
    // A word of the output record, returned by reference so that it can be read and written. The
    // address does not depend on load case or condition, so results that must outlast the next
    // case also go to caseArray() or finalArray().
    float& R(long w) { return e_.store.out(w); }
    float in(long id) const { return e_.input.cell(id); }
    long cond() const { return s_.condition; }
    long n() const { return s_.loadCase; }
    long config() const { return toInt(a_(fixarg::Configuration)); }
    bool designCase() const { return n() <= kDesignCases; }
    // True while neither member has gone plastic and this is not the second pass. The tube results
    // are formed in that state alone, so a restart leaves them as the elastic pass stored them.
    bool elasticDesign() const { return !s_.secondPass && !s_.shellPlastic && !s_.channelPlastic; }
    // A check that fails under this condition marks the given thickness as failed through
    // givenThicknessFailed.
    bool givenOnDesign() const { return s_.givenThickness > 0.f && !s_.secondPass; }
    // Element j for the current condition, load case, index and variant; the state must hold these
    // four before any store is made.
    float& caseArray(long j) { return fx_.load(ld::element(j, cond(), n(), s_.index, s_.variant)); }
    float& finalArray(long j) {
        return fx_.cases(env::caseArrayElement(j, cond(), n(), s_.index, s_.variant));
    }
    std::int64_t& failure(long check) { return fx_.failures(fl::entry(check, n(), s_.variant)); }
    float& stressTable(std::array<std::array<float, 4>, 13>& t) {
        // Load case and variant count from 1. The bounds-checked access throws for a case outside
        // 1..13 or a variant outside 1..4 instead of writing elsewhere.
        return t.at(static_cast<std::size_t>(n() - 1)).at(static_cast<std::size_t>(s_.variant - 1));
    }
    void statusLine(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    bool kettle() const {
        return m_.M(cells::general::ExchangerKind) ==
                   static_cast<float>(code::ExchangerKind::FixedTubesheets) &&
               m_.M(cells::cylinder::ShellType) == static_cast<float>(kKettleShellCode);
    }
    // The plate term 6 (1 - nu*^2) / E* (ao/h)^3.
    float plateTerm() {
        // A modulus that is not positive makes over() return 0, and a zero thickness is caught by
        // finite(), so the bending moment from the plate then drops out. The cube makes the term
        // sensitive: half the thickness gives eight times the value.
        const float nu = R(rec::EffPoisson), Estar = R(rec::EffModulus);
        const float ao = R(rec::LimitRadius), h = s_.h;
        return finite(over(6.f * (1.f - nu * nu), Estar) * (ao * ao * ao) / (h * h * h));
    }

    void tubes();
    void shell();
    void kettleParts(float bracket);
    void jointDisplacement(float sigmaM);
    void shellAllowables();
    void channel();
    void channelAllowables();
    bool decide(MemberCheck& c, bool& restart);
    void finalPass();

    Engine& e_;
    FixTshArgs& a_;
    MasterArray& m_;
    FixTshBlocks& fx_;
    FixTshState& s_;
    bool skipBandCheck_ = false;
};

// Forms the stress at Fq and at both extremes of Ft(x), then checks all three against the tube
// allowable and, if one is compressive, against buckling. It relies on s_.plate being filled for
// this case. Run by run() in the elastic pass alone.
void Members::tubes() {
    const FixTshPlate& p = s_.plate;
    const float Xa = p.Xa, Q3 = p.Q3, Pe = p.Pe;
    const float Xa4 = Xa * Xa * Xa * Xa;
    const float Fq = (R(rec::Zd) + Q3 * R(rec::Zw)) * Xa4 / 2.f;
    R(rec::TubeFq) = Fq;
    // The unclamped value is stored too, so the record shows whether a limit took effect.
    const float raw = kFsBase - kFsSlope * Fq;
    float Fs = std::min(std::max(raw, kFsLower), kFsUpper);
    R(rec::FsRaw) = raw;
    R(rec::FsLower) = kFsLower;
    R(rec::FsUpper) = kFsUpper;
    const float xs = R(rec::ShellAreaFraction), xt = R(rec::TubeAreaFraction);
    const float Ps = s_.casePs, Pt = s_.casePt;
    // With equal area fractions no tube stress is formed (as in the radial scan).
    const float dx = xt - xs;
    // Divides directly instead of using over(), because dx is negative when the shell fraction is
    // the larger one. Tension is positive. With Ps = 100, Pt = 200, xs = 0.4, xt = 0.6, Pe = -50
    // and F = 2 the result is (40 - 120 + 100) / 0.2 = 100.
    auto tubeStress = [&](float F) {
        return dx != 0.f ? finite((Ps * xs - Pt * xt - Pe * F) / dx) : 0.f;
    };
    const float sto = tubeStress(Fq);
    R(rec::TubeStressFq) = sto;
    const float St = R(rec::TubeAllowable);
    const float allow = R(rec::TubeAllowableFactor) * St;
    R(rec::TubeCaseAllowable) = allow;
    const float st1 = tubeStress(p.ftMin), st2 = tubeStress(p.ftMax);
    // Tube-end displacements.
    const float density = R(rec::TubeStiffnessDensity);
    // This part is common to both displacements; they differ just in the extreme of Ft subtracted
    // from it. A stiffness density that is not positive gives displacements of 0.
    const float rim = Xa4 / 2.f * (R(rec::ZwShell) * Q3 + R(rec::ZdShell));
    const float wMin = over((rim - p.ftMin) * Pe, density);
    const float wMax = over((rim - p.ftMax) * Pe, density);
    const float wLarger = std::max(std::fabs(wMin), std::fabs(wMax));
    R(rec::TubeEndDispMin) = wMin;
    R(rec::TubeEndDispMax) = wMax;
    R(rec::TubeEndDispLarger) = wLarger;
    // The largest tube load.
    if (st1 < 0.f || st2 < 0.f) R(rec::TubeStressCompressive) = std::min(st1, st2);
    const float largest = std::max(std::fabs(st1), std::fabs(st2));
    R(rec::TubeStressLargest) = largest;
    const float tt = s_.tt, dt = s_.dt;
    // Stress times the metal area of the tube wall, pi * tt * (dt - tt). With dt = 1 and tt = 0.1
    // the area is about 0.283. The stress is a magnitude here, so the load no longer tells tension
    // from compression.
    const float load = largest * kPi * tt * (dt - tt);
    R(rec::TubeLoad) = load;
    R(rec::TubeLoadCopy) = load;
    caseArray(ld::TubeLoad) = std::fabs(load);
    e_.uhx.joint.words(uhxfix::joint::caseTubeLoad(cond(), n(), s_.index, s_.variant)) =
        std::fabs(load);
    // Tube axial stress.
    if (std::fabs(sto) > allow || std::fabs(st1) > allow || std::fabs(st2) > allow) {
        // The test is on magnitudes, so tension and compression count alike, and a stress equal to
        // the allowable passes.
        failure(fl::TubeCheck) = 1;
        if (givenOnDesign()) s_.givenThicknessFailed = 1.f;
    } else {
        failure(fl::TubeCheck) = 0;
    }
    // Buckling, when a tube stress is compressive.
    float Stb = 0.f;
    // No stress is compressive, so no buckling limit applies. Fs is set to 0 as well, and the
    // stores at the end of the method then show zero for both the factor and the allowable.
    if (sto >= 0.f && st1 >= 0.f && st2 >= 0.f) {
        R(rec::BucklingAllowable) = 0.f;
        R(rec::BucklingEuler) = 0.f;
        R(rec::BucklingInelastic) = 0.f;
        Fs = 0.f;
    } else {
        const float Ct = R(rec::BucklingCt), Ft = R(rec::Slenderness);
        const float Syt = R(rec::TubeYield), Et = s_.caseTubeModulus;
        // A slenderness below Ct takes the inelastic formula. With Syt = 30000, Fs = 2, Ft = 50
        // and Ct = 100 it gives 15000 * (1 - 0.25) = 11250. The word of the branch not taken is
        // zeroed, so the record shows which one governed.
        if (Ct > Ft) {
            Stb = finite(over(Syt, Fs) * (1.f - over(Ft, 2.f * Ct)));
            R(rec::BucklingInelastic) = Stb;
            R(rec::BucklingEuler) = 0.f;
        } else {
            // Euler branch; a tube without slenderness (no span or gyration) has no
            // buckling limit below St.
            Stb = Ft > 0.f ? finite(kPi * kPi * Et / (Fs * Ft * Ft)) : St;
            R(rec::BucklingEuler) = Stb;
            R(rec::BucklingInelastic) = 0.f;
        }
        // However short the tube is, its buckling allowable may not exceed the allowable stress
        // St.
        Stb = std::min(Stb, St);
        R(rec::BucklingAllowable) = Stb;
        // Each stress takes part only if it is negative, since a tensile stress above the buckling
        // allowable is no buckling failure.
        const bool fails = (sto < 0.f && -sto > Stb) || (st1 < 0.f && -st1 > Stb) ||
                           (st2 < 0.f && -st2 > Stb);
        failure(fl::BucklingCheck) = fails ? 1 : 0;
        // With a given thickness the failure is charged to that thickness. Otherwise the thickness
        // at which buckling failed is left in the state.
        if (fails) {
            if (givenOnDesign())
                s_.givenThicknessFailed = 1.f;
            else
                s_.bucklingFailThickness = s_.h;
        }
        caseArray(ld::BucklingAllowable) = Stb;
    }
    R(rec::BucklingFs) = Fs;
    // The stores of the elastic pass of the design call.
    caseArray(ld::TubeFq) = Fq;
    caseArray(ld::BucklingFs) = Fs;
    caseArray(ld::TubeStressFq) = sto;
    caseArray(ld::TubeCaseAllowable) = allow;
    caseArray(ld::ShearStressCopy) = R(rec::ShearStress);
    caseArray(ld::TubeStressFqCopy) = sto;
    caseArray(ld::BucklingAllowableCopy) = Stb;
    caseArray(ld::TubeFqCopy) = Fq;
    caseArray(ld::BucklingFsCopy) = Fs;
    caseArray(ld::TubeStress1) = st1;
    caseArray(ld::TubeStress2) = st2;
    caseArray(ld::TubeStress1Copy) = st1;
    caseArray(ld::TubeStress2Copy) = st2;
    caseArray(ld::FqMaxCopy) = R(rec::FqMax);
    // The source is itself a case array element, not a record word, so it must have been filled
    // before tubes() runs.
    caseArray(ld::ShearStressForceCopy) = caseArray(ld::ShearStressForce);
    caseArray(ld::ShearStressBasicCopy) = R(rec::ShearStressBasic);
    caseArray(ld::TubeFactorMin) = p.ftMin;
    caseArray(ld::TubeFactorMax) = p.ftMax;
    caseArray(ld::TubeFactorMinX) = p.xFtMin;
    caseArray(ld::TubeFactorMaxX) = p.xFtMax;
    caseArray(ld::TubeEndDispMin) = wMin;
    caseArray(ld::TubeEndDispMax) = wMax;
    caseArray(ld::TubeEndDispLarger) = wLarger;
    caseArray(ld::TubeEndDispFirst) = p.w1;
    R(rec::TubeFactorMin) = p.ftMin;
    R(rec::TubeFactorMax) = p.ftMax;
    R(rec::TubeStress1) = st1;
    R(rec::TubeStress2) = st2;
}

// Stresses of the kettle parts next to the tubesheet: the shell at the reducer's small end,
// the reducer cone at both ends and the kettle cylinder.
void Members::kettleParts(float bracket) {
    auto& sh = e_.uhx.kettle.shell;
    const float Ps = s_.casePs, Pt = s_.casePt;
    const float ao = R(rec::LimitRadius), ao2 = ao * ao, as = R(rec::ShellRadius);
    const float Dj = sh(ks::ShellID), tj = sh(ks::ShellThickness);
    const float tk = sh(ks::ReducerThickness);
    const float alpha = sh(ks::HalfApexAngle);
    // An angle outside the open range -90..90 gives a cosine of 0. The divisor in cone() then
    // becomes 0 and over() turns both reducer stresses into 0.
    const float ca = (alpha > -90.f && alpha < 90.f)
                         ? static_cast<float>(std::cos(static_cast<double>(alpha) * kPi / 180.0))
                         : 0.f;
    const float shellPart =
        finite(over(ao2, tj * (Dj + tj)) * bracket + over(as * as, tj * (2.f * as + tj)) * Pt);
    // One formula serves the cone and the plain cylinder, which passes c = 1. If D equals 2 * ao,
    // the diameter ratio is 1, the pressure difference cancels and b is just Pe.
    auto cone = [&](float D, float t, float c) {
        const float den = t * (D + t) * c;
        const float b = s_.plate.Pe + (over(D * D, 4.f * ao2) - 1.f) * (Ps - Pt);
        return finite(over(ao2, den) * b + over(D * D, 4.f * den) * Pt);
    };
    const float small = cone(sh(ks::SmallEndID), tk, ca);
    const float large = cone(sh(ks::LargeEndID), tk, ca);
    const float cyl = cone(sh(ks::CylinderID), sh(ks::CylinderThickness), 1.f);
    // This only reports the condition. The zeros already come from over() above, and the cylinder
    // stress does not depend on these three values.
    if (!(ca > 0.f) || !(tk > 0.f) || !(tj > 0.f))
        statusLine(format("TSUFIX: component %ld (%s tubesheet): kettle reducer angle %g, "
                          "thickness %g, shell thickness %g; its stresses are taken as 0",
                          s_.component, sideName(s_.component), static_cast<double>(alpha),
                          static_cast<double>(tk), static_cast<double>(tj)));
    R(rec::KettleShellStress) = shellPart;
    R(rec::KettleSmallEndStress) = small;
    R(rec::KettleLargeEndStress) = large;
    R(rec::KettleCylinderStress) = cyl;
    sh(ks::LargeEndStress) = large;
    sh(ks::SmallEndStress) = small;
    const float parts[] = {shellPart, small, large, cyl};
    for (long m = 1; m <= 4; ++m)
        sh(ks::caseStressWord(cond(), n(), s_.index, m)) = parts[m - 1];
    // The junction data are formed for load cases 1 to 4 of the first condition. Each line load is
    // the axial stress times thickness and cosine, less the Ps * D / 4 share of the shell-side
    // pressure.
    if (designCase() && cond() == 1) {
        sh(ks::LargeEndLineLoad) = large * tk * ca - 0.25f * Ps * sh(ks::LargeEndID);
        sh(ks::SmallEndLineLoad) = small * tk * ca - 0.25f * Ps * sh(ks::SmallEndID);
        KETJNC(e_, Ps, n());
        // Load cases count from 1 and the words start at base + 1, so case 1 begins directly after
        // CaseRecordBase.
        const long base = ks::CaseRecordBase + ks::kCaseRecordSize * (n() - 1);
        sh(base + 1) = Ps;
        sh(base + 2) = Pt;
        sh(base + 3) = large;
        sh(base + 4) = small;
    }
}

// The axial displacement of the expansion joint and the force term.
void Members::jointDisplacement(float sigmaM) {
    const float KJ = s_.jointStiffness;
    const float Ne = m_.M(cells::expjoint::JointElements);
    const long type = s_.jointType;
    // A joint type with no element count is taken as one element. N is held positive as well,
    // because it divides the displacement.
    const float NeSet = (Ne == 0.f && type != 0) ? 1.f : Ne;
    const float N = NeSet > 0.f ? NeSet : 1.f;
    const float L = R(rec::TubeLengthBetween), l1 = R(rec::BandLength);
    const float am = R(rec::ShellMeanExpansion), ab = R(rec::BandExpansion);
    float dth = 0.f, dthb = 0.f;
    // Thermal growth enters from load case 5 on; in the design cases both terms stay 0. The band
    // form splits the length: with L = 100 and l1 = 10, a length of 80 expands with the shell
    // coefficient and 20 with the band coefficient.
    if (!designCase()) {
        const float dT = s_.caseTsm - s_.ambient;
        dth = L * am * dT;
        dthb = ((L - 2.f * l1) * am + 2.f * l1 * ab) * dT;
    }
    const float As = R(rec::ShellMetalArea);
    caseArray(ld::JointForceTerm) = finite(over(sigmaM * As, N * KJ));
    const float ts1 = R(rec::BandThickness), ts = R(rec::ShellThickness);
    const float Ds = R(rec::ShellDiameter), DJ = R(rec::BellowsDiameter), J = R(rec::JointFactor);
    const float Ps = s_.casePs, nus = R(rec::ShellPoisson);
    const bool band = ts1 > 0.f;
    if (ts1 < 0.f) return;  // a negative band value leaves delta_J as it was
    // Thickness and stiffness have to come from the same part, either both from the band or both
    // from the shell.
    const float t = band ? ts1 : ts;
    const float K = band ? R(rec::BandShellStiffness) : R(rec::ShellStiffness);
    const float shellPart = over(sigmaM * kPi * t * (Ds + t), J * K);
    // Pressure acting on the annulus between shell and bellows diameter. Without a positive joint
    // stiffness this part is 0.
    const float jointPart = over(kPi / 8.f * (DJ * DJ - Ds * Ds) * Ps, KJ);
    float dJ = 0.f;
    // These types add the thermal growth and subtract the Poisson shortening under Ps; the others
    // keep just the axial stress part and the bellows pressure part.
    const bool thermal = type < 3 || type == 8 || type == 9;
    if (thermal) {
        dJ = (shellPart + (band ? dthb : dth) - over(kPi * Ds * Ds * Ps * nus, 2.f * K) + jointPart) / N;
    } else {
        const float divisor = band || NeSet == 0.f ? N : NeSet;
        dJ = (shellPart + jointPart) / divisor;
    }
    caseArray(ld::JointDisplacement) = finite(dJ);
}

// Membrane stress first, then the parts derived from it, then bending, and last the sum of
// magnitudes. The type-96 block may replace the membrane stress in between, so the sum has to stay
// at the end.
void Members::shell() {
    const float Ps = s_.casePs, Pt = s_.casePt, Pe = s_.plate.Pe;
    const float ao = R(rec::LimitRadius), ao2 = ao * ao, as = R(rec::ShellRadius);
    const float ts = R(rec::ShellThickness), rs = R(rec::ShellRadiusRatio);
    // With a shell radius ratio of 1 the pressure difference cancels and the bracket is Pe alone.
    const float bracket = Pe + (rs * rs - 1.f) * (Ps - Pt);
    // The caller passes D as a mean diameter, that is, inside diameter plus thickness. A zero
    // thickness or diameter gives a stress of 0.
    auto membrane = [&](float t, float D) {
        return finite(over(ao2, t * D) * bracket + over(as * as, t * D) * Pt);
    };
    float sigmaM = membrane(ts, 2.f * as + ts);
    R(rec::ShellMembrane) = sigmaM;
    if (kettle()) kettleParts(bracket);
    caseArray(ld::ShellMembrane) = sigmaM;
    // The shell beyond the band.
    const float tsh = R(rec::ShellThicknessCopy);
    // A positive ConfigDValue is used as the diameter as it stands; otherwise the mean diameter is
    // built from the shell radius and the thickness beyond the band.
    const float Db = R(rec::ConfigDValue) > 0.f ? R(rec::ConfigDValue) : 2.f * as + tsh;
    float beyond = membrane(tsh, Db);
    R(rec::ShellBeyondBand) = beyond;
    caseArray(ld::ShellBeyondBand) = beyond;
    jointDisplacement(sigmaM);
    // Hands the displacement to the external joint input for load cases 1, 2 and 8, from the front
    // tubesheet and one variant, so that the rear tubesheet and the other variants do not
    // overwrite it. The value is the one from jointDisplacement(), read before the type-96 block
    // below replaces the array element.
    if (in(in::ShellSideOption586) == kOn && !s_.secondPass &&
        s_.component == slot::FrontTubesheet && s_.variant == kDisplacementVariant) {
        const long place = n() == 1 ? extjoint::InDisplacementCase1
                         : n() == 2 ? extjoint::InDisplacementCase2
                         : n() == 8 ? extjoint::InDisplacementCase8
                                    : 0;
        if (place > 0)
            e_.expjoints.extJointIn.setReal8(place, caseArray(ld::JointDisplacement));
    }
    // A type-96 jacket or joint: the reduced diameter Dq.
    if (s_.type96) {
        const float given = in(in::ReducedShellDiameterPct);
        // A percentage outside 0 < q <= 100 falls back to the default of one third. A shell
        // diameter of 300 then gives Dq = 200.
        const float q = given > 0.f && given <= kMostPercent ? given : kDefaultPercent;
        const float Dq = (1.f - q / kMostPercent) * R(rec::ShellDiameter);
        R(rec::ReducedShellPercent) = q;
        R(rec::ReducedShellDiameter) = Dq;
        // Overwrites the local sigmaM too, so that the total shell stress below is built with the
        // reduced diameter.
        sigmaM = membrane(ts, Dq + ts);
        R(rec::ShellMembrane) = sigmaM;
        caseArray(ld::ShellMembrane) = sigmaM;
        beyond = membrane(tsh, Dq + tsh);
        R(rec::ShellBeyondBand) = beyond;
        caseArray(ld::ShellBeyondBand) = beyond;
        caseArray(ld::JointDisplacement) =
            finite(over(beyond * R(rec::ShellMetalArea), s_.jointStiffness));
    }
    // Bending at the tubesheet.
    const float kS = R(rec::ShellBending), bs = R(rec::BetaShell), ds = R(rec::DeltaShell);
    const float h = s_.h;
    const FixTshPlate& p = s_.plate;
    const float Zv = R(rec::Zv), Zm = R(rec::Zm);
    // Pressure share of the edge bending. When radial expansion counts for both members, it is
    // formed again with the radial pressure term added, except for configuration 4.
    float pressure = bs * ds * Ps;
    if (s_.radialExpansion == kRadialBoth && config() != kConfigD)
        pressure = bs * (ds * Ps + over(as * as, R(rec::ShellModulus) * ts) *
                                       R(rec::RadialShellPressure));
    // Share from the rotation of the plate: plate term, lever 1 + h * beta / 2, and the load in Pe
    // and Q2. It is added to the pressure share here, whereas channel() subtracts it.
    const float moment = plateTerm() * (1.f + h * bs / 2.f) *
                         (Pe * (Zv + Zm * p.Q1) + over(2.f * Zm * p.Q2, ao2));
    const float sigmaB = finite(over(6.f * kS, ts * ts) * (pressure + moment));
    R(rec::ShellBendingStress) = sigmaB;
    // Magnitudes are added, so membrane and bending stresses of opposite sign do not cancel.
    const float sigma = std::fabs(sigmaM) + std::fabs(sigmaB);
    R(rec::ShellStress) = sigma;
    stressTable(s_.shellStress) = sigma;
    fx_.caseStress(uhxfix::stress::element(uhxfix::stress::ShellArray, cond(), n(), s_.index,
                                          s_.variant)) = sigma;
    caseArray(ld::ShellStress) = sigma;
    caseArray(ld::ShellBendingStress) = sigmaB;
}

// Runs on every pass, including a rerun with shell() skipped, because the allowable stored for the
// case depends on the plastic factor found in the pass before. It must precede the filling of
// shellCheck in run(), which reads the words set here.
void Members::shellAllowables() {
    const float F3 = R(rec::CapCount);
    const float Ss = R(rec::ShellAllowable);
    const float Y2s = s_.shellDoubledYield;
    const float Y2 = s_.bandDoubledYield > 0.f ? s_.bandDoubledYield : Y2s;
    // SPS is the larger of CapCount * S and the doubled yield. With CapCount 3, S = 20000 and a
    // doubled yield of 70000 it is 70000, and the factor word becomes 2 to show that yield
    // governs. A band with its own doubled yield replaces that of the shell.
    const float sps = std::max(F3 * Ss, Y2);
    R(rec::ShellSps) = sps;
    R(rec::ShellSpsFactor) = Y2 > F3 * Ss ? kYieldGoverns : F3;
    const FixTshProps& d = s_.design;
    const float Ssd = d.bandAllowable > 0.f ? d.bandAllowable : d.shellAllowable;
    const float spsDesign = std::max(F3 * Ssd, Y2s);
    R(rec::ShellSpsDesign) = spsDesign;
    const float bandAllow = designCase() ? Ss * s_.bandJointFactor : sps;
    R(rec::BandStressAllowable) = bandAllow;
    R(rec::BandCompressiveAllowable) =
        m_.M(cond() == 1 ? cells::cylinder::ShellDiv2Fha : cells::cylinder::ShellCompAllowable);
    caseArray(ld::BandStressAllowable) = bandAllow;
    caseArray(ld::BandCompressiveAllowable) = R(rec::BandCompressiveAllowable);
    float allow = designCase() ? kDesignFactor * Ss : sps;
    // Overrides both the design and the operating value, whatever the load case.
    if (s_.shellHinge) allow = spsDesign;
    R(rec::ShellCaseAllowable) = allow;
    if (n() <= kShellDesignSplit) {
        s_.shellAllowableDesign = allow;
    } else {
        s_.shellAllowableOperating = allow;
        fx_.caseStress(uhxfix::stress::ShellAllowableOperating) = allow;
    }
    // Once a restart has left a plastic factor below 1, the design SPS is stored for the case in
    // place of 1.5 S, although the record word keeps the value used in the check.
    caseArray(ld::ShellCaseAllowable) =
        designCase() && R(rec::ShellPlasticFactor) < 1.f ? spsDesign : allow;
    const float yield = R(rec::BandThickness) > 0.f ? R(rec::BandYield) : R(rec::ShellYield);
    // This is the S* that decide() divides by. With a yield of 35000 and SPS = 60000 it is 30000.
    // A yield of 0 makes it 0, which decide() handles apart.
    R(rec::ShellReducedYield) = std::min(yield, sps / 2.f);
}

// Counterpart of shell() for the tube side, with an additional form for a conical channel. It also
// runs in a rerun caused by the shell alone, because just channelPlastic and secondPass hold it
// back.
void Members::channel() {
    const float Pt = s_.casePt;
    const float ac = R(rec::ChannelRadius), tc = R(rec::ChannelThickness);
    const float Dc = R(rec::ChannelDiameter);
    const long c = cond(), i = s_.index;
    const bool cone = s_.conicalChannel;
    float ca = 1.f;
    if (cone) {
        const double alpha = fx_.aux(uhxfix::aux::group(uhxfix::aux::ConeAngle, c, i));
        ca = static_cast<float>(std::cos(alpha * kPi / 180.0));
    }
    const float sigmaM = finite(over(ac * ac, tc * (Dc + tc) * ca) * Pt);
    R(rec::ChannelMembrane) = sigmaM;
    caseArray(ld::ChannelMembrane) = sigmaM;
    // Pe, Q1 and Q2 come from the carried set of this index and not from s_.plate. The clamp keeps
    // the position inside the two entries.
    const FixTshCarried& el =
        fx_.carried.at(static_cast<std::size_t>(std::clamp(s_.index, 1L, 2L) - 1));
    const float kc = R(rec::ChannelBending), bc = R(rec::BetaChannel), dc = R(rec::DeltaChannel);
    const float ao = R(rec::LimitRadius), ao2 = ao * ao, h = s_.h;
    const float Zv = R(rec::Zv), Zm = R(rec::Zm);
    const float elastic = el.pe * (Zv + Zm * el.q1) + over(2.f * Zm * el.q2, ao2);
    float pressure = bc * dc * Pt;
    float lever = 1.f + h * bc / 2.f;
    // The cone form turns into the cylinder form for c2 = c3 = 1 and a zero ConeDeltaTerm: the
    // pressure share is then bc * dc * Pt and the lever 1 + h * bc / 2.
    if (cone) {
        const float c2 = fx_.aux(uhxfix::aux::group(uhxfix::aux::ConeC2, c, i));
        const float c3 = fx_.aux(uhxfix::aux::group(uhxfix::aux::ConeC3, c, i));
        const float zeta = fx_.aux(uhxfix::aux::group(uhxfix::aux::ConeDeltaTerm, c, i));
        pressure = (bc * dc * c2 - zeta * c3) * Pt;
        lever = c3 + h * bc * c2 / 2.f;
    }
    if (s_.radialExpansion == kRadialBoth && config() == kConfigA)
        pressure += bc * over(ac * ac, R(rec::ChannelModulus) * tc) * R(rec::RadialChannelPressure);
    // The plate rotation is subtracted here, opposite to the sign in shell(), since the channel
    // sits on the other face of the plate.
    const float sigmaB =
        finite(over(6.f * kc, tc * tc) * (pressure - plateTerm() * lever * elastic));
    R(rec::ChannelBendingStress) = sigmaB;
    const float sigma = std::fabs(sigmaM) + std::fabs(sigmaB);
    R(rec::ChannelStress) = sigma;
    stressTable(s_.channelStress) = sigma;
    fx_.caseStress(uhxfix::stress::element(uhxfix::stress::ChannelArray, cond(), n(), s_.index,
                                          s_.variant)) = sigma;
    caseArray(ld::ChannelStress) = sigma;
    caseArray(ld::ChannelBendingStress) = sigmaB;
}

// Same scheme as for the shell but without a band, so a hinged channel takes the one SPS there is.
// The design and operating values split after load case 4, not after case 3.
void Members::channelAllowables() {
    const float F3 = R(rec::CapCount);
    const float Sc = R(rec::ChannelAllowable);
    const float Y2c = s_.channelDoubledYield;
    const float sps = std::max(F3 * Sc, Y2c);
    R(rec::ChannelSps) = sps;
    R(rec::ChannelSpsFactor) = Y2c > F3 * Sc ? kYieldGoverns : F3;
    float allow = designCase() ? kDesignFactor * Sc : sps;
    if (s_.channelHinge) allow = sps;
    R(rec::ChannelCaseAllowable) = allow;
    (designCase() ? s_.channelAllowableDesign : s_.channelAllowableOperating) = allow;
    caseArray(ld::ChannelCaseAllowable) =
        designCase() && R(rec::ChannelPlasticFactor) < 1.f ? sps : allow;
    R(rec::ChannelReducedYield) = std::min(R(rec::ChannelYield), sps / 2.f);
}

// The check of shell or channel against its allowable and the restart decision. True: the
// check ends normally (check 7 may follow for the shell); restart set when the case runs
// again with the reduced modulus.
bool Members::decide(MemberCheck& c, bool& restart) {
    restart = false;
    std::int64_t& entry = failure(c.check);
    if (!(c.stress > c.allowable)) {
        entry = 0;
        return true;
    }
    if (designCase()) {
        // After a restart the overstressed member is accepted if the plate itself stays within its
        // bending allowable. In the first pass the flag is false, so the entry starts as a failure
        // and is cleared further down if f permits.
        const bool plateHolds = std::fabs(R(rec::BendingStress)) <= R(rec::BendingAllowable);
        entry = plateHolds && c.flag ? 0 : 1;
    }
    // Four cases end here without a new factor: stress above SPS, reduction ruled out by the creep
    // flag, an operating case, or a member that has already been through its restart.
    if (c.stress > c.sps || s_.creepFlag == kCreepNoReduction || !designCase() || c.flag) {
        if (!designCase()) entry = 1;
        if (givenOnDesign() && !c.flag) s_.givenThicknessFailed = 1.f;
        return true;
    }
    if (!(c.reduced > 0.f)) {
        // No yield strength (S* = 0): no elastic-plastic reduction; the case fails as with
        // no reduction allowed.
        statusLine(format("TSUFIX: component %ld (%s tubesheet): load case %ld: %s stress %g "
                          "above its allowable %g with S* = %g; no elastic-plastic restart",
                          s_.component, sideName(s_.component), n(), c.name,
                          static_cast<double>(c.stress), static_cast<double>(c.allowable),
                          static_cast<double>(c.reduced)));
        if (givenOnDesign()) s_.givenThicknessFailed = 1.f;
        return true;
    }
    // With a bending stress of 2 S* the factor is 1.4 - 0.8 = 0.6 and the case restarts. With 0.5
    // S* it is 1.2, so no reduction is needed. The word is written before the decision because the
    // allowables of the rerun read it.
    const float f = kPlasticBase - kPlasticSlope * std::fabs(c.bending) / c.reduced;
    R(c.factorWord) = f;
    if (f > 0.f && f <= 1.f) {
        // The failure entry stays at 1 for now; the rerun comes back through this method with the
        // flag set and decides it again.
        restart = true;
        return false;
    }
    if (!(f > 0.f)) {
        // The bending stress exceeds 3.5 S*: far above the limit, a failure, not a pass.
        entry = 1;
        if (givenOnDesign()) s_.givenThicknessFailed = 1.f;
        return true;
    }
    // f above 1 is a pass: the entry set above is cleared, and the larger allowable is stored,
    // which the stress is already known not to exceed.
    entry = 0;
    caseArray(c.factorArray) = f;
    if (designCase()) caseArray(c.allowArray) = c.fitAllowable;
    return false;
}

// Reached when neither member asks for a restart. The case arrays and the record copy are written
// outside the second pass alone, while the record words and the resulting thickness are refreshed
// each time.
void Members::finalPass() {
    const float h = s_.h;
    const float Ps = s_.casePs, Pt = s_.casePt;
    const float gamma =
        R(rec::BandThickness) > 0.f ? R(rec::BandDiffExpansion) : R(rec::DiffExpansion);
    if (!s_.secondPass) {
        caseArray(ld::ShellPressure) = Ps;
        caseArray(ld::TubePressure) = Pt;
        caseArray(ld::FinalGamma) = gamma;
        finalArray(env::FinalPt) = Pt;
        finalArray(env::FinalPs) = Ps;
        finalArray(env::FinalGamma) = gamma;
        finalArray(env::FinalBendingStress) = caseArray(ld::BendingStressElastic);
        finalArray(env::FinalBendingAllowable) = R(rec::BendingAllowable);
        finalArray(env::FinalShearStress) = R(rec::ShearStress);
        finalArray(env::FinalShearAllowable) = R(rec::ShearAllowable);
        finalArray(env::FinalTubeStress) = R(rec::TubeStressFq);
        finalArray(env::FinalTubeAllowable) = R(rec::TubeCaseAllowable);
        finalArray(env::FinalThickness) = h;
        finalArray(env::FinalShellStress) = R(rec::ShellStress);
        finalArray(env::FinalShellAllowable) = R(rec::ShellCaseAllowable);
        finalArray(env::FinalChannelStress) = R(rec::ChannelStress);
        finalArray(env::FinalChannelAllowable) = R(rec::ChannelCaseAllowable);
        finalArray(env::FinalShellFactor) = R(rec::ShellPlasticFactor);
        finalArray(env::FinalChannelFactor) = R(rec::ChannelPlasticFactor);
        finalArray(env::FinalGivenFailed) = s_.givenThicknessFailed;
        finalArray(env::FinalRequiredBending) = caseArray(ld::RequiredBending);
        finalArray(env::FinalRequiredShear) = caseArray(ld::RequiredShear);
        finalArray(env::FinalBuckling) = R(rec::BucklingAllowable);
    }
    R(rec::Pitch) = a_(fixarg::Pitch);
    R(rec::GasketDiameterCase) = s_.gasketDiameter;
    R(rec::GasketDiameterCopy) = s_.gasketDiameter;
    R(rec::TubeOD) = s_.dt;
    R(rec::TubeWallThickness) = s_.tt;
    R(rec::IterationValue) = a_(fixarg::IterationValue);
    R(rec::JointStiffness) = s_.jointStiffness;
    // The count arrives as a float argument; a fractional part is dropped, not rounded.
    R(rec::TubeCount) = std::trunc(a_(fixarg::TubeCount));
    R(rec::CasePt) = Pt;
    R(rec::CasePs) = Ps;
    R(rec::BoltCircle) = a_(fixarg::BoltCircle);
    R(rec::TemaExpansionArg1) = a_(fixarg::TemaExpansion1);
    R(rec::TemaExpansionArg2) = a_(fixarg::TemaExpansion2);
    R(rec::TshMaterial) = a_(fixarg::TshMaterial);
    R(rec::TubeMaterial) = a_(fixarg::TubeMaterial);
    R(rec::ShellMaterial) = a_(fixarg::ShellMaterial);
    R(rec::ChannelMaterial) = a_(fixarg::ChannelMaterial);
    R(rec::TshDesignTemp) = a_(fixarg::TshTemp);
    R(rec::ShellDesignTemp) = a_(fixarg::ShellTemp);
    R(rec::ChannelDesignTemp) = a_(fixarg::ChannelTemp);
    R(rec::PitchPattern) = e_.tubeLayout.patternCode;
    R(rec::ConfigurationStored) = a_(fixarg::Configuration);
    R(rec::FlangeLoadCase) =
        e_.uhx.caseArrays(uhxcase::flangeLoadWord(n(), std::clamp(s_.index, 1L, 2L)));
    R(rec::Thickness) = h;
    R(rec::ShellOutsideDiameter) = R(rec::ShellDiameter) + 2.f * R(rec::ShellThickness);
    R(rec::TubeLength) = R(rec::TubeLengthBetween);
    R(rec::TubeModulusCase) = s_.caseTubeModulus;
    R(rec::TubeModulusAtTshTemp) = s_.tubeModulusAtTsh;
    a_(fixarg::Result) = h;
    s_.finalThickness = h;
    // This copy must stay behind the assignments above, since it takes the whole record as it is
    // now. Length and positions are in bytes and count from 1: a start word of 501 gives byte 4 *
    // 500 + 1 = 2001.
    if (!s_.secondPass) {
        const long start = env::recordCopyStart(cond(), s_.index, s_.variant, n());
        auto& out = e_.store.out;
        auto& cases = fx_.cases;
        constexpr std::int64_t kBytes = 4 * kRecordSize;
        MOVEW(kBytes, std::span<const float>(out.data(), out.size()), 1,
              std::span<float>(cases.data(), cases.size()), 4 * (start - 1) + 1);
        // Indexed by condition alone, so each later load case of the same condition replaces the
        // value.
        fx_.cases(env::XaBase + cond()) = s_.plate.Xa;
    }
}

// The order is tubes, shell, channel, stores. A restart leaves at once, so the channel is not
// judged until the shell is settled. As each restart sets a flag that blocks the next one for the
// same member, a case can restart at most twice while the flags stay set.
FixTshMembers Members::run() {
    if (elasticDesign()) tubes();
    const float Xa4 = std::pow(s_.plate.Xa, 4.f);
    const float rimFactor = (R(rec::Zv) + s_.plate.Q3 * R(rec::Zm)) * Xa4 / 2.f;
    R(rec::RimMomentFactor) = rimFactor;
    caseArray(ld::RimMomentFactor) = rimFactor;
    caseArray(ld::RimMomentFactorCopy) = rimFactor;

    // Shell.
    if (!s_.shellPlastic && !s_.secondPass) shell();
    shellAllowables();
    MemberCheck shellCheck;
    shellCheck.stress = R(rec::ShellStress);
    shellCheck.bending = R(rec::ShellBendingStress);
    shellCheck.allowable = R(rec::ShellCaseAllowable);
    shellCheck.sps = R(rec::ShellSps);
    shellCheck.reduced = R(rec::ShellReducedYield);
    shellCheck.flag = s_.shellPlastic;
    shellCheck.check = fl::ShellCheck;
    shellCheck.factorWord = rec::ShellPlasticFactor;
    shellCheck.factorArray = ld::ShellPlasticFactor;
    shellCheck.allowArray = ld::ShellCaseAllowable;
    shellCheck.fitAllowable = R(rec::ShellSpsDesign);
    shellCheck.name = "shell";
    bool restart = false;
    const bool bandCheck = decide(shellCheck, restart);
    if (restart) {
        s_.shellPlastic = true;
        return FixTshMembers::Restart;
    }
    // Applies to a compressive stress beyond the band, and is left out when the shell passed with
    // f above 1.
    if (bandCheck && R(rec::ShellBeyondBand) < 0.f)
        failure(fl::BandCheck) =
            std::fabs(R(rec::ShellBeyondBand)) > R(rec::BandCompressiveAllowable) ? 1 : 0;

    // Channel.
    if (!s_.channelPlastic && !s_.secondPass) channel();
    channelAllowables();
    MemberCheck channelCheck;
    channelCheck.stress = R(rec::ChannelStress);
    channelCheck.bending = R(rec::ChannelBendingStress);
    channelCheck.allowable = R(rec::ChannelCaseAllowable);
    channelCheck.sps = R(rec::ChannelSps);
    channelCheck.reduced = R(rec::ChannelReducedYield);
    channelCheck.flag = s_.channelPlastic;
    channelCheck.check = fl::ChannelCheck;
    channelCheck.factorWord = rec::ChannelPlasticFactor;
    channelCheck.factorArray = ld::ChannelPlasticFactor;
    channelCheck.allowArray = ld::ChannelCaseAllowable;
    channelCheck.fitAllowable = R(rec::ChannelSps);
    channelCheck.name = "channel";
    // The return value matters for the band check alone, so the channel needs only the restart
    // flag.
    decide(channelCheck, restart);
    if (restart) {
        s_.channelPlastic = true;
        return FixTshMembers::Restart;
    }
    finalPass();
    return FixTshMembers::Final;
}

}  // namespace

FixTshMembers fixedCaseMembers(Engine& e, FixTshArgs& a) { return Members(e, a).run(); }

}  // namespace kalvo
