// The section drivers of the component part of the detailed report, with page writers that
// record their calls in the page log beside the pages and breaks: which main components
// print and in what order with which page numbers, the body flanges with their parts and
// blocks and the paging by replies, and the nozzle chains with their reinforcement record
// sets and the tail of the nozzle section.
//
// Each stored record carries its own key in word 99, so a call's " r<key>" tells which
// record was in the read buffer when the page writer was called.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/nozzle.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/boltedcover.h"
#include "core/slots.h"
#include "core/trace.h"
#include "engine.h"
#include "component_report/drivers.h"
#include "component_report/page_log.h"
#include "run/compstore.h"

namespace kalvo {
namespace {
namespace drivers_test {

using Seq = std::vector<std::string>;
using Words = std::initializer_list<std::pair<long, float>>;

// Keep case words off 99: store() writes the mark first, so a case that set word 99 itself would
// replace it and the log would show the wrong record.
constexpr long kMark = 99;  // record word that holds the record's own key
// The value of the design code cell that selects EN 13445; the ASME cases set the same cell to 1.
constexpr float kEn13445 = 4.f;

// The recording writers append to log_.seq, where the page log also puts its breaks ("C" and "|"),
// so one sequence shows pages and breaks in their true order. The helpers that the case tables
// call are public because a test class derived from this one may not reach protected members
// through a plain SectionDrivers reference.
class SectionDrivers : public test::PageWriterTest {
  public:
    // The case tables set their components up through these.
    float& M(long c, long s) { return e().master.M(c, s); }
    float& M(MasterCell c) { return e().master.M(c); }
    float& input(long id) { return e().input.cells(id); }

    // Stores `key` with `records` records of zeros, its key in word kMark and `words` set.
    void store(long key, long records, Words words = {}) {
        // The whole buffer is cleared, not just the words about to be written, so that nothing
        // from a longer record stored earlier stays in it.
        for (long w = 1; w <= compstore::kBufferWords; ++w) e().store.out(w) = 0.f;
        e().store.out(kMark) = static_cast<float>(key);
        for (const auto& [w, v] : words) e().store.out(w) = v;
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, records, key, status);
        // A fatal assertion leaves only this helper; the calling test goes on, so a failed write
        // also shows up later as a wrong sequence. The key is printed to tell which record it was.
        ASSERT_EQ(status, compstore::Done) << key;
    }
    // A component with a material and its record.
    void component(long k, Words words = {}, long records = 1) {
        // The material is what makes the drivers take the component as present. A record stored
        // without it, such as key 225 or 211, is reached only through the component it belongs to.
        M(col::Material, k) = 1.f;
        store(k, records, words);
    }

  protected:
    // A call as the log shows it, with the key of the record in the read buffer.
    std::string call(std::string name, std::initializer_list<std::string> args, bool mark = true) {
        // For the shell, call("RPRSIN", {"DO ", "1", "1", "2"}) gives "RPRSIN(DO ,1,1,2) r1". The
        // trailing blank of the code is kept, so the expected strings need it too.
        name += "(";
        bool first = true;
        for (const std::string& a : args) {
            if (!first) name += ",";
            name += a;
            first = false;
        }
        name += ")";
        // The read buffer keeps the last record read, so the mark shows what the driver had loaded
        // at the moment of the call. The cast to long drops the decimals: 38.0 prints as "38".
        if (mark) name += " r" + std::to_string(static_cast<long>(e().store.in(kMark)));
        return name;
    }
    static std::string n(std::int64_t v) { return std::to_string(v); }
    void note(std::string s) { log_.seq.push_back(std::move(s)); }

    // The main-component writers, recording.
    MainComponentPages mainPages() {
        // The writers capture this fixture, so the returned set may be used only while the test
        // object lives.
        MainComponentPages p;
        // The page number and the page count are both logged, so a driver that counted an
        // external-pressure page it does not print would fail the comparison. The title goes to
        // titles_ as an owned copy, because the view need not outlast the call.
        p.internalPressure = [this](Engine&, std::string_view c, long k, std::int64_t pg,
                                    std::int64_t cnt, std::string_view t) {
            note(call("RPRSIN", {std::string(c), n(k), n(pg), n(cnt)}));
            titles_.emplace_back(t);
        };
        p.externalPressure = [this](Engine&, std::string_view c, long k, std::int64_t pg,
                                    std::int64_t cnt, std::string_view t) {
            note(call("RPRSEX", {std::string(c), n(k), n(pg), n(cnt)}));
            titles_.emplace_back(t);
        };
        // The buckling writer gets no component number. The record mark is the one thing in the
        // log that tells whether the shell (r1) or the kettle cylinder (r127) was reported.
        p.buckling = [this](Engine&, std::string_view c, std::string_view t) {
            note(call("RBKLV2", {std::string(c)}));
            titles_.emplace_back(t);
        };
        // The key is passed as an argument and also appears as the mark, so "RCONJN(185,DO ) r185"
        // proves both that the right junction was chosen and that its record was read before the
        // call.
        p.junction = [this](Engine&, long key, std::string_view c, std::string_view t) {
            note(call("RCONJN", {n(key), std::string(c)}));
            titles_.emplace_back(t);
        };
        // This writer is not given the key, so the mark r183 has to show which junction record was
        // loaded.
        p.junctionDivision2 = [this](Engine&, std::string_view c, std::string_view t,
                                     std::int64_t mode) {
            note(call("CONJAN", {std::string(c), n(mode)}));
            titles_.emplace_back(t);
        };
        // Logged without a mark, as are component200, flatPlate and jacketClosure: the tests make
        // no claim about the read buffer when these four are called.
        p.component27 = [this](Engine&, std::string_view c) {
            note(call("RCMP27", {std::string(c)}, false));
        };
        p.component200 = [this](Engine&, std::string_view c) {
            note(call("RCM200", {std::string(c)}, false));
        };
        p.flatPlate = [this](Engine&, std::string_view c, long k) {
            note(call("RFLTPL", {std::string(c), n(k)}, false));
        };
        // The mark is kept here because the driver decides on this page from the cover's own
        // record, which must be in the buffer when the page is written.
        p.boltedCover = [this](Engine&, std::string_view c, long k) {
            note(call("RFLCOV", {std::string(c), n(k)}));
        };
        p.jacketClosure = [this](Engine&, std::string_view c, long k) {
            note(call("RJKTCL", {std::string(c), n(k)}, false));
        };
        // The mark matters after a finned section: that section leaves record 211 in the buffer,
        // and the weld pages need the tube record 38 back.
        p.tubeWelds = [this](Engine&, std::string_view c) {
            note(call("RTJWLD", {std::string(c)}));
        };
        return p;
    }
    // The log and the titles are cleared first, so the result holds one run only and a test may
    // call this several times.
    Seq runMain(std::string_view code = "DO ") {
        log_.seq.clear();
        titles_.clear();
        RMAIN(e(), code, 3, mainPages());
        return log_.seq;
    }

