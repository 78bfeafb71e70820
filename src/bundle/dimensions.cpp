// Overall dimensions of the unit: head, cover and shell-cover cylinder lengths, the shell
// length and the lengths between the tubesheet faces, the overall length, the bundle
// removal space, the kettle lengths with the nozzle locations along the kettle, and the
// baffle result keys.

#include "bundle/dimensions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "bundle/steps.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/tubesheet_made.h"
#include "core/words.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/results.h"

namespace kalvo {

namespace {

// Warning on the shell of a fixed-tubesheet unit: the shell cylinder length given (input 457,
// value 1) is shorter than the tubes (input 1139) give between the tubesheets (value 2); the
// length of the tubes is taken.
constexpr std::int64_t kShellShorterThanTubes = 3480;

namespace cyl = cells::cylinder;
namespace cov = cells::cover;
namespace flg = cells::flange;
namespace tsh = cells::tubesheet;
namespace nz = cells::nozzle;
namespace bdl = cells::bundle;

constexpr std::int64_t kStatusLevel = 1;

constexpr long kCoverRecessOffset = 6;  // tubesheet k + 6 carries the recess of cover k
// These numbers index the same AxialLength column as the component slots, through Cells::len, so a
// face length is read and written just like the length of a part.
constexpr long kFaceLength12 = 12, kFaceLength13 = 13, kFaceLength16 = 16;
constexpr long kOverallLength = 15;
constexpr long kNozzlePartOffset = 50;  // the nozzle-like parts 51 to 60

// Rounded up to the plate step (RunControl word 1).
float up(const Engine& e, float v) {
    return RNDINC(v, 1.f, e.run.rc(rc::LengthStep));
}

// Both ends are included, and a fractional code between them counts as inside.
bool inRange(float code, long lo, long hi) {
    return code >= static_cast<float>(lo) && code <= static_cast<float>(hi);
}

bool headCode32or33(float code) {
    return code == static_cast<float>(code::kHeadCode32) ||
           code == static_cast<float>(code::kHeadCode33);
}

// Reads and writes of the step, by slot.
struct Cells {
    // The accessors return references into the master array, so an assignment through them changes
    // the shared cell at once, and a copy of Cells still works on the same array.
    MasterArray& m;
    float& len(long s) { return m.M(cyl::AxialLength, s); }
    float& thk(long s) { return m.M(col::Thickness, s); }
    float& mat(long s) { return m.M(col::Material, s); }
    float& type(long s) { return m.M(col::TypeCode, s); }
    // The entered length, as against len, which holds the calculated one. A value above 0 means
    // that a length was given; 0 leaves the step to work it out.
    float& given(long s) { return m.M(cyl::Length, s); }
};

// Axial allowances of a body flange: A(f) = thickness less column 7 plus the hub length,
// E(f) = A(f), or 0 for the flange types without an outer part.
bool withoutOuterPart(float type) {
    const auto& list = code::kFlangesWithoutOuterAllowance;
    return std::any_of(list.begin(), list.end(),
                       [&](long t) { return type == static_cast<float>(t); });
}
// With a thickness of 2, a column 7 value of 0.25 and a hub of 1.5 the allowance is 3.25.
float allowanceA(Cells& c, long f) {
    return c.thk(f) - c.m.M(flg::Value7, f) + c.m.M(flg::Value8, f);
}
float allowanceE(Cells& c, long f) {
    return withoutOuterPart(c.type(f)) ? 0.f : allowanceA(c, f);
}

// Head cylinders with their covers and flanges.
struct HeadRow {
    long cylinder, cover, flangeA, flangeB;
};
// The order of the rows matters. The shell cover row reads the rear cover length that the rear row
// has just set, and the rear head flange serves both rows, as flange B of one and flange A of the
// other.
constexpr std::array<HeadRow, 3> kHeads = {{
    {slot::FrontCylinder, slot::FrontCover, slot::FrontCoverFlange, slot::FrontHeadFlange},
    {slot::RearCylinder, slot::RearCover, slot::RearCoverFlange, slot::RearHeadFlange},
    {slot::ShellCoverCylinder, slot::ShellCover, slot::RearHeadFlange, slot::ShellCoverFlange},
}};

// The shell flange allowances F21 to F23 and their outer parts E21 to E23.
struct ShellFlanges {
    float f21 = 0.f, f22 = 0.f, f23 = 0.f;
    float e21 = 0.f, e22 = 0.f, e23 = 0.f;
};

// Works out the dimensions in one pass over the master array. The heads come first, then the
// flange and recess allowances, then the shell and face lengths by exchanger kind; these are
// rounded and summed to the overall length, on which the removal space, baffle results and kettle
// check follow. Steps pass their results on through master cells and through kind_, r_, rf_ and
// s_, so they cannot be reordered freely.
class OverallDimensions {
  public:
    explicit OverallDimensions(Engine& e) : e_(e), m_(e.master), c_{e.master} {}

    void run() {
        // The kind is read once and steers the later branches, so it has to be set before head(),
        // which tests it for the shell cover cylinder.
        kind_ = toInt(m_.M(cells::general::ExchangerKind));
        for (const HeadRow& h : kHeads) head(h);
        allowances();
        lengthsByKind();
        roundLengths();
        overallLength();
        // A fixed-tubesheet unit has no bundle that is pulled out, so its removal space cell is
        // left as it was.
        if (kind_ != code::value(code::ExchangerKind::FixedTubesheets)) removalSpace();
        if (!code::is(e_.input.cell(in::BaffleType), code::Baffle::None)) baffles();
        kettleCheck();
    }

