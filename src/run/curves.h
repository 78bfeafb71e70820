#pragma once
// Tabulated curve sets of the job input: up to three sets, each of up to three curves (one
// per value of a curve parameter), each curve of up to 23 points. At every point up to 21
// quantities are tabulated; quantity 20 is the abscissa, quantity 17 gives a second
// abscissa. Lookups interpolate along the curves and between them by the parameter.

#include <array>
#include <cstdint>
#include <span>

#include "run/blocks.h"

namespace kalvo {

struct Engine;

// The undefined marker of the curve tables: a value is undefined when it equals this
// single-precision number exactly.
inline constexpr float kCurveUndefined = -1.0e35f;
inline bool curveDefined(float v) {
    return v != kCurveUndefined;
}

struct CurveStore {
    static constexpr long kPoints = 23;
    static constexpr long kCurves = 3;
    static constexpr long kSets = 3;
    static constexpr long kQuantities = 21;
    static constexpr long kDerived = 50;
    static constexpr long kAbscissaQty = 20;  // quantity 20: the abscissa
    static constexpr long kSecondQty = 17;    // quantity 17: the second abscissa
    static constexpr long kPerCurveFirst = 101;
    static constexpr long kPerCurveLast = 104;

    // Tables of one value per point, curve and set; the 23 points of a curve lie together.
    using PointTable = std::array<float, kPoints * kCurves * kSets>;
    using OrderTable = std::array<std::int64_t, kPoints * kCurves * kSets>;
    using CurveTable = std::array<float, kCurves * kSets>;

    PointTable firstAbsc{};   // copy of quantity 20
    CurveTable param{};       // curve parameters (curve, set)
    PointTable secondAbsc{};  // copy of quantity 17 where the point has an abscissa
    std::array<float, kPoints * kCurves * kSets * kQuantities> qty{};
    OrderTable firstOrder{};  // points in rising first abscissa, 0 after the last
    std::array<std::int64_t, kCurves * kSets> curveOrder{};  // curves in rising parameter
    OrderTable secondOrder{};              // points in rising second abscissa, 0 after the last
    std::array<CurveTable, 4> perCurve{};  // values 101 to 104 per (curve, set)
    std::array<float, kPoints * kCurves * kSets * kDerived> derived{};  // quantities 201-250

    // Set while a derived quantity is looked up: interpolation then clips as quantity 1.
    std::int64_t derivedLookup = 0;

    // 1-based access, checked.
    float& first(long p, long c, long s) { return firstAbsc[pointIndex(p, c, s)]; }
    float& second(long p, long c, long s) { return secondAbsc[pointIndex(p, c, s)]; }
    float& parameter(long c, long s) { return param[curveIndex(c, s)]; }
    float& quantity(long p, long c, long s, long q) {
        if (q < 1 || q > kQuantities) blockIndexFault("CurveStore quantity", q);
        return qty[static_cast<std::size_t>((q - 1) * kPoints * kCurves * kSets) +
                   pointIndex(p, c, s)];
    }
    float& derivedQty(long p, long c, long s, long n) {
        if (n < 1 || n > kDerived) blockIndexFault("CurveStore derived", n);
        return derived[static_cast<std::size_t>((n - 1) * kPoints * kCurves * kSets) +
                       pointIndex(p, c, s)];
    }
    std::int64_t& firstOrd(long k, long c, long s) { return firstOrder[pointIndex(k, c, s)]; }
    std::int64_t& secondOrd(long k, long c, long s) { return secondOrder[pointIndex(k, c, s)]; }
    std::int64_t& curveOrd(long k, long s) { return curveOrder[curveIndex(k, s)]; }
    float& perCurveValue(long which, long c, long s) {
        if (which < kPerCurveFirst || which > kPerCurveLast)
            blockIndexFault("CurveStore per-curve", which);
        return perCurve[static_cast<std::size_t>(which - kPerCurveFirst)][curveIndex(c, s)];
    }

