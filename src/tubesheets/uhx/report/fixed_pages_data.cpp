// The first pages of the fixed-tubesheet report in the UHX-13 form: the configuration figure
// (rich-text report only), the materials and temperatures, the shell band, the kettle shell
// and cone, the cladding, the tubesheet dimensions, the kettle dimensions, the geometry and
// pressures, the corner-joint label and an integral head without a cylinder. They print the
// tubesheet's record, master cells and what the analysis kept; they choose only the
// temperatures of the governing case and put the kettle values of the reported load set back
// into the kettle block.

#include <algorithm>
#include <array>
#include <string>

#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/fixed_pages.h"
#include "tubesheets/uhx/report/state.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxfix::rec;
namespace ts = cells::tubesheet;
namespace ks = kettleshell;

constexpr std::string_view kLength = "D00L01", kTemperature = "D00L11", kStress = "D00L48",
                           kPressure = "D00L28", kForce = "D00L55", kLineStiffness = "D00L37";
constexpr std::string_view kTemp = "E00A1100", kStressValue = "E00A0200",
                           kModulus = "E00A0000", kDim = "E00A8200", kKettleDim = "E00A8100",
                           kCoefficient = "E00L8800", kRatio = "E00L2200",
                           kPressureValue = "E00A13000";
constexpr float kPerMillion = 1.0e6f;  // expansion coefficients are held divided by 1e6
constexpr float kNoJoint = 1.0e20f;    // Kj from this up: no expansion joint
constexpr float kOneSet = 1.f, kOn = 2.f;
constexpr float kLastDesignTempCase = 4.f;  // governing cases with the design temperatures
constexpr float kLastDesignCase = 3.f;
constexpr long kTemperatureNote = 33;       // V_VVOD: operating tubesheet temperature used
constexpr long kSetCaptions[] = {61, 62};   // V_VVOS: load set 1, 2
constexpr long kCladUnitGiven = 388, kCladUnitOther = 389;  // V_VVOS
constexpr std::size_t kMaterialChars = 60;
// The kettle values of the reported load set put back into the kettle block.
constexpr long kKettleCopied[] = {ks::T1, ks::DL, ks::DS,  ks::D2,  ks::T2, ks::L2, ks::K1,
                                  ks::K2, ks::K3, ks::Ks2, ks::L,   ks::L1, ks::L2b, ks::U,
                                  ks::Gamma2, ks::E2, ks::F2, ks::Es, ks::A2, ks::B2, ks::Cd2,
                                  ks::NuS2, ks::Nu127, ks::Nu126, ks::S127, ks::S126};
// The kettle values printed for both load sets: D2, DS, DL, t2, t1.
constexpr long kKettleBothSets[] = {ks::D2, ks::DS, ks::DL, ks::T2, ks::T1};

class DataPages {
  public:
    explicit DataPages(const FixedPages& p)
        : p_(p), e_(p.engine()), m_(e_.master), v_(p.vars()) {}

    void run() {
        figures();
        materialsPage();
        if (kettle()) kettleCopy();  // before the kettle materials, which print the copy
        if (in(in::LoadSetOption) <= kOneSet) {
            bandPage("V_MB0049", kStressValue);
            if (kettle()) kettleMaterials(false);
            if (clad()) claddingPage();
            dimensionsPage();
            if (m_.M(ts::FrontTshJoinedDiameter) > 0.f || m_.M(ts::RearTshJoinedDiameter) > 0.f) {
                auto l = p_.line();
                l.value(kDim, w(72), kLength);
                p_.show(l, "V_MB0154");
            }
        } else {
            if (clad()) claddingPage();
            // The channel and shell-band values of two load sets are those of one set, with
            // the two stresses under another token: they print on the one-set page text
            // (V_MB0053 is the Division 2 form's page, which goes on with the dimensions).
            bandPage("V_MB0049", kTemp);
            if (kettle()) kettleMaterials(true);
            twoSetDimensionsPage();
        }
        if (kettle()) kettlePage();
        geometryPage();
        if (e_.run.rc(rc::TshAttachLabel) == kOn || in(in::ShellJointType) == 1.f) jointPage();
        if (v_.hemiFront == 1 || v_.hemiRear == 1) headPage();
    }

