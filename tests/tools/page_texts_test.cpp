// Checks over the English page texts of the report (data/pages/ENG): each page ends at its
// last line of text, so that no blank padding reaches the report; the language pages that
// a report writer puts on one report page (between its page breaks) fit the 61 lines of a
// printed page, or are known to go on on the next one; and no unit label is split from the
// unit it is joined to or left inside an open parenthesis.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace page_texts_test {

namespace fs = std::filesystem;
using test::caseTrace;
using test::show;

constexpr int kPrintedPageLines = 61;

struct Row {
    char flag = ' ';
    std::string text;  // columns 1 to 79
    int line = 0;      // in the source
};
struct Page {
    std::string key, file;
    std::vector<Row> rows;
};

// Every page of the English page sources but the equation file, by key ("V_MB0056").
const std::map<std::string, Page>& pages() {
    static const std::map<std::string, Page> all = [] {
        std::map<std::string, Page> out;
        const fs::path dir = fs::path(KALVO_SOURCE_DIR) / "data" / "pages" / "ENG";
        static const std::regex pageLine("^page +([0-9]+) *\r?$");
        for (const auto& f : fs::directory_iterator(dir)) {
            const std::string family = f.path().stem().string();
            if (f.path().extension() != ".txt" || family == "EQUATION") continue;
            std::ifstream in(f.path());
            Page* page = nullptr;
            int n = 0;
            for (std::string line; std::getline(in, line);) {
                ++n;
                if (!line.empty() && line.back() == '\r') line.pop_back();
                std::smatch m;
                if (std::regex_match(line, m, pageLine)) {
                    char key[16];
                    std::snprintf(key, sizeof key, "%s%04d", family.c_str(), std::stoi(m[1]));
                    page = &out[key];
                    page->key = key;
                    page->file = f.path().filename().string();
                } else if (page && line.size() >= 3 && line[0] == 'r' && line[2] == '|') {
                    page->rows.push_back({line[1], line.substr(3), n});
                }
            }
        }
        return out;
    }();
    return all;
}

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The lines a page writes to the report by its row flags: rows up to a stop row ('X', or
// '*' on a blank row), less the rows left out ('x', or 'U' or '-' on a blank row), plus a
// blank line before each row flagged '0'; the blank rows after the source's last row count
// unless a stop row ends the page first.
int writtenLines(const Page& p) {
    int n = 0;
    for (const Row& r : p.rows) {
        const bool b = blank(r.text);
        if (r.flag == 'X' || (r.flag == '*' && b)) return n;
        if (r.flag == 'x' || ((r.flag == 'U' || r.flag == '-') && b)) continue;
        n += r.flag == '0' ? 2 : 1;
    }
    return n + 24 - static_cast<int>(p.rows.size());
}

TEST(PageTexts, EveryPageEndsAtItsLastLineOfText) {
    ASSERT_GT(pages().size(), 100u) << "the page sources were not found";
    for (const auto& [key, p] : pages()) {
        SCOPED_TRACE(caseTrace("a page of " + p.file, "the row flags of the report file", {show("page", key)}));
        // The rows written, in order: the last of them holds text.
        std::vector<const Row*> written;
        for (const Row& r : p.rows) {
            if (r.flag == 'X' || (r.flag == '*' && blank(r.text))) break;
            if (r.flag == 'x') continue;  // a row left out is never written
            written.push_back(&r);
        }
        ASSERT_FALSE(written.empty());
        EXPECT_FALSE(blank(written.back()->text)) << "a blank row ends the page at source line " << written.back()->line;
        EXPECT_EQ(writtenLines(p), static_cast<int>(written.size()))
            << "fewer than 24 rows without a closing row flagged '*': the rows after the last are written blank";
    }
}

// The language pages that a report writer puts on one report page, between its page breaks
// (a component break or a section marker starts no page). A slot holds the page that
// stands there, or the alternatives the writer chooses between ("V_NP0004|V_NP0005"); an
// alternative may be a run of pages ("V_NP0019+V_NP0020"). The group is counted with the
// longest alternative of each slot. Groups that cannot fit go on on the next printed page
// (printing repeats their heading there) and are listed with `fits` false.
struct Group {
    const char* name;
    std::vector<std::string> slots;
    bool fits;
};

const std::vector<Group> kGroups = {
    // Wind and seismic report.
    {"wind loads, seismic parameters and forces", {"V_MB0056", "V_MB0137", "V_MB0140"}, true},
    {"loads on the saddles, weights and volumes, surface areas, NBC seismic",
     {"V_MB0067", "V_MA0003", "V_MA0145", "V_MB0004"}, true},
    {"loads on the supports of a vertical unit, weights and volumes, surface areas, NBC seismic",
     {"V_MB0079", "V_MA0003", "V_MA0145", "V_MB0004"}, true},
    {"NBC wind and seismic", {"V_MB0005", "V_MB0004"}, true},
    {"NBC loads on the saddles", {"V_MB0090"}, true},
    // Supports.
    {"saddles: data, loads and moments", {"V_CO0041", "V_CO0042"}, true},
    {"saddles: longitudinal, shear and head stresses", {"V_CO0043", "V_CO0044", "V_CO0045"}, true},
    {"saddles: not calculated", {"V_CO0046"}, true},
    {"legs or brackets: shell and required dimensions", {"V_MB0036", "V_MB0037"}, true},
    {"legs or brackets: anchor bolts and base plate", {"V_MB0038", "V_MB0039"}, true},
    {"EN brackets: geometry and loads", {"V_EN0051", "V_EN0121"}, true},
    {"EN brackets: the check and the load limit", {"V_EN0122|V_EN0124", "V_EN0123|V_EN0125"}, true},
    {"Division 2 saddles: the whole check",
     {"V_NP0001", "V_NP0002", "V_NP0003", "V_NP0004|V_NP0005|V_NP0006", "V_NP0007",
      "V_NP0008|V_NP0009|V_NP0010", "V_NP0011", "V_NP0012", "V_NP0016", "V_NP0017|V_NP0018|V_NP0019+V_NP0020",
      "V_NP0021", "V_NP0013", "V_NP0014", "V_NP0015"},
     false},
    {"support ring: data and section values", {"V_DN0079", "V_DN0080"}, true},
    {"support ring: allowable load, moments, gussets", {"V_DN0081", "V_DN0082", "V_DN0083"}, true},
    {"lifting lug", {"V_MA0104", "V_MA0105"}, true},
    // MDMT, pressure test and forming strains.
    {"MDMT of the components", {"V_MA0101", "V_MA0102"}, true},
    {"coincident ratios of the components", {"V_MA0070", "V_MA0071"}, true},
    {"pressure test: stress ratios, bolting, static head",
     {"V_MA0113", "V_MA0115", "V_MA0114", "V_MA0004"}, true},
    {"forming strains", {"V_TE0009"}, true},
    // Internal pressure of the main components: the two pages of an ellipsoidal head.
    {"ellipsoidal head under internal pressure", {"V_CO0022", "V_CO0055"}, true},
    // External pressure.
    {"stiffening rings", {"V_AC0067"}, true},
    {"cone-to-cylinder junction: both ends, both pressure cases",
     {"V_NP0052", "V_NP0053", "V_NP0054", "V_NP0055", "V_NP0056", "V_NP0057", "V_NP0058", "V_NP0059", "V_NP0056",
      "V_NP0057", "V_NP0058", "V_NP0059", "V_NP0060", "V_NP0061", "V_NP0062", "V_NP0063", "V_NP0064", "V_NP0065",
      "V_NP0066", "V_NP0067", "V_NP0068", "V_NP0065", "V_NP0066", "V_NP0067", "V_NP0068"},
     false},
    {"knuckled large end of the cone", {"V_NP0069", "V_NP0070", "V_NP0071"}, true},
    // Nozzles.
    // Pressure components.
    {"cone-to-cylinder junction, RUVOZ form", {"V_CO0027", "V_CO0028", "V_CO0029"}, true},
    {"nozzle reinforcement", {"V_CO0036", "V_CO0037", "V_CO0038|V_CO0039|V_CO0040"}, true},
    {"allowable external loads of a nozzle", {"V_AC0033", "V_AC0034", "V_AC0035"}, true},
    {"nozzle external loads by the flexibility method",
     {"V_MA0135", "V_MA0136", "V_MA0137", "V_MA0138", "V_MA0139", "V_MA0140", "V_MA0141"}, true},
    {"WRC 107, cylinder: input and parameters", {"V_AC0052", "V_AC0053"}, true},
    {"WRC 107, cylinder: stresses and totals of one direction", {"V_AC0054", "V_AC0055"}, true},
    {"WRC 107, cylinder: stress intensities", {"V_AC0056"}, true},
    {"WRC 107, sphere: input and parameters", {"V_AC0057", "V_AC0058"}, true},
    {"WRC 107, sphere: stresses and totals of one direction", {"V_AC0059", "V_AC0060"}, true},
    {"WRC 107, sphere: stress intensities", {"V_AC0061"}, true},
    {"WRC 107, rectangular attachment: betas and stresses", {"V_AC0066", "V_AC0054"}, true},
    {"WRC 107, rectangular attachment: totals and stresses", {"V_AC0055", "V_AC0054"}, true},
    {"WRC 107, rectangular attachment: totals and intensities", {"V_AC0055", "V_AC0056"}, true},
    {"nozzle flange summary", {"V_AC0041"}, true},
    // Body flanges: three pages of a flange to a report page, the ring part and the
    // additional part on report pages of their own.
    {"flange: general data, gasket and bolting, bolt loads",
     {"V_AC0069", "V_AC0070", "V_AC0071+V_AC0099"}, true},
    {"flange: lever arms, moments, stresses or thickness",
     {"V_AC0072", "V_AC0073", "V_AC0074|V_AC0075"}, true},
    {"split ring: forces, lever arms, moments", {"V_AC0076", "V_AC0077", "V_AC0078"}, true},
    {"split ring: stresses", {"V_AC0074|V_AC0079"}, true},
    {"ring part: material, forces, lever arms",
     {"V_AC0083", "V_AC0080|V_AC0082", "V_AC0077"}, true},
    {"ring part: moments", {"V_AC0078", "V_AC0081"}, true},
    {"additional part", {"V_AC0084", "V_AC0085"}, true},
    // The inside floating head: its flange, three pages to a report page, and its split
    // backing ring on a report page of its own.
    {"floating head flange: general, bolting, ring flange or formed-cover flange",
     {"V_AC0171", "V_AC0172", "V_AC0173|V_AC0178"}, true},
    {"floating head flange: thicknesses and stresses of the ring flange", {"V_AC0174"}, true},
    {"split backing ring", {"V_AC0175", "V_AC0176", "V_AC0177"}, true},
    {"tube-to-tubesheet strength weld", {"V_MB0064", "V_MB0065"}, true},
    {"tube-to-tubesheet seal weld", {"V_MB0089"}, true},
    // Expansion joints.
    {"bellows: materials, geometry and limits", {"V_MA0074", "V_MA0075", "V_MA0129"}, true},
    {"bellows: shape, tangent and collar", {"V_MA0076", "V_MA0088|V_MA0151"}, true},
    {"unreinforced bellows: stresses", {"V_MA0089", "V_MA0148", "V_MA0091"}, true},
    {"unreinforced bellows: instability and fatigue", {"V_MA0107", "V_MA0108"}, true},
    {"unreinforced bellows: spring rate", {"V_MA0090"}, true},
    {"reinforced bellows: stresses", {"V_MA0124", "V_MA0125"}, true},
    {"reinforced bellows: fatigue and spring rate", {"V_MA0126", "V_MA0127"}, true},
    {"toroidal bellows: data", {"V_MA0128", "V_MA0147"}, true},
    {"toroidal bellows: stresses", {"V_MA0130", "V_MA0131"}, true},
    {"toroidal bellows: fatigue and spring rate", {"V_MA0132", "V_MA0133"}, true},
    {"bellows cycles of the RUVOZ fixed tubesheet",
     {"V_DN0094", "V_DN0095", "V_DN0096", "V_DN0097", "V_DN0098", "V_DN0099", "V_DN0100"}, false},
    {"flanged-and-flued joint: data and ratios", {"V_MA0022", "V_MA0117"}, true},
    {"flanged-and-flued joint: knuckle and stiffness",
     {"V_MA0118|V_MA0119", "V_MA0121|V_MA0122|V_MA0123", "V_MA0120"}, true},
    {"flanged-and-flued joint: loads and plate constants", {"V_MA0019|V_MA0023", "V_MA0039"}, true},
    {"flanged-and-flued joint: flange stresses, straight flanges", {"V_MA0096", "V_MA0007|V_MA0006"}, true},
    {"flanged-and-flued joint: the two cylinders", {"V_MA0040", "V_MA0040"}, true},
    {"flanged-and-flued joint analysed outside: summary", {"V_TE0006", "V_TE0007"}, true},
    // Floating tubesheet report, Division 2 form: the pages between the page breaks of its
    // first calculation steps.
    {"floating tubesheet: design data and the rest of the tubesheet data", {"V_RL0056", "V_RL0057"}, true},
    {"floating tubesheet: effective diameter, radii and area ratios",
     {"V_RL0058", "V_RL0059", "V_RL0060"}, true},
    {"floating tubesheet: shell and channel coefficients", {"V_RL0062", "V_RL0063|V_RL0064"}, true},
    {"floating tubesheet: effective elastic constants and Kelvin functions", {"V_RL0065", "V_RL0066"}, true},
    {"floating tubesheet: radial differential thermal expansion",
     {"V_RL0074|V_RL0075", "V_RL0076|V_RL0077", "V_RL0078|V_RL0079"}, true},
    {"floating tubesheet: moment terms and bending stress", {"V_RL0080", "V_RL0081|V_RL0082+V_RL0083"}, true},
    {"floating tubesheet: shear stress", {"V_RL0084|V_RL0085"}, true},
    {"floating tubesheet: tube stresses, joint load and tube buckling",
     {"V_RL0086", "V_RL0087|V_RL0088", "V_RL0089", "V_RL0090", "V_RL0091", "V_RL0092|V_RL0093",
      "V_RL0094|V_RL0095", "V_RL0096"},
     true},
    {"floating tubesheet: shell and channel stresses", {"V_RL0097", "V_RL0098"}, true},
    // Tubesheets by the RUVOZ rules.
    {"tubesheet summary with a flanged extension", {"V_MB0043|V_MB0087", "V_MB0047"}, true},
    {"tubesheet summary: thicknesses, packing area, pressures", {"V_MB0045", "V_MB0058", "V_MB0046"}, true},
    {"tubesheet summary without an extension", {"V_MB0043|V_MB0087", "V_MB0045"}, true},
    {"tubesheet summary: packing area and pressures", {"V_MB0058", "V_MB0046"}, true},
    {"double tubesheet joined by an element", {"V_MB0068", "V_MB0081", "V_MB0082"}, true},
    {"double tubesheet joined through the shell", {"V_MB0083", "V_MB0084", "V_MB0085"}, true},
    {"double tubesheet, separate plates", {"V_MB0086"}, true},
    {"TEMA fixed tubesheet: joint loads, two pages of the pairing",
     {"V_MB0027|V_MB0028|V_MB0029|V_MB0030|V_MB0031", "V_MB0027|V_MB0028|V_MB0029|V_MB0030|V_MB0031"}, true},
    {"TEMA fixed tubesheet: joint loads, the interface pages", {"V_MB0031|V_MB0121", "V_MB0156", "V_MB0157"}, true},
    {"TEMA fixed tubesheet: differential pressure", {"V_MB0055|V_MB0020"}, true},
    {"TEMA fixed tubesheet: stresses", {"V_MB0021", "V_MB0022"}, true},
    {"TEMA fixed tubesheet: shell and tube stresses", {"V_MB0023", "V_MB0024"}, true},
    {"TEMA fixed tubesheet: expansion joint", {"V_MB0025", "V_MB0026"}, true},
    {"TEMA tubesheet: design data, kettle, extension",
     {"V_MB0080|V_MB0017", "V_MB0088", "V_MB0018"}, true},
    {"TEMA tubesheet: thickness", {"V_MB0019"}, true},
    {"RUVOZ fixed tubesheet: design data and diameters", {"V_CO0101", "V_CO0102", "V_CO0103"}, true},
    {"RUVOZ fixed tubesheet: load cases, bending and tubes", {"V_CO0104", "V_CO0105", "V_CO0106"}, true},
    {"RUVOZ fixed tubesheet: shell, channel and band", {"V_CO0107", "V_CO0108", "V_CO0062"}, true},
    {"RUVOZ fixed tubesheet: calculation data and stiffnesses", {"V_CO0109", "V_CO0110"}, true},
    {"RUVOZ fixed tubesheet: thermal data", {"V_CO0111", "V_CO0112"}, true},
    {"RUVOZ tubesheet: tube joint and buckling", {"V_CO0072", "V_CO0073"}, true},
    {"RUVOZ tubesheet: flanged extension and chart values", {"V_CO0074", "V_CO0076"}, true},
    {"RUVOZ floating tubesheet: data and strengths", {"V_CO0121", "V_CO0122", "V_CO0123"}, true},
    {"RUVOZ floating tubesheet: diameters and thicknesses", {"V_CO0124", "V_CO0125", "V_CO0126"}, true},
    {"RUVOZ floating tubesheet: pressures and flanges", {"V_CO0127", "V_CO0128", "V_CO0129"}, true},
    {"RUVOZ floating tubesheet: bending", {"V_CO0130", "V_CO0131"}, true},
    {"RUVOZ U-tube tubesheet: two blocks of the pairing",
     {"V_CO0081|V_CO0082|V_CO0083|V_CO0086|V_CO0087|V_CO0088|V_CO0089|V_CO0091|V_CO0092|V_CO0093|V_CO0084|V_CO0079",
      "V_CO0081|V_CO0082|V_CO0083|V_CO0086|V_CO0087|V_CO0088|V_CO0089|V_CO0091|V_CO0092|V_CO0093|V_CO0084|V_CO0079"},
     true},
    // Floating tubesheet report.
    {"floating tubesheet: the load cases, then the tube or the tube, shell and channel stresses",
     {"V_MB0116|V_MB0117|V_MB0002|V_MA0064", "V_MB0003|V_MA0065|V_MA0067"}, true},
};

// The lines of the longest alternative of a slot.
int slotLines(const std::string& slot, std::string& missing) {
    int longest = 0;
    std::stringstream alternatives(slot);
    for (std::string alt; std::getline(alternatives, alt, '|');) {
        int lines = 0;
        std::stringstream run(alt);
        for (std::string key; std::getline(run, key, '+');) {
            const auto it = pages().find(key);
            if (it == pages().end()) {
                missing += key + " ";
                continue;
            }
            lines += writtenLines(it->second);
        }
        longest = std::max(longest, lines);
    }
    return longest;
}

TEST(PageTexts, PagesOfOneReportPageFitAPrintedPageWhereTheyCan) {
    std::string cannot;
    for (const Group& g : kGroups) {
        std::string missing;
        int lines = 0;
        for (const std::string& slot : g.slots) lines += slotLines(slot, missing);
        SCOPED_TRACE(caseTrace(g.name, "the rows each page writes, longest alternatives", {show("lines", lines)}));
        EXPECT_TRUE(missing.empty()) << "no page text for " << missing;
        if (lines > kPrintedPageLines) cannot += std::string("  ") + g.name + ": " + std::to_string(lines) + " lines\n";
        EXPECT_EQ(lines <= kPrintedPageLines, g.fits)
            << (g.fits ? "the group no longer fits the 61 lines of a printed page"
                       : "the group fits now: mark it so");
    }
    // The groups that go on on a second printed page, named for the reader of the test log.
    std::cout << "Groups of pages longer than a printed page (they continue under their heading):\n" << cannot;
}

// A unit label is joined to the unit after it ("lbf/ft2", "ft*lbf", "in/in/F") by a
// right-aligned field that ends at the joining character and a left-aligned field that
// starts after it ("}/{"), with two blanks before the longest label (print takes words a
// single blank away into a right-aligned value); a left-aligned field followed by blanks
// and a joining character leaves the label split ("lbf   /ft2"). Page text on the side
// where a value grows from its marker is overwritten by a longer value: a closing
// parenthesis after a unit field ("({)") leaves the label open ("(psi"), a comma a few
// columns on is lost. A field of one character in parentheses is written centred, "(~)".
// Literal parentheses of a page pair up. unitLabelFaults: what each rule that a row breaks
// says.
std::vector<std::string> unitLabelFaults(const std::string& row) {
    struct Rule {
        std::regex pattern;
        const char* fault;
    };
    static const Rule rules[] = {
        {std::regex(R"(\{ +[-/*][{}~`])"), "a unit label split from the unit joined to it"},
        {std::regex(R"(\{[^ {}~`#@])"), "text right after a left-aligned field, covered by its value"},
        {std::regex(R"(\{ {1,3}[),;:])"), "punctuation a value of a few characters covers"},
        {std::regex(R"([^ {}~`#@|/*-]\})"), "text right before a right-aligned field, covered by its value"},
        {std::regex(R"([^ /*-] {1,2}\}[-/*])"),
         "words too close before a joined unit label: print draws them right-aligned with it"},
    };
    std::vector<std::string> faults;
    for (const Rule& rule : rules)
        if (std::regex_search(row, rule.pattern)) faults.emplace_back(rule.fault);
    return faults;
}

TEST(PageTexts, TheUnitLabelRulesCatchWhatTheyAreFor) {
    struct Case {
        std::string row;
        std::size_t faults;
        const char* why;
    };
    const Case cases[] = {
        {" Velocity pressure, in {     /{       c {", 1, "force and area labels apart: \"lbf   /ft2\""},
        {" Wind moment, in {     -{      {", 1, "lever and force labels apart: \"ft    -lbf\""},
        {" Longitudinal stresses ({)            Saddle 1", 1, "the parenthesis after a unit: \"(psi\""},
        {" Stresses in { , lengths in {", 1, "a comma a unit label covers"},
        {" Shell t}", 1, "text a right-aligned value covers"},
        {" Velocity pressure, in  }/{          c {", 1, "a label of two characters would touch \"in\""},
        {" Velocity pressure, in    }/{         c {", 0, "the joined form: \"lbf/ft2\""},
        {" Expansion   }/ }/{           {", 0, "three labels joined: \"in/in/F\""},
        {" Tube-to-tubesheet weld   configuration (~)   {", 0, "one character in parentheses, centred"},
        {" Concentration factor Kn{                Page {  of {", 0, "fields after text, words after blanks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the rules of the page check", {show("row", c.row)}));
        EXPECT_EQ(unitLabelFaults(c.row).size(), c.faults);
    }
}

TEST(PageTexts, UnitLabelsAreNeitherSplitNorLeftOpen) {
    int pagesChecked = 0;
    for (const auto& [key, p] : pages()) {
        ++pagesChecked;
        int open = 0;
        for (const Row& r : p.rows) {
            SCOPED_TRACE(caseTrace("a row of " + p.file, "the field markers of the page layer",
                                   {show("page", key), show("line", r.line), show("row", r.text)}));
            for (const std::string& fault : unitLabelFaults(r.text)) ADD_FAILURE() << fault;
            for (const char c : r.text) open += c == '(' ? 1 : c == ')' ? -1 : 0;
        }
        EXPECT_EQ(open, 0) << key << ": a parenthesis is left open";
    }
    EXPECT_GT(pagesChecked, 100);
}

}  // namespace page_texts_test
}  // namespace
}  // namespace kalvo
