/*
 * Prepares tabulated curves for lookup, then answers forward and reverse lookups in them. CRVCLR
 * empties the shared curve store, CRVFIX tidies what was read, and CRVPRE must follow, because the
 * lookups rely on the order lists it builds. A forward lookup brackets the parameter between two
 * curves and x between two points on each, then interpolates along the curves and finally between
 * them. Reverse lookups find the second abscissa that belongs to a value of quantity 20. Numbering
 * starts at 1, and a 0 ends an order list.
 */
#include "run/curves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine.h"

namespace kalvo {

namespace {

constexpr float U = kCurveUndefined;
constexpr long P = CurveStore::kPoints;
constexpr long C = CurveStore::kCurves;
constexpr long S = CurveStore::kSets;

CurveStore& store(Engine& e) {
    return e.input.curves;
}

bool validSet(long s) {
    return s >= 1 && s <= S;
}
bool validCurve(long c) {
    return c >= 1 && c <= C;
}

// The clipping rule of the interpolation applies to quantities below 20, to 21 and to the
// per-curve and derived quantities above 102: they are never negative.
bool clipsNegative(long code) {
    return code < 20 || code == 21 || code > 102;
}

// If one abscissa is undefined, the other end's value is returned. Equal abscissas return y1,
// which avoids a division by zero, and an x outside the two ends is extrapolated on the same
// straight line.
float interpolate(float x, float x1, float y1, float x2, float y2, long code) {
    float r;
    if (!curveDefined(x2))
        r = y1;
    else if (!curveDefined(x1))
        r = y2;
    else if (x1 == x2)
        r = y1;
    else if (std::fabs(x - x1) < 2e-5f)
        r = y1;
    else if (std::fabs(x - x2) < 2e-5f)
        r = y2;
    else
        r = y1 + (y2 - y1) / (x2 - x1) * (x - x1);

    // A negative result falls back to a given value: beyond the ends the nearer one's, between
    // them y2 if positive, else y1. For example, (1, 2) and (2, 0.5) extrapolated to x = 3 give
    // -1, which becomes 0.5.
    if (clipsNegative(code) && r < 0.0f) {
        const float lo = std::min(x1, x2);
        const float hi = std::max(x1, x2);
        if (x < lo || x > hi)
            r = std::fabs(x - x1) <= std::fabs(x - x2) ? y1 : y2;
        else
            r = y2 > 0.0f ? y2 : y1;
        if (r < 0.0f) r = 0.0f;
    }
    return r;
}

// Entries of an order list up to its first 0.
long listedCount(std::span<const std::int64_t> order) {
    long n = 0;
    for (const auto v : order) {
        if (v < 1) break;
        ++n;
    }
    return n;
}

// Value of an order entry: the point it names, read from values (1-based point number).
float at(std::span<const float> values, std::int64_t point) {
    if (point < 1 || static_cast<std::size_t>(point) > values.size())
        blockIndexFault("curve point", static_cast<long>(point));
    return values[static_cast<std::size_t>(point - 1)];
}

// Whether any quantity of a point other than the one excepted is defined.
bool anyQuantityBut(CurveStore& cs, long p, long c, long s, long except) {
    for (long q = 1; q <= CurveStore::kQuantities; ++q)
        if (q != except && curveDefined(cs.quantity(p, c, s, q))) return true;
    return false;
}

bool sameQuantitiesBut(CurveStore& cs, long p1, long p2, long c, long s, long except) {
    for (long q = 1; q <= CurveStore::kQuantities; ++q)
        if (q != except && cs.quantity(p1, c, s, q) != cs.quantity(p2, c, s, q)) return false;
    return true;
}

// Removes a point from lookups by clearing its two abscissas and the quantities they are copied
// from. The other quantities stay stored, but CRVSRT lists only defined values, so this must
// happen before the order lists are built.
void dropPoint(CurveStore& cs, long p, long c, long s) {
    cs.first(p, c, s) = U;
    cs.second(p, c, s) = U;
    cs.quantity(p, c, s, CurveStore::kSecondQty) = U;
    cs.quantity(p, c, s, CurveStore::kAbscissaQty) = U;
}

// Fills the values of quantity q that are zero or negative on one curve by interpolating
// along the first abscissa between the points where it is positive.
void fillGaps(Engine& e, long q, long c, long s) {
    // Only values that were positive at the start serve as sources, so one filled gap never feeds
    // the next. A curve with no positive value is left unchanged.
    CurveStore& cs = store(e);
    std::vector<long> order, positive;  // positions in the first point order
    for (long k = 1; k <= P; ++k) {
        const auto p = cs.firstOrd(k, c, s);
        if (p < 1) break;
        order.push_back(static_cast<long>(p));
    }
    std::vector<long> listed;  // index into order of each positive point
    for (std::size_t i = 0; i < order.size(); ++i)
        if (cs.quantity(order[i], c, s, q) > 0.0f) listed.push_back(static_cast<long>(i));
    if (listed.empty()) return;

    std::vector<float> value(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) value[i] = cs.quantity(order[i], c, s, q);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (value[i] > 0.0f) continue;
        const long p = order[i];
        float v;
        if (listed.size() == 1) {
            v = value[static_cast<std::size_t>(listed[0])];
        } else {
            // j counts the positive points before position i, so j - 1 and j are its neighbours on
            // either side; at an end of the list the two nearest positive points extrapolate
            // instead. With abscissas 0, 10 and 20 and values 4, 0 and 8, the middle value becomes
            // 6.
            std::size_t j = 0;
            while (j < listed.size() && listed[j] < static_cast<long>(i)) ++j;
            std::size_t a, b;
            if (j == 0)
                a = 0, b = 1;
            else if (j == listed.size())
                a = listed.size() - 2, b = listed.size() - 1;
            else
                a = j - 1, b = j;
            const long pa = order[static_cast<std::size_t>(listed[a])];
            const long pb = order[static_cast<std::size_t>(listed[b])];
            v = CRVINT(e, cs.first(p, c, s), cs.first(pa, c, s), cs.quantity(pa, c, s, q),
                       cs.first(pb, c, s), cs.quantity(pb, c, s, q), q);
        }
        cs.quantity(p, c, s, q) = v;
    }
}

// Per-curve value pair: the first abscissa where quantity 4 reaches target and quantity 17
// there. takeLast: which of several matching points counts; fromStart: which end of the
// second point order an extrapolation starts from; belowMeansZero: the side on which an
// extrapolated abscissa beyond both points gives 0.
struct PerCurveRule {
    float target;
    bool takeLast;
    bool fromStart;
    bool zeroBelow;  // true: an abscissa below both points gives 0; false: above both
    long codeQ17;
};

// A point where quantity 4 equals the target supplies both results directly; otherwise two points
// are extrapolated. A curve with no listed points leaves absc and q17 as the caller passed them.
void perCurvePair(Engine& e, long c, long s, const PerCurveRule& r, float& absc, float& q17) {
    CurveStore& cs = store(e);
    std::vector<long> pts;
    for (long k = 1; k <= P; ++k) {
        const auto p = cs.secondOrd(k, c, s);
        if (p < 1) break;
        pts.push_back(static_cast<long>(p));
    }
    if (pts.empty()) return;

    long hit = 0;
    for (const long p : pts) {
        if (std::fabs(cs.quantity(p, c, s, 4) - r.target) <= 1e-6f) {
            hit = p;
            if (!r.takeLast) break;
        }
    }
    if (hit == 0 && pts.size() < 2) hit = pts.front();
    if (hit != 0) {
        absc = cs.first(hit, c, s);
        q17 = cs.quantity(hit, c, s, CurveStore::kSecondQty);
        return;
    }

    // Extrapolate quantity 4 to the target from two points at one end of the order,
    // passing over a neighbour at the same abscissa as the first.
    const long n = static_cast<long>(pts.size());
    const long step = r.fromStart ? 1 : -1;
    long ia = r.fromStart ? 0 : n - 1;
    const long pa = pts[static_cast<std::size_t>(ia)];
    long pb = 0;
    for (long i = ia + step; i >= 0 && i < n; i += step) {
        const long p = pts[static_cast<std::size_t>(i)];
        if (std::fabs(cs.first(p, c, s) - cs.first(pa, c, s)) > 1e-7f) {
            pb = p;
            break;
        }
    }
    if (pb == 0) {
        absc = cs.first(pa, c, s);
        q17 = cs.quantity(pa, c, s, CurveStore::kSecondQty);
        return;
    }
    const float xa = cs.first(pa, c, s), xb = cs.first(pb, c, s);
    const float qa = cs.quantity(pa, c, s, 4), qb = cs.quantity(pb, c, s, 4);
    // Here quantity 4 plays the abscissa and the wanted value the ordinate. Code 20 is outside the
    // clipping rule, so absc can come out negative and reach the test below, while codes 103 and
    // 104 keep quantity 17 from going negative.
    absc = CRVINT(e, r.target, qa, xa, qb, xb, 20);
    q17 = CRVINT(e, r.target, qa, cs.quantity(pa, c, s, CurveStore::kSecondQty), qb,
                 cs.quantity(pb, c, s, CurveStore::kSecondQty), r.codeQ17);
    // With target 1 and quantity 4 at 0.8 and 0.4 for abscissas 10 and 20, absc becomes 5. That is
    // below both points, so with zeroBelow both results become 0.
    const bool beyond = r.zeroBelow ? (absc < xa && absc < xb) : (absc > xa && absc > xb);
    if (beyond) absc = 0.0f, q17 = 0.0f;
}

}  // namespace

