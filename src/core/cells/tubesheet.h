#pragma once
// Master cells of the tubesheets (slots 11 and 12) and their second plates (13 and 14).

#include <array>

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::tubesheet {

// Columns.
// Columns of the tubesheet slots 11, 12 (and of their clad layers 15, 16), from the
// tubesheet blocks; meanings not given unless stated.
inline constexpr long Value7 = 7;
inline constexpr long TubeSideRecess = 8;  // tube-side recess (groove) depth
inline constexpr long Value9 = 9;
inline constexpr long Value10 = 10;
inline constexpr long ShellSideRecess = 11;  // shell-side recess (groove) depth
inline constexpr long AltTubeSideRecess = 12;  // the alternative tube-side recess
inline constexpr long Value13 = 13;          // of 11, 12: from the block's eighth value; of the
                                             //   clad layers 15, 16: the tubesheet thickness
inline constexpr long GivenThickness = 31;   // above 0: the thickness is the user's and stays
                                             //   (FrontTshThkFixed, RearTshThkFixed)
// Columns of the pass-partition plates (slots 44, 45) from the tubesheet blocks.
inline constexpr long PlateValue14 = 14;
inline constexpr long PlateValue15 = 15;
// Rear head W: inputs 1275 to 1282 go to these columns of slot 26, in order.
inline constexpr std::array<long, 8> RearHeadWColumns = {1, 2, 3, 6, 4, 5, 8, 7};
inline constexpr long AboveNoteLimit = 28;  // of slot 13 or 14 (tubesheet 11 or 12 + 2): 1 when
                                            //   the design temperature is above the limit of
                                            //   the tubesheet material's T note

// Cells.
inline constexpr MasterCell FrontTshCladMaterial{2, 15};  // cell 215: cladding material of the
                                                          //   front tubesheet, above 100 given
inline constexpr MasterCell FrontTshOD{3, 11};           // cell 411
inline constexpr MasterCell FrontTshThickness{4, 11};    // cell 611
inline constexpr MasterCell RearTshThickness{4, 12};     // cell 612
inline constexpr MasterCell FrontTshCladThickness{4, 15};  // cell 615: front tubesheet
inline constexpr MasterCell RearTshCladThickness{4, 16};   // cell 616:   cladding thickness
inline constexpr MasterCell RearTshTubeSideRecess{8, 12};  // cell 1412: TubeSideRecess of the
                                                           //   rear tubesheet
inline constexpr MasterCell BandJointFactor{16, 101};  // cell 3101: joint factor of the shell
                                                  //   band allowable (1 when not positive)
inline constexpr MasterCell FrontTshBandDemand{30, 11};  // cell 5811: band thickness the
inline constexpr MasterCell RearTshBandDemand{30, 12};   // cell 5812:   tubesheets call for
                                                         //   (Note 524)
inline constexpr MasterCell FrontTshCondition{30, 15};  // cell 5815: condition of the fixed
inline constexpr MasterCell RearTshCondition{30, 16};   // cell 5816:   tubesheet analysis of
                                                        //   tubesheet 11 / 12 (1 corroded, 2 new;
                                                        //   0 taken as 1)
inline constexpr MasterCell FrontTshThkFixed{31, 11};    // cell 6011: above 0 the thickness is
inline constexpr MasterCell RearTshThkFixed{31, 12};     // cell 6012:   the user's and stays

// The tubesheet step. Columns of the tubesheet slots 11 and 12.
inline constexpr long WeldLand = 7;             // weld land at the face
inline constexpr long FaceDiameter = 9;         // face (gasket) diameter
inline constexpr long GrooveID = 10;            // inner diameter at the pass-partition groove
inline constexpr long ChannelSideRecess = 12;   // channel-side recess (positive) or stub
                                                //   (negative)
inline constexpr long RecessID = 13;            // inner diameter at the shell-side recess
inline constexpr long RequiredJointLength = 16;  // tube joint length the design driver asks for
inline constexpr long TemaMinimum = 17;         // TEMA minimum thickness (before the groove
                                                //   deduction)
inline constexpr long TemaAllowable = 19;       // allowable stress of the TEMA design
inline constexpr long TemaBending = 24;         // TEMA bending thickness (also of the second
inline constexpr long TemaShear = 25;           //   plates 13, 14); TEMA shear thickness
inline constexpr long TemaGasketDiameter = 27;  // gasket (bending) diameter G of the TEMA design
// Columns of the slots 15 and 16, which hold values of tubesheet 11 and 12 (the cladding
// material, diameter and thickness are col::Material, col::OD and col::Thickness).
inline constexpr long LandCopy = 7;             // weld land copy of a removable bundle
inline constexpr long FaceCopy = 8;             // face diameter copy of a removable bundle
inline constexpr long NetRequired = 10;         // net required thickness
inline constexpr long CodeThickness = 11;       // code thickness net of allowances
                                                //   (ArTubShCodeThk)
inline constexpr long CheckOnlyThickness = 13;  // given: the thickness is fixed (checked only)
inline constexpr long GrooveDropped = 16;       // 1: the groove no longer counts in the
                                                //   tube-side allowance
inline constexpr long GrooveAllowance = 17;     // groove allowance deducted from the TEMA
                                                //   minimum
inline constexpr long AllowanceIncluded = 20;   // 1: the code thickness of the driver already
                                                //   holds the allowances
inline constexpr long UntubedAllowable = 21;    // allowable stress of the untubed-region rule
inline constexpr long TotalThickness = 25;      // total thickness (ArTubShTotalThk)
inline constexpr long BaseThickness = 26;       // base thickness
inline constexpr long CladCredit = 27;          // cladding credit
// Column of the slots 13 and 14 (of tubesheets 11 and 12).
inline constexpr long AnalysisMinimum = 31;     // minimum thickness the fixed-tubesheet
                                                //   analysis leaves
// Column of slot 26 (kettle tubesheet data); its diameter and thickness are col::OD and
// col::Thickness.
inline constexpr long KettleDataValue5 = 5;     // set to the 3/8 in step; meaning not given
inline constexpr long KettleDataID = 6;         // the diameter less two 3/8 in steps

inline constexpr MasterCell TshAttachCode{5, 12};  // cell 812: attachment of the tubesheets to
                                                   //   the shell (code::tsh::kAttachRecess, Stub)
inline constexpr MasterCell FrontTshCorAllowSS{6, 129};  // cell 1129: FrTshCorAllowSS
inline constexpr MasterCell FrontTshCorAllowTS{6, 130};  // cell 1130: FrTshCorAllowTS
inline constexpr MasterCell RearTshCorAllowSS{7, 129};   // cell 1329: ReTshCorAllowSS
inline constexpr MasterCell RearTshCorAllowTS{7, 130};   // cell 1330: ReTshCorAllowTS
inline constexpr MasterCell UntubedHeight{14, 186};      // cell 2786: height of the untubed
                                                         //   segment beside the layout
inline constexpr MasterCell TshCheckMode{16, 37};        // cell 3037: code::tsh::kTshRatingMode
                                                         //   when the tubesheets are checked only
inline constexpr MasterCell FrontTshJoinedDiameter{18, 49};  // cell 3449: diameter of the
inline constexpr MasterCell RearTshJoinedDiameter{18, 50};   // cell 3450:   element joined to
                                                             //   tubesheet 11 / 12 (TSADJD)
inline constexpr MasterCell TubeShellValueMin{18, 128};  // cell 3528: the smaller of cells 5528
                                                         //   and 5529 (message 795)
inline constexpr MasterCell TubeShellValueMax{19, 128};  // cell 3728: the larger of cells 5728
                                                         //   and 5729 (message 795)
inline constexpr MasterCell StationaryExtensionFlag{21, 14};  // cell 4014: 1 the stationary
                                                            //   tubesheet extends as a flange
inline constexpr MasterCell FrontTshTubeAllowUsed{22, 11};   // cell 4211: tube-side allowance used
inline constexpr MasterCell FrontTshShellAllowUsed{23, 11};  // cell 4411: shell-side allowance
                                                             //   used
inline constexpr MasterCell TubeShellValueA1{27, 128};  // cell 5328: filled outside the step;
inline constexpr MasterCell TubeShellValueA2{27, 129};  // cell 5329:   meaning not given
inline constexpr MasterCell TubeShellValueB1{28, 128};  // cell 5528
inline constexpr MasterCell TubeShellValueB2{28, 129};  // cell 5529
inline constexpr MasterCell ShellSideGoverningMawp{29, 128};  // cell 5728: the lowest shell-side
                                                             //   MAWP of the unit (pressure
                                                             //   unit), for the fixed-tubesheet
                                                             //   report
inline constexpr MasterCell TubeSideGoverningMawp{29, 129};   // cell 5729: the same of the tube
                                                             //   side
inline constexpr MasterCell RearTshOtherDiameter{28, 12};  // cell 5412: a rear type-2 diameter
                                                           //   of removable bundles; meaning
                                                           //   not given further
inline constexpr MasterCell FloatingStartThickness{30, 13};  // cell 5813: starting thickness of
                                                            //   the stationary UHX-14 analysis
inline constexpr MasterCell FrontCladFactor{31, 9};   // cell 6009: credit factor k of the front
inline constexpr MasterCell RearCladFactor{31, 10};   // cell 6010:   and rear cladding
inline constexpr MasterCell CornerJointDepth{31, 13};  // cell 6013: min(tc, ts, L) + tc + ts of a
                                                      //   tubesheet integral with shell and channel

// The TEMA fixed-tubesheet design: columns of the tubesheet slots 11 and 12.
inline constexpr long TemaExtensionThickness = 16;  // flanged-extension thickness of the TEMA
                                                    //   design (the column of
                                                    //   RequiredJointLength, which the driver
                                                    //   fills afterwards)
// Columns 17, 19, 24, 25 and 27 of the fixed design are those named above (TemaMinimum,
// TemaAllowable, TemaBending, TemaShear, TemaGasketDiameter; for a fixed unit column 27 holds
// the largest bending diameter G).
// The UHX fixed-tubesheet analysis: columns of the tubesheet value slots 15 and 16 (tubesheet
// 11 and 12 + 4), written by the design call.
inline constexpr long UhxAllowable = 21;    // tubesheet allowable S at the design temperature
inline constexpr long UhxDesignTemp = 22;   // the tubesheet design temperature T

// The double tubesheets: columns of the plates 11, 12 (inner) and 13, 14 (outer).
inline constexpr long PlateBendingDiameter = 12;  // of 13, 14: largest bending diameter G of
                                                  //   the plate-by-plate TEMA fixed design
inline constexpr long PlateRequired = 18;        // required plate thickness
inline constexpr long PlateGapWidth = 21;        // of 11, 12: gap width L between the plates
inline constexpr long PlateTubeAllowance = 22;   // tube-side corrosion allowance of the plate
inline constexpr long PlateShellAllowance = 23;  // shell-side corrosion allowance of the plate
inline constexpr long PlateCodeThickness = 26;   // code thickness of the plate's end

// The removable-bundle tubesheet drivers.
inline constexpr long JointCode = 5;         // of slots 2, 3 (head cylinders) and 31, 32 (their
                                             //   gaskets): tubesheet joint code (FTCJ, RTCJ)
inline constexpr MasterCell PackingAreaGiven{13, 39};  // cell 2439: packing value of an
                                                       //   outside-packed floating head
// The fixed-tubesheet design drivers: what they read and leave.
inline constexpr long TemaThickness = 12;           // of slots 15, 16: TEMA thickness of the
                                                    //   front and rear tubesheet
inline constexpr long CodeGoverns = 16;             // of slots 15, 16: 1 the code thickness governs
inline constexpr long UhxReferenceDesign = 18;      // of slots 15, 16: reference thickness of the
inline constexpr long UhxReferenceAmbient = 19;     //   UHX analysis, design and ambient condition
inline constexpr long DoubleTemaThickness = 20;     // of slots 11 to 14: TEMA thickness of the
                                                    //   plates of a double tubesheet
inline constexpr long SinglePassTemaThickness = 24;  // of slots 15, 16: TEMA thickness of the
                                                     //   single TEMA pass
inline constexpr MasterCell FrontTshDiffExpansion{6, 11};  // cell 1011: DIFF, the given
                                                           //   differential expansion
inline constexpr MasterCell FrontPassPlateValue{6, 44};    // cell 1044: pass-partition value Q
inline constexpr MasterCell RearPassPlateValue{6, 45};     // cell 1045:   of the front and rear
inline constexpr MasterCell JointRadiusA{10, 118};    // cell 1918: EJRA, first bellows radius
inline constexpr MasterCell JointRadiusB{11, 118};    // cell 2118: EJRB, second bellows radius
inline constexpr MasterCell JointFlangeA{12, 118};    // cell 2318: EJFA
inline constexpr MasterCell JointFlangeB{13, 118};    // cell 2518: EJFB
inline constexpr MasterCell FrontPassGrooveD{14, 44};  // cell 2644: the flange value D of the
inline constexpr MasterCell RearPassGrooveD{14, 45};   // cell 2645:   front and rear side, given
inline constexpr MasterCell JointValue14{14, 117};    // cell 2717: meaning not given
inline constexpr MasterCell JointConvolutions{15, 118};  // cell 2918: CONV
inline constexpr MasterCell JointBellowsEnd{15, 119};    // cell 2919: EJBE
inline constexpr MasterCell JointRingMaterial{15, 120};  // cell 2920: EJRM
inline constexpr MasterCell JointMaterialCopy{7, 117};   // cell 1317: the joint material again
inline constexpr MasterCell ShellBandMaterial{24, 124};  // cell 4724: the shell band material: the
                                                         //   plate the table gives for input 85, or
                                                         //   the band material the analysis chose;
                                                         //   the fixed-tubesheet driver hands it on
                                                         //   in work word 110
inline constexpr MasterCell JointSecondMaterial{31,
                                                117};  // cell 6117: second material of the joint
// The UHX-13 fixed-tubesheet design iteration.
inline constexpr long UhxControlThickness = 30;  // of slots 13, 14 (component + 2): hctl of
                                                 //   the last converged pass (slot 13 is
                                                 //   FloatingStartThickness)
inline constexpr long UhxNewGoverns = 20;        // of slots 15, 16: 1 the new condition governed
                                                 //   the final pass
inline constexpr long UhxStoredCondition = 31;   // of slots 15, 16: condition of the record
                                                 //   last stored for tubesheet 11 or 12
inline constexpr MasterCell RearCornerJointDepth{31, 14};  // cell 6014: the rear attachment-weld
                                                           //   dimension w + tc + ts
}  // namespace kalvo::cells::tubesheet

