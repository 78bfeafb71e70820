#pragma once
// Words of the run control block RunControl (604 single-precision words, saved whole to
// the unit 69 hand-over file), by the numbers the calculation gives them, and the words of
// the standard data records that the input phase copies into it.

#include <array>

namespace kalvo::rc {

inline constexpr long LengthStep = 1;            // basic rounding step of lengths
inline constexpr long ChangeCodeGuard = 3;       // 2 or more: the change codes are skipped
inline constexpr long UnitsSetUp = 4;            // 1 once the unit set-up has run
inline constexpr long CurrentComponent = 10;     // component slot every message is posted for
inline constexpr long StandardClearance = 2;      // standard clearance (1/8 in | 3 mm)
inline constexpr long MinWeldSize = 19;           // minimum weld size (3/16 in | 5 mm)
inline constexpr long FineStep = 5;               // fine rounding step (1/32 in | 1 mm)
inline constexpr long HeadStraightFlange = 14;    // straight flange of a formed head (2 in |
                                                  //   50 mm; the word PadMargin also reads)
inline constexpr long UnitSystemCopy = 11;       // unit system as set by the calculation driver
inline constexpr long StopFlag = 12;             // 1: the calculation of a joint was stopped
inline constexpr long HandbackClear = 22;        // cleared by the input phase before the save
inline constexpr long FlangeRatingPasses = 23;   // 1: body flanges get their rating passes and
                                                 //   MAWP entries
inline constexpr long DesignCodeCopy = 24;       // working copy of the design-code selector
inline constexpr long SetUpCleared29 = 29;       // cleared by every set-up of the calculation
                                                 //   section; read by its steps
inline constexpr long TextVariant = 28;          // material texts: 2 the second names
inline constexpr long ShellSideVacuum = 8;   // vacuum design pressure of the tube side's
inline constexpr long TubeSideVacuum = 9;    //   counterpart: (129, 2) and (130, 2)
// Side pressures in the stress unit: design 70 and 71, test 72 and 73, external 74 and 75,
// design against the other side's vacuum 76 and 77.
inline constexpr long ShellSideDesignPressure = 70;
inline constexpr long TubeSideDesignPressure = 71;
inline constexpr long ShellSideTestPressure = 72;
inline constexpr long TubeSideTestPressure = 73;
inline constexpr long ShellSideCombinedPressure = 76;
inline constexpr long TubeSideCombinedPressure = 77;
inline constexpr long ShellSideExtPressure = 74;  // external design pressure, shell side
inline constexpr long TubeSideExtPressure = 75;   // external design pressure, tube side
inline constexpr long PipeToleranceOption = 91;   // not positive: a given pipe wall counts at
                                                  //   87.5 %; 1: it is flagged (message 671)
inline constexpr long StdLengthFactor = 31;      // length factor from the standard data's unit
                                                 //   to the run's unit
inline constexpr long Unit51Lines = 40;          // line counter of the local-load report lines
                                                 //   (unit 51)
inline constexpr long OutputSections = 41;      // output sections run (one added by each)
inline constexpr long StopSeenByOutput = 79;     // 1 once the output section saw StopFlag set
inline constexpr long HandbackCleared39 = 39;    // cleared with the geometry hand-back word
inline constexpr long GeometryHandback = 22;     // output section: 3 geometry changed, 2 not
inline constexpr long OutputClearedFirst = 50;   // words 50-56 cleared before the unit 55 save
inline constexpr long OutputClearedLast = 56;
inline constexpr long UnitSystem = 95;           // 1 US customary, 2 SI, 3 metric
inline constexpr long LengthUnitsPerInch = 100;  // 1 in US runs, 25.4 in SI and metric runs;
                                                 //   0 lets reply "3" end the change page
inline constexpr long StdLabFirst = 101;         // record 1 of N_STDLAB lands in words 101-300
inline constexpr long StdLabLast = 300;
// Word n of the standard label record lies in run control word 100 + n.
constexpr long StdLab(long n) { return StdLabFirst - 1 + n; }
// Unit system in which the standard label and material data are stated (word 1 of the
// label record): 1 US customary (lengths in inches), 2 SI (lengths in millimetres).
inline constexpr long StdDataUnitSystem = StdLab(1);
// Flanged-and-flued joints: the factor on S of the flange start allowable, for a joint
// material of type index up to 2 and above 2 (not above 0: the secondary allowable).
inline constexpr long FluedFactorLowType = StdLab(118);   // word 218
inline constexpr long FluedFactorHighType = StdLab(119);  // word 219
// Input assignment (backing flanges): default type of the floating head's backing ring.
inline constexpr long BackingRingTypeLabel = StdLab(94);  // word 194
// The inside floating head: standard clearance around it, the backing ring bevel angle, the
// gasket groove depth and the pass-partition rib arrangement, from the standard labels.
inline constexpr long FloatHeadClearance = StdLab(71);   // word 171: standard data length unit
inline constexpr long BackingRingAngle = StdLab(100);    // word 200: degrees
inline constexpr long FloatGrooveDepth = StdLab(102);    // word 202: standard data length unit
inline constexpr long PassRibArrangement = StdLab(143);  // word 243: 1 or less: half the width
// The weights step: the insulation option of both sides when the job gives none (above 1
// insulated).
inline constexpr long DefaultInsulationOption = StdLab(144);  // word 244
inline constexpr long StdPipeLength = StdLab(29);      // standard length of pipe (standard
                                                       //   data length unit)
inline constexpr long ShopLabourRate = StdLab(34);     // per hour, flange cost estimate
inline constexpr long Class400Allowed = StdLab(42);  // 0: the automatic B16.5 class choice
                                                    //   skips class 400 (takes 600)
inline constexpr long DefaultBoltingStandard = StdLab(67);  // bolting standard when the job
                                                            //   names none
inline constexpr long CurrencyIndex = StdLab(2);  // currency of the installation (1 to 9)
inline constexpr long StainlessPipeMinSchedule = StdLab(69);  // 1: not below 10S
inline constexpr long CarbonPipeMinSchedule = StdLab(80);     // 0: 20, 2: STD, 3: 40
inline constexpr long FlangeSeriesOption = StdLab(139);       // 2: B16.47 series B flanges
                                                              //   for NPS 26 to 60
inline constexpr long MetricBandOption = StdLab(160);  // 260: 2 rounds the TEMA diameter of a
                                                     //   metric shell in the listed bands up
inline constexpr long DefaultRadiography = StdLab(152);  // 252: radiography type of both sides
                                                         //   when 1 or more
inline constexpr long NormalizedLabel = StdLab(129);     // word 229: 1 the installation's carbon
                                                         //   steels are normalized (as input 79)
inline constexpr long TshCodeLabel = StdLab(132);  // word 232: the installation's tubesheet
                                                   //   code selector
inline constexpr long DefaultRigidityOption = StdLab(141);  // word 241: the shop's flange
                                                           //   rigidity option (1 or 2)
inline constexpr long DefaultLoadMethod = StdLab(142);        // word 242: the shop's nozzle
                                                              //   load method
inline constexpr long RingWidthOption = StdLab(123);  // word 223: 2 widens the default support
                                                      //   ring (and its load line) by 100 mm
inline constexpr long StdMtlFirst = 301;  // fifteen 20-word groups of N_STDMTL, 301-600
inline constexpr long StdMtlLast = 600;
inline constexpr long StdMtlGroupWords = 20;
// Thickness group g (1 to 11) of material type index i (1 to 20) is run control word
// 300 + 20 (g - 1) + i.
constexpr long ThicknessGroup(long g, long type) { return StdMtlFirst - 1 + 20 * (g - 1) + type; }
inline constexpr long TurningEfficiency = 601;   // shop turning efficiency (N_STDOPR)
inline constexpr long DrillingEfficiency = 602;  // shop drilling efficiency (N_STDOPR)


// Heads and covers (V_VCOVX): the stress factor and the default head proportions.
inline constexpr long StressFactor = 99;        // the run's stress unit per psi
inline constexpr long HeadEllipseRatio = 164;   // default ellipse ratio D/2h (2)
inline constexpr long HeadCrownPercent = 165;   // default crown radius, % of the diameter (100)
inline constexpr long HeadKnucklePercent = 166; // default knuckle radius, % of the diameter (6)

// Nozzle reinforcement (pressure-area balance).
inline constexpr long PadMargin = 14;        // pad diameter kept beyond the neck side when the
                                             //   pad is shrunk (2 in | 50 mm)
inline constexpr long PadDiameterStep = 16;  // step of the pad diameter (0.5 in | 10 mm); also
                                             //   the step the centre of gravity rounds up to
inline constexpr long StdPadThickness = StdLab(14);  // word 114: standard pad thickness in the
                                                     //   standard data's length unit, 0 none
inline constexpr long PadAsHostWall = StdLab(52);    // word 152: 1 the trial pad takes the host
                                                     //   wall's thickness
inline constexpr long NoShellArea = StdLab(78);      // word 178: 1 the shell counts 0.00001 of
                                                     //   area in the balance
// Nozzle opening check.
inline constexpr long SpecialNeckMaterial = StdLab(15);  // word 115: 1 a neck material of class
                                                         //   100 to 150 is an integrally
                                                         //   thickened neck
inline constexpr long StdInwardProjection = StdLab(75);  // word 175: standard inward projection
                                                         //   of a nozzle neck

// Bolted joint design.
inline constexpr long NoPassRibs = 163;          // 1: no pass-partition ribs on the gaskets
inline constexpr long CrushingNoteOn = 179;      // not 0: the gasket-widened warning is posted
inline constexpr long BoltAreaMargin = 253;      // bolt-area margin factor
inline constexpr long GasketDiameterStep = 248;  // rounding step of gasket diameters (0: the
                                                 //   length step)
inline constexpr long FullFaceRule = 254;        // 2: a full-face gasket keeps its reaction
                                                 //   diameter rule
// Inside floating head.
inline constexpr long FlangeODAllowance = 181;    // > 0: the flange corrosion allowance also
                                                  //   reduces the flange outside diameter
inline constexpr long DefaultBoltSize = 185;      // default bolt diameter (standard data unit)
inline constexpr long DefaultHubLength = 104;    // above 0: default hub length of a hubbed
                                                 //   flange, in standard data length units
inline constexpr long MinGasketWidth = 123;      // minimum gasket width at the lap welds, in
                                                 //   standard data length units (0: 1/2 in)
inline constexpr long MinBoltSizeStd = 137;      // minimum bolt size of the body flanges, in
                                                 //   standard data length units
inline constexpr long BoltTableEndNote = 168;    // 1: the exhausted bolt table posts 936
inline constexpr long FlangeLoadOptionStd = 240;  // 2: flange design bolt load Ab Sa unless
                                                  //   input 139 is 1
inline constexpr long BoltCircleStepRule = 245;  // 2: the bolt circle steps by word 19
inline constexpr long BoltCountMinimum = 176;    // above 0: the least (and starting) bolt count of
                                                 //   a joint and of the floating head
// Figure the hub of an integral flange is chosen by, for material class c (1 to 20):
// 1 machining time, 2 weight, any other value cost.
constexpr long HubFigure(long c) { return 520 + c; }
inline constexpr long LeverThicknessFactor = 177;  // lever (C - G)/2 allowed per unit of flange
                                                   //   thickness (0: 1)

// Tubesheet step: words of the standard label record.
inline constexpr long TshAttachLabel = StdLab(18);    // word 118: default attachment code of a
                                                      //   tubesheet to the shell (2 recess, 3 stub)
inline constexpr long TshRecessLabel = StdLab(19);    // word 119: recess depth (standard data
                                                      //   length unit)
inline constexpr long NoGrooveLabel = StdLab(83);     // word 183: 1 no pass-partition groove
                                                      //   counts in the tube-side allowance
inline constexpr long TshLandLabel = StdLab(103);     // word 203: weld land at the tubesheet
                                                      //   face (standard data length unit)
inline constexpr long TshGrooveLabel = StdLab(104);   // word 204: groove depth (standard data
                                                      //   length unit)
inline constexpr long DefaultFlangeDataOption = StdLab(149);  // word 249: the flange-data
                                                              //   (extension) option when input
                                                              //   1638 is 1
// The bundle geometry step.
inline constexpr long BaffleCorrosionRule = StdLab(155);  // word 255: above 0 a baffle is at
                                                          //   least twice the shell-side allowance
}  // namespace kalvo::rc

