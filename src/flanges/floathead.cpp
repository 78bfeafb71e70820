// The inside floating head: set-up and materials, the bolting and gasket of the joint, the
// restarts on a changed material and the end of the step. The cover, the flange ring and
// the backing ring are in floathead_ring.cpp.

#include "flanges/floathead.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/codes.h"
#include "core/input_ids.h"
#include "core/cylrec.h"
#include "core/defaultbolting.h"
#include "core/rc_words.h"
#include "core/records/fhcover.h"
#include "core/records/floathead.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/words.h"
#include "engine.h"
#include "flanges/floathead_work.h"
#include "flanges/gaskets.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/console.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace fh {

namespace {

constexpr std::int64_t kStatusLevel = 1;
constexpr float kAmbientF = 70.f;          // ambient temperature, °F
constexpr float kAmbientC = 20.f;          // under the design-code families 2 and up, °C
constexpr float kToCelsius = 1.f;          // TMPCNV direction
constexpr float kModulusUnit = 1.0e6f;     // moduli are held in 10^6 stress units
// Shell-to-tubesheet diametral clearance: 1/4 in, 3/8 in above a shell OD of 24 in, 1/2 in
// above 48 in.
constexpr float kClearanceSmall = 0.25f, kClearanceMid = 0.375f, kClearanceLarge = 0.5f;
constexpr float kShellMid = 24.f, kShellLarge = 48.f;
// Default corrosion allowance 1/16 in, 1/8 in under TEMA class R.
constexpr float kAllowance = 0.0625f, kAllowanceR = 0.125f;
constexpr float kTemaR = 3.f, kTemaNone = 4.f;
constexpr float kSizeTolerance = 0.001f;                // in, bolt size match and dimension checks
constexpr float kGasketWidth = 0.375f;                  // in, default gasket width
constexpr float kHalfInch = 0.5f;                       // in
constexpr float kGasketWideLimit = 3.f;                 // in
constexpr float kRibNarrow = 0.25f, kRibWide = 0.375f;  // in, rib width (halved)
constexpr float kRibShellLimit = 23.5f;  // in, shell ID above which the wider rib applies
constexpr float kPi = 3.1416f;           // spacing and seating terms
constexpr float kTwoPi = 6.283185f;
constexpr float kQuarterPi = 0.7853982f;
constexpr float kAlternativeCode = 2.f;  // design-code selector of the alternative rules
constexpr float kNarrowB0 = 0.25f;       // in: up to it G is the mean gasket diameter
constexpr float kGasketTypeOne = 1.f;

std::string number(float v) {
    return format("%g", static_cast<double>(v));
}

}  // namespace

void Head::status(const std::string& text) {
    hostStatusLine(e, kStatusLevel, " V_SIFHF - " + text);
}

void Head::component(long c) {
    e.run.rc(rc::CurrentComponent) = static_cast<float>(c);
}

// Polled after messages that may set the stop flag. Callers turn a true answer into Loop::Stopped
// or Outcome::End, so the step leaves before further geometry is derived.
bool Head::stopped() const {
    return e.run.rc(rc::StopFlag) == 1.f;
}

float Head::up(float v) const {
    return RNDINC(v, 1.f, step);
}
float Head::down(float v) const {
    return RNDINC(v, -1.f, step);
}
// Rounds in the direction held in dir, so it may only be used after setUp has chosen dir for the
// head form and unit system. C, A and Go go through it, while the bore is brought down with down()
// whatever dir is.
float Head::rounded(float v) const {
    return RNDINC(v, dir, step);
}

// Looks the material up and copies answer words first to last into consecutive record words
// starting at to, then returns word 1, the allowable itself. With first = 2 and last = 5, word 2
// lands in to and word 5 in to + 3. The copy has to be made before the next PROP call, whose
// answers are read from the same matProp words.
float Head::allowable(float material, float temperature, long first, long last, long to) {
    float t = temperature;
    PROP(e, propcode::Allowable, material, t, 0.f, 0.f);
    for (long w = first; w <= last; ++w) r(to + (w - first)) = e.materials.matProp(w);
    return e.materials.matProp(1);
}

// Returns true when either allowable is not positive, after one message and one status line for
// the material. The callers end the step on true, because both values are later used as divisors
// or limits.
bool Head::missingAllowable(float design, float ambient, float material, const char* what) {
    if (design > 0.f && ambient > 0.f) return false;
    PUTMSG(e, code::msgno::FlangeWithoutMaterial, msg::Error, 0, 0, 0, material);
    status(std::string("no allowable stress of the ") + what + " material " + number(material));
    return true;
}

// ---- Set-up of one pass ----

void Head::entry() {
    // This runs once, before the pass loop. The flange, ring and cover materials are therefore
    // read from the input here and not in setUp: a material changed by a band restart must survive
    // into the next pass.
    r(fhrec::Component) = e.run.rc(rc::CurrentComponent);
    traced = e.run.trace.traced("SIFH");
    if (traced) {
        traceLine("+++ Enter V_SIFHF +++ Component " + number(r(fhrec::Component)));
        traceInputs();
        traceFlag = 1.f;
    }
    r(fhrec::GasketFactor) = in(fhin::GasketFactor);
    r(fhrec::SeatingStress) = in(fhin::SeatingStress);
    flangeMat = in(fhin::FlangeMaterial);
    ringMat = in(fhin::RingMaterial);
    coverMat = in(fhin::CoverMaterial);
    P = in(fhin::TubePressure);
    Ps = in(fhin::ShellPressure);
    coverWords = {};
    mode = in(fhin::Mode);
    pull = in(fhin::HeadForm) == fhin::kPullThrough;
    // A given flange OD switches the whole joint from design to checking: bolting() then calls
    // fixedJoint instead of searching the bolt table, and gasketAndLoads neither adds bolts nor
    // widens the gasket.
    fixed = in(fhin::FlangeOD) > 0.f;
    r(fhrec::FlangeMaterial) = flangeMat;
    r(fhrec::TemaClass) = in(fhin::TemaClass);
    r(fhrec::ShellPressure) = Ps;
    r(fhrec::ShellPressureAgain) = Ps;
    r(fhrec::TubeTemperature) = in(fhin::TubeTemperature);
    r(fhrec::ShellTemperature) = in(fhin::ShellTemperature);
    r(fhrec::GasketMaterial) = in(fhin::GasketMaterial);
    r(fhrec::HeadForm) = in(fhin::HeadForm);
    r(fhrec::TubePasses) = in(fhin::TubePasses);
    r(fhrec::FacingWidth) = in(fhin::FacingWidth);
    r(fhrec::RingAllowance) = in(fhin::RingAllowance);
    // A zero input leaves the record word alone here; the length that is really used is stored by
    // storeBolting.
    if (in(fhin::RibLength) > 0.f) r(fhrec::RibLength) = in(fhin::RibLength);
    if (in(fhin::EffectiveWidth) > 0.f) r(fhrec::EffectiveWidth) = in(fhin::EffectiveWidth);
    const float u0 = e.run.rc(rc::LengthUnitsPerInch);
    // Length units per inch. The fallback to 1 keeps the many divisions by u finite when the run
    // holds no factor.
    u = u0 > 0.f ? u0 : 1.f;
    step = e.run.rc(rc::LengthStep);
    // The larger of the two inputs is kept apart from the working value radiography, which each
    // pass starts from it. At the end run() compares the two to report that the radiography was
    // raised.
    radiographyIn = std::max(in(fhin::Radiography1), in(fhin::Radiography2));
}

