// Blocks of words numbered from 1, fixed-width texts and the master array: every access
// outside a block is a fault that names the block and the word.

#include "core/block.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/slots.h"

#include <gtest/gtest.h>

#include <string>

#include "core/master.h"

namespace kalvo {
namespace {
namespace block_test {

// The fault of an access, or "" when there was none.
template <typename F>
std::string faultOf(F access) {
    try {
        access();
    } catch (const BlockIndexError& x) {
        // Only BlockIndexError is turned into text; another exception leaves the helper and fails
        // the test. The message is copied into a string because what() points to text that need
        // not outlive the handler.
        return x.what();
    }
    return "";
}

TEST(Block, WordsOneToNAndNothingElse) {
    Block<float, 3, "Sample"> b;
    b(1) = 1.5f;
    b(3) = 3.5f;
    EXPECT_EQ(b.w[0], 1.5f) << "word 1 is the first element";
    EXPECT_EQ(b.w[2], 3.5f);
    const auto& cb = b;
    EXPECT_EQ(cb(3), 3.5f);
    struct Case {
        long word;
        const char* fault;
    };
    constexpr Case kCases[] = {
        {0, "word 0 outside block Sample"},
        {4, "word 4 outside block Sample"},
        {-1, "word -1 outside block Sample"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(faultOf([&] { b(c.word) = 9.f; }), c.fault);
        EXPECT_EQ(faultOf([&] { (void)cb(c.word); }), c.fault);
    }
    EXPECT_EQ(b.w[0], 1.5f) << "a refused write leaves every word";
    // A block declared without a name reports itself as Block.
    EXPECT_EQ(faultOf([] {
                  Block<int, 2> unnamed;
                  unnamed(3) = 1;
              }),
              "word 3 outside block Block");
}

TEST(FixedText, AssignmentCutsAndPads) {
    struct Case {
        const char* text;
        const char* field;  // all five characters
        const char* trimmed;
    };
    constexpr Case kCases[] = {
        {"AB", "AB   ", "AB"},
        {"ABCDEFG", "ABCDE", "ABCDE"},
        {"", "     ", ""},
        {" A B ", " A B ", " A B"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        const FixedText<5> t(c.text);
        EXPECT_EQ(t.view(), c.field);
        EXPECT_EQ(t.trimmed(), c.trimmed);
        // Equality holds against the text without its padding, although view() shows all five
        // characters. Leading blanks still count: only the trailing ones are trimmed.
        EXPECT_TRUE(t == c.trimmed);
        EXPECT_EQ(t.isBlank(), std::string(c.trimmed).empty());
    }
    FixedText<5> t("ABCDE");
    EXPECT_EQ(t.at(1), 'A');
    EXPECT_EQ(t.at(5), 'E');
    EXPECT_EQ(faultOf([&] { t.at(0) = 'x'; }), "word 0 outside block FixedText");
    EXPECT_EQ(faultOf([&] { t.at(6) = 'x'; }), "word 6 outside block FixedText");
    EXPECT_EQ(t.view(), "ABCDE");
}

// Cell n of the master array is column c, slot s with n = 200 (c - 1) + s.
TEST(MasterArray, CellsByColumnAndSlot) {
    struct Case {
        MasterCell at;
        long cell;
        const char* why;
    };
    // Worked back, cell 3428 is column 18, slot 28: 200 x 17 + 28. The last cell is 200 x 30 + 200
    // = 6200.
    constexpr Case kCases[] = {
        {{1, 1}, 1, "the first cell"},
        {{1, 200}, 200, "the last slot of column 1"},
        {{2, 1}, 201, "column 2 starts after 200 slots"},
        {{col::OD, slot::Shell}, 401, "outside diameter of the shell"},
        {cells::general::ProgramCode, 134, "program code"},
        {cells::nozzle::PadOption1, 3428, "pad option, first"},
        {cells::nozzle::PadOption2, 3429, "pad option, second"},
        {cells::nozzle::PadOption3, 3430, "pad option, third"},
        {{31, 200}, 6200, "the last cell"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // A new array for each row: the sum below equals 7.5 only while the other cells still hold
        // their initial 0, so a write that also reached a second cell would show.
        MasterArray m;
        m.M(c.at) = 7.5f;
        // data() counts from 0 and cells from 1, hence the - 1.
        EXPECT_EQ(m.data()[c.cell - 1], 7.5f);
        EXPECT_EQ(m.M(c.at.column, c.at.slot), 7.5f);
        float sum = 0.f;
        for (long n = 0; n < MasterArray::kCells; ++n) sum += m.data()[n];
        EXPECT_EQ(sum, 7.5f) << "no other cell written";
    }
}

TEST(MasterArray, AColumnOrSlotOutsideIsAFaultNotAnotherCell) {
    struct Case {
        long column, slot;
        const char* why;
    };
    // By the formula alone the first two rows would land inside the array: {1, 201} gives 201, the
    // cell of {2, 1}, and {2, 0} gives 200, the cell of {1, 200}. A check of the flat number
    // against 1 to 6200 would let both through, so column and slot each need a range check of
    // their own.
    constexpr Case kCases[] = {
        {1, 201, "slot 201 of column 1 is not cell 201"},
        {2, 0, "slot 0 of column 2 is not cell 200"},
        {0, 1, "column 0"},
        {32, 1, "column 32"},
        {1, -5, "a negative slot"},
    };
    MasterArray m;
    const MasterArray& cm = m;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        const std::string fault = faultOf([&] { m.M(c.column, c.slot) = 1.f; });
        EXPECT_NE(fault.find("outside block MasterArray"), std::string::npos) << fault;
        EXPECT_NE(faultOf([&] { (void)cm.M(MasterCell{c.column, c.slot}); }), "");
    }
    // These are the two cells the first two rows would have hit; both must still be 0 after the
    // refused writes.
    EXPECT_EQ(m.M(2, 1), 0.f);
    EXPECT_EQ(m.M(1, 200), 0.f);
}

}  // namespace block_test
}  // namespace
}  // namespace kalvo
