// Thick flanged-and-flued expansion joint of a fixed-tubesheet unit: the minimum flange
// thickness (1/8 in, 3/16 in above an 18 in and 1/4 in above a 30 in outside diameter, plus
// the allowance), knuckle radii of three flange thicknesses, one-inch straight flanges, the
// outside diameter from the shell, knuckles, flange and a clearance; the outer cylinder
// designed for the shell side; the plate-and-shell analysis; the flange stresses against
// 1.5 S or the secondary allowable, the cylinder stresses likewise; the fatigue life of
// the largest stress ranges from the design fatigue curves of carbon and austenitic steel.

#include "expjoints/exjdes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "components/designs.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/expjoint.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/expjoint.h"
#include "core/records/extjoint.h"
#include "core/records/tsfix.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "expjoints/exjana.h"
#include "expjoints/state.h"
#include "expjoints/steps.h"
#include "materials/matnotes.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {
namespace {

namespace fw = expjrec::FluedRecord;
namespace ej = cells::expjoint;
namespace xj = extjoint;

constexpr std::int64_t kStatusLevel = 2;
constexpr long kGeometryPasses = 100;    // bound of the geometry loop
constexpr double kLifeCap = 1.e6;        // cycles
constexpr float kDefaultCycles = 2000.f;
constexpr float kCaseFactor = 1.5f;      // primary-plus-bending allowable of cases 2 to 4
constexpr double kExponentCap = 80.;     // keeps the fatigue life inside single precision
constexpr long kRecordCount = 6;
constexpr long kSavedSize = 500;        // CompRecOut words kept around the cylinder design
constexpr std::int64_t kWrite = 2, kFromIn = 3;

// NaN and both infinities become 0, the value that the branches on optional arguments take as "not
// given".
float finiteOr0(float v) { return std::isfinite(v) ? v : 0.f; }

std::string fiveWide(long n) {
    char text[16];
    std::snprintf(text, sizeof text, "%5ld", n);
    return text;
}

// One call of the design for one condition, new or corroded. The steps share the work record `w_`,
// the master array and the argument block, and hand results on through them and the members, so
// they work only in the order that run() gives them.
class FluedDesign {
  public:
    FluedDesign(Engine& e, FluedDesignArgs& a, const FluedDesignSteps& steps)
        : e_(e), m_(e.master), w_(e.store.in), a_(a), steps_(steps) {}

    // sanitize() comes first because setUp() copies the arguments into the record. geometry()
    // settles the flange thickness that the outer cylinder and the shell length depend on. A false
    // from geometry() or analyse() means the pass limit was reached: countPass() has by then
    // written the record and restored the component, so results() must not follow.
    void run() {
        sanitize();
        setUp();
        if (!geometry()) return;
        defaultsAndOuterCylinder();
        modulusAndAllowables();
        if (!analyse()) return;
        results();
    }

  private:
    float& w(long word) { return w_(word); }
    float& rc(long word) { return e_.run.rc(word); }
    float input(long id) const { return finiteOr0(e_.input.cell(id)); }
    bool metric() const { return unitSystem_ == 2 || unitSystem_ == 3; }
    // PROP gets a local copy of the temperature, so the design temperature cannot change under the
    // caller. The result is picked up from the shared property table straight after the call,
    // before another PROP call can replace it.
    double prop(std::int64_t code, float material, float temperature) {
        float t = temperature;
        PROP(e_, code, material, t, 0.f, 0.f);
        return finiteOr0(e_.materials.matProp(1));
    }
    void log(const std::string& text) { hostStatusLine(e_, 1, " EXJDES_New - " + text); }

    // A value that is no number is taken as 0; the element count lies in 1 to 5.
    void sanitize() {
        for (float* v : {&a_.designTemp, &a_.material, &a_.outerMaterial, &a_.shellMaterial,
                         &a_.Ds, &a_.ts, &a_.odToUse, &a_.flangeThickness, &a_.outerThickness,
                         &a_.innerKnuckle, &a_.outerKnuckle, &a_.innerFlange, &a_.outerFlange,
                         &a_.shellLength, &a_.halfWidth, &a_.shellModulus, &a_.jointModulus,
                         &a_.outerModulus, &a_.Ps, &a_.Pt, &a_.shellCorrosion, &a_.corrosion,
                         &a_.outerCorrosion, &a_.outerAllowable, &a_.allowable,
                         &a_.requiredCycles, &a_.fatigueFactor, &a_.variant, &a_.outerIDNew,
                         &a_.outerIDCorroded})
            *v = finiteOr0(*v);
        for (float& v : a_.newLoads) v = finiteOr0(v);
        for (float& v : a_.corrodedLoads) v = finiteOr0(v);
        a_.elements = std::clamp<std::int64_t>(a_.elements, 1, 5);
        // Pass 4 is the corroded condition; other pass numbers run as new. The choice decides
        // which loads, flag array, spring rate and record key the call uses.
        corroded_ = a_.pass == 4;
    }

