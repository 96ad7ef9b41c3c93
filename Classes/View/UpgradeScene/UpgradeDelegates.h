#pragma once
// The interfaces through which the shop's HUD reaches its scene, and through which the scene and the HUD close a
// page's slot picker.

#include "View/UpgradeScene/UpgradeTypes.h"

class BaseUpgradeLayer;

/// The scene's answers to the HUD's buttons.
class UpgradeMenuDelegate {
public:
    /// On to the next day.
    virtual void start() = 0;
    /// Back to the title menu.
    virtual void quit() = 0;
    /// The page shown, or being moved to.
    virtual int getCurrentMenuId() = 0;
    /// Moves to a page.
    virtual void changeMenu(int page) = 0;

protected:
    ~UpgradeMenuDelegate() = default;
};

/// What the HUD's back key needs to know of the scene.
class UpgradeMenuKeyDelegate {
public:
    /// The page shown, or being moved to.
    virtual BaseUpgradeLayer* getCurrentLayer() = 0;
    virtual UpgradeState getUpgradeState() = 0;

protected:
    ~UpgradeMenuKeyDelegate() = default;
};

/// A page with a slot picker (spells and orbs). The scene closes it when a drag starts and on every reload, the
/// back key closes it before it leaves the shop. Pages are held as BaseUpgradeLayer and asked for this by a
/// run-time type query.
class EquipFrameDelegate {
public:
    /// Whether the picker shows, its closing fade included.
    virtual bool isEquipFrameShown() = 0;
    /// Closes the picker when it shows; nothing otherwise.
    virtual void hideEquipFrame() = 0;

protected:
    ~EquipFrameDelegate() = default;
};