namespace kalvo::cells::tubesheet {
inline constexpr MasterCell RearTshMaterial{2, 12};  // (12, 2)
inline constexpr MasterCell FrontCladMark{23, 15};  // (15, 23): 1 when the front tubesheet has a
                                                    //   thickness
inline constexpr MasterCell RearCladMark{23, 16};  // (16, 23): 1 when the rear tubesheet has a
                                                   //   thickness
inline constexpr MasterCell TubeProjectionValue{16,
                                                37};  // (37, 16): from input 239; the tubesheet
                                                      //   steps read the same cell as TshCheckMode
inline constexpr MasterCell WeldLegSize{14, 9};  // (9, 14)
inline constexpr MasterCell RearTshRadiographyMark{5,
                                                   12};  // (12, 5): 3 under full radiography (the
                                                         //   tubesheet steps read the same cell as
                                                         //   TshAttachCode)
inline constexpr MasterCell RearTshPosition{6, 12};  // (12, 6)
inline constexpr MasterCell OverallA{6, 14};  // (14, 6)
inline constexpr MasterCell OverallStored{5, 15};  // (15, 5)
}  // namespace kalvo::cells::tubesheet

// Cells the detailed report of a fixed tubesheet (both ASME forms) reads.
namespace kalvo::cells::tubesheet {
// Cell 3624: which load set the next fixed-tubesheet report prints when two load sets are
// reported (0 or 2: set 1, 1: set 2); both report forms step it on every such call.
inline constexpr MasterCell LoadSetToggle{19, 24};
inline constexpr MasterCell RearTshOD{3, 12};  // cell 412
// Columns of the clad-layer slots 15 and 16 printed with the cladding (meanings not given
// beyond "a cladding length").
inline constexpr long CladLengthA = 25;  // cells 4815, 4816
inline constexpr long CladLengthB = 26;  // cells 5015, 5016
inline constexpr long CladLengthC = 27;  // cells 5215, 5216
// Cells of the tube bundle (slot 38) printed on the tubesheet geometry page; meaning not given.
inline constexpr MasterCell TubeReportValueA{25, 38};  // cell 4838
inline constexpr MasterCell TubeReportValueB{31, 38};  // cell 6038
inline constexpr MasterCell TubeReportValueC{26, 38};  // cell 5038
// The area enclosed by the outline of the tube layout and the outline's length.
inline constexpr MasterCell TubeLayoutArea{29, 38};     // cell 5638
inline constexpr MasterCell TubeLayoutOutline{30, 38};  // cell 5838
}  // namespace kalvo::cells::tubesheet