    void setUp() {
        // The run's current component is switched to the joint for the length of the call. Both
        // ways out, results() and the pass limit in countPass(), must put the saved value back.
        savedComponent_ = rc(rc::CurrentComponent);
        rc(rc::CurrentComponent) = static_cast<float>(slot::ExpansionJoint);
        unitSystem_ = toInt(m_.M(cells::general::UnitSystem));
        const long code = toInt(m_.M(cells::general::DesignCodeSpec));
        // Scale of a shell modulus typed in by the user: 29 in unit system 1 becomes 2.9e7, 200 in
        // the other systems becomes 200000.
        modulusScale_ = unitSystem_ == 1 ? 1.e6 : 1000.;
        // One inch in the run's length unit. The minimum thicknesses, the default straight flange
        // and the default half width are multiples of it, so a missing value falls back to 1 and
        // not to 0.
        inch_ = rc(rc::LengthUnitsPerInch) > 0.f ? rc(rc::LengthUnitsPerInch) : 1.f;
        char line[81];
        std::snprintf(line, sizeof line, "%-80s",
                      (" EXJDES_New - TEMA type expansion  joint - component: " +
                       fiveWide(slot::ExpansionJoint))
                          .c_str());
        hostStatusLine(e_, kStatusLevel, line);

        // The record is cleared before the arguments are copied in. The outside diameter therefore
        // starts at 0, which geometry() relies on for its first pass.
        w_.fill(0.f);
        a_.flagsNew.fill(0);
        a_.flagsCorroded.fill(0);
        a_.elementLength = 0.f;
        const MasterCell factors[6] = {ej::FluedFactor1, ej::FluedFactor2, ej::FluedFactor3,
                                       ej::FluedFactor4, ej::FluedFactor5, ej::FluedFactor6};
        // The user's allowable-stress factors. A factor of 0 means that the built-in allowable of
        // checkFlange() and checkCylinder() stands.
        for (int i = 0; i < 6; ++i) F_[i] = finiteOr0(m_.M(factors[i]));
        noOuter_ = input(in::ExpJointNoOuterCylinder) == 1.f || code == 4;

        w(fw::ShellPressure) = a_.Ps;
        w(fw::TubePressure) = a_.Pt;
        // Three consecutive words take the loads in the order of `newLoads`: thermal pressure,
        // effective shell pressure, effective tube pressure. The corroded analysis later
        // overwrites the same three words.
        for (long i = 0; i < 3; ++i) w(fw::ThermalPressure + i) = a_.newLoads[std::size_t(i)];
        w(fw::OuterIDNew) = a_.outerIDNew;
        w(fw::OuterIDCorroded) = a_.outerIDCorroded;
        w(fw::OuterThickness) = a_.outerThickness;
        w(fw::OuterHalfWidth) = a_.halfWidth;
        w(fw::FlangeThickness) = a_.flangeThickness;
        w(fw::InnerKnuckleRadius) = a_.innerKnuckle;
        w(fw::OuterKnuckleRadius) = a_.outerKnuckle;
        w(fw::InnerFlangeLength) = a_.innerFlange;
        w(fw::OuterFlangeLength) = a_.outerFlange;
        w(fw::ShellThickness) = a_.ts;
        w(fw::ShellOD) = a_.Ds;
        w(fw::JointMaterial) = a_.material;
        w(fw::OuterMaterial) = a_.outerMaterial;
        w(fw::Corrosion) = a_.corrosion;
        w(fw::Elements) = static_cast<float>(a_.elements);
        // A negative half width or thickness is the caller's way of saying there is no outer
        // cylinder. A half width of exactly 0 means "not given" and becomes one inch.
        if (!noOuter_) {
            if (w(fw::OuterHalfWidth) < 0.f || a_.outerThickness < 0.f) {
                w(fw::OuterHalfWidth) = 0.f;
                noOuter_ = true;
            } else if (w(fw::OuterHalfWidth) == 0.f) {
                w(fw::OuterHalfWidth) = inch_;
            }
        }
    }

    // Design mode counts its passes; past the limit the call ends with flag 1 of both flag
    // arrays, warning 23, its record written and the current component put back.
    bool countPass() {
        // With a given flange thickness nothing is counted and the limit cannot stop the call. In
        // design mode one counter covers the geometry passes and the analysis runs together.
        if (a_.flangeThickness != 0.f) return true;
        ++passes_;
        if (passes_ == steps_.countLine || passes_ > steps_.passLimit)
            log("Count " + std::to_string(passes_));
        if (passes_ <= steps_.passLimit) return true;
        PUTMSG(e_, code::msgno::FluedPassLimit, msg::Warning, 0, 0, 0, a_.odToUse,
               w(fw::JointOD));
        a_.flagsNew[0] = 1;
        a_.flagsCorroded[0] = 1;
        std::int64_t status = 0;
        DSKIO(e_, kWrite, kFromIn, kRecordCount,
              corroded_ ? expjrec::CorrodedJointKey : expjrec::JointKey, status);
        rc(rc::CurrentComponent) = savedComponent_;
        return false;
    }

