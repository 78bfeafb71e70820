/*
 * Holds one results file in e.results; opening another closes the previous one first.
 */
#include "report/results.h"

#include "engine.h"

namespace kalvo {

void OpenResultsFile(Engine& e, const char* path) {
    e.results.file.reset();
    e.results.path = path ? path : "";
    // A null or empty path leaves no file open.
    if (e.results.path.empty()) return;
    e.results.file.reset(std::fopen(e.results.path.c_str(), "a"));
}

void CloseResultsFile(Engine& e) { e.results.file.reset(); }

}  // namespace kalvo
