#pragma once
// The shell's side of the message bridge on a desktop. There is no ad network, store or leaderboard here: no
// banner ever becomes available, a request for more games is answered that they could not be loaded (so the game
// shows its own panel), web addresses open in the desktop's browser, and everything else is only logged.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ports/ShellPort.h"

namespace desktop {

/// True for an http or https address with a host and no spaces or control characters: the only kind the shell
/// hands to the browser.
bool isWebAddress(std::string_view url);

class DesktopShell : public engine::ShellPort {
public:
    /// Starts a program from an argument vector (never through a shell); false when it could not start.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// Opens addresses with the desktop's opener, or with the given launcher (tests).
    explicit DesktopShell(Launcher launcher = {});
    ~DesktopShell() override;

    void send(const std::string& json) override;

    /// Hands the replies queued since the last call to the bridge, as a phone's shell answers on a later frame.
    void deliverReplies();

private:
    void openURL(const std::string& url);

    Launcher launcher_;
    std::vector<std::string> replies_;
};

}  // namespace desktop
