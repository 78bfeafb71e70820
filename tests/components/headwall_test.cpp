// Formed heads, flat ends and covers under internal pressure: the end formulas, the welded
// flat end, the look-up of the head factor tables, the two knuckle checks and the head
// design. Expected values are worked by hand from the formulas each row names; each row
// carries its working.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "components/walls/endformulas.h"
#include "components/walls/headwall.h"
#include "core/cells/cylinder.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/files.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace headwall_test {

using test::caseTrace;

constexpr long kPlate = 301;     // class 51 plate, carbon steel, allowable 17500 psi everywhere
constexpr long kRoom25k = 302;   // class 51 plate whose allowable is 25000 psi
constexpr long kBuckling = 303;  // modulus 29 (10^6 psi) and yield 30000 psi
constexpr long kCycleA = 304;    // class 51; its thickness replacement is kCycleB
constexpr long kCycleB = 305;    //   and that one's is kCycleA

// The 25 arguments of one head design.
struct Args {
    long comp = slot::FrontCover;
    float S = 0.f, P = 0.f, T = 100.f, rad = 0.f, c = 0.f, E = 0.f, mat = kPlate, tg = 0.f;
    float id = 0.f, od = 0.f, type = 7.f, crown = 0.f, knuckle = 0.f, shape = 0.f, tema = 4.f;
    float coldT = 0.f, a18 = 0.f, a19 = 0.f, tmin = 0.f, dc = 0.f, insp = 0.f, seam = 0.f;
    float extra = 0.f;
};

