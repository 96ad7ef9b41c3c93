#include "Tests/Playtest/DayPlayer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Controller/GameWorldController.h"
#include "Engine/graphics/Sprite.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Items/Magic.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Library/VirtualJoystick.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "Tests/Playtest/Tour.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameWorldLayer.h"
#include "View/Playing/PlayingScene.h"

namespace playtest {

namespace {

/// Metres within which the hero steps back from a monster, and within which he counts as at his post.
constexpr float CLOSE_DISTANCE = 2.5f;
constexpr float POST_DISTANCE = 0.8f;
/// Where the hero waits, from the fortress's centre, metres.
constexpr engine::Vec2 POST_OFFSET{0, -2.5f};
/// Seconds at least between two casts, and between looks at the mana.
constexpr float SPELL_INTERVAL = 3.0f;
constexpr float REFILL_INTERVAL = 5.0f;
/// Seconds between tries of what the tour asks for, a cast or a refill.
constexpr float TOUR_INTERVAL = 1.0f;
/// The share of full mana under which a refill is bought.
constexpr float LOW_MANA = 0.3f;
/// How far the knob is pushed, as a share of the stick's radius; running from the boss or stepping back from a
/// monster, the finger goes past the stick's rim, for the hero's full speed: at the usual push he is slower than the
/// boss and no quicker than the trolly.
constexpr float PUSH = 0.8f;
constexpr float RIM_PUSH = 1.2f;
/// A push too small to move anyone, for taking a stick without steering.
constexpr engine::Vec2 TOUCH_ONLY{0.01f, 0};
constexpr int SPELL_FINGER = 3;
constexpr int TAP_FINGER = 4;

/// Metres from the boss within which the hero runs from it, and from a lightning mark within which he leaves it.
constexpr float BOSS_KEEP_OFF = 4.5f;
constexpr float MARK_KEEP_OFF = 2.3f;
/// Metres from the world's edge at which the hero, running, turns back towards the middle.
constexpr float EDGE_MARGIN = 3.0f;

/// The shares of full HP under which the hero and the fortress want a heal.
constexpr float LOW_HERO_HP = 0.4f;
constexpr float LOW_FORTRESS_HP = 0.5f;
/// Seconds after the boss is heard charging within which a guard still comes before the blow.
constexpr float CHARGE_HEARD = 0.5f;
/// Metres past the fortress's nearest monster within which the crowd a strike aims at stands, and the reach of a
/// strike that covers the whole screen (its aim does not matter).
constexpr float CROWD_DEPTH = 4.0f;
constexpr float SCREEN_STRIKE_REACH = 3.0f;

/// What a spell is for.
enum class Use { STRIKE, HEAL, GUARD, BUFF };

Use useOf(int type) {
    switch (type) {
        case MAGIC_TYPE_HEAL:
            return Use::HEAL;
        case MAGIC_TYPE_GUARD:
            return Use::GUARD;
        case MAGIC_TYPE_RAPID_FIRE:
        case MAGIC_TYPE_AMPLIFY_DAMAGE:
            return Use::BUFF;
        default:
            return Use::STRIKE;
    }
}

/// The boss while it fights, or null.
Monster* fightingBoss(GameWorld& world) {
    for (const engine::Ref<Monster>& monster : world.getMonsters()) {
        if (monster->getType() == MONSTER_TYPE_JACKY && !monster->getDead() && !monster->getIgnored())
            return monster.get();
    }
    return nullptr;
}

/// The lightning mark on the battlefield nearest a point, metres, if any is within `reach`.
bool nearestMark(const engine::Node& battlefield, engine::Vec2 point, float reach, engine::Vec2& mark) {
    const engine::SpriteFrame* circle = ResourceList::getInstance()->monsterBossLightningCircle();
    bool found = false;
    for (const engine::Ref<engine::Node>& child : battlefield.getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        if (!sprite || !circle || sprite->getSpriteFrame() != circle) continue;
        const engine::Vec2 at = sprite->getPosition();
        const engine::Vec2 metres(at.x / constants::PTM_RATIO,
                                  at.y / (constants::PTM_RATIO * constants::HEIGHT_SCALING));
        if (metres.distance(point) < reach) {
            reach = metres.distance(point);
            mark = metres;
            found = true;
        }
    }
    return found;
}

/// Running from `danger`, sideways as much as away so that the hero circles it, on the side that keeps him
/// nearer `home`, and straight for home when the world's edge is near.
engine::Vec2 runFrom(engine::Vec2 hero, engine::Vec2 danger, engine::Vec2 home) {
    engine::Vec2 away = hero - danger;
    away = away.length() > 0 ? away.normalized() : engine::Vec2{1, 0};
    const engine::Vec2 inwards = (home - hero).normalized();
    const engine::Vec2 left = away + engine::Vec2{-away.y, away.x};
    const engine::Vec2 right = away + engine::Vec2{away.y, -away.x};
    engine::Vec2 run = left.dot(inwards) > right.dot(inwards) ? left : right;
    if (hero.x < EDGE_MARGIN || hero.y < EDGE_MARGIN || hero.x > constants::WORLD_WIDTH - EDGE_MARGIN ||
        hero.y > constants::WORLD_HEIGHT - EDGE_MARGIN) {
        run = run.normalized() + inwards * 2;
    }
    return run.normalized();
}

/// The living monster nearest a point, or null.
Monster* nearestMonster(GameWorld& world, engine::Vec2 point) {
    Monster* best = nullptr;
    float bestDistance = 0;
    for (const engine::Ref<Monster>& monster : world.getMonsters()) {
        if (monster->getDead() || monster->getIgnored()) continue;
        const float d = monster->getPositionInVec2().distance(point);
        if (!best || d < bestDistance) {
            best = monster.get();
            bestDistance = d;
        }
    }
    return best;
}

/// The middle of the crowd nearest the fortress: of the monsters within CROWD_DEPTH of the fortress's nearest
/// one, the one with the most others within `reach`, the nearer the fortress on a tie; none when no monster lives.
std::optional<engine::Vec2> crowdNear(GameWorld& world, engine::Vec2 fortress, float reach) {
    const Monster* first = nearestMonster(world, fortress);
    if (!first) return std::nullopt;
    const float depth = first->getPositionInVec2().distance(fortress) + CROWD_DEPTH;
    std::vector<engine::Vec2> near;
    for (const engine::Ref<Monster>& monster : world.getMonsters()) {
        if (monster->getDead() || monster->getIgnored()) continue;
        if (monster->getPositionInVec2().distance(fortress) <= depth) near.push_back(monster->getPositionInVec2());
    }
    engine::Vec2 best = first->getPositionInVec2();
    size_t bestCount = 0;
    for (const engine::Vec2 at : near) {
        size_t count = 0;
        for (const engine::Vec2 other : near) count += other.distance(at) <= reach ? 1 : 0;
        if (count > bestCount || (count == bestCount && at.distance(fortress) < best.distance(fortress))) {
            best = at;
            bestCount = count;
        }
    }
    return best;
}

/// A unit direction towards `goal`, or none once within `reach` of it.
engine::Vec2 towards(engine::Vec2 from, engine::Vec2 goal, float reach) {
    const engine::Vec2 d = goal - from;
    return d.length() > reach ? d.normalized() : engine::Vec2{};
}

}  // namespace

engine::Vec2 DayPlayer::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void DayPlayer::tapNode(engine::testing::HeadlessHost& host, const engine::Node* node) {
    if (node) host.tap(centreOf(node), TAP_FINGER);
}

void DayPlayer::lift() {
    for (StickFinger* finger : {&move_, &shoot_}) {
        if (finger->down) host_->touchUp(finger->id, {});
        finger->down = false;
    }
    if (spellStep_ != 0) host_->touchUp(SPELL_FINGER, spellTarget_);
    spellStep_ = 0;
}

void DayPlayer::hold(StickFinger& finger, VirtualJoystick* stick, engine::Vec2 direction, float push) {
    const engine::Vec2 centre = stick->getParent()->convertToWorldSpace(stick->getPosition());
    if (finger.down && !stick->getControlling()) {
        // The stick let the finger go (switched off, or the finger was cancelled): take it up again.
        host_->touchUp(finger.id, centre);
        finger.down = false;
    }
    if (direction == engine::Vec2{} || !stick->getEnabled() || !stick->isRunning()) {
        if (finger.down) host_->touchUp(finger.id, centre);
        finger.down = false;
        return;
    }
    if (!finger.down) {
        // A floating stick is taken anywhere in its box, and its base drifts after a finger held past its rim, out
        // of the box too: the finger goes down on the base's nearest point in the box, never on a button beside it.
        engine::Vec2 at = stick->getPosition();
        if (stick->getFloating()) {
            const engine::Rect& box = stick->getBoundaryBox();
            const float r = stick->getRadius();
            at.x = std::max(box.minX() + r, std::min(at.x, box.maxX() - r));
            at.y = std::max(box.minY() + r, std::min(at.y, box.maxY() - r));
        }
        host_->touchDown(finger.id, stick->getParent()->convertToWorldSpace(at));
        finger.down = stick->getControlling();
        (&finger == &move_ ? movedOnce_ : shotOnce_) |= finger.down;
        return;
    }
    host_->touchMove(finger.id, centre + direction * (stick->getRadius() * push));
}

void DayPlayer::act(PlayingScene& scene, float dt) {
    GameWorldController* controller = scene.getController();
    GameWorld* world = controller ? controller->getGameWorld() : nullptr;
    GameControlLayer* hud = scene.getControlLayer();
    if (!world || !hud || !world->getAsep() || !world->getFortress()) return;
    sinceSpell_ += dt;
    sinceRefill_ += dt;
    // Under a driver, its guide taps the dialogues of every screen; a player on its own taps them itself.
    if (!tour_) ownGuide_.act(*host_, dt);

    if (style_ == Style::IDLE) {
        // Both sticks once, so the waves come; then hands off.
        hold(move_, hud->getMoveJoystick(), movedOnce_ ? engine::Vec2{} : TOUCH_ONLY, PUSH);
        hold(shoot_, hud->getShootJoystick(), shotOnce_ ? engine::Vec2{} : TOUCH_ONLY, PUSH);
        return;
    }

    Asep* hero = world->getAsep();
    played_ += dt;
    if (hero->getDead() && heroFellAt_ < 0) heroFellAt_ = played_;
    const engine::Vec2 heroAt = hero->getPositionInVec2();
    const engine::Vec2 fortressAt = world->getFortress()->getPositionInVec2();
    Monster* nearest = nearestMonster(*world, heroAt);

    // The hero guards his post before the fortress and steps back from a monster that comes too close.
    engine::Vec2 steer = towards(heroAt, fortressAt + POST_OFFSET, POST_DISTANCE);
    // Stepping back, he keeps to the side of his post, so that a chasing monster cannot pin him to the world's edge.
    float push = PUSH;
    if (nearest && nearest->getPositionInVec2().distance(heroAt) < CLOSE_DISTANCE) {
        steer = runFrom(heroAt, nearest->getPositionInVec2(), fortressAt + POST_OFFSET);
        push = RIM_PUSH;
    }
    if (const std::optional<engine::Vec2> walk = guide().walk(scene, dt)) {
        steer = *walk;
        push = PUSH;
    }
    engine::Vec2 aim = nearest ? (nearest->getPositionInVec2() - heroAt).normalized() : engine::Vec2{};
    if (const std::optional<engine::Vec2> shots = guide().aim(scene)) aim = *shots;
    // Against the boss: out of its lightning's marks first, then out of its reach, shooting it all the while.
    if (Monster* boss = fightingBoss(*world)) {
        bossHp_ = boss->getHp();
        const engine::Vec2 bossAt = boss->getPositionInVec2();
        // He circles it between his post and the middle of the world: room to run, and the fortress near.
        const engine::Vec2 middle{constants::WORLD_WIDTH / 2, constants::WORLD_HEIGHT / 2};
        const engine::Vec2 home = (fortressAt + POST_OFFSET + middle) / 2;
        engine::Vec2 mark;
        if (nearestMark(*scene.getWorldLayer(), heroAt, MARK_KEEP_OFF, mark)) {
            steer = runFrom(heroAt, mark, home);
            push = RIM_PUSH;
        } else if (bossAt.distance(heroAt) < BOSS_KEEP_OFF) {
            steer = runFrom(heroAt, bossAt, home);
            push = RIM_PUSH;
        }
        aim = (bossAt - heroAt).normalized();
    }
    if (hero->getDead()) steer = aim = {};
    hold(move_, hud->getMoveJoystick(), movedOnce_ || steer != engine::Vec2{} ? steer : TOUCH_ONLY, push);
    hold(shoot_, hud->getShootJoystick(), shotOnce_ || aim != engine::Vec2{} ? aim : TOUCH_ONLY, PUSH);

    listen(dt);
    if (spellStep_ != 0) {
        castNow(scene);
    } else if (const std::optional<engine::Vec2> marked = guide().spellTarget(scene)) {
        // The tour marks its own target, for the first slot's spell.
        if (sinceSpell_ >= TOUR_INTERVAL) {
            spellSlot_ = 0;
            spellTarget_ = scene.getWorldLayer()->convertToScreenCoordinate(*marked);
            castNow(scene);
        }
    } else if (const int slot = wavesStarted() ? chooseSpell(scene) : -1; slot >= 0) {
        spellSlot_ = slot;
        castNow(scene);
    }
    if (guide().wantsRefill(scene) && sinceRefill_ >= TOUR_INTERVAL) {
        sinceRefill_ = 0;
        tapNode(*host_, hud->getGemButton());
    } else if (sinceRefill_ >= REFILL_INTERVAL) {
        refillWhenLow(scene);
    }
}

void DayPlayer::listen(float dt) {
    const auto& effects = host_->audioPort().effects;
    // Only what is heard from this player's first frame on.
    if (heard_ == SIZE_MAX) heard_ = effects.size();
    const ResourceList& sounds = *ResourceList::getInstance();
    for (; heard_ < effects.size(); ++heard_) {
        const std::string& path = effects[heard_].path;
        if (path == sounds.monsterJackySlashCharge() || path == sounds.monsterJackyLightningCharge()) sinceCharge_ = 0;
    }
    sinceCharge_ += dt;
}

int DayPlayer::chooseSpell(PlayingScene& scene) {
    GameWorld& world = *scene.getController()->getGameWorld();
    const Euis& euis = *world.getEuis();
    const Asep& hero = *world.getAsep();
    const Fortress& fortress = *world.getFortress();
    const PlayerState& player = *PlayerState::getInstance();
    const bool bossFights = fightingBoss(world) != nullptr;
    const bool heroUp = !hero.getDead();

    if (followUp_ >= 0) {
        // The second buff right after the first, so that the two run together.
        const int slot = followUp_;
        followUp_ = -1;
        if (euis.canExecuteSkill(slot)) return slot;
    }
    if (!bossFights) {
        // Without a boss: the slots take their turns, the next one once the mana covers it, at the fortress's
        // nearest threat, at most every 3 s.
        const Monster* threat = nearestMonster(world, fortress.getPositionInVec2());
        for (int tries = 0; tries < GameControlLayer::SKILL_SLOTS; ++tries) {
            if (player.getMagicEquipped(nextSlot_) != PlayerState::EMPTY_SLOT) break;
            nextSlot_ = (nextSlot_ + 1) % GameControlLayer::SKILL_SLOTS;
        }
        const Magic* spell = euis.getSkill(nextSlot_);
        if (!threat || !spell || sinceSpell_ < SPELL_INTERVAL || euis.getMp() < spell->getManacost()) return -1;
        spellTarget_ = scene.getWorldLayer()->convertToScreenCoordinate(threat->getPositionInVec2());
        const int slot = nextSlot_;
        nextSlot_ = (nextSlot_ + 1) % GameControlLayer::SKILL_SLOTS;
        return slot;
    }
    int slotFor[4] = {-1, -1, -1, -1};
    int buffs[2] = {-1, -1}, buffCount = 0, buffMana = 0;
    for (int slot = 0; slot < GameControlLayer::SKILL_SLOTS; ++slot) {
        const int type = player.getMagicEquipped(slot);
        const Magic* spell = euis.getSkill(slot);
        if (type == PlayerState::EMPTY_SLOT || !spell) continue;
        const Use use = useOf(type);
        if (use == Use::BUFF) {
            buffs[buffCount++] = slot;
            buffMana += spell->getManacost();
        } else if (slotFor[int(use)] < 0) {
            slotFor[int(use)] = slot;
        }
    }
    const auto ready = [&](int slot) { return slot >= 0 && euis.canExecuteSkill(slot); };
    const int heal = slotFor[int(Use::HEAL)], guard = slotFor[int(Use::GUARD)];
    if (ready(heal) && ((heroUp && float(hero.getHp()) < LOW_HERO_HP * float(hero.getMaxHP())) ||
                        float(fortress.getHp()) < LOW_FORTRESS_HP * float(fortress.getMaxHP())))
        return heal;
    if (ready(guard) && heroUp && sinceCharge_ < CHARGE_HEARD) return guard;
    if (heroUp && buffCount > 0) {
        // On the boss the gun's buffs go together, once the mana pays for both; one by one while her whole mana
        // does not.
        if (buffMana > euis.getMaxMP()) {
            buffMana = 0;
            for (int i = 0; i < buffCount; ++i) {
                if (ready(buffs[i])) return buffs[i];
            }
        }
        bool allReady = buffMana > 0 && euis.getMp() >= buffMana;
        for (int i = 0; i < buffCount; ++i) allReady = allReady && ready(buffs[i]);
        if (allReady) {
            followUp_ = buffCount > 1 ? buffs[1] : -1;
            return buffs[0];
        }
    }
    if (sinceSpell_ < SPELL_INTERVAL || !nearestMonster(world, fortress.getPositionInVec2())) return -1;
    // The strikes take turns in slot order, each waiting for the mana that pays for it, so that a dear one is not
    // passed over for a cheap one, and leaving the buffs theirs; one still cooling down, or dearer than her whole
    // mana, passes its turn on.
    const int reserve = heroUp ? buffMana : 0;
    for (int tries = 0; tries < GameControlLayer::SKILL_SLOTS; ++tries) {
        const int slot = nextSlot_;
        const int type = player.getMagicEquipped(slot);
        const Magic* spell = euis.getSkill(slot);
        const bool takesTurn = type != PlayerState::EMPTY_SLOT && spell && useOf(type) == Use::STRIKE &&
                               spell->getCooldownTimer() <= 0 && spell->getManacost() <= euis.getMaxMP();
        if (!takesTurn) {
            nextSlot_ = (nextSlot_ + 1) % GameControlLayer::SKILL_SLOTS;
            continue;
        }
        if (euis.getMp() - spell->getManacost() < reserve || !ready(slot)) return -1;
        const auto* aimed = dynamic_cast<const AimedMagic*>(spell);
        const std::optional<engine::Vec2> crowd =
            crowdNear(world, fortress.getPositionInVec2(), aimed ? aimed->getRadius() : SCREEN_STRIKE_REACH);
        if (!crowd) return -1;
        spellTarget_ = scene.getWorldLayer()->convertToScreenCoordinate(*crowd);
        nextSlot_ = (nextSlot_ + 1) % GameControlLayer::SKILL_SLOTS;
        return slot;
    }
    return -1;
}

void DayPlayer::castNow(PlayingScene& scene) {
    GameControlLayer* hud = scene.getControlLayer();
    switch (spellStep_) {
        case 0: {
            const engine::Sprite* button = hud->getSkillButton(spellSlot_);
            if (!button) return;
            // An instant spell takes effect at the press; its finger then moves and lifts to no effect.
            if (useOf(PlayerState::getInstance()->getMagicEquipped(spellSlot_)) != Use::STRIKE)
                spellTarget_ = centreOf(button);
            host_->touchDown(SPELL_FINGER, centreOf(button));
            spellStep_ = 1;
            break;
        }
        case 1:
            host_->touchMove(SPELL_FINGER, spellTarget_);
            spellStep_ = 2;
            break;
        default:
            host_->touchUp(SPELL_FINGER, spellTarget_);
            spellStep_ = 0;
            sinceSpell_ = 0;
            break;
    }
}

void DayPlayer::refillWhenLow(PlayingScene& scene) {
    sinceRefill_ = 0;
    GameWorld* world = scene.getController()->getGameWorld();
    const Euis* euis = world->getEuis();
    const PlayerState& player = *PlayerState::getInstance();
    if (!euis || euis->getMp() >= euis->getMaxMP() * LOW_MANA) return;
    if (player.getGem() - world->getGemRequiredToRestoreMana() < crystalReserve_) return;
    const int before = player.getGem();
    tapNode(*host_, scene.getControlLayer()->getGemButton());
    if (player.getGem() < before) ++refills_;
}

}  // namespace playtest
