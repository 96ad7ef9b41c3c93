// Every pack of the catalogue, loaded from the baked assets as the loading screen loads it, must resolve every
// slot to a real frame, animation, texture or sound file.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "App/GameApplication.h"
#include "Engine/core/Log.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Engine/storage/FileUtils.h"
#include "Entities/World/GameWorld.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/HeadlessHost.h"

namespace {

using engine::Animation;
using engine::SpriteFrame;
using engine::Texture2D;

/// Collects what a scene's slots lack, by accessor, and what the engine reported missing while loading them.
class Sweep {
public:
    // Takes over the engine's log sink for as long as the object lives and keeps the previous one
    // to put back. Construct a Sweep before the load it should watch, since warnings logged
    // earlier are not collected. The sink captures this, so the object must stay where it was
    // built.
    Sweep() {
        previousSink_ = engine::setLogSink([this](engine::LogLevel level, std::string_view tag, std::string_view line) {
            // Lines below Warning are dropped. Nothing is passed on to the previous sink, so a
            // collected warning shows up only through report().
            if (level >= engine::LogLevel::Warning) reported_.push_back(fmt::format("[{}] {}", tag, line));
        });
    }
    // Puts the previous sink back, which also ends the engine's use of the captured pointer.
    // Sweeps that overlap have to end in the reverse order of their creation, or an older sink
    // would be restored over a live one.
    ~Sweep() { engine::setLogSink(previousSink_); }

    // Only a null pointer counts as missing. The size and pixels of the frame are not looked at,
    // so a wrong but existing picture passes.
    void frame(const std::string& slot, const SpriteFrame* frame) {
        if (!frame) missing_.push_back(slot);
    }
    // A null or empty animation is recorded once under its slot name, and the early return keeps
    // the loop from reading through a null pointer. Otherwise each null frame gets its own entry,
    // so a gap at the start of asepBodyAnim(2) is listed as "asepBodyAnim(2) frame 0".
    void animation(const std::string& slot, const Animation* animation) {
        if (!animation || animation->getFrames().empty()) return missing_.push_back(slot);
        for (size_t i = 0; i < animation->getFrames().size(); ++i) {
            if (!animation->getFrames()[i]) missing_.push_back(fmt::format("{} frame {}", slot, i));
        }
    }
    void texture(const std::string& slot, const Texture2D* texture) {
        if (!texture) missing_.push_back(slot);
    }
    // The file name must not be null, because its first character is read at once. An empty name
    // counts as missing without a lookup, and other names are resolved through FileUtils, so the
    // search paths must be set by then. The sound is neither decoded nor played. The name is
    // quoted in the entry so that an empty one is visible.
    void sound(const std::string& slot, const char* file) {
        if (!*file || !engine::FileUtils::getInstance()->isFileExist(file)) {
            missing_.push_back(fmt::format("{} \"{}\"", slot, file));
        }
    }
    /// Every texture the loader read is in the texture cache.
    void loaded(const ResourceLoader* loader) {
        // The loader's own file names serve as cache keys here. This catches a texture that was
        // queued but not cached even when no slot checked by the test uses it.
        for (const std::string& file : loader->getTextures()) {
            if (!engine::TextureCache::getInstance()->getTextureForKey(file)) missing_.push_back(file);
        }
        // Effects are checked by the existence of their file alone. They share one label, so the
        // quoted file name tells the entries apart.
        for (const std::string& file : loader->getSfxs()) sound("queued effect", file.c_str());
    }

    // Both lists must be empty. A warning during loading fails the test even when each slot that
    // was checked is filled.
    bool clean() const { return missing_.empty() && reported_.empty(); }
    // Joins both lists with one entry per line, so a single failed run names the whole set of gaps
    // instead of stopping at the first.
    std::string report() const {
        return fmt::format("slots without their asset:\n  {}\nreported while loading:\n  {}",
                           fmt::join(missing_, "\n  "), fmt::join(reported_, "\n  "));
    }

private:
    std::vector<std::string> missing_;
    std::vector<std::string> reported_;
    engine::LogSink previousSink_;
};

/// "slot(i)" and "slot(i, j)" labels.
std::string at(const char* slot, int i) { return fmt::format("{}({})", slot, i); }
// Overload for slots with two indices: at("gunAnimation", 2, 5) gives "gunAnimation(2, 5)". Plain
// enum values such as a monster kind convert to int, so they can be passed as they are.
std::string at(const char* slot, int i, int j) { return fmt::format("{}({}, {})", slot, i, j); }

// Shared setup for tests that work on two process-wide singletons, the resource list and the
// loader. State left in either would carry over into the next test, so both ends of a test clean
// up.
class ResourceListAssetsTest : public ::testing::Test {
protected:
    // The order matters: the host is pointed at the repository's assets and the search paths are
    // added before anything is looked up. The list is then destroyed and created again, so that no
    // slot filled by an earlier test can hide an asset that is missing now.
    void SetUp() override {
        host.useRepoAssets();
        GameApplication::addSearchPaths();
        ResourceList::destroyInstance();
        list = ResourceList::getInstance();
        loader = ResourceLoader::getInstance();
    }
    // The loader is purged and the list's references are cleared while both pointers are still
    // valid, and the list is destroyed last. The loader itself is not destroyed, so the purge is
    // what keeps this test's resources from reaching the next one.
    void TearDown() override {
        loader->purgeAllResources();
        list->clearUnusedReference();
        ResourceList::destroyInstance();
    }

