// The load-case pages of the fixed-tubesheet report in the UHX-13 form: the tube force
// factors of the governing case, the list of the operating load cases, the values given with
// the load-case option of the input, and the design and operating conditions side by side.
// The conditions page warns when a design temperature lies below the operating temperature
// it has to cover. Then the main load-case table with its governing case marked, and the
// design cases again when elastic-plastic factors reduced them. The extremes of the operating cases
// are found afresh at every call, so that neither the other tubesheet nor the other load set shows
// through.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/general.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/records/uhxrpt.h"
#include "engine.h"
#include "report/reportfile.h"
#include "run/messages.h"
#include "run/state.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/fixed_pages.h"
#include "tubesheets/uhx/report/state.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxfix::rec;
namespace gen = cells::general;
namespace sc = cells::side;

constexpr std::string_view kLength = "D00L01", kPressure = "D00L28", kPressureUnit = "D00L43",
                           kTemperature = "D00L11";
constexpr std::string_view kTempValue = "E00L1100", kPressValue = "E00L1300", kFactor = "E00L8800",
                           kRatio = "E00L4400";
constexpr std::string_view kSlash = "/";
constexpr float kOn = 2.f;
constexpr long kFirstOperatingCase = 5, kLastCase = 13;
constexpr long kOperatingRows = kLastCase - kFirstOperatingCase + 1;
constexpr long kNamedStandardCases = 4;  // "Operating 1" to "Operating 4" of the standard cases
constexpr long kEmptyRowFields = 7;
constexpr float kNoMaximum = -9999.f;        // the running maxima start below any case value
constexpr std::int64_t kGivenLoadCases = 2;  // the load-case option of the input (its 2)
constexpr std::string_view kCaseMark = "***", kNoMark = "   ";

class CasePages {
  public:
    explicit CasePages(const FixedPages& p) : p_(p), e_(p.engine()), v_(p.vars()) {}

    void run() {
        governingTubeFactors();
        ReportComponentBreak(e_);
        const auto option = static_cast<std::int64_t>(m(gen::Value128_17));
        if (option != kGivenLoadCases && in(in::RaisedAllowableOption) != kOn) operatingCases();
        if (option == kGivenLoadCases) givenLoadCaseValues();
        conditions();
        mainTable();
        stressTable();
        tubeFactors();
        shellMembrane();
        expansionJoint();
    }

  private:
    float in(long id) const { return e_.input.cells(id); }
    float m(MasterCell c) const { return e_.master.M(c); }
    float gamma(long c) const {
        return caseValue(e_, e_.uhx.fixed.cases, fixresult::Gamma, v_.caseColumn, v_.side, c,
                         e_.uhxReport.fixed.loadSet);
    }
    float load(JointLoadTable t, long c) const { return jointLoadCase(e_, t, c); }

    void governingTubeFactors() {
        if (in(in::ReportOption1719) != kOn) return;
        p_.count();
        auto l = p_.line();
        l.text("W00L01", v_.configLetter)
            .value("E00L0000", p_.w(rec::GoverningCase))
            .value(kFactor, p_.w(rec::Q3))
            .value("E00A2300", p_.w(rec::Pe), kPressure)
            .value("F00L3300", p_.w(rec::Xa))
            .value(kFactor, p_.w(rec::TubeFactorMin))
            .value(kFactor, p_.w(rec::TubeFactorMax))
            .value("E00L0000", p_.w(rec::TubeStiffnessDensity))
            .value(kRatio, p_.w(rec::ZwShell))
            .value(kRatio, p_.w(rec::ZdShell))
            .value("E00A4400", p_.w(rec::TubeEndDispMin), kLength)
            .value("E00A4400", p_.w(rec::TubeEndDispMax), kLength)
            .value("E00A4400", p_.w(rec::TubeEndDispLarger), kLength);
        p_.show(l, "V_MB0143");
    }

