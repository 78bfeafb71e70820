// The flanged-and-flued expansion joint pages of the detailed report: the joint as designed
// (key 118) and as corroded (key 119), each with its data, ratios, knuckle case, stiffness,
// loads per case, plate constants, flange and straight-flange stresses, fatigue and the
// stress points of both cylinders. Every number is printed as stored; the report derives
// only the allowables of the cylinder points and a few scaled values.

#include <array>
#include <string>
#include <string_view>

#include "core/cells/expjoint.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/expjoint.h"
#include "core/records/tsfix.h"
#include "core/records/tsfixcases.h"
#include "engine.h"
#include "expjoints/opercases.h"
#include "expjoints/records.h"
#include "expjoints/report/expjoint_report.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/reportfile.h"
#include "report/vocab.h"

namespace kalvo {

namespace {

namespace fw = expjrec::FluedRecord;
namespace ej = cells::expjoint;

constexpr long kCases = fw::kCases;
// Scale for very small quantities such as flexibilities and displacements: a stored 2.5e-6 prints
// as 2.5. Only the printed number is scaled; the record keeps its value.
constexpr float kMillion = 1.0e6f;
constexpr float kPlateBScale = 1000.f;  // plate constant B printed in thousands
constexpr float kDefaultFactor = 1.5f;  // factors A and B when not given
constexpr float kOn = 2.f;              // switch inputs
constexpr float kUsCustomary = 1.f;
// Vocabulary records of V_VVOD: the pass labels and the cylinder row labels.
constexpr int kNewLabel = 707, kCorrodedLabel = 708, kCylinderLabel = 239;  // + cylinder j
constexpr std::size_t kRowLabelChars = 5;
// The fixed-tubesheet case block: header elements of the columns (design entries 1 to 3,
// cases 1 onward from element 4), and the case order of the case columns.
constexpr std::array<long, 7> kHeaderOrder = {4, 2, 1, 3, 6, 5, 7};
// Cases in printed order for columns 5 to 7. They must stay in step with the last three entries of
// kHeaderOrder: elements 6, 5 and 7 are cases 3, 2 and 4, since case 1 is element 4.
constexpr std::array<long, 3> kLaterCases = {3, 2, 4};
constexpr std::array<long, 2> kCaseTableItem = {2, 4};  // by pass

// kLen goes with values that carry their own unit key; kRat and kFine go with values printed
// without one.
constexpr std::string_view kLen = "F00A8200", kRat = "F00L4400", kFine = "F00L8800";
constexpr std::string_view uLength = "D00L01", uStress = "D00L28", uLineForce = "D00L37";
constexpr std::string_view uMoment = "D00L39", uStressLabel = "D00L48";

// One object prints both passes. It holds a reference to the store's input record, so w() reads
// whatever record is loaded at that moment, and the caller must load the record of a pass before
// calling pass().
class JointPages {
  public:
    JointPages(Engine& e, std::string_view code) : e_(e), code_(code), r_(e.store.in) {
        const auto& m = e.master;
        // Factors A and B fall back to 1.5 when the master value is zero or negative. C is taken
        // as it stands, because pointAllowable() treats a C that is not positive as not given.
        A_ = m.M(ej::FluedFactor4) > 0.f ? m.M(ej::FluedFactor4) : kDefaultFactor;
        B_ = m.M(ej::FluedFactor5) > 0.f ? m.M(ej::FluedFactor5) : kDefaultFactor;
        C_ = m.M(ej::FluedFactor6);
    }

    void pass(long p) {
        // The per-pass state is set before any page is opened, since the page methods read it
        // instead of taking arguments. p is 1 for the new joint and 2 for the corroded one.
        pass_ = p;
        const bool corroded = p == 2;
        label_ = std::string(
            VocabLine("V_VVOD", e_.report.vocab.setD.c, corroded ? kCorrodedLabel : kNewLabel));
        const auto& m = e_.master;
        // The corroded thicknesses come from the master, the new ones from the joint record. The
        // outer inside diameter below comes from the record in both passes, under a different
        // word.
        tf_ = corroded ? m.M(ej::FluedCorrodedFlangeThk) : w(fw::FlangeThickness);
        outer_ = corroded ? m.M(ej::FluedCorrodedOuterThk) : w(fw::OuterThickness);
        outerID_ = w(corroded ? fw::OuterIDCorroded : fw::OuterIDNew);
        givenRate_ =
            e_.input.cell(corroded ? in::ExpJointRateCorrodedGiven : in::ExpJointRateNewGiven);

        // Each NEWPAG starts a page that the calls up to the next one share, so these calls and
        // their order fix the page layout of a pass.
        NEWPAG(e_, 1, -2);
        data();
        ratios();
        NEWPAG(e_, 1, -2);
        knuckle();
        stiffness();
        NEWPAG(e_, 1, -2);
        loads();
        plateConstants();
        NEWPAG(e_, 1, -2);
        flangeStresses();
        straightFlanges();
        NEWPAG(e_, 1, -2);
        cylinder(1);
        cylinder(2);
    }

