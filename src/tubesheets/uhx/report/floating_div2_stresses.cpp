// The floating tubesheet report in the Division 2 wording, its steps after the effective
// pressure Pe: the radial differential thermal expansion at the tubesheet rim, the moment
// terms and Q2, the tubesheet bending stress against its allowable, the shear stress beside
// its allowable, the tube stresses, the tube-to-tubesheet joint load beside the joint's
// allowable load, the tube buckling when a tube is in compression, and the stresses of a
// shell or channel integral with the tubesheet. Every value is the one the floating analysis
// stored for the governing load case; the pages mark the bending stress, the tube stress and
// the compressive tube stress above their allowables.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxflt.h"
#include "engine.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxflt::rec;

constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kTemperature = "D00L11",
                           kPressure = "D00L28", kStress = "D00L48", kForce = "D00L33";
constexpr std::string_view kDimension = "E00A8200", kStressValue = "E00A0200",
                           kTempValue = "E00A1100", kLoad = "E00A0000";
constexpr std::string_view kLen = "E00L8200", kRatio = "E00L8800", kWhole = "E00L0000",
                           kBeta = "E00L4400", kTwoPlaces = "E00L2200", kPe = "E00L2300",
                           kTemp = "E00L1100", kPress = "E00L13000", kOmega = "F00L8800",
                           kStressPlain = "E00L0200", kDelta = "E00L7700";
constexpr std::string_view kLetterToken = "W00L01", kEqNumToken = "W00L03";
constexpr float kPerMillion = 1000000.f;
// V_VVOS records of the marks.
constexpr int kOverstressRecord = 51, kTubeOverRecord = 70, kShearOnDLRecord = 225;
constexpr long kRadialExpansion = 2;
constexpr float kShearDiamChoice = 2.f;  // input 89: the shear check takes DL
// The buckling factor 3.25 - 0.25 (Zd + Q3 Zw) Xa^4, as the procedure writes it.
constexpr float kBuckFirst = 3.25f, kBuckSlope = 0.25f;

bool oneOf(char letter, std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
}

class Stresses {
  public:
    Stresses(Engine& e, FloatRptState& st, const FloatCall& call) : e_(e), st_(st), call_(call) {}

    void run() {
        if (st_.opt1610 == kRadialExpansion && !oneOf(letter(), "dBCD")) radialExpansion();
        floatPageEndBreak(e_, st_);
        moments();
        floatPageEndCount(st_);
        bending();
        if (letter() == 'A') {
            shellAndChannel();
            return;
        }
        if (oneOf(letter(), "BCD")) return;  // the closing pages follow
        shear();
        floatPageEndBreak(e_, st_);
        tubeFactors();
        floatPageEndCount(st_);
        tubeStresses();
        floatPageEndCount(st_);
        tubeCheck();
        const FloatJointValues joint = floatJointValues(e_, w(rec::GoverningCase), "RTSFL2");
        floatPageEndCount(st_);
        jointLoad(joint);
        if (!(w(rec::TubeStress1) > 0.f && w(rec::TubeStress2) > 0.f)) {
            floatPageEndCount(st_);
            buckling();
        }
        shellAndChannel();
    }

  private:
    float w(long n) const { return e_.store.in(n); }
    char letter() const { return st_.configLetter; }
    std::string letterText() const { return std::string(1, letter()); }
    std::string_view vocabS(int n) const {
        return VocabLine("V_VVOS", e_.report.vocab.setS.c, n);
    }
    ValueLine& open() { return line_.start(); }
    void show(std::string_view key) { line_.show(call_.pageCode, key); }
    ValueLine& values(std::string_view token, std::initializer_list<long> words) {
        for (const long n : words) line_.value(token, w(n));
        return line_;
    }
    ValueLine& stress(float v) { return line_.value(kStressValue, v, kStress); }
    ValueLine& tubeMark(bool over) {
        return over ? line_.text("W00L80", vocabS(kTubeOverRecord)) : line_.b01();
    }

