// Default saddle dimensions of a horizontal unit. The rules are stated in inches: the
// diameters are taken in inches (f = 25.4 job units per inch in SI and metric runs, 1 in
// US runs) and the lengths go back to the job's units with f.

#include "supports/supdim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/supports.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/trace.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "supports/steps.h"

namespace kalvo {
namespace {

namespace sup = cells::supports;

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kMmPerInch = 25.4f;
constexpr float kLeastAngle = 100.f;    // degrees: a given base plate is widened to it
constexpr float kDefaultAngle = 120.f;  // degrees: contact angle when none is given
constexpr float kBoltSpacingRatio = 0.666f;
constexpr float kStandardAllowanceMm = 150.f;  // height allowance of design code 3, mm
constexpr float kAllowanceInches = 6.f;        // height allowance of the other codes, in

bool isKettleShell(float shellType) {
    return shellType >= static_cast<float>(code::kKettleShellFirst) &&
           shellType <= static_cast<float>(code::kKettleShellLast);
}

bool isOneOf(float value, const std::array<long, 2>& codes) {
    return std::any_of(codes.begin(), codes.end(),
                       [value](long c) { return value == static_cast<float>(c); });
}

// Contact angle in degrees of a saddle of chord `width` on a circle of diameter `span`:
// 2 asin(width / span). A chord wider than the circle takes the whole half (180 degrees).
float contactAngle(float width, float span) {
    const float ratio = std::clamp(width / span, -1.f, 1.f);
    return 2.f * std::asin(ratio) * kDegreesPerRadian;
}

class SupportDimensions {
public:
    SupportDimensions(Engine& e, const SupportDimensionRoutines& calls)
        : e_(e), m_(e.master), calls_(calls) {}

    void run() {
        hostStatusLine(e_, kSupdimStatusLevel, " V_SUPDIM - Calculating support dimensions");
        TraceScope scope(e_.run.trace, "SUPD");
        f_ = m_.M(cells::general::UnitSystem) >= 2.f ? kMmPerInch : 1.f;
        // A wear plate thickness of 0 or less (-1 the mark of "none") is no wear plate.
        tw_ = m_.M(sup::WearPlate) / f_;
        if (tw_ <= 0.f) tw_ = m_.M(sup::WearPlateOther) / f_;
        tw_ = std::max(tw_, 0.f);
        r1_ = e_.run.rc(rc::LengthStep);
        r2_ = e_.run.rc(rc::StandardClearance);
        n_ = e_.supports.ribs;

        if (m_.M(sup::SaddleDimensionType) == 0.f) {
            diameters();
            if (isOneOf(m_.M(col::TypeCode, slot::FirstSupport), code::kSupportTypesWithoutDimensions))
                return;
            if (!(do_ > 0.f)) {
                status(" V_SUPDIM - component    47: no vessel diameter; support dimensions not set");
                return;
            }
            workedValues();
        }
        roundedCells();
        ribsFit();
        const float dv = saddleDiameter();
        if (e_.input.cell(in::SaddleContactAngle) <= 0.f && m_.M(sup::SaddleAngle) <= 0.f)
            angleFromWidth(dv);
        supportSlots(dv);
    }

private:
    void status(const char* text) { hostStatusLine(e_, kSupdimStatusLevel, text); }

    // The ribs stand side by side across the base plate: more ribs given (input 1334) than
    // its width holds at their thickness cannot fit, and the ribs of the standard saddle (or,
    // without one, the most that fit) are taken, before the weights count them.
    void ribsFit() {
        const float n = m_.M(sup::SaddleRibs), given = e_.input.cell(in::GussetCount);
        const float rib = e_.input.cell(in::GussetThickness) > 0.f ? e_.input.cell(in::GussetThickness)
                                                                   : m_.M(sup::SaddleWebThickness);
        const float base = m_.M(sup::SaddleBaseWidth);
        if (!(given > 0.f && n == given && rib > 0.f && base > 0.f)) return;
        const float most = std::floor(base / rib);
        if (!(n > most)) return;
        const float standard = m_.M(sup::RibsChosen);
        const float taken = standard > 0.f && standard <= most ? standard : most;
        DropUnfittingCount(e_, slot::FirstSupport, in::GussetCount,
                           "the saddle's base plate, " + std::to_string(base) + " wide, holds at most " +
                               std::to_string(std::lround(most)) + " ribs " + std::to_string(rib) + " thick; " +
                               std::to_string(std::lround(taken)) + " ribs are taken");
        m_.M(sup::SaddleRibs) = taken;
    }

