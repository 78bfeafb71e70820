// Removable-bundle tubesheets (U-tube and floating-head units): the stationary tubesheet
// with the body flanges that clamp it, the TEMA design once or per plate, the UHX-14 or
// UHX-12 analysis, the channel a U-tube analysis found too thin, the governing thickness
// of the extension used as a flange, the same for the floating tubesheet; and the maximum
// allowable pressures of a tubesheet from the TEMA bending rule turned round and from the
// governing case of the floating-tubesheet analysis.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>

#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/rbundle.h"
#include "core/records/tshpairs.h"
#include "core/records/tshstat.h"
#include "core/records/uhxflt.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "materials/pipesize.h"
#include "materials/prop.h"
#include "nozzles/nozflange.h"
#include "run/compstore.h"
#include "run/console.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/textutil.h"
#include "tubesheets/tema/removable.h"
#include "tubesheets/tema/steps.h"
#include "tubesheets/uhx/floating.h"
#include "tubesheets/uhx/uhx.h"
#include "tubesheets/uhx/utube.h"

namespace kalvo {

namespace {

namespace ts = cells::tubesheet;
namespace wk = statwk;
namespace rec = statrec;
namespace fl = rbflange;
namespace gov = uhxflt::gov;

// Ambient temperature: 70 F, or 20 C under the design codes after the first.
constexpr float kAmbientF = 70.f;
constexpr float kAmbientCodeC = 20.f;
constexpr float kAmbientCodeUsF = 68.f;  // the same 20 C in deg F: 20 x 1.8 + 32
constexpr float kToCelsius = 1.f;  // TMPCNV direction: Fahrenheit to Celsius
constexpr long kRecords = 5;       // records of a tubesheet and of a channel
constexpr long kBuffer = 500;      // words cleared in the work and result buffers
// Tolerance of the U-tube MAWP against its design pressure.
constexpr float kMawpTolerance = 0.001f;
// Pressure units per psi of the run's pressure entries (the factor the bolted joint of an
// outside-packed floating head divides by under the other unit systems).
constexpr std::int64_t kProductPipe = 1, kProductPipeAlt = 25;
constexpr float kTrue = 1.f;

float finite(float v) { return std::isfinite(v) ? v : 0.f; }
float sq(float v) { return v * v; }
float inputCell(const Engine& e, long id) { return e.input.cell(id); }
bool inRange(float v, float lo, float hi) { return v >= lo && v <= hi; }

// Below this size of 1 - rho^2 the rear head W fallback |P / (1 - rho^2)| is not taken: it
// would multiply the pressure by more than 100 as rho nears 1 (the ratio of two radii of
// nearly one size), a rating no design stands behind; the TEMA pressure stands instead.
constexpr float kMinFallbackDivisor = 0.01f;
// Error: the outside diameter of a rear head W floating tubesheet is not given; no analysis,
// the tubesheet is not rated.
constexpr std::int64_t kWTubesheetDiameterMissing = 3081;

// The design codes whose removable-bundle tubesheets get the floating-tubesheet analysis.
bool floatingAnalysisCode(const Engine& e) {
    const long code = toInt(e.master.M(cells::general::DesignCodeSpec));
    return code == static_cast<long>(code::DesignCode::Asme) ||
           code == static_cast<long>(code::DesignCode::En13445);
}

// An externally sealed floating tubesheet (rear head W) whose outside diameter A is not
// given (input 1081; no rule of the W head forms it) cannot be analysed: K = A / Do has no
// A. Under the TEMA rules (TSCO 2) no analysis runs and the TEMA rating stands.
bool wTubesheetWithoutDiameter(const Engine& e) {
    return inputCell(e, in::RearHeadType) == code::tsh::kRearIndexW &&
           !(e.master.M(col::OD, slot::RearTubesheet) > 0.f) && floatingAnalysisCode(e) &&
           e.master.M(cells::general::TubesheetCodeSel) != 2.f;
}

// The values one body-flange record gives the tubesheet design.
struct FlangeValues {
    float A = 0.f, B = 0.f, G = 0.f, W = 0.f, W7 = 0.f;
    float loadOperating = 0.f, loadSeating = 0.f, arm = 0.f;
};

class RemovableDriver {
  public:
    RemovableDriver(Engine& e, const RemovableCalls& calls)
        : e_(e), m_(e.master), calls_(calls) {}

    void run(float frontGiven, float frontShellAllow, float frontTubeCorr, float rearShellAllow,
             float rearTubeCorr, float& frontTema, float& rearTema, float& frontCode,
             float& rearCode, std::int64_t& feedback);

  private:
    Engine& e_;
    MasterArray& m_;
    const RemovableCalls& calls_;
    long code_ = 0;
    float tAmb_ = 0.f;
    bool shellIntegral_ = false, channelIntegral_ = false;
    bool perPlate_ = false, flangesRead_ = false;
    FlangeValues front_, rear_, f17_, f21_;
    float frontJoint_ = 0.f;
    float eFront_ = 0.f;  // TEMA thickness of the front extension used as a flange
    bool thickened_ = false;

    float& rc(long w) { return e_.run.rc(w); }
    float in(long id) { return e_.input.cell(id); }
    float out(long w) { return e_.store.out(w); }
    float& work(long w) { return e_.store.work(w); }
    float typeCode(long s) { return m_.M(col::TypeCode, s); }
    bool given(long s) { return m_.M(col::Material, s) > 0.f; }

    void clearWork() { FILLI(std::span<float>(e_.store.work.w), kBuffer, 0); }
    void clearOut() { FILLI(std::span<float>(e_.store.out.w), kBuffer, 0); }
    void read(long key) {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, compstore::FromOut, kRecords, key, status);
    }
    void write(long key, std::int64_t source = compstore::FromOut) {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Write, source, kRecords, key, status);
    }

