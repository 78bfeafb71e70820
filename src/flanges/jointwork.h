#pragma once
// The working object of one bolted flange joint's design (V_SPCFL), shared by the files of
// its steps: jointsetup.cpp (the attached cylinders, bores, hubs, allowables, welds),
// jointgasket.cpp (widths, b, G, ribs and the gasket loads), jointbolting.cpp (bolt
// material, size, count and allowables), jointsearch.cpp (the search over bolt sizes,
// circles and gaskets), jointflange.cpp (moments, stresses and thickness of each flange),
// jointcover.cpp (the backing flange and the bolted flat cover), jointfullface.cpp (the
// nearest bolting of a gasket over the whole face), jointmawp.cpp (the rating of a given
// joint and the pressure its bolts carry) and jointrings.cpp (lap, guide and inner rings).
// The steps are functions taking a value of their inputs and returning their results
// (GasketResult, Bolting, BoltLayout, FlangeLoadResult, ...); the working object holds the
// joint in hand between them. One object is made for each pass of one joint and dropped
// with it: nothing of one joint reaches the next.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "components/walls/walls.h"
#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangejoint.h"
#include "core/records/flangeload.h"
#include "core/records/flangesizing.h"
#include "core/slots.h"
#include "engine.h"
#include "flanges/bodyflange_common.h"
#include "flanges/boltup.h"
#include "flanges/flangecost.h"
#include "flanges/flangeload.h"
#include "flanges/gaskets.h"
#include "flanges/jointdesign.h"
#include "flanges/jointbolting.h"
#include "flanges/jointcheck.h"
#include "flanges/jointtrace.h"
#include "flanges/ringcover.h"
#include "flanges/welds.h"
#include "materials/bolting.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo::jointwork {


namespace fj = flangejoint;
namespace cw = flangejoint::cw;
namespace rw = flangejoint::rec;

constexpr float kPi = 3.1415927f;
constexpr float kTwoPiCrushing = 6.283f;  // the crushing rule's value of 2 pi
constexpr std::int64_t kStatusLevel = 1;
constexpr float kFullFaceGasket = 1326.f;

inline bool isType(float t, std::initializer_list<int> codes) {
    for (int c : codes)
        if (t == static_cast<float>(c)) return true;
    return false;
}
inline bool inRange(float t, int lo, int hi) {
    return t >= static_cast<float>(lo) && t <= static_cast<float>(hi);
}

// A code held in a real word, as an integer; 0 when it is not a number from 0 to 999.
inline std::int64_t codeOf(float v) {
    return v >= 0.f && v <= 999.f ? static_cast<std::int64_t>(v) : 0;
}

inline float lengthFactor(const Engine& e) {
    const float u = e.run.rc(rc::LengthUnitsPerInch);
    return u > 0.f ? u : 1.f;
}

// One side of the joint as the set-up leaves it.
struct Side {
    bool present = false;
    float type = 0.f;
    int cls = 0;
    float material = 0.f;
    float cylinderID = 0.f, cylinderOD = 0.f, wall = 0.f;
    float mill = 0.f;      // mill under-tolerance on the diameter (both sides of the wall)
    float bore = 0.f;      // B
    // The bore a full-face gasket's face is cut to: the bore of the designed (corroded) joint.
    // The gasket does not corrode: the new joint's smaller bore does not move its face.
    float gasketFace = 0.f;
    float g0 = 0.f;
    float corrosion = 0.f;
    float slipLeg = 0.f;   // slip-on weld leg
    float backWeld = 0.f;  // fillet weld at the back of the flange
    float designAllowable = 0.f, ambientAllowable = 0.f;
    float hubLength = 0.f;  // hub length h of a hubbed flange (0: none)
    float weldBasis = 0.f;  // the thickness the welds are sized on (g0, or a given neck's)
    float hubWidening = 0.f;  // given neck g0 less the former g0: widens the hub's cylinder
};

// One gasket as the gasket rules leave it.
struct Gasket {
    float material = 0.f, m = 0.f, y = 0.f, thickness = 0.f, gasketClass = 0.f;
    std::int64_t sketch = 0, column = 0;
    float facingWidth = 0.f;
    float N = 0.f, id = 0.f, od = 0.f, b0 = 0.f, b = 0.f, G = 0.f;
    float ribLength = 0.f, ribWidth = 0.f, ribM = 0.f, ribY = 0.f;
};

// The flange materials the thickness rules chose within one call: per side the first and
// the latest material with their thicknesses, the evaluations made and the material that
// replaces the flange material of the work record (0: none).
struct MaterialHistory {
    struct Side {
        float first = 0.f, firstThickness = 0.f;
        float latest = 0.f, latestThickness = 0.f;
        long evaluations = 0;
        float replacement = 0.f;
    };
    Side side[2];
};

