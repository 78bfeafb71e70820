// General defaults of the set-up that need material data: databank numbers for the short
// material numbers 101 to 479 and a data check of every material, corrosion allowances
// by TEMA class for carbon and low-alloy steels, missing diameters of the shell, head
// cylinders and covers, standard pipe outside diameters for pipe materials, a number of
// type codes and selectors, pipe materials too large for pipe, and the corrosion
// allowances a run suspends.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/steps.h"
#include "materials/missing.h"
#include "materials/pipesize.h"
#include "materials/prop.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// Both bounds are exclusive: 101 to 479 are shifted by 1000, so 105 becomes 1105, while 100 and
// 480 stay as they are.
constexpr long kShortMaterialFirst = 100, kUserMaterialFirst = 480;
constexpr float kDatabankOffset = 1000.f;
// Two tests use these groups. A material below group 51, or of group 102, gets a pipe outside
// diameter in diameters(); the swap to plate in pipeTooLarge() stops at group 26.
constexpr long kPlateGroup = 51, kPipeLikeGroup = 102, kLastPipeGroup = 26;
// In inches, as is the joint allowance below; both are multiplied by L_ before they meet a cell in
// the job's length unit. With 25.4 units per inch the limit is 1066.8.
constexpr float kPipeLimitIn = 42.f;
constexpr float kJointAllowanceIn = 24.f;
// Note on the part of a side whose given corrosion allowance was not taken (Warning 3003):
// the allowance that stands in its place (value 1 the input, value 2 the allowance).
constexpr std::int64_t kDefaultCorrosionStands = 3481;
// Added to the shell's mean metal temperature when tubes and shell would expand alike, just enough
// to make the two temperatures differ.
constexpr float kRaise = 0.0001f;

// Works through the master array in one pass, where later steps read cells that earlier ones
// filled. A positive material marks a part as present; a slot with none is passed over by the
// loops. Material lookups share the MatProp block, which a PROP call refills, so an answer has to
// be read before the next lookup.
class GenSet {
  public:
    explicit GenSet(Engine& e) : e_(e), m_(e.master) {}

    // The order of the steps matters. Material numbers are settled before the lookups that use
    // them, and head materials before the tube side picks its corrosion default. The reducer and
    // the second pass over type 26 heads use shell diameters that diameters() may have changed,
    // and suspendAllowances() has to undo what corrosionAllowances() set.
    void run() {
        std::string line(" V_GENSET - Setting general default values");
        line.resize(80, ' ');
        e_.platform.host.log(1, line);
        c_ = toInt(m_.M(cells::general::DesignCodeSpec));
        L_ = rc(rc::LengthUnitsPerInch);
        kind_ = m_.M(cells::general::ExchangerKind);
        materialNumbers();      // 2
        heads26(false);         // 3
        corrosionAllowances();  // 4 to 7
        kettleMaterials();      // 8
        // Done before diameters(), which falls back on the shell's outside diameter for parts that
        // have no diameter of their own.
        if (!(m_.M(col::OD, slot::Shell) > 0.f))
            m_.M(col::OD, slot::Shell) = m_.M(cells::general::ShellODForLater);
        diameters();          // 10
        kettleReducer();      // 11
        codesAndSelectors();  // 12 to 16
        impingement();        // 17
        temperatures();       // 18, 19
        words();              // 20 to 26
        heads26(true);        // 27
        finalSelectors();     // 28
        pipeTooLarge();       // 29
        suspendAllowances();  // 30
    }

  private:
    Engine& e_;
    MasterArray& m_;
    long c_ = 0;
    // Length units per inch and the exchanger kind, read once at the start of run(); the steps do
    // not change the kind, so the copy stays valid.
    float L_ = 1.f, kind_ = 0.f;

    float& rc(long w) { return e_.run.rc(w); }
    // Returns a reference to the input cell itself: suspendAllowances() writes through it.
    float& in(long id) { return e_.input.cell(id); }
    // PUTMSG and PROP are given no slot, so the part concerned is set here first. A step that
    // turns to another part must call this again before its lookup or message.
    void component(long s) { rc(rc::CurrentComponent) = static_cast<float>(s); }
    bool kindIs(code::ExchangerKind k) const { return code::is(kind_, k); }

