// Page files and page assembly: reading a page record through its index, splitting it
// into header and body, and filling the value fields in at the markers.

#include "report/pagetext.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine.h"
#include "support/files.h"
#include "support/page_tree.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace pagetext_test {

using test::writeFile;

// Little-endian 32-bit entries as an index file holds them.
std::string indexBytes(const std::vector<std::int32_t>& entries) {
    // The cast to unsigned comes before the shifts so that negative entries give their two's
    // complement bytes: 40 becomes 28 00 00 00 and -5 becomes FB FF FF FF. The shifts fix the byte
    // order whatever the machine's own is.
    std::string s;
    for (const std::int32_t v : entries)
        for (int b = 0; b < 4; ++b)
            s += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFFu);
    return s;
}

// 3000 bytes that differ from their neighbours, so that a read shows where it began.
std::string patterned(std::size_t n = 3000) {
    // Byte 40 is 'O' and byte 41 is 'P', so a read that starts one byte off gives a different
    // text.
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('A' + i % 26);
    return s;
}

// Fixture for the page file tests: a test writes a page file and its index under lan, calls read()
// and looks at the buffer through got(). The engine keeps an index it has read, so a test that
// replaces the index file must also reset e->report.pageLayer before it reads again.
class PageFiles : public ::testing::Test, protected test::RunTree {
  protected:
    PageFiles() : RunTree(Install::Empty) {}
    const std::string lan = inst + "DAT/LAN/";
    std::array<char, page::kWorkBytes> buf;
    // The buffer is filled with 'Z' before each call, so a byte that ReadLanguagePage leaves alone
    // shows up as a 'Z'. That is how the tests see that the rest of the buffer is blanked after a
    // short record, and the whole of it when no page is read.
    int read(const std::string& file, int n) {
        buf.fill('Z');
        return ReadLanguagePage(*e, file, buf, n);
    }
    std::string got(std::size_t n) const { return {buf.data(), n}; }
};

// Three empty pages built by the builder: the index holds 0, 25, 51. Page 2 is read from
// E[1] + 1 = 26 for E[2] - E[1] + 1 = 27 bytes; page 3, the last, to the end of the file
// (bytes 52 to 77); there is no page 4. The page file is then replaced by bytes of the
// same length that show where each read began.
TEST_F(PageFiles, ReadsEachRecordThroughTheIndex) {
    // Each empty page takes 78 / 3 = 26 bytes. From the second entry on, the index holds the last
    // byte of the page before, 25 and 51, which is why reading starts one past the entry.
    test::buildPages(lan, "V_TS", "page 1\npage 2\npage 3\n");
    ASSERT_EQ(test::readFile(lan + "V_TS.ENG"), std::string(78, '\n'));
    ASSERT_EQ(test::readFile(lan + "V_TSINDX.ENG"), indexBytes({0, 25, 51}));
    const std::string file = patterned(78);
    writeFile(lan + "V_TS.ENG", file);

    EXPECT_EQ(read("V_TS.ENG", 2), page::Read);
    EXPECT_EQ(got(27), file.substr(26, 27));
    EXPECT_EQ(got(page::kWorkBytes).substr(27), std::string(page::kWorkBytes - 27, ' '))
        << "the buffer is blank after the record";
    // Page 1 is the exception to the + 1: it starts at E[0] itself and takes E[1] - E[0] + 1 = 26
    // bytes, so the 27th byte of the buffer is a blank.
    EXPECT_EQ(read("V_TS.ENG", 1), page::Read);
    EXPECT_EQ(got(27), file.substr(0, 26) + " ");
    // No entry follows the last page, so its length comes from the file: 78 - 52 = 26 bytes, then
    // blanks.
    EXPECT_EQ(read("V_TS.ENG", 3), page::Read);
    EXPECT_EQ(got(27), file.substr(52) + " ");
    EXPECT_EQ(read("V_TS.ENG", 4), page::NoSuchPage);
}