// Words of the standard label record itself (record 1 of N_STDLAB, words 1 to 200), for
// the routines that take the record as an argument; word n lies in run control word 100 + n.
namespace kalvo::stdlab {
inline constexpr long kWords = 200;
inline constexpr long DefaultBoltingStandard = 67;  // rc::DefaultBoltingStandard
}  // namespace kalvo::stdlab

// Thickness groups g of rc::ThicknessGroup that plate rounding (ROUG) reads. Band limits
// and the minimum are in the standard data's unit (scaled by word StdLengthFactor), steps
// in the run's unit.
namespace kalvo::thkgroup {
inline constexpr long BandLimit1 = 3;   // upper thickness of band 1
inline constexpr long BandLimit2 = 4;   // upper thickness of band 2
inline constexpr long UsStepBand1 = 5;  // steps of bands 1 to 3 in US customary runs: 5-7
inline constexpr long SiStepBand1 = 8;  // steps of bands 1 to 3 in SI and metric runs: 8-10
inline constexpr long Minimum = 11;     // minimum thickness
}  // namespace kalvo::thkgroup

// Words of record 1 of the standard label data N_STDLAB that the material databanks read
// from the file itself.
namespace kalvo::stdlab {
// Exchange rate of currency k (2 to 9) against currency 1: words 121 to 128.
constexpr long ExchangeRate(long k) { return 119 + k; }
}  // namespace kalvo::stdlab

