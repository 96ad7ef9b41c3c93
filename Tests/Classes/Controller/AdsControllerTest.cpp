/*
 * Checks the ads controller from both ends of the bridge: the messages its methods send to the
 * shell, and the banner table that the shell's updateBannersAvailability reports fill. Requests
 * are read from the recording port as soon as they are made, while reports need a frame of the
 * director before they show. Asking about an unavailable banner itself sends a load request, so
 * the tests clear the port's log before counting messages.
 */
#include <gtest/gtest.h>

#include "Controller/AdsController.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/scene/Director.h"
#include "Tests/Support/RecordingShellPort.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class AdsControllerTest : public testing::Test {
protected:
    // The port must be in place before a test first calls getInstance, because creating the
    // controller already sends initAdsController.
    void SetUp() override { engine::Bridge::getInstance()->setShellPort(&shell); }
    void TearDown() override {
        AdsController::destroyInstance();
        engine::Bridge::destroyInstance();
        engine::Director::destroyInstance();
    }
    // The shell's replies run as actions on their target in a following frame.
    void reply(const ValueMap& params) {
        shell.reply("updateBannersAvailability", params);
        engine::Director::getInstance()->mainLoop(1 / 60.0f);
    }
    // Flags are matched to slots by position, the first one being slot 0.
    void reportBanners(ValueVector flags) { reply({{"bannersAvailability", std::move(flags)}}); }
    // Which slots the controller holds available, read without asking the shell for loads.
    std::vector<bool> table() {
        std::vector<bool> flags;
        for (int slot = 0; slot < AdsController::BANNER_SLOTS; ++slot) {
            flags.push_back(AdsController::getInstance()->isBannerAvailable(static_cast<BannerAds>(slot)));
        }
        // Drops the load requests that the loop caused for unavailable slots, and with them
        // whatever was recorded earlier; check the messages before calling this.
        shell.clear();
        return flags;
    }

    engine::testing::RecordingShellPort shell;
};

TEST_F(AdsControllerTest, RequestsCarryTheirParametersAsJsonTypes) {
    AdsController* ads = AdsController::getInstance();
    ASSERT_EQ(shell.names(), std::vector<std::string>{"initAdsController"});
    EXPECT_EQ(shell.messages[0].params, Value(ValueMap{{"status", "OK"}}));

    ads->enableAds(false);
    ads->showInterstitial(INTERSTITIAL_ADS_QUIT_GAME);
    ads->openBanner(BANNER_ADS_LEVEL_FINISHED);
    ads->loadAllBannerAds();
    EXPECT_EQ(shell.last("enableAds")->params, Value(ValueMap{{"enable", false}}));
    const Value& slot = shell.last("showInterstitial")->params.asValueMap().at("interstitialAds");
    // The type is checked apart from the number, so a 2 sent as text would fail.
    EXPECT_EQ(slot.getType(), Value::Type::Integer);
    EXPECT_EQ(slot.asInt(), 2);
    EXPECT_EQ(shell.last("openBanner")->params, Value(ValueMap{{"bannerAds", 4}}));
    // This looks at the raw text of the latest message, from loadAllBannerAds, where the checks
    // above compare parsed parameters.
    EXPECT_NE(shell.sent.back().find("\"status\":\"OK\""), std::string::npos);
}

TEST_F(AdsControllerTest, AnUnavailableBannerIsAskedForOnEveryCheckUntilTheShellHasIt) {
    AdsController* ads = AdsController::getInstance();
    shell.clear();
    EXPECT_FALSE(ads->isBannerAvailable(BANNER_ADS_LEVEL_FAILED));
    // The repeated call is deliberate: a refused check is not remembered, so two checks make two
    // requests.
    EXPECT_FALSE(ads->isBannerAvailable(BANNER_ADS_LEVEL_FAILED));
    ASSERT_EQ(shell.names(), (std::vector<std::string>{"loadBannerAds", "loadBannerAds"}));
    EXPECT_EQ(shell.messages[0].params, Value(ValueMap{{"bannerAds", 3}}));

    // The fourth flag is index 3, the number sent for BANNER_ADS_LEVEL_FAILED above.
    reportBanners({false, false, false, true});
    shell.clear();
    EXPECT_TRUE(ads->isBannerAvailable(BANNER_ADS_LEVEL_FAILED));
    EXPECT_TRUE(shell.sent.empty());
}

TEST_F(AdsControllerTest, ShellReportsSetTheSlotsTheyReachAndIgnoreTheRest) {
    AdsController::getInstance();
    reportBanners({true, true, true, true, true, true});
    // A report shorter than the table touches only its own length: slot 1 turns false, while slots
    // 3 to 5 keep the true they had.
    reportBanners({true, false, true});
    EXPECT_EQ(table(), (std::vector<bool>{true, false, true, true, true, true}));

    // Entries past the sixth, a missing array, an array of the wrong kind and no parameters change nothing more.
    reportBanners({false, false, false, false, false, false, true, true});
    EXPECT_EQ(table(), (std::vector<bool>{false, false, false, false, false, false}));
    // Sets slot 0 alone as a marker, so a bad report that cleared or refilled the table would show
    // in the last check.
    reportBanners({true});
    reply({{"somethingElse", ValueVector{false}}});
    reply({{"bannersAvailability", "true"}});
    reply({});
    shell.replyText("{not json");
    // replyText does not go through the fixture's reply, so the frame is run by hand.
    engine::Director::getInstance()->mainLoop(1 / 60.0f);
    EXPECT_EQ(table(), (std::vector<bool>{true, false, false, false, false, false}));
}

TEST_F(AdsControllerTest, AGoneControllerHearsNothingAndANewOneRegistersAfresh) {
    AdsController::getInstance();
    AdsController::destroyInstance();
    reportBanners({true});  // its callback group went with it: dropped
    shell.clear();
    AdsController::getInstance();
    EXPECT_EQ(shell.names(), std::vector<std::string>{"initAdsController"});
    // Still false, so the report sent while no controller existed was not kept for the new one.
    EXPECT_EQ(table()[0], false);
    reportBanners({true});
    EXPECT_EQ(table()[0], true);
}

}  // namespace
