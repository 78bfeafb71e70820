// Bellows expansion joint design by ASME VIII-1 Appendix 26: the unreinforced U-shaped
// bellows (26-6), the reinforced bellows (26-7) and the toroidal bellows (26-8), with the
// ply-thickness steps, the convolution count raised for the fatigue life and the switch
// to the next form when a form cannot be made to work.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "core/cells/design_code.h"
#include "core/cells/expjoint.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/expjoint.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "expjoints/bellows.h"
#include "expjoints/state.h"
#include "expjoints/records.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"

namespace kalvo {
namespace {

namespace bw = expjrec::BellowsRecord;
namespace ej = cells::expjoint;

constexpr double kPi = 3.1415927;
constexpr std::int64_t kStatusLevel = 1;
// The reinforcing member and collar without a material of their own take the plate the
// defaults give a part of the body under the design code (1109 SA-516 70 under ASME, 2203,
// 3021 and 24000 under the other codes): a material the databank of that code holds. The
// material number 1176 taken before is in no databank, and a ring without a modulus or an
// allowable left the joint, and the tubesheets that take its spring rate, undesigned.
float defaultRingMaterial(const Engine& e) {
    constexpr float kPlateByCode[] = {1109.f, 2203.f, 3021.f, 24000.f};
    // A code outside 1 to 4 falls back to the first entry, 1109; code 3 reads kPlateByCode[2],
    // which is 3021.
    const long dc = toInt(e.master.M(cells::general::DesignCodeSpec));
    return dc >= 1 && dc <= 4 ? kPlateByCode[dc - 1] : kPlateByCode[0];
}
// These two limits end loops that might otherwise run on without a result: passing one calls
// bad(), which fails the design. The restart counter is local to designLoop(), so it begins at 0
// again with each form.
constexpr long kGrowthStepLimit = 1000;      // collar-area or collar-thickness steps
constexpr long kRestartsPerCall = 100000;       // thickness and geometry restarts
constexpr float kRingLookupComponent = 129.f;   // component in hand while the ring is looked up

// The fatigue constants of one set for one unit system.
struct FatigueConstants {
    // sa divides the curve: below it koLow and soLow apply, from it upwards koHigh and soHigh. Up
    // to se the life is taken as 1e6 cycles. The low pair meets that cap at se: in the first set
    // for unit system 1, 6.7e6 / (37300 - 30600) = 1000, and 1000 squared is 1e6.
    double sa, se, koLow, soLow, koHigh, soHigh;
};
// First set (forms 3 and 6) and second set (form 4), by unit system 1, 2, 3.
constexpr FatigueConstants kFatigue[2][3] = {
    {{65000., 37300., 6.7e6, 30600., 5.2e6, 38300.},
     {448., 257.2, 46200., 211., 35850., 264.},
     {45.7, 26.2, 4711., 21.5, 3656., 26.9}},
    {{82200., 47300., 8.5e6, 38800., 6.6e6, 48500.},
     {567., 326.1, 58605., 267.5, 45505., 334.},
     {57.8, 33.3, 5976., 27.3, 4640., 34.}}};

// Cr coefficient of the reinforced form by unit system 1, 2, 3.
constexpr double kCrCoefficient[3] = {0.6, 1048., 32185.};

// One run of the design routine: the pass (restarted by a form switch) and its loops.
class BellowsDesign {
  public:
    // Keeps references to the engine and the arguments, so both must outlive the object. Defaults
    // and results are written straight into the caller's arguments.
    BellowsDesign(Engine& e, BellowsArgs& a) : e_(e), a_(a), m_(e.master) {}

    // Returns true when a pass met its checks and the required cycles. A failed pass moves on from
    // unreinforced to reinforced to toroidal, so three passes cover the longest chain. When
    // startPass() fails, run() leaves without finish() and no joint record is written.
    bool run() {
        hostStatusLine(e_, kStatusLevel,
                       " V_BELLEJ - Bellows expansion - component: " +
                           std::to_string(static_cast<long>(e_.run.rc(rc::CurrentComponent))));
        for (int pass = 0; pass < 3; ++pass) {
            if (!startPass()) return false;
            const bool met = designLoop();
            // A rating, or a form fixed by the input, ends here whatever the outcome. finish()
            // still stores the figures of a design that failed, so they can be reported.
            if (met || rating_ || e_.input.given(in::ExpJointType) != 0.f) return finish(met);
            if (form_ == code::kBellowsUnreinforced) {
                switchForm(code::kBellowsReinforced, code::kBellowsReinforced);
            } else if (form_ == code::kBellowsReinforced) {
                switchForm(code::kBellowsToroidal, code::kBellowsInputToroidal);
            } else {
                return finish(false);
            }
        }
        return finish(false);
    }

  private:
    Engine& e_;
    BellowsArgs& a_;
    MasterArray& m_;

    // A word of the work record in the store. Writing through this reference skips the
    // finite-number check of put(), so computed stresses and dimensions go through put() instead.
    float& r(long w) { return e_.store.in(w); }
    // Stores a value in the work record; a value that is no finite number in single
    // precision (the record's) is stored as 0 and fails the design.
    void put(long w, double v) {
        // The range is tested in double before the cast: 1e39 is finite in double but beyond
        // single precision. A NaN is caught by the first test. Since bad() only sets a flag, the
        // calculation runs on with 0 until designLoop() looks at the flag.
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
            bad("a result that is no finite number");
            v = 0.;
        }
        r(w) = static_cast<float>(v);
    }
    // A value handed back to the caller: 0 when it is no finite number in single precision.
    static float single(double v) {
        // Unlike put(), this leaves the failure flag alone; it only keeps an infinity or a NaN out
        // of the caller's arguments.
        const float f = static_cast<float>(v);
        return std::isfinite(v) && std::isfinite(f) ? f : 0.f;
    }
    // num / den, or 0 with the design failed when den is 0 or no finite number.
    double div(double num, double den, const char* what) {
        // A negative divisor is let through, and a quotient too large for the record is left for
        // put() to catch. Returning 0 lets the formula finish; the caller does not have to test
        // each term.
        if (den == 0. || !std::isfinite(den) || !std::isfinite(num)) {
            bad(what);
            return 0.;
        }
        return num / den;
    }
    void bad(const char* what) {
        // Only the first reason in a pass is printed, because later ones usually follow from the 0
        // put in place of the first bad term. The flag stays up until the next startPass().
        if (!badTerm_)
            hostStatusLine(e_, kStatusLevel,
                           std::string(" V_BELLEJ - design failed: ") + what);
        badTerm_ = true;
    }
    double prop(std::int64_t code, float material, float temperature) {
        // PROP gets a local copy of the temperature, so the caller's value stays untouched. The
        // answer is read from word 1 of the shared property block, which the next lookup may
        // overwrite.
        float t = temperature;
        PROP(e_, code, material, t, 0.f, 0.f);
        return e_.materials.matProp(1);
    }
    long unitIndex() const {
        // Turns unit system 1, 2 or 3 into a table index of 0, 1 or 2. Values outside are clamped,
        // so 0 reads the first row entry and 7 the last, and no table is read past its end.
        const long u = toInt(m_.M(cells::general::UnitSystem));
        return std::clamp(u, 1L, 3L) - 1;
    }

