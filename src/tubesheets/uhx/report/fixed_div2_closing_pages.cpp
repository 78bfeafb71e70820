// The fixed-tubesheet report in the Division 2 form: the closing pages. They set the load
// cases side by side once more for the tubes (V_RL0055) and for the shell and channel at the
// tubesheet (V_MB0097), give the terms of the recalculation with reduced shell and channel
// moduli (V_MA0045) and the tube-to-tubesheet joint loads of every joint type (V_MB0016),
// then the expanded-joint data, the flanged extension, the tubesheet metal temperatures, the
// untubed region as a flat plate, and the user load cases 9 to 13. They print what the
// analyses stored; they only choose the "-" of a value that does not apply and the marks.

#include <cmath>
#include <span>
#include <string_view>

#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tshpairs.h"
#include "core/records/tshreport.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/records/uhxrpt.h"
#include "engine.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/closing_fields.h"
#include "tubesheets/uhx/report/fixed_div2_pages.h"
#include "tubesheets/uhx/report/joint_pages.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxfix::rec;
namespace fc = fixcase;

constexpr long kTableCases = 8;             // V_RL0055, V_MB0097, V_MB0016: cases 1 to 8
constexpr long kModulusCases = 4;           // V_MA0045: cases 1 to 4
constexpr long kFirstUserCase = 9, kLastUserCase = 13;
constexpr long kUserCaseOffset = 4;         // user case n is load case n + 4
constexpr std::size_t kCaseNameChars = 6;
// V_VVOS items: the division titles (120 + n, 116 + n, n the division and class) and the
// division-flag texts (124 + q).
constexpr int kDivisionTitleItem = 120, kDivisionTextItem = 116, kDivisionFlagItem = 124;
constexpr std::size_t kDivisionTitleChars = 24, kDivisionTextChars = 33, kDivisionFlagChars = 10;
constexpr float kNoJointMarks = 3.f;  // design-code selector: the joint table has no marks
constexpr float kWideLayout = 2.f;    // tube layout codes up to 2: triangular pitch
constexpr float kPlateJointEfficiency = 1.f;

// Value forms.
constexpr std::string_view kStress = "E00L0200", kTableStress = "E00L0100",
                           kWhole = "E00L0000", kFactor = "E00L3300", kRatio = "E00L2200",
                           kTerm = "E00L4400", kDimension = "E00A8200";
constexpr std::string_view kLengthUnit = "D00L01", kTemperatureUnit = "D00L11",
                           kStressUnit = "D00L28", kLoadUnit = "D00L33", kPressureUnit = "D00L48",
                           kFlangeLoadUnit = "D00L55";
// The governing-case marks of the load-case pages.
constexpr auto kGoverningMarks = static_cast<std::size_t>(CaseMarkRow::Fourth);

std::string_view vvos(Engine& e, int item, std::size_t chars) {
    return VocabLine("V_VVOS", std::span<const char>(e.report.vocab.setS.c), item).substr(0, chars);
}

// An input taken to the nearest whole number (halves away from 0); 0 for a value that is no
// number or far outside any item.
int nearest(float v) {
    constexpr float kFar = 1000.f;
    return std::isfinite(v) && std::fabs(v) < kFar ? static_cast<int>(std::lround(v)) : 0;
}

class ClosingPages {
  public:
    ClosingPages(Engine& e, FixedDiv2Report& r) : e_(e), r_(r), l_(e) {}

    void write(std::string_view key) {
        struct Page {
            std::string_view key;
            void (ClosingPages::*fields)();
        };
        static constexpr Page kPages[] = {
            {"V_RL0055", &ClosingPages::tubeStresses},
            {"V_MB0097", &ClosingPages::shellAndChannelStresses},
            {"V_MA0045", &ClosingPages::reducedModuli},
            {"V_MB0016", &ClosingPages::jointLoads},
            {"V_MB0001", &ClosingPages::flangedExtension},
            {"V_MA0001", &ClosingPages::temperatureCalculation},
            {"V_MA0002", &ClosingPages::caseTemperatures},
            {"V_MB0054", &ClosingPages::untubedRegion},
            {"V_MB0057", &ClosingPages::userCases},
            {"V_MB0095", &ClosingPages::userCaseStresses},
            {"V_MB0096", &ClosingPages::userCaseShell},
            {"V_MB0146", &ClosingPages::userCaseJointLoads},
        };
        // The expanded-joint pages are written by the joint page builder.
        if (key == "V_MB0121") {
            frictionJointPage(e_, r_.pageCode, w(rec::ExpandedLength), governingTshTemperature());
            return;
        }
        if (key == "V_MB0156") {
            residualJointPage(e_, r_.pageCode, governingTshTemperature());
            return;
        }
        if (key == "V_MB0157") {
            residualJointPageEnd(e_, r_.pageCode);
            return;
        }
        l_.start();
        for (const Page& p : kPages)
            if (p.key == key) (this->*p.fields)();
        l_.show(r_.pageCode, key);
    }