    // The operating cases 5 to 13, one row each; the standard cases carry the names
    // "Operating 1" to "Operating 4".
    void operatingCases() {
        auto& names = e_.input.exportTexts.caseNames;
        if (v_.casePickOption != kOn) {
            constexpr std::string_view kNames[kNamedStandardCases] = {"Operating 1", "Operating 2",
                                                                      "Operating 3", "Operating 4"};
            for (long r = 1; r <= kNamedStandardCases; ++r)
                names(r).assign(kNames[static_cast<std::size_t>(r - 1)]);
        }
        p_.count();
        auto l = p_.line();
        l.unit(kTemperature)
            .unit(kPressureUnit)
            .unit(kTemperature)
            .unit(kPressureUnit)
            .unit(kTemperature)
            .unit(kLength);
        for (long r = 1; r <= kOperatingRows; ++r) {
            const long c = r + kFirstOperatingCase - 1;
            const float ps = load(JointLoadTable::ShellPress, c);
            const float ts = load(JointLoadTable::ShellTemp, c);
            const float pt = load(JointLoadTable::TubePress, c);
            const float tt = load(JointLoadTable::TubeTemp, c);
            if (ps == 0.f && ts == 0.f && pt * v_.unitFactor == 0.f && tt == 0.f) {
                for (long k = 0; k < kEmptyRowFields; ++k) l.dash();
                continue;
            }
            float tsh = rptCaseValue(e_, rpt::CaseTshTemp, c);
            if (tsh == 0.f) tsh = m(gen::TubesheetMeanMetalTemp);
            lastRowTshTemp_ = tsh;
            rowPrinted_ = true;
            l.text("W00L20", names(r).view().substr(0, 20))
                .value(kTempValue, tsh)
                .value(kPressValue, ps * v_.unitFactor)
                .value(kTempValue, ts)
                .value(kPressValue, pt * v_.unitFactor)
                .value(kTempValue, tt)
                .value("E00L8300", gamma(c));
        }
        p_.show(l, "V_MB0052");
    }

    // The four values given with the load-case option; the cases are then the standard ones
    // for the rest of the call.
    void givenLoadCaseValues() {
        v_.casePickOption = 0.f;
        auto l = p_.line();
        l.unit(kLength)
            .value(kRatio, m(cells::tubesheet::TubeShellValueA1))
            .value(kRatio, m(cells::tubesheet::TubeShellValueA2))
            .value(kRatio, m(cells::tubesheet::TubeShellValueB1))
            .value(kRatio, m(cells::tubesheet::TubeShellValueB2));
        p_.show(l, "V_AC0146");
    }

    struct Condition {
        float psMin = 0.f, psMax = 0.f, ptMin = 0.f, ptMax = 0.f;
        float ts = 0.f, tt = 0.f, tube = 0.f, tubesheet = 0.f;
    };

    Condition design() const {
        Condition d;
        // Minus the vacuum pressure; 0 - |p| keeps a vacuum of 0 from printing as "-0".
        d.psMin = 0.f - std::fabs(m(sc::ShellSideVacuumPressure));
        d.psMax = m(cells::bundle::ShellSideEnteredPressure);
        d.ptMin = 0.f - std::fabs(m(sc::TubeSideVacuumPressure));
        d.ptMax = m(cells::bundle::TubeSideEnteredPressure);
        d.ts = m(sc::ShellSideDesignTemp);
        d.tt = m(sc::TubeSideDesignTemp);
        d.tube = m(cells::bundle::TubeDesignTemp);
        if (d.tube == 0.f) d.tube = std::max(d.ts, d.tt);
        d.tubesheet = m(gen::TubesheetDesignTemp);
        return d;
    }