    void setFlags();
    FlangeValues readFlange(long key, bool typeTest);
    void frontFlanges();
    void fill(int side, float shellAllow, float tubeCorr, float joint, const FlangeValues& f);
    void runFrontTema();
    float codeExtension(int side);
    void select(int side, float tTema, float tCode, float eTema);
    bool rateAt(long component, float& net);
    bool uTube(float given, float frontTema, float& frontCode);
    void thickenChannel(float tNew);
};

void RemovableDriver::setFlags() {
    const float rearType = typeCode(slot::RearHeadCylinder);
    const float frontType = typeCode(slot::FrontHeadCylinder);
    shellIntegral_ = rearType == 76.f || rearType == 77.f;
    channelIntegral_ = inRange(frontType, 30.f, 39.f);
    if (!given(slot::FrontCoverFlange)) channelIntegral_ = true;
    if (!given(slot::FrontShellFlange) && !given(slot::FirstLooseRing)) shellIntegral_ = true;
    if (in(in::RearHeadType) == code::tsh::kRearIndexU && given(slot::FrontCoverFlange))
        channelIntegral_ = false;
}

FlangeValues RemovableDriver::readFlange(long key, bool typeTest) {
    read(key);
    const auto& r = e_.store.in;
    FlangeValues f;
    f.A = r(fl::MomentA);
    f.B = typeTest && r(fl::FlangeType) == static_cast<float>(fl::kLooseRingType)
              ? r(fl::MomentBRing)
              : r(fl::MomentB);
    f.loadSeating = r(fl::BoltLoadSeating);
    f.loadOperating = r(fl::BoltLoadOperating);
    f.W = std::max(f.loadSeating, f.loadOperating);
    f.W7 = r(fl::FlangeWord7);
    f.G = r(fl::GasketDiameter);
    f.arm = r(fl::GasketArm);
    return f;
}

void RemovableDriver::frontFlanges() {
    TshPairs& tp = e_.tshPairs;
    front_ = {};
    f17_ = {};
    f21_ = {};
    const float opt = in(in::NoCodeFlangedExtension);
    const long option = opt == 1.f ? toInt(rc(rc::UTubeFlangeOption)) : toInt(opt);
    flangesRead_ = option == 2 || !(shellIntegral_ && channelIntegral_);
    if (perPlate_) {
        f17_ = readFlange(slot::FrontCoverFlange, true);
        f21_ = readFlange(slot::FrontShellFlange, true);
        front_.W = std::max(f17_.W, f21_.W);
        front_.W7 = std::max(f17_.W7, f21_.W7);
        front_.G = std::max(f17_.G, f21_.G);
        tp.pair(tshpair::GasketDiameter, 1) = front_.G;
        tp.pair(tshpair::BoltCircle, 1) = front_.W7;
        tp.pair(tshpair::OperatingBoltLoad, 1) = f21_.loadOperating;
        tp.pair(tshpair::SeatingBoltLoad, 1) = f21_.loadSeating;
        tp.pair(tshpair::GasketArm, 1) = f21_.arm;
        return;
    }
    if (!flangesRead_ || (shellIntegral_ && channelIntegral_)) return;
    FlangeValues last;
    if (!shellIntegral_ && channelIntegral_) {
        last = readFlange(slot::FrontShellFlange, true);
        front_.A = last.A;
        front_.B = last.B;
    } else if (shellIntegral_ && !channelIntegral_) {
        last = readFlange(slot::FrontCoverFlange, true);
        front_.A = last.A;
        front_.B = last.B;
    } else {
        const FlangeValues first = readFlange(slot::FrontShellFlange, true);
        last = readFlange(slot::FrontCoverFlange, true);
        front_.A = std::max(first.A, last.A);
        front_.B = std::max(first.B, last.B);
    }
    front_.W = last.W;
    front_.G = last.G;
    front_.W7 = last.W7;
    if (code_ == static_cast<long>(code::DesignCode::En13445)) {
        // The EN flange-word pair is filled by no calculation: W7 is 0.
        front_.W7 = 0.f;
        return;
    }
    tp.pair(tshpair::GasketDiameter, 1) = last.G;
    tp.pair(tshpair::BoltCircle, 1) = last.W7;
    tp.pair(tshpair::OperatingBoltLoad, 1) = last.loadOperating;
    tp.pair(tshpair::SeatingBoltLoad, 1) = last.loadSeating;
    tp.pair(tshpair::GasketArm, 1) = last.arm;
}

