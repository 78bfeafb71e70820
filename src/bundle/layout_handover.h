#pragma once
// The hand-over of the bundle to the tube layout component: the eight packed buffers, their
// packing from the bundle step's record, and the call with the take-over of the component's
// tube count and bundle quantities.

#include <array>
#include <cstdint>
#include <span>

#include "core/records/layoutbuffers.h"
#include "platform/tubelayout/tubelayout.h"

namespace kalvo {

struct Engine;
struct TubeLayout;
struct LayoutCompData;
struct ShellNozzleLists;

// The eight buffers with their storage. Buffer 8 holds 8-byte integers; the component sees
// it as words of the same bytes.
struct LayoutBuffers {
    std::array<float, tlbuf::kSize1> b1{};
    std::array<float, tlbuf::kSize2> b2{};
    std::array<float, tlbuf::kSize3> b3{};
    std::array<float, tlbuf::kSize4> b4{};
    std::array<float, tlbuf::kNozzleRows * tlbuf::kNozzleRowSize> b5{};
    std::array<float, tlbuf::kSize6> b6{};
    std::array<float, tlbuf::kSize7> b7{};
    alignas(std::int64_t) std::array<float, 2 * tlbuf::kSize8> b8{};

    // Element n (from 1) of a real buffer.
    static float& at(std::span<float> buffer, long n) {
        return buffer[static_cast<std::size_t>(n - 1)];
    }
    static float get(std::span<const float> buffer, long n) {
        return buffer[static_cast<std::size_t>(n - 1)];
    }
    // Element n (from 1) of buffer 8.
    std::int64_t integer(long n) const;
    void setInteger(long n, std::int64_t value);
    // The buffers as the component receives them.
    TubeLayoutBuffers views();
};

// The bundle step's record for the component (the hole clearance included) from the cells,
// the layout and the shell nozzle lists; `uBendDiam` is the minimum U-bend diameter the step
// passed to the layout.
void fillLayoutCompData(Engine& e, const ShellNozzleLists& lists, float uBendDiam);

// TLPACK: packs the eight buffers from the record and the layout; every element of buffers
// 1 to 4 and 6 and elements 1 to 5 of each row of buffer 5 that is 0 or negative holds the
// no-value mark; buffer 7 holds the mark throughout.
void TLPACK(Engine& e, const LayoutCompData& d, const TubeLayout& b, LayoutBuffers& out);

// Asks the component for a stored layout, lets it create one when there is none, and takes
// over its tube count and bundle quantities when input 200 is 1. Returns whether the
// component was asked to create a layout.
bool handOverLayout(Engine& e, LayoutBuffers& buffers);

// The count check of the component: message 954 when the tube count differs from the
// component's (input 200 = 1).
void checkComponentTubeCount(Engine& e, const LayoutBuffers& buffers);

}  // namespace kalvo
