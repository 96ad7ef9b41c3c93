#pragma once
// The way between days as a player walks it: a start of the application, the story, the title menu and its
// settings panel, into the shop and out of it.

#include <memory>
#include <string>

#include "Tests/Playtest/Driver.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"

class GameApplication;
class MainMenuScene;
class PlayingScene;
class UpgradeScene;

namespace playtest {

class Watchdog;

/// How the opening story is left: by watching it to its end, by "SKIP >>", or by the back key.
enum class StoryExit { WATCH, SKIP, BACK };

/// One start of the application over a data folder, as on a device: a headless host, the game's services over
/// the saved game found in the folder, the application's own launch (which seeds the one random generator; the
/// playtest seeds it again at once, so that a run repeats), and a driver for the fingers. Its end is the end of
/// the process for the game: the next start reads only what was saved.
class Launch {
public:
    Launch(GameApplication& application, const Watchdog& watchdog, const std::string& dataDir, long seed);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    Driver& driver() { return *driver_; }

    /// The intro and the story, left as asked; then the title menu.
    MainMenuScene& throughStory(StoryExit exit);
    /// The play button of the title menu: the first day on a new game, the shop otherwise.
    void play(MainMenuScene& title);
    /// Frames until the shop, or a played day, has the screen after the loading screen.
    UpgradeScene& awaitShop();
    PlayingScene& awaitDay();
    /// Back to the title menu from the shop's exit button.
    MainMenuScene& leaveShop(UpgradeScene& shop);
    /// The settings panel's reset, both questions answered yes (after a first try answered no by the back key),
    /// and the note seen out; then the panel closed by the back key.
    void resetFromSettings(MainMenuScene& title);
    /// The back key on the title menu, and yes to the exit dialog: the application must end.
    void exitGame(MainMenuScene& title);

private:
    std::unique_ptr<engine::testing::HeadlessHost> host_;
    std::unique_ptr<engine::testing::GameSession> session_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace playtest
