#pragma once
// Chart fits of the tubesheet method of the RUVOZ rules: the coefficients Z1, Z2 and Z3 as
// functions of the bundle-to-plate stiffness Xa and the dimensionless edge stiffness k.
//
// Z1 multiplies the effective pressure in the axial stress of the outermost tubes, Z2 enters
// the tubesheet bending stress and the required thickness through 1 / (4 mu* Z2), Z3 is the
// multiplier of the innermost tubes' stress. A call with k = 100 gives the fits of a very
// stiff edge (every table's last point).

namespace kalvo {

// TSCFIT: a pure function of Xa and k; no state is read or kept. Xa and k are non-negative
// from every caller; a negative or not-a-number input is taken as 0 so that no lookup
// leaves its table.
void TSCFIT(float xa, float k, float& z1, float& z2, float& z3);

}  // namespace kalvo
