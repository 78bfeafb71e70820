#pragma once
// The arrays of BoltUpResults, the assembly bolt stress of the body flanges: array k
// (1 to 30) of 7 entries, entry j = component - 16 (flange 17 + j - 1).

namespace kalvo::boltup {

inline constexpr long kEntries = 7;
inline constexpr long kArrays = 30;
inline constexpr long BoltDiameter = 1;        // nominal bolt diameter
inline constexpr long BoltRootArea = 2;        // root area of one bolt
inline constexpr long MaxBoltStress = 3;       // maximum bolt stress
inline constexpr long MinBoltStress = 4;       // minimum bolt stress
inline constexpr long GasketArea = 5;          // gasket contact area
inline constexpr long TargetGasketStress = 6;  // target gasket stress
inline constexpr long SelectedStress = 7;      // selected assembly bolt stress
inline constexpr long Torque = 8;              // tightening torque
inline constexpr long MaxFlangeStress = 9;     // maximum flange stress
inline constexpr long GasketThickness = 10;
inline constexpr long SeatingStress = 11;      // minimum gasket seating stress
inline constexpr long OperatingStress = 12;    // minimum operating gasket stress
inline constexpr long MaxGasketStress = 13;    // maximum gasket stress
inline constexpr long FromTarget = 14;         // bolt stress from the target
inline constexpr long AfterMaxBolt = 15;       // selection after the maximum bolt stress
inline constexpr long AfterMinBolt = 16;       // selection after the minimum bolt stress
inline constexpr long AfterMaxFlange = 17;     // selection after the maximum flange stress
inline constexpr long RotationNumerator = 18;  // flange rotation value, numerator
inline constexpr long RotationDenominator = 19;
inline constexpr long SeatingLimit = 20;
inline constexpr long OperatingLimit = 21;
inline constexpr long MaxGasketLimit = 22;
inline constexpr long SeatingFlag = 23;
inline constexpr long OperatingFlag = 24;
inline constexpr long MaxGasketFlag = 25;
inline constexpr long FlangeLimit = 26;
inline constexpr long FlangeFlag = 27;
inline constexpr long GasketID = 28;           // gasket inside diameter
inline constexpr long RelaxationFactor = 29;   // gasket relaxation factor
inline constexpr long DesignPressure = 30;

// Check flags.
inline constexpr float kMet = 1.f;
inline constexpr float kNotMet = 2.f;
inline constexpr float kNotChecked = 3.f;

}  // namespace kalvo::boltup
