// The fixed-tubesheet report in the Division 2 form: the heading with the configuration
// figure, the materials and their properties, the dimensions, the corner joint, the kettle
// reducer's limits, and the first calculation steps (effective diameter and ligament
// efficiency, radii and their ratios, tube-area ratios, axial stiffnesses, and the shell and
// channel coefficients). The pages print the tubesheet record the frame read, the kettle
// block and master cells; they choose the tubesheet temperature of the heading (kept in the
// report state for the later pages), the formula numbers of the configuration, and the
// kettle verdict.

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/cells/flange.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/slots.h"
#include "engine.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/fixed_div2_pages.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxfix::rec;
namespace ts = cells::tubesheet;
namespace ks = kettleshell;

constexpr std::string_view kLength = "D00L01", kTemperature = "D00L11", kStress = "D00L48",
                           kPressure = "D00L28", kForce = "D00L55", kArea = "D00L03",
                           kLineStiffness = "D00L37";
constexpr std::string_view kTemp = "E00A1100", kStressValue = "E00A0200", kModulus = "E00A0000",
                           kDim = "E00A8200", kLen = "E00L8200", kWhole = "E00L0000",
                           kCoefficient = "E00L8800", kRatio = "E00L2200", kEff = "E00L4400",
                           kStiff = "E00L0100", kStiffUnit = "E00A0100", kDelta = "E00L7700",
                           kAllowable = "E00L0200", kPressureValue = "E00A13000",
                           kStiffnessRatio = "E00L44000", kKettleDim = "E00A8100";
constexpr float kPerMillion = 1.0e6f;       // expansion coefficients are held divided by 1e6
constexpr float kNoJoint = 1.0e20f;         // KJ of a unit without an expansion joint
constexpr float kLastDesignTempCase = 3.f;  // cases up to this print the design temperature
constexpr float kLastDesignSetCase = 4.f;   // cases up to this take the design property set
constexpr float kAllCasesDesign = 2.f;
constexpr int kTemperatureNote = 33;     // V_VVOD: the operating tubesheet temperature used
constexpr int kSetTitles[] = {61, 62};   // V_VVOS: load set 1, 2
constexpr int kDivisionTitleBase = 120;  // V_VVOS record 120 + n: ASME division and class n
constexpr long kDivisionClasses = 4;
constexpr float kReducerDiameterLimit = 2.17f;  // DL at most 2.17 DS
constexpr std::int64_t kKettlePasses = 1;       // the kettle block's flag when the limits hold

constexpr std::string_view kMeets = "meets the conditions of applicability",
                           kFails = "does not meet the conditions of applicability",
                           kUsable = "can be used", kNotUsable = "can not be used";
// The rich-text keys of the verdicts: 00564/00565 are the texts of a kettle that meets the
// conditions (the flag the kettle check sets when every limit holds), 00562/00563 of one
// that does not; the UHX-13 form of the report uses the same keys.
constexpr std::string_view kMeetsKey = "EQUATION00564", kUsableKey = "EQUATION00565",
                           kFailsKey = "EQUATION00562", kNotUsableKey = "EQUATION00563";

bool blank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

class FirstPages {
  public:
    FirstPages(Engine& e, FixedDiv2Report& r) : e_(e), r_(r), l_(e) {}

    void page(std::string_view key) {
        if (key == "V_IM0004") return heading(key);
        if (key == "V_IM0010" || key == "V_IM0011" || key == "V_IM0012" || key == "V_IM0013")
            return figure(key);
        if (key == "V_RL0001") return materials(key);
        if (key == "V_RL0002" || key == "V_MB0053") return channelAndDimensions(key);
        if (key == "V_RL0003") return geometry(key);
        if (key == "V_MB0145") return cornerJoint(key);
        if (key == "V_MA0153") return kettle(key);
        if (key == "V_RL0004") return ligament(key);
        if (key == "V_RL0006") return radii(key);
        if (key == "V_RL0007") return areaRatios(key);
        if (key == "V_RL0008" || key == "V_RL0018") return stiffness(key);
        if (key == "V_RL0009") return shellCoefficients(key);
        if (key == "V_RL0011") return channelCoefficients(key);
        // V_RL0010 and V_RL0012: the coefficients that do not apply, an empty value line.
        l_.start().show(r_.pageCode, key);
    }

