// Opening the drawing library on first use: by its full path in the folder of the module
// that holds this code, as the dynamic loader itself records that module's path. No search
// path is consulted: neither the library search path of the process nor the current folder
// can put another library in its place.

#include "platform/graphics/drawing_library.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

namespace kalvo {

namespace {

// The folder (ending with "/") of the module that holds this code: libkalvo.so, or the
// program it is linked into. Empty when it is not known as a full path.
std::string ownFolder() {
    Dl_info info{};
    link_map* map = nullptr;
    if (::dladdr1(reinterpret_cast<const void*>(&ownFolder), &info, reinterpret_cast<void**>(&map),
                  RTLD_DL_LINKMAP) == 0 ||
        map == nullptr || map->l_name == nullptr)
        return {};
    std::string path = map->l_name;
    if (path.empty()) {
        // The program itself, which the loader knows by the name it was started with (maybe
        // relative to a folder left since): the kernel's link to its file instead.
        std::array<char, 4096> buf{};
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buf.size()) return {};
        path.assign(buf.data(), static_cast<std::size_t>(n));
    }
    // A library opened by a relative name: the folder it was found from is not known.
    if (path.front() != '/') return {};
    return path.substr(0, path.rfind('/') + 1);
}

struct Loaded {
    const DrawingLibrary* library = nullptr;
    std::string failure;  // why there is none
};

// The library once loaded; read without a lock by the release of the caches.
std::atomic<const DrawingLibrary*> gLoaded{nullptr};

Loaded load() {
    const std::string folder = ownFolder();
    if (folder.empty()) return {nullptr, "the folder of the engine library is not known"};
    const std::string path = folder + kDrawingLibraryFile;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = ::dlerror();
        return {nullptr, why != nullptr ? std::string(why) : path + ": cannot be opened"};
    }
    const auto entry = reinterpret_cast<DrawingLibraryEntry>(::dlsym(handle, kDrawingLibraryEntry));
    const DrawingLibrary* library = entry != nullptr ? entry() : nullptr;
    if (library == nullptr || library->interfaceVersion != kDrawingLibraryInterface ||
        library->buildVersion == nullptr || std::strcmp(library->buildVersion, KALVO_VERSION) != 0 ||
        library->open == nullptr || library->releaseCaches == nullptr) {
        ::dlclose(handle);
        return {nullptr, path + ": not the drawing library of this engine (version " KALVO_VERSION ")"};
    }
    // The library stays loaded for the life of the process: its canvases may outlive any
    // one call, and the drawing libraries it brings in keep process-wide tables.
    gLoaded.store(library);
    return {library, {}};
}

const Loaded& drawingLibrary() {
    static const Loaded loaded = load();
    return loaded;
}

}  // namespace

std::unique_ptr<DrawingCanvas> openDrawingCanvas(DrawingTarget target, std::int32_t width,
                                                 std::int32_t height, std::string path,
                                                 double unitsPerInch, DrawingCanvas::StatusLog log) {
    if (target == DrawingTarget::Png && std::int64_t{width} * height > kMostImagePixels) {
        if (log)
            log("An image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is more than " +
                std::to_string(kMostImagePixels) + " pixels; not made");
        return nullptr;
    }
    const Loaded& d = drawingLibrary();
    if (d.library == nullptr) {
        if (log) log("Drawing library not loaded: " + d.failure);
        return nullptr;
    }
    return std::unique_ptr<DrawingCanvas>(d.library->open(target, width, height, path, unitsPerInch, log));
}

void releaseDrawingCaches() {
    if (const DrawingLibrary* library = gLoaded.load()) library->releaseCaches();
}

}  // namespace kalvo
