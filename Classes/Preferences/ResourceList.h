#pragma once

#include <array>
#include <string>

#include "Engine/core/Ref.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Entities/Items/ItemTypes.h"
#include "Entities/World/BattleTypes.h"
#include "Helper/Singleton.h"

class ResourceLoader;

/// The single catalogue of the game's art and sound. Every sprite sheet, frame, animation, particle texture and
/// sound file that a scene, sprite or controller uses is named here and nowhere else: code asks the catalogue for
/// a ready handle or a sound file name through a named accessor and never builds an asset name itself.
///
/// The names come in packs, one for each part of the game (global, story, main menu, shop, battle, one world map,
/// one spell, one gun, one monster kind at one level). A pack's preload queues its files on the loader; once they
/// are read, its prepare registers its sheets, builds its animations into the animation cache and fills the
/// catalogue's slots. A scene change keeps this order: clearUnusedReference, the loader's purge, the global
/// preload and then the scene's, the loader's run, the global prepare and then the scene's in the same order.
/// Between the clearing and the prepare, frame and animation handles must not be used; sound names may be.
///
/// The catalogue retains nothing: the engine's caches own every frame, animation and texture, and a slot only
/// points at them. No accessor checks its indexes or whether its pack was prepared.
class ResourceList : public engine::RefCounted, public Singleton<ResourceList> {
public:
    using SpriteFrame = engine::SpriteFrame;
    using Animation = engine::Animation;
    using Texture2D = engine::Texture2D;

