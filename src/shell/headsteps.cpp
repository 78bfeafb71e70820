// Head-side component steps: the front head (cylinder 2 and cover 5) and the rear head
// (cylinder 3 and cover 6). The steps choose what to design and in which order, derive the
// flat-cover factor C, the cover diameter, the cone angle and the head cylinder's
// external-pressure length, hand each component to the cylinder or the head design, and for
// a conical cover check its two cone-to-cylinder junctions (against the head cylinder at the
// large end, against the axial nozzle neck at the small end), raising the cover, the neck
// and the shell where the junctions need it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "components/designs.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/kettle.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/conejunc.h"
#include "core/records/conework.h"
#include "core/records/pressurerec.h"
#include "core/slots.h"
#include "engine.h"
#include "extpress/conjck.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/state.h"
#include "run/messages.h"
#include "shell/shellparts.h"
#include "shell/steps.h"

namespace kalvo {

namespace {

constexpr float kFlatFactorCap = 0.5f;  // with a large opening C at most 0.5; RUVOZ rules: 0.5
constexpr float kDTypeFactor = 0.3f;    // D-type closure: C = 0.3 f
constexpr float kLargeOpening = 2.f;    // m_.M(22, cover) = 2: a large opening doubles C
constexpr float kLengthShare = 0.333f;  // the cover's share of the cylinder's design length
constexpr std::int64_t kStatusLevel = 1;
constexpr auto kRecordSpan = static_cast<std::size_t>(conejunc::kWords);
constexpr long kInsideDiameterOffset = 4;  // input base + 4: a cylinder's inside diameter
constexpr std::int64_t kJunctionsNotChecked = 3201;  // Note: a cone's junctions not checked

// What tells the front head from the rear head.
struct HeadEnd {
    bool front;
    long cylinder, cover;
    long inAttachment, inSmallID, inSmallOD;
    float axialLocation;  // nozzle location code of an axial nozzle in the cover
    MasterCell nozzleValue;  // the axial nozzle's value copied into the cover's cell
    long coverWorkWords;  // words of the cover record copied into CompWork
    long largeEnd, smallEnd;
    std::size_t index;  // into the per-end state
    const char* name;
    const char* coverName;
};

constexpr HeadEnd kFront{true,
                         slot::FrontHeadCylinder,
                         slot::FrontCover,
                         in::FrontCoverAttachment,
                         in::FrontConeSmallID,
                         in::FrontConeSmallOD,
                         code::real(code::NozzleLocation::FrontCover),
                         cells::cover::FrontAxialNozzleValue,
                         conework::FrontCoverWords,
                         slot::FrontConeLargeEnd,
                         slot::FrontConeSmallEnd,
                         0,
                         "V_FRHEAD",
                         "front cover"};
constexpr HeadEnd kRear{false,
                        slot::RearHeadCylinder,
                        slot::RearCover,
                        in::RearCoverAttachment,
                        in::RearConeSmallID,
                        in::RearConeSmallOD,
                        code::real(code::NozzleLocation::RearCover),
                        cells::cover::RearAxialNozzleValue,
                        conework::RearCoverWords,
                        slot::RearConeLargeEnd,
                        slot::RearConeSmallEnd,
                        1,
                        "V_REHEAD",
                        "rear cover"};

bool formed(long T) {
    return T == code::value(code::Shape::Ellipsoidal) ||
           T == code::value(code::Shape::Torispherical) ||
           T == code::value(code::Shape::Hemispherical);
}

class HeadStep {
  public:
    HeadStep(Engine& e, const HeadEnd& h)
        : e_(e),
          m_(e.master),
          h_(h),
          st_(e.shell.headSteps),
          dc_(toInt(m_.M(cells::general::DesignCodeSpec))),
          kind5_(code::is(m_.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle)),
          side_(kind5_ ? 0 : 1),
          T_(toInt(m_.M(col::TypeCode, h.cover))) {}

    void run();

  private:
    enum class Next { Restart, Close };