  private:
    float w(long n) const { return fixedRecordWord(e_, n); }
    float in(long id) const { return e_.input.cells(id); }
    bool letter(std::string_view l) const { return r_.configLetter == l; }

    ValueLine& dims(std::initializer_list<long> words) {
        for (const long n : words) l_.value(kDim, w(n), kLength);
        return l_;
    }
    ValueLine& lens(std::initializer_list<long> words) {
        for (const long n : words) l_.value(kLen, w(n));
        return l_;
    }
    ValueLine& temp(float t) { return l_.value(kTemp, t, kTemperature); }
    ValueLine& perMillion(long n) { return l_.value(kCoefficient, w(n) * kPerMillion); }
    ValueLine& material(const std::string& name) {
        return l_.text("W00L60", std::string_view(name));
    }
    std::string_view vocabS(int n) const { return VocabLine("V_VVOS", e_.report.vocab.setS.c, n); }

    // Title, configuration letter, paragraph and governing case.
    ValueLine& headingFields(bool withDivision) {
        l_.start().text("W00L24", r_.title);
        if (withDivision) {
            // The ASME division and class of the input, rounded; a value without a text: "-".
            const long n = std::lround(in(in::AsmeDivClass));
            if (n >= 1 && n <= kDivisionClasses)
                l_.text("W00L33", vocabS(kDivisionTitleBase + static_cast<int>(n)));
            else
                l_.dash();
        }
        return l_.text("W00L01", r_.configLetter)
            .text("W00L06", r_.paragraph)
            .value(kWhole, w(rec::GoverningCase));
    }

    void heading(std::string_view key) { headingFields(false).show(r_.pageCode, key); }

    // The figure pages serve the UHX-13 form too, whose heading has no paragraph: title,
    // letter and governing case.
    void figure(std::string_view key) {
        l_.start()
            .text("W00L24", r_.title)
            .text("W00L01", r_.configLetter)
            .value(kWhole, w(rec::GoverningCase))
            .show(r_.pageCode, key);
    }

    // The tubesheet temperature of the heading: the operating T' when a case above 3 governs,
    // unless every case takes the design temperatures.
    void materials(std::string_view key) {
        const bool operating = w(rec::GoverningCase) > kLastDesignTempCase &&
                               in(in::AllCasesDesignSet) != kAllCasesDesign;
        r_.tshTemperature = operating ? w(rec::OperatingTshTemp) : w(rec::TshDesignTemp);
        headingFields(true);
        material(r_.materialNames[0]);
        temp(r_.tshTemperature);
        temp(w(156));
        l_.value(kStressValue, w(8), kStress);
        perMillion(94);
        l_.value(kModulus, w(5), kStress);
        perMillion(90);
        l_.value(kRatio, w(67));
        if (operating && w(rec::OperatingTshTemp) < w(rec::TshDesignTemp))
            l_.text("W00L46", VocabLine("V_VVOD", e_.report.vocab.setD.c, kTemperatureNote));
        else
            l_.blank();
        // Shell, tubes and channel: the temperatures at which the properties beside them were
        // taken, the design ones for the cases of the design property set, else the metal
        // temperatures of the operating cases (the design ones stood beside properties taken
        // at the metal temperatures).
        const bool operatingSet = w(rec::GoverningCase) > kLastDesignSetCase &&
                                  in(in::AllCasesDesignSet) != kAllCasesDesign;
        material(r_.materialNames[2]);
        temp(operatingSet ? w(rec::ShellMetalTemp) : w(rec::ShellDesignTemp));
        temp(w(73));
        l_.value(kStressValue, w(191), kStress);
        perMillion(220);
        l_.value(kModulus, w(190), kStress);
        temp(w(154));
        l_.value(kRatio, w(40));
        perMillion(51);
        material(r_.materialNames[1]);
        temp(operatingSet ? w(rec::TubeMetalTemp) : w(rec::TubeDesignTemp));
        temp(w(155));
        l_.value(kStressValue, w(7), kStress);
        l_.value(kStressValue, w(236), kStress);
        l_.value(kModulus, w(181), kStress);
        l_.value(kModulus, w(234), kStress);
        l_.value(kRatio, w(42));
        perMillion(49);
        l_.value(kStressValue, w(115), kStress);
        material(r_.materialNames[3]);
        temp(operatingSet ? w(rec::ChannelOperatingTemp) : w(rec::ChannelDesignTemp));
        temp(w(74));
        l_.show(r_.pageCode, key);
    }

