#pragma once
// Words of a component record as the external-pressure page reads them back from the
// component store: the component part (record 1) and the external-pressure block (words 51
// to 119, record 1 words 51 to 100 and record 2 words 1 to 19), with the ring count of the
// shell. Words are running numbers over the records of the key: record 2 word w is word
// 100 + w.

namespace kalvo::extrec {

// The component part.
inline constexpr long OD = 5;             // outside diameter
inline constexpr long Radiography = 12;   // radiography class of the component's side
inline constexpr long Shape = 15;         // shape code: 0 cylinder, 2 ellipsoidal, 3 torispherical,
                                          //   4 flat end, 5 and 7 further head forms, 6 cone
inline constexpr long CrownRadius = 18;   // torispherical head: crown radius
inline constexpr long KnuckleRadius = 19; // torispherical head: knuckle radius
inline constexpr long RatioOrAngle = 21;  // ellipsoidal head: D/2h; cone: half-apex angle, degrees
inline constexpr long Tolerance = 43;     // thickness tolerance of the side (Tol)

// The flat-end words the flat-end page prints as the flat-end calculation left them.
inline constexpr long FlatEfficiency = 2;  // joint coefficient z
inline constexpr long FlatCalculated = 3;  // calculated thickness
inline constexpr long FlatActual = 4;      // actual thickness
inline constexpr long FlatStress = 6;      // nominal design stress f
inline constexpr long FlatLength8 = 8;     // a length of the flat-end check
inline constexpr long FlatLength10 = 10;   // a length of the flat-end check
inline constexpr long FlatInsideCa = 13;   // inside corrosion allowance
inline constexpr long FlatRatio21 = 21;    // a ratio of the flat-end check
inline constexpr long FlatOutsideCa = 48;  // outside corrosion allowance

// The external-pressure block.
inline constexpr long Thickness = 53;          // thickness t
inline constexpr long OutsideDiameter = 54;    // Do
inline constexpr long SmallEndDiameter = 55;   // cone: small-end diameter
inline constexpr long DesignLength = 57;       // L between stiffeners
inline constexpr long Pressure = 58;           // external design pressure (not 0: a page)
inline constexpr long Temperature = 59;        // design temperature
inline constexpr long Material = 60;           // material number
inline constexpr long InsideCa = 61;           // CAI
inline constexpr long OutsideCa = 62;          // CAO
inline constexpr long ThicknessUsed = 71;      // t less allowances and tolerance
inline constexpr long LOverDo = 72;            // L/Do
inline constexpr long DeE = 73;                // Do/t of a cylinder
inline constexpr long FactorA = 74;            // factor A
inline constexpr long FactorB = 75;            // factor B (0: A in the elastic range)
inline constexpr long Modulus = 76;            // modulus of elasticity ME
inline constexpr long AllowablePa = 77;        // allowable external pressure Pa
inline constexpr long HeadPaInternal = 78;     // formed head: Pa from the internal-pressure rule
inline constexpr long HeadPaChart = 79;        // formed head: Pa from the chart rule
inline constexpr long ConeTe = 81;             // cone: equivalent thickness te
inline constexpr long ConeLe = 82;             // cone: equivalent length Le
inline constexpr long ConeDeE = 84;            // cone: large-end diameter / te
inline constexpr long ThickStress = 93;        // stress f of the formula for DeE below 10
inline constexpr long ReE = 94;                // formed head: Ro/t
inline constexpr long RequiredThickness = 98;  // required under external pressure, allowances in
inline constexpr long ChartSeries = 102;       // chart series of the material chart
inline constexpr long ChartCurve = 103;        // curve within the series
inline constexpr long HeadRo = 104;            // formed head: outside radius Ro
inline constexpr long EllipseK0 = 105;         // ellipsoidal head: K0 (Ro = K0 Do)
inline constexpr long RingCount = 124;         // shell: number of stiffening rings
inline constexpr long CheckState = 107;        // 1 passed, 2 failed, kCheckNotMade: not made
inline constexpr float kCheckNotMade = 3.f;    //   (no chart value and no factor B given)

// The Division 2 external-pressure check (ASME VIII Division 2, 4.4) under the Division 2
// forms: the block's marker of the method and the thickness of its last evaluation.
inline constexpr long Div2Method = 65;     // 2: the check gave Pa (word 77); 0 otherwise
inline constexpr long Div2Thickness = 69;  // t of the check's last evaluation
// A cover's values in the block: E, Fy, Fhe, Fhe/Fy, Fic, FS, Fha (words 78 to 84, over the
// chart rule's words), and its radius R (word 104).
namespace div2cover {
inline constexpr long E = 78, Fy = 79, Fhe = 80, Ratio = 81, Fic = 82, FS = 83, Fha = 84, R = 104;
}  // namespace div2cover

// The check's working values of a cylinder, cone, tube or nozzle neck: word w of record 3,
// buffer word kRecord3 + w.
namespace div2 {
inline constexpr long kRecord3 = 200;
inline constexpr long Fy = 17, E = 48, Fy2 = 49, R = 50, Mx = 51, MxLimit = 52, Ch = 53, Fhe = 54,
                      Pa = 55, Ratio = 56, Fic = 57, FS = 58, Fha = 59, K = 77;
// The length L of the evaluation (the kettle reducer's slant length) and the reducer's
// half-apex angle, degrees.
inline constexpr long Length = 85, ConeAngle = 86;
// The kettle reducer as an equivalent cone.
inline constexpr long ConeDiameter = 78, ConeSlant = 79, ConeThickness = 80, ConeAxial = 81,
                      ConeOdLarge = 82, ConeOdSmall = 83;
}  // namespace div2

}  // namespace kalvo::extrec
