// Input phase: the job input file becomes the input cells; the input is judged sufficient
// or not; the standard data land in the run control block; the hand-over files for the
// host are written to the temporary folder.

#include "run/kmain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string>

#include "core/rc_words.h"
#include "core/cells/general.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/words.h"
#include "engine.h"
#include "run/console.h"
#include "run/estgeo.h"
#include "run/filelayer.h"
#include "run/fileops.h"
#include "run/handover.h"
#include "run/inputcheck.h"
#include "run/jobinput.h"

namespace kalvo {

namespace {

constexpr std::int64_t kJobUnit = 54;
constexpr std::int64_t kStdUnit = 64;

// The value of a key cell before the read, so that the read shows whether it gave one.
constexpr float kNotGivenMarker = -32000.0f;

constexpr std::string_view kInsufficient = "KALVO - Does not contain sufficient data to execute";
constexpr std::string_view kReadFailed = "KALVO - Problem reading a file in KMAIN";
constexpr std::string_view kWriteFailed = "KALVO - Problem writing a file in KMAIN";
constexpr std::string_view kNotAJobFile = "KALVO - Not a job input file (no application record)";
constexpr std::string_view kNoKindLine =
    "KALVO - Not a job input file (line 2 does not begin Brelvanic/V-MOR)";
constexpr std::string_view kEmptyFile = "KALVO - Not a job input file (the file is empty)";
constexpr std::string_view kWideText =
    "KALVO - Job input file saved as UTF-16: save it as plain text (ASCII or UTF-8)";

// The fatal end of the input phase on a job input file that could not be read whole: the
// message names the record.
void fatalRead(Engine& e) {
    RefuseInput(e, readFailureMessage(e.input.reader));
}

// Record 1 of a standard data file, read whole into `out`. False when the read reports an
// error (a missing file shows up here: its open was reported by the file layer). An end
// of file is no error; the words then keep what they held.
bool readStandardRecord(Engine& e, std::string_view name, std::span<std::byte> out) {
    FILOPN(e, 1, kStdUnit, name, "PDA", 4, static_cast<std::int64_t>(out.size()), 1, "DUDFORZZ");
    std::vector<std::byte> work(out.size());
    const int status = e.files.units.readDirect(kStdUnit, 1, work);
    FILOPN(e, 2, kStdUnit, name, "PDA", 4, 0, 0, "DUDFORZZ");
    if (status > 0) return false;
    if (status == 0) std::memcpy(out.data(), work.data(), out.size());
    return true;
}

// The input phase's hand-over files are made new (or written over).
constexpr std::string_view kHandoverCode = "DUSVNWZZ";

}  // namespace

void RefuseInput(Engine& e, std::string_view message) {
    e.platform.host.log(1, message);
    SCRLIN(e, message, static_cast<std::int64_t>(message.size()));
    e.platform.host.inputFatal();
    e.run.inputFatal = true;
}

std::string readFailureMessage(const ReaderState& r) {
    switch (r.failure) {
        case ReadFailure::NotAJobFile:
            return std::string(kNotAJobFile);
        case ReadFailure::NoKindLine:
            // A file without a single line is empty; one saved as UTF-16 holds a zero byte
            // beside every letter of its text: say which, not that its line 2 is wrong.
            if (r.failedLine == 0) return std::string(kEmptyFile);
            if (r.failedText.find('\0') != std::string::npos) return std::string(kWideText);
            return std::string(kNoKindLine);
        case ReadFailure::ArrayTooLong:
            // Short enough for the host's text line of 80 characters.
            return "KALVO - Input array " + std::to_string(r.failedArray) + " holds " +
                   std::to_string(r.failedCount) +
                   (r.failedArray == in::file::ChangeCodeLines ? " change-code lines"
                                                               : " elements") +
                   ", more than " + std::to_string(r.failedRoom) + "; line " +
                   std::to_string(r.failedLine);
        case ReadFailure::TooManyRecords:
            return "KALVO - Job input file holds more than " + std::to_string(kJobRecordCap) +
                   " records; reading stopped at line " + std::to_string(r.failedLine);
        default:
            return "KALVO - Job input file could not be read at line " +
                   std::to_string(r.failedLine) + ": " + std::string(trimRight(r.failedText));
    }
}

void NOTGIV(Engine& e, std::int64_t mode) {
    auto& c = e.input.cells;
    if (mode == 0) {
        for (long id : kNotGivenIds) c(id) = kNotGivenMarker;
    } else if (mode == 1) {
        for (long id : kNotGivenIds) {
            if (c(id) == kNotGivenMarker)
                c(id) = 0.0f;  // the file did not give it
            else if (c(id) == 0.0f)
                c(id) = kGivenAsZero;
            else if (c(id) == kGivenAsZero)
                e.input.keysGivenMinusOne.push_back(id);  // the job's own -1, not the mark
        }
    }
}

bool heldAsGivenZero(const Engine& e, long id) {
    const auto& keys = e.input.keysGivenMinusOne;
    return e.input.cell(id) == kGivenAsZero &&
           std::find(kNotGivenIds.begin(), kNotGivenIds.end(), id) != kNotGivenIds.end() &&
           std::find(keys.begin(), keys.end(), id) == keys.end();
}

bool writeInputHandover(Engine& e, std::int64_t unit, bool withOutputTexts) {
    const InputTexts& t = e.input.texts;
    const auto cells = std::as_bytes(std::span(e.input.cells.w).first(in::LastGivenId));
    const std::size_t changeAt = offsetof(InputTexts, changeCodeLines);
    const std::size_t itemsAt = offsetof(InputTexts, itemTexts);
    const std::size_t shortAt = offsetof(InputTexts, shortTexts);
    const std::size_t listAt = offsetof(InputTexts, listTexts);
    // Record 1: the given cells and the change-code lines; 2: the option and title lines,
    // the item texts, then the next 500 characters; 3: the list texts.
    const HandoverRecord r1 = {cells, blockBytes(t, changeAt, sizeof(ChangeCodeLines))};
    const HandoverRecord r2 = {blockBytes(t, 0, changeAt),
                               blockBytes(t, itemsAt, shortAt - itemsAt),
                               blockBytes(t, shortAt, 500)};
    const HandoverRecord r3 = {blockBytes(t, listAt, sizeof(ListTexts))};
    if (!withOutputTexts) return writeHandover(e, unit, 0, kHandoverCode, {r1, r2, r3});
    return writeHandover(e, unit, 0, kHandoverCode,
                         {r1, r2, r3, {blockBytes(e.input.outputTexts)}});
}

void KMAIN(Engine& e) {
    RunState& run = e.run;
    auto& cell = e.input.cells;

    // 1-3. Start of run, job name, hand-over mode.
    const std::int64_t runMode = fileOpsStartOfRun(e);
    std::array<char, 255> jobName;
    std::array<char, 1> none;
    fileOpsJobName(e, jobName, none, none);
    run.handoverMode = runMode == code::kRunModeStandard ? code::kHandoverInput
                       : runMode == code::kRunModeMaster ? code::kHandoverMaster
                                                         : code::kHandoverNone;
    run.missingValuePromptFlag = 0.0f;
    run.inputReadFlag = 'R';

    // 4-7. The job input file: exactly the file the host named, read only.
    const std::string_view job(jobName.data(), jobName.size());
    const bool opened = connectJobFile(e, kJobUnit, run.support.jobPath) == 0;
    NOTGIV(e, 0);
    const std::int64_t readStatus = opened ? RDINTF(e, "KALVO") : 1;
    NOTGIV(e, 1);

    // Input adjustments, in this order.
    // A unit without a tube bundle has no head or shell letters.
    if (code::is(cell(in::TubeBundleSwitch), code::TubeBundle::None))
        cell(in::FrontHeadType) = cell(in::RearHeadType) = cell(in::ShellType) = 0.0f;
    // A mean metal temperature given as zero is kept apart from one not given.
    for (long id : {in::TubeSideMeanMetalTemp, in::ShellSideMeanMetalTemp})
        if (cell(id) == 0.0f && e.input.given(id) == 1.0f) cell(id) = 1e-7f;
    for (long id = 1; id <= in::LastGivenId; ++id)
        if (cell(id) == 0.0f) e.input.given(id) = 0.0f;
    // Floating rear heads S and T: a minimum bolt size not given by the user is dropped.
    const float rear = cell(in::RearHeadType);
    if ((code::is(rear, code::RearHead::S) || code::is(rear, code::RearHead::T)) &&
        e.input.given(in::MinBoltSize) == 0.0f)
        cell(in::MinBoltSize) = 0.0f;
    // Kettle and X shells: baffles without cut lines or no baffles become baffles without
    // cut lines, as many as the support plates when their number is given.
    const float shell = cell(in::ShellType);
    const float baffle = cell(in::BaffleType);
    if ((code::is(shell, code::Shell::K) || code::is(shell, code::Shell::X)) &&
        (code::is(baffle, code::Baffle::NoCutLines) || code::is(baffle, code::Baffle::None))) {
        cell(in::BaffleType) = code::real(code::Baffle::NoCutLines);
        if (cell(in::SupportPlateCount) > 0.0f) cell(in::BaffleCount) = cell(in::SupportPlateCount);
    }
    // Division flag: 2 for the Division 2 forms (nearest integer, halves away from zero).
    const float division = std::round(cell(in::AsmeDivClass));
    cell(in::DivisionFlag) = (division >= static_cast<float>(code::kFirstDivision2Form) &&
                              division <= static_cast<float>(code::kLastDivision2Form))
                                 ? code::real(code::DivisionFlag::Division2)
                                 : code::real(code::DivisionFlag::Division1);

    FILOPN(e, 2, kJobUnit, job, "VMT", 2, 0, 0, "DFSEORZZ");

    // A job whose input could not be read whole does not run on the part that was read.
    if (!opened) {
        RefuseInput(e, kReadFailed);
        return;
    }
    if (readStatus != 0) {
        fatalRead(e);
        return;
    }

    // Sufficiency.
    const bool insufficient =
        (runMode == code::kRunModeStandard && cell(in::SufficientDataA) == 0.0f &&
         cell(in::SufficientDataB) == 0.0f) ||
        (runMode == code::kRunModeMaster && cell(in::SufficientDataMode4) == 0.0f);
    if (insufficient) {
        RefuseInput(e, kInsufficient);
        // The inputs the test looked for, so that the user sees what the job lacks: in the
        // status log and on the host's text line.
        const bool master = runMode == code::kRunModeMaster;
        std::string missing = "KALVO - The sufficiency test found missing: ";
        const auto named = [](long id) {
            const DocumentedInput* d = documentedInput(id);
            return "input " + std::to_string(id) + " (" + (d ? d->meaning : "") + ")";
        };
        if (master)
            missing += named(in::SufficientDataMode4) + "; it must be 1";
        else
            missing += named(in::SufficientDataA) + " and " + named(in::SufficientDataB) +
                       "; one of them must be 1";
        e.platform.host.log(1, missing);
        // The same on the host's text line (the terminal of the command-line host), which
        // holds 80 characters: the ids alone.
        const std::string shortLine =
            master ? "KALVO - Missing: input " + std::to_string(in::SufficientDataMode4) +
                         " = 1 (the job is ready to run)"
                   : "KALVO - Missing: input " + std::to_string(in::SufficientDataA) + " or " +
                         std::to_string(in::SufficientDataB) + " = 1 (the job is ready to run)";
        ShowHostLine(e, shortLine.c_str());
        return;
    }

    // Program code.
    run.programCode = 1;
    if (run.handoverMode == code::kHandoverMaster)
        e.master.M(cells::general::ProgramCode) = static_cast<float>(run.programCode);
    if (run.handoverMode != code::kHandoverMaster && run.handoverMode != code::kHandoverInput)
        return;

    // 10-11. Standard data: operating data, labels straight into RunControl 101-300, and
    // the material data groups and plate tables.
    Block<float, 1000> opr{};
    Block<float, 2000> mtl{};
    const bool read =
        readStandardRecord(e, "N_STDOPR", std::as_writable_bytes(std::span(opr.w))) &&
        readStandardRecord(e, "N_STDLAB",
                           std::as_writable_bytes(std::span(&run.rc(rc::StdLabFirst), 200))) &&
        readStandardRecord(e, "N_STDMTL", std::as_writable_bytes(std::span(mtl.w)));
    if (!read) {
        RefuseInput(e, run.inputReadFlag == 'W' ? kWriteFailed : kReadFailed);
        return;
    }
    for (std::size_t g = 0; g < stdmtl::kRunControlGroups.size(); ++g)
        for (long w = 0; w < rc::StdMtlGroupWords; ++w)
            run.rc(rc::StdMtlFirst + rc::StdMtlGroupWords * static_cast<long>(g) + w) =
                mtl(stdmtl::kRunControlGroups[g] + w);
    for (long i = 1; i <= stdmtl::kPlateTypes; ++i) {
        run.plateSizes(i) = mtl(stdmtl::PlateWidth(i));
        run.plateSizes(stdmtl::kPlateTypes + i) = mtl(stdmtl::PlateLength(i));
    }
    run.rc(rc::TurningEfficiency) = opr(stdopr::TurningEfficiency);
    run.rc(rc::DrillingEfficiency) = opr(stdopr::DrillingEfficiency);

    // 12-13. The input hand-over file (unit 61, or 63 for the other hand-over mode).
    run.inputReadFlag = 'W';
    if (run.handoverMode == code::kHandoverInput &&
        cell(in::EstimatingFlag) == static_cast<float>(code::kEstimatingRun))
        ESTGEO(e);
    const std::int64_t unit = run.handoverMode == code::kHandoverInput ? 61 : 63;
    const bool written = writeInputHandover(e, unit, false);
    if (!written) {
        RefuseInput(e, kWriteFailed);
        return;
    }

    // The option values for the host, by design code.
    const auto designCode = code::of<code::DesignCode>(cell(in::DesignCode));
    bool optionsWritten = true;
    if (designCode == code::DesignCode::Ruvoz)
        optionsWritten =
            writeHandover(e, 67, 160, kHandoverCode, {{blockBytes(run.optionValues.options)}});
    else if (designCode == code::DesignCode::RuvozSecond)
        optionsWritten =
            writeHandover(e, 68, 120, kHandoverCode, {{blockBytes(run.optionValues.data)}});
    if (!optionsWritten) {
        RefuseInput(e, kWriteFailed);
        return;
    }

    // The run control block.
    run.rc(rc::HandbackClear) = 0.0f;
    if (!writeHandover(e, 69, 2416, kHandoverCode, {{blockBytes(run.rc)}})) RefuseInput(e, kWriteFailed);
}

}  // namespace kalvo
