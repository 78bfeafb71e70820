#pragma once
// ASME Section VIII Division 1 UHX-12: the tubesheet of a U-tube exchanger, in the corroded
// and the new state, over the load cases of the design pressures. The state it keeps within
// a run lives in e.uhx.utubeRun (utube_state.h); its published values in e.uhx.utube.

#include <array>
#include <cstddef>

namespace kalvo {

struct Engine;

// Positions of the 39 arguments of V_UTSHT (all by reference). Positions 25 and 28 to 32 are
// taken and not used; 14 is stored only.
namespace utarg {
inline constexpr int ShellDiameter = 1;   // Ds, corroded; out: Ds of the last state
inline constexpr int ShellThickness = 2;  // ts, corroded
inline constexpr int ShellMaterial = 3;
inline constexpr int ChannelDiameter = 4;   // Dc, corroded; out: Dc of the last state
inline constexpr int ChannelThickness = 5;  // tc, corroded
inline constexpr int ChannelMaterial = 6;
inline constexpr int GasketMax = 7;       // the larger of Gs and Gc
inline constexpr int Pattern = 8;         // tube pattern code: 1, 2 triangular; 3, 4 square
inline constexpr int TubeDiameter = 9;    // dt
inline constexpr int TubeWall = 10;       // tt
inline constexpr int TubePressure = 11;   // Pt
inline constexpr int ShellPressure = 12;  // Ps
inline constexpr int Pitch = 13;          // p
inline constexpr int TubeCount = 14;
inline constexpr int TubeMaterial = 15;
inline constexpr int TshMaterial = 16;
inline constexpr int FlangeLoadOut = 17;  // out: W* of the last load case computed
inline constexpr int BoltCircle = 18;     // C
inline constexpr int Configuration = 19;  // 0 both gasketed, 1 shell, 2 channel, 3 both integral
inline constexpr int TshTemp = 20;        // T
inline constexpr int ShellTemp = 21;      // Ts
inline constexpr int ChannelTemp = 22;    // Tc
inline constexpr int TubeTemp = 23;       // Tt
inline constexpr int TubePasses = 24;
inline constexpr int ResultSwitch = 26;    // 0: the thickness returns in argument 33
inline constexpr int GivenThickness = 27;  // above 0 (with a checked thickness): check mode
inline constexpr int Result = 33;          // out: the tubesheet thickness found
inline constexpr int StoreRecord = 34;     // 1: store the tubesheet record
inline constexpr int TemaThickness = 35;
inline constexpr int GasketShell = 36;      // Gs
inline constexpr int GasketChannel = 37;    // Gc
inline constexpr int ChannelBoltLoad = 38;  // Wc
inline constexpr int ShellBoltLoad = 39;    // Ws
inline constexpr int kCount = 39;
}  // namespace utarg

// The 39 arguments by position (utarg).
struct UTubeArgs {
    std::array<float, utarg::kCount> v{};
    float& operator()(int n) { return v.at(static_cast<std::size_t>(n - 1)); }
    float operator()(int n) const { return v.at(static_cast<std::size_t>(n - 1)); }
};

// How the set-up of a call ended: ready for the thickness passes, or an early end (argument
// 33 = 0 and a status-log line): no tubesheet allowable (S of 0 or less; master cell
// (21, 15) is then 0), or a geometry with no ligament (Do of 0 or less, or p not above dt).
enum class UTubeSetUp { Ready, NoTshAllowable, NoLigament };

// The set-up of one call: status line, switches, flange loads of the configuration,
// pressures, shell and channel of each state, the band, the channel-head option, the groove
// depths, moduli, allowables, Poisson's ratios, mu, UL and the untubed area.
UTubeSetUp utubeSetUp(Engine& e, UTubeArgs& a);

// One thickness pass: h from the given thickness (check mode) or dt (design mode) less the
// tubesheet allowances, then both states (utubeStates).
void utubePass(Engine& e, UTubeArgs& a);
// The start of a thickness pass: h alone.
void utubePassStart(Engine& e, UTubeArgs& a);
// Both states at the current h: per state the expansion depth, d*, p*, mu*, the diameters
// and thicknesses of the state (arguments 1 and 4), the junction length, the reduced shell
// diameter, the pressures of the load cases and each load case (utubeLoadCase; argument 17:
// W* of the last case).
void utubeStates(Engine& e, UTubeArgs& a);
// The expansion depth, d*, p* and mu* of state s at the current h (renewed when the shear
// check raises h).
void utubeStateGeometry(Engine& e, UTubeArgs& a, long s);

// Load case n of state s (pressure set 1): the shear check (in design mode h is raised to
// the thickness it requires), E* and nu*, the shell and channel coefficients, Mts, F, M*,
// Mp, Mo, M, the bending stress and the thickness it requires, tau, the shell and channel
// stresses and the check tables.
void utubeLoadCase(Engine& e, UTubeArgs& a, long s, long n);

// The allowable pressures of a U-tube tubesheet, each where the bending stress
// 6 M / (mu* (h - groove)^2) of the check reaches its allowable: the MAWP (corroded, at T)
// from the largest moment and mu* of the corroded plate at the reported thickness ha less
// the corroded groove hg', the MAP (new, at Ta) from those of the new plate (its own
// expansion depth ratio rho = l_tx / h in mu*) at ha plus both allowances less the full
// groove hg. `valid` is false when there is no moment, ligament or section under a groove;
// both pressures are then 0.
struct UTubeAllowablePressures {
    float mawp = 0.f, map = 0.f;
    float corrodedCold = 0.f;  // the corroded plate's pressure at 2 S(Ta): the least of the
                               //   new plate, which holds it
    bool valid = false;
};
struct UTubePlateSection {
    float pressure;        // the pressure the moment was found at (word 31)
    float moment;          // the largest M of the cases, corroded plate
    float muStar;          // mu* of the corroded plate
    float ha;              // the reported thickness, without allowances
    float grooveCorroded;  // hg'
    float allowances;      // ct + cs
    float grooveNew;       // hg = hgt + hgs
    float allowHot;        // 2 S at T
    float allowCold;       // 2 S at Ta
    float momentNew;       // the largest M of the cases, new plate
    float muStarNew;       // mu* of the new plate
};
UTubeAllowablePressures utubeAllowablePressures(const UTubePlateSection& p);

// How the analysis ended: results written, ended by the thickness limit (message 247: no
// further keys, no record, argument 33 unchanged), or ended in its set-up.
enum class UTubeEnd { Done, Limit, SetUpEnded };
// The whole analysis of a call: the set-up, the thickness passes and their decisions (raise
// h, thicken the shell band or the channel, reduce a modulus and repeat), the result stage,
// the elastic-plastic reruns, the final step and the final stage.
UTubeEnd utubeDesign(Engine& e, UTubeArgs& a);

// V_UTSHT: the tubesheet of a U-tube exchanger by UHX-12 (utubeDesign on the 39 arguments).
void V_UTSHT(Engine& e, float& a1, float& a2, float& a3, float& a4, float& a5, float& a6, float& a7,
             float& a8, float& a9, float& a10, float& a11, float& a12, float& a13, float& a14,
             float& a15, float& a16, float& a17, float& a18, float& a19, float& a20, float& a21,
             float& a22, float& a23, float& a24, float& a25, float& a26, float& a27, float& a28,
             float& a29, float& a30, float& a31, float& a32, float& a33, float& a34, float& a35,
             float& a36, float& a37, float& a38, float& a39);

}  // namespace kalvo
