// Report of the ASME Section VIII Division 2 (paragraph 4.15) check of a horizontal shell on
// two saddles: the pages of the "DetSupports" section with the inputs and coefficients,
// loads and moments, the longitudinal, shear, head, shell-bottom and horn stresses with
// their formula texts, the ring data under the ring option, the horizontal saddle force
// and the angles and coefficients. Every number is one the saddle analysis left in the
// support state of this run; the writer only scales the moments, chooses the page
// variants and formula texts and prints "-" for what is absent.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/saddle_div2.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "supports/steps.h"

namespace kalvo {
namespace {

constexpr long kRingInPlane = 2;        // ring option: a ring in the plane of the saddle
constexpr long kHeadTorispherical = 2;  // head types with a head-stress formula of their own
constexpr long kHeadEllipsoidal = 3;
constexpr float kMomentScale = 1000.f;  // moments of an SI or metric job in the larger unit
constexpr int kClassRowBefore = 116;    // the class texts are rows 117 to 120 of V_VVOS
constexpr long kClassFirst = 1, kClassLast = 4;
constexpr std::size_t kClassChars = 33;
constexpr std::size_t kHeadFormulaChars = 34, kHornFormulaChars = 62, kReferenceChars = 9;

struct Formula {
    std::string_view text, reference;
};

constexpr Formula kHeadTori{"K4*Q/(Rm*th)+(P*Ri/(2*th))*(Ri/h2)", "(4.15.18)"};
constexpr Formula kHeadEllip{"K4*Q/(Rm*th)+P*Ri/(2*th)", "(4.15.17)"};
constexpr Formula kHornLong{"sigma7 = -Q/(4*t*(b+x1+x2))-3*K7*Q/(2*t**2)", "(4.15.24)"};
constexpr Formula kHornShort{"sigma7* = -Q/(4*t*(b+x1+x2))-12*K7*Q*Rm/(L*t**2)", "(4.15.25)"};
constexpr Formula kPlateLong{"sigma7,r = -Q/(4*(t+Eta*tr)*b1m)-3*K7*Q/(2*(t+Eta*tr)**2)",
                             "(4.15.27)"};
constexpr Formula kPlateShort{"sigma7,r* = -Q/(4*(t+Eta*tr)*b1m)-12*K7*Q*Rm/(L*(t+Eta*tr)**2)",
                              "(4.15.28)"};
constexpr Formula kEdgeLong{"sigma7,1 = -Q/(4*t*(b+x1+x2))-3*K7,1*Q/(2*t**2)", "(4.15.30)"};
constexpr Formula kEdgeShort{"sigma7,1* = -Q/(4*t*(b+x1+x2))-12*K7,1*Q*Rm/(L*t**2)",
                             "(4.15.31)"};

std::string padded(std::string_view text, std::size_t width) {
    std::string s(text);
    s.resize(width, ' ');
    return s;
}

class Div2SaddlePages : public BasicPageLine<Div2SaddlePages> {
  public:
    Div2SaddlePages(Engine& e, std::string_view code)
        : BasicPageLine(e, code), e_(e), r_(e.supports.saddleDiv2), in_(e.supports.saddleDiv2Inputs) {
        fm_ = toInt(e.master.M(cells::general::UnitSystem)) > 1 ? kMomentScale : 1.f;
        std::int64_t ring = 0;
        std::memcpy(&ring, &r_(sdv2::RingOption), sizeof ring);
        r_(sdv2::RingOption + 1);  // both words lie inside the block
        // A ring whose section no input gives has no stresses and does not stiffen the
        // shell: the shell's own formula set, shear and horn pages stand.
        ringInPlane_ = ring == kRingInPlane && r_(sdv2::RingAreaUsed) > 0.f;
    }

