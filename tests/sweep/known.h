#pragma once
// The violations the sweep knows of: an invariant a part breaks on purpose (a rule), or a
// known fault not yet mended (unmended), each named once with its reason
// (tests/sweep/known.txt). An entry matches a violation only where all of these hold: its
// invariant; its part; a job of its base that sets each of its inputs ID=VALUE (an entry
// naming no input: a job of its base that sets none); and the message or rule it allows in
// the violation's text. An entry that matches nothing in the covering sample has outlived
// its fault and fails the sweep.
//
//   invariant | base [ID=VALUE ...] | part | message=KIND N | rule: reason
//   invariant | base [ID=VALUE ...] | part | text=WORDS | unmended: reason

#include <string>
#include <vector>

#include "sweep/generator.h"
#include "sweep/invariants.h"

namespace kalvo::sweep {

struct KnownEntry {
    std::string invariant, base, part, reason;
    std::vector<Setting> conditions;  // ID=VALUE the job sets (units=, twin= too); "*" any part
    // What the entry allows: a message ("Warning 3103", matched as a whole number) or words
    // of the violation's text (a rule's paragraph, a row).
    std::string message, text;
    bool unmended = false;  // a fault not yet mended, not a rule
    int line = 0;
};

// The entries of a known list's text; throws on a line it cannot read, without what it
// allows or without its reason.
std::vector<KnownEntry> readKnown(const std::string& text);

bool matches(const KnownEntry& entry, const Job& job, const Violation& v);

// The field of what a violation would be allowed by in a new entry: the first message its
// text names ("message=Warning 3103"), else its first words ("text=...").
std::string allowsField(const Violation& v);

}  // namespace kalvo::sweep
