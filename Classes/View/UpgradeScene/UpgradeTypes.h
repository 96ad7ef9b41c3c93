#pragma once
// The shop's states and pages.

/// What the shop is doing; the HUD's back key acts only while it is idle.
enum UpgradeState {
    UPGRADE_STATE_TUTORIAL = 0,  ///< the first-visit tutorial runs: dragging, the HUD and the back key are off
    UPGRADE_STATE_IDLE = 1,      ///< the shop is interactive
    UPGRADE_STATE_NONE = 2,      ///< created, not yet set up
};

/// The shop's pages: the pager's page index, the order of the scene's pages and the HUD's shortcut tags.
enum UpgradePage {
    UPGRADE_PAGE_ASEP = 0,   ///< the hero's upgrades
    UPGRADE_PAGE_EUIS = 1,   ///< the dome shield's and the mage's upgrades
    UPGRADE_PAGE_MAGIC = 2,  ///< spells
    UPGRADE_PAGE_GUN = 3,    ///< guns
    UPGRADE_PAGE_ORB = 4,    ///< orbs
};
inline constexpr int UPGRADE_PAGE_COUNT = 5;
