#pragma once
// Settings files of the "[Section]" / "key=value" kind, read and written the way the
// host's profile services treat them: section and key names match without regard to
// case, blanks around names and values are dropped, a value in one pair of double quotes
// loses them, lines beginning with ";" are comments.

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvo {

// The value of key in section, cut to bufferSize - 1 characters (the caller's buffer with
// room for its terminator), or fallback when the file, the section or the key is missing.
std::string iniGet(std::string_view file, std::string_view section, std::string_view key,
                   std::string_view fallback, std::size_t bufferSize = 80);

// Sets key in section to value, adding the section or the key where it is missing and
// keeping every other line. The file is replaced as a whole (written beside it and renamed
// over it), so a failed write leaves the old file. Returns false when it cannot be written.
bool iniSet(std::string_view file, std::string_view section, std::string_view key,
            std::string_view value);

}  // namespace kalvo
