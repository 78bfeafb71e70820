// The job input file reader: header, application record, scalar and array sections, the
// stores they fill, the trace option, and files that are broken or hostile.

#include "run/jobinput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "engine.h"
#include "run/listread.h"
#include "support/job_read_check.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace jobinput_test {

using test::expectReadTwiceAlike;
using test::FakeHost;

constexpr const char* kHead =
    "\"Job E7 - heat exchanger\"\n"
    "\"Brelvanic/V-MOR job input file\"\n";
// The value in the last field, 1, ends up in cell 1. That is why the table rows that get past this
// record expect the pair {1, 1} even when their body stores nothing.
constexpr const char* kApp = "\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,1\n";
// The marker that opens the scalar section. Its records hold four text fields, then the id and the
// value; the fourth text field is the given flag.
constexpr const char* kScalar = "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n";
// The marker that ends the scalar section and starts the arrays, where a header record with an id
// and a count is followed by that many element records.
constexpr const char* kArrays = "\"[Input-Array]\",\"\",\"\",\"\",0,0\n";

// A job file with the usual head, application and scalar records before body.
std::string job(const std::string& body) {
    return std::string(kHead) + kApp + kScalar + body;
}

std::int64_t readJob(Engine& e, const std::string& text) {
    TextLineSource src(text);
    return RDINTF(e, "KALVO", src);
}

// ---- the reviewer's table: small job files, their status and the cells they leave ----

struct CellExpect {
    long id;
    float value;
};
struct JobCase {
    std::string text;
    // 0 when the file was read through, 1 when the reader gave up. A row with status 1 can still
    // list cells, because what was stored before the failure stays.
    std::int64_t status;
    std::vector<CellExpect> cells;  // cells that must hold these values (all others 0)
    // Names the row in the failure output through SCOPED_TRACE; it has no effect on the check
    // itself.
    const char* why;
};