    /// Side of a spell icon, in points.
    static constexpr float ICON_SIZE = 50.0f;
    /// Drawing directions of the hero and his guns, and of monsters.
    static constexpr int HERO_DIRECTIONS = 16;
    static constexpr int MONSTER_DIRECTIONS = 8;
    /// Levels a monster kind can have at most.
    static constexpr int MONSTER_LEVELS = 5;
    /// Seconds per frame of the monster walk animations, by [kind][level index]; 0 for levels a kind lacks.
    static constexpr float MONSTER_WALK_ANIM_DELAY[MONSTER_TYPE_COUNT][MONSTER_LEVELS] = {
        {0.175f, 0.175f, 0.175f, 0.175f, 0.175f},  // jellypo
        {0.175f, 0.175f, 0.175f, 0.175f, 0.175f},  // rocky
        {0.1f, 0.1f, 0.1f, 0.1f, 0.1f},            // batsy
        {0.215f, 0.215f, 0.215f, 0.215f, 0},       // slimey
        {0.175f, 0.175f, 0.175f, 0.175f, 0},       // trolly
        {0.125f, 0.125f, 0.125f, 0, 0},            // boxie
        {0.175f, 0.175f, 0, 0, 0},                 // ghosty
        {0.175f, 0, 0, 0, 0},                      // cyclops
        {0.125f, 0.125f, 0.125f, 0.125f, 0.125f},  // jacky
    };
    /// Seconds per frame of the idle animations: the walk's pace.
    static constexpr const float (&MONSTER_IDLE_ANIM_DELAY)[MONSTER_TYPE_COUNT][MONSTER_LEVELS] =
        MONSTER_WALK_ANIM_DELAY;
    /// Seconds of a monster's attack, by [kind][level index]; its attack frames' delay is derived from it.
    static constexpr float MONSTER_ATTACK_ANIM_TIME[MONSTER_TYPE_COUNT][MONSTER_LEVELS] = {
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},  // jellypo
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},  // rocky
        {0.4f, 0.4f, 0.4f, 0.4f, 0.4f},  // batsy
        {0.3f, 0.3f, 0.3f, 0.3f, 0},     // slimey
        {0.5f, 0.5f, 0.5f, 0.5f, 0},     // trolly
        {0.5f, 0.5f, 0.5f, 0, 0},        // boxie
        {0.4f, 0.4f, 0, 0, 0},           // ghosty
        {0, 0, 0, 0, 0},                 // cyclops
        {0.4f, 0.4f, 0.4f, 0.4f, 0.4f},  // jacky
    };

    /// Every slot starts empty. getInstance gives the one catalogue; a second one is reported and still built.
    ResourceList();
    ~ResourceList() override;
    /// Does nothing; the catalogue cannot fail to start.
    bool init();

    /// Empties the engine's animation and sprite-frame caches. Frame and animation slots go stale until their
    /// pack is prepared again.
    void clearUnusedReference();

    // ---- Global pack: queued and prepared first for every scene reached through the loading screen.

    void preloadGlobalAssets(ResourceLoader* loader);
    void prepareGlobalAssets();

    SpriteFrame* gameTitle() const { return gameTitle_; }
    SpriteFrame* currencyCoin() const { return currencyCoin_; }
    SpriteFrame* currencyGem() const { return currencyGem_; }
    /// The six banner pictures, in the order of the ads bridge's banner slots.
    SpriteFrame* bannerAdsMainMenu() const { return bannerAds_[0]; }
    SpriteFrame* bannerAdsUpgradePage() const { return bannerAds_[1]; }
    SpriteFrame* bannerAdsPauseMenu() const { return bannerAds_[2]; }
    SpriteFrame* bannerAdsLevelFailed() const { return bannerAds_[3]; }
    SpriteFrame* bannerAdsLevelFinished() const { return bannerAds_[4]; }
    SpriteFrame* bannerAdsLoadingPage() const { return bannerAds_[5]; }
    SpriteFrame* rateMeBanner() const { return rateMeBanner_; }
    /// Effects of the buttons of every screen, and of the currency tallies.
    const char* buttonClick() const { return buttonClick_.c_str(); }
    const char* buttonClickDisabled() const { return buttonClickDisabled_.c_str(); }
    const char* buttonStart() const { return buttonStart_.c_str(); }
    const char* buttonUpgrade() const { return buttonUpgrade_.c_str(); }
    const char* buttonEquip() const { return buttonEquip_.c_str(); }
    const char* coinAcquiredSfx() const { return coinAcquiredSfx_.c_str(); }
    const char* gemAcquiredSfx() const { return gemAcquiredSfx_.c_str(); }
    /// Music of the main menu and the shop.
    const char* mainBgm() const { return mainBgm_.c_str(); }

    // ---- Story pack: fills no slot; its frames are looked up by name at every call.

    /// Reads the story sheet and music at once, for the first screen, which has no loading screen.
    void forceLoadStorySceneAssets(ResourceLoader* loader);
    void preloadStorySceneAssets(ResourceLoader* loader);
    void prepareStorySceneAssets();

    SpriteFrame* storyBackground() const;
    SpriteFrame* storyHome() const;
    SpriteFrame* storyAsep() const;
    SpriteFrame* storyEuis() const;
    SpriteFrame* storyMonster() const;
    SpriteFrame* storyStone() const;
    SpriteFrame* storyOrb() const;
    /// The orb's glow, built on first use and kept by the animation cache.
    Animation* storyOrbGlow() const;
    SpriteFrame* storyTandaSeru() const;
    /// The question mark's picture.
    SpriteFrame* storyTandaMarah() const;
    SpriteFrame* storyLogoPellox() const;
    SpriteFrame* storyLogoQuonda() const;
    /// The story's music; a fixed name, valid before the pack is loaded.
    const char* storyBgm() const;

    // ---- Main-menu pack. Two-state buttons take 0 normal, 1 selected.

    void preloadMainMenuSceneAssets(ResourceLoader* loader);
    void prepareMainMenuSceneAssets();

    SpriteFrame* mainMenuBackground1() const { return mainMenuBackground_[0]; }
    SpriteFrame* mainMenuBackground2() const { return mainMenuBackground_[1]; }
    SpriteFrame* mainMenuBackground3() const { return mainMenuBackground_[2]; }
    SpriteFrame* mainMenuPlayButton(int state) const { return mainMenuPlayButton_[state]; }
    SpriteFrame* mainMenuSettingsButton(int state) const { return mainMenuSettingsButton_[state]; }
    SpriteFrame* mainMenuAboutButton(int state) const { return mainMenuAboutButton_[state]; }
    SpriteFrame* mainMenuMoreGamesButton(int state) const { return mainMenuMoreGamesButton_[state]; }
    SpriteFrame* mainMenuBackground2Orb() const { return mainMenuBackground2Orb_; }
    /// Texture of the particles around the orb; fetched from the texture cache at every call.
    Texture2D* mainMenuBackground2OrbParticle();
    SpriteFrame* mainMenuGameCenterButton(int state) const { return mainMenuGameCenterButton_[state]; }
    SpriteFrame* mainMenuRateMeButton(int state) const { return mainMenuRateMeButton_[state]; }
    SpriteFrame* settingsAboutBackground() const { return settingsAboutBackground_; }
    SpriteFrame* settingsAboutTitleSettings() const { return settingsAboutTitle_[0]; }
    SpriteFrame* settingsAboutTitleAbout() const { return settingsAboutTitle_[1]; }
    SpriteFrame* settingsAboutTitleMoreGames() const { return settingsAboutTitle_[2]; }
    SpriteFrame* settingsAboutExitButton(int state) const { return settingsAboutExitButton_[state]; }
    SpriteFrame* settingsAboutBgmButton(int state) const { return settingsAboutBgmButton_[state]; }
    SpriteFrame* settingsAboutSfxButton(int state) const { return settingsAboutSfxButton_[state]; }
    SpriteFrame* settingsAboutDisabledFlag() const { return settingsAboutDisabledFlag_; }
    SpriteFrame* settingsAboutSliderBackground() const { return settingsAboutSliderBackground_; }
    SpriteFrame* settingsAboutSliderThumb() const { return settingsAboutSliderThumb_; }
    SpriteFrame* settingsAboutResetButton(int state) const { return settingsAboutResetButton_[state]; }
    SpriteFrame* settingsAboutConfirmBackground() const { return settingsAboutConfirmBackground_; }
    SpriteFrame* settingsAboutYesButton(int state) const { return settingsAboutYesButton_[state]; }
    SpriteFrame* settingsAboutNoButton(int state) const { return settingsAboutNoButton_[state]; }
    SpriteFrame* settingsAboutFacebookButton() const { return settingsAboutFacebookButton_; }
    SpriteFrame* settingsAboutTwitterButton() const { return settingsAboutTwitterButton_; }
    SpriteFrame* settingsAboutWebsiteButton() const { return settingsAboutWebsiteButton_; }
    SpriteFrame* settingsAboutPelloxLogo() const { return settingsAboutPelloxLogo_; }
    /// The more-games panel's entries 0 to 2.
    SpriteFrame* settingsAboutGamesIcon(int entry) const { return settingsAboutGamesIcon_[entry]; }
    SpriteFrame* settingsAboutInformation() const { return settingsAboutInformation_; }
    const char* mainMenuStompSound() const { return mainMenuStompSound_.c_str(); }

    // ---- Upgrade-shop pack. The container's buttons take 0 normal, 1 clicked; the pages' buy and equip
    // buttons 0 normal, 1 selected, 2 disabled.

    void preloadUpgradeSceneAssets(ResourceLoader* loader);
    /// Registers the shop's seven sheets, then runs the fill steps below, prepareIcons and
    /// prepareGameplayCutscene.
    void prepareUpgradeSceneAssets();
    /// Fill steps, one for the container and one for each page; each registers nothing.
    void prepareUpgradeContainerScene();
    void prepareUpgradeAsepScene();
    void prepareUpgradeEuisScene();
    void prepareUpgradeMagicScene();
    void prepareUpgradeGunScene();
    void prepareUpgradeOrbScene();

    SpriteFrame* upgradeSceneContainerBorder() const { return container_.border; }
    SpriteFrame* upgradeSceneContainerButtonStart(int state) const { return container_.buttonStart[state]; }
    SpriteFrame* upgradeSceneContainerButtonExit(int state) const { return container_.buttonExit[state]; }
    SpriteFrame* upgradeSceneContainerShortcutFrame() const { return container_.shortcutFrame; }
    /// The shortcut of shop page 0 to 4.
    SpriteFrame* upgradeSceneContainerShortcut(int page) const { return container_.shortcut[page]; }
    SpriteFrame* upgradeSceneContainerNavigationArrow() const { return container_.navigationArrow; }
    SpriteFrame* upgradeSceneContainerGoldFrame() const { return container_.goldFrame; }
    SpriteFrame* upgradeSceneContainerCrystalFrame() const { return container_.crystalFrame; }
    SpriteFrame* upgradeSceneContainerDaysFrame() const { return container_.daysFrame; }
    /// The pillar that every page draws.
    SpriteFrame* upgradeSceneContainerPillar() const { return container_.pillar; }

    /// Hero page.
    SpriteFrame* upgradeAsepBackground1() const { return pages_[ASEP_PAGE].background1; }
    SpriteFrame* upgradeAsepBackground2() const { return pages_[ASEP_PAGE].background2; }
    SpriteFrame* upgradeAsepIconBox() const { return pages_[ASEP_PAGE].iconBox; }
    SpriteFrame* upgradeAsepInformationBox() const { return pages_[ASEP_PAGE].informationBox; }
    SpriteFrame* upgradeAsepDecoration() const { return pages_[ASEP_PAGE].decoration; }
    SpriteFrame* upgradeAsepPillar() const { return pages_[ASEP_PAGE].pillar; }
    SpriteFrame* upgradeAsepBuyButton(int state) const { return pages_[ASEP_PAGE].buyButton[state]; }
    SpriteFrame* upgradeAsepIconPointer() const { return pages_[ASEP_PAGE].iconPointer; }
    SpriteFrame* upgradeAsepPriceCoin() const { return pages_[ASEP_PAGE].priceCoin; }
    SpriteFrame* upgradeAsepPriceGem() const { return pages_[ASEP_PAGE].priceGem; }
    /// Mage page.
    SpriteFrame* upgradeEuisBackground1() const { return pages_[EUIS_PAGE].background1; }
    SpriteFrame* upgradeEuisBackground2() const { return pages_[EUIS_PAGE].background2; }
    SpriteFrame* upgradeEuisIconBox() const { return pages_[EUIS_PAGE].iconBox; }
    SpriteFrame* upgradeEuisInformationBox() const { return pages_[EUIS_PAGE].informationBox; }
    SpriteFrame* upgradeEuisDecoration() const { return pages_[EUIS_PAGE].decoration; }
    SpriteFrame* upgradeEuisPillar() const { return pages_[EUIS_PAGE].pillar; }
    SpriteFrame* upgradeEuisBuyButton(int state) const { return pages_[EUIS_PAGE].buyButton[state]; }
    SpriteFrame* upgradeEuisIconPointer() const { return pages_[EUIS_PAGE].iconPointer; }
    SpriteFrame* upgradeEuisPriceCoin() const { return pages_[EUIS_PAGE].priceCoin; }
    SpriteFrame* upgradeEuisPriceGem() const { return pages_[EUIS_PAGE].priceGem; }
    /// Spell page.
    SpriteFrame* upgradeMagicBackground1() const { return pages_[MAGIC_PAGE].background1; }
    SpriteFrame* upgradeMagicBackground2() const { return pages_[MAGIC_PAGE].background2; }
    SpriteFrame* upgradeMagicIconBox() const { return pages_[MAGIC_PAGE].iconBox; }
    SpriteFrame* upgradeMagicInformationBox() const { return pages_[MAGIC_PAGE].informationBox; }
    SpriteFrame* upgradeMagicDecoration() const { return pages_[MAGIC_PAGE].decoration; }
    SpriteFrame* upgradeMagicPillar() const { return pages_[MAGIC_PAGE].pillar; }
    SpriteFrame* upgradeMagicBuyButton(int state) const { return pages_[MAGIC_PAGE].buyButton[state]; }
    SpriteFrame* upgradeMagicEquipButton(int state) const { return pages_[MAGIC_PAGE].equipButton[state]; }
    SpriteFrame* upgradeMagicIconPointer() const { return pages_[MAGIC_PAGE].iconPointer; }
    SpriteFrame* upgradeMagicEquipBox() const { return pages_[MAGIC_PAGE].equipBox; }
    SpriteFrame* upgradeMagicPriceCoin() const { return pages_[MAGIC_PAGE].priceCoin; }
    SpriteFrame* upgradeMagicPriceGem() const { return pages_[MAGIC_PAGE].priceGem; }
    /// Gun page.
    SpriteFrame* upgradeGunBackground1() const { return pages_[GUN_PAGE].background1; }
    SpriteFrame* upgradeGunBackground2() const { return pages_[GUN_PAGE].background2; }
    SpriteFrame* upgradeGunIconBox() const { return pages_[GUN_PAGE].iconBox; }
    SpriteFrame* upgradeGunInformationBox() const { return pages_[GUN_PAGE].informationBox; }
    SpriteFrame* upgradeGunDecoration() const { return pages_[GUN_PAGE].decoration; }
    SpriteFrame* upgradeGunPillar() const { return pages_[GUN_PAGE].pillar; }
    SpriteFrame* upgradeGunBuyButton(int state) const { return pages_[GUN_PAGE].buyButton[state]; }
    SpriteFrame* upgradeGunEquipButton(int state) const { return pages_[GUN_PAGE].equipButton[state]; }
    SpriteFrame* upgradeGunIconPointer() const { return pages_[GUN_PAGE].iconPointer; }
    SpriteFrame* upgradeGunPriceCoin() const { return pages_[GUN_PAGE].priceCoin; }
    SpriteFrame* upgradeGunPriceGem() const { return pages_[GUN_PAGE].priceGem; }
    /// Orb page.
    SpriteFrame* upgradeOrbBackground1() const { return pages_[ORB_PAGE].background1; }
    SpriteFrame* upgradeOrbBackground2() const { return pages_[ORB_PAGE].background2; }
    SpriteFrame* upgradeOrbIconBox() const { return pages_[ORB_PAGE].iconBox; }
    SpriteFrame* upgradeOrbInformationBox() const { return pages_[ORB_PAGE].informationBox; }
    SpriteFrame* upgradeOrbDecoration() const { return pages_[ORB_PAGE].decoration; }
    SpriteFrame* upgradeOrbPillar() const { return pages_[ORB_PAGE].pillar; }
    SpriteFrame* upgradeOrbBuyButton(int state) const { return pages_[ORB_PAGE].buyButton[state]; }
    SpriteFrame* upgradeOrbEquipButton(int state) const { return pages_[ORB_PAGE].equipButton[state]; }
    SpriteFrame* upgradeOrbIconPointer() const { return pages_[ORB_PAGE].iconPointer; }
    SpriteFrame* upgradeOrbEquipBox() const { return pages_[ORB_PAGE].equipBox; }
    SpriteFrame* upgradeOrbPriceCoin() const { return pages_[ORB_PAGE].priceCoin; }
    SpriteFrame* upgradeOrbPriceGem() const { return pages_[ORB_PAGE].priceGem; }
    SpriteFrame* upgradeOrbFlagPlaceholder() const { return pages_[ORB_PAGE].flagPlaceholder; }

    // ---- Item icons of the shop, filled by the shop pack.

    /// Looks up the lock mark and the 39 item icons.
    void prepareIcons();

    SpriteFrame* iconLocked() const { return iconLocked_; }
    /// By upgrade kind 0..9, spell 0..10, gun 0..10 and orb 0..6.
    SpriteFrame* iconUpgrades(UpgradesType upgrade) const { return iconUpgrades_[upgrade]; }
    SpriteFrame* iconMagic(MagicType magic) const { return iconMagic_[magic]; }
    SpriteFrame* iconGun(GunType gun) const { return iconGun_[gun]; }
    SpriteFrame* iconOrb(OrbType orb) const { return iconOrb_[orb]; }

    // ---- Dialogue and tutorial art of the cutscene sheet, filled by both the shop and the battle pack.

    void prepareGameplayCutscene();

    SpriteFrame* avatarAsep() const { return cutscene_[0]; }
    SpriteFrame* avatarEuis() const { return cutscene_[1]; }
    SpriteFrame* avatarJacky() const { return cutscene_[2]; }
    SpriteFrame* inGameChatbox() const { return cutscene_[3]; }
    SpriteFrame* joystickMovementSign() const { return cutscene_[4]; }
    SpriteFrame* joystickShootSign() const { return cutscene_[5]; }
    SpriteFrame* handOnControl() const { return cutscene_[6]; }
    SpriteFrame* tutorialArrow() const { return cutscene_[7]; }
    SpriteFrame* tutorialFinger() const { return cutscene_[8]; }
    SpriteFrame* tutorialFingerTouch() const { return cutscene_[9]; }

    // ---- Battle pack: what the playing scene shows on every day. Meters take 0 red, 1 yellow, 2 green; the
    // panels' buttons 0 normal, 1 clicked.

    void preloadGameplayAssets(ResourceLoader* loader);
    /// Registers the battle's six sheets, then runs the fill steps below and prepareGameplayCutscene.
    void prepareGameplayAssets();
    void prepareAsep();
    void prepareFortress();
    void prepareGameplayMisc();
    void prepareGameplayInterface();
    /// Registers the spell icon sheet itself, then fills the spell icons.
    void prepareIconMagic();

    /// Hero, by drawing direction 0..15.
    Animation* asepBodyAnim(int direction) const { return asepBodyAnim_[direction]; }
    Animation* asepFootAnim(int direction) const { return asepFootAnim_[direction]; }
    Animation* asepFaintAnim() const { return asepFaintAnim_; }
    Texture2D* asepSmokeEffectParticle();
    const char* asepGruntSfx() const { return asepGruntSfx_.c_str(); }
    const char* asepDeadSfx() const { return asepDeadSfx_.c_str(); }
    const char* asepDeadEuisScreamSfx() const { return asepDeadEuisScreamSfx_.c_str(); }

    /// Fortress and mage.
    SpriteFrame* fortressShieldFront() const { return fortressShieldFront_; }
    SpriteFrame* fortressShieldRear() const { return fortressShieldRear_; }
    /// The shield's flash; ends on an empty frame.
    Animation* fortressShieldAnim() const { return fortressShieldAnim_; }
    /// Crack stage 0 or 1.
    SpriteFrame* fortressCrackEffect(int stage) const { return fortressCrack_[stage]; }
    Animation* euisIdleAnim() const { return euisIdleAnim_; }
    Animation* euisCastAnim() const { return euisCastAnim_; }
    Texture2D* fortressBreakParticle();
    const char* fortressDestroyedSfx() const { return fortressDestroyedSfx_.c_str(); }

    /// Battle markers.
    SpriteFrame* shadowEffect() const { return shadowEffect_; }
    Texture2D* smokeEffectParticle();
    Texture2D* sparkleEffectParticle();
    SpriteFrame* bloodNotifSide() const { return bloodNotifSide_; }
    SpriteFrame* bloodNotifCorner() const { return bloodNotifCorner_; }
    SpriteFrame* criticalNotif() const { return criticalNotif_; }
    SpriteFrame* missNotif() const { return missNotif_; }
    SpriteFrame* healthbarBase() const { return healthbarBase_; }
    SpriteFrame* healthbarBaseSmall() const { return healthbarBaseSmall_; }
    SpriteFrame* healthbarMeter(int colour) const { return healthbarMeter_[colour]; }
    SpriteFrame* healthbarMeterSmall(int colour) const { return healthbarMeterSmall_[colour]; }
    SpriteFrame* fortressBaseSign() const { return fortressBaseSign_; }
    SpriteFrame* fortressSignIcon() const { return fortressSignIcon_; }
    SpriteFrame* monsterBaseSign() const { return monsterBaseSign_; }
    /// Filled by the monster packs, for the kinds they prepare.
    SpriteFrame* monsterSignIcon(MonsterType kind) const { return monsterSignIcon_[kind]; }
    /// Ends on an empty frame.
    Animation* buffSlowAnimation() const { return buffSlowAnimation_; }
    /// The frozen body by kind, level index (level − 1) and direction 0..7; filled by the monster packs.
    SpriteFrame* buffFreezeImageMonster(MonsterType kind, int levelIndex, int direction) const {
        return monsterFrozen_[monsterSlot(kind, levelIndex, direction)];
    }
    Texture2D* buffBurnParticle();

    /// Interface: HUD and the pause, game-over and result panels.
    SpriteFrame* informationBarFrame() const { return informationBarFrame_; }
    SpriteFrame* shieldHpMeter(int colour) const { return shieldHpMeter_[colour]; }
    SpriteFrame* shieldMpMeter() const { return shieldMpMeter_; }
    SpriteFrame* gemButton() const { return gemButton_; }
    SpriteFrame* gemButtonGrayscale() const { return gemButtonGrayscale_; }
    SpriteFrame* pauseButton() const { return pauseButton_; }
    SpriteFrame* skillButtonGlow() const { return skillButtonGlow_; }
    SpriteFrame* framePause() const { return framePause_; }
    SpriteFrame* frameResult() const { return frameResult_; }
    SpriteFrame* buttonHome(int state) const { return buttonHome_[state]; }
    SpriteFrame* buttonResume(int state) const { return buttonResume_[state]; }
    SpriteFrame* buttonRetry(int state) const { return buttonRetry_[state]; }
    SpriteFrame* gameOverImage() const { return gameOverImage_; }
    SpriteFrame* gameSurvivedImage() const { return gameSurvivedImage_; }
    const char* winningSfx() const { return winningSfx_.c_str(); }
    const char* winningBgm() const { return winningBgm_.c_str(); }
    const char* losingSfx() const { return losingSfx_.c_str(); }
    const char* losingBgm() const { return losingBgm_.c_str(); }
    const char* manaRestoredSfx() const { return manaRestoredSfx_.c_str(); }

    /// Spell icons of the skill buttons: the empty slot, and each spell 0..10 in colour and greyed.
    SpriteFrame* iconMagicSpriteUnused() const { return iconMagicSpriteUnused_; }
    SpriteFrame* iconMagicSprite(MagicType magic) const { return iconMagicSprite_[magic]; }
    SpriteFrame* iconMagicSpriteDisabled(MagicType magic) const { return iconMagicSpriteDisabled_[magic]; }

    // ---- World-map pack: only the entries of the map last prepared are valid.

    /// Queues the map's sheet; a map outside the enumeration queues nothing.
    void preloadGameWorld(WorldmapType map, ResourceLoader* loader);
    /// Fills the map's entries and nothing of other maps; a map outside the enumeration does nothing.
    void prepareGameWorld(WorldmapType map);

    SpriteFrame* basemap(WorldmapType map) const { return basemap_[map]; }
    SpriteFrame* fortress(WorldmapType map) const { return fortress_[map]; }
    SpriteFrame* obstacles(ObstacleType kind) const { return obstacles_[kind]; }
    SpriteFrame* basemapForestWaterLayer() const { return basemapForestWaterLayer_; }
    SpriteFrame* basemapCaveWaterLayerTop() const { return basemapCaveWaterLayerTop_; }
    SpriteFrame* basemapCaveWaterLayerRight() const { return basemapCaveWaterLayerRight_; }
    /// Played once when the day's music starts, then the loop.
    const char* worldmapIntroBgm(WorldmapType map) const { return worldmapIntroBgm_[map].c_str(); }
    const char* worldmapBgm(WorldmapType map) const { return worldmapBgm_[map].c_str(); }
    /// Boss-fight sounds; empty until the boss's pack has been prepared.
    const char* bossWarning() const { return bossWarning_.c_str(); }
    const char* bossBgm() const { return bossBgm_.c_str(); }

    // ---- Spell packs: eight packs for the eleven spells (each ice, fire and lightning pair shares one).
    // A spell outside the enumeration queues and prepares nothing.

    void preloadMagic(MagicType magic, ResourceLoader* loader);
    void prepareMagic(MagicType magic);

    SpriteFrame* magicIceCircle() const { return magicIceCircle_; }
    /// Ice wall variant 0 or 1.
    Animation* magicIcewallShow(int variant) const { return magicIcewallShow_[variant]; }
    Animation* magicIcewallBreak(int variant) const { return magicIcewallBreak_[variant]; }
    SpriteFrame* magicFireCircle() const { return magicFireCircle_; }
    Animation* magicFireballBullet() const { return magicFireballBullet_; }
    Animation* magicFireballExplosion() const { return magicFireballExplosion_; }
    SpriteFrame* magicLightningCircle() const { return magicLightningCircle_; }
    /// Bolt variant 0 to 2.
    Animation* magicLightningBullet(int variant) const { return magicLightningBullet_[variant]; }
    Animation* magicLightningExplosion() const { return magicLightningExplosion_; }
    SpriteFrame* magicBlackholeCircle() const { return magicBlackholeCircle_; }
    Animation* magicBlackholeAnim() const { return magicBlackholeAnim_; }
    Texture2D* magicBlackholeParticle();
    SpriteFrame* magicHealImage() const { return magicHealImage_; }
    Animation* magicHealAnim() const { return magicHealAnim_; }
    Texture2D* magicHealParticle();
    SpriteFrame* magicGuardImage() const { return magicGuardImage_; }
    Animation* magicGuardBuffAsepAnim() const { return magicGuardBuffAsepAnim_; }
    Animation* magicGuardBuffFortressAnim() const { return magicGuardBuffFortressAnim_; }
    SpriteFrame* magicRapidFireImage() const { return magicRapidFireImage_; }
    Animation* magicRapidFireBuffAnim() const { return magicRapidFireBuffAnim_; }
    SpriteFrame* magicAmplifyDamageImage() const { return magicAmplifyDamageImage_; }
    /// In front of the hero, and behind him.
    Animation* magicAmplifyDamageBuffAnim() const { return magicAmplifyDamageBuffAnim_; }
    Animation* magicAmplifyDamageBackBuffAnim() const { return magicAmplifyDamageBackBuffAnim_; }
    const char* magicIceShowSfx() const { return magicIceShowSfx_.c_str(); }
    const char* magicIceBreakSfx() const { return magicIceBreakSfx_.c_str(); }
    const char* magicFireImpactSfx() const { return magicFireImpactSfx_.c_str(); }
    const char* magicLightningImpactSfx() const { return magicLightningImpactSfx_.c_str(); }
    const char* magicBlackholeSfx() const { return magicBlackholeSfx_.c_str(); }
    const char* magicHealSfx() const { return magicHealSfx_.c_str(); }
    const char* magicGuardSfx() const { return magicGuardSfx_.c_str(); }
    const char* magicRapidFireSfx() const { return magicRapidFireSfx_.c_str(); }
    const char* magicAmplifyDamageSfx() const { return magicAmplifyDamageSfx_.c_str(); }

    // ---- Gun packs: one per gun; a gun's pack also fills its bullet kind's entries.

    void preloadGun(GunType gun, ResourceLoader* loader);
    void prepareGun(GunType gun);

    /// The held gun in hero direction 0..15.
    Animation* gunAnimation(GunType gun, int direction) const {
        return gunAnimation_[gun * HERO_DIRECTIONS + direction];
    }
    SpriteFrame* gunFainted(GunType gun) const { return gunFainted_[gun]; }
    /// Ends on an empty frame.
    Animation* gunSparkAnimation(GunType gun) const { return gunSparkAnimation_[gun]; }
    /// Bullet pictures; the player kinds come from the gun pack, the others from the monster packs.
    SpriteFrame* bulletDisplayFrame(BulletType kind) const { return bulletDisplayFrame_[kind]; }
    /// Only the batsy's bullet has one.
    Animation* bulletAnimation(BulletType kind) const { return bulletAnimation_[kind]; }
    /// Only the player bullets have one.
    Animation* bulletExplosion(BulletType kind) const { return bulletExplosion_[kind]; }
    const char* gunShotSfx(GunType gun) const { return gunShotSfx_[gun].c_str(); }

    // ---- Monster packs: one per kind, prepared for one level at a time; every level shares level 1's
    // pictures. Families take the kind, the level index (level − 1) and the direction 0..7. A kind outside
    // the enumeration queues and prepares nothing.

    /// The level is not used: every level queues the same files.
    void preloadMonster(MonsterType kind, int level, ResourceLoader* loader);
    /// Takes the 1-based level, which must be one the kind has.
    void prepareMonster(MonsterType kind, int level);

    /// Body animations; for the trolly and the cyclops the body without its legs.
    Animation* monsterBodyWalkAnim(MonsterType kind, int levelIndex, int direction) const {
        return monsterWalk_[monsterSlot(kind, levelIndex, direction)];
    }
    Animation* monsterBodyIdleAnim(MonsterType kind, int levelIndex, int direction) const {
        return monsterIdle_[monsterSlot(kind, levelIndex, direction)];
    }
    /// Null for the boxie and the cyclops.
    Animation* monsterBodyAttackAnim(MonsterType kind, int levelIndex, int direction) const {
        return monsterAttack_[monsterSlot(kind, levelIndex, direction)];
    }
    Animation* monsterBodyAfterAttackAnim(MonsterType kind, int levelIndex, int direction) const {
        return monsterAfterAttack_[monsterSlot(kind, levelIndex, direction)];
    }
    const char* monsterAttackSfx(MonsterType kind) const { return monsterAttackSfx_[kind].c_str(); }
    const char* monsterHitSfx(MonsterType kind) const { return monsterHitSfx_[kind].c_str(); }
    const char* monsterDeadSfx(MonsterType kind) const { return monsterDeadSfx_[kind].c_str(); }
    /// The trolly's legs, level index 0..3.
    Animation* monsterTrollyLegWalkAnim(int levelIndex, int direction) const {
        return monsterLegWalk_[monsterSlot(MONSTER_TYPE_TROLLY, levelIndex, direction)];
    }
    Animation* monsterTrollyLegIdleAnim(int levelIndex, int direction) const {
        return monsterLegIdle_[monsterSlot(MONSTER_TYPE_TROLLY, levelIndex, direction)];
    }
    /// The boxie's self-destruct picture and the white layer over it, level index 0..2.
    SpriteFrame* monsterBoxieSuicideFrame(int levelIndex, int direction) const {
        return boxieSuicide_[monsterSlot(MONSTER_TYPE_BOXIE, levelIndex, direction)];
    }
    SpriteFrame* monsterBoxieSuicideWhiteLayer(int levelIndex, int direction) const {
        return boxieSuicideWhiteLayer_[monsterSlot(MONSTER_TYPE_BOXIE, levelIndex, direction)];
    }
    /// The boxie's blast, which the boss borrows for its last explosion.
    Animation* monsterBoxieExplosionAnim() const { return boxieExplosion_; }
    /// The cyclops's legs and its muzzle spark, level index 0.
    Animation* monsterCyclopsLegWalkAnim(int levelIndex, int direction) const {
        return monsterLegWalk_[monsterSlot(MONSTER_TYPE_CYCLOPS, levelIndex, direction)];
    }
    Animation* monsterCyclopsLegIdleAnim(int levelIndex, int direction) const {
        return monsterLegIdle_[monsterSlot(MONSTER_TYPE_CYCLOPS, levelIndex, direction)];
    }
    Animation* monsterCyclopsGunSparkAnim(int levelIndex) const { return cyclopsGunSpark_[levelIndex]; }
    /// The boss's moves, level index 0..4.
    Animation* monsterBossCastingAnim(int levelIndex, int direction) const {
        return bossCasting_[monsterSlot(MONSTER_TYPE_JACKY, levelIndex, direction)];
    }
    Animation* monsterBossSlashAnim(int levelIndex, int direction) const {
        return bossSlash_[monsterSlot(MONSTER_TYPE_JACKY, levelIndex, direction)];
    }
    Animation* monsterBossAfterSlashAnim(int levelIndex, int direction) const {
        return bossAfterSlash_[monsterSlot(MONSTER_TYPE_JACKY, levelIndex, direction)];
    }
    /// The boss's dark lightning: target marker, bolt and explosion.
    SpriteFrame* monsterBossLightningCircle() const { return bossLightningCircle_; }
    Animation* monsterBossLightningBullet() const { return bossLightningBullet_; }
    Animation* monsterBossLightningExplosion() const { return bossLightningExplosion_; }
    /// The boss's effects.
    const char* monsterJackyLightningCharge() const { return bossSfx_[0].c_str(); }
    const char* monsterJackyLightningImpact() const { return bossSfx_[1].c_str(); }
    const char* monsterJackySlashCharge() const { return bossSfx_[2].c_str(); }
    const char* monsterJackySlashImpact() const { return bossSfx_[3].c_str(); }
    const char* monsterJackyTeleportDisappear() const { return bossSfx_[4].c_str(); }
    const char* monsterJackyTeleportAppear() const { return bossSfx_[5].c_str(); }
    const char* monsterJackySpawnMonsters() const { return bossSfx_[6].c_str(); }