    float& buf(long w) { return e_.store.out(w); }
    float& hw(long w) { return e_.walls.heads.headWork(w); }
    float& rec(long w) { return st_.junctionRecord(w); }
    bool is(long code) const { return dc_ == code; }
    bool ruvoz() const { return is(code::value(code::DesignCode::Ruvoz)); }
    bool en() const { return is(code::value(code::DesignCode::En13445)); }
    bool axial(long k) {
        return m_.M(cells::nozzle::NozzleLocation, k) == h_.axialLocation &&
               m_.M(cells::nozzle::NozzleAngle, k) == headrec::kAxialAngle;
    }

    void pathA();
    void flatCover();
    void coneSmallEndFromNozzle();
    void coverStep();
    void rearFormedLength();
    Next junctions();
    void checkEnd(bool large, float P, const std::array<float, 3>& temps, float& r);
    void storeJunction();
    void rewriteCover();
    void junctionWordsToCover();
    void junctionShortfall(long cylinder, float asked);
    void rewriteWord3(long key, float value);
    bool givenWall(long part) const;
    void junctionsNotChecked();
    bool raiseCover();
    bool raiseToJunction(long cylinder, float asked);
    void carried(bool large, long cylinder);
    void boundCover();
    bool goBack();
    void closingShellCheck();

    // Reads key `key` and copies its first `words` words into CompWork from `first` on.
    void loadWork(long key, long first, long words) {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, 0, 0, key, status);
        for (long w = 1; w <= words; ++w) e_.store.work(first + w - 1) = e_.store.in(w);
    }

    Engine& e_;
    MasterArray& m_;
    const HeadEnd& h_;
    HeadStepState& st_;
    const long dc_;
    const bool kind5_;
    const std::int64_t side_;
    const long T_;
    float treq_ = 0.f;              // the cover's t_req handed to an axial neck
    std::array<float, 2> saved_{};  // HeadWork words 110 and 112
    int returns_ = 0;               // returns to the restart point in this call
    bool capped_ = false;
    // The least pressures the cone's junctions carry with the walls as built, hot and
    // corroded and new and cold (infinity: no junction bounds the cone).
    float carriesHot_ = 0.f, carriesCold_ = 0.f;
};

void HeadStep::run() {
    if (h_.front && formed(T_)) {
        pathA();
        closingShellCheck();
        return;
    }
    if (!h_.front) {
        const long rearType = toInt(m_.M(col::TypeCode, h_.cylinder));
        if (rearType >= code::kFirstRearHeadCode4x && rearType <= code::kLastRearHeadCode4x)
            PHDDIA(e_);
    }
    // The head cylinder.
    if (m_.M(col::Material, h_.cylinder) > 0.f) V_CYLNDR(e_, h_.cylinder, 1, 0.f);
    // No cover to design.
    if (m_.M(col::Material, h_.cover) <= 0.f || T_ == code::kCoverNotDesigned) {
        closingShellCheck();
        return;
    }
    if (T_ == code::value(code::Shape::Flat)) flatCover();
    if (T_ == code::value(code::Shape::Conical) && kind5_) coneSmallEndFromNozzle();
    if (!h_.front) {
        coverStep();
        if (formed(T_)) rearFormedLength();
    }
    for (;;) {
        // The restart point: the cone angle defaults, the front cover is designed again.
        if (T_ == code::value(code::Shape::Conical) &&
            m_.M(cells::cover::ShapeFactor, h_.cover) <= 0.f)
            m_.M(cells::cover::ShapeFactor, h_.cover) = m_.M(cells::general::DefaultConeAngle);
        if (h_.front && m_.M(col::Material, h_.cover) > 0.f) {
            if (T_ == code::value(code::Shape::Conical) &&
                m_.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(h_.cover)) == 1.f)
                V_CYLNDR(e_, h_.cover, 1, 0.f);
            HDCOMP(e_, h_.cover, 1);
        }
        if (T_ != code::value(code::Shape::Conical)) break;
        if (e_.run.rc(rc::DesignCodeCopy) == code::real(code::DesignCode::RuvozSecond)) {
            junctionsNotChecked();
            break;
        }
        if (junctions() == Next::Close) break;
    }
    closingShellCheck();
}