// Each row is a whole file with the cells it must leave. For example, the array header "100,2.7"
// has its count cut to 2, so 5 and 6 go to cells 100 and 101. The headers 200 and 300 with counts
// 0 and -2 take no elements, so the very next record is read as a header again, and 9 reaches cell
// 400.
std::vector<JobCase> jobCases() {
    const std::string app = kApp, sc = kScalar, ar = kArrays;
    // Null fields act differently in the two sections. In a scalar record a null value, or a
    // slash, carries over the value of the record before: id 11 gets the 3.5 of id 10. In an array
    // a null element leaves its cell alone: cell 101 keeps the 8 that a scalar record gave it. A
    // record cut off by the end of the file stores nothing and is no error.
    return {
        {"\"Job\"\nBrelvanic/V-MOR\n" + app + sc + "\"\",\"\",\"\",\"1\",10,3.5\n",
         0,
         {{1, 1}, {10, 3.5f}},
         "the unquoted kind line, as the job-input reference shows it: the list item stops at "
         "its slash, the line as it stands is the kind"},
        {"My first job, 30 in shell\n  'Brelvanic/V-MOR job input file'\n" + app + sc +
             "\"\",\"\",\"\",\"1\",10,3.5\n",
         0,
         {{1, 1}, {10, 3.5f}},
         "an unquoted title with a comma; the kind in apostrophes after blanks"},
        {std::string(kHead) + app + sc + "\"\",\"\",\"\",\"1\",10,3.5\n",
         0,
         {{1, 1}, {10, 3.5f}},
         "the quoted header, with more text inside the quotes"},
        {"\"Job\"\n\"Brelvanic/V-MOR\"\n" + app, 0, {{1, 1}}, "the header alone, then the end"},
        {"\"Job\"\n\"Brelvanic/X-MOR\"\n" + app + sc + "\"\",\"\",\"\",\"1\",10,3.5\n",
         1,
         {},
         "another header"},
        {"\"Job\"\n", 1, {}, "no second line"},
        {"", 1, {}, "an empty file"},
        {"\"Job\"\n\n\n\"Brelvanic/V-MOR\"\n" + app + sc + "\"\",\"\",\"\",\"1\",10,3.5\n",
         0,
         {{1, 1}, {10, 3.5f}},
         "blank lines before the header are passed over"},
        {std::string(kHead) + "\"[BeginApplication]\",\"BRELVANIC\",\"\",\"\",0,9\n" + sc +
             "\"\",\"\",\"\",\"1\",10,3.5\n" + app + sc + "\"\",\"\",\"\",\"1\",11,4.5\n",
         0,
         {{1, 1}, {11, 4.5f}},
         "an application record of another letter is skipped"},
        {std::string(kHead) + "\"[BeginApplication]\",\"BRELVANIC\",\"\",\"\",0,9\n" + sc +
             "\"\",\"\",\"\",\"1\",10,3.5\n",
         1,
         {},
         "no application record of this program"},
        {std::string(kHead) + "\"x\",\"y\",\"z\",\"1\",1.5,2\n" + "junk 1 2 3 4 5\n" + app + sc +
             "\"\",\"\",\"\",\"1\",10,3.5\n",
         0,
         {{1, 1}, {10, 3.5f}},
         "records before the application record, readable or not"},
        {std::string(kHead) + "\"[beginapplication]\",\"KALVO\",\"\",\"\",0,9\n" + app + sc,
         0,
         {{1, 1}},
         "the marker is compared with its case"},
        {std::string(kHead) + app + ar + "\"\",\"\",\"\",\"1\",10,3.5\n",
         0,
         {{1, 1}},
         "\"[Input-Array]\" directly after the application record: nothing more is read"},
        {job("\"[Input-Array]\",\"\",\"\",\"1\",5,2.5\n\"\",\"\",\"\",\"1\",10,3.5\n"),
         0,
         {{1, 1}, {5, 2.5f}, {10, 3.5f}},
         "a scalar id with the array tag is a scalar and the section goes on"},
        {job("\"\",\"\",\"\",\"1\",10,3.5\n\"\",\"\",\"\",\"1\",11,,\n"),
         0,
         {{1, 1}, {10, 3.5f}, {11, 3.5f}},
         "a null value repeats the record before"},
        {job("\"\",\"\",\"\",\"1\",10,3.5\n\"\",\"\",\"\",\"1\",11\n"),
         0,
         {{1, 1}, {10, 3.5f}},
         "a record cut short at the end of the file"},
        {job("\"\",\"\",\"\",\"1\",10,3.5\n\"\",\"\",\"\",\"1\",11/\n"),
         0,
         {{1, 1}, {10, 3.5f}, {11, 3.5f}},
         "a slash leaves the value of the record before"},
        {job("\"\",\"\",\"\",\"1\",10,3.5\n\"\",\"\",\"\",\"1\",1234.0,1\n\"\",\"\",\"\",\"1\",12,"
             "1\n"),
         1,
         {{1, 1}, {10, 3.5f}},
         "an id with a decimal point fails the read; earlier kept"},
        {job("\"\",\"\",\"\",\"1\",10,abc\n"), 1, {{1, 1}}, "letters in the value"},
        {job("\"\",\"\",\"\",\"1\",12999,7\n\"\",\"\",\"\",\"1\",13000,8\n\"\",\"\",\"\",\"1\",0,9"
             "\n\"\",\"\",\"\",\"1\",-4,9\n"),
         0,
         {{1, 1}, {12999, 7}},
         "ids out of the cells are ignored"},
        {job("\"\",\"\",\"\",\"1\",2,-1.0E35\n"),
         0,
         {{1, 1}, {2, -1.0e35f}},
         "a scalar keeps the marker value; only array elements turn it to 0"},
        {job(ar + "\"\",\"\",\"\",\"\",100,2.7\n\"\",\"\",5\n\"\",\"\",6\n\"\",\"\",\"\",\"\",200,0"
                  "\n\"\",\"\",\"\",\"\",300,-2\n\"\",\"\",\"\",\"\",400,1\n\"\",\"\",9\n"),
         0,
         {{1, 1}, {100, 5}, {101, 6}, {400, 9}},
         "counts 2.7 (two elements), 0 and -2 (none: the next record is a header)"},
        {job(ar + "\"\",\"\",\"\",\"\",100,3\n\"\",\"\",-1.0E35\n\"\",\"\",-1.0D35\n\"\",\"\",4\n"),
         0,
         {{1, 1}, {102, 4}},
         "an element of -1.0E35 is stored as 0"},
        {job("\"\",\"\",\"\",\"1\",101,8\n" + ar +
             "\"\",\"\",\"\",\"\",100,3\n\"\",\"\",1\n\"\",\"\",,\n\"\",\"\""
             ",3\n"),
         0,
         {{1, 1}, {100, 1}, {101, 8}, {102, 3}},
         "a null element leaves its cell"},
        {job(ar +
             "\"\",\"\",\"\",\"\",19000,3\n\"\",\"\",1\n\"\",\"\",2\n\"\",\"\",3\n\"\",\"\",\"\","
             "\"\",100,1\n\"\",\"\",4\n"),
         0,
         {{1, 1}, {100, 4}},
         "an unknown array id consumes its elements"},
        {job(ar + "\"\",\"\",\"\",\"\",100,3\n\"\",\"\",1\n\"\",\"\",2\n"),
         0,
         {{1, 1}, {100, 1}, {101, 2}},
         "an array that breaks off at the end of the file"},
        {job(ar + "\"\",\"\",\"\",\"\",100,3\n\"\",\"\",1\n\"\",\"\",x\n\"\",\"\",3\n"),
         1,
         {{1, 1}, {100, 1}},
         "an element that fails to read"},
        {job(ar + "\"[Results-Scalar]\",\"\",\"\",\"\",100,3\n\"\",\"\",1\n"),
         0,
         {{1, 1}},
         "nothing after \"[Results-Scalar]\" is read"},
        {job(ar +
             "\"\",\"\",\"\",\"\",24999,4\n\"\",\"\",1\n\"\",\"\",2\n\"\",\"\",3\n\"\",\"\",4\n"
             "\"\",\"\",\"\",\"\",100,1\n\"\",\"\",5\n"),
         0,
         {{1, 1}, {100, 5}},
         "a numeric header above 12999 names no array: its elements are dropped"},
    };
}

TEST(JobInput, SmallJobFiles) {
    // A new engine for each row keeps the cells of one file from passing for the result of the
    // next.
    for (const auto& c : jobCases()) {
        SCOPED_TRACE(c.why);
        auto e = test::makeEngine();
        EXPECT_EQ(readJob(*e, c.text), c.status);
        // The whole range of cells is compared, not just the listed ones, so a value written to a
        // wrong id is caught as well as a missing one.
        for (long id = 1; id <= 25000; ++id) {
            // Cells a row does not list must still hold 0, the value they have in a new engine.
            float want = 0.0f;
            for (const auto& x : c.cells)
                if (x.id == id) want = x.value;
            if (c.cells.size() == 4 && c.cells[1].id == 12999 && id > 12999 && id <= 25000)
                want = static_cast<float>(id - 12998);
            if (e->input.cell(id) != want) {
                ADD_FAILURE() << "cell " << id << " = " << e->input.cell(id) << ", want " << want;
                // One report per row is enough: a store shifted by one cell could otherwise add
                // thousands of failures for a single cause.
                break;
            }
        }
    }
}

