// The per-case pages of the fixed-tubesheet report in the UHX-13 form that follow the
// expansion-joint page: the shell band next to the tubesheet (its material, lengths and
// stiffness) when the shell has one, the elastic-plastic limits and factors of the shell
// and the channel when a factor differs from 1, and then tables of load cases 1 to 8, one
// row per case: the pressures with gamma and the flange load W*, the effective pressures of
// the first pass, the tubesheet moments and stresses of the first pass, the tube stresses,
// the kettle stresses, the shell and channel stresses; the design cases 1 to 4 of the
// elastic-plastic recalculation when it ran; and the design cases of the second pass when
// the unit takes the effective pressure of its expansion joint. That last page switches
// the report to the second pass for the rest of the call.

#include <algorithm>
#include <string>
#include <string_view>

#include "core/cells/expjoint.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "engine.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/fixed_pages.h"
#include "tubesheets/uhx/report/state.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxfix::rec;
namespace fc = fixcase;

constexpr std::string_view kStress = "D00L48", kColumnUnit = "D00L28", kLength = "D00L01",
                           kTemperature = "D00L11";
constexpr std::string_view kStressValue = "E00A1100", kTempValue = "E00A1100",
                           kLengthValue = "E00A8200", kModulusValue = "E00A0000",
                           kFactor = "E00L8800", kPressure = "E00L1200", kRatio = "E00L4400",
                           kStressRow = "E00L0100", kStressRow2 = "E00L0200";
constexpr long kTableCases = 8;      // the cases of the tables: design 1 to 4, operating 1 to 4
constexpr long kDesignCases = 4;     // the design cases of the recalculated pages
constexpr long kCasesOfFactors = 3;  // the design cases whose factors call for the recalculation
constexpr long kKettleStresses = 4;  // reducer side of the shell, cone small and large end, kettle
constexpr float kExpansionScale = 1.0e6f;  // the expansion coefficients are held divided by 1e6
constexpr float kOn = 2.f;
constexpr float kJointForm = 2.f;  // the effective pressure of the expansion-joint form
constexpr long kSecondPass = 2;
constexpr std::size_t kMaterialWidth = 40;

class PerCasePages {
  public:
    explicit PerCasePages(const FixedPages& p) : p_(p), e_(p.engine()), v_(p.vars()) {}

    void run() {
        shellBand();
        elasticPlasticLimits();
        pressures();
        effectivePressures();
        momentsAndStresses();
        tubeStresses();
        kettleStresses();
        shellAndChannel();
        recalculatedDesignCases();
        expansionJointPass();
    }

  private:
    float w(long n) const { return p_.w(n); }
    float in(long id) const { return e_.input.cells(id); }
    float load(const FixLoadArray& a, long c) const {
        return caseValue(e_, e_.uhx.fixed.load, a, v_.caseColumn, v_.side, c,
                         e_.uhxReport.fixed.loadSet);
    }
    // The value of case c of a per-case quantity.
    void row(ValueLine& l, const FixLoadArray& a, long c, std::string_view token) const {
        l.value(token, load(a, c));
    }

    // A shell with a band of other material or thickness next to the tubesheet: the band's
    // data beside the shell's, then the stresses the band analysis used.
    void shellBand() {
        bandMark_ = w(rec::BandThickness) > 0.f ? "*" : " ";
        if (w(rec::BandThickness) <= 0.f) return;
        p_.count(2);
        auto a = p_.line();
        a.text("W00L40", std::string_view(v_.matBand).substr(0, kMaterialWidth))
            .text("W00L40", std::string_view(v_.matShell).substr(0, kMaterialWidth))
            .value(kTempValue, w(rec::ShellMetalTemp), kTemperature)
            .value(kTempValue, w(rec::TubeMetalTemp), kTemperature)
            .value(kTempValue, w(rec::AmbientTemp), kTemperature)
            .value(kModulusValue, w(rec::BandModulus), kStress)
            .value(kModulusValue, w(rec::ShellModulusPlain), kStress)
            .value("E00L2200", w(rec::BandExpansion) * kExpansionScale)
            .value("E00L2200", w(rec::ShellMeanExpansion) * kExpansionScale)
            .value("E00L2200", w(rec::TubeMeanExpansion) * kExpansionScale)
            .value(kLengthValue, w(rec::BandThickness), kLength)
            .value(kLengthValue, w(rec::ShellThicknessCopy), kLength)
            .value(kLengthValue, w(rec::TubeLength), kLength)
            .value(kLengthValue, w(rec::BandLengthRequired), kLength)
            .value(kLengthValue, w(rec::BandLength), kLength)
            .value(kModulusValue, w(rec::BandShellStiffness), "D00L37");
        p_.show(a, "V_MB0077");

        p_.count(2);
        auto b = p_.line();
        b.text("W00L24", p_.titleText())
            .value(kFactor, w(rec::BandDiffExpansion))
            .value(kStressValue, w(rec::ShellYield), kStress)
            .value(kStressValue, w(rec::ChannelYield), kStress)
            .value(kStressValue, w(rec::ShellAllowablePlain), kStress)
            .value(kStressValue, w(rec::ChannelAllowable), kStress)
            .value(kStressValue, w(rec::ShellSpsDesign), kStress)
            .value(kStressValue, w(rec::ChannelSps), kStress);
        p_.show(b, "V_MB0078");
    }

