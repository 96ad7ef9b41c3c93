/*
 * Checks that the icon getters of MagicSprite build a new sprite on each call and show the frame
 * that ResourceList holds for that icon. The fixture loads a map before the frames are looked up.
 */
#include <gtest/gtest.h>

#include "Entities/Magic/MagicSprite.h"
#include "Tests/Classes/Entities/World/BattleStage.h"

namespace {

class MagicSpriteIconsTest : public BattleStage {
protected:
    void SetUp() override {
        BattleStage::SetUp();
        loadMap(WORLDMAP_TYPE_FOREST);
    }
};

TEST_F(MagicSpriteIconsTest, EachCallMakesItsOwnSpriteOfTheCataloguesIcon) {
    ResourceList* list = ResourceList::getInstance();
    struct Case {
        const char* what;
        // Deferred as a function because the test needs two separate calls for each icon.
        std::function<engine::Ref<engine::Sprite>()> make;
        engine::SpriteFrame* frame;
    };
    const Case cases[] = {
        {"empty slot", [] { return MagicSprite::getEmptyIconSprite(); }, list->iconMagicSpriteUnused()},
        {"greyed guard", [] { return MagicSprite::getIconSpriteBg(MAGIC_TYPE_GUARD); },
         list->iconMagicSpriteDisabled(MAGIC_TYPE_GUARD)},
        {"colour black hole", [] { return MagicSprite::getIconSprite(MAGIC_TYPE_BLACKHOLE); },
         list->iconMagicSprite(MAGIC_TYPE_BLACKHOLE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.frame, nullptr);
        // Both sprites are held at once, so the second can't be given the freed address of the
        // first, which would upset the pointer comparison below.
        engine::Ref<engine::Sprite> first = c.make(), second = c.make();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first.get(), second.get());
        EXPECT_TRUE(first->isFrameDisplayed(c.frame));
        EXPECT_TRUE(second->isFrameDisplayed(c.frame));
    }
}

}  // namespace
