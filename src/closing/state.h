#pragma once
// Weights, MDMT, PWHT and pressure tests: what the closing steps keep within a run.

namespace kalvo {

// The weights step: its trace dump was begun in this run (a later call adds to it).
struct WeightsState {
    bool dumpBegun = false;
};

struct ClosingState {
    WeightsState weights;
};

}  // namespace kalvo
