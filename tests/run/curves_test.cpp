// Tabulated curve sets: clearing and completion, preparation, interpolation and lookups.
// Expected values are worked by hand from the straight-line interpolation between the
// tabulated points and between the curves.

#include "run/curves.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace curves_test {

// Undefined results are compared with EXPECT_EQ and ==, so this must be an ordinary value that
// equals itself; a NaN would fail each of those checks.
constexpr float U = kCurveUndefined;

// One call of CRVINT: the sought abscissa, the two points, the quantity code that decides on
// clipping, and whether derivedLookup is on.
struct IntCase {
    float x, x1, y1, x2, y2;
    long code;
    bool derived;
    float expected;
    const char* why;
};
// Codes 20 and 21, and 102 and 103, repeat the same numbers on both sides of a clipping limit. At
// x = 2.9 the line gives 5 - 3 x 1.9 = -0.7; code 20 returns it, while code 21 looks for a
// positive end instead. Point 2 is nearer, but its -1 is not positive, so 5 comes back. Outside
// the two points a negative result takes the nearer end, or 0 if that end is negative too.
constexpr IntCase kInt[] = {
    {2.0f, 1, 5, 3, -1, 5, false, 2.0f, "5 + (-1 - 5) / 2 x 1"},
    {2.9f, 1, 5, 3, -1, 5, false, 5.0f, "-0.7 inside: y2 not positive, so y1"},
    {2.9f, 1, 5, 3, -1, 20, false, -0.7f, "code 20 is not clipped"},
    {2.9f, 1, 5, 3, -1, 102, false, -0.7f, "code 102 is not clipped"},
    {2.9f, 1, 5, 3, -1, 21, false, 5.0f, "code 21 is clipped"},
    {2.9f, 1, 5, 3, -1, 103, false, 5.0f, "code 103 is clipped"},
    {2.9f, 1, 5, 3, -1, 20, true, 5.0f, "a derived lookup clips as quantity 1"},
    {0.0f, 1, 2, 3, 10, 5, false, 2.0f, "2 + 4 x (-1) = -2 outside: nearer end x1, y1 = 2"},
    {4.0f, 1, 5, 3, -1, 5, false, 0.0f, "-4 outside: nearer end gives -1, still negative: 0"},
    {2.0f, 1, 5, U, 9, 20, false, 5.0f, "x2 undefined: y1"},
    {2.0f, U, 5, 3, 9, 20, false, 9.0f, "x1 undefined: y2"},
    {7.0f, 3, 4, 3, 8, 20, false, 4.0f, "x1 = x2: y1"},
    {1.00001f, 1, 5, 3, 9, 20, false, 5.0f, "within 2e-5 of x1: y1"},
    {2.99999f, 1, 5, 3, 9, 20, false, 9.0f, "within 2e-5 of x2: y2"},
    {6.0f, 2, 10, 4, 20, 20, false, 30.0f, "extrapolation beyond x2"},
};

TEST(CurveInterpolation, TwoPointRule) {
    auto e = test::makeEngine();
    for (const auto& c : kInt) {
        SCOPED_TRACE(c.why);
        // All rows share one engine, so the flag is written for both settings; otherwise the
        // derived row would leave it at 1 for the rows after it.
        e->input.curves->derivedLookup = c.derived ? 1 : 0;
        EXPECT_NEAR(CRVINT(*e, c.x, c.x1, c.y1, c.x2, c.y2, c.code), c.expected, 1e-5f);
    }
}

struct BrkCase {
    float x;
    // Point numbers counted from 1, not array indices. A 0 ends the list early; a full list has no
    // 0 and is ended by the length alone.
    std::array<std::int64_t, 5> order;
    long length;
    CurveBracket expected;
    const char* why;
};
// Values of points 1 to 5: 10, 20, 30, 40, 50.
constexpr std::array<float, 5> kBrkValues = {10, 20, 30, 40, 50};
// The bracket holds point numbers, with 0 for a missing one. For x = 25 and the list 1, 2, 3 the
// values are 10, 20, 30, so the answer is points 2 and 3. Outside the listed values the nearest
// pair is still returned, which lets the caller extrapolate.
constexpr BrkCase kBrk[] = {
    {5, {1, 2, 3, 0, 0}, 5, {1, 2}, "below every value: the first two"},
    {15, {1, 2, 3, 0, 0}, 5, {1, 2}, "between entries 1 and 2"},
    {20, {1, 2, 3, 0, 0}, 5, {1, 2}, "at a value: that entry and the one before"},
    {25, {1, 2, 3, 0, 0}, 5, {2, 3}, "between entries 2 and 3"},
    {35, {1, 2, 3, 0, 0}, 5, {2, 3}, "above the listed values: the last two listed"},
    {99, {1, 2, 3, 4, 5}, 5, {4, 5}, "above a full list: its last two entries"},
    {99, {2, 0, 0, 0, 0}, 5, {2, 0}, "one entry, x above it"},
    {0, {2, 0, 0, 0, 0}, 5, {2, 0}, "one entry, x below it"},
    {15, {0, 0, 0, 0, 0}, 5, {0, 0}, "no entries"},
    {35, {5, 4, 0, 0, 0}, 5, {5, 4}, "the list order counts, not the values' order"},
};

