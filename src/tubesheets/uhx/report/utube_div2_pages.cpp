// The pages of the U-tube report in the Division 2 form (4.18) that follow its figure: the
// design data, dimensions and tube data, the nine calculation steps for the governing case
// (ligament efficiency, diameter ratios and MTS, effective elastic constants, shell and
// channel coefficients, F and M*, the moments, bending and shear, shell and channel
// stresses), the summary of the junction checks, and the tables of the four loading cases.
// Pages are counted in pairs; a gasketed tubesheet (configuration d) has no shell or channel
// page and one table page.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/records/uhxreport.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/utube_report.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kForce = "D00L33";
constexpr std::string_view kStress = "D00L28", kPressure = "D00L48", kTemperature = "D00L11";
constexpr std::string_view kFlangeLoad = "D00L55", kMomentPer = "D00L39";
constexpr std::string_view kDimension = "E00A8200", kLen = "E00L8200", kRatio = "E00L4400";
constexpr std::string_view kWhole = "E00L0000", kDelta = "E00L5400", kOmega = "E00L5200";
constexpr std::string_view kPress = "E00L13000", kPressUnit = "E00A13000";
constexpr std::string_view kStressValue = "E00A0200", kCaseStress = "E00L0200";
constexpr std::string_view kPoisson = "E00L2300";
constexpr std::int64_t kPageLimit = 2;
constexpr std::int64_t kDifferential = 2;
constexpr std::int64_t kSimplySupportedToo = 2;
constexpr float kPerCondition = 2.f;
constexpr float kDeltaScale = 1000.f;  // the tables show 1000 delta
constexpr long kConditions = 2;
constexpr int kDifferentialLine = 33;   // V_VVOS: the differential-pressure design
constexpr int kStressFlagLine = 51;     // the bending stress over 2S
constexpr int kThicknessFlagLine = 52;  // the tubesheet thinner than required
constexpr int kChannelFlagLine = 53, kShellFlagLine = 56;
constexpr int kConditionLines = 60;  // V_VVOS 61, 62: the heading of condition 1, 2
constexpr int kDivisionLines = 120;  // V_VVOS 121 to 124: the division and class titles
constexpr float kDivisionFirst = 1.f, kDivisionLast = 4.f;
constexpr int kPatternLines = 655;  // V_VVOD 682, 683: the triangular and square layouts
constexpr int kTriangularText = 27;
constexpr std::size_t kNoteChars = 70;

std::string_view vvos(Engine& e, int line) {
    return VocabLine("V_VVOS", std::span<const char>(e.report.vocab.setS.c), line);
}

// A whole number held in a real, as an index from 1 to `last`; anything outside (0 when the
// calculation found no governing case) is taken as 1.
long indexOf(float v, long last) {
    const float t = std::trunc(v);
    return t >= 1.f && t <= static_cast<float>(last) ? static_cast<long>(t) : 1L;
}

class Div2Pages {
  public:
    Div2Pages(Engine& e, std::string_view code)
        : e_(e),
          code_(code),
          s_(e.uhxReport.utube),
          c_(s_.govCondition),
          j_(s_.govPressureSet),
          kg_(indexOf(word(utube::GovLCase), utube::kLoadCases)),
          letter_(s_.configLetter.empty() ? ' ' : s_.configLetter[0]),
          differential_(s_.differential == kDifferential) {}

    void run() {
        designDataPage();  // slot 1
        count();
        if (word(utube::ConfigCode) == 0.f)  // slot 2
            gasketedDimensionsPage();
        else
            dimensionsPage();
        count();
        tubeDataPage();  // slot 3
        count();
        stepOnePage();  // slot 4
        count();
        ValueLine(e_)
            .start()  // slot 5
            .text("W00L39", s_.grooveText)
            .value(kDimension, word(utube::GrooveEff), kLength)
            .show(code_, "V_RL0104");
        count();
        ratioPage();  // slot 6
        count();
        elasticConstantsPage();  // slot 7
        count();
        if (letter_ != 'd') {
            if (letter_ == 'a' || letter_ == 'b')  // slot 8
                shellCoefficientPage();
            else
                ValueLine(e_).start().show(code_, "V_RL0108");
            count();
            if (letter_ == 'a' || letter_ == 'e')  // slot 9
                channelCoefficientPage();
            else
                ValueLine(e_).start().show(code_, "V_RL0110");
            count();
        }
        coefficientFPage();  // slot 10
        count();
        mStarPage();  // slot 11
        count();
        momentPage();  // slot 12
        count();
        bendingPage();  // slot 13
        count();
        shearPage();  // slot 14
        count();
        if (letter_ != 'd') {
            if (letter_ == 'a' || letter_ == 'b') {  // slot 15
                shellStressPage();
                count();
            }
            if (letter_ == 'a') channelStressPage("V_RL0122");  // slot 16
            if (letter_ == 'e') channelStressPage("V_RL0123");
            count();
            summaryPage();  // slot 17
            count();
        }
        tablePages();  // slots 18, 19
    }

