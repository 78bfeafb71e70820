#pragma once
// Codes that cells of the calculation hold: type codes, selectors and switches, each with
// the number it has in its cell. A cell holds a code as a real; `is` compares exactly and
// `of` reads the code truncated toward zero (a value no integer holds reads as 0, which no
// code is).

#include <array>
#include <cstdint>

#include "core/words.h"

namespace kalvo::code {

template <typename E>
constexpr long value(E c) { return static_cast<long>(c); }
// The code as a real cell holds it.
template <typename E>
constexpr float real(E c) {
    return static_cast<float>(value(c));
}
// The cell holds exactly this code.
template <typename E>
constexpr bool is(float cell, E c) { return cell == real(c); }
// The code of a cell, truncated toward zero.
template <typename E>
E of(float cell) {
    return static_cast<E>(toInt(cell));
}

// Unit system of the input and of the run (input UnitSystem, RunControl word 95).
enum class UnitSystem : long { UsCustomary = 1, SI = 2, Metric = 3 };

// The pressure-unit factor of a unit system (as a cell holds it): from its stress unit (psi,
// N/mm2, kgf/mm2) to its pressure unit (psi, bar, kg/cm2), 1, 10 or 100; 1 for a value that
// is none of the three.
inline float pressureUnitFactor(float unitSystem) {
    if (is(unitSystem, UnitSystem::SI)) return 10.f;
    if (is(unitSystem, UnitSystem::Metric)) return 100.f;
    return 1.f;
}

// Design-code selector DesignCodeSpec.
enum class DesignCode : long {
    Asme = 1,         // ASME Section VIII
    Ruvoz = 2,        // RUVOZ rules
    RuvozSecond = 3,  // the second RUVOZ-rule path (SI units)
    En13445 = 4,      // EN 13445
};

// Exchanger kind (master cell (4, 125)).
enum class ExchangerKind : long {
    FixedTubesheets = 1,
    UTube = 2,
    FloatingHead = 3,
    FloatingHeadOther = 4,
    Kettle = 4,  // kettle shell (K) with a removable bundle (S, T, U or W rear head)
    NoBundle = 5,  // no tube bundle: the shell and heads alone
};

// Orientation of the vessel (master cell (8, 123), input VesselOrientation).
enum class Orientation : long { Horizontal = 1, Vertical = 2 };

// Side class of a component slot in the pressure test and the MAWP tables: the initial
// classes ByNozzle and ByBolting are resolved to one of the first four when the slot is visited.
enum class SideClass : long {
    None = 0,       // takes no part
    Shell = 1,      // shell side
    Tube = 2,       // tube side
    Both = 3,       // both sides
    ByNozzle = 4,   // the side of the nozzle the part belongs to
    ByBolting = 5,  // decided by the flange-bolting rule
};

// Test-pressure method (RunControl word 231, input 1737): the pressure that the test
// factor and the stress ratio multiply.
enum class TestPressureMethod : long {
    Default = 0,         // as DesignPressure
    DesignPressure = 1,  // the design pressure of the side (less its static head)
    LowestMap = 2,   // the lowest maximum allowable pressure of the side (ambient)
    LowestMawp = 3,  // the lowest MAWP of the side
};
// Input PneumaticTest of a pneumatic test.
inline constexpr long kPneumaticTest = 2;

// Support kind of a vertical unit (master cell (17, 130)); other values are legs or lugs.
enum class VerticalSupport : long { Ring = 3, Skirt = 4 };
// Support type of a horizontal unit (master cell (16, 130)): -1 leaves out the saddle
// analysis.
inline constexpr long kNoSaddleAnalysis = -1;

// Shell type codes whose tens digit is 6: shells with a conical transition.
inline constexpr long kConicalShellTens = 6;
// Front head type code of a high-pressure closure.
inline constexpr long kHighPressureClosure = 34;
// Rear head cylinder type codes 41 to 49: the tube count and outer tube limit follow the
// tubesheet.
inline constexpr long kFirstTubeFollowingRearType = 41;
inline constexpr long kLastTubeFollowingRearType = 49;
// Cover type codes of a unit without a tube bundle: dished covers whose depth adds to the
// shell length, and the two types that lengthen the shell (6 also by its own length).
inline constexpr std::array<long, 3> kDishedCoverTypes = {2, 3, 7};
inline constexpr long kLengtheningCoverA = 4;
inline constexpr long kLengtheningCoverB = 6;
// Column (24, 8) / (24, 9) value that keeps a type-6 cover off the shell length.
inline constexpr long kCoverKeptApart = 2;
// Backing ring form (master cell (5, 25)) whose thickness follows the rear tubesheet.
inline constexpr long kBackingRingFollowsTubesheet = 4;
// Input TubesheetShellFeedback: the values that let tubesheet results change the design.
inline constexpr long kTubesheetFeedbackShell = 2;
inline constexpr long kTubesheetFeedbackAll = 3;
// Input ExpJointOption: the unit has an expansion joint; ExpJointType: the type put into
// the input when a tubesheet calls for a joint.
inline constexpr long kExpJointPresent = 2;
inline constexpr long kExpJointRestartType = 3;

// Radiography option (master cell (13, 123), inputs ShellSideRadiography and
// TubeSideRadiography) and side service (ShellSideService, TubeSideService) that ask for
// the radiography settings.
inline constexpr long kRadiographyAsked = 2;
inline constexpr long kUnfiredSteamBoiler = 1;
// Input DesignLoadOption: combined-load buckling checks.
inline constexpr long kCombinedLoads = 2;
// Input LugThickness: the unit has no lifting lugs.
inline constexpr long kNoLiftingLugs = -1;

// Nozzle load methods (input NozzleLoadMethod, LoadMethodOption, RunControl word 242).
inline constexpr long kLoadTables = 1;    // allowable-load tables
inline constexpr long kLoadWrc107 = 2;    // WRC 107 local stresses
inline constexpr long kLoadCurveFit = 3;  // curve-fitted stress factors
inline constexpr long kLoadTablesAndFit = 4;
inline constexpr long kLoadWrcAndFit = 5;
inline constexpr long kLoadWrcFitted = 6;  // WRC 107 from the fitted curves

// Design-code edition of the Note that the 1998 edition is in use.
inline constexpr std::int64_t kEdition1998 = 1998;

// ASME division and class selector (input AsmeDivClass, 1998): 1 Division 1, 2 to 4 the
// Division 2 forms; and the division flag the input phase derives from it.
inline constexpr long kDivision1 = 1;
inline constexpr long kFirstDivision2Form = 2;
inline constexpr long kLastDivision2Form = 4;
enum class DivisionFlag : long { Division1 = 1, Division2 = 2 };

// TEMA class selector TshMethodSel (master cell (123, 2)).
enum class TemaClass : long { B = 1, C = 2, R = 3, None = 4 };

// TEMA letters by the index the input gives them.
enum class FrontHead : long { A = 1, B = 2, C = 3, N = 4, D = 5 };
enum class RearHead : long { L = 1, M = 2, N = 3, P = 4, S = 5, T = 6, U = 7, W = 8 };
enum class Shell : long {
    E = 1,
    F = 2,
    G = 3,
    H = 4,
    J = 5,
    K = 6,  // kettle
    X = 7,
    V = 8,     // vapor belt
    J2 = 9,    // J, second form
    AsE = 10,  // treated as E
};

// Input TubeBundleSwitch.
enum class TubeBundle : long { None = 2 };  // a unit without a tube bundle

// Input EstimatingFlag: the value that asks for the estimating-run geometry.
inline constexpr long kEstimatingRun = 9;

// Tube kind (input TubeKind): 1 plain tube; 2 to 10 finned tubes of the fin density table.
enum class TubeKind : long { Plain = 1 };

// Baffle type (input BaffleType, master cell (39, 1)).
enum class Baffle : long {
    SingleSegmental = 1,
    DoubleSegmental = 2,
    TripleSegmental = 3,
    NoCutLines = 4,       // a baffle or support plate without cut lines
    NoTubesInWindow = 5,  // single segmental with no tubes in the window
    None = 8,             // no baffles
    NoMaterial = 9,       // takes no default baffle material
};
// Baffle orientation (input BaffleOrientation): the direction of the cut lines.
enum class BaffleOrientation : long { Horizontal = 1, Vertical = 2, At45Degrees = 3 };

// Nozzles: flow and location codes (inputs NozzleFlow, NozzleLocation). Locations 3 to 7
// lie along the shell, from the front end to the rear end.
enum class NozzleFlow : long { Inlet = 1, Outlet = 2 };
enum class NozzleLocation : long {
    FrontCover = 1,  // axial, on the front cover
    FrontHead = 2,
    ShellFrontEnd = 3,
    ShellFrontQuarter = 4,
    ShellMiddle = 5,
    ShellRearQuarter = 6,
    ShellRearEnd = 7,
    RearHead = 8,
    RearCover = 9,  // axial, on the rear cover
};

// Material numbers: 1 is the default material of every component.
inline constexpr float kDefaultMaterial = 1.0f;
// Reference materials of the DIN flange pressure stages: up to PN 16, and from PN 25 on.
inline constexpr float kDinReferenceMaterialLow = 3003.0f;
inline constexpr float kDinReferenceMaterialHigh = 3670.0f;
// The material whose B16.5 group 5 rating is posted with a note under ASME rules.
inline constexpr float kRatingNoteMaterial = 7866.0f;

// Material data (MatProp) of property code 1: group codes and type indices the shared
// helpers test.
inline constexpr long kPipeGroupA = 1;           // pipe material groups: a diameter without
inline constexpr long kPipeGroupB = 25;          //   a standard pipe size is reported
inline constexpr long kUnbandedGroup = 101;      // plates round to the general length step
inline constexpr long kLastCarbonTypeIndex = 2;  // 1 and 2 carbon and low-alloy steels;
                                                 //   above, the alloys

// Material classes of the material data (MatProp word 4) that the shell rules test; a
// class above 50 is a plate product.
inline constexpr long kEnPipeGroupA = 2;    // the EN data's codes for classes 1 and 25
inline constexpr long kEnPipeGroupB = 26;
inline constexpr long kPlateClass51 = 51;   // plate: the seam check uses the stock plate sizes
inline constexpr long kLastPipeClass = 50;  // a class above this is plate
inline constexpr long kPipeClass102 = 102;  // a further pipe class (nozzle necks)
inline constexpr long kClass200 = 200;      // takes its standard neck wall from the schedules
// Plate-equivalent material of a pipe material without one of its own, by design code
// 1, 2 and 3.
inline constexpr float kPlateEquivalentAsme = 1109.f;
inline constexpr float kPlateEquivalentRuvoz = 2203.f;
inline constexpr float kPlateEquivalentRuvozSecond = 3021.f;
// Material type indices whose butt joints always need full radiography.
inline constexpr long kFullRadiographyType5 = 5;
inline constexpr long kFullRadiographyType8 = 8;

// Shape codes: the type code of a head or cover slot (column 1; 2 to 7) and the shape of
// the maximum allowable pressure formulas (1 to 7).
enum class Shape : long {
    Cylinder = 1,
    Ellipsoidal = 2,
    Torispherical = 3,
    Flat = 4,
    SphericallyDished = 5,
    Conical = 6,
    Hemispherical = 7,  // a sphere
};
// Head type code 21 of a head slot (column 1 of slots 2 and 3), which the joint
// efficiency of its cylinder tests.
inline constexpr long kHeadCode21 = 21;
// Body flange type code 41 (a hubbed flange with the standard hub length and slope).
inline constexpr long kFlangeType41 = 41;
// Body flange type codes of the rigidity check and the full-face gasket: 16, 17, 31 and 32
// ring-only flanges (the loose index alone); 18 to 20 integral flanges whose factor KI is
// 0.2; 16 to 20 and 24 face the gasket from the neck.
inline constexpr long kFlangeType16 = 16, kFlangeType17 = 17, kFlangeType31 = 31,
                      kFlangeType32 = 32;
inline constexpr long kFlangeType18 = 18, kFlangeType20 = 20, kFlangeType24 = 24;
// Further body flange type codes of the flange load analysis: 11 to 14, 18 to 20 and 25 to
// 27 may be designed as integral or loose (the optional pair), 15 is always integral, 18
// to 20 are loose hubs; class 3 types 25 to 27 leave the method open.
inline constexpr long kFlangeType11 = 11, kFlangeType13 = 13, kFlangeType14 = 14,
                      kFlangeType15 = 15, kFlangeType19 = 19, kFlangeType25 = 25,
                      kFlangeType27 = 27;
// Body flange type codes 21 to 23, which the flange report prints as hub flanges as it does
// 11 to 14.
inline constexpr long kFlangeType21 = 21, kFlangeType23 = 23;
// Tubesheet type code 1 (column 1 of slot 11), whose corner joint takes weld type 10.
inline constexpr long kTubesheetType1 = 1;

// Nozzle neck type codes (column 1 of a neck slot) 55 to 57: never treated as pipe; 55
// also takes its standard wall by its own inside diameter.
inline constexpr long kNozzleType55 = 55;
inline constexpr long kNozzleType57 = 57;
// Nozzle neck type code 48: an integrally thickened neck (reinforcement form 1).
inline constexpr long kNozzleType48 = 48;
// Attachment type 13 of a nozzle pad slot: the opening is the neck's outside diameter plus
// the standard clearance and twice the neck's corrosion allowance.
inline constexpr long kAttachmentType13 = 13;
// Nozzle kind (column 8 of a neck slot) 6: exempt from the t_b part of the UG-45 rule.
inline constexpr long kNozzleKindExempt = 6;
// Rear-head type codes 41 to 49 (column 1 of slot 3) keep the cylinder wall in their cell.
inline constexpr long kFirstRearHeadCode4x = 41;
inline constexpr long kLastRearHeadCode4x = 49;
// Cladding option (master cells (24, 10), (25, 10)) 2: the cladding gets no strength credit.
inline constexpr long kCladdingNoCredit = 2;
// UG-16(b) service (inputs Ug16Service): 1 unfired steam boiler (1/4 in minimum), 2
// compressed air, steam and water (3/32 in).
enum class Ug16Service : long { SteamBoiler = 1, AirSteamWater = 2 };
// Check selector of a cylinder design 7: the given-thickness checks are skipped.
inline constexpr long kSkipGivenChecks = 7;
// Metric diameter-band option (RunControl MetricBandOption) 2: round up inside the bands.
inline constexpr long kMetricBandsUp = 2;
// Pipe tolerance option (RunControl PipeToleranceOption) 1: flag a given pipe wall.
inline constexpr long kFlagGivenPipeWall = 1;

// Exchanger kind (master cell (4, 125)).
// Radiography class of a component (1 none, 2 spot, 3 full) and radiography type of a
// side (input ShellSideRadiography, TubeSideRadiography).
enum class Radiography : long { None = 1, Spot = 2, Full = 3 };
enum class RadiographyType : long {
    FullLongSpotCirc = 1,  // longitudinal joints full, circumferential joints spot
    Spot = 2,              // spot radiography of both
};
// Shell joint of a fixed-tubesheet unit (input ShellJointType): up to 2 double-welded
// butt joints (2 with rules of its own), 3 single-welded with a backing strip.
inline constexpr long kShellJoint1 = 1;
inline constexpr long kShellJoint2 = 2;
inline constexpr long kShellJointBackingStrip = 3;
// Cladding switch (master cell (25, 9)): 1 to 3 cladding in use; cladding kind 2 (master
// cell (25, 8)) is left out of the joint raise of a clad component.
inline constexpr long kFirstCladdingSwitch = 1;
inline constexpr long kLastCladdingSwitch = 3;
inline constexpr long kCladdingKind2 = 2;

// Expansion joint in the shell (inputs ExpJointOption, ExpJointType).
inline constexpr long kExpJointInShell = 2;
inline constexpr long kExpJointType1 = 1;

// Pipe schedule options of the standard label data (RunControl words 180 and 169).
enum class CarbonPipeMin : long { Schedule20 = 0, Std = 2, Schedule40 = 3 };
enum class AlloyPipeMin : long { Schedule10S = 1 };

// Pad option of a nozzle pad (master cells 3428 to 3430): with option 2 a pad without an
// admissible pipe wall is flagged (message 54) and gets the wall 9999.
inline constexpr long kPadOptionFlagged = 2;

// Run-mode number of the run-mode digits, and the hand-over mode the input phase takes
// from it.
inline constexpr std::int64_t kRunModeStandard = 2;  // both entry points: hand-over mode 3
inline constexpr std::int64_t kRunModeMaster = 4;    // hand-over mode 1
inline constexpr int kHandoverNone = 0;
inline constexpr int kHandoverMaster = 1;  // the input to unit 63, the program code to the
                                           //   master array
inline constexpr int kHandoverInput = 3;   // the input to unit 61

// Numbers of the messages the calculation section driver posts itself.
namespace msgno {
inline constexpr std::int64_t Edition1998 = 773;       // Note: the 1998 edition is in use
inline constexpr std::int64_t UnitsForCode3 = 471;     // Warning: design code 3, not SI units
inline constexpr std::int64_t TubesheetExceeds = 524;  // Note: a tubesheet value above its limit
inline constexpr std::int64_t HeadCylinder = 509;      // Note: a head cylinder value above its
                                                       //   limit
inline constexpr std::int64_t SaddleFlagged = 46;      // Warning: the saddle step flagged the
                                                       //   saddles (no Division 2 checks)
inline constexpr std::int64_t CoverShapeLimited = 21;  // Note: a type-6 cover value held at 60
inline constexpr std::int64_t TestConditions = 729;    // Note: designed for test conditions
inline constexpr std::int64_t ShellTypeTen = 797;      // Warning: shell type 10 (or input 283)
inline constexpr std::int64_t FrontHeadDForced = 941;  // Warning: a front head D forces a
                                                       //   U-tube arrangement
}  // namespace msgno

// ---- Nozzles, test data, component presence and the cross-component derivations ----
namespace msgno {
inline constexpr std::int64_t NozzleWithoutLocation = 2009;  // Suggestion: a size, no location
inline constexpr std::int64_t StressIndex1AboveLimit = 807;  // Warning: the first pressure
                                                             //   stress index above its limit
inline constexpr std::int64_t StressIndex2BelowLimit = 808;  // Warning: the second pressure
                                                             //   stress index below its limit
inline constexpr std::int64_t ShellCountSet = 457;        // Warning: two to four shells
inline constexpr std::int64_t CladdingWithClass1 = 931;   // Warning: cladding option 1 with
                                                          //   radiography class 1
inline constexpr std::int64_t InletEndRearSet = 881;      // Warning: inlet at the rear end set
inline constexpr std::int64_t InletEndFrontSet = 882;     // Warning: inlet at the front end set
inline constexpr std::int64_t SplitFlowOddBaffles = 883;  // Warning: one baffle less
inline constexpr std::int64_t DoubleSplitBaffles = 884;   // Warning: baffles to a multiple of 4
inline constexpr std::int64_t EndSpacesMismatch = 250;    // Warning: end spaces halved
inline constexpr std::int64_t TubePitchRaised = 181;      // Warning: pitch not above the tube OD
inline constexpr std::int64_t SmallBaffle = 463;          // Warning: baffle below half the shell
inline constexpr std::int64_t FeedbackOption3Off = 741;   // Note: input 147 = 3 cleared
inline constexpr std::int64_t FixedTubesheetHeads = 912;  // Note: the head pair of rule 36
inline constexpr std::int64_t FlangeBelowBolting = 915;   // Warning: flange below its bolting
inline constexpr std::int64_t DivisionForm2Set = 925;     // Note: input 1736 set to 2
inline constexpr std::int64_t Division2ShellClass1 = 926;  // Warning: Division 2 form with
inline constexpr std::int64_t Division2TubeClass1 = 927;   //   radiography class 1
}  // namespace msgno
// ---- The inside floating head ----
namespace msgno {
inline constexpr std::int64_t BackingRingThin = 164;     // Warning: backing ring below its
                                                         //   required thickness
inline constexpr std::int64_t ShellCoverCylTooSmall = 116;  // Warning: the shell cover cylinder
                                                            //   of the given diameter does not
                                                            //   pass over the floating head
}  // namespace msgno
// ---- Flange load analysis ----
namespace msgno {
inline constexpr std::int64_t HubFactorNegative = 334;    // Warning: hub factor F below 0
inline constexpr std::int64_t BoltSpacingRule = 860;      // Warning: inputs 291 = 1, 131 = 2
inline constexpr std::int64_t GivenFlangeOverstressed = 264;  // Warning: a given thickness
                                                              //   fails a stress check
inline constexpr std::int64_t LooseMethodWouldPass = 745;  // Note: the optional flange passes
                                                           //   as loose
inline constexpr std::int64_t NegativeHubThickness = 746;  // Warning: g0 below 0
}  // namespace msgno
// ---- Tubesheet reports ----
namespace msgno {
inline constexpr std::int64_t LigamentEfficiencyOutside = 886;  // Warning: the effective
                                                                //   ligament efficiency mu* is
                                                                //   outside 0.1 to 0.6 (value 1
                                                                //   mu*)
}  // namespace msgno
// ---- Values that cannot be taken, and components that cannot be designed ----
// This engine's own numbers, from 3001 on, apart from the numbered design messages above.
// The component is the one the value or the design belongs to.
namespace msgno {
inline constexpr std::int64_t NoDiameter = 3001;  // Error: a component with a material has no
                                                  //   positive diameter: it is not designed
                                                  //   (value 1 the diameter given)
inline constexpr std::int64_t StressNotTaken = 3002;  // Warning: a given allowable stress below
                                                      //   0 is not taken; the material's
                                                      //   stands (input id, value)
inline constexpr std::int64_t CorrosionNotTaken = 3003;  // Warning: a given corrosion allowance
                                                         //   below 0 is not taken; the default
                                                         //   stands (input id, value)
inline constexpr std::int64_t EfficiencyNotTaken = 3004;  // Warning: a given joint efficiency
                                                          //   below 0 is not taken; the
                                                          //   default stands (input id, value)
inline constexpr std::int64_t BellowsDataMissing = 3012;  // Error: the bellows stiffness of a
                                                          //   fixed tubesheet's expansion joint
                                                          //   is neither given nor designed:
                                                          //   the tubesheet is not designed
inline constexpr std::int64_t BellowsChartCurveMissing = 3130;  // Error: the bellows design
                                                                //   needs a chart curve C2
                                                                //   the installation does not
                                                                //   hold (curve, C2 needed)
inline constexpr std::int64_t InputOutOfRange = 3013;  // Warning: a given value outside the
                                                      //   range any exchanger can have is
                                                      //   not taken; the default stands
                                                      //   (input id, value)
// Error: a material value a design needs is not in the data and was not given; the
// component is not designed (value 1 the material, value 2 the temperature). One number a
// property: allowable stress, yield strength, mean coefficient of thermal expansion,
// modulus of elasticity, tensile strength; and the gasket factor m with the seating stress y
// of a joint's gasket (its bolted joint is not designed).
inline constexpr std::int64_t LackingAllowableStress = 3061;
inline constexpr std::int64_t LackingYieldStrength = 3062;
inline constexpr std::int64_t LackingExpansion = 3063;
inline constexpr std::int64_t LackingModulus = 3064;
inline constexpr std::int64_t LackingTensileStrength = 3065;
// The same Errors of a job in deg C (SI and metric units), whose texts name the unit of the
// temperature they carry: 3061 to 3065 are those of a job in deg F.
inline constexpr std::int64_t LackingAllowableStressCelsius = 3307;
inline constexpr std::int64_t LackingYieldStrengthCelsius = 3308;
inline constexpr std::int64_t LackingExpansionCelsius = 3309;
inline constexpr std::int64_t LackingModulusCelsius = 3310;
inline constexpr std::int64_t LackingTensileStrengthCelsius = 3311;
inline constexpr std::int64_t LackingGasketFactors = 3066;
inline constexpr std::int64_t FlatCoverKindNotTaken = 3071;  // Warning: a head A or L takes a
                                                             //   flat bolted cover; the cover
                                                             //   kind given is not taken (value
                                                             //   1 the kind)
// The inside floating head and its neighbours (3120 to 3129).
inline constexpr std::int64_t FloatBoltingWideSpacing = 3120;  // Error: with wide bolt spacing
                                                               //   (input 1245 = 2) no bolt
                                                               //   size with its spacing
                                                               //   closes the floating-head
                                                               //   joint: the head is not
                                                               //   designed
inline constexpr std::int64_t FloatBoltingNoSize = 3121;  // Error: the bolt table holds no size
                                                          //   with its dimensions from the
                                                          //   starting size on (value 1): the
                                                          //   floating head is not designed
inline constexpr std::int64_t ShellCoverCylWithoutHead = 3122;  // Error: the shell cover
                                                                //   cylinder cannot be sized
                                                                //   over a floating head that
                                                                //   is not designed
inline constexpr std::int64_t FloatingCoverOfHeadW = 3123;  // Note: the floating-head cover
                                                            //   (kind 8) of a rear head W is
                                                            //   taken as the ellipsoidal head
                                                            //   (value 1 the kind taken)
inline constexpr std::int64_t GlandBoltsRaised = 3124;  // Note: the packing gland of a rear
                                                        //   head P takes the TEMA minimum
                                                        //   bolt size (value 1 the table's
                                                        //   size, value 2 the size taken)
inline constexpr std::int64_t ShellCoverKindNotTaken = 3083;  // Warning: a U-tube unit's
                                                              //   shell cover kind it cannot
                                                              //   take is not taken; the
                                                              //   ellipsoidal head (kind 3)
                                                              //   stands (value 1 the kind)
inline constexpr std::int64_t RearCoverKindNotTaken = 3380;  // Warning: a P or W rear head's
                                                             //   cover kind it cannot take is
                                                             //   not taken; the ellipsoidal
                                                             //   head stands
inline constexpr std::int64_t FullFaceGasketRefused = 3110;  // Error: a full-face gasket (input
                                                             //   961 = 1) asked of a joint's
                                                             //   metal gasket: refused, the
                                                             //   joint takes a ring gasket
                                                             //   (value 1 the gasket material,
                                                             //   value 2 the input that gave it)
// A joint whose bolting is short of its required area Am at the design pressure (value 1
// Am, value 2 Ab): Warning, its flanges and bolting are rated at the pressure its bolts
// carry; Error, the bolts cannot seat its gaskets at any pressure and the joint's flanges
// and bolting are not rated (N/D).
inline constexpr std::int64_t JointRatedAtBoltPressure = 3350;
inline constexpr std::int64_t JointBoltsCannotSeat = 3351;
inline constexpr std::int64_t FloatFlangeNoPressure = 3400;  // Error: the floating-head flange
                                                              //   passes at no pressure
inline constexpr std::int64_t JointWithoutBolts = 3401;  // Error: the joint holds no bolt area
inline constexpr std::int64_t DishWithoutThrust = 3402;  // Error: the dish meets the bore at no
                                                          //   real angle (value 1 L, value 2 B)
inline constexpr std::int64_t MdmtNotChecked = 3150;  // Warning: an MDMT is specified (value
                                                      //   1 the shell side's, value 2 the
                                                      //   tube side's) under a design code
                                                      //   whose run works no MDMT
inline constexpr std::int64_t TubesheetMawpNotFormed = 3151;  // Warning: the tubesheet rules of
                                                              //   design code 2 form no MAWP
                                                              //   for the tubesheet
inline constexpr std::int64_t WrcCurvesMissing = 3072;  // Warning: the WRC 107 curves a nozzle
                                                        //   needs are not in the installation:
                                                        //   no local stresses
inline constexpr std::int64_t ShellMeanMetalTempTaken = 3073;  // Note: fixed tubesheets
                                                               //   without a shell-side mean
                                                               //   metal temperature take the
                                                               //   shell-side design
                                                               //   temperature (value 1)
inline constexpr std::int64_t TubeMeanMetalTempTaken = 3074;  // Note: the same, tube side
inline constexpr std::int64_t TubeFlowAtReturnHead = 3075;  // Warning: a tube-side inlet or
                                                            //   outlet at the rear end of a
                                                            //   unit whose even number of
                                                            //   tube passes (value 1) turns
                                                            //   the flow there
inline constexpr std::int64_t BoltSizesWithoutData = 3076;  // Warning: the bolt sizes from
                                                            //   value 1 to value 2 of the
                                                            //   bolt table carry no
                                                            //   dimensions: the joint design
                                                            //   passes over them
// External pressure and cones (3100 to 3109).
inline constexpr std::int64_t ExternalCheckNotMade = 3100;  // Warning: no chart value and no
                                                            //   factor B given: the component's
                                                            //   external-pressure check is not
                                                            //   made and it is not rated for
                                                            //   external pressure (value 1 the
                                                            //   material, value 2 the chart)
inline constexpr std::int64_t ConeBeyondRules = 3101;  // Error: a cone steeper than the
                                                       //   largest half-apex angle its rules
                                                       //   cover is not designed (value 1 the
                                                       //   angle, value 2 the limit)
inline constexpr std::int64_t ConeJunctionShortfall = 3103;  // Warning: a cone-to-cylinder
                                                             //   junction asks a part whose
                                                             //   wall is given for a thicker
                                                             //   wall (value 1) than it has
                                                             //   (value 2): the cone is rated
                                                             //   at what the junction carries
inline constexpr std::int64_t JunctionNeedsBand = 3200;  // Warning: a kettle reducer's
                                                         //   junction holds only with a
                                                         //   reinforcing band (value 1 its
                                                         //   thickness), which the design
                                                         //   does not build: the reducer is
                                                         //   rated at the pressure the
                                                         //   junction carries (value 2)
inline constexpr std::int64_t ConeJunctionNeedsAnalysis = 3102;  // Warning: an ASME cone
                                                                 //   steeper than 30 degrees:
                                                                 //   its junctions need the
                                                                 //   analysis of Appendix
                                                                 //   1-5(g), not made (value 1
                                                                 //   the angle)
// A job's input the run cannot stand on or does not read (value 1 the input id, value 2 its
// value): a design pressure below 0 or beyond any exchanger (Error, component 0: the run
// stops, the default 0 would design and test the side for no pressure); an id no part of
// the engine reads and a coded input outside its codes (Warnings, component 0: the run goes
// on with the value as given).
inline constexpr std::int64_t DesignPressureRefused = 3160;
inline constexpr std::int64_t InputNotRead = 3161;
inline constexpr std::int64_t InputNotACode = 3162;
// Warnings of a record line that holds more fields than its record takes (component 0,
// value 1 the input id): the text after the value is the decimals of a decimal comma (value
// 2 the value so meant: "19,05" is read as 19, meant as 19.05), or other fields (value 2 the
// value read). The run goes on with the value read.
inline constexpr std::int64_t DecimalCommaNotRead = 3302;
inline constexpr std::int64_t FieldsNotRead = 3303;
// A main material the job leaves out or names without data (Errors on the part, value 1 the
// material): the tubes without a material (input 1126) leave the tubes and the tubesheets
// undesigned; the shell without a material, or with one the installation holds no data of
// (input 451), leaves the shell and the parts that stand on its wall or its material
// undesigned, without an Error of the shell's material on each of them.
inline constexpr std::int64_t TubeMaterialMissing = 3163;
inline constexpr std::int64_t ShellMaterialMissing = 3164;
inline constexpr std::int64_t ShellMaterialNoData = 3165;
// Warning on the tubes: the tube count of input 1134 (value 1) is more than the layout holds
// (value 2): the bundle is designed with the tubes that fit.
inline constexpr std::int64_t GivenTubesDoNotFit = 3166;
// Error on the tubes: the tube outside diameter of input 1128 (value 1) leaves no tube in the
// layout of the shell (a diameter in mm in a job in inches): the tubes and the tubesheets are
// not designed, and the bundle counts no tube.
inline constexpr std::int64_t NoTubeInLayout = 3167;
// Parts whose MAWP row would print nothing else than N/A (3170 to 3179): a bolting whose
// flange is not designed and a flange whose wall (the cylinder it sits on, or the cover where
// the joint has no cylinder) is not designed are not designed either (Errors, their rows print
// N/D); an expansion joint, the outer plate of a double tubesheet and a nozzle's jacket are
// designed for their side's design pressure and form no MAWP of their own (Warning).
inline constexpr std::int64_t BoltingFlangeNotDesigned = 3170;
inline constexpr std::int64_t FlangeWallNotDesigned = 3171;
inline constexpr std::int64_t NoMawpFormed = 3172;
inline constexpr std::int64_t NozzleFlangeNoClass = 3174;  // Error: a standard nozzle flange
                                                           //   with no class (none covers its
                                                           //   side, none given) is not rated
inline constexpr std::int64_t TubesheetWallNotDesigned = 3175;  // Error: the shell or channel a
                                                                //   tubesheet is joined to is
                                                                //   not designed
inline constexpr std::int64_t FloatingHeadNotRatedEn = 3173;  // Warning: under EN 13445 the
                                                              //   floating-head flange, its
                                                              //   backing ring and bolting are
                                                              //   not rated (rows N/D)
inline constexpr std::int64_t TubesheetTubesRefused = 3176;  // Error: the tubes' Error 141 or
                                                             //   155 (value 1) leaves the
                                                             //   tubesheet no bundle (rows N/D)
inline constexpr std::int64_t FloatingHeadPartStopped = 3177;  // Error: another part of the
                                                               //   floating head is stopped
                                                               //   (cover without a material,
                                                               //   flange or ring not designed)
inline constexpr std::int64_t KettleMaterialMissing = 3105;  // Error: a kettle shell without
                                                             //   its cylinder's material
inline constexpr std::int64_t BoltedCoverWithoutFlange = 3104;  // Error: a bolted flat cover
                                                                //   whose head makes no flange
inline constexpr std::int64_t CoverFlangeNotDesigned = 3178;  // Error: the flange a bolted
                                                              //   cover sits on is not
                                                              //   designed (rows N/D)
// Error on a cylinder, head or nozzle neck: its given wall (value 1) is no more than its
// corrosion allowance and mill tolerance (value 2): no wall is left once corroded, no MAWP is
// formed and the part is not designed (rows N/D).
inline constexpr std::int64_t WallAllCorrosion = 3192;
// Warnings of the volumes step on the first undesigned pressure part bounding a side: that
// side's volume, surface and fluid weights, and the full and operating weights, print N/D.
inline constexpr std::int64_t ShellSideVolumeNotFormed = 3180;
inline constexpr std::int64_t TubeSideVolumeNotFormed = 3181;
}  // namespace msgno
// ---- Tubes and tubesheets: refused tubes, given plates (3220 to 3239) ----
namespace msgno {
// Error on the tubes: a whole-number tube wall (value 1) of at least half the tube outside
// diameter, read as a BWG gauge, that no gauge of the table lists (input 1129); the tubes are
// refused as with message 141.
inline constexpr std::int64_t TubeWallNoGauge = 3220;
// Error on a fixed tubesheet: its given plate (value 1), below the TEMA thickness (value 2),
// holds no share of the design pressures by the TEMA rules (their minimum, the flanged
// extension, the flange moments or the differential expansion alone ask more): not rated
// (rows N/D).
inline constexpr std::int64_t TemaPlateCarriesNothing = 3221;
}  // namespace msgno
// ---- Body flanges and tubesheets (input assignment) ----
namespace msgno {
inline constexpr std::int64_t FacingNeedsRingJoint = 470;  // Warning: facing type 9 (ring joint)
                                                           //   without a ring-joint gasket
inline constexpr std::int64_t MeanMetalTempAlternative = 861;  // Note: the tube-side mean metal
                                                               //   temperature's third source
}  // namespace msgno
// ---- Loose backing rings and bolted flat covers ----
namespace msgno {
inline constexpr std::int64_t CoverMaterialMissing = 236;  // Error: flat cover material 0 with
                                                           //   an allowable missing
inline constexpr std::int64_t RingAllowableMissing = 237;  // Warning: loose ring with neither
                                                           //   material nor allowable
inline constexpr std::int64_t RingTooFlexible = 824;       // Warning: loose ring rigidity
                                                           //   index J above 1
}  // namespace msgno
// Default materials of the body flanges under ASME rules (databank numbers): SA-516 70 plate,
// SA-193 B7 bolting, flat metal jacketed gasket; 1 (the first material code) under the others.
inline constexpr float kDefaultFlangeMaterialAsme = 1109.f;
inline constexpr float kDefaultBoltingMaterialAsme = 1159.f;
inline constexpr float kDefaultGasketMaterialAsme = 1320.f;
inline constexpr float kDefaultMaterialCode = 1.f;
// Ring-joint gaskets of the databank, the gaskets a facing type 9 takes.
inline constexpr float kFirstRingJointGasket = 1327.f;
inline constexpr float kLastRingJointGasket = 1329.f;

// Unit codes of the report's unit-name table.
inline constexpr int kUnitTemperature = 11;  // a temperature (converted with its zero point)

}  // namespace kalvo::code

