// Test pressures: the lowest stress ratio of each side, the lowest MAWP and MAP, the bolting
// check and the test pressure of each side by the method, with the overrides. Expected
// values are worked by hand: R = ambient / design allowable; the sum candidate R (P + the
// other side's vacuum), the factor candidate 1.3 R P (1.1 pneumatic; under VIII-2 and EN 13445
// max(1.25 R P, 1.43 P), VIII-2 pneumatic 1.15 R P), the larger governs.

#include "closing/testpressures.h"
#include "closing/steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/testpress.h"
#include "core/slots.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/mawp.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace testpressures_test {

namespace sd = cells::side;
namespace bo = cells::bolting;
using code::SideClass;

// Absolute tolerance for ratios and pressures alike. The expected figures carry seven digits, so
// this leaves room for float rounding, while checks on a ratio alone tighten it to 1e-5.
constexpr float kTol = 2e-3f;

// Holds one engine for the whole test. A test fills master cells, inputs and slot results, calls
// run(), then reads the returned record, the master cells, the side classes, the results file text
// and the logs. A test with several cases must call nextJob() between them, because the engine is
// shared by all cases of one test.
class TestPressures : public ::testing::Test {
  public:
    TestPressures() { tree_.setPaths(); }

    Engine& e() { return *tree_.e; }
    // Returns a reference into the master, so the same call sets an input cell before run() and
    // reads a computed cell after it.
    float& M(MasterCell c) { return e().master.M(c); }
    float& M(long column, long s) { return e().master.M(column, s); }
    // Writes the value only and leaves the given flag alone. Input 1737 counts only with its flag,
    // so setting it through here has no effect on the method.
    float& in(long id) { return e().input.cell(id); }
    // Sets the value together with its given flag, which is what lets input 1737 override the
    // method of word 231.
    void give(long id, float v) {
        in(id) = v;
        e().input.given(id) = 1.f;
    }
    // Marks the slot as present for the step. A slot with material 0 is passed over, which a later
    // test uses to remove slot 2; the tubesheet entry 124 and the nozzle pads 93 and 163 take part
    // without a material of their own.
    void material(long s) { M(col::Material, s) = 1109.f; }
    // A slot's pressure results: design temperature, allowable stress and MAWP, then the
    // ambient ones and the MAP.
    void entry(long s, float t, float sDesign, float mawp, float ta, float sAmbient, float map) {
        // The slot number travels as a float. A second call for the same slot replaces the first
        // one's figures, so a case can alter usCase() by entering the slot again.
        MAWP(e(), static_cast<float>(s), t, sDesign, mawp, ta, sAmbient, map);
    }