  private:
    float rc(long w) const { return e_.run.rc(w); }
    float perInch() const { return rc(rc::LengthUnitsPerInch); }
    float tubeLength() const { return m_.M(bdl::TubeLength); }
    float pf() const { return m_.M(bdl::TubeProjFront); }
    float pr() const { return m_.M(bdl::TubeProjRear); }
    // The tubesheets as made, base metal and cladding (the plate by the rule holds only k
    // times the cladding).
    float ts() { return tubesheet_made::total(m_, slot::FrontTubesheet); }
    float trs() { return tubesheet_made::total(m_, slot::RearTubesheet); }
    // Second plates of both tubesheets.
    float extraPlates() {
        return c_.thk(slot::FrontSecondPlate) + c_.thk(slot::RearSecondPlate);
    }
    float tubeRecess(long s) { return m_.M(tsh::TubeSideRecess, s); }
    float altRecess(long s) { return m_.M(tsh::AltTubeSideRecess, s); }
    float shellRecess(long s) { return m_.M(tsh::ShellSideRecess, s); }

    // Settles the cylinder length and the cover length of one row together. When the cover length
    // is known the cylinder gets what remains of it; otherwise the cylinder length is found first
    // and the cover length is built up from it.
    void head(const HeadRow& h) {
        const long i = h.cylinder, k = h.cover;
        const bool cylinder = c_.mat(i) > 0.f, cover = c_.mat(k) > 0.f;
        // A row with no material in either part is skipped whole, and its cells keep their values.
        if (!cylinder && !cover) return;
        const float aA = allowanceA(c_, h.flangeA), aB = allowanceA(c_, h.flangeB);
        const float eA = allowanceE(c_, h.flangeA), eB = allowanceE(c_, h.flangeB);
        // depth is the master cell itself, so the changes below reach later readers such as
        // shellCoverLength().
        float& depth = m_.M(cov::Depth, k);
        const bool dishCover =
            k == slot::RearCover && c_.type(slot::RearCover) == static_cast<float>(code::kDishCover5);
        if (cover) {
            // A cover without a cylinder sits directly at its flange, so the outer part of flange
            // A is added to its straight flange and depth. The dished rear cover of type 5 is left
            // out of this.
            if (!cylinder && !dishCover) {
                m_.M(cov::StraightFlange, k) += eA;
                depth += eA;
            }
            // Comes after the addition above, so for this cylinder type the depth is replaced and
            // not enlarged.
            if (c_.type(i) == static_cast<float>(code::kCylinderType26))
                depth = m_.M(cov::Type26CoverDepth);
        }
        float& li = c_.len(i);
        float& lk = c_.len(k);
        if (cylinder) {
            // li and lk are references too. A cover length still at 0 means that nothing has fixed
            // it, and the cylinder then goes by its entered length or, failing that, by its base
            // length.
            if (!(lk > 0.f)) {
                const float g = c_.given(i);
                if (!(g > 0.f)) {
                    li = m_.M(cyl::BaseLength, i) + eA + eB;
                } else {
                    // The entered length includes the flanges, so their A parts come off and their
                    // E parts go back on. With both A at 3, a given 20 stays 20 if both E are also
                    // 3, and becomes 14 if both are 0.
                    li = g - aB - aA + eB + eA;
                    // A given length too short to hold the outer flange parts is read as the
                    // length without them. With A and E of 3 at both ends and a length factor of
                    // 1, a given 5 is below 7 and becomes 11.
                    if (li >= 0.f && g < eB + eA + rc(rc::StdLengthFactor)) {
                        li = g + eB + eA;
                    } else if (li < 0.f) {
                        if (eA > 0.f || eB > 0.f) li = g + eB + eA;
                        // A negative result needs a flange with a positive A and an E of 0, so the
                        // given length itself stands: 2 with both A at 3 and both E at 0 gives -4
                        // and then 2.
                        if (aA > 0.f || aB > 0.f) li = g;
                    }
                }
                // Comes last in this branch because the floating head may need more room than the
                // length found above, which shellCoverLength() reads as its starting value.
                if (i == slot::ShellCoverCylinder &&
                    kind_ == code::value(code::ExchangerKind::FloatingHead))
                    shellCoverLength(aA, aB, eA, eB);
            } else {
                // The exact reverse of the cover length formula further down; a change to one has
                // to be made in the other.
                li = lk - depth - aA + eA - aB + eB;
            }
        }
        // Rounded before the cover length is derived, so that the cover length rests on the
        // cylinder length that is really used.
        li = up(e_, li);
        // Keeps a negative length out of the cells and out of the sums that follow.
        if (!(li > 0.f)) li = 0.f;
        const bool floatingDish = k == slot::RearCover &&
                                  inRange(c_.type(slot::RearHeadCylinder), 51, 69) && dishCover;
        // The dished cover of a floating head has no cylinder share: its length is its depth plus
        // the backing ring value, and it replaces a length already present.
        if (floatingDish) {
            lk = depth + m_.M(flg::BackingValue12, slot::FloatHeadBackingRing);
        } else if (!(lk > 0.f)) {
            // With li at 24, a depth of 6, both A at 3 and both E at 0 the cover length is 36;
            // with E equal to A it is 30.
            lk = li + depth - eB + aB - eA + aA;
        }
        float& finalLength = m_.M(cov::FinalLength, k);
        finalLength = lk;
        // Taken from the cover length before the recess of a clad cover is deducted below.
        m_.M(cyl::LengthInsideCover, i) = lk - depth;
        const bool clad = (k == slot::FrontCover || k == slot::RearCover) &&
                          c_.type(k) == static_cast<float>(code::kFlatCover1) &&
                          c_.mat(slot::CoverCladding(k)) > 0.f;
        if (clad) {
            // The recess takes up part of a clad flat cover. lk is shortened as well as the final
            // length because overallLength() sums the len cells.
            finalLength = lk - tubeRecess(k + kCoverRecessOffset);
            lk = finalLength;
        }
    }

