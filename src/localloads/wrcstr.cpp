// WRC 107 local stresses: the radial load, the two moments, the torsion and the two shears
// of a nozzle give membrane and bending stresses at the eight points Au..Dl of the shell
// around it (dimensionless factors read off the WRC 107 curves); with the pressure stress
// they give a stress intensity per point, checked against the allowable (check), cured by a
// thicker pad (design) or matched by scaling the loads (load rating).

#include "localloads/wrcstr.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/nozzleside.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/nozzle.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/words.h"
#include "engine.h"
#include "localloads/steps.h"
#include "localloads/wrccyl.h"
#include "localloads/wrcsph.h"
#include "materials/prop.h"
#include "report/linewriters.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "run/console.h"
#include "run/filelayer.h"
#include "run/hostcalls.h"
#include "run/messages.h"

namespace kalvo {

// Unlike the two sphere calls, this one hands on betak and ufac by non-const reference, so the
// curve routine can change both; geometry() therefore copies them back to the record and the input
// block after the call.
void WrcFactorRoutines::cylinder(Engine& e, float attachmentKind, float gamma, float beta,
                                 std::int64_t& outOfRange, std::array<float, 12>& betak,
                                 float c1Half, float c2Half, std::array<float, 18>& ufac,
                                 std::array<float, 18>& f) const {
    WRCCYL(e, attachmentKind, gamma, beta, outOfRange, betak, c1Half, c2Half, ufac, f);
}
void WrcFactorRoutines::sphereRigid(Engine& e, float u, std::int64_t& outOfRange,
                                    const std::array<float, 18>& ufac,
                                    std::array<float, 18>& f) const {
    WRCSRG(e, u, outOfRange, ufac, f);
}
void WrcFactorRoutines::sphereHollow(Engine& e, float gamma, float u, float rho,
                                     std::int64_t& outOfRange, const std::array<float, 18>& ufac,
                                     std::array<float, 18>& f) const {
    WRCSPH(e, gamma, u, rho, outOfRange, ufac, f);
}
// The function-local static is built on the first call and lives to the end of the program, so the
// reference can be kept. Another set of routines can be passed to the longer V_WRCGEN instead.
const WrcFactorRoutines& installedWrcFactors() {
    static const WrcFactorRoutines installed;
    return installed;
}

namespace {

constexpr float kPi = 3.14159f;
constexpr std::int64_t kStatusLevel = 1;
constexpr long kPoints = 8;
constexpr long kRows = 15;
constexpr int kPadRaiseBound = 200;  // pad raises of one pass in design mode
constexpr int kScalingBound = 200;   // load scalings of one evaluation in load rating
// Counted from 0 and tested before the increment, a limit of 3 gives five evaluations: the tests
// see 0, 1, 2, 3 and then 4, which ends the loop.
constexpr int kRestartLimit = 3;     // load rating: evaluations restart while the counter is not above
constexpr float kUndefinedInput = -100000.f;  // a per-nozzle load below it is an undefined cell
constexpr std::int64_t kLineUnit = 51;
constexpr std::int64_t kLineLength = 80;
enum Mode { kCheck = 1, kDesign = 2, kRating = 3 };

// Sign of row r (1..15) at point p (1..8).
constexpr int kSign[kRows][kPoints] = {
    {-1, -1, -1, -1, -1, -1, -1, -1}, {-1, 1, -1, 1, -1, 1, -1, 1},
    {-1, -1, -1, -1, -1, -1, -1, -1}, {-1, 1, -1, 1, -1, 1, -1, 1},
    {0, 0, 0, 0, -1, -1, 1, 1},       {0, 0, 0, 0, -1, 1, 1, -1},
    {0, 0, 0, 0, -1, -1, 1, 1},       {0, 0, 0, 0, -1, 1, 1, -1},
    {-1, -1, 1, 1, 0, 0, 0, 0},       {-1, 1, 1, -1, 0, 0, 0, 0},
    {-1, -1, 1, 1, 0, 0, 0, 0},       {-1, 1, 1, -1, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 1},         {1, 1, -1, -1, 0, 0, 0, 0},
    {0, 0, 0, 0, -1, -1, 1, 1}};
// Rows whose points C and D take their own magnitude on a cylinder.
constexpr bool hasCD(long r) {
    // These are the rows for which magnitudes() fills a second word on a cylinder; pointValues()
    // reads that word for points 5 to 8. In rows 10 and 12 the sign table holds 0 at those points.
    return r == 1 || r == 2 || r == 3 || r == 4 || r == 10 || r == 12;
}
// The order is that of the columns of kSign and of the eight-word groups in the record, so point p
// has index p - 1 in each of them.
constexpr const char* kPointLabel[kPoints] = {"Au", "Al", "Bu", "Bl", "Cu", "Cl", "Du", "Dl"};

// BETAK entries (index 0..11 = words 284..295).
enum BetaK : int { kPNphi, kPMphi, kMcNphi, kMcMphi, kMlNphi, kMlMphi, kPNx, kPMx, kMcNx, kMcMx,
                   kMlNx, kMlMx };

// Copies the eight bytes unchanged over two consecutive float words. Read as floats they do not
// show the integer's value: a pass number of 1, for example, becomes a tiny but finite float,
// which finiteRecord() accepts.
void putInt64(CompRecord& r, long word, std::int64_t v) {
    r(word + 1);  // both words lie inside the record
    std::memcpy(&r(word), &v, sizeof v);
}

// Six working loads in the order P, Vc, VL, Mc, ML, MT and their record words.
enum Load : int { kP, kVc, kVl, kMc, kMl, kMt };
// Entry k here, in kLoadInput and in load_ must mean the same load, because entry() and the rating
// loop run through them with one index.
constexpr long kLoadWord[6] = {wrcrec::RadialLoad, wrcrec::CircShear, wrcrec::LongShear,
                               wrcrec::CircMoment, wrcrec::LongMoment, wrcrec::Torsion};
constexpr long kLoadInput[6] = {wrcin::RadialLoad, wrcin::CircShear, wrcin::LongShear,
                                wrcin::CircMoment, wrcin::LongMoment, wrcin::Torsion};

// One nozzle's calculation. entry() loads the working copies once; each pass then goes through
// radii(), geometry(), magnitudes(), pointValues() and passEnd(), which exchange data through the
// members and the shared output record r_. Changes made in the first pass, such as a thicker pad
// or scaled loads, stay in the members and carry over to the second pass.
class Driver {
  public:
    Driver(Engine& e, WrcInput& in, long slot, std::int64_t& outOfRange, float allowComp,
           const WrcFactorRoutines& f)
        : e_(e), in_(in), r_(e.store.out), slot_(slot), out_(outOfRange), allowComp_(allowComp),
          f_(f) {}
    void run();