  private:
    float w(long word) const { return r_(word); }
    // Opens a line with the pass label as its first item. Methods that use it print a layout that
    // names the pass; the others open a plain line, which has one item less.
    PageLine labelled() {
        auto p = PageLine::opened(e_);
        p.text("W00L12", label_);
        return p;
    }
    void show(PageLine& p, std::string_view key) { p.show(code_, key); }
    // Prints one value per case from kCases consecutive record words, starting at the word of case
    // 1. It fits only quantities stored case after case; for other index orders, or computed
    // values, use cases().
    PageLine& row(PageLine& p, std::string_view token, long first, float scale = 1.f) {
        for (long c = 1; c <= kCases; ++c) p.value(token, w(first + c - 1) * scale);
        return p;
    }
    // Calls value(c) for cases 1 to kCases in order, so the caller may compute, scale or repeat a
    // number instead of reading consecutive words.
    template <typename F>
    PageLine& cases(PageLine& p, std::string_view token, F value) {
        for (long c = 1; c <= kCases; ++c) p.value(token, value(c));
        return p;
    }

    void data() {
        PageLine p = labelled();
        // The units are given once at the head of the line, and the values that follow carry none.
        // The order of the calls is the order of the items on the line, so a value moved here ends
        // up in another place of the layout.
        p.unit(uLength).unit(uStressLabel);
        p.value(kFine, tf_)
            .value("F00L8200", w(fw::JointOD))
            .value(kFine, w(fw::InnerKnuckleRadius))
            .value(kFine, w(fw::InnerFlangeLength))
            .value(kFine, w(fw::Thickness(1)))
            .value(kFine, w(fw::MeanRadius(2)))
            .value(kFine, outer_)
            .value("F00L8200", outerID_)
            .value(kFine, w(fw::OuterKnuckleRadius))
            .value(kFine, w(fw::OuterFlangeLength))
            .value(kFine, w(fw::Thickness(2)))
            .value(kFine, w(fw::KnuckleSideLength(1)))
            .value(kFine, w(fw::ShellThickness))
            .value("F00L8100", w(fw::ShellID))
            .value(kFine, w(fw::OuterHalfWidth))
            .value(kFine, w(fw::ShellLength))
            .value(kFine, w(fw::MeanRadius(1)))
            .value(kFine, w(fw::KnuckleSideLength(2)))
            .value("F00L0000", w(fw::CylinderModulus(1)))
            .value("F00L0000", w(fw::CylinderModulus(2)))
            .value(kFine, w(fw::CylinderLength(1)))
            .value(kFine, w(fw::CylinderLength(2)))
            .value(kFine, w(fw::Beta(1)));
        // Beta(1) was already added at the end of the chain above, so only cylinder 2 adds its
        // beta here. The result is beta and four ratios for cylinder 1, then the same five for
        // cylinder 2.
        for (const long j : {1L, 2L}) {
            if (j == 2) p.value(kFine, w(fw::Beta(2)));
            p.value(kFine, w(fw::FoundationCorrection(j)))
                .value(kFine, w(fw::KnuckleLengthRatio(j)))
                .value(kFine, w(fw::ThicknessRatio(j)))
                .value(kFine, w(fw::ModulusRatio(j)));
        }
        // From here the values of cylinder 1, cylinder 2 and the plate alternate, and some pairs
        // use different tokens for the two cylinders. That is why they are written out and not
        // looped over j.
        p.value("F00L0000", w(fw::Rigidity(1)))
            .value("F00L2200", w(fw::SinSinh(1)))
            .value(kFine, w(fw::FitA(1)))
            .value(kFine, w(fw::FitB(1)))
            .value(kFine, w(fw::FitC(1)))
            .value("F00L0000", w(fw::Rigidity(2)))
            .value(kFine, w(fw::SinSinh(2)))
            .value(kFine, w(fw::FitA(2)))
            .value(kFine, w(fw::FitB(2)))
            .value(kFine, w(fw::FitC(2)))
            .value("F00L0000", w(fw::PlateRigidity))
            .value("F00L2200", w(fw::CosCosh(1)));
        // These eight neighbours share one token and need no scale, so a loop over their words
        // keeps them in sequence.
        for (const long word :
             {fw::FitD(1), fw::CorrectionExponent(1), fw::Lambda(1), fw::CosCosh(2), fw::FitD(2),
              fw::CorrectionExponent(2), fw::Lambda(2), fw::SinhPlusSin(1)})
            p.value(kFine, w(word));
        // Flexibilities and the plate terms next to them are printed in millionths, while the
        // ratios between them stay unscaled. A new entry has to choose the matching form.
        p.value(kFine, w(fw::EdgeFlexibility(1)) * kMillion)
            .value("F00L2200", w(fw::A21) * kMillion)
            .value("F00L1000", w(fw::PlateB2))
            .value(kFine, w(fw::SinhMinusSinRatio(1)))
            .value("F00L2200", w(fw::SinhPlusSin(2)))
            .value(kFine, w(fw::EdgeFlexibility(2)) * kMillion)
            .value("F00L2200", w(fw::A22) * kMillion)
            .value("F00L1000", w(fw::PlateB3))
            .value(kFine, w(fw::SinhMinusSinRatio(2)))
            .value(kFine, w(fw::CoshPlusCosRatio(1)))
            .value(kFine, w(fw::PlateM))
            .value("F00L2200", w(fw::A23) * kMillion)
            .value(kFine, w(fw::Rho))
            .value(kFine, w(fw::CoshMinusCosRatio(1)))
            .value(kFine, w(fw::CoshPlusCosRatio(2)))
            .value(kFine, w(fw::PlateQ))
            .value("F00L6600", w(fw::PlateDelta) * kMillion)
            .value(kFine, w(fw::G0))
            .value(kFine, w(fw::CoshMinusCosRatio(2)))
            .value("F00L2200", w(fw::A11) * kMillion)
            .value(kFine, w(fw::X1))
            .value(kFine, w(fw::G1))
            .value("F00L2200", w(fw::A12) * kMillion)
            .value(kFine, w(fw::X2))
            .value(kFine, w(fw::G2))
            .value("F00L2200", w(fw::A13) * kMillion)
            .value("F00L8000", w(fw::PlateB1))
            .value(kFine, w(fw::G3));
        show(p, "V_MA0022");
    }

