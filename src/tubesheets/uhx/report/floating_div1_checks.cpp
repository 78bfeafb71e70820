// The floating tubesheet report in the Division 1 wording, its checks: the moment
// coefficient, the tubesheet bending (and, for the stationary tubesheet, shear) check, the
// tube stresses, the tube-to-tubesheet joint load and the tube buckling of the stationary
// tubesheet, then the shell and channel stresses at the tubesheet with their allowables.
// Every value is the one the floating analysis stored for the governing load case; the pages
// mark each stress above its allowable.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/records/uhxflt.h"
#include "core/tuberecord.h"
#include "core/words.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/state.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxflt::rec;
namespace ld = uhxflt::load;

constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kStress = "D00L48",
                           kForce = "D00L33";
constexpr std::string_view kDimension = "E00A8200", kStressValue = "E00A0200",
                           kRatio = "E00L8800", kRef = "E00L1100", kLoad = "E00A0000";
// V_VVOS records of the marks.
constexpr int kBendingOver = 51, kChannelOver = 53, kShellOver = 56, kTubeOver = 70,
              kShearOnDL = 225;
// The other value is the stationary tubesheet, the only one that gets the shear fields and the
// tube, joint and buckling pages.
constexpr long kSecondSide = 2;
constexpr float kShearDiamChoice = 2.f;   // input 89: the shear check uses DL
constexpr float kYieldGoverns = 2.f;      // words 384 and 378: the doubled yield sets the limit
constexpr float kDesignLimitForced = 2.f;  // input 1656: no elastic-plastic reduction
constexpr long kRadialExpansion = 2;
constexpr std::int64_t kStatusLevel = 1;

// Builds the check pages one after another from values already stored by the analysis. Each page
// method calls open(), appends its fields to the shared line_ and ends with show(), which names
// the page text. The fields carry no names, so their order must match that text, and a value that
// does not apply still needs a blank or a dash in its place. The object only holds references, so
// engine, state and call must outlive it.
class Checks {
  public:
    Checks(Engine& e, FloatRptState& st, const FloatCall& call) : e_(e), st_(st), call_(call) {}

    void run() {
        moment();
        bending();
        if (st_.side != kSecondSide) {
            tubeStresses();
            jointLoad();
            bucklingData();
            buckling();
        }
        // A stored stress of exactly 0 drops the whole page; a negative one still prints, since
        // only equality with 0 is tested.
        if (w(rec::ShellStress) != 0.f) shell();
        if (w(rec::ChannelStress) != 0.f) channel();
    }

  private:
    float w(long n) const { return e_.store.in(n); }
    float in(long id) const { return e_.input.cells(id); }
    std::string_view vocabS(int n) const {
        return VocabLine("V_VVOS", e_.report.vocab.setS.c, n);
    }
    // Must come first on every page: it closes the page before and restarts line_, which would
    // otherwise still be in use for the fields of the previous page.
    ValueLine& open() {
        floatPageEndPair(e_, st_);
        return line_.start();
    }
    void show(std::string_view key) { line_.show(call_.pageCode, key); }
    ValueLine& stress(float v) { return line_.value(kStressValue, v, kStress); }
    // A comparison with NaN is false, so callers that pass a plain "stress > allowable" give a NaN
    // stress no mark.
    ValueLine& mark(bool over, std::string_view token, int record) {
        return over ? line_.text(token, vocabS(record)) : line_.b01();
    }
    // Picks the equation key when the report is written as RTF, else the formula as plain text;
    // the result is an owned string, so it may be kept after the call.
    std::string eqn(const char* plain, const char* key) const {
        return e_.report.rtfFlag >= 1 ? key : plain;
    }

    void moment() {
        // x is the dimensionless abscissa of the moment functions, not a length.
        open().value(kRatio, w(rec::FmMaxX));
        // The order of this list is the order of the fields on the page, with the largest moment
        // coefficient last.
        for (const long n : {rec::Psi1AtFmMax, rec::Psi2AtFmMax, rec::QmAtFmMax,
                             rec::QvAtFmMax, rec::FmAtMax, rec::FmMax})
            line_.value(kRatio, w(n));
        show("V_MA0053");
    }

