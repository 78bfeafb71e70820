// The fixed-tubesheet report in the Division 2 form: the tubesheet calculation pages. They
// retrace the plate calculation of the governing load case in its order: the effective
// elastic constants and Xa, the Kelvin-function terms, F, Phi, Q1, QZ1, QZ2 and U, the
// differential expansion gamma, the rotation coefficients omega of shell and channel, the
// flange coefficient gamma_b, the equivalent pressures and Pe, Q2, the bending stress with
// its check and the shear stress with its check. The pages print the tubesheet's record as
// the analysis stored it; they form only the printed forms of a few values (alpha per
// million, absolute stresses, the halved shear stress, the zero gamma of the design cases).

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "core/cells/side.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "engine.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/fixed_div2_page_writer.h"
#include "tubesheets/uhx/report/fixed_div2_pages.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxfix::rec;

// Value forms of the pages.
constexpr std::string_view kCoefficient = "E00L8800", kFixedCoefficient = "F00L8800",
                           kXa = "F00L3300", kWhole = "E00L0000", kLength = "E00L8200",
                           kFraction = "E00L4400", kPoisson = "E00L2200", kDelta = "E00L7700",
                           kStiffness = "E00L0100", kPosition = "E00L3300",
                           kTemperature = "E00L1100", kPressure = "E00L2300",
                           kCasePressure = "E00L1300", kCaseNumber = "E00L0000";
// Values joined to their unit labels.
constexpr std::string_view kLengthJoined = "E00A8200", kModulusJoined = "E00A0000",
                           kStressJoined = "E00A0200", kPressureJoined = "E00A2300",
                           kAreaJoined = "E00A2200";
constexpr std::string_view kLengthUnit = "D00L01", kAreaUnit = "D00L03",
                           kPressureUnit = "D00L28", kStressUnit = "D00L48";
// Text fields.
constexpr std::string_view kPatternToken = "W00L24", kFlagToken = "W00L79",
                           kWorkToken = "W00L03", kLetterToken = "W00L01",
                           kGammaBToken = "W00L14";

constexpr float kPerMillion = 1.0e6f;   // expansion coefficients are held divided by 1e6
constexpr float kLastZeroGammaCase = 3.f;  // load cases 1 to 3 carry no differential expansion
constexpr std::size_t kShortText = 4;   // the pattern name and the flags print 4 characters
constexpr int kLayoutSection = 3;       // V_VVOD: the tube layout names (items 27 and 28)
constexpr long kTriangularItem = 27;
constexpr int kFlagSection = 1;         // V_VVOS: the overstress flags
constexpr int kBendingFlag = 65, kShearFlag = 69;
constexpr int kGammaBWorkFields = 5;  // V_RL0021: the working fields of letters b, c, d

class PlatePages : public Div2PageWriter<PlatePages> {
  public:
    using Div2PageWriter::Div2PageWriter;

    void write(std::string_view key) {
        static constexpr Page kPages[] = {
            {"V_RL0013", &PlatePages::effectiveConstants}, {"V_RL0014", &PlatePages::kelvin},
            {"V_RL0015", &PlatePages::plateCoefficients},      {"V_RL0016", &PlatePages::qz2AndU},
            {"V_RL0017", &PlatePages::expansion},          {"V_RL0019", &PlatePages::omegas},
            {"V_RL0020", &PlatePages::none},               {"V_RL0021", &PlatePages::gammaB},
            {"V_RL0022", &PlatePages::pressures},          {"V_RL0023", &PlatePages::pe},
            {"V_RL0024", &PlatePages::q2},                 {"V_RL0025", &PlatePages::bending},
            {"V_RL0026", &PlatePages::bendingWithoutPe},   {"V_RL0027", &PlatePages::bendingCheck},
            {"V_RL0028", &PlatePages::bendingCheck},       {"V_RL0029", &PlatePages::shearNeeded},
            {"V_RL0030", &PlatePages::shearNotNeeded},     {"V_RL0031", &PlatePages::shear},
        };
        writePage(kPages, key);
    }

  private:
    // The largest gamma of the operating cases of the reported set (the master array's
    // value, the largest of any tubesheet and set so far, only where the set has none).
    float gamma() const {
        const float g = largestOperatingGamma(e_, r_.variant, r_.side, r_.loadSet);
        return g != 0.f ? g : e_.master.M(cells::side::LargestDiffExpansion);
    }

