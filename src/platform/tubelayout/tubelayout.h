#pragma once
// Tube layout component: an outside library (vandrel, in the installation's XEQ folder)
// that lays out the tubes of a bundle. It is loaded for one call, asked through one of its
// two entry points and released again; its results come back in the caller's buffers.
// The locator finds the component of a library path. The default locator knows no
// component; for a run in which the host installed none, the driver installs the engine's
// own component (it lays the bundle out with the engine's internal layout).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kalvo {

// The eight packed buffers of a new layout (single-precision words, lengths in metres);
// the component reads its input from them and writes its results into them.
inline constexpr std::size_t kTubeLayoutBuffers = 8;
using TubeLayoutBuffers = std::array<std::span<float>, kTubeLayoutBuffers>;

// One loaded component and the entry points it exports.
class TubeLayoutComponent {
  public:
    virtual ~TubeLayoutComponent() = default;
    virtual bool hasCreateTubeLayout() const = 0;
    virtual bool hasGetExistingTubeLayout() const = 0;
    // CreateTubeLayout(handle, buffer 1, ..., buffer 8).
    virtual std::int32_t createTubeLayout(std::int64_t handle,
                                          const TubeLayoutBuffers& buffers) = 0;
    // GetExistingTubeLayout(handle, buffer): the layout kept under the host's handle.
    virtual std::int32_t getExistingTubeLayout(std::int64_t handle, std::span<float> buffer) = 0;
};

class TubeLayoutLocator {
  public:
    virtual ~TubeLayoutLocator() = default;
    // Loads the component of the library at `libraryPath`; null when there is none.
    virtual TubeLayoutComponent* load(std::string_view libraryPath) = 0;
    // Releases a component that load returned; false when the release fails.
    virtual bool release(TubeLayoutComponent& component) = 0;
    // Whether the component is a library of the installation (found by its path); one that
    // is not answers runs without an install folder too.
    virtual bool fromLibrary() const { return true; }
};

// The default: no component; no library is loaded from the installation.
class NoTubeLayoutLocator final : public TubeLayoutLocator {
  public:
    TubeLayoutComponent* load(std::string_view) override { return nullptr; }
    bool release(TubeLayoutComponent&) override { return true; }
};

}  // namespace kalvo
