// TEMA fixed tubesheets without expansion joint and the differential expansion of the
// operating cases, worked by hand from the TEMA fixed-tubesheet formulas.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>
#include <map>
#include <utility>
#include <string>

#include "core/cells/design_code.h"
#include "core/cells/expjoint.h"
#include "core/cells/side.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/records/tsfix.h"
#include "core/records/tshaux.h"
#include "core/tuberecord.h"
#include "expjoints/state.h"
#include "platform/propsource/propsource.h"
#include "run/compstore.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/files.h"
#include "support/result_messages.h"
#include "tsfix_unit.h"
#include "tsh_run.h"
#include "tubesheets/tema/tsfix.h"

namespace kalvo::test {
namespace {
namespace tsfix_test {

namespace w = tsfix::work;
namespace r = tsfix::rec;

// Every material: allowable 20000, yield 30000, expansion 6.5, modulus 28.3, unless a
// value is set for the material; code 11 and 12 answers by material (0: no other material).
struct UniformMaterials final : PropertySource {
    float allowable = 20000.f, yield = 30000.f, alpha = 6.5f, modulus = 28.3f;
    std::map<std::pair<long, std::int64_t>, float> byMaterial;
    int repicks = 0;
    void prop(std::int64_t code, float material, float&, float, float, std::span<float, 30> words,
              std::span<char, 80>) override {
        const auto it = byMaterial.find({std::lround(material), code});
        if (code == 11 || code == 12) ++repicks;
        if (it != byMaterial.end()) {
            words[0] = it->second;
            return;
        }
        switch (code) {
            case 5: words[0] = allowable; break;
            case 6: words[0] = yield; break;
            case 7: words[0] = alpha; break;
            case 8: words[0] = modulus; break;
            default: break;
        }
    }
};

constexpr float kMatA = 1003.f, kMatB = 1004.f;

class TsFix : public TshRun {
  protected:
    void SetUp() override { base(); }
    float& W(long word) { return e().store.work(word); }

