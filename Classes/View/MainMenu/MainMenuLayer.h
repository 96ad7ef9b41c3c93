#pragma once
// The title menu itself.

#include <array>

#include "Engine/graphics/ParallaxNode.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Scene.h"
#include "Engine/widgets/Menu.h"
#include "View/BackKeyLayer.h"
#include "View/MainMenu/MainMenuDelegates.h"
#include "View/MainMenu/QuestionBox.h"

/// The title: the game's name over a dawn landscape of three pictures that a finger can drag a little, each by
/// its own share of the drag so that the far ones lag behind, with the orb glowing on its shrine; the six buttons
/// (play, settings, about, more games, leaderboard and rate); the title menu's advertising banner; and the exit
/// dialog that the back key brings up. The back key acts by the scene's state. The shell's reply that its list of
/// games could not be shown opens the more-games panel.
class MainMenuLayer : public BackKeyLayer {
public:
    /// Tag of the background's spring back to its place.
    static constexpr int SPRING_BACK_TAG = 42;
    /// The first day on which the rate button shows.
    static constexpr int RATE_FIRST_DAY = 15;
    /// Group of the layer's replies on the bridge.
    static constexpr const char* CALLBACK_GROUP = "MainMenuLayerSelectors";
    /// The exit dialog's question.
    static constexpr const char* EXIT_QUESTION = "Are you sure you want to exit\nAurelvane: Sigil of Dawn?";

    /// The menu, built from the title menu's pack, its banner hidden and its back key off.
    static engine::Ref<MainMenuLayer> create();
    /// Takes the layer's replies off the bridge.
    ~MainMenuLayer() override;
    bool init() override;

    /// The title scene.
    MainMenuDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MainMenuDelegate* delegate) { delegate_ = delegate; }
    /// Switches the six buttons on or off; the banner keeps working.
    void enableMenu(bool enabled);
    /// The shell could not show its list of games.
    void moreAppsLoadFailed();
    /// The exit dialog comes up.
    void showExitConfirmation();
    /// No to the exit dialog (also the back key while it is up).
    void confirmExitNo();

    /// The dragged node: the backgrounds move by their shares of its displacement, the title and buttons not.
    engine::ParallaxNode* getParallax() const { return parallax_.get(); }
    engine::Sprite* getTitle() const { return title_.get(); }
    /// The landscape's pictures, 0 the farthest.
    engine::Sprite* getBackground(int layer) const { return backgrounds_[size_t(layer)].get(); }
    /// The six buttons, in the order below.
    engine::Menu* getMenu() const { return menu_.get(); }
    engine::MenuItem* getPlayItem() const { return playItem_.get(); }
    engine::MenuItem* getSettingsItem() const { return settingsItem_.get(); }
    engine::MenuItem* getAboutItem() const { return aboutItem_.get(); }
    engine::MenuItem* getMoreGamesItem() const { return moreGamesItem_.get(); }
    engine::MenuItem* getLeaderboardItem() const { return leaderboardItem_.get(); }
    engine::MenuItem* getRateItem() const { return rateItem_.get(); }
    /// The advertising banner, in a menu of its own.
    engine::MenuItem* getBannerItem() const { return bannerItem_.get(); }
    /// The exit dialog while it is up, or null.
    QuestionBox* getExitDialog() const { return exitDialog_.get(); }
    /// Whether a finger is dragging the background.
    bool isDragging() const { return dragging_; }

    /// Starts taking fingers.
    void onEnter() override;
    /// Starts hearing the back key, and pops the banner in when the shell has one.
    void onEnterTransitionDidFinish() override;
    /// Stops taking fingers and keys.
    void onExit() override;

private:
    /// The back key, by the scene's state.
    void backKeyReleased() override;
    void addBackgrounds();
    void addOrbGlow(engine::Sprite* hill);
    void addButtons();
    void addBanner();

    // The buttons.
    void startButtonClicked();
    void settingButtonClicked();
    void aboutButtonClicked();
    void moreGamesButtonClicked();
    void gameCenterButtonClicked();
    void rateMeButtonClicked();
    void bannerClicked();

    // Dragging the background.
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);

    MainMenuDelegate* delegate_ = nullptr;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<engine::MenuItem> playItem_, settingsItem_, aboutItem_, moreGamesItem_, leaderboardItem_, rateItem_;
    engine::Ref<engine::Sprite> title_;
    std::array<engine::Ref<engine::Sprite>, 3> backgrounds_;
    engine::Ref<engine::ParallaxNode> parallax_;
    bool dragging_ = false;
    engine::Vec2 touchOffset_;
    engine::Ref<engine::Menu> bannerMenu_;
    engine::Ref<engine::MenuItem> bannerItem_;
    engine::Ref<QuestionBox> exitDialog_;
    engine::Ref<engine::TouchListener> touchListener_;
};