// A formed front cover: the cover, then the head cylinder with its design length.
void HeadStep::pathA() {
    if (m_.M(col::Material, h_.cover) > 0.f) {
        if (m_.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(h_.cover)) == 1.f)
            V_CYLNDR(e_, h_.cover, 1, 0.f);
        HDCOMP(e_, h_.cover, side_);
    }
    if (m_.M(col::Material, h_.cylinder) > 0.f) {
        float& L = m_.M(cells::cylinder::DesignLength, h_.cylinder);
        if (m_.M(cells::cylinder::HeadDesignLength, h_.cylinder) > 0.f)
            L = m_.M(cells::cylinder::HeadDesignLength, h_.cylinder);
        if (L <= 0.f) {
            const float a = m_.M(cells::cover::StraightFlange, h_.cover),
                        b = m_.M(cells::cover::Depth, h_.cover);
            L = L + a + kLengthShare * (b - a);
        }
        V_CYLNDR(e_, h_.cylinder, 1, 0.f);
    }
}

// The flat cover: its diameter and the factor C.
void HeadStep::flatCover() {
    const long cyl = h_.cylinder, cov = h_.cover;
    float f = 1.f;
    HDOPEN(e_, cov);
    if (m_.M(cells::cover::LargeOpening, cov) == kLargeOpening) f = kLargeOpening;
    long att = toInt(e_.input.cell(h_.inAttachment));
    if (att <= 0) att = code::kAttachDefault;
    buf(cylrec::at(2, headrec::r2::Attachment)) = static_cast<float>(att);
    // The cylinder whose record the buffer holds for the ratio m (none without a design).
    long ratioCylinder = m_.M(col::Material, cyl) > 0.f ? cyl : 0;

    if (!kind5_) {
        if ((dc_ <= code::value(code::DesignCode::Asme) ||
             is(code::value(code::DesignCode::RuvozSecond))) &&
            att != code::kAttachFixedC && att != code::kAttachKeepD)
            m_.M(col::OD, cov) = m_.M(col::OD, cyl) - 2.f * m_.M(col::Thickness, cyl);
        if (h_.front && toInt(m_.M(cells::cylinder::FrontHeadType)) == code::kHighPressureClosure) {
            m_.M(cells::cover::ShapeFactor, cov) = kDTypeFactor * f;
            m_.M(col::OD, cov) =
                m_.M(col::OD, cyl) - 2.f * m_.M(col::Thickness, cyl) + e_.run.rc(rc::QuarterInch);
            m_.M(cells::cover::PercentDiameter, slot::CoverCopy(cov)) = 0.f;
        }
    } else {
        long j = cyl;
        if (m_.M(col::Material, cyl) <= 0.f) {
            // No head cylinder: the shell's record stands for it in the factor below.
            j = slot::Shell;
            std::int64_t status = 0;
            DSKIO(e_, compstore::Read, 0, 0, slot::Shell, status);
            for (long w = 1; w <= conejunc::kShellRecordWords; ++w) buf(w) = e_.store.in(w);
        }
        ratioCylinder = j;
        if (!ruvoz()) {
            if (h_.front)
                m_.M(col::OD, cov) = m_.M(col::OD, j) > 0.f
                                         ? m_.M(col::OD, j) - 2.f * m_.M(col::Thickness, j)
                                         : m_.M(col::ID, j);
            else
                m_.M(col::OD, cov) = m_.M(col::OD, j) - 2.f * m_.M(col::Thickness, j);
        }
        if (!h_.front && e_.input.cell(in::RearCoverFactor) > 0.f)
            m_.M(cells::cover::ShapeFactor, cov) = e_.input.cell(in::RearCoverFactor);
    }

    float& C = m_.M(cells::cover::ShapeFactor, cov);
    FormedFactor& formed = st_.formedFactor[h_.index];
    // The cylinder whose ratio m formed C: C = 0.33 m then follows the pressure the cover is
    // rated at. A C formed by an earlier call of the step stands, with its ratio.
    float follows = 0.f;
    if (C <= 0.f) {
        float m = 0.f;
        if (att == code::kAttachFixedC) {
            C = kFlatCoverFactor * f;
            m = 1.f;
        } else {
            const float ta = buf(cylrec::Thickness), tr = buf(cylrec::WallE2);
            const float c = buf(cylrec::Corrosion);
            m = ta - c > 0.f ? tr / (ta - c) : 0.f;
            C = flatCoverFactor(m) * f;
            if (f == kLargeOpening && C > kFlatFactorCap) C = kFlatFactorCap;
            if (m > 0.f) follows = static_cast<float>(ratioCylinder);
        }
        buf(cylrec::at(2, headrec::r2::FlatRatio)) = m;
        buf(cylrec::at(2, headrec::r2::OpeningFactor)) = f;
        if (ruvoz()) C = kFlatFactorCap;
        if (e_.run.rc(rc::FlatCoverFactor) > 0.f) C = e_.run.rc(rc::FlatCoverFactor);
        if (ruvoz() || e_.run.rc(rc::FlatCoverFactor) > 0.f) follows = 0.f;
        formed = {C, m, f, follows};
    } else if (formed.cylinder > 0.f && C == formed.C) {
        buf(cylrec::at(2, headrec::r2::FlatRatio)) = formed.m;
        buf(cylrec::at(2, headrec::r2::OpeningFactor)) = formed.f;
        follows = formed.cylinder;
    }
    buf(cylrec::at(2, headrec::r2::FactorCylinder)) = follows;
    if (m_.M(cells::cover::ShapeFactorCopy, cov) <= 0.f)
        m_.M(cells::cover::ShapeFactorCopy, cov) = C;
}