// The bolt size under trial, in the run's units.
struct Bolt {
    long index = 0;  // row of the bolt table (0: none selected)
    float d = 0.f, E = 0.f, R = 0.f, edge = 0.f, root = 0.f, spacing = 0.f;
};

// The bolt size of table row `index` for a joint whose side 1 is of flange type `type1`:
// the edge distance the circle is built on is the radial one for the hubbed and
// welding-neck types, above 1 1/2 in and with wide bolt spacing; the root area alone
// outside the table.
Bolt boltOfRow(const Engine& e, long index, float type1);

// The bolting of a joint at one bolt size.
struct Bolting {
    float material = 0.f;      // the bolting material at the size
    float sb = 0.f, sa = 0.f;  // allowables at the joint's bolt temperature and at ambient
    float yield = 0.f;         // yield stress at ambient
    // The allowables last looked up, keyed on the material and the temperatures they hold
    // for.
    BoltAllowables looked;
    bool evaluated = false;    // a bolting evaluation of this design came before
};

// The bolting material for the bolt size and its allowables Sb (design, at the larger side
// temperature) and Sa (ambient), given or looked up (those of `previous` reused for the
// same material at the same temperatures); its yield stress, and the yield stress and
// stress limit in the bolting slot's columns (a nozzle bolting's at the first
// evaluation only).
Bolting boltingAtSize(Engine& e, float size, const Bolting& previous);

// What the bolt circle and count estimates of a bolt size read.
struct BoltLayoutArgs {
    Bolt bolt;
    Side s1, s2;
    Gasket g1;
    float weld1 = 0.f, weld2 = 0.f;  // diameters over the welds (or hubs) of the sides
    float D = 0.f;                   // the larger of them
    float previousArea = 0.f;        // the bolt area of the previous size
};
struct BoltLayout {
    float boltCircle = 0.f;  // the circle of the rules, or the given circle
    float minCircle = 0.f;   // the circle of the rules
    long nMin = 4, n = 0, nMax = 0;  // least count, the count to start from, most that fit
};
// The bolt circle over the welds by the edge distance (raised for a circle built from the
// gasket, a given gasket OD and wide spacing; a given circle stands), the count estimate's
// least count, the count from the previous size's area (or given), and the most bolts the
// spacing allows.
BoltLayout layBolts(Engine& e, const BoltLayoutArgs& a);

// The bolt of a given size: its table row's distances and spacing (none where the table
// gives none), the root area of the size, the diameter as given.
Bolt givenBolt(const Engine& e, float type1);

// A rating of a flange of given thickness: the pressure at which the bolting carries the
// operating load of each gasket rated, Ab S / (2 pi b G m + rib term + 0.7854 G^2).
struct BoltPressureArgs {
    float Ab = 0.f, S = 0.f;  // bolt area and bolt stress
    Gasket g1, g2;
    float leverFactor[2] = {};  // f = hG / hR of a full-face gasket 1, 2 (0: none)
    bool rate1 = false, rate2 = false;  // the gaskets whose flange thickness is given
};
struct BoltPressures {
    float p1 = 0.f, p2 = 0.f;
};
BoltPressures boltLimitedPressures(const BoltPressureArgs& a);

// A design with a given flange OD, bolt circle, bolt size and count: the joint is checked
// against the bolting table's layout rules, which give the bolt's table row and minimum
// spacing and may move the weld diameters and gasket 2's OD and width; each side's bolt
// circle must clear its weld or hub diameter by the side's edge value (message 232, for
// that side).
struct GivenJointArgs {
    Side s1, s2;
    bool hasTwo = false;
    Bolt bolt;
    float flangeOD = 0.f, boltCircle = 0.f;
    long n = 0;
    float weld1 = 0.f, weld2 = 0.f;  // diameters over the welds (or hubs) of the sides
    float gasketOD1 = 0.f, gasketWidth1 = 0.f, gasketOD2 = 0.f, gasketWidth2 = 0.f;
};
struct GivenJointCheck {
    Bolt bolt;
    float weld1 = 0.f, weld2 = 0.f;
    bool gasket2Moved = false;  // gasket 2 takes the OD and width of the rules
    float gasketOD2 = 0.f, gasketWidth2 = 0.f;
};
GivenJointCheck checkGivenJoint(Engine& e, const GivenJointArgs& a);

// A given bolt circle below the one the rules give (design mode, flange OD not given):
// message 232, or 863 against the wrench minimum as well with wide bolt spacing.
void givenCircleMessage(Engine& e, float boltSize, float minCircle, float cylinderOD1);

