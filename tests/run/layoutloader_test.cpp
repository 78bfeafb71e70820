// Tube layout component loader: the bundle step's two calls of the outside component.

#include "run/layoutloader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine.h"
#include "support/fakes/fake_tube_layout.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace layoutloader_test {

// An engine as a VIDIVED run leaves it: the host's handle and install folder kept.
struct Loader {
    test::RunTree tree;
    Engine& e = *tree.e;
    test::FakeTubeLayout component;
    std::array<float, 4> stored{};
    std::array<std::array<float, 3>, kTubeLayoutBuffers> packed{};

    Loader() {
        stored.fill(1.f);
        for (auto& b : packed) b.fill(1.f);
        e.run.layoutHandle = 123456789;
        e.run.layoutInstallDir = tree.inst;
        component.libraryPath = tree.inst + "XEQ/vandrel.DLL";
    }
    TubeLayoutBuffers buffers() {
        TubeLayoutBuffers b;
        for (std::size_t k = 0; k < b.size(); ++k) b[k] = packed[k];
        return b;
    }
    bool untouched() const {
        for (const auto& b : packed)
            for (float v : b)
                if (v != 1.f) return false;
        for (float v : stored)
            if (v != 1.f) return false;
        return true;
    }
};

TEST(TubeLayoutLoader, WithoutAComponentBothCallsGiveMinusOneAndTouchNothing) {
    Loader l;  // the default locator: no component in the installation
    EXPECT_EQ(CallGetExistingTubeLayout(l.e, l.stored), kNoTubeLayout);
    EXPECT_EQ(CallCreateTubeLayout(l.e, l.buffers()), kNoTubeLayout);
    EXPECT_TRUE(l.untouched());

    l.e.platform.setTubeLayout(&l.component);
    l.component.libraryPath = "/elsewhere/XEQ/vandrel.DLL";  // not this installation's
    EXPECT_EQ(CallGetExistingTubeLayout(l.e, l.stored), kNoTubeLayout);
    EXPECT_EQ(CallCreateTubeLayout(l.e, l.buffers()), kNoTubeLayout);
    EXPECT_TRUE(l.untouched());
    EXPECT_EQ(l.component.releases, 0) << "nothing loaded, nothing released";
    l.e.platform.setTubeLayout(nullptr);
}

TEST(TubeLayoutLoader, AMissingEntryPointGivesMinusOneAndTheComponentIsReleased) {
    Loader l;
    l.component.hasGetExisting = false;
    l.e.platform.setTubeLayout(&l.component);

    EXPECT_EQ(CallGetExistingTubeLayout(l.e, l.stored), kNoTubeLayout);
    EXPECT_TRUE(l.untouched());
    EXPECT_EQ(l.component.releases, 1);
    EXPECT_TRUE(l.component.calls.empty());

    EXPECT_EQ(CallCreateTubeLayout(l.e, l.buffers()), 7) << "the component's own result";
    EXPECT_EQ(l.component.calls, std::vector<std::string>{"create"});
    EXPECT_EQ(l.component.handles, std::vector<std::int64_t>{123456789});
    EXPECT_EQ(l.component.releases, 2) << "loaded and released around every call";
    for (const auto& b : l.packed) EXPECT_EQ(b[0], 42.f) << "the results come back in the buffers";
    EXPECT_EQ(l.component.loads, (std::vector<std::string>(2, l.tree.inst + "XEQ/vandrel.DLL")));
    l.e.platform.setTubeLayout(nullptr);
}

TEST(TubeLayoutLoader, AFailedReleaseGivesMinusOne) {
    Loader l;
    l.component.releaseFails = true;
    l.e.platform.setTubeLayout(&l.component);
    EXPECT_EQ(CallGetExistingTubeLayout(l.e, l.stored), kNoTubeLayout);
    EXPECT_EQ(l.component.calls, std::vector<std::string>{"existing"});
    l.e.platform.setTubeLayout(nullptr);
}

// Without an install folder (a RUVOZ run) or with one that leaves no room for the library
// name, no path is built and no library is asked for: a cut or relative path would name
// another file.
TEST(TubeLayoutLoader, NoPathNoComponent) {
    struct Case {
        const char* why;
        std::string install;
    };
    const Case kCases[] = {
        {"no install folder", ""},
        {"a path of 256 characters", "/" + std::string(239, 'i') + "/"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        Loader l;
        l.component.libraryPath.clear();  // any path would do
        l.e.platform.setTubeLayout(&l.component);
        l.e.run.layoutInstallDir = c.install;
        EXPECT_TRUE(TubeLayoutLibraryPath(l.e).empty());
        EXPECT_EQ(CallGetExistingTubeLayout(l.e, l.stored), kNoTubeLayout);
        EXPECT_EQ(CallCreateTubeLayout(l.e, l.buffers()), kNoTubeLayout);
        EXPECT_TRUE(l.component.loads.empty());
        EXPECT_TRUE(l.untouched());
        l.e.platform.setTubeLayout(nullptr);
    }
    // A component that is no library of the installation answers without an install folder.
    struct Builtin final : TubeLayoutLocator {
        test::FakeTubeLayout& inner;
        explicit Builtin(test::FakeTubeLayout& c) : inner(c) {}
        TubeLayoutComponent* load(std::string_view p) override { return inner.load(p); }
        bool release(TubeLayoutComponent& c) override { return inner.release(c); }
        bool fromLibrary() const override { return false; }
    };
    {
        Loader b;
        b.component.libraryPath.clear();
        Builtin builtin(b.component);
        b.e.platform.setTubeLayout(&builtin);
        b.e.run.layoutInstallDir.clear();
        EXPECT_EQ(CallCreateTubeLayout(b.e, b.buffers()), 7);
        EXPECT_EQ(b.component.calls, std::vector<std::string>{"create"});
        b.e.platform.setTubeLayout(nullptr);
    }
    // 255 characters still fit.
    Loader l;
    l.e.run.layoutInstallDir = "/" + std::string(238, 'i') + "/";
    EXPECT_EQ(TubeLayoutLibraryPath(l.e).size(), 255u);
}

}  // namespace layoutloader_test
}  // namespace
}  // namespace kalvo