private:
    /// Entries of a [kind][level index][direction] family.
    static constexpr int MONSTER_FAMILY = MONSTER_TYPE_COUNT * MONSTER_LEVELS * MONSTER_DIRECTIONS;
    static int monsterSlot(MonsterType kind, int levelIndex, int direction) {
        return (kind * MONSTER_LEVELS + levelIndex) * MONSTER_DIRECTIONS + direction;
    }

    template <size_t N>
    using Frames = std::array<SpriteFrame*, N>;
    template <size_t N>
    using Animations = std::array<Animation*, N>;

    /// The shop pages, in page order.
    enum UpgradePage { ASEP_PAGE, EUIS_PAGE, MAGIC_PAGE, GUN_PAGE, ORB_PAGE, UPGRADE_PAGES };
    /// The slots that every shop page has; the equip button, equip box and placeholder stay null on pages
    /// without them.
    struct UpgradePageSlots {
        SpriteFrame* background1 = nullptr;
        SpriteFrame* background2 = nullptr;
        SpriteFrame* iconBox = nullptr;
        SpriteFrame* informationBox = nullptr;
        SpriteFrame* decoration = nullptr;
        SpriteFrame* pillar = nullptr;
        Frames<3> buyButton{};
        Frames<3> equipButton{};
        SpriteFrame* iconPointer = nullptr;
        SpriteFrame* equipBox = nullptr;
        SpriteFrame* priceCoin = nullptr;
        SpriteFrame* priceGem = nullptr;
        SpriteFrame* flagPlaceholder = nullptr;
    };
    struct UpgradeContainerSlots {
        SpriteFrame* border = nullptr;
        Frames<2> buttonStart{};
        Frames<2> buttonExit{};
        SpriteFrame* shortcutFrame = nullptr;
        Frames<UPGRADE_PAGES> shortcut{};
        SpriteFrame* navigationArrow = nullptr;
        SpriteFrame* goldFrame = nullptr;
        SpriteFrame* crystalFrame = nullptr;
        SpriteFrame* daysFrame = nullptr;
        SpriteFrame* pillar = nullptr;
    };
    void prepareUpgradePage(UpgradePage page);

    // Main menu.
    Frames<3> mainMenuBackground_{};
    Frames<2> mainMenuPlayButton_{}, mainMenuSettingsButton_{}, mainMenuAboutButton_{}, mainMenuMoreGamesButton_{};
    SpriteFrame* mainMenuBackground2Orb_ = nullptr;
    Texture2D* mainMenuBackground2OrbParticle_ = nullptr;
    Frames<2> mainMenuGameCenterButton_{}, mainMenuRateMeButton_{};
    SpriteFrame* settingsAboutBackground_ = nullptr;
    Frames<3> settingsAboutTitle_{};
    Frames<2> settingsAboutExitButton_{}, settingsAboutBgmButton_{}, settingsAboutSfxButton_{};
    SpriteFrame* settingsAboutDisabledFlag_ = nullptr;
    SpriteFrame* settingsAboutSliderBackground_ = nullptr;
    SpriteFrame* settingsAboutSliderThumb_ = nullptr;
    Frames<2> settingsAboutResetButton_{};
    SpriteFrame* settingsAboutConfirmBackground_ = nullptr;
    Frames<2> settingsAboutYesButton_{}, settingsAboutNoButton_{};
    SpriteFrame* settingsAboutFacebookButton_ = nullptr;
    SpriteFrame* settingsAboutTwitterButton_ = nullptr;
    SpriteFrame* settingsAboutWebsiteButton_ = nullptr;
    SpriteFrame* settingsAboutPelloxLogo_ = nullptr;
    Frames<3> settingsAboutGamesIcon_{};
    SpriteFrame* settingsAboutInformation_ = nullptr;
    std::string mainMenuStompSound_;

    // Upgrade shop and its item icons.
    UpgradeContainerSlots container_;
    std::array<UpgradePageSlots, UPGRADE_PAGES> pages_{};
    SpriteFrame* iconLocked_ = nullptr;
    Frames<UPGRADES_TYPE_COUNT> iconUpgrades_{};
    Frames<MAGIC_TYPE_COUNT> iconMagic_{};
    Frames<GUN_TYPE_COUNT> iconGun_{};
    Frames<ORB_TYPE_COUNT> iconOrb_{};

    // Battle: hero.
    Animations<HERO_DIRECTIONS> asepBodyAnim_{}, asepFootAnim_{};
    Animation* asepFaintAnim_ = nullptr;
    Texture2D* asepSmokeEffectParticle_ = nullptr;
    std::string asepGruntSfx_, asepDeadSfx_, asepDeadEuisScreamSfx_;
    // Battle: fortress and mage.
    SpriteFrame* fortressShieldFront_ = nullptr;
    SpriteFrame* fortressShieldRear_ = nullptr;
    Animation* fortressShieldAnim_ = nullptr;
    Frames<2> fortressCrack_{};
    Animation* euisIdleAnim_ = nullptr;
    Animation* euisCastAnim_ = nullptr;
    Texture2D* fortressBreakParticle_ = nullptr;
    std::string fortressDestroyedSfx_;
    // Battle: markers.
    SpriteFrame* shadowEffect_ = nullptr;
    Texture2D* smokeEffectParticle_ = nullptr;
    Texture2D* sparkleEffectParticle_ = nullptr;
    SpriteFrame* bloodNotifSide_ = nullptr;
    SpriteFrame* bloodNotifCorner_ = nullptr;
    SpriteFrame* criticalNotif_ = nullptr;
    SpriteFrame* missNotif_ = nullptr;
    SpriteFrame* healthbarBase_ = nullptr;
    SpriteFrame* healthbarBaseSmall_ = nullptr;
    Frames<3> healthbarMeter_{}, healthbarMeterSmall_{};
    SpriteFrame* fortressBaseSign_ = nullptr;
    SpriteFrame* fortressSignIcon_ = nullptr;
    SpriteFrame* monsterBaseSign_ = nullptr;
    Frames<MONSTER_TYPE_COUNT> monsterSignIcon_{};
    Animation* buffSlowAnimation_ = nullptr;
    Frames<MONSTER_FAMILY> monsterFrozen_{};
    Texture2D* buffBurnParticle_ = nullptr;
    // Battle: interface.
    SpriteFrame* informationBarFrame_ = nullptr;
    Frames<3> shieldHpMeter_{};
    SpriteFrame* shieldMpMeter_ = nullptr;
    SpriteFrame* gemButton_ = nullptr;
    SpriteFrame* gemButtonGrayscale_ = nullptr;
    SpriteFrame* pauseButton_ = nullptr;
    SpriteFrame* skillButtonGlow_ = nullptr;
    SpriteFrame* framePause_ = nullptr;
    SpriteFrame* frameResult_ = nullptr;
    Frames<2> buttonHome_{}, buttonResume_{}, buttonRetry_{};
    SpriteFrame* gameOverImage_ = nullptr;
    SpriteFrame* gameSurvivedImage_ = nullptr;
    std::string winningSfx_, winningBgm_, losingSfx_, losingBgm_, manaRestoredSfx_;
    // Battle: cutscene art and spell icons.
    Frames<10> cutscene_{};
    SpriteFrame* iconMagicSpriteUnused_ = nullptr;
    Frames<MAGIC_TYPE_COUNT> iconMagicSprite_{}, iconMagicSpriteDisabled_{};

    // World map.
    Frames<WORLDMAP_TYPE_COUNT> basemap_{}, fortress_{};
    Frames<OBSTACLE_TYPE_COUNT> obstacles_{};
    SpriteFrame* basemapForestWaterLayer_ = nullptr;
    SpriteFrame* basemapCaveWaterLayerTop_ = nullptr;
    SpriteFrame* basemapCaveWaterLayerRight_ = nullptr;
    std::array<std::string, WORLDMAP_TYPE_COUNT> worldmapIntroBgm_, worldmapBgm_;
    std::string bossBgm_, bossWarning_;

    // Spells.
    SpriteFrame* magicIceCircle_ = nullptr;
    Animations<2> magicIcewallShow_{}, magicIcewallBreak_{};
    SpriteFrame* magicFireCircle_ = nullptr;
    Animation* magicFireballBullet_ = nullptr;
    Animation* magicFireballExplosion_ = nullptr;
    SpriteFrame* magicLightningCircle_ = nullptr;
    Animations<3> magicLightningBullet_{};
    Animation* magicLightningExplosion_ = nullptr;
    SpriteFrame* magicBlackholeCircle_ = nullptr;
    Animation* magicBlackholeAnim_ = nullptr;
    Texture2D* magicBlackholeParticle_ = nullptr;
    SpriteFrame* magicHealImage_ = nullptr;
    Animation* magicHealAnim_ = nullptr;
    Texture2D* magicHealParticle_ = nullptr;
    SpriteFrame* magicGuardImage_ = nullptr;
    Animation* magicGuardBuffAsepAnim_ = nullptr;
    Animation* magicGuardBuffFortressAnim_ = nullptr;
    SpriteFrame* magicRapidFireImage_ = nullptr;
    Animation* magicRapidFireBuffAnim_ = nullptr;
    SpriteFrame* magicAmplifyDamageImage_ = nullptr;
    Animation* magicAmplifyDamageBuffAnim_ = nullptr;
    Animation* magicAmplifyDamageBackBuffAnim_ = nullptr;
    std::string magicIceShowSfx_, magicIceBreakSfx_, magicFireImpactSfx_, magicLightningImpactSfx_, magicBlackholeSfx_,
        magicHealSfx_, magicGuardSfx_, magicRapidFireSfx_, magicAmplifyDamageSfx_;

    // Guns and bullets.
    Animations<GUN_TYPE_COUNT * HERO_DIRECTIONS> gunAnimation_{};
    Frames<GUN_TYPE_COUNT> gunFainted_{};
    Animations<GUN_TYPE_COUNT> gunSparkAnimation_{};
    Frames<BULLET_TYPE_COUNT> bulletDisplayFrame_{};
    Animations<BULLET_TYPE_COUNT> bulletAnimation_{}, bulletExplosion_{};
    std::array<std::string, GUN_TYPE_COUNT> gunShotSfx_;

    // Monsters. The kind-specific families (legs, self-destruct, boss moves) share the [kind][level][direction]
    // layout, so that a level a kind lacks only leaves entries empty.
    Animations<MONSTER_FAMILY> monsterWalk_{}, monsterIdle_{}, monsterAttack_{}, monsterAfterAttack_{};
    std::array<std::string, MONSTER_TYPE_COUNT> monsterAttackSfx_, monsterHitSfx_, monsterDeadSfx_;
    Animations<MONSTER_FAMILY> monsterLegWalk_{}, monsterLegIdle_{};
    Frames<MONSTER_FAMILY> boxieSuicide_{}, boxieSuicideWhiteLayer_{};
    Animation* boxieExplosion_ = nullptr;
    Animations<MONSTER_LEVELS> cyclopsGunSpark_{};
    Animations<MONSTER_FAMILY> bossCasting_{}, bossSlash_{}, bossAfterSlash_{};
    SpriteFrame* bossLightningCircle_ = nullptr;
    Animation* bossLightningBullet_ = nullptr;
    Animation* bossLightningExplosion_ = nullptr;
    std::array<std::string, 7> bossSfx_;

    // Global pack, declared last.
    SpriteFrame* gameTitle_ = nullptr;
    SpriteFrame* currencyCoin_ = nullptr;
    SpriteFrame* currencyGem_ = nullptr;
    Frames<6> bannerAds_{};
    SpriteFrame* rateMeBanner_ = nullptr;
    std::string buttonClick_, buttonClickDisabled_, buttonStart_, buttonUpgrade_, buttonEquip_, coinAcquiredSfx_,
        gemAcquiredSfx_, mainBgm_;
};
