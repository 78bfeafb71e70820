// The detailed report of one fixed tubesheet of a fixed-tubesheet unit in the UHX-13 form, for
// one load set: it loads the record the UHX-13 analysis stored for the tubesheet and load
// set, picks the governing case and the formula texts, labels and flags of its pages, and
// writes its pages in a fixed order. It designs nothing.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/fixed_pages.h"
#include "tubesheets/uhx/report/report_forms.h"
#include "tubesheets/uhx/report/state.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo {

namespace {

namespace rec = uhxfix::rec;
namespace ts = cells::tubesheet;
namespace gen = cells::general;
namespace cyl = cells::cylinder;
namespace fc = uhxreport::fixcase;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kFixedUnit = 1.f;       // exchanger kind of a fixed-tubesheet unit
constexpr float kKettleShell = 60.f;    // shell type code of a kettle
constexpr float kRuvozCode = 3.f;       // design code whose stresses are already pressures
constexpr float kSiUnits = 2.f, kMetricUnits = 3.f;
constexpr float kTwoLoadSets = 2.f;
constexpr float kOn = 2.f;              // the "2" of the options read here
constexpr float kHemisphericalHead = 33.f;
constexpr float kHeadWithoutCylinder = 25.f;
constexpr float kNoGeneralPages = 1.f;  // tubesheet code selector: no general pages
constexpr long kPasses = 4;
constexpr long kCases = 13;
constexpr long kLastDesignCase = 3;     // the governing cases with the design allowables
constexpr float kYieldAllowable = 2.f;  // record word 205: the allowable is 2 Sy
constexpr std::size_t kMaterialChars = 60;
constexpr std::string_view kCaseMark = "***", kNoMark = "   ";

struct Formula {
    std::string_view text, key;
};
constexpr Formula kHgClad{"MAX[(hg-clad),(0)]", "EQUATION00139"};
constexpr Formula kHgNoClad{"MAX[(hg-ct),(0)]", "EQUATION00140"};
constexpr Formula kDeltaC{"(Dc**2/(4*Ec*tc))*(1-vc/2)", "EQUATION00141"};
constexpr Formula kDeltaS{"(Ds**2/(4*Es*ts))*(1-vs/2)", "EQUATION00142"};
constexpr Formula kDeltaCSphere{"(Dc**2/(8*Ec*tc))*(1-vc)", "EQUATION00143"};
constexpr Formula kDeltaSSphere{"(Ds**2/(8*Es*ts))*(1-vs)", "EQUATION00144"};
constexpr Formula kShellPress{"betas*deltas*Ps", "EQUATION00145"};
constexpr Formula kShellPressRadial{"betas*(deltas*Ps+(as**2/(Es*ts))*P*s)", "EQUATION00146"};
constexpr Formula kAllowDesign{"1.5*S", "EQUATION00147"};
constexpr Formula kAllowYield{"2*Sy", "EQUATION00148"};
constexpr Formula kAllowOperating{"3*S", "EQUATION00149"};
constexpr Formula kTrConfigA{"(T'+T's+T'c)/3", "EQUATION00150"};
constexpr Formula kTrConfigBC{"(T'+T's)/2", "EQUATION00151"};
constexpr Formula kTrConfigD{"T'", "EQUATION00152"};
// Configurations a to d (record word 144 = 1 to 4): the letter and the gamma-b formula;
// configuration a has the plain "0", without an equation key.
struct Configuration {
    std::string_view letter;
    Formula gammaB;
};
constexpr Configuration kConfigurations[] = {{"a", {"0", "0"}},
                                             {"b", {"(Gc-C)/Do", "EQUATION00153"}},
                                             {"c", {"(Gc-G1)/Do", "EQUATION00154"}},
                                             {"d", {"(Gc-Gs)/Do", "EQUATION00155"}}};
// The corner-joint labels of weld types 0 to 13 (type 0 is labelled as type 3).
constexpr std::string_view kJointLabels[] = {"c)",   "a)", "b)", "c)", "d)", "e-1)", "e-2)",
                                             "f)",   "g)", "h)", "i)", "j)", "k)",   "l)"};
constexpr long kPitchCaptionSmall = 27, kPitchCaptionLarge = 28;
constexpr float kSmallPitchPattern = 2.f;

class Setup {
  public:
    Setup(Engine& e, std::int64_t tubesheet)
        : e_(e), m_(e.master), v_(e.uhxReport.fixed.vars), tubesheet_(tubesheet) {}

