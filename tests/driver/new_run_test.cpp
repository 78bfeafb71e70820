// A new run starts clean: every block of every area is back at its state at load when a
// run begins, so nothing of one run reaches the next; only the process's own things (the
// host's services and the platform stand-ins it installed) stay.

#include <gtest/gtest.h>

#include <type_traits>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "core/cells/nozzle.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxrpt.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "driver/entry.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/filelayer.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/results.h"
#include "support/fakes/fake_material_libraries.h"
#include "support/fakes/fake_tube_layout.h"
#include "support/fakes/page_recorder.h"
#include "support/fakes/recording_bridge.h"
#include "support/fakes/recording_rich_text.h"
#include "support/fakes/scripted_answers.h"
#include "support/fakes/scripted_dialogs.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace new_run_test {

namespace fs = std::filesystem;

// A run tree and a set of platform stand-ins a row may install.
struct Bench {
    test::PageRecorder pages;
    test::FakeKorlind korlind;
    test::FakeTallind tallind;
    test::ScriptedDialogs dialogs;
    test::ScriptedAnswers answers;
    test::RecordingBridge bridge;
    test::FakeTubeLayout layout;
    test::RecordingRichText rich;
    // Besides the engine, the tree supplies the host, whose logs and run ends are read by some
    // checks, and the inst, job and tmp folders from which rows build their paths. It must precede
    // the reference below, which is taken from it.
    test::RunTree tree{test::RunTree::Install::Empty};
    // Members are initialised in the order of declaration, so this line relies on the tree being
    // complete. beginRun() rebuilds the engine in place, at the same address, which is why one
    // reference serves a row both before and after the reset.
    Engine& e = *tree.e;
};

// One row of the table. The two steps are plain function pointers, so their lambdas can capture
// nothing: whatever the check needs from the first step has to travel in the Bench, which both
// receive. The block text is shown by SCOPED_TRACE when a check of the row fails.
struct CleanCase {
    const char* block;
    void (*dirty)(Bench&);
    void (*expectClean)(Bench&);
};