    // T*, T*s and T*c, then the equivalent pressures of the shell and the channel.
    void radialExpansion() {
        floatPageEndBreak(e_, st_);
        const bool a = letter() == 'a';
        st_.eqNumText = a ? "220" : oneOf(letter(), "bc") ? "221" : "222";
        open().text(kLetterToken, letterText()).text("W00L24", st_.tempText);
        line_.text(kEqNumToken, st_.eqNumText).value(kTemp, w(rec::TshMetalTemp));
        if (a)
            values(kTemp, {rec::ShellTempAtTsh, rec::ChannelTempAtTsh});
        else
            line_.value(kTemp, w(oneOf(letter(), "bc") ? rec::ShellTempAtTsh
                                                       : rec::ChannelTempAtTsh));
        line_.value(kTempValue, w(rec::RimTemp), kTemperature);
        values(kTemp, {rec::ShellTempAtTsh, rec::RimTemp})
            .value(kTempValue, w(rec::ShellJointTemp), kTemperature);
        values(kTemp, {rec::ChannelTempAtTsh, rec::RimTemp})
            .value(kTempValue, w(rec::ChannelJointTemp), kTemperature);
        show(a ? "V_RL0074" : "V_RL0075");
        floatPageEndCount(st_);
        expansionTerm("abc", {rec::ShellModulusOperating, rec::ShellSideDesignTemp,
                              rec::ShellRadius, rec::ShellExpansion, rec::ShellJointTemp,
                              rec::ShellThermalTerm},
                      "V_RL0076", "V_RL0077");
        floatPageEndCount(st_);
        expansionTerm("aefA", {rec::ChannelModulus, rec::TubeSideDesignTemp, rec::ChannelRadius,
                               rec::ChannelExpansion, rec::ChannelJointTemp,
                               rec::ChannelThermalTerm},
                      "V_RL0078", "V_RL0079");
    }

    // The equivalent pressure of a shell or channel integral with the tubesheet; the letter
    // alone for the others. The coefficients print per million degrees.
    struct Member { long modulus, designTemp, radius, alpha, jointTemp, pressure; };
    void expansionTerm(std::string_view letters, const Member& m, std::string_view key,
                       std::string_view letterKey) {
        open();
        if (!oneOf(letter(), letters)) {
            line_.text(kLetterToken, letterText());
            show(letterKey);
            return;
        }
        line_.value(kWhole, w(m.modulus)).value(kTemp, w(m.designTemp)).value(kLen, w(m.radius));
        const float alpha = w(m.alpha) * kPerMillion, alphaTsh = w(rec::TshExpansion) * kPerMillion;
        line_.value(kLen, alpha);
        values(kTemp, {m.jointTemp, rec::AmbientTemp}).value(kLen, alphaTsh);
        values(kTemp, {rec::RimTemp, rec::AmbientTemp})
            .value("E00A2300", w(m.pressure), kPressure);
        show(key);
    }

    // omega s*, omega c*, gamma b, W*, Phi, Zm and Q2.
    void moments() {
        open().value(kOmega, w(rec::OmegaStarS)).value(kPress, st_.govPs);
        line_.value(kOmega, w(rec::OmegaStarC)).value(kPress, st_.govPt);
        line_.value(kOmega, w(rec::GammaB)).value(kWhole, w(rec::CaseFlangeLoad));
        values(kRatio, {rec::Phi, rec::Zm}).value(kTwoPlaces, w(rec::Q2));
        show("V_RL0080");
    }

    // sigma, its limit, |sigma| and the allowable with the overstress mark.
    void bendingCheck() {
        const float sigma = w(rec::BendingStress), allowable = w(rec::BendingAllowable);
        stress(sigma).text("W00L14", st_.limitText);
        stress(std::fabs(sigma));
        stress(allowable);
        if (std::fabs(sigma) > allowable)
            line_.text("W00L80", vocabS(kOverstressRecord));
        else
            line_.blank();
    }

