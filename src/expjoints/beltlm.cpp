// The temperature limit of the fatigue rule of bellows expansion joints by material: the
// materials whose fatigue curve holds up to 800 °F (425 °C), by material standard and UNS number.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "engine.h"
#include "expjoints/bellows.h"
#include "materials/prop.h"

namespace kalvo {
namespace {

// Looks up a material's text through PROP, takes the material standard and the UNS number out of
// it, and searches a fixed table for the pair. The outcome is one pair of limits in two units, or
// zero in both. A standard found in the table is decided there; the general SA rule is reached
// just for standards that have no row.
constexpr float kLimitF = 800.f;
// Kept as its own constant and not converted from the other: 800 °F is about 426.7 °C.
constexpr float kLimitC = 425.f;
// One width serves both fields, as "SB-127" and "N04400" are both six characters long.
constexpr std::size_t kFieldChars = 6;  // material standard and UNS fields

// A material standard (the first six characters of the material text) with the UNS numbers it
// covers, six characters each, one blank apart.
struct LimitRow {
    std::string_view standard;
    std::string_view uns;
};

// Where a list is split over several literals, the compiler joins them, so each piece before the
// last must end in a blank. Without it the later numbers would shift off the fixed step that
// listsUns uses. Keep one row per standard, since the search stops at the first match and a second
// row would not be reached.
constexpr LimitRow kRows[] = {
    {"SA-249", "N08904"},
    {"SA-351", "J94651"},
    {"SA-494", "N26022 N30002 N30012"},
    {"SB-127", "N04400"},
    {"SB-160", "N02200 N02201"},
    {"SB-161", "N02200 N02201"},
    {"SB-162", "N02200 N02201"},
    {"SB-163",
     "N02200 N02201 N04400 N06025 N06600 N06601 N08120 N08801 N08800 N08810 "
     "N08811 N08825"},
    {"SB-164", "N04400 N04405"},
    {"SB-165", "N04400"},
    {"SB-166", "N06025 N06045 N06600 N06601 N06617 N06690"},
    {"SB-167", "N06025 N06045 N06600 N06601 N06617 N06690"},
    {"SB-168", "N06025 N06045 N06600 N06601 N06617 N06690"},
    {"SB-333", "N10001 N10629 N10665 N10675"},
    {"SB-335", "N10001 N10629 N10665 N10675"},
    {"SB-366",
     "N02200 N02201 N04400 N06002 N06007 N06022 N06030 N06035 N06045 N06059 "
     "N06200 N06210 N06230 N06455 N06600 N06625 N06985 N08020 N08031 N08120 "
     "N08330 N08367 N08800 N08825 N10001 N10003 N10242 N10276 N10362 N10629 "
     "N10665 N10675 N12160 R20033"},
    {"SB-407", "N08120 N08801 N08800 N08810 N08811"},
    {"SB-408", "N08120 N08800 N08810 N08811"},
    {"SB-409", "N08120 N08800 N08810 N08811"},
    {"SB-423", "N08825"},
    {"SB-424", "N08825"},
    {"SB-425", "N08825"},
    {"SB-434", "N10003 N10242"},
    {"SB-435", "N06002 N06230 N12160 R30556"},
    {"SB-443", "N06625"},
    {"SB-444", "N06625"},
    {"SB-446", "N06625"},
    {"SB-462",
     "N06022 N06030 N06035 N06045 N06059 N06200 N06686 N08020 N08031 N08367 "
     "N10276 N10362 N10629 N10665 N10675 R20033"},
    {"SB-463", "N08020"},
    {"SB-464", "N08020"},
    {"SB-468", "N08020"},
    {"SB-473", "N08020"},
    {"SB-511", "N08330"},
    {"SB-514", "N08120 N08800 N08810"},
    {"SB-515", "N08120 N08800 N08810 N08811"},
    {"SB-516", "N06025 N06045 N06600"},
    {"SB-517", "N06025 N06045 N06600"},
    {"SB-525", "N08330"},
    {"SB-535", "N08330"},
    {"SB-536", "N08330"},
    {"SB-564",
     "N04400 N06022 N06025 N06035 N06045 N06059 N06200 N06210 N06230 N06600 "
     "N06617 N06625 N06686 N08031 N08120 N08367 N08800 N08810 N08811 N08825 "
     "N10242 N10276 N10362 N10629 N10665 N10675 N12160 R20033"},
    {"SB-572", "N06002 N06230 N12160 R30556"},
    {"SB-573", "N10003 N10242"},
    {"SB-574", "N06022 N06030 N06035 N06059 N06200 N06210 N06455 N06686 N10276 N10362"},
    {"SB-575", "N06022 N06059 N06035 N06200 N06210 N06455 N06686 N10276 N10362"},
    {"SB-581", "N06007 N06030 N06975 N06985 N08031"},
    {"SB-582", "N06007 N06030 N06975 N06985"},
    {"SB-599", "N08700"},
    {"SB-619",
     "N06002 N06007 N06022 N06030 N06035 N06059 N06200 N06230 N06455 N06686 "
     "N06975 N06985 N06210 N08031 N08320 N10001 N10242 N10276 N10362 N10629 "
     "N10665 N10675 N12160 R20033 R30556"},
    {"SB-620", "N08320"},
    {"SB-621", "N08320"},
    {"SB-622",
     "N06002 N06007 N06022 N06030 N06035 N06059 N06200 N06210 N06230 N06455 "
     "N06686 N06975 N06985 N08031 N08320 N10001 N10242 N10276 N10362 N10629 "
     "N10665 N10675 N12160 R20033 R30556"},
    {"SB-625", "N08031 N08925 R20033"},
    {"SB-626",
     "N06002 N06007 N06022 N06030 N06035 N06059 N06200 N06210 N06230 N06455 "
     "N06686 N06975 N06985 N08031 N08320 N10001 N10242 N10276 N10362 N10629 "
     "N10665 N10675 N12160 R20033 R30556"},
    {"SB-637", "N07718 N07750"},
    {"SB-649", "N08904 N08925 R20033"},
    {"SB-668", "N08028"},
    {"SB-672", "N08700"},
    {"SB-673", "N08925"},
    {"SB-674", "N08925"},
    {"SB-675", "N08367"},
    {"SB-676", "N08367"},
    {"SB-677", "N08904 N08925"},
    {"SB-688", "N08367"},
    {"SB-690", "N08367"},
    {"SB-691", "N08367"},
    {"SB-704", "N06625 N08825"},
    {"SB-705", "N06625 N08825"},
    {"SB-709", "N08028"},
    {"SB-710", "N08330"},
    {"SB-729", "N08020"},
    {"SB-804", "N08367"},
    {"SB-815", "R31233"},
    {"SB-818", "R31233"},
    {"SF-468", "N05500"},
    {"SF-467", "N05500"},
};
// The build stops when a row is added or lost unnoticed; change the count together with the table.
static_assert(std::size(kRows) == 76);

// Compares whole six-character fields at fixed positions, so a match cannot straddle two
// neighbouring numbers.
bool listsUns(std::string_view list, std::string_view uns) {
    // The step is seven: six characters and the blank. For "N26022 N30002 N30012", 20 characters
    // long, the fields start at 0, 7 and 14; 14 + 6 = 20 still fits, and 21 ends the loop.
    for (std::size_t at = 0; at + kFieldChars <= list.size(); at += kFieldChars + 1)
        if (list.substr(at, kFieldChars) == uns) return true;
    return false;
}

}  // namespace

// Both limits are written on each path. "SB-127" with N04400 gives 800 and 425, "SB-127" with
// N02200 gives 0 and 0, and "SA-240", which has no row, gives 800 and 425 through the last test.
void BELTLM(Engine& e, float material, float& limitF, float& limitC) {
    auto& text = e.materials.matProp.text;
    // The text buffer is shared by material lookups, so it is blanked first to keep an earlier
    // material's characters out of this one.
    text.blank();
    float temperature = 0.f;
    PROP(e, propcode::Name, material, temperature, 0.f, 0.f);
    const std::string_view all = text.view();
    // A text shorter than six characters yields a shorter standard, which equals no row.
    const std::string_view standard = all.substr(0, kFieldChars);
    // The UNS number: the six characters from the first "N" (blank-padded at the end of
    // the text); none when the text holds no "N".
    const std::size_t n = all.find('N');
    // Stays empty when no "N" is found, which the row test below treats as no match.
    std::string uns;
    if (n != std::string_view::npos) {
        uns = std::string(all.substr(n, kFieldChars));
        // A number cut off by the end of the text is padded, so "N044" becomes "N044" and two
        // blanks and matches no entry.
        uns.resize(kFieldChars, ' ');
    }

    // Zero is the answer for a material without a limit here, so it is set before the search and
    // the early return can leave it.
    limitF = 0.f;
    limitC = 0.f;
    for (const LimitRow& row : kRows) {
        if (row.standard != standard) continue;
        if (!uns.empty() && listsUns(row.uns, uns)) {
            limitF = kLimitF;
            limitC = kLimitC;
        }
        // Returning here also keeps a listed standard with an unlisted number from falling through
        // to the SA test.
        return;  // the first row of the material standard decides
    }
    // A material standard the table does not list: any SA material.
    if (all.find("SA") != std::string_view::npos) {
        // The letters "SA" count anywhere in the text, not just at its start.
        limitF = kLimitF;
        limitC = kLimitC;
    }
}

}  // namespace kalvo
