#pragma once
// The tubesheet step's rules, shared by its two file groups: the preparation and the
// geometry defaults (tshstep.cpp) and the thickness results and checks (tshresults.cpp).
// Side index i: 0 the front (stationary) tubesheet, slot 11, 1 the rear, slot 12.

#include <cstdint>

namespace kalvo {

struct Engine;

namespace tsh {

// The selectors of one call.
struct Selectors {
    long kind = 0;    // exchanger kind
    long code = 0;    // design code
    float sel = 0.f;  // tubesheet method selector
    float cls = 0.f;  // TEMA class selector
};
Selectors selectors(const Engine& e);

// True in US customary runs.
bool usUnits(const Engine& e);
// Round up to the run's length step.
float roundUp(const Engine& e, float value);
// The current component of the next message.
void setComponent(Engine& e, long component);

// Preparation of every pass: diameters, allowances, grooves, cladding, temperatures and the
// given net thicknesses.
void prepare(Engine& e, const Selectors& s);
// Shell-side and channel-side recesses or stubs, after the front thickness.
void recesses(Engine& e, const Selectors& s);
// Face diameters, lands, cladding diameters and floating-head backing data, after both
// thicknesses.
void faceData(Engine& e, const Selectors& s);
// Kettle tubesheet ring data.
void kettleData(Engine& e);
// Face-data copies into the slots 15 and 16.
void faceCopies(Engine& e, const Selectors& s);

// Thickness of the front (i = 0) or rear tubesheet from the driver's values.
void thickness(Engine& e, const Selectors& s, int i);
// Joint-length rule and rounding of the front (i = 0) or rear tubesheet.
void jointLength(Engine& e, const Selectors& s, int i);
// Equalisation after a joint-length raise and the minimum of kettle rear heads.
void equalise(Engine& e);
// Checks of the check phase, in order; each may ask for a repeat (state flag).
void equalThickness(Engine& e, const Selectors& s);
void fixAnalysisMinimum(Engine& e, const Selectors& s);
void untubedRegion(Engine& e, const Selectors& s);
void jointTypeMinimum(Engine& e, const Selectors& s);
void reducedEdge(Engine& e);
// Load-case tables; true when the switch sends the step back to its repeat point.
bool loadCases(Engine& e);
// Thickness margin, tube-to-shell note and the total, base and clad records.
void closingRecords(Engine& e, const Selectors& s);

}  // namespace tsh
}  // namespace kalvo
