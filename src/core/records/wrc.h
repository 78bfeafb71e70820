#pragma once
// WRC 107 local stresses: the input block of one nozzle (300 words, filled by the set-up)
// and the result record (five 100-word blocks under nozrec::WrcKey(n)). Lengths, loads and
// stresses in the run's units. Point order Au, Al, Bu, Bl, Cu, Cl, Du, Dl; direction 1 the
// circumferential (phi) direction of a cylinder, direction 2 the longitudinal (x) one.

namespace kalvo {

namespace wrcin {
inline constexpr long kWords = 300;
inline constexpr long Units = 22;          // unit system of the input (1 US, 2 SI, 3 metric)
inline constexpr long Option = 176;        // option word, default 1
inline constexpr long ShellKind = 177;     // 1 cylinder, 2 sphere
inline constexpr long Attachment = 178;    // 1 round solid, 2 round hollow, 3/4 square or
                                           //   rectangular solid/hollow
inline constexpr long ShellID = 179;       // shell inside diameter (0 when the OD is given)
inline constexpr long ShellOD = 180;       // shell outside diameter
inline constexpr long ShellThk = 181;      // shell thickness
inline constexpr long ShellCorr = 182;     // corrosion allowance
inline constexpr long PadOD = 183;         // pad outside diameter
inline constexpr long PadThk = 184;        // pad thickness (raised in design mode)
inline constexpr long NozzleID = 185;      // nozzle inside diameter (0 = not given)
inline constexpr long NozzleOD = 186;      // nozzle outside diameter
inline constexpr long NozzleThk = 187;     // nozzle wall thickness
inline constexpr long Pressure1 = 188;     // pressure of load case 1
inline constexpr long DesignTemp = 189;    // design temperature
inline constexpr long JointEff = 190;      // joint efficiency
inline constexpr long Allowable = 191;     // allowable stress intensity (0: from the material)
inline constexpr long Material = 192;      // shell material number
inline constexpr long RadialLoad = 193;    // P
inline constexpr long CircShear = 194;     // Vc (sphere V1)
inline constexpr long LongShear = 195;     // VL (sphere V2)
inline constexpr long CircMoment = 196;    // Mc (sphere M1)
inline constexpr long LongMoment = 197;    // ML (sphere M2)
inline constexpr long Torsion = 198;       // MT
inline constexpr long MembraneScf = 199;   // Kn
inline constexpr long BendingScf = 200;    // Kb
inline constexpr long Mode = 201;          // 1 check, 2 design (raise the pad), 3 load rating
inline constexpr long UserFactor1 = 203;   // user factors 1..6 in 203..208
inline constexpr long UserFactor10 = 209;  // user factors 10..15 in 209..214
inline constexpr long Pressure2 = 216;     // pressure of load case 2 (0: no second case)
inline constexpr long HalfLength1 = 239;   // c1, circumferential half-length
inline constexpr long HalfLength2 = 240;   // c2, longitudinal half-length
inline constexpr long UserFactor7 = 241;   // user factors 7..9 in 241..243
inline constexpr long UserFactor16 = 244;  // user factors 16..18 in 244..246
// The word of user factor k (1..18).
constexpr long UserFactor(long k) {
    return k <= 6 ? UserFactor1 + k - 1
           : k <= 9 ? UserFactor7 + k - 7
           : k <= 15 ? UserFactor10 + k - 10
                     : UserFactor16 + k - 16;
}
}  // namespace wrcin

namespace wrcrec {
inline constexpr long EffThk = 1;        // T = shell thickness - corrosion + pad
inline constexpr long Gamma = 2;         // cylinder Rm/T; sphere rm/t of the nozzle
inline constexpr long Beta = 3;          // cylinder beta; sphere rho = T/t
inline constexpr long UPar = 4;          // sphere U
inline constexpr long NozzleCorrThk = 5; // sphere t = nozzle thickness - corrosion
inline constexpr long NozzleRadius = 6;  // ro
inline constexpr long NozzleMean = 7;    // sphere rm
inline constexpr long Fillet = 8;        // fillet factor times T
// Row r (1..15): point values from RowFirst(r), magnitude at A/B in RowAB(r), at C/D in
// RowAB(r) + 1 (rows 1, 2, 3, 4, 10, 12 only).
constexpr long RowFirst(long r) {
    return 9 + 10 * (r - 1);
}
constexpr long RowAB(long r) {
    return RowFirst(r) + 8;
}
inline constexpr long PressStress1 = 159;  // pressure stress, direction 1
inline constexpr long PressStress2 = 160;  // pressure stress, direction 2
inline constexpr long Membrane1 = 161;     // 8 words: rows 1 + 5 + 9
inline constexpr long Bending1 = 169;      // rows 2 + 6 + 10
inline constexpr long Total1 = 177;        // membrane + bending + pressure, direction 1
inline constexpr long Membrane2 = 185;     // rows 3 + 7 + 11
inline constexpr long Bending2 = 193;      // rows 4 + 8 + 12
inline constexpr long Total2 = 201;        // direction 2
inline constexpr long Shear = 209;         // rows 13 + 14 + 15
inline constexpr long Intensity = 217;     // stress intensity per point
inline constexpr long RadialLoad = 243;    // P (as scaled in load rating)
inline constexpr long CircMoment = 249;    // Mc
inline constexpr long ShellThk = 250;
inline constexpr long LongMoment = 253;    // ML
inline constexpr long ShellCorr = 254;
inline constexpr long Attachment = 255;
inline constexpr long Torsion = 256;       // MT
inline constexpr long DiameterKey = 257;   // 8-byte integer in 257..258: 318 inside, 319 outside
inline constexpr long NozzleDiameter = 259;
inline constexpr long CircShear = 262;     // Vc
inline constexpr long NozzleThk = 263;
inline constexpr long LongShear = 266;     // VL
inline constexpr long PadThk = 268;
inline constexpr long HalfLength1 = 269;
inline constexpr long HalfLength2 = 270;
inline constexpr long Pass = 271;          // 8-byte integer in 271..272: the load case
inline constexpr long PassPressure = 273;
inline constexpr long MeanRadius = 274;    // Rm
inline constexpr long DesignTemp = 275;
inline constexpr long ShellKind = 276;
inline constexpr long Allowable = 277;     // allowable stress intensity used
inline constexpr long JointEff = 278;
inline constexpr long Beta1 = 279;         // c1/Rm
inline constexpr long Beta2 = 280;         // c2/Rm
inline constexpr long MembraneScf = 281;
inline constexpr long BendingScf = 282;
inline constexpr long Material = 283;
inline constexpr long BetaK = 284;         // 12 words: beta per load and quantity
inline constexpr long ShellIDUsed = 320;
inline constexpr long ShellODUsed = 321;
inline constexpr long AllowFactor = 322;   // allowable factor
inline constexpr long MaterialS = 323;     // allowable stress S of the material
inline constexpr long kInsideKey = 318;
inline constexpr long kOutsideKey = 319;
// The record word of factor k (1..18).
inline constexpr long kFactorWord[18] = {225, 226, 229, 230, 231, 232, 237, 238, 241,
                                         227, 228, 233, 234, 235, 236, 239, 240, 242};
}  // namespace wrcrec

}  // namespace kalvo
