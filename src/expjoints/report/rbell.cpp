// The bellows expansion joint pages of the detailed report: the unreinforced, reinforced and
// toroidal bellows as the bellows design left them in key 118. The report builds the texts
// that go with the form, the forming and the material, and prints every value as stored.

#include <cmath>
#include <string>
#include <string_view>

#include "core/input_ids.h"
#include "core/records/compstore.h"
#include "core/records/expjoint.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "expjoints/records.h"
#include "expjoints/report/expjoint_report.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "materials/notdesigned.h"
#include "materials/prop.h"
#include "report/vocab.h"

namespace kalvo {

namespace {

namespace bw = expjrec::BellowsRecord;

// Turns one stored bellows design into report pages. RBELL reads the record and checks its form
// code, buildTexts prepares the wording that depends on form, heat treatment and material, and
// BellowsPages prints the values in a fixed order with a verdict between a value and its limit.
// Forms 3 and 4 share their opening pages and then part; form 6 has its own sequence and borrows
// only the limits page and some helpers. The pages read CompRecIn directly, so the record must
// stay in the buffer until the last page is out.
constexpr long kUnreinforced = 3, kReinforced = 4, kToroidal = 6;
constexpr long kAnnealedAbove = 1;      // heat-treatment input: above 1 is annealed
constexpr long kAustenitic = 3;         // material type index of the austenitic polynomial
constexpr std::size_t kNameChars = 50;  // of the 80-character material name
constexpr std::size_t kShortComponentName = 20;

// The texts of one call, built afresh each time.
struct Texts {
    // These views point at string literals, so they stay valid when the struct is returned. Those
    // a form does not use stay empty.
    std::string_view limit, forming, clause, digit, meanDiameter, ringStress;
    std::string_view ysmFirst, ysmSecond;
    float ysm = 0.f;
    // Owned copies, because successive material lookups deliver their names through the same PROP
    // text.
    std::string component, bellowsName, ringName, collarName;
};

// The name is taken from the shared PROP result right after the call; a later lookup would replace
// it. At most 50 characters are kept.
std::string materialName(Engine& e, float material, float temperature) {
    PROP(e, propcode::Name, material, temperature, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, kNameChars));
}

// An empty string counts as blank too, since the search then finds nothing.
bool blank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// Besides building the texts, this changes the run's current component for the length of the name
// lookups and puts it back. The joint record must already be in CompRecIn.
Texts buildTexts(Engine& e, long form) {
    const CompRecord& r = e.store.in;
    Texts t;
    // An input of 1 gives "as-formed" and "2.3 * Sy", an input of 2 "annealed" and "0.75 * Sy".
    // This selects wording only; the limit's number is printed from the record.
    const bool annealed = toInt(e.input.cell(in::BellowsHeatTreatment)) > kAnnealedAbove;
    t.limit = annealed ? "0.75 * Sy" : "2.3 * Sy";
    t.forming = annealed ? "annealed" : "as-formed";
    // The toroidal form leaves these three empty, and its pages do not print them.
    if (form == kUnreinforced || form == kReinforced) {
        t.clause = form == kUnreinforced ? "26-6.2." : "26-7.2.";
        t.digit = form == kUnreinforced ? "6" : "7";
        t.meanDiameter = "Db + w + n*t";
    }
    // The wording follows the larger of two stored lengths: 3 against 2 takes the Lr formula,
    // while 2 against 2 takes the Lrt formula because the test is strict. The stress itself is not
    // computed here.
    if (form == kToroidal)
        t.ringStress = r(bw::ToroidalGeometry(1)) > r(bw::ToroidalGeometry(5))
                           ? "Dr*(Lr+0.5*Lg+n*t)/(2*Ar)*P"
                           : "Dr*(Lrt+Lg+2*n*t)/(2*Art)*P";
    // A material type index below 3 has no polynomial: blanks and 0.
    const long type = toInt(r(bw::MaterialTypeIndex));
    // Text and value are chosen together so that the printed polynomial matches the printed
    // number. The text is split in two, the second half starting with its own sign. For Kf*etaf =
    // 0.1 this one gives 1 + 0.994 - 0.0759 - 0.0024 + 0.000221, about 1.9159.
    if (type == kAustenitic) {
        t.ysmFirst = "1+9.94*(Kf*etaf)-7.59*(Kf*etaf)**2";
        t.ysmSecond = "-2.4*(Kf*etaf)**3+2.21*(Kf*etaf)**4";
        t.ysm = r(bw::YsmAustenitic);
    } else if (type > kAustenitic) {
        t.ysmFirst = "1+6.8*(Kf*etaf)-9.11*(Kf*etaf)**2";
        t.ysmSecond = "+9.73*(Kf*etaf)**3-6.43*(Kf*etaf)**4";
        t.ysm = r(bw::YsmNickel);
    }
    // A name lookup that finds no data posts its message for the joint, not for whatever
    // component the output section last left current; the unreinforced bellows has no
    // reinforcing member to name.
    const float temperature = r(bw::DesignTemperature);
    // A reference, so the assignment below changes the run's own word; the saved value has to be
    // put back after the last lookup.
    float& current = e.run.rc(rc::CurrentComponent);
    const float saved = current;
    current = static_cast<float>(slot::ExpansionJoint);
    t.bellowsName = materialName(e, r(bw::Material), temperature);
    // Skipping the lookup leaves the ring name empty, which the page shows as "-", and keeps a
    // message about an absent member from being posted.
    if (form != kUnreinforced) t.ringName = materialName(e, r(bw::RingMaterial), temperature);
    t.collarName = materialName(e, r(bw::CollarMaterial), temperature);
    current = saved;
    t.component = std::string(CompName(e, static_cast<int>(slot::ExpansionJoint)));
    return t;
}

// Stresses and pressures print with no decimals in either unit system, lengths with 8 or
// more (the record's own precision), ratios with 4 or 8.
constexpr std::string_view kStress = "E00A0100", kLength = "E00A8100", kFineLength = "E00A8200";
constexpr std::string_view kArea = "E00A3300", kModulus = "E00A0000", kTemperature = "E00A1100";
constexpr std::string_view kRatio = "E00L4400", kFineRatio = "E00L8800", kCount = "E00L0000";
constexpr std::string_view uLength = "D00L01", uArea = "D00L03", uTemperature = "D00L11";
constexpr std::string_view uStress = "D00L28", uLineForce = "D00L37", uForce = "D00L55";

// Each public method except newPage() writes one or more value lines in the order its page layout
// expects, so a value that does not apply is replaced by a dash rather than left out; dropping it
// would shift those after it. Some methods start with a page break and others rely on their caller
// for it.
class BellowsPages {
  public:
    BellowsPages(Engine& e, std::string_view code, const Texts& t)
        : e_(e), code_(code), t_(t), r_(e.store.in) {}

