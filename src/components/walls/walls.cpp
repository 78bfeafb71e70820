#include "components/walls/walls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>

#include "components/walls/endcharts.h"
#include "core/rc_words.h"
#include "core/codes.h"
#include "core/words.h"
#include "engine.h"
#include "run/console.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// One trace line: a leading blank, then the values in fields of `width` characters with
// `decimals` decimals, `perLine` to a line.
void traceValues(Engine& e, std::initializer_list<float> values, int width, int decimals,
                 std::size_t perLine) {
    std::string line = " ";
    std::size_t n = 0;
    for (const float v : values) {
        char field[64];
        std::snprintf(field, sizeof field, "%*.*f", width, decimals, static_cast<double>(v));
        line += field;
        if (++n % perLine == 0) {
            consoleLine(e, line);
            line = " ";
        }
    }
    if (n % perLine != 0) consoleLine(e, line);
}

// The head line of a trace: `lead` and the current component in 4 columns.
void traceHead(Engine& e, const char* lead) {
    char line[80];
    std::snprintf(line, sizeof line, "%s%4.0f", lead,
                  static_cast<double>(e.run.rc(rc::CurrentComponent)));
    consoleLine(e, line);
}

// The pressure part P R / denominator of a wall: 0 without pressure; none when no wall
// holds the pressure (the material gives no strength, or the denominator is not positive,
// where the formula would divide by zero or turn negative).
std::optional<float> pressureWall(float P, float R, float strength, float denominator) {
    if (!(P > 0.f)) return 0.f;
    if (!(strength > 0.f) || !(denominator > 0.f)) return std::nullopt;
    return P * R / denominator;
}

// The run's design code is ASME VIII-1 (codes at or below it).
bool asmeCode(const Engine& e) {
    return e.run.rc(rc::DesignCodeCopy) <= code::real(code::DesignCode::Asme);
}

}  // namespace

float noWallThickness(const Engine& e) {
    constexpr float kNoWallInches = 9999.f;
    // Before the unit set-up the length factor is 0; the "no wall" value must stay large.
    return kNoWallInches * std::max(1.f, lengthPerInch(e));
}

float THKCY(Engine& e, float P, float Ro, float Ri, float S, float E, float c, float a) {
    const float se = S * E;
    // ASME VIII-1 UG-27(c)(1) and Appendix 1-1: 0.6 P from the inside radius, 0.4 P from
    // the outside; the other codes the mean-radius form, 0.5 P either way.
    const bool asme = asmeCode(e);
    const float inside = asme ? 0.6f : 0.5f;
    const float outside = asme ? 0.4f : 0.5f;
    std::optional<float> wall = 0.f;  // neither radius: the allowances alone
    if (Ri > 0.f) {
        wall = pressureWall(P, Ri, se, se - inside * P);
    } else if (Ro > 0.f) {
        wall = pressureWall(P, Ro, se, se + outside * P);
    }
    const float t = wall ? *wall + c + a : noWallThickness(e);

    if (e.run.trace.traced("THKC", TraceCtl::Words::Saved)) {
        traceHead(e, "     EXIT  THKCY - COMPONENT ");
        traceValues(e, {e.run.rc(rc::CurrentComponent), P, Ro, Ri, S, E, c, a, t}, 9, 3, 8);
    }
    return t;
}

float THKLNG(const Engine& e, float P, float R, float S, float E, float c, float a) {
    if (!(R > 0.f)) return 0.f;
    const float se = S * E;
    const std::optional<float> wall = pressureWall(P, R, se, 2.f * se + 0.4f * P);
    return wall ? *wall + c + a : noWallThickness(e);
}

// ---- TEMA minimum shell wall ----