    // Flange thickness, knuckles, straight flanges and outside diameter, repeated while a
    // thicker minimum raises the required diameter.
    bool geometry() {
        // Fixed-point search. The diameter picks the minimum thickness, the thickness sets the
        // default knuckles, and both feed the required diameter. Neither the diameter nor a
        // designed thickness goes down from pass to pass, so the search cannot swing between two
        // thickness steps.
        const float step = rc(rc::LengthStep);
        const float ca = a_.corrosion;
        const float M = a_.variant;
        bool left = false;
        // Example in unit system 1 with shell OD 24, no allowance, open thickness and knuckles,
        // and odToUse 27. Pass 1: tf 0.125, knuckles 0.375, D becomes 25.75. Pass 2: above 18, so
        // tf 0.1875, knuckles 0.5625, D becomes 26.625. Pass 3: D is enough and 27 is taken. Pass
        // 4 confirms it and leaves.
        for (long pass = 1; pass <= kGeometryPasses && !left; ++pass) {
            if (!countPass()) return false;
            // D and tf are references into the record, so what one pass assigns is what the next
            // pass starts from.
            float& D = w(fw::JointOD);
            float tmin = 0.125f * inch_ + ca;
            if (D > 18.f * inch_) tmin = 0.1875f * inch_ + ca;
            if (D > 30.f * inch_) tmin = 0.25f * inch_ + ca;
            if (metric()) tmin = RNDINC(tmin, 1.f, step);
            float& tf = w(fw::FlangeThickness);
            // Only an open thickness is raised to the minimum. A given one is used as it stands,
            // even below tmin.
            if (a_.flangeThickness == 0.f) {
                if (tf < tmin) tf = tmin;
                if (metric()) tf = RNDINC(tf, 1.f, step);
            }
            // The knuckles go before the straight flanges because a knuckle given as -1 also marks
            // its flange as absent, which straight() then reads.
            knuckle(w(fw::InnerKnuckleRadius), a_.innerKnuckle, a_.innerFlange);
            knuckle(w(fw::OuterKnuckleRadius), a_.outerKnuckle, a_.outerFlange);
            straight(w(fw::InnerFlangeLength), a_.innerFlange);
            straight(w(fw::OuterFlangeLength), a_.outerFlange);
            // The variant decides which corners exist: 2 drops the inner knuckle and flange, 3 and
            // 8 the outer ones, 4 and 9 both. This has to follow the defaults above, which would
            // otherwise fill them in again, and precede the required diameter, which must not
            // count them.
            if (M == 2.f || M == 4.f || M == 9.f) {
                w(fw::InnerFlangeLength) = 0.f;
                w(fw::InnerKnuckleRadius) = 0.f;
            }
            if (M == 3.f || M == 8.f || M == 4.f || M == 9.f) {
                w(fw::OuterFlangeLength) = 0.f;
                w(fw::OuterKnuckleRadius) = 0.f;
            }
            // The straight flanges run along the axis and so add nothing to the diameter. The
            // factor 2 counts both sides of the axis.
            float Dreq = a_.Ds + 2.f * (w(fw::InnerKnuckleRadius) + w(fw::OuterKnuckleRadius)) +
                         2.f * tf;
            if (!(a_.odToUse > 0.f)) Dreq += rc(rc::PadMargin);  // the outside-diameter clearance
            if (D >= Dreq) {
                // This limit only produces a warning; the diameter is not cut back to it.
                const float limit = m_.M(ej::FixedJointOD);
                if (limit > 0.f && D > limit)
                    PUTMSG(e_, code::msgno::FluedODAboveLimit, msg::Warning, 0, 0, 0, limit, D);
                // A wanted diameter is taken when it is larger than the required one, and just
                // once. The loop then goes round again, since the larger diameter can cross the 18
                // in or 30 in step and ask for a thicker flange.
                if (a_.odToUse > D && !odTaken_) {
                    D = a_.odToUse;
                    odTaken_ = true;
                } else {
                    left = true;
                }
            } else {
                D = Dreq;
            }
        }
        if (!left) log("geometry not settled after " + std::to_string(kGeometryPasses) + " passes");
        return true;
    }
    // A positive radius is used as given, -1 means no knuckle, and anything else gives three
    // flange thicknesses. The -1 is also written into the caller's flange argument, so it stays
    // there for the corroded call and goes back through EXJDES_New.
    void knuckle(float& r, float given, float& flange) {
        if (given > 0.f) {
            r = given;
        } else if (given == -1.f) {
            r = 0.f;
            flange = -1.f;
        } else {
            r = 3.f * w(fw::FlangeThickness);
        }
    }
    // 0 means "not given" and becomes one inch, -1 means none and becomes 0. A zero length is kept
    // out of the metric rounding.
    void straight(float& f, float given) {
        f = given == 0.f ? inch_ : given == -1.f ? 0.f : given;
        if (metric() && f != 0.f) f = RNDINC(f, -1.f, rc(rc::LengthStep));
    }

    void defaultsAndOuterCylinder() {
        // The default is written into the argument block, so the caller sees which cycle count was
        // used.
        if (!(a_.requiredCycles > 0.f)) a_.requiredCycles = kDefaultCycles;
        // Without a given fatigue factor, variants below 2 get 1 and the others 4. The factor
        // multiplies the stress range before the curve is read, so it cuts the life far more than
        // in proportion; see the figures in EXJFAT.
        K_ = a_.fatigueFactor > 0.f ? a_.fatigueFactor : a_.variant < 2.f ? 1.f : 4.f;

        CompRecord& out = e_.store.out;
        // The front of the output record is set aside around the cylinder design and copied back
        // at the end of this method, so that whatever that step leaves there does not reach the
        // joint's caller.
        std::copy_n(out.data(), kSavedSize, saved_.begin());
        m_.M(ej::ExpJointOD) = w(fw::JointOD);
        m_.M(col::Material, slot::ExpansionJoint) = a_.material;
        // A reference to the joint's thickness cell in the master array. The cylinder step takes
        // no thickness argument; its result is read from this cell afterwards.
        float& cyl = m_.M(col::Thickness, slot::ExpansionJoint);
        if (a_.outerThickness > cyl && !noOuter_) cyl = a_.outerThickness;
        const double group = [&] {
            float t = a_.designTemp;
            PROP(e_, propcode::GeneralData, a_.outerMaterial, t, 0.f, 0.f);
            return finiteOr0(e_.materials.matProp(4));
        }();
        float& to = w(fw::OuterThickness);
        const float tf = w(fw::FlangeThickness);
        // Tells whether the user entered a cylinder thickness, as opposed to the value the caller
        // passes in. An entered thickness is not raised to the flange thickness below.
        const bool outerGiven = input(in::ExpJointOuterCylThk) != 0.f;
        float& width = m_.M(ej::BellowsConvolutedLength);  // the outer-cylinder width
        if (noOuter_) {
            to = 0.f;
            w(fw::OuterHalfWidth) = 0.f;
            width = 0.f;
        } else {
            // The full width of the outer cylinder is twice the half width. A width already in the
            // cell is kept.
            if (!(width > 0.f)) width = 2.f * w(fw::OuterHalfWidth);
            if (steps_.cylinder) steps_.cylinder(e_, slot::ExpansionJoint, 0, 0.f);
            to = finiteOr0(cyl);
            if (a_.outerThickness > 0.f && !outerGiven) {
                to = std::max(to, tf);
                cyl = to;
            }
            // Kept before the minimums below are applied. analyse() uses it as one of the three
            // candidates for its cap.
            tcyl_ = cyl;
            if (group > 50. && to < 0.125f * inch_ + a_.outerCorrosion) {
                to = RNDINC(rc(rc::StandardClearance) + a_.outerCorrosion, 1.f,
                            rc(rc::LengthStep));
                if (a_.outerThickness > 0.f) {
                    to = std::max(to, tf);
                    cyl = to;
                }
            }
            // A cylinder the user left open is made at least as thick as the flange it is joined
            // to, and the master cell follows so that it agrees with the record.
            if (!outerGiven) {
                to = std::max(to, tf);
                cyl = to;
            }
        }
        std::copy_n(saved_.begin(), kSavedSize, out.data());
    }

