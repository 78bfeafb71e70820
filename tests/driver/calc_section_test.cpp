// Calculation section: the order of the steps, their conditions, the loop-backs with their
// limits, the set-up values and the hand-over files, run with fake steps that record their
// calls and set the cells the section tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/windseismic.h"
#include "driver/phases.h"
#include "driver/steps.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_libraries.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace calc_section_test {

namespace fs = std::filesystem;

// The names of the steps called, in order.
struct Calls {
    std::vector<std::string> order;
    int count(std::string_view name) const {
        return static_cast<int>(std::count(order.begin(), order.end(), name));
    }
};

// The steps with every entry recording its name before it runs.
CalcSteps recorded(CalcSteps s, Calls& calls) {
    const auto wrap = [&calls](const char* name, auto& entry) {
        entry = [&calls, name, inner = entry](Engine& e, auto&&... a) {
            calls.order.emplace_back(name);
            inner(e, a...);
        };
    };
    wrap("V_CHANGE", s.V_CHANGE);
    wrap("V_ASSIGN", s.V_ASSIGN);
    wrap("MEAS", s.MEAS);
    wrap("V_PLSET", s.V_PLSET);
    wrap("V_SETMEA", s.V_SETMEA);
    wrap("V_JESET", s.V_JESET);
    wrap("V_WARN", s.V_WARN);
    wrap("V_PROPDM", s.V_PROPDM);
    wrap("V_GENSET", s.V_GENSET);
    wrap("V_RTSET", s.V_RTSET);
    wrap("V_NZSET", s.V_NZSET);
    wrap("V_FLSET", s.V_FLSET);
    wrap("V_ANSI", s.V_ANSI);
    wrap("BKMATL", s.BKMATL);
    wrap("V_SHELL", s.V_SHELL);
    wrap("V_CONES", s.V_CONES);
    wrap("TUBES", s.TUBES);
    wrap("V_FRHEAD", s.V_FRHEAD);
    wrap("V_REHEAD", s.V_REHEAD);
    wrap("V_BUNDLE", s.V_BUNDLE);
    wrap("V_FLGS", s.V_FLGS);
    wrap("V_TUBSHT", s.V_TUBSHT);
    wrap("V_OVRDIM", s.V_OVRDIM);
    wrap("V_SUPDIM", s.V_SUPDIM);
    wrap("V_NOZZLS", s.V_NOZZLS);
    wrap("V_FITLOC", s.V_FITLOC);
    wrap("V_NZLDET", s.V_NZLDET);
    wrap("V_WRCGEN", s.V_WRCGEN);
    wrap("NZLFIT", s.NZLFIT);
    wrap("V_NOZELV", s.V_NOZELV);
    wrap("BAFHOL", s.BAFHOL);
    wrap("V_MSCDIM", s.V_MSCDIM);
    wrap("V_MASS2", s.V_MASS2);
    wrap("V_WINDQU", s.V_WINDQU);
    wrap("V_VERSUP", s.V_VERSUP);
    wrap("V_CMBLOD", s.V_CMBLOD);
    wrap("V_ZICANA", s.V_ZICANA);
    wrap("SADSIZ", s.SADSIZ);
    wrap("SADDV2", s.SADDV2);
    wrap("RateTubesheetsOnLoadCases", s.RateTubesheetsOnLoadCases);
    wrap("PWHTCK", s.PWHTCK);
    wrap("V_MNDTMP", s.V_MNDTMP);
    wrap("TESTPR", s.TESTPR);
    wrap("V_LIFTGE", s.V_LIFTGE);
    wrap("V_DCLOSE", s.V_DCLOSE);
    wrap("ENDCHK", s.ENDCHK);
    wrap("USRCHK", s.USRCHK);
    wrap("LAYSAV", s.LAYSAV);
    wrap("FLGATT", s.FLGATT);
    wrap("SUMCHK", s.SUMCHK);
    wrap("ENCHK", s.ENCHK);
    return s;
}

// A run tree set for the section: paths, the unit 69 file of the input phase, a results
// file. `steps` starts as the real steps (the set-up steps that are built replaced by
// empty ones); a test replaces entries.
struct Section {
    test::RunTree tree;
    Engine& e = *tree.e;
    CalcSteps steps = defaultSteps();
    Calls calls;
    const std::string results = tree.job + "E101.RES";

    Section() {
        // The built set-up steps, the support dimensions, the Zick analysis and the
        // Division 2 saddle checks stay out: these cases see the section alone.
        for (CalcSteps::Step* step : {&steps.MEAS, &steps.V_PLSET, &steps.V_SETMEA, &steps.V_JESET,
                                       &steps.V_WARN, &steps.V_GENSET, &steps.V_RTSET,
                                       &steps.V_NZSET, &steps.V_FLSET, &steps.V_SUPDIM,
                                       &steps.V_ZICANA, &steps.SADDV2})
            *step = [](Engine&) {};
        test::writeFile(tree.tempFile(69), "");
        OpenResultsFile(e, results.c_str());
    }
    float& M(MasterCell c) { return e.master.M(c); }
    float& in(long id) { return e.input.cell(id); }
    // V_ASSIGN sets the master cells of the case.
    void assign(std::function<void(Engine&)> cells) { steps.V_ASSIGN = std::move(cells); }
    void run() {
        runCalculationSection(e, recorded(steps, calls));
        CloseResultsFile(e);
    }
    std::vector<std::string> resultLines() const {
        std::vector<std::string> out;
        const std::string text = test::readFile(results);
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t nl = text.find('\n', at);
            out.push_back(text.substr(at, nl - at));
            at = nl == std::string::npos ? text.size() : nl + 1;
        }
        return out;
    }
    int logged(std::string_view line) const {
        return static_cast<int>(std::count(tree.host.logs.begin(), tree.host.logs.end(), line));
    }
};

constexpr std::string_view kEntering = " V_vmain1 - Entering Kalvo calculation section";
constexpr std::string_view kExiting = " V_vmain1 - Exiting Kalvo calculation section";
constexpr std::string_view kFeedbackStopped =
    " V_vmain1 - tubesheet feedback stopped after 20 passes";

