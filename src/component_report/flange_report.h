#pragma once
// The detailed report of one flange of a bolted joint: the report block filled from the
// joint's flange record (component_report/flange_report.cpp), and the page writer that
// prints it.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;

// RFLGPG: the pages of one flange from the flange report block (e.componentReport
// .flangeBlock): page code, 24-character header, flange type code and flange component.
void RFLGPG(Engine& e, std::string_view pageCode, std::string_view header, std::int64_t type,
            std::int64_t component);
using FlangeReportPages =
    std::function<void(Engine&, std::string_view, std::string_view, std::int64_t, std::int64_t)>;

// RFLG (declared in component_report/reports.h) in its second form: the block is filled the
// same way and handed to `pages` in place of RFLGPG.
void RFLG(Engine& e, long key, float selector, std::span<const float> words1,
          std::span<const float> words261, std::span<const float> words101,
          std::span<const float> words361, std::string_view name, std::string_view pageCode,
          const FlangeReportPages& pages);

}  // namespace kalvo
