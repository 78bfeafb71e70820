// The tubesheets of a removable-bundle exchanger by the RUVOZ-rule method: how the
// stationary tubesheet is held (configuration 1 to 7), the work record of the method from
// the shell, channel, tube, baffle and body-flange data, the U-tube tubesheet once, or the
// stationary and then the floating tubesheet of a floating-head unit, the pair again while
// the floating tubesheet needs more than the stationary one.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/rbundle.h"
#include "core/records/ruvozrb.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/textutil.h"
#include "tubesheets/ruvoz/comparison.h"
#include "tubesheets/tema/removable.h"
#include "tubesheets/tema/steps.h"

namespace kalvo {

namespace {

namespace wk = ruvozrb::wk;
namespace res = ruvozrb::res;
namespace fl = rbflange;

constexpr long kBuffer = 500;
constexpr long kFlangeRecords = 3;
// The stationary and floating pair is designed again at most this often.
constexpr int kMaxPasses = 20;
constexpr float kFaceType41 = 41.f;  // flange type whose ring width takes two allowances
constexpr float kCoverOnly = 5.f;    // rear cover type whose diameter stands alone
constexpr float kBaffleTypeSingle = 4.f;

bool inRange(float v, float lo, float hi) { return v >= lo && v <= hi; }

class RuvozRemovable {
  public:
    RuvozRemovable(Engine& e, const RemovableCalls& calls) : e_(e), m_(e.master), c_(calls) {}
    void run(float frontThk, float shellAllow, float tubeCorr, float rearThk, float& frontCode,
             float& rearCode, float& frontRuvoz, float& rearRuvoz);

  private:
    Engine& e_;
    MasterArray& m_;
    const RemovableCalls& c_;
    float tg_ = 0.f;          // the given net thickness of the method (CompWork 43)
    float fixedPlate_ = 0.f;  // the larger plate the step holds fixed

    float& rc(long w) { return e_.run.rc(w); }
    float& work(long w) { return e_.store.work(w); }
    float out(long w) { return e_.store.out(w); }
    float rin(long w) { return e_.store.in(w); }
    float type(long s) { return m_.M(col::TypeCode, s); }
    float mat(long s) { return m_.M(col::Material, s); }
    bool given(long s) { return mat(s) > 0.f; }
    void read(long key) {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, compstore::FromOut, kFlangeRecords, key, status);
    }
    void write(long key) {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Write, compstore::FromOut, ruvozrb::kResultRecords, key, status);
    }
    void clearWork() { FILLI(std::span<float>(e_.store.work.w), kBuffer, 0); }
    void clearOut() { FILLI(std::span<float>(e_.store.out.w), kBuffer, 0); }
    float orAlt(long c, long s, long alt) {
        return m_.M(c, s) > 0.f ? m_.M(c, s) : m_.M(c, alt);
    }
    // The largest of the moment checks of the result in hand.
    float largestMoment() {
        float v = out(res::FirstMoment);
        for (long w = res::FirstMoment + 1; w <= res::LastMoment; ++w) v = std::max(v, out(w));
        return v;
    }

    // The net thickness of the plate the method ended on: the confirmed thickness of a
    // design, the given one of a check.
    float checked(float confirmed) const { return tg_ > 0.f ? tg_ : confirmed; }
    // Under the RUVOZ rules each tubesheet's rows of the MAWP table are the pressures its
    // own design carries at the thickness its page checks (in place of the TEMA bending
    // formula's at the TEMA plate); under other rules the method is only compared.
    void enterRatings() {
        if (ruvozComparison(e_)) return;
        const auto& rating = e_.ruvoz.floating.rating;
        // The shell-side row is the tubesheet's own entry, the tube-side row its second one.
        const long entries[2][2] = {{slot::FrontTubesheet, slot::ShellSide},
                                    {slot::RearTubesheet, slot::TubeSide}};
        for (int i = 0; i < 2; ++i) {
            const auto& r = rating[i];
            if (!(r.allowable > 0.f)) continue;  // no design ran
            for (int side = 0; side < 2; ++side) {
                const long entry = entries[i][side];
                MAWP(e_, static_cast<float>(entry), r.designTemp, r.allowable, 0.f,
                     r.ambientTemp, r.ambientAllowable, 0.f);
                // Entered as they are, 0 too: a plate that carries nothing keeps no pressure
                // of another rule.
                e_.mawp.at(mawp::Design, entry) = r.mawp[side];
                e_.mawp.at(mawp::Ambient, entry) = r.map[side];
            }
        }
    }
    void frontFill(float frontThk, float shellAllow, float tubeCorr, float rearThk);
    void rearChange(float stationaryRequired);
    float span();
    // The code thickness takes the RUVOZ-rule thickness where the method gave one; a method
    // that gave none leaves the code thickness of the analysis as it was.
    static void takeCode(float& code, float ruvoz) {
        if (ruvoz > 0.f) code = ruvoz;
    }
    // The warnings of failed checks; none when the RUVOZ rules are only compared with the
    // design code's (their checks are not in the report).
    void messages(float check, float moment) {
        if (ruvozComparison(e_)) return;
        if (check > 0.f) PUTMSG(e_, code::msgno::RuvozTshCheck, msg::Warning);
        if (moment > 0.f) PUTMSG(e_, code::msgno::RuvozTshMoment, msg::Warning);
    }
};