    void ratios() {
        auto p = PageLine::opened(e_);
        p.value(kLen, w(fw::ShellID), uLength)
            .value(kLen, tf_, uLength)
            .value(kLen, w(fw::InnerKnuckleMean), uLength)
            .value(kLen, w(fw::OuterKnuckleMean), uLength)
            .value(kLen, w(fw::RadialSpan), uLength);
        // Walks the record word by word from the first ratio to the last, so it depends on these
        // words being adjacent and in printing order. A word inserted between them in the record
        // would add an item to this line.
        for (long word = fw::LengthOverShellID(1); word <= fw::ShellIDOverFlange; ++word)
            p.value(kRat, w(word));
        p.value(kLen, w(fw::LengthFactor(1)), uLength).value(kLen, w(fw::LengthFactor(2)), uLength);
        show(p, "V_MA0117");
    }

    // The table term and flange thickness of the first chart, then its three values.
    PageLine& firstChart(PageLine& p) {
        // Returns the line, so the chart helpers can be nested and further values chained on. The
        // outermost call adds its values last.
        return p.value(kLen, w(fw::TableKnuckleTerm), uLength)
            .value(kLen, w(fw::TableFlangeThickness), uLength)
            .value(kRat, w(fw::FirstTableX))
            .value(kRat, w(fw::FirstTableY))
            .value(kRat, w(fw::FirstTableFactor));
    }
    PageLine& outerChart(PageLine& p) {
        return p.value(kLen, w(fw::OuterKnuckleTerm), uLength)
            .value(kLen, w(fw::TableFlangeThickness), uLength)
            .value(kRat, w(fw::OuterTermOverFlange))
            .value(kRat, w(fw::OuterTermOverSpan))
            .value(kRat, w(fw::SecondTableOuter));
    }
    PageLine& radii(PageLine& p) {
        return p.value(kLen, w(fw::InnerKnuckleRadius), uLength)
            .value(kLen, w(fw::OuterKnuckleRadius), uLength);
    }

