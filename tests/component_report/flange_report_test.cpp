// The report block of one flange of a bolted joint: the side asked for, the loose-flange
// handling, the additional part and the ring, and the report variant, from a flange record
// built by hand and a recording page writer that keeps the block as it was handed over.
//
// The part words: part word k of side 1 is record word 180 + k, of side 2 record word
// 100 + k. The records below put 1000 + k in words 181-260 and 2000 + k in words 101-180, so
// a block word that shows 1000 + k was read from part word k of side 1.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/cells/exchanger_kind.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "component_report/flange_report.h"
#include "component_report/reports.h"

namespace kalvo {
namespace {
namespace flange_report_test {

// A flange record of 500 words, handed over in the caller's four slices.
struct Record {
    // Starts at zero, so a record word that a check does not set reads as 0, and a block word
    // filled from it shows 0 as well.
    std::array<float, 500> w{};

    // Counts from 1 as the record words do: r(1) is w[0] and r(500) is w[499]. at() makes r(0) or
    // r(501) throw instead of touching memory outside the array.
    float& operator()(long n) { return w.at(static_cast<std::size_t>(n - 1)); }
    std::span<const float> words1() const { return {w.data(), 100}; }
    // Record words 101-260, which hold the part of both sides: side 2's 80 words come first, then
    // side 1's. The four slices run on without gap or overlap, 100 + 160 + 100 + 140 = 500, and
    // they point into this record, so it must outlive the call they are handed to.
    std::span<const float> words101() const { return {w.data() + 100, 160}; }
    std::span<const float> words261() const { return {w.data() + 260, 100}; }
    std::span<const float> words361() const { return {w.data() + 360, 140}; }
};

// The record of the checks: a type-11 hub flange of category 1 with a second thickness on
// side 1, side 1's part 1000 + k and side 2's part 2000 + k.
Record hubRecord() {
    Record r;
    r(64) = 11.f;
    r(4) = 0.75f;
    r(38) = 1.f;
    // Different thousands for the two sides make a read from the wrong side visible. Part word 8
    // is 1008 for side 1 (record word 188) and 2008 for side 2 (record word 108).
    for (long k = 1; k <= 80; ++k) {
        r(180 + k) = 1000.f + static_cast<float>(k);
        r(100 + k) = 2000.f + static_cast<float>(k);
    }
    return r;
}

// Every word n holds n, but for the type code, the category and the part words.
Record numberedRecord(float type, float category) {
    Record r;
    // Fills the whole record first, words 101-260 included, so the type and category must be set
    // after it. Both are set for side 1 alone; side 2's type word 65 and category word 39 keep 65
    // and 39 until a test writes them.
    for (long n = 1; n <= 500; ++n) r(n) = static_cast<float>(n);
    r(64) = type;
    r(38) = category;
    return r;
}

// One call of the page writer, kept by value. The code and header reach the writer as string views
// and the block belongs to the engine, so copies are needed for a check that runs after the next
// report.
struct PagesCall {
    std::string code, header;
    std::int64_t type = 0, component = 0;
    std::array<float, 500> block{};
};

// googletest builds a new fixture for each test, so the engine settings of one test do not reach
// another. Within a test they stay: a selector or master cell that was set holds for the later
// reports until it is written again.
class FlangeReport : public ::testing::Test {
  protected:
    Engine& e() { return *engine_; }
    float& rc(long w) { return e().run.rc(w); }

