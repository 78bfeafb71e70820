// User-entered materials 480 to 499: the collection over the component slots, the material
// dialog and its labels, the record of the user-material file, the lookups with their value
// dialogs, the unit corrections, the refused dialogs and material 1107, the second data
// block, and a user-material file that cannot be opened.

#include "materials/usermat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/master.h"
#include "core/rc_words.h"
#include "dialog_run.h"
#include "materials/missing.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace usermat_test {

constexpr std::size_t kRecord = 344;

long linesWith(const std::vector<std::string>& lines, const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// A run over the test banks with the common vocabulary loaded and scripted dialogs.
struct UserRun : DialogRun {
    explicit UserRun(int units = 1, int designCode = 1) : DialogRun(units, designCode) {
        korlind.materials[1107].tables = {{146, 15000.f}, {181, 30000.f}};
    }
    void define(const std::string& name, MaterialAnswers a) {
        dialogs.definitions.push_back({name, a});
    }
    void reply(const std::string& typed) { dialogs.replies.push_back({dialog::Answered, typed}); }
    void collect() { V_PROPDM(e, 0, 0.f, 0.f, e.run.rc(rc::UnitSystemCopy)); }
    std::string file() const { return test::readFile(tree.tempFile(54)); }
    // 32-bit real at byte `offset` of record r of the user-material file.
    float fileWord(std::int64_t r, std::size_t offset) const {
        const std::string f = file();
        float v = -1.f;
        const std::size_t at = static_cast<std::size_t>(r - 1) * kRecord + offset;
        if (at + 4 <= f.size()) std::memcpy(&v, f.data() + at, 4);
        return v;
    }
};

TEST(UserMaterial, SameMaterialInTwoSlotsIsDefinedOnce) {
    UserRun r;
    r.e.master.M(col::Material, 1) = 485.f;
    r.e.master.M(col::Material, 2) = 485.f;
    r.define("MY PLATE", {6, 3, 1.5f, 0.284f, 7});
    r.collect();
    ASSERT_EQ(r.dialogs.materialsAsked.size(), 1u);
    EXPECT_EQ(r.dialogs.materialsAsked[0].material, 485);
    // Record 485 - 479 = 6 of 344 bytes: the sixth record of the file.
    EXPECT_EQ(r.file().size(), 6 * kRecord);
    EXPECT_EQ(r.file().substr(5 * kRecord, 8), "MY PLATE");
    EXPECT_EQ(r.fileWord(6, 340), 485.f) << "material number, word 80";
    EXPECT_EQ(r.fileWord(6, 284), 165.f) << "group answer 6 is group code 165";
    EXPECT_EQ(r.fileWord(6, 280), 3.f) << "class";
    EXPECT_EQ(r.fileWord(6, 268), 1.5f) << "price";
    EXPECT_EQ(r.fileWord(6, 276), 0.284f) << "density, US run: as given";
    EXPECT_EQ(r.fileWord(6, 332), 7.f) << "fifth answer";
    EXPECT_EQ(r.fileWord(6, 24), 0.f) << "no temperature yet";
    // A second collection meets it again and a new one after it.
    r.e.master.M(col::Material, 38) = 481.f;
    r.define("MY TUBE", {3, 1, 0.f, 0.f, 0});
    r.collect();
    ASSERT_EQ(r.dialogs.materialsAsked.size(), 2u);
    EXPECT_EQ(r.dialogs.materialsAsked[1].material, 481);
    EXPECT_EQ(r.e.materials.userMat.list[0], 6);
    EXPECT_EQ(r.e.materials.userMat.list[1], 2);
    EXPECT_EQ(r.fileWord(2, 284), 1.f) << "group answer 3 is group code 1";
}

TEST(UserMaterial, CollectionPassesOverSettingsSlotsNonNumbersAndTheOutputSection) {
    UserRun r;
    for (long s : {121L, 122L, 123L, 124L, 125L, 129L, 130L})
        r.e.master.M(col::Material, s) = 490.f;
    r.e.master.M(col::Material, 5) = std::nanf("");
    r.e.master.M(col::Material, 6) = 479.9f;
    r.e.master.M(col::Material, 7) = 500.f;
    r.collect();
    EXPECT_TRUE(r.dialogs.materialsAsked.empty());
    EXPECT_TRUE(std::filesystem::exists(r.tree.tempFile(54))) << "opened on the first call";
    EXPECT_EQ(r.file().size(), 0u) << "nothing written";
    EXPECT_EQ(std::count(r.tree.host.logs.begin(), r.tree.host.logs.end(),
                         " V_PROPDM - Processing user-entered material data"),
              1);

    r.e.master.M(col::Material, 8) = 499.9f;  // truncated: material 499
    r.e.run.rc(rc::StopSeenByOutput) = 1.f;
    r.collect();
    EXPECT_TRUE(r.dialogs.materialsAsked.empty()) << "word 79 set: nothing collected";
    r.e.run.rc(rc::StopSeenByOutput) = 0.f;
    r.collect();
    ASSERT_EQ(r.dialogs.materialsAsked.size(), 1u);
    EXPECT_EQ(r.dialogs.materialsAsked[0].material, 499);
}

// Label 1: currency text 4/(word 102 + 1) "/" weight unit; label 2: "/" volume unit;
// label 3: the unit system. Each up to its first double blank, NUL-terminated.
TEST(UserMaterial, DialogLabelsFromTheCommonVocabulary) {
    struct Case {
        int units;
        float currency;
        const char *l1, *l2, *l3;
    };
    const Case cases[] = {
        {1, 1.f, "USD/lb", "/in3", "US customary units"},
        {2, 1.f, "USD/kg", "/m3", "SI units"},
        {3, 2.9f, "Currency 2/kg", "/m3", "SI units"},  // 2.9 + 1 truncated: text 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.l1);
        UserRun r(c.units);
        r.e.run.rc(rc::CurrencyIndex) = c.currency;
        r.e.master.M(col::Material, 1) = 480.f;
        r.collect();
        ASSERT_EQ(r.dialogs.materialsAsked.size(), 1u);
        const auto& a = r.dialogs.materialsAsked[0];
        EXPECT_EQ(a.label1, std::string(c.l1) + '\0');
        EXPECT_EQ(a.label2, std::string(c.l2) + '\0');
        EXPECT_EQ(a.label3, std::string(c.l3) + '\0');
    }
}

TEST(UserMaterial, SiRunDividesLargeStressesAndModulusAndDensity) {
    UserRun r(2);
    r.define("USER SI", {1, 1, 0.f, 7850.f, 0});
    // A material that no collection met: its material dialog first, then the value.
    r.reply("138000");
    EXPECT_FLOAT_EQ(r.ask(propcode::Allowable, 485.f, 100.f), 138.f) << "138000 / 1000";
    EXPECT_EQ(r.dialogs.materialsAsked.size(), 1u);
    EXPECT_FLOAT_EQ(r.fileWord(6, 276), 7850.f / 1.0e9f) << "density per mm3";
    EXPECT_FLOAT_EQ(r.fileWord(6, 64), 138.f) << "stored divided";
    EXPECT_FLOAT_EQ(r.fileWord(6, 24), 100.f) << "T1";
    r.reply("138");
    EXPECT_FLOAT_EQ(r.ask(propcode::Allowable, 485.f, 200.f), 138.f)
        << "at or below 5000: as typed";
    EXPECT_FLOAT_EQ(r.fileWord(6, 28), 200.f) << "T2";
    r.reply("200");
    EXPECT_FLOAT_EQ(r.ask(propcode::Modulus, 485.f, 100.f), 0.2f) << "modulus above 10: / 1000";
    r.reply("0.2");
    EXPECT_FLOAT_EQ(r.ask(propcode::Modulus, 485.f, 200.f), 0.2f);
    r.reply("12.5");
    EXPECT_FLOAT_EQ(r.ask(propcode::Expansion, 485.f, 100.f), 12.5f) << "expansion: never divided";
    r.reply("5000");
    EXPECT_FLOAT_EQ(r.ask(propcode::Tensile, 485.f, 100.f), 5000.f);
    EXPECT_EQ(r.dialogs.shown.size(), 6u);
    // The second lookup of a value given: from the record, no dialog.
    EXPECT_FLOAT_EQ(r.ask(propcode::Allowable, 485.f, 100.f), 138.f);
    EXPECT_EQ(r.dialogs.shown.size(), 6u);
    // Codes 3, 4 and 13: the name, never asked.
    for (std::int64_t code : {propcode::Name, propcode::Text40, propcode::SecondName}) {
        r.ask(code, 485.f, 100.f);
        EXPECT_EQ(r.e.materials.matProp.text.view(), "USER SI" + std::string(73, ' '));
    }
    EXPECT_EQ(r.dialogs.shown.size(), 6u);
    EXPECT_EQ(linesWith(r.resultLines(), "; 922;"), 0);
}

TEST(UserMaterial, ValueDialogShowsTheMaterialTemperatureAndProperty) {
    UserRun r(1);
    r.define("MY PLATE", {});
    r.reply("abc");  // no number: asked again
    r.reply("17500");
    EXPECT_FLOAT_EQ(r.ask(propcode::Allowable, 485.f, 650.f), 17500.f);
    ASSERT_EQ(r.dialogs.shown.size(), 2u);
    const auto& lines = r.dialogs.shown[0];
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Material"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("MY PLATE"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("at"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("650"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Enter"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("Allowable stress"), std::string::npos) << lines[1];
    EXPECT_EQ(r.fileWord(6, 64), 17500.f) << "a US run: as typed";
}

