#pragma once
// Cone-to-cylinder junction check under internal pressure (large and small end), with the
// cylinder thickened until the junction holds (mode 0) or a reinforcing band sized (mode 1).

#include <span>

namespace kalvo {

struct Engine;

struct ConjckOut {
    float bandMaterial = 0.f;   // output 7
    float bandDiameter = 0.f;   // output 8
    float bandThickness = 0.f;  // output 9
    float unused10 = 0.f, unused11 = 0.f;
    float thickened = 0.f;   // output 12: the thickened cylinder (mode 0)
    float limitAngle = 0.f;  // output 13: limit angle at the large end
};

// The two components are in e.store.work (cylinder words 1-120, cone 121-240).
// `mode` 0 thickens, 1 sizes a band; `end` 1 large end, 0 small end; `temperature` first
// word is recorded; `alpha` the half-apex angle in degrees. Words 1-48 of `record` are
// written. arg6, arg14 and junction are handed on by the callers and not used.
struct ConeJunctionArgs {
    float mode, end, P;
    std::span<const float> temperature;
    float alpha;
    float arg6 = 0.f;
    ConjckOut& out;
    float arg14 = 0.f;
    std::span<float, 100> record;
    float junction = 0.f;
};
void CONJCK(Engine& e, const ConeJunctionArgs& a);

// The pressures up to which the junction whose two parts CompWork holds (as CONJCK reads
// them; `end` 1 the large end, 0 the small end; `alpha` the half-apex angle in degrees)
// carries its load with a cylinder of wall ts and a cone of wall tc as built: hot and
// corroded (the allowable stresses at the design temperature, the corrosion allowance off
// both walls) and new and cold (the cold allowable stresses, no corrosion). At the large
// end the thicknesses the junction asks of both parts stay within their walls, at the small
// end the load capacity of the two areas holds the pressure force. Infinity where no
// pressure makes the junction fail (no check: no allowable stress or no cone angle).
struct JunctionCarries {
    float hot, cold;
};
JunctionCarries junctionCarries(Engine& e, float end, float alpha, float ts, float tc);

// Chart values: the limit angle against P/S, the junction factor against P/S and alpha.
float junctionLimitAngle(Engine& e, float x);
float junctionFactorQ(Engine& e, float x, float alpha);

}  // namespace kalvo
