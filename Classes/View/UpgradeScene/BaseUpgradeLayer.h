#pragma once
// The body every shop page shares.

#include <functional>
#include <string>
#include <vector>

#include "Engine/graphics/ParallaxNode.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/Label.h"
#include "Engine/widgets/Menu.h"
#include "Engine/widgets/WidgetTouch.h"
#include "Entities/Items/Buyable.h"
#include "View/UpgradeScene/UpgradePageLooks.h"

/// One shop page: a full-screen layer that never moves. The scene clips it every frame to the window its pillar
/// has on screen (the masking rectangle), and its pictures shift inside that window at slower rates, so the pages
/// seem to slide past one another. A page shows a box of item icons with a pointer on the selected one, and an
/// information box with the selected item's name, description, detail line, currency and price, a buy button
/// and, where the page equips, an equip button.
///
/// The base builds all of that from the page's row of looks and its icons, selects items, switches the page's
/// menu, and refreshes the information box, the buttons and the icons from the queries each page answers about
/// its items. Items are page-local indexes that each page maps to its item kinds; an item not bought counts as
/// level 0. Queries about "the selected item" describe its next level to buy, or its owned level once maxed.
class BaseUpgradeLayer : public engine::Layer {
public:
    /// An icon of the page: which item it shows, its picture and its centre in the icon box, with x counted
    /// from the row's icon origin. Icons are added to the box in the order given.
    struct Icon {
        int item;
        engine::SpriteFrame* frame;
        engine::Vec2 position;
    };

    BaseUpgradeLayer();
    ~BaseUpgradeLayer() override;

    // ---- What each page answers. The base bodies report that the page forgot one and return a neutral value.
    /// The pillar drawn over the page.
    virtual engine::SpriteFrame* getPillar();
    /// The current day allows the item.
    virtual bool isUnlocked(int item);
    /// The item is owned at level 1 or more.
    virtual bool isBought(int item);
    /// The owned level has reached the item's highest.
    virtual bool isLevelMaxed(int item);
    /// The next level may be bought now: unlocked, not maxed and its needs met.
    virtual bool isAvailable(int item);
    /// The selected item's name; a page may recolour the name label.
    virtual std::string getName();
    virtual std::string getDesc();
    /// The selected item's detail line; the page colours the detail label.
    virtual std::string getDescDetail();
    /// The coin or crystal picture of the selected item's price.
    virtual engine::SpriteFrame* getCurrency();
    /// The selected item's price; the page colours the price label.
    virtual float getPrice();
    /// Refreshes the information box, the buttons and the icons from the queries.
    virtual void reload();
    /// A new item at the level the page would sell next for `item` (the owned level once maxed).
    virtual engine::Ref<Buyable> getObject(int item);

    // ---- What the scene asks.
    /// The window the page is drawn into, in points; its pictures follow its origin.
    void setMaskingRect(const engine::Rect& rect);
    const engine::Rect& getMaskingRect() const { return maskingRect_; }
    /// The scene's grant: the page's menu and touches work only while it is on. A picker of the page may hold
    /// the menu off for a while, but never turns on what the scene has not granted.
    void enableMenu(bool on);
    /// Whether the menu takes taps now.
    bool isMenuEnabled() const { return menu_ && menu_->isEnabled(); }
    /// Selects an item: the information box follows, the pointer bounces and the click plays.
    void selectItem(int item);
    int getSelectedItem() const { return selectedItem_; }
    /// The buy button's callback: pays for the next level of the selected item when the balance covers it,
    /// else only plays the disabled sound. The gun page buys its own way.
    virtual void buy();

