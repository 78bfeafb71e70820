// The enlarged shell of a kettle-type exchanger: the kettle shell cylinder (slot 127) and
// the conical reducer (slot 126) that joins it to the shell (slot 1). The step derives the
// missing dimensions (kettle diameter, shell band length, design lengths, reducer
// diameters, angle and length), designs both components, checks the reducer's two
// cone-to-cylinder junctions (the large end against the kettle shell, the small end against
// the shell) and designs again with the thicknesses the checks reach until both hold. In
// runs under the ASME Division 2 form the junctions are then analysed.

#include "components/designs.h"
#include "shell/cones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/kettle.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/conejunc.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/words.h"
#include "engine.h"
#include "extpress/conjan.h"
#include "run/compstore.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/state.h"
#include "shell/shellparts.h"
#include "shell/steps.h"

namespace kalvo {

namespace {

using namespace kettle;

constexpr std::string_view kTag = "KETT";
constexpr std::string_view kDebugDump = "DBUG";  // trace word 2: run the debug dump first
constexpr float kDefaultAngle = 30.f;            // degrees, when the run gives none either
constexpr float kDegreesPerRadian = 57.2966f;
constexpr float kBandSteps = 3.f;              // default band: 3 x run control word 14
constexpr float kKettleDiameterFactor = 1.2f;  // default kettle diameter / shell diameter
constexpr float kTubeLengthFactor = 1.1f;      // design length / tube length
constexpr float kCoverShare = 0.333f;          // share of the shell cover's dished depth
constexpr float kCoverShareEn = 0.4f;          //   (EN runs, below kEnShareLimit)
constexpr std::int64_t kJunctionsNotChecked = 3201;  // Note: the reducer's junctions not checked
constexpr float kEnShareLimit = 30.f;
constexpr float kEqualiseAngle = 30.f;    // EN: below this reducer angle the thicknesses match
constexpr float kFallbackLengthIn = 6.f;  // a negative design length becomes 6 in
constexpr float kUp = 1.f;
constexpr float kBandMode = 1.f, kThickenMode = 0.f;  // junction check modes
constexpr float kLargeEnd = 1.f, kSmallEnd = 0.f;
constexpr std::string_view kBlankPageCode = "   ";
constexpr std::string_view kBlankName = "                        ";

// Where a re-design starts: the kettle shell (point K) or the reducer (point R).
enum class Point { Kettle, Reducer };

// What the junction checks ask for before both ends can hold.
struct Request {
    enum class Kind { None, ThickerCone, ThickerKettle, ThickerShell };
    Kind kind = Kind::None;
    float t = 0.f;  // the thickness asked for
};

const char* what(Request::Kind k) {
    switch (k) {
        case Request::Kind::ThickerCone:
            return "reducer";
        case Request::Kind::ThickerKettle:
            return "kettle shell";
        case Request::Kind::ThickerShell:
            return "shell";
        case Request::Kind::None:
            break;
    }
    return "";
}

class KettleStep {
  public:
    KettleStep(Engine& e, JunctionCheck check)
        : e_(e),
          m_(e.master),
          check_(check),
          dc_(code::of<code::DesignCode>(e.master.M(cells::general::DesignCodeSpec))),
          kind_(code::of<code::ExchangerKind>(e.master.M(cells::general::ExchangerKind))),
          step_(e.run.rc(rc::LengthStep)) {}

    void run() {
        reducerAngle();
        current(slot::KettleCylinder);
        provisionalConeLength();
        if (kind_ == code::ExchangerKind::FixedTubesheets) fixedTubesheetDefaults();
        Point from = Point::Kettle;
        for (int returns = 0;; ++returns) {
            if (from == Point::Kettle) {
                kettleShell();
                equaliseThicknesses();
                if (m_.M(col::OD, slot::KettleCylinder) <= 0.f)
                    m_.M(col::OD, slot::KettleCylinder) =
                        m_.M(cells::cylinder::KettleID, slot::KettleCylinder) +
                        2.f * m_.M(col::Thickness, slot::KettleCylinder);
            }
            reducer();
            const Request r = junctions();
            if (r.kind == Request::Kind::None) break;
            if (returns == kMaxJunctionReturns) {
                e_.platform.host.log(
                    1, " V_CONES - the reducer's junction checks still ask for a thicker " +
                           std::string(what(r.kind)) + " (" + std::to_string(r.t) + ") after " +
                           std::to_string(kMaxJunctionReturns) +
                           " re-designs; the last thicknesses stand");
                break;
            }
            from = raise(r);
        }
        boundReducer();
        current(slot::Shell);
        if (code::of<code::DivisionFlag>(e_.input.cell(in::DivisionFlag)) ==
            code::DivisionFlag::Division2)
            CONJAN(e_, kBlankPageCode, kBlankName, kJunctionAnalyse);
    }