void RuvozRemovable::frontFill(float frontThk, float shellAllow, float tubeCorr, float rearThk) {
    namespace sd = cells::side;
    namespace ts = cells::tubesheet;
    clearWork();
    const float front = type(slot::FrontHeadCylinder), rear = type(slot::RearHeadCylinder);
    const bool ring = given(slot::FirstLooseRing);
    const bool shell = rear == 76.f || rear == 77.f || (!given(slot::FrontShellFlange) && !ring);
    const bool channel = inRange(front, 30.f, 39.f) || !given(slot::FrontCoverFlange);
    float config = 7.f;
    if (channel) config = ring ? 5.f : 3.f;
    if (shell) config = ring ? 4.f : 2.f;
    if (shell && channel) config = 1.f;
    work(wk::Configuration) = config;

    const float m17 = mat(slot::FrontCoverFlange);
    float last54 = 0.f, last55 = 0.f;
    if (given(slot::FrontShellFlange)) {
        read(slot::FrontShellFlange);
        work(wk::ShellGasket) = rin(m17 == 0.f ? fl::GasketDiameter : fl::GasketMean);
        work(wk::ShellFlangeData) = rin(fl::BoltLoadSeating);
        work(wk::ShellFlangeData + 1) = rin(fl::GasketWidth);
        work(wk::ShellFlangeData + 2) = rin(m17 == 0.f ? fl::BoltMaterial : fl::BoltAllowable);
        work(wk::ShellFlangeData + 3) = rin(m17 == 0.f ? fl::BoltAmbient : fl::BoltSize);
        last54 = rin(fl::Record2Value8);
        last55 = rin(fl::BoltCount);
    }
    if (given(slot::FrontCoverFlange)) {
        read(slot::FrontCoverFlange);
        work(wk::ChannelGasket) = rin(fl::GasketDiameter);
        work(wk::ChannelFlangeData) = rin(fl::BoltLoadSeating);
        work(wk::ChannelFlangeData + 1) = rin(fl::GasketWidth);
        work(wk::ChannelFlangeData + 2) = rin(fl::BoltMaterial);
        work(wk::ChannelFlangeData + 3) = rin(fl::BoltAmbient);
        last54 = rin(fl::Record2Value8);
        last55 = rin(fl::BoltCount);
    }
    read(slot::Shell);
    work(wk::ShellCorrosion) = rin(cylrec::Corrosion);
    const long chan = given(slot::FrontHeadCylinder) ? slot::FrontHeadCylinder : slot::FrontCover;
    read(chan);
    work(wk::ChannelCorrosion) = rin(cylrec::Corrosion);

    work(wk::TubeWall) = m_.M(cells::bundle::TubeWall);
    work(wk::TubeOD) = m_.M(cells::bundle::TubeOD);
    work(wk::TubeCount) = m_.M(cells::bundle::TubeCount);
    work(wk::TubePitch) = m_.M(cells::bundle::TubePitch);
    const float otl = m_.M(cells::bundle::OuterTubeLimit);
    work(wk::TubeFieldDiameter) =
        otl > 0.f ? otl
                  : m_.M(cells::bundle::ShearReferenceDiameter) + 2.f * m_.M(cells::bundle::TubeOD);
    work(wk::ChannelID) =
        orAlt(col::OD, slot::FrontHeadCylinder, slot::FrontCover) -
        2.f * orAlt(col::Thickness, slot::FrontHeadCylinder, slot::FrontCover);
    work(wk::ShellID) = m_.M(col::OD, slot::Shell) - 2.f * m_.M(col::Thickness, slot::Shell);
    work(wk::Thickness) = std::max(frontThk, rearThk);
    work(wk::ShellPressure) = rc(rc::ShellSideCombinedPressure);
    work(wk::TubePressure) = rc(rc::TubeSideCombinedPressure);
    work(wk::ShellTemp) = m_.M(sd::DesignTemp, slot::ShellSide);
    work(wk::TubeTemp) = m_.M(sd::DesignTemp, slot::TubeSide);
    work(wk::TshShellAllowance) = shellAllow;
    work(wk::TshTubeAllowance) = tubeCorr;
    const bool uNoFlange = e_.input.cell(in::RearHeadType) == code::tsh::kRearIndexU &&
                           !given(slot::FrontCoverFlange);
    work(wk::Value25) = uNoFlange ? 0.f : m_.M(ts::TubeSideRecess, slot::FrontTubesheet);
    work(wk::FlangeOD) = given(slot::FrontCoverFlange) ? m_.M(col::OD, slot::FrontCoverFlange)
                                                       : m_.M(col::OD, slot::FrontShellFlange);
    work(wk::BoltValue) = m_.M(cells::bolting::Value6, slot::FirstBolting);
    work(wk::ShellOD) = m_.M(col::OD, slot::Shell);
    work(wk::ChannelOD) = orAlt(col::OD, slot::FrontHeadCylinder, slot::FrontCover);
    work(wk::TshMaterial) = mat(slot::FrontTubesheet);
    work(wk::ShellMaterial) = mat(slot::Shell);
    work(wk::ChannelMaterial) = given(slot::FrontHeadCylinder) ? mat(slot::FrontHeadCylinder)
                                                               : mat(slot::FrontCover);
    work(wk::TubeMaterial) = mat(slot::Tubes);
    work(wk::ShellDesignPressure) = m_.M(sd::DesignPressure, slot::ShellSide);
    work(wk::ShellVacuum) = m_.M(cells::side::ShellSideVacuumPressure);
    work(wk::TubeDesignPressure) = m_.M(sd::DesignPressure, slot::TubeSide);
    work(wk::TubeVacuum) = m_.M(cells::side::TubeSideVacuumPressure);
    const float tshT = m_.M(cells::general::TubesheetDesignTemp);
    work(wk::TshTemp) = tshT;
    work(wk::ShellStd) = m_.M(cells::side::ShellSideStd1754);
    work(wk::TubeStd) = m_.M(cells::side::TubeSideStd1753);
    work(wk::TshTempAgain) = tshT;
    work(wk::ShellThickness) = m_.M(col::Thickness, slot::Shell);
    work(wk::ChannelThickness) = m_.M(col::Thickness, slot::FrontHeadCylinder);
    work(wk::FlangeValue54) = last54;
    work(wk::FlangeValue55) = last55;
    if (config == 2.f || config == 4.f)
        work(wk::RingWidth) =
            m_.M(cells::flange::Value6, slot::FrontCoverFlange) +
            (type(slot::FrontCoverFlange) == kFaceType41 ? 2.f * tubeCorr : 0.f);
    else if (config == 3.f || config == 5.f)
        work(wk::RingWidth) =
            m_.M(cells::flange::Value6, slot::FrontShellFlange) +
            (type(slot::FrontShellFlange) == kFaceType41 ? 2.f * shellAllow : 0.f);
    // The method's thickness e is the plate less both allowances (its confirmed thickness is
    // the rounded plate less them), so a plate the user gives is checked at its net
    // thickness, the larger of the pair. A plate this step fixed on its own (the least
    // thickness of the tube joint, an equalised pair) is no given thickness: the method
    // designs, and its rounded plate is at least that plate (word 69). The plate a previous
    // pass of the step left is neither: it is designed again.
    namespace tsc = cells::tubesheet;
    const float user = std::max(e_.input.cell(in::DblFrontInnerThk) > 0.f
                                    ? m_.M(tsc::FrontTshThkFixed)
                                    : 0.f,
                                e_.input.cell(in::DblRearInnerThk) > 0.f
                                    ? m_.M(tsc::RearTshThkFixed)
                                    : 0.f);
    fixedPlate_ = std::max(m_.M(tsc::FrontTshThkFixed), m_.M(tsc::RearTshThkFixed));
    tg_ = user > 0.f ? std::max(user - shellAllow - tubeCorr, 0.f) : 0.f;
    if (user > 0.f) m_.M(tsc::FrontTshThickness) = user;
    work(wk::GivenThickness) = tg_;
}

