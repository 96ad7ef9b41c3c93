/*
 * Checks which names the resource catalogue asks for, which slots it fills and how long it holds
 * on to them. The fixture gives each test a fresh `ResourceList` and empty caches, then registers
 * one-pixel frames under chosen names instead of reading art from disk. The preload side is tested
 * through a table of expected loader queues. The prepare side follows one path: offer names, call
 * a prepare method, then compare the catalogue's pointers with what the shared frame and animation
 * caches hold. Several tests clear those caches midway, because what a slot holds afterwards
 * depends on whether its pack is prepared again.
 */
#include <fmt/printf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/HeadlessHost.h"

namespace {

using engine::Animation;
using engine::SpriteFrame;
using Names = std::vector<std::string>;

/// Names numbered 0 to count − 1 after the fixed leading arguments.
template <class... Prefix>
Names numbered(const char* pattern, int count, const Prefix&... prefix) {
    Names names;
    // The fixed arguments go in ahead of the counter, so the last placeholder in the pattern is
    // the one that counts. With pattern `mons_rocky_level1_move_%d_%d.png`, count 3 and prefix 2,
    // the results end in `_2_0.png`, `_2_1.png` and `_2_2.png`.
    for (int n = 0; n < count; ++n) names.push_back(fmt::sprintf(pattern, prefix..., n));
    return names;
}

/// A fresh catalogue over empty caches. Pictures are offered by name, as a registered sheet would hold them, so
/// that each test shows which names a pack looks up without any file.
class ResourceListTest : public ::testing::Test {
protected:
    // Runs before each test and rebuilds the shared singletons' state, so no test depends on what
    // an earlier one prepared or queued.
    void SetUp() override {
        // Only the pictures a test offers exist, so the names it does not offer are reported missing: quietly.
        previousSink = engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
        // Clearing the caches would not be enough for a fresh start: music names stay in the
        // catalogue after a clear, so the instance itself has to be replaced.
        ResourceList::destroyInstance();
        list = ResourceList::getInstance();
        // Empties the sprite frame and animation caches, which live outside the catalogue and so
        // outlast the instance just destroyed.
        list->clearUnusedReference();
        ResourceLoader::getInstance()->purgeAllResources();
    }
    // Undoes the setup. The caches are cleared through `list` while it still points at a live
    // instance, and the log sink goes back last so that messages from the cleanup stay silent too.
    void TearDown() override {
        ResourceLoader::getInstance()->purgeAllResources();
        list->clearUnusedReference();
        ResourceList::destroyInstance();
        engine::setLogSink(previousSink);
    }

    // Registers a new frame object for each name over the one shared texture. Since every frame
    // has its own address, comparing pointers is enough to tell which name a slot was filled from.
    // Offering a name again after a clear gives a different object.
    void offer(const Names& names) {
        for (const std::string& name : names) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::createWithTexture(picture, engine::Rect(0, 0, 1, 1)), name);
        }
    }
    // Reads the cache directly, bypassing the catalogue, to give the expected side of the pointer
    // comparisons.
    static SpriteFrame* named(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

    /// The animation is the cache's entry of that name, plays these pictures once at this delay, and ends on an
    /// empty frame when asked.
    static void expectAnimation(Animation* animation, const std::string& cacheName, const Names& frames, float delay,
                                bool endsEmpty = false) {
        // Adds the cache name to any failure message below, which is needed because tests call
        // this helper many times, sometimes in a loop.
        SCOPED_TRACE(cacheName);
        // A failed ASSERT returns from this helper only, and the calling test carries on. It also
        // requires the helper to return void.
        ASSERT_NE(animation, nullptr);
        // Compares addresses rather than contents: the catalogue must hand out the very object
        // stored in the cache, not an equal copy.
        EXPECT_EQ(animation, engine::AnimationCache::getInstance()->getAnimation(cacheName));
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), delay);
        EXPECT_EQ(animation->getLoops(), 1u);
        EXPECT_FALSE(animation->getRestoreOriginalFrame());
        const auto& shown = animation->getFrames();
        // An empty ending adds one entry, so the four shield pictures make a list of five. This
        // must be an ASSERT, because the loop below indexes `shown` by the length of `frames`.
        ASSERT_EQ(shown.size(), frames.size() + (endsEmpty ? 1 : 0));
        for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(shown[i].get(), named(frames[i])) << frames[i];
        if (endsEmpty) {
            // The ending is a real frame whose rectangle has no size, not a null entry.
            ASSERT_NE(shown.back(), nullptr);
            EXPECT_EQ(shown.back()->getRect().size.width, 0);
            EXPECT_EQ(shown.back()->getRect().size.height, 0);
        }
    }

    // Declared first so that it is constructed before the texture below and destroyed after it;
    // members are initialised in declaration order.
    engine::testing::HeadlessHost host;
    engine::LogSink previousSink;
    // Valid only between SetUp and TearDown. The fixture does not own it; destroyInstance ends its
    // life.
    ResourceList* list = nullptr;
    // One RGBA pixel: four bytes of 255 for a 1 by 1 image. The reference keeps it alive for the
    // whole test, whatever the caches release.
    engine::Ref<engine::Texture2D> picture =
        engine::Texture2D::createWithRGBA(std::vector<uint8_t>(4, 255), 1, 1, false);
};

