// The closing pages of the fixed-tubesheet report in the UHX-13 form. First the checks other
// calculations made around the tubesheet: the tube-to-tubesheet joint loads of the load
// cases against the allowable loads of the joint type, the data of the joint with the
// interface pressures of an expanded joint, the flanged extension, the nozzles too close to
// the tubesheet, the tubesheet metal temperature from the film coefficients and the untubed
// segment as a noncircular flat plate. Then the per-case arrays go to the results file (front
// tubesheet only), the pages of the user load cases 9 to 13 follow when such cases were
// given, and the two largest required thicknesses close the call as result keys.

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tshpairs.h"
#include "core/records/tshreport.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "run/results.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/closing_fields.h"
#include "tubesheets/uhx/report/fixed_pages.h"
#include "tubesheets/uhx/report/state.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxfix::rec;
namespace jw = tshjoint;
namespace fc = fixcase;

constexpr std::int64_t kStatusLevel = 1;
constexpr std::string_view kLength = "D00L01", kTemperature = "D00L11", kPressure = "D00L48",
                           kLoad = "D00L33", kFlangeLoad = "D00L55", kStress = "D00L28";
constexpr std::string_view kDimension = "E00A8200", kPressureValue = "E00A0200",
                           kTempValue = "E00A1100", kCount = "E00L0000", kRatio = "E00L2200",
                           kCaseStress = "E00L0200", kThickness = "E00L8200";
constexpr std::string_view kMark = "*", kNoMark = " ", kDash = "-", kCaseMark = "***";

// ---- the tube-to-tubesheet joint ----
constexpr long kJointCases = 8;         // the joint-load table: cases 1 to 8
constexpr long kDesignJointCases = 4;   // cases 1 to 4 against the design allowable
constexpr float kNoJointMarks = 3.f;    // design-code selector whose joint table has no marks
constexpr std::int64_t kFrictionMethod = 3;  // the interface-pressure method of V_MB0121
constexpr float kMillion = 1.0e6f;      // the expansion coefficients are kept per 1e6
// V_VVOS: the text of joint type t is line t + 14 (type 0 "not given" on line 14); type 10
// also has its own line.
constexpr int kJointTextBase = 14, kJointType10Line = 103;
constexpr float kTopJointType = 10.f;
constexpr int kJointNoteLine = 34;  // V_VVOD: the interface pressure is not credited
// Master cell 1638 (the tube joint type): the shear limit applies to types 1 to 3, and types
// 4 and 5 carry no note.
constexpr float kShearFirstType = 1.f, kShearLastType = 3.f;
constexpr float kNoNoteType4 = 4.f, kNoNoteType5 = 5.f;

// ---- flanged extension, temperature, untubed segment ----
constexpr float kNoCodeExtension = 1.f;  // input: the flanged extension is not checked
constexpr long kGapComponents = 3, kGapClasses = 4;
constexpr float kSquarePitchAbove = 2.f;  // layout codes above 2 are square pitches
constexpr float kSegmentPageAlways = 1.f;
constexpr float kTableBaffle = 5.f;       // baffle type whose segment page always prints
constexpr float kSegmentRatio = 0.15f;    // untubed segment height over the shell ID
constexpr float kSegmentJointEfficiency = 1.f;
constexpr long kFront = 1, kRear = 2;

// ---- user load cases, exports ----
constexpr long kFirstUserCase = 9, kLastCase = 13;
constexpr long kUserCaseOffset = 4;        // load case c takes name and entry c - 4
constexpr long kFirstUserEntry = 5, kLastUserEntry = 9;
constexpr float kUserCasesPicked = 2.f;    // input 1661: the governing case from the user cases
constexpr float kRaisedAllowables = 2.f;   // input 1105
constexpr std::size_t kCaseNameChars = 40;

struct Formula {
    std::string_view text, key;
};
// The heat-transfer and metal areas of one tube hole, square and triangular pitch.
constexpr Formula kHeatAreaSquare{"Pi*d*L", "EQUATION00166"};
constexpr Formula kMetalAreaSquare{"p**2-Pi/4*d**2", "EQUATION00167"};
constexpr Formula kHeatAreaTriangle{"(Pi*d*L)/2", "EQUATION00164"};
constexpr Formula kMetalAreaTriangle{"0.433*p**2-Pi/8*d**2", "EQUATION00165"};