// A conical cover of a unit without bundle: its small end from the axial nozzle (the
// last one found wins).
void HeadStep::coneSmallEndFromNozzle() {
    for (long k = slot::NozzleNeck(1); k <= slot::NozzleNeck(slot::kNozzles); ++k) {
        if (!axial(k)) continue;
        const float v =
            m_.M(cells::nozzle::NeckLengthGiven, slot::NozzleDome(slot::NozzleOfPart(k)));
        if (v > 0.f) m_.M(h_.nozzleValue) = v;
        float& d = m_.M(cells::cover::ConeSmallEndID, h_.cover);
        d = m_.M(col::OD, k);
        if (d <= 0.f) d = m_.M(cells::nozzle::NozzleID, k) + 2.f * m_.M(col::Thickness, k);
    }
}

// The rear cover step: once per call, unless the rear head type has a cover of its own.
void HeadStep::coverStep() {
    const long rearType = toInt(m_.M(col::TypeCode, h_.cylinder));
    if ((rearType >= code::kRearNoCoverFirst && rearType <= code::kRearNoCoverLast) ||
        rearType == code::kRearNoCoverA || rearType == code::kRearNoCoverB)
        return;
    if (m_.M(col::Material, h_.cover) <= 0.f) return;
    if (m_.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(h_.cover)) == 1.f)
        V_CYLNDR(e_, h_.cover, 1, 0.f);
    HDCOMP(e_, h_.cover, side_);
}

// The rear cylinder's design length from a formed cover, for the next call.
void HeadStep::rearFormedLength() {
    if (m_.M(col::Material, h_.cylinder) <= 0.f) return;
    float& L = m_.M(cells::cylinder::DesignLength, h_.cylinder);
    if (L <= 0.f) {
        const float a = m_.M(cells::cover::StraightFlange, h_.cover),
                    b = m_.M(cells::cover::Depth, h_.cover);
        L = a + kLengthShare * (b - a);
    }
    if (m_.M(cells::cylinder::HeadDesignLength, h_.cylinder) > 0.f)
        L = m_.M(cells::cylinder::HeadDesignLength, h_.cylinder);
}