    // The worked US case: U-tube unit, design code 1, method 0, hydrostatic; the shell (slot
    // 1) and the front head cylinder (slot 2) with their results; design pressures 150 and
    // 100 psi, the tube side's vacuum 15 psi.
    void usCase() {
        M(cells::general::UnitSystem) = code::real(code::UnitSystem::UsCustomary);
        M(cells::general::DesignCodeSpec) = code::real(code::DesignCode::Asme);
        M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::UTube);
        material(slot::Shell);
        material(slot::FrontCylinder);
        entry(slot::Shell, 300.f, 17100.f, 160.f, 70.f, 20000.f, 190.f);
        entry(slot::FrontCylinder, 300.f, 15000.f, 120.f, 70.f, 20000.f, 160.f);
        M(sd::DesignPressure, slot::ShellSide) = 150.f;
        M(sd::DesignPressure, slot::TubeSide) = 100.f;
        // This vacuum raises the shell side's sum candidate, 1.169591 x (150 + 15). The shell
        // side's own vacuum is left unset, so the tube side's sum is 1.333333 x 100 alone.
        M(sd::TubeSideVacuumPressure) = 15.f;
    }

    // Runs the step with a results file open; returns the record of key 198.
    std::array<float, testrec::Size + 1> run() {
        // The results file is closed before it is read back, so that results_ holds everything the
        // step exported.
        const std::string path = tree_.job + "job.RES";
        OpenResultsFile(e(), path.c_str());
        TESTPR(e());
        CloseResultsFile(e());
        results_ = test::readFile(path);
        // Starts at a value other than Done, so a read that never sets the status fails the check
        // below.
        std::int64_t status = -1;
        DSKIO(e(), compstore::Read, 0, 0, testrec::Key, status);
        EXPECT_EQ(status, compstore::Done);
        std::array<float, testrec::Size + 1> r{};
        // Words are copied to the index of their own number and element 0 stays unused, so a test
        // can index the record directly by word number or by a testrec constant.
        for (long n = 1; n <= testrec::Size; ++n) r[static_cast<std::size_t>(n)] = e().store.in(n);
        return r;
    }
    // The next job in the same engine.
    void nextJob() {
        // Starts a new run in the same engine, sets the paths for it again and empties the
        // captured logs. Without the last step the log counts would add up over the cases of a
        // loop, where each case expects exactly one message.
        e().beginRun();
        tree_.setPaths();
        tree_.host.logs.clear();
    }
    // Counts log lines that contain the text; a line containing it twice still counts once.
    long logsNaming(const std::string& part) const {
        return std::count_if(
            tree_.host.logs.begin(), tree_.host.logs.end(),
            [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Gives the side class held after the step as a plain integer, to be compared with cls().
    std::int32_t side(long s) { return e().closing.testSideClass(s); }

    test::RunTree tree_{test::RunTree::Install::Empty};
    // Text of the results file from the latest run(); each further run replaces it.
    std::string results_;
};

constexpr std::int32_t cls(SideClass c) {
    return static_cast<std::int32_t>(code::value(c));
}

// R1 = 20000 / 17100 = 1.169591 (shell), R2 = 20000 / 15000 = 1.333333 (tube).
struct WordCase {
    // Number of the word in the record, counted from 1.
    long word;
    float expected;
    const char* why;
};
// The shell's ratio 1.169591 is below the tube's 1.333333, so the words for all sides (3, 6, 17,
// 18, 21 and 24) repeat the figures of slot 1.
const WordCase kUsWords[] = {
    {1, 1.169591f, "shell ratio, slot 1: 20000 / 17100"},
    {2, 1.333333f, "tube ratio, slot 2: 20000 / 15000"},
    {3, 1.169591f, "lowest of all"},
    {4, 1.f, "shell governed by slot 1"},
    {5, 2.f, "tube governed by slot 2"},
    {6, 1.f, "all governed by slot 1"},
    {7, 160.f, "lowest shell MAWP"},
    {8, 120.f, "lowest tube MAWP"},
    {9, 190.f, "lowest shell MAP"},
    {10, 160.f, "lowest tube MAP"},
    {11, 228.0702f, "max(1.169591 (150 + 15) = 192.982, 1.3 x 1.169591 x 150 = 228.070)"},
    {12, 173.3333f, "max(1.333333 (100 + 0) = 133.333, 1.3 x 1.333333 x 100 = 173.333)"},
    {13, 17100.f, "design allowable of slot 1"},
    {14, 20000.f, "ambient allowable of slot 1"},
    {15, 15000.f, "design allowable of slot 2"},
    {16, 20000.f, "ambient allowable of slot 2"},
    {17, 17100.f, "of slot 1"},
    {18, 20000.f, "of slot 1"},
    {19, 300.f, "design temperature of slot 1"},
    {20, 300.f, "of slot 2"},
    {21, 300.f, "of slot 1"},
    {22, 70.f, "ambient temperature of slot 1"},
    {23, 70.f, "of slot 2"},
    {24, 70.f, "of slot 1"},
    {25, 1.3f, "hydrostatic"},
};

TEST_F(TestPressures, WorkedUsCase) {
    usCase();
    // Fills the output buffer with a value that is none of the expected ones. If the step did not
    // clear the buffer before storing, the words from 26 on would come back as 7.
    e().store.out.fill(7.f);  // an earlier writer's words
    const auto r = run();
    for (const auto& c : kUsWords) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand", {test::show("word", c.word)}));
        EXPECT_NEAR(r[static_cast<std::size_t>(c.word)], c.expected, kTol);
    }
    for (long n = 26; n <= testrec::Size; ++n)
        EXPECT_EQ(r[static_cast<std::size_t>(n)], 0.f) << "word " << n << " is stored cleared";
    // The two test-pressure cells were not set beforehand, so they receive the same values as
    // words 11 and 12.
    EXPECT_NEAR(M(sd::ShellSideTestPressure), 228.0702f, kTol);
    EXPECT_NEAR(M(sd::TubeSideTestPressure), 173.3333f, kTol);
    // The option is exported even when no pneumatic test was asked for.
    EXPECT_NE(results_.find("PneumaticTest,0.000000,0\n"), std::string::npos) << results_;
    EXPECT_EQ(side(slot::Shell), cls(SideClass::Shell));
    EXPECT_EQ(side(slot::FrontCylinder), cls(SideClass::Tube));
    // Each side has a slot with a ratio of at least 1 and the method is known, so the step has
    // nothing to report.
    EXPECT_TRUE(tree_.host.logs.empty());
}

// Changes to the worked US case and the test pressures they give.
struct PressureCase {
    const char* why;
    // Applied after usCase() and before run(), so what it sets wins over the base case.
    std::function<void(TestPressures&)> change;
    float shell, tube;  // words 11 and 12
    // Expected master cells, kept apart from the record's words because the two can differ: with
    // 300 already in the shell cell, the cell keeps 300 while word 11 holds the computed 228.0702.
    float cell324, cell325;
    const char* source;
};

// Each case changes the worked US case in as few places as it can and states the pressures of both
// sides. A change aimed at one side thus also shows that the other keeps its value.
TEST_F(TestPressures, MethodsAndOverrides) {
    const PressureCase cases[] = {
        {"given shell-side test pressure",
         [](TestPressures& t) { t.in(in::ShellSideTestPressure) = 250.f; }, 250.f, 173.3333f, 250.f,
         173.3333f, "input 11 replaces the computed value"},
        {"designed at the test conditions, even with a given test pressure",
         [](TestPressures& t) {
             t.in(in::ShellSideTestPressure) = 250.f;
             // This option outranks the given 250: both sides come out at their bare design
             // pressures, with no ratio, factor or vacuum applied.
             t.in(in::RaisedAllowableOption) = 2.f;
         },
         150.f, 100.f, 150.f, 100.f, "input 1105 = 2: the design pressures"},
        {"static head taken off the design pressure",
         [](TestPressures& t) { t.M(cells::bundle::ShellSideStaticHead) = 20.f; }, 197.6608f,
         173.3333f, 197.6608f, 173.3333f,
         "PS' = 130: max(1.169591 x 145 = 169.591, 1.3 x 1.169591 x 130 = 197.661)"},
        {"the other side's vacuum governs",
         [](TestPressures& t) { t.M(sd::TubeSideVacuumPressure) = 60.f; }, 245.6140f, 173.3333f,
         245.6140f, 173.3333f, "max(1.169591 x 210 = 245.614, 228.070)"},
        {"method 2, the lowest MAP",
         [](TestPressures& t) {
             t.e().run.rc(rc::TestPressureMethodLabel) = 2.f;
             // The worked sums of methods 2 and 3 take the vacuum from this run-control word, not
             // from the master cell that usCase() fills. The method 3 case below leaves the word
             // unset, so its shell sum is 1.169591 x 160 and not 1.169591 x 175.
             t.e().run.rc(rc::TubeSideExtPressure) = 15.f;
         },
         288.8889f, 277.3333f, 288.8889f, 277.3333f,
         "shell max(1.169591 (190 + 15) = 239.766, 1.3 x 1.169591 x 190 = 288.889); tube "
         "max(1.333333 x 160 = 213.333, 1.3 x 1.333333 x 160 = 277.333)"},
        {"method 3 given by input 1737",
         [](TestPressures& t) { t.give(in::TestPressureMethod, 3.f); }, 243.2749f, 208.f, 243.2749f,
         208.f,
         "shell max(1.169591 x 160 = 187.135, 1.3 x 1.169591 x 160 = 243.275); tube 1.3 x "
         "1.333333 x 120 = 208"},
        {"input 1737 not flagged as given",
         [](TestPressures& t) { t.in(in::TestPressureMethod) = 3.f; }, 228.0702f, 173.3333f,
         228.0702f, 173.3333f, "method 0 of word 231"},
        {"input 1737 given over word 231",
         [](TestPressures& t) {
             // Were this word to win over the given input, method 3 would give the shell 243.2749
             // in place of 228.0702.
             t.e().run.rc(rc::TestPressureMethodLabel) = 3.f;
             t.give(in::TestPressureMethod, 1.f);
         },
         228.0702f, 173.3333f, 228.0702f, 173.3333f, "method 1 as method 0"},
        {"second RUVOZ-rule path: the test-pressure ratios",
         [](TestPressures& t) {
             // On this path the ratio multiplies the design pressure directly, with neither the
             // 1.3 factor nor the vacuum: with the vacuum the shell would come to 1.43 x 165 =
             // 235.95.
             t.M(cells::general::DesignCodeSpec) = code::real(code::DesignCode::RuvozSecond);
             t.M(cells::cylinder::ShellTestRatio) = 1.43f;
             t.M(cells::cylinder::TubeTestRatio) = 1.5f;
         },
         214.5f, 150.f, 214.5f, 150.f, "1.43 x 150, 1.5 x 100"},
        {"a given test pressure of the cells stays",
         [](TestPressures& t) { t.M(sd::ShellSideTestPressure) = 300.f; }, 228.0702f, 173.3333f,
         300.f, 173.3333f, "only a cell not positive receives the computed value"},
        {"pneumatic test", [](TestPressures& t) { t.in(in::PneumaticTest) = 2.f; }, 192.9825f,
         146.6667f, 192.9825f, 146.6667f,
         "shell max(1.169591 x 165, 1.1 x 1.169591 x 150) = 192.982; tube max(133.333, 1.1 x "
         "1.333333 x 100 = 146.667)"},
        {"EN 13445: 1.25 P fa/fT where it is above 1.43 P",
         [](TestPressures& t) {
             // The two factor candidates cross at R = 1.43 / 1.25 = 1.144. Both sides lie above
             // that here (1.169591 and 1.333333), so the term with the ratio governs.
             t.M(cells::general::DesignCodeSpec) = code::real(code::DesignCode::En13445);
         },
         219.2982f, 166.6667f, 219.2982f, 166.6667f,
         "EN 13445-5 10.2.3.3 max(1.25 P fa/fT, 1.43 P): shell max(192.982, 1.25 x 1.169591 x 150 "
         "= 219.298, 1.43 x 150 = 214.5); tube max(133.333, 1.25 x 1.333333 x 100 = 166.667, "
         "143)"},
        {"EN 13445: 1.43 P where the stress ratio is 1",
         [](TestPressures& t) {
             t.M(cells::general::DesignCodeSpec) = code::real(code::DesignCode::En13445);
             // Enters slot 1 again with equal allowables, which brings R down to 1 and below the
             // crossing at 1.144; slot 2 is untouched and keeps its result.
             t.entry(slot::Shell, 300.f, 17100.f, 160.f, 70.f, 17100.f, 190.f);
         },
         214.5f, 166.6667f, 214.5f, 166.6667f,
         "shell R = 1: max(1 x 165, 1.25 x 150 = 187.5, 1.43 x 150 = 214.5); tube as above"},
        {"ASME Division 2: at least 1.43 MAWP",
         [](TestPressures& t) {
             t.in(in::DivisionFlag) = 2.f;
             t.entry(slot::Shell, 300.f, 17100.f, 160.f, 70.f, 17100.f, 190.f);
         },
         214.5f, 166.6667f, 214.5f, 166.6667f,
         "VIII-2 8.2.1 max(1.43 P, 1.25 P St/S): shell R = 1, 1.43 x 150 = 214.5 (VIII-1 would "
         "give 1.3 x 150 = 195); tube 1.25 x 1.333333 x 100 = 166.667 above 143"},
        {"ASME Division 2, pneumatic: 1.15 P St/S",
         [](TestPressures& t) {
             t.in(in::DivisionFlag) = 2.f;
             // The 1.43 floor belongs to the hydrostatic test only: applied here it would lift the
             // shell from 201.754 to 214.5.
             t.in(in::PneumaticTest) = 2.f;
         },
         201.7544f, 153.3333f, 201.7544f, 153.3333f,
         "VIII-2 8.3.1: shell max(192.982, 1.15 x 1.169591 x 150 = 201.754); tube max(133.333, "
         "1.15 x 1.333333 x 100 = 153.333)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        // The order matters: the run is reset first, then the base case is laid down, then the
        // change is made. Values left by the previous case, such as a filled test-pressure cell,
        // would otherwise keep the new result out.
        nextJob();
        usCase();
        c.change(*this);
        const auto r = run();
        EXPECT_NEAR(r[testrec::ShellTestPressure], c.shell, kTol);
        EXPECT_NEAR(r[testrec::TubeTestPressure], c.tube, kTol);
        EXPECT_NEAR(M(sd::ShellSideTestPressure), c.cell324, kTol);
        EXPECT_NEAR(M(sd::TubeSideTestPressure), c.cell325, kTol);
    }
}

// Under EN 13445 the bolting's test stress takes the test's multiple of the pressure at its
// ratio, the 1.43 floor included: bolting with allowables 150 and 160 (R = 1.066667) has T =
// trunc(max(1.25 x 1.066667, 1.43) x 150) = trunc(214.5) = 214 (VIII-1: trunc(1.3 x 1.066667
// x 150) = 208).
TEST_F(TestPressures, BoltingTestStressTakesTheLeastFactor) {
    M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::UTube);
    M(cells::general::DesignCodeSpec) = code::real(code::DesignCode::En13445);
    material(slot::FrontCoverFlange);
    material(slot::FrontJointBolting);
    // MAWP and MAP are 0 because the bolt test stress is built from the design allowable 150, not
    // from a pressure. No design pressure is set in this test either.
    entry(slot::FrontJointBolting, 300.f, 150.f, 0.f, 70.f, 160.f, 0.f);
    const auto r = run();
    // Compared exactly, since the stress is truncated to a whole number; 214.5 lies far enough
    // from either neighbour for float rounding not to matter.
    EXPECT_EQ(M(bo::BoltTestStress, slot::FrontJointBolting), 214.f);
    // The record keeps the factor on the ratio and the floor in separate words; the larger product
    // is not written back into the factor.
    EXPECT_NEAR(r[testrec::TestFactor], 1.25f, 1e-6f);
    EXPECT_NEAR(r[testrec::LeastTestFactor], 1.43f, 1e-6f);
}

// The option has to show in two places: the factor word changes from 1.3 to 1.1, and the results
// file carries the value 2.
TEST_F(TestPressures, PneumaticTestIsExportedAndSetsTheFactor) {
    usCase();
    in(in::PneumaticTest) = 2.f;
    const auto r = run();
    EXPECT_NEAR(r[testrec::TestFactor], 1.1f, 1e-6f);
    EXPECT_NE(results_.find("PneumaticTest,2.000000,0\n"), std::string::npos) << results_;
}

// The bolting of the front cover joint (slot 101, on the tube side with its cover flange 17):
// allowables 150 and 200, so R = 1.333333 and T = trunc(1.3 x 1.333333 x 150) = 260; the tube
// side also has slot 2 with R = 15000 / 10000 = 1.5.
struct BoltCase {
    // Inputs of the bolting slot; a yield of 0 means that none is known, and then the bolting
    // cannot be left out.
    float design, ambient, yield;
    float ratio, stress, leftOut;  // columns 19, 18, 20
    float tubeRatio, tubeSlot;     // words 2 and 5
    const char* why;
};
// The bolting is left out only when it has a yield strength and 0.9 of it exceeds T. The fourth
// row depends on the truncation: the full 172.9 is above 172.8 and would keep the bolting in,
// while 172 lets it drop out.
const BoltCase kBolts[] = {
    {150.f, 200.f, 700.f, 1.333333f, 260.f, 1.f, 1.5f, 2.f,
     "0.9 x 700 = 630 > 260: left out, slot 2 keeps the tube side"},
    {150.f, 200.f, 250.f, 1.333333f, 260.f, 0.f, 1.333333f, 101.f,
     "0.9 x 250 = 225 < 260: the bolting stays in and governs"},
    {150.f, 200.f, 0.f, 1.333333f, 260.f, 0.f, 1.333333f, 101.f,
     "no yield strength: the bolting stays in"},
    {100.f, 133.f, 192.f, 1.33f, 172.f, 1.f, 1.5f, 2.f,
     "T = 1.3 x 1.33 x 100 = 172.9 truncated to 172 < 0.9 x 192 = 172.8: left out"},
    {150.f, 120.f, 100.f, 0.8f, 156.f, 0.f, 1.5f, 2.f,
     "R = 0.8 < 1: 90 < T = trunc(1.3 x 0.8 x 150) = 156, stays in, but sets no ratio"},
};

TEST_F(TestPressures, BoltingBelowNinetyPercentOfItsYieldSetsNoRatio) {
    for (const auto& c : kBolts) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand",
                                     {test::show("yield", c.yield), test::show("ratio", c.ratio)}));
        nextJob();
        M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::UTube);
        material(slot::FrontCoverFlange);
        material(slot::FrontJointBolting);
        material(slot::FrontCylinder);
        // Gives the tube side a second holder with R = 1.5. It is above the bolting's 1.333333 or
        // 1.33, so the side's lowest ratio tells whether the bolting was counted.
        entry(slot::FrontCylinder, 300.f, 10000.f, 0.f, 70.f, 15000.f, 0.f);
        entry(slot::FrontJointBolting, 300.f, c.design, 0.f, 70.f, c.ambient, 0.f);
        M(bo::BoltYieldStress, slot::FrontJointBolting) = c.yield;
        const auto r = run();
        // Ratio, stress and class are stored for the bolting whether or not it is left out; only
        // the side's minimum depends on that.
        EXPECT_NEAR(M(bo::BoltTestRatio, slot::FrontJointBolting), c.ratio, 1e-5f);
        EXPECT_EQ(M(bo::BoltTestStress, slot::FrontJointBolting), c.stress);
        EXPECT_EQ(M(bo::BoltLeftOut, slot::FrontJointBolting), c.leftOut);
        EXPECT_EQ(side(slot::FrontJointBolting), cls(SideClass::Tube));
        EXPECT_NEAR(r[testrec::Tube.ratio], c.tubeRatio, 1e-5f);
        EXPECT_EQ(r[testrec::Tube.slot], c.tubeSlot);
    }
}

