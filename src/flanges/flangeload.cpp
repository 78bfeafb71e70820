// Flange load analysis of ASME VIII-1 Appendix 2: loads, moments, shape and hub factors,
// stresses; the thickness design, the check of a given thickness and the rigidity re-runs.

#include "flanges/flangeload.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/cells/flange.h"
#include "core/codes.h"
#include "core/flangerec_rigidity.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangeload.h"
#include "core/slots.h"
#include "engine.h"
#include "flanges/bodyflange_common.h"
#include "flanges/flangeload_work.h"
#include "flanges/hubfactors.h"
#include "flanges/rigidity.h"
#include "flanges/welds.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {
namespace flload {

namespace {

// Status lines go out at this level, both the progress line of run() and the messages of abort()
// and the re-run limit.
constexpr std::int64_t kStatusLevel = 2;
constexpr float kArea = 0.7854f;  // pi/4 of the end-force areas
// Shape-factor constants of the rules.
constexpr float kT1 = 8.55246f, kT2 = 1.0472f, kT3 = 1.9448f;
constexpr float kY1 = 0.66845f, kY2 = 5.7169f, kU1 = 1.36136f;
// Loose-flange limits of an optional flange (inches, degrees F, psi).
constexpr float kLooseG0 = 0.626f;
constexpr float kLooseOdAllowance = 0.125f;
// Slightly above the round 300, so a ratio that rounding lifts to 300.00001 still counts as within
// the limit; the temperature and pressure limits below carry the same margin.
constexpr float kLooseSlenderness = 300.01f;
constexpr float kLooseTemperature = 700.01f;
constexpr float kLoosePressure = 300.01f;
// Factors of a class-4 flange.
constexpr float kClass4F = 0.9089f, kClass4V = 0.5501f;
constexpr float kBoltPitchPi = 3.1416f;
constexpr float kBendingPi = 3.1415927f;
constexpr int kHubPasses = 1000;
constexpr int kRigidityReruns = 100;
// A g0 short of the floor by no more than this counts as equal to it, so rounding alone does not
// set the raised mark.
constexpr float kG0FloorTolerance = 0.0001f;
// Input RearHeadType values 5 and 6 (letters S and T) keep g0 as given.
constexpr float kRearHeadS = 5.f, kRearHeadT = 6.f;
constexpr float kNoB1Scaling = 2.f;
constexpr float kDivision2 = 2.f;
constexpr float kSpacingRuleWide = 2.f, kSpacingRuleWarn = 1.f, kSpacingRuleUnset = 0.f;
constexpr float kShellFullRadiography = 2.f;
constexpr float kSeatingBoltLoadOption = 2.f;
constexpr float kRaisedAllowables = 2.f;
constexpr long kDesignCodeNoWarning = 4;

// Both ends are included. The type is a float holding a whole code, so a value of 14.5 would
// belong neither to 11 to 14 nor to a range starting at 15.
bool typeIn(float type, long lo, long hi) {
    return type >= static_cast<float>(lo) && type <= static_cast<float>(hi);
}
bool typeIs(float type, long code) {
    return type == static_cast<float>(code);
}

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Shape factor Y of K (the ring's Y' uses the same form); 0 when K is not above 1.
float shapeY(float k) {
    // Written as a negated test so that a NaN ratio also returns 0. For K = 2, log10 K = 0.30103
    // and Y = (0.66845 + 5.7169 x 4 x 0.30103 / 3) / 1 = 2.963.
    if (!(k > 1.f)) return 0.f;
    const float l = std::log10(k);
    return (kY1 + kY2 * k * k * l / (k * k - 1.f)) / (k - 1.f);
}

}  // namespace

// entry_ is set from the arguments before run() changes them; abort() puts the thicknesses back
// from it.
FlangeLoad::FlangeLoad(Engine& e, FlangeLoadArgs& a) : e_(e), a_(a), entry_(a) {}

float FlangeLoad::rc(long w) const {
    return e_.run.rc(w);
}
// Returns a reference into the output record, so steps also use it as working storage: what one
// step writes or scales in place is what the next one reads.
float& FlangeLoad::word(long w) {
    return e_.store.out(w);
}
void FlangeLoad::status(const std::string& text) {
    hostStatusLine(e_, kStatusLevel,
                   " V_FLLOAD - " + text + " - component: " + std::to_string(comp_));
}

// Puts the five thickness arguments back to their entry values; other results already written
// stay. The returned outcome lets callers end with one statement, and aborted_ keeps exitStage()
// from computing a full-face stress from a half-done analysis.
Outcome FlangeLoad::abort(const char* what, float value) {
    status(std::string("Flange analysis ended: ") + what + " = " + number(value));
    a_.TKAS = entry_.TKAS;
    a_.OTKAS = entry_.OTKAS;
    a_.THACT = entry_.THACT;
    a_.TKGES = entry_.TKGES;
    a_.TKSF = entry_.TKSF;
    aborted_ = true;
    return Outcome::Aborted;
}

// ---- Entry ----

void FlangeLoad::run() {
    const float c = std::trunc(rc(rc::CurrentComponent));
    // A component number outside the slots becomes 0, which means no slot: the reads and writes of
    // slot cells below are guarded by comp_ > 0. A NaN fails both comparisons and also gives 0.
    comp_ = c >= 1.f && c <= static_cast<float>(slot::kCount) ? static_cast<long>(c) : 0;
    hostStatusLine(e_, kStatusLevel,
                   " V_FLLOAD - Calculating flange loads - component: " + std::to_string(comp_));
    // The slot is checked against the slot count before the cell is read, because the offset can
    // carry it past the last slot.
    const long ringSlot = comp_ + cells::flange::FormerTypeOffset;
    looseRing_ = comp_ > 0 && ringSlot <= slot::kCount &&
                 e_.master.M(cells::flange::FormerType, ringSlot) > 0.f;
    // What the last rigidity step left is this call's own from here on.
    FlangeState& st = e_.flanges;
    st.loadMethodChoice = 0;
    st.looseSeatingIndex = st.looseOperatingIndex = 0.f;
    st.rigidityRerun = 0.f;
    s_ = Search{};

    word(flgrec::BoltHoleDiameter) = a_.XNDBZ + rc(rc::StandardClearance);
    a_.OTKAS = 0.f;
    // A given thickness is analysed as it stands in a single hub pass; without one the thickness
    // is searched for, and exitStage() returns TKSF as 0.
    given_ = a_.TKSF > 0.f;
    mawp_ = a_.XMAWP > 0.f;
    const float type = a_.TFLTY;
    // These types can be calculated both as an integral hub (thickness in TKAS) and as a loose
    // ring (thickness in OTKAS), so both results are kept and one is chosen in outputStage().
    optionalPair_ = typeIn(type, code::kFlangeType11, code::kFlangeType14) ||
                    typeIn(type, code::kFlangeType18, code::kFlangeType20) ||
                    typeIn(type, code::kFlangeType25, code::kFlangeType27);
    ringOnly_ = typeIs(type, code::kFlangeType16) || typeIs(type, code::kFlangeType17) ||
                typeIs(type, code::kFlangeType31) || typeIs(type, code::kFlangeType32);
    looseHub_ = typeIn(type, code::kFlangeType18, code::kFlangeType20);
    slipOnBore_ = typeIn(type, code::kFlangeType16, code::kFlangeType20) ||
                  typeIs(type, code::kFlangeType24);
    fullFace_ = bodyflange::fullFaceFacing(e_);
    // FFB is both input and output: passStart() overwrites it, so the caller's face diameter is
    // saved here first. A value that is not positive and finite counts as not given.
    face_ = a_.FFB > 0.f && std::isfinite(a_.FFB) ? a_.FFB : 0.f;
    word(flgrec::OptionalPairMark) = optionalPair_ ? 1.f : 0.f;
    word(flgrec::RingMethodMark) = ringOnly_ ? 1.f : 0.f;
    const float opt = e_.input.cell(in::RigidityOption);
    // A positive input wins over the run's default. Truncation comes before the test for 0, so an
    // input of 0.5 becomes 0 and then 2. The raised-allowable option comes last and forces 1
    // whatever was chosen.
    option_ = std::trunc(opt > 0.f ? opt : rc(rc::DefaultRigidityOption));
    if (option_ == 0.f) option_ = 2.f;
    if (e_.input.cell(in::RaisedAllowableOption) == kRaisedAllowables) option_ = 1.f;

    if (mawp_)
        mawpSearch();
    else
        designAndCheck();
    exitStage();
}

// Alternates analysis and rigidity check until the rigidity step asks for no further run. FLRIGD
// hands back the thickness to use in THACT and its request in rigidityRerun; a design code above 1
// leaves after the first analysis without a rigidity check.
void FlangeLoad::designAndCheck() {
    FlangeState& st = e_.flanges;
    const Loads l{a_.HGPXI, a_.HYDXI, a_.WOPX, a_.HGYXI, a_.HGYXI};
    for (int reruns = 0;; ++reruns) {
        if (evaluate(l, kMethodOpen) == Outcome::Aborted) return;
        outputStage();
        if (rc(rc::DesignCodeCopy) > 1.f) return;
        rigidityStep();
        if (st.rigidityRerun != 1.f) return;
        // The counter starts at 0 and is tested after the analysis, so up to 101 analyses run: the
        // first one and 100 re-runs.
        if (reruns == kRigidityReruns) {
            // The raised thickness was never analysed: the last analysed one stands.
            status("Rigidity re-runs stopped at their limit; thickness " + number(a_.TKAS) +
                   " stands");
            a_.THACT = a_.TKAS;
            st.rigidityRerun = 0.f;
            return;
        }
        // TKGES makes the hub search start from the raised thickness, and TKAS lets the ring
        // method keep it. The ring thickness follows only if there is one, since OTKAS = 0 stands
        // for no ring result.
        a_.TKGES = a_.TKAS = a_.THACT;
        if (a_.OTKAS > 0.f && a_.OTKAS < a_.THACT) a_.OTKAS = a_.THACT;
    }
}

// ---- One evaluation ----

Outcome FlangeLoad::evaluate(const Loads& l, long start) {
    // The order of the steps below is fixed by what they consume: the bores need nothing but the
    // arguments, the end forces need the bores, the lever arms need g1, the moments need forces
    // and arms, and the method needs the shape factors.
    ranHub_ = ranRing_ = false;
    passStart(l);
    // Gasket load and its lever arm.
    HG_ = Wm1_ - H_;
    const float C = a_.BCZ;
    hG_ = (C - G_) / 2.f;
    // For a loose ring the gasket load is taken on diameter DLAPR instead of G. With C = 20 and
    // DLAPR = 17 the arm is 1.5.
    if (cls_ == 2 || looseRing_) hG_ = (C - a_.DLAPR) / 2.f;
    // A full-face gasket takes its arm from FFLEVR. Zeroing HG makes the gasket part of the
    // operating moment 0; its seating moment is built separately in moments().
    if (fullFace_) {
        hG_ = a_.FFHG;
        HG_ = 0.f;
    }
    word(flgrec::GasketForce) = HG_;
    word(flgrec::ArmHG) = hG_;
    word(flgrec::MomentMG) = HG_ * hG_;
    if (!diameters())
        return B_ > 0.f ? abort("loose-ring bore B'", Bp_) : abort("flange bore B", B_);
    endForces();
    hubThicknesses();
    armsAndForces();
    if (!moments()) {
        // moments() fails when either allowable is not positive. If the operating one is fine, the
        // ambient one must be the cause, and the message names that one.
        return a_.XSTFOP > 0.f ? abort("flange allowable stress at ambient temperature",
                                       a_.XSTFAT)
                               : abort("flange allowable stress at design temperature",
                                       a_.XSTFOP);
    }
    if (!shapeFactors()) return abort("flange outside diameter A (not above B)", A_);

    method_ = methodRule(start);
    s_.evalMethod = method_;
    if (method_ != kMethodHub) {
        const float type = a_.TFLTY;
        // Direct cases go to the ring method without the loose-flange limits. The others must
        // first pass the limits on g0, slenderness, temperature and pressure.
        const bool direct = cls_ == 2 ||
                            (cls_ == 1 && rc(rc::DesignCodeCopy) == 2.f) ||
                            typeIs(type, code::kFlangeType16) || typeIs(type, code::kFlangeType17);
        bool ring = true;
        if (!direct) {
            const float pLimit = kLoosePressure * rc(rc::StressFactor);
            if (withinLooseLimits()) {
                if (P_ > pLimit) {
                    // A pressure over the loose limit fails just this trial pressure, whereas
                    // limits on geometry or temperature do not depend on pressure and so end the
                    // whole case below.
                    if (mawp_) return Outcome::TrialFails;
                    e_.flanges.loadMethodChoice = kMethodHub;
                    ring = false;
                }
            } else {
                if (mawp_) return Outcome::CaseEnded;
                ring = false;
            }
        }
        if (ring) {
            const Outcome o = ringMethod();
            if (o != Outcome::Analysed || mawp_) return o;
            // With the method still open, control goes on to the hub method, so that an optional
            // flange gets both a ring and a hub thickness. A ring abort or a MAWP run has already
            // returned above.
            if (method_ == kMethodRing || looseRing_) return Outcome::Analysed;
        }
    }
    return hubMethod();
}

void FlangeLoad::passStart(const Loads& l) {
    // Classes of 7 and up mean the same flange forced to loose hub factors: 7 becomes class 1 and
    // 9 becomes class 3, each with forcedLoose_ set.
    cls_ = static_cast<long>(std::trunc(a_.AVAN));
    forcedLoose_ = cls_ >= 7;
    if (forcedLoose_) cls_ -= 6;
    // Half the difference of the two diameters, a leg measured on one side: 10.5 over 10 gives
    // 0.25.
    w_ = (a_.WELODX - a_.SODX) / 2.f;
    word(flgrec::SeatingLoadUsed) = l.Wm2Word;
    word(flgrec::GasketLoadUsed) = l.Hp;
    word(flgrec::EndForceUsed) = l.H;
    word(flgrec::OperatingLoadUsed) = l.Wm1;
    H_ = l.H;
    Wm1_ = l.Wm1;
    // In a MAWP run P_ is the trial pressure and must be set before evaluate() is called; a design
    // run takes the design pressure.
    P_ = mawp_ ? P_ : a_.DPRES;
    G_ = a_.GMX;
    // Reverse end force; with no pressure on the flange's side, the end force of the other
    // side's pressure itself.
    Hrev_ = P_ != 0.f ? (a_.SDPSIG / P_) * H_ : kArea * G_ * G_ * a_.SDPSIG;
    // With ZZ169 set, A stops one bolt diameter short of the bolt circle: C = 20 and a 1 in bolt
    // give A = 19 instead of the full outside diameter.
    A_ = a_.ZZ169 > 0.f ? a_.BCZ - a_.XNDBZ : a_.FDZ;
    word(flgrec::OutsideDiameter) = A_;
    if (fullFace_) {
        // The gasket's face ends at its own inside diameter where the caller gives it (the
        // new joint keeps the designed gasket), else at the bore.
        float face = face_;
        // Bound to the local copy when the caller gave a face diameter, so the recorded bore is
        // not touched through this reference.
        float& bore = face > 0.f ? face : word(flgrec::Bore);
        const LeverArms arms =
            FFLEVR(e_, a_.SODX, a_.SIDX, static_cast<float>(cls_), a_.TFLTY, bore, A_, a_.BCZ);
        a_.FFA = A_;
        a_.FFB = bore;
        a_.FFHG = arms.hG;
        a_.FFHR = arms.hR;
        a_.FFHE = arms.hs;
        a_.FFG = arms.Gr;
        a_.FFQB = arms.q;
        ffHs_ = arms.hs;
        ffRatio_ = arms.ratio;
    }
}

// A bore already in the record is kept, and a missing one is derived. The ring bore of an optional
// flange is cleared first so that it is worked out afresh from the shell's outside diameter and
// the clearance.
bool FlangeLoad::diameters() {
    const float clearance = rc(rc::StandardClearance);
    float& bp = word(flgrec::RingBore);
    if (optionalPair_ && !looseRing_) bp = 0.f;
    if (!(bp > 0.f)) bp = a_.SODX + clearance;
    float& b = word(flgrec::Bore);
    if (!(b > 0.f)) b = (cls_ == 2 || slipOnBore_) ? a_.SODX + clearance : a_.SIDX;
    B_ = b;
    Bp_ = bp;
    return B_ > 0.f && Bp_ > 0.f;
}

void FlangeLoad::endForces() {
    const float P = P_;
    const float sd = a_.SDPSIG;
    HD_ = kArea * B_ * B_ * P;
    HDp_ = kArea * Bp_ * Bp_ * P;
    // Reverse forces: (SDPSIG / P) times the forces, or those of SDPSIG itself at P = 0.
    HDrev_ = P != 0.f ? (sd / P) * HD_ : kArea * B_ * B_ * sd;
    HDprev_ = P != 0.f ? (sd / P) * HDp_ : kArea * Bp_ * Bp_ * sd;
    word(flgrec::BoreEndForce) = HD_;
    word(flgrec::VacuumBoreForce) = kArea * B_ * B_ * a_.VACPRES;
    word(flgrec::RingBoreEndForce) = HDp_;
    word(flgrec::VacuumRingBoreForce) = kArea * Bp_ * Bp_ * a_.VACPRES;
    // With the bore forces at 0, armsAndForces() assigns the whole end force H to the face, as H -
    // HD = H. The reverse forces keep their values.
    if (a_.IFLG == 2) {
        HD_ = HDp_ = 0.f;
        word(flgrec::BoreEndForce) = 0.f;
        word(flgrec::VacuumBoreForce) = 0.f;
        word(flgrec::RingBoreEndForce) = 0.f;
        word(flgrec::VacuumRingBoreForce) = 0.f;
    }
}

void FlangeLoad::hubThicknesses() {
    const float rear = e_.input.cell(in::RearHeadType);
    // Type T keeps g0 only when the slot after the first body flange has a material; type S keeps
    // it without that condition.
    const bool keep = rear == kRearHeadS ||
                      (rear == kRearHeadT &&
                       e_.master.M(col::Material, slot::FirstBodyFlange + 1) > 0.f);
    float g0 = a_.ATKZ;
    if (!keep) {
        // A g0 of 0 means not given, so the wall between the bore and the outside diameter is
        // used: 12 outside and 11 inside give 0.5.
        if (g0 == 0.f) g0 = (a_.SODX - B_) / 2.f;
        if (looseHub_ && g0 == 0.f) g0 = (a_.SODX - a_.SIDX) / 2.f;
    }
    float cylinder = 0.f;
    if (comp_ > 0) {
        const float floor = e_.master.M(cells::flange::HubThicknessFloor, comp_);
        // The floor replaces a smaller g0 and marks the slot, so that the change can be seen
        // afterwards.
        if (floor > 0.f && g0 < floor && std::fabs(g0 - floor) > kG0FloorTolerance) {
            g0 = floor;
            e_.master.M(cells::flange::HubThicknessRaised, comp_) = 1.f;
        }
        // Column 23 of a flange slot holds the thickness of the attached cylinder.
        cylinder = e_.master.M(cells::flange::Value23, comp_);
        // Applied last, so the attached cylinder's thickness less corrosion allowance replaces g0
        // whether it was given, derived or raised to the floor.
        if (cylinder > 0.f) g0 = cylinder - a_.CA;
    }
    float g1 = g0 + w_;
    // Without a cylinder thickness a class 3 hub gets g1 straight from its diameters: WELODX = 12
    // and B = 10 give g1 = 1. Loose hubs go back to g0 plus the weld leg on the next line.
    if (cls_ == 3 && !(cylinder > 0.f)) g1 = (a_.WELODX - B_) / 2.f;
    if (looseHub_) g1 = g0 + w_;
    g0_ = a_.ATKZ = g0;
    g1_ = a_.GIFX = g1;
    word(flgrec::HubSmallEnd) = g0;
    word(flgrec::HubBackEnd) = g1;
}

void FlangeLoad::armsAndForces() {
    const float C = a_.BCZ;
    const float R = (C - a_.WELODX) / 2.f;
    word(flgrec::RadialDistance) = R;
    // Arms are measured inwards from the bolt circle. With C = 20, WELODX = 17, g1 = 1 and hG = 1,
    // R = 1.5, hD = 1.5 + 0.5 = 2 and hT = (1.5 + 1 + 1) / 2 = 1.75.
    hD_ = looseHub_ ? (C - B_) / 2.f : R + g1_ / 2.f;
    hDp_ = (C - Bp_) / 2.f;
    hT_ = (R + g1_ + hG_) / 2.f;
    if (looseHub_) hT_ = (hD_ + hG_) / 2.f;
    if (looseRing_) hT_ = hG_;
    hTp_ = (cls_ == 2 || looseRing_) ? hG_ : (hDp_ + hG_) / 2.f;
    word(flgrec::ArmHD) = hD_;
    word(flgrec::RingArmHD) = hDp_;
    word(flgrec::ArmHT) = hT_;
    word(flgrec::RingArmHT) = hTp_;
    // The face carries what the bore does not. H must therefore come from the same pass as HD, and
    // endForces() must have run.
    word(flgrec::FaceEndForce) = H_ - HD_;
    word(flgrec::RingFaceEndForce) = H_ - HDp_;
    word(flgrec::VacuumFaceForce) = a_.VACHYD - word(flgrec::VacuumBoreForce);
    word(flgrec::VacuumRingFaceForce) = a_.VACHYD - word(flgrec::VacuumRingBoreForce);
    HTrev_ = Hrev_ - HDrev_;
    HTprev_ = Hrev_ - HDprev_;
}

bool FlangeLoad::moments() {
    // Both allowables are needed as positive numbers: the seating moment is scaled by their ratio,
    // and the thickness formulas divide by the operating one.
    if (!(a_.XSTFOP > 0.f) || !(a_.XSTFAT > 0.f)) return false;
    const float HT = word(flgrec::FaceEndForce);
    const float HTp = word(flgrec::RingFaceEndForce);
    const float MG = word(flgrec::MomentMG);
    word(flgrec::MomentMD) = HD_ * hD_;
    word(flgrec::MomentMT) = HT * hT_;
    Mo_ = word(flgrec::MomentMD) + word(flgrec::MomentMT) + MG;
    word(flgrec::OperatingMoment) = Mo_;
    word(flgrec::RingMomentMD) = HDp_ * hDp_;
    word(flgrec::RingMomentMT) = HTp * hTp_;
    const float moRing = MG + word(flgrec::RingMomentMD) + word(flgrec::RingMomentMT);
    word(flgrec::RingOperatingMoment) = moRing;
    // Reverse forces press the faces together, so their arms are taken from the gasket circle and
    // not the bolt circle: hD = 2 and hG = 1 leave an arm of 1.
    MrevD_ = HDrev_ * (hD_ - hG_);
    MrevT_ = HTrev_ * (hT_ - hG_);
    Mrev_ = MrevD_ + MrevT_;
    Mprev_ = HDprev_ * (hDp_ - hG_) + HTprev_ * (hTp_ - hG_);
    const float W = word(flgrec::DesignBoltLoad);
    Mg_ = W * hG_;
    if (fullFace_) {
        float hgp = W - H_;
        // A second end force, where there is one, is also taken off the bolt load and the larger
        // remainder kept, so the smaller end force governs the full-face gasket load.
        if (word(flgrec::SecondEndForce) > 0.f) hgp = std::max(hgp, W - word(flgrec::SecondEndForce));
        a_.FFHGP = hgp;
        Mg_ = hgp * a_.FFHE;
    }
    word(flgrec::SeatingMoment) = Mg_;
    word(flgrec::SeatingMomentCopy) = Mg_;
    word(flgrec::VacuumMoment) = word(flgrec::VacuumBoreForce) * (hD_ - hG_) +
                                 word(flgrec::VacuumFaceForce) * (hT_ - hG_);
    word(flgrec::VacuumRingMoment) = word(flgrec::VacuumRingBoreForce) * (hDp_ - hG_) +
                                     word(flgrec::VacuumRingFaceForce) * (hTp_ - hG_);
    if (typeIs(a_.TFLTY, code::kFlangeType31) || typeIs(a_.TFLTY, code::kFlangeType32))
        word(flgrec::VacuumMoment) = word(flgrec::VacuumRingMoment);
    // Scaling by the ratio of allowables lets one comparison against the operating allowable cover
    // seating too. Mg = 1000 with 15000 operating and 20000 ambient counts as 750.
    MgScaled_ = Mg_ * a_.XSTFOP / a_.XSTFAT;
    word(flgrec::ScaledSeatingMoment) = MgScaled_;
    M_ = std::max(Mo_, MgScaled_);
    float ring = std::max(std::fabs(moRing), MgScaled_);
    // For IFLG = 3 the reverse moments also compete, by size without sign, so the design moments
    // cover pressure from either side.
    if (a_.IFLG == 3) {
        M_ = std::max(M_, std::fabs(Mrev_));
        ring = std::max(ring, std::fabs(Mprev_));
    }
    word(flgrec::HubDesignMoment) = M_;
    word(flgrec::RingDesignMoment) = ring;
    word(flgrec::RingMomentPerBore) = ring / Bp_;
    word(flgrec::MomentPerBore) = M_ / B_;
    MgB_ = Mg_ / B_;
    return true;
}

// K must be above 1, or the divisions by K - 1 and K² - 1 break down. K' is not tested here, as
// ringMethod() does that. For K = 2: T = 13.298 / 8.826 = 1.507, U = 13.298 / 4.084 = 3.256 and Z
// = 5 / 3 = 1.667.
bool FlangeLoad::shapeFactors() {
    K_ = A_ / B_;
    Kp_ = A_ / Bp_;
    word(flgrec::ShapeK) = K_;
    word(flgrec::RingShapeK) = Kp_;
    if (!(K_ > 1.f)) return false;
    const float k2 = K_ * K_;
    const float l = std::log10(K_);
    T_ = (k2 * (1.f + kT1 * l) - 1.f) / ((kT2 + kT3 * k2) * (K_ - 1.f));
    Y_ = shapeY(K_);
    Yp_ = shapeY(Kp_);
    U_ = (k2 * (1.f + kT1 * l) - 1.f) / (kU1 * (k2 - 1.f) * (K_ - 1.f));
    Z_ = (k2 + 1.f) / (k2 - 1.f);
    word(flgrec::ShapeT) = T_;
    word(flgrec::ShapeY) = Y_;
    word(flgrec::RingShapeY) = Yp_;
    word(flgrec::ShapeU) = U_;
    word(flgrec::ShapeZ) = Z_;
    return true;
}

// The start method survives only when a given thickness is rated for MAWP and no class rule below
// replaces it. An open result makes evaluate() try the ring first and then the hub.
long FlangeLoad::methodRule(long start) const {
    long m = (mawp_ && given_) ? start : kMethodOpen;
    const float type = a_.TFLTY;
    if (cls_ == 2) {
        m = kMethodRing;
    } else if (cls_ == 3) {
        // Hubbed flanges 25 to 27 (with a weld overlay) may be taken as rings within the
        // loose limits: the design leaves their method open, a rating keeps its case's.
        if (!typeIn(type, code::kFlangeType25, code::kFlangeType27)) m = kMethodHub;
    } else if (cls_ == 4) {
        m = kMethodHub;
    } else if (cls_ == 1) {
        if (rc(rc::DesignCodeCopy) == 2.f) {
            m = (type <= static_cast<float>(code::kFlangeType13) ||
                 typeIs(type, code::kFlangeType16) || typeIs(type, code::kFlangeType17))
                    ? kMethodRing : kMethodHub;
        } else if (typeIs(type, code::kFlangeType15)) {
            m = kMethodHub;
        } else if (typeIs(type, code::kFlangeType16) || typeIs(type, code::kFlangeType17)) {
            m = kMethodRing;
        }
    }
    // Tested last so that a forced loose flange uses the hub method even where its class would
    // have made it a ring.
    if (forcedLoose_) m = kMethodHub;
    return m;
}

bool FlangeLoad::withinLooseLimits() const {
    float tLimit = kLooseTemperature;
    if (rc(rc::UnitSystem) >= 2.f) tLimit = TMPCNV(kLooseTemperature, 0.f);
    // The test g0 > 0 comes first because the slenderness divides by g0. With SODX = 24 and g0 =
    // 0.5 the ratio is 24.125 / 0.5 = 48.25, well within the limit. Both sides' temperatures must
    // pass.
    return g0_ > 0.f && g0_ <= kLooseG0 * rc(rc::LengthUnitsPerInch) &&
           (a_.SODX + kLooseOdAllowance) / g0_ <= kLooseSlenderness && a_.TDTEMP <= tLimit &&
           a_.SDTEMP <= tLimit;
}

// ---- Bolt spacing ----

void FlangeLoad::boltSpacing(float t) {
    const float a = a_.XNDBZ;
    const float rule = e_.input.cell(in::BoltSpacingRule);
    const float r131 = e_.input.cell(in::ShellSideFullRadiography);
    // Divides by the number of bolts, so callers check that it is positive first.
    Bs_ = kBoltPitchPi * a_.BCZ / a_.XNOBZ;
    // For C = 20, 16 bolts, a = 0.75, t = 1 and m = 3, the spacing is 3.927 and the limit 1.5 + 6
    // / 3.5 = 3.214, giving a factor of sqrt(1.222) = 1.105.
    spacingLimit_ = 2.f * a + 6.f * t / (a_.XMFAC + 0.5f);
    e_.master.M(cells::flange::BoltSpacingLimitMark) = 0.f;
    if ((rule == kSpacingRuleUnset && r131 == kShellFullRadiography) || rule == kSpacingRuleWide) {
        // This limit is lower than the usual one while m is below 5.5. In the example above it is
        // 2.5, and the factor rises to sqrt(3.927 / 2.5) = 1.253.
        spacingLimit_ = 2.f * a + t;
        e_.master.M(cells::flange::BoltSpacingLimitMark) = 1.f;
    }
    if (rule == kSpacingRuleWarn && r131 == kShellFullRadiography)
        PUTMSG(e_, code::msgno::BoltSpacingRule, msg::Warning);
    float factor = 1.f;
    if (spacingLimit_ > 0.f && Bs_ > spacingLimit_) factor = std::sqrt(Bs_ / spacingLimit_);
    if (factor < 1.f) factor = 1.f;
    a_.CFL = factor;
    word(flgrec::BoltSpacingFactor) = factor;
}

// ---- Ring method ----

Outcome FlangeLoad::ringMethod() {
    ranRing_ = true;
    if (!(a_.XNOBZ > 0.f)) return abort("number of bolts n", a_.XNOBZ);
    if (!(Kp_ > 1.f)) return abort("flange outside diameter A (not above B')", A_);
    const float sfo = a_.XSTFOP;
    float& perBore = word(flgrec::RingMomentPerBore);
    // The spacing limit depends on the thickness and the thickness on the spacing factor, so a
    // first thickness without the factor is used to find it. If this gives 1.0 and the factor is
    // 1.21, the second calculation gives sqrt(1.21) = 1.1.
    float tr = std::sqrt(std::max(perBore * Yp_ / sfo, 0.f));
    word(flgrec::RingThicknessUnrounded) = tr;
    if (given_) tr = a_.TKAS = a_.TKSF;
    boltSpacing(tr);
    // perBore refers to the record word, so the factor is stored there and enters every later use
    // in this method. A MAWP run applies it to a local value instead and leaves the word alone.
    if (!mawp_ && Bs_ > spacingLimit_) perBore *= word(flgrec::BoltSpacingFactor);
    t_ = tr;
    if (mawp_) {
        // The ring's tangential stress at the given thickness, with the bolt-spacing
        // correction the design applies.
        const float scaled =
            Bs_ > spacingLimit_ ? perBore * word(flgrec::BoltSpacingFactor) : perBore;
        s_.ringFails = tr > 0.f && scaled * Yp_ / (tr * tr) > sfo;
        return Outcome::Analysed;
    }
    tr = std::sqrt(std::max(perBore * Yp_ / sfo, 0.f));
    word(flgrec::RingThicknessUnrounded) = tr;
    tr = RNDINC(tr, 1.f, rc(rc::LengthStep));
    if (given_) tr = a_.TKAS = a_.TKSF;
    const bool rerun = e_.flanges.rigidityRerun == 1.f;
    const float mark = word(flgrec::RingMethodMark);
    float t = tr;
    // Picks the thickness at which the stress is reported: the one already in TKAS for a flange
    // not marked as a ring, otherwise TKAS only if it exceeds the calculated thickness.
    if ((mark == 0.f && a_.TKAS > 0.f) || (a_.TKAS > tr && (rerun || mark == 1.f))) t = a_.TKAS;
    word(flgrec::RingTangentialStress) = t > 0.f ? perBore * Yp_ / (t * t) : 0.f;
    // A rigidity re-run must not overwrite TKAS, which holds the raised thickness; the smaller
    // strength thickness would undo the raise. OTKAS is protected in the same way below.
    if (method_ == kMethodRing && !rerun) a_.TKAS = tr;
    if (method_ == kMethodRing || looseRing_) {
        word(flgrec::HubLengthUsed) = w_;
        return Outcome::Analysed;
    }
    if (!rerun) a_.OTKAS = tr;
    word(flgrec::RingThickness) = a_.OTKAS;
    const float tq = (mark == 0.f && a_.TKAS > 0.f) ? a_.TKAS : a_.OTKAS;
    word(flgrec::RingTangentialStress) = tq > 0.f ? perBore * Yp_ / (tq * tq) : 0.f;
    return Outcome::Analysed;
}

// ---- Hub method ----

bool FlangeLoad::hubPass(float t, bool& fails) {
    boltSpacing(t);
    const float factor = word(flgrec::BoltSpacingFactor);
    const bool scaled = Bs_ > spacingLimit_;
    // Starts from mb_, the moment as it was before the search, so the spacing factors of
    // successive trial thicknesses do not multiply up.
    word(flgrec::MomentPerBore) = scaled ? mb_ * factor : mb_;
    const float mgb = scaled ? mgb_ * factor : mgb_;
    t_ = t;
    const float alpha = t * e_h_ + 1.f;
    beta_ = 1.333f * t * e_h_ + 1.f;
    const float gamma = alpha / T_;
    const float delta = t * t * t / d_;
    // lambda grows with the thickness and so lowers the hub and radial stresses. For t = 2, e =
    // 0.2, T = 1.5 and d = 20: 1.4 / 1.5 + 8 / 20 = 1.333.
    lambda_ = gamma + delta;
    word(flgrec::Alpha) = alpha;
    word(flgrec::Beta) = beta_;
    word(flgrec::Gamma) = gamma;
    word(flgrec::Delta) = delta;
    word(flgrec::Lambda) = lambda_;
    if (optionalPair_ && a_.OTKAS > 0.f) {
        const float to = a_.OTKAS;
        // The same lambda at the ring thickness, which rigidityArgs() uses when the loose method
        // has been chosen.
        lambdaRing_ = (to * e_h_ + 1.f) / T_ + to * to * to / d_;
    }
    word(flgrec::TwentyG1) = 20.f * g1_;
    f_ = fRaw_;
    if (B_ <= 20.f * g1_) {
        a_.HUBLG = 1.f;
        // Tests f before it is raised to 1 below, as B1 depends on the unlimited value. B = 10, g0
        // = 0.5 and g1 = 1 give 10.5 for f = 1.3 but 11 for f = 0.8.
        B1_ = f_ >= 1.f ? B_ + g0_ : B_ + g1_;
        word(flgrec::B1) = B1_;
    }
    if (f_ < 1.f) f_ = 1.f;
    word(flgrec::FactorSmallF) = f_;
    if (e_.input.cell(in::DivisionFlag) == kDivision2) {
        ExternalLoadArgs x;
        x.t = a_.TKSF;
        x.g1 = g1_;
        x.g0 = g0_;
        x.h = a_.HVALX;
        x.B = B_;
        x.A = A_;
        x.C = a_.BCZ;
        x.h0 = h0_;
        x.lambda = lambda_;
        x.V = V_;
        x.ME = word(flgrec::ExternalMoment);
        x.FA = word(flgrec::ExternalAxialForce);
        x.hD = hD_;
        // Takes Mo_ and M_ as moments() left them, so the external part is added once per pass and
        // does not build up over the search.
        const ExternalMoment m = EXTMOM(x, Mo_, MgScaled_, M_);
        if (m.MOE > 0.f) {
            word(flgrec::OperatingMoment) = m.Mo;
            word(flgrec::HubDesignMoment) = m.M;
            word(flgrec::MomentPerBore) = m.MB;
        }
    }
    float mbSH = word(flgrec::MomentPerBore);
    float mgbSH = mgb;
    if (B_ < 20.f * g1_ && e_.input.cell(in::NoB1Scaling) != kNoB1Scaling) {
        // Turns M / B into M / B1 for the hub stress alone; the radial and tangential stresses
        // below go back to the moment per bore B.
        mbSH *= B_ / B1_;
        mgbSH *= B_ / B1_;
    }
    const float g12 = g1_ * g1_;
    const float sh = f_ * mbSH / (lambda_ * g12);
    const float shSeat = f_ * mgbSH / (lambda_ * g12);
    word(flgrec::HubStress) = sh;
    const float k = cls_ == 3 ? 2.5f : 1.5f;
    const float sfo = a_.XSTFOP, sfa = a_.XSTFAT;
    float allowSH = 1.5f * sfo;
    seatAllow_ = 1.5f * sfa;
    if (cls_ != 4) {
        // The hub stress is limited by the flange and by the attached shell. With a flange
        // allowable of 20000 and a shell allowable of 14000, class 3 gets min(30000, 35000) =
        // 30000 and class 1 gets min(30000, 21000) = 21000. Class 4 keeps the flange limit alone.
        allowSH = std::min(1.5f * sfo, k * a_.VESSTO);
        if (a_.WOPX < a_.HGYXI) allowSH = std::min(1.5f * sfa, k * a_.VESSTA);
        seatAllow_ = std::min(1.5f * sfa, k * a_.VESSTA);
    }
    word(flgrec::AllowableHubStress) = allowSH;
    const float mb = word(flgrec::MomentPerBore);
    const float sr = beta_ * mb / (lambda_ * t * t);
    // The radial stress relieves the tangential one. With beta = 1.5, M/B = 4000, lambda = 1.25
    // and t = 2, SR = 6000 / 5 = 1200; with Y = 3 and Z = 1.5, ST = 3000 - 1800 = 1200.
    const float st = Y_ * mb / (t * t) - Z_ * sr;
    word(flgrec::RadialStress) = sr;
    word(flgrec::TangentialStress) = st;
    word(flgrec::HubRadialMean) = (sh + sr) / 2.f;
    word(flgrec::HubTangentialMean) = (sh + st) / 2.f;
    a_.FFSTB = 0.f;
    if (fullFace_) {
        float s = 0.f;
        if (!FFBCST(a_.FFHGP * a_.FFHE, t, kBendingPi, a_.BCZ, a_.XNOBZ,
                    word(flgrec::BoltHoleDiameter), s)) {
            abort("full-face bolt-circle section pi C - n d", kBendingPi * a_.BCZ -
                  a_.XNOBZ * word(flgrec::BoltHoleDiameter));
            return false;
        }
        a_.FFSTB = s;
    }
    // A stress equal to its limit passes. Seating is checked separately for the hub stress,
    // because its limit can come from the shell's ambient allowable, which the scaled moment does
    // not reflect.
    fails = sh > allowSH || shSeat > seatAllow_ || sr > sfo || st > sfo ||
            word(flgrec::HubRadialMean) > sfo || word(flgrec::HubTangentialMean) > sfo ||
            a_.FFSTB > sfo;
    return true;
}

Outcome FlangeLoad::hubMethod() {
    ranHub_ = true;
    if (!(g0_ > 0.f)) return abort("hub thickness g0", g0_);
    if (!(a_.XNOBZ > 0.f)) return abort("number of bolts n", a_.XNOBZ);
    word(flgrec::HubRatio) = g1_ / g0_;
    h0_ = HUBPAR(a_.WELODX, B_, g0_, a_.HVALX, 0.f);
    word(flgrec::HubParameter) = h0_;
    a_.HO = h0_;
    // A class 1 flange has no hub length of its own here, so the weld leg stands in for it in the
    // hub factors.
    const float h = cls_ == 1 ? w_ : a_.HVALX;
    word(flgrec::HubLengthRatio) = h / h0_;
    word(flgrec::HubLengthUsed) = cls_ >= 3 ? a_.HVALX : w_;
    if (cls_ >= 1 && cls_ <= 3) {
        const float xg = g1_ / g0_, xh = h / h0_;
        const HubFactors hf =
            e_.input.cell(in::DivisionFlag) == kDivision2 ? FLGFCV(xg, xh) : FLGFAC(xg, xh);
        F_ = hf.F;
        V_ = hf.V;
        fRaw_ = hf.f;
        if (F_ < 0.f) PUTMSG(e_, code::msgno::HubFactorNegative, msg::Warning);
        // Loose hubs use the loose factors FL and VL, and the hub stress correction f is fixed at
        // 1.
        if ((forcedLoose_ && cls_ != 3) || looseHub_) {
            F_ = hf.FL;
            V_ = hf.VL;
            fRaw_ = 1.f;
        }
    }
    if (cls_ == 4) {
        F_ = kClass4F;
        V_ = kClass4V;
        fRaw_ = 1.f;
    }
    word(flgrec::FactorF) = F_;
    word(flgrec::FactorV) = V_;
    // V divides in the factor d, so it is checked for all classes before that line.
    if (!(V_ > 0.f)) return abort("hub factor V", V_);
    e_h_ = F_ / h0_;
    d_ = (U_ / V_) * h0_ * g0_ * g0_;
    word(flgrec::FactorE) = e_h_;
    word(flgrec::FactorD) = d_;
    mb_ = word(flgrec::MomentPerBore);
    mgb_ = MgB_;
    const float step = rc(rc::LengthStep);
    // The start estimate takes the tangential stress without the relief from the radial stress.
    // TKGES replaces it, and a given thickness replaces both.
    float t = RNDINC(std::sqrt(std::max(mb_ * Y_ / a_.XSTFOP, 0.f)), -1.f, step);
    // A thickness of 0 would leave the stresses undefined: one step at least.
    if (t < step) t = step;
    if (a_.TKGES > 0.f) t = a_.TKGES;
    if (given_) t = a_.TKSF;
    if (!(t > 0.f)) return abort("flange thickness t", t);
    const bool rerun = e_.flanges.rigidityRerun == 1.f;
    const int passes = given_ ? 1 : kHubPasses;
    bool raised = false, lowered = false, raisedAfterLowering = false;
    // From a failing start the thickness climbs to the first pass. From a passing start it steps
    // down until it fails, then back up once: with a step of 0.125 and 2.0 needed, 2.25, 2.125,
    // 2.0, 1.875 (fails), 2.0.
    for (int pass = 1; pass <= passes; ++pass) {
        bool fails = false;
        if (!hubPass(t, fails)) return Outcome::Aborted;
        if (mawp_) {
            s_.hubFails = fails;
            break;
        }
        if (given_) {
            if (fails) {
                // The given thickness is left as it is. Design code 4 suppresses the message, but
                // the overstress mark is still set for the slot and for exitStage().
                if (rc(rc::DesignCodeCopy) != static_cast<float>(kDesignCodeNoWarning))
                    PUTMSG(e_, code::msgno::GivenFlangeOverstressed, msg::Warning);
                overstressed_ = true;
                const long s = comp_ + cells::flange::kRigidityLimitOffset;
                if (comp_ > 0 && s <= slot::kCount)
                    e_.master.M(cells::flange::OverstressFlag, s) = 1.f;
            }
            break;
        }
        if (fails) {
            if (lowered) {
                if (raisedAfterLowering) break;  // the second failure ends it there
                raisedAfterLowering = true;
            }
            t += step;
            raised = true;
            continue;
        }
        // Stops after a climb, and at the smallest thickness of one step. A re-run does not step
        // down, since that could take away what the rigidity check added.
        if (raised || rerun || t - step < step) break;
        lowered = true;
        t -= step;
    }
    a_.TKAS = t;
    return Outcome::Analysed;
}

// ---- Output, rigidity and exit ----

void FlangeLoad::outputStage() {
    if (a_.IFLG == 0 || a_.IFLG == 3)
        word(flgrec::FirstFlangeBore) = B_;
    else
        word(flgrec::SecondFlangeBore) = B_;
    // On a re-run this block is skipped, so THACT and the method chosen by the rigidity step
    // stand.
    if (!mawp_ && e_.flanges.rigidityRerun != 1.f) {
        methodFlag_ = 0;
        a_.THACT = a_.TKAS;
        if (a_.IFLG == 3 || (cls_ == 1 && typeIs(a_.TFLTY, code::kFlangeType15))) a_.OTKAS = 0.f;
        if (optionalPair_) {
            const long choice = e_.flanges.loadMethodChoice;
            if (choice == kRigidityIntegral) {
                a_.THACT = a_.TKAS;
                word(flgrec::RingMethodMark) = 0.f;
            } else if (choice == kRigidityLoose) {
                methodFlag_ = 1;
                word(flgrec::RingMethodMark) = 1.f;
                a_.THACT = a_.OTKAS;
            }
            if (a_.THACT > 0.f) {
                // The ring stress is worked out again because THACT may now differ from the
                // thickness ringMethod() used.
                word(flgrec::RingTangentialStress) = word(flgrec::RingDesignMoment) / Bp_ *
                                                     word(flgrec::BoltSpacingFactor) * Yp_ /
                                                     (a_.THACT * a_.THACT);
            }
        }
    }
    if (a_.IFLG == 3) {
        word(flgrec::ReverseEndForce) = Hrev_;
        word(flgrec::ReverseBoreForce) = HDrev_;
        word(flgrec::ReverseRingBoreForce) = HDprev_;
        word(flgrec::ReverseFaceForce) = HTrev_;
        word(flgrec::ReverseRingFaceForce) = HTprev_;
        word(flgrec::ReverseMoment) = Mrev_;
        word(flgrec::ReverseRingMoment) = Mprev_;
        word(flgrec::ReverseMomentBore) = MrevD_;
        word(flgrec::ReverseMomentFace) = MrevT_;
    }
}

RigidityArgs FlangeLoad::rigidityArgs(float t, float p) const {
    const CompRecord& rec = e_.store.out;
    RigidityArgs r;
    r.mo = ringOnly_ ? rec(flgrec::RingOperatingMoment) : rec(flgrec::OperatingMoment);
    r.mg = rec(flgrec::SeatingMoment);
    r.v = V_;
    // The loose method needs lambda at the ring thickness; the record holds the one from the last
    // hub pass.
    r.lambda = methodFlag_ != 0 ? lambdaRing_ : rec(flgrec::Lambda);
    r.eDesign = a_.EMODDES;
    r.eRoom = a_.EMODRMTEMP;
    r.g0 = g0_;
    r.h0 = h0_;
    r.typeCode = a_.TFLTY;
    r.t = t;
    // A flange that is a ring alone is the ring of bore B': its index takes K' = A / B', as
    // its stresses do.
    r.k = ringOnly_ ? Kp_ : K_;
    r.corrosion = a_.CA;
    r.mawpSwitch = a_.XMAWP;
    r.thicknessGiven = given_ ? 1.f : 0.f;
    r.pressure = p;
    r.looseFlag = methodFlag_;
    r.optionalPair = optionalPair_ ? 1 : 0;
    return r;
}

// Passes the state to FLRIGD in one structure and copies the changed members back.
// designAndCheck() then reads THACT and the re-run flag, and the next pass reads the method
// choice.
void FlangeLoad::rigidityStep() {
    FlangeState& st = e_.flanges;
    RigidityArgs r = rigidityArgs(a_.THACT, a_.DPRES);
    r.rerun = st.rigidityRerun;
    r.option = a_.RIGOPT;
    r.method = st.loadMethodChoice;
    r.looseSeating = st.looseSeatingIndex;
    r.looseOperating = st.looseOperatingIndex;
    r.tHub = a_.TKAS;
    r.tRing = a_.OTKAS;
    FLRIGD(e_, r);
    a_.THACT = r.t;
    a_.RIGOPT = r.option;
    st.rigidityRerun = r.rerun;
    st.loadMethodChoice = r.method;
    st.looseSeatingIndex = r.looseSeating;
    st.looseOperatingIndex = r.looseOperating;
}

void FlangeLoad::exitStage() {
    // The stress left by the last hub pass may belong to another thickness, or to no pass at all
    // for a ring, so it is calculated again at the final TKAS. It stays 0 after an abort or when
    // FFBCST refuses.
    a_.FFSTB = 0.f;
    if (fullFace_ && !aborted_) {
        float s = 0.f;
        if (FFBCST(a_.FFHGP * a_.FFHE, a_.TKAS, kBendingPi, a_.BCZ, a_.XNOBZ,
                   word(flgrec::BoltHoleDiameter), s))
            a_.FFSTB = s;
    }
    if (!given_) a_.TKSF = 0.f;
    const FlangeState& st = e_.flanges;
    const float ring = word(flgrec::RingTangentialStress);
    const bool nozzleFlange =
        comp_ >= slot::NozzleFlange(1) && comp_ <= slot::NozzleFlange(slot::kNozzles);
    // The note appears when the given thickness failed as a hub but the ring stress and both loose
    // rigidity indices are within limits. Nozzle flanges and calls without a slot are left out.
    if (optionalPair_ && ring > 0.f && ring < a_.XSTFOP && st.looseSeatingIndex <= 1.f &&
        st.looseOperatingIndex <= 1.f && overstressed_ && !nozzleFlange && comp_ > 0) {
        PUTMSG(e_, code::msgno::LooseMethodWouldPass, msg::Note);
        e_.master.M(cells::flange::LooseNote, comp_) = 1.f;
    }
    if (!mawp_ && rc(rc::DesignCodeCopy) <= 1.f && g0_ < 0.f)
        PUTMSG(e_, code::msgno::NegativeHubThickness, msg::Warning);
}

}  // namespace flload

