#pragma once
// A chart file of the external-pressure material charts written in a test: the curves of
// one chart record (parameter, modulus and the (A, B) points of each curve).

#include <cstdint>
#include <utility>
#include <vector>

#include "support/record_writer.h"

namespace kalvo::test {

// One curve of a test chart: parameter, modulus (10^6 psi), (A, B) points.
struct TestCurve {
    float parameter, modulus;
    std::vector<std::pair<float, float>> points;
};

// Writes record `record` of an 85-record chart file with the curves (and the curve count
// `count`, the curves' own number unless given).
inline void writeChart(RecordWriter& w, std::size_t record, const std::vector<TestCurve>& curves,
                       float bLimit = 0.f, int count = -1) {
    std::size_t at = 1;
    for (std::size_t k = 0; k < curves.size(); ++k) {
        for (const auto& [a, b] : curves[k].points) {
            w.real(record, at, a);
            w.real(record, 120 + at, b);
            ++at;
        }
        w.real(record, 241 + k, curves[k].parameter);
        w.real(record, 251 + k, curves[k].modulus);
        w.int32(record, 262 + k, static_cast<std::int32_t>(curves[k].points.size()));
    }
    w.int32(record, 261, count >= 0 ? count : static_cast<std::int32_t>(curves.size()));
    w.real(record, 272, bLimit);
}

}  // namespace kalvo::test
