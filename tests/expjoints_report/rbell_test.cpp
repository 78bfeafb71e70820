// The bellows pages of the report: page order by form, the texts built from the forming
// input, the form, the ring geometry and the material type, the dashes of the unreinforced
// bellows, and that every installed page has a place for each field.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/input_ids.h"
#include "core/records/expjoint.h"
#include "expjoints/records.h"
#include "expjoints/report/expjoint_report.h"
#include "report_fixture.h"

namespace kalvo {
namespace {
namespace rbell_test {

namespace bw = expjrec::BellowsRecord;
using test::number;

// The unreinforced bellows rated at t = 0.05 in on a shell of Ds = 40 in, ts = 0.5 in, with
// w = 1 in, n = 1, N = 2 and an austenitic material (type index 3). Worked by hand:
//   Db = Ds - 2 ts = 39;  Dm = Db + w + n t = 40.05;
//   Nalw = (Ko / (Sf - So))^2 = (5.2e6 / (177610 - 38300))^2 = 1393.29;
//   Ysm (austenitic, Kf = 1, etaf = 0.141044)
//     = 1 + 9.94 x - 7.59 x^2 - 2.4 x^3 + 2.21 x^4 = 2.2451, limited to 2;
//   nickel polynomial 1 + 6.8 x - 9.11 x^2 + 9.73 x^3 - 6.43 x^4 = 1.8026.
class BellowsReport : public test::ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        baseRecord();
    }
    void baseRecord() {
        record_.fill(0.f);
        set(bw::FormCode, 3.f);
        set(bw::WorkingDiameter, 39.f);
        set(bw::PlyThickness, 0.05f);
        set(bw::MeanDiameter, 40.05f);
        set(bw::ConvolutionHeight, 1.f);
        set(bw::Plies, 1.f);
        set(bw::Convolutions, 2.f);
        set(bw::Material, 5000.f);
        set(bw::RingMaterial, 6000.f);  // ignored by the unreinforced form
        set(bw::RingAllowableCopy, 17500.f);
        set(bw::DesignTemperature, 300.f);
        set(bw::MaterialTypeIndex, 3.f);
        set(bw::FormingStrain, 0.141044f);
        set(bw::YsmAustenitic, 2.2451f);
        set(bw::YsmNickel, 1.8026f);
        set(bw::Ysm, 2.f);
        set(bw::EvaluatedCycles, 1393.29f);
        set(bw::RequiredCyclesCopy, 100.f);
        set(bw::TangentHoopStress, 20973.2f);
    }
    void set(long word, float value) { record_[static_cast<std::size_t>(word - 1)] = value; }
    void print() {
        e().store.in = {};
        for (long w = 1; w <= bw::kSize; ++w)
            e().store.in(w) = record_[static_cast<std::size_t>(w - 1)];
        ASSERT_EQ(writeJointRecord(e(), expjrec::JointKey, expjrec::kBellowsRecords), 0);
        e().store.in = {};
        log_.clear();
        RBELL(e(), "DO ");
    }
    std::vector<std::string> f(const std::string& key) { return log_.page(key); }