    // Fills two lines for forms 3 and 4. Optional parts such as the end tangent, the collar and
    // the ring show "-" when their word is not above 0.
    void materialsAndGeometry() {
        auto p = PageLine::opened(e_);
        // The component name is cut to 20 characters here, while toroidal() prints it whole.
        p.text("W00L20", std::string_view(t_.component).substr(0, kShortComponentName))
            .text("W00L09", t_.forming)
            .text("W00L50", t_.bellowsName);
        nameOrDash(p, t_.ringName);
        nameOrDash(p, t_.collarName);
        p.value("E00A1400", w(bw::DesignPressure), uStress)
            .value(kLength, w(bw::WorkingDiameter), uLength)
            .value(kLength, w(bw::CorrodedShellThickness), uLength)
            .value(kLength, w(bw::CorrodedShellDiameter), uLength)
            .value(kLength, w(bw::ConvolutionHeight), uLength)
            .value(kLength, w(bw::Pitch), uLength)
            .value(kFineLength, w(bw::PlyThickness), uLength)
            .value(kCount, w(bw::Plies))
            .value(kCount, w(bw::Convolutions))
            .value(kFineLength, w(bw::AbsMovement), uLength)
            .positiveOrDash(kFineLength, w(bw::EndTangentLength), uLength)
            .positiveOrDash(kFineLength, w(bw::CollarLength), uLength)
            .value(kStress, w(bw::Yield), uStress)
            .positiveOrDash(kFineLength, w(bw::CollarThickness), uLength)
            .value(kTemperature, w(bw::DesignTemperature), uTemperature)
            .value(kStress, w(bw::AllowableStress), uStress)
            .value(kTemperature, w(bw::AmbientTemperature), uTemperature)
            .value(kModulus, w(bw::Modulus), uStress)
            .value(kModulus, w(bw::AmbientModulusCopy), uStress)
            .value(kModulus, w(bw::CollarModulus), uStress)
            .value(kFineRatio, w(bw::FatigueFactorKg))
            .value(kFineRatio, w(bw::Poisson))
            .positiveOrDash(kModulus, w(bw::CollarAllowable), uStress)
            .positiveOrDash(kModulus, w(bw::RingAllowableCopy), uStress)
            .text("W00L18", t_.meanDiameter)
            .value(kFineLength, w(bw::MeanDiameter), uLength);
        show(p, "V_MA0074");

        // A fresh line is needed because the first one has already been handed over.
        auto q = PageLine::opened(e_);
        q.value(kFineLength, w(bw::CollarThicknessStart), uLength)
            .positiveOrDash(kFineLength, w(bw::CollarMeanDiameter), uLength)
            .positiveOrDash(kFineLength, w(bw::CollarAreaCopy), uArea)
            .value(kFineLength, w(bw::ThinnedPlyThickness), uLength)
            .value(kFineLength, w(bw::ConvolutionArea), uArea)
            .value(kFineRatio, w(bw::TangentFactor));
        show(q, "V_MA0075");
    }

