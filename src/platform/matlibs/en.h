#pragma once
// The EN material library (Tallind): properties of the materials 24000 to 26999. Status 0
// is an answer; any other status sends the request on to the databank files (which hold
// no such numbers), so a material the library does not hold gives status 1.
//
// The engine's own library reads this project's EN library databank (the materials area
// installs it when no other library is set); a test installs a fake in its place.

#include "platform/matlibs/matlib.h"

namespace kalvo {

class Tallind : public MaterialLibrary {};

}  // namespace kalvo