    // From Q2 alone when Pe is 0 (-0 too), else through Q3 and the moment coefficient Fm.
    void bending() {
        if (w(rec::Pe) == 0.f) {
            open().value(kTwoPlaces, w(rec::Q2));
            values(kLen, {rec::EffLigament, rec::CaseThickness, rec::GrooveDepthNet});
            bendingCheck();
            show("V_RL0081");
            return;
        }
        open().value(kRatio, w(rec::Q1)).value(kTwoPlaces, w(rec::Q2)).value(kPe, w(rec::Pe));
        line_.value(kLen, w(rec::LimitRadius)).value(kBeta, w(rec::Q3));
        line_.value(kDimension, w(rec::FmMaxX), kLength);
        values(kRatio, {rec::Psi1AtFmMax, rec::Psi2AtFmMax, rec::QmAtFmMax, rec::QvAtFmMax});
        line_.value(kLen, w(rec::FmMaxX)).value(kBeta, w(rec::Q3)).value(kLen, w(rec::FmMaxX));
        values(kRatio, {rec::FmAtMax, rec::FmMax});
        show("V_RL0082");
        floatPageEndCount(st_);
        open().value(kPe, w(rec::Pe)).value(kRatio, w(rec::FmMax));
        values(kLen, {rec::EffLigament, rec::LimitRadius, rec::CaseThickness,
                      rec::GrooveDepthNet});
        bendingCheck();
        show("V_RL0083");
    }

    // The shear stress beside its allowable: the form of a |Pe| within the threshold
    // 3.2 S mu h / Do, or (above it, or unordered) the form over the bundle's area and
    // perimeter.
    void shear() {
        floatPageEndBreak(e_, st_);
        const float pe = w(rec::Pe), threshold = w(rec::ShearLimitPressure);
        open().value("E00A2200", st_.tubeVal29, kArea);
        line_.value(kDimension, st_.tubeVal30, kLength)
            .value(kDimension, st_.tubeVal11, kLength)
            .value(kDimension, w(rec::OuterTubeLimit), kLength)
            .value(kDimension, st_.shearDiam, kLength)
            .value(kBeta, w(rec::Ligament))
            .value(kPe, std::fabs(pe))
            .value(kPe, threshold);
        const bool within = std::fabs(pe) <= threshold;
        line_.value(kBeta, w(rec::Ligament));
        if (within)
            line_.value(kLen, w(rec::LimitRadius));
        else
            line_.value(kTwoPlaces, st_.tubeVal29).value(kLen, st_.tubeVal30);
        line_.value(kLen, w(rec::CaseThickness)).value(kPe, pe);
        const float tau = w(rec::ShearStress);
        stress(tau);
        if (e_.input.cells(in::ShearDiameterChoice) == kShearDiamChoice)
            line_.text("W00L24", vocabS(kShearOnDLRecord));
        else
            line_.blank();
        stress(std::fabs(tau));
        stress(w(rec::ShearAllowable));
        show(within ? "V_RL0084" : "V_RL0085");
    }

    void tubeFactors() {
        open();
        values(kRatio, {rec::TubeFactorMin, rec::TubeFactorMax});
        show("V_RL0086");
    }

    // sigma t,1 with Ft,min and sigma t,2 with Ft,max: over Pe, or over Q2 and ao when Pe
    // is 0.
    void tubeStresses() {
        const bool noPe = w(rec::Pe) == 0.f;
        open();
        const struct { long factor, stress; } kGroups[] = {
            {rec::TubeFactorMin, rec::TubeStress1},
            {rec::TubeFactorMax, rec::TubeStress2},
        };
        for (const auto& g : kGroups) {
            line_.value(kPress, st_.govPs).value(kRatio, w(rec::ShellAreaFraction));
            line_.value(kPress, st_.govPt).value(kRatio, w(rec::TubeAreaFraction));
            if (noPe)
                line_.value(kTwoPlaces, w(rec::Q2)).value(kLen, w(rec::LimitRadius));
            else
                line_.value(kPe, w(rec::Pe));
            values(kRatio, {g.factor, rec::TubeAreaFraction, rec::ShellAreaFraction});
            stress(w(g.stress));
        }
        show(noPe ? "V_RL0088" : "V_RL0087");
    }