    void modulusAndAllowables() {
        const float T = a_.designTemp;
        // With no cylinder the modulus is 0, and life() takes a modulus of 0 as "no fatigue life
        // from this part".
        if (noOuter_) {
            Eo_ = 0.;
            a_.outerModulus = 0.f;
        } else {
            double Eo = a_.outerModulus;
            // The caller's modulus and the property table both count in millions, hence the common
            // factor 1.e6 on the next line.
            if (Eo == 0. && a_.outerMaterial > 0.f) Eo = prop(propcode::Modulus, a_.outerMaterial, T);
            Eo_ = Eo * 1.e6;
        }
        w(fw::OuterModulus) = static_cast<float>(Eo_);
        Ef_ = (a_.jointModulus != 0.f ? a_.jointModulus : prop(propcode::Modulus, a_.material, T)) *
              1.e6;
        w(fw::JointModulus) = static_cast<float>(Ef_);
        // When shell and joint share a material the caller's shell modulus is passed over and the
        // table is read, as happens for a value of 0. A modulus entered by the user, tested
        // further down, overrides both.
        double Es = a_.shellMaterial == a_.material ? 0. : a_.shellModulus;
        if (Es == 0.) Es = prop(propcode::Modulus, a_.shellMaterial, T);
        Es_ = Es * 1.e6;
        if (input(in::ShellModulusGiven) > 0.f) Es_ = input(in::ShellModulusGiven) * modulusScale_;
        w(fw::ShellModulus) = static_cast<float>(Es_);

        S_ = a_.allowable != 0.f ? a_.allowable
                                 : static_cast<float>(prop(propcode::Allowable, a_.material, T));
        w(fw::AllowableStress) = S_;
        const float Sy = static_cast<float>(prop(propcode::Yield, a_.material, T));
        const float D2 = finiteOr0(MATNOT(e_, a_.material, Sy, T).doubled);
        // The allowable stress at 70 degrees, converted outside unit system 1, goes to MAWP
        // together with the one at design temperature. Without a material both stay 0.
        float Ta = 0.f, Sa = 0.f;
        if (a_.material > 0.f) {
            Ta = unitSystem_ == 1 ? 70.f : TMPCNV(70.f, 0.f);
            Sa = static_cast<float>(prop(propcode::Allowable, a_.material, Ta));
        }
        // The secondary allowable is the larger of three times the allowable stress and the value
        // the material notes supply.
        Sps_ = std::max(3.f * S_, D2);
        MAWP(e_, static_cast<float>(slot::ExpansionJoint), T, S_, 0.f, Ta, Sa, 0.f);

        So_ = a_.outerAllowable;
        // A given allowable for the cylinder is used directly, with no look at its material notes.
        // With neither an allowable nor a material, both limits stay 0.
        if (So_ > 0.f) {
            SpsO_ = 3.f * So_;
        } else if (a_.outerMaterial > 0.f) {
            So_ = static_cast<float>(prop(propcode::Allowable, a_.outerMaterial, T));
            const float Syo = static_cast<float>(prop(propcode::Yield, a_.outerMaterial, T));
            const MaterialNotes notes = MATNOT(e_, a_.outerMaterial, Syo, T);
            // The division comes before the factor of 3, so the secondary limit grows with it:
            // 17000 becomes 20000, and three times that is 60000.
            if (notes.flag == 1.f) So_ /= 0.85f;
            SpsO_ = std::max(3.f * So_, finiteOr0(notes.doubled));
        }
        {
            float t = T;
            PROP(e_, propcode::GeneralData, a_.material, t, 0.f, 0.f);
            // The type index steers two choices: which run factor checkFlange() reads, and which
            // fatigue curve EXJFAT uses. Both split between 2 and anything above it.
            typeIndex_ = finiteOr0(e_.materials.matProp(5));
            poisson_ = finiteOr0(e_.materials.matProp(25));
        }
        // Shell length left on each side of the joint. The bracket is half an element, so an
        // element takes twice that. Example: length 40, two elements, half element 4 gives (40 - 2
        // * 2 * 4) / 2 = 12. A negative remainder is replaced by one inch with a warning, while
        // exactly 0 is kept.
        float Ls = (a_.shellLength -
                    static_cast<float>(a_.elements) * 2.f *
                        (w(fw::InnerFlangeLength) + w(fw::InnerKnuckleRadius) +
                         w(fw::FlangeThickness) + w(fw::OuterKnuckleRadius) +
                         w(fw::OuterFlangeLength) + w(fw::OuterHalfWidth))) /
                   2.f;
        if (Ls < 0.f) {
            Ls = inch_;
            PUTMSG(e_, code::msgno::FluedShortShell, msg::Warning);
        }
        w(fw::ShellLength) = Ls;
    }

    // The analysis of this condition with its checks; a second run with the outer cylinder
    // capped when the designed cylinder failed its check on the new pass.
    bool analyse() {
        for (int run = 0; run < 2; ++run) {
            // Analysis runs count towards the same limit as the geometry passes.
            if (!countPass()) return false;
            // The order matters: the analysis fills the stress words, checkFlange() sets the
            // secondary allowable that checkCylinder() reads and the largest flange stress that
            // fatigue() reads.
            runAnalysis();
            checkFlange();
            checkCylinder();
            fatigue();
            // A repeat needs an outer cylinder whose thickness was left open, and the new
            // condition. `capped_` limits it to one.
            const bool again = !noOuter_ && a_.outerThickness == 0.f && cylinderOver_ &&
                               !capped_ && !corroded_;
            if (!again) {
                if (a_.option == 9 && cylinderOver_) flags()[5] = 1;
                break;
            }
            // The cap is the thickest of shell, designed cylinder and flange. Example: shell 0.25,
            // designed cylinder 0.1, flange 0.1875 and a present thickness of 0.3125 give 0.25.
            // The outer maximum keeps the result from falling below the flange.
            const float Tcap =
                std::max({w(fw::ShellThickness), tcyl_, w(fw::FlangeThickness)});
            float& to = w(fw::OuterThickness);
            to = std::max(std::min(to, Tcap), w(fw::FlangeThickness));
            m_.M(col::Thickness, slot::ExpansionJoint) = to;
            capped_ = true;
        }
        return true;
    }
    std::array<std::int64_t, 6>& flags() { return corroded_ ? a_.flagsCorroded : a_.flagsNew; }

