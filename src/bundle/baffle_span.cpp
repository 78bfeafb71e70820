// Baffle spacing: the end zones of the baffled bundle fitted to the tube length, the inlet
// and outlet spacings, and the longest unsupported tube span with its end-condition factor
// (the effective length of the tube buckling checks).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "bundle/baffle_holes.h"
#include "bundle/dimensions.h"
#include "core/cells/bundle.h"
#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/messages.h"

namespace kalvo {

namespace {

namespace bdl = cells::bundle;

// End-condition factors: at a tubesheet next to the first or last support, between the two
// tubesheets, between two baffles.
struct Factors {
    float end, tubesheets, central;
};
constexpr Factors kFactorsEuropean{0.7f, 0.5f, 1.0f};  // design code selectors 2 and 4
constexpr Factors kFactorsOther{0.8f, 0.6f, 1.0f};

constexpr float kThinnestBaffleIn = 0.125f;  // the thinnest plate of the baffle tables
// Warning on the baffles: a baffle spacing or tube span given (value 1 the input id, value 2
// the value) that sets a spacing not above the thickness of a baffle is not taken.
constexpr std::int64_t kSpacingBelowPlate = 3470;
constexpr float kBendArcFactor = 3.142f;  // the U-bend arc is 3.142 R
constexpr float kFitHigh = 1.0001f;        // the zones fit within 0.01 % of the tube length
constexpr float kFitLow = 0.9999f;

// A support count from its input: the integer part, not below 0 (a negative count would
// turn the span negative, -1 would divide by zero).
float count(float v) {
    return static_cast<float>(std::max(toInt(v), 0L));
}

// Rear heads with a floating tubesheet (S, T) and the U-tube bundle.
bool floatingRear(long rear) {
    return rear == code::value(code::RearHead::S) || rear == code::value(code::RearHead::T);
}

class BaffleSpacing {
  public:
    BaffleSpacing(Engine& e, float t) : e_(e), m_(e.master), t_(t) {}

    TubeSpan run() {
        setUp();
        if (!noBaffles_) {
            nozzleSpacings();
            if (si_ > 0.f) frontEnd();
            if (so_ > 0.f) rearEnd();
            if (si_ == 0.f) si_ = ef_ - lf_;
            endSpans();
        }
        TubeSpan s = governing();
        write(s);
        return s;
    }

  private:
    void setUp() {
        const float selector = m_.M(cells::general::DesignCodeSpec);
        f_ = (code::is(selector, code::DesignCode::Ruvoz) ||
              code::is(selector, code::DesignCode::En13445))
                 ? kFactorsEuropean
                 : kFactorsOther;
        rear_ = toInt(e_.input.cell(in::RearHeadType));
        const bool uTube = rear_ == code::value(code::RearHead::U);
        lf_ = t_ + m_.M(cells::tubesheet::FrontTshCladThickness) + m_.M(bdl::TubeProjFront);
        lr_ = uTube ? 0.f
                    : t_ + m_.M(cells::tubesheet::RearTshCladThickness) + m_.M(bdl::TubeProjRear);
        l_ = m_.M(bdl::TubeLength);
        c_ = m_.M(cells::general::MiddleBaffleLength);
        noBaffles_ = m_.M(bdl::UnbaffledLength) > 0.f;
        if (noBaffles_) {
            lt_ = m_.M(bdl::UnbaffledLength) - lf_ - lr_;
            return;
        }
        if (code::is(m_.M(bdl::BaffleType), code::Baffle::NoTubesInWindow)) {
            nIn_ = count(e_.input.cell(in::Baffle5Value1238));
            nOut_ = count(e_.input.cell(in::Baffle5Value1237));
            nMid_ = count(e_.input.cell(in::Baffle5Count));
            nTot_ = count(m_.M(bdl::BaffleSupportCount));
        }
        ef_ = m_.M(cells::general::MiddleReference);
        er_ = m_.M(bdl::RearEndSpace);
    }

    // Inlet and outlet spacings by the shell type and the end the shell inlet is at.
    void nozzleSpacings() {
        const float in = m_.M(bdl::BundleEndSpacing);
        const float out = m_.M(bdl::BaffleOutletSpacingGiven);
        if (!(in > 0.f || out > 0.f)) return;
        const long shell = toInt(e_.input.cell(in::ShellType));
        using code::Shell;
        if (shell == code::value(Shell::E)) {
            const bool frontInlet = m_.M(cells::nozzle::ShellInletEnd) == 1.f;
            si_ = frontInlet ? in : out;
            so_ = frontInlet ? out : in;
        } else if (shell == code::value(Shell::F)) {
            si_ = in;
        } else if (shell == code::value(Shell::J)) {
            si_ = so_ = out;
        } else if (shell == code::value(Shell::J2)) {
            si_ = so_ = in;
        }
    }

