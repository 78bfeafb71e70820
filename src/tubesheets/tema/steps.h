#pragma once
// Tubesheet drivers: the step of the calculation section.
//
// Until a step is built its body is empty (empty_steps.cpp) and it changes no cell.

#include <cstdint>
#include <functional>

namespace kalvo {

struct Engine;

// V_TUBSHT: the tubesheet methods for the exchanger kind and design codes. `feedback` is
// set to 1 when the result asks for the heads to run again; the cells the driver tests
// after it are the expansion joint request, the shell and tubesheet diameter demands, the
// band demands and the fixed-thickness flags of the tubesheets (core/master.h). A load case
// that asked for fresh plates leaves the plate raised (raisePlate).
void V_TUBSHT(Engine& e, std::int64_t& feedback);

// From here on the run's design raises the plate (option 1 of input 147, "raise the
// tubesheet thickness"): the run's feedback value (Engine::tshFeedback) records it; the job's
// input 147 keeps its value, and every reader takes the option through the feedback value.
void raisePlate(Engine& e);

// Fixed-tubesheet design driver: front given net thickness, front shell-side allowance,
// front tube-side corrosion, rear given net thickness; out: front and rear TEMA thickness,
// front and rear code thickness; the loop-back flag.
void V_FXTSMA(Engine& e, float frontGiven, float frontShellAllow, float frontTubeCorr,
              float rearGiven, float& frontTema, float& rearTema, float& frontCode, float& rearCode,
              std::int64_t& feedback);
// RUVOZ-rule fixed-tubesheet driver: the given net thicknesses and allowances of both
// tubesheets, the code thicknesses (in and out); out: the RUVOZ-rule thicknesses.
void V_CFTSMA(Engine& e, float frontGiven, float frontShellAllow, float frontTubeCorr,
              float rearGiven, float rearShellAllow, float rearTubeCorr, float& frontCode,
              float& rearCode, float& frontRuvoz, float& rearRuvoz);
// Removable-bundle tubesheet driver: as V_FXTSMA with the rear allowances.
void V_STSTMA(Engine& e, float frontGiven, float frontShellAllow, float frontTubeCorr,
              float rearGiven, float rearShellAllow, float rearTubeCorr, float& frontTema,
              float& rearTema, float& frontCode, float& rearCode, std::int64_t& feedback);
// Tubesheet MAWP entry of one tubesheet: given net thickness, rounded TEMA thickness with
// allowances, tube-side allowance, shell-side allowance, component (11.0 or 12.0).
void TSMAWP(Engine& e, float given, float temaWithAllowances, float tubeAllow, float shellAllow,
            float component);
// RUVOZ-rule removable-bundle tubesheet driver: the thicknesses and allowances of both
// tubesheets, the code thicknesses (in and out); out: the RUVOZ-rule thicknesses.
void V_CRTSMA(Engine& e, float frontThk, float frontShellAllow, float frontTubeCorr, float rearThk,
              float rearShellAllow, float rearTubeCorr, float& frontCode, float& rearCode,
              float& frontRuvoz, float& rearRuvoz);
// Double tubesheet data.
void DBLTSH(Engine& e);
// TEMA tubesheet of a removable bundle: designs the tubesheet in hand (RunControl word 10:
// 11 front, 12 rear) from the removable-bundle work record (CompWork) into the result words
// of CompRecOut (core/records/tshstat.h), which the driver has cleared.
void V_STAT(Engine& e);
// V_STAT for plate `plate` of a U-tube double tubesheet (2 the shell-side plate, 1 the
// tube-side plate), each designed for its own side.
void V_STAT(Engine& e, std::int64_t plate);

// The drivers the tubesheet step calls; tshDrivers() holds the routines above, a test
// replaces some of them.
struct TshDrivers {
    std::function<void(Engine&, float, float, float, float, float&, float&, float&, float&,
                       std::int64_t&)>
        V_FXTSMA;
    std::function<void(Engine&, float, float, float, float, float, float, float&, float&, float&,
                       float&)>
        V_CFTSMA;
    std::function<void(Engine&, float, float, float, float, float, float, float&, float&, float&,
                       float&, std::int64_t&)>
        V_STSTMA;
    std::function<void(Engine&, float, float, float, float, float)> TSMAWP;
    std::function<void(Engine&, float, float, float, float, float, float, float&, float&, float&,
                       float&)>
        V_CRTSMA;
    std::function<void(Engine&)> DBLTSH;
};
TshDrivers tshDrivers();

// The tubesheet step with the given drivers.
void tubesheetStep(Engine& e, std::int64_t& feedback, const TshDrivers& drivers);

// TSADJD: the diameter of the element joined to tubesheet `component` (11 or 12), into
// the joined-diameter cell of that tubesheet; 0 when no source applies. For tubesheet 12
// of a removable bundle nothing is written.
void TSADJD(Engine& e, std::int64_t component);

}  // namespace kalvo
