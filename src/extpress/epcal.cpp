// External-pressure design of one component (see epcal.h). Inside the routine lengths are
// inches, pressures and stresses psi, temperatures deg F; the caller's data and the block
// are in the caller's unit system. The material data are asked in the run's own units
// (temperatures in deg C in SI and metric runs).

#include "extpress/epcal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "components/walls/walls.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "extpress/charts.h"
#include "extpress/div2check.h"
#include "materials/matnotes.h"
#include "materials/prop.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/textutil.h"

namespace kalvo {

namespace {

constexpr std::int64_t kMsgConeAngle = 21;    // Warning: cone half-angle above 60 degrees
constexpr std::int64_t kMsgRadiusLimit = 22;  // Warning: thickness reached the radius limit
constexpr std::int64_t kMsgAboveChart = 758;  // Error: design temperature above the chart's
constexpr std::int64_t kMsgNfc3 = 802;        // Note: the copper-alloy chart NFC-3 is used

constexpr std::int64_t kTubes = 38;
constexpr std::int64_t kShell = 1;
constexpr std::int64_t kKettleShell = 127;
constexpr std::int64_t kKettleReducer = 126;
constexpr std::int64_t kFirstNozzle = 61, kLastNozzle = 70;
constexpr std::int64_t kLastCladHead = 7;  // components 1 to 7 (and 127) may be clad
constexpr long kBufferRadius = 42;         // CompRecOut: mean radius of the cylinder
constexpr long kBufferDiameter = 5;        // CompRecOut: diameter of a cover
constexpr long kSphericalCover = 7;        // cover type codes (master column 1)
constexpr long kDishedCover = 5;
constexpr long kTorisphericalCover = 3;
constexpr float kDiv2Edition = 2011.f;        // Division 2 records from this edition on
constexpr std::int64_t kStatusUserAsked = 2;  // V_EXPCHR: no chart value, B asked
constexpr long kMaxThicknessSteps = 20000;    // bound of the thickness search
constexpr float kLengthStart = 10.f;          // in: start and increment of the length search
constexpr float kLengthBack = 0.5f;           // in: step of the backward length search
constexpr long kBackSteps = 20;               // backward steps from one multiple to the next
constexpr double kMaxLengthMultiple = 1e35;   // of 10 in: the bound of any length searched
constexpr int kMaxHalvings = 200;             // bound of the halving of the length range
constexpr std::size_t kStatusWidth = 80;      // characters of a status line
constexpr float kMaxConeAngle = 60.f;         // degrees
constexpr float kDefaultConeAngle = 30.f;     // degrees, a concentric cone without angle
constexpr float kDegree = 3.14159f / 180.f;
constexpr float kNoteDivisor = 0.85f;    // allowables of materials with a G note
constexpr float kNfc3Material = 5733.f;  // the copper alloy that carries chart NFC-3
constexpr float kNfc3LowF = 300.f, kNfc3HighF = 400.f, kNfc3TemperatureF = 600.f;
constexpr float kG6LimitF = 350.f, kG6LimitC = 175.f;  // limit of bolting materials with G6
// A torispherical head of a material with a tensile strength above 70 001 psi takes at
// most 20 000 psi at room temperature, scaled to the design temperature.
constexpr float kUg32Cap = 20000.f;
constexpr float kUg32Tensile = 70001.f;
constexpr float kAmbientF = 70.f, kAmbientC = 21.1f;
constexpr float kAmbientRuvozC = 20.f, kAmbientRuvozF = 68.f;
constexpr float kKnuckleFactor = 3.f;   // default knuckle radius 3 t of a cone
constexpr float kTorisKnuckle = 0.06f;  // default knuckle radius 0.06 Do

enum Shape : long {
    kCylinder = 1,
    kEllipsoidal = 2,
    kTorispherical = 3,
    kFlat = 4,
    kDished = 5,
    kCone = 6,
    kSphere = 7,
    kReducer = 8
};

struct ChartLimit {
    const char* id;
    float limitF;
};
constexpr ChartLimit kChartIdTable[72] = {
    {"CS-1", 900},    {"CS-2", 900},    {"CS-3", 300},    {"CS-4", 300},    {"CS-5", 650},
    {"CS-6", 400},    {"HT-1", 650},    {"HT-2", 100},    {"HA-1", 1500},   {"HA-2", 1500},
    {"HA-3", 800},    {"HA-4", 800},    {"HA-5", 650},    {"HA-6", 1200},   {"HA-7", 300},
    {"HA-8", 750},    {"CI-1", 650},    {"CD-1", 650},    {"NFA-1", 400},   {"NFA-2", 400},
    {"NFA-3", 400},   {"NFA-4", 400},   {"NFA-5", 100},   {"NFA-6", 400},   {"NFA-7", 400},
    {"NFA-8", 400},   {"NFA-9", 150},   {"NFA-10", 100},  {"NFA-11", 150},  {"NFA-12", 400},
    {"NFA-13", 400},  {"NFA-14", 0},    {"NFC-1", 100},   {"NFC-2", 350},   {"NFC-3", 600},
    {"NFC-4", 700},   {"NFC-5", 300},   {"NFC-6", 300},   {"NFC-7", 400},   {"NFC-8", 600},
    {"NFN-1", 1000},  {"NFN-2", 600},   {"NFN-3", 900},   {"NFN-4", 1200},  {"NFN-5", 650},
    {"NFN-6", 1300},  {"NFN-7", 700},   {"NFN-8", 1100},  {"NFN-9", 1300},  {"NFN-10", 1000},
    {"NFN-11", 1000}, {"NFN-12", 800},  {"NFN-13", 1200}, {"NFN-14", 1000}, {"NFN-15", 1000},
    {"NFN-16", 800},  {"NFN-17", 1200}, {"NFN-18", 800},  {"NFN-19", 800},  {"NFN-20", 400},
    {"NFN-22", 1500}, {"NFN-23", 700},  {"NFN-24", 1700}, {"NFT-1", 600},   {"NFT-2", 600},
    {"NFT-3", 600},   {"NFZ-1", 700},   {"NFZ-2", 700},   {"NFT-4", 600},   {"NFN-25", 400},
    {"NFN-26", 800},  {"NFT-5", 600},
};

// D/2h descending and K0.
constexpr std::array<float, 11> kK0Ratio = {3.0f, 2.8f, 2.6f, 2.4f, 2.2f, 2.0f,
                                            1.8f, 1.6f, 1.4f, 1.2f, 1.0f};
constexpr std::array<float, 11> kK0 = {1.36f, 1.27f, 1.18f, 1.08f, 0.99f, 0.90f,
                                       0.81f, 0.73f, 0.65f, 0.57f, 0.50f};

// The unit factors: psi to report pressure, psi to stress unit, stress unit to psi.
struct UnitFactors {
    float press = 1.f, stress = 1.f, toPsi = 1.f;
};
UnitFactors unitFactors(long system) {
    if (system == 2) return {0.06894757f, 0.006894757f, 145.03775f};
    if (system == 3) return {0.070307f, 0.00070307f, 1422.3335f};
    return {};
}

// What one check of a thickness and length gives: the main check, and for the eccentric
// reducer the second check (words 35 to 42).
struct Check {
    float A = 0.f, B = 0.f, E = 0.f, Pa = 0.f, Pa1 = 0.f, Pa2 = 0.f, Sx = 0.f, S = 0.f;
    float te = 0.f, Le = 0.f, LeDL = 0.f, DLte = 0.f;  // cones
    std::array<float, 3> info{};
    std::int64_t status = chartstat::Value;
};

struct Eval : Check {
    float LDo = 0.f, DoT = 0.f, Rt = 0.f, Ro = 0.f, ro = 0.f, K0 = 0.f, mawp = 0.f;
    float radiusLimit = 0.f;
    bool fails = false;
    bool hasSecond = false;
    Check second;
};

// The working data of one call, in inches, psi and deg F.
struct Work {
    std::int64_t comp = 0;
    long shape = 0;
    int pass = 1;  // 1 check, 2 thickness, 3 length
    float material = 0.f, Tf = 0.f, Tcaller = 0.f, chart = 0.f;
    float tn = 0.f, Do = 0.f, Ds = 0.f, DL = 0.f, crown = 0.f, knuckle = 0.f, ratio = 0.f;
    float alpha = 0.f;  // degrees
    float c1 = 0.f, c2 = 0.f, t2 = 0.f, t3 = 0.f, tc = 0.f, u = 0.f;
    float P = 0.f, Sarg = 0.f, FyArg = 0.f, yield = 0.f, raisedF = 1.f, E0 = 0.f;
    float tensile = -1.f;  // of the material, run's stress unit; below 0: not asked yet
    float S = -1.f;        // allowable stress (psi) of the round; below 0: not asked yet
    float Shead = -1.f;    // that of a formed head
    long raisedOption = 0;
    long selector = 0;
    long noteFlag = 0;
    bool smallEndStored = false;
    bool yieldAsked = false;  // the material's yield strength asked this round
    UnitFactors uf;
    bool convert = false;
    float allowances() const { return c1 + c2 + u + t2 + t3 + tc; }
};

// The allowable stress of `material` at the design temperature as the material data
// give it (the run's stress unit), divided by 0.85 under note flag 1.
float materialAllowable(Engine& e, const Work& w, float material, float temperature) {
    PROP(e, propcode::Allowable, material, temperature, 0.f, 0.f);
    const float s = e.materials.matProp(1);
    return w.noteFlag == 1 ? s / kNoteDivisor : s;
}

// The allowable stress in psi: the caller's, else the material's; the tubes' given stress
// (input 145) replaces either. Asked once a round.
float allowablePsi(Engine& e, Work& w) {
    if (w.S >= 0.f) return w.S;
    float s = w.Sarg > 0.f ? w.Sarg : materialAllowable(e, w, w.material, w.Tcaller) * w.uf.toPsi;
    if (w.comp == kTubes && e.input.cell(in::div2::TubeStress) > 0.f)
        s = e.input.cell(in::div2::TubeStress) * w.uf.toPsi;
    w.S = s;
    return s;
}

// Factor B (and E) at `a`; the user's B of inputs 240 (tubes) and 241 (shell cylinders)
// replaces the chart's; with it the chart's missing value does not end the call.
void factorB(Engine& e, const Work& w, float a, Check& r) {
    float given = 0.f;
    if (w.comp == kTubes) given = e.input.cell(in::ExtPressTubeB);
    if (w.comp == kShell || w.comp == kKettleShell) given = e.input.cell(in::ExtPressShellB);
    ChartAnswer ans;
    ans.yield = w.yield;
    ans.userB = given > 0.f;  // no chart is needed: no message when there is none
    V_EXPCHR(e, toInt(w.material), w.Tf, a, w.chart, ans);
    r.B = ans.b;
    r.E = w.E0 > 0.f ? w.E0 : ans.e;
    r.info = ans.info;
    r.status = ans.status;
    // No chart gave B (no record, the fallback's B = 0, or the library's status 2 without
    // a B): the rules have no B here, and the elastic line is no stand-in for it above the
    // knee of a curve no one has. The check cannot be made.
    if (ans.noChartValue || (ans.status == kStatusUserAsked && !(ans.b > 0.f)))
        r.status = chartstat::NoValue;
    if (given > 0.f) {
        r.B = given * w.uf.toPsi;
        r.status = chartstat::Value;
    }
}

// The elastic-plastic rule of thin walls (ratio = Do/t or DL/te at least 10).
void thinRule(Engine& e, const Work& w, float ratio, Check& r) {
    factorB(e, w, r.A, r);
    if (r.B == 0.f)
        r.Pa = 2.f * r.A * r.E / (3.f * ratio);
    else if (w.raisedOption == 2)
        r.Pa = 8.f * r.B * w.raisedF / (3.f * ratio);
    else
        r.Pa = 4.f * r.B / (3.f * ratio);
}

// The thick-wall rule (ratio below 10): the lesser of the buckling allowable Pa1 and the
// plastic allowable Pa2.
void thickRule(Engine& e, Work& w, float ratio, Check& r) {
    if (ratio < 4.f) r.A = 1.1f / (ratio * ratio);
    r.A = std::min(r.A, 0.1f);
    r.S = allowablePsi(e, w);
    Check yieldCheck;
    factorB(e, w, 0.1f, yieldCheck);
    float Fy = 2.f * yieldCheck.B;
    if (const float given = e.input.cell(in::TubeYieldGiven); w.comp == kTubes && given > 0.f) {
        Fy = given / w.uf.stress;
        e.master.M(cells::bundle::TubeYield, kTubes) = Fy * w.uf.stress;
    }
    if (!(w.FyArg > 0.f) && !w.yieldAsked) {
        float t = w.Tcaller;
        PROP(e, propcode::Yield, w.material, t, 0.f, 0.f);
        w.yield = e.materials.matProp(1) * w.uf.toPsi;
        w.yieldAsked = true;
    }
    factorB(e, w, r.A, r);
    r.Pa1 = (2.167f / ratio - 0.0833f) * r.B;
    r.Sx = w.selector == 2 ? r.S : std::min(2.f * r.S, 0.9f * Fy);
    r.Pa2 = 2.f * r.Sx * (1.f - 1.f / ratio) / ratio;
}

void cylinder(Engine& e, Work& w, float t, float L, Eval& r) {
    r.LDo = L / w.Do;
    r.DoT = w.Do / t;
    r.radiusLimit = w.Do / 2.f;
    r.A = EPFACA(e, r.DoT, r.LDo);
    if (r.DoT >= 10.f) {
        thinRule(e, w, r.DoT, r);
        return;
    }
    thickRule(e, w, r.DoT, r);
    r.Pa = std::min(r.Pa1, r.Pa2);
}

// The outside radius of a head: crown radius + tn - c2 - t2 (dished), K0 Do (ellipsoidal),
// the outside crown radius (torispherical), Do/2 (sphere).
float headRadius(const Work& w, float* K0 = nullptr, float* ro = nullptr) {
    switch (w.shape) {
        case kDished:
            return w.crown + w.tn - w.c2 - w.t2;
        case kEllipsoidal: {
            const float k = ellipseK0(w.ratio);
            if (K0) *K0 = k;
            return k * w.Do;
        }
        case kTorispherical:
            if (ro) *ro = w.knuckle > 0.f ? w.knuckle + w.tn : kTorisKnuckle * w.Do - w.c2;
            return w.crown > 0.f ? w.crown + w.tn : w.Do - w.c2;
        default:
            return w.Do / 2.f;
    }
}

// The allowable stress of a formed head: for a torispherical head of a high-tensile
// material with S from the material data, at most 20 000 psi scaled by S / S_amb.
float headAllowable(Engine& e, Work& w) {
    if (w.Shead >= 0.f) return w.Shead;
    float S = w.Shead = allowablePsi(e, w);
    if (w.shape != kTorispherical || w.Sarg > 0.f) return S;
    if (w.tensile < 0.f) {
        float t = w.Tcaller;
        PROP(e, propcode::GeneralData, w.material, t, 0.f, 0.f);
        w.tensile = e.materials.matProp(matprop::Tensile);
    }
    if (!(w.tensile > kUg32Tensile * e.run.rc(rc::StressFactor))) return S;
    // The ambient temperature in the run's unit: 70 F (21.1 C); 20 C (68 F) under the
    // RUVOZ rules.
    const bool siRun = e.run.rc(rc::UnitSystem) >= 2.f;
    float ambient = siRun ? kAmbientC : kAmbientF;
    if (w.selector >= 2) ambient = siRun ? kAmbientRuvozC : kAmbientRuvozF;
    const float Samb = materialAllowable(e, w, w.material, ambient) * w.uf.toPsi;
    if (Samb > 0.f) S = std::min(S, kUg32Cap * S / Samb);
    w.Shead = S;
    return S;
}

// Spheres and heads by the equivalent sphere: Pa2 (heads) or Pa (spheres, dished heads);
// formed heads add Pa1 from their internal-pressure allowable.
void head(Engine& e, Work& w, float t, Eval& r) {
    r.Ro = headRadius(w, &r.K0, &r.ro);
    r.Rt = r.Ro / t;
    r.A = 0.125f / r.Rt;
    r.radiusLimit = r.Ro;
    const bool formed = w.shape == kEllipsoidal || w.shape == kTorispherical;
    if (formed) r.S = headAllowable(e, w);
    factorB(e, w, r.A, r);
    float pa = 0.f;
    if (r.B == 0.f)
        pa = w.selector == 2 ? r.A * r.E / (2.f * r.Rt) : 0.0625f * r.E / (r.Rt * r.Rt);
    else if (w.raisedOption == 2)
        pa = 2.f * r.B * w.raisedF / r.Rt;
    else
        pa = r.B / r.Rt;
    if (!formed) {
        r.Pa = pa;
        return;
    }
    r.Pa2 = pa;
    const float wall = w.tn - w.c1 - w.u;
    const float K = w.shape == kEllipsoidal ? (w.ratio * w.ratio + 2.f) / 6.f : 0.f;
    const float crown = w.shape == kTorispherical ? r.Ro - wall : 0.f;
    const float knuckle = w.shape == kTorispherical ? r.ro - wall : 0.f;
    const float M =
        w.shape == kTorispherical && r.ro > 0.f ? (std::sqrt(r.Ro / r.ro) + 3.f) * 0.25f : 0.f;
    float mawp = 0.f;
    MAWPCO(e, {.shape = static_cast<float>(w.shape),
               .S = r.S,
               .E = 1.f,
               .t = t,
               .a5 = K,
               .Do = w.Do,
               .Di = 0.f,
               .K = w.ratio,
               .a9 = w.Do,
               .R = crown,
               .a11 = M,
               .r = knuckle,
               .P = mawp});
    r.mawp = mawp;
    r.Pa1 = mawp / (w.selector == 2 ? 1.2f : 1.67f);
    r.Pa = 0.f;
}

// The knuckles of a cone (inputs 1619 to 1621): the diameters change in place and Le is
// the equivalent length with the knuckles. False: no knuckle.
bool coneKnuckles(Engine& e, const Work& w, float t, float L, float& DL, float& Ds, float& Le) {
    const float selector = e.input.cell(in::KettleKnuckleSelector);
    const float givenL = e.input.cell(in::KettleLargeKnuckle);
    const float givenS = e.input.cell(in::KettleSmallKnuckle);
    if (!(selector > 0.f || givenL > 0.f || givenS > 0.f)) return false;
    const float len = w.convert ? 1.f / 25.4f : 1.f;
    const float rL = givenL > 0.f ? givenL * len : kKnuckleFactor * t;
    const float rs = givenS > 0.f ? givenS * len : kKnuckleFactor * t;
    // One case only: the selector's, else the radii given.
    long kind = toInt(selector);
    if (kind < 1 || kind > 3) {
        kind = 0;
        if (givenL > 0.f)
            kind = givenS > 0.f ? 3 : 1;
        else if (givenS > 0.f)
            kind = 2;
    }
    if (kind == 0) return false;
    const float a = w.alpha * kDegree;
    const float c = std::cos(a), s = std::sin(a);
    const float DL0 = DL, Ds0 = Ds;
    if (kind == 1) {
        DL = DL - 2.f * rL * (1.f - c);
        Le = rL * s + (L - rL) / 2.f * (DL + Ds) / DL0;
    } else if (kind == 2) {
        Ds = Ds + 2.f * rs * (1.f - c);
        Le = rs * (Ds0 / DL) * s + (L - rs) / 2.f * (DL + Ds) / DL;
    } else {
        DL = DL - 2.f * rL * (1.f - c);
        Ds = Ds + 2.f * rs * (1.f - c);
        Le = (rL + rs * Ds0 / DL0) * s + (L - rL - rs) / 2.f * (DL + Ds) / DL0;
    }
    return true;
}

// One check of a cone as the equivalent cylinder of diameter DL, thickness te = t cos a
// and length Le; the knuckles (pass 1) change DL and Ds in place.
void coneCheck(Engine& e, Work& w, float t, float L, float& DL, float& Ds, bool knuckles,
               Check& c) {
    const float a = w.alpha * kDegree;
    c.te = t * std::cos(a);
    c.Le = L / 2.f * (1.f + Ds / DL);
    if (knuckles) coneKnuckles(e, w, t, L, DL, Ds, c.Le);
    if (!(DL > 0.f) || !(c.te > 0.f)) return;  // knuckles larger than the cone: no allowable
    c.LeDL = c.Le / DL;
    if (w.selector == 2) {
        c.Le = L * (1.f - L * std::tan(a) / DL);
        c.LeDL = c.Le * std::cos(a) / DL;
    }
    c.DLte = DL / c.te;
    c.A = EPFACA(e, c.DLte, c.LeDL);
    if (c.DLte < 10.f) {
        thickRule(e, w, c.DLte, c);
        c.Pa = 0.f;
    } else {
        thinRule(e, w, c.DLte, c);
    }
}

// The small end of a cone as a cylinder of Ds; the first thickness of the thickness search
// whose small end carries the pressure is stored with that allowable.
void coneSmallEnd(Engine& e, Work& w, float t, const Check& c) {
    if (!(w.Ds > 0.f) || !(c.te > 0.f)) return;
    const float DsTe = w.Ds / c.te;
    float LeDs = c.Le / w.Ds;
    Check s;
    s.A = EPFACA(e, DsTe, LeDs);
    if (DsTe < 10.f) return;
    factorB(e, w, s.A, s);
    const float pa = s.B == 0.f ? 2.f * s.A * s.E / (3.f * DsTe) : 4.f * s.B / (3.f * DsTe);
    if (w.pass != 2 || w.smallEndStored || !(pa > w.P)) return;
    w.smallEndStored = true;
    const float total = (t + w.allowances()) * e.run.rc(rc::LengthUnitsPerInch);
    if (w.comp == kKettleReducer) {
        e.master.M(cells::kettle::ReducerSmallEndThk, kKettleReducer) = total;
        e.master.M(cells::kettle::ReducerSmallEndPa, kKettleReducer) = pa * w.uf.stress;
    } else if (w.comp + 3 <= slot::kCount) {
        const long s3 = static_cast<long>(w.comp + 3);
        e.master.M(cells::cover::ConeSmallEndThk, s3) = total;
        e.master.M(cells::cover::ConeSmallEndPa, s3) = pa * w.uf.stress;
    }
}

void cone(Engine& e, Work& w, float t, float L, Eval& r) {
    const float DLkeep = w.DL, DsKeep = w.Ds;
    coneCheck(e, w, t, L, w.DL, w.Ds, w.pass == 1, r);
    r.radiusLimit = w.Ds / 2.f;
    if (w.shape == kCone || w.pass == 2) coneSmallEnd(e, w, t, r);
    if (w.shape == kReducer) {
        float DL2 = DLkeep, Ds2 = DsKeep;
        coneCheck(e, w, t, L, DL2, Ds2, w.pass == 1, r.second);
        r.hasSecond = true;
        if (r.second.status == chartstat::NoValue) r.status = chartstat::NoValue;
    }
}

bool fails(const Check& c, float p) {
    return c.Pa > 0.f ? c.Pa < p : (c.Pa1 < p || c.Pa2 < p);
}

float governing(const Check& c) {
    return c.Pa > 0.f ? c.Pa : std::min(c.Pa1, c.Pa2);
}

Eval evaluate(Engine& e, Work& w, float t, float L) {
    Eval r;
    if (w.shape == kCylinder)
        cylinder(e, w, t, L, r);
    else if (w.shape == kCone || w.shape == kReducer)
        cone(e, w, t, L, r);
    else
        head(e, w, t, r);
    r.fails = fails(r, w.P) || (r.hasSecond && fails(r.second, w.P));
    return r;
}

float governing(const Eval& r) {
    float g = governing(static_cast<const Check&>(r));
    if (r.hasSecond) g = std::min(g, governing(r.second));
    return g;
}

// The chart's highest temperature (the entry steps): the material's chart, NFC-3 for the
// copper alloys of note flag 2 between 300 and 400 F (the material then stands in as
// 5733), 350 F (175 C) for bolting materials with note G6. False: the design temperature
// is above it (message 758).
struct EntryResult {
    bool ok = true;
    bool nfc3 = false;
};
EntryResult entryLimit(Engine& e, EpcalArgs& a) {
    EntryResult out;
    const bool siRun = e.run.rc(rc::UnitSystem) >= 2.f;
    MatPropBlock& mp = e.materials.matProp;
    // The chart the factor-B look-up reads: the caller's, else the material's chart number.
    // Its designation names the chart's limit: the chart text of the material data holds
    // only its first four characters (NFC-2 does not fit) and runs on into the notes.
    float t = a.T;
    std::int64_t chart = toInt(a.chart);
    if (!(chart > 0)) {
        PROP(e, propcode::GeneralData, a.material, t, 0.f, 0.f);
        chart = toInt(mp(matword::ExtPressureChart));
        t = a.T;
    }
    std::string id = chartName(chart);
    if (id.empty()) {
        // No chart number: the designation the chart text begins with, if any.
        mp.text.assign("");
        PROP(e, propcode::ChartText, a.material, t, 0.f, 0.f);
        const std::string_view text = mp.text.view().substr(0, 6);
        std::size_t n = 0;
        while (n < text.size() && std::isupper(static_cast<unsigned char>(text[n]))) ++n;
        if (n > 0 && n < text.size() && text[n] == '-') {
            ++n;
            while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n]))) ++n;
            id = std::string(text.substr(0, n));
        }
    }
    float limit = chartTemperatureLimit(id.c_str());

    const MaterialNotes notes = MATNOT(e, a.material, 0.f, a.T);
    const float TF = a.units > 1.f ? a.T * 1.8f + 32.f : a.T;
    if (notes.flag == 2.f && TF > kNfc3LowF && TF <= kNfc3HighF) {
        out.nfc3 = true;
        a.material = kNfc3Material;
        limit = kNfc3HighF;
    }

    bool g6 = false;
    mp.text.assign("");
    t = a.T;
    PROP(e, propcode::Name, a.material, t, 0.f, 0.f);
    const std::string name(mp.text.view());
    if (STRFND(name, 1, 80, "Sb", 2, 1) > 0 || STRFND(name, 1, 80, "SB", 2, 1) > 0) {
        mp.text.assign("");
        t = a.T;
        PROP(e, propcode::Notes, a.material, t, 0.f, 0.f);
        const std::string notesText(mp.text.view());
        if (STRFND(notesText, 1, 80, "G6", 2, 1) > 0) {
            g6 = true;
            limit = siRun ? kG6LimitC : kG6LimitF;
        }
    }
    if (limit > 0.f && siRun && !g6) limit = TMPCNV(limit, 1.f);
    if (limit > 0.f && a.T > limit) {
        PUTMSG(e, kMsgAboveChart, msg::Error, 0, 0, 0, a.T, limit);
        out.ok = false;
        return out;
    }
    if (out.nfc3) {
        a.T = a.units > 1.f ? TMPCNV(kNfc3TemperatureF, 1.f) : kNfc3TemperatureF;
        PUTMSG(e, kMsgNfc3, msg::Note);
    }
    return out;
}

