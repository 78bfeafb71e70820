#pragma once
// What the report writers of the main components, flanges and nozzles keep within a run.

namespace kalvo {

struct ComponentReportState {
    // The formula texts of the internal-pressure pages: once a page was written with the
    // rich-text report on, they are the formulas' equation keys for the rest of the run.
    bool pressureFormulaKeys = false;
};

}  // namespace kalvo