    void print() {
        // Neither saddle was checked (no loads, or no shell data): the analysis posted its
        // warning, and no page of zeros is printed.
        if (r(sdv2::Load) == 0.f && r(sdv2::Load + 1) == 0.f) return;
        inputs();
        loads();
        shear();
        formulaSet();
        longitudinal();
        shellShear();
        headStress();
        hornMoment();
        spread();
        if (!ringInPlane_) {
            if (!(in(sdv2::WearThickness) <= 0.f))
                wearPlate();
            else
                noWearPlate();
        } else {
            ringData();
            ringStresses();
        }
        saddleForce();
        angles();
        coefficients();
        finalCoefficients();
    }

  private:
    float r(long w) const { return r_(w); }
    float in(long w) const { return in_(w); }

    // Words w and w + 1 (saddle 1 and 2) of the results, each with `token`.
    Div2SaddlePages& pair(std::string_view token, long w, float scale = 1.f) {
        return value(token, r(w) / scale).value(token, r(w + 1) / scale);
    }
    Div2SaddlePages& inputPair(std::string_view token, long w) {
        return value(token, in(w)).value(token, in(w + 1));
    }
    // A value that prints only when positive; otherwise "-" in `dashToken`.
    Div2SaddlePages& positive(std::string_view token, float v, std::string_view dashToken) {
        return v > 0.f ? value(token, v) : text(dashToken, kDash);
    }
    Div2SaddlePages& formula(const Formula& f, std::string_view token, std::size_t width) {
        return text(token, padded(f.text, width)).text("W00L09", padded(f.reference, kReferenceChars));
    }
    Div2SaddlePages& materialName(float material) {
        float temperature = 0.f;
        PROP(e_, propcode::Name, material, temperature, 0.f, 0.f);
        return text("W00L75", std::string(e_.materials.matProp.text.view()));
    }

    // The class text of the job's ASME division and class; blank for a value outside 1-4.
    std::string classText() const {
        const long n = toInt(std::round(e_.input.cell(in::AsmeDivClass)));
        if (n < kClassFirst || n > kClassLast) return std::string(kClassChars, ' ');
        const std::string_view row =
            VocabLine("V_VVOS", std::span<const char>(e_.report.vocab.setS.c),
                      kClassRowBefore + static_cast<int>(n));
        return padded(row.substr(0, std::min(row.size(), kClassChars)), kClassChars);
    }

    bool aboveHalf(long n) const { return !(in(sdv2::Rho + n) <= 0.5f); }
    bool longShell() const { return in(sdv2::Length) >= r(sdv2::HornLengthLimit); }

    void inputs() {
        start();
        text("W00L33", classText());
        for (const long w : {sdv2::Thickness, sdv2::MeanRadius, sdv2::Length, sdv2::SaddleWidth})
            value("E00A4100", in(w)).unit("D00L01");
        value("E00A4100", r(sdv2::Allowable)).unit("D00L28");
        value("E00L2200", r(sdv2::Factor));
        value("E00A4100", r(sdv2::WearAllowableCopy)).unit("D00L28");
        value("E00L2200", r(sdv2::WearRatioCapped));
        if (in(sdv2::WearThickness) > 0.f) {
            value("E00A4100", in(sdv2::WearThickness)).unit("D00L01");
            value("E00A4100", in(sdv2::WearWidth)).unit("D00L01");
        } else {
            text("W00L01", "-").text("W00L01", "-");
        }
        for (const long w : {sdv2::K1, sdv2::K1Star, sdv2::K2, sdv2::K3, sdv2::K4, sdv2::K5,
                             sdv2::K6, sdv2::K8, sdv2::K9, sdv2::K10, sdv2::CompressiveFactor})
            value("E00L4400", r(w));
        value("E00A0000", r(sdv2::Modulus)).unit("D00L28");
        value("E00L2200", r(sdv2::BottomFactor));
        value("E00A4100", in(sdv2::WearWidthMin)).unit("D00L01");
        value("E00L2200", in(sdv2::AngleDegrees));
        positive("E00L2200", in(sdv2::WearAngleDegrees), "W00L01");
        show("V_NP0001");
    }