// The per-case arrays the report exports for tubesheet 11, in the order the results file
// carries them.
struct Export {
    std::string_view key;
    FixLoadArray array;
};
constexpr std::array<Export, 19> kExports{{
    {"Ar_Sigma_To", fc::CaseSigmaTo},
    {"ArSigmaTubshOrig", fc::CaseSigmaOrig},
    {"ArTauOrigOld", fc::CaseTauOld},
    {"ArTauOrigNew", fc::CaseTauNew},
    {"ArFQOrig", fc::CaseFQOrig},
    {"Arphiorig", fc::CasePhiOrig},
    {"ArPeOrig", fc::CasePeOrig},
    {"ArPwOrig", fc::CasePwOrig},
    {"ArQ3Orig", fc::CaseQ3Orig},
    {"Ar_SigmaFtMin", fc::CaseSigmaFtMin},
    {"Ar_SigmaFtMax", fc::CaseSigmaFtMax},
    {"Ar_FtMin", fc::CaseFtMin},
    {"Ar_FtMax", fc::CaseFtMax},
    {"Ar_xFtMin", fc::CaseXFtMin},
    {"Ar_xFtMax", fc::CaseXFtMax},
    {"ArPressCasesSS", fc::CasePs},
    {"ArPressCasesTS", fc::CasePt},
    {"Arsigma_sOut", fc::CaseSigmaS},
    {"Arsigma_cOut", fc::CaseSigmaC},
}};

// The joint type's text line of V_VVOS and its column of the joint tables.
struct JointTypeChoice {
    int line;
    long column;
};

// What the closing pages share: the call's pages, its set-up values and the case readers.
class Closing {
  public:
    explicit Closing(const FixedPages& p) : p_(p), e_(p.engine()), v_(p.vars()) {}

  protected:
    float in(long id) const { return e_.input.cells(id); }
    float m(MasterCell c) const { return e_.master.M(c); }
    float load(const FixLoadArray& a, long c) const {
        return caseValue(e_, e_.uhx.fixed.load, a, v_.caseColumn, v_.side, c,
                         e_.uhxReport.fixed.loadSet);
    }
    float result(const FixResultArray& a, long c) const {
        return caseValue(e_, e_.uhx.fixed.cases, a, v_.caseColumn, v_.side, c,
                         e_.uhxReport.fixed.loadSet);
    }
    float joint(long word) const { return e_.uhx.joint.words(word); }
    std::string_view vvos(int line) const {
        return VocabLine("V_VVOS", std::span<const char>(e_.report.vocab.setS.c), line);
    }
    std::string formula(const Formula& f) const {
        return std::string(e_.report.rtfFlag > 0 ? f.key : f.text);
    }
    // The governing case of the record (word 159), taken as 1 below 1; a case above 13
    // reads 0 through the checked readers.
    long governingCase() const {
        const float g = p_.w(rec::GoverningCase);
        if (!(g >= 1.f)) return 1;
        return static_cast<long>(std::min(g, static_cast<float>(kLastCase + 1)));
    }

    // The joint type's text and column. A type outside 0 to 10 would read past the joint
    // order table and print an unrelated text: it is taken as type 1, with a status-log line.
    JointTypeChoice jointType() const {
        const float type = joint(jw::JointType);
        const auto order = [&](long t) {
            return static_cast<long>(jointColumnValue(e_, JointColumnTable::TypeOrder, t));
        };
        if (!(type >= 0.f && type < kTopJointType + 1.f)) {
            hostStatusLineOnce(e_, kStatusLevel,
                               " UHX report - fixed tubesheet: joint type " +
                                   std::to_string(type) + " outside 0 to 10, type 1 taken");
            return {kJointTextBase + 1, order(1)};
        }
        const auto t = static_cast<long>(type);
        const int line = type == kTopJointType ? kJointType10Line
                                               : kJointTextBase + static_cast<int>(t);
        return {line, order(std::max(t, 1L))};
    }

