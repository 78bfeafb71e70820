#pragma once
// The minimum design metal temperature of every component (ASME VIII-1 Part UCS): the steps
// of the MDMT pass that stand on their own. The pass itself, V_MNDTMP, is a step of the
// calculation section (closing/steps.h).

#include <string_view>

namespace kalvo {

struct Engine;

// MDMUNS: the exemption of a high-alloy steel or nickel alloy by its UNS number (six
// characters, "S30400"): -320 °F for the listed steels and nickel alloys of 0.10 % carbon or
// less (-155 °F with the low-carbon option, input 33), -55 °F above 0.10 %; duplex steels
// -20 °F up to 3/8 in thick (`thickness` in the run's length unit) and none thicker. The
// MDMT is set only where it is still 0 (a duplex steel sets it either way); an unlisted
// number leaves it.
void MDMUNS(Engine& e, std::string_view uns, float& mdmt, float thickness);

// MDMCVD: materials on exemption curve D whatever the other rules say.
void MDMCVD(long material, long& curve);

// MDMIMP: a material of an impact-tested grade: the temperature its grade is tested at
// (°F) when that is colder than `mdmt`, with curve code 0 (a fixed rule).
void MDMIMP(long material, float& mdmt, long& curve);

// PWHSID: `flag` set to 1 when component `slot` lies on a side whose PWHT the input gives
// (input 1740 the shell side, 1741 the tube side); left as it was otherwise.
void PWHSID(const Engine& e, long slot, float& flag);

}  // namespace kalvo