  private:
    float& rc(long w) { return e_.run.rc(w); }
    void current(long component) { rc(rc::CurrentComponent) = static_cast<float>(component); }
    void post(long component, std::int64_t number) {
        current(component);
        PUTMSG(e_, number, msg::Warning);
    }
    bool reducerPresent() { return m_.M(col::Material, slot::KettleReducer) > 0.f; }
    bool kettlePresent() { return m_.M(col::Material, slot::KettleCylinder) > 0.f; }
    float roundUp(float v) const { return RNDINC(v, kUp, step_); }

    // The reducer's half-apex angle: its own, else the run's default, else 30 degrees.
    void reducerAngle() {
        float& a = m_.M(cells::kettle::ReducerHalfApexAngle, slot::KettleReducer);
        if (a <= 0.f) a = m_.M(cells::general::DefaultConeAngle);
        if (a <= 0.f) a = kDefaultAngle;
    }

    // The cone length that the kettle's design length leaves out, before the reducer is
    // designed: from the given or derived end diameters, the inside ones winning.
    void provisionalConeLength() {
        Lc_ = 0.f;
        if (reducerPresent()) {
            auto orElse = [](float v, float fallback) { return v == 0.f ? fallback : v; };
            const float DLo =
                orElse(m_.M(col::OD, slot::KettleReducer), m_.M(col::OD, slot::KettleCylinder));
            const float DSo = orElse(m_.M(cells::kettle::ReducerSmallEndOD, slot::KettleReducer),
                                     m_.M(col::OD, slot::Shell));
            const float DLi = orElse(m_.M(col::ID, slot::KettleReducer),
                                     m_.M(cells::cylinder::KettleID, slot::KettleCylinder));
            const float DSi = orElse(m_.M(cells::kettle::ReducerSmallEndID, slot::KettleReducer),
                                     m_.M(col::ID, slot::Shell));
            dDo_ = DLo - DSo;
            dDi_ = DLi - DSi;
            const float alpha = m_.M(cells::kettle::ReducerHalfApexAngle, slot::KettleReducer);
            if (DLo > 0.f && DSo > 0.f) Lc_ = coneAxialLength(dDo_, alpha);
            if (DLi > 0.f && DSi > 0.f) Lc_ = coneAxialLength(dDi_, alpha);
        }
        if (kettlePresent() && Lc_ == 0.f) {
            const float DK = m_.M(col::OD, slot::KettleCylinder) > 0.f
                                 ? m_.M(col::OD, slot::KettleCylinder)
                                 : m_.M(cells::cylinder::KettleID, slot::KettleCylinder);
            // The shell's outside diameter, or its inside diameter and two walls while the
            // shell has none.
            const float Ds =
                m_.M(col::OD, slot::Shell) > 0.f
                    ? m_.M(col::OD, slot::Shell)
                    : m_.M(col::ID, slot::Shell) + 2.f * m_.M(col::Thickness, slot::Shell);
            Lc_ = static_cast<float>(
                toInt(coneAxialLength(DK - Ds, m_.M(cells::general::DefaultConeAngle))));
        }
    }

    // Fixed-tubesheet units: the shell band length and the kettle diameter by default.
    void fixedTubesheetDefaults() {
        float& band = m_.M(cells::cylinder::ShellBandLengthGiven);
        if (band <= 0.f) band = kBandSteps * rc(rc::HeadStraightFlange);
        if (e_.input.cell(in::ShellCylinderLength) > 0.f)
            band = e_.input.cell(in::ShellCylinderLength);
        const float Dd = roundUp(kKettleDiameterFactor *
                                 std::max(m_.M(col::OD, slot::Shell), m_.M(col::ID, slot::Shell)));
        if (m_.M(col::OD, slot::KettleCylinder) <= 0.f &&
            m_.M(cells::cylinder::KettleID, slot::KettleCylinder) <= 0.f) {
            m_.M(col::OD, slot::KettleCylinder) = Dd;
            post(slot::KettleCylinder, MsgKettleDiameter);
        }
    }

