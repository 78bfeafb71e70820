// The detailed report of a RUVOZ-rule fixed tubesheet: which pages go out and in what order,
// the texts and markers chosen for them, the value-or-dash rows, the case limits, and that
// every installed page has a place for each field of its value line.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/records/ruvozfix.h"
#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "report/pagetext.h"
#include "report/tokens.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"
#include "support/page_markers.h"
#include "tubesheets/ruvoz/report/fixed_report.h"

namespace kalvo {
namespace {
namespace fixed_report_test {

namespace a = ruvozfix::a;
namespace b = ruvozfix::b;
namespace tb = ruvozfix::table;

// A page layer that keeps pages and report-page breaks in order: a page as its key, a
// break as "|", with the value line of each page.
struct PageLog final : PageLayer {
    // One entry in seq for each page or break, but one in lines for pages alone, so the two drift
    // apart by the number of breaks passed.
    std::vector<std::string> seq, lines;
    std::string secondLines;  // every page's second line, one after another
    void showPage(std::span<const char, 4>, std::span<char, 9> key, std::string_view valueLine,
                  std::string_view secondLine, std::span<char, 6>) override {
        // The key buffer has nine characters; the first eight are the page name the tests compare
        // with.
        seq.emplace_back(key.data(), 8);
        lines.emplace_back(valueLine);
        secondLines += secondLine;
    }
    void reportPageBreak() override { seq.emplace_back("|"); }
    void pageHook() override {}
    std::int32_t rtfEnabled() override { return 0; }
    // Value line of the first page printed under this key. n counts pages only, since a break adds
    // nothing to lines: in "|", V_CO0101, V_CO0102 the last is at position 2 of seq but takes
    // lines[1]. A key that was not printed gives an empty string, and a later print of the same
    // key is not seen until pages_ is reset.
    std::string line(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& s : seq) {
            if (s == key) return lines[n];
            if (s != "|") ++n;
        }
        return {};
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (const auto& s : seq)
            if (s != "|") k.push_back(s);
        return k;
    }
};

using test::fields;

// Cuts trailing blanks only; a text of nothing but blanks becomes the empty string.
std::string trimmed(std::string_view s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? "" : std::string(s.substr(0, last + 1));
}

// Each test edits two record images in memory through A() and B(), store() writes them under a
// pair of record keys, print() runs the report for one component, and pages_ keeps what came out.
class FixedReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        test::setUnits(e(), 2);
        e().report.tokens.unitSystem = 2;  // the report prints in SI units
        // vocab() looks its texts up through this same set, so the load has to come before the
        // first expected text is asked for.
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        e().platform.setPages(&pages_);
        baseCase();
    }
    // pages_ is declared after tree_ and so is destroyed first; without this the engine would
    // still point to a dead page layer while tree_ is taken down.
    void TearDown() override { e().platform.setPages(nullptr); }
    Engine& e() { return *tree_.e; }
    // Word numbers count from 1, as in the record: word 1 is element 0. Word 0 would index far
    // outside the array.
    float& A(long w) { return design_[static_cast<std::size_t>(w - 1)]; }
    float& B(long w) { return results_[static_cast<std::size_t>(w - 1)]; }
    // The front tubesheet in configuration "c", governing case 6 recorded, no band.
    void baseCase() {
        // Configuration 3 prints as "c". The band wall stays 0 from the zeroed array, which keeps
        // the band page out.
        A(a::ConfigurationCopy) = 3.f;
        A(a::PassIndex) = 1.f;
        A(a::PressureFactor) = 2.f;
        A(a::ThermalFactor) = 3.f;
        B(b::GoverningCase) = 6.f;
        B(b::GoverningMarker) = 2.f;
        B(b::TubePattern) = 1.f;
        B(b::ChannelCorrodedID) = 1000.f;
        B(b::EquivalentDiameter) = 812.5f;
        B(b::TubeAllowable293) = 120.f;
        B(b::TubeLimit294) = 180.f;
        B(ruvozfix::caseTable(tb::EquivalentPressure, 6)) = 1.81894f;
    }
    // Writes the A words under outKey and the B words under inKey. The images keep their values
    // afterwards, so a test can change a few words and store again with the rest as they were.
    void store(long outKey, long inKey) {
        std::int64_t status = 0;
        for (long w = 1; w <= ruvozfix::kRecordSize; ++w) {
            e().store.out(w) = design_[static_cast<std::size_t>(w - 1)];
            e().store.in(w) = results_[static_cast<std::size_t>(w - 1)];
        }
        DSKIO(e(), compstore::Write, compstore::FromOut, compstore::kMaxRecords, outKey, status);
        DSKIO(e(), compstore::Write, compstore::FromIn, compstore::kMaxRecords, inKey, status);
        // Both work areas are emptied so that the report can't pick up values left here and has to
        // read the stored records.
        e().store.out = {};
        e().store.in = {};
    }
    // Component 11 goes with the Front keys and 12 with the Rear keys. The flag is 1 even when no
    // page is printed, so a test must look at pages_ to know whether anything came out.
    std::int64_t print(std::int64_t component) {
        std::int64_t flag = 0;
        RTSCOD(e(), "DO ", component, flag);
        return flag;
    }
    std::vector<std::string> f(const std::string& key) { return fields(pages_.line(key)); }
    // Expected texts are looked up by section and entry, so the tests check which entry was picked
    // and not its wording.
    std::string vocab(int section, int entry) {
        return trimmed(VocabText("V_VVOS", e().report.vocab.setS.c, section, entry));
    }

