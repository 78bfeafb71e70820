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
// - A unit connected read-only to a regular file of at most kWholeFileBytes is read whole
//   with one read when it is connected and then read from memory; other units read and
//   write the file itself, so that what a write puts on disk is there for the next read.
//
// Every operation returns a status: 0 done, negative end of file, positive an error code
// (a system errno value or one of the codes below). A unit that is not connected is an
// error for every read and write: nothing ever goes to an implicit default file.
// Paths may use "\" separators; they become "/" when the file is opened. Trailing blanks
// of a path are ignored.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
inline constexpr int NotRegular = ENODEV;    // a device, FIFO or socket where a file must be
inline constexpr int OutsideFolder = EXDEV;  // a link leading out of the file's own folder
inline constexpr int RoomFull = EFBIG;       // more lines than the unit may hand out
inline constexpr int MoreLinks = EMLINK;     // a file to be written has more than one name (a
                                             //   hard link, which may lead anywhere)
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
    // Only a regular file is connected: a device, a FIFO or a socket under the name is
    // refused (recstat::NotRegular) and never read or written (a work file of the run).
    bool regularOnly = false;
    // Only a regular file inside the folder the path names is connected (a file named
    // from input): a device, a FIFO or a socket is refused (recstat::NotRegular), and so
    // is a name whose links lead outside that folder (recstat::OutsideFolder).
    bool ownFolderOnly = false;
    // Formatted: the most lines the unit hands out; a further line (one is there) gives
    // recstat::RoomFull. 0: no limit.
    std::int64_t maxLines = 0;
    // Read-only: the file's contents are kept by the record files and used again by a
    // later connection to the file while its size, modification time and file id are
    // unchanged (the installation's vocabularies and data files, read many times a run).
    bool keepInMemory = false;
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

// Files read whole are at most this long; a longer file is read where it lies.
inline constexpr std::int64_t kWholeFileBytes = 8 << 20;

// The most bytes one formatted read takes from a file while looking for its line end.
inline constexpr std::int64_t kMaxLineRead = 16 << 20;

// What identifies one state of a file: its id, its size and its modification time.
struct FileStamp {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// Contents of files read whole, by native path, each with the stamp it was read under: a
// file whose stamp has changed is read anew.
class FileCache {
  public:
    using Bytes = std::shared_ptr<const std::string>;
    // The held contents of the file at path when it still has this stamp, else none.
    Bytes find(const std::string& path, const FileStamp& stamp) const;
    void put(const std::string& path, const FileStamp& stamp, Bytes bytes);
    // Drops what is held of the file (it is being written).
    void forget(const std::string& path) { files_.erase(path); }
    // Reads the file at path (an existing name; none when it is missing, a folder or longer
    // than kWholeFileBytes), from the held contents while its stamp is unchanged.
    Bytes load(const std::string& path);
    // The number of times a file was read from disk (for the tests of the cache).
    int reads() const { return reads_; }

  private:
    struct Entry {
        FileStamp stamp;
        Bytes bytes;
    };
    std::map<std::string, Entry> files_;
    int reads_ = 0;
};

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
    // A line is read for at most kMaxLineRead bytes: one that runs on past them (a device
    // that never ends a line) gives recstat::TooLong, and the unit reads as at its end
    // from then on (until it is rewound).
    LineRead readLine(std::int64_t unit);
    int writeLine(std::int64_t unit, std::string_view text);

    // Back to the first record of a sequential unit (a direct unit: nothing to do).
    int rewind(std::int64_t unit);

    // Whether a file exists at the full path, found as findExistingFile finds one. A path
    // found to name no file is remembered for the rest of the run and not looked for again
    // (the folders a run looks in are written by none but the run while it runs); a
    // connection that may write a file of that name, in any case, drops what is remembered.
    bool exists(std::string_view path);

    // The whole contents of an existing read-only file (found as a file to be read is,
    // without regard to case), kept as for keepInMemory; none when it cannot be read whole.
    FileCache::Bytes wholeFile(std::string_view path);
    const FileCache& cache() const { return cache_; }

    // The files a write could not put on disk (a full disk, a file size limit, a FIFO
    // that nobody reads), each once, in the order of the first failure: what they hold is
    // not what was written to them.
    const std::vector<std::string>& filesNotWritten() const { return notWritten_; }

    struct Unit;  // one connection (defined in recfile.cpp)

  private:
    // The frame of the record at pos: its data length, or a status.
    struct Frame {
        int status = recstat::Ok;
        std::uint32_t length = 0;
    };
    static Frame readFrame(const Unit& u, std::int64_t pos);
    Unit* find(std::int64_t unit) const;
    // A failed write of the unit's file remembered; the status, as it was.
    int notWritten(const Unit& u, int status);
    std::map<std::int64_t, std::unique_ptr<Unit>> units_;
    std::vector<std::string> notWritten_;
    FileCache cache_;
    std::set<std::string> missing_;  // native paths that name no file (exists)
};

// The native form of a path: "\" becomes "/", trailing blanks are dropped.
std::string nativePath(std::string_view path);

// The path of an existing file (not a folder) under the given name; when there is none,
// the single file of the same folder whose name matches without regard to case. Empty
// when no such file exists (or several names match without regard to case).
std::optional<std::string> findExistingFile(std::string_view path);

// Whether a file exists at the full path (with the same case-insensitive fallback).
bool fileExists(std::string_view path);

// Whether the path names a regular file that lies, once its links are followed, inside
// the folder the path names it in (or a folder below that one): 0 when it does, else
// recstat::NotRegular, recstat::OutsideFolder or the error of the look-up.
int ownFolderFile(std::string_view path);

// A regular file opened for reading ("rb"); none for a name where no regular file stands:
// a FIFO, a device or a folder planted under it is not opened, since reading it would wait
// for ever or never end.
std::FILE* openRegularFile(const std::string& path);

// Writes the whole file anew: a new file beside it, renamed over it once it is whole, with
// the permissions of the file it replaces (0644 for a new one); a reader never finds it
// cut. With `regularOnly` only a regular file (or nothing) under the name is replaced: a
// symbolic link (which would lead the output elsewhere), a FIFO, a device or a folder is
// left as it is. False when nothing was written.
bool writeFileWhole(const std::string& path, std::string_view bytes, bool regularOnly);

}  // namespace kalvo
