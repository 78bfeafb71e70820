// Flange defaults: which body flanges, bolting and gaskets a unit has by its kind and head
// types, their type codes, the gasket side flags and marks, facing types, and the
// consistency messages of the body flanges.

#include <algorithm>
#include <array>
#include <string>

#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/steps.h"
#include "run/messages.h"

namespace kalvo {

namespace {

// Shell-side body flanges: at the front of the shell, at its rear, and the rear's mate.
constexpr long kShellFrontFlange = 21, kShellRearFlange = 22, kShellRearFlange2 = 23;
constexpr long kGasketValueOffset = 14;  // gasket slot F + 14 of flange F
constexpr long kSideInputBase = 206;  // inputs 207, 208: 2 keeps a cover of type 7
constexpr long kNoBundleInput = 23, kRearFlagInput = 585;
constexpr float kTubeMaterialLimit = 401.f;
// Gaskets that need no side mark under TEMA R.
constexpr std::array<float, 6> kNoSideMark = {1383.f, 1384.f, 1388.f, 1389.f, 1390.f, 1391.f};
constexpr long msgFront19 = 675, msgTube530 = 530, msgKind3Type = 37, msgSideMark = 458;
constexpr long msgLapFull = 148, msgFacing = 326;

long gasketOf(long flange) {
    return flange == 23 ? 36 : flange + 14;
}

class FlSet {
  public:
    explicit FlSet(Engine& e) : e_(e), m_(e.master) {}

    void run() {
        std::string line(" V_FLSET - Setting up flange default values");
        line.resize(80, ' ');
        e_.platform.host.log(1, line);
        kind_ = toInt(m_.M(cells::general::ExchangerKind));
        const float front = T(slot::FrontHeadCylinder), rear = T(slot::RearHeadCylinder);
        if (front != 11.f && front != 31.f && front != 32.f && mat(slot::FrontHeadFlange) > 0.f)
            PUTMSG(e_, msgFront19, msg::Error);
        if (mat(slot::Tubes) > 0.f && mat(slot::Tubes) < kTubeMaterialLimit)
            PUTMSG(e_, msgTube530, msg::Error);
        if (kind_ == 4 && !(mat(slot::RearCover) > 0.f)) T(slot::RearCover) = 0.f;
        if (kind_ == 1) {
            fixedTubesheets();
        } else if (kind_ >= 2 && kind_ <= 4) {
            // A bonnet-ended channel closed by a flat bolted cover (front head 11 from a B,
            // or the flanged head 35 of cover kind 10) is the same joint whatever the rear
            // end: its cover flange, gasket and bolting come from the head flange's as on a
            // fixed-tubesheet unit. Without them the cover has no joint to be designed with
            // and rates to nothing.
            if ((front == 11.f || front == 35.f) && !(mat(slot::FrontHeadFlange) > 0.f))
                coverSideFromHeadSide(1);
            removableBundle(rear);
        }
        sideFlags();
        gasketMarks();
        radiography();
        facings();
    }

  private:
    Engine& e_;
    MasterArray& m_;
    long kind_ = 0;

    float& T(long s) { return m_.M(col::TypeCode, s); }
    float& mat(long s) { return m_.M(col::Material, s); }
    float in(long id) { return e_.input.cell(id); }

    // Side k (1 front, 2 rear) with a flat bolted cover: the cover-side flange, its gasket
    // and bolting take the head-side ones' where not given.
    void coverSideFromHeadSide(long k) {
        const long c = 4 + k, head = 16 + k, cover = 18 + k;
        if (!(T(c) == 1.f && mat(c) != 0.f)) return;
        if (!(mat(32 + k) > 0.f)) mat(32 + k) = mat(30 + k);
        if (!(mat(102 + k) > 0.f)) mat(102 + k) = mat(100 + k);
        if (!(mat(cover) > 0.f)) mat(cover) = mat(head);
        if (!(T(cover) > 0.f)) T(cover) = T(head);
    }

    void fixedTubesheets() {
        for (long k = 1; k <= 2; ++k) {
            const long c = 4 + k, head = 16 + k;
            coverSideFromHeadSide(k);
            float& tsh = T(10 + k);
            if (!(tsh > 0.f)) tsh = 1.f;
            if (mat(23 + k) > 0.f) tsh = 2.f;
            const float h = T(1 + k);
            if (h >= 30.f && h <= 35.f && !(T(c) == 7.f && in(kSideInputBase + k) == 2.f)) {
                tsh = 0.f;
                mat(30 + k) = 0.f;
                mat(100 + k) = 0.f;
                T(head) = 0.f;
                mat(head) = 0.f;
            }
        }
        float& front = T(slot::FrontHeadCylinder);
        const bool none = !(mat(slot::FrontCoverFlange) > 0.f) && !(mat(kShellFrontFlange) > 0.f);
        if (front == 31.f && none)
            front = 32.f;
        else if (front == 32.f && !none)
            front = 31.f;
    }

