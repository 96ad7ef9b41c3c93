// The overlay's building blocks on stage: speech boxes and the tap-through dialogue with its tap timing,
// notifications, damage flashes, the combo pop-up, banners and pointers, each callback run once at its moment.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/core/Scheduler.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Entities/Player/PlayerState.h"
#include "Preferences/ResourceList.h"
#include "Tests/Classes/View/Playing/CutsceneFixture.h"

using engine::Node;
using engine::Vec2;

namespace {

using CutsceneLayerTest = CutsceneFixture;

// ---- Speech boxes -------------------------------------------------------------------------------------------------

TEST_F(CutsceneLayerTest, ASpeechBoxHangsRightOfItsOriginOrMirroredLeftOfIt) {
    // The layout is checked in shares of the frame's size. For a frame of 320 by 100, the text
    // area is 160 by 40 and starts 112 points from the origin: it spans 112 to 272, or -272 to
    // -112 when mirrored. The hint then stands at x 256, or at -104 when mirrored.
    engine::SpriteFrame* frame = ResourceList::getInstance()->inGameChatbox();
    ASSERT_TRUE(frame);
    const float bw = frame->getOriginalSize().width, bh = frame->getOriginalSize().height;
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        engine::Ref<Node> box = overlay->createTextBox(CHATBOX_BOSS, mirrored, "You can't beat me");
        // Lets a fade of the box carry over to its pictures and texts.
        EXPECT_TRUE(box->isCascadeOpacityEnabled());
        const float side = mirrored ? -1 : 1;
        // The frame, then the avatar, both flipped when mirrored and standing on the origin.
        for (int i : {0, 1}) {
            auto* picture = dynamic_cast<engine::Sprite*>(box->getChildren()[size_t(i)].get());
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->isFlippedX(), mirrored);
            EXPECT_EQ(picture->getBoundingBox().origin, Vec2(mirrored ? -picture->getContentSize().width : 0, 0));
        }
        // The checks by index rely on the order of the children: frame, avatar, name. This speaker
        // takes the picture of avatarJacky() and shows its name as three question marks.
        EXPECT_EQ(box->getChildren()[1].get()->getContentSize(),
                  ResourceList::getInstance()->avatarJacky()->getOriginalSize());
        EXPECT_EQ(speakerOf(box), "???");
        // The name stands on its near bottom corner, above the text.
        auto* name = static_cast<engine::Label*>(box->getChildren()[2].get());
        EXPECT_EQ(name->getString(), "???");
        EXPECT_FLOAT_EQ(mirrored ? name->getBoundingBox().maxX() : name->getBoundingBox().minX(), side * 0.35f * bw);
        EXPECT_FLOAT_EQ(name->getBoundingBox().minY(), 0.5f * bh);
        auto* text = static_cast<engine::Label*>(box->getChildByTag(11));
        EXPECT_EQ(text->getString(), "You can't beat me");
        EXPECT_EQ(text->getDimensions(), engine::Size(int(0.5f * bw), int(0.4f * bh)));
        // The text's near top corner, wherever the box hangs.
        engine::Rect area = text->getBoundingBox();
        EXPECT_FLOAT_EQ(mirrored ? area.maxX() : area.minX(), side * 0.35f * bw);
        EXPECT_FLOAT_EQ(area.maxY(), 0.45f * bh);
        Node* hint = box->getChildByTag(12);
        // A new box keeps its hint hidden; it has its place already, but is not yet ready for a
        // tap.
        EXPECT_FALSE(hint->isVisible());
        EXPECT_EQ(hint->getPosition(), Vec2(mirrored ? -0.325f * bw : 0.8f * bw, 0.1f * bh));
    }
}

