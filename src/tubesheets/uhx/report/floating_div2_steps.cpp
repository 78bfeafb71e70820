// The floating tubesheet report in the Division 2 wording, its first calculation pages: the
// rest of the tubesheet data, then the steps a reader follows by hand from the effective
// diameter and ligament efficiencies to the effective pressure Pe. Every value is the one the
// floating analysis stored for the governing load case; the pages judge only the effective
// ligament efficiency (a warning outside 0.1 to 0.6) and the bending stress against its
// allowable (the overstress mark).

#include <cmath>
#include <string>
#include <string_view>

#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/uhxflt.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/messages.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/state.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxflt::rec;

// These tokens go in the unit argument of a field, while the tokens below go in the format
// argument of the value itself.
constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kTemperature = "D00L11",
                           kPressure = "D00L28", kStress = "D00L48", kForce = "D00L55";
constexpr std::string_view kDimension = "E00A8200", kStressValue = "E00A0200";
// kLen formats lengths that stand as operands inside an equation and carry no unit; kDimension is
// the format used when a length is printed with its unit.
constexpr std::string_view kLen = "E00L8200", kRatio = "E00L8800", kWhole = "E00L0000",
                           kBeta = "E00L4400", kPoisson = "E00L2200", kTemp = "E00L1100",
                           kPress = "E00L13000", kFactor = "F00L3300", kOmega = "F00L8800";
constexpr std::string_view kLetterToken = "W00L01", kEqNumToken = "W00L03";
constexpr float kPerMillion = 1000000.f;
// The effective ligament efficiency the procedure is good for, compared in single precision.
constexpr float kMuStarHigh = 0.6f, kMuStarLow = 0.1f;
constexpr int kOverstressRecord = 51;   // V_VVOS: the bending stress is above its allowable
constexpr int kLayoutNameSection = 3;   // V_VVOD: the 24-character item texts
constexpr std::string_view kTriangular = "Tria";
// The count is the sum of what shell() writes for an integral shell: 18 fields from
// cylinderTerms(), 3 from cylinderTail() and 2 more for Poisson's ratio and delta. A field added
// to or removed from any of these must change this number too, or the page for a shell that is not
// integral gets the wrong number of dashes.
constexpr int kShellCoefficientFields = 23;  // the value fields of V_RL0062 after the letter
constexpr float kHemiHead = 1.f;

// The match is case-sensitive, and it has to be: 'a' and 'A' are different configurations with
// different equations.
bool oneOf(char letter, std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
}

// Writes the pages one after another through a single ValueLine. Each page method opens the line,
// appends the fields in the order the page text expects them, and shows the line under its key.
// Fields are matched by position alone, so leaving one out or adding one shifts the values that
// follow it. Nothing is calculated here; operands and results alike are read back from stored
// values.
class Steps {
  public:
    Steps(Engine& e, FloatRptState& st, const FloatCall& call) : e_(e), st_(st), call_(call) {}

    // The order is that of a hand calculation: a result is printed before the pages that use it as
    // an operand. The ligament check comes just ahead of the page that prints mu*. The page-end
    // calls come in two kinds, Break and Count, and their sequence is part of the layout. No page
    // end separates diameterRatio() from omegas() or gasketArm() from effectivePressure(), and
    // none follows the last page.
    void run() {
        floatTubesheetData(e_, call_, "V_RL0057");
        floatPageEndBreak(e_, st_);
        floatLigamentCheck(e_, call_);
        effectiveDiameters();
        floatPageEndCount(st_);
        radii();
        floatPageEndCount(st_);
        areaRatios();
        floatPageEndBreak(e_, st_);
        shell();
        floatPageEndCount(st_);
        channel();
        floatPageEndBreak(e_, st_);
        elasticConstants();
        floatPageEndCount(st_);
        kelvin();
        floatPageEndBreak(e_, st_);
        diameterRatio();
        omegas();
        floatPageEndCount(st_);
        gasketArm();
        effectivePressure();
    }