// ---- Bundle, supports and expansion joint assignment (ASGBDL, FINGEO, ASGEXJ) ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t GaugeNotFound = 704;        // Warning: a tube gauge not in the
                                                          //   table; the default wall is used
inline constexpr std::int64_t PassPartitionForced = 678;  // Warning: pass-partition type set
                                                          //   to 1 (rear head U, 4+ passes)
inline constexpr std::int64_t BaffleCutRange = 368;       // Warning: a triple-segmental cut
                                                          //   out of range
inline constexpr std::int64_t FinTubeOutsideBands = 874;  // Warning: a finned tube diameter
                                                          //   outside the catalogue's bands
inline constexpr std::int64_t ExpJointMaterial = 130;     // Warning: the joint material of a
                                                          //   type 93/193 replaced by code 6
inline constexpr std::int64_t ExpJointNoStainless = 3184;  // Error: code 6 names no joint
                                                           //   material in the job's index
}  // namespace kalvo::code::msgno

// ---- Floating-head covers ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t NoAllowableStress = 233;     // Warning: no allowable stress of the
                                                           //   material (value: its number)
inline constexpr std::int64_t CoverBelowRequired = 269;    // Warning: a given dish-only cover
                                                           //   below the required or minimum
inline constexpr std::int64_t RadiographyRaised = 547;     // Warning: radiography class below
                                                           //   the installation's minimum
