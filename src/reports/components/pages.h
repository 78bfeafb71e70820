#pragma once
// Page writers of the main-component and nozzle sections of the detailed report: each prints
// the pages of one component from the record its caller has just read into CompRecIn.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// RPRSIN: the internal-pressure page of the component record in CompRecIn (two pages for an
// ellipsoidal head): design data, material, allowances, the thickness formula of its shape
// with its clause, and the required and nominal thicknesses. `code` goes to the page layer as
// it is; with "DO" an odd page number opens a new report page first. `key` is the component's
// store key, `page` and `count` its page number within the section and the page count printed
// beside it, `title` its 24-character name line (reports/components/pressure_pages.cpp).
void RPRSIN(Engine& e, std::string_view code, std::int64_t key, std::int64_t page,
            std::int64_t count, std::string_view title);

}  // namespace kalvo
