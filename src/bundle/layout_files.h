#pragma once
// The tube layout work files of units 73 (the internal layout results) and 74 (the exported
// layout and drawing geometry) in the temporary folder. LAYSAV (bundle/steps.h) writes them
// at the end of the calculation section; LAYLOD reads them back.

namespace kalvo {

struct Engine;

// LAYLOD: both files read back into the layout block and the window counts. Returns 0 when
// both were read; 1 when either could not be opened or held less than its record, and then
// nothing is changed.
int LAYLOD(Engine& e);

}  // namespace kalvo