    const FixedPages& p_;
    Engine& e_;
    UhxFixedReportVars& v_;
};

// ---------------------------------------------------------------------------------------
// The joint, flanged extension, nozzle clearance, temperature and untubed-segment pages.
class CheckPages : Closing {
  public:
    using Closing::Closing;

    void run() {
        jointLoads();
        jointData();
        flangedExtension();
        nozzleClearance();
        tubesheetTemperature();
        untubedSegment();
    }

  private:
    float allowDesign(long j, long c) const {
        return jointCaseValue(e_, JointCaseTable::AllowDesign, j, c);
    }
    float allowTest(long j, long c) const {
        return jointCaseValue(e_, JointCaseTable::AllowTest, j, c);
    }

    // The joint loads of cases 1 to 8 against the allowable loads of the joint's column (the
    // design allowable for cases 1 to 4, the test allowable after), and the table of every
    // joint type for load case 1, marked where the largest design-case load exceeds it.
    void jointLoads() {
        const JointTypeChoice type = jointType();
        const long col = type.column;
        p_.count(3);
        auto l = p_.line();
        l.text("W00L40", vvos(type.line));
        float maxDesign = 0.f;
        for (long c = 1; c <= kJointCases; ++c) {
            const float jl = load(fc::CaseJointLoad, c);
            const float allow = c <= kDesignJointCases ? allowDesign(col, c) : allowTest(col, c);
            l.text("W00L01", jl > allow ? kMark : kNoMark);
            if (c <= kDesignJointCases) maxDesign = c == 1 ? jl : std::max(maxDesign, jl);
        }
        l.unit(kLoad);
        l.caseRow(kCount, [&](long c) { return load(fc::CaseJointLoad, c); }, kJointCases);
        for (const auto t : {JointCaseTable::AllowDesign, JointCaseTable::AllowTest,
                             JointCaseTable::LoadFactor, JointCaseTable::LoadLimit})
            l.caseRow(kCount, [&](long c) { return jointCaseValue(e_, t, col, c); }, kJointCases);
        const bool noMarks = e_.run.rc(rc::DesignCodeCopy) == kNoJointMarks;
        const auto mark = [&](float allow) {
            if (noMarks) return kDash;
            return maxDesign > allow ? kMark : kNoMark;
        };
        // A joint type admitted only with a test has no efficiency without one: "-" and no
        // mark, not an allowable load of 0 that every joint load exceeds.
        const auto entry = [&](float fr, float allow) {
            l.valueOrDash(fr > 0.f, kRatio, fr)
                .valueOrDash(fr > 0.f, kCount, allow)
                .text("C00L01", fr > 0.f || noMarks ? mark(allow) : kNoMark);
        };
        for (long j = 1; j <= tshjoint::kEntries; ++j) {
            entry(jointColumnValue(e_, JointColumnTable::EffDesign, j), allowDesign(j, 1));
            entry(jointColumnValue(e_, JointColumnTable::EffTest, j), allowTest(j, 1));
        }
        p_.show(l, "V_MB0151");
    }

    // The temperature of the joint pages: the tubesheet temperature of the governing case,
    // or the governing tubesheet temperature of the material page where the case has none.
    float jointTemperature() const {
        const float t = rptCaseValue(e_, rpt::CaseTshTemp, governingCase());
        return t == 0.f ? v_.tshTempGov : t;
    }

    void jointHead(ValueLine& l) const {
        l.value("E00A4200", joint(jw::TubeArea), "D00L03")
            .value(kPressureValue, joint(jw::TubeAllowable), "D00L34")
            // At St is a force (area times stress): the force unit.
            .value("E00A0000", joint(jw::FullLoad), "D00L33")
            .value(kPressureValue, joint(jw::TshYield), kPressure)
            .value(kPressureValue, joint(jw::TubeYield), kPressure)
            .value("E00L3300", joint(jw::FeUsed))
            .value(kPressureValue, joint(jw::YieldMin), kPressure)
            .value(kRatio, joint(jw::PressureRatio))
            .value(kRatio, joint(uhxfix::joint::YieldRatio))
            .value(kRatio, joint(jw::ThermalFactor))
            .value(kRatio, joint(jw::YieldRatio))
            .value(kDimension, joint(jw::TubeOD), kLength);
    }

