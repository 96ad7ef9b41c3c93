/*
 * Holds the layouts of the nine monster views and plays the moves that some of them add: the
 * boxie's suicide and explosion, the cyclops's burst of shots, the boss's skills and ends. A move
 * starts its actions and returns at once; the game's part, where there is one, comes in as an
 * instant action and runs when the view reaches it. Frames are chosen by level index and by the
 * facing when the move starts, so a later turn does not change an animation already under way.
 */
#include "Entities/Monster/MonsterKindSprites.h"

#include "Entities/Monster/Monster.h"
#include "Entities/Monster/MonsterEffects.h"
#include "Entities/Monster/MonsterKinds.h"
#include "Extensions/Shake.h"
#include "Helper/Helper.h"
#include "Preferences/ResourceList.h"

using engine::Ref;
using engine::Sprite;
using engine::Vec2;

// body anchor, health bar at, its horizontal scale, shadow anchor, shadow scale, overlay anchor, overlay scale,
// legs, walks while attacking. (0.5, 0.5) is the default anchor.
const MonsterSpriteLayout Monster1Sprite::LAYOUT{{0.5f, 0.3f}, {0, 25}, 1, {0.5f, 0.5f}, 0.9f, {0.5f, 0.3f}, 0.7f};
const MonsterSpriteLayout Monster2Sprite::LAYOUT{{0.5f, 0.4f}, {0, 35}, 1, {0.5f, 0.5f}, 1.4f, {0.5f, 0.4f}, 1.0f};
const MonsterSpriteLayout Monster3Sprite::LAYOUT{{0.5f, 0.3f}, {0, 30}, 1, {0.5f, 0.8f}, 0.9f, {0.5f, 0.3f}, 0.7f};
const MonsterSpriteLayout Monster4Sprite::LAYOUT{{0.5f, 0.4f}, {0, 38}, 1, {0.5f, 0.55f}, 1.45f, {0.5f, 0.1f}, 0.7f};
// The eighth value gives this view legs; the ninth is left to its default.
const MonsterSpriteLayout Monster5Sprite::LAYOUT{{0.5f, 0.265f}, {0, 70},        1.65f, {0.5f, 0.8f},
                                                 1.8f,           {0.5f, 0.265f}, 1.5f,  true};
const MonsterSpriteLayout Monster6Sprite::LAYOUT{{0.5f, 0.4f}, {0, 36}, 1, {0.5f, 0.9f}, 1.0f, {0.5f, 0.15f}, 0.7f};
const MonsterSpriteLayout Monster7Sprite::LAYOUT{{0.5f, 0.3f}, {0, 40}, 1, {0.5f, 0.8f}, 0.9f, {0.5f, 0.15f}, 0.7f};
// The one row that sets both flags, so this view has legs and also walks while attacking.
const MonsterSpriteLayout Monster8Sprite::LAYOUT{{0.5f, 0.265f}, {0, 70}, 1.65f, {0.5f, 0.8f}, 2.2f,
                                                 {0.5f, 0.265f}, 1.5f,    true,  true};
const MonsterSpriteLayout Monster9Sprite::LAYOUT{{0.5f, 0.2f}, {0, 75}, 2.25f, {0.5f, 0.8f}, 1.4f, {0.5f, 0.2f}, 1.3f};

// ---- The boxie ------------------------------------------------------------------------------------------------

void Monster6Sprite::animateSuicide(Ref<engine::ActionInstant> then) {
    // The freeze and slow looks are ended first, before the body changes to its suicide frame.
    unfreeze();
    unslow();
    ResourceList* list = ResourceList::getInstance();
    const int level = monster_->getLevel();
    const int d = direction();
    body_->setSpriteFrame(list->monsterBoxieSuicideFrame(level, d));
    Ref<Sprite> white = Sprite::createWithSpriteFrame(list->monsterBoxieSuicideWhiteLayer(level, d));
    // Anchored at its lower left corner and left at the origin, the white layer lies exactly over
    // a body frame of the same size.
    white->setAnchorPoint({0, 0});
    white->setOpacity(0);
    body_->addChild(white);
    white->runAction(engine::fadeTo(0.5f, 255));
    // The shake lasts as long as the white layer's fade, 0.5 s, so then runs when the body has
    // turned fully white.
    body_->runAction(engine::sequence(Shake::create(0.5f, 2), then));
}

void Monster6Sprite::animateExplode(Ref<engine::ActionInstant> done) {
    playInParent(ResourceList::getInstance()->monsterBoxieExplosionAnim(), {0, 0});
    // Not chained to the explosion: done does not wait for that animation to end.
    runAction(done);
}

// ---- The cyclops ----------------------------------------------------------------------------------------------

bool Monster8Sprite::initWithMonster(Monster* monster) {
    // The base goes first, because the spark is attached to body_ right after it.
    if (!MonsterSpriteOf::initWithMonster(monster)) return false;
    Ref<Sprite> spark = Sprite::create();
    spark->setAnchorPoint({0.2f, 0.5f});
    body_->addChild(spark, 0);
    // A plain pointer: body_ owns the spark as its child, so it must not be used once the spark is
    // taken off the body.
    gunSpark_ = spark.get();
    return true;
}

void Monster8Sprite::update(float dt) {
    MonsterSprite::update(dt);
    // A dead or frozen cyclops keeps its spark where it last was, even if the facing changes.
    if (monster_->getDead() || frozen_) return;
    const int d = direction();
    gunSpark_->setPosition(CYCLOPS_GUN_SPARK_POSITION[d]);
    // Each facing step is 45 degrees, with facing 0 at 90: facing 6 gives 360, so 0, and facing 7
    // gives 405, so 45.
    gunSpark_->setRotation(static_cast<float>((d * 45 + 90) % 360));
    // Facing away (up-left, up, up-right), the muzzle is behind the body.
    body_->reorderChild(gunSpark_, d >= 3 && d <= 5 ? -1 : 1);
}

