// Weight, machining hours and cost of a hubbed flange, and the drilling feed of its holes.

#include "flanges/flangecost.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/rc_words.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr float kPi = 3.1416f;
constexpr float kDefaultMaterial = 1109.f;
constexpr float kAllowance = 0.25f;          // in: machining allowance a
constexpr float kStockAllowance = 0.5f;      // in: on the rough ring of a forging or plate
constexpr float kPlateRadialAllowance = 0.75f;  // in: plate ring beyond A and inside B
constexpr float kHoleClearance = 0.125f;     // in: bolt hole over the bolt
constexpr float kChipSection = 0.001875f;    // in^2: section removed per turning pass
constexpr float kMinutes = 60.f;
constexpr float kEfficiencyDefault = 0.5f;
constexpr float kPriceFactorDefault = 2.f;
constexpr float kPlateStock = 3.f;
constexpr float kPricedForging = 4.f;
constexpr float kFeetToInches = 12.f;  // speed limits are in ft/min

// Drilling feed lines of material classes 1 to 10 (11 and 12 hold none): the speed limit
// (ft/min) and, for a small (up to 1 in) and a large hole at low and high speed, the feed
// per revolution slope x hole diameter (in) + intercept, in inches.
struct FeedLine {
    float slope, intercept;
};
struct FeedClass {
    std::int16_t speedLimit;
    FeedLine smallLow, smallHigh, largeLow, largeHigh;
};
constexpr std::array<FeedClass, 12> kFeeds = {{
    {160, {0.0172f, 0.003f}, {0.0093f, -0.0007f}, {0.005f, 0.0148f}, {0.012f, -0.0037f}},
    {140, {0.0136f, 0.003f}, {0.008f, 0.f}, {0.004f, 0.012f}, {0.012f, -0.0037f}},
    {93, {0.0092f, 0.003f}, {0.008f, 0.f}, {0.004f, 0.008f}, {0.007f, 0.0005f}},
    {108, {0.008f, 0.002f}, {0.008f, 0.002f}, {0.004f, 0.006f}, {0.004f, 0.006f}},
    {133, {0.008f, 0.002f}, {0.008f, 0.f}, {0.004f, 0.006f}, {0.008f, -0.002f}},
    {168, {0.0128f, 0.003f}, {0.0128f, 0.003f}, {0.004f, 0.012f}, {0.004f, 0.012f}},
    {68, {0.008f, 0.f}, {0.008f, 0.f}, {0.004f, 0.004f}, {0.004f, 0.004f}},
    {133, {0.01f, 0.002f}, {0.01f, 0.002f}, {0.006f, 0.006f}, {0.006f, 0.006f}},
    {68, {0.008f, 0.f}, {0.008f, 0.f}, {0.004f, 0.004f}, {0.004f, 0.004f}},
    {235, {0.0128f, 0.003f}, {0.0128f, 0.003f}, {0.004f, 0.012f}, {0.004f, 0.012f}},
    {0, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}},
    {0, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}},
}};

// Hours of an operation: work / rate, none when the rate is 0 or less (the shop's "no
// machining cost" for that operation).
float hours(float work, float rate) {
    return rate > 0.f ? work / rate : 0.f;
}

}  // namespace

DrillFeed DRLFED(std::int64_t c, std::span<const float> words, float dh, float u, float lf) {
    DrillFeed out;
    if (c < 1 || c > static_cast<std::int64_t>(kFeeds.size())) return out;
    const std::size_t speedAt = static_cast<std::size_t>(rc::DrillingSpeed(static_cast<long>(c)) - rc::StdMtlFirst);
    if (speedAt >= words.size() || !(dh > 0.f)) return out;
    if (!(lf > 0.f)) lf = 1.f;
    const FeedClass& f = kFeeds[static_cast<std::size_t>(c - 1)];
    const float v = words[speedAt] * u;
    const float vl = static_cast<float>(f.speedLimit) * kFeetToInches * lf;
    const bool small = dh <= lf;
    const bool low = v <= vl;
    const FeedLine& line = small ? (low ? f.smallLow : f.smallHigh) : (low ? f.largeLow : f.largeHigh);
    out.f1 = line.slope * dh / lf + line.intercept;
    out.fr = v / (kPi * dh) * out.f1 * lf;
    return out;
}