    // Point K: the kettle shell's external-pressure design length, then its design.
    void kettleShell() {
        if (!kettlePresent()) return;
        float& L = m_.M(cells::cylinder::DesignLength, slot::KettleCylinder);
        const float given = m_.M(cells::cylinder::Length, slot::KettleCylinder);
        const float tube = m_.M(cells::bundle::TubeLength);
        if (kind_ != code::ExchangerKind::FixedTubesheets) {
            if (given > 0.f && L <= 0.f) {
                L = given;
            } else if (L <= 0.f) {
                L = kTubeLengthFactor * tube;
                const long cover = toInt(m_.M(cells::cover::ShellCoverType));
                const bool dished = cover == code::value(code::Shape::Ellipsoidal) ||
                                    cover == code::value(code::Shape::Torispherical) ||
                                    cover == code::value(code::Shape::Hemispherical);
                if (m_.M(cells::flange::BodyFlange22Material) <= 0.f && dished) {
                    // The straight flange and a share of the dished depth of the shell cover.
                    const float flange = m_.M(cells::cover::ShellCoverStraightFlange);
                    const float dish = m_.M(cells::cover::ShellCoverDepth) - flange;
                    float share = kCoverShare * dish;
                    if (dc_ == code::DesignCode::En13445)
                        share = m_.M(cells::side::EnLengthValue) < kEnShareLimit
                                    ? kCoverShareEn * dish
                                    : 0.f;
                    L = kTubeLengthFactor * tube + flange + share;
                }
                if (L < 0.f) L = kFallbackLengthIn * rc(rc::LengthUnitsPerInch);
                L = roundUp(L);
            }
        } else {
            if (given > 0.f && L <= 0.f) L = given;
            if (L <= 0.f) {
                // Between the tubesheets: the tube length less the two shell bands and the
                // two cones when the overall dimensions say so.
                if (m_.M(cells::kettle::OverallLengthsFlag) > 1.f)
                    L = roundUp(tube - 2.f * m_.M(cells::cylinder::ShellBandLengthGiven) - 2.f * Lc_);
                else
                    L = tube;
            }
        }
        if (L < 0.f) L = kFallbackLengthIn * rc(rc::LengthUnitsPerInch);
        V_CYLNDR(e_, slot::KettleCylinder, 0, 0.f);
    }

    // EN 13445 runs: a reducer of small angle (or by option any reducer) and the shell take
    // the kettle shell's thickness.
    void equaliseThicknesses() {
        if (dc_ != code::DesignCode::En13445) return;
        if (!(m_.M(cells::kettle::ReducerHalfApexAngle, slot::KettleReducer) < kEqualiseAngle ||
              m_.M(cells::kettle::EnEqualiseOption) ==
                  static_cast<float>(cells::kettle::kEqualiseAlways)))
            return;
        const float tk = m_.M(col::Thickness, slot::KettleCylinder);
        float& tr = m_.M(col::Thickness, slot::KettleReducer);
        if (tr <= 0.f)
            tr = tk;
        else if (tr < tk)
            post(slot::KettleReducer, MsgThinnerThanKettle);
        if (!(e_.input.cell(in::ShellThickness) > 0.f)) {
            m_.M(col::Thickness, slot::Shell) = tk;
            if (m_.M(cells::general::ClearDiameterOnRaise) > 0.f) m_.M(col::OD, slot::Shell) = 0.f;
            V_CYLNDR(e_, slot::Shell, 0, 0.f);
        } else if (m_.M(col::Thickness, slot::Shell) < tk) {
            post(slot::Shell, MsgThinnerThanKettle);
        }
    }