    /// The loading screen's order: clear, purge, queue the global pack and the scene's, load, prepare them.
    void loadScene(const std::function<void()>& preload, const std::function<void()>& prepare) {
        // The list's references are cleared before the loader purges, so that the list does not go
        // on holding slots of the scene being dropped. This also makes repeated calls within one
        // test possible, as the battle test does once per map.
        list->clearUnusedReference();
        loader->purgeAllResources();
        list->preloadGlobalAssets(loader);
        // The scene's pack joins the global pack in the same queue, so the one load() call below
        // reads both. Anything queued after that call would not be read by it.
        preload();
        loader->load();
        // Preparing comes after load() because the slots are filled from what has just been read.
        // The global slots are prepared before the scene's, in the same order as they were queued.
        list->prepareGlobalAssets();
        prepare();
    }

    // Checks the slots that loadScene fills for whichever scene it loads. The main menu, the shop
    // and each battle call it, so a global asset that survives in one scene but not in another is
    // caught. The story test leaves it out because it queues no global pack.
    void sweepGlobal(Sweep& s) {
        s.frame("gameTitle", list->gameTitle());
        s.frame("currencyCoin", list->currencyCoin());
        s.frame("currencyGem", list->currencyGem());
        s.frame("bannerAdsMainMenu", list->bannerAdsMainMenu());
        s.frame("bannerAdsUpgradePage", list->bannerAdsUpgradePage());
        s.frame("bannerAdsPauseMenu", list->bannerAdsPauseMenu());
        s.frame("bannerAdsLevelFailed", list->bannerAdsLevelFailed());
        s.frame("bannerAdsLevelFinished", list->bannerAdsLevelFinished());
        s.frame("bannerAdsLoadingPage", list->bannerAdsLoadingPage());
        s.frame("rateMeBanner", list->rateMeBanner());
        s.sound("buttonClick", list->buttonClick());
        s.sound("buttonClickDisabled", list->buttonClickDisabled());
        s.sound("buttonStart", list->buttonStart());
        s.sound("buttonUpgrade", list->buttonUpgrade());
        s.sound("buttonEquip", list->buttonEquip());
        s.sound("coinAcquiredSfx", list->coinAcquiredSfx());
        s.sound("gemAcquiredSfx", list->gemAcquiredSfx());
        s.sound("mainBgm", list->mainBgm());
    }

    // As a fixture member the host is built before SetUp and destroyed after TearDown, so it is
    // still there when the loader and the list are cleaned up. Each test gets a host of its own.
    engine::testing::HeadlessHost host;
    // Borrowed from the singleton and valid only between SetUp and TearDown, which destroys the
    // instance behind it.
    ResourceList* list = nullptr;
    ResourceLoader* loader = nullptr;
};

// Nothing has been queued or loaded when the first accessor runs, so the particle texture has to
// be fetched by the accessor itself. The test then compares pointers, not contents, to show that
// the cache and repeated calls hand out the same object.
TEST_F(ResourceListAssetsTest, ParticlesComeFromTheTextureCacheEvenBeforeTheirPack) {
    Texture2D* orb = list->mainMenuBackground2OrbParticle();
    // Has to stop the test on null. A failed lookup in the cache gives null too, so the
    // comparisons below could otherwise agree on null and pass.
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb, engine::TextureCache::getInstance()->getTextureForKey("main_menu_background_2_orb_particle-hd.png"));
    EXPECT_EQ(list->mainMenuBackground2OrbParticle(), orb);
    EXPECT_NE(list->magicHealParticle(), nullptr);
    // Not the loader's: the purge after the main menu leaves it in the cache.
    loadScene([&] { list->preloadMainMenuSceneAssets(loader); }, [&] { list->prepareMainMenuSceneAssets(); });
    // The texture has by now been through the purge at the start of loadScene and this second one,
    // which follows a load of the scene that uses it. Comparing with the first pointer also rules
    // out a copy that was dropped and read again at another address.
    loader->purgeAllResources();
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("main_menu_background_2_orb_particle-hd.png"), orb);
}