    test::RunTree tree_;
    PageLog pages_;
    std::array<float, ruvozfix::kRecordSize> design_{}, results_{};
};

TEST_F(FixedReport, BaseCasePagesTextsAndMarkers) {
    store(ruvozfix::key::FrontOut, ruvozfix::key::FrontIn);
    // The x characters would turn up in secondLines if a page passed on the old second line
    // without clearing it.
    e().report.lines.secondLine.fill('x');  // left by an earlier writer
    EXPECT_EQ(print(11), 1);
    // Seven groups, each opened by a break, with no break after the last page.
    const std::vector<std::string> expected = {
        "|", "V_CO0101", "V_CO0102", "V_CO0103", "|", "V_CO0104", "V_CO0105", "V_CO0106",
        "|", "V_CO0107", "V_CO0108", "|", "V_CO0109", "V_CO0110", "|", "V_CO0111", "V_CO0112",
        "|", "V_CO0072", "V_CO0073", "|", "V_CO0076"};
    EXPECT_EQ(pages_.seq, expected);
    EXPECT_EQ(pages_.line("V_CO0112"), pages_.line("V_CO0111"));
    EXPECT_EQ(pages_.secondLines.find('x'), std::string::npos) << "no earlier second line";

    const auto p1 = f("V_CO0101");
    ASSERT_EQ(p1.size(), 32u);
    EXPECT_EQ(p1[0], vocab(1, 30)) << "governing case 6: entry 6 + 24";
    EXPECT_EQ(p1[1], trimmed(CompName(e(), 11)));
    EXPECT_EQ(p1[2], vocab(2, 23)) << "pass index 1";
    EXPECT_EQ(p1[3], vocab(2, 26)) << "governing marker 2";

    const auto p4 = f("V_CO0104");
    ASSERT_EQ(p4.size(), 40u);
    // Fields 1 to 7 are the governing marks of cases 1 to 7; only case 6 carries the stars.
    EXPECT_EQ(std::vector<std::string>(p4.begin() + 1, p4.begin() + 8),
              (std::vector<std::string>{"", "", "", "", "", "***", ""}));
    // Effective pressure of case 6: token E00L1400, four decimals in SI, no conversion.
    EXPECT_EQ(p4[33 + 5], "1.8189");

    // Case limits: the factors 2 (cases 1-3) and 3 (4-7); tube limits 120 and 180.
    const auto p5 = f("V_CO0105");
    ASSERT_EQ(p5.size(), 53u);
    // c counts from 0, so c < 3 means cases 1 to 3.
    for (int c = 0; c < 7; ++c) EXPECT_EQ(std::stof(p5[15 + c]), c < 3 ? 2.f : 3.f) << c;
    const auto p6 = f("V_CO0106");
    ASSERT_EQ(p6.size(), 58u);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(std::stof(p6[51 + c]), c < 3 ? 120.f : 180.f) << c;

    const auto p9 = f("V_CO0109");
    EXPECT_EQ(p9[4], "c");
    EXPECT_EQ(p9[21], "-") << "the dash before the equivalent diameter outside configuration a";

    // Row 4 holds an open quantity: "-"; row 7 the channel diameter with its length unit.
    const auto p3 = f("V_CO0103");
    ASSERT_EQ(p3.size(), 14u);
    EXPECT_EQ(p3[3], "-");
    EXPECT_EQ(p3[4], "-") << "no gasket diameter";
    // Kind E drops trailing zeros of its decimals.
    EXPECT_EQ(p3[6], "1000 " + trimmed(UnitLabel(1, 2)));

    const auto p72 = f("V_CO0072");
    ASSERT_EQ(p72.size(), 21u);
    EXPECT_EQ(p72[16], "C7.A2.8.1") << "tube pattern 1";
    EXPECT_EQ(p72[19], "C7.A2.8.1");
}