Outcome Head::setUp() {
    // First step of each pass. Everything but the three materials is derived again from the input,
    // so a changed material reaches the type indexes, corrosion allowances, allowable stresses and
    // moduli. The result is End as soon as an allowable that the design needs is missing.
    r(fhrec::FacingSketch) = in(fhin::FacingSketch);
    r(fhrec::TubePressure) = P;
    component(slot::RearCoverFlange);
    r(fhrec::CoverMark) = 5.f;
    // Diameters are rounded up, but down for a pull-through head in an SI run.
    dir = pull && e.run.rc(rc::UnitSystem) == 2.f ? -1.f : 1.f;
    radiography = radiographyIn;

    D = in(fhin::ShellOD)-2.f * in(fhin::ShellThickness);
    // The clearance limits are in inches, so the shell OD is converted before it is compared.
    const float od = in(fhin::ShellOD) / u;
    float clearance = kClearanceSmall;
    if (od > kShellMid) clearance = kClearanceMid;
    if (od > kShellLarge) clearance = kClearanceLarge;
    // For a shell of 30 in OD and 0.5 in wall, D is 29 in and the clearance 0.375 in, so Dt is
    // 28.625 in before it is rounded down to the length step. A given clearance replaces this
    // result and is not rounded.
    Dt = down(D - clearance * u);
    if (in(fhin::Clearance) > 0.f) Dt = D - in(fhin::Clearance);

    T = std::max(in(fhin::ShellTemperature), in(fhin::TubeTemperature));
    // The test is for non-zero, not for positive, so a design temperature below zero is also
    // taken.
    if (in(fhin::DesignTemperature) != 0.f) T = in(fhin::DesignTemperature);
    Tamb = kAmbientF;
    if (e.run.rc(rc::UnitSystem) >= 2.f) Tamb = TMPCNV(kAmbientF, kToCelsius);
    // Under design codes 2 and up the test is at 20 C, which a US job states as 68 F.
    if (e.run.rc(rc::DesignCodeCopy) >= 2.f)
        Tamb = e.run.rc(rc::UnitSystem) >= 2.f ? kAmbientC : TMPCNV(kAmbientC, 2.f);

    // The type index decides below which default corrosion allowance applies. Each look-up works
    // on its own copy of T, so the design temperature itself is not handed to PROP.
    auto materialClass = [&](float material) {
        float t = T;
        PROP(e, propcode::GeneralData, material, t, 0.f, 0.f);
        return e.materials.matProp(matprop::TypeIndex);
    };
    flangeClass = materialClass(flangeMat);
    coverClass = materialClass(coverMat);

    // Corrosion allowances.
    const bool ratingNew = mode == fhin::kRatingNew;
    const float shellCA = ratingNew ? 0.f : in(fhin::ShellCorrosion);
    const float coverCA = ratingNew ? 0.f : in(fhin::CoverOutsideCorrosion);
    const float c0 = (in(fhin::TemaClass) == kTemaR ? kAllowanceR : kAllowance) * u;
    // The default holds only for a mixed pair of materials. When both type indexes are below 3, or
    // both above 2, the shell's allowance replaces it, even if that is zero. Example: flange 1
    // with cover 4 keeps c0, flange 4 with cover 1 gets zero, and 1 with 2 takes the shell's
    // value.
    cf = flangeClass > 1.f ? 0.f : c0;
    if ((flangeClass < 3.f && coverClass < 3.f) || (flangeClass > 2.f && coverClass > 2.f))
        cf = shellCA;
    ci = in(fhin::TubeCorrosion);
    co = in(fhin::TubeCorrosion);
    if (coverCA > 0.f) co = coverCA;
    // With no cover allowance given, the outside of the cover gets the default for a type index up
    // to 1 and nothing for higher ones.
    if (coverCA == 0.f) co = coverClass > 1.f ? 0.f : c0;
    // The flange OD is reduced by corrosion only when the run asks for it. geometry() and
    // fixedJoint() take cA off twice, once for each side of the diameter.
    cA = e.run.rc(rc::FlangeODAllowance) > 0.f ? cf : 0.f;
    // Zeroing the shell and cover inputs above is not enough for a rating in the new condition,
    // since the default c0 and the tube-side allowance can still have been set. All four are
    // cleared before they are recorded.
    if (ratingNew) ci = co = cf = cA = 0.f;
    r(fhrec::InsideCorrosion) = ci;
    r(fhrec::OutsideCorrosion) = co;
    r(fhrec::FlangeCorrosion) = cf;

    // Flange allowables.
    Sfo = in(fhin::FlangeDesignAllowable);
    // A given allowable stands and skips the look-up, in which case the record words from
    // FlangeDesignFirst on are not filled here. The negated comparison also sends a NaN to the
    // look-up.
    if (!(Sfo > 0.f)) Sfo = allowable(flangeMat, T, 2, 5, fhrec::FlangeDesignFirst);
    Sfa = in(fhin::FlangeAmbientAllowable);
    if (!(Sfa > 0.f)) Sfa = allowable(flangeMat, Tamb, 4, 5, fhrec::FlangeAmbientFirst);
    r(fhrec::FlangeDesignAllowable) = Sfo;
    r(fhrec::FlangeAmbientAllowable) = Sfa;
    if (missingAllowable(Sfo, Sfa, flangeMat, "flange")) return Outcome::End;

    // Backing ring allowables (split-ring head).
    if (!pull) {
        // Only the split-ring head has a backing ring, so its look-ups and any message about them
        // run under the ring's own component.
        component(slot::FloatHeadBackingRing);
        Sro = in(fhin::RingDesignAllowable);
        if (!(Sro > 0.f)) Sro = allowable(ringMat, T, 2, 5, fhrec::RingDesignFirst);
        Sra = in(fhin::RingAmbientAllowable);
        if (!(Sra > 0.f)) Sra = allowable(ringMat, Tamb, 4, 5, fhrec::RingAmbientFirst);
        r(fhrec::RingDesignAllowable) = Sro;
        if (missingAllowable(Sro, Sra, ringMat, "backing ring")) return Outcome::End;
    }

    // Cover allowable at the design temperature.
    component(pull ? slot::RearCoverFlange : slot::RearCover);
    Sc = in(fhin::CoverDesignAllowable);
    // Words 2 to 5 are saved at once in coverWords, because the modulus look-ups below read their
    // answer from the same matProp words.
    if (!(Sc > 0.f)) {
        float t = T;
        PROP(e, propcode::Allowable, coverMat, t, 0.f, 0.f);
        Sc = e.materials.matProp(1);
        for (long w = 0; w < 4; ++w)
            coverWords[static_cast<std::size_t>(w)] = e.materials.matProp(2 + w);
    }
    // A missing cover allowable ends the step only when the input asks for a cover form of 1 or
    // more. Without one, a missing cover material is reported and the flange design goes on.
    const bool coverDesigned = in(fhin::CoverForm) >= 1.f;
    if (!(Sc > 0.f) && (coverDesigned || !(coverMat > 0.f))) {
        PUTMSG(e, code::msgno::CoverWithoutMaterial, msg::Error, 0, 0, 0, coverMat);
        if (coverDesigned) {
            status("no allowable stress of the cover material " + number(coverMat));
            return Outcome::End;
        }
    }

    // Moduli of elasticity of the flange material.
    auto modulus = [&](float temperature) {
        float t = temperature;
        PROP(e, propcode::Modulus, flangeMat, t, 0.f, 0.f);
        return e.materials.matProp(1) * kModulusUnit;
    };
    Edes = modulus(T);
    Eamb = modulus(Tamb);

    // Bolting.
    const Outcome o = boltAllowables(in(fhin::BoltSize));
    component(slot::RearCoverFlange);
    return o;
}

