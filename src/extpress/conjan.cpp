// Division 2 analysis of the cone-to-cylinder junctions of the kettle reducer.
//
// At each end the junction moment and shear under pressure and under the equivalent line
// load of the end's axial force and bending moment come from curve-fitted coefficients of
// the shell parameter, the cone angle and the cone-to-cylinder thickness ratio; from them
// the membrane forces and the meridional and hoop stresses follow on the cylinder side and
// on the cone side, for two pressure cases and both signs of the line load.

#include "extpress/conjan.h"

#include <array>
#include <cmath>
#include <string>

#include "core/cells/kettle.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "extpress/conjkn.h"
#include "extpress/junction_pages.h"

namespace kalvo {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kMinAngle = 10.f;        // degrees: smaller angles are analysed as 10
constexpr float kDefaultPoisson = 0.3f;  // for a material without Poisson's ratio

// HeadWork words of the cone end loads.
constexpr std::size_t kSmallEndForce = 98, kLargeEndForce = 99;
constexpr std::size_t kSmallEndMoment = 100, kLargeEndMoment = 101;

// Coefficient sets A to H: rows c1..c11 by the thickness ratios 1.0, 1.25, 1.5, 1.75, 2.0
// (a set of ten rows has a row 11 of zeros).
using CoefSet = std::array<std::array<float, 5>, 11>;
// Column positions for kSets; they must stay ascending and match the five columns of each row, as
// rowAt searches them in order.
constexpr std::array<float, 5> kRatios = {1.f, 1.25f, 1.5f, 1.75f, 2.f};
// The order of the sets is fixed by CONJCF: the first four are read at the large end's thickness
// ratio, the last four at the small end's, and each set goes to one named coefficient. The row
// index is the index into the coefficient array of the fit. Sets A, B, E and H, whose row 11 is
// empty, feed junctionFitF; C, D, F and G feed junctionFitG, which needs all eleven.
constexpr std::array<CoefSet, 8> kSets = {{
    // A: large end, pressure moment
    {{{-3.065534f, -3.113501f, -3.140885f, -3.12985f, -3.115764f},
      {3.642747f, 3.708036f, 3.720338f, 3.674582f, 3.623956f},
      {0.810048f, 0.736679f, 0.623373f, 0.490738f, 0.360998f},
      {-0.221192f, -0.239151f, -0.241393f, -0.224678f, -0.209963f},
      {-0.081824f, -0.075734f, -0.056744f, -0.034581f, -0.013613f},
      {0.035052f, 0.083171f, 0.157222f, 0.240314f, 0.316184f},
      {0.025775f, 0.027432f, 0.027393f, 0.025163f, 0.023508f},
      {-0.015413f, -0.015659f, -0.017311f, -0.019456f, -0.021796f},
      {0.002102f, 0.000993f, -0.0046f, -0.011145f, -0.017172f},
      {-0.005587f, -0.013283f, -0.025609f, -0.039144f, -0.050859f},
      {}}},
    // B: large end, pressure shear
    {{{-1.983852f, -1.911375f, -1.89364f, -1.852083f, -1.816642f},
      {2.410703f, 2.292069f, 2.25343f, 2.184549f, 2.126469f},
      {0.626443f, 0.47803f, 0.364794f, 0.251818f, 0.152468f},
      {-0.119151f, -0.079165f, -0.075123f, -0.059024f, -0.048876f},
      {-0.115841f, -0.074658f, -0.047032f, -0.024214f, -0.007486f},
      {0.122993f, 0.219247f, 0.282565f, 0.343492f, 0.390839f},
      {0.01216f, 0.00725f, 0.007505f, 0.006116f, 0.005632f},
      {-0.016987f, -0.021607f, -0.024667f, -0.027144f, -0.029118f},
      {0.010919f, -0.003818f, -0.012439f, -0.018971f, -0.023076f},
      {-0.016653f, -0.033814f, -0.0435f, -0.052435f, -0.058417f},
      {}}},
    // C: large end, line-load moment
    {{{-5.697151f, -5.727483f, -5.893323f, -6.159334f, -6.532748f},
      {0.003838f, 0.006762f, 0.01244f, 0.019888f, 0.029927f},
      {0.476317f, 0.471833f, 0.46637f, 0.461308f, 0.45455f},
      {-0.213157f, -0.213004f, -0.211065f, -0.207037f, -0.200411f},
      {2.233703f, 2.258541f, 2.335015f, 2.449057f, 2.60655f},
      {0.000032f, 0.00001f, -0.000006f, -0.000008f, -0.000004f},
      {0.002506f, 0.003358f, 0.004949f, 0.007005f, 0.009792f},
      {-0.001663f, -0.002079f, -0.003105f, -0.004687f, -0.007017f},
      {-0.212965f, -0.216613f, -0.224714f, -0.235979f, -0.25122f},
      {0.000138f, -0.000108f, -0.000721f, -0.001597f, -0.002797f},
      {-0.106203f, -0.106269f, -0.107142f, -0.108733f, -0.110901f}}},
    // D: large end, line-load shear
    {{{-4.774616f, -5.125169f, -5.556823f, -6.11338f, -6.8582f},
      {0.000461f, 0.021875f, 0.049082f, 0.08413f, 0.131374f},
      {-0.002831f, -0.055928f, -0.127941f, -0.225294f, -0.361885f},
      {-0.197117f, -0.196848f, -0.196204f, -0.194732f, -0.193588f},
      {1.982132f, 2.156708f, 2.378102f, 2.668633f, 3.069269f},
      {0.000069f, -0.00045f, -0.001077f, -0.001821f, -0.00276f},
      {-0.000234f, 0.000188f, 0.000821f, 0.001694f, 0.002958f},
      {-0.003536f, -0.005341f, -0.007738f, -0.010934f, -0.015089f},
      {-0.202493f, -0.223872f, -0.251223f, -0.287283f, -0.337767f},
      {-0.000088f, -0.002426f, -0.005428f, -0.00944f, -0.015045f},
      {0.001365f, 0.012698f, 0.027686f, 0.047652f, 0.075289f}}},
    // E: small end, pressure moment
    {{{-9.615764f, -10.115298f, -11.531005f, -14.040332f, -18.457733f},
      {1.755095f, 1.858053f, 2.170806f, 2.762452f, 3.85989f},
      {3.937841f, 4.222547f, 4.872664f, 5.973215f, 7.92321f},
      {-0.043572f, -0.053476f, -0.080011f, -0.13183f, -0.228146f},
      {-1.035596f, -1.100505f, -1.213287f, -1.388782f, -1.685101f},
      {-0.008908f, -0.033941f, -0.121942f, -0.288589f, -0.612009f},
      {0.003984f, 0.004388f, 0.005287f, 0.006975f, 0.010041f},
      {0.11527f, 0.121595f, 0.129218f, 0.139465f, 0.154368f},
      {0.013712f, 0.015269f, 0.022097f, 0.034632f, 0.059879f},
      {-0.007031f, -0.006067f, -0.002848f, 0.003867f, 0.017109f},
      {}}},
    // F: small end, pressure shear
    {{{0.02835f, 0.207327f, 0.376538f, 0.532382f, 0.682418f},
      {0.00002f, 0.000007f, -0.000008f, -0.000023f, -0.00004f},
      {0.001668f, 0.003856f, 0.005918f, 0.007947f, 0.009881f},
      {0.002987f, 0.002885f, 0.002781f, 0.002709f, 0.002632f},
      {0.001125f, -0.00033f, -0.001848f, -0.002664f, -0.003542f},
      {0.f, 0.f, 0.f, 0.f, 0.f},
      {0.000001f, -0.000001f, -0.000003f, -0.000005f, -0.000006f},
      {-0.000122f, -0.00012f, -0.000118f, -0.000117f, -0.000116f},
      {-0.000181f, -0.000139f, -0.000106f, -0.00009f, -0.000079f},
      {0.000001f, 0.000001f, 0.000001f, 0.000001f, 0.000001f},
      {-0.004724f, -0.004417f, -0.004128f, -0.003847f, -0.00357f}}},
    // G: small end, line-load moment
    {{{-0.000792f, 0.000042f, 0.002412f, 0.005766f, 0.009868f},
      {-0.000627f, -0.000327f, -0.000033f, 0.000236f, 0.000453f},
      {-0.001222f, -0.001188f, -0.001079f, -0.000951f, -0.00086f},
      {0.142039f, 0.132463f, 0.125812f, 0.121877f, 0.120814f},
      {0.010704f, 0.009735f, 0.009802f, 0.010465f, 0.010928f},
      {0.000013f, 0.000006f, -0.000002f, -0.000009f, -0.000015f},
      {-0.000006f, -0.000001f, -0.000006f, -0.000008f, -0.000008f},
      {0.009674f, 0.008839f, 0.00758f, 0.006261f, 0.005044f},
      {0.006254f, 0.005493f, 0.003701f, 0.001619f, 0.000381f},
      {-0.000046f, 0.000011f, 0.000088f, 0.000171f, 0.00023f},
      {0.202195f, 0.208304f, 0.205169f, 0.197061f, 0.186547f}}},
    // H: small end, line-load shear
    {{{-0.460579f, -0.444768f, -0.428659f, -0.412043f, -0.396046f},
      {-0.002381f, 0.006711f, 0.013388f, 0.019509f, 0.026272f},
      {-0.400925f, -0.376106f, -0.353464f, -0.331009f, -0.309046f},
      {0.00155f, -0.000672f, -0.002169f, -0.003562f, -0.005266f},
      {-0.140077f, -0.129459f, -0.121074f, -0.113195f, -0.105461f},
      {0.000793f, 0.00195f, 0.002212f, 0.002168f, 0.00231f},
      {-0.000219f, -0.000023f, 0.000098f, 0.000215f, 0.000374f},
      {-0.019081f, -0.017115f, -0.015814f, -0.014699f, -0.013625f},
      {0.000384f, 0.000618f, 0.000739f, 0.000806f, 0.00086f},
      {0.000103f, 0.000006f, 0.000038f, 0.000102f, 0.000117f},
      {}}},
}};

// The row value of a set at the thickness ratio tau: end columns outside 1.0 to 2.0, linear
// between neighbouring columns.
float rowAt(const std::array<float, 5>& row, float tau) {
    // The negated test also sends a NaN to the first column. For tau = 1.3 the loop stops at 1.5
    // with u = 0.05/0.25 = 0.2; the first row of set A then gives -3.113501 + 0.2 x (-0.027384) =
    // -3.118978.
    if (!(tau > kRatios.front())) return row.front();
    if (tau >= kRatios.back()) return row.back();
    for (std::size_t k = 1; k < kRatios.size(); ++k) {
        if (tau <= kRatios[k]) {
            const float u = (tau - kRatios[k - 1]) / (kRatios[k] - kRatios[k - 1]);
            return row[k - 1] + u * (row[k] - row[k - 1]);
        }
    }
    return row.back();
}

// The fourth root, used for the shell parameter beta. The argument must not be negative.
float quarterRoot(float v) {
    return std::sqrt(std::sqrt(v));
}

// The stresses of one side for case i, sign j from its forces and moment.
void sideStresses(JunctionSide& s, int i, int j, float t, float nu, float Ns, float Nth, float M) {
    // Set before the divisions that use it; the forces page prints it as well.
    s.Kpc = 1.f;
    s.sm[i][j] = Ns / t;
    s.sb[i][j] = 6.f * M / (t * t * s.Kpc);
    s.tm[i][j] = Nth / t;
    s.tb[i][j] = 6.f * nu * M / (t * t * s.Kpc);
    s.smPlus[i][j] = s.sm[i][j] + s.sb[i][j];
    s.smMinus[i][j] = s.sm[i][j] - s.sb[i][j];
    s.tmPlus[i][j] = s.tm[i][j] + s.tb[i][j];
    s.tmMinus[i][j] = s.tm[i][j] - s.tb[i][j];
}

// The dimensionless results of CONJCF for one end. P marks pressure and X the line load, M the
// moment and Q the shear; cylinderSide supplies the powers of t that turn them into forces and
// moments.
struct EndCoefficients {
    float PM, PQ, XM, XQ;
};

// Cylinder side of an end: the hoop force takes Q - beta M at the large end and
// -beta M - Q at the small end.
void cylinderSide(JunctionSide& s, int i, float P, float t, float R, float nu,
                  const EndCoefficients& k, const CaseSign& X, bool largeEnd) {
    // Attenuation parameter of the cylinder, in 1/length. With nu = 0.3, R = 20 and t = 0.5 it is
    // the fourth root of 2.73/100, which is 0.406.
    s.beta = quarterRoot(3.f * (1.f - nu * nu) / (R * R * t * t));
    // The pressure parts do not depend on the sign of the bending moment, so they are stored once
    // per case and shared by both signs.
    s.MP[i] = P * t * t * k.PM;
    s.QP[i] = P * t * k.PQ;
    for (int j = 0; j < 2; ++j) {
        s.MX[i][j] = X[i][j] * t * k.XM;
        s.M[i][j] = s.MP[i] + s.MX[i][j];
        s.QX[i][j] = X[i][j] * k.XQ;
        s.Q[i][j] = s.QP[i] + s.QX[i][j];
        // Half the pressure times the radius is the end thrust per unit of circumference; the
        // external load comes on top with its own sign.
        s.Ns[i][j] = P * R / 2.f + X[i][j];
        const float turn =
            largeEnd ? s.Q[i][j] - s.beta * s.M[i][j] : -s.beta * s.M[i][j] - s.Q[i][j];
        // P R is the hoop force away from the junction; the second term is the local effect of the
        // moment and shear there. Its sign convention differs between the ends, so largeEnd must
        // match the coefficients handed in.
        s.Ntheta[i][j] = P * R + 2.f * s.beta * R * turn;
    }
    for (int j = 0; j < 2; ++j) sideStresses(s, i, j, t, nu, s.Ns[i][j], s.Ntheta[i][j], s.M[i][j]);
}

// Cone side of an end: the moments of the cylinder, forces turned through the cone angle.
void coneSide(JunctionSide& s, const JunctionSide& cyl, int i, float P, float R, float tc,
              float nuc, float alphaDeg, bool largeEnd) {
    const float a = alphaDeg * kPi / 180.f;
    const float ca = std::cos(a), sa = std::sin(a);
    s.MP[i] = cyl.MP[i];
    // Radius measured at right angles to the cone's surface, larger than R: 20 at 30 degrees
    // becomes 23.09. The cone's beta and its local hoop force use this radius.
    s.Rc = R / ca;
    s.beta = quarterRoot(3.f * (1.f - nuc * nuc) / (s.Rc * s.Rc * tc * tc));
    for (int j = 0; j < 2; ++j) {
        s.MX[i][j] = cyl.MX[i][j];
        s.M[i][j] = cyl.M[i][j];
        // Resolves the cylinder's shear and axial force into the directions of the cone wall. At
        // 30 degrees Q = 10 and Ns = 100 give Qc = 8.66 + 50 = 58.66 and Ns = 86.60 - 5 = 81.60.
        // Both lines read the cylinder's values, so their order does not matter.
        s.Qc[i][j] = cyl.Q[i][j] * ca + cyl.Ns[i][j] * sa;
        s.Ns[i][j] = cyl.Ns[i][j] * ca - cyl.Q[i][j] * sa;
        // The shear enters with the sign opposite to the cylinder's at the same end, as the two
        // walls meet from opposite sides.
        const float turn =
            largeEnd ? -s.beta * s.M[i][j] - s.Qc[i][j] : -s.beta * s.M[i][j] + s.Qc[i][j];
        s.Ntheta[i][j] = P * R / ca + 2.f * s.beta * s.Rc * turn;
    }
    for (int j = 0; j < 2; ++j)
        sideStresses(s, i, j, tc, nuc, s.Ns[i][j], s.Ntheta[i][j], s.M[i][j]);
}

// Reloads the inputs of both modes and derives the corroded values.
void reloadInputs(Engine& e) {
    ConeJunctionState& s = e.extpress.coneJunction;
    const auto& M = e.master;
    s.rk = e.input.cell(in::KnuckleRadiusLargeEnd);
    s.rf = e.input.cell(in::KnuckleRadiusSmallEnd);
    s.P[0] = e.run.rc(rc::ShellSideDesignPressure);
    // The vacuum acts inward: the second case takes the external design pressure as a
    // negative pressure, so that its forces and stresses carry their own signs.
    s.P[1] = -std::fabs(e.run.rc(rc::ShellSideExtPressure));
    s.nu = div2ShellPoissonRatio(e);
    // A Poisson's ratio of exactly 0 is taken as missing, here and for the cone.
    if (s.nu == 0.f) s.nu = kDefaultPoisson;
    s.S = div2ShellAllowable(e);
    s.S3 = 3.f * s.S;
    s.nuc = div2ConePoissonRatio(e);
    if (s.nuc == 0.f) s.nuc = kDefaultPoisson;
    s.Sc = div2ConeAllowable(e);
    s.Sc3 = 3.f * s.Sc;
    s.coneThk = M.M(col::Thickness, slot::KettleReducer);
    // The inside diameters; a reducer whose thickness the design found (none given) has
    // its outside diameters alone: they less twice that thickness.
    const auto inside = [&](float id, float od) {
        // With no inside diameter, an outside diameter of 40 and a thickness of 0.5 give 39. If
        // the outside diameter or the thickness is missing too, the id is handed back unchanged
        // and analysable() turns the reducer down.
        return id > 0.f || !(od > 0.f) || !(s.coneThk > 0.f) ? id : od - 2.f * s.coneThk;
    };
    s.DL = inside(M.M(col::ID, slot::KettleReducer), M.M(col::OD, slot::KettleReducer));
    s.DS = inside(M.M(cells::kettle::ReducerSmallEndID, slot::KettleReducer),
                  M.M(cells::kettle::ReducerSmallEndOD, slot::KettleReducer));
    s.largeThk = M.M(col::Thickness, slot::KettleCylinder);
    s.smallThk = M.M(col::Thickness, slot::Shell);
    // The lower limit also keeps ln(alpha) and ln(tan alpha) in CONJCF finite when no angle was
    // given: 0 and 5 degrees are both analysed as 10, and the pages print the 10.
    s.alpha = std::max(M.M(cells::kettle::ReducerHalfApexAngle, slot::KettleReducer), kMinAngle);
    s.c = M.M(cells::kettle::ReducerAllowance, slot::KettleReducer);
    // The reducer's allowance is taken off all three walls and added to both radii. Thickness 0.5
    // with c = 0.125 leaves 0.375, while an inside diameter of 40 gives a radius of 20.125.
    s.tc = s.coneThk - s.c;
    s.tL = s.largeThk - s.c;
    s.tS = s.smallThk - s.c;
    s.RL = s.DL / 2.f + s.c;
    s.RS = s.DS / 2.f + s.c;
}

// The reducer can be analysed: it has a material, its diameters are positive and every
// corroded thickness is above 0.
bool analysable(const Engine& e) {
    // Needs the state as reloadInputs leaves it. The positive diameters and thicknesses are what
    // keep the ratios, square roots and stress divisions of analyse() defined.
    const ConeJunctionState& s = e.extpress.coneJunction;
    return e.master.M(col::Material, slot::KettleReducer) > 0.f && s.DL > 0.f && s.DS > 0.f &&
           s.tc > 0.f && s.tL > 0.f && s.tS > 0.f;
}

// Hands the large end's geometry, loads and pressures to the knuckle analysis. It must follow
// reloadInputs, and the rounded corner is enlarged by the allowance like the radii.
void copyToKnuckle(Engine& e) {
    const ConeJunctionState& s = e.extpress.coneJunction;
    KnuckleJunctionState& k = e.extpress.knuckleJunction;
    k.alphaDeg = s.alpha;
    k.tk = s.tc;
    k.tL = s.tL;
    k.rk = s.rk;
    k.c = s.c;
    k.rkc = s.rk + s.c;
    k.DL = s.DL;
    k.RL = s.RL;
    // Taken from the head work directly, because the FL and ML of the cone state are only filled
    // by analyse(), which does not run on this path.
    k.FL = e.walls.heads.headWork(kLargeEndForce);
    k.ML = e.walls.heads.headWork(kLargeEndMoment);
    k.P = s.P;
    k.S = s.S;
}

// Expects inputs that analysable() has accepted. The ratios, HL, HS and B have to be ready before
// CONJCF, its coefficients before the cylinder sides, and each cylinder side before its cone side.
void analyse(Engine& e) {
    ConeJunctionState& s = e.extpress.coneJunction;
    const float a = s.alpha * kPi / 180.f;
    const float ca = std::cos(a);
    // Stored with the actual length Lc for the report; the two are not compared here and do not
    // stop the analysis.
    s.Lmin = 2.f * std::sqrt(s.RL * s.tc / ca) + 1.4f * std::sqrt(s.RS * s.tc / ca);
    s.Lc = e.master.M(cells::kettle::ReducerLength, slot::KettleReducer);
    s.RLtL = s.RL / s.tL;
    s.tctL = s.tc / s.tL;
    s.RStS = s.RS / s.tS;
    s.tctS = s.tc / s.tS;
    const auto& hw = e.walls.heads.headWork;
    s.FL = hw(kLargeEndForce);
    s.ML = hw(kLargeEndMoment);
    s.FS = hw(kSmallEndForce);
    s.MS = hw(kSmallEndMoment);
    for (int i = 0; i < 2; ++i) {
        // Axial force spread over the circumference, plus and minus the peak of the bending
        // moment. R = 10, F = 6283 and M = 31416 give 100 + 100 = 200 and 100 - 100 = 0. The
        // values are the same for both pressure cases and are stored per case only so that they
        // share the [case][sign] indexing of the forces.
        s.XL[i][0] = s.FL / (2.f * kPi * s.RL) + s.ML / (kPi * s.RL * s.RL);
        s.XL[i][1] = s.FL / (2.f * kPi * s.RL) - s.ML / (kPi * s.RL * s.RL);
        s.XS[i][0] = s.FS / (2.f * kPi * s.RS) + s.MS / (kPi * s.RS * s.RS);
        s.XS[i][1] = s.FS / (2.f * kPi * s.RS) - s.MS / (kPi * s.RS * s.RS);
    }
    s.HL = std::sqrt(s.RLtL);
    s.HS = std::sqrt(s.RStS);
    s.B = std::tan(a);
    // Fills the CL and CS coefficients that the next two lines copy, so the copies must not move
    // above it.
    CONJCF(e);
    const EndCoefficients large{s.CLPM, s.CLPQ, s.CLXM, s.CLXQ};
    const EndCoefficients small{s.CSPM, s.CSPQ, s.CSXM, s.CSXQ};
    for (int i = 0; i < 2; ++i) {
        const float P = s.P[i];
        cylinderSide(s.largeCyl, i, P, s.tL, s.RL, s.nu, large, s.XL, true);
        coneSide(s.largeCone, s.largeCyl, i, P, s.RL, s.tc, s.nuc, s.alpha, true);
        cylinderSide(s.smallCyl, i, P, s.tS, s.RS, s.nu, small, s.XS, false);
        coneSide(s.smallCone, s.smallCyl, i, P, s.RS, s.tc, s.nuc, s.alpha, false);
    }
    // Opens the report: without it CONJAN prints no pages.
    s.analysed = true;
}

// ---- report pages -----------------------------------------------------------------------

void forcesPage(junction::PageWriter& w, const JunctionSide& s, int i, const CaseSign& X, bool cone,
                float P) {
    w.start();
    if (!cone) {
        w.value("E00A1200", P, "D00L48");
        w.value("E00L3300", s.MP[i]);
        w.unit("D00L32");
        w.unit("D00L01");
        w.value("E00L3300", s.QP[i]);
        w.unit("D00L37");
    } else {
        w.value("E00L3300", s.MP[i]);
        w.unit("D00L32");
        w.unit("D00L01");
        w.value("E00L3300", s.Rc);
        w.unit("D00L01");
    }
    w.value("E00L3300", s.beta);
    w.unit("D00L01");
    w.value("E00L3300", s.Kpc);
    // Prints both load signs of case i and then the unit labels that belong to the pair; a moment
    // per length takes two labels.
    auto both = [&](const CaseSign& v, std::initializer_list<const char*> labels) {
        for (int j = 0; j < 2; ++j) w.value("E00L2200", v[i][j]);
        for (const char* l : labels) w.unit(l);
    };
    both(X, {"D00L37"});
    both(s.MX, {"D00L32", "D00L01"});
    both(s.M, {"D00L32", "D00L01"});
    if (!cone) {
        both(s.QX, {"D00L37"});
        both(s.Q, {"D00L37"});
    } else {
        both(s.Qc, {"D00L37"});
    }
    both(s.Ns, {"D00L37"});
    both(s.Ntheta, {"D00L37"});
}

void stressPage(junction::PageWriter& w, const JunctionSide& s, int i, float A) {
    w.start();
    w.unit("D00L48");
    // Membrane stresses are printed beside 1.5 A and the surface sums beside 3 A; with A = 20000
    // these are 30000 and 60000. Bending alone has no limit of its own, so its rows pass false and
    // print none. Nothing is judged here.
    auto row = [&](const CaseSign& v, float allowable, bool withAllowable) {
        for (int j = 0; j < 2; ++j) w.value("E00L0200", v[i][j]);
        if (withAllowable) w.value("E00L0200", allowable);
    };
    row(s.sm, 1.5f * A, true);
    row(s.sb, 0.f, false);
    row(s.smPlus, 3.f * A, true);
    row(s.smMinus, 3.f * A, true);
    row(s.tm, 1.5f * A, true);
    row(s.tb, 0.f, false);
    row(s.tmPlus, 3.f * A, true);
    row(s.tmMinus, 3.f * A, true);
}

// The four pages of one junction end for each pressure case: the cylinder's forces and
// stresses, then the cone's. A case without pressure and without line load (no vacuum and
// no load on the junction) holds nothing but zeros: its pages are not printed.
void endPages(junction::PageWriter& w, const ConeJunctionState& s, const JunctionSide& cyl,
              const JunctionSide& cone, const CaseSign& X, const std::array<const char*, 4>& keys) {
    for (int i = 0; i < 2; ++i) {
        // A missing vacuum is stored as -0, which compares equal to 0, so the second case is
        // skipped when the line loads are zero too.
        if (s.P[i] == 0.f && X[i][0] == 0.f && X[i][1] == 0.f) continue;
        forcesPage(w, cyl, i, X, false, s.P[i]);
        w.show(keys[0]);
        stressPage(w, cyl, i, s.S);
        w.show(keys[1]);
        forcesPage(w, cone, i, X, true, s.P[i]);
        w.show(keys[2]);
        stressPage(w, cone, i, s.Sc);
        w.show(keys[3]);
    }
}

// Prints the coefficients as interpolated by CONJCF, eleven rows by four sets; firstSet is 0 for
// the large end and 4 for the small end. Sets with ten coefficients show a zero in row 11.
void rowsPage(junction::PageWriter& w, const ConeJunctionState& s, std::size_t firstSet) {
    w.start();
    for (std::size_t r = 0; r < 11; ++r) {
        w.value("E00L0000", static_cast<float>(r + 1));
        for (std::size_t k = 0; k < 4; ++k) w.value("E00L4400", s.rows[firstSet + k][r]);
    }
}

// Prints stored results and computes nothing anew. The end forces and moments, however, are read
// from the head work at the time of printing, so it must still hold the loads that the analysis
// used.
void writePages(Engine& e, std::string_view code, std::string_view name) {
    const ConeJunctionState& s = e.extpress.coneJunction;
    const auto& hw = e.walls.heads.headWork;
    junction::PageWriter w(e, code);

    w.start(name, true);
    for (float v : {s.RL, s.RS, s.tL, s.tc, s.Lmin, s.Lc}) w.value("E00A8100", v, "D00L01");
    for (float v : {s.RLtL, s.tctL, s.alpha}) w.value("E00L3300", v);
    w.show("V_NP0052");

    w.start();
    w.value("E00A0200", hw(kLargeEndForce), "D00L55");
    w.value("E00A8100", s.RL, "D00L01");
    w.value("E00A0200", hw(kLargeEndMoment), "D00L32");
    // The first pressure case stands for both, since the line loads do not depend on the pressure.
    w.value("E00A2200", s.XL[0][0], "D00L37");
    w.value("E00A2200", s.XL[0][1], "D00L37");
    for (float v : {s.tctL, s.HL, s.B}) w.value("E00L3300", v);
    w.show("V_NP0053");

    rowsPage(w, s, 0);
    w.show("V_NP0054");

    w.start();
    w.value("E00L3300", s.CLPM);
    w.value("E00L3300", s.CLPQ);
    w.value("E00L3300", s.CLXM);
    w.value("E00L3300", s.CLXQ);
    w.show("V_NP0055");

    endPages(w, s, s.largeCyl, s.largeCone, s.XL, {"V_NP0056", "V_NP0057", "V_NP0058", "V_NP0059"});

    w.start();
    for (float v : {s.RStS, s.tctS, s.alpha}) w.value("E00L3300", v);
    w.value("E00A0200", hw(kSmallEndForce), "D00L55");
    w.value("E00A8100", s.RS, "D00L01");
    w.value("E00A0200", hw(kSmallEndMoment), "D00L32");
    w.value("E00A2200", s.XS[0][0], "D00L37");
    w.value("E00A2200", s.XS[0][1], "D00L37");
    w.show("V_NP0060");

    w.start();
    for (float v : {s.tctS, s.HS, s.B}) w.value("E00L3300", v);
    w.show("V_NP0061");

    rowsPage(w, s, 4);
    w.show("V_NP0062");

    w.start();
    w.value("E00L3300", s.CSPM);
    w.value("E00L3300", s.CSPQ);
    w.value("E00L3300", s.CSXM);
    w.show("V_NP0063");

    w.start();
    w.value("E00L3300", s.CSXQ);
    w.show("V_NP0064");

    endPages(w, s, s.smallCyl, s.smallCone, s.XS, {"V_NP0065", "V_NP0066", "V_NP0067", "V_NP0068"});
}

}  // namespace

