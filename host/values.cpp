/*
 * Reads a size-limited file into memory and turns its lines into control-byte-delimited fields.
 * The two steps share only the byte string, which is fit to convert only when the reader returned
 * an empty string.
 */
#include "values.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kalvo::host {

std::string readValuesFile(const std::string& path, std::string& bytes) {
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, so that the file type
    // check below can refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return "it is not a regular file";
    }
    // One byte more than a value line holds tells a file that is too large, also one that
    // grew after it was looked at.
    bytes.assign(kValueLineBytes + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, since close may overwrite errno.
            const int err = errno;
            ::close(fd);
            return std::strerror(err);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > kValueLineBytes)
        return "it is larger than a value line (" + std::to_string(kValueLineBytes) + " bytes)";
    // Drops the zero padding; the error returns above leave it in place.
    bytes.resize(got);
    return {};
}

std::string valueLineOf(const std::string& bytes) {
    if (bytes.find('\x19') != std::string::npos) return bytes;
    std::string line;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // "a\r\n\nb" gives "a", an empty field and "b", each followed by byte 3; a newline at the
        // very end adds no further field.
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string field = bytes.substr(pos, end - pos);
        if (!field.empty() && field.back() == '\r') field.pop_back();
        line += field + '\x03';
        pos = end + 1;
    }
    return line + '\x19';
}

}  // namespace kalvo::host
