#pragma once
// Weights, MDMT, PWHT and pressure tests: the steps of the calculation section.
//
// Until a step is built its body is empty (empty_steps.cpp) and it changes no cell.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// V_MASS2: weights, volumes and centre of gravity.
void V_MASS2(Engine& e);
// RateTubesheetsOnLoadCases: a fixed tubesheet whose UHX analysis fails a check of its load
// cases at the design pressures, while its MAWP rows lie at or above them, is not rated
// (rows N/D); run before the steps that read the MAWP.
void RateTubesheetsOnLoadCases(Engine& e);
// RateOnTubesheetChecks: a tubesheet, shell, channel cylinder or tubes named by a check of a
// U-tube or floating-head analysis that fails, while its MAWP rows lie at or above the design
// pressures, is not rated (rows N/D); made by RateTubesheetsOnLoadCases, for every code.
void RateOnTubesheetChecks(Engine& e);
// PWHTCK: post-weld heat treatment requirement per component.
void PWHTCK(Engine& e);
// V_MNDTMP: minimum design metal temperature and impact-test exemptions.
void V_MNDTMP(Engine& e);
// TESTPR: the test pressures of both sides, with the bolting check and the side of every
// slot (TestSideClass).
void TESTPR(Engine& e);
// ENDCHK: end-of-design checks and warnings.
void ENDCHK(Engine& e);
// USRCHK: check of two stored values over the component slots.
void USRCHK(Engine& e);
// SUMCHK: end-of-run stress summary.
void SUMCHK(Engine& e);
// ENCHK: end-of-run checks of the EN 13445 path.
void ENCHK(Engine& e);


// Report writers of the detailed report; each takes the page code ("DO ": print every page
// without a paging reply) and its length.
// RMAWP: the MAWP table, one row per pressure-bearing component with its design and
// ambient pressures and the marks of the rows that govern a side, fourteen rows a page.
void RMAWP(Engine& e, std::string_view pageCode, std::int32_t length);
// RMDMT: minimum design metal temperatures.
void RMDMT(Engine& e, std::string_view pageCode, std::int32_t length);
// RHYDT: test pressures.
void RHYDT(Engine& e, std::string_view pageCode, std::int32_t length);
// RFSTRN: forming strains.
void RFSTRN(Engine& e, std::string_view pageCode, std::int32_t length);

// EXMAWP: the MAWP summary results (the governing rows of the MAWP table, the MAWP of every
// slot, the design pressure with the governing MAWP and MAP of each side); keeps the
// governing MAWP of each side for the fixed-tubesheet report and warns when a governing
// pressure is below its side's design pressure.
void EXMAWP(Engine& e);

}  // namespace kalvo
