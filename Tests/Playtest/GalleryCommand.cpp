// The "gallery" command: every screen, panel, shop page, map, spell and boss of the game, reached as a player
// reaches it and drawn through the desktop's renderer, kept as one PNG each.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controller/GameWorldController.h"
#include "Controller/TutorialController.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Items/Gun.h"
#include "Entities/Items/Magic.h"
#include "Entities/Items/Orb.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Preferences/ResourceList.h"
#include "Tests/Playtest/Commands.h"
#include "Tests/Playtest/DayPlayer.h"
#include "Tests/Playtest/Loadout.h"
#include "Tests/Playtest/ScreenCamera.h"
#include "Tests/Playtest/Watchdog.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/LabelSearch.h"
#include "View/Intro/IntroLayer.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainMenu/MainMenuLayer.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameWorldLayer.h"
#include "View/Playing/PlayingScene.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"
#include "View/UpgradeScene/UpgradeMagicLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace playtest {

namespace {

using engine::testing::HeadlessHost;

constexpr float FRAME = 1 / 60.f;
/// Seconds a scene is given to come through its loading screen.
constexpr float SCENE_WAIT = 6.0f;
/// Seconds a panel of the title menu takes to slide in, with a little to spare.
constexpr float PANEL_ARRIVES = MainMenuScene::PANEL_SLIDE_SECONDS + 0.3f;
/// Seconds a played day is given to end, or its boss to come.
constexpr float DAY_LIMIT = 600.0f;
/// Seconds a boss day is fought for its boss to come onto the screen.
constexpr float BOSS_WAIT = 90.0f;
/// Seconds the shop's tour takes to its last line, each line tapped away at once, and more.
constexpr float SHOP_TOUR_LIMIT = 40.0f;
/// A day late enough that every shop page has something locked, something owned and something maxed.
constexpr int SHOP_DAY = 160;
/// The spells' level in their shots: grand, as a late game sees them.
constexpr int SPELL_LEVEL = 10;

const char* const MAP_NAMES[WORLDMAP_TYPE_COUNT] = {"forest", "desert", "ruin", "cave", "mountain"};

/// A shot that could not reach its screen: the reason.
struct Failure {
    std::string reason;
};

/// The game of one shot: a host of the asked size, its services and saved game, and the fingers that bring it to
/// the screen to keep.
class Stage {
public:
    Stage(engine::Size screen, const std::string& dataDir, const Watchdog& watchdog)
        : host(screen), session(host, dataDir), watchdog_(watchdog) {}

    /// Runs frames for `seconds`, failing on the log's faults.
    void wait(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) step();
    }
    /// Runs frames until `done` holds; fails with `failure` after `limit` seconds.
    void waitFor(const std::function<bool()>& done, float limit, const char* failure) {
        for (float t = 0; !done(); t += FRAME) {
            if (t >= limit) throw Failure{failure};
            step();
        }
    }
    void step() {
        host.step(FRAME);
        if (watchdog_.fault()) throw Failure{"the log reported: " + *watchdog_.fault()};
    }
    void tap(const engine::Node* node) {
        if (!node) throw Failure{"the button to press is missing"};
        DayPlayer::tapNode(host, node);
    }
    /// Through the loading screen to `next`, which then has the screen.
    void enter(engine::Ref<LoadableScene> next) {
        if (!session.enterThroughLoading(std::move(next), SCENE_WAIT)) throw Failure{"the loading screen stalled"};
        if (watchdog_.fault()) throw Failure{"the log reported: " + *watchdog_.fault()};
    }
    /// A saved game on `day`, as played up to it, and the day entered.
    PlayingScene& enterDay(int day, const std::function<void(PlayerState&)>& alter = {}) {
        prepareDay(session.player(), day);
        if (alter) {
            alter(session.player());
            session.player().saveGame();
        }
        enter(PlayingScene::create());
        return playing();
    }
    PlayingScene& playing() const {
        auto* scene = dynamic_cast<PlayingScene*>(host.director().getRunningScene());
        if (!scene) throw Failure{"the day does not have the screen"};
        return *scene;
    }
    /// Plays the running day with `player` for `seconds`, or until `until` holds.
    void play(DayPlayer& player, float seconds, const std::function<bool()>& until = {}) {
        PlayingScene& scene = playing();
        for (float t = 0; t < seconds && !(until && until()); t += FRAME) {
            player.act(scene, FRAME);
            step();
        }
        player.lift();
    }