    // Used by all three forms: RBELL calls it for 3 and 4, toroidal() between its own pages. It
    // makes no page break itself.
    void limits() {
        auto p = PageLine::opened(e_);
        p.value(kFineRatio, w(bw::ConvolutionsTimesPitch));
        // The verdict stands between the two numbers it compares: 12 against 30 reads "not above",
        // 31 against 30 "ABOVE".
        notAbove(p, w(bw::ConvolutionsTimesPitch), w(bw::ThreeDiameters))
            .value(kFineRatio, w(bw::ThreeDiameters))
            .value(kFineLength, w(bw::MaxPlyThickness), uLength)
            .value(kFineLength, w(bw::TotalThickness), uLength)
            .value(kFineLength, w(bw::MaxPlyThickness), uLength)
            .value(kCount, w(bw::Plies))
            .value(kFineLength, w(bw::ShellDecayLength), uLength);
        show(p, "V_MA0129");
    }

    // Holds two rules that point opposite ways: the mean radius must reach three ply thicknesses,
    // while the convolution height must not exceed a third of the diameter. Equality meets both.
    void shape() {
        auto p = PageLine::opened(e_);
        p.text("W00L07", t_.clause)
            .value(kFineLength, w(bw::CrestRadius), uLength)
            .value(kFineLength, w(bw::RootRadius), uLength)
            .value(kFineLength, w(bw::MeanRadius), uLength);
        notBelow(p, w(bw::MeanRadius), w(bw::ThreePlyThickness))
            .value(kFineLength, w(bw::ThreePlyThickness), uLength)
            .value(kCount, w(bw::ShapeCheckWord))
            .value(kLength, w(bw::ConvolutionHeight), uLength);
        notAbove(p, w(bw::ConvolutionHeight), w(bw::ThirdDiameter))
            .value(kLength, w(bw::ThirdDiameter), uLength);
        show(p, "V_MA0076");
    }