    // PROP code 1 of a material: the general data block in MatProp.
    void general(float material) {
        float t = 0.f;
        PROP(e_, 1, material, t, 0.f, 0.f);
    }
    // Leaves the material's data in MatProp after returning; pipeTooLarge() relies on this to read
    // the plate equivalent without a second lookup.
    long group(float material) {
        general(material);
        return toInt(e_.materials.matProp(matprop::GroupCode));
    }
    long typeIndex(float material) {
        general(material);
        return toInt(e_.materials.matProp(matprop::TypeIndex));
    }
    // The plate material that stands in for a pipe material; callers test for a value above 0 and
    // otherwise keep the material they have.
    float companion(float material) {
        general(material);
        return e_.materials.matProp(matprop::PlateEquivalent);
    }

    // Short numbers 101 to 479 are databank numbers 1101 to 1479; every material must
    // have data.
    void materialNumbers() {
        // The number is changed in place, so later steps see the databank number. A number already
        // shifted, such as 1105, lies outside the short range and is not shifted again. Slots 121
        // to 125 and 128 to 130 are neither renumbered nor checked.
        for (long s = 1; s <= slot::kCount; ++s) {
            if ((s >= 121 && s <= 125) || (s >= 128 && s <= 130)) continue;
            float& mat = m_.M(col::Material, s);
            if (!(mat > 0.f)) continue;
            if (mat > kShortMaterialFirst && mat < kUserMaterialFirst) mat += kDatabankOffset;
            component(s);
            // Fills MatProp for the test that follows: a material number of 0 there means that no
            // data was found. The error is then posted unless the material has already been told
            // as lacking.
            general(mat);
            if (!(e_.materials.matProp(matprop::MaterialNumber) > 0.f) &&
                !materialToldLacking(e_, mat))
                PUTMSG(e_, code::msgno::MaterialNoData, msg::Error, 0, 0, 0, mat);
        }
    }

    // Heads of type 26 take the cover's material.
    void heads26(bool again) {
        // Called twice. In the first pass one head of type 26 is enough for both head cylinders to
        // be filled from the front cover, where their material is exactly 0. The second pass
        // treats the two ends separately, the rear one from the rear cover, and also sets the
        // cover's depth and two further values.
        const bool front = m_.M(cells::cylinder::FrontHeadType) == 26.f, rear = m_.M(cells::cylinder::RearHeadType) == 26.f;
        if (again && (front || rear)) {
            float& d = m_.M(cells::cover::Type26CoverDepth);
            // Takes the larger of the shell's two diameters because one of them may be 0: with an
            // outside diameter of 0 and an inside diameter of 40, the depth becomes 40.
            if (!(d > 0.f))
                d = m_.M(col::ID, slot::Shell) > m_.M(col::OD, slot::Shell) ? m_.M(col::ID, slot::Shell)
                                                                      : m_.M(col::OD, slot::Shell);
            m_.M(cells::cover::Type26CoverValue11) = 3.f;
            m_.M(cells::cover::Type26CoverValue10) = 90.f;
        }
        const float cover5 = m_.M(col::Material, slot::FrontCover);
        const float rearCover = m_.M(col::Material, again ? slot::RearCover : slot::FrontCover);
        float& f = m_.M(col::Material, slot::FrontHeadCylinder);
        float& r = m_.M(col::Material, slot::RearHeadCylinder);
        if (again) {
            if (front && !(f > 0.f)) f = cover5;
            if (rear && !(r > 0.f)) r = rearCover;
        } else if (front || rear) {
            if (f == 0.f && cover5 != 0.f) f = cover5;
            if (r == 0.f && cover5 != 0.f) r = cover5;
        }
    }

    // The default corrosion allowance of the TEMA class: 1/8 in for R, 1/16 in for B and
    // C; none (the cell stays) for the other methods.
    bool classDefault(float& allowance) const {
        // A selector of 3 gives 1/8 in, a lower one 1/16 in, and above 3 the caller's variable is
        // left untouched. With 25.4 units per inch the two allowances are 3.175 and 1.5875.
        const float t = M_const(cells::general::TshMethodSel);
        if (t > 3.f) return false;
        allowance = (t == 3.f ? 0.125f : 0.0625f) * L_;
        return true;
    }
    float M_const(MasterCell c) const { return m_.M(c); }
    // Type indexes 1 and 2 are the steels that corrode by the class default. The lookup refills
    // MatProp.
    bool steel(float material) {
        const long k = typeIndex(material);
        return k == 1 || k == 2;
    }

