// The recheck of a kettle reducer's cone-to-cylinder junctions under the shell pressure of
// each design load case of the fixed tubesheet analysis, the case records it leaves for the
// report, and the junction cells of the conical-transition design that every pass of the
// thickness iteration starts from.

#include "tubesheets/uhx/kettle_junction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/side_conditions.h"
#include "core/codes.h"
#include "core/kettle.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/kettleshell.h"
#include "core/slots.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/textutil.h"

namespace kalvo {

namespace {

namespace ks = kettleshell;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kLargeEnd = 1.f;
constexpr float kSmallEnd = 0.f;
constexpr float kDesignMode = 1.f;     // the check designs (thickens or sizes a band)
constexpr float kCheckOnlyMode = 0.f;  // RUVOZ-rule runs
constexpr std::int64_t kBytes = sizeof(float);
// A stored component is moved as 120 four-byte words, 480 bytes in all.
constexpr std::int64_t kRecordBytes = kBytes * kettle::kRecordWords;  // a component's 120 words
constexpr std::int64_t kJunctionBytes = kBytes * ks::kJunctionRecordSize;
constexpr std::int64_t kHeadWorkBytes = kBytes * headrec::kHeadWorkWords;
constexpr std::int64_t kFirstByte = 1;
// MOVEW positions count bytes from 1, so the byte offset takes a + 1: an offset of 120 words is
// 480 bytes, and word 121 starts at byte 481.
constexpr std::int64_t kConeByte = kBytes * kettle::ConeWorkOffset + 1;  // CompWork word 121
constexpr std::int64_t kHeadWorkByte = kBytes * kettle::HeadWorkAt + 1;  // CompRecOut word 101

constexpr auto& kKept = cells::kettle::RecheckKeptColumns;
// The state's arrays are sized by their own constants, so these asserts tie them to the column and
// slot tables. A longer table would let JNCSWP run past the end of the cells.
static_assert(std::size(kKept) == KettleJunctionState::kKeptValues);
static_assert(std::size(kettle::JunctionSlots) == KettleJunctionState::kJunctions);

// Copies the first 500 words, so both blocks must hold at least that many.
template <typename A, typename B>
void copyWords(A& to, const B& from) {
    for (std::size_t i = 0; i < KettleJunctionState::kBufferSize; ++i) to.w[i] = from.w[i];
}

// One recheck of both ends, built per call and used at once. It holds references only, so the
// engine and the check must outlive it. The store buffers serve as scratch between keep() and
// putBack(), while the results leave through the master cells, the case record and key 183.
class Recheck {
  public:
    Recheck(Engine& e, const KettleJunctionCheck& check)
        : e_(e), m_(e.master), j_(e.uhx.kettle.junction), check_(check) {}

    void run(float Ps, long n) {
        // Must come before the first DSKIO, since a read overwrites CompRecIn.
        keep();
        // The junction key holds the checks at the design pressure, which the reducer's
        // junction pages print; the load cases keep their own records (JNCSAV).
        std::int64_t status = compstore::NotStored;
        DSKIO(e_, compstore::Read, 0, 0, kettle::JunctionKey, status);
        const bool designKey = status == compstore::Done;
        // A copy by value, because the component reads below reuse the same buffer.
        const CompRecord design = e_.store.in;
        // Both skips come before any check or write, so the case record keeps its earlier
        // contents.
        if (!std::isfinite(Ps)) {
            skip(n, "the shell pressure is not a finite number");
        } else if (!componentsStored()) {
            skip(n, "the reducer, the kettle cylinder or the shell has no stored record");
        } else {
            const float mode = code::of<code::DesignCode>(m_.M(cells::general::DesignCodeSpec)) ==
                                       code::DesignCode::Ruvoz
                                   ? kCheckOnlyMode
                                   : kDesignMode;
            // Each end needs its own cylinder in CompWork, so the work buffer is reloaded before
            // each check.
            loadWork(slot::KettleCylinder);
            checkEnd(mode, kLargeEnd, Ps, kettle::LargeEndJunction);
            storeJunctionKey();
            loadWork(slot::Shell);
            checkEnd(mode, kSmallEnd, Ps, kettle::SmallEndJunction);
            // Runs after both ends, as one case record holds the results of the two. It reads the
            // junction record and HeadWork directly, so putting key 183 back afterwards does not
            // disturb the case.
            JNCSAV(e_, j_.record.w, e_.walls.heads.headWork.w, n);
            storeJunctionKey();
        }
        // If key 183 was already stored, its earlier contents replace what the checks wrote; if
        // not, the results of this recheck stay there. The write takes its data from CompRecIn,
        // hence the copy into that buffer first.
        if (designKey) {
            e_.store.in = design;
            DSKIO(e_, compstore::Write, compstore::FromIn, kettle::kJunctionRecords,
                  kettle::JunctionKey, status);
        }
        // Comes last because the restore of key 183 above still uses CompRecIn.
        putBack();
    }