  private:
    float w(long n) const { return fixedRecordWord(e_, n); }
    float in(long id) const { return e_.input.cells(id); }
    float at(FixLoadArray a, long c) const {
        return caseValue(e_, e_.uhx.fixed.load, a, r_.variant, r_.side, c, r_.loadSet);
    }
    float at(FixResultArray a, long c) const {
        return caseValue(e_, e_.uhx.fixed.cases, a, r_.variant, r_.side, c, r_.loadSet);
    }
    std::string_view mark(CaseMarkRow row, long c) const {
        return r_.marks[static_cast<std::size_t>(row)][static_cast<std::size_t>(c - 1)];
    }
    void units(std::string_view unit, int n) {
        for (int i = 0; i < n; ++i) l_.unit(unit);
    }
    // Cases first to last of one quantity.
    template <class F>
    void column(long first, long last, F&& valueOfCase) {
        for (long c = first; c <= last; ++c) valueOfCase(c);
    }
    void userColumn(std::string_view token, FixLoadArray a) {
        column(kFirstUserCase, kLastUserCase, [&](long c) { l_.value(token, at(a, c)); });
    }
    // A user-case value that prints "-" when it is exactly 0.
    void nonZeroOrDash(std::string_view token, float v) { l_.valueOrDash(v != 0.f, token, v); }
    void nonZeroColumn(std::string_view token, FixLoadArray a, float factor = 1.f) {
        column(kFirstUserCase, kLastUserCase,
               [&](long c) { nonZeroOrDash(token, at(a, c) * factor); });
    }
    const auto& caseName(long c) const {
        return e_.input.exportTexts.caseNames(c - kUserCaseOffset);
    }
    // The user case names: their first characters, or "-" for a blank name where asked.
    void caseNames(bool dashWhenBlank) {
        column(kFirstUserCase, kLastUserCase, [&](long c) {
            if (dashWhenBlank && caseName(c).isBlank())
                l_.dash();
            else
                l_.text("W00L06", caseName(c).view().substr(0, kCaseNameChars));
        });
    }
    void marks(CaseMarkRow row) {
        column(kFirstUserCase, kLastUserCase, [&](long c) { l_.text("W00L03", mark(row, c)); });
    }

    // The governing case g of the record (its whole part, at least 1) and the tubesheet
    // temperature of that case, the mean of its two fluid temperatures; where that is
    // exactly 0, the tubesheet temperature of the heading.
    long governingForTemperatures() const {
        const float g = w(rec::GoverningCase);
        if (!(g >= 1.f)) return 1;
        // A case beyond 13 cannot come from the analysis; the temperature view reads it as 0.
        return g < static_cast<float>(kFixedCases + 1) ? static_cast<long>(g) : kFixedCases + 1;
    }
    float governingTshTemperature() const {
        const float t = rptCaseValue(e_, uhxrpt::CaseMeanTemp, governingForTemperatures());
        return t == 0.f ? r_.tshTemperature : t;
    }

    // V_RL0055: per case Fs (when above 0), Ft,min, Ft,max, the two tube stresses, their
    // allowable and Stb (when above 0).
    void tubeStresses() {
        l_.text("W00L24", vvos(e_, kDivisionTitleItem + nearest(in(in::AsmeDivClass)),
                               kDivisionTitleChars));
        units(kStressUnit, 4);
        column(1, kTableCases, [&](long c) {
            l_.positiveOrDash(kTerm, at(fc::CaseFs, c))
                .value(kFactor, at(fc::CaseFtMin, c))
                .value(kFactor, at(fc::CaseFtMax, c))
                .value(kStress, at(fc::CaseSigmaFtMin, c))
                .value(kStress, at(fc::CaseSigmaFtMax, c))
                .value(kStress, at(fc::CaseStAllow, c))
                .positiveOrDash(kStress, at(fc::CaseStbAllow, c));
        });
    }