// An index file too large to be kept whole (past the record files' whole-file limit) is
// still read: its first entries are all the layer holds. Page 2 of the three pages reads
// as from the small index.
TEST_F(PageFiles, AnIndexTooLargeToKeepIsStillRead) {
    test::buildPages(lan, "V_TS", "page 1\npage 2\npage 3\n");
    const std::string file = patterned(78);
    writeFile(lan + "V_TS.ENG", file);
    std::string index = indexBytes({0, 25, 51});
    // The size goes four bytes past the limit, so the index cannot be kept whole. The padding adds
    // entries of 0 after the third, but page 2 needs E[1] and E[2] alone and does not meet them.
    index.resize(static_cast<std::size_t>(kWholeFileBytes) + 4, '\0');
    writeFile(lan + "V_TSINDX.ENG", index);

    EXPECT_EQ(read("V_TS.ENG", 2), page::Read);
    EXPECT_EQ(got(27), file.substr(26, 27));
}

// The index is given as a pointer with a length because its bytes contain NULs, which would end a
// plain C string. The pointers refer to strings local to the test, so those strings must live as
// long as the table. The offset counts only where a page is read.
struct IndexCase {
    const char* why;
    const char* index;  // the index file's bytes; null: no index file
    std::size_t indexLength;
    bool pageFile;
    int n;
    int expected;
    std::int64_t offset;  // where a read record starts in the page file
};

TEST_F(PageFiles, IndexEntriesThatNameNoRecordGiveNoPage) {
    const std::string ok = indexBytes({0, 40, 90});
    const std::string negative = indexBytes({0, -5, 90});
    const std::string firstNegative = indexBytes({-3, 40});
    const std::string decreasing = indexBytes({0, 40, 20});
    // Page 2 has E[2] - E[1] + 1 bytes, so 40 and 2089 give 2050, the longest record still read,
    // and 40 and 2090 give 2051, one too many. Both records end inside the 3000-byte page file, so
    // the length alone makes the difference.
    const std::string longest = indexBytes({0, 40, 40 + 2049, 5000});
    const std::string tooLong = indexBytes({0, 40, 40 + 2050, 5000});
    const std::string oddLength = indexBytes({0}) + "x";
    std::vector<std::int32_t> many;
    // The entries are 0, 10, 20 and so on. Page 200 uses entry E[199] = 1990 and starts at 1991;
    // page 201 would need E[200], which is in the file but past the 200 entries held.
    for (int i = 0; i < 250; ++i) many.push_back(10 * i);
    const std::string manyEntries = indexBytes(many);
    const IndexCase cases[] = {
        {"no index file", nullptr, 0, true, 1, page::NoIndexFile, 0},
        {"an index shorter than one entry", "ab", 2, true, 1, page::ShortIndex, 0},
        {"no page file", ok.data(), ok.size(), false, 1, page::NoPageFile, 0},
        {"page 1", ok.data(), ok.size(), true, 1, page::Read, 0},
        {"page 2 from E[1] + 1", ok.data(), ok.size(), true, 2, page::Read, 41},
        {"page 3, the last", ok.data(), ok.size(), true, 3, page::Read, 91},
        {"page 0", ok.data(), ok.size(), true, 0, page::NoSuchPage, 0},
        {"page -1", ok.data(), ok.size(), true, -1, page::NoSuchPage, 0},
        {"past the last entry", ok.data(), ok.size(), true, 4, page::NoSuchPage, 0},
        {"a negative offset", negative.data(), negative.size(), true, 2, page::NoSuchPage, 0},
        {"a negative first entry", firstNegative.data(), firstNegative.size(), true, 1,
         page::NoSuchPage, 0},
        {"decreasing entries", decreasing.data(), decreasing.size(), true, 2, page::NoSuchPage, 0},
        {"a record of 2050 bytes", longest.data(), longest.size(), true, 2, page::Read, 41},
        {"a record of 2051 bytes", tooLong.data(), tooLong.size(), true, 2, page::NoSuchPage, 0},
        {"a remainder of the size is ignored", oddLength.data(), oddLength.size(), true, 1,
         page::Read, 0},
        {"entry 200 is held", manyEntries.data(), manyEntries.size(), true, 200, page::Read, 1991},
        {"entries past 200 are ignored", manyEntries.data(), manyEntries.size(), true, 201,
         page::NoSuchPage, 0},
    };
    const std::string file = patterned();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts without the files of the case before: a leftover index or page file
        // would turn "no index file" or "no page file" into a page read. Removing a file that is
        // not there is no error.
        std::filesystem::remove(lan + "V_TSINDX.ENG");
        std::filesystem::remove(lan + "V_TS.ENG");
        if (c.index) writeFile(lan + "V_TSINDX.ENG", std::string(c.index, c.indexLength));
        if (c.pageFile) writeFile(lan + "V_TS.ENG", file);
        e->report.pageLayer = PageLayerState{};  // the index of the case's own files
        EXPECT_EQ(read("V_TS.ENG", c.n), c.expected);
        // A page read is recognised by its first 8 bytes. Where no page is read the buffer must be
        // blank from end to end, so a caller that goes on regardless finds an empty page and not
        // the one before.
        if (c.expected == page::Read)
            EXPECT_EQ(got(8), file.substr(static_cast<std::size_t>(c.offset), 8));
        else
            EXPECT_EQ(got(page::kWorkBytes), std::string(page::kWorkBytes, ' '));
    }
}

