// The section drivers of the component part of the detailed report: the main pressure
// components, the body flanges and the nozzles. Each selects the components present, reads
// each one's records back from the component store just before the page writer that prints
// them, gives it its 24-character name as title, calls its page writers in a fixed order and
// separates the components by component breaks. They compute nothing of the design.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/nozzle.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/boltedcover.h"
#include "core/records/compreport.h"
#include "core/records/conejunc.h"
#include "core/records/flangejoint.h"
#include "core/records/nozzle.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "report/pagegateway.h"
#include "report/reportfile.h"
#include "component_report/drivers.h"
#include "component_report/page_line.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/textutil.h"

namespace kalvo {

namespace {

namespace det = code::detreport;

constexpr std::size_t kTitleChars = 24;
// The page writers that print every page whatever the section's code.
constexpr std::string_view kEveryPage = "DO ";
constexpr std::int64_t kStatusLevel = 1;

// The section's page code: the first `length` characters of the code handed in, as three.
std::string sectionCode(std::string_view pageCode, std::int32_t length) {
    const std::size_t n =
        length > 0 ? std::min(pageCode.size(), static_cast<std::size_t>(length)) : 0;
    return pageline::code3(pageCode.substr(0, n));
}

// The code "DO" (trailing blanks ignored): every component in turn, no paging replies.
bool inTurn(std::string_view code) {
    return trimRight(code) == "DO";
}

bool isCode(float value, long code) {
    return value == static_cast<float>(code);
}

// The EN 13445 rules take the cone junctions and their component breaks their own way.
bool underEn13445(const MasterArray& m) {
    return code::is(m.M(cells::general::DesignCodeSpec), code::DesignCode::En13445);
}

std::string title(Engine& e, long slot) {
    return pageline::componentName(e, slot, kTitleChars);
}

// A read of a component's records into CompRecIn: whether the store held them, and the two
// words the drivers test (a key never written reads as zeros).
struct Read {
    bool found;
    float shape;
    float external;
    bool cone() const { return shape == compreport::kConeShape; }
};

Read readRecord(Engine& e, long key) {
    std::int64_t status = compstore::NotStored;
    DSKIO(e, compstore::Read, 0, 0, key, status);
    return {status == compstore::Done, e.store.in(compreport::Shape),
            e.store.in(compreport::ExternalPressure)};
}

// Whether a junction record holds a check: one never made (a rule that checks none) holds
// neither a design pressure nor a diameter, and gets no page of zeros.
bool junctionChecked(Engine& e, long key) {
    if (!readRecord(e, key).found) return false;
    namespace w = conejunc::printed;
    return e.store.in(w::Pressure) != 0.f || e.store.in(w::Length14) != 0.f;
}

// ---- Main components ----

// The main components in the order of their section.
constexpr std::array<long, 18> kMainComponents = {slot::Shell,
                                                  slot::FrontHeadCylinder,
                                                  slot::RearHeadCylinder,
                                                  slot::ShellCoverCylinder,
                                                  slot::FrontCover,
                                                  slot::RearCover,
                                                  slot::ShellCover,
                                                  slot::ExpansionJoint,
                                                  slot::KettleReducer,
                                                  slot::KettleCylinder,
                                                  slot::FirstJacket,
                                                  slot::SecondJacket,
                                                  slot::Tubes,
                                                  slot::FirstPassPartition,
                                                  slot::SecondPassPartition,
                                                  slot::PackedRearCylinder,
                                                  slot::HighPressureClosure,
                                                  slot::LongitudinalBaffle};

bool isCover(long k) {
    return k == slot::FrontCover || k == slot::RearCover || k == slot::ShellCover;
}

bool isFlatPlate(long k) {
    return k == slot::FirstPassPartition || k == slot::SecondPassPartition ||
           k == slot::LongitudinalBaffle;
}

// A main component is present when it has a material; an expansion joint when it is not of
// the bellows kinds 93 or 96 and has a thickness. A bolted flat cover (type code 1) is
// present under every code: it has a page of its own.
bool mainSelected(const MasterArray& m, long k) {
    if (m.M(col::Material, k) == 0.f) return false;
    if (k == slot::ExpansionJoint) {
        const float type = m.M(cells::expjoint::ExpJointType);
        if (type == det::kBellowsKind93 || type == det::kBellowsKind96) return false;
        if (!(m.M(cells::expjoint::ExpJointOuterCylThk) > 0.f)) return false;
    }
    return true;
}

bool boltedFlatCover(const MasterArray& m, long k) {
    return isCover(k) && m.M(col::TypeCode, k) == det::kCoverType1;
}

// The junction record of a cone component.
long junctionKey(long k) {
    if (k == slot::FrontCover) return compreport::FrontCoverJunctionKey;
    if (k == slot::RearCover) return compreport::RearCoverJunctionKey;
    return compreport::ConeJunctionKey;
}

class MainSection {
  public:
    MainSection(Engine& e, std::string code, const MainComponentPages& pages)
        : e_(e),
          m_(e.master),
          code_(std::move(code)),
          pages_(pages),
          en13445_(underEn13445(e.master)) {}