  private:
    float word(long n) const { return utubeWord(e_, n); }
    float pair(long first) const { return utubePair(e_, first, c_); }
    // The thickness h the printed condition's calculation ran at (the corroded plate, or the
    // new plate with both allowances); the design data page prints the plate as built.
    float hUsed() const { return pair(utube::StateH); }
    float input(long first) const { return utubePair(e_, first, 1); }  // condition 1
    // The wall the printed condition's shell or channel terms took: a shell band in place
    // of the shell where there is one.
    float wall(long first) const {
        const float band = pair(utube::BandThk);
        return first == utube::ShellThk && band > 0.f ? band : pair(first);
    }
    float at(long first, long k) const { return caseValue(e_, e_.uhx.utube, first, c_, j_, k); }
    float gov(long first) const { return at(first, kg_); }
    float wStar(long k) const { return caseValue(e_, e_.uhx.caseArrays, k, 1); }
    void count() { countPage(e_, s_.pages, kPageLimit); }
    // The tubesheet against the largest required thickness: a blank, or the warning.
    // `thinner`: the h a condition's cases took is below what they require.
    void thicknessCheck(ValueLine& line, bool thinner) {
        if (!thinner)
            line.blank();
        else
            line.text("W00L80", vvos(e_, kThicknessFlagLine));
    }
    void differentialNote(ValueLine& line) {
        if (differential_)
            line.text("W00L70", vvos(e_, kDifferentialLine).substr(0, kNoteChars));
        else
            line.blank();
    }
    // A vacuum: its mark and value when below 0, else a blank and "-".
    static void vacuum(ValueLine& line, const std::string& mark, float v) {
        if (v < 0.f)
            line.text(kBlankToken, mark).value(kPoisson, v);
        else
            line.blank().dash();
    }

    void designDataPage() {
        ValueLine line(e_);
        line.start().text("W00L24", CompName(e_, static_cast<int>(slot::FrontTubesheet)));
        // A division and class outside the four titles prints no title. The title is
        // printed whole: cut to 24 characters the two classes of Division 2 would read
        // alike.
        const float division = std::trunc(e_.input.cell(in::AsmeDivClass));
        if (division >= kDivisionFirst && division <= kDivisionLast)
            line.text("W00L33", vvos(e_, kDivisionLines + static_cast<int>(division)));
        else
            line.blank();
        line.text("W00L01", s_.configLetter)
            .value(kPoisson, word(utube::GovLCase))
            .text("W00L65", s_.tsMaterial)
            .text("W00L60", s_.tubeMaterial)
            .text("W00L60", s_.shellMaterial)
            .text("W00L60", s_.channelMaterial);
        if (differential_)
            line.text("W00L70", vvos(e_, kDifferentialLine));
        else
            line.blank();
        line.unit(kPressure)
            .text(kBlankToken, s_.caseMarks[0])
            .value(kPoisson, word(utube::Ps))
            .text(kBlankToken, s_.caseMarks[1])
            .value(kPoisson, word(utube::Pt))
            .blank()
            .unit(kPressure);
        vacuum(line, s_.caseMarks[2], word(utube::PsVac));
        vacuum(line, s_.caseMarks[3], word(utube::PtVac));
        line.unit(kTemperature);
        for (const long n : {utube::ShellTemp, utube::ChanTemp, utube::TubeTemp, utube::TsTemp})
            line.value("E00L1100", word(n));
        for (const long n : {utube::TsS, utube::TubeSt, utube::ShellSs, utube::ChanSc,
                             utube::ShellSy, utube::ChanSy})
            line.value("E00A0300", word(n), kPressure);
        line.value("E00A0000", word(utube::TsE), kPressure)
            .value("E00A0000", word(utube::TubeEt), kPressure)
            .value("E00A0300", word(utube::TubeStT), kPressure)
            .value("E00A0000", word(utube::TubeEtT), kPressure)
            .value("E00A0000", word(utube::Es), kPressure)
            .value("E00A0000", word(utube::Ec), kPressure)
            .value(kPoisson, word(utube::ShellNu))
            .value(kPoisson, word(utube::ChanNu))
            .show(code_, "V_RL0099");
    }