// Every shot gets its own sequence, and all of them run side by side on the body. With 3 shots and
// a delay of 0.2 s they fire at 0, 0.2 and 0.4 s. The counter must be at least 1, since the last
// shot's sequence is what gives the attack hold back.
void Monster8Sprite::animateAttack(Ref<engine::ActionInstant> shot) {
    auto& cyclops = static_cast<Monster8&>(*monster_);
    const int shots = cyclops.getBulletCounter();
    for (int k = 0; k < shots; ++k) {
        std::vector<engine::FiniteAction> steps{
            engine::delay(static_cast<float>(k) * cyclops.getBulletDelay()), engine::call([this] {
                gunSpark_->runAction(
                    engine::animate(ResourceList::getInstance()->monsterCyclopsGunSparkAnim(monster_->getLevel())));
            }),
            engine::dynamicRef<engine::FiniteTimeAction>(shot->clone())};
        if (k + 1 == shots) {
            steps.push_back(engine::call([this] {
                resetAnimationTimes();
                releaseAttackHold();
            }));
        }
        body_->runAction(engine::tagged(engine::sequence(std::move(steps)), TAG_ATTACK));
    }
    // Taken once for the whole burst, not once per shot, to match the single release.
    monster_->holdBody(Monster::BodyHold::Attack);
}

// ---- The boss -------------------------------------------------------------------------------------------------

namespace {

/// The puff the boss vanishes and comes back in.
const monster_effects::SmokePuff BOSS_PUFF{18, {15, 20}, 0.4f, 0.1f, {0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 0}};

/// A call that restarts a puff, which then either stays for another burst or goes once this one is over.
Ref<engine::ActionInstant> restart(Ref<engine::ParticleSystem> puff, bool removeAfter) {
    // The call captures the puff by reference count, which keeps it alive until the action itself
    // is gone. The removal flag is set before the restart so that it already holds for the burst
    // that begins.
    return engine::call([puff, removeAfter] {
        puff->setAutoRemoveOnFinish(removeAfter);
        puff->resetSystem();
    });
}

}  // namespace

void Monster9Sprite::animateSpawnMonsters(Ref<engine::ActionInstant> summon) {
    ResourceList* list = ResourceList::getInstance();
    // The summon comes after one full casting animation, whereas the lightning waits for three.
    body_->runAction(engine::tagged(
        engine::sequence(engine::animate(list->monsterBossCastingAnim(monster_->getLevel(), direction())), summon),
        TAG_ATTACK));
}

void Monster9Sprite::animateSuperSlash(Ref<engine::ActionInstant> slash) {
    ResourceList* list = ResourceList::getInstance();
    const int level = monster_->getLevel();
    const int d = direction();
    // The slash runs between the two animations, once the swing has ended and before the recovery
    // begins. Both use the same facing, so the recovery matches the swing.
    body_->runAction(engine::tagged(engine::sequence(engine::animate(list->monsterBossSlashAnim(level, d)), slash,
                                                     engine::animate(list->monsterBossAfterSlashAnim(level, d))),
                                    TAG_ATTACK));
}

void Monster9Sprite::animateLightning(Ref<engine::ActionInstant> strike) {
    ResourceList* list = ResourceList::getInstance();
    body_->runAction(engine::tagged(
        engine::sequence(
            engine::repeat(engine::animate(list->monsterBossCastingAnim(monster_->getLevel(), direction())), 3),
            strike),
        TAG_ATTACK));
}

// Fades out for 0.5 s, jumps while fully transparent, then fades in for 0.5 s, 1 s in all. One
// puff serves both bursts: the first restart keeps it, and the second lets it go when it has
// finished.
void Monster9Sprite::animateTeleport(Ref<engine::ActionInstant> jump) {
    Ref<engine::ParticleSystem> puff = monster_effects::smokePuff(BOSS_PUFF);
    addChild(puff, 0);
    // Without this the fade would change this node's own opacity and leave its children, the body
    // among them, fully visible.
    setCascadeOpacityEnabled(true);
    runAction(engine::sequence(engine::spawn(engine::fadeTo(0.5f, 0), restart(puff, false)), jump,
                               engine::spawn(engine::fadeTo(0.5f, 255), restart(puff, true))));
    // The shadow is faded by an action of its own, with the same two halves, to stay in step with
    // the body.
    shadow_->runAction(engine::sequence(engine::fadeTo(0.5f, 0), engine::fadeTo(0.5f, 255)));
}

// The first half of a teleport with no return: the puff bursts once and goes, while the view stays
// on its layer at opacity 0 until something else removes it.
void Monster9Sprite::animateDisappear() {
    Ref<engine::ParticleSystem> puff = monster_effects::smokePuff(BOSS_PUFF);
    addChild(puff, 0);
    setCascadeOpacityEnabled(true);
    runAction(engine::spawn(engine::fadeTo(0.5f, 0), restart(puff, true)));
    shadow_->runAction(engine::fadeTo(0.5f, 0));
}

// Shares the boxie's explosion, placed 4 points higher. The health bar and the shadow vanish at
// once and the rest fades within 0.25 s. Unlike the boxie's, this move takes no done action, so
// the caller is not told when it ends.
void Monster9Sprite::animateExplosion() {
    playInParent(ResourceList::getInstance()->monsterBoxieExplosionAnim(), {0, 4});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    healthBarBase_->setVisible(false);
    shadow_->setVisible(false);
    runAction(engine::fadeOut(0.25f));
}