class Heads : public ::testing::Test {
  protected:
    void SetUp() override {
        for (long n : {kPlate, kBuckling, kCycleA, kCycleB}) test::addPlate(lib_, n, 17500.f);
        test::addPlate(lib_, kRoom25k, 25000.f);
        lib_.materials[kCycleA].values[propcode::ForThickness] = kCycleB;
        lib_.materials[kCycleB].values[propcode::ForThickness] = kCycleA;
        lib_.materials[kBuckling].values[propcode::Modulus] = 29.f;
        lib_.materials[kBuckling].values[propcode::Yield] = 30000.f;
        e().platform.setPropertySource(&lib_);
        tree_.setPaths();
        OpenResultsFile(e(), results_.c_str());
        test::setUsAsmeRun(e());
        e().run.rc(rc::StressFactor) = 1.f;
        e().run.rc(rc::CurrentComponent) = static_cast<float>(slot::FrontCover);
    }
    Engine& e() { return *tree_.e; }
    void run(Args& a) {
        V_VCOVX(e(), {.component = a.comp,
                      .givenS = a.S,
                      .P = a.P,
                      .T = a.T,
                      .radiography = a.rad,
                      .corrosion = a.c,
                      .givenE = a.E,
                      .material = a.mat,
                      .givenT = a.tg,
                      .insideD = a.id,
                      .outsideD = a.od,
                      .headType = a.type,
                      .crownPct = a.crown,
                      .knucklePct = a.knuckle,
                      .shape = a.shape,
                      .temaClass = a.tema,
                      .coldT = a.coldT,
                      .unused18 = a.a18,
                      .unused19 = a.a19,
                      .minT = a.tmin,
                      .designCode = a.dc,
                      .inspection = a.insp,
                      .seamFlag = a.seam,
                      .extra = a.extra,
                      .rec = rec_});
    }
    // A head of `type` and shape value on an inside diameter of 48 in with c = 1/8 in,
    // S 17500 psi given, E 1.
    static Args head(float type, float shape, float P) {
        Args a;
        a.type = type;
        a.shape = shape;
        a.id = 48.f;
        a.c = 0.125f;
        a.S = 17500.f;
        a.E = 1.f;
        a.P = P;
        return a;
    }
    float word(long w) const { return rec_(cylrec::at(1, w)); }
    float word3(long w) const { return rec_(cylrec::at(3, w)); }
    std::vector<std::string> messages() { return test::closeAndReadMessages(e(), results_); }
    static bool has(const std::vector<std::string>& lines, const std::string& start) {
        for (const auto& l : lines)
            if (l.rfind(start, 0) == 0) return true;
        return false;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeMaterialLibrary lib_;
    const std::string results_ = tree_.job + "HEAD.RES";
    CompRecord rec_{};
};

// ---- ENDTHK: the closed-form ends ----

struct EndCase {
    long type;
    float P, Do, Di, f, z, c, shape, R;
    float expected, o16, o17, o19;
    const char* why;
    const char* source;
};
constexpr EndCase kEnds[] = {
    {7, 150.f, 0.f, 48.25f, 17500.f, 1.f, 0.125f, 0.f, 0.f, 0.228615f, 0.f, 0.f, 0.f,
     "hemispherical from the corroded inside diameter",
     "150*24.125/(35000-75) = 0.103615, + c 0.125 (UG-32(f) gives 0.228482)"},
    {7, 150.f, 48.5f, 0.f, 17500.f, 1.f, 0.f, 0.f, 0.f, 0.103706f, 0.f, 0.f, 0.f,
     "hemispherical from the outside diameter", "150*24.25/(35000+75) = 3637.5/35075 = 0.103706"},
    {6, 200.f, 12.75f, 0.f, 18600.f, 0.7f, 0.f, 25.3f, 0.f, 0.107654f, 0.107654f, 0.107654f,
     12.75f, "conical from the outside diameter (an ASME run: Appendix 1-4(e))",
     "P Do / (2 cos a (S E + 0.4 P)) = 2550/(cos 25.3 (26040 + 160)) = 2550/23686.96 = 0.107654"},
    {5, 100.f, 0.f, 0.f, 17500.f, 1.f, 0.125f, 0.f, 40.f, 0.315476f, 0.315476f, 0.239351f, 0.f,
     "spherically dished: the larger of the two formulas (an ASME run: the sphere by UG-27(d))",
     "max(5*100*40/(6*17500) = 0.190476, P L / (2 S E - 0.2 P) = 4000/34980 = 0.114351) + "
     "0.125; the sphere took 0.5 P of the other codes (34950, 0.114449) in an ASME run"},
};

TEST_F(Heads, ClosedFormEnds) {
    for (const EndCase& c : kEnds) {
        SCOPED_TRACE(caseTrace(c.why, c.source));
        float Di = c.Di, R = c.R, r = 0.f, result = 0.f;
        EndOutputs out;
        ENDTHK(e(), {.P = c.P,
                     .Do = c.Do,
                     .Di = Di,
                     .f = c.f,
                     .z = c.z,
                     .c = c.c,
                     .shape = c.shape,
                     .type = c.type,
                     .extra = 0.f,
                     .fs = 0.f,
                     .R = R,
                     .r = r,
                     .result = result,
                     .out = out,
                     .ax = 0.f});
        EXPECT_NEAR(result, c.expected, 2e-5f);
        EXPECT_NEAR(out.o16, c.o16, 2e-5f);
        EXPECT_NEAR(out.o17, c.o17, 2e-5f);
        EXPECT_NEAR(out.o19, c.o19, 1e-5f);
    }
}

// ---- ENTORI and ENBETA ----

// beta of EN 13445-3 7.5.3.5 is that of the thickness being found, e = max(e_s, e_y(e), e_b)
// with Y = e/R, whatever the trial thickness: worked by hand by bisection on that equation.
TEST_F(Heads, TorisphericalPartsTakeBetaOfTheThicknessFound) {
    struct Row {
        float r, R, Di, et;
        float es, beta, ey, eb;
        const char* source;
    } rows[] = {
        // X = 0.17: beta = 10 (0.03 b(0.1) + 0.07 b(0.2)); e = e_y = 0.233196 at
        // Y = 0.233196 / 43.425 = 0.0053701 (the trial 0.375 gave beta 0.60736, e_y 0.21979).
        {8.2025f, 43.425f, 48.25f, 0.375f, 0.18651f, 0.64441f, 0.23320f, 0.20288f,
         "e_s = 6513.75/34925; e_y = beta 150 (32.56875 + 9.65)/17500 = e; "
         "e_b = 42.21875 (150 / (111 x 17500) (48.25/8.2025)^0.825)^(1/1.5) = 0.202883 (the "
         "rounded 0.0433 (Di/r)^0.55 (P/f)^0.667 of it gave 0.20258)"},
        // X = 0.06: beta = b(0.06); e = e_y = 0.435175 at Y = 0.0090192 (the trial 0.5 gave
        // beta 1.05456, e_y 0.41433). A smaller trial gives the same thickness.
        {2.895f, 48.25f, 48.25f, 0.5f, 0.20723f, 1.10762f, 0.43517f, 0.39059f,
         "e_s = 7237.5/34925; X = 0.06: beta = N(-0.3635 Z^3 + 2.2124 Z^2 - 3.2937 Z + 1.8873); "
         "e_b = 45.8375 (150 / (111 x 17500) (48.25/2.895)^0.825)^(1/1.5) = 0.390593"},
        {2.895f, 48.25f, 48.25f, 0.0625f, 0.20723f, 1.10762f, 0.43517f, 0.39059f,
         "as the row above, from a trial of one step"},
    };
    for (const Row& c : rows) {
        SCOPED_TRACE(caseTrace("ENTORI", c.source));
        const TorisphericalEnd t = ENTORI(e(), c.r, c.R, 150.f, 17500.f, 1.f, c.Di, c.et);
        EXPECT_NEAR(t.es, c.es, 1e-4f);
        EXPECT_NEAR(t.beta, c.beta, 2e-4f);
        EXPECT_NEAR(t.ey, c.ey, 1e-4f);
        EXPECT_NEAR(t.eb, c.eb, 1e-4f);
        EXPECT_NEAR(t.e, std::max({c.es, c.ey, c.eb}), 1e-4f);
    }
}

TEST_F(Heads, BetaHoldsTheRatioToItsCurves) {
    // Outside 0.06 ... 0.2 the ratio is held to the nearest end of the curves.
    const float Y = 0.01f, Z = 2.f, N = 0.9f;
    EXPECT_FLOAT_EQ(ENBETA(1.f, 100.f, Y, Z, N), ENBETA(6.f, 100.f, Y, Z, N));
    EXPECT_FLOAT_EQ(ENBETA(40.f, 100.f, Y, Z, N), ENBETA(20.f, 100.f, Y, Z, N));
    // X = 0.2: max(0.532 - 0.01843 - 0.0078375, 0.5) = 0.5057325.
    EXPECT_NEAR(ENBETA(20.f, 100.f, Y, Z, N), 0.5057325f, 1e-6f);
}

TEST_F(Heads, NoCrownHoldsThePressure) {
    // 2 f z = 100 <= 0.5 P = 150: the "no wall" thickness, and the trial loop ends.
    const TorisphericalEnd t = ENTORI(e(), 3.f, 48.f, 300.f, 50.f, 1.f, 48.f, 0.1f);
    EXPECT_TRUE(t.noWall);
    EXPECT_FLOAT_EQ(t.e, 9999.f);
    float Di = 48.f, R = 48.f, r = 3.f, result = 0.f;
    EndOutputs out;
    ENDTHK(e(), {.P = 300.f,
                 .Do = 0.f,
                 .Di = Di,
                 .f = 50.f,
                 .z = 1.f,
                 .c = 0.f,
                 .shape = 0.f,
                 .type = 3,
                 .extra = 0.f,
                 .fs = 0.f,
                 .R = R,
                 .r = r,
                 .result = result,
                 .out = out,
                 .ax = 0.f});
    EXPECT_FLOAT_EQ(result, 9999.f);
}

// A diameter far beyond any vessel: the trial thickness of the formed end would have to grow
// by millions of 1/16 in steps (D = 1e8 in: e_s = 150 x 0.9e8 / 34925 = 386,500 in), or stops
// growing altogether in single precision (D = 1e30). The trial is bounded and the end gets
// the "no wall" thickness 9999 in, as a cylinder whose wall cannot hold the pressure does.
TEST_F(Heads, FormedEndBeyondAnyVesselHasNoWall) {
    struct HugeCase {
        long type;
        float Di, Do, R, r, c, fixedT;
        const char* why;
    };
    const HugeCase cases[] = {
        {2, 1e30f, 0.f, 0.f, 0.f, 0.125f, 0.f, "ellipsoidal, inside diameter 1e30"},
        {2, 1e8f, 0.f, 0.f, 0.f, 0.125f, 0.f, "ellipsoidal, inside diameter 1e8"},
        {2, 36.f + 2e30f, 0.f, 0.f, 0.f, 1e30f, 0.f,
         "corroded inside diameter with a 1e30 allowance"},
        {3, 0.f, 1e30f, 1e30f, 6e28f, 0.f, 0.f, "torispherical by the outside diameter 1e30"},
        {2, 1e30f, 0.f, 0.f, 0.f, 0.f, 1e9f,
         "a given wall of 1e9 in: one 1/16 in step no longer changes the trial"},
    };
    for (const HugeCase& c : cases) {
        SCOPED_TRACE(c.why);
        e().run.rc(rc::CurrentComponent) = static_cast<float>(slot::FrontCover);
        e().master.M(col::Thickness, slot::FrontCover) = c.fixedT;
        float Di = c.Di, R = c.R, r = c.r, result = 0.f;
        EndOutputs out;
        ENDTHK(e(), {.P = 150.f,
                     .Do = c.Do,
                     .Di = Di,
                     .f = 17500.f,
                     .z = 1.f,
                     .c = c.c,
                     .shape = 2.f,
                     .type = c.type,
                     .extra = 0.f,
                     .fs = 0.f,
                     .R = R,
                     .r = r,
                     .result = result,
                     .out = out,
                     .ax = 0.f});
        EXPECT_FLOAT_EQ(result, 9999.f);
        EXPECT_FLOAT_EQ(out.o16, 9999.f);
        EXPECT_FLOAT_EQ(out.o17, 9999.f);
        EXPECT_FLOAT_EQ(out.o18, 9999.f);
    }
}

TEST_F(Heads, EndThicknessDoesNotDependOnAnEarlierCall) {
    auto ellipsoidal = [&]() {
        float Di = 48.25f, R = 0.f, r = 0.f, result = 0.f;
        EndOutputs out;
        ENDTHK(e(), {.P = 150.f,
                     .Do = 0.f,
                     .Di = Di,
                     .f = 17500.f,
                     .z = 1.f,
                     .c = 0.125f,
                     .shape = 2.f,
                     .type = 2,
                     .extra = 0.f,
                     .fs = 0.f,
                     .R = R,
                     .r = r,
                     .result = result,
                     .out = out,
                     .ax = 0.f});
        return result;
    };
    const float fresh = ellipsoidal();
    {
        float Di = 96.f, R = 0.f, r = 0.f, result = 0.f;
        EndOutputs out;
        // A head that needs about 1.5 in.
        ENDTHK(e(), {.P = 1000.f,
                     .Do = 0.f,
                     .Di = Di,
                     .f = 17500.f,
                     .z = 1.f,
                     .c = 0.f,
                     .shape = 2.f,
                     .type = 2,
                     .extra = 0.f,
                     .fs = 0.f,
                     .R = R,
                     .r = r,
                     .result = result,
                     .out = out,
                     .ax = 0.f});
        ASSERT_GT(result, 1.4f);
    }
    EXPECT_EQ(ellipsoidal(), fresh);
}

TEST_F(Heads, EllipsoidalEndOfItsOwnRatio) {
    // The equivalent torispherical end of K: r = D(1/(2K) - 0.08), R = D(0.44K + 0.02); below
    // 1.9 the ratio is 1.9, above 2 it is the head's own (2.5 is a flatter head than 2:1).
    struct Row {
        float K, r, R;
        const char* source;
    } rows[] = {
        {1.5f, 0.183158f * 48.f, 0.856f * 48.f, "held to 1.9: 1/3.8 - 0.08, 0.836 + 0.02"},
        {2.0f, 0.17f * 48.f, 0.9f * 48.f, "1/4 - 0.08, 0.88 + 0.02"},
        {2.5f, 0.12f * 48.f, 1.12f * 48.f, "1/5 - 0.08, 1.1 + 0.02"},
    };
    float previous = 0.f;
    for (const Row& c : rows) {
        SCOPED_TRACE(caseTrace("ellipsoidal", c.source));
        float Di = 48.f, R = 0.f, r = 0.f, result = 0.f;
        EndOutputs out;
        ENDTHK(e(), {.P = 150.f,
                     .Do = 0.f,
                     .Di = Di,
                     .f = 17500.f,
                     .z = 1.f,
                     .c = 0.f,
                     .shape = c.K,
                     .type = 2,
                     .extra = 0.f,
                     .fs = 0.f,
                     .R = R,
                     .r = r,
                     .result = result,
                     .out = out,
                     .ax = 0.f});
        EXPECT_NEAR(r, c.r, 1e-3f);
        EXPECT_NEAR(R, c.R, 1e-3f);
        EXPECT_GT(result, previous) << "a flatter head needs more";
        previous = result;
    }
}

// An ellipsoidal end given by its outside diameter and designed (no thickness given): the
// pass on the rounded thickness t_f takes the corroded inside diameter D_o - 2 (t_f - c), as
// a given thickness does, never the uncorroded D_o - 2 t_f. Worked by hand (EN 13445-3 7.5.3
// and 7.5.4, K = 2): the trials of 1/16 in end at e_t = 0.25 (e 0.21005 <= 0.25), e + c =
// 0.33505 rounds up to t_f = 0.375; D_i = 24 - 2 (0.375 - 0.125) = 23.5, R = 0.9 D_i = 21.15,
// r = 0.17 D_i = 3.995, e_s = 300 x 21.15 / (35000 - 150) = 0.182066; 0.75 R + 0.2 D_i =
// 20.5625; beta at Y = e/R of the thickness found: 0.595898 (Y = 0.0099316, X = 0.17),
// e_y = 0.595898 x 300 x 20.5625 / 17500 = 0.210054 governs: 0.210054 + 0.125 = 0.335054
// (the uncorroded 23.25 gave 0.332819).
TEST_F(Heads, DesignedEndByOutsideDiameterTakesTheCorrodedInsideDiameter) {
    float Di = 0.f, R = 0.f, r = 0.f, result = 0.f;
    EndOutputs out;
    ENDTHK(e(), {.P = 300.f,
                 .Do = 24.f,
                 .Di = Di,
                 .f = 17500.f,
                 .z = 1.f,
                 .c = 0.125f,
                 .shape = 2.f,
                 .type = 2,
                 .extra = 0.f,
                 .fs = 0.f,
                 .R = R,
                 .r = r,
                 .result = result,
                 .out = out,
                 .ax = 0.f});
    EXPECT_NEAR(R, 21.15f, 1e-4f);
    EXPECT_NEAR(r, 3.995f, 1e-4f);
    EXPECT_NEAR(out.beta, 0.595898f, 2e-5f);
    EXPECT_NEAR(out.o16, 0.182066f + 0.125f, 1e-5f);
    EXPECT_NEAR(out.o17, 0.335054f, 1e-5f);
    EXPECT_NEAR(result, 0.335054f, 1e-5f);
    // h + c: the uncorroded inside height D/(2K) on D = 24 - 2 x 0.375, plus c.
    EXPECT_NEAR(out.o19, 23.25f / 4.f + 0.125f, 1e-5f);
}

TEST_F(Heads, PressureModeWithoutPressureMakesNoSteps) {
    // P = 0: no bisection step; the result is min(P_s, P_y = 0, P_b) = 0, and no logarithm
    // of a non-positive number is taken.
    float Di = 0.f, R = 48.f, r = 1.f, result = 0.f;
    EndOutputs out;
    ENDTHK(e(), {.P = 0.5f,
                 .Do = 48.5f,
                 .Di = Di,
                 .f = 17500.f,
                 .z = 1.f,
                 .c = 0.f,
                 .shape = 0.f,
                 .type = endtype::PressureMode,
                 .extra = 0.f,
                 .fs = 0.f,
                 .R = R,
                 .r = r,
                 .result = result,
                 .out = out,
                 .ax = 0.f});
    EXPECT_EQ(result, 0.f);
    // The knuckle is raised to 3(t + A) rounded up to the step: 1.5.
    EXPECT_FLOAT_EQ(r, 1.5f);
}

// ---- WEFC ----

TEST_F(Heads, WeldedFlatEndWithoutOpening) {
    // k = (10.92)^0.25 sqrt(10/1010) = 0.180882; A = 450 - 1e6/40400 - 1 = 424.2475;
    // a3 = -908.312, a2 = -2.51075, a1 = 0.319456, a0 = 0.052759; Q = -1.18083e-4,
    // Rc = -2.88795e-5, S = -0.001974 (one real root), U = -0.0386487, y = 0.0407826;
    // A1 = 0.956942, A2 = 0.952408; C1 = 1.01 A2 0.40825 = 0.392709;
    // e_b = 0.392709 1000 sqrt(1/150) = 32.0645.
    const WeldedFlatEnd w = WEFC(e(), 1000.f, 10.f, 150.f, 150.f, 1.f);
    EXPECT_EQ(w.opening, 0.f);
    EXPECT_NEAR(w.ea, 41.190f, 0.01f);
    EXPECT_NEAR(w.ratio, 0.50448f, 1e-4f);
    EXPECT_NEAR(w.c1, 0.39271f, 1e-4f);
    EXPECT_NEAR(w.eb, 32.065f, 0.005f);
    // Nothing is written without the trace tag.
    EXPECT_FALSE(std::filesystem::exists(tree_.tmp + "AB12CD15.TMP"));
}

TEST_F(Heads, WeldedFlatEndDumpGoesToTheTemporaryFolder) {
    e().run.trace.setWord(TraceCtl::kTraceWord, "TRAC");
    e().run.trace.setWord(TraceCtl::kFirstTag, "WEFC");
    const auto cwd = std::filesystem::current_path();
    WEFC(e(), 1000.f, 10.f, 150.f, 150.f, 1.f);
    WEFC(e(), 1000.f, 12.f, 150.f, 150.f, 1.f);
    const std::string dump = test::readFile(tree_.tmp + "AB12CD15.TMP");
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 3) << "three lines, once per run";
    EXPECT_FALSE(std::filesystem::exists(cwd / "WEFC.TMP"));
}