// Constructing a second catalogue must raise exactly one assertion failure and leave the first one
// registered as the instance.
TEST_F(ResourceListTest, OneCatalogueAndASecondIsReported) {
    EXPECT_EQ(ResourceList::getInstance(), list);
    // The count is taken first and compared as a difference, so failures recorded by earlier tests
    // do not matter.
    const int before = engine::failedAssertionCount();
    { engine::Ref<ResourceList> second = engine::make<ResourceList>(); }
    // By now the inner block has ended and released the second catalogue, so the check after this
    // one also covers its destruction: it must not unregister the first.
    EXPECT_EQ(engine::failedAssertionCount(), before + 1);
    EXPECT_EQ(ResourceList::getInstance(), list);
}

// Getters may be called before any pack is prepared. Picture and animation getters then return
// null, even for valid indices such as body 15 or direction 7.
TEST_F(ResourceListTest, SlotsAreEmptyBeforeTheirPackIsPrepared) {
    EXPECT_EQ(list->gameTitle(), nullptr);
    EXPECT_EQ(list->mainMenuPlayButton(1), nullptr);
    EXPECT_EQ(list->upgradeOrbFlagPlaceholder(), nullptr);
    EXPECT_EQ(list->asepBodyAnim(15), nullptr);
    EXPECT_EQ(list->gunAnimation(GUN_TYPE_SPECIAL, 15), nullptr);
    EXPECT_EQ(list->monsterBodyWalkAnim(MONSTER_TYPE_JACKY, 4, 7), nullptr);
    EXPECT_STREQ(list->buttonClick(), "");
    EXPECT_STREQ(list->mainMenuStompSound(), "");
    EXPECT_STREQ(list->worldmapBgm(WORLDMAP_TYPE_MOUNTAIN), "");
    EXPECT_STREQ(list->bossBgm(), "");
    EXPECT_STREQ(list->bossWarning(), "");
    EXPECT_STREQ(list->monsterJackySpawnMonsters(), "");
    // A fixed name, known before the story is ever loaded.
    EXPECT_STREQ(list->storyBgm(), "tutorial_bgm.mp3");
}

// What each pack puts on the loader, in order.
struct QueueCase {
    // Label shown in the failure trace, to tell which row of the table went wrong.
    const char* pack;
    // A plain function pointer, so the lambdas in the table must not capture anything; the
    // catalogue and the loader come in as arguments.
    void (*preload)(ResourceList*, ResourceLoader*);
    Names textures;
    Names effects;
    std::string music;
};

