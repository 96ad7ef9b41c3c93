/*
 * Fills the resource loader's queue, runs it, and compares the delegate's reports and the contents
 * of the texture cache and recording audio port with what was asked for. load() has finished its
 * work when it returns, so results are read straight after it without running frames. The tests
 * also cover what outlasts a run: items already read, purging, forced loads, and a delegate that
 * changes the queue or is destroyed. Loader, cache, audio and file utilities are singletons, so
 * the fixture destroys them after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/audio/Audio.h"
#include "Engine/core/Log.h"
#include "Engine/graphics/Texture.h"
#include "Engine/storage/FileUtils.h"
#include "Helper/ResourceLoader.h"
#include "Tests/Support/ImageFiles.h"
#include "Tests/Support/RecordingAudioPort.h"

namespace {

// Writes down every report of a run, in order: "0.25" for progress, "done" for completion.
class RecordingDelegate : public ResourceLoaderDelegate {
public:
    // Progress and completion share one list of texts, so a single comparison checks values,
    // number and order together.
    std::vector<std::string> reports;
    void resourceLoaderProgressChanged(float progress) override { reports.push_back(std::to_string(progress)); }
    void resourceLoaderLoadFinished() override { reports.push_back("done"); }
};

// Formats the expected values with the same std::to_string as the delegate, so both sides have six
// decimals and 1/3 matches as 0.333333 without a tolerance.
std::vector<std::string> progress(std::initializer_list<float> values) {
    std::vector<std::string> texts;
    for (float v : values) texts.push_back(std::to_string(v));
    return texts;
}

// A folder with two pictures, a tune and two effects, found through the engine's search paths.
class ResourceLoaderTest : public testing::Test {
protected:
    // The pictures are real one-pixel PNGs because the texture cache decodes them; the sounds are
    // mere text, as the port only records their paths.
    void SetUp() override {
        const std::vector<uint8_t> pixel{255, 0, 0, 255};
        engine::testing::writeFile(folder.path() + "/a.png", engine::testing::encodePng(1, 1, 4, pixel));
        engine::testing::writeFile(folder.path() + "/b.png", engine::testing::encodePng(1, 1, 4, pixel));
        for (const char* sound : {"tune.mp3", "hit.mp3", "shot.mp3"}) {
            engine::testing::writeFile(folder.path() + "/" + sound, std::string("sound"));
        }
        engine::FileUtils::getInstance()->setAssetsRoot(folder.path());
        engine::Audio::getInstance()->setPort(&audio);
        loader = ResourceLoader::getInstance();
        loader->setDelegate(&delegate);
    }
    // The loader goes first, while the cache, audio and file utilities it works with still exist.
    void TearDown() override {
        ResourceLoader::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::Audio::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    engine::testing::TemporaryFolder folder;
    engine::testing::RecordingAudioPort audio;
    RecordingDelegate delegate;
    ResourceLoader* loader = nullptr;
};

TEST_F(ResourceLoaderTest, RunReportsEachItemInOrderThenCompletionBeforeReturning) {
    loader->addTexture("a.png");
    loader->setBGM("tune.mp3");
    loader->addSFX("hit.mp3");
    loader->addSFX("shot.mp3");
    loader->load();

    // Four items were queued, the music among them, so each one done adds a quarter.
    std::vector<std::string> expected = progress({0.25f, 0.5f, 0.75f, 1.0f});
    expected.push_back("done");
    EXPECT_EQ(delegate.reports, expected);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("a.png"), nullptr);
    ASSERT_EQ(audio.preloadedMusic.size(), 1u);
    // Only the end of the path is compared, since the temporary folder in front of it differs
    // between runs.
    EXPECT_TRUE(audio.preloadedMusic[0].ends_with("tune.mp3"));
    ASSERT_EQ(audio.preloadedEffects.size(), 2u);
    EXPECT_TRUE(audio.preloadedEffects[1].ends_with("shot.mp3"));
    EXPECT_FLOAT_EQ(loader->getProgress(), 1.0f);
}

TEST_F(ResourceLoaderTest, NothingNewToReadOnlyReportsCompletion) {
    loader->load();  // an empty queue: no progress, no division by zero
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"done"});

    loader->addTexture("a.png");
    loader->load();
    // Forgets the first run's reports, so that what follows is judged on the second run alone.
    delegate.reports.clear();
    audio.clear();
    loader->load();  // the same queue again: nothing is read twice
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"done"});
}

TEST_F(ResourceLoaderTest, DuplicatesCountTwiceAndMissingFilesStillCountAsDone) {
    loader->addTexture("a.png");
    loader->addTexture("a.png");
    loader->addTexture("missing.png");
    loader->setBGM("");  // no music is no item
    loader->load();
    // Three items count: the picture twice and the missing file. Had the empty music name been
    // counted too, the steps would be quarters.
    std::vector<std::string> expected = progress({1 / 3.0f, 2 / 3.0f, 1.0f});
    expected.push_back("done");
    EXPECT_EQ(delegate.reports, expected);
    // The two requests for the same picture share one cached texture, and the missing file left no
    // entry.
    EXPECT_EQ(engine::TextureCache::getInstance()->count(), 1u);
}

TEST_F(ResourceLoaderTest, PurgeTakesOutOnlyWhatWentThroughTheLoaderAndKeepsTheMusicLoaded) {
    engine::TextureCache::getInstance()->addImage("b.png");  // put there by other code
    loader->addTexture("a.png");
    loader->setBGM("tune.mp3");
    loader->addSFX("hit.mp3");
    loader->load();
    loader->purgeAllResources();

    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("a.png"), nullptr);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("b.png"), nullptr);
    // The tune went through the loader as well, yet the only effect unloaded is the hit.
    ASSERT_EQ(audio.unloadedEffects.size(), 1u);
    EXPECT_TRUE(audio.unloadedEffects[0].ends_with("hit.mp3"));
    EXPECT_TRUE(loader->getTextures().empty());
    EXPECT_TRUE(loader->getSfxs().empty());
    // The music's name is dropped from the queue even though the purge does not unload the tune.
    EXPECT_EQ(loader->getBgm(), "");
    EXPECT_FLOAT_EQ(loader->getProgress(), 0);
}

TEST_F(ResourceLoaderTest, ForceLoadingReadsAtOnceWithoutReportsAndALaterRunReadsItAgain) {
    loader->forceLoadTexture("a.png");
    loader->forceLoadBGM("tune.mp3");
    EXPECT_TRUE(delegate.reports.empty());
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(audio.preloadedMusic.size(), 1u);
    // A forced load also enters the queue, which is why a later run and a purge both know of it.
    EXPECT_EQ(loader->getTextures(), std::vector<std::string>{"a.png"});

    std::string bgm = loader->getBgm();
    bgm = "changed";
    EXPECT_EQ(loader->getBgm(), "tune.mp3");

    loader->load();
    // Forced items still count as unread for a run, so the picture and the tune give one progress
    // report each.
    EXPECT_EQ(delegate.reports.size(), 3u);  // two progress reports and completion
    EXPECT_EQ(audio.preloadedMusic.size(), 2u);

    loader->purgeAllResources();
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("a.png"), nullptr);
}

TEST_F(ResourceLoaderTest, ChangingTheQueueFromAReportIsFlaggedAndDoesNotBreakTheRun) {
    struct Meddler : ResourceLoaderDelegate {
        int reports = 0;
        void resourceLoaderProgressChanged(float) override {
            // The count is raised in the test itself, so only the first report adds a picture.
            // Adding one at every report would keep the queue growing.
            if (reports++ == 0) ResourceLoader::getInstance()->addTexture("b.png");
        }
        void resourceLoaderLoadFinished() override {}
    } meddler;
    loader->setDelegate(&meddler);
    loader->addTexture("a.png");
    // The counter is a running total for the process, so the test compares it with its value
    // before the run.
    const int assertionsBefore = engine::failedAssertionCount();
    loader->load();
    EXPECT_EQ(engine::failedAssertionCount(), assertionsBefore + 1);
    // The picture added during the run got a report of its own, so the same run went on to load
    // it.
    EXPECT_EQ(meddler.reports, 2);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("b.png"), nullptr);
}

TEST_F(ResourceLoaderTest, ADestroyedDelegateIsForgottenAndNeverCalled) {
    auto screen = std::make_unique<RecordingDelegate>();
    loader->setDelegate(screen.get());
    // Destroying the delegate is all that happens here; no one tells the loader, so the delegate's
    // own destructor has to make it let go.
    screen.reset();
    EXPECT_EQ(loader->getDelegate(), nullptr);
    loader->addTexture("a.png");
    loader->load();  // would reach freed memory if the loader had kept the pointer

    // A delegate that is not the loader's leaves the loader's alone.
    loader->setDelegate(&delegate);
    { RecordingDelegate other; }
    // The short-lived delegate above was never set on the loader, so its destruction must not
    // clear the one that was.
    EXPECT_EQ(loader->getDelegate(), &delegate);
}

TEST_F(ResourceLoaderTest, ASecondInstanceIsFlagged) {
    const int assertionsBefore = engine::failedAssertionCount();
    // Made directly, past getInstance(), so the constructor itself has to notice the instance
    // already there.
    engine::Ref<ResourceLoader> second = engine::make<ResourceLoader>();
    EXPECT_EQ(engine::failedAssertionCount(), assertionsBefore + 1);
    EXPECT_EQ(ResourceLoader::getInstance(), loader);
}

}  // namespace
