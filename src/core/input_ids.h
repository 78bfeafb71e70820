#pragma once

#include <array>
// Interface ids of the job input: the numbers under which the job input file carries each
// value, and the cell of InputCells (and flag of InputGiven) that holds it. Lengths are in
// the job's length unit (in or mm), temperatures in its temperature unit, pressures in its
// pressure unit. A key cell of the not-given marking (NotGivenIds) reads -1 when the job
// gives it as zero and 0 when the job leaves it out; any other cell the job leaves out
// keeps its value (0 in a freshly loaded engine).
//
// One line per id, grouped by component, sorted by number within a group. Ids that run in
// blocks (per nozzle, per tubesheet) are functions of their position.

namespace kalvo::in {

// Ranges of the numeric ids.
inline constexpr long LastGivenId = 5000;    // ids 1-5000: given flags, hand-over copy
inline constexpr long LastScalarId = 12999;  // scalar records set cells 1-12999
inline constexpr long LastCellId = 25000;    // numeric arrays run on up to cell 25000

// General design data and run selectors.
inline constexpr long UnitSystem = 1;  // unit system of the input (code::UnitSystem); the
                                       //   application record of this program sets it
inline constexpr long DesignCode = 2;  // design-code selector DesignCodeSpec (code::DesignCode)
inline constexpr long TubeSideDesignTemp = 6;   // design temperature, tube side; the
                                                //   application record of another program
inline constexpr long ShellSideCorrosion = 13;  // corrosion allowance, shell side (length)
inline constexpr long TubeSideCorrosion = 14;   // corrosion allowance, tube side (length)
// Element counts of the three named lists (job file arrays 15200, 15100, 15300), stored
// as reals: cells 19, 20 and 21.
constexpr long NamedListCount(long list) { return 18 + list; }
inline constexpr long MaterialStandard = 20;  // 4: JIS materials (the cell of the second
                                              //   named list's count)
inline constexpr long EstimatingFlag = 21;    // 9: an estimating run (code::kEstimatingRun);
                                              //   the cell of the third named list's count
inline constexpr long TubeBundleSwitch = 23;  // 2: a unit without a tube bundle
// Per-side option pair of the test data block (inputs 51-74) that goes to master slot 189,
// columns 14 (shell side) and 15 (tube side); what it selects is set where slot 189 is read.
inline constexpr long SideOption189Shell = 67;
inline constexpr long SideOption189Tube = 68;
inline constexpr long ShellBandThickness = 86;  // shell band thickness (length)
inline constexpr long RequiredArea = 115;   // required heat-transfer area, ft2 or m2 (estimating)
inline constexpr long ShellSideFullRadiography = 131;  // 2: full radiography asked for, shell side
inline constexpr long TubeSideFullRadiography = 132;   // 2: full radiography asked for, tube side
inline constexpr long TubesheetShellFeedback = 147;  // 2 or 3: tubesheet results may raise
                                                     //   the shell and send the design back
                                                     //   to the heads
inline constexpr long MinBoltSize = 157;    // minimum bolt size of the body flanges (length)
inline constexpr long VesselOrientation = 209;  // 1 horizontal, 2 vertical (code::Orientation)
inline constexpr long NozzleLoadMethod = 224;   // nozzle load method; above 0 it decides
inline constexpr long SaddleDivision2 = 243;    // 2: ASME Division 2 saddle checks
// Raised allowable stresses for the test conditions: 2 takes a fraction of the yield
// strength at room temperature as the allowable stress (ASME rules), the fraction given in
// percent by RaisedAllowableFactor (0.9 when not given, at most 1).
inline constexpr long RaisedAllowableOption = 1105;
inline constexpr long RaisedAllowableFactor = 1106;
// UG-16(b) service of side 1 (shell, id 1204) or 2 (tube, id 1205): code::Ug16Service.
constexpr long Ug16Service(long side) { return 1203 + side; }
inline constexpr long DivisionFlag = 1109;  // 2: an ASME Division 2 form, else 1 (derived)
inline constexpr long ShellSideService = 1204;  // service of the shell side: 1 unfired steam
                                                //   boiler (radiography settings asked for)
inline constexpr long TubeSideService = 1205;   // the same for the tube side
inline constexpr long LoadMethodOption = 1798;  // nozzle load method option, when given
inline constexpr long DesignLoadOption = 1799;  // 2: combined-load buckling checks
inline constexpr long AsmeDivClass = 1998;  // ASME division and class: 1 Division 1, 2 to 4
                                            //   the Division 2 forms

// Head and shell types (TEMA letters by index).
inline constexpr long FrontHeadType = 201;  // code::FrontHead
inline constexpr long RearHeadType = 202;   // code::RearHead
inline constexpr long ShellType = 203;      // code::Shell

// Radiography of the welded joints, by side.
inline constexpr long ShellSideRadiography = 299;  // radiography type, shell side (0: default)
inline constexpr long TubeSideRadiography = 300;   // radiography type, tube side (0: default)

// Covers: blocks of 30 ids from 251 (front head cover), 301 (rear head or floating-head
// cover), 351 (shell cover) and 401 (kettle reducer).
inline constexpr long FrontCoverMaterial = 252;     // material number
inline constexpr long RearCoverMaterial = 302;      // material number
inline constexpr long ShellCoverMaterial = 352;     // material number
inline constexpr long KettleReducerMaterial = 402;  // material number

// Cylinders: blocks of 25 ids from 451 (shell), 476 (front head cylinder), 501 (rear head
// cylinder), 526 (shell cover cylinder) and 551 (kettle shell cylinder).
inline constexpr long ShellMaterial = 451;               // material number
inline constexpr long ShellOD = 454;                     // outside diameter (length)
inline constexpr long ShellID = 455;                     // inside diameter (length)
inline constexpr long ShellCylinderLength = 457;         // shell cylinder length (length)
inline constexpr long FrontCylinderMaterial = 476;       // material number
inline constexpr long RearCylinderMaterial = 501;        // material number
inline constexpr long ShellCoverCylinderMaterial = 526;  // material number
inline constexpr long KettleCylinderMaterial = 551;      // material number
inline constexpr long KettleOD = 554;                    // kettle shell outside diameter

// Default materials of the body flanges of each group.
inline constexpr long ShellSideFlangeMaterial = 576;  // shell-side group
inline constexpr long HeadSideFlangeMaterial = 588;   // head-side group

// Tubesheets: common inputs, then blocks of 25 ids from 1026 (front) and 1076 (rear).
inline constexpr long TubesheetMaterial = 1002;       // material number
inline constexpr long TubesheetExtension = 1003;      // 1: the tubesheet extends as a flange
inline constexpr long ShellJointType = 1016;          // shell joint of a fixed-tubesheet unit:
                                                      //   up to 2 double-welded, 3 with a
                                                      //   backing strip (code::ShellJoint)
inline constexpr long TubeSideMeanMetalTemp = 1007;   // mean metal temperature, tube side
inline constexpr long ShellSideMeanMetalTemp = 1008;  // mean metal temperature, shell side
inline constexpr long ShellSideTshCorrosion = 1010;   // tubesheet corrosion allowance, shell side
inline constexpr long TubeSideTshCorrosion = 1011;    // tubesheet corrosion allowance, tube side
inline constexpr long FrontTshOD = 1031;              // front tubesheet outside diameter; when
                                                      //   given, the tubesheet step keeps it
inline constexpr long FrontTshShellRecess = 1033;     // shell-side recess or stub (length)
inline constexpr long FrontTshWeldLand = 1035;        // face weld land (length)
inline constexpr long FrontTshGrooveDepth = 1037;     // pass-partition groove depth (length)
inline constexpr long FrontTshChannelRecess = 1039;   // channel-side recess or stub (length)
inline constexpr long RearTshMaterial = 1077;         // material number
inline constexpr long RearTshShellRecess = 1083;      // shell-side recess or stub (length)
inline constexpr long RearTshWeldLand = 1085;         // face weld land (length)
inline constexpr long RearTshGrooveDepth = 1087;      // pass-partition groove depth (length)

// Tubes and bundle.
inline constexpr long RearTubeProjection = 282;    // tube projection at the rear tubesheet
inline constexpr long TubeMaterial = 1126;         // material number
inline constexpr long TubeKind = 1127;             // code::TubeKind (fin density by kind)
inline constexpr long TubeOD = 1128;               // tube outside diameter (length)
inline constexpr long TubeWall = 1129;             // tube wall thickness (length)
inline constexpr long TubeCount = 1134;            // number of tubes
inline constexpr long FrontTubeProjection = 1136;  // tube projection at the front tubesheet
inline constexpr long TubeLength = 1139;           // tube length (length)
inline constexpr long LayoutAngle = 1151;          // tube layout angle: 30, 45, 60 or 90 degrees
inline constexpr long TubePasses = 1152;           // number of tube passes
inline constexpr long TubePitch = 1154;            // tube pitch (length)
inline constexpr long OuterTubeLimit = 1159;       // outer tube limit diameter (length)

// Baffles.
inline constexpr long SupportPlateCount = 1225;  // number of tube support plates of a
                                                 //   kettle or X shell
inline constexpr long BaffleMaterial = 1226;     // material number
inline constexpr long BaffleType = 1227;         // code::Baffle
inline constexpr long BaffleCount = 1228;        // number of baffles
inline constexpr long BaffleCut = 1229;          // baffle cut, percent of the shell diameter
inline constexpr long BaffleOrientation = 1230;  // code::BaffleOrientation
inline constexpr long BaffleSpacing = 1231;      // centre-to-centre baffle spacing (length)

// Bolting.
inline constexpr long BoltWideSpacing = 1245;  // 2: wide bolt spacing (spacing and radial
                                               //   distance of the wide-spacing table)
inline constexpr long BoltingStandard = 1768;  // bolting standard 1 to 6 (change keyword
                                               //   "BOLT"); copied to mcell::BoltingStandard

// Pass-partition plates.
inline constexpr long FrontPartitionPressure = 1256;  // design pressure of the front plates

// Supports.
inline constexpr long SupportBoltHoleDia = 1338;  // base plate bolt hole diameter (length)
inline constexpr long SaddleWearPlateThk = 1346;  // wear plate thickness, saddles (length)
inline constexpr long TubeYieldGiven = 1493;      // yield strength of the tube material, given
inline constexpr long LegWearPlateThk = 1417;     // wear plate thickness, vertical supports

// Expansion joint.
inline constexpr long BellowsEndTangent = 195;      // end tangent length of a bellows
inline constexpr long ExpJointOption = 1376;        // 1 none, 2 the unit has a joint
inline constexpr long ExpJointType = 1377;          // joint type as entered (change code EJTP;
                                                    //   1 with option 2: the shell joint rules
                                                    //   of type 1)
inline constexpr long ExpJointCorrosion = 1384;     // corrosion allowance (EJCA)
inline constexpr long ExpJointOD = 1385;            // outside diameter (EJOD)
inline constexpr long ExpJointInnerFlange = 1388;   // inner straight-flange length (EJFA)
inline constexpr long ExpJointOuterFlange = 1389;   // outer straight-flange length (EJFB)
inline constexpr long ExpJointOuterCylThk = 1391;   // outer cylinder thickness (OCTH)
inline constexpr long ExpJointInnerKnuckle = 1392;  // inner knuckle radius (EJRA)
inline constexpr long ExpJointOuterKnuckle = 1393;  // outer knuckle radius (EJRB)
inline constexpr long ExpJointValue1399 = 1399;     // copied to master cell (14, 119)
inline constexpr long ExpJointValue1400 = 1400;     // copied to master cell (14, 120)

// Lifting lugs.
inline constexpr long LugThickness = 1587;     // lug thickness (length); -1: no lifting lugs
inline constexpr long LugPadThickness = 1594;  // reinforcing pad thickness (length)

// Nozzles: side defaults, then runs over the nozzle number n (1 to 10 are nozzles A to J).
inline constexpr long ShellNozzleNeckMaterial = 1801;    // neck material, shell side
inline constexpr long ShellNozzleFlangeMaterial = 1802;  // flange material, shell side
inline constexpr long TubeNozzleNeckMaterial = 1821;     // neck material, tube side
inline constexpr long TubeNozzleFlangeMaterial = 1822;   // flange material, tube side
constexpr long NozzleFlow(long n) { return 1840 + n; }  // code::NozzleFlow
constexpr long NozzleSize(long n) { return 1855 + n; }  // size, the outside diameter
constexpr long NozzleLocation(long n) { return 1870 + n; }  // code::NozzleLocation
constexpr long NozzleAngle(long n) { return 1885 + n; }  // orientation angle, degrees
constexpr long NozzleNeckThk(long n) { return 604 + n; }    // given neck thickness (length)
constexpr long NozzleNeckNominal(long n) { return 614 + n; }  // nominal neck diameter (length)
// Corrosion allowance of a nozzle neck, by its component number (61 to 70): ids 1688-1697.
constexpr long NozzleNeckCorrosion(long component) { return 1627 + component; }

// Inside floating head.
inline constexpr long BackingRingThickness = 3437;         // backing ring thickness (length)
inline constexpr long FloatingHeadFlangeCorrosion = 3442;  // corrosion allowance of its flange
inline constexpr long BackingRingCorrosion = 3448;         // of its backing ring (both faces)

// Further key cells of the not-given marking, whose meaning lies with the steps that read
// them: the supports block (1358) and the floating-head block (3440-3447).
inline constexpr long NotGivenKey1358 = 1358;
inline constexpr long NotGivenKey3440 = 3440;
inline constexpr long NotGivenKey3441 = 3441;
inline constexpr long NotGivenKey3443 = 3443;
inline constexpr long NotGivenKey3444 = 3444;
inline constexpr long NotGivenKey3445 = 3445;
inline constexpr long NotGivenKey3446 = 3446;
inline constexpr long NotGivenKey3447 = 3447;

// Sufficiency marks: the design application sets them when the job holds enough data to
// run. With run mode 2 one of the first two must be set; with run mode 4 the third.
inline constexpr long SufficientDataA = 4982;
inline constexpr long SufficientDataB = 4983;
inline constexpr long SufficientDataMode4 = 4984;


// Output section.
inline constexpr long ReportLanguage = 24;    // 1, 6, 7 English, 2 German, 3 Spanish, 4 French,
                                              //   5 Italian; 0 leaves the language as it is
inline constexpr long PromptsOff = 121;       // 1: no interactive prompts in the output section
inline constexpr long Api660 = 333;           // 2: the unit is designed to API 660
// The geometry inputs whose change the output section hands back to the host, in order:
// shell outside and inside diameter, ids 5 to 8, front head, rear head and shell types.
inline constexpr std::array<long, 9> kHandbackGeometry = {454, 455, 5, 6, 7, 8, 201, 202, 203};
// Read by the input assignment into the general slots of the master array.
inline constexpr long TshMethod = 3;                   // tubesheet method selector; 9 reads as 4
inline constexpr long RadiographyOption = 4;           // radiography option (general data)
inline constexpr long ShellSideDesignTemp = 5;         // design temperature, shell side
inline constexpr long ShellSideDesignPressure = 7;     // design pressure, shell side
inline constexpr long TubeSideDesignPressure = 8;      // design pressure, tube side
inline constexpr long ShellSideVacuumPressure = 9;     // vacuum design pressure, shell side
inline constexpr long TubeSideVacuumPressure = 10;     // vacuum design pressure, tube side
inline constexpr long ShellSideTestPressure = 11;      // test pressure, shell side ("SSTP")
inline constexpr long TubeSideTestPressure = 12;       // test pressure, tube side ("TSTP")
inline constexpr long ShellSideRadiographyClass = 15;  // radiography class, shell side
inline constexpr long TubeSideRadiographyClass = 16;   // radiography class, tube side
inline constexpr long ShellSidePwht = 17;              // post-weld heat treatment, shell side
inline constexpr long TubeSidePwht = 18;               // post-weld heat treatment, tube side
inline constexpr long TestConditionsFlag = 97;         // 2: the run designs for test conditions
inline constexpr long GeneralValue101 = 101;           // to (11, 6) ("DIFF")
inline constexpr long GeneralValue102 = 102;           // to (10, 6), a pressure
inline constexpr long GeneralValue108 = 108;           // to (130, 11) ("NWLD")
inline constexpr long GeneralValue114 = 114;           // to (29, 1)
inline constexpr long FullWeightPart1 = 116;           // the two parts of the full weight
inline constexpr long FullWeightPart2 = 117;
inline constexpr long ShellStaticHeadSwitch = 118;     // 2: the shell side carries static head
inline constexpr long ShellSideDensityIn = 172;        // fluid densities: shell side in and out,
inline constexpr long TubeSideDensityIn = 173;         //   tube side in and out (lb/ft3, kg/m3)
inline constexpr long ShellSideDensityOut = 174;
inline constexpr long TubeSideDensityOut = 175;
inline constexpr long FrontHeadSwitch = 204;           // front head arrangement switch
inline constexpr long RearHeadSwitch = 205;            // rear head arrangement switch
inline constexpr long FrontHeadOption207 = 207;        // forced to 1 for a front head D
inline constexpr long FloatingHeadLeverArm = 212;      // dish lever arm of a floating-head cover
inline constexpr long UTubeShellCoverSwitch = 213;     // 1: the U-tube rear codes 73 and 74
inline constexpr long ImpingementPresence = 234;       // above 0: an impingement plate
inline constexpr long ShellTypeNote283 = 283;          // 1: message 797
inline constexpr long ShellSidePressureValue = 292;    // pressures to (9, 18) and (10, 18)
inline constexpr long TubeSidePressureValue = 293;
inline constexpr long ShellSideOption585 = 585;        // side options to (123, 3)
inline constexpr long TubeSideOption597 = 597;
inline constexpr long ShellSideTemp587 = 587;          // temperatures of the two sides ("SFDT",
inline constexpr long TubeSideTemp599 = 599;           //   "TFDT")
inline constexpr long DoubleTubesheetType = 1001;      // 2 or more: a double tubesheet
inline constexpr long TubesheetCode = 1023;            // tubesheet code selector ("TSCO")
inline constexpr long ShellSideVacuumTemp = 1102;      // vacuum design temperature, shell side
inline constexpr long TubeSideVacuumTemp = 1103;       // vacuum design temperature, tube side
inline constexpr long PassPartitionOrientation = 1150; // pass-partition orientation
inline constexpr long ImpingementType = 1155;          // impingement plate type as entered
inline constexpr long BaffleValue1157 = 1157;          // to (39, 15); 100 by default
inline constexpr long BaffleValue1219 = 1219;          // to (114, 9)
inline constexpr long FrontPartitionThickness = 1257;  // pass-partition plate thickness
inline constexpr long RearPartitionThickness = 1258;
inline constexpr long ShellStaticHead = 1675;          // given static heads (pressure)
inline constexpr long TubeStaticHead = 1676;
inline constexpr long TubeStaticHeadSwitch = 1677;     // 2: the tube side carries static head
inline constexpr long DivisionForm1736 = 1736;         // 2 under an ASME Division 2 form
// Copied one to one into the general slots (see the assignment's table).
inline constexpr long TubeSideStd1753 = 1753;          // ("TSTO") to (132, 9)
inline constexpr long ShellSideStd1754 = 1754;         // ("SSTO") to (131, 9)
inline constexpr long FrontPlateWidth = 1760;          // ("RBWF") to (44, 12)
inline constexpr long FrontPlateLength = 1759;         // ("RBLF") to (44, 13)
inline constexpr long RearPlateLength = 1761;          // ("RBLR") to (45, 13)
inline constexpr long RearPlateWidth = 1762;           // ("RBWR") to (45, 12)
inline constexpr long EmptyWeight = 1764;
inline constexpr long FullWeight = 1765;
inline constexpr long BundleWeight = 1766;
inline constexpr long NozzleCount1769 = 1769;          // ("NRCL") to (128, 6)
inline constexpr long NozzleCount1770 = 1770;          // ("NCCL") to (128, 7)
inline constexpr long NozzleCount1813 = 1813;          // ("NFCS") to (128, 8)
inline constexpr long NozzleCount1833 = 1833;          // ("NFCT") to (128, 9)
// Gasket values 3405 to 3411, into (31, 19) to (37, 19) in the order 3406, 3410, 3405,
// 3411, 3407, 3408, 3409.
inline constexpr long kGasketValueIds[7] = {3406, 3410, 3405, 3411, 3407, 3408, 3409};

// Input blocks of the cylinders (25 ids) and covers (30 ids), by base.
inline constexpr long kCylinderBlock = 25;
inline constexpr long kCoverBlock = 30;
inline constexpr long ShellBase = 451;
inline constexpr long FrontCylinderBase = 476;
inline constexpr long RearCylinderBase = 501;
inline constexpr long ShellCoverCylinderBase = 526;
inline constexpr long KettleCylinderBase = 551;
inline constexpr long FrontCoverBase = 251;
inline constexpr long RearCoverBase = 301;
inline constexpr long ShellCoverBase = 351;
inline constexpr long KettleReducerBase = 401;
inline constexpr long FrontCoverKind = 251;   // cover kinds (1 to 8, 10 to 14)
inline constexpr long RearCoverKind = 301;    //   8: a floating-head cover
inline constexpr long ShellCoverKind = 351;
inline constexpr long KettleReducerType = 401;
inline constexpr long KettleReducerEfficiency = 427;
inline constexpr long ShellThickness = 456;
inline constexpr long ShellDesignLength = 458;  // design length for external pressure
inline constexpr long ShellJointEfficiency = 459;
inline constexpr long KettleID = 555;
inline constexpr long KettleJointEfficiency = 559;
inline constexpr long ShellRingLength = 90;    // length between the shell's stiffening rings
inline constexpr long ShellRingMaterial = 109;
inline constexpr long ShellRingValue = 110;
inline constexpr long GeneralFlatCoverFactor = 111;
inline constexpr long FrontCoverValue154 = 154;  // type 1 and 4 values of covers 5 and 6
inline constexpr long RearCoverValue155 = 155;
inline constexpr long FrontCoverFactor = 280;  // column 12 of covers of types 1 and 4
inline constexpr long RearCoverFactor = 330;
inline constexpr long ShellCoverFactor = 380;
constexpr long CoverValue564(long cover) { return cover + 559; }  // covers 5 to 7: 564-566
inline constexpr long KettleRingMaterial = 1642;
inline constexpr long KettleRingLength = 1645;
inline constexpr long KettleRingValue = 1646;


// Conical covers (V_VCOVX): the small end's diameters given for the front (278, 279) and
// rear (328, 329) cover; a positive one wins over the axial nozzle's.
inline constexpr long FrontConeSmallOD = 278;
inline constexpr long FrontConeSmallID = 279;
inline constexpr long RearConeSmallOD = 328;
inline constexpr long RearConeSmallID = 329;

}  // namespace kalvo::in