inline constexpr std::int64_t CoverBelowExternal = 731;    // Warning: a given formed cover below
                                                           //   the external-pressure requirement
}  // namespace kalvo::code::msgno

// ---- Bundle defaults and partition plates ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t FloatBoltSmall = 240;    // Limit: floating-head bolt below 0.5 in
inline constexpr std::int64_t FloatBoltLarge = 210;    // Limit: floating-head bolt above 4.1 in
inline constexpr std::int64_t PlateBelowRequired = 356;  // Warning: a given partition plate below
                                                         //   the required thickness
inline constexpr std::int64_t PlateBelowMinimum = 753;  // Warning: a given partition plate below
                                                        //   the minimum by size
}  // namespace kalvo::code::msgno

// ---- Bolted joint design ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t FlangeWithoutMaterial = 235;   // Error: a side has no material
inline constexpr std::int64_t NeckBelowRequired = 803;       // Warning: given neck too thin
inline constexpr std::int64_t NozzleFlangeNotInTables = 3261;   // Error: no table flange fits
inline constexpr std::int64_t NozzleNominalNotStandard = 3262;  // Warning: no such pipe size
inline constexpr std::int64_t NozzleNominalOtherPipe = 3263;    // Warning: nominal and neck OD
                                                                //   name two pipes
inline constexpr std::int64_t BuiltNeckBelowRequired = 3260;  // Warning: the neck as built (no
                                                               //   neck given) too thin
inline constexpr std::int64_t Class1GasketPressure = 225;    // Warning: class-1 gasket, high P
inline constexpr std::int64_t GivenWidthDiffers = 194;       // Note: given b differs
inline constexpr std::int64_t GasketWidened = 300;           // Warning: widened against crushing
inline constexpr std::int64_t GasketODBelowID = 676;         // Warning: given OD below the ID
inline constexpr std::int64_t GasketBelowCrushing = 214;     // Warning: narrower than Nmin
inline constexpr std::int64_t GasketStressAboveMax = 766;    // Warning: bolt-up stress too high
inline constexpr std::int64_t GasketNarrowerThanFacing = 323;  // Warning: gasket 2 too narrow
inline constexpr std::int64_t LowSeatingStress = 277;        // Warning: both y below 1000 psi
inline constexpr std::int64_t BoltAreaBelowMinimum = 229;    // Warning: Ab below the least area
inline constexpr std::int64_t BoltsBelowSeating = 212;       // Warning: given flange, Ab below
                                                             //   Wm2 / Sa
inline constexpr std::int64_t BoltStressRaised = 730;        // Note: bolt stress S = load / Ab
inline constexpr std::int64_t NoFeasibleBolting = 244;       // Limit: no bolting gives the area
inline constexpr std::int64_t BoltTableEndNumbered = 936;    // Limit: the bolt table is exhausted
inline constexpr std::int64_t BoltTableEnd = 1;              // Limit: the bolt table is exhausted
inline constexpr std::int64_t BoltAreaShort = 366;           // Warning: final Ab below Am
inline constexpr std::int64_t BoltMarginMissed = 848;        // Warning: given count misses the
                                                             //   bolt-area margin
inline constexpr std::int64_t BoltCircleBelowMinimum = 232;  // Warning: given bolt circle small
inline constexpr std::int64_t BoltCircleBelowWrench = 863;   // Warning: the same, wide spacing
inline constexpr std::int64_t BoltCirclePasses = 261;        // Warning: 16 bolt-circle passes
inline constexpr std::int64_t HubSlopeSteep = 228;           // Error: hub slope above 1/3
}  // namespace kalvo::code::msgno

// ---- Inside floating head ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t CoverWithoutMaterial = 234;   // Error: no cover allowable, no material
inline constexpr std::int64_t GasketNeedsNoClass = 265;     // Error: gasket type 1 under a TEMA class
inline constexpr std::int64_t BoreAboveGasketID = 167;      // Warning: given joint, Bu above Gi
inline constexpr std::int64_t GivenGasketWide = 266;        // Warning: given N above 3 in
inline constexpr std::int64_t BoltCircleSmall = 219;        // Warning: C below the least circle
inline constexpr std::int64_t BoltCircleLarge = 271;        // Warning: C above the largest circle
inline constexpr std::int64_t BoltSpacingSmall = 211;       // Warning: spacing below the minimum
inline constexpr std::int64_t FlangeODSmall = 220;          // Warning: A below C + 2E
inline constexpr std::int64_t GasketODLarge = 221;          // Warning: Go above its limit
inline constexpr std::int64_t GasketWidthAbove3 = 267;      // Warning: N widened above 3 in
inline constexpr std::int64_t BoreInterference = 272;       // Warning: bore meets the bolt holes
inline constexpr std::int64_t FlangeThinForDish = 142;      // Error: T below Tmin of the dish
inline constexpr std::int64_t LeverArmTooLarge = 276;       // Error: given hr too large for T
inline constexpr std::int64_t FlangeBelowRequired = 166;    // Error: given T below the required
inline constexpr std::int64_t CoverRadiographyRaised = 531;  // Warning: cover raised the class
inline constexpr std::int64_t DishFlangeOverstress = 81;    // Warning: dish-only flange overstress
}  // namespace kalvo::code::msgno

// ---- Standard nozzle flanges ----
namespace kalvo::code {
inline constexpr long kFlangeType50 = 50;  // flange type 50, taken as 51
inline constexpr long kFlangeType51 = 51;  // slip-on standard flange (also a nozzle type)
inline constexpr long kFlangeType54 = 54;  // weld-neck standard flange (also a nozzle type)
inline constexpr long kFlangeType57 = 57;  // last standard flange type
}  // namespace kalvo::code
namespace kalvo::code::msgno {
inline constexpr std::int64_t FlangeNoMaterial = 104;    // Warning: a standard nozzle flange
                                                         //   without material
inline constexpr std::int64_t NoFlangeClass = 36;        // Limit: no B16.5 class covers the
                                                         //   pressure
inline constexpr std::int64_t SideClassBelow = 724;      // Warning: the side's nozzle flange
                                                         //   class is below this flange's need
inline constexpr std::int64_t LongNeckNoBore = 702;      // Warning: no bore, no derived wall
inline constexpr std::int64_t LoadedFlangeBelow = 967;   // Limit: allowed pressure under the
                                                         //   nozzle loads below design pressure
inline constexpr std::int64_t LoadedFlangeNoGasket = 970;  // Limit: default nozzle loads and no
                                                           //   gasket circle
}  // namespace kalvo::code::msgno