// One junction check: `large` against the head cylinder, else against the axial neck. The
// check's outputs go to the junction slot's cells; output 12 comes back in r.
void HeadStep::checkEnd(bool large, float P, const std::array<float, 3>& temps, float& r) {
    const long s = large ? h_.largeEnd : h_.smallEnd;
    ConjckOut out;
    CONJCK(e_, {.mode = 0.f,
                .end = large ? 1.f : 0.f,
                .P = P,
                .temperature = temps,
                .alpha = m_.M(cells::cover::ShapeFactor, h_.cover),
                .arg6 = m_.M(kettle::ColJunctionArg6, s),
                .out = out,
                .arg14 = m_.M(kettle::ColJunctionArg14, s),
                .record = std::span<float, kRecordSpan>(st_.junctionRecord.data(), kRecordSpan),
                .junction = static_cast<float>(s)});
    m_.M(kettle::ColBandMaterial, s) = out.bandMaterial;
    m_.M(col::OD, s) = out.bandDiameter;
    m_.M(kettle::ColBandThickness, s) = out.bandThickness;
    m_.M(kettle::ColJunctionZero6, s) = out.unused10;
    m_.M(kettle::ColJunctionZero7, s) = out.unused11;
    r = out.thickened;
    m_.M(kettle::ColLimitAngle, s) = out.limitAngle;
}

// The junction key: the record and HeadWork, under every code (the junction page prints the
// record's words by their names, never another record's).
void HeadStep::storeJunction() {
    for (long w = 1; w <= conejunc::kWords; ++w) buf(w) = rec(w);
    for (long w = 1; w <= headrec::kHeadWorkWords; ++w) buf(conejunc::kWords + w) = hw(w);
    std::int64_t status = 0;
    DSKIO(e_, compstore::Write, compstore::FromOut, conejunc::kJunctionRecords, h_.largeEnd,
          status);
}

// RUVOZ rules: the cover's key gets the cover record as the check left it in CompWork and
// the junction record; its other words stay.
void HeadStep::rewriteCover() {
    std::int64_t status = 0;
    DSKIO(e_, compstore::Read, 0, 0, h_.cover, status);
    for (long w = 1; w <= conejunc::kCoverRewriteWords; ++w)
        e_.store.in(w) = e_.store.work(conework::CoverRecordFirst + w - 1);
    for (long w = 1; w <= conejunc::kWords; ++w)
        e_.store.in(conejunc::kCoverRewriteWords + w) = rec(w);
    DSKIO(e_, compstore::Write, compstore::FromIn, headrec::kRecords, h_.cover, status);
}

// Outside the RUVOZ rules (which rewrite the whole cover key): the large-end junction words
// the cone's own page prints (limit angle, junction factor, the thicknesses by the E1 and fm
// formulas; cylinder stress, design stress fm and De1) go into the cover's key as the check
// left them; its other words stay.
void HeadStep::junctionWordsToCover() {
    std::int64_t status = 0;
    DSKIO(e_, compstore::Read, 0, 0, h_.cover, status);
    if (status != compstore::Done) return;
    auto& in = e_.store.in;
    in(prsrec::LimitAngle) = e_.store.work(conework::LimitAngle);
    in(prsrec::ConeRatio) = e_.store.work(conework::JunctionQ);
    in(prsrec::JunctionE1) = e_.store.work(conework::ConeF1);
    in(prsrec::JunctionFm) = e_.store.work(conework::ConeG1);
    in(prsrec::ConeStress2) = rec(conejunc::printed::Stress8);
    in(prsrec::ConeStress1) = rec(conejunc::printed::Stress10);
    in(prsrec::ConeJunctionLength) = rec(conejunc::printed::Length14);
    DSKIO(e_, compstore::Write, compstore::FromIn, headrec::kRecords, h_.cover, status);
}

// Where the junction asks the cylinder (or the cone) for more wall than the part has (a
// given wall, or a designed one the re-designs left short), a Warning on that part says so
// (value 1 the wall asked, value 2 the part's): the cone is rated at the pressure the
// junction carries.
void HeadStep::junctionShortfall(long cylinder, float asked) {
    float& current = e_.run.rc(rc::CurrentComponent);
    const float kept = current;
    const auto post = [&](long part, float wall) {
        current = static_cast<float>(part);
        PUTMSG(e_, code::msgno::ConeJunctionShortfall, msg::Warning, 0, 0, 0, wall,
               m_.M(col::Thickness, part));
    };
    if (cylinder > 0 && asked > m_.M(col::Thickness, cylinder)) post(cylinder, asked);
    if (rec(conejunc::ConeThk) > m_.M(col::Thickness, h_.cover))
        post(h_.cover, rec(conejunc::ConeThk));
    current = kept;
}

