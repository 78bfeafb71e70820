#include "platform/recfile/recfile.h"

#include "core/words.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <climits>
#include <cstdlib>
#include <limits>

namespace kalvo {

namespace {

// A formatted line longer than this is cut when read (the rest of the line is passed
// over): a binary file read as text must not eat the memory.
constexpr std::size_t kMaxLine = 1u << 20;

// Paths found to name no file that a run remembers; those beyond are looked for each time.
constexpr std::size_t kMaxRememberedMisses = 4096;

int lastError() {
    return errno != 0 ? errno : EIO;
}

// pread until n bytes or end of file; returns bytes read, or -1 with errno.
ssize_t readAt(int fd, void* buf, std::size_t n, std::int64_t at) {
    std::size_t got = 0;
    auto* p = static_cast<char*>(buf);
    while (got < n) {
        const ssize_t r = ::pread(fd, p + got, n - got, static_cast<off_t>(at) + got);
        if (r < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return static_cast<ssize_t>(got);
}

// pwrite all n bytes; 0 or an error code.
int writeAt(int fd, const void* buf, std::size_t n, std::int64_t at) {
    std::size_t done = 0;
    const auto* p = static_cast<const char*>(buf);
    while (done < n) {
        const ssize_t r = ::pwrite(fd, p + done, n - done, static_cast<off_t>(at) + done);
        if (r < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (r == 0) return EIO;
        done += static_cast<std::size_t>(r);
    }
    return 0;
}

std::int64_t fileSize(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

void putLe32(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v & 0xFFu);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xFFu);
    p[2] = static_cast<unsigned char>((v >> 16) & 0xFFu);
    p[3] = static_cast<unsigned char>((v >> 24) & 0xFFu);
}

std::uint32_t getLe32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool isRegularOrOther(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

FileStamp stampOf(const struct stat& st) {
    FileStamp s;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::int64_t>(st.st_size);
    s.seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    s.nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    return s;
}

// A regular file short enough to be read whole.
bool fitsWhole(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_size <= kWholeFileBytes;
}

// The whole of an open file of the given size, read from its start; none on a read error.
// A file that has grown since its size was taken is read to that size.
FileCache::Bytes readWhole(int fd, std::int64_t size) {
    auto bytes = std::make_shared<std::string>(static_cast<std::size_t>(size), '\0');
    const ssize_t got = readAt(fd, bytes->data(), bytes->size(), 0);
    if (got < 0) return nullptr;
    bytes->resize(static_cast<std::size_t>(got));
    return bytes;
}

}  // namespace

FileCache::Bytes FileCache::find(const std::string& path, const FileStamp& stamp) const {
    const auto it = files_.find(path);
    if (it == files_.end() || !(it->second.stamp == stamp)) return nullptr;
    return it->second.bytes;
}

void FileCache::put(const std::string& path, const FileStamp& stamp, Bytes bytes) {
    ++reads_;
    files_[path] = Entry{stamp, std::move(bytes)};
}

FileCache::Bytes FileCache::load(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !fitsWhole(st)) return nullptr;
    if (Bytes held = find(path, stampOf(st))) return held;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    Bytes bytes;
    if (::fstat(fd, &st) == 0 && fitsWhole(st)) bytes = readWhole(fd, st.st_size);
    ::close(fd);
    if (bytes) put(path, stampOf(st), bytes);
    return bytes;
}

struct RecordFiles::Unit {
    int fd = -1;
    FileCache::Bytes data;  // the file read whole (fd is then closed), or none
    RecUnitInfo info;
    std::int64_t pos = 0;  // sequential position in bytes
    bool atEnd = false;    // the file ends at pos (after a write or when appending)
    bool linesEnded = false;  // a line ran past kMaxLineRead: no further line is read
    std::int64_t linesRead = 0;  // formatted lines handed out since the start

    ~Unit() {
        if (fd >= 0) ::close(fd);
    }
    // Up to n bytes from offset at, from memory or from the file; the number read, or -1.
    ssize_t read(void* buf, std::size_t n, std::int64_t at) const {
        if (!data) return readAt(fd, buf, n, at);
        const auto size = static_cast<std::int64_t>(data->size());
        if (at >= size) return 0;
        const auto got = static_cast<std::size_t>(std::min<std::int64_t>(size - at,
                                                                          static_cast<std::int64_t>(n)));
        std::memcpy(buf, data->data() + at, got);
        return static_cast<ssize_t>(got);
    }
    std::int64_t size() const {
        return data ? static_cast<std::int64_t>(data->size()) : fileSize(fd);
    }
    bool sequential() const { return info.access != RecAccess::Direct; }
    bool unformattedSequential() const { return sequential() && info.form == RecForm::Unformatted; }
    bool formattedSequential() const { return sequential() && info.form == RecForm::Formatted; }

    // Before a sequential write: the record written becomes the last of the file.
    int prepareWrite() {
        if (info.readOnly) return recstat::ReadOnly;
        if (!atEnd) {
            if (::ftruncate(fd, static_cast<off_t>(pos)) != 0) return lastError();
            atEnd = true;
        }
        return 0;
    }
};

std::string nativePath(std::string_view path) {
    std::string p(trimRight(path));
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

std::optional<std::string> findExistingFile(std::string_view path) {
    const std::string exact = nativePath(path);
    if (exact.empty()) return std::nullopt;
    if (isRegularOrOther(exact)) return exact;

    // One file of the same folder whose name differs only in case.
    const std::size_t cut = exact.rfind('/');
    const std::string folder = cut == std::string::npos ? std::string() : exact.substr(0, cut + 1);
    const std::string name = cut == std::string::npos ? exact : exact.substr(cut + 1);
    if (name.empty()) return std::nullopt;
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (d == nullptr) return std::nullopt;
    std::optional<std::string> found;
    int matches = 0;
    while (const dirent* ent = ::readdir(d)) {
        if (::strcasecmp(ent->d_name, name.c_str()) != 0) continue;
        std::string candidate = folder + ent->d_name;
        if (!isRegularOrOther(candidate)) continue;
        ++matches;
        found = std::move(candidate);
    }
    ::closedir(d);
    if (matches != 1) return std::nullopt;
    return found;
}

bool fileExists(std::string_view path) {
    return findExistingFile(path).has_value();
}

int ownFolderFile(std::string_view path) {
    const std::string p = nativePath(path);
    if (p.empty()) return recstat::BadArgument;
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return lastError();
    if (S_ISDIR(st.st_mode)) return recstat::NotAFile;
    if (!S_ISREG(st.st_mode)) return recstat::NotRegular;
    const std::size_t cut = p.rfind('/');
    const std::string folder = cut == std::string::npos ? "." : p.substr(0, cut + 1);
    char realFolder[PATH_MAX], realFile[PATH_MAX];
    if (::realpath(folder.c_str(), realFolder) == nullptr ||
        ::realpath(p.c_str(), realFile) == nullptr)
        return lastError();
    std::string inside(realFolder);
    if (inside.empty() || inside.back() != '/') inside += '/';
    return std::string_view(realFile).substr(0, inside.size()) == inside ? recstat::Ok
                                                                          : recstat::OutsideFolder;
}

RecordFiles::RecordFiles() = default;

RecordFiles::~RecordFiles() {
    releaseAll();
}

int RecordFiles::notWritten(const Unit& u, int status) {
    if (status > 0 && std::find(notWritten_.begin(), notWritten_.end(), u.info.path) == notWritten_.end())
        notWritten_.push_back(u.info.path);
    return status;
}

RecordFiles::Unit* RecordFiles::find(std::int64_t unit) const {
    const auto it = units_.find(unit);
    return it == units_.end() ? nullptr : it->second.get();
}

bool RecordFiles::connected(std::int64_t unit) const {
    return find(unit) != nullptr;
}

std::optional<RecUnitInfo> RecordFiles::inquire(std::int64_t unit) const {
    const Unit* u = find(unit);
    if (u == nullptr) return std::nullopt;
    return u->info;
}

int RecordFiles::connect(std::int64_t unit, const RecConnect& conn) {
    release(unit);

    std::string path = nativePath(conn.path);
    if (path.empty()) return recstat::BadArgument;
    if (conn.access == RecAccess::Direct && conn.recordLength < 1) return recstat::BadArgument;

    const bool fresh = conn.status == RecOpenStatus::New || conn.status == RecOpenStatus::Scratch;
    if (fresh && conn.readOnly) return recstat::BadArgument;

    // A file that is only read may be found under its name in another case.
    const bool mustExist = conn.status == RecOpenStatus::Old || conn.readOnly;
    struct stat found {};
    bool stated = false;  // `found` holds what `path` names
    if (mustExist) {
        stated = ::stat(path.c_str(), &found) == 0 && !S_ISDIR(found.st_mode);
        if (!stated) {
            auto existing = conn.exactName ? std::nullopt : findExistingFile(path);
            if (!existing) {
                struct stat st {};
                return (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? recstat::NotAFile
                                                                               : ENOENT;
            }
            path = std::move(*existing);
        }
    }
    if (conn.ownFolderOnly) {
        if (const int s = ownFolderFile(path); s != recstat::Ok) return s;
    }

    // A file kept in memory and unchanged since is not read again.
    const bool keep = conn.keepInMemory && conn.readOnly;
    if (keep && (stated || ::stat(path.c_str(), &found) == 0)) {
        if (FileCache::Bytes held = cache_.find(path, stampOf(found))) {
            auto u = std::make_unique<Unit>();
            u->data = std::move(held);
            u->info.path = path;
            static_cast<RecOptions&>(u->info) = conn;
            u->info.recordLength = std::max<std::int64_t>(conn.recordLength, 0);
            if (conn.access == RecAccess::Append) {
                u->pos = u->size();
                u->atEnd = true;
            }
            units_[unit] = std::move(u);
            return recstat::Ok;
        }
    }

    // A file made afresh replaces a regular file of its name; anything else under the
    // name (a link, a folder) is left alone and refused, and so is a regular file with a
    // second name (a hard link planted under the name, to a file that may lie anywhere),
    // as a file opened to be written is below. The exclusive creation below refuses
    // whatever appears under the name in between.
    if (fresh) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0) {
            if (S_ISLNK(st.st_mode)) return ELOOP;
            if (S_ISDIR(st.st_mode)) return recstat::NotAFile;
            if (!S_ISREG(st.st_mode)) return EEXIST;
            if (st.st_nlink > 1) return recstat::MoreLinks;
            if (::unlink(path.c_str()) != 0 && errno != ENOENT) return lastError();
        }
    }

    // A unit that may write the file makes what is held of it stale, and may make the file
    // that a lookup under its name, in any case, found missing.
    if (!conn.readOnly) {
        cache_.forget(path);
        std::erase_if(missing_, [&path](const std::string& miss) {
            return ::strcasecmp(miss.c_str(), path.c_str()) == 0;
        });
    }

    int flags = O_CLOEXEC | O_NONBLOCK;  // no wait on a pipe at open
    flags |= conn.readOnly ? O_RDONLY : O_RDWR;
    if (conn.noFollow) flags |= O_NOFOLLOW;
    if (conn.status == RecOpenStatus::Unknown && !conn.readOnly) flags |= O_CREAT;
    if (fresh) flags |= O_CREAT | O_EXCL;

    int fd = ::open(path.c_str(), flags, 0666);
    int err = fd < 0 ? lastError() : 0;
    bool readOnly = conn.readOnly;
    // An existing file that may not be written (its permissions, a read-only file
    // system) is still connected for reading, as a connection without a declared action
    // is; writes to it are then refused.
    if (fd < 0 && (err == EACCES || err == EROFS) && !readOnly && !fresh && fileExists(path)) {
        fd = ::open(path.c_str(), (flags & ~(O_RDWR | O_CREAT)) | O_RDONLY, 0666);
        if (fd < 0) err = lastError();
        readOnly = fd >= 0;
    }
    if (fd < 0) return err;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? recstat::NotAFile : lastError();
        ::close(fd);
        return err;
    }
    // What was opened is what was looked at: a name swapped for a device in between is
    // refused too.
    if ((conn.ownFolderOnly || conn.regularOnly) && !S_ISREG(st.st_mode)) {
        ::close(fd);
        return recstat::NotRegular;
    }
    // A file the run writes is written only under its own name: one with a second name (a
    // hard link planted under its name, to a file that may lie anywhere on the disk) would
    // take the run's records into that other file.
    if (!readOnly && S_ISREG(st.st_mode) && st.st_nlink > 1) {
        ::close(fd);
        return recstat::MoreLinks;
    }
    // Reads and writes wait again on what is not a regular file (on a regular file the
    // flag changes nothing).
    if (!S_ISREG(st.st_mode)) {
        const int fl = ::fcntl(fd, F_GETFL);
        if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    }

    auto u = std::make_unique<Unit>();
    u->fd = fd;
    u->info.path = path;
    static_cast<RecOptions&>(u->info) = conn;
    u->info.recordLength = std::max<std::int64_t>(conn.recordLength, 0);
    u->info.readOnly = readOnly;
    if (conn.access == RecAccess::Append) {
        u->pos = static_cast<std::int64_t>(st.st_size);
        u->atEnd = true;
    }
    // A file that is only read is read whole, at once, when it is short enough.
    if (conn.readOnly && fitsWhole(st)) {
        if (FileCache::Bytes bytes = readWhole(fd, st.st_size)) {
            if (keep) cache_.put(path, stampOf(st), bytes);
            u->data = std::move(bytes);
            ::close(u->fd);
            u->fd = -1;
        }
    }
    units_[unit] = std::move(u);
    return recstat::Ok;
}

bool RecordFiles::exists(std::string_view path) {
    std::string native = nativePath(path);
    if (missing_.contains(native)) return false;
    if (findExistingFile(native)) return true;
    if (missing_.size() < kMaxRememberedMisses) missing_.insert(std::move(native));
    return false;
}

FileCache::Bytes RecordFiles::wholeFile(std::string_view path) {
    const auto found = findExistingFile(path);
    if (!found) return nullptr;
    return cache_.load(*found);
}

int RecordFiles::release(std::int64_t unit, RecDisposition disposition) {
    const auto it = units_.find(unit);
    if (it == units_.end()) return recstat::Ok;
    const std::unique_ptr<Unit> u = std::move(it->second);
    units_.erase(it);
    const std::string path = u->info.path;
    const bool scratch = u->info.status == RecOpenStatus::Scratch;
    const bool readOnly = u->info.readOnly;
    if (u->fd >= 0) ::close(u->fd);
    u->fd = -1;
    if (disposition == RecDisposition::Delete && readOnly) return recstat::ReadOnly;
    if (scratch || disposition == RecDisposition::Delete) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) return lastError();
    }
    return recstat::Ok;
}

