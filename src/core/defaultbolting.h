#pragma once
// The engine's own bolting where a job names none, under every design code: a material the
// installation can form a design stress of under that code (core/designstress.h). The
// references hold no values of the European bolting steels (25CrMo4, 42CrMo4 of EN 10269),
// so the bolted joints of every design code take SA-193 B7 (material 1159, up to 2-1/2 in:
// its Table 3 allowables under ASME rules, the rule's min(Rp0.2/T / 3, Rm / 5) from its Table
// Y-1 yield and its tensile strength under the others); anchor bolts take SA-320 L7 (1287)
// under ASME rules, whose data hold its Table 3 allowables only, and 1159 under the others.

namespace kalvo::defaultbolting {

inline constexpr float kJoint = 1159.f;       // SA-193 B7, every design code
inline constexpr float kAnchorAsme = 1287.f;  // SA-320 L7

// The anchor bolting of the supports by the working design-code copy (1 ASME).
constexpr float anchor(float designCodeCopy) {
    return designCodeCopy == 2.f || designCodeCopy == 3.f || designCodeCopy == 4.f ? kJoint
                                                                                    : kAnchorAsme;
}

}  // namespace kalvo::defaultbolting
