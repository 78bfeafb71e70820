// Unit-dependent words of the run: the rounding steps and standard sizes of the design
// steps (1/16 in against 1 mm, ...), the mass, temperature-difference, pressure and length
// factors, the report's unit system, the factors from the standard label data's units into
// the run's, and the bolting table of the run's bolting standard.

#include <algorithm>
#include <span>

#include "core/cells/bolting.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/words.h"
#include "engine.h"
#include "input/steps.h"
#include "materials/bolting.h"
#include "report/linewriters.h"

namespace kalvo {

namespace {

// Words by unit system: the US customary value and the SI (and metric) value.
struct UnitWord {
    long word;
    float us, si;
};
constexpr UnitWord kUnitWords[] = {
    {rc::LengthStep, 0.0625f, 1.f},              // 1/16 in, 1 mm
    {rc::StandardClearance, 0.125f, 3.f},        // 1/8 in, 3 mm
    {rc::FineStep, 0.03125f, 1.f},               // 1/32 in, 1 mm
    {rc::FiveSixteenthsInch, 0.3125f, 8.f},      // 5/16 in, 8 mm
    {rc::ThreeEighthsInch, 0.375f, 9.f},         // 3/8 in, 9 mm
    {rc::NineThirtySecondsInch, 0.28125f, 7.f},  // 9/32 in, 7 mm
    {rc::HeadStraightFlange, 2.f, 50.f},         // 2 in, 50 mm
    {rc::PadDiameterStep, 0.5f, 10.f},           // 1/2 in, 10 mm
    {rc::MinWeldSize, 0.1875f, 5.f},             // 3/16 in, 5 mm
    {rc::QuarterInch, 0.25f, 6.f},               // 1/4 in, 6 mm
    {rc::StartThickness, 0.5f, 12.f},            // 1/2 in, 12 mm
    {rc::OneInch, 1.f, 25.f},                    // 1 in, 25 mm
    {rc::MassFactor, 1.f, 0.4536f},              // lb to kg
    {rc::TempDiffFactor, 1.f, 1.8f},             // deg C difference to deg F
    {rc::PressureFactor, 1.f, 0.006894757f},     // psi to N/mm2
    {rc::StressFactor, 1.f, 0.006894757f},
    {rc::LengthUnitsPerInch, 1.f, 25.4f},  // in to mm
};
constexpr float kPsiToKgfMm2 = 0.00070307f;  // psi to kgf/mm2 (metric runs)

// Factors from the label data's units into the run's.
constexpr float kMmPerIn = 25.4f;
constexpr float kKgPerLb = 0.4535924f;
constexpr float kKgMm3PerLbIn3 = 0.00002768f;  // lb/in3 to kg/mm3
constexpr float kInPerMm = 0.03937008f;
constexpr float kLbPerKg = 2.2046225f;

}  // namespace

void V_SETMEA(Engine& e) {
    MasterArray& m = e.master;
    auto rc = [&](long w) -> float& { return e.run.rc(w); };

    // Progress line.
    e.platform.host.log(1, " V_SETMEA - Seting default values");

    // The run's unit system. A value below 1 (a unit-system cell of 0.5, say) is taken
    // as US customary, so that every word of the table below is set and the factors that
    // later steps divide by are never 0.
    long u = toInt(m.M(cells::general::UnitSystem));
    if (u < code::value(code::UnitSystem::UsCustomary))
        u = code::value(code::UnitSystem::UsCustomary);
    rc(rc::UnitSystemCopy) = static_cast<float>(u);

    // A unit without a tube bundle tests both sides at the larger test pressure.
    const bool noBundle = code::is(m.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle);
    if (noBundle) {
        const float p = std::max(m.M(cells::side::ShellSideTestPressure),
                                 m.M(cells::side::TubeSideTestPressure));
        m.M(cells::side::ShellSideTestPressure) = p;
        m.M(cells::side::TubeSideTestPressure) = p;
        const float t = std::max(m.M(cells::general::ShellSideRefTemperature),
                                 m.M(cells::general::TubeSideRefTemperature));
        m.M(cells::general::ShellSideRefTemperature) = t;
        m.M(cells::general::TubeSideRefTemperature) = t;
    }

    rc(rc::UnitsSetUp) = 1.f;
    rc(rc::ExchangerKindCopy) = m.M(cells::general::ExchangerKind);

    // The words of the unit system.
    const bool us = u == code::value(code::UnitSystem::UsCustomary);
    for (const UnitWord& w : kUnitWords) rc(w.word) = us ? w.us : w.si;
    if (us) {
        rc(rc::ChangeCodeGuard) = 0.f;
        rc(rc::UnitSystem) = 1.f;
    } else {
        rc(rc::UnitSystem) = static_cast<float>(u);
        if (u == code::value(code::UnitSystem::Metric)) {
            rc(rc::PressureFactor) = kPsiToKgfMm2;
            rc(rc::StressFactor) = kPsiToKgfMm2;
        }
    }

    // The report's unit system.
    const long v = toInt(rc(rc::UnitSystem));
    SETUNS(e, static_cast<std::int32_t>(v));

    // Label-data factors.
    for (long w = rc::StdLengthFactor; w <= rc::StdFactorsLast; ++w) rc(w) = 1.f;
    const long label = toInt(rc(rc::StdDataUnitSystem));
    const long si = code::value(code::UnitSystem::SI);
    if (v >= si && label == si) {
        rc(rc::StdLengthFactorSi) = kMmPerIn;
        rc(rc::StdMassFactorSi) = kKgPerLb;
        rc(rc::StdDensityFactorSi) = kKgMm3PerLbIn3;
    } else if (v >= si && label == code::value(code::UnitSystem::UsCustomary)) {
        rc(rc::StdLengthFactor) = kMmPerIn;
        rc(rc::StdMassFactor) = kKgPerLb;
    } else if (v == code::value(code::UnitSystem::UsCustomary) && label == si) {
        rc(rc::StdLengthFactor) = kInPerMm;
        rc(rc::StdMassFactor) = kLbPerKg;
    }

    // The bolting table of the run.
    const std::span<const float> labelRecord(e.run.rc.data() + (rc::StdLabFirst - 1),
                                             stdlab::kWords);
    BOLTAB(e, e.materials.boltTable, labelRecord, m.M(cells::bolting::BoltingStandard),
           m.M(cells::general::DesignCodeSpec));
}

}  // namespace kalvo