    void tubeCheck() {
        const float largest = w(rec::TubeStressLargest), allowable = w(rec::TubeCaseAllowable);
        open();
        values(kStressPlain, {rec::TubeStress1, rec::TubeStress2});
        stress(largest);
        stress(largest);
        stress(allowable);
        tubeMark(largest > allowable);
        show("V_RL0089");
    }

    // The tube load Wt beside the allowable load of the joint: the weld's strength, the
    // weld limit of the joint calculation, the table loads of the joint type without and
    // with test, and the one that governs. A joint type without a table row has no table
    // loads.
    void jointLoad(const FloatJointValues& j) {
        open().value(kStressPlain, w(rec::TubeStressLargest));
        values(kLen, {rec::TubeOD, rec::TubeWall, rec::TubeWall});
        line_.value(kLoad, w(rec::TubeLoadCopy), kForce)
            .positiveOrDash(kLoad, e_.master.M(cells::bundle::TubeThroatShear), kForce)
            .positiveOrDash(kLoad, j.userMax, kForce);
        for (const float v : {j.allowNoTest, j.allowTest, j.allowGov})
            line_.valueOrDash(j.rowOk, kLoad, v, kForce);
        line_.value(kLoad, w(rec::TubeLoadCopy), kForce)
            .valueOrDash(j.rowOk, kLoad, j.allowGov, kForce);
        show("V_RL0090");
    }

    // The buckling data, the factor Fs, the allowable buckling stress by the column constant
    // and the more compressive tube stress against it.
    void buckling() {
        namespace tb = cells::bundle;
        const auto& m = e_.master;
        const float k = m.M(tb::TubeSpanFactor), span = m.M(tb::LongestTubeSpan),
                    kl = m.M(tb::TubeEffectiveLength);
        open().value(kTwoPlaces, k).value(kDimension, span, kLength);
        line_.value(kTwoPlaces, k).value(kLen, span).value(kDimension, kl, kLength);
        values(kLen, {rec::TubeOD, rec::TubeOD, rec::TubeWall})
            .value(kDimension, w(rec::TubeGyration), kLength);
        line_.value(kLen, kl).value(kLen, w(rec::TubeGyration)).value(kRatio, w(rec::Slenderness));
        line_.value(kWhole, w(rec::CaseTubeModulus)).value(kStressPlain, w(rec::TubeYield));
        line_.value(kRatio, w(rec::BucklingCt));
        show("V_RL0091");
        floatPageEndCount(st_);
        bucklingFactor();
        floatPageEndCount(st_);
        const float ct = w(rec::BucklingCt), ft = w(rec::Slenderness);
        if (ct <= ft) {
            open().value(kWhole, w(rec::CaseTubeModulus));
            values(kRatio, {rec::BucklingFs, rec::Slenderness});
            line_.value(kStressPlain, w(rec::TubeAllowable))
                .valueOrDash(w(rec::BucklingEuler) != 0.f, kStressValue, w(rec::BucklingEuler),
                             kStress);
            show("V_RL0094");
        } else {
            open().value(kStressPlain, w(rec::TubeYield));
            values(kRatio, {rec::BucklingFs, rec::Slenderness, rec::BucklingCt});
            line_.value(kStressPlain, w(rec::TubeAllowable))
                .valueOrDash(w(rec::BucklingInelastic) != 0.f, kStressValue,
                             w(rec::BucklingInelastic), kStress);
            show("V_RL0095");
        }
        floatPageEndCount(st_);
        const float compressive = w(rec::TubeStressCompressive);
        const float stbMax = std::max(w(rec::BucklingEuler), w(rec::BucklingInelastic));
        open();
        values(kStressPlain, {rec::TubeStress1, rec::TubeStress2});
        stress(compressive);
        stress(std::fabs(compressive));
        stress(stbMax);
        tubeMark(compressive < 0.f && std::fabs(compressive) > stbMax);
        show("V_RL0096");
    }