// The shell (record 1 of the cylinder records) and the kettle reducer (its own record).
float div2ShellPoissonRatio(const Engine& e) {
    return e.div2.recA(1)(div2w::Poisson);
}
float div2ShellAllowable(const Engine& e) {
    return e.div2.recA(1)(div2w::Allowable);
}
float div2ConePoissonRatio(const Engine& e) {
    return e.div2.kettle(div2w::Poisson);
}
float div2ConeAllowable(const Engine& e) {
    return e.div2.kettle(div2w::Allowable);
}

// Full cubic polynomial in x and y with ten coefficients. The mixed cubic terms come last, x y² at
// c[8] and x² y at c[9]; the order must match the rows of the sets.
float junctionFitF(const float* c, float x, float y) {
    return c[0] + c[1] * x + c[2] * y + c[3] * x * x + c[4] * y * y + c[5] * x * y +
           c[6] * x * x * x + c[7] * y * y * y + c[8] * x * y * y + c[9] * x * x * y;
}

// Quotient of two quadratics that share one array: even indices belong to the numerator, odd ones
// to the denominator, whose constant is 1. At x = y = 0 the result is c[0]. It reads c[10], so a
// set needs all eleven rows.
float junctionFitG(const float* c, float x, float y) {
    return (c[0] + c[2] * x + c[4] * y + c[6] * x * x + c[8] * y * y + c[10] * x * y) /
           (1.f + c[1] * x + c[3] * y + c[5] * x * x + c[7] * y * y + c[9] * x * y);
}