TEST(CurveBracketSearch, Table) {
    for (const auto& c : kBrk) {
        SCOPED_TRACE(c.why);
        // The search reads the values through the order list, so a list of 5, 4 yields that pair
        // in list order even though the value falls from 50 to 40.
        const CurveBracket b = CRVBRK(c.x, kBrkValues, c.order, c.length);
        EXPECT_EQ(b.lo, c.expected.lo);
        EXPECT_EQ(b.hi, c.expected.hi);
    }
}

TEST(CurveSorting, DefinedValuesInRisingOrderEqualOnesKeepTheirOrder) {
    const std::array<float, 5> values = {5, U, 3, 5, 1};
    // Filling with 9 shows that the final 0 is written by the sort. Point 2 is undefined and left
    // out, so four numbers remain: point 5 (1), point 3 (3), then points 1 and 4, both 5, in their
    // original sequence.
    std::array<std::int64_t, 5> order{9, 9, 9, 9, 9};
    CRVSRT(order, values, 5);
    EXPECT_EQ(order, (std::array<std::int64_t, 5>{5, 3, 1, 4, 0}));

    const std::array<float, 3> first = {1, 2, 2};
    std::array<std::int64_t, 3> o3{};
    // The return value reports a conflict. Points 2 and 3 share the first value 2, which is
    // accepted while their second values are both 8.
    EXPECT_EQ(CRVSRC(o3, first, std::array<float, 3>{7, 8, 8}, 3), 0);
    EXPECT_EQ(o3, (std::array<std::int64_t, 3>{1, 2, 3}));
    EXPECT_EQ(CRVSRC(o3, first, std::array<float, 3>{7, 8, 9}, 3), 1)
        << "equal first values with different second values";
}

// A point of a curve as the job file gives it: abscissa (quantity 20), quantity 17 and
// further quantities.
struct Pt {
    float x;
    float q17;
    // Pairs of quantity number and value. Quantities not listed are not written by fill, so after
    // CRVCLR they stay undefined.
    std::vector<std::pair<long, float>> q;
};

// Call it between CRVCLR and CRVFIX: clearing afterwards would erase the points. The set comes
// before the curve here, but the store's accessors take the curve before the set, so swapping the
// two compiles without complaint.
void fill(Engine& e, long s, long c, float param, const std::vector<Pt>& pts) {
    CurveStore& cs = e.input.curves;
    cs.parameter(c, s) = param;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const long p = static_cast<long>(i) + 1;
        cs.quantity(p, c, s, 20) = pts[i].x;
        cs.quantity(p, c, s, 17) = pts[i].q17;
        for (const auto& [q, v] : pts[i].q) cs.quantity(p, c, s, q) = v;
    }
}

