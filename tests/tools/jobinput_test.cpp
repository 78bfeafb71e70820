// The job-input reference: the data builder's reading of its source and what it makes of it
// (the Markdown reference, the engine's table of inputs with its name checks), and the checks
// that the source covers the names of core/input_ids.h, the inputs the input assignment reads
// and every input of the whole-exchanger job.

#include "databuild/jobinput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "support/case_trace.h"
#include "support/files.h"
#include "support/source_scan.h"

namespace kalvo {
namespace {
namespace jobinput_test {

namespace fs = std::filesystem;
using test::Token;

// Calls the databuild functions in process instead of running the builder program. buildJobInput
// turns a source text into errors, groups of input rows and other names; jobInputMarkdown and
// jobInputCpp render that result. The first tests use small texts, and the later ones parse the
// real job-input.txt through theSource() and compare its names and ids with tokens scanned from
// the engine's sources and with a sample job. The last two check the built reference and the
// materials list made from the material banks.
const fs::path kSource = fs::path(KALVO_SOURCE_DIR) / "data" / "input" / "job-input.txt";

constexpr const char* kSmall =
    "title Job input reference\n"
    "text A job is a file\n"
    "text of records.\n"
    "code \"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
    "unit length | in | mm | mm | lengths\n"
    "unit material | - | - | - | a material number\n"
    "codes rear | Rear head\n"
    "1 | L | fixed, flat cover\n"
    "2 | M | fixed, bonnet\n"
    "-1 | none | no rear head\n"
    "group Shell\n"
    "text The shell block.\n"
    "id 454 | ShellOD | length | shell outside diameter\n"
    "id 202 | RearHeadType | code:rear check | rear head\n"
    "group Nozzles\n"
    "id 1841-1843 | NozzleFlow(#+1) | material | flow of nozzle A to C\n"
    "names LastGivenId | a bound\n";

TEST(JobInputReference, TheSourceBecomesTheReferenceAndTheEngineTable) {
    const auto b = databuild::buildJobInput(kSmall);
    // The streamed text is evaluated only when the assertion fails, so errors[0] is not touched on
    // an empty list.
    ASSERT_TRUE(b.ok()) << b.errors[0].line << ": " << b.errors[0].message;
    ASSERT_EQ(b.groups.size(), 2u);
    // A 'names' line gives no input row; its names are kept apart so that the coverage checks can
    // accept them as names without an id.
    EXPECT_EQ(b.otherNames, (std::vector<std::string>{"LastGivenId"}));

    // The one material is passed in by hand, so this test does not depend on the material banks.
    const std::string md = databuild::jobInputMarkdown(
        b, {{1109, "SA-516 Gr 70 plate", "N_ASME", "ASME, EN", "allowable stress -20 to 1000 F"}});
    // Consecutive 'text' lines join into one paragraph, and the 'code' line becomes a fenced
    // block. An input with a code table links to that table's heading, and the table in turn lists
    // the inputs that use it, marked "(checked)" where the id line says so.
    for (const char* part : {
             "# Job input reference\n",
             "A job is a file of records.\n\n```\n\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n```\n",
             "- [Shell](#shell)\n",
             "| length | in | mm | mm | lengths |\n",
             "## Shell\n\nThe shell block.\n\n| id | meaning | unit |\n|---:|---|---|\n"
             "| 454 | shell outside diameter | length: in, mm, mm |\n"
             "| 202 | rear head | code: [Rear head](#rear-head) |\n",
             "| 1841-1843 | flow of nozzle A to C | material |\n",
             "### Rear head\n\nInputs 202 (checked).\n\n| code | | meaning |\n|---:|---|---|\n"
             "| 1 | L | fixed, flat cover |\n| 2 | M | fixed, bonnet |\n| -1 | none | no rear head |\n",
             "| 1109 | SA-516 Gr 70 plate | N_ASME | ASME, EN | allowable stress -20 to 1000 F |\n",
         }) {
        SCOPED_TRACE(part);
        // Parts are searched for one by one, so other text in the document may change; on failure
        // the whole document is printed.
        EXPECT_NE(md.find(part), std::string::npos) << md;
    }

    const std::string cpp = databuild::jobInputCpp(b);
    // In a range, '#' becomes the offset from the first id: 1841 checks NozzleFlow(0+1) and 1843
    // checks NozzleFlow(2+1). The static_asserts make the compiler stop when a name no longer has
    // the documented id. The -1 in the input rows marks an input without a code table.
    for (const char* part : {
             "static_assert((ShellOD) == 454, \"job-input.txt line 13: ShellOD names input 454\");",
             "static_assert((NozzleFlow(0+1)) == 1841,",
             "static_assert((NozzleFlow(2+1)) == 1843,",
             "    {1, \"L\"},\n    {2, \"M\"},\n    {-1, \"none\"},\n",
             "    {\"Rear head\", 0, 3},\n",
             // In rising order of the first id; the code table of 202, checked.
             "    {202, 202, 0, true, \"code\", \"rear head\"},\n"
             "    {454, 454, -1, false, \"length\", \"shell outside diameter\"},\n"
             "    {1841, 1843, -1, false, \"material\", \"flow of nozzle A to C\"},\n",
         }) {
        SCOPED_TRACE(part);
        EXPECT_NE(cpp.find(part), std::string::npos) << cpp;
    }
}

TEST(JobInputReference, RefusesFaultyLines) {
    // `line` is the line on which the first error must be reported, counted from 1 within
    // `source`.
    struct Case {
        std::string source;
        std::size_t line;
        const char* says;
    } cases[] = {
        {"id 1 | A | length | x\n", 1, "an id before the first group"},
        {"group G\nid 5 | A | length\n", 2, "an id line is"},
        {"group G\nid 7-5 | A | length | x\n", 2, "are not FIRST or FIRST-LAST"},
        {"group G\nid 1-200 | A | length | x\n", 2, "at most 100"},
        {"group G\nid 5 | A | furlong | x\n", 2, "no unit kind \"furlong\""},
        {"group G\nid 5 | A | code:nope | x\n", 2, "no code table \"nope\""},
        {"unit a | - | - | - | x\ngroup G\nid 5 | A | a |   \n", 3, "id 5 has no meaning"},
        {"1 | L | lost\n", 1, "a code row outside a \"codes\" table"},
        {"codes t | T\n1 | L | a\n1 | M | b\n", 3, "code 1 given twice"},
        {"codes t | T\n-1 | L | a\n-1 | M | b\n", 3, "code -1 given twice"},
        {"codes t | T\n1 | L | a\n-x | L | a\n", 3, "unknown directive \"-x\""},
        {"codes t | T\ngroup G\n", 1, "code table \"t\" has no codes"},
        {"unit a | - | - | x\n", 1, "a unit line is"},
        {"frobnicate x\n", 1, "unknown directive \"frobnicate\""},
        {"codes t | T\n1 | L | a\ngroup G\nid 5 | A | code:t check | x\nid 5 | B | code:t check | y\n",
         4, "id 5 is checked on line 5 too"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto b = databuild::buildJobInput(c.source);
        // Asserted first because errors[0] is read next. Only the first error is compared; later
        // ones are not looked at.
        ASSERT_FALSE(b.errors.empty());
        EXPECT_EQ(b.errors[0].line, c.line);
        EXPECT_NE(b.errors[0].message.find(c.says), std::string::npos) << b.errors[0].message;
    }
}

// The identifier chains ("a::b::c") of a text.
std::set<std::string> chains(std::string_view text) {
    // Each chain is entered with all its leading parts: "a::b::c" gives "a", "a::b" and "a::b::c".
    // A source that documents a nested name thereby covers the scope around it too.
    std::set<std::string> out;
    const auto t = test::tokenize(text);
    for (std::size_t i = 0; i < t.size(); ++i) {
        // An identifier after "::" belongs to a chain already taken, so "b" of "a::b" is not
        // entered as a name by itself.
        if (t[i].kind != Token::Ident || (i > 0 && t[i - 1].text == "::")) continue;
        std::string c = t[i].text;
        out.insert(c);
        // Steps over "::" and the identifier after it, two tokens at a time; any other token ends
        // the chain. "NozzleFlow(#+1)" therefore gives just "NozzleFlow".
        for (std::size_t j = i; j + 2 < t.size() && t[j + 1].text == "::" &&
                                t[j + 2].kind == Token::Ident;
             j += 2) {
            c += "::" + t[j + 2].text;
            out.insert(c);
        }
    }
    return out;
}

// Every name the source gives an id, or lists as no id.
std::set<std::string> documentedNames(const databuild::JobInputBuild& b) {
    // The line breaks keep neighbouring names apart as separate tokens for chains().
    std::string all;
    for (const auto& g : b.groups)
        for (const auto& r : g.rows)
            for (const std::string& n : r.names) all += n + "\n";
    for (const std::string& n : b.otherNames) all += n + "\n";
    return chains(all);
}

// Parses the file anew at each call. Faults are not checked here, so each test asserts ok() before
// it uses the groups.
databuild::JobInputBuild theSource() {
    return databuild::buildJobInput(test::readFile(kSource));
}

// The names core/input_ids.h declares: constants, functions, tables and their types, each with
// the namespace it has below kalvo::in.
std::vector<std::string> declaredNames() {
    const auto t = test::tokenize(test::readFile(fs::path(KALVO_SOURCE_DIR) / "src" / "core" / "input_ids.h"));
    std::vector<std::string> out;
    // Works as a stack: an entry is dropped once the scan has passed the index of its closing
    // brace, so back() is the innermost open namespace.
    std::vector<std::pair<std::string, std::size_t>> ns;  // namespace below kalvo::in, its "}"
    for (std::size_t i = 0; i < t.size(); ++i) {
        while (!ns.empty() && i > ns.back().second) ns.pop_back();
        // A function body declares nothing of the header's own.
        if (t[i].text == "{" && i > 0 && t[i - 1].text == ")") {
            // Jumps to the closing brace, so that constants local to a function are not taken for
            // names of the header. A brace directly after ")" is what marks a body.
            i = test::closing(t, i);
            continue;
        }
        if (t[i].text == "namespace") {
            std::string name;
            std::size_t j = i + 1;
            while (j < t.size() && t[j].text != "{") name += t[j++].text;
            // The leading "kalvo::in::" is cut off, because the source writes names without it;
            // kalvo::in itself becomes the empty scope.
            const std::string prefix = "kalvo::in::";
            const std::string sub = name.rfind(prefix, 0) == 0 ? name.substr(prefix.size())
                                    : name == "kalvo::in"     ? ""
                                                              : name;
            // Inside a named scope the parts are joined with "::"; under the empty scope the name
            // stands alone, which avoids a leading "::".
            ns.emplace_back(ns.empty() || ns.back().first.empty() ? sub : ns.back().first + "::" + sub,
                            test::closing(t, j));
            // Continues at the opening brace, so the contents of the namespace are scanned as
            // well.
            i = j;
            continue;
        }
        // A struct counts only when a brace follows its name, which leaves out forward
        // declarations.
        const bool declared = (t[i].text == "struct" && i + 2 < t.size() && t[i + 2].text == "{") ||
                              (t[i].text == "constexpr");
        if (!declared) continue;
        std::size_t j = i + 1;
        // For a struct the name is the very next token. For constexpr the type comes first and may
        // have several tokens, so the scan goes on to the identifier that precedes "=", "(" or
        // "[".
        if (t[i].text == "constexpr") {
            // constexpr TYPE NAME ... : the name is the identifier before "=", "(" or "[".
            while (j + 1 < t.size() && !(t[j].kind == Token::Ident &&
                                         (t[j + 1].text == "=" || t[j + 1].text == "(" || t[j + 1].text == "[")))
                ++j;
        }
        const std::string scope = ns.empty() ? "" : ns.back().first;
        out.push_back(scope.empty() ? t[j].text : scope + "::" + t[j].text);
    }
    return out;
}

// Every name of core/input_ids.h is in the source: the build checks that each gives the id the
// reference documents, so the two cannot disagree.
TEST(JobInputReference, CoversEveryNameOfTheInputIds) {
    const auto b = theSource();
    ASSERT_TRUE(b.ok()) << b.errors[0].line << ": " << b.errors[0].message;
    const auto names = documentedNames(b);
    const auto declared = declaredNames();
    // Guards against a scan that finds little or nothing: with no declared names the comparison
    // below would pass without checking anything.
    ASSERT_GT(declared.size(), 800u) << "the scan stopped reading core/input_ids.h";
    // All missing names are gathered first, so one failing run lists the whole set.
    std::string missing;
    for (const std::string& n : declared)
        if (!names.count(n)) missing += "\n  " + n;
    EXPECT_TRUE(missing.empty())
        << "names of core/input_ids.h missing in data/input/job-input.txt (an id line naming "
           "them, or a \"names\" line for what is no id):"
        << missing;
}

// The input assignment (src/input/) reads inputs by the names of core/input_ids.h and from the
// copy tables of core/cells/copies.h: each of them is documented. (Ids that a step forms from
// a block's base and an offset are documented with their block.)
TEST(JobInputReference, CoversWhatTheInputAssignmentReads) {
    const auto b = theSource();
    ASSERT_TRUE(b.ok());
    const auto names = documentedNames(b);
    std::string missing;
    for (const fs::path& p : test::sourceFiles(fs::path(KALVO_SOURCE_DIR) / "src" / "input")) {
        const auto t = test::tokenize(test::readFile(p));
        for (std::size_t i = 0; i + 2 < t.size(); ++i) {
            // A reference starts at "in" followed by "::". Where "in" is itself the inner part of
            // a longer qualified name, the token before it is "::" and the match is skipped.
            if (t[i].text != "in" || t[i + 1].text != "::" || (i > 0 && t[i - 1].text == "::")) continue;
            // The full chain is looked up, not its first part: "in::a::b" needs "a::b" in the
            // reference.
            std::string n = t[i + 2].text;
            for (std::size_t j = i + 2; j + 2 < t.size() && t[j + 1].text == "::"; j += 2)
                n += "::" + t[j + 2].text;
            if (!names.count(n)) missing += "\n  in::" + n + " (" + p.filename().string() + ")";
        }
    }
    // Ranges are spread out into single ids, so an input such as 1842 is found through the row
    // 1841-1843.
    std::set<long> ids;
    for (const auto& g : b.groups)
        for (const auto& r : g.rows)
            for (long v = r.first; v <= r.last; ++v) ids.insert(v);
    // The copy tables: {input, {column, slot}} and {{column, slot}, first, second}.
    const auto t = test::tokenize(test::readFile(fs::path(KALVO_SOURCE_DIR) / "src" / "core" / "cells" / "copies.h"));
    int copies = 0;
    for (std::size_t i = 0; i + 7 < t.size(); ++i) {
        // Matches the tokens of { id , { column , slot }: the number at i + 1, the inner brace at
        // i + 3 and its end at i + 7, which is why the loop stops seven tokens early.
        if (t[i].text == "{" && t[i + 1].kind == Token::Number && t[i + 2].text == "," &&
            t[i + 3].text == "{" && t[i + 5].text == "," && t[i + 7].text == "}") {
            ++copies;
            const long id = std::stol(t[i + 1].text);
            if (!ids.count(id)) missing += "\n  input " + std::to_string(id) + " (core/cells/copies.h)";
        }
    }
    // As with the names, a minimum count shows that the pattern still matches the tables; without
    // it a change of their layout would go unnoticed.
    EXPECT_GT(copies, 40) << "the scan stopped reading the copy tables";
    EXPECT_TRUE(missing.empty()) << "inputs the input assignment reads that "
                                    "data/input/job-input.txt does not document:"
                                 << missing;
}

// A user can write the whole-exchanger job from the reference alone: each input it gives is in
// the reference with a unit (or a code table, or as a material number), none as a bare number.
TEST(JobInputReference, DocumentsEveryInputOfTheWholeExchangerJob) {
    const auto b = theSource();
    ASSERT_TRUE(b.ok());
    // Maps each id to the row that describes it best. When several rows cover an id, one of kind
    // "number" gives way to another, so an id is reported as having no unit only if no row offers
    // more. The pointers refer into b.groups, so b must stay alive and unchanged.
    std::map<long, const databuild::InputRow*> rows;
    for (const auto& g : b.groups)
        for (const auto& r : g.rows)
            for (long v = r.first; v <= r.last; ++v)
                if (!rows.count(v) || rows[v]->kind == "number") rows[v] = &r;
    const std::string job = test::readFile(fs::path(KALVO_SOURCE_DIR) / "tests" / "jobs" /
                                           "whole-exchanger-summary" / "BEM.VMT");
    int inputs = 0;
    std::string undocumented;
    std::istringstream in(job);
    std::string line;
    std::getline(in, line);  // the title and the file's kind
    std::getline(in, line);
    while (std::getline(in, line)) {
        // The id is the field before the last one: a line ending in ",454,19.05" gives 454.
        const auto last = line.rfind(',');
        const auto before = line.rfind(',', last - 1);
        // Skips lines without two commas, lines that do not begin with a quote, and the block
        // headings that begin with "\"[". An empty line has no comma, so line[0] is not reached
        // for it.
        if (last == std::string::npos || before == std::string::npos || line[0] != '"' ||
            line.rfind("\"[", 0) == 0)
            continue;
        const long id = std::stol(line.substr(before + 1, last - before - 1));
        ++inputs;
        const auto r = rows.find(id);
        if (r == rows.end())
            undocumented += "\n  " + std::to_string(id) + ": not in the reference";
        else if (r->second->kind == "number")
            undocumented += "\n  " + std::to_string(id) + ": no unit";
    }
    // Pins the number of inputs read, so a parsing change that skips lines cannot pass silently.
    // An input added to the job or taken from it changes this count.
    EXPECT_EQ(inputs, 72);
    EXPECT_TRUE(undocumented.empty()) << undocumented;
}

// The build made the reference from the source as it stands.
TEST(JobInputReference, TheBuildMadeTheReference) {
    const auto b = theSource();
    ASSERT_TRUE(b.ok());
    std::vector<std::string> banks;
    // Only names longer than the nine characters of ".bank.txt" are cut, since a shorter path
    // would make the start of the substr wrap around and throw.
    for (const auto& entry : fs::directory_iterator(fs::path(KALVO_SOURCE_DIR) / "data" / "materials"))
        if (entry.path().string().size() > 9 &&
            entry.path().string().substr(entry.path().string().size() - 9) == ".bank.txt")
            banks.push_back(entry.path().string());
    // A directory listing has no fixed order, and the reference is compared as a whole below, so
    // the banks are put in order of their paths first.
    std::sort(banks.begin(), banks.end());
    std::vector<std::string> texts;
    for (const auto& p : banks) texts.push_back(test::readFile(p));
    const std::string built = test::readFile(fs::path(KALVO_BUILD_DIR) / "docs" / "job-input.md");
    // The built document must equal a fresh rendering character for character; a reference left
    // over from an older source or bank fails here.
    EXPECT_EQ(built, databuild::jobInputMarkdown(b, databuild::bankMaterials(texts)));
    // These two searches look at the content itself, which the comparison above cannot judge when
    // both sides share a mistake.
    EXPECT_NE(built.find("| 1023 | tubesheet rules (\"TSCO\") | code: [Tubesheet rules (input 1023)]"),
              std::string::npos);
    EXPECT_NE(built.find("| 1109 | SA-516 Gr 70 plate | N_ASME |"), std::string::npos);
}

// The materials list says, for each material of the installation, the design codes under which
// its data give a design stress and what they hold, made from the banks as built.
TEST(JobInputReference, TheMaterialsListSaysWhatEachServes) {
    std::vector<std::string> texts;
    // Four banks are named outright here, rather than taken from the directory, and they must hold
    // every material listed in the cases.
    for (const char* bank : {"N_ASME", "N_CODAP", "N_ADM", "N_ENLIB"})
        texts.push_back(test::readFile(fs::path(KALVO_SOURCE_DIR) / "data" / "materials" /
                                       (std::string(bank) + ".bank.txt")));
    const auto materials = databuild::bankMaterials(texts);
    // `codes` and `holds` are compared as whole strings. `source` is used only in the trace, to
    // tell where the expected values come from.
    struct Case {
        long number;
        const char* codes;
        const char* holds;
        const char* source;
    };
    // The cases cover materials with data in deg F and in deg C, one without any values (3003,
    // "none") and a gasket (1320), which is described by its factors instead of a stress. A single
    // temperature still prints as a range, as in "tensile 20 to 20 C".
    const Case kCases[] = {
        {1109, "ASME, RUVOZ, RUVOZ 2, EN",
         "allowable stress -20 to 1000 F; yield 70 to 922 F; tensile 70 to 100 F; modulus -300 to "
         "1100 F; expansion 100 to 1100 F",
         "SA-516 70: Table 1A to 1000 F, Table Y-1 to 977 F (its grid from 77 F, the value there "
         "standing below it), the rule of every other code from the yield"},
        {1509, "ASME, RUVOZ, RUVOZ 2, EN",
         "allowable stress -20 to 600 F; yield -20 to 600 F; room-temperature tensile; modulus "
         "100 to 800 F; expansion 100 to 800 F",
         "SB-338 Gr 2: Table 1B and Y-1 to 600 F, TM-5 and TE-5 to 800 F"},
        {1505, "ASME, RUVOZ, RUVOZ 2, EN",
         "allowable stress -20 to 700 F; yield -20 to 700 F; room-temperature tensile; modulus "
         "-300 to 700 F; expansion 100 to 700 F",
         "SB-111 C71500: TE-3 70Cu-30Ni, 70 to 700 F (the grid from 100 F)"},
        {2215, "RUVOZ, EN",
         "yield 25 to 400 C; tensile 20 to 20 C; modulus -200 to 550 C; expansion 20 to "
         "525 C",
         "P355GH t <= 60 mm: EN 10028-2 rows to 400 C; under ASME no row of its tables, under "
         "design code 3 no allowable table of its own"},
        {24611, "RUVOZ, RUVOZ 2, EN",
         "yield 25 to 500 C; tensile 20 to 20 C; modulus -200 to 550 C; expansion 20 to "
         "525 C",
         "42CrMo4 d <= 60 mm: EN 10269 rows to 500 C; II-D carbon-steel modulus and expansion"},
        {3003, "none", "no values", "S235JRG2: the reference holds no design value of it"},
        {1320, "every code (a gasket)", "gasket factors m, y", "a gasket serves by m and y"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(test::caseTrace(std::to_string(c.number), c.source));
        const auto m = std::find_if(materials.begin(), materials.end(),
                                    [&](const auto& x) { return x.number == c.number; });
        // An unknown number gives end(), which must not be dereferenced in the comparisons that
        // follow.
        ASSERT_NE(m, materials.end());
        EXPECT_EQ(m->codes, c.codes);
        EXPECT_EQ(m->holds, c.holds);
    }
}

}  // namespace jobinput_test
}  // namespace
}  // namespace kalvo