  private:
    void keep() {
        copyWords(j_.keptIn, e_.store.in);
        copyWords(j_.keptWork, e_.store.work);
        copyWords(j_.keptOut, e_.store.out);
    }
    void putBack() {
        copyWords(e_.store.in, j_.keptIn);
        copyWords(e_.store.work, j_.keptWork);
        copyWords(e_.store.out, j_.keptOut);
    }

    // A component never stored reads back as zeros, and the check would divide by its zero
    // diameters and thicknesses.
    bool componentsStored() {
        // Only the status counts here; the data read is overwritten by the next read, and loadWork
        // fetches it again.
        for (long key : {slot::KettleCylinder, slot::KettleReducer, slot::Shell}) {
            std::int64_t status = compstore::NotStored;
            DSKIO(e_, compstore::Read, 0, 0, key, status);
            if (status != compstore::Done) return false;
        }
        return true;
    }

    void skip(long n, const std::string& why) {
        hostStatusLine(e_, kStatusLevel,
                       "component " + std::to_string(slot::KettleReducer) +
                           ": junction recheck of load case " + std::to_string(n) + " skipped, " +
                           why);
    }

    // CompWork: the cylinder's words 1-120, the reducer's in 121-240.
    void loadWork(long cylinder) {
        std::int64_t status = 0;
        // Both reads land in CompRecIn, so the cylinder has to be moved out before the reducer is
        // read. The status goes untested because componentsStored has already found all three
        // records.
        DSKIO(e_, compstore::Read, 0, 0, cylinder, status);
        MOVEW(kRecordBytes, e_.store.in.w, kFirstByte, e_.store.work.w, kFirstByte);
        DSKIO(e_, compstore::Read, 0, 0, slot::KettleReducer, status);
        MOVEW(kRecordBytes, e_.store.in.w, kFirstByte, e_.store.work.w, kConeByte);
    }

    void checkEnd(float mode, float end, float Ps, long j) {
        // Set before each check and not put back afterwards.
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::KettleReducer);
        ConjckOut out;
        const std::array<float, 1> temperature{m_.M(cells::side::ShellSideDesignTemp)};
        // The angle is the same for both ends, while arguments 6 and 14 come from the junction's
        // own slot j.
        check_(e_, {.mode = mode,
                    .end = end,
                    .P = Ps,
                    .temperature = temperature,
                    .alpha = m_.M(cells::general::DefaultConeAngle),
                    .arg6 = m_.M(kettle::ColJunctionArg6, j),
                    .out = out,
                    .arg14 = m_.M(kettle::ColJunctionArg14, j),
                    .record = j_.record.w,
                    .junction = static_cast<float>(j)});
        // These results overwrite cells of the slot that a later pass would otherwise start from;
        // JNCSWP puts back the columns it keeps.
        m_.M(kettle::ColBandMaterial, j) = out.bandMaterial;
        m_.M(kettle::ColBandThickness, j) = out.bandThickness;
        m_.M(kettle::ColJunctionZero6, j) = out.unused10;
        m_.M(kettle::ColJunctionZero7, j) = out.unused11;
        m_.M(kettle::ColLimitAngle, j) = out.limitAngle;
    }