    // The shell cover cylinder of a floating-head unit: long enough to take the floating
    // head with its bolting, backing ring and cover.
    void shellCoverLength(float aA, float aB, float eA, float eB) {
        // Adds up what has to fit inside: three bolt diameters and half an inch of clearance, the
        // backing ring beyond its recess, the rear tubesheet, the companion flange, the rear cover
        // and six inches. The depth of the shell cover and its flange parts are then taken off.
        // The rear cover length must already be set.
        const float x =
            up(e_, 3.f * m_.M(col::OD, slot::FloatHeadBolting) + 0.5f * perInch() +
                       (c_.thk(slot::FloatHeadBackingRing) -
                        m_.M(flg::BackingValue7, slot::FloatHeadBackingRing)) +
                       trs() - shellRecess(slot::FrontTubesheet) +
                       c_.thk(slot::FlangeCompanion(slot::RearCoverFlange)) +
                       c_.len(slot::RearCover) + 6.f * perInch() + c_.thk(slot::ShellCover) -
                       m_.M(cov::Depth, slot::ShellCover) - aB -
                       c_.thk(slot::FlangeCompanion(slot::RearShellFlange)));
        float& l4 = c_.len(slot::ShellCoverCylinder);
        // With rear head S the needed length replaces the one found in head(); with other rear
        // heads it is only a lower bound.
        l4 = toInt(e_.input.cell(in::RearHeadType)) == code::value(code::RearHead::S)
                 ? x
                 : std::max(l4, x);
        // An entered length has the last word, even when it is shorter than the floating head
        // needs.
        const float g = c_.given(slot::ShellCoverCylinder);
        if (g > 0.f) l4 = g - aB - aA + eB + eA;
    }

    // Fills r_, rf_ and s_, which the length formulas of every kind with a bundle use, so it must
    // run before lengthsByKind().
    void allowances() {
        const bool bundle = kind_ != code::value(code::ExchangerKind::NoBundle);
        // Without a bundle the shell-side recess does not count; the tube-side recess takes its
        // place if the companion of the front shell flange has material, and otherwise the
        // allowance is 0.
        r_ = bundle ? shellRecess(slot::FrontTubesheet)
                    : (c_.mat(slot::FlangeCompanion(slot::FrontShellFlange)) > 0.f
                           ? tubeRecess(slot::FrontTubesheet)
                           : 0.f);
        // The companion of the front cover flange decides which of the two tube-side recess cells
        // applies.
        rf_ = c_.mat(slot::FlangeCompanion(slot::FrontCoverFlange)) > 0.f
                  ? tubeRecess(slot::FrontTubesheet)
                  : altRecess(slot::FrontTubesheet);
        auto part = [&](long f, float v) { return withoutOuterPart(c_.type(f)) ? 0.f : v; };
        const long f21 = slot::FrontShellFlange, f22 = slot::RearShellFlange,
                   f23 = slot::ShellCoverFlange;
        // Unlike allowanceA() this also counts column 10, so the two are not interchangeable.
        s_.f21 = c_.thk(f21) - m_.M(flg::Value7, f21) + m_.M(flg::Value10, f21) +
                 m_.M(flg::Value8, f21);
        const bool code3Hub =
            code::is(rc(rc::DesignCodeCopy), code::DesignCode::RuvozSecond) &&
            c_.type(f21) == static_cast<float>(code::kFlangeType41);
        s_.f22 = code3Hub ? c_.thk(f22) + m_.M(flg::Value8, f22) - m_.M(flg::Value7, f22)
                          : c_.thk(f22) + m_.M(flg::Value10, f22) + m_.M(flg::Value8, f22);
        s_.f23 = c_.thk(f23) - m_.M(flg::Value7, f23) + m_.M(flg::Value10, f23) +
                 m_.M(flg::Value8, f23);
        // E equals F for a flange with an outer part and is 0 for the others. The pair "- F + E"
        // in the shell formulas therefore vanishes for the first sort and takes off the whole F
        // for the second.
        s_.e21 = part(f21, s_.f21);
        s_.e22 = part(f22, s_.f22);
        s_.e23 = part(f23, s_.f23);
        float& attachment = m_.M(tsh::RearTshRadiographyMark);
        // An entered attachment is kept; the run's default fills an empty cell. overallLength()
        // reads this cell later.
        if (!(attachment > 0.f)) attachment = rc(rc::TshAttachLabel);
    }

    void lengthsByKind() {
        // The ordinary case is one shell and no reducer. The kettle branches overwrite these
        // counts, so they must be set before the kinds are told apart.
        m_.M(cyl::LengthCount, slot::Shell) = 1.f;
        m_.M(cyl::LengthCount, slot::KettleReducer) = 0.f;
        using K = code::ExchangerKind;
        if (kind_ == code::value(K::FixedTubesheets)) {
            fixedTubesheets();
        } else if (kind_ == code::value(K::UTube)) {
            uTube();
        } else if (kind_ == code::value(K::FloatingHead)) {
            floatingHead();
        } else if (kind_ == code::value(K::Kettle)) {
            // f21 and e21 go by reference and come back rounded up to the plate step.
            KETLEN(e_, s_.f21, s_.e21, r_, rf_);
        } else if (kind_ == code::value(K::NoBundle)) {
            const float g = c_.given(slot::Shell);
            // With no tubes to measure by, the entered shell length serves for the shell and for
            // the three face lengths alike.
            c_.len(slot::Shell) = c_.len(kFaceLength12) = c_.len(kFaceLength13) =
                c_.len(kFaceLength16) = g;
        }
    }