    // The base unit: US, design code 1, TSCO 0, class C, no corrosion or allowances, equal
    // tubesheets, no flange moments.
    void base(bool si = false) {
        freshRun(si);
        tree().host.logs.clear();
        e().platform.setPropertySource(&lib);
        fixedTubesheetUnit(e(), kMatA);
    }
    // Reads key `key` back; false when it was never stored.
    bool load(std::int64_t key) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Read, 0, 5, key, status);
        return status == compstore::Done;
    }
    float got(long word) { return e().store.in(word); }
    int logsWith(std::string_view text) const {
        int n = 0;
        for (const auto& l : host().logs)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
    bool anyNonFinite() {
        for (long i = 1; i <= 500; ++i)
            if (!std::isfinite(e().store.out(i))) return true;
        return false;
    }

    UniformMaterials lib;
};

struct WordCase {
    long word;
    float expected;
    const char* why;
};

// G = 39, eta = 1 - 0.907/1.5625, K = 28.3 x 0.5 x 39.5 / (28.3 x 0.065 x 1000 x 0.685);
// start T = 19.5 sqrt(300/20000) = 2.38825 -> 2.4375; passes 2.4375 -> 1.5 -> 1.3125.
// At T 1.3125: L = 189.375, Fq = 0.25 + 0.4 (300 x 0.5 x 28.3 / (K L 28.3) (39/1.3125)^3)^1/4.
constexpr WordCase kBase[] = {
    {r::Eta, 0.41952f, "1 - 0.907 / 1.25^2"},
    {r::K(1), 0.443571f, "K uncorroded"},
    {r::K(2), 0.443571f, "K corroded (no corrosion)"},
    {r::ShellFs(1), 0.630178f, "fs = 1 - 1000 (0.75/39)^2"},
    {r::TubeFt(1), 0.747272f, "ft = 1 - 1000 (0.62/39)^2"},
    {r::ShellF(1), 1.f, "t/D 0.0128: F 1"},
    {r::ShellF(2), 1.f, ""},
    {r::ChannelF(1), 1.f, ""},
    {r::ChannelF(2), 1.f, ""},
    {r::Fq(1), 6.13485f, "Fq at T 1.3125"},
    {r::Fq(3), 6.13485f, ""},
    {r::PsEff(1), 78.841f, "300 x 0.4 (1.5 + K 2.130178) / (1 + K Fq)"},
    {r::PsEff(3), 78.841f, ""},
    {r::PtEff(1), 75.1754f, "200 (1 + 0.4 K 2.247272) / 3.721241"},
    {r::PtEff(3), 75.1754f, ""},
    {r::ShellBendP(1), 78.841f, "Pd 0: Ps'"},
    {r::ShellBendP(3), 78.841f, ""},
    {r::TubeBendP(1), 75.1754f, "Pt'"},
    {r::TubeBendP(3), 75.1754f, ""},
    {r::Thickness(1), 1.3125f, "converged"},
    {r::Thickness(3), 1.3125f, ""},
    {r::ShellBendThk(1), 1.26017f, "13 sqrt(78.841 / (0.41952 x 20000))"},
    {r::ShellBendThk(3), 1.26017f, ""},
    {r::TubeBendThk(1), 1.23052f, "13 sqrt(75.1754 / 8390.4)"},
    {r::TubeBendThk(3), 1.23052f, ""},
    {r::Required(1), 1.3125f, "1.26017 rounded up to 1/16"},
    {r::Required(3), 1.3125f, ""},
    {r::Length(1), 189.375f, "192 - 2 x 1.3125"},
    {r::Length(3), 189.375f, ""},
    {r::TemaBending, 1.26017f, ""},
    {r::DesignThickness(1), 1.3125f, ""},
    {r::EffectiveThickness(1), 1.3125f, ""},
    {r::PairKind, 1.f, "identical tubesheets"},
    {r::TemaMinimum, 0.5625f, "class C: 0.75 x 0.75"},
    {r::Pd(1), 0.f, "equal metal temperatures"},
    {r::J(1), 1.f, "no joint"},
};

TEST_F(TsFix, BaseCaseBothTubesheets) {
    V_TSFIX(e());
    EXPECT_EQ(logsWith(" V_TSFIX - Calculating fixed tubesheets"), 1);
    for (std::int64_t key : {11, 12}) {
        SCOPED_TRACE("key " + std::to_string(key));
        ASSERT_TRUE(load(key));
        for (const auto& c : kBase) {
            SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
            EXPECT_NEAR(got(c.word), c.expected, 5e-4f * std::max(1.f, std::fabs(c.expected)))
                << "word " << c.word;
        }
    }
    // The rear record holds both design and effective thicknesses.
    EXPECT_NEAR(got(r::DesignThickness(2)), 1.3125f, 1e-6f);
    EXPECT_NEAR(got(r::EffectiveThickness(2)), 1.3125f, 1e-6f);
    for (long s : {11L, 12L}) {
        EXPECT_NEAR(M(tsc::TemaBending, s), 1.26017f, 5e-5f);
        EXPECT_NEAR(M(tsc::TemaMinimum, s), 0.5625f, 1e-6f);
        EXPECT_NEAR(M(tsc::TemaGasketDiameter, s), 39.f, 1e-6f);
    }
    EXPECT_EQ(e().messages.used, 0u) << "no message";
}

// Shell metal 200, tube 300: strain = 6.5 x 130 - 6.5 x 230 = -650; at T 2.125 (passes
// 2.4375 -> 2.1875 -> 2.125), Fq 4.358907, Pd = 4 x 28.3 x 0.5 x (-650) / (38.5 (1 + K Fq))
// = -325.751; shell bending pressure (Ps' - Pd)/2 = (100.013 + 325.751)/2 = 212.882.
TEST_F(TsFix, DifferentialExpansionPressure) {
    W(w::ShellMetalTemp) = 200.f;
    V_TSFIX(e());
    for (std::int64_t key : {11, 12}) {
        ASSERT_TRUE(load(key));
        EXPECT_NEAR(got(r::Pd(1)), -325.751f, 0.02f);
        EXPECT_NEAR(got(r::ShellBendP(1)), 212.882f, 0.02f);
        EXPECT_NEAR(got(r::ShellBendThk(1)), 2.07072f, 1e-4f);
        EXPECT_NEAR(got(r::Thickness(1)), 2.125f, 1e-6f);
        EXPECT_NEAR(got(r::Thickness(3)), 2.125f, 1e-6f);
        EXPECT_NEAR(got(r::DeltaL), 0.1248f, 1e-6f);  // 650 x 192 / 10^6
    }
}

// A thickness given: it stays, its required thickness is still reported (1.3125 at the
// given 1.5: L = 189, Fq = 0.25 + 0.4 (150/(K 189) (26)^3)^1/4 = 5.57669,
// Ps' = 293.386 / 3.47367 = 84.460, 13 sqrt(84.460/8390.4) = 1.30430 -> 1.3125).
TEST_F(TsFix, GivenThicknessStays) {
    W(w::FrontGivenThickness) = W(w::RearGivenThickness) = 1.5f;
    V_TSFIX(e());
    ASSERT_TRUE(load(11));
    EXPECT_FLOAT_EQ(got(r::Thickness(1)), 1.5f);
    EXPECT_FLOAT_EQ(got(r::DesignThickness(1)), 1.5f);
    EXPECT_NEAR(got(r::ShellBendThk(1)), 1.30430f, 2e-4f);
    EXPECT_FLOAT_EQ(got(r::Required(1)), 1.3125f);
}

// Different tubesheets (rear class-R-like thicker given plate): the pair is iterated with the
// length split Lr = 2L / ((Er/Ef)(Tr/Tf)^3 + 1); with equal moduli and thicknesses the split
// gives L each, so the front is designed as in the base case.
TEST_F(TsFix, DifferentPairSplitsTheLength) {
    W(w::RearTshOD) = 44.f;  // only the outside diameter differs
    V_TSFIX(e());
    ASSERT_TRUE(load(12));
    EXPECT_FLOAT_EQ(got(r::PairKind), 2.f);
    EXPECT_NEAR(got(r::DesignThickness(1)), 1.3125f, 1e-6f);
    EXPECT_NEAR(got(r::DesignThickness(2)), 1.3125f, 1e-6f);
    EXPECT_NEAR(got(r::Length(1)), 189.375f, 1e-3f);
}

TEST_F(TsFix, ZeroAllowableEndsAtOnce) {
    lib.allowable = 0.f;
    lib.byMaterial[{1005, 5}] = 20000.f;  // the tubes keep an allowable
    W(w::TubeMaterial) = 1005.f;
    W(w::ShellMaterial) = 1005.f;
    V_TSFIX(e());
    EXPECT_FALSE(load(11));
    EXPECT_FALSE(load(12));
    EXPECT_EQ(e().messages.used, 0u);
}

// Code 11 names B for A and A for B: the design restarts at every pass; after 10 restarts
// the last material stands, with one status-log line.
TEST_F(TsFix, MaterialRepickIsBounded) {
    lib.byMaterial[{static_cast<long>(kMatA), 11}] = kMatB;
    lib.byMaterial[{static_cast<long>(kMatB), 11}] = kMatA;
    V_TSFIX(e());
    EXPECT_EQ(logsWith("the last material stands"), 1);
    EXPECT_EQ(lib.repicks, 11 * 2) << "eleven designs, front and rear checked after each";
    EXPECT_TRUE(load(11));
}

// Geometry that leaves a formula without meaning ends the call with a status-log line
// naming the quantity, nothing stored and no Inf or NaN in the record.
struct FaultCase {
    long word;
    float value;
    const char* quantity;
    const char* why;
};
constexpr FaultCase kFaults[] = {
    {w::ShellThickness, 20.f, "shell or channel inside diameter", "40 - 2 x 20 = 0"},
    {w::TubePitch, 0.7f, "ligament efficiency", "p/do 0.933 below sqrt(0.907)"},
    {w::TubePitch, 0.f, "tube pitch", "no pitch"},
    {w::TubeWall, 0.f, "in K", "no tube section"},
    {w::ShearDiameter, 30.f, "shear", "DL given with p <= do (with p = do below)"},
};

TEST_F(TsFix, MeaninglessGeometryEndsTheCall) {
    for (const auto& c : kFaults) {
        SCOPED_TRACE(c.why);
        base();
        W(c.word) = c.value;
        if (c.word == w::ShearDiameter) {
            W(w::TubePitch) = 0.75f;
            W(w::TubeOD) = 0.75f;
            W(w::TubePattern) = 3.f;  // eta = 1 - 0.785 = 0.215: positive
        }
        V_TSFIX(e());
        EXPECT_FALSE(load(11));
        EXPECT_EQ(logsWith(c.quantity), 1);
        EXPECT_FALSE(anyNonFinite());
    }
}

// Do - 3 ts not above 0 with a given shell diameter: Pd has no meaning.
TEST_F(TsFix, PdWithoutMeaning) {
    W(w::ShellIDGiven) = 39.f;
    W(w::ShellThickness) = 14.f;
    V_TSFIX(e());
    EXPECT_FALSE(load(11));
    EXPECT_EQ(logsWith("in Pd"), 1);
}

// Joint type 4 without pressures: no TEMA minimum and every thickness 0, so Treq is 0 and
// the condition ends with it (no division by zero, no endless iteration).
TEST_F(TsFix, ZeroRequiredThicknessEndsTheCondition) {
    W(w::JointType) = 4.f;
    W(w::TubePressure) = W(w::ShellPressure) = 0.f;
    V_TSFIX(e());
    ASSERT_TRUE(load(11));
    EXPECT_FLOAT_EQ(got(r::TemaMinimum), 0.f);
    EXPECT_FLOAT_EQ(got(r::Required(1)), 0.f);
    EXPECT_FLOAT_EQ(got(r::Thickness(1)), 0.f);
    EXPECT_FALSE(anyNonFinite());
}

TEST_F(TsFix, NoTubeSpanWarns) {
    W(w::TubeSpan) = 0.f;
    V_TSFIX(e());
    EXPECT_TRUE(posted(code::msgno::NoTubeSpan));
}

// ---- DIFEXP ----

// Case 1: Ts 300, Tt 400, PROP alpha_s 6.9, input 1495 = 7.3 (10^-6 per degree):
// strain = 6.9 x 230 - 7.3 x 330 = -822; dL = 822 x 192 / 10^6 = 0.157824.
TEST_F(TsFix, CaseStrainAndExpansion) {
    lib.alpha = 6.9f;
    in(in::CaseShellMetalTemp(1)) = 300.f;
    in(in::CaseTubeMetalTemp(1)) = 400.f;
    in(in::TubeExpansionGiven) = 7.3f;
    float ts = 11.f, tt = 12.f;
    DIFEXP(e(), ts, tt, 70.f, 192.f);
    const ExpJointCaseCom& x = e().expjoints.expJointCases;
    EXPECT_NEAR(x.strain(1), -822.f, 1e-3f);
    EXPECT_NEAR(x.deltaL(1), 0.157824f, 1e-6f);
    EXPECT_FLOAT_EQ(x.tubeExpansion(1), 7.3f);
    EXPECT_FLOAT_EQ(x.shellModulus(1), 28.3f);
    EXPECT_FLOAT_EQ(x.frontTshModulus(1), 28.3f);
    EXPECT_FLOAT_EQ(x.strain(2), 0.f) << "an empty case: coefficients 0";
    EXPECT_FLOAT_EQ(ts, 11.f) << "no pick asked for";
    EXPECT_FLOAT_EQ(tt, 12.f);
}

TEST_F(TsFix, GoverningCaseFirstOfEqual) {
    in(in::GoverningCasePick) = 2.f;
    in(in::CaseShellMetalTemp(1)) = 300.f;
    in(in::CaseTubeMetalTemp(1)) = 400.f;
    in(in::CaseShellMetalTemp(2)) = 250.f;
    in(in::CaseTubeMetalTemp(2)) = 350.f;
    float ts = 0.f, tt = 0.f;
    DIFEXP(e(), ts, tt, 70.f, 192.f);
    EXPECT_FLOAT_EQ(ts, 300.f);
    EXPECT_FLOAT_EQ(tt, 400.f);
    // The raised-allowable option 2 switches the pick off.
    in(in::RaisedAllowableOption) = 2.f;
    ts = tt = 0.f;
    DIFEXP(e(), ts, tt, 70.f, 192.f);
    EXPECT_FLOAT_EQ(ts, 0.f);
}

// SI: a given tube modulus of 195 (GPa) is 0.195 x 10^6 MPa; user pressures scaled by 0.1
// (bar to MPa) except under design code 3. Standard cases: Pt, 0, Pt and 0, Ps, Ps.
TEST_F(TsFix, HeaderAndGivenModulus) {
    base(true);
    in(in::UnitSystem) = 2.f;
    in(in::div2::TubeModulus) = 195.f;
    in(in::CaseTubeMetalTemp(1)) = 150.f;
    in(in::CaseTubePressure(1)) = 10.f;
    ExpJointCaseCom& x = e().expjoints.expJointCases;
    x.design(1) = 160.f;
    x.design(2) = 140.f;
    x.design(3) = 1.2f;
    x.design(4) = 0.8f;
    float ts = 0.f, tt = 0.f;
    DIFEXP(e(), ts, tt, 20.f, 5000.f);
    EXPECT_FLOAT_EQ(x.tubeModulus(1), 0.195f);
    EXPECT_FLOAT_EQ(x.head(3, 4), 1.f) << "10 x 0.1";
    EXPECT_FLOAT_EQ(x.head(1, 4), 150.f);
    EXPECT_FLOAT_EQ(x.head(2, 4), 0.f) << "a 0 leaves the element";
    const float tubeP[] = {1.2f, 0.f, 1.2f}, shellP[] = {0.f, 0.8f, 0.8f};
    for (long s = 1; s <= 3; ++s) {
        EXPECT_FLOAT_EQ(x.head(1, s), 160.f);
        EXPECT_FLOAT_EQ(x.head(2, s), 140.f);
        EXPECT_FLOAT_EQ(x.head(3, s), tubeP[s - 1]);
        EXPECT_FLOAT_EQ(x.head(4, s), shellP[s - 1]);
    }
    e().master.M(cells::general::DesignCodeSpec) = 3.f;
    DIFEXP(e(), ts, tt, 20.f, 5000.f);
    EXPECT_FLOAT_EQ(x.head(3, 4), 10.f) << "design code 3: unscaled";
}


// ---- Stresses, tube joint loads and the expansion joint ----

// The base unit with the tube end-fixity k = 1, joint type code 0 and shell thicknesses for
// the compressive allowable; the external-pressure chart gives B = 0, so the shell
// compressive allowable is Ss.
class TsFixJoint : public TsFix {
  protected:
    void SetUp() override {
        TsFix::SetUp();
        jointBase();
    }
    void jointBase() {
        W(w::EndFixity) = 1.f;
        W(w::JointTypeCode) = 0.f;
        W(w::ShellThkForComp) = 0.5f;
        W(w::ShellThkForCompCorr) = 0.5f;
        steps = tsFixSteps();
        steps.chartB = [this](Engine&, float, float, float) {
            ++chartCalls;
            return 0.f;
        };
        steps.EJXOPN = [this](Engine&) {
            ++opens;
            return serverHeld;
        };
        steps.EJXCLS = [this](Engine&) { ++closes; };
        // A joint design that returns nothing (spring rates and diameters 0, no flag), so
        // the values below hold J = 0 and Dj = 0.
        steps.EXJDES_New = [](Engine&, FlangedJointArgs&) {};
    }
    // Runs the design with the results file open; returns the file's lines.
    std::string runWithResults() {
        const std::string path = tree().job + "job.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e(), path.c_str());
        tsFix(e(), steps);
        CloseResultsFile(e());
        return readFile(path);
    }
    float aux(long word) { return e().tubesheets.aux.words(word); }