// With the design steps empty every label is passed once, in the order of the section: a
// horizontal unit (orientation 0) of design code 0, whose saddles the assignment makes
// present with material 1 when none is given (support dimensions and saddle sizing run).
TEST(CalcSection, EmptyStepsPassEachLabelOnceInOrder) {
    Section s;
    s.run();
    const std::vector<std::string> expected = {
        "V_CHANGE", "V_ASSIGN", "V_PLSET",  "V_SETMEA", "V_WARN",   "V_PROPDM",
        "V_GENSET", "V_NZSET",  "V_FLSET",  "V_ANSI",   "BKMATL",   "V_SHELL",
        "TUBES",    "V_FRHEAD", "V_REHEAD", "V_BUNDLE", "V_FLGS",   "V_TUBSHT",
        "V_OVRDIM", "V_SUPDIM", "V_NOZZLS", "V_FITLOC", "V_NOZELV", "BAFHOL",
        "V_MSCDIM", "V_MASS2",  "V_WINDQU", "V_ZICANA", "SADSIZ",   "RateTubesheetsOnLoadCases",
        "PWHTCK",   "V_MNDTMP", "TESTPR",   "V_LIFTGE", "ENDCHK",   "USRCHK",
        "LAYSAV",   "FLGATT",   "SUMCHK"};
    EXPECT_EQ(s.calls.order, expected);

    // The status lines: the change codes (none given), the assignment's progress line, date
    // and time, entering, the user-material collection's progress line, the standard nozzle
    // flange step's line (80 characters), the shell step's line, the bundle step's layout
    // line and the layout's refusal of a bundle of no size, the body flange step's line (80
    // characters), the overall dimension step's line, the vessel dimension step's line, the
    // weights step's line (80 characters; the saddles are weighed, so no line of a unit with
    // nothing weighed), the wind and seismic step's line with its two lines of a unit on
    // saddles not placed yet (no spacing, no base width), the saddle sizing's line of saddles
    // without loads, the MDMT step's line, the test pressures' lines of the two sides without
    // a component, the lifting lugs' line (80 characters) with the shell lug's line (nothing
    // to lift yet: no lug designed), exiting; nothing else. The nozzle
    // step's line (80 characters) comes after the overall dimension step's, the fittings
    // step's line (80 characters) after it.
    const auto& logs = s.tree.host.logs;
    ASSERT_EQ(logs.size(), 25u) << ::testing::PrintToString(logs);
    EXPECT_EQ(logs[0], " V_CHANGE - Processing change codes");
    EXPECT_EQ(logs[1], " V_ASSIGN - Assigning input variables");
    EXPECT_TRUE(
        std::regex_match(logs[2], std::regex(R"( Date: \d\d/\d\d/\d\d Time: \d\d:\d\d:\d\d)")))
        << logs[2];
    EXPECT_EQ(logs[3], kEntering);
    EXPECT_EQ(logs[4], " V_PROPDM - Processing user-entered material data");
    std::string ansi = " V_ANSI - ANSI flanges - component:     0";
    ansi.resize(80, ' ');
    EXPECT_EQ(logs[5], ansi);
    EXPECT_EQ(logs[6], " V_SHELL - Calculating shell components");
    EXPECT_EQ(logs[7], " V_TUBLAY - Calculating the tube layout");
    EXPECT_EQ(logs[8], " V_TUBLAY - the tube geometry holds no layout");
    std::string flanges = " V_FLGS - Entering flange design section";
    flanges.resize(80, ' ');
    EXPECT_EQ(logs[9], flanges);
    EXPECT_EQ(logs[10], " V_OVRDIM - Calculation of overall dimensions");
    std::string nozzles = " V_NOZZLS - Nozzles";
    nozzles.resize(80, ' ');
    EXPECT_EQ(logs[11], nozzles);
    std::string fittings = " V_FITLOC - Calculating fittings locations";
    fittings.resize(80, ' ');
    EXPECT_EQ(logs[12], fittings);
    EXPECT_EQ(logs[13], " V_MSCDIM - Calculating vessel dimensions");
    std::string weights = " V_MASS2 - Calculating the weight and center of gravity";
    weights.resize(80, ' ');
    EXPECT_EQ(logs[14], weights);
    EXPECT_EQ(logs[15], " V_WINDQU - Calculating wind and seismic loads");
    EXPECT_EQ(logs[16], " V_WINDQU - saddle spacing is 0: the support loads that divide by it are 0");
    EXPECT_EQ(logs[17],
              " V_WINDQU - saddle base width is 0: the support loads that divide by it are 0");
    EXPECT_EQ(logs[18], " SADSIZ - no saddle loads Q1 and Q2 (both 0): no saddle design");
    EXPECT_EQ(logs[19], " V_MNDTMP - Calculating minimum design metal temperature");
    std::string lugs = " V_LIFTGE - Calculating lifting lugs";
    lugs.resize(80, ' ');
    EXPECT_EQ(logs[20],
              " TESTPR - no shell-side component qualifies for the stress ratio; the ratio is "
              "taken as 1");
    EXPECT_EQ(logs[21],
              " TESTPR - no tube-side component qualifies for the stress ratio; the ratio is "
              "taken as 1");
    EXPECT_EQ(logs[22], lugs);
    EXPECT_EQ(logs[23], " V_LIFTGE - lifting lug 9: no weight to lift; not designed");
    EXPECT_EQ(logs[24], kExiting);
    // The wind and seismic step stored its record: the section opened the store.
    EXPECT_EQ(s.e.store.sectionMarker, 1.f);
    EXPECT_EQ(s.e.store.index.count(windrec::Key), windrec::Records);
}

// One table of loop cases: the cells a fake V_ASSIGN sets, the fakes of the loop steps,
// and how often the counted steps run.
struct LoopCase {
    const char* why;
    const char* source;
    std::function<void(Section&)> prepare;
    std::map<std::string, int> counts;
};

void vertical(Engine& e) {
    e.master.M(cells::general::Orientation) = code::real(code::Orientation::Vertical);
    e.master.M(cells::supports::SupportMaterial) = 1.f;
}
void horizontalAsmeWithSaddles(Engine& e) {
    e.master.M(cells::general::Orientation) = code::real(code::Orientation::Horizontal);
    e.master.M(cells::general::DesignCodeSpec) = code::real(code::DesignCode::Asme);
    e.master.M(cells::supports::SupportMaterial) = 1.f;
}
// A wind step giving A = 10, a support step giving C = 20: they never agree.
void windNeverAgrees(Section& s) {
    s.steps.V_WINDQU = [](Engine&, float& a, float& b) {
        a = 10.f;
        b = 0.f;
    };
    s.steps.V_VERSUP = [](Engine&, float, float& c) { c = 20.f; };
}

