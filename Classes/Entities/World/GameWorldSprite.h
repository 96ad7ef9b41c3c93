#pragma once

#include "Engine/graphics/Sprite.h"

class GameWorld;

/// The ground of the battlefield: the map's base picture laid from the world's origin, under everything else,
/// with a water layer that fades in and out on the forest and the cave. The battle view puts it at the bottom of
/// the battle layer and every other world sprite over it; it holds none of them. Its colour and opacity pass to
/// the water, so darkening the ground during a spell darkens the water too.
class GameWorldSprite : public engine::Sprite {
public:
    /// Seconds of one water cycle's steps: fade out, stay gone, fade in, stay.
    static constexpr float WATER_FADE_OUT = 0.75f;
    static constexpr float WATER_HIDDEN = 0.4f;
    static constexpr float WATER_FADE_IN = 0.5f;
    static constexpr float WATER_SHOWN = 0.7f;

    /// A ground for the world's map.
    static engine::Ref<GameWorldSprite> create(GameWorld* world);
    /// Shows the world's map, with its water layer where the map has one.
    bool initWithGameWorld(GameWorld* world);
    /// Starts the water layer's endless fade cycle.
    void animateWater();

    /// The water layer, a child; null on maps without water.
    engine::Sprite* getWater() const { return water_; }

private:
    GameWorld* gameWorld_ = nullptr;
    engine::Sprite* water_ = nullptr;  // held by the child list
};