// Code 5 and then code 6 at one temperature share the entry; a value typed as 0 is stored
// and asked again.
TEST(UserMaterial, OneTemperatureEntryPerTemperatureAndZeroIsAskedAgain) {
    UserRun r(1);
    r.define("M", {});
    r.reply("15000");
    EXPECT_EQ(r.ask(propcode::Allowable, 480.f, 300.f), 15000.f);
    r.reply("0");
    EXPECT_EQ(r.ask(propcode::Yield, 480.f, 300.f), 0.f) << "0 stored and returned";
    EXPECT_EQ(r.fileWord(1, 24), 300.f);
    EXPECT_EQ(r.fileWord(1, 28), 0.f) << "one entry for 300";
    EXPECT_EQ(r.fileWord(1, 144), 0.f) << "yield T1";
    r.reply("30000");
    EXPECT_EQ(r.ask(propcode::Yield, 480.f, 300.f), 30000.f) << "asked again";
    EXPECT_EQ(r.fileWord(1, 144), 30000.f);
    EXPECT_EQ(r.fileWord(1, 64), 15000.f) << "the allowable kept";
    EXPECT_EQ(r.dialogs.shown.size(), 3u);
}

// A full table: the eleventh temperature takes entry 10, whose other values belonged to the
// temperature it replaces and are asked again.
TEST(UserMaterial, FullTableReusesEntryTenAndClearsIt) {
    UserRun r(1);
    r.define("M", {});
    for (int i = 1; i <= 10; ++i) {
        r.reply(std::to_string(1000 * i));
        r.ask(propcode::Allowable, 480.f, 100.f * static_cast<float>(i));
    }
    r.reply("99");
    EXPECT_EQ(r.ask(propcode::Yield, 480.f, 1000.f), 99.f);
    r.reply("11000");
    EXPECT_EQ(r.ask(propcode::Allowable, 480.f, 1100.f), 11000.f);
    EXPECT_EQ(r.fileWord(1, 24 + 36), 1100.f) << "T10 replaced";
    EXPECT_EQ(r.fileWord(1, 144 + 36), 0.f) << "the yield of 1000 cleared";
    EXPECT_EQ(r.fileWord(1, 64 + 32), 9000.f) << "entry 9 kept";
    r.reply("88");
    EXPECT_EQ(r.ask(propcode::Yield, 480.f, 1100.f), 88.f) << "asked at the new temperature";
}

