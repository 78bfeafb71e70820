#pragma once
// The engine's own tube layout component: it lays the bundle of the eight packed buffers out
// with the internal layout, on an engine of its own, and returns the tube count and the
// bundle measures in buffer 7. The run's blocks are not touched; only its stored layout is
// read, to answer whether the job carries one.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/tubelayout/tubelayout.h"

namespace kalvo {

struct TubeLayout;
struct TubLayArgs;

class OwnTubeLayout final : public TubeLayoutComponent {
  public:
    // `stored`: the run's tube layout block, whose stored layout the component reports.
    explicit OwnTubeLayout(const TubeLayout& stored) : stored_(stored) {}

    bool hasCreateTubeLayout() const override { return true; }
    bool hasGetExistingTubeLayout() const override { return true; }
    // Lays the bundle out; result 0. An empty layout leaves element 14 without a value.
    std::int32_t createTubeLayout(std::int64_t handle, const TubeLayoutBuffers& buffers) override;
    // 1 into the buffer (and as result) when the job carries a stored layout, else 0.
    std::int32_t getExistingTubeLayout(std::int64_t handle, std::span<float> buffer) override;

  private:
    const TubeLayout& stored_;
};

// The locator of the engine's own component: any library path (or none) gives it.
class OwnTubeLayoutLocator final : public TubeLayoutLocator {
  public:
    explicit OwnTubeLayoutLocator(const TubeLayout& stored) : component_(stored) {}
    TubeLayoutComponent* load(std::string_view) override { return &component_; }
    bool release(TubeLayoutComponent&) override { return true; }
    bool fromLibrary() const override { return false; }

  private:
    OwnTubeLayout component_;
};

// The layout's arguments decoded from the eight buffers (lengths in inches; the no-value
// mark reads as 0).
TubLayArgs layoutArgsFromBuffers(const TubeLayoutBuffers& buffers);

}  // namespace kalvo