void V_FLLOAD(Engine& e, FlangeLoadArgs& a) {
    flload::FlangeLoad(e, a).run();
}

// Bending over the bolt circle less the bolt holes. C = 20 with 16 holes of 1 leaves 62.83 - 16 =
// 46.83. On false, s is not written, so the caller must set it beforehand.
bool FFBCST(float m, float t, float pi, float c, float n, float d, float& s) {
    const float section = pi * c - n * d;
    if (!(t > 0.f) || !(section > 0.f)) return false;
    s = 6.f * m / (t * t * section);
    return true;
}

// Turns an external bending moment and axial force into an extra operating moment MOE. If that is
// not positive, the moments passed in come back unchanged; otherwise M becomes the larger of the
// raised operating moment and the scaled seating moment.
ExternalMoment EXTMOM(const ExternalLoadArgs& x, float mo, float mgScaled, float mPrev) {
    ExternalMoment r;
    const float gm = (x.g0 + x.g1) / 2.f;
    float a1 = (x.A - x.B) / 2.f, b1 = x.t, a2 = x.h, b2 = gm;
    // Swaps how the section is split into two rectangles, so that the thicker part runs through
    // the corner and is not counted twice.
    if (x.t < gm) {
        a1 = x.h + x.t;
        b1 = gm;
        a2 = (x.A - x.B) / 2.f - gm;
        b2 = x.t;
    }
    auto term = [](float a, float b, float c1, float c2) {
        // A rectangle without length adds nothing, and returning here avoids the division by a.
        if (a == 0.f) return 0.f;
        const float q = b / a;
        return a * b * b * b * (1.f / 3.f - c1 * q * (1.f - q * q * q * q / c2));
    };
    const float ip = term(a1, b1, 0.21f, 12.f) + term(a2, b2, 1.05f, 192.f);
    const float i = x.V > 0.f ? 0.0874f * x.lambda * x.g0 * x.g0 * x.h0 * x.B / x.V : 0.f;
    const float share = 0.3846f * ip + i;
    const float arm = x.C - 2.f * x.hD;
    float moe = x.FA * x.hD;
    // The hub takes the share i / share of the external moment. With ME = 1000, a share of 0.5, hD
    // = 2 and C = 20, the arm is 16 and the part added is 4 x 1000 x 0.5 x 2 / 16 = 250.
    if (share > 0.f && arm > 0.f) moe += 4.f * x.ME * (i / share) * (x.hD / arm);
    r.MOE = moe;
    r.Mo = mo;
    r.M = mPrev;
    if (moe > 0.f) {
        r.Mo = mo + moe;
        r.M = std::max(r.Mo, mgScaled);
    }
    r.MB = x.B > 0.f ? r.M / x.B : 0.f;
    return r;
}

}  // namespace kalvo
