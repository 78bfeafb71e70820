#include "run/compstore.h"

#include <bit>
#include <charconv>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "engine.h"
#include "run/console.h"
#include "run/filelayer.h"

namespace kalvo {

// The store's records are the engine's single-precision words as they lie in memory; the
// scratch file's layout is little-endian.
static_assert(std::endian::native == std::endian::little);

namespace {

// Status lines of the store go to the host's status log.
void logLine(Engine& e, const std::string& line) {
    e.platform.host.log(1, line);
}

std::string keyText(std::int64_t key) {
    return std::to_string(key);
}

// Unit 53 is opened anew with the first operation after the section marker was set to 0;
// a failed open is remembered for the section, so the host hears of it once.
bool storeFileReady(Engine& e) {
    StoreState& s = e.store;
    if (s.sectionMarker == 0.f) {
        s.sectionMarker = 1.f;
        s.file = StoreState::FileMode::Closed;
    }
    if (s.file == StoreState::FileMode::Closed) {
        const int rc = FILOPN(e, 1, compstore::Unit, "FORT53", "TMP", 3, compstore::kRecordBytes,
                              compstore::kKeys, "DUDFUWZZ");
        s.file = rc == 0 ? StoreState::FileMode::Open : StoreState::FileMode::Failed;
        if (rc != 0)
            logLine(e, "DSKIO - component store file could not be opened (error " +
                           std::to_string(rc) + "); components are not stored");
    }
    return s.file == StoreState::FileMode::Open;
}

// Record r (1-based) of a buffer as the bytes of one file record.
std::span<float> recordOf(CompRecord& buf, std::int64_t r) {
    return std::span<float>(buf.data() + compstore::kRecordWords * (r - 1),
                            compstore::kRecordWords);
}

void clearMissing(CompRecord& in) {
    for (long w = 1; w <= compstore::kMissingZeroWords; ++w) in(w) = 0.f;
}

std::int64_t readKey(Engine& e, std::int64_t key) {
    StoreState& s = e.store;
    const std::int64_t first = s.index.first(key);
    if (first <= 0 || !s.written(key)) {
        clearMissing(s.in);
        return compstore::NotStored;
    }
    const std::int64_t n = std::min<std::int64_t>(s.index.count(key), compstore::kMaxRecords);
    for (std::int64_t r = 1; r <= n; ++r) {
        const int rc = e.files.units.readDirect(compstore::Unit, first + r - 1,
                                                std::as_writable_bytes(recordOf(s.in, r)));
        if (rc != 0) {
            // What was read belongs to a record that cannot be trusted whole.
            clearMissing(s.in);
            logLine(e, "DSKIO - component " + keyText(key) + " could not be read back (error " +
                           std::to_string(rc) + ")");
            return compstore::FileFailed;
        }
    }
    return compstore::Done;
}

std::int64_t writeKey(Engine& e, std::int64_t source, std::int64_t count, std::int64_t key) {
    StoreState& s = e.store;
    if (s.index.first(key) <= 0) {
        // The first write places the key after the records handed out so far.
        if (count < 1 || count > compstore::kMaxRecords) {
            logLine(e, "DSKIO - component " + keyText(key) + ": record count " +
                           std::to_string(count) + " outside 1 to 6 refused");
            return compstore::Refused;
        }
        s.index.first(key) = s.lastRecord + 1;
        s.index.count(key) = count;
        s.lastRecord += count;
    }
    CompRecord* from = source == compstore::FromOut  ? &s.out
                       : source == compstore::FromIn ? &s.in
                                                     : nullptr;
    if (!from) return compstore::Done;  // the key's place stays reserved

    const std::int64_t first = s.index.first(key);
    const std::int64_t n = std::min<std::int64_t>(s.index.count(key), compstore::kMaxRecords);
    for (std::int64_t r = 1; r <= n; ++r) {
        const int rc = e.files.units.writeDirect(compstore::Unit, first + r - 1,
                                                 std::as_bytes(recordOf(*from, r)));
        if (rc != 0) {
            // Half a key is no key: a later read says it is not stored.
            s.written(key) = false;
            logLine(e, "DSKIO - component " + keyText(key) + " could not be stored (error " +
                           std::to_string(rc) + ")");
            return compstore::FileFailed;
        }
    }
    s.written(key) = true;
    return compstore::Done;
}

}  // namespace

void DSKIO(Engine& e, std::int64_t mode, std::int64_t source, std::int64_t count, std::int64_t key,
           std::int64_t& status) {
    if (key <= 0) return;
    if (key > compstore::kKeys) {
        logLine(e, "DSKIO - component " + keyText(key) + " outside keys 1 to 300 refused");
        if (mode == compstore::Read) clearMissing(e.store.in);
        status = compstore::Refused;
        return;
    }
    status = compstore::Done;
    if (!storeFileReady(e)) {
        if (mode == compstore::Read) clearMissing(e.store.in);
        status = compstore::FileFailed;
        return;
    }
    status = mode == compstore::Read ? readKey(e, key) : writeKey(e, source, count, key);
}

// ---- the interactive debug dump ----

namespace {

constexpr int kMaxPrompts = 1000;  // answers a dump takes at most

// The next answer line, or none when there is no console or no more answers.
std::optional<std::string> reply(Engine& e) {
    return e.platform.answers().next();
}

std::optional<std::string> ask(Engine& e, const std::string& prompt) {
    consoleLine(e, prompt);
    return reply(e);
}

// Integers in free form: fields separated by blanks, commas or equals signs. None when a
// field is not a whole number or there are fewer than `n` fields.
std::optional<std::vector<long>> readIntegers(std::string_view line, std::size_t n) {
    std::vector<long> out;
    std::size_t i = 0;
    while (out.size() < n) {
        while (i < line.size() && (line[i] == ' ' || line[i] == ',' || line[i] == '=')) ++i;
        if (i == line.size()) return std::nullopt;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != ',' && line[j] != '=') ++j;
        std::string_view field = line.substr(i, j - i);
        if (field.front() == '+') field.remove_prefix(1);
        long v = 0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
        if (ec != std::errc() || end != field.data() + field.size() || field.empty())
            return std::nullopt;
        out.push_back(v);
        i = j;
    }
    return out;
}

std::string fixed(const char* fmt, float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, static_cast<double>(v));
    return buf;
}

