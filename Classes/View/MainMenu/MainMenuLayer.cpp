/*
 * Builds the title menu as one parallax node that holds the backgrounds, the title and the
 * buttons, with the advertising banner in a menu outside it. Presses go to the scene's delegate,
 * to the shell over the bridge or to the ads controller, while touches arrive through a listener
 * that lives from onEnter() to onExit(). In init() the title, backgrounds and buttons must exist
 * before the parallax node, which takes them over with their positions. The delegate must be set
 * before a button that uses it can be pressed.
 */
#include "View/MainMenu/MainMenuLayer.h"

#include "Controller/AdsController.h"
#include "Engine/actions/Action.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Texture.h"
#include "Engine/scene/Director.h"
#include "Entities/Player/PlayerState.h"
#include "Extensions/ButtonPop.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"
#include "View/ButtonSounds.h"

namespace {

constexpr engine::Vec2 TITLE_INSET{5, -5};  // from the screen's top-left corner, points

/// How far each background moves for a point of drag, back to front; the title and buttons stay.
constexpr float BACKGROUND_RATIOS[] = {0.02f, 0.04f, 0.06f};
// Above the three backgrounds, which take depths 0 to 2.
constexpr int TITLE_AND_MENU_DEPTH = 3;

/// One of the two glows round the orb: a rear haze behind the orb and a brighter, additive one in front.
struct Glow {
    float emissionRate;  // particles a second
    engine::Vec2 positionVariance;
    float life, lifeVariance;    // seconds
    float speed, speedVariance;  // points a second
    engine::Color4F endColor;
    bool additive;
    int depth;  // in the hill picture: behind the orb below 0, in front above
};
// Both end colours have an alpha of 0, so particles fade out as they age. The front glow also
// loses its red on the way and so turns from white to cyan.
constexpr Glow GLOWS[] = {
    {10, {14, 14}, 1.2f, 0.2f, 30, 5, {1, 1, 1, 0}, false, -1},
    {6, {12, 12}, 1.0f, 0.2f, 25, 5, {0, 1, 1, 0}, true, 1},
};
// A cap well above the need: the rear glow keeps about 10 a second x 1.2 seconds = 12 particles
// alive, the front one about 6.
constexpr int GLOW_PARTICLES = 100;
constexpr engine::Vec2 ORB_AT{175, 145};                    // in the hill picture, points
constexpr float GLOW_ANGLE = 90, GLOW_ANGLE_VARIANCE = 10;  // degrees: straight up

constexpr engine::Vec2 BANNER_AT{80, 80};  // points
constexpr float BANNER_POP_SCALE = 1.5f, BANNER_POP_SECONDS = 0.35f;
constexpr float BANNER_FADE_SECONDS = 0.2f;

const engine::ValueMap STATUS_OK{{"status", "OK"}};

}  // namespace

engine::Ref<MainMenuLayer> MainMenuLayer::create() { return engine::create<MainMenuLayer>(); }

// The bridge callback captures this layer, so it must be removed before the layer is gone. It
// stays registered while the layer is off the stage, unlike the touch listener.
MainMenuLayer::~MainMenuLayer() { engine::Bridge::getInstance()->removeCallbackGroup(CALLBACK_GROUP); }

bool MainMenuLayer::init() {
    if (!BackKeyLayer::init()) return false;
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    title_ = engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->gameTitle());
    title_->setAnchorPoint({0, 1});
    // The title hangs by its top-left corner and y grows upward, hence the negative inset: on a
    // screen 320 points high its top edge lies at 315.
    title_->setPosition(TITLE_INSET.x, screen.height + TITLE_INSET.y);
    addBackgrounds();
    addButtons();

    parallax_ = engine::ParallaxNode::create();
    for (size_t layer = 0; layer < backgrounds_.size(); ++layer) {
        const float ratio = BACKGROUND_RATIOS[layer];
        // The ratio is the share of the drag that a background takes: 50 points of drag move the
        // three by 1, 2 and 3 points. Handing over the present position as the offset keeps each
        // picture where it was placed while nothing is dragged.
        parallax_->addChild(backgrounds_[layer], int(layer), {ratio, ratio}, backgrounds_[layer]->getPosition());
    }
    parallax_->addChild(title_, TITLE_AND_MENU_DEPTH, {0, 0}, title_->getPosition());
    parallax_->addChild(menu_, TITLE_AND_MENU_DEPTH, {0, 0}, menu_->getPosition());
    addChild(parallax_);
    dragging_ = false;
    touchOffset_ = {0, 0};

    addBanner();
    // Registered under CALLBACK_GROUP, which lets the destructor remove it by that name alone.
    engine::Bridge::getInstance()->addCallback(
        CALLBACK_GROUP, "moreAppsLoadFailed", [this](engine::Node*, const engine::Value&) { moreAppsLoadFailed(); },
        this);
    return true;
}

