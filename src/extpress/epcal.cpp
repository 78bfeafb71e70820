// External-pressure design of one component (see epcal.h). Inside the routine lengths are
// inches, pressures and stresses psi, temperatures deg F; the caller's data and the block
// are in the caller's unit system.

#include "extpress/epcal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "extpress/charts.h"
#include "extpress/div2check.h"
#include "materials/prop.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr std::int64_t kMsgRadiusLimit = 22;  // Warning: thickness reached the radius limit
constexpr std::int64_t kMsgAboveChart = 758;  // Error: design temperature above the chart's
constexpr std::int64_t kMsgNoChart = 523;     // Warning: no chart value, elastic rule with E

constexpr std::int64_t kTubes = 38;
constexpr std::int64_t kShell = 1;
constexpr std::int64_t kKettleShell = 127;
constexpr long kBufferRadius = 42;   // CompRecOut: mean radius of the cylinder
constexpr long kBufferDiameter = 5;  // CompRecOut: diameter of a cover
constexpr long kStressColumn = 20;   // master column of the Division 2 allowable
constexpr long kShellFhaSlot = 3;    //   stress of the shell
constexpr long kSphericalCover = 7;  // cover type codes (master column 1)
constexpr long kDishedCover = 5;
constexpr float kDiv2Edition = 2011.f;        // Division 2 records from this edition on
constexpr long kRingCountColumn = 10;         // master column of the given ring count
constexpr long kShellRingSlot = 184;          //   of the shell
constexpr long kKettleRingSlot = 183;         //   of the kettle shell cylinder
constexpr long kRingsFixedColumn = 24;        // master column 24 of the shell's slot
constexpr std::int64_t kStatusUserAsked = 2;  // V_EXPCHR: no chart value, B asked
constexpr long kMaxThicknessSteps = 20000;    // bound of the thickness search
constexpr float kLengthStart = 10.f;          // in: start and increment of the length search
constexpr float kLengthBack = 0.5f;           // in: step of the backward length search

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

// What one evaluation of a thickness and length gives.
struct Eval {
    float LDo = 0.f, DoT = 0.f, A = 0.f, B = 0.f, E = 0.f;
    float Pa = 0.f, Pa1 = 0.f, Pa2 = 0.f, Sx = 0.f, S = 0.f, yield = 0.f, Rt = 0.f, Ro = 0.f;
    float radiusLimit = 0.f;
    std::array<float, 3> info{};
    std::int64_t status = chartstat::Value;
    bool fails = false;
};

// The working data of one call, in inches, psi and deg F.
struct Work {
    std::int64_t comp = 0;
    long shape = 0;
    float material = 0.f, Tf = 0.f, Tcaller = 0.f, chart = 0.f;
    float tn = 0.f, Do = 0.f, crown = 0.f, c1 = 0.f, c2 = 0.f, t2 = 0.f, t3 = 0.f, u = 0.f;
    float P = 0.f, Sarg = 0.f, FyArg = 0.f, raisedF = 1.f;
    long raisedOption = 0;
    long selector = 0;
    UnitFactors uf;
    bool convert = false;
    float allowances() const { return c1 + c2 + u + t2 + t3; }
};

// The allowable stress in psi: the caller's, else the material's at the design
// temperature handed to the material data in the caller's unit.
float allowablePsi(Engine& e, const Work& w) {
    if (w.Sarg > 0.f) return w.Sarg;
    float t = w.Tcaller;
    PROP(e, propcode::Allowable, w.material, t, 0.f, 0.f);
    return e.materials.matProp(1) * w.uf.toPsi;
}

// Factor B (and E) at `a`; the user's B of inputs 240 (tubes) and 241 (shell cylinders)
// replaces the chart's; with it the chart's missing value does not end the call.
void factorB(Engine& e, const Work& w, float a, Eval& r) {
    ChartAnswer ans;
    ans.yield = w.FyArg;
    V_EXPCHR(e, toInt(w.material), w.Tf, a, w.chart, ans);
    const float e0 = EPEMOD(e, w.comp, 0.f, w.uf.stress);
    r.B = ans.b;
    r.E = e0 > 0.f ? e0 : ans.e;
    r.info = ans.info;
    r.status = ans.status;
    float given = 0.f;
    if (w.comp == kTubes) given = e.input.cell(in::ExtPressTubeB);
    if (w.comp == kShell || w.comp == kKettleShell) given = e.input.cell(in::ExtPressShellB);
    if (given > 0.f) {
        r.B = given * w.uf.toPsi;
        r.status = chartstat::Value;
    }
}

