#include "hostui/drawfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/render.h"
#include "platform/graphics/wmf_canvas.h"
#include "report/drawingfiles.h"
#include "report/pictures.h"

namespace kalvo {

namespace {

constexpr std::string_view kTag = "VFD2.0";
constexpr std::size_t kTagBytes = 8;
constexpr std::size_t kMaxTitle = kDrawingTitleBytes - 1;
constexpr std::size_t kRecordBytes = sizeof(DrawingFileRecord);
// The data block's size is a signed 32-bit field.
constexpr std::int64_t kMaxDataSize = std::numeric_limits<std::int32_t>::max();
// Interrupted reads and writes are tried again this often before they count as failed.
constexpr int kMaxInterrupts = 100;

constexpr std::string_view kNoMemory = "Sorry, not enough memory to open more file.";
constexpr std::string_view kCannotCreate = "Can not create file";
constexpr std::string_view kCannotWrite = "Can not write to file";
// Captions of the notices: the data block of a conversion has its own.
constexpr std::string_view kCaption = "V-MOR";
constexpr std::string_view kConvertDataCaption = "V-OMR";

void put32(std::uint8_t* at, std::uint32_t v) {
    for (int b = 0; b < 4; ++b) at[b] = static_cast<std::uint8_t>(v >> (8 * b));
}

std::uint32_t bitsOf(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

void statusLine(Engine& e, std::string_view text) { e.platform.host.log(1, text); }

// A failure the host is told of: its text on the host's text line, and a status-log line
// with the caption and any detail.
void notice(Engine& e, std::string_view caption, std::string_view text,
            std::string_view detail = {}) {
    e.platform.host.textLine(text);
    std::string line(caption);
    line += ": ";
    line += text;
    line += detail;
    statusLine(e, line);
}

// A name as a status-log line shows it: printable characters only, at most 80.
std::string shown(std::string_view name) {
    std::string s;
    for (char c : name.substr(0, 80))
        s += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return s;
}

// A name names a file of the work folder: not empty, no folder separator, no "..".
bool namesFileInFolder(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// The work folder of the last path set-up, with each name checked; none (and a status-log
// line) when no path set-up has been made or a name is refused.
std::optional<std::string> workFolder(Engine& e, std::initializer_list<std::string_view> names) {
    if (e.run.support.jobPath.empty()) {
        statusLine(e, "Drawing files: no work folder set up (no job path given); nothing written");
        return std::nullopt;
    }
    for (std::string_view name : names) {
        if (!namesFileInFolder(name)) {
            statusLine(e, "Drawing files: name \"" + shown(name) +
                              "\" refused: it must name a file in the work folder; nothing written");
            return std::nullopt;
        }
    }
    return e.run.support.jobDir;
}

// The title as the header holds it: up to its first NUL, at most 79 characters (a longer
// one is cut, with a status-log line).
std::string_view titleOf(Engine& e, std::string_view title) {
    title = title.substr(0, title.find('\0'));
    if (title.size() > kMaxTitle) {
        statusLine(e, "Drawing title of " + std::to_string(title.size()) + " characters cut to " +
                          std::to_string(kMaxTitle));
        title = title.substr(0, kMaxTitle);
    }
    return title;
}

// A file that is there but is no regular file (a folder, a FIFO, a device) holds no drawing
// and is not read: reading a FIFO would wait for a writer.
bool notAFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Why a file of the work folder may not be written, or nothing when it may: an output is
// made or replaced only as a regular file of the folder, never through a symbolic link
// planted under its name (which would lead out of the folder), never over a device, a FIFO
// or a folder, and never through a hard link (a file of more than one name, which may be a
// file outside the folder).
constexpr std::string_view kHardLink = "has more than one link (a hard link)";
std::optional<std::string> outputRefusal(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    if (S_ISLNK(st.st_mode)) return "is a symbolic link";
    if (!S_ISREG(st.st_mode)) return "is not a regular file";
    if (st.st_nlink > 1) return std::string(kHardLink);
    return std::nullopt;
}

// Whether two paths name one file (device and inode, after links); false when either is
// not there.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat x {}, y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

// An output refused with a status-log line naming it and why: one that may not be written
// (above), and one that is the same file as the source it is made from or as the job file,
// under any name or link, which the output would destroy.
bool refusedOutput(Engine& e, const std::string& path, const std::string& source) {
    const auto name = [](const std::string& p) { return shown(std::string_view(p).substr(p.find_last_of('/') + 1)); };
    auto why = outputRefusal(path);
    // A hard link of an input is named as that input: the more telling reason.
    if (!why || *why == kHardLink)
        for (const std::string& input : {source, e.run.support.jobPath})
            if (!input.empty() && sameFile(path, input)) {
                why = "is the same file as " + std::string(input == source ? "the source" : "the job file") +
                      " \"" + name(input) + "\"";
                break;
            }
    if (why) statusLine(e, "Drawing output \"" + name(path) + "\" " + *why + "; nothing written");
    return why.has_value();
}

// The drawing file being written: opened without waiting (a FIFO with no reader fails to
// open), never through a symbolic link, and kept only when it is a regular file; written in
// whole pieces, with the bytes written counted.
class DrawingTarget {
  public:
    DrawingTarget() = default;
    DrawingTarget(const DrawingTarget&) = delete;
    DrawingTarget& operator=(const DrawingTarget&) = delete;
    ~DrawingTarget() { close(); }

    // append: added at the end (made when missing); else made afresh.
    bool open(const std::string& path, bool append) {
        // The file is emptied only once it is known to be a regular file.
        const int mode = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | (append ? O_APPEND : 0);
        fd_ = ::open(path.c_str(), mode, 0666);
        if (fd_ < 0) return false;
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1 ||
            (!append && ::ftruncate(fd_, 0) != 0)) {
            ::close(fd_);
            fd_ = -1;
            return false;
        }
        return true;
    }
    bool write(const void* bytes, std::size_t n) {
        const auto* p = static_cast<const char*>(bytes);
        int interrupts = 0;
        while (n > 0) {
            const ssize_t w = ::write(fd_, p, n);
            if (w < 0 && errno == EINTR && ++interrupts < kMaxInterrupts) continue;
            if (w <= 0) return false;
            p += w;
            n -= static_cast<std::size_t>(w);
            written_ += w;
        }
        return true;
    }
    // false when the close reports a failed write.
    bool close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }
    std::int64_t written() const { return written_; }

  private:
    int fd_ = -1;
    std::int64_t written_ = 0;
};

// Header, records and data of one drawing; a failure after some bytes went out leaves them
// at the end of the file, which the status-log line says, since a reader of a later drawing
// would find the file cut there.
bool writeDrawing(DrawingTarget& out, std::string_view title, const std::vector<DrawingRecord>& records,
                  std::int32_t count, const char* data, std::int32_t size, float extentX,
                  float extentY) {
    const auto header = encodeDrawingHeader(title, count, size, extentX, extentY);
    if (!out.write(header.data(), header.size())) return false;
    std::vector<std::uint8_t> block(kRecordBytes * static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        std::memcpy(block.data() + kRecordBytes * i, encodeDrawingRecord(records[i]).bytes.data(),
                    kRecordBytes);
    if (!out.write(block.data(), block.size())) return false;
    return out.write(data, static_cast<std::size_t>(size));
}

std::string partialNote(const DrawingTarget& out, const std::string& target) {
    if (out.written() == 0) return {};
    return "; " + std::to_string(out.written()) + " bytes of an unfinished drawing are left at " +
           "the end of " + target;
}

// Drawing 1 of `source` written to `target` with the title: what a conversion and an
// append share.
DrawingOutcome transferDrawing(Engine& e, const std::string& source, const std::string& target,
                               bool append, std::string_view title, std::string_view dataCaption) {
    if (notAFile(source)) return DrawingOutcome::NothingToWrite;
    if (refusedOutput(e, target, source)) return DrawingOutcome::Refused;
    const auto size = SizeDrawingFile(e, source, 1);
    if (!size || size->count < 1 || size->dataSize < 0) return DrawingOutcome::NothingToWrite;

    // The data block keeps 10 bytes of room beyond the texts.
    std::vector<char> data;
    try {
        if (size->dataSize > 0) data.assign(static_cast<std::size_t>(size->dataSize) + 10, 0);
    } catch (const std::bad_alloc&) {
        notice(e, dataCaption, kNoMemory);
        return DrawingOutcome::Failed;
    }
    std::vector<DrawingRecord> records;
    try {
        records.assign(static_cast<std::size_t>(size->count), DrawingRecord{});
    } catch (const std::bad_alloc&) {
        notice(e, kCaption, kNoMemory);
        return DrawingOutcome::Failed;
    }
    const auto parsed = ParseDrawingFile(e, source, 1, records, data);
    if (!parsed || parsed->count < 1) return DrawingOutcome::NothingToWrite;

    DrawingTarget out;
    if (!out.open(target, append)) {
        notice(e, kCaption, kCannotCreate, " " + target);
        return DrawingOutcome::Failed;
    }
    bool ok = false;
    try {
        ok = writeDrawing(out, title, records, parsed->count, data.data(), size->dataSize,
                          parsed->extentX, parsed->extentY);
    } catch (const std::bad_alloc&) {
        notice(e, kCaption, kNoMemory);
        return DrawingOutcome::Failed;
    }
    ok = out.close() && ok;
    if (!ok) {
        notice(e, kCaption, kCannotWrite, " " + target + partialNote(out, target));
        return DrawingOutcome::Failed;
    }
    return DrawingOutcome::Written;
}

// Reads a whole regular file of at most kMaxDataSize bytes.
struct WholeFile {
    enum class Status { Read, Missing, TooLarge, Failed } status = Status::Missing;
    std::vector<char> bytes;
    std::int64_t size = 0;
};
WholeFile readWholeFile(const std::string& path) {
    WholeFile f;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return f;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return f;
    }
    f.size = static_cast<std::int64_t>(st.st_size);
    if (f.size > kMaxDataSize) {
        ::close(fd);
        f.status = WholeFile::Status::TooLarge;
        return f;
    }
    f.status = WholeFile::Status::Failed;
    try {
        f.bytes.resize(static_cast<std::size_t>(f.size));
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return f;
    }
    // The bytes there are: a file that shrank meanwhile gives fewer.
    std::size_t got = 0;
    int interrupts = 0;
    while (got < f.bytes.size()) {
        const ssize_t r = ::read(fd, f.bytes.data() + got, f.bytes.size() - got);
        if (r < 0 && errno == EINTR && ++interrupts < kMaxInterrupts) continue;
        if (r < 0) {
            ::close(fd);
            return f;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    ::close(fd);
    f.bytes.resize(got);
    f.status = WholeFile::Status::Read;
    return f;
}

}  // namespace

std::array<std::uint8_t, kDrawingHeaderBytes> encodeDrawingHeader(std::string_view title,
                                                                  std::int32_t count,
                                                                  std::int32_t size, float extentX,
                                                                  float extentY) {
    std::array<std::uint8_t, kDrawingHeaderBytes> h{};
    std::memcpy(h.data(), kTag.data(), kTag.size());
    title = title.substr(0, title.find('\0')).substr(0, kMaxTitle);
    if (!title.empty()) std::memcpy(h.data() + kTagBytes, title.data(), title.size());
    constexpr std::size_t at = kTagBytes + kDrawingTitleBytes;  // 88
    put32(h.data() + at, static_cast<std::uint32_t>(count));
    put32(h.data() + at + 4, static_cast<std::uint32_t>(size));
    put32(h.data() + at + 8, bitsOf(extentX));
    put32(h.data() + at + 12, bitsOf(extentY));
    return h;
}

DrawingOutcome ConvertDrawingFile(Engine& e, std::string_view name) {
    const auto folder = workFolder(e, {name});
    if (!folder) return DrawingOutcome::Refused;
    std::string source = *folder + std::string(name);
    // The default extension only for a path without any "." (the folder's count too).
    if (source.find('.') == std::string::npos) source += ".VMD";
    const std::string target = source.substr(0, source.rfind('.')) + ".VFD";
    // A binary drawing file made afresh from itself would keep its first drawing alone.
    if (target == source) {
        statusLine(e, "Drawing file \"" + shown(name) +
                          "\" is a binary drawing file already; nothing written");
        return DrawingOutcome::Refused;
    }
    return transferDrawing(e, source, target, false, {}, kConvertDataCaption);
}

DrawingOutcome AppendDrawing(Engine& e, std::string_view source, std::string_view target,
                             std::string_view title) {
    const auto folder = workFolder(e, {source, target});
    if (!folder) return DrawingOutcome::Refused;
    const std::string from = *folder + std::string(source);
    // The loader knows a drawing by its extension alone.
    if (from.find('.') == std::string::npos) {
        statusLine(e, "Drawing source \"" + shown(source) +
                          "\" has no extension (VMD or VFD); nothing written");
        return DrawingOutcome::Refused;
    }
    const std::string_view t = titleOf(e, title);
    return transferDrawing(e, from, *folder + std::string(target), true, t, kCaption);
}

DrawingOutcome WrapFileAsDrawing(Engine& e, std::string_view source, std::string_view target,
                                 std::string_view title) {
    const auto folder = workFolder(e, {source, target});
    if (!folder) return DrawingOutcome::Refused;
    const std::string_view t = titleOf(e, title);
    const WholeFile file = readWholeFile(*folder + std::string(source));
    switch (file.status) {
        case WholeFile::Status::Missing:
            return DrawingOutcome::NothingToWrite;
        case WholeFile::Status::TooLarge:
            statusLine(e, "Drawing source \"" + shown(source) + "\" of " +
                              std::to_string(file.size) +
                              " bytes is larger than a drawing's data block holds (2147483647 "
                              "bytes); nothing written");
            return DrawingOutcome::Refused;
        case WholeFile::Status::Failed:
            return DrawingOutcome::Failed;
        case WholeFile::Status::Read:
            break;
    }

    DrawingRecord move;
    move.letter = 'M';  // at (0, 0), values 3 to 6 zero
    const std::string to = *folder + std::string(target);
    if (refusedOutput(e, to, *folder + std::string(source))) return DrawingOutcome::Refused;
    DrawingTarget out;
    if (!out.open(to, true)) return DrawingOutcome::Failed;
    bool ok = writeDrawing(out, t, {move}, 1, file.bytes.data(),
                           static_cast<std::int32_t>(file.bytes.size()), 1.f, 1.f);
    ok = out.close() && ok;
    if (!ok) {
        // Silent on the host's text line; the status log keeps what was left behind.
        if (out.written() > 0) statusLine(e, "Drawing not written" + partialNote(out, to));
        return DrawingOutcome::Failed;
    }
    return DrawingOutcome::Written;
}

DrawingOutcome DrawingToMetafile(Engine& e, std::string_view drawing, std::string_view metafile,
                                 std::int32_t windowWidth, std::int32_t windowHeight) {
    constexpr std::int32_t kFrameWidth = 9800;
    constexpr std::int32_t kFrameOriginX = 80;
    constexpr double kHeightAllowance = 1000.0;  // thousandths off the drawing's height
    constexpr std::int32_t kMaxFrameHeight = std::numeric_limits<std::int16_t>::max();
    const auto folder = workFolder(e, {drawing, metafile});
    if (!folder) return DrawingOutcome::Refused;
    const std::string to = *folder + std::string(metafile);
    const std::string from = *folder + std::string(drawing);
    // A FIFO (or a device, or a folder) holds no drawing and is not read: a read would wait
    // for a writer that never comes.
    if (notAFile(from)) return DrawingOutcome::NothingToWrite;
    if (refusedOutput(e, to, from)) return DrawingOutcome::Refused;
    DrawingDescriptor d;
    if (LoadDrawing(e, d, from, 1) != 1 || d.records.empty()) {
        FreeDrawing(d);
        return DrawingOutcome::NothingToWrite;
    }
    const std::int32_t EX = d.extentX, EY = d.extentY;
    const auto refuse = [&](const std::string& why) {
        statusLine(e, "Drawing \"" + shown(drawing) + "\" " + why + "; no metafile written");
        FreeDrawing(d);
        return DrawingOutcome::Refused;
    };
    if (EX < 1 || EY < 1)
        return refuse("has an extent below one thousandth (x " + std::to_string(EX) + ", y " +
                      std::to_string(EY) + " thousandths)");
    const double frame = (EY - kHeightAllowance) / EX * kFrameWidth;
    if (!(frame >= 1.0) || frame >= kMaxFrameHeight + 1.0)
        return refuse("gives a metafile frame height outside 1 to 32767 units");
    const auto H = static_cast<std::int32_t>(frame);
    const float S = static_cast<float>(kFrameWidth * 1000.0 / EX);

    DrawingRenderer& r = e.report.drawingRenderer;
    r.pensMade = true;
    WmfCanvas mf;
    mf.setAnisotropicMapping();
    mf.setTransparentBackground();
    mf.setWindowOrigin(0, 0);
    mf.setWindowExtent(windowWidth, windowHeight);
    DrawRecords(r, mf, d.records, d.count, d.data, H, kFrameOriginX, static_cast<std::int32_t>(S), S);
    FreeDrawing(d);
    if (SavePlaceableMetafile(mf.close(), to, GfxRect{0, 0, kFrameWidth, H}) != 1) {
        notice(e, kCaption, kCannotWrite, " " + shown(metafile));
        return DrawingOutcome::Failed;
    }
    return DrawingOutcome::Written;
}

}  // namespace kalvo