    // The channel's values, the shell band, then the dimensions: one load set (V_RL0002) or
    // two, with the load set's title (V_MB0053, whose stresses take the temperature token).
    void channelAndDimensions(std::string_view key) {
        const bool oneSet = key == "V_RL0002";
        const std::string_view stressToken = oneSet ? kStressValue : kTemp;
        l_.start().value(stressToken, w(176), kStress);
        perMillion(92);
        l_.value(kModulus, w(65), kStress).value(kRatio, w(41));
        const std::string& band = r_.materialNames[4];
        if (blank(band))
            l_.dash();
        else
            material(band);
        l_.positiveOrDash(stressToken, w(192), kStress);
        perMillion(221);
        perMillion(167);
        dims({61});
        l_.value(kDim, e_.master.M(r_.side == 1 ? ts::FrontTshThickness : ts::RearTshThickness),
                 kLength);
        dims({245, 246, 217, 161});
        if (oneSet) {
            dims({247, 249, 248, 250, 253, 251, 255, 256, 254, 252, 243, 244, 257, 258});
            l_.blank();
        } else {
            l_.text("W00L70", vocabS(kSetTitles[r_.loadSet == 1 ? 0 : 1]));
            dims({24, 25, 22, 23, 164});
        }
        dims({72});
        l_.positiveOrDash(kDim, w(79), kLength).show(r_.pageCode, key);
    }

    void geometry(std::string_view key) {
        l_.start();
        for (const long n : {215, 216, 21, 222}) l_.positiveOrDash(kDim, w(n), kLength);
        l_.value(kWhole, w(32)).value("E00A00000", w(145), kForce);
        dims({160, 209, 2, 3, 17, 12, 241});
        l_.positiveOrDash(kDim, in(in::TubeWallReduction), kLength);
        dims({180, 37, 242});
        l_.value("E00L3300", w(6));
        const auto& m = e_.master;
        l_.value(kRatio, m.M(ts::TubeReportValueA)).value(kDim, m.M(ts::TubeReportValueB), kLength);
        dims({10});
        l_.value(kDim, m.M(ts::TubeReportValueC), kLength);
        dims({19, 20});
        const float kj = w(rec::JointStiffness);
        l_.valueOrDash(kj > 0.f && kj != kNoJoint, kModulus, kj, kLineStiffness);
        l_.positiveOrDash(kDim, w(233), kLength);
        const auto& kept = e_.uhx.fixed.cases;
        l_.value(kPressureValue, kept(fixkept::DesignPs), kPressure)
            .value(kPressureValue, kept(fixkept::DesignPt), kPressure);
        for (const long n : {264, 265})
            l_.valueOrDash(w(n) != 0.f, kPressureValue, w(n), kPressure);
        l_.value(kPressureValue, kept(fixkept::GoverningPs), kPressure)
            .value(kPressureValue, kept(fixkept::GoverningPt), kPressure)
            .show(r_.pageCode, key);
    }

    void cornerJoint(std::string_view key) {
        namespace fl = cells::flange;
        l_.start().text("C00L04", r_.jointLetter);
        // Without a corner weld type the analysis forms no weld (leg a stays 0): the
        // dimensions are not given, not zero.
        const bool formed = e_.master.M(fl::CornerWeldA) > 0.f;
        for (const auto c : {fl::CornerWeldA, fl::CornerWeldB, fl::CornerWeldC, ts::WeldLegSize})
            l_.valueOrDash(formed, kDim, e_.master.M(c), kLength);
        l_.show(r_.pageCode, key);
    }

