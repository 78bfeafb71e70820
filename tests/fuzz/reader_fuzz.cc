// libFuzzer target for one reader of outside text (readers.h), chosen when it is built:
// KALVO_FUZZ_READER names its replay function. Built by CMake with -DKALVO_FUZZ=ON (clang).

#include <cstddef>
#include <cstdint>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kalvo::fuzz::KALVO_FUZZ_READER(data, size);
    return 0;
}
