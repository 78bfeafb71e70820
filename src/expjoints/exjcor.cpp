// Stiffness correction of a flanged-and-flued expansion joint: length factors for short
// cylinders, thin-shell factors of the shell diameter to flange thickness ratio, and the
// knuckle factors read from two charts, combined by the knuckle configuration.

#include "expjoints/exjcor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/cells/expjoint.h"
#include "core/records/expjoint.h"
#include "engine.h"

namespace kalvo {
namespace {

namespace fw = expjrec::FluedRecord;
namespace ej = cells::expjoint;

// One knuckle chart: factors by knuckle ratio x (rows) and span ratio y (columns).
struct KnuckleChart {
    std::array<float, 10> x;
    std::array<float, 10> y;
    std::array<std::array<float, 10>, 10> factor;
    float fallBackLow;   // x below the chart
    float fallBackHigh;  // x above the chart
    float clampHigh;     // the factor ends in 1..clampHigh
    MasterCell flag;     // 1: a ratio outside the flagged range
};

constexpr std::array<float, 10> kKnuckleRatios = {1.5f, 2.f, 2.5f, 3.f, 3.5f,
                                                  4.f,  5.f, 6.f,  7.f, 8.f};

const KnuckleChart kFirstChart = {
    kKnuckleRatios,
    {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f},
    {{{1.15f, 1.16f, 1.18f, 1.19f, 1.2f, 1.205f, 1.21f, 1.215f, 1.22f, 1.23f},
      {1.15f, 1.165f, 1.2f, 1.22f, 1.25f, 1.275f, 1.3f, 1.31f, 1.32f, 1.33f},
      {1.15f, 1.18f, 1.22f, 1.28f, 1.32f, 1.35f, 1.38f, 1.4f, 1.41f, 1.43f},
      {1.15f, 1.21f, 1.27f, 1.33f, 1.39f, 1.41f, 1.45f, 1.5f, 1.54f, 1.56f},
      {1.16f, 1.22f, 1.3f, 1.39f, 1.43f, 1.48f, 1.55f, 1.58f, 1.61f, 1.65f},
      {1.17f, 1.23f, 1.34f, 1.41f, 1.5f, 1.58f, 1.62f, 1.68f, 1.73f, 1.8f},
      {1.18f, 1.3f, 1.39f, 1.5f, 1.61f, 1.7f, 1.8f, 1.88f, 1.96f, 2.05f},
      {1.19f, 1.31f, 1.43f, 1.58f, 1.72f, 1.84f, 1.99f, 2.1f, 2.22f, 2.35f},
      {1.2f, 1.32f, 1.47f, 1.65f, 1.82f, 2.f, 2.18f, 2.35f, 2.5f, 2.67f},
      {1.21f, 1.34f, 1.52f, 1.72f, 1.92f, 2.15f, 2.37f, 2.59f, 2.8f, 3.f}}},
    1.f,
    3.f,
    3.f,
    ej::FluedFirstChartFlag};

const KnuckleChart kSecondChart = {
    kKnuckleRatios,
    {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.f},
    {{{1.03f, 1.085f, 1.09f, 1.1f, 1.1f, 1.09f, 1.08f, 1.07f, 1.05f, 1.02f},
      {1.03f, 1.105f, 1.13f, 1.14f, 1.15f, 1.15f, 1.14f, 1.14f, 1.13f, 1.12f},
      {1.04f, 1.12f, 1.15f, 1.17f, 1.19f, 1.2f, 1.2f, 1.2f, 1.2f, 1.18f},
      {1.05f, 1.14f, 1.18f, 1.21f, 1.23f, 1.24f, 1.25f, 1.26f, 1.27f, 1.26f},
      {1.06f, 1.16f, 1.21f, 1.25f, 1.27f, 1.29f, 1.31f, 1.315f, 1.32f, 1.32f},
      {1.07f, 1.17f, 1.23f, 1.28f, 1.31f, 1.34f, 1.36f, 1.37f, 1.38f, 1.39f},
      {1.08f, 1.2f, 1.28f, 1.34f, 1.4f, 1.43f, 1.47f, 1.49f, 1.51f, 1.53f},
      {1.1f, 1.22f, 1.32f, 1.41f, 1.48f, 1.53f, 1.58f, 1.62f, 1.65f, 1.67f},
      {1.11f, 1.25f, 1.36f, 1.47f, 1.57f, 1.64f, 1.7f, 1.76f, 1.79f, 1.82f},
      {1.12f, 1.27f, 1.4f, 1.53f, 1.64f, 1.74f, 1.83f, 1.9f, 1.95f, 1.99f}}},
    1.f,
    2.f,
    2.f,
    ej::FluedSecondChartFlag};

// The flag ranges of both charts: x from 1.5 to 8, y from 0.05 to 1.
constexpr float kFlagLowX = 1.5f, kFlagHighX = 8.f, kFlagLowY = 0.05f, kFlagHighY = 1.f;

// Index of the lower breakpoint of the interval holding v (v inside the breakpoints): the
// first interval at the first breakpoint, the last at the last, else the interval whose
// lower breakpoint is the last one below v.
std::size_t interval(const std::array<float, 10>& bp, float v) {
    std::size_t i = 0;
    for (std::size_t k = 0; k + 1 < bp.size(); ++k)
        if (bp[k] < v) i = k;
    return i;
}

void chartFactor(Engine& e, const KnuckleChart& ch, float x, float y, float& factor) {
    const bool finite = std::isfinite(x) && std::isfinite(y);
    const bool inChart = finite && x >= ch.x.front() && x <= ch.x.back() && y >= ch.y.front() &&
                         y <= ch.y.back();
    if (inChart) {
        const std::size_t i = interval(ch.x, x), j = interval(ch.y, y);
        const float ty = (y - ch.y[j]) / (ch.y[j + 1] - ch.y[j]);
        const auto row = [&](std::size_t r) {
            return ch.factor[r][j] + (ch.factor[r][j + 1] - ch.factor[r][j]) * ty;
        };
        const float low = row(i), high = row(i + 1);
        factor = low + (high - low) * (x - ch.x[i]) / (ch.x[i + 1] - ch.x[i]);
    } else if (finite && y <= ch.y.back()) {
        if (x < ch.x.front()) factor = ch.fallBackLow;
        if (x > ch.x.back()) factor = ch.fallBackHigh;
    }
    // The incoming value kept outside the chart may be anything: the clamp bounds it.
    if (!std::isfinite(factor)) factor = 1.f;
    factor = std::clamp(factor, 1.f, ch.clampHigh);
    const bool outside =
        !finite || x < kFlagLowX || x > kFlagHighX || y < kFlagLowY || y > kFlagHighY;
    e.master.M(ch.flag) = outside ? 1.f : 0.f;
}

// a / b, or 0 when b is 0 or the quotient is not finite.
float ratio(float a, float b) {
    if (b == 0.f) return 0.f;
    const float q = a / b;
    return std::isfinite(q) ? q : 0.f;
}

// Length factor of a cylinder of length u shell inside diameters.
float lengthFactor(float u) {
    if (u >= 0.075f) return 1.f;
    return 0.961f - 11.293f * u + 450.903f * u * u - 5647.f * u * u * u +
           23140.f * u * u * u * u;
}

// Thin-shell factors of v = shell inside diameter / flange thickness; 0 when v is not
// positive.
float thinShellA(float v) {
    if (!(v > 0.f)) return 0.f;
    return v < 160.f ? 4.3f * std::pow(v, -0.287f) : 2.92f * std::pow(v, -0.211f);
}
float thinShellB(float v) {
    if (!(v > 0.f)) return 0.f;
    return v < 160.f ? 2.13f * std::pow(v, -0.149f) : 1.86f * std::pow(v, -0.122f);
}

class StiffnessCorrection {
  public:
    explicit StiffnessCorrection(Engine& e) : e_(e), w_(e.store.in) {}