    // V_MB0097: per case the shell's membrane, bending and total stress with its allowable,
    // then the channel's; a channel not integral with the tubesheet has four "-".
    void shellAndChannelStresses() {
        units(kStressUnit, 8);
        column(1, kTableCases, [&](long c) {
            for (const FixLoadArray& a :
                 {fc::CaseSigmaSm, fc::CaseSigmaSb, fc::CaseSigmaS, fc::CaseShellAllow})
                l_.value(kTableStress, at(a, c));
            for (const FixLoadArray& a :
                 {fc::CaseSigmaCm, fc::CaseSigmaCb, fc::CaseSigmaC, fc::CaseChannelAllow}) {
                if (r_.tempFlag == 1)
                    l_.dash();
                else
                    l_.value(kTableStress, at(a, c));
            }
        });
    }

    // V_MA0045: cases 1 to 4 with the reduced moduli, the shell and channel terms, the plate
    // coefficients and the pressures and stress of the recalculation.
    void reducedModuli() {
        units(kStressUnit, 2);
        column(1, kModulusCases, [&](long c) {
            l_.value(kRatio, at(fc::CaseFactS, c))
                .value(kRatio, at(fc::CaseFactC, c))
                .value(kTableStress, at(fc::CaseEsStar, c))
                .value(kTableStress, at(fc::CaseEcStar, c))
                .value(kWhole, at(fc::CaseKs, c))
                .value(kWhole, at(fc::CaseKc, c))
                .value(kWhole, at(fc::CaseLambdaS, c));
        });
        column(1, kModulusCases, [&](long c) {
            l_.value(kWhole, at(fc::CaseLambdaC, c));
            for (const FixLoadArray& a :
                 {fc::CaseF, fc::CasePhi, fc::CaseQ1, fc::CaseQZ1, fc::CaseQZ2, fc::CaseU})
                l_.value(kTerm, at(a, c));
        });
        units(kStressUnit, 4);
        column(1, kModulusCases, [&](long c) {
            l_.value("E00L1200", at(fc::CasePwFinal, c))
                .value("E00L1200", at(fc::CasePrimFinal, c))
                .value("E00L1200", at(fc::CasePeFinal, c))
                .value(kWhole, at(fc::CaseQ2Final, c))
                .value(kTerm, at(fc::CaseQ3Final, c))
                .value(kTerm, at(fc::CaseFmFinal, c))
                .value(kTableStress, at(fc::CaseSigma, c));
        });
    }

    // The column-m rows of the joint tables for cases first to last; a joint type without a
    // column prints 0.
    void jointCaseRows(long m, long first, long last) {
        for (const JointCaseTable t : {JointCaseTable::AllowDesign, JointCaseTable::AllowTest,
                                       JointCaseTable::LoadFactor, JointCaseTable::LoadLimit})
            column(first, last, [&](long c) {
                l_.value(kWhole, m > 0 ? jointCaseValue(e_, t, m, c) : 0.f);
            });
    }

    // V_MB0016: the tube loads of cases 1 to 8 against the allowable loads of the unit's
    // joint type, then every joint type's allowable loads at the case of the largest tube
    // load (case 1 when no load is positive), marked "*" where that load exceeds them.
    void jointLoads() {
        const JointColumn j = jointColumn(e_);
        float largest = 0.f;
        long largestCase = 0;
        for (long c = 1; c <= kTableCases; ++c) {
            const float load = at(fc::CaseJointLoad, c);
            if (load > largest) largest = load, largestCase = c;
        }
        const long shown = largestCase > 0 ? largestCase : 1;
        const bool noMarks = e_.run.rc(rc::DesignCodeCopy) == kNoJointMarks;
        const auto markOf = [&](float load) -> std::string_view {
            if (noMarks) return kDash;
            return largest > load ? "*" : " ";
        };
        l_.text("W00L40", jointTypeText(e_)).unit(kLoadUnit);
        column(1, kTableCases, [&](long c) { l_.value(kWhole, at(fc::CaseJointLoad, c)); });
        jointCaseRows(j.column, 1, kTableCases);
        const int division = nearest(in(in::AsmeDivClass));
        l_.text("W00L33", vvos(e_, kDivisionTextItem + division, kDivisionTextChars))
            .text("W00L10", vvos(e_, kDivisionFlagItem + nearest(in(in::DivisionFlag)),
                                 kDivisionFlagChars));
        // A joint type admitted only with a test has no efficiency without one: "-" and no
        // mark, not an allowable load of 0 that every joint load exceeds.
        const auto entry = [&](float fr, float allowable) {
            l_.valueOrDash(fr > 0.f, kRatio, fr)
                .valueOrDash(fr > 0.f, kWhole, allowable)
                .text("C00L01", fr > 0.f || noMarks ? markOf(allowable) : " ");
        };
        for (long n = 1; n <= tshjoint::kEntries; ++n) {
            entry(jointColumnValue(e_, JointColumnTable::EffDesign, n),
                  jointCaseValue(e_, JointCaseTable::AllowDesign, n, shown));
            entry(jointColumnValue(e_, JointColumnTable::EffTest, n),
                  jointCaseValue(e_, JointCaseTable::AllowTest, n, shown));
        }
    }

