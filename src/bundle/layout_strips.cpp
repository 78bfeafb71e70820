// Sealing strips: their number and angular positions around the bundle or in its tube-free
// zones, moved off the tie rods, with their thickness and their height from the shell wall
// to the nearest tubes.

#include "bundle/layout_strips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bundle/state.h"
#include "core/words.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

// The conversions of the strip geometry: 6.283 for a full turn, 57.29747 degrees per
// radian, 3.1415 for the arc.
constexpr float kTurn = 6.283f;
constexpr float kDegPerRad = 57.29747f;
constexpr float kArcPi = 3.1415f;
constexpr long kStrips = TubeLayout::kListRoom;
constexpr long kRows = TubeGrid::kRows;
constexpr float kCloser = 0.001f;  // a candidate replaces the best only when this much closer
constexpr float kFar = 3.0e38f;
constexpr float kStripTks = 0.25f;    // strip thickness, inches
constexpr float kRodWindow = 3.0f;    // reach of a tie rod along the strip, inches
constexpr float kBandInches = 3.0f;   // the clearance band, inches
constexpr float kStripSpacing = 6.f;  // strip spacing, tube pitches
constexpr std::int64_t kTop = 1, kBottom = 2, kRight = 3, kLeft = 4;

float radians(float degrees) {
    return degrees / 360.f * kTurn;
}

// A ratio for asin or acos: within -1 .. 1 (no value: 0).
float unitRatio(float num, float den) {
    const float q = num / den;
    if (std::isnan(q)) return 0.f;
    return std::clamp(q, -1.f, 1.f);
}
float asinDeg(float num, float den) {
    return std::asin(unitRatio(num, den)) * kDegPerRad;
}
float acosDeg(float num, float den) {
    return std::acos(unitRatio(num, den)) * kDegPerRad;
}

float intoTurn(float a) {
    if (a > 360.f) return a - 360.f;
    if (a < 0.f) return a + 360.f;
    return a;
}

long rowsOf(const TubeLayout& b) {
    return static_cast<long>(std::clamp<std::int64_t>(b.rowCount, 0, kRows));
}
long tubesOf(const TubeGrid& g, long r) {
    return static_cast<long>(std::clamp<std::int64_t>(g.rowTubeCnt(r), 0, TubeGrid::kTubes));
}

// The placement of the strips: the counter s runs on past the 24 fields.
struct Placer {
    TubeLayout& b;
    const TubeGrid& g;
    float unit;
    long s = 0;

    bool full() const { return s >= kStrips; }

    // A strip of a tube-free zone: angle as given, moved off the tie rods, its thickness and
    // its height by the zone's code.
    void zoneStrip(float angle, std::int64_t code) {
        if (++s > kStrips) return;
        b.sealStripAngle(s) = SSTROD(b, unit, angle);
        b.sealStripTks(s) = unit * kStripTks;
        b.sealStripOrient(s) = 0.f;
        b.sealStripHeight(s) =
            SSHGHT(b, g, code, 0.f, b.sealStripAngle(s), b.tubePitch, b.tubePitch - b.tubeOD);
    }

    // A strip and its partner at 180 degrees more, both brought into 0 .. 360.
    void pair(float angle) {
        const float first = intoTurn(angle);
        if (++s <= kStrips) b.sealStripAngle(s) = SSTROD(b, unit, first);
        if (++s <= kStrips) b.sealStripAngle(s) = SSTROD(b, unit, intoTurn(first + 180.f));
    }

    // n pairs spread over the range phi about the base angle (one pair at the base for n 1).
    void fan(long n, float base, float phi) {
        if (n == 1) {
            pair(base);
            return;
        }
        const float step = phi / static_cast<float>(n - 1);
        for (long i = 1; i <= n && !full(); ++i)
            pair(base - phi / 2.f + static_cast<float>(i - 1) * step);
    }
};

// The angle range of a strip span L on the shell circle of radius r, degrees.
float spanAngle(float L, float r) {
    return 2.f * asinDeg(L / 2.f, r);
}

