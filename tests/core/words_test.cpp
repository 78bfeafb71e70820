// Word conversions and the trace test of a routine.

#include "core/words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "core/trace.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace words_test {

using test::caseTrace;
using test::show;

TEST(ToInt, TruncatesTowardZeroAndRefusesWhatNoIntegerHolds) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        long expected;
        const char* why;
    };
    // The limits are open at both ends. Floats just below 2^31 lie 128 apart, so 2147483520 (2^31
    // - 128) is the last one accepted. -2^31 is refused although a 32-bit int could hold it.
    const Case kCases[] = {
        {12.9f, 12, "toward zero"},
        {-12.9f, -12, "toward zero, negative"},
        {0.5f, 0, "below one"},
        {2147483520.f, 2147483520, "the largest float below 2^31"},
        {-2147483520.f, -2147483520, "its negative"},
        {2147483648.f, -7, "2^31 is outside"},
        {-2147483648.f, -7, "-2^31 is outside too"},
        {3e9f, -7, "3e9 from a job file"},
        {1e30f, -7, "1e30"},
        {kInf, -7, "infinity"},
        {-kInf, -7, "minus infinity"},
        {std::nanf(""), -7, "not a number"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, "the conversion rule",
                               {show("value", c.value), show("expected", c.expected)}));
        // The fallback -7 is a result no accepted row expects, so a refusal cannot pass for a real
        // conversion; with 0 it would look like the 0.5 row.
        EXPECT_EQ(toInt(c.value, -7), c.expected);
    }
    EXPECT_EQ(toInt(1e30f), 0) << "outside gives 0 unless told otherwise";
    EXPECT_EQ(toInt64(-2.5), -2);
    // 9.3e18 lies above 2^63, about 9.22e18, so the 64-bit conversion gives the fallback too.
    EXPECT_EQ(toInt64(9.3e18, -1), -1);
    EXPECT_EQ(toInt64(std::nan(""), -1), -1);
}

TEST(TrimRight, BlanksAndNulsAtTheEnd) {
    EXPECT_EQ(trimRight("AB  "), "AB");
    // The length 5 is passed because a view built from the bare literal would end at the first NUL
    // and hold just "AB". Here the tail is NUL, blank, NUL, so both kinds must be stripped in
    // mixed order.
    EXPECT_EQ(trimRight(std::string_view("AB\0 \0", 5)), "AB");
    EXPECT_EQ(trimRight(" A B"), " A B");
    EXPECT_EQ(trimRight("   "), "");
}

// Words 1 to 20 are the live trace words (word 1 "TRAC" when tracing), words 21 to 40 the
// saved copy (word 21 its trace word).
TEST(TraceCtl, ARoutineIsTracedWhenItsTagIsAmongTheWordsOfItsSet) {
    using W = TraceCtl::Words;
    struct Word {
        long number;
        const char* text;
    };
    struct Case {
        std::vector<Word> words;
        const char* tag;
        W set;
        bool traced;
        const char* why;
    };
    // A row is traced when its set's first word is "TRAC" and the tag stands in a later word of
    // that same set: 2 to 20 for Live, 22 to 40 for Saved. Rows at 20, 21, 40 and 41 pin the
    // edges.
    const Case kCases[] = {
        {{{1, "TRAC"}, {2, "MAWP"}}, "MAWP", W::Live, true, "the first requested tag"},
        {{{1, "TRAC"}, {20, "MAWP"}}, "MAWP", W::Live, true, "word 20, the last live tag"},
        {{{1, "TRAC"}, {21, "MAWP"}}, "MAWP", W::Live, false, "word 21 belongs to the copy"},
        {{{2, "MAWP"}}, "MAWP", W::Live, false, "tags without the trace word"},
        {{{1, "TRAC"}, {2, "ROUG"}}, "MAWP", W::Live, false, "another routine"},
        {{{1, "TRAC"}, {2, "PIP"}}, "PIP", W::Live, true, "a short tag is blank-padded"},
        {{{1, "TRAC"}, {2, "MAWP"}}, "MAWP", W::Saved, false, "live words, saved set asked"},
        {{{21, "TRAC"}, {23, "MAWP"}}, "MAWP", W::Saved, true, "the saved copy"},
        {{{21, "TRAC"}, {40, "MAWP"}}, "MAWP", W::Saved, true, "word 40, the last saved tag"},
        {{{21, "TRAC"}, {41, "MAWP"}}, "MAWP", W::Saved, false, "word 41 is past the copy"},
        {{{21, "TRAC"}, {23, "MAWP"}}, "MAWP", W::Live, false, "saved words, live set asked"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // A new object per row keeps the words set by one row from deciding the next.
        TraceCtl t;
        for (const auto& w : c.words) t.setWord(w.number, w.text);
        EXPECT_EQ(t.traced(c.tag, c.set), c.traced);
    }
}

TEST(TraceCtl, AScopeHoldsTheRoutineTagAndPutsTheCallersBack) {
    TraceCtl t;
    t.setWord(TraceCtl::kCurrentTag, "KMAI");
    {
        // The scope needs a name: an unnamed temporary would be destroyed at the end of its
        // statement, and the caller's tag would be back before the check.
        TraceScope outer(t, "ROUG");
        EXPECT_EQ(t.word(TraceCtl::kCurrentTag), "ROUG");
        {
            TraceScope inner(t, "PROP");
            EXPECT_EQ(t.word(TraceCtl::kCurrentTag), "PROP");
        }
        // The inner scope puts back the tag it found, "ROUG", not the outermost "KMAI", so nested
        // routines unwind one level at a time.
        EXPECT_EQ(t.word(TraceCtl::kCurrentTag), "ROUG");
    }
    EXPECT_EQ(t.word(TraceCtl::kCurrentTag), "KMAI");
    // Word numbers start at 1, so 0 is refused like 121. Word 41 in the table above is a valid
    // number that merely lies outside both sets.
    EXPECT_THROW(t.word(121), BlockIndexError);
    EXPECT_THROW(t.setWord(0, "X"), BlockIndexError);
}

}  // namespace words_test
}  // namespace
}  // namespace kalvo
