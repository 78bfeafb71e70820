#pragma once
// The sampled trace of the joint design search: when the first requested routine tag of
// the trace control is "SPFL", each of three places of the search counts its passes and,
// on every 101st pass, appends a block of the search state to the trace dump (unit 15, a
// work file of the run's temporary folder). The counters belong to the run.

#include <string>

namespace kalvo {

struct Engine;

// The trace points: A the start of a bolt-size trial, B a bolt-circle pass after the
// gasket inside diameters, C a gasket slide.
enum class SearchPoint { A = 0, B = 1, C = 2 };

// The values a block shows.
struct SearchTraceValues {
    float boltSize = 0.f;      // XNDB
    float boltCircle = 0.f;    // BC
    float width1 = 0.f;        // GWT, width of gasket 1
    float od1 = 0.f;           // GASODT, OD of gasket 1
    float width2 = 0.f;        // GWS, width of gasket 2
    float od2 = 0.f;           // GASODS, OD of gasket 2
    float largestOD = 0.f;     // GODMAX, the largest gasket OD inside the bolts
};

// The trace switch: the first requested routine tag is "SPFL".
bool searchTraced(const Engine& e);

// The three lines of a point's block, each starting with a blank; numbers in fields of
// width 10 with 4 decimals.
std::string searchTraceBlock(SearchPoint point, const SearchTraceValues& v);

// Counts a pass of `point` while the switch is on, writing its block on the 101st pass
// and starting the count again. The dump is opened for appending and released around
// each block, so that unit 15 never stays connected.
void traceSearchPoint(Engine& e, SearchPoint point, const SearchTraceValues& v);

}  // namespace kalvo