    // V_MB0001: the required thickness of the flanged extension of this tubesheet.
    void flangedExtension() {
        flangedExtensionFields(l_, e_, r_.side);
    }

    // V_MA0001: the fin model of the tubesheet metal temperature, with the formulas of the
    // pitch cell by the tube layout (half a cell per tube in a triangular layout).
    void temperatureCalculation() {
        const auto u = [&](long n) { return e_.uhx.rpt(n); };
        const bool wide = u(uhxrpt::PatternCode) <= kWideLayout;  // not a number: square
        std::string_view area = wide ? "0.433*p**2-Pi/8*d**2" : "p**2-Pi/4*d**2";
        std::string_view perimeter = wide ? "(Pi*d*L)/2" : "Pi*d*L";
        if (e_.report.rtfFlag > 0) {
            area = wide ? "EQUATION00165" : "EQUATION00167";
            perimeter = wide ? "EQUATION00164" : "EQUATION00166";
        }
        finModelFields(l_, e_, {area, perimeter, uhxrpt::TubeInsideDiameter2, uhxrpt::FinEta});
    }

    // V_MA0002: the fluid, face and metal temperatures of the governing case.
    void caseTemperatures() {
        caseTemperatureFields(l_, e_, governingForTemperatures(), uhxrpt::CaseMeanTemp);
    }

    // V_MB0054: the untubed region of this tubesheet as a flat plate; the plate has no
    // joint, its efficiency E (word 1.5 of the record as the report holds it) is 1.
    void untubedRegion() {
        e_.store.in(rec::TshModulus) = kPlateJointEfficiency;
        const auto& rpt = e_.tubesheets.report.words;
        const auto side = [&](long first) { return untubedSideValue(e_, first, r_.side); };
        l_.value(kDimension, rpt(tshrpt::ShortSpan), kLengthUnit)
            .value(kDimension, rpt(tshrpt::LongSpan), kLengthUnit)
            .value("E00A1300", rpt(tshrpt::PressureUsed), kStressUnit)
            .value("E00A1300", side(tshrpt::Allowable), kStressUnit)
            .value(kFactor, rpt(tshrpt::FactorC))
            .value(kFactor, w(rec::TshModulus))
            .value(kFactor, rpt(tshrpt::FactorZRaw))
            .value(kFactor, rpt(tshrpt::FactorZ))
            .value(kDimension, side(tshrpt::GasketDiameter), kLengthUnit)
            .value(kDimension, side(tshrpt::Perimeter), kLengthUnit)
            .value("E00A0000", side(tshrpt::BoltLoad), kFlangeLoadUnit)
            .value(kDimension, side(tshrpt::LeverArm), kLengthUnit)
            .value(kDimension, side(tshrpt::ThkShortSpan), kLengthUnit);
    }

    // The governing-case marks of the user cases: the governing case keeps the mark of the
    // load-case tables, and with a given thickness (word 2.77 above 0) every case whose
    // check failed on it gets "***" too; marks already set stay.
    void markUserCases() {
        auto& row = r_.marks[kGoverningMarks];
        const bool given = w(rec::GivenThickness) > 0.f;
        for (long c = kFirstUserCase; c <= kLastUserCase; ++c) {
            const bool marked = c == r_.govCase || (given && at(fixresult::Failed, c) > 0.f);
            if (marked) row[static_cast<std::size_t>(c - 1)] = kMark;
        }
    }