Outcome Head::boltAllowables(float size) {
    component(slot::FloatHeadBolting);
    // Each call starts again from the input material, so the answer for one bolt diameter is not
    // carried into the look-up for the next size.
    boltMat = in(fhin::BoltMaterial);
    if (!(boltMat > 0.f)) boltMat = defaultbolting::kJoint;
    r(fhrec::BoltMaterial) = boltMat;
    // With both bolt allowables given, the size band cannot change the result and the material is
    // left as stated. If only one is given, the band look-up still runs for the other.
    const bool given = in(fhin::BoltDesignAllowable) > 0.f && in(fhin::BoltAmbientAllowable) > 0.f;
    if (!given) {
        // The material that applies at the bolt diameter, asked again with each answer.
        int lookups = 0;
        for (;; ++lookups) {
            // Two materials that name each other would keep this loop going for good. After
            // kBoltBandLookups answers the last material is kept and the fact is logged.
            if (lookups == kBoltBandLookups) {
                status("bolting size band look-ups stopped after " +
                       std::to_string(kBoltBandLookups) + "; material " + number(boltMat) +
                       " stands");
                break;
            }
            float t0 = 0.f;
            PROP(e, propcode::BandMaterial, boltMat, t0, size, 0.f);
            // No answer, or the same material again, means that the current one covers this
            // diameter.
            const float other = e.materials.matProp(1);
            if (!(other > 0.f) || other == boltMat) break;
            boltMat = other;
        }
        r(fhrec::BoltMaterial) = boltMat;
    }
    Sb = in(fhin::BoltDesignAllowable);
    if (!(Sb > 0.f)) {
        float t = T;
        PROP(e, propcode::Allowable, boltMat, t, 0.f, 0.f);
        Sb = e.materials.matProp(1);
        r(fhrec::BoltDesign2) = e.materials.matProp(2);
        r(fhrec::BoltDesign3) = e.materials.matProp(3);
        r(fhrec::BoltDesign4) = e.materials.matProp(4);
        r(fhrec::BoltDesign5) = e.materials.matProp(5);
    }
    Sa = in(fhin::BoltAmbientAllowable);
    if (!(Sa > 0.f)) {
        float t = Tamb;
        PROP(e, propcode::Allowable, boltMat, t, 0.f, 0.f);
        Sa = e.materials.matProp(1);
        r(fhrec::BoltAmbient4) = e.materials.matProp(4);
    }
    r(fhrec::BoltDesignAllowable) = Sb;
    r(fhrec::BoltAmbientAllowable) = Sa;
    return missingAllowable(Sb, Sa, boltMat, "bolting") ? Outcome::End : Outcome::Done;
}

// ---- Bolting and gasket ----

void Head::useSize(long k) {
    // The bolt table is in inches and its rows count from 1. Lengths are scaled by u and the root
    // area by u squared: with u = 25.4, a size of 0.75 becomes 19.05 and an area is multiplied by
    // 645.16.
    const BoltTable& tb = e.materials.boltTable;
    idx = k;
    db = tb.size(k) * u;
    edge = tb.edge(k) * u;
    Bmin = tb.spacing(k) * u;
    root = tb.rootArea(k) * u * u;
}