    void removableBundle(float rear) {
        if (T(slot::ShellCover) != 1.f) {
            if ((rear >= 80.f && rear <= 89.f) || (rear >= 40.f && rear <= 49.f)) return;
            if (!(mat(kShellRearFlange2) > 0.f)) mat(kShellRearFlange2) = mat(kShellRearFlange);
            float& t22 = T(kShellRearFlange);
            if (kind_ == 3 && t22 >= 50.f) {
                t22 = t22 == 51.f ? 11.f : t22 == 52.f ? 21.f : t22 == 53.f ? 31.f : 41.f;
                PUTMSG(e_, msgKind3Type, msg::Warning);
            }
            T(kShellRearFlange2) = t22;
        }
        // Rear flange rules.
        const bool kettleRule = kind_ == 4 && rear >= 51.f && rear <= 63.f;
        if (kettleRule || kind_ == 3) {
            if (T(slot::RearCover) == 1.f) T(slot::RearCover) = 5.f;
            if (mat(slot::RearCoverFlange) > 0.f) {
                if (T(slot::RearCover) == 5.f)
                    T(slot::RearCoverFlange) = 11.f;
                else if (kettleRule || T(slot::RearCoverFlange) != 14.f)
                    T(slot::RearCoverFlange) = 15.f;
            }
        }
    }

    void sideFlags() {
        const float sel = m_.M(cells::general::SideOption);
        if (sel == 2.f || sel == 4.f) m_.M(cells::cylinder::FrontSideFlag) = 1.f;
        if (sel == 3.f || sel == 4.f) m_.M(cells::cylinder::RearSideFlag) = 1.f;
        if (in(kNoBundleInput) == 2.f && in(kRearFlagInput) == 2.f)
            m_.M(cells::cylinder::RearSideFlag) = 1.f;
        // TEMA R: a gasket that needs a side mark sets its side's flag.
        if (m_.M(cells::general::TshMethodSel) != 3.f) return;
        const auto pass = [&](std::array<long, 3> flanges, MasterCell flag) {
            for (long f : flanges) {
                const float g = mat(gasketOf(f));
                if (!(mat(f) > 0.f) || m_.M(flag) == 1.f ||
                    std::find(kNoSideMark.begin(), kNoSideMark.end(), g) != kNoSideMark.end())
                    continue;
                e_.run.rc(rc::CurrentComponent) = static_cast<float>(f);
                PUTMSG(e_, msgSideMark, msg::Note);
                m_.M(flag) = 1.f;
                if (f == 21) m_.M(cells::cylinder::RearSideFlag) = 1.f;
            }
        };
        pass({17, 19, 21}, cells::cylinder::FrontSideFlag);
        pass({18, 20, 23}, cells::cylinder::RearSideFlag);
    }

    void gasketMarks() {
        for (long g = 31; g <= 36; ++g) {
            if (!(mat(g) > 0.f)) continue;
            const float flag =
                m_.M(g % 2 == 1 ? cells::cylinder::FrontSideFlag : cells::cylinder::RearSideFlag);
            if (flag > 0.f) m_.M(cells::gasket::SideMark, g) = 1.f;
        }
    }

    // Full radiography with lap or ring flanges (type codes up to 31).
    void radiography() {
        const auto lapped = [&](long f) { return T(f) != 0.f && T(f) <= 31.f; };
        bool tube = false;
        for (long f = 17; f <= 20; ++f)
            if (!(f == 18 && (kind_ == 3 || kind_ == 4)) && lapped(f)) tube = true;
        if (m_.M(cells::side::RadiographyClass, slot::TubeSide) > 2.f && tube)
            PUTMSG(e_, msgLapFull, msg::Warning);
        bool shell = false;
        for (long f = 21; f <= 23; ++f)
            if (lapped(f)) shell = true;
        if (m_.M(cells::side::RadiographyClass, slot::ShellSide) > 2.f && shell)
            PUTMSG(e_, msgLapFull, msg::Warning);
    }

    void defaultFacings() {
        for (long f = 17; f <= 23; ++f)
            if (mat(f) != 0.f && !(m_.M(cells::flange::Facing, f) > 0.f))
                m_.M(cells::flange::Facing, f) = 1.f;
    }

    void facings() {
        defaultFacings();
        bool missing = false;
        for (long f = 17; f <= 23; ++f) {
            e_.run.rc(rc::CurrentComponent) = static_cast<float>(f);
            const float facing = m_.M(cells::flange::Facing, f);
            if (mat(f) != 0.f && facing >= 3.f && facing <= 6.f &&
                !(m_.M(cells::flange::FacingDimension, f) > 0.f)) {
                PUTMSG(e_, msgFacing, msg::Warning);
                missing = true;
            }
        }
        if (!missing) {
            if (T(slot::FrontHeadCylinder) == 35.f)
                m_.M(cells::flange::Facing, slot::FrontHeadFlange) = 3.f;
            if (T(slot::RearHeadCylinder) == 35.f)
                m_.M(cells::flange::Facing, slot::RearHeadFlange) = 3.f;
            defaultFacings();
            for (long f = slot::NozzleFlange(1); f <= slot::NozzleFlange(slot::kNozzles); ++f)
                if (mat(f) != 0.f && !(m_.M(cells::flange::Facing, f) > 0.f))
                    m_.M(cells::flange::Facing, f) = 1.f;
        }
        if (T(slot::FrontHeadCylinder) == 35.f) T(slot::FrontTubesheet) = 1.f;
        if (T(slot::RearHeadCylinder) == 35.f) T(slot::RearTubesheet) = 1.f;
        for (long f = 17; f <= 23; ++f)
            if (mat(f) == 0.f) m_.M(cells::gasket::Value19, f + kGasketValueOffset) = 0.f;
    }
};

}  // namespace

void V_FLSET(Engine& e) {
    FlSet(e).run();
}

}  // namespace kalvo
