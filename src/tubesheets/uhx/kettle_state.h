#pragma once
// What the kettle shell model and the evaluation of the external joint analysis keep
// within a run (core/records/kettleshell.h for the word layouts).

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/block.h"
#include "core/records/kettleshell.h"

namespace kalvo {

// The recheck of the reducer's two cone-to-cylinder junctions under the load-case pressures.
struct KettleJunctionState {
    static constexpr std::size_t kJunctions = 2;  // large end, small end
    static constexpr std::size_t kKeptValues = 6;  // cells of a junction slot kept per junction
    static constexpr std::size_t kBufferSize = 500;
    // JunctionSaveCom: the junction cells as the conical-transition design left them, taken
    // at the first swap of the run (saved 1) and put back at every later one.
    std::int64_t saved = 0;
    std::array<long, kJunctions> junctions{};
    std::array<std::array<float, kKeptValues>, kJunctions> cells{};
    // JunctionResRec: the result record of the last junction check.
    Block<float, kettleshell::kJunctionRecordSize, "JunctionResRec"> record{};
    // CompRecIn, CompWork and CompRecOut, held while the checks use the buffers.
    Block<float, kBufferSize, "JunctionCopyIn"> keptIn{};
    Block<float, kBufferSize, "JunctionCopyWork"> keptWork{};
    Block<float, kBufferSize, "JunctionCopyOut"> keptOut{};
};

struct KettleModelState {
    // FixTshShellCom: the values of the last kettle-model call, and the fixed analysis's
    // case records past them.
    Block<float, kettleshell::kSize, "FixTshShellCom"> shell{};
    // KettleShellCom: element (array, condition).
    Block<float, kettleshell::kArrays * kettleshell::kConditions, "KettleShellCom"> perCondition{};
    // The default kettle cylinder length of the last condition-2 call (0: none yet).
    float rememberedCylinderLength = 0.f;
    // The allowable of the last joint row of type 1 to 7 that the evaluation met.
    float previousAllowable = 0.f;
    // Set once the log has said that the kettle parts give the model no spring rate: the
    // model runs in every load case and thickness step, the line once a run.
    bool noRateReported = false;
    // The junction recheck of the fixed analysis.
    KettleJunctionState junction{};

    float& byCondition(long array, long condition) {
        if (condition < 1 || condition > kettleshell::kConditions)
            blockIndexFault("KettleShellCom", condition);
        return perCondition((array - 1) * kettleshell::kConditions + condition);
    }
    std::int64_t limitsFlag() const {
        std::int64_t v = 0;
        std::memcpy(&v, &shell(kettleshell::LimitsFlag), sizeof v);
        return v;
    }
    void setLimitsFlag(std::int64_t flag) {
        shell(kettleshell::LimitsFlag + 1);  // both words lie inside the block
        std::memcpy(&shell(kettleshell::LimitsFlag), &flag, sizeof flag);
    }
};

}  // namespace kalvo