// Word 3 (the calculated thickness) of a cylinder's key raised; its other words stay.
void HeadStep::rewriteWord3(long key, float value) {
    std::int64_t status = 0;
    DSKIO(e_, compstore::Read, 0, 0, key, status);
    e_.store.in(conework::CylCalcThk) = value;
    DSKIO(e_, compstore::Write, compstore::FromIn, conejunc::kCylinderRecords, key, status);
}

// The check reached a thicker cone than the cover's: the cover takes it.
bool HeadStep::raiseCover() {
    if (!(rec(conejunc::ConeThk) > m_.M(col::Thickness, h_.cover))) return false;
    m_.M(col::Thickness, h_.cover) = rec(conejunc::ConeThk);
    if (m_.M(cells::general::ClearDiameterOnRaise) > 0.f) m_.M(col::OD, h_.cover) = 0.f;
    return true;
}

// The second RUVOZ path has no rule for a cone's junctions: a Note on the cover says they
// are not checked (once in the run); the cone is rated by its wall and prints no junction page.
void HeadStep::junctionsNotChecked() {
    if (MessagePosted(e_, h_.cover, kJunctionsNotChecked)) return;
    float& current = e_.run.rc(rc::CurrentComponent);
    const float kept = current;
    current = static_cast<float>(h_.cover);
    PUTMSG(e_, kJunctionsNotChecked, msg::Note);
    current = kept;
}

// A wall the job gives (the entered thickness of a cylinder or of the cover), which the
// junction rates; any other wall is designed, and takes what the junction asks.
bool HeadStep::givenWall(long part) const {
    long id = 0;
    if (part == slot::FrontHeadCylinder) id = in::FrontCylinderBase + in::CylinderThicknessOffset;
    if (part == slot::RearHeadCylinder) id = in::RearCylinderBase + in::CylinderThicknessOffset;
    if (part == slot::FrontCover) id = in::FrontCoverThicknessGiven;
    if (part == slot::RearCover) id = in::RearCoverThicknessGiven;
    return id > 0 && e_.input.cell(id) > 0.f;
}

// The designed parts of the large end take the walls the junction asks: the cone its
// thickness reached (the front cover is designed again at the restart point, the rear one
// here), a head cylinder the wall the check thickened it to, designed again at once. The
// shell, whose wall the shell step designs (and the driver designs again after this step),
// is not raised here: where it is the junction's cylinder the junction rates the cone. True
// when a part was raised.
bool HeadStep::raiseToJunction(long cylinder, float asked) {
    bool raised = false;
    if (!givenWall(h_.cover) && raiseCover()) {
        raised = true;
        if (!h_.front) HDCOMP(e_, h_.cover, side_);
    }
    if (cylinder == h_.cylinder && asked > m_.M(col::Thickness, cylinder) &&
        !givenWall(cylinder)) {
        const long base = h_.front ? in::FrontCylinderBase : in::RearCylinderBase;
        m_.M(col::Thickness, cylinder) = asked;
        // A cylinder by its inside diameter keeps it; else its outside diameter, and the
        // inside diameter follows the wall.
        if (e_.input.cell(base + kInsideDiameterOffset) > 0.f)
            m_.M(col::OD, cylinder) = 0.f;
        else
            m_.M(col::ID, cylinder) = 0.f;
        V_CYLNDR(e_, cylinder, 1, 0.f);
        raised = true;
    }
    return raised;
}

