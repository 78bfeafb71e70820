// TEMA tubesheet of a removable bundle, worked by hand from the TEMA bending
// F G/3 sqrt(P/(eta S)), shear 0.31 DL/(1 - do/p) P/S and extension rules.

#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "core/cells/side_conditions.h"
#include "core/records/tshaux.h"
#include "core/records/tshpairs.h"
#include "core/records/tshstat.h"
#include "core/words.h"
#include "platform/propsource/propsource.h"
#include "run/results.h"
#include "tsh_run.h"

namespace kalvo::test {
namespace {
namespace tshstat_test {

namespace wk = statwk;
namespace rec = statrec;

constexpr float kMaterialA = 1001.f, kMaterialB = 1002.f, kMaterialC = 1003.f;

// Answers the allowable of each material and, for the thickness lookups (codes 11 and 12),
// the material number that the map gives (0 when it gives none).
struct SwappingLibrary final : PropertySource {
    std::map<long, float> allowable;
    std::map<long, float> forThickness, forSize;
    int thicknessCalls = 0;
    void prop(std::int64_t code, float material, float&, float, float, std::span<float, 30> words,
              std::span<char, 80>) override {
        const long m = toInt(material);
        const auto answer = [&](const std::map<long, float>& map) {
            const auto it = map.find(m);
            words[0] = it == map.end() ? 0.f : it->second;
        };
        if (code == 5) answer(allowable);
        if (code == 11) {
            ++thicknessCalls;
            answer(forThickness);
        }
        if (code == 12) answer(forSize);
    }
};

class StatRun : public TshRun {
  public:
    float& work(long w) { return e().store.work(w); }
    float& out(long w) { return e().store.out(w); }
    float& input(long id) { return in(id); }

  protected:
    // The stationary tubesheet of a floating-head unit, gasketed on both sides: class R,
    // tubes 3/4 in on a 15/16 in triangular pitch, G 36 on both sides, Ps 150, Pt 100, DL
    // 30, tubesheet allowances 1/8 in on each side, allowable 17500 given. SI: every value
    // converted (in 25.4 mm, psi 0.006894757 N/mm2).
    void stationary(bool si = false) {
        freshRun(si);
        e().platform.setPropertySource(&lib);
        lib.allowable = {{1001, si ? 137.9f : 20000.f}};
        const float L = si ? 25.4f : 1.f, P = si ? 0.006894757f : 1.f;
        rc(rc::CurrentComponent) = 11.f;
        work(wk::TemaClass) = 3.f;
        work(wk::Material) = kMaterialA;
        work(wk::TubeOD) = 0.75f * L;
        work(wk::Pitch) = 0.9375f * L;
        work(wk::Pattern) = 1.f;
        work(wk::ShellGasketDiameter) = 36.f * L;
        work(wk::ChannelGasketDiameter) = 36.f * L;
        work(wk::ExtensionGasketDiameter) = 36.f * L;
        work(wk::TshOD) = 40.f * L;
        work(wk::ShellPressure) = 150.f * P;
        work(wk::TubePressure) = 100.f * P;
        work(wk::ShearDiameter) = 30.f * L;
        work(wk::TshShellCorrosion) = 0.125f * L;
        work(wk::TshTubeCorrosion) = 0.125f * L;
        work(wk::DesignTemp) = si ? 150.f : 300.f;
        work(wk::Configuration) = 0.f;
        in(in::TshAllowableGiven) = 17500.f * P;
    }

    // Every result word, TshAuxCom and TshPairs word is a number.
    void expectFinite() {
        for (long w = 1; w <= 600; ++w) EXPECT_TRUE(std::isfinite(out(w))) << "result word " << w;
        for (long w = 1; w <= tshaux::kWords; ++w)
            EXPECT_TRUE(std::isfinite(e().tubesheets.aux.words(w))) << "aux word " << w;
        for (long w = 1; w <= 2 * TshPairs::kPairs; ++w)
            EXPECT_TRUE(std::isfinite(e().tshPairs.words(w))) << "pairs word " << w;
    }