    TsFixSteps steps;
    int chartCalls = 0, opens = 0, closes = 0;
    bool serverHeld = true;  // what the opening of the analysis server gives
};

// Qt = 75.1754 - 0.747272 x 200 / 6.13485; Qs = 78.8410 - 0.630178 x 300 / 6.13485;
// Cs = 39.5 / 2, largest entry Pt - Pt' + Ps' = 203.666; Ct = 6.13485 x 1521 / (4 x 1000 x
// 0.065 x 0.685) = 52.3925; Wj = 3.1416 x 6.13485 x 50.8139 x 1521 / 4000; r = sqrt(0.5625 +
// 0.3844) / 4; kl/r = 48 / r; Cc = sqrt(19.7393 x 28.3e6 / 30000); Euler 9.86965 x 28.3e6 /
// 197.310^2 = 7174.47; Fs = 1.25.
constexpr WordCase kStresses[] = {
    {r::Qt(1), 50.8139f, "Qt"},
    {r::Qs(1), 48.0247f, "Qs"},
    {r::ShellGovStress(1), 4022.39f, "19.75 x 203.666"},
    {r::ShellCompStress(1), 0.f, "no negative entry"},
    {r::TubeTensStress(1), 2662.27f, "52.3925 x 50.8139"},
    {r::TubeCompStress(1), -2516.13f, "52.3925 x -48.0247"},
    {r::JointPressure(1), 50.8139f, "largest of Qt, -Qs, Qt - Qs"},
    {r::JointLoad(1), 372.40f, "Wj"},
    {r::TubeTensStress(3), 2662.27f, "no corrosion: condition 3 alike"},
    {r::GoverningJointLoad, 372.40f, "the larger of conditions 1 and 3"},
    {r::Gyration, 0.243272f, "r"},
    {r::Slenderness, 197.310f, "kl/r"},
    {r::Cc, 136.458f, "Cc"},
    {r::TubeCompAllowable, 5739.58f, "7174.47 / 1.25"},
    {r::ShellCompAllowable, 20000.f, "B = 0: Ss"},
    {r::ShellCompAllowableCorr, 20000.f, ""},
    {r::YieldRatio, 1.f, "equal yields"},
    {r::Required(2), 0.f, "no joint: condition 2 not designed"},
};

TEST_F(TsFixJoint, StressesWithoutJoint) {
    const std::string results = runWithResults();
    ASSERT_TRUE(load(12));
    for (const auto& c : kStresses) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        EXPECT_NEAR(got(c.word), c.expected, 2e-4f * std::max(1.f, std::fabs(c.expected)))
            << "word " << c.word;
    }
    EXPECT_NEAR(aux(tshaux::TubeCompAllowable(1)), 5739.58f, 0.02f);
    EXPECT_NEAR(aux(tshaux::TubeCompAllowable(3)), 5739.58f, 0.02f);
    EXPECT_FLOAT_EQ(aux(tshaux::EndFixity), 1.f);
    EXPECT_FLOAT_EQ(M(20, 2), 20000.f);
    EXPECT_EQ(chartCalls, 2) << "uncorroded and corroded shell";
    EXPECT_EQ(e().messages.used, 0u) << "no message";
    EXPECT_NE(results.find("TEMACalcTubeStress,-2516.1"), std::string::npos) << results;
    EXPECT_NE(results.find("TEMAMaxCalcTubeStress,5739.5"), std::string::npos) << results;
    EXPECT_EQ(opens + closes, 0) << "input 586 not 2";
}

// St 2500: the tube tension 2662.27 fails first; joint type code -1 grants no joint. Input
// 1376 = 1 turns the Note into the Warning.
TEST_F(TsFixJoint, FailingCheckWithoutJoint) {
    struct Case {
        float indicator;
        std::int64_t expected, other;
    };
    for (const Case c : {Case{0.f, 537, 615}, Case{1.f, 615, 537}}) {
        SCOPED_TRACE(c.expected);
        base();
        jointBase();
        W(w::TubeAllowableGiven) = 2500.f;
        W(w::JointTypeCode) = -1.f;
        in(in::ExpJointOption) = c.indicator;
        tsFix(e(), steps);
        ASSERT_TRUE(load(12));
        EXPECT_TRUE(test::posted(e(), c.expected, 38));
        EXPECT_FALSE(test::posted(e(), c.other));
        EXPECT_FALSE(test::posted(e(), code::msgno::ShellStressNote));
        EXPECT_FLOAT_EQ(got(r::Required(2)), 0.f) << "no joint";
        EXPECT_FLOAT_EQ(aux(tshaux::TubeCompAllowable(1)), 2500.f) << "5739.58 capped at St";
    }
}

// Joint type code 95 with every check passing: the design is repeated with the joint
// (conditions 2 and 4), without Notes 127, 128, 535 or 537.
TEST_F(TsFixJoint, ChosenJointRepeatsTheDesign) {
    W(w::JointTypeCode) = 95.f;
    tsFix(e(), steps);
    ASSERT_TRUE(load(12));
    EXPECT_GT(got(r::Thickness(2)), 0.f);
    EXPECT_GT(got(r::Thickness(4)), 0.f);
    EXPECT_GT(got(r::Required(2)), 0.f);
    EXPECT_GT(got(r::Required(4)), 0.f);
    EXPECT_FLOAT_EQ(got(r::J(2)), 0.f) << "an empty joint design: spring rate 0";
    for (std::int64_t n : {127, 128, 535, 537}) EXPECT_FALSE(test::posted(e(), n)) << n;
    EXPECT_FALSE(anyNonFinite());
}

// A joint design that fails at every size: Warning 41 for component 117 once, resizing
// stops after 200 restarts with one status-log line; with a step of 0 the diameter is never
// resized.
TEST_F(TsFixJoint, FailingJointResizingIsBounded) {
    rc(rc::PadMargin) = 2.f;  // s = 1 in: the diameter runs 50 to 80 for each thickness
    W(w::JointTypeCode) = 91.f;
    std::vector<float> diameters;
    const auto failing = [&](Engine&, FlangedJointArgs& a) {
        a.flags[0][1] = 1.f;
        diameters.push_back(a.outsideDiameter);
    };
    steps.EXJDES_New = failing;
    tsFix(e(), steps);
    EXPECT_EQ(logsWith("resized 200 times"), 1);
    EXPECT_TRUE(test::posted(e(), code::msgno::JointFlag2, 117));
    EXPECT_TRUE(load(12));
    ASSERT_FALSE(diameters.empty());
    EXPECT_FLOAT_EQ(diameters.front(), 50.f) << "D + 10 s: D above 36 in, t 0.5 in";
    EXPECT_FLOAT_EQ(*std::max_element(diameters.begin(), diameters.end()), 80.f)
        << "up to 2D - s = 79, then one step beyond";

    base();
    jointBase();
    W(w::JointTypeCode) = 91.f;
    rc(rc::PadMargin) = 0.f;
    steps.EXJDES_New = failing;
    diameters.clear();
    tsFix(e(), steps);
    ASSERT_FALSE(diameters.empty());
    for (float d : diameters) EXPECT_FLOAT_EQ(d, 40.f) << "s = 0: no diameter resizing";
    EXPECT_EQ(logsWith("resized 200 times"), 0)
        << "thickness and element count alone end before the bound";
    EXPECT_TRUE(load(12));
}

// Under input 586 = 2 the analysis server analyses the joint: a failing joint design is
// neither resized nor reported here. When no server could be made in the run nothing else
// analyses the joint, so it is resized and Warning 41 is posted as without the option, and
// the server is still released once.
TEST_F(TsFixJoint, FailingJointUnderTheAnalysisOption) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "server held" : "no server");
        base();
        jointBase();
        serverHeld = held;
        opens = closes = 0;
        rc(rc::PadMargin) = 2.f;  // s = 1 in: the diameter grows when the joint is resized
        W(w::JointTypeCode) = 91.f;
        in(in::ShellSideOption586) = 2.f;
        std::vector<float> diameters;
        steps.EXJDES_New = [&](Engine&, FlangedJointArgs& a) {
            a.flags[0][1] = 1.f;
            diameters.push_back(a.outsideDiameter);
        };
        tsFix(e(), steps);
        ASSERT_FALSE(diameters.empty());
        const bool resized = *std::max_element(diameters.begin(), diameters.end()) >
                             diameters.front();
        EXPECT_EQ(resized, !held);
        EXPECT_EQ(test::posted(e(), code::msgno::JointFlag2, 117), !held);
        EXPECT_EQ(opens, 1);
        EXPECT_EQ(closes, 1);
    }
}