    // Pass-start values.
    bool us_ = true;
    long form_ = 3;
    // True when the ply thickness is given: designLoop() then steps neither the thickness nor the
    // convolution count, and run() does not try another form.
    bool rating_ = false;
    bool badTerm_ = false;
    // The collar thickness as the pass found it. 0 or less marks it as free to grow, a fact that
    // is lost from the arguments once convolutionGeometry() has filled in a default there.
    float tcAtStart_ = 0.f;
    // Bellows values: number of plies, allowable stress, modulus at design and at ambient
    // temperature, yield, effective yield and Poisson's ratio.
    double n_ = 1., S_ = 0., Eb_ = 0., Eo_ = 0., Sy_ = 0., SyStar_ = 0., nu_ = 0.3;
    // Modulus and allowable of the ring and of the collar, and the design pressure. Ring values
    // stay 0 in the unreinforced form, collar values while no collar material is known.
    double Er_ = 0., Sr_ = 0., Sc_ = 0., Ec_ = 0., P_ = 0.;
    long typeIndex_ = 0;
    // Largest ply thickness, thickness step, end tangent length, the length added to the toroidal
    // collar span, and the required cycles.
    double tmax_ = 0.2, dt_ = 0.005, Lt_ = 0.75, lgAllowance_ = 1.5, Nreq_ = 100.;
    long caps_ = 0;
    // Set once the convolution count has been raised for fatigue life in this pass.
    bool raisedN_ = false;

    // Iterated values.
    double t_ = 0., w_ = 0., rTor_ = 0., Db_ = 0., Do_ = 0., k_ = 0., ri_ = 0., ric_ = 0.,
           rir_ = 0., q_ = 0., N_ = 2., e_mv_ = 0., rm_ = 0., Dm_ = 0., tp_ = 0., A_ = 0.,
           Ar_ = 0., Km_ = 1.5, tc_ = 0., Lc_ = 0., Dc_ = 0., Lr_ = 0., Cp_ = 0., Cf_ = 0.,
           Cd_ = 0., Kb_ = 0., Nalw_ = 0., Ac_ = 0., epsM_ = 0., Cr0_ = 0.;

    // The form is held in several places that must agree: here, in the arguments, in two master
    // cells (one of them offset by the type base) and in the input cell, which has its own number
    // for the toroidal form. startPass() reads a_.form, so leaving that one out would repeat the
    // old form.
    void switchForm(long form, long inputValue) {
        form_ = form;
        a_.form = static_cast<float>(form);
        m_.M(col::TypeCode, slot::ExpansionJoint) = static_cast<float>(code::kBellowsTypeBase + form);
        m_.M(ej::BellowsFormSelector) = static_cast<float>(form);
        e_.input.cell(in::ExpJointType) = static_cast<float>(inputValue);
    }

    // Pass start: the constants, the material values and the MAWP entry.
    bool startPass() {
        // A failure of the form tried before must not fail this one.
        badTerm_ = false;
        form_ = static_cast<long>(a_.form);
        // The work set still holds what its last user left there: every word of the bellows
        // record starts at 0, so that a word the form does not set (the collar area of the
        // reinforced form, say, in an unreinforced design) is stored and reported as 0,
        // not as a stale number.
        for (long w = 1; w <= bw::kSize; ++w) r(w) = 0.f;
        r(bw::ToroidalCollarStress) = 0.f;
        tcAtStart_ = a_.collarThickness;
        r(bw::CollarThicknessStart) = a_.meanRadius;
        // Corrosion thins the shell from inside, so it widens the inside diameter. An outside
        // diameter of 20 with 0.5 of wall and 0.125 of corrosion gives 0.375 and 19.25, and a
        // decay length of 1.8 * sqrt(19.25 * 0.375) = 4.84.
        const double tsc = a_.shellThickness - a_.corrosion;
        const double Dsc = a_.shellOD - 2. * tsc;
        r(bw::CorrodedShellThickness) = static_cast<float>(tsc);
        r(bw::CorrodedShellDiameter) = static_cast<float>(Dsc);
        r(bw::ShellDecayLength) = static_cast<float>(Dsc * tsc > 0. ? 1.8 * std::sqrt(Dsc * tsc) : 0.);
        if (a_.plies <= 0.f) a_.plies = 1.f;
        n_ = a_.plies;

        for (long w : expjrec::kBellowsCleared) r(w) = 0.f;
        for (long w : {bw::TangentHoopStress, bw::CollarHoopStress, bw::CollarAllowable,
                       bw::MeridionalMembraneStress, bw::MeridionalBendingStress,
                       bw::MeridionalSum, bw::ColumnInstabilityPressure, bw::RingHoopStress,
                       bw::RingMemberStress, bw::CollarModulus})
            r(w) = 0.f;
        for (long w = bw::kLastDefined + 1; w <= bw::kSize; ++w) r(w) = 0.f;
        rating_ = false;
        caps_ = 0;
        raisedN_ = false;
        Lc_ = 0.;
        Ac_ = 0.;

        const float rcUnits = e_.run.rc(rc::UnitSystem);
        // Unit system 1 takes the inch defaults, the others the metric ones. The thickness step is
        // scaled by the length unit instead: 0.005 with 1 unit per inch, 0.127 with 25.4.
        us_ = rcUnits < 2.f;
        const double lenUnit = e_.run.rc(rc::LengthUnitsPerInch);
        tmax_ = us_ ? 0.2 : 5.;
        r(bw::MaxPlyThickness) = static_cast<float>(tmax_);
        lgAllowance_ = us_ ? 1.5 : 38.;
        dt_ = 0.005 * lenUnit;
        Lt_ = e_.input.given(in::BellowsEndTangent) != 0.f ? a_.tangentLength : (us_ ? 0.75 : 19.);
        // A reference into the master array: the default of 100 cycles is written back to the
        // cell, not just used here.
        float& req = m_.M(ej::BellowsRequiredCycles);
        if (req <= 0.f) req = 100.f;
        Nreq_ = req;
        r(bw::RequiredCycles) = req;
        r(bw::RequiredCyclesCopy) = req;
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::ExpansionJoint);

