/*
 * Brings the game up in one pass and quiets it while it is in the background. Start-up settles the
 * view, its design size and the art scale, then the search paths, the random seed and the ads
 * messages, and only then runs the intro scene, which can rely on all of them. The two background
 * handlers are a pair: what one stops or holds, the other starts or releases.
 */
#include "App/GameApplication.h"

#include <sys/time.h>

#include <cstdlib>

#include "Controller/AdsController.h"
#include "Engine/audio/Audio.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/storage/FileUtils.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/Constants.h"
#include "View/Intro/IntroLayer.h"

namespace {

// Where every asset name is looked up, after whatever the host already has, in this order.
constexpr const char* kSearchPaths[] = {
    "images/chars",
    "images/fortress",
    "images/gameplay",
    "images/global",
    "images/guns",
    "images/joystick",
    "images/magic",
    "images/main_menu",
    "images/maps",
    "images/monsters",
    "images/story",
    "images/upgrade",
    "sounds/bgm",
    "sounds/sfx/gameplay",
    "sounds/sfx/gunshot",
    "sounds/sfx/interface",
    "sounds/sfx/magic",
    "sounds/sfx/monster",
    "fonts",
};

// The window title of a view the game has to make itself (a host normally makes one first).
constexpr const char* kTitle = "Aurelvane: Sigil of Dawn";

}  // namespace

void GameApplication::addSearchPaths() {
    for (const char* path : kSearchPaths) engine::FileUtils::getInstance()->addSearchPath(path);
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::log("%s: %s", constants::APPLICATION_NAME, constants::APPLICATION_DESCRIPTION);
    engine::Director* director = engine::Director::getInstance();
    // A view the host has already made is kept; otherwise one of 960 x 640 is made, the 480 x 320
    // design space at two pixels a point.
    if (!director->getOpenGLView()) {
        director->setOpenGLView(
            engine::View::create(kTitle, engine::Size(DESIGN_WIDTH * CONTENT_SCALE, DESIGN_HEIGHT * CONTENT_SCALE)));
    }
    director->getOpenGLView()->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT,
                                                       engine::ResolutionPolicy::FixedHeight);
    director->setContentScaleFactor(CONTENT_SCALE);

    addSearchPaths();

    // Every random draw of the game comes from this one generator; nothing else seeds it.
    timeval now{};
    // Only the microseconds within the current second become the seed, so it lies between 0 and
    // 999999.
    gettimeofday(&now, nullptr);
    srand48(now.tv_usec);

    AdsController::getInstance()->enableAds(true);
    AdsController::getInstance()->startChartboostSession();
    AdsController::getInstance()->startRevMobSession();

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    // Comes last because building the intro may already look up assets and draw random numbers.
    director->runWithScene(IntroLayer::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::Audio::getInstance()->pauseBackgroundMusic();
    // The hold is taken under the Background reason, and the return to the foreground must release
    // that same one; a hold taken for another reason is not its to lift.
    AudioPlayer::getInstance()->holdLoopingSFXs(AudioPlayer::LoopHold::Background);
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::Audio::getInstance()->resumeBackgroundMusic();
    AudioPlayer::getInstance()->releaseLoopingSFXs(AudioPlayer::LoopHold::Background);
}
