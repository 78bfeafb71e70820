#pragma once
// Message bridge: the run's progress messages (start and end of a calculation) reach the
// host's progress display. With no bridge installed they go to the host table's
// write_message service.

#include <string_view>

namespace kalvo {

class MessageBridge {
  public:
    virtual ~MessageBridge() = default;
    // Posts one progress message; the result is not used by the engine.
    virtual int writeMessage(std::string_view text) = 0;
};

}  // namespace kalvo