    void run() {
        std::array<long, kMainComponents.size()> kept{};
        std::size_t n = 0;
        // A component an Error left undesigned (its own, or one of a value its material
        // lacks) has no page: its MAWP rows print N/D.
        for (const long k : kMainComponents)
            if (mainSelected(m_, k) && !notDesignedComponent(e_, k)) kept[n++] = k;
        for (std::size_t i = 0; i < n; ++i) component(kept[i]);
    }

  private:
    void component(long k) {
        if (k == slot::ExpansionJoint && en13445_ &&
            e_.input.cells(in::ExpJointType) == det::kSilentJointIndex)
            return;
        if (k == slot::FrontCover &&
            isCode(m_.M(cells::cylinder::FrontHeadType), code::kHighPressureClosure))
            return;
        if (k == slot::PackedRearCylinder) {
            pages_.component27(e_, kEveryPage);
            return;
        }
        if (isFlatPlate(k)) {
            if (k == slot::FirstPassPartition) NEWPAG(e_, 1, -2);
            pages_.flatPlate(e_, kEveryPage, k);
            return;
        }
        if (k == slot::HighPressureClosure) {
            ReportComponentBreak(e_);
            pages_.component200(e_, kEveryPage);
            return;
        }
        if (boltedFlatCover(m_, k)) {
            // A cover without its record (a standard blind, or one whose joint was not
            // designed) prints nothing: its rows and messages say why.
            const Read r = readRecord(e_, k);
            if (!r.found || !(e_.store.in(boltedcover::MomentFactor) > 0.f)) return;
            pages_.boltedCover(e_, kEveryPage, k);
            ReportComponentBreak(e_);
            return;
        }
        if (k == slot::FirstJacket || k == slot::SecondJacket) {
            // The closure page comes first, then the jacket's own pressure pages.
            pages_.jacketClosure(e_, kEveryPage, k);
        } else if (isCover(k) && m_.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(k)) ==
                                     det::kCoverWithCylinder) {
            // The cover's cylindrical part, stored under its own key, prints first.
            readRecord(e_, slot::CoverAsCylinderKey(k));
            pages_.internalPressure(e_, code_, k, 1, 1, title(e_, k));
        }
        mainPages(k);
    }

    void mainPages(long k) {
        // The pages print their number and the count of the component's pressure pages:
        // its internal-pressure page, its external-pressure page when it has an external
        // design pressure, and the same two of the finned section of low-fin tubes.
        const bool finned =
            k == slot::Tubes &&
            m_.M(cells::bundle::TubeType) >= static_cast<float>(code::kFinnedTubeFrom) &&
            m_.M(cells::bundle::FinRootDiameter) > 0.f && m_.M(cells::bundle::FinRootWall) > 0.f;
        const auto pagesOf = [](const Read& r) -> std::int64_t {
            return r.external != 0.f ? 2 : 1;
        };
        std::int64_t count = finned ? pagesOf(readRecord(e_, slot::FinRootKey)) : 0;
        Read last = readRecord(e_, k);
        // A component left undesigned (its Error, its N/D rows and the list of the
        // components not designed say why) has no record: no page of zeros for it.
        if (!last.found && lackingValue(e_, k).has_value()) return;
        count += pagesOf(last);
        const std::string name = title(e_, k);
        std::int64_t page = 1;
        pages_.internalPressure(e_, code_, k, page++, count, name);
        if (last.external != 0.f) pages_.externalPressure(e_, code_, k, page++, count, name);

        // Buckling under the user's design loads: the shell of a unit without a kettle shell
        // cylinder, and the kettle shell cylinder.
        if (isCode(e_.input.cells(in::DesignLoadOption), code::kCombinedLoads) &&
            ((k == slot::Shell && m_.M(cells::cylinder::KettleCylMaterial) == 0.f) ||
             k == slot::KettleCylinder))
            pages_.buckling(e_, code_, name);

        // The finned section of low-fin tubes: its own record, numbered on from the tubes'.
        if (finned) {
            last = readRecord(e_, slot::FinRootKey);
            ReportComponentBreak(e_);
            pages_.internalPressure(e_, code_, k, page++, count, name);
            if (last.external != 0.f) pages_.externalPressure(e_, code_, k, page++, count, name);
        }

        // Under EN 13445 a cone's junction page follows its pressure pages without a break.
        if (!(en13445_ && last.cone())) ReportComponentBreak(e_);
        if (last.cone() && junctionChecked(e_, junctionKey(k))) {
            const long key = junctionKey(k);
            readRecord(e_, key);
            const std::string junctionTitle = title(e_, k);
            // The Division 2 analysis is the kettle reducer's alone; a conical cover prints
            // the junction check that rates it.
            if (k == slot::KettleReducer &&
                isCode(e_.input.cells(in::DivisionFlag),
                       static_cast<long>(code::DivisionFlag::Division2)))
                pages_.junctionDivision2(e_, code_, junctionTitle, kJunctionReport);
            else
                pages_.junction(e_, key, code_, junctionTitle);
            ReportComponentBreak(e_);
        }

        if (k == slot::Tubes && m_.M(cells::bundle::TubeJointType) >= det::kFirstWeldedJoint) {
            readRecord(e_, slot::Tubes);
            pages_.tubeWelds(e_, kEveryPage);
            ReportComponentBreak(e_);
        }
    }

