// Output section: the order and conditions of the exporters and report writers, the report
// language, the option values of unit 67, the geometry hand-back word and the closing
// result keys, run with fake steps that record their calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/supports.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "driver/steps.h"
#include "engine.h"
#include "report/reportfile.h"
#include "run/results.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace output_section_test {

// Fixture for one pass through the output section. A test builds an Output, edits master cells,
// inputs or steps, calls run(), then checks calls, the report text, the results text and the logs.
// The member order matters: e and results are initialised from tree, so tree has to be declared
// before them. The results file is opened once, in the constructor, and closed in run(), so each
// Output serves a single run().
struct Output {
    test::RunTree tree;
    Engine& e = *tree.e;
    // A test may replace a step here before run(). Since run() wraps whatever it finds in this
    // set, the replacement is both recorded and executed.
    OutputSteps steps = defaultOutputSteps();
    std::vector<std::string> calls;
    const std::string results = tree.job + "E101.RES";

    Output() { OpenResultsFile(e, results.c_str()); }
    // M and in hand back references, so a test can set a cell before run() and read the same cell
    // afterwards.
    float& M(long c, long s) { return e.master.M(c, s); }
    float& in(long id) { return e.input.cell(id); }

    void run() {
        // The wrappers go into a local copy, which leaves steps as the test set it. They capture
        // this, so they are valid only while this Output lives.
        OutputSteps s = steps;
        const auto step = [this](const char* name, OutputSteps::Step& st) {
            // inner takes a copy of the step before st is overwritten. Capturing st by reference
            // instead would make the wrapper call itself without end.
            st = [this, name, inner = st](Engine& e) {
                calls.emplace_back(name);
                inner(e);
            };
        };
        const auto writer = [this](const char* name, OutputSteps::Writer& w) {
            w = [this, name, inner = w](Engine& e, std::string_view code, std::int32_t len) {
                // A writer called with anything but the code "DO " and length 3 is recorded with a
                // trailing "?", for example "RMAIN?". The wrong argument then shows up as a name
                // mismatch in the checks on calls.
                calls.emplace_back(std::string(name) + (code == "DO " && len == 3 ? "" : "?"));
                inner(e, code, len);
            };
        };
        step("NZTAGS", s.NZTAGS), step("RESMAT", s.RESMAT), step("RESDES", s.RESDES);
        step("RESCYL", s.RESCYL), step("RESKET", s.RESKET), step("RESNOZ", s.RESNOZ);
        step("RESNZF", s.RESNZF), step("RESDOM", s.RESDOM), step("RESBFL", s.RESBFL);
        step("RESTSH", s.RESTSH), step("RESEXJ", s.RESEXJ), step("RESSAD", s.RESSAD);
        step("RESSAC", s.RESSAC), step("RESLUG", s.RESLUG), step("RESFIT", s.RESFIT);
        step("RESLEN", s.RESLEN);
        step("EXMAWP", s.EXMAWP);
        writer("RMAWP", s.RMAWP), writer("RMDMT", s.RMDMT);
        writer("RHYDT", s.RHYDT), writer("RFSTRN", s.RFSTRN), writer("RMAIN", s.RMAIN);
        writer("FLDE", s.FLDE), writer("TSDE", s.TSDE), writer("RVSUP", s.RVSUP);
        writer("RSADV2", s.RSADV2), writer("RSADCO", s.RSADCO), writer("RWIND", s.RWIND);
        writer("RLUGS", s.RLUGS);
        // Replaced outright rather than wrapped: whatever steps.RNOZZ holds is not run, so a test
        // can't inject its own version through steps.
        s.RNOZZ = [this](Engine&, std::string_view code, std::int32_t len, std::int64_t flag) {
            calls.emplace_back(code == "DO " && len == 3 && flag == 1 ? "RNOZZ" : "RNOZZ?");
        };
        auto change = s.V_CHANGE;
        // uc and uv are passed on by reference, so an injected V_CHANGE can alter the section's
        // own values as well as the engine.
        s.V_CHANGE = [this, change](Engine& e, std::int64_t mode, std::int64_t& uc,
                                    std::int64_t group, std::int64_t& uv) {
            calls.emplace_back(mode == 1 && group == 7 ? "V_CHANGE" : "V_CHANGE?");
            change(e, mode, uc, group, uv);
        };
        runOutputSection(e, s);
        // Closed before the checks, so that the text is complete on disk when resultsText() reads
        // it.
        CloseResultsFile(e);
    }
    std::string report() const { return test::readFile(ReportFilePath(e)); }
    std::string resultsText() const { return test::readFile(results); }
    // Compares whole names, so a call recorded as "RMAWP?" doesn't count as "RMAWP". A notCalled
    // check alone would therefore miss a call with wrong arguments.
    bool called(std::string_view name) const {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
    // Counts exact matches of the full line, including the leading space of kEntering and
    // kExiting.
    int logged(std::string_view line) const {
        return static_cast<int>(std::count(tree.host.logs.begin(), tree.host.logs.end(), line));
    }
};

constexpr std::string_view kEntering = " V_vmain2 - Entering Kalvo output section";
constexpr std::string_view kExiting = " V_vmain2 - Exiting Kalvo output section";

// In the order of the calls. RESSAC is absent because it runs in place of RESSAD, in a case tested
// separately under design code 2.
const std::vector<std::string> kExporters = {"NZTAGS", "RESMAT", "RESDES", "RESCYL",
                                             "RESKET", "RESNOZ", "RESNZF", "RESDOM",
                                             "RESBFL", "RESTSH", "RESEXJ", "RESSAD",
                                             "RESLUG", "RESFIT", "RESLEN"};

// Code family 0, exchanger kind 0, horizontal without supports: every exporter of a unit
// with a tube bundle, the MAWP section in full, then one writer per section.
TEST(OutputSection, EmptyStepsRunInOrder) {
    Output o;
    o.run();
    std::vector<std::string> expected = kExporters;
    // EXMAWP has the signature of the exporters but runs among the writers, right after RMAWP. The
    // support writers RVSUP, RSADV2 and RSADCO are missing because the default unit has no
    // supports.
    for (const char* w : {"RMAWP", "EXMAWP", "RMDMT", "RHYDT", "RFSTRN", "RMAIN", "FLDE", "TSDE",
                          "RNOZZ", "RWIND", "RLUGS", "V_CHANGE"})
        expected.emplace_back(w);
    EXPECT_EQ(o.calls, expected);
    // An ASSERT, because front() and back() on an empty vector would be undefined.
    ASSERT_GE(o.tree.host.logs.size(), 2u);
    EXPECT_EQ(o.tree.host.logs.front(), kEntering);
    EXPECT_EQ(o.tree.host.logs.back(), kExiting);
    EXPECT_EQ(o.logged(kEntering), 1);
}

// Boils the report down to its section frame. A start line for DetMainComp followed by its end
// line gives "DetMainComp()", and breaks between the two add c or p inside the brackets. Other
// lines are dropped, so changes in the page contents don't disturb the comparison.
std::string sectionsOf(const std::string& report) {
    std::string out;
    std::size_t at = 0;
    while (at < report.size()) {
        const std::size_t nl = report.find("\r\n", at);
        // On a last line without CR LF nl is npos; substr then clamps the length to the rest of
        // the text, and the step below ends the loop.
        const std::string line = report.substr(at, nl - at);
        // rfind with position 0 tests for a prefix only. The 16 is the length of "[Section Start]
        // " with its trailing blank.
        if (line.rfind("[Section Start] ", 0) == 0) out += line.substr(16) + "(";
        else if (line == "[Section End]") out += ")";
        else if (line.find("Component Break") != std::string::npos) out += "c";
        else if (line.find("Page Break") != std::string::npos) out += "p";
        at = nl == std::string::npos ? report.size() : nl + 2;
    }
    return out;
}

struct SectionCase {
    const char* why;
    std::function<void(Output&)> prepare;
    const char* sections;  // name( ... ) per section; c component break, p page break
    std::vector<std::string> called, notCalled;
};

// The sections after the MAWP part, shared by the cases with tubesheets. DetSupports() is there
// even when no support writer runs.
const std::string kTail =
    "DetMainComp()DetFlanges()DetTubesheets()DetNozzles()DetSupports()DetWindSeismic(cc)"
    "DetLiftLugs()";

TEST(OutputSection, SectionsByFamilyKindAndSupports) {
    // Each prepare sets only what differs from the default unit. Family 0 gives three cp pairs in
    // the first section; families 2 and 4 lose the MDMT and forming strain pages and keep one
    // pair; family 3 loses the section itself.
    const SectionCase cases[] = {
        {"family 0: every part", [](Output&) {}, "", {"RMDMT", "RFSTRN"}, {}},
        {"family 2: no forming strains, and no MDMT pages (the MDMT is worked under ASME alone)",
         [](Output& o) { o.e.run.rc(rc::DesignCodeCopy) = 2.f; }, "", {"RMAWP"},
         {"RMDMT", "RFSTRN"}},
        {"family 4: no MDMT", [](Output& o) { o.e.run.rc(rc::DesignCodeCopy) = 4.f; }, "",
         {"RMAWP"}, {"RMDMT", "RFSTRN"}},
        {"family 3: no MAWP section", [](Output& o) { o.e.run.rc(rc::DesignCodeCopy) = 3.f; },
         "", {}, {"RMAWP", "EXMAWP", "RMDMT", "RHYDT", "RFSTRN"}},
        {"kind 5: no tubesheets",
         [](Output& o) { o.e.master.M(cells::general::ExchangerKind) = 5.f; }, "", {},
         {"TSDE", "RESTSH", "RESEXJ"}},
        {"vertical with a support",
         [](Output& o) {
             o.e.master.M(cells::general::Orientation) = 2.f;
             o.e.master.M(cells::supports::SupportMaterial) = 1.f;
         },
         "", {"RVSUP"}, {"RSADV2", "RSADCO"}},
        {"vertical without a support: empty supports section",
         [](Output& o) { o.e.master.M(cells::general::Orientation) = 2.f; }, "", {},
         {"RVSUP", "RSADV2", "RSADCO"}},
        {"horizontal with a support, Division 2 saddles",
         [](Output& o) {
             o.e.master.M(cells::general::Orientation) = 1.f;
             o.e.master.M(cells::supports::SupportMaterial) = 1.f;
             // Adds RSADV2 to the saddle pages. RSADCO is expected with and without this flag.
             o.in(in::DivisionFlag) = 2.7f;
         },
         "", {"RSADV2", "RSADCO"}, {"RVSUP"}},
        {"horizontal with a support, Division 1",
         [](Output& o) {
             o.e.master.M(cells::general::Orientation) = 1.f;
             o.e.master.M(cells::supports::SupportMaterial) = 1.f;
         },
         "", {"RSADCO"}, {"RSADV2"}},
    };
    // The MDMT report puts its ratio table on a page of its own (cp), the test pages follow a
    // component and a page break (cp), the forming strains too (cp).
    const std::string expectedSections[] = {
        "DetMAWP-MDMT-HY(cpcpcp)" + kTail, "DetMAWP-MDMT-HY(cp)" + kTail,
        "DetMAWP-MDMT-HY(cp)" + kTail,    kTail,
        "DetMAWP-MDMT-HY(cpcpcp)DetMainComp()DetFlanges()DetNozzles()DetSupports()"
        "DetWindSeismic(cc)DetLiftLugs()",
        "DetMAWP-MDMT-HY(cpcpcp)" + kTail, "DetMAWP-MDMT-HY(cpcpcp)" + kTail,
        "DetMAWP-MDMT-HY(cpcpcp)" + kTail, "DetMAWP-MDMT-HY(cpcpcp)" + kTail,
    };
    // expectedSections is matched to cases by position, so a case inserted, moved or removed needs
    // the same change in both arrays.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.why);
        Output o;
        c.prepare(o);
        o.run();
        EXPECT_EQ(sectionsOf(o.report()), expectedSections[i]);
        for (const auto& n : c.called) EXPECT_TRUE(o.called(n)) << n;
        for (const auto& n : c.notCalled) EXPECT_FALSE(o.called(n)) << n;
        // Catches writers, RNOZZ and V_CHANGE called with unexpected arguments, which the two name
        // lists would not reveal.
        for (const auto& n : o.calls) EXPECT_EQ(n.find('?'), std::string::npos) << n;
    }
}

