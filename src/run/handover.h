#pragma once
// Hand-over files: the blocks that a phase of the run leaves for the host in the temporary
// folder, one unformatted sequential file per unit ("FORTnn", logical extension "TMP").

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;

// A record of a hand-over file, written from its pieces in order.
using HandoverRecord = std::initializer_list<std::span<const std::byte>>;

// Opens unit `unit` with `openCode` (location mode 3), writes the records from the start
// of the file and closes it. False when the file could not be opened or a record could
// not be written.
bool writeHandover(Engine& e, std::int64_t unit, std::int64_t recordLength,
                   std::string_view openCode, std::initializer_list<HandoverRecord> records);

// The bytes of a block (or of `count` bytes of it from `from`), as a record piece.
template <typename T>
std::span<const std::byte> blockBytes(const T& x, std::size_t from = 0,
                                      std::size_t count = sizeof(T)) {
    return std::as_bytes(std::span<const T, 1>(&x, 1)).subspan(from, count);
}

// Unit 63: the trace control words 1 to 100 and the master array in one record.
bool writeTraceAndMaster(Engine& e);

}  // namespace kalvo