  private:
    void entry();
    bool radii();
    // The outcome that evaluate() acts on: Ok goes on to the stresses, the other three end the
    // nozzle. Undefined means a parameter would need a division or root that does not exist, and
    // OutOfRange that the factor routine refused the parameters.
    enum class Geometry { Ok, Undefined, CurveDataMissing, OutOfRange };
    Geometry geometry();
    void magnitudes();
    void pointValues();
    void check();
    void lineFile();
    void writeLine(const std::array<char, kLineLength>& line);
    void headerLine();
    void pointLine(long p);
    void status(const std::string& text);
    bool allSmall() const;
    bool finiteRecord() const;
    void passEnd(long pass);
    // Returns false when the nozzle ends without a record.
    bool evaluate();

    Engine& e_;
    WrcInput& in_;
    CompRecord& r_;
    long slot_;
    std::int64_t& out_;
    float allowComp_;
    const WrcFactorRoutines& f_;

    int shell_ = 1, att_ = 2, mode_ = kCheck;
    float shId_ = 0, shOd_ = 0, shThk_ = 0, shCa_ = 0, pad_ = 0, nzId_ = 0, nzOd_ = 0;
    float c1_ = 0, c2_ = 0, nzThk_ = 0, p1_ = 0, p2_ = 0, E_ = 1, allow_ = 0, kn_ = 0, kb_ = 0;
    // fillet_ is a multiple of the thickness until geometry() multiplies it by T_. tc_ is the
    // shell wall less corrosion, and T_ is tc_ plus the pad; the pressure stresses use tc_, the
    // load stresses T_.
    float fillet_ = 0, p_ = 0, Rm_ = 0, ro_ = 0, T_ = 0, tc_ = 0, sMax_ = 0;
    // Governing point counted from 1; 0 means that pointValues() has not yet chosen one.
    long gov_ = 0;
    std::array<float, 6> load_{};
    std::array<float, 18> ufac_{}, fac_{};
    // Indexed by BetaK and filled for a cylinder only; magnitudes() divides the moment stresses by
    // these same values, so they must match the ones the factors were read at.
    std::array<float, 12> betak_{};
};

void Driver::status(const std::string& text) {
    hostStatusLine(e_, kStatusLevel, "WRC 107 local stresses, component " +
                                         std::to_string(slot_) + ": " + text);
}

// Reads the input block once, echoes it to the record and settles the defaults. The passes work on
// the member copies and do not come back here, so a default or change made later is not
// overwritten by the raw input.
void Driver::entry() {
    const auto w = [&](long i) { return in_(i); };
    shell_ = toInt(w(wrcin::ShellKind));
    att_ = toInt(w(wrcin::Attachment));
    shId_ = w(wrcin::ShellID);
    shOd_ = w(wrcin::ShellOD);
    shThk_ = w(wrcin::ShellThk);
    shCa_ = w(wrcin::ShellCorr);
    pad_ = w(wrcin::PadThk);
    nzId_ = w(wrcin::NozzleID);
    nzOd_ = w(wrcin::NozzleOD);
    c1_ = w(wrcin::HalfLength1);
    c2_ = w(wrcin::HalfLength2);
    nzThk_ = w(wrcin::NozzleThk);
    p1_ = w(wrcin::Pressure1);
    p2_ = w(wrcin::Pressure2);
    E_ = w(wrcin::JointEff);
    allow_ = w(wrcin::Allowable);
    for (int k = 0; k < 6; ++k) load_[static_cast<std::size_t>(k)] = w(kLoadInput[k]);
    kn_ = w(wrcin::MembraneScf);
    kb_ = w(wrcin::BendingScf);
    for (long k = 1; k <= 18; ++k) ufac_[static_cast<std::size_t>(k - 1)] = w(wrcin::UserFactor(k));

    for (int k = 0; k < 6; ++k) r_(kLoadWord[k]) = load_[static_cast<std::size_t>(k)];
    r_(wrcrec::ShellThk) = shThk_;
    r_(wrcrec::ShellCorr) = shCa_;
    r_(wrcrec::Attachment) = static_cast<float>(att_);
    r_(wrcrec::NozzleThk) = nzThk_;
    r_(wrcrec::PadThk) = pad_;
    r_(wrcrec::HalfLength1) = c1_;
    r_(wrcrec::HalfLength2) = c2_;
    r_(wrcrec::DesignTemp) = w(wrcin::DesignTemp);
    r_(wrcrec::ShellKind) = static_cast<float>(shell_);
    r_(wrcrec::Material) = w(wrcin::Material);
    // One diameter is expected and the other follows from the uncorroded wall: an ID of 1000 with
    // a wall of 10 records an OD of 1020. V_WRCGEN passes an ID of 0 when it has a positive OD.
    if (shOd_ <= 0.f) {
        r_(wrcrec::ShellODUsed) = shId_ + 2.f * shThk_;
        r_(wrcrec::ShellIDUsed) = shId_;
    }
    if (shId_ <= 0.f) {
        r_(wrcrec::ShellIDUsed) = shOd_ - 2.f * shThk_;
        r_(wrcrec::ShellODUsed) = shOd_;
    }

    // The allowable: S of the material at the design temperature, times the allowable factor.
    float& current = e_.run.rc(rc::CurrentComponent);
    // The property lookup runs under the caller's allowable component, then the previous component
    // is put back, so that later code in the run still sees the one that was current.
    const float saved = current;
    current = allowComp_;
    float temperature = w(wrcin::DesignTemp);
    PROP(e_, propcode::Allowable, w(wrcin::Material), temperature, 0.f, 0.f);
    current = saved;
    // PROP leaves its result in this shared slot, so it is read at once, before another lookup can
    // replace it.
    const float S = e_.materials.matProp(1);
    const float given = e_.input.cell(in::WrcAllowableFactor);
    const float factor = given > 0.f ? given : 1.5f;
    r_(wrcrec::MaterialS) = S;
    r_(wrcrec::AllowFactor) = factor;
    // An allowable given in the input wins. Otherwise S = 138 with the default factor 1.5 gives
    // 207. S and the factor are recorded in both cases.
    if (allow_ <= 0.f) allow_ = factor * S;
    r_(wrcrec::Allowable) = allow_;

    // Defaults: joint efficiency, concentration factors and the fillet factor.
    if (E_ <= 0.f) E_ = 1.f;
    if (kn_ <= 0.f) kn_ = 1.51f;
    if (kb_ <= 0.f) kb_ = 1.24f;
    // A factor of 0 or less has already become its default, so this catches inputs above 0 and up
    // to 1. With exactly 1 the power below would be 0 and the fillet formula would divide by it.
    if (kn_ <= 1.f) kn_ = 1.0001f;
    if (kb_ <= 1.f) kb_ = 1.0001f;
    // The exact comparison works because the same literal was assigned just above. A concentration
    // factor at this floor means no fillet radius can be derived from it, so the fillet is
    // recorded as 0.
    if (kn_ == 1.0001f || kb_ == 1.0001f) {
        fillet_ = 0.f;
    } else {
        // Inverts a power law of the form K - 1 = (2 / (c x)) to a power, giving the fillet factor
        // x that belongs to K. The defaults 1.51 and 1.24 give about 1.006 and 0.998, and the
        // larger is kept.
        const float a = 2.f / (5.6f * std::pow(kn_ - 1.f, 1.5384616f));
        const float b = 2.f / (10.74f * std::pow(kb_ - 1.f, 1.1764705f));
        fillet_ = a > b ? a : b;
    }
    r_(wrcrec::JointEff) = E_;
    r_(wrcrec::MembraneScf) = kn_;
    r_(wrcrec::BendingScf) = kb_;

    mode_ = toInt(w(wrcin::Mode));
    // A mode above 3 is reported and treated as a check; a mode below 1, as from an empty input
    // cell, becomes a check without a message.
    if (mode_ > kRating) {
        status("calculation mode " + std::to_string(mode_) + " is not defined; checked only");
        mode_ = kCheck;
    }
    if (mode_ < kCheck) mode_ = kCheck;
}

// Rm and ro of the pass; false when they leave the geometry undefined.
bool Driver::radii() {
    // The pad plays no part in either radius, which is why run() calls this outside the loop that
    // raises the pad.
    tc_ = shThk_ - shCa_;
    // Corrosion is taken off the inside. With a wall of 12 and corrosion of 2, an ID of 1000 gives
    // (1000 + 4 + 10) / 2 = 507, and the matching OD of 1024 gives (1024 - 10) / 2 = 507 as well.
    Rm_ = shId_ != 0.f ? (shId_ + 2.f * shCa_ + tc_) / 2.f : (shOd_ - tc_) / 2.f;
    if (shell_ != 1) {
        // A nozzle on a cover: the crown radius of the cover's head record.
        const long K = slot_;
        const float position = e_.master.M(cells::nozzle::NozzleLocation, K);
        const auto hasMaterial = [&](long s) { return e_.master.M(col::Material, s) > 0.f; };
        long rec = 0;
        if (position == static_cast<float>(code::value(code::NozzleLocation::FrontCover)) &&
            hasMaterial(slot::FrontCover))
            rec = 1;
        // When both the rear cover and the shell cover have a material, the later test wins and
        // record 3 is used. With no match rec stays 0 and Rm keeps the value from the diameters.
        if (position == static_cast<float>(code::value(code::NozzleLocation::RearCover))) {
            if (hasMaterial(slot::RearCover)) rec = 2;
            if (hasMaterial(slot::ShellCover)) rec = 3;
        }
        if (rec > 0) {
            const Div2MatRecB& h = e_.div2.recB(rec);
            // Mid-wall radius of the corroded head: a crown radius of 1000, a thickness of 12 and
            // corrosion of 2 give 1005.
            Rm_ = h(div2w::CoverCrownRadius) +
                  (h(div2w::CoverThickness) - h(div2w::CorrosionAllowance)) / 2.f;
        }
    }
    // An inside diameter takes precedence and the uncorroded wall is added on both sides. V_WRCGEN
    // leaves the inside diameter at 0, so its nozzles go by the outside diameter.
    ro_ = nzId_ != 0.f ? (nzId_ + 2.f * nzThk_) / 2.f : nzOd_ / 2.f;
    r_(wrcrec::NozzleRadius) = ro_;
    r_(wrcrec::MeanRadius) = Rm_;
    // Written as positive tests, so a radius that is not a number also counts as undefined.
    return Rm_ > 0.f && ro_ > 0.f;
}

// Derives the curve parameters for the present pad, obtains the eighteen factors and records them.
// It runs again after each pad raise because T_, and with it gamma, U and rho, changes.
Driver::Geometry Driver::geometry() {
    T_ = tc_ + pad_;
    r_(wrcrec::EffThk) = T_;
    if (!(T_ > 0.f)) return Geometry::Undefined;
    const bool boxed = att_ == 3 || att_ == 4;
    // Both results are cleared before the factor call, since they are read after it and would
    // otherwise still tell of an earlier nozzle or an earlier pad.
    e_.localLoads.wrcCurveDataMissing = false;
    out_ = 0;
    if (shell_ == 1) {
        const float gamma = Rm_ / T_;
        float beta = 0.875f * ro_ / Rm_;
        const bool rectangular = boxed && c1_ != c2_;
        if (boxed) {
            const float b1 = c1_ / Rm_, b2 = c2_ / Rm_;
            beta = c1_ == c2_ ? b1 : (b1 + b2) / 2.f;
            r_(wrcrec::Beta1) = b1;
            r_(wrcrec::Beta2) = b2;
        }
        // The same beta serves all twelve curves for a round or square attachment. For a rectangle
        // the block below replaces every entry: four for the radial load and four for each moment.
        betak_.fill(beta);
        if (rectangular) {
            const float b1 = c1_ / Rm_, b2 = c2_ / Rm_;
            // b2 divides the ratio and b1 goes under the square root, so a zero or negative b2 and
            // a negative b1 are turned away here.
            if (!(b2 > 0.f) || !(b1 >= 0.f)) return Geometry::Undefined;
            const float ratio = b1 / b2, s = std::sqrt(b1 * b2);
            // WRC 107 constants K of the radial load, for b1/b2 >= 1 and below 1.
            const auto corrected = [&](float k1, float k2) {
                // With b1 = 0.2 and b2 = 0.1 the ratio is 2 and s = 0.1414; k1 = 0.91 gives the
                // multiplier 1 - 0.09 / 3 = 0.97, so beta = 0.137. With the sides exchanged, k2 =
                // 1.48 gives 1 + 0.32 = 1.32 and beta = 0.187. At ratio 1 both forms reduce to s.
                return ratio >= 1.f ? (1.f - (ratio - 1.f) * (1.f - k1) / 3.f) * s
                                    : (1.f - 4.f * (1.f - ratio) * (1.f - k2) / 3.f) * s;
            };
            betak_[kPNphi] = corrected(0.91f, 1.48f);
            betak_[kPMphi] = corrected(1.76f, 0.88f);
            betak_[kPNx] = corrected(1.68f, 1.2f);
            betak_[kPMx] = corrected(1.2f, 1.25f);
            // A cube root that counts one side twice: b1 for the circumferential moment, b2 for
            // the longitudinal one. For 0.2 and 0.1 this gives about 0.159 and 0.126.
            const float mc = std::pow(b1 * b1 * b2, 0.3333f);
            const float ml = std::pow(b1 * b2 * b2, 0.3333f);
            for (int k : {kMcNphi, kMcMphi, kMcNx, kMcMx}) betak_[static_cast<std::size_t>(k)] = mc;
            for (int k : {kMlNphi, kMlMphi, kMlNx, kMlMx}) betak_[static_cast<std::size_t>(k)] = ml;
        }
        r_(wrcrec::Gamma) = gamma;
        r_(wrcrec::Beta) = beta;
        r_(wrcrec::Fillet) = fillet_ * T_;
        f_.cylinder(e_, static_cast<float>(att_), gamma, beta, out_, betak_, c1_, c2_, ufac_, fac_);
        // Stored after the call, because the curve routine may have changed the entries.
        for (std::size_t k = 0; k < 12; ++k) r_(wrcrec::BetaK + static_cast<long>(k)) = betak_[k];
        for (long k = 1; k <= 18; ++k) in_(wrcin::UserFactor(k)) = ufac_[static_cast<std::size_t>(k - 1)];
    } else {
        float t = 0.f, rm = 0.f;
        if (nzThk_ > 0.f) {
            // The nozzle wall is corroded by the shell's allowance while ro stays as it is: ro =
            // 100, a wall of 12 and corrosion of 2 give t = 10 and rm = 95. For attachment 4 the
            // half length c1 takes the place of ro.
            t = nzThk_ - shCa_;
            rm = att_ == 4 ? c1_ - t / 2.f : ro_ - t / 2.f;
            r_(wrcrec::NozzleCorrThk) = t;
            r_(wrcrec::NozzleMean) = rm;
        }
        const float root = std::sqrt(Rm_ * T_);
        // A box enters as a round attachment of radius c1 / 0.875. With Rm = 1000 and T = 10 the
        // root is 100, so ro = 50 and c1 = 43.75 both give U = 0.5.
        const float u = boxed ? c1_ / (0.875f * root) : ro_ / root;
        // A warning only: the calculation goes on with c1 alone, since c2 has no place in the
        // sphere parameters.
        if (boxed && c1_ != c2_) PUTMSG(e_, code::msgno::WrcSphereRectangular, msg::Warning);
        const bool hollow = att_ == 2 || att_ == 4;
        float gamma = 0.f, rho = 0.f;
        if (t > 0.f) {
            gamma = rm / (t * (att_ == 4 ? 0.875f : 1.f));
            rho = T_ / t;
        } else if (hollow) {
            // gamma and rho both divide by the nozzle wall, so a hollow attachment without a
            // positive corroded wall cannot go on. A solid one needs U alone and continues with
            // gamma and rho at 0.
            return Geometry::Undefined;
        }
        r_(wrcrec::Gamma) = gamma;
        // On a sphere the word called Beta carries rho, the ratio of shell to nozzle wall.
        r_(wrcrec::Beta) = rho;
        r_(wrcrec::UPar) = u;
        r_(wrcrec::Fillet) = fillet_ * T_;
        if (hollow)
            f_.sphereHollow(e_, gamma, u, rho, out_, ufac_, fac_);
        else
            f_.sphereRigid(e_, u, out_, ufac_, fac_);
    }
    // Tested ahead of the range, so that missing curve data is not reported as a geometry outside
    // the curves.
    if (e_.localLoads.wrcCurveDataMissing) return Geometry::CurveDataMissing;
    // Design mode passes this test, and so does a cylinder nozzle whose extFlg entry is set. out_
    // stays 1 for them, so WRCRUN still gives its message although stresses are calculated.
    if (out_ == 1 && mode_ != kDesign) {
        const long j = slot_ - slot::NozzleNeck(0);
        // The bounds on j protect the array access: the slot comes from the caller and need not be
        // a nozzle neck.
        const bool fitted = shell_ == 1 && j >= 1 && j <= kWrcNozzleIndexes &&
                            e_.localLoads.extFlg[static_cast<std::size_t>(j - 1)] != 0;
        if (!fitted) return Geometry::OutOfRange;
    }
    for (long k = 1; k <= 18; ++k) {
        // magnitudes() does not use these factors on a sphere, where one magnitude serves all
        // eight points; their record words are left untouched.
        if (shell_ != 1 && ((k >= 7 && k <= 9) || k >= 16)) continue;
        r_(wrcrec::kFactorWord[k - 1]) = fac_[static_cast<std::size_t>(k - 1)];
    }
    return Geometry::Ok;
}

// Turns the factors into stress magnitudes in the words RowAB(r), with a second word for points C
// and D where a cylinder needs one. The sign of a load is kept here; the sign belonging to the
// point is applied in pointValues().
void Driver::magnitudes() {
    const auto f = [&](int k) { return fac_[static_cast<std::size_t>(k - 1)]; };
    const auto bk = [&](int k) { return betak_[static_cast<std::size_t>(k)]; };
    const float P = load_[kP], Mc = load_[kMc], Ml = load_[kMl];
    const float T2 = T_ * T_;
    using wrcrec::RowAB;
    if (shell_ == 1) {
        const float RT = Rm_ * T_, R2T = Rm_ * Rm_ * T_, RT2 = Rm_ * T2;
        // Membrane stress is force per length over T. With kn = 1.51, F = 10, P = 10000, Rm = 500
        // and T = 10 this is 1.51 x 10 x 10000 / 5000 = 30.2.
        r_(RowAB(1)) = kn_ * f(1) * P / RT;
        r_(RowAB(1) + 1) = kn_ * f(7) * P / RT;
        // Bending stress is 6 M / T squared. With kb = 1.24, F = 0.1, P = 10000 and T = 10 this is
        // 6 x 1.24 x 0.1 x 10000 / 100 = 74.4.
        r_(RowAB(2)) = 6.f * kb_ * f(2) * P / T2;
        r_(RowAB(2) + 1) = 6.f * kb_ * f(8) * P / T2;
        r_(RowAB(3)) = kn_ * f(10) * P / RT;
        r_(RowAB(3) + 1) = kn_ * f(16) * P / RT;
        r_(RowAB(4)) = 6.f * kb_ * f(11) * P / T2;
        r_(RowAB(4) + 1) = 6.f * kb_ * f(17) * P / T2;
        // The moment factors are made dimensionless with beta, so each is divided by the beta of
        // its own curve; on a rectangular attachment these differ from the general beta.
        r_(RowAB(5)) = kn_ * f(3) * Mc / (R2T * bk(kMcNphi));
        r_(RowAB(6)) = 6.f * kb_ * f(4) * Mc / (RT2 * bk(kMcMphi));
        r_(RowAB(7)) = kn_ * f(12) * Mc / (R2T * bk(kMcNx));
        r_(RowAB(8)) = 6.f * kb_ * f(13) * Mc / (RT2 * bk(kMcMx));
        r_(RowAB(9)) = kn_ * f(5) * Ml / (R2T * bk(kMlNphi));
        r_(RowAB(10)) = 6.f * kb_ * f(6) * Ml / (RT2 * bk(kMlMphi));
        r_(RowAB(10) + 1) = 6.f * kb_ * f(9) * Ml / (RT2 * bk(kMlMphi));
        r_(RowAB(11)) = kn_ * f(14) * Ml / (R2T * bk(kMlNx));
        r_(RowAB(12)) = 6.f * kb_ * f(15) * Ml / (RT2 * bk(kMlMx));
        r_(RowAB(12) + 1) = 6.f * kb_ * f(18) * Ml / (RT2 * bk(kMlMx));
    } else {
        // Moments on a sphere are scaled by sqrt(Rm T) instead of a radius and beta: Rm = 1000 and
        // T = 10 give w = 100 x 100 = 10000.
        const float w = T2 * std::sqrt(Rm_ * T_);
        r_(RowAB(1)) = kn_ * f(1) * P / T2;
        r_(RowAB(2)) = 6.f * kb_ * f(2) * P / T2;
        r_(RowAB(3)) = kn_ * f(10) * P / T2;
        r_(RowAB(4)) = 6.f * kb_ * f(11) * P / T2;
        r_(RowAB(5)) = kn_ * f(3) * Mc / w;
        r_(RowAB(6)) = 6.f * kb_ * f(4) * Mc / w;
        r_(RowAB(7)) = kn_ * f(12) * Mc / w;
        r_(RowAB(8)) = 6.f * kb_ * f(13) * Mc / w;
        r_(RowAB(9)) = kn_ * f(5) * Ml / w;
        r_(RowAB(10)) = 6.f * kb_ * f(6) * Ml / w;
        r_(RowAB(11)) = kn_ * f(14) * Ml / w;
        r_(RowAB(12)) = 6.f * kb_ * f(15) * Ml / w;
    }
    if (att_ == 1 || att_ == 2) {
        // Torsion is spread over the circumference 2 pi ro at the arm ro. The shear forces below
        // use pi ro T, half the circumference, which gives the peak value of the distribution.
        r_(RowAB(13)) = load_[kMt] / (2.f * kPi * ro_ * ro_ * T_);
        r_(RowAB(14)) = load_[kVc] / (kPi * ro_ * T_);
        r_(RowAB(15)) = load_[kVl] / (kPi * ro_ * T_);
    } else {
        r_(RowAB(13)) = 0.f;
        // A box takes its shear on two sides of length 2c each, hence 4c. It gets no torsional
        // stress, and on a sphere c1 stands for both sides.
        r_(RowAB(14)) = load_[kVc] / (4.f * c1_ * T_);
        r_(RowAB(15)) = load_[kVl] / (4.f * (shell_ == 1 ? c2_ : c1_) * T_);
    }

    // The pressure stresses, on the corroded shell without the pad.
    const float Ro = shId_ != 0.f ? shId_ / 2.f + shThk_ : shOd_ / 2.f;
    const bool code2 = e_.run.rc(rc::DesignCodeCopy) == 2.f;
    const float p = p_, t = tc_;
    float s1 = 0.f, s2 = 0.f;
    if (shell_ == 1) {
        // With p = 1, Ro = 510, t = 10 and E = 1 the first stress is (510 - 4) / 10 = 50.6, or
        // (510 - 5) / 10 = 50.5 when the design code copy is 2. The second is 24.8 or 25.25.
        s1 = code2 ? (p * Ro - 0.5f * p * t) / (E_ * t) : (p * Ro - 0.4f * p * t) / (E_ * t);
        s2 = code2 ? s1 / 2.f : (p * Ro - 1.4f * p * t) / (2.f * E_ * t);
    } else {
        s1 = code2 ? (p * Ro - 0.5f * p * t) / (2.f * E_ * t)
                   : (p * Ro - 0.8f * p * t) / (2.f * E_ * t);
        s2 = s1;
    }
    r_(wrcrec::PressStress1) = s1;
    r_(wrcrec::PressStress2) = s2;
}

// Applies the signs, adds up the two directions and the shear at each point, and leaves the
// governing point in gov_ and its intensity in sMax_. It needs the row magnitudes and pressure
// stresses that magnitudes() has just written.
void Driver::pointValues() {
    using namespace wrcrec;
    gov_ = 0;
    sMax_ = 0.f;
    float best = 0.f;
    for (long p = 1; p <= kPoints; ++p) {
        std::array<float, kRows + 1> v{};
        for (long row = 1; row <= kRows; ++row) {
            const long mag = RowAB(row) + (shell_ == 1 && p >= 5 && hasCD(row) ? 1 : 0);
            v[static_cast<std::size_t>(row)] =
                static_cast<float>(kSign[row - 1][p - 1]) * r_(mag);
            r_(RowFirst(row) + p - 1) = v[static_cast<std::size_t>(row)];
        }
        const long i = p - 1;
        r_(Membrane1 + i) = v[1] + v[5] + v[9];
        r_(Bending1 + i) = v[2] + v[6] + v[10];
        r_(Total1 + i) = r_(Membrane1 + i) + r_(Bending1 + i) + r_(PressStress1);
        r_(Membrane2 + i) = v[3] + v[7] + v[11];
        r_(Bending2 + i) = v[4] + v[8] + v[12];
        r_(Total2 + i) = r_(Membrane2 + i) + r_(Bending2 + i) + r_(PressStress2);
        r_(Shear + i) = v[13] + v[14] + v[15];
        const float st1 = r_(Total1 + i), st2 = r_(Total2 + i), tau = r_(Shear + i);
        // d is the difference of the two principal stresses. For 100 and 40 with a shear of 30, d
        // = 84.9 and the principals are 112.4 and 27.6, so the intensity is 112.4. For 100 and -40
        // without shear, d = 140 governs over both.
        const float d = std::sqrt((st2 - st1) * (st2 - st1) + 4.f * tau * tau);
        const float s1 = std::fabs((st2 + st1 + d) / 2.f);
        const float s2 = std::fabs((st2 + st1 - d) / 2.f);
        float sint = d > s1 ? d : s1;
        if (s2 > sint) sint = s2;
        r_(Intensity + i) = sint;
        // The test for 0 makes point 1 the first choice even when every intensity is 0, so gov_ is
        // a valid index for check(). On a tie the earlier point stays.
        if (gov_ == 0 || sint > best) {
            best = sint;
            gov_ = p;
        }
    }
    sMax_ = best;
}

void Driver::lineFile() {
    if (!e_.files.units.connected(kLineUnit))
        FILOPN(e_, 1, kLineUnit, "FORT51", "TMP", 3, kLineLength, 0, "DUDFUWZZ");
}

// The next record of the line file, numbered through the run.
void Driver::writeLine(const std::array<char, kLineLength>& line) {
    // The counter belongs to the run and is advanced through the reference, so lines of later
    // nozzles follow those of earlier ones instead of overwriting them.
    float& k = e_.run.rc(rc::Unit51Lines);
    k += 1.f;
    e_.files.units.writeDirect(kLineUnit, toInt64(k), std::as_bytes(std::span<const char>(line)));
}

void Driver::headerLine() {
    lineFile();
    std::array<char, kLineLength> line;
    // The line is written at its full fixed length, so the places the writer does not fill must
    // hold blanks.
    line.fill(' ');
    const std::string text(VocabText("V_VVOD", std::span<const char>(e_.report.vocab.setD.c), 1, 16));
    WRTOK4(e_, 0, "5", 0, line, 0, "C05L00", 0, text, 0);
    writeLine(line);
}

void Driver::pointLine(long p) {
    lineFile();
    std::array<char, kLineLength> line;
    line.fill(' ');
    const std::string text(VocabText("V_VVOS", std::span<const char>(e_.report.vocab.setS.c), 4, 44));
    WRTOK11(e_, 0, "5", 0, line, 0, "C10L02", 0, kPointLabel[p - 1], 0, "B01", 0, "E00L0200",
            r_(wrcrec::Intensity + p - 1), "B01", 0, "C25L00", 0, text, 0, "B01", 0, "E00L0200",
            allow_);
    writeLine(line);
}

// Reports the governing point alone and in check mode alone. Design and rating pass through
// intermediate stresses above the allowable, so evaluate() reports for them once the result is
// final.
void Driver::check() {
    const float s = r_(wrcrec::Intensity + gov_ - 1);
    if (s > allow_ && mode_ != kDesign && mode_ != kRating) {
        PUTMSG(e_, code::msgno::WrcOverstressed, msg::Warning, 0, 0, 0, s, allow_);
        headerLine();
        pointLine(gov_);
    }
}

bool Driver::allSmall() const {
    for (float l : load_)
        if (l > 0.1f) return false;
    return true;
}

// One infinite or undefined word is enough to keep the record out of the store, since later
// readers of the file would take it as a result.
bool Driver::finiteRecord() const {
    for (long w = 1; w <= compstore::kBufferWords; ++w)
        if (!std::isfinite(r_(w))) return false;
    return true;
}

// One evaluation of the pass from the pressure on; false when the nozzle ends without a
// record (outside the curves, or a geometry that leaves its parameters undefined).
bool Driver::evaluate() {
    // The raises are counted across the outer loop, which design mode repeats with a new geometry.
    // The scalings start afresh inside it, because load rating changes the loads only and can keep
    // the factors.
    int raises = 0;
    for (;;) {
        const Geometry g = geometry();
        if (g == Geometry::Undefined) {
            status("the geometry leaves the WRC 107 parameters undefined; no local stresses");
            // geometry() has set out_ back to 0, so it is raised again here to tell the caller
            // that no stresses were found.
            out_ = 1;
            return false;
        }
        if (g == Geometry::CurveDataMissing) {
            status("a stress factor needs WRC 107 curve data the installation does not hold "
                   "(the curves named above); no local stresses");
            out_ = 1;
            return false;
        }
        if (g == Geometry::OutOfRange) return false;
        int scalings = 0;
        for (;;) {
            magnitudes();
            pointValues();
            check();
            if (mode_ != kRating) break;
            // Once no load is above 0.1, scaling stops; each point still above the allowable gets
            // a line, under one message and one header.
            if (allSmall()) {
                bool first = true;
                for (long p = 1; p <= kPoints; ++p) {
                    const float s = r_(wrcrec::Intensity + p - 1);
                    if (!(s > allow_)) continue;
                    if (first) {
                        PUTMSG(e_, code::msgno::WrcOverstressed, msg::Warning, 0, 0, 0, s, allow_);
                        headerLine();
                        first = false;
                    }
                    pointLine(p);
                }
                return true;
            }
            if (sMax_ > 0.97f * allow_ && sMax_ <= allow_) return true;
            // Aims just below the allowable. A peak of 300 against 200 gives 300 / 199.98 =
            // 1.5002, so a load of 1000 becomes about 667; a peak below the 97 percent window
            // raises the loads instead. The pressure stress does not scale, so the peak is not
            // proportional to the loads and several rounds may be needed.
            const float ratio = sMax_ / (0.9999f * allow_);
            // A peak of 0 would make the division of the loads below infinite.
            if (ratio == 0.f) {
                PUTMSG(e_, code::msgno::WrcZeroPeak, msg::Error);
                return true;
            }
            if (!std::isfinite(ratio) || ratio < 0.f) {
                status("load rating without a positive allowable; loads left as given");
                return true;
            }
            if (++scalings > kScalingBound) {
                status("load rating: the peak intensity did not settle; loads as last scaled");
                return true;
            }
            // The six loads are divided by one ratio to keep their proportions, and the record
            // words follow so that the stored loads match the stored stresses.
            for (int k = 0; k < 6; ++k) {
                load_[static_cast<std::size_t>(k)] /= ratio;
                r_(kLoadWord[k]) = load_[static_cast<std::size_t>(k)];
            }
        }
        if (mode_ != kDesign || sMax_ <= allow_) return true;
        // The count is tested before the raise, so the stresses are evaluated once more after the
        // two hundredth raise before design gives up and reports the overstress.
        if (raises == kPadRaiseBound) {
            const float s = r_(wrcrec::Intensity + gov_ - 1);
            PUTMSG(e_, code::msgno::WrcOverstressed, msg::Warning, 0, 0, 0, s, allow_);
            status("design mode: the stress intensity stays above the allowable after " +
                   std::to_string(kPadRaiseBound) + " pad raises");
            return true;
        }
        ++raises;
        pad_ += e_.run.rc(rc::LengthStep);
        r_(wrcrec::PadThk) = pad_;
        // The raised pad goes back to the input block too, so the caller finds the thickness the
        // design ended with.
        in_(wrcin::PadThk) = pad_;
        // User factors belonged to the old thickness. They are cleared in the working copy and in
        // the input block, so that the next geometry() reads the curves for the new pad.
        ufac_.fill(0.f);
        for (long k = 1; k <= 18; ++k) in_(wrcin::UserFactor(k)) = 0.f;
    }
}

void Driver::passEnd(long pass) {
    const bool inside = nzId_ > 0.f;
    putInt64(r_, wrcrec::DiameterKey, inside ? wrcrec::kInsideKey : wrcrec::kOutsideKey);
    r_(wrcrec::NozzleDiameter) = inside ? nzId_ : nzOd_;
    putInt64(r_, wrcrec::Pass, pass);
    // The second pass ends here: its results stay in the shared output record, and the stored
    // record is that of the first pass.
    if (pass != 1) return;
    if (!finiteRecord()) {
        status("a local stress is no number; no record");
        return;
    }
    std::int64_t st = 0;
    DSKIO(e_, compstore::Write, compstore::FromOut, nozrec::kWrcBlocks,
          nozrec::WrcKey(slot_ - slot::NozzleNeck(0)), st);
}

void Driver::run() {
    out_ = 0;
    entry();
    for (long pass = 1; pass <= 2; ++pass) {
        p_ = pass == 1 ? p1_ : p2_;
        // A second pressure of 0 means there is no second pass, while the first pass runs even
        // without pressure, because the loads alone cause stresses.
        if (pass == 2 && p_ == 0.f) return;
        int restarts = 0;
        for (;;) {
            r_(wrcrec::PassPressure) = p_;
            if (!radii()) {
                status("no positive shell mean radius or nozzle radius; no local stresses");
                out_ = 1;
                return;
            }
            if (!evaluate()) return;
            // Load rating repeats the evaluation with the loads the previous one left behind;
            // check and design leave after the first.
            if (mode_ != kRating || restarts > kRestartLimit) break;
            ++restarts;
        }
        passEnd(pass);
    }
}

// The set-up of the run-wide words of the input block.
void WRCSET(Engine& e, WrcInput& b) {
    // Clearing the whole block first means that a word not set below reads as not given, for
    // example the user factors and the nozzle inside diameter.
    for (long i = 1; i <= wrcin::kWords; ++i) b(i) = 0.f;
    const auto& c = [&](long id) { return e.input.cell(id); };
    b(wrcin::Units) = c(in::UnitSystem) > 0.f ? c(in::UnitSystem)
                                              : e.master.M(cells::general::UnitSystem);
    b(wrcin::Option) = c(in::WrcOption) > 0.f ? c(in::WrcOption) : 1.f;
    b(wrcin::ShellKind) = c(in::WrcShellKind) > 0.f ? c(in::WrcShellKind) : 1.f;
    b(wrcin::Attachment) = 2.f;
    b(wrcin::HalfLength1) = c(in::WrcHalfLength1);
    b(wrcin::HalfLength2) = c(in::WrcHalfLength2);
    b(wrcin::MembraneScf) = c(in::WrcMembraneScf);
    b(wrcin::BendingScf) = c(in::WrcBendingScf);
    b(wrcin::Mode) = c(in::WrcMode);
}

// A load of nozzle n: its own input in place of the common one when not 0 (an undefined
// own cell, below -100000, counts as 0).
float nozzleLoad(Engine& e, long own, long common) {
    // An own value of 0 cannot switch off a common load: own 0 and common 500 give 500. Exactly
    // -100000 still counts as a given load.
    const float v = e.input.cell(own);
    return v != 0.f && v >= kUndefinedInput ? v : e.input.cell(common);
}

// Runs one nozzle with the allowable looked up under component 0 and turns a raised outOfRange
// into one message at most. Fitted-curve cells other than 0 and 1 give no message.
void WRCRUN(Engine& e, WrcInput& b, long K, const WrcFactorRoutines& f) {
    std::int64_t outOfRange = 0;
    WRCSTR(e, b, K, outOfRange, 0.f, f);
    if (outOfRange != 1) return;
    // Curves the installation does not hold are no geometry outside the method: the run
    // says which it is.
    if (e.localLoads.wrcCurveDataMissing) {
        PUTMSG(e, code::msgno::WrcCurvesMissing, msg::Warning, 0, 0, 0,
               e.localLoads.wrcMissingFigure, e.localLoads.wrcMissingGamma);
        return;
    }
    const float fitted = e.master.M(cells::nozzle::WrcFittedCurves);
    if (fitted == 1.f) PUTMSG(e, code::msgno::WrcOutOfRangeFitted, msg::Warning);
    if (fitted == 0.f) PUTMSG(e, code::msgno::WrcOutOfRange, msg::Warning);
}

}  // namespace

// The driver lives for this call only; what remains is the output record in the store, the changed
// input block and outOfRange.
void WRCSTR(Engine& e, WrcInput& in, long slot, std::int64_t& outOfRange,
            float allowableComponent, const WrcFactorRoutines& factors) {
    Driver(e, in, slot, outOfRange, allowableComponent, factors).run();
}

// Works through the nozzles with one input block: WRCSET fills the run-wide words once, and the
// loop replaces the words that depend on the nozzle and its host before each WRCRUN.
void V_WRCGEN(Engine& e, const WrcFactorRoutines& factors) {
    hostStatusLine(e, kStatusLevel, " V_WRCGEN - Calculating loads - WRC method");
    TraceScope scope(e.run.trace, "NZLD");
    if (e.run.trace.tracing()) consoleLine(e, "0+++ Enter V_NZLDET +++");
    WrcInput b{};
    WRCSET(e, b);
    MasterArray& m = e.master;
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long K = slot::NozzleNeck(n);
        e.run.rc(rc::CurrentComponent) = static_cast<float>(K);
        if (!(m.M(col::Material, K) > 0.f)) continue;
        // The work area and the output record are shared by all nozzles, so they are cleared to
        // keep a word that this nozzle does not write from showing the previous one's value.
        for (long i = 1; i <= 100; ++i) e.store.work(i) = 0.f;
        for (long i = 1; i <= compstore::kMissingZeroWords; ++i) e.store.out(i) = 0.f;
        const float type = m.M(cells::nozzle::NozzleLocation, K);
        if (type < static_cast<float>(code::value(code::NozzleLocation::FrontCover)) ||
            type > static_cast<float>(code::value(code::NozzleLocation::RearCover)))
            continue;
        const long H = toInt(m.M(cells::nozzle::Host, K));
        // A host between the front cover and the shell cover is taken as a sphere, any other as a
        // cylinder; this replaces the shell kind WRCSET took from the input.
        b(wrcin::ShellKind) = H >= slot::FrontCover && H <= slot::ShellCover ? 2.f : 1.f;
        if (!((H >= 1 && H <= slot::ShellCover) || H == slot::KettleCylinder)) continue;
        const long side = NozzleSide(H, toInt(m.M(cells::general::ExchangerKind)));
        const long sideSlot = NozzleSideSlot(side);
        const float od = m.M(col::OD, H);
        // The driver prefers a nonzero inside diameter, so it is passed as 0 whenever the host has
        // an outside diameter.
        b(wrcin::ShellID) = od > 0.f ? 0.f : m.M(col::ID, H);
        b(wrcin::ShellOD) = od;
        b(wrcin::ShellThk) = m.M(col::Thickness, H);
        b(wrcin::ShellCorr) = m.M(cells::side::Corrosion, sideSlot);
        b(wrcin::PadOD) = m.M(col::OD, slot::NozzlePad(n));
        b(wrcin::PadThk) = m.M(col::Thickness, slot::NozzlePad(n));
        // A load-check diameter on the nozzle's connection, when given, replaces the neck's own
        // outside diameter for the attachment radius.
        const float loadOd = m.M(cells::nozzle::LoadCheckOD, slot::NozzleConnection(n));
        b(wrcin::NozzleOD) = loadOd > 0.f ? loadOd : m.M(col::OD, K);
        b(wrcin::NozzleThk) = m.M(col::Thickness, K);
        // The side is used as an offset from the shell-side cell, so the pressure cells of the
        // sides must lie next to each other in the order of the side numbers.
        b(wrcin::Pressure1) = e.run.rc(rc::ShellSideDesignPressure + side);
        b(wrcin::Pressure2) = e.run.rc(rc::ShellSideExtPressure + side);
        b(wrcin::DesignTemp) = m.M(cells::side::DesignTemp, sideSlot);
        if (b(wrcin::JointEff) <= 0.f) b(wrcin::JointEff) = 1.f;
        b(wrcin::Material) = m.M(col::Material, H);
        b(wrcin::RadialLoad) = nozzleLoad(e, in::NozzleAxialForce(n), in::AllNozzlesRadialLoad);
        b(wrcin::CircShear) = nozzleLoad(e, in::NozzleForce3810(n), in::AllNozzlesCircShear);
        b(wrcin::LongShear) = nozzleLoad(e, in::NozzleForce3820(n), in::AllNozzlesLongShear);
        b(wrcin::CircMoment) = nozzleLoad(e, in::NozzleBendingMoment(n), in::AllNozzlesCircMoment);
        b(wrcin::LongMoment) = nozzleLoad(e, in::NozzleMoment3840(n), in::AllNozzlesLongMoment);
        b(wrcin::Torsion) = nozzleLoad(e, in::NozzleMoment3850(n), in::AllNozzlesTorsion);
        if (e.input.cell(in::WrcMembraneScfOverride) > 0.f)
            b(wrcin::MembraneScf) = e.input.cell(in::WrcMembraneScfOverride);
        if (e.input.cell(in::WrcBendingScfOverride) > 0.f)
            b(wrcin::BendingScf) = e.input.cell(in::WrcBendingScfOverride);
        WRCRUN(e, b, K, factors);
    }
    if (e.run.trace.tracing()) consoleLine(e, " --- Exit V_NZLDET ---");
    // The report lines are complete: release the line file (kept) until the next writer.
    if (e.run.rc(rc::Unit51Lines) > 0.f && e.files.units.connected(kLineUnit))
        e.files.units.release(kLineUnit);
}

void V_WRCGEN(Engine& e) {
    V_WRCGEN(e, installedWrcFactors());
}

}  // namespace kalvo
