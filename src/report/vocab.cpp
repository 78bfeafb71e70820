/*
 * Turns a set name, section and number into a position in a flat character buffer, using one
 * compile-time table of section sizes. VOCLOD reads a set's file record by record and packs the
 * kept characters end to end in table order; offsetOf assumes that same order, so loading and
 * lookup both depend on the table. The name lookups return views into the engine's buffers rather
 * than copies, so a later load or name setter changes what an earlier view shows. The setters
 * overwrite names in place, and loading the set again replaces them.
 */
#include "report/vocab.h"

#include <algorithm>
#include <string>

#include "core/words.h"
#include "engine.h"
#include "report/linewriters.h"
#include "run/filelayer.h"

namespace kalvo {

namespace {

// VocabularySetTable: the sets of this engine, their sections (records x characters kept)
// and totals. V_VVCOMP and V_VVOW are listed and never opened.
constexpr VocabSetLayout kSets[] = {
    {"V_VVCOMP", {{{140, 80}}}, 140, 11200},
    {"V_VVOC", {{{70, 80}, {30, 40}, {30, 24}, {30, 12}, {25, 4}, {210, 24}}}, 395, 13020},
    {"V_VVOD", {{{135, 80}, {520, 40}, {50, 24}, {50, 12}}}, 755, 33400},
    {"V_VVOS", {{{165, 80}, {100, 40}, {50, 24}, {60, 12}, {50, 4}, {210, 24}}}, 635, 24360},
    {"V_VVOW", {{{1000, 80}}}, 1000, 80000},
};

// Each set's totals are those of its sections, and the loaded sets fill their buffers.
constexpr bool setTotalsAgree() {
    for (const VocabSetLayout& set : kSets) {
        int records = 0;
        long characters = 0;
        for (const VocabSection& sec : set.sections) {
            records += sec.records;
            characters += static_cast<long>(sec.records) * sec.width;
        }
        if (records != set.records || characters != set.characters) return false;
    }
    return true;
}
static_assert(setTotalsAgree());
constexpr int charactersOf(std::string_view name) {
    for (const VocabSetLayout& set : kSets)
        if (set.name == name) return set.characters;
    return 0;
}
// Ties the table to the buffer sizes: changing a section of these three sets means changing its
// constant too, or the build stops. An unlisted name yields 0 characters.
static_assert(charactersOf("V_VVOC") == kVocabC && charactersOf("V_VVOD") == kVocabD &&
              charactersOf("V_VVOS") == kVocabS);

constexpr std::size_t kNameWidth = 8;
constexpr int kRecordWidth = 80;
constexpr long kVocabularyUnitEntry = 1;  // unit 51
// Section 6 is {210, 24} in both sets, which is where the slot range 1 to 210 comes from.
constexpr int kCompNameSection = 6;       // the component names of V_VVOC and V_VVOS


}  // namespace

// Sections are packed at the front of the array, so the first one with no records ends the count.
int VocabSetLayout::sectionCount() const {
    int n = 0;
    while (n < static_cast<int>(sections.size()) &&
           sections[static_cast<std::size_t>(n)].records > 0)
        ++n;
    return n;
}

// Both numbers are 1-based, and -1 marks a place outside the set. Name 1 in section 6 of V_VVOC
// follows 5600 + 1200 + 720 + 360 + 100 characters, so it starts at 7980; name 210 starts at 7980
// + 209 * 24 = 12996 and ends exactly at the total of 13020.
long VocabSetLayout::offsetOf(int section, int number) const {
    if (section < 1 || section > sectionCount()) return -1;
    long offset = 0;
    for (int s = 1; s < section; ++s) {
        const VocabSection& sec = sections[static_cast<std::size_t>(s - 1)];
        offset += static_cast<long>(sec.records) * sec.width;
    }
    const VocabSection& sec = sections[static_cast<std::size_t>(section - 1)];
    if (number < 1 || number > sec.records) return -1;
    return offset + static_cast<long>(number - 1) * sec.width;
}

// Finds the section whose running record range contains n. For V_VVOD, record 656 follows 135 +
// 520 = 655 records, so it is number 1 of section 3, at offset 31600 with width 24. An n outside
// the set falls through to the default Place, which VocabLine tests for by width 0.
VocabSetLayout::Place VocabSetLayout::lineAt(int n) const {
    int before = 0;
    for (int s = 1; s <= sectionCount(); ++s) {
        const VocabSection& sec = sections[static_cast<std::size_t>(s - 1)];
        if (n > before && n <= before + sec.records) return {offsetOf(s, n - before), sec.width};
        before += sec.records;
    }
    return {};
}

const VocabSetLayout* FindVocabularySet(std::string_view name) {
    // The cut comes before the trim, so a longer or blank-padded name is compared by its first 8
    // characters.
    if (name.size() > kNameWidth) name = name.substr(0, kNameWidth);
    name = trimRight(name);
    for (const VocabSetLayout& row : kSets)
        if (row.name == name) return &row;
    return nullptr;
}

std::string_view VocabText(std::string_view setName, std::span<const char> buffer, int section,
                           int number) {
    const VocabSetLayout* set = FindVocabularySet(setName);
    if (set == nullptr) return {};
    const long offset = set->offsetOf(section, number);
    // This test must precede the two lines below: a non-negative offset proves that `section` is a
    // valid index, and -1 must not reach the unsigned cast.
    if (offset < 0) return {};
    const int width = set->sections[static_cast<std::size_t>(section - 1)].width;
    if (static_cast<std::size_t>(offset + width) > buffer.size()) return {};
    return {buffer.data() + offset, static_cast<std::size_t>(width)};
}

std::string_view VocabLine(std::string_view setName, std::span<const char> buffer, int n) {
    const VocabSetLayout* set = FindVocabularySet(setName);
    if (set == nullptr) return {};
    const VocabSetLayout::Place p = set->lineAt(n);
    if (p.width == 0 || static_cast<std::size_t>(p.offset + p.width) > buffer.size()) return {};
    return {buffer.data() + p.offset, static_cast<std::size_t>(p.width)};
}

std::string_view CompName(const Engine& e, int slot) {
    return VocabText("V_VVOS", e.report.vocab.setS.c, kCompNameSection, slot);
}

std::string_view CommonCompName(const Engine& e, int slot) {
    return VocabText("V_VVOC", e.report.vocab.setC.c, kCompNameSection, slot);
}

// Composes into the shared name line of the report state, so whatever that line held before the
// call is lost. The slot range is checked on the long value, before it is narrowed to int.
std::string ComposedCompName(Engine& e, long slot, std::size_t keep) {
    const std::string_view name =
        slot >= 1 && slot <= 210 ? CompName(e, static_cast<int>(slot)) : std::string_view();
    const std::string text(name.empty() ? std::string_view(" ") : name);
    auto& line = e.report.nav.nameLine;
    WRTOK4(e, 0, "5", 0, line, 0, "W01L24", 0, text, 0);
    std::string out(line.view().substr(0, std::min<std::size_t>(keep, line.size())));
    out.resize(keep, ' ');
    return out;
}

namespace {
void setCompNameIn(std::string_view setName, std::span<char> buffer, int slot,
                   std::string_view name) {
    // Both callers pass names that are in the table, so the lookup finds a set.
    const VocabSetLayout* set = FindVocabularySet(setName);
    const long offset = set->offsetOf(kCompNameSection, slot);
    if (offset < 0) return;
    const auto width = static_cast<std::size_t>(
        set->sections[static_cast<std::size_t>(kCompNameSection - 1)].width);
    auto field = buffer.subspan(static_cast<std::size_t>(offset), width);
    const std::size_t n = std::min(width, name.size());
    std::copy_n(name.begin(), n, field.begin());
    // Blanks the rest of the field so that no tail of a longer old name remains.
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), ' ');
}
}  // namespace