    // The diameter the rules size by (d_) and the one the saddle sits on (do_), in inches,
    // each with its fall-backs.
    void diameters() {
        const float shellType = m_.M(cells::cylinder::ShellType);
        if (!isKettleShell(shellType)) {
            const float od = m_.M(col::OD, slot::Shell) / f_;
            d_ = do_ = od;
            if (do_ <= 0.f) do_ = m_.M(cells::general::ShellODForLater) / f_;
            if (do_ <= 0.f) do_ = (m_.M(cells::general::ShellIDForLater) + f_) / f_;
            if (isOneOf(m_.M(col::TypeCode, slot::FirstJacket), code::kVapourBeltTypes))
                d_ = m_.M(col::OD, slot::FirstJacket) / f_;
            if (d_ <= 0.f) d_ = m_.M(cells::general::ShellODForLater) / f_;
            if (d_ <= 0.f) d_ = (m_.M(cells::general::ShellIDForLater) + f_) / f_;
        } else {
            d_ = do_ = m_.M(col::OD, slot::KettleCylinder) / f_;
            const float fromInside =
                (m_.M(cells::cylinder::KettleID, slot::KettleCylinder) + f_) / f_;
            if (d_ <= 0.f) d_ = fromInside;
            if (do_ <= 0.f) do_ = fromInside;
        }
    }

    // The rib count, the height to the axis and the base plate, bolt and web sizes, by the
    // rules or from the standard saddle table.
    void workedValues() {
        if (n_ <= 0.f) {
            n_ = 1.f;
            if (d_ > 24.f) n_ = 3.f;
            if (d_ > 42.f) n_ = 4.f;
            e_.supports.ribs = n_;
        }
        m_.M(sup::RibsChosen) = n_;

        const float designCode = e_.run.rc(rc::DesignCodeCopy);
        const bool standardCode = code::is(designCode, code::DesignCode::RuvozSecond);
        float allowance = e_.run.rc(rc::SaddleHeightAllowance) * e_.run.rc(rc::StdLengthFactor);
        if (allowance <= 0.f) allowance = standardCode ? kStandardAllowanceMm : kAllowanceInches * f_;
        h_ = d_ / 2.f * f_ + allowance;

        if (standardCode && e_.run.rc(rc::StandardSaddleTable) == 1.f) {
            standardTable();
            return;
        }
        baseWidth();
        s_ = kBoltSpacingRatio * w_;
        tg_ = 0.25f * f_;
        if (d_ > 12.f) tg_ = 0.375f * f_;
        if (d_ > 24.f) tg_ = 0.5f * f_;
        dh_ = 0.75f * f_;
        if (d_ >= 14.f) dh_ = 0.875f * f_;
        if (d_ >= 42.f) dh_ = 1.25f * f_;
        if (d_ >= 102.f) dh_ = 1.5f * f_;
        b_ = std::max(4.f * dh_ + 2.f * tg_, 4.f * f_);
        c_ = b_ - 2.f * dh_;
        l_ = dh_ + f_;
    }

    // The base plate width and the contact angle: a given width is widened in steps of r1
    // until the saddle embraces at least 100 degrees; without one the width follows the
    // given angle, 120 degrees when none is given.
    void baseWidth() {
        const float span = (do_ + 2.f * tw_) * f_;
        const float given = m_.M(sup::SaddleBaseWidth);
        if (given > 0.f) {
            w_ = given;
            const float tens = std::trunc(m_.M(cells::cylinder::ShellType) / 10.f);
            const float shellOD = tens == static_cast<float>(code::kConicalShellTens)
                                      ? m_.M(col::OD, slot::KettleCylinder)
                                      : m_.M(col::OD, slot::Shell);
            if (w_ > shellOD) w_ = shellOD - r1_;
            float theta = contactAngle(w_, span);
            int steps = 0;
            while (theta < kLeastAngle && steps < kWideningSteps) {
                w_ += r1_;
                ++steps;
                theta = contactAngle(w_, span);
            }
            if (w_ > span)
                status(" V_SUPDIM - component    47: base plate width reaches the shell diameter;"
                       " contact angle 180 degrees");
            else if (theta < kLeastAngle)
                status(" V_SUPDIM - component    47: base plate width not widened to 100 degrees");
            m_.M(sup::SaddleAngle) = theta;
            return;
        }
        float theta = m_.M(sup::SaddleAngle);
        if (theta <= 0.f) {
            theta = kDefaultAngle;
            m_.M(sup::SaddleAngle) = theta;
        }
        w_ = span * std::sin(theta / 2.f / kDegreesPerRadian);
    }