    // The bending check, and for the stationary tubesheet the shear check after it.
    void bending() {
        // The stress prints with its sign first and as a magnitude afterwards, and the magnitude
        // is what the check uses. With sigma -20000 and an allowable of 18000 the fields are
        // -20000, 20000 and 18000, followed by the mark; a stress equal to its allowable is not
        // marked.
        const float sigma = w(rec::BendingStress), allowable = w(rec::BendingAllowable);
        open();
        stress(sigma).text("W00L14", st_.limitText);
        stress(std::fabs(sigma));
        stress(allowable);
        if (std::fabs(sigma) > allowable)
            line_.text("W00L80", vocabS(kBendingOver));
        else
            line_.blank();
        // The floating tubesheet's page ends here. For the stationary one the same line goes on
        // with the shear fields, so V_MA0057 has to take the bending fields above as well as those
        // below.
        if (st_.side == kSecondSide) {
            show("V_MA0062");
            return;
        }
        const float tau = w(rec::ShearStress), tauAllowable = w(rec::ShearAllowable);
        line_.value("E00A2200", st_.tubeVal29, kArea)
            .value(kDimension, st_.tubeVal30, kLength)
            .value(kDimension, st_.tubeVal11, kLength)
            .value("E00L2300", std::fabs(w(rec::Pe)))
            .value(kDimension, w(rec::OuterTubeLimit), kLength)
            .value("E00L2300", w(rec::ShearLimitPressure))
            .value(kDimension, st_.shearDiam, kLength);
        stress(w(rec::TshAllowable));
        // Sy of the Division 2 material record: none under Division 1 (0.8 S alone).
        line_.positiveOrDash(kStressValue, div2TshYield(e_, st_.side), kStress);
        // The shear allowable and the shear stress each appear twice: here as results, the stress
        // with its sign, and at the end of the page as the magnitude set against the limit.
        stress(tauAllowable);
        stress(tau);
        if (in(in::ShearDiameterChoice) == kShearDiamChoice)
            line_.text("W00L24", vocabS(kShearOnDL));
        else
            line_.blank();
        stress(std::fabs(tau));
        stress(tauAllowable);
        show("V_MA0057");
    }

    void tubeStresses() {
        open().repeat(kRef, st_.refNumA, 3);
        line_.value(kRatio, w(rec::TubeFactorMin)).value(kRatio, w(rec::TubeFactorMax));
        line_.value(kRef, st_.refNumA);
        stress(w(rec::TubeStress1));
        stress(w(rec::TubeStress2));
        line_.value(kRef, st_.refNumA);
        stress(w(rec::TubeStressLargest));
        stress(w(rec::TubeCaseAllowable));
        mark(w(rec::TubeStressLargest) > w(rec::TubeCaseAllowable), "W00L80", kTubeOver);
        show("V_MA0134");
    }

    void jointLoad() {
        // The governing case comes from the analysis record here, not from st_.govCase;
        // floatJointValues brings it into the range 1 to 8 before using it as an index.
        const FloatJointValues j = floatJointValues(e_, w(rec::GoverningCase));
        open().repeat(kRef, st_.refNumA, 2);
        line_.value(kLoad, w(rec::TubeLoadCopy), kForce).value(kRef, st_.refNumA);
        line_.positiveOrDash(kLoad, e_.master.M(cells::bundle::TubeThroatShear), kForce)
            .positiveOrDash(kLoad, j.userMax, kForce);
        // Without a valid table row all three allowables print as dashes, so the values left in j
        // are not shown as if they were loads.
        for (const float v : {j.allowNoTest, j.allowTest, j.allowGov})
            line_.valueOrDash(j.rowOk, kLoad, v, kForce);
        show("V_MA0144");
    }

