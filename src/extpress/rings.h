#pragma once
// Stiffening rings of a shell cylinder under external pressure: a rectangular bar b x h
// on the outside of the shell, sized for the moment of inertia the ring spacing and the
// external pressure require, alone (Is = Do^2 Ls (t + As/Ls) A / 14) and with an effective
// shell strip of width 1.1 sqrt(Do ts) (I's = ... / 10.9).

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// STFRNG: sizes the rings of component 1 (the shell) or 127 (the kettle shell cylinder) on
// the cylinder's record in CompRecOut (ring words 120 to 151), stores the ring in the
// master cells of slot 184 (183) and posts messages 343 and 511 under the shell (the kettle
// shell cylinder) when a given ring is too small. Returns whether the ring holds (its moment
// of inertia alone or with its shell band reaches the one its spacing requires): only then
// does its spacing bound the shell's unsupported length.
bool STFRNG(Engine& e, std::int64_t component);

}  // namespace kalvo

namespace kalvo {

// RSTRNG: the stiffening-ring block of the external-pressure report (page "V_AC0067") from
// the shell's stored record in CompRecIn; a page code beginning with "D" starts a new page.
void RSTRNG(Engine& e, std::string_view pageCode, std::int64_t count1, std::int64_t count2);

}  // namespace kalvo