    // The page key comes from the caller because forms 3 and 4 use different layouts for the same
    // values.
    void tangentAndCollar(std::string_view key) {
        auto p = PageLine::opened(e_);
        p.text("W00L01", t_.digit).text("W00L01", t_.digit);
        // The stress appears twice, as a result and again in the check, so its absence needs two
        // dashes to keep the places that follow.
        const float s1 = w(bw::TangentHoopStress);
        if (s1 > 0.f)
            p.value(kStress, s1, uStress).value(kStress, s1, uStress);
        else
            p.dash().dash();
        // The verdict is printed even when the stress showed as dashes; a stress of 0 reads "not
        // above".
        notAbove(p, std::fabs(s1), w(bw::AllowableStress))
            .value(kStress, w(bw::AllowableStress), uStress)
            .text("W00L01", t_.digit)
            .positiveOrDash(kStress, w(bw::CollarHoopStress), uStress);
        // The magnitude is compared, so -12000 against a limit of 15000 counts as 12000 and reads
        // "not above". The stored limit is used as it stands, with the factor printed beside it.
        notAbove(p, std::fabs(w(bw::CollarHoopStress)), w(bw::CollarLimit))
            .value(kCount, w(bw::CollarFactor))
            .positiveOrDash(kStress, w(bw::CollarHoopStress), uStress)
            .value(kStress, w(bw::CollarLimit), uStress);
        show(p, key);
    }

    // Runs after the pages shared with form 4 and makes three page breaks of its own: before the
    // stresses, before in-plane instability and before the stiffness.
    void unreinforced() {
        newPage();
        auto p = PageLine::opened(e_);
        p.value(kStress, w(bw::EndHoopStress), uStress)
            .value(kStress, w(bw::EndHoopStress), uStress);
        // Taking the absolute value holds a compressive stress to the same limit as a tensile one.
        notAbove(p, std::fabs(w(bw::EndHoopStress)), w(bw::AllowableStress))
            .value(kStress, w(bw::AllowableStress), uStress)
            .value(kStress, w(bw::IntermediateHoopStress), uStress)
            .value(kRatio, w(bw::Cp))
            .value(kStress, w(bw::IntermediateHoopStress), uStress);
        notAbove(p, std::fabs(w(bw::IntermediateHoopStress)), w(bw::AllowableStress))
            .value(kStress, w(bw::AllowableStress), uStress)
            .value(kStress, w(bw::MeridionalMembraneStress), uStress)
            .value(kStress, w(bw::MeridionalBendingStress), uStress)
            .value("E00L2200", w(bw::Km));
        meridional(p);
        show(p, "V_MA0089");

        auto y = PageLine::opened(e_);
        // The polynomial's stored value and the record's Ysm are separate words printed side by
        // side. With a material type below 3 the first is 0 and the texts are blank, while Ysm
        // still prints what is stored.
        y.text("W00L36", t_.ysmFirst)
            .text("W00L36", t_.ysmSecond)
            .value(kRatio, t_.ysm)
            .value(kRatio, w(bw::Ysm))
            .value(kRatio, w(bw::FactorKf))
            .value(kRatio, w(bw::FormingStrain));
        show(y, "V_MA0148");

        auto c = PageLine::opened(e_);
        c.text("W00L45", "0.34*Pi*Kb/(N*q)")
            .value(kStress, w(bw::ColumnInstabilityPressure), uStress);
        // column() returns the same line, so the wording of the yield limit and its number follow
        // the pressure check directly.
        column(c).text("W00L10", t_.limit)
            .value(kStress, w(bw::YieldLimit), uStress);
        show(c, "V_MA0091");

        newPage();
        auto i = PageLine::opened(e_);
        i.value(kStress, w(bw::InPlaneInstabilityPressure), uStress)
            .value(kRatio, w(bw::Alpha))
            .value(kRatio, w(bw::Delta))
            .value(kStress, w(bw::DesignPressure), uStress);
        // The roles differ from the stress checks: the design pressure is the value and the stored
        // instability pressure the limit, so 150 against 400 reads "not above".
        notAbove(i, w(bw::DesignPressure), w(bw::InPlaneInstabilityPressure))
            .value(kStress, w(bw::InPlaneInstabilityPressure), uStress)
            .value(kFineLength, w(bw::EquivalentDiameter), uLength)
            .value(kFineLength, w(bw::EquivalentThickness), uLength)
            .value(kRatio, w(bw::MomentOfInertia));
        show(i, "V_MA0107");

        auto f = PageLine::opened(e_);
        f.value(kRatio, w(bw::Cf))
            .value(kStress, w(bw::DeflectionMembraneStress), uStress)
            .value(kRatio, w(bw::Cd));
        // The two stresses are appended while the argument is evaluated, so they come before the
        // fatigue values that fatigue() adds.
        fatigue(f.value(kStress, w(bw::DeflectionBendingStress), uStress)
                    .value(kStress, w(bw::TotalStressRange), uStress));
        show(f, "V_MA0108");

        newPage();
        auto k = PageLine::opened(e_);
        stiffness(k);
        show(k, "V_MA0090");
    }

