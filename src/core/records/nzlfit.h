#pragma once
// The local-load record of a nozzle by curve-fitted stress factors (key
// nozrec::CurveFitKey(n), five 100-word blocks): the geometry, the allowables, the stress
// terms of the shell and the neck, the combined stresses and, without given loads, the loads
// the search found. Words not named hold 0. Lengths, loads and stresses in the run's units.

namespace kalvo::fitrec {

inline constexpr long DesignTemp = 1;           // design temperature of the side
inline constexpr long Pressure = 2;             // design pressure p
inline constexpr long HostOD = 3;               // host outside diameter Do
inline constexpr long HostID = 4;               // host inside diameter Di (only when Do <= 0)
inline constexpr long HostCorrosion = 5;        // host corrosion allowance c
inline constexpr long HostThickness = 6;        // host thickness t
inline constexpr long PadThickness = 7;         // pad thickness tp
inline constexpr long EffectiveThk = 8;         // T = t - c + tp
inline constexpr long MeanDiameter = 9;         // host mean diameter Dm
inline constexpr long NozzleOD = 10;            // nozzle outside diameter do
inline constexpr long NozzleCorrosion = 11;     // nozzle corrosion allowance cn
inline constexpr long NozzleThkNominal = 12;    // nozzle thickness tn0
inline constexpr long NozzleThk = 13;           // tn = tn0 - cn
inline constexpr long NozzleMeanDiameter = 14;  // dm = do - tn
inline constexpr long HostYieldRatio = 15;      // Rh = Yh / Uh at the reference temperature
inline constexpr long NozzleYieldRatio = 16;    // Rn = Yn / Un at the reference temperature
inline constexpr long HostYieldRef = 17;        // Yh at the reference temperature
inline constexpr long HostTensileRef = 18;      // Uh at the reference temperature
inline constexpr long NozzleYieldRef = 19;      // Yn at the reference temperature
inline constexpr long NozzleTensileRef = 20;    // Un at the reference temperature
inline constexpr long HostMaterial = 21;        // host material number
inline constexpr long NozzleMaterial = 22;      // nozzle material number
inline constexpr long PadMaterial = 23;         // pad material number
inline constexpr long HostAllowable = 24;       // Sh at the design temperature
inline constexpr long NozzleAllowable = 25;     // Sn at the design temperature
inline constexpr long RadialLoad = 26;          // F as read (26 to 29: the loads as read)
inline constexpr long CircMoment = 27;          // Mc as read
inline constexpr long LongMoment = 28;          // ML as read
inline constexpr long Torsion = 29;             // MT as read
inline constexpr long Lambda = 30;              // lambda = dm / Dm
inline constexpr long Gamma = 31;               // Gamma = Dm / T
inline constexpr long Tau = 32;                 // tau = tn / T
inline constexpr long Rho = 33;                 // rho = dm / tn
inline constexpr long PressureStress = 34;      // sigma_p = p Dm / (2 T)
inline constexpr long CircTerm = 35;            // load term qc of Mc
inline constexpr long LongTerm = 36;            // load term qL of ML
inline constexpr long TorsionTerm = 37;         // load term qT of MT
inline constexpr long RadialTerm = 38;          // load term qF of F
inline constexpr long FirstStress = 39;         // 39 to 58: the stress terms
inline constexpr long LastStress = 58;
inline constexpr long NozzlePrimary = 59;      // sigma_N1
inline constexpr long NozzleSecondary = 60;    // sigma_N2
inline constexpr long ShellPrimary = 61;       // sigma_S1
inline constexpr long NozzleRadius = 62;       // r = dm / 2
inline constexpr long DecayLength = 63;        // l = 0.78 sqrt(Dm T / 2)
inline constexpr long DecayFactor = 64;        // k
inline constexpr long ShellSecondary = 65;     // sigma_S2
inline constexpr long NozzleAllowable15 = 66;  // 1.5 Sn
inline constexpr long ShellLimit3 = 67;        // A_S3
inline constexpr long NozzleLimit3 = 68;       // A_N3
inline constexpr long ShellTermFlag = 69;      // fS: a single shell term above A_S3 (0 or 1)
inline constexpr long NozzleTermFlag = 70;     // fN: a single nozzle term above A_N3 (0 or 1)
inline constexpr long HostAllowable15 = 71;    // 1.5 Sh
inline constexpr long ShellLimit15 = 72;       // A_S15
inline constexpr long NozzleLimit15 = 73;      // A_N15
inline constexpr long FoundRadialLoad = 74;    // radial load found by the search
inline constexpr long FoundCircMoment = 75;    // Mc found by the search
inline constexpr long FoundLongMoment = 76;    // ML found by the search
inline constexpr long FoundTorsion = 77;       // MT found by the search

}  // namespace kalvo::fitrec
