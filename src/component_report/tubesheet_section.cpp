// The tubesheet section of the detailed report. It designs nothing: it decides which
// tubesheet reports the unit gets (by exchanger kind, design code and ASME division), whether
// the two tubesheets of a fixed unit are reported apart, calls the reports in order with the
// component and page breaks between them, and hands the final tubesheet thicknesses back.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/extjoint.h"
#include "core/records/ruvozfix.h"
#include "core/records/uhxfix.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/trace.h"
#include "engine.h"
#include "expjoints/ejx_report.h"
#include "expjoints/report/expjoint_report.h"
#include "materials/missing.h"
#include "report/reportfile.h"
#include "component_report/page_line.h"
#include "component_report/reports.h"
#include "run/compstore.h"
#include "tubesheets/ruvoz/report/fixed_report.h"
#include "tubesheets/ruvoz/report/summary.h"
#include "tubesheets/tema/report/temafix_report.h"
#include "tubesheets/ruvoz/report/utube_report.h"
#include "tubesheets/uhx/report/fixed_div2_report.h"
#include "tubesheets/uhx/report/report_forms.h"

namespace kalvo {

namespace {

namespace gen = cells::general;
namespace ts = cells::tubesheet;

// The records of the two tubesheets differ where the magnitudes of a word differ by more
// than this.
constexpr float kDifference = 1e-5f;

// Joint type codes of slot 117 whose report is the bellows report.
constexpr std::array<float, 4> kBellowsJoints = {93.f, 193.f, 96.f, 97.f};
// A rear-head type code above this is a floating head whose tubesheets are reported.
constexpr float kReportedFloatingHeads = 50.f;
// The tubesheet code selector: 1 no general pages or summaries, 2 no tubesheet reports.
constexpr float kSelNoGeneralPages = 1.f, kSelNoReports = 2.f;
constexpr float kNoTemaClass = 4.f;  // TshMethodSel: no TEMA class
// Double tubesheets whose inner and outer plates have records of their own.
constexpr float kDblSeparateA = 3.f, kDblSeparateB = 4.f;
constexpr float kDivision2 = 2.f, kTwoSets = 2.f, kExternalJointAnalysis = 2.f;
constexpr float kOneFlag = 1.f;
constexpr float kDoubleTubesheet = 2.f;  // input DoubleTubesheetType: 2 or more
constexpr std::int64_t kGoverningSet = 11;  // the U-tube report's argument for one set

class Section {
  public:
    Section(Engine& e, std::string_view code, const TubesheetReports& r)
        : e_(e), m_(e.master), code_(code), r_(r), c0_(m_.M(gen::DesignCodeSpec)) {}

    void run() {
        const float kind = m_.M(gen::ExchangerKind);
        if (code::is(kind, code::ExchangerKind::FixedTubesheets)) {
            compareTubesheets();
            if (code_.front() == 'D') {  // the pages of a printed report
                generalPages();
                // The UHX analysis runs beside every tubesheet rule: where a Warning of its
                // load cases stands, its pages print, so that the Warning's values are shown.
                if (selector() != kSelNoReports || e_.report.uhxFixedPages) {
                    fixedReport(slot::FrontTubesheet, ruvozfix::key::FrontOut,
                                slot::FrontTshValues);
                    if (b_ == 1)
                        fixedReport(slot::RearTubesheet, ruvozfix::key::RearOut,
                                    slot::RearTshValues);
                }
                expansionJoint();
            }
        } else {
            removableBundle(kind);
            summaries();
        }
        end(kind);
    }

  private:
    float in(long id) const { return e_.input.cells(id); }
    float family() const { return e_.run.rc(rc::DesignCodeCopy); }
    static bool ruvoz(float c) {
        return code::is(c, code::DesignCode::Ruvoz) || code::is(c, code::DesignCode::RuvozSecond);
    }
    bool ruvozFamily() const { return ruvoz(family()); }
    bool ruvozCode() const { return ruvoz(c0_); }
    float selector() const { return m_.M(gen::TubesheetCodeSel); }
    bool jointHasMaterial() const {
        return m_.M(col::Material, slot::ExpansionJoint) > 0.f;
    }
    bool separatePlates() const {
        const float t = m_.M(gen::DoubleTubesheetType);
        return t == kDblSeparateA || t == kDblSeparateB;
    }
    bool uTubeRear() const { return code::is(in(in::RearHeadType), code::RearHead::U); }
    bool present(long key) {
        std::int64_t status = compstore::NotStored;
        DSKIO(e_, compstore::Read, 0, 0, key, status);
        return status == compstore::Done;
    }
    void componentBreak() { ReportComponentBreak(e_); }

