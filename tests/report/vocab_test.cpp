// Vocabulary sets: packing of the records by section, missing and short files, language
// fallback, and the installed English sets.

#include "report/vocab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace vocab_test {

// Record i of a made-up set: "R0001" and then letters, 80 characters, so that every
// position of every record is known.
std::string record(int i) {
    std::string r = "R" + std::to_string(10000 + i).substr(1);
    while (r.size() < 80) r += static_cast<char>('a' + (r.size() + i) % 26);
    return r;
}

std::string setFile(int records) {
    std::string s;
    for (int i = 1; i <= records; ++i) s += record(i) + "\n";
    return s;
}

// A run tree with an empty installation: each test installs the sets it needs.
class Vocabulary : public ::testing::Test {
  protected:
    void install(const std::string& name, const std::string& content) {
        test::writeFile(tree_.inst + "DAT/LAN/" + name, content);
    }
    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeHost& host_ = tree_.host;
    std::unique_ptr<Engine>& e_ = tree_.e;
};

TEST_F(Vocabulary, CommonSetPacksItsSections) {
    install("V_VVOC.ENG", setFile(395));
    std::vector<char> buf(13020 + 10, '#');
    VOCLOD(*e_, "V_VVOC  ", "LAN", buf);
    const std::string_view b(buf.data(), buf.size());
    // Sections: 70 x 80, 30 x 40, 30 x 24, 30 x 12, 25 x 4, 210 x 24 = 13020 characters.
    struct Place {
        std::size_t offset;
        int recordNo;
        std::size_t width;
    };
    constexpr Place kPlaces[] = {
        {0, 1, 80},      {80 * 69, 70, 80},     {5600, 71, 40}, {5600 + 40 * 29, 100, 40},
        {6800, 101, 24}, {7520, 131, 12},       {7880, 161, 4}, {7880 + 4 * 24, 185, 4},
        {7980, 186, 24}, {13020 - 24, 395, 24},
    };
    for (const auto& p : kPlaces) {
        SCOPED_TRACE("record " + std::to_string(p.recordNo));
        EXPECT_EQ(b.substr(p.offset, p.width), record(p.recordNo).substr(0, p.width));
    }
    EXPECT_EQ(b.substr(13020), std::string(10, '#')) << "nothing past the set's characters";
    EXPECT_TRUE(host_.logs.empty());

    // Addressing by section and number and by file line.
    EXPECT_EQ(VocabText("V_VVOC", buf, 2, 1), record(71).substr(0, 40));
    EXPECT_EQ(VocabText("V_VVOC", buf, 6, 210), record(395).substr(0, 24));
    EXPECT_TRUE(VocabText("V_VVOC", buf, 6, 211).empty());
    EXPECT_TRUE(VocabText("V_VVOC", buf, 7, 1).empty());
    EXPECT_EQ(VocabLine("V_VVOC", buf, 161), record(161).substr(0, 4));

    // A second load of the same file gives the same characters.
    const std::vector<char> first = buf;
    VOCLOD(*e_, "V_VVOC", "LAN", buf);
    EXPECT_EQ(buf, first);
}

TEST_F(Vocabulary, ShortRecordsAndLongRecords) {
    std::string content = setFile(395);
    content.replace(0, 80, "SHORT");  // record 1: 5 characters
    content.replace(content.find("R0002"), 80, record(2) + "OVERLONG TAIL");  // 93
    install("V_VVOC.ENG", content);
    VOCLOD(*e_, "V_VVOC", "LAN", e_->report.vocab.setC.span());
    const auto& c = e_->report.vocab.setC;
    EXPECT_EQ(c.bytes(0, 80), "SHORT" + std::string(75, ' ')) << "blank-padded";
    EXPECT_EQ(c.bytes(80, 80), record(2)) << "past column 80 is not part of the record";
    EXPECT_EQ(c.bytes(160, 80), record(3));
    EXPECT_TRUE(host_.logs.empty());
}