    void gasketedDimensionsPage() {
        ValueLine line(e_);
        line.start();
        for (const long n : {utube::ShellDs, utube::ChanDc, utube::ShellThk, utube::ChanThk})
            line.value(kDimension, input(n), kLength);
        line.show(code_, "V_RL0100");
    }

    void dimensionsPage() {
        const auto both = [this](ValueLine& line, long first) {
            for (long c = 1; c <= kConditions; ++c)
                line.value(kDimension, utubePair(e_, first, c), kLength);
        };
        ValueLine line(e_);
        line.start();
        // The heading of the condition printed when the report is written for each one.
        if (e_.input.cell(in::LoadSetOption) == kPerCondition)
            line.text("W00L80", vvos(e_, kConditionLines + static_cast<int>(c_)));
        else
            line.blank();
        both(line, utube::ShellDs);
        both(line, utube::ChanDc);
        both(line, utube::ShellThk);
        if (word(utube::ShellBandThk) > 0.f)
            both(line, ut::ShellBandThkC);
        else
            line.dash().dash();
        both(line, utube::ChanThk);
        both(line, utube::TsReqThk);
        // The plate used, for each condition (a dash where the calculation ended before it).
        for (long c = 1; c <= kConditions; ++c)
            line.positiveOrDash(kDimension, utubePair(e_, utube::TsThk, c), kLength);
        line.positiveOrDash(kDimension, word(utube::ShellBandLen), kLength)
            .positiveOrDash(kDimension, word(utube::ChanBandLen), kLength)
            .show(code_, "V_RL0101");
    }

    // Whether a condition's h is below the largest bending thickness of the reported
    // pressure set in that condition (each against its own plate: the corroded one without
    // its allowances); in differential-pressure design loading case 3, uncorroded, alone.
    bool thinnerInEitherCondition() const {
        const auto h = [this](long c) { return utubePair(e_, utube::StateH, c); };
        if (differential_)
            return h(kConditions) <
                   caseValue(e_, e_.uhx.utube, utube::HReqBend, kConditions, j_, kDifferentialCase);
        for (long c = 1; c <= kConditions; ++c) {
            float largest = 0.f;
            for (long k = 1; k <= kUtubeTableCases; ++k)
                largest = std::max(largest, caseValue(e_, e_.uhx.utube, utube::HReqBend, c, j_, k));
            if (h(c) < largest) return true;
        }
        return false;
    }

    void tubeDataPage() {
        ValueLine line(e_);
        line.start();
        utubeTubeDataFields(e_, line, c_);
        line.value(kDimension, word(utube::TsOD), kLength)
            .value(kDimension, s_.shearDiameter, kLength)
            .value(kDimension, hUsed(), kLength)
            .value(kDimension, s_.thicknessWithCladding, kLength);
        thicknessCheck(line, thinnerInEitherCondition());
        govPs_ = gov(utube::PsCase), govPt_ = gov(utube::PtCase);
        line.value(kPressUnit, govPs_, kStress)
            .value(kPressUnit, govPt_, kStress)
            .show(code_, "V_RL0102");
    }

    // Step 1: Do, mu, d*, p* and mu*.
    void stepOnePage() {
        const float dt = word(utube::TubeDt), p = word(utube::Pitch), pStar = word(utube::PStar);
        ValueLine(e_)
            .start()
            .value(kLen, word(utube::R0))
            .value(kLen, dt)
            .value(kDimension, word(utube::Do), kLength)
            .value(kLen, p)
            .value(kLen, dt)
            .value(kLen, p)
            .value(kRatio, word(utube::Mu))
            .value(kLen, dt)
            .value(kLen, word(utube::TubeTt))
            .value(kWhole, word(utube::TubeEtT))
            .value(kWhole, word(utube::TsE))
            .value("E00L0300", word(utube::TubeStT))
            .value("E00L0300", word(utube::TsS))
            .value("E00L3300", pair(utube::RhoExp))
            .value(kLen, dt)
            .value(kLen, word(utube::TubeTt))
            .value(kDimension, pair(utube::DStar), kLength)
            .value("E00A2200", word(utube::UntubedAL), kArea)
            .value(kLen, p)
            .value(kLen, word(utube::Do))
            .value(kLen, p)
            .value(kLen, word(utube::Do))
            .value(kDimension, pStar, kLength)
            .value(kLen, pStar)
            .value(kLen, pair(utube::DStar))
            .value(kLen, pStar)
            .value(kRatio, pair(utube::MuStar))
            .show(code_, "V_RL0103");
    }