  private:
    // The index is a word of the floating record, so the pages show what the analysis stored for
    // the governing case, in single precision.
    float w(long n) const { return e_.store.in(n); }
    ValueLine& open() { return line_.start(); }
    void show(std::string_view key) { line_.show(call_.pageCode, key); }
    char letter() const { return st_.configLetter; }
    // The number is stored in the shared report state first and the field is written from there,
    // so st_.eqNumText still holds the last equation number after the page is shown.
    ValueLine& eqNum(std::string_view number) {
        st_.eqNumText = number;
        return line_.text(kEqNumToken, st_.eqNumText);
    }
    // Appends the operands in the order given. A repeated word is intended: an operand gets one
    // field for each place where it stands in the equation.
    ValueLine& dims(std::initializer_list<long> words) {
        for (const long n : words) line_.value(kLen, w(n));
        return line_;
    }

    // Do, mu, d*, p* and mu*.
    void effectiveDiameters() {
        open();
        // Here and on the pages below, the operands of an equation come first and its result
        // closes the group, usually with a unit where it has one.
        dims({rec::OuterHoleRadius, rec::TubeOD})
            .value(kDimension, w(rec::OuterTubeLimit), kLength);
        // The pitch stands twice in the equation for mu. A pitch of 1.25 with a tube diameter of
        // 1.0 prints 1.25, 1.0, 1.25 and then the stored efficiency.
        dims({rec::TubePitch, rec::TubeOD, rec::TubePitch})
            .value(kBeta, w(rec::Ligament));
        // The operands of the expansion ratio. The tube modulus is the one value on this page
        // taken from the tube joint words and not from the floating record.
        dims({rec::TubeOD, rec::TubeWall})
            .value(kWhole, e_.uhx.joint.words(tshjoint::TubeModulus))
            .value(kWhole, w(rec::TshModulus))
            .value("E00L0200", w(rec::TubeAllowableAtTsh))
            .value("E00L0200", w(rec::TshAllowable))
            .value("E00L3300", w(rec::ExpansionRatio));
        dims({rec::TubeOD, rec::TubeWall})
            .value(kDimension, w(rec::EffHoleDiameter), kLength)
            .value("E00A2200", w(rec::UntubedArea), kArea);
        dims({rec::TubePitch, rec::OuterTubeLimit, rec::TubePitch, rec::OuterTubeLimit})
            .value(kDimension, w(rec::EffPitch), kLength);
        // This has the same pattern as mu above, with p* and d* in place of the pitch and the tube
        // diameter, so both must already have been printed as results.
        dims({rec::EffPitch, rec::EffHoleDiameter, rec::EffPitch})
            .value(kBeta, w(rec::EffLigament));
        show("V_RL0058");
    }

    // The diameter of an equation group by the configuration letter; a letter of no row
    // writes neither the equation number nor the diameter.
    struct Group { std::string_view letters, number; long diameter; };
    // The first row that holds the letter wins, and it writes two fields: the equation number and
    // the diameter. Since a letter of no row leaves both out and moves the later fields, the rows
    // of a table have to cover the configurations between them. Both tables in radii() do so for a
    // to f and A to D.
    void group(std::initializer_list<Group> rows) {
        for (const auto& g : rows) {
            if (!oneOf(letter(), g.letters)) continue;
            eqNum(g.number).value(kLen, w(g.diameter));
            return;
        }
    }

