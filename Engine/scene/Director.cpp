#include "Engine/scene/Director.h"

#include <algorithm>

#include "Engine/actions/ActionManager.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Scene.h"

namespace engine {

/// A scene change through a colour: the leaving scene darkens to the colour over the first half, the entering
/// one comes out of it over the second.
struct Director::Fade {
    float duration = 0;
    float elapsed = 0;
    Color3B color;

    float progress() const { return duration > 0 ? std::min(1.f, elapsed / duration) : 1; }
    bool over() const { return elapsed + kTimeSlack >= duration; }
    bool showsLeavingScene() const { return progress() < 0.5f; }
    uint8_t overlayOpacity() const {
        float p = progress();
        float cover = p < 0.5f ? p * 2 : (1 - p) * 2;
        return uint8_t(std::clamp(cover, 0.f, 1.f) * 255 + 0.5f);
    }
};

namespace {
Director* theDirector = nullptr;
}

Director* Director::getInstance() {
    if (!theDirector) theDirector = new Director();
    return theDirector;
}

Director* Director::peekInstance() { return theDirector; }

void Director::destroyInstance() {
    delete theDirector;
    theDirector = nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      renderer_(std::make_unique<Renderer>()) {}

Director::~Director() {
    // Scenes leave the stage first, while every service still stands. Then the services go one at a time, each
    // reset before the next: what they still hold may release nodes, whose clean-up asks for the others.
    for (Ref<Scene>* scene : {&leavingScene_, &runningScene_}) {
        if (*scene && (*scene)->isRunning()) {
            (*scene)->onExit();
            (*scene)->cleanup();
        }
        scene->reset();
    }
    nextScene_.reset();
    fade_.reset();
    actionManager_.reset();
    scheduler_.reset();
    eventDispatcher_.reset();
    renderer_.reset();
}

void Director::setOpenGLView(Ref<View> view) { view_ = std::move(view); }

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size{}; }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size{}; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2{}; }

void Director::setContentScaleFactor(float scale) { contentScale_ = scale > 0 ? scale : 1; }

void Director::setRenderPort(RenderPort* port) {
    renderPort_ = port;
    if (renderer_) renderer_->setPort(port);
}

// ---- Scenes -------------------------------------------------------------------------------------------------------

void Director::runWithScene(Ref<Scene> scene) {
    ENGINE_ASSERT(scene, "runWithScene: the scene is null");
    if (!scene) return;
    if (runningScene_ || isSceneChanging()) {
        replaceScene(std::move(scene));
        return;
    }
    runningScene_ = std::move(scene);
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
}

void Director::replaceScene(Ref<Scene> scene) { replaceSceneWithFade(std::move(scene), 0); }

void Director::replaceSceneWithFade(Ref<Scene> scene, float fadeSeconds, Color3B fadeColor) {
    ENGINE_ASSERT(scene, "replaceScene: the scene is null");
    // One change at a time: a second request (a double tap) before the first has finished is dropped.
    if (!scene || isSceneChanging() || scene == runningScene_) return;
    sceneChanging_ = true;
    nextScene_ = std::move(scene);
    if (fadeSeconds > 0) {
        fade_ = std::make_unique<Fade>();
        fade_->duration = fadeSeconds;
        fade_->color = fadeColor;
    }
    eventDispatcher_->setInputEnabled(false);
}

bool Director::isSceneChanging() const { return sceneChanging_; }

void Director::applyPendingScene() {
    if (nextScene_) {
        // The change starts: the new scene joins the stage. Without a fade the old one leaves at once.
        leavingScene_ = std::move(runningScene_);
        runningScene_ = std::move(nextScene_);
        if (leavingScene_) leavingScene_->onExitTransitionDidStart();
        if (!fade_ && leavingScene_) {
            leavingScene_->onExit();
            leavingScene_->cleanup();
            leavingScene_.reset();
        }
        runningScene_->onEnter();
        if (fade_) return;
    } else if (fade_) {
        if (!fade_->over()) return;
        if (leavingScene_) {
            leavingScene_->onExit();
            leavingScene_->cleanup();
            leavingScene_.reset();
        }
        fade_.reset();
    } else {
        return;
    }
    // The change is over before the scene hears of it, so that the scene may ask for the next one.
    sceneChanging_ = false;
    eventDispatcher_->setInputEnabled(true);
    Ref<Scene> entered = runningScene_;
    entered->onEnterTransitionDidFinish();
}

// ---- Frame loop ---------------------------------------------------------------------------------------------------

void Director::mainLoop(float dt) {
    if (!animating_) return;
    ++frames_;
    if (fade_ && !nextScene_) fade_->elapsed += dt;
    applyPendingScene();
    actionManager_->update(dt * scheduler_->getTimeScale());
    scheduler_->update(dt);
    drawScene();
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() { animating_ = true; }

void Director::end() { ending_ = true; }

void Director::drawScene() {
    if (!renderPort_) return;
    Size design = getWinSize();
    renderer_->setPort(renderPort_);
    renderer_->beginFrame(design, renderPort_->outputSize());
    // Every frame starts on black, so nothing of the last one shows where this one draws nothing.
    renderPort_->clear({0, 0, 0, 255});
    Scene* shown = fade_ && fade_->showsLeavingScene() && leavingScene_ ? leavingScene_.get() : runningScene_.get();
    if (shown) {
        Ref<Scene> keep = shown;
        shown->visit(*renderer_, AffineTransform::identity(), false);
    }
    if (fade_) {
        const Vec2 corners[4] = {{0, 0}, {design.width, 0}, {0, design.height}, {design.width, design.height}};
        static constexpr Vec2 noTexture[4] = {};
        renderer_->drawQuad(nullptr, corners, noTexture, Color4B(fade_->color, fade_->overlayOpacity()),
                            BlendMode::Alpha);
    }
    renderer_->endFrame();
}

}  // namespace engine