    // The limits and factors of the elastic-plastic step when either factor is not exactly
    // 1 (a factor that is no number is not 1); the band's yield and allowable stand for the
    // shell's where the shell has a band.
    void elasticPlasticLimits() {
        const float facs = w(rec::ShellPlasticFactor), facc = w(rec::ChannelPlasticFactor);
        if (facs == 1.f && facc == 1.f) return;
        const auto atMostOne = [](float f) { return std::min(f, 1.f); };
        const float yield = w(rec::BandYield) > 0.f ? w(rec::BandYield) : w(rec::ShellYield);
        const float allowable =
            w(rec::BandAllowable) > 0.f ? w(rec::BandAllowable) : w(rec::ShellAllowablePlain);
        p_.count(2);
        auto l = p_.line();
        l.value("E00L1100", v_.refB)
            .value(kStressValue, yield, kStress)
            .value(kStressValue, w(rec::ChannelYield), kStress)
            .value(kStressValue, allowable, kStress)
            .value(kStressValue, w(rec::ChannelAllowable), kStress)
            .value(kStressValue, w(rec::ShellSpsDesign), kStress)
            .value(kStressValue, w(rec::ChannelSps), kStress)
            .value(kStressValue, w(rec::ShellReducedYield), kStress)
            .value(kStressValue, w(rec::ChannelReducedYield), kStress)
            .value(kFactor, facs)
            .value(kFactor, atMostOne(facs))
            .value(kFactor, facc)
            .value(kFactor, atMostOne(facc))
            .value(kModulusValue, w(rec::ShellModulusReduced), kStress)
            .value(kModulusValue, w(rec::ChannelModulusReduced), kStress);
        p_.show(l, "V_MB0092");
    }

    // Ps, Pt, gamma, P*s, P*c and the flange load W* of each case. W* is kept per side and
    // case only: with two load sets it is that of the set the analysis ran last.
    void pressures() {
        p_.count(2);
        auto l = p_.line();
        l.text("W00L01", bandMark_)
            .unit(kColumnUnit)
            .unit(kColumnUnit)
            .unit(kLength)
            .unit(kColumnUnit)
            .unit(kColumnUnit)
            .unit("D00L55");
        for (long c = 1; c <= kTableCases; ++c) {
            row(l, fc::CasePs, c, kPressure);
            row(l, fc::CasePt, c, kPressure);
            row(l, fc::CaseGamma, c, kRatio);
            row(l, fc::CasePStarS, c, kPressure);
            row(l, fc::CasePStarC, c, kPressure);
            l.value("E00L0000", caseValue(e_, e_.uhx.caseArrays, c, v_.side));
        }
        p_.show(l, "V_MB0093");
    }

    // The effective pressures of the first (elastic) pass.
    void effectivePressures() {
        static constexpr FixLoadArray kColumns[] = {
            fc::CasePsPrime, fc::CasePtPrime,  fc::CasePgamma, fc::CasePomega,
            fc::CasePwOrig,  fc::CasePrimOrig, fc::CasePeOrig};
        p_.count(3);
        auto l = p_.line();
        for (std::size_t k = 0; k < std::size(kColumns); ++k) l.unit(kColumnUnit);
        for (long c = 1; c <= kTableCases; ++c)
            for (const auto& a : kColumns) row(l, a, c, kPressure);
        p_.show(l, "V_MB0094");
    }