TEST_F(Vocabulary, MissingAndShortFilesLeaveBlanksAndSaySo) {
    // A complete English set first, then a language whose file is short: the texts of the
    // earlier load do not survive the switch.
    install("V_VVOD.ENG", setFile(755));
    install("V_VVOD.FRE", setFile(140));
    auto& d = e_->report.vocab.setD;
    VOCLOD(*e_, "V_VVOD", "LAN", d.span());
    EXPECT_EQ(d.bytes(10800, 40), record(136).substr(0, 40));
    e_->files.reportLanguageCode.assign("FRE");
    VOCLOD(*e_, "V_VVOD", "LAN", d.span());
    EXPECT_EQ(d.bytes(0, 80), record(1));
    EXPECT_EQ(d.bytes(10800, 40 * 5), record(136).substr(0, 40) + record(137).substr(0, 40) +
                                          record(138).substr(0, 40) + record(139).substr(0, 40) +
                                          record(140).substr(0, 40));
    EXPECT_EQ(d.bytes(10800 + 200, 33400 - 11000), std::string(33400 - 11000, ' '));
    ASSERT_EQ(host_.logs.size(), 1u);
    EXPECT_EQ(host_.logs[0],
              " VOCLOD - vocabulary set V_VVOD holds 140 of its 755 records; the rest are blank");

    // No file in the language nor in English: everything blank, one line, and the file
    // layer has told the host which file it could not open.
    auto& s = e_->report.vocab.setS;
    s.c.fill('#');
    VOCLOD(*e_, "V_VVOS", "LAN", s.span());
    EXPECT_EQ(std::string(s.c.data(), s.c.size()), std::string(24360, ' '));
    ASSERT_EQ(host_.logs.size(), 2u);
    EXPECT_EQ(host_.logs[1],
              " VOCLOD - vocabulary set V_VVOS could not be opened; its texts are blank");
    ASSERT_EQ(host_.failedOpens.size(), 1u);
    EXPECT_NE(host_.failedOpens[0].find("V_VVOS.ENG"), std::string::npos);

    // A set the table does not know loads nothing.
    std::vector<char> buf(100, '#');
    VOCLOD(*e_, "V_VVXX", "LAN", buf);
    EXPECT_EQ(std::string(buf.begin(), buf.end()), std::string(100, '#'));
    EXPECT_EQ(host_.logs.back(), " VOCLOD - unknown vocabulary set V_VVXX; nothing loaded");
}

TEST_F(Vocabulary, AMissingLanguageFallsBackToEnglish) {
    install("V_VVOS.ENG", setFile(635));
    e_->files.reportLanguageCode.assign("GER");
    VOCLOD(*e_, "V_VVOS", "LAN", e_->report.vocab.setS.span());
    // Component names: section 6 from character 19321.
    EXPECT_EQ(CompName(*e_, 1), record(426).substr(0, 24));
    EXPECT_EQ(e_->report.vocab.setS.bytes(19320, 24), record(426).substr(0, 24));
    EXPECT_TRUE(host_.logs.empty());
    EXPECT_FALSE(e_->files.units.connected(51)) << "the vocabulary unit is released";
}

// Finding a set and addressing its records; the table's own totals are checked where it
// is defined.
TEST(VocabularyTable, FindingSetsAndRecords) {
    EXPECT_NE(FindVocabularySet("V_VVOC  "), nullptr) << "trailing blanks of the name ignored";
    EXPECT_EQ(FindVocabularySet("v_vvoc"), nullptr) << "the same case only";
    EXPECT_EQ(FindVocabularySet("V_VVO"), nullptr);
    // The summary set's component names start at character 19321; line 425 + n is name n.
    const VocabSetLayout* s = FindVocabularySet("V_VVOS");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->offsetOf(6, 1), 19320);
    EXPECT_EQ(s->lineAt(436).offset, s->offsetOf(6, 11));
    EXPECT_EQ(s->lineAt(225).offset, 15560) << "line 225: the 60th 40-character text";
    EXPECT_EQ(s->lineAt(636).width, 0) << "past the set's last line";
    EXPECT_EQ(s->offsetOf(7, 1), -1) << "no seventh section";
    EXPECT_EQ(s->offsetOf(1, 166), -1) << "past the section's records";
}

// The English sets of the installation tree built with the engine.
TEST(InstalledVocabulary, EnglishSetsAreCompleteAndInPlace) {
    test::RunTree tree;
    test::FakeHost& host = tree.host;
    Engine* e = tree.e.get();
    auto& v = e->report.vocab;
    VOCLOD(*e, "V_VVOC", "LAN", v.setC.span());
    VOCLOD(*e, "V_VVOS", "LAN", v.setS.span());
    VOCLOD(*e, "V_VVOD", "LAN", v.setD.span());
    EXPECT_TRUE(host.logs.empty()) << "every set holds its full record count";

    auto text = [](std::string_view s) {
        const std::size_t n = s.find_last_not_of(' ');
        return n == std::string_view::npos ? std::string() : std::string(s.substr(0, n + 1));
    };
    EXPECT_EQ(text(CompName(*e, 1)), "Shell");
    EXPECT_EQ(text(CompName(*e, 11)), "Front tubesheet");
    EXPECT_EQ(text(CommonCompName(*e, 117)), "Expansion joint");
    EXPECT_EQ(text(CompName(*e, 61)), "Nozzle A");
    // Texts the report pages find by byte offset.
    EXPECT_FALSE(text(v.setS.bytes(4000, 80)).empty()) << "bending overstress text";
    EXPECT_FALSE(text(v.setS.bytes(5520, 80)).empty()) << "tube overstress text";
    EXPECT_FALSE(text(v.setS.bytes(15560, 40)).empty()) << "shear diameter mark";
    EXPECT_EQ(v.setD.bytes(31600 + 24 * 26, 4), "Tria") << "layout 27 is the triangular one";
    EXPECT_NE(v.setD.bytes(31600 + 24 * 27, 4), "Tria");
}

}  // namespace vocab_test
}  // namespace
}  // namespace kalvo