// Besides the ordinary packs, some rows cast a number that names no map, spell or monster and
// expect nothing to be queued. The Rocky row asks for level 5 and still expects the level 1 sheet,
// as all levels share that art.
const QueueCase QUEUES[] = {
    {"global",
     [](ResourceList* l, ResourceLoader* q) { l->preloadGlobalAssets(q); },
     {"global_assets-hd.pvr.ccz"},
     {"button_click.mp3", "button_click_disabled.mp3", "button_start.mp3", "button_upgrade.mp3", "button_equip.mp3",
      "coin_acquired.mp3", "gem_acquired.mp3"},
     ""},
    {"story",
     [](ResourceList* l, ResourceLoader* q) { l->preloadStorySceneAssets(q); },
     {"story_assets-hd.pvr.ccz"},
     {},
     "tutorial_bgm.mp3"},
    {"main menu",
     [](ResourceList* l, ResourceLoader* q) { l->preloadMainMenuSceneAssets(q); },
     {"main_menu_assets-hd.pvr.ccz", "settings_about_assets-hd.pvr.ccz"},
     {"monster_stomp.mp3"},
     ""},
    {"shop",
     [](ResourceList* l, ResourceLoader* q) { l->preloadUpgradeSceneAssets(q); },
     {"upgrade_container-hd.pvr.ccz", "upgrade_asep-hd.pvr.ccz", "upgrade_euis-hd.pvr.ccz", "upgrade_magic-hd.pvr.ccz",
      "upgrade_gun-hd.pvr.ccz", "upgrade_orb-hd.pvr.ccz", "gameplay_cutscene-hd.pvr.ccz"},
     {},
     ""},
    {"battle",
     [](ResourceList* l, ResourceLoader* q) { l->preloadGameplayAssets(q); },
     {"asep_spritesheet-hd.pvr.ccz", "fortress_set-hd.pvr.ccz", "gameplay_misc-hd.pvr.ccz",
      "gameplay_interface-hd.pvr.ccz", "gameplay_cutscene-hd.pvr.ccz", "icon_magic-hd.pvr.ccz"},
     {"asep_grunt.mp3", "asep_dead.mp3", "asep_dead_euis_scream.mp3", "fortress_destroyed.mp3", "gameplay_win_sfx.mp3",
      "gameplay_lost_sfx.mp3", "mana_restored.mp3"},
     ""},
    {"cave map",
     [](ResourceList* l, ResourceLoader* q) { l->preloadGameWorld(WORLDMAP_TYPE_CAVE, q); },
     {"map_4_cave-hd.pvr.ccz"},
     {},
     ""},
    {"no map", [](ResourceList* l, ResourceLoader* q) { l->preloadGameWorld(WorldmapType(5), q); }, {}, {}, ""},
    {"both ice spells",
     [](ResourceList* l, ResourceLoader* q) {
         // Both spells use the same sheet and the same two sounds, and each call queues them
         // again. The expected lists therefore hold every entry twice: the preload step does not
         // remove duplicates.
         l->preloadMagic(MAGIC_TYPE_ICE2, q);
         l->preloadMagic(MAGIC_TYPE_ICE1, q);
     },
     {"magic_ice-hd.pvr.ccz", "magic_ice-hd.pvr.ccz"},
     {"magic_ice_show.mp3", "magic_ice_break.mp3", "magic_ice_show.mp3", "magic_ice_break.mp3"},
     ""},
    {"no spell", [](ResourceList* l, ResourceLoader* q) { l->preloadMagic(MagicType(11), q); }, {}, {}, ""},
    {"tenth gun",
     [](ResourceList* l, ResourceLoader* q) { l->preloadGun(GUN_TYPE_10, q); },
     {"gun_type10-hd.pvr.ccz"},
     {"gunshot_sfx_type10.mp3"},
     ""},
    {"special gun",
     [](ResourceList* l, ResourceLoader* q) { l->preloadGun(GUN_TYPE_SPECIAL, q); },
     {"gun_special-hd.pvr.ccz"},
     {"gunshot_sfx_special.mp3"},
     ""},
    {"rocky at level 5",
     [](ResourceList* l, ResourceLoader* q) { l->preloadMonster(MONSTER_TYPE_ROCKY, 5, q); },
     {"mons_2_rocky_level1-hd.pvr.ccz"},
     {"attack_rocky.mp3", "monster_hit.mp3", "monster_dead.mp3"},
     ""},
    {"boxie",
     [](ResourceList* l, ResourceLoader* q) { l->preloadMonster(MONSTER_TYPE_BOXIE, 2, q); },
     {"mons_6_boxie_level1-hd.pvr.ccz"},
     {"attack_boxie.mp3", "monster_hit.mp3", "msfx_boxie_explode.mp3"},
     ""},
    {"boss",
     [](ResourceList* l, ResourceLoader* q) { l->preloadMonster(MONSTER_TYPE_JACKY, 1, q); },
     {"mons_9_jacky_level1-hd.pvr.ccz"},
     {"attack_jacky.mp3", "monster_hit.mp3", "monster_dead.mp3", "boss_warning.mp3", "msfx_jacky_lightning_charge.mp3",
      "msfx_jacky_lightning_impact.mp3", "msfx_jacky_slash_charge.mp3", "msfx_jacky_slash_impact.mp3",
      "msfx_jacky_teleport_disappear.mp3", "msfx_jacky_teleport_appear.mp3", "msfx_jacky_spawn_monsters.mp3"},
     ""},
    {"no monster", [](ResourceList* l, ResourceLoader* q) { l->preloadMonster(MonsterType(9), 1, q); }, {}, {}, ""},
};

// Runs the whole table against one catalogue and one loader. Comparing complete vectors checks
// order, repeats and the absence of extra files at once.
TEST_F(ResourceListTest, EachPackQueuesItsFilesInOrder) {
    ResourceLoader* loader = ResourceLoader::getInstance();
    for (const QueueCase& c : QUEUES) {
        SCOPED_TRACE(c.pack);
        // Without this the queues would pile up from row to row, and the story row would still
        // begin with the global sheet.
        loader->purgeAllResources();
        c.preload(list, loader);
        EXPECT_EQ(loader->getTextures(), c.textures);
        EXPECT_EQ(loader->getSfxs(), c.effects);
        EXPECT_EQ(loader->getBgm(), c.music);
    }
}

// Follows one slot across a scene change: fill it, clear the caches, offer the same name again,
// and prepare again. The slot must then hold the new frame instead of the one from before.
TEST_F(ResourceListTest, ASceneChangeRenewsTheFramesOfAPreparedPack) {
    offer({"game_title.png"});
    list->prepareGlobalAssets();
    SpriteFrame* first = list->gameTitle();
    ASSERT_EQ(first, named("game_title.png"));
    EXPECT_STREQ(list->mainBgm(), "main_menu_bgm.mp3");

    // The previous scene's frame is kept alive here, so the new one cannot reuse its address.
    engine::Ref<SpriteFrame> previous = first;
    // Only the cache is emptied by this call as far as the next check goes; the new frame reaches
    // the slot through the second prepare below.
    list->clearUnusedReference();
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->count(), 0u);
    offer({"game_title.png"});
    list->prepareGlobalAssets();
    EXPECT_NE(list->gameTitle(), previous.get());
    EXPECT_EQ(list->gameTitle(), named("game_title.png"));
}