// The first read shows that the files are in place and readable. The state is then reset along
// with the folder, since the index kept from that read could otherwise answer the second one.
TEST_F(PageFiles, NoInstallFolderReadsNothingFromTheCurrentFolder) {
    writeFile(lan + "V_TSINDX.ENG", indexBytes({0}));
    writeFile(lan + "V_TS.ENG", "page");
    EXPECT_EQ(read("V_TS.ENG", 1), page::Read);
    e->run.paths.installDir.blank();
    e->report.pageLayer = PageLayerState{};
    EXPECT_EQ(read("V_TS.ENG", 1), page::NoIndexFile);
}

// With the language number 6 (Chinese) a page of another language has its code-page-437
// box characters replaced; a Chinese page keeps them.
TEST_F(PageFiles, BoxCharactersAreFoldedForChineseOnOtherLanguagesPages) {
    // Ten bytes for vertical lines, corners and junctions fold to '|', C4 folds to '-' and FD, the
    // raised two, to '2', which gives the "||||||||||-2" expected below.
    const std::string box = "\xB3\xB4\xBF\xC0\xC1\xC2\xC3\xC5\xD9\xDA\xC4\xFD";
    for (const char* lang : {"ENG", "CHI"}) {
        writeFile(lan + "V_TSINDX." + lang, indexBytes({0}));
        writeFile(lan + "V_TS." + lang, box);
    }
    EXPECT_EQ(read("V_TS.ENG", 1), page::Read);
    EXPECT_EQ(got(12), box) << "language number 0: nothing folded";
    // The folding takes place as a page is read and depends on two things, the current language
    // number and the language in the file name. The same file therefore gives different cells
    // before and after this call.
    SetLanguageIndex(*e, 'C');
    EXPECT_EQ(read("V_TS.ENG", 1), page::Read);
    EXPECT_EQ(got(12), "||||||||||-2");
    EXPECT_EQ(read("V_TS.CHI", 1), page::Read);
    EXPECT_EQ(got(12), box);
}

// The number is 0 until a letter is set. Letters are taken in upper case: 'E' gives 1, but 'e'
// gives 4, the number of 'S', and so does the unknown 'x'.
TEST(LanguageIndex, LettersSetTheLanguageNumber) {
    auto e = test::makeEngine();
    EXPECT_EQ(GetLanguageIndex(*e), 0);
    const std::pair<char, int> letters[] = {{'C', 6}, {'E', 1}, {'F', 2}, {'G', 3},
                                            {'I', 5}, {'S', 4}, {'x', 4}, {'e', 4}};
    for (const auto& [letter, number] : letters) {
        SetLanguageIndex(*e, letter);
        EXPECT_EQ(GetLanguageIndex(*e), number) << letter;
    }
}

// ---- assembly ----

std::string cellsOf(const PageCells& c, int row, int from = 1, int n = 80) {
    // Row and column are 1-based as in put-down page text, and cells are returned as they stand,
    // with trailing blanks. An n that reaches past column 80 would go on into the next row.
    return std::string(c.data() + (row - 1) * 80 + from - 1, static_cast<std::size_t>(n));
}

