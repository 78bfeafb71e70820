#include "run/filelayer.h"

#include "engine.h"

namespace kalvo {

FileState::FileState() {
    for (long k = 1; k <= files::kUnitTableSize; ++k) unitNos(k) = 50 + k;
}

int FILOPN(Engine&, std::int64_t, std::int64_t, std::string_view, std::string_view, std::int64_t,
           std::int64_t, std::int64_t, std::string_view) {
    return recstat::BadArgument;
}

std::string PATHNM(Engine&, std::string_view, std::string_view, std::int64_t) {
    return {};
}

std::string WorkFileName(const Engine&, std::int64_t) {
    return {};
}

bool isReadOnlyExtension(std::string_view) {
    return false;
}

}  // namespace kalvo
