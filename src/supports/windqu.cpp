// Wind and seismic loads of the unit and of its supports.
//
// Wind by the velocity-pressure method of ASCE 7: qz = c Kz Kzt Kd I V^2 and
// F = qz G Cf Af, with c = 0.00256 (lbf/ft2 for V in mph), 0.04727 (N/m2 for V in km/h) or
// 0.00482 (kgf/m2 for V in km/h). Seismic by the component-force method of ASCE 7:
// Fp = 0.4 ap SDS W (1 + 2 z/h) / (R / Ie), kept within 0.3 SDS Ie W and 1.6 SDS Ie W,
// SDS = 2/3 Fa Ss. NBC: p = q Ce Cg Cp on the projected area, V = Ve / R x U.
// The rules are stated in inches and feet: lengths of the job are divided by the run's
// length units per inch (RunControl word 100), levers go to feet (US) or metres.

#include "supports/windqu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/cells/exchanger_kind.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/compstore.h"
#include "core/records/windseismic.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/results.h"
#include "supports/records.h"
#include "supports/steps.h"

namespace kalvo {
namespace {

namespace sup = cells::supports;
namespace gen = cells::general;
namespace noz = cells::nozzle;
namespace hz = windrec::horizontal;
namespace vt = windrec::vertical;
namespace nbc = windrec::nbc;

constexpr float kPi = 3.1415927f;
constexpr float kFootInMetres = 0.3048f;
constexpr float kSquareFootInSquareMetres = 0.0929f;
constexpr float kInchesPerFoot = 12.f;
constexpr float kMillimetresPerMetre = 1000.f;
constexpr float kMillimetresPerInch = 25.4f;
constexpr float kTwoThirds = 0.6666667f;
constexpr float kBottomAngle = 180.f;      // degrees: a nozzle straight down
constexpr float kTopAngle = 0.f;           // degrees: a nozzle straight up
constexpr long kAsceDefaultSiteClass = 4;  // site class D
constexpr long kSiteClasses = 6;           // A to F
// Type codes of body flanges above this one are no flanges the step sends back to design.
constexpr float kLastDesignedFlangeType = 50.f;
// The governing, wind and seismic loads on one support share their words in both
// orientations.
static_assert(windrec::horizontal::GoverningLoad == windrec::vertical::GoverningLoad &&
              windrec::horizontal::WindOnSaddle == windrec::vertical::WindOnSupport &&
              windrec::horizontal::SeismicOnSaddle == windrec::vertical::SeismicOnSupport &&
              windrec::horizontal::SideArea == windrec::vertical::SideArea);

// Effective diameter factor K by the outside diameter D in inches.
struct DiameterFactor {
    float upTo;
    float k;
};
constexpr std::array<DiameterFactor, 4> kDiameterFactors{
    {{36.f, 1.5f}, {54.f, 1.37f}, {78.f, 1.28f}, {102.f, 1.20f}}};
constexpr float kLargeDiameterFactor = 1.18f;

// Velocity pressure exposure coefficient Kz of a vertical unit by its height hn in feet.
struct ExposureStep {
    float upToFeet;
    float kz;
};
constexpr std::array<ExposureStep, 6> kExposure{
    {{15.f, 0.85f}, {20.f, 0.90f}, {25.f, 0.94f}, {30.f, 0.98f}, {40.f, 1.04f}, {50.f, 1.09f}}};
constexpr float kExposureAbove = 1.13f;
constexpr float kHorizontalKz = 0.85f;

// Site coefficients of ASCE 7 Table 11.4-1 (Fa over Ss) and Table 11.4-2 (Fv over S1),
// rows of site classes C, D and E; classes A and B take fixed values, F takes row E.
using Row = std::array<float, 5>;
struct SiteTable {
    Row grid;
    Row c, d, e;
};
constexpr SiteTable kFa{{0.25f, 0.5f, 0.75f, 1.0f, 1.25f},
                        {1.2f, 1.2f, 1.1f, 1.0f, 1.0f},
                        {1.6f, 1.4f, 1.2f, 1.1f, 1.0f},
                        {2.5f, 1.7f, 1.2f, 0.9f, 0.9f}};
constexpr SiteTable kFv{{0.1f, 0.2f, 0.3f, 0.4f, 0.5f},
                        {1.7f, 1.6f, 1.5f, 1.4f, 1.3f},
                        {2.4f, 2.0f, 1.8f, 1.6f, 1.5f},
                        {3.5f, 3.2f, 2.8f, 2.4f, 2.4f}};
constexpr float kClassA = 0.8f;
constexpr float kClassB = 1.0f;

// The site coefficient of a site class 1 to 6 at spectral value s: the row's end values
// outside its grid, between two grid points the straight line from the first grid point
// not below s back to the one before it.
float siteCoefficient(const SiteTable& t, long siteClass, float s) {
    if (siteClass == 1) return kClassA;
    if (siteClass == 2) return kClassB;
    const Row& row = siteClass == 3 ? t.c : siteClass == 4 ? t.d : t.e;
    if (!(s > t.grid.front())) return row.front();
    if (s >= t.grid.back()) return row.back();
    for (std::size_t i = 1; i < t.grid.size(); ++i)
        if (s <= t.grid[i])
            return row[i] + (t.grid[i] - s) * (row[i - 1] - row[i]) / (t.grid[i] - t.grid[i - 1]);
    return row.back();
}

// The importance factor Ie of a seismic risk category: 1.0 up to 2, 1.25 for 3, 1.5 for 4;
// any other category gives none (0).
float importanceOf(float category) {
    if (category <= 2.f) return 1.f;
    if (category == 3.f) return 1.25f;
    if (category == 4.f) return 1.5f;
    return 0.f;
}

// Words of the stored record: 2 records of the store.
constexpr long kStored = windrec::Records * compstore::kRecordWords;

class WindLoads {
  public:
    WindLoads(Engine& e, const WindRoutines& calls)
        : e_(e), m_(e.master), w_(e.store.out), calls_(calls) {}