// Needs tctL, tctS, HL, HS, B and alpha in the state. The interpolated rows are kept there because
// the report prints them.
void CONJCF(Engine& e) {
    ConeJunctionState& s = e.extpress.coneJunction;
    for (std::size_t set = 0; set < kSets.size(); ++set) {
        const float tau = set < 4 ? s.tctL : s.tctS;
        for (std::size_t r = 0; r < 11; ++r) s.rows[set][r] = rowAt(kSets[set][r], tau);
    }
    const auto& R = s.rows;
    // B is tan(alpha), so at 45 degrees lnB is 0, whereas lnA is the logarithm of the angle in
    // degrees. The fits are tied to one or the other and cannot be exchanged.
    const float lnB = std::log(s.B), lnA = std::log(s.alpha);
    // The large-end fits give the logarithm of the magnitude, so exp makes it positive and the
    // minus sign sets the direction. The pressure fits take ln(HL); the line-load fits take
    // ln(HL²), which is ln(R/t). For HL = 10 these are 2.303 and 4.605.
    s.CLPM = -std::exp(junctionFitF(R[0].data(), std::log(s.HL), lnB));
    s.CLPQ = -std::exp(junctionFitF(R[1].data(), std::log(s.HL), lnB));
    s.CLXM = -std::exp(junctionFitG(R[2].data(), std::log(s.HL * s.HL), lnA));
    s.CLXQ = -std::exp(junctionFitG(R[3].data(), std::log(s.HL * s.HL), lnA));
    // The one small-end coefficient that is fitted as a logarithm; it is positive, unlike those of
    // the large end.
    s.CSPM = std::exp(junctionFitF(R[4].data(), std::log(s.HS * s.HS), lnA));
    // The remaining small-end fits give the coefficient itself, so its sign comes from the fit.
    // Their arguments differ: R/t with the angle in degrees, then HS with tan(alpha), then the
    // logarithms of those two.
    s.CSPQ = junctionFitG(R[5].data(), s.HS * s.HS, s.alpha);
    s.CSXM = junctionFitG(R[6].data(), s.HS, s.B);
    s.CSXQ = junctionFitF(R[7].data(), std::log(s.HS), lnB);
}

