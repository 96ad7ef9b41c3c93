#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "Desktop/DesktopShell.h"
#include "Desktop/Host.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/core/Log.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Application.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/KeyValueStore.h"
#include "Tests/Desktop/PinnedLibraries.h"
#include "Tests/Support/HeadlessHost.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using engine::Director;
using engine::Vec2;

// SDL copies the event into its queue, so the address of this by-value parameter need not outlive
// the call.
void push(SDL_Event event) { SDL_PushEvent(&event); }

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

/// Pushes an event from SDL's timer thread after a delay, when the host's loop may be asleep.
void pushLater(Uint32 ms, SDL_Event event) {
    // The timer fires after this function has returned, so the event has to live on the heap; the
    // callback owns the copy and deletes it.
    auto* copy = new SDL_Event(event);
    SDL_AddTimer(
        ms,
        [](Uint32, void* param) -> Uint32 {
            auto* e = static_cast<SDL_Event*>(param);
            SDL_PushEvent(e);
            delete e;
            // Returning 0 cancels the timer. A repeat would use the copy that was just deleted.
            return 0;
        },
        copy);
}

SDL_Event mouseDown(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event keyDown(SDL_Keycode sym, SDL_Scancode code = SDL_SCANCODE_UNKNOWN) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = code;
    return event;
}

/// What the stand-in game saw; it outlives the application, which the host deletes at its end.
struct Record {
    // Handed back by applicationDidFinishLaunching; false makes the host's run end with 1.
    bool launchResult = true;
    std::function<void(unsigned frame, const Record&)> onFrame;  ///< the script of host events
    int backgrounds = 0, foregrounds = 0, cancelled = 0;
    // The director's frame count at the moment of each change; equal values mean that no frame ran
    // in between.
    unsigned framesAtBackground = 0, framesAtForeground = 0;
    std::vector<float> frameTimes;  ///< dt of each frame, seconds
    std::vector<Vec2> touches;
    std::vector<engine::KeyCode> keys;
    std::string assetsRoot, storePath;
};

/// A stand-in for the game: a scene whose per-frame callback plays the script, and listeners that record the
/// fingers and keys the host delivers.
class TestApplication : public engine::Application {
public:
    explicit TestApplication(Record& record) : record_(record) {}

    bool applicationDidFinishLaunching() override {
        testing_support::pinLoadedLibraries();
        record_.assetsRoot = engine::FileUtils::getInstance()->getAssetsRoot();
        record_.storePath = engine::KeyValueStore::getInstance()->getFilePath();
        Director* director = Director::getInstance();
        // With the height fixed at 320 points the width follows the window: 1136×640 pixels make 2
        // pixels a point, so the screen is 568 points wide, not 480.
        director->getOpenGLView()->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FixedHeight);
        auto scene = engine::Scene::create();
        auto touch = engine::TouchListener::create();
        touch->onTouchBegan = [this](engine::Touch* t) {
            record_.touches.push_back(t->getLocation());
            return true;
        };
        touch->onTouchCancelled = [this](engine::Touch*) { ++record_.cancelled; };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(touch, 1);
        auto key = engine::KeyListener::create();
        key->onKeyPressed = [this](engine::KeyCode code) { record_.keys.push_back(code); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(key, scene);
        scene->schedule(
            [this](float dt) {
                // Recorded before the script runs, so a frame that ends the run has already been
                // counted.
                record_.frameTimes.push_back(dt);
                if (record_.onFrame) record_.onFrame(Director::getInstance()->getTotalFrames(), record_);
            },
            "script");
        director->runWithScene(scene);
        return record_.launchResult;
    }
    void applicationDidEnterBackground() override {
        ++record_.backgrounds;
        record_.framesAtBackground = Director::getInstance()->getTotalFrames();
    }
    void applicationWillEnterForeground() override {
        ++record_.foregrounds;
        record_.framesAtForeground = Director::getInstance()->getTotalFrames();
    }

private:
    Record& record_;
};

