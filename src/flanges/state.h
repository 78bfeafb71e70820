#pragma once
// Bolted flanges: what the flange load analysis, the ring and cover sizing, the bolt-up
// checks and the flange cost keep between calls within one run. Rebuilt every run with
// the Engine, so no flange of one job sees a choice made for another job.

#include <array>
#include <cstdint>

#include "core/block.h"
#include "core/records/tshpairs.h"

namespace kalvo {

// ---- Loose rings, bolt-up, gasket stresses and the flange cost estimate ----

// RingRigidity: the rigidity check of the loose backing rings, element 1 for the ring of
// component 24 (and any other), element 2 for the ring of component 25.
struct RingRigidity {
    Block<float, 2, "RingRigidity K"> k{};    // K = A/B' (C/B')
    Block<float, 2, "RingRigidity KL"> kl{};  // rigidity factor KL
    Block<float, 2, "RingRigidity E"> e{};    // modulus of elasticity
    Block<float, 2, "RingRigidity J"> j{};    // rigidity index J
    Block<float, 2, "RingRigidity M0"> m0{};  // ring moment M0
};

// BoltUpResults: the assembly bolt stress of each body flange, 30 arrays of 7 entries
// (array numbers in core/records/boltup.h; entry j = component - 16) and the bolt count of
// each entry. Flags: 1 met, 2 not met, 3 not checked.
struct BoltUpResults {
    Block<Block<float, 7, "BoltUpResults entry">, 30, "BoltUpResults"> value{};
    Block<std::int64_t, 7, "BoltUpResults bolt count"> boltCount{};
};

// The four gasket stresses of the assembly bolt stress procedure (psi).
struct GasketStresses {
    float target = 0.f;     // target assembly gasket stress
    float seating = 0.f;    // minimum gasket seating stress
    float operating = 0.f;  // minimum operating gasket stress
    float maximum = 0.f;    // maximum gasket stress
};

// Values the flange cost estimate fixes at its first call of the run.
struct FlangeCostRun {
    bool fixed = false;
    float allowance = 0.f;         // machining allowance a = 1/4 in
    float turningFactor = 0.f;     // 1 / turning efficiency
    float drillingFactor = 0.f;    // 1 / drilling efficiency
    float labourRate = 0.f;        // per hour
};

// Material data the flange cost estimate keeps while the material is unchanged.
struct FlangeCostMaterial {
    bool kept = false;
    float material = 0.f;
    long materialClass = 1;  // 1 to 20
    float density = 0.f;     // weight per unit volume
    float price = 0.f;       // per unit weight
};

// The last standard nozzle flange lookup (B16.5 or DIN), in the run's length unit; cleared
// before each nozzle's lookup so that no flange takes another flange's dimensions.
struct NozzleFlangeLookup {
    bool made = false;  // a table lookup was made for the flange in hand
    float outsideDiameter = 0.f;
    float boltCircle = 0.f;
    float studLength = 0.f;
    float boltCount = 0.f;
    float boltDiameter = 0.f;
    float throughHub = 0.f;  // length through the hub
    float thickness = 0.f;
    float neckOD = 0.f;
    float bore = 0.f;
    float gasketOD = 0.f;
    float gasketWidth[3] = {0.f, 0.f, 0.f};  // flat ring, spiral wound, ring joint
    float dinGasketWidth = 0.f;
    bool dinFound = false;
    float dinStage = 0.f;
};

// The loads of one design or rating of a split backing ring, from which its maximum
// allowable pressure at any thickness follows (its thickness rule turned round). Zero: no
// ring was worked.
struct BackingRingRating {
    float P0 = 0.f;    // tube-side pressure of the loads
    float B = 0.f;     // ring bore
    float f = 0.f;     // moment factor of the split: 2 one ring, 0.75 each of two
    float nr = 1.f;    // number of rings
    float Y = 0.f;     // factor Y of K = A/B
    float Sro = 0.f;   // ring allowable at the temperature of the run
    float Sra = 0.f;   // ring allowable at the ambient temperature
    float Sfa = 0.f;   // flange allowable at the ambient temperature
    float Sa = 0.f, Sb = 0.f;  // bolt allowables, ambient and at the temperature
    float Ab = 0.f;    // actual bolt area
    float Wm1 = 0.f;   // operating bolt load at P0
    float Wm2 = 0.f;   // gasket seating load (the larger of the flange's and the ring's)
    float arm = 0.f;   // lever arm of the seating loads, (C - Gr)/2
    float Mo = 0.f;    // operating ring moment at P0
};

// The inside floating head step: the working values one pass leaves for the next pass of
// the same run (zero at the start of the run).
struct InsideFloatHeadWork {
    long shellGroup = 0;      // material type index of the shell, the cover and the ring
    long coverGroup = 0;
    long ringGroup = 0;
    float groove = 0.f;       // gasket groove depth g_t of the flange
    float ringRequired = 0.f;  // required backing ring thickness t_r
    float depth = 0.f;        // cover depth d
    float ribWidth = 0.f;     // effective pass-partition rib width
    float flangeGiven = 0.f;  // given flange thickness less the groove (0: designed)
    float flangeOD = 0.f;     // floating head outside diameter the design returns
    // The backing ring as designed, for its check once the rear tubesheet has fixed the
    // seat of a bevelled ring: the thickness one ring needs to carry its moment, the
    // ring's corrosion allowance (both faces), whether its thickness was given, and the
    // loads of the two ratings (new and cold; corroded at the design temperature).
    float ringNeeded = 0.f;
    float ringAllowance = 0.f;
    bool ringGiven = false;
    bool ringDesigned = false;
    BackingRingRating ringCold;
    BackingRingRating ringHot;
    float ringColdT = 0.f, ringHotT = 0.f;  // temperatures of the two ratings
};

struct FlangeState {
    // ---- Loose rings, bolt-up, gasket stresses and the flange cost estimate ----
    RingRigidity ringRigidity;
    BoltUpResults boltUp;
    GasketStresses lastGasketStresses;  // the gasket stress table's last answer
    FlangeCostRun costRun;
    FlangeCostMaterial costMaterial;
    NozzleFlangeLookup nozzleLookup;  // the standard nozzle flange step's last lookup
    InsideFloatHeadWork insideHead;   // the inside floating head step's working values
    BackingRingRating backingRing;    // the floating head design's last backing ring