    void moduliAndExpansion(ValueLine& l) const {
        l.value("E00A0000", joint(jw::TubeModulus), kPressure)
            .value("E00A0000", joint(jw::TshModulus), kPressure)
            .value("E00L5500", joint(jw::TubeExpansion) * kMillion)
            .value("E00L5500", joint(jw::TshExpansion) * kMillion);
    }

    // The shear limit (joint types 1 to 3 of the master array) and the note on the
    // interface pressure that close the last joint page.
    void jointTail(ValueLine& l) const {
        const float type = m(cells::bundle::TubeJointType);
        if (type >= kShearFirstType && type <= kShearLastType)
            l.value(kPressureValue, joint(jw::InterfaceLimit), kPressure);
        else
            l.dash();
        if (joint(jw::ThermalFactor) > 0.f || type == kNoNoteType4 || type == kNoNoteType5)
            l.blank();
        else
            l.text("W00L65", VocabLine("V_VVOD", std::span<const char>(e_.report.vocab.setD.c),
                                       kJointNoteLine));
    }

    // The joint data with the interface pressures of the method: one page for the friction
    // method, two otherwise. The second of the two has a page counter of its own that runs
    // on from call to call: every second print of it in a run follows a page header.
    void jointData() {
        const float temp = jointTemperature();
        p_.count();
        auto l = p_.line();
        jointHead(l);
        if (e_.uhx.joint.method() == kFrictionMethod) {
            l.value(kDimension, joint(jw::ExpandedLength), kLength)
                .value("E00A3200", joint(jw::TubeWall), kLength)
                .value(kTempValue, temp, kTemperature);
            moduliAndExpansion(l);
            l.value("E00L3300", joint(jw::Friction))
                .unit(kLength)
                .unit(kLength)
                .unit(kTemperature)
                .value(kPressureValue, joint(jw::InterfaceP1), kPressure)
                .value(kPressureValue, joint(jw::InterfaceP2), kPressure)
                .value(kPressureValue, joint(jw::InterfaceTotal), kPressure);
            jointTail(l);
            p_.show(l, "V_MB0121");
            return;
        }
        l.value(kDimension, joint(jw::TubeID), kLength)
            .value("E00A3200", joint(jw::TubeWall), kLength)
            .value("E00A3200", joint(jw::MeanRadius), kLength)
            .value(kTempValue, temp, kTemperature)
            .value(kTempValue, joint(jw::AmbientTemp), kTemperature);
        moduliAndExpansion(l);
        l.unit(kLength)
            .unit(kLength)
            .unit(kTemperature)
            .value(kPressureValue, joint(jw::ExpansionPressure), kPressure)
            .value(kPressureValue, joint(jw::InterfaceP1), kPressure);
        p_.show(l, "V_MB0156");
        countPage(e_, e_.uhxReport.fixed.jointPages, 2);
        auto c = p_.line();
        c.value(kPressureValue, joint(jw::InterfaceP2), kPressure)
            .value(kPressureValue, joint(jw::InterfaceTotal), kPressure);
        jointTail(c);
        p_.show(c, "V_MB0157");
    }

    // The required thickness of the tubesheet's flanged extension, of the reported side.
    void flangedExtension() {
        const auto pair = [&](long j) { return extensionPair(e_, j, v_.side); };
        if (pair(tshpair::ExtensionRequired) <= 0.f ||
            in(in::NoCodeFlangedExtension) == kNoCodeExtension)
            return;
        p_.count();
        auto l = p_.line();
        flangedExtensionFields(l, e_, v_.side);
        p_.show(l, "V_MB0001");
    }