    // Whether tubesheet 12 is reported in its own right: the load-set-1 records of the two
    // tubesheets differ beyond the words of no account, or their listed cells differ.
    void compareTubesheets() {
        b_ = 0;
        present(slot::FrontTshValues);
        constexpr long n = uhxfix::rec::kStoredWords;
        std::array<float, n> front{};
        for (long w = 1; w <= n; ++w) front[static_cast<std::size_t>(w - 1)] = e_.store.in(w);
        present(slot::RearTshValues);
        for (long w = 1; w <= n; ++w) {
            if (w >= uhxfix::rec::ComparisonSkipFirst && w <= uhxfix::rec::ComparisonSkipLast)
                continue;
            const float a = std::fabs(front[static_cast<std::size_t>(w - 1)]);
            if (std::fabs(std::fabs(e_.store.in(w)) - a) > kDifference) {
                b_ = 1;
                break;
            }
        }
        const auto differ = [this](long column, long first, long second) {
            return m_.M(column, first) != m_.M(column, second);
        };
        const long t11 = slot::FrontTubesheet, t12 = slot::RearTubesheet;
        if (differ(col::TypeCode, t11, t12) || differ(col::Material, t11, t12) ||
            differ(col::OD, t11, t12) || differ(col::Thickness, t11, t12) ||
            differ(ts::CodeThickness, slot::FrontTshValues, slot::RearTshValues))
            b_ = 1;
        if (in(in::FrontHeadOption207) == kOneFlag && in(in::RearHeadOption208) == kOneFlag &&
            differ(col::Material, slot::FrontHeadCylinder, slot::RearHeadCylinder))
            b_ = 1;
        if (m_.M(ts::TubeShellValueMin) > 0.f && m_.M(ts::TubeShellValueMax) != 0.f) b_ = 1;
    }

    // The general pages of each tubesheet record present, one component each.
    void generalPages() {
        const float sel = selector();
        if (sel == kSelNoGeneralPages || (sel < kSelNoReports && m_.M(gen::TshMethodSel) == kNoTemaClass))
            return;
        const auto page = [this](long key) {
            if (!present(key)) return;
            r_.RTSGEN(e_, code_, key, b_);
            componentBreak();
        };
        page(slot::FrontTubesheet);
        if (b_ == 1) page(slot::RearTubesheet);
        if (separatePlates()) {
            page(slot::FrontSecondPlate);
            if (b_ == 1) page(slot::RearSecondPlate);
        }
    }

    // The tubesheet report of one tubesheet of a fixed unit: the RUVOZ-rule report under the
    // RUVOZ-rule codes, else the ASME form the division calls for, once per load set asked
    // for. It is printed only when the record it reports is there: the RUVOZ-rule design
    // record under the RUVOZ-rule families, else the tubesheet's load-set-1 record.
    void fixedReport(long tubesheet, long ruvozKey, long uhxKey) {
        if (!present(ruvozFamily() ? ruvozKey : uhxKey)) return;
        if (ruvozCode()) {
            // A tubesheet left undesigned (its Error says why) has no plate and no load cases
            // of its own: its pages would print the numbers of a design that was not made.
            if (notDesignedComponent(e_, tubesheet))
                b_ = 1;
            else
                r_.RTSCOD(e_, code_, tubesheet, b_);
        } else {
            const auto& report = in(in::DivisionFlag) == kDivision2 ? r_.RTSFX2 : r_.RTSFX1;
            report(e_, code_, tubesheet, b_);
            if (in(in::LoadSetOption) == kTwoSets) {
                componentBreak();
                report(e_, code_, tubesheet, b_);
            }
        }
        if (tubesheet == slot::FrontTubesheet ? (b_ == 1 || jointHasMaterial())
                                              : jointHasMaterial())
            componentBreak();
    }

    void expansionJoint() {
        const float type = m_.M(col::TypeCode, slot::ExpansionJoint);
        if (std::find(kBellowsJoints.begin(), kBellowsJoints.end(), type) != kBellowsJoints.end()) {
            // Under the second RUVOZ rules the bellows cycle pages would print words 201 to
            // 314 of the fixed-tubesheet record (key 122), where that design keeps its load-case
            // values and no bellows data: pages of tubesheet numbers under bellows labels. No
            // bellows pages are printed there; the status log says what the bellows design of
            // those rules found.
            if (!code::is(family(), code::DesignCode::RuvozSecond)) {
                r_.RBELL(e_, code_);
                componentBreak();
            }
            return;
        }
        if (!jointHasMaterial()) return;
        // The outside analysis pages report the rows the analysis returned. When it returned
        // none (no analysis server in this run, Warning 896) the joint is the in-process
        // flanged-and-flued design, and that design's pages are printed instead of pages of
        // zeros.
        const bool analysed =
            e_.expjoints.extJointRes.header(extjoint::HeaderRows) > 0.f;
        if (in(in::ShellSideOption586) != kExternalJointAnalysis || !analysed) {
            if (r_.REXJT(e_, code_) == compstore::Done) componentBreak();
            return;
        }
        r_.REJXSM(e_, code_);
        r_.REJXLC(e_, code_, 1);
        if (in(in::LoadSetOption) == kTwoSets) {
            componentBreak();
            r_.REJXLC(e_, code_, 2);
        }
    }

