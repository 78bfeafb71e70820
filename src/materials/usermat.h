#pragma once
// User-entered materials, numbers 480 to 499: defined by the user through the material
// dialog and kept, one record each, on the run's user-material file (unit 54).

#include <array>
#include <cstdint>
#include <string>

namespace kalvo {

struct Engine;

// V_PROPDM. Code below 1: collection, every user material that a component slot names
// and that is not defined yet is defined (one material dialog each, in slot order) and
// its record written. Code 1 to 17: the answer of property `code` of user material
// `material` at `temperature` in MatProp, as PROP leaves it; a tabulated value (codes 5, 6,
// 7, 8, 10) or a second data block (code 2) not given yet is asked from the user and
// stored. A tabulated value whose dialog is refused stays 0 and leaves the component
// undesigned (noteLackingValue); a refused second data block takes material 1107's (m and
// y 0). `unitSystem`: 1 US customary, 2 SI, 3 metric.
void V_PROPDM(Engine& e, std::int64_t code, float material, float temperature, float unitSystem);

// The three labels of the material dialog in `unitSystem`: the price per weight unit, the
// density unit and the fifth answer's label; each NUL-terminated, as the dialog takes them.
std::array<std::string, 3> userMaterialLabels(const Engine& e, float unitSystem);

}  // namespace kalvo