    ValueLine& coefficients(std::initializer_list<long> words) {
        for (const long n : words) l_.value(kCoefficient, w(n));
        return l_;
    }
    ValueLine& length(long n) { return l_.value(kLength, w(n)); }
    // The flag text of an overstress, or one blank.
    void flag(float stress, float allowable, int line) {
        if (std::abs(stress) > allowable)
            l_.text(kFlagToken, VocabText("V_VVOS", e_.report.vocab.setS.c, kFlagSection, line)
                                    .substr(0, kShortText));
        else
            l_.blank();
    }
    // The check of a stress against its allowable: the flag, |stress| and the allowable.
    void check(long stressWord, long allowableWord, int flagLine) {
        const float stress = w(stressWord), allowable = w(allowableWord);
        flag(stress, allowable, flagLine);
        l_.value(kStressJoined, std::abs(stress), kStressUnit);
        l_.value(kStressJoined, allowable, kStressUnit);
    }

    // E*/E, nu* and E* from h/p and mu*, and Xa.
    void effectiveConstants() {
        // The digit of the effective-constant curves follows the layout item itself
        // (triangular or square), whatever language its printed name is in.
        const std::string_view name = VocabText("V_VVOD", e_.report.vocab.setD.c, kLayoutSection,
                                                static_cast<int>(r_.layoutItem));
        l_.text(kPatternToken, name.substr(0, kShortText));
        l_.value(kLengthJoined, w(rec::Thickness), kLengthUnit);
        l_.value(kLengthJoined, w(rec::Pitch), kLengthUnit);
        l_.value(kCoefficient, w(rec::HOverP));
        l_.value(kFraction, w(rec::EffLigament));
        l_.text(kWorkToken, r_.layoutItem == kTriangularItem ? "1  " : "2  ");
        coefficients({rec::EffModulusRatio, rec::EffPoisson});
        l_.value(kModulusJoined, w(rec::EffModulus), kStressUnit);
        // Xa = [24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 / (E* L h^3)]^(1/4)
        l_.value(kCoefficient, w(rec::EffPoisson));
        l_.value(kWhole, w(rec::TubeCount));
        l_.value(kWhole, w(rec::TubeModulusCase));
        for (const long n : {rec::TubeWallThickness, rec::TubeOD, rec::TubeWallThickness,
                             rec::LimitRadius})
            length(n);
        l_.value(kWhole, w(rec::EffModulus));
        length(rec::TubeLength);
        length(rec::Thickness);
        l_.value(kXa, w(rec::Xa));
    }

    void kelvin() {
        coefficients({rec::Psi1AtXa, rec::Psi2AtXa, rec::Za, rec::Zd, rec::Zv, rec::Zw, rec::Zm});
    }

    // K, F, Phi, Q1 and QZ1.
    void plateCoefficients() {
        length(rec::TshOutsideDiameter);
        length(rec::LimitDiameter);
        l_.value(kXa, w(rec::DiameterRatio));
        l_.value(kCoefficient, w(rec::EffPoisson));
        for (const long n : {rec::EffModulus, rec::LambdaShell, rec::LambdaChannel, rec::TshModulus})
            l_.value(kWhole, w(n));
        l_.value(kXa, w(rec::DiameterRatio));
        l_.value(kXa, w(rec::FFactor));
        l_.value(kCoefficient, w(rec::EffPoisson));
        l_.value(kXa, w(rec::FFactor));
        coefficients({rec::Phi, rec::ShellRadiusRatio, rec::Phi, rec::Zv, rec::Phi, rec::Zm,
                      rec::Q1, rec::Zd, rec::Q1, rec::Zw});
        l_.value(kXa, w(rec::Xa));
        l_.value(kCoefficient, w(rec::QZ1));
    }

    void qz2AndU() {
        coefficients({rec::Zv, rec::Q1, rec::Zm}).value(kXa, w(rec::Xa));
        coefficients({rec::QZ2, rec::Zw, rec::ShellRadiusRatio, rec::Zm}).value(kXa, w(rec::Xa));
        coefficients({rec::Phi, rec::Zm, rec::UFactor});
    }

    // gamma = (alpha_t,m (Tt,m - Ta) - alpha_s,m (Ts,m - Ta)) L
    void expansion() {
        l_.value(kCaseNumber, w(rec::GoverningCase));
        l_.value(kCoefficient, w(rec::TubeMeanExpansion) * kPerMillion);
        l_.value(kTemperature, w(rec::TubeMetalTemp));
        l_.value(kTemperature, w(rec::AmbientTemp));
        l_.value(kCoefficient, w(rec::ShellMeanExpansion) * kPerMillion);
        l_.value(kTemperature, w(rec::ShellMetalTemp));
        l_.value(kTemperature, w(rec::AmbientTemp));
        length(rec::TubeLength);
        l_.value(kLengthJoined, gamma(), kLengthUnit);
    }

