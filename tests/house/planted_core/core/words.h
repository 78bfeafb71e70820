#pragma once
// Not a fault: a name that merely starts with the letters of one (ColdStress).
namespace kalvo::words {
inline constexpr long ColdStress = 41;
}  // namespace kalvo::words
