#pragma once
// The shop between days.

#include <vector>

#include "Engine/actions/Action.h"
#include "Engine/widgets/PagedScrollLayer.h"
#include "View/LoadableScene.h"
#include "View/UpgradeScene/BaseUpgradeLayer.h"
#include "View/UpgradeScene/UpgradeDelegates.h"

class CutsceneLayer;
class UpgradeContainerLayer;

/// The shop the player visits between days, from the title menu on any day after the first and from a played
/// day. It holds the five pages, a pager of pillar layers that the player drags, and the HUD. The pages never
/// move: every frame each one is clipped to the window its pillar layer has on screen, so dragging the pillars
/// slides the pages. On the first visit the shop's tutorial runs on a dialogue overlay of the scene's own.
/// Starting the next day leads through the loading screen to a played day, leaving leads to the title menu.
///
/// Only the current page's menu is ever on, and none until the tutorial has been played: the pages lie on top of
/// one another, so a button of a page out of sight must never take a tap.
class UpgradeScene : public LoadableScene,
                     public engine::PagedScrollLayerDelegate,
                     public UpgradeMenuDelegate,
                     public UpgradeMenuKeyDelegate {
public:
    static engine::Ref<UpgradeScene> create();
    UpgradeScene();
    ~UpgradeScene() override;
    /// The scene's own fields only: no asset is touched.
    bool init() override;
    /// Builds the pages, the pager, the HUD and the backdrop, and starts the tutorial on the first visit.
    void setup() override;

    UpgradeState getState() const { return state_; }
    void setState(UpgradeState state) { state_ = state; }

    /// Refreshes every page, closes the pickers and leaves only the current page's menu on.
    void reloadAllLayer();
    /// Every page's menu and touches off, then `page`'s on once the tutorial has been played.
    void enableMenu(int page);
    /// The first-visit tutorial.
    void performTutorial();

    // PagedScrollLayerDelegate: a drag closes the pickers; a new page refreshes everything.
    void scrollingStarted(engine::PagedScrollLayer* layer) override;
    void pageReached(engine::PagedScrollLayer* layer, int page) override;
    // UpgradeMenuDelegate
    void start() override;
    void quit() override;
    int getCurrentMenuId() override;
    void changeMenu(int page) override;
    // UpgradeMenuKeyDelegate
    BaseUpgradeLayer* getCurrentLayer() override;
    UpgradeState getUpgradeState() override { return state_; }

    /// Clips every page to its pillar's window.
    void update(float dt) override;
    void onEnter() override;
    /// Starts the menu music unless it already plays.
    void onEnterTransitionDidFinish() override;

    // Pieces, for tests and the tutorial.
    const std::vector<engine::Ref<BaseUpgradeLayer>>& getPages() const { return pages_; }
    engine::PagedScrollLayer* getScrollLayer() const { return scrollLayer_.get(); }
    UpgradeContainerLayer* getContainerLayer() const { return containerLayer_.get(); }
    /// Null unless the tutorial runs.
    CutsceneLayer* getCutsceneLayer() const { return cutsceneLayer_.get(); }

private:
    /// The tutorial is over: it is marked played and saved, and the shop becomes interactive.
    void endTutorial();

    UpgradeState state_ = UPGRADE_STATE_NONE;
    std::vector<engine::Ref<BaseUpgradeLayer>> pages_;
    engine::Ref<engine::PagedScrollLayer> scrollLayer_;
    engine::Ref<UpgradeContainerLayer> containerLayer_;
    engine::Ref<CutsceneLayer> cutsceneLayer_;
};