TEST(JobInput, GivenFlags) {
    // Flags "0", "1" and "2" set the flag; any other flag leaves it, while the value is
    // stored in every case.
    struct FlagCase {
        const char* flag;
        // The starting value is chosen so that the outcome can be seen. "0" starts at 1 and must
        // drop to 0, and "1" starts at 0 and must rise to 1. "3" and the empty text start at 1 and
        // must leave it there, which a reader that cleared the flag on unknown text would fail.
        float before, after;
    };
    // The whole text of the flag counts, apart from trailing blanks: "1 " is taken as 1, but " 1"
    // with a leading blank and "10" are not, although both contain a 1.
    constexpr FlagCase kFlags[] = {
        {"\"1\"", 0.0f, 1.0f},  {"\"2\"", 0.0f, 1.0f},  {"\"0\"", 1.0f, 0.0f},
        {"1", 0.0f, 1.0f},       // unquoted
        {"\"1 \"", 0.0f, 1.0f},  // trailing blanks do not count
        {"\" 1\"", 0.0f, 0.0f}, {"\"3\"", 1.0f, 1.0f},  {"\"Y\"", 0.0f, 0.0f},
        {"\"\"", 1.0f, 1.0f},   {"\"10\"", 0.0f, 0.0f},
    };
    for (const auto& c : kFlags) {
        SCOPED_TRACE(c.flag);
        auto e = test::makeEngine();
        // Put in place before the read, since the reader changes the flag only for the texts it
        // knows and otherwise leaves what is here.
        e->input.given(42) = c.before;
        EXPECT_EQ(readJob(*e, job(std::string("\"\",\"\",\"\",") + c.flag + ",42,6.5\n")), 0);
        EXPECT_EQ(e->input.given(42), c.after);
        // The value is stored whatever the flag says, so an unknown flag does not make the reader
        // drop the record.
        EXPECT_EQ(e->input.cell(42), 6.5f);
    }
}

TEST(JobInput, IdsAboveTheFlagStoreKeepTheirValueButNoFlag) {
    auto e = test::makeEngine();
    const std::string body =
        "\"\",\"\",\"\",\"1\",5000,1\n\"\",\"\",\"\",\"1\",5001,2\n\"\",\"\",\"\",\"0\",7000,3\n"
        "\"\",\"\",\"\",\"1\",12999,4\n";
    EXPECT_EQ(readJob(*e, job(body)), 0);
    // 5000 is the last id checked for a flag; the higher ids in the body are checked for their
    // cell values alone.
    EXPECT_EQ(e->input.given(5000), 1.0f);
    EXPECT_EQ(e->input.cell(5001), 2.0f);
    EXPECT_EQ(e->input.cell(7000), 3.0f);
    EXPECT_EQ(e->input.cell(12999), 4.0f);
    // A flag written for 5001, 7000 or 12999 must not land on a lower id. The loop starts at 1, so
    // it also shows that the application record fills cell 1 without setting the flag of id 1.
    for (long id = 1; id < 5000; ++id) ASSERT_EQ(e->input.given(id), 0.0f) << id;
}

TEST(JobInput, ApplicationValueGoesToCellOneForThisProgramAndSixForAnother) {
    auto e = test::makeEngine();
    // The record says "Brelvanic" while the caller asks for "BRELV", and it still matches: the two
    // names need not agree in length or in the case of their later letters.
    const std::string text =
        std::string(kHead) + "\"[BeginApplication]\",\"Brelvanic\",\"\",\"\",0,7.5\n" + kScalar;
    TextLineSource src(text);
    EXPECT_EQ(RDINTF(*e, "BRELV", src), 0);
    EXPECT_EQ(e->input.cell(6), 7.5f);
    // Cell 1 belongs to the other program, so the value must go to cell 6 alone and not to both.
    EXPECT_EQ(e->input.cell(1), 0.0f);
}

TEST(JobInput, TextIdsOfTheScalarSection) {
    auto e = test::makeEngine();
    // For these ids the text in the second field is what gets stored, and the id picks both store
    // and slot: 17002 is path text 2, while 17005 is tag field 1 and 17010 tag field 6. Id 21000
    // is the exception, where the number counts and the texts are empty.
    const std::string body =
        "\"\",\"ASME\",\"\",\"\",15071,0\n"
        "\"\",\"Short text one and more\",\"\",\"\",16001,0\n"
        "\"\",\"two\",\"\",\"\",16003,0\n"
        "\"\",\"C:\\jobs\\E7\",\"\",\"\",17002,0\n"
        "\"\",\"TAG-FIVE-LONG\",\"\",\"\",17005,0\n"
        "\"\",\"T10\",\"\",\"\",17010,0\n"
        "\"\",\"\",\"\",\"\",21000,1.9\n";
    EXPECT_EQ(readJob(*e, job(body)), 0);
    const InputState& in = e->input;
    EXPECT_EQ(in.codeText4.view(), "ASME");
    // A short text holds 20 characters, so "Short text one and more" loses its last three, and a
    // tag field holds 8, which turns "TAG-FIVE-LONG" into "TAG-FIVE".
    EXPECT_EQ(in.texts.shortTexts(1).view(), "Short text one and m");
    EXPECT_EQ(in.texts.shortTexts(1).view().size(), 20u);
    // Id 16002 was not given. Slots 1 and 3 are filled around it, so a store that packed its texts
    // one after another would show up here.
    EXPECT_TRUE(in.texts.shortTexts(2).isBlank());
    EXPECT_EQ(in.texts.shortTexts(3).str(), "two");
    EXPECT_TRUE(in.pathTexts(1).isBlank());
    EXPECT_EQ(in.pathTexts(2).str(), "C:\\jobs\\E7");
    EXPECT_EQ(in.texts.tagFields(1).view(), "TAG-FIVE");
    EXPECT_EQ(in.texts.tagFields(6).str(), "T10");
    EXPECT_EQ(e->tubeLayout.useStoredLayout, 1) << "the whole-number part of 1.9";
}