// ---- Nozzle spacing ----
namespace kalvo::code {
// Head type code 35 (column 1 of slot 2 or 3): an opening in the cover of such a head gets
// neither weld allowance nor zone margin in the spacing check.
inline constexpr long kHeadType35 = 35;
// Shell type code 53 (column 1 of slot 1): the shell fittings do not limit the
// reinforcement zone of a shell nozzle.
inline constexpr long kShellType53 = 53;
}  // namespace kalvo::code
namespace kalvo::code::msgno {
inline constexpr std::int64_t ZonesDoNotFit = 20;       // Warning: two reinforcement zones with
                                                        //   their margins do not fit, or an
                                                        //   opening lies on a shell fitting
inline constexpr std::int64_t OpeningsOverlap = 114;    // Warning: a neighbour's opening
                                                        //   overlaps this one
inline constexpr std::int64_t GivenLimitAbove = 188;    // Warning: the given zone limit exceeds
                                                        //   the reinforcement limit
inline constexpr std::int64_t FlangesInterfere = 341;   // Warning: a neighbour's flange reaches
                                                        //   this nozzle's
}  // namespace kalvo::code::msgno

// ---- Opening reinforcement ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t VeryLargeOpening = 6;      // Warning: 16 lso below the opening
inline constexpr std::int64_t NeckAboveMinimumWall = 7;  // Warning: neck wall above the
                                                         //   minimum-wall limit
inline constexpr std::int64_t PadCutToNeckLength = 171;  // Warning: given pad thicker than the
                                                         //   neck's influence length
inline constexpr std::int64_t HostBelowNeck = 295;       // Error: host OD below the neck OD
inline constexpr std::int64_t ShellLengthNotPositive = 296;  // Error: shell length counted
                                                             //   not positive
}  // namespace kalvo::code::msgno

// ---- Overall dimensions, kettle lengths and the baffle spacing ----
namespace kalvo::code {
// Body flange type codes whose axial allowance has no part outside the joint (E(f) = 0).
inline constexpr std::array<long, 5> kFlangesWithoutOuterAllowance = {14, 41, 42, 54, 55};
// Head cylinder type code whose cover takes the depth of master cell 1729.
inline constexpr long kCylinderType26 = 26;
// Shell type code of the kettle shell of a fixed-tubesheet unit.
inline constexpr long kKettleShellCode60 = 60;
// Cover type codes of the overall dimensions: flat cover 1, the dish of a floating-head
// cover 5 (column 1 of slots 5 to 7).
inline constexpr long kFlatCover1 = 1;
inline constexpr long kShellCover4 = 4;
inline constexpr long kDishCover5 = 5;
// Tubesheet attachment codes (column 5 of slot 12): 2 and 3 change the overall length of a
// fixed-tubesheet unit with a front or rear head of code 32 or 33.
inline constexpr long kAttachment2 = 2;
inline constexpr long kAttachment3 = 3;
inline constexpr long kHeadCode32 = 32;
inline constexpr long kHeadCode33 = 33;
// Nozzle location code of a vapour nozzle on the kettle cylinder (column 5 of a neck slot),
// and the codes placed along the reducer (3, 3 < c < 4) and the straight length (4 to 8).
inline constexpr long kVapourNozzle = 8;
inline constexpr long kReducerNozzle = 3;
inline constexpr long kStraightNozzleFirst = 4;
// Input 1814: value that adds another half shell diameter to a U-tube shell length.
inline constexpr long kInput1814HalfShell = 3;
// RunControl word 4 in the alternative run mode that takes the span and factor of inputs
// 388 and 529.
inline constexpr long kAlternativeRunMode = 2;
// Rear support option (master cell 4039): 1 or above 2, a support plate near the rear end.
inline constexpr long kRearSupportPlate = 1;
}  // namespace kalvo::code
namespace kalvo::code::msgno {
inline constexpr std::int64_t SupportPlateMisfit = 880;  // Warning: support plate distance
                                                         //   below 0 or beyond the end length
inline constexpr std::int64_t KettleCylinderShort = 843;  // Warning: kettle cylinder rings
                                                          //   cover less than the kettle length
inline constexpr std::int64_t KettleReducerShort = 844;   // Warning: the same of the reducer
inline constexpr std::int64_t KettleFrontShellShort = 845;  // Warning: the same of the shell
}  // namespace kalvo::code::msgno

// ---- Baffle holes, the maximum tube span and the floating-head cover flow area ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t BendSpanAboveMax = 760;  // Warning: U-bend span above the
                                                       //   maximum unsupported span
inline constexpr std::int64_t SpanAboveMax = 146;      // Warning: tube span above the maximum
inline constexpr std::int64_t CoverTooShallow = 18;    // Warning: floating-head cover cross-over
                                                       //   area below the required area
inline constexpr std::int64_t ShallowCoverNote = 857;  // Note: with message 18, cover types 3, 5
inline constexpr std::int64_t GrooveTooNarrow = 906;   // Warning: partition groove narrower than
                                                       //   the plate plus its clearance
inline constexpr std::int64_t DefaultLaneTooNarrow = 3156;  // Warning: the layout's own lane,
                                                            //   laid again, still too narrow
inline constexpr std::int64_t NozzlesOverlap = 899;    // Warning: nozzles on the front cover
                                                       //   closer than their radii
}  // namespace kalvo::code::msgno
namespace kalvo::code {
// Default pass partition plate of a channel of pipe or tube material under ASME rules: the
// carbon steel plate kPlateEquivalentAsme below material class 3, SA-240 304 plate from
// class 3 on.
inline constexpr float kAlloyPartitionPlateAsme = 1124.f;
// Rear cover types of a floating head whose cross-over flow area is checked.
inline constexpr std::array<long, 3> kCrossOverCoverTypes = {2, 3, 5};
// Material groups (general data word 4) of pipe and tube: seamless pipe 1, seamless tube 2,
// welded pipe 25, welded tube 26.
inline constexpr std::array<long, 4> kPipeAndTubeGroups = {1, 2, 25, 26};
// Nozzle flange types that take no reinforcing pad.
inline constexpr std::array<long, 2> kPadlessFlangeTypes = {48, 56};
}  // namespace kalvo::code

// ---- Tubesheet step ----
namespace kalvo::code::tsh {
// Type codes of a tubesheet (column 1 of slots 11, 12).
inline constexpr float kTubesheetType1 = 1.f;  // extended as a flange
inline constexpr float kTubesheetType2 = 2.f;
// Body flange type codes the tubesheet rules test.
inline constexpr float kFlangeTypeFirstRing = 30.f;  // 30 to 32: ring-type flanges whose face
inline constexpr float kFlangeTypeLastRing = 32.f;   //   the companion ring gives
inline constexpr float kFlangeType31 = 31.f;         // 31 and 32: the loose ring types that
inline constexpr float kFlangeType32 = 32.f;         //   move the face out by one clearance
inline constexpr float kFlangeType41 = 41.f;         // 41 and 42: the face may come from the
inline constexpr float kFlangeType42 = 42.f;         //   companion diameter (option input 3)
inline constexpr float kFlangeFaceFromCompanion = 3.f;
// Head type codes.
inline constexpr float kHeadType35 = 35.f;             // the head flange (19, 20) gives the diameter
inline constexpr float kChannelRecessHeadFirst = 32.f;  // 32 and 33: channel-side recess or stub
inline constexpr float kChannelRecessHeadLast = 33.f;
inline constexpr float kRearHeadTubeFollowingFirst = 41.f;  // 41 to 49: the rear-head cylinder
inline constexpr float kRearHeadTubeFollowingLast = 49.f;   //   gives the rear diameter
inline constexpr float kRearHeadFloatingFirst = 50.f;       // 50 to 69: floating rear heads
inline constexpr float kRearHeadFloatingLast = 69.f;
inline constexpr float kRearHeadKettle = 80.f;        // above 80: kettle rear heads
inline constexpr float kRearHeadKettleLast = 89.f;    // 81 to 89: 1.5 in minimum thickness
inline constexpr float kFrontHeadType34 = 34.f;  // no bolting moment carried into a U-tube
                                                 //   tubesheet
// Attachment code of a tubesheet to the shell (cell (5, 12)).
inline constexpr float kAttachRecess = 2.f;
inline constexpr float kAttachStub = 3.f;
// Tube joint types with a minimum tubesheet thickness.
inline constexpr long kJointType2 = 2, kJointType7 = 7;  // 2 x 1/4 in + 1/8 in
inline constexpr long kJointType3 = 3, kJointType8 = 8;  // 3 x 1/4 in + 2 x 1/8 in
// Rear head letter index (input 202): 3 no rear joint length, 4 to 8 the joint modes, 7 U
// tube, 4 and 8 the short-span warning.
inline constexpr float kRearIndex3 = 3.f;
inline constexpr float kRearIndexJointFirst = 4.f;
inline constexpr float kRearIndexJointLast = 8.f;
inline constexpr float kRearIndexU = 7.f;
inline constexpr float kRearIndexW = 8.f;
inline constexpr float kRearIndex4 = 4.f;
// Floating-head backing forms that carry the backing data (cell (5, 25)).
inline constexpr float kBackingForm3 = 3.f;
inline constexpr float kBackingForm4 = 4.f;
inline constexpr float kRearCoverType5 = 5.f;  // rear cover type whose backing diameter rules
inline constexpr float kBaffleType5 = 5.f;     // baffle type whose cut bounds the untubed height
inline constexpr float kTshRatingMode = 2.f;   // cell (16, 37): the tubesheets are only checked
}  // namespace kalvo::code::tsh

namespace kalvo::code::msgno {
inline constexpr std::int64_t GrooveDepthsDiffer = 459;    // Warning: both groove inputs, differing
inline constexpr std::int64_t FixedBelowJointLength = 538;  // Warning: fixed front shorter than
                                                            //   the joint length
inline constexpr std::int64_t TshCheckOnlyNote = 856;      // Note: a rule of a check-only tubesheet
inline constexpr std::int64_t RaisedToAnalysisMin = 732;   // Note: raised to the analysis minimum
inline constexpr std::int64_t AnalysisMinAboveFixed = 733;  // Warning: analysis minimum above the
                                                            //   fixed thickness
inline constexpr std::int64_t RaisedForJointLength = 779;  // Note: raised for the joint length
inline constexpr std::int64_t FixedJointTooShort = 806;    // Warning: fixed thickness too short
                                                           //   for the tube joint
inline constexpr std::int64_t FixedTshDiffer = 61;         // Warning: fixed tubesheets differ
inline constexpr std::int64_t ShortSpanAboveHalf = 965;    // Warning: untubed short span above R/2
inline constexpr std::int64_t UntubedGoverns = 775;        // Note: the untubed region governs
inline constexpr std::int64_t FixedBelowUntubed = 754;     // Note: fixed front below the untubed
                                                           //   region thickness
inline constexpr std::int64_t CheckOnlyBelowUntubed = 855;  // Note: check-only thickness below
                                                            //   the untubed region thickness
inline constexpr std::int64_t FixedBelowJointType = 810;   // Warning: below the joint-type minimum
inline constexpr std::int64_t RaisedToJointType = 809;     // Note: raised to the joint-type minimum
inline constexpr std::int64_t LoadCaseAboveLimit = 769;    // Warning: load-case value above limit
inline constexpr std::int64_t LoadCaseAboveSecond = 528;   // Warning: above the second table
inline constexpr std::int64_t ThicknessMargin = 785;       // Warning: thickness margin
inline constexpr std::int64_t TubeToShellNote = 795;       // Note: the tube-to-shell values
inline constexpr std::int64_t CladdingForCorrosion = 3340;  // Note: the cladding takes the place
                                                            //   of the tube-side corrosion
}  // namespace kalvo::code::msgno

// ---- Allowable nozzle loads ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t NozzleLoadsNotCalculated = 355;  // Note: a nozzle outside the
                                                               //   allowable-load method
inline constexpr std::int64_t RadialLoadExceeded = 737;   // Warning: the radial load above the
                                                          //   one allowed with a moment
inline constexpr std::int64_t MomentExceeded = 738;       // Warning: a moment above the one
                                                          //   allowed with the radial load
inline constexpr std::int64_t BetaOutsideTables = 739;    // Note: beta outside 0.05 to 0.5
inline constexpr std::int64_t GammaOutsideTables = 740;   // Note: gamma outside 5 to 300
}  // namespace kalvo::code::msgno

// ---- Local loads by curve-fitted stress factors ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t FitShellLocalMembrane = 811;   // Warning: sigma_S2 above A_S15
inline constexpr std::int64_t FitNozzleLocalMembrane = 812;  // Warning: sigma_N2 above A_N15
inline constexpr std::int64_t FitShellPrimarySecondary = 813;   // Warning: sigma_S1 above A_S3
inline constexpr std::int64_t FitNozzlePrimarySecondary = 814;  // Warning: sigma_N1 above A_N3
inline constexpr std::int64_t FitOutsideValidity = 815;  // Note: host not a cylinder 1-4, an
                                                         //   offset nozzle or a yield ratio
                                                         //   above 0.7
inline constexpr std::int64_t FitTorsionRange = 816;    // Note: with torsion, outside its fit
inline constexpr std::int64_t FitOutsideRange = 817;    // Note: lambda, Gamma or tau outside
                                                        //   the fits
inline constexpr std::int64_t FitSingleTerm = 818;      // Warning: a single term above its
                                                        //   limit while the sum is not
inline constexpr std::int64_t FitEvaluatedOutside = 858;  // Note: 815 or 817 for an evaluated
                                                          //   nozzle
inline constexpr std::int64_t WrcOverstressed = 186;     // Warning: WRC 107 stress intensity
                                                         //   above the allowable
inline constexpr std::int64_t WrcZeroPeak = 347;         // Error: load rating with a peak
                                                         //   intensity of 0
inline constexpr std::int64_t WrcOutOfRange = 357;       // Warning: WRC 107 geometry outside
                                                         //   the curves
inline constexpr std::int64_t WrcSphereRectangular = 541;  // Warning: rectangular attachment
                                                           //   on a sphere taken as square
inline constexpr std::int64_t WrcOutOfRangeFitted = 859;  // Warning: as 357, fitted curves
}  // namespace kalvo::code::msgno

