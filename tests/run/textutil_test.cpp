// Text and array helpers: moves, fills and searches, and that none of them reaches outside
// the arrays it is given.

#include "run/textutil.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "engine.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace textutil_test {

using test::FakeHost;

// Here n is the number of leading characters to look at, and the result is the position of the
// last non-blank among them, counted from 1, or 0 if there is none.
struct LentrmCase {
    std::int64_t n;
    const char* text;
    std::int64_t expected;
    const char* why;
};
// For "AB  C     " the trailing blanks are passed over back to C at position 5. The blanks between
// B and C lie before it and play no part.
constexpr LentrmCase kLentrm[] = {
    {10, "AB  C     ", 5, "inner blanks do not end the text"},
    {3, "ABCDEF", 3, "only the first n characters count"},
    {5, "     ", 0, "all blank"},
    {0, "ABC", 0, "n of 0"},
    {-4, "ABC", 0, "negative n"},
    {20, "AB", 2, "n beyond the text reads only the text"},
    {5, "A   B", 5, "last character non-blank"},
};

TEST(Lentrm, LastNonBlank) {
    for (const auto& c : kLentrm) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(LENTRM(c.n, c.text), c.expected);
    }
}

// Positions count from 1, end is the last position the match may cover, and m says how many
// characters of the pattern are compared. The result is the start of the match, or 0.
struct StrfndCase {
    const char* text;
    std::int64_t start, end;
    const char* pattern;
    std::int64_t m, step, expected;
    const char* why;
};
// Going forward, the last start is end - m + 1: in "ABCXY" an end of 5 allows start 4, an end of 4
// only start 3, so XY is missed. Going backward, the search runs towards position 1 whatever end
// says: from 5 with end 7 it finds 3.
constexpr StrfndCase kStrfnd[] = {
    {"ABXYZXY", 1, 7, "XY", 2, 1, 3, "first occurrence from 1"},
    {"ABXYZXY", 4, 7, "XY", 2, 1, 6, "first occurrence from 4, ending at the end position"},
    {"ABXYZXY", 1, 7, "Y", 1, 1, 4, "single character"},
    {"ABXYZXY", 6, 7, "XY", 2, -1, 6, "backward from 6"},
    {"ABXYZXY", 5, 7, "XY", 2, -1, 3, "backward from 5"},
    {"ABCXY", 1, 5, "XY", 2, 1, 4, "last candidate start is end - m + 1"},
    {"ABCXY", 1, 4, "XY", 2, 1, 0, "end 4 leaves no room for XY at 4"},
    {"ABXY", 3, 2, "XY", 2, 1, 3, "the first candidate is tried whatever end says"},
    {"ABCDEF", 1, 6, "XY", 2, 1, 0, "absent"},
    {"ABXQ", 1, 4, "XYZ", 1, 1, 3, "only the first m characters of the pattern"},
    {"XYXY", 1, 4, "XY", 2, 2, 1, "step 2 from 1"},
    {"AXYXY", 1, 5, "XY", 2, 2, 0, "step 2 from 1 skips the even starts"},
    // A step of 0 would try the same candidate for ever: only the first is tried.
    {"ABXY", 1, 4, "XY", 2, 0, 0, "step 0, no match at the start"},
    {"ABXY", 3, 4, "XY", 2, 0, 3, "step 0, match at the start"},
    // Positions outside the text are never read; they simply do not match.
    {"ABXY", 1, 100, "XY", 2, 1, 3, "end far beyond the text"},
    {"AB", 1, 100, "XY", 2, 1, 0, "end far beyond a text without the pattern"},
    {"XYAB", 0, 4, "XY", 2, 1, 1, "start 0 is no candidate, the next one is"},
    {"XY", 9, 20, "XY", 2, -1, 1, "backward from beyond the text"},
    {"AB", 1, 2, "ABC", 3, 1, 0, "m longer than the text"},
    {"AB", 1, 2, "AB", 5, 1, 0, "m longer than the pattern"},
};

TEST(Strfnd, ForwardAndBackward) {
    for (const auto& c : kStrfnd) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(STRFND(c.text, c.start, c.end, c.pattern, c.m, c.step), c.expected);
    }
}

