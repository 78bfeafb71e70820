// The wind and seismic report. The record holds the hand-worked values of the vertical
// unit on four legs (US: D 48 in, L 480 in, De = 1.37 x 48 = 65.76 in, Af = 65.76 x 480 /
// 144 = 219.2 ft2, qz = 0.00256 x 1.04 x 100^2 = 26.624, F = 26.624 x 0.85 x 0.63 x 219.2 =
// 3125.168 lbf, lever 5 ft, moment 15625.84) and of the horizontal unit on two saddles
// (seismic load on a saddle 4500 + 1333.33 = 5833.33 lbf). Force tokens print no decimals:
// 3125.168 -> "3125", 15625.84 -> "15626", 5833.33 -> "5833".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/windseismic.h"
#include "engine.h"
#include "report/vocab.h"
#include "report_log.h"
#include "run/compstore.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "supports/records.h"
#include "supports/steps.h"

namespace kalvo {
namespace {
namespace rwind_test {

namespace w = windrec;

// The cells are addressed directly by their two indexes. For kOrientation the tests use 2 for a
// vertical and 1 for a horizontal unit.
constexpr MasterCell kOrientation{8, 123}, kEmpty{5, 123}, kFull{6, 123}, kBundle{7, 123},
    kOperating{19, 124}, kShellVolume{16, 124}, kTubeVolume{16, 125}, kShellFill{29, 124},
    kTubeFill{29, 125}, kShellFluid{18, 124}, kShellDensity{16, 126}, kTubeDensity{16, 127},
    kWater{30, 127}, kShellInsulation{26, 124}, kTubeArea{28, 130}, kOuterArea{19, 125};
constexpr long kInsulationShell = 179, kInsulationTube = 1785, kLoadOption = 97;

// The values that the design would have stored are planted in record_, while orientation, volumes
// and weights are set as master cells. A test changes either kind and then calls print(), which
// stores the record anew and runs the report.
class WindReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        e().platform.setPages(&log_);
        e().platform.setMireth(&log_);
        M(kOrientation) = 2.f;
        // These are numbers that the report turns into text: risk 2 prints as "II", seismic risk 3
        // as "III" and site class 2 as "B".
        word(w::WindRisk) = 2.f;
        word(w::SeismicRisk) = 3.f;
        word(w::SiteClass) = 2.f;
        word(w::ShellOD) = 48.f;
        word(w::WindLength) = 480.f;
        word(w::EffectiveDiameter) = 65.76f;
        word(w::ProjectedArea) = 219.2f;
        word(w::ExposureKz) = 1.04f;
        word(w::WindSpeed) = 100.f;
        word(w::VelocityPressure) = 26.624f;
        word(w::PressureConstant) = 0.00256f;
        word(w::WindForceComputed) = 3125.168f;
        // Force, lever and moment agree with each other: 3125.168 x 5 = 15625.84. The report takes
        // all three from the record.
        word(w::WindLever) = 5.f;
        word(w::WindMoment) = 15625.84f;
        word(w::horizontal::GoverningLoad) = 5833.333f;
    }
    // log_ is destroyed before tree_, so the engine must not keep its address.
    void TearDown() override {
        e().platform.setPages(nullptr);
        e().platform.setMireth(nullptr);
    }
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    // Word n of the record is element n - 1 of the array, as the words are numbered from 1.
    float& word(long n) { return record_[static_cast<std::size_t>(n - 1)]; }
    void print() {
        for (long n = 1; n <= 200; ++n) e().store.out(n) = record_[static_cast<std::size_t>(n - 1)];
        storeWindSeismicRecord(e());
        // With the input buffer cleared, the report has to fetch the stored record itself and
        // cannot lean on leftovers.
        e().store.in = {};
        log_.clear();
        RWIND(e(), "DO ", 3);
    }
    std::vector<std::string> f(const std::string& key) { return log_.fieldsOf(key); }