    // The saddle of the standard table; its millimetres go to the job's units, and the cells
    // that hold no value take its values unrounded.
    void standardTable() {
        const float dv = saddleDiameter();
        const float toJob = f_ / kMmPerInch;
        const StandardSaddle row = calls_.standardSaddle(e_, dv / toJob);
        w_ = row.width * toJob;
        s_ = row.boltSpacing * toJob;
        b_ = row.length * toJob;
        c_ = row.edge * toJob;
        n_ = row.ribs;
        tg_ = row.web * toJob;
        dh_ = row.boltHole * toJob;
        e_.supports.ribs = n_;
        m_.M(sup::RibsChosen) = n_;
        const std::pair<MasterCell, float> fills[] = {
            {sup::SaddleHeight, h_},  {sup::SaddleBaseWidth, w_},    {sup::SaddleBoltSpacing, s_},
            {sup::BasePlateDepth, b_}, {sup::SaddleBoltEdge, c_},    {sup::SaddleRibs, n_},
            {sup::SaddleWebThickness, tg_}, {sup::SaddleBoltHole, dh_},
            {{sup::BasePlate, slot::FirstSupport}, row.plate * toJob}};
        for (const auto& [cell, value] : fills)
            if (m_.M(cell) <= 0.f) m_.M(cell) = value;
        if (m_.M(sup::SaddleBaseWidth) > dv) m_.M(sup::SaddleBaseWidth) = dv - r2_;
        m_.M(sup::SaddleAngle) = contactAngle(m_.M(sup::SaddleBaseWidth), dv);
    }

    // A worked length rounded up to the step; a value of 0 (not worked out) stays 0.
    static float roundUp(float value, float step) {
        return value > 0.f ? RNDINC(value, 1.f, step) : value;
    }

    void roundedCells() {
        const std::pair<MasterCell, float> fills[] = {
            {sup::SaddleHeight, h_},        {sup::SaddleBaseWidth, w_}, {sup::SaddleBoltSpacing, s_},
            {sup::BasePlateDepth, b_},      {sup::SaddleBoltEdge, c_},  {sup::SaddleWebThickness, tg_},
            {sup::SaddleBoltHole, dh_},     {sup::SaddleBoltSlot, l_}};
        for (const auto& [cell, value] : fills)
            if (m_.M(cell) <= 0.f) m_.M(cell) = roundUp(value, r1_);
        if (m_.M(sup::SaddleRibs) <= 0.f) m_.M(sup::SaddleRibs) = n_;
    }

    // The outside diameter the saddles carry, in the job's units: the kettle shell's on a
    // kettle, else the shell's; without one, the diameter the rules took.
    float saddleDiameter() const {
        const bool kettle =
            code::is(m_.M(cells::general::ExchangerKind), code::ExchangerKind::Kettle) ||
            m_.M(cells::cylinder::ShellType) == static_cast<float>(code::kKettleShellCode60);
        float dv = kettle ? m_.M(col::OD, slot::KettleCylinder) : m_.M(col::OD, slot::Shell);
        if (dv <= 0.f) dv = do_ * f_;
        return dv;
    }

    void angleFromWidth(float dv) {
        if (!(dv > 0.f)) {
            status(" V_SUPDIM - component    47: no vessel diameter; contact angle not set");
            return;
        }
        m_.M(sup::SaddleAngle) = contactAngle(m_.M(sup::SaddleBaseWidth), dv);
    }

    // Per support with a material: the base plate thickness by the diameter and the height
    // to the vessel axis (a given height also becomes the common one).
    void supportSlots(float dv) {
        const float inch = e_.run.rc(rc::LengthUnitsPerInch);
        for (long s = slot::FirstSupport; s <= slot::LastSupport; ++s) {
            if (!(m_.M(col::Material, s) > 0.f)) continue;
            e_.run.rc(rc::CurrentComponent) = static_cast<float>(s);
            float tp = 0.375f * inch;
            if (dv > 24.f * inch) tp = 0.5f * inch;
            if (dv > 48.f * inch) tp = 0.625f * inch;
            if (dv > 72.f * inch) tp = 0.75f * inch;
            if (m_.M(sup::BasePlate, s) == 0.f) m_.M(sup::BasePlate, s) = roundUp(tp, r1_);
            m_.M(sup::HeightToAxis, s) = roundUp(m_.M(sup::SaddleHeight), r2_);
            const float given = m_.M(sup::LocationValue, s);
            if (given > 0.f) {
                m_.M(sup::HeightToAxis, s) = given;
                m_.M(sup::SaddleHeight) = given;
            }
        }
    }

    Engine& e_;
    MasterArray& m_;
    const SupportDimensionRoutines& calls_;
    float f_ = 1.f, tw_ = 0.f, r1_ = 0.f, r2_ = 0.f;
    float d_ = 0.f, do_ = 0.f;  // diameters of the rules, inches
    // Worked values in the job's units (n a count); 0 where the call works none out.
    float n_ = 0.f, h_ = 0.f, w_ = 0.f, s_ = 0.f, b_ = 0.f, c_ = 0.f, tg_ = 0.f, dh_ = 0.f,
          l_ = 0.f;
};

}  // namespace

void V_SUPDIM(Engine& e, const SupportDimensionRoutines& calls) {
    SupportDimensions(e, calls).run();
}

void V_SUPDIM(Engine& e) { V_SUPDIM(e, SupportDimensionRoutines{}); }

}  // namespace kalvo
