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
#include "core/records/uhxreport.h"
#include "tubesheets/uhx/report/case_values.h"

namespace kalvo {

struct Engine;

namespace uhxreport {

// ======== UhxFixedRecord ========
// The 600-word record of the fixed analysis for one tubesheet and one load set, stored under
// key 15 (tubesheet 11, load set 1), 16 (12, 1), 120 (11, 2) or 121 (12, 2). The analysis
// stores five records (words 1 to 500): words 501 to 600 read what CompRecIn held before.
// Words named by the analysis keep its names (uhxfix::rec: EffHoleDiameter 1, EffLigament
// 13, ..., GoverningCase 159, GoverningVariant 263, ...); the words that had none are named
// in core/records/uhxreport.h (uhxreport::fixrec). The words the reports print only as "a
// length" or "a stress" are read by their numbers.

// The store key of the record of tubesheet component 11 or 12 and load set 1 or 2; 0 (no
// key: nothing is read) for any other.
long fixedRecordKey(long component, long set);
// Reads that record into CompRecIn and gives the store's status (1: never stored; its words
// 1 to 500 then read 0). An unknown tubesheet or load set reads nothing and gives -1.
std::int64_t readFixedRecord(Engine& e, long component, long set);
// Word n (1 to 600, the words of CompRecIn) of the record read last.
float fixedRecordWord(Engine& e, long n);
// The load set (1 or 2) the analysis stored last for tubesheet component 11 or 12.
float storedLoadSet(Engine& e, long component);

// ======== FixTshLoadCom, FixCaseResults and the kept values ========
// The per-case arrays of the fixed analysis are read with caseValue (case_values.h) under
// the reports' names (core/records/uhxreport.h: uhxreport::fixcase CasePs ..., and
// uhxreport::fixresult for the final-pass arrays of FixTshCaseCom); the values the analysis
// keeps after its run are FixTshCaseCom words (uhxreport::fixkept), e.uhx.fixed.cases(word).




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
// FinBeta. Per load case (1 to 13), read with rptCaseValue(e, base, case) and the bases of
// core/records/uhxreport.h (uhxreport::rpt: CaseTshTemp, the fin model's temperature, 0 where
// it was skipped; CaseFluidTempS, ..., CaseTshTempCD).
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
// utubePair; scalars: utubeWord. The report names the header lacks are in
// core/records/uhxreport.h (uhxreport::ut: ShellBandThkC, GovCondCalc, DeltaSRep, HcAngle ...).
float utubeWord(Engine& e, long word);
float utubePair(Engine& e, long first, long cond);
// The fields the U-tube reports write: the allowable bending stress, Do and the shell band
// length.
void setUtubeBendAllow(Engine& e, float v);
void setUtubeDo(Engine& e, float v);
void setUtubeShellBandLen(Engine& e, float v);

}  // namespace uhxreport
}  // namespace kalvo
