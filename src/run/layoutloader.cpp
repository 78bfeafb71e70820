/*
 * Wraps each call to the tube layout component in its own load, entry check, call and release,
 * folding failures on that path into kNoTubeLayout so the caller needs only one test.
 */
#include "run/layoutloader.h"

#include "engine.h"

namespace kalvo {

namespace {

// Loads the component, checks for the entry point, calls it and releases the component.
template <typename Has, typename Call>
std::int32_t callComponent(Engine& e, Has hasEntry, Call call) {
    const std::string path = TubeLayoutLibraryPath(e);
    TubeLayoutLocator& locator = e.platform.tubeLayout();
    // An empty path stops only a locator that loads from a library; another kind is still asked to
    // load.
    if (path.empty() && locator.fromLibrary()) return kNoTubeLayout;
    TubeLayoutComponent* component = locator.load(path);
    if (component == nullptr) return kNoTubeLayout;
    if (!hasEntry(*component)) {
        locator.release(*component);
        return kNoTubeLayout;
    }
    const std::int32_t result = call(*component);
    // A failed release discards the result although the call has already run.
    return locator.release(*component) ? result : kNoTubeLayout;
}

}  // namespace

std::string TubeLayoutLibraryPath(const Engine& e) {
    const std::string& install = e.run.layoutInstallDir;
    if (install.empty()) return {};
    // No separator is added, so the folder must end in one. The suffix takes 15 characters,
    // leaving 240 of 255 for the folder.
    std::string path = install + "XEQ/vandrel.DLL";
    if (path.size() > files::kMaxPath) return {};
    return path;
}

std::int32_t CallCreateTubeLayout(Engine& e, const TubeLayoutBuffers& buffers) {
    const std::int64_t handle = e.run.layoutHandle;
    return callComponent(
        e, [](const TubeLayoutComponent& c) { return c.hasCreateTubeLayout(); },
        [&](TubeLayoutComponent& c) { return c.createTubeLayout(handle, buffers); });
}

std::int32_t CallGetExistingTubeLayout(Engine& e, std::span<float> buffer) {
    const std::int64_t handle = e.run.layoutHandle;
    return callComponent(
        e, [](const TubeLayoutComponent& c) { return c.hasGetExistingTubeLayout(); },
        [&](TubeLayoutComponent& c) { return c.getExistingTubeLayout(handle, buffer); });
}

}  // namespace kalvo