// Under input 586 = 2 the analysis component is opened once and released once, also when the
// call ends early for a tubesheet allowable of 0.
TEST_F(TsFixJoint, AnalysisComponentReleasedOnEveryExit) {
    in(in::ShellSideOption586) = 2.f;
    lib.allowable = 0.f;
    lib.byMaterial[{1005, 5}] = 20000.f;
    W(w::TubeMaterial) = 1005.f;
    W(w::ShellMaterial) = 1005.f;
    tsFix(e(), steps);
    EXPECT_FALSE(load(11));
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 1);
}

// The friction coefficient and the buckling stress are run state: a second job starts from
// input 1687 or 0.5, and with Sc = 0.
TEST_F(TsFixJoint, RunStateStartsClean) {
    in(in::JointFriction) = 0.3f;
    tsFix(e(), steps);
    EXPECT_FLOAT_EQ(e().uhx.joint.words(tshjoint::Friction), 0.3f);
    // Same run, span 0: Sc keeps its value.
    W(w::TubeSpan) = 0.f;
    tsFix(e(), steps);
    EXPECT_NEAR(aux(tshaux::TubeCompAllowable(1)), 5739.58f, 0.02f);

    base();
    jointBase();
    tsFix(e(), steps);
    EXPECT_FLOAT_EQ(e().uhx.joint.words(tshjoint::Friction), 0.5f);
    W(w::TubeSpan) = 0.f;
    base();
    jointBase();
    W(w::TubeSpan) = 0.f;
    tsFix(e(), steps);
    EXPECT_FLOAT_EQ(aux(tshaux::TubeCompAllowable(1)), 0.f) << "Sc = 0 in a new run";
}