TEST(AssemblePage, HeaderFieldsFlagsAndPictureReferences) {
    auto e = test::makeEngine();
    std::string h1 = "<A.EMF 1 2 3 4>";
    h1.resize(20, ' ');
    h1 += "FIELD-01  FIELD-02  {B.VFD 1 1 2 2}";
    const std::string h2 = "NNYNNNYYNNNNN" + std::string(7, ' ') + "FIELD-07";
    std::string pictures = "<CALL 1 1 1 1>";
    const AssembledPage p = AssemblePage(*e, "DO ", h1 + "\r\n" + h2 + "\nbody\n", pictures);
    EXPECT_EQ(pictures, "<CALL 1 1 1 1><A.EMF 1 2 3 4>{B.VFD 1 1 2 2}");
    const std::string fields(p.headerFields.data(), p.headerFields.size());
    EXPECT_EQ(fields.substr(0, 16), "FIELD-01FIELD-02");
    EXPECT_EQ(fields.substr(48, 8), "FIELD-07") << "field 7 is the first of header line 2";
    EXPECT_EQ(std::string(p.headerFlags.data(), 13), "NNYNNNYYNNNNN");
    EXPECT_EQ(cellsOf(p.body, 1, 1, 5), "body ");

    for (const char* code : {"DN ", "_PD"}) {
        std::string none;
        const AssembledPage q = AssemblePage(*e, code, h1 + "\n" + h2 + "\n", none);
        EXPECT_EQ(std::string(q.headerFlags.data(), 13), std::string(13, 'N')) << code;
    }
    // An opening bracket without its closing one ends the scan.
    std::string cut;
    // The '<' finds no '>', and the scan stops there, so the complete reference in braces after it
    // is not collected either.
    AssemblePage(*e, "DO ", "<OPEN 1 2 3 4 {B 1 1 2 2}\n\n", cut);
    EXPECT_EQ(cut, "");
}

// The two leading line feeds are empty header lines, so the body starts at "abc". Row 2 shows that
// the text past column 80 is dropped and not wrapped, since "next" still lands in row 3. "after
// the body" follows the 24th line feed of the body and must not appear anywhere in the page.
TEST(AssemblePage, BodyRowsOfEightyColumnsUpToThe24thLineFeed) {
    auto e = test::makeEngine();
    std::string record = "\n\nabc\r\n" + std::string(80, 'L') + "TOO LONG\nnext\n";
    for (int r = 4; r <= 24; ++r) record += "row " + std::to_string(r) + "\n";
    record += "after the body\n";
    std::string pictures;
    const AssembledPage p = AssemblePage(*e, "DO ", record, pictures);
    EXPECT_EQ(cellsOf(p.body, 1), "abc" + std::string(77, ' ')) << "a CR is passed over";
    EXPECT_EQ(cellsOf(p.body, 2), std::string(80, 'L')) << "a longer line loses the rest";
    EXPECT_EQ(cellsOf(p.body, 3, 1, 5), "next ");
    EXPECT_EQ(cellsOf(p.body, 24, 1, 7), "row 24 ");
    EXPECT_EQ(std::string(p.body.data(), p.body.size()).find("after"), std::string::npos);

    // Fewer than two line feeds in the first 164 bytes: the body starts at byte 164.
    const AssembledPage q = AssemblePage(*e, "DO ", std::string(164, 'h') + "body\n", pictures);
    EXPECT_EQ(cellsOf(q.body, 1, 1, 5), "body ");
}

// Only the underscore goes; the 'F' after it stays. "_X" is kept because X is no cursor letter,
// and "x_P" because a letter stands before the underscore. The mark is blanked under both codes,
// but only the prompt page PPU reports its cell: row 2 begins at 80 and the underscore is 5 cells
// in.
TEST(AssemblePage, TheInputCursorMarkIsBlanked) {
    auto e = test::makeEngine();
    std::string pictures;
    const std::string record = "\n\nrow one\nname _F and _X and x_P\n";
    const AssembledPage shown = AssemblePage(*e, "DO ", record, pictures);
    EXPECT_EQ(cellsOf(shown.body, 2, 1, 22), "name  F and _X and x_P");
    EXPECT_EQ(shown.cursor, -1) << "a page of the report has no cursor";
    const AssembledPage prompt = AssemblePage(*e, "PPU", record, pictures);
    EXPECT_EQ(prompt.cursor, 80 + 5);
}

// ---- fill ----

// A page template: rows of text at 1-based rows (column 1 on).
PageCells pageOf(std::initializer_list<std::pair<int, std::string>> rows) {
    // Text is copied without a length check: more than 80 characters run into the next row, and
    // text in row 24 must not be longer than that.
    PageCells c;
    c.fill(' ');
    for (const auto& [row, text] : rows)
        std::copy(text.begin(), text.end(), c.begin() + (row - 1) * 80);
    return c;
}

