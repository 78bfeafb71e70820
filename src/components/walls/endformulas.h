#pragma once
// End formulas of formed heads and flat ends: the equivalent torispherical end (e_s for the
// crown membrane, e_y against knuckle yielding and e_b against knuckle buckling, with the
// factor beta), ellipsoidal ends as equivalent torispherical ends, the flat end welded to a
// cylinder, spherically dished covers, conical and hemispherical ends, the two chart forms,
// the pressure a torispherical thickness carries; the look-up of the head factor tables and
// the knuckle buckling check of thin dished ends. Values are in the run's units.

#include <cstdint>

#include "run/state.h"

namespace kalvo {

struct Engine;

// Head types of the end formulas: code::Shape 2 to 7, the pressure mode of a torispherical
// end and the chart forms of ellipsoidal and torispherical ends.
namespace endtype {
inline constexpr long PressureMode = -3;
inline constexpr long EllipsoidalChart = 12;
inline constexpr long TorisphericalChart = 13;
}  // namespace endtype

// The ellipse ratios D/(2h) an ellipsoidal end is held to as its equivalent torispherical end
// (the largest the head tables cover; a flatter head keeps its own ratio up to it).
inline constexpr float kMinEllipseRatio = 1.9f;
inline constexpr float kMaxEllipseRatio = 3.f;

// The partial results of one end (outputs 16 to 20 of the end formulas).
struct EndOutputs {
    float o16 = 0.f;   // e_s + A + a_x; dished: the first formula; conical: e + A + a_x
    float o17 = 0.f;   // e_y + A + a_x; dished: the second formula; conical: the bare e
    float o18 = 0.f;   // e_b + A + a_x when e_b > 0
    float o19 = 0.f;   // ellipsoidal: h + c; conical: the diameter used
    float beta = 0.f;  // beta of the torispherical end
};

// ENDTHK: required thickness of an end of `type`. P the pressure (the analysed thickness t
// in the pressure mode), Do and Di the outside and corroded inside diameters (0: not
// given; a flat end receives the corroded inside diameter of its cylinder in Di), f the
// allowable stress, z the joint efficiency, c the corrosion allowance, shape the ellipse
// ratio, half-apex angle or flat-end factor, extra the extra allowance, fs the attached
// shell's stress (flat ends), R and r the crown and knuckle radii (an ellipsoidal end
// receives those of its equivalent torispherical end; the pressure mode may raise r), ax a
// further allowance on every thickness. `result` receives the thickness; in the pressure
// mode it holds the design pressure and receives the pressure the thickness carries. A
// type outside the list leaves it as it is. Nothing carries over from one call to the next.
// The reference members are the values the formulas write back.
struct EndThicknessArgs {
    float P, Do;
    float& Di;
    float f, z, c, shape;
    long type;
    float extra, fs;
    float& R;
    float& r;
    float& result;
    EndOutputs& out;
    float ax;
};
void ENDTHK(Engine& e, const EndThicknessArgs& a);

// The partial thicknesses of a torispherical end. beta is that of the thickness being found
// (e_y at Y = min(e/R, 0.04) of the e it gives); the trial thickness et stands only when there
// is no pressure to find a thickness for.
struct TorisphericalEnd {
    float e = 0.f, es = 0.f, ey = 0.f, eb = 0.f, beta = 0.f;
    bool noWall = false;  // 2 f z <= 0.5 P: no crown holds the pressure
};
// ENTORI: e_s = P R / (2 f z - 0.5 P); e_y = beta P (0.75 R + 0.2 Di) / f;
// e_b = (0.75 R + 0.2 Di) (P / (111 f) (Di / r)^0.825)^(1/1.5); e the largest. With no crown
// that holds the pressure every thickness is the "no wall" value.
TorisphericalEnd ENTORI(const Engine& e, float r, float R, float P, float f, float z, float Di,
                        float et);

// The pressure an ellipsoidal (type 2) or torispherical (type 3) end of net thickness et (its
// thickness less every allowance) carries by the equivalent torispherical end rules: the
// largest P whose e = max(e_s, e_y, e_b) of ENTORI stays within et. Di the inside diameter
// the rules take (corroded or new); f, z the stress and joint efficiency; an ellipsoidal end
// takes the crown and knuckle radii of its ratio `shape` (1.9 to 3) on Di, a torispherical
// end its own R and r. 0 without a wall, a stress or a diameter.
float equivalentEndPressure(const Engine& e, float et, float Di, float f, float z, float shape,
                            long type, float R, float r);

// ENBETA: beta of a torispherical end for X = r / Di (held to 0.06 ... 0.2, the range of its
// three curves) from Y = min(e/R, 0.04), Z = log10(1/Y) and N = 1.006 - 1/(6.2 + (90Y)^4).
float ENBETA(float r, float Di, float Y, float Z, float N);

// QQQ: linear look-up of x in the first n points of the work table (e.walls.heads.tableX
// and tableY, x ascending). Below the first point: 0.908 (mode 1), 0.55 (mode 2), else 0;
// beyond the last: 1 (mode 3), 0.08 (mode 2), 0.625 (mode 1), else 0. The mode is reset to 0.
float QQQ(Engine& e, float x, std::int64_t n, std::int64_t& mode);

// DSHBKL: knuckle buckling of a thin dished end (crown radius L, knuckle radius r, inside
// diameter D) of `material` at `temperature` under P, from the trial thickness t (or the
// available thickness when positive) in steps of 0.01 in or 0.1 mm. Fills record 3 words 13
// to 35 of `rec`. When a trial failed, `required` = t + c + forming and `rounded` that
// rounded up to the length step; otherwise both are left as they are. Message 706 when an
// available thickness fails, or when no thickness up to r passes.
// The reference members are the values the check writes back.
struct KnuckleBucklingArgs {
    float t, L, r, D, material, temperature, P, c, forming, available;
    float& required;
    float& rounded;
    CompRecord& rec;
};
void DSHBKL(Engine& e, const KnuckleBucklingArgs& a);

// The thicknesses of a flat end welded to a cylindrical shell.
struct WeldedFlatEnd {
    float ea = 0.f;       // from the cubic equation of the end-to-shell junction
    float opening = 0.f;  // diameter of an opening in the end (0: none)
    float ratio = 0.f;    // e_a / (D sqrt(P / f_m))
    float c1 = 0.f;       // coefficient C1
    float eb = 0.f;       // C1 D sqrt(P / f)
    float a3 = 0.f;       // leading coefficient of the cubic (negative: the shell holds)
};
// WEFC: flat end of a shell of corroded inside diameter D and thickness es (less its
// allowance), f the end's allowable stress, fm the smaller of end and shell stresses, P the
// pressure. The opening is the last nozzle neck with a material on the current component.
// With the trace tag "WEFC" requested, the first call of the run writes its working to a
// work file of the temporary folder (unit 15).
WeldedFlatEnd WEFC(Engine& e, float D, float es, float f, float fm, float P);

// The cylinder a flat end of slot `component` is welded to: the slot three below it (the
// head cylinders of covers 5 and 6, the shell cover cylinder of cover 7). A shell cover of a
// unit without a shell cover cylinder (a U-tube unit) closes the shell itself, or the kettle
// cylinder of a kettle. 0 for a component that is no cover.
long flatEndCylinder(const Engine& e, long component);

// The pressure that a flat end of thickness t (less its allowances) welded to the cylinder of
// flatEndCylinder carries by the welded flat-end rules: the largest P whose thicknesses
// max(e_a, e_b) of WEFC stay within t. D and the shell's thickness are those of the corroded
// cylinder (corroded) or of the new one; f the end's stress, fs the shell's (0: f). 0 without
// a cylinder, a wall or a stress.
float weldedFlatEndPressure(Engine& e, long component, float t, float f, float fs,
                            bool corroded);

}  // namespace kalvo