    // One side's allowance when its input was not given.
    void sideAllowance(long side, float material) {
        // The nozzle copy keeps the class default even where the side's own allowance drops to 0
        // for a material that is not steel. For class R in inches with an alloy shell, the side
        // gets 0 and the copy 0.125. Above method 3 neither cell changes.
        float& a = m_.M(cells::side::Corrosion, side);
        float& copy = m_.M(cells::side::NozzleCorrosionOnAlloy, side);
        float d = 0.f;
        if (classDefault(d)) {
            a = d;
            copy = d;
            if (!steel(material)) a = 0.f;
        }
    }
    // Clears the side's allowance together with its nozzle copy, so that the steps after it do not
    // add a negative thickness.
    void noNegative(long side) {
        if (m_.M(cells::side::Corrosion, side) < 0.f) {
            m_.M(cells::side::Corrosion, side) = 0.f;
            m_.M(cells::side::NozzleCorrosionOnAlloy, side) = 0.f;
        }
    }

    // A side's given allowance that was not taken (below 0: Warning 3003 on `part`) is
    // followed by the allowance that stands, with its value.
    void namesDefault(long part, long id, long side) {
        // Called after noNegative(), so the note carries the cleaned value and not the negative
        // one.
        if (!MessagePosted(e_, part, code::msgno::CorrosionNotTaken)) return;
        PostEach(e_, kDefaultCorrosionStands, msg::Note, part, static_cast<float>(id),
                 m_.M(cells::side::Corrosion, side));
    }

    // The shell side comes first because the expansion joint takes over its allowance, and a unit
    // without a bundle copies it to the tube side.
    void corrosionAllowances() {
        float x = m_.M(col::Material, slot::Shell);
        long xSlot = slot::Shell;  // the part that holds x: a material without data is named on it
        // The last filled slot of the range wins, since x is overwritten at each hit.
        for (long s = slot::FirstNoPressureSlot; s <= slot::ExpansionJoint; ++s)
            if (m_.M(col::Material, s) > 0.f) {
                x = m_.M(col::Material, s);
                xSlot = s;
            }
        // If slots 115 to 117 hold no material there is no joint, and the shell's material
        // decides, whatever the loop above found.
        const bool anyJoint = m_.M(col::Material, 115) > 0.f || m_.M(col::Material, 116) > 0.f ||
                              m_.M(col::Material, 117) > 0.f;
        if (!anyJoint) {
            x = m_.M(col::Material, slot::Shell);
            xSlot = slot::Shell;
        }

        if (e_.input.given(in::ShellSideCorrosion) == 0.f) {
            // The kettle cylinder stands in where the shell slot has no material, so the steel
            // test still has a material to judge.
            float mat = m_.M(col::Material, slot::Shell);
            if (!(mat > 0.f)) mat = m_.M(col::Material, slot::KettleCylinder);
            sideAllowance(slot::ShellSide, mat);
        }
        noNegative(slot::ShellSide);
        namesDefault(slot::Shell, in::ShellSideCorrosion, slot::ShellSide);

        // The joint's allowance: negative (given as zero, or the shell side's given zero
        // carried over by the assignment) is a zero to keep; only one not given (0) takes
        // the default.
        float& joint = m_.M(cells::side::ExpJointCorrosion);
        if (joint < 0.f) {
            joint = 0.f;
        } else if (joint == 0.f) {
            float d = 0.f;
            // Starts from the class default, or 0 above method 3, then prefers a positive
            // shell-side allowance; a joint that is not steel ends at 0. For class B in inches, a
            // shell side of 0.1 gives the joint 0.1, while an alloy shell with 0 leaves a steel
            // joint at 0.0625.
            classDefault(d);
            if (m_.M(cells::side::Corrosion, slot::ShellSide) > 0.f)
                d = m_.M(cells::side::Corrosion, slot::ShellSide);
            component(xSlot);
            if (!steel(x)) d = 0.f;
            joint = d;
        }

        if (e_.input.given(in::TubeSideCorrosion) == 0.f) {
            // The first material found in the order front head, front cover, rear head, rear cover
            // decides for the whole side. An alloy front head therefore gives 0 even if the rear
            // head is steel.
            float mat = 0.f;
            for (long s : {slot::FrontHeadCylinder, slot::FrontCover, slot::RearHeadCylinder,
                           slot::RearCover})
                if (!(mat > 0.f) && m_.M(col::Material, s) > 0.f) mat = m_.M(col::Material, s);
            sideAllowance(slot::TubeSide, mat);
        }
        noNegative(slot::TubeSide);
        namesDefault(slot::FrontCylinder, in::TubeSideCorrosion, slot::TubeSide);
        // Without a bundle the two sides share one allowance. Both tube-side cells take the shell
        // side's own allowance, not its nozzle copy.
        if (kindIs(code::ExchangerKind::NoBundle)) {
            m_.M(cells::side::Corrosion, slot::TubeSide) =
                m_.M(cells::side::Corrosion, slot::ShellSide);
            m_.M(cells::side::NozzleCorrosionOnAlloy, slot::TubeSide) =
                m_.M(cells::side::Corrosion, slot::ShellSide);
        }
    }