// One array header and its elements in the element-record form "text","",value.
std::string array(long id, const std::vector<std::string>& texts) {
    // The count in the header is taken from the list, so the elements match it exactly. Tests that
    // need a wrong count write their records by hand.
    std::string s =
        "\"\",\"\",\"\",\"\"," + std::to_string(id) + "," + std::to_string(texts.size()) + "\n";
    for (const auto& t : texts) s += "\"" + t + "\",\"\",0\n";
    return s;
}

TEST(JobInput, TextArraysGoToTheirStores) {
    auto e = test::makeEngine();
    // The ids are deliberately out of order, 15031 before 15021 and 15200 before 15100, because
    // each array is placed by its own id and not by where it comes in the file.
    const std::string body =
        std::string(kArrays) + array(13001, {"OPT1", "OPT2"}) + array(14001, {"Title"}) +
        array(18001, {"SHELL=2,TUBE=3"}) + array(15001, {"A12 inlet", "B"}) +
        array(15031, {"thirty-one", "thirty-two"}) + array(15021, {"Inlet nozzle"}) +
        array(15041, {"Case 1"}) + array(15051, {"Weight item"}) + array(15061, {"Wind"}) +
        array(15081, {"Out 1"}) + array(16001, {"List 1", "List 2"}) +
        array(15200, {"m1", "m2", "m3"}) + array(15100, {"a", "b", "c", "d", "e", "f", "g"}) +
        array(15300, {"z"}) + array(21001, {std::string(400, '1') + "cut", "0 1 0"});
    EXPECT_EQ(readJob(*e, job(body)), 0);
    const InputState& in = e->input;
    EXPECT_EQ(in.texts.optionLines(2).str(), "OPT2");
    EXPECT_EQ(in.texts.titleLines(1).str(), "Title");
    EXPECT_EQ(in.texts.changeCodeLines(1).str(), "SHELL=2,TUBE=3");
    EXPECT_EQ(in.texts.itemTexts(1).str(), "A12 inlet");
    EXPECT_EQ(in.texts.itemTexts(2).str(), "B");
    // Array 15001 fills slots 1 and 2, and 15031 starts at slot 31 of the same store. The slots
    // between them must stay blank, or one array has run into the other.
    EXPECT_TRUE(in.texts.itemTexts(3).isBlank());
    EXPECT_TRUE(in.texts.itemTexts(30).isBlank());
    EXPECT_EQ(in.texts.itemTexts(31).str(), "thirty-one");
    EXPECT_EQ(in.texts.itemTexts(32).str(), "thirty-two");
    EXPECT_EQ(in.exportTexts.nozzleDesc(1).str(), "Inlet nozzle");
    EXPECT_EQ(in.exportTexts.caseNames(1).str(), "Case 1");
    EXPECT_EQ(in.exportTexts.weightItems(1).str(), "Weight item");
    EXPECT_EQ(in.exportTexts.designLoadNames(1).str(), "Wind");
    EXPECT_EQ(in.outputTexts(1).str(), "Out 1");
    // Id 16001 in the array section goes to the list texts; the same id in the scalar section goes
    // to the short texts. The section decides, not the id alone.
    EXPECT_EQ(in.texts.listTexts(2).str(), "List 2");
    EXPECT_EQ(in.named.texts(1)(3).str(), "m3");
    EXPECT_EQ(in.named.texts(2)(7).str(), "g");
    EXPECT_EQ(in.named.texts(3)(1).str(), "z");
    // Cells 19, 20 and 21 receive the number of elements in the three named lists. The lists do
    // not follow the order of their ids: 15200 is list 1, 15100 is list 2 and 15300 is list 3.
    EXPECT_EQ(in.cell(19), 3.0f);
    EXPECT_EQ(in.cell(20), 7.0f);
    EXPECT_EQ(in.cell(21), 1.0f);
    // Each element read also gets its ordinal, so the seven elements give 1 to 7 and the eighth
    // stays 0.
    for (long k = 1; k <= 7; ++k) EXPECT_EQ(in.named.ordinals(2)(k), static_cast<float>(k));
    EXPECT_EQ(in.named.ordinals(2)(8), 0.0f);
    // A row of the tube map holds 400 characters. The text is 400 ones followed by "cut", and only
    // the ones may remain.
    EXPECT_EQ(e->tubeLayout.tubeMap(1).view(), std::string(400, '1'));
    EXPECT_EQ(e->tubeLayout.tubeMap(2).str(), "0 1 0");
    EXPECT_TRUE(e->tubeLayout.tubeMap(3).isBlank());
}

TEST(JobInput, NumericListsOfTheStoredLayout) {
    auto e = test::makeEngine();
    std::string body = std::string(kArrays);
    // The values carry their id: array 21003 gets 3 and -3.5, array 21006 gets 6 and -6.5. If two
    // lists were swapped, or the elements of one taken in the wrong order, the number found would
    // tell which.
    for (long id = 21002; id <= 21007; ++id)
        body += "\"\",\"\",\"\",\"\"," + std::to_string(id) + ",2\n\"\",\"\"," +
                std::to_string(id - 21000) + "\n\"\",\"\",-" + std::to_string(id - 21000) + ".5\n";
    EXPECT_EQ(readJob(*e, job(body)), 0);
    const TubeLayout& l = e->tubeLayout;
    EXPECT_EQ(l.tieRodLocX(1), 2.0f);
    EXPECT_EQ(l.tieRodLocY(2), -3.5f);
    EXPECT_EQ(l.sealStripTks(1), 4.0f);
    EXPECT_EQ(l.sealStripHeight(1), 5.0f);
    EXPECT_EQ(l.sealStripAngle(2), -6.5f);
    EXPECT_EQ(l.sealStripOrient(1), 7.0f);
    // Only two elements were given, so the third must still be 0.
    EXPECT_EQ(l.sealStripOrient(3), 0.0f);
}

