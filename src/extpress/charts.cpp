// External-pressure chart factors A (geometric chart) and B (material charts).

#include "extpress/charts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/words.h"
#include "engine.h"
#include "extpress/geochart.h"
#include "materials/hostprompt.h"
#include "materials/prop.h"
#include "materials/stddatafile.h"
#include "platform/matlibs/asme.h"
#include "report/linewriters.h"
#include "report/vocab.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/rdfree.h"

namespace kalvo {

namespace {

constexpr float kMinLOverDo = 0.05f;
constexpr float kMaxLOverDo = 50.f;
constexpr std::int64_t kLogLog = 4;  // INTRP2 scale: both axes logarithmic
constexpr std::int64_t kLogX = 3;    // INTRP2 scale: logarithmic x
constexpr std::int64_t kLinear = 1;
constexpr std::int64_t kYFromX = 1;  // INTRP2 direction
constexpr std::int64_t kXFromY = 2;

constexpr std::int64_t kMsgChartNotHeld = 3281;  // Limit: the chart is not installed
constexpr std::int64_t kMsgChartNone = 3282;     // Limit: the material names no chart
constexpr std::int64_t kMsgAboveCurves = 539;   // Limit: temperature above the last curve
constexpr std::int64_t kMsgChartModulus = 137;  // Note: B = 0, E from the material

constexpr std::string_view kChartFile = "V_EXPCHR";
constexpr std::int64_t kChartRecordBytes = 1088;
constexpr float kMegaPsi = 1.0e6f;
// Chart 103 (carbon steels by yield strength): its yield range, and chart 102 beyond it.
constexpr std::int64_t kYieldChart = 103;
constexpr std::int64_t kYieldChartFallback = 102;
constexpr float kYieldChartMaxTemperature = 300.f;  // deg F
constexpr float kYieldChartLow = 30000.f;           // psi
constexpr float kYieldChartHigh = 60000.f;
constexpr float kBStep = 10.f;  // B is rounded up to 10 psi

// Stress of the run's unit system into psi: N/mm2 and kgf/mm2.
constexpr float kPsiPerNmm2 = 145.03775f;
constexpr float kPsiPerKgfmm2 = 1422.3335f;

float psiPerStressUnit(const Engine& e) {
    const long u = toInt(e.run.rc(rc::UnitSystem));
    return u == 2 ? kPsiPerNmm2 : u >= 3 ? kPsiPerKgfmm2 : 1.f;
}

// A temperature in deg F as the run's material data read it (deg C in SI and metric runs).
float runTemperature(const Engine& e, float tempF) {
    return e.run.rc(rc::UnitSystem) >= 2.f ? TMPCNV(tempF, 1.f) : tempF;
}

// The design-code selector copy (RunControl word 24).
long designCode(const Engine& e) {
    return toInt(e.run.rc(rc::DesignCodeCopy));
}

// A in one row of the geometric chart at L/Do: log-log between the first point at or
// beyond L/Do and the one before it; the first point below it, the last point beyond it.
float rowA(long row, float lOverDo) {
    const GeoChartTable& t = kGeoChartTable;
    const auto r = static_cast<std::size_t>(row);
    const long n = static_cast<long>(t.points[r]);
    long k = -1;
    for (long p = 0; p < n; ++p)
        if (t.lOverDo[r][static_cast<std::size_t>(p)] >= lOverDo) {
            k = p;
            break;
        }
    if (k < 0) return t.a[r][static_cast<std::size_t>(n - 1)];
    const long k2 = k > 0 ? k - 1 : 0;
    const auto ku = static_cast<std::size_t>(k), kw = static_cast<std::size_t>(k2);
    if (k == k2) return t.a[r][ku];
    float a = t.a[r][ku];
    float y = lOverDo;
    INTRP2(t.a[r][ku], t.lOverDo[r][ku], t.a[r][kw], t.lOverDo[r][kw], a, y, kLogLog, kXFromY);
    return a;
}

// Series table: the record of chart series s, curve c (0: no such chart).
std::int64_t chartRecordNumber(std::int64_t series, std::int64_t curve) {
    struct Series {
        std::int64_t first, curves;
    };
    constexpr std::array<Series, 6> kSeries = {
        {{0, 10}, {10, 10}, {20, 50}, {70, 5}, {75, 5}, {80, 5}}};
    if (series < 1 || series > 6) return 0;
    const Series& s = kSeries[static_cast<std::size_t>(series - 1)];
    return curve >= 1 && curve <= s.curves ? s.first + curve : 0;
}

// A record the interpolation can use: 1 to 10 curves of at least one point, 120 at most.
bool usable(const ChartRecord& r) {
    if (r.curves < 1 || r.curves > 10) return false;
    std::int64_t sum = 0;
    for (std::int32_t k = 0; k < r.curves; ++k) {
        if (r.points[static_cast<std::size_t>(k)] < 1) return false;
        sum += r.points[static_cast<std::size_t>(k)];
    }
    return sum <= 120;
}

// Record `number` of the chart file into the run's cache; false (cache emptied) when the
// file does not open, the record lies beyond it or holds no usable chart.
bool loadRecord(Engine& e, std::int64_t number) {
    ChartCache& cache = e.extpress.charts;
    if (cache.recordNumber == number) return usable(cache.record);
    cache.recordNumber = 0;
    cache.record = ChartRecord{};
    std::array<std::byte, kChartRecordBytes> raw{};
    {
        StandardDataFile file(e, kChartFile, kChartRecordBytes);
        if (!file.read(number, raw)) return false;
    }
    ChartRecord rec;
    for (long i = 1; i <= 120; ++i) {
        rec.a[static_cast<std::size_t>(i - 1)] = recordReal(raw, i);
        rec.b[static_cast<std::size_t>(i - 1)] = recordReal(raw, 120 + i);
    }
    for (long k = 1; k <= 10; ++k) {
        rec.parameter[static_cast<std::size_t>(k - 1)] = recordReal(raw, 240 + k);
        rec.modulus[static_cast<std::size_t>(k - 1)] = recordReal(raw, 250 + k);
        rec.points[static_cast<std::size_t>(k - 1)] = recordInt32(raw, 261 + k);
    }
    rec.curves = recordInt32(raw, 261);
    rec.bLimit = recordReal(raw, 272);
    if (!usable(rec)) return false;
    cache.record = rec;
    cache.recordNumber = number;
    return true;
}

// The material's modulus at the temperature (deg F) in psi, from the material data.
float materialModulusPsi(Engine& e, std::int64_t material, float tempF) {
    float t = runTemperature(e, tempF);
    PROP(e, propcode::Modulus, static_cast<float>(material), t, 0.f, 0.f);
    return e.materials.matProp(1) * kMegaPsi * psiPerStressUnit(e);
}

// Fallback 1: asks the user for B (psi) with three prompt lines; true when the answer gave
// a B above 0.
bool askForB(Engine& e, std::int64_t material, float a, float& b) {
    float t0 = 0.f;
    PROP(e, propcode::Name, static_cast<float>(material), t0, 0.f, 0.f);
    const std::string name(e.materials.matProp.text.view());
    const std::span<const char> vocC(e.report.vocab.setC.c);
    const std::string_view material24 = VocabText("V_VVOC", vocC, 3, 9);
    const std::string_view factorA = VocabText("V_VVOC", vocC, 2, 18);
    const std::string_view stress12 = VocabText("V_VVOC", vocC, 4, 17);
    std::string unitText(VocabText("V_VVOC", vocC, 2, 19));
    unitText += std::string(VocabText("V_VVOC", vocC, 2, 20).substr(0, 20));

    std::array<char, 3 * dialog::kLineWidth> lines{};
    lines.fill(' ');
    auto line = [&](int k) {
        return std::span<char>(lines.data() + (k - 1) * dialog::kLineWidth, dialog::kLineWidth);
    };
    WRTOK7(e, 99, "5", 0, line(1), 0, "W01L24", 0, material24, 0, "B01", 0, "W00L50", 0, name, 0);
    WRTOK5(e, 99, "5", 0, line(2), 0, "W00L40", 0, factorA, 0, "E00L7700", a);
    WRTOK9(e, 99, "5", 0, line(3), 0, "W01L12", 0, stress12, 0, "B01", 0, "W00L60", 0, unitText, 0,
           "B01", 0, "D00L28", 0);

    std::array<char, 80> answer{};
    answer.fill(' ');
    if (QuellorValueDialog(e, lines, 3, answer) != dialog::Answered) return false;
    std::int64_t type = 0;
    FreeValue value;
    RDFREE(e, 0, 5, type, value, answer);
    RDFREE(e, 0, 1, type, value, answer);
    if (type < 0 || !(value.real > 0.f)) return false;
    // The prompt shows the run's stress unit: the typed value is in it.
    b = value.real * psiPerStressUnit(e);
    return true;
}

// No chart value for `chart`: the installation's fallback mode.
void fallback(Engine& e, std::int64_t material, float temperature, float a, std::int64_t chart,
              ChartAnswer& ans) {
    if (ans.userB) {
        ans.status = chartstat::NoValue;
        return;
    }
    const auto noValue = [&] {
        ans.status = chartstat::NoValue;
        if (designCode(e) == 3) return;
        // A chart held by the installation always gives a value: there is none when the
        // material names no chart, or names one the installation does not hold (or holds
        // without usable data).
        PUTMSG(e, chart == 0 ? kMsgChartNone : kMsgChartNotHeld, msg::Limit, 0, 0, 0,
               static_cast<float>(chart), 0.f);
    };
    switch (toInt(e.run.rc(rc::ChartFallbackMode))) {
        case 0:
            noValue();
            break;
        case 1:
            // A dialog that gives no B (a batch run asks no one, or the answer is not a
            // number above 0) leaves the chart without a value, as mode 0 does: a B of 0
            // would design the wall for no allowable pressure at all.
            if (askForB(e, material, a, ans.b))
                ans.noChartValue = false;
            else
                noValue();
            break;
        case 2:
            ans.b = 0.f;
            ans.e = materialModulusPsi(e, material, temperature);
            PUTMSG(e, kMsgChartModulus, msg::Note, 0, 0, 0, static_cast<float>(chart), 0.f);
            break;
        default:
            break;
    }
}

// A at which the chart reaches `b` (psi) at the curve parameter: on each of the two curves
// around the parameter log-log between the points around B (the last point's A above the
// curve), between the curves linearly in A over the logarithm of the parameter. False when
// B lies below a curve's first point (A left unchanged).
bool chartA(const ChartRecord& rec, float parameter, float b, float& a) {
    const long n = rec.curves;
    auto param = [&](long c) { return rec.parameter[static_cast<std::size_t>(c - 1)]; };
    long cb = 0;
    for (long c = 1; c <= n; ++c)
        if (param(c) >= parameter) {
            cb = c;
            break;
        }
    long cc = cb > 1 ? cb - 1 : 1;
    if (cb == 0) cb = cc = n;
    bool left = false;
    auto onCurve = [&](long c) {
        long f = 0;
        for (long k = 1; k < c; ++k) f += rec.points[static_cast<std::size_t>(k - 1)];
        const long m = rec.points[static_cast<std::size_t>(c - 1)];
        auto A = [&](long i) { return rec.a[static_cast<std::size_t>(i)]; };
        auto B = [&](long i) { return rec.b[static_cast<std::size_t>(i)]; };
        if (b < B(f)) {
            left = true;
            return 0.f;
        }
        for (long p = f + 1; p < f + m; ++p)
            if (B(p) >= b) {
                if (B(p) == b) return A(p);
                float x = A(p), y = b;
                INTRP2(A(p), B(p), A(p - 1), B(p - 1), x, y, kLogLog, kXFromY);
                return x;
            }
        return B(f) == b ? A(f) : A(f + m - 1);
    };
    const float ab = onCurve(cb);
    float out = ab;
    if (cb != cc) {
        float x = parameter;
        INTRP2(param(cb), ab, param(cc), onCurve(cc), x, out, kLogX, kYFromX);
    }
    if (left) return false;
    a = out;
    return true;
}

}  // namespace

std::string chartName(std::int64_t chart) {
    const std::int64_t series = chart / 100, c = chart - 100 * series;
    const auto name = [](std::string_view family, std::int64_t number) {
        return std::string(family) + "-" + std::to_string(number);
    };
    switch (series) {
        case 1: if (c >= 1 && c <= 6) return name("CS", c); break;
        case 2: if (c >= 1 && c <= 8) return name("HA", c); break;
        case 3:
            if (c >= 1 && c <= 14) return name("NFA", c);
            if (c >= 15 && c <= 22) return name("NFC", c - 14);
            if (c >= 23 && c <= 48) return name("NFN", c - 22);
            break;
        case 4: if (c >= 1 && c <= 5) return name("NFT", c); break;
        case 5: {
            constexpr std::array<std::string_view, 4> kOthers = {"NFZ-1", "NFZ-2", "CI-1", "CD-1"};
            if (c >= 1 && c <= 4) return std::string(kOthers[static_cast<std::size_t>(c - 1)]);
            break;
        }
        case 6: if (c >= 1 && c <= 2) return name("HT", c); break;
        default: break;
    }
    return {};
}

float EPEMOD(const Engine& e, std::int64_t component, float current, float stressFactor) {
    if (!(stressFactor > 0.f)) return current;
    float modulus = 0.f;
    if (component >= slot::FrontCover && component <= slot::ShellCover)
        modulus = e.div2.recB(component - slot::FrontCover + 1)(div2w::Modulus);
    else if (component == slot::Tubes)
        modulus = e.div2.tube(div2w::Modulus);
    else
        return current;
    return modulus > 0.f ? modulus / stressFactor : current;
}

float EPFACA(Engine& e, float doT, float& lOverDo) {
    float a = 0.f;
    if (e.platform.host.edition() != 0 && KORLIND_EPUG0(e.platform.korlind(), doT, lOverDo, a))
        return a;
    if (lOverDo > kMaxLOverDo) lOverDo = kMaxLOverDo;
    if (lOverDo < kMinLOverDo) lOverDo = kMinLOverDo;

    const GeoChartTable& t = kGeoChartTable;
    const long last = static_cast<long>(t.rows) - 1;
    long i = last, j = last;
    for (long r = 0; r <= last; ++r)
        if (t.doT[static_cast<std::size_t>(r)] >= doT) {
            i = r;
            j = r > 0 ? r - 1 : 0;
            break;
        }
    const float ai = rowA(i, lOverDo);
    if (i == j) return ai;
    const float aj = rowA(j, lOverDo);
    a = ai;
    float y = doT;
    INTRP2(ai, t.doT[static_cast<std::size_t>(i)], aj, t.doT[static_cast<std::size_t>(j)], a, y,
           kLogLog, kXFromY);
    return a;
}

void V_EXPCHR(Engine& e, std::int64_t material, float temperature, float& a, float chartNumber,
              ChartAnswer& ans) {
    float parameter = temperature;
    const bool bGiven = a == 0.f && ans.b > 0.f;
    const long d = designCode(e);
    ans.status = chartstat::Value;

    // An installed ASME library that holds the charts answers first.
    if (material < 9000 && !(material >= 2001 && material <= 3999) &&
        e.platform.host.edition() != 0) {
        const std::int64_t st = KORLIND_EPCHR(e.platform.korlind(), material, temperature,
                                              ans.yield, a, ans.b, ans.e, ans.info, chartNumber);
        if (st >= 1 && st <= 4) {
            ans.status = st;
            return;
        }
    }

    // 3, 4. The chart: the material's, or the caller's.
    std::int64_t chart = 0;
    if (material > 0) {
        float t0 = 0.f;
        PROP(e, propcode::GeneralData, static_cast<float>(material), t0, 0.f, 0.f);
        chart = toInt(e.materials.matProp(matword::ExtPressureChart));
    }
    if (chartNumber > 0.f) chart = toInt(chartNumber);
    e.extpress.charts.lastChart = chart;

    bool found = false;
    for (int pass = 0; pass < 2 && !found; ++pass) {
        const std::int64_t series = chart / 100;
        const std::int64_t curve = chart - 100 * series;
        if (series < 1 || series > 6 || curve < 1 || curve > 50) break;
        ans.info = {static_cast<float>(series), static_cast<float>(curve), d == 2 ? 2.f : 1.f};
        if (chart == kYieldChart) {
            bool toChart102 = temperature > kYieldChartMaxTemperature;
            if (!toChart102) {
                float t = runTemperature(e, temperature);
                PROP(e, propcode::Yield, static_cast<float>(material), t, 0.f, 0.f);
                ans.yield = e.materials.matProp(1) * psiPerStressUnit(e);
                toChart102 = ans.yield < kYieldChartLow || ans.yield > kYieldChartHigh;
                if (!toChart102) parameter = ans.yield;
            }
            if (toChart102) {
                chart = kYieldChartFallback;
                continue;
            }
        }
        const std::int64_t record = chartRecordNumber(series, curve);
        if (record == 0) break;
        if (!loadRecord(e, record)) break;
        const ChartRecord& rec = e.extpress.charts.record;
        const bool fromB = a == 0.f && ans.b > 0.f;
        float bOut = 0.f;
        EPCU(e, rec, kLogLog, parameter, a, bOut, ans.e, material);
        if (fromB) {
            if (!chartA(rec, parameter, ans.b, a)) ans.status = chartstat::LeftOfCurve;
        } else {
            ans.b = bOut;
        }
        // A chart that prints no modulus on a curve: the material's own.
        bool moduli = true;
        for (std::int32_t k = 0; k < rec.curves; ++k)
            moduli = moduli && rec.modulus[static_cast<std::size_t>(k)] > 0.f;
        if (!moduli) ans.e = materialModulusPsi(e, material, temperature);
        found = true;
    }
    ans.noChartValue = !found;
    if (!found) fallback(e, material, temperature, a, chart, ans);
    // (Not the B that A was read from.)
    if (ans.b > 0.f && !(bGiven && found)) ans.b = RNDINC(ans.b, 1.f, kBStep);
    if (ans.b < 0.f) ans.b = 0.f;
}

void EPCU(Engine& e, const ChartRecord& rec, std::int64_t scale, float parameter, float a, float& b,
          float& eOut, std::int64_t material) {
    TraceScope tag(e.run.trace, "EPCU");
    if (!usable(rec)) {
        b = eOut = 0.f;
        return;
    }
    const long n = std::clamp<long>(rec.curves, 1, 10);
    auto param = [&](long c) { return rec.parameter[static_cast<std::size_t>(c - 1)]; };
    // The curves around the parameter.
    long cb = 0;
    for (long c = 1; c <= n; ++c)
        if (param(c) >= parameter) {
            cb = c;
            break;
        }
    long cc = cb > 1 ? cb - 1 : 1;
    if (cb == 0) {
        PUTMSG(e, kMsgAboveCurves, msg::Limit, 0, 0, 0, static_cast<float>(material), 0.f);
        cb = cc = n;
    }
    // Where each curve's points start.
    auto first = [&](long c) {
        long off = 0;
        for (long k = 1; k < c; ++k) off += rec.points[static_cast<std::size_t>(k - 1)];
        return off;
    };
    auto count = [&](long c) {
        return static_cast<long>(rec.points[static_cast<std::size_t>(c - 1)]);
    };
    auto A = [&](long i) { return rec.a[static_cast<std::size_t>(i)]; };
    auto B = [&](long i) { return rec.b[static_cast<std::size_t>(i)]; };

    // A where curve c reaches the B limit.
    auto aAtLimit = [&](long c) {
        const long f = first(c), m = count(c);
        long u = f + m - 1, w = u;
        for (long p = f; p < f + m; ++p)
            if (B(p) >= rec.bLimit) {
                u = p;
                w = p > f ? p - 1 : p;
                break;
            }
        if (u == w) return A(u);
        float x = A(u), y = rec.bLimit;
        INTRP2(A(u), B(u), A(w), B(w), x, y, scale, kXFromY);
        return x;
    };
    float aLim = aAtLimit(cb);
    if (cb != cc) {
        const float ab = aLim, ac = aAtLimit(cc);
        float y = parameter;
        INTRP2(ab, param(cb), ac, param(cc), aLim, y, kLogX, kXFromY);
    }

    if (aLim >= a) {
        b = 0.f;  // A lies left of the curves
    } else {
        // B from A on each curve, then between the curves.
        auto bOnCurve = [&](long c) {
            const long f = first(c), m = count(c);
            long u = f + m - 1, w = u;
            for (long p = f; p < f + m; ++p)
                if (A(p) >= a) {
                    u = p;
                    w = p > f ? p - 1 : p;
                    break;
                }
            if (u == w || A(u) == a) return B(u);  // a chart point: its own B
            float x = a, y = B(u);
            INTRP2(A(u), B(u), A(w), B(w), x, y, scale, kYFromX);
            return y;
        };
        const float bb = bOnCurve(cb);
        b = bb;
        if (cb != cc) {
            float x = parameter;
            INTRP2(param(cb), bb, param(cc), bOnCurve(cc), x, b, kLogX, kYFromX);
        }
    }
    // E between the curves, linear in the parameter.
    float em = rec.modulus[static_cast<std::size_t>(cb - 1)];
    if (cb != cc) {
        float x = parameter;
        INTRP2(param(cb), rec.modulus[static_cast<std::size_t>(cb - 1)], param(cc),
               rec.modulus[static_cast<std::size_t>(cc - 1)], x, em, kLinear, kYFromX);
    }
    eOut = em * kMegaPsi;
}

}  // namespace kalvo
