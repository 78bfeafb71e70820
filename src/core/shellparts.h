#pragma once
// Cells, words, codes and message numbers of the shell-side leaf routines: the jacket and
// its closure, the openings of a flat cover, the rear head cylinder of an outside-packed
// floating head, the flange attachment thicknesses, the end-weld flag and the forming
// allowance of formed heads.

#include <cstdint>

namespace kalvo::shellparts {

// ---- Master-array columns ----
inline constexpr long ColLocation = 5;           // nozzle: location code (1 front cover, 9 rear)
inline constexpr long ColClosureThk = 8;         // jacket: closure thickness
inline constexpr long ColJacketGivenThk = 14;    // of slot s - 2 (113, 114): given jacket wall;
inline constexpr long ColClosureType = 14;       //   of slot s (115, 116): closure type 1 to 7
inline constexpr long ColGivenClosure = 15;      // of slot s - 2: given closure thickness
inline constexpr long ColGirthWeldE = 14;        // of slot 1: the shell's girth-weld efficiency
inline constexpr long ColAttached = 17;          // of a body flange: the attached thickness
inline constexpr long ColOpeningDiameter = 13;   // of slot k - 10: reference diameter of nozzle k
inline constexpr long ColOpeningMean = 16;       // of slot k - 10: mean opening diameter
inline constexpr long ColOpeningSum = 17;        //   sum of the reference diameters
inline constexpr long ColOpeningRatio = 18;      //   ratio r
inline constexpr long ColOpeningFactor = 19;     //   factor f
inline constexpr long ColOpeningFactorOf = 20;   // of slot 8 (cover 5) or 9 (cover 6): f
inline constexpr long ColLargeOpening = 22;      // of a cover: 2 when a large opening doubles C
inline constexpr long ColFormingAllowance = 24;  // of covers 5 to 7
inline constexpr long ColDishRadius = 10;        // of slot 6: dish radius of the rear cover
inline constexpr long ColLeverArm = 11;          // of slot 6: lever arm of the floating head
inline constexpr long JacketMaterialCopy = 122;  // slot of column 16: material of jacket 115
inline constexpr long ColJacketMaterialCopy = 16;
inline constexpr long OpeningSlotOffset = 10;     // nozzle k keeps its opening cells in k - 10
inline constexpr long CoverFactorSlotOffset = 3;  // cover c keeps f in slot c + 3
inline constexpr long GivenSlotOffset = 2;        // jacket s keeps its given values in s - 2

// ---- Slots ----
inline constexpr long ShellFrontFlange = 21;  // body flanges of the shell at its front and
inline constexpr long ShellRearFlange = 22;   //   rear end
inline constexpr long FirstJacket = 115;      // jacket or expansion-element slots 115, 116
inline constexpr long SecondJacket = 116;
inline constexpr long NeckFlangeOffset = 20;    // nozzle neck k (61-70): its flange is k + 20
inline constexpr long CoverCylinderOffset = 3;  // cover c (5-7): its cylinder is c - 3; cylinder
                                                //   s (2, 3): its cover is s + 3
inline constexpr long CylinderCoverFlangeOffset = 15;  // cylinder s (2, 3): flange s + 15 at
inline constexpr long CylinderShellFlangeOffset = 17;  //   its cover, s + 17 at the shell

// ---- Type codes ----
inline constexpr long kFlatCover = 4, kConicalCover = 6;
inline constexpr long kEllipsoidal = 2, kTorispherical = 3, kDished = 5, kHemispherical = 7;
inline constexpr long kJacket = 96;       // slots 115, 116: a jacket
inline constexpr long kNoSeamUpTo = 100;  // jacket and expansion types 1 to 99 (0 < t < 100)
inline constexpr long kShellType60 = 60;  // shell type code without the end welds
// Body flange types that carry an attached cylinder thickness.
inline constexpr long kAttachedFlangeA = 11, kAttachedFlangeB = 16, kAttachedFlangeC = 17;
// Body flange types welded without a circumferential butt seam of the component.
inline constexpr long kFlange41 = 41, kFlange42 = 42, kFlange54 = 54;
// Rear head type codes of an outside-packed floating head.
inline constexpr long kFirstPackedRear = 41, kLastPackedRear = 49;

// ---- Run control words ----
inline constexpr long RcShellSeamFlag = 92;    // the shell's end-weld flag
inline constexpr long RcSeamRule = 118;        // label word 18: 3 keeps the shell flag 0
inline constexpr long RcFormingMinimum = 172;  // label word 72: minimum forming allowance
                                               //   (standard data length unit)
inline constexpr long RcFormingPercent = 173;  // label word 73: allowance in % of t
inline constexpr long kSeamRuleOff = 3;

// ---- Input ids ----
inline constexpr long InRearCylinderOD = 504;  // given OD of the rear head cylinder
inline constexpr long InRearCylinderID = 505;  // given ID of the rear head cylinder
// Thinning percentage and given forming allowance of covers 5, 6 and 7.
constexpr long InThinningPercent(long cover) {
    return 1775 + cover;
}  // 1780-1782
constexpr long InFormingAllowance(long cover) {
    return 23 + 50 * cover;
}  // 273, 323, 373

// ---- Message numbers ----
inline constexpr std::int64_t MsgGirthWeld = 66;        // Warning: shell girth weld
inline constexpr std::int64_t MsgClosureThin = 545;     // Warning: given closure below tc
inline constexpr std::int64_t MsgFlangeTooLarge = 751;  // Warning: floating-head flange does
                                                        //   not fit the shell cover cylinder

// ---- Record words of a jacket (CompRecOut) ----
namespace jacketrec {
// Record 1.
inline constexpr long Required = 3;      // calculated thickness
inline constexpr long Thickness = 4;     // jacket thickness tj
inline constexpr long Stress = 6;        // allowable stress S
inline constexpr long ExtRequired = 50;  // thickness required by external pressure
inline constexpr long Trc1 = 35;         // 0.707 j sqrt(P/S) + c
inline constexpr long TwoTrj = 36;       // 2 trj
inline constexpr long Trc = 37;          // required closure thickness
inline constexpr long Tc = 38;           // closure thickness
inline constexpr long Space = 39;        // jacket space j
// Record 2 (word numbers within the record).
inline constexpr long Dimension = 26;
inline constexpr long Weld = 27;
inline constexpr long Trc1Copy = 28;
inline constexpr long ClosureType = 29;
inline constexpr long InsideD = 30;
inline constexpr long OutsideD = 31;
inline constexpr long SpaceCopy = 32;
inline constexpr long Corrosion = 33;
inline constexpr long TrcCopy = 34;
inline constexpr long ClosureUsed = 35;
inline constexpr long kRecords = 4;
}  // namespace jacketrec

// ---- Result keys ----
inline constexpr const char* KeyRearCoverDishRadius = "HdReCovDishRad";
inline constexpr const char* KeyFloatingHeadLeverArm = "IFHDishLeverArm";

}  // namespace kalvo::shellparts