// Strips of one tube-free zone of depth h (branch of a bundle filling the shell): their
// number n and angle range phi. No strips when the zone is not deeper than the unit.
struct ZoneStrips {
    long n = 0;
    float phi = 0.f;
};
ZoneStrips zoneStrips(const TubeLayout& b, float unit, float h, float e, float w, float c,
                      float spacing, bool topOrBottom) {
    ZoneStrips z;
    if (!(h > unit)) return z;
    const float r = b.shellID / 2.f;
    const float q = 2.f * std::sqrt(std::max(0.f, r * r - (r - h) * (r - h)));
    float t = w;
    if (q < w) {
        if (e > 0.f) {
            // Down from w in steps of 2e until not above the chord.
            const float steps = std::ceil((w - q) / (2.f * e));
            t = w - (std::isfinite(steps) ? steps : 0.f) * 2.f * e;
            for (int k = 0; k < 4 && t > q; ++k) t -= 2.f * e;
            if (t > q) t = q;
        } else {
            t = q;
        }
    }
    float L = t - 2.f * c;
    if (topOrBottom && !(L > 0.f)) L = t;
    if (!(L > 0.f)) return z;
    z.phi = spanAngle(L, r);
    const float arc = b.shellID * kArcPi * radians(z.phi) / kTurn;
    z.n = toInt(arc / spacing + 0.99f);
    return z;
}

// The pairs of one band between two cut lines (double and triple segmental baffles).
void bandPairs(Placer& pl, float lo, float hi, float d, float spacing, float r, float base,
               bool requested, long nRequested) {
    const float D = hi - lo;
    long n = toInt(D / spacing + 0.99f);
    const float o = n < 2 ? static_cast<float>(toInt(0.5f * D / d - 0.1f)) * d : d;
    const float a1 = asinDeg(lo + o, r);
    const float a2 = asinDeg(hi - o, r);
    if (requested) n = std::max(1L, nRequested);
    if (n == 1) {
        pl.pair(base - a1);
        pl.pair(base + a1);
        return;
    }
    const float step = (a2 - a1) / static_cast<float>(n - 1);
    for (long i = 1; i <= n && !pl.full(); ++i)
        pl.pair(base - a2 + static_cast<float>(i - 1) * step);
    for (long i = 1; i <= n && !pl.full(); ++i)
        pl.pair(base + a2 - static_cast<float>(i - 1) * step);
}

// The outermost x of the tubes of row r on the side of the code (+x for 3, -x for 4), from 0.
float extremeX(const TubeGrid& g, long r, std::int64_t code) {
    float x = 0.f;
    for (long k = 1; k <= tubesOf(g, r); ++k)
        x = code == kRight ? std::max(x, g.tubeX(r)(k)) : std::min(x, g.tubeX(r)(k));
    return x;
}
bool furtherOut(float x, float than, std::int64_t code) {
    return code == kRight ? x > than : x < than;
}

}  // namespace

float SSTROD(const TubeLayout& b, float unit, float angle, float /*orient*/) {
    const float r = b.shellID / 2.f;
    const float xs = r * std::sin(radians(angle));
    const float ys = r * std::cos(radians(angle));
    // The spacer diameter as a length in the layout's unit; in inches as an angle in degrees.
    const float w = b.spacerDiam;
    const float wDeg = unit > 0.f ? b.spacerDiam / unit : 0.f;
    const float window = kRodWindow * unit;
    const long rods = std::clamp(toInt(b.tieRodNum), 0L, kStrips);
    const bool vertical = b.bafOrient > 1.f;

    for (long i = 1; i <= rods; ++i) {
        const float X = b.tieRodLocX(i), Y = b.tieRodLocY(i);
        if (vertical) {
            if (std::fabs(X - xs) <= w && std::fabs(Y - ys) < window) {
                const float x = X - xs <= 0.f ? X + w : X - w;
                angle = asinDeg(x, r);
                if (ys < 0.f) angle = 180.f - angle;
            }
        } else if (std::fabs(Y - ys) <= w && std::fabs(X - xs) < window) {
            const float y = Y - ys <= 0.f ? Y + w : Y - w;
            angle = acosDeg(y, r);
            if (xs < 0.f) angle = 360.f - angle;
        }
    }

    for (long i = 1; i <= rods; ++i) {
        const float X = b.tieRodLocX(i), Y = b.tieRodLocY(i);
        float psi = 0.f;
        if (X == 0.f && Y == 0.f) continue;  // a rod at the centre has no angle
        if (X == 0.f) {
            psi = Y > 0.f ? 0.f : 180.f;
        } else if (Y == 0.f) {
            psi = X > 0.f ? 90.f : 270.f;
        } else {
            const float psi0 = std::atan(std::fabs(X / Y)) * kDegPerRad;
            if (X > 0.f)
                psi = Y > 0.f ? psi0 : 180.f - psi0;
            else
                psi = Y < 0.f ? 180.f + psi0 : 360.f - psi0;
        }
        if (!(std::fabs(angle - psi) <= wDeg)) continue;
        // Beside the rod, on the side the quadrant of the strip gives.
        const bool before = angle <= 90.f || (angle > 180.f && angle < 270.f);
        angle = before == vertical ? psi - wDeg : psi + wDeg;
    }
    return angle;
}

