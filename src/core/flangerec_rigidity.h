#pragma once
// Words of the body or nozzle flange record (CompRecOut) that the rigidity check writes.

namespace kalvo::flgrec {

inline constexpr long RigidityMo = 309;          // operating moment Mo
inline constexpr long RigidityMg = 310;          // gasket-seating moment Mg
inline constexpr long RigidityV = 311;           // factor V
inline constexpr long RigidityLambda = 312;      // factor lambda
inline constexpr long RigidityEDesign = 313;     // modulus at the design temperature
inline constexpr long RigidityERoom = 314;       // modulus at room temperature
inline constexpr long RigidityG0 = 315;          // g0 (0 for a ring-only flange)
inline constexpr long RigidityH0 = 316;          // h0
inline constexpr long RigidityTypeCode = 317;    // flange type code
inline constexpr long RigidityThickness = 318;   // flange thickness t (after any raise)
inline constexpr long RigidityK = 319;           // K = A/B
inline constexpr long RigiditySeating = 320;     // seating index of the method used
inline constexpr long RigidityOperating = 321;   // operating index of the method used
inline constexpr long RigidityKL = 322;          // factor KL
inline constexpr long RigidityKI = 323;          // factor KI
inline constexpr long RigidityCorrosion = 324;   // corrosion allowance

}  // namespace kalvo::flgrec