// Allowable stress of the wall welded to a side: its design value (allowable over its
// divisor, a divisor of 0 counting as 1), or in an uncorroded rating the given ambient
// value.
float wallAllowable(const Engine& e, bool side1);
float wallDesignAllowable(const Engine& e, bool side1);

// Allowable stress of the wall at ambient temperature (work word 16 or 17), its design
// value when not given.
float wallAmbientAllowable(const Engine& e, bool side1);

// What the flange load analysis of one side reads.
struct FlangeLoadInputs {
    Side side;
    Gasket gasket;                    // the side's gasket
    long flag = 0;                    // 0 side 1, 1 side 2
    float pressure = 0.f, otherPressure = 0.f;
    float temperature = 0.f, otherTemperature = 0.f;
    float weldDiameter = 0.f;         // diameter over the weld or hub at the back
    float hubLength = 0.f;            // hub length, else the back weld
    float givenThickness = 0.f;
    float hp = 0.f, h = 0.f;          // Hp and H of the gasket
    float loadDiameter = 0.f;         // of H on a lap side (0: G)
    float seatingLoad = 0.f, operatingLoad = 0.f;  // Wm2 and Wm1 of the gasket
    float Ab = 0.f, W = 0.f;          // bolt area and flange design bolt load
    float flangeOD = 0.f, boltCircle = 0.f, boltSize = 0.f;
    long n = 0;                       // bolt count
    float sb = 0.f, sa = 0.f;         // bolt allowables
    float loadOption = 0.f;           // 2: W = Ab Sa
    float boltPressure = 0.f;         // a rating's pressure the bolting carries
    float otherArea = 0.f;            // a rating's bolt area the other gasket asks for
};
struct FlangeLoadResult {
    float thickness = 0.f;  // the thickness the analysis worked its stresses at
    bool rated = false;     // a rating pass: `mawp` holds
    float mawp = 0.f;       // the flange's maximum allowable pressure at its thickness
    float required = 0.f;   // the required thickness
};
// The flange load analysis of one side (moments, stresses, thickness; in a rating pass
// the MAWP at the given thickness), with the bolt area, design bolt load and bore words of
// the record.
FlangeLoadResult flangeLoad(Engine& e, const FlangeLoadInputs& f);

// Allowable stress of a material at a temperature (0 when not positive).
float materialAllowable(Engine& e, float material, float temperature);

// What the loose backing flange of a joint reads.
struct BackingInputs {
    Side side2;
    float gasketOD1 = 0.f, flangeOD = 0.f, boltCircle = 0.f;
    float operatingLoad = 0.f;  // the larger Wm1 of the gaskets
    GasketLoads gasket1;        // H and Hp of gasket 1
};
struct BackingResult {
    float allowable = 0.f, minimum = 0.f, ringThickness = 0.f;
    bool rated = false;    // the ring's thickness is given: `pressure` holds
    float pressure = 0.f;  // the pressure at which gasket 1's operating load reaches the ring's
};
// The loose backing flange of the joint (component + 7): the ring designed, or rated
// for its given thickness, on the side-2 cylinder by the loose-flange rule. A rated
// ring gives the pressure at which gasket 1's operating load reaches the ring's load,
// Wm1 / (Hp / P + H / P). A given overall thickness less its deduction (slot 24) is
// the ring's thickness, with message 707 below the ring minimum.
BackingResult backingFlange(Engine& e, const BackingInputs& b);

// What the bolted flat cover of a joint reads.
struct CoverInputs {
    Gasket gasket1;
    float operatingLoad = 0.f, W = 0.f;  // Wm1 of gasket 1 and the flange design bolt load
    float boltCircle = 0.f, boltSize = 0.f, Ab = 0.f;
    Bolting bolting;
    float flangeMaterial = 0.f;
    float lackingGasket = 0.f, lackingAt = 0.f;  // a gasket without m and y given
};
// The bolted flat cover of the joint (component - 14; 8 becomes 7), designed for the
// joint's G, bolt loads and bolting, or rated for its given thickness: the cover
// analysis's arguments as it answered them.
FlatCoverArgs coverDesign(Engine& e, const CoverInputs& c);

// The lap-joint stub or ring of a body flange (slot k + 90): the load `load` (the larger
// Wm1 of the gaskets before the minimum load) and the ring's stress Wm1 / (pi L t), L the
// lap inside diameter (of side 2 for flange 21 when side 2 has a lap), t the ring's
// thickness or else the side-1 wall rounded up to the length step; 0 without a lap.
void lapRingColumns(Engine& e, float load, float lapID1, float lapID2);