    // The limits of the kettle reducer: its half apex angle, L1 / DS, DL against 2.17 DS, and
    // the verdict of the kettle model's flag (1 when every limit holds).
    void kettle(std::string_view key) {
        const auto& shell = e_.uhx.kettle.shell;
        const float ds = shell(ks::SmallEndID);
        l_.start().value(kCoefficient, shell(ks::HalfApexAngle));
        // No small-end diameter: the kettle values were never formed.
        l_.valueOrDash(ds != 0.f, kCoefficient,
                       ds != 0.f ? shell(ks::ReducerLengthCopy) / ds : 0.f);
        l_.value(kKettleDim, shell(ks::LargeEndID), kLength)
            .value(kKettleDim, kReducerDiameterLimit * ds, kLength);
        const bool meets = e_.uhx.kettle.limitsFlag() == kKettlePasses;
        const bool rich = e_.report.rtfFlag > 0;
        l_.text("W00L45", rich ? (meets ? kMeetsKey : kFailsKey) : (meets ? kMeets : kFails))
            .text("W00L15",
                  rich ? (meets ? kUsableKey : kNotUsableKey) : (meets ? kUsable : kNotUsable))
            .show(r_.pageCode, key);
    }

    void ligament(std::string_view key) {
        const float dt = w(rec::TubeOD), tt = w(rec::TubeWallThickness), p = w(rec::Pitch);
        const float Do = w(rec::LimitDiameter), pStar = w(rec::EffPitch);
        const float dStar = w(rec::EffHoleDiameter), AL = w(rec::UntubedArea);
        l_.start()
            .value(kLen, w(rec::OuterHoleRadius))
            .value(kLen, dt)
            .value(kDim, Do, kLength)
            .values(kLen, {p, dt, p})
            .value(kEff, w(rec::Ligament))
            .values(kLen, {dt, tt})
            .value(kWhole, w(rec::TubeModulusAtTshTemp))
            .value(kWhole, w(rec::TshModulus))
            .value(kAllowable, w(rec::TubeAllowableAtTsh))
            .value(kAllowable, w(rec::TshAllowable))
            .value("E00L3300", w(rec::ExpansionRatio))
            .values(kLen, {dt, tt})
            .value(kDim, dStar, kLength)
            .value("E00A2200", AL, kArea)
            .value(kLen, p)
            .value(kRatio, AL)
            .values(kLen, {Do, p, Do})
            .value(kDim, pStar, kLength)
            .values(kLen, {pStar, dStar, pStar})
            .value(kEff, w(rec::EffLigament))
            .show(r_.pageCode, key);
    }

    // The radii of the shell and channel: configuration a takes the channel's diameter Dc
    // (eq. 55), the others the gasket diameter Gc (eq. 56); every configuration but d takes
    // the shell's diameter Ds (eq. 57), d the gasket diameter Gs (eq. 58).
    void radii(std::string_view key) {
        const float ao = w(rec::LimitRadius), as = w(rec::ShellRadius), ac = w(rec::ChannelRadius);
        const bool a = letter("a"), d = letter("d");
        l_.start();
        lens({160, 161});
        l_.value(kDim, w(209), kLength).value(kLen, w(rec::LimitDiameter));
        l_.value(kDim, ao, kLength).text("W00L14", r_.acText).text("W00L01", r_.configLetter);
        l_.text("W00L03", a ? "55)" : "56)").value(kLen, a ? w(248) : w(216));
        l_.value(kDim, ac, kLength).text("W00L14", r_.asText).text("W00L01", r_.configLetter);
        l_.text("W00L03", d ? "58)" : "57)").value(kLen, d ? w(215) : w(247));
        l_.value(kDim, as, kLength)
            .values(kLen, {as, ao})
            .value(kCoefficient, w(rec::ShellRadiusRatio))
            .values(kLen, {ac, ao})
            .value(kCoefficient, w(rec::ChannelRadiusRatio))
            .show(r_.pageCode, key);
    }

    void areaRatios(std::string_view key) {
        const float nt = w(rec::TubeCount), dt = w(rec::TubeOD), ao = w(rec::LimitRadius);
        l_.start()
            .value(kWhole, nt)
            .values(kLen, {dt, ao})
            .value(kCoefficient, w(rec::ShellAreaFraction))
            .value(kWhole, nt)
            .values(kLen, {dt, w(rec::TubeWallThickness), ao})
            .value(kCoefficient, w(rec::TubeAreaFraction))
            .show(r_.pageCode, key);
    }