// Runs the same nozzles on two kinds of unit. The parts of nozzle 3 follow its host to the tube
// side, and go to the shell side when the unit has no bundle.
TEST_F(TestPressures, NozzlePartsCountOnTheSideOfTheirNozzle) {
    for (const bool noBundle : {false, true}) {
        SCOPED_TRACE(noBundle ? "no tube bundle" : "U-tube unit");
        nextJob();
        M(cells::general::ExchangerKind) =
            code::real(noBundle ? code::ExchangerKind::NoBundle : code::ExchangerKind::UTube);
        // Only the tube side gets a design pressure, so the unit without a bundle has to bring its
        // tube test pressure to 0 in spite of the 100 standing here.
        M(sd::DesignPressure, slot::TubeSide) = 100.f;
        material(slot::Shell);
        entry(slot::Shell, 300.f, 17100.f, 160.f, 70.f, 20000.f, 190.f);
        // Nozzle 3 on the front head cylinder (location code 2 and 3 are the head cylinders):
        // neck, dome part, flange, bolting, second dome part with their own material, pad and
        // dome pad by the neck and dome part.
        M(cells::nozzle::Host, slot::NozzleNeck(3)) = 3.f;
        for (long s : {63L, 73L, 83L, 133L, 153L}) material(s);
        // Only the neck gets results. The other parts have material but MAWP and MAP of 0, and
        // these zeros must not become the side's minima: the tube side still reports 200 and 250.
        entry(slot::NozzleNeck(3), 300.f, 15000.f, 200.f, 70.f, 20000.f, 250.f);
        // Nozzle 5 on the shell, without a material: its parts keep the table's class.
        M(cells::nozzle::Host, slot::NozzleNeck(5)) = 1.f;
        const auto r = run();
        const SideClass expected = noBundle ? SideClass::Shell : SideClass::Tube;
        for (long s : {63L, 73L, 83L, 93L, 133L, 153L, 163L})
            EXPECT_EQ(side(s), cls(expected)) << "slot " << s;
        EXPECT_EQ(side(65), cls(SideClass::ByNozzle)) << "not visited: the initial class";
        if (noBundle) {
            EXPECT_EQ(r[testrec::ShellMawp], 160.f);
            // With everything on the shell side the lower of 160 and the neck's 200 stands in both
            // words.
            EXPECT_EQ(r[testrec::TubeMawp], 160.f) << "the sides merged";
            EXPECT_EQ(r[testrec::ShellMap], 190.f);
            EXPECT_EQ(r[testrec::TubeMap], 190.f);
            EXPECT_EQ(r[testrec::TubeTestPressure], 0.f);
            EXPECT_EQ(M(sd::TubeSideTestPressure), 0.f);
            EXPECT_EQ(r[testrec::Shell.slot], 1.f) << "1.169591 below the neck's 1.333333";
            EXPECT_EQ(logsNaming("tube-side"), 0) << "a unit without a bundle has no tube side";
        } else {
            EXPECT_EQ(r[testrec::ShellMawp], 160.f);
            EXPECT_EQ(r[testrec::TubeMawp], 200.f);
            EXPECT_EQ(r[testrec::ShellMap], 190.f);
            EXPECT_EQ(r[testrec::TubeMap], 250.f);
            EXPECT_EQ(r[testrec::Tube.slot], 63.f);
            // max(1.333333 x 100, 1.3 x 1.333333 x 100)
            EXPECT_NEAR(r[testrec::TubeTestPressure], 173.3333f, kTol);
        }
    }
}