    // The user load cases: the extremes over the operating cases and the operating values of
    // the input. The minima start at 0, so that a minimum above 0 is not shown. The pressures
    // are held in stress units and printed in pressure units.
    Condition givenCases() const {
        float tsMax = kNoMaximum, ttMax = kNoMaximum, psMax = kNoMaximum, ptMax = kNoMaximum;
        float psMin = 0.f, ptMin = 0.f;
        for (long c = kFirstOperatingCase; c <= kLastCase; ++c) {
            tsMax = std::max(tsMax, load(JointLoadTable::ShellTemp, c));
            ttMax = std::max(ttMax, load(JointLoadTable::TubeTemp, c));
            psMax = std::max(psMax, load(JointLoadTable::ShellPress, c));
            ptMax = std::max(ptMax, load(JointLoadTable::TubePress, c));
            psMin = std::min(psMin, load(JointLoadTable::ShellPress, c));
            ptMin = std::min(ptMin, load(JointLoadTable::TubePress, c));
        }
        const auto& rpt = e_.uhx.rpt;
        Condition o;
        o.ts =
            std::max({tsMax, rpt(uhxrpt::ShellSideFluidTemp1), rpt(uhxrpt::ShellSideFluidTemp2)});
        o.tt = std::max({ttMax, rpt(uhxrpt::TubeSideFluidTemp1), rpt(uhxrpt::TubeSideFluidTemp2)});
        const float shellGiven = m(gen::TableShellPressure), tubeGiven = m(gen::TableTubePressure);
        o.psMax = std::max(psMax, shellGiven) * v_.unitFactor;
        o.ptMax = std::max(ptMax, tubeGiven) * v_.unitFactor;
        o.psMin = std::min(psMin, shellGiven) * v_.unitFactor;
        o.ptMin = std::min(ptMin, tubeGiven) * v_.unitFactor;
        o.tube = o.tubesheet = std::max(o.ts, o.tt);
        return o;
    }

    Condition standardCases(const Condition& d) const {
        Condition o = d;
        if (in(in::AllCasesDesignSet) == kOn) return o;
        o.ts = p_.w(rec::ShellMetalTemp);
        o.tt = o.tube = v_.tubeMetalTemp;
        // Without a row of the operating-case list in this call, the tubesheet's operating
        // temperature itself.
        o.tubesheet = rowPrinted_ ? lastRowTshTemp_ : m(gen::TubesheetMeanMetalTemp);
        return o;
    }

    // The most negative gamma and the largest gamma of 0 or above over the operating cases,
    // each from 0; a pair of values given with the load-case option replaces either.
    void gammaExtremes(float& negMin, float& posMax) const {
        negMin = posMax = 0.f;
        for (long c = kFirstOperatingCase; c <= kLastCase; ++c) {
            const float g = gamma(c);
            if (g < 0.f)
                negMin = std::min(negMin, g);
            else
                posMax = std::max(posMax, g);
        }
        namespace ts = cells::tubesheet;
        if (m(ts::TubeShellValueA1) != 0.f && m(ts::TubeShellValueA2) != 0.f)
            posMax = std::min(m(ts::TubeShellValueA1), m(ts::TubeShellValueA2));
        if (m(ts::TubeShellValueB1) != 0.f && m(ts::TubeShellValueB2) != 0.f)
            negMin = std::max(m(ts::TubeShellValueB1), m(ts::TubeShellValueB2));
    }

    static void conditionRow(ValueLine& l, const Condition& c) {
        l.value(kPressValue, c.psMin)
            .text("W00L01", kSlash)
            .value(kPressValue, c.psMax)
            .value(kPressValue, c.ptMin)
            .text("W00L01", kSlash)
            .value(kPressValue, c.ptMax)
            .value(kTempValue, c.ts)
            .value(kTempValue, c.tt)
            .value(kTempValue, c.tube)
            .value(kTempValue, c.tubesheet);
    }

