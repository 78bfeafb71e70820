// The skirt pages of the "DetSupports" section (EN 13445-3 clause 16.14): the data and loads,
// the junction to the vessel by type A, B or C, the skirt at its access opening with its
// buckling stress and the interaction there, the anchor bolts and the concrete, and the base
// ring with the plate, gussets, chairs or top ring of its arrangement ("V_EN0134" to
// "V_EN0169"). Every number is a word of SkirtResults as the design left it, in the job's
// units; the report only picks the formula texts that go with them and marks each stress
// above its limit (the over-limit mark on the page, a warning in the messages).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/support.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "run/messages.h"
#include "supports/rvsup.h"

namespace kalvo {
namespace {

namespace sk = suprec::skirt;

constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kSectionModulus = "D00L06",
                           kStress = "D00L28", kMoment = "D00L39", kModulus = "D00L48",
                           kForce = "D00L55";
constexpr std::string_view kLengthValue = "E00A8200", kStressValue = "E00A0200",
                           kForceValue = "E00A0000", kFactor = "E00L8200", kRatio = "E00L3300",
                           kCount = "E00L0000";
constexpr std::size_t kNameChars = 60;
// The over-limit mark: text 30 of the 4-character section of the summary set.
constexpr int kMarkSection = 5, kMarkEntry = 30;
// The material group whose reference stress is the yield strength divided by 1.25.
constexpr std::int64_t kReducedGroup = 3;
// The limits of the buckling formulas (EN 13445-3, 16.14-16 to 16.14-19) and the ratio
// eB / DB that divides the two knuckle-coefficient formulas of a type B junction.
constexpr float kSlenderLimit = 424.f, kAlphaKLimit = 0.5f, kThinEnd = 0.008f;
// The concrete grades 1 to 4, three characters each.
constexpr std::string_view kGrades = "C20C25C30C35";
constexpr std::size_t kGradeChars = 3;

// A formula text: its plain form and its key in the rich-text formula set.
struct Formula {
    std::string_view text, key;
};

// The capacity terms of a type A junction, case p and case q, each plain and with the
// ratio f/fT of two allowable stresses.
constexpr Formula kT1{"(2*eB**2-em_1p**2-em_2**2)*DB", "EQUATION00518"};
constexpr Formula kT1Ratio{"(f/fT)*(2*eB**2-em_1p**2-em_2**2)*DB", "EQUATION00519"};
constexpr Formula kT2{"0.5*(eZ**2-em_3p**2)*DZ", "EQUATION00520"};
constexpr Formula kT2Ratio{"0.5*(f/fT)*(eZ**2-em_3p**2)*DZ", "EQUATION00521"};
constexpr Formula kT3{"(2*eB**2-em_1q**2-em_2**2)*DB", "EQUATION00522"};
constexpr Formula kT3Ratio{"(f/fT)*(2*eB**2-em_1q**2-em_2**2)*DB", "EQUATION00523"};
constexpr Formula kT4{"0.5*(eZ**2-em_3q**2)*DZ", "EQUATION00524"};
constexpr Formula kT4Ratio{"0.5*(f/fT)*(eZ**2-em_3q**2)*DZ", "EQUATION00525"};

// The knuckle coefficient of a type B junction, with the suffix of its equation number.
struct Coefficient {
    Formula formula;
    std::string_view suffix;
};
constexpr Coefficient kPolynomial{{"9.3341-2.2877*y+0.33714*y**2", "EQUATION00526"}, "33"};
constexpr Coefficient kExponentialSum{
    {"6.37181*(2.71828**(-16.1*y))+3.6366*(2.71828**(-1.61536*y))+6.6736", "EQUATION00527"},
    "34"};
constexpr Coefficient kLinear{{"4.2-0.2*y", "EQUATION00528"}, "35"};
constexpr Coefficient kExponential{{"1.51861*(2.71828**(-4.2335*y))+3.994", "EQUATION00529"},
                                   "36"};
constexpr Formula kThick{"eB/DB > 0.008:", "EQUATION00530"};
constexpr Formula kThin{"eB/DB <= 0.008:", "EQUATION00531"};

// The texts of a type B junction by the type code of the dished end, with the coefficient
// formulas the design evaluates for it (thick end, thin end).
struct DishedEnd {
    long code;
    std::string_view digit, text;
    Coefficient thick, thin;
};
constexpr std::array<DishedEnd, 2> kDishedEnds{{
    {static_cast<long>(code::Shape::Ellipsoidal), "3", "For Korbbogen/Elliptical type ends",
     kLinear, kExponential},
    {static_cast<long>(code::Shape::Torispherical), "2", "For Kloepper/Torishperical type ends",
     kPolynomial, kExponentialSum},
}};

// The buckling groups of page V_EN0150: the plain text with its token, the key.
struct Group {
    std::string_view token, text, key;
};
constexpr Group kReducedYield{"W00L10", "Rp02T/1.25", "EQUATION00532"};
constexpr Group kYield{"W00L05", "Rp02T", "EQUATION00533"};
constexpr Group kStocky{"W00L12", "DZ/eZ <= 424", "EQUATION00534"};
constexpr Group kStockyAlpha{"W00L30", "0.83/(SQRT(1.0+0.005*(DZ/eZ)))", "EQUATION00535"};
constexpr Group kSlender{"W00L11", "DZ/eZ > 424", "EQUATION00536"};
constexpr Group kSlenderAlpha{"W00L29", "0.7/(SQRT(1.0+0.005*(DZ/eZ)))", "EQUATION00537"};
constexpr Group kLowAlphaK{"W00L13", "alpha*K < 0.5", "EQUATION00538"};
constexpr Group kLowReduction{"W00L18", "(0.75*alpha*K)/1.5", "EQUATION00539"};
constexpr Group kHighAlphaK{"W00L14", "alpha*K >= 0.5", "EQUATION00540"};
constexpr Group kHighReduction{"W00L35", "(1.0-(0.4123/((alpha*K)**0.6)))/1.5",
                               "EQUATION00541"};

constexpr std::string_view kKeyToken = "W00L13";
constexpr std::string_view kOpeningWarning =
    "*** Warning *** The opening factor term has been exceeded";
constexpr std::string_view kFieldFormula = "2/(1+2*(b2/b8))";

class SkirtPages : public BasicPageLine<SkirtPages> {
  public:
    SkirtPages(Engine& e, std::string_view code)
        : BasicPageLine(e, code),
          r_(e.supports.skirt),
          rich_(e.report.rtfFlag > 0),
          usUnits_(e.input.cell(in::UnitSystem) == 1.f),
          arrangement_(e.input.cell(in::SkirtBaseArrangement)),
          boltField_(r_(sk::BoltField) <= 1.f ? "A" : r_(sk::BoltField) == 2.f ? "B" : " "),
          mark_(VocabText("V_VVOS", e.report.vocab.setS.c, kMarkSection, kMarkEntry)) {
        for (long i = 0; i < 3; ++i) names_[static_cast<std::size_t>(i)] = materialName(w(1 + i));
    }