TEST(CurveCompletion, PointsWithoutAbscissaAndCurvesWithoutPoints) {
    auto e = test::makeEngine();
    CRVCLR(*e);
    CurveStore& cs = e->input.curves;
    // Set 1, curve 1: abscissa at points 1 to 10, quantity 5 given at all 23 points.
    for (long p = 1; p <= 23; ++p) {
        // Points 11 to 23 get a quantity but no abscissa; CRVFIX must wipe their plain and derived
        // quantities and leave points 1 to 10 as they are.
        if (p <= 10) cs.quantity(p, 1, 1, 20) = static_cast<float>(p);
        cs.quantity(p, 1, 1, 5) = 7.0f;
        cs.derivedQty(p, 1, 1, 3) = 2.0f;
    }
    cs.parameter(1, 1) = 100.0f;
    // Set 2: parameters but no abscissa anywhere.
    for (long c = 1; c <= 3; ++c) cs.parameter(c, 2) = static_cast<float>(c);
    // Set 3: points on curve 2 only.
    cs.quantity(1, 2, 3, 20) = 4.0f;
    CRVFIX(*e);

    EXPECT_EQ(cs.quantity(10, 1, 1, 5), 7.0f);
    EXPECT_EQ(cs.derivedQty(10, 1, 1, 3), 2.0f);
    for (long p = 11; p <= 23; ++p) {
        EXPECT_EQ(cs.quantity(p, 1, 1, 5), U) << p;
        EXPECT_EQ(cs.derivedQty(p, 1, 1, 3), U) << p;
    }
    EXPECT_EQ(cs.parameter(1, 1), 100.0f);
    for (long c = 1; c <= 3; ++c) EXPECT_EQ(cs.parameter(c, 2), U) << c;
    // No parameter was given for set 3, so the 1.0 comes from CRVFIX. It lands on curve 1 although
    // the point was entered on curve 2, and the set counts as one curve.
    EXPECT_EQ(cs.parameter(1, 3), 1.0f);
    EXPECT_EQ(cs.parameter(2, 3), U);
    EXPECT_EQ(CRVCNT(*e, 1), 1);
    EXPECT_EQ(CRVCNT(*e, 2), 0);
    EXPECT_EQ(CRVCNT(*e, 3), 1);
}

TEST(CurveCompletion, ClearingLeavesTheOrderListsAndValues103And104) {
    auto e = test::makeEngine();
    CurveStore& cs = e->input.curves;
    // Written before the clearing to show what survives it. An engine that is cleared and reused
    // still holds these old entries until something else overwrites them.
    cs.firstOrd(1, 1, 1) = 4;
    cs.perCurveValue(103, 2, 2) = 6.0f;
    CRVCLR(*e);
    EXPECT_EQ(cs.firstOrd(1, 1, 1), 4);
    EXPECT_EQ(cs.perCurveValue(103, 2, 2), 6.0f);
    EXPECT_EQ(cs.perCurveValue(101, 2, 2), U);
    EXPECT_EQ(cs.parameter(3, 3), U);
    // Point 23 of curve 3 in set 3 shows that clearing reaches the far end of the tables, not just
    // the first entries.
    EXPECT_EQ(cs.quantity(23, 3, 3, 21), U);
    EXPECT_EQ(cs.derivedQty(23, 3, 3, 50), U);
}

// Set 1 of two curves (parameters 1 and 3), three points each at abscissa 0, 10, 20 with
// second abscissa 0, 5, 10:
//   curve 1: quantity 5 = 100, 200, 400; quantity 4 = 0.5, 1.0, 1.5
//   curve 2: quantity 5 = 300, 400, 600; quantity 4 = 0.0, 0.5, 0.8
class PreparedSet : public ::testing::Test {
  protected:
    // The sequence matters: clear, enter the points, complete them with CRVFIX, then let CRVPRE
    // build what the tests read. GoogleTest makes a new fixture for each test, so changes in one
    // do not reach the next.
    void SetUp() override {
        e = test::makeEngine();
        CRVCLR(*e);
        fill(*e, 1, 1, 1.0f,
             {{0, 0, {{5, 100}, {4, 0.5f}}},
              {10, 5, {{5, 200}, {4, 1.0f}}},
              {20, 10, {{5, 400}, {4, 1.5f}}}});
        fill(*e, 1, 2, 3.0f,
             {{0, 0, {{5, 300}, {4, 0.0f}}},
              {10, 5, {{5, 400}, {4, 0.5f}}},
              {20, 10, {{5, 600}, {4, 0.8f}}}});
        CRVFIX(*e);
        CRVPRE(*e);
    }
    std::unique_ptr<Engine> e;
};

TEST_F(PreparedSet, OrderLists) {
    CurveStore& cs = e->input.curves;
    EXPECT_EQ(cs.firstOrd(1, 1, 1), 1);
    EXPECT_EQ(cs.firstOrd(3, 1, 1), 3);
    // The entry after the last point is 0, which ends the list for the bracket search; the curve
    // list below ends the same way after two curves.
    EXPECT_EQ(cs.firstOrd(4, 1, 1), 0);
    EXPECT_EQ(cs.secondOrd(2, 2, 1), 2);
    EXPECT_EQ(cs.curveOrd(1, 1), 1);
    EXPECT_EQ(cs.curveOrd(2, 1), 2);
    EXPECT_EQ(cs.curveOrd(3, 1), 0);
    EXPECT_EQ(cs.second(3, 2, 1), 10.0f);
}

