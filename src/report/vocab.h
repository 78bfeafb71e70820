#pragma once
// Vocabulary sets: the words the engine prints itself (component names, item texts,
// captions, prompt texts), one file per set and report language in the installation's
// language folder, loaded into fixed buffers and addressed by section and number.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;

// One section of a set: its record count and the characters kept of each 80-character
// record.
struct VocabSection {
    int records = 0;
    int width = 0;
};

// A row of VocabularySetTable.
struct VocabSetLayout {
    std::string_view name;  // set name without trailing blanks
    std::array<VocabSection, 6> sections{};
    int records = 0;     // records read from the file
    int characters = 0;  // characters kept in the buffer

    int sectionCount() const;
    // Buffer offset (from 0) of record `number` of `section` (both from 1); -1 when the
    // section or the number lies outside the set.
    long offsetOf(int section, int number) const;
    // Buffer offset and width of record n of the file (from 1), counted over the whole set;
    // width 0 when n lies outside the set.
    struct Place {
        long offset = -1;
        int width = 0;
    };
    Place lineAt(int n) const;
};

// The rows of the sets this engine knows; nullptr for any other name. The name is compared
// in all its 8 characters (trailing blanks ignored, same case).
const VocabSetLayout* FindVocabularySet(std::string_view name);

// A loaded set: its characters, blank until loaded.
template <std::size_t N>
struct VocabBuffer {
    static constexpr std::size_t kSize = N;
    VocabBuffer() { c.fill(' '); }
    std::array<char, N> c;

    std::span<char> span() { return c; }
    // `length` characters from offset (from 0), cut at the end of the buffer.
    std::string_view bytes(long offset, long length) const {
        if (offset < 0 || length <= 0 || static_cast<std::size_t>(offset) >= N) return {};
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length),
                                                    N - static_cast<std::size_t>(offset));
        return {c.data() + offset, n};
    }
};

inline constexpr int kVocabC = 13020;  // V_VVOC, the common set
inline constexpr int kVocabD = 33400;  // V_VVOD, the detail set
inline constexpr int kVocabS = 24360;  // V_VVOS, the summary set

struct VocabSets {
    VocabBuffer<kVocabC> setC;  // VocabSetC
    VocabBuffer<kVocabS> setS;  // VocabSetS
    VocabBuffer<kVocabD> setD;  // VocabSetD
};

// Text `number` of `section` of a loaded set, as wide as its section (empty when outside).
std::string_view VocabText(std::string_view setName, std::span<const char> buffer, int section,
                           int number);
// The kept characters of record n of the set's file (records counted over the whole set).
std::string_view VocabLine(std::string_view setName, std::span<const char> buffer, int n);

// The 24-character name of a component slot (1 to 210) in the summary set (CompNames)
// and in the common set.
std::string_view CompName(const Engine& e, int slot);
std::string_view CommonCompName(const Engine& e, int slot);

// VOCLOD: loads set `name` of the report language (logical extension: the first 3
// characters of `extension`, "LAN") into `buffer`. The set's characters are blanked first;
// a missing file, a short file or a set name the table does not know leaves blanks and
// posts one status-log line. A record longer than 80 characters is cut at 80.
void VOCLOD(Engine& e, std::string_view name, std::string_view extension, std::span<char> buffer);

}  // namespace kalvo