// Derives the diameters from the bolt circle, the bolt count and the gasket width. The bolt circle
// must be settled first, as the split ring's A and the pull-through head's Go follow from it.
// bolting() repeats this each time gasketAndLoads answers Regeometry.
void Head::geometry() {
    // Opens the bolt circle until the bolts are Bmin apart along the circumference. For 40 bolts
    // at 3 in, C has to be at least 120 / 3.1416 = 38.2 in.
    if (n > 0.f && kPi * C / n < Bmin) C = rounded(Bmin * n / kPi);
    // The two head forms are built from opposite ends. A pull-through flange has its OD fixed at
    // Dt with bolts and gasket inside it; a split-ring flange has its gasket OD fixed at Dt, and
    // its own OD grows with the bolt circle.
    A = pull ? Dt : rounded(C + 2.f * edge);
    Aprime = A - 2.f * cA;
    Go = pull ? rounded(C - db - kHalfInch * u) : rounded(Dt);
    Gi = Go - 2.f * N;
    // Bu is the bore before corrosion and B the bore after it. Only Bu is rounded, and downwards,
    // so B does not come out above the gasket's inside diameter.
    Bu = down(Gi - 2.f * ci);
    B = Bu + 2.f * ci;
}

// Two nested searches for one bolt size: the inner loop adds bolts until the area is enough, the
// outer one widens the gasket until it can bear the bolt force. Done keeps the joint, NextSize
// gives the bolt size up, Regeometry asks for a larger bolt circle with the raised count, and
// Stopped ends the step.
Loop Head::gasketAndLoads() {
    // The ribs count with half their width: 0.1875 in for a shell ID above 23.5 in, otherwise
    // 0.125 in.
    const float ribWidthIn = (D / u > kRibShellLimit ? kRibWide : kRibNarrow) / 2.f;
    for (int widenings = 0;;) {
        std::int64_t sketch = toInt(r(fhrec::FacingSketch));
        std::int64_t column = toInt(r(fhrec::FacingColumn));
        float w = r(fhrec::FacingWidth);
        const EffectiveGasketWidth g = EGWI(e, N, sketch, column, w, gasketThickness, gasketType);
        // Sketch, column and facing width are written back after the call, so a value changed by
        // EGWI is the one the next widening starts from and the one the record shows.
        r(fhrec::FacingSketch) = static_cast<float>(sketch);
        r(fhrec::FacingColumn) = static_cast<float>(column);
        r(fhrec::FacingWidth) = w;
        b0 = g.b0;
        b = g.b;
        r(fhrec::BasicWidth) = b0;
        // A given effective width replaces b only. The computed b0 still chooses the rule for G
        // below, although the record then shows a basic width of zero.
        if (in(fhin::EffectiveWidth) > 0.f) {
            b = in(fhin::EffectiveWidth);
            r(fhrec::BasicWidth) = 0.f;
        }
        ribWidth = in(fhin::RibWidth) > 0.f ? in(fhin::RibWidth) : ribWidthIn * u;
        // The gasket reaction diameter. With Go = 30 in and N = 0.375 in, a b0 of 0.1875 in gives
        // the mean diameter 29.625 in. With a b0 above 1/4 in and b = 0.35 in it is 30 - 0.7 =
        // 29.3 in.
        G = Go - 2.f * b;
        if (b0 <= kNarrowB0 * u) G = Go - N;
        // The gasket may have been widened since geometry() ran, so the inside diameter and the
        // bore are formed again from the current N. A fixed joint keeps its given dimensions.
        if (!fixed) {
            Gi = Go - 2.f * N;
            Bu = down(Gi - 2.f * ci);
            B = Bu + 2.f * ci;
        }
        if (in(fhin::FlangeBore) > 0.f) {
            Bu = in(fhin::FlangeBore);
            B = Bu + 2.f * ci;
        }
        // Later lines take precedence: the estimate from the number of passes, then no ribs at all
        // if the run excludes them, then a given rib length, which counts even in that case.
        ribLength = ribFactor * Gi;
        if (e.run.rc(rc::NoPassRibs) == 1.f) ribLength = 0.f;
        if (in(fhin::RibLength) > 0.f) ribLength = in(fhin::RibLength);

        Wm2 = (kPi * b * G + ribLength * ribWidth) * y;
        Wm2p = Wm2;
        // The backing ring bears on the cover flange between Dt and the bore. Seating at that mean
        // diameter Gr can need more load than the gasket at G, so Wm2p holds the larger of the two
        // while Wm2 stays the gasket's own.
        if (!pull) {
            Gr = (Dt + B) / 2.f;
            hrp = (C - Gr) / 2.f;
            Wm2p = std::max(Wm2p, kPi * b * Gr * y);
        }
        Hp = (kTwoPi * b * m * G + 2.f * ribLength * ribWidth * m) * P;
        H = kQuarterPi * G * G * P;
        Wm1 = H + Hp;
        // The larger of the operating area at the design allowable and the seating area at the
        // ambient allowable.
        Am = std::max(Wm1 / Sb, Wm2p / Sa);

        // The loads do not depend on the bolt count, so adding bolts only needs the area and the
        // spacing to be worked out again.
        for (;;) {
            Ab = n * root;
            // The pressure at which the operating load would use up the bolt area. With P = 150, a
            // needed area Wm1 / Sb of 10 and Ab = 12, it is 180. Without an operating load it is
            // reported as zero.
            r(fhrec::BoltPressure) = Wm1 > 0.f ? P * Ab * Sb / Wm1 : 0.f;
            r(fhrec::BoltRootArea) = root;
            if (!(Am > Ab)) break;
            if (fixed) {
                // The given count stands; the given geometry is reported.
                PUTMSG(e, code::msgno::BoltsBelowSeating, msg::Error, 0, 0, 0, Am, Ab);
                if (stopped()) return Loop::Stopped;
                break;
            }
            // A count beyond any joint that can be built, or one too large for four more
            // bolts to count (a diameter far beyond any vessel): this size cannot close.
            const float more = n + 4.f;
            if (countSteps >= kBoltCountSteps || !(more > n)) {
                status("bolt count search of bolt size " + number(db) + " stopped at " +
                       number(n) + " bolts: the bolt area stays short");
                return Loop::NextSize;
            }
            // The step count is cleared once for each bolt size in bolting(), not on a Regeometry,
            // so the limit covers all rounds of the geometry for that size together.
            ++countSteps;
            n = more;
            const float spacing = kPi * C / n;
            // A pull-through head cannot open its bolt circle, because its flange OD is tied to
            // Dt, so crowded bolts mean the next size. The split-ring flange can, and goes back to
            // geometry() with the higher count.
            if (n > nmax || (pull && spacing < Bmin)) return Loop::NextSize;
            if (spacing < Bmin) return Loop::Regeometry;
        }

        // A gasket without seating stress has no crushing width to check, and the division below
        // would have a zero divisor.
        if (y == 0.f) return Loop::Done;
        const float denominator = kTwoPi * y * G;
        if (!(denominator > 0.f)) return Loop::Done;
        // The width at which the full bolt force gives a gasket pressure of twice y. With Ab = 20,
        // Sa = 25000, y = 10000 and G = 30 it is 500000 / 1884956 = 0.265. The alternative rules
        // use the mean of the required and the actual area instead.
        Nmin = Ab * Sa / denominator;
        if (in(fhin::DesignCode) == kAlternativeCode) Nmin = ((Am + Ab) / 2.f) * Sa / denominator;
        if (Nmin <= N) return Loop::Done;
        // A width the user has fixed is not changed; the shortfall is reported and the joint
        // stands.
        if (fixed || in(fhin::GasketWidth) > 0.f) {
            PUTMSG(e, code::msgno::GasketBelowCrushing, msg::Warning, 0, 0, 0, Nmin, N);
            return stopped() ? Loop::Stopped : Loop::Done;
        }
        const float next = N + e.run.rc(rc::StandardClearance);
        // Three things end the widening: the round limit, a gasket that would leave no inside
        // diameter, and a step too small to change N. The present width then stands although it is
        // below Nmin, and the joint still counts as closed.
        if (widenings >= kGasketWidenings || !(Go - 2.f * next > 0.f) || !(next > N)) {
            status("gasket widening stopped at N = " + number(N));
            return Loop::Done;
        }
        ++widenings;
        // The wider gasket changes b, G and with them the loads, so the whole outer loop runs
        // again. Bolts already added stay.
        N = next;
        if (N > kGasketWideLimit * u)
            PUTMSG(e, code::msgno::GasketWidthAbove3, msg::Warning, 0, 0, 0, N);
    }
}