namespace {

enum class Form { Pipe, Plate, Any };
enum class Codes { R, UpToB };  // class code 3; class codes up to 2
enum class Test { AtMost, Below, AtLeast, Above, Between12And30 };

struct MinimumRow {
    bool alloy;  // type index 3 or more
    Form form;
    Codes codes;
    Test test;
    long d;         // nominal diameter bound, whole inches
    float minimum;  // inches
};

// TEMA minimum shell walls, rows in the order they are tested; every matching row
// overwrites the one before. Carbon and low-alloy plate walls up to 12 in are 0.875 times
// the pipe walls (schedule 40 at 6 in, schedule 30 at 8 to 12 in).
constexpr MinimumRow kMinimumRows[] = {
    // Carbon and low-alloy steel pipe, class R.
    {false, Form::Pipe, Codes::R, Test::AtMost, 12, 0.330f},
    {false, Form::Pipe, Codes::R, Test::AtMost, 10, 0.307f},
    {false, Form::Pipe, Codes::R, Test::AtMost, 8, 0.277f},
    {false, Form::Pipe, Codes::R, Test::AtMost, 6, 0.280f},
    // Carbon and low-alloy steel pipe, classes B and C.
    {false, Form::Pipe, Codes::UpToB, Test::AtMost, 18, 0.312f},
    {false, Form::Pipe, Codes::UpToB, Test::AtMost, 12, 0.330f},
    {false, Form::Pipe, Codes::UpToB, Test::AtMost, 10, 0.307f},
    {false, Form::Pipe, Codes::UpToB, Test::AtMost, 8, 0.277f},
    {false, Form::Pipe, Codes::UpToB, Test::AtMost, 6, 0.280f},
    // Carbon and low-alloy steel plate, class R.
    {false, Form::Plate, Codes::R, Test::AtMost, 12, 0.28875f},
    {false, Form::Plate, Codes::R, Test::AtMost, 10, 0.268625f},
    {false, Form::Plate, Codes::R, Test::AtMost, 8, 0.242375f},
    {false, Form::Plate, Codes::R, Test::AtMost, 6, 0.245f},
    {false, Form::Plate, Codes::R, Test::AtLeast, 30, 0.4375f},
    {false, Form::Plate, Codes::R, Test::AtLeast, 40, 0.5f},
    // Carbon and low-alloy steel plate, classes B and C.
    {false, Form::Plate, Codes::UpToB, Test::AtMost, 12, 0.28875f},
    {false, Form::Plate, Codes::UpToB, Test::AtMost, 10, 0.268625f},
    {false, Form::Plate, Codes::UpToB, Test::AtMost, 8, 0.242375f},
    {false, Form::Plate, Codes::UpToB, Test::AtMost, 6, 0.245f},
    {false, Form::Plate, Codes::UpToB, Test::Between12And30, 0, 0.3125f},
    {false, Form::Plate, Codes::UpToB, Test::AtLeast, 40, 0.4375f},
    {false, Form::Plate, Codes::UpToB, Test::Above, 61, 0.5f},
    // Alloys, pipe and plate alike, class R.
    {true, Form::Any, Codes::R, Test::Below, 81, 0.3125f},
    {true, Form::Any, Codes::R, Test::Below, 40, 0.25f},
    {true, Form::Any, Codes::R, Test::Below, 30, 0.1875f},
    {true, Form::Any, Codes::R, Test::Below, 13, 0.125f},
    // Alloys, classes B and C.
    {true, Form::Any, Codes::UpToB, Test::Below, 81, 0.3125f},
    {true, Form::Any, Codes::UpToB, Test::Below, 61, 0.25f},
    {true, Form::Any, Codes::UpToB, Test::Below, 30, 0.1875f},
    {true, Form::Any, Codes::UpToB, Test::Below, 24, 0.125f},
    {true, Form::Any, Codes::UpToB, Test::Below, 8, 0.109f},
};

bool holds(Test test, long d, long bound) {
    switch (test) {
        case Test::AtMost:
            return d <= bound;
        case Test::Below:
            return d < bound;
        case Test::AtLeast:
            return d >= bound;
        case Test::Above:
            return d > bound;
        case Test::Between12And30:
            return d > 12 && d < 30;
    }
    return false;
}

}  // namespace