const LoopCase kLoops[] = {
    {"vertical unit whose wind and support values never agree: 6 passes",
     "1 pass + WindPassCount 1 to 5 each sending it back",
     [](Section& s) {
         s.assign(vertical);
         windNeverAgrees(s);
     },
     {{"V_WINDQU", 6}, {"V_VERSUP", 6}, {"V_ZICANA", 0}}},
    {"support ring (support kind 3): one pass whatever the difference",
     "no repeat for 3 or 4",
     [](Section& s) {
         s.assign([](Engine& e) {
             vertical(e);
             e.master.M(cells::supports::VerticalSupport) = code::real(code::VerticalSupport::Ring);
         });
         windNeverAgrees(s);
     },
     {{"V_WINDQU", 1}, {"V_VERSUP", 1}}},
    {"skirt (support kind 4): one pass",
     "no repeat for 3 or 4",
     [](Section& s) {
         s.assign([](Engine& e) {
             vertical(e);
             e.master.M(cells::supports::VerticalSupport) = code::real(code::VerticalSupport::Skirt);
         });
         windNeverAgrees(s);
     },
     {{"V_WINDQU", 1}, {"V_VERSUP", 1}}},
    {"values within 0.01: one pass",
     "|10 - 10.005| <= 0.01",
     [](Section& s) {
         s.assign(vertical);
         s.steps.V_WINDQU = [](Engine&, float& a, float&) { a = 10.f; };
         s.steps.V_VERSUP = [](Engine&, float load, float& c) { c = load + 0.005f; };
     },
     {{"V_WINDQU", 1}, {"V_VERSUP", 1}}},
    {"saddle sizing that never settles: 3 re-runs per criterion",
     "1 run + 3 while D = 5 differs from M(5,121) = 0 + 3 while M(18,47) = 2 > M(21,47) = 1",
     [](Section& s) {
         s.assign([](Engine& e) {
             horizontalAsmeWithSaddles(e);
             e.master.M(cells::supports::BasePlateDepth) = 0.f;
             e.master.M(cells::supports::SaddleCheckValue) = 2.f;
             e.master.M(cells::supports::SaddleCheckLimit) = 1.f;
         });
         s.steps.SADSIZ = [](Engine&, float& d) { d = 5.f; };
     },
     {{"V_ZICANA", 7}, {"SADSIZ", 7}, {"V_WINDQU", 1}}},
    {"saddle sizing that settles: no re-run",
     "D equals M(5,121); M(18,47) below M(21,47)",
     [](Section& s) {
         s.assign([](Engine& e) {
             horizontalAsmeWithSaddles(e);
             e.master.M(cells::supports::BasePlateDepth) = 5.f;
             e.master.M(cells::supports::SaddleCheckValue) = 1.f;
             e.master.M(cells::supports::SaddleCheckLimit) = 2.f;
         });
         s.steps.SADSIZ = [](Engine&, float& d) { d = 5.f; };
     },
     {{"V_ZICANA", 1}, {"SADSIZ", 1}}},
    {"saddle sizing only for design code 1 or less",
     "design code 2: no SADSIZ",
     [](Section& s) {
         s.assign([](Engine& e) {
             horizontalAsmeWithSaddles(e);
             e.master.M(cells::general::DesignCodeSpec) = code::real(code::DesignCode::Ruvoz);
         });
         s.steps.SADSIZ = [](Engine&, float& d) { d = 5.f; };
     },
     {{"V_ZICANA", 1}, {"SADSIZ", 0}}},
    {"horizontal unit without saddle analysis (support type -1)",
     "Z1 skips to E1",
     [](Section& s) {
         s.assign([](Engine& e) {
             horizontalAsmeWithSaddles(e);
             e.master.M(cells::supports::HorizontalSupport) = static_cast<float>(code::kNoSaddleAnalysis);
         });
     },
     {{"V_ZICANA", 0}, {"SADSIZ", 0}, {"SADDV2", 0}}},
    {"the skirt asks for the wind iteration again: once per entry from the loop",
     "Zick repeat flag cleared at C1 only",
     [](Section& s) {
         s.steps.V_ZICANA = [](Engine& e) { e.master.M(cells::supports::SkirtWindRepeat) = 1.f; };
     },
     {{"V_WINDQU", 2}, {"V_ZICANA", 2}}},
    {"the wind step asks for a second loop pass: once, from the flanges on",
     "WindFreezeFlag: L0 goes to F1, W1 skips V_WINDQU",
     [](Section& s) { s.steps.V_WINDQU = [](Engine&, float&, float& b) { b = 1.f; }; },
     {{"V_WINDQU", 1}, {"V_SHELL", 1}, {"V_FLGS", 2}, {"V_TUBSHT", 2}, {"V_MASS2", 2}}},
    {"a tubesheet step that sets its flag on every call: 20 returns, then on",
     "1 pass + 20 returns to H1",
     [](Section& s) {
         s.in(in::TubesheetShellFeedback) = static_cast<float>(code::kTubesheetFeedbackShell);
         s.e.input.given(in::TubesheetShellFeedback) = 1.f;
         s.steps.V_TUBSHT = [](Engine&, std::int64_t& flag) { flag = 1; };
     },
     {{"V_FRHEAD", 21}, {"V_REHEAD", 21}, {"V_TUBSHT", 21}, {"V_OVRDIM", 1}}},
    {"the flag with the option not given: the design reads it as 1 after one return",
     "the plate is raised once input 147's given-flag is 0",
     [](Section& s) {
         s.in(in::TubesheetShellFeedback) = static_cast<float>(code::kTubesheetFeedbackAll);
         s.steps.V_TUBSHT = [](Engine&, std::int64_t& flag) { flag = 1; };
     },
     {{"V_FRHEAD", 2}, {"V_TUBSHT", 2}}},
    {"a shell demand that rises three times, then stays",
     "1 pass + 3 returns",
     [](Section& s) {
         s.in(in::TubesheetShellFeedback) = static_cast<float>(code::kTubesheetFeedbackAll);
         s.steps.V_TUBSHT = [n = 0](Engine& e, std::int64_t&) mutable {
             e.master.M(cells::cylinder::ShellDemand) = static_cast<float>(std::min(++n, 3));
         };
     },
     {{"V_FRHEAD", 4}, {"V_TUBSHT", 4}}},
    {"a tubesheet diameter demand above the tubesheet's: one return",
     "M(3,11) = M(20,1) after",
     [](Section& s) {
         s.in(in::TubesheetExtension) = 1.f;
         s.assign([](Engine& e) { e.master.M(cells::tubesheet::FrontTshOD) = 25.f; });
         s.steps.V_TUBSHT = [](Engine& e, std::int64_t&) {
             e.master.M(cells::cylinder::TshDiameterDemand) = 30.f;
         };
     },
     {{"V_FRHEAD", 2}, {"V_TUBSHT", 2}}},
    {"a given tubesheet diameter is kept",
     "input 1031 given: no return",
     [](Section& s) {
         s.in(in::TubesheetExtension) = 1.f;
         s.in(in::FrontTshOD) = 25.f;
         s.steps.V_TUBSHT = [](Engine& e, std::int64_t&) {
             e.master.M(cells::cylinder::TshDiameterDemand) = 30.f;
         };
     },
     {{"V_FRHEAD", 1}}},
    {"the nozzle step asks for a final front head pass",
     "H1 again, then C1",
     [](Section& s) {
         s.steps.V_NOZELV = [](Engine& e) {
             e.master.M(cells::nozzle::FinalFrontPassA) = e.master.M(cells::nozzle::FinalFrontPassB) = 1.f;
         };
     },
     {{"V_FRHEAD", 2}, {"V_REHEAD", 1}, {"V_BUNDLE", 1}, {"V_NOZELV", 1}, {"BAFHOL", 1}}},
    {"the nozzle step asks for a final rear head pass",
     "H2 again, then C1",
     [](Section& s) {
         s.steps.V_NOZELV = [](Engine& e) {
             e.master.M(cells::nozzle::FinalRearPassA) = e.master.M(cells::nozzle::FinalRearPassB) = 1.f;
         };
     },
     {{"V_FRHEAD", 1}, {"V_REHEAD", 2}, {"V_BUNDLE", 1}, {"BAFHOL", 1}}},
    {"both final passes",
     "H1, H2, then C1",
     [](Section& s) {
         s.steps.V_NOZELV = [](Engine& e) {
             e.master.M(cells::nozzle::FinalFrontPassA) = e.master.M(cells::nozzle::FinalFrontPassB) = 1.f;
             e.master.M(cells::nozzle::FinalRearPassA) = e.master.M(cells::nozzle::FinalRearPassB) = 1.f;
         };
     },
     {{"V_FRHEAD", 2}, {"V_REHEAD", 2}, {"V_BUNDLE", 1}, {"V_NOZELV", 1}}},
};

