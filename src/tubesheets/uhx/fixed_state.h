#pragma once
// ASME UHX-13 fixed tubesheets: what the analysis keeps within a run, its result blocks and
// the bolt loads the body-flange calculation leaves for it.

#include <array>
#include <cstdint>
#include <functional>

#include "core/block.h"
#include "platform/memory/zero_paged.h"
#include "core/records/uhxfix.h"
#include "tubesheets/uhx/kelvin_scan.h"

namespace kalvo {

struct Engine;

// FixTshLoadCom: the case arrays of the analysis, 103 arrays of 208 words (uhxfix::load).
using FixTshLoadCom =
    Block<float, uhxfix::load::kArraySize * uhxfix::load::kArrays, "FixTshLoadCom">;

// FixTshCaseCom with FixTshEnv: the per-case results and the report values of the
// analysis (uhxfix::env).
using FixTshCaseCom = Block<float, uhxfix::env::kWords, "FixTshCaseCom">;

// UhxAuxCom: the conical-channel values and the bellows diameters (uhxfix::aux).
using UhxAuxCom = Block<float, uhxfix::aux::kWords, "UhxAuxCom">;

// FixTshCaseStress: the shell stress sigma_s (words 1 to 208) and the channel stress sigma_c
// (words 209 to 416) per (condition, load case, tubesheet index, variant) with the element
// layout of FixTshLoadCom; word 417 the shell allowable of the latest load case above 3.
using FixTshCaseStress = Block<float, uhxfix::stress::kWords, "FixTshCaseStress">;

// The failure table of a pass (uhxfix::failure), cleared at each pass start.
using FixTshFailures = Block<std::int64_t, uhxfix::failure::kSize, "FixTshFailures">;

// FixTshFlags: six flags of the analysis that the tubesheet step reads (5 the channel, 6 the
// shell asks for more thickness).
using FixTshFlags = Block<std::int64_t, 6, "FixTshFlags">;

// FixTshCaseAllow: the shell allowable (words 1 to 208) and the channel allowable (209 to
// 416) of each case of the last converged pass, element layout of FixTshLoadCom.
using FixTshCaseAllow = Block<float, 2 * uhxfix::load::kArraySize, "FixTshCaseAllow">;

// FixTshLoadSave: case arrays 1 to 103 of FixTshLoadCom as the design call left them.
using FixTshLoadSave =
    Block<float, uhxfix::load::kArraySize * uhxfix::load::kSavedArrays, "FixTshLoadSave">;

// Material properties of one set: the design set serves load cases 1 to 4, the operating
// set cases 5 to 13.
struct FixTshProps {
    float tubeModulus = 0.f;     // Et (at Tt, or Tt,m)
    float tshModulus = 0.f;      // E (at T, or T')
    float shellModulus = 0.f;    // Es
    float bandModulus = 0.f;     // Es,1
    float channelModulus = 0.f;  // Ec
    float tubeAllowableAtTsh = 0.f;  // St at T, or T'
    float tubeAllowable = 0.f;   // St at Tt, or Tt,m
    float tshAllowable = 0.f;    // S (at T, or T')
    float tshYield = 0.f;        // Sy (at T, or T')
    float shellAllowable = 0.f;  // Ss
    float bandAllowable = 0.f;   // Ss,1
    float channelAllowable = 0.f;  // Sc
    float shellYield = 0.f;      // Sy,s (at Ts, or Ts,m)
    float tshDoubledYield = 0.f;  // the doubled yield of the tubesheet notes
    float shellDoubledYield = 0.f;  // Y2s
    float bandDoubledYield = 0.f;   // Y2b
    float channelDoubledYield = 0.f;  // Y2c
};

// The routine the analysis reaches that lives above this area, which the calculation
// section puts in place for a run, and a test's stage after the load cases. Left empty, the
// unsupported tube span is the driver's span.
struct FixTshCalls {
    // Unsupported tube span l_t for the driver's governing baffle spacing and the
    // tubesheet thickness h (the baffle spacing fit of the bundle).
    std::function<float(Engine&, float span, float h)> unsupportedSpan;
    // Called after the load cases of every pass, before the design iteration reads the
    // failure table and the case arrays (a test puts its own failures in place; a run leaves
    // it empty).
    std::function<void(Engine&)> afterPass;
};

// The plate of the load case last worked on, for the tube, shell and channel steps.
struct FixTshPlate {
    float Xa = 0.f;
    float Pe = 0.f;
    float Q1 = 0.f, Q2 = 0.f, Q3 = 0.f;
    float Fm = 0.f;
    float ftMin = 0.f, ftMax = 0.f;    // smallest and largest Ft(x) of the scan
    float xFtMin = 0.f, xFtMax = 0.f;  // where they occur
    float w1 = 0.f;                    // tube-end displacement at the first scan point
    long points = 0;                   // points of the scan (0: no scan)
};

// Values of the elastic pass of the design call that the later passes and the
// test-condition calls of the same tubesheet take over.
struct FixTshCarried {
    float omegaS = 0.f, omegaStarS = 0.f, omegaC = 0.f, omegaStarC = 0.f;
    float prim = 0.f;
    float pe = 0.f, q1 = 0.f, q2 = 0.f;  // Pe, Q1, Q2 of the elastic pass
    float designDouble = 0.f;            // 2 S of the latest design case
};

// Working quantities of the fixed-tubesheet analysis, kept from call to call within a run.
struct FixTshState {
    // Selectors.
    long component = 0;     // c: 11 front, 12 rear
    long index = 0;         // i = c - 10
    long condition = 1;     // 1 corroded, 2 new
    long designMode = 0;    // 2: the differential expansion search
    long pressureMethod = 0;  // 2: differential-pressure design
    long bandOption = 0;
    long bandOptionRaised = 0;  // reported as the method of the band option
    long creepFlag = 0;     // 2: no elastic-plastic reduction
    long caseControl = 0;   // 2: shell and channel hinge options
    bool secondPass = false;  // a test-condition call
    long loadCases = 13;
    long designCases = 4;
    long variant = 0;
    long loadCase = 0;      // the load case last worked on
    // Entry values.
    long jointType = 0;          // expansion-joint type
    bool type96 = false;         // a jacket or joint of type code 96 is present
    float modulusFactor = 1e6f;  // user moduli in 10^6 psi (or GPa) to the run's unit
    float pressureFactor = 1.f;  // input-table pressures to the run's unit
    float bandJointFactor = 1.f;
    float tableShellPressure = 0.f;
    float tableTubePressure = 0.f;
    float shearDiameter = 0.f;   // DL
    float shellDesignPressure = 0.f;  // Ps,max
    float tubeDesignPressure = 0.f;   // Pt,max
    float shellMinPressure = 0.f;     // Ps,min
    float tubeMinPressure = 0.f;      // Pt,min
    float diffPressure = 0.f;         // delta P
    long tubeJointType = 0;
    long radialExpansion = 0;
    float operatingLoad = 0.f;  // Wo
    float seatingLoad = 0.f;    // Wg
    float shellFluidMean = 0.f;  // Ts,f
    float tubeFluidMean = 0.f;   // Tt,f
    float givenBand = 0.f;       // given band thickness
    float bandThickness = 0.f;   // ts,1
    float bandCorrosion = 0.f;
    float bandMaterial = 0.f;
    float givenThickness = 0.f;
    float dt = 0.f, tt = 0.f;    // tube outside diameter and wall
    float passLane = 0.f;        // given pass lane + dt (0: none)
    float ambient = 0.f;         // Ta
    float temaExpansion1 = 0.f, temaExpansion2 = 0.f;
    float cladValue = 0.f;
    char configLetter = 'a';
    // Hinge options and the values the design iteration keeps.
    bool shellHinge = false, channelHinge = false, hingedJoint = false;
    long capCounter = 0;
    bool request = false;
    float searchedGamma = 0.f;
    long searchState = 0;
    float gammaStep = 0.f;
    float thicknessControl = 0.f;
    float workValue = 0.f;
    std::array<float, 4> passWork{};
    // The iteration thickness.
    float h = 0.f;
    // Geometry of the pass.
    float unsupportedSpan = 0.f;  // l_t
    float gyration = 0.f;         // r_t
    float operatingTemp = 0.f;    // T'
    float finTemp = 0.f;          // the fin-model temperature of TBFOUN
    // Material data.
    float tubeFactor = 1.f;     // 0.13333334 for tube type index 11
    float tubeTypeIndex = 0.f, tubeGroup = 0.f, tshTypeIndex = 0.f;
    float tubeModulusAtTsh = 0.f;  // Et at T
    float tubeYieldAtTsh = 0.f;    // Sy,t at T
    float tubeYield = 0.f;         // Sy,t at Tt
    float ct = 0.f;
    float tshAmbientAllowable = 0.f;
    float cladAllowable = 0.f;
    float shellTempLimit = 0.f, bandTempLimit = 0.f, channelTempLimit = 0.f, tshTempLimit = 0.f;
    std::array<char, 3> tshNote{' ', ' ', ' '}, shellNote{' ', ' ', ' '},
        bandNote{' ', ' ', ' '}, channelNote{' ', ' ', ' '};
    FixTshProps design, operating;
    // The load case being worked: variant, pressures, metal temperatures and the values
    // the later steps of a case keep.
    float casePs = 0.f, casePt = 0.f;
    float caseTsm = 0.f, caseTtm = 0.f;
    bool shellPlastic = false, channelPlastic = false;  // elastic-plastic flags of the case
    float caseValue = 0.f;
    float shellDoubledYield = 0.f;  // Y2s of the property set
    float caseTubeModulus = 0.f;    // Et of the property set
    bool conicalChannel = false;
    bool channelTermsOff = false;  // no channel terms in this call (tc or Dc not positive)
    float gasketDiameter = 0.f;     // G of the moment arm
    float shellGasketDiameter = 0.f;  // configuration d: as x 2
    // The kettle applicability flag (FixTshShellCom words 41 and 42).
    std::int64_t kettleApplicable = 0;
    // Set, per tubesheet (front, rear), once the log has said that the kettle shell model
    // gives no spring rate (the line is not repeated for every load case and pass).
    std::array<bool, 2> kettleNoRateReported{};
    // Set when a check fails on the design call with a given thickness; cleared per case.
    float givenThicknessFailed = 0.f;
    FixTshPlate plate;
    KelvinScanValues scanKelvin;  // the Kelvin functions of the latest radial scan
    // The tubes, the shell and the channel of the case.
    float jointStiffness = 0.f;  // KJ of the case (1e20 with no joint)
    float bandDoubledYield = 0.f;     // Y2b of the property set
    float channelDoubledYield = 0.f;  // Y2c of the property set
    // The shell and channel stresses of the latest computation per [load case][variant],
    // and the allowables of the latest design and operating cases, for the design
    // iteration and the tubesheet step.
    std::array<std::array<float, 4>, 13> shellStress{}, channelStress{};
    float shellAllowableDesign = 0.f, shellAllowableOperating = 0.f;      // split at case 3
    float channelAllowableDesign = 0.f, channelAllowableOperating = 0.f;  // split at case 4
    float bucklingFailThickness = 0.f;  // h at which the tube buckling check failed
    float finalThickness = 0.f;         // h of the latest final pass
    // The design iteration: the stage flags, the governing case of the pass, the channel
    // allowance of the running condition, the shell and channel check flags of conditions 1
    // and 2 (shell 1, channel 2, shell 3, channel 4) and the steps of the search direction.
    bool newConditionStarted = false;
    bool finalPassStarted = false;
    long governingCase = 0, governingVariant = 0;
    float channelAllowance = 0.f;
    std::array<bool, 4> checkFlags{};
    long searchSteps = 0;
};

// Everything of the fixed analysis in the Engine.
// The three large blocks (the case arrays, the per-case results and the saved case arrays,
// 0.6 MB together) are kept in zero pages: a run without a fixed tubesheet costs nothing of
// them, and one with costs the words its load cases write.
struct FixTshBlocks {
    FixTshState s;
    FixTshCalls calls;
    ZeroPaged<FixTshLoadCom> load;
    ZeroPaged<FixTshCaseCom> cases;
    FixTshFlags flags{};
    UhxAuxCom aux{};
    FixTshFailures failures{};
    FixTshCaseStress caseStress{};
    FixTshCaseAllow caseAllow{};
    ZeroPaged<FixTshLoadSave> loadSave;
    // Element i - 1: the carried values of tubesheet index i.
    std::array<FixTshCarried, 2> carried{};
};

}  // namespace kalvo