TEST_F(TestPressures, TubesheetEntriesKeepTheGoverningSlotOfTheirSide) {
    // Slot 124 (the front tubesheet's tube-side entry, no material of its own) with R =
    // 11000 / 10000 = 1.1 below slot 2's 1.333333 and slot 1's 1.169591.
    usCase();
    // The MAWP and MAP of 0 leave the side's minima alone; this entry competes by its ratio only.
    entry(slot::FrontTshTubeEntry, 250.f, 10000.f, 0.f, 60.f, 11000.f, 0.f);
    const auto r = run();
    EXPECT_NEAR(r[testrec::Tube.ratio], 1.1f, 1e-5f);
    // From here the side's words belong to different slots: the number names slot 2, while ratio,
    // stresses and temperatures are those of slot 124. Code that looks up the governing slot by
    // this word does not find the stresses stored beside it.
    EXPECT_EQ(r[testrec::Tube.slot], 2.f) << "the previous holder stays";
    EXPECT_EQ(r[testrec::Tube.designStress], 10000.f);
    EXPECT_EQ(r[testrec::Tube.ambientStress], 11000.f);
    EXPECT_EQ(r[testrec::Tube.designTemp], 250.f);
    EXPECT_EQ(r[testrec::Tube.ambientTemp], 60.f);
    EXPECT_NEAR(r[testrec::All.ratio], 1.1f, 1e-5f);
    EXPECT_EQ(r[testrec::All.slot], 124.f) << "the ratio of all sides names it";
    // 1.3 x 1.1 x 100 = 143 against 1.1 x 100 = 110.
    EXPECT_NEAR(r[testrec::TubeTestPressure], 143.f, kTol);

    // As the first holder of its side it leaves the slot word 0.
    nextJob();
    usCase();
    // Takes slot 2 out by clearing its material, so no earlier holder exists whose number could
    // stay.
    M(col::Material, slot::FrontCylinder) = 0.f;
    entry(slot::FrontTshTubeEntry, 250.f, 10000.f, 0.f, 60.f, 11000.f, 0.f);
    EXPECT_EQ(run()[testrec::Tube.slot], 0.f);
}