TEST_F(Heads, FlatEndCoverTakesTheLargerThickness) {
    // Attached cylinder of cover 5 is slot 2: ID 998 + 2*1 = 1000, wall 11 - 1 = 10.
    e().master.M(col::ID, 2) = 998.f;
    e().master.M(cells::cylinder::CylinderAllowance, 2) = 1.f;
    e().master.M(col::Thickness, 2) = 11.f;
    float Di = 0.f, R = 0.f, r = 0.f, result = 0.f;
    EndOutputs out;
    auto flatEnd = [&](float P = 1.f) {
        ENDTHK(e(), {.P = P,
                     .Do = 0.f,
                     .Di = Di,
                     .f = 150.f,
                     .z = 1.f,
                     .c = 2.f,
                     .shape = 0.f,
                     .type = 4,
                     .extra = 0.f,
                     .fs = 150.f,
                     .R = R,
                     .r = r,
                     .result = result,
                     .out = out,
                     .ax = 0.f});
    };
    flatEnd();
    EXPECT_FLOAT_EQ(Di, 1000.f);
    EXPECT_NEAR(result, 41.190f + 2.f, 0.01f) << "max(e_a, e_b) + c";
    EXPECT_NEAR(e().walls.heads.flatEnd[0].c1, 0.39271f, 1e-4f);
    // The pressure that thickness carries by the same rules: e_a(P = 1) = 41.190 on D = 1000,
    // e_s = 10, so the end of 41.190 carries 1 (e_b 32.06 stays below).
    EXPECT_NEAR(weldedFlatEndPressure(e(), slot::FrontCover, 41.190f, 150.f, 150.f, true), 1.f,
                1e-3f);
    // P = 5 (P/f = 0.033): A = 3 x 150/5 - 1000^2/(4 x 1010 x 10) - 1 = 64.25 is below
    // 0.375 B D/e_s = 0.375 x 2.0614 x 100 = 77.30, so a3 > 0 and the real root is negative,
    // e_a = -81.89: beyond about P = 4.3 (a3 = 0) the shell of 10 cannot hold the junction
    // whatever the end: no wall, never e_b + c = 76.69 alone.
    flatEnd(5.f);
    EXPECT_FLOAT_EQ(result, 9999.f);
    // P = 0.15: a3 < 0 and the root negative (e_a = -14.45): the junction does not govern and
    // e_b = C1 D sqrt(P/f) = 9.6159 (C1 = 0.299 (1 + 1.7 x 0.01) = 0.30408) does: 9.6159 + c.
    flatEnd(0.15f);
    EXPECT_NEAR(result, 9.6159f + 2.f, 1e-3f);
    // The pressure search never takes that negative root for a thickness that holds: an end
    // of 150 carries 3.8001, where e_a of the rising branch reaches 150 (worked by bisection
    // of the cubic in a short script), below the 4.3 where the junction gives out.
    EXPECT_NEAR(weldedFlatEndPressure(e(), slot::FrontCover, 150.f, 150.f, 150.f, true), 3.8001f,
                1e-3f);
    // Without a cylinder wall the allowances alone, no division by zero; and no pressure.
    e().master.M(col::Thickness, 2) = 0.f;
    flatEnd();
    EXPECT_FLOAT_EQ(result, 2.f);
    EXPECT_EQ(weldedFlatEndPressure(e(), slot::FrontCover, 41.190f, 150.f, 150.f, true), 0.f);
}