    bool fits() const {
        const float s = ef_ + c_ + er_;
        return !(s > kFitHigh * l_ || s < kFitLow * l_);
    }
    void warn(std::int64_t number) { PUTMSG(e_, number, msg::Warning); }
    // Both end zones made equal, the nozzle spacings dropped.
    void halve(bool dropSpacings) {
        ef_ = er_ = 0.5f * (l_ - c_);
        if (dropSpacings) si_ = so_ = 0.f;
        warn(code::msgno::EndSpacesMismatch);
    }
    float& plate() { return m_.M(bdl::RearEndAllowance); }
    bool rearPlate() const {
        const float option = m_.M(bdl::RearArrangementA);
        return option == static_cast<float>(code::kRearSupportPlate) ||
               option > static_cast<float>(code::kRearSupportPlate + 1);
    }

    void frontEnd() {
        ef_ = lf_ + si_;
        if (l_ < ef_ + c_ + lr_) halve(true);
        if (fits()) return;
        if (si_ > 0.f) {
            er_ = l_ - c_ - ef_;
            if (so_ > 0.f) {
                plate() = er_ - so_;
                if (plate() < 0.f || plate() > er_) {
                    er_ = plate() = 0.f;
                    warn(code::msgno::SupportPlateMisfit);
                }
            }
        } else {
            ef_ = l_ - c_ - er_;
        }
    }

    void rearEnd() {
        const bool bundleRear = floatingRear(rear_) || rear_ == code::value(code::RearHead::U);
        if (bundleRear && rearPlate()) {
            er_ = so_ + plate();
            if (l_ < lf_ + c_ + er_) halve(true);
            if (fits()) return;
            if (si_ > 0.f) {
                er_ = l_ - c_ - ef_;
                plate() = er_ - so_;
                if (plate() < 0.f) {
                    er_ = plate() = 0.f;
                    warn(code::msgno::SupportPlateMisfit);
                }
            } else {
                ef_ = l_ - c_ - er_;
            }
            return;
        }
        er_ = so_ + lr_;
        // Without a support plate the floating and U-tube rear ends keep their spacings.
        if (l_ < lf_ + c_ + er_) halve(!bundleRear);
        if (fits()) return;
        if (si_ > 0.f) {
            er_ = l_ - c_ - ef_;
            warn(code::msgno::EndSpacesMismatch);
        } else {
            ef_ = l_ - c_ - er_;
        }
    }

    void endSpans() {
        const float extra = m_.M(bdl::SpanIncrement);
        const float df = ef_ - lf_ + extra;
        const float dr = er_ - lr_ + extra;
        sf_ = df / (nIn_ + 1.f);
        const bool withPlate = rearPlate();
        const float p = plate() - 0.5f * m_.M(bdl::BaffleThickness);
        if (floatingRear(rear_)) {
            if (withPlate) {
                sr_ = std::max((dr - p) / (nOut_ + 1.f), p - lr_);
                if (so_ == 0.f) so_ = er_ - plate();
            } else {
                sr_ = dr / (nOut_ + 1.f);
                if (so_ == 0.f) so_ = er_ - lr_;
            }
        } else if (rear_ == code::value(code::RearHead::U)) {
            float u = kBendArcFactor * m_.M(bdl::LargestBendRadius);
            const float bendSupports = m_.M(bdl::RearArrangementB);
            if (withPlate) {
                if (bendSupports > 0.f) u /= bendSupports + 1.f;
                sr_ = std::max((dr - p) / (nOut_ + 1.f), p + u);
                if (so_ == 0.f) so_ = er_ - plate();
            } else {
                if (!(bendSupports > 0.f)) {
                    // From the last baffle on one leg round the bend to the last on the other.
                    sr_ = dr + u + er_;
                } else {
                    u /= bendSupports + 1.f;
                    sr_ = std::max(dr + u, er_ + u);
                }
                if (so_ == 0.f) so_ = er_;
            }
            m_.M(bdl::UTubeRearSpan) = sr_;
        } else {
            sr_ = dr / (nOut_ + 1.f);
            if (so_ == 0.f) so_ = er_ - lr_;
        }
    }