TEST(Movew, CopiesWholeWordsFromBytePositions) {
    std::vector<float> src(300);
    // As each word holds its own number, a copied value tells which source word it came from.
    std::iota(src.begin(), src.end(), 1.f);  // word k (1-based) holds k

    struct Case {
        // The count is in bytes, and p and q are byte positions from 1 in source and destination.
        // The list expect only samples some words; copied gives the full number that must have
        // changed.
        std::int64_t count, p, q;
        std::vector<std::pair<int, float>> expect;  // (destination word from 0, value)
        int copied;
        const char* why;
    };
    // The word offset from 0 comes out as position / 4, truncated: 401 gives 100, so the first
    // value is 101, and 1041 gives 260. Position -7 gives -1, so the first of its two words lies
    // before the source and is skipped, and source word 1 lands in destination word 1 from 0.
    const Case cases[] = {
        {400, 401, 1, {{0, 101.f}, {99, 200.f}}, 100, "source words 101-200 to words 1-100"},
        {6, 1, 1, {{0, 1.f}}, 1, "6 bytes copy one word"},
        {3, 1, 1, {}, 0, "fewer than 4 bytes copy nothing"},
        {-8, 1, 1, {}, 0, "negative count"},
        {8, 1041, 9, {{2, 261.f}, {3, 262.f}}, 2, "byte 1041 is word 260 from 0"},
        {400, 1161, 1, {{0, 291.f}, {9, 300.f}}, 10, "the source ends after 10 words"},
        {8, -7, 1, {{1, 1.f}}, 1, "a word before the source is left out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Only the first 100 of the 120 words are handed over; the other 20 are there to catch a
        // write past the end. The source has no -1, so that value marks a word as untouched.
        std::vector<float> dst(120, -1.f);
        MOVEW(c.count, src, c.p, std::span<float>(dst).first(100), c.q);
        for (const auto& [i, v] : c.expect) EXPECT_EQ(dst[static_cast<std::size_t>(i)], v) << i;
        const auto untouched = std::count(dst.begin(), dst.end(), -1.f);
        EXPECT_EQ(untouched, 120 - c.copied);
    }
}

TEST(Movew, StopsAtTheEndOfTheDestination) {
    std::vector<float> src(300, 5.f);
    std::vector<float> dst(60, 0.f);
    // The 4000 bytes ask for 1000 words, more than either array has. The 50 words of the
    // destination are the tighter limit.
    MOVEW(4000, src, 1, std::span<float>(dst).first(50), 1);
    EXPECT_EQ(std::count(dst.begin(), dst.end(), 5.f), 50);
    EXPECT_EQ(dst[50], 0.f);
}

TEST(Movew, OverlappingForwardMoveRepeatsTheLeadingWord) {
    // One word at a time from the first: moving words 1-4 onto 2-5 of the same array
    // carries word 1 along.
    std::array<std::int32_t, 8> a{1, 2, 3, 4, 5, 6, 7, 8};
    // The 16 bytes are four words, and byte 5 is the second word. Each step reads the 1 that the
    // step before has just written; a copy that allowed for overlap would give 1, 1, 2, 3, 4
    // instead.
    MOVEW(16, std::span<const std::int32_t>(a), 1, std::span<std::int32_t>(a), 5);
    EXPECT_EQ(a, (std::array<std::int32_t, 8>{1, 1, 1, 1, 1, 6, 7, 8}));
    // Onto an earlier position the words move as they are; onto themselves nothing changes.
    std::array<std::int32_t, 8> b{1, 2, 3, 4, 5, 6, 7, 8};
    // Moving down, each word is read before it is overwritten, so 2 to 5 arrive intact and the old
    // fifth word stays behind as a second 5.
    MOVEW(16, std::span<const std::int32_t>(b), 5, std::span<std::int32_t>(b), 1);
    EXPECT_EQ(b, (std::array<std::int32_t, 8>{2, 3, 4, 5, 5, 6, 7, 8}));
    MOVEW(32, std::span<const std::int32_t>(b), 1, std::span<std::int32_t>(b), 1);
    EXPECT_EQ(b, (std::array<std::int32_t, 8>{2, 3, 4, 5, 5, 6, 7, 8}));
}

TEST(Fill, FillsTheFirstNAndNoMore) {
    struct Case {
        std::int64_t n;
        int filled;
    };
    // A count of zero or less fills nothing, and 100 is held to the 10 elements of the span.
    // Element 10 of the larger array lies just behind the span and must stay 0.
    for (const Case c : {Case{5, 5}, Case{0, 0}, Case{-3, 0}, Case{100, 10}}) {
        SCOPED_TRACE(c.n);
        std::array<float, 12> a{};
        FILLR(std::span<float>(a).first(10), c.n, 2.5f);
        EXPECT_EQ(std::count(a.begin(), a.end(), 2.5f), c.filled);
        EXPECT_EQ(a[10], 0.f);
    }

    std::vector<float> words(600, 3.f);
    // An integer fill of a float array works here because the integer 0 and the float 0 have the
    // same four bytes.
    FILLI(words, 500, 0);
    EXPECT_EQ(std::count(words.begin(), words.end(), 0.f), 500);
    EXPECT_EQ(words[500], 3.f);  // word 501

    // The 4 bytes go in unchanged: the pattern of 1.0 in an integer lands as 1.0.
    std::array<float, 3> r{};
    FILLI(r, 2, std::int32_t{0x3F800000});
    EXPECT_EQ(r, (std::array<float, 3>{1.f, 1.f, 0.f}));

    std::array<std::int32_t, 4> ints{};
    // The count of 9 is cut to the four elements there are.
    FILLI(ints, 9, -1);
    EXPECT_EQ(ints, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
}

struct MovecCase {
    std::int64_t n;
    const char* source;
    std::int64_t sourcePos;
    const char* dest;
    std::int64_t destPos;
    const char* expected;
    const char* why;
};
// A position outside either text is skipped but still uses up its turn. With three characters from
// source position 0, the first turn copies nothing, then A goes to position 2 and B to position 3,
// which gives "xAB".
constexpr MovecCase kMovec[] = {
    {3, "ABCDEF", 2, "xxxxx", 1, "BCDxx", "three characters from position 2"},
    {0, "ABC", 1, "xxx", 1, "xxx", "n of 0"},
    {-2, "ABC", 1, "xxx", 1, "xxx", "negative n"},
    {4, "ABCDEF", 4, "xxxxx", 3, "xxDEF", "the source ends after three characters"},
    {5, "ABCDEF", 1, "xxx", 2, "xAB", "the destination ends after two characters"},
    {3, "ABC", 0, "xxx", 1, "xAB", "position 0 of the source is left out"},
};

TEST(Movec, CopiesWithinBothTexts) {
    for (const auto& c : kMovec) {
        SCOPED_TRACE(c.why);
        FakeHost host;
        auto e = test::makeEngine(&host);
        std::string dst = c.dest;
        MOVEC(*e, c.n, c.source, c.sourcePos, dst, c.destPos);
        EXPECT_EQ(dst, c.expected);
        // MOVEC4 takes 32-bit arguments and has to give the same result, so it starts from a fresh
        // copy of the destination.
        std::string dst4 = c.dest;
        MOVEC4(*e, static_cast<std::int32_t>(c.n), c.source, static_cast<std::int32_t>(c.sourcePos),
               dst4, static_cast<std::int32_t>(c.destPos));
        EXPECT_EQ(dst4, c.expected);
        // Cutting a move to fit the texts is normal and is not reported; only an overlong count
        // is, as the test further down shows.
        EXPECT_TRUE(host.logs.empty());
    }
}

TEST(Movec, OverlappingMoveWithinOneText) {
    auto e = test::makeEngine();
    std::string t = "ABCDE";
    // Characters move one at a time from the front, so the first A is carried through the whole
    // text; a copy that allowed for overlap would give "AABCD".
    MOVEC(*e, 4, t, 1, t, 2);
    EXPECT_EQ(t, "AAAAA");
}

TEST(Movec, LongMoveIsReportedAndStillMade) {
    FakeHost host;
    auto e = test::makeEngine(&host);
    const std::string src(2001, 'Q');
    std::string dst(2001, '.');
    // 2000 is the longest move made without a message. The destination has one character more,
    // which shows that the move stops there.
    MOVEC(*e, 2000, src, 1, dst, 1);
    EXPECT_TRUE(host.logs.empty());
    EXPECT_EQ(dst[2000], '.');

    MOVEC(*e, 2001, src, 1, dst, 1);
    EXPECT_EQ(dst, src);
    // The message is a notice and not a refusal: all 2001 characters have arrived, and exactly one
    // line was logged.
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0], " ERROR IN MOVEC - CONTACT VMOR TECH SUPPORT");

    std::string dst4(2001, '.');
    MOVEC4(*e, 2001, src, 1, dst4, 1);
    EXPECT_EQ(dst4, src);
    ASSERT_EQ(host.logs.size(), 2u);
    EXPECT_EQ(host.logs[1], " ERROR IN MOVEC4 - CONTACT VMOR TECH SUPPORT");
}