    Engine& e_;
    const MasterArray& m_;
    const std::string code_;
    const MainComponentPages& pages_;
    const bool en13445_;
};

// ---- Body flanges ----

// The body flanges in the order of their section.
constexpr std::array<long, 7> kBodyFlanges = {
    slot::FrontHeadFlange, slot::FrontCoverFlange, slot::FrontShellFlange, slot::RearShellFlange,
    slot::RearCoverFlange, slot::RearHeadFlange,   slot::ShellCoverFlange};

struct FlangeList {
    std::array<long, kBodyFlanges.size()> f{};
    std::size_t n = 0;
};

// The body flanges with a material and a type code below 48, in section order.
// A flange an Error left undesigned has no pages.
FlangeList bodyFlanges(const Engine& e) {
    const MasterArray& m = e.master;
    FlangeList list;
    for (const long f : kBodyFlanges)
        if (m.M(col::Material, f) != 0.f && m.M(col::TypeCode, f) < det::kFlangePagesBelow &&
            designStoppedBy(e, f) == 0)
            list.f[list.n++] = f;
    return list;
}

// The part of flange f the flange pages print, and whether they print it at all.
struct FlangePart {
    float part;
    bool printed;
};

FlangePart flangePart(const MasterArray& m, long f) {
    if (f == slot::FrontShellFlange) return {det::kFlangePart2, true};
    if (f != slot::RearShellFlange) return {det::kFlangePart1, true};
    if (isCode(m.M(cells::general::ExchangerKind),
               static_cast<long>(code::ExchangerKind::NoBundle)))
        return {
            m.M(col::Material, slot::RearCoverFlange) > 0.f ? det::kFlangePart2 : det::kFlangePart1,
            true};
    const float rear = m.M(cells::cylinder::RearHeadType);
    const bool rearW = rear >= det::kRearHeadWFirst && rear <= det::kRearHeadWLast;
    const bool rearP = rear >= det::kRearHeadPFirst && rear <= det::kRearHeadPLast;
    const bool mated = m.M(col::Material, slot::ShellCoverFlange) > 0.f || rearW;
    return {mated ? det::kFlangePart2 : det::kFlangePart1, !rearP};
}

// Byte position of record word w, as MOVEW addresses it.
constexpr std::int64_t bytePosition(long w) {
    return 4 * (w - 1) + 1;
}

// The flange record just read, copied out of CompRecIn into the four blocks of the pages.
void copyFlangeBlocks(Engine& e) {
    namespace pb = flangejoint::pageblocks;
    FlangeRecordBlocks& b = e.componentReport.flangeBlocks;
    const std::span<const float> in(e.store.in.w);
    MOVEW(4 * pb::AWords, in, bytePosition(pb::AFirst), b.a, 1);
    MOVEW(4 * pb::BWords, in, bytePosition(pb::BFirst), b.b, 1);
    MOVEW(4 * pb::CWords, in, bytePosition(pb::CFirst), b.c, 1);
    MOVEW(4 * pb::DWords, in, bytePosition(pb::DFirst), b.d, 1);
}

// ---- Nozzles ----

// One part of a nozzle's chain: its key, the key of its reinforcing pad (0: no
// reinforcement pages) and of the component that carries it (0: none).
struct NozzlePart {
    long part, pad, host;
};

// The host component of nozzle neck n: a component slot, else 0 (no host).
long hostOf(const MasterArray& m, long neck) {
    const long h = toInt(m.M(cells::nozzle::Host, neck));
    return h >= 1 && h <= slot::kCount ? h : 0;
}

class NozzleSection {
  public:
    NozzleSection(Engine& e, std::string code, const NozzleSectionPages& pages)
        : e_(e),
          m_(e.master),
          code_(std::move(code)),
          pages_(pages),
          en13445_(underEn13445(e.master)) {}