    void bucklingData() {
        namespace tb = cells::bundle;
        // The span, its factor and the effective length come from the master cells; the gyration
        // radius and the buckling figures below come from the analysis record.
        const auto& m = e_.master;
        open().value(kDimension, m.M(tb::LongestTubeSpan), kLength)
            .value("E00L2200", m.M(tb::TubeSpanFactor))
            .value(kDimension, m.M(tb::TubeEffectiveLength), kLength)
            .value(kDimension, w(rec::TubeGyration), kLength);
        for (const long n : {rec::Slenderness, rec::BucklingCt, rec::BucklingFs})
            line_.value(kRatio, w(n));
        show("V_MA0058");
    }

    void buckling() {
        const float elastic = w(rec::BucklingEuler), inelastic = w(rec::BucklingInelastic);
        const float sigmaMin = w(rec::TubeStressCompressive);
        // A zero means that formula gave no allowable, and it prints as a dash below. The larger
        // value therefore picks the one in use: elastic 0 and inelastic 9000 give 9000.
        const float allowable = std::max(elastic, inelastic);
        open().value(kRef, st_.refNumA);
        line_.valueOrDash(elastic != 0.f, kStressValue, elastic, kStress)
            .valueOrDash(inelastic != 0.f, kStressValue, inelastic, kStress)
            .value(kRef, st_.refNumA);
        stress(sigmaMin);
        stress(std::fabs(sigmaMin));
        stress(allowable);
        // Only compression can buckle the tube, so the sign is tested before the magnitude.
        // Against an allowable of 9000, a stress of -9500 is marked and one of +9500 is not.
        mark(sigmaMin < 0.f && std::fabs(sigmaMin) > allowable, "W00L80", kTubeOver);
        show("V_MA0143");
    }

    // The limit of a shell or channel stress, named by what set its allowable; the run's
    // option forces the design limit.
    struct LimitKeys { const char *yield, *design, *operating, *forced; };
    std::string memberLimit(float yieldFlag, float factor, const LimitKeys& keys) const {
        // The yield flag is tested before the factor. Flag 2 with factor 0.8 gives 2*Sy; any other
        // flag gives 3*S with factor 0.8 and 1.5*S with factor 1.
        std::string text = yieldFlag == kYieldGoverns ? eqn("2*Sy", keys.yield)
                           : factor >= 1.f         ? eqn("1.5*S", keys.design)
                                                   : eqn("3*S", keys.operating);
        // Comes last because the option overrides both choices above, the yield limit included.
        // The plain text equals that of the design limit, but the equation key is a separate one.
        if (in(in::CreepOption) == kDesignLimitForced) text = eqn("1.5*S", keys.forced);
        return text;
    }

    void shell() {
        const float sigma = w(rec::ShellStress), allowable = w(rec::ShellCaseAllowable);
        const std::string limit =
            memberLimit(w(rec::ShellSpsFactor), w(rec::ShellPlasticFactor),
                        {"EQUATION00214", "EQUATION00215", "EQUATION00216", "EQUATION00217"});
        open();
        stress(w(rec::ShellMembrane));
        stress(w(rec::ShellBendingStress));
        // The signed total prints twice, first with the text of its limit and then beside the
        // allowable; only the mark takes the magnitude.
        stress(sigma).text("W00L14", limit);
        stress(sigma);
        stress(allowable);
        mark(std::fabs(sigma) > allowable, "W00L79", kShellOver);
        show("V_MA0059");
    }