    // The four parameters are the dimensions that differ between new and corroded metal. The rest
    // comes from the record and the members, so the loads must be in the record before this is
    // called.
    ExjanaArgs analysisArgs(float ts, float tf, float to, float rb) {
        ExjanaArgs x;
        x.Ds = a_.Ds;
        x.ts = ts;
        x.Es = static_cast<float>(Es_);
        x.D = w(fw::JointOD);
        x.tf = tf;
        x.Ef = static_cast<float>(Ef_);
        x.to = to;
        x.ra = w(fw::InnerKnuckleRadius);
        x.rb = rb;
        x.fa = w(fw::InnerFlangeLength);
        x.fb = w(fw::OuterFlangeLength);
        x.Ls = w(fw::ShellLength);
        x.h = w(fw::OuterHalfWidth);
        x.Eo = static_cast<float>(Eo_);
        x.n = a_.elements;
        x.Ps = w(fw::ShellPressure);
        x.Pt = w(fw::TubePressure);
        x.Pd = w(fw::ThermalPressure);
        x.PsEff = w(fw::EffectiveShellPressure);
        x.PtEff = w(fw::EffectiveTubePressure);
        x.pass = a_.pass;
        return x;
    }
    // Without an analysis step the stiffness factor is 1, and the spring rate and stresses are
    // whatever the record holds.
    float analysis(const ExjanaArgs& x) {
        return steps_.analysis ? finiteOr0(steps_.analysis(e_, x)) : 1.f;
    }

    void runAnalysis() {
        const float tf = w(fw::FlangeThickness), to = w(fw::OuterThickness);
        const float rb = w(fw::OuterKnuckleRadius);
        if (!corroded_) {
            // The analysis returns the stiffness factor, while the spring rate comes back through
            // the record. That is why the two are picked up from different places.
            a_.springNew = 0.f;
            const float factor = analysis(analysisArgs(a_.ts, tf, to, rb));
            a_.springNew = finiteOr0(w(fw::SpringRate));
            m_.M(ej::FluedNewStiffness) = factor;
            w(fw::ShellThickness) = a_.ts;
            // These cells take the new dimensions. When analyse() repeats the run they are written
            // again and end up with the capped cylinder thickness.
            m_.M(ej::FluedInnerKnuckle) = w(fw::InnerKnuckleRadius);
            m_.M(ej::FluedOuterKnuckle) = rb;
            m_.M(ej::FluedInnerFlange) = w(fw::InnerFlangeLength);
            m_.M(ej::FluedOuterFlange) = w(fw::OuterFlangeLength);
            m_.M(ej::FluedFlangeThk) = tf;
            m_.M(ej::FluedOuterThk) = to;
            return;
        }
        // An absent cylinder stays at 0 and does not go negative by the allowance. The outer
        // knuckle is treated the same way below, except that its radius grows with corrosion:
        // 0.5625 with an allowance of 0.125 becomes 0.6875.
        const float toc = to > 0.f ? to - a_.outerCorrosion : 0.f;
        const float tfc = tf - a_.corrosion;
        const float tsc = a_.ts - a_.shellCorrosion;
        const float rbc = rb > 0.f ? rb + a_.corrosion : 0.f;
        a_.springCorroded = 0.f;
        for (long i = 0; i < 3; ++i)
            w(fw::ThermalPressure + i) = a_.corrodedLoads[std::size_t(i)];
        // The stiffness correction reads the flange thickness and knuckle from the record.
        w(fw::OuterThickness) = toc;
        w(fw::FlangeThickness) = tfc;
        w(fw::OuterKnuckleRadius) = rbc;
        const float factor = analysis(analysisArgs(tsc, tfc, toc, rbc));
        m_.M(ej::FluedCorrodedFlangeThk) = tfc;
        m_.M(ej::FluedCorrodedOuterThk) = toc;
        // The uncorroded sizes go back into the record because results() subtracts the allowances
        // itself; left corroded, they would be reduced twice.
        w(fw::OuterThickness) = to;
        w(fw::FlangeThickness) = tf;
        w(fw::OuterKnuckleRadius) = rb;
        a_.springCorroded = finiteOr0(w(fw::SpringRate));
        m_.M(ej::FluedCorrodedStiffness) = factor;
        w(fw::ShellThickness) = tsc;
    }

    void checkFlange() {
        float start = 0.f;
        if (typeIndex_ <= 2.) {
            w(fw::RcTypeLow) = rc(rc::FluedFactorLowType);
            const float f = w(fw::RcTypeLow);
            // The run's factor for this material type replaces the secondary allowable when it is
            // above 0. `start` serves the flange, and the word SecondaryAllowable serves the outer
            // cylinder in checkCylinder().
            start = f > 0.f ? f * S_ : Sps_;
            w(fw::SecondaryAllowable) = f > 0.f ? f * So_ : SpsO_;
        } else {
            w(fw::RcTypeHigh) = rc(rc::FluedFactorHighType);
            const float f = w(fw::RcTypeHigh);
            start = f > 0.f ? f * S_ : Sps_;
            w(fw::SecondaryAllowable) = f > 0.f ? f * So_ : SpsO_;
        }
        const bool thirdKeepsStart = m_.M(ej::FluedThirdCaseStart) == 2.f;
        sf_ = 0.f;
        for (long s = 1; s <= 3; ++s)
            for (long c = 1; c <= fw::kCases; ++c) {
                float allow = 0.f;
                // Cases 2 to 4 are held to 1.5 S and the others to the secondary allowable, unless
                // a user factor applies. With S 20000, case 2 allows 30000; a first factor of 1.2
                // makes that 24000. The second factor is tested last for case 3, so it also wins
                // over the `start` setting.
                if (c >= 2 && c <= 4) {
                    allow = kCaseFactor * S_;
                    if (c == 3 && thirdKeepsStart) allow = start;
                    if (c == 2 && F_[0] > 0.f) allow = F_[0] * S_;
                    if ((c == 3 || c == 4) && F_[1] > 0.f) allow = F_[1] * S_;
                } else {
                    allow = F_[2] > 0.f ? F_[2] * S_ : start;
                }
                w(fw::FlangeStressAllowable(s, c)) = allow;
                const float stress = std::fabs(finiteOr0(w(fw::FlangeBendingStress(s, c))));
                if (stress > allow) flangeOver_ = true;
                // The largest stress is gathered over all points and cases, whether or not it
                // exceeds its allowable, because fatigue() needs the full range.
                sf_ = std::max(sf_, stress);
            }
    }