// A refused value dialog: no other material's value stands in. The value stays 0 (not
// given), the prompts go off for the run, and the component is left undesigned with the
// property's Error (3061 allowable stress, 3062 yield strength).
TEST(UserMaterial, ARefusedValueLeavesTheComponentUndesigned) {
    UserRun r(1);
    r.define("M", {});
    r.e.run.rc(rc::CurrentComponent) = 1.f;
    // The script has no reply: every value dialog is cancelled.
    EXPECT_EQ(r.ask(propcode::Allowable, 480.f, 300.f), 0.f);
    EXPECT_EQ(r.fileWord(1, 64), 0.f) << "nothing stored";
    EXPECT_EQ(r.e.run.missingValuePromptFlag, 1.f);
    const auto shown = r.dialogs.shown.size();
    EXPECT_EQ(r.ask(propcode::Yield, 480.f, 300.f), 0.f) << "prompts off: no dialog";
    EXPECT_EQ(r.dialogs.shown.size(), shown);
    const LackingValue v = lackingValue(r.e, 1).value_or(LackingValue{});
    EXPECT_EQ(v.property, propcode::Allowable);
    EXPECT_EQ(v.material, 480.f);
    const auto lines = r.resultLines();
    EXPECT_EQ(linesWith(lines, "Message,Error;3061; 1;480.000000; 0;300.000000; 0,0"), 1);
    EXPECT_EQ(linesWith(lines, "Message,Error;3062; 1;480.000000; 0;300.000000; 0,0"), 1);
    EXPECT_EQ(linesWith(lines, "; 922;"), 0);
}