void CRVSET(Engine& e, long s) {
    if (!validSet(s)) return;
    CurveStore& cs = store(e);
    for (long c = 1; c <= C; ++c) {
        cs.parameter(c, s) = U;
        cs.perCurveValue(101, c, s) = U;
        cs.perCurveValue(102, c, s) = U;
        for (long p = 1; p <= P; ++p) {
            cs.first(p, c, s) = U;
            cs.second(p, c, s) = U;
            for (long q = 1; q <= CurveStore::kQuantities; ++q) cs.quantity(p, c, s, q) = U;
        }
    }
}

// The order lists are not reset here. CRVPRE rewrites them, so no lookup may run between this call
// and that one.
void CRVCLR(Engine& e) {
    CurveStore& cs = store(e);
    cs.param.fill(U);
    cs.perCurve[0].fill(U);
    cs.perCurve[1].fill(U);
    cs.firstAbsc.fill(U);
    cs.secondAbsc.fill(U);
    cs.qty.fill(U);
    cs.derived.fill(U);
}

void CRVFIX(Engine& e) {
    CurveStore& cs = store(e);
    for (long s = 1; s <= S; ++s) {
        for (long c = 1; c <= C; ++c) {
            long points = 0;
            for (long p = 1; p <= P; ++p) {
                if (curveDefined(cs.quantity(p, c, s, CurveStore::kAbscissaQty))) {
                    ++points;
                    continue;
                }
                for (long q = 1; q <= CurveStore::kQuantities; ++q) cs.quantity(p, c, s, q) = U;
                for (long n = 1; n <= CurveStore::kDerived; ++n) cs.derivedQty(p, c, s, n) = U;
            }
            // A defined parameter marks a curve as present for sorting and counting, so a curve
            // without points loses its own. In set 3 a curve with points sets the parameter of
            // curve 1 to 1, whatever was read for it.
            if (points == 0)
                cs.parameter(c, s) = U;
            else if (s == 3)
                cs.parameter(1, s) = 1.0f;
        }
    }
}