  private:
    float w(long n) const { return p_.w(n); }
    float in(long id) const { return e_.input.cells(id); }
    std::int64_t set() const { return e_.uhxReport.fixed.loadSet; }
    bool front() const { return p_.tubesheet() == slot::FrontTubesheet; }
    bool kettle() const { return v_.kettleUnit == 1; }
    bool clad() const {
        return m_.M(col::Material, v_.cladSlot) != 0.f && v_.cladThickness > 0.f;
    }
    std::string_view vocabS(long n) const {
        return VocabLine("V_VVOS", e_.report.vocab.setS.c, static_cast<int>(n));
    }
    std::string materialName(float material) const {
        float t = 0.f;
        PROP(e_, propcode::Name, material, t, 0.f, 0.f);
        return std::string(e_.materials.matProp.text.view().substr(0, kMaterialChars));
    }
    ValueLine& temp(ValueLine& l, float t) const { return l.value(kTemp, t, kTemperature); }
    ValueLine& stress(ValueLine& l, std::string_view token, float s) const {
        return l.value(token, s, kStress);
    }
    ValueLine& perMillion(ValueLine& l, float v) const {
        return l.value(kCoefficient, v * kPerMillion);
    }
    ValueLine& dims(ValueLine& l, std::initializer_list<long> words) const {
        for (const long n : words) l.value(kDim, w(n), kLength);
        return l;
    }
    ValueLine& pressure(ValueLine& l, float v) const {
        return l.value(kPressureValue, v, kPressure);
    }

    // The figure of the configuration shares the value line of the figure heading.
    void figures() {
        if (e_.report.rtfFlag <= 0) return;
        auto l = p_.line();
        p_.title(l);
        p_.show(l, "V_IM0001");
        static constexpr std::string_view kLetters[] = {"a", "b", "c", "d"};
        static constexpr std::string_view kFigures[] = {"V_IM0010", "V_IM0011", "V_IM0012",
                                                        "V_IM0013"};
        for (std::size_t i = 0; i < std::size(kLetters); ++i)
            if (v_.configLetter == kLetters[i]) p_.show(l, kFigures[i]);
    }

    // The temperatures of the governing case: the design temperatures for cases 1 to 4 (or
    // every case when the operating cases take them), else the operating temperatures.
    void materialsPage() {
        const float governing = w(rec::GoverningCase);
        const bool allDesign = in(in::AllCasesDesignSet) == kOn;
        const bool design = governing <= kLastDesignTempCase || allDesign;
        v_.tshTempGov = design ? w(rec::TshDesignTemp) : w(rec::OperatingTshTemp);
        v_.shellTempGov = design ? w(rec::ShellDesignTemp) : w(rec::ShellMetalTemp);
        v_.tubeTempGov = design ? w(rec::TubeDesignTemp) : w(rec::TubeMetalTemp);
        v_.channelTempGov = design ? w(rec::ChannelDesignTemp) : w(rec::ChannelOperatingTemp);
        v_.tubeMetalTemp = w(rec::TubeMetalTemp);

        auto l = p_.line();
        p_.title(l).text("W00L60", v_.matTsh);
        temp(l, v_.tshTempGov);
        temp(l, w(156));
        stress(l, kStressValue, w(8));
        perMillion(l, w(94));
        stress(l, kModulus, w(5));
        perMillion(l, w(90));
        l.value(kRatio, w(67));
        // The note that the tubesheet's operating temperature lies below its design one.
        if (governing > kLastDesignCase && !allDesign &&
            w(rec::OperatingTshTemp) < w(rec::TshDesignTemp))
            l.text("W00L46", VocabLine("V_VVOD", e_.report.vocab.setD.c, kTemperatureNote));
        else
            l.blank();
        l.text("W00L60", v_.matShell);
        temp(l, v_.shellTempGov);
        temp(l, w(73));
        stress(l, kStressValue, w(191));
        perMillion(l, w(220));
        stress(l, kModulus, w(190));
        temp(l, w(rec::ShellMetalTemp));
        l.value(kRatio, w(40));
        perMillion(l, w(51));
        l.text("W00L60", v_.matTube);
        temp(l, v_.tubeTempGov);
        temp(l, v_.tubeMetalTemp);
        stress(l, kStressValue, w(7));
        stress(l, kStressValue, w(236));
        stress(l, kModulus, w(181));
        stress(l, kModulus, w(234));
        l.value(kRatio, w(42));
        perMillion(l, w(49));
        stress(l, kStressValue, w(115));
        l.text("W00L60", v_.matChannel);
        temp(l, v_.channelTempGov);
        temp(l, w(74));
        p_.show(l, "V_MB0048");
    }