TEST_F(CutsceneLayerTest, ATimedBoxSlidesInFromItsSideHoldsAndCallsBackAtTwoAndAHalfSeconds) {
    struct Case {
        bool fromLeft;
        float startX, endX;  // in screen widths
    };
    // Either way the box travels half a screen width in a quarter of a second: from -0.5 to 0 on
    // the left, from 1.5 to 1 on the right. The right-hand box rests with its origin on the right
    // edge because it is mirrored and hangs to the left of it.
    for (Case c : {Case{true, -0.5f, 0}, Case{false, 1.5f, 1}}) {
        SCOPED_TRACE(c.fromLeft);
        int done = 0;
        overlay->showTextbox(CHATBOX_ASEP, "Eat the bullets", c.fromLeft, counting(done));
        ASSERT_EQ(boxes().size(), 1u);
        Node* box = boxes()[0];
        EXPECT_EQ(box->getPosition(), Vec2(c.startX * W, 0.6f * H));
        host.run(0.25f);
        EXPECT_EQ(box->getPosition(), Vec2(c.endX * W, 0.6f * H));
        tap();  // taps do nothing to a timed box
        EXPECT_EQ(touchesBeneath, 1);
        // Slide and hold together last 2.5 s: 0.25 s have passed, and this stops one frame before
        // the rest is over.
        host.run(2.25f - FRAME);
        EXPECT_EQ(done, 0);
        host.step(FRAME);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(boxes().empty());
        host.run(1);
        EXPECT_EQ(done, 1);
        // The counter belongs to the fixture, so the next case would otherwise start from one.
        touchesBeneath = 0;
    }
}

// ---- Tap-through dialogue -----------------------------------------------------------------------------------------

TEST_F(CutsceneLayerTest, TapsBeforeTheHintAndWithinAQuarterSecondPassThroughAndDoNotAdvance) {
    // Each limit is tried from both sides with a margin of two frames: a tap just before it must
    // reach the listener beneath, and a tap just after it must advance the text. The listener's
    // count tells which of the two happened.
    int done = 0;
    overlay->showPersistentTextbox(CHATBOX_EUIS, {std::string("one"), std::string("two"), std::string("three")}, true,
                                   counting(done));
    ASSERT_EQ(boxes().size(), 1u);
    Node* box = boxes()[0];
    host.run(0.5f - 2 * FRAME);  // the slide and the wait after it
    EXPECT_FALSE(waiting(box));
    tap();
    EXPECT_EQ(lineOf(box), "one");
    EXPECT_EQ(touchesBeneath, 1);

    host.run(2 * FRAME);
    EXPECT_TRUE(waiting(box));
    tap();
    // The text changes within the tap itself; no frame has run in between.
    EXPECT_EQ(lineOf(box), "two");
    EXPECT_EQ(touchesBeneath, 1) << "the overlay claims a tap that advances";
    EXPECT_FALSE(waiting(box));
    // The quarter second counts from the tap that was accepted. The early tap that follows must
    // not start it anew, or the tap two frames later would be refused as well.
    host.run(0.25f - 2 * FRAME);
    tap();
    EXPECT_EQ(lineOf(box), "two");
    EXPECT_EQ(touchesBeneath, 2);
    host.run(2 * FRAME);
    tap();
    EXPECT_EQ(lineOf(box), "three");
    // The third line is only being shown; it takes one more tap to close the dialogue and call
    // back.
    EXPECT_EQ(done, 0);
}

TEST_F(CutsceneLayerTest, AOneLineDialogueClosesOnTheFirstTapAndCallsBackAfterItsFade) {
    int done = 0;
    overlay->showPersistentTextbox(CHATBOX_ASEP, {std::string("Holy Cow!!!")}, false, counting(done));
    EXPECT_FLOAT_EQ(untilWaiting(), 0.5f);
    tap();
    EXPECT_FALSE(anyWaiting());
    host.run(0.25f - FRAME);
    EXPECT_EQ(done, 0);
    // The fading box is still a child of the overlay, so it goes on being counted until its last
    // frame.
    EXPECT_EQ(boxes().size(), 1u);
    host.step(FRAME);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(boxes().empty());
    tap();  // the closed dialogue takes no more taps
    // One touch in all proves two things: the overlay claimed the tap that closed the box, and let
    // the later one through.
    EXPECT_EQ(touchesBeneath, 1);
    host.run(1);
    EXPECT_EQ(done, 1);
}