float CRVINT(const Engine& e, float x, float x1, float y1, float x2, float y2, long code) {
    return interpolate(x, x1, y1, x2, y2, e.input.curves->derivedLookup != 0 ? 1 : code);
}

// The list has to rise in value, since the first entry at or above x ends the search. Values 10,
// 30 and 20 with order 1, 3, 2 give points 1 and 3 for x = 15. Outside the values the two entries
// at that end come back, so callers extrapolate; a single entry gives hi = 0.
CurveBracket CRVBRK(float x, std::span<const float> values, std::span<const std::int64_t> order,
                    long length) {
    const long len = std::min<long>(length, static_cast<long>(order.size()));
    auto entry = [&](long k) { return order[static_cast<std::size_t>(k - 1)]; };
    for (long k = 1; k <= len; ++k) {
        const auto pt = entry(k);
        if (pt < 1) {
            if (k == 1) return {0, 0};
            if (k == 2) return {entry(1), 0};
            return {entry(k - 2), entry(k - 1)};
        }
        if (at(values, pt) >= x) {
            if (k == 1) return {entry(1), len >= 2 ? entry(2) : 0};
            return {entry(k - 1), entry(k)};
        }
    }
    if (len <= 0) return {0, 0};
    if (len == 1) return {entry(1), 0};
    return {entry(len - 1), entry(len)};
}