    // Nozzles closer to the tubesheet than 1.8 sqrt(D t) while their opening exceeds 0.3 D:
    // a page of its own, outside the page counter, when one was found.
    void nozzleClearance() {
        bool found = false;
        for (long n = 1; n <= kGapClasses; ++n)
            found = found || gapNozzle(e_, GapNozzle::Clear, n) > 0.f;
        if (!found) return;
        auto l = p_.line();
        for (const auto what : {GapComponent::D, GapComponent::T, GapComponent::Limit})
            l.caseRow(kThickness, [&](long b) { return gapComponent(e_, what, b); },
                      kGapComponents);
        l.unit(kLength);
        for (const auto what : {GapNozzle::Size, GapNozzle::Dia03, GapNozzle::Limit,
                                GapNozzle::Clear})
            l.caseRow(kThickness, [&](long n) { return gapNozzle(e_, what, n); }, kGapClasses);
        p_.show(l, "V_NP0106");
    }

    // The tubesheet metal temperature from the film coefficients, when both were given:
    // the terms of the fin model, then the temperatures of the governing case.
    void tubesheetTemperature() {
        const auto& r = e_.uhx.rpt;
        if (!(r(uhxrpt::ShellSideFilm) > 0.f && r(uhxrpt::TubeSideFilm) > 0.f)) return;
        const bool square = r(uhxrpt::PatternCode) > kSquarePitchAbove;
        const std::string heatArea = formula(square ? kHeatAreaSquare : kHeatAreaTriangle);
        const std::string metalArea = formula(square ? kMetalAreaSquare : kMetalAreaTriangle);
        p_.count();
        auto l = p_.line();
        finModelFields(l, e_, {metalArea, heatArea, uhxrpt::TubeInsideDiameter, uhxrpt::FinBeta});
        p_.show(l, "V_MA0001");

        p_.count();
        auto t = p_.line();
        caseTemperatureFields(t, e_, governingCase(), rpt::CaseTshTemp);
        p_.show(t, "V_MA0002");
    }

    // The untubed segment is due for its thickness when the option asks for the page, when
    // either tubesheet needs more than the driver kept, or when the segment is high against
    // the shell (a shell without a diameter skips that test).
    bool untubedCheck() const {
        const float shellID = e_.master.M(col::ID, slot::Shell);
        const float height = e_.tubesheets.report.words(tshrpt::SegmentHeight);
        namespace ts = cells::tubesheet;
        return m(ts::TshCheckMode) == kSegmentPageAlways ||
               untubedSideValue(e_, tshrpt::ThkShortSpan, kFront) >
                   e_.master.M(ts::CodeThickness, slot::FrontTshValues) ||
               untubedSideValue(e_, tshrpt::ThkShortSpan, kRear) >
                   e_.master.M(ts::CodeThickness, slot::RearTshValues) ||
               (shellID != 0.f && height / shellID > kSegmentRatio);
    }

    void untubedSegment() {
        if (!(m(cells::bundle::BaffleType) == kTableBaffle || untubedCheck())) return;
        const auto& rpt = e_.tubesheets.report.words;
        const auto side = [&](long first) { return untubedSideValue(e_, first, v_.side); };
        p_.count();
        auto l = p_.line();
        l.value(kDimension, rpt(tshrpt::ShortSpan), kLength)
            .value(kDimension, rpt(tshrpt::LongSpan), kLength)
            .value("E00A13000", rpt(tshrpt::PressureUsed), kStress)
            .value("E00A13000", side(tshrpt::Allowable), kStress)
            .value("E00L33000", rpt(tshrpt::FactorC))
            .value("E00L33000", kSegmentJointEfficiency)
            .value("E00L33000", rpt(tshrpt::FactorZRaw))
            .value("E00L33000", rpt(tshrpt::FactorZ))
            .value(kDimension, side(tshrpt::GasketDiameter), kLength)
            .value(kDimension, side(tshrpt::Perimeter), kLength)
            .value("E00A00000", side(tshrpt::BoltLoad), kFlangeLoad)
            .value(kDimension, side(tshrpt::LeverArm), kLength)
            .value(kDimension, side(tshrpt::ThkShortSpan), kLength);
        p_.show(l, "V_MB0054");
        // The front tubesheet's report ends its page when the rear one follows.
        if (v_.side == kFront && p_.bothReported() == 1) newPage(e_);
    }
};

