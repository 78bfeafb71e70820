#pragma once
// A message bridge that keeps the progress messages and can act on one of them (a test
// reaches the engine from inside a run this way).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messagebridge/messagebridge.h"

namespace kalvo::test {

struct RecordingBridge final : MessageBridge {
    std::vector<std::string> messages;
    std::function<void(std::string_view)> onMessage;  // called after the message is kept

    int writeMessage(std::string_view text) override {
        messages.emplace_back(text);
        if (onMessage) onMessage(text);
        return 0;
    }
};

}  // namespace kalvo::test