// This path does not go through loadScene: there is no purge, no global pack and no separate
// load() call. Preparing follows directly, so forceLoadStorySceneAssets must have finished reading
// by the time it returns.
TEST_F(ResourceListAssetsTest, TheStoryLoadsAtOnceForTheFirstScreen) {
    Sweep s;
    list->forceLoadStorySceneAssets(loader);
    list->prepareStorySceneAssets();
    s.frame("storyBackground", list->storyBackground());
    s.frame("storyHome", list->storyHome());
    s.frame("storyAsep", list->storyAsep());
    s.frame("storyEuis", list->storyEuis());
    s.frame("storyMonster", list->storyMonster());
    s.frame("storyStone", list->storyStone());
    s.frame("storyOrb", list->storyOrb());
    s.animation("storyOrbGlow", list->storyOrbGlow());
    s.frame("storyTandaSeru", list->storyTandaSeru());
    s.frame("storyTandaMarah", list->storyTandaMarah());
    s.frame("storyLogoPellox", list->storyLogoPellox());
    s.frame("storyLogoQuonda", list->storyLogoQuonda());
    s.sound("storyBgm", list->storyBgm());
    s.loaded(loader);
    EXPECT_TRUE(s.clean()) << s.report();
}

TEST_F(ResourceListAssetsTest, TheMainMenuHasEveryAsset) {
    Sweep s;
    loadScene([&] { list->preloadMainMenuSceneAssets(loader); }, [&] { list->prepareMainMenuSceneAssets(); });
    sweepGlobal(s);
    s.frame("mainMenuBackground1", list->mainMenuBackground1());
    s.frame("mainMenuBackground2", list->mainMenuBackground2());
    s.frame("mainMenuBackground3", list->mainMenuBackground3());
    s.frame("mainMenuBackground2Orb", list->mainMenuBackground2Orb());
    // This slot is served through the texture cache and not by the menu's pack, as the particle
    // test shows. It is checked here because the scene needs it along with the pack's own frames.
    s.texture("mainMenuBackground2OrbParticle", list->mainMenuBackground2OrbParticle());
    s.frame("settingsAboutBackground", list->settingsAboutBackground());
    s.frame("settingsAboutTitleSettings", list->settingsAboutTitleSettings());
    s.frame("settingsAboutTitleAbout", list->settingsAboutTitleAbout());
    s.frame("settingsAboutTitleMoreGames", list->settingsAboutTitleMoreGames());
    s.frame("settingsAboutDisabledFlag", list->settingsAboutDisabledFlag());
    s.frame("settingsAboutSliderBackground", list->settingsAboutSliderBackground());
    s.frame("settingsAboutSliderThumb", list->settingsAboutSliderThumb());
    s.frame("settingsAboutConfirmBackground", list->settingsAboutConfirmBackground());
    s.frame("settingsAboutFacebookButton", list->settingsAboutFacebookButton());
    s.frame("settingsAboutTwitterButton", list->settingsAboutTwitterButton());
    s.frame("settingsAboutWebsiteButton", list->settingsAboutWebsiteButton());
    s.frame("settingsAboutPelloxLogo", list->settingsAboutPelloxLogo());
    s.frame("settingsAboutInformation", list->settingsAboutInformation());
    // Each of these buttons has two pictures, indexed 0 and 1. The index becomes part of the
    // label, so a failure tells which state lacks its frame.
    for (int state = 0; state < 2; ++state) {
        s.frame(at("mainMenuPlayButton", state), list->mainMenuPlayButton(state));
        s.frame(at("mainMenuSettingsButton", state), list->mainMenuSettingsButton(state));
        s.frame(at("mainMenuAboutButton", state), list->mainMenuAboutButton(state));
        s.frame(at("mainMenuMoreGamesButton", state), list->mainMenuMoreGamesButton(state));
        s.frame(at("mainMenuGameCenterButton", state), list->mainMenuGameCenterButton(state));
        s.frame(at("mainMenuRateMeButton", state), list->mainMenuRateMeButton(state));
        s.frame(at("settingsAboutExitButton", state), list->settingsAboutExitButton(state));
        s.frame(at("settingsAboutBgmButton", state), list->settingsAboutBgmButton(state));
        s.frame(at("settingsAboutSfxButton", state), list->settingsAboutSfxButton(state));
        s.frame(at("settingsAboutResetButton", state), list->settingsAboutResetButton(state));
        s.frame(at("settingsAboutYesButton", state), list->settingsAboutYesButton(state));
        s.frame(at("settingsAboutNoButton", state), list->settingsAboutNoButton(state));
    }
    for (int entry = 0; entry < 3; ++entry)
        s.frame(at("settingsAboutGamesIcon", entry), list->settingsAboutGamesIcon(entry));
    s.sound("mainMenuStompSound", list->mainMenuStompSound());
    s.loaded(loader);
    EXPECT_TRUE(s.clean()) << s.report();
}

