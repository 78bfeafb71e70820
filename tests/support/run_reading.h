#pragma once
// What a run of `kalvo run` leaves, read as the job cases (tests/jobs) and the sweep
// (tests/sweep) read it: the results file's lists and message lines, the page texts of the
// report (.VMO) with its table of the components' maximum allowable pressures and the unit's
// block under it, the message summary on the standard output; and the checks every job case
// and every sweep job is held to, each fault returned as a finding (the part it names and
// the text), so that a test reports it as a failure and the sweep as a violation.

#include <string>
#include <vector>

namespace kalvo::test {

// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string> textLines(const std::string& text);

// The words of a line, split at blanks.
std::vector<std::string> words(const std::string& line);

// The page texts of a report file (.VMO): each line before its TAB, without the section,
// page-break and component-break marker lines (the lines of its plain copy, `kalvo plain`).
std::vector<std::string> reportText(const std::string& vmo);

// The elements of the list `key` of the results file: its header "KEY,0,N", then N element
// lines ("x, ", or " , " for 0). False when the list is not there whole.
bool resultList(const std::vector<std::string>& results, const std::string& key,
                std::vector<double>& values);

// A row of the table "MAXIMUM ALLOWABLE PRESSURES OF THE COMPONENTS": the component's name,
// its side letter (' ' for none), and as printed its temperature, stress and MAWP at the
// design temperature and the same at the test temperature (MAP), with the marks of the
// lowest of a side ('*' shell side, '+' tube side; ' ' none).
struct MawpRow {
    std::string name;
    char side = ' ';
    std::string mawp;
    std::string temp, stress, ambTemp, ambStress, map;
    char mawpMark = ' ', mapMark = ' ';
};

// The rows of the table in a report's page texts (empty when it has none).
std::vector<MawpRow> mawpTable(const std::vector<std::string>& report);

// The block "MAXIMUM ALLOWABLE PRESSURES OF THE UNIT": per side the design pressure, the
// MAWP and the part that governs it, the MAP and its part, as printed.
struct SideBlock {
    std::string design, mawp, mawpBy, map, mapBy;
};
struct UnitBlock {
    bool found = false;
    SideBlock shell, tube;
};
UnitBlock unitBlock(const std::vector<std::string>& report);

// A message of the summary `kalvo run` prints at its end ("  Warning 97, Tubes: text").
struct SummaryMessage {
    std::string kind;  // Error, Warning, Limit, Suggestion, Note
    long number = 0;
    std::string component, text;
};
std::vector<SummaryMessage> summaryMessages(const std::string& out);

// The name the message summary gives the part of a row of the MAWP table: the summary names
// a nozzle part by the nozzle's letter (A for the first nozzle), the report by its mark
// (S1), the marks taken in the order of the nozzles in the results file's component list;
// a nozzle row may name its check after a comma ("Nozzle S1, neck"), the summary the part.
std::string summaryName(const std::string& row, const std::vector<std::string>& results);

struct Finding {
    std::string part;  // the component or row it names ("" for the run as a whole)
    std::string text;
};
using Findings = std::vector<Finding>;

// The rows of the MAWP table a job case names (its directives mawp-given, mawp-not-formed,
// mawp-not-designed and silent-na).
struct MawpNames {
    std::vector<std::string> given, notDesigned, silentNa;
    // The run ended with exit 5: it told of a side whose MAWP is below its design pressure.
    bool belowDesignTold = false;
};

// The MAWP invariants of a run that designs its components (its results carry MAWPSumShl
// and MAWPSumTube): every row prints a MAWP, never "N/A"; a row prints "N/D" exactly when
// the case names it not designed; no MAWP lies below the design pressure of the row's side
// (within the rounding of the printed value), unless the run told of it (exit 5).
Findings mawpInvariants(const MawpNames& names, const std::vector<MawpRow>& table,
                        const std::vector<std::string>& results);

// No row of the MAWP table prints "N/A" unless an Error or a Warning of that component
// stands in the run (the message summary `out`), or the case names the row silent-na; a row
// named silent-na prints "N/A".
Findings silentNotAvailable(const std::vector<std::string>& silentNa,
                            const std::vector<MawpRow>& table, const std::string& out,
                            const std::vector<std::string>& results);

// The status log of a run: each page's field markers take the fields of its value line one
// for one and no value is cut by its field (the page layer writes either fault to the log).
Findings pageLayerFindings(const std::string& log);

// One report file of a run (the text of a .VMO file named `file`): no value prints as NaN
// or Inf, no label only holds a field's place, no line of the interactive screen ("F3=Done")
// is printed, a run under other rules than RUVOZ cites no RUVOZ clause, and, in a run that
// no Error message stopped, no page prints only zeros.
Findings reportFileFindings(const std::string& file, const std::string& vmo,
                            const std::vector<std::string>& results);

}  // namespace kalvo::test