float SSHGHT(const TubeLayout& b, const TubeGrid& g, std::int64_t code, float /*orient*/,
             float angle, float pitch, float ligament) {
    const float r = b.shellID / 2.f;
    const float th = radians(angle);
    const long rows = rowsOf(b);
    float height = 0.f;

    if (code == kTop || code == kBottom) {
        const float xs = r * std::sin(th);
        float best = kFar;
        long row = 0;
        bool found = false;
        for (long n = 0; n < rows && !found; ++n) {
            const long i = code == kTop ? rows - n : 1 + n;
            for (long k = 1; k <= tubesOf(g, i); ++k) {
                const float dist = std::fabs(xs - g.tubeX(i)(k));
                if (dist < best - kCloser) {
                    best = dist;
                    row = i;
                }
                if (best - kCloser < pitch / 2.f) {
                    found = true;
                    break;
                }
            }
        }
        float yt = 0.f, e = ligament;
        if (row > 0) {
            yt = b.rowY(row);
            const long next = code == kTop ? row + 1 : row - 1;
            if (next >= 1 && next <= rows && std::fabs(b.rowY(next)) > std::fabs(yt)) {
                yt = b.rowY(next);
                e = ligament / 2.f;
            }
        }
        height = std::fabs(r * std::cos(th) - yt) - b.tubeRadius - e;
    } else if (code == kRight || code == kLeft) {
        const float ys = r * std::cos(th);
        struct Found {
            float xt = 0.f, e = 0.f;
        };
        auto search = [&](bool fromTop) {
            float best = kFar;
            long row = 0;
            for (long n = 0; n < rows; ++n) {
                const long i = fromTop ? rows - n : 1 + n;
                const float dist = std::fabs(ys - b.rowY(i));
                if (dist < best - kCloser) {
                    best = dist;
                    row = i;
                }
                if (best - kCloser < pitch / 2.f) break;
            }
            Found f{0.f, ligament};
            if (row == 0) return f;
            f.xt = extremeX(g, row, code);
            const long inner = ys >= 0.f ? row - 1 : row + 1;
            if (inner >= 1 && inner <= rows) {
                const float x = extremeX(g, inner, code);
                if (furtherOut(x, f.xt, code)) {
                    f.xt = x;
                    f.e = ligament / 2.f;
                }
            }
            return f;
        };
        const Found down = search(true), up = search(false);
        const Found f = furtherOut(down.xt, up.xt, code) ? down : up;
        height = std::fabs(r * std::sin(th) - f.xt) - b.tubeRadius - f.e;
    }

    const float least = (b.shellID - g.gridOtlDiam) / 2.f;
    if (height > 0.f && height < least) height = least;
    return height;
}