// The plain slots are checked one by one, while the five upgrade pages go through a table because
// they share most of their layout. The icons are then checked for each kind of upgrade, spell, gun
// and orb.
TEST_F(ResourceListAssetsTest, TheShopHasEveryAsset) {
    Sweep s;
    loadScene([&] { list->preloadUpgradeSceneAssets(loader); }, [&] { list->prepareUpgradeSceneAssets(); });
    sweepGlobal(s);
    s.frame("upgradeSceneContainerBorder", list->upgradeSceneContainerBorder());
    s.frame("upgradeSceneContainerShortcutFrame", list->upgradeSceneContainerShortcutFrame());
    s.frame("upgradeSceneContainerNavigationArrow", list->upgradeSceneContainerNavigationArrow());
    s.frame("upgradeSceneContainerGoldFrame", list->upgradeSceneContainerGoldFrame());
    s.frame("upgradeSceneContainerCrystalFrame", list->upgradeSceneContainerCrystalFrame());
    s.frame("upgradeSceneContainerDaysFrame", list->upgradeSceneContainerDaysFrame());
    s.frame("upgradeSceneContainerPillar", list->upgradeSceneContainerPillar());
    for (int state = 0; state < 2; ++state) {
        s.frame(at("upgradeSceneContainerButtonStart", state), list->upgradeSceneContainerButtonStart(state));
        s.frame(at("upgradeSceneContainerButtonExit", state), list->upgradeSceneContainerButtonExit(state));
    }
    for (int page = 0; page < 5; ++page) {
        s.frame(at("upgradeSceneContainerShortcut", page), list->upgradeSceneContainerShortcut(page));
    }

    // The slots every page has, then the equip buttons and boxes of the pages that have them.
    struct Page {
        const char* name;
        // Frames carry no name of their own and are reported by position. Slots 0 to 8 are the
        // same on each page, from the first background to the gem price. After that the pages
        // differ: slot 9 is the equip box for magic and orb but the first equip button for gun.
        // Append new slots at the end to keep the reported numbers steady.
        std::vector<SpriteFrame*> frames;
        // A function and not a list, because the accessor takes the button state and is called
        // once per state in the loop below.
        std::function<SpriteFrame*(int)> buy;
    };
    // The frame pointers are read while this table is built, so it must come after loadScene.
    // Built earlier, it would hold the values from before the slots were prepared.
    const Page pages[] = {
        {"asep",
         {list->upgradeAsepBackground1(), list->upgradeAsepBackground2(), list->upgradeAsepIconBox(),
          list->upgradeAsepInformationBox(), list->upgradeAsepDecoration(), list->upgradeAsepPillar(),
          list->upgradeAsepIconPointer(), list->upgradeAsepPriceCoin(), list->upgradeAsepPriceGem()},
         [&](int i) { return list->upgradeAsepBuyButton(i); }},
        {"euis",
         {list->upgradeEuisBackground1(), list->upgradeEuisBackground2(), list->upgradeEuisIconBox(),
          list->upgradeEuisInformationBox(), list->upgradeEuisDecoration(), list->upgradeEuisPillar(),
          list->upgradeEuisIconPointer(), list->upgradeEuisPriceCoin(), list->upgradeEuisPriceGem()},
         [&](int i) { return list->upgradeEuisBuyButton(i); }},
        {"magic",
         {list->upgradeMagicBackground1(), list->upgradeMagicBackground2(), list->upgradeMagicIconBox(),
          list->upgradeMagicInformationBox(), list->upgradeMagicDecoration(), list->upgradeMagicPillar(),
          list->upgradeMagicIconPointer(), list->upgradeMagicPriceCoin(), list->upgradeMagicPriceGem(),
          list->upgradeMagicEquipBox(), list->upgradeMagicEquipButton(0), list->upgradeMagicEquipButton(1),
          list->upgradeMagicEquipButton(2)},
         [&](int i) { return list->upgradeMagicBuyButton(i); }},
        {"gun",
         {list->upgradeGunBackground1(), list->upgradeGunBackground2(), list->upgradeGunIconBox(),
          list->upgradeGunInformationBox(), list->upgradeGunDecoration(), list->upgradeGunPillar(),
          list->upgradeGunIconPointer(), list->upgradeGunPriceCoin(), list->upgradeGunPriceGem(),
          list->upgradeGunEquipButton(0), list->upgradeGunEquipButton(1), list->upgradeGunEquipButton(2)},
         [&](int i) { return list->upgradeGunBuyButton(i); }},
        {"orb",
         {list->upgradeOrbBackground1(), list->upgradeOrbBackground2(), list->upgradeOrbIconBox(),
          list->upgradeOrbInformationBox(), list->upgradeOrbDecoration(), list->upgradeOrbPillar(),
          list->upgradeOrbIconPointer(), list->upgradeOrbPriceCoin(), list->upgradeOrbPriceGem(),
          list->upgradeOrbEquipBox(), list->upgradeOrbEquipButton(0), list->upgradeOrbEquipButton(1),
          list->upgradeOrbEquipButton(2), list->upgradeOrbFlagPlaceholder()},
         [&](int i) { return list->upgradeOrbBuyButton(i); }},
    };
    for (const Page& page : pages) {
        for (size_t i = 0; i < page.frames.size(); ++i)
            s.frame(fmt::format("{} page slot {}", page.name, i), page.frames[i]);
        // Buy buttons have three states, one more than the start and exit buttons above.
        for (int state = 0; state < 3; ++state)
            s.frame(fmt::format("{} buy button {}", page.name, state), page.buy(state));
    }

    s.frame("iconLocked", list->iconLocked());
    // The count enumerators serve as the end of each range, so a kind added before the count is
    // checked without touching these loops. It then needs an icon for the test to pass.
    for (int k = 0; k < UPGRADES_TYPE_COUNT; ++k) s.frame(at("iconUpgrades", k), list->iconUpgrades(UpgradesType(k)));
    for (int k = 0; k < MAGIC_TYPE_COUNT; ++k) s.frame(at("iconMagic", k), list->iconMagic(MagicType(k)));
    for (int k = 0; k < GUN_TYPE_COUNT; ++k) s.frame(at("iconGun", k), list->iconGun(GunType(k)));
    for (int k = 0; k < ORB_TYPE_COUNT; ++k) s.frame(at("iconOrb", k), list->iconOrb(OrbType(k)));
    // These three slots are also checked in battle. The shop has to bring them itself, because
    // loadScene purges what an earlier scene had loaded.
    s.frame("avatarAsep", list->avatarAsep());
    s.frame("tutorialFinger", list->tutorialFinger());
    s.frame("tutorialFingerTouch", list->tutorialFingerTouch());
    s.loaded(loader);
    EXPECT_TRUE(s.clean()) << s.report();
}

