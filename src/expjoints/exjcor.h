#pragma once
// The stiffness correction of a flanged-and-flued expansion joint: the factor by which the
// spring rate of the plate-and-shell analysis is multiplied for the knuckles and for short
// cylinders, with the two knuckle charts it interpolates.

namespace kalvo {

struct Engine;

// The correction factor kappa of the joint in the work record CompRecIn (flanged-and-flued
// layout): reads t_f, ra, rb, t1, t2, R1, R2, L1, L2 and the shell inside diameter, writes
// its intermediate values and kappa (unclamped) into the record, and returns kappa. The
// caller clamps it to 1..3. A ratio whose divisor is 0 is taken as 0.
float EXJCOR(Engine& e);

// First knuckle chart: the factor at knuckle ratio x (1.5 to 8) and span ratio y (0.05 to
// 0.5), interpolated linearly in y and then in x. Outside the chart `factor` becomes 1 for
// x < 1.5 and 3 for x > 8 (y at most 0.5), else keeps the value it came in with; it ends
// clamped to 1..3. Sets the range flag of the first chart in the master array.
void EXJTB1(Engine& e, float x, float y, float& factor);

// Second knuckle chart: y from 0.1 to 1; outside the chart 1 for x < 1.5 and 2 for x > 8
// (y at most 1); clamped to 1..2. Sets the range flag of the second chart.
void EXJTB2(Engine& e, float x, float y, float& factor);

}  // namespace kalvo