    void knuckle() {
        const float ra = w(fw::InnerKnuckleRadius), rb = w(fw::OuterKnuckleRadius);
        // The two radii choose one of five layouts. With inner and outer radius 2 and 2 it is
        // V_MA0118, 2 and 3 V_MA0119, 0 and 3 V_MA0121, 2 and 0 V_MA0122, and 0 and 0 V_MA0123. A
        // radius counts as present only when it is above zero.
        if (ra > 0.f && rb > 0.f) {
            PageLine p = labelled();
            firstChart(radii(p));
            // Equal radii need just the first chart and one thin-shell factor. The comparison is
            // exact, so radii that differ in the last digit take the longer form with the outer
            // and inner charts.
            if (ra == rb) {
                p.value(kRat, w(fw::ThinShellFactorA)).value(kRat, w(fw::RawStiffnessFactor));
                show(p, "V_MA0118");
                return;
            }
            outerChart(p)
                .value(kLen, w(fw::InnerKnuckleTerm), uLength)
                .value(kLen, w(fw::TableFlangeThickness), uLength)
                .value(kRat, w(fw::InnerTermOverFlange))
                .value(kRat, w(fw::InnerTermOverSpan))
                .value(kRat, w(fw::SecondTableInner))
                .value(kRat, w(fw::ThinShellFactorA))
                .value(kRat, w(fw::RawStiffnessFactor));
            show(p, "V_MA0119");
            return;
        }
        // At most one radius is positive from here on, so the order of the next two tests does not
        // matter. These three layouts carry no pass label.
        auto p = PageLine::opened(e_);
        if (rb > 0.f) {
            firstChart(p).value(kRat, w(fw::ThinShellFactorB)).value(kRat, w(fw::RawStiffnessFactor));
            show(p, "V_MA0121");
        } else if (ra > 0.f) {
            outerChart(firstChart(p))
                .value(kRat, w(fw::ThinShellFactorA))
                .value(kRat, w(fw::ThinShellFactorB))
                .value(kRat, w(fw::RawStiffnessFactor));
            show(p, "V_MA0122");
        } else {
            // With no knuckle the radii are still printed as stored, and the two length factors
            // take the place of the chart values.
            radii(p)
                .value(kLen, w(fw::LengthFactor(1)), uLength)
                .value(kLen, w(fw::LengthFactor(2)), uLength)
                .value(kRat, w(fw::RawStiffnessFactor));
            show(p, "V_MA0123");
        }
    }

    void stiffness() {
        auto p = PageLine::opened(e_);
        // Follows the plate factors through to the spring rate. The raw stiffness factor that ends
        // every knuckle() layout appears again here, which ties the two sections on this page
        // together.
        p.value(kLen, w(fw::MeanRadius(1)), uLength)
            .value("F00A0000", w(fw::PlateRigidity), uMoment)
            .value(kRat, w(fw::X1))
            .value("F00L4000", w(fw::PlateB1))
            .value(kRat, w(fw::X2))
            .value("F00L4000", w(fw::PlateB2))
            .value(kRat, w(fw::RawStiffnessFactor))
            .value("F00L4000", w(fw::PlateB3))
            .value("F00L0000", w(fw::Elements))
            .value("F00A0000", w(fw::FlangePairStiffness), uLineForce)
            .value("F00A0000", w(fw::SpringRate), uLineForce);
        show(p, "V_MA0120");
    }

    void loads() {
        const auto& inputs = e_.input;
        // The case block needs the governing-case switch at 2 and the raised-allowable switch at
        // anything but 2. The same flag picks the layout at the end, because the block puts 28
        // more items (four rows of seven) in the middle of the line; the two uses must stay
        // together.
        const bool caseBlock = inputs.cell(in::GoverningCasePick) == kOn &&
                               inputs.cell(in::RaisedAllowableOption) != kOn;
        PageLine p = labelled();
        p.value("F00L0000", w(fw::SpringRate))
            .value(kFine, w(fw::ShellPressure))
            .value(kFine, w(fw::TubePressure))
            .positiveOrDash("F00L0000", givenRate_)
            .value(kFine, w(fw::EffectiveShellPressure))
            .value(kFine, w(fw::EffectiveTubePressure))
            .value(kFine, w(fw::ThermalPressure));
        if (caseBlock) fixedCaseBlock(p);
        row(p, "F00L2200", fw::AxialLineLoad(1));
        row(p, "F00L2200", fw::AxialLoadPressure(1));
        row(p, "F00L2000", fw::EdgeMomentInner(1));
        row(p, "F00L2000", fw::EdgeMomentOuter(1));
        row(p, "F00L2000", fw::FreeDisplacementInner(1), kMillion);
        row(p, "F00L2000", fw::FreeDisplacementOuter(1), kMillion);
        row(p, kFine, fw::PlateRotationInner(1));
        row(p, kFine, fw::PlateRotationOuter(1));
        show(p, caseBlock ? "V_MA0019" : "V_MA0023");
    }

