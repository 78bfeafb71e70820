#pragma once
// One fuzz input run through the job input reader or the list-directed reader: shared by
// the libFuzzer target and the test that replays the inputs kept in tests/fuzz/regressions.
// The first byte chooses what is exercised:
//   even: the rest is a job input file, read with RDINTF;
//   odd:  the rest is read as lists of items until its end, the item kinds taken from the
//         first byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine.h"
#include "run/jobinput.h"
#include "run/listread.h"

namespace kalvo::fuzz {

// Returns the status of the job read (0 or 1), or 0 for list reads.
inline std::int64_t replay(Engine& e, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    TextLineSource src(text);
    const std::uint8_t pattern = data[0];
    if ((pattern & 1) == 0) {
        e.beginRun();
        return RDINTF(e, "KALVO", src);
    }
    ListReader rd(src);
    FixedText<80> t80;
    FixedText<4> t4;
    std::int64_t n = 0;
    float r = 0.0f;
    std::vector<ListItem> items;
    for (int k = 0; k < 1 + (pattern >> 5); ++k) {
        switch ((pattern >> (k % 4)) & 3) {
            case 0:
                items.push_back(ListItem::text(t80));
                break;
            case 1:
                items.push_back(ListItem::text(t4));
                break;
            case 2:
                items.push_back(ListItem::integer(n));
                break;
            default:
                items.push_back(ListItem::real(r));
                break;
        }
    }
    // Every read takes at least one line, so this ends with the text.
    for (int guard = 0; guard < 1'000'000; ++guard)
        if (rd.read(items) == ListStatus::End) break;
    return 0;
}

}  // namespace kalvo::fuzz
