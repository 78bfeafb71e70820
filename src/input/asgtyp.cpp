// Type codes of the shell, the head cylinders and the covers, and the exchanger kind, from
// the TEMA letters of the unit (by index) and the kinds of its covers. Indices and kinds
// are compared as reals with whole numbers: an index that is no whole number (2.5) or
// outside the table matches no rule and writes no code.

#include "input/asgtyp.h"

#include <optional>

#include "core/cells/cover.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "run/messages.h"

namespace kalvo {

namespace {

// Head cylinder code and cover code (nullopt: the cover code is left as it is).
struct HeadCodes {
    float head;
    std::optional<float> cover;
};

bool any(float v, std::initializer_list<float> set) {
    for (const float s : set)
        if (v == s) return true;
    return false;
}

// A head of index B (front) or M (rear) by its cover kind; kinds 3, 12, 14 (and 8 at the
// rear) are handled by the caller's switch rules.
std::optional<HeadCodes> bonnetCodes(float kind, float switchValue) {
    if (kind == 1.f) return HeadCodes{11.f, 1.f};
    if (kind == 2.f) return HeadCodes{28.f, 4.f};
    if (any(kind, {4.f, 11.f})) return HeadCodes{switchValue <= 1.f ? 24.f : 22.f, 3.f};
    if (kind == 5.f) return HeadCodes{33.f, 7.f};
    if (kind == 6.f) return HeadCodes{25.f, 6.f};
    if (kind == 7.f) return HeadCodes{26.f, std::nullopt};
    if (kind == 10.f) return HeadCodes{35.f, 1.f};
    return std::nullopt;
}

// A head of a unit without a tube bundle, from its cover kind alone.
std::optional<HeadCodes> noBundleCodes(float kind) {
    if (any(kind, {3.f, 12.f})) return HeadCodes{23.f, 2.f};
    if (any(kind, {4.f, 11.f})) return HeadCodes{24.f, 3.f};
    if (kind == 10.f) return std::nullopt;
    return bonnetCodes(kind, 2.f);
}

void put(MasterArray& m, MasterCell head, MasterCell cover, const HeadCodes& c) {
    m.M(head) = c.head;
    if (c.cover) m.M(cover) = *c.cover;
}

// A Warning named on the cover (value 1 the kind given).
void postFor(Engine& e, long cover, std::int64_t number, float kindGiven) {
    float& current = e.run.rc(rc::CurrentComponent);
    const float was = current;
    current = static_cast<float>(cover);
    PUTMSG(e, number, msg::Warning, 0, 0, 0, kindGiven, 0.f);
    current = was;
}

// A channel with a removable flat cover (head A or L) takes a flat bolted cover whatever
// cover kind the job gives: another kind given is not taken, and the run says so for the
// cover (value 1 the kind given).
void flatCoverTaken(Engine& e, float kindGiven, long cover) {
    if (!(kindGiven > 0.f) || kindGiven == 1.f) return;
    postFor(e, cover, code::msgno::FlatCoverKindNotTaken, kindGiven);
}

}  // namespace

void ASGTYP(Engine& e, float front, float rear, float& shellType, float frontSwitch,
            float rearSwitch, float& frontCoverKind, float& rearCoverKind, float& shellCoverKind) {
    MasterArray& m = e.master;
    auto in = [&](long id) { return e.input.cell(id); };
    using cells::cylinder::FrontHeadType, cells::cylinder::RearHeadType,
        cells::cover::FrontCoverType, cells::cover::RearCoverType, cells::cover::ShellCoverType;

    const float frontKindGiven = frontCoverKind, rearKindGiven = rearCoverKind;
    // Cover kinds in; kind 13 is the 2:1 ellipsoidal head under its older number, on every
    // cover (a rear or shell cover left at 13 would match no head rule and leave its head
    // untyped); kind 14 marks the cover.
    for (float* kind : {&frontCoverKind, &rearCoverKind, &shellCoverKind})
        if (*kind == 13.f) *kind = 3.f;
    if (frontCoverKind == 14.f) m.M(cells::cover::HeadPipeMark, slot::FrontCover) = 14.f;
    if (rearCoverKind == 14.f) m.M(cells::cover::HeadPipeMark, slot::RearCover) = 14.f;
    if (shellCoverKind == 14.f) m.M(cells::cover::HeadPipeMark, slot::ShellCover) = 14.f;
    // Defaults.
    if (shellType <= 0.f) shellType = 1.f;
    if (frontCoverKind <= 0.f) frontCoverKind = 3.f;
    if (rearCoverKind <= 0.f) rearCoverKind = any(rear, {5.f, 6.f}) ? 8.f : 3.f;
    // A and L: flat covers.
    if (front == 1.f) {
        frontCoverKind = 1.f;
        put(m, FrontHeadType, FrontCoverType, {11.f, 1.f});
        flatCoverTaken(e, frontKindGiven, slot::FrontCover);
    }
    if (rear == 1.f) {
        rearCoverKind = 1.f;
        put(m, RearHeadType, RearCoverType, {11.f, 1.f});
        flatCoverTaken(e, rearKindGiven, slot::RearCover);
    }
    // B.
    if (front == 2.f) {
        if (any(frontCoverKind, {3.f, 12.f, 14.f}))
            put(m, FrontHeadType, FrontCoverType, {frontSwitch == 1.f ? 23.f : 21.f, 2.f});
        else if (const auto c = bonnetCodes(frontCoverKind, frontSwitch))
            put(m, FrontHeadType, FrontCoverType, *c);
    }
    // M.
    if (rear == 2.f) {
        if (any(rearCoverKind, {3.f, 12.f, 8.f, 14.f})) {
            if (rearCoverKind == 8.f)
                rearCoverKind = e.run.rc(rc::DesignCodeCopy) == 3.f ? 12.f : 3.f;
            float code = 21.f;
            const float passes = in(in::TubePasses);
            if (rearSwitch == 0.f && (passes > 1.f || passes <= 0.f)) code = 23.f;
            if (in(in::RearCylinderMaterial) > 0.f) code = 21.f;
            if (rearSwitch == 1.f) code = 23.f;
            put(m, RearHeadType, RearCoverType, {code, 2.f});
        } else if (const auto c = bonnetCodes(rearCoverKind, rearSwitch)) {
            put(m, RearHeadType, RearCoverType, *c);
        }
    }
    // C, N and D at the front; N at the rear.
    if (front == 3.f) put(m, FrontHeadType, FrontCoverType, {31.f, 1.f});
    if (front == 4.f) put(m, FrontHeadType, FrontCoverType, {32.f, 1.f});
    if (rear == 3.f) put(m, RearHeadType, RearCoverType, {32.f, 1.f});
    if (front == 5.f) put(m, FrontHeadType, FrontCoverType, {34.f, 4.f});
    // P and W take no floating-head cover: a kind 8 left from an S or T rear head (its
    // default there) is the ellipsoidal head it is at M, not a cover of no type.
    if ((rear == 4.f || rear == 8.f) && rearCoverKind == 8.f) {
        rearCoverKind = e.run.rc(rc::DesignCodeCopy) == 3.f ? 12.f : 3.f;
        // The W head's floating tubesheet carries no inside floating head: the run says
        // which head its rear cover is taken as (value 1 the kind taken).
        if (rear == 8.f) {
            float& current = e.run.rc(rc::CurrentComponent);
            const float was = current;
            current = static_cast<float>(slot::RearCover);
            PUTMSG(e, code::msgno::FloatingCoverOfHeadW, msg::Note, 0, 0, 0, rearCoverKind, 0.f);
            current = was;
        }
    }
    // P and W take a flat bolted cover or a formed head at the rear (kinds 1, 3, 4, 11, 12,
    // and 14 on W). Another kind (a cone, a welded flat cover, a hemispherical head) would
    // leave the rear head without a type code: the unit would be of no kind, its tubesheets
    // never designed and its rows N/A with no message. The run names the kind and takes the
    // default ellipsoidal head.
    if ((rear == 4.f || rear == 8.f) && !any(rearCoverKind, {1.f, 3.f, 12.f, 4.f, 11.f}) &&
        !(rear == 8.f && rearCoverKind == 14.f)) {
        const float given = rearCoverKind;
        rearCoverKind = e.run.rc(rc::DesignCodeCopy) == 3.f ? 12.f : 3.f;
        postFor(e, slot::RearCover, code::msgno::RearCoverKindNotTaken, given);
    }
    // P.
    if (rear == 4.f) {
        if (rearCoverKind == 1.f) put(m, RearHeadType, RearCoverType, {41.f, 1.f});
        if (any(rearCoverKind, {3.f, 12.f})) put(m, RearHeadType, RearCoverType, {42.f, 2.f});
        if (any(rearCoverKind, {4.f, 11.f})) put(m, RearHeadType, RearCoverType, {43.f, 3.f});
    }
    // S and T: floating heads, coded by the shell cover and the floating-head cover.
    if (rear == 5.f || rear == 6.f) {
        const bool t = rear == 6.f;
        if (t && shellCoverKind <= 0.f) shellCoverKind = 3.f;
        std::optional<float> head, cover;
        if (t && shellCoverKind == 1.f) head = 61.f;
        if (any(shellCoverKind, {3.f, 12.f, 14.f})) head = t ? 62.f : 51.f;
        if (any(shellCoverKind, {4.f, 11.f})) head = t ? 63.f : 52.f;
        if (any(rearCoverKind, {3.f, 12.f}) || (!t && rearCoverKind == 14.f)) cover = 2.f;
        if (any(rearCoverKind, {4.f, 11.f})) cover = 3.f;
        if (rearCoverKind == 8.f) cover = 5.f;
        m.M(RearHeadType) = head.value_or(t ? 61.f : 51.f);
        m.M(RearCoverType) = cover.value_or(5.f);
    }
    // U: the shell cover takes the cover codes. A kind the U-tube shell cover cannot take
    // (a cone, a floating-head cover) would leave the rear head without a type code, and
    // the shell cover and the front tubesheet without a design: the run names the kind
    // and takes the default ellipsoidal head.
    if (rear == 7.f) {
        if (shellCoverKind <= 0.f) shellCoverKind = 3.f;
        if (!any(shellCoverKind, {3.f, 12.f, 14.f, 4.f, 11.f, 1.f, 2.f, 5.f})) {
            postFor(e, slot::ShellCover, code::msgno::ShellCoverKindNotTaken, shellCoverKind);
            shellCoverKind = 3.f;
        }
        const bool alt = in(in::UTubeShellCoverSwitch) == 1.f;
        if (any(shellCoverKind, {3.f, 12.f, 14.f})) put(m, RearHeadType, ShellCoverType, {alt ? 73.f : 71.f, 2.f});
        if (any(shellCoverKind, {4.f, 11.f})) put(m, RearHeadType, ShellCoverType, {alt ? 74.f : 72.f, 3.f});
        if (shellCoverKind == 1.f) put(m, RearHeadType, ShellCoverType, {75.f, 1.f});
        if (shellCoverKind == 2.f) put(m, RearHeadType, ShellCoverType, {78.f, 4.f});
        if (shellCoverKind == 5.f) put(m, RearHeadType, ShellCoverType, {79.f, 7.f});
    }
    // W.
    if (rear == 8.f) {
        if (rearCoverKind == 1.f) put(m, RearHeadType, RearCoverType, {81.f, 1.f});
        if (any(rearCoverKind, {3.f, 12.f, 14.f})) put(m, RearHeadType, RearCoverType, {82.f, 2.f});
        if (any(rearCoverKind, {4.f, 11.f})) put(m, RearHeadType, RearCoverType, {83.f, 3.f});
    }
    // Shell code: ten times the type; J (5) 51, J second form (9) 52, V (8) 53.
    if (shellType == 10.f) shellType = 1.f;
    float shellCode = 10.f * shellType;
    if (shellType == 5.f) shellCode = 51.f;
    if (shellType == 9.f) shellCode = 52.f;
    if (shellType == 8.f) shellCode = 53.f;
    m.M(cells::cylinder::ShellType) = shellCode;
    // Exchanger kind from the rear head code; each later rule overrides.
    using K = code::ExchangerKind;
    const float r = m.M(RearHeadType);
    float& kind = m.M(cells::general::ExchangerKind);
    if (r > 0.f && r < 40.f) kind = code::real(K::FixedTubesheets);
    if (r > 70.f) kind = code::real(K::UTube);
    if ((r >= 40.f && r < 70.f) || r > 80.f) kind = code::real(K::FloatingHead);
    if (shellCode == 60.f && r >= 50.f && r != 70.f) kind = code::real(K::Kettle);
    // Fixed tubesheets: no flanged rear cover of kind 10.
    if (kind == code::real(K::FixedTubesheets)) {
        if (rearCoverKind == 10.f) rearCoverKind = 2.f;
        if (m.M(RearHeadType) == 35.f) m.M(RearHeadType) = 28.f;
    }
    // A unit without a tube bundle: both heads from their cover kinds alone.
    if (in(in::TubeBundleSwitch) == 2.f) kind = code::real(K::NoBundle);
    if (kind == code::real(K::NoBundle)) {
        m.M(cells::cylinder::ShellType) = 10.f;
        if (const auto c = noBundleCodes(frontCoverKind)) put(m, FrontHeadType, FrontCoverType, *c);
        if (const auto c = noBundleCodes(rearCoverKind)) put(m, RearHeadType, RearCoverType, *c);
    }
}

}  // namespace kalvo
