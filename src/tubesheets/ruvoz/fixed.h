#pragma once
// Fixed tubesheet by the RUVOZ rules: the stages of one design call that the load cases and
// the thickness iteration build on. Every stage reads CompWork (e.store.work), writes the
// result records CompRecOut and CompRecIn (words in core/records/ruvozfix.h) and keeps its
// working values in e.ruvoz.fixed.

namespace kalvo {

struct Engine;

// The call's set-up for tubesheet k (1 front, else rear): clears the records and the
// working state, fixes the start thicknesses of both passes, looks up what CompWork leaves
// at 0 (material class, allowables, yield strengths, moduli, Poisson's ratios, expansion
// coefficients; the tubesheet material valid for its thickness when S is looked up), the
// shell band, the tube joint (expansion ratio rho, effective hole diameter d*), the layout
// code, the pass count and the expansion joint. Returns false when the tubesheet cannot be
// designed: an expansion joint whose axial stiffness is neither given nor designed (an
// Error message and a status log line say so; no thickness is reported for it).
bool tscfixSetUp(Engine& e, float k);

// The set-up again from the material look-ups on, for the tubesheet of the call in hand,
// after a thickness-dependent material change: the state of the call stays.
bool tscfixMaterials(Engine& e);

// The quantities of one trial thickness h: corroded geometry, ligament efficiencies, stress
// limits, the flanged extension (configuration 2, which may raise h to the extension's
// required thickness when no thickness is given) and the pass-partition groove rules.
void tscfixPlate(Engine& e, float& h);

// Everything of one load-case evaluation at effective thickness h in pass 1 (without) or 2
// (with the expansion joint's flexibility): thermal strains, stiffnesses, the untubed lane
// and effective pitch, the effective elastic constants, X_a and k with the fitted Z_1 to
// Z_3, the chart coefficients C_1 to C_5 and the equivalent-pressure coefficients, each
// copied to its record word. A chart the edge-load values need that is missing gives 0 for
// the values it feeds (never an infinite one) and one status log line for the call.
void tscfixTerms(Engine& e, float h, long pass);

// One evaluation of load case c (1 to 7; any other number evaluates nothing and gives 0) at
// effective thickness h in pass 1 or 2: the quantities of the evaluation (tscfixTerms), then
// the equivalent pressure and the stresses of tubesheet, tubes, joints, shell and channel
// with their limits. A failed thickness-driving check sets its flag in checkFlags (F1 to
// F10, never cleared here); the reporting flags of the edge-load analysis (T1 to T4, S1 to
// S3, J1, J2) and the four group flags are cleared and set anew. The evaluation's words of
// both records, its column of the 24 per-case tables and of the four tube tables are
// written whether or not a check fails; its values stay in e.ruvoz.fixed.last. Returns the
// bending-required thickness t_sigma of the case.
float tscfixCase(Engine& e, float h, long pass, long c);

// The RUVOZ-rule design of fixed tubesheet k (1 front, else rear) from the work record
// CompWork: the seven load cases in the pass without and (when there is an expansion joint
// with an axial stiffness) with the joint's flexibility, the thickness raised by the plate
// step (RunControl word 1) until every thickness-driving check passes (a given thickness,
// CompWork 71, is only checked: Warning 507 when it fails), the governing load case with its
// result keys, the rounded total thickness re-checked, and the records CompRecOut and
// CompRecIn stored under keys 122 and 123 (front) or 124 and 125 (rear). Out: the effective
// thickness reached without and with the joint's flexibility, and the pass count (3: the
// result is the design without, 2: with the joint's flexibility). The thickness raises stop
// at the corroded shell inside diameter, at a tube length between the tubesheets of 0 or
// after 2000 raises, the thickness-dependent material changes after 10; a status log line
// says so.
void TSCFIX(Engine& e, float k, float& withoutJoint, float& withJoint, float& passCount);

}  // namespace kalvo