// A row proves something only if the value it writes differs from the state at load, and that
// state is not zero for each word: the unit system loads as 1, the input read flag as 'R', a value
// index as -1, texts as blanks. Rows often touch a low and a high entry of an array, so that a
// reset reaching just part of it is noticed. Rows do not depend on one another, since each gets
// its own Bench; a new block of the engine needs a new row.
const CleanCase kBlocks[] = {
    // The weights step: its trace dump is begun anew in every run.
    {"weights trace dump", [](Bench& r) { r.e.closing.weights.dumpBegun = true; },
     [](Bench& r) { EXPECT_FALSE(r.e.closing.weights.dumpBegun); }},
    {"run control",
     [](Bench& r) {
         // Run control is one array of float words, reached by named word numbers or, as with 604
         // here, by the bare number. The words are scattered over the array, so the check samples
         // three places and does not scan the whole.
         r.e.run.rc(rc::CurrentComponent) = 61.f;
         r.e.run.rc(rc::StdLabFirst) = 1.f;
         r.e.run.rc(604) = 2.f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.run.rc(rc::CurrentComponent), 0.f);
         EXPECT_EQ(r.e.run.rc(rc::StdLabFirst), 0.f);
         EXPECT_EQ(r.e.run.rc(604), 0.f);
     }},
    {"run paths",
     [](Bench& r) {
         // The tree has set the path block; the support copies get a run's values too.
         r.e.run.support.installDir = r.tree.inst;
         // Both copies are ordinary strings, unlike the fixed text fields of the path block: after
         // the reset they have to be empty, where the fields have to be blank.
         r.e.run.support.runId = "AB12CD";
     },
     [](Bench& r) {
         // Nothing in this row writes the path block, because making the Bench has already filled
         // it. If the tree stopped setting the paths, the blank checks below would pass without
         // showing anything.
         const PathBlock& p = r.e.run.paths;
         // The braced list compiles only while its six fields have one and the same type, since
         // the loop deduces a single pointer type from it. The run identifier and the mode digits
         // are checked separately below. A field that is not blank prints its text, which tells
         // which one failed.
         for (const auto* f :
              {&p.installDir, &p.tempDir, &p.jobDir, &p.hostDataPath, &p.jobName, &p.runModeText})
             EXPECT_TRUE(f->isBlank()) << f->str();
         EXPECT_TRUE(p.runId.isBlank());
         EXPECT_TRUE(p.runModeDigits.isBlank());
         EXPECT_TRUE(r.e.run.support.installDir.empty());
         EXPECT_TRUE(r.e.run.support.runId.empty());
     }},
    {"run items",
     [](Bench& r) {
         RunState& s = r.e.run;
         // The items are of different kinds (handles, numbers, a string, word arrays, a character
         // and flags) and each gets a value it does not have at load. For the window handle and
         // the like that is any number but 0.
         s.hostWindow = -1;
         s.layoutHandle = 5;
         s.layoutInstallDir = "x";
         s.changeUnitValue = 2;
         s.savedWord = 7;
         s.optionValues.options(1) = 3.f;
         s.optionValues.data(30) = 4.f;
         s.plateSizes(20) = 96.f;
         s.handoverMode = 3;
         s.programCode = 1;
         // The load value of this flag is 'R', so the row writes another letter. A reset that
         // merely zeroed the memory of the run state would fail the check on it, because it would
         // leave '\0' and not 'R'.
         s.inputReadFlag = 'W';
         // One chained assignment raises the four end-of-run flags together. The check joins them
         // with "or", so a single flag left standing fails it, though the message does not say
         // which one.
         s.inputFatal = s.fileOpenFailed = s.notStarted = s.internalError = true;
     },
     [](Bench& r) {
         const RunState& s = r.e.run;
         EXPECT_EQ(s.hostWindow, 0);
         EXPECT_EQ(s.layoutHandle, 0);
         EXPECT_TRUE(s.layoutInstallDir.empty());
         EXPECT_EQ(s.changeUnitValue, 0);
         EXPECT_EQ(s.savedWord, 0);
         EXPECT_EQ(s.optionValues.options(1), 0.f);
         EXPECT_EQ(s.optionValues.data(30), 0.f);
         EXPECT_EQ(s.plateSizes(20), 0.f);
         EXPECT_EQ(s.handoverMode, 0);
         EXPECT_EQ(s.programCode, 0);
         EXPECT_EQ(s.inputReadFlag, 'R');
         EXPECT_FALSE(s.inputFatal || s.fileOpenFailed || s.notStarted || s.internalError);
         // The reason given to the host is worked out from the engine's state, so it is asked for
         // as well as the flags. With the four flags down it has to be KALVO_RUN_DONE; a flag left
         // from the run before would let a good run be reported as a failed one.
         EXPECT_EQ(RunEndReason(r.e), KALVO_RUN_DONE);
     }},
    {"trace control",
     [](Bench& r) {
         TraceCtl& t = r.e.run.trace;
         // The same pair, TRAC and MAWP, is stored twice, at words 1 and 2 and again 20 words
         // higher at 21 and 22. The check asks for MAWP among the live words and among the saved
         // words, so a reset that cleared one set and left the other would show.
         t.setWord(1, "TRAC");
         t.setWord(2, "MAWP");
         t.setWord(21, "TRAC");
         t.setWord(22, "MAWP");
         t.setWord(TraceCtl::kCurrentTag, "ROUG");
     },
     [](Bench& r) {
         const TraceCtl& t = r.e.run.trace;
         EXPECT_FALSE(t.tracing());
         EXPECT_FALSE(t.traced("MAWP", TraceCtl::Words::Live));
         EXPECT_FALSE(t.traced("MAWP", TraceCtl::Words::Saved));
         // Looks at the whole text behind the words, and so also covers the current tag, which the
         // questions above do not ask about.
         EXPECT_TRUE(t.text.isBlank());
     }},
    {"master array",
     [](Bench& r) {
         // The writes go through three ways of naming a cell: a column with a slot, a named cell,
         // and the highest column with the highest slot. The last one is the far corner of the
         // array.
         r.e.master.M(col::TypeCode, slot::Shell) = 1.f;
         r.e.master.M(cells::nozzle::PadOption3) = 2.f;
         r.e.master.M(MasterArray::kColumns, MasterArray::kSlots) = 3.f;
     },
     [](Bench& r) {
         // Goes over the storage itself and not through M(), so no cell escapes because nobody
         // named it. The storage counts from 0 and the message from 1: index 0 is reported as cell
         // 1. ASSERT leaves the lambda at the first bad cell, which keeps a failed reset from
         // printing a line for each of them.
         for (long n = 0; n < MasterArray::kCells; ++n)
             ASSERT_EQ(r.e.master.data()[n], 0.f) << "cell " << n + 1;
     }},
    {"file units",
     [](Bench& r) {
         // Two units are opened because the reset must treat their files differently: 53 is a
         // scratch unit whose file has to vanish, 61 a unit whose file has to remain. ASSERT is
         // needed, since with a failed open the checks that the units are no longer connected
         // would pass for nothing.
         ASSERT_EQ(FILOPN(r.e, 1, 53, "FORT53", "TMP", 3, 400, 300, "DUDFSWZZ"), 0);  // scratch
         ASSERT_EQ(FILOPN(r.e, 1, 61, "FORT61", "TMP", 3, 0, 0, "DUSVNWZZ"), 0);
         // Zero is the changed value here: at load entry k of the table holds 50 + k, so clearing
         // the table would be as wrong as leaving this entry alone.
         r.e.files.unitNos(files::InteractiveUnitEntry) = 0;
         r.e.files.reportLanguageCode.assign("GER");
     },
     [](Bench& r) {
         // Being unconnected is the engine's side of the matter, and the two file checks below are
         // the disk's. File names are made of the run identifier and the unit number: AB12CD and
         // 53 give AB12CD53.TMP in the temporary folder.
         EXPECT_FALSE(r.e.files.units.connected(53));
         EXPECT_FALSE(r.e.files.units.connected(61));
         EXPECT_FALSE(fs::exists(r.tree.tmp + "AB12CD53.TMP")) << "a scratch file goes";
         EXPECT_TRUE(fs::exists(r.tree.tmp + "AB12CD61.TMP")) << "a kept file stays";
         // The whole table is compared with its starting pattern, entry 1 with 51, entry 2 with
         // 52, entry 3 with 53 and so on, so the entry changed above is found without naming it.
         for (long k = 1; k <= files::kUnitTableSize; ++k)
             EXPECT_EQ(r.e.files.unitNos(k), 50 + k) << "entry " << k;
         EXPECT_TRUE(r.e.files.reportLanguageCode.isBlank());
         EXPECT_TRUE(r.e.files.lastPath.empty());
     }},
    {"input cells",
     [](Bench& r) {
         // Cells count from 1; cell 0 lies outside the block and raises the bounds fault that the
         // internal-error tests use. The given marks are an array of their own beside the cells,
         // so they are set and checked separately.
         r.e.input.cell(1) = 1.f;
         r.e.input.cell(25000) = 2.f;
         r.e.input.given(5000) = 1.f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.input.cell(1), 0.f);
         EXPECT_EQ(r.e.input.cell(25000), 0.f);
         EXPECT_EQ(r.e.input.given(5000), 0.f);
     }},
    {"input texts",
     [](Bench& r) {
         // The row spans two members of the engine: the texts and the reader state belong to the
         // input, while the stored tube layout that the input fills is a block of its own. Text
         // fields must come back blank and numbers zero.
         InputState& in = r.e.input;
         in.texts.optionLines(1).assign("TRACE=4");
         in.texts.listTexts(20).assign("LIST");
         in.named.ordinals(3)(50) = 50.f;
         in.named.texts(3)(50).assign("NAMED");
         in.pathTexts(2).assign("/x");
         in.codeText4.assign("CODE");
         in.outputTexts(50).assign("OUT");
         in.exportTexts.caseNames(10).assign("CASE");
         r.e.tubeLayout.useStoredLayout = 1;
         r.e.tubeLayout.tubeMap(400).assign("X");
         r.e.tubeLayout.sealStripAngle(24) = 45.f;
         // The reader keeps a record in hand, a counter and a trace level between calls. If these
         // lived on, the first line of the next job would be read with the position and the
         // tracing of the job before.
         in.reader.rec.id = 5;
         in.reader.rec.tag.assign("TAG");
         in.reader.elementCounter = 3;
         in.reader.traceLevel = 4;
     },
     [](Bench& r) {
         const InputState& in = r.e.input;
         EXPECT_TRUE(in.texts.optionLines(1).isBlank());
         EXPECT_TRUE(in.texts.listTexts(20).isBlank());
         EXPECT_EQ(in.named.ordinals(3)(50), 0.f);
         EXPECT_TRUE(in.named.texts(3)(50).isBlank());
         EXPECT_TRUE(in.pathTexts(2).isBlank());
         EXPECT_TRUE(in.codeText4.isBlank());
         EXPECT_TRUE(in.outputTexts(50).isBlank());
         EXPECT_TRUE(in.exportTexts.caseNames(10).isBlank());
         EXPECT_EQ(r.e.tubeLayout.useStoredLayout, 0);
         EXPECT_TRUE(r.e.tubeLayout.tubeMap(400).isBlank());
         EXPECT_EQ(r.e.tubeLayout.sealStripAngle(24), 0.f);
         EXPECT_EQ(in.reader.rec.id, 0);
         EXPECT_TRUE(in.reader.rec.tag.isBlank());
         EXPECT_EQ(in.reader.elementCounter, 0);
         EXPECT_EQ(in.reader.traceLevel, 0);
     }},
    {"input curves",
     [](Bench& r) {
         // The store is indexed by up to four numbers, all from 1, and the row writes at high
         // indexes in some tables and at 1, 1, 1 in others. The curve store is also one of the
         // types tested further down for being all zero bytes at load, so each value here has to
         // return as zero.
         CurveStore& c = r.e.input.curves;
         c.quantity(23, 3, 3, CurveStore::kQuantities) = 5.f;
         c.derivedQty(1, 1, 1, CurveStore::kDerived) = 6.f;
         c.parameter(3, 3) = 7.f;
         c.firstOrd(1, 1, 1) = 3;
         c.curveOrd(3, 3) = 2;
         c.perCurveValue(CurveStore::kPerCurveLast, 1, 1) = 8.f;
         c.derivedLookup = 1;
     },
     [](Bench& r) {
         CurveStore& c = r.e.input.curves;
         EXPECT_EQ(c.quantity(23, 3, 3, CurveStore::kQuantities), 0.f);
         EXPECT_EQ(c.derivedQty(1, 1, 1, CurveStore::kDerived), 0.f);
         EXPECT_EQ(c.parameter(3, 3), 0.f);
         EXPECT_EQ(c.firstOrd(1, 1, 1), 0);
         EXPECT_EQ(c.curveOrd(3, 3), 0);
         EXPECT_EQ(c.perCurveValue(CurveStore::kPerCurveLast, 1, 1), 0.f);
         EXPECT_EQ(c.derivedLookup, 0);
     }},
    {"component store",
     [](Bench& r) {
         // The two buffers are filled before the write because DSKIO is told to take its words
         // from the out buffer. The write then goes through the real routine, which sets the
         // index, the record count and the file mode together, as a run would leave them.
         r.e.store.out.fill(3.f);
         r.e.store.in.fill(4.f);
         std::int64_t status = -1;
         DSKIO(r.e, compstore::Write, compstore::FromOut, 3, 5, status);
         // If the write did not succeed, the index of component 5 would still be at its load state
         // and the checks on it would pass with nothing tested, hence ASSERT.
         ASSERT_EQ(status, compstore::Done);
     },
     [](Bench& r) {
         // The index entry, the last record number and the written mark have to go back together
         // with the file. An index kept without its file would point the next run at records that
         // are no longer there.
         const StoreState& s = r.e.store;
         EXPECT_EQ(s.index.first(5), 0);
         EXPECT_EQ(s.index.count(5), 0);
         EXPECT_EQ(s.lastRecord, 0);
         EXPECT_FALSE(s.written(5));
         EXPECT_EQ(s.out(1), 0.f);
         EXPECT_EQ(s.in(600), 0.f);
         EXPECT_EQ(s.sectionMarker, 0.f);
         EXPECT_EQ(s.file, StoreState::FileMode::Closed);
         // The store's own mode and the file unit are two separate records of the same fact. With
         // one reset and the other not, the next opening of the store would start from a
         // contradiction.
         EXPECT_FALSE(r.e.files.units.connected(compstore::Unit));
     }},
    {"messages",
     [](Bench& r) {
         // PUTMSG has no argument for the component, so component 12 is put into run control
         // before the call. The assertion on the count makes sure that there is an entry for the
         // reset to remove.
         r.e.run.rc(rc::CurrentComponent) = 12.f;
         PUTMSG(r.e, 104, msg::Warning);
         ASSERT_EQ(r.e.messages.used, 1u);
     },
     [](Bench& r) {
         // The count alone would make old entries unreachable, but the first entry is checked too:
         // its component and number must be cleared and not just left behind the count.
         EXPECT_EQ(r.e.messages.used, 0u);
         EXPECT_EQ(r.e.messages.component[0], 0);
         EXPECT_EQ(r.e.messages.number[0], 0);
     }},
    {"repeated status lines",
     [](Bench& r) {
         // The same text is sent twice on purpose. Two calls leave one entry in the list, which
         // shows that the second was recognised as a repeat; after the reset the line counts as
         // new again, so the next run reports it once more.
         hostStatusLineOnce(r.e, 1, "TSCHRT: chart data missing: chart 24, curve 2");
         hostStatusLineOnce(r.e, 1, "TSCHRT: chart data missing: chart 24, curve 2");
         ASSERT_EQ(r.e.run.repeatedLines.size(), 1u);
     },
     [](Bench& r) {
         // The lines and the index that finds them are separate containers. An index kept over an
         // emptied list would still claim to know the text and keep the next run's first report of
         // it from appearing.
         EXPECT_TRUE(r.e.run.repeatedLines.empty());
         EXPECT_TRUE(r.e.run.repeatedIndex.empty());
     }},
    {"MAWP store", [](Bench& r) { MAWP(r.e, 12.f, 300, 15, 180, 70, 20, 320); },
     [](Bench& r) {
         // The call above stores values for component 12. The loop looks at that component in each
         // of the store's arrays, counted from 1, and prints the number of the array that kept
         // something.
         for (int k = 1; k <= MawpState::kArrays; ++k) EXPECT_EQ(r.e.mawp.at(k, 12), 0.f) << k;
     }},
    {"results file",
     [](Bench& r) {
         // The file is opened and written through the run's own routines, so the engine holds an
         // open file when the reset comes. The reset has to close it, not merely forget it:
         // otherwise buffered lines could be missing when the file is read back below.
         OpenResultsFile(r.e, (r.tree.job + "E101.RES").c_str());
         WriteResultInt(r.e, "Key", 1);
         WriteResultReal(r.e, "Real", 2.f);
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.results.file, nullptr);
         EXPECT_TRUE(r.e.results.path.empty());
         EXPECT_TRUE(r.e.results.lastKeyLine.empty());
         EXPECT_FALSE(r.e.results.lastKeyLineIsReal) << "the next run prints its first real";
         // Reading the file from disk proves that the lines arrived. An integer is written as it
         // is and a real with six decimals, so 1 gives "Key,1,0" and 2.0 gives "Real,2.000000,0";
         // the reset adds nothing and takes nothing away.
         EXPECT_EQ(test::readFile(r.tree.job + "E101.RES"), "Key,1,0\nReal,2.000000,0\n")
             << "the old run's file is closed with its lines";
     }},
    {"line I/O controls",
     [](Bench& r) {
         // Both control characters are a blank at load, not '\0', so the characters written here
         // are ones that differ from a blank.
         r.e.lineio.lastControl = '=';
         r.e.lineio.effectiveControl = '?';
         r.e.lineio.screenOnly = true;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.lineio.lastControl, ' ');
         EXPECT_EQ(r.e.lineio.effectiveControl, ' ');
         EXPECT_FALSE(r.e.lineio.screenOnly);
     }},
    {"free reader",
     [](Bench& r) {
         // Puts the reader in the middle of a line with a repeat count pending, the state in which
         // a carried-over slot would do most harm: the next run's first read would be served from
         // the old line and not from its own input.
         FreeReaderState& f = r.e.freeReader;
         f.slots[0].line.fill('X');
         f.slots[0].pos = 3;
         f.slots[0].repeatLeft = 2;
         f.slots[0].repeatText.fill('R');
         f.slots[2].unit = 61;
         f.lastUnit = 61;
         f.continuationLines = 4;
     },
     [](Bench& r) {
         const FreeReaderState& f = r.e.freeReader;
         // The three slots start with different unit numbers, 5, 0 and -1. They are fixed starting
         // values, so a uniform clear of the slots would get two of the three wrong.
         EXPECT_EQ(f.slots[0].unit, 5);
         EXPECT_EQ(f.slots[1].unit, 0);
         EXPECT_EQ(f.slots[2].unit, -1);
         EXPECT_EQ(std::string(f.slots[0].line.data(), 80), std::string(80, ' '));
         // The line has 80 characters and the position counts from 1, so 81 lies just past its
         // end: the slot starts with nothing left to take from the line. A position of 1 would
         // instead offer 80 blanks as if they had been read.
         EXPECT_EQ(f.slots[0].pos, 81);
         EXPECT_EQ(f.slots[0].repeatLeft, 0);
         EXPECT_EQ(std::string(f.slots[0].repeatText.data(), 4), "    ");
         EXPECT_EQ(f.lastUnit, -1);
         EXPECT_EQ(f.continuationLines, 0);
     }},
    {"report tokens",
     [](Bench& r) {
         // The first and the last character of the line buffer are both overwritten, so the
         // comparison over its whole length notices a reset that stops short at either end.
         TokenState& t = r.e.report.tokens;
         t.unitWord = 99;
         t.fractionMode = 2;
         t.unitSystem = 2;
         t.controlCode = '5';
         t.line[0] = 'X';
         t.line[TokenState::kLineSize - 1] = 'Y';
         t.lastColumn = 5;
         t.strayKind = true;
     },
     [](Bench& r) {
         const TokenState& t = r.e.report.tokens;
         EXPECT_EQ(t.unitWord, 0);
         EXPECT_EQ(t.fractionMode, 0);
         // The unit system is the exception among these numbers: it loads as 1 while the others
         // load as 0.
         EXPECT_EQ(t.unitSystem, 1);
         EXPECT_EQ(t.controlCode, ' ');
         EXPECT_EQ(std::string(t.line.data(), t.line.size()), std::string(t.line.size(), ' '));
         EXPECT_EQ(t.lastColumn, 0);
         EXPECT_FALSE(t.strayKind);
     }},
    {"report lines",
     [](Bench& r) {
         // The buffers have a fixed size and no terminator to rely on, which is why the check
         // builds a string from pointer and size and compares it with as many blanks.
         r.e.report.lines.valueLine.fill('X');
         r.e.report.lines.secondLine.fill('Y');
     },
     [](Bench& r) {
         const RptLineBuf& l = r.e.report.lines;
         EXPECT_EQ(std::string(l.valueLine.data(), l.valueLine.size()),
                   std::string(l.valueLine.size(), ' '));
         EXPECT_EQ(std::string(l.secondLine.data(), l.secondLine.size()),
                   std::string(l.secondLine.size(), ' '));
     }},
    {"report navigation",
     [](Bench& r) {
         // The reply, the page key and the name line decide which page is shown next and under
         // which name. The rich-text flag sits beside them in the report state and is reset with
         // them.
         r.e.report.nav.reply.assign("S");
         r.e.report.nav.pageKey.assign("V_MA0104");
         r.e.report.nav.nameLine.assign("SHELL");
         r.e.report.rtfFlag = 1;
     },
     [](Bench& r) {
         EXPECT_TRUE(r.e.report.nav.reply.isBlank());
         EXPECT_TRUE(r.e.report.nav.pageKey.isBlank());
         EXPECT_TRUE(r.e.report.nav.nameLine.isBlank());
         EXPECT_EQ(r.e.report.rtfFlag, 0);
     }},
    {"rich-text document of the run",
     [](Bench& r) {
         // Sets the document up as one already under way, with a section in its list. If the
         // created mark stayed, the next run would take the document for made and add its sections
         // to one that belongs to the run before.
         auto& d = r.e.report.richDocument;
         d.created = true;
         d.faultLogged = true;
         d.components = 3;
         d.tocBreaks = 2;
         d.sections.push_back("DetMainComp");
     },
     [](Bench& r) {
         const auto& d = r.e.report.richDocument;
         EXPECT_FALSE(d.created) << "the next run makes its document afresh";
         EXPECT_FALSE(d.faultLogged);
         EXPECT_EQ(d.components, 0);
         EXPECT_EQ(d.tocBreaks, 0);
         EXPECT_TRUE(d.sections.empty());
     }},
    {"report vocabulary",
     [](Bench& r) {
         // Each set is filled with its own letter, so a failure shows by the leftover letter which
         // set was missed. They differ in length, and each is compared over its full size, named
         // by its own constant.
         r.e.report.vocab.setC.c.fill('C');
         r.e.report.vocab.setS.c.fill('S');
         r.e.report.vocab.setD.c.fill('D');
     },
     [](Bench& r) {
         const VocabSets& v = r.e.report.vocab;
         EXPECT_EQ(v.setC.bytes(0, kVocabC), std::string(kVocabC, ' '));
         EXPECT_EQ(v.setS.bytes(0, kVocabS), std::string(kVocabS, ' '));
         EXPECT_EQ(v.setD.bytes(0, kVocabD), std::string(kVocabD, ' '));
     }},
    {"page layer",
     [](Bench& r) {
         // The language codes and the page index hang together: the index file is opened by a name
         // with the language in it, here V_MAINDX.ENG. An index kept with its path would let the
         // next run look up pages of the wrong language or of another installation.
         PageLayerState& p = r.e.report.pageLayer;
         p.languageCode.assign("GER");
         p.screenLanguageCode.assign("GER");
         p.languageNumber = 6;
         p.index.path = r.tree.inst + "DAT/LAN/V_MAINDX.ENG";
         p.index.count = 2;
         p.index.entries[1] = 25;
     },
     [](Bench& r) {
         const PageLayerState& p = r.e.report.pageLayer;
         EXPECT_TRUE(p.languageCode.isBlank());
         EXPECT_TRUE(p.screenLanguageCode.isBlank());
         EXPECT_EQ(p.languageNumber, 0);
         EXPECT_TRUE(p.index.path.empty()) << "no index of an earlier run is used";
         EXPECT_EQ(p.index.count, 0);
         EXPECT_EQ(p.index.entries[1], 0);
     }},
    {"tubesheet joint block",
     [](Bench& r) {
         // Two words with different load states: the strength goes back to 0, whereas the first
         // joint type entry is 10 at load and is set to 0 here to differ from it.
         auto& j = r.e.uhx.joint.words;
         j(tshjoint::TubeStrengthK) = 3478.43f;
         j(tshjoint::FirstJointTypeEntry) = 0.f;
     },
     [](Bench& r) {
         const auto& j = r.e.uhx.joint.words;
         EXPECT_EQ(j(tshjoint::TubeStrengthK), 0.f);
         // The entries of the joint type codes start as 10, 9, 8, 2, 1, 7, 6, 5, 4, 3.
         const float entries[] = {10.f, 9.f, 8.f, 2.f, 1.f, 7.f, 6.f, 5.f, 4.f, 3.f};
         // The bound comes from the block and the expected values from the test, so the list must
         // have at least as many entries as JointTypeEntries; a longer block would make the loop
         // read past the list. Entry i stands at word FirstJointTypeEntry + i, so the word cleared
         // above must hold 10 again.
         for (long i = 0; i < tshjoint::JointTypeEntries; ++i)
             EXPECT_EQ(j(tshjoint::FirstJointTypeEntry + i), entries[i]);
     }},
    {"TEMA fixed tubesheets: buckling stress, friction, joint method, tube allowables",
     [](Bench& r) {
         // One calculation keeps its values in two owners: the buckling stress, the friction and
         // the allowables in the tubesheet state, the joint method and a second friction word in
         // the UHX joint block. The row covers both, as one friction value reset without the other
         // would be hard to trace.
         auto& t = r.e.tubesheets;
         t.fix.bucklingStress = 7174.47f;
         t.fix.friction = 0.3f;
         r.e.uhx.joint.setMethod(3);
         r.e.uhx.joint.words(tshjoint::Friction) = 0.3f;
         t.aux.words(1) = 5739.58f;
     },
     [](Bench& r) {
         const auto& t = r.e.tubesheets;
         EXPECT_EQ(t.fix.bucklingStress, 0.f);
         EXPECT_EQ(t.fix.friction, 0.f);
         EXPECT_EQ(r.e.uhx.joint.method(), 0);
         EXPECT_EQ(r.e.uhx.joint.words(tshjoint::Friction), 0.f);
         EXPECT_EQ(t.aux.words(1), 0.f);
     }},
    {"the failed checks of the U-tube and floating-head analyses",
     [](Bench& r) {
         // The list grows by one record per failed check. The first two items name the slots
         // concerned by constants and not by number, so the row survives a change of the slot
         // numbers.
         r.e.uhx.failedChecks.push_back({slot::Tubes, slot::FrontTubesheet, 363, 9000.f, 7000.f});
     },
     [](Bench& r) { EXPECT_TRUE(r.e.uhx.failedChecks.empty()); }},
    {"fixed-tubesheet operating cases (ExpJointCaseCom)",
     [](Bench& r) {
         // These tables are reached in two ways, by the case or by a pair of indexes, and pd by a
         // flat word number that at() works out from three indexes. The same at() is used in the
         // check, so both sides mean the same word.
         auto& x = r.e.expjoints.expJointCases;
         x.shellExpansion(3) = 6.9f;
         x.head(1, 5) = 400.f;
         x.strain(1) = -822.f;
         x.pd(ExpJointCaseCom::at(2, 3, 2)) = 12.f;
     },
     [](Bench& r) {
         auto& x = r.e.expjoints.expJointCases;
         EXPECT_EQ(x.shellExpansion(3), 0.f) << "a case with temperature 0 keeps no old value";
         EXPECT_EQ(x.head(1, 5), 0.f);
         EXPECT_EQ(x.strain(1), 0.f);
         EXPECT_EQ(x.pd(ExpJointCaseCom::at(2, 3, 2)), 0.f);
     }},
    {"tubesheet step: report words, load-case tables, feedback, reduced-edge check",
     [](Bench& r) {
         // The feedback flags belong to the engine directly and not to the tubesheet state. They
         // tell an earlier step what a later one asked for, so a flag left standing would change
         // the next job's design before its own check had been made.
         auto& t = r.e.tubesheets;
         t.report.words(20) = 0.44f;
         t.loadCases.values(1) = 5.f;
         t.loadCases.limit = 2.f;
         r.e.tshFeedback.raisePlate = true;
         r.e.tshFeedback.allWithdrawn = true;
         t.edge.seen = true;
         t.edge.last = {1.f, 1.f};
     },
     [](Bench& r) {
         const auto& t = r.e.tubesheets;
         EXPECT_EQ(t.report.words(20), 0.f);
         EXPECT_EQ(t.loadCases.values(1), 0.f);
         EXPECT_EQ(t.loadCases.limit, 0.f);
         EXPECT_FALSE(r.e.tshFeedback.raisePlate) << "the job's own input 147 holds again";
         EXPECT_FALSE(r.e.tshFeedback.allWithdrawn);
         EXPECT_FALSE(t.edge.seen) << "the reduced-edge check starts afresh";
     }},
    {"materials MatProp",
     [](Bench& r) {
         // Fills the whole block, and the check walks over words 1 to 30 and names the one that
         // kept its 5. The text beside the words is a separate member and needs its own check.
         r.e.materials.matProp.word.fill(5.f);
         r.e.materials.matProp.text.assign("SA-516 70");
         r.e.materials.vesselDivClass = 3.f;
     },
     [](Bench& r) {
         for (long i = 1; i <= 30; ++i) EXPECT_EQ(r.e.materials.matProp(i), 0.f) << i;
         EXPECT_TRUE(r.e.materials.matProp.text.isBlank());
         EXPECT_EQ(r.e.materials.vesselDivClass, 0.f);
     }},
    {"bolting and flange tables",
     [](Bench& r) {
         // The row covers what was read from the tables as well as the marks that say it was read:
         // the count, the rating record and the loaded flag. Values cleared under a standing mark
         // would be worse than old ones, because the next run would take the zeros for table data.
         BoltTable& t = r.e.materials.boltTable;
         t.count = 29;
         t.size(1) = 0.5f;
         t.spacing(40) = 13.f;
         FlangeTablesState& s = r.e.materials.flangeTables;
         s.lastBoltStandard = 5;
         s.ratings[0] = 284;
         s.ratings[167] = 718;
         s.ratingRecord = 1;
         s.dimensionIndexLoaded = true;
         s.indexA[2][11] = 52;
         s.indexB[19][22] = 7;
     },
     [](Bench& r) {
         const BoltTable& t = r.e.materials.boltTable;
         EXPECT_EQ(t.count, 0);
         EXPECT_EQ(t.size(1), 0.f);
         EXPECT_EQ(t.spacing(40), 0.f);
         const FlangeTablesState& s = r.e.materials.flangeTables;
         EXPECT_EQ(s.lastBoltStandard, 0);
         EXPECT_EQ(s.ratings[0], 0);
         EXPECT_EQ(s.ratings[167], 0);
         EXPECT_EQ(s.ratingRecord, 0);
         EXPECT_FALSE(s.dimensionIndexLoaded);
         EXPECT_EQ(s.indexA[2][11], 0);
         EXPECT_EQ(s.indexB[19][22], 0);
     }},
    {"materials databank state",
     [](Bench& r) {
         // A run that read records, an index and the labels file, and whose labels file
         // gave other exchange rates: the next run (which may have another data path)
         // reads them all again.
         MaterialsState& m = r.e.materials;
         // Entry 3 is filled and the next position moved to 4, as after a few reads. The cache
         // serves a record by its bank, so it is the bank number going back to 0 that makes an
         // entry empty.
         m.recordCache.slot[3].bank = 1;
         m.recordCache.slot[3].record.blocks[0] = 1109.f;
         m.recordCache.next = 4;
         m.bankIndex[0] = 1109;
         m.indexBank = 1;
         m.labelsRead = true;
         m.currencyRates[3] = 0.9f;
     },
     [](Bench& r) {
         const MaterialsState& m = r.e.materials;
         // Goes over all entries and not just the one filled above. Inside the loop the name slot
         // means the cache entry and hides the slot namespace used in other rows, so a constant
         // such as slot::Shell should not be brought in here without renaming the variable.
         for (const auto& slot : m.recordCache.slot) {
             EXPECT_EQ(slot.bank, 0);
             EXPECT_EQ(slot.record.blocks[0], 0.f);
         }
         EXPECT_EQ(m.recordCache.next, 0);
         EXPECT_EQ(m.bankIndex[0], 0);
         EXPECT_EQ(m.indexBank, 0);
         EXPECT_FALSE(m.labelsRead);
         EXPECT_EQ(m.currencyRates[3], 0.6f) << "the built-in rate of currency 4";
     }},
    {"material answers, caches and notes",
     [](Bench& r) {
         auto& m = r.e.materials;
         // The caches answer by material and temperature without reading again. The brace lists
         // are filled by position, so a change in the order of the record's fields changes what is
         // written here without any error from the compiler.
         m.allowCache.material[0] = 1005;
         m.allowCache.temperature[0] = 300.f;
         m.allowCache.value[0][0] = 80.f;
         m.answerCache.entry[0] = {1005.f, 4.f, 300.f, 15000.f};
         m.answerCache.pointer = 5;
         m.lacking.bySlot[1] = {1159.f, 5, 250.f};
         m.lacking.count = 3;
         m.bucklingYield(1) = 32000.f;
         m.noteStrengths = {30000.f, 50000.f, 0.6f};
         m.g5NoteFlag = 1;
     },
     [](Bench& r) {
         const auto& m = r.e.materials;
         EXPECT_EQ(m.allowCache.material[0], 0);
         EXPECT_EQ(m.allowCache.temperature[0], 0.f);
         EXPECT_EQ(m.allowCache.value[0][0], 0.f);
         EXPECT_EQ(m.answerCache.entry[0].material, 0.f);
         EXPECT_EQ(m.answerCache.entry[0].value, 0.f);
         EXPECT_EQ(m.answerCache.pointer, 0);
         EXPECT_EQ(m.lacking.bySlot[1].property, 0);
         EXPECT_EQ(m.lacking.bySlot[1].material, 0.f);
         EXPECT_EQ(m.lacking.count, 0);
         EXPECT_EQ(m.bucklingYield(1), 0.f);
         EXPECT_EQ(m.noteStrengths.ratio, 0.f);
         EXPECT_EQ(m.g5NoteFlag, 0);
     }},
    {"user-entered materials",
     [](Bench& r) {
         auto& u = r.e.materials.userMat;
         // The opened and the fault-logged marks each allow something once per run. Both have to
         // fall, or the next run would neither open its own file nor report that it is missing.
         u.list[0] = 6;
         u.fileOpened = true;
         u.fileFaultLogged = true;
         u.record.material = 485.f;
         u.record.allowable[0] = 138.f;
     },
     [](Bench& r) {
         const auto& u = r.e.materials.userMat;
         EXPECT_EQ(u.list[0], 0);
         EXPECT_FALSE(u.fileOpened);
         EXPECT_FALSE(u.fileFaultLogged);
         EXPECT_EQ(u.record.material, 0.f);
         EXPECT_EQ(u.record.allowable[0], 0.f);
     }},
    {"flange load analysis: kept rigidity choice, loose indices, re-run flag, gasket block",
     [](Bench& r) {
         // The kept choice and the re-run flag steer the next analysis, while the indices and
         // loads are its results. The gasket block is filled by position with five values, and all
         // five fields are checked below by name.
         r.e.flanges.loadMethodChoice = 2;
         r.e.flanges.looseSeatingIndex = 0.5f;
         r.e.flanges.looseOperatingIndex = 0.7f;
         r.e.flanges.rigidityRerun = 1.f;
         r.e.flanges.gasket = {0.5f, 6.5f, 40.f, 0.25f, 26000.f};
         r.e.flanges.flgLoad(7) = 41000.f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.flanges.loadMethodChoice, 0);
         EXPECT_EQ(r.e.flanges.looseSeatingIndex, 0.f);
         EXPECT_EQ(r.e.flanges.looseOperatingIndex, 0.f);
         EXPECT_EQ(r.e.flanges.rigidityRerun, 0.f);
         EXPECT_EQ(r.e.flanges.flgLoad(7), 0.f);
         EXPECT_EQ(r.e.flanges.gasket.b, 0.f);
         EXPECT_EQ(r.e.flanges.gasket.m, 0.f);
         EXPECT_EQ(r.e.flanges.gasket.ribLength, 0.f);
         EXPECT_EQ(r.e.flanges.gasket.ribWidth, 0.f);
         EXPECT_EQ(r.e.flanges.gasket.y, 0.f);
     }},
    {"bolted joint design: work record, kept shell record, slot materials",
     [](Bench& r) {
         // The slot material array is shared: this row writes slot 21 of it and a later row writes
         // the nozzle pads' slots in the same array.
         r.e.flanges.compWork(52) = 1102.f;
         r.e.flanges.savedShellRecord(5) = 24.f;
         r.e.flanges.slotMaterial(21) = 1102.f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.flanges.compWork(52), 0.f);
         EXPECT_EQ(r.e.flanges.savedShellRecord(5), 0.f);
         EXPECT_EQ(r.e.flanges.slotMaterial(21), 0.f);
     }},
    {"nozzle flanges: the hub kept per flange",
     [](Bench& r) {
         // Each kept hub is a mark with a length and a slope, filled by position. Flanges 1 and 10
         // are taken as a low and a high entry; the check needs the mark down as well as the two
         // numbers at 0, because the mark is what makes the numbers count.
         r.e.nozzles.keptHub(1) = {true, 2.5f, 0.3f};
         r.e.nozzles.keptHub(10) = {true, 1.5f, 0.2f};
     },
     [](Bench& r) {
         for (long n : {1L, 10L}) {
             EXPECT_FALSE(r.e.nozzles.keptHub(n).kept);
             EXPECT_EQ(r.e.nozzles.keptHub(n).length, 0.f);
             EXPECT_EQ(r.e.nozzles.keptHub(n).slope, 0.f);
         }
     }},
    {"nozzle sizes exported to the results file",
     [](Bench& r) {
         // Sizes are gathered here while a run goes on and handed to the results file at its end.
         // The mark that a second tube duty was seen is reset with them, or one job's extra nozzle
         // would show up in the next job's export.
         r.e.nozzles.sizes.odTube[1] = 6.625f;
         r.e.nozzles.sizes.idShell[0] = 10.02f;
         r.e.nozzles.sizes.tubeDuty2Seen = true;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.nozzles.sizes.odTube[1], 0.f);
         EXPECT_EQ(r.e.nozzles.sizes.idShell[0], 0.f);
         EXPECT_FALSE(r.e.nozzles.sizes.tubeDuty2Seen);
     }},
    {"band values of nozzles near welded tubesheets",
     [](Bench& r) {
         r.e.nozzles.bands.limit[0] = 7.9f;
         r.e.nozzles.bands.edge[1] = 1.f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.nozzles.bands.limit[0], 0.f);
         EXPECT_EQ(r.e.nozzles.bands.edge[1], 0.f);
     }},
    {"materials used of the nozzle pads (the same SlotMaterial array)",
     [](Bench& r) {
         // The pads' slots come from functions of the nozzle number, for nozzle 1 and nozzle 10,
         // so the row does not depend on where the slots lie in the array.
         r.e.flanges.slotMaterial(slot::NozzlePad(1)) = 1109.f;
         r.e.flanges.slotMaterial(slot::NozzleDomePad(10)) = 1120.f;
     },
     [](Bench& r) {
         // Scans slots 1 to 200, which finds the two pad entries without repeating their positions
         // and reports the slot number of any material left behind.
         for (long s = 1; s <= 200; ++s) EXPECT_EQ(r.e.flanges.slotMaterial(s), 0.f) << s;
     }},
    {"shell cylinder work and materials used",
     [](Bench& r) {
         // The cylinder block counts its replacements and marks a step as done, so these two
         // values bound the iteration: carried over, they would make the next run stop early or
         // skip the step. The material list is a separate member of the engine and is scanned over
         // 200 slots below.
         r.e.walls.cylinder.treq = 0.25f;
         r.e.walls.cylinder.replacements = 10;
         r.e.walls.cylinder.ug16Done = true;
         r.e.compMatList(1) = 1109.f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.walls.cylinder.treq, 0.f);
         EXPECT_EQ(r.e.walls.cylinder.replacements, 0);
         EXPECT_FALSE(r.e.walls.cylinder.ug16Done);
         for (long s = 1; s <= 200; ++s) EXPECT_EQ(r.e.compMatList(s), 0.f) << s;
     }},
    {"external pressure: chart record cache, Division 2 records, combined-load results",
     [](Bench& r) {
         // Three owners are covered in one row: the chart cache and the combined loads in the
         // external-pressure state, and the Division 2 records in a block of their own. A record
         // is chosen first and its word second, as in recA(1) followed by the word number.
         r.e.extpress.charts.recordNumber = 11;
         r.e.extpress.charts.record.curves = 2;
         r.e.div2.recA(1)(div2w::Allowable) = 20000.f;
         r.e.div2.recFlg(7)(div2w::BoltYield) = 105000.f;
         r.e.div2.tube.setMaterial(1109);
         r.e.extpress.combinedLoads.computed = true;
         r.e.extpress.combinedLoads.Fxa = 19000.f;
         r.e.extpress.combinedLoads.MxLimit = 417.3f;
         r.e.extpress.combinedLoads.equivalentMarks[0][0][2] = 3;
     },
     [](Bench& r) {
         // The cached chart record is known by its number, so 0 has to mean that none is held.
         // Curves kept under a cleared number would do no harm, but a number kept over cleared
         // curves would.
         EXPECT_EQ(r.e.extpress.charts.recordNumber, 0);
         EXPECT_EQ(r.e.extpress.charts.record.curves, 0);
         EXPECT_EQ(r.e.div2.recA(1)(div2w::Allowable), 0.f);
         EXPECT_EQ(r.e.div2.recFlg(7)(div2w::BoltYield), 0.f);
         EXPECT_EQ(r.e.div2.tube.material(), 0);
         EXPECT_FALSE(r.e.extpress.combinedLoads.computed);
         EXPECT_EQ(r.e.extpress.combinedLoads.Fxa, 0.f);
         EXPECT_EQ(r.e.extpress.combinedLoads.MxLimit, 0.f);
         EXPECT_EQ(r.e.extpress.combinedLoads.equivalentMarks[0][0][2], 0);
     }},
    // Heads and covers, and the page pictures.
    {"shell head work, head tables, flat-end values and the WEFC dump mark",
     [](Bench& r) {
         // Takes one or two values from each part of the head state: the cover, the work words,
         // the tables, the flat ends and the dump mark.
         HeadState& h = r.e.walls.heads;
         h.cover.treq = 0.5f;
         h.cover.raised = true;
         h.headWork(9) = 1.f;
         h.tableX(1) = 3.f;
         h.wefcDumped = true;
         h.flatEnd[0].c1 = 0.4f;
     },
     [](Bench& r) {
         const HeadState& h = r.e.walls.heads;
         EXPECT_EQ(h.cover.treq, 0.f);
         EXPECT_FALSE(h.cover.raised);
         EXPECT_EQ(h.headWork(9), 0.f);
         EXPECT_EQ(h.tableX(1), 0.f);
         EXPECT_FALSE(h.wefcDumped) << "the dump is written once per run";
         EXPECT_EQ(h.flatEnd[0].c1, 0.f);
     }},
    // The shell-side component step.
    {"shell step base lengths and given cover factor",
     [](Bench& r) {
         // Each base value has a mark that says it was saved, and the value is of use only
         // together with its mark. A mark surviving the reset would make the next run measure its
         // lengths from 0 or from the old job's 120 and 60.
         ShellStepState& s = r.e.shell.step;
         s.baseL1 = 120.f;
         s.baseL4 = 60.f;
         s.givenC = 0.3f;
         s.haveL1 = s.haveL4 = s.haveC = true;
     },
     [](Bench& r) {
         const ShellStepState& s = r.e.shell.step;
         EXPECT_EQ(s.baseL1, 0.f);
         EXPECT_EQ(s.baseL4, 0.f);
         EXPECT_EQ(s.givenC, 0.f);
         EXPECT_FALSE(s.haveL1 || s.haveL4 || s.haveC) << "a new run saves its own bases";
     }},
    // Kettle reducer: its junction record and the junction analyses.
    {"kettle junction record, cone junction and knuckle analyses",
     [](Bench& r) {
         // The junction record belongs to the shell state, the cone and knuckle analyses to the
         // external-pressure state. The recheck of the kettle junction in the UHX state has a
         // separate row further down.
         r.e.shell.kettle.junctionRecord[21] = 0.5f;
         r.e.extpress.coneJunction.analysed = true;
         r.e.extpress.coneJunction.CLPM = -53.f;
         r.e.extpress.knuckleJunction.compact = true;
         r.e.extpress.knuckleJunction.Lk = 4.3f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.shell.kettle.junctionRecord[21], 0.f);
         EXPECT_FALSE(r.e.extpress.coneJunction.analysed);
         EXPECT_EQ(r.e.extpress.coneJunction.CLPM, 0.f);
         EXPECT_FALSE(r.e.extpress.knuckleJunction.compact);
         EXPECT_EQ(r.e.extpress.knuckleJunction.Lk, 0.f);
     }},
    {"page pictures",
     [](Bench& r) {
         // Pictures own memory outside the table: the first entry a list of records, the second a
         // metafile of three bytes. The reset must release these and not just set the count to 0,
         // which is why the entries are examined after the count.
         PictureTable& t = r.e.report.pictures;
         t.count = 2;
         t.entries[0].kind = 4;
         t.entries[0].drawing.records.resize(3);
         t.entries[1].kind = 2;
         t.entries[1].metafile = Metafile{MetafileKind::Windows, {1, 2, 3}};
     },
     [](Bench& r) {
         const PictureTable& t = r.e.report.pictures;
         EXPECT_EQ(t.count, 0);
         EXPECT_EQ(t.entries[0].kind, 0);
         EXPECT_TRUE(t.entries[0].drawing.records.empty());
         EXPECT_FALSE(t.entries[1].metafile.has_value()) << "no metafile bits carry over";
     }},
    {"change-code include state, page and unit value",
     [](Bench& r) {
         // Leaves the reader inside an included file, with one name in the chain and a place to
         // resume at. Were this to survive, the next run would begin by going back to a file that
         // belongs to the previous job.
         r.e.changeCodes.including = true;
         r.e.changeCodes.resumeOrdinal = 3;
         r.e.changeCodes.keptLine.fill('X');
         r.e.changeCodes.chain.push_back("INC1");
         r.e.changeCodes.page = 2;
         r.e.changeCodes.wordPosition = 40;
         r.e.run.changeUnitValue = 2;
     },
     [](Bench& r) {
         EXPECT_FALSE(r.e.changeCodes.including);
         EXPECT_EQ(r.e.changeCodes.resumeOrdinal, 0);
         // This kept line loads as '\0', unlike the blank-filled line buffers of other blocks, and
         // the page and the word position below it load as 1 because both count from 1.
         EXPECT_EQ(r.e.changeCodes.keptLine[0], '\0');
         EXPECT_TRUE(r.e.changeCodes.chain.empty());
         EXPECT_EQ(r.e.changeCodes.page, 1);
         EXPECT_EQ(r.e.changeCodes.wordPosition, 1);
         EXPECT_EQ(r.e.run.changeUnitValue, 0);
     }},
    {"body flange kind selector and flag",
     [](Bench& r) {
         r.e.bodyFlanges.kindSelector = 3.f;
         r.e.bodyFlanges.flag = 2.f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.bodyFlanges.kindSelector, 0.f);
         EXPECT_EQ(r.e.bodyFlanges.flag, 0.f);
     }},
    {"loose ring rigidity, bolt-up results, gasket stresses and flange cost values",
     [](Bench& r) {
         // Gathers the values of several flange steps that share the flange state. The two cost
         // blocks have marks of their own, fixed and kept, which must fall together with the rate
         // and the material they vouch for.
         r.e.flanges.ringRigidity.j(2) = 1.5f;
         r.e.flanges.boltUp.value(27)(1) = 2.f;  // flange flag of flange 17: not met
         r.e.flanges.boltUp.boltCount(7) = 12;
         r.e.flanges.lastGasketStresses.target = 25000.f;
         r.e.flanges.costRun.fixed = true;
         r.e.flanges.costRun.labourRate = 50.f;
         r.e.flanges.costMaterial.kept = true;
         r.e.flanges.costMaterial.material = 1109.f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.flanges.ringRigidity.j(2), 0.f);
         EXPECT_EQ(r.e.flanges.boltUp.value(27)(1), 0.f);
         EXPECT_EQ(r.e.flanges.boltUp.boltCount(7), 0);
         EXPECT_EQ(r.e.flanges.lastGasketStresses.target, 0.f);
         EXPECT_FALSE(r.e.flanges.costRun.fixed);
         EXPECT_EQ(r.e.flanges.costRun.labourRate, 0.f);
         EXPECT_FALSE(r.e.flanges.costMaterial.kept);
         EXPECT_EQ(r.e.flanges.costMaterial.material, 0.f);
     }},
    // Summary results: what the exporters hand on and the values of earlier paths.
    {"summary exporter values, tubesheet, layout and saddle values and the work record",
     [](Bench& r) {
         // The values come from several owners: the summary, the tubesheet pairs, the tubesheet
         // state, the component store, the supports and the tube layout. What they share is that
         // the exporters read them at the end of a run, so an old value would be written out for a
         // job that never calculated it.
         r.e.summary.nozzleDesignators[0].assign("N1 ");
         r.e.summary.codeFlangedExtension = {1.5f, 1.75f};
         r.e.summary.tubePattern = 60.f;
         r.e.summary.expJoint.type = 196.f;
         r.e.summary.expJoint.rateNew = 500.f;
         r.e.tshPairs.pair(10, 2) = 1.f;
         r.e.tubesheets.enExtension(1) = 2.f;
         r.e.tubesheets.doubleGapThk() = 0.5f;
         r.e.store.work(83) = 94.f;
         r.e.summary.lugs[1][2] = 25.4f;
         r.e.summary.fittings.names.assign("Weir");
         r.e.summary.fittings.distTubesheet[19] = 80.f;
         r.e.supports.saddleDiv2(141) = 150.f;
         r.e.supports.ribs = 3.f;
         r.e.supports.windRadialExtent = 6.f;
         r.e.supports.windEdgeDistance = 2.f;
         r.e.tubeLayout.rowCount = 12;
         r.e.tubeLayout.shellInletOrient = 90;
     },
     [](Bench& r) {
         EXPECT_TRUE(r.e.summary.nozzleDesignators[0].isBlank());
         EXPECT_EQ(r.e.summary.codeFlangedExtension[1], 0.f);
         EXPECT_EQ(r.e.summary.tubePattern, 0.f);
         EXPECT_EQ(r.e.summary.expJoint.type, 0.f);
         EXPECT_EQ(r.e.summary.expJoint.rateNew, 0.f);
         EXPECT_EQ(r.e.tshPairs.pair(10, 2), 0.f);
         EXPECT_EQ(r.e.tubesheets.enExtension(1), 0.f);
         EXPECT_EQ(r.e.tubesheets.doubleGapThk(), 0.f);
         EXPECT_EQ(r.e.store.work(83), 0.f);
         EXPECT_EQ(r.e.summary.lugs[1][2], 0.f);
         // The names field is compared at its full length, 20 x 24 = 480 characters, so the view
         // includes the trailing blanks. Writing "Weir" touched its first four characters, and
         // those must be blank again.
         EXPECT_EQ(r.e.summary.fittings.names.view(), std::string(20 * 24, ' '));
         EXPECT_EQ(r.e.summary.fittings.distTubesheet[19], 0.f);
         EXPECT_EQ(r.e.supports.saddleDiv2(141), 0.f);
         EXPECT_EQ(r.e.supports.ribs, 0.f);
         EXPECT_EQ(r.e.supports.windRadialExtent, 0.f);
         EXPECT_EQ(r.e.supports.windEdgeDistance, 0.f);
         EXPECT_EQ(r.e.tubeLayout.rowCount, 0);
         EXPECT_EQ(r.e.tubeLayout.shellInletOrient, 0);
     }},
    // Legs and brackets: the declined pad and the EN bracket check.
    {"leg and bracket check: the declined pad and the bracket check block",
     [](Bench& r) {
         // A pad that was declined once stays declined for the rest of the run, so the mark has to
         // fall for the next job to be offered one.
         r.e.supports.padDeclined = true;
         r.e.supports.legCheck(34) = 26902.2f;
     },
     [](Bench& r) {
         EXPECT_FALSE(r.e.supports.padDeclined);
         EXPECT_EQ(r.e.supports.legCheck(34), 0.f);
     }},
    // The internal tube layout: its block (part B) and its work data.
    {"tube layout result and work data",
     [](Bench& r) {
         // The result block and the work data hold similar fields, such as the half-row counts and
         // the cut lines, and are separate members of the engine. Both are written, with the same
         // indexes where the fields correspond, so a reset of one cannot stand in for the other.
         TubeLayout& b = r.e.tubeLayout;
         b.topTubeGap = 2.f;
         b.bottomTubeGap = 1.f;
         b.rowHalfNum(400) = 7;
         b.bandFirstRowX(16) = 3;
         b.passBandNum = 4;
         b.bafCutLine(4)(2) = 1.5f;
         b.uBendRadiusMax = 9.f;
         LayoutWork& w = r.e.bundle.layoutWork;
         w.rowHalf(400) = 7;
         w.bandFirstRow(1) = 5;
         w.cutLine(4)(2) = 1.5f;
         w.tieRodCandY(12) = 3.f;
         w.fieldArea = 44.f;
         w.passes = 16;
     },
     [](Bench& r) {
         const TubeLayout& b = r.e.tubeLayout;
         EXPECT_EQ(b.topTubeGap, 0.f) << "the larger gap is kept within a run only";
         EXPECT_EQ(b.bottomTubeGap, 0.f);
         EXPECT_EQ(b.rowHalfNum(400), 0);
         EXPECT_EQ(b.bandFirstRowX(16), 0);
         EXPECT_EQ(b.passBandNum, 0);
         EXPECT_EQ(b.bafCutLine(4)(2), 0.f);
         EXPECT_EQ(b.uBendRadiusMax, 0.f);
         const LayoutWork& w = r.e.bundle.layoutWork;
         EXPECT_EQ(w.rowHalf(400), 0);
         // The first entry differs from its neighbours: it loads as 1 and the entry after it as 0.
         // The row wrote 5 there, so neither the old value nor a plain clear passes.
         EXPECT_EQ(w.bandFirstRow(1), 1) << "band 1 starts at row 1";
         EXPECT_EQ(w.bandFirstRow(2), 0);
         EXPECT_EQ(w.cutLine(4)(2), 0.f);
         EXPECT_EQ(w.tieRodCandY(12), 0.f);
         EXPECT_EQ(w.fieldArea, 0.f);
         EXPECT_EQ(w.passes, 0);
     }},
    // The layout expanded tube by tube: its two tables of every position lie in zero pages
    // of their own, made afresh for the run.
    {"tube grid",
     [](Bench& r) {
         // Writes the first and the last position of both large tables. Since these tables lie
         // apart from the rest of the block, clearing the counts beside them would say nothing
         // about the positions.
         TubeGrid& g = r.e.bundle.tubeGrid;
         g.tubeX(1)(1) = -10.5f;
         g.tubeX(TubeGrid::kRows)(TubeGrid::kTubes) = 10.5f;
         g.tubeCode(1)(1) = 2;
         g.tubeCode(TubeGrid::kRows)(TubeGrid::kTubes) = 3;
         g.rowTubeCnt(1) = 20;
         g.gridTubeCnt = 300;
         g.colX(1) = -10.5f;
     },
     [](Bench& r) {
         const TubeGrid& g = r.e.bundle.tubeGrid;
         EXPECT_EQ(g.tubeX(1)(1), 0.f);
         EXPECT_EQ(g.tubeX(TubeGrid::kRows)(TubeGrid::kTubes), 0.f);
         EXPECT_EQ(g.tubeCode(1)(1), 0);
         EXPECT_EQ(g.tubeCode(TubeGrid::kRows)(TubeGrid::kTubes), 0);
         EXPECT_EQ(g.rowTubeCnt(1), 0);
         EXPECT_EQ(g.gridTubeCnt, 0);
         EXPECT_EQ(g.colX(1), 0.f);
     }},
    // The bundle step's values kept for the loop-backs and its hand-over record.
    {"bundle step kept values and layout component record",
     [](Bench& r) {
         // The two kept values are compared with later ones as the bundle step is repeated. With 0
         // at the start, the first pass of a run has nothing earlier to be compared with.
         r.e.bundle.keptUBendDiam = 2.25f;
         r.e.bundle.keptOuterLimit = 7.5f;
         r.e.bundle.layoutComp.nozzleBore[2] = 6.f;
         r.e.bundle.layoutComp.holeClearance = 0.03f;
         r.e.bundle.flowArea(8) = 76.2f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.bundle.keptUBendDiam, 0.f);
         EXPECT_EQ(r.e.bundle.keptOuterLimit, 0.f) << "message 177 compares with this run only";
         EXPECT_EQ(r.e.bundle.layoutComp.nozzleBore[2], 0.f);
         EXPECT_EQ(r.e.bundle.layoutComp.holeClearance, 0.f);
         EXPECT_EQ(r.e.bundle.flowArea(8), 0.f) << "the flow-area page shows this run's cover only";
     }},
    // The baffle window counts, their list of distinct values and the impingement plate.
    {"baffle window counts and the impingement plate",
     [](Bench& r) {
         // The list of distinct values is given its value at 400 and a count of 400. Both are
         // checked, since new values are added behind the count: an old count would put the next
         // run's first value after 400 stale ones.
         WindowCounts& w = r.e.bundle.windows;
         w.winTubeNum(5) = 7.f;
         w.winRowNum(1) = 1.5f;
         w.rowTubeMax = 6.f;
         w.columns.value(400) = 2.5f;
         w.columns.count = 400;
         r.e.tubeLayout.impPlateDia = 6.625f;
         r.e.tubeLayout.impPlateDist = 0.25f;
     },
     [](Bench& r) {
         const WindowCounts& w = r.e.bundle.windows;
         EXPECT_EQ(w.winTubeNum(5), 0.f);
         EXPECT_EQ(w.winRowNum(1), 0.f);
         EXPECT_EQ(w.rowTubeMax, 0.f);
         EXPECT_EQ(w.columns.value(400), 0.f);
         EXPECT_EQ(w.columns.count, 0);
         EXPECT_EQ(r.e.tubeLayout.impPlateDia, 0.f)
             << "the plate keeps its fields within a run only";
         EXPECT_EQ(r.e.tubeLayout.impPlateDist, 0.f);
     }},
    // Head-side steps.
    {"head steps: junction record, EN nozzle re-run flag, latest large-end cylinder",
     [](Bench& r) {
         // The last item holds two thicknesses at once, set from a brace list and checked one by
         // one.
         HeadStepState& h = r.e.shell.headSteps;
         h.junctionRecord(22) = 0.5f;
         h.enNozzleRerun = true;
         h.largeEndShell = {0.375f, 0.4375f};
     },
     [](Bench& r) {
         const HeadStepState& h = r.e.shell.headSteps;
         EXPECT_EQ(h.junctionRecord(22), 0.f);
         EXPECT_FALSE(h.enNozzleRerun) << "the EN re-run is once per run, not per process";
         EXPECT_EQ(h.largeEndShell[0], 0.f);
         EXPECT_EQ(h.largeEndShell[1], 0.f);
     }},
    // UHX tubesheet analyses.
    {"UHX report block: tubesheet metal temperatures of the load cases",
     [](Bench& r) {
         // One word is named directly and the other worked out by caseWord() from a table name and
         // the number 13, so both kinds of access into the same block are covered.
         r.e.uhx.rpt(uhxrpt::T4) = 107.5f;
         r.e.uhx.rpt(uhxrpt::caseWord(uhxrpt::CaseT2, 13)) = 100.8f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.uhx.rpt(uhxrpt::T4), 0.f) << "a skipped fin model keeps this run's words only";
         EXPECT_EQ(r.e.uhx.rpt(uhxrpt::caseWord(uhxrpt::CaseT2, 13)), 0.f);
     }},
    {"fixed UHX design iteration: envelopes, search state, scan values, save area, stage flags",
     [](Bench& r) {
         r.e.uhx.fixed.cases(uhxfix::env::EnvBendingDesign) = 21000.f;
         r.e.uhx.fixed.s.searchState = 3;
         r.e.uhx.fixed.s.finalPassStarted = true;
         r.e.uhx.fixed.s.checkFlags[1] = true;
         // The order matters: prepare() sets up a scan of 50 points and latest() then returns that
         // scan. Points count from 0 here, so index 49 is the last of the 50.
         r.e.uhx.fixed.s.scanKelvin.prepare(0.05f, 50);
         r.e.uhx.fixed.s.scanKelvin.latest().values[49][3] = 2.5f;
         r.e.uhx.fixed.loadSave(1) = 150.f;
         r.e.uhx.fixed.caseAllow(1) = 30000.f;
         // The last words of the three blocks kept in zero pages.
         r.e.uhx.fixed.cases(FixTshCaseCom::size()) = 1.f;
         r.e.uhx.fixed.load(FixTshLoadCom::size()) = 2.f;
         r.e.uhx.fixed.loadSave(FixTshLoadSave::size()) = 3.f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.uhx.fixed.cases(uhxfix::env::EnvBendingDesign), 0.f)
             << "the envelopes start from zero in each run";
         EXPECT_EQ(r.e.uhx.fixed.s.searchState, 0);
         EXPECT_FALSE(r.e.uhx.fixed.s.finalPassStarted);
         EXPECT_FALSE(r.e.uhx.fixed.s.checkFlags[1]);
         // A scan is recognised by its number of points, so 0 in each of them is enough to make it
         // unusable; the value written at point 49 is not looked at.
         for (const auto& scan : r.e.uhx.fixed.s.scanKelvin.scans)
             EXPECT_EQ(scan.points, 0) << "no scan's Kelvin values are reused";
         EXPECT_EQ(r.e.uhx.fixed.loadSave(1), 0.f);
         EXPECT_EQ(r.e.uhx.fixed.caseAllow(1), 0.f);
         EXPECT_EQ(r.e.uhx.fixed.cases(FixTshCaseCom::size()), 0.f);
         EXPECT_EQ(r.e.uhx.fixed.load(FixTshLoadCom::size()), 0.f);
         EXPECT_EQ(r.e.uhx.fixed.loadSave(FixTshLoadSave::size()), 0.f);
     }},
    {"Kelvin coefficient tables",
     [](Bench& r) {
         // Writes to four different tables, mostly at high indexes. The single checks name the
         // place of a failure, and the comparison with a freshly made KelvinTables at the end
         // covers the rest of the block.
         KelvinTables& k = r.e.uhx.kelvin;
         k.za[0] = 1.5f;
         k.gByQ[16][19][49] = -0.25f;
         k.passes[1][16][19].fq = 0.75f;
         k.gSummary[19].stationMax = 50;
     },
     [](Bench& r) {
         const KelvinTables& k = r.e.uhx.kelvin;
         EXPECT_EQ(k.za[0], 0.f);
         EXPECT_EQ(k.gByQ[16][19][49], 0.f);
         EXPECT_EQ(k.passes[1][16][19].fq, 0.f);
         EXPECT_EQ(k.gSummary[19].stationMax, 0);
         EXPECT_TRUE(k == KelvinTables{}) << "every table as at load";
     }},
    {"U-tube tubesheet blocks and the flange loads of the load cases",
     [](Bench& r) {
         // The blocks are flat arrays, and caseWord(), headWord() and flangeLoadWord() turn table
         // and index numbers into word numbers. Using the same call in both steps guarantees that
         // the word checked is the word written.
         r.e.uhx.utube(utube::caseWord(utube::SigmaTs, 1, 1, 3)) = 12000.f;
         r.e.uhx.utube(utube::WStarMax) = 5.e5f;
         r.e.uhx.utubeHead(utube::headWord(utube::HeadD2, 1, 1)) = 30.f;
         r.e.uhx.caseArrays(uhxcase::flangeLoadWord(2, 1)) = 4.e5f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.uhx.utube(utube::caseWord(utube::SigmaTs, 1, 1, 3)), 0.f);
         EXPECT_EQ(r.e.uhx.utube(utube::WStarMax), 0.f) << "the largest W* is per run";
         EXPECT_EQ(r.e.uhx.utubeHead(utube::headWord(utube::HeadD2, 1, 1)), 0.f);
         EXPECT_EQ(r.e.uhx.caseArrays(uhxcase::flangeLoadWord(2, 1)), 0.f);
     }},
    {"U-tube tubesheet iteration: check tables, pass flags and the pressures U, V",
     [](Bench& r) {
         // The marks tell the iteration which stages are behind it and the counter how often it
         // has raised a thickness. Left over, they would send the next tubesheet straight into its
         // final step.
         UTubeRunState& u = r.e.uhx.utubeRun;
         u.tshFail[3] = 1;
         u.shellDropped = u.finalStep = true;
         u.U = 150.f;
         u.channelRaises = 7;
     },
     [](Bench& r) {
         const UTubeRunState& u = r.e.uhx.utubeRun;
         EXPECT_EQ(u.tshFail[3], 0);
         EXPECT_FALSE(u.shellDropped);
         EXPECT_FALSE(u.finalStep);
         EXPECT_EQ(u.U, 0.f) << "U and V carry from call to call within a run only";
         EXPECT_EQ(u.channelRaises, 0);
     }},
    {"RUVOZ-rule chart lookups: the missing-data flag",
     [](Bench& r) {
         // Filled by position: the mark, then the chart and the curve that were missing.
         r.e.uhx.ruvozChart = {true, 24.f, 0.5f};
     },
     [](Bench& r) {
         EXPECT_FALSE(r.e.uhx.ruvozChart.missing);
         EXPECT_EQ(r.e.uhx.ruvozChart.chart, 0.f);
         EXPECT_EQ(r.e.uhx.ruvozChart.curve, 0.f);
     }},
    {"RUVOZ-rule bellows: the held expansion coefficients of shell and tubes",
     [](Bench& r) {
         r.e.uhx.ruvozBellows = {true, true, 6.5f, 8.6f};
     },
     [](Bench& r) {
         EXPECT_FALSE(r.e.uhx.ruvozBellows.shellHeld) << "a new run looks them up again";
         EXPECT_FALSE(r.e.uhx.ruvozBellows.tubeHeld);
         EXPECT_EQ(r.e.uhx.ruvozBellows.shellAlpha, 0.f);
         EXPECT_EQ(r.e.uhx.ruvozBellows.tubeAlpha, 0.f);
     }},
    {"RUVOZ-rule fixed tubesheet: check flags, the last load case, its once-per-call lines and "
     "the bounds of its iteration",
     [](Bench& r) {
         // Besides results, this block holds what bounds the iteration: two counters and the two
         // marks that say a limit was reached. A marker at its limit in the next run would stop
         // the thickness raises before the first one. The marks of lines already reported are
         // reset too, so that each run reports its own.
         auto& f = r.e.ruvoz.fixed;
         f.checkFlags[2] = 1.f;
         f.groupFlags[1] = 1.f;
         f.last.pe = 1.8f;
         f.jointTypeReported = true;
         f.divisorsReported = 7u;
         f.raises = 2000;
         f.materialChanges = 10;
         f.raisesStopped = f.materialsStopped = true;
     },
     [](Bench& r) {
         const auto& f = r.e.ruvoz.fixed;
         EXPECT_EQ(f.checkFlags[2], 0.f);
         EXPECT_EQ(f.groupFlags[1], 0.f);
         EXPECT_EQ(f.last.pe, 0.f);
         EXPECT_FALSE(f.jointTypeReported);
         EXPECT_EQ(f.divisorsReported, 0u);
         EXPECT_EQ(f.raises, 0);
         EXPECT_EQ(f.materialChanges, 0);
         EXPECT_FALSE(f.raisesStopped);
         EXPECT_FALSE(f.materialsStopped);
     }},
    {"RUVOZ-rule U-tube tubesheet: the curve flag of the effective elastic constants",
     [](Bench& r) { r.e.ruvoz.utube.curveFlag = 1; },
     [](Bench& r) {
         EXPECT_EQ(r.e.ruvoz.utube.curveFlag, 0)
             << "every run's first evaluation reads the h/p = 2 curves";
     }},
    {"component reports: the flange report block",
     [](Bench& r) {
         // Words 1 and 500 are written, a low and a high one, because the block is handed to the
         // pages as a whole.
         r.e.componentReport.flangeBlock(1) = 1109.f;
         r.e.componentReport.flangeBlock(500) = 6.f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.componentReport.flangeBlock(1), 0.f);
         EXPECT_EQ(r.e.componentReport.flangeBlock(500), 0.f);
     }},
    {"tubesheet report: the pairing of the joint pages starts again at 0",
     [](Bench& r) { r.e.tshReport.jointPagePairing = 1; },
     [](Bench& r) { EXPECT_EQ(r.e.tshReport.jointPagePairing, 0); }},
    {"component report sections: the body flange record in hand",
     [](Bench& r) {
         // Four arrays make up the record in hand. Two are touched at index 0 and two at a high
         // index, 159 and 139.
         auto& b = r.e.componentReport.flangeBlocks;
         b.a[0] = 1.f;
         b.b[159] = 2.f;
         b.c[0] = 3.f;
         b.d[139] = 4.f;
     },
     [](Bench& r) {
         const auto& b = r.e.componentReport.flangeBlocks;
         EXPECT_EQ(b.a[0], 0.f) << "no flange of one run is handed to the pages of the next";
         EXPECT_EQ(b.b[159], 0.f);
         EXPECT_EQ(b.c[0], 0.f);
         EXPECT_EQ(b.d[139], 0.f);
      }},
    {"component report: the internal-pressure formulas are plain texts again",
     [](Bench& r) { r.e.componentReport.pressureFormulaKeys = true; },
     [](Bench& r) {
         EXPECT_FALSE(r.e.componentReport.pressureFormulaKeys)
             << "a run without the rich-text report prints the formulas, not their keys";
      }},
    {"component pages: the external-pressure formulas start as plain texts",
     [](Bench& r) { r.e.componentReport.externalFormulaKeys = true; },
     [](Bench& r) {
         EXPECT_FALSE(r.e.componentReport.externalFormulaKeys)
             << "equation keys only in a run with rich-text output";
      }},
    {"UHX tubesheet reports: the page counters, the load set and the call count start at 0",
     [](Bench& r) {
         // The counters decide whether a page gets its header and the marks whether a report has
         // been set up, so they have to start at 0 for the first print of a job to come out as a
         // first print. The texts in between are printed as they stand, and an old one would
         // appear on the new job's page.
         auto& u = r.e.uhxReport;
         u.fixed.pages.count = 2;
         u.fixed.loadSet = 2;
         u.fixed.jointPages.count = 1;
         u.fixed.vars.configLetter = "b";
         u.fixed.vars.matClad = "clad";
         u.fixed.vars.shellFlag[2] = "***";
         u.fixed.vars.tshTempGov = 400.f;
         u.utube.pages.count = 1;
         u.utube.setupDone = 1;
         u.utube.div2Calls.count = 1;
         u.fixedDiv2.secondTick.count = 1;
     },
     [](Bench& r) {
         const auto& u = r.e.uhxReport;
         EXPECT_EQ(u.fixed.pages.count, 0);
         EXPECT_EQ(u.fixed.loadSet, 0) << "a later job's first call picks its load set anew";
         EXPECT_EQ(u.fixed.jointPages.count, 0) << "no page header before a job's first print";
         EXPECT_EQ(u.fixed.vars.configLetter, "") << "no configuration of an earlier job";
         EXPECT_EQ(u.fixed.vars.matClad, "");
         EXPECT_EQ(u.fixed.vars.shellFlag[2], "");
         EXPECT_EQ(u.fixed.vars.tshTempGov, 0.f);
         EXPECT_EQ(u.utube.pages.count, 0);
         EXPECT_EQ(u.utube.setupDone, 0);
         EXPECT_EQ(u.utube.div2Calls.count, 0) << "the second header of every second call";
         EXPECT_EQ(u.fixedDiv2.secondTick.count, 0)
             << "the Division 2 fixed report's expanded-joint pages start unpaired in each run";
     }},
    {"floating tubesheet report: no equation number of an earlier job's pages",
     [](Bench& r) { r.e.uhxReport.floatDiv2.eqNumText = "153"; },
     [](Bench& r) { EXPECT_EQ(r.e.uhxReport.floatDiv2.eqNumText, ""); }},
    {"component report sections: the formulas of the buckling report under design loads",
     [](Bench& r) {
         // Each formula is a text with its equation number, filled in that order. The check on the
         // first one looks at both parts, because a number printed without its formula would be as
         // misleading as the old pair.
         r.e.componentReport.buckling.Fxa1 = {"Sy/FS", "(4.4.62)"};
         r.e.componentReport.buckling.etaV = {"1.0", "(4.4.87)"};
     },
     [](Bench& r) {
         EXPECT_TRUE(r.e.componentReport.buckling.Fxa1.text.empty())
             << "no formula of one run is printed in the next";
         EXPECT_TRUE(r.e.componentReport.buckling.Fxa1.number.empty());
         EXPECT_TRUE(r.e.componentReport.buckling.etaV.text.empty());
     }},
    {"kettle junction recheck: the kept junction cells and the result record",
     [](Bench& r) {
         // Cells saved from a design are put back later when the saved mark is set. The mark must
         // be down at the start, or the next run would receive the previous job's cells as its
         // own.
         auto& j = r.e.uhx.kettle.junction;
         j.saved = 1;
         j.cells[0][0] = 0.5f;
         j.record(17) = 1.f;
     },
     [](Bench& r) {
         const auto& j = r.e.uhx.kettle.junction;
         EXPECT_EQ(j.saved, 0) << "each run keeps its own conical-transition design";
         EXPECT_EQ(j.cells[0][0], 0.f);
         EXPECT_EQ(j.record(17), 0.f);
     }},
    {"floating tubesheet analysis: the radial scan tables, its Kelvin values and the kept values of a case",
     [](Bench& r) {
         // The scan tables lie in the block itself and the other values in its inner state s. The
         // Kelvin scan is prepared with 50 points before index 49 is written, as in the
         // fixed-tubesheet row.
         auto& f = r.e.uhx.floating;
         f.scanFt(50) = 6.f;
         f.scanTube(400) = -150.f;
         f.s.twoS = 40000.f;
         f.s.bucklingThickness = 1.375f;
         f.s.caseRuns = 3;
         f.s.scanKelvin.prepare(0.05f, 50);
         f.s.scanKelvin.latest().values[49][0] = -1.5f;
     },
     [](Bench& r) {
         const auto& f = r.e.uhx.floating;
         EXPECT_EQ(f.scanFt(50), 0.f);
         EXPECT_EQ(f.scanTube(400), 0.f);
         EXPECT_EQ(f.s.twoS, 0.f) << "2 S of the design cases belongs to its run";
         EXPECT_EQ(f.s.bucklingThickness, 0.f);
         EXPECT_EQ(f.s.caseRuns, 0);
         for (const auto& scan : f.s.scanKelvin.scans)
             EXPECT_EQ(scan.points, 0) << "no scan's Kelvin values are reused";
     }},
    {"floating tubesheet design iteration: governing values, case lists, saved cases, raises",
     [](Bench& r) {
         // Takes a high entry in each of the saved lists and the last word of the load block,
         // since the load and the saved cases are among the types kept in zero pages.
         auto& f = r.e.uhx.floating;
         f.gov(6) = 35000.f;
         f.caseLists(160) = 2.f;
         f.caseSave(16000) = 1.5f;
         f.load(FltTshLoadCom::size()) = 2.5f;
         f.iteration.bandRaises = 100;
         f.iteration.optionSwitched = true;
     },
     [](Bench& r) {
         const auto& f = r.e.uhx.floating;
         EXPECT_EQ(f.gov(6), 0.f) << "the other tubesheet's entries start from zero each run";
         EXPECT_EQ(f.caseLists(160), 0.f);
         EXPECT_EQ(f.caseSave(16000), 0.f);
         EXPECT_EQ(f.load(FltTshLoadCom::size()), 0.f);
         EXPECT_EQ(f.iteration.bandRaises, 0);
         EXPECT_FALSE(f.iteration.optionSwitched);
     }},
    {"WRC 107 curve data of the cylinder figures",
     [](Bench& r) {
         // The loaded mark and the data belong together: the mark is what keeps the figures from
         // being read again. The first figure gets a row of data and the last a fitted
         // coefficient, so both kinds of data and both ends of the list are covered.
         LocalLoadsState& l = r.e.localLoads;
         l.wrcFiguresLoaded = true;
         l.wrcFigures[0].rows[0] = {true, {0.5f}};
         l.wrcFigures[kWrcCylinderFigures - 1].fits[11].coef[9] = 2.0;
     },
     [](Bench& r) {
         const LocalLoadsState& l = r.e.localLoads;
         EXPECT_FALSE(l.wrcFiguresLoaded) << "each run takes the installed data afresh";
         EXPECT_FALSE(l.wrcFigures[0].rows[0].held);
         EXPECT_EQ(l.wrcFigures[0].rows[0].y[0], 0.f);
         EXPECT_EQ(l.wrcFigures[kWrcCylinderFigures - 1].fits[11].coef[9], 0.0);
     }},
    {"platform stand-ins stay",
     [](Bench& r) {
         // This row is the reverse of the others: what it installs must still be there after the
         // reset. The platform keeps pointers, so the objects have to outlive the engine, which
         // the order of the Bench's members provides.
         r.e.platform.setPages(&r.pages);
         r.e.platform.setKorlind(&r.korlind);
         r.e.platform.setTallind(&r.tallind);
         r.e.platform.setQuellor(&r.dialogs);
         r.e.platform.setAnswers(&r.answers);
         r.e.platform.setBridge(&r.bridge);
         r.e.platform.setTubeLayout(&r.layout);
         r.e.platform.setMireth(&r.rich);
     },
     [](Bench& r) {
         // Compares addresses, because a default object put in by the reset would otherwise look
         // the same as the one installed. Some getters return a reference and others a pointer,
         // hence the address sign on part of the lines.
         EXPECT_EQ(&r.e.platform.pages(), &r.pages);
         EXPECT_EQ(r.e.platform.korlind(), &r.korlind);
         EXPECT_EQ(r.e.platform.tallind(), &r.tallind);
         EXPECT_EQ(&r.e.platform.quellor(), &r.dialogs);
         EXPECT_EQ(&r.e.platform.answers(), &r.answers);
         EXPECT_EQ(r.e.platform.bridge(), &r.bridge);
         EXPECT_EQ(&r.e.platform.tubeLayout(), &r.layout);
         EXPECT_EQ(&r.e.platform.mireth(), &r.rich);
         // The host itself is tested by use: a line sent through the platform has to arrive at the
         // tree's host. The exact comparison with one line also shows that the reset has logged
         // nothing of its own.
         r.e.platform.host.log(1, "still the host's");
         EXPECT_EQ(r.tree.host.logs, std::vector<std::string>{"still the host's"})
             << "the host table stays";
     }},
    {"skirt: its results, the remembered yield strength and the bolt row",
     [](Bench& r) {
         // The skirt block is both an array, reached by word number, and a record with named
         // fields, and the two are reset together. The junction letter loads as a blank, the rest
         // as 0.
         r.e.supports.skirt(116) = 0.9f;
         r.e.supports.skirt.endType = 3;
         r.e.supports.skirt.materialGroup = 3;
         r.e.supports.skirt.junction = 'B';
         r.e.supports.skirtYield = 235.f;
         r.e.supports.skirtBoltRow = 7;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.supports.skirt(116), 0.f);
         EXPECT_EQ(r.e.supports.skirt.endType, 0);
         EXPECT_EQ(r.e.supports.skirt.materialGroup, 0);
         EXPECT_EQ(r.e.supports.skirt.junction, ' ');
         EXPECT_EQ(r.e.supports.skirtYield, 0.f);
         EXPECT_EQ(r.e.supports.skirtBoltRow, 0);
     }},
    {"closing steps: the side class of every slot the test pressures resolved",
     [](Bench& r) {
         // The class of a slot is remembered once it has been worked out, so 0 has to stand for
         // "not yet resolved". A remembered 2 or 3 would be taken over for a slot that may lie on
         // the other side in the next job.
         r.e.closing.testSideClass(17) = 2;
         r.e.closing.testSideClass(200) = 3;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.closing.testSideClass(17), 0) << "the sides are the run's own";
         EXPECT_EQ(r.e.closing.testSideClass(200), 0);
     }},
    {"support ring: the material name and the reserved support record key",
     [](Bench& r) {
         // The reserved mark stands for a key in the support records of one run. If it stayed up,
         // the next run would take the key for reserved in records that were begun anew.
         r.e.supports.ring.assign("SA-516 70");
         r.e.supports.ringKeyReserved = true;
     },
     [](Bench& r) {
         EXPECT_TRUE(r.e.supports.ring.isBlank());
         EXPECT_FALSE(r.e.supports.ringKeyReserved) << "the next run reserves the key again";
     }},
    {"page shown last and text screen",
     [](Bench& r) {
         ShownPage& p = r.e.report.pageLayer.shown;
         p.tmpl[5] = '{';
         // Here 0 is the changed value, because an index that points nowhere loads as -1. The same
         // holds for pictureUnderText two lines below, which loads as 1.
         p.valueIndex[5] = 0;
         p.valueText = "12.5\x03\x19";
         p.pictureUnderText = 0;
         ScreenState& s = r.e.hostui.screen;
         s.chars[0] = 'A';
         s.attrs[0] = 4;
         s.fontIndicator = 2;
         s.linePenAttribute = 1;
         s.caretPosition = 7;
         s.quitRequested = true;
         s.splitBuffer = "one two";
     },
     [](Bench& r) {
         const ShownPage& p = r.e.report.pageLayer.shown;
         EXPECT_EQ(p.tmpl[5], ' ');
         EXPECT_EQ(p.valueIndex[5], -1);
         // The value text does not load as an empty string: it holds the one character \x19. A
         // reset that merely emptied it would fail here.
         EXPECT_EQ(p.valueText, "\x19");
         EXPECT_EQ(p.pictureUnderText, 1);
         const ScreenState& s = r.e.hostui.screen;
         // The screen's characters load as '\0', while the page template above loads as blanks.
         // The pen attribute starts at 255 and the caret at -1, so this block too needs its
         // constructor and not a clear to zero.
         EXPECT_EQ(s.chars[0], '\0');
         EXPECT_EQ(s.attrs[0], 0);
         EXPECT_EQ(s.fontIndicator, 0);
         EXPECT_EQ(s.linePenAttribute, 255);
         EXPECT_EQ(s.caretPosition, -1);
         EXPECT_FALSE(s.quitRequested);
         EXPECT_TRUE(s.splitBuffer.empty());
     }},
    {"closing steps: MDMT ratio details",
     [](Bench& r) {
         // Ratios are kept per slot in several tables, and the row takes slot 1 in one table and
         // slot 200 in another. The mark for a reported curve gap lets the line be written once
         // per run, so it falls with them.
         r.e.closing.mdmtRatios.at(mdmtratio::StressRatio, 1) = 0.7f;
         r.e.closing.mdmtRatios.at(mdmtratio::Mawp, 200) = 300.f;
         r.e.closing.curveGapReported = true;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.closing.mdmtRatios.at(mdmtratio::StressRatio, 1), 0.f);
         EXPECT_EQ(r.e.closing.mdmtRatios.at(mdmtratio::Mawp, 200), 0.f);
         EXPECT_FALSE(r.e.closing.curveGapReported);
     }},
    {"closing steps: nozzle orientation lists, stress summary kinds and flags, EN cases",
     [](Bench& r) {
         // The orientation lists, the summary and the EN cases are filled by separate closing
         // steps but share one state. The kinds record is filled by position, and the check reads
         // its message and its worst value.
         r.e.closing.orientations.shellSide[2] = 4;
         r.e.closing.orientations.tubeSide[0] = 2;
         r.e.closing.summary.kinds(6) = {38, 876, 30000.f, 20000.f};
         r.e.closing.summary.partitionFlange(7) = true;
         r.e.closing.summary.ringFlag = 1;
         r.e.closing.enCases.at(encase::T, 7) = 90.f;
     },
     [](Bench& r) {
         EXPECT_EQ(r.e.closing.orientations.shellSide[2], 0) << "the lists are the run's own";
         EXPECT_EQ(r.e.closing.orientations.tubeSide[0], 0);
         EXPECT_EQ(r.e.closing.summary.kinds(6).message, 0);
         EXPECT_EQ(r.e.closing.summary.kinds(6).worst, 0.f);
         EXPECT_FALSE(r.e.closing.summary.partitionFlange(7));
         EXPECT_EQ(r.e.closing.summary.ringFlag, 0);
         EXPECT_EQ(r.e.closing.enCases.at(encase::T, 7), 0.f);
     }},
};