// What the lap weld diameters read.
struct LapWeldInputs {
    Side s1, s2;
    bool lap = false;          // side 1 carries a lap ring
    float gasketWidth1 = 0.f;  // N of gasket 1
    Bolt bolt;
};
// The diameters over the lap welds of the sides that have them (their back weld the
// slip-on leg), and the weld diameter of a backing flange's side 2.
struct LapWelds {
    bool side1 = false, side2 = false, backing = false;
    float weld1 = 0.f, backWeld1 = 0.f, weld2 = 0.f, backWeld2 = 0.f, backingWeld = 0.f;
};
// A lap side, or side 2 behind a loose backing flange, needs room for the nut past the
// lap ring: the diameter the circle is built on becomes cylinder OD + 2 slip-on legs +
// 2 gasket widths (at least the least width at the lap welds, else 1/2 in) + 5/8 in +
// d - 2 edge values, at least the cylinder OD.
LapWelds lapWeldDiameters(const Engine& e, const LapWeldInputs& a);

// What the guide rings of the gaskets read.
struct GuideRingInputs {
    Bolt bolt;
    Gasket gasket1, gasket2;
    bool hasTwo = false;
    float givenBoltCircle = 0.f;  // the circle that stands (0: the rings may move it)
    float boltCircle = 0.f, boltCircleStep = 0.f;
};
// The guide rings of the gaskets with a guide-ring material: ring ODs (into the record's
// ring data words) and the circle the rings push the bolts out to.
GuideRingArgs guideRings(Engine& e, const GuideRingInputs& g);

// What the ring moments of the special flange classes read.
struct RingMomentInputs {
    int cls = 0;  // the side-1 flange class (7 to 9)
    float bore = 0.f, boltCircle = 0.f, G = 0.f;
    float operatingLoad = 0.f, h = 0.f, W = 0.f;  // Wm1 and H of gasket 1, the design bolt load
};
// Special flange classes 7 to 9: the moments of the ring, with the bore B of the work
// record (class 9: the flange bore) and its hub thickness g1, into the record.
void ringMoments(Engine& e, const RingMomentInputs& r);

// A weld overlay t11 on the flange face (column 11 of the side's flange slot) counts in
// the bore by the ratio of the overlay's allowable (the cladding stress of the attached
// cylinder) to the flange's allowable (column 20 of the flange slot + 14), at most 1.
Side overlayBore(const Engine& e, Side s, bool side1);

// The hub's small end g0 of a clad cylinder counts the cladding by its strength ratio
// (side 1 the front head cylinder's, side 2 the shell's); a shell band at the flange
// (its thickness given, or the thickness the tubesheet asks of the shell) is side 2's
// cylinder, on the shell's inside diameter, less the side's corrosion allowance.
Side claddedHub(const Engine& e, Side s, bool side1);

// The attached cylinder of a side (its words from `first`): inside and outside diameter,
// wall, mill under-tolerance, bore, g0 and corrosion, with the overlay (design mode), the
// cladding and the uncorroded rating's wall.
Side attachedCylinder(Engine& e, Side s, long first);

// Joint efficiency of a neck: by the radiography class (0.7, 0.85 for class 2, 1.0 from
// class 3), replaced by the efficiency used for the cylinder the flange closes (the head
// cylinder's, or the cover's where that cylinder has no material; the shell's for the
// shell flanges and every side 2).
float neckEfficiency(const Engine& e, bool shellSide);

// The neck of a side: the nominal neck of a body flange, or its given thickness. The side
// comes back with the g0 and weld basis of a given neck.
Side neck(Engine& e, Side s, bool side1);

// The required neck of a side, in design mode: the wall of a cylinder at the bore under the
// side's pressure plus the equivalent pressure of the external loads, for side 1 of types
// 41 and 42 and a hubbed side 2 whose slot has a material (message 803 for a given neck
// below it). The equivalent pressure is formed on the gasket reaction diameter by the
// gasket step: the neck is sized once the joint's gaskets are evaluated.
void neckRequired(Engine& e, const Side& s, bool side1);

// The two sides of a joint.
struct JointSides {
    Side s1, s2;
};

// Slip-on legs and the fillet welds at the back of the flanges of both sides (side 1
// carrying a lap ring when `lap`), their weld diameters into the record.
// The corner-joint rule refines the side-2 slip-on leg: in design mode for a joint of
// pressure arrangement 1 whose side 2 has a g0, when the standard data or the shell
// joint input ask for it; always at a C front head (tubesheet in the channel), then
// on the side-1 cylinder with its weld data. tr of the throat c >= min(0.7 ts, 1.4 tr)
// is the cylinder's required thickness less allowances (its under-tolerance, the word
// before it, left c at 0 for every plate cylinder).
// The corner joint the run reports is the one the design of the channel's joint sized
// (front head or front cover flange): the rating passes, which size it again on their
// own walls (the uncorroded one in the cold rating), and the joints on other cylinders
// leave the stored weld as it was.
JointSides welds(Engine& e, JointSides j, bool lap);

