#pragma once
// A player of one played day who only touches the screen.

#include <cstddef>
#include <cstdint>

#include "Engine/core/Geometry.h"
#include "Tests/Playtest/Tour.h"

namespace engine {
class Node;
namespace testing {
class HeadlessHost;
}
}  // namespace engine
class PlayingScene;
class VirtualJoystick;

namespace playtest {

/// Reads the battle as a player sees and hears it and answers with fingers on the HUD, as a host delivers them: it
/// takes both sticks once they show, which starts the waves; a fighter then guards the fortress from his post,
/// steps back at full speed from a monster that comes close, keeps the shoot stick on the monster nearest the hero
/// (on the boss once it fights), refills the mana when it runs low and casts the next slot's spell at the
/// fortress's nearest threat whenever the mana covers it, at most every 3 s. While a boss fights, each spell goes
/// where it counts: a heal when the hero or the fortress runs low, a guard when the boss is heard charging a slash
/// or a lightning strike, the gun's buffs together, the strikes on the crowd nearest the fortress. An idler takes
/// the sticks once and then stands still. Dialogues are tapped on and a guided tour followed (a walk, a cast, a
/// refill) by the tour guide: the driver's, when the player is given it, else one of the player's own.
class DayPlayer {
public:
    enum class Style { FIGHT, IDLE };

    DayPlayer(engine::testing::HeadlessHost& host, Style style, TourGuide* tour = nullptr)
        : host_(&host), style_(style), tour_(tour) {}

    /// This frame's fingers; dt is the frame's length, seconds.
    void act(PlayingScene& scene, float dt);
    /// Lifts every finger, before a panel is used or the scene changes.
    void lift();
    /// Whether both sticks have been taken since the day began, which lets the waves come.
    bool wavesStarted() const { return movedOnce_ && shotOnce_; }
    /// Crystals a refill must leave in hand (savings for the shop); 0 by default.
    void setCrystalReserve(int crystals) { crystalReserve_ = crystals; }
    /// Mana refills bought so far.
    int refills() const { return refills_; }
    /// The boss's HP when last seen, or -1 while no boss has come; seconds played when the hero fell, or -1.
    int bossHp() const { return bossHp_; }
    float heroFellAt() const { return heroFellAt_; }

    /// A finger down and up on the middle of a node.
    static void tapNode(engine::testing::HeadlessHost& host, const engine::Node* node);
    /// The middle of a node, in screen points.
    static engine::Vec2 centreOf(const engine::Node* node);

private:
    /// One finger on a stick: down on the stick's home, then held at `direction` (a unit vector or shorter) times
    /// `push` stick radii from the stick's centre; a zero direction lifts it.
    struct StickFinger {
        int id;
        bool down = false;
    };
    void hold(StickFinger& finger, VirtualJoystick* stick, engine::Vec2 direction, float push);
    /// The slot whose spell this moment wants, or -1 (setting the target of a strike): on an ordinary day the next
    /// slot's once the mana covers it; while a boss fights a heal for the hero or the fortress running low, a guard
    /// against the slash or the lightning heard charging, the gun's two buffs together, else a strike on the crowd
    /// nearest the fortress.
    int chooseSpell(PlayingScene& scene);
    /// Presses the slot's button and drags its spell onto the target (an instant spell takes effect at the press).
    void castNow(PlayingScene& scene);
    /// Listens for the boss's slash and lightning charging, the cue for a guard.
    void listen(float dt);
    void refillWhenLow(PlayingScene& scene);

    engine::testing::HeadlessHost* host_;
    Style style_;
    /// The tour guide in charge: the driver's, or the player's own.
    TourGuide& guide() { return tour_ ? *tour_ : ownGuide_; }
    TourGuide* tour_;
    TourGuide ownGuide_;
    StickFinger move_{1};
    StickFinger shoot_{2};
    /// The spell finger's steps: pressed on a button, then moved onto the target, then lifted there.
    int spellStep_ = 0;
    int spellSlot_ = 0;
    engine::Vec2 spellTarget_;
    float sinceSpell_ = 0;  ///< seconds
    /// Seconds since the boss was last heard charging a slash or a lightning strike; effects heard so far.
    float sinceCharge_ = 1e9f;
    size_t heard_ = SIZE_MAX;
    /// The slot whose turn it is among the strikes.
    int nextSlot_ = 0;
    /// The slot to cast right after this one (the second of the gun's buffs), or -1.
    int followUp_ = -1;
    float sinceRefill_ = 0;  ///< seconds
    bool movedOnce_ = false;
    bool shotOnce_ = false;
    int refills_ = 0;
    int crystalReserve_ = 0;
    int bossHp_ = -1;
    float played_ = 0;       ///< seconds
    float heroFellAt_ = -1;  ///< seconds
};

}  // namespace playtest
