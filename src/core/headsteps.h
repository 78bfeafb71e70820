#pragma once
// Cells, words and codes of the head-side steps: the front head (cylinder 2, cover 5) and
// the rear head (cylinder 3, cover 6), their flat-cover factor, the conical cover with its
// axial nozzle and the two cone-to-cylinder junction checks.

namespace kalvo::headsteps {

// ---- Master-array columns (of the cylinder, cover or nozzle slot named) ----
inline constexpr long ColCoverLengthA = 5;        // cover: the two lengths whose difference
inline constexpr long ColCoverLengthB = 7;        //   gives the cylinder's design length
inline constexpr long ColCoverFactor = 12;        // cover: flat-cover factor C (type 4) or
                                                  //   half-apex angle (type 6)
inline constexpr long ColCoverFactorCopy = 18;    // cover: C kept for the report
inline constexpr long ColDesignLength = 12;       // head cylinder: external-pressure length
inline constexpr long ColGivenDesignLength = 18;  //   and its given override
inline constexpr long ColCoverInsideD = 23;       // of slot cover + 3: the cover's inside diameter
inline constexpr long ColNozzleEnThk = 18;        // nozzle neck: thickness set by the EN re-run
inline constexpr long ColNozzleValue = 25;        // of slot k + 10: the value copied into
inline constexpr long ColCoverNozzleValue = 16;   //   M(16, 49) (front) or M(16, 50) (rear)
inline constexpr long ColDefaultHalfAngle = 9;    // of slot 130: default half-apex angle
inline constexpr long ColClearDiameter = 10;      // of slot 123: positive, a diameter is cleared
                                                  //   after its thickness was raised
// Junction slots: columns 1-4, 6-8 and 13 are the check's inputs and outputs.
inline constexpr long ColJuncIn6 = 1, ColJuncBandMaterial = 2, ColJuncBandDiameter = 3;
inline constexpr long ColJuncBandThk = 4, ColJuncOut10 = 6, ColJuncOut11 = 7;
inline constexpr long ColJuncLimitAngle = 8, ColJuncIn14 = 13;

// ---- Slots ----
inline constexpr long FrontLargeEnd = 185, FrontSmallEnd = 186;  // junctions of the conical
inline constexpr long RearLargeEnd = 187, RearSmallEnd = 188;    //   front and rear cover
inline constexpr long FrontNozzleValueSlot = 49, RearNozzleValueSlot = 50;
inline constexpr long HalfAngleSlot = 130;
inline constexpr long NozzleValueSlotOffset = 10;  // nozzle k keeps its value in slot k + 10
inline constexpr long CoverInsideSlotOffset = 3;   // cover c keeps its inside diameter in c + 3

// ---- Codes ----
inline constexpr long kNoCover = 1;        // cover type: no cover designed here
inline constexpr long kDTypeFront = 34;    // front head type: D-type high-pressure closure
inline constexpr long kAttachDefault = 2;  // flat-cover attachment codes: 2 the default;
inline constexpr long kAttachFixedC = 3;   //   3 C = 0.33; 3 and 4 keep the cover diameter
inline constexpr long kAttachKeepD = 4;
// Rear head types whose cover is not designed by the rear step: 50 to 80, 11 and 32.
inline constexpr long kRearNoCoverFirst = 50, kRearNoCoverLast = 80;
inline constexpr long kRearNoCoverA = 11, kRearNoCoverB = 32;

// ---- Input ids ----
inline constexpr long InFrontAttachment = 265;  // flat-cover attachment code, front
inline constexpr long InRearAttachment = 315;   //   and rear

// ---- Run control words ----
inline constexpr long RcSmallLength = 20;       // default small length (0.25 in or 6 mm)
inline constexpr long RcFlatCoverFactor = 191;  // flat-cover factor of the standard data

// ---- Words of the record buffer (CompRecOut) the flat cover hands to its design ----
inline constexpr long BufCoverRatio = 122;     // m
inline constexpr long BufAttachment = 123;     // attachment code
inline constexpr long BufOpeningFactor = 124;  // f
// The cylinder words the flat-cover factor reads: actual thickness t_a, thickness required
// by pressure t_r and corrosion allowance c.
inline constexpr long BufCylThickness = 4, BufCylRequired = 10, BufCylCorrosion = 13;
inline constexpr long BufCoverRequired = 10;  // cover record: t_req handed to an axial neck

// ---- CompWork during the junction checks ----
inline constexpr long WorkCylFirst = 1, WorkCylWords = 120;  // the cylinder's record
inline constexpr long WorkCoverFirst = 121;                  // the cover's record
inline constexpr long WorkFrontCoverWords = 120, WorkRearCoverWords = 150;
inline constexpr long WorkCylCalcThk = 3;  // the cylinder's calculated thickness

// ---- Junction record (ConeJuncRec) words the steps read ----
inline constexpr long JuncConeThk = 22;      // cone thickness reached
inline constexpr long JuncCylRequired = 29;  // cylinder thickness required at the junction
inline constexpr long JuncLargeEndCyl = 44;  // cylinder thickness reached at the large end
inline constexpr long kJuncWords = 100;

// ---- HeadWork words saved and put back ----
inline constexpr long HeadWorkSaved1 = 110, HeadWorkSaved2 = 112;
inline constexpr long kHeadWorkWords = 200;

// ---- Component-store records ----
inline constexpr long kJunctionRecords = 3;      // junction key: record, then HeadWork
inline constexpr long kCoverRecords = 5;         // a cover's key
inline constexpr long kCylinderRecords = 4;      // a cylinder's key
inline constexpr long kShellRecordWords = 50;    // shell words that stand for a head cylinder
inline constexpr long kCoverRewriteWords = 120;  // key words 1-120: the cover, 121-220: the
                                                 //   junction record

// ---- Bounds ----
inline constexpr int kMaxReturns = 10;  // returns to the restart point in one call

}  // namespace kalvo::headsteps
