#pragma once
// The detailed UHX tubesheet reports: what they keep from one call to the next within a run
// (page counters, the load set of the fixed report). One part per report family; every
// member starts at its value at load in each run (the Engine is rebuilt at the start of a
// run), so nothing of one job reaches the next in a host that runs several.

#include <array>
#include <cstdint>
#include <string>

namespace kalvo {

// A page counter of the reports: counted pages since the last page break. A counted page
// adds 1; when the count reaches the limit of the page (2 or 3) a page header follows and
// the count starts again at 0 (uhxreport::countPage).
struct PageBlockCounter {
    std::int64_t count = 0;
};

// The fixed-tubesheet report in the UHX-13 form.
struct UhxFixedReportState {
    PageBlockCounter pages;    // set afresh at every call, stepped by the counted pages
    std::int64_t loadSet = 0;  // the load set reported last (kept for a call that picks none)
    // The second page of the expanded-joint data has a counter of its own, which runs on
    // from call to call: its second print in a run comes after a page header.
    PageBlockCounter jointPages;
};

// The U-tube tubesheet report in its two forms.
struct UhxUtubeReportState {
    PageBlockCounter pages;         // report pages since the last page break
    std::int64_t setupDone = 0;     // 1 once a page of the call has been written
    // Calls of the Division 2 form in the run: every second one starts with one more page
    // header.
    PageBlockCounter div2Calls;
};

// The floating tubesheet report, one set per form: what the head of a call prepares for its
// pages. The head sets every item at each call.
struct FloatRptState {
    long side = 0;          // 1 the stationary tubesheet, 2 the floating one
    long govCase = 0;       // the governing load case (0: no record)
    long govK = 0;          // the variant of the governing case
    long govCombo = 0;      // the highest variant whose channel stress passed its allowable
    long caseCount = 8;     // 4 for the configurations with the design cases only
    long opt1610 = 0;       // the radial-expansion option of the input
    long head25 = 0;        // 1: Division 1, configuration a, type-25 channel without material
    long layoutTextIdx = 27;  // detail-vocabulary item naming the layout pattern (27 or 28)
    float refNumA = 0.f, refNumB = 0.f;
    float tubeVal29 = 0.f, tubeVal30 = 0.f, tubeVal11 = 0.f;
    float shearDiam = 0.f;  // the diameter of the shear check
    float hemiFlag = 0.f, hemiNum = 1.f;
    float govPs = 0.f, govPt = 0.f;  // the pressures of the governing case (Division 2 form)
    char configLetter = ' ';
    std::string limitText, hgText, figText, pressText, tempText;
    std::array<std::string, 3> pressTextSet;
    std::string radiusTextC, radiusTextS, ratioText;
    std::array<std::string, 8> caseMarks;
    // Material names of the first page: tubesheet, tubes, shell, channel, shell band.
    std::array<std::string, 5> materials;
    PageBlockCounter pages;  // pages since the last page break (PageCount)
};

struct UhxReportState {
    UhxFixedReportState fixed;
    UhxUtubeReportState utube;
    FloatRptState floatDiv2, floatDiv1;  // the Division 2 and the Division 1 form
};

}  // namespace kalvo
