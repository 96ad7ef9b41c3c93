// The hit nodes of the three strike elements. Their animations are timed for slow motion, which the spell
// controller opens for every strike cast; only the ice walls' break plays after it has ended.

#include "Engine/actions/Action.h"
#include "Entities/Magic/StrikeCast.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

using namespace engine;

namespace {

ResourceList* list() { return ResourceList::getInstance(); }

/// Ice walls rise where they strike and stand until the cast's last wall is up; then they all break together.
void playIceWall(StrikeCast& cast, Sprite& wall, int index, float wait) {
    Ref<StrikeCast> owner(&cast);
    wall.setAnchorPoint({0.5f, 0.2f});
    wall.runAction(sequence(delay(wait), call([owner] {
                                owner->hit();
                                playSound(list()->magicIceShowSfx());
                            }),
                            animate(list()->magicIcewallShow(index % 2)), call([owner] {
                                if (!owner->countDone()) return;
                                int k = 0;
                                for (const Ref<Sprite>& standing : owner->getNodes()) {
                                    standing->runAction(
                                        sequence(animate(list()->magicIcewallBreak(k++ % 2)), removeSelf()));
                                }
                                owner->finish();
                                playSound(list()->magicIceBreakSfx());
                            })));
}

/// Fire balls fall from up and to the left, unseen until their turn, and explode where they land.
void playFireBall(StrikeCast& cast, Sprite& ball, int, float wait) {
    /// The fall, points, and its seconds of scaled time.
    constexpr Vec2 FALL(100, -200);
    constexpr float FALL_TIME = constants::SLOW_MOTION_FACTOR * 0.5f;
    Ref<StrikeCast> owner(&cast);
    Sprite* node = &ball;
    ball.setOpacity(0);
    ball.setPosition(ball.getPosition() - FALL);
    ball.setAnchorPoint({0.65f, 0.1f});
    ball.runAction(sequence(delay(wait), call([node] { node->setOpacity(255); }),
                            spawn(moveBy(FALL_TIME, FALL), animate(list()->magicFireballBullet())), call([owner, node] {
                                owner->hit();
                                node->runAction(sequence(animate(list()->magicFireballExplosion()), call([owner] {
                                                             if (owner->countDone()) owner->finish();
                                                         }),
                                                         removeSelf()));
                                node->setAnchorPoint({0.5f, 0.2f});
                                playSound(list()->magicFireImpactSfx());
                            })));
}

/// Bolts strike from above with an explosion at their foot.
void playBolt(StrikeCast& cast, Sprite& bolt, int index, float wait) {
    Ref<StrikeCast> owner(&cast);
    bolt.setAnchorPoint({0.5f, 0.0f});
    Ref<Sprite> explosion = Sprite::create();
    explosion->setAnchorPoint({0.0f, 0.2f});
    bolt.addChild(explosion);
    bolt.runAction(sequence(delay(wait), call([owner] {
                                owner->hit();
                                playSound(list()->magicLightningImpactSfx());
                            }),
                            animate(list()->magicLightningBullet(index % 3)), call([owner] {
                                if (owner->countDone()) owner->finish();
                            }),
                            removeSelf()));
    explosion->runAction(sequence(delay(wait), animate(list()->magicLightningExplosion())));
}

/// By StrikeElement.
const StrikeElementRow ELEMENTS[] = {
    {.aimedGapFloor = 6, .play = playIceWall},
    {.aimedGapFloor = 6, .play = playFireBall},
    {.aimedGapFloor = 4, .play = playBolt},
};

}  // namespace

const StrikeElementRow& strikeElementRow(StrikeElement element) { return ELEMENTS[static_cast<int>(element)]; }
