#pragma once
// The per-case values of the UHX tubesheet analyses as the reports read them. Each block of
// per-case arrays has one accessor, caseValue, which checks every index itself: an index
// outside its range (from input, or from a record that was never stored) reads 0 and writes
// one status-log line naming the array and the index, instead of reading a neighbouring
// array or stopping the run.
//
// The fixed analysis's arrays are passed as named arrays (views.h: CasePs, CaseSigma, ...),
// so that the log line names what the page wanted.

#include <span>
#include <string_view>

#include "core/block.h"
#include "core/records/uhxreport.h"
#include "core/records/kettleshell.h"
#include "core/records/utube.h"
#include "tubesheets/uhx/fixed_state.h"
#include "tubesheets/uhx/floating_state.h"

namespace kalvo {

struct Engine;

// FixTshShellCom: the kettle-model values and the kettle stresses of the fixed analysis.
using FixTshShellCom = Block<float, kettleshell::kSize, "FixTshShellCom">;

namespace uhxreport {

// Element (pass k 1..4, tubesheet side 1..2, load case 1..13, load set 1..2) of a case array
// of the fixed analysis.
float caseValue(Engine& e, const FixTshLoadCom& block, FixLoadArray a, long k, long side,
                long loadCase, long set);
float caseValue(Engine& e, const FixTshCaseCom& block, FixResultArray a, long k, long side,
                long loadCase, long set);
// gamma, the axial differential thermal expansion of largest magnitude (signed; the first of
// equal magnitudes) over the operating load cases 5 to 13 of pass k, tubesheet side and load
// set: the value the expansion pages print beside the L and temperatures of the set they
// report. 0 when no operating case has one.
float largestOperatingGamma(Engine& e, long k, long side, long set);
// The whole array (208 values, pass fastest, then side, load case and load set) of a case
// array of the fixed analysis; empty for a report field that no array holds.
std::span<const float> caseArray(const FixTshLoadCom& block, FixLoadArray a);
// Kettle stress m (1..4: shell next to the reducer, cone small end, cone large end, kettle
// cylinder) of (tubesheet side, load case, load set).
float caseValue(Engine& e, const FixTshShellCom& block, long m, long side, long loadCase,
                long set);
// Element (pass k 1..4, tubesheet 1..2, load case 1..8) of array j (1..70) of the
// floating-head analysis.
float caseValue(Engine& e, const FltTshLoadCom& block, long j, long k, long side, long loadCase);
// Element (condition 1..2, pressure set 1..4, loading case 1..7) of the U-tube case array
// that starts at word `first` (one of utube::kCaseArrays).
float caseValue(Engine& e, const UTubeTshCom& block, long first, long cond, long pressureSet,
                long loadCase);
// Element (condition 1..2, loading case 1..4) of array 1..12 of the U-tube channel-head terms.
float caseValue(Engine& e, const UTubeHeadCom& block, long array, long cond, long loadCase);
// W*, the flange load of load case 1..13 on tubesheet side 1..2.
float caseValue(Engine& e, const UhxCaseArrays& block, long loadCase, long side);

// The range check of every view: true when lo <= v <= hi; otherwise one status-log line
// " UHX report - <view>: <index> <v> outside lo to hi, read as 0" (once per text in a run).
bool indexInRange(Engine& e, std::string_view view, std::string_view index, long v, long lo,
                  long hi);

}  // namespace uhxreport
}  // namespace kalvo
