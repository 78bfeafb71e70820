// Pressure stress indices of a radial nozzle in a cylindrical shell under internal pressure.
// With q = dm / Dm, r = t / T and lambda = q sqrt(Dm / T):
//   K1 = (2 + 2 q^1.5 r^0.5 + 1.25 lambda) / (1 + q^0.5 r^1.5),  K1 <= 2.95 T / tr,
//   K2 = ((c1 r^2 + 228 r q + c2) lambda + 155) / (108 lambda^2 + (228 q^2 + 228) lambda + 152),
//        K2 >= (0.005 lambda + 0.93) tr / T,
// with c1 = 54, c2 = 318 for r > 1, else c1 = 162, c2 = 210. The method covers a bore up to
// 24 in, Rm / T up to 250 (100 when q > 0.5), materials of yield-to-tensile ratio up to 0.8
// within their temperature limits, and the weld details of the sketches it lists.

#include "nozzles/nzstix.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/matnotes.h"
#include "materials/pipesize.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace nz = cells::nozzle;
namespace hw = nozrec::part;
namespace item = nozrec::stix;

constexpr std::array<std::string_view, 16> kSketchLabels = {
    "(c)", "(c)",      "(a)", "(a)", "(b)", "(a-1)", "(a-1)(c)", "(c)",
    "(d)", "(e)",      "(h)", "(i)", "(j)", "(k)",   "(q)",      "(s)"};
constexpr std::array<std::string_view, 12> kAllowedSketches = {
    "(a)", "(b)", "(c)", "(d)", "(e)", "(f-1)", "(f-2)", "(f-3)", "(f-4)", "(g)", "(x-1)", "(y-1)"};

constexpr float kMaxRatio = 0.8f;    // yield over tensile strength
constexpr float kMaxBore = 24.f;     // nozzle inside diameter, in
constexpr float kWideRatio = 0.5f;   // dm / Dm above it: the tighter Rm / T limit
constexpr float kWideLimit = 100.f;  // limits of Rm / T
constexpr float kNarrowLimit = 250.f;
constexpr float kPipeStep = 0.001f;  // the next listed wall must exceed t by this
constexpr float kNoWall = 9999.f;    // the pipe table's marker: no thicker listed wall
constexpr std::int64_t kFirstScheduleList = 1;

// The host of the method: the shell (the kettle cylinder counts as the shell), the front
// and rear head cylinders and the shell cover cylinder; 0 for any other.
long indexHost(float cell) {
    long h = toInt(cell);
    if (h == slot::KettleCylinder) h = slot::Shell;
    return h >= slot::Shell && h <= slot::ShellCoverCylinder ? h : 0;
}

class StressIndices {
  public:
    StressIndices(Engine& e, const StressIndexArgs& a) : e_(e), a_(a) {}
    void run();

  private:
    float& out(long i) { return e_.store.out(nozrec::StressIndexItem(i)); }
    bool materialsQualify(long host, float Td);
    // One evaluation at the present t; false when the geometry or detail leaves the method.
    bool evaluate();
    // The next wall; false when the raise ends.
    bool raise();

    Engine& e_;
    const StressIndexArgs& a_;
    float T_ = 0.f, t_ = 0.f, Dm_ = 0.f, do_ = 0.f;
    float K1_ = 0.f, K2_ = 0.f, limit1_ = 0.f, limit2_ = 0.f;
    bool fails1_ = false, fails2_ = false;
};

