/*
 * Checks what the loading screen queues, when it hands over to the next scene, which day asks for
 * an advertisement and which picture it draws. The tests go through show, which puts a loading
 * screen on stage with its load already done, and then read the queued textures through sheets.
 * The player state is shared by the cases of a test and decides the packs, so day, spells and
 * tutorial flag are set before the loading screen is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Engine/graphics/SpriteFrame.h"
#include "Engine/scene/Director.h"
#include "Entities/Player/PlayerState.h"
#include "Helper/ResourceLoader.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/PlayingScene.h"
#include "View/Story/StoryScene.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace {

using engine::Ref;

constexpr float kFrame = 1 / 60.f;

/// A title menu that counts how often it is set up.
class CountingMenu : public MainMenuScene {
public:
    // The base setup is not called, so the menu stays empty and a hand-over costs nothing but the
    // count.
    void setup() override { ++setups; }
    int setups = 0;
};

/// A scene of a type the loading screen does not know.
class StrangeScene : public LoadableScene {
public:
    void setup() override { ++setups; }
    int setups = 0;
};

class LoadingLayerTest : public testing::Test {
protected:
    /// Puts a loading screen that leads to next on stage, in place of any scene there; its load has run when
    /// this returns.
    LoadingLayer* show(Ref<LoadableScene> next) {
        Ref<engine::Scene> scene = LoadingLayer::createWithNextScene(std::move(next));
        auto* layer = dynamic_cast<LoadingLayer*>(scene->getChildren().front().get());
        // This has to be asked before runWithScene. With a scene already running, the new one
        // takes its place in the next frame, so one step is needed before the load has run.
        const bool replacing = host.director().getRunningScene() != nullptr;
        host.director().runWithScene(scene);
        if (replacing) host.step(kFrame);
        return layer;
    }
    /// Texture files queued by the last load, without the folder and the "-hd.pvr.ccz".
    std::vector<std::string> sheets() const {
        std::vector<std::string> names;
        for (const std::string& file : ResourceLoader::getInstance()->getTextures()) {
            // "story_assets-hd.pvr.ccz" becomes "story_assets". A name without "-hd." is kept
            // whole, because substr then runs to the end.
            names.push_back(file.substr(0, file.find("-hd.")));
        }
        return names;
    }

    // The session is built on the host, so the host has to be declared first; it is then also
    // destroyed last.
    engine::testing::HeadlessHost host;
    engine::testing::GameSession session{host};
};

TEST_F(LoadingLayerTest, HandsOverOnceInTheFirstFrameAtTwoSecondsAndIgnoresTaps) {
    Ref<CountingMenu> menu = engine::make<CountingMenu>();
    ASSERT_TRUE(menu->init());
    // The frame count below holds only when show takes no step of its own, that is, when no scene
    // was running before.
    LoadingLayer* layer = show(menu);
    ASSERT_TRUE(layer->isLoaded()) << "the load is synchronous";
    EXPECT_FLOAT_EQ(layer->getProgress(), 1.0f);

    // 119 frames are just short of two seconds; a tap on the way changes nothing.
    for (int frame = 1; frame < 120; ++frame) {
        if (frame == 60) host.tap({100, 100});
        host.step(kFrame);
    }
    EXPECT_FALSE(layer->isFinished());
    EXPECT_EQ(menu->setups, 0);

    // The 120th step of 1/60 s completes the two seconds, and the setup is expected within this
    // same step.
    host.step(kFrame);
    EXPECT_TRUE(layer->isFinished());
    EXPECT_EQ(menu->setups, 1);
    // A further second shows that the setup is not repeated, and leaves time for the change of
    // scene to end.
    for (int frame = 0; frame < 60; ++frame) host.step(kFrame);
    EXPECT_EQ(menu->setups, 1);
    EXPECT_EQ(host.director().getRunningScene(), menu.get());
    EXPECT_FALSE(host.director().isSceneChanging());
}

TEST_F(LoadingLayerTest, QueuesTheGlobalPackThenThePacksOfTheNextScenesType) {
    struct Case {
        const char* name;
        Ref<LoadableScene> next;
        std::vector<std::string> sheets;
    };
    PlayerState& player = session.player();
    player.setCurrentDay(1);
    const std::vector<std::string> upgrade{"global_assets", "upgrade_container", "upgrade_asep", "upgrade_euis",
                                           "upgrade_magic", "upgrade_gun",       "upgrade_orb",  "gameplay_cutscene"};
    for (const Case& c : std::vector<Case>{
             {"story", StoryScene::create(), {"global_assets", "story_assets"}},
             {"menu", MainMenuScene::create(), {"global_assets", "main_menu_assets", "settings_about_assets"}},
             {"shop", UpgradeScene::create(), upgrade},
         }) {
        SCOPED_TRACE(c.name);
        // Each case replaces the loading screen of the one before, and the exact comparison fails
        // if that one's sheets were still in the queue.
        show(c.next);
        EXPECT_EQ(sheets(), c.sheets);
    }

    // A played day: the battle's sheets, the map's, the gun's, the spells' and the monster kinds'.
    show(PlayingScene::create());
    const std::vector<std::string> day = sheets();
    // Without this check a shorter list would make begin() + 9 run past the end. Only the first
    // nine names are compared; the monster sheets come after them.
    ASSERT_GE(day.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(day.begin(), day.begin() + 9),
              (std::vector<std::string>{"global_assets", "asep_spritesheet", "fortress_set", "gameplay_misc",
                                        "gameplay_interface", "gameplay_cutscene", "icon_magic", "map_1_forest",
                                        "gun_type1"}));
}

TEST_F(LoadingLayerTest, AnUnknownSceneGetsNoAssetsNoSetupAndIsStillShown) {
    Ref<StrangeScene> strange = engine::make<StrangeScene>();
    ASSERT_TRUE(strange->init());
    show(strange);
    // Not even global_assets is queued, the pack that the known scene types get first.
    EXPECT_TRUE(sheets().empty());
    // Running a tenth of a second past the minimum time is enough for the scene to be shown,
    // although it was never set up.
    host.run(LoadingLayer::LOADING_MINIMUM_TIME + 0.1f);
    EXPECT_EQ(strange->setups, 0);
    EXPECT_EQ(host.director().getRunningScene(), strange.get());
}

TEST_F(LoadingLayerTest, TheBossComesOnlyOnItsMapsLastDay) {
    // Each boss day is paired with the day before it: 24 has no boss and 25 has one, and likewise
    // 74 and 75.
    for (const auto& [day, boss] :
         std::vector<std::pair<int, bool>>{{24, false}, {25, true}, {74, false}, {75, true}}) {
        SCOPED_TRACE(day);
        session.player().setCurrentDay(day);
        show(PlayingScene::create());
        const std::vector<std::string> all = sheets();
        // rfind with position 0 matches only at the start of the name, so this is a test for the
        // prefix "mons_9_".
        const bool bossQueued =
            std::any_of(all.begin(), all.end(), [](const std::string& s) { return s.rfind("mons_9_", 0) == 0; });
        EXPECT_EQ(bossQueued, boss);
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const std::string& s) { return s.rfind("mons_", 0) == 0; }))
            << "the map's own kinds come every day";
    }
}

TEST_F(LoadingLayerTest, EachFilledSpellSlotQueuesItsPackInSlotOrder) {
    const std::vector<std::string> spellSheets{"magic_ice",       "magic_fire", "magic_lightning",
                                               "magic_blackhole", "magic_heal", "magic_guard"};
    // Keeps the spell sheets in the order they were queued, so comparing the lists checks the slot
    // order as well as the choice.
    const auto spellsQueued = [&] {
        std::vector<std::string> found;
        for (const std::string& s : sheets()) {
            if (std::find(spellSheets.begin(), spellSheets.end(), s) != spellSheets.end()) found.push_back(s);
        }
        return found;
    };
    PlayerState& player = session.player();
    struct Case {
        std::vector<int> slots;
        std::vector<std::string> sheets;
    };
    // Empty slots add nothing and do not stop the later ones: heal, empty, fire gives magic_heal
    // and magic_fire. The sheet goes by the kind of spell, so MAGIC_TYPE_ICE2 asks for plain
    // magic_ice.
    for (const Case& c : std::vector<Case>{
             {{-1, -1, -1}, {}},
             {{MAGIC_TYPE_HEAL, -1, MAGIC_TYPE_FIRE1}, {"magic_heal", "magic_fire"}},
             {{MAGIC_TYPE_GUARD, MAGIC_TYPE_ICE2, MAGIC_TYPE_BLACKHOLE},
              {"magic_guard", "magic_ice", "magic_blackhole"}},
         }) {
        // All slots are emptied first, so no spell of the previous case is still equipped while
        // the new ones go in one by one.
        for (int slot = 0; slot < PlayerState::MAGIC_SLOTS; ++slot) player.setMagicEquipped(slot, -1);
        for (int slot = 0; slot < PlayerState::MAGIC_SLOTS; ++slot) player.setMagicEquipped(slot, c.slots[slot]);
        show(PlayingScene::create());
        EXPECT_EQ(spellsQueued(), c.sheets);
    }
}

// For a played day the tutorial flag decides, not the day number: day 0 asks for nothing at first,
// but does when it is replayed.
TEST_F(LoadingLayerTest, OnlyAPlayedDayAfterTheTutorialAsksForTheLoadingAdvertisement) {
    struct Case {
        const char* name;
        Ref<LoadableScene> next;
        int day;
        bool tutorialPlayed;
        std::vector<int> interstitials;
    };
    for (const Case& c : std::vector<Case>{
             {"first tutorial day", PlayingScene::create(), 0, false, {}},
             {"tutorial day replayed", PlayingScene::create(), 0, true, {1}},
             {"a later day", PlayingScene::create(), 12, true, {1}},
             {"the title menu", MainMenuScene::create(), 12, true, {}},
             {"the shop", UpgradeScene::create(), 12, true, {}},
         }) {
        SCOPED_TRACE(c.name);
        session.player().setCurrentDay(c.day);
        session.player().setTutorialPlayed(c.tutorialPlayed);
        // Requests of the previous case are dropped, so the list compared below belongs to this
        // entry alone.
        host.shellPort().clear();
        ASSERT_TRUE(session.enterThroughLoading(c.next));
        EXPECT_EQ(session.interstitials(), c.interstitials);
    }
}

TEST_F(LoadingLayerTest, ThePictureIsOneOfTheFiveEvenForTheLargestDraw) {
    // This seed makes the first draw the generator's largest, which a float draw would round up to 5.
    std::set<int> seen;
    for (long seed : {34469077L, 1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L, 9L, 10L, 11L, 12L, 13L, 14L, 15L, 16L}) {
        // Seeding right before create makes the picture depend on the seed alone, so the result is
        // the same on every run.
        srand48(seed);
        Ref<LoadingLayer> layer = LoadingLayer::create();
        const int n = layer->getPictureNumber();
        ASSERT_GE(n, 0);
        ASSERT_LT(n, LoadingLayer::PICTURE_COUNT);
        if (seed == 34469077L) {
            // Pictures are numbered 0 to 4. The largest draw lies just below 1, so five times it
            // must be cut down to 4; rounded up it would name a picture that does not exist.
            EXPECT_EQ(n, 4);
        }
        seen.insert(n);
        EXPECT_TRUE(
            engine::SpriteFrameCache::getInstance()->hasSpriteFrame("loading_image_" + std::to_string(n) + ".png"));
    }
    EXPECT_EQ(seen.size(), 5u) << "every picture turns up";
}

}  // namespace
