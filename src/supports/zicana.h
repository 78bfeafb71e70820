#pragma once
// The Zick analysis of a horizontal unit on two saddles: the saddle positions along the
// shell (A1 of saddle 1 from the front end of the shell, A2 of saddle 2 from the rear end),
// their clearance from bottom nozzles on the shell, and the stress analysis of the shell
// on its saddles, stored as record 1 of the support record.

#include <cstdint>
#include <functional>
#include <span>

namespace kalvo {

struct Engine;

// The first words of a shell or head record that the stress analysis reads.
inline constexpr long kZickRecordSize = 50;
using ZickRecord = std::span<const float, kZickRecordSize>;

// The Zick stress analysis: the shell record, the records of end A (front) and end B
// (rear), the shell-side design pressure and temperature, the shell length L, the contact
// angle theta (degrees), the saddle width b, the wear plate thickness (0 none), A1 and A2;
// out the saddle loads Q1 and Q2; a value it keeps unused; the yield strength of the shell
// material (in and out: looked up when not positive); the allowable stress (looked up when
// not positive); the depths and type codes of end A and end B; two flags of the caller.
// It fills words 1 to 75 of CompRecOut (record 1 of the support record).
using ZickAnalysis = void(Engine& e, ZickRecord shell, ZickRecord endA, ZickRecord endB,
                          float pressure, float temperature, float length, float angle,
                          float width, float wearPlate, float a1, float a2, float& q1,
                          float& q2, float kept, float& yield, float allowable, float depthA,
                          float depthB, float typeA, float typeB,
                          std::span<const std::int64_t, 2> flags);

// ZICSTR: the Zick stress analysis.
void ZICSTR(Engine& e, ZickRecord shell, ZickRecord endA, ZickRecord endB, float pressure,
            float temperature, float length, float angle, float width, float wearPlate,
            float a1, float a2, float& q1, float& q2, float kept, float& yield,
            float allowable, float depthA, float depthB, float typeA, float typeB,
            std::span<const std::int64_t, 2> flags);

// The routines the Zick analysis driver calls (the real ones unless a caller puts others in).
struct ZickRoutines {
    std::function<ZickAnalysis> analysis = ZICSTR;
};

// Status-log level of the lines of the Zick analysis driver.
inline constexpr long kZickStatusLevel = 1;
// Moves of one support clear of one nozzle at most (the shell end stops a support long
// before on any unit).
inline constexpr int kMaxClearanceMoves = 100000;

// V_ZICANA with the given routines (V_ZICANA(e) of supports/steps.h takes the real ones).
void V_ZICANA(Engine& e, const ZickRoutines& calls);

}  // namespace kalvo