    // Flange load analysis (V_FLLOAD): the outcome of its last rigidity step, cleared at
    // the start of every call so that a flange never reports another flange's choice.
    long loadMethodChoice = 0;        // 1 hub (integral), 2 ring (loose), 0 none
    float looseSeatingIndex = 0.f;    // loose rigidity index, gasket seating
    float looseOperatingIndex = 0.f;  // loose rigidity index, operating
    float rigidityRerun = 0.f;        // 1: the rigidity step raised the thickness
    // The gasket block the body-flange design leaves for a MAWP search: effective gasket
    // width b, gasket factor m, total pass-partition rib length, rib effective width and
    // gasket seating stress y (0 at the start of the run).
    struct GasketBlock {
        float b = 0.f;
        float m = 0.f;
        float ribLength = 0.f;
        float ribWidth = 0.f;
        float y = 0.f;
    } gasket;

    // ---- Bolted joint design ----
    // CompWork: the flange work record the flange calculation fills for the joint design
    // (word meanings in core/records/flangejoint.h).
    Block<float, 280, "CompWork"> compWork{};
    // SavedShellRecord: words 1 to 50 of the shell's record, kept when the flange
    // calculation reads the shell as the attached cylinder; the joint of component 21 may
    // design its mating side on it. Empty (outside diameter 0) at the start of every run.
    Block<float, 50, "SavedShellRecord"> savedShellRecord{};
    // SlotMaterial: the material each component slot was designed with (flange and
    // bolting materials of the joint design), 0 when none.
    // The nozzle opening checks enter the pad material finally used in the pad slot's entry.
    Block<float, 200, "SlotMaterial"> slotMaterial{};
    // The sampled trace of the joint design search: whether its dump was opened in this
    // run, the status of that open, and the pass counter of each trace point (A, B, C).
    // FlgLoadCom: the bolt loads the body-flange calculation leaves for the tubesheet
    // analyses (words in core/records/flangejoint.h, flgload), zero at the start of a run.
    Block<float, 7, "FlgLoadCom"> flgLoad{};
    // Flange slots whose thickness cell holds the as-built thickness (the design's thickness
    // with the recess and the overlay added) since this run's flange calculation wrote it;
    // a later pass hands the design that thickness less the two, so that it does not grow.
    std::array<bool, 32> asBuiltThickness{};
    // Input 961 = 1 (a full-face gasket) refused for the joint in hand: its gasket cannot
    // cover the flange face. Set by the body flange step around that joint's calculation.
    bool fullFaceRefused = false;
    struct SearchTrace {
        bool opened = false;
        int openStatus = 0;
        long passes[3] = {0, 0, 0};
    } searchTrace;
};

}  // namespace kalvo
