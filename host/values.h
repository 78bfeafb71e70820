#pragma once
// The values file of `kalvo screen --values`: the value line of a report page, read from a
// regular file of at most a value line's bytes.

#include <cstddef>
#include <string>

namespace kalvo::host {

// The largest value line the screen takes, in bytes: a values file is never larger.
inline constexpr std::size_t kValueLineBytes = 2000;

// The bytes of the values file at `path` into `bytes`: a regular file (a device or a FIFO
// would be read without end or waited on) of at most kValueLineBytes bytes. Empty when read,
// else why not.
std::string readValuesFile(const std::string& path, std::string& bytes);

// The value line of a values file's bytes: the bytes as they are when they hold the line's
// end byte (25), else each of their lines one field (ended by byte 3), the whole ended by
// byte 25.
std::string valueLineOf(const std::string& bytes);

}  // namespace kalvo::host
