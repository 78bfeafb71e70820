#pragma once
// External-pressure chart factors: factor A from the geometric chart (Do/t, L/Do) and
// factor B with the modulus E from the material's chart (A, temperature), the two
// quantities of the external-pressure rules for cylinders, spheres, heads, cones and
// stiffening rings. Within these routines A is dimensionless, B and E are psi and
// temperatures deg F, in every unit system of the run.

#include <array>
#include <cstdint>
#include <string>

#include "extpress/state.h"

namespace kalvo {

struct Engine;

// EPFACA: factor A at Do/t and L/Do. L/Do is limited to 0.05..50 in place. A is
// interpolated log-log along the chart's rows and between the two rows around Do/t; below
// a row's first point the first point holds, and Do/t outside 4..1000 takes the first or
// last row. An installed ASME material library that holds the chart answers first.
float EPFACA(Engine& e, float doT, float& lOverDo);

// Status of V_EXPCHR.
namespace chartstat {
inline constexpr std::int64_t NoValue = 0;      // no chart value (fallback mode 0)
inline constexpr std::int64_t Value = 1;        // B (and E) as found, or the fallback's
inline constexpr std::int64_t LeftOfCurve = 3;  // A from B: B lies below the curves (the
                                                //   caller takes A = 2B/E)
}  // namespace chartstat

// What V_EXPCHR hands back besides the status.
struct ChartAnswer {
    float b = 0.f;                // psi; on the paths without a chart value the caller's B stays
    float e = 0.f;                // psi; written when a chart record is used and by fallback 2
    std::array<float, 3> info{};  // series, curve, 1 (2 under design code 2); written for a
                                  //   valid chart number
    float yield = 0.f;            // psi: the yield strength tested for chart 103
    std::int64_t status = chartstat::Value;
    bool userB = false;  // in: the caller has the user's B, so a missing chart value needs no
                         //   fallback (no message, no prompt; status NoValue)
    bool noChartValue = false;  // out: no chart record gave the value and no user answered a
                                //   B: whatever B and E the fallback left, they are no
                                //   chart's (B = 0 with fallback 2 is not the elastic range)
};

// V_EXPCHR: factor B and E of `material` at `temperature` (deg F) and factor `a`. The
// chart is the material's (its external-pressure chart number), or `chartNumber` when that
// is above 0. With `a` = 0 and a B above 0 handed in, the chart is read the other way: `a`
// comes back as the A at which the curves reach B (B stays as given, unrounded; status
// LeftOfCurve when B lies below a curve's first point). `b`, `e`, `info` and `yield` come in as the
// caller holds them and go out as described in ChartAnswer. A material of 0 or less without a chart
// number has no chart. When no chart gives a value the installation's fallback mode acts (no value
// with message 523, the user's B, or B = 0 with the material's modulus and note 137). B is rounded
// up to 10 psi; a negative B becomes 0.
void V_EXPCHR(Engine& e, std::int64_t material, float temperature, float& a, float chartNumber,
              ChartAnswer& answer);

// EPCU: B (psi) and E (psi) at `a` and the curve parameter on one chart record, log-log
// along the curves (scale `scale`) and between the two curves around the parameter (log of
// the parameter, B linear; E linear). A parameter above the last curve takes the last
// curve and posts message 539 with `material`. A at or left of the A where the curves
// reach the record's B limit gives B = 0.
void EPCU(Engine& e, const ChartRecord& rec, std::int64_t scale, float parameter, float a, float& b,
          float& eOut, std::int64_t material);

// The designation of external-pressure chart `chart` (100 x series + curve, the chart
// file's numbering: series 1 CS-1 to CS-6, 2 HA-1 to HA-8, 3 NFA-1 to NFA-14, NFC-1 to
// NFC-8 and NFN-1 to NFN-26, 4 NFT-1 to NFT-5, 5 NFZ-1, NFZ-2, CI-1, CD-1, 6 HT-1, HT-2);
// empty for a number that names no chart.
std::string chartName(std::int64_t chart);

// EPEMOD: the modulus (psi) a cover (5 to 7) or the tubes (38) take in place of the chart's:
// the Division 2 record's modulus divided by the stress factor (psi to the run's stress
// unit); `current` for every other component, a record without a modulus or no factor.
float EPEMOD(const Engine& e, std::int64_t component, float current, float stressFactor);

}  // namespace kalvo
