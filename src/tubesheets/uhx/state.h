#pragma once
// ASME UHX tubesheets: the blocks the analyses keep within a run.

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/block.h"
#include "core/tuberecord.h"
#include "platform/memory/zero_paged.h"
#include "tubesheets/uhx/fixed_state.h"
#include "tubesheets/uhx/floating_state.h"
#include "core/records/tshpairs.h"
#include "core/records/uhxrpt.h"
#include "core/records/utube.h"
#include "tubesheets/uhx/kettle_state.h"
#include "tubesheets/uhx/utube_state.h"

namespace kalvo {

// The Kelvin-function coefficients of the perforated tubesheet on a fixed grid (bundle
// parameter X = 1 to 20, moment ratio Q = -0.8 to 0.8, 50 radial stations r_i = i X/50,
// nu* = 0.4), with their radial profiles and extremes. Single precision throughout;
// station indexes run from 1 to 50.
struct KelvinTables {
    static constexpr int kXCount = 20;
    static constexpr int kQCount = 17;
    static constexpr int kStations = 50;
    static constexpr int kPasses = 2;

    using ByX = std::array<float, kXCount>;
    using ByQX = std::array<ByX, kQCount>;
    using Profile = std::array<float, kStations>;
    using ByXStation = std::array<Profile, kXCount>;

    // Minimum and maximum of a radial profile (first station wins a tie), its rim value.
    struct ProfileSummary {
        float rim = 0.f;
        float min = 0.f;
        float max = 0.f;
        int stationMin = 0;
        int stationMax = 0;
        float rMin = 0.f;
        float rMax = 0.f;
        bool operator==(const ProfileSummary&) const = default;
    };
    // Extremes of the rotation coefficient G(r) of one (Q, X) compared with F_q.
    struct GExtremes {
        ProfileSummary g;
        float larger = 0.f;  // the extreme of larger magnitude (the minimum on a tie)
        float other = 0.f;   // the other extreme
        float excess = 0.f;  // |F_q| - |larger| where it exceeds 0.01 in magnitude, else 0
        int equalsOther = 0;  // 1 where |F_q| equals |other|
        bool operator==(const GExtremes&) const = default;
    };
    // What each pass keeps of the extremes of one (Q, X).
    struct PassCopy {
        ProfileSummary g;
        float fq = 0.f;
        bool operator==(const PassCopy&) const = default;
    };

    // Per X: the coefficients at the rim X.
    ByX za{}, zv{}, zm{}, zvOverZm{}, zw{}, zd{};
    // Per (Q, X): Q, Q + Z_v/Z_m, the chart argument q, the chart value, F_q.
    ByQX q{}, qPlusZvOverZm{}, chartArg{}, chartValue{}, fq{};
    // Per (X, station): r_i, Z_w(r), Q_m(r), Q_v(r), G(r).
    ByXStation r{}, zwR{}, qmR{}, qvR{}, gR{};
    // G(r) per (Q, X, station), and per X as a (Q, station) table: the same values for
    // every Q.
    std::array<ByXStation, kQCount> gByQ{};
    std::array<std::array<Profile, kQCount>, kXCount> gPerX{};
    // Per (Q, X): the extremes of G(r) and their comparison with F_q.
    std::array<std::array<GExtremes, kXCount>, kQCount> extremes{};
    // Per pass, per (Q, X): the copies of the extremes.
    std::array<std::array<std::array<PassCopy, kXCount>, kQCount>, kPasses> passes{};
    // Per X: the summaries of Z_w(r), Q_m(r) and G(r).
    std::array<ProfileSummary, kXCount> zwSummary{}, qmSummary{}, gSummary{};

