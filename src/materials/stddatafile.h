#pragma once
// A standard data file of the flange tables (V_ANSIRT, V_ANSIDM, V_DINSO, V_DINDM): opened
// on the shared standard-data unit for the life of one lookup, read record by record,
// closed again. A file that does not open has been reported to the host with its full path
// by the file layer; nothing is then read from the unit.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;

class StandardDataFile {
  public:
    StandardDataFile(Engine& e, std::string_view name, std::int64_t recordLength);
    ~StandardDataFile();
    StandardDataFile(const StandardDataFile&) = delete;
    StandardDataFile& operator=(const StandardDataFile&) = delete;

    bool isOpen() const { return open_; }
    // The first out.size() bytes of record `record`; false when the file is not open or the
    // record does not lie whole within it (out is then untouched).
    bool read(std::int64_t record, std::span<std::byte> out);

  private:
    Engine& e_;
    std::string_view name_;
    std::int64_t unit_;
    bool open_ = false;
};

// Little-endian values of a record, by their 1-based position.
inline float recordReal(std::span<const std::byte> rec, long word) {
    const std::size_t at = 4 * static_cast<std::size_t>(word - 1);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(std::to_integer<unsigned>(rec[at + i])) << (8 * i);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
inline std::int32_t recordInt32(std::span<const std::byte> rec, long word) {
    const std::size_t at = 4 * static_cast<std::size_t>(word - 1);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(std::to_integer<unsigned>(rec[at + i])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}
inline std::int16_t recordInt16(std::span<const std::byte> rec, long halfword) {
    const std::size_t at = 2 * static_cast<std::size_t>(halfword - 1);
    const unsigned bits =
        std::to_integer<unsigned>(rec[at]) | (std::to_integer<unsigned>(rec[at + 1]) << 8);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
}

}  // namespace kalvo
