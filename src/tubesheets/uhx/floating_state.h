#pragma once
// ASME UHX-14 floating-head tubesheets: what the analysis keeps within a run.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/block.h"
#include "core/records/uhxflt.h"
#include "tubesheets/uhx/kelvin_scan.h"
#include "platform/memory/zero_paged.h"

namespace kalvo {

struct Engine;

// FltTshLoadCom: the case arrays of the analysis, 70 arrays of 64 words.
using FltTshLoadCom =
    Block<float, uhxflt::load::kArrays * uhxflt::load::kArraySize, "FltTshLoadCom">;

// FltTshGovCom: the governing values that the tubesheet MAWP step reads (uhxflt::gov).
using FltTshGovCom = Block<float, uhxflt::gov::kWords, "FltTshGovCom">;

// The failure table of a pass (uhxflt::failure), cleared at each pass start.
using FltTshFailures = Block<std::int64_t, uhxflt::failure::kSize, "FltTshFailures">;

// The tables of the radial moment scan (uhxflt::scan): Ft(x) at its points, and the tube
// stress at its points for each load case.
using FltTshScanFt = Block<float, uhxflt::scan::kPoints, "FltTshScanFt">;
using FltTshScanTube =
    Block<float, uhxflt::scan::kPoints * uhxflt::scan::kCases, "FltTshScanTube">;

// The routines the analysis reaches that live above this area: the calculation takes what
// they give, and a test or a driver puts its own in place. Left empty, the unsupported tube
// span is the longest span that the bundle step left.
struct FltTshCalls {
    // Unsupported tube span l for the tubesheet thickness h (the baffle spacing fit of the
    // bundle).
    std::function<float(Engine&, float h)> unsupportedSpan;
    // The stage of load case n (its set-up, plate and stresses); false ends the call. Left
    // empty, the analysis of the case runs (floatingLoadCase). A test puts a stage in place
    // that writes the results of a case.
    std::function<bool(Engine&, long n)> loadCase;
};

// The case lists of the design iteration: twenty lists of 8 entries, one per load case.
using FltTshCaseLists = Block<float, 20 * 8, "FltTshCaseLists">;
// One copy of record words 1 to 500 per (variant 1..4, load case 1..8).
using FltTshCaseSave = Block<float, 4 * 8 * 500, "FltTshCaseSave">;

// The design iteration of one call: the governing case, the raises and the counters.
struct FltTshDesign {
    float required = 0.f;        // h_req, the largest required thickness of the evaluation
    long governingCase = 0;      // g (0: none)
    long governingVariant = 0;
    bool optionSwitched = false;  // the band option went from 0 to 1 after 100 re-runs
    long bandRaises = 0, channelRaises = 0;
    bool raiseCapped = false;    // a band or channel raise passed its cap: finish
    long evaluations = 0;        // evaluations of the call (cap)
    float bucklingNote = 0.f;    // the thickness at tube buckling that the note reads
};

// Material properties of one set: the design set serves load cases 1 to 4, the operating
// set cases 5 to 8.
struct FltTshProps {
    float tubeModulus = 0.f;       // Et
    float tshModulus = 0.f;        // E
    float shellModulus = 0.f;      // Es
    float bandModulus = 0.f;       // E of the band
    float channelModulus = 0.f;    // Ec
    float tubeAllowable = 0.f;     // St
    float tshAllowable = 0.f;      // S
    float shellAllowable = 0.f;    // Ss
    float bandAllowable = 0.f;     // S of the band
    float channelAllowable = 0.f;  // Sc
    float shearYield = 0.f;        // Y of the shear allowable
};

// Working quantities of the floating tubesheet analysis of one call.
struct FltTshState {
    // Selectors.
    long component = 11;      // c: 11 stationary, 12 floating
    long index = 1;           // i = c - 10
    long units = 1;           // 1 US customary, 2 SI, 3 metric
    long frontType = 0;       // input 201
    long rearType = 0;        // input 202
    long pressureMethod = 0;  // 2: differential-pressure design
    long caseControl = 0;     // 2: the hinge options
    long creepFlag = 0;       // 2: no elastic-plastic reduction
    long bandOption = 0;
    long bandOptionRaised = 0;
    long radialExpansion = 0;  // 2: all eight cases and the radial expansion terms
    long configIndex = 4;      // of the stationary letter: 1 a, 2 b, 3 e, 4 d
    long loadCases = 8;        // NCASE
    long tubeJointType = 0;
    char stationaryLetter = 'd';
    char floatingLetter = ' ';  // blank: rear head other than 4, 5, 6, 8
    bool shellHinge = false, channelHinge = false;
    bool shellPass = false, channelPass = false;
    // The design iteration's flags and counters, cleared at entry.
    bool cylinderRaise = false, finalPass = false, stepped = false;
    long reruns = 0, steps = 0;
    // Entry values.
    float modulusFactor = 1e6f;  // given moduli to the run's stress unit
    float pressureFactor = 1.f;  // pressures of the user operating-case table
    float unitTolerance = 0.01f;
    float shearDiameter = 0.f;     // DL
    float tubeFluidMean = 0.f;     // Tf,t
    float shellFluidMean = 0.f;    // Tf,s
    float shellPressure = 0.f;     // Ps,d
    float tubePressure = 0.f;      // Pt,d
    float shellExtPressure = 0.f;  // Ps,x (negative)
    float tubeExtPressure = 0.f;   // Pt,x (negative)
    float diffPressure = 0.f;      // Pdiff
    float extensionFlag = 0.f;
    float input214 = 0.f;      // the effective input 214
    float flangeLoad = 0.f;    // W
    float boltCircle = 0.f;    // C
    float largerGasket = 0.f;  // max(Gc, Gs)
    // Pass values.
    float ct = 0.f, cs = 0.f;    // tube-side and shell-side corrosion allowances
    float ctt = 0.f, cst = 0.f;  // tubesheet corrosion allowances
    float userThickness = 0.f;   // the user's tubesheet thickness of this call
    float netUserThickness = 0.f;
    float dt = 0.f, tt = 0.f;   // tube outside diameter and wall
    float passLane = 0.f;       // the given pass lane + dt (0: none)
    float channelOpTemp = 0.f;  // Tc,m
    float ambient = 0.f;        // Ta
    float bandMaterial = 0.f;
    float bandCorrosion = 0.f;
    float h = 0.f;         // the thickness under iteration
    float meanTemp = 0.f;  // Tmean
    // Thickness set-up.
    // The two failure thicknesses: h at tube buckling (read by the buckling note) and the
    // other, cleared at each thickness set-up.
    float bucklingThickness = 0.f, failThickness2 = 0.f;
    float cylinderLock = 0.f;
    bool conicalChannel = false;
    float coneFactor = 1.f;        // f of beta c: tan theta of a conical channel, else 1
    bool shellTermsOff = false;    // ts not positive where the shell is kept: no shell terms
    bool channelTermsOff = false;  // tc not positive where the channel is kept
    float tshYield = 0.f;          // Sy,ts at Tts,d
    float shellDoubledYield = 0.f, channelDoubledYield = 0.f;
    float tshTempLimit = 0.f, shellTempLimit = 0.f, channelTempLimit = 0.f;
    FltTshProps design, operating;
    // The pass and the load case being worked.
    float unsupportedSpan = 0.f;  // l
    long variant = 1;
    long loadCase = 0;
    bool caseFailed = false;     // the case failure flag
    float casePs = 0.f, casePt = 0.f;  // Ps, Pt of the load case
    bool operatingSet = false;   // the case takes the operating property set
    float caseTubeModulus = 0.f;  // Et of the case's set
    bool coneLogged = false;     // the cone's status line is written once per call
    bool modulusLogged = false;  // a missing shell or channel modulus, once per call
    // The moments and stresses of the case.
    float twoS = 0.f;    // 2 S of the design cases, kept for the operating cases
    long caseRuns = 0;   // runs of the load case: the first and its elastic-plastic restarts
    KelvinScanValues scanKelvin;  // the Kelvin functions of the latest radial scan
    // The governing case is being evaluated again at the new, cold condition (for the
    // MAP): the groove counts at its full depth.
    bool newCondition = false;
};

// Everything of the floating analysis in the Engine. The case arrays and the saved cases
// (80 kB) are kept in zero pages: a run without a floating tubesheet costs nothing of them.
struct FltTshBlocks {
    FltTshState s;
    FltTshCalls calls;
    ZeroPaged<FltTshLoadCom> load;
    FltTshGovCom gov{};
    FltTshFailures failures{};
    FltTshScanFt scanFt{};
    FltTshScanTube scanTube{};
    FltTshDesign iteration;
    FltTshCaseLists caseLists{};
    ZeroPaged<FltTshCaseSave> caseSave;
    // The ten values of the channel formed by a type-25 front head (a cone joined to the
    // stationary tubesheet of configuration a without a channel cylinder): the cone
    // half-angle in degrees, the small-end diameter D2 (with twice the cone's allowance), the
    // slant length and the decay length 0.7 (sqrt(Dc tc / cos theta) + sqrt(D2 tc /
    // cos theta)) over both ends of the cone, formed at the thickness set-up; then the cone
    // factors c1 to c5 and the cone term zeta c of delta c of the governing load case, formed
    // with the results. Every other tubesheet leaves 0.
    enum Head25 : std::size_t {
        Angle,
        Diameter,
        Length,
        Reach,
        Coef1,
        Coef2,
        Coef3,
        Coef4,
        Coef5,
        Coef6,
        kHead25Values
    };
    std::array<float, kHead25Values> head25Data{};
    // A net thickness (without the tubesheet allowances) at which the next call rates the
    // tubesheet as a plate of that thickness, as it rates a given one: the removable-bundle
    // driver sets it where it made the two tubesheets equally thick, and clears it after the
    // call. 0: the call designs the tubesheet.
    float ratingThickness = 0.f;
};

}  // namespace kalvo