TEST_F(TestPressures, EqualRatiosGoToTheLowestSlotAndBothSidesOnlyToAll) {
    usCase();
    material(slot::RearCylinder);
    // Same ratio as slot 2 but a design temperature of 400 instead of 300, so the temperature word
    // also shows which of the two won.
    entry(slot::RearCylinder, 400.f, 15000.f, 110.f, 70.f, 20000.f, 150.f);
    // The second plate of the front tubesheet (both sides): R = 10500 / 10000 = 1.05.
    material(slot::FrontSecondPlate);
    // Its ratio 1.05 is below those of both sides, yet it changes only the words for all sides.
    // Its MAWP 100 and MAP 140, in contrast, are the lowest and enter the minima of both.
    entry(slot::FrontSecondPlate, 300.f, 10000.f, 100.f, 70.f, 10500.f, 140.f);
    const auto r = run();
    EXPECT_EQ(r[testrec::Tube.slot], 2.f) << "slot 3 has the same ratio 1.333333";
    EXPECT_EQ(r[testrec::Tube.designTemp], 300.f);
    EXPECT_NEAR(r[testrec::Shell.ratio], 1.169591f, 1e-5f);
    EXPECT_NEAR(r[testrec::All.ratio], 1.05f, 1e-5f);
    EXPECT_EQ(r[testrec::All.slot], 13.f);
    EXPECT_EQ(r[testrec::ShellMawp], 100.f) << "both sides' minima";
    EXPECT_EQ(r[testrec::TubeMawp], 100.f);
    EXPECT_EQ(r[testrec::ShellMap], 140.f);
    EXPECT_EQ(r[testrec::TubeMap], 140.f);
    EXPECT_EQ(side(slot::FrontSecondPlate), cls(SideClass::Both));
}

