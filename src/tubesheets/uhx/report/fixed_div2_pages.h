#pragma once
// The pages of the fixed-tubesheet report in the Division 2 form, by group. The report frame
// (fixed_div2_report.cpp) decides which pages are printed, in which order, and the page breaks
// between them; each group writes the value line of one page of its own, named by its key.

#include <string_view>

#include "tubesheets/uhx/report/fixed_div2_state.h"

namespace kalvo {

struct Engine;

namespace uhxreport {

// The heading, the pictures and the geometry, material and effective-constant pages (the
// heading line and V_IM0004, V_IM0010 to V_IM0013, V_RL0001 to V_RL0012, V_MB0053, V_MB0145,
// V_MA0153). V_RL0001 keeps the tubesheet temperature it prints in the report state.
void fixedFirstPages(Engine& e, FixedDiv2Report& r, std::string_view key);
// The tubesheet calculation pages (V_RL0013 to V_RL0031).
void fixedPlatePages(Engine& e, const FixedDiv2Report& r, std::string_view key);
// The tube, joint, shell and channel pages (V_RL0032 to V_RL0051).
void fixedTubePages(Engine& e, const FixedDiv2Report& r, std::string_view key);
// The load-case tables, stress summaries, shell band, elastic-plastic and load-case pressure
// pages (V_MB0052 to V_MA0043).
void fixedCaseTables(Engine& e, FixedDiv2Report& r, std::string_view key);
// The closing pages (V_RL0055 to V_MB0146).
void fixedClosingPages(Engine& e, FixedDiv2Report& r, std::string_view key);

}  // namespace uhxreport
}  // namespace kalvo