    // Tube length less both projections and both tubesheets as made (with their second
    // plates), plus both shell-side allowances.
    float shellBetweenTubesheets() {
        // Tubes of 240 with projections of 0.125, tubesheets of 2, no second plates and an
        // allowance of 0.1875 at each end leave 240 - 0.25 - 4 + 0.375 = 236.125.
        return tubeLength() - pf() - pr() - ts() - trs() + 2.f * r_ - extraPlates();
    }

    // Measures the shell from the tubes. An ordinary shell may then be lengthened by an entered
    // length; a kettle shell is split into its front shells, reducers and kettle cylinder.
    void fixedTubesheets() {
        const long front = slot::FrontTubesheet, rear = slot::RearTubesheet;
        const float faces = tubeLength() - pf() - pr() - tubeRecess(front) - tubeRecess(rear);
        float& shell = c_.len(slot::Shell);
        if (c_.type(slot::Shell) != static_cast<float>(code::kKettleShellCode60)) {
            float l13 = faces;
            // Set from the tubes before the entered length is looked at, so an entered length does
            // not change it.
            m_.M(cyl::ShellFaceLength) = l13 - altRecess(front) - altRecess(rear);
            shell = shellBetweenTubesheets();
            float& given = c_.given(slot::Shell);
            // The tubes run from tubesheet to tubesheet: a given shell cylinder length
            // (input 457) shorter than the length they give between the tubesheets cannot be
            // built. It is named with the tube length (input 1139) and set aside everywhere
            // (the input too, which later steps read), so that the shell, its weight and
            // volume, and the tubesheets all stand on the length of the tubes.
            if (given > 0.f && given < shell) {
                // Posted before the entered length is cleared, because the message carries that
                // value.
                PostEach(e_, kShellShorterThanTubes, msg::Warning, slot::Shell, given,
                         shell);
                // given refers to the master cell, so clearing it also makes the test on g below
                // fail and keeps the shell at the tube length.
                given = 0.f;
                e_.input.cell(in::ShellCylinderLength) = 0.f;
            }
            const float g = given;
            if (g > 0.f) {
                // The distance between shell ends and faces must survive a longer shell. With a
                // shell of 236, faces of 239.5 and a given 238, d is 3.5 and the faces move to
                // 241.5.
                const float d = l13 - shell;
                shell = g;
                l13 = g + d;
            }
            c_.len(kFaceLength13) = c_.len(kFaceLength12) = c_.len(kFaceLength16) = l13;
            return;
        }
        // The kettle shell of a fixed-tubesheet unit: a front shell and a reducer at each end.
        c_.len(kFaceLength12) = faces;
        const float reducer = c_.len(slot::KettleReducer);
        float& kettle = c_.len(slot::KettleCylinder);
        // The kettle cylinder gets what is left: 236 between the tubesheets, front shells of 24
        // and reducers of 18 leave 236 - 48 - 36 = 152.
        kettle = shellBetweenTubesheets() - 2.f * shell - 2.f * reducer;
        m_.M(cyl::LengthCount, slot::Shell) = m_.M(cyl::LengthCount, slot::KettleReducer) = 2.f;
        m_.M(cyl::ShellFaceLength) = faces - altRecess(front) - altRecess(rear);
        // In the kettle cylinder's slot this column holds a length, not a count: the sum of all
        // the shell parts, 236 in the example above. kettleCheck() reads it for fixed tubesheets.
        m_.M(cyl::LengthCount, slot::KettleCylinder) = 2.f * shell + 2.f * reducer + kettle;
        c_.len(kFaceLength13) = c_.len(kFaceLength16) = faces;
    }

    void uTube() {
        // The largest vapour nozzle (with its dome part) sets the space beyond the bend.
        float d = 0.f;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long s = slot::NozzleNeck(n);
            if (m_.M(nz::NozzleLocation, s) != static_cast<float>(code::kVapourNozzle)) continue;
            d = std::max(d, m_.M(col::OD, s));
            const long dome = slot::NozzleDome(n);
            if (c_.mat(dome) > 0.f) d = std::max(d, m_.M(col::OD, dome));
        }
        const bool flatShellCover =
            c_.type(slot::ShellCover) == static_cast<float>(code::kFlatCover1);
        // A flat shell cover gets four inches of extra room behind the bend, but only when no
        // vapour nozzle already adds its own space.
        const float ex = (flatShellCover && !(d > 0.f)) ? 4.f * perInch() : 0.f;
        float& cover = c_.len(slot::ShellCover);
        // The cover is rounded before it is added to or taken from x, so both uses work with the
        // same length.
        cover = up(e_, cover);
        const float shellOd = m_.M(col::OD, slot::Shell);
        const float plates = ts() + c_.thk(slot::FrontSecondPlate);
        // Tubes beyond the tubesheet, half the shell diameter for the bend, the cover thickness,
        // the allowance and 1.75 times the vapour nozzle. With 240 tubes, a projection of 0.125,
        // plates of 2, a 24 shell, a cover of 0.5, an allowance of 0.1875 and an 8 nozzle this is
        // 264.5625.
        float x = tubeLength() - pf() - plates + 0.5f * shellOd + ex + c_.thk(slot::ShellCover) +
                  r_ + 1.75f * d;
        if (e_.input.cell(in::ShellLengthOption1814) ==
            static_cast<float>(code::kInput1814HalfShell))
            x += 0.5f * shellOd;
        // An entered length replaces the whole sum, the half shell of the option above included.
        if (c_.given(slot::Shell) > 0.f) x = c_.given(slot::Shell);
        x = up(e_, x);
        c_.len(kFaceLength16) = tubeLength() - pf() - plates;
        float& l12 = c_.len(kFaceLength12);
        // A flanged shell cover is a part of its own and stays out of this length; without the
        // flange the cover belongs to the shell and is added. With neither flange, x at 260 and a
        // cover of 10, l12 is 270 and y is 260.
        l12 = c_.mat(slot::ShellCoverFlange) > 0.f ? x : x + cover;
        const float y = c_.mat(slot::RearShellFlange) > 0.f ? l12 : l12 - cover;
        c_.len(slot::Shell) = y - s_.f21 - s_.f22 + s_.e21 + s_.e22;
        c_.len(kFaceLength13) = l12 + ts() - r_ - rf_;
    }

