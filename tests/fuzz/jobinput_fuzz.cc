// libFuzzer target for the job input file reader and the list-directed reader under it.
// Built by CMake with -DKALVO_FUZZ=ON (clang) and run by run_fuzz.sh.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<kalvo::Engine> e = std::make_unique<kalvo::Engine>();
    const std::int64_t status = kalvo::fuzz::replay(*e, data, size);
    if (status != 0 && status != 1) __builtin_trap();
    return 0;
}