    // The channel values and the shell band; the two-set form prints the two stresses with
    // the temperature token's decimals.
    void bandPage(std::string_view key, std::string_view stressToken) {
        p_.count();
        auto l = p_.line();
        stress(l, stressToken, w(176));
        perMillion(l, w(92));
        stress(l, kModulus, w(65));
        l.value(kRatio, w(41));
        if (v_.matBand.find_first_not_of(' ') == std::string::npos)
            l.dash();
        else
            l.text("W00L60", v_.matBand);
        if (w(192) > 0.f)
            stress(l, stressToken, w(192));
        else
            l.dash();
        perMillion(l, w(221));
        perMillion(l, w(167));
        p_.show(l, key);
    }

    void kettleCopy() {
        auto& shell = e_.uhx.kettle.shell;
        for (const long j : kKettleCopied)
            for (const auto& c : ks::kConditionCopies)
                if (c.array == j) shell(c.word) = kettleSetValue(e_, j, set());
    }

    // The kettle shell cylinder and the kettle cone; with two load sets both rows show the
    // shell's allowable Ss.
    void kettleMaterials(bool twoSets) {
        p_.count();
        const auto& shell = e_.uhx.kettle.shell;
        auto l = p_.line();
        const auto row = [&](long materialSlot, long allowable, long expansion, long modulus,
                             long poisson) {
            l.text("W00L60", materialName(m_.M(col::Material, materialSlot)));
            temp(l, v_.shellTempGov);
            temp(l, w(rec::ShellMetalTemp));
            stress(l, kStressValue, twoSets ? w(191) : shell(allowable));
            perMillion(l, shell(expansion));
            stress(l, kModulus, shell(modulus));
            l.value(kRatio, shell(poisson));
        };
        row(slot::KettleCylinder, ks::CylinderAllowable, ks::CylinderExpansion,
            ks::CylinderModulus, ks::CylinderPoisson);
        row(slot::KettleReducer, ks::ReducerAllowable, ks::ReducerExpansion, ks::ReducerModulus,
            ks::ReducerPoisson);
        p_.show(l, "V_MB0153");
    }

    void claddingPage() {
        p_.count();
        const long s = v_.cladSlot;
        auto l = p_.line();
        l.text("W00L60", v_.matTsh).text("W00L60", v_.matClad);
        stress(l, kStressValue, w(8));
        l.value(kDim, m_.M(ts::CladLengthB, s), kLength);
        stress(l, kStressValue, w(299));
        l.value(kDim, v_.cladThickness, kLength);
        l.value("E00L4400", m_.M(front() ? ts::FrontCladFactor : ts::RearCladFactor));
        l.value(kDim, m_.M(ts::CladLengthC, s), kLength);
        l.text("W00L03", vocabS(in(in::CladdingRecordMode) == kOn ? kCladUnitGiven
                                                                   : kCladUnitOther));
        l.value(kDim, m_.M(ts::CladLengthA, s), kLength);
        p_.show(l, "V_MB0103");
    }

    float thickness() const {
        return m_.M(front() ? ts::FrontTshThickness : ts::RearTshThickness);
    }
    std::string_view setCaption() const { return vocabS(kSetCaptions[set() == 1 ? 0 : 1]); }