    void run(float& offset, float& flag) {
        hostStatusLine(e_, kWindStatusLevel, " V_WINDQU - Calculating wind and seismic loads");
        setUp();
        wind();
        seismic();
        if (m_.M(col::Material, slot::FirstSupport) >= 1.f) supportLoads(offset);
        nbcLoads();
        flag = flangeRedesign();
        keepFinite();
        storeWindSeismicRecord(e_);
    }

  private:
    float in(long id) const { return e_.input.cell(id); }
    float& w(long word) { return w_(word); }
    // The input's value when it is above 0, else `otherwise`.
    float given(long id, float otherwise) const {
        const float v = in(id);
        return v > 0.f ? v : otherwise;
    }
    void status(std::string_view text) { hostStatusLine(e_, kWindStatusLevel, text); }

    // A support load of the form a / b. A divisor of 0 (the unit gave no saddle spacing,
    // base width or bolt circle) gives 0 and one status line per divisor and call.
    float per(float a, float b, long divisorWord, std::string_view name) {
        const float q = b != 0.f ? a / b : 0.f;
        if (b != 0.f && std::isfinite(q)) return q;
        if (std::find(zeroWords_.begin(), zeroWords_.end(), divisorWord) == zeroWords_.end()) {
            zeroWords_[zeroCount_++ % zeroWords_.size()] = divisorWord;
            status(std::string(" V_WINDQU - ") + std::string(name) +
                   " is 0: the support loads that divide by it are 0");
        }
        return 0.f;
    }

    void setUp() {
        orientation_ = toInt(m_.M(gen::Orientation));
        u_ = m_.M(gen::UnitSystem);
        us_ = u_ < 2.f;
        f_ = us_ ? 1.f : kFootInMetres;
        const float perInch = e_.run.rc(rc::LengthUnitsPerInch);
        perInch_ =
            perInch > 0.f && std::isfinite(perInch) ? perInch : (us_ ? 1.f : kMillimetresPerInch);
        weight_ = m_.M(cells::side::OperatingWeight);
        for (long i = 1; i <= kStored; ++i) w(i) = 0.f;
        w(windrec::OperatingWeight) = weight_;
        w(windrec::PressureConstant) = u_ == 2.f ? 0.04727f : u_ == 3.f ? 0.00482f : 0.00256f;
        w(windrec::WindSpeed) = given(in::BasicWindSpeed, (u_ == 2.f || u_ == 3.f) ? 161.f : 100.f);
        w(windrec::ResponseR) = given(in::ResponseModificationR, 3.f);
    }

