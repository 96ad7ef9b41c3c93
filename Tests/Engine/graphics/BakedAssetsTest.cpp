// The layer reads what the bake writes: every frame list with its sheet, and every font, from the committed assets.

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/core/Log.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/text/Label.h"
#include "Tests/Support/DrawingFixture.h"
#include "Tests/Support/HeadlessHost.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class BakedAssetsTest : public testing::DrawingTest {
protected:
    // The same root serves both the loaders and filesEndingIn, so a name the latter returns can be
    // handed to a loader as it stands.
    void SetUp() override { FileUtils::getInstance()->setAssetsRoot(root); }
    // Names under the assets folder with the given ending, sorted.
    std::vector<std::string> filesEndingIn(const std::string& folder, const std::string& ending) const {
        std::vector<std::string> names;
        // A missing folder gives an empty list; without this check the iterator below would throw.
        if (!fs::is_directory(root + "/" + folder)) return names;
        for (const auto& entry : fs::recursive_directory_iterator(root + "/" + folder)) {
            // Names are relative to the root, not to the folder searched, so they keep their
            // folder part, as in "images/x.plist".
            const std::string name = fs::relative(entry.path(), root).string();
            if (entry.is_regular_file() && name.ends_with(ending)) names.push_back(name);
        }
        // Directory iteration has no defined order; sorting keeps runs and their failure messages
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    const std::string root = testing::HeadlessHost::repoAssetsDir();
};

TEST_F(BakedAssetsTest, EveryFrameListLoadsWithFramesInsideTheirSheet) {
    const auto lists = filesEndingIn("images", ".plist");
    if (lists.empty()) GTEST_SKIP() << "no baked sheets yet";
    const int reportsBefore = missingAssetCount();
    for (const std::string& list : lists) {
        // Frames left from the previous list would satisfy the count check below, so each list
        // starts with a fresh cache.
        SpriteFrameCache::destroyInstance();
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(list)) << list;
        EXPECT_GT(SpriteFrameCache::getInstance()->count(), 0u) << list;
    }
    EXPECT_EQ(missingAssetCount(), reportsBefore);
}

TEST_F(BakedAssetsTest, EveryLoosePictureLoadsAndEachIconIsAsLargeAsItsNameSays) {
    // The count is compared with its value at the start, not with zero, because other tests in the
    // process may already have raised it.
    const int reportsBefore = missingAssetCount();
    for (const std::string& file : filesEndingIn("", ".png")) {
        Texture2D* texture = TextureCache::getInstance()->addImage(file);
        ASSERT_NE(texture, nullptr) << file;
        if (file.starts_with("icons/aurelvane_")) {
            // For a name ending in "_64.png" the text after the underscore is "64.png", and stoi
            // stops at the dot, giving 64.
            const int side = std::stoi(file.substr(file.find('_') + 1));
            EXPECT_EQ(texture->getPixelsWide(), side) << file;
            EXPECT_EQ(texture->getPixelsHigh(), side) << file;
        }
    }
    EXPECT_EQ(missingAssetCount(), reportsBefore);
    // Without this the size checks above would pass unnoticed if no icon were there.
    EXPECT_EQ(filesEndingIn("icons", ".png").size(), 6u);
}

TEST_F(BakedAssetsTest, EveryFontLoadsAndLaysOutText) {
    // The loops below pass bare file names, which need the fonts folder on the search path.
    FileUtils::getInstance()->addSearchPath("fonts");
    for (const std::string& file : filesEndingIn("fonts", ".fnt")) {
        Ref<Label> label = Label::createWithBMFont(fs::path(file).filename().string(), "DAY 12");
        EXPECT_TRUE(label->hasFont()) << file;
        EXPECT_GT(label->getContentSize().width, 0) << file;
    }
    for (const std::string& file : filesEndingIn("fonts", ".ttf")) {
        Ref<Label> label = Label::createWithTTF("Day 12", fs::path(file).filename().string(), 16);
        EXPECT_TRUE(label->hasFont()) << file;
        EXPECT_GT(label->getContentSize().width, 0) << file;
    }
}

}  // namespace
}  // namespace engine
