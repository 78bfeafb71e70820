#pragma once
// The result blocks of the U-tube tubesheet analysis: its inputs, intermediate values and
// results (UTubeTshCom), the channel-head terms (UTubeHeadCom), and the flange load of each
// load case (UhxCaseArrays, shared with the fixed and floating analyses). The U-tube reports
// print from them; the removable-bundle driver hands words 109 to 112 to the MAWP store.
//
// Single-precision words numbered from 1. Pairs of words hold one value per thickness state:
// the first word the corroded state (1), the second the new state (2). A case array holds
// 56 words over (state s 1..2, pressure set j 1..4, load case n 1..7), the state varying
// fastest: element (s, j, n) is word first + (s - 1) + 2 (j - 1) + 8 (n - 1).

#include <array>

#include "core/block.h"

namespace kalvo {

namespace utube {

inline constexpr long kWords = 2286;
inline constexpr long kStates = 2;
inline constexpr long kPressureSets = 4;
inline constexpr long kLoadCases = 7;
inline constexpr long kCaseArrayWords = kStates * kPressureSets * kLoadCases;  // 56

// ---- Case arrays: the first word of each ----
inline constexpr long HReqShear = 114;      // thickness required for shear
inline constexpr long Mts = 170;            // MTS
inline constexpr long LambdaS = 228;        // lambda_s
inline constexpr long DeltaSPs = 284;       // delta_s Ps'
inline constexpr long OmegaSPsTerm = 340;   // rho_s ks beta_s (1 + h beta_s) delta_s Ps'
inline constexpr long LambdaC = 396;        // lambda_c
inline constexpr long DeltaCPt = 452;       // delta_c Pt'
inline constexpr long OmegaCPtTerm = 508;   // the channel's term of Pt'
inline constexpr long FCoef = 564;          // F
inline constexpr long MStar = 621;          // M*
inline constexpr long Mp = 677;
inline constexpr long Mo = 733;
inline constexpr long MMax = 789;           // M
inline constexpr long SigmaTs = 845;        // tubesheet bending stress sigma
inline constexpr long SigmaSm = 901;        // shell membrane, bending and total stress
inline constexpr long SigmaSb = 957;
inline constexpr long SigmaS = 1013;
inline constexpr long SigmaCm = 1069;       // channel membrane, bending and total stress
inline constexpr long SigmaCb = 1125;
inline constexpr long SigmaC = 1181;
inline constexpr long HReqBend = 1237;      // thickness required for bending
inline constexpr long EsStar = 1293;        // shell modulus of the case (Es at set-up,
                                            //   reduced by the elastic-plastic step)
inline constexpr long EcStar = 1349;        // channel modulus of the case
inline constexpr long PsCase = 1411;        // Ps' of the case
inline constexpr long PtCase = 1467;        // Pt' of the case
inline constexpr long KsCoef = 1532;        // ks
inline constexpr long KcCoef = 1588;        // kc
inline constexpr long TauCase = 1658;       // shear stress tau
inline constexpr long DeltaS = 1718;        // delta_s
inline constexpr long DeltaC = 1774;        // delta_c
inline constexpr long OmegaS = 1830;        // omega_s
inline constexpr long OmegaC = 1886;        // omega_c
inline constexpr long DeltaSElastic = 1942;  // delta_s, elastic copy
inline constexpr long DeltaCElastic = 1998;  // delta_c, elastic copy
inline constexpr long ShearDiamCase = 2077;  // Do', the diameter of the shear check
inline constexpr long DeltaPCase = 2133;     // |Ps' - Pt'|
inline constexpr long ShearLimP = 2189;      // shear limit 3.2 S mu h / Do

// Every case array, in word order (for walking the layout).
inline constexpr std::array<long, 37> kCaseArrays = {
    HReqShear, Mts,      LambdaS,  DeltaSPs, OmegaSPsTerm, LambdaC,  DeltaCPt,  OmegaCPtTerm,
    FCoef,     MStar,    Mp,       Mo,       MMax,         SigmaTs,  SigmaSm,   SigmaSb,
    SigmaS,    SigmaCm,  SigmaCb,  SigmaC,   HReqBend,     EsStar,   EcStar,    PsCase,
    PtCase,    KsCoef,   KcCoef,   TauCase,  DeltaS,       DeltaC,   OmegaS,    OmegaC,
    DeltaSElastic, DeltaCElastic, ShearDiamCase, DeltaPCase, ShearLimP};

// ---- Scalar words (a pair: the first word; state s is first + s - 1) ----
inline constexpr long TsE = 1;              // E, tubesheet modulus at T
inline constexpr long TubeEt = 2;           // Et, tube modulus at Tt
inline constexpr long Es = 3;               // shell modulus at Ts
inline constexpr long Ec = 4;               // channel modulus at Tc
inline constexpr long TsS = 5;              // S, tubesheet allowable at T
inline constexpr long TubeSt = 6;           // St, tube allowable at Tt
inline constexpr long ShellSs = 7;          // shell allowable at Ts
inline constexpr long ChanSc = 8;           // channel allowable at Tc
inline constexpr long LanePitchUL = 9;      // UL
inline constexpr long Ps = 10;              // after the differential design
inline constexpr long Pt = 11;
inline constexpr long StateTs = 12;         // ts and tc of the state in hand
inline constexpr long StateTc = 13;
inline constexpr long PitchP = 14;          // p
inline constexpr long One = 15;             // 1
inline constexpr long PatternFactor = 16;   // 0.39, or 0.32 for pattern codes 3 and 4
inline constexpr long GivenExpRatio = 17;   // given expansion ratio
inline constexpr long GivenThkNet = 18;     // given thickness less ct and cs (check mode),
                                            //   dt (design mode)
inline constexpr long GrooveSum = 19;       // hg = hgt + hgs
inline constexpr long CorrCt = 20;          // tube-side corrosion allowance of the tubesheet
inline constexpr long Mu = 22;              // mu
inline constexpr long Do = 23;
inline constexpr long R0 = 24;              // ro = (Do - dt) / 2
inline constexpr long StateRho = 25;        // rho of the state in hand
inline constexpr long DStar = 26;           // pair: d* per state
inline constexpr long PStar = 28;           // p*
inline constexpr long MuStar = 29;          // pair: mu* per state
inline constexpr long MaxPressure = 31;     // max(Ps, Pt); |Ps - Pt| in the differential design
inline constexpr long ConfigCode = 32;      // configuration code
inline constexpr long KRatio = 51;          // K = A / Do
inline constexpr long NuStar = 52;          // nu*
inline constexpr long TsMatNo = 85;
inline constexpr long TubeMatNo = 86;
inline constexpr long ShellTemp = 87;       // Ts
inline constexpr long ChanTemp = 88;        // Tc
inline constexpr long LastDs = 89;          // Ds of the last state
inline constexpr long TubeDt = 90;          // dt
inline constexpr long TubeCount = 91;
inline constexpr long Pitch = 92;           // p
inline constexpr long LastDc = 93;          // Dc of the last state
inline constexpr long TubeTt = 94;          // tt
inline constexpr long GasketGMax = 95;      // max(Gs, Gc)
inline constexpr long LayoutCode = 96;      // tube pattern code
inline constexpr long BoltCircleC = 97;     // C
inline constexpr long WStarMax = 98;        // largest W* met in the run
inline constexpr long ShellMatNo = 99;
inline constexpr long ChanMatNo = 100;
inline constexpr long DStarExp = 101;       // pair: dt - 2 tt (Et/E)(St/S) rho per state
inline constexpr long DStarWall = 103;      // dt - 2 tt
inline constexpr long EStarRatio = 106;     // E*/E
inline constexpr long HOverP = 107;         // h/p
inline constexpr long MawpCorroded = 109;   // allowable pressure, corroded, at T
inline constexpr long AmbientTemp = 110;    // Ta
inline constexpr long TsSAmbient = 111;     // S at Ta
inline constexpr long MawpNewAmbient = 112;  // allowable pressure, new, at Ta
inline constexpr long ShellNu = 226;
inline constexpr long ChanNu = 227;
inline constexpr long TsOD = 620;           // A
inline constexpr long StateH = 1405;        // pair: h per state at the end of its cases
inline constexpr long GasketGs = 1407;
inline constexpr long GasketGc = 1408;
inline constexpr long ShellFlgLoad = 1409;  // Ws and Wc as used
inline constexpr long ChanFlgLoad = 1410;
inline constexpr long CaseRhoS = 1523;      // rho_s, rho_c of the case in hand
inline constexpr long CaseRhoC = 1524;
inline constexpr long CaseBetaS = 1525;     // beta_s, beta_c of the case in hand
inline constexpr long CaseBetaC = 1526;
inline constexpr long TsBendAllow = 1527;   // 2S, allowable of sigma
inline constexpr long ChanMinLen = 1528;    // lc,min = 1.8 sqrt(Dc tc)
inline constexpr long ShellMinLen = 1529;   // ls,min = 1.8 sqrt(Ds ts)
inline constexpr long ShellAllow15 = 1530;  // 1.5 Ss, or SPS,s
inline constexpr long ChanAllow15 = 1531;   // 1.5 Sc, or SPS,c
inline constexpr long ShellSps = 1644;
inline constexpr long ChanSps = 1645;
inline constexpr long GrooveEff = 1646;     // hg'
inline constexpr long GovBendPressureSet = 1647;  // pressure set of the largest bending
                                                  //   thickness
inline constexpr long PsVac = 1648;         // Ps,min and Pt,min
inline constexpr long PtVac = 1649;
inline constexpr long StateExpLen = 1650;   // expanded length of the state in hand
inline constexpr long ShellTsPassed = 1651;  // ts as passed
inline constexpr long ShellBandThk = 1652;  // tb, net shell band thickness
inline constexpr long ShellBandLen = 1653;  // ls,min and lc,min raised to the thickness step
inline constexpr long ChanBandLen = 1654;
inline constexpr long ChanThickened = 1655;  // corroded channel thickness after a thickening
inline constexpr long ShellSy = 1656;
inline constexpr long ChanSy = 1657;
inline constexpr long TsShearAllow = 1714;  // 0.8 S or min(0.8 S, 0.533 Sy)
inline constexpr long ALLimit = 1715;       // 4 Do p
inline constexpr long UntubedAL = 1716;     // AL
inline constexpr long UntubedALCapped = 1717;  // AL limited to 4 Do p
inline constexpr long TubeStT = 2054;       // St at T
inline constexpr long TubeEtT = 2055;       // Et at T
inline constexpr long TubeTemp = 2056;      // Tt
inline constexpr long TsTemp = 2057;        // T
inline constexpr long GrooveT = 2058;       // hgt
inline constexpr long GrooveS = 2059;       // hgs
inline constexpr long CorrCs = 2060;        // shell-side corrosion allowance of the tubesheet
inline constexpr long PressureSetInHand = 2061;
inline constexpr long GovBendState = 2062;  // state of the largest bending thickness
inline constexpr long ShellDs = 2063;       // pair: Ds per state
inline constexpr long ShellThk = 2065;      // pair: ts per state
inline constexpr long ChanDc = 2067;        // pair: Dc per state
inline constexpr long ChanThk = 2069;       // pair: tc per state
inline constexpr long BandThk = 2071;       // tb, then tb + cb
inline constexpr long BandThkWithAllowance = 2072;
inline constexpr long TsReqThk = 2073;      // pair: largest bending thickness per state
inline constexpr long TsThk = 2075;         // pair: h + ct + cs, the plate used, in
                                            //   both states (check mode and design)
inline constexpr long TsAllow2S = 2245;     // 2S and 3S
inline constexpr long TsAllow3S = 2246;
inline constexpr long GovLCase = 2247;      // governing load case, state and pressure set
inline constexpr long GovCondLc = 2248;     //   (reals holding whole numbers)
inline constexpr long GovPCaseLc = 2249;
inline constexpr long ShellCreep = 2250;    // creep flags (0 or 1)
inline constexpr long ChanCreep = 2251;
inline constexpr long TsCreep = 2252;
inline constexpr long JacketPct = 2253;     // percentage of the reduced shell diameter
inline constexpr long JacketDs = 2254;      // reduced shell diameter
inline constexpr long ChanMinLenC = 2255;   // pair: lc,min per state
inline constexpr long ShellMinLenC = 2257;  // pair: ls,min per state
inline constexpr long RhoS = 2259;          // pair: rho_s per state
inline constexpr long RhoC = 2261;          // pair: rho_c per state
inline constexpr long BetaS = 2263;         // pair: beta_s per state
inline constexpr long BetaC = 2265;         // pair: beta_c per state
inline constexpr long RhoExp = 2267;        // pair: rho per state
inline constexpr long ExpLen = 2269;        // pair: expanded length per state
inline constexpr long HcD2 = 2271;          // pair: D2 per state (channel-head option)
inline constexpr long HcJunctionLen = 2273;  // pair: 0.7 (sqrt(Dc tc / cos a) +
                                             //   sqrt(D2 tc / cos a)) per state
inline constexpr long PressureBending = 2275;  // pair: the allowable pressure by bending,
                                               //   corroded at T (MAWP), new at Ta (MAP)
inline constexpr long PressureShear = 2277;    // pair: the same by shear; words 109 and 112
                                               //   hold the smaller of the two
inline constexpr long HOverPState = 2279;      // pair: h/p, E*/E and nu* of each state's
inline constexpr long EStarRatioState = 2281;  //   plate (words 106, 107 and 52 hold those
inline constexpr long NuStarState = 2283;      //   of the governing state)
inline constexpr long JacketDsState = 2285;    // pair: the reduced shell diameter per state

// The word of element (s, j, n) of the case array that starts at `first`. A state, pressure
// set or load case outside its range is a programming error: it would land in a neighbour.
constexpr long caseWord(long first, long s, long j, long n) {
    if (s < 1 || s > kStates || j < 1 || j > kPressureSets || n < 1 || n > kLoadCases)
        blockIndexFault("UTubeTshCom case array", first);
    return first + (s - 1) + kStates * (j - 1) + kStates * kPressureSets * (n - 1);
}

// The word of state s of the pair that starts at `first`.
constexpr long pairWord(long first, long s) {
    if (s < 1 || s > kStates) blockIndexFault("UTubeTshCom pair", first);
    return first + s - 1;
}

// ---- UTubeHeadCom: twelve arrays of 8 words over (state 1..2, load case 1..4) ----
inline constexpr long kHeadArrays = 12;
inline constexpr long kHeadCases = 4;
inline constexpr long kHeadArrayWords = kStates * kHeadCases;  // 8
inline constexpr long kHeadWords = kHeadArrays * kHeadArrayWords;
inline constexpr long HeadAngle = 1;        // alpha
inline constexpr long HeadCell25 = 2;       // master cell (25, 118)
inline constexpr long HeadD2 = 3;
inline constexpr long HeadJunctionLen = 4;
inline constexpr long HeadCell26 = 5;       // master cell (26, 118)
inline constexpr long HeadA1 = 7;           // A1 to A5: arrays 7 to 11
inline constexpr long HeadWcTerm = 12;

constexpr long headWord(long array, long s, long n) {
    if (array < 1 || array > kHeadArrays || s < 1 || s > kStates || n < 1 || n > kHeadCases)
        blockIndexFault("UTubeHeadCom", array);
    return (array - 1) * kHeadArrayWords + (s - 1) + kStates * (n - 1) + 1;
}

}  // namespace utube

namespace uhxcase {
// UhxCaseArrays: the flange load W of each load case n (1..13) and tubesheet index i
// (1 stationary, 2 floating) at word 2 (n - 1) + i; the U-tube analysis uses i = 1 and
// cases 1..8 (word 2n - 1).
inline constexpr long kLoadCases = 13;
inline constexpr long kSides = 2;
inline constexpr long kWords = kLoadCases * kSides;  // 26

constexpr long flangeLoadWord(long n, long i) {
    if (n < 1 || n > kLoadCases || i < 1 || i > kSides) blockIndexFault("UhxCaseArrays", n);
    return kSides * (n - 1) + i;
}
}  // namespace uhxcase

using UTubeTshCom = Block<float, utube::kWords, "UTubeTshCom">;
using UTubeHeadCom = Block<float, utube::kHeadWords, "UTubeHeadCom">;
using UhxCaseArrays = Block<float, uhxcase::kWords, "UhxCaseArrays">;

}  // namespace kalvo