    // V_MB0057: the user load cases 9 to 13 with their pressures, temperatures and the
    // tubesheet results.
    void userCases() {
        markUserCases();
        l_.text("W00L01", r_.configLetter)
            .unit("D00L43")
            .unit(kTemperatureUnit)
            .unit(kPressureUnit)
            .unit(kLengthUnit);
        marks(CaseMarkRow::Fourth);
        caseNames(false);
        nonZeroColumn("E00L1300", fc::CasePt, r_.unitFactor);
        nonZeroColumn("E00L1300", fc::CasePs, r_.unitFactor);
        column(kFirstUserCase, kLastUserCase, [&](long c) {
            nonZeroOrDash("E00L1100", jointLoadCase(e_, JointLoadTable::TubeTemp, c));
        });
        column(kFirstUserCase, kLastUserCase, [&](long c) {
            nonZeroOrDash("E00L1100", jointLoadCase(e_, JointLoadTable::ShellTemp, c));
        });
        nonZeroColumn("E00L8300", fc::CaseGamma);
        nonZeroColumn(kStress, fc::CaseSigmaOrig);
        nonZeroColumn(kStress, fc::CaseSigmaAllow);
        userColumn("E00L8200", fc::CaseHBend);
        nonZeroColumn(kStress, fc::CaseTau);
        nonZeroColumn(kStress, fc::CaseTauAllow);
        nonZeroColumn("E00L8200", fc::CaseHShear);
        column(kFirstUserCase, kLastUserCase,
               [&](long c) { nonZeroOrDash("E00L8200", at(fixresult::H, c)); });
    }

    // V_MB0095: the tube, shell and channel stresses of the user cases with their marks.
    void userCaseStresses() {
        caseNames(false);
        // The page text is shared with the UHX-13 form, which marks the governing tube case
        // of each column: the largest tube stress of the report's tube marks goes there.
        marks(CaseMarkRow::Tube);
        for (const FixLoadArray& a :
             {fc::CaseSigmaFtMin, fc::CaseSigmaFtMax, fc::CaseStAllow, fc::CaseStbAllow})
            userColumn(kStress, a);
        marks(CaseMarkRow::Shell);
        userColumn(kStress, fc::CaseSigmaS);
        userColumn(kStress, fc::CaseShellAllow);
        marks(CaseMarkRow::Channel);
        userColumn(kStress, fc::CaseSigmaC);
        userColumn(kStress, fc::CaseChannelAllow);
    }

    // V_MB0096: the axial membrane stress of the shell in the user cases, and its
    // compressive check where it is negative.
    void userCaseShell() {
        l_.unit(kStressUnit);
        caseNames(true);
        column(kFirstUserCase, kLastUserCase,
               [&](long c) { l_.value(kStress, std::fabs(at(fc::CaseWord292, c))); });
        userColumn(kStress, fc::CaseWord291);
        l_.value(kFactor, e_.master.M(cells::tubesheet::BandJointFactor));
        column(kFirstUserCase, kLastUserCase, [&](long c) {
            const float sm = at(fc::CaseWord292, c);
            l_.valueOrDash(sm < 0.f, kStress, sm);
        });
        column(kFirstUserCase, kLastUserCase, [&](long c) {
            l_.valueOrDash(at(fc::CaseWord292, c) < 0.f, kStress, -at(fc::CaseWord293, c));
        });
    }

    // V_MB0146: the joint loads of the user cases against the unit's joint type.
    void userCaseJointLoads() {
        const JointColumn j = jointColumn(e_);
        l_.text("W00L40", jointTypeText(e_));
        caseNames(true);
        l_.unit(kLoadUnit);
        column(kFirstUserCase, kLastUserCase,
               [&](long c) { l_.value(kWhole, at(fc::CaseJointLoad, c)); });
        jointCaseRows(j.column, kFirstUserCase, kLastUserCase);
    }

    Engine& e_;
    FixedDiv2Report& r_;
    ValueLine l_;
};

}  // namespace

void fixedClosingPages(Engine& e, FixedDiv2Report& r, std::string_view key) {
    ClosingPages(e, r).write(key);
}

}  // namespace kalvo::uhxreport