TEST(CalcSection, LoopBacksAndTheirLimits) {
    for (const auto& c : kLoops) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        Section s;
        c.prepare(s);
        s.run();
        for (const auto& [step, n] : c.counts) EXPECT_EQ(s.calls.count(step), n) << step;
        EXPECT_EQ(s.logged(kExiting), 1) << "the section ends";
    }
}

TEST(CalcSection, TubesheetFeedbackStopsAfterTwentyReturnsWithOneLogLine) {
    Section s;
    s.in(in::TubesheetShellFeedback) = static_cast<float>(code::kTubesheetFeedbackShell);
    s.e.input.given(in::TubesheetShellFeedback) = 1.f;
    s.steps.V_TUBSHT = [](Engine&, std::int64_t& flag) { flag = 1; };
    // The wind step sends the loop round once more: the stopped feedback stays stopped.
    s.steps.V_WINDQU = [](Engine&, float&, float& b) { b = 1.f; };
    s.run();
    EXPECT_EQ(s.calls.count("V_FRHEAD"), 21);
    EXPECT_EQ(s.calls.count("V_TUBSHT"), 22);
    EXPECT_EQ(s.logged(kFeedbackStopped), 1);
    const auto& logs = s.tree.host.logs;
    EXPECT_LT(std::find(logs.begin(), logs.end(), kFeedbackStopped),
              std::find(logs.begin(), logs.end(), kExiting));
    for (const auto& l : s.resultLines())
        EXPECT_EQ(l.find("Message,Limit"), std::string::npos) << "no results-file message: " << l;
}

// Feedback check 3, first branch: a rising shell demand clears the expansion joint cells
// that the input does not fix; second branch: the tubesheet thicknesses that are not fixed
// and, for rear head cylinder types 41 to 49, the tube count, outer tube limit and the
// material of body flange 22.
TEST(CalcSection, TubesheetFeedbackClearsTheCellsTheLoopWorksOutAgain) {
    {
        Section s;
        s.in(in::TubesheetShellFeedback) = static_cast<float>(code::kTubesheetFeedbackAll);
        s.in(in::ExpJointOD) = 40.f;  // given: the joint diameter stays
        s.assign([](Engine& e) {
            e.master.M(cells::expjoint::ExpJointOD) = 40.f;
            e.master.M(cells::expjoint::ExpJointCell119) = 2.f;
            e.master.M(cells::expjoint::ExpJointCell120) = 3.f;
        });
        s.steps.V_TUBSHT = [](Engine& e, std::int64_t&) { e.master.M(cells::cylinder::ShellDemand) = 0.5f; };
        s.run();
        EXPECT_EQ(s.M(cells::expjoint::ExpJointOD), 40.f);
        EXPECT_EQ(s.M(cells::expjoint::ExpJointCell119), 0.f);
        EXPECT_EQ(s.M(cells::expjoint::ExpJointCell120), 0.f);
    }
    {
        Section s;
        s.in(in::TubesheetShellFeedback) = static_cast<float>(code::kTubesheetFeedbackAll);
        s.in(in::TubeCount) = 300.f;  // given: the tube count stays
        s.assign([](Engine& e) {
            e.master.M(cells::tubesheet::FrontTshThickness) = 2.f;
            e.master.M(cells::tubesheet::RearTshThickness) = 2.5f;
            e.master.M(cells::tubesheet::RearTshThkFixed) = 2.5f;
            e.master.M(cells::cylinder::RearHeadType) = 45.f;
            e.master.M(cells::bundle::TubeCount) = 300.f;
            e.master.M(cells::bundle::OuterTubeLimit) = 22.f;
            e.master.M(cells::flange::BodyFlange22Material) = 7.f;
        });
        s.steps.V_TUBSHT = [n = 0](Engine&, std::int64_t& flag) mutable { flag = ++n == 1; };
        s.run();
        EXPECT_EQ(s.calls.count("V_FRHEAD"), 2);
        EXPECT_EQ(s.M(cells::tubesheet::FrontTshThickness), 0.f);
        EXPECT_EQ(s.M(cells::tubesheet::RearTshThickness), 2.5f) << "fixed by the user";
        EXPECT_EQ(s.M(cells::bundle::TubeCount), 300.f);
        EXPECT_EQ(s.M(cells::bundle::OuterTubeLimit), 0.f);
        EXPECT_EQ(s.M(cells::flange::BodyFlange22Material), 0.f);
        EXPECT_TRUE(s.e.tshFeedback.raisePlate) << "not given: the plate is raised";
        EXPECT_EQ(s.e.tshFeedback.option(s.in(in::TubesheetShellFeedback)), 1.f);
        EXPECT_EQ(s.in(in::TubesheetShellFeedback), static_cast<float>(code::kTubesheetFeedbackAll))
            << "the job's own input keeps its value";
    }
}

// Check 1: x = M(4,12) - M(8,12) - 0.375 in + 1 in, rounded up to the length step.
TEST(CalcSection, BackingRingThicknessFollowsTheRearTubesheet) {
    struct Case {
        float tubesheet, col8, ring, x;
        int shellRuns;
        const char* why;
    };
    // Length step 1/16 in, 1 length unit per inch.
    constexpr Case kCases[] = {
        {2.0f, 0.25f, 1.0f, 2.375f, 2, "2 - 0.25 - 0.375 + 1 = 2.375, a multiple of 1/16"},
        {2.01f, 0.25f, 1.0f, 2.4375f, 2, "2.385 rounds up to 39/16 = 2.4375"},
        {2.0f, 0.25f, 3.0f, 0.f, 1, "x = 2.375 not above the ring's 3: no change"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        Section s;
        s.assign([&c](Engine& e) {
            e.master.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::FloatingHead);
            e.master.M(cells::flange::BackingRingForm) =
                static_cast<float>(code::kBackingRingFollowsTubesheet);
            e.master.M(cells::tubesheet::RearTshThickness) = c.tubesheet;
            e.master.M(cells::tubesheet::RearTshTubeSideRecess) = c.col8;
            e.master.M(cells::flange::BackingRingThickness) = c.ring;
            e.run.rc(rc::LengthUnitsPerInch) = 1.f;
            e.run.rc(rc::LengthStep) = 0.0625f;
        });
        s.run();
        EXPECT_EQ(s.calls.count("V_SHELL"), c.shellRuns);
        EXPECT_FLOAT_EQ(s.in(in::BackingRingThickness), c.x);
        EXPECT_FLOAT_EQ(s.M(cells::flange::BackingRingThkInput), c.x);
        EXPECT_EQ(s.M(cells::flange::BackingRingThickness), c.x > 0.f ? 0.f : c.ring);
    }
}