    // RFLG with the recording page writer; the block as the writer got it.
    const PagesCall& call(long key, float part, std::span<const float> w1,
                          std::span<const float> w261, std::span<const float> w101,
                          std::span<const float> w361) {
        // Runs inside RFLG, at the moment the block is handed over, and copies it out of the
        // engine there. The checks thus see what the writer would have printed.
        const FlangeReportPages pages = [this](Engine& en, std::string_view code,
                                               std::string_view header, std::int64_t type,
                                               std::int64_t component) {
            PagesCall c{std::string(code), std::string(header), type, component, {}};
            c.block = en.componentReport.flangeBlock.w;
            calls_.push_back(c);
        };
        // Leaves one entry per report. It also ends the life of the entry returned before, so a
        // test that compares two reports has to copy the first, as `const PagesCall one =
        // report(...)` does; a reference will do when it is read before the next report.
        calls_.clear();
        // The slices do not go in record order: words 261-360 stand before words 101-260. All four
        // have the same span type, so the compiler accepts a swapped pair.
        RFLG(e(), key, part, w1, w261, w101, w361, "Front head flange        ", "DO ", pages);
        EXPECT_EQ(calls_.size(), 1u) << "the page writer is called once";
        // EXPECT_EQ does not stop the test, and back() on an empty vector is undefined. A blank
        // entry keeps the remaining checks running after the count has been reported as wrong.
        if (calls_.empty()) calls_.emplace_back();
        return calls_.back();
    }
    // Hands over the whole record in its four slices. The component key defaults to 17; tests
    // whose result depends on the component pass their own.
    const PagesCall& report(const Record& r, float part, long key = 17) {
        return call(key, part, r.words1(), r.words261(), r.words101(), r.words361());
    }
    // Block words count from 1 like the record words, so at(c, 500), the report variant, is the
    // last element.
    static float at(const PagesCall& c, long n) {
        return c.block.at(static_cast<std::size_t>(n - 1));
    }