Outcome Head::fixedJoint() {
    // Takes the joint as given and checks it. Most deviations are only reported, and the given
    // dimensions go on into the loads; the step ends here only if the stop flag is set.
    A = in(fhin::FlangeOD);
    Aprime = A - 2.f * cA;
    C = in(fhin::BoltCircle);
    Go = in(fhin::GasketOD);
    N = in(fhin::GasketWidth);
    Gi = Go - 2.f * N;
    Bu = Gi - 2.f * ci;
    B = Gi;
    if (in(fhin::FlangeBore) > 0.f) {
        Bu = in(fhin::FlangeBore);
        B = Bu + 2.f * ci;
    }
    if (Gi < Bu) PUTMSG(e, code::msgno::BoreAboveGasketID, msg::Warning, 0, 0, 0, Bu, Gi);
    if (N > kGasketWideLimit * u) PUTMSG(e, code::msgno::GivenGasketWide, msg::Warning, 0, 0, 0, N);
    if (stopped()) return Outcome::End;
    // A fractional count is cut to whole bolts and a negative one becomes zero, which the spacing
    // check below skips.
    n = std::max(0.f, std::trunc(in(fhin::BoltCount)));
    const BoltTable& tb = e.materials.boltTable;
    const float size = in(fhin::BoltSize);
    long k = 0;
    for (long i = 1; i <= count; ++i)
        if (tb.size(i) >= size / u - kSizeTolerance) {
            k = i;
            break;
        }
    if (k == 0) {
        PUTMSG(e, code::msgno::FloatBoltLarge, msg::Limit, 0, 0, 0, size);
        k = count;
    }
    useSize(k);
    // useSize has set the diameter of the table row; the given diameter is put back, while the
    // row's other values stay.
    db = size;
    const float margin = e.run.rc(rc::StartThickness);
    // Cg is the largest gasket OD that still clears the bolts. Cs is a limit on the bolt circle
    // whose sense depends on the head: an upper limit inside the OD for pull-through, a lower
    // limit outside Dt for the split ring.
    const float Cg = C - db - margin;
    const float Cs = pull ? Dt - 2.f * edge : Dt + margin + db;
    if (!pull && C < Cs) PUTMSG(e, code::msgno::BoltCircleSmall, msg::Warning, 0, 0, 0, Cs, C);
    if (pull && C > Cs) PUTMSG(e, code::msgno::BoltCircleLarge, msg::Warning, 0, 0, 0, Cs, C);
    if (n > 0.f && kPi * C / n < Bmin)
        PUTMSG(e, code::msgno::BoltSpacingSmall, msg::Warning, 0, 0, 0, kPi * C / n, Bmin);
    const float tol = kSizeTolerance * u;
    if (A < C + 2.f * edge - tol)
        PUTMSG(e, code::msgno::FlangeODSmall, msg::Warning, 0, 0, 0, C + 2.f * edge, A);
    if (pull && Go > Cg + tol) PUTMSG(e, code::msgno::GasketODLarge, msg::Warning, 0, 0, 0, Cg, Go);
    if (!pull && Go > Dt + tol)
        PUTMSG(e, code::msgno::GasketODLarge, msg::Warning, 0, 0, 0, Dt, Go);
    if (stopped()) return Outcome::End;
    nmax = n;
    // With fixed set, the area shortfall branch leaves the bolt loop before bolts are added, so
    // NextSize and Regeometry do not arise here and only Stopped needs handling.
    return gasketAndLoads() == Loop::Stopped ? Outcome::End : Outcome::Done;
}

// Puts the same reason on each part that depends on the joint. The backing ring is left out for a
// pull-through head or when it has no material.
void Head::notDesigned(std::int64_t message, float value) {
    for (const long s : {slot::FloatHeadBolting, slot::RearCoverFlange, slot::RearCover,
                         slot::FloatHeadBackingRing}) {
        if (s == slot::FloatHeadBackingRing && (pull || !(ringMat > 0.f))) continue;
        noteNotDesigned(e, s, message, value);
    }
    component(slot::RearCoverFlange);
}