// The expansion-joint restart: the whole set-up once more with a joint of type 3 in the
// input; never a second time in the section.
TEST(CalcSection, ExpansionJointRestartHappensOnce) {
    struct Case {
        const char* why;
        bool everyCall;  // the tubesheet step asks on every call and takes the joint out again
    };
    constexpr Case kCases[] = {
        {"a request on the first call", false},
        {"a request on every call, the joint input cleared each time", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        Section s;
        s.steps.V_TUBSHT = [&c, n = 0](Engine& e, std::int64_t&) mutable {
            if (++n == 1 || c.everyCall) {
                e.master.M(cells::expjoint::ExpJointRequest) = 1.f;
                if (n > 1) e.input.cell(in::ExpJointOption) = e.input.cell(in::ExpJointType) = 0.f;
            }
        };
        s.run();
        EXPECT_EQ(s.calls.count("V_ASSIGN"), 2);
        EXPECT_EQ(s.calls.count("V_CHANGE"), 2) << "the whole set-up runs again";
        EXPECT_EQ(s.logged(kEntering), 2);
        EXPECT_EQ(s.logged(kExiting), 1);
        if (!c.everyCall) {
            EXPECT_EQ(s.in(in::ExpJointOption), 2.f);
            EXPECT_EQ(s.in(in::ExpJointType), 3.f);
            EXPECT_EQ(s.M(cells::expjoint::ExpJointRequest), 0.f);
        }
    }
    // An input with a joint already (option 2) is not restarted.
    Section s;
    s.in(in::ExpJointOption) = 2.f;
    s.steps.V_TUBSHT = [](Engine& e, std::int64_t&) { e.master.M(cells::expjoint::ExpJointRequest) = 1.f; };
    s.run();
    EXPECT_EQ(s.calls.count("V_ASSIGN"), 1);
}

// The counters count over the whole section, through the restart: the tubesheet feedback
// returns before the restart and after it add up to 20.
TEST(CalcSection, TheRestartKeepsTheSectionState) {
    Section s;
    s.in(in::TubesheetShellFeedback) = static_cast<float>(code::kTubesheetFeedbackShell);
    s.e.input.given(in::TubesheetShellFeedback) = 1.f;
    s.steps.V_TUBSHT = [n = 0](Engine& e, std::int64_t& flag) mutable {
        flag = 1;
        if (++n == 6) e.master.M(cells::expjoint::ExpJointRequest) = 1.f;  // after 5 returns
    };
    s.run();
    EXPECT_EQ(s.calls.count("V_ASSIGN"), 2);
    // 1 + 5 returns, the restart pass, then the 15 returns left: 22 front head passes.
    EXPECT_EQ(s.calls.count("V_FRHEAD"), 22);
    EXPECT_EQ(s.logged(kFeedbackStopped), 1);
}

// Two sections in one engine behave alike: the section state starts cleared at each call.
TEST(CalcSection, EachCallStartsWithAClearSectionState) {
    Section s;
    s.in(in::TubesheetShellFeedback) = static_cast<float>(code::kTubesheetFeedbackShell);
    s.e.input.given(in::TubesheetShellFeedback) = 1.f;
    s.steps.V_TUBSHT = [](Engine&, std::int64_t& flag) { flag = 1; };
    s.steps.V_WINDQU = [](Engine&, float& a, float& b) {
        a = 10.f;
        b = 1.f;
    };
    s.assign(vertical);
    s.steps.V_VERSUP = [](Engine&, float, float& c) { c = 20.f; };
    const CalcSteps steps = recorded(s.steps, s.calls);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        s.calls.order.clear();
        runCalculationSection(s.e, steps);
        EXPECT_EQ(s.calls.count("V_FRHEAD"), 21);
        // Six wind passes; the second loop pass (asked for once) skips the wind step and
        // runs the support step once more, as pass seven of the section's count.
        EXPECT_EQ(s.calls.count("V_WINDQU"), 6);
        EXPECT_EQ(s.calls.count("V_VERSUP"), 7);
        EXPECT_EQ(s.calls.count("V_SHELL"), 1);
    }
    EXPECT_EQ(s.logged(kFeedbackStopped), 2);
}

// The nozzle load method: input 224 when above 0, else input 1798 when given, else run
// control word 242.
TEST(CalcSection, NozzleLoadMethod) {
    struct Case {
        float method224, option1798, given1798, word242;
        bool det, wrc, fit;
        float sphericalCell;
        const char* why;
    };
    constexpr Case kCases[] = {
        {4.f, 0.f, 0.f, 0.f, false, true, true, 0.f, "224 = 4: WRC 107 and the curve fit"},
        {0.5f, 0.f, 0.f, 0.f, true, false, false, 0.f, "224 = 0.5: m = 0, the tables"},
        {1.f, 0.f, 0.f, 0.f, true, false, false, 0.f, "224 = 1: the tables"},
        {2.f, 0.f, 0.f, 0.f, false, true, false, 0.f, "224 = 2: WRC 107"},
        {3.f, 0.f, 0.f, 0.f, true, false, true, 0.f, "224 = 3: the tables and the fit"},
        {7.f, 0.f, 0.f, 0.f, false, false, true, 0.f, "224 = 7: the fit"},
        {0.f, 6.f, 1.f, 0.f, false, true, false, 1.f, "option 6 given: WRC 107, spherical"},
        {0.f, 5.f, 1.f, 0.f, false, true, true, 0.f, "option 5 given: WRC 107 and the fit"},
        {0.f, 4.f, 1.f, 0.f, true, false, true, 0.f, "option 4 given: tables and fit"},
        {0.f, 2.f, 0.f, 1.f, true, false, false, 0.f, "option not given: word 242 = 1"},
        {0.f, 0.f, 1.f, 3.f, false, false, true, 0.f, "option given as 0: word 242 = 3"},
        {0.f, 0.f, 0.f, 0.f, false, false, false, 0.f, "nothing: no local-load step"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(test::caseTrace(c.why, "the method table of the section"));
        Section s;
        s.in(in::NozzleLoadMethod) = c.method224;
        s.in(in::LoadMethodOption) = c.option1798;
        s.e.input.given(in::LoadMethodOption) = c.given1798;
        s.e.run.rc(rc::DefaultLoadMethod) = c.word242;
        s.run();
        EXPECT_EQ(s.calls.count("V_NZLDET"), c.det ? 1 : 0);
        EXPECT_EQ(s.calls.count("V_WRCGEN"), c.wrc ? 1 : 0);
        EXPECT_EQ(s.calls.count("NZLFIT"), c.fit ? 1 : 0);
        EXPECT_EQ(s.M(cells::nozzle::WrcFittedCurves), c.sphericalCell);
    }
}

// A unit without a tube bundle: the no-bundle pass instead of the shell, tubes, bundle
// and tubesheets, and its own names for the body flanges and parts.
TEST(CalcSection, NoBundleUnit) {
    Section s;
    s.assign([](Engine& e) {
        e.master.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::NoBundle);
    });
    s.run();
    EXPECT_EQ(s.calls.count("TUBES"), 0);
    EXPECT_EQ(s.calls.count("V_BUNDLE"), 0);
    EXPECT_EQ(s.calls.count("V_TUBSHT"), 0);
    EXPECT_EQ(s.calls.count("V_SHELL"), 1);
    EXPECT_EQ(s.calls.count("V_FLGS"), 1);

    // The names of 203 to 210 of the common vocabulary file (lines 185 + slot, 24
    // characters) now stand under 17, 18, 31, 32, 101, 102, 107 and 108.
    std::vector<std::string> file;
    {
        std::istringstream text(
            test::readFile(fs::path(KALVO_SOURCE_DIR) / "data" / "lan" / "V_VVOC.ENG"));
        for (std::string l; std::getline(text, l);) file.push_back(l);
    }
    const auto fileName = [&file](int slot) {
        std::string n = file.at(static_cast<std::size_t>(185 + slot - 1)).substr(0, 24);
        return n + std::string(24 - n.size(), ' ');
    };
    ASSERT_NE(fileName(17), fileName(203)) << "names that tell the swap";
    const int to[] = {17, 18, 31, 32, 101, 102, 107, 108};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(to[k]);
        EXPECT_EQ(CommonCompName(s.e, to[k]), fileName(203 + k));
    }
    EXPECT_EQ(CommonCompName(s.e, 1), fileName(1)) << "the others stay";
}

