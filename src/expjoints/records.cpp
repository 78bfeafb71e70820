// Reading and writing the expansion-joint records of the component store.

#include "expjoints/records.h"

#include "engine.h"
#include "run/compstore.h"

namespace kalvo {

std::int64_t readJointRecord(Engine& e, long key) {
    CompRecord& in = e.store.in;
    if (key < 1 || key > compstore::kKeys) {
        // No key of the store: nothing to read.
        in.fill(0.f);
        return compstore::Refused;
    }
    std::int64_t status = compstore::Done;
    DSKIO(e, compstore::Read, 0, 0, key, status);
    if (status != compstore::Done) {
        in.fill(0.f);
        return status;
    }
    // The key holds the record count of its first write: the words past its records are
    // no part of it and read as 0, not as what the buffer held before.
    const long held = static_cast<long>(e.store.index.count(key)) * compstore::kRecordWords;
    for (long w = held + 1; w <= compstore::kBufferWords; ++w) in(w) = 0.f;
    return status;
}

std::int64_t writeJointRecord(Engine& e, long key, long records) {
    std::int64_t status = compstore::Done;
    DSKIO(e, compstore::Write, compstore::FromIn, records, key, status);
    return status;
}

}  // namespace kalvo