void RecordFiles::releaseAll() {
    while (!units_.empty()) release(units_.begin()->first);
}

// ---- direct access ----

int RecordFiles::readDirect(std::int64_t unit, std::int64_t record, std::span<std::byte> out) {
    Unit* u = find(unit);
    if (u == nullptr) return recstat::NotConnected;
    if (u->sequential()) return recstat::WrongMode;
    const std::int64_t recl = u->info.recordLength;
    if (record < 1 || record > std::numeric_limits<std::int64_t>::max() / recl)
        return recstat::BadArgument;
    if (static_cast<std::int64_t>(out.size()) > recl) return recstat::TooLong;
    const std::int64_t at = (record - 1) * recl;
    const ssize_t got = u->read(out.data(), out.size(), at);
    if (got < 0) return lastError();
    if (static_cast<std::size_t>(got) < out.size()) return recstat::EndOfFile;
    return recstat::Ok;
}

int RecordFiles::writeDirect(std::int64_t unit, std::int64_t record,
                             std::span<const std::byte> data) {
    Unit* u = find(unit);
    if (u == nullptr) return recstat::NotConnected;
    if (u->sequential()) return recstat::WrongMode;
    if (u->info.readOnly) return recstat::ReadOnly;
    const std::int64_t recl = u->info.recordLength;
    if (record < 1 || record > std::numeric_limits<std::int64_t>::max() / recl)
        return recstat::BadArgument;
    if (static_cast<std::int64_t>(data.size()) > recl) return recstat::TooLong;
    cache_.forget(u->info.path);
    // The data as it lies, then zeros to the record's length: a record of 180 kB is not
    // copied into a second buffer first.
    const std::int64_t at = (record - 1) * recl;
    if (!data.empty()) {
        if (const int s = writeAt(u->fd, data.data(), data.size(), at); s != 0) return notWritten(*u, s);
    }
    const std::vector<std::byte> tail(static_cast<std::size_t>(recl) - data.size(), std::byte{0});
    if (tail.empty()) return recstat::Ok;
    return notWritten(*u, writeAt(u->fd, tail.data(), tail.size(), at + static_cast<std::int64_t>(data.size())));
}

