#pragma once
// Input phase helpers.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/input_ids.h"
#include "run/input_state.h"

namespace kalvo {

struct Engine;

// KMAIN: the input phase of a run. A job input file that cannot be read whole (a record
// that does not read, more records than the reader takes, no application record) ends
// the phase on a fatal message, as insufficient input does.
void KMAIN(Engine& e);

// The fatal end of the input: the whole message in the status log (the reason the job did
// not run), the message on the host text line, the host notified; nothing after it runs on
// this input, and the run ends as one whose input was refused. The input phase ends so on a
// job it cannot read or that lacks data; the input assignment on a value no design may
// stand on (a design pressure below 0).
void RefuseInput(Engine& e, std::string_view message);

// The fatal message of a job input file the reader could not read whole, naming the line
// and the record where it could not go on.
std::string readFailureMessage(const ReaderState& r);

// The input cells that the input phase marks as not given before reading the job file,
// so that a cell the file did not give and a cell given as zero can be told apart.
inline constexpr std::array<long, 37> kNotGivenIds = {
    in::ShellSideCorrosion,
    in::TubeSideCorrosion,
    in::BellowsEndTangent,
    in::ExpJointCorrosion,
    in::ExpJointOuterKnuckle,
    in::ExpJointInnerKnuckle,
    in::ExpJointOuterCylThk,
    in::ExpJointInnerFlange,
    in::ExpJointOuterFlange,
    in::LugPadThickness,
    in::SupportBoltHoleDia,
    in::NotGivenKey1358,
    in::SaddleWearPlateThk,
    in::ShellSideTshCorrosion,
    in::TubeSideTshCorrosion,
    in::FrontTubeProjection,
    in::RearTubeProjection,
    in::LegWearPlateThk,
    in::SideOption189Shell,
    in::SideOption189Tube,
    in::FrontPartitionPressure,
    in::NotGivenKey3440,
    in::NotGivenKey3441,
    in::FloatingHeadFlangeCorrosion,
    in::NotGivenKey3443,
    in::NotGivenKey3444,
    in::NotGivenKey3445,
    in::NotGivenKey3446,
    in::NotGivenKey3447,
    in::BackingRingCorrosion,
    in::FrontTshShellRecess,
    in::FrontTshGrooveDepth,
    in::RearTshShellRecess,
    in::RearTshGrooveDepth,
    in::FrontTshWeldLand,
    in::FrontTshChannelRecess,
    in::RearTshWeldLand,
};

// What a cell of kNotGivenIds holds after the read when the job gave it as zero: the
// set-up reads it as "zero, as given" where a plain 0 means "not given, take the default".
inline constexpr float kGivenAsZero = -1.0f;

// NOTGIV: mode 0 marks the cells as not given (-32000) before the read; mode 1 resolves
// them after it (still -32000: 0; given as 0: -1; other values stay, and a key the job
// gave as -1 itself is remembered in e.input.keysGivenMinusOne). Other modes do nothing.
void NOTGIV(Engine& e, std::int64_t mode);

// Whether input `id` holds the input phase's mark of a key the job gave as zero (and not
// a -1 of the job's own, which no range takes).
bool heldAsGivenZero(const Engine& e, long id);

// The input hand-over file on `unit` (61, or 63 in the other hand-over mode): records 1
// to 3, and record 4 with the output texts when asked. False when a write failed.
bool writeInputHandover(Engine& e, std::int64_t unit, bool withOutputTexts);

}  // namespace kalvo