    HeadlessHost host;
    engine::testing::GameSession session;

private:
    const Watchdog& watchdog_;
};

/// Brings a new stage to the screen to keep.
using Setup = std::function<void(Stage&)>;

/// One picture of the gallery: its file's name and the way to its screen.
struct Shot {
    std::string name;
    Setup setup;
};

/// The first and the last day of a map.
int firstDayOf(WorldmapType map) {
    for (int day = 1; day <= GameWorld::LAST_DAY; ++day) {
        if (GameWorld::getMapType(day) == map) return day;
    }
    return 1;
}
int bossDayOf(WorldmapType map) {
    for (int day = firstDayOf(map); day <= GameWorld::LAST_DAY; ++day) {
        if (GameWorld::getMapType(day) == map && GameWorld::isBossIncoming(day)) return day;
    }
    return GameWorld::LAST_DAY;
}

/// The nearest monster to the fortress, in screen points; fails when none has come yet.
engine::Vec2 threatOnScreen(PlayingScene& scene) {
    GameWorld* world = scene.getController()->getGameWorld();
    const engine::Vec2 fortress = world->getFortress()->getPositionInVec2();
    const Monster* nearest = nullptr;
    float best = 0;
    for (const engine::Ref<Monster>& monster : world->getMonsters()) {
        const float d = monster->getPositionInVec2().distance(fortress);
        if (!nearest || d < best) {
            nearest = monster.get();
            best = d;
        }
    }
    if (!nearest) throw Failure{"no monster came to cast at"};
    return scene.getWorldLayer()->convertToScreenCoordinate(nearest->getPositionInVec2());
}

// ---- The ways to the screens --------------------------------------------------------------------------------------

/// The opening story, `seconds` after its first logo came up.
Setup story(float seconds) {
    return [seconds](Stage& stage) {
        stage.host.director().runWithScene(IntroLayer::createScene());
        stage.wait(2 * FRAME + seconds);
    };
}

/// The loading screen, half a second in, on its way to the title menu.
Setup loading() {
    return [](Stage& stage) {
        stage.host.director().runWithScene(LoadingLayer::createWithNextScene(MainMenuScene::create()));
        stage.wait(0.5f);
    };
}

/// The title menu of a game some days in, after `then` (taps on it) and the time a panel takes to arrive.
Setup title(const std::function<void(Stage&, MainMenuScene&)>& then = {}) {
    return [then](Stage& stage) {
        prepareDay(stage.session.player(), SHOP_DAY);
        engine::Ref<MainMenuScene> scene = MainMenuScene::create();
        MainMenuScene* menu = scene.get();
        stage.enter(scene);
        stage.wait(1.0f);
        if (then) {
            then(stage, *menu);
            stage.wait(PANEL_ARRIVES);
        }
    };
}
Setup titleButton(engine::MenuItem* (MainMenuLayer::*item)() const) {
    return title([item](Stage& stage, MainMenuScene& menu) { stage.tap((menu.getMainMenuLayer()->*item)()); });
}

/// A shop page of a late game that owns some of everything, with the page's first item selected.
Setup shop(UpgradePage page, bool tutorial = false) {
    return [page, tutorial](Stage& stage) {
        PlayerState& player = stage.session.player();
        prepareDay(player, SHOP_DAY);
        giveItem(player, Magic::createMagic(MAGIC_TYPE_ICE2, 4).get());
        giveItem(player, Orb::createOrb(ORB_TYPE_FREEZE, 3).get());
        player.addCoin(123456);
        player.addGem(1234);
        player.setUpgradeTutorialPlayed(!tutorial);
        player.saveGame();
        engine::Ref<UpgradeScene> scene = UpgradeScene::create();
        UpgradeScene* shop = scene.get();
        stage.enter(scene);
        if (tutorial) {
            stage.wait(3.0f);
            return;
        }
        stage.tap(shop->getContainerLayer()->getShortcut(page));
        stage.wait(1.0f);
    };
}

/// The tutorials' pointers: the arrow, and the finger pressed.
const engine::SpriteFrame* arrow() { return ResourceList::getInstance()->tutorialArrow(); }
const engine::SpriteFrame* fingerDown() { return ResourceList::getInstance()->tutorialFingerTouch(); }

