// The page counters of the UHX tubesheet reports.

#include "tubesheets/uhx/report/page_kit.h"

#include "engine.h"
#include "report/pagegateway.h"

namespace kalvo::uhxreport {

namespace {
constexpr std::int64_t kHeaderItem = 1;
constexpr std::int64_t kAlwaysCount = -2;  // the page header always advances the page count
}  // namespace

void countPage(Engine& e, PageBlockCounter& counter, std::int64_t limit) {
    ++counter.count;
    if (counter.count < limit) return;
    newPage(e);
    counter.count = 0;
}

void countPageQuietly(PageBlockCounter& counter, std::int64_t limit) {
    if (++counter.count >= limit) counter.count = 0;
}

void newPage(Engine& e) { NEWPAG(e, kHeaderItem, kAlwaysCount); }

}  // namespace kalvo::uhxreport
