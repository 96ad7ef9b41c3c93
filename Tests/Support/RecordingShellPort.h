#pragma once
// A shell that answers nothing by itself: it keeps the game's messages and lets a test send replies.

#include <string>
#include <vector>

#include "Engine/bridge/Bridge.h"
#include "Engine/ports/ShellPort.h"

namespace engine::testing {

/// Records every message the game sends, both as sent and read back, and hands replies to the bridge.
class RecordingShellPort : public ShellPort {
public:
    /// The texts as sent, in order.
    std::vector<std::string> sent;
    /// The same messages read back.
    std::vector<engine::Message> messages;

    void send(const std::string& json) override;

    /// The names of the messages sent, in order.
    std::vector<std::string> names() const;
    /// The last message with this name, or null.
    const engine::Message* last(const std::string& name) const;
    /// Sends a reply from the shell, as the shell's own text, to the bridge (the singleton's by default).
    void reply(const std::string& name, const ValueMap& params = {});
    void replyText(const std::string& json);
    void clear();

    Bridge* bridge = nullptr;
};

}  // namespace engine::testing