    TubeSpan governing() const {
        TubeSpan s;
        const float a = sf_ * f_.end, b = sr_ * f_.end, c = lt_ * f_.tubesheets;
        const float central = m_.M(bdl::SpanValue);
        const float d = central * f_.central;
        if (c > 0.f) {
            s = {lt_, f_.tubesheets, c};
        } else if (!(d > a) || !(d > b)) {
            s = {std::max(sf_, sr_), f_.end, std::max(a, b)};
        } else {
            s = {central, f_.central, d};
        }
        const auto& input = e_.input;
        const bool alternative =
            e_.run.rc(rc::UnitsSetUp) == static_cast<float>(code::kAlternativeRunMode);
        const float spanGiven = input.cell(in::TubeSpanGiven);
        const float factorGiven = input.cell(in::SpanFactorGiven);
        if (spanGiven > 0.f) s.span = spanGiven;
        if (alternative && input.cell(in::AltTubeSpanGiven) > 0.f)
            s.span = input.cell(in::AltTubeSpanGiven);
        if (factorGiven > 0.f) s.factor = factorGiven;
        if (alternative && input.cell(in::AltSpanFactorGiven) > 0.f)
            s.factor = input.cell(in::AltSpanFactorGiven);
        if (spanGiven > 0.f || factorGiven > 0.f) s.effectiveLength = s.span * s.factor;
        return s;
    }

    void write(const TubeSpan& s) {
        m_.M(bdl::LongestTubeSpan) = s.span;
        m_.M(bdl::TubeSpanFactor) = s.factor;
        m_.M(bdl::TubeEffectiveLength) = s.effectiveLength;
        m_.M(bdl::BaffleSpacingIn) = si_;
        m_.M(bdl::BaffleSpacingOut) = so_;
        m_.M(bdl::InletPlateDistance) =
            t_ - m_.M(cells::tubesheet::TubeSideRecess, slot::FrontTubesheet) + si_;
        m_.M(bdl::FrontEndLength) = ef_;
        m_.M(bdl::RearEndLength) = er_;
        m_.M(bdl::SupportsInlet) = nIn_;
        m_.M(bdl::SupportsOutlet) = nOut_;
        m_.M(bdl::SupportsPerCentral) = nMid_;
        m_.M(bdl::SupportsTotal) = nTot_;
    }