    // The projection of the nozzles pointing exactly at `angle`: the largest, 0 when none.
    float largestProjectionAt(float angle) const {
        float largest = 0.f;
        bool any = false;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long s = slot::NozzleNeck(n);
            if (m_.M(noz::NozzleAngle, s) != angle) continue;
            const float e = m_.M(noz::NeckStandardProjection, s);
            largest = any ? std::max(largest, e) : e;
            any = true;
        }
        return largest;
    }

    void wind() {
        const float d = m_.M(col::OD, slot::Shell) / perInch_;
        w(windrec::ShellOD) = d;
        const float length = given(in::WindLengthGiven, m_.M(sup::OverallLength)) / perInch_;
        length_ = length;
        w(windrec::WindLength) = length;
        hs_ = m_.M(sup::HeightToAxis, slot::FirstSupport) / perInch_;
        float overallHeight = 0.f;
        if (orientation_ == 1) {
            const float largestOD = std::max(
                {m_.M(col::OD, slot::Shell), m_.M(col::OD, slot::FrontHeadCylinder),
                 m_.M(col::OD, slot::RearHeadCylinder), m_.M(col::OD, slot::ShellCoverCylinder),
                 m_.M(col::OD, slot::KettleCylinder)});
            overallHeight =
                largestProjectionAt(kBottomAngle) + largestOD + largestProjectionAt(kTopAngle);
        }

        float k = kLargeDiameterFactor;
        for (const auto& step : kDiameterFactors)
            if (d <= step.upTo) {
                k = step.k;
                break;
            }
        de_ = k * d;
        if (in(in::EffectiveDiameterGiven) > 0.f) de_ = in(in::EffectiveDiameterGiven) / perInch_;
        w(windrec::EffectiveDiameter) = de_;
        area_ = de_ * length / 144.f;
        if (!us_) area_ *= kSquareFootInSquareMetres;
        w(windrec::ProjectedArea) = area_;

        float hn = orientation_ == 1 ? hs_ / kInchesPerFoot + (de_ / 2.f) / kInchesPerFoot
                                     : length / kInchesPerFoot;
        if (!us_) hn *= kFootInMetres;
        hn = given(in::UnitHeightGiven, hn);
        w(windrec::UnitHeight) = hn;

        float kz = kHorizontalKz;
        if (orientation_ != 1) {
            kz = kExposureAbove;
            for (const auto& step : kExposure)
                if (hn <= step.upToFeet * f_) {
                    kz = step.kz;
                    break;
                }
        }
        kz = given(in::ExposureKzGiven, kz);
        w(windrec::ExposureKz) = kz;
        const float importance = given(in::WindImportanceGiven, 1.f);
        w(windrec::WindImportance) = importance;
        const float kzt = given(in::TopographicKzt, 1.f);
        w(windrec::TopographicKzt) = kzt;
        const float kd = given(in::DirectionalityKd, 1.f);
        w(windrec::DirectionalityKd) = kd;

        const float v = w(windrec::WindSpeed);
        qz_ = w(windrec::PressureConstant) * kz * kzt * kd * importance * v * v;
        if (in(in::VelocityPressureGiven) > 0.f)
            qz_ = in(in::VelocityPressureGiven) * (u_ <= 1.f   ? 144.f
                                                   : u_ == 2.f ? 100000.f
                                                               : 100.f);
        w(windrec::VelocityPressure) = qz_;
        const float g = given(in::GustFactorGiven, 0.85f);
        w(windrec::GustFactor) = g;
        const float cf = given(in::ForceCoefficientGiven, 0.63f);
        w(windrec::ForceCoefficient) = cf;
        qgc_ = qz_ * g * cf;
        w(windrec::WindForceComputed) = qgc_ * area_;
        fw_ = w(windrec::WindForceComputed);
        if (in(in::WindForceGiven) > 0.f) {
            fw_ = in(in::WindForceGiven);
            w(windrec::WindForceGiven) = fw_;
        }
        w(windrec::WindForce) = fw_;

        if (orientation_ == 1) {
            w(windrec::WindLever) =
                overallHeight * 0.5f / (us_ ? kInchesPerFoot : kMillimetresPerMetre);
            w(windrec::SeismicLever) = hs_ / kInchesPerFoot * f_;
        } else {
            w(windrec::SeismicLever) = length / kInchesPerFoot * 0.5f * f_;
            w(windrec::WindLever) = w(windrec::SeismicLever);
        }
        if (in(in::LeverArmGiven) > 0.f) {
            w(windrec::WindLever) = givenLever();
            w(windrec::SeismicLever) = w(windrec::WindLever);
        }
        w(windrec::WindMoment) = fw_ * w(windrec::WindLever);
    }

