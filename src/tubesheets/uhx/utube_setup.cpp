// ASME UHX-12 U-tube tubesheets: the call, the set-up of switches, configuration, flange
// loads, pressures, shell and channel, shell band, channel-head option, groove depths,
// moduli, allowables and Poisson's ratios, and the start of each thickness pass with the
// geometry of each state (d*, p*, mu*) and the pressures of its load cases.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/matnotes.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets/uhx/uhx.h"
#include "tubesheets/uhx/uhxprop.h"
#include "tubesheets/uhx/utube.h"

namespace kalvo {
namespace {

namespace ut = utube;
namespace ts = cells::tubesheet;
namespace cov = cells::cover;

// Prepares a U-tube tubesheet analysis and runs its thickness passes. The set-up turns the call
// arguments, user inputs and master cells into working words and run switches, and ends early with
// a status when the tubesheet has no allowable stress or the tubes leave no ligament. A pass then
// takes a plate thickness h, forms the geometry of the corroded and the new plate in turn, and
// hands each load case to utubeLoadCase. The steps share the working words, the run state and the
// argument block, so a pass relies on a set-up having filled them first.
constexpr std::int64_t kStatusLevel = 1;
constexpr float kPi = 3.1415927f;
constexpr float kNoteFactor = 0.85f;  // a G note: allowable / 0.85
constexpr float kPerMillion = 1e6f;
constexpr float kUsModulusFactor = 1e6f;      // user moduli in 10^6 psi
constexpr float kMetricModulusFactor = 1e3f;  // user moduli in GPa to MPa
constexpr float kAmbientF = 70.f;
constexpr float kAmbientC = 20.f;
constexpr float kTriangularFactor = 0.39f;  // word 16 of triangular and square patterns
constexpr float kSquareFactor = 0.32f;
constexpr float kLastTriangular = 2.f;           // pattern codes 1 and 2 are triangular
constexpr float kTriangularLane = 0.866f;        // UL = 0.866 p of a triangular pattern
constexpr float kLaneDiameters = 3.f;            // UL = 3 dt with more than one pass
constexpr float kLanePitches = 4.f;              // UL at most 4 p
constexpr float kDefaultReduction = 33.333336f;  // percent of the reduced shell diameter
constexpr float kFullPercent = 100.f;
constexpr float kJunctionFactor = 0.7f;
constexpr float kBandTypeIndexLast = 2.f;  // band type indices up to 2 take the shell allowance
constexpr float kSpsFactor = 3.f;          // SPS = max(3 S, 2 Sy)
constexpr float kOn = 2.f;                 // an option input that is on at 2
constexpr float kOnlyGiven = 1.f;          // input 296 = 1: the loads as passed
constexpr float kDiffPressureMethod = 2.f;
constexpr long kShellComponent = slot::Shell;
constexpr long kChannelComponent = slot::FrontHeadCylinder;
constexpr long kTshComponent = slot::FrontTubesheet;
constexpr long kLoadCases = 4;
constexpr long kTestRunCases = 2;
constexpr long kFlangeLoadCases = 8;
constexpr long kPressureSet = 1;

// The configuration letter and the flange load W* of load cases 1..4 for configuration code
// 0..3 (cases 5..8 take Wmax, none for code 3).
enum class Load { Wc, Ws, Larger, Zero };
struct ConfigRow {
    char letter;
    Load w[kLoadCases];
    bool wmaxAbove4;
};
// The row index is the configuration code itself, so the rows cannot be reordered. Code 1 gives
// letter b with W* = Wc, 0, Wc, Wc in cases 1 to 4 and Wmax in cases 5 to 8.
constexpr ConfigRow kConfigs[] = {
    {'d', {Load::Wc, Load::Ws, Load::Larger, Load::Zero}, true},
    {'b', {Load::Wc, Load::Zero, Load::Wc, Load::Wc}, true},
    {'e', {Load::Zero, Load::Ws, Load::Ws, Load::Zero}, true},
    {'a', {Load::Zero, Load::Zero, Load::Zero, Load::Zero}, false},
};

// Holds references and no data of its own, so the functions at the end can build a new one per
// call; what must last from set-up to pass lives in the engine and the argument block.
class UTube {
  public:
    UTube(Engine& e, UTubeArgs& a)
        : e_(e), a_(a), m_(e.master), s_(e.uhx.utubeRun), mp_(e.materials.matProp) {}

    UTubeSetUp setUp();
    void passStart();
    void states();
    // Expansion depth, d*, p* and mu* of state s at the current h.
    void plateGeometry(long s);