// The removable-bundle layout of CompWork for the front (side 1) or the rear (side 2)
// tubesheet; the work record is cleared first.
void RemovableDriver::fill(int side, float shellAllow, float tubeCorr, float joint,
                           const FlangeValues& f) {
    namespace sd = cells::side;
    clearWork();
    const bool front = side == 1;
    const float rearType = typeCode(slot::RearHeadCylinder);
    work(wk::TemaClass) = m_.M(cells::general::TshMethodSel);
    work(wk::Material) = m_.M(col::Material, front ? slot::FrontTubesheet : slot::RearTubesheet);
    work(wk::TubeOD) = m_.M(cells::bundle::TubeOD);
    work(wk::ShellIntegral) = shellIntegral_ ? 1.f : 0.f;
    work(wk::ShellOD) = m_.M(col::OD, slot::Shell);
    work(wk::ShellThickness) = m_.M(col::Thickness, slot::Shell);
    work(wk::ShellCylCorrosion) = m_.M(sd::Corrosion, slot::ShellSide);
    work(wk::ChannelCylCorrosion) = m_.M(sd::Corrosion, slot::TubeSide);
    work(wk::ShellGasketDiameter) = m_.M(cells::flange::ConfigDRecordValue);
    work(wk::ChannelIntegral) = channelIntegral_ ? 1.f : 0.f;
    const float cylOD = m_.M(col::OD, slot::FrontHeadCylinder);
    const float cylT = m_.M(col::Thickness, slot::FrontHeadCylinder);
    work(wk::ChannelOD) = cylOD > 0.f ? cylOD : m_.M(col::OD, slot::FrontCover);
    work(wk::ChannelThickness) = cylT > 0.f ? cylT : m_.M(col::Thickness, slot::FrontCover);
    work(wk::DesignTemp) = m_.M(cells::general::TubesheetDesignTemp);
    work(wk::ShellPressure) = rc(rc::ShellSideCombinedPressure);
    work(wk::TubePressure) = rc(rc::TubeSideCombinedPressure);
    const float dl = in(in::ShearReferenceDiameter);
    work(wk::ShearDiameter) = dl > 0.f ? dl : m_.M(cells::bundle::ShearReferenceDiameter);
    work(wk::Pitch) = m_.M(cells::bundle::TubePitch);
    work(wk::Moment1) = f.B;
    work(wk::Moment2) = f.A;
    work(wk::TshShellCorrosion) = shellAllow;
    work(wk::TshTubeCorrosion) = tubeCorr;
    work(wk::ConfinedJoint) = joint;
    work(wk::ChannelGasketDiameter) =
        m_.M(cells::gasket::ReactionDiameter, slot::FlangeCompanion(slot::FrontCoverFlange));
    work(wk::DifferentialOption) = m_.M(ts::FrontTshDiffExpansion);
    work(wk::TshOD) = m_.M(col::OD, front ? slot::FrontTubesheet : slot::RearTubesheet);
    work(wk::Pattern) = m_.M(cells::bundle::TubeLayoutCode);
    if (front) {
        work(wk::Configuration) = inRange(rearType, 70.f, 79.f) ? 1.f : 0.f;
    } else {
        float c = static_cast<float>(statcfg::Floating);
        if (inRange(rearType, 50.f, 59.f)) c = static_cast<float>(statcfg::SplitRingFloating);
        if (inRange(rearType, 40.f, 49.f)) c = static_cast<float>(statcfg::OutsidePacked);
        if (inRange(rearType, 80.f, 89.f)) c = static_cast<float>(statcfg::ExternallySealed);
        work(wk::Configuration) = c;
    }
    work(wk::ExtensionGasketDiameter) = f.G;
    work(wk::Passed32) = front ? 0.f : m_.M(cells::bundle::OuterTubeLimit);
    work(wk::PackingArea) = front ? 0.f : m_.M(ts::PackingAreaGiven);
    work(wk::FrontHeadType) = front ? typeCode(slot::FrontHeadCylinder) : 0.f;
    work(wk::DifferentialPressure) = m_.M(cells::supports::Value102);
    work(wk::SecondPlateMaterial) = front ? m_.M(col::Material, slot::FrontSecondPlate) : 0.f;
    work(wk::DblShellSideTemp) = front ? in(in::DblShellSideTemp) : 0.f;
    work(wk::DblTubeSideTemp) = front ? in(in::DblTubeSideTemp) : 0.f;
}

void RemovableDriver::runFrontTema() {
    if (!perPlate_) {
        if (calls_.V_STAT) calls_.V_STAT(e_);
        return;
    }
    work(wk::Moment1) = f21_.B;
    work(wk::Moment2) = f21_.A;
    if (calls_.V_STATplate) calls_.V_STATplate(e_, 2);
    m_.M(ts::DoubleTemaThickness, slot::FrontSecondPlate) = finite(out(rec::RequiredThk));
    m_.M(ts::TemaExtensionThickness, slot::FrontSecondPlate) = finite(out(rec::ExtensionCopy));
    const float x2 = finite(out(rec::GoverningBending));
    const float y2 = finite(out(rec::GoverningShear));
    write(slot::FrontSecondPlate);
    clearOut();
    work(wk::Moment1) = f17_.B;
    work(wk::Moment2) = f17_.A;
    if (calls_.V_STATplate) calls_.V_STATplate(e_, 1);
    m_.M(ts::DoubleTemaThickness, slot::FrontTubesheet) = finite(out(rec::RequiredThk));
    const float x1 = finite(out(rec::GoverningBending));
    const float y1 = finite(out(rec::GoverningShear));
    const long type = toInt(m_.M(cells::general::DoubleTubesheetType));
    const bool together = type == 3;
    m_.M(ts::TemaBending, slot::FrontTubesheet) = together ? std::max(x1, x2) : x1;
    m_.M(ts::TemaShear, slot::FrontTubesheet) = together ? std::max(y1, y2) : y1;
    m_.M(ts::TemaBending, slot::FrontSecondPlate) = together ? std::max(x1, x2) : x2;
    m_.M(ts::TemaShear, slot::FrontSecondPlate) = together ? std::max(y1, y2) : y2;
}

// The code thickness of the extension used as a flange of side 1 (front) or 2 (rear).
float RemovableDriver::codeExtension(int side) {
    if (code_ <= 1) return e_.tshPairs.pair(tshpair::ExtensionRequired, side);
    if (code_ == static_cast<long>(code::DesignCode::En13445))
        return e_.tubesheets.enExtension(side);
    return 0.f;
}

// The governing thickness of the extension used as a flange and the code-governs flag, by
// the tubesheet method selector.
void RemovableDriver::select(int side, float tTema, float tCode, float eTema) {
    const long s = side == 1 ? slot::FrontTubesheet : slot::RearTubesheet;
    const long v = side == 1 ? slot::FrontTshValues : slot::RearTshValues;
    const float eCode = codeExtension(side);
    const float sel = m_.M(cells::general::TubesheetCodeSel);
    float ext = eTema;
    bool governs = false;
    if (!(sel > 0.f) || sel == 3.f) {
        ext = std::max(eTema, eCode);
        governs = tCode > tTema;
    } else if (sel == 1.f) {
        ext = eCode;
        governs = true;
    } else if (sel == 4.f) {
        ext = std::min(eTema, eCode);
        governs = tCode < tTema;
    }
    m_.M(ts::TemaExtensionThickness, s) = ext;
    m_.M(ts::GrooveDropped, v) = governs ? kTrue : 0.f;
}

