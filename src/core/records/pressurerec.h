#pragma once
// Words of the component record of a cylinder, head, cover, cone, sphere, nozzle neck or dome
// part as the internal-pressure pages of the detailed report read them (record 1 unless
// stated; record r, word w is CompRecIn word 100 (r - 1) + w). A word may mean one thing in
// a cylinder record and another in a head record; the names say which record they read.

#include "core/headrec.h"

namespace kalvo::prsrec {

// Every record.
inline constexpr long Di = 1;                // inside diameter
inline constexpr long Efficiency = 2;        // joint coefficient z
inline constexpr long Calculated = 3;        // calculated thickness (flat end welded to a cylinder)
inline constexpr long Nominal = 4;           // actual (nominal) thickness en
inline constexpr long De = 5;                // outside diameter
inline constexpr long Stress = 6;            // nominal design stress f
inline constexpr long Radiography = 12;      // radiography code, 1 to 3
inline constexpr long InsideCorrosion = 13;  // inside corrosion allowance CAI
inline constexpr long Material = 14;         // material number
inline constexpr long Shape = 15;            // shape code (code::Shape where it has a page;
                                             //   0 a cylinder, 1 a head without this page)
inline constexpr long TemaMinimum = 23;      // TEMA minimum thickness
inline constexpr long Tolerance = 43;        // fabrication tolerance Tol
inline constexpr long Basis = 47;            // 1: the formulas on De; any other value: on Di
inline constexpr long OutsideCorrosion = 48;  // outside corrosion allowance CAO

// Cylinder record.
inline constexpr long CylFormulaThk = 16;   // thickness by the formula with CAI (and the extra
                                           //   allowance of plate), without the mill
                                           //   under-tolerance of pipe
inline constexpr long CylUnderTolerance = 21;  // mill under-tolerance of pipe (0 for plate)
inline constexpr long CylRatedThk = 20;      // thickness the maximum allowable pressures take
                                           //   (allowances included)
inline constexpr long CylPressure = 17;     // design pressure P
inline constexpr long CylTemperature = 18;  // design temperature
inline constexpr long CylLongitudinalThk = 30;  // thickness for the longitudinal stress, the
                                               //   circumferential joints' (UG-27(c)(2))
inline constexpr long CylCircEfficiency = 31;   // circumferential joint efficiency of it
inline constexpr long CylFactor2 = 26;      // safety factor of the second strength value
inline constexpr long CylFactor1 = 27;      // safety factor of the first strength value
inline constexpr long CylStrength2 = 28;    // second material strength value
inline constexpr long CylStrength1 = 29;    // first material strength value

// Head, cone and cover records.
inline constexpr long RatioOrAngle = 21;     // ellipse ratio (2.0 for 2:1); half-apex angle of a
                                             //   cone in degrees
inline constexpr long FormulaThk = 24;       // thickness by the formula (cone, sphere)
inline constexpr long HeadFactor2 = 30;      // safety factor of the second strength value
inline constexpr long HeadFactor1 = 31;      // safety factor of the first strength value
inline constexpr long HeadStrength2 = 32;    // second material strength value
inline constexpr long HeadStrength1 = 33;    // first material strength value
inline constexpr long HeadPressure = 45;     // design pressure P
inline constexpr long HeadTemperature = 46;  // design temperature

// Formed heads (ellipsoidal, torispherical).
inline constexpr long Beta = 26;           // factor beta of the knuckle
inline constexpr long KnuckleThk = 27;     // thickness against yielding of the knuckle ey
inline constexpr long BucklingThk = 28;    // thickness against buckling of the knuckle eb
inline constexpr long InsideHeight = 29;   // ellipsoidal: inside height hi; not positive: none
inline constexpr long CrownRadius = 34;    // crown radius R
inline constexpr long KnuckleRadius = 35;  // knuckle radius r
// Ellipsoidal: the crown and knuckle radii of its equivalent torispherical end, on the
// inside diameter (word 1) of the head as built, that the end formulas took.
inline constexpr long EndCrownRadius = headrec::CrownRadius;
inline constexpr long EndKnuckleRadius = headrec::KnuckleRadius;
inline constexpr long CrownThk = 36;       // thickness against the crown membrane stress es

// Heads and covers: the maximum allowable pressure, and the rules that set the thickness and
// the pressure (record 3: the head design's rule words).
inline constexpr long HeadMawp = 7;  // maximum allowable pressure, hot and corroded
inline constexpr long kRecordThree = 200;
inline constexpr long Rule = kRecordThree + headrec::r3::Rule;  // headrule code of the
                                                                //   thickness rule
inline constexpr long RuleThickness = kRecordThree + headrec::r3::RuleThickness;
inline constexpr long RuleFactor = kRecordThree + headrec::r3::RuleFactor;  // K, M or C
inline constexpr long RuleLength = kRecordThree + headrec::r3::RuleLength;  // D, L or d
inline constexpr long EquivalentEs = kRecordThree + headrec::r3::EquivalentEs;
inline constexpr long EquivalentEy = kRecordThree + headrec::r3::EquivalentEy;
inline constexpr long EquivalentEb = kRecordThree + headrec::r3::EquivalentEb;
inline constexpr long EquivalentBeta = kRecordThree + headrec::r3::EquivalentBeta;
inline constexpr long EndAllowance = kRecordThree + headrec::r3::EndAllowance;
inline constexpr long MawpRule = kRecordThree + headrec::r3::MawpRule;
inline constexpr long Ug34Factor = kRecordThree + headrec::r3::Ug34Factor;
inline constexpr long Ug34Pressure = kRecordThree + headrec::r3::Ug34Pressure;

// Flat end welded to a cylinder.
inline constexpr long ShellStress = 37;  // design stress of the adjoining shell

// Flat end: the thicknesses of its two formulas and three lengths.
inline constexpr long FlatRadius = 18;       // dish radius R
inline constexpr long FlatLength = 22;       // a length of the end
inline constexpr long FlatFirstThk = 36;     // thickness by the first formula
inline constexpr long FlatSecondThk = 27;    // thickness by the second formula
inline constexpr long FlatExtRequired = 50;  // thickness external pressure requires

// Cone.
inline constexpr long LimitAngle = 34;           // the half-apex angle above which the junction
                                                 //   takes the E1 formula
inline constexpr long ConeRatio = 35;            // a ratio of the junction
inline constexpr long JunctionE1 = 37;           // large-end junction thickness E1
inline constexpr long JunctionFm = 38;           // large-end junction thickness by the fm formula
inline constexpr long ConeLength = 57;           // design length of the cone
inline constexpr long ConeStress1 = 130;         // record 2 word 30: a stress of the junction
inline constexpr long ConeStress2 = 128;         // record 2 word 28: a stress of the junction
inline constexpr long ConeJunctionLength = 134;  // record 2 word 34: a length of the junction
// The pressure the cone's wall carries and the MAWP's rule (record 3).
inline constexpr long ConeMawpThickness = kRecordThree + headrec::r3::ConeMawpThickness;
inline constexpr long ConeMawpDiameter = kRecordThree + headrec::r3::ConeMawpDiameter;
inline constexpr long ConeMawpLength = kRecordThree + headrec::r3::ConeMawpLength;
inline constexpr long ConeMawpRule = kRecordThree + headrec::r3::ConeMawpRule;
inline constexpr long ConeWallMawp = kRecordThree + headrec::r3::ConeWallMawp;

}  // namespace kalvo::prsrec
