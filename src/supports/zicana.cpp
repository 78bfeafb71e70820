// The Zick analysis driver of a horizontal unit on two saddles. The saddles stand at A1
// from the front end and A2 from the rear end of the shell; the positions M(6,47) and
// M(6,48) are measured from the front tubesheet face, k ahead of the front end (the
// tubesheet thickness and the front shell flange allowances), so that
// M(6,47) = A1 + k and M(6,48) = L + k - A2.

#include "supports/zicana.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/flange.h"
#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/support.h"
#include "core/slots.h"
#include "core/tubesheet_made.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/textutil.h"
#include "supports/records.h"
#include "supports/steps.h"

namespace kalvo {
namespace {

namespace sup = cells::supports;
namespace noz = cells::nozzle;
namespace cyl = cells::cylinder;
namespace gen = cells::general;

using code::ExchangerKind;
using code::NozzleLocation;

constexpr float kBottom = 180.f;  // angular position of a nozzle at the bottom, degrees
// Nozzles along the shell (location codes 3 to 7) take part in the clearance of the
// saddles; from the middle (5) on a nozzle belongs to the rear half.
constexpr float kShellNozzleFirst = code::real(NozzleLocation::ShellFrontEnd) - 0.5f;
constexpr float kShellNozzleLast = code::real(NozzleLocation::ShellRearEnd) + 0.5f;
constexpr float kRearHalf = code::real(NozzleLocation::ShellMiddle);
constexpr float kClearanceInches = 3.f;  // least gap between a saddle and a nozzle, in
// The records of the shell and the heads copied for the analysis, in bytes.
constexpr std::int64_t kRecordBytes = 4 * kZickRecordSize;
constexpr std::int32_t kClearedOut = 500;  // words of CompRecOut cleared before the analysis

bool isOneOf(float value, const auto& codes) {
    return std::any_of(std::begin(codes), std::end(codes),
                       [value](long c) { return value == static_cast<float>(c); });
}

class ZickDriver {
public:
    ZickDriver(Engine& e, const ZickRoutines& calls) : e_(e), m_(e.master), calls_(calls) {}

    void run() {
        const std::array<std::int64_t, 2> flags{};
        status(" V_ZICANA - Entering the Zick analysis");
        endNozzles();
        if (code::is(m_.M(gen::Orientation), code::Orientation::Vertical) ||
            m_.M(col::Material, slot::FirstSupport) == 0.f ||
            m_.M(col::Material, slot::FirstSupport + 1) == 0.f)
            return;
        saddleWidths();
        shellLength();
        if (!(length_ > 0.f) || !std::isfinite(length_)) {
            status(" V_ZICANA - no shell length: no Zick analysis");
            return;
        }
        offset_ = tubesheet_made::total(m_, slot::FrontTubesheet) +
                  m_.M(col::Thickness, slot::FrontShellFlange) +
                  m_.M(cells::flange::Value8, slot::FrontShellFlange);
        follow_ = m_.M(sup::SupportsFollowSwitch) > 0.f ||
                  m_.M(sup::HorizontalSupport) == static_cast<float>(code::kSupportsFollowType);
        saddle1();
        saddle2();
        leastDistances();
        if (m_.M(gen::Orientation) <= code::real(code::Orientation::Horizontal)) clearances();
        endData();
        analysis(flags);
    }

private:
    void status(const std::string& text) { hostStatusLine(e_, kZickStatusLevel, text); }
    float input(long id) const { return e_.input.cell(id); }
    float& position(long s) { return m_.M(sup::Distance, s); }
    float kind() const { return m_.M(gen::ExchangerKind); }

    // The largest outside diameter of a nozzle's neck, dome part, flange and pad.
    float largestDiameter(long n) const {
        return std::max({m_.M(col::OD, slot::NozzleNeck(n)), m_.M(col::OD, slot::NozzleDome(n)),
                         m_.M(col::OD, slot::NozzleFlange(n)), m_.M(col::OD, slot::NozzlePad(n))});
    }

