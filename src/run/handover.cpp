/*
 * Writes hand-over work files: connects a temporary-folder unit, writes the given records in order
 * until one fails, then releases the unit.
 */
#include "run/handover.h"

#include <string>

#include "engine.h"
#include "run/filelayer.h"

namespace kalvo {

bool writeHandover(Engine& e, std::int64_t unit, std::int64_t recordLength,
                   std::string_view openCode, std::initializer_list<HandoverRecord> records) {
    // For "TMP", FILOPN ignores this label and builds the name from run identifier and unit, such
    // as AB12CD63.TMP.
    const std::string label = "FORT" + std::to_string(unit);
    bool ok = FILOPN(e, 1, unit, label, "TMP", 3, recordLength, 0, openCode) == 0;
    for (const auto& pieces : records) {
        if (!ok) break;
        ok = e.files.units.writeRecord(unit, pieces) == 0;
    }
    // Reached after a failure too; a "D" as letter 2 would delete the file here.
    FILOPN(e, 2, unit, label, "TMP", 3, 0, 0, openCode);
    return ok;
}

bool writeTraceAndMaster(Engine& e) {
    constexpr std::int64_t kRecord = 4 * TraceCtl::kSavedWords + sizeof(MasterArray);
    // Divisible by 4, so FILOPN's rounding down to whole words keeps all 25200 bytes.
    static_assert(kRecord == 25200);
    const auto trace = std::as_bytes(std::span(e.run.trace.text.c))
                           .first(static_cast<std::size_t>(4 * TraceCtl::kSavedWords));
    const auto master = std::as_bytes(std::span(e.master.data(), MasterArray::kCells));
    return writeHandover(e, 63, kRecord, "DUSVUWZZ", {{trace, master}});
}

}  // namespace kalvo