void cylinder(Engine& e, const Work& w, float t, float L, Eval& r) {
    r.LDo = L / w.Do;
    r.DoT = w.Do / t;
    r.radiusLimit = w.Do / 2.f;
    r.A = EPFACA(e, r.DoT, r.LDo);
    if (r.DoT >= 10.f) {
        factorB(e, w, r.A, r);
        if (r.B == 0.f && r.status == kStatusUserAsked &&
            (w.comp == kShell || w.comp == kKettleShell || w.comp == kTubes))
            PUTMSG(e, kMsgNoChart, msg::Warning);
        if (r.B == 0.f)
            r.Pa = 2.f * r.A * r.E / (3.f * r.DoT);
        else if (w.raisedOption == 2)
            r.Pa = 8.f * r.B * w.raisedF / (3.f * r.DoT);
        else
            r.Pa = 4.f * r.B / (3.f * r.DoT);
        return;
    }
    if (r.DoT < 4.f) r.A = 1.1f / (r.DoT * r.DoT);
    r.A = std::min(r.A, 0.1f);
    r.S = allowablePsi(e, w);
    Eval yieldEval;
    factorB(e, w, 0.1f, yieldEval);
    const float Fy = 2.f * yieldEval.B;
    factorB(e, w, r.A, r);
    r.Pa1 = (2.167f / r.DoT - 0.0833f) * r.B;
    r.Sx = w.selector == 2 ? r.S : std::min(2.f * r.S, 0.9f * Fy);
    r.Pa2 = 2.f * r.Sx * (1.f - 1.f / r.DoT) / r.DoT;
    r.Pa = std::min(r.Pa1, r.Pa2);
}

void sphere(Engine& e, const Work& w, float t, Eval& r) {
    r.Ro = w.shape == 5 ? w.crown + w.tn - w.c2 - w.t2 : w.Do / 2.f;
    r.Rt = r.Ro / t;
    r.A = 0.125f / r.Rt;
    r.radiusLimit = r.Ro;
    factorB(e, w, r.A, r);
    if (r.B == 0.f)
        r.Pa = w.selector == 2 ? r.A * r.E / (2.f * r.Rt) : 0.0625f * r.E / (r.Rt * r.Rt);
    else if (w.raisedOption == 2)
        r.Pa = 2.f * r.B * w.raisedF / r.Rt;
    else
        r.Pa = r.B / r.Rt;
}

Eval evaluate(Engine& e, const Work& w, float t, float L) {
    Eval r;
    if (w.shape == 1)
        cylinder(e, w, t, L, r);
    else
        sphere(e, w, t, r);
    const float p = w.P;
    r.fails = r.Pa > 0.f ? r.Pa < p : (r.Pa1 < p || r.Pa2 < p);
    return r;
}