    // Step 2: the diameter ratios and MTS. The shell and channel dimensions printed are
    // those of the input (condition 1), whatever condition the report shows.
    void ratioPage() {
        const float doValue = word(utube::Do);
        const bool shellIntegral = letter_ == 'a' || letter_ == 'b';
        const bool channelIntegral = letter_ == 'a' || letter_ == 'e';
        ValueLine(e_)
            .start()
            .text("W00L14", s_.rhoSText)
            .text("W00L03", shellIntegral ? "4" : "5")
            .value(kLen, shellIntegral ? pair(utube::ShellDs) : word(utube::GasketGs))
            .value(kLen, doValue)
            .value(kRatio, pair(utube::RhoS))
            .text("W00L14", s_.rhoCText)
            .text("W00L03", channelIntegral ? "6" : "7")
            .value(kLen, channelIntegral ? pair(utube::ChanDc) : word(utube::GasketGc))
            .value(kLen, doValue)
            .value(kRatio, pair(utube::RhoC))
            .value(kRatio, pair(utube::RhoS))
            .value(kRatio, pair(utube::RhoS))
            .value(kPress, govPs_)
            .value(kRatio, pair(utube::RhoC))
            .value(kRatio, pair(utube::RhoC))
            .value(kPress, govPt_)
            .value(kLen, doValue)
            .value(kLen, gov(utube::Mts))
            .unit(kMomentPer)
            .unit(kLength)
            .show(code_, "V_RL0105");
    }

    // Step 3: h/p, mu*, E*/E, nu* and E* of the layout. The equation number follows the
    // layout itself, not the first word of its name in the report's language.
    void elasticConstantsPage() {
        const bool triangular = s_.patternText == kTriangularText;
        ValueLine(e_)
            .start()
            .text("W00L24", VocabLine("V_VVOD", std::span<const char>(e_.report.vocab.setD.c),
                                      kPatternLines + static_cast<int>(s_.patternText)))
            .value(kDimension, hUsed(), kLength)
            .value(kDimension, word(utube::Pitch), kLength)
            .value(kRatio, pair(utube::HOverPState))
            .value(kRatio, pair(utube::MuStar))
            .text("W00L03", triangular ? "1" : "2")
            .value(kRatio, pair(utube::EStarRatioState))
            .value(kRatio, pair(utube::NuStarState))
            .value("E00A0000", s_.eStar, kPressure)
            .show(code_, "V_RL0106");
    }

    // Step 4, one side: beta, k, lambda, delta and omega. The channel's delta carries its
    // divisor and equation number (a hemispherical head halves it).
    struct Side {
        long nu, d, t, beta, modulus, k, lambda, delta, rho, omega;
        bool channel;
        std::string_view key;
    };
    void sidePage(const Side& x) {
        const float nu = word(x.nu), d = pair(x.d), t = wall(x.t), beta = pair(x.beta);
        const float h = hUsed(), k = gov(x.k), delta = gov(x.delta);
        ValueLine line(e_);
        line.start()
            .value(kPoisson, nu)
            .value(kLen, d)
            .value(kLen, t)
            .value(kLen, t)
            .value(kRatio, beta)
            .value(kRatio, beta)
            .value(kWhole, gov(x.modulus))
            .value(kLen, t)
            .value(kPoisson, nu)
            .value(kWhole, k)
            .value(kLen, d)
            .value(kLen, h)
            .value(kWhole, k)
            .value(kLen, h)
            .value(kRatio, beta)
            .value(kLen, h)
            .value(kRatio, beta)
            .value(kWhole, gov(x.lambda));
        if (x.channel)
            line.value(kLen, s_.channelDeflDivisor)
                .text("W00L03", s_.channelHemi == 1.f ? "28)" : "27)");
        line.value(kLen, d).value(kWhole, gov(x.modulus)).value(kLen, t);
        if (x.channel) line.value(kLen, s_.channelDeflDivisor);
        line.value(kPoisson, nu)
            .value(kDelta, delta)
            .value(kRatio, pair(x.rho))
            .value(kWhole, k)
            .value(kRatio, beta)
            .value(kDelta, delta)
            .value(kLen, h)
            .value(kRatio, beta)
            .value(kOmega, gov(x.omega))
            .show(code_, x.key);
    }
    void shellCoefficientPage() {
        sidePage({utube::ShellNu, utube::ShellDs, utube::ShellThk, utube::BetaS, utube::EsStar,
                  utube::KsCoef, utube::LambdaS, ut::DeltaSRep, utube::RhoS, utube::OmegaS, false,
                  "V_RL0107"});
    }
    void channelCoefficientPage() {
        sidePage({utube::ChanNu, utube::ChanDc, utube::ChanThk, utube::BetaC, utube::EcStar,
                  utube::KcCoef, utube::LambdaC, ut::DeltaCRep, utube::RhoC, utube::OmegaC, true,
                  "V_RL0109"});
    }