    void print() {
        data();
        loads();
        junctionStresses();
        contentsStress();
        skirtStresses();
        const char j = r_.junction;
        if (j == 'A') {
            typeA();
        } else if (j == 'B') {
            typeBMoments();
            typeBKnuckle();
        } else if (j == 'C') {
            typeC();
        }
        if (j == 'A') {
            typeACheck();
        } else {
            combined();
        }
        opening();
        buckling();
        interaction();
        bolts();
        preload();
        concrete();
        baseRing();
    }

  private:
    float w(long n) const { return r_(n); }
    float magnitude(long n) const { return std::abs(w(n)); }

    std::string materialName(float material) {
        float temperature = 0.f;
        PROP(engine(), propcode::Name, material, temperature, 0.f, 0.f);
        return std::string(engine().materials.matProp.text.view().substr(0, kNameChars));
    }

    SkirtPages& length(long n) { return value(kLengthValue, w(n), kLength); }
    SkirtPages& stress(long n) { return value(kStressValue, w(n), kStress); }
    SkirtPages& force(long n) { return value(kForceValue, w(n), kForce); }
    SkirtPages& moment(long n) { return value(kForceValue, w(n), kMoment); }
    SkirtPages& ratio(long n) { return value(kRatio, w(n)); }
    SkirtPages& formula(std::string_view plainToken, const Formula& f) {
        return rich_ ? text(kKeyToken, f.key) : text(plainToken, f.text);
    }
    SkirtPages& group(const Group& g) { return formula(g.token, {g.text, g.key}); }

