#pragma once
// ASME Section VIII Division 1 UHX-14: the analysis of the stationary or the floating
// tubesheet of a floating-head exchanger. The state it keeps within a run lives in
// e.uhx.floating (floating_state.h).

#include <cstdint>

namespace kalvo {

struct Engine;

// How the set-up of a call ended: ready for the thickness iteration, or no analysis of a
// floating tubesheet whose rear head (input 202) is none of 4, 5, 6, 8 (the thickness stays
// as passed, status 0, a status-log line).
enum class FltTshSetUp { Ready, NoFloatingLetter, NoComponent };

// The set-up of one call for component 11 (stationary) or 12 (floating; below 1 taken as
// 11): the entry steps (units, the user operating-case table, design pressures, the
// configuration letters, the number of load cases, the flange load of each case and its
// result key), the start of the first pass (corrosion allowances, temperatures, shell band)
// and the first thickness set-up (geometry, material properties of the design and operating
// sets, tube-joint and buckling data, the starting thickness in e.uhx.floating.s.h). The
// thickness is the argument of the call (in for component 12; set to 0 for 11).
FltTshSetUp floatingSetUp(Engine& e, std::int64_t component, float& thickness,
                          std::int64_t& status);

// Where the design iteration starts the set-up again: at the start of a pass (corrosion
// allowances, temperatures, shell band, then the thickness set-up) or at the thickness
// set-up (geometry, material properties, tube data, the starting thickness) with a raised
// shell band or channel in force.
enum class FltTshRestart { Pass, ThicknessSetUp };
void floatingRestart(Engine& e, FltTshRestart from, float& thickness);

// How the set-up of a load case ended: its terms are in place for the effective elastic
// constants, or the case is skipped by the pressure method or a test-pressure run (then it
// does nothing and the words of the case before stay in place).
enum class FltTshCase { Ready, Skipped };

// The start of a pass of the thickness iteration at the thickness e.uhx.floating.s.h: the
// unsupported tube span, the pass-lane width UL, the untubed area, the cleared failure table
// and case arrays of this tubesheet, then the first entry of the iteration body. False: a
// divisor from the input is not positive (h, Nt, ao, tt, dt - 2 tt, p or L); a status-log
// line names it and the call ends before its load cases.
bool floatingPassStart(Engine& e);

// An entry of the iteration body (also after the thickness is raised): l and l/rt, the
// design pressures into the record and the report block, variant 1. False as for the pass.
bool floatingIterationEntry(Engine& e);

// The set-up of load case n (1 to 8): the skip rules, the case pressures, the property set,
// d*, p*, mu*, the radii, xs, xt, then the shell and channel coefficients.
FltTshCase floatingCaseSetUp(Engine& e, long loadCase);

// The shell and channel coefficients of load case n with the current facts and factc (at
// most 1): Es*, Ec*, L, beta, k, lambda, delta of shell and channel (the cone forms of a
// conical channel), zeroed by the configuration letter and in the hinge pass. The
// elastic-plastic restart of a case enters here again.
void floatingShellChannel(Engine& e, long loadCase);

// The cone forms of a conical channel of half-angle theta (degrees) with beta c, Dc, tc,
// nu c, Ec (unreduced) and kc: the cone factors c1 = 3 - 2 sqrt(sin theta) / (beta c Dc),
// c2 = tan theta / c1, c3 = sqrt(sin theta) / c1, c4 = tan^2 theta / (c1 sqrt(sin theta)),
// c5 = tan theta (2 sqrt(sin theta) / (beta c Dc) - 1) / c1; with D'c = Dc + tc / cos theta,
// delta c = (1 - nu c / 2) D'c^2 / (4 Ec tc cos theta) - D'c cos theta / (4 kc beta c^2
// sqrt(sin theta)) and the cone term of delta c, zeta c = (3 tan theta / (4 Ec tc
// cos theta) - 1 / (4 kc beta c)) D'c. Not formed when beta c, Dc, tc, Ec or kc is not
// positive, or c1 is 0 (then every value is 0).
struct ConeTerms {
    bool formed = false;
    float c1 = 0.f, c2 = 0.f, c3 = 0.f, c4 = 0.f, c5 = 0.f;
    float deltaC = 0.f, zeta = 0.f;
};
ConeTerms floatingConeTerms(float theta, float betaC, float Dc, float tc, float nuc, float Ec,
                            float kc);

// The plate of the load case that floatingCaseSetUp has just set up, up to the moment
// coefficients: E*/E, nu*, Xa, K, F, Phi, the lambda sum, the edge terms of the pressures,
// psi1 and psi2 at Xa, the tubesheet temperature of the case with the joint temperatures and
// thermal terms, gamma b, Za, Zd, Zv, Zm, Zw, Q1, the omega terms, Q2, Pe and Q3. False: mu*,
// E*, Xa, K, Za or 1 + Phi Zm is not usable; a status-log line names it and the call ends.
bool floatingCasePlate(Engine& e);

// How the moments and stresses of a load case ended: the case is done, it restarts from the
// shell and channel coefficients with a reduced modulus (its pass flag now set), or a divisor
// was not usable and the call ends (a status-log line names it).
enum class FltTshCaseEnd { Done, Restart, Stop };

// The moments and stresses of the load case after floatingCasePlate: the radial scan of Fm
// and Ft, the groove, the bending stress with its allowable and required thicknesses, the
// shear stress, the tube stresses and buckling allowable, and the shell and channel
// stresses with their elastic-plastic check. The failures go to the failure table (or, with
// a user thickness, to the case failure flag).
FltTshCaseEnd floatingCaseStresses(Engine& e);

// Load case n from its set-up to its end, with at most three runs: the first and one
// elastic-plastic restart each for shell and channel. False: the call ends.
bool floatingLoadCase(Engine& e, long loadCase);

// TSUFLT: one tubesheet of a floating-head exchanger by UHX-14: the set-up, the passes of
// the thickness iteration with their load cases, the governing case, the raises of the
// tubesheet (or, by option, of the shell band or the channel), the hinge passes, the step-up
// of h to the thickness step, the result keys, the record under key 15 or 16, the messages
// and the tube-joint check. The thickness argument returns the thickness found; the status
// is 1 when the channel cylinder was thickened. A set-up or pass that cannot run leaves the
// thickness as passed.
void TSUFLT(Engine& e, std::int64_t& component, float& thickness, std::int64_t& status);

}  // namespace kalvo