    void loads() {
        start();
        pair("E00L0000", sdv2::Load).unit("D00L55");
        pair("E00L8100", sdv2::Distance).unit("D00L01");
        inputPair("E00L8100", sdv2::HeadDepth).unit("D00L01");
        pair("E00L0000", sdv2::MomentSaddle, fm_).unit("D00L32");
        pair("E00L0000", sdv2::MomentMidspan, fm_).unit("D00L32");
        show("V_NP0002");
    }

    void shear() {
        start();
        pair("E00L0000", sdv2::ShearForce).unit("D00L55");
        inputPair("E00L8200", sdv2::Rho);
        pair("E00L4400", sdv2::HornK7);
        show("V_NP0003");
    }

    // The page that names the formula set of the saddle stresses; it has no values.
    void formulaSet() {
        start();
        const int above = static_cast<int>(aboveHalf(0)) + static_cast<int>(aboveHalf(1));
        if (ringInPlane_ || above == 0)
            show("V_NP0004");
        else if (above == 2)
            show("V_NP0005");
        else
            show("V_NP0006");
    }

    void longitudinal() {
        start();
        value("E00A0100", r(sdv2::SigmaM)).unit("D00L28");
        unit("D00L28");
        for (const long w : {sdv2::Sigma1, sdv2::Sigma2, sdv2::Sigma3, sdv2::Sigma4}) {
            pair("E00L0100", w);
            value("E00L0100", r(sdv2::LongitudinalAllowable));
            value("E00L0100", r(sdv2::CompressiveAllowable));
        }
        show("V_NP0007");
    }

    void shellShear() {
        start();
        unit("D00L28");
        if (ringInPlane_) {
            pair("E00L0100", sdv2::Tau1).value("E00L0100", r(sdv2::ShearAllowable));
            show("V_NP0008");
        } else if (in(sdv2::Rho) > 0.5f && in(sdv2::Rho + 1) > 0.5f) {
            pair("E00L0100", sdv2::Tau2).value("E00A0100", r(sdv2::ShearAllowable));
            show("V_NP0009");
        } else {
            pair("E00L0100", sdv2::Tau3).value("E00L0100", r(sdv2::ShearAllowable));
            positive("E00L0100", r(sdv2::TauHead), "C00L01");
            positive("E00L0100", r(sdv2::TauHead + 1), "C00L01");
            positive("E00L0100", r(sdv2::HeadShearAllowable), "C00L01");
            show("V_NP0010");
        }
    }

    void headStress() {
        const long type = toInt(r(sdv2::HeadType));
        const bool stressed = r(sdv2::Sigma5Copy) != 0.f || r(sdv2::Sigma5Copy + 1) != 0.f;
        if (!stressed || (type != kHeadTorispherical && type != kHeadEllipsoidal)) return;
        start();
        formula(type == kHeadTorispherical ? kHeadTori : kHeadEllip, "W00L34", kHeadFormulaChars);
        unit("D00L28");
        positive("E00L0100", r(sdv2::Sigma5Copy), "C00L01");
        positive("E00L0100", r(sdv2::Sigma5Copy + 1), "C00L01");
        positive("E00L0100", r(sdv2::HeadAllowable125), "C00L01");
        show("V_NP0011");
    }

    void hornMoment() {
        start();
        unit("D00L32");
        pair("E00L0000", sdv2::HornMoment, fm_);
        show("V_NP0012");
    }

    void spread() {
        start();
        for (const long w :
             {sdv2::SpreadSource, sdv2::SpreadSource + 1, sdv2::Spread1, sdv2::Spread2})
            value("E00A8200", r(w)).unit("D00L01");
        show("V_NP0016");
    }

    // The shell length, radius and the horn length limit of the shell-bottom pages.
    Div2SaddlePages& lengths() {
        value("E00A8200", in(sdv2::Length)).unit("D00L01");
        value("E00A8200", in(sdv2::MeanRadius)).unit("D00L01");
        return value("E00L2200", r(sdv2::HornLengthLimit));
    }
    std::string_view star() const { return longShell() ? " " : "*"; }