TEST(Sscanh, ScansSixteenBitTable) {
    //                                   element 1  2  3   4   5   6   7   8   9  10
    constexpr std::array<std::int16_t, 10> table{5, 42, 7, 1012, 9, 11, 13, 42, 15, 17};
    struct Case {
        // The range and the result are byte positions from 1, though the elements are two bytes
        // wide: element k begins at byte 2k - 1. So element 4 is reported as 7, and 0 means not
        // found.
        std::int64_t firstByte, lastByte;
        std::int16_t value;
        std::int64_t size, step, expected;
        const char* why;
    };
    // A step of 4 bytes visits elements 1, 3, 5 and so on, so it misses 1012 in element 4 but
    // finds 9 in element 5 at byte 9. Backward from byte 19, element 10, the 42 in element 8 comes
    // first and gives 15.
    const Case cases[] = {
        {1, 20, 1012, 2, 2, 7, "elements 1 to 10; element 4 is byte 7"},
        {1, 20, 99, 2, 2, 0, "absent"},
        {1, 20, 42, 2, 2, 3, "the first of two equal elements"},
        {1, 20, 1012, 2, 4, 0, "step 4 looks at odd elements only"},
        {1, 20, 9, 2, 4, 9, "step 4 finds element 5"},
        {19, 1, 42, 2, -2, 15, "backward from element 10 finds element 8 first"},
        {1, 6, 1012, 2, 2, 0, "bytes 1 to 6 end before element 4"},
        {1, 2000, 17, 2, 2, 19, "a range beyond the table reads only the table"},
        {1, 2000, 99, 2, 2, 0, "a range beyond the table, absent"},
        {99, 1, 5, 2, -2, 1, "backward from beyond the table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FakeHost host;
        auto e = test::makeEngine(&host);
        EXPECT_EQ(SSCANH(*e, table, c.firstByte, c.lastByte, c.value, c.size, c.step), c.expected);
        EXPECT_TRUE(host.logs.empty());
    }
}

TEST(Sscanh, WrongElementSizeOrStepIsReported) {
    constexpr std::array<std::int16_t, 4> table{1, 2, 3, 4};
    struct Case {
        std::int64_t size, step;
    };
    // The steps 1, -1 and 0 do not move by whole 2-byte elements, and 4 is the wrong element size.
    for (const Case c : {Case{2, 1}, Case{2, -1}, Case{2, 0}, Case{4, 2}}) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " step " << c.step);
        FakeHost host;
        auto e = test::makeEngine(&host);
        // The value 1 is the first element of the table, so the 0 here comes from refusing the
        // arguments and not from a search without a match.
        EXPECT_EQ(SSCANH(*e, table, 1, 8, 1, c.size, c.step), 0);
        ASSERT_EQ(host.logs.size(), 1u);
        EXPECT_EQ(host.logs[0], " ERROR IN USING SSCANH, CONTACT VMOR");
    }
}