// The U-tube analysis of the front tubesheet: true when it ran.
bool RemovableDriver::uTube(float givenThk, float frontTema, float& frontCode) {
    clearOut();
    clearWork();
    read(slot::Shell);
    const auto& r = e_.store.in;
    const float shellD = r(cylrec::CorrodedID), shellT = r(cylrec::Thickness);
    const float shellC = r(cylrec::Corrosion), shellMat = r(cylrec::MaterialUsed);
    const long k = given(slot::FrontHeadCylinder) ? slot::FrontHeadCylinder : slot::FrontCover;
    read(k);
    std::array<float, kBuffer> saved{};
    std::copy_n(e_.store.in.w.begin(), kBuffer, saved.begin());
    const float chanD = r(cylrec::CorrodedID), chanT = r(cylrec::Thickness);
    const float chanC = r(cylrec::Corrosion), chanMat = r(cylrec::MaterialUsed);
    const float rearType = typeCode(slot::RearHeadCylinder);
    long group = 0;
    if ((rearType > 40.f && rearType <= 69.f) || rearType > 80.f) group = 2;
    if (in(in::RearHeadType) == code::tsh::kRearIndexW) group = 2;
    const bool analysis = code_ == static_cast<long>(code::DesignCode::Asme) ||
                          code_ == static_cast<long>(code::DesignCode::En13445);
    if (group != 0 || !analysis) return false;

    namespace sd = cells::side;
    namespace fc = cells::flange;
    UTubeArgs a;
    a(utarg::ShellDiameter) = shellD;
    a(utarg::ShellThickness) = shellT - shellC;
    a(utarg::ShellMaterial) = shellMat;
    a(utarg::ChannelDiameter) = chanD;
    a(utarg::ChannelThickness) = chanT - chanC;
    a(utarg::ChannelMaterial) = chanMat;
    const float gs = m_.M(fc::ConfigDRecordValue);
    const float gc =
        m_.M(cells::gasket::ReactionDiameter, slot::FlangeCompanion(slot::FrontCoverFlange));
    a(utarg::GasketMax) = std::max(gs, gc);
    a(utarg::Pattern) = m_.M(cells::bundle::TubeLayoutCode);
    a(utarg::TubeDiameter) = m_.M(cells::bundle::TubeOD);
    a(utarg::TubeWall) = m_.M(cells::bundle::TubeWall) - in(in::TubeWallReduction);
    a(utarg::TubePressure) = rc(rc::TubeSideDesignPressure);
    a(utarg::ShellPressure) = rc(rc::ShellSideDesignPressure);
    a(utarg::Pitch) = m_.M(cells::bundle::TubePitch);
    a(utarg::TubeCount) = m_.M(cells::bundle::TubeCount);
    a(utarg::TubeMaterial) = m_.M(col::Material, slot::Tubes);
    a(utarg::TshMaterial) = m_.M(col::Material, slot::FrontTubesheet);
    const float wGiven = in(in::UntubedLoadGiven);
    a(utarg::FlangeLoadOut) = wGiven > 0.f ? wGiven : front_.W;
    float w7 = front_.W7;
    if ((given(slot::FrontCoverFlange) || given(slot::FrontShellFlange)) && !(w7 > 0.f))
        w7 = m_.M(cells::bolting::Value6, slot::FirstBolting);
    a(utarg::BoltCircle) = w7;
    a(utarg::Configuration) =
        static_cast<float>((shellIntegral_ ? 1 : 0) + (channelIntegral_ ? 2 : 0));
    a(utarg::TshTemp) = m_.M(cells::general::TubesheetDesignTemp);
    const float tsd = m_.M(sd::DesignTemp, slot::ShellSide);
    const float ttd = m_.M(sd::DesignTemp, slot::TubeSide);
    a(utarg::ShellTemp) = tsd;
    a(utarg::ChannelTemp) = ttd;
    const float tubeT = m_.M(cells::bundle::TubeDesignTemp);
    a(utarg::TubeTemp) = tubeT > 0.f ? tubeT : std::max(tsd, ttd);
    a(utarg::TubePasses) = m_.M(sd::TubePasses, slot::TubeSide);
    a(25) = m_.M(cells::general::TshMethodSel);
    a(utarg::ResultSwitch) = 0.f;
    a(utarg::GivenThickness) = givenThk > 0.f ? givenThk : 0.f;
    a(utarg::Result) = 0.f;
    a(utarg::StoreRecord) = 1.f;
    a(utarg::TemaThickness) = frontTema;
    a(utarg::GasketShell) = gs;
    a(utarg::GasketChannel) = gc;
    const float w17 = m_.M(fc::TshFlangeLoad, slot::FrontCoverFlange);
    const float w21 = m_.M(fc::TshFlangeLoad, slot::FrontShellFlange);
    a(utarg::ChannelBoltLoad) = given(slot::FrontCoverFlange) && w17 > 0.f ? w17 : f17_.W;
    a(utarg::ShellBoltLoad) = given(slot::FrontShellFlange) && w21 > 0.f ? w21 : f21_.W;
    const float before = a(utarg::ChannelThickness);
    if (calls_.V_UTSHT) calls_.V_UTSHT(e_, a);
    frontCode = finite(a(utarg::Result));
    select(1, frontTema, frontCode, eFront_);

    // The tubesheet's pressures against its design pressure, and its MAWP entries.
    const UTubeTshCom& u = e_.uhx.utube;
    const float p = u(utube::MaxPressure);
    const float mawp = std::min(u(utube::MawpCorroded), u(utube::MawpNewAmbient));
    if (mawp > 0.f && mawp < p && std::fabs(p - mawp) > kMawpTolerance)
        PUTMSG(e_, code::msgno::UTubeMawpBelowDesign, msg::Warning);
    for (long entry : {static_cast<long>(slot::FrontTubesheet), static_cast<long>(slot::ShellSide)})
        MAWP(e_, static_cast<float>(entry), m_.M(cells::general::TubesheetDesignTemp),
             finite(u(utube::TsS)), finite(u(utube::MawpCorroded)), u(utube::AmbientTemp),
             finite(u(utube::TsSAmbient)), finite(u(utube::MawpNewAmbient)));

    const float tNew = finite(a(utarg::ChannelThickness));
    if (!(tNew > before)) return true;
    std::copy_n(saved.begin(), kBuffer, e_.store.in.w.begin());
    thickenChannel(tNew);
    return true;
}