    // Point R: the reducer's end diameters and angle, its design and its axial length.
    void reducer() {
        current(slot::KettleReducer);
        if (!reducerPresent()) return;
        if (m_.M(cells::kettle::ReducerSmallEndOD, slot::KettleReducer) == 0.f)
            m_.M(cells::kettle::ReducerSmallEndOD, slot::KettleReducer) =
                m_.M(col::OD, slot::Shell);
        if (m_.M(col::OD, slot::KettleReducer) <= 0.f)
            m_.M(col::OD, slot::KettleReducer) = m_.M(col::OD, slot::KettleCylinder);
        reducerAngle();
        HDCOMP(e_, slot::KettleReducer, 0);
        if (m_.M(col::OD, slot::KettleReducer) > 0.f &&
            m_.M(cells::kettle::ReducerSmallEndOD, slot::KettleReducer) > 0.f)
            dDo_ = m_.M(col::OD, slot::KettleReducer) -
                   m_.M(cells::kettle::ReducerSmallEndOD, slot::KettleReducer);
        if (m_.M(col::ID, slot::KettleReducer) > 0.f &&
            m_.M(cells::kettle::ReducerSmallEndID, slot::KettleReducer) > 0.f)
            dDi_ = m_.M(col::ID, slot::KettleReducer) -
                   m_.M(cells::kettle::ReducerSmallEndID, slot::KettleReducer);
        const float dD = dDi_ > 0.f ? dDi_ : dDo_;
        m_.M(cells::kettle::ReducerLength, slot::KettleReducer) = roundUp(
            coneAxialLength(dD, m_.M(cells::kettle::ReducerHalfApexAngle, slot::KettleReducer)));
    }

    // The two junction checks, at the design pressure on every kettle (fixed tubesheets
    // too); what they ask for before both ends hold (design code 2 only: otherwise the
    // checks size bands and ask for nothing). The pressures each end carries with the walls
    // as built rate the reducer.
    Request junctions() {
        carriesHot_ = carriesCold_ = std::numeric_limits<float>::infinity();
        bands_ = {};
        if (!reducerPresent()) return {};
        // The second RUVOZ path has no junction rule: the reducer is rated by its wall, and
        // a Note says the junctions are not checked (no junction page is printed for them).
        if (code::of<code::DesignCode>(rc(rc::DesignCodeCopy)) == code::DesignCode::RuvozSecond) {
            if (!MessagePosted(e_, slot::KettleReducer, kJunctionsNotChecked)) {
                current(slot::KettleReducer);
                PUTMSG(e_, kJunctionsNotChecked, msg::Note);
            }
            return {};
        }
        current(slot::KettleReducer);
        const bool thicken = dc_ == code::DesignCode::Ruvoz;
        const float mode = thicken ? kThickenMode : kBandMode;
        const auto& rec = e_.shell.kettle.junctionRecord;
        auto word = [&](long w) { return rec[static_cast<std::size_t>(w - 1)]; };

        // Large end, against the kettle shell.
        loadWork(slot::KettleCylinder);
        float tj = check(mode, kLargeEnd, LargeEndJunction);
        carried(kLargeEnd, slot::KettleCylinder, LargeEndJunction);
        fillJunctionBuffer();
        writeJunctionKey();
        if (thicken) {
            storeReducer();
            if (word(JunctionConeThk) > m_.M(col::Thickness, slot::KettleReducer))
                return {Request::Kind::ThickerCone, word(JunctionConeThk)};
            if (tj > 0.f) return {Request::Kind::ThickerKettle, tj};
            if (word(JunctionCylReq) > e_.store.work(CylinderCalcThk))
                setCalculatedThickness(slot::KettleCylinder, word(JunctionCylReq));
        }

        // Small end, against the shell. In EN runs the junction key is written with the
        // buffer as the large end left it.
        loadWork(slot::Shell);
        tj = check(mode, kSmallEnd, SmallEndJunction);
        carried(kSmallEnd, slot::Shell, SmallEndJunction);
        if (dc_ != code::DesignCode::En13445) fillJunctionBuffer();
        writeJunctionKey();
        if (thicken) {
            storeReducer();
            if (word(JunctionConeThk) > m_.M(col::Thickness, slot::KettleReducer))
                return {Request::Kind::ThickerCone, word(JunctionConeThk)};
            if (tj > 0.f) return {Request::Kind::ThickerShell, tj};
        }
        return {};
    }