    // Follows the pages shared with form 3. Ring hoop stress and the ring member check replace the
    // end and intermediate hoop stresses of unreinforced(), and no in-plane check is printed.
    void reinforced() {
        newPage();
        auto p = PageLine::opened(e_);
        // kStress serves only as the number format here; the unit printed with it is a force.
        p.value(kStress, w(bw::PressureDmq), uForce).value(kArea, w(bw::AreaRatioCopy), uArea);
        // Both branches fill three places. A given ring area of 0.75 prints "-", "-", 0.75;
        // without one come the default area, the ring radius and "-".
        if (w(bw::GivenRingArea) > 0.f)
            p.dash().dash().value(kArea, w(bw::GivenRingArea), uArea);
        else
            p.value(kArea, w(bw::DefaultRingArea), uArea)
                .value(kLength, w(bw::RingRadius), uLength)
                .dash();
        p.value(kRatio, w(bw::CrCoefficient))
            .value(kRatio, w(bw::CrUnit))
            .value(kRatio, w(bw::Cp))
            .value(kRatio, w(bw::Cf))
            .value(kRatio, w(bw::Cd))
            .value(kStress, w(bw::RingHoopStress), uStress)
            .value(kStress, w(bw::RingHoopStress), uStress);
        notAbove(p, std::fabs(w(bw::RingHoopStress)), w(bw::AllowableStress))
            .value(kStress, w(bw::AllowableStress), uStress)
            .value(kStress, w(bw::MeridionalMembraneStress), uStress)
            .value(kStress, w(bw::MeridionalBendingStress), uStress)
            .value("E00L2200", w(bw::Km));
        meridional(p);
        show(p, "V_MA0124");

        auto q = PageLine::opened(e_);
        // The limit is formed here from two stored words: a factor of 1 and an allowable of 20000
        // give 20000, and a stress of -18000 then reads "not above". Either branch below fills two
        // places, a verdict and a limit, so the pressures after them keep their positions.
        const float memberLimit = w(bw::RingFactor) * w(bw::RingAllowableCopy);
        q.value(kStress, w(bw::RingMemberStress), uStress)
            .value(kCount, w(bw::RingFactor))
            .value(kStress, w(bw::RingMemberStress), uStress);
        // A ring material without an allowable stress in the data (the run posted its Error
        // and left the ring undesigned) has no limit: the check says so instead of holding
        // S2' against 0.
        if (w(bw::RingAllowableCopy) > 0.f)
            notAbove(q, std::fabs(w(bw::RingMemberStress)), memberLimit)
                .value(kStress, memberLimit, uStress);
        else
            q.text("W00L09", NotDesignedText(e_)).dash();
        q.value(kStress, w(bw::ColumnInstabilityPressure), uStress);
        // The equivalent diameter, thickness and inertia close this line, whereas the unreinforced
        // form prints them with its in-plane check.
        column(q)
            .value(kFineLength, w(bw::EquivalentDiameter), uLength)
            .value(kFineLength, w(bw::EquivalentThickness), uLength)
            .value(kRatio, w(bw::MomentOfInertia));
        show(q, "V_MA0125");

        newPage();
        auto f = PageLine::opened(e_);
        // As in unreinforced(), the stresses are appended first and the fatigue values after them.
        fatigue(f.value(kStress, w(bw::DeflectionMembraneStress), uStress)
                    .value(kStress, w(bw::DeflectionBendingStress), uStress)
                    .value(kStress, w(bw::TotalStressRange), uStress));
        show(f, "V_MA0126");
        auto k = PageLine::opened(e_);
        stiffness(k);
        show(k, "V_MA0127");
    }

