// The U-shaped bellows of the RUVOZ-rule fixed tubesheet (TSCDAT) and its chart
// coefficients (POLCRV). Expected values worked by hand in single precision (python3,
// every operation rounded to float) from the formulas beside each row.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>
#include <tuple>

#include "core/cells/expjoint.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/ruvozbellows.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "platform/propsource/propsource.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "tubesheets/uhx/bellows.h"

namespace kalvo {
namespace {
namespace bellows_test {

namespace rb = ruvozbel;
namespace ej = cells::expjoint;

constexpr long kBellows = 2001, kShell = 2002, kTube = 2003, kRing = 2004;
constexpr long kAnyTemp = -1;

// Made-up materials: word 1 by (material, code, temperature), a temperature of kAnyTemp
// answering at every temperature; nothing else is data. Counts the expansion lookups.
struct BellowsMaterials final : PropertySource {
    std::map<std::tuple<long, std::int64_t, long>, float> values;
    int expansionLookups = 0;
    std::vector<long> asked;  // every material looked up, in order
    void prop(std::int64_t code, float material, float& temperature, float, float,
              std::span<float, 30> words, std::span<char, 80>) override {
        if (code == propcode::Expansion) ++expansionLookups;
        const long m = std::lround(material), t = std::lround(temperature);
        asked.push_back(m);
        for (const long at : {t, kAnyTemp})
            if (const auto it = values.find({m, code, at}); it != values.end()) {
                words[0] = it->second;
                return;
            }
    }
};

// The chart of the worked example: Cp 0.8, Cf 1.5, Cd 1.4 at every (C1, C2).
BellowsChartCoefficients fixedChart(float, float) { return {0.8f, 1.5f, 1.4f, false, 0.f, 0.f}; }

class Bellows : public ::testing::Test {
  protected:
    // The worked example: Do 40, shell thickness 0.5 (Db 39), w 1 given, t 0.05 given, n 1,
    // P 150, S 20000, Eb 27e6 at the design temperature 300, E0 28.3e6 at 70; movement
    // -((0 x (70 - 70) - 1 x (170 - 70)) x 2000 / 1e6) = 0.2, so e = 0.2 / 2 = 0.1 with the
    // default N 2; r = 3t = 0.15, q = 4r + 2t = 0.7.
    void SetUp() override {
        args = {};
        tree_.setPaths();
        e().platform.setPropertySource(&lib);
        rc(rc::UnitSystem) = 1.f;
        rc(rc::DesignCodeCopy) = 1.f;
        rc(rc::ShellSideCombinedPressure) = 150.f;
        rc(rc::CurrentComponent) = 15.f;
        m(col::OD, slot::Shell) = 40.f;
        m(col::Thickness, slot::Shell) = 0.5f;
        m(col::Material, slot::Shell) = kShell;
        m(col::Material, slot::Tubes) = kTube;
        m(col::Material, slot::ExpansionJoint) = kBellows;
        m(col::TypeCode, slot::ExpansionJoint) = 93.f;
        M(cells::side::ShellSideDesignTemp) = 300.f;
        M(cells::side::ShellSideMeanMetalTemp) = 70.f;
        M(cells::side::TubeSideMeanMetalTemp) = 170.f;
        M(cells::bundle::TubeLength) = 2000.f;
        M(ej::BellowsFormSelector) = 3.f;
        M(cells::tubesheet::JointRingMaterial) = kRing;
        lib.values = {
            {{kBellows, propcode::Allowable, kAnyTemp}, 20000.f},
            {{kBellows, propcode::Modulus, 300}, 27.f},
            {{kBellows, propcode::Modulus, 70}, 28.3f},
            {{kShell, propcode::Expansion, kAnyTemp}, 6.5f},
            {{kTube, propcode::Expansion, kAnyTemp}, 1.f},
            {{kRing, propcode::Modulus, kAnyTemp}, 28.f},
            {{kRing, propcode::Allowable, kAnyTemp}, 20000.f},
        };
        args.givenHeight = 1.f;
        args.givenThickness = 0.05f;
        args.plies = 1.f;
    }
    void TearDown() override { e().platform.setPropertySource(nullptr); }

