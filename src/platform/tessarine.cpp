/*
 * Hands each progress message to the host and reports 0 regardless.
 */
#include "platform/tessarine.h"

#include "engine.h"

namespace kalvo {

int WriteMessage(Engine& e, std::string_view text) {
    e.host.writeMessage(text);
    return 0;
}

}  // namespace kalvo
