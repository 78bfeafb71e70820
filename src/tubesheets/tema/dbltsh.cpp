// Double tubesheets: the required and actual thickness of the inner (tube-side) plates 11, 12
// and the outer (shell-side) plates 13, 14, the temperatures and properties of the tubes, the
// plates and the element that joins them, and the design of that element and of the gap:
// plates joined by a ring across the gap, plates joined by the shell, or separate plates.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/exchanger_kind.h"
#include "core/cells/kettle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/dbltsh.h"
#include "core/records/material.h"
#include "core/records/tshaux.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "tubesheets/tema/steps.h"

namespace kalvo {

namespace {

namespace ts = cells::tubesheet;
namespace db = dbltsh;
namespace ct = code::tsh;

constexpr float kPi = 3.1415927f;
constexpr float kAmbientUS = 70.f, kAmbientOther = 20.f;  // never converted
// PROP answers are scaled by this factor: a modulus is multiplied by it and an expansion
// coefficient divided by it, so an answer of 29 becomes 2.9e7 and one of 6.5 becomes 6.5e-6.
constexpr float kMillion = 1.0e6f;
constexpr float kShearShare = 0.8f;   // shear limit 0.8 S
constexpr float kRingShare = 1.5f;    // ring stress limit 1.5 Sc
constexpr float kGapFactor = 0.27f;   // g = sqrt(d delta Et/(0.27 Sy))
constexpr float kSixM = 6.f;          // bending stress 6 M / t^2
constexpr float kHalf = 0.5f;
// The count is kept by the caller of raise(), so the two nested checks of ring() share one budget
// of 200 and the search ends even if no thickness meets the limits.
constexpr long kMaxRaises = 200;      // raises of the joining-element thickness per search
constexpr long kMaterialGiven = 100;  // a joining-element material number above 100 is given
constexpr float kPlainMaterials = 2.f;  // material classes above 2 carry no corrosion allowance
constexpr std::string_view kLead = " DBLTSH - ";

// Works one double tubesheet from temperatures to stored plate thicknesses. The steps talk to one
// another through the words of the DblTshCom record, read with D() and written with put(), and
// through tc_ and L_, which the ring and shell searches raise. The order in run() matters:
// properties() needs the temperatures, thicknesses() the allowances of plateCells(), joinInputs()
// the allowables, and ring(), shell() and gap() need all of these. end() then copies the results
// to the master cells.
class Dbl {
  public:
    explicit Dbl(Engine& e) : e_(e), m_(e.master), d_(e.tubesheets.dbl), aux_(e.tubesheets.aux) {}
    void run();

  private:
    Engine& e_;
    MasterArray& m_;
    DblTshCom& d_;
    TshAuxCom& aux_;
    // Selects the branch in run() and, in properties(), the default material of the joining
    // element.
    long type_ = 0;
    // A value of 1 leaves the TEMA thicknesses out of the candidate, 2 leaves the code thickness
    // out, and another value takes the larger of both sets.
    long tsco_ = 0;
    float tc_ = 0.f;       // thickness of the joining element
    // A thickness the user gave is kept: raise() then posts its warning and changes nothing.
    bool tcGiven_ = false;
    float L_ = 0.f;        // gap width
    // Mean tube metal temperature, kept outside the record because properties() looks up the tube
    // expansion and the second tube modulus at it.
    float Tm_ = 0.f;
    float outerTema_[2] = {};  // the outer plates' rounded thicknesses by their own rules

    float& D(long w) { return d_.words(w); }
    float ic(long id) const { return finite(e_.input.cell(id)); }
    float rc(long w) const { return finite(e_.run.rc(w)); }
    // Turns NaN and infinity into 0, so the zero tests further down treat a broken value like an
    // absent one.
    static float finite(float v) { return std::isfinite(v) ? v : 0.f; }
    // Results enter the record through here, which keeps its words finite numbers for the steps
    // that divide by them.
    void put(long w, float v) { D(w) = finite(v); }
    // Passes PROP a local copy of the temperature, so the caller's value stays as it was, then
    // picks the answer out of the shared material words before another lookup replaces it.
    float prop(std::int64_t code, float material, float temperature) {
        float t = temperature;
        PROP(e_, code, material, t, 0.f, 0.f);
        return finite(e_.materials.matProp(matword::PropValue));
    }
    float materialClass(float material) {
        float t = 0.f;
        PROP(e_, propcode::GeneralData, material, t, 0.f, 0.f);
        return finite(e_.materials.matProp(matword::PropClass));
    }
    // num / den, or 0 with a status-log line when den is 0 or the quotient no number.
    float ratio(float num, float den, std::string_view what) {
        // A zero divisor is tested before dividing, and an overflowing quotient is caught by
        // isfinite. Both end in the status line and a 0, so the design goes on with a stress or
        // force of 0 for that term.
        const float q = den != 0.f ? num / den : 0.f;
        if (den != 0.f && std::isfinite(q)) return q;
        hostStatusLine(e_, 1, std::string(kLead) + std::string(what) + ", taken as 0");
        return 0.f;
    }
    void message(std::int64_t number, std::int64_t kind, float v1 = 0.f, float v2 = 0.f) {
        PUTMSG(e_, number, kind, 0, 0, 0, v1, v2);
    }

