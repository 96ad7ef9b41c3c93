// The main-menu pack: the menu and the settings, about and more-games panels over it.

#include "Preferences/ResourceList.h"
#include "Preferences/ResourceListBuilders.h"

using namespace resources;

namespace {

// Shared by the prepare step and the getter, which must name the same image for the one slot.
constexpr const char* ORB_PARTICLE = "main_menu_background_2_orb_particle-hd.png";

}  // namespace

void ResourceList::preloadMainMenuSceneAssets(ResourceLoader* loader) {
    // Both names must match the ones that prepareMainMenuSceneAssets registers, which it does in
    // two separate steps.
    queueSheets(loader, {"main_menu_assets", "settings_about_assets"});
    // Queued with the pack, although nothing plays it.
    queueEffects(loader, {"monster_stomp.mp3"});
}

// Works sheet by sheet: each registerSheets call comes before the fills that look up its frames,
// so a new picture belongs below the registration of the sheet that holds it.
void ResourceList::prepareMainMenuSceneAssets() {
    registerSheets({"main_menu_assets"});
    // The suffixes complete the stem and are listed in slot order. They count from 1 here, while
    // the games icons further down count from 0.
    fillVariants(mainMenuBackground_, "main_menu_background", {"_1", "_2", "_3"});
    // The buttons share one suffix list, so the same index means the same state in each of them.
    fillVariants(mainMenuPlayButton_, "main_menu_play_button", SELECTED_STATES);
    fillVariants(mainMenuSettingsButton_, "main_menu_settings_button", SELECTED_STATES);
    fillVariants(mainMenuAboutButton_, "main_menu_about_button", SELECTED_STATES);
    fillVariants(mainMenuMoreGamesButton_, "main_menu_more_games_button", SELECTED_STATES);
    // Takes whole file names with their extension, where fillVariants takes a stem.
    fillFrames({{&mainMenuBackground2Orb_, "main_menu_background_2_orb.png"}});
    // A texture of its own and not a frame of the sheet, hence the different helper and slot type.
    particle(mainMenuBackground2OrbParticle_, ORB_PARTICLE);
    fillVariants(mainMenuGameCenterButton_, "main_menu_game_center_button", SELECTED_STATES);
    fillVariants(mainMenuRateMeButton_, "main_menu_rate_me_button", SELECTED_STATES);

    registerSheets({"settings_about_assets"});
    fillFrames({{&settingsAboutBackground_, "settings_about_background.png"}});
    // One title per panel; reordering the suffixes would put the wrong heading over a panel.
    fillVariants(settingsAboutTitle_, "settings_about_title", {"_settings", "_about", "_more_games"});
    fillVariants(settingsAboutExitButton_, "settings_about_exit_button", SELECTED_STATES);
    fillVariants(settingsAboutBgmButton_, "settings_about_bgm_button", SELECTED_STATES);
    fillVariants(settingsAboutSfxButton_, "settings_about_sfx_button", SELECTED_STATES);
    fillFrames({
        {&settingsAboutDisabledFlag_, "settings_about_disabled_flag.png"},
        {&settingsAboutSliderBackground_, "settings_about_slider_background.png"},
        {&settingsAboutSliderThumb_, "settings_about_slider_thumb.png"},
    });
    fillVariants(settingsAboutResetButton_, "settings_about_reset_button", SELECTED_STATES);
    fillFrames({{&settingsAboutConfirmBackground_, "settings_about_confirm_background.png"}});
    fillVariants(settingsAboutYesButton_, "settings_about_yes_button", SELECTED_STATES);
    fillVariants(settingsAboutNoButton_, "settings_about_no_button", SELECTED_STATES);
    // These have a single picture each and no selected state, so they are filled as plain frames.
    fillFrames({
        {&settingsAboutFacebookButton_, "settings_about_facebook_button.png"},
        {&settingsAboutTwitterButton_, "settings_about_twitter_button.png"},
        {&settingsAboutWebsiteButton_, "settings_about_website_button.png"},
        {&settingsAboutPelloxLogo_, "settings_about_pellox_logo.png"},
    });
    fillVariants(settingsAboutGamesIcon_, "settings_about_games_icon", {"_0", "_1", "_2"});
    fillFrames({{&settingsAboutInformation_, "settings_about_information.png"}});

    // The same file name is written out in the preload step; change both together.
    assignSounds({{&mainMenuStompSound_, "monster_stomp.mp3"}});
}

// Goes through particle() again with the slot that the prepare step used, instead of returning the
// slot directly.
engine::Texture2D* ResourceList::mainMenuBackground2OrbParticle() {
    return particle(mainMenuBackground2OrbParticle_, ORB_PARTICLE);
}
