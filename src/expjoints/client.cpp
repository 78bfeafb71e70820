// The engine's client of the expansion joint's outside analysis server: it creates and
// releases the instance, puts the 21 inputs of the joint, runs the analysis and reads back
// the joint's spring rate and its result rows for one set (1 corroded, 2 new).

#include "expjoints/client.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/records/analysisslots.h"
#include "core/records/extjoint.h"
#include "engine.h"
#include "expjoints/steps.h"
#include "run/hostcalls.h"
#include "core/words.h"

namespace kalvo {
namespace {

namespace xj = extjoint;
namespace slot = analysisslot;

// Drives the analysis server through one instance held in the engine's client state. EJXRUN is the
// full path: it puts the inputs, invokes the run, reads the row count and spring rate, then reads
// the rows and stores them for one set. EJXPUT creates the instance on demand, and the readers
// depend on held() and do nothing without one. A failed creation is remembered, so later calls
// pass through quickly and leave their outputs as they were.
constexpr std::int64_t kStatusLevel = 1;
// The mode value that makes EJXRUN stop before reading rows.
constexpr long kRatesOnly = 1;

ExtJointClient& client(Engine& e) { return e.expjoints.client; }

// The instance, or null when none is held.
AnalysisServer* held(Engine& e) {
    ExtJointClient& c = client(e);
    // The use count is the gate, so a pointer is handed out just while the count says an instance
    // is held.
    return c.useCount > 0 ? c.server : nullptr;
}

// On a failed read the text is left alone, which is why EJXRUN blanks both labels beforehand.
void rowText(Engine& e, long s, std::int64_t row, std::span<char> text, std::int64_t& status) {
    AnalysisServer* server = held(e);
    if (server == nullptr) return;
    std::string got;
    status = server->getRowText(s, row, got);
    if (status != kServerOk) return;
    // The shorter length wins: a 3-character label in a 5-character text is copied whole and
    // followed by 2 blanks, while a 9-character one loses its last 4.
    const std::size_t n = std::min(got.size(), text.size());
    std::copy_n(got.begin(), n, text.begin());
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(n), text.end(), ' ');
}

// Value numbers j run from 1, while the slot table is indexed from 0.
void rowValue(Engine& e, long j, std::int64_t row, double& value, std::int64_t& status) {
    AnalysisServer* server = held(e);
    if (server == nullptr) return;
    status = server->getRowDouble(slot::RowValue[static_cast<std::size_t>(j - 1)], row, value);
}

using ValueReader = void (*)(Engine&, std::int64_t, double&, std::int64_t&);
// Order matters: entry 0 reads value 1, and EJXRUN stores each entry's result at the same index.
constexpr ValueReader kValueReaders[xj::kValues] = {EJXV01, EJXV02, EJXV03, EJXV04, EJXV05,
                                                    EJXV06, EJXV07, EJXV08, EJXV09, EJXV10};

// A category number that no 16-bit integer holds is stored as 0 (no category).
std::int16_t category16(std::int64_t v) {
    // 32767 is kept, while 40000 becomes 0 instead of wrapping to a negative category.
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(v);
}

}  // namespace

// Because it returns when an instance is held, the use count does not rise above 1 here.
void EJXOPN(Engine& e) {
    ExtJointClient& c = client(e);
    if (c.useCount > 0 || c.creationFailed) return;
    AnalysisServer* server = nullptr;
    const std::int32_t status = e.platform.analysisServers().create(server);
    // Success needs both a zero status and a pointer; anything else takes the failure path below.
    if (status == kServerOk && server != nullptr) {
        c.server = server;
        ++c.useCount;
        return;
    }
    // A success code other than 0 may still hand over an instance: it is not used.
    if (server != nullptr) server->release();
    ++c.failures;
    // Set before the log line; the test at the top then stops further attempts, so the line
    // appears once.
    c.creationFailed = true;
    hostStatusLine(e, kStatusLevel,
                   format("joint analysis server not created (status %08X): the joint is "
                          "analysed without it in this run",
                          static_cast<unsigned>(status)));
}

void EJXCLS(Engine& e) {
    ExtJointClient& c = client(e);
    if (c.useCount <= 0) return;
    if (c.server != nullptr) c.server->release();
    // Count and pointer are cleared together, so a second call does nothing and the destructor
    // does not release the instance again. The creation-failed flag is not touched.
    c.useCount = 0;
    c.server = nullptr;
}

void EJXPUT(Engine& e) {
    ExtJointClient& c = client(e);
    if (c.useCount <= 0) EJXOPN(e);
    if (c.useCount != 1 || c.server == nullptr) {
        // This adds to the failure EJXOPN counts itself: the first put with a failing creation
        // raises the counter by 2, each later one by 1. The put statuses of an earlier call stay.
        ++c.failures;
        return;
    }
    const ExtJointInCom& in = e.expjoints.extJointIn;
    // A failed put does not end the loop; the remaining inputs are still sent and each status is
    // kept by table position.
    for (std::size_t i = 0; i < slot::InputPuts.size(); ++i) {
        const slot::InputPut& p = slot::InputPuts[i];
        const long word = xj::InPlace(p.place);
        std::int32_t status = kServerOk;
        // The kind picks both the typed read from the input block and the matching server call, so
        // the two must agree with the slot.
        switch (p.kind) {
            case slot::PutKind::Int32: status = c.server->putInt32(p.slot, in.int4(word)); break;
            case slot::PutKind::Int64: status = c.server->putInt64(p.slot, in.int8(word)); break;
            case slot::PutKind::Double: status = c.server->putDouble(p.slot, in.real8(word)); break;
        }
        c.putStatus[i] = status;
    }
    // The statuses describe the latest puts, but this counter adds up over calls.
    for (const std::int64_t s : c.putStatus)
        if (s != kServerOk) ++c.failedPuts;
}