TEST_F(TestPressures, ASideWithoutAQualifyingSlotTakesTheRatioOne) {
    // Slot 2's ambient allowable is below its design one (R = 0.9): no tube-side ratio.
    usCase();
    // A ratio below 1 never qualifies, so the tube side is left without a holder although its slot
    // has material and results.
    entry(slot::FrontCylinder, 300.f, 20000.f, 120.f, 70.f, 18000.f, 160.f);
    const auto r = run();
    EXPECT_EQ(r[testrec::Tube.ratio], 1.f);
    EXPECT_EQ(r[testrec::Tube.slot], 0.f);
    // Only the ratio gets a default of 1; the slot, stresses and temperatures have no source and
    // are stored as 0.
    EXPECT_EQ(r[testrec::Tube.designStress], 0.f) << "not defined: stored as 0";
    EXPECT_EQ(r[testrec::Tube.ambientTemp], 0.f);
    // max(1 x 100, 1.3 x 1 x 100)
    EXPECT_NEAR(r[testrec::TubeTestPressure], 130.f, kTol);
    EXPECT_EQ(logsNaming("TESTPR - no tube-side component qualifies"), 1);
    EXPECT_EQ(logsNaming("shell-side"), 0);
    EXPECT_EQ(r[testrec::TubeMawp], 120.f) << "the minima do not need a ratio";
}

