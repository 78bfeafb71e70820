#pragma once
// The detailed UHX tubesheet reports: what they keep from one call to the next within a run
// (page counters, the load set of the fixed report). One part per report family; every
// member starts at its value at load in each run (the Engine is rebuilt at the start of a
// run), so nothing of one job reaches the next in a host that runs several.

#include <cstdint>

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

// The fixed-tubesheet report in the Division 2 form: the counter of the pages between the two
// expanded-joint pages runs on from call to call within a run.
struct UhxFixedDiv2ReportState {
    PageBlockCounter secondTick;
};

struct UhxReportState {
    UhxFixedReportState fixed;
    UhxFixedDiv2ReportState fixedDiv2;
    UhxUtubeReportState utube;
};

}  // namespace kalvo
