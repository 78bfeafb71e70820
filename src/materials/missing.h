#pragma once
// Missing material values: the value of a property that the material data lack, from the
// input, the run's earlier answers, the user or the fallback material 1107.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// Supplies word 1 of MatProp for property `code` (5, 6, 7, 8 or 10) of `material` when the
// lookup left it at 0 or less. Not built yet: word 1 stays as it is.
void supplyMissingValue(Engine& e, std::int64_t code, float material, float& temperature,
                        float thickness, float secondDim);

// The name of the property that code `code` (5, 6, 7, 8 or 10) asks for, as the status log
// and the user call it ("yield strength").
std::string_view propertyName(std::int64_t code);

// A missing value that no one gave (the value dialog refused, as in every batch run): one
// status-log line naming the property, the material and the temperature with its unit (the
// job's: deg F in a US customary run, deg C otherwise), and that material 1107's value
// stands. Message 922, which says it once per run, carries only the material and the
// temperature.
void logValueNotGiven(Engine& e, std::string_view property, float material, float temperature);

}  // namespace kalvo
