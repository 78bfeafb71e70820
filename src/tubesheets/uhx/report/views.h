#pragma once
// What the detailed UHX tubesheet reports read, under the names the reports use: views over
// the records and blocks that the tubesheet calculations leave (no copies). Where the
// calculation's own header already names a word, that name is used and only the report's
// name of it is given here; a name is added only where the calculations lack one. Every view
// that takes an index checks it: outside its range it reads 0 and writes one status-log
// line naming the view (case_values.h).
//
// The blocks and their headers:
//   UhxFixedRecord   the fixed analysis's tubesheet record, read into CompRecIn
//                    (core/records/uhxfix.h, uhxfix::rec)
//   FixTshLoadCom    its per-case arrays (uhxfix::load), e.uhx.fixed.load
//   FixTshCaseCom    its final-pass and shear arrays and kept values (uhxfix::env),
//                    e.uhx.fixed.cases
//   UhxAuxCom        the conical and hemispherical channel terms (uhxfix::aux), e.uhx.fixed.aux
//   FixTshShellCom, KettleShellCom   the kettle shell (core/records/kettleshell.h),
//                    e.uhx.kettle.shell and e.uhx.kettle.byCondition(j, set)
//   UhxRptCom        the tubesheet temperature terms (core/records/uhxrpt.h), e.uhx.rpt
//   UTubeTshCom, UTubeHeadCom, UhxCaseArrays   the U-tube analysis and the flange loads W*
//                    (core/records/utube.h), e.uhx.utube, e.uhx.utubeHead, e.uhx.caseArrays
//   TshPairs         the flanged-extension pairs (core/records/tshpairs.h), e.tshPairs
//   TshRptCom        the untubed segment (core/records/tshreport.h), e.tubesheets.report
//   TshJointCom      the tube-to-tubesheet joint (core/tuberecord.h tshjoint, uhxfix::joint),
//                    e.uhx.joint
//   Div2MatRecC      the Division 2 material record of the tubesheet, e.div2.recC(k)
//   NozzleTshGap     the nozzle clearance from the welded tubesheets, e.nozzles.bands

#include <cstdint>

#include "core/records/kettleshell.h"
#include "core/records/tshpairs.h"
#include "core/records/tshreport.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxrpt.h"
#include "core/records/utube.h"
#include "core/tuberecord.h"
#include "tubesheets/uhx/report/case_values.h"

