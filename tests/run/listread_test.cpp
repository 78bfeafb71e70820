// List-directed reading: separators, null values, repeats, quoted texts, slashes, numbers.

#include "run/listread.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kalvo {
namespace {
namespace listread_test {

// Items of a test read, described by letters: T a text of 8, W a text of 4, I a whole
// number, R a real. Every item starts at a sentinel ("?", -7, -7.0) so that a null value
// shows as the sentinel.
struct Targets {
    // Each kind has its own storage, and items refers into these vectors in the order of the
    // letters. The reader writes through items, and render() reads the results back from the
    // storage.
    std::vector<FixedText<8>> t8;
    std::vector<FixedText<4>> t4;
    std::vector<std::int64_t> ints;
    std::vector<float> reals;
    std::vector<ListItem> items;
    std::string kinds;

    explicit Targets(const std::string& k) : kinds(k) {
        // The items refer to vector elements, so the storage must not move while they are being
        // added. No kind can occur more often than there are letters, so reserving k.size() for
        // each vector rules out a reallocation.
        t8.reserve(k.size()), t4.reserve(k.size()), ints.reserve(k.size()), reals.reserve(k.size());
        for (char c : k) {
            switch (c) {
                case 'T':
                    items.push_back(ListItem::text(t8.emplace_back("?")));
                    break;
                case 'W':
                    items.push_back(ListItem::text(t4.emplace_back("?")));
                    break;
                case 'I':
                    items.push_back(ListItem::integer(ints.emplace_back(-7)));
                    break;
                case 'R':
                    items.push_back(ListItem::real(reals.emplace_back(-7.0f)));
                    break;
            }
        }
    }
    // "[text]" for texts (trailing blanks dropped), the number for numbers, joined by "|".
    std::string render() const {
        std::string out;
        // One cursor per kind, each advanced only by its own letter. For "TIT" the values come
        // from t8[0], ints[0] and t8[1], which restores the order of the read.
        std::size_t a = 0, b = 0, i = 0, r = 0;
        for (char c : kinds) {
            // Testing for an empty string is enough to place the bars, because each kind renders
            // as at least one character: even a blank text gives "[]".
            if (!out.empty()) out += '|';
            char buf[64];
            switch (c) {
                case 'T':
                    out += "[" + t8[a++].str() + "]";
                    break;
                case 'W':
                    out += "[" + t4[b++].str() + "]";
                    break;
                case 'I':
                    out += std::to_string(ints[i++]);
                    break;
                case 'R':
                    // With %g a whole real prints without a point, so 1E3 shows as 1000 and an
                    // untouched real as -7, the same as an untouched whole number.
                    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(reals[r++]));
                    out += buf;
                    break;
            }
        }
        return out;
    }
};

// The expected string is in the form render() gives, and it is compared whatever the status, so a
// row also fixes which items a failed or ended read leaves at their sentinels.
struct ReadCase {
    const char* text;
    const char* kinds;
    ListStatus status;
    const char* expected;
    const char* why;
};

// The rows run from separators and nulls through repeats, slashes, quotes and numbers to failures
// and the end of the file. In "2*,c" the count covers two nulls, so two sentinels stay and the
// third item takes c. A missing value and a null value differ: "a,b,," satisfies three items
// because the second comma closes a null, while "a,b" needs a further line, finds none and gives
// End with the third item untouched.
constexpr ReadCase kReads[] = {
    {"a,b,c", "TTT", ListStatus::Ok, "[a]|[b]|[c]", "commas"},
    {"a  b   c", "TTT", ListStatus::Ok, "[a]|[b]|[c]", "blanks"},
    {"a\nb\n\nc", "TTT", ListStatus::Ok, "[a]|[b]|[c]", "line ends; a blank line adds nothing"},
    {"  a , b ,c  ", "TTT", ListStatus::Ok, "[a]|[b]|[c]", "blanks around commas"},
    {"a\tb", "TT", ListStatus::Ok, "[a]|[b]", "a tab is a blank"},
    {"a,,c", "TTT", ListStatus::Ok, "[a]|[?]|[c]", "two commas: a null value"},
    {"a, ,c", "TTT", ListStatus::Ok, "[a]|[?]|[c]", "two commas with a blank between"},
    {",b,c", "TTT", ListStatus::Ok, "[?]|[b]|[c]", "a comma at the start of a read"},
    {"   ,b,c", "TTT", ListStatus::Ok, "[?]|[b]|[c]", "blanks, then a comma at the start"},
    {"a\n,b", "TT", ListStatus::Ok, "[a]|[b]", "a line end and a comma are one separator"},
    {"a,b,\nc", "TTT", ListStatus::Ok, "[a]|[b]|[c]", "a comma at a line end goes on"},
    {"a,b,\n,c", "TTTT", ListStatus::Ok, "[a]|[b]|[?]|[c]", "comma, line end, comma: null"},
    {"a,b,,", "TTT", ListStatus::Ok, "[a]|[b]|[?]", "a null last value"},
    {"3*x", "TTT", ListStatus::Ok, "[x]|[x]|[x]", "r*v repeats"},
    {"2*x,y", "TTT", ListStatus::Ok, "[x]|[x]|[y]", "a repeat, then a value"},
    {"2*,c", "TTT", ListStatus::Ok, "[?]|[?]|[c]", "r* nulls, comma"},
    {"2* c", "TTT", ListStatus::Ok, "[?]|[?]|[c]", "r* nulls, blank"},
    {"a,2*", "TTT", ListStatus::Ok, "[a]|[?]|[?]", "r* nulls at the line end"},
    {"2*'a b',c", "TTT", ListStatus::Ok, "[a b]|[a b]|[c]", "repeat of a quoted text"},
    {"5*z", "TT", ListStatus::Ok, "[z]|[z]", "copies beyond the read are dropped"},
    {"99999999*1", "IRI", ListStatus::Ok, "1|1|1", "a huge repeat count costs nothing"},
    {"a/b", "TTT", ListStatus::Ok, "[a]|[?]|[?]", "a slash ends the read"},
    {"a, /,c", "TTT", ListStatus::Ok, "[a]|[?]|[?]", "a slash after a separator"},
    {"/", "TT", ListStatus::Ok, "[?]|[?]", "a slash alone"},
    {"a,2*/", "TTT", ListStatus::Ok, "[a]|[?]|[?]", "r* then a slash"},
    {"'a/b',c", "TT", ListStatus::Ok, "[a/b]|[c]", "a slash inside quotes is text"},
    {"\"a,b c\",d", "TT", ListStatus::Ok, "[a,b c]|[d]", "commas and blanks inside quotes"},
    {"\"say \"\"hi\"\"\",x", "TT", ListStatus::Ok, "[say \"hi\"]|[x]", "doubled double quotes"},
    {"'it''s',x", "TT", ListStatus::Ok, "[it's]|[x]", "doubled apostrophes"},
    {"\"it's\" 'a\"b'", "TT", ListStatus::Ok, "[it's]|[a\"b]", "the other quote is a character"},
    {"'ab\ncd',e", "TT", ListStatus::Ok, "[abcd]|[e]", "a quoted text runs over a line end"},
    {"'',x", "TT", ListStatus::Ok, "[]|[x]", "an empty quoted text blanks its field"},
    {"ab'c,d", "TT", ListStatus::Ok, "[ab'c]|[d]", "a quote inside an unquoted text"},
    {"abcdefgh", "W", ListStatus::Ok, "[abcd]", "a long text keeps its first characters"},
    {"12,x", "TT", ListStatus::Ok, "[12]|[x]", "digits read as a text"},
    {"12 -3 +4 -0", "IIII", ListStatus::Ok, "12|-3|4|0", "whole numbers"},
    {"-9223372036854775808", "I", ListStatus::Ok, "-9223372036854775808", "most negative"},
    {"1.5 -2 .25 3. 1E3 2.5D+1", "RRRRRR", ListStatus::Ok, "1.5|-2|0.25|3|1000|25", "reals"},
    {"1.5e2 4d-1 +7.5", "RRR", ListStatus::Ok, "150|0.4|7.5", "lower-case exponents, plus sign"},
    {"2*7", "IR", ListStatus::Ok, "7|7", "one repeat serves a whole number and a real"},
    {"1,,3", "III", ListStatus::Ok, "1|-7|3", "a null number"},
    {"1234.0", "I", ListStatus::Fail, "-7", "a decimal point in a whole number"},
    {"12a", "I", ListStatus::Fail, "-7", "a letter in a whole number"},
    {"9223372036854775808", "I", ListStatus::Fail, "-7", "beyond the 64-bit range"},
    {"+", "I", ListStatus::Fail, "-7", "a sign alone"},
    {"\"5\"", "I", ListStatus::Fail, "-7", "a quoted text where a number belongs"},
    {"abc", "R", ListStatus::Fail, "-7", "letters where a real belongs"},
    {"1.5x", "R", ListStatus::Fail, "-7", "a letter after a real"},
    {"1.5E", "R", ListStatus::Fail, "-7", "an exponent letter without digits"},
    {".", "R", ListStatus::Fail, "-7", "a point alone"},
    {"1.2.3", "R", ListStatus::Fail, "-7", "two points"},
    {"1e39", "R", ListStatus::Fail, "-7", "beyond the single-precision range"},
    {"0*5", "I", ListStatus::Fail, "-7", "a repeat count of zero"},
    {"'ab'c", "T", ListStatus::Fail, "[?]", "a closing quote not followed by a separator"},
    {"x,y,1.5x,z", "TTRT", ListStatus::Fail, "[x]|[y]|-7|[?]", "values before a failure stay"},
    {"a,b", "TTT", ListStatus::End, "[a]|[b]|[?]", "end of file before all values"},
    {"'abc\nde", "T", ListStatus::End, "[?]", "a quoted text never closed"},
    {"", "T", ListStatus::End, "[?]", "an empty file"},
    {"\n\n", "T", ListStatus::End, "[?]", "only blank lines"},
};

// Each row gets a fresh source, reader and set of targets, so neither a leftover line nor a sticky
// end or failure passes from one row to the next.
TEST(ListRead, OneReadOfATable) {
    for (const auto& c : kReads) {
        SCOPED_TRACE(c.why);
        TextLineSource src(c.text);
        ListReader rd(src);
        Targets t(c.kinds);
        EXPECT_EQ(rd.read(t.items), c.status);
        EXPECT_EQ(t.render(), c.expected);
    }
}

TEST(ListRead, EachReadStartsOnTheNextLine) {
    // The rest of the last line a read used is dropped; a quoted text that closes on a
    // later line makes that line the last one used.
    TextLineSource src("a,b,c\nd\n'e\nf',g,h\ni\r\nj");
    ListReader rd(src);
    // The first read wants two of the three values on its line, so c is dropped. The third starts
    // at 'e, joins f from the following line without a blank to give "ef", takes g and drops h.
    Targets first("TT"), second("T"), third("TT"), fourth("T"), fifth("T"), sixth("T");
    EXPECT_EQ(rd.read(first.items), ListStatus::Ok);
    EXPECT_EQ(first.render(), "[a]|[b]");
    EXPECT_EQ(rd.read(second.items), ListStatus::Ok);
    EXPECT_EQ(second.render(), "[d]");
    EXPECT_EQ(rd.read(third.items), ListStatus::Ok);
    EXPECT_EQ(third.render(), "[ef]|[g]");
    EXPECT_EQ(rd.read(fourth.items), ListStatus::Ok);
    EXPECT_EQ(fourth.render(), "[i]") << "CR LF reads as a line end";
    EXPECT_EQ(rd.read(fifth.items), ListStatus::Ok);
    EXPECT_EQ(fifth.render(), "[j]") << "a last line without a line end";
    EXPECT_EQ(rd.read(sixth.items), ListStatus::End);
    // Asking again after the end must give End once more, so a caller may loop on the status
    // without keeping its own flag.
    EXPECT_EQ(rd.read(sixth.items), ListStatus::End) << "the end stays the end";
}

// The slash satisfies the second item with a null, so the read is Ok and not short of values. "b
// c" is never offered to the next read, which starts at d.
TEST(ListRead, ASlashLeavesTheRestOfItsLine) {
    TextLineSource src("a / b c\nd");
    ListReader rd(src);
    Targets first("TT"), second("T");
    EXPECT_EQ(rd.read(first.items), ListStatus::Ok);
    EXPECT_EQ(first.render(), "[a]|[?]");
    EXPECT_EQ(rd.read(second.items), ListStatus::Ok);
    EXPECT_EQ(second.render(), "[d]");
}

TEST(ListRead, AFailedMediumFailsTheRead) {
    struct Broken : LineSource {
        int calls = 0;
        Result next(std::string& line) override {
            // The first call delivers a line ending in a comma, so the second item is still open
            // and the reader has to ask for another line. That request meets the error, which must
            // come out as Fail and not as End, with the "a" already stored.
            if (calls++ == 0) {
                line = "a,";
                return Result::Line;
            }
            return Result::Error;
        }
    } src;
    ListReader rd(src);
    Targets t("TT");
    EXPECT_EQ(rd.read(t.items), ListStatus::Fail);
    EXPECT_EQ(t.render(), "[a]|[?]");
    EXPECT_EQ(rd.read(t.items), ListStatus::Fail) << "a failed medium stays failed";
}

TEST(ListRead, QuotedTextLongerThanAnyFieldIsHeldOnlyInPart) {
    // A quoted text over many lines: the field keeps its first characters and the read
    // ends after the closing quote.
    std::string text = "'" + std::string(5000, 'x');
    // Together the text holds 5000 + 200 x 1000 = 205000 characters for a field of four. The
    // number after it shows that the reader still followed the text to its closing quote instead
    // of stopping once the field was full.
    for (int i = 0; i < 200; ++i) text += "\n" + std::string(1000, 'y');
    text += "',7";
    TextLineSource src(text);
    ListReader rd(src);
    Targets t("WI");
    EXPECT_EQ(rd.read(t.items), ListStatus::Ok);
    EXPECT_EQ(t.render(), "[xxxx]|7");
}

// Reals against values worked out by hand (single precision nearest to the decimal).
struct RealCase {
    // Handed to parseListReal directly, without a reader, so no separators or repeat counts are
    // involved.
    const char* text;
    float expected;
    const char* why;
};
// Between 2^24 and 2^25 singles lie 2 apart. 16777217 is thus midway between 16777216 and 16777218
// and goes to the one with the even significand, the lower; 16777219 goes up to 16777220 by the
// same rule. The row with the long tail must not be rounded to double first: that would lose the
// final 1, turn the value back into a tie and give 16777216. The two rows of many zeros have an
// exponent or a digit string that is out of range alone but not in combination.
constexpr RealCase kReals[] = {
    {"-1.0E35", -1.0e35f, "the undefined marker of the job file"},
    {"-1.0D35", -1.0e35f, "D exponent"},
    {"1.0+5", 1.0e5f, "a signed exponent without its letter"},
    {"2.5-1", 0.25f, "a negative exponent without its letter"},
    {"0.1", 0.1f, "0.1 rounds to 13421773 x 2^-27"},
    {"3.4028235e38", FLT_MAX, "the largest single value"},
    {"1.17549435e-38", FLT_MIN, "the smallest normal single value"},
    {"1.4e-45", 1.4e-45f, "the smallest subnormal single value"},
    {"1e-50", 0.0f, "below the single range: zero"},
    {"0.000000000000000000000000000000000000000000000000000000001e57", 1.0f,
     "leading zeros after the point and a large exponent"},
    {"100000000000000000000000000000000000000000000000000000000e-55", 10.0f,
     "many digits before the point"},
    {"16777217", 16777216.0f, "2^24 + 1 ties to even"},
    {"16777219", 16777220.0f, "2^24 + 3 ties to even, upward"},
    {"16777217.000000000000000000000000000000000001", 16777218.0f, "just above the tie rounds up"},
    {"-0", -0.0f, "minus zero"},
    {"000", 0.0f, "zeros"},
};

TEST(ListRead, RealsAreCorrectlyRounded) {
    for (const auto& c : kReals) {
        SCOPED_TRACE(c.why);
        float v = -7.0f;
        ASSERT_TRUE(parseListReal(c.text, v)) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
        // Minus zero compares equal to zero, so the value check alone would accept "-0" read as
        // plus zero.
        EXPECT_EQ(std::signbit(v), std::signbit(c.expected)) << c.text;
    }
}

TEST(ListRead, RealsAgreeWithTheCLibraryOnRandomDecimals) {
    // The C library's strtof rounds correctly in the "C" locale; random decimals of every
    // shape must read the same, and a single value written with nine digits reads back
    // exactly.
    std::mt19937_64 rng(20240611);
    // strtof takes its decimal point from the locale; with a comma locale it would stop at the '.'
    // and the reference would be wrong. The setting is process-wide and is not restored here.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    // Exponents from -50 to 40 with up to 30 digits reach beyond both ends of the single range, so
    // overflow, subnormals and underflow to zero all fall within the shapes tried.
    std::uniform_int_distribution<int> digits(1, 30), expo(-50, 40), pick(0, 9);
    for (int n = 0; n < 20000; ++n) {
        std::string s = (rng() & 1) ? "-" : "";
        // The point may stand before any digit or, when point equals nd, be left out. With the
        // digits 123, point 0 gives ".123", 1 gives "1.23" and 3 gives "123". There is at least
        // one digit, so a lone point never arises.
        const int nd = digits(rng), point = static_cast<int>(rng() % (nd + 1));
        for (int k = 0; k < nd; ++k) {
            if (k == point) s += '.';
            s += static_cast<char>('0' + pick(rng));
        }
        s += "e" + std::to_string(expo(rng));
        const float ref = std::strtof(s.c_str(), nullptr);
        float v = 0.0f;
        // On overflow strtof returns an infinity where parseListReal must refuse the text.
        // Underflow is different: it is accepted, and the subnormal or zero is compared like any
        // other value.
        if (std::isinf(ref)) {
            EXPECT_FALSE(parseListReal(s, v)) << s;
            continue;
        }
        ASSERT_TRUE(parseListReal(s, v)) << s;
        ASSERT_EQ(v, ref) << s;
    }
    // Without arguments the distribution covers every 32-bit pattern, so floats of all magnitudes
    // and both signs turn up, subnormals among them. Infinities and NaNs do too and are skipped,
    // as they have no decimal form to read back.
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int n = 0; n < 20000; ++n) {
        const std::uint32_t b = bits(rng);
        float f;
        // Copying the bytes turns the bit pattern into a float without breaking the aliasing
        // rules, as a pointer cast would.
        std::memcpy(&f, &b, sizeof f);
        if (!std::isfinite(f)) continue;
        char buf[64];
        // One digit before the point and nine after it are more than enough to tell any two
        // singles apart, so only a rounding error in the reader could give a different value.
        std::snprintf(buf, sizeof buf, "%.9E", static_cast<double>(f));
        float v = 0.0f;
        ASSERT_TRUE(parseListReal(buf, v)) << buf;
        // Comparing bytes is stricter than ==, as it also tells minus zero from plus zero.
        ASSERT_EQ(std::memcmp(&v, &f, sizeof f), 0) << buf;
    }
}

}  // namespace listread_test
}  // namespace
}  // namespace kalvo