    // F of the governing load case in the printed condition, as its M* and moments are.
    float governingF() const { return gov(utube::FCoef); }

    // Step 5: K and F.
    void coefficientFPage() {
        const char* const eq = letter_ == 'a'   ? "31"
                               : letter_ == 'b' ? "32"
                               : letter_ == 'd' ? "33"
                                                : "34";
        ValueLine(e_)
            .start()
            .value(kLen, word(utube::TsOD))
            .value(kLen, word(utube::Do))
            .value(kRatio, word(utube::KRatio))
            .text("W00L03", eq)
            .value(kRatio, pair(utube::NuStarState))
            .value(kWhole, s_.eStar)
            .value(kWhole, gov(utube::LambdaS))
            .value(kWhole, gov(utube::LambdaC))
            .value(kWhole, word(utube::TsE))
            .value(kRatio, word(utube::KRatio))
            .value(kRatio, governingF())
            .show(code_, "V_RL0111");
    }

    // M* by the configuration; a configuration outside the four prints none.
    void mStarPage() {
        ValueLine line(e_);
        line.start().value(kLen, gov(utube::Mts));
        const float doValue = word(utube::Do);
        std::string_view key;
        switch (letter_) {
            case 'a':
                line.value(kOmega, gov(utube::OmegaC))
                    .value(kPress, govPt_)
                    .value(kOmega, gov(utube::OmegaS))
                    .value(kPress, govPs_);
                key = "V_RL0112";
                break;
            case 'b':
                line.value(kOmega, gov(utube::OmegaS))
                    .value(kPress, govPs_)
                    .value(kLen, word(utube::BoltCircleC))
                    .value(kLen, word(utube::GasketGc))
                    .value(kLen, doValue)
                    .value(kWhole, wStar(kg_));
                key = "V_RL0113";
                break;
            case 'd':
                line.value(kLen, word(utube::GasketGc))
                    .value(kLen, word(utube::GasketGs))
                    .value(kLen, doValue)
                    .value(kWhole, wStar(kg_));
                key = "V_RL0115";
                break;
            case 'e':
                line.value(kOmega, gov(utube::OmegaC))
                    .value(kPress, govPt_)
                    .value(kLen, word(utube::BoltCircleC))
                    .value(kLen, word(utube::GasketGs))
                    .value(kLen, doValue)
                    .value(kWhole, wStar(kg_));
                key = "V_RL0116";
                break;
            default:
                return;
        }
        line.value(kWhole, gov(utube::MStar)).unit(kMomentPer).unit(kLength).show(code_, key);
    }

    // Step 6: Mp, Mo and M.
    void momentPage() {
        const float f = governingF(), doValue = word(utube::Do);
        const float mp = gov(utube::Mp), mo = gov(utube::Mo);
        ValueLine(e_)
            .start()
            .value(kWhole, gov(utube::MStar))
            .value(kLen, doValue)
            .value(kRatio, f)
            .value(kPress, govPs_)
            .value(kPress, govPt_)
            .value(kRatio, f)
            .value(kWhole, mp)
            .unit(kMomentPer)
            .unit(kLength)
            .value(kWhole, mp)
            .value(kLen, doValue)
            .value(kRatio, pair(utube::NuStarState))
            .value(kPress, govPs_)
            .value(kPress, govPt_)
            .value(kWhole, mo)
            .unit(kMomentPer)
            .unit(kLength)
            .value(kWhole, mp)
            .value(kWhole, mo)
            .value(kWhole, gov(utube::MMax))
            .unit(kMomentPer)
            .unit(kLength)
            .show(code_, "V_RL0118");
    }