    void floatingHead() {
        float w = 0.f;
        float& l12 = c_.len(kFaceLength12);
        const float given = c_.given(slot::Shell);
        const float coverType = c_.type(slot::ShellCover);
        if (coverType == static_cast<float>(code::kFlatCover1) ||
            coverType == static_cast<float>(code::kShellCover4)) {
            l12 = given > 0.f ? given
                              : tubeLength() - pf() + m_.M(cov::Depth, slot::RearCover) +
                                    rc(rc::HeadStraightFlange) + r_;
            // With these covers the shell ends at the shell cover flange, so F23 and E23 stand
            // where the other branch uses F22 and E22.
            c_.len(slot::Shell) = l12 - s_.f21 - s_.f23 + s_.e21 + s_.e23;
        } else {
            const long f20 = slot::RearHeadFlange, f23 = slot::ShellCoverFlange;
            const float g4 = c_.given(slot::ShellCoverCylinder);
            // For rear head S an entered cover cylinder length is applied again here and replaces
            // what head() left in the cell.
            if (toInt(e_.input.cell(in::RearHeadType)) == code::value(code::RearHead::S) &&
                g4 > 0.f)
                c_.len(slot::ShellCoverCylinder) = g4 - allowanceA(c_, f23) - allowanceA(c_, f20) +
                                                   allowanceE(c_, f23) + allowanceE(c_, f20);
            // With neither flange present the shell cover is joined to the shell. Its length w
            // then counts in l12 and is taken off again for the shell and for lengths 13 and 16;
            // otherwise w is 0.
            if (!(c_.mat(slot::RearShellFlange) > 0.f) && !(c_.mat(slot::ShellCoverFlange) > 0.f))
                w = c_.len(slot::ShellCover);
            l12 = given > 0.f
                      ? given
                      : tubeLength() - pf() - pr() - ts() - trs() - extraPlates() -
                            c_.thk(slot::FlangeCompanion(slot::FrontShellFlange)) +
                            shellRecess(slot::FrontTubesheet) -
                            (c_.thk(slot::FloatHeadBackingRing) -
                             m_.M(flg::BackingValue7, slot::FloatHeadBackingRing)) -
                            (3.f * m_.M(col::OD, slot::FloatHeadBolting) + 0.5f * perInch()) + w;
            c_.len(slot::Shell) = l12 - s_.f21 - s_.f22 + s_.e21 + s_.e22 - w;
        }
        c_.len(kFaceLength13) = c_.len(kFaceLength16) =
            l12 + ts() - r_ - rf_ - w;
    }

    void roundLengths() {
        // Runs after the lengths of each kind are final, so the overall length is summed from
        // rounded values.
        for (long s : {static_cast<long>(slot::Shell), kFaceLength12, kFaceLength13, kFaceLength16})
            c_.len(s) = up(e_, c_.len(s));
        // A length of 0 stands for an absent part and must stay 0. The cover lengths need this
        // step because a depth or a recess may have moved them off the plate step.
        auto positive = [&](float& v) {
            if (v > 0.f) v = up(e_, v);
        };
        positive(c_.len(slot::FrontCover));
        positive(m_.M(cov::FinalLength, slot::FrontCover));
        positive(c_.len(slot::RearCover));
        positive(c_.len(slot::ShellCover));
    }