    // The lever arm given in the input (run length unit) in feet or metres.
    float givenLever() const {
        return in(in::LeverArmGiven) / (us_ ? kInchesPerFoot : kMillimetresPerMetre);
    }

    void seismic() {
        const float risk = given(in::SeismicRiskCategory, given(in::RiskCategory, 2.f));
        w(windrec::SeismicRisk) = risk;
        w(windrec::WindRisk) = given(in::WindRiskCategory, given(in::RiskCategory, 2.f));
        const float classGiven = given(in::SiteClass, 2.f);
        long siteClass = toInt(classGiven);
        if (static_cast<float>(siteClass) != classGiven || siteClass < 1 ||
            siteClass > kSiteClasses) {
            siteClass = kAsceDefaultSiteClass;
            status(" V_WINDQU - site class outside A to F: site class D taken");
        }
        w(windrec::SiteClass) = static_cast<float>(siteClass);
        const float s1 = given(in::SpectralS1, 0.2f);
        w(windrec::S1) = s1;
        const float ss = given(in::SpectralSs, 0.5f);
        w(windrec::Ss) = ss;
        const float ie = in(in::SeismicImportanceGiven) > 0.f ? in(in::SeismicImportanceGiven)
                                                              : importanceOf(risk);
        w(windrec::SeismicImportance) = ie;

        const float fa = siteCoefficient(kFa, siteClass, ss);
        const float fv = siteCoefficient(kFv, siteClass, s1);
        w(windrec::SiteFa) = fa;
        w(windrec::SiteFv) = fv;
        w(windrec::Sms) = fa * ss;
        w(windrec::Sm1) = fv * s1;
        sds_ = kTwoThirds * w(windrec::Sms);
        w(windrec::Sds) = sds_;
        w(windrec::Sd1) = kTwoThirds * w(windrec::Sm1);

        const float ap = given(in::AmplificationFactor, 1.f);
        w(windrec::Amplification) = ap;
        const float zh = given(in::HeightRatio, 0.5f);
        w(windrec::HeightRatio) = zh;
        const float r = w(windrec::ResponseR);
        // Fp / (R / Ie) written as Fp Ie / R: a category without an importance factor
        // (Ie = 0) gives 0, as the limits do.
        w(windrec::Fp) = 0.4f * ap * sds_ * weight_ * (1.f + 2.f * zh) * ie / r;
        w(windrec::FpUpper) = 1.6f * sds_ * ie * weight_;
        w(windrec::FpLower) = 0.3f * sds_ * ie * weight_;
        w(windrec::VerticalSeismic) = 0.2f * sds_ * weight_;
        w(windrec::FpLimited) =
            std::min(std::max(w(windrec::Fp), w(windrec::FpLower)), w(windrec::FpUpper));
        w(windrec::SeismicComputed) = w(windrec::FpLimited);
        fs_ = w(windrec::FpLimited);
        if (in(in::SeismicForceGiven) > 0.f) {
            fs_ = in(in::SeismicForceGiven);
            w(windrec::SeismicGiven) = fs_;
        }
        w(windrec::SeismicForce) = fs_;
        w(windrec::SeismicMoment) = fs_ * w(windrec::SeismicLever);
        m_.M(sup::WindMoment) = w(windrec::WindMoment);
        m_.M(sup::SeismicMoment) = w(windrec::SeismicMoment);
    }

    // A length of the job along the unit (run length unit) as a lever in feet or metres.
    float toLever(float runLength) const {
        return us_ ? runLength / perInch_ / kInchesPerFoot : runLength / kMillimetresPerMetre;
    }