// The diameter over the weld at the back of a flange, which the bolt circle is built
// on: a type-15 flange has a weld of g0 / 4 (at least 1/4 in, or the given weld), a
// class-4 flange none. `type1`: side 1's flange type (a type-19 side 1 leaves the rule out).
float weldDiameter(const Engine& e, const Side& s, float type1, float weld, long given);

// A gasket with an inner guide ring.
inline bool innerRinged(float material) {
    return isType(material, {1389, 1390, 1391, 1665, 1666, 1667});
}

// The air temperature the ambient properties are taken at: 70 F (its equivalent in SI and
// metric runs), 20 C from design code 2.
float ambientTemperature(const Engine& e);

// What the gasket step of a joint reads besides the engine and the work record: the sides
// as the set-up left them, whether gasket 2 is the mating side's, side 1's lap ring, and
// the flange OD and bolt circle the levers of a full-face gasket need (0 before the
// bolting).
struct GasketStepArgs {
    Side s1, s2;
    bool hasTwo = false;
    bool lap = false;
    float flangeOD = 0.f, boltCircle = 0.f;
};

// The gaskets of a joint as the gasket step leaves them.
struct GasketResult {
    Gasket g1, g2;
    float ribWidth = 0.f;             // width of the pass-partition rib (half of it effective)
    float loadDiameter[2] = {};       // of the pressure force on a lap side (0: G)
    float lapID[2] = {};              // lap inside diameter (0: no lap on that side)
    float lapRingOD[2] = {};          // lap ring outside diameter (0: no lap on that side)
    float leverFactor[2] = {};        // f = hG / hR of a full-face gasket
    GasketLoads loads[2];             // H, Hp, Wm1 and Wm2 of each gasket
    float innerBasis1 = 0.f;          // gasket 1's inside-diameter basis with its inner ring
    float lacking = 0.f, lackingAt = 0.f;  // a gasket without m and y given, its temperature
};

// The gaskets first formed: material data, widths, inside and outside diameters, ribs, b,
// G, the lap sides and the loads at the side pressures; the inner-ring, lap and load words
// of the record.
GasketResult formGaskets(Engine& e, const GasketStepArgs& a);

// The gaskets as they now stand (`r`: slid or widened by the search, so with a new inside
// diameter) formed again: ribs, b, G, the lap sides, the levers of a full-face gasket and
// the loads at the side pressures plus the equivalent pressure of the external loads.
GasketResult evaluateGaskets(Engine& e, const GasketStepArgs& a, GasketResult r);

// The gasket words of the record and of the flange calculation array, and the gasket
// block a rating hands to the flange load analysis.
void recordGaskets(Engine& e, const GasketResult& r, fj::FlangeCalcArray& x);

// The joint of the front cover flange 17 with the shell flange 21 hands no gasket block
// to the flange load analysis.
inline bool gasketBlockCleared(const Engine& e) {
    return codeOf(e.run.rc(rc::CurrentComponent)) == 17 &&
           e.flanges.compWork(cw::Slot2) == 21.f;
}

class JointDesign {
  public:
    JointDesign(Engine& e, MaterialHistory& h) : e_(e), w_(e.flanges.compWork), h_(h) {}

    // One pass of the design; true when a flange material changed with its thickness and
    // the design must be made again.
    bool run();

  private:
    float& out(long word) { return e_.store.out(word); }
    float rc(long word) const { return e_.run.rc(word); }
    float in(long id) const { return e_.input.cell(id); }
    float u() const { return lengthFactor(e_); }
    float step() const { return rc(rc::LengthStep); }
    long component() const { return static_cast<long>(codeOf(rc(rc::CurrentComponent))); }
    float configuration() const { return w_(cw::Configuration); }
    bool pairConfiguration() const { return configuration() == 3.f || configuration() == 4.f; }
    bool designMode() const { return w_(cw::Mode) == 0.f; }
    bool uncorrodedMode() const { return w_(cw::Mode) == 1.f; }

    void clearRecord();

    // Bolt-area margin, moment unit and the external loads on the joint.
    void settings();

    // The external force and moment on the joint: the wind or seismic loads of the
    // supports by the run's choice (the moment from the unit of the supports' moments to
    // the joint's: x 12 in US runs, x 1000 in others); a given force or moment replaces them.
    void externalLoads();

