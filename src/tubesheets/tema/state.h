#pragma once
// Tubesheet drivers: the values they leave for the tubesheet summary results.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

#include "core/block.h"
#include "core/records/dbltsh.h"
#include "core/records/tshaux.h"
#include "core/records/tshreport.h"
#include "core/records/tsfix.h"
#include "core/tuberecord.h"
#include "tubesheets/tema/plate.h"

namespace kalvo {

struct Engine;

// TshRptCom: the untubed-region values of the tubesheet step for the ASME tubesheet reports
// (words of core/records/tshreport.h).
struct TshRptCom {
    Block<float, tshrpt::kWords, "TshRptCom"> words{};
};

// TshAuxCom: tubesheet values kept for the reports (words of core/records/tshaux.h).
struct TshAuxCom {
    Block<float, tshaux::kWords, "TshAuxCom"> words{};
    // Element `side` (1 or 2) of the two-element array that starts at word `first`.
    float& pair(long first, long side) { return words(first + side - 1); }
    float pair(long first, long side) const { return words(first + side - 1); }
};

// The load-case tables of the fixed-tubesheet analysis with their limit: zero until the
// analysis fills them.
struct TshLoadCases {
    Block<float, tshcases::kEntries, "TshLoadCase1"> values{};     // checked against the limit
    Block<float, tshcases::kEntries, "TshLoadCase2"> reference{};  // values of reference
    Block<float, tshcases::kEntries, "TshLoadCase3"> thickness1{};
    Block<float, tshcases::kEntries, "TshLoadCase4"> thickness2{};
    float limit = 0.f;
    float limitExceeded = 0.f;  // set to 1 when a value is over the limit
};

// The thicknesses the reduced-edge check of the tubesheet step saw last (within the run).
struct TshEdgeSeen {
    bool seen = false;
    std::array<float, 2> last{};
};

// Working values of the TEMA removable-bundle tubesheet design, set again by every call.
struct TshStatState {
    long temaClass = 0;        // class code after the minimum-thickness rule
    long configuration = 0;
    long doubleType = 0;       // double-tubesheet type td
    long option = 0;           // flanged-extension option
    bool extension = false;    // E: extended as a flange and carrying bolting
    float tmin = 0.f;          // TEMA minimum less the groove allowance
    float shellPressure = 0.f;  // shell-side and tube-side pressures of the bolting step
    float tubePressure = 0.f;
    int substitutions = 0;     // material substitutions in this call
    float ringMax = 0.f;       // largest ring thickness of a double-tubesheet plate
};

// DblTshCom: the double-tubesheet results (words of core/records/dbltsh.h).
struct DblTshCom {
    Block<float, dbltsh::kWords, "DblTshCom"> words{};
};

// What the TEMA fixed-tubesheet design keeps from call to call within a run.
struct TshFixState {
    float bucklingStress = 0.f;  // Sc of the last call with a tube span
    float friction = 0.f;        // friction coefficient the tube joint loads returned last
};

// The calculations the fixed-tubesheet drivers hand their work records to. Left empty, the
// engine's own; a test puts its stand-in here.
struct FxDriverCalls {
    // The UHX-13 analysis of one tubesheet with its fifty arguments (position n at n - 1).
    std::function<void(Engine&, std::array<float, 50>&)> TSUFIX;
    // The RUVOZ-rule fixed tubesheet: side 1 front, 2 rear; two results and the case count.
    std::function<void(Engine&, float side, float& result1, float& result2, float& cases)>
        TSCFIX;
    // The TEMA fixed tubesheets, the single form (side 0) or one side of the per-plate form.
    std::function<void(Engine&, std::int64_t side)> V_TSFIX;
    // The longest unsupported tube span and its end-condition factor for the tubesheet
    // thickness t.
    std::function<void(Engine&, float t, float& span, float& factor)> BAFSPC;
};

// One side of the fixed-tubesheet design: the body flange at the tubesheet.
struct FxSide {
    float gasket = 0.f;      // G
    float momentA = 0.f;     // A
    float momentB = 0.f;     // B
    float boltLoad = 0.f;    // W
    float boltWord = 0.f;    // W7
    float flangeWord = 0.f;  // F81 (front) or F82 (rear)
    float d = 0.f;           // D
    float headCode = 0.f;    // head type code as passed on
};

// The pressures a given fixed tubesheet plate carries by the TEMA rules of its thickness
// (bending and shear of both sides over both design conditions, the TEMA minimum and the
// flanged extension): the largest share of the design pressures, both sides together, at
// which no condition asks more of the plate. MAWP at the design allowable on the plate less
// its allowances, MAP at the ambient allowable on the whole plate; 0 where no pressure holds.
struct GivenPlateRating {
    bool rated = false;                             // a given plate of the pair design was rated
    float mawpShare = 0.f, mapShare = 0.f;          // of both design pressures
    float designStress = 0.f, ambientStress = 0.f;  // the allowables they are rated at
};

// What the fixed-tubesheet design drivers keep within one call, set again at every entry.
struct FxDriverState {
    long family = 0;       // design-code family
    float ambient = 0.f;   // T_amb
    std::array<FxSide, 2> side{};
    float flangeLoadA = 0.f, flangeLoadB = 0.f;  // record 2 words 93 and 92 of the front flange
    // The TEMA results: values V1 to V5, record 4 words 93, 94, 61, 60, 68, the thicknesses of
    // record 5 words 30 and 31, and record 5 word 85.
    std::array<float, 5> v{};
    std::array<float, 5> rec4{};
    std::array<float, 2> temaThk{};
    float rec5Word85 = 0.f;
    // The UHX thickness of each tubesheet (0 when the analysis did not run in this call).
    std::array<float, 2> uhx{};
    // The TEMA rating of each given plate (front, rear) of this call.
    std::array<GivenPlateRating, 2> givenPlate{};
    // Set when the design driver ran in this call of the tubesheet step; the RUVOZ-rule
    // driver takes it and clears it.
    bool ranInStep = false;
    FxDriverCalls calls;
};

struct TubesheetState {
    // The fixed-tubesheet design drivers.
    FxDriverState fx;
    TshFixState fix;
    // The EN 13445 code flanged-extension thickness of the front and rear tubesheet.
    Block<float, 2, "EnExtensionPair"> enExtension{};
    // Double tubesheet: the results of the double-tubesheet step; the thickness of the
    // joining element and the gap width are its words 21 and 27.
    DblTshCom dbl;
    float& doubleGapThk() { return dbl.words(dbltsh::JoinThickness); }
    float doubleGapThk() const { return dbl.words(dbltsh::JoinThickness); }
    float& doubleGapWidth() { return dbl.words(dbltsh::GapWidth); }
    float doubleGapWidth() const { return dbl.words(dbltsh::GapWidth); }
    TshRptCom report;
    TshAuxCom aux;
    TshLoadCases loadCases;
    TshEdgeSeen edge;
    TshStatState stat;
    // The plate of the front and rear tubesheet the step formed last.
    std::array<TubesheetPlate, 2> plates{};
    // The rear values A and B of the floating-head data that the backing rule reads (0
    // when nothing filled them).
    float backingRearA = 0.f;
    float backingRearB = 0.f;
    // The baffle spacing the removable-bundle driver runs after the front tubesheet (the
    // calculation section hands it in; empty: none runs).
    std::function<void(Engine&, float)> baffleSpacing;
};

}  // namespace kalvo
