#pragma once
// The report pages of the flange of an inside floating head and of its split backing ring,
// printed from the floating head record (the record the flange report hands over word for
// word in the flange report block).

#include <string_view>

namespace kalvo {

struct Engine;

// The report variant the flange report gives the flange of an inside floating head: its
// block then holds the floating head record, word n in block word n.
inline constexpr float kFloatingHeadReport = 7.f;

// Flange `component` is the flange of an inside floating head: the rear cover flange of a
// floating-head unit, exchanger kind 3, or of a kettle with a removable bundle, kind 4 (its
// rear head S or T; a kettle with a rear head U has no rear cover flange).
bool floatingHeadFlange(const Engine& e, long component);

// The pages of the floating head flange (general data, gasket, bolting and bolt loads; for
// a spherically dished cover the flange ring of ASME VIII-1 Appendix 1-6(g) with its
// forces, moments, thicknesses and stresses) and, for a split-ring head, of the split
// backing ring (form, data, loads, moments, thicknesses and stresses), from the block:
// page code, 24-character header.
void floatingHeadPages(Engine& e, std::string_view pageCode, std::string_view header);

}  // namespace kalvo
