#pragma once
// Test helper: a unit connected to a text file (formatted, sequential).

#include <cstdint>
#include <string>

#include "engine.h"
#include "platform/recfile.h"

namespace kalvo::test {

inline int connectTextFile(Engine& e, std::int64_t unit, const std::string& path) {
    RecConnect c;
    c.path = path;
    c.form = RecForm::Formatted;
    c.access = RecAccess::Sequential;
    c.status = RecOpenStatus::Unknown;
    return e.files.units.connect(unit, c);
}

}  // namespace kalvo::test