    void run() {
        for (long n = 1; n <= slot::kNozzles; ++n) {
            if (m_.M(col::Material, slot::NozzleNeck(n)) == 0.f) continue;
            chain(n);
            if (!inTurn(code_)) break;
        }
        tail();
    }

  private:
    bool hasMaterial(long s) const { return m_.M(col::Material, s) > 0.f; }

    // The neck, then its dome part when that has a material, then the dome cylinder when
    // that has one.
    void chain(long n) {
        const long neck = slot::NozzleNeck(n), dome = slot::NozzleDome(n);
        const long host = hostOf(m_, neck);
        part({neck, slot::NozzlePad(n), hasMaterial(dome) ? dome : host});
        if (!hasMaterial(dome)) return;
        part({dome, 0, 0});
        if (!hasMaterial(slot::NozzleDomeSecond(n))) return;
        part({slot::NozzleDomeSecond(n), slot::NozzleDomePad(n), host});
    }

    void part(const NozzlePart& np) {
        const long p = np.part;
        // A part an Error left undesigned (its own, a value its material lacks, or the wall it
        // sits on) has no pages: read as zeros they would print a part designed at P 0. Its
        // MAWP rows print N/D.
        if (notDesignedComponent(e_, p) || (np.pad > 0 && np.host > 0 &&
                                             notDesignedComponent(e_, np.host)))
            return;
        const Read rec = readRecord(e_, p);
        const std::string name = title(e_, p);
        const bool external = rec.external != 0.f;
        const std::int64_t count = external ? 2 : 1;
        pages_.internalPressure(e_, code_, p, 1, count, name);
        if (external) pages_.externalPressure(e_, code_, p, 2, count, name);

        if (rec.cone() && !en13445_) {
            const long key = compreport::NozzlePartJunctionKey(p);
            readRecord(e_, key);
            const std::string junctionTitle = title(e_, p);
            ReportComponentBreak(e_);
            pages_.junction(e_, key, code_, junctionTitle);
            ReportComponentBreak(e_);
            return;
        }
        if (np.pad > 0) reinforcement(np);
    }

    // The reinforcement pages: the host's record with the neck's and the pad's words put in
    // their places. A missing pad ends the part with a break; a missing neck or host ends it
    // without one.
    void reinforcement(const NozzlePart& np) {
        namespace set = nozrec::reportset;
        if (!readRecord(e_, np.pad).found) {
            ReportComponentBreak(e_);
            return;
        }
        const CompRecord pad = e_.store.in;
        if (!readRecord(e_, np.part).found) return;
        std::array<float, set::NeckWords> neck{};
        for (long w = 1; w <= set::NeckWords; ++w)
            neck[static_cast<std::size_t>(w - 1)] = e_.store.in(w);
        if (np.host == 0 || !readRecord(e_, np.host).found) return;

        const std::string name = title(e_, np.part);
        CompRecord& in = e_.store.in;
        for (long w = 1; w <= set::NeckWords; ++w)
            in(set::NeckBase + w) = neck[static_cast<std::size_t>(w - 1)];
        for (const set::PadCopy& c : set::kPadCopies) copyPad(pad, c);
        if (en13445_) copyPad(pad, set::kPadCopyEn13445);

        e_.run.rc(rc::CurrentComponent) = static_cast<float>(np.part);
        pages_.reinforcement(e_, name, code_);
        ReportComponentBreak(e_);
    }

    // Pad words first.. into the set from word `at`, as far as the record reaches.
    void copyPad(const CompRecord& pad, const nozrec::reportset::PadCopy& c) {
        CompRecord& in = e_.store.in;
        const long last = compstore::kBufferWords;
        for (long i = 0; i < c.count && c.first + i <= last && c.at + i <= last; ++i)
            in(c.at + i) = pad(c.first + i);
    }