    // Takes the thickness a check asked for and says where the re-design starts.
    Point raise(const Request& r) {
        const bool kettleByInside = m_.M(cells::cylinder::KettleID, slot::KettleCylinder) > 0.f;
        switch (r.kind) {
            case Request::Kind::ThickerCone:
                m_.M(col::Thickness, slot::KettleReducer) = r.t;
                if (kettleByInside) m_.M(col::OD, slot::KettleReducer) = 0.f;
                return Point::Reducer;
            case Request::Kind::ThickerKettle:
                m_.M(col::Thickness, slot::KettleCylinder) = r.t;
                if (kettleByInside) {
                    m_.M(col::OD, slot::KettleCylinder) = 0.f;
                    m_.M(col::OD, slot::KettleReducer) = 0.f;
                }
                return Point::Kettle;
            case Request::Kind::ThickerShell:
                m_.M(col::Thickness, slot::Shell) = r.t;
                if (m_.M(cells::general::ClearDiameterOnRaise) > 0.f)
                    m_.M(col::OD, slot::Shell) = 0.f;
                V_CYLNDR(e_, slot::Shell, 0, 0.f);
                setCalculatedThickness(slot::Shell, r.t);
                if (kettleByInside) m_.M(col::OD, slot::KettleReducer) = 0.f;
                return Point::Reducer;
            case Request::Kind::None:
                break;
        }
        return Point::Reducer;
    }

    // The junction check of one end, with the cells of junction slot j; returns the
    // thickened cylinder (0 when the check did not thicken it).
    float check(float mode, float end, long j) {
        ConjckOut out;
        const std::array<float, 1> temperature{m_.M(cells::side::ShellSideDesignTemp)};
        check_(e_, {.mode = mode,
                    .end = end,
                    .P = rc(rc::ShellSideDesignPressure),
                    .temperature = temperature,
                    .alpha = m_.M(cells::general::DefaultConeAngle),
                    .arg6 = m_.M(ColJunctionArg6, j),
                    .out = out,
                    .arg14 = m_.M(ColJunctionArg14, j),
                    .record = e_.shell.kettle.junctionRecord,
                    .junction = static_cast<float>(j)});
        m_.M(ColBandMaterial, j) = out.bandMaterial;
        m_.M(ColBandThickness, j) = out.bandThickness;
        m_.M(ColJunctionZero6, j) = out.unused10;
        m_.M(ColJunctionZero7, j) = out.unused11;
        m_.M(ColLimitAngle, j) = out.limitAngle;
        return out.thickened;
    }

    // The pressures the end just checked carries with the walls as built (CompWork holds
    // its two parts; a band the check sized is not built), into the junction record and
    // the reducer's least; the band, if the check sized one.
    void carried(float end, long cylinder, long j) {
        const JunctionCarries p =
            junctionCarries(e_, end, m_.M(cells::general::DefaultConeAngle),
                            m_.M(col::Thickness, cylinder), m_.M(col::Thickness, slot::KettleReducer));
        const bool large = end == kLargeEnd;
        auto& rec = e_.shell.kettle.junctionRecord;
        const auto at = [](long w) { return static_cast<std::size_t>(w - 1); };
        const auto finite = [](float v) { return std::isfinite(v) ? v : 0.f; };
        rec[at(large ? conejunc::LargeEndCarries : conejunc::SmallEndCarries)] = finite(p.hot);
        rec[at(large ? conejunc::LargeEndCarriesCold : conejunc::SmallEndCarriesCold)] =
            finite(p.cold);
        carriesHot_ = std::min(carriesHot_, p.hot);
        carriesCold_ = std::min(carriesCold_, p.cold);
        const float band = m_.M(ColBandThickness, j);
        if (band > 0.f && !(bands_.thickness > 0.f)) bands_ = {band, p.hot};
    }

    // The reducer is rated at no more than its junctions carry: its MAWP (and the pressure
    // new and cold) is the least of its wall's and theirs, with the rule that gives it, in
    // its key and the pressure store; a junction that holds only with a band says so.
    void boundReducer() {
        if (!reducerPresent()) return;
        const long r = slot::KettleReducer;
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, 0, 0, r, status);
        if (status != compstore::Done) return;
        auto& in = e_.store.in;
        const float wall = in(cylrec::at(3, headrec::r3::ConeWallMawp));
        if (!(wall > 0.f)) return;
        const float hot = std::min(wall, carriesHot_);
        in(cylrec::at(3, headrec::r3::ConeMawpRule)) = static_cast<float>(
            hot < wall ? headrec::headrule::ConeJunction : headrec::headrule::ConeWall);
        in(headrec::Mawp) = hot;
        if (carriesCold_ < in(headrec::Map)) in(headrec::Map) = carriesCold_;
        DSKIO(e_, compstore::Write, compstore::FromIn, kReducerRecords, r, status);
        if (std::isfinite(carriesHot_) && carriesHot_ < e_.mawp.at(mawp::Design, r))
            e_.mawp.at(mawp::Design, r) = carriesHot_;
        if (std::isfinite(carriesCold_) && carriesCold_ < e_.mawp.at(mawp::Ambient, r))
            e_.mawp.at(mawp::Ambient, r) = carriesCold_;
        if (bands_.thickness > 0.f) {
            current(r);
            PUTMSG(e_, code::msgno::JunctionNeedsBand, msg::Warning, 0, 0, 0, bands_.thickness,
                   bands_.carries);
        }
    }

