#pragma once
// Master cells of the covers and heads: the front, rear and shell covers (slots 5 to 7)
// with the slots that stand for them (c + 3, slot::CoverCylinderFlag, slot::CladdingRatio),
// the conical covers and the nozzle dome parts (71 to 80), and the two ends of a unit
// without a tube bundle.

#include "core/master.h"
#include "core/slots.h"

namespace kalvo::cells::cover {

// Columns.
inline constexpr long StraightFlange = 5;      // of a cover slot: its straight flange length
inline constexpr long Depth = 7;               // of a cover slot: its depth
inline constexpr long ConeSmallEndID = 8;      // of slots 5 and 6: the conical cover's small end
inline constexpr long Type1Value9 = 9;         // of a cover slot of type 1: from the cover block;
                                               //   meaning not given
inline constexpr long Dish = 10;               // of a cover slot: the dish value of the cover block
inline constexpr long Knuckle = 11;            // of a cover slot: knuckle radius; of the kettle
                                               //   reducer its joint efficiency, of a floating head
                                               //   cover the lever arm
inline constexpr long ShapeFactor = 12;  // of a cover slot: ellipse ratio, flat cover factor or
                                         //   cone angle; of a cover of type code 1 its weight
inline constexpr long FinalLength = 13;        // of slots 5 to 7 after the overall dimensions:
                                               //   the cover length (less the tube-side recess
                                               //   of a clad flat cover)
inline constexpr long KnuckleOverride = 16;    // of slot::CladdingRatio(c): a knuckle radius
inline constexpr long CoverAllowance = 17;     // of a cover, reducer or dome slot: corrosion
                                               //   allowance (0: from the design)
inline constexpr long CrownOverride = 17;      // of slot::CladdingRatio(c): a crown radius
inline constexpr long ShapeFactorCopy = 18;    // of a cover slot: ShapeFactor again
inline constexpr long GivenThicknessAgain = 19;  // of slot c + 3 (8 to 10): the given cover
                                                 //   thickness; above 0 the cover keeps its own
                                                 //   column 26
inline constexpr long CoverAsCylinder = 19;    // of slot::CoverCylinderFlag(c): 1 = cover c is
                                               //   designed as a cylinder; the input assignment
                                               //   sets it for a cover of a listed material
inline constexpr long DomeCrownRadius = 19;    // of slots 71 to 79 (and of a torispherical cover):
                                               //   crown radius R_b - c of the buckling rule
inline constexpr long DomeKnuckleRadius = 20;  // of slots 71 to 79: knuckle radius r_b - c
inline constexpr long Div2Fha = 20;            // of slot::Div2CoverStress(c), covers 5 to 7: the
                                               //   Division 2 allowable stress Fha
inline constexpr long CoverJointEfficiency = 21;  // of a cover slot: the given joint efficiency
inline constexpr long LargeOpening = 22;  // of slots 5, 6: from inputs 154, 155; 2 when a large
                                          //   opening in the cover doubles C
inline constexpr long HeadPipeMark = 23;       // of a cover slot: 14 when of a pipe material
inline constexpr long PercentDiameter = 23;    // of slot c + 3: the diameter of the percentages
inline constexpr long HeadActualThk = 24;      // of a cover slot: the actual thickness of a RUVOZ
                                               //   ellipsoidal head, read back by ENDTHK
inline constexpr long CoverEfficiency = 25;    // of slot::CoverCylinderFlag(c): E of a cover
                                               //   designed as a cylinder
inline constexpr long ConeSmallEndThk = 28;    // of slot c + 3 of conical cover c: thickness of
                                               //   the small end under external pressure
inline constexpr long ConeSmallEndPa = 29;     //   and its allowable external pressure
inline constexpr long Value29 = 29;            // of slots 5..7: from inputs 2904 on; meaning not
                                               //   given
inline constexpr long HeadCalcThk = 30;        // of a cover slot: the thickness external pressure
                                               //   requires (the head design); positive, the actual
                                         //   thickness counts as available (thin-head buckling)
inline constexpr long Kind = 31;               // of a cover slot: the cover block's kind input
                                               //   (design codes above 1)
// The slots of the cone data of the front and the rear conical head, and the columns of
// them that the fixed-tubesheet analysis reads for a conical channel.
inline constexpr long FrontConeData = 118;
inline constexpr long RearConeData = 119;
inline constexpr long ConeSmallEndDiameter = 21;  // of slots 118, 119: D2 less the allowances
inline constexpr long ConeSecondValue = 25;       // of slots 118, 119: the cone's slant length
                                                  //   (the head design writes it)
inline constexpr long ConeCorrosion = 26;         // of slots 118, 119: cone corrosion allowance

// Cells.
inline constexpr MasterCell ShellCoverType{1, slot::ShellCover};            // cell 7
inline constexpr MasterCell ShellCoverStraightFlange{5, slot::ShellCover};  // cell 807
inline constexpr MasterCell ShellCoverDepth{7, slot::ShellCover};           // cell 1207
inline constexpr MasterCell RearHeadExtraLength{9, 26};  // cell 1626: e3 of the overall
                                                        //   length of rear heads 81 to 83
inline constexpr MasterCell GeneralFlatCoverFactor{10, slot::FirstLiftingLug};  // cell 1808: flat
                                                                                //   cover factor of
                                                                                //   every cover
// Column 12 of the covers: a conical head's half-apex angle (degrees), and of a cover of type
// code 1 (flat, not designed) the cover's weight, which the weights step writes for the head
// steps of the next pass.
inline constexpr MasterCell FrontConeAngleOrWeight{12, 5};    // cell 2205
inline constexpr MasterCell RearConeAngleOrWeight{12, 6};     // cell 2206
inline constexpr MasterCell ShellCoverFactorOrWeight{12, 7};  // cell 2207: the flat shell cover's
                                                              //   factor C, or the weight
inline constexpr MasterCell CrossOverArea{18, 26};  // cell 3426: cross-over flow area inside the
                                                   //   floating-head cover (ADISH)
inline constexpr MasterCell PassFlowArea{19, 26};   // cell 3626: flow area of one tube pass
                                                   //   (AONEPA)
inline constexpr MasterCell RearConeAngleUsed{20, 119};  // cell 3919: the rear cone angle the
                                                         //   cone step settled on, degrees
inline constexpr MasterCell FloatCoverStraight{20, 25};  // cell 3825: the straight length of a
                                                         //   type-5 floating-head cover
inline constexpr MasterCell Type26CoverDepth{9, 129};  // cell 1729: the depth of the cover of a
                                                      //   type-26 head cylinder; meaning not
                                                      //   given
inline constexpr MasterCell FloatCoverCrown{19, slot::RearCover};    // cell 3606: crown radius R_b
                                                                     //   of a torispherical
                                                                     //   floating-head cover
inline constexpr MasterCell FloatCoverKnuckle{20, slot::RearCover};  // cell 3806: its knuckle
                                                                     //   radius r_b

// One end (front or rear) of a unit without a tube bundle: its cover, its body flange and
// its head settings.

struct EndCells {
    MasterCell coverType;  // cover type code
    MasterCell coverThickness;
    MasterCell coverCol5;  // the cover's straight part and depth, which add to the shell
    MasterCell coverCol7;  //   length with the thickness and column 17
    MasterCell coverCol17;
    MasterCell flangeMaterial;  // body flange material; 0: no body flange
    MasterCell headCol19;       // above 0: the cover keeps its own value of column 26
    MasterCell headKeep;        // code::kCoverKeptApart keeps a type-6 cover off the length
    MasterCell headCol26;       // set from the shell thickness
    MasterCell headCol27;       // set from headKeep
    MasterCell headCol31;       // above 0: the shell thickness is kept
};
inline constexpr EndCells FrontEnd{{1, 5},  {4, 5},  {5, 5},  {7, 5},  {17, 5}, {2, 17},
                                   {19, 8}, {24, 8}, {26, 8}, {27, 8}, {31, 8}};
inline constexpr EndCells RearEnd{{1, 6},  {4, 6},  {5, 6},  {7, 6},  {17, 6}, {2, 18},
                                  {19, 9}, {24, 9}, {26, 9}, {27, 9}, {31, 9}};

// The neck length given (nozzle::NeckLengthGiven of its dome slot) of the axial nozzle of a
// conical front or rear cover of exchanger kind 5, copied as it is; its use beyond the copy
// is not given.
inline constexpr MasterCell FrontAxialNozzleValue{16, 49};  // cell 3049
inline constexpr MasterCell RearAxialNozzleValue{16, 50};   // cell 3050

// Of covers 5 to 7: the forming allowance of a formed head (the column HeadActualThk names for a
// RUVOZ ellipsoidal head).
inline constexpr long FormingAllowance = 24;
// Of slot::CoverCopy(c): the factor f of the openings in cover c.
inline constexpr long OpeningFactorOfCover = 20;

// The head design of covers, domes and the reducer.
inline constexpr long DomeDepth = 9;            // of slots 71 to 80: depth of the dome part
inline constexpr long DomeStraightFlange = 18;  // of slots 71 to 79: straight flange of the dome
inline constexpr long ConeLength = 21;          // of slot::CoverCopy(c) of a conical cover, and of
                                                //   slots 71 to 80: design length of the cone
inline constexpr long ConeLargeEndID = 20;      // of slots 118, 119: D_L, large-end inside diameter
inline constexpr long ConeAxialLength = 22;     // of slots 118, 119: axial length of the cone
// The cone data slot (118, 119) of conical cover 5 or 6.
constexpr long ConeData(long cover) {
    return cover + 113;
}
static_assert(ConeData(slot::FrontCover) == FrontConeData &&
              ConeData(slot::RearCover) == RearConeData);

}  // namespace kalvo::cells::cover

