#pragma once
// The director runs the frame: input first, then actions, per-frame and timed callbacks on scaled time, then
// drawing. It owns the running scene, the scene change with its fade, and the services of one process.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class RenderPort;
class Renderer;
class Scene;
class Scheduler;
class View;

/// How the design resolution fills the window.
enum class ResolutionPolicy {
    FixedHeight,  ///< the design height always fills the screen; the visible width follows the aspect ratio
};

/// The drawable surface: its size in pixels, and the design space laid over it.
class View : public RefCounted {
public:
    /// A view of the given pixel size; a host window calls this and keeps the view up to date.
    static Ref<View> create(const std::string& title, Size frameSizeInPixels);
    const std::string& getTitle() const { return title_; }
    void setFrameSize(Size pixels);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// The design size after the policy: (height × aspect, height).
    Size getDesignResolutionSize() const { return designSize_; }
    /// What is visible, in points.
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    /// Pixels per design point, on each axis.
    float getScaleX() const;
    float getScaleY() const;

private:
    std::string title_;
    Size frameSize_;
    Size requestedDesign_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
};

/// The one director of the process.
class Director {
public:
    static Director* getInstance();
    /// The director when one exists, without making one (for clean-up that must not start a new one).
    static Director* peekInstance();
    /// Ends the director and every service it owns (tests call this between cases).
    static void destroyInstance();

    // ---- Surface ----------------------------------------------------------------------------------------------
    View* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(Ref<View> view);
    /// The design size, in points.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return contentScale_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    /// The frame interval the host aims for, seconds.
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // ---- Scenes -----------------------------------------------------------------------------------------------
    void runWithScene(Ref<Scene> scene);
    /// Replaces the running scene between frames; with a fade, through `fadeColor` over `fadeSeconds`. From the
    /// request to the end of the fade, input is off, held touches are cancelled and further requests are dropped.
    void replaceScene(Ref<Scene> scene);
    void replaceSceneWithFade(Ref<Scene> scene, float fadeSeconds, Color3B fadeColor = {0, 0, 0});
    Scene* getRunningScene() const { return runningScene_.get(); }
    /// True from a scene request until its fade has finished.
    bool isSceneChanging() const;

    // ---- Frame loop -------------------------------------------------------------------------------------------
    /// Runs one frame of dt real seconds (the host clamps long frames).
    void mainLoop(float dt);
    /// Stops and restarts frames (going to the background and back).
    void stopAnimation();
    void startAnimation();
    bool isAnimationRunning() const { return animating_; }
    /// Asks the host to end the application after this frame.
    void end();
    bool isEnding() const { return ending_; }
    /// Frames run since start.
    unsigned getTotalFrames() const { return frames_; }

    // ---- Services ---------------------------------------------------------------------------------------------
    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    /// The host's drawing port; null when nothing is drawn (frames still run).
    void setRenderPort(RenderPort* port);
    RenderPort* getRenderPort() const { return renderPort_; }

    ~Director();

private:
    Director();
    void applyPendingScene();
    void drawScene();

    Ref<View> view_;
    float contentScale_ = 1;
    bool displayStats_ = false;
    double animationInterval_ = 1.0 / 60;
    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    Ref<Scene> leavingScene_;
    struct Fade;
    std::unique_ptr<Fade> fade_;
    bool sceneChanging_ = false;  ///< from a request until the new scene hears that its transition has finished
    bool animating_ = true;
    bool ending_ = false;
    unsigned frames_ = 0;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<Renderer> renderer_;
    RenderPort* renderPort_ = nullptr;
};

}  // namespace engine
