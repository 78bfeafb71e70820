// Unit conversion of the input. Every cell of master columns 1 to 13 has a unit type; a
// conversion to SI multiplies a typed cell by its type's factor (temperatures with the
// 32 deg F offset), a conversion to US customary divides by it. A cell holding 0 (never
// given) stays 0, and a cell holding -1 (given as zero) stays -1 except a temperature.

#include "input/meas.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/trace.h"
#include "engine.h"
#include "input/steps.h"

namespace kalvo {

namespace {

// Unit types of the conversion.
namespace unit {
constexpr int Length = 1;        // in to mm
constexpr int Area = 4;          // ft2 to m2
constexpr int Mass = 5;          // lb to kg
constexpr int PerLength = 8;     // per inch to per metre (fin density)
constexpr int Temperature = 11;  // deg F to deg C, with the offset 32
constexpr int LineLoad = 37;     // lbf/in to N/mm (line loads, spring rates)
constexpr int Pressure = 43;     // psi to bar
constexpr int kTypes = 50;
}  // namespace unit

constexpr float kFahrenheitZero = 32.f;
// Metric (kgf) input: pressures are kgf/cm2 and line loads kgf/mm. 1 kgf/cm2 =
// 0.980665 bar = 14.223343 psi; 1 kgf/mm = 9.80665 N/mm = 55.9974 lbf/in.
constexpr float kPsiPerKgfCm2 = 14.223343f;
constexpr float kLbfInPerKgfMm = 55.9974f;
// Scale of the pressure words from the converted pressure cells: bar to N/mm2 after a
// conversion to SI, psi as they are after one to US customary.
constexpr float kBarToNmm2 = 0.1f;
constexpr float kUsScale = 1.f;

constexpr std::array<float, unit::kTypes + 1> kUnitFactors = [] {
    std::array<float, unit::kTypes + 1> f{};
    f[unit::Length] = 25.4f;
    f[unit::Area] = 0.09290304f;
    f[unit::Mass] = 0.4535924f;
    f[unit::PerLength] = 39.37001f;
    f[unit::Temperature] = 0.5555555f;
    f[unit::LineLoad] = 0.1751268f;
    f[unit::Pressure] = 0.06894757f;
    return f;
}();

// Slot ranges of one unit type in one column. Two cells are typed by what they hold, not as
// lengths: (38, 12), the tubes' design temperature (input 22), is a temperature, and
// (128, 10), the rule selector of the nozzle distances (input 106, "NRTP"), takes no unit; a
// conversion that scaled them by 25.4 would design the tubes at a wrong temperature and pick
// a rule that does not exist.
struct TypedRange {
    int column, type, first, last;
};
constexpr TypedRange kTypedRanges[] = {
    {1, unit::Length, 121, 122},       {1, unit::Area, 123, 123},
    {1, unit::Temperature, 129, 130},  {1, unit::Pressure, 124, 125},
    {2, unit::Length, 121, 122},       {2, unit::Pressure, 124, 125},
    {2, unit::Pressure, 129, 130},     {3, unit::Length, 1, 25},
    {3, unit::Length, 31, 36},         {3, unit::Length, 38, 41},
    {3, unit::Length, 43, 46},         {3, unit::Length, 51, 122},
    {3, unit::Length, 126, 127},       {3, unit::Length, 129, 200},
    {4, unit::Length, 1, 25},          {4, unit::Length, 31, 36},
    {4, unit::Length, 38, 39},         {4, unit::Length, 43, 50},
    {4, unit::Length, 61, 100},        {4, unit::Length, 107, 123},
    {4, unit::Length, 126, 128},       {4, unit::Length, 141, 180},
    {4, unit::Length, 183, 200},       {5, unit::Length, 5, 7},
    {5, unit::Length, 44, 46},         {5, unit::Length, 91, 100},
    {5, unit::Length, 121, 122},       {5, unit::Length, 130, 130},
    {5, unit::Length, 161, 170},       {5, unit::Length, 181, 182},
    {5, unit::Mass, 123, 123},         {5, unit::Temperature, 124, 125},
    {6, unit::Length, 1, 7},           {6, unit::Length, 12, 13},
    {6, unit::Length, 17, 25},         {6, unit::Length, 31, 36},
    {6, unit::Length, 38, 38},         {6, unit::Length, 42, 43},
    {6, unit::Length, 46, 70},         {6, unit::Length, 81, 117},
    {6, unit::Length, 121, 122},       {6, unit::Length, 124, 150},
    {6, unit::Length, 161, 180},       {6, unit::Length, 183, 200},
    {6, unit::Mass, 123, 123},         {7, unit::Length, 1, 7},
    {7, unit::Length, 11, 12},         {7, unit::Length, 17, 23},
    {7, unit::Length, 31, 36},         {7, unit::Length, 38, 39},
    {7, unit::Length, 42, 42},         {7, unit::Length, 44, 45},
    {7, unit::Length, 91, 120},        {7, unit::Length, 122, 122},
    {7, unit::Length, 127, 140},       {7, unit::Length, 161, 170},
    {7, unit::Mass, 123, 123},         {8, unit::Length, 1, 4},
    {8, unit::Length, 11, 12},         {8, unit::Length, 17, 23},
    {8, unit::Length, 39, 40},         {8, unit::Length, 42, 42},
    {8, unit::Length, 44, 45},         {8, unit::Length, 81, 100},
    {8, unit::Length, 115, 117},       {8, unit::Length, 121, 122},
    {8, unit::Length, 127, 130},       {8, unit::Length, 161, 170},
    {9, unit::Length, 1, 7},           {9, unit::Length, 11, 12},
    {9, unit::Length, 17, 23},         {9, unit::Length, 31, 36},
    {9, unit::Length, 39, 40},         {9, unit::Length, 42, 42},
    {9, unit::Length, 61, 80},         {9, unit::Length, 91, 106},
    {9, unit::Length, 115, 117},       {9, unit::Length, 121, 123},
    {9, unit::Length, 128, 129},       {9, unit::Temperature, 124, 125},
    {10, unit::Length, 1, 4},          {10, unit::Length, 6, 6},
    {10, unit::Length, 11, 12},        {10, unit::Length, 17, 30},
    {10, unit::Length, 38, 39},        {10, unit::Length, 47, 50},
    {10, unit::Length, 81, 90},        {10, unit::Length, 118, 118},
    {10, unit::Length, 121, 123},      {10, unit::Length, 127, 127},
    {10, unit::Length, 130, 130},      {10, unit::Length, 151, 160},
    {10, unit::LineLoad, 115, 117},    {11, unit::Length, 6, 6},
    {11, unit::Length, 17, 30},        {11, unit::Length, 38, 39},
    {11, unit::Length, 118, 118},      {11, unit::Length, 123, 123},
    {11, unit::LineLoad, 115, 117},    {12, unit::Temperature, 38, 38},
    {12, unit::Length, 44, 45},        {12, unit::Length, 61, 80},
    {12, unit::Length, 116, 118},      {12, unit::Length, 151, 160},
    {12, unit::Temperature, 129, 130}, {13, unit::Length, 17, 23},
    {13, unit::Length, 44, 45},        {13, unit::Length, 47, 50},
    {13, unit::Length, 61, 70},        {13, unit::Length, 81, 90},
    {13, unit::Length, 116, 118},      {13, unit::Length, 129, 130},
    {13, unit::Temperature, 6, 6},     {13, unit::Pressure, 124, 125},
};

constexpr long kUnitTypedLast = 13;  // master columns 1 to 13 carry unit types
constexpr long kUnitTypedCount = kUnitTypedLast * MasterArray::kSlots;  // cells 1 to 2600

constexpr std::array<unsigned char, kUnitTypedCount + 1> kUnitTypeOf = [] {
    std::array<unsigned char, kUnitTypedCount + 1> t{};
    for (const TypedRange& r : kTypedRanges)
        for (int s = r.first; s <= r.last; ++s)
            t[static_cast<std::size_t>(MasterArray::kSlots * (r.column - 1) + s)] =
                static_cast<unsigned char>(r.type);
    return t;
}();

}  // namespace

int CellUnitType(long cell) {
    if (cell < 1 || cell > kUnitTypedCount) return 0;
    return kUnitTypeOf[static_cast<std::size_t>(cell)];
}

float UnitFactor(int type) {
    if (type < 1 || type > unit::kTypes) return 0.f;
    return kUnitFactors[static_cast<std::size_t>(type)];
}

void MEAS(Engine& e) {
    TraceScope scope(e.run.trace, "MEAS");
    MasterArray& m = e.master;
    auto rc = [&](long w) -> float& { return e.run.rc(w); };

    // Direction and the working factors of this conversion.
    const float units = m.M(cells::general::UnitSystem);
    const bool toSi = units == code::real(code::UnitSystem::UsCustomary);
    const bool metric = units == code::real(code::UnitSystem::Metric);
    std::array<float, unit::kTypes + 1> factor{};
    for (int t = 1; t <= unit::kTypes; ++t) {
        const float f = kUnitFactors[static_cast<std::size_t>(t)];
        factor[static_cast<std::size_t>(t)] = toSi || f == 0.f ? f : 1.f / f;
    }
    if (metric) {
        factor[unit::Pressure] = kPsiPerKgfCm2;
        factor[unit::LineLoad] = kLbfInPerKgfMm;
    }

    // Typed cells, in cell order.
    const bool fromSiOrMetric = units >= code::real(code::UnitSystem::SI);
    for (long cell = 1; cell <= kUnitTypedCount; ++cell) {
        const int type = kUnitTypeOf[static_cast<std::size_t>(cell)];
        const long column = (cell - 1) / MasterArray::kSlots + 1;
        const long s = cell - MasterArray::kSlots * (column - 1);
        float& v = m.M(column, s);
        if (type == 0 || v == 0.f) continue;
        const float f = factor[static_cast<std::size_t>(type)];
        if (type == unit::Temperature) {
            if (toSi)
                v = (v - kFahrenheitZero) * f;
            else if (fromSiOrMetric)
                v = v * f + kFahrenheitZero;
            continue;
        }
        if (v == -1.f) continue;
        v *= f;
    }

    // Fin density, per length.
    float& fins = m.M(cells::bundle::TubeType);
    if (fins > 1.f) fins *= factor[unit::PerLength];

    // The new unit system.
    const code::UnitSystem now = toSi ? code::UnitSystem::SI : code::UnitSystem::UsCustomary;
    const float scale = toSi ? kBarToNmm2 : kUsScale;
    m.M(cells::general::UnitSystem) = code::real(now);
    rc(rc::UnitSystemCopy) = code::real(now);
    rc(rc::UnitSystem) = code::real(now);

    // Pressure words from the converted cells.
    const long shell = slot::ShellSide, tube = slot::TubeSide;
    rc(rc::ShellSideDesignPressure) = m.M(cells::side::DesignPressure, shell) * scale;
    rc(rc::TubeSideExtPressure) = m.M(cells::side::TubeSideVacuumPressure) * scale;
    rc(rc::ShellSideCombinedPressure) =
        rc(rc::ShellSideDesignPressure) + std::fabs(rc(rc::TubeSideExtPressure));
    rc(rc::TubeSideDesignPressure) = m.M(cells::side::DesignPressure, tube) * scale;
    rc(rc::ShellSideExtPressure) = m.M(cells::side::ShellSideVacuumPressure) * scale;
    rc(rc::TubeSideCombinedPressure) =
        rc(rc::TubeSideDesignPressure) + std::fabs(rc(rc::ShellSideExtPressure));
    rc(rc::ShellSideTestPressure) = m.M(cells::side::TestPressure, shell) * scale;
    rc(rc::TubeSideTestPressure) = m.M(cells::side::TestPressure, tube) * scale;

    // The vacuum pressures as the assignment stored them.
    rc(rc::ShellSideVacuum) *= factor[unit::Pressure];
    rc(rc::TubeSideVacuum) *= factor[unit::Pressure];
}

}  // namespace kalvo