void dumpComponent(Engine& e) {
    const auto answer = ask(e, "Enter Component number - ");
    if (!answer) return;
    const auto key = readIntegers(*answer, 1);
    std::int64_t status = compstore::NotStored;
    if (key) DSKIO(e, compstore::Read, 0, 0, (*key)[0], status);
    if (status != compstore::Done) {
        consoleLine(e, " Component information not stored on disk ");
        return;
    }
    std::string line;
    for (long w = 1; w <= compstore::kRecordWords; ++w) {
        line += fixed("%9.3f", e.store.in(w));
        if (w % 8 == 0 || w == compstore::kRecordWords) {
            consoleLine(e, line);
            line.clear();
        }
    }
}

// Master-array rows: false when the dump ends.
bool dumpMasterRows(Engine& e, int& prompts) {
    std::vector<long> range;
    for (;;) {
        if (++prompts > kMaxPrompts) return false;
        consoleLine(e, "Enter Range - ");
        if (e.files.interactiveUnit() < 1) return false;
        const auto answer = reply(e);
        if (!answer) return false;
        if (auto r = readIntegers(*answer, 2)) {
            range = *r;
            break;
        }
    }
    long firstRow = range[0], lastRow = range[1];
    if (lastRow < 1 || firstRow < 1) return false;
    if (lastRow < firstRow) lastRow = firstRow;

    consoleLine(e, std::string("   J      ZTYP         ZMAT        ZOD         ZTKS") +
                   "        ZNO         ZDIMA    ");
    consoleLine(e, std::string("          ZDIMB        ZDIMC       ZDIMD       ZDIME") +
                   "       ZDIMF       ZDIMG");
    consoleLine(e, "          ZDIMH        ZDIMI       ZDIMJ");
    auto cell = [&](long col, long slot) { return e.master.M(col, slot); };
    for (long slot = firstRow; slot <= std::min(lastRow, MasterArray::kSlots); ++slot) {
        bool present = false;
        for (long col = 1; col <= 15; ++col) present = present || cell(col, slot) > 0.f;
        if (!present) continue;
        char head[24];
        std::snprintf(head, sizeof head, " %3ld", slot);
        std::string line = head;
        for (long col = 1; col <= 15; ++col) {
            line += fixed("%12.4f", cell(col, slot));
            if (col == 6 || col == 12 || col == 15) {
                consoleLine(e, line);
                line = "    ";
            }
        }
    }
    return true;
}

}  // namespace

void DBGDMP(Engine& e) {
    for (int prompts = 1; prompts <= kMaxPrompts; ++prompts) {
        const auto answer =
            ask(e, "KALVO Debug - M,C (Master Array/Component for DSKIO) or RETURN ");
        if (!answer || answer->empty() || answer->front() == ' ') return;
        if (answer->front() == 'C') {
            dumpComponent(e);
        } else if (!dumpMasterRows(e, prompts)) {
            return;
        }
    }
}

}  // namespace kalvo