// A tube yield of 0 leaves no buckling stress (Sc = 0) with a status-log line; k of 0.3 is
// raised to 0.6 and 1.2 lowered to 1.
TEST_F(TsFixJoint, BucklingEdges) {
    W(w::TubeYieldGiven) = 0.f;
    lib.yield = 0.f;
    tsFix(e(), steps);
    EXPECT_EQ(logsWith("no tube buckling stress"), 1);
    EXPECT_FLOAT_EQ(aux(tshaux::TubeCompAllowable(1)), 0.f);
    EXPECT_FALSE(anyNonFinite());
    for (const auto& [k, kept] : {std::pair{0.3f, 0.6f}, std::pair{1.2f, 1.f}}) {
        base();
        jointBase();
        W(w::EndFixity) = k;
        tsFix(e(), steps);
        EXPECT_FLOAT_EQ(aux(tshaux::EndFixity), kept);
        EXPECT_FLOAT_EQ(aux(tshaux::EndFixity + 1), kept);
    }
}


// Messages at the end of the call. St 2500: the joint load 372.40 exceeds entry 8's
// allowables 0.1398800 x 2500 x 0.70 = 244.79 and x 0.90 = 314.73 (fT = 1 with equal
// expansion coefficients): 136 and 340 for the tubes. Joint type 4 with a given allowable
// joint load of 300 below Wj: 126 for the tubes with Wj and 300; not for joint type 3, nor
// without a given allowable.
TEST_F(TsFixJoint, JointLoadMessages) {
    struct Case {
        float tubeAllowable, jointType, givenLoad;
        bool m136, m340, m126;
        const char* why;
    };
    const Case cases[] = {
        {2500.f, 3.f, 0.f, true, true, false, "St 2500"},
        {0.f, 4.f, 300.f, false, false, true, "type 4, 300 given"},
        {0.f, 3.f, 300.f, false, false, false, "type 3"},
        {0.f, 4.f, 0.f, false, false, false, "no allowable given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        base();
        jointBase();
        W(w::TubeAllowableGiven) = c.tubeAllowable;
        W(w::JointType) = c.jointType;
        M(18, 38) = c.givenLoad;
        const std::string lines = test::messagesOf(tree(), [&] { tsFix(e(), steps); });
        EXPECT_EQ(test::posted(e(), code::msgno::JointLoadUntested, 38), c.m136);
        EXPECT_EQ(test::posted(e(), code::msgno::JointLoadTested, 38), c.m340);
        EXPECT_EQ(test::posted(e(), code::msgno::JointLoadGiven, 38), c.m126);
        if (c.m126) {
            EXPECT_NE(lines.find(";372.3"), std::string::npos) << "Wj 372.40: " << lines;
            EXPECT_NE(lines.find(";300.000000"), std::string::npos) << lines;
        }
    }
}

// The element count grows when the joint fails with fewer than 2 elements (no diameter step,
// thickness given): the design ends with 2 elements and Warning 285 for the shell.
TEST_F(TsFixJoint, ElementCountMessage) {
    rc(rc::PadMargin) = 0.f;
    W(w::JointTypeCode) = 91.f;
    W(w::JointThkGiven) = 0.5f;
    float last = 0.f;
    steps.EXJDES_New = [&](Engine&, FlangedJointArgs& a) {
        last = a.elements;
        if (a.elements < 2.f) a.flags[1][2] = 1.f;  // flag 3 of condition 4
    };
    tsFix(e(), steps);
    EXPECT_FLOAT_EQ(last, 2.f);
    EXPECT_TRUE(test::posted(e(), code::msgno::JointElements, 1));
    EXPECT_FALSE(test::posted(e(), code::msgno::JointFlag2 + 1))
        << "the last joint passes: no message 42";
}


// Given thicknesses 1.5: L = 192 - 3 = 189 in every condition. With a joint spring rate Sj:
// J = Sj L / (Sj L + 3.1416 (Do - ts) ts Es 10^6), (Do - ts) ts Es 10^6 = 19.75 x 28.3e6 =
// 558.925e6; record 5 word 54 = 558.925e6 / (10 x 189) = 295727.5.
TEST_F(TsFixJoint, SpringRateGivesJ) {
    W(w::JointTypeCode) = 95.f;
    W(w::FrontGivenThickness) = W(w::RearGivenThickness) = 1.5f;
    W(w::JointSpringGiven) = 1.0e6f;  // corroded defaults to it
    tsFix(e(), steps);
    ASSERT_TRUE(load(12));
    EXPECT_FLOAT_EQ(got(r::JointSpring(1)), 1.0e6f);
    EXPECT_FLOAT_EQ(got(r::JointSpring(2)), 1.0e6f);
    EXPECT_NEAR(got(r::J(2)), 0.097176f, 2e-6f) << "1.89e8 / (1.89e8 + 1.755919e9)";
    EXPECT_NEAR(got(r::J(4)), 0.097176f, 2e-6f);
    EXPECT_FLOAT_EQ(got(r::J(1)), 1.f) << "no joint in condition 1";
    EXPECT_NEAR(got(r::JointStiffness(2)), 295727.5f, 0.5f);
    // A given J replaces the computed one in both joint conditions.
    base();
    jointBase();
    W(w::JointTypeCode) = 95.f;
    W(w::JointSpringGiven) = 1.0e6f;
    W(w::JGiven) = 0.5f;
    tsFix(e(), steps);
    ASSERT_TRUE(load(12));
    EXPECT_FLOAT_EQ(got(r::J(2)), 0.5f);
    EXPECT_FLOAT_EQ(got(r::J(4)), 0.5f);
}

// A bellows (type index 3) under design code 1 is designed by V_BELLEJ: its crest diameter is
// the joint inside diameter of both geometries, its spring rates those of conditions 2 and
// 4, and its form the new type index. J(2) = 3.78e8 / (3.78e8 + 1.755919e9) = 0.177140,
// J(4) = 2.835e8 / (2.835e8 + 1.755919e9) = 0.139010.
TEST_F(TsFixJoint, BellowsJoint) {
    W(w::JointTypeCode) = 95.f;
    W(w::JointTypeIndex) = 3.f;
    W(w::FrontGivenThickness) = W(w::RearGivenThickness) = 1.5f;
    int bellows = 0, flanged = 0;
    steps.V_BELLEJ = [&](Engine&, BellowsArgs& a) {
        ++bellows;
        a.crestDiameter = 41.f;
        a.springRateNew = 2.0e6f;
        a.springRateCorroded = 1.5e6f;
        a.form = 4.f;
        return true;
    };
    steps.EXJDES_New = [&](Engine&, FlangedJointArgs&) { ++flanged; };
    tsFix(e(), steps);
    ASSERT_TRUE(load(12));
    EXPECT_GT(bellows, 0);
    EXPECT_EQ(flanged, 0);
    EXPECT_FLOAT_EQ(got(r::JointID(1)), 41.f);
    EXPECT_FLOAT_EQ(got(r::JointID(2)), 41.f);
    EXPECT_FLOAT_EQ(e().expjoints.expJointCases.jointID(1), 41.f);
    EXPECT_FLOAT_EQ(W(w::JointTypeIndex), 4.f);
    EXPECT_NEAR(got(r::J(2)), 0.177140f, 2e-6f);
    EXPECT_NEAR(got(r::J(4)), 0.139010f, 2e-6f);
}


// The bellows design gets the bellows data of the input: each input or cell with its own
// value, so that a value handed to the wrong argument shows; the shell's corrosion
// allowance is the shell-side allowance of the unit (a -1 marker counts as 0).
TEST_F(TsFixJoint, BellowsArgumentsFromTheInput) {
    struct ArgCase {
        float BellowsArgs::*field;
        float expected;
        const char* why;
    };
    const ArgCase kArgs[] = {
        {&BellowsArgs::ringMaterial, 1240.f, "EJRM (120, 15)"},
        {&BellowsArgs::pitch, 0.9f, "(120, 14), input 1400"},
        {&BellowsArgs::plies, 2.f, "input 194"},
        {&BellowsArgs::givenSpringNew, 5000.f, "input 1398"},
        {&BellowsArgs::givenSpringCorroded, 4000.f, "input 1383"},
        {&BellowsArgs::convolutions, 6.f, "CONV (118, 15)"},
        {&BellowsArgs::allowable, 16000.f, "input 146"},
        {&BellowsArgs::crestRadius, 0.21f, "input 192"},
        {&BellowsArgs::rootRadius, 0.22f, "input 193"},
        {&BellowsArgs::tangentLength, 0.8f, "input 195"},
        {&BellowsArgs::collarThickness, 0.31f, "input 196"},
        {&BellowsArgs::collarLength, 1.2f, "input 197"},
        {&BellowsArgs::forming, 2.f, "input 198"},
        {&BellowsArgs::collarMaterial, 1109.f, "(117, 31), input 199"},
        {&BellowsArgs::toroidalRadius, 1.5f, "input 2901"},
        {&BellowsArgs::toroidalLength, 7.f, "input 2902"},
        {&BellowsArgs::meanDiameter, 41.5f, "input 2903"},
        {&BellowsArgs::insideDiameter, 40.5f, "input 2907"},
        {&BellowsArgs::meanRadius, 0.24f, "input 206"},
        {&BellowsArgs::ringTangent, 1.1f, "input 245"},
        {&BellowsArgs::corrosion, 0.125f, "(124, 6)"},
    };
    W(w::JointTypeCode) = 95.f;
    W(w::JointTypeIndex) = 3.f;
    W(w::FrontGivenThickness) = W(w::RearGivenThickness) = 1.5f;
    e().master.M(cells::tubesheet::JointRingMaterial) = 1240.f;
    e().master.M(cells::expjoint::ExpJointCell120) = 0.9f;
    e().master.M(cells::tubesheet::JointConvolutions) = 6.f;
    e().master.M(cells::tubesheet::JointSecondMaterial) = 1109.f;
    e().master.M(cells::side::ShellSideCorrosion) = 0.125f;
    const std::pair<long, float> inputs[] = {
        {in::BellowsPlies, 2.f},           {in::ExpJointRateNewGiven, 5000.f},
        {in::ExpJointRateCorrodedGiven, 4000.f}, {in::ExpJointAllowableGiven, 16000.f},
        {in::BellowsCrestRadius, 0.21f},   {in::BellowsRootRadius, 0.22f},
        {in::BellowsEndTangent, 0.8f},     {in::BellowsCollarThickness, 0.31f},
        {in::BellowsCollarLength, 1.2f},   {in::BellowsHeatTreatment, 2.f},
        {in::ToroidalRadius, 1.5f},        {in::ToroidalLength, 7.f},
        {in::BellowsMeanDiameter, 41.5f},  {in::BellowsInsideDiameter, 40.5f},
        {in::BellowsMeanRadius, 0.24f},    {in::BellowsRingTangent, 1.1f}};
    for (const auto& [id, v] : inputs) in(id) = v;
    std::vector<BellowsArgs> calls;
    steps.V_BELLEJ = [&](Engine&, BellowsArgs& a) {
        calls.push_back(a);
        return true;
    };
    tsFix(e(), steps);
    ASSERT_FALSE(calls.empty());
    for (const ArgCase& c : kArgs) {
        SCOPED_TRACE(c.why);
        EXPECT_FLOAT_EQ(calls.front().*c.field, c.expected);
    }

    base();
    jointBase();
    W(w::JointTypeCode) = 95.f;
    W(w::JointTypeIndex) = 3.f;
    W(w::FrontGivenThickness) = W(w::RearGivenThickness) = 1.5f;
    e().master.M(cells::side::ShellSideCorrosion) = -1.f;
    calls.clear();
    steps.V_BELLEJ = [&](Engine&, BellowsArgs& a) {
        calls.push_back(a);
        return true;
    };
    tsFix(e(), steps);
    ASSERT_FALSE(calls.empty());
    EXPECT_FLOAT_EQ(calls.front().corrosion, 0.f) << "the -1 marker of an allowance given as 0";
}

// St 2000 with given thicknesses 1.5 (L = 189, Fq = 5.57669): tube tension 2662 fails in
// condition 1 (Note 537), joint type code 0 grants the joint. The empty joint design gives
// J = 0 and Dj = 0: Pt' = 200, Ps' = 150, Qt = 200 - 0.747272 x 200 / 5.57669 = 173.200,
// Qs = 150 - 0.630178 x 300 / 5.57669 = 116.100, Ct = 5.57669 x 1521 / 178.1 = 47.6258:
// tension 8248.7 > St (134 for the tubes), compression 5529.4 above the allowable St (135).
// Both are kept for the tubes, for the closing step to tell and rate on (the tubesheet step
// may run the rules again on raised plates): the call itself posts neither. The TEMA class
// selector 4 sets the stress-message switch: neither is kept.
TEST_F(TsFixJoint, ChecksAfterTheJointDesign) {
    for (const float cls : {2.f, 4.f}) {
        SCOPED_TRACE(cls);
        base();
        jointBase();
        M(2, 123) = cls;
        W(w::TubeAllowableGiven) = 2000.f;
        W(w::FrontGivenThickness) = W(w::RearGivenThickness) = 1.5f;
        tsFix(e(), steps);
        ASSERT_TRUE(load(12));
        EXPECT_TRUE(test::posted(e(), code::msgno::TubeTensionNote, 38));
        EXPECT_NEAR(got(r::Qt(2)), 173.200f, 0.01f);
        EXPECT_NEAR(got(r::Qs(2)), 116.100f, 0.01f);
        EXPECT_NEAR(got(r::TubeTensStress(2)), 8248.7f, 1.f);
        EXPECT_NEAR(got(r::TubeCompStress(2)), -5529.4f, 1.f);
        EXPECT_FALSE(test::posted(e(), code::msgno::JointTension));
        EXPECT_FALSE(test::posted(e(), code::msgno::JointCompression));
        const auto kept = [&](std::int64_t number) -> const TubesheetCheckFailure* {
            for (const TubesheetCheckFailure& f : e().uhx.failedChecks)
                if (f.part == 38 && f.message == number) return &f;
            return nullptr;
        };
        const TubesheetCheckFailure* tension = kept(code::msgno::JointTension);
        const TubesheetCheckFailure* compression = kept(code::msgno::JointCompression);
        if (cls == 4.f) {
            EXPECT_TRUE(e().uhx.failedChecks.empty());
            continue;
        }
        ASSERT_NE(tension, nullptr);
        ASSERT_NE(compression, nullptr);
        // The worst of conditions 2 and 4.
        EXPECT_GE(tension->worst, 8248.7f - 1.f);
        EXPECT_FLOAT_EQ(tension->worst,
                        std::max(got(r::TubeTensStress(2)), got(r::TubeTensStress(4))));
        EXPECT_FLOAT_EQ(tension->allowable, 2000.f);
        EXPECT_GE(compression->worst, 5529.4f - 1.f);
        EXPECT_FLOAT_EQ(compression->allowable, 2000.f);
    }
}

}  // namespace tsfix_test
}  // namespace
}  // namespace kalvo::test
