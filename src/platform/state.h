#pragma once
// The platform stand-ins the engine calls: host services, message bridge, page layer,
// material property library, rich-text report library, console answers and the tube layout
// component. They belong to the process, not to a run: the Engine keeps them across runs. A
// host or a test installs its own; installing none (a null pointer) puts the silent default
// back.

#include "platform/answers/answers.h"
#include "platform/bridge/bridge.h"
#include "platform/host/pandro.h"
#include "platform/matlib/matlib.h"
#include "platform/mireth/mireth.h"
#include "platform/pages/pages.h"
#include "platform/vandrel/vandrel.h"

namespace kalvo {

class PlatformState {
  public:
    PlatformState() = default;
    PlatformState(const PlatformState&) = delete;
    PlatformState& operator=(const PlatformState&) = delete;

    Pandro host;  // the host's services (kalvo_set_host)

    // Null: the host table's write_message service.
    MessageBridge* bridge() const { return bridge_; }
    PageLayer& pages() const { return *pages_; }
    MaterialLibrary& matlib() const { return *matlib_; }
    RichTextLibrary& mireth() const { return *mireth_; }
    ConsoleAnswers& answers() const { return *answers_; }
    TubeLayoutLocator& tubeLayout() const { return *tubeLayout_; }

    void setBridge(MessageBridge* b) { bridge_ = b; }
    void setPages(PageLayer* p) { pages_ = p ? p : &noPages_; }
    void setMatlib(MaterialLibrary* m) { matlib_ = m ? m : &noMatlib_; }
    void setMireth(RichTextLibrary* r) { mireth_ = r ? r : &noMireth_; }
    void setAnswers(ConsoleAnswers* a) { answers_ = a ? a : &noAnswers_; }
    void setTubeLayout(TubeLayoutLocator* t) { tubeLayout_ = t ? t : &noTubeLayout_; }

  private:
    NoPageLayer noPages_;
    NoMaterialLibrary noMatlib_;
    NoRichText noMireth_;
    NoConsoleAnswers noAnswers_;
    NoTubeLayoutLocator noTubeLayout_;
    MessageBridge* bridge_ = nullptr;
    PageLayer* pages_ = &noPages_;
    MaterialLibrary* matlib_ = &noMatlib_;
    RichTextLibrary* mireth_ = &noMireth_;
    ConsoleAnswers* answers_ = &noAnswers_;
    TubeLayoutLocator* tubeLayout_ = &noTubeLayout_;
};

}  // namespace kalvo