void SEALST(TubeLayout& b, const TubeGrid& g, float unitSystem, float pairs) {
    b.sealStripAngle = {};
    b.sealStripHeight = {};
    b.sealStripTks = {};
    b.sealStripOrient = {};
    const float r = b.shellID / 2.f;
    const float unit = unitSystem == 1.f ? 1.f : 25.4f;
    // A requested count that no integer holds is taken as none: the automatic count.
    const bool requested = pairs > 0.f && toInt(pairs, -1) >= 0;
    const float q = requested ? pairs : 0.f;

    // Row and strip spacings by pattern and orientation.
    const float p = b.tubePitch;
    float px = p, py = p;
    const long pattern = toInt(b.patternIn);
    const bool vertical = b.bafOrient > 1.f;
    if (pattern == 4) {
        px = py = 0.707f * p;
    } else if (pattern == 1) {
        (vertical ? px : py) = 0.866f * p;
        (vertical ? py : px) = 0.5f * p;
    } else if (pattern == 2) {
        (vertical ? px : py) = 0.5f * p;
        (vertical ? py : px) = 0.866f * p;
    }
    const long type = toInt(b.bafTypeNo);
    if (type == 4 || type == 6 || type == 7)
        b.bafOrient = b.shellInletOrient == 90 || b.shellInletOrient == 270 ? 2.f : 1.f;
    const long orient = toInt(b.bafOrient);
    const float d = b.bafOrient > 1.f ? px : py;
    const float spacing = kStripSpacing * p;

    // The clearance band c: whole strip steps over 3 in, beyond the spacer.
    const long k = type == 2 ? 1 : toInt(kBandInches * unit / d);
    float c = static_cast<float>(k) * d;
    if (c < b.spacerDiam) c = static_cast<float>(k + 1) * d;

    Placer pl{b, g, unit};
    if (!(b.shellID - g.gridOtlDiam > unit)) {
        // The bundle fills the shell: strips only in the tube-free zones.
        float w = 0.f;
        if (type == 1 || type == 5) w = 2.f * b.bafCutDistance(1);
        if (type == 2) w = 2.f * b.bafCutDistance(2);
        if (type == 3) w = 2.f * b.bafCutDistance(4);
        auto zone = [&](const ZoneStrips& z, float centre, std::int64_t code) {
            const float step = z.n > 1 ? z.phi / static_cast<float>(z.n - 1) : 0.f;
            for (long i = 1; i <= z.n && !pl.full(); ++i) {
                const float off = z.phi / 2.f - static_cast<float>(i - 1) * step;
                pl.zoneStrip(z.n == 1          ? centre
                             : code == kBottom ? centre - off
                                               : centre + off,
                             code);
            }
        };
        if (orient == 2) {
            zone(zoneStrips(b, unit, b.topTubeGap, px, w, c, spacing, true), 0.f, kTop);
            zone(zoneStrips(b, unit, b.bottomTubeGap, px, w, c, spacing, true), 180.f, kBottom);
        } else if (orient == 1) {
            const ZoneStrips z = zoneStrips(b, unit, b.impingeGap, py, w, c, spacing, false);
            zone(z, 90.f, kRight);
            zone(z, 270.f, kLeft);
        }
        return;
    }

    // Strips in pairs around the bundle.
    const float base = orient == 2 ? 0.f : 90.f;
    if (type == 1 || type == 5) {
        const float w = 2.f * b.bafCutDistance(1);
        float L = w - 2.f * d;
        if (!(L > p)) L = w;
        const float ratio = L / spacing;
        const long m = ratio < 0.5f ? 0 : toInt(ratio + 0.99f);
        const long automatic = m + 1;
        long n = automatic;
        if (requested) {
            n = toInt(q);
            if (n < automatic) {
                const float kept = std::max(static_cast<float>(n - 1) * spacing, w - 2.f * c);
                L = w - 2.f * d *
                            static_cast<float>(
                                toInt(0.5f * static_cast<float>(toInt((w - kept) / d + 0.99f))));
            }
        }
        pl.fan(n, base, spanAngle(L, r));
    } else if (type == 2) {
        bandPairs(pl, b.bafCutDistance(1), b.bafCutDistance(2), d, spacing, r, base, requested,
                  toInt(0.5f * q));
    } else if (type == 3) {
        bandPairs(pl, b.bafCutDistance(1), b.bafCutDistance(2), d, spacing, r, base, requested,
                  toInt(0.25f * q));
        bandPairs(pl, b.bafCutDistance(3), b.bafCutDistance(4), d, spacing, r, base, requested,
                  toInt(0.25f * q));
    } else if (type == 4 || type == 6 || type == 7) {
        const float z = std::max(b.nozzleTubeGap(1), b.nozzleTubeGap(2));
        const float w = b.shellID - (2.f * z + 2.f * b.tubeRadius);
        float L = w - 2.f * c;
        if (!(L > p)) L = w;
        const long n = requested ? toInt(q) : toInt(L / spacing + 0.99f);
        pl.fan(n, base, spanAngle(L, r));
    }

    const long s = std::min(pl.s, kStrips);
    for (long i = 1; i <= s; ++i) {
        const float a = b.sealStripAngle(i);
        std::int64_t code = a <= 180.f ? kRight : kLeft;
        if (b.bafOrient > 1.f) code = a >= 90.f && a <= 270.f ? kBottom : kTop;
        b.sealStripTks(i) = unit * kStripTks;
        b.sealStripOrient(i) = 0.f;
        b.sealStripHeight(i) = SSHGHT(b, g, code, 0.f, a, p, p - b.tubeOD);
    }
}

}  // namespace kalvo