// Words of record 1 of the standard operating data N_STDOPR.
namespace kalvo::stdopr {
inline constexpr long TurningEfficiency = 305;   // into rc::TurningEfficiency
inline constexpr long DrillingEfficiency = 255;  // into rc::DrillingEfficiency
}  // namespace kalvo::stdopr

// Words of record 1 of the standard material data N_STDMTL.
namespace kalvo::stdmtl {
// First words of the fifteen 20-word groups that fill run control words 301-600, in the
// order of those words.
inline constexpr std::array<long, 15> kRunControlGroups = {1,   81,  501, 521, 541, 561, 581, 601,
                                                           621, 641, 661, 721, 741, 21,  41};
// Stock plate width and length of material type index i (1 to 10).
constexpr long PlateWidth(long i) { return 180 + i; }  // words 181-190
constexpr long PlateLength(long i) { return 200 + i; }  // words 201-210
inline constexpr long kPlateTypes = 10;
}  // namespace kalvo::stdmtl

// ---- Support assignment (ASGSUP) ----
namespace kalvo::rc {
inline constexpr long StandardSaddles = StdLab(114);  // word 214: 1 takes the saddles of the
                                                      //   standard horizontal saddle file
inline constexpr long AddedLoadModeDefault = StdLab(157);  // word 257: 2 the saddles take no
                                                           //   additional longitudinal load
                                                           //   unless the input asks
}  // namespace kalvo::rc

