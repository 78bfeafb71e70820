#pragma once
// The component pages of the detailed report: what their writers keep within a run.

namespace kalvo {

struct ComponentReportState {
    // The external-pressure page's formula texts have been switched to their equation keys
    // (a run with rich-text output): they stay keys for the rest of the run.
    bool externalFormulaKeys = false;
};

}  // namespace kalvo
