#pragma once
// The external-pressure block of a component record (69 words, ExtPressBlock): what the
// external-pressure design and the Division 2 check write for the report and the ring
// design. Words in the caller's units unless said otherwise.

#include "core/block.h"
#include "core/records/extpressrec.h"

namespace kalvo {

using ExtPressBlock = Block<float, 69, "ExtPressBlock">;

namespace epw {
inline constexpr long NominalThickness = 3;
inline constexpr long DesignPressure = 8;
inline constexpr long InsideAllowance = 11;
inline constexpr long OutsideAllowance = 12;
inline constexpr long EllipseRatio = 14;  // D/2h of an ellipsoidal head
inline constexpr long FormingAllowance = 18;
inline constexpr long CheckedThickness = 21;  // given thickness less all allowances
inline constexpr long ElasticPlasticPa = 27;
inline constexpr long CoverE = 28;    // covers under the Division 2 check: E, Fy, Fhe, Fhe/Fy,
inline constexpr long CoverFha = 34;  //   Fic, FS, Fha in words 28 to 34
inline constexpr long GoverningPa = 45;
inline constexpr long RequiredThickness = 48;
inline constexpr long CoverRadius = 54;
inline constexpr long ExtraAllowance = 64;
inline constexpr long CheckGiven = 68;  // above 0: the given thickness is checked
// Under the Division 2 forms: 2 when the Division 2 check gave the allowable pressure of
// words 27 and 45 (0 otherwise), and the thickness of its last evaluation (the run's length
// unit), so that the report prints the method that gave the value with its own terms.
inline constexpr long Div2Method = 15;
inline constexpr long Div2Thickness = 19;
}  // namespace epw

// The further words of the external-pressure design.
namespace epw {
inline constexpr long UnitSystem = 1;
inline constexpr long Shape = 2;
inline constexpr long OutsideDiameter = 4;
inline constexpr long SmallEndDiameter = 5;
inline constexpr long LargeEndDiameter = 6;
inline constexpr long DesignLength = 7;
inline constexpr long DesignTemperature = 9;
inline constexpr long Material = 10;
inline constexpr long HalfAngle = 13;
inline constexpr long DesignCode = 16;
inline constexpr long RadiographyIn = 17;
inline constexpr long LOverDo = 22;
inline constexpr long DoOverT = 23;
inline constexpr long FactorA = 24;
inline constexpr long FactorB = 25;
inline constexpr long Modulus = 26;
inline constexpr long FirstPa = 28;
inline constexpr long SecondPa = 29;
inline constexpr long PlasticStress = 43;
inline constexpr long ROverT = 44;
inline constexpr long CheckedPressure = 46;
inline constexpr long Fails = 47;
inline constexpr long LongestLength = 49;
inline constexpr long AllowableStress = 50;
inline constexpr long ChartYield = 51;
inline constexpr long ChartSeries = 52;
inline constexpr long ChartCurve = 53;
inline constexpr long FailFlag = 57;  // 1 passed, 2 failed, kNotChecked: not made
inline constexpr long PipeUnderTolerance = 58;
inline constexpr long Radiography = 59;
inline constexpr long ChartCodeFlag = 60;
inline constexpr long FailValue = 61;
inline constexpr long Sx = 62;
inline constexpr long BareThickness = 63;
inline constexpr long AllowanceSum = 65;
inline constexpr long CladdingAllowance = 67;
inline constexpr long TotalLength = 20;  // input: the shell length the rings divide
inline constexpr long RingCount = 69;
// Word 57 of a component whose check could not be made (no chart value, no B given).
inline constexpr float kNotChecked = extrec::kCheckNotMade;
}  // namespace epw

// The words of cones, the eccentric reducer's second check and formed heads.
namespace epw {
inline constexpr long ConeZero = 30;  // always 0
inline constexpr long ConeTe = 31;    // effective thickness t cos a
inline constexpr long ConeLe = 32;    // equivalent length
inline constexpr long ConeLeOverDL = 33;
inline constexpr long ConeDLOverTe = 34;
inline constexpr long ReducerAngle = 35;  // the eccentric reducer's second check: angle,
inline constexpr long ReducerTe = 36;     //   te, DL/te, A, B, Pa, Pa1 and Pa2
inline constexpr long ReducerDLOverTe = 37;
inline constexpr long ReducerA = 38;
inline constexpr long ReducerB = 39;
inline constexpr long ReducerPa = 40;
inline constexpr long ReducerPa1 = 41;
inline constexpr long ReducerPa2 = 42;
inline constexpr long EllipseK0 = 55;      // K0 of an ellipsoidal head
inline constexpr long KnuckleRadius = 56;  // outside knuckle radius of a torispherical head
inline constexpr long HeadMawp = 66;       // internal-pressure allowable of a formed head
}  // namespace epw

}  // namespace kalvo