    void overallLength() {
        using K = code::ExchangerKind;
        const bool fixed = kind_ == code::value(K::FixedTubesheets);
        const float attachment = m_.M(tsh::RearTshRadiographyMark);
        const float frontCode = c_.type(slot::FrontHeadCylinder);
        const float rearCode = c_.type(slot::RearHeadCylinder);
        const bool at2 = attachment == static_cast<float>(code::kAttachment2);
        const bool at3 = attachment == static_cast<float>(code::kAttachment3);
        const long front = slot::FrontTubesheet, rear = slot::RearTubesheet;
        float e1 = 0.f, e2 = 0.f, e3 = 0.f;
        // With attachment 3 and a rear or front head of code 32 or 33, what the tubesheets measure
        // beyond their recesses is added at both ends.
        if (fixed && at3 && (headCode32or33(frontCode) || headCode32or33(rearCode))) {
            e1 = ts() - shellRecess(front) - altRecess(front);
            e2 = trs() - shellRecess(rear) - altRecess(rear);
        }
        if (inRange(rearCode, 81, 83)) {
            e3 =
                c_.thk(slot::RearHeadWParts) + c_.thk(slot::FlangeCompanion(slot::RearCoverFlange));
            m_.M(cov::RearHeadExtraLength) = e3;
        }
        float base = c_.len(kFaceLength13);
        if (fixed) {
            float ef = 0.f, er = 0.f;
            if (headCode32or33(frontCode)) {
                // With attachment 2 the alternate recess overlaps the head and comes off; with
                // attachment 3 the sum starts from the bare shell, as e1 and e2 bring in the
                // tubesheets.
                if (at2) ef = -altRecess(front);
                if (at3) base = c_.len(slot::Shell);
            }
            if (headCode32or33(rearCode) && at2) er = -altRecess(rear);
            // Replaces e3, so for fixed tubesheets the rear parts length set above stays in its
            // cell but out of the sum.
            e3 = ef + er;
        }
        float& overall = c_.len(kOverallLength);
        const float covers =
            c_.len(slot::FrontCover) + c_.len(slot::RearCover) + c_.len(slot::ShellCover);
        overall = base + covers + e1 + e2 + e3;
        // The floating head lies inside the shell cover, so the rear cover adds nothing to the
        // outside length.
        if (kind_ == code::value(K::FloatingHead) && rearCode > 50.f && rearCode < 70.f)
            overall = c_.len(kFaceLength13) + c_.len(slot::FrontCover) + c_.len(slot::ShellCover);
        // In these cases length 12, and with it length 13, already contains the shell cover;
        // adding it again would count it twice.
        if (kind_ == code::value(K::Kettle) ||
            (kind_ == code::value(K::UTube) && !(c_.mat(slot::ShellCoverFlange) > 0.f)))
            overall = c_.len(kFaceLength13) + c_.len(slot::FrontCover);
    }

    // The space needed to pull the bundle, rounded up to a whole length unit.
    void removalSpace() {
        const float g = RNDINC(6.f * perInch(), -1.f, rc(rc::LengthStep));
        const long rear = toInt(e_.input.cell(in::RearHeadType));
        // Tubes of 240, a rear cover of 12 and a margin of 6 give 258. For rear head U half the
        // shell bore stands in for the cover, and for W nothing does.
        float b = tubeLength() + c_.len(slot::RearCover) + g;
        if (rear == code::value(code::RearHead::U))
            b = tubeLength() + 0.5f * m_.M(col::ID, slot::Shell) + g;
        else if (rear == code::value(code::RearHead::W))
            b = tubeLength() + g;
        float& space = m_.M(bdl::BundleRemovalSpace);
        space = RNDINC(b, 1.f, 1.f);
        const float given = e_.input.cell(in::BundleRemovalGiven);
        // An entered space is taken as it is, without rounding.
        if (given > 0.f) space = given;
    }

    void baffles() {
        // Runs before the keys are written, so the results show the cells as this call leaves
        // them.
        BAFSPC(e_, c_.thk(slot::FrontTubesheet));
        struct Key {
            std::string_view key;
            MasterCell cell;
            bool integer;
        };
        const std::array<Key, 17> keys = {{
            {"BafEndLngAtFrHd", bdl::FrontEndLength, false},
            {"BafEndLngAtReHd", bdl::RearEndLength, false},
            {"BafSpcIn", bdl::BaffleSpacingIn, false},
            {"BafSpcOut", bdl::BaffleSpacingOut, false},
            {"BafSpcCenInOut", bdl::CentralNozzleSpacing, false},
            {"BafSpcCenHShl", cells::general::MiddleInletLength, false},
            {"BafSupNumIn", bdl::SupportsInlet, true},
            {"BafSupNumOut", bdl::SupportsOutlet, true},
            {"BafSupNumInterm", bdl::SupportsPerCentral, true},
            {"BafSupNum", bdl::BaffleSupportCount, true},
            {"SuppNumCenNoz", bdl::CentralSpacingDivisor, true},
            {"SuppNumatCenHShl", bdl::SecondSpacingDivisor, true},
            {"BafNum", bdl::BaffleCount, false},
            {"BafSpcCC", bdl::BaffleSpacing, false},
            {"BafThk", bdl::BaffleThickness, false},
            {"BafOD", bdl::BaffleDiameter, false},
            {"BafCutPerc", bdl::BaffleCutPercent, false},
        }};
        for (const Key& k : keys) {
            const float v = m_.M(k.cell);
            // The flag picks the result type that goes with the key. BafNum is written as a real
            // although it is a count, so a fractional value is not cut off.
            if (k.integer)
                WriteResultInt(e_, k.key, static_cast<std::int32_t>(toInt(v)));
            else
                WriteResultReal(e_, k.key, v);
        }
    }