    // Same split of cases as for the flange, with the fourth to sixth user factors in place of the
    // first three. The allowable goes into a single word that each point overwrites, so after the
    // loops it holds the value of the last case.
    void checkCylinder() {
        for (long c = 1; c <= fw::kCases; ++c)
            for (long j = 1; j <= 2; ++j)
                for (long s = 1; s <= 2; ++s) {
                    float allow = 0.f;
                    if (c >= 2 && c <= 4) {
                        allow = kCaseFactor * S_;
                        if (c == 2 && F_[3] > 0.f) allow = F_[3] * S_;
                        if ((c == 3 || c == 4) && F_[4] > 0.f) allow = F_[4] * S_;
                    } else {
                        allow = F_[5] > 0.f ? F_[5] * S_ : w(fw::SecondaryAllowable);
                    }
                    w(fw::LastPointAllowable) = allow;
                    if (allow < std::fabs(finiteOr0(w(fw::CylinderHoopStress(s, j, c)))))
                        cylinderOver_ = true;
                }
    }

    // The fatigue life of one stress range at one modulus, capped; a modulus not above 0
    // gives 0 for that term.
    double life(float s, double E, const char* which) {
        if (!(E > 0.)) {
            log(std::string("no ") + which + " modulus: no fatigue life from it");
            return 0.;
        }
        const FatigueLife f = EXJFAT(s, E, typeIndex_, K_, rc(rc::UnitSystem));
        // The uncapped lives go into the record, and only the returned value is capped. The two
        // words are shared by the three calls from fatigue(), so they end up with the last part
        // that had a modulus.
        w(fw::FatigueSideOutput(1)) = static_cast<float>(f.carbonSide);
        w(fw::FatigueSideOutput(2)) = static_cast<float>(f.austeniticSide);
        return std::min(f.cycles, kLifeCap);
    }
    // Takes the words from first to last as one consecutive block; a word that is no number counts
    // as 0.
    float largestAbs(long first, long last) {
        float v = 0.f;
        for (long i = first; i <= last; ++i) v = std::max(v, std::fabs(finiteOr0(w(i))));
        return v;
    }

    void fatigue() {
        w(fw::LargestFlangeStress) = sf_;
        // Each part is judged with its own modulus, but all three use the joint material's type
        // index and the same fatigue factor.
        const double N1 = life(sf_, Ef_, "joint");
        w(fw::FlangeCycles) = static_cast<float>(N1);
        const float si = largestAbs(fw::InnerFlangeStress(1), fw::InnerFlangeStress(7));
        w(fw::LargestInnerStress) = si;
        const double N2 = life(si, Es_, "shell");
        w(fw::InnerFlangeCycles) = static_cast<float>(N2);
        const float so = largestAbs(fw::OuterFlangeStress(1), fw::OuterFlangeStress(7));
        w(fw::LargestOuterStress) = so;
        const double N3 = life(so, Eo_, "outer-cylinder");
        w(fw::OuterFlangeCycles) = static_cast<float>(N3);
        double cycles = 0.;
        // The joint's life is the smallest of the three, leaving out zeros, which stand for a part
        // without a modulus. Lives of 45000, 0 and 12000 give 12000. If all are 0 the result is 0
        // and no shortfall is raised.
        for (double N : {N1, N2, N3})
            if (N > 0. && (cycles == 0. || N < cycles)) cycles = N;
        cycles = std::min(cycles, kLifeCap);
        w(fw::CycleLife) = static_cast<float>(cycles);
        if (cycles > 0. && cycles < a_.requiredCycles) fatigueShort_ = true;
        w(fw::LargestStress) = std::max({sf_, si, so});
    }

