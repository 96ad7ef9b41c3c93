/*
 * Builds the ground picture for the map its world reports and, on the forest and the cave, hangs a
 * looping water layer on it. The map is read once, during init, so the world's map type must be
 * set before that; a later change does not reach the picture.
 */
#include "Entities/World/GameWorldSprite.h"

#include "Engine/actions/Action.h"
#include "Entities/World/GameWorld.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"

using namespace engine;

Ref<GameWorldSprite> GameWorldSprite::create(GameWorld* world) {
    Ref<GameWorldSprite> sprite = make<GameWorldSprite>();
    if (!sprite->initWithGameWorld(world)) return nullptr;
    return sprite;
}

bool GameWorldSprite::initWithGameWorld(GameWorld* world) {
    if (!Sprite::init()) return false;
    gameWorld_ = world;
    ResourceList* list = ResourceList::getInstance();
    WorldmapType map = world->getMapType();
    // Checked before the lookup, so a map outside the enumeration gets a null frame.
    bool known = map >= 0 && map < WORLDMAP_TYPE_COUNT;
    setSpriteFrame(known ? list->basemap(map) : nullptr);
    setAnchorPoint({0, 0});
    setPosition(0, 0);

    // The water hangs from the world's upper-right corner.
    const Vec2 corner(constants::WORLD_WIDTH * constants::PTM_RATIO,
                      constants::WORLD_HEIGHT * constants::PTM_RATIO * constants::HEIGHT_SCALING);
    // Anchored at its own upper-right corner, a layer extends left and down from the given point,
    // whatever its picture's size.
    auto hangFrom = [](SpriteFrame* frame, Vec2 at) {
        Ref<Sprite> layer = Sprite::createWithSpriteFrame(frame);
        layer->setAnchorPoint({1, 1});
        layer->setPosition(at);
        return layer;
    };
    if (map == WORLDMAP_TYPE_FOREST || map == WORLDMAP_TYPE_CAVE) {
        bool cave = map == WORLDMAP_TYPE_CAVE;
        Ref<Sprite> water = hangFrom(cave ? list->basemapCaveWaterLayerTop() : list->basemapForestWaterLayer(), corner);
        addChild(water);
        water_ = water;
        if (cave) {
            // The right-hand water shares the top layer's upper-right corner and fades with it.
            Size top = water->getContentSize();
            water->addChild(hangFrom(list->basemapCaveWaterLayerRight(), {top.width, top.height}));
            // The fade runs on the top layer alone; without the cascade the right-hand water would
            // stay visible while the top one is gone.
            water->setCascadeColorEnabled(true);
            water->setCascadeOpacityEnabled(true);
        }
        animateWater();
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// One cycle lasts 0.75 + 0.4 + 0.5 + 0.7 = 2.35 seconds; on a map without water the call does
// nothing.
void GameWorldSprite::animateWater() {
    if (!water_) return;
    water_->runAction(repeatForever(
        sequence(fadeOut(WATER_FADE_OUT), delay(WATER_HIDDEN), fadeIn(WATER_FADE_IN), delay(WATER_SHOWN))));
}