// ---- Support dimensions ----
namespace kalvo::code {
// Support type codes (column 1 of slot 47) that take no default saddle dimensions; meaning
// not given.
inline constexpr std::array<long, 2> kSupportTypesWithoutDimensions = {82, 83};
// Type codes of a vapour belt (column 1 of slot 115): its outside diameter is the diameter
// the saddles carry.
inline constexpr std::array<long, 2> kVapourBeltTypes = {94, 95};
// Shell type codes 60 to 69: kettle shells.
inline constexpr long kKettleShellFirst = 60;
inline constexpr long kKettleShellLast = 69;

// Bellows form (master cell (15, 116)); the joint type code of slot 117 is 90 + the form.
inline constexpr long kBellowsUnreinforced = 3;
inline constexpr long kBellowsReinforced = 4;
inline constexpr long kBellowsToroidal = 6;
inline constexpr long kBellowsTypeBase = 90;
// Input ExpJointType of a bellows: 3 to 5 select the form, 5 the toroidal one.
inline constexpr long kBellowsInputToroidal = 5;
namespace msgno {
inline constexpr std::int64_t BellowsFatigueTemperature = 943;  // Warning: design temperature
                                                                //   above the bellows fatigue
                                                                //   rule's temperature limit
inline constexpr std::int64_t FluedPassLimit = 23;      // Warning: the flanged-and-flued design
                                                        //   passed its pass limit
inline constexpr std::int64_t FluedODAboveLimit = 29;   // Warning: joint outside diameter above
                                                        //   the given limit
inline constexpr std::int64_t FluedShortShell = 95;     // Warning: no shell length left beside
                                                        //   the joint (taken as 1 in)
}  // namespace msgno
}  // namespace kalvo::code

// ---- The TEMA fixed-tubesheet design ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t NoTubeSpan = 3;           // Warning: unsupported tube span not
                                                        //   above 0
inline constexpr std::int64_t TshIterationLimit = 247;  // Limit: the tubesheet thickness did not
                                                        //   settle in 50 passes
// The tube joint loads.
inline constexpr std::int64_t InterfaceOverOtherUnder = 932;  // Warning: the interface pressure
                                                              //   of the method above its limit,
                                                              //   C + D within it
inline constexpr std::int64_t RequiredOverOtherUnder = 933;   // Warning: C + D above the limit,
                                                              //   G + H within it
inline constexpr std::int64_t InterfaceMethodChanged = 934;   // Note: the method was changed
inline constexpr std::int64_t InterfaceOverLimit = 669;       // Warning: interface pressure
                                                              //   above 0.58 Symin
// Stresses of the design without expansion joint (Warning under input 1376 = 1, else Note).
inline constexpr std::int64_t ShellStressWarning = 614;
inline constexpr std::int64_t ShellStressNote = 127;
inline constexpr std::int64_t TubeTensionWarning = 615;
inline constexpr std::int64_t TubeTensionNote = 537;
inline constexpr std::int64_t TubeCompressionWarning = 616;
inline constexpr std::int64_t TubeCompressionNote = 535;
inline constexpr std::int64_t ShellCompressionWarning = 619;
inline constexpr std::int64_t ShellCompressionNote = 128;
// The expansion joint: flags 2 to 5 of the joint design post 41 to 44, flag 6 posts 53.
inline constexpr std::int64_t JointFlag2 = 41;
inline constexpr std::int64_t JointFlag6 = 53;
inline constexpr std::int64_t JointCompression = 135;  // Warning: with joint, a compressive
                                                       //   stress above its allowable
inline constexpr std::int64_t JointTension = 134;      // Warning: with joint, tube tension above
                                                       //   St or shell stress above Ss
inline constexpr std::int64_t JointLoadUntested = 136;  // Warning: tube joint load above the
                                                        //   allowable without test
inline constexpr std::int64_t JointLoadTested = 340;    // Warning: ... with test
inline constexpr std::int64_t JointLoadGiven = 126;     // Warning: joint load above the given
                                                        //   allowable joint load
inline constexpr std::int64_t JointElements = 285;      // Warning: more than one joint element
}  // namespace kalvo::code::msgno
// ---- Zick analysis of a horizontal unit on two saddles ----
namespace kalvo::code {
// Support type of a horizontal unit (master cell (16, 130)) whose supports 3 and 4 take the
// positions of supports 1 and 2; meaning not given further.
inline constexpr long kSupportsFollowType = 4;
// Shell type codes 60 to 63: the saddles sit on the kettle shell cylinder (slot 127).
inline constexpr long kKettleOnCylinderLast = 63;
// Rear head type codes 71, 72, 76 and 77 (U-tube rear heads).
inline constexpr std::array<long, 4> kUTubeRearTypes = {71, 72, 76, 77};
// Rear head type codes 61 to 63 (pull-through floating heads); codes up to 63 give the rear
// end of the Zick analysis no head type.
inline constexpr long kPullThroughRearFirst = 61;
inline constexpr long kPullThroughRearLast = 63;
// Rear head type codes of an inside floating head (above 50, below 70): from 60 on the
// head is pulled through (no backing ring); below 60 it is a split-ring head.
inline constexpr long kInsideFloatingPullThroughFrom = 60;
// Backing ring type codes of the inside floating head (master cell (25, 5)): 1 flat, 2 with
// a lip, 3 and 4 bevelled (3 and above: the rear gaskets carry the groove), 5 its own lip.
inline constexpr long kBackingRingPlain = 1;
inline constexpr long kBackingRingLipped = 2;
inline constexpr long kBackingRingBevel3 = 3;
inline constexpr long kBackingRingBevel4 = 4;
inline constexpr long kBackingRingType5 = 5;
inline constexpr long kBackingRingSecondOnly = 6;  // 4 to 6 take the second thickness
// Arrangement code of the backing ring (master cell (25, 1)): 2 two split rings.
inline constexpr long kTwoSplitRings = 2;
// End type codes of the Zick analysis: 1 ellipsoidal, 2 torispherical, 3 hemispherical;
// the codes of a U-tube bundle's front end (98) and of a kettle's front end (99) give no
// head stress.
inline constexpr float kZickEndEllipsoidal = 1.f;
inline constexpr float kZickEndTorispherical = 2.f;
inline constexpr float kZickEndHemispherical = 3.f;
inline constexpr float kZickEndUTube = 98.f;
inline constexpr float kZickEndKettle = 99.f;
}  // namespace kalvo::code

// ---- The UHX fixed-tubesheet analysis ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t TshNoteTempLimit = 750;     // Note: the tubesheet design
                                                          //   temperature reaches the limit of
                                                          //   its material's notes
inline constexpr std::int64_t LowYieldRatio = 794;        // Warning: tubesheet-to-tube yield
                                                          //   ratio below 0.6
inline constexpr std::int64_t NoExpansionSearch = 796;    // Warning: the differential expansion
                                                          //   search needs a fixed thickness
inline constexpr std::int64_t DiffPressureVacuum = 826;   // Warning: differential-pressure
                                                          //   design with an external pressure
inline constexpr std::int64_t ShortShellBand = 953;      // Warning: the given shell band is
                                                          //   shorter than 1.8 sqrt(Ds ts,1)
}  // namespace kalvo::code::msgno
namespace kalvo::code::uhx {
// Type code 96 of the jacket or joint slots 115 and 116: it switches the expansion-joint
// terms of the fixed-tubesheet analysis.
inline constexpr float kJointSlotType96 = 96.f;
// Tube-to-tubesheet joint types the yield-ratio warning does not apply to.
inline constexpr std::array<long, 3> kNoYieldRatioJoints = {4, 5, 9};
// Material type index whose allowables take the factor 0.8/6.
inline constexpr float kReducedTypeIndex = 11.f;
// Head type code of a conical front or rear head.
inline constexpr float kConicalHead = 25.f;
// Expansion-joint type code (slot 117) of a joint without axial stiffness.
inline constexpr float kJointType91 = 91.f;
// Shell type code 20 (column 1 of slot 1): the shell-side groove of the tubesheet counts.
inline constexpr float kShellGrooveType20 = 20.f;
}  // namespace kalvo::code::uhx
// ---- The double tubesheets ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t DblGapNarrow = 24;        // Suggestion: the given gap width below
                                                        //   1/2 in (12 mm)
inline constexpr std::int64_t DblRingShear = 38;        // Warning: shear of the joining ring
                                                        //   above 0.8 S
inline constexpr std::int64_t DblRingStress = 40;       // Warning: ring stress above 1.5 Sc
inline constexpr std::int64_t DblShellAxial = 55;       // Warning: axial stress of the shell as
                                                        //   joining element above Sc
inline constexpr std::int64_t DblJoinIDSmall = 819;     // Warning: the given inside diameter of
                                                        //   the joining element below the rule's
inline constexpr std::int64_t DblTubeStress = 32;       // Warning (component 38): tube stress of
                                                        //   a double tubesheet above St
}  // namespace kalvo::code::msgno
namespace kalvo::code::tsh {
inline constexpr long kDoubleTshComponent = 211;  // component the double-tubesheet messages
                                                  //   are posted for
// Double-tubesheet types (cell (14, 126)): 2 plates joined by a ring, 3 by the shell, 4
// separate plates.
inline constexpr long kDblRing = 2, kDblShell = 3, kDblSeparate = 4;
inline constexpr float kFrontIndex4 = 4.f;  // front head letter index (input 201) 4
}  // namespace kalvo::code::tsh
// ---- The kettle reducer limits and the external joint analysis rows ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t KettleAngleAbove30 = 919;  // Warning: reducer half-apex angle
                                                         //   above 30 degrees
inline constexpr std::int64_t KettleAngleAbove60 = 920;  // Warning: the same above 60 (Division 2)
inline constexpr std::int64_t KettleLengthRatio = 957;   // Warning: L1/DS outside 0.5 to 1.5
inline constexpr std::int64_t KettleLengthRatioDiv2 = 958;  // Warning: the same (Division 2)
inline constexpr std::int64_t KettleDiameterRatio = 959;    // Warning: DL above 2.17 DS
inline constexpr std::int64_t KettleDiameterRatioDiv2 = 960;  // Warning: the same (Division 2)
inline constexpr std::int64_t JointPrimaryMembrane = 893;  // Warning: a joint row's value 1 or 4
                                                           //   above its allowable
inline constexpr std::int64_t JointPrimaryBending = 894;   // Warning: value 2 or 5 above it
inline constexpr std::int64_t JointPrimaryValue3 = 895;    // Warning: value 3 or 6 above it
inline constexpr std::int64_t JointNoRows = 896;           // Warning: the joint analysis
                                                           //   returned no rows
inline constexpr std::int64_t JointSecondary = 897;        // Warning: value 7 or 8 above SPS
inline constexpr std::int64_t JointSecondaryValue9 = 898;  // Warning: value 9 or 10 above SPS
}  // namespace kalvo::code::msgno

// ---- Saddle and wear-plate sizing ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t SaddleWearPlateThin = 691;  // Warning: the shell's wear plate
                                                          //   thinner than the saddles need
inline constexpr std::int64_t GivenRibsOverstressed = 693;  // Warning: the given rib thickness
                                                            //   fails the column check
inline constexpr std::int64_t BasePlateOverstressed = 694;  // Warning: the base plate check fails
inline constexpr std::int64_t FewerRibs = 695;         // Warning: fewer ribs than the saddle needs
inline constexpr std::int64_t BoltShearOver = 696;     // Warning: shear per anchor bolt above
                                                       //   its capacity
inline constexpr std::int64_t BoltTensionOver = 697;   // Warning: anchor bolt tension above its
                                                       //   capacity
inline constexpr std::int64_t GivenSaddleNarrow = 725;  // Warning: the given saddle width below
                                                        //   the web bending width
inline constexpr std::int64_t GivenWearPlateNarrow = 726;  // Warning: the given wear plate width
                                                           //   below the required one
}  // namespace kalvo::code::msgno

// ---- Standard saddles (component 47) ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t SaddleBeyondStandard = 125;  // Suggestion: the vessel is larger
                                                           //   than the standard saddle table;
                                                           //   its largest saddle is taken
}  // namespace kalvo::code::msgno

// ---- ASME Division 2 saddle analysis (component 47 saddle 1, 48 saddle 2) ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t SaddleSigma1 = 828;     // Warning: |sigma1| above S
inline constexpr std::int64_t SaddleSigma2 = 829;     // Warning: |sigma2| above S
inline constexpr std::int64_t SaddleSigma3 = 830;     // Warning: |sigma3| above S
inline constexpr std::int64_t SaddleSigma4 = 831;     // Warning: |sigma4| above S
inline constexpr std::int64_t SaddleSigma1Sc = 832;   // Warning: compressive sigma1 above Sc
inline constexpr std::int64_t SaddleSigma2Sc = 833;   // Warning: compressive sigma2 above Sc
inline constexpr std::int64_t SaddleSigma3Sc = 834;   // Warning: compressive sigma3 above Sc
inline constexpr std::int64_t SaddleSigma4Sc = 835;   // Warning: compressive sigma4 above Sc
inline constexpr std::int64_t SaddleShellShear = 836;  // Warning: shell shear above tau_a
inline constexpr std::int64_t SaddleHeadShear = 837;  // Warning: head shear above tau_a,h
inline constexpr std::int64_t SaddleHeadStress = 838;  // Warning: sigma5 above 1.25 Sh
inline constexpr std::int64_t SaddleShellBottom = 839;  // Warning: |sigma6| above S6a
inline constexpr std::int64_t SaddleHorn = 840;       // Warning: |sigma7| above 1.25 S
inline constexpr std::int64_t SaddleRingShell = 841;  // Warning: a ring fibre above 1.25 S
inline constexpr std::int64_t SaddleRingFibre = 842;  // Warning: a ring fibre above 1.25 Sring
inline constexpr std::int64_t SaddleCheckNotRun = 3031;  // Warning: a saddle has no shell
                                                         //   thickness, radius, length, saddle
                                                         //   distance or allowable: not checked
inline constexpr std::int64_t SaddleLoadsMissing = 3005;  // Warning: both saddle loads are 0
                                                          //   (no saddle reactions were
                                                          //   formed): no Division 2 saddle
                                                          //   results (value 1 Q1, 2 Q2)
}  // namespace kalvo::code::msgno

// ---- Vertical supports on legs or brackets (component 47) ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t NoStandardBracket = 35;     // Suggestion: no standard bracket size
                                                          //   carries the load; the largest used
inline constexpr std::int64_t AnchorBoltsEnlarged = 879;  // Warning: anchor bolts enlarged
                                                          //   (value 1 the new diameter)
inline constexpr std::int64_t UpliftNotCarried = 822;     // Warning: uplift above the weight and
                                                          //   bolts short of the net uplift
// The bracket check (Warnings). Component 124: the bracket dimensions.
inline constexpr std::int64_t BracketTooLow = 106;     // height in use below the required one
inline constexpr std::int64_t BracketTooThin = 98;     // thickness in use below the required one
inline constexpr std::int64_t SupportPlateThin = 748;  // entered plate of support 47 below the
                                                       //   required bracket thickness