// Puts the caller's material number back when the NFC-3 rule replaced it.
struct MaterialGuard {
    EpcalArgs& args;
    float saved;
    bool active = false;
    ~MaterialGuard() {
        if (active) args.material = saved;
    }
};

// The block of a component whose check could not be made: its design data stand as
// written, its results say nothing is rated (no B, no allowable pressure, no required
// thickness or length), its flags say it is not passed and not checked; the Warning names
// the material and the chart that had no value.
void notChecked(Engine& e, ExtPressBlock& block, float material) {
    for (long w : {epw::FactorB, epw::ElasticPlasticPa, epw::FirstPa, epw::SecondPa,
                   epw::GoverningPa, epw::RequiredThickness, epw::LongestLength, epw::Sx,
                   epw::BareThickness})
        block(w) = 0.f;
    block(epw::Fails) = 1.f;
    block(epw::FailValue) = 1.f;
    block(epw::FailFlag) = epw::kNotChecked;
    PUTMSG(e, code::msgno::ExternalCheckNotMade, msg::Warning, 0, 0, 0, material,
           static_cast<float>(e.extpress.charts.lastChart));
}

}  // namespace

long ringsAtSpacing(float total, float spacing) {
    if (!(spacing > 0.f) || !(total > spacing) || !std::isfinite(total / spacing)) return 0;
    // The bays of the spacing that cover the length, less one: a ring between each two.
    constexpr float kSlack = 1.0e-4f;  // a length that is a whole number of bays
    const float bays = std::ceil(total / spacing - kSlack);
    return bays >= 2.f && bays < 1.0e6f ? static_cast<long>(bays) - 1 : 0;
}

