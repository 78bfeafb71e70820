#pragma once
// The violations the sweep knows of: an invariant a part breaks on purpose, or a known fault
// not yet mended, each named once with its reason (tests/sweep/known.txt). An entry matches
// the violations of its invariant on its part in the jobs of its base (and, where it names
// inputs, in the jobs that set them so); an entry that matches nothing in the covering sample
// has outlived its fault and fails the sweep.
//
//   invariant | base [ID=VALUE ...] | part | reason

#include <string>
#include <vector>

#include "sweep/generator.h"
#include "sweep/invariants.h"

namespace kalvo::sweep {

struct KnownEntry {
    std::string invariant, base, part, reason;
    std::vector<Setting> conditions;  // ID=VALUE the job sets (units=, twin= too); "*" any part
    int line = 0;
};

// The entries of a known list's text; throws on a line it cannot read or without a reason.
std::vector<KnownEntry> readKnown(const std::string& text);

bool matches(const KnownEntry& entry, const Job& job, const Violation& v);

}  // namespace kalvo::sweep
