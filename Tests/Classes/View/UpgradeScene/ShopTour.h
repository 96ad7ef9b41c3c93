#pragma once
// The shop's first-visit tour as a player meets it: the shop entered with the tour due, the mage's speech box read
// and tapped, and the pointing finger found on the overlay.

#include <string>
#include <vector>

#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/KeyValueStore.h"
#include "Engine/text/Label.h"
#include "Preferences/ResourceList.h"
#include "Tests/Classes/View/UpgradeScene/ShopStage.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

class ShopTour {
public:
    static constexpr float FRAME = 1 / 60.f;
    /// Seconds the longest step of the tour takes, and more.
    static constexpr float PATIENCE = 6;
    /// Seconds the whole tour takes when each line is tapped away at once, and more.
    static constexpr float TOUR_LIMIT = 30;
    // Children of a speech box: its text and its tap hint.
    static constexpr int TAG_TEXT = 11;
    static constexpr int TAG_HINT = 12;

    explicit ShopTour(ShopStage& stage) : stage_(stage) {}

    /// The shop entered through the loading screen with the tour due, run only until the scene has been set up
    /// and faded to; the mage has not spoken yet.
    UpgradeScene* enterDue() {
        engine::Ref<UpgradeScene> shop = UpgradeScene::create();
        stage_.host.director().runWithScene(LoadingLayer::createWithNextScene(shop));
        float t = 0;
        while (!shop->getCutsceneLayer() && t < LoadingLayer::LOADING_MINIMUM_TIME + 1) {
            stage_.host.step(FRAME);
            t += FRAME;
        }
        shop_ = shop.get();
        return shop_;
    }

    /// The open speech box, or null.
    engine::Node* box() const {
        CutsceneLayer* overlay = shop_->getCutsceneLayer();
        if (!overlay) return nullptr;
        for (const engine::Ref<engine::Node>& child : overlay->getChildren()) {
            if (child->getChildByTag(TAG_TEXT)) return child.get();
        }
        return nullptr;
    }
    /// The line the box shows, or "" with no box.
    std::string shownLine() const {
        engine::Node* open = box();
        return open ? static_cast<engine::Label*>(open->getChildByTag(TAG_TEXT))->getString() : "";
    }
    /// Whether the box waits for a tap: its hint blinks.
    bool waiting() const {
        engine::Node* open = box();
        return open && open->getChildByTag(TAG_HINT)->getNumberOfRunningActions() > 0;
    }
    /// Runs frames until the box waits for a tap, at most PATIENCE seconds; the time it took.
    float untilWaiting() {
        float t = 0;
        while (!waiting() && t < PATIENCE) {
            stage_.host.step(FRAME);
            t += FRAME;
        }
        return t;
    }
    /// A tap on the speech box's text, as a reader taps it, then a frame.
    void tapBox() {
        engine::Node* open = box();
        const engine::Node* text = open ? open->getChildByTag(TAG_TEXT) : nullptr;
        if (text) stage_.tap(text);
    }
    /// Taps each line away as it comes until the box has come and closed; false when that takes longer than the
    /// whole tour could.
    bool finish() {
        bool opened = false;
        for (float t = 0; t < TOUR_LIMIT; t += FRAME) {
            opened = opened || box();
            if (opened && !box()) return true;
            if (waiting()) tapBox();
            stage_.host.step(FRAME);
        }
        return false;
    }

    /// The pointing finger on the overlay, pressed or not, or null.
    engine::Sprite* finger() const {
        ResourceList* list = ResourceList::getInstance();
        CutsceneLayer* overlay = shop_->getCutsceneLayer();
        if (!overlay) return nullptr;
        for (const engine::Ref<engine::Node>& child : overlay->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && (sprite->getSpriteFrame() == list->tutorialFinger() ||
                           sprite->getSpriteFrame() == list->tutorialFingerTouch())) {
                return sprite;
            }
        }
        return nullptr;
    }

    /// Whether the store, as the next start of the game will read it, says the tour has been played.
    static bool savedPlayed() { return engine::KeyValueStore::getInstance()->getBoolForKey("_upgradeTutorialPlayed"); }

    /// Seconds of frames run since `frames`, a count of the director's.
    float secondsSince(unsigned frames) const {
        return float(stage_.host.director().getTotalFrames() - frames) * FRAME;
    }
    unsigned frames() const { return stage_.host.director().getTotalFrames(); }

private:
    ShopStage& stage_;
    UpgradeScene* shop_ = nullptr;
};