/// What a shot of the shop's tour waits for while the mage says its line.
using TourMoment = std::function<bool(UpgradeScene&)>;
bool tourWaits(UpgradeScene& shop) { return shop.getCutsceneLayer()->isWaitingForTap(); }
/// Her finger pressed down; with `picker`, on the spell page's open picker.
TourMoment tourPress(bool picker = false) {
    return [picker](UpgradeScene& shop) {
        auto* spells = static_cast<UpgradeMagicLayer*>(shop.getPages()[UPGRADE_PAGE_MAGIC].get());
        if (picker && !spells->isEquipFrameShown()) return false;
        for (const engine::Ref<engine::Node>& child : shop.getCutsceneLayer()->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            if (sprite && sprite->getSpriteFrame() == fingerDown()) return true;
        }
        return false;
    };
}

/// A new game's first visit to the shop, the tour's lines read and tapped away until the mage says `line` and
/// `moment` holds.
Setup shopTour(std::string line, TourMoment moment = tourWaits) {
    return [line = std::move(line), moment = std::move(moment)](Stage& stage) {
        stage.session.player().resetGame();
        stage.session.player().saveGame();
        engine::Ref<UpgradeScene> scene = UpgradeScene::create();
        UpgradeScene* shop = scene.get();
        stage.enter(scene);
        CutsceneLayer* overlay = shop->getCutsceneLayer();
        stage.waitFor(
            [&] {
                engine::Node* box = overlay->getPersistentTextbox();
                if (box && !engine::testing::labelsUnder(box, line).empty() && moment(*shop)) return true;
                if (overlay->isWaitingForTap()) stage.tap(box->getChildren()[0].get());
                return false;
            },
            SHOP_TOUR_LIMIT, "the tour never came to the line");
    };
}

/// A map's first ordinary day, fought for half a minute: the waves on the field, bullets flying.
Setup day(WorldmapType map) {
    return [map](Stage& stage) {
        stage.enterDay(ordinaryDayOf(map));
        DayPlayer fighter(stage.host, DayPlayer::Style::FIGHT);
        stage.play(fighter, 30.0f);
    };
}

/// The chat of the hero and the mage on their first day in a map.
Setup arrival(WorldmapType map) {
    return [map](Stage& stage) {
        stage.enterDay(firstDayOf(map), [map](PlayerState& player) { player.setNewWorldChitchatPlayed(map, false); });
        stage.wait(3.0f);
    };
}

/// What a tutorial shot waits for, looked at after each frame.
using Moment = std::function<bool(PlayingScene&)>;

/// The first day of a new game, its tutorial followed by a player, until `moment` (and then `after` seconds more).
Setup tutorial(Moment moment, float after = 0) {
    return [moment = std::move(moment), after](Stage& stage) {
        stage.session.player().resetGame();
        stage.session.player().saveGame();
        stage.enter(PlayingScene::create());
        DayPlayer player(stage.host, DayPlayer::Style::FIGHT);
        PlayingScene& scene = stage.playing();
        bool reached = false;
        stage.play(player, DAY_LIMIT, [&] { return reached = moment(scene); });
        if (!reached) throw Failure{"the tutorial never came to the moment"};
        stage.wait(after);
    };
}

/// The state of the running tutorial, or -1.
int tutorialState(PlayingScene& scene) {
    const TutorialController* tour = scene.getController()->getTutorialController();
    return tour ? tour->getState() : -1;
}

/// A tutorial pointer of the overlay fully shown, in the given step: the arrow, or the finger pressed.
Moment pointerShown(int state, const engine::SpriteFrame* (*frame)()) {
    return [state, frame](PlayingScene& scene) {
        if (tutorialState(scene) != state) return false;
        for (const engine::Ref<engine::Node>& child : scene.getCutsceneLayer()->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            if (sprite && sprite->getSpriteFrame() == frame() && sprite->getOpacity() == 255) return true;
        }
        return false;
    };
}

/// The HUD's sign over a stick shown, in the given step.
Moment signShown(int state, engine::Sprite* (GameControlLayer::*sign)() const) {
    return [state, sign](PlayingScene& scene) {
        const engine::Sprite* shown = (scene.getControlLayer()->*sign)();
        return tutorialState(scene) == state && shown && shown->isVisible() && shown->getOpacity() == 255;
    };
}

