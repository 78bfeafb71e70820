// The fixed-tubesheet report in the Division 2 form: the load cases side by side. The user's
// operating cases, the table of load cases 1 to 8 with the governing case marked, the
// tubesheet stress after the elastic-plastic reduction of the shell and channel moduli, the
// tube, shell and channel stresses against their allowables, the tube stresses along the
// radius, the tube-end displacements, the shell's axial membrane stress with its compressive
// check and the expansion-joint table; then the shell band, the elastic-plastic factors of
// the governing case and the pressures, equivalent pressures and moments of each case.
//
// The pages read what the analysis left: the per-case arrays (through caseValue, which checks
// every index), the record of the governing case and the load table of the joint block. They
// form only the governing mark, the largest tube-end displacement, absolute values, a sign
// change and the capped plastic factors.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/records/uhxrpt.h"
#include "engine.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/fixed_div2_page_writer.h"
#include "tubesheets/uhx/report/fixed_div2_pages.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxfix::rec;
namespace fc = fixcase;

// The tables show load cases 1 to 8; the user cases 1 to 9 are load cases 5 to 13; the
// elastic-plastic summaries cover the design cases 1 to 4.
constexpr long kTableCases = 8;
constexpr long kUserCases = 9;
constexpr long kUserCaseOffset = 4;
constexpr long kDesignCases = 4;
constexpr long kUserRowFields = 7;       // a user case: name, T', Ps, Ts,m, Pt, Tt,m, gamma
constexpr long kChannelFields = 28;      // the channel part of the stress summary
constexpr long kNotGivenFields = 2;      // shell and band thickness of the joint page

// Value forms.
constexpr std::string_view kCasePressure = "E00L1200", kUserPressure = "E00L1300",
                           kTemperature = "E00L1100", kGamma = "E00L8300",
                           kTableStress = "E00L0100", kStress = "E00L0200",
                           kThickness = "E00L3200", kThicknessUsed = "E00L8200",
                           kTubeFactor = "E00L2200", kPerMillionForm = "E00L2200",
                           kPosition = "E00L3300", kStressFactor = "E00L3300",
                           kDisplacement = "E00L4400", kCoefficient = "E00L8800",
                           kQ2 = "E00L1100", kParagraph = "E00L1100", kWhole = "E00L0000";
// Values joined to their unit labels.
constexpr std::string_view kTemperatureJoined = "E00A1100", kStressJoined = "E00A1100",
                           kModulusJoined = "E00A0000", kLengthJoined = "E00A8200",
                           kAreaJoined = "E00A4200";
// Unit labels.
constexpr std::string_view kTemperatureUnit = "D00L11", kPressureUnit = "D00L43",
                           kStressUnit = "D00L48", kLengthUnit = "D00L01",
                           kAreaUnit = "D00L03", kStiffnessUnit = "D00L37",
                           kCasePressureUnit = "D00L28", kLoadUnit = "D00L55";
constexpr long kPeTermUnits = 7, kMomentTableUnits = 4;
// Text fields.
constexpr std::string_view kNameToken = "W00L20", kDivisionToken = "W00L33",
                           kTitleToken = "W00L24", kMarkToken = "W00L03",
                           kLetterToken = "W00L01", kMaterialToken = "W00L40";
// The material names the frame keeps, by place: tubesheet, tube, shell, channel, band.
constexpr std::size_t kShellMaterialName = 2, kBandMaterialName = 4;

constexpr float kPerMillion = 1.0e6f;  // expansion coefficients are held divided by 1e6
constexpr std::size_t kTitleChars = 24;
constexpr std::size_t kDivisionChars = 33;  // the full width of the W00L33 title
constexpr int kDivisionTitleBase = 120;  // V_VVOS record 120 + n: ASME division and class n
constexpr long kDivisionClasses = 4;
constexpr std::string_view kBandMark = "*";

class CaseTables : public Div2PageWriter<CaseTables, FixedDiv2Report> {
  public:
    using Div2PageWriter::Div2PageWriter;