TEST(UserMaterial, PromptsOffFromTheStartShowNoValueDialog) {
    UserRun r(1);
    r.e.run.missingValuePromptFlag = 1.f;
    r.define("M", {});
    EXPECT_EQ(r.ask(propcode::Allowable, 480.f, 300.f), 0.f);
    EXPECT_TRUE(r.dialogs.shown.empty());
    EXPECT_EQ(r.dialogs.materialsAsked.size(), 1u) << "the material dialog is shown regardless";
    EXPECT_EQ(linesWith(r.resultLines(), ";3061;"), 1);
}

TEST(UserMaterial, EndlessWrongAnswersEndAsRefused) {
    UserRun r(1);
    r.define("M", {});
    for (int i = 0; i < 100; ++i) r.reply("x");
    EXPECT_EQ(r.ask(propcode::Allowable, 480.f, 300.f), 0.f);
    EXPECT_LT(r.dialogs.shown.size(), 100u);
    EXPECT_EQ(linesWith(r.resultLines(), ";3061;"), 1);
}

// The second data block: four values (value 2 divided above 500 in SI, value 4 must be 1 or
// 2), or six under design code 3.
TEST(UserMaterial, SecondDataBlock) {
    UserRun r(2);
    r.define("GASKET", {});
    r.reply("3.0, 69000, 0.125, 5");  // value 4 neither 1 nor 2: message 327, asked again
    r.reply("3.0, 69000, 0.125, 2");
    r.ask(propcode::SecondData, 490.f, 100.f);
    EXPECT_FLOAT_EQ(r.word(1), 3.f);
    EXPECT_FLOAT_EQ(r.word(2), 69.f);
    EXPECT_FLOAT_EQ(r.word(3), 0.125f);
    EXPECT_FLOAT_EQ(r.word(4), 2.f);
    ASSERT_EQ(r.dialogs.shown.size(), 2u);
    EXPECT_NE(r.dialogs.shown[0][1].find("4 values"), std::string::npos) << r.dialogs.shown[0][1];
    // Record words 69, 68, 70, 71 (bytes 296, 292, 300, 304); 67 and 72 stay 0.
    EXPECT_FLOAT_EQ(r.fileWord(11, 296), 3.f);
    EXPECT_FLOAT_EQ(r.fileWord(11, 292), 69.f);
    EXPECT_FLOAT_EQ(r.fileWord(11, 300), 0.125f);
    EXPECT_FLOAT_EQ(r.fileWord(11, 304), 2.f);
    EXPECT_EQ(r.fileWord(11, 288), 0.f);
    EXPECT_EQ(r.fileWord(11, 308), 0.f);
    r.ask(propcode::SecondData, 490.f, 300.f);
    EXPECT_EQ(r.dialogs.shown.size(), 2u) << "given once for every temperature";
    EXPECT_EQ(linesWith(r.resultLines(), "Message,Warning; 327; 0;5.000000;"), 1);

    UserRun dc3(1, 3);
    dc3.define("GASKET", {});
    dc3.reply("1, 2, 3, 4, 5, 6");
    dc3.ask(propcode::SecondData, 490.f, 100.f);
    ASSERT_EQ(dc3.dialogs.shown.size(), 1u);
    EXPECT_EQ(dc3.dialogs.shown[0].size(), 4u);
    for (long i = 1; i <= 6; ++i) EXPECT_EQ(dc3.word(6 + i), static_cast<float>(i)) << i;
    EXPECT_EQ(dc3.word(1), 3.f) << "record word 69";
    EXPECT_EQ(dc3.word(2), 2.f) << "record word 68";
}