/// The arrow under the spell buttons: the second arrow of the HUD's step, once the first has gone.
Moment secondArrow() {
    return [first = std::make_shared<int>(0)](PlayingScene& scene) {
        const bool shown = pointerShown(TUTORIAL_STATE_EXPLAIN_INTERFACE, arrow)(scene);
        if (*first == 0 && shown) *first = 1;
        if (*first == 1 && !shown) *first = 2;
        return *first == 2 && shown;
    };
}

/// The pause panel, 20 s into a fought day.
Setup pausePanel() {
    return [](Stage& stage) {
        PlayingScene& scene = stage.enterDay(ordinaryDayOf(WORLDMAP_TYPE_RUIN));
        DayPlayer fighter(stage.host, DayPlayer::Style::FIGHT);
        stage.play(fighter, 20.0f);
        stage.tap(scene.getControlLayer()->getPauseButton());
        stage.waitFor([&scene] { return scene.getState() == PLAYING_STATE_PAUSE; }, 1.5f, "no pause panel");
        stage.wait(1.0f);
    };
}

/// The result panel of a won day, its reward counted in, or the game-over panel of a day lost by standing still.
Setup endPanel(bool won) {
    return [won](Stage& stage) {
        PlayingScene& scene = stage.enterDay(ordinaryDayOf(WORLDMAP_TYPE_DESERT));
        DayPlayer player(stage.host, won ? DayPlayer::Style::FIGHT : DayPlayer::Style::IDLE);
        const PlayingState end = won ? PLAYING_STATE_RESULT : PLAYING_STATE_GAME_OVER;
        stage.play(player, DAY_LIMIT, [&scene, end] { return scene.getState() == end; });
        if (scene.getState() != end) throw Failure{won ? "the day was not won" : "the day was not lost"};
        stage.wait(won ? 6.0f : 3.0f);
    };
}

/// A spell cast by its button at the fortress's nearest monster on a map's first ordinary day (the cave's unless
/// the spell comes later), `after` seconds after the finger left the field, or, with `aiming`, while the finger
/// still holds its aiming circle there.
Setup spell(MagicType type, float after, bool aiming = false, WorldmapType map = WORLDMAP_TYPE_CAVE) {
    return [type, after, aiming, map](Stage& stage) {
        PlayingScene& scene = stage.enterDay(ordinaryDayOf(map), [type](PlayerState& player) {
            giveItem(player, Magic::createMagic(type, SPELL_LEVEL).get());
            player.setMagicEquipped(0, type);
        });
        // An idler takes the sticks, which brings the waves, and lets the monsters walk up.
        DayPlayer idler(stage.host, DayPlayer::Style::IDLE);
        stage.play(idler, 14.0f);
        constexpr int FINGER = 7;
        const engine::Vec2 target = threatOnScreen(scene);
        stage.host.touchDown(FINGER, DayPlayer::centreOf(scene.getControlLayer()->getSkillButton(0)));
        stage.step();
        stage.host.touchMove(FINGER, target);
        stage.wait(0.2f);
        if (aiming) return;
        stage.host.touchUp(FINGER, target);
        stage.wait(after);
    };
}

/// A map's boss day, fought until its boss has come and stands on the screen; a day whose boss does not come is
/// kept as it ends.
Setup boss(WorldmapType map) {
    return [map](Stage& stage) {
        PlayingScene& scene = stage.enterDay(bossDayOf(map));
        const auto bossShown = [&scene](bool onScreen) {
            const engine::Size screen = engine::Director::getInstance()->getWinSize();
            for (const engine::Ref<Monster>& monster : scene.getController()->getGameWorld()->getMonsters()) {
                if (monster->getType() != MONSTER_TYPE_JACKY) continue;
                const engine::Vec2 at = scene.getWorldLayer()->convertToScreenCoordinate(monster->getPositionInVec2());
                if (!onScreen || engine::Rect({}, screen).containsPoint(at)) return true;
            }
            return false;
        };
        DayPlayer fighter(stage.host, DayPlayer::Style::FIGHT);
        stage.play(fighter, DAY_LIMIT, [&] {
            return bossShown(false) || scene.getState() == PLAYING_STATE_RESULT ||
                   scene.getState() == PLAYING_STATE_GAME_OVER;
        });
        if (!bossShown(false)) return;
        stage.play(fighter, BOSS_WAIT, [&] { return bossShown(true); });
        stage.play(fighter, 3.0f);
    };
}

