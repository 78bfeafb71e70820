// The material lookup: libraries by number range, the databank files through their index,
// the record cache, unit and currency conversion, texts and the property tables. The banks
// are the made-up test banks of tests/materials/data/; every expected value is worked by
// hand from their values and the conversion factors.

#include "materials/matget.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "banks.h"
#include "core/rc_words.h"
#include "engine.h"
#include "materials/libraries.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_libraries.h"

namespace kalvo {
namespace {
namespace matget_test {

using test::caseTrace;
using test::show;
namespace fs = std::filesystem;

// The unit sets are floats because the request carries them that way. Stresses come back in psi,
// N/mm² and kgf/mm² respectively; temperatures are given in °F for the first set and in °C for the
// other two.
constexpr float kUs = 1.f, kSi = 2.f, kMetric = 3.f;

// A run over the test banks; the host reports no edition unless a test says so, so that
// the ASME numbers are read from the databank files.
struct Lookup {
    test::BankTree tree;
    Engine& e = *tree.e;
    std::array<float, 30> w{};
    std::array<char, 80> text{};

    Lookup() {
        tree.host.edition = 0;
        // Two currencies are in play: this run word, which KORLIND_PRICE goes by, and the one in
        // the request. The block and price tests set both alike.
        e.run.rc(rc::CurrencyIndex) = 1.f;
        text.fill(' ');
    }
    std::int64_t get(float position, float units, std::int64_t material, float t = 0.f,
                     float currency = 1.f, float variant = 0.f) {
        // The result is cleared before every call but the text is not. A nonzero word therefore
        // comes from this call, and the text test can see which characters were left alone.
        w.fill(0.f);
        return MATGET(e, {.position = position,
                          .mode = 0.f,
                          .unitSet = units,
                          .textVariant = variant,
                          .currency = currency,
                          .material = material,
                          .temperature = t,
                          .result = w,
                          .text = text});
    }
    std::string textField() const { return std::string(text.data(), text.size()); }
};

// NaN compares false with every number, so a plain below-or-above check does not catch it. Its row
// expects status 1 and value 0, not an interpolated NaN.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Status 0 is an answer, 1 means no table value for that position and temperature, and 2 a number
// no databank can supply. Status 1 can still carry a value: expansion above the table gives its
// last one, 7.7e-6.
struct TableCase {
    float position, units;
    std::int64_t material;
    float t, expected;
    std::int64_t status;
    const char* why;
    const char* source;
};
// 1005 (US): yield 30, 28, gap, 26 ksi at 100-250 F; expansion 6.5 ... 7.7 (1e-6/F) at
// 100-700 F; modulus 29, 28.5 (1e6 psi) at 100, 200 F; conductivity 30 BTU/(h ft F);
// allowable 20, 20, 19 ksi at 100-200 F. 2500 (SI): yield 250, 240 N/mm² at 20, 70 °C;
// conductivity 20 W/(m K). 1008 (US): yield gap, 28 at 100, 150 F.
constexpr TableCase kTables[] = {
    {181, kUs, 1005, 175.f, 27500.f, 0, "the gap at 200 F widens the bracket to 150-250",
     "28000 + (26000 - 28000) x 25 / 100"},
    {181, kUs, 1005, 50.f, 30000.f, 0, "below the first temperature: the first value", "30 x 1000"},
    {181, kUs, 1005, 800.f, 0.f, 1, "above the highest temperature: no yield strength", "rule"},
    {181, kUs, 1005, 250.f, 26000.f, 0, "the highest temperature itself", "26 x 1000"},
    {181, kUs, 1005, 200.f, 27000.f, 0, "at the gap: bracket 150-200 widened up to 250",
     "28000 + (26000 - 28000) x 50 / 100"},
    {181, kSi, 1005, 79.44444f, 189.6058f, 0, "175 F asked in °C, answered in N/mm²",
     "79.44444 x 1.8 + 32 = 175; 27.5 x 6.894757"},
    {181, kMetric, 1005, 79.44444f, 19.334425f, 0, "the same in kgf/mm²", "27.5 x 0.70307"},
    {206, kUs, 1005, 800.f, 7.7e-6f, 1, "expansion above the table: the value at 700 F",
     "7.7 x 1e-6"},
    {206, kUs, 1005, 100.f, 6.5e-6f, 0, "expansion per °F", "6.5 x 1e-6"},
    {206, kSi, 1005, 37.77778f, 11.7e-6f, 0, "expansion per °C", "6.5 x 1.8e-6"},
    {231, kUs, 1005, 150.f, 28.75f, 0, "modulus in 1e6 psi", "29 + (28.5 - 29) x 50 / 100"},
    {231, kSi, 1005, 93.33333f, 0.19650057f, 0, "modulus in 1e6 N/mm²", "28.5 x 0.006894757"},
    {121, kMetric, 1005, 37.77778f, 44.64492f, 0, "conductivity US -> kcal/(m h °C)",
     "30 x 1.488164"},
    {121, kUs, 2500, 68.f, 11.55578f, 0, "conductivity W/(m K) -> BTU/(h ft F)", "20 x 0.577789"},
    {121, kMetric, 2500, 20.f, 17.1969f, 0, "conductivity W/(m K) -> kcal/(m h °C)",
     "20 x 0.859845"},
    {191, kSi, 2500, 45.f, 245.f, 0, "the CODAP bank serves 191 from the yield table",
     "250 + (240 - 250) x 25 / 50"},
    {181, kUs, 2500, 158.f, 34808.88f, 0, "158 F is 70 °C: N/mm² -> psi", "240 x 145.037"},
    {181, kUs, 1008, 120.f, 0.f, 1, "a gap at the first value: nothing to widen to", "rule"},
    {181, kUs, 1005, kNaN, 0.f, 1, "a temperature that is no number", "rule"},
    {146, kUs, 1005, 175.f, 19500.f, 0, "allowable stress", "20000 + (19000 - 20000) x 25 / 50"},
    {191, kUs, 1005, 100.f, 0.f, 1, "the ASME bank has no table at 191 (step 0)", "rule"},
    {191, kUs, 1009, 425.f, 33500.f, 0,
     "a yield table of eight values runs on over 191, which is served from it",
     "34000 + (33000 - 34000) x 25 / 50"},
    {181, kUs, 1009, 450.f, 33000.f, 0, "its last value, at word 191", "33 x 1000"},
    {251, kUs, 1005, 100.f, 0.f, 1, "no table at 251", "rule"},
};

TEST(Matget, PropertyTablesInterpolateAndConvert) {
    // One Lookup serves all the rows, so a record read for one row can answer a later one from the
    // cache. The rows mix unit sets and pass only if converting an answer leaves the kept record
    // as it was.
    Lookup l;
    for (const auto& c : kTables) {
        // The tolerance is relative with a floor: 27500 allows 0.055, while expected values below
        // 0.5 get the fixed 1e-6.
        const float tol = std::max(1e-6f, 2e-6f * std::fabs(c.expected));
        SCOPED_TRACE(caseTrace(
            c.why, c.source,
            {show("position", c.position), show("units", c.units), show("material", c.material),
             show("t", c.t), show("expected", c.expected), show("tolerance", tol)}));
        EXPECT_EQ(l.get(c.position, c.units, c.material, c.t), c.status);
        EXPECT_NEAR(l.w[0], c.expected, tol);
    }
}

TEST(Matget, BlocksConvertWordByWord) {
    Lookup l;
    l.e.run.rc(rc::CurrencyIndex) = 4.f;
    // A block request at position 1 puts record word n + 1 in w[n], so the price, word 10, is in
    // w[9] and the density, word 11, in w[10].
    ASSERT_EQ(l.get(1, kSi, 1005, 0.f, 4.f), 0);
    EXPECT_EQ(l.w[0], 1005.f);
    EXPECT_EQ(l.w[1], 1.f) << "stored in US units";
    EXPECT_EQ(l.w[3], 51.f);
    // 0.284 lb/in³ x 27680 / 1e9 = 7.86112e-6 kg/mm³.
    EXPECT_NEAR(l.w[10], 7.86112e-6f, 1e-11f);
    // 2.0 per lb, currency 1 -> currency 4 (0.6) per kg: 2.0 x 0.6 x 2.2046.
    EXPECT_NEAR(l.w[9], 2.64552f, 1e-5f);
    EXPECT_NEAR(l.w[11], 12.7f, 1e-5f) << "0.5 in x 25.4";
    EXPECT_NEAR(l.w[12], 50.8f, 1e-5f) << "2 in x 25.4";
    // Word 14 follows two lengths but names a material. The length factor 25.4 would turn 1006
    // into 25552.4, a number that means nothing to a later lookup.
    EXPECT_EQ(l.w[13], 1006.f) << "material numbers are not converted";
    EXPECT_NEAR(l.w[19], 262.0008f, 1e-3f) << "38 ksi x 6.894757";
    EXPECT_EQ(l.w[29], 0.f) << "the databank path reports no highest temperature";

    // The second block: gasket y 3.7 ksi and thickness 0.125 in.
    ASSERT_EQ(l.get(31, kUs, 1005), 0);
    EXPECT_NEAR(l.w[1], 3700.f, 1e-3f);
    EXPECT_EQ(l.w[2], 0.125f);
    // The same words are asked again in SI. The answer starts from the stored 3.7, not from the
    // 3700 just returned, so no conversion is applied on top of another.
    ASSERT_EQ(l.get(31, kSi, 1005), 0);
    EXPECT_NEAR(l.w[1], 25.51060f, 1e-4f) << "3.7 x 6.894757";
    EXPECT_NEAR(l.w[2], 3.175f, 1e-6f);

    // A block from word 5: result word n is record word n + 4, with its own factor.
    ASSERT_EQ(l.get(5, kUs, 1005), 0);
    EXPECT_EQ(l.w[0], 1.f) << "the class";
    // By the rule above, w[6] is result word 7 and so record word 7 + 4 = 11. A factor chosen by
    // result word instead of record word would go wrong here.
    EXPECT_NEAR(l.w[6], 0.284f, 1e-7f) << "the density, word 11";
    EXPECT_NEAR(l.w[15], 38000.f, 1e-2f) << "the yield strength, word 20";
}

TEST(Matget, PricesFollowTheCurrencyTheUnitAndTheSubstitute) {
    struct Case {
        std::int64_t material;
        float units, currency;
        // Index i holds the rate of currency i + 2, so 0.9 at index 2 belongs to currency 4. A
        // rate of 0 leaves the built-in one standing: the row without labels still converts with
        // 0.6.
        std::array<float, 8> labels;  // exchange rates of currencies 2 to 9 in N_STDLAB
        float expected;
        const char* why;
        const char* source;
    };
    // The last row converts twice: 3.0 / 1.14 goes from currency 2 to currency 1, and 0.3048 turns
    // a price per metre into one per foot, giving 0.8021. The unit set, currency and price basis
    // are those of the substitute.
    const Case cases[] = {
        {1005, kUs, 1.f, {}, 2.f, "same unit set and currency", "2.0"},
        {1005, kSi, 4.f, {}, 2.64552f, "built-in rate of currency 4", "2.0 x 0.6 x 2.2046"},
        {1005,
         kSi,
         4.f,
         {0, 0, 0.9f},
         3.96828f,
         "the labels file's rate of currency 4",
         "2.0 x 0.9 x 2.2046"},
        {1005, kSi, 12.f, {}, 4.4092f, "a run currency above 9 counts as 1", "2.0 x 2.2046"},
        {2501,
         kUs,
         1.f,
         {},
         0.8021053f,
         "price 0: the substitute 2502 (SI, currency 2, priced per length)",
         "3.0 / 1.14 x 0.3048"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("material", c.material), show("expected", c.expected)}));
        // A fresh engine for each row, with the labels file written before its first lookup, keeps
        // rates and cached records of an earlier row out of the result.
        Lookup l;
        l.tree.writeLabels(c.labels);
        l.e.run.rc(rc::CurrencyIndex) = c.currency;  // the price of the ASME library
        ASSERT_EQ(l.get(1, c.units, c.material, 0.f, c.currency), 0);
        EXPECT_NEAR(l.w[9], c.expected, 1e-5f);
    }
}

TEST(Matget, ALibraryPriceStandsInForAnAsmeMaterialsOwn) {
    Lookup l;
    test::FakeKorlind korlind;
    // 1006 has no entry here, so its price can only come through its substitute 1007.
    korlind.prices = {{1005, 7.25f}, {1007, 4.5f}};
    l.e.platform.setKorlind(&korlind);
    ASSERT_EQ(l.get(1, kUs, 1005), 0);
    EXPECT_EQ(l.w[9], 7.25f) << "the library's price replaces the record's";
    ASSERT_EQ(l.get(1, kUs, 1006), 0);
    EXPECT_EQ(l.w[9], 4.5f) << "the library price of the substitute 1007";
    EXPECT_TRUE(korlind.calls.empty()) << "with no edition the library answers no property";
}

TEST(Matget, LibrariesAndBanksByNumber) {
    struct Case {
        std::int64_t edition;
        std::int64_t material;
        std::int64_t status;
        bool asksAsmeLibrary;
        const char* why;
    };
    const Case cases[] = {
        {1998, 1005, 0, true, "an edition: the ASME library answers 1005"},
        {0, 1005, 0, false, "no edition: 1005 from N_ASMEP"},
        {1998, 2500, 0, false, "2500 never goes to the ASME library"},
        {1998, 3999, 2, false, "3999 belongs to no bank"},
        {1998, 10500, 2, false, "10500 belongs to no bank"},
        {0, 4999, 2, false, "no edition: 4999 belongs to no bank"},
        {0, 5999, 2, false, "no edition: 5999 belongs to no bank"},
        {0, 6000, 2, false, "no edition: 6000 belongs to no bank"},
        {1998, 6000, 2, true, "an edition: the library's own answer (it does not hold 6000)"},
        {1998, 27500, 2, false, "the JIS library holds nothing: no bank either"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Lookup l;
        test::FakeKorlind korlind;
        // The fake holds 1005 alone. A request for 6000 therefore reaches it and still ends in
        // status 2, which tells "asked but not held" from "never asked".
        korlind.materials[1005].generalData = {{4, 51.f}};
        l.e.platform.setKorlind(&korlind);
        l.tree.host.edition = c.edition;
        EXPECT_EQ(l.get(1, kUs, c.material), c.status);
        // The status cannot show who answered, since 1005 gives 0 with and without an edition. The
        // recorded calls can.
        EXPECT_EQ(!korlind.calls.empty(), c.asksAsmeLibrary);
        if (c.asksAsmeLibrary) {
            EXPECT_EQ(korlind.calls[0].request.material, c.material);
        }
    }
}

TEST(Matget, TheEnginesOwnLibrariesReadTheirBanks) {
    Lookup l;
    // No fake is installed in this test, so a nonzero edition brings in the engine's own ASME
    // library, which reads the test banks.
    l.tree.host.edition = 2019;
    // The ASME library: the bank's answer, and the highest temperature of the allowable
    // table (200 F) in word 30 at positions 146 and 1.
    EXPECT_EQ(l.get(146, kUs, 1005, 175.f), 0);
    EXPECT_NEAR(l.w[0], 19500.f, 1e-2f);
    EXPECT_EQ(l.w[29], 200.f);
    EXPECT_EQ(l.get(146, kSi, 1005, 20.f), 0);
    EXPECT_NEAR(l.w[29], 93.33333f, 1e-4f) << "(200 - 32) / 1.8";
    EXPECT_EQ(l.get(1, kUs, 1005), 0);
    EXPECT_EQ(l.w[29], 200.f);
    EXPECT_EQ(l.w[9], 2.f) << "the record's price";
    EXPECT_EQ(l.get(1, kUs, 1006), 0);
    EXPECT_EQ(l.w[29], 0.f) << "no allowable table";
    // With no edition 4999 is in no bank and gives 2, as the test above shows; through the library
    // it is found.
    EXPECT_EQ(l.get(1, kUs, 4999), 0) << "the library's range beyond the ASME bank's";
    EXPECT_EQ(l.get(1, kUs, 1999), 2) << "a number the library does not hold";
    l.e.run.rc(rc::CurrencyIndex) = 4.f;
    // The price call takes only the material and the unit set, 2 for SI. The currency comes from
    // the run word set just before, hence 2.0 x 0.6 x 2.2046.
    EXPECT_NEAR(KORLIND_PRICE(l.e, 1005, 2), 2.64552f, 1e-5f);
    EXPECT_EQ(KORLIND_PRICE(l.e, 1999, 2), 0.f);

    // The EN library: 24100 at 20 °C is 265 N/mm² = 265 x 145.037 psi; beyond its table it
    // answers no value rather than "in no databank"; a number it does not hold is in no
    // databank.
    EXPECT_EQ(l.get(181, kUs, 24100, 68.f), 0);
    EXPECT_NEAR(l.w[0], 38434.805f, 0.05f);
    // Status 0 with value 0 is how this library reports a temperature beyond its table, where the
    // bank path gives status 1. A caller cannot rely on the status alone.
    EXPECT_EQ(l.get(181, kSi, 24100, 500.f), 0);
    EXPECT_EQ(l.w[0], 0.f);
    EXPECT_EQ(l.get(61, kUs, 24100), 0);
    EXPECT_EQ(l.textField().substr(0, 19), "TEST EN PLATE 24100");
    EXPECT_EQ(l.get(181, kUs, 24500, 68.f), 2);

    // An installed EN library that does not answer leaves the number in no databank.
    test::FakeTallind tallind;
    // The installed library takes the place of the engine's own, which answered this same request
    // above. The single recorded call shows that it is asked once and that nothing else steps in
    // afterwards.
    l.e.platform.setTallind(&tallind);
    EXPECT_EQ(l.get(181, kUs, 24100, 68.f), 2);
    EXPECT_EQ(tallind.calls.size(), 1u);
}

TEST(Matget, TextsByPositionAndVariant) {
    struct Case {
        float position, variant;
        std::string expected;  // the whole 80-character field
        const char* why;
    };
    const std::string x(80, 'x');
    // Builds the whole expected field: the text, blanks up to the copied length, then the x
    // characters that must survive. The text must not be longer than copied, or the unsigned
    // subtraction wraps round.
    auto field = [&](const std::string& s, std::size_t copied) {
        std::string f = s + std::string(copied - s.size(), ' ');
        return f + x.substr(copied);
    };
    // The last texts overlap in characters 201 to 240. 111 starts at 201 and takes 40; 112 skips
    // the four of the chart and takes 36 from 205; 114 skips eight more and takes 28 from 213.
    // They all end at 240.
    const Case cases[] = {
        {61, 0, field("TEST PLATE 1005", 80), "the name"},
        {61, 2, field("SECOND NAME OF 1005", 80), "text variant 2: the second name"},
        {81, 0, field("FORTY CHARACTERS OF TEXT OF 1005", 40),
         "40 characters; the rest of the field keeps what it held"},
        {81, 2, field("CS-2T2      K00105", 40), "variant 2: the 40-character text at 201"},
        {111, 1, field("FORTY CHARACTERS OF TEXT OF 1005", 40), "variant 1: 111 reads 81"},
        {111, 0, field("CS-2T2      K00105", 40), "the chart, the notes and the UNS number"},
        {112, 0, field("T2      K00105", 36), "the notes: never past character 240"},
        {114, 0, field("K00105", 28), "the UNS number"},
        {91, 0, field("SECOND NAME OF 1005", 80), "the second name"},
    };
    Lookup l;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The field is refilled for each row because a 40-character copy leaves the rest alone,
        // and remains of the previous row would otherwise be compared.
        std::copy(x.begin(), x.end(), l.text.begin());
        EXPECT_EQ(l.get(c.position, kUs, 1005, 0.f, 1.f, c.variant), 0);
        EXPECT_EQ(l.textField(), c.expected);
    }
}

TEST(Matget, TheRecordCacheKeepsTheLastTenRecords) {
    Lookup l;
    // Eleven materials go into ten slots: 1010 to 1019 fill slots 0 to 9, then 1020 wraps round to
    // slot 0 and pushes out 1010, leaving next at 1.
    for (std::int64_t m = 1010; m <= 1020; ++m) ASSERT_EQ(l.get(1, kUs, m), 0) << m;
    EXPECT_EQ(l.e.materials.recordCache.next, 1) << "the eleventh took the first slot";
    // 1015 is still held. Since a hit does not move next, slots are replaced in the order they
    // were filled, not by when they were last used.
    ASSERT_EQ(l.get(1, kUs, 1015), 0);
    EXPECT_EQ(l.e.materials.recordCache.next, 1) << "a hit moves nothing";

    // Without the files, the ten records in the cache still answer; the one replaced not.
    fs::remove(l.tree.pda() / "N_ASMEP.PDA");
    fs::remove(l.tree.pda() / "N_ASMEI.PDA");
    for (std::int64_t m = 1011; m <= 1020; ++m) {
        EXPECT_EQ(l.get(1, kUs, m), 0) << m;
        EXPECT_EQ(l.w[0], static_cast<float>(m));
    }
    // With its slot taken by 1020 and the files gone, 1010 has no source left, and the result is
    // the same status as for an unknown number.
    EXPECT_EQ(l.get(1, kUs, 1010), 2);
    EXPECT_TRUE(l.tree.host.failedOpens.empty()) << "missing files are tested, not opened";
}

TEST(Matget, ARecordThatCannotBeReadIsNoAnswer) {
    Lookup l;
    // The index names record 5 for 1010; the property file ends after record 2.
    fs::resize_file(l.tree.pda() / "N_ASMEP.PDA", 2 * 1220);
    EXPECT_EQ(l.get(181, kUs, 1010, 100.f), 2);
    EXPECT_EQ(l.w[0], 0.f);
    // Comparing the whole list fixes the order too: the message on the exchange rates comes before
    // the two about the record, and nothing else is logged.
    EXPECT_EQ(l.tree.host.logs,
              (std::vector<std::string>{
                  " MATGET - labels file N_STDLAB not read: the built-in exchange rates stand",
                  " FAILED TO READ RECORD IN PRP PROPERLY",  // the log drops trailing blanks
                  " MATGET - record 5 of N_ASMEP (material 1010) could not be read"}));
    // A failed read must not claim a slot, or a later request for 1010 could be answered from a
    // record that was never filled. Bank 0 marks a slot as empty.
    EXPECT_EQ(l.e.materials.recordCache.next, 0) << "nothing entered the cache";
    EXPECT_EQ(l.e.materials.recordCache.slot[0].bank, 0);
    EXPECT_EQ(l.get(1, kUs, 1005), 0) << "the records before it still read";
}

TEST(Matget, AMissingLabelsFileIsReportedOncePerRun) {
    Lookup l;
    // The answers are not checked here; only the log matters. Three lookups on one engine must
    // leave one message, so the engine has to remember that it has already reported the file.
    for (int i = 0; i < 3; ++i) l.get(1, kUs, 1005);
    EXPECT_EQ(l.tree.host.logs,
              std::vector<std::string>{
                  " MATGET - labels file N_STDLAB not read: the built-in exchange rates stand"});
    EXPECT_TRUE(l.tree.host.failedOpens.empty());
}

}  // namespace matget_test
}  // namespace
}  // namespace kalvo