// ---- Vertical supports (V_VERSUP) ----
namespace kalvo::rc {
inline constexpr long MetricBracketForm = StdLab(113);    // word 213: 1 or 2 the bracket form of
                                                          //   the metric bracket table (0 none)
inline constexpr long SupportLoadFromWind = StdLab(130);  // word 230: 1 the vertical supports
                                                          //   add the governing support load
}  // namespace kalvo::rc

// ---- External-pressure charts ----
namespace kalvo::rc {
inline constexpr long PressureFactor = 98;  // 1; 0.006894757 SI; 0.00070307 metric
// Word 135 of the standard label record: what the chart factors do when no chart holds
// the material: 0 no value (message 523), 1 ask for B, 2 B = 0 with the material's modulus.
inline constexpr long ChartFallbackMode = StdLab(135);  // word 235
}  // namespace kalvo::rc

// ---- Floating-head covers ----
namespace kalvo::rc {
inline constexpr long FullRadiographyNeeded = 94;  // set to 1 when the dish-only cover is
                                                   //   thicker than the full-radiography limit
inline constexpr long MinRadiographyClass = StdLab(86);  // word 186: the installation's lowest
                                                         //   radiography class (0: none)
}  // namespace kalvo::rc

// ---- Shop data of the flange cost estimate, per material class c (1 to 20) ----
namespace kalvo::rc {
constexpr long TurningRate(long c) { return 300 + c; }       // turning rate of the class
constexpr long StockForm(long c) { return 320 + c; }         // 3 plate; 4 forging at a price
                                                             //   factor; else forging
constexpr long HubChoice(long c) { return 520 + c; }         // hub chosen by 1 hours, 2 weight,
                                                             //   else cost
constexpr long StockPriceFactor(long c) { return 540 + c; }  // price factor of stock form 4
constexpr long DrillingSpeed(long c) { return 560 + c; }     // drilling speed of the class
inline constexpr long kMaterialClasses = 20;
}  // namespace kalvo::rc