    // h'g, ao, as, ac, rho s and rho c.
    void radii() {
        const std::string letterText(1, letter());
        open();
        dims({rec::GrooveDepth, rec::TshTubeSideCorrosion})
            .value(kDimension, w(rec::GrooveDepthNet), kLength);
        dims({rec::OuterTubeLimit})
            .value(kDimension, w(rec::LimitRadius), kLength)
            .text("W00L14", st_.radiusTextS)
            .text(kLetterToken, letterText);
        // The diameter behind the shell radius as. It isn't always a shell diameter: 'b' takes
        // equation 149 with the shell diameter and 'd' takes 150 with the shell gasket diameter,
        // but 'A' to 'D' take 151 with a channel diameter, a channel gasket diameter or the
        // tubesheet's outside diameter.
        group({{"abc", "149", rec::ShellDiameter},
               {"def", "150", rec::ShellGasketDiameter},
               {"A", "151", rec::ChannelDiameter},
               {"BC", "151", rec::ChannelGasketDiameter},
               {"D", "151", rec::TshOD}});
        line_.value(kDimension, w(rec::ShellRadius), kLength)
            .text("W00L14", st_.radiusTextC)
            .text(kLetterToken, letterText);
        // The letters are grouped differently for the channel radius ac, so one configuration can
        // use a cylinder diameter on one side and a gasket diameter on the other. For 'b' the
        // shell side has the shell diameter, and this side has equation 153 with the channel
        // gasket diameter.
        group({{"aefA", "152", rec::ChannelDiameter},
               {"bcdBC", "153", rec::ChannelGasketDiameter},
               {"D", "154", rec::TshOD}});
        line_.value(kDimension, w(rec::ChannelRadius), kLength);
        // Both ratios divide by the same ao. With as at 12 and ao at 10 the fields read 12, 10 and
        // 1.2.
        dims({rec::ShellRadius, rec::LimitRadius}).value(kRatio, w(rec::ShellRadiusRatio));
        dims({rec::ChannelRadius, rec::LimitRadius}).value(kRatio, w(rec::ChannelRadiusRatio));
        show("V_RL0059");
    }

    // xs and xt.
    void areaRatios() {
        // The tube count is printed twice because it is an operand of both fractions. The operands
        // differ only in the tube wall: xs uses the outside diameter alone, xt also needs the wall
        // thickness.
        open().value(kWhole, w(rec::TubeCount));
        dims({rec::TubeOD, rec::LimitRadius}).value(kRatio, w(rec::ShellAreaFraction));
        line_.value(kWhole, w(rec::TubeCount));
        dims({rec::TubeOD, rec::TubeWall, rec::LimitRadius})
            .value(kRatio, w(rec::TubeAreaFraction));
        show("V_RL0060");
    }

    // The page of a cylinder integral with the tubesheet: beta, k, lambda and delta, with the
    // cylinder's design temperature beside its modulus. Channel: the head factor (2 for a
    // hemispherical head without a cylinder) and its equation number.
    struct Cylinder {
        // All eight members are record indices of the same type, so two swapped entries in an
        // initializer would still compile and would print the wrong words. Keep the initializers
        // in shell() and channel() in this order.
        long poisson, diameter, temperature, beta, modulus, stiffness, lambda, delta;
    };
    // Writes the 18 fields that shell and channel have in common, from Poisson's ratio to lambda.
    // Beta and the stiffness k appear first as results and then again as operands of the terms
    // after them. The line is returned so that channel() can go straight on with its head factor.
    ValueLine& cylinderTerms(const Cylinder& c) {
        line_.value(kPoisson, w(c.poisson)).value(kLen, w(c.diameter));
        line_.value(kTemp, w(c.temperature)).value(kTemp, w(c.temperature));
        line_.value(kBeta, w(c.beta)).value(kBeta, w(c.beta)).value(kWhole, w(c.modulus));
        line_.value(kTemp, w(c.temperature)).value(kPoisson, w(c.poisson));
        line_.value(kWhole, w(c.stiffness));
        dims({c.diameter, rec::CaseThickness}).value(kWhole, w(c.stiffness));
        dims({rec::CaseThickness}).value(kBeta, w(c.beta));
        dims({rec::CaseThickness}).value(kBeta, w(c.beta));
        return line_.value(kWhole, w(c.lambda));
    }
    void cylinderTail(const Cylinder& c) {
        line_.value(kLen, w(c.diameter)).value(kWhole, w(c.modulus)).value(kTemp, w(c.temperature));
    }

