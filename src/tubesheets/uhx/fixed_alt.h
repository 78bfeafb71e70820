#pragma once
// The alternative UHX-13 calculation of one fixed tubesheet: seven load cases (1 to 3 with the
// design property set, 4 to 7 with the operating set and the thermal terms), one geometry
// condition, the thickness raised by the thickness step until every check of a case passes
// (or a given thickness checked with warnings), the elastic-plastic reduction of the shell and
// channel moduli, the tube tension and buckling checks, and one record set stored under the
// tubesheet's key.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalvo {

struct Engine;

// Positions of the arguments of TSUALT (those of the full analysis up to 48; positions 25,
// 27 to 31, 33 and 41 are taken and not used).
namespace altarg {
inline constexpr int ShellDiameter = 1;   // Ds0, before the shell allowance
inline constexpr int ShellThickness = 2;  // ts
inline constexpr int ShellMaterial = 3;
inline constexpr int ChannelDiameter = 4;   // Dc0, before the channel allowance
inline constexpr int ChannelThickness = 5;  // tc
inline constexpr int ChannelMaterial = 6;
inline constexpr int GasketDiameter = 7;  // G
inline constexpr int Pattern = 8;         // 1, 2 triangular; 3, 4 square
inline constexpr int TubeDiameter = 9;    // dt
inline constexpr int TubeWall = 10;       // tt
inline constexpr int TubePressure = 11;   // Pt
inline constexpr int ShellPressure = 12;  // Ps
inline constexpr int Pitch = 13;          // p
inline constexpr int TubeCount = 14;      // Nt, truncated to a whole number
inline constexpr int TubeMaterial = 15;
inline constexpr int TshMaterial = 16;
inline constexpr int BoltLoad = 17;        // W*; input 96 replaces it when positive
inline constexpr int ConfigDiameter = 18;  // the diameter of gamma_b in configuration 2
inline constexpr int Configuration = 19;   // 1 to 4: a to d
inline constexpr int TshTemp = 20;         // T
inline constexpr int ShellTemp = 21;       // Ts
inline constexpr int ChannelTemp = 22;     // Tc
inline constexpr int TubePasses = 23;
inline constexpr int LaneClass = 24;       // out: the driver's work word 10
inline constexpr int GivenThickness = 26;  // not above 0: design the thickness
inline constexpr int LimitDiameter = 32;   // Do, the outer tube limit circle
inline constexpr int IterationValue = 34;  // stored only
inline constexpr int JointStiffness = 35;  // KJ; not above 0: no joint
inline constexpr int TubeLength = 36;      // Lt between the outer tubesheet faces
inline constexpr int ShellExpansion = 37;  // alpha_s,m x 10^6
inline constexpr int TubeExpansion = 38;   // alpha_t,m x 10^6
inline constexpr int TemaFirst = 39;       // stored only
inline constexpr int TemaSecond = 40;      // stored only
inline constexpr int LimitLength = 42;     // h above (run word 233) x this ends a case
inline constexpr int Result = 43;          // out: the governing thickness
inline constexpr int JointDimension = 44;  // X of the shell-side pressure term
inline constexpr int Component = 45;       // 11 front, 12 rear
inline constexpr int TubeTemp = 48;        // not above 0: argument 22
inline constexpr int kCount = 48;
}  // namespace altarg

// The arguments by position; the two integer arguments apart.
struct AltTshArgs {
    std::array<float, altarg::kCount> v{};  // reals (positions 46 and 47 unused here)
    std::int64_t quiet = 0;                 // argument 46: 0 store and post; other neither
    std::int64_t status = 0;                // argument 47: out, set to 0
    float& operator()(int n) { return v.at(static_cast<std::size_t>(n - 1)); }
    float operator()(int n) const { return v.at(static_cast<std::size_t>(n - 1)); }
};

// TSUALT: the calculation of the tubesheet of argument 45 over its seven load cases. Reads the
// driver's work record CompWork, the inputs, the master array and the run words, writes the
// tubesheet record CompRecOut and, with argument 46 at 0, stores its first four records under
// key 15 (component 11) or 16 (component 12). Argument 43 receives the governing thickness,
// 0 when the thickness step (run word 1) is not positive (nothing else is done then) or when
// no load case could be worked. A load case whose terms leave a divisor at 0 (mu* not above
// 0, Za = 0, xt = xs, Ks,t = 0, h' not above 0, Pe = 0, ...) ends with a status-log line and
// its entries at 0; an elastic-plastic factor not above 0 is kept at 1 (status-log line);
// the raise of h while Xa is above 16 ends at the thickness limit like any other.
void TSUALT(Engine& e, AltTshArgs& a);

}  // namespace kalvo
