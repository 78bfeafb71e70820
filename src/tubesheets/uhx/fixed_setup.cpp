// ASME UHX-13 fixed tubesheets: the call, the gathering of geometry, options, temperatures
// and flange loads, the shell band, the material properties of tubesheet, tubes, shell,
// band and channel in their design and operating sets, and the operating-case table.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/material.h"
#include "core/records/tshpairs.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/matnotes.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets/uhx/kettle.h"
#include "tubesheets/uhx/uhx.h"
#include "tubesheets/uhx/uhxprop.h"

namespace kalvo {
namespace {

namespace rec = uhxfix::rec;
namespace wk = uhxfix::work;
namespace jw = uhxfix::joint;
namespace ts = cells::tubesheet;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
// Tube allowable factor of a tube material of the reduced type index.
constexpr float kReducedTubeFactor = 0.13333334f;
// Works out to about 0.1333, the same value as the tube factor, so a looked-up allowable of 15000
// becomes 2000.
constexpr float kReducedTshFactor = 0.8f / 6.f;
// Allowables are divided by this, so the note raises them: 12000 becomes about 14118.
constexpr float kNoteFactor = 0.85f;  // a G note: allowable / 0.85
// Property lookups for moduli are multiplied by it and expansion coefficients divided by it, so an
// expansion of 6.7 is stored as 6.7e-6.
constexpr float kPerMillion = 1e6f;
constexpr float kUsModulusFactor = 1e6f;     // user moduli in 10^6 psi
constexpr float kMetricModulusFactor = 1e3f;  // user moduli in GPa to MPa
constexpr float kAmbientF = 70.f;
constexpr float kAmbientC = 20.f;
constexpr float kLowYieldRatio = 0.6f;
constexpr float kCapFactorDefault = 10.f;
constexpr float kCapRatio = 1.5f;
constexpr float kCapCountDefault = 3.f;
constexpr float kGammaStepSi = 0.025f;
constexpr float kGammaStepUs = 0.001f;
constexpr float kTenthStep = 0.1f;
constexpr float kAmbientOffset = 0.00001f;

// Pressure factors of the input tables for input unit systems 2 and 3.
constexpr float kTablePressureFactor2 = 0.1f;
// A table pressure of 10 becomes 1 under input unit system 2 and 0.1 under system 3.
constexpr float kTablePressureFactor3 = 0.01f;
constexpr float kInputUnits2 = 2.f;
constexpr float kInputUnits3 = 3.f;
constexpr float kDesignCode3 = 3.f;
constexpr long kSearchMode = 2;
constexpr long kDiffPressureMethod = 2;
constexpr long kBandGivenOnly = 2;
constexpr long kBandRaisedFrom = 1;
constexpr float kOn = 2.f;          // an option input that is on at 2
constexpr float kOnlyLarger = 1.f;  // input 296 = 1: W alone
constexpr float kNoFlangeExtension = 1.f;
constexpr float kSmallTypeIndexLast = 2.f;  // band type indices up to 2 take the shell allowance

// Every value other than the rear tubesheet reads as "front"; enter() has turned away components
// that are neither before a message uses this.
const char* sideName(long c) { return c == slot::RearTubesheet ? "rear" : "front"; }

// Fills the state, the output record and the joint words for one tubesheet call. enter() checks
// the component and runs entry(); restart() then redoes the thickness and geometry steps that the
// restart point calls for, always runs materials(), and runs tables() only when materials()
// reports Ready. The object holds nothing but references: what must last from one call to the next
// lives in the engine's FixTshState. That is why an entry and a later restart can use two separate
// SetUp objects, and why a restart depends on an earlier entry having filled that state.
class SetUp {
  public:
    // Binds references only, so the engine and the argument block must outlive the object. No
    // value is read or reset here.
    SetUp(Engine& e, FixTshArgs& a)
        : e_(e), a_(a), m_(e.master), s_(e.uhx.fixed.s), in_(e.input), mp_(e.materials.matProp) {}

    // Does the whole set-up in one go: enter(), then restart() from the outer loop.
    FixTshSetUp run();
    // Must come before the first restart(), because it sets the component, the pass flag and the
    // state the later steps read.
    FixTshSetUp enter();
    // Can be called repeatedly after enter(), each time from the step that has to be redone.
    FixTshSetUp restart(FixTshRestart from);

  private:
    // Returns a reference into the output record, so the same accessor both stores a word and
    // reads back what an earlier step stored.
    float& R(long w) { return e_.store.out(w); }
    float& J(long w) { return e_.uhx.joint.words(w); }
    float in(long id) const { return in_.cell(id); }
    // Words of the run record, by reference; writing CurrentComponent through it changes the
    // component that later calls work under.
    float& rcw(long w) { return e_.run.rc(w); }
    // A positive input value, else `otherwise`.
    float given(long id, float otherwise) const { return in(id) > 0.f ? in(id) : otherwise; }
    // PROP value of `code` for `material` at `temperature`.
    float prop(std::int64_t code, float material, float temperature) {
        return uhxProp(e_, code, material, temperature);
    }
    // Poisson's ratio (0.3 when the data have none); MatProp keeps the rest of the record.
    float general(float material, float temperature) {
        return uhxPoisson(e_, material, temperature);
    }
    // materials() switches this to the tubes, the shell or a head cylinder around groups of
    // lookups. It has to be set back to the tubesheet before the next tubesheet message or the
    // return.
    void component(float c) { rcw(rc::CurrentComponent) = c; }
    void statusLine(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }

    bool front() const { return s_.component == slot::FrontTubesheet; }

    void entry();
    void restartEntry(FixTshRestart from);
    void givenThicknessEntry();
    void geometry();
    FixTshSetUp materials();
    void tables();

