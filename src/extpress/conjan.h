#pragma once
// Division 2 analysis of the two cone-to-cylinder junctions of the kettle reducer (slot
// 126 between the kettle cylinder, slot 127, and the shell, slot 1), and its report pages.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

inline constexpr std::int64_t kJunctionAnalyse = 1;  // mode 1: analyse into the state
inline constexpr std::int64_t kJunctionReport = 2;   // mode 2: write the report pages

// Reloads the inputs at every call; mode 1 analyses, mode 2 writes the "V_NP" pages of the
// last analysis of the run; a knuckle radius at either end hands over to CONJKN.
void CONJAN(Engine& e, std::string_view pageCode, std::string_view name, std::int64_t mode);

// The eight junction coefficients from the coefficient sets at the two thickness ratios in
// the state.
void CONJCF(Engine& e);

// Division 2 record values the analysis reads (Poisson's ratio, allowable stress) of the
// shell's record and of the kettle reducer's record.
float div2ShellPoissonRatio(const Engine& e);
float div2ShellAllowable(const Engine& e);
float div2ConePoissonRatio(const Engine& e);
float div2ConeAllowable(const Engine& e);

// The fitted forms of the coefficients, rows c1..c10 (f) and c1..c11 (g).
float junctionFitF(const float* c, float x, float y);
float junctionFitG(const float* c, float x, float y);

}  // namespace kalvo
