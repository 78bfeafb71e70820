#pragma once
// Words of the record of a formed head or cover under internal pressure (the write buffer
// of V_VCOVX: record 1 words 1 to 50, record 2 word 30, record 3 words 11 to 84) and the
// codes the head design reads. Record r, word w of the buffer is cylrec::at(r, w).

namespace kalvo::headrec {

// Record 1.
inline constexpr long CorrodedID = 1;       // corroded inside diameter
inline constexpr long Efficiency = 2;       // joint efficiency
inline constexpr long Required = 3;         // required thickness t_req
inline constexpr long Thickness = 4;        // actual thickness t
inline constexpr long OD = 5;               // outside diameter
inline constexpr long Stress = 6;           // hot allowable S
inline constexpr long Mawp = 7;             // maximum allowable pressure, hot and corroded
inline constexpr long One = 8;              // 1
inline constexpr long StressAgain = 9;      // S again
inline constexpr long RequiredE1 = 10;      // required thickness with E = 1, less allowances
inline constexpr long Cleared11 = 11;       // 0
inline constexpr long Radiography = 12;     // radiography level L
inline constexpr long Corrosion = 13;       // corrosion allowance c
inline constexpr long MaterialUsed = 14;    // material number
inline constexpr long HeadType = 15;        // head type code
inline constexpr long SphereThk = 16;       // equivalent-sphere or pass-1 thickness
inline constexpr long Cleared17 = 17;       // 0
inline constexpr long CrownRadius = 18;     // R
inline constexpr long KnuckleRadius = 19;   // r
inline constexpr long FactorM = 20;         // torispherical factor M
inline constexpr long Shape = 21;           // shape value after defaults
inline constexpr long TemaMinimum = 23;     // TEMA minimum thickness
inline constexpr long RequiredAgain = 24;   // t_req
inline constexpr long Map = 25;             // maximum allowable pressure, cold and new
inline constexpr long BetaOrEffective = 26; // RUVOZ: beta; else t - t_cl + t_cl q
inline constexpr long EndEy = 27;           // RUVOZ: e_y (thin-head buckling: its thickness)
inline constexpr long EndEb = 28;           // RUVOZ: e_b
inline constexpr long EndAux = 29;          // RUVOZ: the auxiliary output of the end formulas
inline constexpr long MatPropFirst = 30;    // 30 to 33: MatProp words 2 to 5
inline constexpr long BucklingCrown = 34;   // R_b
inline constexpr long BucklingKnuckle = 35; // r_b
inline constexpr long EndEs = 36;           // RUVOZ: e_s
inline constexpr long ShellStress = 37;     // RUVOZ flat ends: Ssh
inline constexpr long Minimum = 40;         // minimum thickness of the shell-part rule
inline constexpr long ColdStress = 41;      // cold allowable Sc
inline constexpr long CrownPlusT = 42;      // R + t
inline constexpr long UnderTolerance = 43;  // pipe under-tolerance u (else a_x); read: a_x
inline constexpr long Pressure = 45;        // design pressure P
inline constexpr long Temperature = 46;     // design temperature
inline constexpr long DiameterBasis = 47;   // 1 outside diameter given, 2 inside
inline constexpr long ExtraAllowance = 48;  // the extra allowance
inline constexpr long FormingAllowance = 49;  // 0 (the caller's forming step fills it)

// Record 2.
inline constexpr long KnucklePressure = 30;  // the pressure of the knuckle check

// Record 3.
namespace r3 {
inline constexpr long CladdingStress = 11;  // allowable stress of the cladding material
inline constexpr long BucklingCrown = 12;   // R_b
inline constexpr long RequiredNet = 14;     // t_req less c, extra allowance, u and a_x; knuckle
                                            //   check: t_k
inline constexpr long ThinRatio = 19;       // word 36 / R_b
inline constexpr long Available = 36;       // available thickness
inline constexpr long Minimum = 37;         // minimum thickness of the shell-part rule
// The rule that set the thickness and the values it took, for the report page of every code.
inline constexpr long Rule = 1;           // headrule code of the rule that set the thickness
inline constexpr long RuleThickness = 2;  // the thickness by that rule, allowances included
inline constexpr long RuleFactor = 3;     // K (ellipsoidal), M (torispherical), C (flat cover)
inline constexpr long RuleLength = 4;     // D (ellipsoidal), L (torispherical), d (flat cover)
// The equivalent torispherical end of the end formulas (thicknesses with the allowances).
inline constexpr long EquivalentEs = 5;
inline constexpr long EquivalentEy = 6;
inline constexpr long EquivalentEb = 7;
inline constexpr long EquivalentBeta = 8;
inline constexpr long MawpRule = 9;       // headrule code of the rule that gives the MAWP
inline constexpr long Ug34Factor = 10;    // flat covers: UG-34's C at the pressure UG-34 gives
inline constexpr long Ug34Pressure = 38;  //   the cover hot and corroded (C following m)
// Formed heads: the allowance the end formulas add to e_s, e_y and e_b (c, the extra
// allowance and a_x).
inline constexpr long EndAllowance = 39;
// Cones: the wall's maximum allowable pressure, hot and corroded, as the cone's page prints
// it (beyond the words the RUVOZ rules' junction rewrites in the cover's key).
inline constexpr long ConeMawpThickness = 40;  // e = t - c - extra allowance - tolerance
inline constexpr long ConeMawpDiameter = 41;   // the diameter of the formula: D_K, or D
inline constexpr long ConeMawpLength = 42;     // l of D_K (0: the cone's own diameter)
inline constexpr long ConeMawpRule = 43;       // headrule code of the cone's MAWP
inline constexpr long ConeWallMawp = 44;       // the pressure the wall alone carries
// The Division 2 knuckle check's allowable pressure P_a (the 23rd of its words).
inline constexpr long KnuckleAllowed = 82;
// Thin-head knuckle buckling, words 13 to 35.
inline constexpr long BuckleFirst = 13;
// Knuckle check, words 60 to 84.
inline constexpr long KnuckleFirst = 60;
}  // namespace r3

// The rules a head's thickness and maximum allowable pressure come from (record 3 words Rule
// and MawpRule).
namespace headrule {
inline constexpr long None = 0;
inline constexpr long Ug32d = 1;          // ellipsoidal, UG-32(d)/1-4(c) on the inside diameter
inline constexpr long App14cOutside = 2;  // ellipsoidal, 1-4(c) on the outside diameter
inline constexpr long Ug32e = 3;          // torispherical, UG-32(e)/1-4(d)
inline constexpr long EquivalentEnd = 4;  // the equivalent torispherical end (e_s, e_y, e_b)
inline constexpr long KnuckleCheck = 5;   // torispherical crown, knuckle and chart check
inline constexpr long Ug34 = 6;           // flat cover, UG-34(c)(2)
inline constexpr long WeldedFlatEnd = 7;  // flat end welded to its cylinder (e_a, e_b)
inline constexpr long Other = 8;          // the formula of the head's shape
inline constexpr long ShapeForms = 9;     // formed heads: the least of the crown-radius,
                                          //   knuckle and chart forms
inline constexpr long ConeWall = 10;      // a cone's wall (UG-32(g), Appendix 1-4(e); EN and
                                          //   RUVOZ: away from the junction, on D_K)
inline constexpr long ConeJunction = 11;  // a cone's junctions with its cylinders
inline constexpr long Div2Knuckle = 12;   // the knuckle check of the Division 2 forms
}  // namespace headrule

// Slot whose column 16 receives the allowance of a kettle shell's cone small end.
inline constexpr long kKettleSmallEndSlot = 120;
// A flat head of a material class below 50 is reported.
inline constexpr long kFlatHeadMinClass = 50;
// Shell type code of a kettle shell.
inline constexpr long kKettleShellCode = 60;
// Nozzle neck column 5 values of the axial nozzles of the front and rear covers, and the
// angle of a nozzle on the head's axis.
inline constexpr long kFrontAxialNozzle = 1;
inline constexpr long kRearAxialNozzle = 9;
inline constexpr float kAxialAngle = 360.f;
// Cover slot column 23 mark of a cover of a pipe material.
inline constexpr float kPipeCoverMark = 14.f;
// UG-16(b) service selector: 1 unfired steam boiler (1/4 in), 2 compressed air, steam and
// water (3/32 in).
inline constexpr long kServiceSteamBoiler = 1;
inline constexpr long kServiceAirSteamWater = 2;

// HeadWork words kept by the conical cover calculation.
inline constexpr long kHeadWorkSmallEndThk = 9;
inline constexpr long kHeadWorkSmallEndID = 81;

// Record 2 of a flat cover (word numbers within the record), handed to the cover design and
// kept across the clearing of the buffer.
namespace r2 {
inline constexpr long FlatRatio = 22;      // m = tr / (ts - c)
inline constexpr long Attachment = 23;     // the cover's attachment code
inline constexpr long OpeningFactor = 24;  // f, the multiplier of C (1 for the shell cover)
// The slot of the cylinder whose ratio m formed C (so that C = 0.33 m follows the pressure
// the cover is rated at); 0 when C is given or fixed.
inline constexpr long FactorCylinder = 25;
}  // namespace r2

// HeadWork words the head-side junction steps save across the small-end check, and the
// length of HeadWork.
inline constexpr long kHeadWorkSaved1 = 110, kHeadWorkSaved2 = 112;
inline constexpr long kHeadWorkWords = 200;

// Words the whole-component head design adds to record 1 and 2 (buffer word numbers), the
// external-pressure block (words 51 to 119; block word b is word 50 + b) and the record count.
inline constexpr long DepthPlusC = 28;  // not RUVOZ: inside depth plus corrosion
                                        //   (ellipsoidal), R + c (torispherical)
inline constexpr long NetThickness = 44;
inline constexpr long ExtRequired = 50;  // = block word 48
inline constexpr long ExtBlockFirst = 51;
inline constexpr long ExtConeLength = 57;        // block word 7: design length of a cone
inline constexpr long ExtFormingAllowance = 68;  // block word 18
inline constexpr long ExtBlockRequired = 98;     // block word 48
inline constexpr long ExtLongest = 99;           // block word 49
inline constexpr long ExtTolerance = 114;        // block word 64
inline constexpr long EntryThickness = 118;
inline constexpr long Depth = 121;  // depth of a formed head, axial length of a cone
inline constexpr long kRecords = 5;
inline constexpr long kClearedWords = 500;

}  // namespace kalvo::headrec