// ---- QQQ ----

TEST_F(Heads, TableLookUp) {
    HeadState& h = e().walls.heads;
    for (long i = 1; i <= 3; ++i) {
        h.tableX(i) = static_cast<float>(i);
        h.tableY(i) = 10.f * static_cast<float>(i);
    }
    struct Row {
        float x;
        std::int64_t mode;
        float y;
        const char* why;
    } rows[] = {
        {2.f, 0, 20.f, "on a point: its y"},     {2.5f, 0, 25.f, "between: linear"},
        {0.5f, 1, 0.908f, "below, mode 1"},      {0.5f, 2, 0.55f, "below, mode 2"},
        {-50.f, 0, 0.f, "below, mode 0"},        {4.f, 3, 1.f, "beyond, mode 3"},
        {4.f, 2, 0.08f, "beyond, mode 2"},       {4.f, 1, 0.625f, "beyond, mode 1"},
        {4.f, 0, 0.f, "beyond, mode 0"},
    };
    for (const Row& c : rows) {
        SCOPED_TRACE(c.why);
        std::int64_t mode = c.mode;
        EXPECT_FLOAT_EQ(QQQ(e(), c.x, 3, mode), c.y);
        EXPECT_EQ(mode, 0);
    }
}

// ---- DSHBKL ----