    // ---- Pieces, for tests and for the pages' own parts.
    engine::ParallaxNode* getParallaxNode() const { return parallaxNode_.get(); }
    engine::Sprite* getIconBox() const { return iconBox_.get(); }
    engine::Sprite* getInformationBox() const { return informationBox_.get(); }
    engine::Sprite* getIconPointer() const { return iconPointer_.get(); }
    /// The icon of an item, its lock and its level label (null on pages without levels).
    engine::Sprite* getIcon(int item) const { return icons_[item].get(); }
    engine::Sprite* getLockIcon(int item) const { return lockIcons_[item].get(); }
    engine::Label* getLevelLabel(int item) const { return levelLabels_[item].get(); }
    int getItemCount() const { return int(icons_.size()); }
    engine::Label* getNameLabel() const { return nameLabel_.get(); }
    engine::Label* getDescLabel() const { return descLabel_.get(); }
    engine::Label* getDescDetailLabel() const { return descDetailLabel_.get(); }
    engine::Label* getPriceLabel() const { return priceLabel_.get(); }
    engine::Sprite* getCurrencyIcon() const { return currencyIcon_.get(); }
    engine::Menu* getMenu() const { return menu_.get(); }
    engine::MenuItem* getBuyButton() const { return buyButton_.get(); }
    /// Null on the pages that equip nothing.
    engine::MenuItem* getEquipButton() const { return equipButton_.get(); }

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               bool parentTransformChanged) override;

    /// The text of the price of an item at its highest level.
    static constexpr const char* MAXED_PRICE = "Max\nLevel";
    /// The text of the price of a locked item.
    static constexpr const char* LOCKED_PRICE = "?";

protected:
    /// Builds the page from its row and icons, selects `firstItem` and reloads. `equip` is the equip button's
    /// callback on pages that equip. A page's init runs this and stops when it fails.
    bool initPage(const UpgradePageLook& look, const std::vector<Icon>& icons, int firstItem = 0,
                  std::function<void()> equip = {});
    /// The page's colours.
    const UpgradePageColours& colours() const { return look_->colours; }
    /// A picture of the page's art.
    engine::SpriteFrame* art(UpgradePageArt::Frame frame) const;
    /// The icons' tint, locks and level labels, and the pointer on the selected icon.
    void refreshIcons();
    /// The owned level of an item, 0 when not bought, for the level labels.
    virtual int getUpgradeLevel(int item);
    /// A finger lifted on the page: the base selects the icon under it, if any.
    virtual void touchEnded(engine::Touch* touch);
    /// The item whose icon lies under a point of the screen, or -1.
    int iconAt(engine::Vec2 location) const;
    /// Takes the selected item's next level in exchange for its price, when the balance covers it; else only
    /// plays the disabled sound and answers false. Nothing is saved.
    bool pay();
    /// The selected icon and the pointer bounce, after a purchase.
    void popSelected();
    /// Holds the menu off while a picker shows, or lets it follow the scene's grant again.
    void holdMenu(bool held);
    /// The page's coin or crystal picture for a currency.
    engine::SpriteFrame* currencyFrame(int currency) const;
    /// An item's price, with the price label coloured for whether `available` and the balance covers it.
    float colouredPrice(const Buyable& item, bool available);

    engine::Rect maskingRect_;
    int selectedItem_ = 0;
    engine::Ref<engine::ParallaxNode> parallaxNode_;
    engine::Ref<engine::Sprite> background1_, background2_, iconBox_, informationBox_, decoration_, iconPointer_;
    engine::Ref<engine::Label> nameLabel_, descLabel_, descDetailLabel_, priceLabel_;
    engine::Ref<engine::Sprite> currencyIcon_;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<engine::MenuItem> buyButton_, equipButton_;
    /// By item.
    std::vector<engine::Ref<engine::Sprite>> icons_, lockIcons_;
    std::vector<engine::Ref<engine::Label>> levelLabels_;

private:
    /// The icon box with the icons, their locks and level labels, and the pointer.
    void buildIconBox(engine::Vec2 at, const std::vector<Icon>& icons);
    /// The information box with its texts, price and menu.
    void buildInformationBox(engine::Vec2 at, std::function<void()> equip);
    /// The boxes stand where the page's row puts them on a screen of the usual width. On a narrower one they move
    /// sideways together, keeping their places to each other, until they clear the screen's sides and the HUD's
    /// arrows there; a box wider than that room is drawn smaller to fit it. Where the two cannot clear them
    /// together, each moves on its own, only as far as the arrows or walls beside it ask.
    void keepBoxesClearOfSides(engine::Size window);
    /// Applies the grant and the hold to the menu.
    void applyMenuState();
    bool touchBegan(engine::Touch* touch);

    const UpgradePageLook* look_ = nullptr;
    engine::WidgetTouch touch_;
    bool menuGranted_ = true;
    bool menuHeld_ = false;
};
