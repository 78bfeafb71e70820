// Low-fin tube geometry. The catalogues hold standard low-fin tubes by outside diameter
// band, wall class (both open intervals, in inches) and fin density; the root diameter is
// the catalogue's, the wall under the fins half the difference between root and inside
// diameter. A tube no catalogue holds takes the default rule: a fin height by fin density
// and the wall under the fins at 80 % of the plain wall.

#include "input/fingeo.h"

#include <array>
#include <cmath>

#include "core/cells/tubes.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/master.h"
#include "engine.h"
#include "run/messages.h"

namespace kalvo {

namespace {

struct Range {
    float low, high;  // open interval
    bool holds(float v) const { return v > low && v < high; }
};

template <std::size_t N>
int findRange(const std::array<Range, N>& table, float v) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].holds(v)) return static_cast<int>(i) + 1;
    return 0;
}

// ---- first family ----
constexpr std::array<Range, 5> kBandsA = {
    {{0.488f, 0.502f}, {0.622f, 0.628f}, {0.747f, 0.753f}, {0.872f, 0.878f}, {0.997f, 1.003f}}};
constexpr std::array<Range, 10> kWallsA = {{{0.027f, 0.029f},
                                            {0.034f, 0.036f},
                                            {0.041f, 0.043f},
                                            {0.048f, 0.050f},
                                            {0.057f, 0.059f},
                                            {0.064f, 0.066f},
                                            {0.071f, 0.073f},
                                            {0.082f, 0.084f},
                                            {0.094f, 0.096f},
                                            {0.108f, 0.110f}}};
// Catalogue entry by wall class (0: none) and the root diameter of one density and band.
struct EntryRow {
    float fins;
    int band;
    std::array<int, 10> entry;
    float root;
};
constexpr std::array<EntryRow, 8> kEntriesA = {{
    {19.f, 1, {0, 0, 1, 2, 0, 0, 0, 0, 0, 0}, 0.375f},
    {19.f, 2, {3, 4, 5, 6, 7, 8, 0, 0, 0, 0}, 0.5f},
    {19.f, 3, {9, 10, 11, 12, 13, 14, 15, 16, 17, 0}, 0.625f},
    {19.f, 4, {0, 0, 18, 19, 0, 20, 0, 21, 0, 0}, 0.75f},
    {19.f, 5, {0, 0, 22, 0, 0, 23, 0, 24, 0, 25}, 0.875f},
    {26.f, 2, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 0.5f},
    {26.f, 3, {2, 3, 4, 5, 6, 7, 8, 0, 0, 0}, 0.625f},
    {26.f, 5, {9, 10, 11, 12, 13, 14, 15, 0, 0, 0}, 0.875f},
}};
// 40 fins per inch, band 3 only: by the fin height handed in.
constexpr float kFinHeight40Tall = 0.056f, kFinHeight40Short = 0.034f;
constexpr float kHeightMatch = 1e-5f;  // in
constexpr EntryRow kEntries40Tall = {40.f, 3, {6, 7, 8, 9, 5, 6, 7, 8, 9, 10}, 0.625f};
constexpr EntryRow kEntries40Short = {40.f, 3, {1, 2, 3, 4, 5, 5, 7, 8, 9, 10}, 0.675f};
// Inside flow area (in2) per catalogue entry, by fin density.
constexpr std::array<float, 25> kArea19 = {0.068f, 0.062f, 0.157f, 0.147f, 0.138f, 0.129f, 0.118f,
                                           0.109f, 0.257f, 0.245f, 0.232f, 0.221f, 0.206f, 0.195f,
                                           0.184f, 0.168f, 0.151f, 0.352f, 0.337f, 0.305f, 0.271f,
                                           0.478f, 0.439f, 0.398f, 0.342f};
constexpr std::array<float, 15> kArea26 = {0.129f, 0.257f, 0.245f, 0.232f, 0.221f,
                                           0.206f, 0.195f, 0.185f, 0.534f, 0.527f,
                                           0.491f, 0.474f, 0.452f, 0.436f, 0.42f};
constexpr std::array<float, 10> kArea40 = {0.302f, 0.288f, 0.275f, 0.262f, 0.233f,
                                           0.266f, 0.253f, 0.241f, 0.229f, 0.192f};
constexpr float kAreaToDiameter = 1.273f;  // 4 / pi as the catalogue rounds it

float areaOf(float fins, int entry) {
    const auto at = [entry](const auto& t) {
        return entry >= 1 && entry <= static_cast<int>(t.size())
                   ? t[static_cast<std::size_t>(entry - 1)]
                   : 0.f;
    };
    if (fins == 19.f) return at(kArea19);
    if (fins == 26.f) return at(kArea26);
    return at(kArea40);
}

// ---- second family ----
constexpr std::array<Range, 4> kBandsB = {
    {{0.615f, 0.635f}, {0.74f, 0.76f}, {0.865f, 0.885f}, {0.9f, 1.01f}}};
constexpr std::array<Range, 6> kWallsB = {{{0.027f, 0.029f},
                                           {0.034f, 0.036f},
                                           {0.041f, 0.043f},
                                           {0.048f, 0.050f},
                                           {0.064f, 0.066f},
                                           {0.082f, 0.084f}}};
