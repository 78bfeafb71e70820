#pragma once
// Nozzle local loads: what the WRC 107 factor routines keep within a run.

#include <array>
#include <cstdint>

#include "platform/memory/zero_paged.h"

namespace kalvo {

// One digitised curve of a WRC 107 figure (the factor at the eleven points of the beta grid)
// or one fitted curve (ten coefficients of the rational function), with whether the
// installation holds it. A curve that is not held never reads as a value.
struct WrcCurveRow {
    bool held = false;
    std::array<float, 11> y{};
};
struct WrcFitRow {
    bool held = false;
    std::array<double, 10> coef{};
};

// The curve data of one cylinder figure: up to twelve gamma curves, in ascending gamma.
struct WrcFigureData {
    std::array<WrcCurveRow, 12> rows{};
    std::array<WrcFitRow, 12> fits{};
};

inline constexpr int kWrcCylinderFigures = 16;

// One curve n of the WRC 107 sphere figures SP-n / SM-n: the ordinates of its eight
// quantities at the points of their U grid (up to twelve), and the ten fit coefficients of
// each quantity, with whether the installation holds the chart and the fit.
struct WrcSphereCurve {
    bool chartHeld = false;
    std::array<std::array<float, 12>, 8> chart{};
    bool fitHeld = false;
    std::array<std::array<double, 10>, 8> fit{};
};
inline constexpr int kWrcSphereCurves = 10;
inline constexpr int kWrcNozzleIndexes = 10;

struct LocalLoadsState {
    // The sixteen cylinder figures in the order 1A, 2A, 3A, 4A, 1B, 1B-1, 2B, 2B-1, 3B, 4B,
    // 1C, 1C-1, 2C, 2C-1, 3C, 4C; taken from the installed data on first use in a run. In
    // zero pages (26 kB): a run without a local-load calculation costs nothing of them.
    bool wrcFiguresLoaded = false;
    ZeroPaged<std::array<WrcFigureData, kWrcCylinderFigures>> wrcFigures;

    // The fitted values of the sixteen figures per nozzle index 1..10, and whether they
    // were used because the parameters or curves gave no reading. Kept for the run.
    std::array<std::array<float, kWrcCylinderFigures>, kWrcNozzleIndexes> extFac{};
    std::array<std::int64_t, kWrcNozzleIndexes> extFlg{};

    // Set by a factor call when a factor that is not given took its value from a curve the
    // installation does not hold; cleared at the start of every factor call.
    bool wrcCurveDataMissing = false;
    // The first curve such a call found missing, for the run's message: the figure by its
    // number (1-16 the cylinder figures in the order 1A .. 4C, 100 + n the sphere curve
    // SP-n/SM-n) and the gamma of the curve; cleared with the flag above.
    float wrcMissingFigure = 0.0f;
    float wrcMissingGamma = 0.0f;
    // The gamma curves of each figure already named in the status log in this run for a
    // missing digitised curve and for a missing fitted curve.
    std::array<std::array<bool, 12>, kWrcCylinderFigures> wrcCurveMissingLogged{};
    std::array<std::array<bool, 12>, kWrcCylinderFigures> wrcFitMissingLogged{};

    // The ten sphere curves SP-n / SM-n (curve n at index n - 1), taken from the installed
    // data on first use in a run, and those already named in the status log in this run
    // for a missing chart and for a missing fit.
    bool wrcSphereLoaded = false;
    std::array<WrcSphereCurve, kWrcSphereCurves> wrcSphere{};
    std::array<bool, kWrcSphereCurves> wrcSphereMissingLogged{};
    std::array<bool, kWrcSphereCurves> wrcSphereFitMissingLogged{};
};

}  // namespace kalvo