// A battle on each map, with every gun and spell and the map's monsters at their levels, the boss included.
TEST_F(ResourceListAssetsTest, EveryBattleHasEveryAsset) {
    // The maps run one after another in a single test on the same list and loader. The checks do
    // not abort the test, so a gap on one map still lets the later maps be examined.
    for (int m = 0; m < WORLDMAP_TYPE_COUNT; ++m) {
        const WorldmapType map = WorldmapType(m);
        // Adds the map's number to a failure raised in this pass, since the slot labels alone
        // often do not say which map was loaded.
        SCOPED_TRACE(fmt::format("map {}", m));
        // A new Sweep per map keeps one map's gaps out of the next report. It is created before
        // loadScene so that warnings logged during the load are caught, and it gives the log sink
        // back at the end of the pass.
        Sweep s;
        // Calls the given function for each kind whose level on this map is not 0, since 0 means
        // the monster does not appear. Queueing, preparing and checking all go through this
        // helper, so the three steps cover the same monsters at the same levels. With separate
        // lists, a monster could be checked without having been loaded.
        const auto eachMonster = [&](const std::function<void(MonsterType, int)>& use) {
            for (int k = 0; k < MONSTER_TYPE_COUNT; ++k) {
                if (int level = GameWorld::getMonsterLevel(MonsterType(k), map)) use(MonsterType(k), level);
            }
        };
        loadScene(
            [&] {
                list->preloadGameplayAssets(loader);
                list->preloadGameWorld(map, loader);
                // Each gun and spell is loaded on each map, so that a clash between a map's pack
                // and any of them would show up here.
                for (int g = 0; g < GUN_TYPE_COUNT; ++g) list->preloadGun(GunType(g), loader);
                for (int k = 0; k < MAGIC_TYPE_COUNT; ++k) list->preloadMagic(MagicType(k), loader);
                eachMonster([&](MonsterType kind, int level) { list->preloadMonster(kind, level, loader); });
            },
            [&] {
                // Repeats the packs in the order in which they were queued above. A pack added to
                // the queue needs its prepare call here as well, or its slots stay unfilled and
                // are reported as missing.
                list->prepareGameplayAssets();
                list->prepareGameWorld(map);
                for (int g = 0; g < GUN_TYPE_COUNT; ++g) list->prepareGun(GunType(g));
                for (int k = 0; k < MAGIC_TYPE_COUNT; ++k) list->prepareMagic(MagicType(k));
                eachMonster([&](MonsterType kind, int level) { list->prepareMonster(kind, level); });
            });
        sweepGlobal(s);

        // Hero, fortress, mage, markers and interface.
        for (int d = 0; d < ResourceList::HERO_DIRECTIONS; ++d) {
            s.animation(at("asepBodyAnim", d), list->asepBodyAnim(d));
            s.animation(at("asepFootAnim", d), list->asepFootAnim(d));
        }
        s.animation("asepFaintAnim", list->asepFaintAnim());
        s.texture("asepSmokeEffectParticle", list->asepSmokeEffectParticle());
        s.sound("asepGruntSfx", list->asepGruntSfx());
        s.sound("asepDeadSfx", list->asepDeadSfx());
        s.sound("asepDeadEuisScreamSfx", list->asepDeadEuisScreamSfx());
        s.frame("fortressShieldFront", list->fortressShieldFront());
        s.frame("fortressShieldRear", list->fortressShieldRear());
        s.animation("fortressShieldAnim", list->fortressShieldAnim());
        s.frame("fortressCrackEffect(0)", list->fortressCrackEffect(0));
        s.frame("fortressCrackEffect(1)", list->fortressCrackEffect(1));
        s.animation("euisIdleAnim", list->euisIdleAnim());
        s.animation("euisCastAnim", list->euisCastAnim());
        s.texture("fortressBreakParticle", list->fortressBreakParticle());
        s.sound("fortressDestroyedSfx", list->fortressDestroyedSfx());
        s.frame("shadowEffect", list->shadowEffect());
        s.texture("smokeEffectParticle", list->smokeEffectParticle());
        s.texture("sparkleEffectParticle", list->sparkleEffectParticle());
        s.frame("bloodNotifSide", list->bloodNotifSide());
        s.frame("bloodNotifCorner", list->bloodNotifCorner());
        s.frame("criticalNotif", list->criticalNotif());
        s.frame("missNotif", list->missNotif());
        s.frame("healthbarBase", list->healthbarBase());
        s.frame("healthbarBaseSmall", list->healthbarBaseSmall());
        s.frame("fortressBaseSign", list->fortressBaseSign());
        s.frame("fortressSignIcon", list->fortressSignIcon());
        s.frame("monsterBaseSign", list->monsterBaseSign());
        s.animation("buffSlowAnimation", list->buffSlowAnimation());
        s.texture("buffBurnParticle", list->buffBurnParticle());
        s.frame("informationBarFrame", list->informationBarFrame());
        s.frame("shieldMpMeter", list->shieldMpMeter());
        s.frame("gemButton", list->gemButton());
        s.frame("gemButtonGrayscale", list->gemButtonGrayscale());
        s.frame("pauseButton", list->pauseButton());
        s.frame("skillButtonGlow", list->skillButtonGlow());
        s.frame("framePause", list->framePause());
        s.frame("frameResult", list->frameResult());
        s.frame("gameOverImage", list->gameOverImage());
        s.frame("gameSurvivedImage", list->gameSurvivedImage());
        // The three meters are indexed by colour, 0 to 2, and share this loop. The bases they are
        // drawn on have a single picture and are checked above.
        for (int colour = 0; colour < 3; ++colour) {
            s.frame(at("healthbarMeter", colour), list->healthbarMeter(colour));
            s.frame(at("healthbarMeterSmall", colour), list->healthbarMeterSmall(colour));
            s.frame(at("shieldHpMeter", colour), list->shieldHpMeter(colour));
        }
        for (int state = 0; state < 2; ++state) {
            s.frame(at("buttonHome", state), list->buttonHome(state));
            s.frame(at("buttonResume", state), list->buttonResume(state));
            s.frame(at("buttonRetry", state), list->buttonRetry(state));
        }
        s.sound("winningSfx", list->winningSfx());
        s.sound("winningBgm", list->winningBgm());
        s.sound("losingSfx", list->losingSfx());
        s.sound("losingBgm", list->losingBgm());
        s.sound("manaRestoredSfx", list->manaRestoredSfx());
        s.frame("avatarAsep", list->avatarAsep());
        s.frame("avatarEuis", list->avatarEuis());
        s.frame("avatarJacky", list->avatarJacky());
        s.frame("inGameChatbox", list->inGameChatbox());
        s.frame("joystickMovementSign", list->joystickMovementSign());
        s.frame("joystickShootSign", list->joystickShootSign());
        s.frame("handOnControl", list->handOnControl());
        s.frame("tutorialArrow", list->tutorialArrow());
        s.frame("tutorialFinger", list->tutorialFinger());
        s.frame("tutorialFingerTouch", list->tutorialFingerTouch());
        s.frame("iconMagicSpriteUnused", list->iconMagicSpriteUnused());
        for (int k = 0; k < MAGIC_TYPE_COUNT; ++k) {
            // Each spell needs a normal and a disabled icon, while the unused picture checked
            // above is one for all of them.
            s.frame(at("iconMagicSprite", k), list->iconMagicSprite(MagicType(k)));
            s.frame(at("iconMagicSpriteDisabled", k), list->iconMagicSpriteDisabled(MagicType(k)));
        }

        // The map.
        s.frame("basemap", list->basemap(map));
        s.frame("fortress", list->fortress(map));
        // Each map's obstacle kinds follow the previous map's.
        const int firstObstacle[WORLDMAP_TYPE_COUNT + 1] = {0, 3, 7, 10, 16, OBSTACLE_TYPE_COUNT};
        for (int k = firstObstacle[m]; k < firstObstacle[m + 1]; ++k) {
            s.frame(at("obstacles", k), list->obstacles(ObstacleType(k)));
        }
        s.sound("worldmapIntroBgm", list->worldmapIntroBgm(map));
        s.sound("worldmapBgm", list->worldmapBgm(map));
        // The water layers belong to single maps: one for the forest, and a top and a right one
        // for the cave. They are checked only on their own map because another map's pack is not
        // expected to fill them.
        if (map == WORLDMAP_TYPE_FOREST) s.frame("basemapForestWaterLayer", list->basemapForestWaterLayer());
        if (map == WORLDMAP_TYPE_CAVE) {
            s.frame("basemapCaveWaterLayerTop", list->basemapCaveWaterLayerTop());
            s.frame("basemapCaveWaterLayerRight", list->basemapCaveWaterLayerRight());
        }

        // Guns and spells.
        for (int g = 0; g < GUN_TYPE_COUNT; ++g) {
            const GunType gun = GunType(g);
            for (int d = 0; d < ResourceList::HERO_DIRECTIONS; ++d)
                s.animation(at("gunAnimation", g, d), list->gunAnimation(gun, d));
            s.frame(at("gunFainted", g), list->gunFainted(gun));
            s.animation(at("gunSparkAnimation", g), list->gunSparkAnimation(gun));
            s.sound(at("gunShotSfx", g), list->gunShotSfx(gun));
        }
        // These are the bullet kinds used by guns, and each needs a picture and an explosion.
        // Bullets fired by monsters are checked further down, because they depend on which
        // monsters the map has.
        for (int b : {BULLET_TYPE_GUN1, BULLET_TYPE_GUN2, BULLET_TYPE_GUN_SPECIAL}) {
            s.frame(at("bulletDisplayFrame", b), list->bulletDisplayFrame(BulletType(b)));
            s.animation(at("bulletExplosion", b), list->bulletExplosion(BulletType(b)));
        }
        s.frame("magicIceCircle", list->magicIceCircle());
        s.frame("magicFireCircle", list->magicFireCircle());
        s.frame("magicLightningCircle", list->magicLightningCircle());
        s.frame("magicBlackholeCircle", list->magicBlackholeCircle());
        s.frame("magicHealImage", list->magicHealImage());
        s.frame("magicGuardImage", list->magicGuardImage());
        s.frame("magicRapidFireImage", list->magicRapidFireImage());
        s.frame("magicAmplifyDamageImage", list->magicAmplifyDamageImage());
        // The ice wall has two variants, each with its own animation for appearing and for
        // breaking. The lightning bullet below has three.
        for (int v = 0; v < 2; ++v) {
            s.animation(at("magicIcewallShow", v), list->magicIcewallShow(v));
            s.animation(at("magicIcewallBreak", v), list->magicIcewallBreak(v));
        }
        for (int v = 0; v < 3; ++v) s.animation(at("magicLightningBullet", v), list->magicLightningBullet(v));
        s.animation("magicFireballBullet", list->magicFireballBullet());
        s.animation("magicFireballExplosion", list->magicFireballExplosion());
        s.animation("magicLightningExplosion", list->magicLightningExplosion());
        s.animation("magicBlackholeAnim", list->magicBlackholeAnim());
        s.animation("magicHealAnim", list->magicHealAnim());
        s.animation("magicGuardBuffAsepAnim", list->magicGuardBuffAsepAnim());
        s.animation("magicGuardBuffFortressAnim", list->magicGuardBuffFortressAnim());
        s.animation("magicRapidFireBuffAnim", list->magicRapidFireBuffAnim());
        s.animation("magicAmplifyDamageBuffAnim", list->magicAmplifyDamageBuffAnim());
        s.animation("magicAmplifyDamageBackBuffAnim", list->magicAmplifyDamageBackBuffAnim());
        s.texture("magicBlackholeParticle", list->magicBlackholeParticle());
        s.texture("magicHealParticle", list->magicHealParticle());
        s.sound("magicIceShowSfx", list->magicIceShowSfx());
        s.sound("magicIceBreakSfx", list->magicIceBreakSfx());
        s.sound("magicFireImpactSfx", list->magicFireImpactSfx());
        s.sound("magicLightningImpactSfx", list->magicLightningImpactSfx());
        s.sound("magicBlackholeSfx", list->magicBlackholeSfx());
        s.sound("magicHealSfx", list->magicHealSfx());
        s.sound("magicGuardSfx", list->magicGuardSfx());
        s.sound("magicRapidFireSfx", list->magicRapidFireSfx());
        s.sound("magicAmplifyDamageSfx", list->magicAmplifyDamageSfx());

        // The map's monsters at their levels.
        eachMonster([&](MonsterType kind, int level) {
            // Levels start at 1 but the slots are indexed from 0, so a level 1 monster is found at
            // index 0. The preload and prepare calls take the level itself, while the accessors
            // below take this index.
            const int i = level - 1;
            // Builds labels with three numbers, which at() does not offer: kind, level index and
            // direction. Kind 2 at level 1 facing direction 3 reads "monsterBodyWalkAnim(2, 0,
            // 3)".
            const auto label = [&](const char* slot, int d) {
                return fmt::format("{}({}, {}, {})", slot, int(kind), i, d);
            };
            for (int d = 0; d < ResourceList::MONSTER_DIRECTIONS; ++d) {
                s.animation(label("monsterBodyWalkAnim", d), list->monsterBodyWalkAnim(kind, i, d));
                s.animation(label("monsterBodyIdleAnim", d), list->monsterBodyIdleAnim(kind, i, d));
                // Boxie and Cyclops are left out because the test expects no body attack
                // animations for them. Their attacks are covered by other slots: the suicide
                // frames and explosion for Boxie, and the gun spark and bullet for Cyclops.
                if (kind != MONSTER_TYPE_BOXIE && kind != MONSTER_TYPE_CYCLOPS) {
                    s.animation(label("monsterBodyAttackAnim", d), list->monsterBodyAttackAnim(kind, i, d));
                    s.animation(label("monsterBodyAfterAttackAnim", d), list->monsterBodyAfterAttackAnim(kind, i, d));
                }
                s.frame(label("buffFreezeImageMonster", d), list->buffFreezeImageMonster(kind, i, d));
                // Trolly and Cyclops have legs animated apart from the body, so each needs walking
                // and idle legs for every direction. These accessors take no kind, which is why
                // the shorter at() label is enough.
                if (kind == MONSTER_TYPE_TROLLY) {
                    s.animation(at("monsterTrollyLegWalkAnim", i, d), list->monsterTrollyLegWalkAnim(i, d));
                    s.animation(at("monsterTrollyLegIdleAnim", i, d), list->monsterTrollyLegIdleAnim(i, d));
                }
                if (kind == MONSTER_TYPE_CYCLOPS) {
                    s.animation(at("monsterCyclopsLegWalkAnim", i, d), list->monsterCyclopsLegWalkAnim(i, d));
                    s.animation(at("monsterCyclopsLegIdleAnim", i, d), list->monsterCyclopsLegIdleAnim(i, d));
                }
                if (kind == MONSTER_TYPE_BOXIE) {
                    s.frame(at("monsterBoxieSuicideFrame", i, d), list->monsterBoxieSuicideFrame(i, d));
                    s.frame(at("monsterBoxieSuicideWhiteLayer", i, d), list->monsterBoxieSuicideWhiteLayer(i, d));
                }
                // The boss has casting, slash and after-slash animations on top of the common
                // attack ones, which are checked for it above as well.
                if (kind == MONSTER_TYPE_JACKY) {
                    s.animation(at("monsterBossCastingAnim", i, d), list->monsterBossCastingAnim(i, d));
                    s.animation(at("monsterBossSlashAnim", i, d), list->monsterBossSlashAnim(i, d));
                    s.animation(at("monsterBossAfterSlashAnim", i, d), list->monsterBossAfterSlashAnim(i, d));
                }
            }
            // The sign and the three sounds depend on the kind alone, so they are checked once per
            // monster, outside the loop over directions.
            s.frame(at("monsterSignIcon", kind), list->monsterSignIcon(kind));
            s.sound(at("monsterAttackSfx", kind), list->monsterAttackSfx(kind));
            s.sound(at("monsterHitSfx", kind), list->monsterHitSfx(kind));
            s.sound(at("monsterDeadSfx", kind), list->monsterDeadSfx(kind));
        });
        // Uses the same level lookup as eachMonster, so a bullet or explosion is asked for only
        // when its monster was loaded for this map. Without this guard, a map without Batsy could
        // be reported for a missing Batsy bullet.
        const auto has = [&](MonsterType kind) { return GameWorld::getMonsterLevel(kind, map) > 0; };
        if (has(MONSTER_TYPE_BATSY)) {
            s.frame("bulletDisplayFrame(batsy)", list->bulletDisplayFrame(BULLET_TYPE_BATSY));
            s.animation("bulletAnimation(batsy)", list->bulletAnimation(BULLET_TYPE_BATSY));
        }
        if (has(MONSTER_TYPE_BOXIE)) s.animation("monsterBoxieExplosionAnim", list->monsterBoxieExplosionAnim());
        if (has(MONSTER_TYPE_CYCLOPS)) {
            // Only the spark at index 0 is checked, and its label is written out to match.
            s.animation("monsterCyclopsGunSparkAnim(0)", list->monsterCyclopsGunSparkAnim(0));
            s.frame("bulletDisplayFrame(cyclops)", list->bulletDisplayFrame(BULLET_TYPE_CYCLOPS));
        }
        // The boss's slots from here on have no has() guard, so the test requires them on each
        // map. A map whose packs do not bring them fails here.
        s.frame("monsterBossLightningCircle", list->monsterBossLightningCircle());
        s.animation("monsterBossLightningBullet", list->monsterBossLightningBullet());
        s.animation("monsterBossLightningExplosion", list->monsterBossLightningExplosion());
        s.frame("bulletDisplayFrame(boss slash)", list->bulletDisplayFrame(BULLET_TYPE_BOSS_SLASH));
        s.sound("bossWarning", list->bossWarning());
        s.sound("bossBgm", list->bossBgm());
        s.sound("monsterJackyLightningCharge", list->monsterJackyLightningCharge());
        s.sound("monsterJackyLightningImpact", list->monsterJackyLightningImpact());
        s.sound("monsterJackySlashCharge", list->monsterJackySlashCharge());
        s.sound("monsterJackySlashImpact", list->monsterJackySlashImpact());
        s.sound("monsterJackyTeleportDisappear", list->monsterJackyTeleportDisappear());
        s.sound("monsterJackyTeleportAppear", list->monsterJackyTeleportAppear());
        s.sound("monsterJackySpawnMonsters", list->monsterJackySpawnMonsters());

        // Compares the loader's lists with the cache while this map's resources are still loaded.
        // The next pass starts with a purge, so the check cannot be moved behind the loop.
        s.loaded(loader);
        EXPECT_TRUE(s.clean()) << s.report();
    }
}

}  // namespace