    // The joint of component 21 on a shell whose front cover flange has no material: the
    // mating side is the flange in hand again, on the shell kept from the shell's design.
    void mirrorShellSide();

    // The two flanges of configurations 3 and 4 share their given dimensions: side 2's
    // flange OD and bolt circle stand for the joint's when side 1 has no OD; a gasket OD not
    // given takes the other gasket's; a welding-neck flange (types 40, 41) takes the other
    // side's given hub length and slope.
    void shareGiven();

    void copyGiven();

    fj::FlangeCalcArray& xfl() { return x_; }

    void attachedCylinders();

    float ambientTemperature() const { return jointwork::ambientTemperature(e_); }

    float allowable(float material, float temperature) {
        return materialAllowable(e_, material, temperature);
    }

    // A given flange thickness (with the hub length of a hubbed flange) may lie outside the
    // band of the flange material: the same material listed for that thickness replaces
    // the flange material, also in the work record.
    void bandMaterial(Side& s, long materialWord, float temperature);

    // Pressures, temperatures and the flange allowables; false when side 1 has no design
    // allowable (the joint cannot be designed).
    bool pressuresAndAllowables();

    // Design code 2 keeps words 2 to 5 of each flange material's allowable-stress answer
    // at the design temperature (side 1 in XFL words 60-63, side 2 in words 303-306) and
    // words 4 and 5 of its answer at ambient (side 1 words 301, 302; side 2 307, 308).
    void designCode2Data();

    bool lapFlag() const;

    // Slip-on legs and the fillet welds at the back of the flanges.
    void welds();

    // The arguments of the gasket step for the joint as it now stands.
    GasketStepArgs gasketArgs() const;

    // The gaskets first formed, their loads and record words.
    void gaskets();

    // The loads of the gasket step into the flange calculation array.
    void takeLoads();

    // The gasket diameter step of the run, else the length step.
    float diameterStep() const {
        return rc(rc::GasketDiameterStep) != 0.f ? rc(rc::GasketDiameterStep) : step();
    }

    // The loose backing flange and the flat cover of the joint, with the backing ring's
    // moment sums.
    void backingFlange();
    void flatCover();

    // The lap ring columns of the joint in hand (design mode, not ended).
    void lapRingColumns();

    // The findings on the gaskets as designed: a class-1 gasket at a high pressure (225),
    // a given or rated gasket narrower than its crushing minimum (214), a bolt-up stress
    // above the given maximum (766), and gasket 2 narrower than the facing (323).
    void gasketFindings();

    // ---- Bolting and the design search ----

    // The thinnest pair of flanges found so far.
    struct Best {
        bool exists = false;
        float total = kNoBest;
        long n = 0;
        float od1 = 0.f, od2 = 0.f, N1 = 0.f, N2 = 0.f, bc = 0.f;
    };
    // Where the search goes after an evaluation.
    enum class Next { Head, Step5, NextSize, Done, End };

    static constexpr float kNoBest = 9999.f;
    static constexpr long kCirclePasses = 50;    // passes of the bolt-circle loop after the first
    static constexpr long kTableRetries = 5;     // retries after the table end
    static constexpr long kMarginSteps = 10;     // count increases for the margin per size
    static constexpr long kEvaluations = 100000; // evaluations of one call

    bool ratingMode() const { return w_(cw::Mode) == 1.f || w_(cw::Mode) == 2.f; }
    bool odGiven() const { return w_(cw::FlangeOD1) > 0.f; }
    bool special() const { return s1_.cls >= 7 && s1_.cls <= 9; }
    bool hasGasket2() const { return s2_.present && pairConfiguration(); }
    // The bolt circle step; a step that would not advance is 1/16 in.
    float circleStep() const;
    // The gasket diameter step; a step that would not advance is the length step, else
    // 1/16 in.
    float slideStep() const;
    float givenCircle() const { return w_(cw::BoltCircle1); }
    // The bolting material for the bolt size and its allowables Sb (design) and Sa
    // (ambient); false when a positive Sb or Sa cannot be had.
    bool boltAllowables(float size);

    // The bolt table ran out: message 936 (or 1) with the largest size; the call ends.
    void tableEnd();

    // No bolting can be had (a bolt allowable not positive): message 244; the call ends.
    void noBolting();

    // The gasket loads of both gaskets at the current diameters and widths, with the
    // equivalent pressure of the external loads; then the required bolt area Am.
    // Every evaluation works on the gaskets as they now stand: a slid or widened gasket has
    // a new inside diameter, so its pass-partition ribs, G and loads are formed again, and
    // the gasket words of the record follow, so that the copy made after the side-1 flange
    // load carries the G of the design in hand.
    void evaluateGaskets();

