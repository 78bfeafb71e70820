// libFuzzer target for the data builder's parsers (databuild_input.h). Built by CMake with
// -DKALVO_FUZZ=ON (clang).

#include <cstddef>
#include <cstdint>

#include "fuzz/databuild_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kalvo::fuzz::replayDatabuild(data, size);
    return 0;
}