TEST(JobInput, ElementsBeyondTheRoomAreDroppedWithOneLogLine) {
    FakeHost host;
    auto e = test::makeEngine(&host);
    std::vector<std::string> many;
    for (int k = 1; k <= 8; ++k) many.push_back("LINE" + std::to_string(k));
    std::vector<std::string> named(53, "n");
    // Cells from 12999 on: room for 12002 elements up to cell 25000.
    std::string cells = "\"\",\"\",\"\",\"\",12999,12004\n";
    // The values equal the element numbers, so element k belongs in cell 12998 + k. The last that
    // fits is 12002, in cell 25000, and elements 12003 and 12004 are dropped.
    for (int k = 1; k <= 12004; ++k) cells += "\"\",\"\"," + std::to_string(k) + "\n";
    const std::string body = std::string(kArrays) + array(13001, many) + array(15200, named) +
                             cells + array(14001, {"T1"});
    EXPECT_EQ(readJob(*e, job(body)), 0);
    const InputState& in = e->input;
    EXPECT_EQ(in.texts.optionLines(5).str(), "LINE5");
    EXPECT_EQ(in.texts.titleLines(1).str(), "T1") << "the reading goes on after the array";
    // Dropped elements still have to be consumed. If the reader stopped after the fifth of the
    // eight option lines, it would take "LINE6" for an array header and lose its place in the
    // file.
    EXPECT_EQ(in.texts.changeCodeLines(1).str(), "") << "nothing spilled into the next store";
    // The list was given 53 elements but holds 50. The cell must give the number held, since code
    // that loops up to 53 would read past the end of the list.
    EXPECT_EQ(in.cell(19), 50.0f) << "the count of what the list holds";
    EXPECT_EQ(in.cell(12998), 0.0f);
    EXPECT_EQ(in.cell(12999), 1.0f);
    EXPECT_EQ(in.cell(25000), 12002.0f);
    // One line per overfull array, in file order, however many elements were dropped. Array 14001
    // fits and adds none.
    ASSERT_EQ(host.logs.size(), 3u);
    EXPECT_EQ(host.logs[0],
              " RDINTF - Input array 13001: 3 element(s) beyond its room of 5 dropped");
    EXPECT_EQ(host.logs[1],
              " RDINTF - Input array 15200: 3 element(s) beyond its room of 50 dropped");
    EXPECT_EQ(host.logs[2],
              " RDINTF - Input array 12999: 2 element(s) beyond its room of 12002 dropped");
}

TEST(JobInput, TraceOption) {
    struct TraceCase {
        const char* line;
        std::int64_t level;  // 0: nothing passed to the host
    };
    // The level is the single digit right after "TRACE=", which must stand at the start of the
    // line in capitals. "TRACE=55" therefore gives 5, and "TRACE= 3" gives nothing because a blank
    // follows the equals sign.
    constexpr TraceCase kTrace[] = {
        {"TRACE=5", 5}, {"TRACE=55", 5}, {"TRACE=9,X", 9}, {"TRACE=1", 1}, {"TRACE=0", 0},
        {"TRACE=A", 0}, {"TRACE= 3", 0}, {"TRACE=", 0},    {"trace=5", 0}, {" TRACE=5", 0},
    };
    for (const auto& c : kTrace) {
        SCOPED_TRACE(c.line);
        FakeHost host;
        auto e = test::makeEngine(&host);
        // The second option line asks for level 7 in each case, yet no case expects 7: only the
        // first option line is looked at, even when it holds no usable level.
        EXPECT_EQ(readJob(*e, job(std::string(kArrays) + array(13001, {c.line, "TRACE=7"}))), 0);
        std::vector<std::string> traces;
        for (const auto& ev : host.events)
            if (ev.rfind("trace:", 0) == 0) traces.push_back(ev);
        if (c.level == 0)
            EXPECT_TRUE(traces.empty());
        else
            EXPECT_EQ(traces, std::vector<std::string>{"trace:" + std::to_string(c.level)});
    }
}

TEST(JobInput, NoTraceWithoutAWholeOptionArray) {
    // With a count of 0 the "TRACE=5" line is no element of the array. With a count of 2 the file
    // ends after one element, so the array is never complete. In neither case may the option take
    // effect.
    for (const char* body : {"\"\",\"\",\"\",\"\",13001,0\n\"TRACE=5\",\"\",0\n",
                             "\"\",\"\",\"\",\"\",13001,2\n\"TRACE=5\",\"\",0\n"}) {
        FakeHost host;
        auto e = test::makeEngine(&host);
        EXPECT_EQ(readJob(*e, job(std::string(kArrays) + body)), 0);
        EXPECT_EQ(host.count("trace:5"), 0) << body;
    }
}