    // The tubesheet reports of a U-tube or floating-head unit.
    void removableBundle(float kind) {
        const bool uTube = code::is(kind, code::ExchangerKind::UTube);
        const bool floating = code::is(kind, code::ExchangerKind::FloatingHead);
        const bool other = code::is(kind, code::ExchangerKind::FloatingHeadOther);
        if (!(uTube || floating ||
              (other && m_.M(col::TypeCode, slot::RearHeadCylinder) > kReportedFloatingHeads) ||
              ruvozFamily()))
            return;
        bool reports = selector() != kSelNoReports;
        if (ruvozFamily() && !present(ruvozfix::key::FrontOut)) reports = false;
        if (reports) {
            // A floating-head unit under the RUVOZ rules gets its check report once, from the
            // floating tubesheets (the U-tube branch printed the same pages before them).
            if (uTube || uTubeRear()) uTubeReport();
            if ((floating || other) && !uTubeRear()) floatingReports();
        }
        if (code::is(family(), code::DesignCode::Ruvoz) && m_.M(col::Material, slot::RearTubesheet) > 0.f &&
            present(ruvozfix::key::RearOut)) {
            r_.RTSCSL(e_, code_, slot::RearTubesheet);
            componentBreak();
        }
    }

    void uTubeReport() {
        if (ruvozCode()) {
            r_.RTSCSL(e_, code_, slot::FrontTubesheet);
        } else {
            const auto& report = in(in::DivisionFlag) == kDivision2 ? r_.RTSUT2 : r_.RTSUT1;
            if (in(in::LoadSetOption) == kTwoSets) {
                report(e_, code_, 1);
                componentBreak();
                report(e_, code_, 2);
            } else {
                report(e_, code_, kGoverningSet);
            }
        }
        componentBreak();
    }

    void floatingReports() {
        b_ = 1;
        const auto& report = in(in::DivisionFlag) == kDivision2 ? r_.RTSFL2 : r_.RTSFL1;
        if (ruvozCode())
            r_.RTSCSL(e_, code_, slot::FrontTubesheet);
        else
            report(e_, code_, slot::FrontTubesheet, b_);
        componentBreak();
        ReportPageBreak(e_);
        if (code::is(c0_, code::DesignCode::Asme)) {
            report(e_, code_, slot::RearTubesheet, b_);
            componentBreak();
        }
    }

    // The summaries of a removable bundle's tubesheets; a missing record 13 or 12 ends them.
    void summaries() {
        const bool pages = selector() != kSelNoGeneralPages;
        const auto summary = [this](long key) {
            if (!present(key)) return false;
            r_.RTSSUM(e_, code_, key);
            componentBreak();
            return true;
        };
        if (pages) summary(slot::FrontTubesheet);
        if (uTubeRear() && separatePlates() && !summary(slot::FrontSecondPlate)) return;
        if (pages && !summary(slot::RearTubesheet)) return;
        if (jointHasMaterial()) r_.RBELL(e_, code_);
    }

    // The double-tubesheet pages, then the thicknesses handed back: those the tubesheet step
    // kept, where positive.
    void end(float kind) {
        if ((code::is(kind, code::ExchangerKind::FixedTubesheets) || uTubeRear()) &&
            in(in::DoubleTubesheetType) >= kDoubleTubesheet)
            r_.RTSDBL(e_, code_);
        const float front = m_.M(ts::BaseThickness, slot::FrontTshValues);
        const float rear = m_.M(ts::BaseThickness, slot::RearTshValues);
        if (front > 0.f) m_.M(ts::FrontTshThickness) = front;
        if (rear > 0.f) m_.M(ts::RearTshThickness) = rear;
    }

    Engine& e_;
    MasterArray& m_;
    std::string code_;
    const TubesheetReports& r_;
    const float c0_;
    std::int64_t b_ = 0;  // 1: tubesheet 12 is reported in its own right
};

const TubesheetReports& engineReports() {
    static const TubesheetReports reports{
        RTSGEN, RTSCOD, RTSFX2, RTSFX1, RTSFL2, RTSFL1, RTSCSL, RTSUT2, RTSUT1, RTSSUM,
        RTSDBL, RBELL,  RBELDN, REXJT,  REJXSM, REJXLC};
    return reports;
}

}  // namespace

void TSDE(Engine& e, std::string_view pageCode, std::int32_t length) {
    TSDE(e, pageCode, length, engineReports());
}

// The page code is taken as its first three characters, blank-padded; its length adds nothing.
void TSDE(Engine& e, std::string_view pageCode, std::int32_t,
          const TubesheetReports& reports) {
    e.run.trace.setWord(TraceCtl::kCurrentTag, "TSDE");
    Section(e, pageline::code3(pageCode), reports).run();
}

}  // namespace kalvo
