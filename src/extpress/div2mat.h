#pragma once
// Division 2 material records (div2records.h): filled once per run before the component
// loop by BKMATL (declared with the steps, extpress/steps.h), with the design temperatures
// checked against the materials' limits by BKTLIM.

namespace kalvo {

struct Engine;

// BKTLIM: message 918 (Error) when the design temperature T lies above the material's
// temperature limit L (by more than 0.00015); message 969 (Error) when an ASME material
// (1000 to 8900, ASME rules) has no limit. Both for the current component.
void BKTLIM(Engine& e, float temperature, float limit, float material);

}  // namespace kalvo