    test::RunTree tree_;
    test::ReportLog log_;
    std::array<float, 200> record_{};
};

TEST_F(WindReport, VerticalUnitPagesAndWindValues) {
    print();
    // The sequence also holds the entries "T", "C" and "|" among the page keys, so their places
    // between the pages are fixed as well.
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"V_MB0056", "T", "V_MB0137", "V_MB0140", "|",
                                                 "V_MB0079", "C", "V_MA0003", "V_MA0145",
                                                 "C"}))
        << "no NBC page";
    const auto p = f("V_MB0056");
    // The indexes below depend on this count: a unit printed as a field of its own, such as "mph"
    // at index 8, moves those after it by one.
    ASSERT_EQ(p.size(), 22u);
    EXPECT_EQ(p[0], "II") << "risk category 2";
    EXPECT_EQ(p[1], "48 in");
    EXPECT_EQ(p[2], "480 in");
    EXPECT_EQ(p[3], "65.76 in");
    EXPECT_EQ(p[4], "219.2 ft2");
    EXPECT_EQ(p[8], "mph") << "plain report: the speed unit first, miles per hour";
    EXPECT_EQ(p[9], "100");
    EXPECT_EQ(p[16], "3125 lbf");
    EXPECT_EQ(p[17], "-") << "no given wind force: one dash for the value and its unit";
    EXPECT_EQ(p[18], "5 ft");
    EXPECT_EQ(std::vector<std::string>(p.begin() + 19, p.end()),
              (std::vector<std::string>{"ft", "lbf", "15626"}));
    const auto s = f("V_MB0137");
    ASSERT_EQ(s.size(), 14u);
    EXPECT_EQ(s[0], "III");
    EXPECT_EQ(s[1], "B");
    test::expectPagesHoldEveryField(e(), log_);
}

// The rich-text report reads the same page text as the plain one: the same fields in the
// same order (a value moved before its unit lands under the unit's label).
TEST_F(WindReport, RichTextKeepsThePlainFieldOrder) {
    print();
    // The plain line is taken as the reference first, because the second print clears the log.
    const auto plain = f("V_MB0056");
    e().report.rtfFlag = 1;
    print();
    EXPECT_EQ(f("V_MB0056"), plain);
}

TEST_F(WindReport, HorizontalUnitLoadsAndSwitchText) {
    M(kOrientation) = 1.f;
    struct Case {
        float option;
        const char* text;
    };
    // Just the value 1 reads as "Yes". The case 2 shows that a value other than zero is not
    // enough.
    for (const Case c : {Case{0.f, "No"}, Case{2.f, "No"}, Case{1.f, "Yes"}}) {
        e().input.cell(kLoadOption) = c.option;
        print();
        const auto p = f("V_MB0067");
        ASSERT_EQ(p.size(), 17u);
        // The load is the sum 4500 + 1333.33 = 5833.33, printed without decimals.
        EXPECT_EQ(p[15], "5833 lbf");
        EXPECT_EQ(p[16], c.text) << "option " << c.option;
        // The page V_MB0079 belongs to the vertical unit, so here the log has no fields for it.
        EXPECT_TRUE(f("V_MB0079").empty());
    }
    test::expectPagesHoldEveryField(e(), log_);
}

TEST_F(WindReport, OutOfRangeTextsPrintADash) {
    // The three values leave their tables on both sides: 5 and 7 lie above the last text, 0 below
    // the first. A dash must take the place of the text, so that no entry outside the table is
    // read.
    word(w::WindRisk) = 5.f;
    word(w::SeismicRisk) = 0.f;
    word(w::SiteClass) = 7.f;
    e().input.cell(kInsulationShell) = 7.f;
    // The tube side gets a valid type beside the invalid one of the shell side, which shows that
    // the dash of one does not spread to the other.
    e().input.cell(kInsulationTube) = 3.f;
    print();
    EXPECT_EQ(f("V_MB0056").at(0), "-");
    const auto s = f("V_MB0137");
    EXPECT_EQ(s.at(0), "-");
    EXPECT_EQ(s.at(1), "-");
    const auto m = f("V_MA0003");
    ASSERT_EQ(m.size(), 37u);
    EXPECT_EQ(m[18], "-") << "insulation type 7";
    EXPECT_EQ(m[19], "Fiber glass");
}