    // Prints the whole report of form 6. It starts without a page break because RBELL has just
    // made one, and breaks twice itself, before the stress checks and before the movement
    // stresses.
    void toroidal() {
        auto p = PageLine::opened(e_);
        p.text("W00L24", t_.component)
            .text("W00L50", t_.bellowsName)
            .text("W00L50", t_.collarName)
            .value("E00A1400", w(bw::DesignPressure), uStress)
            .value(kLength, w(bw::WorkingDiameter), uLength)
            .value(kLength, w(bw::CorrodedShellThickness), uLength)
            .value(kLength, w(bw::CorrodedShellDiameter), uLength)
            .value(kLength, w(bw::Pitch), uLength)
            .value(kLength, w(bw::RingTangentLength), uLength)
            .value(kFineLength, w(bw::PlyThickness), uLength)
            .value(kCount, w(bw::Plies))
            .value(kCount, w(bw::Convolutions))
            .value(kFineLength, w(bw::AbsMovement), uLength)
            .value(kLength, w(bw::ToroidalRadius), uLength)
            .value(kFineLength, w(bw::CollarThickness), uLength)
            .value(kLength, w(bw::ToroidalLength), uLength)
            .value(kFineLength, w(bw::CollarArea), uArea)
            .value(kTemperature, w(bw::DesignTemperature), uTemperature)
            .value(kStress, w(bw::AllowableStress), uStress)
            .value(kTemperature, w(bw::AmbientTemperature), uTemperature)
            .value(kModulus, w(bw::Modulus), uStress)
            .value(kFineRatio, w(bw::FatigueFactorKg))
            .value(kFineRatio, w(bw::Poisson))
            .value(kModulus, w(bw::CollarAllowable), uStress)
            .value(kFineLength, w(bw::CollarMeanDiameter), uLength)
            .value(kModulus, w(bw::AmbientModulusCopy), uStress)
            .value(kModulus, w(bw::CollarModulus), uStress)
            .value(kFineLength, w(bw::ToroidalGeometry(1)), uLength)
            .value(kFineLength, w(bw::ToroidalGeometry(2)), uArea)
            .value(kFineLength, w(bw::MeanDiameter), uLength)
            .value(kFineLength, w(bw::ThinnedPlyThickness), uLength);
        show(p, "V_MA0128");
        // The first line is already handed over, so the shared limits page falls between it and
        // the remaining lengths.
        limits();
        auto g = PageLine::opened(e_);
        g.value(kFineLength, w(bw::ToroidalGeometry(3)), uLength)
            .value(kFineLength, w(bw::ToroidalGeometry(4)), uLength)
            .value(kFineLength, w(bw::ShellDecayLength), uLength);
        show(g, "V_MA0147");

        newPage();
        auto c = PageLine::opened(e_);
        c.value(kStress, w(bw::TangentHoopStress), uStress)
            .value(kStress, w(bw::TangentHoopStress), uStress);
        notAbove(c, std::fabs(w(bw::TangentHoopStress)), w(bw::AllowableStress))
            .value(kStress, w(bw::AllowableStress), uStress)
            .value(kStress, w(bw::CollarHoopStress), uStress)
            .value(kCount, w(bw::CollarFactor))
            .value(kStress, w(bw::CollarHoopStress), uStress)
            .value(kStress, w(bw::CollarLimit), uStress);
        show(c, "V_MA0130");
        auto s = PageLine::opened(e_);
        s.value(kStress, w(bw::RingHoopStress), uStress)
            .value(kStress, w(bw::RingHoopStress), uStress);
        notAbove(s, std::fabs(w(bw::RingHoopStress)), w(bw::AllowableStress))
            .value(kStress, w(bw::AllowableStress), uStress)
            .value(kStress, w(bw::MeridionalMembraneStress), uStress)
            .value(kStress, w(bw::MeridionalMembraneStress), uStress);
        // The membrane stress alone is held against S here, not the membrane and bending sum
        // against Km S that meridional() checks for the other forms.
        notAbove(s, std::fabs(w(bw::MeridionalMembraneStress)), w(bw::AllowableStress))
            .value(kStress, w(bw::AllowableStress), uStress)
            .text("W00L27", t_.ringStress)
            .value(kStress, w(bw::ToroidalCollarStress), uStress)
            .value(kFineLength, w(bw::ToroidalGeometry(1)), uLength)
            .value(kFineLength, w(bw::ToroidalGeometry(5)), uLength)
            .value(kStress, w(bw::ToroidalCollarStress), uStress);
        // This stress is held against the collar allowable itself, not the stored collar limit
        // used on the previous line. The two lengths that chose the formula text are printed ahead
        // of the verdict, so a reader can follow the choice.
        notAbove(s, std::fabs(w(bw::ToroidalCollarStress)), w(bw::CollarAllowable))
            .value(kStress, w(bw::CollarAllowable), uStress)
            .value(kStress, w(bw::ColumnInstabilityPressure), uStress);
        column(s);
        show(s, "V_MA0131");

        newPage();
        auto d = PageLine::opened(e_);
        d.value(kRatio, w(bw::ToroidalRatioCopy))
            .value(kRatio, w(bw::B1))
            .value(kStress, w(bw::DeflectionMembraneStress), uStress)
            .value(kRatio, w(bw::B2))
            .value(kStress, w(bw::DeflectionBendingStress), uStress)
            .value(kStress, w(bw::TotalStressRange), uStress);
        show(d, "V_MA0132");
        auto f = PageLine::opened(e_);
        // Here the fatigue values open a line of their own, the movement stresses having gone out
        // on the line before.
        fatigue(f);
        f.value(kRatio, w(bw::B3)).value(kStress, w(bw::WorkingStiffness), uLineForce);
        show(f, "V_MA0133");
    }