    std::unique_ptr<Engine> engine_ = std::make_unique<Engine>();
    std::vector<PagesCall> calls_;
};

// One row of an expectation table: the block word, its value, and where that value comes from,
// which is printed when the check fails. The values are compared exactly, which holds because they
// are copied and not calculated.
struct Word {
    long block;
    float expected;
    const char* source;
};

// Asks for both sides of one record whose paired words differ, so a value taken from the other
// side fails. Words of the joint, such as the bolt circle, must come out the same for both.
TEST_F(FlangeReport, EachSideReadsItsOwnPartAndWords) {
    Record r = hubRecord();
    r(261) = 1109.f, r(262) = 1120.f;  // flange materials
    r(13) = 20000.f, r(12) = 17500.f;  // Sf of side 1 / 2
    r(3) = 2.5f, r(1) = 2.25f;         // flange thicknesses
    r(32) = 3.5f;                      // additional gasket length, side 1 only
    r(100) = 30.5f;                    // G handed to the plate step
    r(7) = 24.5f;                      // bolt circle, a joint word
    r(343) = 25000.f;                  // bolting material word 4, a joint word
    r(276) = 1.125f, r(277) = 1.375f;  // R of side 1 / 2
    r(46) = 1.01f, r(47) = 1.02f;      // bolt spacing factors
    r(65) = 11.f;                      // side 2 is a type-11 hub flange too
    r(2) = 0.f;                        //   without a second thickness

    // A copy and not a reference, because the side 2 report below clears the recorded calls and
    // `one` is needed again for the odd part flags.
    const PagesCall one = report(r, 1.f, 19);
    EXPECT_EQ(one.code, "DO ");
    EXPECT_EQ(one.header, "Front head flange        ");
    EXPECT_EQ(one.type, 11);
    EXPECT_EQ(one.component, 19);
    // The type and second thickness of side 1 give variant 6, so the loose page pair and the
    // thickness check from block word 340 on are filled too, although this is a hub flange of
    // category 1.
    const Word side1[] = {
        {500, 6.f, "type 11 with record word 4 = 0.75 > 0: variant 6"},
        {61, 1008.f, "HP: part word 8 = record word 188"},
        {18, 1070.f, "G of side 1: part word 70 = record word 250"},
        {14, 1072.f, "B: part word 72"},
        {119, 1048.f, "SH: part word 48"},
        {82, 1015.f, "HD of a hub flange: part word 15"},
        {98, 1028.f, "design moment per diameter of a hub flange: part word 28"},
        {15, 1065.f, "g1: part word 65"},
        {20, 1.125f, "R: record word 276"},
        {4, 1109.f, "material: record word 261"},
        {10, 20000.f, "Sf: record word 13"},
        {146, 20000.f, "Sf again: record word 13"},
        {127, 2.5f, "t: record word 3"},
        {39, 3.5f, "additional gasket length: record word 32"},
        {147, 30.5f, "record word 100 > 0 on side 1"},
        {16, 24.5f, "C: joint word 7"},
        {362, 25000.f, "bolting word 4: joint word 343"},
        {340, 1053.f, "variant 6: loose HD, part word 53"},
        {348, 1061.f, "variant 6: part word 61"},
        {349, 1.01f, "variant 6: bolt spacing factor of side 1, record word 46"},
        {351, 1073.f, "variant 6: part word 73"},
    };
    for (const Word& w : side1) EXPECT_EQ(at(one, w.block), w.expected) << w.source;

    const PagesCall two = report(r, 2.f, 21);
    EXPECT_EQ(two.type, 11);
    EXPECT_EQ(two.component, 21);
    // Not a plain shift of side 1's table. Block word 18 takes part word 70 on side 1 but part
    // word 69 on side 2, and block words 39 and 147 stay 0 here while their record words hold 3.5
    // and 30.5.
    const Word side2[] = {
        {500, 1.f, "type 11 (word 65) with record word 2 = 0: variant 1"},
        {61, 2008.f, "HP: part word 8 = record word 108"},
        {18, 2069.f, "G of side 2: part word 69 = record word 169"},
        {14, 2072.f, "B: part word 72"},
        {82, 2015.f, "HD: part word 15"},
        {20, 1.375f, "R: record word 277"},
        {4, 1120.f, "material: record word 262"},
        {10, 17500.f, "Sf: record word 12"},
        {127, 2.25f, "t: record word 1"},
        {39, 0.f, "no side-2 source, even with record word 32 = 3.5"},
        {147, 0.f, "record word 100 belongs to side 1"},
        {16, 24.5f, "C: joint word 7"},
        {362, 25000.f, "bolting word 4: joint word 343"},
        {340, 0.f, "variant 1: no loose page pair"},
        {351, 0.f, "variant 1: no loose thickness check"},
    };
    for (const Word& w : side2) EXPECT_EQ(at(two, w.block), w.expected) << w.source;

    // A part flag neither 1 nor 2 prints side 1.
    for (const float odd : {0.f, 3.f}) {
        const PagesCall c = report(r, odd);
        // Compares all 500 block words. `one` was made with key 19 and these with key 17; the
        // blocks can still be equal because word 286 is 0, so there is no additional part whose
        // thickness would depend on the key.
        EXPECT_EQ(c.block, one.block) << "part flag " << odd;
    }
}

// Looseness changes the source of some block words and blanks others. Block word 82 moves from
// part word 15 to part word 53, so 1015 becomes 1053, while g1, g0 and R become 0 though the
// record holds values for them.
TEST_F(FlangeReport, LooseHandling) {
    Record r = hubRecord();
    r(38) = 2.f;  // category 2: loose
    r(276) = 1.125f;
    const Word loose[] = {
        {15, 0.f, "g1 of a loose flange"},
        {17, 0.f, "g0"},
        {19, 0.f, "part word 74 length"},
        {20, 0.f, "R, though record word 276 is 1.125"},
        {82, 1053.f, "HD: part word 53"},
        {84, 1054.f, "HT: part word 54"},
        {86, 1055.f, "hD: part word 55"},
        {88, 1056.f, "hT: part word 56"},
        {91, 1057.f, "MD: part word 57"},
        {93, 1058.f, "MT: part word 58"},
        {94, 1059.f, "Mo: part word 59"},
        {97, 1060.f, "design moment: part word 60"},
        {98, 1061.f, "per diameter: part word 61"},
        {83, 1016.f, "HG stays part word 16"},
        {92, 1022.f, "MG stays part word 22"},
        {500, 6.f, "category 2 with type 11: still variant 6 by its second thickness"},
    };
    const PagesCall c = report(r, 1.f);
    for (const Word& w : loose) EXPECT_EQ(at(c, w.block), w.expected) << w.source;

    // The same record under another selector: type 11 goes from variant 6 to 2, and type 14 below
    // falls to 1, both in spite of the second thickness 0.75 in word 4.
    rc(rc::DesignCodeCopy) = 2.f;
    EXPECT_EQ(at(report(r, 1.f), 500), 2.f) << "type 11 under design-code selector 2";
    r(64) = 14.f;
    EXPECT_EQ(at(report(r, 1.f), 500), 1.f) << "type 14 under design-code selector 2";

    // Type 16 loose by its type code, of category 1.
    rc(rc::DesignCodeCopy) = 0.f;
    r(64) = 16.f;
    // Back to category 1, so that the loose values below can come from the type code alone.
    r(38) = 1.f;
    const PagesCall t16 = report(r, 1.f);
    EXPECT_EQ(at(t16, 500), 2.f);
    EXPECT_EQ(at(t16, 82), 1053.f);
    EXPECT_EQ(at(t16, 20), 0.f);
    EXPECT_EQ(at(t16, 351), 1073.f) << "variant 2: inside diameter of the thickness check";
    EXPECT_EQ(at(t16, 340), 1053.f) << "variant 2 fills the loose page pair";
}

// The rows also settle which rule wins. Category 5 or 6 goes before the type and the selector;
// selector 2 goes before the second thickness for types 11-14; the second thickness then decides
// between variants 6 and 1.
TEST_F(FlangeReport, ReportVariantRules) {
    struct Case {
        float type, category;
        float part;
        float second1, second2;  // record words 4 and 2
        float code;              // design-code selector
        float variant;
        const char* why;
    };
    const Case cases[] = {
        {11.f, 1.f, 1.f, 0.75f, 0.f, 0.f, 6.f, "hub flange with its second thickness"},
        {12.f, 1.f, 1.f, 0.f, 0.75f, 0.f, 1.f, "side 1 without word 4"},
        {13.f, 1.f, 1.f, -1.f, 0.f, 0.f, 1.f, "word 4 below 0 counts as none"},
        {11.f, 1.f, 2.f, 0.75f, 0.5f, 0.f, 6.f, "side 2 reads word 2"},
        {11.f, 1.f, 2.f, 0.75f, 0.f, 0.f, 1.f, "side 2 without word 2, whatever word 4"},
        {13.f, 1.f, 1.f, 0.f, 0.f, 2.f, 2.f, "selector 2: types 11-13 loose, second or not"},
        {14.f, 1.f, 1.f, 0.75f, 0.f, 2.f, 1.f, "selector 2: type 14 variant 1"},
        {14.f, 1.f, 1.f, 0.75f, 0.f, 1.f, 6.f, "type 14 under another selector"},
        {16.f, 1.f, 1.f, 0.75f, 0.f, 0.f, 2.f, "type 16"},
        {17.f, 1.f, 1.f, 0.f, 0.f, 0.f, 2.f, "type 17"},
        {21.f, 1.f, 1.f, 0.75f, 0.f, 2.f, 6.f, "type 21: the selector does not apply"},
        {23.f, 1.f, 1.f, 0.f, 0.f, 0.f, 1.f, "type 23 without its second thickness"},
        {31.f, 1.f, 1.f, 0.75f, 0.f, 0.f, 3.f, "type 31"},
        {32.f, 1.f, 2.f, 0.f, 0.f, 0.f, 3.f, "type 32"},
        {15.f, 1.f, 1.f, 0.75f, 0.f, 0.f, 1.f, "type 15: no rule, variant 1"},
        {11.9f, 1.f, 1.f, 0.75f, 0.f, 0.f, 6.f, "type code 11.9: its integer part 11"},
        {11.f, 6.f, 1.f, 0.75f, 0.f, 2.f, 4.f, "category 6 overrides the type"},
        {31.f, 5.f, 1.f, 0.75f, 0.f, 0.f, 5.f, "category 5 overrides the type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Record r;
        // Both sides get the same type and category, so the part flag decides just which second
        // thickness is read: word 4 for side 1, word 2 for side 2.
        r(64) = r(65) = c.type;
        r(38) = r(39) = c.category;
        r(4) = c.second1;
        r(2) = c.second2;
        // Written for each case, zero included, since the selector of the case before would
        // otherwise still hold.
        rc(rc::DesignCodeCopy) = c.code;
        const PagesCall& got = report(r, c.part);
        EXPECT_EQ(at(got, 500), c.variant);
        // The cast drops the fraction, so the writer has to be given 11 for a type code of 11.9.
        EXPECT_EQ(got.type, static_cast<std::int64_t>(c.type));
    }
}

// Variant 3 shares block word 351 with variants 2 and 6 but not the loose page pair. Part word 53
// holds 1053 in this record, so the 0 in block word 340 shows that it was not copied.
TEST_F(FlangeReport, LappedFlangeHasTheThicknessCheckAlone) {
    Record r = hubRecord();
    r(64) = 31.f;
    const PagesCall c = report(r, 1.f);
    EXPECT_EQ(at(c, 500), 3.f);
    EXPECT_EQ(at(c, 351), 1073.f) << "part word 73";
    EXPECT_EQ(at(c, 340), 0.f) << "no loose page pair for variant 3";
    EXPECT_EQ(at(c, 349), 0.f);
}

TEST_F(FlangeReport, SplitRingFlanges) {
    // Every record word n holds n, so a block word shows the record word it came from.
    Record r = numberedRecord(11.f, 5.f);
    const PagesCall five = report(r, 1.f);
    EXPECT_EQ(at(five, 500), 5.f) << "category 5 overrides type 11";
    // No word of this record is 0, so an expected 0 means that no record word was copied there.
    // Where the source text is empty, the expected value is itself the number of the record word.
    const Word split[] = {
        {162, 162.f, "record word 162"},
        {163, 195.f, "HD"},
        {167, 0.f, "no source"},
        {168, 109.f, "H of words 101-180"},
        {171, 147.f, ""},
        {181, 198.f, "hD"},
        {185, 0.f, "no source"},
        {186, 102.f, ""},
        {191, 201.f, "MD"},
        {200, 124.f, "Mo"},
        {209, 0.f, "selector not 2"},
        {210, 0.f, "selector not 2"},
        {211, 204.f, ""},
        {212, 136.f, ""},
        {213, 134.f, ""},
        {214, 3.f, ""},
        {215, 205.f, ""},
        {216, 138.f, ""},
        {217, 0.f, "the constant 0, not a record word"},
        {218, 1.f, ""},
        {219, 124.f, ""},
        {220, 137.f, ""},
        {221, 135.f, ""},
        {222, 2.f, ""},
        {223, 158.f, ""},
        {224, 160.f, ""},
        {225, 0.f, "the constant 0"},
        {241, 152.f, ""},
        {249, 122.f, ""},
        {261, 130.f, "K of the backing ring"},
        {264, 111.f, "Mo of the backing ring"},
        {265, 112.f, "T2, operating"},
        {268, 325.f, "M' of the backing ring, not the flange ring's hG of word 119"},
        {269, 326.f, "T3, shell side, not the flange ring's hT of word 120"},
        {270, 328.f, "W'' hG of the backing ring; word 150 holds nothing"},
        {271, 151.f, "T4, second seating"},
        {280, 175.f, ""},
        {285, 81.f, ""},
        {286, 5.f, ""},
        {287, 123.f, "record word 5 > 0"},
        {290, 0.f, "the constant 0"},
        {295, 0.f, "the constant 0"},
        {296, 119.f, ""},
        {298, 298.f, ""},
        {299, 299.f, "ring material"},
        {305, 108.f, ""},
        {6, 300.f, "design temperature of the split ring"},
        {12, 6.f, "flange OD, word 6"},
        {362, 309.f, ""},
        {363, 310.f, ""},
        {364, 311.f, ""},
        {365, 0.f, "no source"},
        {366, 313.f, ""},
        {367, 314.f, ""},
        {351, 0.f, "no loose thickness check"},
        {340, 0.f, "no loose page pair"},
    };
    for (const Word& w : split)
        EXPECT_EQ(at(five, w.block), w.expected) << w.block << " " << w.source;

    // Category 6 on side 2, under selector 2, without a ring dimension.
    rc(rc::DesignCodeCopy) = 2.f;
    // Side 2 takes its category from word 39 and its type from word 65. Type 31 alone would give
    // variant 3, so the 4 expected below shows that the category wins.
    r(39) = 6.f;
    r(65) = 31.f;
    r(5) = 0.f;
    const PagesCall six = report(r, 2.f);
    EXPECT_EQ(at(six, 500), 4.f);
    // Record words for block words 209 to 225 in order. The ninth entry, 251, belongs to block
    // word 217, which was the constant 0 without selector 2; 13 is listed twice because two block
    // words share that source.
    const float code2[] = {1,  173, 205, 75, 15,  204, 76,  13, 251,
                           77, 13,  79,  78, 316, 317, 318, 319};
    for (long i = 0; i < 17; ++i)
        EXPECT_EQ(at(six, 209 + i), code2[i]) << "selector 2, block word " << 209 + i;
    // Block word 162 stays filled although word 5 is 0, so the ring dimension governs the ring
    // words below and not the split-ring words as a whole.
    EXPECT_EQ(at(six, 162), 162.f) << "fixed record words, whatever the side";
    EXPECT_EQ(at(six, 286), 0.f) << "word 286 <- record word 5, which is 0";
    for (const long w : {287L, 296L, 298L, 299L, 305L})
        EXPECT_EQ(at(six, w), 0.f) << "no ring dimension: block word " << w;
}

// Outside categories 5 and 6 the ring words have sources of their own: block word 280 comes from
// record word 288 here but from 175 for a split ring. Block word 285 comes from record word 81 in
// both.
TEST_F(FlangeReport, RingWordsOfOtherVariants) {
    Record r = numberedRecord(11.f, 1.f);
    // A fraction, so it cannot be mistaken for a record word number when it turns up in block
    // words 286 and 304.
    r(5) = 0.375f;
    const PagesCall c = report(r, 1.f);
    EXPECT_EQ(at(c, 500), 6.f);
    const Word ring[] = {
        {286, 0.375f, "record word 5"},
        {304, 0.375f, "record word 5"},
        {285, 81.f, ""},
        {280, 288.f, ""},
        {281, 292.f, ""},
        {282, 293.f, ""},
        {283, 291.f, ""},
        {284, 289.f, ""},
        {298, 298.f, ""},
        {299, 299.f, "ring material"},
        {300, 273.f, ""},
        {301, 16.f, ""},
        {302, 284.f, ""},
        {303, 290.f, ""},
        {162, 0.f, "no split-ring words"},
        {305, 0.f, "no source outside the split ring"},
    };
    for (const Word& w : ring) EXPECT_EQ(at(c, w.block), w.expected) << w.block << " " << w.source;

    // The one change between the two reports, so the zeros that follow come from the missing ring
    // dimension; words such as 288 and 299 still hold their numbers.
    r(5) = 0.f;
    const PagesCall none = report(r, 1.f);
    for (const long w : {280L, 285L, 286L, 299L, 304L})
        EXPECT_EQ(at(none, w), 0.f) << "no ring: block word " << w;
}

TEST_F(FlangeReport, AdditionalPart) {
    Record r = numberedRecord(11.f, 1.f);
    // The material in word 286 decides whether there is an additional part. The value 1107 differs
    // from the word's own number, so block word 320 shows that this word was read.
    r(286) = 1107.f;
    // Fractions again, to tell a cover thickness from the whole numbers in the record. Both cells
    // stay set to the end of the test, so the last checks run with a cover thickness present.
    e().master.M(col::Thickness, slot::FrontCover) = 1.25f;  // cell 605
    e().master.M(col::Thickness, slot::RearCover) = 0.875f;  // cell 606
    struct Case {
        long key;
        float part;
        float thickness;
        const char* why;
    };
    // The key picks the source of block word 370 alone. The other words of the additional part are
    // checked against one table for all four rows, on side 1 and on side 2.
    const Case cases[] = {
        {19, 1.f, 1.25f, "front head flange: the front cover's thickness, cell 605"},
        {20, 1.f, 0.875f, "rear head flange: the rear cover's thickness, cell 606"},
        {21, 2.f, 78.f, "shell flange: record word 78"},
        {85, 1.f, 78.f, "a nozzle flange: record word 78"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        const PagesCall c = report(r, k.part, k.key);
        EXPECT_EQ(at(c, 370), k.thickness);
        const Word words[] = {
            {320, 1107.f, "material"}, {321, 23.f, ""},
            {322, 33.f, ""},           {323, 22.f, ""},
            {324, 0.f, "no source"},   {325, 19.f, ""},
            {326, 20.f, ""},           {327, 72.f, ""},
            {328, 73.f, ""},           {329, 21.f, ""},
            {330, 24.f, ""},           {368, 76.f, ""},
            {369, 78.f, ""},           {371, 349.f, ""},
            {372, 348.f, ""},          {373, 347.f, ""},
            {374, 346.f, ""},          {358, 302.f, "record word 302 on either side"},
        };
        for (const Word& w : words)
            EXPECT_EQ(at(c, w.block), w.expected) << w.block << " " << w.source;
    }

    // Without the material the part's words are blank, and block word 358 returns to the word of
    // the side asked for: 302 for side 1, 308 for side 2. With the part present both sides showed
    // 302.
    r(286) = 0.f;
    const PagesCall one = report(r, 1.f, 19), two = report(r, 2.f, 19);
    EXPECT_EQ(at(one, 320), 0.f);
    EXPECT_EQ(at(one, 370), 0.f) << "no additional part: not even the cover thickness";
    EXPECT_EQ(at(one, 358), 302.f) << "side 1's own word 302";
    EXPECT_EQ(at(two, 358), 308.f) << "side 2's own word 308";
}

// Negative and zero values both leave block word 147 at 0, so -1 is not passed on; 30.5 arrives
// unchanged.
TEST_F(FlangeReport, PlateReactionOnlyWhenPositive) {
    Record r = hubRecord();
    for (const float g : {-1.f, 0.f, 30.5f}) {
        r(100) = g;
        EXPECT_EQ(at(report(r, 1.f), 147), g > 0.f ? g : 0.f) << "record word 100 = " << g;
    }
}

TEST_F(FlangeReport, FloatingCoverFlangeAllowance) {
    Record r = hubRecord();
    // Three different allowances, so the value in block word 8 tells which record word was read.
    r(271) = 0.125f, r(272) = 0.0625f, r(274) = 0.25f;
    struct Case {
        long key;
        float kind, part, allowance;
        const char* why;
    };
    // The first row meets all three conditions for word 274: key 18, exchanger kind 3 and side 1.
    // Each later row changes one of them and falls back to the word of its own side.
    const Case cases[] = {
        {18, 3.f, 1.f, 0.25f, "rear cover flange of a floating-head unit: record word 274"},
        {18, 1.f, 1.f, 0.125f, "fixed unit: its own word 271"},
        {17, 3.f, 1.f, 0.125f, "front cover flange: its own word 271"},
        {18, 3.f, 2.f, 0.0625f, "side 2: its own word 272"},
    };
    for (const Case& c : cases) {
        e().master.M(cells::general::ExchangerKind) = c.kind;
        EXPECT_EQ(at(report(r, c.part, c.key), 8), c.allowance) << c.why;
    }
}

TEST_F(FlangeReport, EveryCallStartsFromAClearBlock) {
    // The result is dropped on purpose. This report fills the engine's block with nonzero words
    // that would show up below if the next one did not clear it.
    report(numberedRecord(11.f, 1.f), 1.f);
    const Record unwritten;  // a record never written arrives as zeros
    const PagesCall c = report(unwritten, 1.f);
    // Stops before word 500, which holds the variant and is 1 even for an empty record.
    for (long n = 1; n < 500; ++n) EXPECT_EQ(at(c, n), 0.f) << "block word " << n;
    EXPECT_EQ(at(c, 500), 1.f) << "the variant starts at 1";
    EXPECT_EQ(c.type, 0);
}

TEST_F(FlangeReport, SlicesHandedOverShortReadAsZeros) {
    const Record r = hubRecord();
    // Side 1's part (words 181-260) cut off after word 200: part word 70 is not there.
    const PagesCall& got = call(17, 1.f, r.words1(), {}, r.words101().first(100), {});
    EXPECT_EQ(at(got, 61), 1008.f) << "part word 8, record word 188, was handed over";
    EXPECT_EQ(at(got, 18), 0.f) << "part word 70, record word 250, was not";
    EXPECT_EQ(got.type, 11);
}

TEST_F(FlangeReport, LeavesTheWriteBufferAlone) {
    // Gives each buffer word its own nonzero value, so that a write of 0 would be noticed as well
    // as a write of a number.
    for (long n = 1; n <= static_cast<long>(e().store.out.size()); ++n)
        e().store.out(n) = static_cast<float>(n) + 0.5f;
    // `auto` without a reference takes a copy, so the comparison is with the state before the
    // report and not with the buffer itself.
    const auto before = e().store.out.w;
    // The first form: the page writer RFLGPG.
    const Record r = hubRecord();
    RFLG(e(), 17, 1.f, r.words1(), r.words261(), r.words101(), r.words361(), "Flange", "DO ");
    EXPECT_EQ(e().store.out.w, before);
    // Shows that the report did run, so the unchanged buffer means something. The block is still
    // in the engine after the call: variant 6 from type 11 with word 4 = 0.75, and part word 8 of
    // side 1.
    EXPECT_EQ(e().componentReport.flangeBlock(500), 6.f);
    EXPECT_EQ(e().componentReport.flangeBlock(61), 1008.f);
}

}  // namespace flange_report_test
}  // namespace
}  // namespace kalvo