TEST_F(Heads, ThinHeadKnuckleBuckling) {
    // L 100, r 6, D 100, t 0.2, E = 29e6, Sy = 30000, P 15: r/D = 0.06 -> C1 = 0.4726,
    // C2 = 1.25; beta = acos(44/94) = 1.08367; phi = sqrt(20)/6 = 0.745356 < beta:
    // cos(0.338314) = 0.943316, R_th = 44/0.943316 + 6 = 52.6440; the knuckle term
    // 1.25 52.644 (52.644/12 - 1) = 222.88; P_eth = 0.4726 29e6 0.04/(222.88 6) = 409.94;
    // P_y = 30000 0.2/222.88 = 26.920; G = 15.2 > 8.29 -> P_ck = 2 P_y;
    // P_a = 2 26.920/1.5 = 35.893 >= 15.
    float required = 0.f, rounded = 0.f;
    DSHBKL(e(), {.t = 0.2f,
                 .L = 100.f,
                 .r = 6.f,
                 .D = 100.f,
                 .material = kBuckling,
                 .temperature = 100.f,
                 .P = 15.f,
                 .c = 0.125f,
                 .forming = 0.f,
                 .available = 0.f,
                 .required = required,
                 .rounded = rounded,
                 .rec = rec_});
    EXPECT_EQ(required, 0.f) << "the first trial holds";
    EXPECT_NEAR(word3(29), 52.644f, 2e-3f);
    EXPECT_NEAR(word3(32), 26.920f, 2e-3f);
    EXPECT_NEAR(word3(35), 35.893f, 3e-3f);
    // A pressure no thickness up to the knuckle radius holds ends there with message 706.
    DSHBKL(e(), {.t = 0.2f,
                 .L = 100.f,
                 .r = 6.f,
                 .D = 100.f,
                 .material = 1.f,
                 .temperature = 100.f,
                 .P = 1e9f,
                 .c = 0.f,
                 .forming = 0.f,
                 .available = 0.f,
                 .required = required,
                 .rounded = rounded,
                 .rec = rec_});
    EXPECT_GE(required, 6.f);
    EXPECT_TRUE(has(messages(), "Message,Warning; 706;"));
}

// ---- TKNUCK ----

class Knuckle : public Heads {
  protected:
    void setCover5(float S, float Sy, float Ey) {
        Div2MatRecB& c = e().div2.recB(1);
        c(div2w::Allowable) = S;
        c(div2w::Yield) = Sy;
        c(div2w::Modulus) = Ey;
    }
};

TEST_F(Knuckle, WorkedCheck) {
    // beta = acos(21.12/45.12) = 1.08367; phi = sqrt(14.4)/2.88 = 1.31762 >= beta -> R_th = 24;
    // r/D = 0.06: C1 = 0.4726, C2 = 1.25; P_eth = 0.4726 28.3e6 0.09/(1.25 24 9.12) = 4399.53;
    // P_y = 33000 0.3/(1.25 24 3.16667) = 104.21; G = 42.218; rational fit -> P_ck = 209.78;
    // P_ak = 139.85; P_ac = 40000/160.5 = 249.22; P_a = 139.85.
    setCover5(20000.f, 33000.f, 28.3e6f);
    struct Row {
        long word;
        float expected, tol;
    } rows[] = {{70, 24.f, 1e-4f},      {74, 4399.5f, 0.5f}, {75, 104.21f, 0.01f},
                {76, 42.218f, 0.005f},  {79, 209.78f, 0.05f}, {80, 139.85f, 0.03f},
                {81, 249.22f, 0.01f},   {82, 139.85f, 0.03f}};
    rec_(cylrec::at(1, headrec::Pressure)) = 100.f;
    float t = 0.3f;
    TKNUCK(e(), slot::FrontCover, 3, 48.f, 48.f, 2.88f, t, 1.f, 1, rec_);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        EXPECT_NEAR(word3(r.word), r.expected, r.tol);
    }
    EXPECT_FLOAT_EQ(rec_(cylrec::at(2, headrec::KnucklePressure)), 100.f);
    EXPECT_FLOAT_EQ(t, 0.3f);
    rec_(cylrec::at(1, headrec::Pressure)) = 150.f;
    TKNUCK(e(), slot::FrontCover, 3, 48.f, 48.f, 2.88f, t, 1.f, 1, rec_);
    const auto lines = messages();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 30), "Message,Warning; 901; 5;150.00");
    EXPECT_NE(lines[0].find("139.8"), std::string::npos) << lines[0];
}

TEST_F(Knuckle, KettleReducerReadsItsOwnRecord) {
    // The kettle reducer takes S, Sy and E_y from words 11, 18 and 21 of its own Division 2
    // record; with the values of the worked check above the allowable pressure is the same,
    // P_a = 139.85, and the cover records play no part.
    Div2MatRecKettle& k = e().div2.kettle;
    k(div2w::Allowable) = 20000.f;
    k(div2w::Yield) = 33000.f;
    k(div2w::Modulus) = 28.3e6f;
    rec_(cylrec::at(1, headrec::Pressure)) = 100.f;
    float t = 0.3f;
    TKNUCK(e(), slot::KettleReducer, 3, 48.f, 48.f, 2.88f, t, 1.f, 1, rec_);
    EXPECT_NEAR(word3(82), 139.85f, 0.03f);
}