// The unsupported tube span: with the baffle cells a, b, c and the tube length L,
// min(L/2, max(0.7 (b + a), 0.7 (b + c), 2 b)); for baffle type 4 and up
// min(L/2, max(0.7 a, 0.7 c, b)).
float RuvozRemovable::span() {
    const float a = m_.M(cells::bundle::BaffleSpacingIn);
    const float b = m_.M(cells::bundle::BaffleSpacing);
    const float c = m_.M(cells::bundle::BaffleSpacingOut);
    const float half = m_.M(cells::bundle::TubeLength) / 2.f;
    if (m_.M(cells::bundle::BaffleType) < kBaffleTypeSingle)
        return std::min(half, std::max({0.7f * (b + a), 0.7f * (b + c), 2.f * b}));
    return std::min(half, std::max({0.7f * a, 0.7f * c, b}));
}

void RuvozRemovable::rearChange(float stationaryRequired) {
    float temp = 0.f;
    PROP(e_, propcode::GeneralData, mat(slot::RearTubesheet), temp, 0.f, 0.f);
    const auto& mp = e_.materials.matProp.word;
    const float typeIndex = mp(matprop::TypeIndex);
    const float value25 = mp(ruvozrb::kMaterialValue25);
    work(wk::RearKind) = typeIndex > 3.f ? 2.f : 1.f;
    // The floating tubesheet is designed with its own material: its allowables and modulus
    // are looked up again (the stationary plate's would rate a weaker floating plate on the
    // stronger plate's values).
    if (given(slot::RearTubesheet)) {
        work(wk::TshMaterial) = mat(slot::RearTubesheet);
        for (const long w : {wk::TshAllowable, wk::TshAllowableAmbient, wk::TshModulus})
            work(w) = 0.f;
    }
    const float diameter = orAlt(col::OD, slot::RearHeadCylinder, slot::RearCover);
    work(wk::ChannelID) =
        type(slot::RearCover) == kCoverOnly
            ? diameter
            : diameter - 2.f * orAlt(col::Thickness, slot::RearHeadCylinder, slot::RearCover);
    work(wk::ChannelGasket) =
        m_.M(cells::gasket::ReactionDiameter, slot::FlangeCompanion(slot::RearCoverFlange));
    work(wk::ShellGasket) = 0.f;
    work(wk::Thickness) = stationaryRequired;
    for (long w = wk::ShellFlangeData; w < wk::ShellFlangeData + 4; ++w) work(w) = 0.f;
    work(wk::GivenThickness) = tg_;
    const bool backing = given(slot::FloatHeadBackingRing);
    work(wk::FloatingKind) = backing ? 2.f : 1.f;
    if (backing) {
        for (long w = wk::FlangeOD; w <= wk::MaterialValue25; ++w) work(w) = 0.f;
        for (long w = wk::ChannelFlangeData; w < wk::ChannelFlangeData + 4; ++w) work(w) = 0.f;
        return;
    }
    work(wk::FlangeOD) = m_.M(col::OD, slot::RearCoverFlange);
    work(wk::BoltValue) = m_.M(cells::bolting::Value6, slot::FirstBolting + 1);
    work(wk::ChannelOD) = diameter;
    work(wk::MaterialValue25) = value25;
    read(slot::RearCoverFlange);
    work(wk::ChannelFlangeData) = rin(fl::BoltLoadSeating);
    work(wk::ChannelFlangeData + 1) = rin(fl::GasketWidth);
    work(wk::ChannelFlangeData + 2) = rin(fl::BoltMaterial);
    work(wk::ChannelFlangeData + 3) = rin(fl::BoltAmbient);
}

