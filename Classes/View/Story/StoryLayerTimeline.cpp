// The logos, then the captions: one sequence on the caption label whose steps set the text, fade it and run the
// picture steps at their moments. Its last step leaves the story.

#include "Engine/scene/Director.h"
#include "Preferences/ResourceList.h"
#include "View/Story/StoryLayer.h"

using namespace engine;

namespace {

constexpr const char* CAPTION_FONT = "font_story-hd.fnt";
/// Seconds of every caption's fade in and fade out.
constexpr float CAPTION_FADE = 0.25f;
/// Seconds of each logo's fade in and fade out, and of its hold.
constexpr float LOGO_FADE = 0.25f;
constexpr float LOGO_HOLD = 1.5f;

}  // namespace

void StoryLayer::showLogo() {
    const Size win = Director::getInstance()->getWinSize();
    ResourceList* list = ResourceList::getInstance();
    Ref<Sprite> first = Sprite::createWithSpriteFrame(list->storyLogoPellox());
    Ref<Sprite> second = Sprite::createWithSpriteFrame(list->storyLogoQuonda());
    for (Sprite* logo : {first.get(), second.get()}) {
        logo->setPosition(win.width / 2, win.height / 2);
        logo->setOpacity(0);
        addChild(logo);
    }
    first->runAction(sequence(fadeIn(LOGO_FADE), delay(LOGO_HOLD), fadeOut(LOGO_FADE)));
    second->runAction(sequence(delay(2.0f), fadeIn(LOGO_FADE), delay(LOGO_HOLD), fadeOut(LOGO_FADE), delay(0.25f),
                               call([this] { startTheStory(); })));
}

FiniteAction StoryLayer::caption(const std::string& text, float hold, float pause, bool fadesOut) {
    std::vector<FiniteAction> steps{call([this, text] { caption_->setString(text); }), fadeIn(CAPTION_FADE),
                                    delay(hold)};
    if (fadesOut) steps.push_back(fadeOut(CAPTION_FADE));
    if (pause > 0) steps.push_back(delay(pause));
    return sequence(std::move(steps));
}

FiniteAction StoryLayer::step(void (StoryLayer::*picture)(), float pause) {
    FiniteAction run = call([this, picture] { (this->*picture)(); });
    if (pause <= 0) return run;
    return sequence(run, delay(pause));
}

void StoryLayer::startTheStory() {
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre(win.width / 2, win.height / 2);

    // "SKIP >>" comes into view, and the back key now ends the story.
    menu_->setOpacity(0);
    menu_->setVisible(true);
    if (delegate_) delegate_->setStoryState(STORY_STATE_PLAYING, true);
    menu_->runAction(sequence(delay(0.25f), fadeIn(0.5f)));

    caption_ = Label::createWithBMFont(CAPTION_FONT, "", TextHAlignment::Center);
    caption_->setPosition(centre);
    caption_->setOpacity(0);
    addChild(caption_);

    // Seconds in the comments are from the start of the captions.
    caption_->runAction(sequence(std::vector<FiniteAction>{
        delay(0.25f),
        caption("Once upon a time", 1.5f, 0.5f),
        caption("there's a rumour about a mystical orb", 1.5f, 0.5f),
        caption("an orb that contain the essence of life.", 2.0f, 0.5f),
        caption("Everybody wants its power.\nFor greater good, or even evil.", 2.5f, 0.5f),
        caption("It's known as...", 1.0f, 1.0f),
        // 14.25: the stone and the orb, the name beside them.
        step(&StoryLayer::showStone),
        place({win.width / 3, win.height / 2}),
        caption("The\nSigil of Dawn", 3.5f, 2.0f),
        // 20.25: the two children come in under the captions.
        place({win.width / 2, 4 * win.height / 5}),
        step(&StoryLayer::showAsep),
        caption("One day...", 1.5f, 0.5f),
        caption("The orb is finally found", 1.5f, 0.5f),
        caption("by a young boy and girl.", 1.5f, 0),
        step(&StoryLayer::grabTheOrb, 0.5f),
        caption("They took the orb", 1.5f, 0),
        step(&StoryLayer::moveTheStage, 0.5f),
        caption("to protect it from the evil.", 2.0f, 0),
        step(&StoryLayer::bringOrbToHome, 2.5f),
        caption("But...", 1.5f, 0.5f),
        caption("The presence of the orb...", 1.5f, 1.0f),
        // 40.75: the monster; its caption fades out with the pictures at 43.0.
        step(&StoryLayer::showMonster),
        caption("attracts the evil monster!!!", 2.0f, 0, false),
        step(&StoryLayer::hideAllObject),
        fadeOut(0.5f),
        place(centre),
        delay(1.5f),
        caption("Their adventure to protect the orb", 2.0f, 0.5f),
        caption("begin...", 4.5f, 0, false),
        // 52.75
        call([this] { skip(); }),
    }));
}