    std::array<float, bw::kSize> record_{};
};

TEST_F(BellowsReport, UnreinforcedPagesTextsAndDashes) {
    print();
    EXPECT_EQ(log_.seq,
              (std::vector<std::string>{"|", "V_MA0074", "V_MA0075", "V_MA0129", "|", "V_MA0076",
                                        "V_MA0088", "|", "V_MA0089", "V_MA0148", "V_MA0091", "|",
                                        "V_MA0107", "V_MA0108", "|", "V_MA0090"}));
    const auto p = f("V_MA0074");
    ASSERT_EQ(p.size(), 31u);
    EXPECT_EQ(p[1], "as-formed");
    EXPECT_EQ(p[2], "MAT 5000");
    EXPECT_EQ(p[3], "-") << "no reinforcing member, whatever word 63 holds";
    EXPECT_EQ(p[28], "-") << "Sr cleared for the unreinforced form";
    EXPECT_NEAR(number(p[6]), 39., 1e-4) << "Db";
    EXPECT_NEAR(number(p[11]), 0.05, 1e-6) << "t";
    EXPECT_EQ(p[29], "Db + w + n*t");
    EXPECT_NEAR(number(p[30]), 40.05, 1e-4) << "Dm";
    EXPECT_EQ(p[15], "-") << "Lt = 0";
    EXPECT_EQ(f("V_MA0076").at(0), "26-6.2.");
    const auto t = f("V_MA0088");
    EXPECT_EQ(t.at(0), "6");
    EXPECT_EQ(t.at(6), "6");
    EXPECT_NEAR(number(t.at(2)), 20973., 1.) << "S1 > 0 printed twice";
    EXPECT_EQ(t.at(4), "ABOVE") << "S1 = 20973 above S = 0";
    EXPECT_EQ(t.at(7), "-") << "S1' = 0";
    EXPECT_EQ(t.at(8), "not above") << "S1' = 0 meets a limit of 0";
    const auto y = f("V_MA0148");
    ASSERT_EQ(y.size(), 6u);
    EXPECT_EQ(y[0], "1+9.94*(Kf*etaf)-7.59*(Kf*etaf)**2");
    EXPECT_EQ(y[1], "-2.4*(Kf*etaf)**3+2.21*(Kf*etaf)**4");
    EXPECT_NEAR(number(y[2]), 2.2451, 1e-4);
    EXPECT_NEAR(number(y[3]), 2.0, 1e-6) << "the limited value";
    const auto n = f("V_MA0108");
    ASSERT_EQ(n.size(), 11u);
    EXPECT_NEAR(number(n[9]), 1393.29, 0.5) << "Nalw";
    EXPECT_NEAR(number(n[10]), 100., 1e-6) << "required cycles";
    EXPECT_EQ(f("V_MA0091").at(5), "2.3 * Sy");
    expectEveryField();
}

// Every rule a page states ("value not above limit", "not below") says whether the value
// meets it: "not above" when it does, "ABOVE" when it does not, the equal value meeting it.
// The meridional sum of the bellows, 77931 psi against Km S = 45000 psi, fails.
TEST_F(BellowsReport, EachStatedRuleSaysWhetherItIsMet) {
    struct Case {
        long valueWord, limitWord;
        float value, limit;
        const char* page;
        std::size_t field;
        const char* word;
        const char* why;
    };
    const Case cases[] = {
        {bw::MeridionalSum, bw::MeridionalLimit, 77931.f, 45000.f, "V_MA0089", 13, "ABOVE",
         "abs(S3) + abs(S4) above Km*S"},
        {bw::MeridionalSum, bw::MeridionalLimit, 45000.f, 45000.f, "V_MA0089", 13, "not above",
         "abs(S3) + abs(S4) equal to Km*S meets it"},
        {bw::EndHoopStress, bw::AllowableStress, 15001.4f, 15000.f, "V_MA0089", 2, "ABOVE",
         "S2,E above S"},
        {bw::IntermediateHoopStress, bw::AllowableStress, 10363.1f, 15000.f, "V_MA0089", 7,
         "not above", "S2,I below S"},
        {bw::DesignPressure, bw::ColumnInstabilityPressure, 150.f, 120.f, "V_MA0091", 3, "ABOVE",
         "P above Psc"},
        {bw::DesignPressure, bw::InPlaneInstabilityPressure, 150.f, 12761.f, "V_MA0107", 4,
         "not above", "P below Psi"},
        {bw::MeanRadius, bw::ThreePlyThickness, 0.18f, 0.195f, "V_MA0076", 4, "BELOW",
         "(ric + rir)/2 below 3 t"},
        {bw::ConvolutionHeight, bw::ThirdDiameter, 1.f, 13.f, "V_MA0076", 8, "not above",
         "w below Db/3"},
        {bw::ConvolutionsTimesPitch, bw::ThreeDiameters, 80.f, 69.75f, "V_MA0129", 1, "ABOVE",
         "N q above 3 Db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        baseRecord();
        set(c.valueWord, c.value);
        set(c.limitWord, c.limit);
        print();
        EXPECT_EQ(f(c.page).at(c.field), c.word);
    }
}

TEST_F(BellowsReport, FormingInputChoosesTheLimitText) {
    struct Case {
        float input;
        const char* limit;
        const char* forming;
    };
    for (const Case c : {Case{0.f, "2.3 * Sy", "as-formed"}, Case{1.f, "2.3 * Sy", "as-formed"},
                         Case{1.9f, "2.3 * Sy", "as-formed"}, Case{2.f, "0.75 * Sy", "annealed"}}) {
        SCOPED_TRACE(c.input);
        e().input.cell(in::BellowsHeatTreatment) = c.input;
        print();
        EXPECT_EQ(f("V_MA0091").at(5), c.limit);
        EXPECT_EQ(f("V_MA0074").at(1), c.forming);
    }
}

TEST_F(BellowsReport, ReinforcedPagesClauseAndRingArea) {
    set(bw::FormCode, 4.f);
    set(bw::RingFactor, 1.f);
    set(bw::RingAllowableCopy, 17500.f);
    set(bw::DefaultRingArea, 0.19635f);  // pi rr^2, rr = 0.25
    set(bw::RingRadius, 0.25f);
    print();
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"|", "V_MA0074", "V_MA0075", "V_MA0129", "|",
                                                  "V_MA0076", "V_MA0151", "|", "V_MA0124",
                                                  "V_MA0125", "|", "V_MA0126", "V_MA0127"}));
    EXPECT_EQ(f("V_MA0076").at(0), "26-7.2.");
    EXPECT_EQ(f("V_MA0151").at(0), "7");
    const auto p = f("V_MA0074");
    EXPECT_EQ(p.at(3), "MAT 6000") << "the reinforcing member has its material";
    EXPECT_NEAR(number(p.at(28)), 17500., 1.) << "Sr";
    auto r = f("V_MA0124");
    EXPECT_NEAR(number(r.at(2)), 0.19635, 1e-3);
    EXPECT_NEAR(number(r.at(3)), 0.25, 1e-6);
    EXPECT_EQ(r.at(4), "-");
    // Ring limit: factor 1 x Sr 17500.
    EXPECT_NEAR(number(f("V_MA0125").at(4)), 17500., 1.);
    expectEveryField();

    set(bw::GivenRingArea, 0.3f);
    print();
    r = f("V_MA0124");
    EXPECT_EQ(r.at(2), "-");
    EXPECT_EQ(r.at(3), "-");
    EXPECT_NEAR(number(r.at(4)), 0.3, 1e-3);
}

