#pragma once
// The planted bundle state of the house checks' fixture.
namespace kalvo {
struct BundleState {
    float planted = 0.f;
};
}  // namespace kalvo
