#pragma once
// A direct-access data file of fixed-length records built value by value in a test (the
// little-endian layout of the installation's data files), for lookups that read such files.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"

namespace kalvo::test {

class RecordWriter {
  public:
    RecordWriter(std::size_t recordLength, std::size_t records)
        : length_(recordLength), bytes_(recordLength * records, '\0') {}

    // Word `word` (1-based, 4 bytes) of record `record` (1-based).
    RecordWriter& real(std::size_t record, std::size_t word, float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return put(record, 4 * (word - 1), bits, 4);
    }
    RecordWriter& int32(std::size_t record, std::size_t word, std::int32_t v) {
        return put(record, 4 * (word - 1), static_cast<std::uint32_t>(v), 4);
    }
    RecordWriter& int16(std::size_t record, std::size_t halfword, std::int16_t v) {
        return put(record, 2 * (halfword - 1), static_cast<std::uint16_t>(v), 2);
    }
    // Values of consecutive words from `word` on.
    RecordWriter& reals(std::size_t record, std::size_t word, std::initializer_list<float> vs) {
        for (float v : vs) real(record, word++, v);
        return *this;
    }

    void write(const std::filesystem::path& p) const { writeFile(p, bytes_); }

  private:
    RecordWriter& put(std::size_t record, std::size_t offset, std::uint32_t v, std::size_t n) {
        const std::size_t at = (record - 1) * length_ + offset;
        for (std::size_t i = 0; i < n; ++i)
            bytes_.at(at + i) = static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    std::size_t length_;
    std::string bytes_;
};

}  // namespace kalvo::test