// Undefined values are skipped and equal values keep their number order. For example, 5, undefined
// and 2 give the order 3, 1, 0. Writing the zeros also wipes entries left from an earlier call.
void CRVSRT(std::span<std::int64_t> order, std::span<const float> values, long count) {
    const long n = std::min<long>(count, static_cast<long>(std::min(order.size(), values.size())));
    std::vector<std::int64_t> idx;
    for (long i = 1; i <= n; ++i)
        if (curveDefined(values[static_cast<std::size_t>(i - 1)])) idx.push_back(i);
    std::stable_sort(idx.begin(), idx.end(), [&](std::int64_t a, std::int64_t b) {
        return values[static_cast<std::size_t>(a - 1)] < values[static_cast<std::size_t>(b - 1)];
    });
    for (long k = 0; k < n; ++k)
        order[static_cast<std::size_t>(k)] =
            k < static_cast<long>(idx.size()) ? idx[static_cast<std::size_t>(k)] : 0;
}

int CRVSRC(std::span<std::int64_t> order, std::span<const float> first,
           std::span<const float> second, long count) {
    CRVSRT(order, first, count);
    const long n = std::min<long>(count, static_cast<long>(order.size()));
    for (long k = 1; k < n; ++k) {
        const auto a = order[static_cast<std::size_t>(k - 1)];
        const auto b = order[static_cast<std::size_t>(k)];
        if (a < 1 || b < 1) break;
        if (at(first, a) == at(first, b) && at(second, a) != at(second, b)) return 1;
    }
    return 0;
}

// The stages depend on one another: copies come first, points are dropped before the order lists
// are sorted, and gap filling and the per-curve values walk those lists.
void CRVPRE(Engine& e) {
    CurveStore& cs = store(e);
    constexpr long q20 = CurveStore::kAbscissaQty, q17 = CurveStore::kSecondQty;
    for (long s = 1; s <= S; ++s) {
        for (long c = 1; c <= C; ++c) {
            // Abscissa copies.
            for (long p = 1; p <= P; ++p) {
                cs.first(p, c, s) = cs.quantity(p, c, s, q20);
                if (curveDefined(cs.first(p, c, s))) {
                    cs.second(p, c, s) = cs.quantity(p, c, s, q17);
                } else {
                    cs.second(p, c, s) = U;
                    cs.quantity(p, c, s, q17) = U;
                }
            }
            // Points that carry nothing but an abscissa, and repeated points.
            if (!curveDefined(cs.parameter(c, s))) continue;
            for (long p = 1; p <= P; ++p) {
                if (!curveDefined(cs.first(p, c, s))) continue;
                if (!anyQuantityBut(cs, p, c, s, q20)) {
                    cs.first(p, c, s) = U;
                    cs.quantity(p, c, s, q20) = U;
                    continue;
                }
                // The earlier of two equal points is dropped and the later one kept. Of three
                // equal points the first goes on meeting the second and the second on meeting the
                // third, which leaves one.
                for (long p2 = p + 1; p2 <= P; ++p2) {
                    if (cs.first(p2, c, s) == cs.first(p, c, s) &&
                        sameQuantitiesBut(cs, p, p2, c, s, q20)) {
                        dropPoint(cs, p, c, s);
                        break;
                    }
                }
            }
        }
    }
    // Order lists.
    for (long s = 1; s <= S; ++s) {
        for (long c = 1; c <= C; ++c) {
            auto second = CurveStore::curveOf(cs.secondOrder, c, s);
            auto first = CurveStore::curveOf(cs.firstOrder, c, s);
            const auto x1 = CurveStore::curveOf(cs.firstAbsc, c, s);
            const auto x2 = CurveStore::curveOf(cs.secondAbsc, c, s);
            CRVSRT(second, x2, P);
            // A tie in the first abscissa with different second values leaves the first order
            // ambiguous, so the second order takes its place; set 1 runs it backwards.
            if (CRVSRC(first, x1, x2, P) != 0) {
                std::copy(second.begin(), second.end(), first.begin());
                if (s == 1) {
                    // Only the listed part is reversed, so 2, 3, 1, 0 becomes 1, 3, 2, 0. Moving a
                    // 0 to the front would make the curve look empty.
                    const long n = listedCount(first);
                    std::reverse(first.begin(), first.begin() + n);
                }
            }
        }
        CRVSRT(cs.curveOrderOf(s), cs.paramsOf(s), C);
    }
    // Gaps in the quantities that must be positive.
    for (long s = 1; s <= S; ++s)
        for (long c = 1; c <= C; ++c) {
            for (long q = 5; q <= 16; ++q) fillGaps(e, q, c, s);
            fillGaps(e, 21, c, s);
        }
    // Per-curve values: where quantity 4 is 1 (101, 103) and where it is 0 (102, 104).
    for (long s = 1; s <= 2; ++s) {
        const bool set1 = s == 1;
        // The two sets mirror each other. For target 1, set 1 takes the last match and
        // extrapolates from the start of the second order, while set 2 takes the first match and
        // extrapolates from the end; for target 0 the roles swap.
        const PerCurveRule at1{1.0f, set1, set1, true, 103};
        const PerCurveRule at0{0.0f, !set1, !set1, false, 104};
        for (long k = 1; k <= C; ++k) {
            const auto c = cs.curveOrd(k, s);
            if (c < 1) break;
            perCurvePair(e, c, s, at1, cs.perCurveValue(101, c, s), cs.perCurveValue(103, c, s));
            perCurvePair(e, c, s, at0, cs.perCurveValue(102, c, s), cs.perCurveValue(104, c, s));
        }
    }
}