/// Folders for one host run, and the run itself with the stand-in game.
class HostTest : public testing::Test {
protected:
    // The final 0 keeps a value that is already in the environment, so another driver can be
    // chosen from outside. Both variables must be set before the host starts SDL.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The process id keeps test processes that run side by side out of each other's folders;
        // tests within one process reuse the name, which TearDown has cleared.
        root_ = fs::temp_directory_path() / ("aurelvane-host-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Assets/images");
        fs::create_directories(root_ / "Assets/icons");
        // A copy, so that the icon test can delete it without touching the repository's assets.
        fs::copy_file(engine::testing::HeadlessHost::repoAssetsDir() + "/icons/aurelvane_64.png",
                      root_ / "Assets/icons/aurelvane_64.png");
        fs::create_directories(root_ / "data");
    }
    void TearDown() override { fs::remove_all(root_); }

    HostFolders folders() const { return {(root_ / "Assets").string(), (root_ / "data").string()}; }
    int run(Record& record) {
        // The lambda keeps no pointer to the application, since the host deletes it; the record is
        // captured by reference and must outlive the run.
        Host host({}, folders(), [&record] { new TestApplication(record); });
        return host.run();
    }

    fs::path root_;
};

TEST_F(HostTest, RunsFramesDeliversFingersAndKeysAndClosesCleanly) {
    Record record;
    record.onFrame = [](unsigned frame, const Record&) {
        // Acting on a single frame keeps the input from being pushed twice, which would break the
        // exact counts below. The close is queued last, behind the click and the keys.
        if (frame != 2) return;
        push(mouseDown(568, 160));  // the middle of the 1136×640 window, a quarter down from the top
        push(keyDown(SDLK_ESCAPE));
        push(keyDown(SDLK_w, SDL_SCANCODE_W));  // a stick key: never reaches the game's key listeners
        push(windowEvent(SDL_WINDOWEVENT_CLOSE));
    };
    EXPECT_EQ(run(record), 0);
    ASSERT_EQ(record.touches.size(), 1u);
    EXPECT_NEAR(record.touches[0].x, 284, 0.01);  // design points: 568 × 320 across the window, y up
    // 160 pixels are 80 points from the top, and with y pointing up that is 320 - 80 = 240.
    EXPECT_NEAR(record.touches[0].y, 240, 0.01);
    EXPECT_EQ(record.keys, (std::vector<engine::KeyCode>{engine::KeyCode::Back}));
    EXPECT_EQ(record.assetsRoot, (root_ / "Assets").string());
    EXPECT_EQ(record.storePath, (root_ / "data/progress.json").string());
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST_F(HostTest, ATerminationRequestEndsTheRunCleanly) {
    Record record;
    record.onFrame = [](unsigned frame, const Record&) {
        // Raised inside a frame, while the host is running. The default action of SIGTERM would
        // end the whole test process, so getting a return value at all is part of the check.
        if (frame == 2) std::raise(SIGTERM);
    };
    EXPECT_EQ(run(record), 0);
    EXPECT_GE(record.frameTimes.size(), 2u);
}

TEST_F(HostTest, LosingFocusIsTheBackgroundWhereNoFramesRun) {
    Record record;
    record.onFrame = [](unsigned frame, const Record& seen) {
        if (frame == 2) {
            push(mouseDown(100, 100));
            push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
            // No frame runs in the background, so the script cannot bring the focus back itself;
            // the timer thread does it 150 ms later.
            pushLater(150, windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        }
        // Quits three frames after the return, which also shows that frames have started again.
        if (seen.foregrounds == 1 && frame == seen.framesAtForeground + 3) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        }
    };
    EXPECT_EQ(run(record), 0);
    EXPECT_EQ(record.backgrounds, 1);
    EXPECT_EQ(record.foregrounds, 1);
    EXPECT_EQ(record.cancelled, 1);  // the finger held when focus went
    // Equal counts prove that the 150 ms without focus passed without a frame.
    EXPECT_EQ(record.framesAtForeground, record.framesAtBackground);
}

TEST_F(HostTest, KeepsSixtyFramesASecondAndCountsALongFrameAsATenth) {
    Record record;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    double elapsed = 0;
    record.onFrame = [&](unsigned frame, const Record&) {
        if (frame == 1) start = Clock::now();
        // Frames 1 to 31 span 30 intervals, half a second at sixty a second; with the 0.02 s
        // allowance the bound is 0.48 s. There is no upper bound, as a busy machine may take
        // longer.
        if (frame == 31) elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (frame == 32) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (frame == 34) push(windowEvent(SDL_WINDOWEVENT_CLOSE));
    };
    EXPECT_EQ(run(record), 0);
    EXPECT_GE(elapsed, 30 / 60.0 - 0.02);  // never faster than the frame interval, whatever the machine
    ASSERT_GE(record.frameTimes.size(), 33u);
    // The sleep in frame 32 lengthens the frame after it. Frames count from 1 and the vector from
    // 0, so that one is at index 32, and its 300 ms must be reported as 0.1 s.
    EXPECT_FLOAT_EQ(record.frameTimes[32], 0.1f);
}

TEST_F(HostTest, TheWindowTakesTheGameIconFromTheAssetsAndGoesPlainWithout) {
    auto closeAtOnce = [](unsigned, const Record&) { push(windowEvent(SDL_WINDOWEVENT_CLOSE)); };
    // The count carries over from one run to the next, so the checks compare against its value
    // here and not against zero.
    const int before = engine::missingAssetCount();
    Record withIcon;
    withIcon.onFrame = closeAtOnce;
    EXPECT_EQ(run(withIcon), 0);
    EXPECT_EQ(engine::missingAssetCount(), before);

    fs::remove(root_ / "Assets/icons/aurelvane_64.png");
    Record without;
    without.onFrame = closeAtOnce;
    EXPECT_EQ(run(without), 0);
    EXPECT_EQ(engine::missingAssetCount(), before + 1);
}

TEST_F(HostTest, AGameThatDoesNotStartEndsTheRunWithAFailure) {
    Record record;
    record.launchResult = false;
    EXPECT_EQ(run(record), 1);
    // The other way to fail: a factory that creates no application at all must also give 1.
    Host noGame({}, folders(), [] {});
    EXPECT_EQ(noGame.run(), 1);
}

TEST(DesktopShellReplies, MoreGamesIsAnsweredThatTheyCouldNotLoad) {
    engine::testing::HeadlessHost host;
    DesktopShell shell([](const std::vector<std::string>&) { return true; });
    engine::Bridge* bridge = engine::Bridge::getInstance();
    bridge->setShellPort(&shell);
    auto scene = engine::Scene::create();
    host.director().runWithScene(scene);
    host.step();
    int answers = 0;
    bridge->addCallback(
        "test", "moreAppsLoadFailed", [&](engine::Node*, const engine::Value&) { ++answers; }, scene);

    bridge->send("moreGames", {{"status", "OK"}});
    host.step();
    EXPECT_EQ(answers, 0);  // a shell answers on a later frame, not inside the call
    // With no Host loop here, the test hands over the waiting replies itself, then steps a frame
    // before it looks for the answer.
    shell.deliverReplies();
    host.step();
    EXPECT_EQ(answers, 1);
    bridge->send("leaderboard", {{"status", "OK"}});
    bridge->send("loadBannerAds", {{"bannerAds", 3}});
    shell.deliverReplies();
    host.step();
    // Neither of these two messages may trigger the moreGames answer, so the count stays at 1.
    EXPECT_EQ(answers, 1);
    // The bridge was given the address of the local shell, so it is destroyed before that shell
    // goes out of scope.
    engine::Bridge::destroyInstance();
}

}  // namespace
}  // namespace desktop
