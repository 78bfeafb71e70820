#pragma once
// The Engine aggregate: every block of the calculation lives in one object, one state
// struct per area. Routines that need state take Engine& as their first argument. This
// header includes the areas' state headers only.

#include <memory>
#include <new>
#include <type_traits>

#include "components/walls/state.h"
// The tubesheet feedback option as the design reads it (below every area that reads it).
#include "extpress/state.h"
#include "flanges/state.h"
#include "input/state.h"
#include "materials/state.h"
#include "platform/state.h"
#include "report/state.h"
#include "run/state.h"
#include "shell/state.h"
// Summary results and the tubesheet values they read.
#include "report/summary/state.h"
#include "tubesheets/tema/state.h"
#include "tubesheets/uhx/state.h"
#include "tubesheets/ruvoz/state.h"
#include "tubesheets/ruvoz/report/state.h"
#include "tubesheets/uhx/report/state.h"
// The bundle steps and the saddle results the end-of-run and support summaries read.
#include "bundle/state.h"
#include "supports/state.h"
// The local-load factor routines.
#include "localloads/state.h"
// The bellows expansion joint.
#include "expjoints/state.h"
// The nozzle flanges.
#include "nozzles/state.h"
// The host utilities' text screen.
#include "hostui/state.h"
// Weights, MDMT, PWHT and pressure tests.
#include "closing/state.h"
// The component report writers of the detailed report.
#include "component_report/state.h"

namespace kalvo {

struct Engine {
    // Cannot throw: beginRun() rebuilds the object in place, and a throw halfway would leave
    // no engine at all. Every block's constructor only fills its words.
    explicit Engine(std::unique_ptr<PlatformState> p = std::make_unique<PlatformState>()) noexcept
        : platformOwner_(std::move(p)), platform(*platformOwner_) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

  private:
    std::unique_ptr<PlatformState> platformOwner_;

  public:
    // The platform stand-ins (host services, message bridge, page layer, material library,
    // console answers): the process's, kept across runs.
    PlatformState& platform;

    RunState run;              // run control block, paths, trace control
    MasterArray master;        // per-component calculation variables, M(col, slot)
    FileState files;           // file layer: unit table, open files, language code
    InputState input;          // input cells and texts of the job file, curve sets
    StoreState store;          // component store (scratch unit 53)
    MessageState messages;     // message poster
    MawpState mawp;            // pressure results store
    ResultsState results;      // results file
    LineIoState lineio;        // carriage controls of the console line output
    FreeReaderState freeReader;  // free-format field reader: unit slots and repeats
    ReportState report;        // report composition
    MaterialsState materials;  // material property dispatcher
    ChangeCodeState changeCodes;  // change-code interpreter: include state, page
    BodyFlangeAssignState bodyFlanges;  // body flange assignment: values carried between flanges
    WallState walls;           // work values of the cylinder, head and cover wall designs
    ShellState shell;          // what the shell-side, head-side and kettle steps keep
    CompMatList compMatList{};  // per component, the material its design actually used
    // The per-tubesheet pairs that the body-flange calculation and the tubesheet designs and
    // analyses fill and read.
    TshPairs tshPairs;
    // What the tubesheet results ask of the run's design (the tubesheet drivers, the driver,
    // the UHX set-ups and the cylinder assignment read input 147 through it).
    TshFeedback tshFeedback;
    // Summary results and the tubesheet values they read.
    SummaryState summary;      // what the summary exporters hand on within a run
    TubesheetState tubesheets;  // values the tubesheet drivers leave
    UhxState uhx;              // what the UHX tubesheet analyses keep within a run
    RuvozState ruvoz;          // what a RUVOZ-rule tubesheet design keeps while it runs
    TshReportState tshReport;  // the tubesheet report blocks: the joint pages' pairing
    UhxReportState uhxReport;  // the UHX tubesheet reports: page counters, the load set
    TubeLayout tubeLayout;     // the tube layout block: stored layout, layout results
    BundleState bundle;        // the bundle steps
    SupportsState supports;    // values the support steps leave
    FlangeState flanges;       // flange analysis choices and bolt-up results of the run
    LocalLoadsState localLoads;  // WRC 107 curve data and fitted values of the run
    NozzleState nozzles;       // hub values the nozzle flange step keeps per flange
    ExpJointState expjoints;   // bellows allowables, nozzle bellows arguments, fixed-unit operating cases
    // External pressure: the chart factors' record cache; the Division 2 material records.
    ExtPressState extpress;
    Div2Records div2;
    HostUiState hostui;  // the text screen of the host utilities
    ClosingState closing;  // what the closing steps keep within a run and leave for the report
    ComponentReportState componentReport;  // the component report: flange blocks and page state

    // Brings every block back to its state at load, so that no run sees anything of the
    // run before it. The platform stand-ins are the process's and stay.
    void beginRun();
};

static_assert(std::is_nothrow_constructible_v<Engine, std::unique_ptr<PlatformState>>,
              "beginRun() rebuilds the Engine in place: its constructor may not throw");

// Every member of Engine is rebuilt, so a block added later is cleared without anyone
// remembering to list it here. Engine is always a complete object of its own (made with
// std::make_unique), so the new object takes the old one's place transparently. The large
// blocks kept in zero pages (platform/memory/zero_paged.h: the tube grid, the case blocks of
// the UHX analyses, the Kelvin tables, the curve sets, the WRC 107 curve data) give their
// pages back and get fresh ones, which read as zero and take memory only where the new run
// writes: the rebuild writes no word of them.
inline void Engine::beginRun() {
    std::unique_ptr<PlatformState> keep = std::move(platformOwner_);
    Engine* self = this;
    std::destroy_at(self);
    std::construct_at(self, std::move(keep));
}

}  // namespace kalvo
