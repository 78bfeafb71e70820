#pragma once
// Words of the floating-head cover record (record 1 of a component record buffer: word w is
// cylrec::at(1, w)): what the formed-cover and the dish-only-cover designs of the split-ring
// floating head write for the floating head that called them. The formed cover also reads
// the words the head design leaves (core/headrec.h).

namespace kalvo::fhcover {

inline constexpr long Diameter = 1;          // cover diameter
inline constexpr long JointEfficiency = 2;   // formed: the joint efficiency the head design
                                             //   rates the cover with (its page's z)
inline constexpr long Required = 3;          // required thickness: the larger of the pressure
                                             //   and the external-pressure thickness, plus the
                                             //   forming allowance
inline constexpr long Thickness = 4;         // design (rounded) thickness
inline constexpr long Diameter5 = 5;         // formed: outside diameter; dished: the inside
                                             //   diameter handed in
inline constexpr long Stress = 6;            // dished: allowable stress S
inline constexpr long Efficiency = 8;        // dished: joint efficiency E
inline constexpr long SecondStress = 9;      // dished: S f of the second thickness
inline constexpr long SecondThickness = 10;  // dished: thickness with S f
inline constexpr long Radiography = 12;      // dished: radiography class (0 under design code 2)
inline constexpr long Corrosion = 13;        // dished: corrosion allowance
inline constexpr long Material = 14;         // dished: material number
inline constexpr long HeadType = 15;         // dished: head type code 5
inline constexpr long SecondThicknessAgain = 16;  // dished: thickness with S f again
inline constexpr long CrownRadius = 18;           // formed: crown radius (the chart length of a
                                                  //   torispherical cover); dished: dish radius L
inline constexpr long KnuckleRadius = 19;         // formed: knuckle radius
inline constexpr long EllipseRatio = 21;          // formed: D / 2h of an ellipsoidal cover
inline constexpr long CorrodedRadius = 22;        // formed: as the head design leaves it; dished:
                                                  //   L + corrosion allowance
inline constexpr long Minimum = 23;               // minimum thickness (TEMA)
inline constexpr long PressureThickness = 24;     // pressure thickness before the external-pressure
                                                  //   raise
inline constexpr long SecondRequired = 26;        // a second required thickness (0: none)
inline constexpr long DishSecondTerm = 27;        // dished: P R / (2 S E - 0.5 P) + allowances
inline constexpr long MaterialWordFirst = 30;     // dished: 30 to 33 the cold material words 2 to 5
inline constexpr long BucklingCrown = 34;         // formed: crown radius R_b; dished: L + corrosion
inline constexpr long BucklingKnuckle = 35;       // formed: knuckle radius r_b
inline constexpr long FormingAllowance = 36;      // formed: the forming allowance
inline constexpr long DishFirstTerm = 36;         // dished: 5 P R / (6 S E) + allowances
inline constexpr long OptionMinimum = 40;     // minimum thickness of the minimum-thickness option
inline constexpr long ColdStress = 41;        // read by the floating head in place of word 6
                                              //   when the design temperature is the ambient
inline constexpr long Overlay = 43;           // dished: overlay thickness of the external-pressure
                                              //   record
inline constexpr long NetThickness = 44;      // selected thickness less the allowances (set
                                              //   by the floating head step)
inline constexpr long Pressure = 45;          // dished: design pressure
inline constexpr long Temperature = 46;       // dished: design temperature
inline constexpr long OutsideAllowance = 48;  // dished: outside corrosion allowance
inline constexpr long DishForming = 49;       // dished: forming allowance
inline constexpr long ExternalRequired = 50;  // thickness required by external pressure

}  // namespace kalvo::fhcover
