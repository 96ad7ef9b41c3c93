#pragma once
// The opening story: two studio logos, then sixteen captions over a small puppet play, then the title menu.

#include "Engine/core/Ref.h"
#include "View/LoadableScene.h"

class StoryLayer;

/// Where the story stands, and so what the back key does.
enum StoryState {
    STORY_STATE_PLAYING = 0,   ///< captions running; the back key ends the story
    STORY_STATE_FINISHED = 1,  ///< ended by the back key; further presses are ignored
    STORY_STATE_INTRO = 2,     ///< the logos are shown; the back key is off
};

/// What the story layer asks of its scene.
class StoryLayerDelegate {
public:
    /// Leaves the story for the title menu.
    virtual void start() = 0;
    /// The new state, and whether the back key is heard from now on.
    virtual void setStoryState(StoryState state, bool keyboardEnabled) = 0;
    virtual StoryState getStoryState() const = 0;

protected:
    ~StoryLayerDelegate() = default;
};

/// The story's scene: a grey backdrop under the one story layer, which it serves as delegate. However often its
/// layer asks to leave (the last caption, "SKIP >>", the back key, or one of these inside the fade another began),
/// the scene hands over to the title menu once.
class StoryScene : public LoadableScene, public StoryLayerDelegate {
public:
    /// Touches no asset; the state starts at STORY_STATE_INTRO.
    static engine::Ref<StoryScene> create();
    /// Builds the backdrop and the story layer from the story sheet, which must be registered.
    void setup() override;

    StoryState getState() const { return state_; }
    void setState(StoryState state) { state_ = state; }
    StoryLayer* getStoryLayer() const { return storyLayer_.get(); }
    /// Whether the story has handed over to the title menu.
    bool hasLeft() const { return left_; }

    // StoryLayerDelegate
    /// Fades through the loading screen to the title menu, fades the music out and asks for the banners; once.
    void start() override;
    void setStoryState(StoryState state, bool keyboardEnabled) override;
    StoryState getStoryState() const override { return state_; }

private:
    engine::Ref<StoryLayer> storyLayer_;
    StoryState state_ = STORY_STATE_INTRO;
    bool left_ = false;
};
