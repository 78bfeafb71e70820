#pragma once
// Record files: numbered units connected to files, in the three forms the calculation
// uses.
//
// - Direct access: fixed-length raw records; record n starts at byte (n - 1) * length.
//   A record that lies past the end of the file reads as end of file.
// - Unformatted sequential: each record is framed by its byte count as a little-endian
//   32-bit integer, once before and once after the data.
// - Formatted sequential: text lines; CR LF and LF read alike, lines are written with LF.
// - Append: sequential, positioned after the last record.
//
// Every operation returns a status: 0 done, negative end of file, positive an error code
// (a system errno value or one of the codes below). A unit that is not connected is an
// error for every read and write: nothing ever goes to an implicit default file.
// Paths may use "\" separators; they become "/" when the file is opened. Trailing blanks
// of a path are ignored.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kalvo {

namespace recstat {
inline constexpr int Ok = 0;
inline constexpr int EndOfFile = -1;
inline constexpr int NotConnected = EBADF;   // no file on the unit
inline constexpr int BadArgument = EINVAL;   // record number below 1, blank path, no length
inline constexpr int WrongMode = ENOTSUP;    // operation does not fit the unit's form/access
inline constexpr int ReadOnly = EACCES;      // write or delete on a read-only unit
inline constexpr int TooLong = EOVERFLOW;    // data longer than the record length
inline constexpr int ShortRecord = ENODATA;  // a read asked for more than the record holds
inline constexpr int BadRecord = EIO;        // broken framing of an unformatted record
inline constexpr int NotAFile = EISDIR;      // the path names a folder
}  // namespace recstat

enum class RecForm { Formatted, Unformatted };
enum class RecAccess { Sequential, Direct, Append };
enum class RecOpenStatus {
    Old,      // the file must exist
    Scratch,  // created afresh, as New; deleted when released, whatever the disposition
    Unknown,  // an existing file is used, a missing one is created
    New,      // created afresh: a regular file of the name is removed first, then the file
              //   is created exclusively (a name that is a link or a folder is refused)
};
enum class RecDisposition { Keep, Delete };

// How a unit is connected.
struct RecOptions {
    RecForm form = RecForm::Unformatted;
    RecAccess access = RecAccess::Sequential;
    RecOpenStatus status = RecOpenStatus::Unknown;
    // Bytes (characters for formatted files). Direct access: the record length, required.
    // Sequential: the longest record that may be written. 0 or less: none.
    std::int64_t recordLength = 0;
    bool readOnly = false;
    // The file is opened under exactly the name given: no other file whose name differs
    // only in case is taken for it.
    bool exactName = false;
    // A name that is a symbolic link is refused (ELOOP) instead of followed.
    bool noFollow = false;
};

// A connection request: the options and the full path (a blank path is refused).
struct RecConnect : RecOptions {
    std::string_view path;
};

// What a connected unit is connected to: the options and the native path opened.
struct RecUnitInfo : RecOptions {
    std::string path;
};

// Result of an unformatted read: status and the byte count of the record in the file.
struct RecRead {
    int status = recstat::Ok;
    std::size_t length = 0;
};

// Result of a formatted read: status and the line without its line end.
struct LineRead {
    int status = recstat::Ok;
    std::string text;
};

// The bytes of a trivially copyable value or array, for record transfers.
template <typename T>
std::span<const std::byte> bytesOf(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::as_bytes(std::span<const T, 1>(&v, 1));
}
template <typename T>
std::span<std::byte> writableBytesOf(T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::as_writable_bytes(std::span<T, 1>(&v, 1));
}

class RecordFiles {
  public:
    RecordFiles();
    ~RecordFiles();  // releases every unit with disposition keep (scratch files go)
    RecordFiles(const RecordFiles&) = delete;
    RecordFiles& operator=(const RecordFiles&) = delete;

    // Connects a unit; a unit already connected is released first. On failure the unit
    // stays unconnected and the status is the error code.
    int connect(std::int64_t unit, const RecConnect& conn);
    // Releases a unit. Releasing a unit that is not connected does nothing and returns 0.
    // Delete on a read-only unit keeps the file and returns recstat::ReadOnly.
    int release(std::int64_t unit, RecDisposition disposition = RecDisposition::Keep);
    void releaseAll();

    bool connected(std::int64_t unit) const;
    std::optional<RecUnitInfo> inquire(std::int64_t unit) const;

    // Direct access. A read may take fewer bytes than the record length (the start of the
    // record), never more; a write shorter than the record length is padded with zeros.
    int readDirect(std::int64_t unit, std::int64_t record, std::span<std::byte> out);
    int writeDirect(std::int64_t unit, std::int64_t record, std::span<const std::byte> data);

    // Unformatted sequential (or append). One record from one buffer or from several
    // pieces written one after another. A read fills the buffer (or the pieces in turn)
    // from the next record: a record longer than the buffer is taken in part and passed
    // over to its end; a record shorter than the buffer gives recstat::ShortRecord (what
    // the record holds is copied, the rest of the buffer is left as it was).
    int writeRecord(std::int64_t unit, std::span<const std::byte> data);
    int writeRecord(std::int64_t unit, std::initializer_list<std::span<const std::byte>> pieces);
    int writeRecord(std::int64_t unit, std::span<const std::span<const std::byte>> pieces);
    RecRead readRecord(std::int64_t unit, std::span<std::byte> out);
    RecRead readRecord(std::int64_t unit, std::span<const std::span<std::byte>> pieces);
    // The whole next record, whatever its length.
    RecRead readRecord(std::int64_t unit, std::vector<std::byte>& whole);

    // Formatted sequential (or append): one text line per record. A line longer than
    // 1 MiB gives recstat::TooLong with its first 1 MiB; the next read takes the line after.
    LineRead readLine(std::int64_t unit);
    int writeLine(std::int64_t unit, std::string_view text);

    // Back to the first record of a sequential unit (a direct unit: nothing to do).
    int rewind(std::int64_t unit);

    struct Unit;  // one connection (defined in recfile.cpp)

  private:
    Unit* find(std::int64_t unit) const;
    std::map<std::int64_t, std::unique_ptr<Unit>> units_;
};

// The native form of a path: "\" becomes "/", trailing blanks are dropped.
std::string nativePath(std::string_view path);

// The path of an existing file (not a folder) under the given name; when there is none,
// the single file of the same folder whose name matches without regard to case. Empty
// when no such file exists (or several names match without regard to case).
std::optional<std::string> findExistingFile(std::string_view path);

// Whether a file exists at the full path (with the same case-insensitive fallback).
bool fileExists(std::string_view path);

}  // namespace kalvo