// Stresses and MAWP are in N/mm2 while the test pressure is in bar, so MAWP 1.2 becomes 12 and the
// vacuum must be scaled by the same 10 before the two are added.
TEST_F(TestPressures, SiMethod3BringsTheVacuumToThePressureUnit) {
    // Slot 1 alone: R = 200 / 171 = 1.169591, MAWP 1.2 N/mm2; F = 10.
    struct SiCase {
        float vacuum;  // RunControl word 75, N/mm2
        float shell;
        const char* why;
    };
    // In the first case the factor candidate governs and the vacuum does not show in the result;
    // the second is large enough for the sum to govern and so exposes the conversion.
    const SiCase cases[] = {
        {0.1f, 18.24561f,
         "max(1.169591 (12 + 10 x 0.1) = 15.2047, 1.3 x 1.169591 x 12 = 18.2456) bar"},
        {0.5f, 19.88304f,
         "max(1.169591 (12 + 10 x 0.5) = 19.8830, 18.2456): the vacuum as 0.5 bar would give "
         "14.6199 and lose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        nextJob();
        M(cells::general::UnitSystem) = code::real(code::UnitSystem::SI);
        M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::UTube);
        e().run.rc(rc::TestPressureMethodLabel) = 3.f;
        e().run.rc(rc::TubeSideExtPressure) = c.vacuum;
        // Already in bar, unlike the MAWP, so the fallback for the tube side uses it unscaled.
        M(sd::DesignPressure, slot::TubeSide) = 10.f;
        material(slot::Shell);
        entry(slot::Shell, 150.f, 171.f, 1.2f, 20.f, 200.f, 1.5f);
        const auto r = run();
        EXPECT_NEAR(r[testrec::ShellTestPressure], c.shell, kTol);
        // No tube-side MAWP: the tube side is tested from its design pressure, 1.3 x 1 x 10.
        EXPECT_NEAR(r[testrec::TubeTestPressure], 13.f, kTol);
        EXPECT_EQ(logsNaming("no tube-side MAWP"), 1);
    }
    // Checks the factor by itself: 1 leaves the pressure as it is, 3 multiplies by 100, and an
    // unset 0 behaves like 1.
    EXPECT_EQ(PressureUnitFactor(1.f), 1.f);
    EXPECT_EQ(PressureUnitFactor(3.f), 100.f);
    EXPECT_EQ(PressureUnitFactor(0.f), 1.f);
}