// A channel the U-tube analysis found too thin: the next schedule wall of a pipe channel,
// else the plate thickness rounded up to the step; written back under its key.
void RemovableDriver::thickenChannel(float tNew) {
    std::array<float, kBuffer> saved{};
    std::copy_n(e_.store.in.w.begin(), kBuffer, saved.begin());
    const long k = given(slot::FrontHeadCylinder) ? slot::FrontHeadCylinder : slot::FrontCover;
    const float c = saved[cylrec::Corrosion - 1];
    float temp = 0.f;
    PROP(e_, propcode::GeneralData, m_.M(col::Material, k), temp, 0.f, 0.f);
    const auto& mp = e_.materials.matProp.word;
    const std::int64_t group = toInt(mp(matprop::GroupCode));
    const std::int64_t typeIndex = toInt(mp(matprop::TypeIndex));
    const float plate = RNDINC(tNew + c, 1.f, rc(rc::LengthStep));
    bool pipe = group == kProductPipe || group == kProductPipeAlt;
    std::int64_t size = 0;
    if (pipe) {
        float od = 0.f;
        PIPSIZ(e_, m_.M(col::OD, k), 1, od, size);
        pipe = size > 0;  // a diameter of no standard size takes the plate rule
    }
    if (pipe) {
        float wall = 0.f;
        V_PIPSC(e_, typeIndex, size, 0, tNew + c, wall);
        m_.M(col::Thickness, k) = wall > tNew ? finite(wall) : plate;
        m_.M(col::ID, k) = m_.M(col::OD, k) - 2.f * m_.M(col::Thickness, k);
    } else {
        m_.M(col::Thickness, k) = plate;
        m_.M(col::OD, k) = m_.M(col::ID, k) + 2.f * plate;
    }
    m_.M(cells::cylinder::HeadFeedbackThk, k) = m_.M(col::Thickness, k);
    thickened_ = true;
    std::copy_n(saved.begin(), kBuffer, e_.store.in.w.begin());
    e_.store.in(cylrec::Thickness) = m_.M(col::Thickness, k);
    write(k, compstore::FromIn);
}

// The floating-tubesheet analysis of `component` rating the plate of net thickness `net`
// (without the tubesheet allowances); `net` comes back as the analysis thickness. True when
// the analysis asks for the earlier components to be designed again.
bool RemovableDriver::rateAt(long component, float& net) {
    float& rating = e_.uhx.floating.ratingThickness;
    rating = net;
    std::int64_t comp = component, flag = 0;
    float t = net;
    rc(rc::CurrentComponent) = static_cast<float>(component);
    calls_.TSUFLT(e_, comp, t, flag);
    rating = 0.f;
    if (finite(t) > 0.f) net = finite(t);
    return flag == 1;
}