    // omega_s, omega*_s, omega_c and omega*_c.
    void omegas() {
        const auto omega = [&](long rho, long k, long beta, long delta, long result) {
            l_.value(kCoefficient, w(rho));
            l_.value(kWhole, w(k));
            l_.value(kFraction, w(beta));
            l_.value(kDelta, w(delta));
            length(rec::Thickness);
            l_.value(kFraction, w(beta));
            l_.value(kFixedCoefficient, w(result));
        };
        omega(rec::ShellRadiusRatio, rec::ShellBending, rec::BetaShell, rec::DeltaShell,
              rec::OmegaS);
        length(rec::LimitRadius);
        coefficients({rec::ShellRadiusRatio, rec::ShellRadiusRatio});
        l_.value(kFixedCoefficient, w(rec::OmegaS));
        l_.value(kFixedCoefficient, w(rec::OmegaStarS));
        omega(rec::ChannelRadiusRatio, rec::ChannelBending, rec::BetaChannel, rec::DeltaChannel,
              rec::OmegaC);
        length(rec::LimitRadius);
        coefficients({rec::ChannelRadiusRatio, rec::ChannelRadiusRatio, rec::ShellRadiusRatio});
        l_.value(kFixedCoefficient, w(rec::OmegaC));
        l_.value(kFixedCoefficient, w(rec::OmegaStarC));
    }

    void none() {}

    // gamma_b: configuration a has no flange and prints its gamma_b alone; b, c and d show
    // the formula of their flange with its diameters.
    void gammaB() {
        struct Flange {
            std::string_view letter, suffix;
            long diameter;  // C, G1 or Gs
        };
        static constexpr Flange kFlanges[] = {{"b", "90)", rec::BoltCircle},
                                              {"c", "91)", rec::ChannelGasketDiameter},
                                              {"d", "92)", rec::ConfigDValue}};
        for (const Flange& f : kFlanges) {
            if (r_.configLetter != f.letter) continue;
            l_.text(kLetterToken, f.letter);
            l_.text(kGammaBToken, r_.gammaBText);
            l_.text(kWorkToken, f.suffix);
            length(rec::GasketDiameterCopy);
            length(f.diameter);
            length(rec::LimitDiameter);
        }
        l_.value(kFixedCoefficient, w(rec::GammaB));
        // Configuration a has no flange: its gamma_b stands on the first line, the fields
        // of the other configurations' working print "-" and the result line repeats it.
        if (r_.configLetter == "a") {
            for (int f = 0; f < kGammaBWorkFields; ++f) l_.dash();
            l_.value(kFixedCoefficient, w(rec::GammaB));
        }
    }

    // P's, P't, P_gamma and PW.
    void pressures() {
        const auto stiffness = [&] { l_.value(kFraction, w(rec::StiffnessRatio)); };
        const auto pressureResult = [&](long n) {
            l_.value(kPressureJoined, w(n), kPressureUnit);
        };
        // P's
        coefficients({rec::ShellAreaFraction, rec::ShellAreaFraction});
        l_.value(kPoisson, w(rec::TubePoisson));
        stiffness();
        length(rec::ShellDiameterCopy);
        length(rec::LimitDiameter);
        l_.value(kPoisson, w(rec::ShellPoisson));
        coefficients({rec::ShellRadiusRatio, rec::JointFactor});
        stiffness();
        coefficients({rec::JointFactor, rec::JointFactor});
        stiffness();
        for (const long n : {rec::BellowsDiameter, rec::ShellDiameterCopy, rec::LimitDiameter})
            length(n);
        l_.value(kCasePressure, ps());
        pressureResult(rec::ShellSidePressureEff);
        // P't
        coefficients({rec::TubeAreaFraction, rec::TubeAreaFraction});
        l_.value(kPoisson, w(rec::TubePoisson));
        coefficients({rec::JointFactor});
        stiffness();
        l_.value(kCasePressure, pt());
        pressureResult(rec::TubeSidePressureEff);
        // P_gamma: the design cases 1 to 3 carry no differential expansion.
        l_.value(kWhole, w(rec::TubeCount));
        l_.value(kStiffness, w(rec::TubeStiffness));
        length(rec::LimitRadius);
        l_.value(kLength, w(rec::GoverningCase) <= kLastZeroGammaCase ? 0.f : gamma());
        pressureResult(rec::GammaPressure);
        // PW
        coefficients({rec::UFactor});
        l_.value(kFixedCoefficient, w(rec::GammaB));
        l_.value(kWhole, w(rec::FlangeLoadCase));
        length(rec::LimitRadius);
        pressureResult(rec::FlangePressure);
    }

