#pragma once
// Standard flanges of ASME B16.5 (NPS 1/2 to 24) and B16.47 (NPS 26 to 60): the pressure
// class that a flange material's pressure-temperature rating gives, and the standard
// dimensions of a flange by class, size and type. Ratings and dimensions come from the
// standard data files V_ANSIRT and V_ANSIDM; the neck tables of the long weld-neck nozzle
// flanges are constant data.

#include <array>
#include <cstdint>

#include "materials/stdtables_state.h"

namespace kalvo {

struct Engine;

// Class by rating. `classArg` in: a class number (150 to 2500), a class index (1 to 7:
// 150, 300, 400, 600, 900, 1500, 2500) or 0 or below for the automatic choice.
//   - Given class: `pressure` becomes the class's rating at `temperature` for the material
//     (in the job's pressure unit) and `classArg` the class number; a class that is none of
//     the seven keeps its value and rates 0.
//   - Automatic choice: `classArg` becomes the lowest class whose rating covers `pressure`
//     (400 taken as 600 when run control word 142 is 0); it stays as passed when none does.
// The material's B16.5 group is word 28 of its general data (group 1 when it has none under
// design codes 3 and 4, or with JIS materials); without a group nothing is looked up.
// Posts note 905 for material 7866 of group 5 under ASME rules.
void ANSCLS(Engine& e, float temperature, float& pressure, float materialNumber, float& classArg);

// Rating lookup of B16.5 material group `group` (record number of V_ANSIRT) at
// `temperature` (deg F; below 100 counts as 100, above 1500 changes nothing).
//   - `classIndex` above 0: `pressure` becomes the class's rating in psi, interpolated
//     linearly between the two rating temperatures around it; 0 when the class is not
//     rated at the upper one or the index is above 7.
//   - `classIndex` not above 0: it becomes the first class index whose rating reaches
//     `pressure` (classes not rated at the upper temperature skipped), 0 when none does.
// The record is read only when the group differs from the last one read in the run; a
// missing file or record rates every class 0.
void V_ANSIRT(Engine& e, float temperature, float& pressure, std::int64_t group, float& classIndex);

// Neck of a long weld-neck nozzle flange by class and size position (1 to 19 NPS 1/2 to
// 20, 21 NPS 24; NPS 22 and above have none), in the run's length unit: kind 15 sets the
// neck outside diameter and, when that is above 0, the bore; kind 16 sets the neck outside
// diameter (the flange outside diameter of the class). Class 400 and classes not in the
// tables take the class 150 row. Any other kind or position changes nothing.
void ANSFTB(Engine& e, float classNumber, std::int64_t sizePosition, float& bore,
            float& hubDiameter, float kind);

// Dimensions of a standard flange, all lengths in the run's length unit.
struct AnsiFlange {
    float outsideDiameter = 0.f;
    float boltCircle = 0.f;
    float boltHole = 0.f;
    float boltCount = 0.f;  // a count
    float boltDiameter = 0.f;
    float hubLength = 0.f;  // length through the hub of the flange type
    float thickness = 0.f;
    float hubDiameter = 0.f;
    float bore = 0.f;  // in and out: kept when no rule sets it
    float gasketOD = 0.f;
    std::array<float, 3> further{};      // record values 14 to 16 (not used by the callers)
    std::array<float, 3> gasketWidth{};  // gasket kinds 1 (flat ring), 2 (spiral wound),
                                         //   3 (ring joint)
};

// Standard flange of class `classNumber` for a pipe, neck or cylinder of outside diameter
// `diameter` (run's length unit), flange type code 50 to 57 (50-52 slip-on, threaded and
// socket-weld, 53 lap joint, 54 weld neck, 55 to 57 long weld-neck forms). The diameter
// must lie within 2 % of a standard pipe outside diameter; series B of B16.47 is taken for
// NPS 26 to 60 when label word 139 is 2. No size, class or record: message 110 (109 for a
// diameter above 60 in outside design code 3) and every output 0.
void ANSF(Engine& e, float classNumber, float diameter, float typeCode, AnsiFlange& f);

// One data record of V_ANSIDM: the flange of series `series` ('B': B16.47 series B, else
// B16.5 or series A), of the first file class at or above `classNumber` and the first file
// size at or above `nominalSize` (within 1 %). Returns 0 and the 23 values (inches, the
// bolt count a count) when the record exists, 1 otherwise with `values` untouched.
std::int64_t ANSDRD(Engine& e, char series, float classNumber, float nominalSize,
                    std::array<float, kDimensionRecordValues>& values);

}  // namespace kalvo
