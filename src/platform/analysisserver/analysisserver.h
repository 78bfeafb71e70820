#pragma once
// The in-process analysis component of a flanged-and-flued expansion joint: an outside
// server that takes the joint's inputs, runs, and returns the joint's axial spring rate and
// a table of result rows. The engine addresses its properties and methods by slot number
// of the server's function table (core/records/analysisslots.h); every call returns the
// server's 32-bit status, 0 for success, and leaves its result alone on failure.
//
// The factory creates one instance per request. The default factory, on every platform,
// knows no server: its creation fails, and the engine then runs without the outside
// analysis (a warning, the old spring rate). A host or a test installs its own.

#include <cstdint>
#include <string>

namespace kalvo {

// Statuses of a server call, as the server's platform gives them.
inline constexpr std::int32_t kServerOk = 0;
inline constexpr std::int32_t kServerNotAvailable = static_cast<std::int32_t>(0x80040154u);

class AnalysisServer {
  public:
    virtual ~AnalysisServer() = default;
    // The caller is done with the instance (slot 2 of the function table); the server frees
    // itself or hands itself back to its factory. No call follows.
    virtual void release() = 0;

    // A property put: a double, a 32-bit or a 64-bit integer.
    virtual std::int32_t putDouble(long slot, double value) = 0;
    virtual std::int32_t putInt32(long slot, std::int32_t value) = 0;
    virtual std::int32_t putInt64(long slot, std::int64_t value) = 0;
    // A property get with one result.
    virtual std::int32_t getDouble(long slot, double& value) = 0;
    virtual std::int32_t getInt64(long slot, std::int64_t& value) = 0;
    // A method with one 32-bit result.
    virtual std::int32_t invoke(long slot, std::int32_t& result) = 0;
    // An indexed get of row `row` (from 1): an integer, a double or a text.
    virtual std::int32_t getRowInt64(long slot, std::int64_t row, std::int64_t& value) = 0;
    virtual std::int32_t getRowDouble(long slot, std::int64_t row, double& value) = 0;
    virtual std::int32_t getRowText(long slot, std::int64_t row, std::string& value) = 0;
};

class AnalysisServerFactory {
  public:
    virtual ~AnalysisServerFactory() = default;
    // Creates an instance into `server` and returns 0, or returns a non-zero status and
    // leaves `server` null.
    virtual std::int32_t create(AnalysisServer*& server) = 0;
};

// The default: no server is installed, every creation fails.
class NoAnalysisServerFactory final : public AnalysisServerFactory {
  public:
    std::int32_t create(AnalysisServer*& server) override {
        server = nullptr;
        return kServerNotAvailable;
    }
};

}  // namespace kalvo