    // A stress v and its limit, then the over-limit mark and a warning when v exceeds it.
    SkirtPages& check(float v, std::string_view token, float limit) {
        value(token, v, kStress).value(kStressValue, limit, kStress);
        if (!(v > limit)) return text("W00L01", " ");
        PUTMSG(engine(), code::msgno::SkirtOverLimit, msg::Warning, 0, 0, 0, v, limit);
        return text("W00L60", mark_);
    }
    SkirtPages& check(float v, float limit) { return check(v, kStressValue, limit); }

    // Page 1: the junction, the materials, the design data and the weights.
    void data() {
        start().text("W00L01", std::string(1, r_.junction));
        for (const auto& name : names_) text("W00L60", name);
        value("E00A1200", w(sk::Pressure), kStress).value("E00A1200", w(sk::TestPressure), kStress);
        for (long n = sk::SkirtOD; n <= sk::ShellMeanDiameter; ++n) length(n);
        stress(sk::JunctionAllowable).length(sk::GussetHeight).stress(sk::SkirtAllowable);
        value("E00A3200", w(sk::KnuckleRadius), kLength);
        stress(sk::SkirtAllowableTube);
        value("E00A3200", w(sk::CrownRadius), kLength);
        force(sk::EmptyWeight).force(sk::LowerWeight).force(sk::ContentsWeight);
        show("V_EN0134");
    }

    void loads() {
        start()
            .force(sk::UpperWeight)
            .moment(sk::Moment)
            .force(sk::AxialForceP)
            .force(sk::AxialForceQ)
            .stress(sk::JunctionStressP)
            .stress(sk::JunctionStressQ);
        show("V_EN0135");
    }

    void junctionStresses() {
        start()
            .check(magnitude(sk::JunctionStressP), w(sk::JunctionAllowable))
            .check(magnitude(sk::JunctionStressQ), w(sk::JunctionAllowable))
            .length(sk::JunctionRequiredP)
            .length(sk::JunctionRequiredQ);
        show("V_EN0136");
    }

    void contentsStress() {
        start()
            .stress(sk::ContentsStress)
            .check(magnitude(sk::ContentsStress), w(sk::JunctionAllowable))
            .length(sk::ContentsRequired);
        show("V_EN0137");
    }

    void skirtStresses() {
        start()
            .stress(sk::SkirtStressP)
            .stress(sk::SkirtStressQ)
            .check(magnitude(sk::SkirtStressP), w(sk::SkirtAllowable))
            .check(magnitude(sk::SkirtStressQ), w(sk::SkirtAllowable))
            .length(sk::SkirtRequiredP)
            .length(sk::SkirtRequiredQ);
        show("V_EN0138");
    }

    SkirtPages& moments() {
        return unit(kMoment).value(kCount, w(sk::JunctionMomentP)).value(kCount,
                                                                         w(sk::JunctionMomentQ));
    }

    // Type A: the capacity terms of both cases. The terms of the junction part and of the
    // skirt carry the ratio f/fT where the allowable stress at the tube-side temperature is
    // the higher one. The rich-text page takes the two formulas of a case ahead of its
    // four values.
    void typeA() {
        const float fT = w(sk::SkirtAllowableTube);
        const bool junctionRatio = w(sk::JunctionAllowable) < fT;
        const bool skirtRatio = w(sk::SkirtAllowable) < fT;
        const Formula* terms[2][2] = {
            {junctionRatio ? &kT1Ratio : &kT1, skirtRatio ? &kT2Ratio : &kT2},
            {junctionRatio ? &kT3Ratio : &kT3, skirtRatio ? &kT4Ratio : &kT4}};
        start();
        moments().unit(kSectionModulus);
        for (const int c : {0, 1}) {
            const long first = c == 0 ? sk::CapacityFirstP : sk::CapacityFirstQ;
            const Formula& junction = *terms[c][0];
            const Formula& skirt = *terms[c][1];
            if (rich_) {
                formula(kKeyToken, junction).formula(kKeyToken, skirt);
                for (long k = sk::CapacityRing; k <= sk::CapacitySum; ++k)
                    value(kFactor, w(first + k));
            } else {
                value(kFactor, w(first + sk::CapacityRing))
                    .formula("W00L40", junction)
                    .value(kFactor, w(first + sk::CapacityJunction))
                    .formula("W00L40", skirt)
                    .value(kFactor, w(first + sk::CapacitySkirt))
                    .value(kFactor, w(first + sk::CapacitySum));
            }
        }
        show("V_EN0139");
    }