namespace kalvo {

struct Engine;

namespace uhxreport {

// ======== UhxFixedRecord ========
// The 600-word record of the fixed analysis for one tubesheet and one load set, stored under
// key 15 (tubesheet 11, load set 1), 16 (12, 1), 120 (11, 2) or 121 (12, 2). The analysis
// stores five records (words 1 to 500): words 501 to 600 read what CompRecIn held before.
// Words named by the analysis keep its names (uhxfix::rec: EffHoleDiameter 1, EffLigament
// 13, ..., GoverningCase 159, GoverningVariant 263, ...); the words below had none. The
// words the reports print only as "a length" or "a stress" are read by their numbers.
namespace fixrec {
inline constexpr long kWords = 600;
inline constexpr long kStoredWords = 500;
// The allowables of the tubesheet bending stress: for governing cases 1 to 3, for cases 4
// to 13 (the analysis's words 202 and 203, uhxfix::rec CapRatio and CapCount), and of the
// governing case.
inline constexpr long BendingAllowableCases1to3 = uhxfix::rec::CapRatio;   // 202
inline constexpr long BendingAllowableCases4to13 = uhxfix::rec::CapCount;  // 203
inline constexpr long GoverningBendingAllowable = 204;
}  // namespace fixrec

// The store key of the record of tubesheet component 11 or 12 and load set 1 or 2; 0 (no
// key: nothing is read) for any other.
long fixedRecordKey(long component, long set);
// Reads that record into CompRecIn and gives the store's status (1: never stored; its words
// 1 to 500 then read 0). An unknown tubesheet or load set reads nothing and gives -1.
std::int64_t readFixedRecord(Engine& e, long component, long set);
// Word n (1 to 600) of the record read last.
float fixedRecordWord(Engine& e, long n);
// The load set (1 or 2) the analysis stored last for tubesheet component 11 or 12.
float storedLoadSet(Engine& e, long component);

// ======== Values the fixed analysis keeps after its run (FixTshCaseCom words) ========
namespace fixkept {
inline constexpr long GoverningCase = uhxfix::env::ReportedCase;     // input id 295 when given
inline constexpr long CaseColumn = uhxfix::env::ReportedVariant;     // k; input id 294 when given
inline constexpr long DesignPs = uhxfix::env::ShellDesignPressure;   // run control word 70
inline constexpr long DesignPt = uhxfix::env::TubeDesignPressure;    // run control word 71
inline constexpr long GoverningPs = uhxfix::env::GoverningPs;        // CasePs at the governing case
inline constexpr long GoverningPt = uhxfix::env::GoverningPt;
}  // namespace fixkept

// ======== FixTshLoadCom: the per-case arrays of the fixed analysis ========
// Read with caseValue(e, e.uhx.fixed.load, name, k, side, case, set). Each report name is
// the analysis's array of the same quantity (uhxfix::load, its number beside it).
namespace fixcase {
namespace ld = uhxfix::load;
inline constexpr FixLoadArray CasePs{ld::ShellPressure, "CasePs"};                  // 1
inline constexpr FixLoadArray CasePt{ld::TubePressure, "CasePt"};                   // 2
inline constexpr FixLoadArray CaseGamma{ld::FinalGamma, "CaseGamma"};               // 3
inline constexpr FixLoadArray CasePStarS{ld::RadialShellPressure, "CasePStarS"};    // 4
inline constexpr FixLoadArray CasePStarC{ld::RadialChannelPressure, "CasePStarC"};  // 5
inline constexpr FixLoadArray CasePsPrime{ld::ShellSidePressureEff, "CasePsPrime"};  // 6
inline constexpr FixLoadArray CasePtPrime{ld::TubeSidePressureEff, "CasePtPrime"};   // 7
inline constexpr FixLoadArray CasePgamma{ld::GammaPressure, "CasePgamma"};          // 8
// P*omega = U (omega_s P*s - omega_c P*c) / ao^2
inline constexpr FixLoadArray CasePomega{ld::RadialRotationPressure, "CasePomega"};  // 9
// The elastic (first) pass: Pe, PW, Prim = -(U/ao^2)(omega*s Ps - omega*c Pt), Q2, Q3, Fm,
// sigma, tau, |FQ| and Phi.
inline constexpr FixLoadArray CasePeOrig{ld::PeElastic, "CasePeOrig"};                 // 62
inline constexpr FixLoadArray CasePwOrig{ld::FlangePressureElastic, "CasePwOrig"};     // 73
inline constexpr FixLoadArray CasePrimOrig{ld::OmegaPressureElastic, "CasePrimOrig"};  // 74
inline constexpr FixLoadArray CaseQ2Orig{ld::Q2Elastic, "CaseQ2Orig"};                 // 75
inline constexpr FixLoadArray CaseQ3Orig{ld::Q3Elastic, "CaseQ3Orig"};                 // 76
inline constexpr FixLoadArray CaseFmOrig{ld::FmElastic, "CaseFmOrig"};                 // 77
inline constexpr FixLoadArray CaseSigmaOrig{ld::BendingStressElastic, "CaseSigmaOrig"};  // 78
inline constexpr FixLoadArray CaseTauOrig{ld::ShearStressCopy, "CaseTauOrig"};         // 79
inline constexpr FixLoadArray CaseFQOrig{ld::FqMaxCopy, "CaseFQOrig"};                 // 88
inline constexpr FixLoadArray CasePhiOrig{ld::PhiElastic, "CasePhiOrig"};              // 68
// The last pass (rewritten by the elastic-plastic rerun).
inline constexpr FixLoadArray CasePeFinal{ld::Pe, "CasePeFinal"};                  // 12
inline constexpr FixLoadArray CasePwFinal{ld::FlangePressure, "CasePwFinal"};      // 10
inline constexpr FixLoadArray CasePrimFinal{ld::OmegaPressure, "CasePrimFinal"};   // 11
inline constexpr FixLoadArray CaseQ2Final{ld::Q2, "CaseQ2Final"};                  // 49
inline constexpr FixLoadArray CaseQ3Final{ld::Q3, "CaseQ3Final"};                  // 13
inline constexpr FixLoadArray CaseFmFinal{ld::Fm, "CaseFmFinal"};                  // 14
// The tubesheet.
inline constexpr FixLoadArray CaseSigma{ld::BendingStress, "CaseSigma"};             // 16
inline constexpr FixLoadArray CaseSigmaAllow{ld::BendingAllowable, "CaseSigmaAllow"};  // 17
inline constexpr FixLoadArray CaseTau{ld::ShearStress, "CaseTau"};                   // 18
inline constexpr FixLoadArray CaseTauAllow{ld::ShearAllowable, "CaseTauAllow"};      // 19
inline constexpr FixLoadArray CaseTauOld{ld::ShearStressBasic, "CaseTauOld"};        // 87
inline constexpr FixLoadArray CaseTauNew{ld::ShearStressForce, "CaseTauNew"};        // 86
inline constexpr FixLoadArray CaseHBend{ld::RequiredBending, "CaseHBend"};           // 46
inline constexpr FixLoadArray CaseHShear{ld::RequiredShear, "CaseHShear"};           // 47
// The tubes.
inline constexpr FixLoadArray CaseSigmaTo{ld::TubeStressFq, "CaseSigmaTo"};          // 22
inline constexpr FixLoadArray CaseStAllow{ld::TubeCaseAllowable, "CaseStAllow"};     // 23
inline constexpr FixLoadArray CaseStbAllow{ld::BucklingAllowable, "CaseStbAllow"};   // 24
inline constexpr FixLoadArray CaseFs{ld::BucklingFs, "CaseFs"};                      // 21
inline constexpr FixLoadArray CaseSigmaFtMin{ld::TubeStress1, "CaseSigmaFtMin"};     // 84
inline constexpr FixLoadArray CaseSigmaFtMax{ld::TubeStress2, "CaseSigmaFtMax"};     // 93
inline constexpr FixLoadArray CaseFtMin{ld::TubeFactorMin, "CaseFtMin"};             // 91
inline constexpr FixLoadArray CaseFtMax{ld::TubeFactorMax, "CaseFtMax"};             // 92
inline constexpr FixLoadArray CaseXFtMin{ld::TubeFactorMinX, "CaseXFtMin"};          // 96
inline constexpr FixLoadArray CaseXFtMax{ld::TubeFactorMaxX, "CaseXFtMax"};          // 97
inline constexpr FixLoadArray CaseJointLoad{ld::TubeLoad, "CaseJointLoad"};          // 85
// The shell and the channel.
inline constexpr FixLoadArray CaseSigmaSm{ld::ShellMembrane, "CaseSigmaSm"};                // 27
inline constexpr FixLoadArray CaseSigmaSb{ld::ShellBendingStress, "CaseSigmaSb"};           // 28
inline constexpr FixLoadArray CaseSigmaS{ld::ShellStress, "CaseSigmaS"};                    // 32
inline constexpr FixLoadArray CaseShellAllow{ld::ShellCaseAllowable, "CaseShellAllow"};     // 33
inline constexpr FixLoadArray CaseSigmaCm{ld::ChannelMembrane, "CaseSigmaCm"};              // 29
inline constexpr FixLoadArray CaseSigmaCb{ld::ChannelBendingStress, "CaseSigmaCb"};         // 30
inline constexpr FixLoadArray CaseSigmaC{ld::ChannelStress, "CaseSigmaC"};                  // 31
inline constexpr FixLoadArray CaseChannelAllow{ld::ChannelCaseAllowable, "CaseChannelAllow"};  // 34
inline constexpr FixLoadArray CaseFactS{ld::ShellPlasticFactor, "CaseFactS"};               // 35
inline constexpr FixLoadArray CaseFactC{ld::ChannelPlasticFactor, "CaseFactC"};             // 36
inline constexpr FixLoadArray CaseEsStar{ld::ShellModulusReduced, "CaseEsStar"};            // 37
inline constexpr FixLoadArray CaseEcStar{ld::ChannelModulusReduced, "CaseEcStar"};          // 38
inline constexpr FixLoadArray CaseKs{ld::ShellBending, "CaseKs"};                           // 51
inline constexpr FixLoadArray CaseKc{ld::ChannelBending, "CaseKc"};                         // 52
inline constexpr FixLoadArray CaseLambdaS{ld::LambdaShell, "CaseLambdaS"};                  // 53
inline constexpr FixLoadArray CaseLambdaC{ld::LambdaChannel, "CaseLambdaC"};                // 54
// The plate coefficients of the last pass.
inline constexpr FixLoadArray CaseF{ld::FFactor, "CaseF"};        // 50
inline constexpr FixLoadArray CasePhi{ld::Phi, "CasePhi"};        // 40
inline constexpr FixLoadArray CaseQ1{ld::Q1, "CaseQ1"};           // 41
inline constexpr FixLoadArray CaseQZ1{ld::QZ1, "CaseQZ1"};        // 42
inline constexpr FixLoadArray CaseQZ2{ld::QZ2, "CaseQZ2"};        // 44
inline constexpr FixLoadArray CaseU{ld::UFactor, "CaseU"};        // 43
// Record words 287 to 289 of the case (the tube-end displacements at Ft,min and Ft,max and
// the larger of the two), the word-288 quantity at the first point of the scan, and words
// 291 to 293 (the shell membrane stress beyond the band, its allowable and the compressive
// allowable).
inline constexpr FixLoadArray CaseWord287{ld::TubeEndDispMin, "CaseWord287"};         // 104
inline constexpr FixLoadArray CaseWord288{ld::TubeEndDispMax, "CaseWord288"};         // 105
inline constexpr FixLoadArray CaseWord289{ld::TubeEndDispLarger, "CaseWord289"};      // 106
inline constexpr FixLoadArray CaseWord288First{ld::TubeEndDispFirst, "CaseWord288First"};  // 107
inline constexpr FixLoadArray CaseWord291{ld::BandStressAllowable, "CaseWord291"};    // 99
inline constexpr FixLoadArray CaseWord292{ld::ShellBeyondBand, "CaseWord292"};        // 98
inline constexpr FixLoadArray CaseWord293{ld::BandCompressiveAllowable, "CaseWord293"};  // 100
// A per-case value of the expansion-joint page: the analysis keeps no array of it; it
// reads 0.
inline constexpr FixLoadArray CaseEjValue{kNoArray, "CaseEjValue"};
}  // namespace fixcase

// ======== FixCaseResults: the final-pass arrays of FixTshCaseCom ========
// Read with caseValue(e, e.uhx.fixed.cases, name, k, side, case, set).
namespace fixresult {
namespace env = uhxfix::env;
using K = FixResultArray::Kind;
inline constexpr FixResultArray Pt{K::Final, env::FinalPt, "FixCaseResults Pt"};
inline constexpr FixResultArray Ps{K::Final, env::FinalPs, "FixCaseResults Ps"};
inline constexpr FixResultArray Gamma{K::Final, env::FinalGamma, "FixCaseResults Gamma"};
inline constexpr FixResultArray Sigma{K::Final, env::FinalBendingStress, "FixCaseResults Sigma"};
inline constexpr FixResultArray SigmaAllow{K::Final, env::FinalBendingAllowable,
                                           "FixCaseResults SigmaAllow"};
inline constexpr FixResultArray Tau{K::Final, env::FinalShearStress, "FixCaseResults Tau"};
inline constexpr FixResultArray TauAllow{K::Final, env::FinalShearAllowable,
                                         "FixCaseResults TauAllow"};
inline constexpr FixResultArray H{K::Final, env::FinalThickness, "FixCaseResults H"};
inline constexpr FixResultArray FactS{K::Final, env::FinalShellFactor, "FixCaseResults FactS"};
inline constexpr FixResultArray FactC{K::Final, env::FinalChannelFactor, "FixCaseResults FactC"};
inline constexpr FixResultArray Failed{K::Final, env::FinalGivenFailed, "FixCaseResults Failed"};
inline constexpr FixResultArray HReqBend{K::Final, env::FinalRequiredBending,
                                         "FixCaseResults HReqBend"};
inline constexpr FixResultArray HReqShear{K::Final, env::FinalRequiredShear,
                                          "FixCaseResults HReqShear"};
// The effective pressure with the expansion joint taken as of no stiffness.
inline constexpr FixResultArray PeJoint{K::Shear, env::ZeroJointPeArray, "FixCaseResults PeJoint"};
}  // namespace fixresult

// ======== The kettle shell and the channel heads ========
// KettleSetValues(j, set): element j (1 to 34, kettleshell KettleShellCom names) of load set 1
// or 2. KettleCaseValues(k, side, case, set): caseValue(e, e.uhx.kettle.shell, k, side, case,
// set). FixTshShellCom, by the report's names (kettleshell words): alpha HalfApexAngle, Lc
// ReducerLength, DL LargeEndID, DS SmallEndID, DL-DS DiameterStep, Kcone ReducerSpring,
// Kkettle CylinderSpring, Kshell CourseSpring, Kseries ShellSpring, D(D+t) of the shell
// AreaA and of the kettle cylinder AreaB, KettleShellE/KettleConeE CylinderModulus/
// ReducerModulus, KettleShellAlpha/KettleConeAlpha CylinderExpansion/ReducerExpansion,
// KettleShellNu/KettleConeNu CylinderPoisson/ReducerPoisson, KettleShellS/KettleConeS
// CylinderAllowable/ReducerAllowable, KettleApplicable e.uhx.kettle.limitsFlag().
float kettleSetValue(Engine& e, long j, long set);

// HemiHeadValues(j 1..5, side, set): the values of an integral head without a cylinder
// (configuration a). The fixed analysis keeps none of them: the view reads 0.
float hemiHeadValue(Engine& e, long j, long side, long set);
// The five coefficients and zeta_c of a hemispherical channel head, one per side and load
// set: the UhxAuxCom groups ConeC1 to ConeC5 and ConeDeltaTerm (`first`) that the plate
// step reads as its C and zeta terms.
float hemiChannelTerm(Engine& e, long first, long side, long set);

// ======== UhxRptCom: the tubesheet temperature terms ========
// Scalars, by the report's names (uhxrpt words): TshFilmShell ShellSideFilm, TshFilmTube
// TubeSideFilm, TubeConduct Conductivity, TshThkFt ThicknessFtOrM, TshThkIn Thickness,
// TubeInnerD TubeInsideDiameter, TubePitchTemp Pitch, the layout code PatternCode, HeatArea
// HoleSurface, MetalArea LigamentArea, ConductanceKL ConductanceKt, TempParG FinM, TempParO
// FinBeta. Per load case (1 to 13), read with rptCaseValue:
namespace rpt {
// The tubesheet temperature of the load case: the fin model's temperature (0 where the
// model was skipped), which the temperature pages print beside the fluid temperatures.
inline constexpr long CaseTshTemp = uhxrpt::CaseMetalTemp;
inline constexpr long CaseFluidTempS = uhxrpt::CaseShellTemp;  // Ts of the case
inline constexpr long CaseFluidTempT = uhxrpt::CaseTubeTemp;   // Tt of the case
inline constexpr long CaseTshTempA = uhxrpt::CaseT1;
inline constexpr long CaseTshTempB = uhxrpt::CaseT2;
inline constexpr long CaseTshTempAB = uhxrpt::CaseT3;  // the larger of A and B
inline constexpr long CaseTshTempC = uhxrpt::CaseT5;
inline constexpr long CaseTshTempD = uhxrpt::CaseT6;
inline constexpr long CaseTshTempCD = uhxrpt::CaseT7;  // the larger of C and D
}  // namespace rpt
float rptCaseValue(Engine& e, long base, long loadCase);

// ======== TshPairs: the flanged extension of each tubesheet ========
// Pair j (1 to 12) of side 1 (front) or 2 (rear), by the report's names (tshpair words):
// ExtG GasketDiameter, ExtBoltC BoltCircle, ExtWo OperatingBoltLoad, ExtWg SeatingBoltLoad,
// ExtHG GasketArm, ExtS DesignAllowable, ExtSa AmbientAllowable, ExtHrOper
// ExtensionOperating, ExtHrSeat ExtensionSeating, ExtHr ExtensionRequired, ExtTemp
// DesignTemp, ExtAmbTemp AmbientTemp.
float extensionPair(Engine& e, long j, long side);

// ======== TshRptCom: the untubed segment ========
// Scalars by the report's names (tshrpt words): UntubedHeight SegmentHeight, UntubedChord
// Chord, PlateShortD ShortSpan, PlateLongD LongSpan, PlateZ FactorZRaw, PlateZCapped
// FactorZ, PlateC FactorC, PlateP PressureUsed. Per side, read with untubedSideValue:
// PlateS Allowable, PlateBoltC GasketDiameter, PlateL Perimeter (pi times it), PlateW
// BoltLoad, PlateHG LeverArm, PlateThkReq ThkShortSpan.
float untubedSideValue(Engine& e, long first, long side);

// ======== TshJointCom: the tube-to-tubesheet joint ========
// Scalars by the report's names: JointType tshjoint::JointType, TubeArea TubeArea,
// TubeAllowJoint TubeAllowable, TubeAreaAllow FullLoad, JointYieldTube TubeYield,
// JointYieldTsh TshYield, JointYieldMin YieldMin, JointShearLimit InterfaceLimit,
// ExpLenFactor FeUsed, JointYieldRatio uhxfix::joint::YieldRatio, JointPressRatio
// PressureRatio, JointTempFactor ThermalFactor, JointYieldFactor YieldRatio, TubeOD,
// TubeWall, TubeID, TubeMeanRadius MeanRadius, ExpLength ExpandedLength, TubeModJoint
// TubeModulus, TshModJoint TshModulus, TubeAlphaJoint TubeExpansion, TshAlphaJoint
// TshExpansion, JointFactor624 Friction, AmbientTempJoint AmbientTemp, JointMethod
// e.uhx.joint.method(), InterfaceP0 InterfaceP1, InterfacePT InterfaceP2, InterfaceSum
// InterfaceTotal, InterfaceP0Alt ExpansionPressure.
// The joint-type order (JointTypeOrder) and the tables by joint column (1 to 10):
enum class JointColumnTable {
    TypeOrder,    // the table column of joint type t (words 626 to 635)
    EffDesign,    // fr
    EffTest,      // fr,test
};
enum class JointCaseTable {
    AllowDesign,  // Y At Sa fr of column j in load case c
    AllowTest,    // Y At Sa fr,test
    LoadFactor,   // Y
    LoadLimit,    // Y At Sa
};
float jointColumnValue(Engine& e, JointColumnTable table, long column);
float jointCaseValue(Engine& e, JointCaseTable table, long column, long loadCase);
// The load cases (1 to 13) and the user load cases (entries 1 to 10) of the joint block.
enum class JointLoadTable { TubeTemp, ShellTemp, TubePress, ShellPress };
float jointLoadCase(Engine& e, JointLoadTable table, long loadCase);
float jointUserCase(Engine& e, JointLoadTable table, long entry);

// ======== Div2MatRecC ========
// Sy of the tubesheet material (Division 2 record k, 1 or 2).
float div2TshYield(Engine& e, long k);

// ======== NozzleTshGap: nozzle clearance from the welded tubesheets ========
// Per component b (1 shell, 2 front-head cylinder, 3 rear-head cylinder): GapCompD D =
// diameter, GapCompT t = thickness, GapCompLimit 1.8 sqrt(D t) = limit of NozzleBandData.
// Per location class m (1 to 4): GapNozzleSize opening, GapDia03 openingLimit, GapLimit
// bandLimit, GapClear edge.
enum class GapComponent { D, T, Limit };
enum class GapNozzle { Size, Dia03, Limit, Clear };
float gapComponent(Engine& e, GapComponent what, long b);
float gapNozzle(Engine& e, GapNozzle what, long m);

// ======== UTubeTshCom: the U-tube analysis ========
// The fields keep the names of core/records/utube.h (ConfigCode, LayoutCode, TsMatNo, ...).
// Per-case arrays: caseValue(e, e.uhx.utube, first, cond, pressureSet, loadingCase); pairs:
// utubePair; scalars: utubeWord. The report names the header lacks:
namespace ut {
inline constexpr long ShellBandThkC = utube::BandThk;       // pair: band thickness per condition
inline constexpr long ShellBandLenC = utube::ShellMinLenC;  // pair: 1.8 sqrt(Ds ts), not rounded
inline constexpr long ChanBandLenC = utube::ChanMinLenC;    // pair: 1.8 sqrt(Dc tc)
inline constexpr long GovCondCalc = utube::GovBendState;        // condition of the governing case
inline constexpr long GovPCaseCalc = utube::GovBendPressureSet;  // its pressure set
// delta_s and delta_c as printed: the elastic copies (0 in a simply supported pass).
inline constexpr long DeltaSRep = utube::DeltaSElastic;
inline constexpr long DeltaCRep = utube::DeltaCElastic;
// The channel formed by a head without a cylinder: the angle and the length of master cell
// 4918 per (condition, loading case) in UTubeHeadCom; the head's diameter and the decay
// length 0.7 (sqrt(Dc tc / cos a) + sqrt(D2 tc / cos a)) per condition.
inline constexpr long HcAngle = utube::HeadAngle;
inline constexpr long HcLen2 = utube::HeadCell25;
inline constexpr long HcLen1 = utube::HcD2;
inline constexpr long HcLen3 = utube::HcJunctionLen;
}  // namespace ut
float utubeWord(Engine& e, long word);
float utubePair(Engine& e, long first, long cond);
// The fields the U-tube reports write: the allowable bending stress, Do and the shell band
// length.
void setUtubeBendAllow(Engine& e, float v);
void setUtubeDo(Engine& e, float v);
void setUtubeShellBandLen(Engine& e, float v);

}  // namespace uhxreport
}  // namespace kalvo
