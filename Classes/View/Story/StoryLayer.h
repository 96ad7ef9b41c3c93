#pragma once
// The opening story's one layer: the logos, the captions and the puppet play of story pictures.

#include <string>

#include "Engine/actions/Action.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/Label.h"
#include "Engine/widgets/Menu.h"
#include "Engine/widgets/MenuItem.h"
#include "View/BackKeyLayer.h"
#include "View/Story/StoryScene.h"

/// Plays the story on the story sheet: two studio logos (4.25 s, the back key off), then one long sequence on the
/// caption label that sets each caption, fades it in and out and runs the picture steps at their moments, and ends
/// by leaving the story 57 s after it was shown. "SKIP >>" and the back key (once the captions run) leave at once.
/// Every story picture is looked up by name when it is made, so the sheet must be registered while it plays.
class StoryLayer : public BackKeyLayer {
public:
    static engine::Ref<StoryLayer> create();
    bool init() override;

    StoryLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(StoryLayerDelegate* delegate) { delegate_ = delegate; }
    /// Starts the music and the logos, and begins to listen for the back key.
    void onEnterTransitionDidFinish() override;
    /// Leaves the story: the action of "SKIP >>", the last step of the captions and the back key's.
    void skip();

    engine::Menu* getMenu() const { return menu_.get(); }
    engine::MenuItemLabel* getSkipItem() const { return skipItem_.get(); }
    /// The caption label; null until the captions start.
    engine::Label* getCaption() const { return caption_.get(); }
    // The story's puppets; each is null until the step that makes it.
    engine::Sprite* getStone() const { return stone_.get(); }
    engine::Sprite* getOrb() const { return orb_.get(); }
    engine::Sprite* getAsep() const { return asep_.get(); }
    engine::Sprite* getEuis() const { return euis_.get(); }
    engine::Sprite* getHome() const { return home_.get(); }
    engine::Sprite* getMonster() const { return monster_.get(); }

    /// Seconds from the story being shown to the first caption step.
    static constexpr float LOGO_SECONDS = 4.25f;
    /// Seconds from the first caption step to the call of skip.
    static constexpr float CAPTION_SECONDS = 52.75f;

private:
    // The logos and the caption sequence (StoryLayerTimeline.cpp).
    void showLogo();
    void startTheStory();
    /// Sets the caption, fades it in, holds it, fades it out when asked, then pauses; seconds.
    engine::FiniteAction caption(const std::string& text, float hold, float pause, bool fadesOut = true);
    /// Runs a picture step at once, then pauses; seconds.
    engine::FiniteAction step(void (StoryLayer::*picture)(), float pause = 0);

    // The picture steps (StoryLayerPictures.cpp).
    void showStone();
    void showAsep();
    void grabTheOrb();
    void moveTheStage();
    void bringOrbToHome();
    void showMonster();
    void hideAllObject();
    /// A story picture by its catalogue frame, anchored and placed, added at z.
    engine::Ref<engine::Sprite> puppet(engine::SpriteFrame* frame, engine::Vec2 anchor, engine::Vec2 position, int z);

    /// The back key ends the story while the captions run, with the pressed look of "SKIP >>".
    void backKeyReleased() override;

    StoryLayerDelegate* delegate_ = nullptr;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<engine::MenuItemLabel> skipItem_;
    engine::Ref<engine::Label> caption_;
    engine::Ref<engine::Sprite> stone_, orb_, asep_, euis_, home_, monster_;
};