    // The shell-bottom stress is shown against the allowable it was checked against, and
    // the horn stress against 1.25 S, on both pages.
    void wearPlate() {
        const bool edge = in(sdv2::WearThickness) > 2.f * in(sdv2::Thickness);
        const bool lng = longShell();
        start();
        formula(edge ? (lng ? kEdgeLong : kEdgeShort) : (lng ? kPlateLong : kPlateShort),
                "W00L62", kHornFormulaChars);
        lengths().unit("D00L28");
        pair("E00L0100", sdv2::Sigma6Wear).value("E00L0100", r(sdv2::ShellBottomAllowable));
        text("W00L01", edge ? "1" : "r").text("W00L01", star());
        pair("E00L0100", sdv2::Sigma7Governing).value("E00L0100", r(sdv2::HornAllowable));
        show("V_NP0018");
    }

    void noWearPlate() {
        start();
        formula(longShell() ? kHornLong : kHornShort, "W00L50", kHornFormulaChars);
        lengths().unit("D00L28");
        pair("E00L0100", sdv2::Sigma6).value("E00L0100", r(sdv2::ShellBottomAllowable));
        text("W00L01", star());
        pair("E00L0100", sdv2::Sigma7Governing).value("E00L0100", r(sdv2::HornAllowable));
        show("V_NP0017");
    }

    void ringData() {
        start();
        materialName(in(sdv2::ShellMaterial));
        materialName(in(sdv2::RingMaterial));
        value("E00A0100", in(sdv2::RingAllowable)).unit("D00L48");
        value("E00A0100", r(sdv2::Allowable)).unit("D00L48");
        for (long k = 0; k < 3; ++k) value("E00A8100", in(sdv2::RingDimension1 + k)).unit("D00L01");
        value("E00A8200", in(sdv2::RingFibre1)).unit("D00L01");
        value("E00A8200", in(sdv2::RingFibre2)).unit("D00L01");
        value("E00A2000", r(sdv2::RingAreaUsed)).unit("D00L03");
        value("E00A2000", in(sdv2::RingInertia)).unit("D00L56");
        show("V_NP0019");
    }

    void ringStresses() {
        start();
        unit("D00L28");
        pair("E00L0100", sdv2::Sigma6Ring).value("E00L0100", r(sdv2::ShellBottomAllowable));
        pair("E00L0100", sdv2::RingFibreChecked).value("E00L0100", r(sdv2::HornAllowable));
        pair("E00L0100", sdv2::RingFibreRing).value("E00L0100", r(sdv2::RingHornAllowable));
        show("V_NP0020");
    }

    void saddleForce() {
        start();
        value("E00L4400", r(sdv2::K11)).unit("D00L55");
        pair("E00L0100", sdv2::SaddleForce);
        show("V_NP0021");
    }

    void angles() {
        start();
        for (const long w : {sdv2::Theta, sdv2::Delta, sdv2::Alpha, sdv2::Beta, sdv2::K1,
                             sdv2::K1Star, sdv2::K2, sdv2::K3})
            value("E00L4400", r(w));
        show("V_NP0013");
    }

    void coefficients() {
        start();
        for (const long w : {sdv2::K4, sdv2::K5, sdv2::K6}) value("E00L4400", r(w));
        inputPair("E00L8200", sdv2::Rho);
        pair("E00L4400", sdv2::HornK7);
        show("V_NP0014");
    }

    void finalCoefficients() {
        start();
        for (const long w : {sdv2::K8, sdv2::K9, sdv2::K10}) value("E00L4400", r(w));
        show("V_NP0015");
    }

    Engine& e_;
    const SaddleDiv2Results& r_;
    const SaddleDiv2Inputs& in_;
    float fm_ = 1.f;
    bool ringInPlane_ = false;
};

}  // namespace

void RSADV2(Engine& e, std::string_view pageCode, std::int32_t length) {
    const std::string_view code =
        pageCode.substr(0, static_cast<std::size_t>(std::clamp<std::int32_t>(
                               length, 0, static_cast<std::int32_t>(pageCode.size()))));
    Div2SaddlePages(e, code).print();
}

}  // namespace kalvo