    // Step 6, the bending stress against 2S and the thickness of the printed condition.
    void bendingPage() {
        const float sigma = gov(utube::SigmaTs), twoS = word(utube::TsBendAllow);
        float required = 0.f;
        for (long k = 1; k <= kUtubeTableCases; ++k)
            if (!differential_ || k == kDifferentialCase)
                required = std::max(required, at(utube::HReqBend, k));
        ValueLine line(e_);
        line.start()
            .value(kWhole, gov(utube::MMax))
            .value(kRatio, pair(utube::MuStar))
            .value(kLen, hUsed())
            .value(kLen, word(utube::GrooveEff))
            .value(kStressValue, sigma, kStress);
        if (twoS >= std::fabs(sigma))
            line.blank();
        else
            line.text("W00L80", vvos(e_, kStressFlagLine));
        line.value(kStressValue, std::fabs(sigma), kStress).value(kStressValue, twoS, kStress);
        thicknessCheck(line, hUsed() < required);
        differentialNote(line);
        line.show(code_, "V_RL0119");
    }

    // Step 7: the average shear stress. Of the two diameters of the check, DL and the other,
    // Do, the diameter used, and the one the formula substitutes, is the governing case's
    // own: Do while |Ps - Pt| stays within 3.2 S mu h / Do, else DL.
    void shearPage() {
        const float mu = word(utube::Mu), dl = s_.shearDiameter;
        const float used = gov(utube::ShearDiamCase);
        const float deltaP = gov(utube::DeltaPCase), tau = gov(utube::TauCase);
        ValueLine(e_)
            .start()
            .value("E00A2200", e_.master.M(cells::bundle::BundleArea), kArea)
            .value(kDimension, e_.master.M(cells::bundle::BundlePerimeter), kLength)
            .value(kDimension, dl, kLength)
            .value(kDimension, word(utube::Do), kLength)
            .value(kDimension, used, kLength)
            .value(kRatio, mu)
            .value("E00A1200", deltaP, kPressure)
            .value("E00A1200", gov(utube::ShearLimP), kPressure)
            .value(kRatio, mu)
            .value(kLen, used)
            .value(kLen, hUsed())
            .value("E00L1200", deltaP)
            .value(kStressValue, tau, kStress)
            .value(kStressValue, std::fabs(tau), kStress)
            .value(kStressValue, word(utube::TsShearAllow), kStress)
            .show(code_, "V_RL0120");
    }

    // Steps 8 and 9, one side: membrane, bending and total stress next to the tubesheet.
    struct Junction {
        long d, t, membrane, k, beta, delta, bending, total;
        bool channel;
    };
    void junctionStressPage(const Junction& x, std::string_view key) {
        const float d = pair(x.d), t = wall(x.t), beta = pair(x.beta), h = hUsed();
        const float p = x.channel ? govPt_ : govPs_;
        const float membrane = gov(x.membrane), bending = gov(x.bending);
        ValueLine line(e_);
        line.start()
            .value(kLen, d)
            .value(kLen, t)
            .value(kLen, d)
            .value(kLen, t)
            .value(kPress, p)
            .value(kStressValue, membrane, kStress)
            .value(kWhole, gov(x.k))
            .value(kLen, t)
            .value(kRatio, beta)
            .value(kDelta, gov(x.delta))
            .value(kPress, p)
            .value(kRatio, pair(utube::NuStarState))
            .value(kWhole, s_.eStar)
            .value(kLen, word(utube::Do))
            .value(kLen, h)
            .value(kLen, h)
            .value(kRatio, beta)
            .value(kWhole, gov(utube::Mp))
            .value(kLen, word(utube::Do))
            .value("E00L1200", gov(utube::DeltaPCase))
            .value(kStressValue, bending, kStress);
        // The shell's |membrane| joins its |bending| in one field; the channel's stand apart.
        line.value(x.channel ? kCaseStress : kStressValue, std::fabs(membrane))
            .value(kCaseStress, std::fabs(bending))
            .value(kStressValue, gov(x.total), kStress)
            .show(code_, key);
    }
    void shellStressPage() {
        junctionStressPage({utube::ShellDs, utube::ShellThk, utube::SigmaSm, utube::KsCoef,
                            utube::BetaS, ut::DeltaSRep, utube::SigmaSb, utube::SigmaS, false},
                           "V_RL0121");
    }
    void channelStressPage(std::string_view key) {
        junctionStressPage({utube::ChanDc, utube::ChanThk, utube::SigmaCm, utube::KcCoef,
                            utube::BetaC, ut::DeltaCRep, utube::SigmaCb, utube::SigmaC, true},
                           key);
    }