// ---- Standard nozzle flanges ----
namespace kalvo::rc {
inline constexpr long ShellSideDinFlanges = 42;  // 0 none, 1 a DIN slip-on table flange, 2 a DIN
                                                 //   weld-neck table flange on the shell side
inline constexpr long TubeSideDinFlanges = 43;   // the same of the tube side
}  // namespace kalvo::rc

// ---- Support dimensions ----
namespace kalvo::rc {
inline constexpr long SaddleHeightAllowance = StdLab(92);  // word 192: height of the saddle
                                                           //   below the shell (standard data
                                                           //   length unit)
inline constexpr long StandardSaddleTable = StdLab(110);  // word 210: 1 takes the standard
                                                          //   saddle table (design code 3)
}  // namespace kalvo::rc

// ---- The TEMA fixed-tubesheet design ----
namespace kalvo::rc {
inline constexpr long Code3NonFerrousTsh = 44;  // 1: design code 3 with a front tubesheet of
                                                //   material 3000-3999 or 13000-13999
inline constexpr long JointThicknessMult = StdLab(136);  // word 236: above 0, the joint
                                                         //   thickness limit in shell thicknesses
inline constexpr long JointDiameterMultSmall = StdLab(137);  // word 237: above 1, the joint
                                                             //   diameter limit in shell
                                                             //   diameters below 24 in
inline constexpr long JointDiameterMult = StdLab(138);  // word 238: above 1, the same from 24 in
}  // namespace kalvo::rc

// ---- The UHX fixed-tubesheet analysis ----
namespace kalvo::rc {
inline constexpr long StartThickness = 21;      // starting thickness of the tubesheet
                                                //   iterations: 0.5 in, or 12 mm
inline constexpr long UhxThicknessCapFactor = 233;  // multiple of the TEMA thickness the
                                                    //   analysis may reach (10 when not positive)
inline constexpr long UhxCapCount = 234;        // passes at the thickness cap (3 when not
                                                //   positive)
}  // namespace kalvo::rc

// ---- The UHX U-tube tubesheet analysis ----
namespace kalvo::rc {
inline constexpr long UTubeFlangeOption = 249;  // 2: the flanged-extension thickness of the
                                                //   tubesheet at the end of the analysis
}  // namespace kalvo::rc

// ---- Body flange joint design: welds and covers ----
namespace kalvo::rc {
inline constexpr long JointWeldRule = 118;     // 2: the corner-joint rule sizes the side-2 weld
inline constexpr long TwoPassCoverRule = 187;  // 1: a rear flat cover of two passes counts as
                                               //   one without pass partitions
}  // namespace kalvo::rc

// ---- Body flange step ----
namespace kalvo::rc {
inline constexpr long DesignCodeNotice = 198;         // design code 3: 1 or 2 posts notice 51 or 52
inline constexpr long FlangeCorrosionOnThickness = 251;  // 2: the corrosion allowance is added to
                                                         //   the body flange thicknesses
}  // namespace kalvo::rc