    void run() {
        units();
        cladding();
        loadSet();
        readRecord();
        caseColumnAndGoverningCase();
        formulaTexts();
        allowable();
        flagColumns();
        materials();
        labels();
        heads();
    }

  private:
    float in(long id) const { return e_.input.cells(id); }
    float& w(long n) { return e_.store.in(n); }
    std::string formula(const Formula& f) const {
        return std::string(e_.report.rtfFlag > 0 ? f.key : f.text);
    }

    void units() {
        v_.kettleUnit = m_.M(gen::ExchangerKind) == kFixedUnit && m_.M(cyl::ShellType) == kKettleShell;
        v_.side = tubesheet_ - slot::FrontTubesheet + 1;
        v_.unitFactor = 1.f;
        if (m_.M(gen::DesignCodeSpec) != kRuvozCode) {
            if (in(in::UnitSystem) == kSiUnits) v_.unitFactor = 10.f;
            if (in(in::UnitSystem) == kMetricUnits) v_.unitFactor = 100.f;
        }
        const bool fixedUnit = m_.M(gen::ExchangerKind) == kFixedUnit;
        v_.refA = fixedUnit ? 3.f : 4.f;
        v_.refB = fixedUnit ? 13.7f : 14.8f;
        v_.casePickOption = in(in::GoverningCasePick);
        e_.uhx.kettle.shell(kettleshell::HalfApexAngle) = m_.M(gen::DefaultConeAngle);
        v_.ejTypeIndex = static_cast<std::int64_t>(in(in::ExpJointType));
    }

    void cladding() {
        v_.cladSlot = tubesheet_ + (slot::FrontTshValues - slot::FrontTubesheet);
        v_.cladThickness = m_.M(v_.side == 1 ? ts::FrontTshCladThickness : ts::RearTshCladThickness);
        v_.hgPrimeText = formula(v_.cladThickness > 0.f ? kHgClad : kHgNoClad);
    }

    // The load set: with two load sets the toggle cell alternates 1, 2 over the two calls of
    // a tubesheet; otherwise the set the analysis stored last.
    void loadSet() {
        v_.calcLoadSet = static_cast<std::int64_t>(uhxreport::storedLoadSet(e_, tubesheet_));
        auto& st = e_.uhxReport.fixed;
        if (in(in::LoadSetOption) == kTwoLoadSets) {
            float& toggle = m_.M(ts::LoadSetToggle);
            if (toggle == 2.f) { toggle = 0.f; st.loadSet = 0; }
            if (toggle == 1.f) { toggle = 2.f; st.loadSet = 2; }
            if (toggle == 0.f) { toggle = 1.f; st.loadSet = 1; }
        } else {
            // Any option other than two sets reports the stored set (an option above 1 but
            // not 2 would otherwise print the set of an earlier call).
            st.loadSet = v_.calcLoadSet;
        }
        if (st.loadSet == 0) st.loadSet = 1;
    }

    void readRecord() {
        // A record never stored reads 0 in its words 1 to 500; the pages print those.
        uhxreport::readFixedRecord(e_, tubesheet_, e_.uhxReport.fixed.loadSet);
    }