TEST(JobInput, EachReadBlanksTheTextStoresAndKeepsTheCells) {
    auto e = test::makeEngine();
    // Fills stores of both kinds, those a new read blanks and those it leaves, so that the second
    // read can tell them apart. The 16001 record in the scalar section and the 16001 array fill
    // two different stores, one of each kind.
    const std::string first =
        job("\"\",\"code\",\"\",\"\",16001,0\n\"\",\"\",\"\",\"1\",9,2\n" + std::string(kArrays) +
            array(13001, {"opt"}) + array(15041, {"case"}) + array(16001, {"list"}) +
            array(21001, {"row"}) + "\"\",\"\",\"\",\"\",21002,1\n\"\",\"\",4.5\n");
    ASSERT_EQ(readJob(*e, first), 0);
    // Proves the row was stored, so that finding it blank further down is the work of the second
    // read.
    ASSERT_EQ(e->tubeLayout.tubeMap(1).str(), "row");
    // The second file has no body, so whatever has changed afterwards was changed by the start of
    // the read and not by a record.
    ASSERT_EQ(readJob(*e, job("")), 0);
    const InputState& in = e->input;
    EXPECT_TRUE(in.texts.shortTexts(1).isBlank());
    EXPECT_TRUE(in.texts.optionLines(1).isBlank());
    EXPECT_TRUE(e->tubeLayout.tubeMap(1).isBlank());
    // Cells and flags outlive a read, so a caller that reads a second job into the same engine
    // still has the numbers of the first wherever the second gives none.
    EXPECT_EQ(in.cell(9), 2.0f);
    EXPECT_EQ(in.given(9), 1.0f);
    EXPECT_EQ(in.exportTexts.caseNames(1).str(), "case") << "export texts are not blanked";
    EXPECT_EQ(in.texts.listTexts(1).str(), "list") << "list texts are not blanked";
    EXPECT_EQ(e->tubeLayout.tieRodLocX(1), 4.5f) << "layout lists are not reset";
}

TEST(JobInput, CurveArraysFillTheCurveSets) {
    auto e = test::makeEngine();
    // Set 1: abscissa points 1-3 of curve 1 and point 1 of curve 2 (element 24);
    // quantity 1 (id 20004), quantity 17 given negative (id 20036), parameters.
    std::string abscissa = "\"\",\"\",\"\",\"\",20000,24\n";
    // Elements 4 to 23 are null and leave their points undefined. Curve 1 takes the first 23
    // elements, so element 24 is the first point of curve 2.
    for (int k = 1; k <= 24; ++k) abscissa += (k <= 3 || k == 24) ? "\"\",\"\",10\n" : ",,,\n";
    const std::string body = std::string(kArrays) + abscissa +
                             "\"\",\"\",\"\",\"\",20004,2\n\"\",\"\",1.5\n\"\",\"\",2.5\n"
                             "\"\",\"\",\"\",\"\",20036,1\n\"\",\"\",-3\n"
                             "\"\",\"\",\"\",\"\",20002,2\n\"\",\"\",100\n\"\",\"\",200\n"
                             "\"\",\"\",\"\",\"\",20042,1\n\"\",\"\",8\n"
                             "\"\",\"\",\"\",\"\",20005,1\n\"\",\"\",9\n"
                             "\"\",\"\",\"\",\"\",20139,1\n\"\",\"\",6\n";
    EXPECT_EQ(readJob(*e, job(body)), 0);
    CurveStore& cs = e->input.curves;
    EXPECT_EQ(cs.quantity(3, 1, 1, 20), 10.0f);
    EXPECT_EQ(cs.quantity(1, 2, 1, 20), 10.0f) << "element 24 is point 1 of curve 2";
    // A point whose element was null must show the undefined marker and not 0, which could be
    // taken for a real abscissa.
    EXPECT_EQ(cs.quantity(4, 1, 1, 20), kCurveUndefined);
    EXPECT_EQ(cs.quantity(2, 1, 1, 1), 2.5f);
    EXPECT_EQ(cs.quantity(1, 1, 1, 17), 3.0f) << "quantity 17 is kept as its absolute value";
    EXPECT_EQ(cs.parameter(1, 1), 100.0f);
    // Curve 2 keeps its parameter because element 24 gave it a point.
    EXPECT_EQ(cs.parameter(2, 1), 200.0f);
    EXPECT_EQ(cs.parameter(3, 1), kCurveUndefined) << "curve 3 has no point";
    // Set 2 has no abscissa: CRVFIX leaves its values undefined.
    EXPECT_EQ(cs.quantity(1, 1, 2, 21), kCurveUndefined);
    EXPECT_EQ(cs.quantity(1, 1, 2, 1), kCurveUndefined);
    EXPECT_EQ(cs.quantity(1, 1, 3, 18), kCurveUndefined);
}

TEST(JobInput, TheSampleJobReadsCleanly) {
    const std::string path = std::string(KALVO_SOURCE_DIR) + "/examples/E101.VMT";
    auto e = test::makeEngine();
    TextLineSource src(test::readFile(path));
    EXPECT_EQ(RDINTF(*e, "KALVO", src), 0);
    EXPECT_EQ(e->input.cell(1), 1.0f);
    EXPECT_EQ(e->input.cell(2), 1.0f);
    EXPECT_EQ(e->input.cell(4982), 1.0f);
    // The application record fills cell 1 but leaves its flag clear, so a set flag means the
    // sample also gives id 1 as a scalar record.
    EXPECT_EQ(e->input.given(1), 1.0f);
    EXPECT_EQ(e->input.given(4982), 1.0f);
}

// The whole job file the job-input reference shows (its first block of code lines) is read
// as it stands, with its unquoted title and kind line.
TEST(JobInput, TheReferencesExampleJobReads) {
    std::istringstream in(
        test::readFile(std::string(KALVO_SOURCE_DIR) + "/data/input/job-input.txt"));
    std::string example;
    for (std::string line; std::getline(in, line);) {
        // Lines that start with "code " belong to the example, and those five characters are cut
        // off. The first other line after the block has begun ends it, so later blocks are not
        // appended to the job.
        if (line.rfind("code ", 0) == 0)
            example += line.substr(5) + "\n";
        else if (!example.empty())
            break;
    }
    // Stops the test if the wrong block, or none at all, was picked up. With no code line found,
    // example is empty and the comparison fails here instead of as a puzzling read error.
    ASSERT_EQ(example.substr(0, example.find('\n')), "My first exchanger");
    auto e = test::makeEngine();
    EXPECT_EQ(readJob(*e, example), 0) << example;
    EXPECT_EQ(e->input.cell(7), 150.f);
    EXPECT_EQ(e->input.cell(4982), 1.f);
}

