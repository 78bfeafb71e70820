// The bellows expansion joint pages of the detailed report: the unreinforced, reinforced and
// toroidal bellows as the bellows design left them in key 118. The report builds the texts
// that go with the form, the forming and the material, and prints every value as stored.

#include <string>
#include <string_view>

#include "core/input_ids.h"
#include "core/records/expjoint.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "expjoints/records.h"
#include "expjoints/report/expjoint_report.h"
#include "expjoints/report/pageline.h"
#include "materials/prop.h"
#include "report/vocab.h"

namespace kalvo {

namespace {

namespace bw = expjrec::BellowsRecord;
using ejreport::PageLine;

constexpr long kUnreinforced = 3, kReinforced = 4, kToroidal = 6;
constexpr long kAnnealedAbove = 1;      // heat-treatment input: above 1 is annealed
constexpr long kAustenitic = 3;         // material type index of the austenitic polynomial
constexpr std::size_t kNameChars = 50;  // of the 80-character material name
constexpr std::size_t kShortComponentName = 20;

// The texts of one call, built afresh each time.
struct Texts {
    std::string_view limit, forming, clause, digit, meanDiameter, ringStress;
    std::string_view ysmFirst, ysmSecond;
    float ysm = 0.f;
    std::string component, bellowsName, ringName, collarName;
};

std::string materialName(Engine& e, float material, float temperature) {
    PROP(e, propcode::Name, material, temperature, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, kNameChars));
}

bool blank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

Texts buildTexts(Engine& e, long form) {
    const CompRecord& r = e.store.in;
    Texts t;
    const bool annealed = toInt(e.input.cell(in::BellowsHeatTreatment)) > kAnnealedAbove;
    t.limit = annealed ? "0.75 * Sy" : "2.3 * Sy";
    t.forming = annealed ? "annealed" : "as-formed";
    if (form == kUnreinforced || form == kReinforced) {
        t.clause = form == kUnreinforced ? "26-6.2." : "26-7.2.";
        t.digit = form == kUnreinforced ? "6" : "7";
        t.meanDiameter = "Db + w + n*t";
    }
    if (form == kToroidal)
        t.ringStress = r(bw::ToroidalGeometry(1)) > r(bw::ToroidalGeometry(5))
                           ? "Dr*(Lr+0.5*Lg+n*t)/(2*Ar)*P"
                           : "Dr*(Lrt+Lg+2*n*t)/(2*Art)*P";
    // A material type index below 3 has no polynomial: blanks and 0.
    const long type = toInt(r(bw::MaterialTypeIndex));
    if (type == kAustenitic) {
        t.ysmFirst = "1+9.94*(Kf*etaf)-7.59*(Kf*etaf)**2";
        t.ysmSecond = "-2.4*(Kf*etaf)**3+2.21*(Kf*etaf)**4";
        t.ysm = r(bw::YsmAustenitic);
    } else if (type > kAustenitic) {
        t.ysmFirst = "1+6.8*(Kf*etaf)-9.11*(Kf*etaf)**2";
        t.ysmSecond = "+9.73*(Kf*etaf)**3-6.43*(Kf*etaf)**4";
        t.ysm = r(bw::YsmNickel);
    }
    const float temperature = r(bw::DesignTemperature);
    t.bellowsName = materialName(e, r(bw::Material), temperature);
    t.ringName = materialName(e, r(bw::RingMaterial), temperature);
    t.collarName = materialName(e, r(bw::CollarMaterial), temperature);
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

class BellowsPages {
  public:
    BellowsPages(Engine& e, std::string_view code, const Texts& t)
        : e_(e), code_(code), t_(t), r_(e.store.in) {}

    void materialsAndGeometry() {
        PageLine p(e_);
        p.text("W00L20", std::string_view(t_.component).substr(0, kShortComponentName))
            .text("W00L09", t_.forming)
            .text("W00L50", t_.bellowsName);
        nameOrDash(p, t_.ringName);
        nameOrDash(p, t_.collarName);
        p.num("E00A1400", w(bw::DesignPressure), uStress)
            .num(kLength, w(bw::WorkingDiameter), uLength)
            .num(kLength, w(bw::CorrodedShellThickness), uLength)
            .num(kLength, w(bw::CorrodedShellDiameter), uLength)
            .num(kLength, w(bw::ConvolutionHeight), uLength)
            .num(kLength, w(bw::Pitch), uLength)
            .num(kFineLength, w(bw::PlyThickness), uLength)
            .num(kCount, w(bw::Plies))
            .num(kCount, w(bw::Convolutions))
            .num(kFineLength, w(bw::AbsMovement), uLength)
            .numOrDash(kFineLength, w(bw::EndTangentLength), uLength)
            .numOrDash(kFineLength, w(bw::CollarLength), uLength)
            .num(kStress, w(bw::Yield), uStress)
            .numOrDash(kFineLength, w(bw::CollarThickness), uLength)
            .num(kTemperature, w(bw::DesignTemperature), uTemperature)
            .num(kStress, w(bw::AllowableStress), uStress)
            .num(kTemperature, w(bw::AmbientTemperature), uTemperature)
            .num(kModulus, w(bw::Modulus), uStress)
            .num(kModulus, w(bw::AmbientModulusCopy), uStress)
            .num(kModulus, w(bw::CollarModulus), uStress)
            .num(kFineRatio, w(bw::FatigueFactorKg))
            .num(kFineRatio, w(bw::Poisson))
            .numOrDash(kModulus, w(bw::CollarAllowable), uStress)
            .numOrDash(kModulus, w(bw::RingAllowableCopy), uStress)
            .text("W00L18", t_.meanDiameter)
            .num(kFineLength, w(bw::MeanDiameter), uLength);
        show(p, "V_MA0074");

        PageLine q(e_);
        q.num(kFineLength, w(bw::CollarThicknessStart), uLength)
            .numOrDash(kFineLength, w(bw::CollarMeanDiameter), uLength)
            .numOrDash(kFineLength, w(bw::CollarAreaCopy), uArea)
            .num(kFineLength, w(bw::ThinnedPlyThickness), uLength)
            .num(kFineLength, w(bw::ConvolutionArea), uArea)
            .num(kFineRatio, w(bw::TangentFactor));
        show(q, "V_MA0075");
    }

    void limits() {
        PageLine p(e_);
        p.num(kFineRatio, w(bw::ConvolutionsTimesPitch))
            .num(kFineRatio, w(bw::ThreeDiameters))
            .num(kFineLength, w(bw::MaxPlyThickness), uLength)
            .num(kFineLength, w(bw::TotalThickness), uLength)
            .num(kFineLength, w(bw::MaxPlyThickness), uLength)
            .num(kCount, w(bw::Plies))
            .num(kFineLength, w(bw::ShellDecayLength), uLength);
        show(p, "V_MA0129");
    }

    void shape() {
        PageLine p(e_);
        p.text("W00L07", t_.clause)
            .num(kFineLength, w(bw::CrestRadius), uLength)
            .num(kFineLength, w(bw::RootRadius), uLength)
            .num(kFineLength, w(bw::MeanRadius), uLength)
            .num(kFineLength, w(bw::ThreePlyThickness), uLength)
            .num(kCount, w(bw::ShapeCheckWord))
            .num(kLength, w(bw::ConvolutionHeight), uLength)
            .num(kLength, w(bw::ThirdDiameter), uLength);
        show(p, "V_MA0076");
    }

    void tangentAndCollar(std::string_view key) {
        PageLine p(e_);
        p.text("W00L01", t_.digit).text("W00L01", t_.digit);
        const float s1 = w(bw::TangentHoopStress);
        if (s1 > 0.f)
            p.num(kStress, s1, uStress).num(kStress, s1, uStress);
        else
            p.dash().dash();
        p.num(kStress, w(bw::AllowableStress), uStress)
            .text("W00L01", t_.digit)
            .numOrDash(kStress, w(bw::CollarHoopStress), uStress)
            .num(kCount, w(bw::CollarFactor))
            .numOrDash(kStress, w(bw::CollarHoopStress), uStress)
            .num(kStress, w(bw::CollarLimit), uStress);
        show(p, key);
    }

    void unreinforced() {
        newPage();
        PageLine p(e_);
        p.num(kStress, w(bw::EndHoopStress), uStress)
            .num(kStress, w(bw::EndHoopStress), uStress)
            .num(kStress, w(bw::AllowableStress), uStress)
            .num(kStress, w(bw::IntermediateHoopStress), uStress)
            .num(kRatio, w(bw::Cp))
            .num(kStress, w(bw::IntermediateHoopStress), uStress)
            .num(kStress, w(bw::AllowableStress), uStress)
            .num(kStress, w(bw::MeridionalMembraneStress), uStress)
            .num(kStress, w(bw::MeridionalBendingStress), uStress)
            .num("E00L2200", w(bw::Km))
            .num(kStress, w(bw::MeridionalSum), uStress)
            .num(kStress, w(bw::MeridionalLimit), uStress);
        show(p, "V_MA0089");

        PageLine y(e_);
        y.text("W00L36", t_.ysmFirst)
            .text("W00L36", t_.ysmSecond)
            .num(kRatio, t_.ysm)
            .num(kRatio, w(bw::Ysm))
            .num(kRatio, w(bw::FactorKf))
            .num(kRatio, w(bw::FormingStrain));
        show(y, "V_MA0148");

        PageLine c(e_);
        c.text("W00L45", "0.34*Pi*Kb/(N*q)")
            .num(kStress, w(bw::ColumnInstabilityPressure), uStress)
            .num(kStress, w(bw::DesignPressure), uStress)
            .num(kStress, w(bw::ColumnInstabilityPressure), uStress)
            .text("W00L10", t_.limit)
            .num(kStress, w(bw::YieldLimit), uStress);
        show(c, "V_MA0091");

        newPage();
        PageLine i(e_);
        i.num(kStress, w(bw::InPlaneInstabilityPressure), uStress)
            .num(kRatio, w(bw::Alpha))
            .num(kRatio, w(bw::Delta))
            .num(kStress, w(bw::DesignPressure), uStress)
            .num(kStress, w(bw::InPlaneInstabilityPressure), uStress)
            .num(kFineLength, w(bw::EquivalentDiameter), uLength)
            .num(kFineLength, w(bw::EquivalentThickness), uLength)
            .num(kRatio, w(bw::MomentOfInertia));
        show(i, "V_MA0107");

        PageLine f(e_);
        f.num(kRatio, w(bw::Cf))
            .num(kStress, w(bw::DeflectionMembraneStress), uStress)
            .num(kRatio, w(bw::Cd));
        fatigue(f.num(kStress, w(bw::DeflectionBendingStress), uStress)
                    .num(kStress, w(bw::TotalStressRange), uStress));
        show(f, "V_MA0108");

        newPage();
        PageLine k(e_);
        stiffness(k);
        show(k, "V_MA0090");
    }

    void reinforced() {
        newPage();
        PageLine p(e_);
        p.num(kStress, w(bw::PressureDmq), uForce).num(kArea, w(bw::AreaRatioCopy), uArea);
        if (w(bw::GivenRingArea) > 0.f)
            p.dash().dash().num(kArea, w(bw::GivenRingArea), uArea);
        else
            p.num(kArea, w(bw::DefaultRingArea), uArea)
                .num(kLength, w(bw::RingRadius), uLength)
                .dash();
        p.num(kRatio, w(bw::CrCoefficient))
            .num(kRatio, w(bw::CrUnit))
            .num(kRatio, w(bw::Cp))
            .num(kRatio, w(bw::Cf))
            .num(kRatio, w(bw::Cd))
            .num(kStress, w(bw::RingHoopStress), uStress)
            .num(kStress, w(bw::RingHoopStress), uStress)
            .num(kStress, w(bw::AllowableStress), uStress)
            .num(kStress, w(bw::MeridionalMembraneStress), uStress)
            .num(kStress, w(bw::MeridionalBendingStress), uStress)
            .num("E00L2200", w(bw::Km))
            .num(kStress, w(bw::MeridionalSum), uStress)
            .num(kStress, w(bw::MeridionalLimit), uStress);
        show(p, "V_MA0124");

        PageLine q(e_);
        q.num(kStress, w(bw::RingMemberStress), uStress)
            .num(kCount, w(bw::RingFactor))
            .num(kStress, w(bw::RingMemberStress), uStress)
            .num(kStress, w(bw::RingFactor) * w(bw::RingAllowableCopy), uStress)
            .num(kStress, w(bw::ColumnInstabilityPressure), uStress)
            .num(kStress, w(bw::DesignPressure), uStress)
            .num(kStress, w(bw::ColumnInstabilityPressure), uStress)
            .num(kFineLength, w(bw::EquivalentDiameter), uLength)
            .num(kFineLength, w(bw::EquivalentThickness), uLength)
            .num(kRatio, w(bw::MomentOfInertia));
        show(q, "V_MA0125");

        newPage();
        PageLine f(e_);
        fatigue(f.num(kStress, w(bw::DeflectionMembraneStress), uStress)
                    .num(kStress, w(bw::DeflectionBendingStress), uStress)
                    .num(kStress, w(bw::TotalStressRange), uStress));
        show(f, "V_MA0126");
        PageLine k(e_);
        stiffness(k);
        show(k, "V_MA0127");
    }

    void toroidal() {
        PageLine p(e_);
        p.text("W00L24", t_.component)
            .text("W00L50", t_.bellowsName)
            .text("W00L50", t_.collarName)
            .num("E00A1400", w(bw::DesignPressure), uStress)
            .num(kLength, w(bw::WorkingDiameter), uLength)
            .num(kLength, w(bw::CorrodedShellThickness), uLength)
            .num(kLength, w(bw::CorrodedShellDiameter), uLength)
            .num(kLength, w(bw::Pitch), uLength)
            .num(kLength, w(bw::RingTangentLength), uLength)
            .num(kFineLength, w(bw::PlyThickness), uLength)
            .num(kCount, w(bw::Plies))
            .num(kCount, w(bw::Convolutions))
            .num(kFineLength, w(bw::AbsMovement), uLength)
            .num(kLength, w(bw::ToroidalRadius), uLength)
            .num(kFineLength, w(bw::CollarThickness), uLength)
            .num(kLength, w(bw::ToroidalLength), uLength)
            .num(kFineLength, w(bw::CollarArea), uArea)
            .num(kTemperature, w(bw::DesignTemperature), uTemperature)
            .num(kStress, w(bw::AllowableStress), uStress)
            .num(kTemperature, w(bw::AmbientTemperature), uTemperature)
            .num(kModulus, w(bw::Modulus), uStress)
            .num(kFineRatio, w(bw::FatigueFactorKg))
            .num(kFineRatio, w(bw::Poisson))
            .num(kModulus, w(bw::CollarAllowable), uStress)
            .num(kFineLength, w(bw::CollarMeanDiameter), uLength)
            .num(kModulus, w(bw::AmbientModulusCopy), uStress)
            .num(kModulus, w(bw::CollarModulus), uStress)
            .num(kFineLength, w(bw::ToroidalGeometry(1)), uLength)
            .num(kFineLength, w(bw::ToroidalGeometry(2)), uArea)
            .num(kFineLength, w(bw::MeanDiameter), uLength)
            .num(kFineLength, w(bw::ThinnedPlyThickness), uLength);
        show(p, "V_MA0128");
        limits();
        PageLine g(e_);
        g.num(kFineLength, w(bw::ToroidalGeometry(3)), uLength)
            .num(kFineLength, w(bw::ToroidalGeometry(4)), uLength)
            .num(kFineLength, w(bw::ShellDecayLength), uLength);
        show(g, "V_MA0147");

        newPage();
        PageLine c(e_);
        c.num(kStress, w(bw::TangentHoopStress), uStress)
            .num(kStress, w(bw::TangentHoopStress), uStress)
            .num(kStress, w(bw::AllowableStress), uStress)
            .num(kStress, w(bw::CollarHoopStress), uStress)
            .num(kCount, w(bw::CollarFactor))
            .num(kStress, w(bw::CollarHoopStress), uStress)
            .num(kStress, w(bw::CollarLimit), uStress);
        show(c, "V_MA0130");
        PageLine s(e_);
        s.num(kStress, w(bw::RingHoopStress), uStress)
            .num(kStress, w(bw::RingHoopStress), uStress)
            .num(kStress, w(bw::AllowableStress), uStress)
            .num(kStress, w(bw::MeridionalMembraneStress), uStress)
            .num(kStress, w(bw::MeridionalMembraneStress), uStress)
            .num(kStress, w(bw::AllowableStress), uStress)
            .text("W00L27", t_.ringStress)
            .num(kStress, w(bw::ToroidalCollarStress), uStress)
            .num(kFineLength, w(bw::ToroidalGeometry(1)), uLength)
            .num(kFineLength, w(bw::ToroidalGeometry(5)), uLength)
            .num(kStress, w(bw::ToroidalCollarStress), uStress)
            .num(kStress, w(bw::CollarAllowable), uStress)
            .num(kStress, w(bw::ColumnInstabilityPressure), uStress)
            .num(kStress, w(bw::DesignPressure), uStress)
            .num(kStress, w(bw::ColumnInstabilityPressure), uStress);
        show(s, "V_MA0131");

        newPage();
        PageLine d(e_);
        d.num(kRatio, w(bw::ToroidalRatioCopy))
            .num(kRatio, w(bw::B1))
            .num(kStress, w(bw::DeflectionMembraneStress), uStress)
            .num(kRatio, w(bw::B2))
            .num(kStress, w(bw::DeflectionBendingStress), uStress)
            .num(kStress, w(bw::TotalStressRange), uStress);
        show(d, "V_MA0132");
        PageLine f(e_);
        fatigue(f);
        f.num(kRatio, w(bw::B3)).num(kStress, w(bw::WorkingStiffness), uLineForce);
        show(f, "V_MA0133");
    }

    void newPage() { NEWPAG(e_, 1, -2); }

  private:
    float w(long word) const { return r_(word); }
    void show(PageLine& p, std::string_view key) { p.show(code_, key); }
    static void nameOrDash(PageLine& p, std::string_view name) {
        if (blank(name))
            p.dash();
        else
            p.text("W00L50", name);
    }
    // Kg, Sf, Ko, So, then the allowable and the required cycles.
    PageLine& fatigue(PageLine& p) {
        return p.num(kRatio, w(bw::FatigueFactorKg))
            .num(kStress, w(bw::FatigueStress), uStress)
            .num(kStress, w(bw::FatigueKo), uStress)
            .num(kStress, w(bw::FatigueSo), uStress)
            .num(kCount, w(bw::EvaluatedCycles))
            .num(kCount, w(bw::RequiredCyclesCopy));
    }
    // C1, C2, Cf and the axial stiffness Kb.
    PageLine& stiffness(PageLine& p) {
        return p.num(kRatio, w(bw::C1))
            .num(kRatio, w(bw::C2))
            .num(kRatio, w(bw::Cf))
            .num(kStress, w(bw::WorkingStiffness), uLineForce);
    }

    Engine& e_;
    std::string_view code_;
    const Texts& t_;
    const CompRecord& r_;
};

}  // namespace

void RBELL(Engine& e, std::string_view pageCode) {
    readJointRecord(e, expjrec::JointKey);
    const long form = toInt(e.store.in(bw::FormCode));
    // The unreinforced bellows has no reinforcing member: its material and Sr show "-".
    if (form == kUnreinforced) e.store.in(bw::RingAllowableCopy) = 0.f;
    Texts texts = buildTexts(e, form);
    if (form == kUnreinforced) texts.ringName.clear();

    BellowsPages pages(e, pageCode, texts);
    pages.newPage();
    if (form == kUnreinforced || form == kReinforced) {
        pages.materialsAndGeometry();
        pages.limits();
        pages.newPage();
        pages.shape();
        pages.tangentAndCollar(form == kUnreinforced ? "V_MA0088" : "V_MA0151");
    }
    if (form == kUnreinforced) pages.unreinforced();
    if (form == kReinforced) pages.reinforced();
    if (form == kToroidal) pages.toroidal();
}

}  // namespace kalvo
