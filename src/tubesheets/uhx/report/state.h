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

// What the set-up of the fixed-tubesheet report (UHX-13 form) chooses for its pages, kept
// from call to call within a run; each call sets every member afresh, the texts chosen by a
// code blank when the code is outside its list.
struct UhxFixedReportVars {
    static constexpr std::size_t kCases = 13;
    using CaseFlags = std::array<std::string, kCases>;  // "***" at the governing case, else blank

    std::int64_t side = 0;         // 1 front (tubesheet 11), 2 rear (12)
    std::int64_t calcLoadSet = 0;  // the load set the analysis stored last for the tubesheet
    std::int64_t caseColumn = 0;   // pass k of the per-case arrays, 1 to 4
    std::int64_t kettleUnit = 0;   // 1: a kettle shell on a fixed-tubesheet unit
    std::int64_t hemiFront = 0, hemiRear = 0;  // 1: an integral head without a cylinder
    std::int64_t radialOption = 0;             // input 1610 (2: the radial expansion term)
    std::int64_t configNotA = 0;               // 1 for configurations b, c and d
    std::int64_t word143Item = 0;              // 27 or 28: the pitch-pattern caption
    std::int64_t ejTypeIndex = 0;              // the expansion-joint type as entered
    std::int64_t cladSlot = 0;                 // 15 or 16: the tubesheet's clad layer
    float unitFactor = 0.f;                    // stress units to pressure units: 1, 10, 100
    float refA = 0.f, refB = 0.f;              // 3 and 13.7 for a fixed unit, else 4 and 14.8
    float casePickOption = 0.f;                // input 1661
    float cladThickness = 0.f;
    float layoutArea = 0.f, layoutOutline = 0.f;  // of the tube layout outline
    float shearDL = 0.f;                       // DL of the shear check
    float shearDiameter = 0.f;                 // Do, or DL when the shear check takes DL
    std::string configLetter;                  // "a" to "d"
    std::string gammaBText, hgPrimeText, deltaCText, deltaSText, shellPressText, allowText,
        trText;                                // formula texts or their equation keys
    std::string jointLabel;                    // the corner-joint configuration label
    std::string matTsh, matTube, matShell, matChannel, matBand, matClad;  // material names
    CaseFlags tubeFlag, shellFlag, channelFlag, flagA;
    // The temperatures of the material page, read by later pages.
    float tshTempGov = 0.f, shellTempGov = 0.f, tubeTempGov = 0.f, channelTempGov = 0.f,
          tubeMetalTemp = 0.f;
};

// The fixed-tubesheet report in the UHX-13 form.
struct UhxFixedReportState {
    UhxFixedReportVars vars;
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

// The fixed-tubesheet report in the Division 2 form: the counter of the pages between the two
// expanded-joint pages runs on from call to call within a run.
struct UhxFixedDiv2ReportState {
    PageBlockCounter secondTick;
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
    std::string eqNumText;  // the equation number a calculation page prints last
    std::array<std::string, 8> caseMarks;
    // Material names of the first page: tubesheet, tubes, shell, channel, shell band.
    std::array<std::string, 5> materials;
    PageBlockCounter pages;  // pages since the last page break (PageCount)
};

struct UhxReportState {
    UhxFixedReportState fixed;
    UhxFixedDiv2ReportState fixedDiv2;
    UhxUtubeReportState utube;
    FloatRptState floatDiv2, floatDiv1;  // the Division 2 and the Division 1 form
};

}  // namespace kalvo