void RemovableDriver::run(float frontGiven, float frontShellAllow, float frontTubeCorr,
                          float rearShellAllow, float rearTubeCorr, float& frontTema,
                          float& rearTema, float& frontCode, float& rearCode,
                          std::int64_t& feedback) {
    if (e_.run.trace.tracing()) consoleLine(e_, "0+++ Enter V_STSTMA +++");
    feedback = 0;
    bool frontFlag = false, rearFlag = false, thickened = false;
    code_ = toInt(m_.M(cells::general::DesignCodeSpec));
    rc(rc::CurrentComponent) = static_cast<float>(slot::FrontTubesheet);
    // Under design codes 2 and up the cold temperature is 20 C, which a US job holds as 68 F.
    tAmb_ = code_ >= 2 ? kAmbientCodeUsF : kAmbientF;
    if (rc(rc::UnitSystem) >= 2.f)
        tAmb_ = code_ >= 2 ? kAmbientCodeC : TMPCNV(kAmbientF, kToCelsius);
    e_.uhx.utube(utube::AmbientTemp) = tAmb_;
    if (in(in::PassLaneWidth) > 0.f) m_.M(cells::bundle::PassLaneGiven) = in(in::PassLaneWidth);
    setFlags();
    const long dbl = toInt(m_.M(cells::general::DoubleTubesheetType));
    perPlate_ = in(in::RearHeadType) == code::tsh::kRearIndexU && (dbl == 3 || dbl == 4);
    frontFlanges();

    // Front tubesheet: TEMA design and record.
    frontJoint_ = std::max(m_.M(ts::JointCode, slot::FrontHeadCylinder),
                           m_.M(ts::JointCode, slot::FlangeCompanion(slot::FrontCoverFlange)));
    if (typeCode(slot::FrontHeadCylinder) == 34.f)
        m_.M(col::OD, slot::FrontTubesheet) = m_.M(col::OD, slot::FrontHeadCylinder);
    fill(1, frontShellAllow, frontTubeCorr, frontJoint_, front_);
    clearOut();
    runFrontTema();
    frontTema = finite(out(rec::RequiredThk));
    m_.M(ts::SinglePassTemaThickness, slot::FrontTshValues) = frontTema;
    work(wk::FrontTemaThickness) = frontTema;
    eFront_ = finite(out(rec::ExtensionCopy));
    m_.M(ts::TemaExtensionThickness, slot::FrontTubesheet) = eFront_;
    write(slot::FrontTubesheet);

    if (calls_.BAFSPC) calls_.BAFSPC(e_, m_.M(col::Thickness, slot::FrontTubesheet));

    const bool analysis = code_ == static_cast<long>(code::DesignCode::Asme) ||
                          code_ == static_cast<long>(code::DesignCode::En13445);
    const bool uIndex = in(in::RearHeadType) == code::tsh::kRearIndexU;
    frontCode = 0.f;
    if (!uIndex && analysis && calls_.TSUFLT) {
        std::int64_t component = slot::FrontTubesheet, flag = 0;
        float t = 0.f;
        calls_.TSUFLT(e_, component, t, flag);
        frontFlag = flag == 1;
        frontCode = finite(t);
    }
    select(1, frontTema, frontCode, eFront_);

    uTube(frontGiven, frontTema, frontCode);
    thickened = thickened_;

    // Rear (floating) tubesheet.
    if (given(slot::RearTubesheet)) {
        rc(rc::CurrentComponent) = static_cast<float>(slot::RearTubesheet);
        const float rearType = typeCode(slot::RearHeadCylinder);
        rear_ = {};
        if (inRange(rearType, 60.f, 69.f) || flangesRead_) {
            rear_ = readFlange(slot::RearCoverFlange, false);
            TshPairs& tp = e_.tshPairs;
            tp.pair(tshpair::GasketDiameter, 2) = rear_.G;
            tp.pair(tshpair::BoltCircle, 2) = rear_.W7;
            tp.pair(tshpair::OperatingBoltLoad, 2) = rear_.loadOperating;
            tp.pair(tshpair::SeatingBoltLoad, 2) = rear_.loadSeating;
            tp.pair(tshpair::GasketArm, 2) = rear_.arm;
        }
        float joint = std::max(m_.M(ts::JointCode, slot::RearHeadCylinder),
                               m_.M(ts::JointCode, slot::FlangeCompanion(slot::RearCoverFlange)));
        if (inRange(rearType, 50.f, 69.f)) joint = 1.f;
        fill(2, rearShellAllow, rearTubeCorr, joint, rear_);
        clearOut();
        if (calls_.V_STAT) calls_.V_STAT(e_);
        rearTema = finite(out(rec::RequiredThk));
        m_.M(ts::SinglePassTemaThickness, slot::RearTshValues) = rearTema;
        const float eRear = finite(out(rec::ExtensionCopy));
        work(wk::RearTemaThickness) = rearTema;
        write(slot::RearTubesheet);
        if (rearType > 40.f && rearType < 50.f && calls_.FLGBLT) {
            // The shell-side design pressure in psi: the run's pressure over its stress
            // factor, whatever unit the design code left the side's pressure cell in.
            const float perInch = rc(rc::LengthUnitsPerInch) > 0.f ? rc(rc::LengthUnitsPerInch) : 1.f;
            const float factor = rc(rc::StressFactor) > 0.f ? rc(rc::StressFactor) : 1.f;
            calls_.FLGBLT(e_, m_.M(col::OD, slot::RearHeadCylinder) / perInch,
                          finite(rc(rc::ShellSideDesignPressure) / factor),
                          m_.M(col::OD, slot::RearTubesheet));
        }
        rearCode = 0.f;
        const bool noDiameter = wTubesheetWithoutDiameter(e_);
        if (noDiameter) {
            hostStatusLine(e_, 1,
                           " V_STSTMA - rear head W: the floating tubesheet outside diameter A "
                           "(input 1081) is not given; no floating tubesheet analysis, the "
                           "tubesheet is not rated");
            rc(rc::CurrentComponent) = static_cast<float>(slot::RearTubesheet);
            // Not rated: its rows print N/D, and its sides are not rated without it.
            noteNotDesigned(e_, slot::RearTubesheet, kWTubesheetDiameterMissing);
        }
        if (analysis && calls_.TSUFLT && !noDiameter) {
            std::int64_t component = slot::RearTubesheet, flag = 0;
            float t = 0.f;
            calls_.TSUFLT(e_, component, t, flag);
            rearFlag = flag == 1;
            rearCode = finite(t);
        }
        if (code_ <= 1) {
            const float frontOwn = frontCode, rearOwn = rearCode;
            if (frontCode > rearCode && !(m_.M(ts::RearTshThkFixed) > 0.f))
                rearCode = frontCode;
            else if (frontCode <= rearCode && !(m_.M(ts::FrontTshThkFixed) > 0.f))
                frontCode = rearCode;
            // The tubesheet made as thick as the other is analysed again at that thickness,
            // as a plate of that thickness is rated: its report pages, result keys and MAWP
            // are those of the plate built, not of the thinner plate its own design found.
            // The stationary tubesheet's run leaves the floating one's record in the result
            // buffer, which the backing-ring rule below reads.
            if (analysis && calls_.TSUFLT && !noDiameter) {
                if (frontOwn > 0.f && frontCode > frontOwn) {
                    const CompRecord kept = e_.store.out;
                    frontFlag = rateAt(slot::FrontTubesheet, frontCode) || frontFlag;
                    e_.store.out = kept;
                    rc(rc::CurrentComponent) = static_cast<float>(slot::RearTubesheet);
                }
                if (rearOwn > 0.f && rearCode > rearOwn)
                    rearFlag = rateAt(slot::RearTubesheet, rearCode) || rearFlag;
            }
        }
        const float ring = typeCode(slot::FloatHeadBackingRing);
        if (ring == 3.f || ring == 4.f) {
            float v = out(rec::ShellShear);
            for (long w = rec::ShellShear + 1; w <= rec::TubeShear + 1; ++w) v = std::max(v, out(w));
            rearTema = std::max(rearTema, finite(v + rc(rc::StartThickness)));
        }
        select(2, rearTema, rearCode, eRear);
        // The rear entries from the cleared result buffer: the temperatures alone.
        clearOut();
        const float tsT = m_.M(cells::general::TubesheetDesignTemp);
        MAWP(e_, static_cast<float>(slot::RearTubesheet), tsT, 0.f, 0.f, tAmb_, 0.f, 0.f);
        MAWP(e_, static_cast<float>(slot::TubeSide), tsT, 0.f, 0.f, tAmb_, 0.f, 0.f);
    }

    m_.M(ts::TemaThickness, slot::FrontTshValues) = frontTema;
    m_.M(ts::TemaThickness, slot::RearTshValues) = rearTema;
    if (e_.run.trace.tracing()) consoleLine(e_, " --- Exit V_STSTMA ---");
    feedback = frontFlag || rearFlag || thickened ? 1 : 0;
}

}  // namespace