    void conditions() {
        const Condition d = design();
        const Condition o = v_.casePickOption == kOn ? givenCases() : standardCases(d);
        float negMin = 0.f, posMax = 0.f;
        gammaExtremes(negMin, posMax);

        auto l = p_.line();
        l.unit(kPressureUnit)
            .unit(kPressureUnit)
            .unit(kTemperature)
            .unit(kTemperature)
            .unit(kTemperature)
            .unit(kTemperature)
            .unit(kLength);
        l.text("C00L06", "Design");
        conditionRow(l, d);
        l.dash().dash().dash();
        l.text("C00L09", "Operating");
        conditionRow(l, o);
        l.value(kRatio, negMin).text("W00L01", kSlash).value(kRatio, posMax);

        if (d.ts < o.ts) {
            e_.run.rc(rc::CurrentComponent) = 1.f;
            PUTMSG(e_, code::msgno::CaseGroupsShellMetal, msg::Warning, 0, 0, 0, d.ts, o.ts);
        }
        if (d.tt < o.tt) {
            e_.run.rc(rc::CurrentComponent) = 2.f;
            PUTMSG(e_, code::msgno::CaseGroupsTubeMetal, msg::Warning, 0, 0, 0, d.tt, o.tt);
        }
        p_.show(l, "V_MB0150");
    }

    // The main load-case table: the governing case of the table (the largest required
    // thickness, for bending or shear) marked among the first eight cases.
    void mainTable() {
        markRequiredThickness();
        const bool given = v_.casePickOption == kOn && in(in::RaisedAllowableOption) != kOn;
        p_.count();
        auto l = p_.line();
        l.text("W00L01", v_.configLetter)
            .unit(kPressureUnit)
            .unit(kTemperature)
            .unit(kStress)
            .unit(kLength);
        for (long c = 1; c <= kTableCases; ++c)
            l.text("W00L03", v_.flagA[static_cast<std::size_t>(c - 1)]);
        const auto row = [&](const FixResultArray& a, std::string_view token, float factor) {
            l.caseRow(
                token, [&](long c) { return result(a, c) * factor; }, kTableCases);
        };
        row(fixresult::Pt, "E00L1200", v_.unitFactor);
        row(fixresult::Ps, "E00L1200", v_.unitFactor);
        if (given) {
            l.caseRow(
                kTempValue, [&](long c) { return load(JointLoadTable::TubeTemp, c); }, kTableCases);
            l.caseRow(
                kTempValue, [&](long c) { return load(JointLoadTable::ShellTemp, c); },
                kTableCases);
        }
        row(fixresult::Gamma, "E00L8300", 1.f);
        row(fixresult::Sigma, "E00L0100", 1.f);
        row(fixresult::SigmaAllow, "E00L0100", 1.f);
        row(fixresult::HReqBend, "E00L3200", 1.f);
        row(fixresult::Tau, "E00L0100", 1.f);
        row(fixresult::TauAllow, "E00L0100", 1.f);
        row(fixresult::HReqShear, "E00L3200", 1.f);
        row(fixresult::H, given ? "E00L8200" : "E00L3200", 1.f);
        p_.show(l, given ? "V_MB0042" : "V_MB0012");
        designElasticPlastic();
    }

    // The tube, shell and channel stresses of the first eight cases with their allowables;
    // the channel's only for configuration a.
    void stressTable() {
        namespace fc = fixcase;
        p_.count();
        auto l = p_.line();
        l.text("W00L24", p_.titleText()).text("W00L01", v_.configLetter).unit(kStress);
        marks(l, v_.tubeFlag);
        loadRow(l, fc::CaseSigmaFtMin).loadRow(l, fc::CaseSigmaFtMax);
        loadRow(l, fc::CaseStAllow).loadRow(l, fc::CaseStbAllow);
        marks(l, v_.shellFlag);
        loadRow(l, fc::CaseSigmaS).loadRow(l, fc::CaseShellAllow);
        limitRow(l, rec::ShellSps);
        if (v_.configNotA == 0) {
            marks(l, v_.channelFlag);
            loadRow(l, fc::CaseSigmaC).loadRow(l, fc::CaseChannelAllow);
            limitRow(l, rec::ChannelSps);
        } else {
            for (long k = 0; k < kChannelBlockFields; ++k) l.dash();
        }
        l.caseRow(
             kFactor, [&](long c) { return result(fixresult::FactS, c); }, kDesignFactorCases)
            .caseRow(
                kFactor, [&](long c) { return result(fixresult::FactC, c); }, kDesignFactorCases);
        p_.show(l, "V_MB0076");
    }