TEST(JobInput, ReadsTheJobInputUnit) {
    test::RunTree tree(test::RunTree::Install::Empty);
    Engine* e = tree.e.get();
    const std::string path = tree.job + "E7.VMT";
    // The body ends its lines with a carriage return and a line feed, while the head uses a line
    // feed alone. Both must read, and the carriage return must not become part of the value before
    // it.
    test::writeFile(path, job("\"\",\"\",\"\",\"1\",10,3.5\r\n\"\",\"\",\"\",\"1\",11,4.5\r\n"));
    ASSERT_EQ(tree.connectText(kJobInputUnit, path), 0);
    // Without a source argument the reader takes its lines from the job input unit, which is why
    // the file had to be connected first.
    EXPECT_EQ(RDINTF(*e, "KALVO"), 0);
    EXPECT_EQ(e->input.cell(10), 3.5f);
    EXPECT_EQ(e->input.cell(11), 4.5f);

    auto bare = test::makeEngine();  // nothing on the unit: not a job file
    EXPECT_EQ(RDINTF(*bare, "KALVO"), 1);
}

// ---- a file that cannot be read whole: why, and the line and record where it stopped ----

struct FailureCase {
    std::string text;
    ReadFailure failure;
    // Counted from 1; 0 means that not even one line could be read, as with an empty file.
    std::int64_t line;
    // Empty when the reader stopped because the file ended, since there is then no line to show.
    const char* record;  // the line as the reader names it
    const char* why;
};

std::vector<FailureCase> failureCases() {
    const std::string ar = kArrays;
    // The head, the application and the scalar marker take lines 1 to 4.
    return {
        {job("\"\",\"\",\"\",\"1\",10,3.5\n\"\",\"\",\"\",\"1\",11,NaN\n\"\",\"\",\"\",\"1\",12,1\n"),
         ReadFailure::Unreadable, 6, "\"\",\"\",\"\",\"1\",11,NaN", "NaN as a value"},
        {job("\"\",\"\",\"\",\"1\",11,Inf\n"), ReadFailure::Unreadable, 5,
         "\"\",\"\",\"\",\"1\",11,Inf", "Inf as a value"},
        {job("\"\",\"\",\"\",\"1\",11,1e39\n"), ReadFailure::Unreadable, 5,
         "\"\",\"\",\"\",\"1\",11,1e39", "beyond the single-precision range"},
        {job(ar + "\"\",\"\",\"\",\"\",100,2\n\"\",\"\",1\n\"\",\"\",nan\n"),
         ReadFailure::Unreadable, 8, "\"\",\"\",nan", "an array element"},
        {job("\"\",\"\",\"\",\"1\",\n11,abc\n"), ReadFailure::Unreadable, 6, "11,abc",
         "a record over two lines names the line it stopped on"},
        {"\"Job\"\n\"Brelvanic/V-MOR\"\n\"\",\"\",\"\",\"1\",10,3.5\n", ReadFailure::NotAJobFile,
         3, "", "no application record: the search ends at the end of the file"},
        {"\"Job\"\n\"Something else\"\n", ReadFailure::NoKindLine, 2, "\"Something else\"",
         "no kind line"},
        {"Job\nBrelvanic-V-MOR\n", ReadFailure::NoKindLine, 2, "Brelvanic-V-MOR",
         "a kind line that is not the kind"},
        {"\"Job\"\n", ReadFailure::NoKindLine, 1, "", "a file of one line"},
        {"", ReadFailure::NoKindLine, 0, "", "an empty file"},
    };
}

TEST(JobInput, AFileThatCannotBeReadWholeSaysWhereAndWhy) {
    for (const auto& c : failureCases()) {
        SCOPED_TRACE(c.why);
        auto e = test::makeEngine();
        EXPECT_EQ(readJob(*e, c.text), 1);
        const ReaderState& r = e->input.reader;
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(r.failedLine, c.line);
        EXPECT_EQ(r.failedText, c.record);
    }
    // A file read through has no failure, also after one that had.
    auto e = test::makeEngine();
    // Leaves a failure behind in the engine, as the first row of the table shows. The good read
    // that follows uses the same engine and must clear it, or a caller would report an error for a
    // file that was read through.
    readJob(*e, job("\"\",\"\",\"\",\"1\",11,NaN\n"));
    EXPECT_EQ(readJob(*e, job("\"\",\"\",\"\",\"1\",11,2\n")), 0);
    EXPECT_EQ(e->input.reader.failure, ReadFailure::None);
}

// A source that cannot give a line whole (a line longer than the reader takes).
class CutLineSource : public LineSource {
  public:
    explicit CutLineSource(std::string text) : text_(std::move(text)) {}
    Result next(std::string& line) override {
        // Counts the calls and fails on the sixth, before the wrapped source is asked. With the
        // job below, that is the line of id 11, so the reader gets the cut text of id 12 in its
        // place.
        if (++n_ == 6) {
            line = "\"\",\"\",\"\",\"1\",12,3.25e";  // what was read of it
            // The line is filled in although the result is an error, so the reader has something
            // to name in its report.
            return Result::Error;
        }
        return text_.next(line);
    }

  private:
    TextLineSource text_;
    int n_ = 0;
};