    void shell() {
        const Cylinder s{rec::ShellPoisson, rec::ShellDiameter, rec::ShellSideDesignTemp,
                         rec::BetaShell, rec::ShellModulusOperating, rec::ShellBending,
                         rec::LambdaShell, rec::DeltaShell};
        open().text(kLetterToken, std::string(1, letter()));
        // These are the configurations whose shell is integral with the tubesheet; only for them
        // are the stored coefficients printed.
        if (oneOf(letter(), "abc")) {
            cylinderTerms(s);
            cylinderTail(s);
            line_.value(kPoisson, w(s.poisson)).value("E00L7700", w(s.delta));
        } else {
            // A shell that is not integral has no coefficients: each field of the page
            // prints "-" rather than standing empty after its label.
            for (int f = 0; f < kShellCoefficientFields; ++f) line_.dash();
        }
        show("V_RL0062");
    }

    void channel() {
        const Cylinder c{rec::ChannelPoisson, rec::ChannelDiameter, rec::TubeSideDesignTemp,
                         rec::BetaChannel, rec::ChannelModulus, rec::ChannelBending,
                         rec::LambdaChannel, rec::DeltaChannel};
        open().text(kLetterToken, std::string(1, letter()));
        // The channel is integral in a, e, f and A only. For the other letters a separate page
        // text is shown that takes nothing but the letter, so no dashes are needed as they are in
        // shell().
        if (!oneOf(letter(), "aefA")) {
            show("V_RL0064");
            return;
        }
        cylinderTerms(c).value(kLen, st_.hemiNum);
        // The flag is compared with exactly 1: that value selects equation 167, and other values
        // select 166. The head factor itself is printed on both sides of this number, once here
        // after lambda and again among the operands of delta.
        eqNum(st_.hemiFlag == kHemiHead ? "167" : "166");
        cylinderTail(c);
        line_.value(kLen, st_.hemiNum).value(kPoisson, w(c.poisson)).value("E00L7700", w(c.delta));
        show("V_RL0063");
    }

    // h/p, E*/E and nu* by the layout, E* and Xa.
    void elasticConstants() {
        // The stored layout index selects the text, which is printed and also decides the equation
        // number below.
        const std::string_view layout = VocabText("V_VVOD", e_.report.vocab.setD.c,
                                                  kLayoutNameSection,
                                                  static_cast<int>(st_.layoutTextIdx));
        open().text("W00L24", layout)
            .value(kDimension, w(rec::CaseThickness), kLength)
            .value(kDimension, w(rec::TubePitch), kLength)
            .value(kRatio, w(rec::ThicknessPitchRatio))
            .value(kLen, w(rec::EffLigament));
        // Only the first four characters are compared. A layout text that begins with "Tria" gives
        // equation 1 and anything else gives 2, including a text shorter than four characters,
        // since substr stops at its end. Rewording these vocabulary entries can therefore change
        // the number printed.
        eqNum(layout.substr(0, kTriangular.size()) == kTriangular ? "1" : "2")
            .value(kRatio, w(rec::EffModulusRatio))
            .value(kRatio, w(rec::EffPoisson))
            .value("E00A0000", w(rec::EffModulus), kStress)
            .value(kRatio, w(rec::EffPoisson))
            .value(kWhole, w(rec::TubeCount))
            .value(kWhole, w(rec::CaseTubeModulus));
        // The operands of Xa continue here; they began with the second nu* above. The wall
        // thickness stands on both sides of the tube diameter because the equation uses it twice.
        dims({rec::TubeWall, rec::TubeOD, rec::TubeWall, rec::LimitRadius})
            .value(kWhole, w(rec::EffModulus));
        dims({rec::TubeLengthL, rec::CaseThickness}).value(kFactor, w(rec::Xa));
        show("V_RL0065");
    }