    // The tube force factors and the tube stresses of the first eight cases; the tube-end
    // displacements on request.
    void tubeFactors() {
        namespace fc = fixcase;
        p_.count();
        auto l = p_.line();
        loadRow(l, fc::CaseFtMin, "E00L2200").loadRow(l, fc::CaseFtMax, "E00L2200");
        loadRow(l, fc::CaseSigmaFtMin).loadRow(l, fc::CaseXFtMin, "E00L2200");
        loadRow(l, fc::CaseSigmaFtMax).loadRow(l, fc::CaseXFtMax, "E00L2200");
        loadRow(l, fc::CaseStAllow).loadRow(l, fc::CaseStbAllow);
        p_.show(l, "V_MB0138");
        if (in(in::ReportOption1719) != kOn) return;
        auto d = p_.line();
        d.unit(kLength);
        loadRow(d, fc::CaseWord287, kRatio).loadRow(d, fc::CaseXFtMin, "E00L3300");
        d.unit(kLength);
        loadRow(d, fc::CaseWord288, kRatio).loadRow(d, fc::CaseXFtMax, "E00L3300");
        d.unit(kLength);
        loadRow(d, fc::CaseWord288First, kRatio).loadRow(d, fc::CaseWord289, kRatio);
        p_.show(d, "V_MB0142");
    }

    // The axial membrane stress of the shell beyond its band against its allowables; the
    // compressive rows only where the stress is compressive.
    void shellMembrane() {
        namespace fc = fixcase;
        p_.count();
        auto l = p_.line();
        l.unit(kPressure);
        l.caseRow(
            kStressRow, [&](long c) { return std::fabs(loadArray(fc::CaseWord292, c)); },
            kTableCases);
        loadRow(l, fc::CaseWord291);
        l.value("E00L3300", m(cells::tubesheet::BandJointFactor));
        for (long c = 1; c <= kTableCases; ++c) {
            const float s = loadArray(fc::CaseWord292, c);
            if (s < 0.f)
                l.value(kStressRow, s);
            else
                l.dash();
        }
        for (long c = 1; c <= kTableCases; ++c) {
            if (loadArray(fc::CaseWord292, c) < 0.f)
                l.value(kStressRow, 0.f - loadArray(fc::CaseWord293, c));
            else
                l.dash();
        }
        p_.show(l, "V_MB0139");
    }

    // The expansion joint: its type, the areas and stiffness, and the pressures and shell
    // stress of the first eight cases. None for a kettle shell.
    void expansionJoint() {
        if (m(cells::cylinder::ShellType) == kKettleShell) return;
        float type = m(cells::tubesheet::JointValue14);
        if (type == 0.f && v_.ejTypeIndex != 0) type = 1.f;
        auto l = p_.line();
        if (type > 0.f)
            l.value("E00L0000", type);
        else
            l.dash();
        l.value("E00A4200", p_.w(rec::ShellMetalArea), "D00L03");
        const float kj = p_.w(rec::JointStiffness);
        if (kj >= kNoJointStiffness)
            l.dash();
        else
            l.value("E00A0000", kj, "D00L37");
        l.value("E00A8200", p_.w(rec::ShellThicknessCopy), kLength);
        l.positiveOrDash("E00A8200", p_.w(rec::BandThickness), kLength);
        l.unit(kPressure).unit(kPressure).unit(kPressure).unit(kLength);
        for (long c = 1; c <= kTableCases; ++c) {
            l.value("E00L1200", loadArray(fixcase::CasePs, c))
                .value("E00L1200", loadArray(fixcase::CasePt, c))
                .value(kStressRow, loadArray(fixcase::CaseWord292, c))
                .value("E00L6600", loadArray(fixcase::CaseEjValue, c));
        }
        const auto t = v_.ejTypeIndex;
        const bool second = t <= 2 || t == 8 || t == 9;
        p_.show(l, second ? "V_TE0008" : "V_TE0005");
    }

