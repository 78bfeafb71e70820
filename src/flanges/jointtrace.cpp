// The sampled trace of the joint design search.

#include "flanges/jointtrace.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "core/trace.h"
#include "engine.h"
#include "run/filelayer.h"

namespace kalvo {

namespace {

// Counts passes of the joint search separately for each trace point and samples its state as text.
// The switch is tested first, so an untraced run counts nothing. The counters and the first open's
// status live in the engine; the text is built apart from the file handling.
constexpr std::int64_t kDumpUnit = 15;
constexpr long kSampleEvery = 100;  // a block when a counter passes 100

std::string field(const char* label, float v) {
    char buf[48];
    // Width 10 is a minimum: 12.5 is padded to 10 characters, but 123456.5 takes 11 and shifts the
    // rest of the line.
    std::snprintf(buf, sizeof buf, "%s%10.4f", label, static_cast<double>(v));
    return buf;
}

}  // namespace

bool searchTraced(const Engine& e) {
    return e.run.trace.word(TraceCtl::kFirstTag) == "SPFL";
}

std::string searchTraceBlock(SearchPoint point, const SearchTraceValues& v) {
    std::string s;
    if (point == SearchPoint::C) {
        s += " After label 210\n";
        s += " " + field(" GASODT= ", v.od1) + field(" GODMAX= ", v.largestOD) + "\n";
        s += " " + field(" GASODS= ", v.od2) + field(" GODMAX= ", v.largestOD) + "\n";
        return s;
    }
    s += point == SearchPoint::A ? " After label 110\n" : " After label 150\n";
    s += " " + field(" XNDB= ", v.boltSize) + field(" BC= ", v.boltCircle) +
         field(" GWT= ", v.width1) + field(" GASODT= ", v.od1) + "\n";
    s += " " + field(" GWS= ", v.width2) + field(" GASODS= ", v.od2) + "\n";
    return s;
}

void traceSearchPoint(Engine& e, SearchPoint point, const SearchTraceValues& v) {
    if (!searchTraced(e)) return;
    auto& t = e.flanges.searchTrace;
    long& count = t.passes[static_cast<int>(point)];
    ++count;
    if (count <= kSampleEvery) return;
    // Reset before the open, so a failed open drops this block and the next attempt comes 101
    // passes later.
    count = 0;
    // Formatted, sequential, appended to what the run wrote before.
    const int status = FILOPN(e, 1, kDumpUnit, "SPFL", "TMP", 2, 0, 0, "DFSVUWAZ");
    // Keeps the status of the first attempt, even a failed one; later results decide only their
    // own block.
    if (!t.opened) {
        t.opened = true;
        t.openStatus = status;
    }
    if (status != 0) return;
    std::istringstream lines(searchTraceBlock(point, v));
    // getline strips the newlines, so writeLine gets one bare line at a time.
    for (std::string line; std::getline(lines, line);) e.files.units.writeLine(kDumpUnit, line);
    FILOPN(e, 2, kDumpUnit, "SPFL", "TMP", 2, 0, 0, "KFSVUWAZ");
}

}  // namespace kalvo