    // The 23 values of one curve of a point table, point 1 first.
    static std::span<float> curveOf(PointTable& t, long c, long s) {
        return std::span<float>(t).subspan(pointIndex(1, c, s), kPoints);
    }
    static std::span<std::int64_t> curveOf(OrderTable& t, long c, long s) {
        return std::span<std::int64_t>(t).subspan(pointIndex(1, c, s), kPoints);
    }
    std::span<float> quantityCurve(long c, long s, long q) {
        return std::span<float>(&quantity(1, c, s, q), kPoints);
    }
    std::span<float> derivedCurve(long c, long s, long n) {
        return std::span<float>(&derivedQty(1, c, s, n), kPoints);
    }
    // The three curve parameters of one set, and its curve order.
    std::span<float> paramsOf(long s) { return std::span<float>(&parameter(1, s), kCurves); }
    std::span<std::int64_t> curveOrderOf(long s) {
        return std::span<std::int64_t>(&curveOrd(1, s), kCurves);
    }

    static std::size_t pointIndex(long p, long c, long s) {
        if (p < 1 || p > kPoints) blockIndexFault("CurveStore point", p);
        return static_cast<std::size_t>(curveIndex(c, s) * kPoints + (p - 1));
    }
    static std::size_t curveIndex(long c, long s) {
        if (c < 1 || c > kCurves) blockIndexFault("CurveStore curve", c);
        if (s < 1 || s > kSets) blockIndexFault("CurveStore set", s);
        return static_cast<std::size_t>((s - 1) * kCurves + (c - 1));
    }
};

// Two entries of an order list that bracket a value; 0 where there is no entry.
struct CurveBracket {
    std::int64_t lo = 0;
    std::int64_t hi = 0;
};

// Clearing before a read and completion after it.
void CRVCLR(Engine& e);
void CRVFIX(Engine& e);
void CRVSET(Engine& e, long set);

// Preparation of all sets after the read: abscissa copies, duplicate points, order lists,
// gaps in the positive quantities and the per-curve values 101 to 104.
void CRVPRE(Engine& e);

// Two-point interpolation with the undefined marker and the clipping rule of quantity
// code; while a derived quantity is looked up the code is taken as 1.
float CRVINT(const Engine& e, float x, float x1, float y1, float x2, float y2, long code);
// Bracket of x among values (indexed by point number) taken in list order.
CurveBracket CRVBRK(float x, std::span<const float> values, std::span<const std::int64_t> order,
                    long length);
// Numbers 1..count of the defined values in rising order of value, 0 after the last.
void CRVSRT(std::span<std::int64_t> order, std::span<const float> values, long count);
// As CRVSRT by the first values; 1 when two neighbours have equal first values but
// different second values, else 0.
int CRVSRC(std::span<std::int64_t> order, std::span<const float> first,
           std::span<const float> second, long count);

// Value of a quantity of one curve at an abscissa, interpolated between the two bracketing
// points. table: the quantity's 23 values; absc and order: the abscissa and its order.
float CRVPNT(const Engine& e, std::span<const float> table, float x, std::span<const float> absc,
             std::span<const std::int64_t> order, long quantity);

// Lookups. mode 1: along the first abscissa; mode 2: along the second.
float CRVVAL(Engine& e, long mode, long quantity, float x, float parameter, long set);
float CRVINV(Engine& e, long mode, long quantity, float value, float parameter, long set);
float CRVDRV(Engine& e, long derivedNo, float value, float parameter, long set);
float CRVREV(Engine& e, float value, float parameter, long set, long direction);
float CRVASC(Engine& e, float value, long curve, long set);
float CRVDSC(Engine& e, float value, long curve, long set);

struct CurveRange {
    float first = kCurveUndefined;
    float last = kCurveUndefined;
};
CurveRange CRVXRG(Engine& e, long curve, long set);
CurveRange CRVYRG(Engine& e, long curve, long set);
int CRVMON(Engine& e, long set);
int CRVCNT(Engine& e, long set);

}  // namespace kalvo
