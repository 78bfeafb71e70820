#pragma once
// Covers of a split-ring floating head (component 6): a formed cover (torispherical,
// ellipsoidal or hemispherical) through the head design, and a spherically dished
// (dish-only) cover by its own rules: TEMA minimum by diameter, the full-radiography limit,
// the dished-cover formula 5 P R / (6 S E), cladding and the minimum-thickness option. Both
// raise the thickness to the external-pressure requirement, add the forming allowance and
// enter the maximum allowable pressures under component 6 and the allowable external
// pressures under key 122. Values in the run's units.

#include <functional>

#include "components/walls/headwall.h"
#include "extpress/epblock.h"
#include "extpress/epcal.h"
#include "run/state.h"

namespace kalvo {

struct Engine;

// The head design and the external-pressure design that the covers call (the real
// routines unless a caller puts others in).
struct CoverRoutines {
    std::function<void(Engine&, const HeadWallArgs&)> headDesign = V_VCOVX;
    std::function<void(Engine&, EpcalArgs&, ExtPressBlock&)> externalPressure = V_EPCAL;
};

// A design restarts at most this many times per call (a callee that keeps asking for
// another radiography class or a thickness it never reaches); then it goes on with the
// thickness it has and writes a status-log line.
inline constexpr int kCoverRestartLimit = 20;

// The formed cover's data, in the order of the floating head's call. The reference members
// are written back. Members marked "head design" go to the head design unchanged.
struct FormedCoverArgs {
    float D;             // cover diameter
    float S;             // allowable stress at the design temperature
    float P;             // design pressure
    float T;             // design temperature
    float& radiography;  // radiography class (in/out)
    float outsideCA;     // outside corrosion allowance
    float& givenE;       // head design: joint efficiency (0: from the joint rules)
    float& material;     // material number (the head design may replace it)
    float givenT;        // thickness given by the user (0: none)
    float insideD;       // the cover diameter less twice the corrosion allowance
    float outsideD;      // head design: outside diameter (0: not given)
    float type;          // cover type: 3 torispherical, 5, 7 hemispherical (others: 2 ...)
    float crownPct;      // head design: crown radius in % of the diameter
    float knucklePct;    // head design: knuckle radius in % of the diameter
    float shape;         // head design: ellipse ratio D/2h
    float temaClass;     // TEMA class selector
    float& coldT;        // cold temperature (0: the ambient temperature; in/out)
    float unused18;      // head design: accepted and not used
    float minT;          // minimum thickness handed to the head design
    float inspection;    // head design: side inspection selector
    float& designCode;   // head design: the working design code (written)
    float corrosion;     // corrosion allowance
    float Pext;          // external design pressure
    float ambient;       // ambient temperature (70 F, or 20 C)
    CompRecord& cover;   // the cover record (record 1 words, fhcover::)
    ExtPressBlock& ext;  // the external-pressure record
};
void V_FORFH(Engine& e, const FormedCoverArgs& a, const CoverRoutines& calls = {});

// The dish-only cover's data, in the order of the floating head's call.
struct DishedCoverArgs {
    float& radiography;  // radiography class (in/out)
    float D;             // cover diameter
    float givenR;        // dish radius given by the user (0: 0.8 D)
    long typeIndex;      // material type index: 1, 2 carbon and low-alloy steels
    float minD;          // diameter for the TEMA minimum thickness
    float temaClass;     // TEMA class selector: 3 adds 1/16 in to the steel minimum, 4 none
    float S;             // allowable stress at the design temperature
    float P;             // design pressure
    float outsideCA;     // outside corrosion allowance
    float material;      // material number
    float corrosion;     // corrosion allowance
    float Pext;          // external design pressure
    float T;             // design temperature
    float ambient;       // ambient (cold) temperature
    float givenT;        // thickness given by the user (0: none)
    float coldMaterial;  // material number of the cold allowable stress
    float& thickness;    // out: design thickness
    float& radius;       // out: dish radius plus corrosion allowance
    float insideD;       // the cover diameter less twice the corrosion allowance
    CompRecord& cover;   // the cover record (record 1 words, fhcover::)
    ExtPressBlock& ext;  // the external-pressure record
};
void V_DSHFH(Engine& e, const DishedCoverArgs& a, const CoverRoutines& calls = {});

// TEMA minimum thickness of a dish-only cover in inches for the diameter D in inches
// (limits 12.5, 29.5, 39.5, 60.5 and 80.5 in, each strictly exceeded), the material type
// index (1, 2 carbon and low-alloy steels: 5/16 to 1/2 in; others 1/8 to 3/8 in) and the
// TEMA class selector (3: 1/16 in more for steels up to 60.5 in; 4: no minimum).
float dishedCoverMinimum(float D, long typeIndex, float temaClass);

}  // namespace kalvo