        // The bellows material.
        ExpJointState& st = e_.expjoints;
        const float T = a_.designTemp;
        // An allowable in the arguments wins. Without one, the value kept in the engine from an
        // earlier pass or call of the run stands, and the material is looked up only if that is 0
        // or less.
        if (a_.allowable > 0.f) st.allowable = a_.allowable;
        if (st.allowable <= 0.f) st.allowable = static_cast<float>(prop(propcode::Allowable, a_.material, T));
        S_ = st.allowable;
        r(bw::AllowableStress) = st.allowable;
        const float Ta = us_ ? 70.f : 21.1f;
        // The flag, not the value, tells whether the ambient allowable was looked up, so a result
        // of 0 is not asked for again on each pass.
        if (!st.ambientLooked) {
            st.ambientAllowable = static_cast<float>(prop(propcode::Allowable, a_.material, Ta));
            st.ambientLooked = true;
        }
        MAWP(e_, static_cast<float>(slot::ExpansionJoint), T, st.allowable, 0.f, Ta,
             st.ambientAllowable, 0.f);
        // Each modulus looked up in this class is multiplied by 1.e6 before it meets stresses and
        // pressures in the formulas; a new lookup needs the same factor.
        Eb_ = prop(propcode::Modulus, a_.material, T) * 1.e6;
        r(bw::Modulus) = static_cast<float>(Eb_);
        const float Tamb = us_ ? 70.f : 20.f;
        Eo_ = prop(propcode::Modulus, a_.material, Tamb) * 1.e6;
        r(bw::AmbientModulus) = static_cast<float>(Eo_);
        r(bw::AmbientModulusCopy) = static_cast<float>(Eo_);
        r(bw::AmbientTemperature) = Tamb;
        Sy_ = prop(propcode::Yield, a_.material, T);
        r(bw::Yield) = static_cast<float>(Sy_);
        // Forming code 2 is the annealed case, others count as formed with their cold work. A
        // yield of 30000 gives 22500 for the first and 69000 for the second. The value enters the
        // instability terms of unreinforced().
        SyStar_ = a_.forming == 2.f ? 0.75 * Sy_ : 2.3 * Sy_;
        r(bw::YieldLimit) = static_cast<float>(SyStar_);
        // Called for its side effect: it fills the property words that the next lines read for
        // Poisson's ratio and the material type, so no other lookup may come in between.
        prop(propcode::GeneralData, a_.material, T);
        nu_ = e_.materials.matProp(matprop::Poisson);
        if (nu_ <= 0.) nu_ = 0.3;
        typeIndex_ = static_cast<long>(e_.materials.matProp(matprop::TypeIndex));
        r(bw::Poisson) = static_cast<float>(nu_);
        r(bw::MaterialTypeIndex) = static_cast<float>(typeIndex_);

        // Reinforcing member and collar.
        Er_ = Sr_ = Sc_ = Ec_ = 0.;
        if (form_ == code::kBellowsReinforced || form_ == code::kBellowsToroidal) {
            if (a_.ringMaterial <= 0.f) {
                a_.ringMaterial = defaultRingMaterial(e_);
                hostStatusLineOnce(e_, kStatusLevel,
                                   " V_BELLEJ - no reinforcing member material given (input "
                                   "1380): the default material " +
                                       std::to_string(std::lround(a_.ringMaterial)) +
                                       " is taken");
            }
            // The component in hand is changed for the ring and collar lookups. It is set back to
            // the expansion joint after them, before the pressure checks and the design loop.
            e_.run.rc(rc::CurrentComponent) = kRingLookupComponent;
            Er_ = prop(propcode::Modulus, a_.ringMaterial, T) * 1.e6;
            Sr_ = prop(propcode::Allowable, a_.ringMaterial, T);
            r(bw::RingModulus) = static_cast<float>(Er_);
            r(bw::RingAllowable) = static_cast<float>(Sr_);
            r(bw::RingAllowableCopy) = static_cast<float>(Sr_);
            // The toroidal formulas divide by the collar's modulus and area, so this form cannot
            // go on without a collar material.
            if (form_ == code::kBellowsToroidal && a_.collarMaterial <= 0.f)
                a_.collarMaterial = defaultRingMaterial(e_);
        }
        if (a_.collarMaterial > 0.f) collarLookup();
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::ExpansionJoint);
        P_ = e_.run.rc(rc::ShellSideDesignPressure);

