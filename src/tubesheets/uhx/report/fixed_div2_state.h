#pragma once
// What the fixed-tubesheet report in the Division 2 (4.18) form sets up at the start of each
// call and its pages read: the tubesheet, load set and variant reported, the governing load
// case with the per-case marks, the page counter, and the texts chosen by the unit's
// configuration. Every member is set afresh at each call; nothing of one call reaches the next.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tubesheets/uhx/report/state.h"

namespace kalvo::uhxreport {

inline constexpr long kFixedCases = 13;
// A per-case mark: "***" at the case it marks, blanks elsewhere.
inline constexpr std::string_view kMark = "***", kNoMark = "   ";

// The six rows of per-case marks: tube, shell and channel stresses are marked by the frame,
// the other three by the pages that print them.
enum class CaseMarkRow { Tube, Shell, Channel, Fourth, Fifth, Sixth };
inline constexpr std::size_t kMarkRows = 6;
using CaseMarks = std::array<std::array<std::string_view, kFixedCases>, kMarkRows>;

struct FixedDiv2Report {
    std::string_view pageCode;   // destination of every page
    std::int64_t tubesheet = 0;  // 11 or 12
    std::int64_t bothReported = 0;
    long loadSet = 1;      // 1 or 2
    long side = 1;         // tubesheet - 10
    long variant = 1;      // first index of the per-case arrays, 1 to 4
    long govCase = 0;      // 1 to 13; 0 when no case needs a positive thickness
    CaseMarks marks{};
    PageBlockCounter pageTick;
    float unitFactor = 1.f;   // 1, 10 or 100
    float paraRef = 14.8f;    // 13.7 for fixed-tubesheet units
    std::string_view hgText;  // formula text of h'g
    std::string_view tempText;
    std::int64_t tempFlag = 0;  // 1: configurations b to d (no channel term in the mean)
    std::string_view configLetter = " ";
    std::string_view gammaBText, acText, asText;
    std::array<float, 2> frontHemiFlag{0.f, 1.f};
    std::string_view jointLetter = "    ";
    long layoutItem = 27;
    // Names of the tubesheet, tube, shell, channel and band materials.
    std::array<std::string, 5> materialNames{};
    float AL = 0.f, CL = 0.f, DL = 0.f, D = 0.f;  // bundle area and perimeter, shear diameters
    std::string title;         // heading: the tubesheet's title
    std::string_view paragraph;  // heading: "4.18.7" or "4.18.8"
    float tshTemperature = 0.f;  // the tubesheet temperature the heading page printed

    // The governing case as the per-case reads take it: case 1 when none governs.
    long govCaseForReads() const { return govCase > 0 ? govCase : 1; }
};

}  // namespace kalvo::uhxreport
