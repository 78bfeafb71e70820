// The skirt of a vertical unit (EN 13445-3 clause 16.14): junction types A, B and C, the
// loads, the opening and buckling of the skirt, the anchor bolts, concrete and base ring,
// the base arrangements 1 to 4, the weighing of the parts below the junction and the thread
// allowance; and what the design does with missing data and sizes that never settle.
//
// The base unit (SI): shell OD 1000, t 10 (material 401, f = 138 N/mm2), skirt material 402
// (138 N/mm2, Rp0.2 235, E 0.2 x 10^6), junction type C, skirt at the rear end, design
// pressure 10 bar, empty weight 100000 N, flooded 250000 N, the wind moment 50000 N m taken
// (input 97 = 3), no part below the junction with a material. Anchor bolts of a three-row
// table (in: size, radial, edge, spacing): 3/4 1-1/8 13/16 1-3/4; 1 1-3/8 1-1/16 2-1/4;
// 1-1/4 1-3/4 1-1/4 2-13/16; bolt allowable 200 N/mm2 given; concrete grade 1 (5.9 N/mm2).
//
// Worked by hand (steps 1 to 4):
//   w8 = w9 = 10, w6 = 1000 + 10 = 1010, w10 = 1000, w11 = 990, Di = 990; w4 = 0.1 x 10 = 1.0;
//   w22 = 50000 x 1000 = 5e7; w18 = 100000, w19 = 150000, w20 = 0, w21 = 100000;
//   w23 = -350000 + 4 x 5e7 / 1000 = -150000, w24 = -550000;
//   w25 = (-150000 + 150000) / (pi 990 x 10) + 1.0 x 990 / 40 = 24.75;
//   w26 = -400000 / 31101.77 + 24.75 = 11.8890; w31 = -150000 / (pi 1000 x 10) = -4.77465,
//   w32 = -17.5070; w33 = 150000 / (pi 1000 x 138) = 0.345989, w34 = 1.268626;
//   w35 = 0.5 (1000 - 990)(-150000) = -750000, w36 = -2750000;
//   w48 = 3 w35 / (pi 990 x 100) = -7.23432, w49 = -26.5258; w52 = 6 w35 / (pi 1000 x 100)
//   = -14.3239, w53 = -52.5211; w61 = 24.75 + 7.23432 = 31.9843;
//   w73 = 138 (3 - (2/3)(24.75/138)^2) = 411.041; w77 = 3 x 138 = 414 (X = 0).
//   Location: e = 50 + 3000 + 50 = 3100, 3100 - 3 x 10 - 152.4 - 3 = 2914.6.
//   Opening: w85 = 1000 / 3, w90 = asin(1/3) = 0.339837; m = 0.345989 < 10: w89 = 10,
//   w87 = 20, w86 = 12 (10 up to the 3 mm step); w93 = (pi - 0.339837) 10000 + 480 = 28497.56;
//   w95 = (1666666.7 - 2 x 20 x 12 x 471.4045) / 28497.56 = 50.5444.
//   Buckling: K = 1.21 x 2e5 x 10 / (235 x 1000) = 10.2979; alpha = 0.83 / sqrt(1.5) =
//   0.677692; (1 - 0.4123 / 6.97888^0.6) / 1.5 = 0.580992; 235 x 0.580992 = 136.533;
//   pi 1000 x 10 x 136.533 = 4.28931e6; pi/4 1e6 x 10 x 136.533 = 1.07233e9.
// Bolts (steps 5.2 to 5.9), row 1 (dB 19.05, R 28.575, E 20.6375, spacing 44.45):
//   BC = 990 + 20 + 57.15 = 1067.15 up to 1068, R = 29; OD = 1068 + 41.275 + 50.8 = 1160.075
//   up to 1161; ID = 1010 - 20 - 58 - 25.4 = 906.6 up to 907; w146 = 127, w147 = 75.5,
//   w148 = 29, w149 = 78.5; cw = 38.1 + 30 = 68.1; min(19.05 + 45, 28.575 + 10) = 38.575, so
//   w148 = 39.575 up to 40; 75.5 <= 2/3 127: the ring stands. w130 = 907 + 127 = 1034.
//   w119 = (2e8 / 1068 - 250000) / 4 = -15683.52; w131 = 2e8 / 1034 + 250000 = 443423.6;
//   w134 = 0.9743 x 2.54 = 2.474722; w135 = sqrt(4 x 15683.52 / (pi 200)) + 2.4747 = 12.4669;
//   w139 = 16.57528, w140 = 215.7802, w141 = 21578.02, w152 = 21578.02 / 215.7802 = 100;
//   w153 = 443423.6 / (pi 1034 x 127) = 1.074842 <= 5.9: four bolts; w150 = pi 1068 / 4 =
//   838.805. Washer: 16 < 19.05 < 20: c = 26.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/support.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "supports/skirt.h"
#include "supports/steps.h"
#include "supports/versup.h"