    // Zv and Zm come back as operands of Q1 in diameterRatio(), so this page has to come before
    // that one.
    void kelvin() {
        open();
        for (const long n : {rec::Psi1, rec::Psi2, rec::Za, rec::Zd, rec::Zv, rec::Zw, rec::Zm})
            line_.value(kRatio, w(n));
        show("V_RL0066");
    }

    // K, F, Phi and Q1.
    void diameterRatio() {
        open();
        dims({rec::TshOD, rec::OuterTubeLimit})
            .value(kFactor, w(rec::DiameterRatioK))
            .value(kRatio, w(rec::EffPoisson));
        // Together with the nu* just above and the K that follows, these are the operands of F.
        for (const long n : {rec::EffModulus, rec::LambdaShell, rec::LambdaChannel, rec::TshModulus})
            line_.value(kWhole, w(n));
        line_.value(kFactor, w(rec::DiameterRatioK))
            .value(kFactor, w(rec::FactorF))
            .value(kRatio, w(rec::EffPoisson))
            .value(kFactor, w(rec::FactorF));
        // The first Phi is the result of the nu* and F printed just before it. The other two are
        // operands of Q1, beside Zv and Zm, and Q1 closes the list.
        for (const long n : {rec::Phi, rec::ShellRadiusRatio, rec::Phi, rec::Zv, rec::Phi, rec::Zm,
                             rec::Q1})
            line_.value(kRatio, w(n));
        show("V_RL0067");
    }

    // omega s, omega s*, omega c and omega c*, for every configuration as the record holds
    // them (0 for a cylinder that is not integral).
    void omegas() {
        open();
        // Shell and channel share one field order, so one loop serves both. The entries are record
        // indices, not values.
        const struct { long rho, k, beta, delta, omega, omegaStar; } kSides[] = {
            {rec::ShellRadiusRatio, rec::ShellBending, rec::BetaShell, rec::DeltaShell,
             rec::OmegaS, rec::OmegaStarS},
            {rec::ChannelRadiusRatio, rec::ChannelBending, rec::BetaChannel, rec::DeltaChannel,
             rec::OmegaC, rec::OmegaStarC},
        };
        for (const auto& s : kSides) {
            line_.value(kRatio, w(s.rho)).value(kWhole, w(s.k)).value(kBeta, w(s.beta));
            line_.value("E00L7700", w(s.delta));
            // Omega closes its own equation here and is printed again further down as the last
            // operand of omega*.
            dims({rec::CaseThickness}).value(kBeta, w(s.beta)).value(kOmega, w(s.omega));
            dims({rec::LimitRadius}).value(kRatio, w(s.rho)).value(kRatio, w(s.rho));
            // Omega c* needs the shell ratio rho s as one more operand, so the channel half is one
            // field longer. The test compares the record index to recognize the channel row; it
            // does not compare the two ratios.
            if (s.rho == rec::ChannelRadiusRatio) line_.value(kRatio, w(rec::ShellRadiusRatio));
            line_.value(kOmega, w(s.omega)).value(kOmega, w(s.omegaStar));
        }
        show("V_RL0068");
    }

    // gamma b: the letter alone where the gasket moment arm does not apply.
    void gasketArm() {
        open().text(kLetterToken, std::string(1, letter()));
        // These three letters have no row in the table below. The other seven, b to f with B and
        // C, each have exactly one, so the longer page always receives its equation number and
        // diameters.
        if (oneOf(letter(), "aAD")) {
            show("V_RL0069");
            return;
        }
        line_.text("W00L14", st_.ratioText);
        // d1 and d2 are printed in this order, followed by Do. For 'B' the first row applies:
        // number 178, the channel gasket diameter, the bolt circle, then Do.
        const struct { std::string_view letters, number; long d1, d2; } kGroups[] = {
            {"bB", "178", rec::ChannelGasketDiameter, rec::BoltCircle},
            {"cC", "179", rec::ChannelGasketDiameter, rec::ContactDiameter},
            {"d", "180", rec::ChannelGasketDiameter, rec::ShellGasketDiameter},
            {"e", "181", rec::BoltCircle, rec::ShellGasketDiameter},
            {"f", "182", rec::ContactDiameter, rec::ShellGasketDiameter},
        };
        for (const auto& g : kGroups) {
            if (!oneOf(letter(), g.letters)) continue;
            eqNum(g.number);
            dims({g.d1, g.d2, rec::OuterTubeLimit});
            break;
        }
        line_.value(kOmega, w(rec::GammaB));
        show("V_RL0070");
    }