// State indices select a name suffix: 0 is the bare name, 1 is `_selected` or `_clicked` depending
// on the button, and 2 is `_disabled`. Meters use 1 for yellow and 2 for green, while page and
// icon numbers go into the name unchanged, so shortcut 4 reads `upgrade_container_shortcut_4.png`.
TEST_F(ResourceListTest, ButtonStatesMetersAndPagesFollowTheirSuffixes) {
    offer({"main_menu_play_button.png", "main_menu_play_button_selected.png", "settings_about_games_icon_2.png",
           "upgrade_gun_buy_button_disabled.png", "upgrade_gun_equip_button_selected.png",
           "upgrade_container_shortcut_4.png", "upgrade_orb_price_crystal.png", "upgrade_magic_pillar.png",
           "upgrade_orb_equipped_placeholder.png", "upgrade_container_button_exit_clicked.png",
           "healthbar_meter_yellow_small.png", "shieldbar_hp_meter_green.png", "button_retry_clicked.png"});
    // Three packs are prepared in a row and all their slots are read afterwards, so preparing one
    // pack must not empty another's.
    list->prepareMainMenuSceneAssets();
    list->prepareUpgradeSceneAssets();
    list->prepareGameplayAssets();

    EXPECT_EQ(list->mainMenuPlayButton(0), named("main_menu_play_button.png"));
    EXPECT_EQ(list->mainMenuPlayButton(1), named("main_menu_play_button_selected.png"));
    EXPECT_EQ(list->settingsAboutGamesIcon(2), named("settings_about_games_icon_2.png"));
    EXPECT_STREQ(list->mainMenuStompSound(), "monster_stomp.mp3");
    EXPECT_EQ(list->upgradeGunBuyButton(2), named("upgrade_gun_buy_button_disabled.png"));
    EXPECT_EQ(list->upgradeGunEquipButton(1), named("upgrade_gun_equip_button_selected.png"));
    EXPECT_EQ(list->upgradeSceneContainerShortcut(4), named("upgrade_container_shortcut_4.png"));
    EXPECT_EQ(list->upgradeSceneContainerButtonExit(1), named("upgrade_container_button_exit_clicked.png"));
    EXPECT_EQ(list->upgradeOrbPriceGem(), named("upgrade_orb_price_crystal.png"));
    EXPECT_EQ(list->upgradeMagicPillar(), named("upgrade_magic_pillar.png"));
    EXPECT_EQ(list->upgradeOrbFlagPlaceholder(), named("upgrade_orb_equipped_placeholder.png"));
    EXPECT_EQ(list->healthbarMeterSmall(1), named("healthbar_meter_yellow_small.png"));
    EXPECT_EQ(list->shieldHpMeter(2), named("shieldbar_hp_meter_green.png"));
    EXPECT_EQ(list->buttonRetry(1), named("button_retry_clicked.png"));
}

// The shop and the battle both fill the tutorial finger, but each has its own spell icons: the
// guard spell is `icon_magic_upgrade_shield.png` in the shop and `icon_magic_shield.png` in
// battle.
TEST_F(ResourceListTest, ShopAndBattleShareTheCutsceneArtButNotTheIcons) {
    offer({"icon_gun_special.png", "icon_magic_upgrade_shield.png", "icon_orb_pullback.png",
           "icon_upgrade_euis_mp_regen.png", "tutorial_finger_touched.png", "icon_magic_shield.png",
           "icon_magic_speed_booster_disabled.png"});
    list->prepareUpgradeSceneAssets();
    EXPECT_EQ(list->iconGun(GUN_TYPE_SPECIAL), named("icon_gun_special.png"));
    EXPECT_EQ(list->iconMagic(MAGIC_TYPE_GUARD), named("icon_magic_upgrade_shield.png"));
    EXPECT_EQ(list->iconOrb(ORB_TYPE_PULLBACK), named("icon_orb_pullback.png"));
    EXPECT_EQ(list->iconUpgrades(UPGRADES_TYPE_EUIS_MP_REGEN), named("icon_upgrade_euis_mp_regen.png"));
    EXPECT_EQ(list->tutorialFingerTouch(), named("tutorial_finger_touched.png"));

    // The battle after the shop: new cutscene frames, the shop's icons untouched.
    SpriteFrame* shopIcon = list->iconGun(GUN_TYPE_SPECIAL);
    // Holding a reference keeps the old frame's address occupied, so the inequality check further
    // down cannot fail by chance when a new frame is allocated.
    engine::Ref<SpriteFrame> shopFinger = list->tutorialFingerTouch();
    list->clearUnusedReference();
    // The gun icon is deliberately not offered again. If preparing the battle looked it up anew,
    // the slot would lose its picture, so finding the same pointer proves the battle leaves that
    // slot alone.
    offer({"tutorial_finger_touched.png", "icon_magic_shield.png", "icon_magic_speed_booster_disabled.png"});
    list->prepareGameplayAssets();
    EXPECT_EQ(list->tutorialFingerTouch(), named("tutorial_finger_touched.png"));
    EXPECT_NE(list->tutorialFingerTouch(), shopFinger.get());
    EXPECT_EQ(list->iconGun(GUN_TYPE_SPECIAL), shopIcon);
    EXPECT_EQ(list->iconMagicSprite(MAGIC_TYPE_GUARD), named("icon_magic_shield.png"));
    EXPECT_EQ(list->iconMagicSpriteDisabled(MAGIC_TYPE_RAPID_FIRE), named("icon_magic_speed_booster_disabled.png"));
}