TEST(TextHelpers, CharacterCodeAndUpperCase) {
    // Only the low byte counts: 321 is 256 + 65, and 65 is 'A'.
    EXPECT_EQ(CHRCOD(321), 'A');  // low byte 65
    EXPECT_EQ(CHRCOD(65), 'A');
    EXPECT_EQ(CHRCOD(32), ' ');
    EXPECT_EQ(CHRCOD(-191), 'A');  // 0xFFFFFF41
    // Where char is signed, code 255 reads as -1, so the result is compared as an unsigned char.
    EXPECT_EQ(static_cast<unsigned char>(CHRCOD(255)), 255u);

    struct Case {
        std::int64_t n;
        const char* expected;
    };
    // The characters ` and { stand directly before a and after z in ASCII, so they catch a range
    // test that is off by one. With n of 3 only the first three characters are looked at, which
    // leaves xy small; 100 is cut to the length of the text.
    for (const Case c : {Case{9, "`AZ{ 1XY@"}, Case{3, "`AZ{ 1xy@"}, Case{0, "`az{ 1xy@"},
                         Case{-1, "`az{ 1xy@"}, Case{100, "`AZ{ 1XY@"}}) {
        SCOPED_TRACE(c.n);
        std::string t = "`az{ 1xy@";
        UPCASE(t, c.n);
        EXPECT_EQ(t, c.expected);
    }
}

}  // namespace textutil_test
}  // namespace
}  // namespace kalvo
