/*
 * Builds a box with a text over a dimmed screen, either as a question with yes and no buttons or
 * as a plain note. Both kinds go through initWithText, which leaves the box hidden until popUp
 * shows it and makes it grow. The box does not take itself away after an answer: the callbacks
 * given by the caller do that.
 */
#include "View/MainMenu/QuestionBox.h"

#include "Engine/actions/Action.h"
#include "Engine/scene/Director.h"
#include "Preferences/ResourceList.h"
#include "View/TextColours.h"

namespace {

constexpr const char* FONT = "Arcadepix.ttf";
constexpr float QUESTION_FONT_SIZE = 12;                  // points
constexpr float OUTLINE = 1;                              // points
constexpr engine::Vec2 YES_AT{-50, -35}, NO_AT{50, -35};  // from the picture's centre, points
constexpr float GROW_FROM = 0.5f;

/// A button of the box from a picture pair (state 0 normal, 1 pressed).
engine::Ref<engine::MenuItem> answer(engine::SpriteFrame* normal, engine::SpriteFrame* pressed, engine::Vec2 at,
                                     std::function<void()> chosen) {
    engine::Ref<engine::MenuItem> item = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrame(normal), engine::Sprite::createWithSpriteFrame(pressed),
        [chosen = std::move(chosen)](engine::MenuItem*) { chosen(); });
    item->setPosition(at);
    return item;
}

}  // namespace

engine::Ref<QuestionBox> QuestionBox::createQuestion(const std::string& text, float raise, std::function<void()> yes,
                                                     std::function<void()> no) {
    engine::Ref<QuestionBox> box = engine::make<QuestionBox>();
    if (!box->initWithText(text, QUESTION_FONT_SIZE, raise)) return nullptr;
    // The buttons are placed on box_, so they can only be added once initWithText has made it.
    box->addAnswers(std::move(yes), std::move(no));
    return box;
}

// A note has no buttons, so whoever shows it also has to remove it.
engine::Ref<QuestionBox> QuestionBox::createNote(const std::string& text, float fontSize) {
    engine::Ref<QuestionBox> box = engine::make<QuestionBox>();
    return box->initWithText(text, fontSize, 0) ? box : nullptr;
}

bool QuestionBox::initWithText(const std::string& text, float fontSize, float raise) {
    if (!engine::Layer::init()) return false;
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    setVisible(false);

    dim_ = engine::LayerColor::create({0, 0, 0, DIM_ALPHA});
    addChild(dim_);

    box_ = engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->settingsAboutConfirmBackground());
    box_->setPosition(screen.width / 2, screen.height / 2);
    box_->setScale(GROW_FROM);
    // Colour and opacity set on the box now reach its text and buttons too, so it can be tinted or
    // faded as one.
    box_->setCascadeColorEnabled(true);
    box_->setCascadeOpacityEnabled(true);
    addChild(box_);

    const engine::Size& size = box_->getContentSize();
    text_ = engine::Label::createWithTTF(text, FONT, fontSize);
    text_->setHorizontalAlignment(engine::TextHAlignment::Center);
    text_->setColor(TEXT_GREY);
    text_->enableOutline({0, 0, 0, 255}, OUTLINE);
    // On a box 100 points high, a raise of 10 puts the text's centre at 60, while the answers sit
    // at 15, which leaves room between them.
    text_->setPosition(size.width / 2, size.height / 2 + raise);
    box_->addChild(text_);
    return true;
}

void QuestionBox::addAnswers(std::function<void()> yes, std::function<void()> no) {
    const ResourceList* list = ResourceList::getInstance();
    yes_ = answer(list->settingsAboutYesButton(0), list->settingsAboutYesButton(1), YES_AT, std::move(yes));
    no_ = answer(list->settingsAboutNoButton(0), list->settingsAboutNoButton(1), NO_AT, std::move(no));
    engine::Ref<engine::Menu> menu = engine::Menu::create(yes_, no_);
    const engine::Size& size = box_->getContentSize();
    // The menu's origin is the centre of the picture, which is what YES_AT and NO_AT are measured
    // from.
    menu->setPosition(size.width / 2, size.height / 2);
    box_->addChild(menu);
}

void QuestionBox::popUp() {
    setVisible(true);
    // Setting the scale again lets a box that has already grown pop up from half size once more.
    box_->setScale(GROW_FROM);
    // The easing carries the box a little past full size before it settles at 1. Only the box
    // grows; the dim is there in full from the start.
    box_->runAction(engine::easeBackOut(engine::scaleTo(GROW_SECONDS, 1.0f)));
}
