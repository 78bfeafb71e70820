#pragma once
// A tube layout component that a test installs as the library of one path: it records
// every load, call and release, and answers with a given result.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tubelayout/tubelayout.h"

namespace kalvo::test {

struct FakeTubeLayout final : TubeLayoutLocator, TubeLayoutComponent {
    std::string libraryPath;  // the one path that has this component (empty: any path)
    bool hasCreate = true;
    bool hasGetExisting = true;
    bool releaseFails = false;
    std::int32_t result = 7;  // answered by both entry points
    float written = 42.f;     // written into the first word of every buffer a call gets

    std::vector<std::string> loads;  // every path asked for
    int releases = 0;
    std::vector<std::string> calls;  // "create" or "existing"
    std::vector<std::int64_t> handles;

    TubeLayoutComponent* load(std::string_view path) override {
        loads.emplace_back(path);
        return libraryPath.empty() || path == libraryPath ? this : nullptr;
    }
    bool release(TubeLayoutComponent&) override {
        ++releases;
        return !releaseFails;
    }
    bool hasCreateTubeLayout() const override { return hasCreate; }
    bool hasGetExistingTubeLayout() const override { return hasGetExisting; }
    std::int32_t createTubeLayout(std::int64_t handle, const TubeLayoutBuffers& b) override {
        calls.emplace_back("create");
        handles.push_back(handle);
        for (std::span<float> s : b)
            if (!s.empty()) s[0] = written;
        return result;
    }
    std::int32_t getExistingTubeLayout(std::int64_t handle, std::span<float> b) override {
        calls.emplace_back("existing");
        handles.push_back(handle);
        if (!b.empty()) b[0] = written;
        return result;
    }
};

}  // namespace kalvo::test