    void dimensionsPage() {
        p_.count();
        auto l = p_.line();
        dims(l, {61});
        l.value(kDim, thickness(), kLength);
        dims(l, {245, 246, 217, 161, 247, 249, 248, 250, 253, 251, 255, 256, 254, 252, 243,
                 244, 257, 258});
        l.blank().text("W00L70", setCaption());
        // A given outside diameter of the joined element replaces A.
        float outside = w(72);
        if (front() && m_.M(ts::FrontTshJoinedDiameter) > 0.f) outside = m_.M(ts::FrontTshOD);
        if (!front() && m_.M(ts::RearTshJoinedDiameter) > 0.f) outside = m_.M(ts::RearTshOD);
        l.value(kDim, outside, kLength).positiveOrDash(kDim, w(79), kLength);
        p_.show(l, "V_MB0104");
    }

    void twoSetDimensionsPage() {
        p_.count();
        auto l = p_.line();
        dims(l, {61});
        l.value(kDim, thickness(), kLength);
        dims(l, {245, 246, 217, 161});
        l.text("W00L70", setCaption());
        dims(l, {24, 25, 189, 23, 164, 72});
        l.positiveOrDash(kDim, w(79), kLength);
        p_.show(l, "V_MB0105");
    }

    void kettlePage() {
        p_.count();
        const auto& shell = e_.uhx.kettle.shell;
        auto l = p_.line();
        for (const long j : kKettleBothSets)
            for (long s = 1; s <= 2; ++s) l.value(kKettleDim, kettleSetValue(e_, j, s), kLength);
        for (const long word : {ks::CourseLengthCopy, ks::CylinderLengthCopy,
                                ks::ReducerLengthCopy})
            l.value(kKettleDim, shell(word), kLength);
        l.value("E00L1100", shell(ks::HalfApexAngle));
        p_.show(l, "V_MB0152");
    }

    void geometryPage() {
        p_.count();
        const auto& kept = e_.uhx.fixed.cases;
        auto l = p_.line();
        for (const long n : {215, 216, 21, 222}) l.positiveOrDash(kDim, w(n), kLength);
        l.value("E00L0000", w(32)).value("E00A00000", w(145), kForce);
        dims(l, {160, 209, 2, 3, 17, 12, 241});
        l.positiveOrDash(kDim, in(in::TubeWallReduction), kLength);
        dims(l, {180, 37, 242});
        l.value("E00L4400", w(6)).value(kRatio, m_.M(ts::TubeReportValueA));
        l.value(kDim, m_.M(ts::TubeReportValueB), kLength);
        dims(l, {10});
        l.value(kDim, m_.M(ts::TubeReportValueC), kLength);
        dims(l, {19, 20});
        if (w(39) < kNoJoint)
            l.value(kModulus, w(39), kLineStiffness);
        else
            l.dash();
        l.positiveOrDash(kDim, w(233), kLength);
        pressure(l, kept(fixkept::DesignPs));
        pressure(l, kept(fixkept::DesignPt));
        for (const long n : {264, 265}) {
            if (w(n) != 0.f)
                pressure(l, w(n));
            else
                l.dash();
        }
        pressure(l, kept(fixkept::GoverningPs));
        pressure(l, kept(fixkept::GoverningPt));
        p_.show(l, "V_MB0050");
    }

    void jointPage() {
        p_.count();
        namespace fl = cells::flange;
        auto l = p_.line();
        l.text("C00L04", v_.jointLabel);
        // Without a corner weld type the analysis forms no weld (leg a stays 0): the
        // dimensions are not given, not zero.
        const bool formed = m_.M(fl::CornerWeldA) > 0.f;
        for (const auto c : {fl::CornerWeldA, fl::CornerWeldB, fl::CornerWeldC, ts::WeldLegSize})
            l.valueOrDash(formed, kDim, m_.M(c), kLength);
        p_.show(l, "V_MB0145");
    }

    // An integral head without a cylinder: the analysis keeps none of its values (they read 0).
    void headPage() {
        const long side = v_.side;
        auto l = p_.line();
        l.value(kRatio, hemiHeadValue(e_, 1, side, set()));
        for (const long j : {3, 2, 4}) l.value(kDim, hemiHeadValue(e_, j, side, set()), kLength);
        p_.show(l, "V_MA0156");
    }

    const FixedPages& p_;
    Engine& e_;
    MasterArray& m_;
    UhxFixedReportVars& v_;
};

}  // namespace

void fixedDataPages(const FixedPages& p) { DataPages(p).run(); }

}  // namespace kalvo::uhxreport