    // The clearance diameters of the bottom nozzles at the front end (CF) and the rear end
    // (CR) of the shell, of a nozzle unless the user placed that saddle; a later nozzle
    // replaces an earlier one, and a shell fitting at that end replaces both.
    void endNozzles() {
        const bool frontGiven =
            input(in::SaddleADistance) > 0.f || input(in::SaddleAEndDistance) > 0.f;
        const bool rearGiven =
            input(in::SaddleBDistance) > 0.f || input(in::SaddleBEndDistance) > 0.f;
        const bool uTube = code::is(input(in::RearHeadType), code::RearHead::U);
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long s = slot::NozzleNeck(n);
            if (m_.M(noz::NozzleAngle, s) != kBottom) continue;
            const float location = m_.M(noz::NozzleLocation, s);
            if (code::is(location, NozzleLocation::ShellFrontEnd) && !frontGiven)
                front_ = largestDiameter(n);
            const bool rearEnd = code::is(location, NozzleLocation::ShellRearEnd) ||
                                 (code::is(location, NozzleLocation::RearHead) && uTube);
            if (rearEnd && !rearGiven) rear_ = largestDiameter(n);
        }
        const auto fitting = [&](long s, NozzleLocation at, float& diameter) {
            if (m_.M(col::Material, s) > 0.f &&
                code::is(m_.M(cells::expjoint::Location, s), at))
                diameter = m_.M(cells::expjoint::Value9, s);
        };
        fitting(slot::FirstJacket, NozzleLocation::ShellFrontEnd, front_);
        fitting(slot::SecondJacket, NozzleLocation::ShellRearEnd, rear_);
    }

    // The base plate cut inside the shell, the least end distance Amin (half the saddle or
    // wear plate width and the standard margin) and the copies the later steps read.
    void saddleWidths() {
        const float shellType = m_.M(cyl::ShellType);
        const bool onKettle = shellType >= static_cast<float>(code::kKettleShellFirst) &&
                              shellType <= static_cast<float>(code::kKettleOnCylinderLast);
        const float ds = m_.M(col::OD, onKettle ? slot::KettleCylinder : slot::Shell);
        // A shell without a diameter leaves the base plate as it is.
        if (ds > 0.f && m_.M(sup::SaddleBaseWidth) >= ds)
            m_.M(sup::SaddleBaseWidth) = ds - e_.run.rc(rc::LengthStep);
        width_ = m_.M(sup::BasePlateDepth);
        const float margin = e_.run.rc(rc::PadMargin);
        aMin_ = width_ / 2.f + margin;
        const float wear = std::max(m_.M(sup::SaddleCheckValue), m_.M(sup::SaddleCheckLimit));
        if (wear > width_) aMin_ = wear / 2.f + margin;
        m_.M(sup::SaddleAngleCopy) = m_.M(sup::SaddleAngle);
        m_.M(sup::SaddleBaseWidthCopy) = m_.M(sup::SaddleBaseWidth);
    }

    // The shell length L between the points A1 and A2 are measured from.
    void shellLength() {
        length_ = m_.M(cyl::AxialLength, slot::Shell);
        const float faces = m_.M(cyl::AxialLength, slot::RearTubesheet) -
                            tubesheet_made::total(m_, slot::FrontTubesheet);
        if (code::is(kind(), ExchangerKind::Kettle))
            length_ = faces - m_.M(cyl::AxialLength, slot::ShellCover);
        else if (m_.M(cyl::ShellType) == static_cast<float>(code::kKettleShellCode60))
            length_ = faces - tubesheet_made::total(m_, slot::RearTubesheet);
    }

    // Supports 3 and 4 take the positions of supports 1 and 2 where the arrangement asks.
    void copyTo(long s, long from) {
        if (follow_ && position(s) > 0.f) position(s) = position(from);
    }
    void setA1(float a1) {
        a1_ = a1;
        position(slot::FirstSupport) = a1_ + offset_;
    }
    void setA2(float a2) {
        a2_ = a2;
        position(slot::FirstSupport + 1) = length_ + offset_ - a2_;
    }

    // Saddle 1: clear of a bottom front nozzle (twice its diameter), else twice Amin; a
    // given A1 wins over both and a given position over everything.
    void saddle1() {
        const long s = slot::FirstSupport;
        a1_ = position(s) - offset_;
        if (front_ > 0.f) {
            setA1(2.f * front_);
            copyTo(s + 2, s);
        } else {
            setA1(2.f * aMin_);
        }
        if (input(in::SaddleAEndDistance) > 0.f) {
            setA1(input(in::SaddleAEndDistance));
            copyTo(s + 2, s);
        }
        if (input(in::SaddleADistance) > 0.f) {
            position(s) = input(in::SaddleADistance);
            a1_ = position(s) - offset_;
        }
    }