// Design code 2 reads the option values the input phase left in unit 67; without that
// file the whole section is skipped but for its two status lines.
TEST(OutputSection, Code2WithoutOptionValuesSkipsTheSection) {
    Output o;
    o.e.master.M(cells::general::DesignCodeSpec) = 2.f;
    o.run();
    EXPECT_TRUE(o.calls.empty()) << ::testing::PrintToString(o.calls);
    EXPECT_EQ(o.report(), "");
    EXPECT_EQ(o.logged(kEntering), 1);
    EXPECT_EQ(o.logged(kExiting), 1);
}

TEST(OutputSection, Code2ReadsTheOptionValuesAndPicksTheSaddleExporter) {
    for (float orientationInput : {1.f, 2.f}) {
        SCOPED_TRACE(orientationInput);
        Output o;
        o.e.master.M(cells::general::DesignCodeSpec) = 2.f;
        // The choice between the two saddle exporters is driven here through the input cell, not
        // the master orientation used in the section cases.
        o.in(in::VesselOrientation) = orientationInput;
        // One framed record of 40 reals: word 1 = 7.
        std::string rec(4 + 160 + 4, '\0');
        // The byte length, 40 reals of 4 bytes, stands before and after the data. The closing copy
        // therefore starts at 4 + 160 = 164, and the 39 reals not set stay zero.
        const std::uint32_t len = 160;
        const float seven = 7.f;
        std::memcpy(rec.data(), &len, 4);
        std::memcpy(rec.data() + 4, &seven, 4);
        std::memcpy(rec.data() + 164, &len, 4);
        test::writeFile(o.tree.tempFile(67), rec);
        o.run();
        EXPECT_EQ(o.e.run.optionValues.options(1), 7.f);
        EXPECT_EQ(o.called("RESSAC"), orientationInput != 2.f);
        EXPECT_EQ(o.called("RESSAD"), orientationInput == 2.f);
    }
}