void MainMenuLayer::addBackgrounds() {
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    const ResourceList* list = ResourceList::getInstance();
    // The order is back to front and must match BACKGROUND_RATIOS. Entry 1 is also the picture
    // that receives the orb.
    engine::SpriteFrame* const frames[] = {list->mainMenuBackground1(), list->mainMenuBackground2(),
                                           list->mainMenuBackground3()};
    for (size_t layer = 0; layer < backgrounds_.size(); ++layer) {
        backgrounds_[layer] = engine::Sprite::createWithSpriteFrame(frames[layer]);
        backgrounds_[layer]->setPosition(screen.width / 2, screen.height / 2);
    }
    // The orb and its glows become children of the hill picture, not of the layer, so they follow
    // its parallax movement without any code of their own.
    addOrbGlow(backgrounds_[1].get());
}

void MainMenuLayer::addOrbGlow(engine::Sprite* hill) {
    engine::Texture2D* texture = ResourceList::getInstance()->mainMenuBackground2OrbParticle();
    // Without a texture the size falls to 0 instead of a null pointer being read.
    const float size = texture ? texture->getContentSize().width : 0;
    for (const Glow& glow : GLOWS) {
        engine::Ref<engine::ParticleSystem> particles = engine::ParticleSystem::create(GLOW_PARTICLES);
        particles->setTexture(texture);
        particles->setDuration(engine::ParticleSystem::DURATION_INFINITY);
        particles->setEmitterMode(engine::ParticleMode::Gravity);
        particles->setPositionType(engine::ParticlePositionType::Relative);
        particles->setPosition(ORB_AT);
        particles->setAngle(GLOW_ANGLE);
        particles->setAngleVar(GLOW_ANGLE_VARIANCE);
        particles->setStartColor({1, 1, 1, 1});
        particles->setEndColor(glow.endColor);
        particles->setStartSize(size);
        // Sizes vary by a quarter either way, so a texture 32 points wide gives particles of 24 to
        // 40 points.
        particles->setStartSizeVar(size / 4);
        // Particles keep the size they start with, so it is the end colour alone that makes them
        // vanish.
        particles->setEndSize(engine::ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
        particles->setEmissionRate(glow.emissionRate);
        particles->setPosVar(glow.positionVariance);
        particles->setLife(glow.life);
        particles->setLifeVar(glow.lifeVariance);
        particles->setSpeed(glow.speed);
        particles->setSpeedVar(glow.speedVariance);
        particles->setBlendAdditive(glow.additive);
        particles->setAutoRemoveOnFinish(false);
        hill->addChild(particles, glow.depth);
    }
    // The orb lies between the two glows.
    engine::Ref<engine::Sprite> orb =
        engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->mainMenuBackground2Orb());
    orb->setAnchorPoint({0, 0});
    orb->setPosition(0, 0);
    hill->addChild(orb, 0);
}

void MainMenuLayer::addButtons() {
    /// A button: its pictures (state 0 normal, 1 pressed), the corner of the screen it is anchored by, its offset
    /// from that corner in points, its scale, what it does and where it is kept.
    struct Button {
        engine::SpriteFrame* (ResourceList::*picture)(int) const;
        engine::Vec2 corner, offset;
        float scale;
        void (MainMenuLayer::*clicked)();
        engine::Ref<engine::MenuItem> MainMenuLayer::*item;
    };
    static constexpr Button BUTTONS[] = {
        {&ResourceList::mainMenuPlayButton,
         {1, 0},
         {-5, 1},
         1,
         &MainMenuLayer::startButtonClicked,
         &MainMenuLayer::playItem_},
        {&ResourceList::mainMenuSettingsButton,
         {0, 0},
         {10, 0},
         1,
         &MainMenuLayer::settingButtonClicked,
         &MainMenuLayer::settingsItem_},
        {&ResourceList::mainMenuAboutButton,
         {0, 0},
         {53, 0},
         1,
         &MainMenuLayer::aboutButtonClicked,
         &MainMenuLayer::aboutItem_},
        {&ResourceList::mainMenuMoreGamesButton,
         {0, 0},
         {96, 0},
         1,
         &MainMenuLayer::moreGamesButtonClicked,
         &MainMenuLayer::moreGamesItem_},
        {&ResourceList::mainMenuGameCenterButton,
         {1, 1},
         {-5, -5},
         1.25f,
         &MainMenuLayer::gameCenterButtonClicked,
         &MainMenuLayer::leaderboardItem_},
        {&ResourceList::mainMenuRateMeButton,
         {1, 1},
         {-5, -50},
         1.25f,
         &MainMenuLayer::rateMeButtonClicked,
         &MainMenuLayer::rateItem_},
    };

    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    const ResourceList* list = ResourceList::getInstance();
    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    for (const Button& button : BUTTONS) {
        engine::Ref<engine::MenuItem> item =
            engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrame((list->*button.picture)(0)),
                                           engine::Sprite::createWithSpriteFrame((list->*button.picture)(1)),
                                           [this, clicked = button.clicked](engine::MenuItem*) { (this->*clicked)(); });
        // The corner serves both as the anchor point and as the factor on the screen size, so a
        // button keeps to its corner on any screen. On one of 480 by 320 points the play button,
        // with corner {1, 0} and offset {-5, 1}, has its bottom-right corner at (475, 1).
        item->setAnchorPoint(button.corner);
        item->setPosition(button.corner.x * screen.width + button.offset.x,
                          button.corner.y * screen.height + button.offset.y);
        // Scaling works about the anchor point, so the buttons at 1.25 grow inward from their
        // corner and keep their margin to the edge.
        item->setScale(button.scale);
        menu_->addItem(item);
        this->*button.item = item;
    }
    // Has to follow the loop, which is what fills rateItem_. The button shows from RATE_FIRST_DAY
    // on, that day included.
    rateItem_->setVisible(PlayerState::getInstance()->getCurrentDay() >= RATE_FIRST_DAY);
}