    // Pe, in the form the floating head gives it.
    void effectivePressure() {
        // The wording already chosen for Pe also selects the page and the order of its operands,
        // so pressText must equal one of the three entries of pressTextSet. With no match the line
        // is opened but no page is shown.
        open().text("W00L19", st_.pressText);
        const float rhoS = w(rec::ShellRadiusRatio);
        const auto& set = st_.pressTextSet;
        if (st_.pressText == set[0]) {
            line_.value(kPress, st_.govPs).value(kPress, st_.govPt);
            pe("V_RL0071");
        } else if (st_.pressText == set[1]) {
            // In this form rho s stands between the two pressures, next to the shell pressure; in
            // the third form it follows both. Only the order of the fields differs, so the
            // branches can't be merged.
            line_.value(kPress, st_.govPs).value(kRatio, rhoS).value(kPress, st_.govPt);
            pe("V_RL0072");
        } else if (st_.pressText == set[2]) {
            line_.value(kPress, st_.govPs).value(kPress, st_.govPt).value(kRatio, rhoS);
            pe("V_RL0073");
        }
    }
    // The common end of the three forms: Pe is added as the last field, then the page is shown.
    void pe(std::string_view key) {
        line_.value("E00A2300", w(rec::Pe), kPressure);
        show(key);
    }

    Engine& e_;
    FloatRptState& st_;
    const FloatCall& call_;
    // Built from e_, so it must stay declared after it: members are initialized in the order of
    // declaration.
    ValueLine line_{e_};
};

}  // namespace

