#pragma once
// What the three panels of a played day share.

#include <functional>

#include "Controller/AdsController.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/Label.h"
#include "View/Playing/PanelCornerItems.h"

/// The common body of the pause, game-over and result panels: a dim over the battlefield, the panel picture that
/// comes onto the screen above it carrying the day label, dark boxes, balance rows and buttons, and the two corner
/// items. Places inside the panel are fractions of the panel picture's size, so the layouts read as the art is
/// drawn. The dim, the panel and the corner items stand at depths 0, 1 and 2 of the layer.
class DayPanelLayer : public engine::Layer {
public:
    /// The black veil over the battlefield; hidden while the panel is away.
    engine::LayerColor* getDim() const { return dim_.get(); }
    /// The panel picture, parent of everything the panel shows.
    engine::Sprite* getPanel() const { return panel_.get(); }
    /// "Day %d" of the saved game's day, written once: the day does not change while a day is played.
    engine::Label* getDayLabel() const { return dayLabel_.get(); }
    /// The panel's buttons, in the order they were added.
    engine::Menu* getButtonMenu() const { return buttonMenu_.get(); }
    PanelCornerItems* getCornerItems() const { return cornerItems_.get(); }
    /// Whether the panel is on the screen for the player: it then takes every touch, and only its own items act.
    bool isShown() const { return shown_; }

protected:
    /// The soft grey of the pause panel's day and the result's tally.
    static constexpr engine::Color3B SOFT_GREY{200, 200, 200};

    /// A currency balance: a dark box of `box` points centred at (boxX, y), the currency icon's left edge at
    /// iconX and the amount's right end at amountX, in fractions of the panel.
    struct BalanceRow {
        engine::Size box;
        float boxX, iconX, amountX, y;
    };

    /// The layer, the dim (hidden), the panel picture centred at `position` with its button menu, and the corner
    /// items of the banner slot.
    bool initPanel(engine::SpriteFrame* frame, engine::Vec2 position, BannerAds slot, engine::SpriteFrame* bannerFrame);
    /// The same for a panel that rises onto the screen (the game-over and result panels): it waits a screen's
    /// height below its resting place, which is the screen's middle unless the panel would reach down into the
    /// corner items' band there; then it rests just above that band, so that the items never cover its corners.
    bool initRisingPanel(engine::SpriteFrame* frame, BannerAds slot, engine::SpriteFrame* bannerFrame);
    /// A point of the panel, from fractions of its size.
    engine::Vec2 inPanel(float x, float y) const;
    /// Text in the panels' font, `size` points high, centred unless anchored otherwise.
    static engine::Ref<engine::Label> makeLabel(const std::string& text, float size, engine::Color3B colour);
    /// The day label, centred at `at` (fractions of the panel).
    void addDayLabel(engine::Vec2 at, engine::Color3B colour);
    /// A black box at half opacity behind text, `size` points, placed by `anchor` at `at` (fractions).
    void addDarkBox(engine::Size size, engine::Vec2 at, engine::Vec2 anchor = {0.5f, 0.5f});
    /// A balance row showing "0"; returns the amount's label.
    engine::Label* addBalanceRow(const BalanceRow& row, engine::SpriteFrame* icon);
    /// A button of the panel from a normal and a pressed picture, centred at `at` (fractions of the panel) and
    /// moved across by `widths` of its own width.
    void addButton(engine::SpriteFrame* normal, engine::SpriteFrame* pressed, engine::Vec2 at, float widths,
                   std::function<void()> press);

    /// The entry of the game-over and result panels: `picture` falls from above the screen to 40 points below
    /// the panel's resting place over 1.0 s and waits `wait` seconds; then the dim comes on, the panel rises from
    /// below the screen to its resting place over 0.5 s while the picture rises back to it, and `raised` runs as
    /// the panel starts to rise; `arrived` runs when both are in place.
    void arrive(engine::SpriteFrame* picture, float wait, std::function<void()> raised, std::function<void()> arrived);
    /// From now on the panel takes every touch that its items leave, or none.
    void setShown(bool shown) { shown_ = shown; }

    engine::Size screen_;  ///< the visible size, points

private:
    engine::Ref<engine::LayerColor> dim_;
    engine::Ref<engine::Sprite> panel_;
    engine::Ref<engine::Menu> buttonMenu_;
    engine::Ref<engine::Label> dayLabel_;
    engine::Ref<PanelCornerItems> cornerItems_;
    /// Behind the panel's menus, so that a touch they leave reaches nothing beneath the panel.
    engine::Ref<engine::TouchListener> touchListener_;
    bool shown_ = false;
};