namespace {

// The pressures |Pe| at which the shear stress of the governing case of tubesheet k (0
// stationary, 1 floating) reaches its allowable: the corroded plate at the design condition,
// the new plate at the reference temperature and the corroded plate there. 0 where the
// analysis left no shear data.
struct ShearPressures {
    float hot = 0.f, cold = 0.f, corrodedCold = 0.f;
};
ShearPressures floatingShearPressures(const FltTshGovCom& g, long k, float sRef) {
    constexpr float kShearFraction = 0.8f;
    const float tau = g(gov::ShearAllowable + k), S = g(gov::ShearStressLimitS + k);
    UhxShearSection shear{tau,
                          S,
                          g(gov::Ligament + k),
                          g(gov::ShearThickness + k),
                          g(gov::OuterTubeLimit + k),
                          g(gov::ShearDiameter + k),
                          g(gov::ShearOverDL + k) == 1.f};
    ShearPressures p;
    p.hot = uhxShearPressure(shear);
    float tauCold = kShearFraction * sRef;
    if (tau < kShearFraction * S) tauCold = std::min(tauCold, tau);
    shear.allowable = tauCold;
    shear.S = sRef;
    p.corrodedCold = uhxShearPressure(shear);
    shear.h = g(gov::NewShearThickness + k);
    p.cold = uhxShearPressure(shear);
    return p;
}

}  // namespace

// TSMAWP: the maximum allowable pressures of tubesheet `component` (11 or 12) from its
// stored TEMA record, eta S (3 t / (F G))^2 at the design and the ambient condition, and
// from the governing case of the floating-tubesheet analysis: the MAWP P1 = S_k / (B (2 R /
// h)^2) with B = 1.5 F_k / E_k (corroded, hot), the MAP P2 = 1.5 T / (Bn (2 R / hn)^2) with
// Bn = 1.5 Fn / En and hn = h - hg from the same case evaluated again at the new, cold
// condition (new thickness, full groove, Fm of the new plate; scaling the hot corroded
// MAWP by the thickness would keep the corroded groove and Fm, which overstates the MAP);
// under the TEMA rules the TEMA pressures stand in for P1 and P2. A divisor of 0 or less
// enters nothing of its rule.
void TSMAWP(Engine& e, float given, float total, float tubeAllow, float shellAllow,
            float component) {
    const long comp = toInt(component);
    if (comp != slot::FrontTubesheet && comp != slot::RearTubesheet) return;
    // A W tubesheet the analysis could not take is not rated: it enters nothing, and its
    // row prints no pressure (Error 3081 names the missing diameter).
    if (comp == slot::RearTubesheet && wTubesheetWithoutDiameter(e)) return;
    MasterArray& m = e.master;
    float tNet = total - tubeAllow - shellAllow;
    float tTot = total;
    if (given > 0.f) {
        tNet = given;
        tTot = given + tubeAllow + shellAllow;
    }
    std::int64_t status = 0;
    DSKIO(e, compstore::Read, compstore::FromOut, kRecords, comp, status);
    auto& r = e.store.in;
    const float sel = r(rec::Configuration);
    const float tsco = m.M(cells::general::TubesheetCodeSel);
    const float eta = r(rec::LigamentEfficiency);
    auto enter = [&](long entry, float p1, float p2) {
        MAWP(e, static_cast<float>(entry), r(rec::DesignTemp), r(rec::Allowable), finite(p1),
             r(rec::AmbientTemp), r(rec::AmbientAllowable), finite(p2));
    };
    auto bending = [&](float s, float t, float fg) { return eta * s * sq(3.f * t / fg); };
    if (sel == 0.f || (sel == 1.f && tsco == 2.f)) {
        float g = r(rec::LargerGasketDiameter);
        if (!(g > 0.f))
            g = std::min({r(rec::ShellG), r(rec::ShellG + 1), r(rec::ChannelG),
                          r(rec::ChannelG + 1)});
        const float fg = r(rec::LargerF) * g;
        if (fg > 0.f) {
            r(rec::MawpDesign) = finite(bending(r(rec::Allowable), tNet, fg));
            r(rec::MawpAmbient) = finite(bending(r(rec::AmbientAllowable), tTot, fg));
            enter(slot::FrontTubesheet, r(rec::MawpDesign), r(rec::MawpAmbient));
            enter(slot::ShellSide, r(rec::MawpDesign), r(rec::MawpAmbient));
        }
    } else if (sel > 1.f) {
        const float fg = r(rec::FloatingUnity) * r(rec::FloatingLargestG);
        if (fg > 0.f) {
            r(rec::MawpDesign) = finite(bending(r(rec::FloatingAllowable), tNet, fg));
            r(rec::MawpAmbient) = finite(bending(r(rec::FloatingAmbientAllowable), tTot, fg));
            enter(slot::RearTubesheet, r(rec::MawpDesign), r(rec::MawpAmbient));
            enter(slot::TubeSide, r(rec::MawpDesign), r(rec::MawpAmbient));
        }
    }

    // Under the TEMA rules (TSCO 2) the tubesheet's own entries carry the TEMA pressures
    // in any case, also when no floating-tubesheet analysis ran (the driver runs none
    // under them): there is nothing to divide.
    const auto enterOwn = [&](float p1, float p2) {
        enter(comp, p1, p2);
        enter(comp == slot::FrontTubesheet ? slot::ShellSide : slot::TubeSide, p1, p2);
    };
    if (tsco == 2.f) {
        enterOwn(r(rec::MawpDesign), r(rec::MawpAmbient));
        return;
    }

    // The governing case of the floating-tubesheet analysis.
    const auto& g = e.uhx.floating.gov;
    const long k = comp - slot::FrontTubesheet;  // 0 tubesheet 1, 1 tubesheet 2
    const float ek = g(gov::Stiffness + k), fk = g(gov::BendingFactor + k);
    const float sk = g(gov::BendingAllowable + k), radius = g(gov::Radius);
    const float h = g(gov::TshThickness + k);
    if (!(ek > 0.f && fk > 0.f && sk > 0.f && radius > 0.f && h > 0.f)) return;
    const float b = 1.5f * fk / ek;
    // S at the reference temperature of this tubesheet's own material (the shared word
    // holds the last analysed tubesheet's).
    const float sRef = g(gov::RefAllowable + k) > 0.f ? g(gov::RefAllowable + k)
                                                       : g(gov::AllowableAtRef);
    const float en = g(gov::NewStiffness + k), fn = g(gov::NewBendingFactor + k);
    const float hn = g(gov::NewTshThickness + k);
    // The plate carries the smaller of the bending and the shear pressure: |Pe| where
    // tau = (1/(4 mu)) (D/h) |Pe| of the analysis reaches its allowable, the corroded plate
    // at the design condition, the new plate (h with both allowances) with 0.8 S at the
    // reference temperature, or the yield limit of the design condition when that is lower.
    const ShearPressures shear = floatingShearPressures(g, k, sRef);
    const auto smaller = [](float bending, float shear) {
        return shear > 0.f && bending > 0.f ? std::min(bending, shear) : bending;
    };
    const float p1Formula = smaller(sk / (b * sq(2.f * radius / h)), shear.hot);
    // The new plate rated by its own case: its thicker plate stiffens it against the tubes
    // (Xa falls, Fm rises) and its deeper plate lowers the expanded share (mu* falls), so
    // that the rule alone may rate it below the corroded plate; the new plate holds the
    // corroded one, whose bending (the MAWP's rule with the allowable at the reference
    // temperature; the design temperature's where that S is not known) and shear there are
    // its least.
    const float sDesign = g(gov::ShearStressLimitS + k);
    const float skRef = !(sRef > 0.f) ? 0.f : sDesign > 0.f ? sk * sRef / sDesign : sk;
    const float corrodedCold = smaller(skRef / (b * sq(2.f * radius / h)), shear.corrodedCold);
    const float p2Formula = NewPartPressure(
        smaller(en > 0.f && fn > 0.f && hn > 0.f
                    ? 1.5f * sRef / (1.5f * fn / en * sq(2.f * radius / hn))
                    : 0.f,
                shear.cold),
        corrodedCold);
    float p1 = p1Formula, p2 = p2Formula;
    if (inputCell(e, in::RearHeadType) == code::tsh::kRearIndexW) {
        const float ps = g(gov::ShellPressure), pt = g(gov::TubePressure);
        const float den = 1.f - sq(g(gov::DiameterRatio + k));
        auto below = [&](float p) { return p < ps || p < pt; };
        for (auto [p, formula, tema] : {std::tuple<float*, float, float>{&p1, p1Formula,
                                                                        r(rec::MawpDesign)},
                                        std::tuple<float*, float, float>{&p2, p2Formula,
                                                                        r(rec::MawpAmbient)}}) {
            if (!below(*p)) continue;
            *p = tema;
            if (!below(*p)) continue;
            if (!(std::fabs(den) >= kMinFallbackDivisor)) return;
            *p = std::fabs(formula / den);
        }
    }
    enterOwn(p1, p2);
}