float CRVPNT(const Engine& e, std::span<const float> table, float x, std::span<const float> absc,
             std::span<const std::int64_t> order, long quantity) {
    const CurveBracket b = CRVBRK(x, absc, order, P);
    if (b.lo < 1) return U;
    if (b.hi < 1) return at(table, b.lo);
    return CRVINT(e, x, at(absc, b.lo), at(table, b.lo), at(absc, b.hi), at(table, b.hi), quantity);
}

// A per-curve code ignores x and reads one stored value from each curve. Codes above 200 are
// derived quantities, read along the second abscissa in either mode. An invalid set or mode gives
// the undefined marker.
float CRVVAL(Engine& e, long mode, long q, float x, float parameter, long s) {
    if (!validSet(s) || (mode != 1 && mode != 2)) return U;
    CurveStore& cs = store(e);
    const CurveBracket b = CRVBRK(parameter, cs.paramsOf(s), cs.curveOrderOf(s), C);
    if ((q == CurveStore::kAbscissaQty && mode == 1) || (q == CurveStore::kSecondQty && mode == 2))
        return U;

    float v[2] = {U, U};
    bool present[2] = {false, false};
    const std::int64_t curves[2] = {b.lo, b.hi};
    const bool perCurve = q >= CurveStore::kPerCurveFirst && q <= CurveStore::kPerCurveLast;
    const bool plain = q >= 1 && q <= CurveStore::kQuantities;
    const bool derived = q > 200 && q <= 200 + CurveStore::kDerived;
    for (int i = 0; i < 2; ++i) {
        const long c = static_cast<long>(curves[i]);
        if (!validCurve(c)) continue;  // a missing curve
        if (perCurve) {
            v[i] = cs.perCurveValue(q, c, s);
            present[i] = true;
            continue;
        }
        // The first listed point stands for the whole curve: if the quantity is undefined there,
        // the curve counts as not having it and the other curve may answer alone.
        const auto head = cs.firstOrd(1, c, s);
        if (head < 1 || (!plain && !derived)) continue;
        if (plain && curveDefined(cs.quantity(head, c, s, q))) {
            auto& absc = mode == 1 ? cs.firstAbsc : cs.secondAbsc;
            auto& ord = mode == 1 ? cs.firstOrder : cs.secondOrder;
            v[i] = CRVPNT(e, cs.quantityCurve(c, s, q), x, CurveStore::curveOf(absc, c, s),
                          CurveStore::curveOf(ord, c, s), q);
            present[i] = true;
        } else if (derived && curveDefined(cs.derivedQty(head, c, s, q - 200))) {
            // CRVINT reads this flag and takes the code as 1. It must be back at 0 before the next
            // ordinary lookup, or code 20, which may be negative, would be clipped too.
            cs.derivedLookup = 1;
            v[i] = CRVPNT(e, cs.derivedCurve(c, s, q - 200), x,
                          CurveStore::curveOf(cs.secondAbsc, c, s),
                          CurveStore::curveOf(cs.secondOrder, c, s), q);
            cs.derivedLookup = 0;
            present[i] = true;
        }
    }
    // One curve missing: the other's value; both: interpolated between their parameters.
    // A per-curve value of no curve at all is 0.
    float r;
    // Parameters 1 and 3 with values 10 and 20 give 15 at parameter 2, and 25 at parameter 4,
    // since a parameter beyond both curves is extrapolated.
    if (present[0] && present[1])
        r = CRVINT(e, parameter, cs.parameter(static_cast<long>(b.lo), s), v[0],
                   cs.parameter(static_cast<long>(b.hi), s), v[1], q);
    else if (present[0])
        r = v[0];
    else if (present[1])
        r = v[1];
    else if (perCurve)
        r = 0.0f;
    else
        return U;
    if (clipsNegative(q) && r < 0.0f) r = 0.0f;
    return r;
}