        // Values without which no check can hold: stop before the loops.
        const bool ringNeeded = form_ == code::kBellowsToroidal;
        // The tests are written as !(x > 0.) so that a NaN stops the design as well as a 0. A ring
        // allowable is demanded for the toroidal form alone; reinforced() leaves out its ring
        // stress check when there is none.
        if (!(S_ > 0.) || !(Eb_ > 0.) || !(P_ > 0.) ||
            (a_.collarMaterial > 0.f && !(Sc_ > 0.)) || (ringNeeded && !(Sr_ > 0.))) {
            hostStatusLine(e_, kStatusLevel,
                           " V_BELLEJ - design failed: an allowable stress, the modulus or the "
                           "design pressure is 0");
            return false;
        }
        initialGeometry();
        return true;
    }

    void collarLookup() {
        const float T = a_.designTemp;
        // Without a collar material both values stay 0. The collar stress of the U-shaped forms
        // then comes out as 0 too, and its check passes as 0 >= 0.
        Sc_ = prop(propcode::Allowable, a_.collarMaterial, T);
        Ec_ = prop(propcode::Modulus, a_.collarMaterial, T) * 1.e6;
        r(bw::CollarAllowable) = static_cast<float>(Sc_);
        r(bw::CollarModulus) = static_cast<float>(Ec_);
    }

    // w, the toroidal radius, rating mode and the starting ply thickness.
    void initialGeometry() {
        startHeight();
        rTor_ = a_.toroidalRadius > 0.f ? a_.toroidalRadius : (us_ ? 1.375 : 35.);
        r(bw::ToroidalRadius) = static_cast<float>(rTor_);
        // The ply thickness in the master cell goes before the total thickness in the arguments,
        // which is divided by the plies: 0.1 with 2 plies rates 0.05 each. With neither, the steps
        // start at the smallest thickness.
        rating_ = a_.givenThickness > 0.f || m_.M(ej::BellowsPlyThickness) > 0.f;
        t_ = m_.M(ej::BellowsPlyThickness);
        // A rating call with only the total thickness given rates that thickness.
        if (t_ <= 0. && a_.givenThickness > 0.f) t_ = a_.givenThickness / n_;
        startThickness();
    }
    void startHeight() {
        // Without a given height the U-shaped forms start at one inch in the length unit of the
        // run. The toroidal value is provisional: thicknessGeometry() replaces it as soon as the
        // outside diameter is known.
        w_ = a_.height;
        if (w_ <= 0.)
            w_ = form_ != code::kBellowsToroidal ? e_.run.rc(rc::LengthUnitsPerInch)
                                                 : (Do_ - a_.shellOD) / 2.;
    }
    void startThickness() {
        // A starting value for the steps, also taken when the toroidal collar has grown and the
        // thickness begins again from the bottom.
        if (t_ <= 0.) t_ = us_ ? 0.005 : 0.1;
    }

    // The geometry of the ply thickness in hand.
    void thicknessGeometry() {
        Db_ = a_.shellOD - 2. * a_.shellThickness;
        if (form_ == code::kBellowsReinforced && !rating_ && t_ > tmax_ * (1. + 1e-9)) {
            if (!raisedN_) t_ = tmax_ - 0.00001;
            ++caps_;
            if (a_.collarMaterial == 0.f) {
                a_.collarMaterial = defaultRingMaterial(e_);
                if (Sc_ == 0.) {
                    collarLookup();
                    startHeight();
                }
            }
        }
        if (a_.insideDiameter > 0.f) Db_ = a_.insideDiameter;
        if (!(Db_ > 0.)) bad("the bellows inside diameter is 0 or less");
        // The share of the end tangent that counts, at most 1. A tangent of 0.75 with a diameter
        // of 20 and a ply of 0.05 gives 0.75 / (1.5 * sqrt(1)) = 0.5.
        k_ = std::min(div(Lt_, 1.5 * std::sqrt(std::max(Db_ * t_, 0.)), "Db t of 0"), 1.);
        put(bw::TangentFactor, k_);
        Do_ = a_.outsideDiameter > 0.f ? a_.outsideDiameter : m_.M(ej::ExpJointOD);
        // With the outside diameter known and no height given, the height follows: 24 over a shell
        // of 20 gives 2. Writing it to the arguments makes it count as given, so
        // shapeCoefficients() will not change it.
        if (Do_ > 0. && a_.height <= 0.f) {
            w_ = (Do_ - a_.shellOD) / 2.;
            a_.height = static_cast<float>(w_);
        }
        // The inside radius defaults to three ply thicknesses, and crest and root default to the
        // inside radius.
        ri_ = a_.insideRadius > 0.f ? a_.insideRadius : 3. * t_;
        ric_ = a_.crestRadius > 0.f ? a_.crestRadius : ri_;
        rir_ = a_.rootRadius > 0.f ? a_.rootRadius : ri_;
        const bool doGiven = Do_ > 0.;
        // Without a known outside diameter it is built up from the parts. In the U-shaped forms it
        // depends on the height; in the toroidal form it is the other way round and the height
        // comes from it.
        if (!doGiven) {
            if (form_ != code::kBellowsToroidal) {
                Do_ = Db_ + 2. * t_ + 2. * w_;
            } else {
                Do_ = Db_ + 2. * n_ * t_ + 4. * rir_ + 4. * rTor_;
                w_ = (Do_ - a_.shellOD) / 2.;
            }
        }
        a_.crestDiameter = static_cast<float>(
            !doGiven || e_.input.cell(in::ExpJointValue1399) > 0.f ? Db_ + 2. * w_ : Do_ - 2. * t_);
        put(bw::ThreePlyThickness, 3. * t_);
        // When crest and root average less than three ply thicknesses, both are raised to that.
        // With a ply of 0.05, radii of 0.1 and 0.16 average 0.13 and both become 0.15.
        if ((ric_ + rir_) / 2. < 3. * t_) ric_ = rir_ = 3. * t_;
        put(bw::MeanRadius, (ric_ + rir_) / 2.);

        // A default pitch is two crest and root bends plus the metal: an inside radius of 0.15 and
        // a ply of 0.05 give 0.7. Given convolution counts are cut to whole numbers, so 3.7 counts
        // as 3.
        q_ = a_.pitch > 0.f ? a_.pitch
                            : (form_ != code::kBellowsToroidal ? 4. * ri_ + 2. * t_ : 6. * rTor_);
        N_ = a_.convolutions > 0.f ? std::floor(a_.convolutions) : 2.;
        movementPerConvolution();
        put(bw::ConvolutedLength, 2. * q_);
        const double L = m_.M(ej::BellowsConvolutedLength);
        // A given convoluted length overrides the pitch, and the radius is worked back from it. A
        // length of 6 over 4 convolutions with a ply of 0.05 gives a radius of (1.5 - 0.1) / 4 =
        // 0.35 and a pitch of 1.5.
        if (L > 0.) {
            put(bw::ConvolutedLength, L);
            ri_ = (L / N_ - 2. * t_) / 4.;
            q_ = 4. * ri_ + 2. * t_;
        }
        rm_ = q_ / 4.;
        a_.meanRadius = static_cast<float>(rm_);
    }
    void movementPerConvolution() {
        // The total movement is shared evenly by the convolutions, so this has to run again
        // whenever the count changes. The sign is kept here; the stress formulas take the absolute
        // value.
        e_mv_ = a_.movement / N_;
        put(bw::MovementPerConvolution, e_mv_);
        put(bw::AbsMovement, std::fabs(e_mv_));
    }

    // The geometry of the convolutions; false when it restarts (w changed).
    void convolutionGeometry() {
        // With a given pitch the ring radius is worked back from it, the reverse of the default
        // pitch rule: 0.7 and a ply of 0.05 give 0.15. The ring area is that of a round bar, about
        // 0.0707 here, unless the input gives an area.
        const double rr = a_.ringRadius > 0.f ? a_.ringRadius
                                               : (a_.pitch <= 0.f ? ri_ : (q_ - 2. * t_) / 4.);
        put(bw::RingRadius, rr);
        Ar_ = kPi * rr * rr;
        put(bw::DefaultRingArea, Ar_);
        if (e_.input.cell(in::BellowsRingArea) > 0.f) Ar_ = e_.input.cell(in::BellowsRingArea);
        put(bw::GivenRingArea, Ar_);
        put(bw::RingArea, Ar_);
        Cr0_ = 0.3 - std::pow(100. / (0.6 * std::pow(P_, 1.5) + 320.), 2.);
        put(bw::CrUs, Cr0_);
        put(bw::PitchRatio,
            div(q_, 2.2 * std::sqrt(std::max((Db_ + w_) * t_, 0.)), "(Db + w) t of 0"));
        if (a_.meanDiameter > 0.f)
            Dm_ = a_.meanDiameter;
        else if (form_ != code::kBellowsToroidal)
            Dm_ = Db_ + w_ + n_ * t_;
        else
            Dm_ = Db_ + 2. * n_ * t_ + 4. * rir_ + 2. * rTor_;
        put(bw::MeanDiameter, Dm_);
        // Forming to the larger mean diameter thins the ply. From 20 to 22.05, a ply of 0.05
        // becomes 0.05 * sqrt(20 / 22.05) = 0.0476. The area and the stresses of the convolutions
        // use this value, the end tangent the full thickness.
        tp_ = t_ * std::sqrt(std::max(div(Db_, Dm_, "Dm of 0"), 0.));
        put(bw::ThinnedPlyThickness, tp_);
        // Metal area of one convolution: the developed length of the bends and the two side walls,
        // times the plies. As the mean radius is a quarter of the pitch, the first squared term is
        // 0 and each wall is straight, with length w - 2 r.
        A_ = (2. * kPi * rm_ +
              2. * std::sqrt(std::pow(q_ / 2. - 2. * rm_, 2.) + std::pow(w_ - 2. * rm_, 2.))) *
             n_ * tp_;
        put(bw::ConvolutionArea, A_);
        // The forming strain combines the strain around the bellows with the bending strain at the
        // bends. The lower bound of 1e-30 keeps the logarithm defined when bad dimensions make its
        // argument 0 or negative.
        const double epsC = std::log(std::max(1. + div(2. * w_, Db_, "Db of 0"), 1e-30));
        if (rm_ != 0.) epsM_ = std::log(std::max(1. + n_ * tp_ / (2. * rm_), 1e-30));
        const double epsF = std::sqrt(epsC * epsC + epsM_ * epsM_);
        put(bw::FormingStrain, epsF);
        put(bw::FactorKf, 1.);
        const double x = epsF;
        const double ysmA = 1. + 9.94 * x - 7.59 * x * x - 2.4 * x * x * x + 2.21 * x * x * x * x;
        const double ysmN = 1. + 6.8 * x - 9.11 * x * x + 9.73 * x * x * x - 6.43 * x * x * x * x;
        put(bw::YsmAustenitic, ysmA);
        put(bw::YsmNickel, ysmN);
        // Type 3 takes the austenitic curve, 4 and above the nickel one, other materials 1. The
        // clamp matters at high strain: 0.2 gives 2.67 on the austenitic curve, cut to 2, so the
        // bending factor Km becomes 3 as formed against 1.5 annealed.
        double ysm = typeIndex_ == 3 ? ysmA : (typeIndex_ >= 4 ? ysmN : 1.);
        ysm = std::clamp(ysm, 1., 2.);
        put(bw::Ysm, ysm);
        Km_ = a_.forming == 2.f ? 1.5 : 1.5 * ysm;
        put(bw::Km, Km_);
        put(bw::ShellODPlusHeight, a_.shellOD + w_);
        if (a_.collarLength > 0.f) Lc_ = a_.collarLength;
        // Default collar dimensions apply only when a collar material is known. The thickness goes
        // into the arguments, so the next round finds it there and does not undo the growth made
        // by designLoop().
        if (a_.collarMaterial > 0.f) {
            if (Lc_ <= 0.) Lc_ = us_ ? 1. : 25.;
            if (a_.collarThickness <= 0.f) {
                a_.collarThickness = us_ ? 0.1875f : 5.f;
                if (form_ == code::kBellowsToroidal && tcAtStart_ <= 0.f)
                    a_.collarThickness = m_.M(col::Thickness, slot::Shell);
            }
        }
        tc_ = a_.collarThickness;
        // Mean diameter of the collar, which sits outside the plies. Without a collar thickness it
        // is 0, and the length Lr taken from it is 0 as well.
        Dc_ = tc_ != 0. ? Db_ + 2. * n_ * t_ + tc_ : 0.;
        put(bw::CollarMeanDiameter, Dc_);
        Lr_ = Dc_ * tc_ > 0. ? std::sqrt(Dc_ * tc_) / 3. : 0.;
        put(bw::CollarFactor, 1.);
    }

    // C1, C2 and the U-shape coefficients; false when w changed and the geometry restarts.
    bool shapeCoefficients() {
        if (w_ == 0.) bad("a convolution height of 0");
        const double C1 = div(2. * rm_, w_, "a convolution height of 0");
        put(bw::C1, C1);
        // A ratio above 1 means the bends alone are taller than the convolution. The height
        // becomes half the pitch, which makes the ratio exactly 1, so this restart happens once
        // and not again. A given height is left as it is.
        if (C1 > 1. && a_.height <= 0.f) {
            w_ = q_ / 2.;
            return false;
        }
        const double C2 = div(1.82 * rm_, std::sqrt(std::max(Dm_ * tp_, 0.)), "Dm tp of 0");
        put(bw::C2, C2);
        float cp = 0.f, cf = 0.f, cd = 0.f;
        BELCOF(e_, static_cast<float>(C1), cp, cf, cd, static_cast<float>(C2));
        Cp_ = cp;
        Cf_ = cf;
        Cd_ = cd;
        put(bw::Cp, Cp_);
        put(bw::Cf, Cf_);
        put(bw::Cd, Cd_);
        return true;
    }

    double fatigue(int set, double St) {
        put(bw::TotalStressRange, St);
        put(bw::FatigueFactorKg, 1.);
        // The stress range is brought from the modulus at design temperature to the ambient one,
        // on which the fatigue constants rest.
        const double Sf = div(Eo_, Eb_, "a modulus of 0") * St;
        put(bw::FatigueStress, Sf);
        const FatigueConstants& c = kFatigue[set][unitIndex()];
        const bool low = Sf < c.sa;
        const double Ko = low ? c.koLow : c.koHigh;
        const double So = low ? c.soLow : c.soHigh;
        put(bw::FatigueKneeStress, c.sa);
        put(bw::EnduranceStress, c.se);
        put(bw::FatigueKo, Ko);
        put(bw::FatigueSo, So);
        double N = 1.e6;
        // So is below Sf in both branches of the constants above, so the divisor stays positive.
        // For the first set in unit system 1, 50000 gives (6.7e6 / 19400) squared, about 119000
        // cycles.
        if (Sf > c.se) N = std::pow(div(Ko, Sf - So, "Sf at So"), 2.);
        put(bw::EvaluatedCycles, N);
        return N;
    }

    void equivalentSection(double w, double q) {
        // The convolution is turned into a flat plate of equal bending stiffness, with its
        // equivalent thickness and diameter. The results go to the record; no check in this class
        // reads them.
        const double I =
            n_ * tp_ * (std::pow(2. * w - q, 3.) / 48. + 0.4 * q * std::pow(w - 0.2 * q, 2.));
        put(bw::MomentOfInertia, I);
        const double teq = std::cbrt(div(12. * (1. - nu_ * nu_) * I, q, "a pitch of 0"));
        put(bw::EquivalentThickness, teq);
        put(bw::EquivalentDiameter, Db_ + w + 2. * teq);
    }

    // The deflection stresses S5, S6 of a U-shaped convolution of height h (w, or wr of the
    // reinforced form) and the fatigue life by constant set `set`.
    void deflectionFatigue(int set, double h, double S3, double S4) {
        const double ae = std::fabs(e_mv_);
        // The membrane part grows with the square of the ply thickness and the bending part in
        // proportion to it, so a thicker ply raises both deflection stresses. More convolutions
        // lower them through the smaller movement of each.
        const double S5 = div(Eb_ * tp_ * tp_ * ae, 2. * std::pow(h, 3.) * Cf_, "w or Cf of 0");
        const double S6 = div(5. * Eb_ * tp_ * ae, 3. * h * h * Cd_, "w or Cd of 0");
        put(bw::DeflectionMembraneStress, S5);
        put(bw::DeflectionBendingStress, S6);
        Nalw_ = fatigue(set, 0.7 * (S3 + S4) + S5 + S6);
    }

    // Unreinforced bellows: the stresses, the checks (true: all met) and the fatigue life.
    bool unreinforced() {
        const double P = P_;
        // Stiffness shared by the end tangent and the collar. Both hoop stresses divide by it, so
        // the pressure load is split between the two parts by their moduli and sections.
        const double D = n_ * t_ * (Db_ + n_ * t_) * Lt_ * Eb_ + tc_ * Dc_ * Lc_ * Ec_ * k_;
        const double S1 = div(std::pow(Db_ + n_ * t_, 2.) * Lt_ * Eb_ * k_ * P, 2. * D, "D of 0");
        const double S1c = div(Dc_ * Dc_ * Lt_ * Ec_ * k_ * P, 2. * D, "D of 0");
        put(bw::TangentHoopStress, S1);
        put(bw::CollarHoopStress, S1c);
        // The stiffness falls with the number of convolutions and rises with the cube of tp / w. A
        // coefficient Cf of 0 fails the design through the comma expression, while the 1 keeps the
        // division defined.
        Kb_ = kPi / (2. * (1. - nu_ * nu_)) * (n_ / N_) * Eb_ * Dm_ *
              std::pow(div(tp_, w_, "w of 0"), 3.) / (Cf_ != 0. ? Cf_ : (bad("Cf of 0"), 1.));
        put(bw::WorkingStiffness, Kb_);
        // The end convolution also carries the load on the tangent, shared with the tangent and
        // collar metal; an intermediate convolution carries its own pitch alone.
        const double S2E = div((q_ * Dm_ + Lt_ * (Db_ + n_ * t_)) * P,
                               2. * (A_ + n_ * tp_ * Lt_ + tc_ * Lc_), "A of 0");
        const double S2I = div(q_ * Dm_ * P, 2. * A_, "A of 0");
        const double S3 = div(w_ * P, 2. * n_ * tp_, "tp of 0");
        const double S4 = std::pow(div(w_, tp_, "tp of 0"), 2.) * Cp_ * P / (2. * n_);
        put(bw::EndHoopStress, S2E);
        put(bw::IntermediateHoopStress, S2I);
        put(bw::MeridionalMembraneStress, S3);
        put(bw::MeridionalBendingStress, S4);
        const double sum = std::fabs(S3) + std::fabs(S4);
        put(bw::MeridionalSum, sum);
        put(bw::ColumnTerm,
            std::sqrt(std::max(div(4.72 * N_ * Kb_ * q_ * q_, SyStar_ * Db_ * A_, "Sy* Db A of 0"), 0.)));
        put(bw::LengthRatio, div(N_ * q_, Db_, "Db of 0"));
        // Kb already carries the factor 1 / N, so this pressure falls with the square of the
        // count: going from 4 to 8 convolutions leaves a quarter. That is why the checks must run
        // again after the count is raised.
        const double Psc = div(0.34 * kPi * Kb_, N_ * q_, "N q of 0");
        put(bw::ColumnInstabilityPressure, Psc);
        // delta relates the bending stress to the hoop stress, and alpha grows with it: 0 gives 2,
        // and 1 gives 3 + sqrt(3) = 4.73. A larger alpha lowers the in-plane instability pressure.
        const double delta = div(S4, 3. * S2I, "S2,I of 0");
        const double alpha =
            1. + 2. * delta * delta + std::sqrt(std::max(1. - 2. * delta * delta + 4. * std::pow(delta, 4.), 0.));
        put(bw::Delta, delta);
        put(bw::Alpha, alpha);
        const double Psi = div((kPi - 2.) * A_ * SyStar_, Dm_ * q_ * std::sqrt(alpha), "Dm q of 0");
        put(bw::InPlaneInstabilityPressure, Psi);
        // The life goes to Nalw_ and is not part of the result below; designLoop() compares it
        // with the required cycles.
        deflectionFatigue(0, w_, S3, S4);
        put(bw::AxialStiffness, Kb_);
        put(bw::UnreinforcedPassStiffness, Kb_);
        equivalentSection(w_, q_);
        return S_ >= std::fabs(S1) && Sc_ >= std::fabs(S1c) && S_ >= std::fabs(S2E) &&
               S_ >= std::fabs(S2I) && Km_ * S_ >= sum && Psc >= P && Psi >= P;
    }

    // Reinforced bellows; restart set when w changed (the geometry loop runs again).
    bool reinforced(bool& restart) {
        restart = false;
        // The effective height further down subtracts Cr times the pitch and must stay positive.
        // Twice that amount leaves a positive remainder, so the restart does not repeat. With a
        // pitch of 2 and Cr of 0.288, a height of 0.5 becomes 1.152.
        if (w_ - Cr0_ * q_ <= 0.) {
            w_ = 2. * Cr0_ * q_;
            restart = true;
            return false;
        }
        const double P = P_;
        const double R = div(A_ * Eb_, Ar_ * Er_, "Ar Er of 0");
        put(bw::AreaRatio, R);
        put(bw::AreaRatioCopy, R);
        const double L1 = a_.ringTangent > 0.f ? a_.ringTangent : Lt_ + q_ / 2.;
        put(bw::RingTangentLength, L1);
        Ac_ = e_.input.cell(in::BellowsCollarArea) > 0.f ? e_.input.cell(in::BellowsCollarArea)
                                                          : (tc_ > 0. && Lc_ > 0. ? tc_ * Lc_ : 0.);
        double S1 = 0., S1c = 0.;
        // Captures by reference, so a second call takes the collar area and thickness as they
        // stand then. The end tangent, half a convolution and the collar share the load.
        const auto hoop = [&] {
            const double D = (n_ * t_ * Lt_ + A_ / 2.) * (Db_ + n_ * t_) * Eb_ + Ac_ * Dc_ * Ec_;
            S1 = div(std::pow(Db_ + n_ * t_, 2.) * L1 * Eb_ * P, 2. * D, "D of 0");
            S1c = div(Dc_ * Dc_ * L1 * Ec_ * P, 2. * D, "D of 0");
        };
        hoop();
        if (caps_ > 0) {
            const double floorArea = tc_ * Lc_;
            const double step = 0.1 * std::pow(e_.run.rc(rc::LengthUnitsPerInch), 2.);
            long steps = 0;
            while ((S_ < std::fabs(S1) || Sc_ < std::fabs(S1c)) && !badTerm_) {
                if (++steps > kGrowthStepLimit) {
                    bad("the collar area grew past its step limit");
                    break;
                }
                Ac_ += step;
                if (tcAtStart_ <= 0.f && Lc_ > 0.) {
                    tc_ = std::min(Ac_ / Lc_, static_cast<double>(a_.shellThickness));
                    a_.collarThickness = static_cast<float>(tc_);
                }
                Ac_ = std::max(Ac_, floorArea);
                hoop();
            }
        }
        put(bw::CollarArea, Ac_);
        put(bw::CollarAreaCopy, Ac_);
        put(bw::TangentHoopStress, S1);
        put(bw::CollarHoopStress, S1c);
        const double coef = kCrCoefficient[unitIndex()];
        put(bw::CrCoefficient, coef);
        // With the coefficient 0.6 a pressure of 100 gives 0.3 - (100 / 920) squared = 0.288.
        // Towards zero pressure the value falls to 0.202, so the ring supports less of the
        // convolution height.
        const double Cr = 0.3 - std::pow(100. / (coef * std::pow(P, 1.5) + 320.), 2.);
        put(bw::CrUnit, Cr);
        const double wr = w_ - Cr * q_;
        const double PDmq = P * Dm_ * q_;
        put(bw::PressureDmq, PDmq);
        // R is the stiffness of the convolution over that of the ring, and it splits the hoop
        // load: the bellows takes R / (R + 1), the ring 1 / (R + 1). With R = 1/3 a quarter stays
        // in the bellows and three quarters go to the ring.
        const double S2 = div(PDmq, 2. * A_, "A of 0") * div(R, R + 1., "R + 1 of 0");
        put(bw::RingHoopStress, S2);
        Kb_ = kPi / (2. * (1. - nu_ * nu_)) * (n_ / N_) * Eb_ * Dm_ *
              std::pow(div(tp_, wr, "wr of 0"), 3.) / (Cf_ != 0. ? Cf_ : (bad("Cf of 0"), 1.));
        put(bw::WorkingStiffness, Kb_);
        const double S3 = div(0.85 * wr * P, 2. * n_ * tp_, "tp of 0");
        const double S4 = 0.85 * std::pow(div(wr, tp_, "tp of 0"), 2.) * Cp_ * P / (2. * n_);
        put(bw::MeridionalMembraneStress, S3);
        put(bw::MeridionalBendingStress, S4);
        const double sum = std::fabs(S3) + std::fabs(S4);
        put(bw::MeridionalSum, sum);
        const double S2r = div(div(PDmq, 2. * Ar_, "Ar of 0"), R + 1., "R + 1 of 0");
        put(bw::RingMemberStress, S2r);
        const double Psc = div(0.3 * kPi * Kb_, N_ * q_, "N q of 0");
        put(bw::ColumnInstabilityPressure, Psc);
        // The reinforced form uses the second set of fatigue constants and the reduced height wr,
        // which the stiffness and the meridional stresses above use too.
        deflectionFatigue(1, wr, S3, S4);
        put(bw::ReinforcedStiffness, Kb_);
        put(bw::ReinforcedPassStiffness, Kb_);
        equivalentSection(w_, q_);
        return S_ >= std::fabs(S1) && Sc_ >= std::fabs(S1c) &&
               (caps_ > 0 || S_ >= std::fabs(S2)) && Km_ * S_ >= sum && Psc >= P &&
               (!(Sr_ > 0.) || Sr_ >= std::fabs(S2r));
    }

    // Toroidal bellows.
    bool toroidal() {
        const double P = P_, ae = std::fabs(e_mv_), rt = rTor_;
        const double R = div(A_ * Eb_, Ar_ * Er_, "Ar Er of 0");
        put(bw::AreaRatio, R);
        put(bw::AreaRatioCopy, R);
        a_.crestDiameter = static_cast<float>(Do_ - 2. * t_);
        tp_ = t_ * std::sqrt(std::max(div(Db_, Dm_, "Dm of 0"), 0.));
        put(bw::ThinnedPlyThickness, tp_);
        // The default collar span covers the toroids plus an allowance: a radius of 1.375 and 2
        // convolutions give 5.5 + 1.5 = 7 in inches. The collar area then counts this length less
        // one radius.
        const double Lg = a_.toroidalLength > 0.f ? a_.toroidalLength : 2. * rt * N_ + lgAllowance_;
        put(bw::ToroidalLength, Lg);
        const double L1 = a_.ringTangent > 0.f ? a_.ringTangent : Lt_ + q_ / 2.;
        put(bw::RingTangentLength, L1);
        Ac_ = e_.input.cell(in::BellowsCollarArea) > 0.f ? e_.input.cell(in::BellowsCollarArea)
                                                          : (Lg - rt) * tc_;
        put(bw::CollarArea, Ac_);
        // With no lengths given, ga is the pitch less the radius, and the gap g comes to the
        // radius less twice the ply pack plus the movement: 1.375 with a pack of 0.1 and no
        // movement gives 1.175.
        const double ga = e_.input.cell(in::ToroidalRingLength) > 0.f
                              ? e_.input.cell(in::ToroidalRingLength) : q_ - rt;
        const double gb = e_.input.cell(in::ToroidalRingWidth) > 0.f
                              ? e_.input.cell(in::ToroidalRingWidth) : ga * tc_;
        const double g = q_ - (ga + 2. * n_ * t_) + ae;
        put(bw::ToroidalGeometry(1), ga);
        put(bw::ToroidalGeometry(2), gb);
        put(bw::ToroidalGeometry(3), g);
        put(bw::ToroidalGeometry(4), 0.75 * rt);
        const double S1 = div(std::pow(Db_ + n_ * t_, 2.) * L1 * Eb_ * P, 2. * Dc_ * Ec_ * Ac_,
                              "Dc Ec Ac of 0");
        const double S1c = div(Dc_ * L1 * P, 2. * Ac_, "Ac of 0");
        const double S2 = div(rt * P, 2. * n_ * tp_, "tp of 0");
        const double S3 = div(rt, n_ * tp_, "tp of 0") * div(Dm_ - rt, Dm_ - 2. * rt, "Dm - 2 r of 0") * P;
        put(bw::TangentHoopStress, S1);
        put(bw::CollarHoopStress, S1c);
        put(bw::RingHoopStress, S2);
        put(bw::MeridionalMembraneStress, S3);
        // This limit is twice Lr. A ring part up to that length is checked with its whole section
        // gb; for a longer one only the length Lr next to the gap takes load, against the ring
        // area.
        const double lim = Dc_ * tc_ > 0. ? 2. / 3. * std::sqrt(Dc_ * tc_) : 0.;
        put(bw::ToroidalGeometry(5), lim);
        const double ring = ga <= lim ? div(Dc_ * (ga + g + 2. * n_ * t_) * P, 2. * gb, "b of 0")
                                      : div(Dc_ * (Lr_ + g / 2. + n_ * t_) * P, 2. * Ar_, "Ar of 0");
        put(bw::ToroidalCollarStress, ring);
        const double X = div(6.61 * rt * rt, Dm_ * tp_, "Dm tp of 0");
        put(bw::ToroidalRatio, X);
        put(bw::ToroidalRatioCopy, X);
        float b1 = 0.f, b2 = 0.f, b3 = 0.f;
        // The three factors depend on the ratio X alone: b1 and b2 scale the movement stresses, b3
        // the spring rate.
        BELTOR(static_cast<float>(X), b1, b2, b3);
        put(bw::B1, b1);
        put(bw::B2, b2);
        put(bw::B3, b3);
        Kb_ = 1. / (12. * (1. - nu_ * nu_)) * (n_ / N_) * Eb_ * Dm_ *
              std::pow(div(tp_, rt, "r of 0"), 3.) * b3;
        put(bw::WorkingStiffness, Kb_);
        const double Psc = div(0.15 * kPi * Kb_, N_ * rt, "N r of 0");
        put(bw::ColumnInstabilityPressure, Psc);
        const double S5 = div(Eb_ * tp_ * tp_ * b1 * ae, 34.3 * std::pow(rt, 3.), "r of 0");
        const double S6 = div(Eb_ * tp_ * b2 * ae, 5.72 * rt * rt, "r of 0");
        put(bw::DeflectionMembraneStress, S5);
        put(bw::DeflectionBendingStress, S6);
        // The pressure stress enters the range threefold, and the first set of constants applies,
        // as in the unreinforced form.
        Nalw_ = fatigue(0, 3. * S3 + S5 + S6);
        put(bw::AxialStiffness, Kb_);
        put(bw::UnreinforcedPassStiffness, Kb_);
        return S_ >= std::fabs(S1) && Sc_ >= std::fabs(S1c) && S_ >= std::fabs(S2) &&
               S_ >= std::fabs(S3) && Psc >= P && Sr_ >= std::fabs(ring);
    }

    bool nextThickness() {
        // The small margin absorbs the rounding of repeated additions, so the largest thickness
        // itself is still tried: from 0.005 in steps of 0.005 the last value is 0.2. In
        // millimetres, 0.1 and steps of 0.127 end at 4.926.
        if (t_ + dt_ <= tmax_ * (1. + 1e-9)) {
            t_ += dt_;
            return true;
        }
        return false;
    }

    // The thickness steps, the geometry loop and the convolution count; true when the
    // design meets every check and the required cycles.
    bool designLoop() {
        // Tells whether the geometry must be rebuilt for a new ply thickness. A restart for a
        // changed height or count leaves it false, since thicknessGeometry() would set the count
        // back and could overwrite the height.
        bool thicknessEntry = true;
        long collarSteps = 0;
        for (long restarts = 0;; ++restarts) {
            if (restarts > kRestartsPerCall) {
                bad("the thickness and geometry steps passed their limit");
                return false;
            }
            // Restarts jump back to here, so a failure raised just before one still ends the loop.
            if (badTerm_) return false;
            if (thicknessEntry) thicknessGeometry();
            thicknessEntry = false;
            convolutionGeometry();
            if (form_ != code::kBellowsToroidal && !shapeCoefficients()) continue;
            if (badTerm_) return false;
            bool checks = false;
            if (form_ == code::kBellowsUnreinforced) {
                checks = unreinforced();
            } else if (form_ == code::kBellowsReinforced) {
                bool restart = false;
                checks = reinforced(restart);
                if (restart) continue;
            } else {
                checks = toroidal();
            }
            if (badTerm_) return false;
            bool met = checks;
            // Thickness comes first: it grows until the checks hold or the largest ply is reached.
            // With no step left the code goes on with the checks unmet, and met stays false.
            if (!rating_ && !checks) {
                if (nextThickness()) {
                    thicknessEntry = true;
                    continue;
                }
            }
            // For fatigue, convolutions are added before metal, as long as the bellows stays
            // within three diameters: a pitch of 2 and a diameter of 10 allow 15. Then the
            // thickness steps on, and thicknessGeometry() puts the count back to the given value
            // or 2, so the search starts afresh.
            if (!rating_ && Nalw_ < Nreq_) {
                if ((N_ + 1.) * q_ <= 3. * Db_) {
                    N_ += 1.;
                    raisedN_ = true;
                    movementPerConvolution();
                    continue;
                }
                if (nextThickness()) {
                    thicknessEntry = true;
                    continue;
                }
                met = false;
            }
            // Toroidal collar growth: a free collar thickness grows while the plies
            // exceed the largest ply thickness.
            if (form_ == code::kBellowsToroidal && tcAtStart_ <= 0.f && n_ * t_ > tmax_ &&
                !rating_) {
                if (++collarSteps > kGrowthStepLimit) {
                    bad("the collar thickness grew past its step limit");
                    return false;
                }
                // The larger collar may allow thinner plies, so the thickness goes back to its
                // starting value and climbs again with the new collar.
                a_.collarThickness += e_.run.rc(rc::LengthStep);
                t_ = 0.;
                startThickness();
                thicknessEntry = true;
                continue;
            }
            return met;
        }
    }

    // The status line of the design's outcome: the bellows the report shows.
    void outcomeLine(bool met) {
        char line[200];
        // The figures are read back from the record, so they must be stored before this call.
        // snprintf cuts a longer text to fit the buffer.
        std::snprintf(line, sizeof line,
                      " V_BELLEJ - bellows of form %ld %s: ply thickness %g, %g plies, %g "
                      "convolutions, spring rate %g",
                      form_, met ? "designed, every check met" : "not met by every check",
                      static_cast<double>(r(bw::PlyThickness)), static_cast<double>(r(bw::Plies)),
                      static_cast<double>(r(bw::Convolutions)),
                      static_cast<double>(a_.springRateNew));
        hostStatusLine(e_, kStatusLevel, line);
    }

    // The end words, the master cells, the store and the temperature limit.
    bool finish(bool met) {
        // Runs for failed designs too. A failed term overrides a pass that seemed to meet its
        // checks.
        met = met && !badTerm_;
        a_.finalHeight = single(w_);
        // A given new spring rate replaces the calculated one, and the corroded rate is then taken
        // from the arguments as well. Otherwise both are the calculated stiffness.
        a_.springRateNew = a_.givenSpringNew > 0.f ? a_.givenSpringNew : single(Kb_);
        a_.springRateCorroded = a_.givenSpringNew > 0.f ? a_.givenSpringCorroded : single(Kb_);
        put(bw::ConvolutionHeight, w_);
        put(bw::InsideDiameter, Db_);
        put(bw::PlyThickness, t_);
        put(bw::IteratedPlyThickness, t_);
        put(bw::InsideRadius, ri_);
        put(bw::DesignPressure, P_);
        put(bw::Pitch, q_);
        put(bw::Convolutions, N_);
        put(bw::Material, a_.material);
        put(bw::DesignTemperature, a_.designTemp);
        put(bw::Plies, n_);
        put(bw::ShellOD, a_.shellOD);
        put(bw::RingMaterial, a_.ringMaterial);
        put(bw::SpringRateNew, a_.springRateNew);
        put(bw::SpringRateCorroded, a_.springRateCorroded);
        put(bw::AllowableCycles, Nalw_);
        put(bw::ConvolutionsCopy, N_);
        put(bw::PlyThicknessCopy, t_);
        put(bw::OutsideDiameter, Do_);
        put(bw::InsideRadiusCopy, ri_);
        put(bw::FormCode, static_cast<double>(form_));
        put(bw::PlyThicknessCopy2, t_);
        put(bw::WorkingDiameter, Db_);
        put(bw::CrestRadius, ric_);
        put(bw::RootRadius, rir_);
        put(bw::EndTangentLength, Lt_);
        put(bw::CollarThickness, a_.collarThickness);
        put(bw::CollarLength, Lc_);
        put(bw::ConvolutionsTimesPitch, N_ * q_);
        put(bw::ThreeDiameters, 3. * Db_);
        put(bw::TotalThickness, n_ * t_);
        put(bw::CollarLimit, r(bw::CollarFactor) * r(bw::CollarAllowable));
        put(bw::FactorKf, 1.);
        put(bw::MeridionalLimit, Km_ * S_);
        put(bw::CollarMaterial, a_.collarMaterial);
        put(bw::ThreePlyThickness, 3. * t_);
        put(bw::ThirdDiameter, Db_ / 3.);
        put(bw::RingFactor, 1.);

        m_.M(col::Thickness, slot::ExpansionJoint) = r(bw::TotalThickness);
        // For the U-shaped forms this reverses the height rule of thicknessGeometry(): a shell of
        // 20 and a height of 2 give 24. The toroidal form reaches one radius beyond the mean
        // diameter on each side.
        m_.M(ej::ExpJointOD) = static_cast<float>(
            form_ == code::kBellowsToroidal ? Dm_ + 2. * rTor_ : a_.shellOD + 2. * w_);
        m_.M(ej::BellowsAllowableCycles) = r(bw::AllowableCycles);
        m_.M(ej::ExpJointCell119) = r(bw::ConvolutionHeight);
        m_.M(ej::ExpJointCell120) = r(bw::Pitch);
        m_.M(ej::BellowsConvolutions) = r(bw::Convolutions);
        m_.M(ej::BellowsLengthOut) = r(bw::ConvolutedLength);
        m_.M(ej::BellowsInsideRadius) = r(bw::InsideRadius);
        m_.M(ej::BellowsPlyThicknessOut) = r(bw::PlyThickness);
        m_.M(ej::BellowsToroidalRadius) = static_cast<float>(rTor_);
        // The words set above have to be complete before the joint record is written.
        writeJointRecord(e_, expjrec::JointKey, expjrec::kBellowsRecords);
        // The joint is made of the bellows material: the material check at the end of the
        // design compares the joint's material with this one, not with a material an
        // earlier design of slot 117 (the outer cylinder of a flanged-and-flued joint) used.
        e_.compMatList(slot::ExpansionJoint) = a_.material;
        outcomeLine(met);

        float limitF = 0.f, limitC = 0.f;
        // Returns the temperature limit in both scales, and the unit system picks one. Passing it
        // brings a warning and leaves the result of the design unchanged.
        BELTLM(e_, m_.M(col::Material, slot::ExpansionJoint), limitF, limitC);
        const float limit = us_ ? limitF : limitC;
        if (limit < a_.designTemp)
            PUTMSG(e_, code::msgno::BellowsFatigueTemperature, msg::Warning, 0, 0, 0,
                   a_.designTemp, limit);
        return met;
    }
};

}  // namespace

// The arguments serve both ways: defaults and results come back in them. The object lasts for this
// call only, while the allowables kept in the engine carry over to the next.
bool V_BELLEJ(Engine& e, BellowsArgs& a) { return BellowsDesign(e, a).run(); }

}  // namespace kalvo
