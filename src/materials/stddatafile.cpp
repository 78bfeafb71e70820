/*
 * Ties a direct-access file to an object's lifetime: the constructor opens it, read fetches
 * records by number and the destructor closes it.
 */
#include "materials/stddatafile.h"

#include <algorithm>
#include <vector>

#include "engine.h"
#include "run/filelayer.h"

namespace kalvo {

namespace {
constexpr std::string_view kOpenCode = "DUDFORZZ";  // unformatted, direct, existing file
constexpr std::int64_t kInstallation = 1;           // location mode: the installation
}  // namespace

// Only a view of the name is kept and the destructor uses it again, so the caller's characters
// must outlive the object.
StandardDataFile::StandardDataFile(Engine& e, std::string_view name, std::int64_t recordLength)
    : e_(e), name_(name), unit_(e.files.unitNos(files::StandardDataEntry)) {
    open_ = FILOPN(e_, 1, unit_, name_, "PDA", kInstallation, recordLength, 0, kOpenCode) == 0;
}

StandardDataFile::~StandardDataFile() {
    if (open_) FILOPN(e_, 2, unit_, name_, "PDA", kInstallation, 0, 0, kOpenCode);
}

bool StandardDataFile::read(std::int64_t record, std::span<std::byte> out) {
    if (!open_) return false;
    // Reading into a buffer first keeps out untouched when the read fails.
    std::vector<std::byte> work(out.size());
    if (e_.files.units.readDirect(unit_, record, work) != 0) return false;
    std::copy(work.begin(), work.end(), out.begin());
    return true;
}

}  // namespace kalvo