// beginRun() rebuilds the engine in place under a noexcept constructor: a block whose
// constructor could throw would end the process there. Each block only fills its words.
template <typename... Blocks>
constexpr bool allNothrow = (std::is_nothrow_default_constructible_v<Blocks> && ...);
// The check is made by the compiler, so a block that gains a member whose default constructor may
// throw stops the build here instead of ending a run. The trait also asks for a destructor that
// cannot throw. The list is kept by hand: a new block of the engine is covered only once its type
// is added.
static_assert(allNothrow<RunState, MasterArray, FileState, InputState, StoreState, MessageState,
                         MawpState, ResultsState, LineIoState, FreeReaderState, ReportState,
                         MaterialsState, ChangeCodeState, BodyFlangeAssignState, ShellState,
                         WallState, TubeLayout, CompMatList, SummaryState, TubesheetState, UhxState,
                         BundleState, LayoutWork, SupportsState, FlangeState, LocalLoadsState,
                         ExtPressState, Div2Records, ClosingState>);

// The blocks kept in zero pages are never constructed: the zero pages are their state at
// load, which must be what their constructors would make, byte for byte.
template <typename Kept>
bool zeroAtLoad() {
    // The blocks can be large, so the sample is made on the heap and not on the stack. It is
    // released when the function returns.
    const auto made = std::make_unique<Kept>();  // value-initialised, as a member is
    const auto* bytes = reinterpret_cast<const unsigned char*>(made.get());
    // Any object may be read as unsigned char, and the comparison covers sizeof(Kept) bytes,
    // padding included. It is stricter than comparing values: a float of -0.0 equals 0 but has its
    // sign bit set, and a blank character is the byte 0x20, so either would fail. Memory that a
    // member points to is not reached.
    return std::all_of(bytes, bytes + sizeof(Kept), [](unsigned char b) { return b == 0; });
}

