#pragma once
// The results file: key/value lines and coded messages the host reads back.

#include <cstdio>
#include <memory>
#include <string>

namespace kalvo {

struct Engine;

struct ResultsState {
    struct Closer {
        void operator()(std::FILE* f) const {
            if (f) std::fclose(f);
        }
    };
    std::unique_ptr<std::FILE, Closer> file;  // open for appending for the whole run
    std::string path;
};

// Opens the results file for appending; a file that cannot be opened leaves the writers
// silent for the run.
void OpenResultsFile(Engine& e, const char* path);
void CloseResultsFile(Engine& e);

}  // namespace kalvo