    // Fs from Zd, Q3, Zw and Xa with the unlimited expression beside it; nothing to show
    // when Pe is 0 (Fs is then 1.25).
    void bucklingFactor() {
        const float xa = w(rec::Xa);
        const float xa4 = xa * xa * xa * xa;
        const float expr =
            kBuckFirst - kBuckSlope * (w(rec::Zd) + w(rec::Q3) * w(rec::Zw)) * xa4;
        open();
        if (w(rec::Pe) == 0.f) {
            show("V_RL0093");
            return;
        }
        line_.value(kRatio, w(rec::Zd)).value(kBeta, w(rec::Q3)).value(kRatio, w(rec::Zw));
        line_.value("F00L3300", xa).value(kRatio, expr);
        line_.positiveOrDash(kRatio, w(rec::BucklingFs));
        show("V_RL0092");
    }

    // The shell page for a, b and c, the channel page for a, e, f and A. The shell page opens
    // with the pressures and the shell diameter at its design temperature; both then give
    // the membrane stress, the bending stress and their sum in the same terms.
    void shellAndChannel() {
        floatPageEndBreak(e_, st_);
        if (oneOf(letter(), "abc")) {
            open().value(kLen, w(rec::LimitRadius)).value(kPe, w(rec::Pe));
            line_.value(kRatio, w(rec::ShellRadiusRatio)).value(kPress, st_.govPs);
            line_.value(kPress, st_.govPt).value(kLen, w(rec::ShellDiameter));
            values(kTemp, {rec::ShellSideDesignTemp, rec::ShellSideDesignTemp});
            memberStresses({rec::ShellRadius, rec::ShellDiameter, rec::ShellSideDesignTemp,
                            rec::ShellMembrane, rec::ShellBending, rec::BetaShell,
                            rec::DeltaShell, rec::ShellBendingStress, rec::ShellStress},
                           st_.govPs);
            show("V_RL0097");
            floatPageEndCount(st_);
        }
        if (oneOf(letter(), "aefA")) {
            open();
            memberStresses({rec::ChannelRadius, rec::ChannelDiameter, rec::TubeSideDesignTemp,
                            rec::ChannelMembrane, rec::ChannelBending, rec::BetaChannel,
                            rec::DeltaChannel, rec::ChannelBendingStress, rec::ChannelStress},
                           st_.govPt);
            show("V_RL0098");
        }
    }

    // The stresses of a shell or channel at the tubesheet: the membrane stress over its
    // radius and diameter, the bending stress from k, beta and delta with the pressure on the
    // cylinder, Pe, the Kelvin coefficients, Q1 and Q2, and the sum of both.
    struct Cylinder {
        long radius, diameter, designTemp, membrane, stiffness, beta, delta, bending, total;
    };
    void memberStresses(const Cylinder& c, float pressure) {
        line_.value(kPress, st_.govPt);
        values(kLen, {c.radius, c.diameter});
        values(kTemp, {c.designTemp, c.designTemp});
        stress(w(c.membrane));
        line_.value(kWhole, w(c.stiffness)).value(kTemp, w(c.designTemp));
        line_.value(kBeta, w(c.beta)).value(kDelta, w(c.delta)).value(kPress, pressure);
        line_.value(kRatio, w(rec::EffPoisson)).value(kWhole, w(rec::EffModulus));
        values(kLen, {rec::LimitRadius, rec::CaseThickness, rec::CaseThickness});
        line_.value(kBeta, w(c.beta)).value(kPe, w(rec::Pe));
        values(kRatio, {rec::Zv, rec::Zm, rec::Q1, rec::Zm});
        line_.value(kTwoPlaces, w(rec::Q2)).value(kLen, w(rec::LimitRadius));
        stress(w(c.bending));
        values(kStressPlain, {c.membrane, c.bending});
        stress(w(c.total));
    }

    Engine& e_;
    FloatRptState& st_;
    const FloatCall& call_;
    ValueLine line_{e_};
};

}  // namespace

void floatDiv2Stresses(Engine& e, FloatRptState& st, const FloatCall& call) {
    Stresses(e, st, call).run();
}

}  // namespace kalvo::uhxreport