bool StressIndices::materialsQualify(long host, float Td) {
    const MasterArray& m = e_.master;
    const NoteStrengths& ns = e_.materials.noteStrengths;
    const MaterialNotes hostNotes = MATNOT(e_, m.M(col::Material, host), 0.f, Td);
    out(item::HostTempLimit) = hostNotes.temperatureLimit;
    out(item::LastTempLimit) = hostNotes.temperatureLimit;
    out(item::HostYield) = ns.yield;
    out(item::HostTensile) = ns.tensile;
    out(item::HostRatio) = ns.ratio;
    if (Td > hostNotes.temperatureLimit) return false;
    const MaterialNotes nozzleNotes = MATNOT(e_, m.M(col::Material, a_.nozzle), 0.f, Td);
    out(item::NozzleTempLimit) = nozzleNotes.temperatureLimit;
    out(item::LastTempLimit) = nozzleNotes.temperatureLimit;
    out(item::NozzleYield) = ns.yield;
    out(item::NozzleTensile) = ns.tensile;
    out(item::NozzleRatio) = ns.ratio;
    if (Td > nozzleNotes.temperatureLimit) return false;
    return out(item::HostRatio) <= kMaxRatio && out(item::NozzleRatio) <= kMaxRatio;
}

bool StressIndices::evaluate() {
    const float dm = do_ - t_;
    if (!(dm > 0.f) || !(t_ > 0.f)) return false;  // no bore left
    const float q = dm / Dm_;
    const float lambda = q * std::sqrt(Dm_ / T_);
    const float rmT = 0.5f * Dm_ / T_;
    const float rmLimit = q > kWideRatio ? kWideLimit : kNarrowLimit;
    if (rmT > rmLimit) return false;
    if (a_.radialOffset > 0.f) return false;
    FixedText<8> label;
    std::int64_t allowed = 0;
    NZSKET(toInt(a_.attachmentType, -1), label, 1, allowed);
    if (allowed != 1) return false;

    const float r = t_ / T_;
    K1_ = (2.f + 2.f * std::pow(q, 1.5f) * std::sqrt(r) + 1.25f * lambda) /
          (1.f + std::sqrt(q) * std::pow(r, 1.5f));
    limit1_ = 2.95f * T_ / a_.required;
    const float c1 = r > 1.f ? 54.f : 162.f;
    const float c2 = r > 1.f ? 318.f : 210.f;
    K2_ = ((c1 * r * r + 228.f * r * q + c2) * lambda + 155.f) /
          (108.f * lambda * lambda + (228.f * q * q + 228.f) * lambda + 152.f);
    limit2_ = (0.005f * lambda + 0.93f) * a_.required / T_;
    if (!std::isfinite(K1_) || !std::isfinite(K2_) || !std::isfinite(limit1_) ||
        !std::isfinite(limit2_))
        return false;

    const MasterArray& m = e_.master;
    out(item::HostOD) = m.M(col::OD, indexHost(m.M(nz::Host, a_.nozzle)));
    out(item::HostID) = m.M(col::ID, indexHost(m.M(nz::Host, a_.nozzle)));
    out(item::HostThk) = T_;
    out(item::NozzleThk) = t_;
    out(item::NozzleOD) = do_;
    out(item::NozzleID) = do_ - 2.f * t_;
    out(item::Lambda) = lambda;
    out(item::NozzleDecay) = 0.5f * std::sqrt(dm * t_);
    out(item::Index1) = K1_;
    out(item::Index2) = K2_;
    out(item::RadiusRatio) = rmT;
    out(item::HostDecay) = 1.8f * std::sqrt(Dm_ * T_);
    out(item::HostMeanDiameter) = Dm_;
    out(item::NozzleMeanDiameter) = dm;
    out(item::Projection) = m.M(nz::NeckStandardProjection, a_.nozzle);
    out(item::Required) = a_.required;
    out(item::DiameterRatio) = q;
    out(item::SlenderRatio) = Dm_ / T_;
    out(item::Limit1) = limit1_;
    out(item::Limit2) = limit2_;
    out(item::C1) = c1;
    out(item::C2) = c2;
    out(item::RadiusRatioLimit) = rmLimit;
    out(item::ThicknessRatio) = r;
    fails1_ = K1_ > limit1_;
    fails2_ = K2_ < limit2_;
    return true;
}