    Engine& e() { return *tree_.e; }
    float& rc(long w) { return e().run.rc(w); }
    float& m(long c, long s) { return e().master.M(c, s); }
    float& M(MasterCell c) { return e().master.M(c); }
    float& R(long w) { return e().store.in(w); }
    RuvozBellowsEnd design(BellowsChart chart = fixedChart) { return TSCDAT(e(), args, chart); }
    bool logged(const std::string& text) const {
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // The two values of message `number` in the results file of `run`, or {-1, -1}.
    template <typename F>
    std::pair<float, float> messageValues(std::int64_t number, F run) {
        const std::string lines = test::messagesOf(tree_, run);
        char key[16];
        std::snprintf(key, sizeof key, ";%4d;", static_cast<int>(number));
        const auto at = lines.find(key);
        float v1 = -1.f, v2 = -1.f;
        if (at != std::string::npos)
            std::sscanf(lines.c_str() + at + std::strlen(key), "%*d;%f;%*d;%f", &v1, &v2);
        return {v1, v2};
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    BellowsMaterials lib;
    RuvozBellowsArgs args;
};

// ---- the chart coefficients ----

struct ChartCase {
    float c1, c2, cp, cf, cd;
    bool missing;
    float lower, upper;
    const char* why;
    const char* source;
};
constexpr ChartCase kCharts[] = {
    {0.5f, 0.2f, 0.677423f, 1.785170f, 1.682178f, false, 0.2f, 0.4f,
     "on the first curve: the row 0.4 weighs 0", "rows C2 0.2 as polynomials at C1 0.5"},
    {0.5f, 4.0f, 0.246776f, 0.326157f, 0.628243f, false, 3.5f, 4.0f,
     "on the last curve: the row 3.5 weighs 0", "rows C2 4.0 as polynomials at C1 0.5"},
    {0.3f, 0.2f, 0.804754f, 1.506434f, 1.405244f, false, 0.2f, 0.4f, "another C1 on curve 0.2",
     "rows C2 0.2 as polynomials at C1 0.3"},
    {0.5f, 1.8f, 0.f, 0.f, 0.f, true, 1.6f, 2.0f, "between 1.6 and 2.0: rows not in the data",
     "bracket (1.6, 2.0]"},
    {0.5f, 0.1f, 0.f, 0.f, 0.f, true, 0.2f, 0.4f,
     "below the chart: the line of 0.2 and 0.4 needs row 0.4", "bracket 1"},
    {0.5f, 5.0f, 0.f, 0.f, 0.f, true, 3.5f, 4.0f,
     "above the chart: the line of 3.5 and 4.0 needs row 3.5", "bracket 14"},
    {0.5f, 0.4f, 0.f, 0.f, 0.f, true, 0.2f, 0.4f, "upper bound inclusive: 0.4 is bracket 2",
     "bracket (0.2, 0.4]"},
};

TEST(BellowsChart, PolynomialRowsAndTheirLine) {
    for (const auto& c : kCharts) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        const BellowsChartCoefficients r = POLCRV(c.c1, c.c2);
        EXPECT_EQ(r.missing, c.missing);
        EXPECT_NEAR(r.cp, c.cp, 2e-6f);
        EXPECT_NEAR(r.cf, c.cf, 2e-6f);
        EXPECT_NEAR(r.cd, c.cd, 2e-6f);
        EXPECT_FLOAT_EQ(r.lowerCurve, c.lower);
        EXPECT_FLOAT_EQ(r.upperCurve, c.upper);
    }
}

// ---- the worked check of a given bellows ----

struct CheckCase {
    float nreq, allowable;  // M(8, 118); argument 27 (0: PROP's 20000)
    float requiredPly, strain, life;
    bool m182, m183, m184, m190;
    const char* why;
    const char* source;
};
constexpr CheckCase kChecks[] = {
    {100.f, 0.f, 0.0437682f, 0.102325f, 1091.62f, false, false, false, false,
     "lower curve; S2 17730.3 <= 20000, S3 + S4 26134.5 <= 30000",
     "tr = P (Db + w) / (S (4w/q + 1.14)) = 6000 / (20000 x 8.25429); x = 14.78 St / Eb = "
     "14.78 x 186927 / 27e6; life = (2.72 / (x - 0.02))^2"},
    {50000.f, 0.f, 0.0437682f, 0.128080f, 1642.33f, false, false, false, true,
     "upper curve, life below 50000: message 190",
     "x = 18.5 x 186927 / 27e6; life = (4.38 / (x - 0.02))^2"},
    {100.f, 15000.f, 0.0583576f, 0.102325f, 1091.62f, true, false, true, false,
     "S 15000: S2 17730.3 > S and S3 + S4 26134.5 > 22500, S3 1519.1 <= S",
     "tr = 6000 / (15000 x 8.25429); checks against S and 1.5 S"},
};

TEST_F(Bellows, WorkedCheckOfAGivenBellows) {
    for (const auto& c : kChecks) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        e().beginRun();
        SetUp();
        M(ej::BellowsRequiredCycles) = c.nreq;
        args.givenAllowable = c.allowable;
        RuvozBellowsEnd end{};
        const auto [life190, nreq190] = messageValues(190, [&] { end = design(); });
        EXPECT_EQ(end, c.m190 ? RuvozBellowsEnd::LifeShort : RuvozBellowsEnd::Designed);
        // The stresses of the plain form: S2 = P (Db + w) / (tp (4w/q + 1.14)), S3 = P w /
        // (2 tp), S4 = P w^2 Cp / (2 tp^2), S5 = E0 tp^2 e / (2 w^3 Cf), S6 = 5 E0 tp e /
        // (3 w^2 Cd), St = 0.7 (S3 + S4) + S5 + S6.
        const struct {
            long word;
            float value, tol;
        } words[] = {{rb::ThinnedPly, 0.0493710f, 1e-6f},  // 0.05 sqrt(39 / 40)
                     {rb::Pitch, 0.7f, 1e-6f},
                     {rb::RequiredPly, c.requiredPly, 1e-6f},
                     {rb::S2, 17730.3f, 0.1f},
                     {rb::S3, 1519.11f, 0.01f},
                     {rb::S4, 24615.4f, 0.1f},
                     {rb::S5, 2299.38f, 0.01f},
                     {rb::S6, 166333.f, 1.f},
                     {rb::StressRange, 186927.f, 1.f},
                     {rb::S3PlusS4, 26134.5f, 0.1f},
                     {rb::C1, 0.35f, 1e-6f},                // q / (2w)
                     {rb::C2, 0.226417f, 1e-6f},            // q / (2.2 sqrt(40 tp))
                     {rb::SpringPly, 0.0487652f, 1e-6f},    // tp sqrt(40 / 41)
                     {rb::SpringRateOne, 145491.f, 1.f},    // 1.7 x 41 x 27e6 tp'^3 / 1.5
                     {rb::SpringRateBellows, 72745.5f, 0.5f},
                     {rb::Strain, c.strain, 1e-6f},
                     {rb::CycleLife, c.life, 0.05f}};
        for (const auto& w : words) EXPECT_NEAR(R(w.word), w.value, w.tol) << "word " << w.word;
        EXPECT_EQ(test::posted(e(), 182, slot::ExpansionJoint), c.m182);
        EXPECT_EQ(test::posted(e(), 183, slot::ExpansionJoint), c.m183);
        EXPECT_EQ(test::posted(e(), 184, slot::ExpansionJoint), c.m184);
        EXPECT_EQ(test::posted(e(), 190, 15), c.m190) << "190 for the caller's component";
        if (c.m190) {
            EXPECT_NEAR(life190, c.life, 0.05f);
            EXPECT_FLOAT_EQ(nreq190, c.nreq);
        }
        EXPECT_EQ(rc(rc::CurrentComponent), 15.f) << "the caller's component is put back";
        // A given thickness is checked, not changed: N stays 2, t 0.05.
        EXPECT_FLOAT_EQ(M(ej::BellowsConvolutions), 2.f);
        EXPECT_FLOAT_EQ(m(col::Thickness, slot::ExpansionJoint), 0.05f);
        EXPECT_NEAR(M(ej::BellowsAllowableCycles), c.life, 0.05f);
        EXPECT_NEAR(args.springRate1, 72745.5f, 0.5f);
        EXPECT_NEAR(args.springRate2, 72745.5f, 0.5f);
        EXPECT_NEAR(M(ej::BellowsSpringRateNew), 72745.5f, 0.5f);
    }
}

TEST_F(Bellows, ResultsCellsArgumentsAndStoredRecord) {
    EXPECT_EQ(design(), RuvozBellowsEnd::Designed);
    EXPECT_FLOAT_EQ(M(ej::ExpJointOD), 41.1f) << "Dout = Db + 2t + 2w = 39 + 0.1 + 2";
    EXPECT_FLOAT_EQ(M(ej::ExpJointCell119), 1.f);
    EXPECT_FLOAT_EQ(M(ej::ExpJointCell120), 0.7f);
    EXPECT_FLOAT_EQ(M(ej::BellowsLengthOut), 1.4f) << "2q";
    EXPECT_FLOAT_EQ(M(ej::BellowsRequiredCycles), 100.f) << "100 written when not given";
    EXPECT_FLOAT_EQ(args.innerDiameter, 41.f) << "Db + 2w";
    EXPECT_FLOAT_EQ(args.height, 1.f);
    EXPECT_FLOAT_EQ(args.bellowsOD, 41.1f);
    EXPECT_FLOAT_EQ(args.insideDiameter, 39.f);
    EXPECT_FLOAT_EQ(args.movement, 0.2f);
    // Key 118 holds the working record for joint type 93.
    R(rb::FinalConvolutions) = 0.f;
    std::int64_t status = -1;
    DSKIO(e(), compstore::Read, 0, 0, rb::kStoreKey, status);
    EXPECT_EQ(status, compstore::Done);
    EXPECT_FLOAT_EQ(R(rb::FinalConvolutions), 2.f);
    EXPECT_FLOAT_EQ(R(rb::FinalPly), 0.05f);
    EXPECT_FLOAT_EQ(R(rb::Form), 3.f);

    // Type 95 is designed without a stored record.
    e().beginRun();
    SetUp();
    m(col::TypeCode, slot::ExpansionJoint) = 95.f;
    EXPECT_EQ(design(), RuvozBellowsEnd::Designed);
    DSKIO(e(), compstore::Read, 0, 0, rb::kStoreKey, status);
    EXPECT_EQ(status, compstore::NotStored);
}

// No movement (the tubes at the ambient 70): S5 = S6 = 0, St = 0.7 (S3 + S4) = 0.7 x
// 26134.5 = 18294.1; the strain lies below both fatigue curves: the life is the cap 1e6.
struct CapCase {
    float nreq, strain;
    const char* why;
    const char* source;
};
constexpr CapCase kCaps[] = {
    {100.f, 0.0100144f, "lower curve, x <= 0.02: no division by x - 0.02, the cap",
     "x = 14.78 x 18294.1 / 27e6"},
    {50000.f, 0.0125349f, "upper curve, x <= 0.024", "x = 18.5 x 18294.1 / 27e6"},
};

TEST_F(Bellows, StrainBelowTheFatigueCurveGivesTheCappedLife) {
    for (const auto& c : kCaps) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        e().beginRun();
        SetUp();
        M(cells::side::TubeSideMeanMetalTemp) = 70.f;
        M(ej::BellowsRequiredCycles) = c.nreq;
        EXPECT_EQ(design(), RuvozBellowsEnd::Designed);
        EXPECT_NEAR(R(rb::Strain), c.strain, 1e-6f);
        EXPECT_EQ(R(rb::CycleLife), 1.e6f);
        EXPECT_EQ(M(ej::BellowsAllowableCycles), 1.e6f);
    }
}

// A chart whose Cp no thickness can bear: S4 = P w^2 Cp / (2 tp^2) stays above 1.5 S while t
// grows by 0.01 a restart; the design stops at its bound of restarts and keeps the last one.
BellowsChartCoefficients unbearableChart(float, float) {
    return {1.e12f, 1.5f, 1.4f, false, 0.f, 0.f};
}

TEST_F(Bellows, ThicknessGrowthStopsAtItsBound) {
    args.givenThickness = 0.f;
    RuvozBellowsEnd end{};
    const auto [life190, nreq190] =
        messageValues(190, [&] { end = design(unbearableChart); });
    EXPECT_EQ(end, RuvozBellowsEnd::LifeShort);
    EXPECT_TRUE(logged("passed 10000 restarts"));
    EXPECT_FLOAT_EQ(nreq190, 100.f);
    EXPECT_NEAR(life190, M(ej::BellowsAllowableCycles), 1e-6f) << "the last life, as printed";
    EXPECT_GT(m(col::Thickness, slot::ExpansionJoint), 50.f) << "t = 0.04 + 0.01 per restart";
}

// ---- the reinforced form ----

// Form 4, w 0.1 given: Cr = 0.3 - (100 / (0.6 x 150^1.5 + 320))^2 = 0.295056, h = w - Cr q
// <= 0, so w = 2 Cr q = 0.413079 and h = w - Cr q = 0.206540; tp = 0.05 sqrt(39 / 39.413079)
// = 0.0497373; A = (0.571 q + 2w) tp = 0.0609709; Ar = 3.1416 x 0.15^2 = 0.0706860; k = A Eb
// / (Ar Er) = 0.831754 (Er 28e6); ring stress = P q (Db + w) / (2 Ar) / (k + 1) = 15980.8;
// S3 = P h / (2 tp) = 311.446. The deflection stresses of so low a height leave a life of a
// few cycles: a required life of 1 keeps the check clear of message 190.
struct RingCase {
    float ringAllowable;
    bool m209;
    const char* why;
};
constexpr RingCase kRings[] = {
    {25000.f, false, "ring stress within Sr 25000 in both passes (w 0.1: 20617.6; w 0.413: 15980.8)"},
    {15000.f, true, "ring stress above Sr 15000: message 209"},
};

TEST_F(Bellows, ReinforcedFormRestartsWithTheEffectiveHeight) {
    for (const auto& c : kRings) {
        SCOPED_TRACE(c.why);
        e().beginRun();
        SetUp();
        M(ej::BellowsFormSelector) = 4.f;
        args.givenHeight = 0.1f;
        M(ej::BellowsRequiredCycles) = 1.f;
        lib.values[{kRing, propcode::Allowable, kAnyTemp}] = c.ringAllowable;
        EXPECT_EQ(design(), RuvozBellowsEnd::Designed);
        EXPECT_NEAR(args.height, 0.413079f, 1e-6f);
        EXPECT_NEAR(M(ej::ExpJointCell119), 0.413079f, 1e-6f);
        EXPECT_NEAR(R(rb::ThinnedPly), 0.0497373f, 1e-6f);
        EXPECT_NEAR(R(rb::AreaStiffness), 0.831754f, 2e-6f);
        EXPECT_NEAR(R(rb::RingStress), 15980.8f, 0.1f);
        EXPECT_NEAR(R(rb::RingS3), 311.446f, 0.01f);
        EXPECT_EQ(R(rb::S3), 0.f) << "the plain-form words stay cleared";
        EXPECT_EQ(test::posted(e(), 209, 15), c.m209);
    }
}

// ---- the axial movement and the held expansion coefficients ----

struct MovementCase {
    float unitSystem, designCode, shellTemp, tubeTemp, movement;
    const char* why;
    const char* source;
};
constexpr MovementCase kMovements[] = {
    {1.f, 1.f, 200.f, 300.f, 0.27192f, "US, Ta 70",
     "-((6.5 (200 - 70) - 8.6 (300 - 70)) 240 / 1e6)"},
    {2.f, 1.f, 100.f, 150.f, 0.14296f, "SI, Ta = (70 - 32) / 1.8 = 21.1111",
     "-((6.5 (100 - 21.1111) - 8.6 (150 - 21.1111)) 240 / 1e6)"},
    {2.f, 2.f, 100.f, 150.f, 0.14352f, "design code 2: Ta 20",
     "-((6.5 (100 - 20) - 8.6 (150 - 20)) 240 / 1e6)"},
};

TEST_F(Bellows, AxialMovementFromTheDifferentialExpansion) {
    for (const auto& c : kMovements) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        e().beginRun();
        SetUp();
        rc(rc::UnitSystem) = c.unitSystem;
        rc(rc::DesignCodeCopy) = c.designCode;
        M(cells::side::ShellSideMeanMetalTemp) = c.shellTemp;
        M(cells::side::TubeSideMeanMetalTemp) = c.tubeTemp;
        M(cells::bundle::TubeLength) = 240.f;
        lib.values[{kTube, propcode::Expansion, kAnyTemp}] = 8.6f;
        design();
        EXPECT_NEAR(args.movement, c.movement, 1e-6f);
    }
}

TEST_F(Bellows, ExpansionCoefficientsAreHeldForTheRunOnly) {
    M(cells::side::ShellSideMeanMetalTemp) = 200.f;
    M(cells::side::TubeSideMeanMetalTemp) = 300.f;
    M(cells::bundle::TubeLength) = 240.f;
    lib.values[{kTube, propcode::Expansion, kAnyTemp}] = 8.6f;
    design();
    EXPECT_NEAR(args.movement, 0.27192f, 1e-6f);
    EXPECT_EQ(lib.expansionLookups, 2);
    // A second call of the run: other temperatures, the held 6.5 and 8.6 (not the 7.0 the
    // data now give): -((6.5 x 180 - 8.6 x 230) 240 / 1e6) = 0.19392.
    lib.values[{kShell, propcode::Expansion, kAnyTemp}] = 7.f;
    M(cells::side::ShellSideMeanMetalTemp) = 250.f;
    design();
    EXPECT_NEAR(args.movement, 0.19392f, 1e-6f);
    EXPECT_EQ(lib.expansionLookups, 2);
    // A new run looks them up again: -((7 x 180 - 8.6 x 230) 240 / 1e6) = 0.17232.
    e().beginRun();
    SetUp();
    lib.values[{kShell, propcode::Expansion, kAnyTemp}] = 7.f;
    lib.values[{kTube, propcode::Expansion, kAnyTemp}] = 8.6f;
    M(cells::side::ShellSideMeanMetalTemp) = 250.f;
    M(cells::side::TubeSideMeanMetalTemp) = 300.f;
    M(cells::bundle::TubeLength) = 240.f;
    design();
    EXPECT_NEAR(args.movement, 0.17232f, 1e-6f);
}

// ---- designs that stop before any result ----

struct StopCase {
    float form, pressure, allowable;  // allowable -1: no S in the data, -2: no Eb
    bool ringMissing;
    bool realChart;
    RuvozBellowsEnd end;
    const char* log;
    const char* why;
};
constexpr StopCase kStops[] = {
    {3.f, 150.f, 0.f, false, true, RuvozBellowsEnd::ChartMissing,
     "bellows chart rows missing: Cp 0.4, Cf 0.4, Cd 0.4 (C1 0.35, C2 0.226417)",
     "C2 0.2264 needs the row 0.4, which is not in the data"},
    {5.f, 150.f, 0.f, false, false, RuvozBellowsEnd::UnknownForm, "neither 3 nor 4",
     "form 5: no design"},
    {3.f, 0.f, 0.f, false, false, RuvozBellowsEnd::InvalidInput, "pressure P is 0",
     "no pressure: the loops need P > 0"},
    {3.f, 150.f, -1.f, false, false, RuvozBellowsEnd::InvalidInput, "allowable stress S is 0",
     "no allowable stress (the material gives none)"},
    {3.f, 150.f, -2.f, false, false, RuvozBellowsEnd::InvalidInput, "modulus Eb is 0",
     "no modulus at the design temperature"},
    {4.f, 150.f, 0.f, true, false, RuvozBellowsEnd::InvalidInput, "ring modulus Er is 0",
     "form 4 with the default ring material (the code's plate 1109), which this library gives no modulus"},
};

TEST_F(Bellows, StopsBeforeAnyResult) {
    for (const auto& c : kStops) {
        SCOPED_TRACE(c.why);
        e().beginRun();
        SetUp();
        tree_.host.logs.clear();
        M(ej::BellowsFormSelector) = c.form;
        rc(rc::ShellSideCombinedPressure) = c.pressure;
        if (c.allowable == -1.f) lib.values.erase({kBellows, propcode::Allowable, kAnyTemp});
        if (c.allowable == -2.f) lib.values.erase({kBellows, propcode::Modulus, 300});
        if (c.ringMissing) M(cells::tubesheet::JointRingMaterial) = 0.f;
        EXPECT_EQ(design(c.realChart ? POLCRV : fixedChart), c.end);
        EXPECT_TRUE(logged(c.log));
        EXPECT_EQ(m(col::Thickness, slot::ExpansionJoint), 0.f);
        EXPECT_EQ(M(ej::BellowsConvolutions), 0.f);
        EXPECT_EQ(M(ej::BellowsAllowableCycles), 0.f);
        EXPECT_EQ(M(ej::BellowsSpringRateNew), 0.f);
        std::int64_t status = -1;
        DSKIO(e(), compstore::Read, 0, 0, rb::kStoreKey, status);
        EXPECT_EQ(status, compstore::NotStored) << "no key 118";
    }
}

// The plain U-shaped bellows (form 3) has no rings: without a ring material given, the
// default ring material (the code's plate, 1109 under ASME) is named in the results but never
// looked up, so a databank that does not hold it raises no error; Er, Sr, k and tr' stay 0.
// The reinforced form asks the default and names it on the status log.
TEST_F(Bellows, OnlyTheReinforcedFormLooksUpTheRingMaterial) {
    M(cells::tubesheet::JointRingMaterial) = 0.f;
    lib.asked.clear();
    EXPECT_EQ(design(), RuvozBellowsEnd::Designed);
    EXPECT_EQ(std::count(lib.asked.begin(), lib.asked.end(), 1109L), 0);
    EXPECT_FLOAT_EQ(R(rb::RingModulus), 0.f);
    EXPECT_FLOAT_EQ(R(rb::RingAllowable), 0.f);
    EXPECT_FLOAT_EQ(R(rb::AreaStiffness), 0.f);
    EXPECT_FLOAT_EQ(R(rb::RingRequiredPly), 0.f);
    EXPECT_FLOAT_EQ(R(rb::RingMaterial), 1109.f);
    EXPECT_FALSE(logged("default ring material"));
    // The stresses of the worked example are those of a given ring material.
    EXPECT_NEAR(R(rb::S2), 17730.3f, 0.1f);
    EXPECT_NEAR(args.springRate1, 72745.5f, 0.5f);

    e().beginRun();
    SetUp();
    tree_.host.logs.clear();
    M(cells::tubesheet::JointRingMaterial) = 0.f;
    M(ej::BellowsFormSelector) = 4.f;
    lib.asked.clear();
    design();
    EXPECT_GT(std::count(lib.asked.begin(), lib.asked.end(), 1109L), 0);
    EXPECT_TRUE(logged("the reinforced bellows takes the default ring material 1109"));
}

// ---- the design of the convolutions for the cycle life ----

// No thickness given: t 0.04, w 1 (the defaults), S 100000 given: tp = 0.04 sqrt(39/40) =
// 0.0394968, q = 4 x 0.12 + 0.08 = 0.56; at P 500 S2 61134.7, S3 6329.6, S3 + S4 134534.8
// (<= 150000) and tr 0.024146 < tp: no growth of t or w, only N grows with e = 0.2 / N.
struct LifeCase {
    float pressure, nreq, convolutions, life;
    const char* why;
    const char* source;
};
constexpr LifeCase kLives[] = {
    {500.f, 40000.f, 100.f, 6783.61f,
     "lower curve: the life rises with N to below 40000: N stops at 100",
     "N 100, e 0.002: St = 0.7 x 134534.8 + S5 + S6 = 96865; x = 14.78 St / 27e6; "
     "(2.72 / (x - 0.02))^2"},
    {150.f, 1.e7f, 40.f, 1.e6f,
     "upper curve: N 39 gives 1149408, N 40 x <= 0.024 gives the cap 1e6, no growth: stop",
     "St(N) = 0.7 x 40360 + 269097 / N; x = 18.5 St / 27e6; (4.38 / (x - 0.02))^2"},
};

TEST_F(Bellows, ConvolutionsStopWhenTheLifeCannotReachTheRequirement) {
    for (const auto& c : kLives) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        e().beginRun();
        SetUp();
        args.givenThickness = 0.f;
        args.givenAllowable = 100000.f;
        rc(rc::ShellSideCombinedPressure) = c.pressure;
        M(ej::BellowsRequiredCycles) = c.nreq;
        RuvozBellowsEnd end{};
        const auto [life190, nreq190] = messageValues(190, [&] { end = design(); });
        EXPECT_EQ(end, RuvozBellowsEnd::LifeShort);
        EXPECT_FLOAT_EQ(M(ej::BellowsConvolutions), c.convolutions);
        EXPECT_NEAR(M(ej::BellowsAllowableCycles), c.life, 0.5f);
        EXPECT_NEAR(life190, c.life, 0.5f);
        EXPECT_FLOAT_EQ(nreq190, c.nreq);
        EXPECT_FLOAT_EQ(m(col::Thickness, slot::ExpansionJoint), 0.04f) << "t unchanged";
        EXPECT_FLOAT_EQ(M(ej::ExpJointCell119), 1.f) << "w unchanged";
    }
}

}  // namespace bellows_test
}  // namespace
}  // namespace kalvo
