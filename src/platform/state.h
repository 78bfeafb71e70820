#pragma once
// The platform stand-ins the engine calls: host services, message bridge, page layer,
// material libraries, input dialogs and console answers. They belong to the process, not
// to a run: the Engine keeps them across runs. A host or a test installs its own;
// installing none (a null pointer) puts the default back.

#include "platform/answers/answers.h"
#include "platform/bridge/bridge.h"
#include "platform/host/pandro.h"
#include "platform/korlind/korlind.h"
#include "platform/pages/pages.h"
#include "platform/quellor/quellor.h"
#include "platform/sevrind/sevrind.h"
#include "platform/tallind/tallind.h"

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
    // Null: the engine's own ASME and EN libraries over this project's databanks (the
    // materials area answers for them).
    Korlind* korlind() const { return korlind_; }
    Tallind* tallind() const { return tallind_; }
    Sevrind& sevrind() const { return *sevrind_; }
    Quellor& quellor() const { return *quellor_; }
    ConsoleAnswers& answers() const { return *answers_; }

    void setBridge(MessageBridge* b) { bridge_ = b; }
    void setPages(PageLayer* p) { pages_ = p ? p : &noPages_; }
    void setKorlind(Korlind* k) { korlind_ = k; }
    void setTallind(Tallind* t) { tallind_ = t; }
    void setSevrind(Sevrind* s) { sevrind_ = s ? s : &noSevrind_; }
    void setQuellor(Quellor* q) { quellor_ = q ? q : &batchQuellor_; }
    void setAnswers(ConsoleAnswers* a) { answers_ = a ? a : &noAnswers_; }

  private:
    NoPageLayer noPages_;
    NoSevrind noSevrind_;
    BatchQuellor batchQuellor_;
    NoConsoleAnswers noAnswers_;
    MessageBridge* bridge_ = nullptr;
    PageLayer* pages_ = &noPages_;
    Korlind* korlind_ = nullptr;
    Tallind* tallind_ = nullptr;
    Sevrind* sevrind_ = &noSevrind_;
    Quellor* quellor_ = &batchQuellor_;
    ConsoleAnswers* answers_ = &noAnswers_;
};

}  // namespace kalvo
