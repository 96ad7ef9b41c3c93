// The loading screen on the narrowest, the usual and the widest screens: its text and its picture stand whole on
// the screen over the dark grey ground. With AURELVANE_PICTURES set to a folder, each screen is drawn on a
// software screen and kept there as a PNG for people to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/scene/Director.h"
#include "Engine/text/Label.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/ScreenPicture.h"
#include "Tests/Support/SoftwareRenderPort.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainMenu/MainMenuScene.h"

namespace {

using engine::testing::onScreen;
using engine::testing::SCREEN_HEIGHT;
using engine::testing::SCREEN_WIDTHS;

TEST(LoadingLayerPictureTest, EveryPictureAndTheTextStandWholeOnTheScreens) {
    // Each picture once, the screens taken in turn.
    for (int picture = 0; picture < LoadingLayer::PICTURE_COUNT; ++picture) {
        const int width = SCREEN_WIDTHS[picture % std::size(SCREEN_WIDTHS)];
        SCOPED_TRACE(std::to_string(width) + " picture " + std::to_string(picture));
        engine::testing::HeadlessHost host({float(width), float(SCREEN_HEIGHT)});
        engine::testing::GameSession session(host);
        engine::testing::SoftwareRenderPort screen(width, SCREEN_HEIGHT);
        host.director().setRenderPort(&screen);
        // Drawn until one of the five pictures comes up.
        engine::Ref<engine::Scene> scene;
        LoadingLayer* layer = nullptr;
        for (long seed = 1; !layer || layer->getPictureNumber() != picture; ++seed) {
            srand48(seed);
            scene = LoadingLayer::createWithNextScene(MainMenuScene::create());
            layer = dynamic_cast<LoadingLayer*>(scene->getChildren().front().get());
        }
        host.director().runWithScene(scene);
        host.step();

        const engine::Size win = host.director().getWinSize();
        const engine::Rect whole({}, win);
        const auto& children = layer->getChildren();
        ASSERT_EQ(children.size(), 3u) << "the ground, the text and the picture";
        auto* label = dynamic_cast<engine::Label*>(children[1].get());
        ASSERT_NE(label, nullptr) << "the text is drawn under the picture";
        EXPECT_EQ(label->getString(), "now loading...");
        EXPECT_EQ(label->getColor(), (engine::Color3B{200, 200, 200}));
        EXPECT_EQ(label->getPosition(), engine::Vec2(win.width / 2, win.height / 4));
        EXPECT_EQ(children[2]->getPosition(), engine::Vec2(win.width / 2, win.height / 2));
        for (size_t i = 1; i < children.size(); ++i) {
            const engine::Rect r = onScreen(children[i].get());
            EXPECT_GT(r.size.width, 10) << i;
            EXPECT_TRUE(whole.containsPoint(r.origin) && whole.containsPoint({r.maxX(), r.maxY()})) << i;
        }
        EXPECT_EQ(screen.screenPixel(2, 2), engine::Color4B(32, 32, 32, 255)) << "the dark grey ground";

        EXPECT_TRUE(
            engine::testing::keepPicture(screen, "loading_" + std::to_string(picture) + "_" + std::to_string(width)));
        host.director().setRenderPort(&host.renderPort());
    }
}

}  // namespace