struct Variant {
    const char* why;
    float configuration, band, pattern, passIndex, governingMarker;
    // Only V_CO0062, V_CO0074 and V_CO0076 are compared; the first two depend on band and
    // configuration, the third closes each report.
    std::vector<std::string> lastPages;  // pages after V_CO0108's group, from V_CO0062 on
    const char* clause;
    const char* label;
    bool diameterFirst;
    int passEntry, governingEntry;  // entries of section 2 of the vocabulary
    const char* source;
};

TEST_F(FixedReport, ConfigurationAndBandChooseThePages) {
    // Patterns 2 and 2.5 lie on either side of the change of clause: 2 still gives C7.A2.8.1, 2.5
    // already C7.A2.8.2.
    const std::vector<Variant> table = {
        {"configuration b1 adds the flanged extension in the last group", 2.f, 0.f, 3.f, 2.f, 1.f,
         {"V_CO0074", "V_CO0076"}, "C7.A2.8.2", "b1", false, 24, 25,
         "group 7 condition; pass 2 and governing marker 1 pick entries 24 and 25"},
        {"a band thicker than 0 adds its page after the channel page", 3.f, 10.f, 2.f, 1.f, 2.f,
         {"V_CO0062", "V_CO0076"}, "C7.A2.8.1", "c", false, 23, 26,
         "group 3 condition; tube pattern 2 is still the first clause"},
        {"configuration a puts the equivalent diameter before the dash", 1.f, 0.f, 2.5f, 2.f, 2.f,
         {"V_CO0076"}, "C7.A2.8.2", "a", true, 24, 26, "row 22 of the calculation data"},
    };
    for (const auto& v : table) {
        SCOPED_TRACE(v.why);
        // Emptied for each row, because line() would otherwise return the page of the row before.
        pages_ = {};
        A(a::ConfigurationCopy) = v.configuration;
        B(b::BandWall) = v.band;
        B(b::TubePattern) = v.pattern;
        A(a::PassIndex) = v.passIndex;
        B(b::GoverningMarker) = v.governingMarker;
        store(ruvozfix::key::RearOut, ruvozfix::key::RearIn);
        EXPECT_EQ(print(12), 1);
        const auto keys = pages_.keys();
        std::vector<std::string> picked;
        for (const auto& k : keys)
            if (k == "V_CO0062" || k == "V_CO0074" || k == "V_CO0076") picked.push_back(k);
        EXPECT_EQ(picked, v.lastPages);
        // Still seven breaks: an optional page joins a group that is there already and opens none
        // of its own.
        EXPECT_EQ(std::count(pages_.seq.begin(), pages_.seq.end(), "|"), 7);
        EXPECT_EQ(f("V_CO0072")[16], v.clause);
        const auto p9 = f("V_CO0109");
        ASSERT_EQ(p9.size(), 25u);
        EXPECT_EQ(p9[4], v.label);
        EXPECT_EQ(p9[2], vocab(2, v.passEntry));
        EXPECT_EQ(p9[3], vocab(2, v.governingEntry));
        EXPECT_EQ(p9[0], trimmed(CompName(e(), 12)));
        // Fields 21 and 22 hold the dash and the diameter, and diameterFirst swaps them.
        EXPECT_EQ(p9[v.diameterFirst ? 22 : 21], "-");
        EXPECT_EQ(p9[v.diameterFirst ? 21 : 22], "812.5 " + trimmed(UnitLabel(1, 2)));
    }
}