    void typeBMoments() {
        start()
            .value("E00A8400", w(sk::LeverArm), kLength)
            .value("E00L8400", w(sk::KnuckleCosine));
        moments()
            .value(kFactor, w(sk::TypeBFactor))
            .stress(sk::JunctionBendingP)
            .stress(sk::JunctionBendingQ);
        show("V_EN0140");
    }

    // Type B: the knuckle coefficient of the dished end, with the formula the design used
    // for its type code and its ratio eB / DB. An end of any other type has no coefficient:
    // its texts stay blank.
    void typeBKnuckle() {
        const auto* end = std::find_if(kDishedEnds.begin(), kDishedEnds.end(),
                                       [&](const DishedEnd& d) { return d.code == r_.endType; });
        const float db = w(sk::ShellMeanDiameter);
        const bool thick = db != 0.f && w(sk::JunctionThickness) / db > kThinEnd;
        start().stress(sk::SkirtBendingP).stress(sk::SkirtBendingQ).value(kFactor,
                                                                           w(sk::ThicknessRatio));
        const std::string_view conditionToken = rich_ ? kKeyToken : "W00L15";
        const std::string_view formulaToken = rich_ ? kKeyToken : "W00L70";
        if (end == kDishedEnds.end()) {
            text("W00L01", " ").text("W00L40", " ").text(conditionToken, " ").text(formulaToken,
                                                                                   " ");
            value(kFactor, w(sk::KnuckleCoefficient)).text("W00L02", " ");
        } else {
            const Coefficient& c = thick ? end->thick : end->thin;
            text("W00L01", end->digit)
                .text("W00L40", end->text)
                .formula(conditionToken, thick ? kThick : kThin)
                .formula(formulaToken, c.formula)
                .value(kFactor, w(sk::KnuckleCoefficient))
                .text("W00L02", c.suffix);
        }
        value(kFactor, w(sk::JunctionAngle))
            .value(kFactor, w(sk::ReferenceAngle))
            .stress(sk::KnuckleStress);
        show("V_EN0141");
    }

    void typeC() {
        start();
        moments()
            .stress(sk::JunctionBendingP)
            .stress(sk::JunctionBendingQ)
            .stress(sk::SkirtBendingP)
            .stress(sk::SkirtBendingQ);
        show("V_EN0142");
    }

    // Type A: the bending stress of each case, moment over the capacity term sum.
    void typeACheck() {
        start();
        for (const long n : {sk::JunctionMomentP, sk::JunctionMomentQ}) {
            const long sum = (n == sk::JunctionMomentP ? sk::CapacityFirstP : sk::CapacityFirstQ) +
                             sk::CapacitySum;
            if (w(sum) != 0.f) {
                check(std::abs(w(n)) / w(sum), "E00A0400", w(sk::SkirtAllowableTube));
            } else {
                // No capacity was formed: no stress to compare.
                dash().value(kStressValue, w(sk::SkirtAllowableTube), kStress).text("W00L01", " ");
            }
        }
        show("V_EN0143");
    }

    // Types B and C: the twelve combined stresses, then each against its limit.
    void combined() {
        start()
            .text("W00L01", std::string(1, r_.junction))
            .text("W00L01", r_.junction == 'B' ? "2" : "3");
        for (long k = 1; k <= 4; ++k) stress(sk::Combined(k));
        show("V_EN0144");
        start();
        for (long k = 5; k <= 8; ++k) stress(sk::Combined(k));
        show("V_EN0145");
        start();
        for (long k = 9; k <= 12; ++k) stress(sk::Combined(k));
        show("V_EN0146");
        for (const long first : {1L, 7L}) {
            start();
            for (long k = first; k < first + 6; ++k)
                check(w(sk::Combined(k)), w(sk::CombinedLimit(k)));
            show(first == 1 ? "V_EN0147" : "V_EN0148");
        }
    }

    // The skirt section at its access opening.
    void opening() {
        start();
        for (const long n : {sk::OpeningWidth, sk::FrameThickness, sk::FrameLength,
                             sk::HalfFrameLength, sk::SkirtMeanDiameter, sk::OpeningThickness})
            length(n);
        value(kFactor, w(sk::OpeningHalfAngle));
        for (const long n : {sk::FrameArea, sk::CutShellArea, sk::OpeningArea})
            value(kLengthValue, w(n), kArea);
        for (long n = sk::FrameLever; n <= sk::FibreLarger; ++n) length(n);
        value(kForceValue, w(sk::CutInertia))
            .text("W00L03", usUnits_ ? "in4" : "mm4")
            .value(kForceValue, w(sk::OpeningModulus))
            .text("W00L03", usUnits_ ? "in3" : "mm3");
        show("V_EN0149");
    }