// ---------------------------------------------------------------------------------------
// The exports, the user load-case pages and the thickness maxima.
class UserCasePages : Closing {
  public:
    using Closing::Closing;

    void run() {
        if (p_.tubesheet() == slot::FrontTubesheet)
            for (const Export& x : kExports)
                WriteResultRealList(e_, x.key, caseArray(e_.uhx.fixed.load, x.array));
        if (v_.casePickOption == kUserCasesPicked && in(in::RaisedAllowableOption) != kRaisedAllowables &&
            userCasesGiven()) {
            results();
            tubeAndShell();
            shellBeyondBand();
            jointLoads();
        }
        maxima();
    }

  private:
    // A user load case 9 to 13 holds a value (entries 5 to 9 of the user tables).
    bool userCasesGiven() const {
        for (long r = kFirstUserEntry; r <= kLastUserEntry; ++r)
            for (const auto t : {JointLoadTable::TubeTemp, JointLoadTable::ShellTemp,
                                 JointLoadTable::TubePress, JointLoadTable::ShellPress})
                if (jointUserCase(e_, t, r) != 0.f) return true;
        return false;
    }

    std::string_view caseName(long c) const {
        return e_.input.exportTexts.caseNames(c - kUserCaseOffset).view().substr(0, kCaseNameChars);
    }
    // The names of cases 9 to 13; a blank name as "-" unless it is to be written as it is.
    void names(ValueLine& l, bool blankAsDash) const {
        const std::string_view token = e_.report.rtfFlag > 0 ? "W00L15" : "W00L06";
        for (long c = kFirstUserCase; c <= kLastCase; ++c) {
            const std::string_view name = caseName(c);
            if (blankAsDash && name.find_first_not_of(' ') == std::string_view::npos)
                l.dash();
            else
                l.text(token, name);
        }
    }
    static void marks(ValueLine& l, const UhxFixedReportVars::CaseFlags& f) {
        for (long c = kFirstUserCase; c <= kLastCase; ++c)
            l.text("W00L03", f[static_cast<std::size_t>(c - 1)]);
    }
    template <class F>
    static void row(ValueLine& l, std::string_view token, F&& valueOfCase) {
        for (long c = kFirstUserCase; c <= kLastCase; ++c) l.value(token, valueOfCase(c));
    }
    void loadRow(ValueLine& l, const FixLoadArray& a, std::string_view token = kCaseStress) const {
        row(l, token, [&](long c) { return load(a, c); });
    }

    // The marks of the user cases: with a given tubesheet thickness the cases whose check
    // failed, otherwise the governing case. Marks set earlier in the call stay.
    void markUserCases() {
        const bool given = p_.w(rec::GivenThickness) > 0.f;
        for (long c = kFirstUserCase; c <= kLastCase; ++c) {
            const bool marked = given ? result(fixresult::Failed, c) > 0.f
                                      : static_cast<float>(c) == p_.w(rec::GoverningCase);
            if (marked) v_.flagA[static_cast<std::size_t>(c - 1)] = kCaseMark;
        }
    }

    // Pressures, temperatures, gamma, the tubesheet stresses and the required thicknesses;
    // a value of exactly 0 shows as "-", except the thickness required for bending.
    void results() {
        markUserCases();
        p_.count();
        auto l = p_.line();
        l.text("W00L01", v_.configLetter).unit("D00L43").unit(kTemperature).unit(kPressure).unit(
            kLength);
        marks(l, v_.flagA);
        names(l, true);
        const auto dashRow = [&](std::string_view token, auto valueOfCase) {
            for (long c = kFirstUserCase; c <= kLastCase; ++c) {
                const float v = valueOfCase(c);
                if (v == 0.f)
                    l.dash();
                else
                    l.value(token, v);
            }
        };
        const auto res = [&](const FixResultArray& a, float factor = 1.f) {
            return [&a, factor, this](long c) { return result(a, c) * factor; };
        };
        dashRow("E00L1300", res(fixresult::Pt, v_.unitFactor));
        dashRow("E00L1300", res(fixresult::Ps, v_.unitFactor));
        dashRow("E00L1100", [&](long c) { return jointLoadCase(e_, JointLoadTable::TubeTemp, c); });
        dashRow("E00L1100",
                [&](long c) { return jointLoadCase(e_, JointLoadTable::ShellTemp, c); });
        dashRow("E00L8300", res(fixresult::Gamma));
        dashRow(kCaseStress, res(fixresult::Sigma));
        dashRow(kCaseStress, res(fixresult::SigmaAllow));
        row(l, kThickness, res(fixresult::HReqBend));
        dashRow(kCaseStress, res(fixresult::Tau));
        dashRow(kCaseStress, res(fixresult::TauAllow));
        dashRow(kThickness, res(fixresult::HReqShear));
        dashRow(kThickness, res(fixresult::H));
        p_.show(l, "V_MB0057");
    }

