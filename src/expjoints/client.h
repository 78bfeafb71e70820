#pragma once
// The engine's client of the expansion joint's outside analysis server: the instance it
// holds and what it keeps of its calls, and the client routines. The state belongs to the
// run (Engine::expjoints): a new run releases an instance the last run left and starts
// with no instance, no failure and no statuses.

#include <array>
#include <cstdint>
#include <span>

#include "core/records/analysisslots.h"
#include "platform/analysisserver/analysisserver.h"

namespace kalvo {

struct Engine;

class ExtJointClient {
  public:
    ExtJointClient() noexcept = default;
    ExtJointClient(const ExtJointClient&) = delete;
    ExtJointClient& operator=(const ExtJointClient&) = delete;
    ~ExtJointClient() {
        if (server != nullptr) server->release();
    }

    std::int64_t useCount = 0;           // 0 no instance, 1 an instance held
    AnalysisServer* server = nullptr;    // the instance, null when none is held
    std::int32_t failures = 0;           // failed creations and puts without an instance
    std::int32_t failedPuts = 0;         // puts whose status was not 0
    std::int32_t runResult = 0;          // what the run method returned
    std::array<std::int64_t, analysisslot::kInputs> putStatus{};  // of the last puts
    std::int64_t rowCount = 0;           // the row count of the last run that read one
    bool creationFailed = false;         // no further creation is tried in this run
};

// EJXOPN: creates the instance when none is held. A failed creation is not tried again
// within the run (one status-log line says so).
// EJXCLS: releases the instance held.
// EJXPUT: the 21 inputs of ExtJointInCom to the server, creating the instance when needed.
// Every routine below does nothing, and leaves its results and status, without an instance.
void EJXPUT(Engine& e);
void EJXCAL(Engine& e, std::int64_t& status);
void EJXSPR(Engine& e, double& value, std::int64_t& status);
void EJXCNT(Engine& e, std::int64_t& count, std::int64_t& status);
void EJXRID(Engine& e, std::int64_t row, std::int64_t& category, std::int64_t& status);
// The labels of a row, cut to the text's length or blank-padded to it.
void EJXNM1(Engine& e, std::int64_t row, std::span<char> text, std::int64_t& status);
void EJXNM2(Engine& e, std::int64_t row, std::span<char> text, std::int64_t& status);
void EJXV01(Engine& e, std::int64_t row, double& value, std::int64_t& status);
void EJXV02(Engine& e, std::int64_t row, double& value, std::int64_t& status);
void EJXV03(Engine& e, std::int64_t row, double& value, std::int64_t& status);
void EJXV04(Engine& e, std::int64_t row, double& value, std::int64_t& status);
void EJXV05(Engine& e, std::int64_t row, double& value, std::int64_t& status);
void EJXV06(Engine& e, std::int64_t row, double& value, std::int64_t& status);
void EJXV07(Engine& e, std::int64_t row, double& value, std::int64_t& status);
void EJXV08(Engine& e, std::int64_t row, double& value, std::int64_t& status);
void EJXV09(Engine& e, std::int64_t row, double& value, std::int64_t& status);
void EJXV10(Engine& e, std::int64_t row, double& value, std::int64_t& status);

}  // namespace kalvo