TEST_F(FixedReport, NothingWithoutRecordOrComponent) {
    // Has to run before store(), while there is no record to read.
    EXPECT_EQ(print(11), 1) << "record 122 never written";
    EXPECT_TRUE(pages_.seq.empty());
    store(ruvozfix::key::FrontOut, ruvozfix::key::FrontIn);
    EXPECT_EQ(print(13), 1);
    EXPECT_TRUE(pages_.seq.empty());
}

// An unknown configuration, governing marker or governing case prints blanks, not the
// texts of the tubesheet printed before.
TEST_F(FixedReport, UnknownValuesPrintBlanksNotTheLastTubesheets) {
    store(ruvozfix::key::FrontOut, ruvozfix::key::FrontIn);
    // Leaves the texts of configuration c, marker 2 and case 6 behind in the report, so that a
    // text not reset for the second tubesheet would show.
    print(11);
    A(a::ConfigurationCopy) = 7.f;
    B(b::GoverningMarker) = 0.f;
    B(b::GoverningCase) = 0.f;
    store(ruvozfix::key::RearOut, ruvozfix::key::RearIn);
    // Drops the pages of component 11, which line() would find first.
    pages_ = {};
    print(12);
    const auto p1 = f("V_CO0101");
    EXPECT_EQ(p1[0], "") << "no governing case: blank title";
    EXPECT_EQ(p1[3], "");
    EXPECT_EQ(f("V_CO0103")[0], "");
    const auto p9 = f("V_CO0109");
    EXPECT_EQ(p9[4], "");
    EXPECT_EQ(p9[3], "");
    const auto p4 = f("V_CO0104");
    EXPECT_EQ(std::vector<std::string>(p4.begin() + 1, p4.begin() + 8),
              std::vector<std::string>(7, ""));
}

using test::markerCount;

TEST_F(FixedReport, InstalledPagesHoldEveryField) {
    // A band wall above 0 brings in V_CO0062 for all three configurations. pages_ is not reset
    // between them, so the pages add up.
    B(b::BandWall) = 10.f;
    for (const float config : {1.f, 2.f, 3.f}) {
        A(a::ConfigurationCopy) = config;
        store(ruvozfix::key::FrontOut, ruvozfix::key::FrontIn);
        print(11);
    }
    std::size_t n = 0, seen = 0;
    for (const auto& key : pages_.seq) {
        // A break has no value line, so it is skipped before n moves on; otherwise later keys
        // would be paired with the wrong lines.
        if (key == "|") continue;
        EXPECT_EQ(markerCount(e(), key), static_cast<int>(fields(pages_.lines[n++]).size()))
            << key;
        ++seen;
    }
    // The base case prints 15 pages and the band page makes 16; configuration b1 adds V_CO0074 for
    // 17, 49 in total. The count also keeps the loop from passing on an empty log.
    EXPECT_EQ(seen, 16u + 17u + 16u) << "V_CO0074 in configuration b1 only";
}

}  // namespace fixed_report_test
}  // namespace
}  // namespace kalvo