    void supportLoads(float& offset) {
        w(hz::SideArea) = de_ * length_ / 144.f * (us_ ? 1.f : kSquareFootInSquareMetres);
        if (orientation_ == 1) {
            saddles();
            withSaddleLoads_ = true;
        } else if (orientation_ == 2) {
            legs(offset);
        }
        m_.M(sup::GoverningSupportLoad) = w(hz::GoverningLoad);
        m_.M(sup::WindSupportLoad) = w(hz::WindOnSaddle);
        m_.M(sup::SeismicSupportLoad) = w(hz::SeismicOnSaddle);
        key("WindSeismicLoad", w(hz::GoverningLoad));
        key("WindLoad", w(hz::WindOnSaddle));
        key("SeismicLoad", w(hz::SeismicOnSaddle));
    }

    void saddles() {
        const float lever = w(windrec::SeismicLever);
        w(hz::EndArea) = kPi / 4.f * (de_ / kInchesPerFoot) * (de_ / kInchesPerFoot) *
                         (us_ ? 1.f : kSquareFootInSquareMetres);
        w(hz::LongitudinalWind) = qgc_ * w(hz::EndArea);
        w(hz::LeverHeight) = lever;
        w(hz::SaddleSpacing) = toLever(m_.M(sup::Distance, slot::FirstSupport + 1) -
                                       m_.M(sup::Distance, slot::FirstSupport));
        w(hz::LongSeismicPerSaddle) =
            per(fs_ * lever, w(hz::SaddleSpacing), hz::SaddleSpacing, "saddle spacing");
        w(hz::LongWindPerSaddle) = per(w(hz::LongitudinalWind) * lever, w(hz::SaddleSpacing),
                                       hz::SaddleSpacing, "saddle spacing");
        m_.M(sup::LongitudinalSaddleLoad) =
            std::max(w(hz::LongSeismicPerSaddle), w(hz::LongWindPerSaddle));

        w(hz::TransverseWindHalf) = 0.5f * qgc_ * w(hz::SideArea);
        w(hz::SaddleBaseWidth) = toLever(m_.M(sup::SaddleBaseWidth));
        w(hz::TransverseSeismic) = per(3.f * fs_ * lever, w(hz::SaddleBaseWidth),
                                       hz::SaddleBaseWidth, "saddle base width");
        w(hz::TransverseWind) = per(3.f * w(hz::TransverseWindHalf) * lever, w(hz::SaddleBaseWidth),
                                    hz::SaddleBaseWidth, "saddle base width");

        w(hz::WindOnSaddle) = std::max(w(hz::LongWindPerSaddle), w(hz::TransverseWind));
        const float s = std::max(w(hz::LongSeismicPerSaddle), w(hz::TransverseSeismic));
        w(hz::SeismicPlusVertical) = s + w(windrec::VerticalSeismic);
        w(hz::SeismicLessVertical) = s - w(windrec::VerticalSeismic);
        w(hz::SeismicOnSaddle) = std::max(w(hz::SeismicPlusVertical), w(hz::SeismicLessVertical));
        w(hz::GoverningLoad) = std::max(w(hz::WindOnSaddle), w(hz::SeismicOnSaddle));
        m_.M(sup::LongitudinalWindForce) = w(hz::LongitudinalWind);
        m_.M(sup::TransverseWindForce) = w(hz::TransverseWindHalf);
        m_.M(sup::SaddleSeismicForce) = fs_;
        m_.M(sup::SaddleSeismicForceCopy) = fs_;
    }

    // The number of supports of a vertical unit: the input's when at least 1, else the
    // supports with a material, at least 2.
    long supportCount() const {
        long n = toInt(in(in::VerticalSupportCount));
        if (n >= 1) return n;
        n = 0;
        for (long s = slot::FirstSupport; s <= slot::LastSupport; ++s)
            if (m_.M(col::Material, s) > 0.f) ++n;
        return std::max(n, 2L);
    }

