// WRC 107 stress factors of a nozzle or attachment on a cylindrical shell: user factors,
// readings of the digitised figures, fitted curves, and the corrections of a rectangular
// attachment.

#include "localloads/wrccyl.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "core/cells/nozzle.h"
#include "core/rc_words.h"
#include "engine.h"
#include "core/words.h"
#include "run/hostcalls.h"
#include "run/numeric.h"

namespace kalvo {
namespace {

constexpr float kGiven = 0.0001f;  // a user factor above this is taken as given
constexpr float kBetaMin = 0.01f, kBetaMax = 0.5f;
constexpr float kGammaMin = 5.0f, kGammaMax = 300.0f;
constexpr int kFactors = 18;
constexpr int kBetaPoints = 11;

// The beta grid common to every figure.
constexpr std::array<float, kBetaPoints> kBetaGrid = {0.01f, 0.03f, 0.06f, 0.12f, 0.18f, 0.24f,
                                                     0.30f, 0.36f, 0.42f, 0.48f, 0.50f};
// The gamma curves: five for figures 1A and 3C, twelve for the others.
constexpr std::array<float, 5> kGammaFive = {5.0f, 15.0f, 50.0f, 100.0f, 300.0f};
constexpr std::array<float, 12> kGammaTwelve = {5.0f,  7.5f,  10.0f,  15.0f,  25.0f,  35.0f,
                                                50.0f, 75.0f, 100.0f, 150.0f, 200.0f, 300.0f};

// Figure positions in the order of the fitted values.
enum Figure : int {
    k1A, k2A, k3A, k4A, k1B, k1B1, k2B, k2B1, k3B, k4B, k1C, k1C1, k2C, k2C1, k3C, k4C
};

std::span<const float> gammaCurves(int figure) {
    if (figure == k1A || figure == k3C) return kGammaFive;
    return kGammaTwelve;
}

// Membrane multipliers of a rectangular attachment.
enum Multiplier : int { kNoMultiplier = -1, kMulC3 = 0, kMulC4 = 1, kMulC7 = 2, kMulC8 = 3 };

// Factor k (index k - 1): its figure, the entry of BETAK it is read at, and its membrane
// multiplier.
struct FactorSource {
    int figure;
    int betak;
    int multiplier;
};
constexpr std::array<FactorSource, kFactors> kFactorTable = {{
    {k4C, 1, kNoMultiplier},   // 1  N-phi / (P/Rm)
    {k2C1, 2, kNoMultiplier},  // 2  M-phi / P
    {k3A, 3, kMulC3},             // 3  N-phi / (Mc/(Rm^2 beta))
    {k1A, 4, kNoMultiplier},   // 4  M-phi / (Mc/(Rm beta))
    {k3B, 5, kMulC7},             // 5  N-phi / (ML/(Rm^2 beta))
    {k1B, 6, kNoMultiplier},   // 6  M-phi / (ML/(Rm beta))
    {k3C, 1, kNoMultiplier},   // 7  N-phi / (P/Rm)
    {k1C, 2, kNoMultiplier},   // 8  M-phi / P
    {k1B1, 6, kNoMultiplier},  // 9  M-phi / (ML/(Rm beta))
    {k3C, 7, kNoMultiplier},   // 10 Nx / (P/Rm)
    {k1C1, 8, kNoMultiplier},  // 11 Mx / P
    {k4A, 9, kMulC4},             // 12 Nx / (Mc/(Rm^2 beta))
    {k2A, 10, kNoMultiplier},  // 13 Mx / (Mc/(Rm beta))
    {k4B, 11, kMulC8},            // 14 Nx / (ML/(Rm^2 beta))
    {k2B, 12, kNoMultiplier},  // 15 Mx / (ML/(Rm beta))
    {k4C, 7, kNoMultiplier},   // 16 Nx / (P/Rm)
    {k2C, 8, kNoMultiplier},   // 17 Mx / P
    {k2B1, 12, kNoMultiplier}, // 18 Mx / (ML/(Rm beta))
}};

// Factors whose user values together release the range test (not 7, 16, 18).
constexpr std::array<int, 15> kReleasing = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17};

// Corrections of a rectangular attachment: four curves (gamma 15, 50, 100, 300) over the
// side ratio (0.25, 0.5, 2, 4). C1-C4 are read at c1/c2, C5-C8 at c2/c1.
constexpr std::array<float, 4> kCorrGamma = {15.0f, 50.0f, 100.0f, 300.0f};
constexpr std::array<float, 4> kCorrRatio = {0.25f, 0.5f, 2.0f, 4.0f};
using CorrTable = std::array<float, 16>;
constexpr CorrTable kC1 = {1.31f, 1.09f, 1.2f,   1.47f,  1.24f, 1.08f, 1.159f, 1.433f,
                           1.16f, 1.04f, 1.1f,   1.38f,  1.02f, 0.99f, 1.0f,   1.27f};
constexpr CorrTable kC2 = {1.84f, 1.36f, 0.97f,  1.08f,  1.62f, 1.31f, 0.962f, 1.072f,
                           1.45f, 1.26f, 0.95f,  1.06f,  1.17f, 1.13f, 0.9f,   0.98f};
constexpr CorrTable kC3 = {0.31f, 0.64f, 1.7f,   1.75f,  0.21f, 0.57f, 1.589f, 1.643f,
                           0.15f, 0.51f, 1.43f,  1.49f,  0.09f, 0.39f, 1.3f,   1.36f};
constexpr CorrTable kC4 = {0.49f, 0.75f, 1.3f,   1.31f,  0.46f, 0.75f, 1.226f, 1.104f,
                           0.44f, 0.76f, 1.12f,  0.81f,  0.46f, 0.77f, 1.0f,   0.74f};
constexpr CorrTable kC5 = {1.8f,  1.08f, 0.94f,  0.9f,   1.65f, 1.076f, 0.919f, 0.863f,
                           1.59f, 1.07f, 0.89f,  0.81f,  1.56f, 1.05f, 0.79f,  0.64f};
constexpr CorrTable kC6 = {1.24f, 1.04f, 1.12f,  1.24f,  1.16f, 1.032f, 1.099f, 1.19f,
                           1.11f, 1.02f, 1.07f,  1.12f,  1.11f, 1.02f, 0.9f,   0.83f};
constexpr CorrTable kC7 = {0.75f, 0.9f,  0.87f,  0.68f,  0.77f, 0.929f, 0.845f, 0.61f,
                           0.8f,  0.97f, 0.81f,  0.51f,  0.9f,  1.1f,  0.8f,   0.5f};
constexpr CorrTable kC8 = {0.43f, 0.76f, 1.3f,   1.2f,   0.33f, 0.727f, 1.238f, 1.13f,
                           0.24f, 0.68f, 1.15f,  1.03f,  0.07f, 0.6f,  1.5f,   1.33f};

// The x values of a family of curves on a common grid, repeated per curve.
template <std::size_t N, std::size_t Curves>
constexpr std::array<float, N * Curves> repeatGrid(const std::array<float, N>& grid) {
    std::array<float, N * Curves> out{};
    for (std::size_t c = 0; c < Curves; ++c)
        for (std::size_t j = 0; j < N; ++j) out[c * N + j] = grid[j];
    return out;
}
constexpr auto kCorrX = repeatGrid<4, 4>(kCorrRatio);
constexpr auto kBetaX = repeatGrid<kBetaPoints, 12>(kBetaGrid);

float readCorrection(Engine& e, const CorrTable& t, float ratio, float gamma) {
    float r = 0.0f;
    std::int64_t status = 0;
    NZLCHA(e, kCorrX, t, kCorrGamma, 4, 4, 1, ratio, gamma, r, status);
    return status == 0 ? r : 0.0f;
}

// The curve NZLCHA takes at or above gamma and the one before it (both the last curve
// above the last gamma).
struct CurvePair {
    std::size_t upper, lower;
};
CurvePair bracketCurves(std::span<const float> gammas, float gamma) {
    for (std::size_t c = 0; c < gammas.size(); ++c)
        if (gammas[c] >= gamma) return {c, c > 0 ? c - 1 : 0};
    return {gammas.size() - 1, gammas.size() - 1};
}

// What a factor's value rests on: the gamma curves it needs that the installation does not
// hold (digitised curves, or fitted curves), each named in the status log.
struct Missing {
    bool missing = false;
    bool fits = false;
    std::array<bool, 12> curve{};  // by gamma curve of the figure
};

Missing missingOf(const WrcFigureData& fig, CurvePair p, bool fits) {
    Missing m;
    m.fits = fits;
    for (std::size_t c : {p.lower, p.upper}) {
        const bool held = fits ? fig.fits[c].held : fig.rows[c].held;
        if (!held) m.missing = m.curve[c] = true;
    }
    return m;
}

// The reading of one figure at x = beta and the curve parameter gamma: linear in beta
// within a curve and in gamma across curves, logarithmic in the factor. A point without a
// curve (0) or a curve not held fails the reading and sets `status`.
float readFigure(Engine& e, int figure, float x, float gamma, std::int64_t& status,
                 Missing& missing) {
    const WrcFigureData& fig = e.localLoads.wrcFigures[static_cast<std::size_t>(figure)];
    const std::span<const float> gammas = gammaCurves(figure);
    std::array<float, kBetaPoints * 12> y{};
    for (std::size_t c = 0; c < gammas.size(); ++c)
        for (std::size_t j = 0; j < kBetaPoints; ++j) y[c * kBetaPoints + j] = fig.rows[c].y[j];
    missing = missingOf(fig, bracketCurves(gammas, gamma), false);
    float r = 0.0f;
    std::int64_t s = 0;
    const auto curves = static_cast<std::int64_t>(gammas.size());
    NZLCHA(e, std::span<const float>(kBetaX).first(gammas.size() * kBetaPoints),
           std::span<const float>(y).first(gammas.size() * kBetaPoints), gammas, kBetaPoints,
           curves, 2, x, gamma, r, s);
    if (s != 0) {
        status = 1;
        return 0.0f;
    }
    return r;
}

// The rational fit of one curve at x: coefficients rounded to single precision, powers of
// x in single precision, sums in double precision. A pole or a value that is not a number
// gives 0 (not obtainable).
float fitValue(const WrcFitRow& row, float x) {
    std::array<float, 10> k{};
    for (std::size_t i = 0; i < 10; ++i) k[i] = static_cast<float>(row.coef[i]);
    const float x2 = x * x, x3 = x2 * x, x4 = x3 * x, x5 = x4 * x;
    const double num = static_cast<double>(k[0]) + static_cast<double>(k[2]) * x +
                       static_cast<double>(k[4]) * x2 + static_cast<double>(k[6]) * x3 +
                       static_cast<double>(k[8]) * x4;
    const double den = 1.0 + static_cast<double>(k[1]) * x + static_cast<double>(k[3]) * x2 +
                       static_cast<double>(k[5]) * x3 + static_cast<double>(k[7]) * x4 +
                       static_cast<double>(k[9]) * x5;
    const double v = num / den;
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

// The fitted curves a fitted value at gamma rests on: the first curve at or above gamma and
// the one before it (the first curve alone at or below its gamma); none above the last curve.
std::optional<CurvePair> fitCurves(std::span<const float> gammas, float gamma) {
    std::size_t i = 0;
    while (i < gammas.size() && !(gammas[i] >= gamma)) ++i;
    if (i == gammas.size()) return std::nullopt;
    return CurvePair{i, i > 0 ? i - 1 : 0};
}

// The fitted value of one figure at beta and gamma; 0 where it cannot be obtained (above the
// last curve, a fit not held, a bracketing fit not above 0).
float fitFigure(const WrcFigureData& fig, std::span<const float> gammas, float beta,
                float gamma) {
    const std::optional<CurvePair> p = fitCurves(gammas, gamma);
    if (!p || missingOf(fig, *p, true).missing) return 0.0f;
    if (p->upper == 0) return fitValue(fig.fits[0], beta);  // the first curve, whatever its sign
    float hi = fitValue(fig.fits[p->upper], beta), lo = fitValue(fig.fits[p->lower], beta);
    if (hi < 0.0f) hi = 0.0f;
    if (lo < 0.0f) lo = 0.0f;
    if (hi == 0.0f || lo == 0.0f) return 0.0f;
    float g = gamma, v = 0.0f;
    INTRP2(gammas[p->upper], hi, gammas[p->lower], lo, g, v, 2, 1);
    return std::isfinite(v) ? v : 0.0f;
}

// The fits each figure's fitted value at gamma needs that the installation does not hold.
std::array<Missing, 16> fitsMissing(Engine& e, float gamma) {
    loadWrcCylinderCurves(e);
    std::array<Missing, 16> missing{};
    for (int n = 0; n < 16; ++n) {
        const auto idx = static_cast<std::size_t>(n);
        if (const auto p = fitCurves(gammaCurves(n), gamma))
            missing[idx] = missingOf(e.localLoads.wrcFigures[idx], *p, true);
    }
    return missing;
}

// The gamma curves of one kind (digitised or fitted) not logged yet, joined for the status
// line and marked as logged: each curve is named once in a run, so that every nozzle that
// needs another curve of the figure has it named.
std::string unlogged(const Missing& m, std::span<const float> gammas, std::array<bool, 12>& logged) {
    std::string curves;
    for (std::size_t c = 0; c < gammas.size(); ++c) {
        if (!m.curve[c] || logged[c]) continue;
        logged[c] = true;
        curves += (curves.empty() ? "" : " and ") + format("%g", static_cast<double>(gammas[c]));
    }
    return curves;
}

// Names the figure and its gamma curves of missing curve data, digitised and fitted, in one
// status line.
void reportMissing(Engine& e, int figure, const Missing& digitised, const Missing& fitted) {
    const auto f = static_cast<std::size_t>(figure);
    const std::span<const float> gammas = gammaCurves(figure);
    const std::string curves = unlogged(digitised, gammas, e.localLoads.wrcCurveMissingLogged[f]);
    const std::string fits = unlogged(fitted, gammas, e.localLoads.wrcFitMissingLogged[f]);
    if (curves.empty() && fits.empty()) return;
    std::string text = " WRCCYL - WRC 107 curve data missing: figure " +
                       std::string(kWrcCylinderFigureNames[f]) + ":";
    if (!curves.empty()) text += " digitised curve gamma " + curves;
    if (!fits.empty()) text += std::string(curves.empty() ? "" : ";") + " fitted curve gamma " + fits;
    hostStatusLine(e, 1, text);
}

// Adds the curves of `m` to those of `into`.
void merge(Missing& into, const Missing& m) {
    for (std::size_t c = 0; c < into.curve.size(); ++c)
        if (m.curve[c]) into.missing = into.curve[c] = true;
}

bool inRange(float v, float lo, float hi) { return v >= lo && v <= hi; }

}  // namespace

void WRCCFT(Engine& e, float beta, float gamma, std::array<float, 16>& fit) {
    loadWrcCylinderCurves(e);
    for (int n = 0; n < 16; ++n) {
        const auto idx = static_cast<std::size_t>(n);
        fit[idx] = fitFigure(e.localLoads.wrcFigures[idx], gammaCurves(n), beta, gamma);
    }
}

void WRCCYL(Engine& e, float attachmentKind, float gamma, float beta, std::int64_t& outOfRange,
            std::array<float, 12>& betak, float c1Half, float c2Half,
            std::array<float, 18>& ufac, std::array<float, 18>& f) {
    LocalLoadsState& ll = e.localLoads;
    loadWrcCylinderCurves(e);
    f.fill(0.0f);
    outOfRange = 0;
    ll.wrcCurveDataMissing = false;
    ll.wrcMissingFigure = ll.wrcMissingGamma = 0.0f;

    auto given = [&](int k) { return ufac[static_cast<std::size_t>(k - 1)] > kGiven; };
    auto releasedByUser = [&] {
        for (int k : kReleasing)
            if (!given(k)) return false;
        return true;
    };
    auto anyReleasingGiven = [&] {
        for (int k : kReleasing)
            if (given(k)) return true;
        return false;
    };
    // A parameter that is not a number counts as out of range.
    const bool gammaInRange = inRange(gamma, kGammaMin, kGammaMax);
    std::array<float, 4> multiplier = {1.0f, 1.0f, 1.0f, 1.0f};
    bool readCurves = true;

    const bool rectangular = attachmentKind >= 3.0f && c1Half != c2Half;
    if (!rectangular) {
        // The pairs that read the same figure at the same parameter take the larger value.
        for (auto [a, b] : {std::pair{1, 16}, std::pair{7, 10}}) {
            float& ua = ufac[static_cast<std::size_t>(a - 1)];
            float& ub = ufac[static_cast<std::size_t>(b - 1)];
            ua = ub = std::fmax(ua, ub);
        }
        if (!inRange(beta, kBetaMin, kBetaMax) || !gammaInRange) outOfRange = 1;
        if (releasedByUser()) outOfRange = 0;
        betak.fill(beta);
        readCurves = outOfRange == 0;
    } else {
        if (gammaInRange) {
            const float r1 = c2Half != 0.0f ? c1Half / c2Half : 1.0f;
            const float r2 = c1Half != 0.0f ? c2Half / c1Half : 1.0f;
            auto correct = [&](int entry, float c) {
                if (c > 0.0f) betak[static_cast<std::size_t>(entry - 1)] *= c;
            };
            correct(4, readCorrection(e, kC1, r1, gamma));
            correct(10, readCorrection(e, kC2, r1, gamma));
            multiplier[kMulC3] = readCorrection(e, kC3, r1, gamma);
            multiplier[kMulC4] = readCorrection(e, kC4, r1, gamma);
            correct(6, readCorrection(e, kC5, r2, gamma));
            correct(12, readCorrection(e, kC6, r2, gamma));
            multiplier[kMulC7] = readCorrection(e, kC7, r2, gamma);
            multiplier[kMulC8] = readCorrection(e, kC8, r2, gamma);
        }
        for (float b : betak)
            if (!inRange(b, kBetaMin, kBetaMax)) outOfRange = 1;
        if (!gammaInRange) outOfRange = 1;
        if (releasedByUser()) outOfRange = 0;
        if (outOfRange == 1 && !anyReleasingGiven()) return;  // no factor can be determined
    }

    // Readings of the digitised figures for the factors not given.
    std::array<float, kFactors> value{};
    std::array<Missing, kFactors> valueMissing{};
    if (readCurves) {
        for (int k = 1; k <= kFactors; ++k) {
            if (given(k)) continue;
            const FactorSource& src = kFactorTable[static_cast<std::size_t>(k - 1)];
            const auto idx = static_cast<std::size_t>(k - 1);
            value[idx] = readFigure(e, src.figure, betak[static_cast<std::size_t>(src.betak - 1)],
                                    gamma, outOfRange, valueMissing[idx]);
        }
    }

    // Fitted values: stored for the nozzle, and used in place of the readings when the
    // parameters or curves gave none or the load method asks for the fits.
    std::array<float, 16> fit{};
    WRCCFT(e, beta, gamma, fit);
    const std::array<Missing, 16> fitMissing = fitsMissing(e, gamma);
    // The curves each figure needed and the installation does not hold, by kind.
    std::array<Missing, 16> digitisedMissing{}, fittedMissing{};
    std::int64_t nozzle = static_cast<std::int64_t>(e.run.rc(rc::CurrentComponent)) - 60;
    if (nozzle < 1) nozzle = 1;
    const bool storeNozzle = nozzle <= kWrcNozzleIndexes;
    const auto j = static_cast<std::size_t>(nozzle - 1);
    if (storeNozzle) ll.extFac[j] = fit;
    const bool fitsAsked = e.master.M(cells::nozzle::WrcFittedCurves) == 1.0f;
    const bool useFits = outOfRange == 1 || fitsAsked;
    if (useFits) {
        for (int k = 1; k <= kFactors; ++k) {
            const auto idx = static_cast<std::size_t>(k - 1);
            const auto fig = static_cast<std::size_t>(kFactorTable[idx].figure);
            // A reading that failed for a digitised curve not held: the curve is named,
            // whether or not a fitted curve stands in for it.
            if (!fitsAsked && valueMissing[idx].missing)
                merge(digitisedMissing[fig], valueMissing[idx]);
            value[idx] = fit[fig];
            valueMissing[idx] = fitMissing[fig];
        }
        if (outOfRange == 1 && storeNozzle) ll.extFlg[j] = 1;
    }

    // Assembly: the values with their membrane multipliers, then the user's factors.
    for (int k = 1; k <= kFactors; ++k) {
        const auto idx = static_cast<std::size_t>(k - 1);
        if (given(k)) {
            f[idx] = ufac[idx];
            continue;
        }
        const FactorSource& src = kFactorTable[idx];
        f[idx] = value[idx];
        if (src.multiplier != kNoMultiplier) f[idx] *= multiplier[static_cast<std::size_t>(src.multiplier)];
        if (valueMissing[idx].missing) {
            ll.wrcCurveDataMissing = true;
            const auto fig = static_cast<std::size_t>(src.figure);
            if (ll.wrcMissingFigure == 0.0f) {
                const std::span<const float> gammas = gammaCurves(src.figure);
                for (std::size_t c = 0; c < gammas.size(); ++c)
                    if (valueMissing[idx].curve[c]) {
                        ll.wrcMissingFigure = static_cast<float>(src.figure + 1);
                        ll.wrcMissingGamma = gammas[c];
                        break;
                    }
            }
            merge(valueMissing[idx].fits ? fittedMissing[fig] : digitisedMissing[fig],
                  valueMissing[idx]);
        }
    }
    for (int n = 0; n < kWrcCylinderFigures; ++n)
        reportMissing(e, n, digitisedMissing[static_cast<std::size_t>(n)],
                      fittedMissing[static_cast<std::size_t>(n)]);
}

}  // namespace kalvo