float TMINSH(float classCode, bool pipe, long nominalDiameter, long typeIndex) {
    // Start value 3/8 in; no minimum of its own outside class codes 1 to 3.
    float t = (classCode > 0.f && classCode <= 3.f) ? 0.375f : 0.f;
    const bool alloy = typeIndex > code::kLastCarbonTypeIndex;
    const Form form = pipe ? Form::Pipe : Form::Plate;
    for (const MinimumRow& row : kMinimumRows) {
        if (row.alloy != alloy) continue;
        if (row.form != Form::Any && row.form != form) continue;
        const bool codeMatches = row.codes == Codes::R ? classCode == 3.f : classCode <= 2.f;
        if (codeMatches && holds(row.test, nominalDiameter, row.d)) t = row.minimum;
    }
    return t;
}

// ---- UG-45 minimum nozzle neck wall ----

namespace {

// Standard wall less 12.5 % of the sizes NPS 1/8 to 12 (DN 6 to 300): nominal size,
// outside diameter and minimum wall.
struct NeckRow {
    float nominal, od, wall;
};
constexpr std::size_t kNeckRows = 18;
constexpr std::array<NeckRow, kNeckRows> kNeckInch = {{
    {0.125f, 0.405f, 0.060f},
    {0.25f, 0.540f, 0.077f},
    {0.375f, 0.675f, 0.080f},
    {0.5f, 0.840f, 0.095f},
    {0.75f, 1.050f, 0.099f},
    {1.f, 1.315f, 0.116f},
    {1.25f, 1.660f, 0.123f},
    {1.5f, 1.900f, 0.127f},
    {2.f, 2.375f, 0.135f},
    {2.5f, 2.875f, 0.178f},
    {3.f, 3.500f, 0.189f},
    {3.5f, 4.000f, 0.198f},
    {4.f, 4.500f, 0.207f},
    {5.f, 5.563f, 0.226f},
    {6.f, 6.625f, 0.245f},
    {8.f, 8.625f, 0.282f},
    {10.f, 10.750f, 0.319f},
    {12.f, 12.750f, 0.328f},
}};
constexpr std::array<NeckRow, kNeckRows> kNeckMm = {{
    {6.f, 10.3f, 1.51f},
    {8.f, 13.7f, 1.96f},
    {10.f, 17.2f, 2.02f},
    {15.f, 21.3f, 2.42f},
    {20.f, 26.7f, 2.51f},
    {25.f, 33.4f, 2.96f},
    {32.f, 42.2f, 3.12f},
    {40.f, 48.3f, 3.22f},
    {50.f, 60.3f, 3.42f},
    {65.f, 73.0f, 4.52f},
    {80.f, 88.9f, 4.80f},
    {90.f, 101.6f, 5.02f},
    {100.f, 114.3f, 5.27f},
    {125.f, 141.3f, 5.73f},
    {150.f, 168.3f, 6.22f},
    {200.f, 219.1f, 7.16f},
    {250.f, 273.1f, 8.11f},
    {300.f, 323.9f, 8.34f},
}};

}  // namespace

float UG45TB(float unitSystem, float D, bool derived) {
    const auto& rows = unitSystem <= 1.f ? kNeckInch : kNeckMm;
    float t = 0.f;
    for (std::size_t i = 0; i < kNeckRows; ++i) {
        if (derived && rows[i].od >= D) {
            t = rows[i].wall;
            break;
        }
        if (!derived && rows[i].nominal >= D) {
            // The row before: an outside diameter between two sizes takes the smaller.
            t = i == 0 ? 0.f : rows[i - 1].wall;
            break;
        }
    }
    if (t == 0.f && D > rows.back().nominal) t = rows.back().wall;
    return t;
}

// ---- Maximum allowable pressure ----