    void legs(float& offset) {
        const long unitCode = toInt(u_);
        const long n = supportCount();
        if (in(in::AnchorBoltOffsetGiven) > 0.f) offset = in(in::AnchorBoltOffsetGiven);
        SupportsState& kept = e_.supports;
        if (offset <= 0.f)
            calls_.standardOffsets(e_, unitCode, weight_, n, offset, kept.windRadialExtent);
        const float edge = m_.M(sup::SaddleBoltEdge);
        if (edge > 0.f) kept.windEdgeDistance = edge;
        if (kept.windEdgeDistance > 0.f && kept.windRadialExtent > 0.f)
            offset = kept.windRadialExtent - kept.windEdgeDistance;

        const float c = unitCode < 2 ? kInchesPerFoot : kMillimetresPerMetre;
        const float base = m_.M(sup::Distance, slot::FirstSupport);
        w(vt::WindForce) = qgc_ * w(vt::SideArea);
        w(vt::HalfHeightDistance) = std::fabs(base - m_.M(gen::RearReferenceLength) / 2.f) / c;
        w(vt::GravityDistance) = std::fabs(base - m_.M(sup::GravityElevation)) / c;
        w(vt::BoltCircle) = (2.f * offset + m_.M(col::OD, slot::Shell)) / c;
        w(vt::WindOnSupport) = per(w(vt::WindForce) * w(vt::GravityDistance), w(vt::BoltCircle),
                                   vt::BoltCircle, "anchor bolt circle");
        w(vt::SeismicUsed) = w(windrec::FpLimited);
        w(vt::VerticalSeismic) = 0.2f * sds_ * weight_;
        w(vt::SeismicOnSupport) =
            w(vt::VerticalSeismic) + per(w(vt::SeismicUsed) * w(vt::GravityDistance),
                                         w(vt::BoltCircle), vt::BoltCircle, "anchor bolt circle");
        w(vt::GoverningLoad) = std::max(w(vt::WindOnSupport), w(vt::SeismicOnSupport));

        w(windrec::SeismicLever) = w(vt::GravityDistance);
        if (in(in::LeverArmGiven) > 0.f) w(windrec::SeismicLever) = givenLever();
        w(windrec::SeismicMoment) = fs_ * w(windrec::SeismicLever);
        m_.M(sup::SeismicMoment) = w(windrec::SeismicMoment);
        w(windrec::WindMoment) = fw_ * w(windrec::SeismicLever);
        w(windrec::WindLever) = w(windrec::SeismicLever);
        m_.M(sup::WindMoment) = w(windrec::WindMoment);
    }