    void channel() {
        const float sigma = w(rec::ChannelStress);
        open();
        stress(w(rec::ChannelMembrane));
        stress(w(rec::ChannelBendingStress));
        stress(sigma);
        // This page shows the member factor and the allowable of the record, and has neither a
        // limit text nor a mark. It returns before the per-case lookup, so govK and govCase play
        // no part in it.
        if (st_.opt1610 == kRadialExpansion) {
            line_.value(kRatio, w(rec::MemberFactor));
            stress(sigma);
            stress(w(rec::ChannelCaseAllowable));
            show("V_MA0061");
            return;
        }
        // The governing case's allowable; a case outside 1 to 8 reads 0 and marks nothing.
        const bool caseOk = st_.govCase >= 1 && st_.govCase <= ld::kCases;
        // The variant govK is shared state that the case tables also set: markLargest puts it back
        // to 1 and the tube stress table stores its own choice. Moving these checks relative to
        // floatCaseTables can therefore change the allowable read here.
        const float allowable = caseValue(e_, e_.uhx.floating.load, ld::ChannelCaseAllowable,
                                          st_.govK, st_.side, st_.govCase);
        line_.text("W00L14",
                   memberLimit(w(rec::ChannelSpsFactor), w(rec::ChannelPlasticFactor),
                               {"EQUATION00218", "EQUATION00219", "EQUATION00220",
                                "EQUATION00221"}));
        stress(sigma);
        stress(allowable);
        // caseOk is needed because an allowable of 0 would make any stress look too high: with
        // govCase 0 and sigma 5000, 5000 > 0 holds, yet no mark may print.
        mark(caseOk && std::fabs(sigma) > allowable, "W00L79", kChannelOver);
        show(st_.head25 == 1 ? "V_MA0158" : "V_MA0060");
    }

    Engine& e_;
    FloatRptState& st_;
    const FloatCall& call_;
    // Built from e_, so it must stay declared after it: members are initialized in order of
    // declaration.
    ValueLine line_{e_};
};

}  // namespace

// Finds the joint loads in two steps: the joint type code selects a table row, then row and load
// case select the loads. It also takes the user's own strength, if one was chosen, and derives the
// governing allowable from both.
FloatJointValues floatJointValues(Engine& e, float governingCase, std::string_view form) {
    constexpr long kLastCase = 8, kLastDesignCase = 4;
    const auto& jw = e.uhx.joint.words;
    FloatJointValues j;
    // Codes, rows and cases are reals of the record: one no integer holds (NaN, 1e30) is
    // taken as outside its list, never converted as it stands.
    const long code = std::max(1L, toInt(jw(tshjoint::JointType)));
    // Codes count from 1, hence the -1: code 1 reads the first entry. A code past the list gives
    // row 0, which the range test below rejects, so no word outside the list is read.
    const long row = code <= tshjoint::JointTypeEntries
                         ? toInt(jw(tshjoint::FirstJointTypeEntry - 1 + code))
                         : 0;
    j.rowOk = row >= 1 && row <= tshjoint::kEntries;
    // The message spells out the limit as 10 while the test uses kEntries, so the two must be
    // changed together.
    if (!j.rowOk)
        hostStatusLine(e, kStatusLevel,
                       " " + std::string(form) + " - joint type " + std::to_string(code) + " (table row " +
                           std::to_string(row) + ") outside 1 to 10: no joint table loads");
    // The clamp keeps the case a valid table index: 0 reads as case 1 and 12 as case 8.
    const long loadCase = std::clamp(toInt(governingCase, 1), 1L, kLastCase);
    const float option = e.input.cells(in::TubeWeldKind);
    const bool design = loadCase <= kLastDesignCase;
    // Cases 1 to 4 use the design strength and 5 to 8 the K word. An option other than 1 or 2
    // leaves userMax as it was constructed.
    if (option == 1.f) j.userMax = jw(design ? tshjoint::TubeStrength : tshjoint::TubeStrengthK);
    if (option == 2.f) j.userMax = jw(design ? tshjoint::WeldStrength : tshjoint::WeldStrengthK);
    if (j.rowOk) {
        j.allowNoTest = jw(tshjoint::CaseLoadUntested(row, loadCase));
        j.allowTest = jw(tshjoint::CaseLoadTested(row, loadCase));
    }
    // The user's strength can only lower the limit: 900 against a table load of 1200 gives 900,
    // and 1500 gives 1200. With no positive strength the untested load stands alone. The tested
    // load is reported but never enters the governing value.
    j.allowGov = j.userMax > 0.f ? std::min(j.userMax, j.allowNoTest) : j.allowNoTest;
    return j;
}

void floatDiv1Checks(Engine& e, FloatRptState& st, const FloatCall& call) {
    Checks(e, st, call).run();
}

}  // namespace kalvo::uhxreport
