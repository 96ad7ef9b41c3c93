#pragma once
// The game's one front to the shell's ad networks.

#include <array>

#include "Engine/core/Value.h"
#include "Engine/scene/Node.h"
#include "Helper/Singleton.h"

/// The interstitial ads, by the moment they are asked for; the value sent as "interstitialAds".
enum InterstitialAds {
    INTERSTITIAL_ADS_MAIN_MENU = 0,   ///< the main menu has finished its enter transition
    INTERSTITIAL_ADS_LOADING = 1,     ///< the loading screen moves on to its next scene
    INTERSTITIAL_ADS_QUIT_GAME = 2,   ///< the player quits a played day
    INTERSTITIAL_ADS_RETRY_GAME = 3,  ///< the player retries a day
};

/// The banner slots, by the screen that shows them; the value sent as "bannerAds".
enum BannerAds {
    BANNER_ADS_MAIN_MENU = 0,
    BANNER_ADS_UPGRADE_PAGE = 1,
    BANNER_ADS_PAUSE_MENU = 2,
    BANNER_ADS_LEVEL_FAILED = 3,
    BANNER_ADS_LEVEL_FINISHED = 4,
    BANNER_ADS_LOADING_PAGE = 5,
};

/// Turns each ad request into a message to the shell, and keeps the table of banner slots that the shell has an
/// ad ready for, which the shell updates with "updateBannersAvailability". It is a node, never in a scene, so that
/// the shell's replies can run as actions on it. It lives for the whole process.
class AdsController : public engine::Node, public Singleton<AdsController> {
public:
    /// Number of banner slots.
    static constexpr int BANNER_SLOTS = 6;
    /// Group of the controller's callbacks on the bridge.
    static constexpr const char* CALLBACK_GROUP = "AdsControllerSelectors";

    AdsController() = default;
    ~AdsController() override;
    /// Registers the banner callback and tells the shell the controller exists.
    bool init() override;

    /// Turns ads on or off in the shell.
    void enableAds(bool enable);
    /// Starts the first ad network's session.
    void startChartboostSession();
    /// Starts the second ad network's session.
    void startRevMobSession();
    /// Asks the shell to show a full-screen ad.
    void showInterstitial(InterstitialAds slot);
    /// Asks the shell to load every banner.
    void loadAllBannerAds();
    /// Whether the shell has a banner ready for the slot; when not, asks it to load one (every time).
    bool isBannerAvailable(BannerAds slot);
    /// The player tapped the slot's banner.
    void openBanner(BannerAds slot);

private:
    void updateBannersAvailability(const engine::Value& params);

    std::array<bool, BANNER_SLOTS> bannersAvailability_{};
};
