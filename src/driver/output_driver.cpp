// Output section: the report language and unit system, the report vocabularies, the
// summary results, the detailed report section by section between section markers, and
// the hand-back files for the host with the closing result keys. The exporters and report
// writers belong to their areas; what this driver owns is their order and conditions.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/export/summary_keys.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "driver/phases.h"
#include "driver/steps.h"
#include "engine.h"
#include "materials/missing.h"
#include "materials/notdesigned.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"
#include "report/reportfile.h"
#include "report/vocab.h"
#include "run/filelayer.h"
#include "run/fileops.h"
#include "run/handover.h"
#include "run/kmain.h"
#include "run/results.h"

namespace kalvo {

namespace {

constexpr std::string_view kEntering = " V_vmain2 - Entering Kalvo output section";
constexpr std::string_view kExiting = " V_vmain2 - Exiting Kalvo output section";
static_assert(kEntering.size() == 41 && kExiting.size() == 40);

// Every report writer prints each page at once, without waiting for a paging reply.
constexpr std::string_view kPrintAll = "DO ";
constexpr std::int32_t kPrintAllLength = 3;
constexpr std::int64_t kAllNozzles = 1;

// Change codes: at once, over every keyword group.
constexpr std::int64_t kChangeAtOnce = 1;
constexpr std::int64_t kAllKeywordGroups = 7;

// Code families whose report leaves parts out.
constexpr long kFamilyNoMawpSection = 3;
constexpr long kFamilyLastWithMdmt = 1;
constexpr long kFamilyLastWithStrain = 1;

constexpr float kPromptsOff = 1.f;
constexpr float kPromptsOffMark = -5.f;
constexpr long kDivision2Saddles = 2;

// Report languages by input id 24.
constexpr std::array<std::string_view, 7> kLanguages = {"ENG", "GER", "SPA", "FRE",
                                                        "ITA", "ENG", "ENG"};

constexpr std::int64_t kOptionBytes = 160;
constexpr std::int64_t kStoreIndexBytes = 4800;
static_assert(sizeof(CompStoreIndex) == kStoreIndexBytes);
static_assert(sizeof(OutputTexts) == 2000);

class OutputSection {
  public:
    OutputSection(Engine& e, const OutputSteps& steps) : e_(e), s_(steps) {}

    void run() {
        if (setUp()) {
            summary();
            report();
            handBack();
        }
        log(kExiting);  // 19
    }

  private:
    float& in(long id) { return e_.input.cell(id); }
    float& rc(long word) { return e_.run.rc(word); }
    void log(std::string_view line) { e_.platform.host.log(1, line); }
    bool noBundle() { return code::is(e_.master.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle); }
    bool designCodeIs(code::DesignCode c) { return toInt(e_.master.M(cells::general::DesignCodeSpec)) == code::value(c); }

    // Steps 1 to 10; false when the option values of unit 67 could not be read.
    bool setUp() {
        // Code family, date, time and job name; the status line.
        family_ = toInt(rc(rc::DesignCodeCopy));
        std::array<char, TraceCtl::kFieldChars> date, time, job;
        std::int64_t unused = 0;
        FILOPS(e_, 2, date, time, {}, unused);
        FILOPS(e_, 13, job, {}, {}, unused);
        TraceCtl& trace = e_.run.trace;
        trace.setField(TraceCtl::kDateField, std::string_view(date.data(), date.size()));
        trace.setField(TraceCtl::kTimeField, std::string_view(time.data(), time.size()));
        trace.setField(TraceCtl::kJobNameField, std::string_view(job.data(), job.size()));
        log(kEntering);

        // The geometry inputs at entry.
        for (std::size_t i = 0; i < in::kHandbackGeometry.size(); ++i)
            geometry_[i] = in(in::kHandbackGeometry[i]);

        if (in(in::PromptsOff) == kPromptsOff) {
            e_.files.unitNos(files::InteractiveUnitEntry) = 0;
            e_.master.M(cells::general::PromptsOffMark) = kPromptsOffMark;
        }

        // Report language.
        setLanguage();

        // The option values the input phase left for a RUVOZ run.
        if (designCodeIs(code::DesignCode::Ruvoz) && !readOptionValues()) return false;

        rc(rc::OutputSections) += 1.f;
        if (rc(rc::StopFlag) > 0.f && rc(rc::StopSeenByOutput) <= 0.f)
            rc(rc::StopSeenByOutput) = 1.f;

        // Vocabularies; a unit without a tube bundle names its parts by its own names.
        VOCLOD(e_, "V_VVOC", "LAN", e_.report.vocab.setC.span());
        VOCLOD(e_, "V_VVOS", "LAN", e_.report.vocab.setS.span());
        VOCLOD(e_, "V_VVOD", "LAN", e_.report.vocab.setD.span());
        if (noBundle())
            for (const summary::NameSwap& n : summary::kNoBundleNames)
                SetCompName(e_, static_cast<int>(n.to),
                            std::string(CompName(e_, static_cast<int>(n.from))));

        s_.NZTAGS(e_);
        unitSystemChanged_ = toInt(rc(rc::UnitSystem)) != toInt(in(in::UnitSystem));
        SETUNS(e_, static_cast<std::int32_t>(toInt(rc(rc::UnitSystem))));
        rc(rc::UnitsSetUp) = 1.f;
        rc(rc::CurrentComponent) = 0.f;
        return true;
    }