// noteLackingValue takes no component argument, so the current component is switched before each
// call and set back to the cover flange at the end.
void Head::gasketLacking(float material, float temperature) {
    for (const long s : {slot::RearCoverFlange, slot::FloatHeadBolting,
                         slot::FloatHeadBackingRing}) {
        if (s == slot::FloatHeadBackingRing && (pull || !(ringMat > 0.f))) continue;
        component(s);
        noteLackingValue(e, propcode::SecondData, material, temperature);
    }
    component(slot::RearCoverFlange);
}

Outcome Head::bolting() {
    component(slot::RearCoverFlange);
    const BoltTable& tb = e.materials.boltTable;
    // Keeps the row loops inside the table whatever count it states; a count of zero is turned
    // into an undesigned joint below.
    count = std::clamp<long>(static_cast<long>(tb.count), 0, BoltTable::kRows);

    // Starting size from the estimate, in inches.
    float estimate = e.run.rc(rc::DefaultBoltSize) * e.run.rc(rc::StdLengthFactor);
    if (in(fhin::BoltEstimate) > 0.f) estimate = in(fhin::BoltEstimate);
    const float estimateIn = estimate / u;

    // Pass-partition rib factor.
    const float passes = std::trunc(in(fhin::TubePasses));
    // Two passes or fewer need no ribs here. Otherwise the total rib length is a whole number of
    // gasket inside diameters: 4 passes give trunc(6 / 4) = 1, 6 passes give 2, and 8 passes give
    // trunc(2.5) = 2.
    ribFactor = passes <= 2.f ? 0.f : std::trunc((passes + 2.f) / 4.f);
    if (e.run.rc(rc::NoPassRibs) == 1.f) ribFactor = 0.f;

    // Gasket properties.
    if (in(fhin::GasketMaterial) > 0.f) {
        float t = T;
        PROP(e, propcode::SecondData, in(fhin::GasketMaterial), t, 0.f, 0.f);
        // A user gasket whose m and y no one gave: the zeros of the refused dialog would
        // leave Hp and Wm2 nil, so the joint's flange, bolting and backing ring are not
        // designed with them.
        // The job's m and y of the floating-head gasket (inputs 3420, 3430) stand over the
        // material's, as for every body flange's gasket.
        const float givenM = in(fhin::GasketFactor), givenY = in(fhin::SeatingStress);
        if (gasketDataRefused(e, in(fhin::GasketMaterial)) && !(givenM > 0.f && givenY > 0.f))
            gasketLacking(in(fhin::GasketMaterial), t);
        // The two inputs are taken one by one, so a given m can be combined with the material's y.
        m = givenM > 0.f ? givenM : e.materials.matProp(gasketdata::Factor);
        y = givenY > 0.f ? givenY : e.materials.matProp(gasketdata::Seating);
        gasketThickness = e.materials.matProp(gasketdata::Thickness);
        r(fhrec::GasketThickness) = gasketThickness;
        r(fhrec::FacingColumn) = e.materials.matProp(gasketdata::FacingColumn);
        gasketType = e.materials.matProp(gasketdata::TypeCode);
        if (gasketType == kGasketTypeOne && in(fhin::TemaClass) != kTemaNone)
            PUTMSG(e, code::msgno::GasketNeedsNoClass, msg::Error, 0, 0, 0,
                   in(fhin::GasketMaterial));
    } else {
        m = in(fhin::GasketFactor);
        y = in(fhin::SeatingStress);
        gasketThickness = r(fhrec::GasketThickness);
    }
    r(fhrec::GasketFactor) = m;
    r(fhrec::SeatingStress) = y;
    N = in(fhin::GasketWidth) > 0.f ? in(fhin::GasketWidth) : up(kGasketWidth * u);

    if (count == 0) {
        status("no bolt sizes in the bolt table; no bolting designed");
        notDesigned(code::msgno::FloatBoltingNoSize, estimate);
        return Outcome::End;
    }

    Outcome o = Outcome::Done;
    if (fixed) {
        o = fixedJoint();
        if (o != Outcome::Done) return o;
    } else {
        long k0 = 0;
        // Starts at the first size that reaches the estimate, with the tolerance in inches like
        // the table. An estimate beyond the table is reported and the search starts at the last
        // row.
        for (long i = 1; i <= count; ++i)
            if (tb.size(i) >= estimateIn - kSizeTolerance) {
                k0 = i;
                break;
            }
        if (k0 == 0) {
            PUTMSG(e, code::msgno::FloatBoltLarge, msg::Limit, 0, 0, 0, estimate);
            k0 = count;
        }
        long next = estimate > 0.f ? k0 - 1 : 1;
        bool tried = false, closed = false;
        // Sizes are tried in rising order, and the first that closes the joint is kept. A row
        // skipped for lack of values uses up a trial, too.
        for (long trials = 0; trials < count && !closed; ++trials) {
            ++next;
            // Past the last size: the largest size tried did not close the joint; with no
            // size tried, the table has none with its dimensions from the start on.
            if (next > count) {
                if (tried)
                    PUTMSG(e, code::msgno::FloatBoltLarge, msg::Limit, 0, 0, 0,
                           tb.size(count) * u);
                break;
            }
            if (!(tb.rootArea(next) > 0.f) || !(tb.spacing(next) > 0.f) || !(tb.edge(next) > 0.f))
                continue;  // a size whose values the standard does not give
            useSize(next);
            tried = true;
            // The allowables have to be renewed before the bolt area is judged, because Sb and Sa
            // can change with the diameter.
            if (boltAllowables(db) == Outcome::End) return Outcome::End;
            component(slot::RearCoverFlange);
            // The first bolt circle of this size: an edge distance inside the OD for pull-through,
            // or just outside the gasket for the split ring.
            C = rounded(pull ? Dt - 2.f * edge : Dt + e.run.rc(rc::StartThickness) + db);
            const float ratio = Sfo > 0.f && P > 0.f ? std::sqrt(P / Sfo) : 0.f;
            // A rough flange thickness, at least 1 in, used only for the widest bolt spacing. With
            // Dt = 30 in, P = 150 and Sfo = 15000 it is 15 x 0.1 + 0.5 = 2 in; with db = 0.75 in
            // and m = 3 the spacing limit becomes 1.5 + 12 / 3.5 = 4.93 in.
            const float te = std::max(1.f, (Dt / 2.f * ratio + kHalfInch * u) / u);
            float BsmaxIn = 2.f * db / u + 6.f * te / (m + kHalfInch);
            if (in(fhin::DesignCode) == kAlternativeCode) BsmaxIn = 2.f * db / u + te;
            const float Bsmax = BsmaxIn * u;
            // The fewest bolts, in multiples of four. For C = 32 in and a spacing limit of 4.93
            // in, trunc(100.53 / 19.71) = 5 gives 20 bolts. A positive BoltCountMinimum replaces
            // this result outright and need not be a multiple of four.
            n = Bsmax > 0.f ? 4.f * std::trunc(kPi * C / (4.f * Bsmax)) : 4.f;
            n = std::max(n, 4.f);
            if (e.run.rc(rc::BoltCountMinimum) > 0.f) n = e.run.rc(rc::BoltCountMinimum);
            // The most bolts that fit the starting bolt circle at the tightest spacing. For C = 32
            // in and Bmin = 1.75 in, trunc(100.53 / 7) = 14 gives 56.
            nmax = std::max(4.f, 4.f * std::trunc(kPi * C / (4.f * Bmin)));
            countSteps = 0;
            Loop l = Loop::Regeometry;
            while (l == Loop::Regeometry) {
                geometry();
                l = gasketAndLoads();
            }
            if (l == Loop::Stopped) return Outcome::End;
            closed = l == Loop::Done && !(Am > Ab);
        }
        // With wide bolt spacing the installation holds the spacing of the first and last
        // sizes only: a joint that none of the sizes with their spacing closes is not
        // designed, nor is one for which the table holds no size with its dimensions.
        const bool wide = e.input.cells(in::BoltWideSpacing) == 2.f;
        if (!tried || (wide && Am > Ab)) {
            status("no usable bolt size in the bolt table closes the joint; no bolting "
                   "designed");
            notDesigned(wide ? code::msgno::FloatBoltingWideSpacing
                             : code::msgno::FloatBoltingNoSize,
                        tb.size(k0) * u);
            return Outcome::End;
        }
        // Without wide spacing, a joint that stays short of bolt area is reported but still
        // carried on with the last size tried.
        if (Am > Ab) PUTMSG(e, code::msgno::NoFeasibleBolting, msg::Limit, 0, 0, 0, Am, Ab);
    }

    // The design bolt load uses the mean of the required and the actual area: Am = 10, Ab = 12 and
    // Sa = 25000 give 275000.
    W = ((Am + Ab) / 2.f) * Sa;
    hG = (C - G) / 2.f;
    Wprime = ((Wm2p / Sfa + Ab) / 2.f) * Sfa;
    storeBolting();
    return o;
}

