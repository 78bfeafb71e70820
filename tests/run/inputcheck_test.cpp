// The checks of a job's records against the inputs the engine reads: an id no part of the
// engine reads, and a coded value outside its table, each one line of the status log; and the
// inputs the sufficiency test names when a job is not ready.

#include "run/inputcheck.h"

#include <gtest/gtest.h>

#include <string>

#include "engine.h"
#include "run/jobinput.h"
#include "run/listread.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace inputcheck_test {

using test::FakeHost;

TEST(InputCheck, NamesUnreadIdsAndCodesOutsideTheirTable) {
    struct Case {
        long id;
        float value;
        const char* note;  // nullptr: the record is taken without a line
        const char* why;
    } cases[] = {
        {202, 9.f,
         "Input 202 is 9, not a code of its table \"Rear head (TEMA letter)\" (1 L, 2 M, 3 N, "
         "4 P, 5 S, 6 T, 7 U, 8 W); the value is not taken and the default stands",
         "a rear head past W"},
        {202, 2.f, nullptr, "rear head M"},
        {202, 0.f, nullptr, "0 is not given: the default"},
        {202, 2.5f,
         "Input 202 is 2.5, not a code of its table \"Rear head (TEMA letter)\" (1 L, 2 M, 3 N, "
         "4 P, 5 S, 6 T, 7 U, 8 W); the value is not taken and the default stands",
         "no whole number"},
        {1151, 45.f, nullptr, "a layout angle of its table"},
        {1151, 50.f,
         "Input 1151 is 50, not a code of its table \"Tube layout angle\" (30 triangular, 45 "
         "rotated square, 60 rotated triangular, 90 square); the value is not taken and the "
         "default stands",
         "a layout angle outside it"},
        {2, 7.f, nullptr, "the design code: its own Error 131 reports it, no line here"},
        {454, 24.f, nullptr, "a length"},
        {1843, 3.f,
         "Input 1843 is 3, not a code of its table \"Nozzle flow\" (1 inlet, 2 outlet); the value "
         "is not taken and the default stands",
         "the flow of nozzle C, inside a range of ids"},
        {30000, 5.f, "Input 30000 (value 5) is not read by this engine: it is left alone",
         "an id of no part of the engine"},
        {5000, 1.f, "Input 5000 (value 1) is not read by this engine: it is left alone",
         "a scalar cell that no part reads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto note = inputRecordNote(c.id, c.value);
        if (c.note == nullptr) {
            EXPECT_FALSE(note.has_value()) << *note;
        } else {
            ASSERT_TRUE(note.has_value());
            EXPECT_EQ(*note, c.note);
        }
    }
    // The table runs in rising order of the first id, which the lookup relies on.
    const auto inputs = documentedInputs();
    for (std::size_t k = 1; k < inputs.size(); ++k) EXPECT_LE(inputs[k - 1].first, inputs[k].first);
    EXPECT_STREQ(documentedInput(4982)->meaning, "the job is ready to run: 1");
    EXPECT_EQ(documentedInput(0), nullptr);
}

// The reader writes the lines of the ids it does not read as it meets them, and reads every
// value as given: a code outside its table is the input phase's screen to refuse.
TEST(InputCheck, TheReaderNamesTheRecordsItLeavesOrDoubts) {
    FakeHost host;
    auto engine = test::makeEngine(&host);
    Engine& e = *engine;
    const std::string job =
        "\"job\"\n\"Brelvanic/V-MOR job input file\"\n"
        "\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,1\n"
        "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
        "\"Rear head\",\"\",\"\",\"1\",202,9\n"
        "\"Of another program\",\"\",\"\",\"1\",30000,5\n"
        "\"Shell OD\",\"\",\"\",\"1\",454,24\n"
        "\"[Input-Array]\",\"\",\"\",\"\",0,0\n"
        "\"\",\"\",\"\",\"\",29000,2\n"
        "\"\",\"\",1\n"
        "\"\",\"\",2\n"
        "\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n";
    TextLineSource src(job);
    EXPECT_EQ(RDINTF(e, "KALVO", src), 0);
    EXPECT_EQ(e.input.cell(202), 9.f) << "read as given, for the screen";
    EXPECT_EQ(e.input.cell(454), 24.f);
    ASSERT_EQ(host.logs.size(), 2u);
    EXPECT_EQ(host.logs[0], "Input 30000 (value 5) is not read by this engine: it is left alone");
    EXPECT_EQ(host.logs[1],
              "Input array 29000 is not read by this engine: its elements are left alone");
}

// A record line with more fields than the record takes: the value stands as read, and one
// status-log line names the line and the text that is not read; blanks, a closing comma and a
// note after a slash are no such text.
TEST(InputCheck, TheReaderNamesTheTextARecordLeavesUnread) {
    FakeHost host;
    auto engine = test::makeEngine(&host);
    Engine& e = *engine;
    const std::string job =
        "\"job\"\n\"Brelvanic/V-MOR job input file\"\n"
        "\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,2\n"
        "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
        "\"Tube OD, mm\",\"\",\"\",\"1\",1128,19,05\n"               // line 5
        "\"Tube wall, mm\",\"\",\"\",\"1\",1129,2.11 ,  \n"          // a closing comma
        "\"Tube pitch, mm\",\"\",\"\",\"1\",1154,23.81 / pitch\n"    // a note
        "\"Shell OD, mm\",\"\",\"\",\"1\",454,610 2 3\n"             // line 8
        "\"[Input-Array]\",\"\",\"\",\"\",0,0\n"
        "\"\",\"\",\"\",\"\",15001,1\n"
        "\"A\",\"\",0,7\n"                                                  // line 11
        "\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n";
    TextLineSource src(job);
    EXPECT_EQ(RDINTF(e, "KALVO", src), 0);
    EXPECT_EQ(e.input.cell(1128), 19.f) << "the reading stands";
    EXPECT_EQ(e.input.cell(1129), 2.11f);
    EXPECT_EQ(e.input.cell(1154), 23.81f);
    EXPECT_EQ(e.input.cell(454), 610.f);
    ASSERT_EQ(host.logs.size(), 3u);
    EXPECT_EQ(host.logs[0],
              " RDINTF - line 5 (input 1128, value read 19) holds more fields than its record "
              "takes: \"05\" is not read (a decimal point, never a comma, marks the decimals)");
    EXPECT_EQ(host.logs[1].rfind(" RDINTF - line 8 (input 454, value read 610) holds more "
                                 "fields than its record takes: \"2 3\" is not read",
                                 0),
              0u)
        << host.logs[1];
    EXPECT_EQ(host.logs[2].rfind(" RDINTF - line 11 (input array 15001, element 1) holds more "
                                 "fields than its record takes: \"7\" is not read",
                                 0),
              0u)
        << host.logs[2];
}

}  // namespace inputcheck_test
}  // namespace
}  // namespace kalvo