TEST(OutputSection, ReportLanguageFromInput) {
    struct Case {
        float id24;
        const char* code;  // expected ReportLanguageCode ("" unchanged)
    } cases[] = {{1, "ENG"}, {2, "GER"}, {3, "SPA"}, {4, "FRE"}, {5, "ITA"},
                 {6, "ENG"}, {7, "ENG"}, {0, "XXX"}, {8, "XXX"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id24);
        Output o;
        // A code that no listed input produces, so an untouched value can be told from one that
        // was set.
        o.e.files.reportLanguageCode.assign("XXX");
        o.in(in::ReportLanguage) = c.id24;
        o.run();
        EXPECT_EQ(o.e.files.reportLanguageCode.view(), c.code);
        const bool logged = std::any_of(o.tree.host.logs.begin(), o.tree.host.logs.end(),
                                        [](const std::string& l) {
                                            return l.find("report language") != std::string::npos;
                                        });
        // Only 8 is expected to log a message; 0 also leaves the code unchanged, but silently.
        EXPECT_EQ(logged, c.id24 > 7.f);
    }
}

// Step 3 and 6 words; the geometry hand-back word 22 is 3 when a change code altered one of
// the nine geometry inputs, else 2, and word 39 is cleared.
TEST(OutputSection, RunControlWordsAndGeometryHandback) {
    for (bool change : {false, true}) {
        SCOPED_TRACE(change);
        Output o;
        o.in(in::PromptsOff) = 1.f;
        // This and the 9s below are nonzero on purpose: the zeros expected after the run then
        // prove that the section cleared them.
        o.e.files.unitNos(5) = 55;
        o.e.run.rc(rc::StopFlag) = 1.f;
        // Starting from 4 shows that the word is counted up by one, not set to a fixed value.
        o.e.run.rc(rc::OutputSections) = 4.f;
        o.e.run.rc(rc::HandbackCleared39) = 9.f;
        o.e.run.rc(53) = 9.f;
        o.M(1, 2) = 34.f;  // front head type 34: its closure slot 19 is cleared
        o.M(3, 19) = 5.f;
        o.M(3, 20) = 5.f;
        // The injected step writes 16 to input 203, one of the geometry inputs, while the section
        // is running. Word 22 then has to be 3; without the write it is 2.
        if (change)
            o.steps.V_CHANGE = [](Engine& e, std::int64_t, std::int64_t&, std::int64_t,
                                  std::int64_t&) { e.input.cell(203) = 16.f; };
        o.run();
        EXPECT_EQ(o.e.files.unitNos(5), 0);
        EXPECT_EQ(o.M(14, 30), -5.f);
        EXPECT_EQ(o.e.run.rc(rc::OutputSections), 5.f);
        EXPECT_EQ(o.e.run.rc(rc::StopSeenByOutput), 1.f);
        EXPECT_EQ(o.e.run.rc(rc::UnitsSetUp), 1.f);
        EXPECT_EQ(o.e.run.rc(rc::GeometryHandback), change ? 3.f : 2.f);
        EXPECT_EQ(o.e.run.rc(rc::HandbackCleared39), 0.f);
        EXPECT_EQ(o.e.run.rc(53), 0.f);
        EXPECT_EQ(o.M(3, 19), 0.f);
        EXPECT_EQ(o.M(3, 20), 5.f) << "rear head type is not 34";
    }
}