RemovableCalls removableCalls() {
    RemovableCalls c;
    c.V_STAT = [](Engine& e) { V_STAT(e); };
    c.V_STATplate = [](Engine& e, std::int64_t p) { V_STAT(e, p); };
    c.BAFSPC = [](Engine& e, float t) {
        if (e.tubesheets.baffleSpacing) e.tubesheets.baffleSpacing(e, t);
    };
    c.TSUFLT = [](Engine& e, std::int64_t& comp, float& t, std::int64_t& flag) {
        TSUFLT(e, comp, t, flag);
    };
    c.V_UTSHT = [](Engine& e, UTubeArgs& a) {
        V_UTSHT(e, a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), a(9), a(10), a(11), a(12),
                a(13), a(14), a(15), a(16), a(17), a(18), a(19), a(20), a(21), a(22), a(23),
                a(24), a(25), a(26), a(27), a(28), a(29), a(30), a(31), a(32), a(33), a(34),
                a(35), a(36), a(37), a(38), a(39));
    };
    c.FLGBLT = [](Engine& e, float diameterIn, float pressurePsi, float& tshOD) {
        FLGBLT(e, diameterIn, pressurePsi, tshOD);
    };
    c.TSCUTB = TSCUTB;
    c.TSCFLT = TSCFLT;
    return c;
}

void removableTubesheets(Engine& e, float frontGiven, float frontShellAllow, float frontTubeCorr,
                         float /*rearGiven*/, float rearShellAllow, float rearTubeCorr,
                         float& frontTema, float& rearTema, float& frontCode, float& rearCode,
                         std::int64_t& feedback, const RemovableCalls& calls) {
    RemovableDriver(e, calls).run(frontGiven, frontShellAllow, frontTubeCorr, rearShellAllow,
                                  rearTubeCorr, frontTema, rearTema, frontCode, rearCode,
                                  feedback);
}

void V_STSTMA(Engine& e, float frontGiven, float frontShellAllow, float frontTubeCorr,
              float rearGiven, float rearShellAllow, float rearTubeCorr, float& frontTema,
              float& rearTema, float& frontCode, float& rearCode, std::int64_t& feedback) {
    removableTubesheets(e, frontGiven, frontShellAllow, frontTubeCorr, rearGiven, rearShellAllow,
                        rearTubeCorr, frontTema, rearTema, frontCode, rearCode, feedback,
                        removableCalls());
}

}  // namespace kalvo