// The index passed to a getter appears in both names: body 15 plays `asep_body_15_0.png` and
// `asep_body_15_1.png` and is cached as `asep_body_anim_15`. The foot animation is built from
// pictures named `leg`, so the two names cannot be derived from each other.
TEST_F(ResourceListTest, HeroFortressAndMageAnimations) {
    offer(numbered("asep_body_15_%d.png", 2));
    offer(numbered("asep_leg_3_%d.png", 4));
    offer(numbered("shield_light_%d.png", 4));
    offer({"euis_cast_0.png"});
    offer(numbered("slow_effect_animation_%d.png", 3));
    list->prepareGameplayAssets();

    expectAnimation(list->asepBodyAnim(15), "asep_body_anim_15", numbered("asep_body_15_%d.png", 2), 0.06f);
    expectAnimation(list->asepFootAnim(3), "asep_foot_anim_3", numbered("asep_leg_3_%d.png", 4), 0.04f);
    // Played once, the list ends on the empty frame, so the shield's last picture does not stay on
    // screen. The slow effect below ends the same way.
    expectAnimation(list->fortressShieldAnim(), "fortress_shield_anim", numbered("shield_light_%d.png", 4), 0.075f,
                    true);
    expectAnimation(list->euisCastAnim(), "euis_cast_anim", {"euis_cast_0.png"}, 0.75f);
    expectAnimation(list->buffSlowAnimation(), "buff_slow_animation", numbered("slow_effect_animation_%d.png", 3), 0.1f,
                    true);
    EXPECT_STREQ(list->asepDeadEuisScreamSfx(), "asep_dead_euis_scream.mp3");
    EXPECT_STREQ(list->losingBgm(), "gameplay_lost_bgm.mp3");
}

// Pictures for several maps are offered at once, so a slot that stays null shows that its map was
// not prepared, not that its art was absent.
TEST_F(ResourceListTest, AMapFillsOnlyItsOwnEntries) {
    offer({"basemap_1.png", "fortress_map_1.png", "obs_map_1_tree.png", "obs_map_1_log.png", "basemap_1_water.png",
           "obs_map_2_well.png", "basemap_4_water_top.png", "basemap_4_shadow_left.png", "basemap_5_tree_right.png"});
    list->prepareGameWorld(WORLDMAP_TYPE_FOREST);
    EXPECT_EQ(list->basemap(WORLDMAP_TYPE_FOREST), named("basemap_1.png"));
    EXPECT_EQ(list->fortress(WORLDMAP_TYPE_FOREST), named("fortress_map_1.png"));
    EXPECT_EQ(list->obstacles(OBSTACLE_TYPE_FOREST_TREE), named("obs_map_1_tree.png"));
    // Two obstacle kinds share one picture; the variant without a body has no art of its own.
    EXPECT_EQ(list->obstacles(OBSTACLE_TYPE_FOREST_TREE_NO_BODY), named("obs_map_1_tree.png"));
    EXPECT_EQ(list->obstacles(OBSTACLE_TYPE_FOREST_LOG), named("obs_map_1_log.png"));
    EXPECT_EQ(list->basemapForestWaterLayer(), named("basemap_1_water.png"));
    // The well's frame is in the cache at this point, but only preparing the desert map would put
    // it in the slot.
    EXPECT_EQ(list->obstacles(OBSTACLE_TYPE_DESERT_WELL), nullptr);
    EXPECT_EQ(list->basemapCaveWaterLayerTop(), nullptr);
    EXPECT_STREQ(list->worldmapIntroBgm(WORLDMAP_TYPE_FOREST), "map_1_forest_bgm_intro.mp3");
    EXPECT_STREQ(list->worldmapBgm(WORLDMAP_TYPE_FOREST), "map_1_forest_bgm.mp3");
    EXPECT_STREQ(list->worldmapBgm(WORLDMAP_TYPE_DESERT), "");

    // Preparing further maps adds to what is already filled. The last value names no map and must
    // be ignored.
    list->prepareGameWorld(WORLDMAP_TYPE_CAVE);
    list->prepareGameWorld(WORLDMAP_TYPE_MOUNTAIN);
    list->prepareGameWorld(WorldmapType(5));
    EXPECT_EQ(list->basemapCaveWaterLayerTop(), named("basemap_4_water_top.png"));
    EXPECT_EQ(list->obstacles(OBSTACLE_TYPE_CAVE_SHADOW_LEFT), named("basemap_4_shadow_left.png"));
    EXPECT_EQ(list->obstacles(OBSTACLE_TYPE_MOUNTAIN_TREE_RIGHT), named("basemap_5_tree_right.png"));
    // Music names survive other maps and the clearing of the caches.
    list->clearUnusedReference();
    EXPECT_STREQ(list->worldmapBgm(WORLDMAP_TYPE_FOREST), "map_1_forest_bgm.mp3");
    EXPECT_STREQ(list->worldmapIntroBgm(WORLDMAP_TYPE_MOUNTAIN), "map_5_mountain_bgm_intro.mp3");
}