// Called once to analyse and again to report, with the results held in the engine between the
// calls. The inputs are reloaded each time, so they must not change in between or the pages would
// mix new inputs with old results.
void CONJAN(Engine& e, std::string_view pageCode, std::string_view name, std::int64_t mode) {
    reloadInputs(e);
    ConeJunctionState& s = e.extpress.coneJunction;
    const bool knuckle = s.rk > 0.f || s.rf > 0.f;
    if (mode == kJunctionAnalyse && !analysable(e)) {
        // No reducer to analyse: the results stay at zero.
        s = ConeJunctionState{};
        // The reset above wiped the inputs as well; loading them again leaves the state with
        // current inputs and no results. The knuckle state is cleared too, so no earlier result
        // survives on either path.
        reloadInputs(e);
        e.extpress.knuckleJunction = KnuckleJunctionState{};
        e.platform.host.log(1,
                            " CONJAN - no kettle reducer to analyse: the junction analysis "
                            "is not run");
        return;
    }
    // A radius above 0 at either end sends the whole junction to CONJKN, in both modes. analyse()
    // and the pages of this file then do not run, and `analysed` is left as it was.
    if (knuckle) {
        copyToKnuckle(e);
        CONJKN(e, pageCode, name, mode);
        return;
    }
    if (mode == kJunctionAnalyse)
        analyse(e);
    else if (mode == kJunctionReport && s.analysed)
        writePages(e, pageCode, name);
}

}  // namespace kalvo