  private:
    float& W(long w) { return e_.uhx.utube(w); }
    float in(long id) const { return e_.input.cell(id); }
    float& rcw(long w) { return e_.run.rc(w); }
    // An input counts when it is above 0, so an entered 0 means "not given". The fallback is an
    // ordinary argument and is evaluated first, so a property lookup passed here runs even when
    // the user's value wins.
    float given(long id, float otherwise) const { return in(id) > 0.f ? in(id) : otherwise; }
    float prop(std::int64_t code, float material, float temperature) {
        return uhxProp(e_, code, material, temperature);
    }
    // Poisson's ratio (0.3 when the data have none); MatProp keeps the rest of the record.
    float general(float material, float temperature) {
        return uhxPoisson(e_, material, temperature);
    }
    float userModulus(long id) const { return in(id)*s_.modulusFactor; }
    // Asks the property library just when the input is not above 0. The user's value is scaled by
    // s_.modulusFactor, which moduli() must therefore set before its first call here.
    float modulus(long id, float material, float temperature) {
        return in(id) > 0.f ? userModulus(id)
                            : prop(propcode::Modulus, material, temperature) * kPerMillion;
    }
    void statusLine(const std::string& text) { hostStatusLine(e_, kStatusLevel, text); }
    // Creep: the design temperature at or above the material's T-note limit.
    static bool creep(const MaterialNotes& n, float temperature) {
        // A limit of 0 means the material has none; a temperature equal to the limit already
        // counts as creep.
        return n.temperatureLimit > 0.f && temperature >= n.temperatureLimit;
    }

    void switches();
    void flangeLoads();
    void pressures();
    void shellAndChannel();
    void geometry();
    void moduli();
    bool tubesheetAllowables();
    void sideAllowables();
    bool ligament();

    void state(long s);
    void stateGeometry(long s);
    void cases(long s);
    long loadCases() const { return s_.testRun ? kTestRunCases : kLoadCases; }