// Some delays are multiples of the slow motion factor and others are plain seconds. The six ice
// wall frames at a twelfth of the factor last half the factor in total, as do the five lightning
// frames at a tenth. The ice break is not scaled: four frames at 0.05 take 0.2 seconds.
TEST_F(ResourceListTest, SpellEffectsKeepTheirOnScreenPaceInSlowMotion) {
    const float smf = constants::SLOW_MOTION_FACTOR;
    offer(numbered("magic_ice_show_1_%d.png", 6));
    offer(numbered("magic_ice_break_1_%d.png", 4));
    offer(numbered("magic_lightning_bullet_2_%d.png", 5));
    offer({"magic_circle_ice.png"});
    list->prepareMagic(MAGIC_TYPE_ICE1);
    expectAnimation(list->magicIcewallShow(1), "magic_icewall_show_1", numbered("magic_ice_show_1_%d.png", 6),
                    smf / 12);
    expectAnimation(list->magicIcewallBreak(1), "magic_icewall_break_1", numbered("magic_ice_break_1_%d.png", 4),
                    0.05f);
    // Remembered so that later checks can show that neither another spell nor an invalid one
    // touches the ice slots.
    SpriteFrame* iceCircle = list->magicIceCircle();
    ASSERT_NE(iceCircle, nullptr);

    list->prepareMagic(MAGIC_TYPE_LIGHTNING1);
    expectAnimation(list->magicLightningBullet(2), "magic_lightning_bullet_2",
                    numbered("magic_lightning_bullet_2_%d.png", 5), smf * 0.1f);
    EXPECT_EQ(list->magicIceCircle(), iceCircle);
    EXPECT_STREQ(list->magicLightningImpactSfx(), "magic_lightning_impact.mp3");
    EXPECT_STREQ(list->magicHealSfx(), "");

    // One value below the range and one above it; both must return without changing any slot
    // checked here.
    list->prepareMagic(MagicType(-1));
    list->prepareMagic(MagicType(11));
    EXPECT_EQ(list->magicIceCircle(), iceCircle);
}

// Slots for bullets are indexed by bullet kind, but the explosion's cache name carries the gun's
// zero-based number. Gun 4 therefore fills the `BULLET_TYPE_GUN2` slot with an animation cached as
// `bullet_explosion_3`, and guns sharing a bullet kind do not collide in the cache.
TEST_F(ResourceListTest, AGunFillsItsBulletKindAndCachesTheExplosionByGun) {
    offer(numbered("gun_type1_15_%d.png", 2));
    offer(numbered("gun_type1_spark_%d.png", 2));
    offer({"gun_type4_bullet.png"});
    offer(numbered("gun_type4_bullet_explosion_%d.png", 2));
    list->prepareGun(GUN_TYPE_1);
    list->prepareGun(GUN_TYPE_4);
    list->prepareGun(GunType(11));

    expectAnimation(list->gunAnimation(GUN_TYPE_1, 15), "gun_animation_0_15", numbered("gun_type1_15_%d.png", 2),
                    0.06f);
    expectAnimation(list->gunSparkAnimation(GUN_TYPE_1), "gun_spark_animation_0", numbered("gun_type1_spark_%d.png", 2),
                    0.05f, true);
    EXPECT_EQ(list->bulletDisplayFrame(BULLET_TYPE_GUN2), named("gun_type4_bullet.png"));
    expectAnimation(list->bulletExplosion(BULLET_TYPE_GUN2), "bullet_explosion_3",
                    numbered("gun_type4_bullet_explosion_%d.png", 2), 0.025f);
    EXPECT_STREQ(list->gunShotSfx(GUN_TYPE_4), "gunshot_sfx_type4.mp3");

    // Pairs a gun with the bullet kind it fills. Gun 10 shares its kind with gun 4, which was
    // prepared above.
    const struct {
        GunType gun;
        BulletType bullet;
    } kinds[] = {
        {GUN_TYPE_3, BULLET_TYPE_GUN1}, {GUN_TYPE_10, BULLET_TYPE_GUN2}, {GUN_TYPE_SPECIAL, BULLET_TYPE_GUN_SPECIAL}};
    for (const auto& k : kinds) {
        list->prepareGun(k.gun);
        // No pictures were offered for these guns. The explosion animation is expected all the
        // same, because absent art does not stop an animation from being created.
        EXPECT_NE(list->bulletExplosion(k.bullet), nullptr) << k.gun;
    }
    // Preparing guns leaves these two empty: the first bullet kind has no flight animation, and
    // the Batsy bullet belongs to a monster.
    EXPECT_EQ(list->bulletAnimation(BULLET_TYPE_GUN1), nullptr);
    EXPECT_EQ(list->bulletExplosion(BULLET_TYPE_BATSY), nullptr);
}