    // The temperatures, thermal pressures and differential expansions of the fixed-tubesheet
    // design: columns 1, 5, 6 and 7 the cases 1, 3, 2 and 4, columns 2 to 4 the design entries.
    void fixedCaseBlock(PageLine& p) {
        ExpJointCaseCom& x = e_.expjoints.expJointCases;
        // Two rows of seven temperatures, shell then tube, both in the column order of
        // kHeaderOrder.
        for (const long column : {tsfix::HeaderShellTemp, tsfix::HeaderTubeTemp})
            for (const long element : kHeaderOrder) p.value("F00L2200", x.head(column, element));
        const FixedOperCases oper(x);
        // pass_ counts from 1 and the array from 0: the new joint reads item 2 and the corroded
        // joint item 4.
        const long item = kCaseTableItem[static_cast<std::size_t>(pass_ - 1)];
        // Columns 2 to 4 are design entries and not cases, so they get dashes. Without them the
        // later cases would slide left, away from the temperatures above.
        p.value("F00L2200", oper.thermalPressure(1, item, pass_)).dash().dash().dash();
        for (const long c : kLaterCases) p.value("F00L2200", oper.thermalPressure(c, item, pass_));
        // The expansion is looked up by case alone, unlike the thermal pressure, which also
        // depends on the pass.
        p.value(kRat, x.deltaL(1)).dash().dash().dash();
        for (const long c : kLaterCases) p.value(kRat, x.deltaL(c));
    }

    void plateConstants() {
        PageLine p = labelled();
        p.unit(uStress);
        row(p, "F00L0000", fw::PlateConstantA(1));
        // Constant B is divided by 1000 for print: a stored 250000 shows as 250.
        row(p, "F00L0000", fw::PlateConstantB(1), 1.f / kPlateBScale);
        row(p, kFine, fw::PlateConstantC(1));
        row(p, "F00L0000", fw::PlateConstantD(1));
        for (long s = 1; s <= 3; ++s) row(p, "F00L8100", fw::FlangeRadius(s, 1));
        p.value(kLen, w(fw::MeanRadius(1)), uLength)
            .value(kLen, w(fw::MeanRadius(2)), uLength)
            .value(kLen, w(fw::CylinderLength(1)), uLength)
            .value(kLen, w(fw::KnuckleSideLength(1)), uLength)
            .value(kLen, w(fw::CylinderLength(2)), uLength)
            .value(kLen, w(fw::KnuckleSideLength(2)), uLength)
            .value(kLen, w(fw::LengthCap(1)), uLength)
            .value(kLen, w(fw::LengthCap(2)), uLength);
        show(p, "V_MA0039");
    }

    void flangeStresses() {
        PageLine p = labelled();
        p.unit(uStress);
        // For each of the three flange points the stress row is followed directly by its allowable
        // row. These allowables are read from the record, whereas the cylinder pages compute
        // theirs.
        for (long s = 1; s <= 3; ++s) {
            row(p, "F00L0200", fw::FlangeBendingStress(s, 1));
            row(p, "F00L0200", fw::FlangeStressAllowable(s, 1));
        }
        p.positiveOrDash("F00L2200", w(fw::RcTypeHigh)).positiveOrDash("F00L2200", w(fw::RcTypeLow));
        show(p, "V_MA0096");
    }

    void straightFlanges() {
        auto p = PageLine::opened(e_);
        p.unit(uStress);
        row(p, "F00L0200", fw::InnerFlangeStress(1));
        row(p, "F00L0200", fw::OuterFlangeStress(1));
        p.unit(uStress)
            .value("F00L0200", w(fw::LargestFlangeStress))
            .value("F00L0200", w(fw::LargestInnerStress))
            .value("F00L0200", w(fw::LargestOuterStress))
            .unit(uStress)
            .value("F00L0000", w(fw::JointModulus))
            .value("F00L0000", w(fw::ShellModulus))
            .value("F00L0000", w(fw::OuterModulus));
        // One reduction factor serves the flange, inner and outer columns, so it is printed three
        // times to fill the row under the three stresses and moduli. The required cycles below are
        // repeated for the same reason.
        for (int i = 0; i < 3; ++i) p.value("F00L1100", w(fw::FatigueReduction));
        p.value("F00L0000", w(fw::FlangeCycles))
            .value("F00L0000", w(fw::InnerFlangeCycles))
            .positiveOrDash("F00L0000", w(fw::OuterFlangeCycles));
        for (int i = 0; i < 3; ++i) p.value("F00L0000", w(fw::RequiredCycles));
        // Any unit code up to 1, zero included, selects the US customary layout; larger codes
        // select the other one. The values are the same for both.
        const bool us = e_.run.rc(rc::UnitSystemCopy) <= kUsCustomary;
        show(p, us ? "V_MA0007" : "V_MA0006");
    }