void Head::storeBolting() {
    r(fhrec::BoltSize) = db;
    r(fhrec::BoltCount) = n;
    r(fhrec::BoltCircle) = C;
    r(fhrec::FlangeOD) = A;
    r(fhrec::GasketOD) = Go;
    r(fhrec::GasketWidth) = N;
    r(fhrec::EffectiveWidth) = b;
    r(fhrec::Reaction) = G;
    r(fhrec::RibLength) = ribLength;
    r(fhrec::RibWidth) = ribWidth;
    r(fhrec::SeatingLoad) = Wm2;
    r(fhrec::GoverningSeating) = Wm2p;
    r(fhrec::GasketLoad) = Hp;
    r(fhrec::EndForce) = H;
    r(fhrec::OperatingLoad) = Wm1;
    r(fhrec::OperatingLoadAgain) = Wm1;
    r(fhrec::RequiredArea) = Am;
    r(fhrec::BoltArea) = Ab;
    r(fhrec::MinimumWidth) = Nmin;
    r(fhrec::DesignBoltLoad) = W;
    r(fhrec::RingBearingDiameter) = pull ? 0.f : Gr;
}

// ---- Thickness bands ----

float Head::bandAnswer(float material, float thickness, bool& fromAbove) {
    // Asks first about the thickness band and then about the material above it. The first answer
    // that names a different material wins, and fromAbove tells which question gave it. Zero means
    // the material stands, and fromAbove is then left unset.
    for (const std::int64_t c : {propcode::BandMaterial, propcode::AboveBand}) {
        float t0 = 0.f;
        PROP(e, c, material, t0, thickness, 0.f);
        const float other = e.materials.matProp(1);
        if (other > 0.f && other != material) {
            fromAbove = c == propcode::AboveBand;
            return other;
        }
    }
    return 0.f;
}

// Call this only when a new material has been named, since a refusal is logged as such. passes
// counts from 0, so a limit of 4 would allow restarts after passes 0, 1 and 2 and let the material
// of pass 3 stand.
bool Head::restartAllowed(const char* what, float stands, float named) {
    if (passes + 1 < kFloatHeadPasses) return true;
    status(std::string("restarts stopped after ") + std::to_string(kFloatHeadPasses) +
           " passes: the " + what + " material " + number(stands) + " stands, material " +
           number(named) + " not taken");
    return false;
}

bool Head::bandRestart() {
    bool above = false;
    // A given design allowable does not follow the material, so the band is not asked then. The
    // flange comes before the ring and one change is made at a time: the new pass sizes both again
    // before the ring is asked.
    if (!(in(fhin::FlangeDesignAllowable) > 0.f)) {
        const float other = bandAnswer(flangeMat, r(fhrec::FlangeThickness), above);
        if (other > 0.f && restartAllowed("flange", flangeMat, other)) {
            flangeMat = other;
            // The recorded flange material follows only an answer from the above-band question;
            // otherwise the record keeps the earlier number while the design uses the new one.
            if (above) r(fhrec::FlangeMaterial) = other;
            return true;
        }
    }
    if (!pull && !(in(fhin::RingDesignAllowable) > 0.f) && ringMat > 0.f) {
        const float other = bandAnswer(ringMat, r(fhrec::RingThickness), above);
        if (other > 0.f && restartAllowed("backing ring", ringMat, other)) {
            ringMat = other;
            return true;
        }
    }
    return false;
}