// Ids of the job input file beyond the numeric cells: text fields, lists, curve sets and
// the stored tube layout. Scalar records and array headers are separate id spaces (16001
// is a scalar text and an array).
namespace kalvo::in::file {

// Scalar records.
inline constexpr long CodeText = 15071;  // four-character code text
constexpr long ShortText(long k) { return 16000 + k; }  // k = 1 to 3
constexpr long PathText(long k) { return 17000 + k; }  // k = 1, 2
constexpr long TagField(long k) { return 17004 + k; }  // k = 1 to 6
inline constexpr long FirstShortText = ShortText(1);
inline constexpr long LastShortText = ShortText(3);
inline constexpr long FirstPathText = PathText(1);
inline constexpr long LastPathText = PathText(2);
inline constexpr long FirstTagField = TagField(1);
inline constexpr long LastTagField = TagField(6);
inline constexpr long StoredLayoutSwitch = 21000;  // 1: the layout stored with the job is used

// Array headers.
inline constexpr long OptionLines = 13001;         // 5 lines of 80; line 1 may carry "TRACE=n"
inline constexpr long TitleLines = 14001;          // 3 lines of 80
inline constexpr long ItemTexts = 15001;           // 50 texts of 40 (1-10: nozzles A to J)
inline constexpr long NozzleDescriptions = 15021;  // "Nozzle_Desc"
inline constexpr long ItemTextsFrom31 = 15031;     // item texts from entry 31 on
inline constexpr long CaseNames = 15041;           // operating case names
inline constexpr long WeightItems = 15051;         // "ArWeightAccDes"
inline constexpr long DesignLoadNames = 15061;     // "DesignLoadNames"
inline constexpr long OutputTexts = 15081;         // texts handed back at the end of the run
inline constexpr long NamedList2 = 15100;          // second named list (count: cell 20)
inline constexpr long NamedList1 = 15200;          // first named list (count: cell 19)
inline constexpr long NamedList3 = 15300;          // third named list (count: cell 21)
inline constexpr long ListTexts = 16001;           // 20 texts of 40
inline constexpr long ChangeCodeLines = 18001;     // 18 keyword=number lines of 80
// Curve sets: the abscissa of sets 1 and 2, their curve parameters, then quantity
// (id - 20004) / 2 + 1 of set 1 (even ids) or set 2 (odd ids); quantity 21 of set 2 has
// an id of its own. Set 3: its abscissa, then quantity id - 20103.
inline constexpr long CurveAbscissa1 = 20000;
inline constexpr long CurveAbscissa2 = 20001;
inline constexpr long CurveParameters1 = 20002;
inline constexpr long CurveParameters2 = 20003;
inline constexpr long FirstCurveQuantity12 = 20004;
inline constexpr long LastCurveQuantity12 = 20041;
inline constexpr long CurveQuantity21Set2 = 20042;
inline constexpr long CurveAbscissa3 = 20100;
inline constexpr long FirstCurveQuantity3 = 20104;
inline constexpr long LastCurveQuantity3 = 20141;
// Stored tube layout: the tube map, then six lists ("TieRodLocX", "TieRodLocY",
// "SealStripTks", "SealStripHeight", "SealStripAngle", "SealStripOrient").
inline constexpr long TubeMap = 21001;
inline constexpr long FirstLayoutList = 21002;
inline constexpr long LastLayoutList = 21007;

}  // namespace kalvo::in::file