// The shell length of a unit without a tube bundle from its ends, worked by hand:
// larger of 100 and 90 = 100; front dished cover (type 2): + 2 + (11 - 2 - 0.5 + 1) / 3
// = 105.16667; rear cover type 6: its length 8 added, the shell thickness cleared for
// the shell to work out, the rear end then takes the shell's thickness.
TEST(CalcSection, NoBundleShellLengthFromTheEnds) {
    Section s;
    s.assign([](Engine& e) {
        auto& m = e.master;
        m.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::NoBundle);
        m.M(cells::cylinder::ShellLengthA) = 100.f;
        m.M(cells::cylinder::ShellLengthB) = 90.f;
        m.M(cells::cylinder::ShellThickness) = 0.5f;
        m.M(cells::cover::FrontEnd.coverType) = 2.f;
        m.M(cells::cover::FrontEnd.coverCol5) = 2.f;
        m.M(cells::cover::FrontEnd.coverCol7) = 11.f;
        m.M(cells::cover::FrontEnd.coverThickness) = 0.5f;
        m.M(cells::cover::FrontEnd.coverCol17) = 1.f;
        m.M(cells::cover::RearEnd.coverType) = 6.f;
        m.M(cells::cover::RearEnd.coverCol7) = 8.f;
        m.M(cells::cover::RearEnd.headKeep) = 1.f;
    });
    // The shell step works out a thickness when it finds none.
    s.steps.V_SHELL = [](Engine& e) {
        if (e.master.M(cells::cylinder::ShellThickness) == 0.f) e.master.M(cells::cylinder::ShellThickness) = 0.75f;
    };
    s.run();
    EXPECT_NEAR(s.M(cells::cylinder::ShellLength), 113.16667f, 1e-4f);
    EXPECT_EQ(s.calls.count("V_SHELL"), 2) << "a type-6 cover runs the shell first too";
    EXPECT_EQ(s.calls.count("V_FRHEAD"), 1);
    EXPECT_EQ(s.calls.count("V_REHEAD"), 2) << "the rear end again with the shell's thickness";
    EXPECT_EQ(s.M(cells::cover::RearEnd.headCol26), 0.75f);
    EXPECT_EQ(s.M(cells::cover::RearEnd.headCol27), 1.f);
    EXPECT_EQ(s.M(cells::cover::FrontEnd.headCol26), 0.f) << "the front end is not flagged";

    // A body flange at the rear keeps its cover off the length; a fixed length stays.
    Section f;
    f.assign([](Engine& e) {
        auto& m = e.master;
        m.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::NoBundle);
        m.M(cells::cylinder::ShellLength) = 50.f;
        m.M(cells::cylinder::ShellLengthFixed) = 1.f;
        m.M(cells::cover::RearEnd.coverType) = 6.f;
        m.M(cells::cover::RearEnd.coverCol7) = 8.f;
    });
    f.run();
    EXPECT_EQ(f.M(cells::cylinder::ShellLength), 50.f);
    EXPECT_EQ(f.calls.count("V_REHEAD"), 1);
}

