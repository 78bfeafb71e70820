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

    // What the set-up of both forms prepares for the pages (texts blank-filled as printed).
    std::int64_t simplySupported = 0;  // input 1654: 2 also analyses the simply supported joints
    std::int64_t headChannel = 0;      // 1: the channel is a head without a cylinder (Division 1)
    std::int64_t differential = 0;     // input 101: 2 is differential-pressure design
    std::int64_t govPressureSet = 1;   // pressure set and condition reported
    std::int64_t govCondition = 1;
    std::int64_t sketchIndex = 0;      // the configuration sketch of an integral tubesheet
    std::array<std::string, 2> boltLoadLabels;  // shell side, channel side
    std::array<std::string, 4> caseMarks;       // beside Ps, Pt, the two vacuums
    std::string grooveText, channelDeflText, configLetter, configText, figureRef;
    std::string rhoSText, rhoCText, fText, mStarText, sketchLabel;
    std::string tsMaterial, tubeMaterial, shellMaterial, channelMaterial;
    float cladding = 0.f, shearDiameter = 0.f, thicknessWithCladding = 0.f;
    float eStar = 0.f, channelHemi = 0.f, channelDeflDivisor = 1.f;
    std::int64_t patternText = 0;
};

struct UhxReportState {
    UhxFixedReportState fixed;
    UhxUtubeReportState utube;
};

}  // namespace kalvo