    void write(std::string_view key) {
        static constexpr Page kPages[] = {
            {"V_MB0052", &CaseTables::userCases},
            {"V_MB0042", &CaseTables::givenCaseTable},
            {"V_RL0052", &CaseTables::caseTable},
            {"V_MB0013", &CaseTables::reducedModulusStress},
            {"V_RL0053", &CaseTables::stressSummary},
            {"V_MB0138", &CaseTables::tubeStresses},
            {"V_MB0142", &CaseTables::tubeEndDisplacements},
            {"V_MB0139", &CaseTables::shellMembrane},
            {"V_TE0005", &CaseTables::expansionJoint},
            {"V_MB0077", &CaseTables::bandData},
            {"V_MB0078", &CaseTables::bandStresses},
            {"V_MB0092", &CaseTables::plasticFactors},
            {"V_RL0054", &CaseTables::casePressures},
            {"V_MB0094", &CaseTables::equivalentPressures},
            {"V_MB0051", &CaseTables::momentsWithFq},
            {"V_MA0043", &CaseTables::moments},
        };
        writePage(kPages, key);
    }

  private:
    float in(long id) const { return e_.input.cells(id); }
    float of(FixLoadArray a, long c) const {
        return caseValue(e_, e_.uhx.fixed.load, a, r_.variant, r_.side, c, r_.loadSet);
    }
    float thicknessUsed(long c) const {
        return caseValue(e_, e_.uhx.fixed.cases, fixresult::H, r_.variant, r_.side, c,
                         r_.loadSet);
    }
    float jointTable(JointLoadTable t, long c) const { return jointLoadCase(e_, t, c); }

    ValueLine& row(std::string_view token, FixLoadArray a) {
        return l_.caseRow(token, [&](long c) { return of(a, c); }, kTableCases);
    }
    // Rows of cases 1 to 8, one after the other.
    struct Row {
        std::string_view token;
        FixLoadArray a;
    };
    void rows(std::initializer_list<Row> list) {
        for (const Row& x : list) row(x.token, x.a);
    }
    ValueLine& pressureRow(FixLoadArray a) {
        return l_.caseRow(
            kCasePressure, [&](long c) { return of(a, c) * r_.unitFactor; }, kTableCases);
    }
    ValueLine& marks(CaseMarkRow m) {
        const auto& text = r_.marks[static_cast<std::size_t>(m)];
        for (long c = 1; c <= kTableCases; ++c)
            l_.text(kMarkToken, text[static_cast<std::size_t>(c - 1)]);
        return l_;
    }
    ValueLine& units(std::initializer_list<std::string_view> tokens) {
        for (const std::string_view t : tokens) l_.unit(t);
        return l_;
    }
    ValueLine& repeatedUnit(std::string_view token, long n) {
        for (long k = 0; k < n; ++k) l_.unit(token);
        return l_;
    }

    // The ASME division and class of the input (rounded) as the vocabulary names it; a value
    // without a text gives none.
    std::string_view divisionTitle() const {
        const long n = std::lround(in(in::AsmeDivClass));
        if (n < 1 || n > kDivisionClasses) return {};
        return VocabLine("V_VVOS", e_.report.vocab.setS.c,
                         kDivisionTitleBase + static_cast<int>(n));
    }
    void divisionTitle(std::string_view token, std::size_t chars) {
        const std::string_view t = divisionTitle();
        if (t.empty())
            l_.dash();
        else
            l_.text(token, t.substr(0, chars));
    }

    // ---- Load cases ----

    // The user's operating cases 1 to 9 (load cases 5 to 13): a case whose pressures and
    // mean metal temperatures are all 0 was not given and prints a row of "-".
    void userCases() {
        units({kTemperatureUnit, kPressureUnit, kTemperatureUnit, kPressureUnit,
               kTemperatureUnit, kLengthUnit});
        const auto& names = e_.input.exportTexts.caseNames;
        for (long u = 1; u <= kUserCases; ++u) {
            const long c = u + kUserCaseOffset;
            const float ps = jointTable(JointLoadTable::ShellPress, c);
            const float ts = jointTable(JointLoadTable::ShellTemp, c);
            const float pt = jointTable(JointLoadTable::TubePress, c) * r_.unitFactor;
            const float tt = jointTable(JointLoadTable::TubeTemp, c);
            if (ps == 0.f && ts == 0.f && pt == 0.f && tt == 0.f) {
                for (long k = 0; k < kUserRowFields; ++k) l_.dash();
                continue;
            }
            l_.text(kNameToken, names(u).view())
                .value(kTemperature, rptCaseValue(e_, uhxrpt::CaseMeanTemp, c))
                .value(kUserPressure, ps * r_.unitFactor)
                .value(kTemperature, ts)
                .value(kUserPressure, pt)
                .value(kTemperature, tt)
                .value(kGamma, of(fc::CaseGamma, c));
        }
    }