// The pressures one end carries with the walls as built (CompWork holds its two parts),
// into the junction record and the cone's least.
void HeadStep::carried(bool large, long cylinder) {
    const JunctionCarries p =
        junctionCarries(e_, large ? 1.f : 0.f, m_.M(cells::cover::ShapeFactor, h_.cover),
                        m_.M(col::Thickness, cylinder), m_.M(col::Thickness, h_.cover));
    const auto finite = [](float v) { return std::isfinite(v) ? v : 0.f; };
    rec(large ? conejunc::LargeEndCarries : conejunc::SmallEndCarries) = finite(p.hot);
    rec(large ? conejunc::LargeEndCarriesCold : conejunc::SmallEndCarriesCold) = finite(p.cold);
    carriesHot_ = std::min(carriesHot_, p.hot);
    carriesCold_ = std::min(carriesCold_, p.cold);
}

// The cone is rated at no more than its junctions carry: its MAWP (and the pressure new and
// cold) is the least of its wall's and theirs, with the rule that gives it, in the cover's
// key and the pressure store.
void HeadStep::boundCover() {
    std::int64_t status = 0;
    DSKIO(e_, compstore::Read, 0, 0, h_.cover, status);
    if (status != compstore::Done) return;
    auto& in = e_.store.in;
    const long rule = cylrec::at(3, headrec::r3::ConeMawpRule);
    const float wall = in(cylrec::at(3, headrec::r3::ConeWallMawp));
    const float hot = std::min(wall, carriesHot_);
    in(rule) = static_cast<float>(hot < wall ? headrec::headrule::ConeJunction : headrec::headrule::ConeWall);
    in(headrec::Mawp) = hot;
    if (carriesCold_ < in(headrec::Map)) in(headrec::Map) = carriesCold_;
    DSKIO(e_, compstore::Write, compstore::FromIn, headrec::kRecords, h_.cover, status);
    if (std::isfinite(carriesHot_) && carriesHot_ < e_.mawp.at(mawp::Design, h_.cover))
        e_.mawp.at(mawp::Design, h_.cover) = carriesHot_;
    if (std::isfinite(carriesCold_) && carriesCold_ < e_.mawp.at(mawp::Ambient, h_.cover))
        e_.mawp.at(mawp::Ambient, h_.cover) = carriesCold_;
}

// Whether the step may go back to the restart point once more. At the bound the thicknesses
// reached stand and the step goes on.
bool HeadStep::goBack() {
    if (returns_ < kHeadStepMaxReturns) {
        ++returns_;
        return true;
    }
    if (!capped_) {
        capped_ = true;
        hostStatusLine(
            e_, kStatusLevel,
            std::string(" ") + h_.name + " - " + h_.coverName + ": junctions still raising after " +
                std::to_string(kHeadStepMaxReturns) + " redesigns; last thicknesses kept");
    }
    return false;
}