    Engine& e_;
    FixTshArgs& a_;
    MasterArray& m_;
    // Refers to the engine's own state, so thickness, condition, load case and pass data survive
    // this object.
    FixTshState& s_;
    InputState& in_;
    MatPropBlock& mp_;
};

// Resets the state for one call and collects everything that does not depend on the trial
// thickness. It needs component and secondPass already set by enter(). On a second pass it leaves
// the thickness h, its control value and the work value as the first pass left them.
void SetUp::entry() {
    FixTshBlocks& fx = e_.uhx.fixed;
    rcw(rc::CurrentComponent) = static_cast<float>(s_.component);
    // Clearing comes first, since the lines below refill words of the same record.
    for (long w : rec::kClearedAtEntry) R(w) = 0.f;
    // Expansion-joint type and the type-96 jacket or joint.
    s_.jointType = toInt(in(in::ExpJointType));
    // Either of the first two no-pressure slots can hold the part; a type code counts only when
    // the slot also has a material.
    const long j1 = slot::FirstNoPressureSlot, j2 = slot::FirstNoPressureSlot + 1;
    s_.type96 = (m_.M(col::Material, j1) > 0.f && m_.M(col::TypeCode, j1) == code::uhx::kJointSlotType96) ||
                (m_.M(col::Material, j2) > 0.f && m_.M(col::TypeCode, j2) == code::uhx::kJointSlotType96);
    // Only a starting value: materials() raises it to 2 when the tubesheet design temperature
    // reaches the limit in the material notes.
    s_.creepFlag = toInt(in(in::CreepOption));
    // The nine-row operating-case input.
    for (long r = 1; r <= jw::kInputRows; ++r) {
        // The rows are copied as entered, without unit conversion. tables() applies the pressure
        // factor when it moves them into the case table, so scaling them here as well would count
        // it twice.
        J(jw::TubeMetalInputBase + r) = in(in::CaseTubeMetalTemp(r));
        J(jw::ShellMetalInputBase + r) = in(in::CaseShellMetalTemp(r));
        J(jw::TubePressureInputBase + r) = in(in::CaseTubePressure(r));
        J(jw::ShellPressureInputBase + r) = in(in::CaseShellPressure(r));
    }
    // Condition 1 is the corroded one and 2 the new one; the thickness and geometry steps add or
    // subtract the allowances by this value.
    s_.condition = 1;
    // Gives 1 for the front tubesheet (11) and 2 for the rear (12); it serves as the subscript of
    // the flange loads and the tubesheet pairs.
    s_.index = s_.component - 10;
    // The spring rates of the external expansion-joint analysis, corroded and new, at the
    // start of the front tubesheet's call.
    if (s_.index == 1) jointSpringRuns(e_);
    // Design mode: the differential expansion search needs a fixed thickness.
    s_.designMode = 0;
    // A second pass always runs with design mode 0.
    if (!s_.secondPass) {
        s_.designMode = toInt(m_.M(cells::general::Value128_17));
        // One fixed thickness, front or rear, is enough to keep the mode. With neither, any mode
        // falls back to 0, but only a requested search is worth a warning.
        if (!(m_.M(ts::FrontTshThkFixed) > 0.f) && !(m_.M(ts::RearTshThkFixed) > 0.f)) {
            if (s_.designMode == kSearchMode)
                PUTMSG(e_, code::msgno::NoExpansionSearch, msg::Warning);
            s_.designMode = 0;
        }
    }
    // Unit system and the factor of the user moduli.
    float& units = e_.uhx.rpt(uhxrpt::UnitSystem);
    // A unit system already in the report is kept; only an unset one is taken from the run.
    if (!(units > 0.f)) units = rcw(rc::UnitSystem);
    // A user modulus of 29 becomes 29e6 psi in US units, and one of 200 GPa becomes 200000 MPa in
    // metric units.
    s_.modulusFactor = units <= 1.f ? kUsModulusFactor : kMetricModulusFactor;
    s_.caseControl = toInt(in(in::UhxCaseControl));
    s_.shellHinge = s_.channelHinge = s_.hingedJoint = false;
    s_.givenThickness = 0.f;
    s_.capCounter = 0;
    s_.request = false;
    s_.newConditionStarted = s_.finalPassStarted = false;
    s_.channelAllowance = 0.f;
    s_.searchedGamma = 0.f;
    fx.flags(5) = 0;
    // These carry results from the first pass into the second, so they are cleared on the first
    // pass alone.
    if (!s_.secondPass) {
        fx.flags(6) = 0;
        s_.h = 0.f;
        s_.thicknessControl = 0.f;
        s_.workValue = 0.f;
    }
    // Pressure factor of the input tables.
    s_.pressureFactor = 1.f;
    // Under design code 3 the factor stays 1 whatever the input units are.
    if (m_.M(cells::general::DesignCodeSpec) != kDesignCode3) {
        if (in(in::UnitSystem) == kInputUnits2) s_.pressureFactor = kTablePressureFactor2;
        if (in(in::UnitSystem) == kInputUnits3) s_.pressureFactor = kTablePressureFactor3;
    }
    s_.bandJointFactor = m_.M(ts::BandJointFactor) > 0.f ? m_.M(ts::BandJointFactor) : 1.f;
    // Needs the pressure factor settled above. The scaled values also go to the master array, so
    // readers there must not scale them again.
    s_.tableShellPressure = in(in::TableShellPressure) * s_.pressureFactor;
    s_.tableTubePressure = in(in::TableTubePressure) * s_.pressureFactor;
    m_.M(cells::general::TableShellPressure) = s_.tableShellPressure;
    m_.M(cells::general::TableTubePressure) = s_.tableTubePressure;
    e_.uhx.rpt(uhxrpt::ShellSideFluidTemp1) = in(in::ShellSideFluidTemp1);
    e_.uhx.rpt(uhxrpt::TubeSideFluidTemp1) = in(in::TubeSideFluidTemp1);
    e_.uhx.rpt(uhxrpt::ShellSideFluidTemp2) = in(in::ShellSideFluidTemp2);
    e_.uhx.rpt(uhxrpt::TubeSideFluidTemp2) = in(in::TubeSideFluidTemp2);
    // Four design cases plus the nine operating rows make 13. A case number above designCases
    // therefore means an operating case.
    s_.loadCases = 13;
    s_.designCases = 4;
    s_.shearDiameter = given(in::ShearReferenceDiameter, m_.M(cells::bundle::ShearReferenceDiameter));
    // Design and minimum pressures.
    s_.shellDesignPressure = rcw(rc::ShellSideDesignPressure);
    s_.tubeDesignPressure = rcw(rc::TubeSideDesignPressure);
    fx.cases(uhxfix::env::ShellDesignPressure) = s_.shellDesignPressure;
    fx.cases(uhxfix::env::TubeDesignPressure) = s_.tubeDesignPressure;
    // The external pressure may be entered with either sign: 15 and -15 both give -15. An entry of
    // zero gives a negative zero, which still compares equal to 0 in the tests for a vacuum case.
    s_.shellMinPressure = -std::fabs(rcw(rc::ShellSideExtPressure));
    s_.tubeMinPressure = -std::fabs(rcw(rc::TubeSideExtPressure));
    R(rec::ShellMinPressure) = s_.shellMinPressure;
    R(rec::TubeMinPressure) = s_.tubeMinPressure;
    fx.cases(uhxfix::env::TubeMinPressure) = s_.tubeMinPressure;
    fx.cases(uhxfix::env::ShellMinPressure) = s_.shellMinPressure;
    s_.pressureMethod = toInt(in(in::GeneralValue101));
    s_.diffPressure = m_.M(cells::supports::Value102);
    // A warning only; the set-up goes on with the pressures as given.
    if (s_.pressureMethod == kDiffPressureMethod &&
        (s_.shellMinPressure < 0.f || s_.tubeMinPressure < 0.f))
        PUTMSG(e_, code::msgno::DiffPressureVacuum, msg::Warning);
    s_.tubeJointType = toInt(m_.M(cells::bundle::TubeJointType));
    s_.radialExpansion = toInt(in(in::RadialExpansionOption));
    // The flange loads of the report.
    const float W = a_(fixarg::BoltLoad);
    // Both loads start from the bolt load passed in, each replaced by its own positive input.
    s_.seatingLoad = given(in::FlangeSeatingLoadGiven, W);
    s_.operatingLoad = given(in::UntubedLoadGiven, W);
    // Unless the input asks for W alone, the loads of the body-flange calculation replace the two
    // just set.
    if (in(in::UntubedBothLoads) != kOnlyLarger) {
        // The bolt loads the body-flange calculation left for this tubesheet.
        const auto& loads = e_.flanges.flgLoad;
        s_.operatingLoad = loads(uhxfix::flgload::operating(s_.index));
        s_.seatingLoad = loads(uhxfix::flgload::seating(s_.index));
        // A given untubed load outranks the flange calculation and serves for both cases unless
        // seating has its own input. With 50000 given the two are 50000; with a seating load of
        // 60000 as well, operating stays 50000 and seating becomes 60000.
        if (in(in::UntubedLoadGiven) > 0.f) {
            s_.operatingLoad = s_.seatingLoad = in(in::UntubedLoadGiven);
            s_.seatingLoad = given(in::FlangeSeatingLoadGiven, s_.seatingLoad);
        }
    }
    R(rec::ShellDiameterGiven) = a_(fixarg::ShellDiameter);
    R(rec::ChannelDiameterGiven) = a_(fixarg::ChannelDiameter);
    R(rec::ShellThicknessGiven) = a_(fixarg::ShellThickness);
    R(rec::ChannelThicknessGiven) = a_(fixarg::ChannelThickness);
    // A layout code of zero leaves the engine's present pattern untouched.
    if (a_(fixarg::LayoutCode) > 0.f) e_.tubeLayout.patternCode = a_(fixarg::LayoutCode);
    R(rec::JointDimension) = given(in::JointDimensionGiven, a_(fixarg::JointDimension));
    s_.shellFluidMean = flowMeanTemp(e_, in::ShellSideFluidTemp1, in::ShellSideFluidTemp2);
    s_.tubeFluidMean = flowMeanTemp(e_, in::TubeSideFluidTemp1, in::TubeSideFluidTemp2);
    s_.bandOption = toInt(e_.tshFeedback.option(in(in::TubesheetShellFeedback)));
    s_.givenBand = 0.f;
    R(rec::BandThickness) = 0.f;
    a_(fixarg::Status) = 0.f;
    // The tubesheet corrosion allowances: shell side and tube side.
    rcw(rc::CurrentComponent) = static_cast<float>(s_.component);
    R(rec::TshShellSideCorrosion) = m_.M(front() ? ts::FrontTshCorAllowSS
                                                 : ts::RearTshCorAllowSS);
    R(rec::TshTubeSideCorrosion) = m_.M(front() ? ts::FrontTshCorAllowTS
                                                : ts::RearTshCorAllowTS);
    // A positive allowance in the side cells outranks the tubesheet's own value, and does so for
    // the front and the rear tubesheet alike.
    if (m_.M(cells::side::ShellSideTshCorrosion) > 0.f)
        R(rec::TshShellSideCorrosion) = m_.M(cells::side::ShellSideTshCorrosion);
    if (m_.M(cells::side::TubeSideTshCorrosion) > 0.f)
        R(rec::TshTubeSideCorrosion) = m_.M(cells::side::TubeSideTshCorrosion);
    R(rec::ThicknessCapFactor) = rcw(rc::UhxThicknessCapFactor) > 0.f
                                     ? rcw(rc::UhxThicknessCapFactor)
                                     : kCapFactorDefault;
    R(rec::CapRatio) = kCapRatio;
    R(rec::CapCount) = rcw(rc::UhxCapCount) > 0.f ? rcw(rc::UhxCapCount) : kCapCountDefault;
    R(rec::PassCount) = 1.f;
    // A negative argument becomes 0, which the later steps read as "no thickness given".
    s_.givenThickness = std::max(a_(fixarg::GivenThickness), 0.f);
    R(rec::GivenThickness) = s_.givenThickness;
    // Both the input and the argument are in millionths per degree, so the division applies to
    // whichever one is chosen.
    R(rec::ShellMeanExpansion) =
        given(in::ShellExpansionGiven, a_(fixarg::ShellExpansion)) / kPerMillion;
    R(rec::TubeMeanExpansion) =
        given(in::TubeExpansionGiven, a_(fixarg::TubeExpansion)) / kPerMillion;
    // Tube data and temperatures.
    s_.dt = a_(fixarg::TubeDiameter);
    s_.tt = a_(fixarg::TubeWall);
    R(rec::ShellDesignTemp) = a_(fixarg::ShellTemp);
    // Without a tube temperature the hotter of the two side design temperatures stands in for it.
    R(rec::TubeDesignTemp) = a_(fixarg::TubeTemp) > 0.f
                                 ? a_(fixarg::TubeTemp)
                                 : std::max(m_.M(cells::side::ShellSideDesignTemp),
                                            m_.M(cells::side::TubeSideDesignTemp));
    // One tube diameter is added to a given lane: 1.0 with a 0.75 tube gives 1.75. Without a lane
    // the result stays 0 instead of becoming a lane one tube wide.
    s_.passLane = m_.M(cells::bundle::PassLaneGiven) > 0.f
                      ? m_.M(cells::bundle::PassLaneGiven) + s_.dt
                      : 0.f;
    const float tsm = m_.M(cells::side::ShellSideMeanMetalTemp);
    const float ttm = m_.M(cells::side::TubeSideMeanMetalTemp);
    R(rec::ShellMetalTemp) = tsm;
    const TshSideTemps sides = tubesheetSideTemps(e_, !front(), s_.shellFluidMean,
                                                  s_.tubeFluidMean,
                                                  e_.store.work(wk::ShellMetalTemp), ttm);
    R(rec::ShellSideTemp) = sides.shell;
    R(rec::TubeMetalTemp) = ttm;
    R(rec::TubeSideTemp) = sides.channel;
    R(rec::ChannelOperatingTemp) = sides.channelOperating;
    // Ambient temperature.
    float ta = kAmbientF;
    // The metric default is 70 F converted, about 21.1 C. The design-code rule below then replaces
    // it where it applies, so the order of the two matters.
    if (rcw(rc::UnitSystem) >= 2.f) ta = TMPCNV(kAmbientF, 1.f);
    // Under design codes 2 and up the test is at 20 C, which a US job states as 68 F.
    if (rcw(rc::DesignCodeCopy) >= 2.f)
        ta = rcw(rc::UnitSystem) >= 2.f ? kAmbientC : TMPCNV(kAmbientC, 2.f);
    // The user's ambient temperature outranks both defaults. Zero counts as not given.
    if (in(in::AmbientTempGiven) != 0.f) ta = in(in::AmbientTempGiven);
    s_.ambient = ta;
    R(rec::AmbientTemp) = ta;
    // From the driver's work record.
    a_(fixarg::LaneClass) = e_.store.work(wk::LaneClass);
    R(rec::ChannelCorrosion) = e_.store.work(wk::ChannelCorrosion);
    R(rec::ShellCorrosion) = e_.store.work(wk::ShellCorrosion);
    R(rec::DriverValue109) = e_.store.work(wk::Value109);
    s_.bandMaterial = e_.store.work(wk::BandMaterial);
    // Replaces the zero set earlier; from here on a positive value means the job supplied a band.
    s_.givenBand = e_.store.work(wk::BandThickness);
    R(rec::BandThicknessGiven) = s_.givenBand;
    // The shell band.
    s_.bandThickness = m_.M(front() ? ts::FrontTshBandDemand : ts::RearTshBandDemand) -
                       m_.M(cells::cylinder::ShellDemandAllowance);
    R(rec::BandThicknessCopy) = s_.bandThickness;
    // With this option only a band the job gives counts, so a thickness derived from the demand is
    // dropped.
    if (s_.bandOption == kBandGivenOnly && !(s_.givenBand > 0.f)) s_.bandThickness = 0.f;
    s_.bandCorrosion = 0.f;
    // A band exists when it is given or when the demand leaves a positive thickness. Without one,
    // corrosion and thickness stay as they are and the band material is not defaulted to the
    // shell's.
    if (s_.givenBand > 0.f || s_.bandThickness > 0.f) {
        if (!(s_.bandMaterial > 0.f)) s_.bandMaterial = a_(fixarg::ShellMaterial);
        m_.M(ts::ShellBandMaterial) = s_.bandMaterial;
        // The returned Poisson's ratio is not used. The call is made to load the band material's
        // record, whose type index decides next whether the shell's corrosion allowance applies.
        general(s_.bandMaterial, a_(fixarg::ShellTemp));
        s_.bandCorrosion =
            mp_(matprop::TypeIndex) <= kSmallTypeIndexLast ? R(rec::ShellCorrosion) : 0.f;
        // A positive band corrosion input replaces the allowance taken from the shell.
        s_.bandCorrosion = given(in::BandCorrosion, s_.bandCorrosion);
        // The demand thickness has priority; the given band is used only when there is none. A
        // given 0.75 with 0.125 corrosion leaves 0.625.
        if (!(s_.bandThickness > 0.f)) s_.bandThickness = s_.givenBand - s_.bandCorrosion;
    }
    R(rec::BandThickness) = s_.bandThickness;
    R(rec::BandThicknessCopy) = s_.bandThickness;
    R(rec::BandMaterial) = s_.bandMaterial;
    // The raised option is held apart so that bandOption keeps the user's choice: option 1 counts
    // as 2 once there is a band.
    s_.bandOptionRaised = s_.bandOption;
    if (s_.bandOption == kBandRaisedFrom && s_.bandThickness > 0.f) s_.bandOptionRaised = 2;
    if (e_.store.work(wk::BandLength) > 0.f)
        m_.M(cells::side::ShellBandLengthGiven) = e_.store.work(wk::BandLength);
}

// Relies on the order of the FixTshRestart values: a lower one starts earlier and redoes more.
// Only an outer-loop restart on the first pass puts h back to the start thickness, and that must
// happen before a given thickness can replace it. The geometry is redone for each restart that
// comes here.
void SetUp::restartEntry(FixTshRestart from) {
    if (from == FixTshRestart::OuterLoop && !s_.secondPass) s_.h = rcw(rc::StartThickness);
    if (from <= FixTshRestart::GivenThickness) givenThicknessEntry();
    geometry();
}

// Settles the tubesheet thickness first, because the unsupported span and the metal temperature
// lookup both take h. With no given thickness h keeps the value it came in with.
void SetUp::givenThicknessEntry() {
    // The corroded condition takes both allowances off: 2.0 with 0.125 on each side gives 1.75.
    // The new condition uses the full 2.0.
    if (s_.givenThickness > 0.f)
        s_.h = s_.condition == 1 ? s_.givenThickness - R(rec::TshShellSideCorrosion) -
                                       R(rec::TshTubeSideCorrosion)
                                 : s_.givenThickness;
    // Radius of gyration of a tube from its outer and inner diameters. For 0.75 outside and a
    // 0.065 wall the inner diameter is 0.62, giving sqrt(0.5625 + 0.3844) / 4, about 0.243.
    const float inner = s_.dt - 2.f * s_.tt;
    s_.gyration = std::sqrt(s_.dt * s_.dt + inner * inner) / 4.f;
    R(rec::TubeGyration) = s_.gyration;
    const float span = e_.store.work(wk::TubeSpan);
    FixTshCalls& calls = e_.uhx.fixed.calls;
    // The span routine is optional; when none is installed the driver's span is used as it is.
    float lt = calls.unsupportedSpan ? calls.unsupportedSpan(e_, span, s_.h) : span;
    // A span that is not finite becomes 0, which makes the slenderness 0 as well and keeps
    // infinities out of the record.
    if (!std::isfinite(lt)) lt = 0.f;
    s_.unsupportedSpan = lt;
    R(rec::UnsupportedSpan) = lt;
    R(rec::Slenderness) = s_.gyration > 0.f ? lt / s_.gyration : 0.f;
    // Tubesheet metal temperatures of the load case last worked on.
    const bool operatingCase = s_.loadCase > s_.designCases;
    float loadCase = static_cast<float>(s_.loadCase);
    float out1 = 0.f, out2 = 0.f;
    TBFOUN(e_, s_.h, out1, out2, operatingCase ? R(rec::TubeMetalTemp) : 0.f,
           operatingCase ? R(rec::ShellMetalTemp) : 0.f, loadCase);
    s_.finTemp = out1;
    // A zero from TBFOUN is taken as no result, and the stored mean metal temperature is used.
    float tp = out2 != 0.f ? out2 : m_.M(cells::general::TubesheetMeanMetalTemp);
    // The user's own mean metal temperature comes last and so outranks both sources above.
    if (in(in::TubesheetMeanMetalTemp) != 0.f && in_.given(in::TubesheetMeanMetalTemp) != 0.f)
        tp = in(in::TubesheetMeanMetalTemp);
    s_.operatingTemp = tp;
    R(rec::OperatingTshTemp) = tp;
    e_.uhx.rpt(uhxrpt::OperatingTshTemp) = tp;
    // The fallback here is the stored mean temperature, not the operating temperature just found,
    // so the two can differ.
    R(rec::TshExpansionTemp) = in(in::TshExpansionTemp) != 0.f
                                   ? in(in::TshExpansionTemp)
                                   : m_.M(cells::general::TubesheetMeanMetalTemp);
    R(rec::TshOutsideDiameter) = e_.store.work(front() ? wk::FrontTshOD : wk::RearTshOD);
}

// Sets diameters, thicknesses and the shell metal area for the current condition, so it has to be
// rerun whenever the condition changes. It reads the corrosion allowances and the band thickness
// that entry() prepared.
void SetUp::geometry() {
    R(rec::GoverningCase) = 0.f;
    s_.passWork = {};
    const float config = a_(fixarg::Configuration);
    R(rec::Configuration) = config;
    // Clamped so that the letter stays within a to d: 3 gives c, 0 gives a and 7 gives d. The
    // record keeps the number as passed.
    const long cfg = std::clamp(toInt(config), 1L, 4L);
    s_.configLetter = static_cast<char>('a' + cfg - 1);
    // Tests the unclamped number, so an out-of-range configuration that shows as d does not pick
    // up this value.
    if (toInt(config) == 4 &&
        m_.M(col::Material, slot::FrontShellFlange + s_.index - 1) > 0.f)
        R(rec::ConfigDValue) = m_.M(cells::flange::ConfigDRecordValue);
    // The new condition keeps its own geometry: the diameters as passed, the thicknesses
    // with their allowances.
    const bool fresh = s_.condition == 2;
    // Corrosion widens the bore on both sides: a diameter of 40 with an allowance of 0.125 becomes
    // 40.25 in the corroded condition. The thickness as passed is the corroded one, which is why
    // the new condition adds the allowance to it instead.
    const float Ds = a_(fixarg::ShellDiameter) + (fresh ? 0.f : 2.f * R(rec::ShellCorrosion));
    const float Dc = a_(fixarg::ChannelDiameter) + (fresh ? 0.f : 2.f * R(rec::ChannelCorrosion));
    R(rec::ShellDiameter) = Ds;
    R(rec::ShellDiameterCopy) = Ds;
    R(rec::ChannelDiameter) = Dc;
    R(rec::ChannelDiameterCopy) = Dc;
    s_.cladValue = m_.M(front() ? cells::cylinder::FrontCylLimit : cells::cylinder::RearCylLimit);
    const float tsh = a_(fixarg::ShellThickness) + (fresh ? R(rec::ShellCorrosion) : 0.f);
    R(rec::ChannelThickness) = a_(fixarg::ChannelThickness) + s_.channelAllowance;
    R(rec::ShellThicknessCopy) = tsh;
    R(rec::ShellThickness) = tsh;
    // Ring area from the shell's own wall: a diameter of 40 and a thickness of 0.5 give pi *
    // (20.5^2 - 20^2), about 63.6.
    const float ri = Ds / 2.f, ro = (Ds + 2.f * tsh) / 2.f;
    R(rec::ShellMetalArea) = kPi * (ro * ro - ri * ri);
    // Done last on purpose: the band replaces the working thickness, while the metal area and the
    // thickness copy stay with the shell's own wall.
    if (s_.bandThickness > 0.f) R(rec::ShellThickness) = s_.bandThickness;
}

// Fills two property sets: design at the design temperatures and operating at the metal
// temperatures. Steps depend on earlier ones: the notes need the yields, the corrected allowables
// need the notes, and the yield ratio and Ct need the final yields. A missing tube or tubesheet
// allowable ends the method early, with the later words not set by this call.
FixTshSetUp SetUp::materials() {
    FixTshProps& d = s_.design;
    FixTshProps& o = s_.operating;
    const float c = static_cast<float>(s_.component);
    const float T = a_(fixarg::TshTemp), Ts = a_(fixarg::ShellTemp), Tc = a_(fixarg::ChannelTemp);
    const float Tt = R(rec::TubeDesignTemp), Tp = R(rec::OperatingTshTemp);
    const float Tsm = R(rec::ShellMetalTemp), Ttm = R(rec::TubeMetalTemp);
    const float Tco = R(rec::ChannelOperatingTemp), Ta = R(rec::AmbientTemp);
    const float shell = a_(fixarg::ShellMaterial), channel = a_(fixarg::ChannelMaterial);
    const float tube = a_(fixarg::TubeMaterial), tsh = a_(fixarg::TshMaterial);
    const float band = s_.bandMaterial;
    const float mf = s_.modulusFactor;
    // 11 gives 2 and 12 gives 3.
    const float headCylinder = c - 9.f;  // the front or rear head cylinder
    const float tubes = static_cast<float>(slot::Tubes);
    // Lookups come back in millions and are scaled here, so this lambda must not be given a user
    // modulus, which has its own factor.
    auto modulus = [&](float material, float temperature) {
        return prop(propcode::Modulus, material, temperature) * kPerMillion;
    };
    auto expansion = [&](float material, float temperature) {
        return prop(propcode::Expansion, material, temperature) / kPerMillion;
    };
    // Returns 0 when nothing is given, so callers can test the result and fall back on a lookup.
    auto userModulus = [&](long id) { return in(id) > 0.f ? in(id) * mf : 0.f; };

    // The kettle shell's applicability check of the reducer and cylinder.
    if (m_.M(cells::general::ExchangerKind) ==
            static_cast<float>(code::ExchangerKind::FixedTubesheets) &&
        m_.M(cells::cylinder::ShellType) == static_cast<float>(code::kKettleShellCode60)) {
        // The check names the reducer in its warning; the tubesheet's own messages after it
        // name the tubesheet again.
        const float current = rcw(rc::CurrentComponent);
        s_.kettleApplicable = FFEJLM(e_);
        rcw(rc::CurrentComponent) = current;
    }

    // Poisson's ratios and type indices.
    R(rec::ShellPoisson) = given(in::ShellPoissonGiven, general(shell, Ts));
    // The lookup runs even when the user gives the ratio, because both arguments of given() are
    // evaluated.
    R(rec::ChannelPoisson) =
        given(front() ? in::FrontChannelPoissonGiven : in::RearChannelPoissonGiven,
              general(channel, Tc));
    R(rec::TubePoisson) = general(tube, Tt);
    // Type index and group must be read before the next call of general(), which loads another
    // material's record over this one. The tubesheet's index below follows the same rule.
    s_.tubeTypeIndex = mp_(matprop::TypeIndex);
    s_.tubeGroup = mp_(matprop::GroupCode);
    const float nu = general(tsh, T);
    s_.tshTypeIndex = mp_(matprop::TypeIndex);
    R(rec::TshPoisson) = given(in::TshPoissonGiven, nu);
    s_.tubeFactor = s_.tubeTypeIndex == code::uhx::kReducedTypeIndex ? kReducedTubeFactor : 1.f;

    // Moduli.
    const float etGiven = userModulus(in::div2::TubeModulus);
    // The modulus at the tubesheet temperature has its own input; the general tube modulus input
    // does not affect it.
    s_.tubeModulusAtTsh = in(in::TubeModulusAtTshTemp) > 0.f
                              ? in(in::TubeModulusAtTshTemp) * mf
                              : modulus(tube, T);
    // A given tube modulus serves both sets. For the tubesheet, shell, band and channel a given
    // modulus replaces the design value only, and the operating value is always looked up.
    d.tubeModulus = etGiven > 0.f ? etGiven : modulus(tube, Tt);
    R(rec::TubeModulus) = d.tubeModulus;
    o.tubeModulus = etGiven > 0.f ? etGiven : modulus(tube, Ttm);
    d.tshModulus = in(in::TshModulusGiven) > 0.f ? userModulus(in::TshModulusGiven) : modulus(tsh, T);
    o.tshModulus = modulus(tsh, Tp);
    d.shellModulus =
        in(in::ShellModulusGiven) > 0.f ? userModulus(in::ShellModulusGiven) : modulus(shell, Ts);
    R(rec::ShellModulus) = d.shellModulus;
    o.shellModulus = modulus(shell, Tsm);
    d.bandModulus =
        in(in::BandModulusGiven) > 0.f ? userModulus(in::BandModulusGiven) : modulus(band, Ts);
    R(rec::BandModulus) = d.bandModulus;
    o.bandModulus = modulus(band, Tsm);
    const long ecId = front() ? in::FrontChannelModulusGiven : in::RearChannelModulusGiven;
    if (in(ecId) > 0.f) {
        d.channelModulus = userModulus(ecId);
    } else {
        // The design lookup for the channel runs under the head cylinder's component number and
        // then returns to the tubesheet's.
        component(headCylinder);
        d.channelModulus = modulus(channel, Tc);
        component(c);
    }
    R(rec::ChannelModulus) = d.channelModulus;
    o.channelModulus = modulus(channel, Tco);

    // Tube allowables, with the factor of the reduced type index and the G note.
    component(tubes);
    const float stTsh = prop(propcode::Allowable, tube, T) * s_.tubeFactor;
    const float stOp = prop(propcode::Allowable, tube, Tp) * s_.tubeFactor;
    const float stTt = prop(propcode::Allowable, tube, Tt) * s_.tubeFactor;
    const float stTtm = prop(propcode::Allowable, tube, Ttm) * s_.tubeFactor;
    component(c);
    // The note correction multiplies the reduced-type factor already applied, so a tube material
    // can carry both.
    const float tubeNote = MATNOT(e_, tube, 0.f, Tt).flag == 1.f ? 1.f / kNoteFactor : 1.f;
    // A given allowable is used as entered: neither the reduced factor nor the note correction
    // touches it.
    d.tubeAllowableAtTsh = given(in::TubeAllowableAtTshTemp, stTsh * tubeNote);
    o.tubeAllowableAtTsh = stOp * tubeNote;
    d.tubeAllowable = given(in::TubeAllowableGiven, stTt * tubeNote);
    o.tubeAllowable = stTtm * tubeNote;
    R(rec::TubeAllowableAtTsh) = d.tubeAllowableAtTsh;
    R(rec::TubeAllowable) = d.tubeAllowable;
    // Stops only when both design allowables are missing; with one of them the calculation goes
    // on.
    if (!(d.tubeAllowable > 0.f) && !(d.tubeAllowableAtTsh > 0.f)) {
        statusLine(format("TSUFIX: component %ld (%s tubesheet): no tube allowable stress at the "
                          "tube design temperature %g or at the tubesheet temperature %g; no "
                          "UHX result",
                          s_.component, sideName(s_.component), static_cast<double>(Tt),
                          static_cast<double>(T)));
        return FixTshSetUp::NoTubeAllowable;
    }

    // The clad layer and the tubesheet allowable.
    const float clad = m_.M(col::Material, s_.component + 4);
    // The tubesheet's clad layer sits four slots above the tubesheet, at 15 or 16. Without a clad
    // material its allowable is 0, and so is the cladding credit.
    s_.cladAllowable = clad > 0.f ? prop(propcode::Allowable, clad, T) : 0.f;
    R(rec::CladAllowable) = s_.cladAllowable;
    float S = e_.store.work(wk::TshAllowableGiven);
    // An allowable from the driver's work record is final; the reduced factor applies only to a
    // value looked up here.
    if (!(S > 0.f)) {
        S = prop(propcode::Allowable, tsh, T);
        if (s_.tshTypeIndex == code::uhx::kReducedTypeIndex) S *= kReducedTshFactor;
    }
    d.tshAllowable = S;
    R(rec::TshAllowable) = S;
    R(rec::TshAllowableCopy) = S;
    // Only the first pass writes to the master array. The credit is the clad allowable over the
    // tubesheet's, at most 1: 12000 over 20000 gives 0.6. It is stored before the check below, so
    // a failed tubesheet leaves a credit of 0 and not an old one.
    if (!s_.secondPass) {
        m_.M(ts::UhxAllowable, s_.component + 4) = S;
        m_.M(ts::UhxDesignTemp, s_.component + 4) = T;
        // Cladding credit: none without a tubesheet allowable.
        m_.M(front() ? ts::FrontCladFactor : ts::RearCladFactor) =
            S > 0.f ? std::min(1.f, s_.cladAllowable / S) : 0.f;
    }
    if (!(S > 0.f)) {
        statusLine(format("TSUFIX: component %ld (%s tubesheet): no tubesheet allowable stress at "
                          "the design temperature %g; no UHX result",
                          s_.component, sideName(s_.component), static_cast<double>(T)));
        return FixTshSetUp::NoTshAllowable;
    }
    // A given yield holds at both temperatures, so design and operating then share one value.
    d.tshYield = given(in::div2::TubesheetYield, prop(propcode::Yield, tsh, T));
    o.tshYield = given(in::div2::TubesheetYield, prop(propcode::Yield, tsh, Tp));
    o.tshAllowable = prop(propcode::Allowable, tsh, Tp);
    s_.tshAmbientAllowable = prop(propcode::Allowable, tsh, Ta);
    R(rec::TshAmbientAllowable) = s_.tshAmbientAllowable;

    // Shell, band and channel allowables.
    d.shellAllowable = prop(propcode::Allowable, shell, Ts);
    o.shellAllowable = prop(propcode::Allowable, shell, Tsm);
    d.bandAllowable = prop(propcode::Allowable, band, Ts);
    o.bandAllowable = prop(propcode::Allowable, band, Tsm);
    d.channelAllowable = prop(propcode::Allowable, channel, Tc);
    o.channelAllowable = prop(propcode::Allowable, channel, Tco);

    // Expansion coefficients.
    const float alphaGiven = in(in::TshExpansionGiven) / kPerMillion;
    // A given coefficient also replaces the one at the expansion temperature just below, so it is
    // treated as independent of temperature.
    R(rec::TshExpansion) = alphaGiven > 0.f ? alphaGiven : expansion(tsh, T);
    R(rec::TshExpansionAtExpTemp) =
        alphaGiven > 0.f ? alphaGiven : expansion(tsh, R(rec::TshExpansionTemp));
    const long acId = front() ? in::FrontChannelExpansionGiven : in::RearChannelExpansionGiven;
    if (in(acId) > 0.f) {
        R(rec::ChannelExpansion) = in(acId) / kPerMillion;
        R(rec::ChannelExpansionAtTube) = in(acId) / kPerMillion;
    } else {
        // The component stays on the head cylinder after these lookups; the yield section switches
        // it further and then restores the tubesheet.
        component(headCylinder);
        R(rec::ChannelExpansion) = expansion(channel, Tc);
        R(rec::ChannelExpansionAtTube) = expansion(channel, R(rec::TubeSideTemp));
    }
    R(rec::ShellOwnExpansion) = expansion(shell, R(rec::ShellSideTemp));
    R(rec::BandOwnExpansion) = band > 0.f ? expansion(band, R(rec::ShellSideTemp)) : 0.f;
    // Order of choice: the user's shell coefficient, then the band's if there is a band material,
    // then the shell's own.
    R(rec::ShellSideExpansion) =
        given(in::ShellExpansionGiven, 0.f) > 0.f
            ? in(in::ShellExpansionGiven) / kPerMillion
            : (band > 0.f ? R(rec::BandOwnExpansion) : R(rec::ShellOwnExpansion));
    R(rec::BandExpansion) = in(in::BandExpansionGiven) > 0.f
                                ? in(in::BandExpansionGiven) / kPerMillion
                                : expansion(band, Tsm);

    // Yields.
    if (in(in::ShellYieldGiven) > 0.f) {
        // One given shell yield serves both sets; otherwise each set is looked up at its own
        // temperature.
        d.shellYield = o.shellYield = in(in::ShellYieldGiven);
    } else {
        component(static_cast<float>(slot::Shell));
        d.shellYield = prop(propcode::Yield, shell, Ts);
        o.shellYield = prop(propcode::Yield, shell, RNDINC(Tsm, -1.f, kTenthStep));
    }
    R(rec::ShellYield) = d.shellYield;
    const float bandYield = given(in::BandYieldGiven, prop(propcode::Yield, band, Ts));
    R(rec::BandYield) = bandYield;
    float channelYield = in(in::ChannelYieldGiven);
    if (!(channelYield > 0.f)) {
        component(headCylinder);
        channelYield = prop(propcode::Yield, channel, Tc);
    }
    R(rec::ChannelYield) = channelYield;
    const float storedYield = m_.M(cells::bundle::TubeYieldStored);
    if (in(in::TubeYieldGiven) > 0.f) {
        s_.tubeYield = s_.tubeYieldAtTsh = in(in::TubeYieldGiven);
    } else {
        component(tubes);
        s_.tubeYield = prop(propcode::Yield, tube, Tt);
        // The yield stored with the bundle steps in when the material data have none, here and at
        // the tubesheet temperature.
        if (!(s_.tubeYield > 0.f)) s_.tubeYield = storedYield;
        s_.tubeYieldAtTsh = prop(propcode::Yield, tube, T);
        if (!(s_.tubeYieldAtTsh > 0.f)) s_.tubeYieldAtTsh = storedYield;
    }
    R(rec::TubeYield) = s_.tubeYield;
    component(c);

    // The tubesheet notes: temperature limit and doubled yields.
    const MaterialNotes tn = MATNOT(e_, tsh, d.tshYield, T);
    // A limit of 0 means the notes set none, so the test below needs the limit to be positive
    // first.
    s_.tshTempLimit = tn.temperatureLimit;
    d.tshDoubledYield = tn.doubled;
    R(rec::TshDoubledYield) = tn.doubled;
    // Copies three characters whatever the note holds, so both the note code and the target need
    // room for at least three.
    std::copy_n(tn.code.view().begin(), 3, s_.tshNote.begin());
    // Reaching the limit exactly already counts. The flag then overrides the creep option taken
    // from the input.
    if (s_.tshTempLimit > 0.f && T >= s_.tshTempLimit) {
        s_.creepFlag = 2;
        PUTMSG(e_, code::msgno::TshNoteTempLimit, msg::Note);
    }
    o.tshDoubledYield = MATNOT(e_, tsh, o.tshYield, Tp).doubled;

    // The flanged extension of a gasketed configuration.
    if (toInt(a_(fixarg::Configuration)) != 1 && !s_.secondPass) {
        // The design and ambient pairs must be complete before TSFLEX runs, since it works on this
        // block. Configuration 1 and second passes leave the pairs alone.
        TshPairs& p = e_.tshPairs;
        p.pair(tshpair::DesignAllowable, s_.index) = S;
        p.pair(tshpair::AmbientAllowable, s_.index) = s_.tshAmbientAllowable;
        p.pair(tshpair::DesignTemp, s_.index) = T;
        p.pair(tshpair::AmbientTemp, s_.index) = Ta;
        if (in(in::NoCodeFlangedExtension) != kNoFlangeExtension) TSFLEX(p, s_.index);
    }

    // Shell, band and channel notes: doubled yields, temperature limits, G-note allowables.
    o.shellDoubledYield = MATNOT(e_, shell, o.shellYield, Ts).doubled;
    // The notes are fetched twice for the shell because the doubled yield depends on the yield
    // passed in; limit, code and flag are taken from the design call.
    const MaterialNotes sn = MATNOT(e_, shell, d.shellYield, Ts);
    d.shellDoubledYield = sn.doubled;
    s_.shellTempLimit = sn.temperatureLimit;
    std::copy_n(sn.code.view().begin(), 3, s_.shellNote.begin());
    const MaterialNotes bn = MATNOT(e_, band, bandYield, Ts);
    // Band and channel have one yield each, found at the design temperature, so their doubled
    // yield is shared by both sets.
    d.bandDoubledYield = o.bandDoubledYield = bn.doubled;
    s_.bandTempLimit = bn.temperatureLimit;
    std::copy_n(bn.code.view().begin(), 3, s_.bandNote.begin());
    const MaterialNotes cn = MATNOT(e_, channel, channelYield, Tc);
    d.channelDoubledYield = o.channelDoubledYield = cn.doubled;
    s_.channelTempLimit = cn.temperatureLimit;
    std::copy_n(cn.code.view().begin(), 3, s_.channelNote.begin());
    // Raises design and operating allowables together. It has to come before the user's values
    // below, which must not be raised.
    if (sn.flag == 1.f) d.shellAllowable /= kNoteFactor, o.shellAllowable /= kNoteFactor;
    if (bn.flag == 1.f) d.bandAllowable /= kNoteFactor, o.bandAllowable /= kNoteFactor;
    if (cn.flag == 1.f) d.channelAllowable /= kNoteFactor, o.channelAllowable /= kNoteFactor;
    // User allowables replace the design values only; the operating ones keep the looked-up,
    // note-corrected figures.
    d.shellAllowable = given(in::ShellAllowableGiven, d.shellAllowable);
    d.bandAllowable = given(in::BandAllowableGiven, d.bandAllowable);
    d.channelAllowable = given(
        front() ? in::FrontChannelAllowableGiven : in::RearChannelAllowableGiven, d.channelAllowable);
    R(rec::ShellAllowable) = d.shellAllowable;
    R(rec::ChannelAllowable) = d.channelAllowable;

    // Tube-to-tubesheet yield ratio. Each tubesheet warns of its own low ratio; the joint
    // record keeps the stationary (front) tubesheet's, the one whose tube joint is checked
    // and printed, so that the rear tubesheet's call does not overwrite it with the ratio of
    // another material.
    if (!s_.secondPass && s_.tubeYieldAtTsh > 0.f) {
        // A tubesheet yield of 15 against a tube yield of 30 gives 0.5 and a warning, unless the
        // joint type is on the exempt list. The positive tube yield tested above prevents a
        // division by zero.
        const float r = d.tshYield / s_.tubeYieldAtTsh;
        const auto& skip = code::uhx::kNoYieldRatioJoints;
        if (r < kLowYieldRatio &&
            std::find(skip.begin(), skip.end(), s_.tubeJointType) == skip.end())
            PUTMSG(e_, code::msgno::LowYieldRatio, msg::Warning, 0, 0, 0, r);
        if (front()) {
            J(jw::YieldRatio) = r;
            // The limited copy never exceeds 1: yields of 30 and 25 give 1.2 in one word and 1 in
            // the other.
            J(jw::YieldRatioLimited) = std::min(r, 1.f);
        }
    }

    if (R(rec::TemaExpansion) <= 0.f)
        R(rec::TemaExpansion) = std::max(a_(fixarg::TemaExpansion1), a_(fixarg::TemaExpansion2));
    R(rec::TemaSecondExpansion) = a_(fixarg::TemaExpansion2);
    const float p = a_(fixarg::Pitch);
    // Ligament as a fraction of the pitch: 0.9375 with a 0.75 tube gives 0.2. A missing pitch
    // gives 0 instead of a division by zero.
    R(rec::Ligament) = p > 0.f ? (p - s_.dt) / p : 0.f;
    // Tube buckling constant Ct; without a tube yield the buckling check takes the Euler
    // branch.
    const float ratio = s_.tubeYield > 0.f ? d.tubeModulus / s_.tubeYield : 0.f;
    // Ct = sqrt(2 pi^2 E / Sy). With E = 29e6 and a yield of 30000 the ratio is about 967 and Ct
    // about 138.
    s_.ct = ratio > 0.f && std::isfinite(ratio) ? std::sqrt(2.f * kPi * kPi * ratio) : 0.f;
    if (!(s_.tubeYield > 0.f))
        statusLine(format("TSUFIX: component %ld (%s tubesheet): no tube yield strength; Ct = 0",
                          s_.component, sideName(s_.component)));
    R(rec::BucklingCt) = s_.ct;
    // Written again from the state, so these words are also set after a restart that skips the
    // thickness step.
    R(rec::TubeGyration) = s_.gyration;
    R(rec::Slenderness) = s_.gyration > 0.f ? s_.unsupportedSpan / s_.gyration : 0.f;
    R(rec::ShearAllowable) = fixedShearAllowable(e_, s_.index, S);
    // Arms the expansion search on the first pass only; the step is 0.025 when the input unit
    // system is above 1 and 0.001 otherwise.
    if (s_.designMode == kSearchMode && !s_.secondPass) {
        s_.searchState = 1;
        s_.gammaStep = in(in::UnitSystem) > 1.f ? kGammaStepSi : kGammaStepUs;
    }
    component(c);
    return FixTshSetUp::Ready;
}

// Builds the 13-case table: cases 1 to 4 are design cases and 5 to 13 operating cases. The bulk is
// filled on the first pass and kept for the second; the replacement of cases 5 to 8 at the end
// runs on both. It reads temperatures stored by entry() and the thickness step, so those must have
// run.
void SetUp::tables() {
    s_.temaExpansion1 = a_(fixarg::TemaExpansion1);
    s_.temaExpansion2 = a_(fixarg::TemaExpansion2);
    R(rec::TemaExpansion) = R(rec::OperatingTshTemp) - s_.ambient;
    const float Tt = R(rec::TubeDesignTemp), Ts = a_(fixarg::ShellTemp);
    const float Ttm = R(rec::TubeMetalTemp), Tsm = R(rec::ShellMetalTemp);
    const float ptMax = s_.tubeDesignPressure, psMax = s_.shellDesignPressure;
    // The four accessors return references and count cases from 1.
    auto tm = [&](long n) -> float& { return J(jw::TubeMetalBase + n); };
    auto sm = [&](long n) -> float& { return J(jw::ShellMetalBase + n); };
    auto pt = [&](long n) -> float& { return J(jw::TubePressureBase + n); };
    auto ps = [&](long n) -> float& { return J(jw::ShellPressureBase + n); };
    if (!s_.secondPass) {
        for (long n = 1; n <= 3; ++n) tm(n) = Tt, sm(n) = Ts;
        // The metal temperatures of case 4 are set only on a side that has an external pressure.
        if (s_.tubeMinPressure != 0.f) tm(4) = Tt;
        if (s_.shellMinPressure != 0.f) sm(4) = Ts;
        // Case 1 is tube-side pressure alone, case 2 shell-side alone, case 3 both together and
        // case 4 the two minimum pressures.
        pt(1) = ptMax, pt(2) = 0.f, pt(3) = ptMax, pt(4) = s_.tubeMinPressure;
        ps(1) = 0.f, ps(2) = psMax, ps(3) = psMax, ps(4) = s_.shellMinPressure;
        // Cases 6 and 7 run at the fluid temperature of their side; a fluid temperature the
        // job does not give is that side's design temperature (Tt, Ts), never 0.
        const auto fluid = [&](long id, float design) {
            // The second test lets a fluid temperature entered as 0 count as given.
            return in(id) != 0.f || in_.given(id) != 0.f ? in(id) : design;
        };
        const float tubeFluid = fluid(in::TubeSideFluidTemp1, Tt);
        const float shellFluid = fluid(in::ShellSideFluidTemp1, Ts);
        // Case 5 is the unpressurised state at ambient. The tiny offset keeps the tube metal just
        // off the ambient value; at 70 F it amounts to one step of single precision, about 7.6e-6.
        tm(5) = s_.ambient + kAmbientOffset, sm(5) = s_.ambient, pt(5) = 0.f, ps(5) = 0.f;
        tm(6) = tubeFluid, sm(6) = s_.ambient;
        pt(6) = s_.tableTubePressure, ps(6) = 0.f;
        // Unlike case 6, where the shell stays at ambient, both metals take the shell fluid
        // temperature here.
        tm(7) = shellFluid, sm(7) = shellFluid;
        pt(7) = 0.f, ps(7) = s_.tableShellPressure;
        tm(8) = Ttm, sm(8) = Tsm, pt(8) = s_.tableTubePressure, ps(8) = s_.tableShellPressure;
        // Input row r belongs to case r + 4, so rows 1 to 4 can replace the defaults of cases 5 to
        // 8 and rows 5 to 9 define cases 9 to 13.
        for (long r = 1; r <= jw::kInputRows; ++r) {
            const float t = J(jw::TubeMetalInputBase + r), s = J(jw::ShellMetalInputBase + r);
            const float p = J(jw::TubePressureInputBase + r), q = J(jw::ShellPressureInputBase + r);
            // Zero means not entered and keeps the default, for temperatures and pressures alike.
            if (t != 0.f) tm(r + 4) = t;
            if (s != 0.f) sm(r + 4) = s;
            // Cases 9 to 13 exist only through the user's rows 5 to 9: a row the job leaves
            // out runs at the operating metal temperatures (those of case 8), not at 0.
            if (r + 4 > 8 && tm(r + 4) == 0.f) tm(r + 4) = Ttm;
            if (r + 4 > 8 && sm(r + 4) == 0.f) sm(r + 4) = Tsm;
            // The raw input is scaled here. The defaults from the table pressures were scaled in
            // entry() and are not scaled again.
            if (p != 0.f) pt(r + 4) = p * s_.pressureFactor;
            if (q != 0.f) ps(r + 4) = q * s_.pressureFactor;
        }
    }
    // Unless the option is on, cases 6 to 8 repeat the pressures of design cases 1 to 3 at the
    // operating metal temperatures, and this overrides user rows 2 to 4. Case 5 takes those
    // temperatures too but keeps its pressures, and cases 9 to 13 are not touched.
    if (in(in::GoverningCasePick) != kOn) {
        pt(6) = ptMax, pt(7) = 0.f, pt(8) = ptMax;
        ps(6) = 0.f, ps(7) = psMax, ps(8) = psMax;
        for (long n = 5; n <= 8; ++n) tm(n) = Ttm, sm(n) = Tsm;
    }
}

// Clears result and status before any check, so a rejected call leaves zeros and not the figures
// of an earlier one.
FixTshSetUp SetUp::enter() {
    a_(fixarg::Result) = 0.f;
    a_(fixarg::Status) = 0.f;
    const float c = a_(fixarg::Component);
    // Nothing in the state is changed before this test passes, so a wrong component leaves the
    // previous tubesheet's data in place.
    if (c != static_cast<float>(slot::FrontTubesheet) &&
        c != static_cast<float>(slot::RearTubesheet)) {
        statusLine(format("TSUFIX: component %g is no tubesheet (11 or 12); no UHX result",
                          static_cast<double>(c)));
        return FixTshSetUp::NoComponent;
    }
    s_.component = toInt(c);
    // Must be set before entry(), which decides by it what to reset.
    s_.secondPass = a_(fixarg::SecondPass) != 0.f;
    entry();
    return FixTshSetUp::Ready;
}

// A restart point after Geometry goes straight to the materials and keeps the present thickness
// and geometry.
FixTshSetUp SetUp::restart(FixTshRestart from) {
    if (from <= FixTshRestart::Geometry) restartEntry(from);
    const FixTshSetUp r = materials();
    // Without allowables the case table is not built; the caller must check the result before
    // using it.
    if (r != FixTshSetUp::Ready) return r;
    tables();
    return r;
}

FixTshSetUp SetUp::run() {
    const FixTshSetUp r = enter();
    return r == FixTshSetUp::Ready ? restart(FixTshRestart::OuterLoop) : r;
}

}  // namespace

// Complete set-up for a caller that has no need to step in between entry and restart.
FixTshSetUp fixedSetUp(Engine& e, FixTshArgs& a) { return SetUp(e, a).run(); }

// First half only: the caller has to follow it with fixedRestart() before using materials or
// cases.
FixTshSetUp fixedEntry(Engine& e, FixTshArgs& a) { return SetUp(e, a).enter(); }

// Works on the state a previous entry left in the engine, so it must be given the same engine and
// the argument block of the same tubesheet.
FixTshSetUp fixedRestart(Engine& e, FixTshArgs& a, FixTshRestart from) {
    return SetUp(e, a).restart(from);
}

}  // namespace kalvo