    void setLanguage() {
        const float v = in(in::ReportLanguage);
        if (!(v > 0.f)) return;
        const long n = toInt(v);
        if (n < 1 || n > static_cast<long>(kLanguages.size())) {
            char line[100];
            std::snprintf(line, sizeof line,
                          " V_vmain2 - report language %g is not known; the language is kept",
                          static_cast<double>(v));
            log(line);
            return;
        }
        const std::string_view code = kLanguages[static_cast<std::size_t>(n - 1)];
        e_.files.reportLanguageCode.assign(code);
        std::array<char, 5> reply{};
        PAGEIO(e_, "SN", code, {}, {}, reply);
    }

    bool readOptionValues() {
        constexpr std::int64_t unit = 67;
        if (FILOPN(e_, 1, unit, "FORT67", "TMP", 1, 0, 0, "DUSVOWZZ") != 0) return false;
        const RecRead r =
            e_.files.units.readRecord(unit, writableBytesOf(e_.run.optionValues.options));
        FILOPN(e_, 2, unit, "FORT67", "TMP", 1, 0, 0, "DUSVOWZZ");
        if (r.status != recstat::Ok) {
            log(" V_vmain2 - option values of unit 67 could not be read; no output section");
            return false;
        }
        return true;
    }

    // Summary results.
    void summary() {
        for (const auto* step : {&s_.RESMAT, &s_.RESDES, &s_.RESCYL, &s_.RESKET, &s_.RESNOZ,
                                 &s_.RESNZF, &s_.RESDOM, &s_.RESBFL})
            (*step)(e_);
        if (!noBundle()) {
            s_.RESTSH(e_);
            s_.RESEXJ(e_);
        }
        // The saddle stresses of the RUVOZ rules, for a horizontal vessel under them.
        if (!designCodeIs(code::DesignCode::Ruvoz) ||
            code::is(in(in::VesselOrientation), code::Orientation::Vertical))
            s_.RESSAD(e_);
        else
            s_.RESSAC(e_);
        s_.RESLUG(e_);
        s_.RESFIT(e_);
        s_.RESLEN(e_);
    }

    void section(std::string_view name) {
        ReportSectionStart(e_, name, static_cast<std::int32_t>(name.size()));
    }
    void write(const OutputSteps::Writer& w) { w(e_, kPrintAll, kPrintAllLength); }

    // The detailed report.
    void report() {
        if (family_ != kFamilyNoMawpSection) {
            section("DetMAWP-MDMT-HY");
            write(s_.RMAWP);
            s_.EXMAWP(e_);
            // The MDMT is worked under the ASME rules alone: another family has no MDMT
            // pages (they would be empty), and a specified MDMT is named unchecked in the run.
            if (family_ <= kFamilyLastWithMdmt) {
                ReportComponentBreak(e_);
                write(s_.RMDMT);
            }
            ReportComponentBreak(e_);
            ReportPageBreak(e_);
            write(s_.RHYDT);
            if (family_ <= kFamilyLastWithStrain) {
                ReportComponentBreak(e_);
                ReportPageBreak(e_);
                write(s_.RFSTRN);
            }
            ReportSectionEnd(e_);
        }
        section("DetMainComp");
        // The components left undesigned for a lacking material value, before the pages.
        if (ReportComponentsNotDesigned(e_, kPrintAll)) {
            ReportComponentBreak(e_);
            ReportPageBreak(e_);
        }
        write(s_.RMAIN);
        ReportSectionEnd(e_);
        section("DetFlanges");
        write(s_.FLDE);
        ReportSectionEnd(e_);
        if (!noBundle() && !TubesheetsLackMainMaterial(e_)) {
            section("DetTubesheets");
            write(s_.TSDE);
            ReportSectionEnd(e_);
        }
        section("DetNozzles");
        s_.RNOZZ(e_, kPrintAll, kPrintAllLength, kAllNozzles);
        ReportSectionEnd(e_);

        section("DetSupports");
        const bool horizontal = code::is(e_.master.M(cells::general::Orientation), code::Orientation::Horizontal);
        const bool support = e_.master.M(cells::supports::SupportMaterial) > 0.f;
        if (!horizontal && support) write(s_.RVSUP);
        if (horizontal && support) {
            if (toInt(std::max(in(in::SaddleDivision2), in(in::DivisionFlag))) == kDivision2Saddles)
                write(s_.RSADV2);
            write(s_.RSADCO);
        }
        ReportSectionEnd(e_);
        section("DetWindSeismic");
        write(s_.RWIND);
        ReportSectionEnd(e_);
        section("DetLiftLugs");
        write(s_.RLUGS);
        ReportSectionEnd(e_);
    }