float governing(const Eval& r) {
    return r.Pa > 0.f ? r.Pa : std::min(r.Pa1, r.Pa2);
}

}  // namespace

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
    Work w;
    w.comp = a.component;
    w.shape = toInt(a.shape);
    w.uf = unitFactors(toInt(e.run.rc(rc::UnitSystem)));
    w.convert = a.units > 1.f;
    w.selector = toInt(e.run.rc(rc::DesignCodeCopy));
    w.raisedOption = toInt(e.input.cell(in::RaisedAllowableOption));
    if (const float f = e.input.cell(in::RaisedAllowableFactor); f > 0.f)
        w.raisedF = std::min(1.f, f >= 1.f ? f / 100.f : f);
    block(epw::Radiography) = a.radiography;
    block(epw::CladdingAllowance) = 0.f;

    // The chart's highest temperature, compared in the caller's temperature unit.
    {
        float t = a.T;
        e.materials.matProp.text.assign("");
        PROP(e, propcode::ChartText, a.material, t, 0.f, 0.f);
        std::string id(e.materials.matProp.text.view().substr(0, 6));
        id.erase(id.find_last_not_of(' ') + 1);
        float limit = chartTemperatureLimit(id.c_str());
        if (limit > 0.f && e.run.rc(rc::UnitSystem) >= 2.f) limit = TMPCNV(limit, 1.f);
        if (limit > 0.f && a.T > limit) {
            PUTMSG(e, kMsgAboveChart, msg::Error, 0, 0, 0, a.T, limit);
            return;
        }
    }
    const bool supported = w.shape == 1 || w.shape == 5 || w.shape == 7;
    if (!supported) return;

    // The main loop: a second round when the ring spacing changed the design length;
    // every round converts from the arguments again.
    bool adjusted = false;
    long rings = 0;
    float firstPa = 0.f, firstL = 0.f;
    for (int round = 0; round < 2; ++round) {
        // Inputs to inches, psi, deg F.
        const float len = w.convert ? 1.f / 25.4f : 1.f;
        w.material = a.material;
        w.chart = a.chart;
        w.Tcaller = a.T;
        w.Tf = w.convert ? a.T * 1.8f + 32.f : a.T;
        w.tn = a.tn * len;
        w.Do = a.Do * len;
        w.crown = a.crown * len;
        w.c1 = a.c1 * len;
        w.c2 = a.c2 * len;
        w.t2 = block(epw::FormingAllowance) * len;
        w.t3 = block(epw::ExtraAllowance) * len;
        w.P = std::fabs(w.convert ? a.P / w.uf.stress : a.P);
        w.Sarg = w.convert ? a.S * w.uf.toPsi : a.S;
        w.FyArg = w.convert ? a.Fy * w.uf.toPsi : a.Fy;
        const float L0 = a.L0 * len;
        // A component without a diameter (or a dished head without a radius) cannot be
        // evaluated: it gets no result instead of a division by zero.
        const float radius = w.shape == 5 ? w.crown + w.tn - w.c2 - w.t2 : w.Do / 2.f;
        if (w.Do <= 0.f || radius <= 0.f) {
            block(epw::Material) = 0.f;
            return;
        }
        float step = w.convert ? 0.01f : 0.005f;
        float radLimit = 9999.f;
        long radiography = toInt(a.radiography);
        if (w.material > 100.f) {
            float t = w.Tcaller;
            PROP(e, propcode::GeneralData, w.material, t, 0.f, 0.f);
            const long cls = toInt(e.materials.matProp(matprop::GroupCode));
            const float limit = e.materials.matProp(matprop::LengthLimit) * len;
            if (cls == 1 || cls == 25 || cls == 102) {
                w.u = 0.125f * w.tn;
                w.t3 = 0.f;
            }
            block(epw::ExtraAllowance) = (w.u + w.t3) * e.run.rc(rc::LengthUnitsPerInch);
            if (w.Do < 5.f) step = 0.001f;
            radLimit = limit > 0.f ? limit : 9999.f;
            if (radLimit < w.tn) radiography = std::min(3L, radiography < 2 ? 2L : radiography + 1);
        }
        const bool cylinderShape = w.shape == 1;
        const float Lmax = cylinderShape ? std::max(51.f * w.Do, 3.f * L0) : 0.f;
        float L =
            block(epw::LongestLength) > 0.f && a.L0 <= 0.f ? block(epw::LongestLength) * len : L0;

        // Pass 1: the given thickness.
        const float tChecked = w.tn - w.allowances();
        Eval first;
        const bool skipFirst = a.skip > 0.f;
        const bool firstDone = !skipFirst && tChecked > 0.f;
        // A given thickness eaten by the allowances fails without an evaluation.
        if (!skipFirst && !firstDone) first.fails = true;
        if (firstDone) {
            first = evaluate(e, w, tChecked, L);
            if (first.status == chartstat::NoValue) {
                block(epw::Material) = 0.f;
                return;
            }
        }

        // Pass 2: the thinnest thickness, by steps, bounded by the radius limit and the count.
        float required = 0.f;
        for (int round = 0; round < 3; ++round) {
            float t = step;
            bool roundedOnce = false;
            for (long n = 0;; ++n) {
                const Eval r = evaluate(e, w, t, L0);
                if (r.status == chartstat::NoValue || !r.fails) break;
                if (!roundedOnce) {
                    t = RNDINC(t + w.allowances(), 1.f, step) - w.allowances();
                    if (t <= step * 0.5f) t += step;
                    roundedOnce = true;
                } else {
                    t += step;
                }
                if (t + w.c1 + w.c2 >= r.radiusLimit || n >= kMaxThicknessSteps) {
                    PUTMSG(e, kMsgRadiusLimit, msg::Warning, 0, 0, 0, t, 0.f);
                    break;
                }
            }
            required = t + w.allowances();
            if (required <= radLimit || radiography >= 3) break;
            radiography = radiography < 2 ? 2 : radiography + 1;
        }

        // Pass 3: the longest unsupported length (cylinders), bounded by Lmax and by L <= 0.
        float longest = 0.f;
        if (cylinderShape && firstDone) {
            float l = kLengthStart;
            while (!evaluate(e, w, tChecked, l).fails && l < Lmax) l += kLengthStart;
            if (evaluate(e, w, tChecked, l).fails)
                while (l > 0.f && evaluate(e, w, tChecked, l).fails) l -= kLengthBack;
            longest = l;
        }

        // The block, converted to the caller's units.
        const float lo = w.convert ? 25.4f : 1.f;
        const float so = w.convert ? w.uf.stress : 1.f;
        const float po = w.convert ? w.uf.press : 1.f;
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
        block(epw::HalfAngle) = a.alpha;
        block(epw::EllipseRatio) = a.ellipse;
        block(epw::DesignCode) = static_cast<float>(w.selector);
        block(epw::RadiographyIn) = a.radiography;
        block(epw::CheckedThickness) = firstDone ? tChecked * lo : 0.f;
        block(epw::LOverDo) = first.LDo;
        block(epw::DoOverT) = first.DoT;
        block(epw::FactorA) = first.A;
        block(epw::FactorB) = w.convert ? RNDINC(first.B * so, 1.f, 0.01f) : first.B;
        block(epw::Modulus) = first.E * so;
        block(epw::ElasticPlasticPa) = first.Pa * so;
        block(epw::FirstPa) = first.Pa1 * so;
        block(epw::SecondPa) = first.Pa2 * so;
        block(epw::PlasticStress) = (first.Sx > 0.f ? first.Sx : first.S) * so;
        block(epw::ROverT) = first.Rt;
        if (e.input.cell(in::DivisionFlag) != 2.f) block(epw::GoverningPa) = governing(first) * po;
        block(epw::CheckedPressure) = w.P * po;
        block(epw::Fails) = first.fails ? 1.f : 0.f;
        block(epw::RequiredThickness) = required * lo;
        block(epw::LongestLength) = w.convert ? RNDINC(longest * lo, -1.f, 1.f) : longest;
        block(epw::AllowableStress) = first.S * so;
        block(epw::ChartYield) = w.FyArg * so;
        block(epw::ChartSeries) = first.info[0];
        block(epw::ChartCurve) = first.info[1];
        block(epw::CoverRadius) = w.convert ? RNDINC(first.Ro * lo, 1.f, 0.001f) : first.Ro;
        block(epw::FailFlag) = first.fails ? 2.f : 1.f;
        block(epw::PipeUnderTolerance) = w.u * lo;
        block(epw::Radiography) = static_cast<float>(radiography);
        block(epw::ChartCodeFlag) = first.info[2];
        block(epw::FailValue) = first.fails ? 1.f : 0.f;
        block(epw::Sx) = first.Sx * so;
        block(epw::BareThickness) = (required - w.allowances()) * lo;
        block(epw::AllowanceSum) = (w.u + w.t2 + w.t3) * lo;

        // Stiffening rings of the shell cylinders: the ring count from the total length and
        // the longest unsupported length, the design length between the rings; the main loop
        // runs once more with a changed design length.
        bool rerun = false;
        if (w.comp == kShell || w.comp == kKettleShell) {
            const bool isShell = w.comp == kShell;
            const long option =
                toInt(e.input.cell(isShell ? in::ShellRingOption : in::KettleRingOption));
            const float given =
                e.master.M(kRingCountColumn, isShell ? kShellRingSlot : kKettleRingSlot);
            const float total = block(epw::TotalLength);
            const float longestCaller = longest * e.run.rc(rc::LengthUnitsPerInch);
            long n = 0;
            if (option != 2 && given > 0.f) {
                n = toInt(given);
            } else if (option != 2 && longestCaller > 0.f) {
                const float ratio = total / longestCaller;
                n = toInt(ratio);
                if (n == 0 && ratio > 0.9f && ratio < 1.1f) n = 1;
            }
            const bool fixed = given > 0.f && e.master.M(kRingsFixedColumn, kShell) > 0.f;
            if (option != 2 && n >= 1 && !fixed && !adjusted) {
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
        if (round == 0) {
            firstPa = block(epw::ElasticPlasticPa);
            firstL = block(epw::DesignLength);
        }
        if (rerun) continue;
        if (w.comp == kShell && block(epw::RingCount) > 0.f) {
            block(epw::ElasticPlasticPa) = firstPa;
            block(epw::DesignLength) = firstL;
        }

        // The Division 2 check: under the Division 2 flag, or for the shell from the 2011
        // edition on while no Division 2 allowable of the shell is stored.
        const bool div2 = e.input.cell(in::DivisionFlag) == 2.f ||
                          (w.comp == kShell && e.master.M(mcell::Edition) >= kDiv2Edition &&
                           !(e.master.M(kStressColumn, kShellFhaSlot) > 0.f));
        if (div2) {
            float R = e.store.out(kBufferRadius);
            const long type = toInt(e.master.M(col::TypeCode, w.comp));
            if (type == kSphericalCover) R = e.store.out(kBufferDiameter) / 2.f;
            if (type == kDishedCover) R = a.crown + a.tn;
            float DoIn = w.Do, tIn = firstDone ? tChecked : 0.f, LIn = L0;
            EPDIV2(e, DoIn, tIn, LIn, R, block, w.comp);
        }
        break;
    }
}

}  // namespace kalvo