float ellipseK0(float ratio) {
    if (ratio >= kK0Ratio.front()) return kK0.front();
    if (ratio <= kK0Ratio.back()) return kK0.back();
    std::size_t k = 1;
    while (k < kK0Ratio.size() - 1 && kK0Ratio[k] > ratio) ++k;
    return LININT(ratio, kK0Ratio[k - 1], kK0Ratio[k], kK0[k - 1], kK0[k]);
}

float chartTemperatureLimit(const char* id) {
    const char* key = std::strcmp(id, "CS-3") == 0 ? "CS-2" : id;
    for (const ChartLimit& c : kChartIdTable)
        if (std::strcmp(c.id, key) == 0) return c.limitF;
    return 0.f;
}

void V_EPCAL(Engine& e, EpcalArgs& a, ExtPressBlock& block) {
    std::string status = " V_EPCAL - External pressure - component: " +
                         std::to_string(toInt(e.run.rc(rc::CurrentComponent)));
    status.resize(kStatusWidth, ' ');
    e.platform.host.log(1, status);
    Work w;
    w.comp = a.component;
    w.shape = toInt(a.shape);
    w.uf = unitFactors(toInt(e.run.rc(rc::UnitSystem)));
    w.E0 = EPEMOD(e, w.comp, 0.f, w.uf.stress);
    block(epw::Radiography) = 0.f;
    block(epw::Div2Method) = 0.f;
    block(epw::Div2Thickness) = 0.f;

    MaterialGuard guard{a, a.material};
    {
        const EntryResult entry = entryLimit(e, a);
        guard.active = entry.nfc3;
        if (!entry.ok) return;
    }
    w.raisedOption = toInt(e.input.cell(in::RaisedAllowableOption));
    if (const float f = e.input.cell(in::RaisedAllowableFactor); f > 0.f)
        w.raisedF = std::min(1.f, f >= 1.f ? f / 100.f : f);

    // The main loop: a second round when the ring spacing changed the design length;
    // every round converts from the arguments again.
    bool adjusted = false;
    long rings = 0;
    for (int round = 0; round < 2; ++round) {
        w.convert = a.units > 1.f;
        w.noteFlag = toInt(MATNOT(e, a.material, 0.f, a.T).flag);
        w.material = a.material;
        w.chart = a.chart;
        w.Tcaller = a.T;
        w.tensile = -1.f;
        w.S = w.Shead = -1.f;
        w.yieldAsked = false;
        w.smallEndStored = false;
        const float len = w.convert ? 1.f / 25.4f : 1.f;

        // Cladding that the strength of the cladding material does not credit.
        w.tc = 0.f;
        block(epw::CladdingAllowance) = 0.f;
        const bool cladable =
            (w.comp >= kShell && w.comp <= kLastCladHead) || w.comp == kKettleShell;
        if (cladable && e.master.M(cells::cylinder::CladdingMaterial, w.comp) > 0.f) {
            const float clad = e.master.M(cells::cylinder::CladdingThickness, w.comp);
            const float Sc =
                materialAllowable(e, w, e.master.M(cells::cylinder::CladdingMaterial, w.comp), a.T);
            const float Sb = materialAllowable(e, w, e.master.M(col::Material, w.comp), a.T);
            float tc = clad;
            if (e.master.M(cells::general::CladdingKind) != 2.f && Sb > 0.f)
                tc = clad * (1.f - std::min(1.f, Sc / Sb));
            block(epw::CladdingAllowance) = tc;
            w.tc = tc * len;
        }
        if (a.L0 > 0.f) block(epw::LongestLength) = 0.f;

        w.selector = toInt(e.run.rc(rc::DesignCodeCopy));
        w.alpha = a.alpha;
        if (w.shape == kCone && !(w.alpha != 0.f)) w.alpha = kDefaultConeAngle;
        if (w.shape == kEllipsoidal && !(a.ellipse > 0.f)) a.ellipse = 2.f;
        w.ratio = a.ellipse;
        w.Tf = w.convert ? a.T * 1.8f + 32.f : a.T;
        w.tn = a.tn * len;
        w.Do = a.Do * len;
        w.Ds = a.Ds * len;
        w.DL = a.DL * len;
        w.crown = a.crown * len;
        w.knuckle = a.knuckle * len;
        w.c1 = a.c1 * len;
        w.c2 = a.c2 * len;
        w.t2 = block(epw::FormingAllowance) * len;
        w.t3 = block(epw::ExtraAllowance) * len;
        w.u = 0.f;
        w.P = std::fabs(w.convert ? a.P / w.uf.stress : a.P);
        w.Sarg = w.convert ? a.S * w.uf.toPsi : a.S;
        w.FyArg = w.convert ? a.Fy * w.uf.toPsi : a.Fy;
        w.yield = w.FyArg;
        const float L0 = a.L0 * len;
        const bool cylinderShape = w.shape == kCylinder;
        const bool coneShape = w.shape == kCone || w.shape == kReducer;
        float Lmax = 0.f;
        if (cylinderShape) Lmax = std::max(51.f * w.Do, 3.f * L0);
        if (coneShape) Lmax = std::max(51.f * w.DL, 3.f * L0);
        if (coneShape && e.run.rc(rc::StopFlag) == 1.f) return;

        float step = w.convert ? 0.01f : 0.005f;
        float radLimit = 9999.f;
        long radiography = toInt(a.radiography);
        if (w.material > 100.f) {
            float t = w.Tcaller;
            PROP(e, propcode::GeneralData, w.material, t, 0.f, 0.f);
            const long cls = toInt(e.materials.matProp(matprop::GroupCode));
            const long type = toInt(e.materials.matProp(matprop::TypeIndex));
            const float limit = e.materials.matProp(matprop::LengthLimit) * len;
            w.tensile = e.materials.matProp(matprop::Tensile);
            // A carbon-steel neck on an alloy host takes no inside allowance of its own.
            if (w.comp >= kFirstNozzle && w.comp <= kLastNozzle) {
                const long nozzle = static_cast<long>(w.comp);
                const float host = e.master.M(cells::nozzle::Host, nozzle);
                if (host > 0.f) {
                    float th = w.Tcaller;
                    PROP(e, propcode::GeneralData, e.master.M(col::Material, toInt(host)), th, 0.f,
                         0.f);
                    const long hostType = toInt(e.materials.matProp(matprop::TypeIndex));
                    if (type > 2 && hostType < 2 &&
                        !(e.input.cell(in::NozzleNeckCorrosion(nozzle)) > 0.f)) {
                        a.c1 = 0.f;
                        w.c1 = 0.f;
                    }
                }
            }
            if (cls == 1 || cls == 25 || cls == 102) {
                w.u = 0.125f * w.tn;
                w.t3 = 0.f;
            }
            block(epw::ExtraAllowance) = (w.u + w.t3) * e.run.rc(rc::LengthUnitsPerInch);
            if (w.Do < 5.f) step = 0.001f;
            radLimit = limit > 0.f ? limit : 9999.f;
            if (radLimit < w.tn) radiography = std::min(3L, radiography < 2 ? 2L : radiography + 1);
        }
        block(epw::Radiography) = static_cast<float>(radiography);

        // The first evaluation: a flat cover or an unknown shape has none; a cone steeper
        // than 60 degrees is not evaluated.
        if (w.shape < kCylinder || w.shape > kReducer || w.shape == kFlat) return;
        if (coneShape && w.alpha > kMaxConeAngle) {
            PUTMSG(e, kMsgConeAngle, msg::Warning);
            block(epw::Material) = 0.f;
            return;
        }
        // A component without a diameter or radius cannot be evaluated: it gets no result
        // instead of a division by zero.
        float Kdummy = 0.f, rdummy = 0.f;
        const float radius = headRadius(w, &Kdummy, &rdummy);
        const bool noGeometry = coneShape ? !(w.DL > 0.f) : !(w.Do > 0.f) || !(radius > 0.f);
        if (noGeometry) {
            block(epw::Material) = 0.f;
            return;
        }
        float L =
            block(epw::LongestLength) > 0.f && a.L0 <= 0.f ? block(epw::LongestLength) * len : L0;

        // Pass 1: the given thickness.
        w.pass = 1;
        const float tChecked = w.tn - w.allowances();
        Eval first;
        const bool skipFirst = a.skip > 0.f && w.comp == slot::RearCover &&
                               !(e.master.M(col::Thickness, slot::RearCover) > 0.f);
        const bool firstDone = !skipFirst && tChecked > 0.f;
        // A given thickness eaten by the allowances fails without an evaluation.
        if (!skipFirst && !firstDone) first.fails = true;
        // Without a chart value (and no B given) the check cannot be made: the component
        // is not rated for external pressure, never by another rule (see the block below).
        bool noCheck = false;
        if (firstDone) {
            first = evaluate(e, w, tChecked, L);
            noCheck = first.status == chartstat::NoValue;
        }

        // Pass 2: the thinnest thickness, by steps, bounded by the radius limit and the count.
        w.pass = 2;
        float required = 0.f;
        for (int raise = 0; raise < 3 && !noCheck; ++raise) {
            float t = step;
            bool roundedOnce = false;
            for (long n = 0;; ++n) {
                const Eval r = evaluate(e, w, t, L0);
                if (r.status == chartstat::NoValue) noCheck = true;
                if (noCheck || !r.fails) break;
                if (!roundedOnce) {
                    t = RNDINC(t + w.allowances(), 1.f, step) - w.allowances();
                    if (t <= step * 0.5f) t += step;
                    roundedOnce = true;
                } else {
                    t += step;
                }
                const bool atLimit = r.radiusLimit > 0.f && t + w.c1 + w.c2 >= r.radiusLimit;
                if (atLimit || n >= kMaxThicknessSteps) {
                    PUTMSG(e, kMsgRadiusLimit, msg::Warning, 0, 0, 0, t, 0.f);
                    break;
                }
            }
            required = t + w.allowances();
            if (required <= radLimit || radiography >= 3) break;
            radiography = radiography < 2 ? 2 : radiography + 1;
        }
        // The steps run on a grid of their own, which a given wall need not lie on: a given
        // wall that carries the pressure is itself the thinnest, never a step thinner one
        // above it.
        const bool givenCarries = firstDone && !first.fails && required > w.tn;
        if (givenCarries) required = w.tn;

        // Pass 3: the longest unsupported length (cylinders and cones): the first multiple
        // of 10 in that fails, searched up to the first one at or above Lmax, then back by
        // 0.5 in to the first length that holds (0 at the least); a cone ends where its
        // small diameter vanishes, at the last multiple of 10 it had. The check holds below
        // some length and fails above it, so the multiple is found by halving the range
        // between one that holds and one that does not; counts, not lengths, are halved, so
        // that the search ends however long the bound.
        w.pass = 3;
        float longest = 0.f;
        if ((cylinderShape || coneShape) && firstDone && !noCheck) {
            const float tanA = std::tan(w.alpha * kDegree);
            const float DL = w.DL;
            // The small diameter of a cone at the length l; false: it vanished.
            auto smallEndAt = [&](float l) {
                if (!coneShape) return true;
                w.Ds = DL - (w.shape == kCone ? 2.f : 1.f) * l * tanA;
                return w.Ds > 0.f;
            };
            enum class At { Holds, Fails, Ended };
            auto at = [&](float l) {
                if (!smallEndAt(l)) return At::Ended;
                return evaluate(e, w, tChecked, l).fails ? At::Fails : At::Holds;
            };
            auto multiple = [](double k) { return static_cast<float>(k * kLengthStart); };
            // Multiples of 10 in: 0 holds by definition; `top` is the first at or above Lmax.
            double top = std::ceil(static_cast<double>(Lmax) / kLengthStart);
            top = std::clamp(std::isnan(top) ? 1.0 : top, 1.0, kMaxLengthMultiple);
            const At atTop = at(multiple(top));
            if (atTop == At::Holds) {
                longest = multiple(top);
            } else {
                double holds = 0.0, stops = top;
                At stopsAt = atTop;
                for (int n = 0; n < kMaxHalvings && stops - holds > 1.0; ++n) {
                    const double mid = std::floor(0.5 * (holds + stops));
                    if (!(mid > holds && mid < stops)) break;  // no longer moves
                    const At m = at(multiple(mid));
                    if (m == At::Holds) {
                        holds = mid;
                    } else {
                        stops = mid;
                        stopsAt = m;
                    }
                }
                longest = multiple(holds);
                if (stopsAt == At::Fails) {
                    const double from = stops * kLengthStart;
                    for (long j = 1; j < kBackSteps; ++j) {
                        const float l = static_cast<float>(from - kLengthBack * j);
                        if (l <= 0.f) {
                            longest = 0.f;
                            break;
                        }
                        if (!(l > longest)) break;  // the steps no longer show in the length
                        if (at(l) == At::Holds) {
                            longest = l;
                            break;
                        }
                    }
                }
            }
        }

        // The block, converted to the caller's units.
        const float lo = w.convert ? 25.4f : 1.f;
        const float so = w.convert ? w.uf.stress : 1.f;
        const float po = w.convert ? w.uf.press : 1.f;
        auto stressB = [&](float b) { return w.convert ? RNDINC(b * so, 1.f, 0.01f) : b; };
        block(epw::UnitSystem) = a.units;
        block(epw::Shape) = a.shape;
        block(epw::NominalThickness) = a.tn;
        block(epw::OutsideDiameter) = a.Do;
        block(epw::SmallEndDiameter) = a.Ds;
        block(epw::LargeEndDiameter) = a.DL;
        block(epw::DesignLength) = a.L0;
        block(epw::DesignPressure) = a.P;
        block(epw::DesignTemperature) = a.T;
        block(epw::Material) = a.material;
        block(epw::InsideAllowance) = a.c1;
        block(epw::OutsideAllowance) = a.c2;
        block(epw::HalfAngle) = w.alpha;
        block(epw::EllipseRatio) = a.ellipse;
        block(epw::DesignCode) = static_cast<float>(w.selector);
        block(epw::RadiographyIn) = a.radiography;
        block(epw::CheckedThickness) = firstDone ? tChecked * lo : 0.f;
        block(epw::LOverDo) = first.LDo;
        block(epw::DoOverT) = first.DoT;
        block(epw::FactorA) = first.A;
        block(epw::FactorB) = stressB(first.B);
        block(epw::Modulus) = first.E * so;
        block(epw::ElasticPlasticPa) = first.Pa * so;
        block(epw::FirstPa) = first.Pa1 * so;
        block(epw::SecondPa) = first.Pa2 * so;
        block(epw::ConeZero) = 0.f;
        block(epw::ConeTe) = first.te * lo;
        block(epw::ConeLe) = first.Le * lo;
        block(epw::ConeLeOverDL) = first.LeDL;
        block(epw::ConeDLOverTe) = first.DLte;
        if (first.hasSecond) {
            const Check& s = first.second;
            block(epw::ReducerAngle) = w.alpha;
            block(epw::ReducerTe) = s.te * lo;
            block(epw::ReducerDLOverTe) = s.DLte;
            block(epw::ReducerA) = s.A;
            block(epw::ReducerB) = stressB(s.B);
            block(epw::ReducerPa) = s.Pa * po;
            block(epw::ReducerPa1) = s.Pa1 * po;
            block(epw::ReducerPa2) = s.Pa2 * po;
        }
        // The plastic-rule stress, else the allowable stress used, else the material's.
        float stress = first.Sx > 0.f ? first.Sx : first.S;
        if (!(stress > 0.f)) stress = materialAllowable(e, w, w.material, w.Tcaller) * w.uf.toPsi;
        block(epw::PlasticStress) = stress * so;
        block(epw::ROverT) = first.Rt;
        if (e.input.cell(in::DivisionFlag) != 2.f) block(epw::GoverningPa) = governing(first) * po;
        block(epw::CheckedPressure) = w.P * po;
        block(epw::Fails) = first.fails ? 1.f : 0.f;
        // The given wall as the caller gave it, free of the rounding of the conversion.
        block(epw::RequiredThickness) = givenCarries ? a.tn : required * lo;
        if (cylinderShape || coneShape)
            block(epw::LongestLength) = w.convert ? RNDINC(longest * lo, -1.f, 1.f) : longest;
        block(epw::AllowableStress) = first.S * so;
        block(epw::ChartYield) = w.yield * so;
        block(epw::ChartSeries) = first.info[0];
        block(epw::ChartCurve) = first.info[1];
        block(epw::CoverRadius) = w.convert ? RNDINC(first.Ro * lo, 1.f, 0.001f) : first.Ro;
        block(epw::EllipseK0) = first.K0;
        block(epw::KnuckleRadius) = w.convert ? RNDINC(first.ro * lo, 1.f, 0.01f) : first.ro;
        block(epw::FailFlag) = first.fails ? 2.f : 1.f;
        block(epw::PipeUnderTolerance) = w.u * lo;
        block(epw::Radiography) = static_cast<float>(radiography);
        block(epw::ChartCodeFlag) = first.info[2];
        block(epw::FailValue) = first.fails ? 1.f : 0.f;
        block(epw::Sx) = first.Sx * so;
        block(epw::BareThickness) = (required - w.allowances()) * lo;
        block(epw::AllowanceSum) = (w.u + w.t2 + w.t3 + w.tc) * lo;
        block(epw::HeadMawp) = first.mawp * so;
        if (noCheck) {
            notChecked(e, block, guard.saved);
            return;
        }

        // Stiffening rings of the shell cylinders: the ring count from the total length and
        // the longest unsupported length, the design length between the rings; the main loop
        // runs once more with a changed design length. Rings the job places at a given
        // spacing divide the whole length at that spacing (the count given, else as many as
        // the spacing puts between the ends), and the spacing is the design length. Rings
        // that their check does not credit (a.noRings) leave the whole length.
        bool rerun = false;
        if (w.comp == kShell || w.comp == kKettleShell) {
            const bool isShell = w.comp == kShell;
            const long option =
                toInt(e.input.cell(isShell ? in::ShellRingOption : in::KettleRingOption));
            const bool placed = option != 2 && !a.noRings;
            const float given = e.master.M(cells::cylinder::GivenRingCount,
                                           isShell ? slot::ShellRings : slot::KettleRings);
            const float spacing = e.master.M(cells::cylinder::GivenRingSpacing, w.comp);
            const float total = block(epw::TotalLength);
            const float longestCaller = longest * e.run.rc(rc::LengthUnitsPerInch);
            long n = 0;
            if (placed && given > 0.f) {
                n = toInt(given);
            } else if (placed && spacing > 0.f) {
                n = ringsAtSpacing(total, spacing);
            } else if (placed && longestCaller > 0.f) {
                const float ratio = total / longestCaller;
                n = toInt(ratio);
                if (n == 0 && ratio > 0.9f && ratio < 1.1f) n = 1;
            }
            const bool fixed = spacing > 0.f;
            if (fixed && n >= 1 && spacing != a.L0) {
                a.L0 = spacing;
                rerun = round == 0;
            }
            if (placed && n >= 1 && !fixed && !adjusted) {
                float design = total / static_cast<float>(n);
                if (longestCaller < design) {
                    design = total / static_cast<float>(n + 1);
                    adjusted = true;
                }
                if (design != a.L0) {
                    a.L0 = design;
                    rerun = round == 0;
                }
            }
            if (n > 0) rings = n;
            if (rings > 0 && !(block(epw::RingCount) > 0.f))
                block(epw::RingCount) = static_cast<float>(rings);
        }
        // The block keeps the round that designs the shell: with rings, its design length
        // is the spacing between them and its A, B and Pa are those of that length (the
        // page's Pa = 4 B / (3 Do/t) then follows from the B it prints, and the rings are
        // sized for that spacing). The first round, over the whole length, only tells that
        // rings are needed.
        if (rerun) continue;

        // The Division 2 check: under the Division 2 flag, or for the shell from the 2011
        // edition on while no Division 2 allowable of the shell is stored.
        const bool div2 =
            e.input.cell(in::DivisionFlag) == 2.f ||
            (w.comp == kShell && e.master.M(cells::general::Edition) >= kDiv2Edition &&
             !(e.master.M(cells::cylinder::ShellDiv2Fha) > 0.f));
        if (div2) {
            float R = e.store.out(kBufferRadius);
            const long type = toInt(e.master.M(col::TypeCode, w.comp));
            if (type == kSphericalCover) R = e.store.out(kBufferDiameter) / 2.f;
            // A dished or torispherical cover buckles on its own outside crown radius (the
            // record buffer holds another part's words when the floating-head step rates it).
            if (type == kDishedCover) R = a.crown + a.tn;
            // A torispherical head buckles on its crown: the outside crown radius its own
            // external page takes (the outside diameter when no crown radius is given).
            if (type == kTorisphericalCover && a.crown > 0.f)
                R = a.crown + a.tn;
            else if (w.shape == kTorispherical)
                R = block(epw::CoverRadius);
            float DoIn = w.Do, tIn = firstDone ? tChecked : 0.f, LIn = L0;
            EPDIV2(e, DoIn, tIn, LIn, R, block, w.comp);
        }
        break;
    }
}

}  // namespace kalvo
