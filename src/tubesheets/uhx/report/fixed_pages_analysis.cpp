// The analysis pages of the fixed-tubesheet report in the UHX-13 form, for the governing
// case of the tubesheet: the kettle applicability, the effective dimensions and ligament
// efficiencies, the rigidities and the shell and channel coefficients, the effective elastic
// constants and Kelvin-function terms, the differential expansion; then the effective
// pressure, the tubesheet bending and shear stresses, the tube stresses, the allowable joint
// load and the tube buckling; then the shell and channel stresses. Each stress stands beside
// its allowable, with the over-allowable text when it is exceeded. The pages print what the
// analysis kept; they choose only formula texts, the allowables shown, the flags and the
// governing allowable joint load.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "report/tokens.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/state.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/fixed_pages.h"
#include "tubesheets/uhx/report/state.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxfix::rec;
namespace ks = kettleshell;
namespace aux = uhxfix::aux;

constexpr std::int64_t kStatusLevel = 1;
// Unit tokens, handed to a value as its third argument. The number, its print format and its unit
// travel separately, so one format can serve several units.
constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kStress = "D00L48",
                           kPressure = "D00L28", kLineStiffness = "D00L37", kBetaUnit = "D00L08",
                           kForce = "D00L33", kTemperature = "D00L11";
// Print formats shared by several pages; a format used in one place stands as a literal there. The
// names say less than the use: kettleCoefficientPage prints two areas and a length with
// kPressureValue, so a change made for pressures alters that page too.
constexpr std::string_view kDim = "E00A8200", kCoefficient = "E00L8800", kStressValue = "E00A0200",
                           kStiffness = "E00A0100", kPressureValue = "E00A2300",
                           kRotation = "F00A2200", kRef = "E00L1100", kFlagWide = "W00L79",
                           kFlagWider = "W00L80";
// Cell and option codes are floats holding small whole numbers, which a float stores exactly, so
// the code compares them with == and needs no tolerance.
constexpr float kFixedUnit = 1.f, kKettleShell = 60.f, kOn = 2.f;
// deltas and deltac, (D^2 / (4 E t)) (1 - nu/2), are a length cubed per force as the record
// holds them: in3/lbf, mm3/N, mm3/kgf. Their unit is the volume and the force label of the
// report's unit system joined, in a text field of its own length.
constexpr int kVolumeUnitCode = 6, kForceUnitCode = 55;
// Joins the two labels with a slash after cutting their trailing blanks. For a label of blanks
// alone find_last_not_of gives npos, npos + 1 wraps to 0, and the label becomes empty.
std::string deltaUnitText(const Engine& e) {
    const int system = e.report.tokens.unitSystem;
    const auto label = [system](int code) {
        const std::string_view l = UnitLabel(code, system);
        return std::string(l.substr(0, l.find_last_not_of(' ') + 1));
    };
    return label(kVolumeUnitCode) + "/" + label(kForceUnitCode);
}
// Builds the text token from the length of the text, so the field fits a unit label whose length
// changes with the unit system: the 7 characters of in3/lbf give W00L07. The cap at 99 keeps the
// count to two digits, so the token is 6 characters and fits the buffer with its end mark.
std::string textToken(std::string_view text) {
    char token[8];
    std::snprintf(token, sizeof token, "W00L%02d",
                  static_cast<int>(std::min<std::size_t>(text.size(), 99)));
    return token;
}
// Both limits belong to the accepted range: ligamentWarning warns below 0.1 or above 0.6, not at
// either value.
constexpr float kLigamentLow = 0.1f, kLigamentHigh = 0.6f;
constexpr float kKettleDiameterLimit = 2.17f;  // DL at most 2.17 DS
// Governing cases up to 3 are treated as design cases and those above as operating cases. The
// split selects the allowables, the over-allowable texts and the joint strength words, so the
// pages have to share this one limit.
constexpr float kLastDesignCase = 3.f;
constexpr float kDefaultScanPoints = 50.f;
constexpr float kNoJointLoad = 1.0e6f;  // a joint load not given takes no part in the least
// Upper bound of the load case used to index the joint tables in jointLoadPage; the log text there
// spells out the same 13 and has to change with it.
constexpr long kJointCases = 13;
// V_VVOS: the over-allowable texts; V_VVOD: the shell band diameter caption.
constexpr int kBendingOver = 65, kShearOver = 69, kTubeOver = 70, kShearOnDL = 225;
// Design and operating cases have separate texts. kStressOver serves the operating case of the
// shell stress page and both kinds of case on the membrane page.
constexpr int kShellOver = 12, kChannelOver = 13, kStressOver = 34, kChannelOverOperating = 35;
constexpr int kBandDiameter = 36;
constexpr int kPitchCaptionBase = 655;