    // Q2, Q3, Fm and the tubesheet bending and shear stresses of the first pass; FQ only
    // where the shear stress is the one with FQ, Q3 to three decimals with the basic shear.
    void momentsAndStresses() {
        const bool basicShear = in(in::BasicShearFormula) == 1.f;
        p_.count(3);
        auto l = p_.line();
        l.unit(kColumnUnit).unit(kColumnUnit).unit(kColumnUnit).unit(kColumnUnit);
        for (long c = 1; c <= kTableCases; ++c) {
            row(l, fc::CaseQ2Orig, c, "E00L1100");
            row(l, fc::CaseQ3Orig, c, basicShear ? "E00L3300" : kRatio);
            row(l, fc::CaseFmOrig, c, kRatio);
            row(l, fc::CaseSigmaOrig, c, kStressRow);
            row(l, fc::CaseSigmaAllow, c, kStressRow);
            if (!basicShear) row(l, fc::CaseFQOrig, c, kRatio);
            row(l, fc::CaseTauOrig, c, kStressRow);
            row(l, fc::CaseTauAllow, c, kStressRow);
        }
        p_.show(l, basicShear ? "V_MA0043" : "V_MB0051");
    }

    // The tube buckling factor, the force factors and the tube stresses; "-" for a buckling
    // factor or a buckling allowable that was not formed (0 or below).
    void tubeStresses() {
        p_.count(3);
        auto l = p_.line();
        l.unit(kColumnUnit).unit(kColumnUnit).unit(kColumnUnit).unit(kColumnUnit);
        for (long c = 1; c <= kTableCases; ++c) {
            l.positiveOrDash(kRatio, load(fc::CaseFs, c));
            row(l, fc::CaseFtMin, c, "E00L3300");
            row(l, fc::CaseFtMax, c, "E00L3300");
            row(l, fc::CaseSigmaFtMin, c, kStressRow2);
            row(l, fc::CaseSigmaFtMax, c, kStressRow2);
            row(l, fc::CaseStAllow, c, kStressRow2);
            l.positiveOrDash(kStressRow2, load(fc::CaseStbAllow, c));
        }
        p_.show(l, "V_MA0044");
    }

    // The four stresses of a kettle shell in each case.
    void kettleStresses() {
        if (v_.kettleUnit != 1) return;
        p_.count(3);
        auto l = p_.line();
        for (long k = 1; k <= kKettleStresses; ++k) l.unit(kColumnUnit);
        for (long c = 1; c <= kTableCases; ++c)
            for (long k = 1; k <= kKettleStresses; ++k)
                l.value(kStressRow, caseValue(e_, e_.uhx.kettle.shell, k, v_.side, c,
                                              e_.uhxReport.fixed.loadSet));
        p_.show(l, "V_MB0158");
    }

    // The shell and channel stresses at the tubesheet with their limits; the channel's only
    // for configuration a (an integral channel), "-" beside the others.
    void shellAndChannel() {
        p_.count(3);
        auto l = p_.line();
        for (long k = 0; k < 2 * kChannelFields; ++k) l.unit(kColumnUnit);
        for (long c = 1; c <= kTableCases; ++c) {
            row(l, fc::CaseSigmaSm, c, kStressRow);
            row(l, fc::CaseSigmaSb, c, kStressRow);
            row(l, fc::CaseSigmaS, c, kStressRow);
            row(l, fc::CaseShellAllow, c, kStressRow);
            if (v_.configNotA == 0) {
                row(l, fc::CaseSigmaCm, c, kStressRow);
                row(l, fc::CaseSigmaCb, c, kStressRow);
                row(l, fc::CaseSigmaC, c, kStressRow);
                row(l, fc::CaseChannelAllow, c, kStressRow);
            } else {
                for (long k = 0; k < kChannelFields; ++k) l.dash();
            }
        }
        p_.show(l, "V_MB0097");
    }

    // The elastic-plastic recalculation ran when a factor of design case 1 to 3 is not
    // exactly 1, unless creep rules out the reduction: the same test as the design-case
    // page after the main load-case table.
    bool recalculated() const {
        bool reduced = false;
        for (long c = 1; c <= kCasesOfFactors; ++c)
            if (load(fc::CaseFactS, c) != 1.f || load(fc::CaseFactC, c) != 1.f) reduced = true;
        return reduced && in(in::CreepOption) != kOn;
    }