TEST_F(Knuckle, GrowsUntilItHoldsAndStopsWhereNothingHolds) {
    setCover5(20000.f, 33000.f, 28.3e6f);
    rec_(cylrec::at(1, headrec::Pressure)) = 150.f;
    float t = 0.f;
    TKNUCK(e(), slot::FrontCover, 3, 48.f, 48.f, 2.88f, t, 1.f, 0, rec_);
    EXPECT_GE(word3(82), 150.f) << "the thickness that passes";
    EXPECT_GT(t, 0.3f);
    EXPECT_EQ(std::fmod(t, 0.0625f), 0.f) << "whole steps";
    // A pressure beyond what any knuckle carries: the search ends at t = L, message 901.
    t = 0.f;
    rec_(cylrec::at(1, headrec::Pressure)) = 1e9f;
    TKNUCK(e(), slot::FrontCover, 3, 48.f, 48.f, 2.88f, t, 1.f, 0, rec_);
    EXPECT_LE(t, 48.f + 0.0625f);
    EXPECT_TRUE(has(messages(), "Message,Warning; 901;"));
}

TEST_F(Knuckle, SkippedWithoutMaterialRecordOrGeometry) {
    rec_(cylrec::at(1, headrec::Pressure)) = 150.f;
    float t = 0.3f;
    TKNUCK(e(), slot::FrontCover, 3, 48.f, 48.f, 2.88f, t, 1.f, 0, rec_);  // record of zeros
    setCover5(20000.f, 33000.f, 28.3e6f);
    TKNUCK(e(), slot::FrontCover, 3, 48.f, 2.88f, 2.88f, t, 1.f, 1, rec_);  // L = r
    TKNUCK(e(), slot::FrontCover, 3, 48.f, 48.f, 0.f, t, 1.f, 1, rec_);     // r = 0
    TKNUCK(e(), 1, 3, 48.f, 48.f, 2.88f, t, 1.f, 1, rec_);  // not a cover: returns at once
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(word3(82), 0.f);
}

// ---- V_VCOVX ----

