#pragma once
// Tube-to-tubesheet joints: the allowable joint loads of the ten joint types, the interface
// pressures of an expanded joint and the comparison with the calculated joint load.

#include <array>

namespace kalvo {

struct Engine;
struct TshJointCom;

// The arguments of TJLOAD, in their order. Lengths in the run's length unit, stresses in its
// stress unit; "in/out" values are written back.
struct TubeJointArgs {
    float jointType = 0.f;      // joint type code 1 to 10 (another code takes entry 8)
    float tubeOD = 0.f;         // do
    float wall = 0.f;           // t
    float fy = 0.f;             // yield ratio, the smaller of Sys/Syt and 1
    float tubeYield = 0.f;      // Syt
    float tshYield = 0.f;       // Sys
    float fe = 0.f;             // in/out: 1 when not above 0; min(Le/do, 1) for types 1 and 6
    float allowable = 0.f;      // tube allowable stress Sa
    float area = 0.f;           // out: At
    std::array<float, 10> frUntested{};    // out, by table entry
    std::array<float, 10> loadUntested{};  // out, by table entry
    float load = 0.f;           // calculated joint load
    std::array<float, 10> loadTested{};    // out
    std::array<float, 10> frTested{};      // out
    float overUntested = 0.f;   // out: 1 when the load exceeds the selected untested allowable
    float overTested = 0.f;     // out: 1 when it exceeds the selected tested allowable
    float temperature = 0.f;    // in/out: T; not above 0: the tube-side, then the shell-side
                                //   design temperature
    float expandedLength = 0.f;  // Le
    float friction = 0.f;       // in/out: mu; input 1687 when above 0, 0.5 when not above 0
};

// TJLOAD: the joint loads of the tube in hand into `a` and the joint block `j`, with the
// interface-pressure messages for the current component (RunControl word 10). A method code
// outside 0 to 4 is taken as 0; a term that cannot be formed (a wall of half the diameter or
// more, moduli or denominators of 0, no friction length) is 0 and a first interface pressure
// of 0 or less gives fT = 1, each with a status-log line.
void TJLOAD(Engine& e, TshJointCom& j, TubeJointArgs& a);

}  // namespace kalvo