    // The summary of the junction checks: the checks run here and post their warnings; the
    // verdicts come from their flags, the allowable printed from the governing case (SPS
    // for loading cases 1 and 2, 1.5 S otherwise).
    void summaryPage() {
        const JunctionChecks checks = utubeJunctionChecks(e_);
        const bool sps = kg_ == 1 || kg_ == 2;
        const auto shell = [&](ValueLine& line) {
            if (checks.shell.fifteen == 1 || checks.shell.sps == 1)
                line.text("W00L80", vvos(e_, kShellFlagLine));
            else
                line.blank();
            line.value(kStressValue, gov(utube::SigmaS), kStress)
                .value(kStressValue, word(sps ? utube::ShellSps : utube::ShellAllow15), kStress);
        };
        const auto channel = [&](ValueLine& line) {
            if (checks.channel.fifteen == 1 || checks.channel.sps == 1)
                line.text("W00L80", vvos(e_, kChannelFlagLine));
            else
                line.blank();
            line.value(kStressValue, gov(utube::SigmaC), kStress);
            if (sps)
                line.value(kCaseStress, word(utube::ChanSps));
            else
                line.value(kStressValue, word(utube::ChanAllow15), kStress);
        };
        ValueLine line(e_);
        line.start();
        switch (letter_) {
            case 'a':
                shell(line), channel(line), line.show(code_, "V_RL0124");
                break;
            case 'b':
                shell(line), line.show(code_, "V_RL0125");
                break;
            case 'e':
                channel(line), line.show(code_, "V_RL0126");
                break;
            default:
                break;
        }
    }

    // ---- The tables of the loading cases 1 to 4 (not counted) ----
    template <class F>
    void row(ValueLine& line, std::string_view token, F&& valueOfCase, bool ruleD = true) {
        if (ruleD)
            line.ruleDRow(token, valueOfCase, differential_);
        else
            line.caseRow(token, valueOfCase, kUtubeTableCases);
    }
    auto ofCase(long first) const {
        return [this, first](long k) { return at(first, k); };
    }
    auto ofCaseScaled(long first) const {
        return [this, first](long k) { return kDeltaScale * at(first, k); };
    }
    auto constant(float v) const {
        return [v](long) { return v; };
    }
    // The allowables of one side: the 1.5 S row where the case kept the side's elastic
    // modulus and the joints are not also taken as simply supported, the SPS row elsewhere.
    void allowableRows(ValueLine& line, long modulusStar, long modulus, long allow15,
                       long spsWord) {
        const auto ofFifteenRow = [&](long k) {
            return at(modulusStar, k) == word(modulus) && s_.simplySupported != kSimplySupportedToo;
        };
        const auto active = [&](long k) { return !differential_ || k == kDifferentialCase; };
        for (const bool fifteen : {true, false}) {
            if (fifteen) line.unit(kStress);
            for (long k = 1; k <= kUtubeTableCases; ++k) {
                if (active(k) && ofFifteenRow(k) == fifteen)
                    line.value(kCaseStress, word(fifteen ? allow15 : spsWord));
                else
                    line.dash();
            }
        }
    }