    void caseColumnAndGoverningCase() {
        const auto& kept = e_.uhx.fixed.cases;
        v_.caseColumn = static_cast<std::int64_t>(kept(uhxreport::fixkept::CaseColumn));
        if (v_.caseColumn == 0) v_.caseColumn = 1;
        if (v_.caseColumn < 1 || v_.caseColumn > kPasses) {
            hostStatusLineOnce(e_, kStatusLevel,
                               " UHX report - fixed tubesheet: pass " +
                                   std::to_string(v_.caseColumn) + " outside 1 to 4, 1 taken");
            v_.caseColumn = 1;
        }
        // The kept reported case is that of the tubesheet analysed last; the record of this
        // tubesheet holds its own governing case, which input 295 alone replaces.
        if (in(in::UhxReportedCase) > 0.f)
            w(rec::GoverningCase) = kept(uhxreport::fixkept::GoverningCase);
    }

    void formulaTexts() {
        const bool sphere = v_.side == 1 && m_.M(cyl::FrontHeadType) == kHemisphericalHead;
        v_.deltaCText = formula(sphere ? kDeltaCSphere : kDeltaC);
        v_.deltaSText = formula(sphere ? kDeltaSSphere : kDeltaS);
        v_.radialOption = static_cast<std::int64_t>(in(in::RadialExpansionOption));
        v_.shellPressText = formula(v_.radialOption == 2 ? kShellPressRadial : kShellPress);
        v_.layoutArea = m_.M(ts::TubeLayoutArea);
        v_.layoutOutline = m_.M(ts::TubeLayoutOutline);
        v_.shearDL = m_.M(cells::bundle::ShearReferenceDiameter);
        if (in(in::ShearReferenceDiameter) > 0.f) v_.shearDL = in(in::ShearReferenceDiameter);
        v_.shearDiameter = in(in::ShearDiameterChoice) == kOn ? v_.shearDL : w(rec::LimitDiameter);
    }

    void allowable() {
        using uhxreport::fixrec::BendingAllowableCases1to3;
        using uhxreport::fixrec::BendingAllowableCases4to13;
        using uhxreport::fixrec::GoverningBendingAllowable;
        if (w(rec::GoverningCase) > kLastDesignCase) {
            w(GoverningBendingAllowable) = w(BendingAllowableCases4to13);
            v_.allowText = formula(w(rec::BendingFactor) == kYieldAllowable ? kAllowYield
                                                                            : kAllowOperating);
        } else {
            w(GoverningBendingAllowable) = w(BendingAllowableCases1to3);
            v_.allowText = formula(kAllowDesign);
        }
    }

    float caseValue(const uhxreport::FixLoadArray& a, long c) {
        return uhxreport::caseValue(e_, e_.uhx.fixed.load, a, v_.caseColumn, v_.side, c,
                                    e_.uhxReport.fixed.loadSet);
    }

    // "***" at the first case whose value is strictly the largest, the search starting at 0.
    template <class F>
    static void markLargest(UhxFixedReportVars::CaseFlags& flags, F&& valueOfCase) {
        float largest = 0.f;
        long at = 0;
        for (long c = 1; c <= kCases; ++c) {
            const float v = valueOfCase(c);
            if (v > largest) {
                largest = v;
                at = c;
            }
        }
        if (at > 0) flags[static_cast<std::size_t>(at - 1)] = kCaseMark;
    }

    void flagColumns() {
        for (auto* f : {&v_.tubeFlag, &v_.shellFlag, &v_.channelFlag, &v_.flagA})
            f->fill(std::string(kNoMark));
        markLargest(v_.tubeFlag, [&](long c) {
            return std::max(std::fabs(caseValue(fc::CaseSigmaFtMin, c)),
                            std::fabs(caseValue(fc::CaseSigmaFtMax, c)));
        });
        markLargest(v_.shellFlag, [&](long c) { return caseValue(fc::CaseSigmaS, c); });
        markLargest(v_.channelFlag, [&](long c) { return caseValue(fc::CaseSigmaC, c); });
    }

    std::string materialName(float material) {
        float t = 0.f;
        PROP(e_, propcode::Name, material, t, 0.f, 0.f);
        return std::string(e_.materials.matProp.text.view().substr(0, kMaterialChars));
    }