// The two junction checks of a conical cover.
HeadStep::Next HeadStep::junctions() {
    // Set-up.
    treq_ = buf(headrec::RequiredE1);
    const float P = e_.run.rc(rc::ShellSideDesignPressure + side_);
    const std::array<float, 3> temps = {m_.M(cells::side::DesignTemp, slot::SideSlot(side_ + 1)),
                                        hw(headrec::kHeadWorkSmallEndThk),
                                        hw(headrec::kHeadWorkSmallEndID)};
    const long j = m_.M(col::Material, h_.cylinder) > 0.f ? h_.cylinder : slot::Shell;
    loadWork(j, conework::CylRecordFirst, conework::CylRecordWords);
    loadWork(h_.cover, conework::CoverRecordFirst, h_.coverWorkWords);
    st_.junctionRecord.fill(0.f);
    e_.walls.heads.headWork.fill(0.f);
    hw(headrec::kHeadWorkSmallEndThk) = temps[1];
    hw(headrec::kHeadWorkSmallEndID) = temps[2];

    // Large end against the head cylinder.
    carriesHot_ = carriesCold_ = std::numeric_limits<float>::infinity();
    float r = 0.f;
    checkEnd(true, P, temps, r);
    st_.largeEndShell[h_.index] = rec(conejunc::LargeEndCyl);
    carried(true, j);

    // The junction key.
    storeJunction();
    saved_ = {hw(headrec::kHeadWorkSaved1), hw(headrec::kHeadWorkSaved2)};
    if (!ruvoz()) junctionWordsToCover();

    // RUVOZ rules: the cover's key. Under every code the designed parts take the walls the
    // junction asks (the RUVOZ rules' raised word 3 of a given cylinder stays).
    if (ruvoz()) rewriteCover();
    if (raiseToJunction(j, r)) {
        if (goBack()) return Next::Restart;
    } else if (ruvoz() && rec(conejunc::CylRequired) > e_.store.work(conework::CylCalcThk) &&
               m_.M(col::Material, h_.cylinder) > 0.f) {
        rewriteWord3(h_.cylinder, rec(conejunc::CylRequired));
    }
    junctionShortfall(j, r);

    // The axial nozzles at the small end.
    for (long k = slot::NozzleNeck(1); k <= slot::NozzleNeck(slot::kNozzles); ++k) {
        if (!axial(k)) continue;
        for (;;) {
            // The neck, with the cover's t_req as its host wall.
            V_CYLNDR(e_, k, side_, treq_);
            for (long w = 1; w <= conework::CylRecordWords; ++w) e_.store.work(w) = buf(w);
            loadWork(h_.cover, conework::CoverRecordFirst, h_.coverWorkWords);
            // The cone's small end.
            float& d = m_.M(cells::cover::ConeSmallEndID, h_.cover);
            if (d < m_.M(col::OD, k)) {
                d = m_.M(col::OD, k);
                if (e_.input.cell(h_.inSmallID) > 0.f)
                    d = e_.input.cell(h_.inSmallID) + 2.f * m_.M(col::Thickness, h_.cover);
                if (e_.input.cell(h_.inSmallOD) > 0.f) d = e_.input.cell(h_.inSmallOD);
            }
            // Small end against the neck.
            checkEnd(false, P, temps, r);
            carried(false, k);
            if (!(h_.front && en() && r > 0.f && !st_.enNozzleRerun)) junctionShortfall(k, r);
            // EN rules: the neck designed once more with the wall the check reached,
            // once in the run.
            if (h_.front && en() && r > 0.f && !st_.enNozzleRerun) {
                if (m_.M(cells::nozzle::NeckEnRerunThk, k) <= 0.f)
                    m_.M(cells::nozzle::NeckEnRerunThk, k) = r;
                st_.enNozzleRerun = true;
                continue;
            }
            break;
        }
        // The junction key with the large-end words of the first check.
        hw(headrec::kHeadWorkSaved1) = saved_[0];
        hw(headrec::kHeadWorkSaved2) = saved_[1];
        storeJunction();
        // RUVOZ rules: the cover's key; a thicker cone or (rear) a thicker neck sends
        // the step back.
        if (ruvoz()) {
            rewriteCover();
            if (raiseCover()) {
                if (goBack()) return Next::Restart;
            } else if (!h_.front && r > 0.f) {
                m_.M(col::Thickness, k) = r;
                V_CYLNDR(e_, k, side_, treq_);
                rewriteWord3(k, r);
                if (m_.M(cells::general::ClearDiameterOnRaise) > 0.f) m_.M(col::OD, h_.cover) = 0.f;
                if (goBack()) return Next::Restart;
            }
        }
    }
    boundCover();
    return Next::Close;
}

// RUVOZ rules, unit without bundle: the shell takes the thickness of the latest large
// end of a conical cover and is designed again.
void HeadStep::closingShellCheck() {
    const float s44 = st_.largeEndShell[h_.index];
    if (!ruvoz() || !kind5_ || T_ != code::value(code::Shape::Conical) ||
        !(s44 > m_.M(col::Thickness, slot::Shell)))
        return;
    m_.M(col::Thickness, slot::Shell) = s44;
    if (e_.input.cell(in::ShellID) > 0.f) m_.M(col::OD, slot::Shell) = 0.f;
    V_CYLNDR(e_, slot::Shell, 0, 0.f);
}

}  // namespace

void V_FRHEAD(Engine& e) {
    HeadStep(e, kFront).run();
}

void V_REHEAD(Engine& e) {
    HeadStep(e, kRear).run();
}

}  // namespace kalvo