// Calls nest to build a row up: the inner call's result is the row that the outer one writes into,
// and the innermost starts from 80 blanks.
std::string at(int column, std::string_view text, std::string row = std::string(80, ' ')) {
    row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return row;
}

struct FillCase {
    const char* why;
    std::string row1;  // template row 1
    std::string valueLine;
    std::string text1;  // expected text layer, row 1
};

// Markers are served from left to right, one field each, and an empty field uses up its marker.
// With markers at columns 1, 11 and 21, an empty second field leaves column 11 blank and "ABC"
// lands at 21. The end byte must be found at index 1998 or before; otherwise the line has no
// fields at all. For centring, "ABCD" at column 40 starts at 40 - 4 / 2 = 38.
TEST(FillPage, FieldsInMarkerOrder) {
    const std::string three = at(21, "{", at(11, "{", at(1, "{")));
    const FillCase cases[] = {
        {"an empty field keeps its marker's place", three,
         "12.5\x03\x03"
         "ABC\x19",
         at(21, "ABC", at(1, "12.5"))},
        {"fewer fields than markers", three, "A\x19", at(1, "A")},
        {"more fields than markers", at(11, "{", at(1, "{")),
         "A\x03"
         "B\x03"
         "C\x03"
         "D\x19",
         at(11, "B", at(1, "A"))},
        {"the last field may end at the end byte", three,
         "A\x03"
         "B\x03"
         "C\x19",
         at(21, "C", at(11, "B", at(1, "A")))},
        {"no end byte: no field", three, std::string(2000, 'x'), std::string(80, ' ')},
        {"end byte at index 1999: no field", three, std::string(1999, 'x') + "\x19",
         std::string(80, ' ')},
        {"end byte at index 1998", at(1, "{"), std::string(1998, 'v') + "\x19",
         std::string(80, 'v')},
        {"a NUL in the value line is a blank", three, std::string("A\0B\x19", 4), at(1, "A B")},
        {"right-aligned in the first cell: what falls before the page is dropped", at(1, "}"),
         "XY\x19", at(1, "Y")},
        {"'~' centres as the grave accent", at(40, "~"), "ABCD\x19", at(38, "ABCD")},
        {"a value overwrites the row flag", at(78, "{"), "XYZ\x19", at(78, "XYZ")},
        {"input cells and NULs print as blanks", std::string("a#b@c\0d", 7), "\x19",
         "a b c d" + std::string(73, ' ')},
        {"a link is blanked whole", "go [[Bhelp]] on", "\x19", "go " + std::string(9, ' ') + " on"},
        {"a link without its closing pair stays", "go [[Bhelp on", "\x19", "go [[Bhelp on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const FilledPage f = FillPage(pageOf({{1, c.row1}}), c.valueLine);
        std::string expected = c.text1;
        expected.resize(80, ' ');
        EXPECT_EQ(cellsOf(f.text, 1), expected);
        // The row flag is read from column 80 after the fill. "XYZ" at column 78 reaches column
        // 80, so 'Z' has to replace the flag in both layers.
        EXPECT_EQ(f.markers[79], f.text[79]) << "column 80 of the marker layer is the text's";
    }
}

// The page's own check of its value line: markers and fields counted, and every value that
// does not fit the room its marker gives it.
TEST(FillPage, CountsMarkersFieldsAndTheValuesTheirFieldsCut) {
    // A value counts as cut when it covers other text, is covered by a later value, reaches column
    // 80 or touches a letter or digit next to it. In "Q1+Q2 { {" the markers are at columns 7 and
    // 9: "9480" would need 7 to 10, and "lbf" then overwrites it from 9 on. Touching a '/' is
    // allowed, as in "lbf/ft2". The whole value is listed, not the part that was lost.
    struct Case {
        const char* why;
        std::string row1, valueLine;
        int markers, fields;
        std::vector<std::string> cut;
    };
    const Case cases[] = {
        {"a value up to the text after it fits", "a {  b", "12\x03\x19", 1, 1, {}},
        {"a value over the text after it is cut", "a {  b", "1234\x03\x19", 1, 1, {"1234"}},
        {"a value over the next marker is cut (the total saddle load)",
         "Q1+Q2 { {",
         "9480\x03lbf\x03\x19",
         2,
         2,
         {"9480"}},
        {"a right-aligned value over the label before it",
         "ab   }",
         "12345\x03\x19",
         1,
         1,
         {"12345"}},
        {"a value past column 79 is cut", at(77, "{"), "WXYZ\x03\x19", 1, 1, {"WXYZ"}},
        {"a value up to column 79 fits", at(76, "{"), "WXYZ\x03\x19", 1, 1, {}},
        {"the blanks of a value erase the text they land on",
         "{  ab",
         "x   \x03\x19",
         1,
         1,
         {"x   "}},
        {"two values that meet: the first is overwritten, the second runs into it",
         "{    }",
         "ABCD\x03WXYZ\x03\x19",
         2,
         2,
         {"ABCD", "WXYZ"}},
        {"a value that runs into the text after it", "{ab", "x\x03\x19", 1, 1, {"x"}},
        {"a right-aligned value that runs into the label before it",
         "ab}",
         "12\x03\x19",
         1,
         1,
         {"12"}},
        {"a right-aligned unit joined to the unit after it",
         "   }/{",
         "lbf\x03"
         "ft2\x03\x19",
         2,
         2,
         {}},
        {"a centred value between blanks", "a   ~   b", "ABCD\x03\x19", 1, 1, {}},
        {"fewer fields than markers",
         "{ { {",
         "A\x03"
         "B\x03\x19",
         3,
         2,
         {}},
        {"more fields than markers",
         "{ {",
         "A\x03"
         "B\x03"
         "C\x03\x19",
         2,
         3,
         {}},
        {"a last field ended by the end byte counts",
         "{  {",
         "A\x03"
         "B\x19",
         2,
         2,
         {}},
        {"no end byte: no field",
         "{ {",
         "A\x03"
         "B\x03",
         2,
         0,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const FilledPage f = FillPage(pageOf({{1, c.row1}}), c.valueLine);
        // The two counts are independent of the cut list: three markers with two fields differ in
        // number, yet no value is cut. A delimiter just before the end byte closes the last field
        // and does not open an empty one.
        EXPECT_EQ(f.markerCount, c.markers);
        EXPECT_EQ(f.fieldCount, c.fields);
        EXPECT_EQ(f.cutValues, c.cut);
    }
}

// The marker stands in row 24, column 80, the last cell of the page. Only 'A' has room; "BC" would
// fall past the end and is dropped. That cell is also a row flag, so the marker layer shows the
// 'A' too.
TEST(FillPage, ValuesAtThePageEndsAreCut) {
    PageCells body;
    body.fill(' ');
    body[page::kScreenSize - 1] = '{';
    const FilledPage f = FillPage(body, "ABC\x19");
    EXPECT_EQ(f.text[page::kScreenSize - 1], 'A');
    EXPECT_EQ(f.markers[page::kScreenSize - 1], 'A') << "the row flag as the value left it";
    EXPECT_EQ(f.valueStart[page::kScreenSize - 1], 0);
}

// The marker layer: '{' takes its right neighbour, '}' its left one (a blank beyond the
// page), the grave accent becomes '#', '~' a blank; input cells stay.
TEST(FillPage, MarkerLayer) {
    // In the first row '{' is at column 4 with 'c' on its right, so the marker layer reads "cc"
    // there, while the '}' in column 1 has nothing on its left and becomes a blank. The '{' in the
    // last cell of the page has no right neighbour and is blank as well. The text layer has blanks
    // in place of markers and input cells alike.
    const FilledPage f =
        FillPage(pageOf({{1, "}ab{c `d~e#f@"}, {24, std::string(79, ' ') + "{"}}), "\x19");
    EXPECT_EQ(cellsOf(f.markers, 1, 1, 13), " abcc #d e#f@");
    EXPECT_EQ(cellsOf(f.text, 1, 1, 13), " ab c  d e f ");
    EXPECT_EQ(f.markers[page::kScreenSize - 1], ' ');
}

// The kept line stops before the end byte, so neither that byte nor " rest" is in it. valueStart
// gives, for the cell of a marker, where its field begins in that line: the second field follows
// "AB" and its delimiter, at 3. A cell where no value starts holds -1.
TEST(FillPage, TheValueLineIsKeptForTheScreen) {
    const FilledPage f = FillPage(pageOf({{1, "{ {"}}),
                                  "AB\x03"
                                  "CD\x19 rest");
    EXPECT_EQ(f.valueLine,
              "AB\x03"
              "CD");
    EXPECT_EQ(f.valueStart[0], 0);
    EXPECT_EQ(f.valueStart[2], 3);
    EXPECT_EQ(f.valueStart[1], -1);
}

// k is the cell asked about and open the cell of the first '['. The count of cells includes both
// bracket pairs, 2 + 5 + 2 = 9 for "[[Bhelp]]", and letter is the place in the alphabet, 2 for B.
// A count of 0 means no link.
struct LinkCase {
    const char* row;
    int k;
    int open, cells, letter;
    const char* target;
};

TEST(FindPageLink, AroundTheCell) {
    const LinkCase cases[] = {
        {"xx[[Bhelp]]yy", 2, 2, 9, 2, "help"},         // on the first '['
        {"xx[[Bhelp]]yy", 3, 2, 9, 2, "help"},         // on the second
        {"xx[[Bhelp]]yy", 6, 2, 9, 2, "help"},         // inside
        {"xx[[Bhelp]]yy", 10, 2, 9, 2, "help"},        // on the last ']'
        {"[[ Ctarget more]]", 5, 0, 17, 3, "target"},  // the letter after blanks
        {"[[C target]]", 5, 0, 12, 3, ""},             // the target ends at a blank
        {"xx[[Bhelp yy", 6, -1, 0, 0, ""},             // no closing pair
        {"[[A]] x [[B]]", 6, -1, 0, 0, ""},            // between two links
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " at " + std::to_string(c.k));
        const PageCells t = pageOf({{1, c.row}});
        const PageLink l = FindPageLink(c.k, t);
        EXPECT_EQ(l.cells, c.cells);
        // Without a link only the count is checked, so the other fields of such a case are
        // placeholders.
        if (c.cells == 0) continue;
        EXPECT_EQ(l.open, c.open);
        EXPECT_EQ(l.letter, c.letter);
        EXPECT_EQ(l.target, c.target);
    }
    // A link never runs over into the next row.
    const PageCells split = pageOf({{1, std::string(77, ' ') + "[[B"}, {2, "x]]"}});
    // The brackets lie in cells 77 to 82 without a gap, so a search that ignored the row end at
    // cell 79 would find a link here.
    EXPECT_EQ(FindPageLink(78, split).cells, 0);
}

// Records and value lines of any bytes (long lines, many line feeds, brackets, markers at
// the page's edges) stay inside the page: the sanitizer build sees any stray access.
TEST(PageAssembly, AnyBytesStayInsideThePage) {
    // The fixed seed gives the same 300 rounds in every run, so a failure can be repeated. One
    // record byte in four is arbitrary and the rest come from the alphabet of markers, brackets,
    // line feeds and control codes, which makes the special paths frequent. Lengths start at 0, so
    // empty records and value lines can occur too.
    auto e = test::makeEngine();
    std::mt19937 random(16);
    const std::string alphabet = "\n\r {}`~#@[]<>_FP0123456789 ABCxX\x03\x19";
    for (int round = 0; round < 300; ++round) {
        std::string record(random() % (page::kWorkBytes + 1), ' ');
        for (char& c : record)
            c = random() % 4 == 0 ? static_cast<char>(random() % 256)
                                  : alphabet[random() % alphabet.size()];
        std::string valueLine(random() % 2001, ' ');
        for (char& c : valueLine) c = alphabet[random() % alphabet.size()];
        std::string pictures;
        // The codes alternate so that both the report page and the prompt page with its cursor are
        // covered.
        const AssembledPage p = AssemblePage(*e, round % 2 ? "DO " : "PPU", record, pictures);
        ASSERT_LT(p.cursor, page::kScreenSize);
        const FilledPage f = FillPage(p.body, valueLine);
        // The line is kept without its end byte, so it is at least one byte shorter than the
        // limit. The checks on the cursor and on valueStart are upper bounds only, because -1 is a
        // proper value for both.
        ASSERT_LE(f.valueLine.size(), static_cast<std::size_t>(page::kValueLineBytes - 1));
        for (int k = 0; k < page::kScreenSize; ++k)
            ASSERT_LT(f.valueStart[static_cast<std::size_t>(k)], page::kValueLineBytes);
    }
}

}  // namespace pagetext_test
}  // namespace
}  // namespace kalvo