    // A given minimum flange design bolt load raises the load that governs the bolt area
    // (Wm1 at the design allowable Sb, or Wm2 at the ambient allowable Sa).
    void raiseToMinimumLoad(float& wm1, float& wm2) const;

    // The bolt stress S = load / Ab of input 1105 = 2: the allowables become S.
    void raisedBoltStress(float load);

    // Bolt areas of a given flange thickness: the least area, and the seating load the
    // bolts carry.
    void givenThicknessAreas();

    // Required gasket inside diameters of the joint, as the gasket rules formed them.
    void keepRequiredIDs();

    // The estimates of a new bolt size: bolt circle, bolt count and its limits.
    void sizeEstimates();

    // The lap weld diameters of the joint in hand into the record.
    void lapWeldDiameters();

    static bool guideRinged(float material) {
        return isType(material, {1383, 1384, 1388, 1389, 1390, 1391});
    }
    bool hasGuideRing() const;

    // A gasket with an outer guide ring: the ring around the gasket pushes the bolts out to
    // ring OD + d + clearance (a given circle stays), and the flange OD with them. With
    // `moveCircle` false the circle and flange OD in hand stay (a given flange OD, the
    // sliding and the final circle) and only the rings are formed.
    void guideRings(bool moveCircle = true);
    float ringOD1_ = 0.f, ringOD2_ = 0.f;  // guide-ring ODs of the gaskets (0: no ring)

    float clearance() const {
        if (w_(cw::BoltClearance) > 0.f) return w_(cw::BoltClearance);
        if (w_(cw::ClassSelector) == 100.f && configuration() == 1.f) return 0.124f * u();
        return 0.499f * u();
    }

    bool fixedGasket() const { return w_(cw::GasketFixed) > 0.f || w_(cw::GasketFixedToo) == 4.f; }

    // A gasket that covers the flange face out to the flange OD: its width is the face.
    bool fullFaceJoint() const { return bodyflange::fullFaceFacing(e_); }

    // The gasket ODs from the required inside diameters and widths (given ODs stay).
    void gasketODs();

    SearchTraceValues traceValues() const {
        return {bolt_.d, bc_, gk_.g1.N, gk_.g1.od, gk_.g2.N, gk_.g2.od, largest_};
    }

    // The bolt-circle loop of one bolt size, from its head or from the gasket inside
    // diameters (step 5).
    Next circleLoop(Next entry);

    float stressFactor() const { return rc(rc::StressFactor) > 0.f ? rc(rc::StressFactor) : 1.f; }

    // The flange load analysis of side 1 (flag 0) or side 2 (flag 1) for the current
    // geometry; its required thickness.
    float flangeLoad(long flag);

    // The stress limits the flange analysis holds each side to.
    void stressLimits();

    // Both flanges for the bolt load W.
    void flangeLoads();

    // The table-end rule: the next size while sizes remain; at the table end at most five
    // retries on a circle wide enough for the count, then message 244.
    Next tableEndRule();

    // A full-face gasket covers the flange face out to the flange OD, so a wider bolt circle
    // widens the face and its seating load with it: the seating load grows with the square
    // of the circle, the bolting that fits on it only in proportion. The table-end retries
    // on a wider circle cannot close the deficit; they only inflate the joint. Each size
    // that falls short is remembered with the most bolts its circle takes, and when no size
    // carries the load the joint is left at the size that comes nearest (the least Am / Ab),
    // with message 244 on the areas of that size as finally evaluated.
    void noteShortfall();

    // A size whose most bolts carry the load (ratio at most 1) came here for the count
    // margin only: it is kept without message 244.
    Next nearestBolting();

    // The most bolts the circle of the size in hand takes, at least 4.
    long fittingCount() const { return std::max(nMax_, 4L); }

    Next restoreBest();

    // Gasket sliding: both ODs grow by the gasket diameter step while one still fits.
    Next slide();

    // The crushing check: a gasket narrower than Nmin = Ab Sa / (2 pi y G) is widened.
    // A gasket widened in configurations 3 and 4 gives the other gasket its width (and, in
    // configuration 4, gasket 2 gives gasket 1 its own); the message 300 once per call.
    bool widenForCrushing(bool mayWiden);

    // One evaluation of the joint at the current bolt size, count, circle and gaskets.
    Next evaluation();

    // The bolt-size trials of the design search.
    void designSearch();

    // The first table row the search may try less one: by the class selector and the
    // minimum bolt size.
    long startIndex() const;

    // After the final evaluation: lever arms, the final bolt area and its margin. False
    // when the bolt count grows for the margin (the area loop repeats).
    bool finalSteps();