void COSTFL(Engine& e, FlangeCostArgs& a) {
    RunState& run = e.run;
    const float len = lengthPerInch(e);
    FlangeCostRun& fixed = e.flanges.costRun;
    if (!fixed.fixed) {
        const auto efficiency = [&](long w) {
            const float v = std::fabs(run.rc(w));
            return 1.f / (v > 0.f ? v : kEfficiencyDefault);
        };
        fixed.fixed = true;
        fixed.allowance = kAllowance * len;
        fixed.turningFactor = efficiency(rc::TurningEfficiency);
        fixed.drillingFactor = efficiency(rc::DrillingEfficiency);
        fixed.labourRate = run.rc(rc::ShopLabourRate);
    }

    const float material = a.material > 0.f ? a.material : kDefaultMaterial;
    FlangeCostMaterial& kept = e.flanges.costMaterial;
    if (!kept.kept || kept.material != material) {
        float t = a.t;
        PROP(e, propcode::GeneralData, material, t, 0.f, 0.f);
        const MatPropBlock& mp = e.materials.matProp;
        // A class outside 1 to 20 counts as 1.
        const long c = toInt(mp(matprop::TypeIndex));
        kept.kept = true;
        kept.material = material;
        kept.materialClass = c >= 1 && c <= rc::kMaterialClasses ? c : 1;
        kept.density = mp(matprop::Density);
        kept.price = mp(matprop::Price);
    }
    const long c = kept.materialClass;
    if (run.rc(rc::StockPriceFactor(c)) <= 0.f) run.rc(rc::StockPriceFactor(c)) = kPriceFactorDefault;

    // Finished section.
    const float al = fixed.allowance;
    const float bp = a.b - 2.f * al;
    const float ts = a.g1 - a.slope * a.h + al;
    const float tb = a.g1 + al;
    const float aFin = a.tf * (a.a - bp) / 2.f + a.h * (ts + tb) / 2.f;
    const float dh = a.db + kHoleClearance * len;

    // Stock: a forging following the hub, or a full ring of plate.
    float aRough = 0.f;
    const float form = run.rc(rc::StockForm(c));
    if (form != kPlateStock) {
        const float ring = (a.a - bp) / 2.f + kStockAllowance * len;
        const float hub = al + (tb + ts) / 2.f;
        aRough = (a.tf + al) * ring + (a.h + al) * hub;
        a.wt = kPi * kept.density *
               ((a.tf + al) * ring * (a.a + bp) / 2.f + (a.h + al) * hub * (bp + tb + ts));
    } else {
        const float thick = a.tf + a.h + kStockAllowance * len;
        const float dOut = a.a + kPlateRadialAllowance * len;
        const float dIn = a.b - kPlateRadialAllowance * len - 2.f * al;
        aRough = (dOut - dIn) * thick / 2.f;
        a.wt = aRough * kPi * (dOut + dIn) / 2.f * kept.density;
    }

    // Turning and drilling hours.
    const float turnRate = run.rc(rc::TurningRate(c)) * run.rc(rc::StdLengthFactor) * kMinutes;
    const float turning = hours((aRough - aFin) / (kChipSection * len * len) * kPi * a.a, turnRate) *
                          fixed.turningFactor;
    const std::span<const float> words(&run.rc(rc::StdMtlFirst),
                                       static_cast<std::size_t>(rc::DrillingEfficiency - rc::StdMtlFirst + 1));
    float lf = run.rc(rc::StdLengthFactorSi);
    if (lf == 0.f) lf = 1.f;
    const DrillFeed feed = DRLFED(c, words, dh, run.rc(rc::StdLengthFactor), lf);
    const float drilling = hours(a.n * a.tf, feed.fr * kMinutes) * fixed.drillingFactor;
    a.hr = turning + drilling;

    const float price = form == kPricedForging ? kept.price * run.rc(rc::StockPriceFactor(c)) : kept.price;
    a.cost = a.wt * price + a.hr * fixed.labourRate;
}

}  // namespace kalvo