void EJXCAL(Engine& e, std::int64_t& status) {
    AnalysisServer* server = held(e);
    if (server == nullptr) return;
    // Two outcomes are kept apart: status tells how the call went, runResult what the method
    // returned.
    status = server->invoke(slot::Run, client(e).runResult);
}

void EJXSPR(Engine& e, double& value, std::int64_t& status) {
    AnalysisServer* server = held(e);
    if (server == nullptr) return;
    status = server->getDouble(slot::SpringRate, value);
}

void EJXCNT(Engine& e, std::int64_t& count, std::int64_t& status) {
    AnalysisServer* server = held(e);
    if (server == nullptr) return;
    status = server->getInt64(slot::RowCount, count);
}

void EJXRID(Engine& e, std::int64_t row, std::int64_t& category, std::int64_t& status) {
    AnalysisServer* server = held(e);
    if (server == nullptr) return;
    status = server->getRowInt64(slot::RowCategory, row, category);
}

void EJXNM1(Engine& e, std::int64_t row, std::span<char> text, std::int64_t& status) {
    rowText(e, slot::RowLabel1, row, text, status);
}
void EJXNM2(Engine& e, std::int64_t row, std::span<char> text, std::int64_t& status) {
    rowText(e, slot::RowLabel2, row, text, status);
}

void EJXV01(Engine& e, std::int64_t r, double& v, std::int64_t& s) { rowValue(e, 1, r, v, s); }
void EJXV02(Engine& e, std::int64_t r, double& v, std::int64_t& s) { rowValue(e, 2, r, v, s); }
void EJXV03(Engine& e, std::int64_t r, double& v, std::int64_t& s) { rowValue(e, 3, r, v, s); }
void EJXV04(Engine& e, std::int64_t r, double& v, std::int64_t& s) { rowValue(e, 4, r, v, s); }
void EJXV05(Engine& e, std::int64_t r, double& v, std::int64_t& s) { rowValue(e, 5, r, v, s); }
void EJXV06(Engine& e, std::int64_t r, double& v, std::int64_t& s) { rowValue(e, 6, r, v, s); }
void EJXV07(Engine& e, std::int64_t r, double& v, std::int64_t& s) { rowValue(e, 7, r, v, s); }
void EJXV08(Engine& e, std::int64_t r, double& v, std::int64_t& s) { rowValue(e, 8, r, v, s); }
void EJXV09(Engine& e, std::int64_t r, double& v, std::int64_t& s) { rowValue(e, 9, r, v, s); }
void EJXV10(Engine& e, std::int64_t r, double& v, std::int64_t& s) { rowValue(e, 10, r, v, s); }

void EJXRUN(Engine& e, long set, long mode) {
    ExtJointClient& c = client(e);
    ExtJointInCom& in = e.expjoints.extJointIn;
    // Must be set before EJXPUT, which sends the input block as it stands.
    in.setInt4(xj::InRunMode, xj::kRunMode);
    EJXPUT(e);
    std::int64_t status = 0;
    EJXCAL(e, status);
    EJXCNT(e, c.rowCount, status);
    // The count returned here, not the server's own, sizes the buffers and bounds the loop below.
    const long n = storeJointCount(e, c.rowCount);
    // Starts from the stored rate, so a finite one survives when no instance answers.
    double rate = in.real8(xj::InSpringRate);
    EJXSPR(e, rate, status);
    // An infinite or NaN rate is stored as 0 to keep it out of later arithmetic.
    in.setReal8(xj::InSpringRate, std::isfinite(rate) ? rate : 0.0);
    // The count and the rate are already stored at this point; just the rows are skipped.
    if (mode == kRatesOnly || held(e) == nullptr || set < 1 || set > xj::kSets) return;

    struct Read {
        std::int64_t category = 0;
        std::array<char, xj::kTextLength> label1{}, label2{};
    };
    std::vector<Read> read(static_cast<std::size_t>(n));
    std::vector<JointRowResult> rows(static_cast<std::size_t>(n));
    for (long i = 1; i <= n; ++i) {
        // The server numbers rows from 1, the vectors from 0.
        const std::int64_t row = i;
        Read& r = read[static_cast<std::size_t>(i - 1)];
        JointRowResult& out = rows[static_cast<std::size_t>(i - 1)];
        r.label1.fill(' ');
        r.label2.fill(' ');
        EJXRID(e, row, r.category, status);
        EJXNM1(e, row, r.label1, status);
        EJXNM2(e, row, r.label2, status);
        for (long j = 1; j <= xj::kValues; ++j)
            kValueReaders[j - 1](e, row, out.values[static_cast<std::size_t>(j - 1)], status);
        out.type = category16(r.category);
        out.text1 = std::string_view(r.label1.data(), r.label1.size());
        out.text2 = std::string_view(r.label2.data(), r.label2.size());
    }
    // Handed over in one call, after the last row has been read.
    storeJointRows(e, set, rows);
}

}  // namespace kalvo
