#pragma once
// Master cells of the cylindrical components: the shell (slot 1), the head cylinders (2,
// 3), the shell cover cylinder (4), the kettle shell (127), the rear head cylinder 27, and
// the columns every cylinder (and a cover's cladding) keeps in its own slot or in a slot
// that stands for it (slot::FormingStrain, slot::CladdingRatio, slot::RadiographyRecord).
// The type codes of shell and heads are in core/cells/unit_type.h, the lengths in
// core/cells/cylinder_lengths.h.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::cylinder {

// Columns.
inline constexpr long RingCount = 5;        // of slot::ShellRings, slot::KettleRings: the number of
                                            //   stiffening rings the ring rule found (their
                                            //   outside diameter and thickness: col::OD,
                                            //   col::Thickness)
inline constexpr long RingHeight = 6;       // of slot::ShellRings, slot::KettleRings: ring height
inline constexpr long FittingLocation = 6;  // of the shell fittings 115 to 117: axial location
                                            //   along the shell (0: not placed)
inline constexpr long JacketValue7 = 7;     // of the jacket slots 115, 116 of nozzles A, B: from
                                            //   the dome block's material input; meaning not
                                            //   given
inline constexpr long JacketValue9 = 9;     // of the jacket slots 115, 116 (and the joint 117):
                                            //   the width of the outer cylinder (the weights
                                            //   step)
inline constexpr long GivenRingCount = 10;  // of slot::ShellRings, slot::KettleRings: the given
                                            //   number of stiffening rings
inline constexpr long KettleID = 10;        // of slot 127: the kettle shell's inside diameter
                                            //   (not column 13)
inline constexpr long JacketClosureType = 14;  // of the jacket slots 115, 116: closure type 1 to 7
inline constexpr long JacketPairThickness = 14;  // of slots 113, 114 (jacket pair values): the
                                                 //   jacket's second thickness
inline constexpr long JacketGivenClosureThk = 15;  // of slots 113, 114: the given closure
                                                   //   thickness (from the dome block's
                                                   //   thickness input)
inline constexpr long EfficiencyUsed = 16;  // of slot::Efficiency(c), components 1 to 4: the
                                            //   joint efficiency used
inline constexpr long FormingStrain = 16;   // of slot::FormingStrain(c), components 1 to 4: the
                                            //   forming strain in percent
inline constexpr long HeadFeedbackThk =
    16;  // of slots 2, 3: FrontCylFeedbackThk, RearCylFeedbackThk
inline constexpr long CylinderAllowance = 17;  // of a cylinder slot: the allowance off its wall
                                               //   and onto its inside diameter (flat ends)
inline constexpr long RingSpacing = 18;        // of slot::ShellRings, slot::KettleRings: the
                                               //   spacing of the stiffening rings
inline constexpr long HeadThkLimit = 19;       // of slots 2, 3: FrontCylLimit, RearCylLimit (the
                                               //   given wall)
inline constexpr long Div2Fha = 21;  // of slot::Div2CylinderStress(c), components 2 to 4: the
                                     //   Division 2 allowable hoop compressive stress Fha
inline constexpr long TemaMinimumWall = 22;    // of a cylinder slot: the TEMA minimum wall
inline constexpr long RadiographyRecord = 22;  // of slot::RadiographyRecord(c): the radiography
                                               //   type of component c, 3 when full is forced
inline constexpr long CladdingRatio = 23;      // of slot::CladdingRatio(c): cladding strength ratio
inline constexpr long GivenRingSpacing = 24;   // of slots 1 and 127: the given stiffening-ring
                                               //   spacing; above 0 the ring count is kept
inline constexpr long CladdingMaterial = 25;   // of a cylinder or cover slot: cladding material
inline constexpr long CladdingStress = 26;     // of a cylinder or cover slot: allowable stress of
                                               //   its cladding
inline constexpr long CladdingThickness = 27;  // of a cylinder or cover slot: cladding thickness
inline constexpr long RequiredWall = 28;       // of a cylinder slot: required wall under internal
                                               //   pressure
inline constexpr long GivenCircEfficiency = 29;  // of slots 1 to 4 and 127: a given
                                                 //   circumferential joint efficiency
inline constexpr long GivenYield = 30;       // of slots 1 to 4: a yield strength given in the input
inline constexpr long ExtPressureWall = 31;  // of a cylinder slot: wall for the external design
                                             //   pressure taken as an internal one

// Cells.
inline constexpr MasterCell KettleCylMaterial{2, slot::KettleCylinder};  // cell 327
inline constexpr MasterCell FrontHeadCylMaterial{2, slot::FrontHeadCylinder};  // cell 202
inline constexpr MasterCell ClosureChannelMaterial{2, 200};  // cell 400: channel material of the
                                                             //   D-type closure