    void kettleMaterials() {
        // Applies just to fixed-tubesheet units with shell type 60. The kettle cylinder takes the
        // plate equivalent of the shell's material, or the shell's material where there is none,
        // and the reducer then follows the kettle cylinder.
        if (!kindIs(code::ExchangerKind::FixedTubesheets) || m_.M(cells::cylinder::ShellType) != 60.f) return;
        const float shell = m_.M(col::Material, slot::Shell);
        float comp = companion(shell);
        if (!(comp > 0.f)) comp = shell;
        float& kettle = m_.M(col::Material, slot::KettleCylinder);
        if (!(kettle > 0.f)) kettle = comp;
        float& reducer = m_.M(col::Material, slot::KettleReducer);
        if (!(reducer > 0.f)) reducer = kettle;
    }

    // Diameters of the shell, head cylinders and covers.
    void diameters() {
        const float rear = m_.M(cells::cylinder::RearHeadType);
        // Cylinders come first, then covers from FrontCover on. A cover's inside diameter is kept
        // in PercentDiameter of its cover copy, not in the ID column, which is why the two cases
        // are addressed differently below.
        for (long s = 1; s <= slot::ShellCover; ++s) {
            if (!(m_.M(col::Material, s) > 0.f)) continue;
            component(s);
            float& od = m_.M(col::OD, s);
            const bool cover = s >= slot::FrontCover;
            if (!(od > 0.f)) {
                const bool shellCover = s == slot::ShellCoverCylinder || s == slot::ShellCover;
                // A kettle's shell cover closes the large shell and so takes the kettle diameters.
                // The two empty branches after this one leave the cover without a diameter for
                // rear heads 50 to 59, and the rear cover for 50 to 69.
                if (shellCover && kindIs(code::ExchangerKind::Kettle)) {
                    float& id = m_.M(cells::cover::PercentDiameter, slot::CoverCopy(s));
                    if (!(id > 0.f)) {
                        od = m_.M(cells::cylinder::KettleShellOD);
                        id = m_.M(cells::cylinder::KettleShellID);
                    }
                } else if (shellCover && rear >= 50.f && rear <= 59.f) {
                } else if (s == slot::RearCover && rear >= 50.f && rear <= 69.f) {
                } else {
                    float& id = cover ? m_.M(cells::cover::PercentDiameter, slot::CoverCopy(s))
                                      : m_.M(col::ID, s);
                    // The inside diameter is tried first; the shell's outside diameter is used
                    // when no inside diameter can be had.
                    if (!(id > 0.f)) id = m_.M(cells::general::ShellIDForLater);
                    if (!(id > 0.f)) od = m_.M(col::OD, slot::Shell);
                }
                // The pipe size and flat cover steps below need an outside diameter the part
                // already had, so a part that has just been given a default skips them.
                continue;
            }
            const long g = group(m_.M(col::Material, s));
            // od refers to the cell that coverDiameter() may rewrite. A plate cover is group 51,
            // so the pipe branch below does not touch the result.
            if ((s == slot::FrontCover || s == slot::RearCover) && g == kPlateGroup)
                coverDiameter(s);
            if (g < kPlateGroup || g == kPipeLikeGroup) {
                // For pipe materials the outside diameter in the cell is replaced by the one
                // PIPSIZ answers.
                std::int64_t size = 0;
                float pipeOd = 0.f;
                PIPSIZ(e_, od, 0, pipeOd, size);
                od = pipeOd;
            } else if (s == slot::Shell && m_.M(col::ID, slot::Shell) > 0.f && c_ != 3) {
                // With both diameters present on a shell not made of pipe, the inside one governs:
                // 40 outside and 39 inside leaves 0 and 39. Under code 3 both stay. Later steps
                // read a 0 here as not given.
                od = 0.f;
            }
        }
    }