TEST_F(TestPressures, AnUnknownMethodTakesTheDesignPressuresAndNothingOfAnEarlierRun) {
    // A first run by method 1 with another design pressure, then two runs by method 7.
    usCase();
    // Doubles the shell pressure so that the first run's result, 456.1404, cannot be mistaken for
    // the 228.0702 expected later.
    M(sd::DesignPressure, slot::ShellSide) = 300.f;
    const auto first = run();
    EXPECT_NEAR(first[testrec::ShellTestPressure], 456.1404f, kTol) << "1.3 x 1.169591 x 300";
    std::array<float, testrec::Size + 1> records[2];
    for (auto& rec : records) {
        nextJob();
        usCase();
        give(in::TestPressureMethod, 7.f);
        rec = run();
        EXPECT_EQ(logsNaming("TESTPR - test-pressure method 7 is not known"), 1);
        EXPECT_NEAR(rec[testrec::ShellTestPressure], 228.0702f, kTol) << "as method 1";
        EXPECT_NEAR(rec[testrec::TubeTestPressure], 173.3333f, kTol);
    }
    // The whole records are compared exactly, word by word, so a value carried over from the
    // previous run into any word would show.
    EXPECT_EQ(records[0], records[1]);
    // A method no integer holds is unknown too.
    nextJob();
    usCase();
    // Far beyond the range of any integer type. Converting such a float to an integer is undefined
    // in C++, so the method has to be judged before any conversion.
    give(in::TestPressureMethod, 3e30f);
    EXPECT_NEAR(run()[testrec::ShellTestPressure], 228.0702f, kTol);
    EXPECT_EQ(logsNaming("is not known"), 1);
}

}  // namespace testpressures_test
}  // namespace
}  // namespace kalvo
