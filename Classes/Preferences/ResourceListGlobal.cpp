// The global pack: the title, currencies, banners and the sounds of every screen's buttons.

#include "Preferences/ResourceList.h"
#include "Preferences/ResourceListBuilders.h"

using namespace resources;

// Queues the sheet's texture and the short button and reward sounds; the slots stay untouched
// until prepareGlobalAssets runs.
void ResourceList::preloadGlobalAssets(ResourceLoader* loader) {
    queueSheets(loader, {"global_assets"});
    queueEffects(loader, {"button_click.mp3", "button_click_disabled.mp3", "button_start.mp3", "button_upgrade.mp3",
                          "button_equip.mp3", "coin_acquired.mp3", "gem_acquired.mp3"});
}

void ResourceList::prepareGlobalAssets() {
    // The frames looked up below come from this sheet, so its list has to be registered first.
    registerSheets({"global_assets"});
    // The index in bannerAds_ stands for the place where a banner is shown, from 0 for the main
    // menu to 5 for the loading page. Reordering these rows is harmless, but changing an index
    // gives that place another picture.
    fillFrames({
        {&gameTitle_, "game_title.png"},
        {&currencyCoin_, "icon_coin.png"},
        {&currencyGem_, "icon_crystal.png"},
        {&bannerAds_[0], "banner_ads_main_menu.png"},
        {&bannerAds_[1], "banner_ads_upgrade_page.png"},
        {&bannerAds_[2], "banner_ads_pause_menu.png"},
        {&bannerAds_[3], "banner_ads_level_failed.png"},
        {&bannerAds_[4], "banner_ads_level_finished.png"},
        {&bannerAds_[5], "banner_ads_loading_page.png"},
        {&rateMeBanner_, "rate_me_banner.png"},
    });
    // The main music is not queued: the engine's audio streams it when it plays.
    assignSounds({
        {&buttonClick_, "button_click.mp3"},
        {&buttonClickDisabled_, "button_click_disabled.mp3"},
        {&buttonStart_, "button_start.mp3"},
        {&buttonUpgrade_, "button_upgrade.mp3"},
        {&buttonEquip_, "button_equip.mp3"},
        {&coinAcquiredSfx_, "coin_acquired.mp3"},
        {&gemAcquiredSfx_, "gem_acquired.mp3"},
        {&mainBgm_, "main_menu_bgm.mp3"},
    });
}
