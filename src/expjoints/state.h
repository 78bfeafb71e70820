#pragma once
// The expansion-joint state of the run: what the bellows design keeps within a run, the
// allowable stresses of the bellows material, the argument block of the bellows on a
// nozzle carried from call to call, and the operating cases of a fixed-tubesheet unit.

#include <array>
#include <cstdint>
#include <cstring>

#include "core/block.h"
#include "core/records/extjoint.h"
#include "core/records/tsfix.h"
#include "expjoints/client.h"

namespace kalvo {

// ExpJointCaseCom: the operating temperature cases of a fixed-tubesheet exchanger, their
// material data and differential expansion (DIFEXP), and the per-case values of the TEMA
// fixed-tubesheet design. Coefficients in 10^-6 per degree, moduli in 10^6 of the pressure
// unit. Per-condition fields are indexed (case, condition 1-4, geometry 1-2).
struct ExpJointCaseCom {
    using Cases = Block<float, tsfix::kCases, "ExpJointCaseCom">;
    using PerCondition =
        Block<float, tsfix::kCases * tsfix::kConditions * tsfix::kGeometries, "ExpJointCaseCom">;
    Cases shellExpansion{}, tubeExpansion{}, shellModulus{}, tubeModulus{};
    Cases frontTshModulus{}, rearTshModulus{};
    // Case header: column 1 tube temperature, 2 shell temperature, 3 tube-side pressure,
    // 4 shell-side pressure; elements 1-3 the standard cases, 4-13 the user cases.
    Block<float, tsfix::kHeaderColumns * tsfix::kHeaderCases, "ExpJointCaseCom"> header{};
    // Tube-side and shell-side design temperature, tube-side and shell-side design pressure.
    Block<float, 4, "ExpJointCaseCom"> design{};
    Cases strain{}, deltaL{};
    PerCondition pd{}, fq{}, j{};
    Block<float, tsfix::kCases * tsfix::kGeometries, "ExpJointCaseCom"> k{};
    Block<float, 2, "ExpJointCaseCom"> jointID{};
    // JointDiameters: the shell inside diameter new and corroded, the outer-cylinder inside
    // diameter of the flanged-and-flued joint new and corroded.
    Block<float, 4, "ExpJointCaseCom"> jointDiameters{};

    float& head(long column, long element) {
        return header((column - 1) * tsfix::kHeaderCases + element);
    }
    static long at(long i, long c, long g) {
        return (i - 1) * tsfix::kConditions * tsfix::kGeometries + (c - 1) * tsfix::kGeometries +
               g;
    }
    float& caseK(long i, long g) { return k((i - 1) * tsfix::kGeometries + g); }
};

// The arguments of the bellows design V_BELLEJ, in their order. Lengths in the run's length
// unit, stresses and pressures in its stress unit; "in/out" values are written back.
struct BellowsArgs {
    float designTemp = 0.f;         // design temperature
    float material = 0.f;           // bellows material number
    float ringMaterial = 0.f;       // in/out: reinforcing-member material (forms 4, 6)
    float shellOD = 0.f;            // Ds, of the shell or nozzle neck carrying the bellows
    float shellThickness = 0.f;     // ts
    float givenThickness = 0.f;     // > 0: rating mode
    float callerPressure = 0.f;     // the caller's pressure (the design uses the run's)
    float height = 0.f;             // in/out: w, <= 0: found by the design
    float pitch = 0.f;              // q, <= 0: found by the design
    float insideRadius = 0.f;       // ri
    float ringRadius = 0.f;         // rr, for the default ring area
    float movement = 0.f;           // total axial movement, signed
    float plies = 0.f;              // in/out: n (1 when <= 0)
    float springRateNew = 0.f;      // out
    float springRateCorroded = 0.f; // out
    float givenSpringNew = 0.f;     // > 0 replaces the spring rates
    float givenSpringCorroded = 0.f;
    float convolutions = 0.f;       // N, <= 0: 2
    float form = 0.f;               // in/out: 3 unreinforced, 4 reinforced, 6 toroidal
    float crestDiameter = 0.f;      // out
    float finalHeight = 0.f;        // out: w of the design
    float outsideDiameter = 0.f;    // Do when > 0
    float allowable = 0.f;          // S when > 0
    float crestRadius = 0.f;        // ric
    float rootRadius = 0.f;         // rir
    float tangentLength = 0.f;      // Lt
    float collarThickness = 0.f;    // in/out: tc
    float collarLength = 0.f;       // Lc
    float forming = 0.f;            // 2 annealed, else as formed
    float collarMaterial = 0.f;     // in/out: collar material number
    float toroidalRadius = 0.f;     // r (form 6)
    float toroidalLength = 0.f;     // Lg (form 6)
    float meanDiameter = 0.f;       // Dm when > 0
    float insideDiameter = 0.f;     // Db when > 0
    float meanRadius = 0.f;         // in/out: on return rm = q / 4
    float corrosion = 0.f;          // c of the shell
    float ringTangent = 0.f;        // > 0 replaces Lt + q/2 (forms 4, 6)
};

// ExtJointInCom: the inputs of the external analysis component of a flanged-and-flued joint
// and the spring rate it returns, as 4-byte words (core/records/extjoint.h).
struct ExtJointInCom {
    Block<std::uint32_t, extjoint::kInSize, "ExtJointInCom"> word{};

