#include "Controller/AdsController.h"

#include "Engine/bridge/Bridge.h"

namespace {

// Messages that carry nothing but an acknowledgement.
const engine::ValueMap kStatusOk{{"status", "OK"}};

void send(const char* name, const engine::ValueMap& params) { engine::Bridge::getInstance()->send(name, params); }

}  // namespace

AdsController::~AdsController() { engine::Bridge::getInstance()->removeCallbackGroup(CALLBACK_GROUP); }

bool AdsController::init() {
    engine::Node::init();
    // Never in a scene, yet the shell's replies run as actions on it.
    setRunningOffStage();
    bannersAvailability_.fill(false);
    engine::Bridge::getInstance()->addCallback(
        CALLBACK_GROUP, "updateBannersAvailability",
        [](engine::Node* target, const engine::Value& params) {
            static_cast<AdsController*>(target)->updateBannersAvailability(params);
        },
        this);
    send("initAdsController", kStatusOk);
    return true;
}

void AdsController::enableAds(bool enable) { send("enableAds", {{"enable", enable}}); }

void AdsController::startChartboostSession() { send("startChartboostSession", kStatusOk); }

void AdsController::startRevMobSession() { send("startRevMobSession", kStatusOk); }

void AdsController::showInterstitial(InterstitialAds slot) {
    send("showInterstitial", {{"interstitialAds", static_cast<int>(slot)}});
}

void AdsController::loadAllBannerAds() { send("loadAllBannerAds", kStatusOk); }

bool AdsController::isBannerAvailable(BannerAds slot) {
    if (bannersAvailability_[slot]) return true;
    send("loadBannerAds", {{"bannerAds", static_cast<int>(slot)}});
    return false;
}

void AdsController::openBanner(BannerAds slot) { send("openBanner", {{"bannerAds", static_cast<int>(slot)}}); }

// The shell sends one flag per slot, in slot order. Entries past the table and a missing array are ignored;
// slots the array does not reach keep their flags.
void AdsController::updateBannersAvailability(const engine::Value& params) {
    if (params.getType() != engine::Value::Type::Map) return;
    const engine::ValueMap& map = params.asValueMap();
    auto found = map.find("bannersAvailability");
    if (found == map.end() || found->second.getType() != engine::Value::Type::Vector) return;
    const engine::ValueVector& flags = found->second.asValueVector();
    for (size_t i = 0; i < flags.size() && i < bannersAvailability_.size(); ++i) {
        bannersAvailability_[i] = flags[i].asBool();
    }
}
