// Differential thermal expansion of the operating cases of a fixed-tubesheet exchanger.

#include <cmath>
#include <cstdint>

#include "core/cells/design_code.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/tsfix.h"
#include "core/records/tsfixcases.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "tubesheets/tema/tsfix.h"

namespace kalvo {

namespace {

constexpr float kMillion = 1.0e6f;
// Pressure factor of the user cases by the input's unit system (SI 0.1, metric 0.01).
constexpr float kSiPressureFactor = 0.1f, kMetricPressureFactor = 0.01f;
constexpr float kModulusFactor = 1000.f;  // given modulus in GPa or 10^3 stress units

float finite(float v) { return std::isfinite(v) ? v : 0.f; }

// PROP property `code` of `material` at `temperature`: word 1 of the answer.
float property(Engine& e, std::int64_t code, float material, float temperature) {
    // A local copy goes to PROP, so the caller's temperature cannot change.
    float t = temperature;
    PROP(e, code, material, t, 0.f, 0.f);
    return finite(e.materials.matProp(1));
}

}  // namespace

// Fills the case table for the fixed-tubesheet rules: case temperatures and pressures first, then
// material data and differential expansion of each user case. shellMetal and tubeMetal are both
// input and output; they change only when the governing-case option picks a case with a
// temperature difference.
void DIFEXP(Engine& e, float& shellMetal, float& tubeMetal, float T0, float L) {
    ExpJointCaseCom& x = e.expjoints.expJointCases;
    const MasterArray& m = e.master;
    const auto cell = [&](long id) { return finite(e.input.cell(id)); };

    float u = 1.f;
    // Under this design code the pressures are taken as entered; otherwise the factor follows the
    // input's unit system, so an SI entry of 10 is stored as 1.
    if (m.M(cells::general::DesignCodeSpec) != static_cast<float>(code::DesignCode::RuvozSecond)) {
        const float units = cell(in::UnitSystem);
        if (units == static_cast<float>(code::UnitSystem::SI)) u = kSiPressureFactor;
        if (units == static_cast<float>(code::UnitSystem::Metric)) u = kMetricPressureFactor;
    }
    const float q = m.M(cells::general::UnitSystem) > 1.f ? kModulusFactor : 1.f;

    // Case header: the user cases (a 0 keeps what the element held), then the standard
    // cases 1 tube side only, 2 shell side only, 3 both.
    for (long i = 1; i <= tsfix::kCases; ++i) {
        // The order of these four values is the column order of the header, which the loop below
        // relies on. User cases sit behind the standard ones, at kStandardCases + i.
        const float values[] = {cell(in::CaseTubeMetalTemp(i)), cell(in::CaseShellMetalTemp(i)),
                                u * cell(in::CaseTubePressure(i)),
                                u * cell(in::CaseShellPressure(i))};
        for (long col = 1; col <= tsfix::kHeaderColumns; ++col)
            if (values[col - 1] != 0.f) x.head(col, tsfix::kStandardCases + i) = values[col - 1];
    }
    const float Pt = x.design(3), Ps = x.design(4);
    // The standard cases share the design metal temperatures and differ only in which side is
    // under pressure.
    for (long s = 1; s <= tsfix::kStandardCases; ++s) {
        x.head(tsfix::HeaderTubeTemp, s) = x.design(1);
        x.head(tsfix::HeaderShellTemp, s) = x.design(2);
    }
    x.head(tsfix::HeaderTubePressure, 1) = Pt;
    x.head(tsfix::HeaderTubePressure, 2) = 0.f;
    x.head(tsfix::HeaderTubePressure, 3) = Pt;
    x.head(tsfix::HeaderShellPressure, 1) = 0.f;
    x.head(tsfix::HeaderShellPressure, 2) = Ps;
    x.head(tsfix::HeaderShellPressure, 3) = Ps;

    // Material data and differential expansion of each user case.
    const float shellMat = m.M(col::Material, slot::Shell);
    const float tubeMat = m.M(col::Material, slot::Tubes);
    const float frontMat = m.M(col::Material, slot::FrontTubesheet);
    const float rearMat = m.M(col::Material, slot::RearTubesheet);
    const float shellAlphaGiven = cell(in::ShellExpansionGiven);
    const float tubeAlphaGiven = cell(in::TubeExpansionGiven);
    const float tubeModulusGiven = cell(in::div2::TubeModulus);
    for (long i = 1; i <= tsfix::kCases; ++i) {
        const float Tt = cell(in::CaseTubeMetalTemp(i));
        const float Ts = cell(in::CaseShellMetalTemp(i));
        const float Tm = (Tt + Ts) / 2.f;
        // A temperature of 0 means the case was not entered: no lookup is made and the record
        // keeps the property it held.
        if (Ts != 0.f) {
            x.shellExpansion(i) = shellAlphaGiven > 0.f
                                      ? shellAlphaGiven
                                      : property(e, propcode::Expansion, shellMat, Ts);
            x.shellModulus(i) = property(e, propcode::Modulus, shellMat, Ts);
        }
        if (Tt != 0.f) {
            x.tubeExpansion(i) = tubeAlphaGiven > 0.f
                                     ? tubeAlphaGiven
                                     : property(e, propcode::Expansion, tubeMat, Tt);
            // A given modulus is divided by q to match the scale of the PROP answer used in its
            // place.
            x.tubeModulus(i) = tubeModulusGiven > 0.f
                                   ? tubeModulusGiven / q
                                   : property(e, propcode::Modulus, tubeMat, Tt);
        }
        // Both tubesheets are taken at the mean of tube and shell metal: 400 and 300 give 350.
        if (Tm != 0.f) {
            x.frontTshModulus(i) = property(e, propcode::Modulus, frontMat, Tm);
            x.rearTshModulus(i) = property(e, propcode::Modulus, rearMat, Tm);
        }
        // Coefficients are in millionths, so the strain is too. With 6.5 for both, Ts = 300, Tt =
        // 400 and T0 = 70 it is 1495 - 2145 = -650.
        x.strain(i) = finite(x.shellExpansion(i) * (Ts - T0) - x.tubeExpansion(i) * (Tt - T0));
        // The sign turns, so a positive length means the tubes grow more: -650 over L = 240 gives
        // 0.156.
        x.deltaL(i) = finite(-x.strain(i) * L / kMillion);
    }

    // The governing case: the largest |Tt - Ts|, the first of equal ones.
    if (cell(in::GoverningCasePick) == 2.f && cell(in::RaisedAllowableOption) != 2.f) {
        // Starting from 0 with a strict comparison, cases without a temperature difference leave
        // the caller's metal temperatures unchanged.
        float best = 0.f;
        for (long i = 1; i <= tsfix::kCases; ++i) {
            const float Tt = cell(in::CaseTubeMetalTemp(i));
            const float Ts = cell(in::CaseShellMetalTemp(i));
            const float diff = std::fabs(Tt - Ts);
            if (diff > best) {
                best = diff;
                shellMetal = Ts;
                tubeMetal = Tt;
            }
        }
    }
}

}  // namespace kalvo
