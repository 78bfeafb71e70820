#pragma once
// The report of the supports of a vertical unit: the ring and the skirt have reports of
// their own; legs and brackets get four pages from the support record, on the EN 13445
// path after the leg check report.

#include <cstdint>
#include <functional>
#include <string_view>

namespace kalvo {

struct Engine;

// RSPRNG: the support ring report; RSPLEG: the EN 13445 leg and bracket check report;
// RSKIRT: the skirt report. Each takes the page code and its length.
void RSPRNG(Engine& e, std::string_view pageCode, std::int32_t length);
void RSPLEG(Engine& e, std::string_view pageCode, std::int32_t length);
void RSKIRT(Engine& e, std::string_view pageCode, std::int32_t length);

using SupportReport = void(Engine& e, std::string_view pageCode, std::int32_t length);

// The reports the vertical supports report calls (the real ones unless a caller puts
// others in).
struct VerticalReportRoutines {
    std::function<SupportReport> ring = RSPRNG;
    std::function<SupportReport> legCheck = RSPLEG;
    std::function<SupportReport> skirt = RSKIRT;
};

// RVSUP with the given routines (RVSUP of supports/steps.h takes the real ones).
void RVSUP(Engine& e, std::string_view pageCode, std::int32_t length,
           const VerticalReportRoutines& calls);

}  // namespace kalvo