bool StressIndices::raise() {
    if (a_.materialClass > static_cast<float>(code::kLastPipeClass)) {
        const float step = e_.run.rc(rc::LengthStep);
        if (!(step > 0.f)) return false;
        t_ += step;
        return true;
    }
    float od = 0.f;
    std::int64_t size = 0;
    PIPSIZ(e_, do_, 1, od, size);
    const float wanted = t_ + kPipeStep;
    float wall = wanted;
    V_PIPSC(e_, kFirstScheduleList, size, 0, wanted, wall);
    // The listed wall that answers is the required one (no admissible wall) or the marker
    // of no thicker wall: t stays at the thickest listed wall it has reached.
    if (wall == wanted || !(wall < kNoWall) || !(wall > t_)) return false;
    t_ = wall;
    return true;
}

void StressIndices::run() {
    const MasterArray& m = e_.master;
    const long host = indexHost(m.M(nz::Host, a_.nozzle));
    if (host == 0 || a_.large) return;
    const bool tubeSide = host == slot::FrontCylinder || host == slot::RearCylinder;
    const float Td = m.M(cells::side::DesignTemp, tubeSide ? slot::TubeSide : slot::ShellSide);
    out(item::DesignTemp) = Td;
    if (!materialsQualify(host, Td)) return;

    const PartRecord& H = *a_.host;
    const PartRecord& K = *a_.neck;
    T_ = m.M(col::Thickness, host) > 0.f ? m.M(col::Thickness, host) : H(hw::Thickness);
    t_ = m.M(col::Thickness, a_.nozzle) > 0.f ? m.M(col::Thickness, a_.nozzle) : K(hw::Thickness);
    const float Do = m.M(col::OD, host);
    Dm_ = Do > 0.f ? Do - T_ : m.M(col::ID, host) + T_;
    do_ = m.M(col::OD, a_.nozzle);
    if (!(a_.required > 0.f) || !(T_ > 0.f) || !(t_ > 0.f) || !(Dm_ > 0.f)) return;
    if (!std::isfinite(a_.required) || !std::isfinite(T_) || !std::isfinite(t_) ||
        !std::isfinite(Dm_) || !std::isfinite(do_))
        return;
    if (do_ - 2.f * t_ > kMaxBore * e_.run.rc(rc::LengthUnitsPerInch)) return;

    const bool keepWall = m.M(nz::NeckThicknessAsGiven, a_.nozzle) > 0.f;
    for (int raises = 0;; ++raises) {
        if (!evaluate()) return;
        if (keepWall || (!fails1_ && !fails2_)) break;
        if (raises >= kMaxIndexRaises || !raise()) break;
    }
    if (fails1_)
        PUTMSG(e_, code::msgno::StressIndex1AboveLimit, msg::Warning, 0, 0, 0, limit1_, K1_);
    if (fails2_)
        PUTMSG(e_, code::msgno::StressIndex2BelowLimit, msg::Warning, 0, 0, 0, limit2_, K2_);
    if (!fails1_ || !fails2_) e_.master.M(nz::StressIndexAccepted, a_.nozzle) = 1.f;
}

}  // namespace

void NZSKET(std::int64_t type, FixedText<8>& label, std::int64_t checkRequest,
            std::int64_t& allowed) {
    const bool known = type >= 0 && type < static_cast<std::int64_t>(kSketchLabels.size());
    if (known) label.assign(kSketchLabels[static_cast<std::size_t>(type)]);
    if (checkRequest != 1) return;
    allowed = 0;
    if (!known) return;
    for (std::string_view s : kAllowedSketches)
        if (FixedText<8>(s).view() == label.view()) allowed = 1;
}

void NZSTIX(Engine& e, const StressIndexArgs& a) {
    if (a.host == nullptr || a.neck == nullptr) return;
    if (a.nozzle < 1 || a.nozzle > MasterArray::kSlots) return;
    StressIndices(e, a).run();
}

}  // namespace kalvo
