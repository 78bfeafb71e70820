#pragma once
// Tube layout component loader: the two calls that the bundle step makes of the outside
// tube layout component. Each call loads the component of the installation's library
// (install folder, "XEQ/vandrel", ".DLL"), calls one entry point with the host's layout
// handle and releases the component again; nothing of it survives between calls.
//
// The handle and the install folder are those of the run's VIDIVED call: a run through
// RUVOZ has neither (handle 0, no folder), so its calls find no library component; a
// component that is no library of the installation (the engine's own) still answers.

#include <cstdint>
#include <span>
#include <string>

#include "platform/tubelayout/tubelayout.h"

namespace kalvo {

struct Engine;

// The result of a call that reached no component or no entry point, or whose release
// failed. The caller then keeps the layout of its own routines; nothing is reported.
inline constexpr std::int32_t kNoTubeLayout = -1;

// CallCreateTubeLayout: a new layout from the eight packed buffers; the component's
// result, or kNoTubeLayout with the buffers untouched.
std::int32_t CallCreateTubeLayout(Engine& e, const TubeLayoutBuffers& buffers);

// CallGetExistingTubeLayout: the layout kept under the host's handle into `buffer`; the
// component's result, or kNoTubeLayout with the buffer untouched.
std::int32_t CallGetExistingTubeLayout(Engine& e, std::span<float> buffer);

// The library path of the component; empty when the run has no install folder or the
// path would not fit its 255 characters (it is never cut into another name).
std::string TubeLayoutLibraryPath(const Engine& e);

}  // namespace kalvo