namespace {

constexpr float kRadian = 57.29578f;                 // degrees per radian
constexpr float kEllipsoidalExponent = 1.666667f;    // 1 / 0.6
constexpr float kTorisphericalExponent = 1.492537f;  // 1 / 0.67
constexpr std::int64_t kLogLog = 4;

// P/S read from a chart at x and the curve parameter (log-log); none when the chart has
// no value there.
template <std::size_t Curves, std::size_t Values>
std::optional<float> chartValue(Engine& e, const std::array<float, Values>& xs,
                                const std::array<float, Values>& ys,
                                const std::array<float, Curves>& params, float x, float param) {
    if (!(x > 0.f) || !std::isfinite(x) || !std::isfinite(param)) return std::nullopt;
    float y = 0.f;
    std::int64_t status = 0;
    NZLCHA(e, xs, ys, params, static_cast<std::int64_t>(Values / Curves),
           static_cast<std::int64_t>(Curves), kLogLog, x, param, y, status);
    if (status != 0) return std::nullopt;
    return y;
}

// P = numerator / denominator, or 0 (no pressure) when the denominator is not positive.
float pressure(float numerator, float denominator) {
    return denominator > 0.f ? numerator / denominator : 0.f;
}

float least(const FormedEndLimits& l) {
    float p = l.crown;
    if (l.knuckle) p = std::min(p, *l.knuckle);
    if (l.chart) p = std::min(p, *l.chart);
    return p;
}

// factor S E t / (R + k t): k the inside-radius and outside-radius wall factors.
float cylinder(float S, float E, float t, float Do, float Di, float factor, float inside = 0.5f,
               float outside = 0.5f) {
    float p = 0.f;
    if (Do > 0.f) p = pressure(factor * S * E * t, Do / 2.f - outside * t);
    if (Di > 0.f) p = pressure(factor * S * E * t, Di / 2.f + inside * t);
    return p;
}

// A cone's wall turned round: 2 S E t cos(alpha) / (D -+ t cos(alpha)) on the outside or
// inside diameter D. The other codes take D reduced by the knuckle length sqrt(Dm t / cos a)
// times sin a on either side; under ASME (`reduced` false) the cone carries what the rule
// its thickness was designed by gives on the full diameter at its large end, so that the
// thickness and the MAWP come from one rule: UG-32(g) on the inside diameter,
// 2 S E t cos a / (Di + 1.2 t cos a), Appendix 1-4(e) on the outside, 2 S E t cos a /
// (Do - 0.8 t cos a).
float cone(float S, float E, float t, float Do, float Di, float alphaDegrees, bool reduced) {
    return coneRating(S, E, t, Do, Di, alphaDegrees, reduced).P;
}

}  // namespace

ConeRating coneRating(float S, float E, float t, float Do, float Di, float alphaDegrees,
                      bool reduced) {
    const float alpha = alphaDegrees / kRadian;
    const float cosA = std::cos(alpha);
    const float sinA = std::sin(alpha);
    ConeRating r;
    auto knuckleLength = [&](float Dm) {
        if (!reduced) return 0.f;
        const float v = Dm * t / cosA;
        return v > 0.f ? std::sqrt(v) : 0.f;
    };
    const float inside = reduced ? 1.f : 1.2f, outside = reduced ? 1.f : 0.8f;
    if (Do > 0.f) {
        r.l = knuckleLength(Do - t);
        r.D = Do - 2.f * r.l * sinA;
        r.P = pressure(2.f * S * E * t * cosA, r.D - outside * t * cosA);
    }
    if (Di > 0.f) {
        r.l = knuckleLength(Di + t);
        r.D = Di - 2.f * r.l * sinA;
        r.P = pressure(2.f * S * E * t * cosA, r.D + inside * t * cosA);
    }
    return r;
}

FormedEndLimits ellipsoidalLimits(Engine& e, float S, float E, float t, float Do, float Di,
                                  float K) {
    float D = 0.f, inside = 0.f;
    if (Do > 0.f) {
        D = Do;
        inside = Do - 2.f * t;
    }
    if (Di > 0.f) {
        D = Di + 2.f * t;
        inside = Di;
    }
    FormedEndLimits l;
    if (!(D > 0.f) || !(K > 0.f)) return l;  // no head: no pressure
    // Crown-radius form with the crown radius K (D/2 - t).
    l.crown = pressure(2.f * S * E * t, K * (D / 2.f - t) + t / 2.f);
    // Knuckle buckling, for ratios above 1.73 where K^2 - 3 is positive.
    const float base = K * K - 3.f;
    if (K > 1.73f && base > 0.f)
        l.knuckle = S * std::pow(t / (0.044f * D * std::pow(base, 0.4f)), kEllipsoidalExponent);
    if (const auto y =
            chartValue(e, endchart::kEllipsoidalThickness, endchart::kEllipsoidalPressure,
                       endchart::kEllipsoidalCurves, inside > 0.f ? t / inside : 0.f, K))
        l.chart = S * *y;
    return l;
}