    // Key 183: the junction record, then HeadWork.
    void storeJunctionKey() {
        // The record is assembled in CompRecOut, which is why keep() holds that buffer too.
        // HeadWork starts at word 101, byte 401.
        MOVEW(kJunctionBytes, j_.record.w, kFirstByte, e_.store.out.w, kFirstByte);
        MOVEW(kHeadWorkBytes, e_.walls.heads.headWork.w, kFirstByte, e_.store.out.w, kHeadWorkByte);
        std::int64_t status = 0;
        DSKIO(e_, compstore::Write, compstore::FromOut, kettle::kJunctionRecords,
              kettle::JunctionKey, status);
    }

    Engine& e_;
    MasterArray& m_;
    KettleJunctionState& j_;
    const KettleJunctionCheck& check_;
};

}  // namespace

void KETJNC(Engine& e, float Ps, long n) {
    KETJNC(e, Ps, n, CONJCK);
}

void KETJNC(Engine& e, float Ps, long n, const KettleJunctionCheck& check) {
    // An empty std::function would throw when called, so it is turned away here, before any buffer
    // is touched.
    if (n < 1 || n > ks::kJunctionCases || !check) return;
    Recheck(e, check).run(Ps, n);
}

void JNCSAV(Engine& e, std::span<const float, kettleshell::kJunctionRecordSize> record,
            std::span<const float, headrec::kHeadWorkWords> headWork, long n) {
    if (n < 1 || n > ks::kJunctionCases) return;
    auto& shell = e.uhx.kettle.shell;
    // Case records lie end to end: case 1 starts right at the base, case 3 two record sizes
    // further on. Case words count from 1 within their record.
    const long base = ks::CaseRecordBase + ks::kCaseRecordSize * (n - 1);
    for (const auto& c : ks::kJunctionCaseWords) {
        float v = 0.f;
        // Source words count from 1 and the spans from 0. The index is formed for every source but
        // used only by the two that read a span.
        const auto at = static_cast<std::size_t>(c.sourceWord - 1);
        switch (c.source) {
            case ks::JunctionSource::ShellCom:
                v = shell(c.sourceWord);
                break;
            case ks::JunctionSource::Zero:
                v = 0.f;
                break;
            case ks::JunctionSource::JunctionRecord:
                v = record[at];
                break;
            case ks::JunctionSource::HeadWork:
                v = headWork[at];
                break;
            case ks::JunctionSource::LargeEndCell:
                // Read from the master at the time of the call, whatever source word the table
                // gives.
                v = e.master.M(cells::kettle::OverallLengthsFlag);
                break;
        }
        shell(base + c.caseWord) = v;
    }
}

void JNCSWP(Engine& e) {
    auto& j = e.uhx.kettle.junction;
    // The first call has to fall after the conical-transition design and before the first recheck,
    // or the kept cells would already hold load-case results.
    if (j.saved == 0) {
        std::copy(std::begin(kettle::JunctionSlots), std::end(kettle::JunctionSlots),
                  j.junctions.begin());
        for (std::size_t k = 0; k < j.junctions.size(); ++k)
            for (std::size_t c = 0; c < kKept.size(); ++c)
                j.cells[k][c] = e.master.M(kKept[c], j.junctions[k]);
        j.saved = 1;
        return;
    }
    // Same slot and column order as the save above. The kept cells are not changed, so every later
    // pass gets the same starting values.
    for (std::size_t k = 0; k < j.junctions.size(); ++k)
        for (std::size_t c = 0; c < kKept.size(); ++c)
            e.master.M(kKept[c], j.junctions[k]) = j.cells[k][c];
    // Cleared only on later calls; the first leaves HeadWork as it found it.
    auto& hw = e.walls.heads.headWork;
    hw(ks::HeadWorkCleared1) = 0.f;
    hw(ks::HeadWorkCleared2) = 0.f;
}

}  // namespace kalvo
