#pragma once
// What the tests of the report pages of the pressure results section set up: the closing
// bench on the built installation (its page texts and vocabulary sets), the vocabulary sets
// loaded as the output section loads them, and a page layer that keeps every page shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closing/closing_bench.h"
#include "engine.h"
#include "report/vocab.h"
#include "support/page_markers.h"
#include "support/value_fields.h"
#include "supports_report/page_log.h"

namespace kalvo::test {

struct ReportBench : ClosingBench {
    PageLog pages;

    ReportBench() : ClosingBench(RunTree::Install::Built) {
        VOCLOD(e, "V_VVOS", "LAN", e.report.vocab.setS.span());
        VOCLOD(e, "V_VVOD", "LAN", e.report.vocab.setD.span());
        e.platform.setPages(&pages);
    }
    ~ReportBench() { e.platform.setPages(nullptr); }

    // The fields of the n-th page shown (from 0), without the page breaks.
    std::vector<std::string> page(std::size_t n) const { return fields(pages.lines.at(n)); }
    // The keys of the pages shown in order, "|" for a page break.
    const std::vector<std::string>& keys() const { return pages.seq; }
    // Every page shown has as many field markers as its value line has fields.
    void expectPagesFit() { expectMarkersMatchFields(e, pages.seq, pages.lines); }
};

// The lines of a results file's text that begin with `head`.
inline std::vector<std::string> linesWith(const std::string& results, const std::string& head) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < results.size()) {
        const std::size_t end = results.find('\n', at);
        const std::string line = results.substr(at, end == std::string::npos ? end : end - at);
        if (line.rfind(head, 0) == 0) out.push_back(line);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

}  // namespace kalvo::test
