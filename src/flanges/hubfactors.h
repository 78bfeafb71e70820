#pragma once
// Hub factors of ASME VIII-1 Appendix 2 flanges: F, V and f of an integral flange and FL,
// VL of a loose flange, as functions of the hub ratios XG = g1/g0 and XH = h/h0, by the
// closed form of Table 2-7.1 (FLGFAC) or by the Division 2 curve fits of 4.16 (FLGFCV);
// and the hub length parameter h0 = sqrt(B g0) (HUBPAR). Pure helpers, single precision.

namespace kalvo {

struct HubFactors {
    float F = 0.f;   // integral flange factor F
    float V = 0.f;   // integral flange factor V
    float f = 1.f;   // hub stress correction factor f, never below 1
    float FL = 0.f;  // loose flange factor FL
    float VL = 0.f;  // loose flange factor VL
    // True when an input lay outside the evaluators' domain and was taken at the low end
    // of the Appendix 2 chart ranges: XH not above 0 (or not finite) as 0.1, XG as 1.
    bool clamped = false;
};

// Low ends of the chart ranges that stand in for a ratio of 0 or less (a hub length, weld
// size or g0 of 0): h/h0 from 0.1 to 2, g1/g0 from 1 to 5.
inline constexpr float kLowestHubLengthRatio = 0.1f;
inline constexpr float kLowestHubThicknessRatio = 1.f;

// FLGFAC: the closed-form factors of Table 2-7.1.
HubFactors FLGFAC(float xg, float xh);
// FLGFCV: the Division 2 curve fits.
HubFactors FLGFCV(float xg, float xh);

// HUBPAR: hub length parameter h0 = sqrt(B g0). D1 (hub diameter at the back of the
// flange), h and x belong to the interface and do not enter the result. A product B g0
// below 0 gives 0.
float HUBPAR(float d1, float b, float g0, float h, float x);

}  // namespace kalvo
