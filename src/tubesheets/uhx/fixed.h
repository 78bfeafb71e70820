#pragma once
// ASME Section VIII Division 1 UHX-13: the analysis of one tubesheet of a fixed-tubesheet
// exchanger. The state it keeps within a run lives in e.uhx.fixed (fixed_state.h).

#include <array>

#include "tubesheets/uhx/fixed_state.h"

namespace kalvo {

struct Engine;

// Positions of the fifty arguments of TSUFIX (all by reference). Positions 25, 27 to 31,
// 33, 41, 49 and 50 are taken and not used; 11 and 12 (the test pressures) are not used
// further; 34 belongs to the design iteration.
namespace fixarg {
inline constexpr int ShellDiameter = 1;     // Ds0, before the shell allowance
inline constexpr int ShellThickness = 2;    // ts
inline constexpr int ShellMaterial = 3;
inline constexpr int ChannelDiameter = 4;   // Dc0, before the channel allowance
inline constexpr int ChannelThickness = 5;  // tc
inline constexpr int ChannelMaterial = 6;
inline constexpr int GasketDiameter = 7;    // G of the flange bolted to the tubesheet
inline constexpr int LayoutCode = 8;        // above 0: replaces the tube layout pattern
inline constexpr int TubeDiameter = 9;      // dt
inline constexpr int TubeWall = 10;         // tt
inline constexpr int TestPressure1 = 11;
inline constexpr int TestPressure2 = 12;
inline constexpr int Pitch = 13;            // p
inline constexpr int TubeCount = 14;        // Nt
inline constexpr int TubeMaterial = 15;
inline constexpr int TshMaterial = 16;
inline constexpr int BoltLoad = 17;         // W, default of both flange loads
inline constexpr int BoltCircle = 18;       // C
inline constexpr int Configuration = 19;    // 1 to 4: a to d
inline constexpr int TshTemp = 20;          // T
inline constexpr int ShellTemp = 21;        // Ts
inline constexpr int ChannelTemp = 22;      // Tc
inline constexpr int TubePasses = 23;
inline constexpr int LaneClass = 24;        // out: the driver's work word 10
inline constexpr int GivenThickness = 26;   // not above 0: none
inline constexpr int LimitDiameter = 32;    // Do, the outer tube limit circle
inline constexpr int IterationValue = 34;   // read by the design iteration
inline constexpr int JointStiffness = 35;   // KJ; not above 0: no joint
inline constexpr int TubeLength = 36;       // Lt between the outer tubesheet faces
inline constexpr int ShellExpansion = 37;   // alpha_s,m x 10^6
inline constexpr int TubeExpansion = 38;    // alpha_t,m x 10^6
inline constexpr int TemaExpansion1 = 39;
inline constexpr int TemaExpansion2 = 40;
inline constexpr int TemaThickness = 42;
inline constexpr int Result = 43;           // out: the tubesheet thickness found
inline constexpr int JointDimension = 44;
inline constexpr int Component = 45;        // 11 front, 12 rear
inline constexpr int SecondPass = 46;       // 0 design call, 1 test-condition call
inline constexpr int Status = 47;           // out
inline constexpr int TubeTemp = 48;         // Tt; not above 0: the larger side design temp
inline constexpr int kCount = 50;
}  // namespace fixarg

// The fifty arguments by position (fixarg).
struct FixTshArgs {
    std::array<float, fixarg::kCount> v{};
    float& operator()(int n) { return v.at(static_cast<std::size_t>(n - 1)); }
    float operator()(int n) const { return v.at(static_cast<std::size_t>(n - 1)); }
};

// How the set-up ended: ready for the thickness iteration, or the early end of a call with
// no tube allowable (at the tube design temperature and at T), no tubesheet allowable, or a
// component that is no tubesheet (argument 45 neither 11 nor 12: nothing is written).
enum class FixTshSetUp { Ready, NoTubeAllowable, NoTshAllowable, NoComponent };

// The set-up of one call: the entry steps, the gathering of geometry, options, temperatures
// and flange loads, the shell band, one entry of the restart loop with the material
// properties of the design and operating sets, and the operating-case table. Writes the
// tubesheet record words of the set-up into CompRecOut. Arguments 24, 43 and 47 are
// outputs. An early end writes a status-log line naming the component and the missing
// allowable and leaves argument 43 at 0.
FixTshSetUp fixedSetUp(Engine& e, FixTshArgs& a);

// Where the design iteration re-enters the call, latest last: the outer loop (h from the
// starting thickness on the design call), the given thickness (h, rt, the unsupported span,
// the tubesheet temperatures), the geometry (diameters, shell and channel thicknesses), the
// materials, the start of a pass and the load cases of the pass.
enum class FixTshRestart { OuterLoop, GivenThickness, Geometry, Materials, PassStart, LoadCases };

// The entry steps of a call alone (fixedSetUp = fixedEntry, then fixedRestart from the outer
// loop): Ready, or NoComponent.
FixTshSetUp fixedEntry(Engine& e, FixTshArgs& a);

// The set-up again from restart point `from` (OuterLoop to Materials) through the material
// properties and the operating-case table.
FixTshSetUp fixedRestart(Engine& e, FixTshArgs& a, FixTshRestart from);

// Shear allowable of the tubesheet for allowable S: 0.8 S, limited to 0.533 times the
// Division 2 yield of the tubesheet material of index `index` when that is positive.
float fixedShearAllowable(Engine& e, long index, float S);

// The cap of the tubesheet thickness: min(record word 201 x argument 42, 20), 500 in place of
// 20 when the unit system is above 1 (US customary).
float fixedThicknessCap(Engine& e, const FixTshArgs& a);

// How a load case of a pass ended: its terms are in place for the effective elastic
// constants, it is skipped by the pressure method or the options, the call stops in an
// orderly way (a divisor from the input is not positive; argument 43 = 0, a status-log line
// names the quantity), or the thickness iteration ran past its cap.
// In the hinged-joint pass a design case with an elastic-plastic flag ends after the
// tubesheet bending check (HingedEnd).
enum class FixTshCase { Ready, Skipped, Stopped, ThicknessCap, HingedEnd };

// The start of a pass of the thickness iteration: h, the unsupported tube span, the pass
// lane UL, the untubed area, the cleared failure table, the kettle junction values, and the
// test of the divisors from the input (false: stop, nothing of the cases written).
bool fixedPassStart(Engine& e, FixTshArgs& a);

// The mean coefficients of expansion of an operating case into the tubesheet record (words
// 49 and 51, per degree): the tube material's at the tube metal temperature, the shell
// material's at the shell metal temperature; the given coefficients (inputs 1495, 1290)
// replace them. A material without a value leaves its word as it was.
void fixedCaseExpansion(Engine& e, const FixTshArgs& a, float tubeMetal, float shellMetal);

// The terms of load case `loadCase` (1 to 13) of variant `variant` (1 or 2) into the
// tubesheet record, the case arrays and UhxAuxCom.
FixTshCase fixedCaseTerms(Engine& e, FixTshArgs& a, long variant, long loadCase);

// The plate of the load case whose terms fixedCaseTerms has just set: the effective elastic
// constants, the Kelvin terms at Xa, F, Phi, Q1, QZ1, QZ2, U, the radial expansion terms, the
// equivalent pressure Pe with its parts, Q2, Q3, the radial scan of the moment and shear
// factors, the bending stress with its allowable and required thickness, and the shear stress
// with its allowable and required thickness, into the tubesheet record, the case arrays and
// the failure table. A ligament efficiency mu or mu* not above 0, no thickness left under the
// groove, a Za of 0 or a divisor of Xa or Pe that is not positive stops the call in an orderly
// way (argument 43 = 0, a status-log line names the quantity).
FixTshCase fixedCasePlate(Engine& e, FixTshArgs& a);

// How the tubes, shell and channel of a load case ended: the pass is final, or the shell or
// the channel is overstressed within its primary-plus-secondary limit and the case runs
// again with the reduced modulus (its elastic-plastic flag now set).
enum class FixTshMembers { Final, Restart };

// The tubes (on the elastic pass of the design call: Fq, Fs, the tube stresses, the tube
// load and the buckling check), the shell (membrane and bending stresses with the band, the
// kettle parts, the expansion-joint displacement and the type-96 reduced diameter), the
// channel, their allowables with checks 3 to 7 and the elastic-plastic restart decision of
// the load case fixedCasePlate has just worked. A final pass stores the case arrays of the
// final pass, the record words of the case and the copy of the tubesheet record.
FixTshMembers fixedCaseMembers(Engine& e, FixTshArgs& a);

// The elastic-plastic pass of the current load case again, with the reduced factors fs and
// fc the restart left in record words 195 and 196.
FixTshCase fixedCaseRestart(Engine& e, FixTshArgs& a);

// One load case of a variant: its terms, its plate, its tubes, shell and channel, and the
// restarts they ask for (at most three passes).
FixTshCase fixedCase(Engine& e, FixTshArgs& a, long variant, long loadCase);

// One pass: its start, then both variants of the thirteen load cases; ends at the first
// case that stops or reaches the thickness cap.
FixTshCase fixedPass(Engine& e, FixTshArgs& a);

// The load cases of a pass whose start has run (the restart at the load cases).
FixTshCase fixedPassCases(Engine& e, FixTshArgs& a);

// The tubesheet temperatures, allowables and alpha' of the load case last worked on, as the
// plate of a load case refreshes them (after a tubesheet thickness step).
void fixedPlateTemperatures(Engine& e, FixTshArgs& a);

// BRKSTP: one step of the differential expansion search. In state 1 (upward) or 2
// (downward) a failed check of load cases 1 to `cases` in `table` ends the direction: state
// 1 keeps value - step as the upper limit of condition `condition` (master cell (27, 127 +
// condition)) and resets the value to 0, state 2 keeps value + step as the lower limit (28,
// 127 + condition); the state then rises by 1. Without a failure the value moves one step up
// (state 1) or down (state 2). Another state changes nothing.
void BRKSTP(Engine& e, const FixTshFailures& table, long& state, long cases, float& value,
            float step, long condition);

// The whole call after its entry: the restart loop over the set-up, the passes and the design
// iteration (the governing case, the thickness, band and channel steps with their cap, the
// results and records of a converged pass, the differential expansion search, the conditions,
// the final and hinged-joint passes) and the closing steps.
void fixedDesign(Engine& e, FixTshArgs& a);

// TSUFIX: one tubesheet of a fixed-tubesheet exchanger by UHX-13, called by the
// fixed-tubesheet driver once per tubesheet as the design call (argument 46 = 0) and as the
// test-condition calls (argument 46 = 1): the entry, then fixedDesign. Argument 43 receives
// the tubesheet thickness h of the last load case evaluated (0 when the call stopped early).
void TSUFIX(Engine& e, float& a1, float& a2, float& a3, float& a4, float& a5, float& a6,
            float& a7, float& a8, float& a9, float& a10, float& a11, float& a12, float& a13,
            float& a14, float& a15, float& a16, float& a17, float& a18, float& a19, float& a20,
            float& a21, float& a22, float& a23, float& a24, float& a25, float& a26, float& a27,
            float& a28, float& a29, float& a30, float& a31, float& a32, float& a33, float& a34,
            float& a35, float& a36, float& a37, float& a38, float& a39, float& a40, float& a41,
            float& a42, float& a43, float& a44, float& a45, float& a46, float& a47, float& a48,
            float& a49, float& a50);

}  // namespace kalvo