    Engine& e_;
    UTubeArgs& a_;
    MasterArray& m_;
    UTubeRunState& s_;
    MatPropBlock& mp_;
};

// Clears what an earlier call left behind, because the words and the run state outlast this
// object, and then reads the options of the call.
void UTube::switches() {
    // Zeroing of the call: flange loads, reduced diameter, shear thicknesses, the channel
    // thickness after a thickening, the running values and the per-state maxima.
    e_.uhx.caseArrays = {};
    W(ut::JacketPct) = W(ut::JacketDs) = 0.f;
    for (long s = 1; s <= ut::kStates; ++s)
        for (long j = 1; j <= ut::kPressureSets; ++j)
            for (long n = 1; n <= ut::kLoadCases; ++n)
                W(ut::caseWord(ut::HReqShear, s, j, n)) = 0.f;
    W(ut::ChanThickened) = 0.f;
    s_.maxM = s_.hControl = 0.f;
    s_.stateMaxM = {};
    W(ut::pairWord(ut::TsReqThk, 1)) = W(ut::pairWord(ut::TsReqThk, 2)) = 0.f;
    s_.shellYield = s_.channelYield = false;

    const float checked = m_.M(ts::CheckOnlyThickness, slot::FrontTshValues);
    // Check mode needs both the passed thickness and the check-only cell. When the cell is empty
    // the argument is cleared too, so that later readers of either one see the same mode.
    s_.checkMode = a_(utarg::GivenThickness) > 0.f && checked > 0.f;
    if (!(checked > 0.f)) a_(utarg::GivenThickness) = 0.f;
    s_.method = s_.methodUser = toInt(e_.tshFeedback.option(in(in::TubesheetShellFeedback)));
    s_.differential = in(in::GeneralValue101) == kDiffPressureMethod;
    s_.testRun = in(in::RaisedAllowableOption) == kOn;
    s_.elasticPlastic = toInt(in(in::UhxCaseControl));
    // The second switch follows the first when that is 2, and takes its own input otherwise.
    s_.elasticPlasticSecond = s_.elasticPlastic == 2 ? 2 : toInt(in(in::CreepOption));
    s_.shearUsesDL = in(in::ShearDiameterChoice) == kOn;
    s_.flangeOption = toInt(rcw(rc::UTubeFlangeOption));
    // An input of 1 leaves the option found in the run words; a different value, 0 included,
    // replaces it.
    if (in(in::NoCodeFlangedExtension) != 1.f)
        s_.flangeOption = toInt(in(in::NoCodeFlangedExtension));
    auto jacket = [&](long slot) {
        return m_.M(col::TypeCode, slot) == code::uhx::kJointSlotType96 &&
               m_.M(col::Material, slot) > 0.f;
    };
    s_.reducedShellDiameter =
        jacket(slot::FirstNoPressureSlot) || jacket(slot::FirstNoPressureSlot + 1);
    W(ut::Do) = m_.M(cells::bundle::OuterTubeLimit);
    s_.DL = given(in::ShearReferenceDiameter, m_.M(cells::bundle::ShearReferenceDiameter));
}

// Settles Wc and Ws in rising precedence: the passed bolt loads, then the flange block unless
// input 296 is 1, then one given load for both sides. Wmax stays the larger passed bolt load: with
// 100 and 80 passed and 120 given, Wc and Ws are 120 and Wmax is 100.
void UTube::flangeLoads() {
    W(ut::GasketGs) = a_(utarg::GasketShell);
    W(ut::GasketGc) = a_(utarg::GasketChannel);
    s_.C = a_(utarg::BoltCircle);
    s_.Wmax = std::max(a_(utarg::ChannelBoltLoad), a_(utarg::ShellBoltLoad));
    s_.Wc = a_(utarg::ChannelBoltLoad);
    s_.Ws = a_(utarg::ShellBoltLoad);
    if (in(in::UntubedBothLoads) != kOnlyGiven) {
        const auto& f = e_.flanges.flgLoad;
        s_.Wc = f(uhxfix::flgload::operating(1));
        s_.Ws = f(uhxfix::flgload::FrontSecondGasket);
    }
    if (in(in::UntubedLoadGiven) > 0.f) s_.Wc = s_.Ws = in(in::UntubedLoadGiven);
    // A code outside 0..3 is taken as 0 (both sides gasketed).
    const long code = toInt(a_(utarg::Configuration));
    s_.configuration = code >= 0 && code <= 3 ? code : 0;
    const ConfigRow& row = kConfigs[s_.configuration];
    s_.letter = row.letter;
    for (long n = 1; n <= kFlangeLoadCases; ++n) {
        float w = 0.f;
        if (n <= kLoadCases) {
            switch (row.w[n - 1]) {
                case Load::Wc:
                    w = s_.Wc;
                    break;
                case Load::Ws:
                    w = s_.Ws;
                    break;
                case Load::Larger:
                    w = std::max(s_.Wc, s_.Ws);
                    break;
                case Load::Zero:
                    w = 0.f;
                    break;
            }
        } else if (row.wmaxAbove4) {
            w = s_.Wmax;
        }
        // cases() reads this word back and passes it on as the W* of the load case.
        e_.uhx.caseArrays(uhxcase::flangeLoadWord(n, 1)) = w;
    }
    // The joined diameter has precedence over the plain outside diameter when it is filled.
    W(ut::TsOD) = m_.M(ts::FrontTshJoinedDiameter) > 0.f ? m_.M(ts::FrontTshJoinedDiameter)
                                                         : m_.M(ts::FrontTshOD);
}

// Stores the design pressures and vacuums of both sides. Under differential design the lower
// pressure is rewritten so that the two differ by exactly the design difference.
void UTube::pressures() {
    float Ps = a_(utarg::ShellPressure), Pt = a_(utarg::TubePressure);
    // The sign is forced, so an external pressure entered as 15 or as -15 gives -15, and none
    // entered gives 0.
    const float PsMin = -std::fabs(rcw(rc::ShellSideExtPressure));
    const float PtMin = -std::fabs(rcw(rc::TubeSideExtPressure));
    W(ut::PsVac) = PsMin;
    W(ut::PtVac) = PtMin;
    W(ut::MaxPressure) = std::max(Ps, Pt);
    if (s_.differential) {
        // One of the two clamped differences is 0, so the larger one is the absolute difference.
        // It is taken here because Ps or Pt is changed just below.
        W(ut::MaxPressure) = std::max(std::max(Ps - Pt, 0.f), std::max(Pt - Ps, 0.f));
        float& dp = m_.M(cells::supports::Value102);
        // dp refers to the master cell, so a difference worked out here is also stored there. With
        // Ps 150, Pt 100 and no entry, dp becomes 50 and Pt stays 100; with 80 entered, Pt becomes
        // 70.
        if (!(dp > 0.f)) dp = std::fabs(Ps - Pt);
        if (Ps < Pt)
            Ps = Pt - dp;
        else
            Pt = Ps - dp;
        if (PsMin < 0.f || PtMin < 0.f) {
            rcw(rc::CurrentComponent) = static_cast<float>(kTshComponent);
            PUTMSG(e_, code::msgno::DiffPressureVacuum, msg::Warning);
        }
    }
    W(ut::Ps) = Ps;
    W(ut::Pt) = Pt;
}

// Fills the pairs whose index 1 is the corroded state and 2 the new one. The passed sizes are the
// corroded ones: Ds 30 and thickness 0.5 with an allowance of 0.125 give 29.75 and 0.625 for the
// new shell.
void UTube::shellAndChannel() {
    const float cShell = m_.M(cells::side::Corrosion, slot::ShellSide);
    const float cChannel = m_.M(cells::side::Corrosion, slot::TubeSide);
    const float Ds = a_(utarg::ShellDiameter), tsh = a_(utarg::ShellThickness);
    const float Dc = a_(utarg::ChannelDiameter), tc = a_(utarg::ChannelThickness);
    W(ut::pairWord(ut::ShellDs, 1)) = Ds;
    W(ut::pairWord(ut::ShellDs, 2)) = Ds - 2.f * cShell;
    W(ut::pairWord(ut::ShellThk, 1)) = tsh;
    W(ut::pairWord(ut::ShellThk, 2)) = tsh + cShell;
    W(ut::pairWord(ut::ChanDc, 1)) = Dc;
    W(ut::pairWord(ut::ChanDc, 2)) = Dc - 2.f * cChannel;
    W(ut::pairWord(ut::ChanThk, 1)) = tc;
    W(ut::pairWord(ut::ChanThk, 2)) = tc + cChannel;
    W(ut::StateTs) = tsh;
    W(ut::ShellTsPassed) = tsh;
    W(ut::StateTc) = tc;

    // The shell band.
    s_.band = s_.bandCorrosion = s_.bandMaterial = 0.f;
    const float bandGiven = in(in::ShellBandThickness);
    if (bandGiven > 0.f) {
        s_.bandMaterial = m_.M(ts::ShellBandMaterial) > 0.f
                              ? m_.M(ts::ShellBandMaterial)
                              : a_(utarg::ShellMaterial);
        // Called for its side effect: it loads the band material's record into MatProp, and the
        // next line reads the type index from there. The returned Poisson's ratio is not needed.
        general(s_.bandMaterial, a_(utarg::ShellTemp));
        s_.bandCorrosion = mp_(matprop::TypeIndex) <= kBandTypeIndexLast ? cShell : 0.f;
        s_.bandCorrosion = given(in::BandCorrosion, s_.bandCorrosion);
        // The band is kept net of its allowance: 0.5 with 0.125 gives 0.375. stateGeometry adds
        // the allowance back for the new state, and a net value of 0 or less counts there as no
        // band.
        s_.band = bandGiven - s_.bandCorrosion;
    }
    W(ut::ShellBandThk) = s_.band;

    // The channel-head option of a conical front head integral with the tubesheet.
    const long cfg = s_.configuration;
    // Codes 2 and 3 are the configurations with the channel integral with the tubesheet. A
    // material in the head-cylinder slot rules the option out.
    s_.headOption = (cfg == 2 || cfg == 3) && m_.M(col::Material, slot::FrontHeadCylinder) == 0.f &&
                    m_.M(cells::cylinder::FrontHeadType) == code::uhx::kConicalHead;
    s_.headAngle = 0.f;
    if (s_.headOption) {
        s_.headAngle = given(in::FrontConeAngleGiven, m_.M(cov::FrontConeAngleOrWeight));
        const float d2 = m_.M(cov::ConeSmallEndDiameter, cov::FrontConeData);
        const float c2 = m_.M(cov::ConeCorrosion, cov::FrontConeData);
        // The cone's cell holds the new diameter, so here the allowance is added for state 1, the
        // reverse of the shell and channel diameters above: 18 with 0.125 gives 18.25 corroded and
        // 18 new.
        W(ut::pairWord(ut::HcD2, 1)) = d2 + 2.f * c2;
        W(ut::pairWord(ut::HcD2, 2)) = d2;
        UTubeHeadCom& hc = e_.uhx.utubeHead;
        for (long s = 1; s <= ut::kStates; ++s)
            for (long n = 1; n <= ut::kHeadCases; ++n) {
                hc(ut::headWord(ut::HeadAngle, s, n)) = s_.headAngle;
                hc(ut::headWord(ut::HeadCell25, s, n)) =
                    m_.M(cov::ConeSecondValue, cov::FrontConeData);
                hc(ut::headWord(ut::HeadCell26, s, n)) = c2;
            }
    }
}

// Gathers the tube layout, grooves, allowances, ambient temperature and untubed area. It runs
// before ligament() has checked the pitch, so it has to cope with a pitch of 0.
void UTube::geometry() {
    const float dt = a_(utarg::TubeDiameter), p = a_(utarg::Pitch);
    const float pattern = a_(utarg::Pattern);
    W(ut::PitchP) = p;
    W(ut::One) = 1.f;
    W(ut::PatternFactor) = pattern > kLastTriangular ? kSquareFactor : kTriangularFactor;
    W(ut::GivenExpRatio) = m_.M(cells::bundle::TubeValue95);
    const float hgt = m_.M(ts::TubeSideRecess, slot::FrontTubesheet);
    float hgs = given(in::RearTshGrooveDepth2, m_.M(ts::ShellSideRecess, slot::FrontTubesheet));
    // A shell-side groove counts for this one shell type; for others even an entered depth is
    // dropped.
    if (m_.M(cells::cylinder::ShellType) != code::uhx::kShellGrooveType20) hgs = 0.f;
    W(ut::GrooveT) = hgt;
    W(ut::GrooveS) = hgs;
    W(ut::GrooveSum) = hgt + hgs;
    s_.ct = m_.M(ts::FrontTshCorAllowTS);
    s_.cs = m_.M(ts::FrontTshCorAllowSS);
    W(ut::CorrCt) = s_.ct;
    W(ut::CorrCs) = s_.cs;
    float checked = m_.M(ts::CheckOnlyThickness, slot::FrontTshValues);
    if (m_.M(ts::FrontTshThkFixed) > 0.f) checked = m_.M(ts::FrontTshThkFixed);
    // Outside check mode there is no thickness to check and the tube diameter takes its place, the
    // same dimension passStart() begins from.
    W(ut::GivenThkNet) = s_.checkMode ? checked - s_.ct - s_.cs : dt;
    const float ulGiven = in(in::LanePitchGiven), laneGiven = in(in::PassLaneWidth);
    // A lane width is a clear gap, so the tube diameter is added to make it a pitch before the two
    // inputs are compared: a gap of 1.5 with 0.75 tubes is 2.25 and beats a lane pitch of 2. With
    // neither input the 0 leaves UL to the later choices.
    const float ulOverride =
        ulGiven > 0.f || laneGiven > 0.f ? std::max(ulGiven, laneGiven + dt) : 0.f;

    // Ambient temperature.
    float ta = kAmbientF;
    if (rcw(rc::UnitSystem) >= 2.f) ta = TMPCNV(kAmbientF, 1.f);
    // Under design codes 2 and up the test is at 20 C, which a US job states as 68 F.
    if (rcw(rc::DesignCodeCopy) >= 2.f)
        ta = rcw(rc::UnitSystem) >= 2.f ? kAmbientC : TMPCNV(kAmbientC, 2.f);
    W(ut::AmbientTemp) = ta;

    // The effective groove depth, mu, ro, UL.
    const float clad = m_.M(ts::FrontTshCladThickness);
    // The tube-side groove loses the larger of cladding and corrosion, not their sum. Each side
    // stops at 0 by itself, so an excess on one cannot eat into the other: 0.1875 less 0.125
    // cladding leaves 0.0625, and a shell groove of 0.125 under an allowance of 0.1875 adds
    // nothing.
    W(ut::GrooveEff) = std::max(hgt - std::max(clad, s_.ct), 0.f) + std::max(hgs - s_.cs, 0.f);
    W(ut::Mu) = p > 0.f ? (p - dt) / p : 0.f;
    W(ut::R0) = (W(ut::Do) - dt) / 2.f;
    float UL = m_.M(cells::bundle::PassLaneWidth);
    if (ulOverride > 0.f) UL = ulOverride;
    // Default lane pitch when neither an input nor the master gives one. For triangular tubes of
    // 0.75 on a pitch of 1 it is 0.866 with one pass and 3 x 0.75 = 2.25 with more; the cap below
    // is 4.
    if (!(UL > 0.f)) {
        UL = pattern > kLastTriangular ? p : kTriangularLane * p;
        if (a_(utarg::TubePasses) > 1.f) UL = kLaneDiameters * dt;
    }
    W(ut::LanePitchUL) = std::min(UL, kLanePitches * p);
    // UNTBAR receives the engine alone, so whatever it takes from this method must already be
    // stored when it is called.
    const UntubedLanes lanes = UNTBAR(e_);
    W(ut::ALLimit) = lanes.limit;
    W(ut::UntubedAL) = lanes.area;
    W(ut::UntubedALCapped) = lanes.limitedArea;
}

void UTube::moduli() {
    // Must come first, since the user moduli read below are scaled by it.
    s_.modulusFactor =
        m_.M(cells::general::UnitSystem) == 1.f ? kUsModulusFactor : kMetricModulusFactor;
    const float T = a_(utarg::TshTemp), Tt = a_(utarg::TubeTemp);
    const float Ts = a_(utarg::ShellTemp), Tc = a_(utarg::ChannelTemp);
    const float tube = a_(utarg::TubeMaterial);
    W(ut::TubeEtT) = modulus(in::TubeModulusAtTshTemp, tube, T);
    W(ut::TubeEt) = modulus(in::div2::TubeModulus, tube, Tt);
    W(ut::TsE) = modulus(in::TshModulusGiven, a_(utarg::TshMaterial), T);
    W(ut::Es) = modulus(in::ShellModulusGiven, a_(utarg::ShellMaterial), Ts);
    W(ut::Ec) = modulus(in::FrontChannelModulusGiven, a_(utarg::ChannelMaterial), Tc);
    for (long s = 1; s <= ut::kStates; ++s)
        for (long j = 1; j <= ut::kPressureSets; ++j)
            for (long n = 1; n <= ut::kLoadCases; ++n) {
                // Puts each case back to the full modulus, so that no value from an earlier call
                // carries over.
                W(ut::caseWord(ut::EsStar, s, j, n)) = W(ut::Es);
                W(ut::caseWord(ut::EcStar, s, j, n)) = W(ut::Ec);
            }
    // Tube allowables at T and at Tt; a G note divides both by 0.85.
    float stT = prop(propcode::Allowable, tube, T);
    float stTt = prop(propcode::Allowable, tube, Tt);
    // The note factor is applied before the user's allowables are considered, so an entered value
    // is taken as it stands. A library value of 17000 becomes 20000.
    if (MATNOT(e_, tube, 0.f, Tt).flag == 1.f) stT /= kNoteFactor, stTt /= kNoteFactor;
    W(ut::TubeSt) = given(in::TubeAllowableGiven, stTt);
    W(ut::TubeStT) = given(in::TubeAllowableAtTshTemp, stT);
}

// Sets the tubesheet's allowables and reports whether there is one at all. The analysis cannot go
// on without it, because plateGeometry() divides by S.
bool UTube::tubesheetAllowables() {
    const float T = a_(utarg::TshTemp), tsh = a_(utarg::TshMaterial);
    s_.tshCreep = creep(MATNOT(e_, tsh, 0.f, T), T);
    const float S = given(in::TshAllowableGiven, prop(propcode::Allowable, tsh, T));
    W(ut::TsS) = S;
    m_.M(ts::UhxAllowable, slot::FrontTshValues) = S > 0.f ? S : 0.f;
    m_.M(ts::UhxDesignTemp, slot::FrontTshValues) = T;
    if (!(S > 0.f)) {
        W(ut::TsS) = 0.f;
        statusLine(
            format("V_UTSHT: no tubesheet allowable stress for material %g at %g; no "
                   "UHX-12 result",
                   static_cast<double>(tsh), static_cast<double>(T)));
        return false;
    }
    W(ut::TsAllow2S) = 2.f * S;
    W(ut::TsAllow3S) = 3.f * S;
    W(ut::TsBendAllow) = 2.f * S;
    W(ut::TsShearAllow) = fixedShearAllowable(e_, 1, S);
    // Relies on geometry() having stored the ambient temperature.
    W(ut::TsSAmbient) = prop(propcode::Allowable, tsh, W(ut::AmbientTemp));
    return true;
}

// Runs the same steps for shell and channel from one table, then passes on the tubesheet's creep
// flag, so tubesheetAllowables() has to come before it.
void UTube::sideAllowables() {
    const float saved = rcw(rc::CurrentComponent);
    // One side: yield, allowable (G note / 0.85, then the input), the creep flag and SPS.
    struct Side {
        long component;
        float material, temperature;
        long yieldId, allowableId, yieldWord, allowableWord, allow15Word, spsWord;
        bool* creepFlag;
    };
    const Side sides[] = {
        {kShellComponent, a_(utarg::ShellMaterial), a_(utarg::ShellTemp), in::ShellYieldGiven,
         in::ShellAllowableGiven, ut::ShellSy, ut::ShellSs, ut::ShellAllow15, ut::ShellSps,
         &s_.shellCreep},
        {kChannelComponent, a_(utarg::ChannelMaterial), a_(utarg::ChannelTemp),
         in::ChannelYieldGiven, in::FrontChannelAllowableGiven, ut::ChanSy, ut::ChanSc,
         ut::ChanAllow15, ut::ChanSps, &s_.channelCreep},
    };
    for (const Side& d : sides) {
        // The property lookups run with the side as the current component; the saved one is back
        // in place before the notes are read.
        rcw(rc::CurrentComponent) = static_cast<float>(d.component);
        const float sy = given(d.yieldId, prop(propcode::Yield, d.material, d.temperature));
        float S = prop(propcode::Allowable, d.material, d.temperature);
        rcw(rc::CurrentComponent) = saved;
        const MaterialNotes n = MATNOT(e_, d.material, sy, d.temperature);
        *d.creepFlag = creep(n, d.temperature);
        if (n.flag == 1.f) S /= kNoteFactor;
        S = given(d.allowableId, S);
        W(d.yieldWord) = sy;
        W(d.allowableWord) = S;
        W(d.allow15Word) = 1.5f * S;
        // The yield term counts just for materials whose notes allow it. With S 20000 and Sy 38000
        // the limit is 76000 with the note and 60000 without.
        W(d.spsWord) = std::max(kSpsFactor * S, n.doubled > 0.f ? 2.f * sy : 0.f);
        (d.component == kShellComponent ? s_.shellDoubled : s_.channelDoubled) = n.doubled;
    }
    // Creep of the tubesheet spreads to the sides integral with it: the shell in codes 1 and 3,
    // the channel in 2 and 3. A side so marked does not get its 1.5 S limit raised to SPS in
    // state().
    if (s_.tshCreep && (s_.configuration == 1 || s_.configuration == 3)) s_.shellCreep = true;
    if (s_.tshCreep && (s_.configuration == 2 || s_.configuration == 3)) s_.channelCreep = true;
    W(ut::ShellCreep) = s_.shellCreep ? 1.f : 0.f;
    W(ut::ChanCreep) = s_.channelCreep ? 1.f : 0.f;
    W(ut::TsCreep) = s_.tshCreep ? 1.f : 0.f;
    // Poisson's ratios.
    W(ut::ShellNu) =
        given(in::ShellPoissonGiven, general(a_(utarg::ShellMaterial), a_(utarg::ShellTemp)));
    W(ut::ChanNu) = given(in::FrontChannelPoissonGiven,
                          general(a_(utarg::ChannelMaterial), a_(utarg::ChannelTemp)));
}

// The ligament: without a tube limit circle, or with a pitch of 0 or less or not above dt,
// neither mu nor mu* can be formed.
bool UTube::ligament() {
    const float Do = W(ut::Do), p = a_(utarg::Pitch), dt = a_(utarg::TubeDiameter);
    // Comparisons with NaN are false and the finite tests stop infinities, so a bad number ends
    // here and not in the pass.
    if (Do > 0.f && p > 0.f && p > dt && std::isfinite(Do) && std::isfinite(p) && std::isfinite(dt))
        return true;
    statusLine(format("V_UTSHT: no tube ligament (Do %g, p %g, dt %g); no UHX-12 result",
                      static_cast<double>(Do), static_cast<double>(p), static_cast<double>(dt)));
    return false;
}

// The result is zeroed first, so an early return leaves 0. The order matters: the tubesheet
// allowables need the ambient temperature from geometry(), and the side allowables need the
// tubesheet's creep flag.
UTubeSetUp UTube::setUp() {
    hostStatusLine(e_, kStatusLevel, " V_UTSHT - Calculating ASME tubesheets");
    a_(utarg::Result) = 0.f;
    switches();
    flangeLoads();
    pressures();
    shellAndChannel();
    geometry();
    moduli();
    if (!tubesheetAllowables()) return UTubeSetUp::NoTshAllowable;
    sideAllowables();
    if (!ligament()) return UTubeSetUp::NoLigament;
    return UTubeSetUp::Ready;
}

// One plate state from geometry to load cases. The largest moment restarts at 0 for each state,
// and a side flagged as yielding outside creep is held to SPS in place of 1.5 S.
void UTube::state(long s) {
    s_.maxM = 0.f;
    if (s_.shellYield && !s_.shellCreep) W(ut::ShellAllow15) = W(ut::ShellSps);
    if (s_.channelYield && !s_.channelCreep) W(ut::ChanAllow15) = W(ut::ChanSps);
    plateGeometry(s);
    stateGeometry(s);
    cases(s);
}

void UTube::plateGeometry(long s) {
    const float dt = a_(utarg::TubeDiameter), tt = a_(utarg::TubeWall), p = a_(utarg::Pitch);
    const float h = s_.h;
    // Expansion depth of the tubes in the front tubesheet, rho = l_tx / h of the plate of
    // the state (UHX-11.5.1): the corroded plate loses its shell-side allowance off the
    // unexpanded length at the shell face, the new plate (state 2) keeps that length whole,
    // as the fixed and floating analyses take their new plates.
    const float saved = rcw(rc::CurrentComponent);
    float& condition = m_.M(ts::FrontTshCondition);
    const float savedCondition = condition;
    // TEXRHO is passed just the expansion ratio and h; the component and the plate state are set
    // in shared cells around the call and put back after it, so later code does not see them
    // changed.
    rcw(rc::CurrentComponent) = static_cast<float>(kTshComponent);
    condition = static_cast<float>(s);
    const ExpansionDepth x = TEXRHO(e_, W(ut::GivenExpRatio), h);
    condition = savedCondition;
    rcw(rc::CurrentComponent) = saved;
    W(ut::StateRho) = x.rho;
    W(ut::StateExpLen) = x.length;
    W(ut::pairWord(ut::RhoExp, s)) = x.rho;
    W(ut::pairWord(ut::ExpLen, s)) = x.length;

    // d*, p*, mu*: without a tubesheet modulus the expanded term counts nothing.
    const float E = W(ut::TsE), S = W(ut::TsS);
    // Relative stiffness times relative strength of tube and tubesheet at the tubesheet
    // temperature; it scales how much of the expanded wall counts as plate.
    const float ratio = E > 0.f ? (W(ut::TubeEtT) / E) * (W(ut::TubeStT) / S) : 0.f;
    const float d1 = E > 0.f ? dt - 2.f * tt * ratio * x.rho : 0.f;
    W(ut::pairWord(ut::DStarExp, s)) = d1;
    W(ut::DStarWall) = dt - 2.f * tt;
    // d* is no smaller than the tube bore. For dt 0.75, wall 0.065, ratio 1 and rho 0.8, d1 is
    // 0.646, above the bore of 0.62, so d* is 0.646. If neither is above 0, the full tube diameter
    // is used.
    float dStar = std::max(d1, dt - 2.f * tt);
    if (!(dStar > 0.f)) dStar = dt;
    W(ut::pairWord(ut::DStar, s)) = dStar;
    const float Do = W(ut::Do);
    // The untubed lanes' share of the tube limit circle widens the pitch. A share of 0.1 on a
    // pitch of 1 gives p* = 1 / sqrt(0.9) = 1.054, and with d* 0.646 mu* is 0.387. At a share of 1
    // or more the root has no usable value, hence the fallback to p.
    const float share = 4.f * W(ut::UntubedALCapped) / (kPi * Do * Do);
    float pStar = p;
    if (share < 1.f) {
        pStar = p / std::sqrt(1.f - share);
    } else {
        hostStatusLine(
            e_, kStatusLevel,
            format("V_UTSHT: untubed area %g not below pi Do^2 / 4 (Do %g); p* = p",
                   static_cast<double>(W(ut::UntubedALCapped)), static_cast<double>(Do)));
    }
    W(ut::PStar) = pStar;
    W(ut::pairWord(ut::MuStar, s)) = (pStar - dStar) / pStar;
}

void UTube::stateGeometry(long s) {
    // Diameters and thicknesses of the state.
    const float Ds = W(ut::pairWord(ut::ShellDs, s));
    const float Dc = W(ut::pairWord(ut::ChanDc, s));
    const float D2 = W(ut::pairWord(ut::HcD2, s));
    float tsh = W(ut::pairWord(ut::ShellThk, s));
    // A band replaces the shell thickness in both states: net of its allowance when corroded, with
    // the allowance added back when new.
    if (s_.band > 0.f) tsh = s == 1 ? s_.band : s_.band + s_.bandCorrosion;
    const float tc = W(ut::pairWord(ut::ChanThk, s));
    W(ut::pairWord(ut::BandThk, s)) = s_.band > 0.f ? tsh : 0.f;
    // The load cases get the diameters through these arguments, which are overwritten in each
    // state; the passed values stay in index 1 of the pairs.
    a_(utarg::ShellDiameter) = Ds;
    a_(utarg::ChannelDiameter) = Dc;
    W(ut::StateTs) = tsh;
    W(ut::StateTc) = tc;
    // Junction length of the channel with its conical head (alpha in degrees).
    const float cosA = std::cos(s_.headAngle * kPi / 180.f);
    // Stays 0 for a cone angle whose cosine is not above 0. With angle 0, Dc 32, D2 18 and tc 0.5
    // the length is 0.7 x (4 + 3) = 4.9.
    float junction = 0.f;
    if (cosA > 0.f)
        junction = kJunctionFactor * (std::sqrt(std::max(Dc * tc / cosA, 0.f)) +
                                      std::sqrt(std::max(D2 * tc / cosA, 0.f)));
    W(ut::pairWord(ut::HcJunctionLen, s)) = junction;
    // Reduced shell diameter.
    const float pct = in(in::ReducedShellDiameterPct);
    // A percentage outside 0 to 100 falls back to one third, which turns a shell of 30 into 20.
    W(ut::JacketPct) = pct > 0.f && pct <= kFullPercent ? pct : kDefaultReduction;
    W(ut::JacketDs) = (1.f - W(ut::JacketPct) / kFullPercent) * Ds;
    W(ut::pairWord(ut::JacketDsState, s)) = W(ut::JacketDs);

    // The load cases of pressure set 1.
    const float Ps = W(ut::Ps), Pt = W(ut::Pt), PsMin = W(ut::PsVac), PtMin = W(ut::PtVac);
    W(ut::PressureSetInHand) = static_cast<float>(kPressureSet);
    // Read by column, the cases are tube pressure against shell vacuum, tube vacuum against shell
    // pressure, both pressures, and both vacuums. A test run stops after the first two.
    const float pt[kLoadCases] = {Pt, PtMin, Pt, PtMin};
    const float ps[kLoadCases] = {PsMin, Ps, Ps, PsMin};
    for (long n = 1; n <= loadCases(); ++n) {
        W(ut::caseWord(ut::PtCase, s, kPressureSet, n)) = pt[n - 1];
        W(ut::caseWord(ut::PsCase, s, kPressureSet, n)) = ps[n - 1];
    }
}

void UTube::cases(long s) {
    for (long n = 1; n <= loadCases(); ++n) {
        a_(utarg::FlangeLoadOut) = e_.uhx.caseArrays(uhxcase::flangeLoadWord(n, 1));
        utubeLoadCase(e_, a_, s, n);
    }
    W(ut::pairWord(ut::StateH, s)) = s_.h;
    if (s_.checkMode) W(ut::pairWord(ut::TsThk, s)) = s_.h + s_.ct + s_.cs;
}

// Sets the corroded starting thickness of a pass: the thickness to check, or the tube diameter
// when designing, less both allowances. A plate of 1.5 with allowances of 0.125 and 0.0625 starts
// at h = 1.3125.
void UTube::passStart() {
    s_.h =
        s_.checkMode ? m_.M(ts::CheckOnlyThickness, slot::FrontTshValues) : a_(utarg::TubeDiameter);
    s_.h -= s_.ct + s_.cs;
}

void UTube::states() {
    for (long s = 1; s <= ut::kStates; ++s) {
        // The new plate is thicker by both allowances. They are taken off again after the state,
        // since s_.h is kept as the corroded thickness between passes.
        if (s == 2) s_.h += s_.ct + s_.cs;
        state(s);
        if (s == 2) s_.h -= s_.ct + s_.cs;
    }
}

}  // namespace

UTubeSetUp utubeSetUp(Engine& e, UTubeArgs& a) {
    return UTube(e, a).setUp();
}

// Needs a set-up that returned Ready, as the starting h uses the allowances stored there.
void utubePass(Engine& e, UTubeArgs& a) {
    UTube u(e, a);
    u.passStart();
    u.states();
}

void utubePassStart(Engine& e, UTubeArgs& a) {
    UTube(e, a).passStart();
}

// Works at the h already in the run state, so a caller can repeat the states at another thickness
// without passStart() resetting it.
void utubeStates(Engine& e, UTubeArgs& a) {
    UTube(e, a).states();
}

// Takes s_.h as it stands and, unlike states(), adds no allowances for state 2, so the caller sets
// the thickness that belongs to the state.
void utubeStateGeometry(Engine& e, UTubeArgs& a, long s) {
    UTube(e, a).plateGeometry(s);
}

}  // namespace kalvo
