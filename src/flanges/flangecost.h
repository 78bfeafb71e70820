#pragma once
// Cost estimate of a hubbed flange: the weight of its forging or plate stock, the hours of
// turning the flange and drilling its bolt holes, and the cost of material and labour, by
// which the body flange design chooses the hub. Lengths in the run's units.

#include <cstdint>
#include <span>

namespace kalvo {

struct Engine;

// Arguments of COSTFL, in the order of the hub choice's call.
struct FlangeCostArgs {
    float material = 0.f;  // flange material (0 or less: material 1109)
    float t = 0.f;         // temperature of the material request
    float x = 0.f;         // not used
    float b = 0.f;         // bore B
    float g1 = 0.f;        // hub thickness at the back of the flange
    float slope = 0.f;     // hub slope (thickness change per unit length)
    float h = 0.f;         // hub length
    float tf = 0.f;        // flange thickness
    float a = 0.f;         // flange outside diameter
    float db = 0.f;        // bolt diameter
    float wt = 0.f;        // out: weight of the stock
    float hr = 0.f;        // out: machining hours
    float cost = 0.f;      // out: material and labour
    float n = 0.f;         // number of bolts
};
void COSTFL(Engine& e, FlangeCostArgs& a);

// Drilling feed of a bolt hole: Fr in length per minute, f1 in inches per revolution.
struct DrillFeed {
    float fr = 0.f;
    float f1 = 0.f;
};
// DRLFED: the feed of material class c (1 to 10 hold feed lines; any other class none) for
// a hole of diameter dh; `words` are run control words 301 onwards (the drilling speed of
// class c is word 560 + c), u the speed factor (run control word 31) and lf the length
// factor (word 35).
DrillFeed DRLFED(std::int64_t c, std::span<const float> words, float dh, float u, float lf);

}  // namespace kalvo