    void results() {
        // Flange overstress and short fatigue life are flagged only for a flange thickness the
        // caller gave; in design mode these two flags are not raised here.
        if (a_.flangeThickness > 0.f) {
            a_.flagsNew.fill(0);
            a_.flagsCorroded.fill(0);
            if (flangeOver_) flags()[1] = 1;
            if (fatigueShort_) flags()[2] = 1;
        }
        const float D = w(fw::JointOD), to = w(fw::OuterThickness), tf = w(fw::FlangeThickness);
        const float toc = to - a_.outerCorrosion, tfc = tf - a_.corrosion;
        // Inside diameter of the joint at its outer end, measured under the cylinder or, without
        // one, under the flange thickness. Example: D 26.625, no cylinder, flange 0.1875 gives
        // 26.25.
        w(fw::OuterIDNew) = D - 2.f * (to > 0.f ? to : tf);
        w(fw::OuterIDCorroded) = D - 2.f * (toc > 0.f ? toc : tfc);
        a_.outerIDNew = w(fw::OuterIDNew);
        a_.outerIDCorroded = w(fw::OuterIDCorroded);
        w(fw::RequiredCycles) = a_.requiredCycles;
        w(fw::FatigueReduction) = K_;

        const float shellID = a_.Ds - 2.f * a_.ts;
        const float shellIDc = a_.Ds - 2.f * (a_.ts - a_.shellCorrosion);
        // Both passes write the two shell diameters; the new pass adds the third entry and the
        // corroded pass the fourth, so the table is complete after both.
        auto& dia = e_.expjoints.expJointCases.jointDiameters;
        dia(1) = shellID;
        dia(2) = shellIDc;
        std::int64_t status = 0;
        if (!corroded_) {
            dia(3) = w(fw::OuterIDNew);
            // The record is written once its diameters, required cycles and fatigue factor are in
            // place. Words set after this point would be missing from the stored copy.
            DSKIO(e_, kWrite, kFromIn, kRecordCount, expjrec::JointKey, status);
            a_.flangeHeight = (w(fw::OuterIDNew) - shellID) / 2.f;
        } else {
            dia(4) = w(fw::OuterIDCorroded);
            DSKIO(e_, kWrite, kFromIn, kRecordCount, expjrec::CorrodedJointKey, status);
            a_.flangeHeight = (w(fw::OuterIDCorroded) - shellIDc) / 2.f;
        }
        flangeOver_ = false;
        const float ra = w(fw::InnerKnuckleRadius), rb = w(fw::OuterKnuckleRadius);
        const float fa = w(fw::InnerFlangeLength), fb = w(fw::OuterFlangeLength);
        const float h = w(fw::OuterHalfWidth);
        // The bracket is half an element, the same sum that the shell length was reduced by.
        a_.elementLength = 2.f * (fa + ra + tf + rb + fb + h);
        rc(rc::CurrentComponent) = savedComponent_;
        float& overall = m_.M(ej::JointOverallLength);
        // Filled only when no positive length is there, so a length set by the new pass survives
        // the corroded one.
        if (!(overall > 0.f))
            overall = 2.f * (rb + ra + fa + fb + to) + m_.M(ej::BellowsConvolutedLength);

        ExtJointInCom& in = e_.expjoints.extJointIn;
        // The new pass supplies the geometry and the corroded pass adds only its allowance. The
        // summary below reads several of these values back, so after the corroded pass it still
        // shows the new shell ID, outer ID and thicknesses. This relies on the new pass having run
        // first.
        if (!corroded_) {
            in.setReal8(xj::InShellID, shellID);
            in.setReal8(xj::InOuterKnuckle, rb);
            in.setReal8(xj::InOuterID, w(fw::OuterIDNew));
            in.setReal8(xj::InFlangeThickness, tf);
            in.setReal8(xj::InOuterThickness, to);
            in.setReal8(xj::InShellThickness, a_.ts);
            in.setReal8(xj::InCorrosion, 0.);
        } else {
            in.setReal8(xj::InCorrosion, a_.corrosion);
        }
        in.setReal8(xj::InInnerKnuckle, ra);
        in.setReal8(xj::InHalfWidth, h);
        in.setReal8(xj::InShellLength, w(fw::ShellLength));
        in.setReal8(xj::InShellModulus, Es_);
        in.setReal8(xj::InPoisson, poisson_);
        in.setReal8(xj::InInnerFlange, fa);
        in.setReal8(xj::InOuterFlange, fb);
        in.setReal8(xj::InShellPressure, a_.Ps);
        in.setInt4(xj::InElementsFlag, 0);
        if (input(in::ShellSideOption586) == 2.f) {
            in.setInt4(xj::InFinalRun, 0);
            in.setInt4(xj::InFinalRun + 1, 0);
        }
        auto& summary = e_.expjoints.jointSummary;
        summary(xj::SummaryCorrosion) = a_.corrosion;
        summary(xj::SummarySps) = Sps_;
        summary(xj::SummaryAllowable) = S_;
        summary(xj::SummaryMaterial) = a_.material;
        summary(xj::SummaryDesignTemp) = a_.designTemp;
        summary(xj::SummaryPressure) = a_.Ps;
        summary(xj::SummaryShellModulus) = static_cast<float>(Es_);
        summary(xj::SummaryPoisson) = static_cast<float>(poisson_);
        summary(xj::SummaryShellID) = static_cast<float>(in.real8(xj::InShellID));
        summary(xj::SummaryOuterID) = static_cast<float>(in.real8(xj::InOuterID));
        summary(xj::SummaryShellThickness) = a_.ts;
        summary(xj::SummaryFlangeThickness) = static_cast<float>(in.real8(xj::InFlangeThickness));
        summary(xj::SummaryShellLength) = w(fw::ShellLength);
        summary(xj::SummaryHalfWidth) = h;
        summary(xj::SummaryOuterThickness) = static_cast<float>(in.real8(xj::InOuterThickness));
        summary(xj::SummaryInnerFlange) = fa;
        summary(xj::SummaryOuterFlange) = fb;
        summary(xj::SummaryInnerKnuckle) = ra;
        summary(xj::SummaryOuterKnuckle) = rb;
    }

    Engine& e_;
    MasterArray& m_;
    // Another name for the engine's input record, not a copy: steps that work on that record see
    // each change at once.
    CompRecord& w_;
    FluedDesignArgs& a_;
    const FluedDesignSteps& steps_;
    std::array<float, kSavedSize> saved_{};
    float savedComponent_ = 0.f;
    long unitSystem_ = 1;
    double modulusScale_ = 1.e6;
    float inch_ = 1.f;
    float F_[6] = {};
    bool noOuter_ = false, corroded_ = false, odTaken_ = false;
    // Starts at 0 for each call, so the new and the corroded condition have their own count.
    long passes_ = 0;
    float K_ = 1.f, tcyl_ = 0.f;
    double Eo_ = 0., Ef_ = 0., Es_ = 0., typeIndex_ = 0., poisson_ = 0.;
    float S_ = 0.f, Sps_ = 0.f, So_ = 0.f, SpsO_ = 0.f, sf_ = 0.f;
    bool flangeOver_ = false, cylinderOver_ = false, fatigueShort_ = false, capped_ = false;
};

}  // namespace