// ---- The gallery --------------------------------------------------------------------------------------------------

/// Every picture, in the order a player meets them. A new shot is one row.
std::vector<Shot> gallery() {
    std::vector<Shot> shots = {
        {"story_logo", story(1.0f)},
        {"story_caption", story(14.0f)},
        {"story_children", story(26.5f)},
        {"story_monster", story(46.25f)},
        {"story_begin", story(55.0f)},
        {"loading", loading()},
        {"title", title()},
        {"title_settings", titleButton(&MainMenuLayer::getSettingsItem)},
        {"title_about", titleButton(&MainMenuLayer::getAboutItem)},
        {"title_more_games", title([](Stage&, MainMenuScene& menu) { menu.showMoreGamesMenu(); })},
        {"title_exit", title([](Stage& stage, MainMenuScene&) { stage.host.pressBack(); })},
        {"tutorial_start", tutorial([](PlayingScene& scene) { return scene.getCutsceneLayer()->isWaitingForTap(); })},
        // The arrows at the top of their bob, 0.3 s after they have faded in.
        {"tutorial_arrow_health", tutorial(pointerShown(TUTORIAL_STATE_EXPLAIN_INTERFACE, arrow), 0.3f)},
        {"tutorial_arrow_spells", tutorial(secondArrow(), 0.3f)},
        {"tutorial_sign_move", tutorial(signShown(TUTORIAL_STATE_MOVE, &GameControlLayer::getMoveSign), 0.3f)},
        {"tutorial_sign_shoot", tutorial(signShown(TUTORIAL_STATE_SHOOT, &GameControlLayer::getShootSign), 0.3f)},
        {"tutorial_monsters", tutorial(
                                  [](PlayingScene& scene) {
                                      return tutorialState(scene) == TUTORIAL_STATE_KILL_MONSTER &&
                                             scene.getController()->getGameWorld()->getMonsters().size() == 3;
                                  },
                                  1.0f)},
        // The finger's press on the ice button, then its release on the group: 0.3 s pressed, 1.25 s dragged.
        {"tutorial_finger_spell_press", tutorial(pointerShown(TUTORIAL_STATE_USE_SKILL, fingerDown))},
        {"tutorial_finger_spell_drop", tutorial(pointerShown(TUTORIAL_STATE_USE_SKILL, fingerDown), 1.5f)},
        {"tutorial_finger_crystal", tutorial(pointerShown(TUTORIAL_STATE_RESTORE_MANA, fingerDown))},
        {"shop_tutorial", shop(UPGRADE_PAGE_ASEP, true)},
        // The tour's steps, each as the mage speaks of what it shows.
        {"shop_tutorial_icons", shopTour("Tap the icon to see the description of the status you want to upgrade")},
        {"shop_tutorial_upgrade_button", shopTour("Upgrade it by tapping the upgrade button", tourPress())},
        {"shop_tutorial_cost", shopTour("Every upgrade will cost money or crystal, so keep that in mind")},
        {"shop_tutorial_equip", shopTour("Some upgrades, need to be equipped so it'll take effect")},
        {"shop_tutorial_spells", shopTour("Each run, I can only equip three kinds of magic")},
        {"shop_tutorial_equip_button", shopTour("Then assign the magic to the available slot", tourPress())},
        {"shop_tutorial_equip_slot", shopTour("Then assign the magic to the available slot", tourPress(true))},
        {"shop_tutorial_end", shopTour("Now get yourself ready for the next day!!!")},
        {"shop_hero", shop(UPGRADE_PAGE_ASEP)},
        {"shop_mage", shop(UPGRADE_PAGE_EUIS)},
        {"shop_spells", shop(UPGRADE_PAGE_MAGIC)},
        {"shop_guns", shop(UPGRADE_PAGE_GUN)},
        {"shop_orbs", shop(UPGRADE_PAGE_ORB)},
        {"panel_pause", pausePanel()},
        {"panel_result", endPanel(true)},
        {"panel_game_over", endPanel(false)},
        {"spell_aiming", spell(MAGIC_TYPE_FIRE1, 0, true)},
        {"spell_ice1", spell(MAGIC_TYPE_ICE1, 0.8f)},
        {"spell_ice2", spell(MAGIC_TYPE_ICE2, 0.5f)},
        {"spell_fire1", spell(MAGIC_TYPE_FIRE1, 1.0f)},
        {"spell_fire2", spell(MAGIC_TYPE_FIRE2, 0.8f)},
        {"spell_lightning1", spell(MAGIC_TYPE_LIGHTNING1, 0.5f)},
        {"spell_lightning2", spell(MAGIC_TYPE_LIGHTNING2, 0.25f)},
        {"spell_vortex", spell(MAGIC_TYPE_BLACKHOLE, 1.5f, false, WORLDMAP_TYPE_MOUNTAIN)},
        {"spell_heal", spell(MAGIC_TYPE_HEAL, 0.5f)},
        {"spell_guard", spell(MAGIC_TYPE_GUARD, 0.5f)},
        {"spell_rapid_fire", spell(MAGIC_TYPE_RAPID_FIRE, 0.5f)},
        {"spell_amplify_damage", spell(MAGIC_TYPE_AMPLIFY_DAMAGE, 0.5f)},
    };
    for (int m = 0; m < WORLDMAP_TYPE_COUNT; ++m) {
        const auto map = WorldmapType(m);
        shots.push_back({std::string("day_") + MAP_NAMES[m], day(map)});
        shots.push_back({std::string("arrival_") + MAP_NAMES[m], arrival(map)});
        shots.push_back({std::string("boss_") + MAP_NAMES[m], boss(map)});
    }
    return shots;
}

