#pragma once
// The expansion-joint records of the component store as the joint routines and their
// readers move them: key 118 (the joint as designed) and key 119 (the flanged-and-flued
// joint, corroded), built and read in the read buffer CompRecIn. The word layouts are in
// core/records/expjoint.h.

#include <cstdint>

#include "core/records/expjoint.h"

namespace kalvo {

struct Engine;

// Reads `key` whole into CompRecIn and returns the store's status. A key never written (a
// run without a joint, or a flanged-and-flued joint whose corroded pass did not run)
// returns 1, and a key the store could not read 2: then all 600 words of CompRecIn read as
// 0, the words past 500 that the store leaves as they were included. A key read back
// leaves the words past its records (past 300 for a bellows record) at 0 as well. A key
// outside 1 to 300 reads nothing: all words 0, status 3.
std::int64_t readJointRecord(Engine& e, long key);

// Writes CompRecIn as `key` with `records` 100-word records and returns the store's status.
// The key's first write of the run fixes its record count; later counts are ignored.
std::int64_t writeJointRecord(Engine& e, long key, long records);

}  // namespace kalvo