    // The nozzle block of the local-load pages is printed for selector 1: the load method
    // option when given (3 to 5 count as 1), else the load method (3 and above count as 1).
    bool localLoadBlock() const {
        const float option = e_.input.cells(in::LoadMethodOption);
        if (option > 0.f) {
            const long s = toInt(option);
            return s == code::kLoadTables ||
                   (s >= code::kLoadCurveFit && s <= code::kLoadWrcAndFit);
        }
        const float method = e_.input.cells(in::NozzleLoadMethod);
        if (method > 0.f) {
            // A value beyond any integer is a method of 3 and above.
            const long s = toInt(method, code::kLoadCurveFit);
            return s == code::kLoadTables || s >= code::kLoadCurveFit;
        }
        return false;
    }

    void tail() {
        std::int64_t reached = 0;
        pages_.loads(e_, code_, reached);
        std::int64_t printed = 0;
        pages_.wrc(e_, code_, printed);
        if (printed == 1) ReportComponentBreak(e_);
        if (localLoadBlock()) pages_.localLoads(e_, code_);
        pages_.flanges(e_, code_);
        pages_.flangeLoadTables(e_);
    }

    Engine& e_;
    const MasterArray& m_;
    const std::string code_;
    const NozzleSectionPages& pages_;
    const bool en13445_;
};

}  // namespace

void RMAIN(Engine& e, std::string_view pageCode, std::int32_t length) {
    RMAIN(e, pageCode, length, MainComponentPages{});
}

void RMAIN(Engine& e, std::string_view pageCode, std::int32_t length,
           const MainComponentPages& pages) {
    MainSection(e, sectionCode(pageCode, length), pages).run();
}

void FLDE(Engine& e, std::string_view pageCode, std::int32_t length) {
    FLDE(e, pageCode, length,
         [](Engine& en, long key, float part, std::span<const float> a, std::span<const float> c,
            std::span<const float> b, std::span<const float> d, std::string_view name,
            std::string_view code) { RFLG(en, key, part, a, c, b, d, name, code); });
}

void FLDE(Engine& e, std::string_view pageCode, std::int32_t length, const FlangePages& pages) {
    // The tag stays set when the section returns.
    e.run.trace.setWord(TraceCtl::kCurrentTag, "FLDE");
    const std::string code = sectionCode(pageCode, length);
    FlangeList list = bodyFlanges(e);
    // With a code other than "DO " the replies page through the flanges; a reply that keeps
    // paging is stopped after three rounds of them.
    const std::size_t cap = 3 * list.n;
    std::size_t i = 0;
    for (std::size_t visited = 0; i < list.n; ++visited) {
        if (visited == cap) {
            hostStatusLine(e, kStatusLevel, " FLDE - paging stopped");
            return;
        }
        const long f = list.f[i];
        e.run.rc(rc::CurrentComponent) = static_cast<float>(f);
        const std::string name = title(e, f);
        const FlangePart part = flangePart(e.master, f);
        // A flange whose design stored no record (the floating-head flange of an EN 13445
        // run) has no pages: read as zeros they would print a flange of nothing.
        // Nor has a flange an Error left undesigned: its rows print N/D.
        const bool stored = readRecord(e, f).found && !notDesignedComponent(e, f);
        copyFlangeBlocks(e);
        if (part.printed && stored) {
            const FlangeRecordBlocks& b = e.componentReport.flangeBlocks;
            pages(e, f, part.part, b.a, b.c, b.b, b.d, name, code);
            ReportComponentBreak(e);
        }
        if (inTurn(code)) {
            ++i;
            continue;
        }
        const char reply = e.report.nav.reply.c[0];
        if (reply == '3') return;
        if (reply == '7') {
            if (i > 0) --i;
        } else if (reply == '8') {
            i = i + 1 == list.n ? 0 : i + 1;
        } else {
            list = bodyFlanges(e);
            i = 0;
        }
    }
}

void RNOZZ(Engine& e, std::string_view pageCode, std::int32_t length, std::int64_t flag) {
    RNOZZ(e, pageCode, length, flag, NozzleSectionPages{});
}

void RNOZZ(Engine& e, std::string_view pageCode, std::int32_t length, std::int64_t flag,
           const NozzleSectionPages& pages) {
    flag = 0;  // the section's own copy: nothing reads it
    static_cast<void>(flag);
    NozzleSection(e, sectionCode(pageCode, length), pages).run();
}

}  // namespace kalvo
