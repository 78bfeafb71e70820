#pragma once
// Words of the first record of a shell, head, cover, tube or jacket key (the cylinder and
// head designs store it under the slot; finned tubes under slot::FinRootKey) and of a
// nozzle neck or dome cylinder key, as the MDMT ratio step reads them.

namespace kalvo::shellpart {

inline constexpr long Efficiency = 2;        // joint efficiency
inline constexpr long RequiredCorroded = 3;  // required thickness with the corrosion allowance
inline constexpr long Nominal = 4;           // nominal thickness
inline constexpr long NozzleRequired = 10;   // of a nozzle part: required thickness
inline constexpr long Corrosion = 13;        // corrosion allowance
inline constexpr long FirstAllowance = 43;   // allowances taken off the nominal thickness
inline constexpr long Required = 44;         // required thickness
inline constexpr long SecondCorrosion = 48;  // a second corrosion allowance
inline constexpr long SecondAllowance = 49;  // the second allowance off the nominal thickness

}  // namespace kalvo::shellpart
