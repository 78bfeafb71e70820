#pragma once
// The Engine aggregate: every block of the calculation lives in one object, one state
// struct per subsystem. Routines that need state take Engine& as their first argument.

#include <memory>
#include <new>

#include "materials/materials_state.h"
#include "platform/pandro.h"
#include "report/report_state.h"
#include "report/results.h"
#include "run/compstore.h"
#include "run/filelayer.h"
#include "run/input_stores.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/rdfree.h"
#include "run/run_state.h"

namespace kalvo {

struct Engine {
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The host's services: handed over by the host, kept across runs.
    Pandro host;

    RunState run;              // run control block, paths, trace control
    MasterArray master;        // per-component calculation variables, M(col, slot)
    FileState files;           // file layer: unit table, open files, language code
    InputState input;          // input cells and texts of the job file, curve sets
    StoreState store;          // component store (scratch unit 53)
    MessageState messages;     // message poster
    MawpState mawp;            // pressure results store
    ResultsState results;      // results file
    ReportState report;        // report composition
    MaterialsState materials;  // material property dispatcher
    FreeReaderState freeReader;  // free-format field reader: unit slots and repeats

    // Brings every block back to its state at load, so that no run sees anything of the
    // run before it. The host services are the host's and stay.
    void beginRun();
};

// Every member of Engine is rebuilt, so a block added later is cleared without anyone
// remembering to list it here. Engine is always a complete object of its own (made with
// std::make_unique), so the new object takes the old one's place transparently.
inline void Engine::beginRun() {
    const Pandro keep = host;
    Engine* self = this;
    std::destroy_at(self);
    std::construct_at(self);
    self->host = keep;
}

}  // namespace kalvo