struct LookupCase {
    long mode, quantity;
    float x, parameter, expected;
    const char* why;
};
// Mode 1 reads x as the first abscissa (quantity 20), mode 2 as the second (quantity 17). Each
// curve is evaluated at x first, then the two results are interpolated by parameter. With 300 and
// 500 at parameters 1 and 3, parameter 0.5 extrapolates to 300 - 50 = 250. Values 101 to 104 are
// held per curve, so only the parameter matters for them: 10 and 20 give 15.
constexpr LookupCase kLookups[] = {
    {1, 5, 15, 2, 400, "curve 1: 200 + 20 x 5 = 300; curve 2: 500; halfway: 400"},
    {1, 5, 15, 3, 500, "at the parameter of curve 2"},
    {1, 5, 15, 1, 300, "at the parameter of curve 1"},
    {1, 5, 15, 0.5f, 250, "below both parameters: 300 - 100 x 0.5"},
    {1, 5, 0, 2, 200, "at the first point: 100 and 300"},
    {2, 5, 7.5f, 2, 400, "second abscissa 7.5 lies where the first is 15"},
    {1, 4, 10, 2, 0.75f, "quantity 4: 1.0 and 0.5"},
    {1, 101, 0, 2, 15, "value 101: 10 (curve 1, q4 = 1 at point 2), 20 (curve 2, extrapolated)"},
    {1, 103, 0, 2, 7.5f, "value 103: 5 and 10"},
    {1, 102, 0, 2, -5, "value 102: -10 (curve 1, extrapolated to q4 = 0) and 0"},
    {1, 104, 0, 2, 2.5f, "value 104: 5 (clipped to the nearer end) and 0"},
    {1, 20, 5, 2, U, "quantity 20 along the first abscissa: nothing"},
    {2, 17, 5, 2, U, "quantity 17 along the second abscissa: nothing"},
    {1, 6, 5, 2, U, "a quantity the curves do not carry"},
    {1, 60, 5, 2, U, "a quantity outside the tables"},
};

TEST_F(PreparedSet, Lookups) {
    for (const auto& c : kLookups) {
        SCOPED_TRACE(c.why);
        const float v = CRVVAL(*e, c.mode, c.quantity, c.x, c.parameter, 1);
        // An undefined result must match exactly; the tolerance is kept for computed numbers.
        if (c.expected == U)
            EXPECT_EQ(v, U);
        else
            EXPECT_NEAR(v, c.expected, 1e-3f);
    }
}

// Values 101 and 102 are the first abscissa where quantity 4 is 1 and 0; 103 and 104 are quantity
// 17 at the same places. The abscissas may be negative, so -10 stays, while the -5 for 104 is
// clipped to 5.
TEST_F(PreparedSet, PerCurveValues) {
    CurveStore& cs = e->input.curves;
    // Curve 1: q4 = 1 at point 2 (abscissa 10, q17 5). q4 = 0 nowhere: set 1 extrapolates
    // from the end of the order, points 3 and 2: abscissa 20 + (10 - 20) / (1.0 - 1.5) x
    // (0 - 1.5) = -10; q17 10 + (5 - 10) / -0.5 x -1.5 = -5, clipped: x = 0 lies nearer
    // q4 = 1.0 (point 2), whose q17 is 5.
    EXPECT_FLOAT_EQ(cs.perCurveValue(101, 1, 1), 10.0f);
    EXPECT_FLOAT_EQ(cs.perCurveValue(103, 1, 1), 5.0f);
    EXPECT_FLOAT_EQ(cs.perCurveValue(102, 1, 1), -10.0f);
    EXPECT_FLOAT_EQ(cs.perCurveValue(104, 1, 1), 5.0f);
    // Curve 2: q4 = 0 at point 1; q4 = 1 nowhere: set 1 extrapolates from the start, points
    // 1 and 2: abscissa 0 + 10 / 0.5 x 1 = 20, q17 0 + 5 / 0.5 x 1 = 10.
    EXPECT_FLOAT_EQ(cs.perCurveValue(101, 2, 1), 20.0f);
    EXPECT_FLOAT_EQ(cs.perCurveValue(103, 2, 1), 10.0f);
    EXPECT_FLOAT_EQ(cs.perCurveValue(102, 2, 1), 0.0f);
    EXPECT_FLOAT_EQ(cs.perCurveValue(104, 2, 1), 0.0f);
}