// The messages the section posts itself.
TEST(CalcSection, MessagesOfTheSection) {
    struct Case {
        const char* why;
        std::int64_t edition;
        std::function<void(Section&)> prepare;
        std::vector<std::string> lines;
    };
    const Case kCases[] = {
        {"edition 1998 with design code 1: Note 773 with the edition",
         1998,
         [](Section& s) { s.assign([](Engine& e) { e.master.M(cells::general::DesignCodeSpec) = 1.f; }); },
         {"Message,Note; 773; 0;1998.000000; 0;0.000000; 0,0"}},
        {"edition 2019: no note", 2019, [](Section&) {}, {}},
        {"design code 3 with US customary units: Warning 471",
         2019,
         [](Section& s) {
             s.in(in::UnitSystem) = 1.f;
             s.assign([](Engine& e) { e.master.M(cells::general::DesignCodeSpec) = 3.f; });
         },
         {"Message,Warning; 471; 0;0.000000; 0;0.000000; 0,0"}},
        {"design code 3 with SI units: no warning",
         2019,
         [](Section& s) {
             s.in(in::UnitSystem) = 2.f;
             s.assign([](Engine& e) { e.master.M(cells::general::DesignCodeSpec) = 3.f; });
         },
         {}},
        {"tubesheet band demands above the band: Note 524 for 11 and 12",
         2019,
         [](Section& s) {
             s.in(in::ShellBandThickness) = 1.f;
             s.assign([](Engine& e) {
                 e.master.M(cells::tubesheet::FrontTshBandDemand) = 2.f;
                 e.master.M(cells::tubesheet::RearTshBandDemand) = 1.5f;
             });
         },
         {"Message,Note; 524;11;2.000000; 0;0.000000; 0,0",
          "Message,Note; 524;12;1.500000; 0;0.000000; 0,0"}},
        {"head cylinder values: Note 509 without a limit or above it",
         2019,
         [](Section& s) {
             s.assign([](Engine& e) {
                 e.master.M(cells::cylinder::FrontCylFeedbackThk) = 0.5f;  // no limit
                 e.master.M(cells::cylinder::RearCylFeedbackThk) = 0.75f;
                 e.master.M(cells::cylinder::RearCylLimit) = 0.5f;
             });
         },
         {"Message,Note; 509; 2;0.500000; 0;0.000000; 0,0",
          "Message,Note; 509; 3;0.750000; 0;0.000000; 0,0"}},
        {"flagged saddles without the Division 2 checks: Warning 46",
         2019,
         [](Section& s) {
             s.assign([](Engine& e) {
                 horizontalAsmeWithSaddles(e);
                 e.master.M(cells::supports::SaddleFlag) = 1.f;
             });
         },
         // Posted for the saddle (47): the saddle sizing before it makes the saddle the
         // current component.
         {"Message,Warning;  46;47;0.000000; 0;0.000000; 0,0"}},
        {"Division 2 saddles: SADDV2, no warning",
         2019,
         [](Section& s) {
             s.in(in::SaddleDivision2) = 2.f;
             s.assign([](Engine& e) {
                 horizontalAsmeWithSaddles(e);
                 e.master.M(cells::supports::SaddleFlag) = 1.f;
             });
         },
         {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        Section s;
        s.tree.host.edition = c.edition;
        c.prepare(s);
        s.run();
        std::vector<std::string> messages;
        for (const auto& l : s.resultLines())
            if (l.rfind("Message,", 0) == 0) messages.push_back(l);
        EXPECT_EQ(messages, c.lines);
    }
}

// The steps that run only under their conditions.
TEST(CalcSection, ConditionalSteps) {
    struct Case {
        const char* why;
        std::function<void(Section&)> prepare;
        std::map<std::string, int> counts;
    };
    const auto code = [](float c) {
        return [c](Section& s) {
            s.assign([c](Engine& e) { e.master.M(cells::general::DesignCodeSpec) = c; });
        };
    };
    const Case kCases[] = {
        {"design code 2: joint efficiencies, no ASME steps",
         code(2.f),
         {{"V_JESET", 1},
          {"RateTubesheetsOnLoadCases", 1},  // the U-tube and floating-head checks: every code
          {"PWHTCK", 0},
          {"V_MNDTMP", 0},
          {"SUMCHK", 0},
          {"ENCHK", 0}}},
        {"design code 3: joint efficiencies", code(3.f), {{"V_JESET", 1}}},
        {"design code 4: EN checks", code(4.f), {{"V_JESET", 0}, {"ENCHK", 1}, {"SUMCHK", 0}}},
        {"design code 1.9: integer part 1, the ASME steps",
         code(1.9f),
         {{"PWHTCK", 0}, {"RateTubesheetsOnLoadCases", 1}, {"V_MNDTMP", 1}, {"SUMCHK", 1}}},
        {"a design code no integer holds: integer part 0",
         code(std::numeric_limits<float>::quiet_NaN()),
         {{"V_MNDTMP", 1}, {"SUMCHK", 1}, {"V_JESET", 0}}},
        {"radiography option 2",
         [](Section& s) {
             s.assign([](Engine& e) { e.master.M(cells::general::RadiographyOption) = 2.f; });
         },
         {{"V_RTSET", 1}}},
        {"tube-side radiography 2",
         [](Section& s) { s.in(in::TubeSideFullRadiography) = 2.f; },
         {{"V_RTSET", 1}}},
        {"shell-side service 1",
         [](Section& s) { s.in(in::ShellSideService) = 1.f; },
         {{"V_RTSET", 1}}},
        {"no lifting lugs (-1)",
         [](Section& s) { s.in(in::LugThickness) = -1.f; },
         {{"V_LIFTGE", 0}}},
        {"high-pressure closure (front head type 34)",
         [](Section& s) {
             s.assign([](Engine& e) { e.master.M(cells::cylinder::FrontHeadType) = 34.f; });
         },
         {{"V_DCLOSE", 1}}},
        {"combined loads (option 2)",
         [](Section& s) { s.in(in::DesignLoadOption) = 2.f; },
         {{"V_CMBLOD", 1}}},
        {"shell type 61: conical transitions",
         [](Section& s) {
             s.assign([](Engine& e) { e.master.M(cells::cylinder::ShellType) = 61.f; });
         },
         {{"V_CONES", 1}}},
        {"kettle cylinder material: conical transitions",
         [](Section& s) {
             s.assign([](Engine& e) { e.master.M(cells::cylinder::KettleCylMaterial) = 5.f; });
         },
         {{"V_CONES", 1}}},
        {"shell type 16: no cones",
         [](Section& s) {
             s.assign([](Engine& e) { e.master.M(cells::cylinder::ShellType) = 16.f; });
         },
         {{"V_CONES", 0}}},
        {"horizontal with supports: support dimensions",
         [](Section& s) { s.assign(horizontalAsmeWithSaddles); },
         {{"V_SUPDIM", 1}, {"SADSIZ", 1}}},
        // The standard support offsets give the wind step the bolt circle the supports
        // find: the two agree at once and the pair runs one pass.
        {"vertical with supports: no saddles",
         [](Section& s) { s.assign(vertical); },
         {{"V_SUPDIM", 0}, {"V_ZICANA", 0}, {"V_VERSUP", 1}}},
        {"a unit-conversion request: the input converted",
         [](Section& s) {
             s.steps.V_CHANGE = [](Engine&, std::int64_t, std::int64_t& change, std::int64_t,
                                   std::int64_t& value) { change = value = 2; };
         },
         {{"MEAS", 1}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        Section s;
        c.prepare(s);
        s.run();
        for (const auto& [step, n] : c.counts) EXPECT_EQ(s.calls.count(step), n) << step;
    }
}

// The set-up values: edition and host word, unit system, division class, trace fields,
// run control words.
TEST(CalcSection, SetUpValues) {
    test::FakeKorlind lib;
    Section s;
    s.e.platform.setKorlind(&lib);
    s.tree.host.edition = 2021;
    s.tree.host.hostWord = 2;
    s.in(in::UnitSystem) = 2.f;
    s.in(in::AsmeDivClass) = 3.f;
    for (long w : {rc::StopFlag, rc::SetUpCleared29, rc::Unit51Lines}) s.e.run.rc(w) = 9.f;
    s.steps.V_CHANGE = [](Engine&, std::int64_t mode, std::int64_t& change, std::int64_t group,
                          std::int64_t& value) {
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(group, 7);
        change = 0;
        value = 3;
    };
    s.steps.V_PROPDM = [](Engine&, std::int64_t code, float a, float b, float units) {
        EXPECT_EQ(code, 0);
        EXPECT_EQ(a, 0.f);
        EXPECT_EQ(b, 0.f);
        EXPECT_EQ(units, 2.f);
    };
    s.run();
    EXPECT_EQ(s.M(cells::general::Edition), 2021.f);
    EXPECT_EQ(s.M(cells::general::HostWord), 2.f);
    EXPECT_EQ(s.M(cells::general::UnitSystem), 2.f);
    EXPECT_EQ(s.e.run.rc(rc::UnitSystemCopy), 2.f);
    EXPECT_EQ(s.e.run.rc(rc::UnitSystem), 2.f);
    EXPECT_EQ(s.e.run.rc(rc::FlangeRatingPasses), 1.f);
    for (long w : {rc::StopFlag, rc::SetUpCleared29, rc::Unit51Lines})
        EXPECT_EQ(s.e.run.rc(w), 0.f) << w;
    EXPECT_EQ(s.e.run.changeUnitValue, 3) << "kept for the output section";
    EXPECT_EQ(s.calls.count("MEAS"), 0);
    EXPECT_EQ(lib.divisionClasses, std::vector<std::int64_t>{3});
    EXPECT_EQ(s.e.materials.vesselDivClass, 3.f);
    const TraceCtl& t = s.e.run.trace;
    EXPECT_EQ(t.field(TraceCtl::kJobNameField), "E101    ");
    EXPECT_TRUE(std::regex_match(std::string(t.field(TraceCtl::kDateField)),
                                 std::regex(R"(\d\d/\d\d/\d\d)")));
    EXPECT_TRUE(std::regex_match(std::string(t.field(TraceCtl::kTimeField)),
                                 std::regex(R"(\d\d:\d\d:\d\d)")));
    s.e.platform.setKorlind(nullptr);
}

// Division classes up to 2 go to the material library as 1.
TEST(CalcSection, DivisionClass) {
    struct Case {
        float input, handed;
    };
    constexpr Case kCases[] = {{0.f, 1.f}, {2.f, 1.f}, {2.5f, 2.5f}, {4.f, 4.f}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.input);
        Section s;
        s.in(in::AsmeDivClass) = c.input;
        s.run();
        EXPECT_EQ(s.e.materials.vesselDivClass, c.handed);
    }
}

// The unit system of the input: its integer part when 1, 2 or 3; 1 otherwise, with a log
// line when the input gave a value the later steps have no factors for.
TEST(CalcSection, UnitSystemOutOfRangeIsTakenAsUsCustomary) {
    struct Case {
        float input, units;
        bool logged;
    };
    const Case kCases[] = {
        {1.f, 1.f, false},
        {2.f, 2.f, false},
        {3.f, 3.f, false},
        {2.7f, 2.f, false},
        {0.f, 1.f, false},
        {-4.f, 1.f, false},
        {5.f, 1.f, true},
        {0.5f, 1.f, true},
        {std::numeric_limits<float>::quiet_NaN(), 1.f, true},
        {std::numeric_limits<float>::infinity(), 1.f, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.input);
        Section s;
        s.in(in::UnitSystem) = c.input;
        s.run();
        EXPECT_EQ(s.M(cells::general::UnitSystem), c.units);
        EXPECT_EQ(s.e.run.rc(rc::UnitSystem), c.units);
        EXPECT_EQ(s.e.run.rc(rc::UnitSystemCopy), c.units);
        const bool found = std::any_of(
            s.tree.host.logs.begin(), s.tree.host.logs.end(),
            [](const std::string& l) { return l.find("unit system") != std::string::npos; });
        EXPECT_EQ(found, c.logged);
    }
}

// The assignment copies the option lines into the trace words: an option line 1 that begins
// "TRACE=" turns tracing on, whatever the change codes set.
TEST(CalcSection, TracingOnWritesItsLineToTheStatusLog) {
    Section s;
    s.e.input.texts.optionLines(1) = FixedText<80>("TRACE=5");
    s.run();
    EXPECT_EQ(s.logged("+++ Tracing option on"), 1) << ::testing::PrintToString(s.tree.host.logs);
}

TEST(CalcSection, BlankOptionLinesTurnOffWhatTheChangeCodesSet) {
    Section s;
    s.steps.V_CHANGE = [](Engine& e, std::int64_t, std::int64_t& change, std::int64_t,
                          std::int64_t&) {
        change = 0;
        e.run.trace.setWord(TraceCtl::kTraceWord, "TRAC");
    };
    s.run();
    EXPECT_EQ(s.logged("+++ Tracing option on"), 0) << ::testing::PrintToString(s.tree.host.logs);
}

// Unit 63: one record of trace control words 1 to 100 and the master array; unit 69:
// the run control block over the input phase's file.
TEST(CalcSection, HandOverFiles) {
    Section s;
    s.assign([](Engine& e) {
        e.master.M(MasterArray::kColumns, MasterArray::kSlots) = 6.5f;
        e.run.rc(604) = 7.5f;
    });
    s.run();
    EXPECT_EQ(s.logged(" V_vmain1 - hand-over file of unit 63 could not be written"), 0);
    const std::string u63 = test::readFile(s.tree.tempFile(63));
    ASSERT_EQ(u63.size(), 25208u);
    const auto word = [](const std::string& b, std::size_t at) {
        float f;
        std::memcpy(&f, b.data() + at, 4);
        return f;
    };
    const auto length = [](const std::string& b, std::size_t at) {
        std::int32_t n;
        std::memcpy(&n, b.data() + at, 4);
        return n;
    };
    EXPECT_EQ(length(u63, 0), 25200);
    EXPECT_EQ(length(u63, 25204), 25200);
    EXPECT_EQ(u63.substr(4 + 392, 8), "E101    ") << "job name, words 99-100";
    EXPECT_EQ(word(u63, 25200), 6.5f) << "cell 6200, the last";
    const std::string u69 = test::readFile(s.tree.tempFile(69));
    ASSERT_EQ(u69.size(), 2424u);
    EXPECT_EQ(length(u69, 0), 2416);
    EXPECT_EQ(word(u69, 4 + 4 * 603), 7.5f) << "word 604, the last";
}

// A save that fails is logged, naming the unit; a failed unit 63 skips unit 69.
TEST(CalcSection, AFailedSaveIsLogged) {
    {
        Section s;
        fs::remove(s.tree.tempFile(69));  // no file of the input phase: status old fails
        s.run();
        EXPECT_EQ(s.logged(" V_vmain1 - hand-over file of unit 69 could not be written"), 1);
        EXPECT_TRUE(fs::exists(s.tree.tempFile(63)));
        EXPECT_EQ(s.logged(kExiting), 1) << "the section goes on";
    }
    {
        Section s;
        fs::create_directory(s.tree.tempFile(63));  // a folder in the file's place
        s.run();
        EXPECT_EQ(s.logged(" V_vmain1 - hand-over file of unit 63 could not be written"), 1);
        EXPECT_EQ(s.logged(" V_vmain1 - hand-over file of unit 69 could not be written"), 0);
        EXPECT_EQ(test::readFile(s.tree.tempFile(69)), "") << "unit 69 is not written";
    }
}

}  // namespace calc_section_test
}  // namespace
}  // namespace kalvo