// ---- Body flange step: blind covers of standard size ----
namespace kalvo::cells::cover {
inline constexpr long StandardBlind = 14;  // of covers 5 to 7: 1 when the cover took the size of
                                           //   its standard (B16.5) mating flange
}  // namespace kalvo::cells::cover

// ---- Bolted flat covers of the body flange joints ----
namespace kalvo::cells::cover {
inline constexpr long kCladdingSlotOffset = 113;  // cladding slot of cover c: c + 113 (118-120)
inline constexpr long CladLeastA = 23;  // of slots 118..120: a least cover thickness
inline constexpr long CladLeastB = 24;  // of slots 118..120: another least cover thickness
}  // namespace kalvo::cells::cover

namespace kalvo::cells::cover {
inline constexpr MasterCell FrontCoverType{1, 5};  // (5, 1)
inline constexpr MasterCell RearCoverType{1, 6};  // (6, 1)
inline constexpr MasterCell ClosureOD{3, 5};  // (5, 3)
inline constexpr MasterCell ClosureCalcThk{17, 8};  // (8, 17)
inline constexpr MasterCell ClosureActualThk{18, 8};  // (8, 18)
inline constexpr MasterCell Type26CoverValue10{10, 129};  // (129, 10); meaning not given
inline constexpr MasterCell Type26CoverValue11{11, 129};  // (129, 11); meaning not given
inline constexpr MasterCell FrontCoverDistance{6, 5};  // (5, 6)
inline constexpr MasterCell RearCoverDistance{6, 6};  // (6, 6)
inline constexpr MasterCell ShellCoverPosition{6, 7};  // (7, 6)
}  // namespace kalvo::cells::cover