// ---- unformatted sequential ----

int RecordFiles::writeRecord(std::int64_t unit, std::span<const std::byte> data) {
    const std::span<const std::byte> one[] = {data};
    return writeRecord(unit, std::span<const std::span<const std::byte>>(one));
}

int RecordFiles::writeRecord(std::int64_t unit,
                             std::initializer_list<std::span<const std::byte>> pieces) {
    return writeRecord(unit,
                       std::span<const std::span<const std::byte>>(pieces.begin(), pieces.size()));
}

int RecordFiles::writeRecord(std::int64_t unit,
                             std::span<const std::span<const std::byte>> pieces) {
    Unit* u = find(unit);
    if (u == nullptr) return recstat::NotConnected;
    if (!u->unformattedSequential()) return recstat::WrongMode;
    std::size_t total = 0;
    for (const auto& p : pieces) total += p.size();
    if (total > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return recstat::TooLong;
    if (u->info.recordLength > 0 && static_cast<std::int64_t>(total) > u->info.recordLength)
        return recstat::TooLong;
    if (const int s = u->prepareWrite(); s != 0) return s == recstat::ReadOnly ? s : notWritten(*u, s);

    std::vector<unsigned char> rec(total + 8);
    putLe32(rec.data(), static_cast<std::uint32_t>(total));
    std::size_t at = 4;
    for (const auto& p : pieces) {
        if (!p.empty()) std::memcpy(rec.data() + at, p.data(), p.size());
        at += p.size();
    }
    putLe32(rec.data() + at, static_cast<std::uint32_t>(total));
    cache_.forget(u->info.path);
    if (const int s = writeAt(u->fd, rec.data(), rec.size(), u->pos); s != 0) return notWritten(*u, s);
    u->pos += static_cast<std::int64_t>(rec.size());
    return recstat::Ok;
}

RecordFiles::Frame RecordFiles::readFrame(const Unit& u, std::int64_t pos) {
    unsigned char head[4];
    const ssize_t got = u.read(head, 4, pos);
    if (got < 0) return {lastError(), 0};
    if (got == 0) return {recstat::EndOfFile, 0};
    if (got < 4) return {recstat::BadRecord, 0};
    const std::uint32_t len = getLe32(head);
    if (len > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return {recstat::BadRecord, 0};
    const std::int64_t size = u.size();
    if (size < 0) return {lastError(), 0};
    if (pos + 8 + static_cast<std::int64_t>(len) > size) return {recstat::BadRecord, 0};
    unsigned char tail[4];
    if (u.read(tail, 4, pos + 4 + len) != 4 || getLe32(tail) != len)
        return {recstat::BadRecord, 0};
    return {recstat::Ok, len};
}

RecRead RecordFiles::readRecord(std::int64_t unit, std::span<std::byte> out) {
    const std::span<std::byte> one[] = {out};
    return readRecord(unit, std::span<const std::span<std::byte>>(one));
}

RecRead RecordFiles::readRecord(std::int64_t unit, std::span<const std::span<std::byte>> pieces) {
    Unit* u = find(unit);
    if (u == nullptr) return {recstat::NotConnected, 0};
    if (!u->unformattedSequential()) return {recstat::WrongMode, 0};
    const Frame f = readFrame(*u, u->pos);
    if (f.status != recstat::Ok) return {f.status, 0};

    std::int64_t at = u->pos + 4;
    std::size_t left = f.length;
    bool shortRecord = false;
    for (const auto& p : pieces) {
        const std::size_t n = std::min(left, p.size());
        if (n > 0 && u->read(p.data(), n, at) != static_cast<ssize_t>(n))
            return {recstat::BadRecord, f.length};
        at += static_cast<std::int64_t>(n);
        left -= n;
        if (n < p.size()) shortRecord = true;
    }
    u->pos += 8 + static_cast<std::int64_t>(f.length);
    return {shortRecord ? recstat::ShortRecord : recstat::Ok, f.length};
}

RecRead RecordFiles::readRecord(std::int64_t unit, std::vector<std::byte>& whole) {
    Unit* u = find(unit);
    if (u == nullptr) return {recstat::NotConnected, 0};
    if (!u->unformattedSequential()) return {recstat::WrongMode, 0};
    const Frame f = readFrame(*u, u->pos);
    if (f.status != recstat::Ok) return {f.status, 0};
    whole.resize(f.length);
    return readRecord(unit, std::span<std::byte>(whole));
}

// ---- formatted sequential ----

LineRead RecordFiles::readLine(std::int64_t unit) {
    Unit* u = find(unit);
    if (u == nullptr) return {recstat::NotConnected, {}};
    if (!u->formattedSequential()) return {recstat::WrongMode, {}};

    if (u->linesEnded) return {recstat::EndOfFile, {}};
    if (u->info.maxLines > 0 && u->linesRead >= u->info.maxLines) {
        char next = 0;
        const ssize_t got = u->read(&next, 1, u->pos);
        if (got < 0) return {lastError(), {}};
        return {got == 0 ? recstat::EndOfFile : recstat::RoomFull, {}};
    }

    LineRead r;
    std::array<char, 4096> chunk;
    std::int64_t at = u->pos;
    std::size_t length = 0;  // of the whole line, without its LF
    bool endsInCr = false;
    bool any = false;
    for (;;) {
        // A line without an end within kMaxLineRead bytes: what is past them is not read.
        if (at - u->pos >= kMaxLineRead) {
            u->linesEnded = true;
            r.status = recstat::TooLong;
            if (!r.text.empty() && r.text.back() == '\r') r.text.pop_back();
            return r;
        }
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(chunk.size()),
                                   kMaxLineRead - (at - u->pos)));
        const ssize_t got = u->read(chunk.data(), want, at);
        if (got < 0) return {lastError(), {}};
        if (got == 0) break;
        any = true;
        const auto n = static_cast<std::size_t>(got);
        const char* nl = static_cast<const char*>(std::memchr(chunk.data(), '\n', n));
        const std::size_t take = nl ? static_cast<std::size_t>(nl - chunk.data()) : n;
        if (r.text.size() < kMaxLine)
            r.text.append(chunk.data(), std::min(take, kMaxLine - r.text.size()));
        length += take;
        if (take > 0) endsInCr = chunk[take - 1] == '\r';
        at += static_cast<std::int64_t>(take);
        if (nl) {
            at += 1;
            break;
        }
    }
    if (!any) return {recstat::EndOfFile, {}};
    u->pos = at;
    ++u->linesRead;
    // A line longer than any record is passed over and reported, with its first part:
    // a reader must not take the cut line for the whole.
    if (length - (endsInCr ? 1 : 0) > kMaxLine) r.status = recstat::TooLong;
    if (!r.text.empty() && r.text.back() == '\r') r.text.pop_back();
    return r;
}