    void temperatures();
    void properties();
    void plateCells();
    void outerDiameters();
    void thicknesses();
    void joinInputs();
    void ring();
    void shell();
    void gap();
    void end();
    // Ring or shell diameters: the given inside diameter and the plate-diameter rule.
    void givenDiameter(float& Di, float& Do);
    void axial(float Do, float Di);
    void tubeStresses();
    void rateOuterPlates();
    // Raises t_c by the thickness step; false (t_c kept, warning posted) when the limit is
    // not above 0, t_c is given or the raises ran out.
    bool raise(float limit, std::int64_t warning, long& raises);
};

// Settles each temperature by a chain of fallbacks in which 0 means not given, then stores the
// temperatures and their rises above ambient. It also copies the tube and plate data that
// properties() reads from the record.
void Dbl::temperatures() {
    const float Tamb = m_.M(cells::general::UnitSystem) > 1.f ? kAmbientOther : kAmbientUS;
    put(db::Ambient, Tamb);
    // A reference into the shared auxiliary record: a value found there is used as it is, and one
    // worked out below is stored back for later readers.
    float& a5 = aux_.words(tshaux::TubeMetalTemp);
    float Tm = a5;
    if (Tm == 0.f) {
        Tm = m_.M(cells::side::TubeSideMeanMetalTemp);
        if (Tm == 0.f) {
            Tm = ic(in::TubeSideMeanMetalTemp);
            // The second input replaces the first only when the second and the third are both
            // above 0; one of them alone is ignored.
            if (ic(in::TubeSideMeanMetalTemp2) > 0.f && ic(in::TubeSideMeanMetalTemp3) > 0.f)
                Tm = ic(in::TubeSideMeanMetalTemp2);
        }
        if (Tm == 0.f)
            Tm = (m_.M(cells::side::ShellSideDesignTemp) + m_.M(cells::side::TubeSideDesignTemp)) /
                 2.f;
        // Stored before the user's own tube temperature is applied on the next step, so that
        // override acts on this design without entering the shared record.
        a5 = finite(Tm);
    }
    if (ic(in::DblTubeMetalTemp) != 0.f) Tm = ic(in::DblTubeMetalTemp);
    Tm_ = finite(Tm);
    float Ts = ic(in::ShellSideMeanMetalTemp);
    if (ic(in::ShellSideMeanMetalTemp2) > 0.f && ic(in::ShellSideMeanMetalTemp3) > 0.f)
        Ts = ic(in::ShellSideMeanMetalTemp2);
    float T1 = ic(in::DblInnerPlateTemp);
    if (T1 == 0.f) T1 = Tm_;
    if (T1 == 0.f) T1 = ic(in::TubeSideDesignTemp);
    float T2 = ic(in::DblOuterPlateTemp);
    // With no outer-plate temperature given, the mean of shell and tube metal is used: 300 and 400
    // give 350. The design temperature steps in only if that mean is 0.
    if (T2 == 0.f) T2 = (Ts + Tm_) / 2.f;
    if (T2 == 0.f) T2 = ic(in::ShellSideDesignTemp);
    // The joining element touches both plates, so it is taken at their mean unless a temperature
    // was entered for it.
    float Tc = (T1 + T2) / 2.f;
    if (ic(in::DblJoinTemp) != 0.f) Tc = ic(in::DblJoinTemp);
    // The plate and joining-element allowables are read at this hottest temperature; an entered
    // maximum replaces it even when it is lower.
    float Tmax = std::max(ic(in::DblShellSideTemp), ic(in::DblTubeSideTemp));
    if (Tmax == 0.f) Tmax = std::max(ic(in::ShellSideDesignTemp), ic(in::TubeSideDesignTemp));
    if (ic(in::DblMaxTemp) != 0.f) Tmax = ic(in::DblMaxTemp);
    float Tt = m_.M(cells::bundle::TubeDesignTemp);
    if (Tt == 0.f)
        Tt = std::max(m_.M(cells::side::ShellSideDesignTemp), m_.M(cells::side::TubeSideDesignTemp));
    put(db::TubeOD, m_.M(cells::bundle::TubeOD));
    put(db::TubeMaterial, m_.M(col::Material, slot::Tubes));
    put(db::TubeTemp, Tt);
    put(db::InnerMaterial, m_.M(col::Material, slot::FrontTubesheet));
    put(db::OuterMaterial, m_.M(col::Material, slot::FrontSecondPlate));
    put(db::InnerTemp, T1);
    put(db::OuterTemp, T2);
    put(db::OuterTubeLimit, m_.M(cells::bundle::OuterTubeLimit));
    put(db::JoinTemp, Tc);
    put(db::MaxTemp, Tmax);
    // Growth is worked from the rise above ambient, not from the temperature: an inner plate at
    // 370 with an ambient of 70 has a rise of 300.
    put(db::InnerRise, T1 - Tamb);
    put(db::OuterRise, T2 - Tamb);
    put(db::TubeMetalRise, Tm_ - Tamb);
    put(db::JoinRise, Tc - Tamb);
}

// Looks up the material data at the temperatures just stored. Moduli and expansions are taken at
// the metal temperatures (the first tube modulus at the tube design temperature), the allowables
// of plates and joining element at the maximum temperature.
void Dbl::properties() {
    const float tube = D(db::TubeMaterial), Tt = D(db::TubeTemp);
    const float inner = D(db::InnerMaterial), outer = D(db::OuterMaterial);
    const float T1 = D(db::InnerTemp), T2 = D(db::OuterTemp), Tc = D(db::JoinTemp);
    const float Tmax = D(db::MaxTemp);
    put(db::TubeAllowable, prop(propcode::Allowable, tube, Tt));
    put(db::TubeModulusTt, prop(propcode::Modulus, tube, Tt) * kMillion);
    put(db::TubeYield, prop(propcode::Yield, tube, Tt));
    put(db::InnerModulus, prop(propcode::Modulus, inner, T1) * kMillion);
    put(db::OuterModulus, prop(propcode::Modulus, outer, T2) * kMillion);
    put(db::InnerExpansion, prop(propcode::Expansion, inner, T1) / kMillion);
    put(db::OuterExpansion, prop(propcode::Expansion, outer, T2) / kMillion);
    put(db::TubeExpansion, prop(propcode::Expansion, tube, Tm_) / kMillion);
    float join = ic(in::DblJoinMaterial);
    // A number up to and including 100 counts as not given. A ring then takes the inner plate's
    // material and a shell joint the shell's; for another type the input number stays as it is.
    if (join <= static_cast<float>(kMaterialGiven)) {
        if (type_ == ct::kDblRing) join = inner;
        else if (type_ == ct::kDblShell) join = m_.M(col::Material, slot::Shell);
    }
    put(db::JoinMaterial, join);
    put(db::JoinExpansion, prop(propcode::Expansion, join, Tc) / kMillion);
    put(db::JoinAllowable, prop(propcode::Allowable, join, Tmax));
    const float shellSide = ic(in::DblShellSideTemp), tubeSide = ic(in::DblTubeSideTemp);
    aux_.words(tshaux::DblShellSideTemp) = shellSide != 0.f ? shellSide : Tmax;
    aux_.words(tshaux::DblTubeSideTemp) = tubeSide != 0.f ? tubeSide : Tmax;
    const float Sinner = prop(propcode::Allowable, inner, Tmax);
    const float Souter = prop(propcode::Allowable, outer, Tmax);
    // Filled only when empty, so an allowable that an earlier step put in the auxiliary record is
    // kept.
    if (aux_.words(tshaux::DblTshAllowable) == 0.f) aux_.words(tshaux::DblTshAllowable) = Sinner;
    if (aux_.words(tshaux::DblSecondPlateAllowable) == 0.f)
        aux_.words(tshaux::DblSecondPlateAllowable) = Souter;
    // The weaker plate sets the first value of the allowable; joinInputs() may still replace or
    // lower it before the shear limit is formed from it.
    put(db::PlateAllowable, std::min(Sinner, Souter));
    put(db::TubeModulusTm, prop(propcode::Modulus, tube, Tm_) * kMillion);
    put(db::JoinModulus, prop(propcode::Modulus, join, Tc) * kMillion);
}

// Gives each plate an allowance on the face that meets a fluid: the inner plates on the tube side,
// the outer plates on the shell side. The faces towards the gap get 0. It must run before
// thicknesses(), which adds these cells.
void Dbl::plateCells() {
    const bool innerPlain = materialClass(D(db::InnerMaterial)) <= kPlainMaterials;
    const bool outerPlain = materialClass(D(db::OuterMaterial)) <= kPlainMaterials;
    const long inner[2] = {slot::FrontTubesheet, slot::RearTubesheet};
    const long outer[2] = {slot::FrontSecondPlate, slot::RearSecondPlate};
    const MasterCell tubeCorr[2] = {ts::FrontTshCorAllowTS, ts::RearTshCorAllowTS};
    const MasterCell shellCorr[2] = {ts::FrontTshCorAllowSS, ts::RearTshCorAllowSS};
    const long codeSlot[2] = {slot::FrontTshValues, slot::RearTshValues};
    for (int k = 0; k < 2; ++k) {
        m_.M(ts::PlateTubeAllowance, inner[k]) = innerPlain ? m_.M(tubeCorr[k]) : 0.f;
        m_.M(ts::PlateShellAllowance, inner[k]) = 0.f;
        m_.M(ts::PlateTubeAllowance, outer[k]) = 0.f;
        m_.M(ts::TubeSideRecess, outer[k]) = 0.f;
        m_.M(ts::PlateShellAllowance, outer[k]) = outerPlain ? m_.M(shellCorr[k]) : 0.f;
        // Under selection 2 the code thickness takes no part in the design, so the plates' cells
        // for it are left untouched.
        if (tsco_ != 2) {
            const float code = m_.M(ts::CodeThickness, codeSlot[k]);
            m_.M(ts::PlateCodeThickness, inner[k]) = code;
            m_.M(ts::PlateCodeThickness, outer[k]) = code;
        }
        // An outer plate without its own TEMA thickness takes the inner plate's. The negated test
        // also catches a NaN, which a plain comparison with 0 would let through.
        for (long c : {ts::TemaBending, ts::TemaShear, ts::TemaMinimum})
            if (!(m_.M(c, outer[k]) > 0.f)) m_.M(c, outer[k]) = m_.M(c, inner[k]);
    }
}

void Dbl::outerDiameters() {
    const long kind = toInt(m_.M(cells::general::ExchangerKind));
    const float shellOD = m_.M(col::OD, slot::Shell);
    const float given13 = ic(in::DblFrontOuterOD), given14 = ic(in::DblRearOuterOD);
    // With a rear head of index U there is no rear plate to size, so only the front outer plate
    // gets a diameter, by default that of the front tubesheet.
    if (kind != code::value(code::ExchangerKind::FixedTubesheets) &&
        ic(in::RearHeadType) == ct::kRearIndexU) {
        m_.M(col::OD, slot::FrontSecondPlate) =
            given13 > 0.f ? given13 : m_.M(col::OD, slot::FrontTubesheet);
    } else if (kind == code::value(code::ExchangerKind::FixedTubesheets)) {
        // On a fixed-tubesheet unit the outer plates default to the shell's outside diameter,
        // while an entered diameter wins.
        m_.M(col::OD, slot::FrontSecondPlate) = given13 > 0.f ? given13 : shellOD;
        m_.M(col::OD, slot::RearSecondPlate) = given14 > 0.f ? given14 : shellOD;
    }
}

// Sets the required thickness of the four plates. Later assignments override earlier ones: first
// the rules plus allowance, then the given thickness in the master, then the input made for the
// double tubesheet.
void Dbl::thicknesses() {
    const float step = rc(rc::LengthStep);
    const long codeSlot[4] = {slot::FrontTshValues, slot::RearTshValues, slot::FrontTshValues,
                              slot::RearTshValues};
    // Returns the largest thickness of the selected rules, rounded to the length step and without
    // allowance. It gives 0 when no rule has a thickness; k counts 0 and 1 for the inner plates, 2
    // and 3 for the outer.
    auto candidate = [&](long s, int k) {
        float t = 0.f;
        if (tsco_ != 1)
            for (long c : {ts::TemaBending, ts::TemaShear, ts::TemaExtensionThickness,
                           ts::TemaMinimum})
                t = std::max(t, m_.M(c, s));
        if (tsco_ != 2) t = std::max(t, m_.M(ts::CodeThickness, codeSlot[k]));
        return t > 0.f ? finite(RNDINC(t, 1.f, step)) : 0.f;
    };
    const long inner[2] = {slot::FrontTubesheet, slot::RearTubesheet};
    const long outer[2] = {slot::FrontSecondPlate, slot::RearSecondPlate};
    const long innerGiven[2] = {in::DblFrontInnerThk, in::DblRearInnerThk};
    const long outerGiven[2] = {in::DblFrontOuterThk, in::DblRearOuterThk};
    for (int k = 0; k < 2; ++k) {
        // Recess and allowance overlap on the same face, so the larger is added and not their sum:
        // 0.1875 and 0.125 add 0.1875.
        const float a = std::max(m_.M(ts::TubeSideRecess, inner[k]),
                                 m_.M(ts::PlateTubeAllowance, inner[k]));
        const float fixedThk = m_.M(ts::GivenThickness, inner[k]);
        float t = candidate(inner[k], k) + a;
        if (fixedThk > 0.f) t = fixedThk;
        if (ic(innerGiven[k]) > 0.f) t = ic(innerGiven[k]);
        m_.M(ts::PlateRequired, inner[k]) = t;
        // Kept before the allowance goes on, because rateOuterPlates() measures the plate's margin
        // over this net thickness.
        outerTema_[k] = candidate(outer[k], k + 2);
        float u = outerTema_[k] + m_.M(ts::PlateShellAllowance, outer[k]);
        // The thickness given for the inner plate can only raise the outer one: 2.0 lifts a
        // required 1.5 to 2.0 but leaves 2.5 alone.
        if (fixedThk > 0.f && fixedThk > u) u = fixedThk;
        if (ic(outerGiven[k]) > 0.f) u = ic(outerGiven[k]);
        m_.M(ts::PlateRequired, outer[k]) = u;
    }
}

// Prepares the start values of the ring and shell searches and the limits they test against. The
// joining element starts at the shell thickness when none was entered.
void Dbl::joinInputs() {
    tcGiven_ = ic(in::DblJoinThickness) > 0.f;
    tc_ = tcGiven_ ? ic(in::DblJoinThickness) : m_.M(col::Thickness, slot::Shell);
    const float width = ic(in::DblGapWidth);
    // A narrow gap draws a suggestion but is still used; without an entered width the gap starts
    // at one inch.
    if (width > 0.f && width < rc(rc::StartThickness))
        message(code::msgno::DblGapNarrow, msg::Suggestion);
    L_ = width > 0.f ? width : rc(rc::OneInch);
    const float Sc = D(db::JoinAllowable);
    float S = D(db::PlateAllowable);
    const float S11 = m_.M(ts::TemaAllowable, slot::FrontTubesheet);
    const float S12 = m_.M(ts::TemaAllowable, slot::RearTubesheet);
    // The front plate's TEMA allowable replaces S, whereas the rear plate's and the joining
    // element's can only lower it. With 17500, 16000 and 17000 the result is 16000. Values of 0
    // are passed over, since they would wipe out the limit.
    if (S11 > 0.f) S = S11;
    if (S12 > 0.f && S12 < S) S = S12;
    if (Sc > 0.f && Sc < S) S = Sc;
    put(db::PlateAllowable, S);
    put(db::ShearLimit, kShearShare * S);
    put(db::RingLimit, kRingShare * Sc);
    const float d = D(db::TubeOD);
    const float di = d - 2.f * m_.M(cells::bundle::TubeWall);
    // Metal area of the whole bundle: d = 0.75 and a wall of 0.065 give di = 0.62 and about 0.14 a
    // tube, so 100 tubes have about 14.
    put(db::TubeArea, (kPi * d * d / 4.f - kPi * di * di / 4.f) * m_.M(cells::bundle::TubeCount));
    put(db::Pressure, std::max(rc(rc::ShellSideDesignPressure), rc(rc::TubeSideDesignPressure)));
    put(db::BundleDiameter, m_.M(ts::TemaGasketDiameter, slot::FrontTubesheet));
}

bool Dbl::raise(float limit, std::int64_t warning, long& raises) {
    // The negated test refuses a limit of 0 or NaN, which no thickness could meet. The status line
    // is skipped for a given thickness, but the warning is posted in each of these cases.
    if (tcGiven_ || !(limit > 0.f) || raises >= kMaxRaises) {
        if (!tcGiven_)
            hostStatusLine(e_, 1, std::string(kLead) +
                                      "joining element cannot meet its limit, thickness kept");
        message(warning, msg::Warning);
        return false;
    }
    tc_ += rc(rc::LengthStep);
    ++raises;
    return true;
}

// Lets an entered inside diameter replace the computed pair. A value below the computed minimum is
// warned about and still used, and the outside diameter follows the current tc_, so this must be
// called again after each raise.
void Dbl::givenDiameter(float& Di, float& Do) {
    const float given = ic(in::DblJoinID);
    if (given > 0.f) {
        if (given < Di) message(code::msgno::DblJoinIDSmall, msg::Warning, given, Di);
        Di = given;
        Do = given + 2.f * tc_;
    }
    // For this pair of head types the plates reach to the outside of the joining element. Plates
    // without an entered diameter take Do, and each pass of a search writes it anew.
    if (ic(in::FrontHeadType) == ct::kFrontIndex4 && ic(in::RearHeadType) == ct::kRearIndex3) {
        const long slots[4] = {slot::FrontTubesheet, slot::RearTubesheet, slot::FrontSecondPlate,
                               slot::RearSecondPlate};
        const long inputs[4] = {in::FrontTshOD, in::RearTshOD, in::DblFrontOuterOD,
                                in::DblRearOuterOD};
        for (int k = 0; k < 4; ++k)
            if (!(ic(inputs[k]) > 0.f)) m_.M(col::OD, slots[k]) = Do;
    }
    put(db::JoinOD, Do);
    put(db::JoinID, Di);
}

// Finds the force that tubes and joining element put on each other when they want to grow by
// different amounts, and the stress it causes in the element. The area depends on tc_ through the
// diameters.
void Dbl::axial(float Do, float Di) {
    const float Ac = kPi * Do * Do / 4.f - kPi * Di * Di / 4.f;
    put(db::JoinArea, Ac);
    const float EtAt = D(db::TubeModulusTm) * D(db::TubeArea);
    const float EcAc = D(db::JoinModulus) * Ac;
    // Positive when the tubes would grow more than the joining element. The two act as springs in
    // series: a strain of 0.0001 with 4e8 on each side gives 0.0001 times 2e8, or 20000.
    const float strain = D(db::TubeExpansion) * D(db::TubeMetalRise) -
                         D(db::JoinExpansion) * D(db::JoinRise);
    const float Ft = strain * ratio(EtAt * EcAc, EtAt + EcAc, "Et At + Ec Ac of 0");
    put(db::AxialForce, Ft);
    put(db::AxialStress, std::fabs(ratio(Ft, Ac, "joining-element area of 0")));
}

// Adds the pressure and thermal stress of the tubes, the latter from the force axial() stored, so
// axial() has to run first.
void Dbl::tubeStresses() {
    const float At = D(db::TubeArea), Dd = D(db::BundleDiameter), d = D(db::TubeOD);
    const float N = m_.M(cells::bundle::TubeCount);
    // The pressure acts on the bundle circle less the tube holes: Dd = 20 with 100 tubes of 0.75
    // leaves pi/4 (400 - 56.25), about 270, carried by the metal area At.
    const float pressure = ratio(D(db::Pressure) * kPi * (Dd * Dd - N * d * d), 4.f * At,
                                 "tube metal area of 0");
    const float thermal = ratio(D(db::AxialForce), At, "tube metal area of 0");
    put(db::TubePressureStress, pressure);
    put(db::TubeThermalStress, thermal);
    put(db::TubeStress, pressure + thermal);
    // The sum keeps its sign, so the absolute value is compared and compression is checked like
    // tension.
    if (std::fabs(D(db::TubeStress)) > D(db::TubeAllowable)) {
        // The message belongs to the tubes, so the current component is switched for that one call
        // and set back afterwards; otherwise later messages would be filed under the tubes.
        float& current = e_.run.rc(rc::CurrentComponent);
        current = static_cast<float>(slot::Tubes);
        message(code::msgno::DblTubeStress, msg::Warning);
        current = static_cast<float>(ct::kDoubleTshComponent);
    }
}

// Designs a ring across the gap. The radial force comes from the different growth of the plates
// and does not depend on tc_, so it is worked once; shear, diameters and bending are repeated for
// each thickness tried.
void Dbl::ring() {
    const float a11 = std::max(m_.M(ts::TubeSideRecess, slot::FrontTubesheet),
                               m_.M(ts::PlateTubeAllowance, slot::FrontTubesheet));
    // Recess and allowances come off first: only the net plates resist the differential growth.
    const float h1 = m_.M(ts::PlateRequired, slot::FrontTubesheet) - a11;
    const float h2 = m_.M(ts::PlateRequired, slot::FrontSecondPlate) -
                     m_.M(ts::PlateShellAllowance, slot::FrontSecondPlate);
    put(db::InnerNet, h1);
    put(db::OuterNet, h2);
    const float h1E1 = h1 * D(db::InnerModulus), h2E2 = h2 * D(db::OuterModulus);
    const float strain = D(db::InnerExpansion) * D(db::InnerRise) -
                         D(db::OuterExpansion) * D(db::OuterRise);
    put(db::RadialForce,
        std::fabs(strain * ratio(h1E1 * h2E2, h1E1 + h2E2, "h1 E1 + h2 E2 of 0")));
    const float F = D(db::RadialForce);
    long raises = 0;
    // A raise for the ring stress goes back through the shear check and the diameters, because
    // both use tc_. If a raise is refused, the loop ends with the kept thickness and the values
    // already stored for it.
    for (;;) {
        // Shear of the ring across the gap.
        for (;;) {
            put(db::ShearStress, ratio(F, tc_, "ring thickness of 0 in the shear"));
            if (!(D(db::ShearStress) > D(db::ShearLimit))) break;
            if (!raise(D(db::ShearLimit), code::msgno::DblRingShear, raises)) break;
        }
        float Di = D(db::BundleDiameter);
        const float least = D(db::OuterTubeLimit) + rc(rc::HeadStraightFlange);
        // The ring has to clear the tube field, so its bore is at least the outer tube limit plus
        // a fixed distance.
        if (Di < least) Di = least;
        float Do = Di + 2.f * tc_;
        givenDiameter(Di, Do);
        axial(Do, Di);
        // The force acts over half the gap: F = 1000 and L = 1 give a moment of 500, and with tc =
        // 0.5 a bending stress of 6 x 500 / 0.25 = 12000.
        put(db::RingMoment, F * L_ * kHalf);
        put(db::BendingStress,
            ratio(kSixM * D(db::RingMoment), tc_ * tc_, "ring thickness of 0 in the bending"));
        put(db::RingStress, D(db::BendingStress) + D(db::AxialStress));
        if (!(D(db::RingStress) > D(db::RingLimit))) break;
        if (!raise(D(db::RingLimit), code::msgno::DblRingStress, raises)) break;
    }
    tubeStresses();
}

// Finds the gap the tubes need to bend without yielding when the two plates grow by different
// amounts.
void Dbl::gap() {
    // The growth is taken at the edge of the tube field: a limit of 40 with free strains of 0.0013
    // and 0.00195 gives 20 x 0.00065 = 0.013.
    const float delta = std::fabs(D(db::OuterTubeLimit) * kHalf *
                                  (D(db::OuterExpansion) * D(db::OuterRise) -
                                   D(db::InnerExpansion) * D(db::InnerRise)));
    put(db::RadialGrowth, delta);
    const float under = ratio(D(db::TubeOD) * delta * D(db::TubeModulusTm),
                              D(db::TubeYield) * kGapFactor, "tube yield of 0 in the gap");
    // The clamp keeps a negative quotient from reaching the square root, where it would become
    // NaN.
    put(db::MinimumGap, std::sqrt(std::max(under, 0.f)));
    const float g = D(db::MinimumGap);
    put(db::RoundedGap, g > 0.f ? RNDINC(g, 1.f, rc(rc::LengthStep)) : 0.f);
    // The computed gap can only widen the one in use: a rounded 5.75 replaces 1, but an entered 8
    // stays.
    L_ = std::max(L_, D(db::RoundedGap));
}

// Joins the plates by a shell and raises its thickness until the axial stress meets the allowable.
// Growing inwards from the shell's outside diameter is tried first.
void Dbl::shell() {
    const float shellOD = m_.M(col::OD, slot::Shell);
    float Do = shellOD;
    long raises = 0;
    for (;;) {
        float Di = shellOD - 2.f * tc_;
        const float least = D(db::OuterTubeLimit) + rc(rc::PadDiameterStep);
        // Once the bore would touch the tube field it is held and the outside grows instead: OD 24
        // with tc 0.5 leaves 23, and with a least bore of 23.25 the outside becomes 24.25.
        if (Di < least) {
            Di = least;
            Do = Di + 2.f * tc_;
        }
        givenDiameter(Di, Do);
        axial(Do, Di);
        tubeStresses();
        gap();
        if (!(D(db::AxialStress) > D(db::JoinAllowable))) break;
        if (!raise(D(db::JoinAllowable), code::msgno::DblShellAxial, raises)) break;
    }
}

// Stores the final joining element and gap, then copies the required thicknesses to the thickness
// cells. It runs after the searches because they may still change tc_ and L_.
void Dbl::end() {
    put(db::JoinThickness, tc_);
    put(db::GapWidth, L_);
    m_.M(ts::PlateGapWidth, slot::FrontTubesheet) = D(db::GapWidth);
    m_.M(ts::PlateGapWidth, slot::RearTubesheet) = D(db::GapWidth);
    // Clearing the rear plates here comes before the copy below and before rateOuterPlates(),
    // which skips a plate of thickness 0.
    if (ic(in::RearHeadType) == ct::kRearIndexU) {
        m_.M(ts::PlateRequired, slot::RearTubesheet) = 0.f;
        m_.M(ts::PlateRequired, slot::RearSecondPlate) = 0.f;
    }
    for (long s : {slot::FrontTubesheet, slot::FrontSecondPlate, slot::RearTubesheet,
                   slot::RearSecondPlate})
        m_.M(col::Thickness, s) = m_.M(ts::PlateRequired, s);
}

// Separate outer plates carry the shell-side pressure alone and are sized by their own TEMA
// thicknesses, tT (rounded, without allowance). They are rated as the inner plates are, by
// the margin of the plate over tT: P = P0 r with r = (plate - allowance) / tT at the design
// condition (corroded) and r = plate / tT new at ambient. A plate below tT (r < 1, a given
// thin plate) takes P0 r^2: the bending thickness grows with the square root of the
// pressure, so the linear margin would overstate it.
void Dbl::rateOuterPlates() {
    const long outer[2] = {slot::FrontSecondPlate, slot::RearSecondPlate};
    const float p0 = rc(rc::ShellSideCombinedPressure);
    // For example r = 1.2 gives 1.2 p0, while r = 0.8 gives 0.64 p0.
    const auto rated = [p0](float r) { return p0 * (r < 1.f ? r * r : r); };
    for (int k = 0; k < 2; ++k) {
        const long s = outer[k];
        const float tT = outerTema_[k], plate = m_.M(ts::PlateRequired, s);
        // A plate without material, rule thickness, actual thickness or pressure gets no entry, as
        // the ratio would have no meaning.
        if (!(m_.M(col::Material, s) > 0.f) || !(tT > 0.f) || !(plate > 0.f) || !(p0 > 0.f))
            continue;
        const float c = m_.M(ts::PlateShellAllowance, s);
        MAWP(e_, static_cast<float>(s), m_.M(cells::general::TubesheetDesignTemp), 0.f,
             finite(rated((plate - c) / tT)), D(db::Ambient), 0.f, finite(rated(plate / tT)));
    }
}

void Dbl::run() {
    e_.run.rc(rc::CurrentComponent) = static_cast<float>(ct::kDoubleTshComponent);
    type_ = toInt(m_.M(cells::general::DoubleTubesheetType));
    tsco_ = toInt(m_.M(cells::general::TubesheetCodeSel));
    temperatures();
    properties();
    plateCells();
    outerDiameters();
    thicknesses();
    joinInputs();
    if (type_ == ct::kDblRing) {
        ring();
    } else if (type_ == ct::kDblShell) {
        shell();
    } else if (type_ == ct::kDblSeparate) {
        // Separate plates need the gap but have no joining element, so its thickness and material
        // are stored as 0.
        gap();
        tc_ = 0.f;
        put(db::JoinMaterial, 0.f);
    }
    end();
    // Has to follow end(), which zeroes the rear plates of a U-type rear head.
    if (type_ == ct::kDblSeparate) rateOuterPlates();
}

}  // namespace

void DBLTSH(Engine& e) { Dbl(e).run(); }

}  // namespace kalvo
