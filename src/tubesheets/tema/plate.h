#pragma once
// The plate of one tubesheet as one value: what the thickness rule asks of it, what the
// cladding stands for, and the base metal and whole thickness as made. The tubesheet step
// forms it once per tubesheet (formPlate) from the rule's result and the cladding, writes the
// plate's master cells from it, and the pages and results keys of a tubesheet thickness read
// it.
//
// The rule sizes one plate: the net thickness, the allowances of the two faces and the raise
// for the tube joint length, rounded up to the length step (or the thickness given). A clad
// tubesheet is that plate made of base metal and cladding: the cladding stands for k times
// its thickness of the plate, k = min(1, S of the cladding / S of the tubesheet) (the whole
// cladding when the job credits it in full), so the base metal is the plate less that share,
// rounded up, and the tubesheet as made is the base metal and the whole cladding, rounded up.
// When the job has the cladding add to the plate instead (input 1118 = 2), the plate is the
// base metal and the whole cladding lies on it. A cladding takes the place of the tube-side
// corrosion allowance, which the plate then does not carry.

namespace kalvo {

// The rule's result for one tubesheet.
struct PlateRule {
    float net = 0.f;             // net thickness by the rule
    float tubeAllowance = 0.f;   // tube-side allowance: the corrosion, or the groove when larger
    float shellAllowance = 0.f;  // shell-side allowance
    float jointRaise = 0.f;      // raise for the tube joint length
    bool given = false;          // the plate thickness is given, not designed
    float plate = 0.f;           // the plate: the given thickness, or net + allowances + raise
                                 //   rounded up
};

// The cladding of one tubesheet.
struct PlateCladding {
    float thickness = 0.f;           // 0: no cladding
    float factor = 0.f;              // k, the share of its thickness the plate counts
    bool addsToPlate = false;        // the cladding lies on the plate (input 1118 = 2)
    float corrosionReplaced = 0.f;   // the tube-side corrosion allowance the cladding took the
                                     //   place of (0: none)
};

struct TubesheetPlate {
    PlateRule rule;
    PlateCladding cladding;
    float cladCredit = 0.f;  // the cladding counted with the plate: k times its thickness, or
                             //   the whole when it adds to the plate
    float base = 0.f;        // base metal
    float total = 0.f;       // base metal and cladding
    bool clad() const { return cladding.thickness > 0.f; }
};

// The plate of one tubesheet; `lengthStep` is the run's rounding step of thicknesses.
TubesheetPlate formPlate(const PlateRule& rule, const PlateCladding& cladding, float lengthStep);

}  // namespace kalvo
