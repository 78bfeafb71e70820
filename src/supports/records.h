#pragma once
// The two store records of the supports: the support record (key 47) and the wind and
// seismic record (key 129); their words are named in core/records/support.h and
// core/records/windseismic.h.

#include <cstdint>

namespace kalvo {

struct Engine;

// Reads the support record into CompRecIn. False when the key was never written (or the
// store failed): the support results are then absent and CompRecIn words 1 to 500 read 0.
bool readSupportRecord(Engine& e);

// Stores the support record from `source` (compstore::FromOut or FromIn) with `records`
// records: suprec::RecordCount of the unit (3 horizontal, 2 legs or brackets, 1 a ring).
// A skirt's count of 0 stores nothing. Returns the store's status (compstore::Done when
// nothing was to be stored).
std::int64_t storeSupportRecord(Engine& e, std::int64_t source, long records);

// Reads the wind and seismic record into CompRecIn. False when the run stored none: the
// record then reads all zeros.
bool readWindSeismicRecord(Engine& e);

// Stores CompRecOut words 1 to 200 as the wind and seismic record (2 records).
std::int64_t storeWindSeismicRecord(Engine& e);

}  // namespace kalvo