    // A flat cover of plate whose own diameters were not given takes the shell's or its
    // head cylinder's.
    void coverDiameter(long s) {
        // A diameter given for the cover itself, outside or inside, ends the step before anything
        // is changed.
        const bool front = s == slot::FrontCover;
        if (in(front ? in::FrontCoverODGiven : in::RearCoverODGiven) > 0.f ||
            in(front ? in::FrontCoverIDGiven : in::RearCoverIDGiven) > 0.f)
            return;
        float& od = m_.M(col::OD, s);
        float& id = m_.M(cells::cover::PercentDiameter, slot::CoverCopy(s));
        // The inside diameter is copied just when the shell has no outside one, so normally one of
        // the pair governs.
        const auto shellDiameters = [&] {
            od = m_.M(col::OD, slot::Shell);
            if (!(od > 0.f)) id = m_.M(col::ID, slot::Shell);
        };
        if (in(front ? in::FrontHeadSwitch : in::RearHeadSwitch) == 1.f) {
            shellDiameters();
            return;
        }
        const long head = slot::CylinderOfCover(s);
        // Under code 3 the cover keeps the outside diameter it has. Otherwise it takes the head
        // cylinder's, then the head's inside diameter if that is 0, and the shell's if the head
        // has neither.
        if (c_ != 3) od = m_.M(col::OD, head);
        if (!(od > 0.f)) id = m_.M(col::ID, head);
        if (!(od > 0.f) && !(id > 0.f)) shellDiameters();
    }

    // Kettle reducer diameters.
    void kettleReducer() {
        const long r = slot::KettleReducer;
        if (!(m_.M(col::Material, r) > 0.f)) return;
        // The large end matches the kettle shell. If just one of its diameters is known, the other
        // follows from the reducer's thickness: 60 outside with a thickness of 0.5 gives 59
        // inside.
        const float kod = m_.M(cells::cylinder::KettleShellOD),
                    kid = m_.M(cells::cylinder::KettleShellID), t = m_.M(col::Thickness, r);
        m_.M(col::OD, r) = kod;
        m_.M(col::ID, r) = kid;
        if (kod > 0.f && kid == 0.f && t > 0.f)
            m_.M(col::ID, r) = kod - 2.f * t;
        else if (kod == 0.f && kid > 0.f && t > 0.f)
            m_.M(col::OD, r) = kid + 2.f * t;
        // The small end matches the shell in the same way, but its cells are written when exactly
        // one shell diameter is set; with both or neither they keep what they had. Without a
        // thickness just the known diameter is carried over.
        const float sod = m_.M(col::OD, slot::Shell), sid = m_.M(col::ID, slot::Shell);
        if (sod > 0.f && sid == 0.f) {
            m_.M(cells::kettle::ReducerSmallEndOD, r) = sod;
            if (t > 0.f) m_.M(cells::kettle::ReducerSmallEndID, r) = sod - 2.f * t;
        } else if (sid > 0.f && sod == 0.f) {
            m_.M(cells::kettle::ReducerSmallEndID, r) = sid;
            if (t > 0.f) m_.M(cells::kettle::ReducerSmallEndOD, r) = sid + 2.f * t;
        }
    }

    void codesAndSelectors() {
        float& rear = m_.M(cells::cylinder::RearHeadType);
        if (rear == 31.f) rear = 32.f;
        // Passes are raised to at least 1, and shell type 20 forces 2. This has to come before the
        // test on the long baffle, or a type 20 shell would lose its baffle material.
        float& passes = m_.M(cells::side::ShellSidePasses);
        if (passes <= 1.f) passes = 1.f;
        if (m_.M(cells::cylinder::ShellType) == 20.f) passes = 2.f;
        if (passes < 2.f) m_.M(cells::bundle::LongBaffleMaterial) = 0.f;
        // Clearing the material takes these four slots out of the unit, since a slot without
        // material counts as absent.
        if (rear >= 70.f && rear <= 79.f)
            for (long s : {12L, 14L, 16L, 6L}) m_.M(col::Material, s) = 0.f;
        // A given input wins. Failing that, a floating head or a seal strip value brings in the
        // baffle material; in other cases the cell is left alone.
        if (in(in::Slot37Material) > 0.f)
            m_.M(cells::bundle::Slot37Material) = in(in::Slot37Material);
        else if (code::is(kind_, code::ExchangerKind::FloatingHead) || in(in::SealStripValue) > 0.f)
            m_.M(cells::bundle::Slot37Material) = m_.M(cells::bundle::BaffleMaterial);
        // A type already set is kept. Otherwise 4 tube passes give type 4, any other count from 2
        // up gives type 3, and a single pass gets none.
        float& partition = m_.M(cells::bundle::PassPartitionType);
        if (!(partition > 0.f)) {
            const float tp = m_.M(cells::side::TubeSidePasses);
            if (tp >= 2.f) partition = 3.f;
            if (tp == 4.f) partition = 4.f;
        }
    }

