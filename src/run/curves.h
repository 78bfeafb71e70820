#pragma once
// Tabulated curve sets of the job input: up to three sets, each of up to three curves (one
// per value of a curve parameter), each curve of up to 23 points. At every point up to 21
// quantities are tabulated; quantity 20 is the abscissa, quantity 17 gives a second
// abscissa. Lookups interpolate along the curves and between them by the parameter.

#include <array>
#include <cstdint>
#include <span>

#include "run/input_state.h"

namespace kalvo {

struct Engine;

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
