#pragma once
// The summary pages of the TEMA removable-bundle tubesheets and the double-tubesheet pages
// of the detailed report's tubesheet section.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// RTSSUM: the summary pages of the tubesheet record in CompRecIn (key 11, 12 or 13) of a
// U-tube or floating-head unit: data, the flanged extension (when it was designed), the
// required thicknesses with their governing bending and shear thicknesses and the check of
// the actual thickness (Warning 197), and the pressures the design took. A page code
// beginning with "D" breaks the page once between the data and the pressure pages.
void RTSSUM(Engine& e, std::string_view pageCode, std::int64_t key);

// RTSDBL: the double-tubesheet pages of the unit by double-tubesheet type: 2 the plates
// joined by an element, 3 joined through the shell, 4 designed separately; any other type
// prints nothing. The four material names are looked up in every case.
void RTSDBL(Engine& e, std::string_view pageCode);

}  // namespace kalvo