// In mode 1 the given first abscissa is turned into a second abscissa by bisection, and the
// quantity is read along that. Both curves are thus read at the same second abscissa instead of
// the same first one.
float CRVINV(Engine& e, long mode, long q, float value, float parameter, long s) {
    if (mode == 2 || q > CurveStore::kQuantities) return CRVVAL(e, mode, q, value, parameter, s);
    if (q == CurveStore::kAbscissaQty) return U;
    const float t = value;
    const float g = CRVVAL(e, 1, CurveStore::kSecondQty, t, parameter, s);
    if (!curveDefined(g)) return U;
    float lo = 0.8f * g, hi = 1.2f * g;
    const float fLo = CRVVAL(e, 2, CurveStore::kAbscissaQty, lo, parameter, s);
    const float fHi = CRVVAL(e, 2, CurveStore::kAbscissaQty, hi, parameter, s);
    // The ends show whether quantity 20 rises or falls with the second abscissa, which decides the
    // half to keep. On a rising curve with m = 10 in 8 to 12 and f too low, lo becomes 10 and the
    // next m is 11.
    const bool rising = fHi >= fLo;
    float m = 0.5f * (lo + hi);
    for (int i = 0; i < 100; ++i) {
        m = 0.5f * (lo + hi);
        const float f = CRVVAL(e, 2, CurveStore::kAbscissaQty, m, parameter, s);
        if (std::fabs(f - t) < 0.001f) break;
        if ((f < t) == rising)
            lo = m;
        else
            hi = m;
        if (std::fabs(hi - lo) < 1e-7f) break;
    }
    return CRVVAL(e, 2, q, m, parameter, s);
}

float CRVDRV(Engine& e, long derivedNo, float value, float parameter, long s) {
    return CRVINV(e, 2, derivedNo + 200, value, parameter, s);
}

// Walks the second order from its start to the first pair of neighbours whose quantity 20 encloses
// the value. With quantity 20 at 5, 9 and 4 for second abscissas 0, 1 and 2, the value 7 gives
// 0.5. A value that no pair encloses gives undefined.
float CRVASC(Engine& e, float value, long c, long s) {
    if (!validSet(s) || !validCurve(c)) return U;
    CurveStore& cs = store(e);
    const auto q20 = cs.quantityCurve(c, s, CurveStore::kAbscissaQty);
    const auto x2 = CurveStore::curveOf(cs.secondAbsc, c, s);
    for (long k = 1; k < P; ++k) {
        const auto a = cs.secondOrd(k, c, s), b = cs.secondOrd(k + 1, c, s);
        if (a < 1 || b < 1) break;
        const float fa = at(q20, a), fb = at(q20, b);
        if (value >= std::min(fa, fb) - 0.001f && value <= std::max(fa, fb) + 0.001f)
            return CRVINT(e, value, fa, at(x2, a), fb, at(x2, b), 19);
    }
    return U;
}