TEST(JobInput, ALineCutAtItsLengthLimitFailsTheRead) {
    auto e = test::makeEngine();
    CutLineSource src(job("\"\",\"\",\"\",\"1\",10,3.5\n\"\",\"\",\"\",\"1\",11,4.5\n"));
    EXPECT_EQ(RDINTF(*e, "KALVO", src), 1);
    EXPECT_EQ(e->input.reader.failure, ReadFailure::Unreadable);
    EXPECT_EQ(e->input.reader.failedLine, 6);
    EXPECT_EQ(e->input.reader.failedText, "\"\",\"\",\"\",\"1\",12,3.25e");
    EXPECT_EQ(e->input.cell(10), 3.5f);
    // The cut text is kept for the report but must not be stored: a shortened number could pass
    // for a real value that the file never gave.
    EXPECT_EQ(e->input.cell(12), 0.0f);
}

TEST(JobInput, TheRecordCapRefusesTheFile) {
    std::string body;
    for (int id = 10; id < 20; ++id) body += "\"\",\"\",\"\",\"1\"," + std::to_string(id) + ",1\n";
    auto e = test::makeEngine();
    TextLineSource src(job(body));
    // Head (2 lines) and application and scalar marker (2 records): 4 records, then 6 cells.
    EXPECT_EQ(RDINTF(*e, "KALVO", src, 10), 1);
    EXPECT_EQ(e->input.reader.failure, ReadFailure::TooManyRecords);
    // Cells read before the cap was reached keep their values. Six records fit after the first
    // four, which are ids 10 to 15, and id 16 is the first one refused.
    EXPECT_EQ(e->input.cell(15), 1.0f);
    EXPECT_EQ(e->input.cell(16), 0.0f);

    // The full file has 2 head lines, 2 marker records and 10 scalars, 14 in all. A cap of 14 must
    // let it through, so the refusal comes with the first record beyond the cap and not on
    // reaching it.
    TextLineSource whole(job(body));
    EXPECT_EQ(RDINTF(*e, "KALVO", whole, 14), 0) << "exactly at the cap";
}

// ---- hostile input: no content may crash, hang or write outside the stores ----

TEST(JobInput, RandomizedFilesReadAlikeTwiceAndStayInTheirStores) {
    // Job files built from fragments of real records, mutated at random.
    const std::vector<std::string> fragments = {kHead,
                                                kApp,
                                                kScalar,
                                                kArrays,
                                                "\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n",
                                                "\"\",\"\",\"\",\"1\",10,3.5\n",
                                                "\"\",\"\",\"\",\"\",100,99999999\n",
                                                "\"\",\"\",\"\",\"\",21001,1e30\n",
                                                "\"\",\"\",\"\",\"\",20000,69\n",
                                                "\"\",\"\",\"\",\"\",13001,3\n\"TRACE=4\",\"\",0\n",
                                                "99999999*1\n",
                                                "'unterminated\n",
                                                "\"\",\"\",\"\",\"1\",24999,-1\n",
                                                ",,,,,,\n",
                                                "/\n",
                                                "\"\",\"\",7\n",
                                                "3*\"x\",1,2\n",
                                                "\"\",\"\",\"\",\"\",15200,-5\n",
                                                std::string(3000, 'q') + "\n",
                                                "\"\",\"\",\"\",\"\",12999,"
                                                "4000\n"};
    // The fixed seed builds the same files on each run, so a failure can be repeated.
    std::mt19937 rng(777);
    for (int n = 0; n < 1500; ++n) {
        std::string text;
        const int parts = 1 + static_cast<int>(rng() % 30);
        for (int k = 0; k < parts; ++k) text += fragments[rng() % fragments.size()];
        const int flips = static_cast<int>(rng() % 6);
        // Overwrites up to five bytes with codes from 0 to 127, which include line feeds, quotes
        // and control characters. A change can thus split a record, join two texts or spoil a
        // marker. The test for empty text guards the remainder by its size.
        for (int k = 0; k < flips && !text.empty(); ++k)
            text[rng() % text.size()] = static_cast<char>(rng() % 128);
        // No status is expected, because a random file may read or fail. What must hold is that
        // two reads agree and that nothing outside the input stores changes.
        expectReadTwiceAlike(text);
        // A failed check inside the helper does not leave this loop by itself. Stopping at the
        // first bad file prints that one alone, and its text can be kept as an input of its own.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "job file: " << text;
            return;
        }
    }
}

TEST(JobInput, HugeCountsEndAtTheEndOfTheFile) {
    FakeHost host;
    auto e = test::makeEngine(&host);
    // A count of 1e30 fits no 64-bit integer, whose largest value is about 9.2e18, so it has to be
    // limited before it is used as one. The two elements present are stored in cells 100 and 101,
    // and the end of the file ends the array without an error.
    const std::string body =
        std::string(kArrays) + "\"\",\"\",\"\",\"\",100,1e30\n\"\",\"\",1\n\"\",\"\",2\n";
    EXPECT_EQ(readJob(*e, job(body)), 0);
    EXPECT_EQ(e->input.cell(101), 2.0f);
}

TEST(JobInput, RepeatCountsBeyondAnyRangeAreOneCount) {
    // A repeat count of 80 digits serves the id and the value; the copies beyond the
    // record are dropped with the rest of its line.
    auto e = test::makeEngine();
    // The repeated 7 stands where the id begins, so one copy becomes the id and the next the
    // value, and cell 7 gets 7. In the second record the id is already given, so 3*4.5 supplies
    // the value and has two copies left over.
    const std::string body =
        "\"\",\"\",\"\",\"1\"," + std::string(80, '9') + "*7\n" + "\"\",\"\",\"\",\"1\",11,3*4.5\n";
    EXPECT_EQ(readJob(*e, job(body)), 0);
    EXPECT_EQ(e->input.cell(7), 7.0f);
    // Also shows that the copies left from the first record did not run on into this one, which
    // would have replaced its fields with 7.
    EXPECT_EQ(e->input.cell(11), 4.5f);
}

}  // namespace jobinput_test
}  // namespace
}  // namespace kalvo
