#pragma once
// The invariants the sweep holds every run to: one table, each entry a rule a sound run of
// any job keeps, read from the run's outputs alone (its exit status, message summary, results
// file and report). A broken rule is a violation that names the part and both numbers.

#include <string>
#include <vector>

#include "support/run_reading.h"

namespace kalvo::sweep {

// What one run of `kalvo run` left.
struct RunOutput {
    int exitCode = -1;  // -1: it did not exit (a signal or the time limit)
    bool timedOut = false;
    std::string out, err, log, results, vmo;
};

struct Violation {
    std::string invariant, part, text;
};
using Violations = std::vector<Violation>;

// A page of the report: the part it is of (the first line's name) and the kind of page
// ("Internal pressure, cylindrical shell", "External pressure", "Cone-to-cylinder
// junction", ...), with its lines.
struct Page {
    std::string part, title;
    std::vector<std::string> lines;
};

// A number a page or table prints after its label, with the unit that follows it.
struct Printed {
    bool found = false;
    double value = 0;
    std::string text, unit;
};

// A run as the invariants read it.
class Run {
  public:
    explicit Run(const RunOutput& raw);

    const RunOutput& raw;
    std::vector<std::string> results, report;
    std::vector<test::MawpRow> table;
    test::UnitBlock unit;
    std::vector<test::SummaryMessage> messages;
    std::vector<Page> pages;
    std::string pressureUnit;  // the pressure unit of the MAWP table ("psi", "bar", ...)

    // The design pressure of a side ('S' or 'T') from the results' side summaries (its first
    // element); false when the run has none.
    bool design(char side, double& p) const;
    // The rows of the MAWP table of a part: its name, or its name and a check ("Nozzle S1,
    // neck").
    std::vector<const test::MawpRow*> rowsOf(const std::string& part) const;
    // Whether a message of this kind and number (0: any) names the part of a row, or, with
    // part "", stands in the run.
    bool told(const std::string& kind, long number, const std::string& part) const;
    // The pressure page ("Internal pressure, ...") of a part, null when the report has none.
    const Page* pressurePage(const std::string& part) const;
};

// The number after `label` on the `occurrence`-th line of the page that holds it followed by
// a number (through a symbol and "=" where the page prints one: "Diameter of the formula De
// = 24 in").
Printed printed(const Page& page, const std::string& label, int occurrence = 0);
// The same over the lines of a whole report.
Printed printed(const std::vector<std::string>& lines, const std::string& label,
                int occurrence = 0);

// Half a unit of the last digit a number is printed with.
double rounding(const std::string& text);

// A pressure in N/mm2 from a value in a pressure unit of the reports; NaN for another unit.
double toNmm2(double value, const std::string& unit);

// The exit status a run ends with, from its messages: 4 when it posted an Error, else 5 when
// it posted Warning 3300 or 3301 (a side's MAWP below its design pressure), else 0 (the
// README's exit codes of `kalvo run`; the one place this rule is written).
int expectedExit(const Run& run);

struct Invariant {
    const char* name;
    const char* rule;
    void (*one)(const Run& run, Violations& out);  // null for a rule over twin runs
    // An SI run and its twin in `system` ("metric" or "US").
    void (*twins)(const Run& si, const Run& twin, const std::string& system, Violations& out);
};

// The table of invariants.
const std::vector<Invariant>& invariantTable();

// Every violation of the invariants of one run, and of an SI run and its twin.
Violations check(const Run& run);
Violations checkTwins(const Run& si, const Run& twin, const std::string& system);

}  // namespace kalvo::sweep
