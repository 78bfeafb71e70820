#pragma once
// Allowable loads on a nozzle from stress-coefficient tables. The junction of a nozzle with
// the shell or head that carries it may take the radial load Pa = Rm^2 (Sy - sigma') / C1 and
// the moment Ma = the smaller of Rm^2 ro Sy / C2 and Rm^2 ro (Sy - sigma') / C3, where sigma'
// is the pressure membrane stress (not above the allowable stress) and C1 to C3 are read
// from tables by beta = 0.875 ro / Rm and gamma = Rm / T. The applied loads are checked
// against them by a straight-line interaction between radial load and moment.

namespace kalvo {

struct Engine;

// ALWCF1, ALWCF2, ALWCF3: the coefficient C1 (radial load), C2 (moment against the yield
// strength) or C3 (moment against the yield strength less the pressure stress) at beta and
// gamma. A negative argument is set to 0 in the caller's variable first. Between the two
// bracketing rows the coefficient is a straight line in ln beta and ln C, between the two
// bracketing columns a straight line in gamma and ln C; outside the keys (beta 0.05 to 0.5,
// gamma 5 to 300) the outermost interval is extended. A beta of 0 has no logarithm and gets
// no coefficient: the result is then 0.
float ALWCF1(float& beta, float& gamma);
float ALWCF2(float& beta, float& gamma);
float ALWCF3(float& beta, float& gamma);

// NZLALW: the allowable loads of one nozzle. Takes the nozzle's data from the work record
// (e.store.work, words of nozload::work) and leaves the allowable-load block in words 81 to
// 130 of the write buffer e.store.out (record word w at buffer word w - 70); the caller has
// cleared both and made the neck slot the current component. Messages are posted for the
// current component: notes for beta or gamma outside the tables, warnings for applied loads
// above what the interaction allows. A nozzle whose geometry gives no coefficient (no host or
// nozzle diameter, no effective thickness, no mean radius) or whose results are no numbers
// is not calculated: its block holds only the flag of word 184, and a status-log line says
// why.
void NZLALW(Engine& e);

}  // namespace kalvo
