#pragma once
// The expansion-joint steps that the tubesheet designs call: the flanged-and-flued joint
// design, the opening, running and release of the external joint analysis component, and
// the reading of what one run of that component returned.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;

// The arguments of the flanged-and-flued expansion-joint design EXJDES_New, in their order.
// Lengths in the run's length unit, pressures in its pressure unit.
struct FlangedJointArgs {
    float shellOD = 0.f, shellThickness = 0.f;
    float outsideDiameter = 0.f;     // Dej
    float outsideDiameterMax = 0.f;  // Dej,max
    float thickness = 0.f;           // tj
    float outerThickness = 0.f;      // outer-cylinder thickness
    std::array<float, 8> dimensions{};  // the joint dimensions of work words 62 to 69
    float shellModulus = 0.f;        // Es, 10^6 of the pressure unit
    float elements = 0.f;            // n
    float shellPressure = 0.f, tubePressure = 0.f;
    std::array<float, 2> pd{}, psEff{}, ptEff{};  // Pd, Ps', Pt' of conditions 2 and 4
    // Out: the inside diameters and spring rates (uncorroded, corroded), the failure flags of
    // condition 2 and of condition 4, and the two values kept in the tubesheet record.
    std::array<float, 2> insideDiameter{}, springRate{};
    std::array<std::array<float, 6>, 2> flags{};
    float value44 = 0.f, value87 = 0.f;
};

// EXJDES_New, EJXOPN, EJXCLS: the flanged-and-flued joint design and the opening and
// release of the in-process analysis component (expjoints/client.h).
void EXJDES_New(Engine& e, FlangedJointArgs& a);
void EJXOPN(Engine& e);
void EJXCLS(Engine& e);

// EJXRUN: one run of the external joint analysis for `set` (1 corroded, 2 new): input 20 of
// the component = 2, the inputs put, the run, then the component's spring rate into
// ExtJointInCom words 15-16 and its row count into ExtJointResCom header word 2, with the
// rows themselves when `rowsFlag` is not 1. Without a server instance (none could be
// created) the spring rate stays as it was and the count is the last one read (0 in a new
// run: message 896 for component 117).
void EJXRUN(Engine& e, long set, long rowsFlag);

// A double of the external joint analysis in single precision: a value that is no number or
// lies beyond the single-precision range gives 0.
float jointSingle(double v);

// One row as the external joint analysis returns it.
struct JointRowResult {
    std::int16_t type = 0;
    std::string_view text1, text2;
    std::array<double, 10> values{};
};

// Stores what one run of the external joint analysis returned into e.expjoints: the spring
// rate (ExtJointInCom words 15-16) and the row count (header word 2 of ExtJointResCom);
// no rows posts message 896 for component 117 (the current component is put back). With
// `rowsFlag` 0 the rows of `set` are cleared and then filled: type, texts (cut to 60
// characters) and values (a value that is no number or lies beyond the single-precision
// range is stored as 0). More than 50 rows: the first 50 are kept, the count says 50 and a
// status-log line tells how many came. A set outside 1 and 2 stores no rows.
void storeJointRun(Engine& e, long set, long rowsFlag, double springRate,
                   std::span<const JointRowResult> rows);
// The two halves of it: the row count of a run (0 to 50 kept, the message and the
// status-log line as above; the kept count returned), and the rows of `set` (all 50 cleared,
// then the first 50 of `rows` stored).
long storeJointCount(Engine& e, std::int64_t returned);
void storeJointRows(Engine& e, long set, std::span<const JointRowResult> rows);

}  // namespace kalvo
