#pragma once
// Published tube counts for a plausibility check of the layout (a test fixture, not
// installation data).
//
// Source: D. Q. Kern, Process Heat Transfer, Appendix Table 9 (tube-sheet layouts, tube
// counts), as reprinted in A. S. Ray and G. N. Das, Process Equipment and Plant Design,
// Table 4.8b. Basis: 3/4 in OD tubes on a 15/16 in triangular pitch, one tube pass, fixed
// tubesheets. The table states no outer tube limit and keeps an entrance area free under the
// inlet, with a wider shell clearance than the TEMA limits; counts laid out to the TEMA
// limit lie above it.

namespace kalvo::test {

struct PublishedCount {
    float shellID;  // shell inside diameter, in
    long tubes;     // tubes in the shell
};

inline constexpr float kPublishedTubeOD = 0.75f;
inline constexpr float kPublishedPitch = 0.9375f;
inline constexpr PublishedCount kKernOnePass[] = {
    {12.f, 109},
    {23.25f, 442},
    {39.f, 1377},
};

}  // namespace kalvo::test