    void nbcLoads() {
        float ls = 0.f;
        for (long i = 1; i <= nbc::Inputs; ++i)
            w(nbc::SeismicInput(i)) = in(in::NbcSeismicInput(i));
        const float z = u_ == 2.f ? 10.f : u_ == 3.f ? 100.f : 1.f;
        const float q = in(in::NbcReferencePressure) / z;
        w(nbc::ReferencePressure) = q;
        w(nbc::Ce) = in(in::NbcCe);
        w(nbc::Cg) = in(in::NbcCg);
        w(nbc::Cp) = in(in::NbcCp);
        const float t = m_.M(cells::side::ShellSideInsulation);
        w(nbc::Insulation) = t;
        const float kettle = m_.M(col::OD, slot::KettleCylinder);
        w(nbc::Diameter) = kettle > 0.f ? kettle : m_.M(col::OD, slot::Shell);
        w(nbc::InsulatedDiameter) = w(nbc::Diameter) + 2.f * t;
        w(nbc::EndArea) = kPi / 4.f * w(nbc::InsulatedDiameter) * w(nbc::InsulatedDiameter);

        const auto input = [this](long i) { return w(nbc::SeismicInput(i)); };
        w(nbc::ElasticSeismic) = input(1) * input(8) * input(4) * input(5) * weight_;
        if (input(6) > 0.f) w(nbc::SeismicForce) = w(nbc::ElasticSeismic) / input(6) * input(7);
        w(nbc::WindFactor) = given(in::NbcWindFactor, 1.5f);
        w(windrec::WindLength) = given(in::WindLengthGiven, m_.M(sup::OverallLength));
        if (in(in::EffectiveDiameterGiven) > 0.f) w(nbc::Diameter) = in(in::EffectiveDiameterGiven);

        const float pressure = q * w(nbc::Ce) * w(nbc::Cg) * w(nbc::Cp);
        w(nbc::SideWind) = pressure * (w(nbc::Diameter) + 2.f * t) * w(nbc::WindFactor) *
                           (w(windrec::WindLength) + 2.f * t);
        w(nbc::EndWind) = pressure * w(nbc::EndArea);
        w(nbc::HalfSideWind) = 0.5f * w(nbc::SideWind);
        const bool windGiven = w(nbc::SideWind) > 0.f;
        const bool seismicGiven = w(nbc::ElasticSeismic) > 0.f && w(nbc::SeismicForce) > 0.f;
        // The NBC support loads are those of a horizontal unit on its saddles: a vertical
        // unit or one without supports has no saddle spacing or base width to share them.
        if ((windGiven || seismicGiven) && !withSaddleLoads_)
            status(" V_WINDQU - NBC support loads are for saddles only: none for this unit");
        const float height = w(hz::LeverHeight);
        if (windGiven) {
            if (withSaddleLoads_) {
                w(nbc::TransverseWind) =
                    per(3.f * w(nbc::HalfSideWind) * height, w(hz::SaddleBaseWidth),
                        hz::SaddleBaseWidth, "saddle base width");
                w(nbc::LongWindPerSaddle) = per(w(nbc::EndWind) * height, w(hz::SaddleSpacing),
                                                hz::SaddleSpacing, "saddle spacing");
                w(nbc::WindOnSaddle) = std::max(w(nbc::LongWindPerSaddle), w(nbc::TransverseWind));
                m_.M(sup::WindSupportLoad) = w(nbc::WindOnSaddle);
            }
            m_.M(sup::LongitudinalWindForce) = w(nbc::EndWind);
            m_.M(sup::TransverseWindForce) = w(nbc::HalfSideWind);
            if (withSaddleLoads_) key("WindLoad", w(nbc::WindOnSaddle));
        }
        if (seismicGiven) {
            const float s = std::max(w(nbc::ElasticSeismic), w(nbc::SeismicForce));
            if (withSaddleLoads_) {
                w(nbc::TransverseSeismic) = per(3.f * s * height, w(hz::SaddleBaseWidth),
                                                hz::SaddleBaseWidth, "saddle base width");
                w(nbc::LongSeismicPerSaddle) =
                    per(s * height, w(hz::SaddleSpacing), hz::SaddleSpacing, "saddle spacing");
                ls = std::max(w(nbc::LongSeismicPerSaddle), w(nbc::TransverseSeismic));
                m_.M(sup::SeismicSupportLoad) = ls;
            }
            m_.M(sup::SaddleSeismicForce) = s;
            m_.M(sup::SaddleSeismicForceCopy) = s;
            if (withSaddleLoads_) key("SeismicLoad", ls);
        }
        w(nbc::GoverningLoad) = std::max(ls, w(nbc::WindOnSaddle));
        const float longitudinal =
            std::max(w(nbc::LongWindPerSaddle), w(nbc::LongSeismicPerSaddle));
        if (longitudinal > 0.f) m_.M(sup::LongitudinalSaddleLoad) = longitudinal;
        const float lever = w(windrec::SeismicLever);
        if (w(nbc::GoverningLoad) > 0.f) {
            m_.M(sup::GoverningSupportLoad) = w(nbc::GoverningLoad);
            key("WindSeismicLoad-NBC", w(nbc::GoverningLoad));
            moments(lever, true);
        } else if (!withSaddleLoads_) {
            moments(lever, false);
        }
    }

    // The NBC moments on the lever of the seismic moment. Beside saddle loads both
    // replace the ASCE 7 moments; without them each replaces its own where it is not 0.
    void moments(float lever, bool both) {
        w(nbc::WindMoment) = w(nbc::SideWind) * lever;
        w(nbc::GoverningSeismic) = std::max(w(nbc::ElasticSeismic), w(nbc::SeismicForce));
        w(nbc::SeismicMoment) = w(nbc::GoverningSeismic) * lever;
        if (both || w(nbc::WindMoment) > 0.f) m_.M(sup::WindMoment) = w(nbc::WindMoment);
        if (both || w(nbc::SeismicMoment) > 0.f) m_.M(sup::SeismicMoment) = w(nbc::SeismicMoment);
    }