// Component 47.
inline constexpr std::int64_t BracketShellOverstressed = 722;  // combined shell stress / 1.25 above S
inline constexpr std::int64_t LegBasePlateOverstressed = 721;  // entered base plate above 0.9 S6
inline constexpr std::int64_t BracketOverLimit = 823;   // EN bracket load F above F_max
}  // namespace kalvo::code::msgno

// ---- Removable-bundle tubesheet drivers ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t UTubeMawpBelowDesign = 717;  // Warning: the U-tube tubesheet's
                                                           //   MAWP or MAP below its design
                                                           //   pressure
inline constexpr std::int64_t RuvozTshCheck = 92;   // Warning: the RUVOZ-rule check word of a
                                                    //   removable-bundle tubesheet is positive
inline constexpr std::int64_t RuvozTshMoment = 93;  // Warning: a RUVOZ-rule moment check of
                                                    //   the tubesheet is positive
}  // namespace kalvo::code::msgno

// ---- Fixed-tubesheet design drivers ----
namespace kalvo::code::fx {
// Head type codes (column 1 of slots 2, 3) at the tubesheets.
inline constexpr float kHeadNoFlangeFirst = 30.f;  // 30 to 33: no body flange at the tubesheet
inline constexpr float kHeadNoFlangeLast = 33.f;   //   (33 with a flange material reads one)
inline constexpr float kHeadType34 = 34.f;         // the RUVOZ rules read head flange 19 or 20
inline constexpr float kHeadType35 = 35.f;         // the TEMA and UHX data read flange 19 or 20
inline constexpr float kHeadCodeFor35 = 11.f;      // head code passed on for type 35
// Body flange types whose moments come from the loose-ring words.
inline constexpr std::array<float, 4> kLooseFlangeTypes = {16.f, 17.f, 31.f, 32.f};
// Expansion-joint type codes (column 1 of slot 117).
inline constexpr float kJointNone = -1.f;
inline constexpr float kJointChosen = 191.f;       // 0 becomes the chosen flanged-and-flued
inline constexpr float kJointChosenBellows = 193.f;  // or, for the code thickness alone, bellows
inline constexpr float kJointBellowsKind = 4.f;    // bellows form of the chosen bellows
inline constexpr float kJointFirstType = 90.f;     // 90 to 95: a joint of the unit
inline constexpr float kJointLastType = 95.f;
inline constexpr float kJointGivenBellows = 93.f;
inline constexpr float kJointJacket94 = 94.f;
inline constexpr float kJointType96 = 96.f;
inline constexpr float kJointFirstChosen = 190.f;  // 190 to 193: chosen by the design
inline constexpr float kJointLastChosen = 193.f;
inline constexpr float kJointChosenBase = 190.f;
inline constexpr float kJointBase = 90.f;
inline constexpr float kJointJacketBase = 93.f;
inline constexpr float kJointChosenLimit = 100.f;
inline constexpr std::array<float, 3> kJointPropKinds = {3.f, 4.f, 6.f};  // kinds whose material
inline constexpr float kJointLowClassMaterial = 1123.f;  //   of class 2 or less becomes 1123
inline constexpr float kJointLowClass = 2.f;
// Material groups of pipe products (general data word 4).
inline constexpr long kPipeGroupSeamless = 1;
inline constexpr long kPipeGroupWelded = 25;
// Tubesheet method selector TSCO (cell (123, 14)).
inline constexpr long kTscoLarger = 0, kTscoCode = 1, kTscoTema = 2, kTscoLargerToo = 3,
                      kTscoSmaller = 4;
// Design-code families (run control word 24).
inline constexpr long kFamilyAsme = 1, kFamilyEn = 4;
// Double tubesheet type (cell (126, 14)) whose plates are designed one by one.
inline constexpr float kDoublePerPlate = 4.f;
// Ambient temperatures: 70 deg F; 20 deg C above family 1.
inline constexpr float kAmbientF = 70.f;
inline constexpr float kAmbientOtherCodes = 20.f;
inline constexpr float kFlangeDAllowanceIn = 0.125f;  // added to the flange value D, in inches
// Shell type codes 60 to 69 (shell of segments) and input 203 = 8 (the outer-cylinder
// thickness 0 stays 0); input 150 = 2 (a joint without outer cylinder: -1 becomes 0).
inline constexpr float kShellSegmentsFirst = 60.f, kShellSegmentsLast = 69.f;
inline constexpr float kShellTypeKeepsOuter = 8.f;
inline constexpr float kNoOuterCylinder = 2.f;
inline constexpr float kShellFeedbackBand = 2.f;  // input 147: the band demand is passed on
// MawpStore entries of the tube-side pressure case of the front (124) and rear (125) tubesheet.
inline constexpr float kTubeSideEntryFront = 124.f;
}  // namespace kalvo::code::fx
namespace kalvo::code::msgno {
inline constexpr std::int64_t JointChartRange = 58;  // Warning: an expansion-joint chart ratio
                                                     //   out of range in the TEMA calculation
// Warnings of the RUVOZ-rule checks that failed: first and second case set.
inline constexpr std::int64_t RuvozCheckA1 = 90, RuvozCheck40 = 76, RuvozCheck42 = 78,
                              RuvozCheck44 = 82, RuvozCheck46 = 86;
inline constexpr std::int64_t RuvozCheckB2 = 91, RuvozCheck41 = 77, RuvozCheck43 = 80,
                              RuvozCheck45 = 84, RuvozCheck47 = 88;
}  // namespace kalvo::code::msgno

// ---- The UHX-13 fixed-tubesheet design iteration ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t UhxThicknessCap = 786;    // Note: the tubesheet thickness passed
                                                        //   its cap; the design stopped
inline constexpr std::int64_t UhxCapFixedCheck = 149;   // Warning: the thickness cap was passed;
                                                        //   the design goes on as a check of a
                                                        //   fixed thickness
}  // namespace kalvo::code::msgno

// ---- Body flange joint design: backing flange ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t BackingFlangeThin = 707;  // Warning: the given backing flange
                                                        //   thickness is below the ring minimum
}  // namespace kalvo::code::msgno

// ---- The U-tube tubesheet analysis ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t TshBendingOver = 151;      // Warning: tubesheet bending stress
                                                         //   above its allowable
inline constexpr std::int64_t TshShearOver = 361;        // Warning: tubesheet shear check failed
                                                         //   (the thickness shear requires is
                                                         //   above the tubesheet's)
inline constexpr std::int64_t ChannelAboveSps = 770;     // Warning: channel stress above SPS,c
inline constexpr std::int64_t ChannelStressOver = 526;   // Warning: channel stress check failed
inline constexpr std::int64_t ChannelCreepOver = 850;    // Warning: channel stress above its
                                                         //   allowable in the creep range
}  // namespace kalvo::code::msgno
// ---- The bundle geometry step and the tube layout component hand-over ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t UBendWallThin = 548;      // Warning: the tube wall is below the
                                                        //   wall needed before bending
inline constexpr std::int64_t BaffleCutAboveHalf = 677;  // Warning: a baffle cut above 0.5
inline constexpr std::int64_t Pattern45Lanes = 827;     // Note: 45-degree pattern, lane rule
inline constexpr std::int64_t FewerTubesMultiPass = 756;  // Warning: fewer tubes fit than
                                                          //   required, 4 passes or more
inline constexpr std::int64_t FewerTubes = 152;           // Warning: the same, fewer passes
inline constexpr std::int64_t OuterTubeLimitReduced = 177;  // Warning: the outer tube limit at
                                                            //   entry exceeds the computed one
inline constexpr std::int64_t ComponentTubeCountDiffers = 954;  // Warning: the tube count
                                                                //   differs from the component's
}  // namespace kalvo::code::msgno
// Materials of the bundle defaults (databank numbers).
namespace kalvo::code::bundlemat {
inline constexpr float TieRodCarbon = 1503.f;  // tie rods, material class 1
inline constexpr float TieRodAlloy = 1504.f;   // tie rods, baffles of class 2 or more
// Spacers by the baffle material's class 1 to 10 (design codes other than 2 and 3).
inline constexpr std::array<float, 10> kSpacerByClass = {1403.f, 1404.f, 1408.f, 1425.f, 1434.f,
                                                         1436.f, 1432.f, 1451.f, 1428.f, 1428.f};
inline constexpr float SpacerCode2 = 2701.f;  // design code 2
inline constexpr float SpacerCode3Low = 3402.f, SpacerCode3Mid = 3411.f, SpacerCode3High = 3461.f;
}  // namespace kalvo::code::bundlemat
// ---- Body flange step and flange calculation ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t BodyFlangeNoClass = 198;   // Error: no B16.5 class covers a
                                                         //   standard body flange and its side
                                                         //   has no nozzle rating number
inline constexpr std::int64_t DesignCodeNotice1 = 51;    // Warning: design code 3 notice 1
inline constexpr std::int64_t DesignCodeNotice2 = 52;    // Warning: design code 3 notice 2
inline constexpr std::int64_t GasketFactorApart = 869;   // Note: the gasket factor m differs by
                                                         //   more than 1/4 from the one its
                                                         //   seating stress y suggests
inline constexpr std::int64_t GasketStressOverLimit = 870;  // Warning: the gasket stress of a
                                                            //   clamped tubesheet exceeds the limit
}  // namespace kalvo::code::msgno
// ---- The bellows of the RUVOZ-rule fixed tubesheet ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t RuvozBellowsS2 = 182;       // Warning: plain bellows, S2 above S
inline constexpr std::int64_t RuvozBellowsS3 = 183;       // Warning: plain bellows, S3 above S
inline constexpr std::int64_t RuvozBellowsS3S4 = 184;     // Warning: plain bellows, S3 + S4
                                                          //   above 1.5 S
inline constexpr std::int64_t RuvozBellowsRingS2 = 329;   // Warning: reinforced, reduced S2
                                                          //   above S
inline constexpr std::int64_t RuvozBellowsRingS3 = 330;   // Warning: reinforced, S3 above S
inline constexpr std::int64_t RuvozBellowsRingS3S4 = 331;  // Warning: reinforced, S3 + S4
                                                           //   above 3 S
inline constexpr std::int64_t RuvozBellowsRingStress = 209;  // Warning: ring stress above Sr
inline constexpr std::int64_t RuvozBellowsLife = 190;     // Error: cycle life below the
                                                          //   required life (life, required)
}  // namespace kalvo::code::msgno
namespace kalvo::code::ruvozbel {
inline constexpr float kDefaultRingMaterial = 1176.f;  // ring material when none is given
inline constexpr float kDefaultRequiredLife = 100.f;   // required cycle life when not given
// Joint types whose bellows design is stored under key 118.
inline constexpr float kStoredTypeFirst = 93.f, kStoredTypeLast = 94.f;
}  // namespace kalvo::code::ruvozbel
// ---- The alternative UHX-13 fixed-tubesheet calculation ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t UhxBundleParameterHigh = 89;  // Note: Xa above 16, the thickness
                                                            //   was raised
inline constexpr std::int64_t TubeAxialStressOver = 362;    // Warning: tube axial stress above its
                                                            //   allowable
inline constexpr std::int64_t TubeBucklingOver = 363;     // Warning: compressive tube stress above
                                                          //   the buckling allowable
inline constexpr std::int64_t UhxAltShellChannel = 115;   // Warning: shell or channel stress above
                                                          //   its allowable, given thickness
inline constexpr std::int64_t TubeBucklingGoverns = 286;  // Note: the thickness is governed by
                                                          //   the tube buckling check
}  // namespace kalvo::code::msgno

// ---- The RUVOZ-rule fixed tubesheet ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t RuvozFixThin = 507;  // Warning: the tubesheet thickness fails a
                                                   //   thickness-driving check of the RUVOZ rules
}  // namespace kalvo::code::msgno

// ---- The UHX-14 floating-tubesheet design iteration ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t FltTshRunaway = 749;        // Warning: the tubesheet thickness
                                                          //   reached 10 times the required one
}  // namespace kalvo::code::msgno

// ---- Shell-side and head-side component steps ----
namespace kalvo::code {
// Cover type code 1 (column 1 of a cover slot 5 to 7): no cover is designed.
inline constexpr long kCoverNotDesigned = 1;
// Rear head type codes (column 1 of slot 3) above 50 and below 70: a floating head inside
// the shell (51-59 with its own cover cylinder, 60-69 with the shell cover cylinder that the
// shell step designs).
inline constexpr long kInsideFloatingBelow = 50;
inline constexpr long kInsideFloatingAbove = 70;
inline constexpr long kInsideFloatingCoverCyl = 59;  // above it: the cover cylinder designed
                                                     //   by the shell step
// Cylindrical expansion elements (column 1 of slots 116 and 117).
inline constexpr long kExpansionElement94 = 94, kExpansionElement95 = 95;
// Flat-cover attachment codes: 2 the default; 3 C = 0.33; 3 and 4 keep the cover diameter.
inline constexpr long kAttachDefault = 2;
inline constexpr long kAttachFixedC = 3;
inline constexpr long kAttachKeepD = 4;
// Rear head types whose cover the rear head step does not design: 50 to 80, 11 and 32.
inline constexpr long kRearNoCoverFirst = 50, kRearNoCoverLast = 80;
inline constexpr long kRearNoCoverA = 11, kRearNoCoverB = 32;
// Type code 96 of the jacket slots 115 and 116: a jacket.
inline constexpr long kJacket = 96;
// Jacket and expansion-element type codes 1 to 99 (0 < t < 100) leave the shell's end-weld
// flag alone.
inline constexpr long kNoSeamTypesBelow = 100;
// Body flange type 42, welded without a circumferential butt seam of its component (as 41
// and 54).
inline constexpr long kFlangeType42 = 42;
// Label word 18 of 3 keeps the shell's end-weld flag 0.
inline constexpr long kSeamRuleOff = 3;
// Head type code 8 (column 1 of a head slot): left alone by the head design, as type 1.
inline constexpr long kHeadNotDesigned8 = 8;
// External-pressure shape of the kettle reducer.
inline constexpr float kReducerShape = 8.f;
// Run control word StdStraightFlange of -1: no straight flange.
inline constexpr float kNoStraightFlange = -1.f;
// The whole-cylinder design: head type 26 (column 1 of slots 2 to 4) stores the cylinder
// also under its cover's key; tube kind 2 and above (column 1 of slot 38) is finned; the
// floating nozzle flag cleared by code 2 of cell (1, 29); the mark (record word 15) of the
// copy stored for a cover designed as a cylinder; expansion-element types (column 1 of slot
// 117) that get no TEMA minimum.
inline constexpr long kDoubleRecordType = 26;
inline constexpr long kFinnedTubeFrom = 2;
inline constexpr float kFloatingNozzleClear = 2.f;
inline constexpr float kCoverStoreMark = 8.f;
inline constexpr long kExpTypesNoTema[] = {91, 92, 191, 192};
}  // namespace kalvo::code
namespace kalvo::code::msgno {
inline constexpr std::int64_t ExpansionDiameter = 180;    // Warning: default expansion-element OD
inline constexpr std::int64_t GirthWeld = 66;             // Warning: shell girth weld
inline constexpr std::int64_t ClosureThin = 545;          // Warning: given closure below tc
inline constexpr std::int64_t FloatFlangeTooLarge = 751;  // Warning: floating-head flange does
                                                          //   not fit the shell cover cylinder
inline constexpr std::int64_t BelowExternal = 720;        // Warning: given wall below the thickness
                                                          //   external pressure requires
inline constexpr std::int64_t BelowRequired = 203;        // the given wall below the required one
inline constexpr std::int64_t RingNote = 488;             // Note on the ring component
// Warning on a shell: its stiffening rings are too small for their spacing (value 1): the
// shell is checked over its whole length (value 2) without them.
inline constexpr std::int64_t RingsNotCredited = 3240;
inline constexpr std::int64_t TubeTempLimit = 765;  // Warning: tube temperature below the limit
inline constexpr std::int64_t BandLength = 963;     // Warning: given length below the band
inline constexpr std::int64_t TubeExternal = 97;    // Warning: tube external check
}  // namespace kalvo::code::msgno