// The life is b * exp(d * d / c), with d the distance of the logarithm of the corrected stress
// from s0. It falls with rising stress as long as ln x stays below s0, for carbon steel in US
// units up to about 3.9e6.
FatigueLife EXJFAT(double s, double E, double typeIndex, double K, double unitSystem) {
    FatigueLife f;
    const bool austenitic = typeIndex > 2.;
    const bool us = !(unitSystem > 1.);
    // No stress range means no fatigue damage, so the life is the cap. A modulus that is not above
    // 0 ends here too, which is why life() catches that case beforehand.
    if (!(s > 0.) || !(E > 0.) || !std::isfinite(s) || !std::isfinite(E)) {
        f.cycles = kLifeCap;
    } else {
        const double Eref = us ? (austenitic ? 2.83e7 : 3.e7) : (austenitic ? 195000. : 207000.);
        // Between the US and metric values s0 drops by 4.977, the logarithm of 145.04 psi per MPa,
        // so the same stress gives the same d in either system. Stress and modulus must both be in
        // the system chosen.
        const double s0 = us ? (austenitic ? 14.12 : 15.18) : (austenitic ? 9.143 : 10.203);
        const double c = austenitic ? 1.023 : 2.317;
        const double b = austenitic ? 47.11 : 12.26;
        // The stress is scaled to the modulus the curve was drawn for. Carbon steel in US units at
        // s 50000 and E 3.e7: with K 1, d is -4.36 and the life about 45000 cycles; with K 4, d is
        // -2.97 and the life about 560.
        const double x = (K > 0. ? K : 1.) * s * Eref / E;
        const double d = std::log(x) - s0;
        // The cap on the exponent is needed because the result is stored as a float before life()
        // limits it: exp(80) is about 5.5e34, times 47.11 about 2.6e36, below the float limit of
        // 3.4e38.
        f.cycles = b * std::exp(std::min(d * d / c, kExponentCap));
    }
    (austenitic ? f.austeniticSide : f.carbonSide) = f.cycles;
    return f;
}

// Supplies the cylinder design and the plate-and-shell analysis as replaceable steps. The line and
// pass limits of countPass() keep the defaults of the struct.
FluedDesignSteps fluedDesignSteps() {
    FluedDesignSteps s;
    s.cylinder = V_CYLNDR;
    s.analysis = V_EXJANA;
    return s;
}

// A fresh object for each call, so counters, flags and the cap of one condition do not reach the
// next.
void EXJDES(Engine& e, FluedDesignArgs& a, const FluedDesignSteps& steps) {
    FluedDesign(e, a, steps).run();
}

// The fixed-tubesheet design's call: the new condition and then the corroded one, from the
// joint's cells, the joint data of the design's work record and the caller's values.
void EXJDES_New(Engine& e, FlangedJointArgs& a) {
    MasterArray& m = e.master;
    namespace tw = tsfix::work;
    FluedDesignArgs d;
    d.designTemp = m.M(cells::side::ShellSideDesignTemp);
    const float shellMaterial = m.M(col::Material, slot::Shell);
    const float jointMaterial = m.M(col::Material, slot::ExpansionJoint);
    // A joint without its own material takes the shell's, and the outer cylinder follows the
    // joint.
    d.material = jointMaterial > 0.f ? jointMaterial : shellMaterial;
    d.outerMaterial = d.material;
    d.shellMaterial = shellMaterial;
    d.Ds = a.shellOD;
    d.ts = a.shellThickness;
    d.odToUse = a.outsideDiameter;
    d.flangeThickness = a.thickness;
    d.outerThickness = a.outerThickness;
    d.innerKnuckle = a.dimensions[0];
    d.outerKnuckle = a.dimensions[1];
    d.innerFlange = a.dimensions[2];
    d.outerFlange = a.dimensions[3];
    d.shellLength = a.dimensions[4];
    d.halfWidth = a.dimensions[5];
    d.shellModulus = a.shellModulus;
    // The range is enforced before the conversion, since turning a float outside the integer range
    // into an integer is undefined. 2.7 becomes 2, and a value that is no number becomes 1.
    d.elements = std::isfinite(a.elements) ? static_cast<std::int64_t>(std::clamp(a.elements, 1.f, 5.f)) : 1;
    d.Ps = a.shellPressure;
    d.Pt = a.tubePressure;
    d.newLoads = {a.pd[0], a.psEff[0], a.ptEff[0]};
    d.corrodedLoads = {a.pd[1], a.psEff[1], a.ptEff[1]};
    d.shellCorrosion = m.M(cells::cylinder::CylinderAllowance, slot::Shell);
    d.corrosion = e.store.work(tw::JointCorrosion);
    d.outerCorrosion = d.corrosion;
    d.allowable = finiteOr0(e.input.cell(in::ExpJointAllowableGiven));
    d.requiredCycles = m.M(ej::BellowsRequiredCycles);
    d.fatigueFactor = finiteOr0(e.input.cell(in::ExpJointFatigueFactor));
    const float index = e.store.work(tw::JointTypeIndex);
    d.variant = index > 0.f ? index : 1.f;

    const FluedDesignSteps steps = fluedDesignSteps();
    // One argument block serves both calls, so the corroded call starts from what the new call
    // wrote back: the default cycle count and any flange marked -1.
    d.pass = 2;
    EXJDES(e, d, steps);
    // Copied now because the second call clears both flag arrays at its start.
    const auto newFlags = d.flagsNew;
    d.pass = 4;
    EXJDES(e, d, steps);
    m.M(ej::BellowsRequiredCycles) = d.requiredCycles;
    a.dimensions[2] = d.innerFlange;
    a.dimensions[3] = d.outerFlange;
    a.insideDiameter = {d.outerIDNew, d.outerIDCorroded};
    a.springRate = {d.springNew, d.springCorroded};
    for (std::size_t i = 0; i < 6; ++i) {
        // The second call can raise the first flag of the new condition again when it hits the
        // pass limit, so the larger of the two values is reported.
        a.flags[0][i] = static_cast<float>(std::max(newFlags[i], d.flagsNew[i]));
        a.flags[1][i] = static_cast<float>(d.flagsCorroded[i]);
    }
    // The block holds the values of the last call here, so the flange height is the corroded one
    // whenever that call ran to its end.
    a.value44 = d.flangeHeight;
    a.value87 = d.elementLength;
}

}  // namespace kalvo