void SetCommonCompName(Engine& e, int slot, std::string_view name) {
    setCompNameIn("V_VVOC", e.report.vocab.setC.span(), slot, name);
}

void SetCompName(Engine& e, int slot, std::string_view name) {
    setCompNameIn("V_VVOS", e.report.vocab.setS.span(), slot, name);
}

void VOCLOD(Engine& e, std::string_view name, std::string_view extension, std::span<char> buffer) {
    const std::string setName(trimRight(name.substr(0, std::min(name.size(), kNameWidth))));
    const VocabSetLayout* set = FindVocabularySet(setName);
    // An unknown name returns before the fill below, so the buffer keeps what it held.
    if (set == nullptr) {
        e.platform.host.log(1, " VOCLOD - unknown vocabulary set " + setName + "; nothing loaded");
        return;
    }
    // Every text of the set starts blank, so that a missing or short file (or a language
    // switch to one) leaves no text of an earlier load behind.
    const std::size_t room = std::min(buffer.size(), static_cast<std::size_t>(set->characters));
    std::fill_n(buffer.begin(), room, ' ');

    const std::int64_t unit = e.files.unitNos(kVocabularyUnitEntry);
    const int status =
        FILOPN(e, 1, unit, setName, extension.substr(0, std::min<std::size_t>(extension.size(), 3)),
               1, kRecordWidth, 0, "DFSEORZZ");
    if (status != 0) {
        e.platform.host.log(
            1, " VOCLOD - vocabulary set " + setName + " could not be opened; its texts are blank");
        return;
    }

    std::size_t out = 0;
    int section = 1;
    // `limit` is the last record number of the current section, counted over the whole set: for
    // V_VVOC it goes 70, 100, 130, 160, 185, 395.
    int limit = set->sections[0].records;
    int width = set->sections[0].width;
    int read = 0;
    for (int i = 1; i <= set->records; ++i) {
        const LineRead r = e.files.units.readLine(unit);
        // Any non-zero status ends the load; the records not reached keep the blanks filled in
        // above.
        if (r.status != 0) break;
        ++read;
        if (i > limit) {
            // `section` is the 1-based number of the current section and therefore the 0-based
            // index of the next one. Record 71 of V_VVOC enters here with `section` 1 and picks
            // index 1, giving width 40.
            if (section >= static_cast<int>(set->sections.size()) ||
                set->sections[static_cast<std::size_t>(section)].records == 0)
                break;
            const VocabSection& next = set->sections[static_cast<std::size_t>(section)];
            ++section;
            width = next.width;
            limit += next.records;
        }
        // The first `width` characters of the 80-character record; a shorter record is
        // blank-padded, anything past column 80 is not part of the record.
        const std::string_view record(r.text.data(),
                                      std::min<std::size_t>(r.text.size(), kRecordWidth));
        // `out` advances by the full width even for a short record, which keeps the following
        // texts at the offsets offsetOf computes. `room` stops the writing at the end of a buffer
        // smaller than the set.
        for (int k = 0; k < width && out < room; ++k, ++out)
            buffer[out] = static_cast<std::size_t>(k) < record.size() ? record[k] : ' ';
    }
    FILOPN(e, 2, unit, setName, extension, 1, kRecordWidth, 0, "DFSEORZZ");

    // `read` counts records delivered by the file, not characters stored. Records beyond the set's
    // count are not read and cause no message.
    if (read < set->records)
        e.platform.host.log(1, " VOCLOD - vocabulary set " + setName + " holds " + std::to_string(read) +
                          " of its " + std::to_string(set->records) +
                          " records; the rest are blank");
}

}  // namespace kalvo
