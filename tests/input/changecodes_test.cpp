// Change codes: keyword lookup, the lines of a job applied to the input cells and the
// master array, include files with their resume rule, data words, the trace and unit
// directives, and the faulty entries that leave the rest of their line out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine.h"
#include "input/changecodes.h"
#include "input/keywords.h"
#include "support/case_trace.h"
#include "support/fakes/page_recorder.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace changecodes_test {

// Cell numbers start at 1, with 200 to each step of the first index of M. Cell 324 gives 323 / 200
// + 1 = 2 and 323 % 200 + 1 = 124, so M(2, 124); cell 2323 gives M(12, 123). Taking off 1 first
// keeps cell 200 in the first block, at M(1, 200).
float& cell(Engine& e, long c) {
    return e.master.M((c - 1) / 200 + 1, (c - 1) % 200 + 1);
}

class ChangeCodes : public ::testing::Test {
  protected:
    test::RunTree tree;
    Engine& e = *tree.e;
    // V_CHANGE gets both and they are read back after the run. No test expects the -1, so a wanted
    // 0 shows that the call has written the word.
    std::int64_t unitChange = -1, unitValue = 0;

    void lines(std::initializer_list<const char*> ls) {
        long k = 1;
        for (const char* l : ls) e.input.texts.changeCodeLines(k++) = FixedText<80>(l);
    }
    void include(const std::string& name, const std::string& text) {
        test::writeFile(tree.job + name + ".VMI", text);
    }
    void run() { V_CHANGE(e, 1, unitChange, chg::AllGroups, unitValue); }
    std::vector<std::string> logsWith(std::string_view part) const {
        std::vector<std::string> out;
        for (const auto& l : tree.host.logs)
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST(ChangeKeywordLookup, GroupSeven) {
    // position 0: the table does not pin it, any position is right.
    struct Case {
        const char* word;
        std::int64_t position, id, cell;
    };
    // The id addresses the input cell and the cell number the master array: LANG, with 24 and 929,
    // is checked at both places in LanguageEntryIsCheckedThenStored. "measure" and "e127" show
    // that lower case is found, and "measure" also that letters after MEAS do not matter.
    const Case cases[] = {
        {"FILE", 94, 0, 0},  {"LANG", 104, 24, 929},  {"HEAT", 0, 79, 0},
        {"NNTD", 0, 0, 674}, {"NZLC", 0, 1918, 2463}, {"measure", 4, 1, 724},
        {"XXXX", 3, 0, 123}, {"XLEN", 0, 2184, 2184}, {"e127", 0, 2327, 2327},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        std::int64_t id = -1, position = -1, cellOut = -1;
        KEYLUK(chg::AllGroups, c.word, id, position, cellOut);
        if (c.position != 0) {
            EXPECT_EQ(position, c.position);
        }
        EXPECT_GT(position, 0);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(cellOut, c.cell);
    }
    // 77 stands for a value the caller already holds. A miss sets id and position to 0 but not the
    // cell, so a caller has to test the position.
    std::int64_t id = -1, position = -1, cellOut = 77;
    KEYLUK(chg::AllGroups, "BOGU", id, position, cellOut);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(cellOut, 77) << "a keyword not found leaves the cell output";
}

// The second copies sit where the table pins them and a lookup stops at the first.
TEST(ChangeKeywordLookup, SecondCopiesAndGroups) {
    std::int64_t id = 0, position = 0, c = 0;
    KEYLUK(chg::AllGroups, "RTCJ", id, position, c);
    EXPECT_LT(position, 300) << "the group 2 copy comes first";
    // The same word leads to the later copy once the search is held to group 4, so the group
    // argument decides which copy a caller gets.
    KEYLUK(4, "RTCJ", id, position, c);
    EXPECT_EQ(position, 535);
    KEYLUK(4, "FBFA", id, position, c);
    EXPECT_EQ(position, 540);
    EXPECT_EQ(c, 819);
    KEYLUK(4, "WBFG", id, position, c);
    EXPECT_EQ(position, 553);
    KEYLUK(5, "NZLA", id, position, c);
    EXPECT_EQ(position, 611);
    KEYLUK(5, "NZEL", id, position, c);
    EXPECT_EQ(position, 628);
    KEYLUK(2, "SSTP", id, position, c);
    EXPECT_EQ(position, 0) << "SSTP is in group 1 only";
    KEYLUK(chg::AllGroups, "    ", id, position, c);
    EXPECT_EQ(position, 0) << "fillers are never found";
}

// The job of the three lines: a faulty second line is left out from its first entry, the
// others are applied.
TEST_F(ChangeCodes, FaultyLineIsLeftOutAndTheOthersApply) {
    lines({"sstp=300,TSTP=450", "BOGUS=1,OTLM=24.5", "CODE=3"});
    run();
    EXPECT_EQ(cell(e, 324), 300.f);
    // An applied entry goes to two places, the input cell of the keyword's id and the master cell,
    // so both are checked; for SSTP these are 11 and 324.
    EXPECT_EQ(e.input.cell(11), 300.f);
    EXPECT_EQ(cell(e, 325), 450.f);
    EXPECT_EQ(cell(e, 2638), 0.f) << "OTLM stands after the fault";
    EXPECT_EQ(e.input.cell(1159), 0.f);
    EXPECT_EQ(cell(e, 2323), 3.f);
    EXPECT_EQ(unitChange, 0);
    EXPECT_EQ(logsWith(" V_CHANGE - Processing change codes").size(), 1u);
    const auto skipped = logsWith("change-code line");
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0],
              " V_CHANGE - change-code line 2 not applied from entry 1: BOGUS=1,OTLM=24.5");
    EXPECT_EQ(std::count(tree.host.texts.begin(), tree.host.texts.end(), skipped[0]), 1);
}