// Refused: material 1107's second block is taken as it is, whatever its fourth value, with
// message 922 the first time in the run.
TEST(UserMaterial, RefusedSecondBlockEndsWithTheFallbackValues) {
    UserRun r(1);
    r.define("GASKET", {});
    r.ask(propcode::SecondData, 490.f, 100.f);
    EXPECT_EQ(r.dialogs.shown.size(), 1u);
    const auto lines = r.resultLines();
    EXPECT_EQ(linesWith(lines, "; 327;"), 0);
    EXPECT_EQ(linesWith(lines, "Message,Error; 922; 0;490.000000; 0;100.000000; 0,0"), 1);
}

// Code 1: the general data block of the definition; no thickness limit for classes 5 and 8.
TEST(UserMaterial, GeneralDataBlock) {
    struct Case {
        int units;
        std::int64_t cls;
        float limit;
        const char* why;
    };
    const Case cases[] = {
        {1, 3, 1.25f, "1.25 in"},
        {2, 3, 31.75f, "1.25 x 25.4 mm"},
        {1, 5, 0.f, "class 5"},
        {3, 8, 0.f, "class 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        UserRun r(c.units);
        r.define("M", {8, c.cls, 2.5f, 0.f, 4});
        EXPECT_EQ(r.ask(propcode::GeneralData, 499.f), 499.f);
        EXPECT_EQ(r.word(matprop::GroupCode), 101.f);
        EXPECT_EQ(r.word(matprop::TypeIndex), static_cast<float>(c.cls));
        EXPECT_EQ(r.word(matprop::Price), 2.5f);
        EXPECT_EQ(r.word(matprop::UserAnswer5), 4.f);
        EXPECT_FLOAT_EQ(r.word(matprop::LengthLimit), c.limit);
        EXPECT_FLOAT_EQ(r.word(matprop::Poisson), 0.3f);
        EXPECT_EQ(r.ask(propcode::BandMaterial, 499.f), 499.f);
        EXPECT_TRUE(r.dialogs.shown.empty());
    }
}

// A user-material file that cannot be made: one status-log line, and the call's answers
// still come from the record in memory.
TEST(UserMaterial, FileThatCannotBeOpenedIsReportedOnce) {
    UserRun r(1);
    std::filesystem::create_directories(r.tree.tempFile(54));  // a folder in its place
    r.define("M", {});
    r.reply("15000");
    EXPECT_EQ(r.ask(propcode::Allowable, 480.f, 300.f), 15000.f);
    r.reply("14000");
    EXPECT_EQ(r.ask(propcode::Allowable, 480.f, 300.f), 15000.f) << "the record in memory";
    r.ask(propcode::Yield, 481.f, 300.f);
    const auto faults = std::count_if(
        r.tree.host.logs.begin(), r.tree.host.logs.end(),
        [](const auto& l) { return l.find("user-material file") != std::string::npos; });
    EXPECT_EQ(faults, 1);
}

}  // namespace usermat_test
}  // namespace
}  // namespace kalvo