    // Public because RBELL makes the breaks around the shared pages.
    void newPage() { NEWPAG(e_, 1, -2); }

  private:
    float w(long word) const { return r_(word); }
    // The reply of the page layer is dropped, so these pages run in a fixed order, unlike those of
    // RBELDN.
    void show(PageLine& p, std::string_view key) { p.show(code_, key); }
    static void nameOrDash(PageLine& p, std::string_view name) {
        if (blank(name))
            p.dash();
        else
            p.text("W00L50", name);
    }
    // The word of a rule "value not above limit" (or "not below"): the page prints it between
    // the two, so that it says whether the value meets the rule.
    static PageLine& notAbove(PageLine& p, float value, float limit) {
        // Equality meets the rule: 100 against 100 reads "not above". A value that is not a number
        // fails the comparison and reads "ABOVE".
        return p.text("W00L09", value <= limit ? "not above" : "ABOVE");
    }
    static PageLine& notBelow(PageLine& p, float value, float limit) {
        // The mirror of notAbove(): equality passes here as well.
        return p.text("W00L09", value >= limit ? "not below" : "BELOW");
    }
    // abs(S3) + abs(S4) against Km S.
    PageLine& meridional(PageLine& p) {
        // No absolute value is taken here, since the stored sum is already one of absolute values.
        p.value(kStress, w(bw::MeridionalSum), uStress);
        return notAbove(p, w(bw::MeridionalSum), w(bw::MeridionalLimit))
            .value(kStress, w(bw::MeridionalLimit), uStress);
    }
    // The design pressure against the allowable pressure for column instability.
    PageLine& column(PageLine& p) {
        // Callers print the allowable pressure first as a result; it appears again here as the
        // limit of the check.
        p.value(kStress, w(bw::DesignPressure), uStress);
        return notAbove(p, w(bw::DesignPressure), w(bw::ColumnInstabilityPressure))
            .value(kStress, w(bw::ColumnInstabilityPressure), uStress);
    }
    // Kg, Sf, Ko, So, then the allowable and the required cycles.
    PageLine& fatigue(PageLine& p) {
        // All three forms use this sequence, so a change of order or format affects three page
        // layouts.
        return p.value(kRatio, w(bw::FatigueFactorKg))
            .value(kStress, w(bw::FatigueStress), uStress)
            .value(kStress, w(bw::FatigueKo), uStress)
            .value(kStress, w(bw::FatigueSo), uStress)
            .value(kCount, w(bw::EvaluatedCycles))
            .value(kCount, w(bw::RequiredCyclesCopy));
    }
    // C1, C2, Cf and the axial stiffness Kb.
    PageLine& stiffness(PageLine& p) {
        // Shared by forms 3 and 4; toroidal() prints the stiffness with B3 instead of these
        // coefficients.
        return p.value(kRatio, w(bw::C1))
            .value(kRatio, w(bw::C2))
            .value(kRatio, w(bw::Cf))
            .value(kStress, w(bw::WorkingStiffness), uLineForce);
    }

