// The floating tubesheet report in the Division 1 wording, its calculation steps: the rest of
// the tubesheet data, the channel formed by a type-25 front head, then the effective
// dimensions, the shell and channel coefficients, the effective elastic constants, the
// Kelvin-function coefficients, the rotation coefficients with the effective pressure, the
// operating-temperature terms and Q2 and Q3. Every value is the one the floating analysis
// stored for the governing load case.

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/records/uhxflt.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxflt::rec;

constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kTemperature = "D00L11",
                           kPressure = "D00L28", kStress = "D00L48";
constexpr std::string_view kDimension = "E00A8200", kRatio = "E00L8800", kWhole = "E00L0000",
                           kBeta = "E00L4400", kPoisson = "E00L2200", kDelta = "E00L7700",
                           kFactor = "F00L3300", kOmega = "F00L8800";
constexpr int kLayoutNameSection = 3;  // V_VVOD: the 24-character item texts
constexpr long kRadialExpansion = 2;   // the option that adds the operating-temperature terms
constexpr std::int64_t kStatusLevel = 1;

// The ten values of a channel formed by a type-25 front head, in their stored order.
using Head25 = FltTshBlocks::Head25;
using enum FltTshBlocks::Head25;

class Steps {
  public:
    Steps(Engine& e, FloatRptState& st, const FloatCall& call) : e_(e), st_(st), call_(call) {}

    void run() {
        floatTubesheetData(e_, call_, "V_MA0073");
        if (head25()) head25Channel();
        floatLigamentCheck(e_, call_);
        floatPageEndPair(e_, st_);
        effectiveDimensions();
        floatPageEndPair(e_, st_);
        channel();
        if (head25()) head25Coefficients();
        elasticConstants();
        floatPageEndPair(e_, st_);
        kelvin();
        floatPageEndPair(e_, st_);
        rotation();
        if (st_.opt1610 == kRadialExpansion && st_.configLetter != 'd') {
            floatPageEndPair(e_, st_);
            operatingTemperatures();
        }
        floatPageEndPair(e_, st_);
        line_.start().value(kPoisson, w(rec::Q2)).value(kBeta, w(rec::Q3));
        show("V_MA0052");
    }

  private:
    float w(long n) const { return e_.store.in(n); }
    void show(std::string_view key) { line_.show(call_.pageCode, key); }
    bool head25() const { return st_.head25 == 1; }
    float head25Value(Head25 i) const { return e_.uhx.floating.head25Data[i]; }
    // A value of the type-25 channel that the analysis left at exactly 0 was not formed.
    ValueLine& head25Field(Head25 i, std::string_view token, std::string_view unitToken = {}) {
        const float v = head25Value(i);
        if (v == 0.f) return line_.dash();
        return unitToken.empty() ? line_.value(token, v) : line_.value(token, v, unitToken);
    }

    void head25Channel() {
        const auto& data = e_.uhx.floating.head25Data;
        if (std::all_of(data.begin(), data.end(), [](float v) { return v == 0.f; }))
            hostStatusLine(e_, kStatusLevel,
                           " RTSFL1 - the data of the channel formed by the type-25 front head "
                           "are not formed: printed as -");
        floatPageEndPair(e_, st_);
        line_.start();
        head25Field(Angle, kPoisson);
        for (const Head25 i : {Diameter, Length, Reach}) head25Field(i, kDimension, kLength);
        show("V_MA0156");
    }