    float run() {
        const float tf = w_(fw::FlangeThickness), ra = w_(fw::InnerKnuckleRadius),
                    rb = w_(fw::OuterKnuckleRadius), Di = w_(fw::ShellID);
        w_(fw::SecondTableOuter) = 0.f;
        w_(fw::SecondTableInner) = 0.f;
        const float inner = ra + tf / 2.f, outer = rb + tf / 2.f;
        const float span = w_(fw::MeanRadius(2)) - w_(fw::MeanRadius(1));
        w_(fw::InnerKnuckleMean) = inner;
        w_(fw::OuterKnuckleMean) = outer;
        w_(fw::RadialSpan) = span;
        w_(fw::LengthOverShellID(1)) = ratio(w_(fw::CylinderLength(1)), Di);
        w_(fw::LengthOverShellID(2)) = ratio(w_(fw::CylinderLength(2)), Di);
        w_(fw::InnerKnuckleOverT1) = ratio(inner, w_(fw::Thickness(1)));
        w_(fw::OuterKnuckleOverT2) = ratio(outer, w_(fw::Thickness(2)));
        w_(fw::InnerKnuckleOverSpan) = ratio(inner, span);
        w_(fw::OuterKnuckleOverSpan) = ratio(outer, span);
        const float v = ratio(Di, tf);
        w_(fw::ShellIDOverFlange) = v;

        for (long j = 1; j <= 2; ++j)
            w_(fw::LengthFactor(j)) = lengthFactor(w_(fw::LengthOverShellID(j)));
        const float Lf = w_(fw::LengthFactor(1)) * w_(fw::LengthFactor(2));
        const float Ta = thinShellA(v), Tb = thinShellB(v);

        float kappa = Lf;
        if (ra > 0.f && rb > 0.f && ra == rb) {
            const float F1 = firstChart(inner);
            w_(fw::ThinShellFactorA) = Ta;
            kappa = Ta * F1 * Lf;
        } else if (ra > 0.f && rb > 0.f) {
            const float F1 = firstChart(inner);
            const float outerFactor = secondChart(outer, fw::SecondTableOuter);
            const float innerFactor = secondChart(inner, fw::SecondTableInner);
            w_(fw::ThinShellFactorA) = Ta;
            kappa = ratio(Ta * F1 * outerFactor * Lf, innerFactor);
        } else if (rb > 0.f) {
            w_(fw::TableFlangeThickness) = tf;
            w_(fw::TableKnuckleTerm) = outer;
            w_(fw::FirstTableX) = ratio(outer, tf);
            w_(fw::FirstTableY) = ratio(outer, span);
            float factor = w_(fw::FirstTableFactor);
            EXJTB2(e_, w_(fw::FirstTableX), w_(fw::FirstTableY), factor);
            w_(fw::FirstTableFactor) = factor;
            w_(fw::ThinShellFactorB) = Tb;
            kappa = Tb * factor * Lf;
        } else if (ra > 0.f) {
            const float G = firstChart(inner);
            const float H = secondChart(inner, fw::SecondTableOuter);
            w_(fw::ThinShellFactorA) = Ta;
            w_(fw::ThinShellFactorB) = Tb;
            const float F = Ta, C = Tb;
            kappa = ratio(F * G * C * H * Lf, C * H - F * G + F * G * C * H);
        }
        if (!std::isfinite(kappa)) kappa = 0.f;
        w_(fw::RawStiffnessFactor) = kappa;
        return kappa;
    }

