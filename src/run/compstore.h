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

#include "run/blocks.h"

namespace kalvo {

struct Engine;

namespace compstore {
inline constexpr std::int64_t Unit = 53;
inline constexpr long kKeys = 300;         // keys 1 to 300
inline constexpr long kRecordWords = 100;  // single-precision words of a file record
inline constexpr long kRecordBytes = 400;
inline constexpr long kMaxRecords = 6;  // records of one key
inline constexpr long kBufferWords = kRecordWords * kMaxRecords;
inline constexpr long kMissingZeroWords = 500;  // words of CompRecIn a missing key clears

// DSKIO modes and sources.
inline constexpr std::int64_t Read = 1;
inline constexpr std::int64_t Write = 2;
inline constexpr std::int64_t FromOut = 1;  // write CompRecOut
inline constexpr std::int64_t FromIn = 3;   // write CompRecIn back

// DSKIO status.
inline constexpr std::int64_t Done = 0;
inline constexpr std::int64_t NotStored = 1;  // a read of a key never written
inline constexpr std::int64_t FileFailed =
    2;                                      // the scratch file could not be opened, read or written
inline constexpr std::int64_t Refused = 3;  // key above 300, or a first count outside 1 to 6
}  // namespace compstore

// CompStoreIndex: per key the number of its first file record (0 while never written)
// and its record count. Saved whole to the unit 55 hand-over file (the 300 first-record
// numbers, then the 300 counts); the support routines read key 47's first record from it.
struct CompStoreIndex {
    Block<std::int64_t, compstore::kKeys> first;
    Block<std::int64_t, compstore::kKeys> count;
};
static_assert(std::is_trivially_copyable_v<CompStoreIndex>);
static_assert(sizeof(CompStoreIndex) == 4800);

// A component record buffer: six records of 100 words; record r, word w of a key is word
// 100 * (r - 1) + w.
using CompRecord = Block<float, compstore::kBufferWords>;
static_assert(sizeof(CompRecord) == compstore::kRecordBytes * compstore::kMaxRecords);

// Where the interactive debug dump gets its answers and the master-array cells it shows.
// A batch run has no console: with no answer source every prompt meets a blank answer.
struct DebugConsole {
    std::function<std::optional<std::string>()> answer;       // next answer line; none: no more
    std::function<float(long column, long slot)> masterCell;  // MasterArray cell M(column, slot)
};

struct StoreState {
    enum class FileMode { Closed, Open, Failed };

    CompStoreIndex index{};
    std::int64_t lastRecord = 0;  // file records handed out so far
    // Keys whose records hold data (a first write with another source only reserves).
    Block<bool, compstore::kKeys> written{};
    CompRecord out{};  // CompRecOut: the write buffer
    CompRecord in{};   // CompRecIn: the read buffer, also a work record of the callers
    // Set to 0 by the calculation section at its start; the store then reopens unit 53.
    float sectionMarker = 0.f;
    FileMode file = FileMode::Closed;  // unit 53 since the marker was last found at 0

    DebugConsole debug;
};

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