TEST_F(PreparedSet, RangesWalksAndInverseLookups) {
    const CurveRange xr = CRVXRG(*e, 1, 1);
    EXPECT_EQ(xr.first, 0.0f);
    EXPECT_EQ(xr.last, 20.0f);
    const CurveRange yr = CRVYRG(*e, 2, 1);
    EXPECT_EQ(yr.first, 0.0f);
    EXPECT_EQ(yr.last, 10.0f);
    EXPECT_EQ(CRVXRG(*e, 3, 1).first, U) << "a curve without points";
    EXPECT_EQ(CRVXRG(*e, 4, 1).last, U) << "a curve number above 3";

    // Quantity 20 = 15 lies between points 2 and 3: second abscissa 5 + 5 x 0.5 = 7.5.
    EXPECT_FLOAT_EQ(CRVASC(*e, 15, 1, 1), 7.5f);
    EXPECT_FLOAT_EQ(CRVDSC(*e, 15, 1, 1), 7.5f);
    EXPECT_EQ(CRVASC(*e, 25, 1, 1), U) << "no pair brackets 25";
    // Carrying the line on to 20.0005 would give 10.00025, so the tolerance accepts that as well
    // as the end value 10.
    EXPECT_NEAR(CRVASC(*e, 20.0005f, 1, 1), 10.0f, 1e-3f) << "the ends are widened by 0.001";
    EXPECT_FLOAT_EQ(CRVREV(*e, 15, 2, 1, 1), 7.5f);
    EXPECT_FLOAT_EQ(CRVREV(*e, 15, 2, 1, 2), 7.5f);

    // Quantity 5 where the abscissa is 15, found through the second abscissa: 7.5, so 400.
    EXPECT_NEAR(CRVINV(*e, 1, 5, 15, 2, 1), 400.0f, 1e-2f);
    EXPECT_EQ(CRVINV(*e, 1, 20, 15, 2, 1), U);
    EXPECT_NEAR(CRVINV(*e, 2, 5, 7.5f, 2, 1), 400.0f, 1e-3f) << "mode 2 is a plain lookup";
    EXPECT_EQ(CRVMON(*e, 1), 0);
}

TEST(CurvePreparation, GapsAreFilledFromThePositiveValues) {
    auto e = test::makeEngine();
    CRVCLR(*e);
    // Quantity 7: 100, 0, 300, -1 at abscissa 0, 10, 20, 30; quantity 8 only at point 1.
    fill(*e, 2, 1, 1.0f,
         {{0, 1, {{7, 100}, {8, 50}}}, {10, 2, {{7, 0}}}, {20, 3, {{7, 300}}}, {30, 4, {{7, -1}}}});
    CRVFIX(*e);
    CRVPRE(*e);
    CurveStore& cs = e->input.curves;
    // Zero and negative entries count as gaps. Point 2 lies halfway between 100 at abscissa 0 and
    // 300 at 20; point 4 continues that slope of 10 per unit to 400.
    EXPECT_FLOAT_EQ(cs.quantity(2, 1, 2, 7), 200.0f) << "between points 1 and 3";
    EXPECT_FLOAT_EQ(cs.quantity(4, 1, 2, 7), 400.0f) << "beyond the last: the last two";
    EXPECT_FLOAT_EQ(cs.quantity(3, 1, 2, 8), 50.0f) << "a single positive value";
    EXPECT_EQ(cs.quantity(3, 1, 2, 9), U) << "a quantity without positive values stays";
    EXPECT_EQ(cs.quantity(2, 1, 2, 3), U) << "quantity 3 is not filled";
}