    bool operator==(const KelvinTables&) const = default;
};

// The last lookup of the RUVOZ-rule charts (TSCHRT): whether it needed chart data that the
// engine does not hold (its value is then 0 and not to be used), the chart and the curve
// parameter of the last lookup that did.
struct RuvozChartFlag {
    bool missing = false;
    float chart = 0.f;
    float curve = 0.f;
};

// The bellows design of the RUVOZ-rule fixed tubesheet: the mean expansion coefficients of
// the shell and the tube material (10^-6 per degree), each held from the first call of the
// run that looks it up.
struct RuvozBellowsHeld {
    bool shellHeld = false;
    bool tubeHeld = false;
    float shellAlpha = 0.f;
    float tubeAlpha = 0.f;
};

// TshJointCom: the tube-to-tubesheet joint block of the tubesheet designs, 908
// single-precision words. Words 626 to 635 hold the entry of each joint type code and start
// as 10, 9, 8, 2, 1, 7, 6, 5, 4, 3 in every run; the tube weld design writes words 899 to
// 902.
struct TshJointCom {
    Block<float, tshjoint::kWords, "TshJointCom"> words{};
    TshJointCom() noexcept {
        constexpr float kEntries[tshjoint::JointTypeEntries] = {10.f, 9.f, 8.f, 2.f, 1.f,
                                                                7.f,  6.f, 5.f, 4.f, 3.f};
        for (long i = 0; i < tshjoint::JointTypeEntries; ++i)
            words.w[static_cast<std::size_t>(tshjoint::FirstJointTypeEntry - 1 + i)] = kEntries[i];
    }
    // The interface-pressure method in use: the 8-byte integer of words 906 and 907.
    std::int64_t method() const {
        std::int64_t m = 0;
        std::memcpy(&m, &words(tshjoint::Method), sizeof m);
        return m;
    }
    void setMethod(std::int64_t m) {
        static_assert(sizeof m == 2 * sizeof(float));
        (void)words(tshjoint::Method + 1);  // both words lie inside the block
        std::memcpy(&words(tshjoint::Method), &m, sizeof m);
    }
};

// A check of a U-tube or floating-head tubesheet analysis that fails at the thickness the
// analysis ends with, kept for the closing step that rates the part it names: the slot of
// that part, the tubesheet whose analysis made it, the message the analysis posts, the worst
// value met and its allowable (0 where the check carries none).
struct TubesheetCheckFailure {
    long part = 0;
    long tubesheet = 0;
    std::int64_t message = 0;
    float worst = 0.f;
    float allowable = 0.f;
};

struct UhxState {
    // The tube-to-tubesheet joint block that the tubesheet designs and the analyses share
    // (the per-tubesheet pairs, which the body-flange calculation fills too, are the
    // Engine's tshPairs).
    TshJointCom joint;
    // UhxRptCom: the report block shared by the analyses (core/records/uhxrpt.h), with the
    // tubesheet metal temperatures of each load case.
    Block<float, uhxrpt::kWords, "UhxRptCom"> rpt{};
    // The Kelvin coefficient tables, filled by KELTAB; in zero pages (0.2 MB), which only
    // a run that fills them makes use of.
    ZeroPaged<KelvinTables> kelvin;
    // Whether the RUVOZ-rule chart lookups found their chart data.
    RuvozChartFlag ruvozChart{};
    // The expansion coefficients the RUVOZ-rule bellows design holds within the run.
    RuvozBellowsHeld ruvozBellows{};
    // The fixed-tubesheet analysis: its working state, result blocks and flange loads.
    FixTshBlocks fixed{};
    // The U-tube analysis's result block, its channel-head terms, and the flange load of each
    // load case and tubesheet (core/records/utube.h). Each word keeps its value
    // within the run until an analysis writes it again.
    UTubeTshCom utube{};
    UTubeHeadCom utubeHead{};
    UhxCaseArrays caseArrays{};
    // The U-tube analysis's switches and the values its set-up gathers for its passes.
    UTubeRunState utubeRun{};
    // The kettle shell model and the evaluation of the external joint analysis.
    KettleModelState kettle{};
    // The floating-head tubesheet analysis: its working state and blocks.
    FltTshBlocks floating{};
    // The failed checks of the U-tube and floating-head analyses: every failure, one entry per
    // tubesheet, part and message with its worst value (the message log keeps only the first
    // postings); an analysis of a tubesheet first drops that tubesheet's entries.
    std::vector<TubesheetCheckFailure> failedChecks;
};

}  // namespace kalvo