TEST_F(ChangeCodes, FaultyEntriesKeepWhatWasAppliedBefore) {
    struct Case {
        const char* line;
        float sstp;
        const char* why;
    };
    // The leading SSTP=5 has to stay, and a TSTP=1 after the fault must not arrive. In the third
    // row 3E10 is above 2^31 = 2147483648.
    const Case cases[] = {
        {"SSTP=5,MEAS 2,TSTP=1", 5.f, "MEAS 2 is one word with no number after it"},
        {"SSTP=5,MEAS=4,TSTP=1", 5.f, "no unit system 4"},
        {"SSTP=5,XXXX=3E10,TSTP=1", 5.f, "no integer part below 2^31"},
        {"SSTP=5,LANG=7,TSTP=1", 5.f, "no language 7"},
        {"SSTP=5,TSTP=X", 5.f, "a word where the number stands"},
        {"SSTP=5,FILE=../X,TSTP=1", 5.f, "a name outside the job folder"},
        {"SSTP=5,FILE=NOFILE,TSTP=1", 5.f, "no such include file"},
        {"SSTP=5,XR,1,TSTP=1", 5.f, "a data word outside an include file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // One engine serves all rows, so the cells and logs of the row before are cleared.
        // Otherwise an old 5 in cell 324 would pass for a new one and the log count would grow
        // past 1.
        cell(e, 324) = 0.f;
        cell(e, 325) = 0.f;
        tree.host.logs.clear();
        lines({c.line});
        run();
        EXPECT_EQ(cell(e, 324), c.sstp);
        EXPECT_EQ(cell(e, 325), 0.f);
        EXPECT_EQ(logsWith("change-code line 1 not applied").size(), 1u);
        EXPECT_FALSE(e.files.units.connected(60)) << "the include unit is released";
    }
}

TEST_F(ChangeCodes, UnitEntry) {
    cell(e, 724) = 1.f;
    lines({"MEAS=1"});
    run();
    EXPECT_EQ(unitChange, 0) << "the run is in unit system 1 already";
    EXPECT_EQ(unitValue, 1);
    lines({"measure=2.7,BOLT=1"});
    run();
    // 2.7 counts as its integer part, 2. That differs from the 1 in cell 724, so the change word
    // gives the new system instead of 0.
    EXPECT_EQ(unitChange, 2);
    EXPECT_EQ(unitValue, 2);
    EXPECT_EQ(cell(e, 724), 1.f) << "MEAS writes no cell";
    EXPECT_EQ(e.input.cell(1), 0.f);
    EXPECT_EQ(cell(e, 2501), 1.f);
}

TEST_F(ChangeCodes, TraceEntry) {
    lines({"XXXX=10"});
    run();
    const TraceCtl& t = e.run.trace;
    EXPECT_EQ(t.word(1), "TRAC");
    EXPECT_EQ(t.word(2), "DBUG");
    EXPECT_EQ(t.word(21), "TRAC");
    EXPECT_EQ(t.word(22), "DBUG");
    EXPECT_EQ(cell(e, 123), 0.f);

    // Without the reset, the DBUG left by XXXX=10 would still stand in word 2 when XXXX=8 is
    // judged.
    e.run.trace = TraceCtl{};
    lines({"XXXX=8"});
    run();
    EXPECT_EQ(t.word(1), "TRAC");
    EXPECT_EQ(t.word(2), "    ") << "8 chooses no tag";
}

TEST_F(ChangeCodes, LanguageEntryIsCheckedThenStored) {
    lines({"LANG=1"});
    run();
    EXPECT_EQ(e.input.cell(24), 1.f) << "English has its data file";
    EXPECT_EQ(cell(e, 929), 1.f);
    // A refused language must leave the earlier 1 in place, so the check has to come before the
    // store.
    lines({"LANG=2"});
    run();
    EXPECT_EQ(e.input.cell(24), 1.f) << "no French data file in the installation";
}

TEST_F(ChangeCodes, IncludeFileWithTheResumeRule) {
    include("INC1", "SSTP=150\n");
    lines({"SSTP=100,FILE=INC1,TSTP=200"});
    run();
    EXPECT_EQ(cell(e, 324), 150.f);
    EXPECT_EQ(cell(e, 325), 200.f);
    EXPECT_TRUE(logsWith("not applied").empty());
    EXPECT_FALSE(e.files.units.connected(60));
}

TEST_F(ChangeCodes, IncludeEndsAtABlankLineAndNestedFilesTakeThePlace) {
    include("OUTER", "tstp=7\nFILE=INNER\nSSTP=99\n");
    include("INNER", "OTLM=3\n\nSSTP=98\n");
    // CODE=2 shows that only the rest of OUTER is given up: the job goes on with its own next line
    // once INNER has ended.
    lines({"FILE=OUTER", "CODE=2"});
    run();
    EXPECT_EQ(cell(e, 325), 7.f) << "include lines are upper-cased";
    EXPECT_EQ(cell(e, 2638), 3.f);
    EXPECT_EQ(cell(e, 324), 0.f) << "a blank line ends INNER; OUTER is not taken up again";
    EXPECT_EQ(cell(e, 2323), 2.f);
    EXPECT_TRUE(logsWith("not applied").empty());
}

TEST_F(ChangeCodes, AnIncludeFileThatNamesItselfIsRefused) {
    include("INC2", "FILE=INC2\n");
    // Following the name would go round without end. The refusal has to act like other faulty
    // entries: one message, the unit released, the next line applied.
    lines({"FILE=INC2", "SSTP=1"});
    run();
    EXPECT_EQ(logsWith("change-code line 1 not applied").size(), 1u);
    EXPECT_EQ(cell(e, 324), 1.f) << "line 2 still applies";
    EXPECT_FALSE(e.files.units.connected(60));
}

TEST_F(ChangeCodes, DataWords) {
    include("XR", "XR,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\nSSTP=4\n");
    lines({"FILE=XR"});
    run();
    // map[k] is the master cell that takes number k + 1 of the list. The numbers go slot by slot
    // into columns 3, 4 and 9: 402 is M(3, 2), 602 is M(4, 2) and 1602 is M(9, 2). Slot 1 has no
    // column 3 entry, and from slot 5 on column 9 drops out. Numbers 18 to 20 fill up the list and
    // are not looked at.
    const long map[] = {601, 1601, 402, 602, 1602, 403, 603, 1603, 404,
                        604, 1604, 405, 605, 406,  606, 407, 607};
    for (long k = 0; k < 17; ++k) EXPECT_EQ(cell(e, map[k]), static_cast<float>(k + 1)) << k;
    EXPECT_EQ(cell(e, 324), 4.f) << "after a full list the next line holds entries again";

    include("XY", "XY,1,2\n3\nDA,5\n");
    lines({"FILE=XY"});
    run();
    EXPECT_EQ(e.run.optionValues.options(2), 1.f);
    EXPECT_EQ(e.run.optionValues.options(3), 2.f);
    EXPECT_EQ(e.run.optionValues.options(4), 3.f) << "a list goes on over the next line";
    EXPECT_EQ(e.run.optionValues.options(1), 0.f);
}

TEST_F(ChangeCodes, GuardWordSkipsEverything) {
    e.run.rc(3) = 2.f;
    e.run.rc(10) = 5.f;
    lines({"SSTP=1"});
    run();
    EXPECT_EQ(cell(e, 324), 0.f);
    EXPECT_EQ(e.run.rc(10), 5.f);
    EXPECT_EQ(logsWith(" V_CHANGE - Processing change codes").size(), 1u);
}

// Body flanges: number 1 to column 3 of the flange's own slot, the others to the slots of
// FlangeCellSlots (flange 1: 31 and 101).
TEST_F(ChangeCodes, FlangeListEntry) {
    // Each number equals its place in the list, so the value found in a cell tells which entry
    // arrived there.
    applyFlangeList(e, 17, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(e.master.M(3, 17), 1.f);
    EXPECT_EQ(e.master.M(6, 101), 2.f);
    EXPECT_EQ(e.master.M(3, 31), 3.f);
    EXPECT_EQ(e.master.M(6, 31), 4.f);
    EXPECT_EQ(e.master.M(3, 101), 5.f);
    EXPECT_EQ(e.master.M(5, 101), 6.f);
    EXPECT_EQ(e.master.M(8, 17), 7.f);
    EXPECT_EQ(e.master.M(12, 17), 8.f);
    EXPECT_EQ(e.master.M(14, 10), 0.f) << "design code 1";
    cell(e, 2323) = 3.f;
    // Slot 23 is six above slot 17, but 36 and 105 are only five and four above 31 and 101, so
    // these slots cannot be reckoned by a fixed step. With cell 2323 at 3, numbers 7 and 8 reach
    // columns 14 and 15 of slot 16.
    applyFlangeList(e, 23, {1, 2, 3, 4, 5, 6, 7, 8});  // flange 7: slots 36 and 105
    EXPECT_EQ(e.master.M(3, 36), 3.f);
    EXPECT_EQ(e.master.M(6, 105), 2.f);
    EXPECT_EQ(e.master.M(14, 16), 7.f);
    EXPECT_EQ(e.master.M(15, 16), 8.f);
}

TEST_F(ChangeCodes, SupportListEntry) {
    e.master.M(2, 48) = 1.f;  // only support 48 has a material
    // The first number goes to column 4 of a support that has a material in column 2, the others
    // to slot 121, not in column order: numbers 2, 4, 5, 6 and 7 go to columns 3, 7, 8, 9 and 6.
    applySupportList(e, {9, 2, 0, 4, 5, 6, 7, -8});
    EXPECT_EQ(e.master.M(4, 48), 9.f);
    EXPECT_EQ(e.master.M(4, 47), 0.f);
    EXPECT_EQ(e.master.M(3, 121), 2.f);
    EXPECT_EQ(e.master.M(5, 121), 0.f) << "0 is not put in";
    EXPECT_EQ(e.master.M(7, 121), 4.f);
    EXPECT_EQ(e.master.M(8, 121), 5.f);
    EXPECT_EQ(e.master.M(9, 121), 6.f);
    EXPECT_EQ(e.master.M(6, 121), 7.f);
    EXPECT_EQ(e.master.M(4, 121), 0.f) << "a negative number is not put in";
}

// The pages of a fault: the error page with the lines of the faulty line's page, the
// include and language failure pages first where they apply.
TEST_F(ChangeCodes, FaultPages) {
    test::PageRecorder pages;
    e.platform.setPages(&pages);
    e.input.texts.changeCodeLines(12) = FixedText<80>("SSTP=1,FILE=NOPE");
    e.input.texts.changeCodeLines(13) = FixedText<80>("LANG=9");
    run();
    ASSERT_EQ(pages.pages.size(), 4u);
    EXPECT_EQ(pages.pages[0].key.substr(0, 8), "G_MA0058");
    EXPECT_EQ(pages.pages[0].code.substr(0, 3), "PPU");
    EXPECT_NE(pages.pages[0].valueLine.find("NOPE"), std::string::npos);
    EXPECT_EQ(pages.pages[1].key.substr(0, 8), "G_MA0065");
    EXPECT_NE(pages.pages[1].valueLine.find("SSTP=1,FILE=NOPE"), std::string::npos)
        << "line 12 is on page 2";
    EXPECT_NE(pages.pages[1].valueLine.find("FILE"), std::string::npos);
    EXPECT_EQ(pages.pages[2].key.substr(0, 8), "G_MA0067");
    EXPECT_EQ(pages.pages[2].code.substr(0, 3), "PFU");
    EXPECT_EQ(pages.pages[3].key.substr(0, 8), "G_MA0065");
    EXPECT_EQ(cell(e, 324), 1.f);
}

TEST_F(ChangeCodes, PageReplies) {
    test::PageRecorder pages;
    e.platform.setPages(&pages);
    pages.reply = "3";
    lines({"BOGU=1", "SSTP=2"});
    run();
    EXPECT_EQ(pages.pages.size(), 1u);
    EXPECT_EQ(cell(e, 324), 0.f) << "reply 3 ends the change codes";

    // A page reply that only turns pages is capped; the faulty line is then left out.
    pages.pages.clear();
    pages.reply = "8";
    run();
    EXPECT_LE(pages.pages.size(), 110u);
    EXPECT_EQ(pages.pages.back().key.substr(0, 8), "G_MA0016");
    EXPECT_EQ(cell(e, 324), 2.f);
    // The logs are not cleared between the two runs, so a count of 1 also shows that the run ended
    // by reply 3 logged no skipped line.
    EXPECT_EQ(logsWith("change-code line 1 not applied").size(), 1u);
}

TEST_F(ChangeCodes, EditingPageFirstInModeZero) {
    test::PageRecorder pages;
    e.platform.setPages(&pages);
    lines({"SSTP=6"});
    V_CHANGE(e, 0, unitChange, chg::AllGroups, unitValue);
    ASSERT_EQ(pages.pages.size(), 1u);
    EXPECT_EQ(pages.pages[0].key.substr(0, 8), "G_MA0016");
    EXPECT_EQ(cell(e, 324), 6.f) << "an unanswered editing page leaves the lines to run";
}

TEST_F(ChangeCodes, NextWordOfAReplyText) {
    // The pieces are joined with + because a hex escape takes in every hex digit after it:
    // "\x03CDE" in one literal would be a single escape, not a mark and three letters.
    const std::string text = std::string("AB\x03") + "\x03" + "CDE\x03" + "\x19";
    std::array<char, 80> f;
    // A 1 starts at the beginning of the text and a 0 goes on from the position the last call
    // kept, so these calls depend on their order. The result is the field's length, which is 0
    // both for an empty field and at the end mark.
    EXPECT_EQ(NXTWRD(e, 1, text, f), 2);
    EXPECT_EQ(std::string(f.data(), 3), "AB ");
    EXPECT_EQ(NXTWRD(e, 0, text, f), 0) << "an empty field";
    EXPECT_EQ(NXTWRD(e, 0, text, f), 3);
    EXPECT_EQ(NXTWRD(e, 0, text, f), 0) << "the end mark";
    EXPECT_EQ(NXTWRD(e, 0, text, f), 2) << "and the position is back at 1";
}

}  // namespace changecodes_test
}  // namespace
}  // namespace kalvo