TEST_F(Heads, HemisphericalFrontCover) {
    Args a = head(7.f, 0.f, 150.f);
    run(a);
    struct Row {
        long word;
        float expected, tol;
        const char* source;
    } rows[] = {
        {headrec::Required, 0.22861f, 2e-5f, "150*24.125/(35000-75) + 0.125"},
        {headrec::Thickness, 0.25f, 0.f, "max(1.1*0.125, 0.22861) rounded up to 1/16"},
        {headrec::Mawp, 180.88f, 0.01f, "MAWPCO shape 7: 4375/(24.125 + 0.0625)"},
        {headrec::CorrodedID, 48.25f, 0.f, "48 + 2c"},
        {headrec::OD, 48.5f, 0.f, "48 + 2t"},
        {headrec::DiameterBasis, 2.f, 0.f, "the inside diameter was given"},
        {headrec::HeadType, 7.f, 0.f, "hemispherical"},
        {headrec::TemaMinimum, 0.f, 0.f, "TEMA code 4, component 5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(caseTrace(std::to_string(r.word).c_str(), r.source));
        EXPECT_NEAR(word(r.word), r.expected, r.tol);
    }
    EXPECT_TRUE(messages().empty());
}

// ASME VIII-1 2:1 ellipsoidal head, 60 in inside diameter, 150 psi, S 17500 psi given, E 1,
// c 1/16 in. Thickness: the larger of UG-32(d) on the corroded D = 60.125 in,
// 150 x 60.125 / (35000 - 30) + c = 0.257885 + 0.0625 = 0.320385 in, and the equivalent
// torispherical end (R = 0.9 D = 54.1125, r = 0.17 D = 10.22125; e_s = 150 R / (35000 - 75) =
// 0.232409; e_b = 0.0433 (0.75 R + 0.2 D)(D / r)^0.55 (150/17500)^0.667 = 0.252436; beta of
// the thickness found 0.644411, e_y = beta 150 (0.75 R + 0.2 D) / 17500 = 0.290589 governs):
// 0.290589 + 0.0625 = 0.353089 in, rounded up to 0.375 in, and never stepped up further.
// MAWP, each rule turned round at t - c = 0.3125 in: UG-32(d) 2 S E t / (K D + 0.2 t) =
// 10937.5 / 60.1875 = 181.72 psi; the equivalent end, the P whose e is 0.3125 (bisection of
// the formulas above): 162.66 psi, the smaller. New and cold (Sc 17500, D = 60, t 0.375):
// UG-32(d) 13125 / 60.075 = 218.48 psi, the equivalent end 200.04 psi.
TEST_F(Heads, AsmeEllipsoidalHeadCarriesWhatItsRulesGive) {
    Args a = head(2.f, 2.f, 150.f);
    a.id = 60.f;
    a.c = 0.0625f;
    run(a);
    struct Row {
        long word;
        float expected, tol;
        const char* source;
    } rows[] = {
        {headrec::Required, 0.353089f, 2e-5f, "the equivalent end: 0.290589 + 1/16"},
        {headrec::Thickness, 0.375f, 0.f, "0.353089 rounded up to 1/16, not 0.4375"},
        {headrec::Mawp, 162.66f, 0.02f, "the equivalent end at 0.3125, below UG-32(d)'s 181.72"},
        {headrec::Map, 200.04f, 0.02f, "the equivalent end at 0.375 on D = 60"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(caseTrace(std::to_string(r.word).c_str(), r.source));
        EXPECT_NEAR(word(r.word), r.expected, r.tol);
    }
    EXPECT_EQ(word3(headrec::r3::Rule), static_cast<float>(headrec::headrule::EquivalentEnd));
    EXPECT_EQ(word3(headrec::r3::MawpRule), static_cast<float>(headrec::headrule::EquivalentEnd));
    EXPECT_NEAR(word3(headrec::r3::RuleFactor), 1.f, 1e-6f) << "K = (2 + 2^2) / 6";
    EXPECT_NEAR(word3(headrec::r3::RuleLength), 60.125f, 1e-4f) << "the corroded D";
    EXPECT_NEAR(word3(headrec::r3::EquivalentEy), 0.353089f, 2e-5f) << "e_y + c";
    EXPECT_NEAR(word3(headrec::r3::EquivalentBeta), 0.644411f, 2e-5f);
}

// The ASME rules of a formed head where each one governs: a thick head, whose equivalent
// torispherical end (beta near its floor of 0.5) asks less than UG-32(d) or (e). S 17500 psi
// given, E 1, c 1/8 in; the MAWP hot and corroded (t - c, the corroded diameter and radii), the
// MAP new and cold (Sc 17500, t, the new ones). Each row names the equivalent end's value at
// the same thickness (worked from e = max(e_s, e_y, e_b) as above) to show that it lies above.
TEST_F(Heads, AsmeFormedHeadRulesWhereEachGoverns) {
    using namespace headrec::headrule;
    struct Row {
        const char* why;
        float type, shape, id, od, P, tg;
        float required, thickness, mawp, map, tol;
        long rule, mawpRule;
        float factor, length;
        const char* source;
    } rows[] = {
        {"UG-32(d) on the inside diameter, 2:1", 2.f, 2.f, 48.f, 0.f, 1000.f, 0.f, 1.511494f,
         1.5625f, 1036.57f, 1131.95f, 0.02f, Ug32d, Ug32d, 1.f, 48.25f,
         "K 1, D 48.25: 1000 x 48.25 / (35000 - 200) = 1.386494 + c (the equivalent end "
         "1.293974 + c); rounded up to 1.5625; MAWP 35000 x 1.4375 / (48.25 + 0.2875) = "
         "1036.57 (equivalent end 1125.5); MAP 35000 x 1.5625 / (48 + 0.3125) = 1131.95 "
         "(equivalent end 1243.4)"},
        {"UG-32(d) of a head given by its outside diameter, ratio 2.5", 2.f, 2.5f, 0.f, 48.f,
         600.f, 0.f, 1.207103f, 1.25f, 623.70f, 696.52f, 0.02f, Ug32d, Ug32d, 1.375f, 45.75f,
         "K = (2 + 2.5^2) / 6 = 1.375; Appendix 1-4(c) on Do: 600 x 48 x 1.375 / (35000 + 1200 "
         "x 1.275) = 1.084041 + c -> 1.25; as built, D = 48 - 2.5 + 0.25 = 45.75: 600 x 45.75 "
         "x 1.375 / (35000 - 120) = 1.082103 + c (the equivalent end of ratio 2.2, R 0.988 D, "
         "r 0.147273 D: 0.892471 + c); MAWP 35000 x 1.125 / (66 - 2 x 1.125 x 1.275) = 623.70 "
         "(equivalent end 783.7); MAP 35000 x 1.25 / (66 - 2.5 x 1.275) = 696.52 (equivalent "
         "end 893.7)"},
        {"UG-32(e) of a designed head", 3.f, 0.f, 48.f, 0.f, 800.f, 0.f, 1.903918f, 1.9375f,
         815.03f, 868.97f, 0.02f, Ug32e, Ug32e, 1.489843f, 52.f,
         "the knuckle is at least 3 t, so each thickness has its own radii; at 1.9375: on the "
         "outside diameter 48 + 3.875 = 51.875, R = 51.875 (100 %), r = max(6 % of 51.875, "
         "3 t) = 5.8125; L = R + c = 52, r + c = 5.9375, M = (3 + sqrt(52 / 5.9375)) / 4 = "
         "1.489843: 800 x 52 x 1.489843 / (35000 - 160) = 1.778918 + c; MAWP 35000 x 1.8125 / "
         "(52 x 1.489843 + 0.3625) = 815.03, at least 800, while 1.875 (L 51.875, r + c 5.75, "
         "M 1.500905) carries 35000 x 1.75 / (77.85945 + 0.35) = 783.15 only: 1.9375 is the "
         "least, not the 2 that the UG-32(e) thickness on a thinner trial's radii rounds up "
         "to; MAP on R 51.875, r 5.8125, M = (3 + sqrt(8.924731)) / 4 = 1.496857: 35000 x "
         "1.9375 / (77.65046 + 0.3875) = 868.97"},
        {"UG-32(e) of a head given 1.5 in", 3.f, 0.f, 48.f, 0.f, 500.f, 1.5f, 1.283143f, 1.5f,
         593.31f, 644.39f, 0.02f, Ug32e, Ug32e, 1.581191f, 51.125f,
         "R = 48 + 3 = 51, r = max(3.06, 3 x 1.5) = 4.5; corroded L 51.125, r 4.625, M = (3 + "
         "sqrt(11.05405)) / 4 = 1.581191; the rule of a given head is the one that asks most "
         "on its radii, UG-32(e): 500 x 51.125 x 1.581191 / (35000 - 100) = 1.158143 + c, not "
         "the knuckle check at the given thickness; 35000 x 1.375 / (80.83840 + 0.275) = 593.31 "
         "(equivalent end 766.8); new L 51, r 4.5, M = 1.591625: 35000 x 1.5 / (81.17289 + 0.3) "
         "= 644.39 (equivalent end 859.0)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(caseTrace(r.why, r.source));
        rec_ = CompRecord{};
        Args a = head(r.type, r.shape, r.P);
        a.id = r.id;
        a.od = r.od;
        a.tg = r.tg;
        run(a);
        if (r.thickness > 0.f) {
            EXPECT_EQ(word(headrec::Thickness), r.thickness);
        }
        EXPECT_NEAR(word(headrec::Mawp), r.mawp, r.tol);
        EXPECT_NEAR(word(headrec::Map), r.map, r.tol);
        if (r.required > 0.f) {
            EXPECT_NEAR(word(headrec::Required), r.required, 2e-5f);
            EXPECT_EQ(word3(headrec::r3::Rule), static_cast<float>(r.rule));
            EXPECT_NEAR(word3(headrec::r3::RuleFactor), r.factor, 1e-5f);
            EXPECT_NEAR(word3(headrec::r3::RuleLength), r.length, 1e-4f);
        }
        EXPECT_EQ(word3(headrec::r3::MawpRule), static_cast<float>(r.mawpRule));
    }
}

// UG-34's C of a flat cover welded into a cylinder follows m = tr / ts of that cylinder at the
// pressure the cover is rated at; a given C stays. Front cover on its own 24 in (no cylinder
// cells: the welded flat-end rules have no shell and add nothing), S 17500 psi, E 1, no
// allowance, P 100 psi; its cylinder (record key 2): outside diameter 24 in, 0.1 in, S and Sc
// 17500 psi, E2 1, so tr(P) = 12 P / (17500 + 0.4 P) (ASME, outside radius). The record
// carries m = 0.683761 and the given C = 0.225641; t = 24 sqrt(0.225641 x 100 / 17500) =
// 0.861790 -> 0.875 in. Rated with C(P): P C(P) = 17500 (0.875 / 24)^2 = 23.2612 with
// C(P) = 39.6 P / (17500 + 0.4 P): 39.6 P^2 - 9.30447 P - 407071 = 0, P = 101.506 psi (C
// 0.229161 there); with C held at 0.225641: 23.2612 / 0.225641 = 103.089 psi. No corrosion
// and the same cold stress: new and cold alike.
TEST_F(Heads, FlatCoverFactorFollowsTheCylindersRatio) {
    Engine& en = e();
    for (long w = 1; w <= 400; ++w) en.store.out(w) = 0.f;
    en.store.out(cylrec::OD) = 24.f;
    en.store.out(cylrec::DiameterBasis) = 1.f;
    en.store.out(cylrec::Thickness) = 0.1f;
    en.store.out(cylrec::Stress) = 17500.f;
    en.store.out(cylrec::ColdStress) = 17500.f;
    en.store.out(cylrec::SecondEfficiency) = 1.f;
    std::int64_t status = -1;
    DSKIO(en, compstore::Write, compstore::FromOut, 4, slot::FrontHeadCylinder, status);
    ASSERT_EQ(status, compstore::Done);
    struct Case {
        const char* why;
        float cylinder, mawp, C;
    } cases[] = {
        {"C follows m", static_cast<float>(slot::FrontHeadCylinder), 101.506f, 0.229161f},
        {"C given: it stays", 0.f, 103.089f, 0.225641f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "UG-34 worked by hand above"));
        rec_ = CompRecord{};
        rec_(cylrec::at(2, headrec::r2::FlatRatio)) = 0.683761f;
        rec_(cylrec::at(2, headrec::r2::OpeningFactor)) = 1.f;
        rec_(cylrec::at(2, headrec::r2::FactorCylinder)) = c.cylinder;
        Args a = head(4.f, 0.225641f, 100.f);
        a.id = 0.f;
        a.od = 24.f;
        a.c = 0.f;
        run(a);
        EXPECT_NEAR(word(headrec::Required), 0.861790f, 2e-5f);
        EXPECT_EQ(word(headrec::Thickness), 0.875f);
        EXPECT_NEAR(word(headrec::Mawp), c.mawp, 0.01f);
        EXPECT_NEAR(word(headrec::Map), c.mawp, 0.01f);
        EXPECT_NEAR(word3(headrec::r3::Ug34Factor), c.C, 2e-5f);
        EXPECT_EQ(word3(headrec::r3::MawpRule), static_cast<float>(headrec::headrule::Ug34));
    }
}

TEST_F(Heads, DivisionOneCapOnlyLowersTheStress) {
    // Ellipsoidal ratio 2.5: K = (6.25 + 2)/6 = 1.375 > 1, so S is capped at
    // 20000 S / S(room). 16600 with S(room) 17500: 18971 > 16600, S stays, no message.
    // 18000 with S(room) 25000: 14400 < 18000, S becomes 14400 with message 89.
    struct Row {
        float S;
        float material;
        float expected;
        bool note;
    } rows[] = {{16600.f, kPlate, 16600.f, false}, {18000.f, kRoom25k, 14400.f, true}};
    for (const Row& c : rows) {
        Args a = head(2.f, 2.5f, 100.f);
        a.S = c.S;
        a.mat = c.material;
        rec_ = CompRecord{};
        OpenResultsFile(e(), results_.c_str());
        run(a);
        EXPECT_NEAR(word(headrec::Stress), c.expected, 0.01f);
        const auto lines = messages();
        EXPECT_EQ(has(lines, "Message,Note;  89; 5;18000.000000; 0;14400.000000;"), c.note);
        EXPECT_EQ(has(lines, "Message,Note;  89;"), c.note);
    }
}

TEST_F(Heads, DivisionTwoBucklingRadiiOfTheHeadsOwnRatio) {
    // D = D_i - 2c; R_b = (0.44k + 0.02) D + c, r_b = (0.5/k - 0.08) D + c with k held to
    // 1.7 ... 2.2: k = 2.2: 0.988 D and 0.147273 D; k = 2.5 as 2.2; k = 2: 0.9 D and 0.17 D.
    e().input.cell(in::DivisionFlag) = 2.f;
    struct Row {
        float ratio, Rfac, rfac;
    } rows[] = {{2.2f, 0.988f, 0.147273f}, {2.5f, 0.988f, 0.147273f}, {2.f, 0.9f, 0.17f}};
    for (const Row& c : rows) {
        SCOPED_TRACE(c.ratio);
        Args a = head(2.f, c.ratio, 100.f);
        rec_ = CompRecord{};
        run(a);
        EXPECT_NEAR(word(headrec::BucklingCrown), c.Rfac * 48.f + 0.125f, 1e-3f);
        EXPECT_NEAR(word(headrec::BucklingKnuckle), c.rfac * 48.f + 0.125f, 1e-3f);
    }
}

TEST_F(Heads, EquivalentSphereOfARatioOutsideTheTable) {
    // A ratio of 3.5 takes the factors of 3.0 (crown 1.36): the sphere of diameter
    // 2*1.36*48.25 = 131.24 at 150 psi, 17500 psi: 150*65.62/(35000-75) = 0.28183 + c.
    Args a = head(2.f, 3.5f, 150.f);
    run(a);
    EXPECT_NEAR(word(headrec::SphereThk), 0.40683f, 2e-4f);
}

TEST_F(Heads, NoAllowableStressEndsTheDesign) {
    lib_.materials[kPlate].values[propcode::AllowableStress] = 0.f;
    Args a;
    a.id = 48.f;
    a.P = 150.f;
    rec_(cylrec::at(1, headrec::Thickness)) = 7.f;  // as the caller prepared it
    run(a);
    EXPECT_EQ(word(headrec::Thickness), 7.f);
    // The material look-up tells of the lacking value (its Error is the one message of the
    // cause; this fixture's library stands in for it and tells nothing): the head adds no
    // Warning 234, whose text is of a head with neither a material nor a stress.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(Heads, MaterialReplacementsEndAfterTen) {
    // Two materials that name each other for the thickness: ten replacements, then the
    // design ends with the material it has (ten swaps from A end on A).
    Args a = head(7.f, 0.f, 150.f);
    a.S = 0.f;
    a.mat = kCycleA;
    run(a);
    EXPECT_EQ(word(headrec::MaterialUsed), static_cast<float>(kCycleA));
    EXPECT_EQ(word(headrec::Thickness), 0.25f);
    EXPECT_EQ(std::count_if(tree_.host.logs.begin(), tree_.host.logs.end(),
                            [](const std::string& l) { return l.find("keeps being replaced") !=
                                                              std::string::npos; }),
              1);
}

TEST_F(Heads, TorisphericalSearchEndsWhenNoThicknessCarriesThePressure) {
    // 2 f z = 35000 < 0.5 P: no thickness holds; the four passes end at the crown radius.
    Args a = head(3.f, 0.f, 1e6f);
    a.id = 0.f;
    a.od = 48.f;
    run(a);
    EXPECT_TRUE(has(messages(), "Message,Limit; 202;"));
    EXPECT_GT(word(headrec::Thickness), 0.f);
}

}  // namespace headwall_test
}  // namespace
}  // namespace kalvo