TEST(CurvePreparation, RepeatedAndEmptyPointsAreDropped) {
    auto e = test::makeEngine();
    CRVCLR(*e);
    fill(*e, 1, 1, 1.0f, {{0, 1, {{5, 10}}}, {0, 1, {{5, 10}}}, {5, U, {}}, {10, 2, {{5, 30}}}});
    CRVFIX(*e);
    CRVPRE(*e);
    CurveStore& cs = e->input.curves;
    EXPECT_EQ(cs.first(1, 1, 1), U) << "point 1 recurs as point 2";
    EXPECT_EQ(cs.first(2, 1, 1), 0.0f);
    EXPECT_EQ(cs.first(3, 1, 1), U) << "an abscissa and nothing else";
    // Dropped points leave holes and the others keep their numbers, so the list reads 2, 4, 0.
    // Code that walks a curve must go through the order list instead of counting points.
    EXPECT_EQ(cs.firstOrd(1, 1, 1), 2);
    EXPECT_EQ(cs.firstOrd(2, 1, 1), 4);
    EXPECT_EQ(cs.firstOrd(3, 1, 1), 0);
}

TEST(CurvePreparation, AnOrderConflictTakesTheSecondOrder) {
    // Points 1 and 2 share abscissa 5 with different quantity 17: the first point order
    // becomes the second (by quantity 17: points 2, 3, 1), falling for set 1.
    for (long s : {1L, 2L}) {
        SCOPED_TRACE(s);
        // A new engine for each set keeps the order lists of the previous pass out, since CRVCLR
        // does not reset them.
        auto e = test::makeEngine();
        CRVCLR(*e);
        fill(*e, s, 1, 1.0f, {{5, 3, {{5, 1}}}, {5, 1, {{5, 2}}}, {7, 2, {{5, 3}}}});
        CRVFIX(*e);
        CRVPRE(*e);
        CurveStore& cs = e->input.curves;
        const std::array<std::int64_t, 3> want =
            s == 1 ? std::array<std::int64_t, 3>{1, 3, 2} : std::array<std::int64_t, 3>{2, 3, 1};
        for (long k = 1; k <= 3; ++k) EXPECT_EQ(cs.firstOrd(k, 1, s), want[k - 1]) << k;
    }
}

TEST(CurveMonotony, ReversalsAndFlatSteps) {
    struct MonCase {
        std::vector<float> q20;
        int expected;
        const char* why;
    };
    // The result is 0 for one direction throughout, 1 for a reversal and 2 for a flat step. In the
    // last row the reversal from 10 to 5 comes first, yet the step of 0.0005 after it decides the
    // result.
    const std::vector<MonCase> cases = {
        {{0, 10, 20}, 0, "rising"},
        {{20, 10, 0}, 0, "falling"},
        {{0, 10, 5}, 1, "rises, then falls"},
        {{0, 0.0005f, 5}, 2, "a step of 0.001 or less"},
        {{0, 10, 5, 5.0005f}, 2, "a flat step counts before a reversal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto e = test::makeEngine();
        CRVCLR(*e);
        std::vector<Pt> pts;
        // Quantity 17 runs 1, 2, 3 and so on, which makes the points distinct and keeps the row's
        // sequence when they are ordered by it, even where the abscissa falls.
        for (std::size_t i = 0; i < c.q20.size(); ++i)
            pts.push_back({c.q20[i], static_cast<float>(i + 1), {{5, 1}}});
        fill(*e, 1, 1, 1.0f, pts);
        CRVFIX(*e);
        CRVPRE(*e);
        EXPECT_EQ(CRVMON(*e, 1), c.expected);
    }
}

TEST(CurveLookups, OutOfRangeArgumentsGiveNothing) {
    auto e = test::makeEngine();
    CRVCLR(*e);
    CRVFIX(*e);
    CRVPRE(*e);
    EXPECT_EQ(CRVVAL(*e, 1, 5, 1, 1, 4), U);
    EXPECT_EQ(CRVVAL(*e, 3, 5, 1, 1, 1), U);
    EXPECT_EQ(CRVVAL(*e, 1, 5, 1, 1, 1), U) << "a set without curves";
    // Unlike the other lookups in an empty set, this one yields 0, so a caller cannot recognise
    // missing curves by testing for the undefined value.
    EXPECT_EQ(CRVVAL(*e, 1, 101, 1, 1, 1), 0.0f) << "per-curve value of no curve";
    EXPECT_EQ(CRVASC(*e, 1, 0, 1), U);
    EXPECT_EQ(CRVDRV(*e, 3, 1, 1, 1), U);
    // An invalid set number gives the same 0 as a monotone set, so this result alone does not
    // prove that the set exists.
    EXPECT_EQ(CRVMON(*e, 0), 0);
    EXPECT_EQ(CRVCNT(*e, 9), 0);
}

}  // namespace curves_test
}  // namespace
}  // namespace kalvo