    Engine& e_;
    std::string_view code_;
    // Refers to the caller's texts, which must outlive this object.
    const Texts& t_;
    const CompRecord& r_;
};

}  // namespace

// Reads the record, leaves early when there is nothing to print, then builds the texts and runs
// the pages of the form. For the unreinforced form it also sets one word to 0 in the read buffer;
// the stored key is not rewritten.
void RBELL(Engine& e, std::string_view pageCode) {
    const std::int64_t status = readJointRecord(e, expjrec::JointKey);
    // Reading the form before testing the status is sound because a failed read leaves the buffer
    // filled with zeros, which gives form 0.
    const long form = toInt(e.store.in(bw::FormCode));
    // No bellows design stored (the key was never written, or it holds a record of another
    // joint): no pages, rather than a page header over nothing or pages of zeros.
    if (status != compstore::Done ||
        (form != kUnreinforced && form != kReinforced && form != kToroidal))
        return;
    // The unreinforced bellows has no reinforcing member: its material and Sr show "-".
    if (form == kUnreinforced) e.store.in(bw::RingAllowableCopy) = 0.f;
    // The texts are complete before the first page is opened, so the component word is already
    // restored when printing starts.
    Texts texts = buildTexts(e, form);
    if (form == kUnreinforced) texts.ringName.clear();

    BellowsPages pages(e, pageCode, texts);
    // This break serves the first page of whichever form follows; toroidal() depends on it.
    pages.newPage();
    if (form == kUnreinforced || form == kReinforced) {
        pages.materialsAndGeometry();
        pages.limits();
        pages.newPage();
        pages.shape();
        pages.tangentAndCollar(form == kUnreinforced ? "V_MA0088" : "V_MA0151");
    }
    // Exactly one of the three runs, since other form codes have already returned.
    if (form == kUnreinforced) pages.unreinforced();
    if (form == kReinforced) pages.reinforced();
    if (form == kToroidal) pages.toroidal();
}

}  // namespace kalvo