FormedEndLimits torisphericalLimits(Engine& e, float S, float E, float t, float Do, float Di,
                                    float R, float r) {
    float D = 0.f;
    if (Do > 0.f) D = Do;
    if (Di > 0.f) D = Di + 2.f * t;
    FormedEndLimits l;
    if (!(D > 0.f) || !(R > 0.f)) return l;  // no head: no pressure
    l.crown = pressure(2.f * S * E * t, R + t / 2.f);
    // Knuckle buckling; a knuckle radius of 0 gives the formula's own limit 0.
    const float knuckle = std::pow(std::max(r, 0.f) / D, 0.53f);
    l.knuckle =
        S * std::pow(t * knuckle / (0.044f * D * std::pow(R / D, 0.73f)), kTorisphericalExponent);
    if (const auto y =
            chartValue(e, endchart::kTorisphericalThickness, endchart::kTorisphericalPressure,
                       endchart::kTorisphericalCurves, t / R, r / R))
        l.chart = S * *y;
    return l;
}

void MAWPCO(Engine& e, const MawpArgs& a) {
    const float shape = a.shape, S = a.S, E = a.E, t = a.t, a5 = a.a5, Do = a.Do, Di = a.Di,
                K = a.K, a9 = a.a9, R = a.R, a11 = a.a11, r = a.r;
    float& P = a.P;
    TraceScope scope(e.run.trace, "MACO");
    if (e.run.trace.traced("MACO")) {
        traceHead(e, "0*** ENTER MAWPCO - COMPONENT ");
        traceValues(e, {shape, S, E, t, a5, Do, Di, K, a9, R, a11, r, P}, 11, 4, 7);
    }

    using code::Shape;
    const long s = toInt(shape);
    const bool known = s >= code::value(Shape::Cylinder) && s <= code::value(Shape::Hemispherical);
    if (known && !(t > 0.f)) {
        P = 0.f;  // no wall holds no pressure
    } else if (known) {
        switch (static_cast<Shape>(s)) {
            case Shape::Cylinder:
                // ASME VIII-1 UG-27(c)(1) and Appendix 1-1: S E t / (R + 0.6 t), or
                // S E t / (Ro - 0.4 t); the other codes 0.5 t either way.
                P = asmeCode(e) ? cylinder(S, E, t, Do, Di, 1.f, 0.6f, 0.4f)
                                : cylinder(S, E, t, Do, Di, 1.f);
                break;
            case Shape::Hemispherical:
                P = cylinder(S, E, t, Do, Di, 2.f);
                break;
            case Shape::Flat: {
                const float ratio = Do > 0.f ? t / (Do / 2.f) : 0.f;
                P = S * ratio * ratio;
                break;
            }
            case Shape::SphericallyDished:
                P = pressure(6.f * S * t, 5.f * R);
                break;
            case Shape::Conical:
                P = cone(S, E, t, Do, Di, K, !asmeCode(e));
                break;
            case Shape::Ellipsoidal:
                P = least(ellipsoidalLimits(e, S, E, t, Do, Di, K));
                break;
            case Shape::Torispherical:
                P = least(torisphericalLimits(e, S, E, t, Do, Di, R, r));
                break;
        }
        if (!std::isfinite(P) || P < 0.f) P = 0.f;
    }

    if (e.run.trace.traced("MACO", TraceCtl::Words::Saved)) {
        traceHead(e, "     EXIT  MAWPCO - COMPONENT ");
        traceValues(e, {shape, S, E, t, a5, Do, Di, K, a9, R, a11, r, P}, 11, 4, 7);
    }
}

}  // namespace kalvo
