#pragma once
// The report's list of the components left undesigned because a value of their material is
// lacking (materials/missing.h): one row each with the material, the value and the
// temperature.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// Writes the list (page G_MA0024, 18 rows a page) under page code `pageCode` when the run
// left any component undesigned for a lacking material value (true); nothing otherwise.
bool ReportComponentsNotDesigned(Engine& e, std::string_view pageCode);

// The text that stands for a value of a component or check left undesigned ("N/D", the
// summary vocabulary's): the MAWP table's rows and the checks a lacking value leaves open.
std::string_view NotDesignedText(const Engine& e);

}  // namespace kalvo
