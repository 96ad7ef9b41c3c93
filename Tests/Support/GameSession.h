#pragma once
// The game's shared services as a day or a menu finds them, over a headless host: the repository's assets on the
// game's search paths, and a saved game in a folder of its own. Its end drops every scene and game singleton, so
// the next session starts clean and nothing reaches the player's own saved game.

#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"
#include "Tests/Support/ImageFiles.h"

class LoadableScene;
class PlayerState;

namespace engine::testing {

class HeadlessHost;

class GameSession {
public:
    /// The store is "progress.json" in `dataDir`, or in a new temporary folder when `dataDir` is empty. The player
    /// state starts new (day 0, the starting balances) and is not read from the store.
    explicit GameSession(HeadlessHost& host, const std::string& dataDir = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    PlayerState& player() const;
    /// Runs a loading screen that leads to `next` as the first scene, then frames of 1/60 s until `next` has the
    /// screen and its fade in has ended; false when that takes more than `limit` seconds.
    bool enterThroughLoading(Ref<LoadableScene> next, float limit = 5);
    /// The interstitial slots asked of the shell so far, in order.
    std::vector<int> interstitials() const;
    /// Frames of 1/60 s until no scene change is under way; false when one still is after `limit` seconds.
    bool settle(float limit = 5);
    /// The folder that holds the store.
    const std::string& dataDir() const { return dataDir_; }
    /// The store's file.
    std::string storePath() const { return dataDir_ + "/progress.json"; }

private:
    HeadlessHost& host_;
    std::optional<TemporaryFolder> temporary_;
    std::string dataDir_;
};

}  // namespace engine::testing