bool Head::coverBandRestart() {
    // Skipped for cover forms above 1 and for a given cover allowable. It reads the thickness from
    // the cover record, not from this step's own record.
    if (in(fhin::CoverForm) > 1.f || in(fhin::CoverDesignAllowable) > 0.f) return false;
    bool above = false;
    const float other = bandAnswer(coverMat, coverA(cylrec::at(1, fhcover::Thickness)), above);
    if (other > 0.f && restartAllowed("cover", coverMat, other)) {
        coverMat = other;
        return true;
    }
    return false;
}

// ---- The step ----

void Head::run() {
    const TraceScope scope(e.run.trace, "SIFH");
    entry();
    bool ended = false;
    // A material named by a thickness band changes allowables and possibly corrosion, and so the
    // bolting and every thickness after it. Each restart therefore repeats the whole chain from
    // setUp, until no band asks for a change or restartAllowed refuses one.
    for (passes = 0;; ++passes) {
        // Every pass designs afresh: nothing of an earlier pass's bolting, flange ring or
        // backing ring is read again.
        for (long w = fhrec::kCopyFirst; w < fhrec::kCopyFirst + 2 * fhrec::kCopyWords; ++w)
            r(w) = 0.f;
        Outcome o = setUp();
        // Each stage runs only if the one before it ended with Done, as it reads that stage's
        // results.
        if (o == Outcome::Done) o = bolting();
        if (o == Outcome::Done) o = coverAndFlange();
        if (o != Outcome::Done) {
            ended = true;
            break;
        }
        // The copy is made before backingRing runs, so nothing that routine stores in the first
        // block afterwards reaches it.
        for (long w = 0; w < fhrec::kCopyWords; ++w)
            r(fhrec::kCopyFirst + fhrec::kCopyOffset + w) = r(fhrec::kCopyFirst + w);
        if (!pull) backingRing();
        // The flange and ring bands are asked before finalStore, so a pass that is about to be
        // repeated for them is not stored. The cover band is asked after it; a restart there is
        // followed by a fresh store.
        if (bandRestart()) continue;
        finalStore();
        if (coverBandRestart()) continue;
        break;
    }
    // These closing messages judge finished results and are left out when a stage ended the step
    // early. The trace and the record words after them are written in both cases.
    if (!ended) {
        component(slot::RearCoverFlange);
        if (r(fhrec::FacingWidth) < in(fhin::FacingWidth))
            PUTMSG(e, code::msgno::GasketNarrowerThanFacing, msg::Warning, 0, 0, 0,
                   r(fhrec::FacingWidth));
        component(slot::RearCover);
        if (radiography > radiographyIn)
            PUTMSG(e, code::msgno::CoverRadiographyRaised, msg::Warning);
        component(0);
    }
    if (traced) {
        traceLine("--- Exit  V_SIFHF ---");
        traceInputs();
        traceResults();
    }
    // Stored only now because a band restart may have changed the ring material since entry().
    r(fhrec::RingMaterial) = ringMat;
    r(fhrec::DesignTemperature) = T;
    r(fhrec::RingAmbientAllowable) = Sra;
    component(slot::RearCoverFlange);
    const float given = in(fhin::FlangeThickness);
    // The given thickness does not enter the comparison when it is zero. Falling short of the
    // required one is an error, and it also marks the flange as not designed.
    if (given > 0.f && given < r(fhrec::FlangeThickness))
    {
        PUTMSG(e, code::msgno::FlangeBelowRequired, msg::Error, 0, 0, 0, r(fhrec::FlangeThickness),
               given);
        markNotDesigned(e, slot::RearCoverFlange, code::msgno::FlangeBelowRequired);
    }
    // One warning covers all dish and flange stress checks: the flag, the operating and shell
    // stresses against the design allowable, and the seating stress against the ambient one.
    if (dishOverstress || r(fhrec::DishOperatingStress) > r(fhrec::FlangeDesignAllowable) ||
        r(fhrec::DishShellStress) > r(fhrec::FlangeDesignAllowable) ||
        r(fhrec::DishSeatingStress) > r(fhrec::FlangeAmbientAllowable))
        PUTMSG(e, code::msgno::DishFlangeOverstress, msg::Warning);
}

// ---- Trace ----

void Head::traceLine(const std::string& text) {
    consoleLine(e, " " + text);
}

void Head::traceValues(std::initializer_list<float> values) {
    std::string line;
    int k = 0;
    for (const float v : values) {
        char field[32];
        std::snprintf(field, sizeof field, "%14.5g", static_cast<double>(v));
        line += field;
        // A line is written after six values; what is left over is written after the loop, so an
        // exact multiple of six gives no empty line.
        if (++k % 6 == 0) {
            traceLine(line);
            line.clear();
        }
    }
    if (!line.empty()) traceLine(line);
}

void Head::traceInputs() {
    std::string line;
    // The first 60 input words fill exactly ten lines of six, so no remainder has to be written
    // here.
    for (long w = 1; w <= 60; ++w) {
        char field[32];
        std::snprintf(field, sizeof field, "%14.5g", static_cast<double>(in(w)));
        line += field;
        if (w % 6 == 0) {
            traceLine(line);
            line.clear();
        }
    }
    traceValues({r(fhrec::CoverWeldSize), r(fhrec::DishFlangeRequired), r(fhrec::FlangeThickness),
                 r(fhrec::Reaction)});
}

void Head::traceResults() {
    traceValues({weld, r(fhrec::DishArmSum), hr, Tflange, Tmin, Mprime, Mop, Hr, Hrs,
                 r(fhrec::FormedFlangeRequired), r(fhrec::DishFlangeRequired), cf, G});
}

}  // namespace fh

void V_SIFHF(Engine& e, const FhInput& in, float& flangeOD, CompRecord& coverA,
             ExtPressBlock& coverB, const FloatingHeadRoutines& calls) {
    // The working object lives for this one call, so no state passes from one head to the next
    // except through the references handed in.
    fh::Head h{e, in, flangeOD, coverA, coverB, calls};
    h.run();
}

}  // namespace kalvo