void RuvozRemovable::run(float frontThk, float shellAllow, float tubeCorr, float rearThk,
                         float& frontCode, float& rearCode, float& frontRuvoz,
                         float& rearRuvoz) {
    const float rear = type(slot::RearHeadCylinder);
    const bool uTube = inRange(rear, 70.f, 79.f);
    // The result of the previous stationary and floating pair within this call (none yet).
    float earlier = 0.f, earlierFace = 0.f;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        frontFill(frontThk, shellAllow, tubeCorr, rearThk);
        if (uTube) {
            rc(rc::CurrentComponent) = static_cast<float>(slot::FrontTubesheet);
            clearOut();
            if (c_.TSCUTB) c_.TSCUTB(e_);
            frontRuvoz = out(res::UTubeThickness);
            takeCode(frontCode, frontRuvoz);
            if (out(res::Material) > 0.f)
                m_.M(col::Material, slot::FrontTubesheet) = out(res::Material);
            write(ruvozrb::kStationaryKey);
            return;
        }
        work(wk::FloatingKind) = 0.f;
        work(wk::Cleared60) = 0.f;
        work(wk::Cleared64) = 0.f;
        work(wk::Pattern) = m_.M(cells::bundle::TubeLayoutCode);
        work(wk::TubeLength) = m_.M(cells::bundle::TubeLength);
        work(wk::TubeSpan) = span();
        work(wk::ChannelThkAgain) = m_.M(col::Thickness, slot::FrontHeadCylinder);
        work(wk::ShellThkAgain) = m_.M(col::Thickness, slot::Shell);
        work(wk::TubeValue67) = m_.M(cells::bundle::TubeValue95);
        work(wk::EarlierResult) = earlier;
        work(wk::EarlierFace) = std::max(earlierFace, fixedPlate_);
        rc(rc::CurrentComponent) = static_cast<float>(slot::FrontTubesheet);
        clearOut();
        if (c_.TSCFLT) c_.TSCFLT(e_);
        frontRuvoz = checked(out(res::Thickness));
        takeCode(frontCode, frontRuvoz);
        const float t1 = out(res::Required);
        const float k1 = out(res::Check), m1 = largestMoment();
        const float stationary = out(res::Thickness), stationaryFace = out(res::Face);
        write(ruvozrb::kStationaryKey);

        rearChange(t1);
        if (tg_ > 0.f)
            m_.M(cells::tubesheet::RearTshThickness) = m_.M(cells::tubesheet::FrontTshThickness);
        work(wk::EarlierResult) = stationary;
        work(wk::EarlierFace) = std::max(stationaryFace, fixedPlate_);
        clearOut();
        rc(rc::CurrentComponent) = static_cast<float>(slot::RearTubesheet);
        if (c_.TSCFLT) c_.TSCFLT(e_);
        const float t2 = out(res::Required);
        const bool noneGiven = m_.M(cells::tubesheet::FrontTshThickness) == 0.f &&
                               m_.M(cells::tubesheet::RearTshThickness) == 0.f;
        if (noneGiven && t2 > t1) {
            if (pass < kMaxPasses) {
                frontThk = t2;
                earlier = out(res::Thickness);
                earlierFace = out(res::Face);
                continue;
            }
            ruvozStatusLine(e_, 1,
                            " V_CRTSMA - floating tubesheet still above the stationary one after " +
                                std::to_string(kMaxPasses) + " passes");
        }
        write(ruvozrb::kFloatingKey);
        rearRuvoz = checked(out(res::Thickness));
        takeCode(rearCode, rearRuvoz);
        const float k2 = out(res::Check), m2 = largestMoment();
        rc(rc::CurrentComponent) = static_cast<float>(slot::FrontTubesheet);
        messages(k1, m1);
        rc(rc::CurrentComponent) = static_cast<float>(slot::RearTubesheet);
        messages(k2, m2);
        enterRatings();
        return;
    }
}

}  // namespace

void ruvozRemovableTubesheets(Engine& e, float frontThk, float frontShellAllow,
                              float frontTubeCorr, float rearThk, float /*rearShellAllow*/,
                              float /*rearTubeCorr*/, float& frontCode, float& rearCode,
                              float& frontRuvoz, float& rearRuvoz, const RemovableCalls& calls) {
    RuvozRemovable(e, calls).run(frontThk, frontShellAllow, frontTubeCorr, rearThk, frontCode,
                                 rearCode, frontRuvoz, rearRuvoz);
}

void V_CRTSMA(Engine& e, float frontThk, float frontShellAllow, float frontTubeCorr,
              float rearThk, float rearShellAllow, float rearTubeCorr, float& frontCode,
              float& rearCode, float& frontRuvoz, float& rearRuvoz) {
    ruvozRemovableTubesheets(e, frontThk, frontShellAllow, frontTubeCorr, rearThk,
                             rearShellAllow, rearTubeCorr, frontCode, rearCode, frontRuvoz,
                             rearRuvoz, removableCalls());
}

}  // namespace kalvo
