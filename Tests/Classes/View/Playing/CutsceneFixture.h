#pragma once
// An overlay on stage in a plain scene, as the playing scene and the upgrade scene hold one, over the battle's
// assets, with a listener beneath it that counts the touches the overlay lets through.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/Label.h"
#include "Tests/Support/BattleAssets.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/LabelSearch.h"
#include "View/Playing/CutsceneLayer.h"

class CutsceneFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.f;

    explicit CutsceneFixture(engine::Size screenPixels = {1136, 640}) : host(screenPixels), assets(host, GUN_TYPE_1) {
        scene = engine::Scene::create();
        overlay = CutsceneLayer::create();
        scene->addChild(overlay);
        beneath = engine::TouchListener::create();
        beneath->onTouchBegan = [this](engine::Touch*) {
            ++touchesBeneath;
            return true;
        };
        host.input().addEventListenerWithFixedPriority(beneath, 1);
        host.director().runWithScene(scene);
        host.step(0);
        W = overlay->getContentSize().width;
        H = overlay->getContentSize().height;
    }
    ~CutsceneFixture() override { host.input().removeEventListener(beneath.get()); }

    /// A callback that counts its runs.
    std::function<void()> counting(int& runs) {
        return [&runs] { ++runs; };
    }

    void tap() { host.tap({100, 100}); }

    static std::vector<engine::Label*> labels(engine::Node* root, const std::string& text = {}) {
        return engine::testing::labelsUnder(root, text);
    }
    engine::Label* label(const std::string& text) const {
        std::vector<engine::Label*> found = labels(overlay, text);
        return found.empty() ? nullptr : found.front();
    }

    /// The speech boxes on the overlay: its children that hold a text (tag 11).
    std::vector<engine::Node*> boxes() const {
        std::vector<engine::Node*> found;
        for (const engine::Ref<engine::Node>& child : overlay->getChildren()) {
            if (child->getChildByTag(11)) found.push_back(child.get());
        }
        return found;
    }
    static std::string lineOf(engine::Node* box) {
        return static_cast<engine::Label*>(box->getChildByTag(11))->getString();
    }
    /// The speaker's name shown in a box (its bitmap-font label).
    static std::string speakerOf(engine::Node* box) {
        for (engine::Label* each : labels(box)) {
            if (each != box->getChildByTag(11) && each != box->getChildByTag(12)) return each->getString();
        }
        return {};
    }
    /// Whether a box waits for a tap: its hint blinks.
    static bool waiting(engine::Node* box) { return box->getChildByTag(12)->getNumberOfRunningActions() > 0; }
    bool anyWaiting() const {
        for (engine::Node* box : boxes()) {
            if (waiting(box)) return true;
        }
        return false;
    }
    /// Runs frames until a box waits for a tap, at most `limit` seconds; the time it took.
    float untilWaiting(float limit = 10) {
        float t = 0;
        while (!anyWaiting() && t < limit) {
            host.step(FRAME);
            t += FRAME;
        }
        return t;
    }

    engine::testing::HeadlessHost host;
    engine::testing::BattleAssets assets;
    engine::Ref<engine::Scene> scene;
    engine::Ref<CutsceneLayer> overlay;
    engine::Ref<engine::TouchListener> beneath;
    int touchesBeneath = 0;
    float W = 0, H = 0;
};