// The tubesheet data that the first page leaves out.
void floatTubesheetData(Engine& e, const FloatCall& call, std::string_view key) {
    // Both wordings of the report call this function, each with its own key. A change to the
    // fields or their order must therefore fit both page texts.
    const auto w = [&](long n) { return e.store.in(n); };
    const auto& m = e.master;
    const float tubeCorrosion = e.input.cells(in::TubeWallReduction);
    // The thickness comes from the master cells of the tubesheet being reported; anything other
    // than the front tubesheet reads the rear one.
    const float thickness = m.M(call.tubesheet == slot::FrontTubesheet
                                    ? cells::tubesheet::FrontTshThickness
                                    : cells::tubesheet::RearTshThickness);
    ValueLine line(e);
    ValueLine& v = line.start();
    v.value(kDimension, w(rec::TubeProjection), kLength)
        .positiveOrDash(kDimension, tubeCorrosion, kLength)
        .value(kDimension, w(rec::OuterHoleRadius), kLength)
        .value(kDimension, w(rec::TubeWall), kLength)
        .value(kStressValue, w(rec::ShellAllowableOperating), kStress)
        .value(kStressValue, w(rec::ChannelAllowable), kStress)
        .positiveOrDash(kStressValue, w(rec::BandAllowable), kStress);
    // A configuration may not have all of these diameters, which is why they go through
    // positiveOrDash and not through value, where a missing one would read as a length of 0.
    for (const long n : {rec::ContactDiameter, rec::ShellGasketDiameter,
                         rec::ChannelGasketDiameter})
        v.positiveOrDash(kDimension, w(n), kLength);
    for (const long n : {rec::ShellRadius, rec::ChannelRadius, rec::ShellNetThickness,
                         rec::ChannelThickness})
        v.value(kDimension, w(n), kLength);
    v.positiveOrDash(kDimension, w(rec::BandThickness), kLength)
        .positiveOrDash(kDimension, w(rec::ChannelDiameter), kLength)
        .value(kDimension, w(rec::ShellDiameter), kLength)
        .value(kDimension, w(rec::TubeLengthL), kLength)
        .value(kWhole, w(rec::TubeCount))
        .value(kDimension, w(rec::TubeLengthLessEnds), kLength)
        .positiveOrDash(kDimension, w(rec::BoltCircle), kLength)
        .positiveOrDash("E00A0000", w(rec::CaseFlangeLoad), kForce)
        .value(kDimension, w(rec::CaseThickness), kLength)
        .value(kDimension, thickness, kLength);
    // The bending stress can be negative, so its magnitude is compared: -30000 against an
    // allowable of 28000 gets the mark, while exactly 28000 does not. The other branch writes a
    // blank to keep the field's place on the page.
    if (std::fabs(w(rec::BendingStress)) > w(rec::BendingAllowable))
        v.text("W00L80", VocabLine("V_VVOS", e.report.vocab.setS.c, kOverstressRecord));
    else
        v.blank();
    v.value("E00A13000", w(rec::ShellDesignPressure), kPressure)
        .value("E00A13000", w(rec::TubeDesignPressure), kPressure)
        .value("E00A13000", e.uhx.rpt(uhxrpt::FltShellExtPressure), kPressure)
        .value("E00A13000", e.uhx.rpt(uhxrpt::FltTubeExtPressure), kPressure);
    // The expansion coefficients per million degrees; none where the analysis left the
    // metal temperature at exactly 0.
    const struct { long alpha, temperature; } kExpansions[] = {
        {rec::ShellExpansion, rec::ShellTempAtTsh},
        {rec::ChannelExpansion, rec::ChannelTempAtTsh},
        {rec::TshExpansion, rec::TshMetalTemp},
    };
    // The stored coefficient is scaled for reading, so 0.0000065 prints as 6.5. Whether it prints
    // at all depends on the metal temperature, not on the coefficient.
    for (const auto& x : kExpansions)
        v.valueOrDash(w(x.temperature) != 0.f, kRatio, w(x.alpha) * kPerMillion);
    v.unit(kLength).unit(kLength).unit(kTemperature);
    for (const long n : {rec::ShellPoisson, rec::TubePoisson, rec::ChannelPoisson,
                         rec::TshPoisson})
        v.value(kPoisson, w(n));
    v.show(call.pageCode, key);
}

// The procedure holds for an effective ligament efficiency from 0.1 to 0.6. The warning
// names the tubesheet reported, whatever component the run last worked on.
void floatLigamentCheck(Engine& e, const FloatCall& call) {
    // A mu* of 0 or less is passed over without a warning, and so is a NaN, because the condition
    // is negated as a whole. The limits themselves are accepted: 0.65 and 0.08 warn, 0.6f and 0.1f
    // do not.
    const float muStar = e.store.in(rec::EffLigament);
    if (!(muStar > 0.f && (muStar > kMuStarHigh || muStar < kMuStarLow))) return;
    // This is a reference into the run's own state, so the assignment below changes the current
    // component for the whole program until it is put back. No return may be added between the two
    // assignments.
    float& current = e.run.rc(rc::CurrentComponent);
    const float saved = current;
    current = static_cast<float>(call.tubesheet);
    PUTMSG(e, code::msgno::LigamentEfficiencyOutside, msg::Warning, 0, 0, 0, muStar, 0.f);
    current = saved;
}

// The floating analysis must have stored its record, and the configuration letter, the texts and
// the governing pressures must already be in st. The Steps object lasts only for this call; what
// it leaves behind is in st and the engine.
void floatDiv2FirstSteps(Engine& e, FloatRptState& st, const FloatCall& call) {
    Steps(e, st, call).run();
}

}  // namespace kalvo::uhxreport