constexpr std::array<float, 6> kNominalWallB = {0.028f, 0.035f, 0.042f, 0.049f, 0.065f, 0.083f};
struct RootRowB {
    float fins;
    std::array<float, 4> root;  // by band
};
constexpr std::array<RootRowB, 4> kRootsB = {{{26.f, {0.527f, 0.652f, 0.777f, 0.902f}},
                                              {28.f, {0.555f, 0.68f, 0.805f, 0.93f}},
                                              {30.f, {0.561f, 0.686f, 0.811f, 0.936f}},
                                              {36.f, {0.573f, 0.698f, 0.823f, 0.948f}}}};
// The 43-fin tube: band 2 with a wall of 0.022 to 0.024 in (open).
constexpr float kFins43 = 43.f;
constexpr int kBand43 = 2;
constexpr Range kWall43 = {0.022f, 0.024f};
constexpr float kRoot43 = 0.706f, kInside43 = 0.66f;

FinLookup outside(Engine& e) {
    PUTMSG(e, code::msgno::FinTubeOutsideBands, msg::Warning);
    return {FinStatus::OutsideBands, 0.f, 0.f};
}

FinLookup found(float root, float inside) {
    return {FinStatus::Found, root, (root - inside) / 2.f};
}

// Default fin heights (in) by fin density: up to 27, above 27 to 29, above 29.
constexpr float kFinHeightLow = 0.0625f, kFinHeightMid = 0.037f, kFinHeightHigh = 0.032f;
constexpr float kDensityLow = 27.f, kDensityMid = 29.f;
constexpr float kWallUnderFins = 0.8f;  // of the plain wall
constexpr float kMmPerInch = 25.4f;

}  // namespace

FinLookup FINTBA(Engine& e, float od, float wall, float fins, float finHeight, float inside) {
    const int band = findRange(kBandsA, od);
    if (band == 0) return outside(e);
    const int wallClass = findRange(kWallsA, wall);
    if (wallClass == 0) return {};
    const EntryRow* row = nullptr;
    for (const EntryRow& r : kEntriesA)
        if (r.fins == fins && r.band == band) row = &r;
    if (fins == kEntries40Tall.fins && band == kEntries40Tall.band) {
        // The height comes in inches converted from the job's unit: equal to the catalogue's
        // within the rounding of that conversion.
        const auto is = [finHeight](float h) { return std::fabs(finHeight - h) <= kHeightMatch; };
        if (is(kFinHeight40Tall) || finHeight == 0.f) row = &kEntries40Tall;
        if (is(kFinHeight40Short)) row = &kEntries40Short;
    }
    if (row == nullptr) return {};
    const int entry = row->entry[static_cast<std::size_t>(wallClass - 1)];
    if (entry == 0) return {};
    const float id = inside != 0.f ? inside : std::sqrt(kAreaToDiameter * areaOf(fins, entry));
    return found(row->root, id);
}

FinLookup FINTBB(Engine& e, float od, float wall, float fins) {
    const int band = findRange(kBandsB, od);
    if (band == 0) return outside(e);
    if (fins == kFins43 && band == kBand43 && kWall43.holds(wall)) return found(kRoot43, kInside43);
    const int wallClass = findRange(kWallsB, wall);
    if (wallClass == 0) return {};
    const bool missing = (band == 1 && wallClass == 6) || (band == 4 && wallClass == 1);
    if (missing) return {};
    for (const RootRowB& r : kRootsB) {
        if (r.fins != fins) continue;
        const float root = r.root[static_cast<std::size_t>(band - 1)];
        return found(root, root - 2.f * kNominalWallB[static_cast<std::size_t>(wallClass - 1)]);
    }
    return {};
}

FinGeometry FINGEO(Engine& e, float od, float wall, float fins, float finHeight) {
    // Every call starts afresh: no status, no inside diameter of an earlier call.
    FinGeometry g;
    g.wallUnder = kWallUnderFins * wall;
    float inside = 0.f;
    if (finHeight > 0.f) {
        g.root = od - 2.f * finHeight;
        inside = g.root - 2.f * g.wallUnder;
    }
    const float kind = e.master.M(cells::bundle::TubeKindFin);
    const float f = e.master.M(cells::general::UnitSystem) > 1.f ? kMmPerInch : 1.f;
    bool useDefault = kind == 2.f;
    FinLookup lookup;
    bool looked = false;
    if (kind >= 8.f && kind <= 18.f) {
        // The fin height and inside diameter are in the job's unit; the catalogue works in
        // inches.
        lookup = FINTBA(e, od / f, wall / f, fins, finHeight / f, inside / f);
        looked = true;
    } else if (kind >= 3.f && kind <= 7.f) {
        lookup = FINTBB(e, od / f, wall / f, fins);
        looked = true;
    }
    if (looked && lookup.status == FinStatus::Found) {
        g.root = lookup.root * f;
        g.wallUnder = lookup.wallUnder * f;
    } else if (looked) {
        useDefault = true;
    }
    if (useDefault) {
        float height = finHeight;
        if (fins > 0.f && fins <= kDensityLow)
            height = kFinHeightLow * f;
        else if (fins > kDensityLow && fins <= kDensityMid)
            height = kFinHeightMid * f;
        else if (fins > kDensityMid)
            height = kFinHeightHigh * f;
        g.root = od - 2.f * height;
    }
    return g;
}

}  // namespace kalvo