    // Saddle 2 the same from the rear end.
    void saddle2() {
        const long s = slot::FirstSupport + 1;
        a2_ = length_ + offset_ - position(s);
        if (rear_ > 0.f) {
            setA2(2.f * rear_);
            copyTo(s + 2, s);
        } else if (input(in::SaddleBDistance) <= 0.f) {
            setA2(2.f * aMin_);
        }
        if (input(in::SaddleBEndDistance) > 0.f) {
            setA2(input(in::SaddleBEndDistance));
            copyTo(s + 2, s);
        }
        if (input(in::SaddleBDistance) > 0.f) {
            position(s) = input(in::SaddleBDistance);
            a2_ = length_ + offset_ - position(s);
            copyTo(s + 2, s);
        }
    }

    // No saddle stands nearer its end than Amin.
    void leastDistances() {
        const long s = slot::FirstSupport;
        if (a1_ < aMin_) {
            setA1(aMin_);
            copyTo(s + 2, s);
        }
        if (a2_ < aMin_) {
            setA2(aMin_);
            copyTo(s + 3, s + 1);
        }
    }

    // Each support moves in steps of half an inch until a bottom nozzle on the shell at its
    // angle lies 3 in clear of it: forward when the nozzle is at or behind it, back when
    // the nozzle is ahead. The clearance width of a shell nozzle is the end nozzle diameter
    // of its half of the shell. Only the positions move, never past the shell ends.
    void clearances() {
        const float inch = e_.run.rc(rc::LengthUnitsPerInch);
        if (!(inch > 0.f)) return;
        for (long s = slot::FirstSupport; s <= slot::LastSupport; ++s) {
            if (!(m_.M(col::Material, s) > 0.f)) continue;
            for (long n = 1; n <= slot::kNozzles; ++n) {
                const long z = slot::NozzleNeck(n);
                const float location = m_.M(noz::NozzleLocation, z);
                if (!(m_.M(col::Material, z) > 0.f) || location < kShellNozzleFirst ||
                    location > kShellNozzleLast ||
                    m_.M(noz::NozzleAngle, z) != m_.M(sup::Angle, s))
                    continue;
                clearOf(s, n, location >= kRearHalf ? rear_ : front_, inch);
            }
        }
    }

    void clearOf(long s, long n, float d, float inch) {
        const float nozzle = m_.M(noz::AxialLocation, slot::NozzleNeck(n));
        const float gap = kClearanceInches * inch;
        const float step = inch / 2.f;
        const float half = width_ / 2.f;
        float& at = position(s);
        const bool forward = nozzle >= at;
        const float end = forward ? offset_ : length_ + offset_;
        for (int moves = 0; moves < kMaxClearanceMoves; ++moves) {
            const float clear = forward ? (nozzle - d / 2.f) - (at + half)
                                        : (at - half) - (nozzle + d / 2.f);
            if (!(clear < gap)) return;
            const float next = forward ? at - step : at + step;
            if (forward ? next < end : next > end) {
                if (forward ? at > end : at < end) at = end;
                break;
            }
            at = next;
        }
        status(" V_ZICANA - support " + std::to_string(s) + " stops at the shell end short of " +
               "its clearance from nozzle " + std::to_string(slot::NozzleNeck(n)));
    }