// One formula in two forms: the text to print as it stands and the key of an equation.
// AnalysisPages::formula picks one by the report's rtfFlag.
struct Formula {
    std::string_view text, key;
};
constexpr Formula kApplies{"meets the conditions of applicability", "EQUATION00564"};
constexpr Formula kCanBeUsed{"can be used", "EQUATION00565"};
constexpr Formula kFails{"does not meet the conditions of applicability", "EQUATION00562"};
constexpr Formula kCannotBeUsed{"can not be used", "EQUATION00563"};
// The kettle expression is split over two text items, and the first part ends in the minus sign
// that joins it to the second. Edit the two together.
constexpr Formula kGammaKettle1{"alphatm*(Ttm-Ta)*L-alphasml*(Tsm-Ta)*LsL-", "EQUATION00560"};
constexpr Formula kGammaKettle2{"2*alphaeccm(Tsm-Ta)*Lecc-2*alphasm*(Tsm-Ta)*Ls", "EQUATION00561"};
constexpr Formula kGamma1{"(alphatm*(Ttm-Tamb)-alphasm*(Tsm-Tamb))*L", "EQUATION00558"};
// The expression without a kettle fits in the first item. Its second part is a single blank, so
// that expansionPage can append two formula items in both cases.
constexpr Formula kGamma2{" ", "EQUATION00559"};
constexpr Formula kPeSum{"(Ps'-Pt'+Pgamma+PW+Prim)", "EQUATION00157"};
constexpr Formula kPeSumRadial{"(Ps'-Pt'+Pgamma+Pomega+PW+Prim)", "EQUATION00156"};
constexpr Formula kShellYield{"2*Sy", "EQUATION00158"};
constexpr Formula kShellOperating{"3*S", "EQUATION00159"};
constexpr Formula kShellDesign{"1.5*S", "EQUATION00160"};
constexpr Formula kChannelYield{"2*Sy", "EQUATION00161"};
constexpr Formula kChannelOperating{"3*S", "EQUATION00162"};
constexpr Formula kChannelDesign{"1.5*S", "EQUATION00163"};
constexpr float kYieldGoverns = 2.f;  // record word 237: 2 Sy governs SPS