    // One title for each call of a writer that is given one, in call order; the writers without a
    // title argument add nothing.
    std::vector<std::string> titles_;
};

// Titles reach the writers as fixed fields of 24 characters: "Shell" becomes its 5 letters and 19
// blanks. A longer name would be cut at 24.
std::string title24(std::string_view name) {
    std::string t(name);
    t.resize(24, ' ');
    return t;
}

// ---- Main components ----

TEST_F(SectionDrivers, ShellAloneGetsItsPressurePagesAndOneBreak) {
    struct Case {
        float external;
        Seq expected;
        const char* why;
    };
    // The page count must be known before the first page is written: with word 58 = -15 the
    // internal-pressure page already says 1 of 2. The break follows the last page, not each page.
    const Case cases[] = {
        {0.f, {"RPRSIN(DO ,1,1,1) r1", "C"}, "no external design pressure: page 1 of 1"},
        {-15.f,
         {"RPRSIN(DO ,1,1,2) r1", "RPRSEX(DO ,1,2,2) r1", "C"},
         "word 58 = -15: the external-pressure page follows as page 2 of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        component(slot::Shell, {{58, c.external}});
        EXPECT_EQ(runMain(), c.expected);
        for (const std::string& t : titles_) EXPECT_EQ(t, title24("Shell"));
        // Each case must start from an empty set of components and records; otherwise what one
        // case set up could print in the next.
        newRun();
    }
}

TEST_F(SectionDrivers, SelectionOfJointAndCovers) {
    struct Case {
        // A plain function pointer is enough, since the lambdas capture nothing and get the
        // fixture as their argument.
        void (*setup)(SectionDrivers&);
        Seq expected;
        const char* why;
    };
    // The cases that expect nothing also expect no break: a component that is left out, or that is
    // selected and prints nothing, must not leave a "C" behind. The cover cases differ in one
    // input at a time, so that the record's moment factor, not the type code alone, is seen to
    // decide on the bolted cover page.
    const Case cases[] = {
        {[](SectionDrivers& t) {
             t.component(slot::ExpansionJoint);
             t.M(cells::expjoint::ExpJointType) = 93.f;
             t.M(cells::expjoint::ExpJointOuterCylThk) = 0.5f;
         },
         {},
         "bellows kind 93: never printed"},
        {[](SectionDrivers& t) {
             t.component(slot::ExpansionJoint);
             t.M(cells::expjoint::ExpJointType) = 96.f;
             t.M(cells::expjoint::ExpJointOuterCylThk) = 0.5f;
         },
         {},
         "bellows kind 96: never printed"},
        {[](SectionDrivers& t) {
             t.component(slot::ExpansionJoint);
             t.M(cells::expjoint::ExpJointType) = 193.f;
             t.M(cells::expjoint::ExpJointOuterCylThk) = 0.5f;
         },
         {"RPRSIN(DO ,117,1,1) r117", "C"},
         "type 193 with a thickness: printed"},
        {[](SectionDrivers& t) {
             t.component(slot::ExpansionJoint);
             t.M(cells::expjoint::ExpJointType) = 193.f;
             t.M(cells::expjoint::ExpJointOuterCylThk) = 0.f;
         },
         {},
         "no thickness: not selected"},
        {[](SectionDrivers& t) {
             t.component(slot::ExpansionJoint);
             t.M(cells::expjoint::ExpJointType) = 193.f;
             t.M(cells::expjoint::ExpJointOuterCylThk) = 0.5f;
             t.M(cells::general::DesignCodeSpec) = kEn13445;
             t.input(in::ExpJointType) = 6.f;
         },
         {},
         "EN 13445 with type index 6: selected, nothing printed"},
        {[](SectionDrivers& t) {
             t.component(slot::FrontCover);
             t.M(cells::cylinder::FrontHeadType) = 34.f;
         },
         {},
         "front cover under a type 34 front head: silent"},
        {[](SectionDrivers& t) {
             t.component(slot::RearCover, {{boltedcover::MomentFactor, 226.5f}});
             t.M(col::TypeCode, slot::RearCover) = 1.f;
         },
         {"RFLCOV(DO ,6) r6", "C"},
         "bolted flat cover (type 1) under ASME: its own page from its record"},
        {[](SectionDrivers& t) {
             t.component(slot::RearCover, {{boltedcover::MomentFactor, 226.5f}});
             t.M(col::TypeCode, slot::RearCover) = 1.f;
             t.M(cells::general::DesignCodeSpec) = kEn13445;
         },
         {"RFLCOV(DO ,6) r6", "C"},
         "bolted flat cover under EN 13445: the same page, no pressure page of a flat end"},
        {[](SectionDrivers& t) {
             t.component(slot::RearCover);
             t.M(col::TypeCode, slot::RearCover) = 1.f;
         },
         {},
         "bolted flat cover whose record holds no design (a standard blind): no page"},
        {[](SectionDrivers& t) {
             t.component(slot::FrontCover);
             t.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(slot::FrontCover)) = 1.f;
             t.store(225, 1);
         },
         {"RPRSIN(DO ,5,1,1) r225", "RPRSIN(DO ,5,1,1) r5", "C"},
         "cell 3648 = 1: the cylindrical part (key 225) first, each as page 1 of 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.setup(*this);
        EXPECT_EQ(runMain(), c.expected);
        newRun();
    }
}

// The finned section has its own record (key 211) but prints under component 38, so its pages show
// k = 38 with the mark r211. Its page count covers both records: one page of the tubes and two of
// the finned section make 3.
TEST_F(SectionDrivers, FinnedTubesAndTubeWelds) {
    struct Case {
        float joint;
        Seq expected;
        const char* why;
    };
    // The tubes' page and the finned section's two pages: pages 1 to 3 of 3.
    const Seq finned = {"RPRSIN(DO ,38,1,3) r38", "C", "RPRSIN(DO ,38,2,3) r211",
                        "RPRSEX(DO ,38,3,3) r211", "C"};
    // The weld pages come after the break of the finned section and end with a break of their own,
    // so the welded sequence is the finned one with two entries added.
    Seq welded = finned;
    welded.insert(welded.end(), {"RTJWLD(DO ) r38", "C"});
    const Case cases[] = {
        {3.f, finned, "joint type 3: no weld pages"},
        {4.f, welded, "joint type 4: weld pages from the tube record read again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        component(slot::Tubes);
        M(cells::bundle::TubeType) = 2.f;
        M(cells::bundle::FinRootDiameter) = 0.75f;
        M(cells::bundle::FinRootWall) = 0.6f;
        M(cells::bundle::TubeJointType) = c.joint;
        // Word 58 = -15 in this record, not in the tube record, gives the external-pressure page 3
        // of 3; the tubes themselves have none.
        store(slot::FinRootKey, 1, {{58, -15.f}});
        EXPECT_EQ(runMain(), c.expected);
        newRun();
    }
}

TEST_F(SectionDrivers, PlainTubesHaveNoFinnedSection) {
    struct Case {
        float kind, diameter, wall;
        const char* why;
    };
    // Each case breaks one of the three conditions of the finned section and keeps the other two,
    // so each condition is tested by itself.
    const Case cases[] = {
        {1.f, 0.75f, 0.6f, "plain tubes"},
        {2.f, 0.f, 0.6f, "no finned-section diameter"},
        {2.f, 0.75f, 0.f, "no finned-section wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        component(slot::Tubes);
        M(cells::bundle::TubeType) = c.kind;
        M(cells::bundle::FinRootDiameter) = c.diameter;
        M(cells::bundle::FinRootWall) = c.wall;
        // The finned record is stored here too, so its presence alone must not bring out the
        // section; the count falls back to 1 of 1.
        store(slot::FinRootKey, 1, {{58, -15.f}});
        EXPECT_EQ(runMain(), (Seq{"RPRSIN(DO ,38,1,1) r38", "C"}));
        newRun();
    }
}

TEST_F(SectionDrivers, MainComponentsInSectionOrder) {
    // Given in another order than the section's: 114, 200, 27, 45, 44, 115, 1.
    for (const long k :
         {slot::LongitudinalBaffle, slot::HighPressureClosure, slot::PackedRearCylinder,
          slot::SecondPassPartition, slot::FirstPassPartition, slot::FirstJacket, slot::Shell})
        component(k);
    // The section order is 1, 115, 44, 45, 27, 200, 114: the baffle 114 prints with the flat plate
    // writer but comes last, apart from the partitions 44 and 45. The "|" belongs to the first
    // plate printed, so it appears once for three plates.
    const Seq expected = {"RPRSIN(DO ,1,1,1) r1", "C",
                          // the jacket closure page, then the jacket's pressure page
                          "RJKTCL(DO ,115)", "RPRSIN(DO ,115,1,1) r115", "C",
                          // the first flat plate starts a new report page, the others do not
                          "|", "RFLTPL(DO ,44)", "RFLTPL(DO ,45)", "RCMP27(DO )",
                          // the high-pressure closure after a break
                          "C", "RCM200(DO )", "RFLTPL(DO ,114)"};
    EXPECT_EQ(runMain(), expected);
}

// The pressure pages get the caller's code "SN ", while the jacket closure and the flat plate
// still get "DO ". The two kinds of writer stand next to each other for component 115, which shows
// the difference within one component.
TEST_F(SectionDrivers, WritersOfEveryPageTakeDoWhateverTheCode) {
    for (const long k : {slot::FirstPassPartition, slot::FirstJacket, slot::Shell}) component(k);
    const Seq expected = {
        "RPRSIN(SN ,1,1,1) r1", "C", "RJKTCL(DO ,115)", "RPRSIN(SN ,115,1,1) r115", "C", "|",
        "RFLTPL(DO ,44)"};
    EXPECT_EQ(runMain("SN "), expected);
}

TEST_F(SectionDrivers, ConeJunctions) {
    struct Case {
        long k;
        float code, division;
        Seq expected;
        const char* why;
    };
    // The cases vary three things: the component chooses the key (126 to 183, 5 to 185, 6 to 187),
    // the design code decides on the break before the junction page, and the division replaces
    // that page for the kettle reducer but not for the front cover.
    const Case cases[] = {
        {slot::KettleReducer,
         1.f,
         1.f,
         {"RPRSIN(DO ,126,1,1) r126", "C", "RCONJN(183,DO ) r183", "C"},
         "a cone: break, junction page of key 183, break"},
        {slot::FrontCover,
         1.f,
         1.f,
         {"RPRSIN(DO ,5,1,1) r5", "C", "RCONJN(185,DO ) r185", "C"},
         "a conical front cover: key 185"},
        {slot::RearCover,
         1.f,
         1.f,
         {"RPRSIN(DO ,6,1,1) r6", "C", "RCONJN(187,DO ) r187", "C"},
         "a conical rear cover: key 187"},
        {slot::KettleReducer,
         kEn13445,
         1.f,
         {"RPRSIN(DO ,126,1,1) r126", "RCONJN(183,DO ) r183", "C"},
         "EN 13445: no break between the pressure and junction pages"},
        {slot::KettleReducer,
         1.f,
         2.f,
         {"RPRSIN(DO ,126,1,1) r126", "C", "CONJAN(DO ,2) r183", "C"},
         "Division 2: the junction analysis writes its report"},
        {slot::FrontCover,
         1.f,
         2.f,
         {"RPRSIN(DO ,5,1,1) r5", "C", "RCONJN(185,DO ) r185", "C"},
         "Division 2, a conical front cover: the analysis is the kettle reducer's alone; the "
         "cover's junction check prints its own page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Word 15 of the record and the type code below are both set to make the component a cone;
        // a case that needs a cone should set the two together.
        component(c.k, {{15, 6.f}});
        M(col::TypeCode, c.k) = 4.f;
        M(cells::general::DesignCodeSpec) = c.code;
        input(in::DivisionFlag) = c.division;
        // A junction checked: its design pressure and diameter De1 (words 1 and 14).
        for (const long key : {183L, 185L, 187L}) store(key, 1, {{1, 300.f}, {14, 24.f}});
        // All three junction records are stored in every case, so a driver that picked the wrong
        // key would find a valid record and print it; the key and the mark in the expected string
        // catch that.
        EXPECT_EQ(runMain(), c.expected);
        // The junction page carries the title of the cone it belongs to, not one of its own.
        for (const std::string& t : titles_) EXPECT_EQ(t, titles_.front()) << "the title of k";
        newRun();
    }
}

TEST_F(SectionDrivers, AJunctionNotCheckedGetsNoPage) {
    // A rule that checks no junction leaves its record without a design pressure and a
    // diameter: the cone prints its pressure page and no junction page of zeros.
    for (const long k : {slot::KettleReducer, slot::FrontCover}) {
        SCOPED_TRACE(k);
        component(k, {{15, 6.f}});
        M(col::TypeCode, k) = 4.f;
        M(cells::general::DesignCodeSpec) = 1.f;
        input(in::DivisionFlag) = 1.f;
        // The records exist but hold zeros in words 1 and 14, so the read succeeds and the missing
        // page must come from the driver looking at the values. Compare ConeJunctions, which
        // stores 300 and 24 there.
        for (const long key : {183L, 185L, 187L}) store(key, 1);
        const std::string page = "RPRSIN(DO ," + std::to_string(k) + ",1,1) r" + std::to_string(k);
        EXPECT_EQ(runMain(), (Seq{page, "C"}));
        newRun();
    }
}

TEST_F(SectionDrivers, BucklingUnderDesignLoads) {
    struct Case {
        float option;
        bool kettle;
        Seq expected;
        const char* why;
    };
    // The buckling report follows the pressure page of its component directly, and the break comes
    // after both. In the second case the shell therefore ends with its plain "C" and the report
    // moves to component 127.
    const Case cases[] = {
        {2.f, false, {"RPRSIN(DO ,1,1,1) r1", "RBKLV2(DO ) r1", "C"}, "the shell"},
        {2.f,
         true,
         {"RPRSIN(DO ,1,1,1) r1", "C", "RPRSIN(DO ,127,1,1) r127", "RBKLV2(DO ) r127", "C"},
         "with a kettle shell cylinder: that cylinder, not the shell"},
        {1.f,
         true,
         {"RPRSIN(DO ,1,1,1) r1", "C", "RPRSIN(DO ,127,1,1) r127", "C"},
         "no design loads: no buckling report"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        component(slot::Shell);
        if (c.kettle) component(slot::KettleCylinder);
        input(in::DesignLoadOption) = c.option;
        EXPECT_EQ(runMain(), c.expected);
        newRun();
    }
}

// ---- Body flanges ----

struct FlangeCall {
    long key;
    // The part number the driver passes, 1 or 2; it depends on the flange and, for flange 22, on
    // the rear head or on flange 18.
    float part;
    // Kept in the order of the arguments, which is A, C, B, D and not the order of the words in
    // the record.
    std::array<float, 4> first, last;  // first and last word of the 3rd to 6th arguments
    std::array<std::size_t, 4> sizes;
    // Read from the run state during the call, so it shows what a page writer would see, not what
    // the section leaves at its end.
    float component;
    std::string name;
};

// Adds flange records whose words tell where they came from, and a fake page writer that answers
// with scripted paging replies, so that block limits and paging can both be checked from the
// recorded calls.
class BodyFlanges : public SectionDrivers {
  public:
    // Flange f with a material and type code; its five records hold 1000 f + word.
    void flange(long f, float type = 1.f) {
        M(col::Material, f) = 1.f;
        M(col::TypeCode, f) = type;
        // The value names its flange and its word: word 261 of flange 19 holds 19261, which a
        // float holds exactly. Word 99 gets such a value as well, so these records carry no key
        // mark and the RFLG entries are logged without one.
        for (long w = 1; w <= 500; ++w) e().store.out(w) = static_cast<float>(1000 * f + w);
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, 5, f, status);
        ASSERT_EQ(status, compstore::Done);
    }

  protected:
    // Runs the section; the fake leaves the next scripted reply in RptNav.
    std::vector<long> run(std::string_view code, std::string script = "") {
        calls_.clear();
        log_.seq.clear();
        // Position in the script, shared with the fake by reference; it counts across pages, one
        // reply for each page printed.
        std::size_t next = 0;
        const FlangePages fake = [&, script](Engine& en, long key, float part,
                                             std::span<const float> a, std::span<const float> c,
                                             std::span<const float> b, std::span<const float> d,
                                             std::string_view name, std::string_view pc) {
            // Checked on every call: the flange pages get the caller's code unchanged.
            EXPECT_EQ(pc, code);
            calls_.push_back({key,
                              part,
                              {a.front(), c.front(), b.front(), d.front()},
                              {a.back(), c.back(), b.back(), d.back()},
                              {a.size(), c.size(), b.size(), d.size()},
                              en.run.rc(rc::CurrentComponent),
                              std::string(name)});
            note("RFLG(" + std::to_string(key) + ")");
            // Once the script is used up the reply is a blank. With the script "83" the first page
            // answers 8, the second 3, and a third page would answer blank.
            en.report.nav.reply.assign(std::string(1, next < script.size() ? script[next++] : ' '));
        };
        FLDE(e(), code, 3, fake);
        std::vector<long> keys;
        for (const FlangeCall& c : calls_) keys.push_back(c.key);
        return keys;
    }

    std::vector<FlangeCall> calls_;
};

TEST_F(BodyFlanges, OrderPartsAndRearHeadOfTypeP) {
    struct Case {
        float rear;
        std::vector<long> keys;
        std::vector<float> parts;
        const char* why;
    };
    // The flanges are stored as 17, 19, 22, 23 but print with 19 first, so the order is the
    // section's own and not that of the numbers.
    const Case cases[] = {
        {42.f, {19, 17, 23}, {1.f, 1.f, 1.f}, "rear head 42 (P): flange 22 read, not printed"},
        {61.f,
         {19, 17, 22, 23},
         {1.f, 1.f, 2.f, 1.f},
         "rear head 61: 22 as part 2, 23 has a material"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        for (const long f : {17L, 19L, 22L, 23L}) flange(f);
        M(cells::cylinder::RearHeadType) = c.rear;
        EXPECT_EQ(run("DO "), c.keys);
        std::vector<float> parts;
        for (const FlangeCall& call : calls_) parts.push_back(call.part);
        EXPECT_EQ(parts, c.parts);
        // One break after each printed flange, none for 22 when it is not printed.
        Seq expected;
        // One page and one break for each expected key, so a break left behind by the unprinted
        // flange 22 would make the sequence too long.
        for (const long k : c.keys)
            expected.insert(expected.end(), {"RFLG(" + std::to_string(k) + ")", "C"});
        EXPECT_EQ(log_.seq, expected);
        newRun();
    }
}

TEST_F(BodyFlanges, BlocksComponentAndTitle) {
    flange(19);
    ASSERT_EQ(run("DO "), std::vector<long>{19});
    // Safe to take the first call, since the assertion above has stopped the test unless exactly
    // flange 19 was printed.
    const FlangeCall& c = calls_.front();
    // Blocks in the order A, C, B, D: words 1-100, 261-360, 101-260, 361-500.
    EXPECT_EQ(c.first, (std::array<float, 4>{19001.f, 19261.f, 19101.f, 19361.f}));
    EXPECT_EQ(c.last, (std::array<float, 4>{19100.f, 19360.f, 19260.f, 19500.f}));
    // 100 + 100 + 160 + 140 = 500: together with the first and last words this shows that the four
    // blocks cover the record with no gap and no overlap.
    EXPECT_EQ(c.sizes, (std::array<std::size_t, 4>{100, 100, 160, 140}));
    EXPECT_EQ(c.component, 19.f) << "the current component is the flange";
    EXPECT_EQ(c.name, title24("Front cover flange")) << "CompNames entry 19";
    EXPECT_EQ(e().run.trace.word(TraceCtl::kCurrentTag), "FLDE") << "the tag stays set";
}

TEST_F(BodyFlanges, UnprintedFlangeIsStillRead) {
    flange(22);
    M(cells::cylinder::RearHeadType) = 41.f;
    EXPECT_TRUE(run("DO ").empty());
    EXPECT_TRUE(log_.seq.empty()) << "no page, no break";
    // Block C starts at word 261, so flange 22 leaves 22000 + 261 there. The read and the current
    // component are side effects that happen before the decision not to print.
    EXPECT_EQ(e().componentReport.flangeBlocks.c.front(), 22261.f) << "its record was read";
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 22.f);
}

TEST_F(BodyFlanges, SelectionAndPartRules) {
    struct Case {
        void (*setup)(BodyFlanges&);
        std::vector<long> keys;
        std::vector<float> parts;
        const char* why;
    };
    // Three rules meet here: the type code decides whether a flange is listed, the rear head or
    // the missing bundle whether flange 22 prints, and the rear head or flange 18 which part it
    // is. Rear head 42, which suppresses flange 22 in a unit with a bundle, has no effect in the
    // second case.
    const Case cases[] = {
        {[](BodyFlanges& t) {
             t.flange(17, 48.f);
             t.flange(21);
             t.flange(18, 47.f);
         },
         {21, 18},
         {2.f, 1.f},
         "type 48 left out, 47 kept; flange 21 is part 2"},
        {[](BodyFlanges& t) {
             t.flange(22);
             t.M(cells::general::ExchangerKind) = 5.f;
             t.M(cells::cylinder::RearHeadType) = 42.f;
         },
         {22},
         {1.f},
         "no bundle: 22 printed whatever the rear head, part 1 without flange 18"},
        {[](BodyFlanges& t) {
             t.flange(22);
             t.M(cells::general::ExchangerKind) = 5.f;
             t.M(col::Material, 18) = 1.f;
             // With type 60 flange 18 is not printed itself, yet its material still makes flange
             // 22 part 2: the part rule looks at the material, not at the printed list.
             t.M(col::TypeCode, 18) = 60.f;
         },
         {22},
         {2.f},
         "no bundle: part 2 when flange 18 has a material"},
        {[](BodyFlanges& t) {
             t.flange(22);
             t.M(cells::cylinder::RearHeadType) = 82.f;
         },
         {22},
         {2.f},
         "rear head 82 (W): part 2"},
        {[](BodyFlanges& t) {
             t.flange(22);
             t.M(cells::cylinder::RearHeadType) = 44.f;
         },
         {22},
         {1.f},
         "rear head 44: printed, part 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.setup(*this);
        EXPECT_EQ(run("DO "), c.keys);
        std::vector<float> parts;
        for (const FlangeCall& call : calls_) parts.push_back(call.part);
        EXPECT_EQ(parts, c.parts);
        newRun();
    }
}

TEST_F(BodyFlanges, PagingByReplies) {
    for (const long f : {17L, 19L, 21L}) flange(f);
    struct Case {
        std::string replies;
        std::vector<long> keys;
        const char* why;
    };
    // The list is 19, 17, 21. "78883" runs so: 19, reply 7 has nothing before it and shows 19
    // again, 8 goes to 17, 8 to 21, 8 wraps to 19, 3 ends. Each reply acts on the page just
    // printed, so the keys are as many as the replies.
    const Case cases[] = {
        {"8783", {19, 17, 19, 17}, "forward, back, forward, end"},
        {"78883", {19, 19, 17, 21, 19}, "back at the first stays; forward from the last wraps"},
        {"83", {19, 17}, "3 ends the section at once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(run("SN ", c.replies), c.keys);
    }
    // Paging back and wrapping around must not count as endless: the longest script prints 5
    // pages, below the limit of 3 x 3 = 9 for three flanges.
    EXPECT_FALSE(tree_.host.logged("paging stopped"));
}

TEST_F(BodyFlanges, EndlessPagingIsStopped) {
    // A code other than "DO" with blank replies rebuilds the list and starts again at the
    // first flange each time: after 3 x 2 = 6 pages the section ends with one status line.
    flange(17);
    flange(21);
    // Flange 21 never appears, because each blank reply starts again at flange 17; the limit still
    // counts it, as it is based on the length of the list.
    EXPECT_EQ(run("SN "), (std::vector<long>{17, 17, 17, 17, 17, 17}));
    int lines = 0;
    // The whole line is compared, leading blank included, and each match adds 1, so a message
    // repeated on every page would be seen as well.
    for (const std::string& l : tree_.host.logs) lines += l == " FLDE - paging stopped";
    EXPECT_EQ(lines, 1);
}

// ---- Nozzles ----

class NozzleSection : public SectionDrivers {
  protected:
    struct Reinforcement {
        std::string name;
        float component;
        // A copy of the whole read buffer at the moment of the call. It has to be a copy, since
        // later reads in the same run overwrite the buffer.
        CompRecord set;
    };

    NozzleSectionPages nozzlePages() {
        NozzleSectionPages p;
        // The pressure and junction writers are shared with the main components, so they log in
        // the same form. They capture the fixture and not this local set, so copying them out of
        // it is enough.
        const MainComponentPages m = mainPages();
        p.internalPressure = m.internalPressure;
        p.externalPressure = m.externalPressure;
        p.junction = m.junction;
        // The mark here is the key of the host, not of the neck: word 99 lies among the host words
        // that stay in place when the neck and pad words are laid over the buffer. The title is
        // kept in sets_ and not in titles_.
        p.reinforcement = [this](Engine& en, std::string_view t, std::string_view c) {
            note(call("RNZREF", {std::string(c)}));
            sets_.push_back({std::string(t), en.run.rc(rc::CurrentComponent), en.store.in});
        };
        // The argument is logged as it comes in and is left unchanged; the expected "RNZLD(DO ,0)"
        // states that the section starts it at 0.
        p.loads = [this](Engine&, std::string_view c, std::int64_t& s) {
            note(call("RNZLD", {std::string(c), n(s)}, false));
        };
        // The second argument is an output: the driver reads it after the call to decide on a
        // break, so the test chooses the answer through wrcPrinted_.
        p.wrc = [this](Engine&, std::string_view c, std::int64_t& printed) {
            note(call("RWRC", {std::string(c)}, false));
            printed = wrcPrinted_;
        };
        p.localLoads = [this](Engine&, std::string_view c) {
            note(call("RNZMAT", {std::string(c)}, false));
        };
        p.flanges = [this](Engine&, std::string_view c) {
            note(call("RNZFLG", {std::string(c)}, false));
        };
        p.flangeLoadTables = [this](Engine&) { note("RNZTAB()"); };
        return p;
    }
    Seq runNozzles(std::string_view code = "DO ") {
        log_.seq.clear();
        titles_.clear();
        sets_.clear();
        RNOZZ(e(), code, 3, 1, nozzlePages());
        return log_.seq;
    }
    // Nozzle neck k with a material, its host and its record.
    void neck(long k, float host, Words words = {}) {
        M(col::Material, k) = 1.f;
        // The host is stored as a component number in a float cell, so a case can put in values
        // that are no component at all.
        M(cells::nozzle::Host, k) = host;
        store(k, 1, words);
    }
    // A pad record of six blocks: word w holds 10000 + w, word kMark its key.
    void pad(long key) {
        for (long w = 1; w <= compstore::kBufferWords; ++w)
            e().store.out(w) = static_cast<float>(10000 + w);
        // This replaces 10099 by the key. Word 99 lies outside the pad words that go into the
        // reinforcement set (1 to 80 and 201 to 504), so the mark cannot disturb the values
        // checked there.
        e().store.out(kMark) = static_cast<float>(key);
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, 6, key, status);
        ASSERT_EQ(status, compstore::Done);
    }

    std::vector<Reinforcement> sets_;
    std::int64_t wrcPrinted_ = 0;
};

// The end of the nozzle section when no WRC pages were printed and the local load block is not
// wanted, which is the state of a test that sets neither input.
const Seq kTail = {"RNZLD(DO ,0)", "RWRC(DO )", "RNZFLG(DO )", "RNZTAB()"};

// Takes the sequence by value and appends to that copy, so kTail and the caller's lists stay
// unchanged.
Seq with(Seq s, const Seq& tail = kTail) {
    s.insert(s.end(), tail.begin(), tail.end());
    return s;
}

TEST_F(NozzleSection, PadAbsentOrNoHost) {
    struct Case {
        float host;
        bool withPad;
        Seq expected;
        const char* why;
    };
    // A missing pad and a missing host end differently: the first still gives a break, the second
    // does not. The value 1e30 fits no integer type, and converting it would be undefined in C++,
    // so that case depends on the range being tested on the float.
    const Case cases[] = {
        {1.f, false, with({"RPRSIN(DO ,61,1,1) r61", "C"}), "no pad record: a break, no pages"},
        {0.f, true, with({"RPRSIN(DO ,61,1,1) r61"}), "no host: no pages, no break"},
        {250.f, true, with({"RPRSIN(DO ,61,1,1) r61"}), "host 250 is no component: no host"},
        {1e30f, true, with({"RPRSIN(DO ,61,1,1) r61"}), "host 1e30: no host"},
        {-3.f, true, with({"RPRSIN(DO ,61,1,1) r61"}), "host -3: no host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        component(slot::Shell);
        neck(61, c.host);
        if (c.withPad) pad(91);
        EXPECT_EQ(runNozzles(), c.expected);
        EXPECT_TRUE(sets_.empty());
        newRun();
    }
}

TEST_F(NozzleSection, ReinforcementRecordSet) {
    // Host record 1 of six blocks (word 7 = 7.5), neck record 61 (word 1 =
    // 8.625, word 50 = 3.5, word 58 = -15), pad 91 (word w = 10000 + w). The set: host words
    // as read, neck 1-50 at 121-170, pad 1-80 at 171-250 (the page reads the area balance's
    // results up to pad word 74 there), pad 201-250 at 251-300, pad 251-504
    // at 301-554 (pad w at w + 50, so word 401 = pad 351, 451 = pad 401, 554 = pad 504);
    // under EN 13445 pad 401-500 go back over 401-500 (word 401 = pad 401, 451 = pad 451).
    struct Case {
        float code;
        float at401, at451, at554;
        const char* why;
    };
    // Pad word w sits at w + 50, so word 401 holds pad 351, that is 10351. Under EN 13445 the
    // second copy puts pad 401 there, 10401. Word 554 is beyond that copy and holds 10504 in both
    // cases.
    const Case cases[] = {
        {1.f, 10351.f, 10401.f, 10504.f, "ASME: word 401 = pad 351, 451 = pad 401"},
        {kEn13445, 10401.f, 10451.f, 10504.f, "EN 13445: words 401-500 = pad 401-500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        M(cells::general::DesignCodeSpec) = c.code;
        // Six blocks are stored so that the host record reaches past word 554 and the words behind
        // the pad are its own.
        component(slot::Shell, {{7, 7.5f}}, 6);
        neck(61, 1.f, {{1, 8.625f}, {50, 3.5f}, {58, -15.f}});
        pad(91);
        const Seq expected =
            with({"RPRSIN(DO ,61,1,2) r61", "RPRSEX(DO ,61,2,2) r61", "RNZREF(DO ) r1", "C"});
        EXPECT_EQ(runNozzles(), expected);
        ASSERT_EQ(sets_.size(), 1u);
        const Reinforcement& r = sets_.front();
        // The current component stays the nozzle although the buffer starts with the host's words.
        EXPECT_EQ(r.component, 61.f);
        EXPECT_EQ(r.name, title24("Nozzle A"));
        const CompRecord& s = r.set;
        EXPECT_EQ(s(7), 7.5f) << "host word";
        EXPECT_EQ(s(121), 8.625f) << "neck word 1";
        EXPECT_EQ(s(170), 3.5f) << "neck word 50";
        EXPECT_EQ(s(171), 10001.f) << "pad word 1";
        EXPECT_EQ(s(200), 10030.f) << "pad word 30";
        EXPECT_EQ(s(210), 10040.f) << "pad word 40, De - es";
        EXPECT_EQ(s(244), 10074.f) << "pad word 74, the attachment type";
        EXPECT_EQ(s(250), 10080.f) << "pad word 80";
        EXPECT_EQ(s(251), 10201.f) << "pad word 201";
        EXPECT_EQ(s(300), 10250.f) << "pad word 250";
        EXPECT_EQ(s(301), 10251.f) << "pad word 251";
        EXPECT_EQ(s(401), c.at401);
        EXPECT_EQ(s(451), c.at451);
        EXPECT_EQ(s(554), c.at554) << "pad word 504";
        // Word 555 is the host's own zero: pad word 505 would have put 10505 here, so the copy
        // stops at pad 504.
        EXPECT_EQ(s(555), 0.f);
        newRun();
    }
}

TEST_F(NozzleSection, DomeChain) {
    // Nozzle A with its dome part 71 and dome cylinder 151 (pad 161): the neck's host is the
    // dome part; the dome part has no reinforcement pages; the dome cylinder's host is the
    // nozzle's.
    component(slot::Shell);
    neck(61, 1.f);
    pad(91);
    component(71);
    component(151);
    pad(161);
    // The mark of each RNZREF shows the host used: r71 for the neck, although its host cell says
    // 1, and r1 for the dome cylinder. Dome part 71 has neither reinforcement pages nor a break,
    // so its page and that of 151 follow each other directly.
    const Seq expected =
        with({"RPRSIN(DO ,61,1,1) r61", "RNZREF(DO ) r71", "C", "RPRSIN(DO ,71,1,1) r71",
              "RPRSIN(DO ,151,1,1) r151", "RNZREF(DO ) r1", "C"});
    EXPECT_EQ(runNozzles(), expected);
    ASSERT_EQ(sets_.size(), 2u);
    EXPECT_EQ(sets_[1].component, 151.f);
}

TEST_F(NozzleSection, DomeCylinderOnlyAfterTheDomePart) {
    component(slot::Shell);
    neck(61, 1.f);
    // The dome cylinder has a material and a record, but without part 71 the chain stops at the
    // neck and 151 is not looked at.
    component(151);
    EXPECT_EQ(runNozzles(), with({"RPRSIN(DO ,61,1,1) r61", "C"})) << "no pad record: a break";
}

TEST_F(NozzleSection, ConicalPart) {
    struct Case {
        float code;
        Seq expected;
        const char* why;
    };
    const Case cases[] = {
        {1.f, with({"RPRSIN(DO ,61,1,1) r61", "C", "RCONJN(181,DO ) r181", "C"}),
         "junction page of key 181 between two breaks, no reinforcement"},
        {kEn13445, with({"RPRSIN(DO ,61,1,1) r61", "RNZREF(DO ) r1", "C"}),
         "EN 13445: no junction page; the reinforcement pages as for any part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        M(cells::general::DesignCodeSpec) = c.code;
        component(slot::Shell);
        neck(61, 1.f, {{15, 6.f}});
        // The pad is stored in both cases, so the missing reinforcement page under ASME comes from
        // the conical part and not from a missing record.
        pad(91);
        // This record holds zeros apart from its mark, and its page is still expected: the check
        // for a junction without results that the main components have does not apply to the
        // nozzle section.
        store(181, 1);
        EXPECT_EQ(runNozzles(), c.expected);
        newRun();
    }
}

TEST_F(NozzleSection, OnlyTheFirstNozzleWithAnotherCode) {
    // Host 0 with a pad gives no break in PadAbsentOrNoHost; here there is no pad and the break
    // appears, so the missing pad decides before the host is looked at.
    neck(61, 0.f);
    neck(63, 0.f);
    // Without pad records each nozzle ends with a break.
    EXPECT_EQ(runNozzles(), with({"RPRSIN(DO ,61,1,1) r61", "C", "RPRSIN(DO ,63,1,1) r63", "C"}));
    const Seq tail = {"RNZLD(SN ,0)", "RWRC(SN )", "RNZFLG(SN )", "RNZTAB()"};
    // The second run uses the same stored nozzles, so the loss of nozzle 63 comes from the code
    // alone. The tail still prints in full, with the new code passed on.
    EXPECT_EQ(runNozzles("SN "), with({"RPRSIN(SN ,61,1,1) r61", "C"}, tail));
}

TEST_F(NozzleSection, TailBreakAndNozzleBlock) {
    struct Case {
        float option, method;
        std::int64_t wrc;
        Seq expected;
        const char* why;
    };
    const Seq none = {"RNZLD(DO ,0)", "RWRC(DO )", "RNZFLG(DO )", "RNZTAB()"};
    const Seq block = {"RNZLD(DO ,0)", "RWRC(DO )", "RNZMAT(DO )", "RNZFLG(DO )", "RNZTAB()"};
    // An option that is given decides by itself, whatever the method; with option 0 the method
    // decides. The local load block stands between the WRC pages and the flange pages, the same
    // place where the break goes when WRC pages were printed.
    const Case cases[] = {
        {2.f, 1.f, 0, none, "option 2 suppresses the block although method 1"},
        {0.f, 4.f, 0, block, "option not given, method 4: printed"},
        {0.f, 2.f, 0, none, "option not given, method 2: none"},
        {0.f, 0.f, 0, none, "neither given: none"},
        {1.f, 0.f, 0, block, "option 1: printed"},
        {5.f, 2.f, 0, block, "option 5 counts as 1"},
        {6.f, 1.f, 0, none, "option 6: none"},
        {0.f, 1e30f, 0, block, "a method beyond any integer is 3 and above"},
        {0.f,
         0.f,
         1,
         {"RNZLD(DO ,0)", "RWRC(DO )", "C", "RNZFLG(DO )", "RNZTAB()"},
         "WRC pages printed: a break after them"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        input(in::LoadMethodOption) = c.option;
        input(in::NozzleLoadMethod) = c.method;
        // Each case sets all three inputs anew and no nozzle is stored, so nothing carries over
        // between cases and each sequence is the tail alone.
        wrcPrinted_ = c.wrc;
        EXPECT_EQ(runNozzles(), c.expected);
    }
}

}  // namespace drivers_test
}  // namespace
}  // namespace kalvo
