// ASME UHX-14 floating-head tubesheets: the call, the configurations of the stationary and
// floating tubesheets, the number of load cases, the flange load of each case, the start of
// a pass (corrosion allowances, temperatures, shell band) and the thickness set-up
// (geometry, material properties of the design and operating sets, tube-joint and buckling
// data, the starting thickness).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/material.h"
#include "core/records/tshpairs.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxflt.h"
#include "core/records/uhxrpt.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/matnotes.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/results.h"
#include "tubesheets/uhx/floating.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

namespace rec = uhxflt::rec;
namespace gv = uhxflt::gov;
namespace jw = uhxfix::joint;
namespace ts = cells::tubesheet;
namespace cyl = cells::cylinder;
namespace cv = cells::cover;

// Prepares everything the analysis of one tubesheet reads, stationary or floating, and leaves it
// in the engine's shared state and record words. A full run goes in fixed order: options and
// tables, pressures, configuration letters, flange loads, then allowances and temperatures,
// geometry, properties, tube data and the starting thickness. Later steps depend on earlier ones:
// the letters choose the loads, and the band material and temperatures choose the properties. A
// restart repeats only the tail of this chain, so letters, loads and pressures stand from the full
// run. An unknown component or a rear head without a letter ends a run early.
constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
constexpr float kNoteFactor = 0.85f;  // a G note: allowable / 0.85
constexpr float kDefaultPoisson = 0.3f;
constexpr float kPerMillion = 1e6f;
constexpr float kUsModulusFactor = 1e6f;        // given moduli in 10^6 psi
constexpr float kMetricModulusFactor = 1e3f;    // given moduli in GPa to MPa
constexpr float kTablePressureFactor2 = 0.1f;   // user table pressures of SI runs
constexpr float kTablePressureFactor3 = 0.01f;  // and of metric runs
constexpr float kDesignCode3 = 3.f;
constexpr float kAmbientF = 70.f;
constexpr float kAmbientC = 20.f;
constexpr float kLowYieldRatio = 0.6f;
constexpr float kShearFraction = 0.8f;
constexpr float kShearYieldFraction = 0.533f;
constexpr float kCapFactorDefault = 5.f;
constexpr float kCapRatio = 1.5f;
constexpr float kCapCountDefault = 3.f;
constexpr long kDiffPressureMethod = 2;
constexpr long kHingeControl = 2;
constexpr long kAllCases = 2;  // radial-expansion option: all eight load cases
constexpr long kCreep = 2;
constexpr float kOn = 2.f;             // an option input that is on at 2
constexpr float kKeepEntryLoad = 1.f;  // input 296 = 1: W in every case
constexpr float kConeHeadType = 25.f;  // front-head type code of a conical channel
constexpr float kFrontHeadType31 = 31.f;
constexpr float kSmallBandClass = 2.f;  // band classes up to 2 take the shell allowance
constexpr long kLoadCaseEntries = uhxcase::kLoadCases;
constexpr long kDesignCases = 4;
constexpr long kCases = 8;
// The tube joints that have no yield-ratio warning.
constexpr long kNoRatioJoints[] = {4, 5, 9};

float deg(float d) {
    return d * kPi / 180.f;
}

// Carries no data of its own: every member is a reference into the engine. That is why a restart
// can build a fresh object and still find the component, letters and loads of the earlier run.
class SetUp {
  public:
    SetUp(Engine& e)
        : e_(e), m_(e.master), s_(e.uhx.floating.s), in_(e.input), mp_(e.materials.matProp) {}

    FltTshSetUp run(std::int64_t component, float& thickness, std::int64_t& status);
    void restart(FltTshRestart from, float& thickness);