// The reset rows above show that the pages are fresh; this test shows that fresh pages are a
// correct starting state for the types placed in them. A type that gains a member starting at 1,
// -1 or a blank fails here and can no longer be kept that way. A block newly moved into zero pages
// has to be added by hand.
TEST(NewRun, BlocksInZeroPagesAreAllZeroAtLoad) {
    // The second pair of parentheses is required: the preprocessor does not know template brackets
    // and would split the macro's argument at their commas. Types named without a comma below do
    // without it. The nesting is a row of tubes inside a table of rows, the order in which
    // tubeX(row)(tube) is indexed.
    EXPECT_TRUE((zeroAtLoad<Block<Block<float, TubeGrid::kTubes>, TubeGrid::kRows>>()));
    EXPECT_TRUE((zeroAtLoad<Block<Block<std::int64_t, TubeGrid::kTubes>, TubeGrid::kRows>>()));
    EXPECT_TRUE(zeroAtLoad<FixTshLoadCom>());
    EXPECT_TRUE(zeroAtLoad<FixTshCaseCom>());
    EXPECT_TRUE(zeroAtLoad<FixTshLoadSave>());
    EXPECT_TRUE(zeroAtLoad<KelvinTables>());
    EXPECT_TRUE(zeroAtLoad<FltTshLoadCom>());
    EXPECT_TRUE(zeroAtLoad<FltTshCaseSave>());
    EXPECT_TRUE(zeroAtLoad<CurveStore>());
    // The figures are tested as the whole array, since that is the unit that is kept, and the
    // comma in its type calls for the extra parentheses again.
    EXPECT_TRUE((zeroAtLoad<std::array<WrcFigureData, kWrcCylinderFigures>>()));
}