    void heading(ValueLine& line) {
        line.text("W00L24", CompName(e_, static_cast<int>(slot::FrontTubesheet)))
            .text("W00L01", s_.configLetter)
            .value(kPoisson, word(utube::GovLCase));
    }
    void pressureRows(ValueLine& line) {
        line.unit(kStress);
        row(line, "E00L2200", ofCase(utube::PsCase));
        line.unit(kStress);
        row(line, "E00L2200", ofCase(utube::PtCase));
        line.unit(kMomentPer).unit(kLength);
        row(line, kWhole, ofCase(utube::Mts));
    }
    void resultRows(ValueLine& line) {
        line.unit(kFlangeLoad);
        row(line, kWhole, [this](long k) { return wStar(k); });
        for (const long first : {utube::MStar, utube::Mp, utube::Mo, utube::MMax}) {
            line.unit(kMomentPer).unit(kLength);
            row(line, kWhole, ofCase(first));
        }
        line.unit(kStress);
        row(line, kCaseStress, ofCase(utube::SigmaTs));
        line.unit(kStress);
        row(line, kCaseStress, constant(word(utube::TsBendAllow)));
        line.unit(kLength);
        row(line, kLen, ofCase(utube::HReqBend));
        line.unit(kPressure);
        row(line, "E00L1200", ofCase(utube::DeltaPCase));
        row(line, "E00L1200", ofCase(utube::ShearLimP));
        line.unit(kLength);
        row(line, kLen, ofCase(utube::ShearDiamCase));
        line.unit(kStress);
        row(line, kCaseStress, ofCase(utube::TauCase));
        line.unit(kStress);
        row(line, kCaseStress, constant(word(utube::TsShearAllow)));
        line.unit(kLength);
        row(line, kLen, ofCase(utube::HReqShear));
    }

    void tablePages() {
        if (letter_ == 'd') {
            ValueLine line(e_);
            line.start();
            heading(line);
            pressureRows(line);
            resultRows(line);
            line.show(code_, "V_RL0127");
            return;
        }
        const bool shell = letter_ == 'a' || letter_ == 'b';
        const bool channel = letter_ == 'a' || letter_ == 'e';
        ValueLine line(e_);
        line.start();
        heading(line);
        pressureRows(line);
        line.show(code_, "V_RL0128");
        if (shell) {
            line.start().unit(kStress);
            row(line, kWhole, ofCase(utube::EsStar), false);
            // beta_s is a fraction of an inverse length (about 0.1 per inch): printed with no
            // decimals it would read 0, so it takes the four decimals of beta_c.
            row(line, kRatio, constant(pair(utube::BetaS)), false);
            row(line, kWhole, ofCase(utube::KsCoef), false);
            row(line, kWhole, ofCase(utube::LambdaS), false);
            row(line, kOmega, ofCaseScaled(ut::DeltaSRep), false);
            row(line, kOmega, ofCase(utube::OmegaS), false);
            line.show(code_, "V_RL0129");
        }
        if (channel) {
            line.start().unit(kStress);
            row(line, kWhole, ofCase(utube::EcStar));
            row(line, kRatio, constant(pair(utube::BetaC)), false);
            row(line, kWhole, ofCase(utube::KcCoef));
            row(line, kWhole, ofCase(utube::LambdaC));
            row(line, kOmega, ofCaseScaled(ut::DeltaCRep));
            row(line, kOmega, ofCase(utube::OmegaC));
            line.show(code_, "V_RL0130");
        }
        line.start();
        resultRows(line);
        line.show(code_, "V_RL0131");
        if (shell)
            stressTable(utube::SigmaSm, utube::SigmaSb, utube::SigmaS, utube::EsStar, utube::Es,
                        utube::ShellAllow15, utube::ShellSps, "V_RL0132");
        if (channel)
            stressTable(utube::SigmaCm, utube::SigmaCb, utube::SigmaC, utube::EcStar, utube::Ec,
                        utube::ChanAllow15, utube::ChanSps, "V_RL0133");
    }
    void stressTable(long membrane, long bending, long total, long modulusStar, long modulus,
                     long allow15, long sps, std::string_view key) {
        ValueLine line(e_);
        line.start();
        for (const long first : {membrane, bending, total}) {
            line.unit(kStress);
            row(line, kCaseStress, ofCase(first));
        }
        allowableRows(line, modulusStar, modulus, allow15, sps);
        line.show(code_, key);
    }

    Engine& e_;
    std::string_view code_;
    UhxUtubeReportState& s_;
    long c_, j_, kg_;
    char letter_;
    bool differential_;
    float govPs_ = 0.f, govPt_ = 0.f;  // the pressures of the governing case
};

}  // namespace

void utubeDiv2Pages(Engine& e, std::string_view pageCode) {
    Div2Pages(e, pageCode).run();
}

}  // namespace kalvo::uhxreport