// ---- Shell-side and head-side component steps ----
namespace kalvo::rc {
inline constexpr long FlatCoverFactor = StdLab(91);    // word 191: a fixed flat-cover factor C
inline constexpr long QuarterInch = 20;                // a small length: 1/4 in | 6 mm
inline constexpr long ShellSeamFlag = 92;              // the shell's end-weld flag
inline constexpr long FormingMinimum = StdLab(72);     // word 172: minimum forming allowance
                                                       //   (standard data length unit)
inline constexpr long FormingPercent = StdLab(73);     // word 173: forming allowance in % of t
inline constexpr long StdStraightFlange = StdLab(93);  // word 193: straight flange of a formed
                                                       //   head (standard data length unit),
                                                       //   -1 none
// Option words 5 and 6 (RunControl option values): the RUVOZ joint efficiency of the shell
// side and of the tube side (5 + side).
inline constexpr long RuvozEfficiencyOption = 5;
}  // namespace kalvo::rc

// ---- Nozzle flanges ----
namespace kalvo::rc {
inline constexpr long DefaultHubSlope = 105;  // hub slope of a type-41 flange (nozzle or body)
                                              //   not given
}  // namespace kalvo::rc

// ---- Flange calculation: the joint's work record ----
namespace kalvo::rc {
inline constexpr long PassRibSelector = 243;     // run-wide default of the rib selector NP
inline constexpr long UTubeMarkerOff = 212;      // 1: no U-tube marker on the front joints
inline constexpr long FlangeClassBase = 520;     // joint word 13 = this word + material class
}  // namespace kalvo::rc

// ---- Nozzle projection and off-axis geometry ----
namespace kalvo::rc {
inline constexpr long StdNozzleProjection = StdLab(53);  // word 153: standard projection
                                                          //   allowance of a nozzle
inline constexpr long ElevationStep = StdLab(38);  // word 138: rounding step of the nozzle
                                                   //   elevations (standard data length unit)
}  // namespace kalvo::rc

// ---- Fittings locations ----
namespace kalvo::rc {
inline constexpr long NozzleDistanceRuleStd = StdLab(50);  // word 150: standard selector of the
                                                           //   nozzle distance rule (1: no
                                                           //   factor on the neck)
}  // namespace kalvo::rc

// ---- Body flange joints ----
namespace kalvo::rc {
inline constexpr long ThreeEighthsInch =
    7;  // 3/8 in | 9 mm; the gasket thickness of a joint whose gasket
        //   is taken from the baffles
}  // namespace kalvo::rc

// ---- Unit-dependent sizes and factors set once per run ----
namespace kalvo::rc {
inline constexpr long FiveSixteenthsInch = 6;      // 5/16 in | 8 mm
inline constexpr long NineThirtySecondsInch = 13;  // 9/32 in | 7 mm
inline constexpr long OneInch = 38;                // 1 in | 25 mm
inline constexpr long ExchangerKindCopy = 18;      // copy of the exchanger kind (125, 4)
// Label-data factors 32 to 36 (31 is StdLengthFactor; all six start at 1).
inline constexpr long StdMassFactor = 32;       // mass factor from the standard data's unit to
                                                //   the run's
inline constexpr long StdDensityFactorSi = 33;  // both in SI: lb/in3 to kg/mm3
inline constexpr long StdMassFactorSi = 34;     // both in SI: lb to kg
inline constexpr long StdLengthFactorSi = 35;   // both in SI: in to mm
inline constexpr long StdFactorsLast = 36;      // last of the six; meaning not given
inline constexpr long MassFactor = 96;          // lb to kg: 1 | 0.4536
inline constexpr long TempDiffFactor = 97;      // deg C difference to deg F: 1 | 1.8
// Word 231 (word 131 of the standard label record): the default test-pressure method (0 and
// 1 the design pressure, 2 the lowest MAP, 3 the lowest MAWP), when input 1737 gives none. A
// run at the test conditions with a method below 3 also suspends its corrosion allowances.
inline constexpr long TestPressureMethodLabel = StdLab(131);
// Option words 2 to 4 (RunControl option values) under the RUVOZ rules: the tubesheet
// method, and the construction category of the shell side and of the tube side (3 + side).
inline constexpr long RuvozMethodOption = 2;
inline constexpr long RuvozCategoryOption = 3;
}  // namespace kalvo::rc