    int logsWith(const std::string& part) const {
        int n = 0;
        for (const auto& l : host().logs) n += l.find(part) != std::string::npos;
        return n;
    }

    std::string resultsOf(const std::function<void()>& call) {
        const std::string path = tree().job + "R.RES";
        OpenResultsFile(e(), path.c_str());
        call();
        CloseResultsFile(e());
        return readFile(path);
    }

    SwappingLibrary lib;
};

// eta = 1 - 0.907/1.25^2 = 0.41952; bending 36/3 sqrt(150/(0.41952 x 17500)) = 1.71527,
// channel 12 sqrt(100/7341.6) = 1.40051; shear 0.31 x 30/0.2 x 150/17500 = 0.39857 and
// x 100/17500 = 0.26571. TEMA minimum class R: do = 0.75 (0.75 + 0.25 not below 0.75);
// groove 3/16 - 1/8 = 1/16 deducted.
TEST_F(StatRun, StationaryTubesheetOfFloatingHeadUnit) {
    stationary();
    const std::string results = resultsOf([&] { V_STAT(e()); });
    const float tol = 0.0005f;  // 0.05 % of about 1
    struct Expected {
        long w;
        float value;
    };
    const Expected expected[] = {
        {76, 0.41952f}, {9, 1.71527f},  {10, 1.71527f}, {11, 1.40051f}, {12, 1.40051f},
        {73, 1.71527f}, {41, 0.39857f}, {42, 0.39857f}, {43, 0.26571f}, {44, 0.26571f},
        {74, 0.39857f}, {97, 0.75f},    {118, 0.0625f}, {45, 1.71527f}, {46, 1.71527f},
        {61, 1.71527f}, {27, 150.f},    {35, 100.f},    {100, 150.f},   {98, 100.f},
        {5, 1.f},       {8, 1.f},       {1, 36.f},      {4, 36.f},      {60, 17500.f},
        {108, 20000.f}, {107, 70.f},    {112, 36.f},    {96, 0.f},      {69, 1001.f},
    };
    for (const auto& x : expected)
        EXPECT_NEAR(out(x.w), x.value, tol * std::fabs(x.value) + 1e-6f) << "word " << x.w;
    EXPECT_FLOAT_EQ(M(17, 11), 0.75f);
    EXPECT_FLOAT_EQ(M(19, 11), 17500.f);
    EXPECT_FLOAT_EQ(M(27, 11), 36.f);
    EXPECT_FLOAT_EQ(M(17, 15), 0.0625f);
    EXPECT_FLOAT_EQ(M(17, 16), 0.0625f);
    const TshPairs& pairs = e().tshPairs;
    EXPECT_FLOAT_EQ(pairs.words(21), 300.f);
    EXPECT_FLOAT_EQ(pairs.words(22), 300.f);
    EXPECT_FLOAT_EQ(pairs.words(23), 70.f);
    EXPECT_FLOAT_EQ(pairs.words(24), 70.f);
    EXPECT_NE(results.find("TEMALigEffEta,0.41952"), std::string::npos) << results;
    ASSERT_FALSE(host().logs.empty());
    EXPECT_EQ(host().logs.front(), " V_STAT - Calculating tubesheets");
    EXPECT_EQ(host().logLevels.front(), 1);
    expectFinite();
}

// 914.4/3 sqrt(1.0342136/(0.41952 x 120.65825)) = 43.568 mm; ambient 70 F = 21.111 C.
TEST_F(StatRun, StationaryTubesheetInSiUnits) {
    stationary(true);
    V_STAT(e());
    EXPECT_NEAR(out(61), 43.568f, 43.568f * 0.0005f);
    EXPECT_NEAR(out(97), 19.05f, 1e-3f);
    EXPECT_NEAR(out(118), 1.5875f, 1e-4f);  // 3/16 in - 1/8 in
    EXPECT_NEAR(out(107), 21.1111f, 1e-3f);
}

// Integral with the shell of 24 inside, 1/2 thick: F = (17 - 100 x 0.5/24)/15 = 0.99444,
// joined on both sides; U-tube (17 - 2.08333)/12 = 1.24306; t/G 0.01 gives 1.0667 -> 1.0,
// 0.1 gives 0.4667 -> 0.8.
TEST_F(StatRun, FactorFOfTubesheetIntegralWithShell) {
    struct Case {
        float configuration, shellOD, thickness, F;
        const char* why;
    };
    const Case cases[] = {{0.f, 25.f, 0.5f, 0.994444f, "stationary"},
                          {1.f, 25.f, 0.5f, 1.243056f, "U-tube"},
                          {0.f, 24.48f, 0.24f, 1.f, "t/G 0.01 limited to 1.0"},
                          {0.f, 28.8f, 2.4f, 0.8f, "t/G 0.1 raised to 0.8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        stationary();
        work(wk::Configuration) = c.configuration;
        work(wk::ShellIntegral) = 1.f;
        work(wk::ShellOD) = c.shellOD;
        work(wk::ShellThickness) = c.thickness;
        V_STAT(e());
        for (long w = 5; w <= 8; ++w) EXPECT_NEAR(out(w), c.F, 1e-5f) << "word " << w;
        EXPECT_NEAR(out(1), 24.f, 1e-4f);  // G = the shell inside diameter
        EXPECT_NEAR(out(111), c.F, 1e-5f);
    }
    // Stationary, F 0.99444 on G 24: 0.99444 x 8 x sqrt(150/7341.6) = 1.13716.
    stationary();
    work(wk::ShellIntegral) = 1.f;
    work(wk::ShellOD) = 25.f;
    work(wk::ShellThickness) = 0.5f;
    V_STAT(e());
    EXPECT_NEAR(out(9), 1.13716f, 1e-4f);
}

// Design for the pressure difference 150 - 50 = 100 on both sides; the U-tube shear reads
// the larger side pressures, here the difference: 0.31 x 30/0.2 x 100/20000 = 0.2325.
TEST_F(StatRun, UTubeDesignedForPressureDifference) {
    stationary();
    work(wk::Configuration) = 1.f;
    work(wk::DifferentialOption) = 2.f;
    work(wk::ShellPressure) = 150.f;
    work(wk::TubePressure) = 50.f;
    in(in::TshAllowableGiven) = 20000.f;
    V_STAT(e());
    for (long w : {27L, 28L, 35L, 36L, 98L, 99L, 100L, 101L, 66L})
        EXPECT_FLOAT_EQ(out(w), 100.f) << w;
    for (long w = 41; w <= 44; ++w) EXPECT_NEAR(out(w), 0.2325f, 1e-6f) << "word " << w;
    // Given differential pressure replaces the difference.
    stationary();
    work(wk::Configuration) = 1.f;
    work(wk::DifferentialOption) = 2.f;
    work(wk::DifferentialPressure) = 80.f;
    V_STAT(e());
    EXPECT_FLOAT_EQ(out(27), 80.f);
    EXPECT_FLOAT_EQ(out(35), 80.f);
}

// Vacuum on the shell side: the tube side is designed for Pt - Ps; the shell side for Ps
// alone while Pt is positive.
TEST_F(StatRun, VacuumOnShellSide) {
    stationary();
    work(wk::ShellPressure) = -15.f;
    V_STAT(e());
    EXPECT_FLOAT_EQ(out(21), -15.f);
    EXPECT_FLOAT_EQ(out(27), 15.f);
    EXPECT_FLOAT_EQ(out(29), 115.f);
    EXPECT_FLOAT_EQ(out(35), 115.f);
}

// U-tube tubesheet integral with the shell (OD 25, 1/2 thick: F 1.24306 joined) and bolted
// on the channel side, M 400000 on Gc 36: 6.2 x 400000/(1.24306^2 x 36^3) = 34.4004; Pt 134.4004.
// Channel bending 1.24306 x 12 x sqrt(134.4004/7341.6) = 2.01826; shell 1.24306 x 8 x
// sqrt(150/7341.6) = 1.42145; shear on the side pressures alone. Added thickness: recess
// 0.1875 (attachment 2) + 1/4 in for class R.
TEST_F(StatRun, UTubeBoltedOnChannelSide) {
    stationary();
    work(wk::Configuration) = 1.f;
    work(wk::ShellIntegral) = 1.f;
    work(wk::ShellOD) = 25.f;
    work(wk::ShellThickness) = 0.5f;
    work(wk::Moment1) = 400000.f;
    work(wk::Moment2) = 300000.f;
    rc(rc::TshAttachLabel) = 2.f;
    rc(rc::TshRecessLabel) = 0.1875f;
    M(14, 126) = 4.f;  // double tubesheet, each plate by itself
    V_STAT(e());
    EXPECT_NEAR(out(82), 34.4004f, 2e-3f);
    EXPECT_NEAR(out(83), 34.4004f, 2e-3f);
    EXPECT_FLOAT_EQ(out(80), 0.f);  // integral with the shell
    EXPECT_NEAR(out(35), 134.4004f, 2e-3f);
    EXPECT_FLOAT_EQ(out(27), 150.f);
    EXPECT_FLOAT_EQ(out(54), 400000.f);
    EXPECT_NEAR(out(11), 2.01826f, 2e-4f);
    EXPECT_NEAR(out(9), 1.42145f, 2e-4f);
    EXPECT_NEAR(out(41), 0.39857f, 1e-5f);
    EXPECT_NEAR(out(43), 0.26571f, 1e-5f);
    EXPECT_NEAR(out(57), 0.4375f, 1e-6f);
    // Per-plate double tubesheet: slot 11 the channel side, slot 13 the shell side.
    EXPECT_NEAR(M(24, 11), 2.01826f, 2e-4f);
    EXPECT_NEAR(M(25, 11), 0.26571f, 1e-5f);
    EXPECT_NEAR(M(24, 13), 1.42145f, 2e-4f);
    EXPECT_NEAR(M(25, 13), 0.39857f, 1e-5f);
}

// Floating tubesheet (configuration 3) of the rear, extended as a flange with Gf 40 on A 48:
// bolting-equivalent pressure 6.2 x 500000/40^3 = 48.4375 added to Pt: 148.4375. S 20000:
// bending 12 sqrt(150/8390.4) = 1.60448, 12 sqrt(148.4375/8390.4) = 1.59611; extension
// 40/3 sqrt(150/8390.4) = 1.78276 and 1.77345; shear 46.5 x 150/20000 = 0.34875; extension
// thickness by the flange rule 1.07412. The front tubesheet's cells stay.
TEST_F(StatRun, RearFloatingTubesheetExtendedAsFlange) {
    stationary();
    V_STAT(e());  // the front: M(17, 11) 0.75, M(19, 11) 17500, M(27, 11) 36
    e().store.out = CompRecord{};
    rc(rc::CurrentComponent) = 12.f;
    work(wk::Configuration) = 3.f;
    work(wk::TemaClass) = 2.f;  // class C: 0.75 x 0.75 = 0.5625
    work(wk::TshOD) = 48.f;
    work(wk::ExtensionGasketDiameter) = 40.f;
    work(wk::Moment1) = 500000.f;
    in(in::TshAllowableGiven) = 20000.f;
    V_STAT(e());
    struct Expected {
        long w;
        float value;
    };
    const Expected expected[] = {
        {96, 1.f},       {39, 48.4375f}, {40, 48.4375f}, {37, 0.f},       {31, 148.4375f},
        {35, 148.4375f}, {27, 150.f},    {9, 1.60448f},  {11, 1.59611f},  {89, 1.78276f},
        {90, 1.78276f},  {87, 1.77345f}, {91, 0.34875f}, {93, 0.345117f}, {41, 0.34875f},
        {73, 1.78276f},  {53, 1.07412f}, {75, 1.07412f}, {61, 1.78276f},  {56, 40.f},
        {54, 500000.f},  {55, 20000.f},  {113, 1.f},     {114, 36.f},     {115, 20000.f},
        {97, 0.5625f},
    };
    for (const auto& x : expected)
        EXPECT_NEAR(out(x.w), x.value, 2e-4f * std::fabs(x.value) + 1e-6f) << "word " << x.w;
    EXPECT_FLOAT_EQ(M(17, 12), 0.5625f);
    EXPECT_FLOAT_EQ(M(19, 12), 20000.f);
    EXPECT_FLOAT_EQ(M(17, 11), 0.75f);
    EXPECT_FLOAT_EQ(M(19, 11), 17500.f);
    EXPECT_FLOAT_EQ(M(27, 11), 36.f);
    const TshPairs& pairs = e().tshPairs;
    EXPECT_FLOAT_EQ(pairs.pair(tshpair::DesignAllowable, 2), 20000.f);
    EXPECT_FLOAT_EQ(pairs.pair(tshpair::AmbientAllowable, 2), 20000.f);
    EXPECT_FLOAT_EQ(pairs.pair(tshpair::DesignAllowable, 1), 0.f);
    expectFinite();
}

// A thickness lookup that answers B for A and A for B: ten substitutions, then A stands
// with one status-log line naming both.
TEST_F(StatRun, MaterialSubstitutionsAreBounded) {
    stationary();
    in(in::TshAllowableGiven) = 0.f;
    lib.allowable = {{1001, 17500.f}, {1002, 17500.f}};
    lib.forThickness = {{1001, kMaterialB}, {1002, kMaterialA}};
    const std::string results = resultsOf([&] { V_STAT(e()); });
    EXPECT_EQ(lib.thicknessCalls, 11);
    EXPECT_FLOAT_EQ(out(69), kMaterialA);
    EXPECT_EQ(logsWith("substitutions"), 1);
    EXPECT_EQ(logsWith("material 1001 kept after 10 substitutions, material 1002"), 1);
    EXPECT_NE(results.find("TEMALigEffEta"), std::string::npos);
    EXPECT_NEAR(out(61), 1.71527f, 1e-3f);
}

// A material for the thickness (code 12) replaces the material and work word 2; the design
// runs again with its allowable 20000: 12 sqrt(150/8390.4) = 1.60448.
TEST_F(StatRun, MaterialForThicknessRunsDesignAgain) {
    stationary();
    in(in::TshAllowableGiven) = 0.f;
    lib.allowable = {{1001, 17500.f}, {1003, 20000.f}};
    lib.forSize = {{1001, kMaterialC}, {1003, kMaterialC}};
    V_STAT(e());
    EXPECT_FLOAT_EQ(out(69), kMaterialC);
    EXPECT_FLOAT_EQ(work(wk::Material), kMaterialC);
    EXPECT_FLOAT_EQ(out(60), 20000.f);
    EXPECT_NEAR(out(9), 1.60448f, 2e-4f);
    EXPECT_NEAR(out(61), 1.60448f, 2e-4f);
}

// No allowable from the material (0 or negative): the call ends at the allowables, with no
// key and nothing after.
TEST_F(StatRun, NoAllowableEndsCall) {
    for (float S : {0.f, -5.f}) {
        SCOPED_TRACE(S);
        stationary();
        in(in::TshAllowableGiven) = 0.f;
        lib.allowable = {{1001, S}};
        const std::string results = resultsOf([&] { V_STAT(e()); });
        EXPECT_EQ(results.find("TEMALigEffEta"), std::string::npos);
        EXPECT_FLOAT_EQ(out(97), 0.75f);  // set before
        EXPECT_FLOAT_EQ(out(76), 0.f);
        EXPECT_FLOAT_EQ(out(61), 0.f);
        EXPECT_FLOAT_EQ(out(60), 0.f);
    }
}

// Double tubesheet of two plates: the allowables of both plates at their sides'
// temperatures, the smaller governs.
TEST_F(StatRun, DoubleTubesheetOfTwoPlates) {
    stationary();
    in(in::TshAllowableGiven) = 0.f;
    lib.allowable = {{1001, 17500.f}, {1002, 16000.f}};
    M(14, 126) = 2.f;
    work(wk::SecondPlateMaterial) = kMaterialB;
    work(wk::DblTubeSideTemp) = 400.f;
    e().master.M(cells::side::ShellSideDesignTemp) = 350.f;
    V_STAT(e());
    const TshAuxCom& aux = e().tubesheets.aux;
    EXPECT_FLOAT_EQ(aux.words(6), 350.f);
    EXPECT_FLOAT_EQ(aux.words(7), 400.f);
    EXPECT_FLOAT_EQ(aux.words(8), 16000.f);
    EXPECT_FLOAT_EQ(aux.words(9), 17500.f);
    EXPECT_FLOAT_EQ(out(60), 16000.f);
    EXPECT_FLOAT_EQ(out(108), 16000.f);
}

// Divisions by input values: each term is 0 with a status-log line naming the component,
// and no Inf or NaN reaches the record, TshAuxCom or TshPairs.
TEST_F(StatRun, DivisionsByInputValuesGiveZeroTerms) {
    struct Case {
        const char* why;
        std::function<void(StatRun&)> set;
        long zeroWord;  // a word whose term is 0
    };
    const Case cases[] = {
        {"pitch equal to the tube diameter", [](StatRun& t) { t.work(wk::Pitch) = 0.75f; }, 41},
        {"pitch below the tube diameter (eta < 0)", [](StatRun& t) { t.work(wk::Pitch) = 0.5f; },
         9},
        {"pitch 0", [](StatRun& t) { t.work(wk::Pitch) = 0.f; }, 43},
        {"integral shell of inside diameter 0",
         [](StatRun& t) {
             t.work(wk::ShellIntegral) = 1.f;
             t.work(wk::ShellOD) = 1.f;
             t.work(wk::ShellThickness) = 0.5f;
         },
         1},
        {"extension with Gf 0",
         [](StatRun& t) {
             t.input(in::NoCodeFlangedExtension) = 2.f;
             t.work(wk::ExtensionGasketDiameter) = 0.f;
             t.work(wk::Moment1) = 1000.f;
         },
         39},
        {"U-tube bolting with G 0",
         [](StatRun& t) {
             t.work(wk::Configuration) = 1.f;
             t.work(wk::ShellIntegral) = 1.f;
             t.work(wk::ShellOD) = 25.f;
             t.work(wk::ShellThickness) = 0.5f;
             t.work(wk::ChannelGasketDiameter) = 0.f;
             t.work(wk::Moment1) = 1000.f;
         },
         82},
        {"packed head with packing area 0", [](StatRun& t) { t.work(wk::Configuration) = 4.f; },
         103},
        {"packed head with A 0",
         [](StatRun& t) {
             t.work(wk::Configuration) = 4.f;
             t.work(wk::PackingArea) = 100.f;
             t.work(wk::TshOD) = 0.f;
         },
         72},
        {"extension A not above G",
         [](StatRun& t) {
             t.work(wk::Configuration) = 3.f;
             t.work(wk::TshOD) = 36.f;
             t.work(wk::ExtensionGasketDiameter) = 36.f;
             t.work(wk::Moment1) = 1000.f;
         },
         53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        stationary();
        c.set(*this);
        const std::size_t before = host().logs.size();
        V_STAT(e());
        expectFinite();
        EXPECT_FLOAT_EQ(out(c.zeroWord), 0.f);
        bool named = false;
        for (std::size_t k = before; k < host().logs.size(); ++k)
            named |= host().logs[k].find("component 11") != std::string::npos;
        EXPECT_TRUE(named);
    }
}

}  // namespace tshstat_test
}  // namespace
}  // namespace kalvo::test