  private:
    float& R(long w) { return e_.store.out(w); }
    float& J(long w) { return e_.uhx.joint.words(w); }
    // Flange load of case n on side i, where side 1 is the stationary and side 2 the floating
    // tubesheet.
    float& W(long n, long i) { return e_.uhx.caseArrays(uhxcase::flangeLoadWord(n, i)); }
    float in(long id) const { return in_.cell(id); }
    float& rcw(long w) { return e_.run.rc(w); }
    // A positive input value, else `otherwise`.
    float given(long id, float otherwise) const { return in(id) > 0.f ? in(id) : otherwise; }
    // Looks up one property and reads it back from the shared property block straight after the
    // call, before another lookup can replace it. PROP gets a local copy of the temperature, so
    // the caller's value stays as it was. A result that is not finite becomes 0, which later tests
    // treat as no value.
    float prop(std::int64_t code, float material, float temperature) {
        float t = temperature;
        PROP(e_, code, material, t, 0.f, 0.f);
        const float v = mp_(matword::PropValue);
        return std::isfinite(v) ? v : 0.f;
    }
    // Table moduli are in millions: 29 becomes 29000000.
    float modulus(float material, float t) {
        return prop(propcode::Modulus, material, t) * kPerMillion;
    }
    // Table coefficients are in millionths: 6.5 becomes 0.0000065.
    float expansion(float material, float t) {
        return prop(propcode::Expansion, material, t) / kPerMillion;
    }
    // Reads Poisson's ratio from the general data of the material and falls back to 0.3 when the
    // entry is missing, negative or not finite.
    float poisson(float material, float temperature) {
        float t = temperature;
        PROP(e_, propcode::GeneralData, material, t, 0.f, 0.f);
        const float nu = mp_(matprop::Poisson);
        return nu > 0.f && std::isfinite(nu) ? nu : kDefaultPoisson;
    }
    // Names the part that the following property calls belong to, in the run words. Callers that
    // switch it have to switch it back to the tubesheet at the end.
    void component(long c) { rcw(rc::CurrentComponent) = static_cast<float>(c); }
    void statusLine(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    // A slot counts as filled when it has a material number above 0.
    bool present(long slot) { return m_.M(col::Material, slot) > 0.f; }
    bool stationary() const { return s_.component == slot::FrontTubesheet; }
    // The floating tubesheet takes its own sources when it has a material.
    bool ownFloating() { return !stationary() && present(slot::RearTubesheet); }
    char letter() const { return stationary() ? s_.stationaryLetter : s_.floatingLetter; }

    void entry();
    void pressures();
    void configuration();
    void flangeLoads();
    void passStart();
    void geometry(float& thickness);
    void materials();
    void tubeData();
    void startThickness(float thickness);

    // The front cylinder comes first and the front cover stands in when there is none. For the
    // floating tubesheet a rear cylinder overrides both; without one the front material is kept.
    float channelMaterial() {
        float ch = present(slot::FrontCylinder) ? m_.M(col::Material, slot::FrontCylinder)
                                                : m_.M(col::Material, slot::FrontCover);
        if (!stationary() && present(slot::RearCylinder))
            ch = m_.M(col::Material, slot::RearCylinder);
        return ch;
    }

    Engine& e_;
    MasterArray& m_;
    FltTshState& s_;
    InputState& in_;
    MatPropBlock& mp_;
};

void SetUp::entry() {
    // Unit factors.
    s_.units = toInt(m_.M(cells::general::UnitSystem));
    e_.uhx.rpt(uhxrpt::UnitSystem) = static_cast<float>(s_.units);
    // Entered moduli are brought to the stress unit of the job: 29 becomes 29000000 psi, and 200
    // GPa becomes 200000 MPa.
    s_.modulusFactor = s_.units <= 1 ? kUsModulusFactor : kMetricModulusFactor;
    // The factor applies to the user's table of case pressures only. Under design code 3, and in
    // US units, the entries are taken as they stand.
    s_.pressureFactor = 1.f;
    if (m_.M(cells::general::DesignCodeSpec) != kDesignCode3) {
        if (s_.units == 2) s_.pressureFactor = kTablePressureFactor2;
        if (s_.units == 3) s_.pressureFactor = kTablePressureFactor3;
    }
    s_.unitTolerance = s_.units <= 1 ? 0.01f : (s_.units == 2 ? 0.001f : 0.0001f);
    // The nine-row copy of the user operating-case table.
    for (long r = 1; r <= jw::kInputRows; ++r) {
        J(jw::TubeMetalInputBase + r) = in(in::CaseTubeMetalTemp(r));
        J(jw::ShellMetalInputBase + r) = in(in::CaseShellMetalTemp(r));
        J(jw::TubePressureInputBase + r) = in(in::CaseTubePressure(r)) * s_.pressureFactor;
        J(jw::ShellPressureInputBase + r) = in(in::CaseShellPressure(r)) * s_.pressureFactor;
    }
    s_.tubeJointType = toInt(m_.M(cells::bundle::TubeJointType));
    // These words are cleared once per call, not per pass, so a restart finds what the earlier
    // passes left in them, apart from words the restart itself sets.
    for (long w : {rec::RimTemp, rec::ShellJointTemp, rec::ChannelJointTemp, rec::ChannelStress,
                   rec::ChannelThickness, rec::TubeStressCompressive, rec::TubeLoad, rec::TubeLoadCopy})
        R(w) = 0.f;
    // The hinge flags start false here and are only raised later, in the configuration step or at
    // the start of a pass.
    s_.shellHinge = s_.channelHinge = false;
    s_.cylinderRaise = s_.finalPass = s_.stepped = false;
    s_.reruns = s_.steps = 0;
    // A plastic factor of 1 leaves a modulus unreduced.
    R(rec::ShellPlasticFactor) = 1.f;
    R(rec::ChannelPlasticFactor) = 1.f;
    s_.shearDiameter =
        given(in::ShearReferenceDiameter, m_.M(cells::bundle::ShearReferenceDiameter));
    s_.caseControl = toInt(in(in::UhxCaseControl));
    s_.creepFlag = toInt(in(in::CreepOption));
    // The hinge control implies creep, whatever the creep input says. The flag can also be raised
    // later, when a design temperature reaches a material's limit.
    if (s_.caseControl == kHingeControl) s_.creepFlag = kCreep;
    R(rec::OuterTubeLimit) = m_.M(cells::bundle::OuterTubeLimit);
    s_.radialExpansion = toInt(in(in::RadialExpansionOption));
    e_.uhx.rpt(uhxrpt::ShellSideFluidTemp1) = in(in::ShellSideFluidTemp1);
    e_.uhx.rpt(uhxrpt::TubeSideFluidTemp1) = in(in::TubeSideFluidTemp1);
    e_.uhx.rpt(uhxrpt::ShellSideFluidTemp2) = in(in::ShellSideFluidTemp2);
    e_.uhx.rpt(uhxrpt::TubeSideFluidTemp2) = in(in::TubeSideFluidTemp2);
    s_.tubeFluidMean = flowMeanTemp(e_, in::TubeSideFluidTemp1, in::TubeSideFluidTemp2);
    s_.shellFluidMean = flowMeanTemp(e_, in::ShellSideFluidTemp1, in::ShellSideFluidTemp2);
    // The tubesheet outside diameter A.
    float A = m_.M(col::OD, s_.component);
    // Only the stationary tubesheet can take the joined diameter in place of its own outside
    // diameter.
    if (stationary() && m_.M(ts::FrontTshJoinedDiameter) > 0.f)
        A = m_.M(ts::FrontTshJoinedDiameter);
    R(rec::TshOD) = A;
    R(rec::TubeProjection) =
        m_.M(stationary() ? cells::bundle::TubeProjFront : cells::bundle::TubeProjRear);
}

void SetUp::pressures() {
    s_.shellPressure = rcw(rc::ShellSideDesignPressure);
    s_.tubePressure = rcw(rc::TubeSideDesignPressure);
    // External pressures are stored as 0 or negative whatever sign was entered: 15 and -15 both
    // become -15.
    s_.shellExtPressure = -std::fabs(rcw(rc::ShellSideExtPressure));
    s_.tubeExtPressure = -std::fabs(rcw(rc::TubeSideExtPressure));
    s_.pressureMethod = toInt(in(in::GeneralValue101));
    s_.diffPressure = 0.f;
    // With any other method the two design pressures stand independently and the differential
    // stays 0.
    if (s_.pressureMethod != kDiffPressureMethod) return;
    // A reference, so a differential worked out below is also stored in the master array, and a
    // later call finds it there as if it had been given.
    float& cell = m_.M(cells::supports::Value102);
    s_.diffPressure = cell;
    if (!(cell > 0.f)) {
        s_.diffPressure = std::fabs(s_.shellPressure - s_.tubePressure);
        cell = s_.diffPressure;
    }
    // The higher side is kept and the lower one is set from it. With shell 300, tube 500 and a
    // differential of 150 the shell side becomes 350. With no differential given it is 500 - 300 =
    // 200, and the shell side stays at 300.
    if (s_.tubePressure > s_.shellPressure)
        s_.shellPressure = s_.tubePressure - s_.diffPressure;
    else
        s_.tubePressure = s_.shellPressure - s_.diffPressure;
    // Either side under vacuum brings a warning, but the pressures just set are kept.
    if (s_.shellExtPressure < 0.f || s_.tubeExtPressure < 0.f)
        PUTMSG(e_, code::msgno::DiffPressureVacuum, msg::Warning);
}

void SetUp::configuration() {
    s_.frontType = toInt(in(in::FrontHeadType));
    s_.rearType = toInt(in(in::RearHeadType));
    const bool f17 = present(slot::FrontCoverFlange), f21 = present(slot::FrontShellFlange);
    float& ext = m_.M(ts::StationaryExtensionFlag);
    ext = in(in::TubesheetExtension);
    // With no extension entered and flanges on both sides, the plate counts as flag 2, which rules
    // out 'a' by the flag test below.
    if (!(ext > 0.f) && f17 && f21) ext = 2.f;
    s_.extensionFlag = ext;
    s_.input214 = in(in::FrontHeadOption214);
    // With flanges on both sides, option 2 is turned into 1 unless the extension input is 1, so
    // the test for 'b' below then fails.
    if (in(in::TubesheetExtension) != 1.f && f17 && f21 && s_.input214 == kOn) s_.input214 = 1.f;
    const bool channelHead = s_.frontType == 1 || s_.frontType == 2;
    // The letter starts as 'd' and each later match replaces the earlier one, so the order of the
    // tests is the priority. For head type 1 with extension 1, a front cover flange and option 214
    // = 2, 'a' is set first and then 'b' wins.
    char st = 'd';
    if (channelHead && s_.extensionFlag == 1.f) st = 'a';
    if (channelHead) {
        if (f17 && s_.input214 == kOn) st = 'b';
        if (f21 && in(in::FrontHeadOption207) == 1.f) st = 'e';
    }
    // Head types 3 and 4 fix the letter by themselves. They can be tested last because types 1 and
    // 2 are excluded by then.
    if (s_.frontType == 4) st = 'a';
    if (s_.frontType == 3) st = 'e';
    s_.stationaryLetter = st;
    switch (s_.rearType) {
        case 4:
            s_.floatingLetter = 'A';
            break;
        case 6:
            s_.floatingLetter = 'B';
            break;
        case 5:
            s_.floatingLetter = 'C';
            break;
        case 8:
            s_.floatingLetter = 'D';
            break;
        default:
            // A blank letter is the mark by which the run refuses a floating tubesheet; a
            // stationary one goes on regardless.
            s_.floatingLetter = ' ';
            break;
    }
    // The index follows the stationary letter in both calls, including that for the floating
    // tubesheet.
    s_.configIndex = st == 'a' ? 1 : st == 'b' ? 2 : st == 'e' ? 3 : 4;
    if (st == 'a')
        for (long n = 1; n <= kLoadCaseEntries; ++n) W(n, 1) = W(n, 2) = 0.f;
    // The hinges go to the sides that are integral with the stationary plate: both for 'a', the
    // shell for 'b', the channel for 'e', none for 'd'.
    if (s_.caseControl == kHingeControl) {
        if (st == 'a') s_.shellHinge = s_.channelHinge = true;
        if (st == 'b') s_.shellHinge = true;
        if (st == 'e') s_.channelHinge = true;
    }
    // The number of load cases.
    const char l = letter();
    // Gasketed plates on both sides have no integral wall, so the thermal cases 5 to 8 are left
    // out.
    const bool four = l == 'd' || l == 'B' || l == 'C' || l == 'D';
    s_.loadCases = four ? kDesignCases : kCases;
    R(rec::FourCases) = four ? 1.f : 0.f;
    // The radial-expansion option brings back all eight cases, but the FourCases word set above
    // stays 1 for a gasketed plate.
    if (s_.radialExpansion == kAllCases) s_.loadCases = kCases;
}

// Settles the flange load for each case and the diameters that give its lever arm. Sources are
// applied from weakest to strongest: the component table, the joint pairs, the loads by letter,
// the loads entered by the user, and last the zero for floating letters that have no bolted joint.
// Reordering the blocks would change which source wins.
void SetUp::flangeLoads() {
    const long i = s_.index;
    const TshPairs& p = e_.tshPairs;
    const bool own = ownFloating();
    const bool type31 = m_.M(cyl::FrontHeadType) == kFrontHeadType31;
    // W and C from the component table.
    float w = own ? m_.M(cells::flange::TshFlangeLoad, slot::RearCoverFlange)
                  : m_.M(cells::flange::TshFlangeLoad, slot::FrontCoverFlange);
    float c = own ? m_.M(cells::bolting::Value6, slot::FloatHeadBolting)
                  : m_.M(cells::bolting::Value6, slot::FirstBodyBolting);
    if (stationary() && type31) {
        // The larger of the operating and seating loads is taken for this head type: 900 and 1200
        // give 1200.
        w = std::max(p.pair(tshpair::OperatingBoltLoad, 1), p.pair(tshpair::SeatingBoltLoad, 1));
        c = p.pair(tshpair::BoltCircle, 1);
    }
    s_.boltCircle = c;
    const bool letters = in(in::UntubedBothLoads) != kKeepEntryLoad;
    // The tubesheet takes the bolt load and the gasket diameter of its joint: a joint whose
    // gasket lacks m and y leaves it undesigned too.
    if (!(stationary() && type31))
        inheritGasketLacking(e_, own ? slot::RearCoverFlange : slot::FrontCoverFlange,
                             s_.component);
    if (letters && stationary()) inheritGasketLacking(e_, slot::FrontShellFlange, s_.component);
    if (letters) w = p.pair(tshpair::OperatingBoltLoad, i);
    // Every case starts with the same load, and the letter blocks then overwrite whole columns. A
    // letter without a block keeps this value.
    for (long n = 1; n <= kCases; ++n) W(n, i) = w;
    if (letters) {
        const auto& f = e_.flanges.flgLoad;
        const float wo17 = f(1), wo18 = f(2), wb = f(3), wg17 = f(5), wg18 = f(6), wg21 = f(7);
        // Writes all eight cases of one side: four values for the design cases and one shared by
        // cases 5 to 8.
        auto fill = [&](long side, float c1, float c2, float c3, float c4, float c58) {
            W(1, side) = c1, W(2, side) = c2, W(3, side) = c3, W(4, side) = c4;
            for (long n = 5; n <= kCases; ++n) W(n, side) = c58;
        };
        switch (s_.stationaryLetter) {
            case 'b':
                fill(1, wo17, 0.f, wo17, 0.f, wg17);
                break;
            case 'e':
                fill(1, 0.f, wb, wb, 0.f, wg21);
                break;
            case 'd':
                // With two gasketed joints, 'd' takes the larger load wherever both act. For wo17
                // = 100, wb = 80, wg17 = 120 and wg21 = 90 the cases get 100, 80, 100, 0, and then
                // 120 four times.
                fill(1, wo17, wb, std::max(wo17, wb), 0.f, std::max(wg17, wg21));
                break;
            default:
                break;
        }
        if (s_.floatingLetter == 'C') fill(2, wo18, 0.f, wo18, 0.f, wg18);
    }
    // Entered loads overrule those by letter, on both sides at once: one input covers cases 1 to
    // 4, the other cases 5 to 8. An input of 0 counts as not given.
    for (long side = 1; side <= 2; ++side) {
        if (in(in::UntubedLoadGiven) > 0.f)
            for (long n = 1; n <= kDesignCases; ++n) W(n, side) = in(in::UntubedLoadGiven);
        if (in(in::FlangeSeatingLoadGiven) > 0.f)
            for (long n = kDesignCases + 1; n <= kCases; ++n)
                W(n, side) = in(in::FlangeSeatingLoadGiven);
    }
    // Stands after the entered loads on purpose of order: 'A' and 'D' end with no flange load even
    // when the user gave one.
    if (!stationary() && (s_.floatingLetter == 'A' || s_.floatingLetter == 'D')) {
        w = 0.f;
        for (long n = 1; n <= kLoadCaseEntries; ++n) W(n, 2) = 0.f;
    }
    // The reported load is the single value w, not the loads by case, which may differ from it
    // after the steps above.
    s_.flangeLoad = std::isfinite(w) ? w : 0.f;
    WriteResultReal(e_, stationary() ? "TubShFrFlngLoad_W" : "TubShReFlngLoad_W", s_.flangeLoad);
    // The gasket diameters Gc, Gs and the contact diameter G1.
    const bool rearGasket = own || s_.floatingLetter == 'B' || s_.floatingLetter == 'C';
    const float gc = !stationary() && rearGasket
                         ? m_.M(cells::gasket::ReactionDiameter, slot::RearCoverFlange + 14)
                         : m_.M(cells::gasket::ReactionDiameter, slot::FrontCoverFlange + 14);
    const float gs = own ? 0.f : m_.M(cells::flange::ConfigDRecordValue);
    R(rec::ChannelGasketDiameter) = gc;
    R(rec::ShellGasketDiameter) = gs;
    // G1 is the mean of the tubesheet outside diameter and a backing-ring diameter: 40 and 38 give
    // 39.
    if (own && present(slot::FloatHeadBackingRing))
        R(rec::ContactDiameter) =
            (R(rec::TshOD) + m_.M(cells::flange::BackingValue6, slot::FloatHeadBackingRing)) / 2.f;
    s_.largerGasket = std::max(gc, gs);
    s_.bandOption = toInt(e_.tshFeedback.option(in(in::TubesheetShellFeedback)));
}

// Resets and reloads what a new pass must not inherit: cleared words, corrosion allowances, the
// thickness to check, temperatures, the shell band and the channel wall. It runs before the
// geometry, which subtracts these allowances, and before the properties, which are read at these
// temperatures.
void SetUp::passStart() {
    for (long w : {rec::BandThickness, rec::ClearedAtPass170, rec::ClearedAtPass173,
                   rec::ShellCaseAllowable, rec::ChannelCaseAllowable})
        R(w) = 0.f;
    s_.shellPass = s_.channelPass = false;
    // Corrosion allowances.
    s_.ct = m_.M(cells::side::Corrosion, slot::TubeSide);
    s_.cs = m_.M(cells::side::Corrosion, slot::ShellSide);
    s_.ctt = m_.M(stationary() ? ts::FrontTshCorAllowTS : ts::RearTshCorAllowTS);
    s_.cst = m_.M(stationary() ? ts::FrontTshCorAllowSS : ts::RearTshCorAllowSS);
    // A positive allowance entered for the side replaces that of the tubesheet itself; 0 leaves
    // the latter in force.
    if (m_.M(cells::side::TubeSideTshCorrosion) > 0.f)
        s_.ctt = m_.M(cells::side::TubeSideTshCorrosion);
    if (m_.M(cells::side::ShellSideTshCorrosion) > 0.f)
        s_.cst = m_.M(cells::side::ShellSideTshCorrosion);
    R(rec::TshTubeSideCorrosion) = s_.ctt;
    R(rec::TshShellSideCorrosion) = s_.cst;
    e_.uhx.floating.gov(gv::TubeSideCorrosion) = s_.ctt;
    e_.uhx.floating.gov(gv::ShellSideCorrosion) = s_.cst;
    R(rec::ThicknessCapFactor) =
        rcw(rc::UhxThicknessCapFactor) > 0.f ? rcw(rc::UhxThicknessCapFactor) : kCapFactorDefault;
    R(rec::CapRatio) = kCapRatio;
    R(rec::CapCount) = rcw(rc::UhxCapCount) > 0.f ? rcw(rc::UhxCapCount) : kCapCountDefault;
    R(rec::PassCount) = 1.f;
    // The user thickness of this call: taken afresh (0 when its cell is not positive), so
    // that the floating tubesheet is designed, not checked at the stationary one's.
    const float user =
        m_.M(ts::CheckOnlyThickness, stationary() ? slot::FrontTshValues : slot::RearTshValues);
    s_.userThickness = user > 0.f ? user : 0.f;
    // Both allowances come off the entered thickness: 2.0 with 0.125 on each side gives 1.75. When
    // they use up the whole thickness the result is not positive, and the later tests treat it as
    // not given.
    s_.netUserThickness = s_.userThickness > 0.f ? s_.userThickness - s_.ctt - s_.cst : 0.f;
    R(rec::NetUserThickness) = s_.netUserThickness;
    // The plate the driver made thicker than this tubesheet's own design is rated as it is.
    const float rating = e_.uhx.floating.ratingThickness;
    // Comes after the record word is written, so that word keeps the user's own net value and not
    // the rating thickness. A usable user thickness takes precedence.
    if (!(s_.netUserThickness > 0.f) && rating > 0.f && std::isfinite(rating))
        s_.netUserThickness = rating;
    // Tubes and temperatures.
    s_.dt = m_.M(cells::bundle::TubeOD);
    s_.tt = m_.M(cells::bundle::TubeWall) - in(in::TubeWallReduction);
    const float lane = m_.M(cells::bundle::PassLaneGiven);
    // The entered lane is widened by one tube diameter: a lane of 0.5 with 0.75 tubes becomes
    // 1.25. No lane stays 0.
    s_.passLane = lane > 0.f ? lane + s_.dt : 0.f;
    const float tsd = m_.M(cells::side::ShellSideDesignTemp),
                ttd = m_.M(cells::side::TubeSideDesignTemp);
    // Without its own design temperature the tube takes the hotter of the two sides.
    R(rec::TubeDesignTemp) = m_.M(cells::bundle::TubeDesignTemp) > 0.f
                                 ? m_.M(cells::bundle::TubeDesignTemp)
                                 : std::max(tsd, ttd);
    const float tsm = m_.M(cells::side::ShellSideMeanMetalTemp),
                ttm = m_.M(cells::side::TubeSideMeanMetalTemp);
    R(rec::ShellMetalTemp) = tsm;
    R(rec::TubeMetalTemp) = ttm;
    const TshSideTemps sides =
        tubesheetSideTemps(e_, !stationary(), s_.shellFluidMean, s_.tubeFluidMean, tsm, ttm);
    R(rec::ShellTempAtTsh) = sides.shell;
    R(rec::ChannelTempAtTsh) = sides.channel;
    s_.channelOpTemp = sides.channelOperating;
    // Ambient temperature.
    float ta = kAmbientF;
    if (rcw(rc::UnitSystem) >= 2.f) ta = TMPCNV(kAmbientF, 1.f);
    // Under design codes 2 and up the test is at 20 C, which a US job states as 68 F.
    if (rcw(rc::DesignCodeCopy) >= 2.f)
        ta = rcw(rc::UnitSystem) >= 2.f ? kAmbientC : TMPCNV(kAmbientC, 2.f);
    s_.ambient = ta;
    R(rec::AmbientTemp) = ta;
    R(rec::JointExpansionData) = m_.M(cells::bundle::TubeValue95);
    // A reference into the master array: when a band has a thickness but no material, the shell's
    // material is stored there and stays for later passes.
    float& band = m_.M(ts::ShellBandMaterial);
    // The shell band.
    if (in(in::ShellBandThickness) > 0.f) {
        if (!(band > 0.f)) band = m_.M(col::Material, slot::Shell);
        const float klass = [&] {
            float t = tsd;
            PROP(e_, propcode::GeneralData, band, t, 0.f, 0.f);
            return mp_(matword::PropClass);
        }();
        // Band materials of class 1 or 2 lose the shell-side allowance, the other classes nothing.
        // An entered allowance overrides both, but only when it is above 0.
        s_.bandCorrosion = klass <= kSmallBandClass ? s_.cs : 0.f;
        s_.bandCorrosion = given(in::BandCorrosion, s_.bandCorrosion);
        R(rec::BandThickness) = in(in::ShellBandThickness)-s_.bandCorrosion;
    }
    s_.bandMaterial = band;
    R(rec::BandMaterial) = band;
    s_.bandOptionRaised = toInt(e_.tshFeedback.option(in(in::TubesheetShellFeedback)));
    // A band with thickness left turns option 1 into 2; any other option is kept.
    if (s_.bandOptionRaised == 1 && R(rec::BandThickness) > 0.f) s_.bandOptionRaised = 2;
    if (in(in::ShellBandLengthGiven) > 0.f)
        m_.M(cells::side::ShellBandLengthGiven) = in(in::ShellBandLengthGiven);
    // The tubesheet mean metal temperature at the starting thickness. The case number of
    // the pass-level call is case 1 (the case loop writes case 1's words again at once).
    float h = rcw(rc::StartThickness);
    // The temperature estimate needs a thickness, and the final one is not known yet, so the net
    // user value or the run's starting value serves.
    if (s_.netUserThickness > 0.f) h = s_.netUserThickness;
    float estimate = 0.f, mean = 0.f, caseNo = 1.f;
    TBFOUN(e_, h, estimate, mean, 0.f, 0.f, caseNo);
    // Three sources in rising priority: the stored mean temperature, the estimate and the user's
    // entry. As 0 means not entered, a real mean temperature of 0 degrees cannot be given.
    float tmean = m_.M(cells::general::TubesheetMeanMetalTemp);
    if (mean != 0.f && std::isfinite(mean)) tmean = mean;
    if (in(in::TubesheetMeanMetalTemp) != 0.f) tmean = in(in::TubesheetMeanMetalTemp);
    s_.meanTemp = tmean;
    e_.uhx.rpt(uhxrpt::OperatingTshTemp) = tmean;
    R(rec::TshMetalTemp) = in(in::TshExpansionTemp) != 0.f
                               ? in(in::TshExpansionTemp)
                               : m_.M(cells::general::TubesheetMeanMetalTemp);
    // The channel thickness.
    float tc = m_.M(col::Thickness, slot::FrontCylinder) - s_.ct;
    if (!(m_.M(col::Thickness, slot::FrontCylinder) > 0.f))
        tc = m_.M(col::Thickness, slot::FrontCover) - s_.ct;
    // A type 4 rear head has its own channel at the floating end, so the thicker of its two
    // corroded walls replaces the front value. The hinge flag is set here as well, since the
    // configuration step goes by the stationary letter.
    if (!stationary() && s_.rearType == 4) {
        tc = std::max(m_.M(cells::flange::RearChannelThk) - s_.ct,
                      m_.M(col::Thickness, slot::RearCylinder) - s_.ct);
        if (s_.caseControl == kHingeControl) s_.channelHinge = true;
    }
    R(rec::ChannelThickness) = tc;
}

void SetUp::geometry(float& thickness) {
    // Clears the thickness for the stationary tubesheet, whose start comes from the run words. The
    // floating one keeps the incoming value as its start.
    if (stationary()) thickness = 0.f;
    R(rec::GoverningCase) = 0.f;
    s_.bucklingThickness = s_.failThickness2 = 0.f;
    R(rec::ConfigurationIndex) = static_cast<float>(s_.configIndex);
    // Corrosion widens the bore by twice the allowance: an inside diameter of 40 with 0.125
    // becomes 40.25.
    R(rec::ShellDiameter) = m_.M(col::ID, slot::Shell) + 2.f * s_.cs;
    float dc = m_.M(col::ID, slot::FrontCylinder) + 2.f * s_.ct;
    // Without a front cylinder the bore follows from the cover: an outside diameter of 40, a
    // thickness of 1 and an allowance of 0.125 give 40 - 2 * 0.875 = 38.25.
    if (!(m_.M(col::ID, slot::FrontCylinder) > 0.f))
        dc = m_.M(col::OD, slot::FrontCover) -
             2.f * (m_.M(col::Thickness, slot::FrontCover) - s_.ct);
    if (!stationary() && s_.rearType == 4) dc = m_.M(cells::flange::RearChannelID) + 2.f * s_.ct;
    R(rec::ChannelDiameter) = dc;
    // A conical channel belongs to the stationary tubesheet only: a floating tubesheet never
    // takes the front cone's values.
    s_.conicalChannel = false;
    s_.coneFactor = 1.f;
    // All conditions have to hold: stationary tubesheet, letter 'a', no front cylinder and a
    // conical head type.
    if (stationary() && s_.configIndex == 1 && !present(slot::FrontCylinder) &&
        m_.M(cyl::FrontHeadType) == kConeHeadType) {
        float theta = m_.M(cv::FrontConeAngleOrWeight);
        if (in(in::FrontConeAngleGiven) > 0.f) theta = in(in::FrontConeAngleGiven);
        // Both ends are excluded. At 90 degrees the cosine that divides the wall would be 0, and
        // at 0 degrees there is no cone.
        if (theta > 0.f && theta < 90.f) {
            const long cone = cv::FrontConeData;
            const float cc = m_.M(cv::ConeCorrosion, cone);
            const float d2 = m_.M(cv::ConeSmallEndDiameter, cone) + 2.f * cc;
            // Limited to 0 or more, which keeps a fully corroded wall from putting a negative
            // number under the roots.
            const float tc = std::max(R(rec::ChannelThickness), 0.f);
            const float co = std::cos(deg(theta));
            s_.conicalChannel = true;
            s_.coneFactor = std::tan(deg(theta));
            UhxAuxCom& aux = e_.uhx.fixed.aux;
            aux(uhxfix::aux::ConeAngle) = theta;
            aux(uhxfix::aux::ConeSecond) = m_.M(cv::ConeSecondValue, cone);
            aux(uhxfix::aux::ConeSmallEnd) = d2;
            // Sums the decay lengths at the large and the small end. With dc = 40, d2 = 20, tc =
            // 0.5 and 30 degrees the roots are about 4.81 and 3.40, so the result is about 5.74.
            aux(uhxfix::aux::ConeDecay) = 0.7f * (std::sqrt(std::max(dc * tc / co, 0.f)) +
                                                  std::sqrt(std::max(d2 * tc / co, 0.f)));
            aux(uhxfix::aux::FrontConeCorrosion) = cc;
            // The type-25 channel's data (again after a raise of the channel wall).
            auto& head25 = e_.uhx.floating.head25Data;
            using H = FltTshBlocks::Head25;
            head25[H::Angle] = theta;
            head25[H::Diameter] = d2;
            head25[H::Length] = aux(uhxfix::aux::ConeSecond);
            head25[H::Reach] = aux(uhxfix::aux::ConeDecay);
        } else {
            statusLine(
                format("TSUFLT: cone angle %g outside 0 to 90 degrees; the channel is "
                       "taken as cylindrical",
                       static_cast<double>(theta)));
        }
    }
    s_.cylinderLock = m_.M(stationary() ? cyl::FrontCylLimit : cyl::RearCylLimit);
    R(rec::ShellNetThickness) = m_.M(cyl::ShellThickness) - s_.cs;
    // A band replaces the shell wall near the tubesheet when it has thickness left after
    // corrosion; ShellNetThickness still holds the plain shell.
    R(rec::ShellThickness) =
        R(rec::BandThickness) > 0.f ? R(rec::BandThickness) : R(rec::ShellNetThickness);
    // A side whose terms the configuration keeps cannot work with a wall of 0 or less: its
    // terms are taken as zero, as the gasketed configurations do.
    const char l = letter();
    // The integral sides by letter: the shell for 'a' and 'b', the channel for 'a', 'e' and 'A'. A
    // side that is gasketed anyway needs neither the flag nor the log line.
    const bool keepsShell = l == 'a' || l == 'b';
    const bool keepsChannel = l == 'a' || l == 'e' || l == 'A';
    s_.shellTermsOff = keepsShell && !(R(rec::ShellThickness) > 0.f);
    s_.channelTermsOff = keepsChannel && !(R(rec::ChannelThickness) > 0.f);
    if (s_.shellTermsOff)
        statusLine(
            format("TSUFLT: component %ld: shell thickness %g not positive; no shell "
                   "terms",
                   static_cast<long>(s_.component), static_cast<double>(R(rec::ShellThickness))));
    if (s_.channelTermsOff)
        statusLine(
            format("TSUFLT: component %ld: channel thickness %g not positive; no "
                   "channel terms",
                   static_cast<long>(s_.component), static_cast<double>(R(rec::ChannelThickness))));
    // The rise is counted from 70 F or 20 C: a mean metal temperature of 170 F gives 100. The
    // ambient temperature chosen at the start of the pass is not used here.
    const float tref = s_.units >= 2 ? kAmbientC : kAmbientF;
    R(rec::MeanTempRise) = s_.meanTemp - tref;
}

// Reads the properties of tubes, tubesheet, shell, band and channel in two sets: the design set at
// design temperatures and the operating set at mean metal temperatures. Entered values replace
// design values, while the operating set comes from the tables and notes alone. Each block names
// its part in the run words before its lookups, and the last line names the tubesheet again.
void SetUp::materials() {
    const long c = s_.component;
    const float tsh = m_.M(col::Material, c), tube = m_.M(cells::bundle::TubeMaterial);
    const float shell = m_.M(col::Material, slot::Shell), band = s_.bandMaterial;
    const float channel = channelMaterial();
    // Goes by the band's material, not its thickness, so band properties are looked up whenever a
    // material is stored.
    const bool hasBand = band > 0.f;
    // Tubesheet 11 gives cylinder 2, and 12 gives 3.
    const long headCylinder = c - 9;  // 2 front, 3 rear
    const float Ttsd = m_.M(cells::general::TubesheetDesignTemp);
    const float Tsd = m_.M(cells::side::ShellSideDesignTemp),
                Ttd = m_.M(cells::side::TubeSideDesignTemp);
    const float Ttube = R(rec::TubeDesignTemp), Tmean = s_.meanTemp;
    const float Tsm = R(rec::ShellMetalTemp), Ttm = R(rec::TubeMetalTemp), Tcm = s_.channelOpTemp;
    const float Tsp = R(rec::ShellTempAtTsh), Tcp = R(rec::ChannelTempAtTsh);
    const float Tp = R(rec::TshMetalTemp);
    // The reference temperature in the job's degrees: Celsius in SI and metric alike.
    const float tref = s_.units >= 2 ? kAmbientC : kAmbientF;
    FltTshProps& d = s_.design;
    FltTshProps& o = s_.operating;
    const bool frontSide = stationary();
    auto userModulus = [&](long id) { return in(id)*s_.modulusFactor; };
    // Picks the front or rear input, so one line serves the channels of both tubesheets.
    auto chId = [&](long front, long rear) { return frontSide ? front : rear; };

    // Poisson's ratios.
    component(slot::Shell);
    // The table lookup runs even when a value is entered, because it is an argument of the call;
    // the entry only decides which result is kept.
    R(rec::ShellPoisson) = given(in::ShellPoissonGiven, poisson(shell, Tsd));
    component(headCylinder);
    R(rec::ChannelPoisson) = given(chId(in::FrontChannelPoissonGiven, in::RearChannelPoissonGiven),
                                   poisson(channel, Ttd));
    component(slot::Tubes);
    R(rec::TubePoisson) = given(in::TubePoissonGiven, poisson(tube, Ttube));
    component(c);
    R(rec::TshPoisson) = given(in::TshPoissonGiven, poisson(tsh, Ttsd));

    // Moduli.
    component(slot::Tubes);
    // The tube modulus at the tubesheet's design temperature, as distinct from the one at the
    // tube's own design temperature just below.
    const float ett = in(in::TubeModulusAtTshTemp) > 0.f ? userModulus(in::TubeModulusAtTshTemp)
                                                         : modulus(tube, Ttsd);
    R(rec::TubeModulusAtTsh) = ett;
    J(tshjoint::TubeModulus) = ett;
    d.tubeModulus =
        in(in::div2::TubeModulus) > 0.f ? userModulus(in::div2::TubeModulus) : modulus(tube, Ttube);
    o.tubeModulus = modulus(tube, Ttm);
    component(c);
    d.tshModulus =
        in(in::TshModulusGiven) > 0.f ? userModulus(in::TshModulusGiven) : modulus(tsh, Ttsd);
    o.tshModulus = modulus(tsh, Tmean);
    component(slot::Shell);
    d.shellModulus =
        in(in::ShellModulusGiven) > 0.f ? userModulus(in::ShellModulusGiven) : modulus(shell, Tsd);
    o.shellModulus = modulus(shell, Tsm);
    d.bandModulus = hasBand ? modulus(band, Tsd) : 0.f;
    o.bandModulus = hasBand ? modulus(band, Tsm) : 0.f;
    component(headCylinder);
    const long ecId = chId(in::FrontChannelModulusGiven, in::RearChannelModulusGiven);
    d.channelModulus = in(ecId) > 0.f ? userModulus(ecId) : modulus(channel, Ttd);
    o.channelModulus = modulus(channel, Tcm);
    R(rec::TubeModulus) = d.tubeModulus;
    R(rec::TshModulus) = d.tshModulus;
    R(rec::ShellModulus) = d.shellModulus;
    R(rec::ShellModulusOperating) = o.shellModulus;
    R(rec::BandModulus) = d.bandModulus;
    R(rec::ChannelModulus) = d.channelModulus;

    // Allowables.
    component(slot::Tubes);
    // Kept apart from the two tube sets, since it is the tube allowable at the tubesheet's
    // temperature.
    float stt = prop(propcode::Allowable, tube, Ttsd);
    d.tubeAllowable = prop(propcode::Allowable, tube, Ttube);
    o.tubeAllowable = prop(propcode::Allowable, tube, Ttm);
    component(c);
    d.tshAllowable = prop(propcode::Allowable, tsh, Ttsd);
    o.tshAllowable = prop(propcode::Allowable, tsh, Tmean);
    // The tubesheet allowable at the reference temperature of 70 F or 20 C.
    const float sRef = prop(propcode::Allowable, tsh, tref);
    component(slot::Shell);
    d.shellAllowable = prop(propcode::Allowable, shell, Tsd);
    o.shellAllowable = prop(propcode::Allowable, shell, Tsm);
    d.bandAllowable = hasBand ? prop(propcode::Allowable, band, Tsd) : 0.f;
    o.bandAllowable = hasBand ? prop(propcode::Allowable, band, Tsm) : 0.f;
    component(headCylinder);
    d.channelAllowable = prop(propcode::Allowable, channel, Ttd);
    o.channelAllowable = prop(propcode::Allowable, channel, Tcm);

    // Yield strengths.
    component(c);
    s_.tshYield = given(in::div2::TubesheetYield, prop(propcode::Yield, tsh, Ttsd));
    // The design yield for the shear limit comes from the Division 2 record of this tubesheet, not
    // from a lookup here, so that record has to be filled beforehand.
    d.shearYield = e_.div2.recC(s_.index)(div2w::Yield);
    o.shearYield = prop(propcode::Yield, tsh, Tmean);
    const bool radial = s_.radialExpansion == kAllCases;
    component(slot::Shell);
    // With the radial-expansion option the yield is read at the metal temperature next to the
    // tubesheet instead of the design temperature. A band replaces the result, an entered shell
    // yield included.
    float sys = given(in::ShellYieldGiven, prop(propcode::Yield, shell, radial ? Tsp : Tsd));
    if (hasBand) sys = prop(propcode::Yield, band, radial ? Tsp : Tsd);
    R(rec::ShellYield) = sys;
    component(headCylinder);
    const float syc =
        given(in::ChannelYieldGiven, prop(propcode::Yield, channel, radial ? Tcp : Ttd));
    R(rec::ChannelYield) = syc;
    component(slot::Tubes);
    float syt = prop(propcode::Yield, tube, Ttube);
    // The stored master value helps out when the table has no yield, and an entered one overrules
    // both.
    if (!(syt > 0.f)) syt = m_.M(cells::bundle::TubeYieldStored);
    syt = given(in::TubeYieldGiven, syt);
    R(rec::TubeYield) = syt;

    // Expansion coefficients.
    component(c);
    const float aGiven = in(in::TshExpansionGiven) / kPerMillion;
    // An entered coefficient serves both temperatures; otherwise the metal and design temperatures
    // are looked up separately.
    R(rec::TshExpansion) = aGiven > 0.f ? aGiven : expansion(tsh, Tp);
    R(rec::TshExpansionAtDesign) = aGiven > 0.f ? aGiven : expansion(tsh, Ttsd);
    component(slot::Shell);
    float as = in(in::ShellExpansionGiven) > 0.f ? in(in::ShellExpansionGiven) / kPerMillion
                                                 : expansion(shell, Tsp);
    // With a band the shell word takes the band's coefficient, since the band is the wall that
    // meets the tubesheet.
    if (hasBand)
        as = in(in::BandExpansionGiven) > 0.f ? in(in::BandExpansionGiven) / kPerMillion
                                              : expansion(band, Tsp);
    R(rec::ShellExpansion) = as;
    R(rec::BandExpansion) = in(in::BandExpansionGiven) > 0.f
                                ? in(in::BandExpansionGiven) / kPerMillion
                                : (hasBand ? expansion(band, Tsm) : 0.f);
    component(headCylinder);
    const long acId = chId(in::FrontChannelExpansionGiven, in::RearChannelExpansionGiven);
    R(rec::ChannelExpansion) = in(acId) > 0.f ? in(acId) / kPerMillion : expansion(channel, Tcp);
    R(rec::ChannelExpansionAtTube) =
        in(acId) > 0.f ? in(acId) / kPerMillion : expansion(channel, Ttd);

    // The notes: G-note allowables, doubled yields and temperature limits.
    component(c);
    // Dividing by 0.85 takes a joint factor out of the table value: 17000 becomes 20000. The
    // design and operating sets change together, and for the tube the value at the tubesheet
    // temperature too.
    if (MATNOT(e_, tube, 0.f, 0.f).flag == 1.f)
        d.tubeAllowable /= kNoteFactor, o.tubeAllowable /= kNoteFactor, stt /= kNoteFactor;
    if (MATNOT(e_, shell, 0.f, 0.f).flag == 1.f)
        d.shellAllowable /= kNoteFactor, o.shellAllowable /= kNoteFactor;
    if (hasBand && MATNOT(e_, band, 0.f, 0.f).flag == 1.f)
        d.bandAllowable /= kNoteFactor, o.bandAllowable /= kNoteFactor;
    if (MATNOT(e_, channel, 0.f, 0.f).flag == 1.f)
        d.channelAllowable /= kNoteFactor, o.channelAllowable /= kNoteFactor;
    // The yields found above go into these calls, so the notes have to come after the yield block.
    const MaterialNotes tn = MATNOT(e_, tsh, s_.tshYield, Ttsd);
    R(rec::TshDoubledYield) = tn.doubled;
    s_.tshTempLimit = tn.temperatureLimit;
    const MaterialNotes sn = MATNOT(e_, shell, sys, Tsp);
    s_.shellDoubledYield = sn.doubled;
    s_.shellTempLimit = sn.temperatureLimit;
    const MaterialNotes cn = MATNOT(e_, channel, syc, Tcp);
    s_.channelDoubledYield = cn.doubled;
    s_.channelTempLimit = cn.temperatureLimit;
    // A limit of 0 means there is none and never triggers; reaching the limit exactly does.
    auto reached = [](float limit, float t) { return limit > 0.f && t >= limit; };
    if (reached(s_.tshTempLimit, Ttsd)) s_.creepFlag = kCreep;
    // The shell counts only where it is integral, index 1 or 2, and the channel likewise for 1 or
    // 3. These tests can only raise the flag, never clear it.
    if ((s_.configIndex == 1 || s_.configIndex == 2) && reached(s_.shellTempLimit, Tsd))
        s_.creepFlag = kCreep;
    if ((s_.configIndex == 1 || s_.configIndex == 3) && reached(s_.channelTempLimit, Ttd))
        s_.creepFlag = kCreep;
    // The overrides stand as given, after the note division.
    stt = given(in::TubeAllowableAtTshTemp, stt);
    d.tubeAllowable = given(in::TubeAllowableGiven, d.tubeAllowable);
    d.tshAllowable = given(in::TshAllowableGiven, d.tshAllowable);
    d.shellAllowable = given(in::ShellAllowableGiven, d.shellAllowable);
    d.channelAllowable = given(chId(in::FrontChannelAllowableGiven, in::RearChannelAllowableGiven),
                               d.channelAllowable);
    R(rec::TubeAllowableAtTsh) = stt;
    R(rec::TubeAllowable) = d.tubeAllowable;
    R(rec::TshAllowable) = d.tshAllowable;
    R(rec::TshAllowableCopy) = d.tshAllowable;
    R(rec::TshAllowableAtRef) = sRef;
    e_.uhx.floating.gov(gv::AllowableAtRef) = sRef;
    // The band's allowable stands for the shell when there is one, though the operating word keeps
    // the shell's own.
    R(rec::ShellAllowable) = d.bandAllowable > 0.f ? d.bandAllowable : d.shellAllowable;
    R(rec::ShellAllowableOperating) = o.shellAllowable;
    R(rec::BandAllowable) = d.bandAllowable;
    R(rec::ChannelAllowable) = d.channelAllowable;
    m_.M(ts::UhxAllowable, c + 4) = d.tshAllowable;
    m_.M(ts::UhxDesignTemp, c + 4) = Ttsd;
    component(c);
}

// Works out the tube figures from the yields, moduli and allowables just read, so it has to follow
// the materials step in a run and in a restart.
void SetUp::tubeData() {
    const float syt = R(rec::TubeYield);
    if (syt > 0.f) {
        // Tubesheet yield over tube yield: 30000 / 40000 is 0.75. The limited copy stops at 1, so
        // 45000 / 30000 = 1.5 is stored there as 1, while the plain ratio stays in its own word.
        const float fy = s_.tshYield / syt;
        J(jw::YieldRatio) = fy;
        const bool skip = std::find(std::begin(kNoRatioJoints), std::end(kNoRatioJoints),
                                    s_.tubeJointType) != std::end(kNoRatioJoints);
        // The warning reports a weak tubesheet at the joint and changes no value; the listed joint
        // types go without it.
        if (fy < kLowYieldRatio && !skip)
            PUTMSG(e_, code::msgno::LowYieldRatio, msg::Warning, 0, 0, 0, fy);
        J(jw::YieldRatioLimited) = std::min(fy, 1.f);
    }
    const float p = m_.M(cells::bundle::TubePitch);
    // Share of the pitch left between the holes: a pitch of 0.9375 with 0.75 tubes gives 0.2. A
    // missing pitch gives 0 instead of a division by 0.
    R(rec::Ligament) = p > 0.f ? (p - s_.dt) / p : 0.f;
    // Buckling constant Ct; without a tube yield strength it is 0 (the Euler branch).
    const float ratio = syt > 0.f ? s_.design.tubeModulus / syt : 0.f;
    // The slenderness at which column buckling changes branch: E = 29000000 and a yield of 25000
    // give a ratio of 1160 and Ct of about 151.3.
    R(rec::BucklingCt) =
        ratio > 0.f && std::isfinite(ratio) ? std::sqrt(2.f * kPi * kPi * ratio) : 0.f;
    if (!(syt > 0.f))
        statusLine(format("TSUFLT: component %ld: no tube yield strength; Ct = 0",
                          static_cast<long>(s_.component)));
    const float di = s_.dt - 2.f * s_.tt;
    // Radius of gyration of a round tube: dt = 0.75 and tt = 0.065 give di = 0.62 and a radius of
    // about 0.243.
    R(rec::TubeGyration) = std::sqrt(s_.dt * s_.dt + di * di) / 4.f;
    // The lower of two limits: an allowable of 20000 gives 16000, and a yield of 28000 gives
    // 14924, which is taken. With no yield the first stands alone.
    float tau = kShearFraction * s_.design.tshAllowable;
    if (s_.design.shearYield > 0.f) tau = std::min(tau, kShearYieldFraction * s_.design.shearYield);
    R(rec::ShearAllowable) = tau;
}

// Chooses the thickness the iteration begins with. The floating tubesheet starts from the value
// handed in, the stationary one from the run's start or a positive master value, and a net user or
// rating thickness overrules them all.
void SetUp::startThickness(float thickness) {
    float h = thickness;
    if (stationary()) {
        h = rcw(rc::StartThickness);
        if (m_.M(ts::FloatingStartThickness) > 0.f) h = m_.M(ts::FloatingStartThickness);
    }
    if (s_.netUserThickness > 0.f) h = s_.netUserThickness;
    // A start of 0 or less cannot start the iteration: the run's starting thickness.
    if (!(h > 0.f) || !std::isfinite(h)) {
        statusLine(
            format("TSUFLT: component %ld: starting thickness %g not positive; the "
                   "run's starting thickness %g is taken",
                   static_cast<long>(s_.component), static_cast<double>(h),
                   static_cast<double>(rcw(rc::StartThickness))));
        h = rcw(rc::StartThickness);
    }
    s_.h = h;
    e_.uhx.floating.gov(gv::Thickness) = h;
}

// Runs the whole chain for one tubesheet. The outcome is in the return value: the status argument
// is only set to 0 here, and an early return leaves the thickness as it came in.
FltTshSetUp SetUp::run(std::int64_t component, float& thickness, std::int64_t& status) {
    status = 0;
    s_.coneLogged = s_.modulusLogged = false;
    // A component below 1 means the stationary tubesheet; any other number has to be one of the
    // two tubesheet slots.
    s_.component = component < 1 ? slot::FrontTubesheet : static_cast<long>(component);
    if (s_.component != slot::FrontTubesheet && s_.component != slot::RearTubesheet) {
        statusLine(format("TSUFLT: component %lld is no tubesheet (11 or 12); no UHX result",
                          static_cast<long long>(component)));
        return FltTshSetUp::NoComponent;
    }
    // Turns slots 11 and 12 into 1 and 2, the index used for the joint pairs, the flange-load
    // columns and the Division 2 records.
    s_.index = s_.component - 10;
    // The type-25 channel belongs to the stationary tubesheet: its call starts it clean.
    if (stationary()) e_.uhx.floating.head25Data.fill(0.f);
    rcw(rc::CurrentComponent) = static_cast<float>(s_.component);
    entry();
    pressures();
    configuration();
    // Tested after the configuration step, which sets the letter, and before any load is written
    // for a plate that cannot be analysed.
    if (!stationary() && s_.floatingLetter == ' ') {
        statusLine(
            format("TSUFLT: rear head type %ld is none of 4, 5, 6, 8; the floating "
                   "tubesheet is not analysed by UHX-14",
                   s_.rearType));
        return FltTshSetUp::NoFloatingLetter;
    }
    flangeLoads();
    passStart();
    geometry(thickness);
    materials();
    tubeData();
    startThickness(thickness);
    return FltTshSetUp::Ready;
}

// Repeats the set-up within a call that has already run, so the component, letters and flange
// loads must be in the state. From Pass the allowances, temperatures and band are reloaded too;
// from any other point they stay, and work resumes at the geometry. The stationary tubesheet goes
// back to its starting thickness, while the floating one goes on from the value handed in.
void SetUp::restart(FltTshRestart from, float& thickness) {
    rcw(rc::CurrentComponent) = static_cast<float>(s_.component);
    if (from == FltTshRestart::Pass) passStart();
    geometry(thickness);
    materials();
    tubeData();
    startThickness(thickness);
}

}  // namespace

void floatingRestart(Engine& e, FltTshRestart from, float& thickness) {
    SetUp(e).restart(from, thickness);
}

FltTshSetUp floatingSetUp(Engine& e, std::int64_t component, float& thickness,
                          std::int64_t& status) {
    return SetUp(e).run(component, thickness, status);
}

}  // namespace kalvo