    void materials() {
        v_.matTsh = materialName(w(rec::TshMaterial));
        // Blank without a cladding material, so that no earlier tubesheet's cladding shows.
        v_.matClad.clear();
        const float clad = m_.M(col::Material, v_.cladSlot);
        if (clad > 0.f) v_.matClad = materialName(clad);
        v_.matTube = materialName(w(rec::TubeMaterial));
        v_.matShell = materialName(w(rec::ShellMaterial));
        v_.matChannel = materialName(w(rec::ChannelMaterial));
        v_.matBand = materialName(w(rec::BandMaterial));
    }

    // Labels chosen by a code: blank for a code outside the list, never an earlier call's.
    void labels() {
        v_.configNotA = 0;
        v_.trText.clear();
        const float config = w(rec::Configuration);
        if (config == 1.f) v_.trText = formula(kTrConfigA);
        if (config == 2.f || config == 3.f) v_.trText = formula(kTrConfigBC);
        if (config == 4.f) v_.trText = formula(kTrConfigD);
        if (config >= 2.f && config <= 4.f && config == std::floor(config)) v_.configNotA = 1;

        v_.configLetter.clear();
        v_.gammaBText.clear();
        const float stored = w(rec::ConfigurationStored);
        for (std::size_t i = 0; i < std::size(kConfigurations); ++i) {
            if (stored != static_cast<float>(i + 1)) continue;
            v_.configLetter = kConfigurations[i].letter;
            v_.gammaBText = i == 0 ? std::string(kConfigurations[i].gammaB.text)
                                   : formula(kConfigurations[i].gammaB);
        }

        v_.jointLabel.clear();
        const float type = m_.M(cells::flange::CornerWeldType);
        for (std::size_t i = 0; i < std::size(kJointLabels); ++i)
            if (type == static_cast<float>(i)) v_.jointLabel = kJointLabels[i];

        v_.word143Item =
            w(rec::PitchPattern) <= kSmallPitchPattern ? kPitchCaptionSmall : kPitchCaptionLarge;
    }

    void heads() {
        const bool configA = w(rec::Configuration) == 1.f;
        v_.hemiFront = configA && v_.side == 1 &&
                       m_.M(col::Material, slot::FrontHeadCylinder) == 0.f &&
                       m_.M(cyl::FrontHeadType) == kHeadWithoutCylinder;
        v_.hemiRear = configA && v_.side == 2 &&
                      m_.M(col::Material, slot::RearHeadCylinder) == 0.f &&
                      m_.M(cyl::RearHeadType) == kHeadWithoutCylinder;
    }

    Engine& e_;
    MasterArray& m_;
    UhxFixedReportVars& v_;
    std::int64_t tubesheet_;
};

}  // namespace

void RTSFX1(Engine& e, std::string_view pageCode, std::int64_t tubesheet,
            std::int64_t bothReported) {
    if (tubesheet != slot::FrontTubesheet && tubesheet != slot::RearTubesheet) {
        hostStatusLineOnce(e, kStatusLevel,
                           " UHX report - fixed tubesheet: tubesheet " +
                               std::to_string(tubesheet) + " is not 11 or 12, nothing written");
        return;
    }
    Setup(e, tubesheet).run();

    // A page header before the first page, except that with the general pages left out and
    // one load set the first header comes before the second counted page after the
    // material page.
    auto& pages = e.uhxReport.fixed.pages;
    pages.count = -1;
    if (e.master.M(gen::TubesheetCodeSel) != kNoGeneralPages) pages.count = 1;
    if (e.input.cells(in::LoadSetOption) == kTwoLoadSets) pages.count = 1;
    const uhxreport::FixedPages p(e, pageCode, tubesheet, bothReported);
    p.count();

    uhxreport::fixedDataPages(p);
    uhxreport::fixedCoefficientPages(p);
    uhxreport::fixedTubesheetPages(p);
    uhxreport::fixedShellPages(p);
    uhxreport::fixedCaseListPages(p);
    uhxreport::fixedPerCasePages(p);
    uhxreport::fixedCheckPages(p);
    uhxreport::fixedUserCasePages(p);
}

}  // namespace kalvo