    // The rings of the final design: the guide rings on the final circle; an inner ring's
    // gasket inside diameter (words 381, 383), raised to gasket 1's basis with its ring when
    // smaller; a fixed gasket back at its given ODs.
    void finalRings();

    // Four more bolts for the bolt-up stress or the area margin; the area loop repeats
    // (false), on a circle wide enough for the count.
    bool moreBolts();

    // The assembly bolt stress and tightening torque of each gasket of the joint (design
    // mode): bolt stress limits 0.7 and 0.4 Sy of the bolting, the flange limit twice the
    // flange material's value of word 20, the gasket area pi G N plus the ribs.
    void boltUp();

    // Hub length and slope of the hubbed sides (classes 3 and 4); an integral side's hub
    // sets the diameter at the back of the flange.
    void hubDefaults();

    // The bolting of the joint: the design search, or the given geometry of a rating or
    // of a given flange OD.
    void bolting();

    static constexpr long kHubCycles = 10;  // cycles of the hub search before its best

    // The start of a design cycle: no best yet, the gaskets of the rules and, on an
    // integral side, the diameter over the hub from its length and slope.
    void startCycle();

    // The cylinder OD a hub is built on: a given neck thicker than the cylinder's g0
    // widens it by twice the difference.
    static float hubCylinderOD(const Side& s) { return s.cylinderOD + 2.f * s.hubWidening; }

    // The hub search of the integral sides after a cycle's final design: the figure the
    // run chooses hubs by (weight, machining time or cost) of each side as now
    // proportioned; the hub length grows by the length step (while h <= 3 g0) where only
    // the slope is given, and a free slope falls by 0.025 (while slope - 0.024 >= 0.1).
    // After the tenth cycle the best hub of each side is restored for one more cycle.
    // True when another cycle runs.
    bool hubCycle(long cycle);

    // The best hub of an integral side so far.
    struct HubBest {
        bool exists = false;
        float figure = 0.f, length = 0.f, slope = 0.f;
    };
    HubBest hubBest_[2];
    bool hubSearchDone_ = false;
    float startN1_ = 0.f, startN2_ = 0.f, startOd1_ = 0.f, startOd2_ = 0.f;

    // A joint whose flange OD, bolt circle, bolt size and count are given.
    void givenGeometry();

    // A rating of a flange of given thickness: the pressure at which the bolting carries the
    // operating load of each gasket, Ab Sb / (2 pi b G m + rib term + 0.7854 G^2).
    void boltLimitedPressures();


    // The ring moments of a special flange class for the joint in hand.
    void ringMoments();

    // The bolting words of the record.
    void recordBolting();

    // Material by thickness: a side whose allowable is not given asks PROP code 11, then
    // code 12, for the material of its required thickness (plus the hub length of classes
    // 3 and 4); another number replaces the flange material. At the third evaluation of a
    // side whose material is its first one again, the side keeps it. True when a material
    // was replaced.
    bool materialByThickness();

    Bolt bolt_;
    Best best_;
    // The bolt size of a full-face joint that comes nearest to its load when none carries it.
    struct Shortfall {
        long index = 0;
        float ratio = 0.f, am = 0.f, ab = 0.f;
    };
    Shortfall nearest_;
    long revisit_ = 0;  // the size the search goes back to, 0 for none
    bool shortOfLoad_ = false;  // message 244 due with the final evaluation
    long n_ = 0, nMin_ = 4, nMax_ = 0, passes_ = 0, retries_ = 0, marginSteps_ = 0;
    long evaluations_ = 0;
    float bc_ = 0.f, minCircle_ = 0.f, flangeOD_ = 0.f, largest_ = 0.f;
    Bolting bolting_;  // the bolting at the size in hand
    float am_ = 0.f, am1_ = 0.f, am2_ = 0.f, ab_ = 0.f, w_load_ = 0.f, t1_ = 0.f, t2_ = 0.f;
    float previousArea_ = 0.f, lastDeficit_ = 0.f, req1_ = 0.f, req2_ = 0.f;
    float flangeLoadOption_ = 0.f, margin_ = 1.f;
    bool ended_ = false, settled_ = false, infeasible_ = false, haveDeficit_ = false;
    bool seatingChecked_ = false, soft277_ = false, widened_ = false, areaFound_ = false;
    bool widenedNote_ = false;  // message 300 posted in this call

    void finish();

    Engine& e_;
    Block<float, 280, "CompWork">& w_;
    MaterialHistory& h_;
    Side s1_, s2_;
    GasketResult gk_;  // the gaskets of the design in hand
    fj::FlangeCalcArray x_{};
    float lapRingLoad_ = 0.f;  // the larger Wm1 of the gaskets before the minimum load
};

}  // namespace kalvo::jointwork