// Takes each row through the same four steps: a new Bench, the row's changes, the reset, the row's
// checks. beginRun() is called directly, so a failure points at the reset itself and not at
// anything else a run does.
TEST(NewRun, StartsClean) {
    for (const auto& c : kBlocks) {
        SCOPED_TRACE(c.block);
        Bench r;
        c.dirty(r);
        // An ASSERT inside a lambda leaves just that lambda, so the failure has to be asked for
        // here; otherwise the row would go on with its preparation half done. It looks at the
        // whole test: a fatal failure in one row's check, as in the master array's loop, stops the
        // test at the next row.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        r.e.beginRun();
        c.expectClean(r);
    }
}

// The entry point begins every run with the reset: a run refused at once (its job path is
// too long for a path field) leaves the blocks of the run before it clean.
TEST(NewRun, TheEntryPointBeginsEveryRunClean) {
    // The blocks are dirtied by hand in place of a first run. The choice mixes ordinary members
    // with two that lie in zero pages, the tube grid and the fixed-tubesheet cases, since these
    // are renewed in a different way.
    Bench r;
    r.e.master.M(cells::nozzle::PadOption1) = 2.f;
    r.e.input.cell(1) = 1.f;
    r.e.run.trace.setWord(1, "TRAC");
    r.e.bundle.tubeGrid.tubeX(TubeGrid::kRows)(TubeGrid::kTubes) = 1.f;  // in zero pages
    r.e.uhx.fixed.cases(1) = 2.f;
    // 300 letters and ".VMT" make a file name of 304 characters before the folder is even added.
    // No such file is created, as the run has to be refused on the length of the path alone.
    const std::string job = r.tree.job + std::string(300, 'j') + ".VMT";
    runEntry(r.e, 0, r.tree.inst.c_str(), job.c_str(), "batch", "E101",
             (r.tree.job + "E101.RES").c_str(), nullptr);
    // The refused run gets no further than its paths, so nothing but a reset made before the
    // refusal can have cleared these values. Were the path examined first and the reset skipped,
    // the old job's cells would still be here.
    EXPECT_EQ(r.e.master.M(cells::nozzle::PadOption1), 0.f);
    EXPECT_EQ(r.e.input.cell(1), 0.f);
    EXPECT_FALSE(r.e.run.trace.tracing());
    EXPECT_EQ(r.e.bundle.tubeGrid.tubeX(TubeGrid::kRows)(TubeGrid::kTubes), 0.f);
    EXPECT_EQ(r.e.uhx.fixed.cases(1), 0.f);
    // The comparison with a list of one shows both the reason and that the host was told exactly
    // once. A refused run is thus reported like any other, and the host can tell it from one that
    // ended with KALVO_RUN_DONE.
    EXPECT_EQ(r.tree.host.runEnds, std::vector<int>{KALVO_RUN_INPUT_REFUSED});
}

}  // namespace new_run_test
}  // namespace
}  // namespace kalvo