// Three numberings meet here. Level 3 is passed to prepare, getters and cache names use index 2,
// and the pictures always say `level1`. A cache name per level keeps the levels apart even though
// their art is the same.
TEST_F(ResourceListTest, EveryMonsterLevelUsesLevelOnePicturesUnderItsOwnCacheNames) {
    offer(numbered("mons_rocky_level1_move_0_%d.png", 3));
    list->prepareMonster(MONSTER_TYPE_ROCKY, 3);
    // Only direction 0 was offered, yet each of the eight directions must have an animation of
    // three entries under its own cache name.
    for (int d = 0; d < 8; ++d) {
        expectAnimation(list->monsterBodyWalkAnim(MONSTER_TYPE_ROCKY, 2, d),
                        fmt::sprintf("mons_rocky_level2_walk_anim_%d", d),
                        numbered("mons_rocky_level1_move_%d_%d.png", 3, d), 0.175f);
        // Index 0 is level 1, which was never prepared; preparing level 3 must not fill it.
        EXPECT_EQ(list->monsterBodyWalkAnim(MONSTER_TYPE_ROCKY, 0, d), nullptr);
    }
    // Rocky's three attack frames share half a second: two strike, one follows through.
    EXPECT_FLOAT_EQ(list->monsterBodyAttackAnim(MONSTER_TYPE_ROCKY, 2, 0)->getDelayPerUnit(), 0.5f / 3);
    // Three pictures in all: the attack animation plays the first part and this separate one the
    // rest, at the pace worked out from all three.
    EXPECT_EQ(list->monsterBodyAfterAttackAnim(MONSTER_TYPE_ROCKY, 2, 0)->getFrames().size(), 1u);
    EXPECT_STREQ(list->monsterAttackSfx(MONSTER_TYPE_ROCKY), "attack_rocky.mp3");
    EXPECT_STREQ(list->monsterHitSfx(MONSTER_TYPE_ROCKY), "monster_hit.mp3");

    // A level the families cannot hold, and a kind outside the enumeration, change nothing.
    list->prepareMonster(MONSTER_TYPE_ROCKY, 6);
    // Levels start at 1 and the index is one less, so level 0 would land before the first entry
    // and level 6 would be index 5, past the last one.
    list->prepareMonster(MONSTER_TYPE_ROCKY, 0);
    list->prepareMonster(MonsterType(9), 1);
    EXPECT_EQ(list->monsterBodyWalkAnim(MONSTER_TYPE_ROCKY, 0, 0), nullptr);
}

