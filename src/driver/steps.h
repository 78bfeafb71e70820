#pragma once
// The design steps the calculation section calls, one entry each, in the order the section
// first calls them. defaultSteps() holds the real routines of the areas; a test runs the
// same section with some entries replaced.

#include <cstdint>
#include <functional>
#include <string_view>

namespace kalvo {

struct Engine;

struct CalcSteps {
    using Step = std::function<void(Engine&)>;

    // Set-up.
    std::function<void(Engine&, std::int64_t mode, std::int64_t& unitChange, std::int64_t group,
                       std::int64_t& unitValue)>
        V_CHANGE;
    Step V_ASSIGN, MEAS, V_PLSET, V_SETMEA, V_JESET, V_WARN;
    std::function<void(Engine&, std::int64_t code, float value1, float value2, float unitSystem)>
        V_PROPDM;
    Step V_GENSET, V_RTSET, V_NZSET, V_FLSET, V_ANSI, BKMATL;

    // Component loop.
    Step V_SHELL, V_CONES, TUBES, V_FRHEAD, V_REHEAD, V_BUNDLE, V_FLGS;
    std::function<void(Engine&, std::int64_t& feedback)> V_TUBSHT;
    Step V_OVRDIM, V_SUPDIM, V_NOZZLS, V_FITLOC, V_NZLDET, V_WRCGEN, NZLFIT, V_NOZELV;

    // After the loop.
    Step BAFHOL, V_MSCDIM, V_MASS2;
    std::function<void(Engine&, float& load, float& change)> V_WINDQU;
    std::function<void(Engine&, float load, float& value)> V_VERSUP;
    Step V_CMBLOD, V_ZICANA;
    std::function<void(Engine&, float& value)> SADSIZ;
    Step SADDV2, RateTubesheetsOnLoadCases, PWHTCK, V_MNDTMP, TESTPR, V_LIFTGE, V_DCLOSE, ENDCHK,
        USRCHK;
    Step LAYSAV, FLGATT, SUMCHK, ENCHK;
};

// Every entry the routine of its area.
CalcSteps defaultSteps();

// The calculation section with these steps: set-up, the component loop with its
// loop-backs, the closing steps and the hand-over files of units 63 and 69.
void runCalculationSection(Engine& e, const CalcSteps& steps);


// The summary exporters and report writers the output section calls. defaultOutputSteps()
// holds the real routines of the areas.
struct OutputSteps {
    using Step = std::function<void(Engine&)>;
    // A report writer: the page code ("DO ") and its length.
    using Writer = std::function<void(Engine&, std::string_view pageCode, std::int32_t length)>;

    std::function<void(Engine&, std::int64_t mode, std::int64_t& unitChange, std::int64_t group,
                       std::int64_t& unitValue)>
        V_CHANGE;

    // Summary exporters.
    Step NZTAGS, RESMAT, RESDES, RESCYL, RESKET, RESNOZ, RESNZF, RESDOM, RESBFL;
    Step RESTSH, RESEXJ, RESSAD, RESSAC, RESLUG, RESFIT, RESLEN;
    // The MAWP summary results, after the MAWP table of the detailed report.
    Step EXMAWP;

    // Report writers of the detailed report.
    Writer RMAWP, RMDMT, RHYDT, RFSTRN;
    Writer RMAIN, FLDE, TSDE;
    std::function<void(Engine&, std::string_view pageCode, std::int32_t length,
                       std::int64_t flag)>
        RNOZZ;
    Writer RVSUP, RSADV2, RSADCO, RWIND, RLUGS;
};

OutputSteps defaultOutputSteps();

// The output section with these steps: report language and units, summary results, the
// report sections, the hand-back files and the closing result keys.
void runOutputSection(Engine& e, const OutputSteps& steps);

}  // namespace kalvo