    void handBack() {
        std::int64_t unitChange = 0;
        s_.V_CHANGE(e_, kChangeAtOnce, unitChange, kAllKeywordGroups, e_.run.changeUnitValue);
        if (e_.run.changeUnitValue > 0 || unitSystemChanged_)
            SETUNS(e_, static_cast<std::int32_t>(toInt(rc(rc::UnitSystem))));

        // Whether the geometry changed since entry.
        bool changed = false;
        for (std::size_t i = 0; i < in::kHandbackGeometry.size(); ++i)
            changed = changed || in(in::kHandbackGeometry[i]) != geometry_[i];
        rc(rc::GeometryHandback) = changed ? 3.f : 2.f;
        rc(rc::HandbackCleared39) = 0.f;

        // Each save only when the one before succeeded.
        if (!save(67, writeHandover(e_, 67, kOptionBytes, "DUSVUWZZ",
                                    {{blockBytes(e_.run.optionValues.options)}})))
            return;
        if (!save(61, writeInputHandover(e_, 61, true))) return;
        if (!save(63, writeTraceAndMaster(e_))) return;
        for (long w = rc::OutputClearedFirst; w <= rc::OutputClearedLast; ++w) rc(w) = 0.f;
        clearClosure(cells::cylinder::FrontHeadType, slot::FrontHeadFlange);
        clearClosure(cells::cylinder::RearHeadType, slot::RearHeadFlange);
        if (!save(55, writeHandover(e_, 55, 0, "DUSVNWZZ", {{blockBytes(e_.store.index)}}))) return;
        // The host learns the geometry hand-back word from the run control block.
        if (!save(69, writeHandover(e_, 69, static_cast<std::int64_t>(sizeof(RunControl)),
                                    "DUSVNWZZ", {{blockBytes(e_.run.rc)}})))
            return;
        resultKeys();
    }

    bool save(int unit, bool ok) {
        if (!ok)
            log(" V_vmain2 - hand-back file of unit " + std::to_string(unit) +
                " could not be written; the remaining saves are skipped");
        return ok;
    }

    // The closure of a high-pressure head sits in its head flange slot: its type code,
    // material, outside diameter and thickness are cleared.
    void clearClosure(MasterCell headType, long slot) {
        if (e_.master.M(headType) != static_cast<float>(code::kHighPressureClosure)) return;
        for (long c = col::TypeCode; c <= col::Thickness; ++c)
            e_.master.M(c, slot) = 0.f;
    }

    void ringKeys(long s, std::string_view number, std::string_view thk, std::string_view height,
                  std::string_view od) {
        WriteResultReal(e_, number, e_.master.M(cells::cylinder::RingCount, s));
        WriteResultReal(e_, thk, e_.master.M(col::Thickness, s));
        WriteResultReal(e_, height, e_.master.M(cells::cylinder::RingHeight, s));
        WriteResultReal(e_, od, e_.master.M(col::OD, s));
    }

    // A ring set of a unit without a tube bundle: the count of its two slots that have a
    // material, and the sizes of the first of them that has one.
    void ringSet(long a, long b, std::string_view number, std::string_view thk,
                 std::string_view height, std::string_view od) {
        const bool hasA = e_.master.M(col::Material, a) > 0.f, hasB = e_.master.M(col::Material, b) > 0.f;
        const int count = int(hasA) + int(hasB);
        if (count == 0) return;
        const long s = hasA ? a : b;
        WriteResultReal(e_, number, static_cast<float>(count));
        WriteResultReal(e_, thk, e_.master.M(col::Thickness, s));
        WriteResultReal(e_, height, e_.master.M(cells::cylinder::RingHeight, s));
        WriteResultReal(e_, od, e_.master.M(col::OD, s));
    }

    void resultKeys() {
        ringKeys(slot::ShellRings, "StiffRingNumber", "StiffRingThk", "StiffRingHeight",
                 "StiffRingOD");
        if (!noBundle()) {
            ringKeys(slot::KettleRings, "StiffRingNumberKLC", "StiffRingThkKLC",
                     "StiffRingHeightKLC", "StiffRingODKLC");
            WriteResultReal(e_, "TubeProjFrTsh", e_.master.M(cells::bundle::TubeProjFront));
            WriteResultReal(e_, "TubeProjReTsh", e_.master.M(cells::bundle::TubeProjRear));
            WriteResultReal(e_, "TubShTubeHoleDiam", e_.master.M(cells::bundle::TubeHoleDiameter));
            return;
        }
        ringSet(slot::NoBundleFirstRings, slot::NoBundleFirstRingsElse, "StiffRingNumberKLC",
                "StiffRingThkKLC", "StiffRingHeightKLC", "StiffRingODKLC");
        ringSet(slot::NoBundleSecondRings, slot::NoBundleSecondRingsElse, "StiffRingNumber2",
                "StiffRingThk2", "StiffRingHeight2", "StiffRingOD2");
    }

    Engine& e_;
    const OutputSteps& s_;
    long family_ = 0;
    bool unitSystemChanged_ = false;
    std::array<float, in::kHandbackGeometry.size()> geometry_{};
};

}  // namespace

void runOutputSection(Engine& e, const OutputSteps& steps) {
    OutputSection(e, steps).run();
}

void V_vmain2(Engine& e) {
    runOutputSection(e, defaultOutputSteps());
}

}  // namespace kalvo