// ---- The tubesheet summary of a removable bundle ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t TshSummaryThin = 197;  // Warning: the tubesheet thickness is below
                                                     //   the required thickness (summary pages)
}  // namespace kalvo::code::msgno

// ---- The RUVOZ-rule U-tube tubesheet ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t RuvozUTubeBending = 533;   // Warning: tubesheet bending stress
                                                         //   above 2 S
inline constexpr std::int64_t RuvozUTubeShell = 529;     // Warning: integral shell stress above
                                                         //   1.5 times its allowable
inline constexpr std::int64_t RuvozUTubeChannel = 532;   // Warning: integral channel stress
                                                         //   above 1.5 times its allowable
inline constexpr std::int64_t RuvozUTubeCylinder = 534;  // Warning: stress of the one integral
                                                         //   cylinder above 1.5 times its
                                                         //   allowable
}  // namespace kalvo::code::msgno

// ---- Nozzle flanges and the bolted joint of the axial rear nozzle ----
namespace kalvo::code::nozflange {
// Flange type codes (column 1 of the nozzle flange slot).
inline constexpr long kBore14 = 14;          // bore from the neck's corroded diameter
inline constexpr long kLap31 = 31, kLap32 = 32, kLap53 = 53;  // lap joints with a stub end
inline constexpr long kHub40 = 40, kHub41 = 41, kPipe42 = 42;
inline constexpr long kFirstUndesigned = 43, kLastUndesigned = 49;
inline constexpr long kFirstStandard = 50, kLastSlipOn = 52, kWeldNeck54 = 54;
// Materials.
inline constexpr float kStubCarbon = 1109.f;     // stub end of a carbon-steel neck
inline constexpr float kStubAlloy = 1124.f;      // stub end of an alloy neck
inline constexpr float kJointBolting = 1159.f;   // joint bolting, every design code
inline constexpr float kJointGasket = 1326.f;    // joint gasket
// Material classes whose stub end is of the neck's own material.
inline constexpr float kOwnClassA = 51.f, kOwnClassB = 101.f;
}  // namespace kalvo::code::nozflange

namespace kalvo::code::msgno {
inline constexpr std::int64_t JointDiameterAbove60 = 668;  // Warning: the joint diameter lies
                                                           //   above 60 in; the largest band
}  // namespace kalvo::code::msgno

// ---- Flange calculation: the joint's work record ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t JointNoBoltMaterial = 287;    // Warning: no bolting material
inline constexpr std::int64_t JointNoGasketMaterial = 288;  // Warning: no gasket material
inline constexpr std::int64_t FlangeOnNoWall = 290;         // Error: a flange with a material on a
                                                            //   cylinder (and cover) without one
}  // namespace kalvo::code::msgno

// ---- Nozzle driver: off-axis geometry ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t HillsideOffsetTooLarge = 103;  // Error: the computed hillside
                                                             //   offset plus half the neck
                                                             //   exceeds half the host diameter
}  // namespace kalvo::code::msgno

// ---- Nozzle driver: neck stage ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t NeckOnFlatHostTooLarge = 298;  // Warning: the neck exceeds half the
                                                             //   reference diameter of a flat host
inline constexpr std::int64_t AxialNozzleNoOpeningCheck = 544;  // Note: an axial nozzle in a
                                                                //   host marked 2; no opening
                                                                //   check, weld leg defaulted
}  // namespace kalvo::code::msgno

// Fittings locations.
namespace kalvo::code::msgno {
inline constexpr std::int64_t NozzleNearWeldedTsh = 966;  // Warning: a nozzle edge nearer a welded
                                                          //   tubesheet than 1.8 sqrt(D t)
                                                          //   (value 1 the edge distance, value 2
                                                          //   the limit)
}  // namespace kalvo::code::msgno

// ---- Flange calculation: results of a bolted joint ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t LapRingOverstress = 865;  // Warning: lap ring stress above 0.8 x
                                                        //   the allowable stress
inline constexpr std::int64_t GivenFlangeThin = 9;      // Warning: the given overall flange
                                                        //   thickness leaves less than required
}  // namespace kalvo::code::msgno

// ---- The set-up steps of the calculation section ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t DoubleTubesheet = 60;       // Warning: a double tubesheet
inline constexpr std::int64_t AsmeNonPressurePlate = 62;  // Warning: a plate of limited use
inline constexpr std::int64_t RuvozCategory1 = 70;        // Error: efficiency not allowed in
inline constexpr std::int64_t RuvozCategory2 = 72;        //   construction category 1, 2, 3
inline constexpr std::int64_t RuvozCategory3 = 74;
inline constexpr std::int64_t EqualExpansion = 94;             // Warning: equal shell and tube
                                                               //   expansion, shell raised 0.0001
inline constexpr std::int64_t TubesheetMaterial1176 = 100;     // Warning: a tubesheet of material
                                                               //   1176
inline constexpr std::int64_t NozzleHostMissing = 101;         // Error: the host of a nozzle has no
                                                               //   material
inline constexpr std::int64_t Type25CylinderMissing = 102;     // Error: a nozzle on a type-25 head
                                                               //   whose cylinder has no material
inline constexpr std::int64_t MaterialNoData = 108;            // Error: a material without data
inline constexpr std::int64_t RadiographyBelowWallRule = 122;  // Warning: radiography option 3
inline constexpr std::int64_t SelectorInvalid = 131;         // Error: design-code selector not 1-4
inline constexpr std::int64_t HeadTypeInvalid = 138;         // Error: head type code not valid
inline constexpr std::int64_t TubeWallTooThick = 141;        // Error: tube wall of half the OD
inline constexpr std::int64_t PitchTooSmall = 155;           // Error: tube pitch not above the OD
inline constexpr std::int64_t PartitionMissing = 157;        // Error: no pass partition type
inline constexpr std::int64_t MatingFlanges = 163;           // Error: standard against non-standard
inline constexpr std::int64_t OneSideFullRadiography = 192;  // Note: full radiography, one side
inline constexpr std::int64_t NozzlePosition = 199;          // Warning: nozzle position
inline constexpr std::int64_t NozzleProjectsInShell = 200;   // Warning: a mid-shell nozzle projects
                                                             //   inside (bundle present)
inline constexpr std::int64_t KettlePasses = 216;            // Warning: kettle pass arrangement
inline constexpr std::int64_t RearWLimits = 314;             // Warning: rear head W beyond limits
inline constexpr std::int64_t RearWTemperature = 315;        // Warning: rear head W temperature
inline constexpr std::int64_t RearPPressure = 320;           // Warning: rear head P pressure
inline constexpr std::int64_t TshTemperatureMissing = 325;   // Warning: no tubesheet temperature
inline constexpr std::int64_t BothSidesFullRadiography = 338;  // Note: full radiography, both
inline constexpr std::int64_t PipeTooLarge = 339;              // Warning: the companion material
                                                               //   replaces a pipe too large
inline constexpr std::int64_t ScopeAsme = 508;                 // Note: beyond the ASME scope
// Notes on a design value that is plausible only in another unit (component 0, value 1 the
// input id, value 2 the value): a design pressure above 0 and below the 15 psi where ASME
// VIII Division 1 begins (bar in a US job), and in a job in deg C a design temperature at or
// above the creep limit of a material of its side (the T note of its allowable-stress table:
// deg F in a job in deg C).
inline constexpr std::int64_t PressureBelowDivisionOne = 3304;
// Warning on a nozzle: another nozzle (value 1 the input id of its location) stands at its
// place, at the same location code and angle (value 2 the distance between their axes along
// the wall): their openings overlap, and each is rated alone.
inline constexpr std::int64_t NozzlesAtOnePlace = 3306;
// Warning on a nozzle whose location (value 1 its input id, value 2 the code) puts it on the
// rear head of a unit whose rear head is inside the shell cover (a floating head S, T or W):
// the nozzle stands on the shell cover, on the shell side, and is marked as a shell-side
// nozzle.
inline constexpr std::int64_t NozzleOnShellCover = 3312;
inline constexpr std::int64_t TemperatureInCreepRange = 3305;
inline constexpr std::int64_t ScopeNoBundle = 510;             // Limit: beyond the scope, no bundle
inline constexpr std::int64_t ImpingementPlateSet = 513;       // Warning: impingement plate changed
inline constexpr std::int64_t ImpingementPlateKept = 514;      //   (r = 1, r = 2)
inline constexpr std::int64_t ScopeRuvoz = 673;                // Limit: beyond the RUVOZ scope
inline constexpr std::int64_t ServiceFullRadiography = 727;    // Note: full radiography by service
inline constexpr std::int64_t CastingFullRadiography = 759;    // Warning: a casting under full
                                                               //   radiography
inline constexpr std::int64_t GeneralValueWithJoint = 825;     // Warning: input 281 and the joint
                                                               //   option both 2; (128, 17) cleared
inline constexpr std::int64_t TubesheetExtension = 888;        // Warning: extension and form 1
}  // namespace kalvo::code::msgno

// ---- Post-weld heat treatment and the minimum design metal temperature ----
namespace kalvo::code {
// The side's PWHT code (cells::side::Pwht) as the PWHT check sets it.
inline constexpr float kSidePwhtRequired = 2.f;  // a component of the side needs PWHT
inline constexpr float kSidePwhtGroup4 = 1.f;    // of the shell side: a P-No. 1 group 4
                                                 //   material is on the unit
}  // namespace kalvo::code
namespace kalvo::code::mdmt {
// Impact-test exemption curves as the MDMT entry codes them; 0 when a fixed rule gave the
// temperature.
inline constexpr long FixedRule = 0;
inline constexpr long CurveA = 2;
inline constexpr long CurveB = 3;
inline constexpr long CurveC = 4;
inline constexpr long CurveD = 5;
// The tubesheet code selector (cells::general::TubesheetCodeSel) as the coincident ratio of a
// tubesheet reads its two required thicknesses, the TEMA one first and the UHX one second:
// 1 the second, 2 the first, 3 the larger and 4 (or 0 and below) the smaller of both.
inline constexpr long kTshSecond = 1;
inline constexpr long kTshFirst = 2;
inline constexpr long kTshLarger = 3;
inline constexpr long kTshSmaller = 4;
}  // namespace kalvo::code::mdmt
namespace kalvo::code::msgno {
inline constexpr std::int64_t PwhtRequired = 83;  // Suggestion: the code requires PWHT of the
                                                  //   component
// Notes of the MDMT pass: a PWHT the input gives (of the unit, of the shell side, of the
// tube side) that the code does not require, so that it earns a credit; one the code does
// require; the normalized-material option.
inline constexpr std::int64_t PwhtUnitNoCredit = 866;
inline constexpr std::int64_t PwhtShellNoCredit = 973;
inline constexpr std::int64_t PwhtTubeNoCredit = 974;
inline constexpr std::int64_t PwhtRequiredAnyway = 871;
inline constexpr std::int64_t NormalizedMaterials = 964;
}  // namespace kalvo::code::msgno

// ---- Lifting lugs (all Warnings, for the lug component in hand) ----
namespace kalvo::code::msgno {
inline constexpr std::int64_t LugWeldSmall = 224;      // the weld size in use is below the
                                                       //   size the lug needs
inline constexpr std::int64_t LugPadThin = 227;        // the given pad thickness is below the
                                                       //   thickness needed (needed, given)
inline constexpr std::int64_t LugCapacityShort = 245;  // the lug capacity is below the load of
                                                       //   one lug (capacity, load)
inline constexpr std::int64_t LugPadShort = 867;       // the given pad length is below 1.5 L
inline constexpr std::int64_t LugPadLow = 868;         // the given pad height is below 0.75 L
}  // namespace kalvo::code::msgno

// ---- Skirt of a vertical unit (component 47) ----
namespace kalvo::code {
// Junction of the skirt to the vessel (input 1541): A butt-welded to a cylinder, B on the
// knuckle of the dished end, C lapped on the shell; any other input value is A.
enum class SkirtJunction : long { A = 1, B = 2, C = 3 };
inline constexpr long kSkirtAtFrontEnd = 2;  // input 1636: the skirt carries the front end
inline constexpr long kSkirtNoOpening = 2;   // input 1545: no access opening
}  // namespace kalvo::code
namespace kalvo::code::msgno {
inline constexpr std::int64_t SkirtOverLimit = 910;     // Warning: a skirt stress above its
                                                        //   limit (value 1 the stress, 2 the
                                                        //   limit)
inline constexpr std::int64_t SkirtBoltStress = 916;    // Note: anchor bolt stress above the
                                                        //   allowable (value 1 the stress,
                                                        //   rounded up), or no size settled
inline constexpr std::int64_t SkirtBaseGeometry = 917;  // Warning: base ring or chair geometry
                                                        //   outside its limits
}  // namespace kalvo::code::msgno