    // Do, the ligament efficiencies, the groove depth, the radius and area ratios and the
    // shell coefficients.
    void effectiveDimensions() {
        line_.start()
            .value(kDimension, w(rec::OuterTubeLimit), kLength)
            .value(kBeta, w(rec::Ligament))
            .value(kDimension, w(rec::EffHoleDiameter), kLength)
            .value("E00A2200", w(rec::UntubedLimit), kArea)
            .value("E00A2200", w(rec::UntubedArea), kArea)
            .value(kDimension, w(rec::EffPitch), kLength)
            .value(kBeta, w(rec::EffLigament))
            .text("W00L18", st_.hgText)
            .value(kDimension, w(rec::GrooveDepthNet), kLength)
            .value(kDimension, w(rec::LimitRadius), kLength);
        for (const long n : {rec::ShellRadiusRatio, rec::ChannelRadiusRatio,
                             rec::ShellAreaFraction, rec::TubeAreaFraction})
            line_.value(kRatio, w(n));
        line_.value(kBeta, w(rec::BetaShell))
            .value(kWhole, w(rec::ShellBending))
            .value(kWhole, w(rec::LambdaShell))
            .value(kDelta, w(rec::DeltaShell));
        show("V_MA0047");
    }

    void channel() {
        line_.start()
            .value(kBeta, w(rec::BetaChannel))
            .value(kWhole, w(rec::ChannelBending))
            .value(kWhole, w(rec::LambdaChannel))
            .value(kDelta, w(rec::DeltaChannel));
        show(head25() ? "V_MA0155" : "V_MA0163");
    }

    void head25Coefficients() {
        line_.start();
        for (std::size_t i = Coef1; i < Coef6; ++i) head25Field(static_cast<Head25>(i), kBeta);
        show("V_MA0157");
    }

    void elasticConstants() {
        line_.start()
            .text("W00L24", VocabText("V_VVOD", e_.report.vocab.setD.c, kLayoutNameSection,
                                      static_cast<int>(st_.layoutTextIdx)))
            .value(kDimension, w(rec::CaseThickness), kLength)
            .value(kRatio, w(rec::EffModulusRatio))
            .value(kRatio, w(rec::EffPoisson))
            .value(kRatio, w(rec::ThicknessPitchRatio))
            .value("E00L8200", w(rec::EffLigament))
            .value("E00A0000", w(rec::EffModulus), kStress)
            .value(kFactor, w(rec::Xa));
        show("V_MA0164");
    }

    // The Kelvin-function coefficients, K, F, Phi and Q1.
    void kelvin() {
        line_.start();
        for (const long n : {rec::Psi1, rec::Psi2, rec::Za, rec::Zd, rec::Zv, rec::Zw, rec::Zm})
            line_.value(kRatio, w(n));
        line_.value(kFactor, w(rec::DiameterRatioK)).value(kFactor, w(rec::FactorF));
        line_.value(kRatio, w(rec::Phi)).value(kRatio, w(rec::Q1));
        show("V_MA0049");
    }

    // The rotation coefficients of shell and channel (with the type-25 channel's own one),
    // gamma b and Pe.
    void rotation() {
        line_.start().value(kOmega, w(rec::OmegaS)).value(kOmega, w(rec::OmegaStarS));
        if (head25()) head25Field(Coef6, kDelta);
        line_.value(kOmega, w(rec::OmegaC))
            .value(kOmega, w(rec::OmegaStarC))
            .text("W00L14", st_.ratioText)
            .value(kOmega, w(rec::GammaB))
            .text("W00L19", st_.pressText)
            .value("E00A2300", w(rec::Pe), kPressure);
        show(head25() ? "V_MA0165" : "V_MA0050");
    }

    void operatingTemperatures() {
        line_.start().text("W00L24", st_.tempText);
        // A configuration with no joint-temperature formula forms none of the three
        // temperatures: they print "-", not 0 degrees.
        const bool formed = st_.tempText != "-";
        for (const long n : {rec::RimTemp, rec::ShellJointTemp, rec::ChannelJointTemp})
            line_.valueOrDash(formed, "E00A1100", w(n), kTemperature);
        line_.value("E00A2300", w(rec::ShellThermalTerm), kPressure)
            .value("E00A2300", w(rec::ChannelThermalTerm), kPressure);
        show("V_MA0051");
    }

    Engine& e_;
    FloatRptState& st_;
    const FloatCall& call_;
    ValueLine line_{e_};
};

}  // namespace

void floatDiv1Steps(Engine& e, FloatRptState& st, const FloatCall& call) {
    Steps(e, st, call).run();
}

}  // namespace kalvo::uhxreport