    // The governing case found again over cases 1 to 13 (the larger of the two required
    // thicknesses; of equal ones the earlier case) and marked in the tables' row of marks.
    void markGoverningCase() {
        long best = 0;
        float largest = 0.f;
        for (long c = 1; c <= kFixedCases; ++c) {
            const float h = std::max(of(fc::CaseHBend, c), of(fc::CaseHShear, c));
            if (h > largest) largest = h, best = c;
        }
        auto& row = r_.marks[static_cast<std::size_t>(kGoverningMarks)];
        row.fill(kNoMark);
        if (best > 0) row[static_cast<std::size_t>(best - 1)] = kMark;
    }

    // The head of both case tables: letter, units and the governing marks.
    void tableHead() {
        markGoverningCase();
        l_.text(kLetterToken, r_.configLetter);
        units({kPressureUnit, kTemperatureUnit, kStressUnit, kLengthUnit});
        marks(kGoverningMarks);
    }
    // sigma of the first pass, its allowable, hmin,b, tau, 0.8 S and hmin,s.
    void tableStresses() {
        rows({{kTableStress, fc::CaseSigmaOrig},
              {kTableStress, fc::CaseSigmaAllow},
              {kThickness, fc::CaseHBend},
              {kTableStress, fc::CaseTau},
              {kTableStress, fc::CaseTauAllow},
              {kThickness, fc::CaseHShear}});
    }

    // With the user's cases: their mean metal temperatures too.
    void givenCaseTable() {
        tableHead();
        pressureRow(fc::CasePt);
        pressureRow(fc::CasePs);
        l_.caseRow(
            kTemperature, [&](long c) { return jointTable(JointLoadTable::TubeTemp, c); },
            kTableCases);
        l_.caseRow(
            kTemperature, [&](long c) { return jointTable(JointLoadTable::ShellTemp, c); },
            kTableCases);
        row(kGamma, fc::CaseGamma);
        tableStresses();
        l_.caseRow(kThicknessUsed, [&](long c) { return thicknessUsed(c); }, kTableCases);
    }

    void caseTable() {
        divisionTitle(kDivisionToken, kDivisionChars);
        tableHead();
        pressureRow(fc::CasePt);
        pressureRow(fc::CasePs);
        row(kGamma, fc::CaseGamma);
        tableStresses();
        l_.caseRow(kThickness, [&](long c) { return thicknessUsed(c); }, kTableCases);
    }

    // The final tubesheet stress of the design cases and its allowable.
    void reducedModulusStress() {
        l_.caseRow(kStress, [&](long c) { return of(fc::CaseSigma, c); }, kDesignCases);
        l_.caseRow(kStress, [&](long c) { return of(fc::CaseSigmaAllow, c); }, kDesignCases);
    }

    // Tubes, shell and, for a tubesheet integral with the channel, the channel; the
    // elastic-plastic factors of the design cases.
    void stressSummary() {
        l_.text(kTitleToken, r_.title).text(kLetterToken, r_.configLetter).unit(kStressUnit);
        marks(CaseMarkRow::Tube);
        rows({{kStress, fc::CaseSigmaFtMin},
              {kStress, fc::CaseSigmaFtMax},
              {kStress, fc::CaseStAllow},
              {kStress, fc::CaseStbAllow}});
        marks(CaseMarkRow::Shell);
        rows({{kStress, fc::CaseSigmaS}, {kStress, fc::CaseShellAllow}});
        l_.caseRow(kStress, [&](long) { return w(rec::ShellSps); }, kDesignCases);
        if (r_.tempFlag == 0) {
            marks(CaseMarkRow::Channel);
            rows({{kStress, fc::CaseSigmaC}, {kStress, fc::CaseChannelAllow}});
            l_.caseRow(kStress, [&](long) { return w(rec::ChannelSps); }, kDesignCases);
        } else {
            for (long k = 0; k < kChannelFields; ++k) l_.dash();
        }
        l_.caseRow(kCoefficient, [&](long c) { return of(fc::CaseFactS, c); }, kDesignCases);
        l_.caseRow(kCoefficient, [&](long c) { return of(fc::CaseFactC, c); }, kDesignCases);
    }

    void tubeStresses() {
        rows({{kTubeFactor, fc::CaseFtMin},
              {kTubeFactor, fc::CaseFtMax},
              {kStress, fc::CaseSigmaFtMin},
              {kTubeFactor, fc::CaseXFtMin},
              {kStress, fc::CaseSigmaFtMax},
              {kTubeFactor, fc::CaseXFtMax},
              {kStress, fc::CaseStAllow},
              {kStress, fc::CaseStbAllow}});
    }

