#pragma once
// Words of the two blocks of the ASME Division 2 (paragraph 4.15) saddle analysis of a
// horizontal unit on two saddles, numbered from 1: the inputs the analysis takes
// (SaddleDiv2Inputs) and its results (SaddleDiv2Results). A pair holds saddle 1 (the one
// at the front head, component 47) in its first word and saddle 2 (component 48) in the
// next. Lengths and stresses are in the job's units; angles in radians unless "degrees".

namespace kalvo::sdv2 {

// ---- SaddleDiv2Inputs ----
inline constexpr long InputSize = 26;
inline constexpr long Kind = 1;             // exchanger kind
inline constexpr long AngleDegrees = 2;     // saddle contact angle, degrees
inline constexpr long WearAllowable = 3;    // allowable stress of the wear-plate material
inline constexpr long RingAreaGiven = 4;    // cross-section area of a stiffening ring
inline constexpr long RingDimension1 = 5;   // three section lengths of the ring (5 to 7)
inline constexpr long RingFibre1 = 8;       // distance of the inner extreme fibre, c1
inline constexpr long RingFibre2 = 9;       // distance of the outer extreme fibre, c2
inline constexpr long RingInertia = 10;     // moment of inertia of the ring, Ir
inline constexpr long RingMaterial = 11;    // material number of the ring
inline constexpr long RingAllowable = 12;   // allowable stress of the ring
inline constexpr long ShellMaterial = 13;   // material number of the shell
inline constexpr long Thickness = 14;       // corroded shell thickness t
inline constexpr long MeanRadius = 15;      // mean radius Rm
inline constexpr long Length = 16;          // shell length L
inline constexpr long HeadDepth = 17;       // pair: head depth h2 at each saddle
inline constexpr long SaddleWidth = 19;     // saddle width b
inline constexpr long WearThickness = 20;   // wear-plate thickness (0 none)
inline constexpr long WearWidthMin = 21;    // least wear-plate width b1m
inline constexpr long WearWidth = 22;       // wear-plate width b1 (rounded, or the user's)
inline constexpr long WearAngleDegrees = 23;  // wear-plate angle, degrees (0 without plate)
inline constexpr long Rho = 24;             // pair: A / Rm
inline constexpr long WearWidthGiven = 26;  // the user's wear-plate width

// ---- SaddleDiv2Results ----
inline constexpr long ResultSize = 143;
inline constexpr long ShellBottomAllowable = 1;  // allowable of sigma6 (S6a)
inline constexpr long MomentSaddle = 2;          // pair: M1 at the saddle
inline constexpr long MomentMidspan = 4;         // pair: M2 at midspan
inline constexpr long ShearForce = 6;            // pair: T
inline constexpr long Load = 8;                  // pair: saddle load Q
inline constexpr long Distance = 10;             // pair: A, saddle to head tangent line
inline constexpr long HornK7 = 12;               // pair: K7
inline constexpr long Sigma1 = 14;               // pair: longitudinal stress at midspan, top
inline constexpr long Sigma2 = 16;               // pair: the same at the bottom
inline constexpr long Sigma3Stiff = 18;          // pair: sigma3 with K1 = K1* = 1
inline constexpr long Sigma4Stiff = 20;          // pair: sigma4 with K1 = K1* = 1
inline constexpr long Sigma3Plain = 22;          // pair: sigma3 with K1
inline constexpr long Sigma4Plain = 24;          // pair: sigma4 with K1*
inline constexpr long Sigma3 = 26;               // pair: the governing sigma3
inline constexpr long Sigma4 = 28;               // pair: the governing sigma4
inline constexpr long Sigma5 = 30;               // pair: additional head stress
inline constexpr long Tau1 = 32;                 // pair: shear with a ring at the saddle
inline constexpr long Tau3 = 34;                 // pair: shear of a shell stiffened by the head
inline constexpr long SigmaM = 36;               // P Rm / (2 t)
inline constexpr long Tau = 37;                  // pair: governing shear of the shell
inline constexpr long Sigma6 = 39;               // pair: shell bottom, no wear plate
inline constexpr long Sigma6Wear = 41;           // pair: shell bottom with wear plate
inline constexpr long Sigma6Ring = 43;           // pair: shell bottom with ring
inline constexpr long Sigma6Governing = 45;      // pair: the checked sigma6
inline constexpr long Sigma7 = 47;               // pair: horn, L >= 8 Rm
inline constexpr long Sigma7Short = 49;          // pair: horn, L < 8 Rm
inline constexpr long Sigma7Governing = 51;      // pair: the checked horn stress
inline constexpr long Sigma7Wear = 53;           // pair: horn with wear plate, L >= 8 Rm
inline constexpr long Sigma7WearShort = 55;      // pair: the same, L < 8 Rm
inline constexpr long Sigma71 = 57;              // pair: horn at the wear-plate edge, L >= 8 Rm
inline constexpr long Sigma71Short = 59;         // pair: the same, L < 8 Rm
inline constexpr long RingStresses = 61;         // nine pairs: the ring fibre and shell stresses
inline constexpr long RingStressPairs = 9;
inline constexpr long RingFibreChecked = 65;     // pair: the ring fibre checked against 1.25 S
inline constexpr long RingFibreRing = 67;        // pair: the one checked against 1.25 Sring
inline constexpr long SaddleForce = 79;          // pair: horizontal force Fh
inline constexpr long LongitudinalAllowable = 81;  // S F
inline constexpr long CompressiveOption = 82;    // words 82-83: input 1105 (8-byte integer)
inline constexpr long CompressiveFactor = 84;    // K
inline constexpr long Modulus = 85;              // E
inline constexpr long CompressiveAllowable = 86;  // Sc
inline constexpr long Factor = 87;               // F
inline constexpr long Allowable = 88;            // S
inline constexpr long WearAllowableCopy = 89;    // Sr
inline constexpr long K1 = 90;                   // K1, K1*, K2 .. K6, K8 .. K11 (90 to 100)
inline constexpr long K1Star = 91;
inline constexpr long K2 = 92;
inline constexpr long K3 = 93;
inline constexpr long K4 = 94;
inline constexpr long K5 = 95;
inline constexpr long K6 = 96;
inline constexpr long K8 = 97;
inline constexpr long K9 = 98;
inline constexpr long K10 = 99;
inline constexpr long K11 = 100;
inline constexpr long HeadType = 101;            // pair: head type code
inline constexpr long HeadThickness = 103;       // pair: corroded head thickness th
inline constexpr long HeadRadius = 105;          // pair: head inside radius Ri
inline constexpr long RingAreaUsed = 107;        // ring area when the ring option is above 1
inline constexpr long RingOption = 108;          // words 108-109: input 1195 (8-byte integer)
inline constexpr long Tau1Work = 110;            // tau1 of the last saddle (working value)
inline constexpr long Tau2 = 111;                // pair: shear of an unstiffened shell
inline constexpr long Tau3Work = 113;            // tau3 of the last saddle (working value)
inline constexpr long TauHead = 114;             // pair: tau3*, shear in the head
inline constexpr long Sigma5Copy = 116;          // pair: sigma5 again
inline constexpr long HeadAllowable = 118;       // pair: Sh
inline constexpr long HeadAllowable125 = 120;    // pair: 1.25 Sh
inline constexpr long ShellClass = 122;          // material class of the shell
inline constexpr long HeadClass = 123;           // pair: material class of each head
inline constexpr long ShearAllowable = 125;      // tau_a
inline constexpr long HeadShearAllowable = 126;  // pair: tau_a,h
inline constexpr long HornMoment = 128;          // pair: Mh = K7 Q Rm, whole number
inline constexpr long Theta = 130;               // theta, Delta, alpha, beta (130 to 133)
inline constexpr long Delta = 131;
inline constexpr long Alpha = 132;
inline constexpr long Beta = 133;
inline constexpr long Spread1 = 134;             // x1
inline constexpr long Spread2 = 135;             // x2
inline constexpr long SpreadSource = 136;        // 0.78 sqrt(Rm t), twice (136, 137)
inline constexpr long HornLengthLimit = 138;     // 8 Rm
inline constexpr long WearRatio = 139;           // Sr / S
inline constexpr long WearRatioCapped = 140;     // eta = min(Sr / S, 1)
inline constexpr long HornAllowable = 141;       // 1.25 S
inline constexpr long RingHornAllowable = 142;   // 1.25 Sring
inline constexpr long BottomFactor = 143;        // k of sigma6

}  // namespace kalvo::sdv2