    // The allowable of the cylinder points in case c: S times factor A (case 2) or B (cases
    // 3 and 4); S times C when C is given, else the secondary-stress allowable.
    float pointAllowable(long c) const {
        // With S at 20000 and A not given, case 2 allows 20000 * 1.5 = 30000. Case 1 and any case
        // above 4 reach the last line: a C of 2 gives 40000, while a C of zero gives the stored
        // secondary allowable.
        const float S = w(fw::AllowableStress);
        if (c == 2) return S * A_;
        if (c == 3 || c == 4) return S * B_;
        return C_ > 0.f ? S * C_ : w(fw::SecondaryAllowable);
    }

    void cylinder(long j) {
        // Cylinder 1 takes vocabulary record 240 and cylinder 2 record 241, cut to the first five
        // characters.
        const std::string rowLabel(
            VocabLine("V_VVOD", e_.report.vocab.setD.c, kCylinderLabel + static_cast<int>(j))
                .substr(0, kRowLabelChars));
        PageLine p = labelled();
        // Each of the two stress points of the cylinder repeats the whole block, label and unit
        // included, so the layout receives two blocks of the same shape.
        for (long s = 1; s <= 2; ++s) {
            p.text("C00L05", rowLabel).unit(uStress);
            cases(p, "F00L0200", [&](long c) { return w(fw::CylinderHoopStress(s, j, c)); });
            // The allowable depends only on the case, so both points and both cylinders show the
            // same row.
            cases(p, "F00L0200", [&](long c) { return pointAllowable(c); });
            cases(p, "F00L0000",
                  [&](long c) { return w(fw::PointFreeDisplacement(s, j, c)) * kMillion; });
            cases(p, "F00L0000", [&](long c) { return w(fw::FoundationC1(s, j, c)) * kMillion; });
            cases(p, "F00L0000", [&](long c) { return w(fw::FoundationC2(s, j, c)) * kMillion; });
            // This quantity has no case index; the one stored value is repeated across the columns
            // so that the row keeps its full width.
            cases(p, kFine, [&](long) { return w(fw::BetaRemainder(s, j)); });
            cases(p, "F00L0000",
                  [&](long c) { return w(fw::FoundationDeflection(s, j, c)) * kMillion; });
        }
        // Writes the allowable of the last case back into the loaded record, the one place where
        // these pages change it. Both cylinder calls of a pass store the same value.
        e_.store.in(fw::LastPointAllowable) = pointAllowable(kCases);
        show(p, "V_MA0040");
    }

    Engine& e_;
    std::string_view code_;
    // Refers to the same record as e_.store.in, so a newly loaded record and the write in
    // cylinder() are both seen through w().
    CompRecord& r_;
    float A_ = kDefaultFactor, B_ = kDefaultFactor, C_ = 0.f;
    long pass_ = 1;
    std::string label_;
    // Set anew by pass() each time; the zeros only cover the time before the first pass.
    float tf_ = 0.f, outer_ = 0.f, outerID_ = 0.f, givenRate_ = 0.f;
};

}  // namespace

std::int64_t REXJT(Engine& e, std::string_view pageCode) {
    // Built before any joint record is read, which works because the constructor takes only the
    // record's reference and the factors from the master.
    JointPages pages(e, pageCode);
    std::int64_t status = 0;
    for (const long p : {1L, 2L}) {
        status = readJointRecord(e, p == 1 ? expjrec::JointKey : expjrec::CorrodedJointKey);
        // A nonzero read status leaves out the pages of that pass, but the loop goes on to the
        // next. The status returned is the one from the corroded read.
        if (status == 0) pages.pass(p);
        // The break separates the new joint from the corroded one, so it comes once, after the
        // first pass, whether or not that pass printed pages.
        if (p == 1) ReportComponentBreak(e);
    }
    return status;
}

}  // namespace kalvo