    // The design cases 1 to 4 recalculated with the reduced moduli, in the order of the
    // procedure: factors, moduli and shell and channel coefficients; the plate coefficients;
    // the pressures and results of the recalculated cases.
    void recalculatedDesignCases() {
        if (!recalculated()) return;
        p_.count(3);
        auto l = p_.line();
        l.unit(kColumnUnit).unit(kColumnUnit);
        for (long c = 1; c <= kDesignCases; ++c) {
            row(l, fc::CaseFactS, c, "E00L2200");
            row(l, fc::CaseFactC, c, "E00L2200");
            row(l, fc::CaseEsStar, c, kStressRow);
            row(l, fc::CaseEcStar, c, kStressRow);
            row(l, fc::CaseKs, c, "E00L0000");
            row(l, fc::CaseKc, c, "E00L0000");
            row(l, fc::CaseLambdaS, c, "E00L0000");
        }
        for (long c = 1; c <= kDesignCases; ++c) {
            row(l, fc::CaseLambdaC, c, "E00L0000");
            for (const auto& a :
                 {fc::CaseF, fc::CasePhi, fc::CaseQ1, fc::CaseQZ1, fc::CaseQZ2, fc::CaseU})
                row(l, a, c, kRatio);
        }
        l.unit(kColumnUnit).unit(kColumnUnit).unit(kColumnUnit).unit(kColumnUnit);
        for (long c = 1; c <= kDesignCases; ++c) {
            row(l, fc::CasePwFinal, c, kPressure);
            row(l, fc::CasePrimFinal, c, kPressure);
            row(l, fc::CasePeFinal, c, kPressure);
            row(l, fc::CaseQ2Final, c, "E00L0000");
            row(l, fc::CaseQ3Final, c, "E00L3300");
            row(l, fc::CaseFmFinal, c, kRatio);
            row(l, fc::CaseSigma, c, kStressRow);
        }
        p_.show(l, "V_MA0045");
    }

    // The design cases of the second pass, in which a unit with the expansion-joint form
    // takes the effective pressure with the joint of no stiffness. From here on the report
    // reads the second pass: the pages after this one in the same call print its values.
    void expansionJointPass() {
        if (e_.master.M(cells::expjoint::ZeroStiffnessJointForm) != kJointForm) return;
        p_.count(3);
        auto l = p_.line();
        l.unit(kColumnUnit);
        v_.caseColumn = kSecondPass;
        for (long c = 1; c <= kDesignCases; ++c) {
            l.value(kPressure, caseValue(e_, e_.uhx.fixed.cases, fixresult::PeJoint, v_.caseColumn,
                                         v_.side, c, e_.uhxReport.fixed.loadSet));
            row(l, fc::CaseSigma, c, kStressRow2);
            row(l, fc::CaseSigmaAllow, c, kStressRow2);
            row(l, fc::CaseTau, c, kStressRow2);
            row(l, fc::CaseTauAllow, c, kStressRow2);
        }
        for (long c = 1; c <= kDesignCases; ++c)
            for (const auto& a : {fc::CaseSigmaFtMin, fc::CaseSigmaFtMax, fc::CaseStAllow,
                                  fc::CaseStbAllow, fc::CaseSigmaS, fc::CaseShellAllow})
                row(l, a, c, kStressRow2);
        for (long c = 1; c <= kDesignCases; ++c) {
            if (v_.configNotA == 0) {
                row(l, fc::CaseSigmaC, c, kStressRow2);
                row(l, fc::CaseChannelAllow, c, kStressRow2);
            } else {
                l.dash().dash();
            }
            row(l, fc::CaseWord292, c, kStressRow2);
            row(l, fc::CaseWord291, c, kStressRow2);
            // The compressive allowable, printed negative beside the membrane stress.
            l.value(kStressRow2, 0.f - load(fc::CaseWord293, c));
        }
        p_.show(l, "V_MA0149");
    }

    static constexpr long kChannelFields = 4;

    const FixedPages& p_;
    Engine& e_;
    UhxFixedReportVars& v_;
    std::string_view bandMark_ = " ";
};

}  // namespace

void fixedPerCasePages(const FixedPages& p) {
    PerCasePages(p).run();
}

}  // namespace kalvo::uhxreport