// ---- End-of-design checks ----
namespace kalvo::code::msgno {
// The entered wall of a cylinder, with the column-27 value of its slot, below the TEMA
// minimum wall (Warnings; shell, front head, rear head, shell cover cylinder).
inline constexpr std::int64_t ShellBelowTemaWall = 698;
inline constexpr std::int64_t FrontCylBelowTemaWall = 699;
inline constexpr std::int64_t RearCylBelowTemaWall = 700;
inline constexpr std::int64_t ShellCoverCylBelowTemaWall = 701;
inline constexpr std::int64_t FloatHeadRingMisfit = 703;  // Warning: the floating-head flange
                                                          //   and the backing ring differ in
                                                          //   diameter by more than a step
inline constexpr std::int64_t RearTshOverShellID = 705;   // Warning: the rear (floating)
                                                          //   tubesheet is wider than the shell
inline constexpr std::int64_t KettleJunctionNote = 487;   // Note: a kettle reducer junction
                                                          //   flagged by the cone step
// Bolt-up checks of a body flange not met (Warnings): seating, operating, maximum gasket
// stress, flange.
inline constexpr std::int64_t BoltUpSeating = 937;
inline constexpr std::int64_t BoltUpOperating = 938;
inline constexpr std::int64_t BoltUpMaxGasket = 939;
inline constexpr std::int64_t BoltUpFlange = 940;
// Bellows limits of the expansion joint (Warnings, component 117). The stress and life
// numbers 182, 183, 184, 329 and 190 are those of the RUVOZ-rule bellows, which say the same.
inline constexpr std::int64_t BellowsColumnInstability = 684;
inline constexpr std::int64_t BellowsInPlaneInstability = 685;
inline constexpr std::int64_t BellowsPlyTotalForm3 = 686;  // unreinforced bellows
inline constexpr std::int64_t BellowsPlyTotal = 154;       // the other forms
inline constexpr std::int64_t BellowsLengthOverDiameters = 687;
inline constexpr std::int64_t BellowsTooManyPlies = 688;
inline constexpr std::int64_t BellowsHeightOverDiameter = 689;
inline constexpr std::int64_t BellowsRadiusBelowPlies = 690;
inline constexpr std::int64_t BellowsHoopStress = 182;        // S1, S1' or S2 above its limit
inline constexpr std::int64_t BellowsMeridionalStress = 183;  // S3 above S
inline constexpr std::int64_t BellowsMeridionalSum = 184;     // S3 + S4 above Km S
inline constexpr std::int64_t BellowsMemberStress = 329;      // reinforcing member above Sr
inline constexpr std::int64_t BellowsCycleLife = 190;         // allowable below specified cycles
// Notes of the bellows: a check failed (unreinforced, reinforced); the joint type was not
// entered (reinforced, toroidal).
inline constexpr std::int64_t BellowsFailedForm3 = 945;
inline constexpr std::int64_t BellowsFailedForm4 = 946;
inline constexpr std::int64_t BellowsTypeChosenForm4 = 947;
inline constexpr std::int64_t BellowsTypeChosenForm6 = 944;
inline constexpr std::int64_t MaterialReplaced = 643;  // Note: the material the calculation
                                                       //   used replaces the entered one
// The stress summary of the fixed-tubesheet load cases (Warnings; worst value, largest
// allowable).
inline constexpr std::int64_t SummaryShellMembrane = 776;
inline constexpr std::int64_t SummaryShellCompression = 777;
inline constexpr std::int64_t SummaryChannelTotal = 780;
inline constexpr std::int64_t SummaryShellTotal = 793;
inline constexpr std::int64_t SummaryTubeTension = 781;
inline constexpr std::int64_t SummaryTubeCompression = 782;
inline constexpr std::int64_t SummaryTubeCompressionSecond = 876;  // the second variant
inline constexpr std::int64_t SummaryTshBending = 783;
inline constexpr std::int64_t SummaryTshShear = 784;
inline constexpr std::int64_t SummaryJointUntested = 787;
inline constexpr std::int64_t SummaryJointTested = 788;
// Note after them: where the report shows the stresses of those Warnings.
inline constexpr std::int64_t SummaryAnalysisPages = 3132;
// Warning on a tubesheet whose analysis fails those checks at the design pressures while its
// MAWP rows (values 1 and 2: shell side, tube side) lie at or above a design pressure: it is
// not rated (rows N/D).
inline constexpr std::int64_t TshFailsCheckAtDesign = 3222;
// Error on a shell, channel cylinder or the tubes that a check of those load cases names
// (values 1 and 2: the worst value and its allowable) while its row lies at or above its
// side's design pressure: it is not rated either (rows N/D).
inline constexpr std::int64_t PartFailsCheckAtDesign = 3360;
// The load-case groups compared (Warnings, component 0; the two group maxima).
inline constexpr std::int64_t CaseGroupsShellPressure = 789;
inline constexpr std::int64_t CaseGroupsShellMetal = 790;
inline constexpr std::int64_t CaseGroupsTubePressure = 791;
inline constexpr std::int64_t CaseGroupsTubeMetal = 792;
inline constexpr std::int64_t SaddleSizingStress = 692;  // Warning: a saddle stress of the
                                                         //   saddle sizing above its allowable
inline constexpr std::int64_t SaddleThirdStress = 694;   // Warning: a third saddle quantity
                                                         //   against the second allowable
inline constexpr std::int64_t SaddleStressUnchecked = 3112;  // Warning: a saddle stress without
                                                             //   an allowable to check it
inline constexpr std::int64_t LooseRingRigidity = 824;   // Warning: the floating-head loose
                                                         //   ring's rigidity index above 1
inline constexpr std::int64_t JointRatioNegative = 798;  // Warning: the tube joint's thermal
                                                         //   ratio negative
inline constexpr std::int64_t TubePitchBelowWalls = 914;  // Warning: pitch below OD + 2 t
inline constexpr std::int64_t TubeDiameterRatio = 975;    // Warning: OD / ID outside 1.05-1.41
inline constexpr std::int64_t DiffPressures = 728;        // Note: the two side pressures
inline constexpr std::int64_t DiffDesignPressure = 820;   // Note: the differential pressure
inline constexpr std::int64_t TshBelowTemaThickness = 129;  // Warning
inline constexpr std::int64_t WeldedPipeLimits = 851;       // Warning
inline constexpr std::int64_t BoltBelowTemaMinimum = 875;   // Warning: bolt, TEMA minimum
inline constexpr std::int64_t HubbedBodyFlange = 877;       // Warning: flange types 18-20, 25-27
inline constexpr std::int64_t ExtendedTshFlange = 942;      // Warning: flange 17 or 18 against a
                                                            //   tubesheet extended as a flange
inline constexpr std::int64_t JointType10 = 878;            // Warning: tube joint type 10
inline constexpr std::int64_t FloatTshClearance = 904;      // Warning: floating tubesheet and
                                                            //   the outer tube limit
inline constexpr std::int64_t PassPartitionFlange = 968;    // Warning: flange types 51-54
inline constexpr std::int64_t GravityOutsideSaddles = 972;  // Warning
// EN 13445 end checks.
inline constexpr std::int64_t EnFlangeType11Hot = 928;  // Warning: type-11 flange above 370 °C
// The cases of the EN tubesheet block above their limits: tubesheet bending and shear, tube
// axial stress, tube buckling.
inline constexpr std::int64_t EnTshBending = 151;
inline constexpr std::int64_t EnTshShear = 361;
inline constexpr std::int64_t EnTubeAxial = 362;
inline constexpr std::int64_t EnTubeBuckling = 363;
}  // namespace kalvo::code::msgno
namespace kalvo::code::endchk {
// Expansion-joint type codes (column 1 of slot 117) whose bellows record the bellows limits
// read (key 118): the given and the chosen bellows, and the two joint codes 96 and 97.
inline constexpr std::array<float, 4> kBellowsJointTypes = {93.f, 193.f, 96.f, 97.f};
// Bellows form codes of the bellows record.
inline constexpr long kFormUnreinforced = 3;
inline constexpr long kFormReinforced = 4;
inline constexpr long kFormToroidal = 6;
inline constexpr float kMaxPlies = 5.f;
// Bolt-up warning switch (input BoltUpWarnings): on, off; another value follows API 660.
inline constexpr float kBoltUpOn = 2.f;
inline constexpr float kBoltUpOff = 1.f;
inline constexpr float kApi660 = 2.f;  // input Api660: the unit follows API 660
// Nozzle location codes along the shell (shell side): 3 to 7.
inline constexpr long kShellSideFirst = 3;
inline constexpr long kShellSideLast = 7;
// Orientation classes: 1 to 4 for the angles 0, 90, 180, 270 degrees, 0 for any other.
inline constexpr std::array<long, 4> kOrientationAngles = {0, 90, 180, 270};
inline constexpr long kOrientationEntries = 3;  // nozzles kept per side
// Shell type code of a kettle shell (K) whose junction notes are repeated.
inline constexpr float kKettleShellCode = 60.f;
}  // namespace kalvo::code::endchk
namespace kalvo::code::sumchk {
inline constexpr float kDiffDesignOn = 2.f;    // input GeneralValue101 ("DIFF"): on
inline constexpr float kCaseGroupsOn = 2.f;    // input GoverningCasePick: the groups compared
inline constexpr float kRaisedAllowable = 2.f;  // input RaisedAllowableOption: leaves them out
inline constexpr float kExtendedTsh = 1.f;     // input TubesheetExtension: the note is on
// Tubesheet code selector (cells::general::TubesheetCodeSel) of the thickness check: the
// TEMA thickness is compared (2), or with the given-thickness conditions (3).
inline constexpr long kTshTema = 2;
inline constexpr long kTshTemaGiven = 3;
// Tube-to-tubesheet joint types (cells::bundle::TubeJointType) of the tube geometry checks,
// and the joint type of message 878.
inline constexpr long kJointFirstA = 1, kJointLastA = 3;
inline constexpr long kJointFirstB = 6, kJointLastB = 8;
inline constexpr float kJointType10 = 10.f;
// Body flange type codes (column 1 of slots 17 to 23): hubbed types, the pass-partition
// types and the EN type 11.
inline constexpr long kHubFirstA = 18, kHubLastA = 20, kHubFirstB = 25, kHubLastB = 27;
inline constexpr long kPartitionFirst = 51, kPartitionLast = 54;
inline constexpr float kEnType11 = 11.f;
inline constexpr float kTwoPasses = 2.f;
inline constexpr long kNoTemaInput = 9;       // TEMA class input 9: no class
inline constexpr float kRingChecked = 4.f;    // backing-ring code from which the ring is checked
}  // namespace kalvo::code::sumchk

// ---- The MAWP table and the MAWP summary ----
namespace kalvo::code {
// Rear cover type codes (column 1 of slot 6) whose MAWP rows carry the name of slot 122.
inline constexpr float kRearCoverNamedApartFirst = 96.f;
inline constexpr float kRearCoverNamedApartLast = 97.f;
}  // namespace kalvo::code
namespace kalvo::code::msgno {
// Warning: the lowest MAP of a side is below the side's design pressure (and, on the U-tube
// tubesheet, its own MAWP).
inline constexpr std::int64_t SideMawpBelowDesign = 717;
// Warnings on the part that governs a side's MAWP (value 1 the MAWP, value 2 the side's design
// pressure): the unit as designed cannot carry the side's design pressure, and the run is no
// clean one (the host is told).
inline constexpr std::int64_t ShellSideMawpBelowDesign = 3300;
inline constexpr std::int64_t TubeSideMawpBelowDesign = 3301;
// Error on a given bolted flat cover that carries no pressure corroded (value 1 its
// thickness, value 2 the thickness its rules ask with allowance and groove): nothing is left
// under the allowance and groove, or the plate left is thinner than the bolt-up thickness of
// the gasket seating; it is not rated (rows N/D).
inline constexpr std::int64_t CoverCarriesNothing = 3370;
// Error on a part whose own rule, worked at the thickness built, gives no maximum allowable
// pressure at the design temperature (value 1 that thickness): nothing is left under its
// allowances, or the rule gives no pressure for it; it is not rated (rows N/D).
inline constexpr std::int64_t RuleGivesNoPressure = 3420;
}  // namespace kalvo::code::msgno

namespace kalvo::code {
// The rear cover type formed to its crown radius (the forming strain report takes that
// radius for it, the knuckle radius for every other formed cover).
inline constexpr float kCrownFormedRearCover = 5.f;
}  // namespace kalvo::code
namespace kalvo::code::msgno {
// Warnings of the MDMT report: an operating temperature of a side colder than the side's MDMT
// below 0; a specified MDMT colder than the computed one.
inline constexpr std::int64_t OperatingBelowMdmt = 950;
inline constexpr std::int64_t SpecifiedBelowMdmt = 873;
// Warning of the hydrotest report: the tubes' maximum allowable pressure is below the
// shell-side test pressure.
inline constexpr std::int64_t TubesBelowShellTest = 930;
// Note of the forming-strain report: the forming strain of a P-No. 1 part exceeds its limit.
inline constexpr std::int64_t FormingStrainOverLimit = 909;
// Baffles whose count (input 1228) is not given (Notes on the baffles, values the count and
// the spacing taken): the count from the spacing given (input 1231), the count and spacing
// from the unsupported tube span given (input 1241) or from the maximum unsupported span of
// the tubes; and the Error where none can be formed.
inline constexpr std::int64_t BaffleCountFromSpacing = 3320;
inline constexpr std::int64_t BafflesFromGivenSpan = 3321;
inline constexpr std::int64_t BafflesFromMaxSpan = 3322;
inline constexpr std::int64_t NoBaffleSpan = 3323;
// Warning on a part: a count input (value 1 the input id, value 2 its count) that cannot
// fit on its part is not taken and the part takes its default count.
inline constexpr std::int64_t CountDoesNotFit = 3324;
}  // namespace kalvo::code::msgno

// The component part of the detailed report: which components its section drivers print.
namespace kalvo::code::detreport {
// Cover type code 1 (column 1 of slots 5 to 7): a cover the main-component section leaves
// out, except under EN 13445.
inline constexpr float kCoverType1 = 1.f;
// Expansion-joint type index 6 (input ExpJointType) under EN 13445: the joint is selected and
// prints nothing in the main-component section.
inline constexpr float kSilentJointIndex = 6.f;
// Expansion-joint type codes 93 and 96 (column 1 of slot 117): bellows kinds the
// main-component section leaves out.
inline constexpr float kBellowsKind93 = 93.f, kBellowsKind96 = 96.f;
// Flag of a cover whose cylindrical part was designed and stored on its own.
inline constexpr float kCoverWithCylinder = 1.f;
// Tube-to-tubesheet joint types 4 and above are welded: the tubes get the weld pages.
inline constexpr float kFirstWeldedJoint = 4.f;
// Rear head codes (column 1 of slot 3): 41 to 43 (TEMA P) print no page for the rear shell
// flange; 81 to 83 (TEMA W) print it as a part 2 flange.
inline constexpr float kRearHeadPFirst = 41.f, kRearHeadPLast = 43.f;
inline constexpr float kRearHeadWFirst = 81.f, kRearHeadWLast = 83.f;
// Body flanges of type code 48 and above get no flange pages.
inline constexpr float kFlangePagesBelow = 48.f;
// The part of a body flange the flange pages print: the flange alone, or with its mate.
inline constexpr float kFlangePart1 = 1.f, kFlangePart2 = 2.f;
}  // namespace kalvo::code::detreport
