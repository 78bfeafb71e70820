#pragma once
// An analysis server for the client's tests: it computes nothing, keeps every input put
// to it (by slot, in order) and returns the spring rate and the rows it was given.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/records/analysisslots.h"
#include "platform/analysisserver/analysisserver.h"

namespace kalvo::test {

struct TestAnalysisServer final : AnalysisServer {
    struct Row {
        std::int64_t category = 0;
        std::string label1, label2;
        std::array<double, 10> values{};
    };
    std::vector<Row> rows;
    std::optional<std::int64_t> count;  // the row count returned; none: the number of rows
    double springRate = 0.0;
    int releases = 0, runs = 0;
    std::vector<long> putSlots;
    std::map<long, double> doubles;
    std::map<long, std::int32_t> ints32;
    std::map<long, std::int64_t> ints64;

    void release() override { ++releases; }
    std::int32_t putDouble(long slot, double v) override { return put(slot, doubles, v); }
    std::int32_t putInt32(long slot, std::int32_t v) override { return put(slot, ints32, v); }
    std::int32_t putInt64(long slot, std::int64_t v) override { return put(slot, ints64, v); }
    std::int32_t getDouble(long, double& v) override {
        v = springRate;
        return kServerOk;
    }
    std::int32_t getInt64(long, std::int64_t& v) override {
        v = count.value_or(static_cast<std::int64_t>(rows.size()));
        return kServerOk;
    }
    std::int32_t invoke(long, std::int32_t& result) override {
        result = ++runs;
        return kServerOk;
    }
    std::int32_t getRowInt64(long, std::int64_t row, std::int64_t& v) override {
        if (!has(row)) return kServerNotAvailable;
        v = at(row).category;
        return kServerOk;
    }
    std::int32_t getRowDouble(long slot, std::int64_t row, double& v) override;
    std::int32_t getRowText(long slot, std::int64_t row, std::string& v) override;

  private:
    template <typename M, typename V>
    std::int32_t put(long slot, M& m, V v) {
        putSlots.push_back(slot);
        m[slot] = v;
        return kServerOk;
    }
    bool has(std::int64_t row) const {
        return row >= 1 && row <= static_cast<std::int64_t>(rows.size());
    }
    const Row& at(std::int64_t row) const { return rows[static_cast<std::size_t>(row - 1)]; }
};

// Values 1 to 10 by their slots, the labels by theirs.
inline std::int32_t TestAnalysisServer::getRowDouble(long slot, std::int64_t row, double& v) {
    if (!has(row)) return kServerNotAvailable;
    for (std::size_t j = 0; j < analysisslot::RowValue.size(); ++j)
        if (analysisslot::RowValue[j] == slot) {
            v = at(row).values[j];
            return kServerOk;
        }
    return kServerNotAvailable;
}

inline std::int32_t TestAnalysisServer::getRowText(long slot, std::int64_t row, std::string& v) {
    if (!has(row)) return kServerNotAvailable;
    v = slot == analysisslot::RowLabel1 ? at(row).label1 : at(row).label2;
    return kServerOk;
}

// Hands out its one server; `status` not 0 makes every creation fail.
struct TestAnalysisServers final : AnalysisServerFactory {
    TestAnalysisServer server;
    int creations = 0;
    std::int32_t status = kServerOk;
    std::int32_t create(AnalysisServer*& out) override {
        ++creations;
        out = status == kServerOk ? &server : nullptr;
        return status;
    }
};

}  // namespace kalvo::test
