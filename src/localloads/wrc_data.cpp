// The installed curve data of the WRC 107 cylinder figures, compiled from the data tables,
// and its loading into the run's figure store.

#include <cstddef>
#include <string_view>

#include "engine.h"
#include "localloads/wrccyl.h"

namespace kalvo {
namespace {

// One digitised curve, keyed by figure name and gamma, with one ordinate for each of the eleven
// points of the beta grid in wrccyl.cpp.
struct CurveSource {
    std::string_view figure;
    float gamma;
    float y[11];
};
// Even entries of coef are the numerator of a rational fit; odd ones are the denominator terms
// after its constant 1.
struct FitSource {
    std::string_view figure;
    double gamma;
    double coef[10];
};

constexpr CurveSource kInstalledCurves[] = {
#include <tables/wrc107-cylinder-curves.inc>
};
constexpr FitSource kInstalledFits[] = {
#include <tables/wrc107-cylinder-fits.inc>
};

// Order and values must match the gamma arrays in wrccyl.cpp, which index the stored rows by the
// same position.
constexpr float kGammaFive[] = {5.0f, 15.0f, 50.0f, 100.0f, 300.0f};
constexpr float kGammaTwelve[] = {5.0f,  7.5f,  10.0f,  15.0f,  25.0f,  35.0f,
                                  50.0f, 75.0f, 100.0f, 150.0f, 200.0f, 300.0f};

// The position of a figure and of its gamma curve, or -1 when the data name neither.
int figureIndex(std::string_view name) {
    for (std::size_t i = 0; i < kWrcCylinderFigureNames.size(); ++i)
        if (kWrcCylinderFigureNames[i] == name) return static_cast<int>(i);
    return -1;
}
int curveIndex(std::string_view figure, double gamma) {
    // The figure decides the row: gamma 50 is row 2 for 1A and 3C but row 6 for the others.
    const bool five = figure == "1A" || figure == "3C";
    const float* g = five ? kGammaFive : kGammaTwelve;
    const int n = five ? 5 : 12;
    // Exact equality works because these gammas, 7.5 included, have exact binary values.
    for (int i = 0; i < n; ++i)
        if (static_cast<double>(g[i]) == gamma) return i;
    return -1;
}

}  // namespace

void loadWrcCylinderCurves(Engine& e) {
    LocalLoadsState& ll = e.localLoads;
    // Later calls return here, so rows put in the store after the first load are not overwritten.
    if (ll.wrcFiguresLoaded) return;
    ll.wrcFiguresLoaded = true;
    for (const CurveSource& c : kInstalledCurves) {
        const int f = figureIndex(c.figure), i = curveIndex(c.figure, c.gamma);
        // An entry matching no figure or curve is skipped without a message.
        if (f < 0 || i < 0) continue;
        WrcCurveRow& row = ll.wrcFigures[static_cast<std::size_t>(f)].rows[static_cast<std::size_t>(i)];
        row.held = true;
        for (std::size_t j = 0; j < row.y.size(); ++j) row.y[j] = c.y[j];
    }
    for (const FitSource& c : kInstalledFits) {
        const int f = figureIndex(c.figure), i = curveIndex(c.figure, c.gamma);
        if (f < 0 || i < 0) continue;
        // Fits carry their own held flag, so a gamma may have a digitised curve but no fit.
        WrcFitRow& row = ll.wrcFigures[static_cast<std::size_t>(f)].fits[static_cast<std::size_t>(i)];
        row.held = true;
        for (std::size_t j = 0; j < row.coef.size(); ++j) row.coef[j] = c.coef[j];
    }
}

}  // namespace kalvo
