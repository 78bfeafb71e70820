#pragma once
// Vocabulary sets: the words the engine prints itself (component names, item texts,
// captions, prompt texts), one file per set and report language in the installation's
// language folder, loaded into fixed buffers and addressed by section and number.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "report/state.h"

namespace kalvo {

struct Engine;


// Text `number` of `section` of a loaded set, as wide as its section (empty when outside).
std::string_view VocabText(std::string_view setName, std::span<const char> buffer, int section,
                           int number);
// The kept characters of record n of the set's file (records counted over the whole set).
std::string_view VocabLine(std::string_view setName, std::span<const char> buffer, int n);

// The 24-character name of a component slot (1 to 210) in the summary set (CompNames)
// and in the common set.
std::string_view CompName(const Engine& e, int slot);
std::string_view CommonCompName(const Engine& e, int slot);
// The summary-set name of `slot` as a plain name line composes it ("W01L24" on the
// 80-character name line of RptNav), its first `keep` characters; a slot without a name
// gives blanks.
std::string ComposedCompName(Engine& e, long slot, std::size_t keep);
// Replaces the common-set name of a slot (blank-padded or cut to 24 characters); a slot
// outside 1 to 210 changes nothing.
void SetCommonCompName(Engine& e, int slot, std::string_view name);
// The same for the summary-set name (CompNames).
void SetCompName(Engine& e, int slot, std::string_view name);

// VOCLOD: loads set `name` of the report language (logical extension: the first 3
// characters of `extension`, "LAN") into `buffer`. The set's characters are blanked first;
// a missing file, a short file or a set name the table does not know leaves blanks and
// posts one status-log line. A record longer than 80 characters is cut at 80.
void VOCLOD(Engine& e, std::string_view name, std::string_view extension, std::span<char> buffer);

}  // namespace kalvo
