#pragma once
// The desktop host: it stands in for the phone and its shell. It opens the window, gives the layer its ports
// (drawing, sound, the shell's answers, the data folder), has the game made, and runs the frame loop with the
// phone's life cycle: losing focus or being minimised sends the game to the background, where no frames run.

#include <functional>
#include <string>

#include "Desktop/Options.h"

namespace desktop {

/// The folders the host was given or found.
struct HostFolders {
    std::string assets;  ///< holds images/
    std::string data;    ///< holds progress.json
};

class Host {
public:
    /// Makes the one engine::Application (the game's entry hook, or a test's).
    using MakeApplication = std::function<void()>;

    Host(Options options, HostFolders folders, MakeApplication makeApplication);

    /// Plays until the window is closed, the game ends or the process is asked to stop (SIGTERM); returns the
    /// process's exit status (0, or 1 with a logged reason when the game cannot start).
    int run();

private:
    Options options_;
    HostFolders folders_;
    MakeApplication makeApplication_;
};

/// The title of the window.
inline constexpr const char* kGameTitle = "Aurelvane: Sigil of Dawn";

}  // namespace desktop