    // The body flanges take their external loads from this step unless the user gave both
    // the moment and the force: the flanges (and the covers at flanges 19 and 20) whose
    // thickness was not given are designed again.
    float flangeRedesign() {
        const float option = in(in::ExternalLoadChoice);
        if (!(option == 1.f || option >= 3.f)) return 0.f;
        if (in(in::ExternalForceGiven) > 0.f && in(in::ExternalMomentGiven) > 0.f) return 0.f;
        for (long s = slot::FirstBodyFlange; s <= slot::LastBodyFlange; ++s) {
            if (!(m_.M(col::Material, s) > 0.f) ||
                !(m_.M(col::TypeCode, s) <= kLastDesignedFlangeType))
                continue;
            if (m_.M(cells::gasket::FlangeThickness, slot::FlangeCompanion(s)) <= 0.f)
                m_.M(col::Thickness, s) = 0.f;
            if (s == slot::FrontHeadFlange && in(in::FrontCoverThicknessGiven) <= 0.f)
                m_.M(col::Thickness, slot::FrontCover) = 0.f;
            if (s == slot::RearHeadFlange && in(in::RearCoverThicknessGiven) <= 0.f)
                m_.M(col::Thickness, slot::RearCover) = 0.f;
        }
        return 1.f;
    }

    // A result key; a value that is not finite is not written.
    void key(std::string_view name, float value) {
        if (std::isfinite(value)) WriteResultReal(e_, name, value);
    }

    // Inputs far outside any unit (a wind speed of 1e30) overflow; what the step leaves in
    // the record and the master array is finite.
    void keepFinite() {
        bool replaced = false;
        for (long i = 1; i <= kStored; ++i)
            if (!std::isfinite(w(i))) {
                w(i) = 0.f;
                replaced = true;
            }
        constexpr std::array<MasterCell, 10> kOutputs{
            sup::GoverningSupportLoad,  sup::WindMoment,         sup::SeismicMoment,
            sup::WindSupportLoad,       sup::SeismicSupportLoad, sup::LongitudinalWindForce,
            sup::TransverseWindForce,   sup::SaddleSeismicForce, sup::SaddleSeismicForceCopy,
            sup::LongitudinalSaddleLoad};
        for (const MasterCell c : kOutputs)
            if (!std::isfinite(m_.M(c))) {
                m_.M(c) = 0.f;
                replaced = true;
            }
        if (replaced) status(" V_WINDQU - a load out of range was set to 0");
    }

    Engine& e_;
    MasterArray& m_;
    CompRecord& w_;
    const WindRoutines& calls_;
    long orientation_ = 0;
    float u_ = 0.f;
    bool us_ = true;
    float f_ = 1.f;
    float perInch_ = 1.f;
    float weight_ = 0.f;
    float length_ = 0.f;  // L in inches
    float hs_ = 0.f;      // saddle height in inches
    float de_ = 0.f;      // effective diameter in inches
    float area_ = 0.f;
    float qz_ = 0.f;
    float qgc_ = 0.f;  // qz G Cf
    float fw_ = 0.f;
    float fs_ = 0.f;
    float sds_ = 0.f;
    bool withSaddleLoads_ = false;
    std::array<long, 3> zeroWords_{};
    std::size_t zeroCount_ = 0;
};

}  // namespace

void V_WINDQU(Engine& e, float& offset, float& flag, const WindRoutines& calls) {
    WindLoads(e, calls).run(offset, flag);
}

void V_WINDQU(Engine& e, float& offset, float& flag) {
    V_WINDQU(e, offset, flag, WindRoutines{});
}

float lateralSupportMoment(const Engine& e) {
    constexpr float kFootInches = 12.f;          // ft lbf to in lbf
    constexpr float kMetreMillimetres = 1000.f;  // N m (kgf m) to N mm (kgf mm)
    const float selection = std::trunc(e.input.cell(in::DesignLoadSelection));
    const float wind = e.master.M(sup::WindMoment), seismic = e.master.M(sup::SeismicMoment);
    float moment = std::max(wind, seismic);
    if (selection == 2.f) moment = 0.f;
    if (selection == 3.f) moment = wind;
    if (selection == 4.f) moment = seismic;
    const float factor = e.master.M(gen::UnitSystem) <= 1.f ? kFootInches : kMetreMillimetres;
    return moment * factor;
}

}  // namespace kalvo