namespace kalvo {
namespace {
namespace skirt_test {

namespace sk = suprec::skirt;

constexpr MasterCell kShellMat{2, 1}, kShellOD{3, 1}, kShellT{4, 1}, kShellLength{6, 1},
    kFrontTsh{4, 11}, kRearTsh{4, 12}, kSkirtMat{2, 47}, kSkirtT{4, 47}, kSkirtAt{6, 47},
    kWindRepeat{25, 129}, kEmpty{5, 123}, kFull{6, 123}, kWind{14, 122}, kSeismic{15, 122},
    kShellP{1, 124}, kTubeP{1, 125}, kTubeTestP{2, 125}, kDesignCode{12, 123}, kReducers{5, 126},
    kTubes{5, 38}, kTubeOD{3, 38};
constexpr long kShellSteel = 401, kSkirtSteel = 402, kHeadSteel = 403;
constexpr long kLoads = 97, kRearHead = 202, kBoltMaterial = 1211, kOpeningWidth = 1535,
               kJunction = 1541, kSkirtThk = 1542, kSkirtOD = 1543, kNoOpening = 1545,
               kArrangement = 1571, kGrade = 1572, kBoltAllowable = 1573, kEnd = 1636;

struct Row {
    float size, radial, edge, spacing;  // in
};

float rel(float expected, float tolerance) {
    return std::fabs(expected) * tolerance;
}

// A word of SkirtResults and its value worked by hand, within a relative tolerance.
struct Word {
    long n;
    float expected;
    float tolerance;
};

class Skirt : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        e().platform.setPropertySource(&lib_);
        test::setUnits(e(), 2);
        rc(rc::LengthStep) = 1.f;
        rc(rc::StandardClearance) = 3.f;
        rc(rc::DesignCodeCopy) = 4.f;
        rc(rc::CurrentComponent) = 47.f;
        M(kDesignCode) = 4.f;
        lib_.values[{kShellSteel, propcode::Allowable}] = 138.f;
        lib_.values[{kSkirtSteel, propcode::Allowable}] = 138.f;
        lib_.values[{kSkirtSteel, propcode::Yield}] = 235.f;
        lib_.values[{kSkirtSteel, propcode::Modulus}] = 0.2f;
        lib_.materials[kSkirtSteel].generalData = {{matprop::TypeIndex, 1.f}};
        M(kShellMat) = static_cast<float>(kShellSteel);
        M(kShellOD) = 1000.f;
        M(kShellT) = 10.f;
        M(kShellLength) = 3000.f;
        M(kFrontTsh) = 50.f;
        M(kRearTsh) = 50.f;
        M(kSkirtMat) = static_cast<float>(kSkirtSteel);
        M(kShellP) = 10.f;
        M(kEmpty) = 100000.f;
        M(kFull) = 250000.f;
        M(kWind) = 50000.f;
        in(kLoads) = 3.f;
        in(kJunction) = 3.f;
        in(kEnd) = 1.f;
        in(kBoltAllowable) = 200.f;
        table({{0.75f, 1.125f, 0.8125f, 1.75f},
               {1.f, 1.375f, 1.0625f, 2.25f},
               {1.25f, 1.75f, 1.25f, 2.8125f}});
    }
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& in(long id) { return e().input.cell(id); }
    float& rc(long w) { return e().run.rc(w); }
    float w(long n) { return e().supports.skirt(n); }
    void table(const std::vector<Row>& rows) {
        BoltTable& t = e().materials.boltTable;
        t.count = static_cast<std::int64_t>(rows.size());
        for (long r = 1; r <= static_cast<long>(rows.size()); ++r) {
            const Row& x = rows[static_cast<std::size_t>(r - 1)];
            t.size(r) = x.size;
            t.radial(r) = x.radial;
            t.edge(r) = x.edge;
            t.spacing(r) = x.spacing;
        }
    }
    // A US customary unit of the same kind (inches, lbf, psi, ft lbf).
    void us() {
        test::setUnits(e(), 1);
        rc(rc::LengthStep) = 0.0625f;
        rc(rc::StandardClearance) = 0.125f;
    }
    void design() {
        messages_ = test::messagesOf(tree_, [&] { SKIRTD(e()); });
    }
    void expectWords(const std::vector<Word>& words, const char* source) {
        for (const Word& c : words) {
            SCOPED_TRACE(test::caseTrace("word " + std::to_string(c.n), source,
                                         {test::show("expected", c.expected)}));
            EXPECT_NEAR(w(c.n), c.expected, rel(c.expected, c.tolerance) + 1e-6f);
        }
    }
    void expectAllFinite() {
        for (long n = 1; n < sk::Size; ++n) EXPECT_TRUE(std::isfinite(w(n))) << "word " << n;
    }

    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
    std::string messages_;
};

TEST_F(Skirt, TypeCJunctionLoadsAndStressesWorkedByHand) {
    design();
    EXPECT_EQ(e().supports.skirt.junction, 'C');
    expectWords({{sk::Pressure, 1.0f, 1e-6f},
                 {sk::SkirtOD, 1010.f, 1e-6f},
                 {sk::SkirtMeanDiameter, 1000.f, 1e-6f},
                 {sk::ShellMeanDiameter, 990.f, 1e-6f},
                 {sk::Moment, 5e7f, 1e-6f},
                 {sk::AxialForceP, -150000.f, 1e-6f},
                 {sk::AxialForceQ, -550000.f, 1e-6f},
                 {sk::JunctionStressP, 24.75f, 1e-5f},
                 {sk::JunctionStressQ, 11.8890f, 1e-4f},
                 {sk::SkirtStressP, -4.77465f, 1e-5f},
                 {sk::SkirtStressQ, -17.5070f, 1e-5f},
                 {sk::SkirtRequiredP, 0.345989f, 1e-5f},
                 {sk::JunctionMomentP, -750000.f, 1e-6f},
                 {sk::JunctionBendingP, -7.23432f, 1e-5f},
                 {sk::JunctionBendingQ, -26.5258f, 1e-5f},
                 {sk::SkirtBendingP, -14.3239f, 1e-5f},
                 {sk::SkirtBendingQ, -52.5211f, 1e-5f},
                 {sk::Combined(1), 31.9843f, 1e-5f},
                 {sk::Combined(5), -7.23432f, 1e-5f},
                 {sk::CombinedLimit(1), 411.041f, 1e-5f},
                 {sk::CombinedLimit(5), 414.f, 1e-6f}},
                "worked by hand, file heading");
    EXPECT_EQ(w(sk::KnuckleStress), 0.f);
    EXPECT_EQ(w(sk::HeightTerm), 152.4f);
    EXPECT_NEAR(M(kSkirtAt), 2914.6f, 1e-3f) << "e - 3 eB - d - g";
    EXPECT_EQ(M(kWindRepeat), 1.f) << "a new location asks for the wind once more";
    EXPECT_EQ(M(kSkirtT), 10.f) << "the skirt thickness into the open cell";

    M(kWindRepeat) = 0.f;
    design();
    EXPECT_EQ(M(kWindRepeat), 0.f) << "the same location again: no new pass";
}

TEST_F(Skirt, OpeningAndBucklingWorkedByHand) {
    design();
    expectWords({{sk::OpeningWidth, 333.3333f, 1e-6f},
                 {sk::OpeningHalfAngle, 0.339837f, 1e-5f},
                 {sk::OpeningThickness, 10.f, 1e-6f},
                 {sk::FrameLength, 20.f, 1e-6f},
                 {sk::FrameThickness, 12.f, 1e-6f},
                 {sk::OpeningArea, 28497.56f, 1e-5f},
                 {sk::AxisShift, 50.5444f, 1e-4f},
                 {sk::BucklingK, 10.2979f, 1e-5f},
                 {sk::Alpha, 0.677692f, 1e-5f},
                 {sk::Reduction, 0.580992f, 1e-5f},
                 {sk::CompressiveAllowable, 136.533f, 1e-5f},
                 {sk::AllowableForce, 4.28931e6f, 1e-5f},
                 {sk::AllowableMoment, 1.07233e9f, 1e-5f}},
                "worked by hand, file heading");
    EXPECT_EQ(e().supports.skirt.materialGroup, 1);
}

// Buckling by material group, DZ/eZ and alpha K (w8 = 10, Rp0.2 = 235).
TEST_F(Skirt, BucklingBranches) {
    struct Case {
        float skirtOD, modulus, group;
        float reference, alpha, reduction, allowable;
        const char* why;
    };
    const Case cases[] = {
        // K = 2420000 / (188 x 1000) = 12.87234, alpha K = 8.72351, (1 - 0.4123 / 8.72351^0.6)
        // / 1.5 = (1 - 0.4123 / 3.66777) / 1.5 = 0.591728; 188 x 0.591728 = 111.245.
        {0.f, 0.2f, 3.f, 188.f, 0.677692f, 0.591728f, 111.245f, "group 3: 235 / 1.25"},
        // DZ/eZ = 4240 / 10 = 424: 0.83 / sqrt(3.12) = 0.469895; K = 2420000 / (235 x 4240)
        // = 2.428743, alpha K = 1.141256, (1 - 0.4123 / 1.082506) / 1.5 = 0.412749;
        // 235 x 0.412749 = 96.996.
        {4250.f, 0.2f, 1.f, 235.f, 0.469895f, 0.412749f, 96.996f, "DZ/eZ = 424: the 0.83 branch"},
        // 4250 / 10 = 425: 0.7 / sqrt(3.125) = 0.395980; K = 2.423029, alpha K = 0.959471,
        // (1 - 0.4123 / 0.975492) / 1.5 = 0.384891; 235 x 0.384891 = 90.449.
        {4260.f, 0.2f, 1.f, 235.f, 0.395980f, 0.384891f, 90.449f, "DZ/eZ = 425: the 0.7 branch"},
        // E = 1e4: K = 121000 / 235000 = 0.514894, alpha K = 0.348940 < 0.5:
        // 0.75 x 0.348940 / 1.5 = 0.174470; 235 x 0.174470 = 41.000.
        {0.f, 0.01f, 1.f, 235.f, 0.677692f, 0.174470f, 41.000f, "alpha K below 0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        in(kSkirtOD) = c.skirtOD;
        lib_.values[{kSkirtSteel, propcode::Modulus}] = c.modulus;
        lib_.materials[kSkirtSteel].generalData = {{matprop::TypeIndex, c.group}};
        design();
        EXPECT_NEAR(w(sk::ReferenceStress), c.reference, rel(c.reference, 1e-6f));
        EXPECT_NEAR(w(sk::Alpha), c.alpha, rel(c.alpha, 1e-5f));
        EXPECT_NEAR(w(sk::Reduction), c.reduction, rel(c.reduction, 2e-5f));
        EXPECT_NEAR(w(sk::CompressiveAllowable), c.allowable, rel(c.allowable, 5e-5f));
        EXPECT_EQ(w(sk::Yield), 235.f);
    }
}

TEST(SkirtThreads, AllowanceByTheCoarsePitch) {
    struct Case {
        float diameter, units, expected;
        const char* why;
    };
    const Case cases[] = {
        {1.f, 1.f, 0.121788f, "1 in: 3.175 mm / 25.4 = 0.125 in, x 0.9743"},
        {24.f, 2.f, 2.74947f, "24 mm = 0.945 in: row 0.875 in, 0.9743 x 2.822"},
        {22.225f, 2.f, 2.74947f, "7/8 in in millimetres stays on its own row"},
        {0.2f, 1.f, 0.048715f, "below the table: row 1, 1.27 mm = 0.05 in"},
        {5.f, 1.f, 0.243575f, "above the table: row 24, 6.35 mm = 0.25 in"},
        {101.6f, 3.f, 6.186805f, "4 in in a metric job: 0.9743 x 6.35 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        EXPECT_NEAR(THRALW(c.diameter, c.units), c.expected, rel(c.expected, 1e-5f));
    }
}

// Weights of the parts below a junction (US job, density 0.283 lb/in3 from the material).
TEST_F(Skirt, WeightOfThePartsBelowTheJunction) {
    us();
    lib_.materials[kHeadSteel].generalData = {{matprop::Density, 0.283f}};
    const float m = static_cast<float>(kHeadSteel);
    struct Case {
        long slot;
        std::vector<std::pair<long, float>> cells;  // column, value
        float expected;
        const char* why;
    };
    const std::vector<Case> cases = {
        {3,
         {{2, m}, {3, 24.f}, {4, 0.5f}, {6, 60.f}},
         626.795f,
         "cylinder: pi 23.5 x 60 x 0.5 x 0.283 = 626.795"},
        {5,
         {{1, 2.f}, {2, m}, {3, 24.f}, {4, 0.5f}},
         120.920f,
         "ellipsoidal cover: 1.09 (24 + 4)^2 0.5 x 0.283 = 120.920"},
        {6,
         {{1, 5.f}, {2, m}, {3, 24.f}, {4, 0.5f}},
         74.8207f,
         "spherically dished cover, no allowance: 0.918 x 576 x 0.1415 = 74.8207"},
        {6,
         {{1, 6.f}, {2, m}, {3, 24.f}, {4, 0.5f}, {7, 10.f}, {8, 12.f}},
         80.0163f,
         "conical cover: pi 0.5 (24 + 12) 0.5 x 10 x 0.283 = 80.0163"},
        {11,
         {{2, m}, {3, 26.f}, {4, 2.f}},
         275.501f,
         "tubesheet: (pi 169 x 2 - 100 pi 0.140625 x 2) 0.283 = 973.501 x 0.283"},
        {19,
         {{2, m}, {3, 32.f}, {4, 2.f}, {6, 24.f}, {8, 3.f}},
         251.740f,
         "flange on cylinder 2 (t 0.5): pi (256 - 144) 2 x 1.1 x 0.283 = 219.067, hub "
         "(24 + 0.5) pi 0.5 x 3 x 0.283 = 32.673"},
        {4, {{2, 0.f}, {3, 24.f}, {4, 0.5f}, {6, 60.f}}, 0.f, "no material: nothing"},
    };
    M(kTubes) = 100.f;
    M(kTubeOD) = 0.75f;
    M(4, 2) = 0.5f;  // the front head cylinder carries the hub of flange 19
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        for (const auto& [col, v] : c.cells) M(col, c.slot) = v;
        float sum = 10.f;
        CMPWGT(e(), c.slot, sum);
        EXPECT_NEAR(sum - 10.f, c.expected, rel(c.expected, 1e-5f) + 1e-4f);
        for (const auto& [col, v] : c.cells) M(col, c.slot) = 0.f;
    }
}

TEST_F(Skirt, WeightDensityDefaultsAndUnits) {
    lib_.materials[kHeadSteel].generalData = {{matprop::Density, 7.85e-6f}};
    M(2, 1) = static_cast<float>(kHeadSteel);
    M(6, 1) = 1000.f;
    struct Case {
        int units;
        float code, reducers, density;
        float expected;
        const char* why;
    };
    // Shell OD 1000, t 10, length 1000: pi 990 x 1000 x 10 = 31101767 mm3.
    const Case cases[] = {
        {2, 4.f, 0.f, 7.85e-6f, 2394.368f, "SI: 7.85e-6 kg/mm3 x 9.807 = 7.698495e-5 N/mm3"},
        {2, 4.f, 2.f, 7.85e-6f, 4788.736f, "a kettle shell counted at both ends: twice"},
        {3, 4.f, 0.f, 7.8e-6f, 242.5938f, "metric: the material's 7.8e-6 kg/mm3"},
        {3, 3.f, 0.f, 7.8e-6f, 244.1489f, "design code 3 in metric units: 7.85e-6 always"},
        {2, 4.f, 0.f, 0.f, 2394.368f, "no density: 7.698495e-5 N/mm3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        test::setUnits(e(), c.units);
        M(kDesignCode) = c.code;
        M(kReducers) = c.reducers;
        lib_.materials[kHeadSteel].generalData = {{matprop::Density, c.density}};
        float sum = 0.f;
        CMPWGT(e(), 1, sum);
        EXPECT_NEAR(sum, c.expected, rel(c.expected, 1e-5f));
    }
}

// The bolts, concrete and base ring of the base unit, by arrangement 1 to 4 (file heading;
// the arrangement values below).
TEST_F(Skirt, BaseArrangementsWorkedByHand) {
    struct Case {
        float arrangement;
        std::vector<Word> words;
        const char* why;
    };
    const std::vector<Case> cases = {
        // w121 = 75.5 sqrt(3 x 1.074842 / 138) = 11.5409, up to 12;
        // w124 = 3 x 1.074842 x 5700.25 / 144 = 127.643.
        {1.f,
         {{sk::PlateRequired, 11.5409f, 1e-5f},
          {sk::PlateThickness, 12.f, 1e-6f},
          {sk::PlateStress, 127.643f, 1e-5f},
          {sk::PlateRequiredUplift, 0.f, 0.f}},
         "arrangement 1 without uplift"},
        // r = 75.5 / 838.805 = 0.090009: w158 = (1.0013199 / 1.0021658)^2 = 0.998313;
        // w157 = 0.998313^2 x 127.643 = 127.213; w168 = 2 / 1.180018 = 1.694889; v = 0.25,
        // w169 = sqrt(3.8125) = 1.952562, w170 = 0.00069 x 1.8 x 4 x 1.5625 = 0.0077625;
        // w164 = 75.5 max(0.0257758, cbrt(0.000102473) = 0.046795) = 3.53305, up to 4;
        // w166 = 1.074842 x 18.875 x 1.694889 x max(1.952562, 356.27 x 0.0077625 = 2.76555)
        // = 95.093; w175 = 151 / sqrt(9900) = 1.517607, w176 = 0.781109, w177 = 1.611910,
        // w178 = 0.121409, w179 = 1.453302; w181 = 1.074842 x 57.0025 x 0.5 x 1.694889 x
        // 6.298564 / 7.266510 = 45.0055.
        {2.f,
         {{sk::PlateFactor1, 0.998313f, 1e-5f},
          {sk::PlateFactor2, 0.517485f, 1e-5f},
          {sk::PlateStress2, 127.213f, 1e-5f},
          {sk::FieldFactor, 1.694889f, 1e-5f},
          {sk::GussetFactor1, 1.952562f, 1e-5f},
          {sk::GussetFactor2, 0.0077625f, 1e-5f},
          {sk::GussetRequired, 3.53305f, 1e-4f},
          {sk::GussetThickness, 4.f, 1e-6f},
          {sk::GussetStress, 95.093f, 1e-4f},
          {sk::LocalFactor(1), 1.517607f, 1e-5f},
          {sk::LocalFactor(5), 1.453302f, 1e-5f},
          {sk::LocalStress, 45.0055f, 1e-4f}},
         "arrangement 2: gussets"},
        // w161 = 76.2, w171 = 114.3, w160 = 838.805 - 114.3 = 724.505, w162 = 78.5:
        // w158 = 0.997385, w159 = sqrt(2.036045 / 1.720072) = 1.087978; w183 = 0.997385 x
        // 11.5409 = 11.5107; w185 = 1.087978 sqrt(21578.02 / 138) = 13.6046, up to 14;
        // w165 = min(12, 14) = 12, w189 = 0.001725 x (75.5/12)^2 = 0.0682843; w166 =
        // 21578.02 / (2 x 75.5 x 12) x 1.002329 = 11.9361; w190 = -62734.08 / 5365008 =
        // -0.0116932; w181 = -156.8352 x (40/151) x 0.622552 / (1.091605 x 1.25) = -18.9551.
        {3.f,
         {{sk::ChairLength1, 114.3f, 1e-5f},
          {sk::FieldSpan1, 724.505f, 1e-5f},
          {sk::PlateFactor2, 1.087978f, 1e-5f},
          {sk::ChairPlateRequired, 11.5107f, 1e-5f},
          {sk::TopPlateRequired, 13.6046f, 1e-5f},
          {sk::TopPlateThickness, 14.f, 1e-6f},
          {sk::GussetThickness, 12.f, 1e-6f},
          {sk::ChairFactor, 0.0682843f, 1e-5f},
          {sk::GussetStress, 11.9361f, 1e-4f},
          {sk::LocalLoadFactor, -0.0116932f, 1e-4f},
          {sk::LocalStress, -18.9551f, 1e-4f},
          {sk::PlateDivisor, 0.f, 0.f}},
         "arrangement 3: anchor chairs"},
        // w162 = w149 = 78.5: w159 = sqrt(0.272056 / 0.977761) = 0.527488; w185 = 6.59597,
        // up to 7; w165 = 7; w189 = 0.001725 x 116.332 = 0.200672; w166 = 21578.02 /
        // (75.5 x 7) x 1.019936 = 41.6427; w175 = 8.43031, w178 = 0.3, w179 = 1.022610;
        // w181 = -156.8352 x 0.264901 x 0.126144 / 1.278263 = -4.09989.
        {4.f,
         {{sk::PlateFactor2, 0.527488f, 1e-5f},
          {sk::TopPlateRequired, 6.59597f, 1e-5f},
          {sk::GussetThickness, 7.f, 1e-6f},
          {sk::ChairFactor, 0.200672f, 1e-5f},
          {sk::GussetStress, 41.6427f, 1e-4f},
          {sk::LocalFactor(4), 0.3f, 1e-6f},
          {sk::LocalStress, -4.09989f, 1e-4f},
          {sk::PlateDivisor, 1.f, 0.f}},
         "arrangement 4: top ring"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        in(kArrangement) = c.arrangement;
        design();
        expectWords({{sk::BoltCircle, 1068.f, 1e-6f},
                     {sk::RingMeanDiameter, 1034.f, 1e-6f},
                     {sk::BoltDiameter, 19.05f, 1e-6f},
                     {sk::RingWidth, 127.f, 1e-6f},
                     {sk::RingProjection, 75.5f, 1e-6f},
                     {sk::BoltProjection, 40.f, 1e-6f},
                     {sk::ChairWidth, 78.5f, 1e-6f},
                     {sk::UpliftPerBolt, -15683.52f, 1e-5f},
                     {sk::RingLoad, 443423.6f, 1e-5f},
                     {sk::ThreadAllowance, 2.474722f, 1e-5f},
                     {sk::BoltRequired, 12.4669f, 1e-4f},
                     {sk::StressArea, 215.7802f, 1e-5f},
                     {sk::BoltStress, 100.f, 1e-5f},
                     {sk::BearingPressure, 1.074842f, 1e-5f},
                     {sk::Bolts, 4.f, 0.f},
                     {sk::BoltPitch, 838.805f, 1e-5f},
                     {sk::FieldHole, 26.f, 0.f},
                     {sk::ConcreteAllowable, 5.9f, 1e-6f}},
                    "worked by hand, file heading");
        expectWords(c.words, "worked by hand");
        EXPECT_EQ(messages_, "") << "bolts and ring within their limits";
    }
}

// Larger moments: the bolt of row 1 is short, the size search moves to row 3.
//   M = 150000 N m: w119 = (6e8 / 1068 - 250000) / 4 = 77949.4; w135 = sqrt(77949.4 / (50 pi))
//   + 2.4747 = 24.751 > 16.575; row 2 gives 25.4 - 3.0934 = 22.307, row 3 31.75 - 4.1242 =
//   27.626 > 24.751. Row 3: BC = 990 + 20 + 88.9 up to 1099, OD = 1099 + 63.5 + 50.8 up to
//   1214, ID = 1010 - 20 - 89 - 25.4 up to 876: w146 = 169; w119 = (6e8 / 1099 - 250000) / 4
//   = 73987.7, w135 = 21.703 + 4.124 = 25.827 < 27.626; w152 = 73987.7 / 599.403 = 123.44.
//   M = 300000 N m, from row 3 where the design before ended: four bolts, w119 = (1.2e9 /
//   1099 - 250000) / 4 = 210475.4, w135 = 36.605 + 4.124 > 27.626 and no row is larger: the
//   search fails; w152 = 210475.4 / 599.403 = 351.14 > 200, a trial only: eight bolts:
//   w119 = 105237.7, w152 = 175.57 <= 200, w135 = 25.884 + 4.124 = 30.008, and the design
//   ends carried, so no message 916 (the four-bolt trial's 360 is not reported).
TEST_F(Skirt, SizeSearchAndTheRowTheNextDesignStartsFrom) {
    M(kWind) = 150000.f;
    design();
    expectWords({{sk::BoltDiameter, 31.75f, 1e-6f},
                 {sk::BoltCircle, 1099.f, 1e-6f},
                 {sk::RingWidth, 169.f, 1e-6f},
                 {sk::UpliftPerBolt, 73987.7f, 1e-5f},
                 {sk::BoltRequired, 25.827f, 1e-4f},
                 {sk::BoltStress, 123.44f, 1e-4f},
                 {sk::Bolts, 4.f, 0.f}},
                "worked by hand, above");
    EXPECT_EQ(e().supports.skirtBoltRow, 3);
    // A light unit without moment, for which row 1 does: w119 = -20000 / 4 = -5000,
    // w135 = sqrt(4 x 5000 / (pi 200)) + 2.4747 = 8.117 < 16.575.
    const auto light = [this] {
        in(kLoads) = 2.f;
        M(kEmpty) = M(kFull) = 20000.f;
        design();
        in(kLoads) = 3.f;
        M(kEmpty) = 100000.f;
        M(kFull) = 250000.f;
        return w(sk::BoltDiameter);
    };
    EXPECT_EQ(light(), 31.75f) << "the design starts from the row the last one ended on";

    M(kWind) = 300000.f;
    design();
    expectWords({{sk::BoltDiameter, 31.75f, 1e-6f},
                 {sk::Bolts, 8.f, 0.f},
                 {sk::UpliftPerBolt, 105237.7f, 1e-5f},
                 {sk::BoltRequired, 30.008f, 1e-4f},
                 {sk::BoltStress, 175.57f, 1e-4f}},
                "worked by hand, above");
    EXPECT_FALSE(test::posted(e(), 916, 47)) << "eight bolts carry the loads";
    EXPECT_EQ(messages_.find("360.0"), std::string::npos) << messages_;
    EXPECT_EQ(light(), 19.05f) << "the last search found no size: row 1 again";
}

// A heavy unit (full weight 5e6 N): the concrete under a ring of arrangement 3 needs a wider
// ring. Row 3 at growth x: OD = x + 1099 + 63.5 + 50.8 up, ID 876; x = 150: w146 = 244,
// w130 = 1120, w153 = (2e8 / 1120 + 5e6) / (pi 1120 x 244) = 6.032 > 5.9; x = 175 (seven
// steps of 25 mm): OD 1389, w146 = 256.5, w130 = 1132.5, w153 = 5176600 / 912575 = 5.6725.
// Rows 1 and 2 at x = 175: w153 = 6.85 and 6.29.
TEST_F(Skirt, TheRingGrowsForTheConcrete) {
    M(kEmpty) = 1e6f;
    M(kFull) = 5e6f;
    in(kArrangement) = 3.f;
    design();
    expectWords({{sk::BoltDiameter, 31.75f, 1e-6f},
                 {sk::RingWidth, 256.5f, 1e-6f},
                 {sk::RingMeanDiameter, 1132.5f, 1e-6f},
                 {sk::BearingPressure, 5.6725f, 1e-4f},
                 {sk::Bolts, 4.f, 0.f}},
                "worked by hand, above");
    EXPECT_EQ(messages_, "");
}

// Under arrangement 1 the ring of two thirds never grows: the rule a' = (2/3)(a + b) of the
// ring's outer part a = OD - w6 over b = w6 - ID only tends to a = 2b, so the sizing ends
// after its 100 growth steps with the last sizes (row 3, b = 1010 - 876 = 134, w146 =
// (268 + 134) / 2 = 201; 48 bolts, the last that keep pi 1099 / n >= 71.4375), message 916
// and the status log.
TEST_F(Skirt, SizesThatNeverSettleEndWithAMessage) {
    M(kEmpty) = 1e6f;
    M(kFull) = 5e6f;
    in(kArrangement) = 1.f;
    design();
    EXPECT_NEAR(w(sk::RingWidth), 201.f, 0.01f);
    EXPECT_EQ(w(sk::Bolts), 48.f);
    EXPECT_NEAR(w(sk::BoltPitch), 71.929f, 1e-3f) << "pi 1099 / 48";
    EXPECT_TRUE(test::posted(e(), 916, 47));
    EXPECT_NE(messages_.find("100.0"), std::string::npos) << messages_;
    EXPECT_TRUE(tree_.host.logged("found no size")) << "the sizing ended unsettled";
    EXPECT_TRUE(tree_.host.logged("did not settle")) << "the ring proportions";
    int ringLines = 0;
    for (const std::string& l : tree_.host.logs)
        ringLines += l.find("did not settle") != std::string::npos;
    EXPECT_EQ(ringLines, 1) << "once per design";
    expectAllFinite();
}

// Type A on the rear head cylinder (US: OD 48, t 0.5, f 15000 psi; skirt 3/8 in, 20000 psi;
// P 150 psi; empty 20000 lbf, flooded 50000 lbf, wind 10000 ft lbf; the ellipsoidal rear
// cover (OD 48, t 0.5, 0.283 lb/in3) below the junction):
//   w6 = 48 + 3 x 0.375 = 49.125, w10 = 48.75, w11 = 47.5; w20 = 1.09 x 52^2 x 0.5 x 0.283 =
//   417.051; w22 = 120000; w23 = -69582.949 + 9846.154 = -59736.795, w24 = -79429.102;
//   w27 = ((-59736.795 + 30417.051) / (pi 47.5) + 1781.25) / 15000 = 0.105651,
//   w30 = (30417.051 / (pi 47.5) + 1781.25) / 15000 = 0.132339; w33 = 59736.795 /
//   (pi 48.75 x 20000) = 0.0195024; w37 = (48.75 + 0.375 - 47.5 - 0.5) 36 = 40.5;
//   w38 = (0.5 - 0.011162 - 0.017514) 47.5 x 15000/20000 = 16.7909 (f < fT);
//   w39 = 0.5 (0.140625 - 0.00038034) 48.75 = 3.41846 (not scaled: the skirt's own
//   allowables are equal); w40 = pi/4 (40.5 + 16.7909 + 3.41846) = 47.6810;
//   w35 = 0.5 (48.75 - 47.5)(-59736.795) = -37335.50.
TEST_F(Skirt, TypeAOnTheRearCylinderWorkedByHand) {
    us();
    in(kJunction) = 1.f;
    in(kSkirtThk) = 0.375f;
    lib_.values[{kHeadSteel, propcode::Allowable}] = 15000.f;
    lib_.values[{kSkirtSteel, propcode::Allowable}] = 20000.f;
    lib_.materials[kHeadSteel].generalData = {{matprop::Density, 0.283f}};
    M(kShellOD) = 48.f;
    M(kShellT) = 0.5f;
    M(kShellLength) = 120.f;
    M(kFrontTsh) = 2.f;
    M(kRearTsh) = 2.f;
    for (const long s : {3L, 6L}) {
        M(2, s) = static_cast<float>(kHeadSteel);
        M(3, s) = 48.f;
        M(4, s) = 0.5f;
    }
    M(1, 6) = 2.f;
    M(6, 3) = 24.f;
    M(kShellP) = 0.f;
    M(kTubeP) = 150.f;
    M(kEmpty) = 20000.f;
    M(kFull) = 50000.f;
    M(kWind) = 10000.f;
    in(kBoltAllowable) = 20000.f;
    design();
    EXPECT_EQ(e().supports.skirt.junction, 'A');
    expectWords({{sk::JunctionMaterial, 403.f, 0.f},
                 {sk::SkirtMaterialAgain, 402.f, 0.f},
                 {sk::Pressure, 150.f, 0.f},
                 {sk::SkirtOD, 49.125f, 1e-6f},
                 {sk::JunctionAllowable, 15000.f, 0.f},
                 {sk::SkirtAllowableTube, 20000.f, 0.f},
                 {sk::LowerWeight, 417.051f, 1e-5f},
                 {sk::AxialForceP, -59736.795f, 1e-6f},
                 {sk::JunctionRequiredP, 0.105651f, 1e-4f},
                 {sk::ContentsRequired, 0.132339f, 1e-4f},
                 {sk::SkirtRequiredP, 0.0195024f, 1e-4f},
                 {sk::JunctionMomentP, -37335.50f, 1e-6f},
                 {sk::CapacityFirstP + sk::CapacityRing, 40.5f, 1e-6f},
                 {sk::CapacityFirstP + sk::CapacityJunction, 16.7909f, 1e-5f},
                 {sk::CapacityFirstP + sk::CapacitySkirt, 3.41846f, 1e-5f},
                 {sk::CapacityFirstP + sk::CapacitySum, 47.6810f, 1e-5f},
                 {sk::CapacityFirstQ + sk::CapacitySum, 47.7253f, 1e-5f}},
                "worked by hand, above");
    // e = 2 + 120 + 2 + 24 (the rear cylinder: J is not the shell) = 148;
    // 148 - 1.5 - 6 - 0.125 = 140.375.
    EXPECT_NEAR(M(kSkirtAt), 140.375f, 1e-4f);
    for (long k = 1; k <= sk::Combinations; ++k) EXPECT_EQ(w(sk::Combined(k)), 0.f);
}

// Type B on the rear dished end (US: shell and end OD 48, t 0.5, knuckle 8.16; P 150 psi,
// test pressure 195 psi): w46 = 1 - 0.5 / 17.32 = 0.971132, w57 = acos(w46) = 0.240867,
// w54 = y = 62.5 / 47.5 = 1.315789 (eB/DB = 0.0105 > 0.008). Code 2: 4.2 - 0.2 y = 3.936842
// at 40 deg; w58 = 345 x 23.75 x (0.240867 / 0.698132 x 3.936842 - 1) = 2935.60. Code 3:
// 9.3341 - 3.010132 + 0.583691 = 6.907659 at 45 deg, w58 = 9164.27. A thin end (OD 60,
// t 0.375, knuckle 10.2: y = 0.786164, eB/DB = 0.00629): code 2 1.51861 e^-3.32823 + 3.994
// = 4.048453, w58 = 1284.04; code 3 6.37181 e^-12.6572 + 3.6366 e^-1.26996 + 6.6736 =
// 7.694958, w58 = 11625.4.
TEST_F(Skirt, TypeBKnuckleCoefficients) {
    us();
    in(kJunction) = 2.f;
    lib_.values[{kHeadSteel, propcode::Allowable}] = 20000.f;
    lib_.values[{kSkirtSteel, propcode::Allowable}] = 20000.f;
    M(kShellLength) = 120.f;
    M(kFrontTsh) = 2.f;
    M(kRearTsh) = 2.f;
    M(6, 3) = 24.f;
    M(kShellP) = 0.f;
    M(kTubeP) = 150.f;
    M(kTubeTestP) = 195.f;
    M(kEmpty) = 20000.f;
    M(kFull) = 50000.f;
    M(kWind) = 10000.f;
    in(kBoltAllowable) = 20000.f;
    struct Case {
        float od, t, knuckle, code;
        float y, coefficient, angle, stress;
        const char* why;
    };
    const Case cases[] = {
        {48.f, 0.5f, 8.16f, 2.f, 1.315789f, 3.936842f, 0.698132f, 2935.60f, "code 2, thick"},
        {48.f, 0.5f, 8.16f, 3.f, 1.315789f, 6.907659f, 0.785398f, 9164.27f, "code 3, thick"},
        {60.f, 0.375f, 10.2f, 2.f, 0.786164f, 4.048453f, 0.698132f, 1284.04f, "code 2, thin"},
        {60.f, 0.375f, 10.2f, 3.f, 0.786164f, 7.694958f, 0.785398f, 11625.4f, "code 3, thin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand, above"));
        M(kShellOD) = c.od;
        M(kShellT) = c.t;
        M(1, 6) = c.code;
        M(2, 6) = static_cast<float>(kHeadSteel);
        M(3, 6) = c.od;
        M(4, 6) = c.t;
        e().div2.recB(2)(57) = c.knuckle;  // the dished end's own record holds none
        design();
        EXPECT_EQ(e().supports.skirt.junction, 'B');
        EXPECT_EQ(e().supports.skirt.endType, static_cast<std::int64_t>(c.code));
        EXPECT_NEAR(w(sk::ThicknessRatio), c.y, rel(c.y, 1e-5f));
        EXPECT_NEAR(w(sk::KnuckleCoefficient), c.coefficient, rel(c.coefficient, 1e-5f));
        EXPECT_NEAR(w(sk::ReferenceAngle), c.angle, rel(c.angle, 1e-5f));
        EXPECT_NEAR(w(sk::KnuckleStress), c.stress, rel(c.stress, 2e-4f));
        EXPECT_NEAR(w(sk::TestPressure), 195.f, 1e-3f);
    }
    // Location of the first end: e = 2 + 120 + 2 + 24 = 148; + sin(0.240867) (8.16 + 0.5)
    // - 0.125 = 148 + 0.238544 x 8.66 - 0.125 = 149.9408.
    M(kShellOD) = 48.f;
    M(kShellT) = 0.5f;
    M(1, 6) = 2.f;
    M(3, 6) = 48.f;
    M(4, 6) = 0.5f;
    e().div2.recB(2)(57) = 8.16f;
    design();
    EXPECT_NEAR(M(kSkirtAt), 149.9408f, 2e-3f);
    EXPECT_NEAR(w(sk::JunctionAngle), 0.240867f, 1e-5f);
    EXPECT_NEAR(w(sk::LeverArm), 0.496378f, 1e-5f) << "0.5 sqrt(0.25 + 0.25 + 0.5 x 0.971132)";

    // The end's own record (key 6) before the Division 2 record: words 34 and 35.
    e().store.out(34) = 40.f;
    e().store.out(35) = 9.f;
    std::int64_t status = 0;
    DSKIO(e(), compstore::Write, compstore::FromOut, 1, 6, status);
    ASSERT_EQ(status, 0);
    e().div2.recB(2)(56) = 44.f;
    design();
    EXPECT_EQ(w(sk::CrownRadius), 40.f);
    EXPECT_EQ(w(sk::KnuckleRadius), 9.f);

    // Another end type: no coefficient, no additional stress, a status line.
    M(1, 6) = 7.f;
    design();
    EXPECT_EQ(w(sk::KnuckleCoefficient), 0.f);
    EXPECT_EQ(w(sk::ReferenceAngle), 0.f);
    EXPECT_EQ(w(sk::KnuckleStress), 0.f);
    EXPECT_TRUE(tree_.host.logged("type code 7 has no knuckle coefficient"));
    expectAllFinite();
}

// The overturning moment by the load selection of input 97, cut to a whole number of
// N m (ft lbf) and then times 1000 (12): wind 50000.75 N m, seismic 60000.5 N m.
TEST_F(Skirt, MomentByTheLoadSelection) {
    M(kWind) = 50000.75f;
    M(kSeismic) = 60000.5f;
    struct Case {
        int units;
        float selection, moment;
        const char* why;
    };
    const Case cases[] = {
        {2, 2.f, 0.f, "2: no moment"},
        {2, 3.f, 5e7f, "3: the wind, 50000 x 1000"},
        {2, 4.f, 6e7f, "4: the seismic moment, 60000 x 1000"},
        {2, 0.f, 6e7f, "any other value: the larger"},
        {2, 7.f, 6e7f, "any other value: the larger"},
        {1, 3.f, 600000.f, "US: 50000 ft lbf x 12 in lbf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::setUnits(e(), c.units);
        in(kLoads) = c.selection;
        design();
        EXPECT_EQ(w(sk::Moment), c.moment);
    }
    // No moment: both axial forces are the weights alone, -(100000 + 100000 + 150000).
    test::setUnits(e(), 2);
    in(kLoads) = 2.f;
    design();
    EXPECT_EQ(w(sk::AxialForceP), -350000.f);
    EXPECT_EQ(w(sk::AxialForceQ), -350000.f);
}

// The junction letter: 2 B, 3 C, any other value A.
TEST_F(Skirt, JunctionLetterByTheInput) {
    const std::pair<float, char> cases[] = {{0.f, 'A'}, {1.f, 'A'}, {2.f, 'B'},
                                            {3.f, 'C'}, {4.f, 'A'}, {-2.f, 'A'}};
    for (const auto& [type, letter] : cases) {
        SCOPED_TRACE(type);
        in(kJunction) = type;
        design();
        EXPECT_EQ(e().supports.skirt.junction, letter);
        expectAllFinite();
    }
}

TEST_F(Skirt, PressureInTheStressUnitOfEachUnitSystem) {
    struct Case {
        int units;
        float pressure, expected;
        const char* why;
    };
    const Case cases[] = {
        {1, 150.f, 150.f, "psi"},
        {2, 10.f, 1.f, "bar to N/mm2: 0.1"},
        {3, 10.f, 0.1f, "kgf/cm2 to kgf/mm2: 0.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::setUnits(e(), c.units);
        M(kShellP) = c.pressure;
        design();
        EXPECT_NEAR(w(sk::Pressure), c.expected, rel(c.expected, 1e-6f));
    }
}

TEST_F(Skirt, ConcreteGradeOutsideItsTableTakesGradeOne) {
    in(kGrade) = 5.f;
    design();
    EXPECT_EQ(w(sk::ConcreteGrade), 1.f);
    EXPECT_EQ(w(sk::ConcreteAllowable), 5.9f);
    EXPECT_TRUE(tree_.host.logged("concrete grade 5 is not one of 1 to 4"));
    in(kGrade) = 4.f;
    design();
    EXPECT_NEAR(w(sk::ConcreteAllowable), 10.4f, 1e-6f);
    us();
    design();
    EXPECT_NEAR(w(sk::ConcreteAllowable), 10.4f * 145.0326f, 0.01f) << "psi";
}

// A base arrangement that is none of 1 to 4 is the ring alone, and the status log says so;
// not given (0) is the ring alone without a word.
TEST_F(Skirt, BaseArrangementOutsideItsRangeTakesTheRingAlone) {
    struct Case {
        float arrangement;
        bool logged;
        const char* why;
    };
    const Case cases[] = {
        {0.f, false, "not given"},
        {5.f, true, "past the last arrangement"},
        {2.5f, true, "between two arrangements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        tree_.host.logs.clear();
        in(kArrangement) = c.arrangement;
        design();
        // Arrangement 1 without uplift, as in the worked base unit: 11.5409 up to 12.
        EXPECT_NEAR(w(sk::PlateRequired), 11.5409f, rel(11.5409f, 1e-5f));
        EXPECT_EQ(w(sk::PlateThickness), 12.f);
        EXPECT_EQ(w(sk::GussetThickness), 0.f);
        EXPECT_EQ(tree_.host.logged("base arrangement"), c.logged);
    }
}

TEST_F(Skirt, BoltRowsWithoutDataEndTheDesignAfterTheBuckling) {
    table({{0.75f, 1.125f, 0.8125f, 0.f}, {1.f, 1.375f, 1.0625f, 0.f}});
    design();
    EXPECT_GT(w(sk::Interaction), 0.f) << "the design up to the buckling check stands";
    EXPECT_EQ(w(sk::Bolts), 0.f);
    EXPECT_EQ(w(sk::BoltCircle), 0.f);
    EXPECT_EQ(w(sk::PlateThickness), 0.f);
    EXPECT_TRUE(tree_.host.logged("no usable bolt size"));
    EXPECT_EQ(M(kSkirtT), 10.f);

    // Rows past the table's count are no bolts either; a zero row is skipped.
    table({{0.75f, 1.125f, 0.8125f, 1.75f}, {0.f, 0.f, 0.f, 0.f}, {1.25f, 1.75f, 1.25f, 2.8125f}});
    e().materials.boltTable.count = 1;
    M(kWind) = 150000.f;
    design();
    EXPECT_EQ(w(sk::BoltDiameter), 19.05f) << "row 3 lies past the count";
    EXPECT_GT(w(sk::Bolts), 4.f);
}

// A type C design and then a type A one: no word of the first is left in the second.
TEST_F(Skirt, EveryDesignStartsFromAClearBlock) {
    in(kArrangement) = 2.f;
    design();
    ASSERT_NE(w(sk::Combined(1)), 0.f);
    ASSERT_NE(w(sk::GussetStress), 0.f);
    in(kJunction) = 1.f;
    in(kArrangement) = 1.f;
    design();
    EXPECT_EQ(e().supports.skirt.junction, 'A');
    for (long n = sk::JunctionBendingP; n <= sk::SkirtBendingQ; ++n) EXPECT_EQ(w(n), 0.f) << n;
    for (long n = sk::Combined(1); n <= sk::CombinedLimit(sk::Combinations); ++n)
        EXPECT_EQ(w(n), 0.f) << n;
    for (const long n : {sk::PlateStress2, sk::GussetStress, sk::FieldFactor, sk::LocalStress})
        EXPECT_EQ(w(n), 0.f) << n;
    EXPECT_GT(w(sk::PlateStress), 0.f);
}

TEST_F(Skirt, MissingMaterialValuesGiveZerosAndAStatusLine) {
    lib_.values.erase({kShellSteel, propcode::Allowable});
    lib_.values.erase({kSkirtSteel, propcode::Modulus});
    in(kArrangement) = 2.f;
    design();
    for (const long n :
         {sk::JunctionRequiredP, sk::JunctionRequiredQ, sk::ContentsRequired, sk::CombinedLimit(1),
          sk::CombinedLimit(9), sk::BucklingK, sk::Reduction, sk::Interaction, sk::GussetFactor2})
        EXPECT_EQ(w(n), 0.f) << n;
    EXPECT_TRUE(tree_.host.logged("allowable stress f of the junction part of material 401"));
    EXPECT_TRUE(tree_.host.logged("modulus of elasticity of the skirt of material 402"));
    expectAllFinite();
}

// The anchor bolt strengths from the material data: SA-320 L7 (1287), Rp0.2 105 ksi,
// Rm 125 ksi at 70 F (data/materials/N_ASME.bank.txt): min(105000 / 1.65 = 63636.4,
// 125000 / 2.0625 = 60606.1) = 60606.1 psi.
TEST_F(Skirt, AnchorBoltAllowableFromTheBoltMaterial) {
    us();
    in(kBoltAllowable) = 0.f;
    design();
    EXPECT_NEAR(w(sk::BoltMaterialAllowable), 60606.06f, 0.1f);
    EXPECT_EQ(w(sk::BoltAllowable), w(sk::BoltMaterialAllowable));
    EXPECT_GT(w(sk::Bolts), 0.f);

    in(kBoltAllowable) = 25000.f;
    design();
    EXPECT_EQ(w(sk::BoltAllowable), 25000.f) << "given";
}

// Design code 2 with a bolt material that has no strengths in the data (S235JRG2, 3003): no
// bolt allowable, and the design ends after the buckling check.
TEST_F(Skirt, NoBoltAllowableEndsTheDesignAfterTheBuckling) {
    rc(rc::DesignCodeCopy) = 2.f;
    in(kBoltAllowable) = 0.f;
    in(kBoltMaterial) = 3003.f;
    design();
    EXPECT_EQ(w(sk::BoltAllowable), 0.f);
    EXPECT_EQ(w(sk::Bolts), 0.f);
    EXPECT_GT(w(sk::Interaction), 0.f);
    EXPECT_TRUE(tree_.host.logged("anchor bolt material 3003 has no strengths"));

    in(kBoltMaterial) = 1287.f;
    design();
    EXPECT_GT(w(sk::Bolts), 0.f) << "an entered bolt material";
}

// The yield strength of the first design stands in for a later one without it.
TEST_F(Skirt, TheFirstYieldStrengthOfTheRunIsKept) {
    design();
    EXPECT_EQ(e().supports.skirtYield, 235.f);
    lib_.values.erase({kSkirtSteel, propcode::Yield});
    design();
    EXPECT_EQ(w(sk::Yield), 235.f);
    EXPECT_EQ(w(sk::ReferenceStress), 0.f) << "the reference stress keeps no yield";
}

// Washers: the last row below the bolt; a 16 mm bolt finds none (and keeps no size of an
// earlier design).
TEST_F(Skirt, WasherOfTheLastRowBelowTheBolt) {
    design();
    EXPECT_EQ(w(sk::FieldHole), 26.f);
    table({{16.f / 25.4f, 1.125f, 0.8125f, 1.75f}});
    design();
    EXPECT_EQ(w(sk::BoltDiameter), 16.f);
    EXPECT_EQ(w(sk::FieldHole), 0.f);
}

// With no opening the section is the whole skirt.
TEST_F(Skirt, NoOpening) {
    in(kNoOpening) = 2.f;
    in(kOpeningWidth) = 300.f;
    design();
    EXPECT_EQ(w(sk::OpeningWidth), 1e-7f);
    EXPECT_EQ(w(sk::FrameThickness), 1e-7f);
    EXPECT_EQ(w(sk::FrameLength), 1e-7f);
    EXPECT_NEAR(w(sk::ForceFactor), 1.f, 1e-6f) << "pi 1000 x 10 over pi 1000 x 10";
}

// The driver hands a skirt unit to the skirt design.
TEST_F(Skirt, VerticalSupportsCallTheSkirt) {
    M(17, 130) = 4.f;
    float found = 0.f;
    V_VERSUP(e(), 0.f, found);
    EXPECT_EQ(w(sk::SkirtOD), 1010.f);
    EXPECT_EQ(e().supports.skirt.junction, 'C');
}

// The part a type A skirt is joined to: the cylinder at its end, the shell where that
// cylinder has no material, the shell cover's cylinder under rear heads S to W but U.
TEST_F(Skirt, TheCylinderOfATypeAJunction) {
    in(kJunction) = 1.f;
    M(2, 2) = 1002.f;
    M(2, 3) = 1003.f;
    M(2, 4) = 1004.f;
    struct Case {
        float end, rearHead, expected;
        const char* why;
    };
    const Case cases[] = {
        {2.f, 0.f, 1002.f, "front end: the front head cylinder"},
        {1.f, 4.f, 1003.f, "rear end, rear head P: the rear head cylinder"},
        {1.f, 5.f, 1004.f, "rear head S: the shell cover cylinder"},
        {1.f, 8.f, 1004.f, "rear head W: the shell cover cylinder"},
        {1.f, 7.f, 401.f, "rear head U: the shell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        in(kEnd) = c.end;
        in(kRearHead) = c.rearHead;
        design();
        EXPECT_EQ(w(sk::JunctionMaterial), c.expected);
    }
    // The front end with a front head cylinder of no material: the shell, and the parts
    // below it weighed (the ellipsoidal front cover, 7.698495e-5 N/mm3:
    // 1.09 x (1000 + 101.6)^2 x 10 x 7.698495e-5 = 1018.31 N); e = M(6, 2) = 500:
    // 500 - 30 - 152.4 - 3 = 314.6.
    M(2, 2) = 0.f;
    in(kEnd) = 2.f;
    M(6, 2) = 500.f;
    M(1, 5) = 2.f;
    M(2, 5) = static_cast<float>(kHeadSteel);
    M(3, 5) = 1000.f;
    M(4, 5) = 10.f;
    design();
    EXPECT_EQ(w(sk::JunctionMaterial), 401.f);
    EXPECT_NEAR(w(sk::LowerWeight), 1018.31f, 0.01f);
    EXPECT_NEAR(M(kSkirtAt), 314.6f, 1e-3f);
}

}  // namespace skirt_test
}  // namespace
}  // namespace kalvo
