#pragma once
// One played day, from its first frame to the shop or the title menu.

#include <string>
#include <vector>

#include "Tests/Playtest/DayPlayer.h"

class PlayingScene;

namespace playtest {

class Driver;

/// What the player does with the day.
enum class Plan { FIGHT, IDLE, PAUSE, RETRY, QUIT };

/// The tally of one attempt at a day, as its line prints it.
struct Attempt {
    int day = 0;
    std::string outcome;  ///< "won", "lost", "quit" or "retried"
    int kills = 0, gold = 0, crystals = 0, spells = 0, refills = 0;
    float seconds = 0;
};

/// Plays the running day through by touch: attempt after attempt, each with its line, until the day is won (the
/// result panel's home button, and the next day must then be saved), lost more often than `attempts` allows
/// (the game-over panel's home button), or left by the plan; a lost day is retried from the game-over panel
/// before that. Every way out ends in the shop, but the last day won, whose final story ends in the title menu
/// with the finished game saved. Fails on a stall:
/// nothing in the day changing for `stall` seconds.
class DayRun {
public:
    DayRun(Driver& driver, Plan plan, int attempts, float stall, float limit);

    /// Plays the running day through; the last attempt's outcome.
    std::string run();
    /// Crystals the player's refills must leave in hand.
    void setCrystalReserve(int crystals) { crystalReserve_ = crystals; }
    /// Whether the day won was the last, and its final story led to the title menu.
    bool endingSeen() const { return endingSeen_; }
    /// Every attempt so far.
    const std::vector<Attempt>& attempts() const { return played_; }

private:
    /// Plays one attempt on the running day until a panel has the screen, the script leaves the day or the
    /// final story leaves it.
    std::string playAttempt(PlayingScene& scene);
    /// The scripted interruption of the plan, on the running day; empty to carry on playing.
    std::string interrupt(PlayingScene& scene);
    /// Frames until the scene is in `state` (a panel has arrived or gone); the failure when it takes too long.
    void awaitState(PlayingScene& scene, int state, const char* failure);
    /// Taps a button of a panel's menu.
    void press(const engine::Node* menu, int button, const char* what);
    /// Frames until a new playing scene has the screen and its fade in has ended.
    PlayingScene& awaitNewDay(const PlayingScene& old);
    /// Frames until the title menu has the screen after the final story, with the finished game saved.
    void awaitTitle();
    /// Frames until the shop has the screen (the title menu, when the first day was left unwon).
    void awaitShop(bool won);
    /// What changes while a day goes on; the same value for `stall` seconds is a stall.
    std::vector<long> signature(PlayingScene& scene) const;
    /// Where the hero, the fortress and the monsters stand, for a stall's report.
    std::string describe(PlayingScene& scene) const;
    void record(PlayingScene& scene, const std::string& outcome, float seconds);
    PlayingScene& running() const;
    DayPlayer freshPlayer() const;

    Driver& driver_;
    Plan plan_;
    int attempts_;
    float stall_, limit_;
    int day_ = 0;
    DayPlayer player_;
    bool interrupted_ = false;
    int spellsBefore_ = 0;
    int crystalReserve_ = 0;
    bool endingSeen_ = false;
    std::vector<Attempt> played_;
};

}  // namespace playtest
