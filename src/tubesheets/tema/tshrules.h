#pragma once
// The tubesheet step's rules, shared by its two file groups: the preparation and the
// geometry defaults (tshstep.cpp) and the thickness results and checks (tshresults.cpp).
// Side index i: 0 the front (stationary) tubesheet, slot 11, 1 the rear, slot 12.

#include <array>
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

// The working values of one call of the step, per tubesheet (index 0 front, 1 rear): a local
// of the call, formed afresh at its entry and handed to each rule.
struct StepState {
    std::array<float, 2> shellAllow{};   // s: shell-side allowance
    std::array<float, 2> tubeCorr{};     // c: tube-side corrosion
    std::array<float, 2> tubeAllow{};    // a: tube-side allowance
    std::array<float, 2> grooveMax{};    // g: the larger of tube-side corrosion and groove
    std::array<float, 2> excess{};       // x: excess groove
    std::array<float, 2> givenNet{};     // given net thickness handed to the drivers
    std::array<float, 2> tema{};         // T: TEMA thickness of the driver
    std::array<float, 2> code{};         // code thickness of the driver
    std::array<float, 2> ruvoz{};        // RUVOZ-rule thickness
    std::array<float, 2> rounded{};      // TEMA thickness with allowances, rounded
    std::array<float, 2> netRequired{};  // N
    std::array<float, 2> temaTotal{};    // A: TEMA thickness with its allowances
    std::array<float, 2> thk{};          // t: the thickness before rounding
    std::array<bool, 2> netOnly{};       // t is the net thickness alone (the code thickness
                                         //   of the driver holds the allowances)
    std::array<float, 2> edgeD{};        // D of the joint-length rule
    std::array<float, 2> shortfall{};    // joint-length shortfall
    std::array<float, 2> land{};         // land allowance
    std::array<float, 2> cladReplaced{};  // tube-side corrosion the cladding took the place of
    std::array<bool, 2> fixed{};         // thickness fixed by a check-only value
    std::array<bool, 2> raisedJoint{};   // raised for the joint length in this call
    bool equalised = false;
    bool analysisMinRaised = false;  // raised to the analysis minimum in this pass
    bool analysisMinFixed = false;
    bool switchUsed = false;  // the load cases asked for fresh plates once
    bool doubleTsh = false;
    bool repeat = false;  // a check of this pass raised or fixed a plate: the rules run again
};

// True in US customary runs.
bool usUnits(const Engine& e);
// Round up to the run's length step.
float roundUp(const Engine& e, float value);
// The current component of the next message.
void setComponent(Engine& e, long component);

// Preparation of every pass: diameters, allowances, grooves, cladding, temperatures and the
// given net thicknesses.
void prepare(Engine& e, const Selectors& s, StepState& st);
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
void thickness(Engine& e, const Selectors& s, StepState& st, int i);
// Joint-length rule and rounding of the front (i = 0) or rear tubesheet.
void jointLength(Engine& e, const Selectors& s, StepState& st, int i);
// Equalisation after a joint-length raise and the minimum of kettle rear heads.
void equalise(Engine& e, StepState& st);
// Checks of the check phase, in order; each may ask for a repeat (st.repeat).
void equalThickness(Engine& e, const Selectors& s, StepState& st);
void fixAnalysisMinimum(Engine& e, const Selectors& s, StepState& st);
void untubedRegion(Engine& e, const Selectors& s, StepState& st);
void jointTypeMinimum(Engine& e, const Selectors& s, StepState& st);
void reducedEdge(Engine& e, StepState& st);
// Load-case tables: their warnings, or true when a value above its limit in an unfixed unit
// asks the step for fresh plates (once a call; the step clears them and designs them again).
bool loadCases(Engine& e, StepState& st);
// Thickness margin, tube-to-shell note and the total, base and clad records.
void closingRecords(Engine& e, const Selectors& s, const StepState& st);

}  // namespace tsh
}  // namespace kalvo