    // CompWork: the cylinder's record in words 1-120, the reducer's in 121-240.
    void loadWork(long cylinder) {
        auto& w = e_.store.work;
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, 0, 0, cylinder, status);
        for (long i = 1; i <= kRecordWords; ++i) w(i) = e_.store.in(i);
        DSKIO(e_, compstore::Read, 0, 0, slot::KettleReducer, status);
        for (long i = 1; i <= kRecordWords; ++i) w(ConeWorkOffset + i) = e_.store.in(i);
    }

    // The record buffer of the junction key: the junction record, then HeadWork.
    void fillJunctionBuffer() {
        auto& out = e_.store.out;
        const auto& rec = e_.shell.kettle.junctionRecord;
        for (long i = 1; i <= static_cast<long>(rec.size()); ++i)
            out(i) = rec[static_cast<std::size_t>(i - 1)];
        const auto& hw = e_.walls.heads.headWork;
        for (long i = 1; i <= 200; ++i) out(HeadWorkAt + i) = hw(i);
    }
    void writeJunctionKey() {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Write, compstore::FromOut, kJunctionRecords, JunctionKey, status);
    }

    // The reducer's record as the check left it in CompWork, with the junction record in
    // words 121-220; its other words as stored.
    void storeReducer() {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, 0, 0, slot::KettleReducer, status);
        auto& in = e_.store.in;
        for (long i = 1; i <= kRecordWords; ++i) in(i) = e_.store.work(ConeWorkOffset + i);
        const auto& rec = e_.shell.kettle.junctionRecord;
        for (long i = 1; i <= static_cast<long>(rec.size()); ++i)
            in(JunctionWordsAt + i) = rec[static_cast<std::size_t>(i - 1)];
        DSKIO(e_, compstore::Write, compstore::FromIn, kReducerRecords, slot::KettleReducer,
              status);
    }

    // Word 3 (the calculated thickness) of a stored cylinder record; a cylinder never
    // stored is left without a record.
    void setCalculatedThickness(long cylinder, float t) {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, 0, 0, cylinder, status);
        if (status != compstore::Done) return;
        e_.store.in(CylinderCalcThk) = t;
        DSKIO(e_, compstore::Write, compstore::FromIn, kCylinderRecords, cylinder, status);
    }

    Engine& e_;
    MasterArray& m_;
    JunctionCheck check_;
    code::DesignCode dc_;
    code::ExchangerKind kind_;
    float step_;
    float Lc_ = 0.f;               // provisional cone length
    float dDo_ = 0.f, dDi_ = 0.f;  // outside and inside diameter differences of the reducer
    // The least pressures the junctions carry with the walls as built, hot and corroded and
    // new and cold (infinity: none bounds the reducer), and the first band a check sized.
    float carriesHot_ = std::numeric_limits<float>::infinity();
    float carriesCold_ = std::numeric_limits<float>::infinity();
    struct Band {
        float thickness = 0.f, carries = 0.f;
    } bands_;
};

}  // namespace

float coneAxialLength(float dD, float alphaDeg) {
    const float t = std::tan(alphaDeg / kDegreesPerRadian);
    if (!(t > 0.f) || !std::isfinite(t)) return 0.f;
    return dD / (2.f * t);
}

void designKettle(Engine& e, JunctionCheck check) {
    TraceScope scope(e.run.trace, kTag);
    if (e.run.trace.word(TraceCtl::kFirstTag) == kDebugDump) DBGDMP(e);
    KettleStep(e, check).run();
}

void V_CONES(Engine& e) {
    designKettle(e, CONJCK);
}

}  // namespace kalvo