    // The depths and type codes of the two ends the analysis takes. The front end keeps
    // its values from the call before where no rule sets them.
    void endData() {
        float& typeA = e_.supports.zickFrontEndType;
        float& depthA = e_.supports.zickFrontEndDepth;
        const float rearType = m_.M(cyl::RearHeadType);
        if (isOneOf(rearType, code::kUTubeRearTypes)) typeA = code::kZickEndUTube;
        const bool pullThrough = rearType >= static_cast<float>(code::kPullThroughRearFirst) &&
                                 rearType <= static_cast<float>(code::kPullThroughRearLast) &&
                                 rearType == std::trunc(rearType);
        if (m_.M(cyl::ShellType) == static_cast<float>(code::kKettleShellCode60) &&
            !code::is(kind(), ExchangerKind::FixedTubesheets) &&
            !code::is(kind(), ExchangerKind::FloatingHead) && !pullThrough)
            typeA = code::kZickEndKettle;
        depthB_ = std::max(m_.M(cyl::AxialLength, slot::ShellCover), 0.f);
        typeB_ = std::max(m_.M(col::TypeCode, slot::ShellCover) - 1.f, 0.f);
        if (rearType <= static_cast<float>(code::kPullThroughRearLast)) typeB_ = 0.f;
        if (code::is(kind(), ExchangerKind::NoBundle)) {
            depthA = m_.M(cells::cover::Depth, slot::FrontCover);
            typeA = std::max(m_.M(col::TypeCode, slot::FrontCover) - 1.f, 0.f);
            depthB_ = m_.M(cells::cover::Depth, slot::RearCover);
            typeB_ = std::max(m_.M(col::TypeCode, slot::RearCover) - 1.f, 0.f);
        }
        if (code::is(kind(), ExchangerKind::FloatingHead)) depthA = depthB_ = 0.f;
    }

    // The first words of a stored record (a record never stored reads as zeros).
    std::array<float, kZickRecordSize> record(long key) {
        std::int64_t status = compstore::Done;
        DSKIO(e_, compstore::Read, 0, 0, key, status);
        std::array<float, kZickRecordSize> words{};
        MOVEW(kRecordBytes, std::span<const float>(e_.store.in.data(), e_.store.in.size()), 1,
              words, 1);
        return words;
    }

    // The stress analysis of the shell on its saddles, stored as record 1 of the support
    // record.
    void analysis(const std::array<std::int64_t, 2>& flags) {
        const bool kettleShell =
            code::is(kind(), ExchangerKind::Kettle) ||
            (code::is(kind(), ExchangerKind::FixedTubesheets) &&
             m_.M(cyl::ShellType) == static_cast<float>(code::kKettleShellCode60));
        const auto shell = record(kettleShell ? slot::KettleCylinder : slot::Shell);
        const auto endA = record(slot::FrontCover);
        const auto endB = record(m_.M(col::Material, slot::ShellCover) > 0.f ? slot::ShellCover
                                                                           : slot::RearCover);
        FILLI(std::span<float>(e_.store.out.data(), e_.store.out.size()), kClearedOut, 0.f);
        float q1 = 0.f;
        float q2 = 0.f;
        calls_.analysis(e_, shell, endA, endB, e_.run.rc(rc::ShellSideDesignPressure),
                        m_.M(cells::side::ShellSideDesignTemp), length_, m_.M(sup::SaddleAngle),
                        width_, m_.M(sup::WearPlate), a1_, a2_, q1, q2,
                        m_.M(sup::WeighedTotal), e_.supports.zickYield, 0.f,
                        e_.supports.zickFrontEndDepth, depthB_, e_.supports.zickFrontEndType,
                        typeB_, flags);
        // The saddle loads (a load given in the input included) for the saddle sizing and
        // the Division 2 saddle analysis, which read them from the master cells.
        m_.M(sup::SaddleLoad1) = q1;
        m_.M(sup::SaddleLoad2) = q2;
        // The saddle distances from the ends of the shell length the analysis took, for the
        // Division 2 saddle analysis.
        m_.M(sup::SaddleEnd1) = a1_;
        m_.M(sup::SaddleEnd2) = a2_;
        storeSupportRecord(e_, compstore::FromOut, suprec::HorizontalRecords);
    }

    Engine& e_;
    MasterArray& m_;
    const ZickRoutines& calls_;
    float front_ = 0.f;   // CF: clearance diameter of the bottom nozzle at the front end
    float rear_ = 0.f;    // CR: the same at the rear end
    float width_ = 0.f;   // saddle width b
    float aMin_ = 0.f;    // least distance of a saddle from its end
    float length_ = 0.f;  // L
    float offset_ = 0.f;  // k
    bool follow_ = false;  // supports 3 and 4 follow supports 1 and 2
    float a1_ = 0.f;
    float a2_ = 0.f;
    float depthB_ = 0.f;
    float typeB_ = 0.f;
};

}  // namespace

void V_ZICANA(Engine& e, const ZickRoutines& calls) { ZickDriver(e, calls).run(); }

void V_ZICANA(Engine& e) { V_ZICANA(e, ZickRoutines{}); }

}  // namespace kalvo