    // The tube, shell and channel stresses with their allowables and governing marks.
    void tubeAndShell() {
        p_.count();
        auto l = p_.line();
        names(l, false);
        marks(l, v_.tubeFlag);
        loadRow(l, fc::CaseSigmaFtMin);
        loadRow(l, fc::CaseSigmaFtMax);
        loadRow(l, fc::CaseStAllow);
        loadRow(l, fc::CaseStbAllow);
        marks(l, v_.shellFlag);
        loadRow(l, fc::CaseSigmaS);
        loadRow(l, fc::CaseShellAllow);
        marks(l, v_.channelFlag);
        loadRow(l, fc::CaseSigmaC);
        loadRow(l, fc::CaseChannelAllow);
        p_.show(l, "V_MB0095");
    }

    // The axial membrane stress of the shell beyond its band; the compressive rows only
    // where the stress is compressive.
    void shellBeyondBand() {
        p_.count();
        auto l = p_.line();
        l.unit(kStress);
        names(l, true);
        row(l, kCaseStress, [&](long c) { return std::fabs(load(fc::CaseWord292, c)); });
        loadRow(l, fc::CaseWord291);
        l.value("E00L3300", m(cells::tubesheet::BandJointFactor));
        const auto compressiveRow = [&](auto valueOfCase) {
            for (long c = kFirstUserCase; c <= kLastCase; ++c) {
                if (load(fc::CaseWord292, c) < 0.f)
                    l.value(kCaseStress, valueOfCase(c));
                else
                    l.dash();
            }
        };
        compressiveRow([&](long c) { return load(fc::CaseWord292, c); });
        compressiveRow([&](long c) { return 0.f - load(fc::CaseWord293, c); });
        p_.show(l, "V_MB0096");
    }

    // The joint loads of the user cases against the allowable loads of the joint's column.
    void jointLoads() {
        const JointTypeChoice type = jointType();
        p_.count();
        auto l = p_.line();
        l.text("W00L40", vvos(type.line));
        names(l, true);
        l.unit(kLoad);
        loadRow(l, fc::CaseJointLoad, kCount);
        for (const auto t : {JointCaseTable::AllowDesign, JointCaseTable::AllowTest,
                             JointCaseTable::LoadFactor, JointCaseTable::LoadLimit})
            row(l, kCount, [&](long c) { return jointCaseValue(e_, t, type.column, c); });
        p_.show(l, "V_MB0146");
    }

    // The largest thicknesses required for bending and for shear over every pass, side, case
    // and load set the analyses of the run left, written on every call.
    void maxima() {
        const auto largest = [&](const FixLoadArray& a) {
            float h = 0.f;
            for (const float v : caseArray(e_.uhx.fixed.load, a)) h = std::max(h, v);
            return h;
        };
        WriteResultReal(e_, "TubShThkMinBendMax", largest(fc::CaseHBend));
        WriteResultReal(e_, "TubShThkMinShearMax", largest(fc::CaseHShear));
    }
};

}  // namespace

void fixedCheckPages(const FixedPages& p) { CheckPages(p).run(); }

void fixedUserCasePages(const FixedPages& p) { UserCasePages(p).run(); }

}  // namespace kalvo::uhxreport