    // Under the first design-code selector with a shell-side external pressure: the rings of
    // the kettle cylinder, the reducer and the shell must cover the kettle length.
    void kettleCheck() {
        // Each of these tests ends the check quietly. An entered design length of the kettle
        // cylinder, for one, takes the place of the length that the rings would have to cover.
        if (!(m_.M(cells::general::DesignCodeSpec) < 2.f)) return;
        if (rc(rc::ShellSideExtPressure) == 0.f) return;
        if (!code::is(e_.input.cell(in::ShellType), code::Shell::K)) return;
        if (m_.M(cyl::EnteredDesignLength, slot::KettleCylinder) > 0.f) return;
        if (m_.M(cells::kettle::OverallLengthsFlag) > 1.f) return;
        auto covered = [&](long rings) {
            // n rings divide the length into n + 1 bays: 5 rings at a spacing of 30 cover 180.
            return (m_.M(cyl::RingCount, rings) + 1.f) * m_.M(cyl::RingSpacing, rings);
        };
        const float a = covered(slot::KettleRings), b = covered(slot::ShellRings);
        const float c = m_.M(cells::kettle::ReducerCheckLength, slot::KettleReducer);
        const bool fixed = kind_ == code::value(code::ExchangerKind::FixedTubesheets);
        // For fixed tubesheets the total comes from fixedTubesheets(). Otherwise it is the sum of
        // the three shell parts and a third of the shell cover without its straight flange.
        const float lk =
            fixed ? m_.M(cyl::LengthCount, slot::KettleCylinder)
                  : c_.len(slot::Shell) + c_.len(slot::KettleReducer) +
                        c_.len(slot::KettleCylinder) -
                        m_.M(cov::StraightFlange, slot::ShellCover) +
                        c_.len(slot::ShellCover) / 3.f;
        float& current = e_.run.rc(rc::CurrentComponent);
        // PUTMSG takes no component, so the run's current component is switched for each message
        // and has to be put back at the end.
        const float saved = current;
        auto post = [&](long component, std::int64_t number) {
            current = static_cast<float>(component);
            PUTMSG(e_, number, msg::Warning);
        };
        // The kettle cylinder is reported whenever its rings fall short. The reducer and the front
        // shell are reported only if they are also thinner than the part before them in this
        // order.
        if (a < lk) post(slot::KettleCylinder, code::msgno::KettleCylinderShort);
        if (c < lk && c_.thk(slot::KettleReducer) < c_.thk(slot::KettleCylinder))
            post(slot::KettleReducer, code::msgno::KettleReducerShort);
        if (b < lk && c_.thk(slot::Shell) < c_.thk(slot::KettleReducer))
            post(slot::Shell, code::msgno::KettleFrontShellShort);
        current = saved;
    }

    Engine& e_;
    MasterArray& m_;
    Cells c_;
    long kind_ = 0;
    float r_ = 0.f, rf_ = 0.f;  // front shell-side and tube-side allowances
    ShellFlanges s_;
};

// ---- kettle lengths ----

class KettleLengths {
  public:
    // f21 and e21 are kept as references, so the caller's variables must outlive this object; r
    // and rf are copied.
    KettleLengths(Engine& e, float& f21, float& e21, float r, float rf)
        : e_(e), m_(e.master), c_{e.master}, f21_(f21), e21_(e21), r_(r), rf_(rf) {}

    // Finds the vapour space and the straight length first, builds the kettle cylinder from them,
    // lets entered lengths override, and then sums up to the faces and places the nozzles.
    void run() {
        f21_ = up(e_, f21_);
        e21_ = up(e_, e21_);
        const float perInch = e_.run.rc(rc::LengthUnitsPerInch);
        // A weir type of -1 means no weir; any other value, 0 included, adds the four-inch
        // allowance and a weir location.
        const bool weir = m_.M(cells::kettle::WeirType) != -1.f;
        const float wa = weir ? 4.f * perInch : 0.f;
        // The six-inch floor takes effect when there is no vapour nozzle, since vapourLength()
        // then returns 0; a nozzle that is found gives at least twelve inches.
        const float lv = std::max(vapourLength(wa, perInch), 6.f * perInch);
        float& front = c_.len(slot::Shell);
        // The default front length must be in place before straightLength(), which subtracts it.
        if (!(front > 0.f)) front = 3.f * e_.run.rc(rc::HeadStraightFlange);
        const float s = straightLength();
        // A straight length that is not positive counts as 0, and the kettle cylinder is then the
        // vapour space alone.
        const float sr = s > 0.f ? up(e_, s) : 0.f;
        const float rearCode = c_.type(slot::RearHeadCylinder);
        if (weir) {
            float& at = c_.len(slot::Weir);
            at = m_.M(bdl::TubeLength) - 0.5f * e_.run.rc(rc::StandardClearance) +
                 3.f * e_.run.rc(rc::HeadStraightFlange);
            if (rearCode >= 70.f) at += 0.5f * m_.M(col::OD, slot::Shell);
        }
        float& kettle = c_.len(slot::KettleCylinder);
        kettle = up(e_, sr + lv);
        if (c_.given(slot::KettleCylinder) > 0.f) kettle = c_.given(slot::KettleCylinder);
        const float least = m_.M(cells::kettle::MinFrontShellLength);
        // The minimum can only raise the front length, while an entered length replaces it even
        // below that minimum.
        if (least > 0.f && least > front) front = least;
        if (c_.given(slot::Shell) > 0.f) front = c_.given(slot::Shell);
        m_.M(cyl::LengthCount, slot::Shell) = m_.M(cyl::LengthCount, slot::KettleReducer) = 1.f;
        const float reducer = c_.len(slot::KettleReducer);
        float& toCover = m_.M(cyl::LengthCount, slot::KettleCylinder);
        // The flange adds to the length only if it has no outer part; otherwise f21 and e21 are
        // equal and cancel.
        toCover = kettle + reducer + front + f21_ - e21_;
        c_.len(kFaceLength12) = toCover + c_.len(slot::ShellCover);
        c_.len(kFaceLength13) =
            c_.len(kFaceLength12) + tubesheet_made::total(m_, slot::FrontTubesheet) - r_ - rf_;
        // Comes last because location() measures from the front shell length as finally set.
        placeNozzles(sr, lv);
    }

