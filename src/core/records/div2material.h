#pragma once
// Words of a Division 2 material record (Div2MatRecA to Div2MatRecC of the Engine's
// Division 2 records), numbered from 1.

namespace kalvo {

// Words of a material record.
namespace div2w {
inline constexpr long CorrosionAllowance = 8;  // of cylinders 1 to 4 (the cylinder design)
// The shell's record (record A 1), as the shell design leaves it for the EN bracket check.
inline constexpr long InsideDiameter = 2;      // inside diameter, new
inline constexpr long Length = 3;              // the shell cylinder length
inline constexpr long NetThickness = 5;        // thickness less the corrosion allowance
inline constexpr long DesignPressure = 40;     // shell-side design pressure, stress unit
inline constexpr long AllowableTemperature = 47;  // temperature word 11 was looked up at (the
                                                  //   material step, cylinders 1 to 5)
inline constexpr long Allowable = 11;          // allowable stress at the design temperature
inline constexpr long Yield = 18;              // yield strength at the design temperature
inline constexpr long Modulus = 21;            // modulus at the design temperature
inline constexpr long Poisson = 23;            // 0: not given (readers take 0.3)
inline constexpr long NoteLimit = 25;          // temperature limit of the material's notes
inline constexpr long MaterialNumber = 26;     // words 26-27: material number (8 bytes)
inline constexpr long TypeCode = 28;           // words 28-29: material type code (8 bytes)
// The flange form.
inline constexpr long FlangeAllowableAmbient = 13;
inline constexpr long FlangeYieldAmbient = 17;
inline constexpr long FlangeModulusAmbient = 22;  // as the property lookup gives it (10^6)
inline constexpr long GasketValue3 = 63;
inline constexpr long GasketValue1 = 67;
inline constexpr long GasketValue2 = 69;
inline constexpr long BoltingMaterial = 70;
inline constexpr long BoltAllowable = 72;
inline constexpr long BoltAllowableAmbient = 73;
inline constexpr long BoltYieldAmbient = 74;
inline constexpr long BoltYield = 75;
inline constexpr long FlangeTemperature = 82;
// The cover form (records B): what the head design keeps for the buckling and knuckle rules.
inline constexpr long CoverInsideDiameter = 2;  // outside diameter less twice the thickness
inline constexpr long CoverThickness = 3;       // cover thickness (word 8 its corrosion)
inline constexpr long CoverCorrosion = 8;       // the cover's corrosion allowance
inline constexpr long CoverCrownRadius = 56;    // corroded crown radius
inline constexpr long CoverKnuckleRadius = 57;  // corroded knuckle radius
}  // namespace div2w

// The cover form (records B): its outside diameter, as the head design fills it.
namespace div2w {
inline constexpr long CoverOD = 1;
}  // namespace div2w

}  // namespace kalvo