TEST_F(WindReport, SiWeightsInKilogramsVolumesInCubicMetres) {
    test::setUnits(e(), 2);
    // The report tokens hold a unit system of their own, which is set along with that of the run.
    e().report.tokens.unitSystem = 2;
    // 2.5e9 mm3 / 1e9 = 2.5 m3, half filled 1.25; 1.2e9 / 1e9 = 1.2, full 1.2;
    // 19614 N / 9.807 = 2000 kg; 98070 / 9.807 = 10000 kg; 147105 / 9.807 = 15000 kg.
    M(kShellVolume) = 2.5e9f;
    M(kTubeVolume) = 1.2e9f;
    M(kShellFill) = 0.5f;
    M(kTubeFill) = 1.f;
    M(kShellFluid) = 19614.f;
    M(kEmpty) = 98070.f;
    M(kFull) = 147105.f;
    M(kShellDensity) = 850.f;
    M(kWater) = 1000.f;
    print();
    EXPECT_EQ(f("V_MB0056").at(8), "km/h");
    // The area is the stored 219.2 with another label. Record values are printed as they stand,
    // unlike the volumes and weights below, which are divided.
    EXPECT_EQ(f("V_MB0056").at(4), "219.2 m2") << "the projected area with its decimals";
    const auto m = f("V_MA0003");
    ASSERT_EQ(m.size(), 37u);
    EXPECT_EQ(m[0], "m3");
    EXPECT_EQ(m[1], "2.5");
    EXPECT_EQ(m[2], "1.2");
    EXPECT_EQ(m[4], "1.25");
    EXPECT_EQ(m[5], "1.2");
    EXPECT_EQ(m[7], "850");
    EXPECT_EQ(m[8], "1000") << "no tube-side density: the water density";
    EXPECT_EQ(m[9], "kg");
    EXPECT_EQ(m[10], "2000");
    EXPECT_EQ(m[16], "-") << "no insulation";
    EXPECT_EQ(m[31], "-") << "no tubes: no heat-transfer surface";
    EXPECT_EQ(m[18], "-") << "insulation type 0";
    EXPECT_EQ(m[33], "-") << "no bundle weight: one dash for value and unit";
    EXPECT_EQ(m[34], "10000 kg");
    EXPECT_EQ(m[35], "15000 kg");
    EXPECT_EQ(m[36], "-") << "no operating weight";
}

TEST_F(WindReport, UsVolumesInCubicFeet) {
    // 3456 in3 / 1728 = 2 ft3; insulation 2 in thick. The heat-transfer surface is the tubes'
    // outer area over the effective length, 133156.8 in2 / 144 = 924.7 ft2, not the vessel's
    // outer area (18936 in2 = 131.5 ft2).
    M(kShellVolume) = 3456.f;
    M(kTubeArea) = 133156.8f;
    // Both areas are set, so the field at index 31 tells which one was taken: the tubes' area
    // gives 924.7, the outer area would give 131.5.
    M(kOuterArea) = 18936.f;
    M(kShellInsulation) = 2.f;
    // In US units the weights print as stored, 500 as "500 lb". The division by 9.807 belongs to
    // the SI case.
    M(kBundle) = 500.f;
    M(kOperating) = 21000.f;
    print();
    const auto m = f("V_MA0003");
    ASSERT_EQ(m.size(), 37u);
    EXPECT_EQ(m[0], "ft3");
    EXPECT_EQ(m[1], "2");
    // The volume drops its decimals and prints "2", whereas the insulation thickness of the same
    // value prints "2.0".
    EXPECT_EQ(m[16], "2.0") << "one decimal kept at least";
    EXPECT_EQ(m[17], "-");
    EXPECT_EQ(m[31], "924.7 ft2");
    EXPECT_EQ(m[33], "500 lb");
    EXPECT_EQ(m[36], "21000 lb");
}

TEST_F(WindReport, NbcPagesByTheirWords) {
    // These words are zero in the other tests, where no NBC page follows. Filling them brings the
    // NBC pages at the end of the report.
    word(w::OperatingWeight) = 20000.f;
    word(w::nbc::ElasticSeismic) = 1000.f;
    word(w::nbc::SideWind) = 500.f;
    print();
    // The NBC pages come last, so the last three entries of the sequence are enough to check them.
    const std::vector<std::string> tail(log_.seq.end() - 3, log_.seq.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"|", "V_MB0005", "V_MB0004"}))
        << "vertical unit: no NBC support loads";
    const auto s = f("V_MB0004");
    ASSERT_EQ(s.size(), 16u);
    EXPECT_EQ(s[7], "20000 lbf") << "the operating weight is a force";
    test::expectPagesHoldEveryField(e(), log_);

    // The horizontal unit adds V_MB0090, the page of the support loads, after V_MB0004, where the
    // vertical unit ends.
    M(kOrientation) = 1.f;
    word(w::nbc::SideWind) = 0.f;
    print();
    const std::vector<std::string> horizontal(log_.seq.end() - 3, log_.seq.end());
    EXPECT_EQ(horizontal, (std::vector<std::string>{"V_MB0004", "|", "V_MB0090"}));
    test::expectPagesHoldEveryField(e(), log_);
}

TEST_F(WindReport, NoRecordPrintsZeros) {
    log_.clear();
    // RWIND is called directly, because print() would store a record first. The ten entries are as
    // many as in the vertical base case, so the missing record drops no page, and a length without
    // data prints as "0 in" and not as a dash.
    RWIND(e(), "DO ", 3);
    EXPECT_EQ(log_.seq.size(), 10u);
    EXPECT_EQ(f("V_MB0056").at(1), "0 in");
}

}  // namespace rwind_test
}  // namespace
}  // namespace kalvo
