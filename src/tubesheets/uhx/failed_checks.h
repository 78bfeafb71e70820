#pragma once
// The failed checks of the U-tube and floating-head tubesheet analyses, kept whole for the
// closing step that rates the parts they name (UhxState::failedChecks).

#include <algorithm>
#include <cstdint>

#include "engine.h"

namespace kalvo::uhxchecks {

// A new analysis of the tubesheet: its earlier failures are dropped.
inline void drop(Engine& e, long tubesheet) {
    auto& list = e.uhx.failedChecks;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const TubesheetCheckFailure& f) {
                                  return f.tubesheet == tubesheet;
                              }),
               list.end());
}

// A check of the tubesheet's analysis that names the part fails with the value against the
// allowable: kept with the worst value (and its allowable) of the tubesheet, part and message.
inline void note(Engine& e, long tubesheet, long part, std::int64_t message, float value,
                 float allowable) {
    for (TubesheetCheckFailure& f : e.uhx.failedChecks)
        if (f.tubesheet == tubesheet && f.part == part && f.message == message) {
            if (value > f.worst) f.worst = value, f.allowable = allowable;
            return;
        }
    e.uhx.failedChecks.push_back({part, tubesheet, message, value, allowable});
}

}  // namespace kalvo::uhxchecks
