#pragma once
// Tube bundle and layout: the steps of the calculation section.
//
// Each step reads and writes the run's master array and the tube layout block.

namespace kalvo {

struct Engine;

// TUBES: tubes and tube-hole diameters.
void TUBES(Engine& e);
// V_BUNDLE: bundle geometry, baffles, tie rods and the tube layout.
void V_BUNDLE(Engine& e);
// V_OVRDIM: overall dimensions.
void V_OVRDIM(Engine& e);
// BAFHOL: baffle hole clearances.
void BAFHOL(Engine& e);
// V_MSCDIM: further dimensions.
void V_MSCDIM(Engine& e);
// LAYSAV: the tube layout work files (units 73 and 74); once at the end.
void LAYSAV(Engine& e);

}  // namespace kalvo
