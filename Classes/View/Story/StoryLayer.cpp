/*
 * Builds a black ground, the story picture and a hidden skip menu, then waits for the scene's
 * transition to end before starting the music and the logos. From there the timeline drives the
 * layer until skip() is called. Leaving goes through the delegate, which also keeps the state that
 * decides whether a back key press counts.
 */
#include "View/Story/StoryLayer.h"

#include "Engine/scene/Director.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"

namespace {

constexpr const char* SKIP_FONT = "MorrisRoman-Black.ttf";
/// Points.
constexpr float SKIP_FONT_SIZE = 32;
constexpr engine::Color3B SKIP_COLOR{166, 166, 166};
/// The centre of "SKIP >>", in points from the top-right corner.
constexpr engine::Vec2 SKIP_INSET{66, 22};
/// The story pictures are drawn at half the window's pixel density.
constexpr float BACKGROUND_SCALE = 2.0f;

}  // namespace

engine::Ref<StoryLayer> StoryLayer::create() { return engine::create<StoryLayer>(); }

bool StoryLayer::init() {
    if (!BackKeyLayer::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    // Comes before createWithText, which is given no font of its own.
    engine::MenuItemLabel::setDefaultFont(SKIP_FONT, SKIP_FONT_SIZE);
    engine::Ref<engine::Sprite> background =
        engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->storyBackground());
    if (!background) return false;
    background->setScale(BACKGROUND_SCALE);
    background->setPosition(win.width / 2, win.height / 2);

    skipItem_ = engine::MenuItemLabel::createWithText("SKIP >>", [this](engine::MenuItem*) { skip(); });
    skipItem_->setAnchorPoint({0.5f, 0.5f});
    skipItem_->setPosition(win.width - SKIP_INSET.x, win.height - SKIP_INSET.y);
    skipItem_->setColor(SKIP_COLOR);
    menu_ = engine::Menu::create(skipItem_);
    menu_->setPosition(0, 0);

    addChild(engine::LayerColor::create({0, 0, 0, 255}));
    addChild(background);
    addChild(menu_);
    // Hidden through the logos; startTheStory shows it and fades it in.
    menu_->setVisible(false);
    return true;
}

void StoryLayer::onEnterTransitionDidFinish() {
    BackKeyLayer::onEnterTransitionDidFinish();
    AudioPlayer::getInstance()->playBGM(ResourceList::getInstance()->storyBgm(), true);
    showLogo();
}

void StoryLayer::backKeyReleased() {
    if (!delegate_ || delegate_->getStoryState() != STORY_STATE_PLAYING) return;
    skipItem_->selected();
    skip();
    // Set after skip(), so that a second press stops at the state test above.
    delegate_->setStoryState(STORY_STATE_FINISHED, false);
}

void StoryLayer::skip() {
    if (delegate_) delegate_->start();
}
