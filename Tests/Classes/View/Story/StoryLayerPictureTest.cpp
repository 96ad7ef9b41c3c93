// The logos and a few moments of the story on the narrowest and the widest screens: every caption and "SKIP >>"
// lies wholly on screen and the two never meet. With AURELVANE_PICTURES set to a folder, each moment is drawn on
// a software screen and kept there as a PNG for people to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Tests/Classes/View/Story/StoryStage.h"
#include "Tests/Support/ScreenPicture.h"
#include "Tests/Support/SoftwareRenderPort.h"

namespace {

using engine::Rect;
using engine::testing::onScreen;
using engine::testing::SCREEN_HEIGHT;
using engine::testing::SCREEN_WIDTHS;
using engine::testing::within;

struct Moment {
    float t;  ///< seconds since the story was shown
    const char* name;
};
const Moment MOMENTS[] = {
    {1.0f, "logo_first"},      {3.0f, "logo_second"}, {14.0f, "caption_two_lines"},
    {20.0f, "stone_and_name"}, {26.5f, "children"},   {32.6f, "orb_taken"},
    {37.75f, "home"},          {46.25f, "monster"},   {50.0f, "adventure"},
    {55.0f, "begin"},
};

/// Keeps the moment; the frame that draws it counts towards the story's time.
void keep(StoryStage& stage, int width, const std::string& name) {
    if (!engine::testing::picturesFolder()) return;
    ASSERT_TRUE(engine::testing::keepScreenPicture(stage.host, width, SCREEN_HEIGHT, name));
    stage.shown += StoryStage::FRAME;
}

TEST(StoryLayerPictureTest, CaptionsAndSkipStayOnScreenAndApartOnEveryScreen) {
    for (int width : SCREEN_WIDTHS) {
        StoryStage stage({float(width), float(SCREEN_HEIGHT)});
        stage.showStory();
        const engine::Size win = stage.host.director().getWinSize();
        const Rect screen({0, 0}, win);
        for (const Moment& m : MOMENTS) {
            const std::string name = std::string("story_") + m.name + "_" + std::to_string(width);
            SCOPED_TRACE(name);
            stage.runTo(m.t);
            StoryLayer* layer = stage.layer();
            if (layer->getMenu()->isVisible()) {
                const Rect skip = onScreen(layer->getSkipItem());
                EXPECT_TRUE(within(skip, screen)) << "SKIP >> runs off the screen";
                if (engine::Label* caption = layer->getCaption()) {
                    const Rect text = onScreen(caption);
                    EXPECT_TRUE(within(text, screen)) << "\"" << caption->getString() << "\" runs off the screen";
                    EXPECT_FALSE(text.intersectsRect(skip)) << "\"" << caption->getString() << "\" meets SKIP";
                }
            }
            keep(stage, width, name);
        }
    }
}

}  // namespace