bool parseSize(const std::string& text, desktop::PixelSize& size) {
    int width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) != 2) return false;
    if (width < 320 || height < 240 || width > 4096 || height > 4096) return false;
    size = {width, height};
    return true;
}

}  // namespace

int runGallery(Arguments& args) {
    std::string error;
    const std::optional<std::string> folder = args.takeWord();
    if (!folder) return usageError("gallery", "the folder to keep the pictures in is missing");
    desktop::PixelSize size{1136, 640};
    const std::optional<std::string> sizeText = args.take("size");
    if (sizeText && !parseSize(*sizeText, size))
        return usageError("gallery", "--size wants WxH, from 320x240 to 4096x4096");
    int seed = 1;
    if (!args.takeInt("seed", 0, INT32_MAX, 1, seed, error)) return usageError("gallery", error);
    const std::string only = args.take("only").value_or("");
    const std::string dataDir = args.take("data-dir").value_or("");
    const bool verbose = args.takeSwitch("verbose");
    if (!args.finish(error)) return usageError("gallery", error);

    std::error_code made;
    std::filesystem::create_directories(*folder, made);
    if (!std::filesystem::is_directory(*folder, made))
        return usageError("gallery", "cannot make the folder " + *folder);
    ScreenCamera camera(size);
    if (!camera.ready()) {
        std::printf("FAILED gallery: no off-screen window: %s\n", camera.error().c_str());
        return EXIT_FAILED;
    }
    Watchdog watchdog(verbose);
    int kept = 0, failed = 0;
    for (const Shot& shot : gallery()) {
        if (shot.name.find(only) == std::string::npos) continue;
        // Every shot starts the game afresh, from the same seed, so that one shot never changes another.
        srand48(seed);
        const std::string path = *folder + "/" + shot.name + ".png";
        try {
            Stage stage({float(size.width), float(size.height)}, dataDir, watchdog);
            shot.setup(stage);
            if (!camera.keep(stage.host, path)) throw Failure{"the picture could not be kept"};
            if (watchdog.fault()) throw Failure{"the log reported: " + *watchdog.fault()};
            std::printf("kept %s\n", path.c_str());
            ++kept;
        } catch (const Failure& failure) {
            std::printf("FAILED %s: %s\n", shot.name.c_str(), failure.reason.c_str());
            ++failed;
        }
        std::fflush(stdout);
        if (watchdog.fault()) break;  // the log's fault stays; the shots after it would only repeat it
    }
    if (kept + failed == 0) return usageError("gallery", "no shot is named like '" + only + "'");
    std::printf("%d pictures kept in %s, %d failed\n", kept, folder->c_str(), failed);
    return failed == 0 ? EXIT_PASSED : EXIT_FAILED;
}

}  // namespace playtest
