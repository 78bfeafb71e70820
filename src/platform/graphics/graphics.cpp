/*
 * Reads metafiles into memory as raw bytes and turns drawing records into floats and back. Both
 * metafile openers take the whole file from readFileBytes, test it and move the bytes into the
 * result, so nothing beyond those tests is interpreted here. The two record converters mirror each
 * other byte for byte, so a change of layout has to be made in both.
 */
#include "platform/graphics/graphics.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/recfile/recfile.h"

namespace kalvo {

namespace {

// The caller makes sure that at + 3 lies inside b; no bound is checked here.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

constexpr std::uint32_t kEmrHeader = 1;
constexpr std::uint32_t kEmfSignature = 0x464D4520u;  // " EMF"
constexpr std::size_t kEmfSignatureAt = 40;

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path) {
    // A regular file alone: a FIFO under a picture's name would hold the reader for ever.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(openRegularFile(path), &std::fclose);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, in.get())) > 0;) bytes.insert(bytes.end(), buf, buf + n);
    // fread gives 0 at the end and on an error alike, and ferror tells them apart, so a partly
    // read file is never returned. An empty file gives an empty vector, not none.
    if (std::ferror(in.get())) return std::nullopt;
    return bytes;
}

std::optional<Metafile> openEnhancedMetafile(const std::string& path) {
    auto bytes = readFileBytes(path);
    // 44 bytes are the least that keep both le32 calls inside the vector: the second reads bytes
    // 40 to 43.
    if (!bytes || bytes->size() < kEmfSignatureAt + 4) return std::nullopt;
    if (le32(*bytes, 0) != kEmrHeader || le32(*bytes, kEmfSignatureAt) != kEmfSignature)
        return std::nullopt;
    return Metafile{MetafileKind::Enhanced, std::move(*bytes), fileNameOf(path)};
}

std::optional<Metafile> openWindowsMetafile(const std::string& path) {
    auto bytes = readFileBytes(path);
    if (!bytes || bytes->size() < kMetaHeaderBytes) return std::nullopt;
    return Metafile{MetafileKind::Windows, std::move(*bytes), fileNameOf(path)};
}

DrawingRecord decodeDrawingRecord(const DrawingFileRecord& r) {
    DrawingRecord d;
    d.letter = static_cast<char>(r.bytes[0]);
    for (std::size_t i = 0; i < d.f.size(); ++i) {
        std::uint32_t bits = 0;
        // Built by shifts, so the host's byte order does not matter. Field i lies at bytes 1 + 4i
        // to 4 + 4i; 00 00 80 3F gives 0x3F800000, which is 1.0.
        for (std::size_t b = 0; b < 4; ++b)
            bits |= static_cast<std::uint32_t>(r.bytes[1 + 4 * i + b]) << (8 * b);
        std::memcpy(&d.f[i], &bits, 4);
    }
    return d;
}

DrawingFileRecord encodeDrawingRecord(const DrawingRecord& d) {
    DrawingFileRecord r;
    r.bytes[0] = static_cast<std::uint8_t>(d.letter);
    for (std::size_t i = 0; i < d.f.size(); ++i) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &d.f[i], 4);
        for (std::size_t b = 0; b < 4; ++b)
            r.bytes[1 + 4 * i + b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
    return r;
}

}  // namespace kalvo