    // Ks, Kt and Ks,t; with an expansion joint (V_RL0008) also KJ and the joint factor's terms.
    void stiffness(std::string_view key) {
        const float ts = w(253), Ds = w(247), L = w(rec::TubeLength), Ks = w(235);
        const float tt = w(rec::TubeWallThickness), dt = w(rec::TubeOD), Kt = w(rec::TubeStiffness);
        l_.start()
            .values(kLen, {ts, Ds, ts})
            .value(kWhole, w(190))
            .value(kLen, L)
            .value(kStiffUnit, Ks, kLineStiffness)
            .values(kLen, {tt, dt, tt})
            .value(kWhole, w(rec::TubeModulusCase))
            .value(kLen, L)
            .value(kStiffUnit, Kt, kLineStiffness)
            .value(kStiff, Ks)
            .value(kWhole, w(rec::TubeCount))
            .value(kStiff, Kt)
            .value(kStiffnessRatio, w(rec::StiffnessRatio));
        if (key == "V_RL0008") {
            const float kj = w(rec::JointStiffness);
            l_.values(kWhole, {kj, kj}).value(kStiff, Ks);
        }
        l_.value(kCoefficient, w(rec::JointFactor)).show(r_.pageCode, key);
    }

    // The coefficients of a cylinder integral with the tubesheet, by the record words of its
    // nu, D, t, beta, E, k, lambda and delta.
    struct Cylinder {
        long nu, D, t, beta, E, k, lambda, delta;
    };
    void cylinderStart(const Cylinder& c) {
        const float nu = w(c.nu), D = w(c.D), t = w(c.t), beta = w(c.beta), k = w(c.k);
        const float h = w(rec::Thickness);
        l_.start()
            .value(kRatio, nu)
            .values(kLen, {D, t, t})
            .values(kEff, {beta, beta})
            .value(kWhole, w(c.E))
            .value(kLen, t)
            .value(kRatio, nu)
            .value(kWhole, k)
            .values(kLen, {D, h})
            .value(kWhole, k)
            .value(kLen, h)
            .value(kEff, beta)
            .value(kLen, h)
            .value(kEff, beta)
            .value(kWhole, w(c.lambda));
    }

    void shellCoefficients(std::string_view key) {
        // The diameter and thickness the coefficients were formed with (the record's working
        // Ds and ts: those of the reported load set, ts,1 with a band), not the corroded copies.
        const Cylinder s{rec::ShellPoisson,  rec::ShellDiameter, rec::ShellThickness,
                         rec::BetaShell,     190,                rec::ShellBending,
                         rec::LambdaShell,   rec::DeltaShell};
        cylinderStart(s);
        l_.value(kLen, w(s.D))
            .value(kWhole, w(s.E))
            .value(kLen, w(s.t))
            .value(kRatio, w(s.nu))
            .value(kDelta, w(s.delta))
            .show(r_.pageCode, key);
    }

    // A hemispherical front head on tubesheet 11 doubles the channel's delta (eq. 75).
    void channelCoefficients(std::string_view key) {
        const Cylinder c{rec::ChannelPoisson,
                         rec::ChannelDiameter,
                         rec::ChannelThickness,
                         rec::BetaChannel,
                         rec::ChannelModulus,
                         rec::ChannelBending,
                         rec::LambdaChannel,
                         rec::DeltaChannel};
        const float factor = r_.frontHemiFlag[1];
        cylinderStart(c);
        l_.value(kLen, factor)
            .text("W00L03", r_.frontHemiFlag[0] == 1.f ? "75)" : "74)")
            .value(kLen, w(c.D))
            .value(kWhole, w(c.E))
            .value(kLen, w(c.t))
            .value(kLen, factor)
            .value(kRatio, w(c.nu))
            .value(kDelta, w(c.delta))
            .show(r_.pageCode, key);
    }

    Engine& e_;
    FixedDiv2Report& r_;
    ValueLine l_;
};

}  // namespace

void fixedFirstPages(Engine& e, FixedDiv2Report& r, std::string_view key) {
    FirstPages(e, r).page(key);
}

}  // namespace kalvo::uhxreport
