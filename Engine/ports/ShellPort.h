#pragma once
// What a host gives the message bridge: the shell that shows ads, opens pages and keeps scores.

#include <string>

namespace engine {

/// Implemented by the desktop host's shell answers, or by the recording headless host.
class ShellPort {
public:
    virtual ~ShellPort() = default;
    /// One message from the game: a compact JSON object with "calling_method_name" and, when there are
    /// parameters, "calling_method_params". Replies come back through Bridge::receive.
    virtual void send(const std::string& json) = 0;
};

}  // namespace engine