// The same search from the end of the list, which matters when quantity 20 reaches the value more
// than once. The example of CRVASC gives 1.4 here, from the pair at 2 and 1.
float CRVDSC(Engine& e, float value, long c, long s) {
    if (!validSet(s) || !validCurve(c)) return U;
    CurveStore& cs = store(e);
    const auto q20 = cs.quantityCurve(c, s, CurveStore::kAbscissaQty);
    const auto x2 = CurveStore::curveOf(cs.secondAbsc, c, s);
    const long n = listedCount(CurveStore::curveOf(cs.secondOrder, c, s));
    for (long k = n; k >= 2; --k) {
        const auto a = cs.secondOrd(k, c, s), b = cs.secondOrd(k - 1, c, s);
        const float fa = at(q20, a), fb = at(q20, b);
        if (value >= std::min(fa, fb) - 0.001f && value <= std::max(fa, fb) + 0.001f)
            return CRVINT(e, value, fa, at(x2, a), fb, at(x2, b), 103);
    }
    return U;
}

float CRVREV(Engine& e, float value, float parameter, long s, long direction) {
    if (!validSet(s)) return U;
    CurveStore& cs = store(e);
    const CurveBracket b = CRVBRK(parameter, cs.paramsOf(s), cs.curveOrderOf(s), C);
    auto from = [&](std::int64_t c) {
        if (!validCurve(static_cast<long>(c))) return U;
        return direction == 1 ? CRVASC(e, value, static_cast<long>(c), s)
                              : CRVDSC(e, value, static_cast<long>(c), s);
    };
    const float v1 = from(b.lo), v2 = from(b.hi);
    if (curveDefined(v1) && curveDefined(v2))
        return CRVINT(e, parameter, cs.parameter(static_cast<long>(b.lo), s), v1,
                      cs.parameter(static_cast<long>(b.hi), s), v2, 19);
    // One curve alone gives the answer, as a lookup between curves does.
    return curveDefined(v1) ? v1 : v2;
}

namespace {
// Ends are taken in list order, not by size, so first is the larger one when the list falls. An
// empty list leaves both undefined.
CurveRange rangeAlong(std::span<const float> absc, std::span<const std::int64_t> order) {
    CurveRange r;
    for (const auto p : order) {
        if (p < 1) break;
        const float v = at(absc, p);
        if (!curveDefined(v)) continue;
        if (!curveDefined(r.first)) r.first = v;
        r.last = v;
    }
    return r;
}
}  // namespace

CurveRange CRVXRG(Engine& e, long c, long s) {
    if (!validSet(s) || !validCurve(c)) return {};
    CurveStore& cs = store(e);
    return rangeAlong(CurveStore::curveOf(cs.firstAbsc, c, s),
                      CurveStore::curveOf(cs.firstOrder, c, s));
}

CurveRange CRVYRG(Engine& e, long c, long s) {
    if (!validSet(s) || !validCurve(c)) return {};
    CurveStore& cs = store(e);
    return rangeAlong(CurveStore::curveOf(cs.secondAbsc, c, s),
                      CurveStore::curveOf(cs.secondOrder, c, s));
}

// Returns 1 when quantity 20 turns along the second order of some curve, as 5, 9, 4 does, and 2 as
// soon as two neighbours differ by 0.001 or less, even after a turn. Otherwise, and for an invalid
// set, it returns 0. Curves running in opposite directions are no turn.
int CRVMON(Engine& e, long s) {
    if (!validSet(s)) return 0;
    CurveStore& cs = store(e);
    int result = 0;
    for (long c = 1; c <= C; ++c) {
        if (!curveDefined(cs.parameter(c, s))) continue;
        const auto q20 = cs.quantityCurve(c, s, CurveStore::kAbscissaQty);
        int direction = 0;  // +1 rising, -1 falling, 0 not yet known
        for (long k = 1; k < P; ++k) {
            const auto a = cs.secondOrd(k, c, s), b = cs.secondOrd(k + 1, c, s);
            if (a < 1 || b < 1) break;
            const float d = at(q20, b) - at(q20, a);
            if (std::fabs(d) <= 0.001f) return 2;
            const int dir = d > 0.0f ? 1 : -1;
            if (direction != 0 && dir != direction) result = 1;
            direction = dir;
        }
    }
    return result;
}

// Counts curves by their parameter, so it is meaningful once CRVFIX has removed the parameters of
// empty curves.
int CRVCNT(Engine& e, long s) {
    if (!validSet(s)) return 0;
    int n = 0;
    for (long c = 1; c <= C; ++c)
        if (curveDefined(store(e).parameter(c, s))) ++n;
    return n;
}

}  // namespace kalvo
