/*
 * Wraps the DSKIO calls for two fixed-key records, reducing a read's status to a bool and handing
 * a write's status back.
 */
#include "supports/records.h"

#include "core/records/support.h"
#include "core/records/windseismic.h"
#include "engine.h"
#include "run/compstore.h"

namespace kalvo {
namespace {

bool read(Engine& e, long key) {
    std::int64_t status = compstore::Done;
    DSKIO(e, compstore::Read, 0, 0, key, status);
    // Any status other than Done counts as a failed read, so callers cannot tell an absent record
    // from a store error.
    return status == compstore::Done;
}

}  // namespace

bool readSupportRecord(Engine& e) { return read(e, suprec::Key); }

std::int64_t storeSupportRecord(Engine& e, std::int64_t source, long records) {
    std::int64_t status = compstore::Done;
    // Negative counts also leave here, before DSKIO, so a record already stored under the key
    // stays.
    if (records <= 0) return status;
    DSKIO(e, compstore::Write, source, records, suprec::Key, status);
    return status;
}

bool readWindSeismicRecord(Engine& e) { return read(e, windrec::Key); }

std::int64_t storeWindSeismicRecord(Engine& e) {
    std::int64_t status = compstore::Done;
    DSKIO(e, compstore::Write, compstore::FromOut, windrec::Records, windrec::Key, status);
    return status;
}

}  // namespace kalvo