TEST_F(CutsceneLayerTest, AStepRunsOnTheTapThatReachesItAndPausesUntilContinued) {
    struct Case {
        const char* name;
        bool textAfterStep;
    };
    for (Case c : {Case{"a step in the middle", true}, Case{"a step last", false}}) {
        SCOPED_TRACE(c.name);
        int steps = 0, done = 0;
        // A dialogue line is either a text or a function to run. The function is a step: it shows
        // no text of its own, and the box keeps the previous line while the step lasts.
        std::vector<DialogueLine> lines = {std::string("Press the button"), std::function<void()>([&] { ++steps; })};
        if (c.textAfterStep) lines.emplace_back(std::string("Well done"));
        overlay->showPersistentTextbox(CHATBOX_EUIS, lines, true, counting(done));
        untilWaiting();
        tap();
        host.step(FRAME);
        EXPECT_EQ(steps, 1);
        // Paused: no hint, and taps go to the layers beneath.
        host.run(1);
        EXPECT_FALSE(anyWaiting());
        // Taps from the previous case may have been counted, so the count starts again just before
        // the one that matters.
        touchesBeneath = 0;
        tap();
        EXPECT_EQ(touchesBeneath, 1);
        EXPECT_EQ(lineOf(boxes()[0]), "Press the button");

        overlay->continueInteruptedTextbox();
        // What continuing does depends on what follows the step. With a text left, the hint blinks
        // at once and a tap is needed to bring up "Well done", then another to close the box. With
        // the step last, continuing closes the box by itself, without a tap.
        if (c.textAfterStep) {
            EXPECT_TRUE(anyWaiting());
            tap();
            EXPECT_EQ(lineOf(boxes()[0]), "Well done");
            untilWaiting();
            tap();
        }
        host.run(0.25f);
        EXPECT_EQ(done, 1);
        // Continuing moves on past the step and does not run it again.
        EXPECT_EQ(steps, 1);
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(CutsceneLayerTest, ADialogueThatEndsWhileTheOverlayGoesCallsNothingBack) {
    int done = 0;
    overlay->showPersistentTextbox(CHATBOX_ASEP, {std::string("Bye")}, true, counting(done));
    untilWaiting();
    tap();
    // Taken off the stage during the quarter-second fade, when the callback is pending but not yet
    // due.
    overlay->removeFromParent();
    // Drops the fixture's own reference too, so the test keeps nothing of the overlay alive. From
    // here on boxes(), label() and the other helpers that read the overlay must not be used.
    overlay = nullptr;
    host.run(1);
    EXPECT_EQ(done, 0);
}

TEST_F(CutsceneLayerTest, ABoxMakesWayToThePlaceThatHidesLeastOfWhatItSpeaksOfAndStaysThere) {
    // Pictures of 10 by 10 points on the screen; the box is 320 by 100, its usual lower edge at 192 of 320.
    const float BH = ResourceList::getInstance()->inGameChatbox()->getOriginalSize().height;
    // The cases below are written for these exact sizes; with other art or another screen their
    // numbers would mean nothing, so the test stops here.
    ASSERT_EQ(H, 320);
    ASSERT_EQ(BH, 100);
    // The point is the picture's middle, so one at (100, 200) covers 95 to 105 across and 195 to
    // 205 up. It is added to the scene and not to the overlay, like the things a dialogue speaks
    // of.
    const auto picture = [&](Vec2 middle) {
        engine::Texture2D* texture = ResourceList::getInstance()->tutorialArrow()->getTexture();
        engine::Ref<engine::Sprite> sprite = engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, 10, 10));
        sprite->setPosition(middle);
        scene->addChild(sprite);
        return sprite;
    };
    struct Case {
        const char* name;
        bool fromLeft;
        std::vector<Vec2> pictures;
        float restsAt;  // the box's lower edge
    };
    // Three places are possible, by height: the usual one from 192 to 292, the top from 220 to 320
    // and the bottom from 0 to 100. A picture at 200 is hidden by the usual place alone, so the
    // box goes to the top. One at 250 is under both upper places, so it goes to the bottom. With
    // 250 and 50 each place hides one, and the usual place wins the tie. With two at 250 and one
    // at 50, the bottom hides one against two.
    const Case cases[] = {
        {"beside it", true, {{400, 240}}, 192},
        {"under its usual place", true, {{100, 200}}, H - BH},
        {"under its usual place, from the right", false, {{W - 100, 200}}, H - BH},
        {"under its usual place and the top edge", true, {{100, 250}}, 0},
        {"under every place alike", true, {{100, 250}, {100, 50}}, 192},
        {"more under the top edge than the bottom", true, {{100, 250}, {50, 250}, {100, 50}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::Ref<engine::Sprite>> shown;
        std::vector<Node*> nodes;
        // The references in shown keep the sprites alive, while nodes holds plain pointers to
        // them. Those stay valid when shown grows, since they point to the sprites and not into
        // the vector.
        for (Vec2 at : c.pictures) nodes.push_back(shown.emplace_back(picture(at)).get());
        int done = 0;
        overlay->showPersistentTextbox(CHATBOX_EUIS, {std::string("Look")}, c.fromLeft, counting(done));
        // Named while it still slides in, it comes to rest in its new place.
        overlay->keepInView(nodes);
        host.run(0.5f);
        Node* box = overlay->getPersistentTextbox();
        EXPECT_EQ(box->getPosition(), Vec2(c.fromLeft ? 0 : W, c.restsAt));

        // Named something that no place of it hides, it stays where it is.
        overlay->keepInView({shown.emplace_back(picture({W / 2, 150})).get()});
        // That picture covers heights 145 to 155, in the gap between the bottom place, which ends
        // at 100, and the usual one, which begins at 192. A box that has moved must therefore not
        // go back to its usual place.
        host.run(0.5f);
        EXPECT_EQ(box->getPosition().y, c.restsAt);
        tap();
        host.run(0.5f);
        EXPECT_EQ(done, 1);
        for (const engine::Ref<engine::Sprite>& each : shown) each->removeFromParent();
    }
}

// ---- Notifications, flashes, combo --------------------------------------------------------------------------------

TEST_F(CutsceneLayerTest, NotificationsStackNewestLowestAndLeaveAfterTwoSeconds) {
    // A new notification enters 80 points under the top edge and moves the older ones up by 20.
    // After three, the oldest stands at 40, the next at 60 and the newest at 80. The places are
    // read without running a frame, so the move is immediate.
    for (const char* text : {"Not Enough Mana!", "Mana Full!", "Not Enough Crystal!"}) overlay->addNotification(text);
    EXPECT_FLOAT_EQ(label("Not Enough Mana!")->getPositionY(), H - 40);
    EXPECT_FLOAT_EQ(label("Mana Full!")->getPositionY(), H - 60);
    EXPECT_FLOAT_EQ(label("Not Enough Crystal!")->getPositionY(), H - 80);
    EXPECT_FLOAT_EQ(label("Mana Full!")->getPositionX(), W / 2);
    host.run(1);
    EXPECT_GT(label("Mana Full!")->getOpacity(), 200) << "it stays almost opaque at first";
    host.run(1 + FRAME);
    EXPECT_TRUE(labels(overlay).empty());
    // The next one starts the stack again.
    overlay->addNotification("Mana Full!");
    EXPECT_FLOAT_EQ(label("Mana Full!")->getPositionY(), H - 80);
}

TEST_F(CutsceneLayerTest, SlowMotionStretchesANotificationToTwentySeconds) {
    // The two seconds of a notification are counted in scaled time: 19.9 s at a tenth of the speed
    // are 1.99 s, still short of two, and 0.2 s more make 2.01 s.
    host.director().getScheduler()->setTimeScale(0.1f);
    overlay->addNotification("Mana Full!");
    host.run(19.9f, 0.1f);
    EXPECT_TRUE(label("Mana Full!"));
    host.run(0.2f, 0.1f);
    EXPECT_FALSE(label("Mana Full!"));
}

TEST_F(CutsceneLayerTest, TheDamageFlashStandsOnTheEdgeOrCornerOfItsDirection) {
    ResourceList* list = ResourceList::getInstance();
    struct Case {
        int direction;
        bool corner;
        Vec2 place;  // in screen sizes
        float rotation;
    };
    // Directions go clockwise from the bottom edge, even ones for edges and odd ones for corners.
    // The rotation is 90 degrees times half the direction, rounded down: direction 5 gives 2 * 90
    // = 180 at the upper right corner.
    const Case cases[] = {
        {0, false, {0.5f, 0}, 0},   {1, true, {0, 0}, 0},   {2, false, {0, 0.5f}, 90},  {3, true, {0, 1}, 90},
        {4, false, {0.5f, 1}, 180}, {5, true, {1, 1}, 180}, {6, false, {1, 0.5f}, 270}, {7, true, {1, 0}, 270},
    };
    // Counted before the first flash, so the comparison at the end shows that flashing added no
    // child.
    const size_t children = overlay->getChildrenCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        overlay->bloodNotification(c.direction);
        auto* flash = dynamic_cast<engine::Sprite*>(overlay->getChildren()[0].get());
        ASSERT_TRUE(flash);
        EXPECT_EQ(flash->getSpriteFrame(), c.corner ? list->bloodNotifCorner() : list->bloodNotifSide());
        EXPECT_EQ(flash->getAnchorPoint(), c.corner ? Vec2(0, 0) : Vec2(0.5f, 0));
        EXPECT_EQ(flash->getPosition(), Vec2(c.place.x * W, c.place.y * H));
        EXPECT_FLOAT_EQ(flash->getRotation(), c.rotation);
        EXPECT_EQ(flash->getOpacity(), 255);
        // Half of the fade. The next direction comes while this one is still visible, so finding
        // it at full opacity proves the restart.
        host.run(0.25f);
        EXPECT_NEAR(flash->getOpacity(), 128, 2) << "a new hit restarts the half-second fade";
    }
    EXPECT_EQ(overlay->getChildrenCount(), children) << "one sprite serves every flash";
    host.run(0.25f);
    EXPECT_EQ(overlay->getChildren()[0]->getOpacity(), 0);
}

TEST_F(CutsceneLayerTest, TheComboShowsAtMostOnceEachFifthOfASecondAboveTheOverlay) {
    // Searches from the scene, because pop-ups are not children of the overlay and a search there
    // would miss them.
    auto popUps = [&] { return labels(scene).size(); };
    // Ten calls within a tenth of a second. Just the first, "x5", is shown; the others are dropped
    // and not kept for later.
    for (int i = 0; i < 10; ++i) {
        overlay->combo(5 + i, 20);
        host.step(0.01f);
    }
    EXPECT_EQ(popUps(), 1u);
    engine::Label* first = labels(scene)[0];
    EXPECT_EQ(first->getParent(), scene.get()) << "the combo goes to the overlay's parent";
    EXPECT_EQ(first->getString(), "x5");
    EXPECT_NEAR(first->getPositionX(), 0.85f * W, 10);
    EXPECT_NEAR(first->getPositionY(), 0.7f * H, 10);
    host.run(0.1f);  // 0.2 s since the shown pop-up, all told
    overlay->combo(30, 20);
    EXPECT_EQ(popUps(), 2u);
    // The first pop-up has now lived 0.2 + 1.05 = 1.25 s and a frame, so it is gone, while the
    // second is only 1.05 s old.
    host.run(1.05f + FRAME);
    EXPECT_EQ(popUps(), 1u) << "a pop-up fades and goes over 1.25 s";
    EXPECT_EQ(labels(scene)[0]->getString(), "x30");
}

TEST_F(CutsceneLayerTest, AComboAtTheDaysBestStartsLarger) {
    struct Case {
        int count, best;
        float scale;
    };
    // Reaching the best is enough to count as the best: 7 of 7 and 8 of 7 start at 1.75, while 6
    // of 7 starts at 1.25.
    for (Case c : {Case{7, 7, 1.75f}, Case{8, 7, 1.75f}, Case{6, 7, 1.25f}}) {
        SCOPED_TRACE(c.count);
        overlay->combo(c.count, c.best);
        // Earlier pop-ups are still on stage, since they outlive the quarter second between cases.
        // The counts must differ for this lookup to find the right one.
        engine::Label* popUp = labels(scene, "x" + std::to_string(c.count))[0];
        EXPECT_FLOAT_EQ(popUp->getScale(), c.scale);
        // Lets the pop-up shrink to its normal size, and also outlasts the fifth of a second
        // during which the next case's combo would not be shown.
        host.run(0.25f);
        EXPECT_FLOAT_EQ(popUp->getScale(), 1.0f);
    }
}

// ---- Banners ------------------------------------------------------------------------------------------------------

TEST_F(CutsceneLayerTest, BannersCallBackAtTheirMoment) {
    // The day banner takes its number from the player's state, so this must be set before the
    // banner is shown.
    PlayerState::getInstance()->setCurrentDay(12);
    struct Case {
        const char* text;
        std::function<void(CutsceneLayer&, std::function<void()>)> show;
        float callsBackAt;
        bool stillShown;  // at the callback
        float goneAt;
    };
    const Case cases[] = {
        {"DAY 12", [](CutsceneLayer& o, auto done) { o.showCurrentDay(done); }, 1.5f, true, 2.0f},
        {"HUGE WAVE APPROACHING", [](CutsceneLayer& o, auto done) { o.firstWave(done); }, 1.8f, false, 1.8f},
        {"FINAL WAVE", [](CutsceneLayer& o, auto done) { o.finalWave(done); }, 1.8f, false, 1.8f},
        {"WARNING!", [](CutsceneLayer& o, auto done) { o.bossWarning(done); }, 3.0f, false, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int done = 0;
        c.show(*overlay, counting(done));
        ASSERT_TRUE(label(c.text));
        EXPECT_EQ(label(c.text)->getPosition(), Vec2(W / 2, 5 * H / 8));
        host.run(c.callsBackAt - FRAME);
        EXPECT_EQ(done, 0);
        host.step(FRAME);
        EXPECT_EQ(done, 1);
        // The day banner calls back at 1.5 s and stays for another half second; the others have
        // already left the stage when their callback runs.
        EXPECT_EQ(bool(label(c.text)), c.stillShown);
        host.run(c.goneAt - c.callsBackAt + FRAME);
        EXPECT_FALSE(label(c.text));
        host.run(1);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(CutsceneLayerTest, TheWarningIsRedAndBlinksThreeTimes) {
    overlay->bossWarning(nullptr);
    engine::Label* warning = label("WARNING!");
    EXPECT_EQ(warning->getColor(), (engine::Color3B{255, 32, 32}));
    EXPECT_EQ(warning->getOpacity(), 0);
    for (int pulse = 0; pulse < 3; ++pulse) {
        host.run(0.5f);  // faded in, holding
        EXPECT_EQ(warning->getOpacity(), 255);
        host.run(0.5f);  // faded out
        // The third pulse ends at 3 s, when the warning leaves the overlay, so the label must not
        // be read after it.
        if (pulse < 2) {
            EXPECT_EQ(warning->getOpacity(), 0);
        }
    }
}

TEST_F(CutsceneLayerTest, TheReadyBannerStaysUntilTheSpawningStartsWhichShowsItsBannerEitherWay) {
    // The second round never calls prepare(), which shows that starting the spawning does not
    // depend on a ready banner being there to remove.
    for (bool prepared : {true, false}) {
        SCOPED_TRACE(prepared);
        if (prepared) overlay->prepare();
        host.run(5);
        EXPECT_EQ(bool(label("GET READY...")), prepared);
        if (prepared) {
            EXPECT_FLOAT_EQ(label("GET READY...")->getScale(), 1.0f);
        }
        overlay->startSpawning();
        // Checked without running a frame: the ready banner goes within the call and does not
        // overlap the new one.
        EXPECT_FALSE(label("GET READY..."));
        engine::Label* coming = label("HERE THEY COME!");
        ASSERT_TRUE(coming);
        EXPECT_FLOAT_EQ(coming->getScale(), 1.1f);
        host.run(1.8f + FRAME);
        EXPECT_FALSE(label("HERE THEY COME!"));
    }
}

// ---- Pointers -----------------------------------------------------------------------------------------------------

TEST_F(CutsceneLayerTest, PointersStandAtTheirButtonAndCallBackOnceGone) {
    ResourceList* list = ResourceList::getInstance();
    struct Case {
        const char* name;
        std::function<void(CutsceneLayer&, std::function<void()>)> show;
        Vec2 place;  // points from the lower-left corner, in terms of the screen's size below
        float seconds;
        int presses;
    };
    const Case cases[] = {
        {"health bar", [](CutsceneLayer& o, auto done) { o.pointHealthbar(done); }, {120, H - 100}, 1.8f, 0},
        {"skill bar", [](CutsceneLayer& o, auto done) { o.pointSkillbar(done); }, {W - 155, H - 100}, 1.8f, 0},
        {"use a skill",
         [](CutsceneLayer& o, auto done) {
             o.showHowYouUseSkill(done, {40, -30});
         },
         {W - 130, H - 55},
         2.85f,
         1},
        {"restore mana", [](CutsceneLayer& o, auto done) { o.showHowYouRestoreMana(done); }, {65, H - 55}, 2.2f, 3},
        {"upgrade",
         [](CutsceneLayer& o, auto done) { o.showUpgradeButton(done); },
         {W / 2 + 205, H / 2 - 115},
         1.6f,
         2},
        {"equip", [](CutsceneLayer& o, auto) { o.showEquipButton(); }, {W / 2 + 220, H / 2 - 120}, 1.6f, 2},
        {"equip to", [](CutsceneLayer& o, auto) { o.showEquipAssignButton(); }, {W / 2 - 20, H / 2 - 10}, 1.6f, 2},
    };
    // Every pointer must bring the overlay back to this count, which is how its removal is
    // noticed.
    const size_t before = overlay->getChildrenCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int done = 0;
        bool goneAtCallback = false;
        c.show(*overlay, [&] {
            ++done;
            // Recorded inside the callback, to prove that the pointer is already gone by then and
            // not merely soon after.
            goneAtCallback = overlay->getChildrenCount() == before;
        });
        ASSERT_EQ(overlay->getChildrenCount(), before + 1);
        auto* pointer = static_cast<engine::Sprite*>(overlay->getChildren().back().get());
        EXPECT_EQ(pointer->getPosition(), c.place);
        EXPECT_EQ(pointer->getOpacity(), 0);
        EXPECT_EQ(pointer->getSpriteFrame(), c.presses ? list->tutorialFinger() : list->tutorialArrow());
        // Count the presses frame by frame.
        int presses = 0;
        bool down = false;
        // Rounded, because the quotient of two floats may fall just under the whole number and
        // lose a frame when cut off: 2.85 s are 171 frames.
        const int frames = int(std::lround(c.seconds / FRAME));
        // Stops one frame before the pointer is due to go, so that it is still on stage while its
        // picture is read. The last frame is stepped separately below.
        for (int frame = 1; frame < frames; ++frame) {
            host.step(FRAME);
            bool now = pointer->getParent() && pointer->getSpriteFrame() == list->tutorialFingerTouch();
            // Counts the change from raised to pressed, so a press that lasts many frames counts
            // once.
            presses += now && !down;
            down = now;
        }
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(done, 0);
        host.step(FRAME);
        // The two equip pointers take no callback, so for them the count must stay at zero
        // although they leave on time like the rest.
        bool calls = c.name != std::string("equip") && c.name != std::string("equip to");
        EXPECT_EQ(done, calls ? 1 : 0);
        if (calls) {
            EXPECT_TRUE(goneAtCallback);
        }
        EXPECT_EQ(overlay->getChildrenCount(), before);
    }
}

TEST_F(CutsceneLayerTest, TheFingerDragsASpellToItsTargetBesideTheScreensCentre) {
    overlay->showHowYouUseSkill(nullptr, {40, -30});
    auto* finger = static_cast<engine::Sprite*>(overlay->getChildren().back().get());
    // This is 2.05 s into a show of 2.85 s: the drag has arrived, and the finger is still pressed
    // and has not begun to leave.
    host.run(0.8f + 1.25f);
    // Its tip, 30 points left of the picture's middle and 20 up, on the target.
    EXPECT_EQ(finger->getPosition(), Vec2(W / 2 + 40 + 30, H / 2 - 30 - 20));
    EXPECT_EQ(finger->getSpriteFrame(), ResourceList::getInstance()->tutorialFingerTouch());
}

}  // namespace