// Each kind departs from the common pattern in its own way, so this test prepares five of them
// side by side and checks what is special to each, including the slots that must stay null.
TEST_F(ResourceListTest, MonsterKindsDifferInFramesAndPace) {
    offer({"mons_jellypo_level1_move_4_0.png", "mons_jellypo_level1_move_4_3.png"});
    offer(numbered("mons_cyclops_level1_walk_body_2_%d.png", 2));
    offer(numbered("mons_cyclops_level1_walk_leg_2_%d.png", 4));
    offer(numbered("mons_cyclops_level1_gun_spark_%d.png", 2));
    offer(numbered("mons_batsy_level1_bullet_%d.png", 2));
    offer({"mons_boxie_level1_suicide_5.png", "mons_boxie_level1_suicide_5_white_layer.png", "mons_boxie_sign.png",
           "mons_boxie_level1_frozen_5.png", "mons_jacky_level1_bullet.png"});
    offer({"mons_jacky_level1_cast_6_0.png", "mons_jacky_level1_cast_6_1.png"});
    list->prepareMonster(MONSTER_TYPE_JELLYPO, 2);
    list->prepareMonster(MONSTER_TYPE_CYCLOPS, 1);
    list->prepareMonster(MONSTER_TYPE_BATSY, 1);
    list->prepareMonster(MONSTER_TYPE_BOXIE, 1);
    list->prepareMonster(MONSTER_TYPE_JACKY, 5);

    // The idle animation borrows pictures 0 and 3 of the walking set, so Jellypo needs no idle
    // art.
    expectAnimation(list->monsterBodyIdleAnim(MONSTER_TYPE_JELLYPO, 1, 4), "mons_jellypo_level1_idle_anim_4",
                    {"mons_jellypo_level1_move_4_0.png", "mons_jellypo_level1_move_4_3.png"}, 0.175f);
    // Body and legs are separate animations whose lengths must match: two body frames at 0.35 and
    // four leg frames at 0.175 both take 0.7 seconds.
    expectAnimation(list->monsterBodyWalkAnim(MONSTER_TYPE_CYCLOPS, 0, 2), "mons_cyclops_level0_body_walk_anim_2",
                    numbered("mons_cyclops_level1_walk_body_2_%d.png", 2), 0.35f);
    expectAnimation(list->monsterCyclopsLegWalkAnim(0, 2), "mons_cyclops_level0_leg_walk_anim_2",
                    numbered("mons_cyclops_level1_walk_leg_2_%d.png", 4), 0.175f);
    expectAnimation(list->monsterCyclopsGunSparkAnim(0), "mons_cyclops_level0_gun_spark_animation",
                    numbered("mons_cyclops_level1_gun_spark_%d.png", 2), 0.05f, true);
    EXPECT_EQ(list->monsterBodyAttackAnim(MONSTER_TYPE_CYCLOPS, 0, 2), nullptr);
    expectAnimation(list->bulletAnimation(BULLET_TYPE_BATSY), "bullet_animation_3",
                    numbered("mons_batsy_level1_bullet_%d.png", 2), 0.1f);

    // Boxie has no attack animation. Its suicide picture, the matching white layer and the frozen
    // picture are single frames chosen by direction.
    EXPECT_EQ(list->monsterBodyAttackAnim(MONSTER_TYPE_BOXIE, 0, 5), nullptr);
    EXPECT_EQ(list->monsterBoxieSuicideFrame(0, 5), named("mons_boxie_level1_suicide_5.png"));
    EXPECT_EQ(list->monsterBoxieSuicideWhiteLayer(0, 5), named("mons_boxie_level1_suicide_5_white_layer.png"));
    EXPECT_EQ(list->buffFreezeImageMonster(MONSTER_TYPE_BOXIE, 0, 5), named("mons_boxie_level1_frozen_5.png"));
    EXPECT_EQ(list->monsterSignIcon(MONSTER_TYPE_BOXIE), named("mons_boxie_sign.png"));
    EXPECT_STREQ(list->monsterDeadSfx(MONSTER_TYPE_BOXIE), "msfx_boxie_explode.mp3");

    // The boss: three strikes over the attack time and two follow-through frames at the same pace.
    EXPECT_EQ(list->monsterBodyAttackAnim(MONSTER_TYPE_JACKY, 4, 0)->getFrames().size(), 3u);
    EXPECT_EQ(list->monsterBodyAfterAttackAnim(MONSTER_TYPE_JACKY, 4, 0)->getFrames().size(), 2u);
    // The attack time of 0.4 seconds is divided by the three strike frames only, giving about
    // 0.133 each; the two follow-through frames then run beyond it at that same delay.
    EXPECT_FLOAT_EQ(list->monsterBodyAfterAttackAnim(MONSTER_TYPE_JACKY, 4, 0)->getDelayPerUnit(), 0.4f / 3);
    // The two cast pictures appear twice in the frame list, which gives four frames at 0.25, or
    // one second. The repeat has to be in the list because the animation's loop count is one.
    expectAnimation(list->monsterBossCastingAnim(4, 6), "mons_jacky_level4_cast_anim_6",
                    {"mons_jacky_level1_cast_6_0.png", "mons_jacky_level1_cast_6_1.png",
                     "mons_jacky_level1_cast_6_0.png", "mons_jacky_level1_cast_6_1.png"},
                    0.25f);
    EXPECT_EQ(list->monsterBossSlashAnim(4, 0)->getFrames().size(), 8u);
    EXPECT_EQ(list->bulletDisplayFrame(BULLET_TYPE_BOSS_SLASH), named("mons_jacky_level1_bullet.png"));
    EXPECT_STREQ(list->bossWarning(), "boss_warning.mp3");
    EXPECT_STREQ(list->bossBgm(), "boss_bgm.mp3");
    EXPECT_STREQ(list->monsterJackyTeleportDisappear(), "msfx_jacky_teleport_disappear.mp3");
}

// Story art has no prepare step. The background is null on the first call and found once its frame
// is in the cache, with nothing called in between.
TEST_F(ResourceListTest, StoryFramesAreLookedUpAtEveryCall) {
    EXPECT_EQ(list->storyBackground(), nullptr);
    offer({"story_background.png", "story_tanda_tanya.png"});
    offer(numbered("story_orb_glow_%d.png", 2));
    EXPECT_EQ(list->storyBackground(), named("story_background.png"));
    EXPECT_EQ(list->storyTandaMarah(), named("story_tanda_tanya.png"));

    // The first call builds the animation and stores it in the cache; the next call must return
    // that same object, not build another.
    Animation* glow = list->storyOrbGlow();
    expectAnimation(glow, "story_orb_glow_animation", numbered("story_orb_glow_%d.png", 2), 0.25f);
    EXPECT_EQ(list->storyOrbGlow(), glow);

    engine::Ref<Animation> previous = glow;
    // Clearing drops the cached animation as well as its pictures, so the next call has to build a
    // new one from the frames offered below. The reference held above keeps the old address from
    // being reused.
    list->clearUnusedReference();
    offer(numbered("story_orb_glow_%d.png", 2));
    EXPECT_NE(list->storyOrbGlow(), previous.get());
    expectAnimation(list->storyOrbGlow(), "story_orb_glow_animation", numbered("story_orb_glow_%d.png", 2), 0.25f);
}

}  // namespace