    double real8(long w) const { return get<double>(w); }
    void setReal8(long w, double v) { put(w, v); }
    std::int32_t int4(long w) const { return get<std::int32_t>(w); }
    void setInt4(long w, std::int32_t v) { put(w, v); }
    std::int16_t int2(long w) const { return get<std::int16_t>(w); }
    std::int64_t int8(long w) const { return get<std::int64_t>(w); }
    void setInt2(long w, std::int16_t v) { put(w, v); }

  private:
    template <typename T>
    T get(long w) const {
        word(w + static_cast<long>((sizeof(T) + 3) / 4) - 1);  // the last word lies inside
        T v{};
        std::memcpy(&v, &word(w), sizeof v);
        return v;
    }
    template <typename T>
    void put(long w, T v) {
        word(w + static_cast<long>((sizeof(T) + 3) / 4) - 1);
        std::memcpy(&word(w), &v, sizeof v);
    }
};

// One result row of the external joint analysis: its type (1 to 7) and its two texts, the
// second naming the location ("Inner K" or "Outer K" in a knuckle row).
struct ExtJointRow {
    std::int16_t type = 0;
    FixedText<extjoint::kTextLength> text1, text2;
};

// ExtJointResCom: the result rows of the external joint analysis per set (1 corroded, 2 new)
// and their evaluation against the joint allowables. Every index runs from 1.
struct ExtJointResCom {
    using PerRow = Block<float, extjoint::kSets * extjoint::kRows, "ExtJointResCom">;
    Block<float, extjoint::kHeaderSize, "ExtJointResCom"> header{};
    std::int16_t overLimit = 0;  // 1 once a value 1 to 6 of a row exceeded its allowable
    std::array<ExtJointRow, extjoint::kRows> rows{};
    Block<float, extjoint::kSets * extjoint::kRows * extjoint::kValues, "ExtJointResCom">
        values{};
    PerRow allowableA{};  // rows of types 1, 4 to 7: SPS
    PerRow allowableB{};  // rows of types 2 and 3: 1.5 S, or SPS for a knuckle row
    Block<float, extjoint::kTypes * extjoint::kValues * extjoint::kRows * extjoint::kSets,
          "ExtJointResCom">
        typed{};  // the row's values under its type
    std::array<char, extjoint::kSets * extjoint::kRows> markA{}, markB{};  // "*" or blank
    Block<float, extjoint::kEnvelopes, "ExtJointResCom"> envelope{};
    Block<float, extjoint::kTypes * extjoint::kValues * extjoint::kSets, "ExtJointResCom">
        typeMax{};
    Block<float, extjoint::kTypes * extjoint::kSets, "ExtJointResCom"> typeSummary{};

    ExtJointRow& row(long r) {
        return rows[static_cast<std::size_t>(index(r, extjoint::kRows) - 1)];
    }
    float& value(long k, long r, long j) {
        return values(((index(k, extjoint::kSets) - 1) * extjoint::kRows +
                       index(r, extjoint::kRows) - 1) * extjoint::kValues +
                      index(j, extjoint::kValues));
    }
    static long perRow(long k, long r) {
        return (index(k, extjoint::kSets) - 1) * extjoint::kRows + index(r, extjoint::kRows);
    }
    float& byType(long type, long j, long r, long k) {
        return typed((((index(type, extjoint::kTypes) - 1) * extjoint::kValues +
                       index(j, extjoint::kValues) - 1) * extjoint::kRows +
                      index(r, extjoint::kRows) - 1) * extjoint::kSets +
                     index(k, extjoint::kSets));
    }
    float& maxByType(long type, long j, long k) {
        return typeMax(((index(type, extjoint::kTypes) - 1) * extjoint::kValues +
                        index(j, extjoint::kValues) - 1) * extjoint::kSets +
                       index(k, extjoint::kSets));
    }
    float& summaryByType(long type, long k) {
        return typeSummary((index(type, extjoint::kTypes) - 1) * extjoint::kSets +
                           index(k, extjoint::kSets));
    }
    char& firstMark(long k, long r) { return markA[static_cast<std::size_t>(perRow(k, r) - 1)]; }
    char& secondMark(long k, long r) { return markB[static_cast<std::size_t>(perRow(k, r) - 1)]; }

  private:
    static long index(long i, long n) {
        if (i < 1 || i > n) blockIndexFault("ExtJointResCom", i);
        return i;
    }
};

struct ExpJointState {
    float allowable = 0.f;         // S at design temperature, once looked up or given
    float ambientAllowable = 0.f;  // S at ambient temperature
    bool ambientLooked = false;    // the ambient allowable was looked up
    BellowsArgs nozzleBlock{};     // the nozzle bellows' arguments, kept between calls
    // The operating cases of the fixed-tubesheet design (kept for the run): written by the
    // TEMA fixed-tubesheet design, read by the expansion-joint analyses.
    ExpJointCaseCom expJointCases;
    // The external analysis of a flanged-and-flued joint: its inputs and spring rate, its
    // result rows with their evaluation, and the summary record of the joint design.
    ExtJointInCom extJointIn{};
    ExtJointResCom extJointRes{};
    Block<float, extjoint::kSummarySize, "JointSummaryRec"> jointSummary{};
    // The client of the outside analysis server: the instance held in this run.
    ExtJointClient client;
};

}  // namespace kalvo