    static constexpr long kChannelBlockFields = 28;
    static constexpr float kKettleShell = 60.f;
    static constexpr float kNoJointStiffness = 1.0e20f;
    static constexpr std::string_view kStress = "D00L48", kStressRow = "E00L0200";

    static void marks(ValueLine& l, const UhxFixedReportVars::CaseFlags& f) {
        for (long c = 1; c <= kTableCases; ++c)
            l.text("W00L03", f[static_cast<std::size_t>(c - 1)]);
    }
    const CasePages& loadRow(ValueLine& l, const FixLoadArray& a,
                             std::string_view token = kStressRow) const {
        l.caseRow(
            token, [&](long c) { return loadArray(a, c); }, kTableCases);
        return *this;
    }
    // SPS of cases 1 to 4 where the case has a shell allowable, else 0.
    void limitRow(ValueLine& l, long spsWord) const {
        for (long c = 1; c <= kDesignFactorCases; ++c)
            l.value(kStressRow, loadArray(fixcase::CaseShellAllow, c) > 0.f ? p_.w(spsWord) : 0.f);
    }

    static constexpr long kTableCases = 8;
    static constexpr long kDesignCasesOfFactors = 3;

    float result(const FixResultArray& a, long c) const {
        return caseValue(e_, e_.uhx.fixed.cases, a, v_.caseColumn, v_.side, c,
                         e_.uhxReport.fixed.loadSet);
    }
    float loadArray(const FixLoadArray& a, long c) const {
        return caseValue(e_, e_.uhx.fixed.load, a, v_.caseColumn, v_.side, c,
                         e_.uhxReport.fixed.loadSet);
    }

    // "***" at the first case of the strictly largest max(h bending, h shear), from 0.
    void markRequiredThickness() {
        v_.flagA.fill(std::string(kNoMark));
        float largest = 0.f;
        long at = 0;
        for (long c = 1; c <= kLastCase; ++c) {
            const float h =
                std::max(result(fixresult::HReqBend, c), result(fixresult::HReqShear, c));
            if (h > largest) {
                largest = h;
                at = c;
            }
        }
        if (at > 0) v_.flagA[static_cast<std::size_t>(at - 1)] = kCaseMark;
    }

    // The tubesheet stresses of the design cases once more when the elastic-plastic factors
    // of the shell or the channel reduced them in a design case 1 to 3 (not with creep).
    void designElasticPlastic() {
        bool reduced = false;
        for (long c = 1; c <= kDesignCasesOfFactors; ++c)
            if (loadArray(fixcase::CaseFactS, c) != 1.f || loadArray(fixcase::CaseFactC, c) != 1.f)
                reduced = true;
        if (in(in::CreepOption) == kOn) reduced = false;
        if (!reduced) return;
        p_.count();
        auto l = p_.line();
        l.caseRow(
             "E00L0200", [&](long c) { return loadArray(fixcase::CaseSigma, c); },
             kDesignFactorCases)
            .caseRow(
                "E00L0200", [&](long c) { return loadArray(fixcase::CaseSigmaAllow, c); },
                kDesignFactorCases);
        p_.show(l, "V_MB0013");
    }
    static constexpr long kDesignFactorCases = 4;

    const FixedPages& p_;
    Engine& e_;
    UhxFixedReportVars& v_;
    float lastRowTshTemp_ = 0.f;
    bool rowPrinted_ = false;
};

}  // namespace

void fixedCaseListPages(const FixedPages& p) {
    CasePages(p).run();
}

}  // namespace kalvo::uhxreport