// A code as the log shows it: 12, not 12.000000.
std::string shown(float v) {
    // With %g trailing zeros are dropped while a fraction still shows: 12 gives 12 and 2.5 gives
    // 2.5, so a code that is not whole can be recognised in the log.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Each of the three public methods runs a group of page methods in a fixed order. A page method
// takes a new line, appends its items in sequence and shows the line under a form key. A dash or
// blank stands in for a value that does not apply, so the later items keep their places. Counting
// is left to the public methods, because some page blocks hold more than one form.
class AnalysisPages {
  public:
    // Keeps references alone, so the FixedPages passed in must outlive this object. The step
    // functions at the end meet this by using a temporary for one call.
    explicit AnalysisPages(const FixedPages& p)
        : p_(p), e_(p.engine()), m_(e_.master), v_(p.vars()) {}

    // Geometry and coefficients, in the order of the analysis.
    void coefficients() {
        // Each page block is counted before its first form is shown. A unit without a kettle or
        // the radial option counts 5 blocks; a kettle adds 3 and the radial option 1, so the range
        // is 5 to 9.
        if (kettle()) {
            p_.count();
            applicabilityPage();
        }
        // Posts a message and shows no form, so it needs no count of its own.
        ligamentWarning();
        p_.count();
        ligamentPage();
        if (kettle()) {
            p_.count();
            kettleRigidityPage();
        }
        p_.count();
        shellPage();
        channelPage();  // same page block
        p_.count();
        constantsPage();
        p_.count();
        kelvinPage();
        p_.count();
        expansionPage();
        rotationPage();  // same page block
        // The same option value selects the pressure formula with Pomega in pressurePage and the
        // channel stress form in shell(), so the three places have to agree on 2.
        if (v_.radialOption == 2) {
            p_.count();
            radialPage();
        }
        if (kettle()) {
            p_.count();
            kettleCoefficientPage();
        }
    }

    // Effective pressure, tubesheet and tube stresses, joint load and buckling.
    void tubesheet() {
        // The list holds pointers to member functions of one signature, so a page can be added or
        // moved by editing the list alone. Each of the eight gets its own count before it runs.
        for (const auto page : {&AnalysisPages::pressurePage, &AnalysisPages::momentPage,
                                &AnalysisPages::bendingPage, &AnalysisPages::shearPage,
                                &AnalysisPages::tubeStressPage, &AnalysisPages::jointLoadPage,
                                &AnalysisPages::bucklingDataPage, &AnalysisPages::bucklingPage}) {
            p_.count();
            (this->*page)();
        }
    }

    // Shell and, for configuration a, channel stresses.
    void shell() {
        const bool design = governing() <= kLastDesignCase;
        // Word 237 names the formula that belongs to word 199: 2*Sy when it is 2, otherwise 3*S.
        // Text and value are chosen side by side here so that the page does not print one beside
        // the other's number.
        const Formula& shellText = w(237) == kYieldGoverns ? kShellYield : kShellOperating;
        float shellAllow = w(199);
        std::string shellAllowText = formula(shellText);
        // The 1.5*S allowable replaces the default when two things hold: a design case governs and
        // word 195 is 1. With case 2 and word 195 at 1 the page shows word 130; with case 5 it
        // shows word 199 whatever word 195 holds.
        if (design && w(195) == 1.f) {
            shellAllow = w(130);
            shellAllowText = formula(kShellDesign);
        }
        p_.count();
        // Falls under the count just made, as does the membrane form after it, so a shell band
        // adds a form but no counted page.
        if (w(282) > 0.f) bandDiameterPage();
        if (kettle())
            kettleMembranePage();
        else
            membranePage();
        p_.count();
        shellStressPage(shellAllow, shellAllowText);
        // Leaving before the next count matters: for the other configurations no channel form
        // follows, and a count here would stand for an empty page.
        if (v_.configLetter != "a") return;

        p_.count();
        const bool hemi = hemispherical();
        // The hemispherical coefficients share the count above with the channel stresses that
        // follow them.
        if (hemi) hemiCoefficientPage();
        // The channel text follows the shell's record word 237.
        const Formula& channelText = w(237) == kYieldGoverns ? kChannelYield : kChannelOperating;
        float channelAllow = w(200);
        std::string channelAllowText = formula(channelText);
        // Same choice as for the shell, with the channel's own words: flag 196, design allowable
        // 134 and default 200.
        if (design && w(196) == 1.f) {
            channelAllow = w(134);
            channelAllowText = formula(kChannelDesign);
        }
        const bool radial = v_.radialOption == 2;
        // Four form keys cover the two independent choices, hemispherical or not and radial option
        // or not. The items appended are the same for all four.
        channelStressPage(
            channelAllow, channelAllowText,
            hemi ? (radial ? "V_MA0162" : "V_MA0158") : (radial ? "V_MA0161" : "V_MA0041"));
    }

  private:
    float w(long n) const { return p_.w(n); }
    float in(long id) const { return e_.input.cells(id); }
    float governing() const { return w(rec::GoverningCase); }
    // Both cells must match; a kettle shell on another kind of exchanger gets the ordinary pages.
    // This test decides which pages run, while shellPage and expansionPage choose their items by
    // the set-up's kettleUnit.
    bool kettle() const {
        return m_.M(cells::general::ExchangerKind) == kFixedUnit &&
               m_.M(cells::cylinder::ShellType) == kKettleShell;
    }
    // One end set to 1 is enough, whichever tubesheet is being reported.
    bool hemispherical() const { return v_.hemiFront == 1 || v_.hemiRear == 1; }
    // With rtfFlag above 0 the item carries the equation key, otherwise the plain text:
    // kShellYield gives EQUATION00158 or 2*Sy. Callers append the result in a field of fixed
    // width, so a longer formula needs a look at its token.
    std::string formula(const Formula& f) const {
        return std::string(e_.report.rtfFlag > 0 ? f.key : f.text);
    }
    std::string_view vocabS(int n) const { return VocabLine("V_VVOS", e_.report.vocab.setS.c, n); }
    std::string_view vocabD(int n) const { return VocabLine("V_VVOD", e_.report.vocab.setD.c, n); }
    float kettleValue(long word) const { return e_.uhx.kettle.shell(word); }
    // Side and load set come from the set-up's choices, so a caller names just the first word of
    // the term.
    float hemiTerm(long first) const { return hemiChannelTerm(e_, first, v_.side, v_.calcLoadSet); }
    // Appends in the order of the list, so reordering the words moves values between the fields of
    // the form.
    ValueLine& dims(ValueLine& l, std::initializer_list<long> words) const {
        for (const long n : words) l.value(kDim, w(n), kLength);
        return l;
    }
    ValueLine& coefficients(ValueLine& l, std::initializer_list<long> words) const {
        for (const long n : words) l.value(kCoefficient, w(n));
        return l;
    }
    ValueLine& stress(ValueLine& l, float s) const { return l.value(kStressValue, s, kStress); }
    // Appends one item whether or not the flag is raised, so the fields after it do not shift.
    ValueLine& flag(ValueLine& l, bool raised, int line, std::string_view token) const {
        return raised ? l.text(token, vocabS(line)) : l.b01();
    }

    // ---- Geometry and coefficients ----

    void applicabilityPage() {
        // The verdict is taken from the flag the kettle analysis kept and is not worked out again
        // from the numbers printed below. A change to kKettleDiameterLimit therefore alters the
        // limit shown but not the verdict.
        const bool applies = e_.uhx.kettle.limitsFlag() != 0;
        const float ds = kettleValue(ks::SmallEndID);
        auto l = p_.line();
        l.value(kCoefficient, kettleValue(ks::HalfApexAngle));
        // A kettle whose cone was never formed has no small-end diameter: no ratio.
        if (ds > 0.f)
            l.value(kCoefficient, kettleValue(ks::ReducerLength) / ds);
        else
            l.dash();
        l.value("E00A8100", kettleValue(ks::LargeEndID), kLength);
        // The largest large-end diameter allowed for this small end, printed next to the actual
        // one: a small end of 40 gives 86.8.
        l.value("E00A8100", kKettleDiameterLimit * ds, kLength);
        l.text("W00L45", formula(applies ? kApplies : kFails));
        l.text("W00L15", formula(applies ? kCanBeUsed : kCannotBeUsed));
        p_.show(l, "V_MA0152");
    }

    void ligamentWarning() {
        const float mu = w(rec::EffLigament);
        // An efficiency of 0 or less counts as not set and posts nothing. A value of 0.65 warns
        // because it is above 0.6, and 0.25 passes silently.
        if (!(mu > 0.f && (mu > kLigamentHigh || mu < kLigamentLow))) return;
        // Set before the message is posted, so that the current component is this tubesheet at
        // that moment. The word is not restored afterwards.
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(p_.tubesheet());
        PUTMSG(e_, code::msgno::LigamentEfficiencyOutside, msg::Warning, 0, 0, 0, mu, 0.f);
    }

    void ligamentPage() {
        auto l = p_.line();
        dims(l, {rec::LimitDiameter});
        l.value("E00L4400", w(rec::Ligament));
        dims(l, {rec::EffHoleDiameter});
        l.value("E00A2200", w(rec::UntubedLimit), kArea);
        l.value("E00A2200", w(rec::UntubedArea), kArea);
        dims(l, {rec::EffPitch});
        l.value("E00L4400", w(rec::EffLigament));
        l.text("W00L18", v_.hgPrimeText);
        dims(l, {209, rec::LimitRadius});
        coefficients(l, {rec::ShellRadiusRatio, rec::ChannelRadiusRatio, rec::ShellAreaFraction,
                         rec::TubeAreaFraction});
        p_.show(l, "V_MA0008");
    }

    void kettleRigidityPage() {
        auto l = p_.line();
        // The four stiffnesses come from the kettle record, while the ratio after them comes from
        // the tubesheet's record.
        for (const long word :
             {ks::ReducerSpring, ks::CylinderSpring, ks::CourseSpring, ks::ShellSpring})
            l.value(kStiffness, kettleValue(word), kLineStiffness);
        l.value("E00A4400", w(rec::StiffnessRatio), kLineStiffness);
        p_.show(l, "V_TE0010");
    }

    void shellPage() {
        auto l = p_.line();
        // A kettle unit shows a dash for the given shell stiffness; the stiffnesses of its parts
        // stand on the kettle rigidity page.
        if (v_.kettleUnit == 1)
            l.dash();
        else
            l.value(kStiffness, w(rec::ShellStiffnessGiven), kLineStiffness);
        l.positiveOrDash(kStiffness, w(rec::BandShellStiffness), kLineStiffness);
        l.value(kStiffness, w(rec::TubeStiffness), kLineStiffness);
        l.value("E00L44000", w(rec::StiffnessRatio));
        l.value(kCoefficient, w(rec::JointFactor));
        l.value("E00A4400", w(rec::BetaShell), kBetaUnit);
        l.value("E00A0000", w(rec::ShellBending), kForce);
        l.value("E00A0000", w(rec::LambdaShell), kPressure);
        l.text("W00L26", v_.deltaSText);
        // The unit is passed as a text item because no single unit token covers a volume per
        // force. The value and its unit are thus two items, and both have to stay together.
        const std::string unit = deltaUnitText(e_);
        l.value("E00A7700", w(rec::DeltaShell)).text(textToken(unit), unit);
        p_.show(l, "V_MA0016");
    }

    // The channel coefficients; a hemispherical channel has no delta formula of a cylinder.
    void channelPage() {
        const bool hemi = hemispherical();
        auto l = p_.line();
        l.value("E00A4400", w(rec::BetaChannel), kBetaUnit);
        l.value("E00A0000", w(rec::ChannelBending), kForce);
        l.value("E00A0000", w(rec::LambdaChannel), kPressure);
        // The hemispherical form has one item fewer, so this condition and the form key below must
        // change together.
        if (!hemi) l.text("W00L26", v_.deltaCText);
        const std::string unit = deltaUnitText(e_);
        l.value("E00A7700", w(rec::DeltaChannel)).text(textToken(unit), unit);
        p_.show(l, hemi ? "V_MA0155" : "V_MA0154");
    }

    void constantsPage() {
        auto l = p_.line();
        l.text("W00L24", vocabD(kPitchCaptionBase + static_cast<int>(v_.word143Item)));
        dims(l, {61});
        coefficients(l, {rec::EffModulusRatio, rec::EffPoisson, 153});
        l.value("E00L8200", w(rec::EffLigament));
        l.value("E00A0000", w(rec::EffModulus), kStress);
        for (const long n : {62, 212, 213}) l.value("F00L3300", w(n));
        p_.show(l, "V_MA0020");
    }

    void kelvinPage() {
        auto l = p_.line();
        coefficients(
            l, {rec::Psi1AtXa, rec::Psi2AtXa, 76, 82, 83, 266, 84, 81, 85, 104, 105, rec::UFactor});
        p_.show(l, "V_MA0021");
    }

    void expansionPage() {
        const bool kettleUnit = v_.kettleUnit == 1;
        // The largest gamma of the operating cases of the set this page reports, which its
        // L and temperatures give; the master array keeps the largest of any tubesheet and
        // set analysed so far (a second load set printed the first set's gamma), so it
        // stands only where the set's case list holds none.
        float gamma = largestOperatingGamma(e_, v_.caseColumn, v_.side,
                                            e_.uhxReport.fixed.loadSet);
        // A result of 0 is read as no operating case found. The fallback is the record's own
        // largest value when the case pick option is 2, otherwise the master array's.
        if (gamma == 0.f)
            gamma = v_.casePickOption == kOn ? w(rec::LargestDiffExpansion)
                                             : m_.M(cells::side::LargestDiffExpansion);
        auto l = p_.line();
        l.text("W00L41", formula(kettleUnit ? kGammaKettle1 : kGamma1));
        l.value(kDim, gamma, kLength);
        l.text("W00L46", formula(kettleUnit ? kGammaKettle2 : kGamma2));
        l.value(kRotation, w(229), kArea).value(kRotation, w(230), kArea);
        p_.show(l, "V_MA0026");
    }

    void rotationPage() {
        const bool hemi = hemispherical();
        auto l = p_.line();
        // The extra leading item belongs to form V_MA0160; V_MA0159 starts directly with word 231.
        if (hemi) l.value("E00L7700", hemiTerm(aux::ConeDeltaTerm));
        l.value(kRotation, w(231), kArea).value(kRotation, w(232), kArea);
        l.text("W00L14", v_.gammaBText).value("F00L8800", w(80));
        p_.show(l, hemi ? "V_MA0160" : "V_MA0159");
    }

    void radialPage() {
        auto l = p_.line();
        l.text("W00L24", v_.trText);
        for (const long n : {63, 58, 59}) l.value("E00A1100", w(n), kTemperature);
        for (const long n : {96, 95, 226}) l.value(kPressureValue, w(n), kPressure);
        p_.show(l, "V_MA0027");
    }

    void kettleCoefficientPage() {
        auto l = p_.line();
        l.value(kPressureValue, kettleValue(ks::AreaA), kArea);
        l.value(kPressureValue, kettleValue(ks::AreaB), kArea);
        l.value(kPressureValue, kettleValue(ks::DiameterStep), kLength);
        // Left-aligned: a joined value as the line's last item would join the end mark and
        // its field would be lost.
        l.value("E00L4400", kettleValue(ks::EffectivePoisson));
        p_.show(l, "V_TE0011");
    }

    // ---- Effective pressure, tubesheet, tubes ----

    void pressurePage() {
        auto l = p_.line();
        l.text("W00L01", v_.configLetter).value("E00L0000", governing());
        // The words are listed in the order of the form, not of the record, and word 184 is not
        // among them. The sum follows as word 107, after the text of its formula.
        for (const long n : {187, 186, 185, 183, 182}) l.value(kPressureValue, w(n), kPressure);
        l.text("W00L40", formula(v_.radialOption == 2 ? kPeSumRadial : kPeSum));
        l.value(kPressureValue, w(107), kPressure);
        p_.show(l, "V_MA0029");
    }

    void momentPage() {
        const float points = m_.M(cells::general::RadialScanPoints);
        auto l = p_.line();
        coefficients(l, {101, 109});
        // A scan point count of 0 means none was given, and the page shows 50 in its place.
        l.value("E00L0000", points == 0.f ? kDefaultScanPoints : points);
        l.value("E00L3300", w(60));
        p_.show(l, "V_MA0030");
    }

    void bendingPage() {
        const float sigma = w(110), allowable = w(108);
        auto l = p_.line();
        coefficients(l, {188, 77});
        stress(l, sigma);
        // The bending stress can have either sign, so its magnitude is tested: -30000 against
        // 28000 is flagged. The page prints the signed value first and the magnitude beside the
        // allowable.
        if (std::fabs(sigma) > allowable)
            l.text(kFlagWide, vocabS(kBendingOver));
        else
            l.blank();
        l.text("W00L14", v_.allowText);
        stress(l, std::fabs(sigma));
        stress(l, allowable);
        l.value("E00A2200", v_.layoutArea, kArea);
        l.value(kDim, v_.layoutOutline, kLength).value(kDim, v_.shearDL, kLength);
        // Printed as a magnitude here, although pressurePage shows the same word with its sign.
        l.value("E00L2300", std::fabs(w(107)));
        dims(l, {rec::LimitDiameter});
        l.value("E00L2300", w(277));
        l.value(kDim, v_.shearDiameter, kLength);
        l.value("E00L8200", w(rec::Ligament)).value("E00L3300", w(274));
        p_.show(l, "V_MA0031");
    }

    void shearPage() {
        const float tau = w(148), allowable = w(rec::ShearAllowable);
        auto l = p_.line();
        coefficients(l, {273, 272});
        if (in(in::ShearDiameterChoice) == kOn)
            l.text("W00L24", vocabS(kShearOnDL));
        else
            l.blank();
        stress(l, w(275));
        stress(l, tau);
        stress(l, w(rec::TshAllowable));
        // Sy of the Division 2 material record: none under Division 1 (0.8 S alone).
        l.positiveOrDash(kStressValue, div2TshYield(e_, v_.side), kStress);
        stress(l, allowable);
        // The magnitude is compared with the final shear allowable, not with the tubesheet
        // allowable printed earlier on the line.
        if (std::fabs(tau) > allowable)
            l.text(kFlagWide, vocabS(kShearOver));
        else
            l.blank();
        stress(l, std::fabs(tau));
        stress(l, allowable);
        p_.show(l, "V_MA0032");
    }

    void tubeStressPage() {
        auto l = p_.line();
        l.repeat(kRef, v_.refA, 3);
        coefficients(l, {239, 262});
        l.value(kRef, v_.refA);
        stress(l, w(260));
        stress(l, w(261));
        l.value(kRef, v_.refA);
        stress(l, w(278));
        stress(l, w(114));
        flag(l, w(278) > w(114), kTubeOver, kFlagWider);
        p_.show(l, "V_MA0134");
    }

    // The governing allowable joint load: the least of the weld's own allowable load, the
    // joint calculation's load of the weld kind, and the loads of the joint type with the
    // design and with the test efficiency; a load not given (0) takes no part.
    void jointLoadPage() {
        // A joint type below 1 is taken as 1, as is a case 0; a type past the order list or
        // a case past the 13 load cases would read outside the tables: 1 too, logged.
        const float typeCode = e_.uhx.joint.words(tshjoint::JointType);
        // Starts at 1, so the branches below need to act for a valid or a logged code alone. The
        // conversion drops fractions: 2.9 becomes 2, 0.4 stays at 1 silently, and 12 is logged and
        // becomes 1.
        long type = 1;
        if (typeCode > static_cast<float>(tshjoint::JointTypeEntries))
            hostStatusLineOnce(e_, kStatusLevel,
                               " UHX report - fixed tubesheet: joint type " + shown(typeCode) +
                                   " outside 1 to 10, 1 taken");
        else if (typeCode >= 1.f)
            type = static_cast<long>(typeCode);
        // The type is first turned into a column through the order table; the case tables are read
        // by that column and not by the type itself.
        const auto column =
            static_cast<long>(jointColumnValue(e_, JointColumnTable::TypeOrder, type));
        const float caseCode = governing();
        long loadCase = 1;
        // The bounds allow for the truncation that follows: 13.4 is still case 13 and 14 is
        // logged. On the low side -0.5 is taken as 1 without a message, while -1 is logged.
        if (caseCode >= static_cast<float>(kJointCases + 1) || caseCode <= -1.f)
            hostStatusLineOnce(e_, kStatusLevel,
                               " UHX report - fixed tubesheet: joint load case " + shown(caseCode) +
                                   " outside 1 to 13, 1 taken");
        else if (caseCode >= 1.f)
            loadCase = static_cast<long>(caseCode);
        const float option = in(in::TubeWeldKind);
        // Stays 0 for a weld option other than 1 or 2, and then takes no part in the least load.
        float weldKind = 0.f;
        if (option > 0.f) {
            // Uses the load case after the range check, so a case that was logged and replaced by
            // 1 also takes the design strengths. Operating cases read the words ending in K.
            const bool design = loadCase <= static_cast<long>(kLastDesignCase);
            const auto& jw = e_.uhx.joint.words;
            if (option == 1.f)
                weldKind = jw(design ? tshjoint::TubeStrength : tshjoint::TubeStrengthK);
            if (option == 2.f)
                weldKind = jw(design ? tshjoint::WeldStrength : tshjoint::WeldStrengthK);
        }
        // The order is that of the printed fields: the first three show a dash when not positive,
        // while the fourth is printed as a number even when it is 0.
        const float candidates[] = {
            m_.M(cells::bundle::TubeThroatShear), weldKind,
            jointCaseValue(e_, JointCaseTable::AllowDesign, column, loadCase),
            jointCaseValue(e_, JointCaseTable::AllowTest, column, loadCase)};
        float least = 0.f;
        bool first = true;
        // The loop variable is a copy, so replacing a 0 does not touch the values printed later.
        // For 0, 1500, 1200 and 1800 the least is 1200, and the first load still prints as a dash.
        for (float c : candidates) {
            if (c == 0.f) c = kNoJointLoad;
            if (first || c < least) least = c;
            first = false;
        }

        auto l = p_.line();
        l.repeat(kRef, v_.refA, 2);
        l.value("E00A0000", w(281), kForce);
        l.value(kRef, v_.refA);
        for (std::size_t i = 0; i < 3; ++i) l.positiveOrDash("E00A0000", candidates[i], kForce);
        l.value("E00A0000", candidates[3], kForce);
        l.value("E00A0000", least, kForce);
        p_.show(l, "V_MA0144");
    }

    void bucklingDataPage() {
        namespace tb = cells::bundle;
        auto l = p_.line();
        l.value("E00L2200", m_.M(tb::TubeSpanFactor));
        l.value(kDim, m_.M(tb::LongestTubeSpan), kLength);
        l.value(kDim, m_.M(tb::TubeEffectiveLength), kLength);
        dims(l, {rec::TubeGyration});
        coefficients(l, {rec::Slenderness, rec::BucklingCt, 267});
        l.positiveOrDash(kCoefficient, w(121));
        p_.show(l, "V_MA0142");
    }

    void bucklingPage() {
        const float elastic = w(124), inelastic = w(125), sigmaMin = w(279);
        // The branch that does not apply is kept as 0, so the larger value is the one that counts:
        // 0 and 9000 give 9000. The same zeros print as dashes below.
        const float allowable = std::max(elastic, inelastic);
        auto l = p_.line();
        l.value(kRef, v_.refA);
        l.valueOrDash(elastic != 0.f, kStressValue, elastic, kStress);
        l.valueOrDash(inelastic != 0.f, kStressValue, inelastic, kStress);
        l.value(kRef, v_.refA);
        stress(l, sigmaMin);
        stress(l, std::fabs(sigmaMin));
        stress(l, allowable);
        // Buckling concerns compression, so a tensile minimum stress raises no flag: with an
        // allowable of 9000, -9500 is flagged and 9500 is not.
        flag(l, sigmaMin < 0.f && std::fabs(sigmaMin) > allowable, kTubeOver, kFlagWider);
        p_.show(l, "V_MA0143");
    }

    // ---- Shell and channel ----

    void bandDiameterPage() {
        auto l = p_.line();
        l.value("E00L2200", w(283));
        dims(l, {282});
        p_.show(l, "V_MB0141");
    }

    void kettleMembranePage() {
        auto l = p_.line();
        for (const long n : {294, 295, 296, 297}) stress(l, w(n));
        p_.show(l, "V_AC0145");
    }

    // The shell band caption and diameter when the band diameter option is on, else blanks.
    ValueLine& bandDiameter(ValueLine& l) const {
        // Both branches append two items, a caption and a diameter or two blanks, which keeps the
        // stresses after them in their fields.
        if (w(282) > 0.f) return dims(l.text("W00L22", vocabD(kBandDiameter)), {282});
        return l.blank().blank();
    }

    void membranePage() {
        const float membrane = w(127), allowable = w(291), beyond = w(292), compressive = w(293);
        auto l = p_.line();
        stress(l, membrane);
        bandDiameter(l);
        l.value("E00L3300", m_.M(cells::tubesheet::BandJointFactor));
        stress(l, std::fabs(membrane));
        stress(l, allowable);
        // The second stress is checked when it is negative, that is compressive; otherwise two
        // dashes take the place of the stress and its allowable.
        if (beyond < 0.f) {
            stress(l, std::fabs(beyond));
            stress(l, compressive);
        } else {
            l.dash().dash();
        }
        // Either check can raise the flag. A membrane stress of 12000 against 17500 passes, but
        // -9000 against a compressive allowable of 8000 still flags the page.
        const bool over =
            std::fabs(membrane) > allowable || (beyond < 0.f && std::fabs(beyond) > compressive);
        flag(l, over, kStressOver, kFlagWide);
        p_.show(l, "V_MA0033");
    }

    void shellStressPage(float allowable, const std::string& allowText) {
        const float total = w(129);
        const bool design = governing() <= kLastDesignCase;
        auto l = p_.line();
        stress(l, w(127));
        bandDiameter(l);
        l.text("W00L56", v_.shellPressText);
        stress(l, w(128));
        stress(l, total);
        l.text("W00L14", allowText);
        stress(l, total);
        stress(l, allowable);
        // A design case is tested against the allowable passed in, which may be the 1.5*S one. For
        // an operating case shell() passes word 199, so the value printed and the value tested are
        // the same.
        if (design)
            flag(l, std::fabs(total) > allowable, kShellOver, kFlagWide);
        else
            flag(l, std::fabs(total) > w(199), kStressOver, kFlagWide);
        p_.show(l, "V_MA0150");
    }

    void hemiCoefficientPage() {
        auto l = p_.line();
        for (const long first : {aux::ConeC1, aux::ConeC2, aux::ConeC3, aux::ConeC4, aux::ConeC5})
            l.value("E00L4400", hemiTerm(first));
        p_.show(l, "V_MA0157");
    }

    // The caller supplies the allowable with its formula text and the form key, so the choice
    // between cylinder, hemisphere and radial option stays in shell().
    void channelStressPage(float allowable, const std::string& allowText, std::string_view key) {
        const float total = w(133);
        auto l = p_.line();
        for (const long n : {131, 132, 133}) stress(l, w(n));
        l.text("W00L14", allowText);
        stress(l, total);
        stress(l, allowable);
        if (governing() <= kLastDesignCase)
            flag(l, std::fabs(total) > allowable, kChannelOver, kFlagWide);
        else
            flag(l, std::fabs(total) > w(200), kChannelOverOperating, kFlagWide);
        p_.show(l, key);
    }

    // The last three members are taken from the first in the constructor's initialiser list.
    // Members are initialised in the order declared here, so keep p_ ahead of the others.
    const FixedPages& p_;
    Engine& e_;
    MasterArray& m_;
    UhxFixedReportVars& v_;
};

}  // namespace

// Each step builds a fresh object and drops it at the end of the statement, so nothing passes
// between steps through it; what they share lives in the engine and the set-up's vars.
void fixedCoefficientPages(const FixedPages& p) {
    AnalysisPages(p).coefficients();
}
void fixedTubesheetPages(const FixedPages& p) {
    AnalysisPages(p).tubesheet();
}
void fixedShellPages(const FixedPages& p) {
    AnalysisPages(p).shell();
}

}  // namespace kalvo::uhxreport
