#pragma once
// Host services: the engine's only channel for status log lines, the host text line,
// notifications and host-owned settings. The host hands over a table of callbacks
// (kalvo_set_host); every service missing from it answers with a silent default.

#include <cstdint>
#include <string_view>

#include "kalvo.h"

namespace kalvo {

class Pandro {
public:
    static constexpr std::int64_t kDefaultEdition = 1998;

    Pandro() { reset(); }
    // Installs a host table (copied); null or a table of another version restores the
    // defaults. Returns false when the table was refused.
    bool install(const kalvo_host* table);
    void reset();

    // Ordinal 18: one status log line.
    void log(std::int64_t level, std::string_view text) const;
    // Ordinal 41: the host text line (at most 80 characters are shown).
    void textLine(std::string_view text) const;
    // Ordinal 21: notification after a fatal input-phase message.
    void inputFatal() const;
    // Ordinal 29: notification after the output section.
    void outputDone() const;
    // How the run ended (a KALVO_RUN_ reason code), once at the end of every run.
    void runEnded(int reason) const;
    // Ordinal 25: a file failed to open (or a file of the run could not be written whole);
    // its full path.
    void fileOpenFailed(std::string_view path) const;
    // Ordinal 33: the host's data folder written into buf; number of characters (0: none).
    std::int64_t dataPath(char* buf, std::int64_t size) const;
    // Ordinal 35: an alternative work folder; its length (0 or less: none).
    std::int64_t workFolder(char* buf, std::int64_t size) const;
    // Ordinal 39: design-code edition year; non-zero allows the ASME material library.
    std::int64_t edition() const;
    // Ordinal 48: host word the calculation driver stores.
    std::int64_t hostWord() const;
    // Ordinal 15: trace level 1 to 9 of a "TRACE=" option line.
    void traceLevel(std::int64_t level) const;
    // Message bridge: progress messages of the run.
    void writeMessage(std::string_view text) const;

private:
    kalvo_host t_{};
};

}  // namespace kalvo