TEST_F(BellowsReport, ToroidalRingStressTextByTheRingLength) {
    set(bw::FormCode, 6.f);
    struct Case {
        float a, limit;
        const char* text;
    };
    for (const Case c : {Case{2.f, 1.5f, "Dr*(Lr+0.5*Lg+n*t)/(2*Ar)*P"},
                         Case{1.5f, 1.5f, "Dr*(Lrt+Lg+2*n*t)/(2*Art)*P"},
                         Case{1.f, 1.5f, "Dr*(Lrt+Lg+2*n*t)/(2*Art)*P"}}) {
        SCOPED_TRACE(c.a);
        set(bw::ToroidalGeometry(1), c.a);
        set(bw::ToroidalGeometry(5), c.limit);
        print();
        EXPECT_EQ(log_.seq,
                  (std::vector<std::string>{"|", "V_MA0128", "V_MA0129", "V_MA0147", "|",
                                            "V_MA0130", "V_MA0131", "|", "V_MA0132", "V_MA0133"}));
        EXPECT_EQ(f("V_MA0131").at(8), c.text);
    }
    expectEveryField();
}

TEST_F(BellowsReport, YsmTextsByMaterialTypeAndNoneCarriedOver) {
    set(bw::MaterialTypeIndex, 5.f);
    print();
    auto y = f("V_MA0148");
    EXPECT_EQ(y.at(0), "1+6.8*(Kf*etaf)-9.11*(Kf*etaf)**2");
    EXPECT_EQ(y.at(1), "+9.73*(Kf*etaf)**3-6.43*(Kf*etaf)**4");
    EXPECT_NEAR(number(y.at(2)), 1.8026, 1e-4);
    // A type index below 3 has no polynomial: blanks and 0, not the texts of the last call.
    set(bw::MaterialTypeIndex, 2.f);
    print();
    y = f("V_MA0148");
    EXPECT_EQ(y.at(0), "");
    EXPECT_EQ(y.at(1), "");
    EXPECT_EQ(number(y.at(2)), 0.);
}

// No bellows design behind the report (key 118 never written, a record whose form is no
// bellows form, or no form at all): nothing is printed, not even the page break that would
// open an empty bellows section.
TEST_F(BellowsReport, MissingRecordOrOtherFormPrintsNothing) {
    RBELL(e(), "DO ");
    EXPECT_TRUE(log_.seq.empty()) << "key 118 never written";
    for (const float form : {5.f, 0.f, 93.f}) {
        SCOPED_TRACE(form);
        set(bw::FormCode, form);
        print();
        EXPECT_TRUE(log_.seq.empty());
    }
}

}  // namespace rbell_test
}  // namespace
}  // namespace kalvo