    // w1 at Ft,min and w2 at Ft,max with their positions, w3, and wmax = max(|w1|, |w2|).
    // The page serves the UHX-13 form too: one length unit stands for w3 and wmax.
    void tubeEndDisplacements() {
        l_.unit(kLengthUnit);
        row(kDisplacement, fc::CaseWord287);
        row(kPosition, fc::CaseXFtMin);
        l_.unit(kLengthUnit);
        row(kDisplacement, fc::CaseWord288);
        row(kPosition, fc::CaseXFtMax);
        l_.unit(kLengthUnit);
        row(kDisplacement, fc::CaseWord288First);
        l_.caseRow(
            kDisplacement,
            [&](long c) {
                return std::max(std::abs(of(fc::CaseWord287, c)), std::abs(of(fc::CaseWord288, c)));
            },
            kTableCases);
    }

    // |sm| and its allowable; where sm is compressive, sm and the compressive allowable
    // (negated), else "-".
    void shellMembrane() {
        l_.unit(kCasePressureUnit);
        l_.caseRow(kStress, [&](long c) { return std::abs(of(fc::CaseWord292, c)); }, kTableCases);
        row(kStress, fc::CaseWord291);
        l_.value(kStressFactor, e_.master.M(cells::tubesheet::BandJointFactor));
        const auto compressive = [&](long c) { return of(fc::CaseWord292, c) < 0.f; };
        for (long c = 1; c <= kTableCases; ++c)
            l_.valueOrDash(compressive(c), kStress, of(fc::CaseWord292, c));
        // 0 - v: a compressive allowable of 0 prints as 0, not -0.
        for (long c = 1; c <= kTableCases; ++c)
            l_.valueOrDash(compressive(c), kStress, 0.f - of(fc::CaseWord293, c));
    }

    // The joint's value of cell (14, 117) (1 when not above 0), its annular pressure area and
    // KJ; per case Ps and Pt as stored (without the unit factor), sm and the joint's axial
    // displacement. The page serves the UHX-13 form too, whose shell and band thickness this
    // form does not give: two "-".
    void expansionJoint() {
        const float joint = e_.master.M(cells::tubesheet::JointValue14);
        l_.value(kWhole, joint > 0.f ? joint : 1.f);
        l_.value(kAreaJoined, w(rec::ShellMetalArea), kAreaUnit);
        l_.value(kModulusJoined, w(rec::JointStiffness), kStiffnessUnit);
        for (long k = 0; k < kNotGivenFields; ++k) l_.dash();
        units({kCasePressureUnit, kCasePressureUnit, kCasePressureUnit, kLengthUnit});
        for (long c = 1; c <= kTableCases; ++c)
            l_.value(kCasePressure, of(fc::CasePs, c))
                .value(kCasePressure, of(fc::CasePt, c))
                .value(kStress, of(fc::CaseWord292, c))
                .value(kDisplacement, of(fc::CaseJointDisp, c));
    }

    // ---- Shell band, elastic-plastic factors, pressures and moments ----

    bool band() const { return w(rec::BandThickness) > 0.f; }
    void joined(std::string_view token, long word, std::string_view unit) {
        l_.value(token, w(word), unit);
    }

    // The band's and the shell's materials, temperatures, moduli and expansion coefficients,
    // the band lengths and the shell's stiffness with the band.
    void bandData() {
        l_.text(kMaterialToken, r_.materialNames[kBandMaterialName])
            .text(kMaterialToken, r_.materialNames[kShellMaterialName]);
        for (const long n : {rec::ShellMetalTemp, rec::TubeMetalTemp, rec::AmbientTemp})
            joined(kTemperatureJoined, n, kTemperatureUnit);
        joined(kModulusJoined, rec::BandModulus, kStressUnit);
        joined(kModulusJoined, rec::ShellModulusPlain, kStressUnit);
        for (const long n : {rec::BandExpansion, rec::ShellMeanExpansion, rec::TubeMeanExpansion})
            l_.value(kPerMillionForm, w(n) * kPerMillion);
        for (const long n : {rec::BandThickness, rec::ShellThicknessCopy, rec::TubeLength,
                             rec::BandLengthRequired, rec::BandLength})
            joined(kLengthJoined, n, kLengthUnit);
        joined(kModulusJoined, rec::BandShellStiffness, kStiffnessUnit);
    }

