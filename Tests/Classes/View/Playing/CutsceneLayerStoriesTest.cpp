// The story's moments played through the overlay: who speaks which line from which side, when the callers'
// callbacks run (each once), the dark cover of the last boss's death and the clock of the final story.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "Engine/scene/Scene.h"
#include "Tests/Classes/View/Playing/CutsceneFixture.h"

using engine::Node;

namespace {

// Plays whole stories through one overlay, one scripted box at a time. Timing checks run to one
// FRAME before a moment, assert that nothing has happened, then step the last frame and assert
// that it has. A callback that comes early therefore fails as surely as one that comes late.
class CutsceneLayerStoriesTest : public CutsceneFixture {
protected:
    // What one speech box says from opening to closing. A change of speaker needs a new entry,
    // because the speaker and side are checked again for every line of the same box.
    struct Said {
        std::string speaker;
        bool fromLeft;
        std::vector<std::string> lines;
    };

    /// Plays a tap-through box to its end as a player would, each tap as soon as the hint blinks, checking its
    /// speaker, side and lines. Returns with the last line tapped away (the box fading).
    void readThrough(const Said& said) {
        // Names the box by its first line when a check fails, so lines must hold at least one
        // text.
        SCOPED_TRACE(said.lines.front());
        for (const std::string& line : said.lines) {
            // Returns at once if the hint already blinks, and gives up after ten seconds. It also
            // covers the gap between two boxes: the fade of the last one and the opening of the
            // next.
            untilWaiting();
            // Guards the index below and shows that the previous speaker's box has gone. A failed
            // assertion leaves just this helper; the calling test goes on with its next statement.
            ASSERT_EQ(boxes().size(), 1u);
            Node* box = boxes()[0];
            EXPECT_EQ(speakerOf(box), said.speaker);
            EXPECT_EQ(box->getPositionX(), said.fromLeft ? 0 : W);
            EXPECT_EQ(lineOf(box), line);
            // On the last line this tap starts the fade, which takes a quarter of a second.
            // Callers run that time themselves before they expect a callback.
            tap();
        }
    }
};

TEST_F(CutsceneLayerStoriesTest, TheDialoguesSayTheirLinesInOrderAndCallBackOnceAfterTheLastBox) {
    struct Case {
        const char* name;
        std::function<void(CutsceneLayer&, std::function<void()>)> start;
        std::vector<Said> said;
    };
    const Case cases[] = {
        {"a new world",
         [](CutsceneLayer& o, auto done) { o.movedToNewWorld(2, done); },
         {{"Asep", false, {"Nah, I think we're save here", "Those monster will never chase us again right?"}},
          {"Euis",
           true,
           {"What are you thinking?", "The monsters will always come to get this orb",
            "You better prepare yourself!!!"}}}},
        {"the last boss's first death",
         [](CutsceneLayer& o, auto done) { o.finalBossDefeated1(done); },
         {{"???", false, {"Argh...", "Wait for my revenge!!!"}},
          {"Euis", true, {"Oh no...", "He will run again", "We must kill him ASAP", "Finish him!!!"}}}},
    };
    // Both dialogues run on the same overlay, so the first must leave no box behind for the second
    // to start from an empty stage.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int done = 0;
        c.start(*overlay, counting(done));
        host.run(0.5f - FRAME);
        EXPECT_TRUE(boxes().empty()) << "the first box opens half a second after the call";
        host.step(FRAME);
        EXPECT_EQ(boxes().size(), 1u);
        for (const Said& said : c.said) {
            readThrough(said);
            // Even after the last box the count is still zero, since its final tap has begun the
            // fade but no frame has run yet.
            EXPECT_EQ(done, 0);
        }
        host.run(0.25f);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(boxes().empty());
        // Long enough to catch a callback that would run a second time.
        host.run(2);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(CutsceneLayerStoriesTest, AfterABossTheFirstCallbackComesAsTheBossLeavesAndTheHeroSpeaksASecondLater) {
    int first = 0, second = 0;
    overlay->bossDefeated(1, counting(first), counting(second));
    host.run(0.5f);
    readThrough(
        {"???", false, {"Argh...", "You can't beat me, that orb is mine", "Wait for my revenge. I'll be back!!!"}});
    // The boss's box was tapped away at the end of readThrough, so the first callback is due when
    // its 0.25 s fade ends, not at the tap itself.
    host.run(0.25f - FRAME);
    EXPECT_EQ(first, 0);
    host.step(FRAME);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(boxes().empty());
    host.run(1.0f - FRAME);
    EXPECT_TRUE(boxes().empty());
    host.step(FRAME);
    EXPECT_EQ(boxes().size(), 1u) << "the hero's box opens a second after the first callback";
    readThrough(
        {"Asep",
         true,
         {"Holy Cow!!!", "Where did he go?", "I think this place isn't save anymore", "Let's move to another place"}});
    readThrough({"Euis",
                 false,
                 {"Yeah, better find another place", "Bring the orb with us, we must protect it",
                  "Don't let that evil monster use the power of the orb"}});
    // The last box is still fading here; the second callback waits for that fade, as the first one
    // did.
    EXPECT_EQ(second, 0);
    host.run(0.25f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    host.run(2);
    EXPECT_EQ(second, 1);
}

TEST_F(CutsceneLayerStoriesTest, TheLastBosssDeathDarkensTheScreenBeforeTheMageSpeaksOverIt) {
    int first = 0, second = 0;
    overlay->finalBossDefeated2(counting(first), counting(second));
    host.run(0.5f);
    readThrough({"???", false, {"Arrrrggghhh...", "Impossible...", "You can't beat me...", "....."}});
    host.run(0.25f);
    EXPECT_EQ(first, 1);
    engine::LayerColor* cover = nullptr;
    // The cover has no tag or name to look for, so it is found by its type among the overlay's
    // direct children.
    for (const engine::Ref<Node>& child : overlay->getChildren()) {
        if (auto* layer = dynamic_cast<engine::LayerColor*>(child.get())) cover = layer;
    }
    ASSERT_TRUE(cover) << "the cover starts with the first callback";
    EXPECT_EQ(cover->getLocalZOrder(), -1);
    EXPECT_EQ(cover->getColor(), (engine::Color3B{16, 16, 16}));
    EXPECT_EQ(cover->getContentSize(), overlay->getContentSize());
    EXPECT_EQ(cover->getOpacity(), 0);
    // The cover takes 2.5 s to go from clear to opaque. Halfway, at 1.25 s, its opacity is 255 / 2
    // = 127.5, hence 128 give or take 2.
    host.run(1.25f);
    EXPECT_NEAR(cover->getOpacity(), 128, 2);
    host.run(1.25f - FRAME);
    EXPECT_TRUE(boxes().empty());
    host.step(FRAME);
    EXPECT_EQ(cover->getOpacity(), 255);
    EXPECT_EQ(boxes().size(), 1u) << "the mage's box opens over the fully dark cover";
    readThrough({"Euis", true, {"...", "......", "He's dead, right?", "......"}});
    host.run(0.25f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(cover->getParent(), overlay.get()) << "the cover stays";
}

TEST_F(CutsceneLayerStoriesTest, AfterTheFirstWaveTheHeroSaysOneOfThreeLinesUnlessHeIsDead) {
    int done = 0;
    overlay->afterWave(counting(done), true);
    // The callback does not run inside afterWave itself, even for a dead hero; it comes with the
    // next frame.
    EXPECT_EQ(done, 0);
    host.step(FRAME);
    EXPECT_EQ(done, 1) << "with the hero dead it calls back at once";
    EXPECT_TRUE(boxes().empty());

    overlay->afterWave(counting(done), false);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(speakerOf(boxes()[0]), "Asep");
    // Read before any frame has run, so this is where the slide starts, half a screen width
    // outside the left edge, and not where the box comes to rest.
    EXPECT_EQ(boxes()[0]->getPositionX(), -W / 2) << "from the left";
    host.run(2.5f - FRAME);
    EXPECT_EQ(done, 1);
    host.step(FRAME);
    // Two, because the counter already holds the call from the dead hero's case above.
    EXPECT_EQ(done, 2);

    // Fixes the seed of the C library's generator, so that a choice drawn from it falls the same
    // way on each run and the counts below stay repeatable.
    srand48(7);
    std::map<std::string, int> said;
    // No frame runs in this loop, so a box would never leave by itself. Each is removed by hand
    // once its line is counted, which leaves the newest box as the last one.
    for (int i = 0; i < 300; ++i) {
        overlay->afterWave(nullptr, false);
        Node* box = boxes().back();
        ++said[lineOf(box)];
        box->removeFromParent();
    }
    // Must come before the lookups below: indexing a map with a missing line would add it with a
    // count of zero. An even split of 300 is 100 each, and 75 to 125 is accepted.
    ASSERT_EQ(said.size(), 3u);
    for (const char* line : {"That's the wave? Sooo easy!", "Yeah, I can handle a lot more than that",
                             "Eat the bullets, stupid monsters!!!"}) {
        EXPECT_NEAR(said[line], 100, 25) << line;
    }
}

TEST_F(CutsceneLayerStoriesTest, TheMageCriesOutWhenTheHeroFalls) {
    overlay->asepDeadAndEuisFeelLonely();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(speakerOf(boxes()[0]), "Euis");
    EXPECT_EQ(lineOf(boxes()[0]), "NOOOOO!!!");
    host.run(0.25f);
    EXPECT_EQ(boxes()[0]->getPositionX(), 0);
    // With the 0.25 s slide above this makes 2.5 s, the whole life of a timed box.
    host.run(2.25f);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(CutsceneLayerStoriesTest, TheFinalStoryShowsItsCaptionsOnTimeAndCallsBackAtThirtyFiveSecondsWhateverIsTapped) {
    int done = 0;
    overlay->finalStory(counting(done));
    struct Caption {
        const char* text;
        float settlesAt;  // points under three quarters of the height
        float shownAt;
    };
    const Caption captions[] = {{"The evil monster was defeated.", 30, 1.0f},
                                {"But the power of the orb", 60, 3.5f},
                                {"will always be there.", 90, 6.0f},
                                {"It isn't over...", 150, 10.0f}};
    // All captions exist from the start and are merely transparent, so they can be looked up by
    // text before their time.
    for (const Caption& c : captions) EXPECT_EQ(label(c.text)->getOpacity(), 0) << c.text;
    std::vector<engine::Label*> all = labels(overlay);
    ASSERT_EQ(all.size(), 5u);
    engine::Label* note = all.back();
    EXPECT_EQ(note->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_GE(note->getLineCount(), 3) << "the closing note is a block of lines";

    float t = 0;
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.text);
        // Here t is the story's time so far. The first caption runs to a frame before 1.0 s, then
        // 0.2 s and 0.3 s more, which ends at 1.5 s; the second then waits 3.5 - 1.5 = 2 s less a
        // frame.
        host.run(c.shownAt - t - FRAME);
        // A tap just before the caption is due must not bring it forward.
        tap();
        EXPECT_EQ(label(c.text)->getOpacity(), 0);
        host.run(0.2f + FRAME);
        EXPECT_EQ(label(c.text)->getOpacity(), 255);
        host.run(0.3f);
        EXPECT_FLOAT_EQ(label(c.text)->getPositionY(), 0.75f * H - c.settlesAt);
        EXPECT_FLOAT_EQ(label(c.text)->getPositionX(), W / 2);
        t = c.shownAt + 0.5f;
    }
    // The last caption leaves t at 10.5 s, so this runs five seconds, to half a second after the
    // common fade begins at 15 s.
    host.run(15.5f - t);
    for (const Caption& c : captions) EXPECT_EQ(label(c.text)->getOpacity(), 0) << "faded together at 15 s";
    EXPECT_EQ(note->getOpacity(), 0);
    host.run(1.6f);  // 17.1 s
    EXPECT_EQ(note->getOpacity(), 255);
    EXPECT_NEAR(note->getPositionY(), H / 2, 1e-3f);
    tap();
    // Frames of a sixtieth summed in floats over half a minute may come a frame short of the call.
    host.run(17.9f - 2 * FRAME);
    EXPECT_EQ(done, 0);
    // Two of these frames reach 35 s and the third makes up for the possible shortfall.
    host.run(3 * FRAME);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(note->getOpacity(), 255) << "the closing note stays";
    host.run(5);
    EXPECT_EQ(done, 1);
}

}  // namespace