    // The buckling stress of the skirt, with the formulas the design took.
    void buckling() {
        start()
            .force(sk::OpeningWeight)
            .moment(sk::OpeningMoment)
            .stress(sk::Yield)
            .value(kForceValue, w(sk::Modulus), kModulus);
        const bool reduced = r_.materialGroup == kReducedGroup;
        group(reduced ? kReducedYield : kYield)
            .stress(sk::ReferenceStress)
            .text("W00L07", reduced ? "8.4.3-1" : "8.4.2-1")
            .value(kFactor, w(sk::BucklingK));
        const float ez = w(sk::SkirtThickness);
        const bool stocky = ez == 0.f || !(w(sk::SkirtMeanDiameter) / ez > kSlenderLimit);
        group(stocky ? kStocky : kSlender)
            .group(stocky ? kStockyAlpha : kSlenderAlpha)
            .value(kFactor, w(sk::Alpha))
            .text("W00L08", stocky ? "16.14-16" : "16.14-17");
        const bool low = w(sk::Alpha) * w(sk::BucklingK) < kAlphaKLimit;
        group(low ? kLowAlphaK : kHighAlphaK)
            .group(low ? kLowReduction : kHighReduction)
            .value(kFactor, w(sk::Reduction))
            .text("W00L08", low ? "16.14-18" : "16.14-19")
            .stress(sk::CompressiveAllowable)
            .force(sk::AllowableForce)
            .moment(sk::AllowableMoment);
        show("V_EN0150");
    }

    void interaction() {
        start()
            .value(kFactor, w(sk::ForceFactor))
            .value(kFactor, w(sk::MomentFactor))
            .value(kFactor, w(sk::Interaction));
        // The warning line, or a blank field in its place: the page has a marker for it.
        if (w(sk::Interaction) > 1.f)
            text("W00L57", kOpeningWarning);
        else
            text("W00L01", " ");
        show("V_EN0151");
    }

    void bolts() {
        start().force(sk::BoltWeight).moment(sk::BoltMoment);
        for (const long n : {sk::BoltCircle, sk::RingMeanDiameter, sk::BoltDiameter}) length(n);
        value(kCount, w(sk::Bolts))
            .stress(sk::BoltAllowable)
            .value("E00A3300", w(sk::ThreadAllowance), kLength)
            .force(sk::UpliftPerBolt)
            .force(sk::RingLoad)
            .length(sk::BoltRequired);
        show("V_EN0154");
    }

    void preload() {
        start()
            .value("E00L2200", w(sk::PreloadFactor))
            .value("E00L2200", w(sk::TorqueFactor))
            .stress(sk::BoltMaterialAllowable)
            .length(sk::StressDiameter)
            .force(sk::Preload)
            .moment(sk::Torque)
            .value(kLengthValue, w(sk::StressArea), kArea)
            .force(sk::BoltDesignLoad)
            .force(sk::RingDesignLoad);
        show("V_EN0155");
    }

    // The concrete grade the design took: 1 to 4, any other value has no label.
    std::string_view gradeLabel() const {
        const float g = w(sk::ConcreteGrade);
        for (std::size_t k = 1; k <= kGrades.size() / kGradeChars; ++k)
            if (g == static_cast<float>(k))
                return kGrades.substr((k - 1) * kGradeChars, kGradeChars);
        return kDash;
    }

    void concrete() {
        start();
        for (const long n : {sk::BoltStress, sk::BoltAllowable, sk::BearingPressure,
                             sk::ConcreteAllowable})
            stress(n);
        text("W00L03", gradeLabel()).length(sk::RingWidthRequired).length(sk::RingWidth);
        show("V_EN0156");
    }

    // Two columns, with uplift and without: the value of the column the design filled and
    // the "-" in the other (both "-" when it filled neither).
    SkirtPages& columns(long withUplift, long without) {
        if (w(withUplift) > 0.f) return length(withUplift).dash();
        if (w(without) > 0.f) return dash().length(without);
        return dash().dash();
    }
    SkirtPages& stressOrDashes(long n) {
        return w(n) > 0.f ? stress(n).stress(sk::PlateAllowable) : dash().dash();
    }