// Closing result keys: for a unit with a tube bundle the shell and kettle rings and the
// tube values; for kind 5 the ring sets of slots 185 to 188 (only the second set here).
TEST(OutputSection, ClosingResultKeys) {
    {
        Output o;
        o.M(5, 184) = 3.f;
        o.M(3, 183) = 40.f;
        o.M(12, 37) = 0.1875f;
        o.run();
        const std::string r = o.resultsText();
        const auto a = r.find("StiffRingNumber,3.000000,0"), b = r.find("StiffRingODKLC,40.0"),
                   c = r.find("TubeProjFrTsh,0.187500,0");
        // npos is the largest size_t, so a < b would also pass with b missing; b < c fails in that
        // case. A missing c would pass b < c, hence its own check at the end.
        EXPECT_NE(a, std::string::npos) << r;
        EXPECT_LT(a, b);
        EXPECT_LT(b, c);
        EXPECT_EQ(c == std::string::npos, false) << r;
    }
    {
        Output o;
        o.e.master.M(cells::general::ExchangerKind) = 5.f;
        o.M(5, 184) = 2.f;
        o.M(2, 186) = 0.f;
        o.M(2, 188) = 1001.f;
        o.M(4, 188) = 0.5f;
        o.M(4, 186) = 9.f;  // no material in 186: its sizes are not taken
        // The same value as in the first unit, so the missing TubeProjFrTsh key below is due to
        // kind 5 and not to an empty cell.
        o.M(12, 37) = 0.1875f;
        o.run();
        const std::string r = o.resultsText();
        EXPECT_NE(r.find("StiffRingNumber,2.000000,0\n"), std::string::npos) << r;
        // Both lines are searched as one string, so they must be adjacent and in this order. The
        // 0.5 is the size set in slot 188; the 9 in slot 186 must not appear in its place.
        EXPECT_NE(r.find("StiffRingNumber2,1.000000,0\nStiffRingThk2,0.500000,0\n"),
                  std::string::npos)
            << r;
        EXPECT_EQ(r.find("KLC"), std::string::npos) << r;
        EXPECT_EQ(r.find("TubeProjFrTsh"), std::string::npos) << r;
    }
}

}  // namespace output_section_test
}  // namespace
}  // namespace kalvo