int RecordFiles::writeLine(std::int64_t unit, std::string_view text) {
    Unit* u = find(unit);
    if (u == nullptr) return recstat::NotConnected;
    if (!u->formattedSequential()) return recstat::WrongMode;
    if (u->info.recordLength > 0 && static_cast<std::int64_t>(text.size()) > u->info.recordLength)
        return recstat::TooLong;
    if (const int s = u->prepareWrite(); s != 0) return s == recstat::ReadOnly ? s : notWritten(*u, s);
    std::string line(text);
    line += '\n';
    cache_.forget(u->info.path);
    if (const int s = writeAt(u->fd, line.data(), line.size(), u->pos); s != 0) return notWritten(*u, s);
    u->pos += static_cast<std::int64_t>(line.size());
    return recstat::Ok;
}

int RecordFiles::rewind(std::int64_t unit) {
    Unit* u = find(unit);
    if (u == nullptr) return recstat::NotConnected;
    u->pos = 0;
    u->atEnd = false;
    u->linesEnded = false;
    u->linesRead = 0;
    return recstat::Ok;
}

std::FILE* openRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    std::FILE* f = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::fdopen(fd, "rb") : nullptr;
    if (f == nullptr) ::close(fd);
    return f;
}

bool writeFileWhole(const std::string& path, std::string_view bytes, bool regularOnly) {
    struct stat old {};
    if (regularOnly && ::lstat(path.c_str(), &old) == 0 && !S_ISREG(old.st_mode)) return false;
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, mode) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    // Looked at once more: what stands under the name now is what is replaced.
    if (ok && regularOnly && ::lstat(path.c_str(), &old) == 0 && !S_ISREG(old.st_mode)) ok = false;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace kalvo