    // Prim and Pe.
    void pe() {
        coefficients({rec::UFactor});
        l_.value(kFixedCoefficient, w(rec::OmegaStarS));
        l_.value(kCasePressure, ps());
        l_.value(kFixedCoefficient, w(rec::OmegaStarC));
        l_.value(kCasePressure, pt());
        length(rec::LimitRadius);
        l_.value(kPressureJoined, w(rec::OmegaPressure), kPressureUnit);
        coefficients({rec::JointFactor});
        l_.value(kFraction, w(rec::StiffnessRatio));
        for (const long n : {rec::ShellSidePressureEff, rec::TubeSidePressureEff,
                             rec::GammaPressure, rec::FlangePressure, rec::OmegaPressure})
            l_.value(kPressure, w(n));
        coefficients({rec::JointFactor});
        l_.value(kFraction, w(rec::StiffnessRatio));
        coefficients({rec::QZ1, rec::ShellRadiusRatio, rec::QZ2});
        l_.value(kPressureJoined, w(rec::Pe), kPressureUnit);
    }

    // Q2 = ((omega*_s Ps - omega*_c Pt) + gamma_b W*/(2 pi)) / (1 + Phi Zm)
    void q2() {
        l_.value(kFixedCoefficient, w(rec::OmegaStarS));
        l_.value(kCasePressure, ps());
        l_.value(kFixedCoefficient, w(rec::OmegaStarC));
        l_.value(kCasePressure, pt());
        l_.value(kFixedCoefficient, w(rec::GammaB));
        l_.value(kWhole, w(rec::FlangeLoadCase));
        coefficients({rec::Phi, rec::Zm, rec::Q2});
    }

    // The bending stress from Fm and Pe, with Q3 and the moment scan.
    void bending() {
        coefficients({rec::Q1, rec::Q2});
        l_.value(kPressure, w(rec::Pe));
        length(rec::LimitRadius);
        coefficients({rec::Q3});
        l_.value(kPosition, w(rec::MomentX));
        l_.value(kPosition, w(rec::MomentX));
        coefficients({rec::Q3});
        l_.value(kPosition, w(rec::MomentX));
        coefficients({rec::FmSigned, rec::Fm});
        l_.value(kPressure, w(rec::Pe));
        coefficients({rec::Fm});
        stressTail(rec::LimitRadius);
    }
    // mu*, [ao,] h, h'g and sigma.
    void stressTail(long lengthBefore) {
        l_.value(kFraction, w(rec::EffLigament));
        if (lengthBefore != 0) length(lengthBefore);
        length(rec::Thickness);
        length(rec::GrooveDepthNet);
        l_.value(kStressJoined, w(rec::BendingStress), kStressUnit);
    }

    // sigma = 6 Q2 / (mu* (h - h'g)^2) when Pe is 0.
    void bendingWithoutPe() {
        coefficients({rec::Q2});
        stressTail(0);
    }

    void bendingCheck() { check(rec::BendingStress, rec::BendingAllowable, kBendingFlag); }

    // The data of the shear check: AL, CL, DL, Do, D, mu, |Pe| and its limit.
    void shearData() {
        l_.value(kAreaJoined, r_.AL, kAreaUnit);
        for (const float d : {r_.CL, r_.DL, w(rec::LimitDiameter), r_.D})
            l_.value(kLengthJoined, d, kLengthUnit);
        l_.value(kFraction, w(rec::Ligament));
        l_.value(kPressure, std::abs(w(rec::Pe)));
        l_.value(kPressure, w(rec::ShearPressureLimit));
    }
    // mu, a length, h, Pe and a shear stress.
    void shearFormula(float lengthValue, float tau) {
        l_.value(kFraction, w(rec::Ligament));
        l_.value(kLength, lengthValue);
        length(rec::Thickness);
        l_.value(kPressure, w(rec::Pe));
        l_.value(kStressJoined, tau, kStressUnit);
    }
    void shearNeeded() {
        shearData();
        shearFormula(r_.D, w(rec::ShearStressBasic));
    }
    void shearNotNeeded() {
        shearData();
        shearFormula(w(rec::LimitRadius), w(rec::ShearStressBasic) / 2.f);
    }

    // FQ from the shear scan, tau and its check.
    void shear() {
        l_.value(kPosition, w(rec::ShearX));
        l_.value(kPosition, w(rec::ShearX));
        coefficients({rec::Q3});
        l_.value(kPosition, w(rec::ShearX));
        coefficients({rec::FqSigned, rec::FqMax, rec::FqMax});
        shearFormula(r_.D, w(rec::ShearStress));
        check(rec::ShearStress, rec::ShearAllowable, kShearFlag);
    }
};

}  // namespace

void fixedPlatePages(Engine& e, const FixedDiv2Report& r, std::string_view key) {
    PlatePages(e, r).write(key);
}

}  // namespace kalvo::uhxreport