    Engine& e_;
    MasterArray& m_;
    float t_;
    Factors f_ = kFactorsOther;
    long rear_ = 0;
    bool noBaffles_ = false;
    float l_ = 0.f, c_ = 0.f;    // tube length, central zone
    float lf_ = 0.f, lr_ = 0.f;  // tube-end lengths at the front and rear tubesheets
    float lt_ = 0.f;             // tubesheet-to-tubesheet span of a bundle without baffles
    float ef_ = 0.f, er_ = 0.f;  // end lengths: tube end to the first and the last baffle
    float si_ = 0.f, so_ = 0.f;  // inlet and outlet spacings
    float sf_ = 0.f, sr_ = 0.f;  // front and rear spans
    float nIn_ = 0.f, nOut_ = 0.f, nMid_ = 0.f, nTot_ = 0.f;  // support counts
};

}  // namespace

namespace {

// Baffles given by count (input 1228, or the support plates of input 1225 that stand for it)
// whose plates, each at least as thick as the one given or as the thinnest of the baffle
// thickness tables (1/8 in), are thicker together than the tube length cannot fit: the
// count is not taken (the spacing it set goes with it) and the baffles are counted as for
// a count not given. True when so.
// The least thickness a baffle of the job can have: the one given, else the thinnest of the
// baffle tables.
float leastBaffleThickness(Engine& e) {
    const float given = e.input.cell(in::BaffleThickness);
    return given > 0.f ? given : kThinnestBaffleIn * e.run.rc(rc::LengthUnitsPerInch);
}

bool bafflesDoNotFit(Engine& e, float length) {
    MasterArray& m = e.master;
    const float n = m.M(bdl::BaffleCount);
    const float t = leastBaffleThickness(e);
    if (!(t > 0.f) || !(n * t > length)) return false;
    const bool plates = e.input.cell(in::SupportPlateCount) > 0.f;
    const long id = plates ? in::SupportPlateCount : in::BaffleCount;
    const std::string why = "its " + std::to_string(std::lround(n)) + " baffles of at least " +
                            std::to_string(t) + " would be thicker together than the tube length, " +
                            std::to_string(length) + "; the baffles are counted as for a count not given";
    DropUnfittingCount(e, slot::Baffles, id, why);
    e.input.cell(in::BaffleCount) = 0.f;
    m.M(bdl::BaffleCount) = 0.f;
    m.M(bdl::BaffleSpacing) = std::max(e.input.cell(in::BaffleSpacing), 0.f);
    return true;
}

}  // namespace

void DefaultBaffles(Engine& e) {
    MasterArray& m = e.master;
    const float length = m.M(bdl::TubeLength);
    const long type = toInt(m.M(bdl::BaffleType));
    if (!(m.M(bdl::TubeMaterial) > 0.f && length > 0.f) || type == code::value(code::Baffle::None)) return;
    if (m.M(bdl::BaffleCount) > 0.f && !bafflesDoNotFit(e, length)) return;
    float& current = e.run.rc(rc::CurrentComponent);
    const float saved = current;
    current = static_cast<float>(slot::Baffles);
    // The longest central span is twice the spacing of segmental baffles (the tubes of a
    // window pass every other one) and the spacing of plates without cut lines.
    const bool everyOther = !(type >= code::value(code::Baffle::NoCutLines) && type < code::value(code::Baffle::None));
    const float perSpan = everyOther ? 0.5f : 1.f;
    // A spacing is held above the thickness of a baffle: the plates would otherwise touch or
    // overlap. Above it the count formed, less than length / spacing, fits on the tubes as a
    // given count must (its plates together are thinner than the tube length). A spacing or
    // span given that sets no such spacing is not taken; one formed from the tubes' maximum
    // span that sets none leaves the baffles without a span (Error).
    const float t = leastBaffleThickness(e);
    const auto refuse = [&](long id) {
        const float v = e.input.cell(id);
        e.platform.host.log(1, "KALVO - Input " + std::to_string(id) + " = " + std::to_string(v) +
                                   " is not taken: it sets a baffle spacing not above the baffle thickness " +
                                   std::to_string(t) + "; the baffles are counted as for a value not given");
        PostEach(e, kSpacingBelowPlate, msg::Warning, slot::Baffles, static_cast<float>(id), v);
        e.input.cell(id) = 0.f;
        e.input.given(id) = 0.f;
    };
    float spacing = m.M(bdl::BaffleSpacing);
    if (spacing > 0.f && !(spacing > t)) {
        if (e.input.cell(in::BaffleSpacing) == spacing) refuse(in::BaffleSpacing);
        m.M(bdl::BaffleSpacing) = spacing = 0.f;
    }
    std::int64_t note = code::msgno::BaffleCountFromSpacing;
    if (!(spacing > 0.f)) {
        float given = e.input.cell(in::TubeSpanGiven);
        if (given > 0.f && !(perSpan * given > t)) {
            refuse(in::TubeSpanGiven);
            given = 0.f;
        }
        const float span = given > 0.f ? given : MaxUnsupportedSpan(e);
        note = given > 0.f ? code::msgno::BafflesFromGivenSpan : code::msgno::BafflesFromMaxSpan;
        spacing = perSpan * span;
    }
    if (spacing > t) {
        // As many baffles as keep the spacing within the one given or formed: the spaces
        // the tube length holds, less one; a spacing not given then divides the tube length
        // evenly, as for a count given alone.
        constexpr float kWhole = 1.0e-4f;  // a tube length of whole spacings takes no more
        const float spaces = std::ceil(length / spacing - kWhole);
        const float n = std::max(spaces - 1.f, 1.f);
        m.M(bdl::BaffleCount) = n;
        if (note != code::msgno::BaffleCountFromSpacing) m.M(bdl::BaffleSpacing) = length / (n + 1.f);
        PUTMSG(e, note, msg::Note, 0, 0, 0, n, m.M(bdl::BaffleSpacing));
        if (e.bundle.deriveBaffleZone) e.bundle.deriveBaffleZone(e);
    } else {
        PUTMSG(e, code::msgno::NoBaffleSpan, msg::Error);
    }
    current = saved;
}

TubeSpan BAFSPC(Engine& e, float t) {
    float& current = e.run.rc(rc::CurrentComponent);
    const float saved = current;
    current = static_cast<float>(slot::Baffles);
    const TubeSpan s = BaffleSpacing(e, t).run();
    current = saved;
    return s;
}

}  // namespace kalvo
