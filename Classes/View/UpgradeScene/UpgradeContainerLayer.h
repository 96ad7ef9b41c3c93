#pragma once
// The shop's head-up display.

#include <vector>

#include "Engine/input/Touch.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/Label.h"
#include "Engine/widgets/Menu.h"
#include "View/BackKeyLayer.h"
#include "View/UpgradeScene/UpgradeDelegates.h"

/// The frame drawn over the shop's pages and pillars: along the top the gold, the crystals and the day; along the
/// bottom the exit button, one shortcut for each page and the start button; at the left and right edges an arrow
/// a page back or on. It also takes the back key, which closes an open slot picker first and then leaves the
/// shop. It reaches the scene only through the two delegates, held as plain pointers.
class UpgradeContainerLayer : public BackKeyLayer {
public:
    static engine::Ref<UpgradeContainerLayer> create();
    /// Builds the HUD for the visible size.
    bool init() override;

    UpgradeMenuDelegate* getDelegate() const { return delegate_; }
    void setDelegate(UpgradeMenuDelegate* delegate) { delegate_ = delegate; }
    UpgradeMenuKeyDelegate* getKeyDelegate() const { return keyDelegate_; }
    void setKeyDelegate(UpgradeMenuKeyDelegate* delegate) { keyDelegate_ = delegate; }

    /// The start and exit buttons, the shortcuts and the arrows on or off (off during the shop's tutorial).
    void enableMenu(bool on);
    /// The buttons' callbacks: on to the next day (with the start sound), back to the title menu (with the
    /// click; the back key too), a shortcut, the arrows. Each saves or plays after telling the scene.
    void start();
    void back();
    void moveLeft();
    void moveRight();
    void selectPage(int page);

    /// The gold and crystals follow the balances every frame; the shortcuts and arrows follow the page.
    void update(float dt) override;

    // Pieces, for tests.
    engine::Label* getDayLabel() const { return dayLabel_.get(); }
    engine::Label* getGoldLabel() const { return goldLabel_.get(); }
    engine::Label* getCrystalLabel() const { return crystalLabel_.get(); }
    engine::Menu* getMainMenu() const { return mainMenu_.get(); }
    engine::Menu* getShortcutMenu() const { return shortcutMenu_.get(); }
    engine::MenuItem* getStartButton() const { return startButton_.get(); }
    engine::MenuItem* getExitButton() const { return exitButton_.get(); }
    engine::MenuItem* getShortcut(int page) const { return shortcuts_[page].get(); }
    engine::MenuItem* getLeftArrow() const { return leftArrow_.get(); }
    engine::MenuItem* getRightArrow() const { return rightArrow_.get(); }

private:
    /// The back key: closes the current page's picker, or leaves the shop; only while idle.
    void backKeyReleased() override;

    UpgradeMenuDelegate* delegate_ = nullptr;
    UpgradeMenuKeyDelegate* keyDelegate_ = nullptr;
    engine::Ref<engine::Label> dayLabel_, goldLabel_, crystalLabel_;
    engine::Ref<engine::Menu> mainMenu_, shortcutMenu_;
    engine::Ref<engine::MenuItem> startButton_, exitButton_;
    std::vector<engine::Ref<engine::MenuItem>> shortcuts_;
    engine::Ref<engine::MenuItem> leftArrow_, rightArrow_;
};