    void bandStresses() {
        l_.text(kTitleToken, r_.title).value(kCoefficient, w(rec::BandDiffExpansion));
        for (const long n : {rec::ShellYield, rec::ChannelYield, rec::ShellAllowablePlain,
                             rec::ChannelAllowable, rec::ShellSpsDesign, rec::ChannelSps})
            joined(kStressJoined, n, kStressUnit);
    }

    // The limits of the governing case, the factors as computed and as taken (at most 1) and
    // the reduced moduli. The band's yield strength and allowable stand for the shell's where
    // the analysis formed them.
    void plasticFactors() {
        const auto positiveOr = [&](long word, long fallback) {
            return w(word) > 0.f ? w(word) : w(fallback);
        };
        l_.value(kParagraph, r_.paraRef);
        l_.value(kStressJoined, positiveOr(rec::BandYield, rec::ShellYield), kStressUnit);
        joined(kStressJoined, rec::ChannelYield, kStressUnit);
        l_.value(kStressJoined, positiveOr(rec::BandAllowable, rec::ShellAllowablePlain),
                 kStressUnit);
        for (const long n : {rec::ChannelAllowable, rec::ShellSpsDesign, rec::ChannelSps,
                             rec::ShellReducedYield, rec::ChannelReducedYield})
            joined(kStressJoined, n, kStressUnit);
        for (const long n : {rec::ShellPlasticFactor, rec::ChannelPlasticFactor})
            l_.value(kCoefficient, w(n)).value(kCoefficient, std::min(w(n), 1.f));
        joined(kModulusJoined, rec::ShellModulusReduced, kStressUnit);
        joined(kModulusJoined, rec::ChannelModulusReduced, kStressUnit);
    }

    // Per case: Ps, Pt, gamma, P*s, P*c and the flange load W of this side; the band mark.
    void casePressures() {
        divisionTitle(kTitleToken, kTitleChars);
        l_.text(kLetterToken, band() ? kBandMark : kBlank);
        units({kCasePressureUnit, kCasePressureUnit, kLengthUnit, kCasePressureUnit,
               kCasePressureUnit, kLoadUnit});
        for (long c = 1; c <= kTableCases; ++c)
            l_.value(kCasePressure, of(fc::CasePs, c))
                .value(kCasePressure, of(fc::CasePt, c))
                .value(kDisplacement, of(fc::CaseGamma, c))
                .value(kCasePressure, of(fc::CasePStarS, c))
                .value(kCasePressure, of(fc::CasePStarC, c))
                .value(kWhole, caseValue(e_, e_.uhx.caseArrays, c, r_.side));
    }

    // Per case the terms of Pe: P's, P't, P_gamma, P_omega, PW, Prim, and Pe (first pass).
    void equivalentPressures() {
        repeatedUnit(kCasePressureUnit, kPeTermUnits);
        for (long c = 1; c <= kTableCases; ++c)
            for (const FixLoadArray a : {fc::CasePsPrime, fc::CasePtPrime, fc::CasePgamma,
                                         fc::CasePomega, fc::CasePwOrig, fc::CasePrimOrig,
                                         fc::CasePeOrig})
                l_.value(kCasePressure, of(a, c));
    }

    // Per case Q2, Q3, Fm, sigma and its allowable, FQ when the shear is not by the basic
    // formula, tau and 0.8 S (first pass).
    void momentRows(bool withFq) {
        repeatedUnit(kCasePressureUnit, kMomentTableUnits);
        for (long c = 1; c <= kTableCases; ++c) {
            l_.value(kQ2, of(fc::CaseQ2Orig, c))
                .value(kDisplacement, of(fc::CaseQ3Orig, c))
                .value(kDisplacement, of(fc::CaseFmOrig, c))
                .value(kTableStress, of(fc::CaseSigmaOrig, c))
                .value(kTableStress, of(fc::CaseSigmaAllow, c));
            if (withFq) l_.value(kDisplacement, of(fc::CaseFQOrig, c));
            l_.value(kTableStress, of(fc::CaseTau, c)).value(kTableStress, of(fc::CaseTauAllow, c));
        }
    }
    void momentsWithFq() { momentRows(true); }
    void moments() { momentRows(false); }
};

}  // namespace

void fixedCaseTables(Engine& e, FixedDiv2Report& r, std::string_view key) {
    CaseTables(e, r).write(key);
}

}  // namespace kalvo::uhxreport