  private:
    // The vapour space beyond the bundle: for every nozzle of location code 8 twice its
    // largest diameter (neck, pad, dome pad) plus the weir allowance, not below 12 in. The
    // largest such nozzle sets the space, whatever the order of the nozzles.
    float vapourLength(float wa, float perInch) {
        float v = 0.f;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long s = slot::NozzleNeck(n);
            // A nozzle slot without material is empty, whatever location code it still holds.
            if (!(c_.mat(s) > 0.f)) continue;
            if (m_.M(nz::NozzleLocation, s) != static_cast<float>(code::kVapourNozzle)) continue;
            // With a column 8 value of 16 on the pad, a neck of 10 and a weir allowance of 4 the
            // space is 32 + 4 = 36 inches.
            float d = std::max(2.f * m_.M(nz::PadValue8, slot::NozzlePad(n)),
                               2.f * m_.M(col::OD, s));
            if (c_.mat(slot::NozzleDome(n)) > 0.f)
                d = std::max(d, 2.f * m_.M(nz::PadValue8, slot::NozzleDomePad(n)));
            v = std::max(v, std::max(d + wa, 12.f * perInch));
        }
        return v;
    }

    // The straight length of the kettle cylinder by the rear head.
    float straightLength() {
        const float rearCode = c_.type(slot::RearHeadCylinder);
        const float l = m_.M(bdl::TubeLength);
        const float ts = tubesheet_made::total(m_, slot::FrontTubesheet);
        const float plates = c_.thk(slot::FrontSecondPlate);
        const float reducer = c_.len(slot::KettleReducer), front = c_.len(slot::Shell);
        const float f21Thk = c_.thk(slot::FrontShellFlange);
        const float f21Hub = m_.M(flg::Value8, slot::FrontShellFlange);
        // The codes 71 to 80 measure the bundle by half the outer tube limit, and the front flange
        // comes off only if it has a hub.
        if (inRange(rearCode, 71, 80)) {
            float s = l - 0.5f * m_.M(bdl::TubeProjFront) - ts +
                      0.5f * m_.M(bdl::OuterTubeLimit) - reducer - front - plates;
            if (f21Hub > 0.f) s -= f21Thk + f21Hub;
            return s;
        }
        // The rear cover is rounded here because roundLengths() has not run yet at this point.
        if (inRange(rearCode, 50, 69))
            return l - m_.M(bdl::TubeProjFront) - m_.M(bdl::TubeProjRear) - ts - plates +
                   up(e_, c_.len(slot::RearCover)) - reducer - front - f21Thk - f21Hub;
        return 0.f;
    }

    // Axial location of a nozzle by its location code; nothing for other codes.
    bool location(float code, float sr, float lv, bool midReducer, float& at) {
        // Locations count from the start of the front tubesheet, so its thickness and the front
        // shell come before the reducer.
        const float base = tubesheet_made::total(m_, slot::FrontTubesheet) + c_.len(slot::Shell);
        const float rl = c_.len(slot::KettleReducer);
        const float reducerCode = static_cast<float>(code::kReducerNozzle);
        const float straightFirst = static_cast<float>(code::kStraightNozzleFirst);
        const float vapour = static_cast<float>(code::kVapourNozzle);
        if (code == reducerCode) {
            at = base + 0.5f * rl;
        } else if (midReducer && code > reducerCode && code < straightFirst) {
            // Codes between the reducer and the straight part move along the reducer by fractions:
            // a code 0.25 higher lies a quarter of the reducer further on.
            at = base + (code - 2.5f) * rl;
        } else if (code >= straightFirst && code < vapour) {
            // One whole code step is a quarter of the straight length. With sr at 100, code 7 lies
            // 0.25 x 100 x 3.5 = 87.5 beyond the reducer.
            at = base + rl + 0.25f * sr * (code - 3.5f);
        } else if (code == vapour) {
            // The vapour nozzle sits a quarter of the way into the vapour space, behind the
            // straight length.
            at = base + rl + sr + 0.25f * lv;
        } else {
            return false;
        }
        if (at > 0.f) at = up(e_, at);
        return true;
    }

    void placeNozzles(float sr, float lv) {
        const float reducerCode = static_cast<float>(code::kReducerNozzle);
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long s = slot::NozzleNeck(n);
            float& at = m_.M(nz::AxialLocation, s);
            const float code = m_.M(nz::NozzleLocation, s);
            // A positive location is taken as entered and kept; only an open one is worked out.
            if (c_.mat(s) > 0.f && code >= reducerCode && !(at > 0.f)) {
                float v = 0.f;
                // The result goes through v so that a code without a rule leaves the cell
                // untouched.
                if (location(code, sr, lv, true, v)) at = v;
            }
            const long p = kNozzlePartOffset + n;
            float& partAt = m_.M(nz::AxialLocation, p);
            const float partCode = m_.M(nz::PartLocation, p);
            // Here only an exact 0 counts as open, so a negative location is kept, unlike for the
            // nozzles above. Codes between the reducer and the straight part place nothing for
            // these parts.
            if (c_.mat(p) > 0.f && partCode >= reducerCode && partAt == 0.f) {
                float v = 0.f;
                if (location(partCode, sr, lv, false, v)) partAt = v;
            }
        }
    }

    Engine& e_;
    MasterArray& m_;
    Cells c_;
    float& f21_;
    float& e21_;
    float r_, rf_;
};

}  // namespace

// The working object lasts for this one call, and the caller gets f21 and e21 back rounded up.
void KETLEN(Engine& e, float& f21, float& e21, float r, float rf) {
    TraceScope scope(e.run.trace, "KETF");
    KettleLengths(e, f21, e21, r, rf).run();
}

void V_OVRDIM(Engine& e) {
    hostStatusLine(e, kStatusLevel, " V_OVRDIM - Calculation of overall dimensions");
    OverallDimensions(e).run();
}

}  // namespace kalvo