    void plateThickness(std::string_view key) {
        start().force(sk::UpliftPerBolt);
        columns(sk::PlateRequiredUplift, sk::PlateRequired).length(sk::PlateThickness);
        show(key);
    }
    void plateStress(long withUplift, long without) {
        force(sk::UpliftPerBolt).stressOrDashes(withUplift).stressOrDashes(without);
    }
    void chairPlate() {
        length(sk::ChairPlateRequired)
            .length(sk::PlateThickness)
            .stress(sk::ChairPlateStress)
            .stress(sk::PlateAllowable)
            .ratio(sk::PlateFactor1)
            .length(sk::FieldSpan1);
    }
    void topPlate() {
        start()
            .length(sk::TopPlateRequired)
            .length(sk::TopPlateThickness)
            .stress(sk::TopPlateStress)
            .stress(sk::TopPlateAllowable)
            .ratio(sk::PlateFactor2)
            .length(sk::FieldSpan2)
            .length(sk::FieldProjection);
    }
    SkirtPages& gussets() {
        return start()
            .length(sk::GussetRequired)
            .length(sk::GussetThickness)
            .stress(sk::GussetStress)
            .stress(sk::GussetAllowable);
    }
    void localBending(std::string_view key) {
        start().stress(sk::LocalStress).stress(sk::LocalAllowable);
        for (const long k : {1L, 2L, 4L}) ratio(sk::LocalFactor(k));
        ratio(sk::LocalLoadFactor).ratio(sk::LocalFactor(5)).ratio(sk::LocalFactor(6));
        show(key);
    }

    // The base ring, then the pages of its arrangement (0 taken as 1; above 4 none).
    void baseRing() {
        start();
        for (const long n : {sk::RingWidth, sk::RingProjection, sk::BoltProjection,
                             sk::ChairLength1, sk::ChairWidth, sk::ChairLength2, sk::ChairPitch,
                             sk::BoltPitch, sk::GussetHeight})
            length(n);
        show("V_EN0160");
        const float a = arrangement_;
        if (a <= 1.f) {
            plateThickness("V_EN0152");
            start();
            plateStress(sk::PlateStressUplift, sk::PlateStress);
            show("V_EN0153");
        } else if (a == 2.f) {
            plateThickness("V_EN0157");
            start();
            plateStress(sk::PlateStress2Uplift, sk::PlateStress2);
            text("W00L01", boltField_).ratio(sk::PlateFactor1).ratio(sk::PlateFactor2);
            for (const long n :
                 {sk::FieldSpan1, sk::FieldSpan2, sk::FieldProjection, sk::FieldHole,
                  sk::BoltDiameter})
                length(n);
            show("V_EN0158");
            gussets()
                .text("W00L33", boltField_ == "A" ? kFieldFormula : " ")
                .ratio(sk::FieldFactor)
                .ratio(sk::GussetFactor1)
                .ratio(sk::GussetFactor2);
            show("V_EN0159");
            localBendingA2();
        } else if (a == 3.f) {
            start();
            chairPlate();
            show("V_EN0162");
            topPlate();
            show("V_EN0163");
            gussets().ratio(sk::ChairFactor);
            show("V_EN0164");
            localBending("V_EN0165");
        } else if (a == 4.f) {
            start().text("W00L01", boltField_);
            chairPlate();
            show("V_EN0166");
            topPlate();
            show("V_EN0167");
            gussets().ratio(sk::ChairFactor).ratio(sk::PlateDivisor);
            show("V_EN0168");
            localBending("V_EN0169");
        }
    }

    // Arrangement 2: the local bending of the skirt with its six factors in order.
    void localBendingA2() {
        start().stress(sk::LocalStress).stress(sk::LocalAllowable);
        for (long k = 1; k <= 6; ++k) ratio(sk::LocalFactor(k));
        show("V_EN0161");
    }

    const SkirtResults& r_;
    bool rich_;
    bool usUnits_;
    float arrangement_;
    std::string_view boltField_;
    std::string_view mark_;
    std::array<std::string, 3> names_;
};

}  // namespace

void RSKIRT(Engine& e, std::string_view pageCode, std::int32_t length) {
    const std::string_view code =
        pageCode.substr(0, static_cast<std::size_t>(std::clamp<std::int32_t>(
                               length, 0, static_cast<std::int32_t>(pageCode.size()))));
    e.run.rc(rc::CurrentComponent) = static_cast<float>(slot::FirstSupport);
    SkirtPages(e, code).print();
}

}  // namespace kalvo
