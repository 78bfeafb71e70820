#pragma once
// Component store: the result records of the designed components, kept between the
// calculation section (which writes them) and the output section (which reads them back
// for the report and the summary results). Each key owns up to six consecutive 100-word
// records of the direct-access scratch file on unit 53; the key's first write fixes where
// its records lie and how many there are.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "core/block.h"

namespace kalvo {

struct Engine;


// DSKIO: mode 1 reads key `key` into CompRecIn; any other mode writes it, from CompRecOut
// (source 1) or CompRecIn (source 3); another source only reserves the key's place. The
// key's first write fixes its record count (1 to 6); later counts are ignored. A key of 0
// or less does nothing and leaves `status` as it was; otherwise `status` is set: 0 done,
// 1 a read of a key never written (words 1 to 500 of CompRecIn zeroed), 2 the scratch file
// failed (a failed read zeroes words 1 to 500 too), 3 refused (a status log line says why).
void DSKIO(Engine& e, std::int64_t mode, std::int64_t source, std::int64_t count, std::int64_t key,
           std::int64_t& status);

// DBGDMP: the interactive debug dump of stored component records or master-array rows.
// Prompts and dump lines go to the status log; answers come from e.store.debug.answer.
void DBGDMP(Engine& e);

}  // namespace kalvo
