#pragma once
// The two corner items of a played day's panels.

#include "Controller/AdsController.h"
#include "Engine/input/Touch.h"
#include "Engine/widgets/Menu.h"

namespace engine {
class SpriteFrame;
}

/// The corner items that the pause, game-over and result panels all carry: the advertising banner of the panel's
/// banner slot at the bottom-left corner and the rate-me banner at the bottom-right. Both stand hidden until
/// `popIn`, which shows the banner when the shell has one for the slot and the rate-me banner when it is due.
/// A tapped item sends its message, is switched off and fades out; it stays off and transparent for the rest of
/// the day, whatever later pops do to it.
class PanelCornerItems : public engine::Menu {
public:
    /// The first day on which the rate-me banner is offered.
    static constexpr int RATE_ME_FIRST_DAY = 15;
    /// Whether the saved game is offered the rate-me banner: from day 15 on, until the game has been rated.
    static bool isRateMeDue();

    /// Both items, hidden, in a menu at the layer's origin; `bannerFrame` is the slot's banner picture.
    static engine::Ref<PanelCornerItems> create(BannerAds slot, engine::SpriteFrame* bannerFrame);
    bool initWithSlot(BannerAds slot, engine::SpriteFrame* bannerFrame);

    /// Pops in the items that apply.
    void popIn();
    /// Hides both items at once.
    void hideItems();

    /// The top of the band along the screen's bottom that the items stand in, points up from the bottom.
    float bandTop() const;

    engine::MenuItem* getBannerItem() const { return banner_.get(); }
    engine::MenuItem* getRateMeItem() const { return rateMe_.get(); }

private:
    /// The player went to the banner's ad.
    void openBanner();
    /// The player went to rate the game; the game counts as rated from now on.
    void rate();

    BannerAds slot_ = BANNER_ADS_PAUSE_MENU;
    engine::Ref<engine::MenuItem> banner_, rateMe_;
};
