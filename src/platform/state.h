#pragma once
// The platform stand-ins the engine calls: host services, message bridge, page layer,
// material libraries, rich-text report library, input dialogs, console answers and the tube
// layout component, and a property source that tests put in place of the material
// dispatcher. They belong to the process, not to a run: the Engine keeps them across runs. A
// host or a test installs its own; installing none (a null pointer) puts the default back.

#include "platform/consoleanswers/consoleanswers.h"
#include "platform/messagebridge/messagebridge.h"
#include "platform/hostservices/hostservices.h"
#include "platform/matlibs/asme.h"
#include "platform/richtext/richtext.h"
#include "platform/pagelayer/pagelayer.h"
#include "platform/propsource/propsource.h"
#include "platform/dialogs/dialogs.h"
#include "platform/matlibs/jis.h"
#include "platform/matlibs/en.h"
#include "platform/tubelayout/tubelayout.h"
#include "platform/analysisserver/analysisserver.h"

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
    RichTextLibrary& mireth() const { return *mireth_; }
    // Null: the engine's own material dispatcher answers property requests.
    PropertySource* propertySource() const { return propSource_; }
    // Null: the engine's own ASME and EN libraries over this project's databanks (the
    // materials area answers for them).
    Korlind* korlind() const { return korlind_; }
    Tallind* tallind() const { return tallind_; }
    Sevrind& sevrind() const { return *sevrind_; }
    Quellor& quellor() const { return *quellor_; }
    ConsoleAnswers& answers() const { return *answers_; }
    TubeLayoutLocator& tubeLayout() const { return *tubeLayout_; }
    // The expansion joint's outside analysis server; by default none can be created.
    AnalysisServerFactory& analysisServers() const { return *analysisServers_; }

    void setBridge(MessageBridge* b) { bridge_ = b; }
    void setPages(PageLayer* p) { pages_ = p ? p : &noPages_; }
    void setMireth(RichTextLibrary* r) { mireth_ = r ? r : &noMireth_; }
    void setPropertySource(PropertySource* p) { propSource_ = p; }
    void setKorlind(Korlind* k) { korlind_ = k; }
    void setTallind(Tallind* t) { tallind_ = t; }
    void setSevrind(Sevrind* s) { sevrind_ = s ? s : &noSevrind_; }
    void setQuellor(Quellor* q) { quellor_ = q ? q : &batchQuellor_; }
    void setAnswers(ConsoleAnswers* a) { answers_ = a ? a : &noAnswers_; }
    void setTubeLayout(TubeLayoutLocator* t) { tubeLayout_ = t ? t : &noTubeLayout_; }
    void setAnalysisServers(AnalysisServerFactory* f) {
        analysisServers_ = f ? f : &noAnalysisServers_;
    }

  private:
    NoPageLayer noPages_;
    NoRichText noMireth_;
    NoSevrind noSevrind_;
    BatchQuellor batchQuellor_;
    NoConsoleAnswers noAnswers_;
    NoTubeLayoutLocator noTubeLayout_;
    MessageBridge* bridge_ = nullptr;
    PageLayer* pages_ = &noPages_;
    RichTextLibrary* mireth_ = &noMireth_;
    PropertySource* propSource_ = nullptr;
    Korlind* korlind_ = nullptr;
    Tallind* tallind_ = nullptr;
    Sevrind* sevrind_ = &noSevrind_;
    Quellor* quellor_ = &batchQuellor_;
    ConsoleAnswers* answers_ = &noAnswers_;
    TubeLayoutLocator* tubeLayout_ = &noTubeLayout_;
    NoAnalysisServerFactory noAnalysisServers_;
    AnalysisServerFactory* analysisServers_ = &noAnalysisServers_;
};

}  // namespace kalvo