  private:
    // The first-chart factor of knuckle term k, into word 514 (its value coming in is the
    // chart's fall-back).
    float firstChart(float k) {
        const float tf = w_(fw::FlangeThickness);
        w_(fw::TableFlangeThickness) = tf;
        w_(fw::TableKnuckleTerm) = k;
        w_(fw::FirstTableX) = ratio(k, tf);
        w_(fw::FirstTableY) = ratio(k, w_(fw::RadialSpan));
        float factor = w_(fw::FirstTableFactor);
        EXJTB1(e_, w_(fw::FirstTableX), w_(fw::FirstTableY), factor);
        w_(fw::FirstTableFactor) = factor;
        return factor;
    }

    // The second-chart factor of knuckle term k into `result` (518 or 519), the term and
    // its ratios in the words kept for that result.
    float secondChart(float k, long result) {
        const bool outerWords = result == fw::SecondTableOuter;
        const long term = outerWords ? fw::OuterKnuckleTerm : fw::InnerKnuckleTerm;
        const long xw = outerWords ? fw::OuterTermOverFlange : fw::InnerTermOverFlange;
        const long yw = outerWords ? fw::OuterTermOverSpan : fw::InnerTermOverSpan;
        w_(term) = k;
        w_(xw) = ratio(k, w_(fw::FlangeThickness));
        w_(yw) = ratio(k, w_(fw::RadialSpan));
        float factor = w_(result);
        EXJTB2(e_, w_(xw), w_(yw), factor);
        w_(result) = factor;
        return factor;
    }

    Engine& e_;
    CompRecord& w_;
};

}  // namespace

void EXJTB1(Engine& e, float x, float y, float& factor) {
    chartFactor(e, kFirstChart, x, y, factor);
}

void EXJTB2(Engine& e, float x, float y, float& factor) {
    chartFactor(e, kSecondChart, x, y, factor);
}

float EXJCOR(Engine& e) { return StiffnessCorrection(e).run(); }

}  // namespace kalvo