void MainMenuLayer::addBanner() {
    engine::SpriteFrame* frame = ResourceList::getInstance()->bannerAdsMainMenu();
    bannerItem_ = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrame(frame),
                                                 engine::Sprite::createWithSpriteFrame(frame),
                                                 [this](engine::MenuItem*) { bannerClicked(); });
    // Starts hidden; it is shown after the enter transition, and only if a banner is available by
    // then.
    bannerItem_->setVisible(false);
    bannerItem_->setPosition(BANNER_AT);
    bannerItem_->setScale(1.0f);
    // A menu of its own outside the parallax node, so drags do not move the banner and
    // enableMenu() does not reach it.
    bannerMenu_ = engine::Menu::create(bannerItem_);
    bannerMenu_->setPosition(0, 0);
    addChild(bannerMenu_);
}

void MainMenuLayer::enableMenu(bool enabled) { menu_->setEnabled(enabled); }

// ---- Life on stage ------------------------------------------------------------------------------------------------

void MainMenuLayer::onEnter() {
    BackKeyLayer::onEnter();
    // Made anew on each entry, because onExit() drops the old one.
    touchListener_ = engine::TouchListener::create();
    touchListener_->onTouchBegan = [this](engine::Touch* touch) { return touchBegan(touch); };
    touchListener_->onTouchMoved = [this](engine::Touch* touch) { touchMoved(touch); };
    touchListener_->onTouchEnded = [this](engine::Touch* touch) { touchEnded(touch); };
    // A cancelled touch takes the same path as a lifted one, so an interrupted drag is ended as
    // well.
    touchListener_->onTouchCancelled = [this](engine::Touch* touch) { touchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void MainMenuLayer::onEnterTransitionDidFinish() {
    BackKeyLayer::onEnterTransitionDidFinish();
    // Asked on every visit: without a banner the shell fetches one for the next, and this one stays without.
    if (AdsController::getInstance()->isBannerAvailable(BANNER_ADS_MAIN_MENU)) {
        bannerItem_->setVisible(true);
        pop_button(bannerItem_.get(), BANNER_POP_SCALE, 1.0f, BANNER_POP_SECONDS);
    }
}

void MainMenuLayer::onExit() {
    if (touchListener_)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
    touchListener_ = nullptr;
    // Leaving in the middle of a drag takes the listener away, so the end of that touch would no
    // longer arrive to clear this.
    dragging_ = false;
    BackKeyLayer::onExit();
}

// ---- Buttons ------------------------------------------------------------------------------------------------------

void MainMenuLayer::startButtonClicked() {
    // Read before the scene leaves: the day decides the sound.
    const bool firstDay = PlayerState::getInstance()->getCurrentDay() == 0;
    delegate_->start();
    const ResourceList* list = ResourceList::getInstance();
    // Day 0 has the start sound and later days the ordinary click, which is why playClick() is not
    // used here.
    AudioPlayer::getInstance()->playSFX(firstDay ? list->buttonStart() : list->buttonClick());
}

void MainMenuLayer::settingButtonClicked() {
    delegate_->showSettingMenu();
    playClick();
}

void MainMenuLayer::aboutButtonClicked() {
    delegate_->showAboutMenu();
    playClick();
}

void MainMenuLayer::moreGamesButtonClicked() {
    // The shell shows its own list; only when it cannot does it answer, and the panel opens then.
    engine::Bridge::getInstance()->send("moreGames", STATUS_OK);
    playClick();
}

void MainMenuLayer::gameCenterButtonClicked() {
    engine::Bridge::getInstance()->send("leaderboard", STATUS_OK);
    playClick();
}

void MainMenuLayer::rateMeButtonClicked() {
    engine::Bridge::getInstance()->send("rate", STATUS_OK);
    playClick();
    PlayerState* player = PlayerState::getInstance();
    // The press alone marks the game as rated, with no answer from the shell awaited. Saving at
    // once makes the mark outlast this session.
    player->setGameRated(true);
    player->saveGame();
}

void MainMenuLayer::bannerClicked() {
    AdsController::getInstance()->openBanner(BANNER_ADS_MAIN_MENU);
    // Gone for the rest of this visit.
    bannerItem_->setEnabled(false);
    // The item stays in its menu at opacity 0, so it is the disabling above that keeps the unseen
    // banner from being pressed again.
    bannerItem_->runAction(engine::fadeTo(BANNER_FADE_SECONDS, 0));
}