    // An impingement plate against the nozzles that need one.
    void impingement() {
        // Types of 1 or less mean there is no plate to judge, and the step ends.
        float& plate = m_.M(cells::bundle::ImpingementType);
        if (!(plate > 1.f)) return;
        component(slot::ImpingementPlate);
        // The verdict: 1 while no nozzle of kind 1 in the location range has been met, 0 to keep
        // the plate, 2 to withdraw it because of a nozzle that was met. The two withdrawals differ
        // in their message.
        int r = 1;
        // Locations from 2.5 up to this limit count, both ends included, so location 8 is looked
        // at just on a U-tube unit.
        const float upper = code::is(kind_, code::ExchangerKind::UTube) ? 8.f : 7.5f;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long s = slot::NozzleNeck(n);
            const float loc = m_.M(cells::nozzle::NozzleLocation, s);
            if (m_.M(cells::nozzle::NozzleKind, s) != 1.f || loc < 2.5f || loc > upper) continue;
            if (plate != 2.f) {
                r = 0;
                continue;
            }
            // A type 2 plate is presumed withdrawn for this nozzle, unless a dome has the same
            // location and angle or the nozzle sits at the location of joint 115 or 116.
            r = 2;
            for (long p = slot::NozzleDome(1); p <= slot::NozzleDome(slot::kNozzles); ++p)
                if (m_.M(cells::nozzle::NozzleLocation, p) == loc &&
                    m_.M(cells::nozzle::NozzleAngle, p) == m_.M(cells::nozzle::NozzleAngle, s))
                    r = 0;
            if (r == 2 && (loc == m_.M(cells::expjoint::Location, 115) ||
                           loc == m_.M(cells::expjoint::Location, 116)))
                r = 0;
        }
        if (r == 0) return;
        PUTMSG(e_, r == 1 ? code::msgno::ImpingementPlateSet : code::msgno::ImpingementPlateKept,
               msg::Warning);
        // Type and material are reset together; a material left behind would still mark the plate
        // as a part of the unit.
        plate = 1.f;
        m_.M(cells::bundle::ImpingementMaterial) = 0.f;
    }

    // Mean metal temperatures and the equal-expansion check.
    void temperatures() {
        if (kindIs(code::ExchangerKind::FixedTubesheets)) {
            // A side without a mean metal temperature takes its design temperature, which
            // the run says in a Note for the front tubesheet (value 1 the temperature taken).
            const auto taken = [&](float& metal, long side, std::int64_t note) {
                // A temperature of 0 counts as not given.
                if (metal != 0.f) return;
                metal = m_.M(cells::side::DesignTemp, side);
                component(slot::FrontTubesheet);
                PUTMSG(e_, note, msg::Note, 0, 0, 0, metal, 0.f);
            };
            taken(m_.M(cells::side::ShellSideMeanMetalTemp), slot::ShellSide,
                  code::msgno::ShellMeanMetalTempTaken);
            taken(m_.M(cells::side::TubeSideMeanMetalTemp), slot::TubeSide,
                  code::msgno::TubeMeanMetalTempTaken);
            if (m_.M(cells::general::TubesheetMeanMetalTemp) == 0.f)
                m_.M(cells::general::TubesheetMeanMetalTemp) =
                    m_.M(cells::general::TubesheetDesignTemp);
        }
        // The coefficients serve only the comparison of tubes and shell of a fixed unit: a
        // unit whose tubes expand freely (U-tubes, a floating head, no bundle) asks none,
        // and a tube material without one is not stopped for it.
        if (!kindIs(code::ExchangerKind::FixedTubesheets)) return;
        component(slot::Tubes);
        // Both coefficients in 1e-6 per degree: the input as given, the material data as
        // the property answers.
        float at = in(in::TubeExpansionGiven);
        if (!(at > 0.f)) {
            // A local copy goes to PROP, so the master cell cannot be altered by the lookup.
            float t = m_.M(cells::side::TubeSideMeanMetalTemp);
            PROP(e_, 7, m_.M(col::Material, slot::Tubes), t, 0.f, 0.f);
            // Read before the shell's lookup below, which overwrites the same MatProp entry.
            at = e_.materials.matProp(1);
        }
        // The shell's coefficient is the shell's to lack: a shell material without data
        // leaves the shell undesigned, not the tubes.
        component(slot::Shell);
        float ts = m_.M(cells::side::ShellSideMeanMetalTemp);
        PROP(e_, 7, m_.M(col::Material, slot::Shell), ts, 0.f, 0.f);
        const float as = e_.materials.matProp(1);
        component(slot::Tubes);
        // Equal temperatures with equal coefficients mean no differential expansion. The
        // comparison is exact, so the smallest difference passes. A governing case pick of 2 skips
        // the check.
        if (in(in::GoverningCasePick) != 2.f && kindIs(code::ExchangerKind::FixedTubesheets) &&
            m_.M(cells::side::ShellSideMeanMetalTemp) == m_.M(cells::side::TubeSideMeanMetalTemp) &&
            at == as) {
            PUTMSG(e_, code::msgno::EqualExpansion, msg::Warning);
            m_.M(cells::side::ShellSideMeanMetalTemp) += kRaise;
            float raised = m_.M(cells::side::ShellSideMeanMetalTemp);
            component(slot::Shell);
            PROP(e_, 7, m_.M(col::Material, slot::Shell), raised, 0.f, 0.f);
        }
    }

    void words() {
        if (in(in::GeneralValue281) > 0.f)
            m_.M(cells::general::Value128_17) = in(in::GeneralValue281);
        // The value 2 cannot stand together with expansion joint option 2: the cell just filled is
        // set back to 0 and a warning is posted.
        if (in(in::GeneralValue281) == 2.f && in(in::ExpJointOption) == 2.f) {
            PUTMSG(e_, code::msgno::GeneralValueWithJoint, msg::Warning);
            m_.M(cells::general::Value128_17) = 0.f;
        }
        // Slot 0 detaches what follows from the shell or tubes left as the current component by
        // temperatures().
        component(0);
        float& w114 = rc(rc::StdPadThickness);
        // The factor is tested first because it is the divisor. A positive Value128_4 then
        // overrides the result, whichever way it came about.
        if (!(w114 > 0.f) && c_ != 3 && rc(rc::StdLengthFactor) != 0.f)
            w114 = rc(rc::QuarterInch) / rc(rc::StdLengthFactor);
        if (m_.M(cells::general::Value128_4) > 0.f) w114 = m_.M(cells::general::Value128_4);
        float& w118 = rc(rc::TshAttachLabel);
        // The input is numbered differently from the label: 1 becomes 2, 2 becomes 3 and 3 becomes
        // 1. Without a usable input the label stays, or becomes 1 if it was empty.
        const float map = in(in::ShellJointType);
        if (map == 1.f) w118 = 2.f;
        if (map == 2.f) w118 = 3.f;
        if (map == 3.f) w118 = 1.f;
        if (!(w118 > 0.f)) w118 = 1.f;
        if (m_.M(cells::tubesheet::RearTshRadiographyMark) > 0.f &&
            m_.M(cells::tubesheet::RearTshRadiographyMark) < 4.f)
            w118 = m_.M(cells::tubesheet::RearTshRadiographyMark);
        // A mark above 0 and below 4 has just overridden the label; writing the label back leaves
        // both cells equal, and a mark outside that range is replaced.
        m_.M(cells::tubesheet::RearTshRadiographyMark) = w118;
        rc(rc::PipeToleranceOption) = m_.M(cells::general::Value128_3);

        float& cone = m_.M(cells::general::DefaultConeAngle);
        // The default is 30 degrees under all codes, but the cap differs: 60 for code 2, none for
        // code 3, 30 for the others. An angle of 45 stays under codes 2 and 3 and becomes 30
        // elsewhere.
        if (c_ == 2) {
            if (!(cone > 0.f)) cone = 30.f;
            if (cone > 60.f) cone = 60.f;
        } else if (c_ == 3) {
            if (!(cone > 0.f)) cone = 30.f;
        } else if (!(cone > 0.f) || cone > 30.f) {
            cone = 30.f;
        }
        // Comes after the caps on purpose of order: a given angle replaces the result and is not
        // limited.
        if (in(in::ConeAngleGiven) > 0.f) cone = in(in::ConeAngleGiven);

        const long r = slot::KettleReducer;
        if (m_.M(col::Material, r) > 0.f) {
            // Type 6 is the general case; just kettles under code 3 with shell type 62 or 63 get 2
            // or 3 instead.
            m_.M(col::TypeCode, r) = 6.f;
            if (c_ == 3 && kindIs(code::ExchangerKind::Kettle)) {
                if (m_.M(cells::cylinder::ShellType) == 62.f) m_.M(col::TypeCode, r) = 2.f;
                if (m_.M(cells::cylinder::ShellType) == 63.f) m_.M(col::TypeCode, r) = 3.f;
            }
        }
    }

    void finalSelectors() {
        rc(rc::DesignCodeCopy) = m_.M(cells::general::DesignCodeSpec);
        const float jt = m_.M(col::TypeCode, slot::ExpansionJoint);
        // For joint types 94 and 95 a missing convoluted length becomes the tube length less 24
        // in: tubes of 240 in give 216 in.
        if ((jt == 94.f || jt == 95.f) && !(m_.M(cells::expjoint::BellowsConvolutedLength) > 0.f))
            m_.M(cells::expjoint::BellowsConvolutedLength) =
                m_.M(cells::bundle::TubeLength) - kJointAllowanceIn * L_;
        // Set whatever orientation was there before.
        if (kindIs(code::ExchangerKind::Kettle))
            m_.M(cells::general::Orientation) = code::real(code::Orientation::Horizontal);
    }

    // Pipe materials of cylinders and nozzle parts beyond the largest pipe.
    void pipeTooLarge() {
        const auto check = [&](long s) {
            const float mat = m_.M(col::Material, s);
            if (!(mat > 0.f)) return;
            float d = m_.M(col::OD, s);
            if (!(d > 0.f)) {
                // Without an outside diameter a cylinder is judged by its inside one, the kettle
                // cylinder by the kettle shell's, and a slot above 150 by the outside diameter 80
                // slots lower, such as 75 for 155. If none is found, d stays 0 and the material is
                // kept.
                if (s <= slot::ShellCoverCylinder) d = m_.M(col::ID, s);
                if (s == slot::KettleCylinder) d = m_.M(cells::cylinder::KettleShellID);
                if (s > 150 && m_.M(col::OD, s - 80) > 0.f) d = m_.M(col::OD, s - 80);
            }
            const long g = group(mat);
            const float comp = e_.materials.matProp(matprop::PlateEquivalent);
            // The limit itself still passes: 42 in stays pipe, 48 in changes to plate. Without a
            // plate equivalent the pipe material stays and no warning is posted.
            if (g <= kLastPipeGroup && d > kPipeLimitIn * L_ && comp > 0.f) {
                component(s);
                m_.M(col::Material, s) = comp;
                PUTMSG(e_, code::msgno::PipeTooLarge, msg::Warning);
            }
        };
        for (long s : {1L, 2L, 3L, 4L, 127L}) check(s);
        for (long s = 61; s <= 80; ++s) check(s);
        for (long s = 151; s <= 160; ++s) check(s);
    }

    // A run at the test conditions (input 1105 = 2) whose test-pressure method is below 3
    // (the test pressure from the design pressure or the MAP) suspends its corrosion
    // allowances. The allowances are the run's own: nothing is kept for a later run, so
    // there is nothing to write back.
    void suspendAllowances() {
        if (in(in::RaisedAllowableOption) != 2.f) return;
        // The label in the run words applies unless the input holds a positive value that was
        // actually given.
        float k = rc(rc::TestPressureMethodLabel);
        if (in(in::TestPressureMethod) > 0.f && e_.input.given(in::TestPressureMethod) != 0.f)
            k = in(in::TestPressureMethod);
        if (toInt(k) >= 3) return;
        // Follows the convention of the joint's allowance above, where a negative value is a zero
        // to keep and 0 means not given.
        in(in::ShellSideCorrosion) = -1.f;
        in(in::TubeSideCorrosion) = -1.f;
        for (long id : {in::ShellSideTshCorrosion, in::TubeSideTshCorrosion, in::TubeWallReduction})
            in(id) = 0.f;
        for (long n = 1; n <= slot::kNozzles; ++n)
            in(in::NozzleNeckCorrosion(slot::NozzleNeck(n))) = 0.f;
        // The inputs alone would not be enough: corrosionAllowances() has already filled these
        // cells in this run, so they are cleared here too.
        m_.M(cells::side::Corrosion, slot::ShellSide) = 0.f;
        m_.M(cells::side::Corrosion, slot::TubeSide) = 0.f;
        m_.M(cells::side::ShellSideTshCorrosion) = 0.f;
        m_.M(cells::side::TubeSideTshCorrosion) = 0.f;
        m_.M(cells::bundle::Value43_16) = 0.f;
    }
};

}  // namespace

// Builds a new GenSet for the call, so the cached code, unit factor and kind cannot carry over
// from one run to the next.
void V_GENSET(Engine& e) {
    GenSet(e).run();
}

}  // namespace kalvo