inline constexpr MasterCell ShellThickness{4, 1};                        // cell 601
// Cells 802 and 803 are also the per-side extra clearance flags of the gasket guide rings
// (side 1 the tube side, side 2 the shell side): 1 adds 1/4 in and one more standard
// clearance to the bolt circle a guide ring forces.
inline constexpr MasterCell FrontSideFlag{5, 2};  // cell 802: 1 the front-side gaskets carry
inline constexpr MasterCell RearSideFlag{5, 3};   // cell 803:   the side mark; rear side the same
inline constexpr MasterCell FrontCylFeedbackThk{16, 2};  // cell 3002: the given front head
                                                         //   cylinder thickness that tubesheet
                                                         //   feedback 3 keeps, held against
                                                         //   FrontCylLimit (Note 509)
inline constexpr MasterCell RearCylFeedbackThk{16, 3};   // cell 3003: the same of the rear one
inline constexpr MasterCell RearCylinderThickness{18, 27};  // cell 3427: the rear-head cylinder
                                                            //   wall of rear-head codes 41-49
inline constexpr MasterCell ShellDemand{19, 1};        // cell 3601: shell demand of the tubesheet
                                                       //   analyses
inline constexpr MasterCell ShellDemandAllowance{21, 1};  // cell 4001: allowance taken off
                                                          //   ShellDemand at a corner joint
inline constexpr MasterCell FrontCylLimit{19, 2};      // cell 3602: limit of FrontCylFeedbackThk
inline constexpr MasterCell RearCylLimit{19, 3};       // cell 3603: limit of RearCylFeedbackThk
inline constexpr MasterCell TshDiameterDemand{20, 1};  // cell 3801: tubesheet diameter the
                                                       //   tubesheet analyses call for
inline constexpr MasterCell ShellCompAllowable{20, 2};  // cell 3802: the shell's TEMA longitudinal
                                                        //   compressive allowable, uncorroded
                                                        //   (corroded: cell 3803)
inline constexpr MasterCell ShellDiv2Fha{20, 3};  // cell 3803: the shell's Division 2 allowable
                                                  //   hoop compressive stress Fha
inline constexpr MasterCell ShellDiv2DesignFactor{20, 26};  // cell 3826: the design factor FS
                                                            //   of the shell's Division 2 check

// Jackets (slots 115, 116) and the shell's girth weld.
inline constexpr long JacketClosureThk = 8;  // of the jacket slots 115, 116: closure thickness tc
inline constexpr MasterCell JacketMaterialCopy{16, 122};       // cell 3122: material of jacket 115
inline constexpr MasterCell ShellGirthWeldE{14, slot::Shell};  // cell 2601: the shell's girth-weld
                                                               //   efficiency

inline constexpr long GivenEfficiency = 11;  // of slot::Efficiency(c), components 1 to 7, and of
                                             //   slot 127 itself: a given
                                             //   joint efficiency (used above 0)

// The whole-cylinder design.
inline constexpr MasterCell ShellGivenE{14, 50};  // cell 2650: a given E of the shell
inline constexpr MasterCell KettleEfficiencyUsed{21, slot::KettleCylinder};  // cell 4127
inline constexpr MasterCell KettleExtWall{22, slot::KettleCylinder};         // cell 4327: external-
                                                                             //   pressure wall less
                                                                             //   the allowances
inline constexpr MasterCell PackedRearCylinderID{6, slot::PackedRearCylinder};  // cell 1027

inline constexpr MasterCell ExpansionRadiography{13, slot::SecondJacket};  // cell 2516: the
                                                                           //   radiography of 117
inline constexpr long RingMaterialGiven = 9;  // of slot::ShellRings, slot::KettleRings: a ring
                                              //   material number above 100

}  // namespace kalvo::cells::cylinder

namespace kalvo::cells::cylinder {
inline constexpr MasterCell RearCylMaterial{2, 3};  // (3, 2)
inline constexpr MasterCell ShellCoverCylMaterial{2, 4};  // (4, 2)
inline constexpr MasterCell ShellThicknessAgain{31, 8};  // (8, 31)
inline constexpr MasterCell ShellTestRatio{14, 184};  // (184, 14)
inline constexpr MasterCell TubeTestRatio{15, 184};  // (184, 15)
inline constexpr MasterCell KettleShellID{10, 127};  // (127, 10)
inline constexpr MasterCell KettleShellOD{3, 127};  // (127, 3)
inline constexpr MasterCell ShellOD{3, 1};  // (1, 3)
inline constexpr MasterCell KettleShellThickness{4, 127};  // (127, 4)
}  // namespace kalvo::cells::cylinder
