/*
 * Runs one page of an upgrade screen: a box of icons, a box that describes and sells the selected
 * item, and pictures that shift at different rates as the page's window moves. initPage builds it
 * all and ends in reload, which fills it from queries the subclass answers. A tap on an icon or a
 * paid purchase changes the state and reloads again. The buttons need the scene's grant and no
 * hold, while icon taps need the grant alone. The masking rectangle drives both the parallax shift
 * and the clipping.
 */
#include "View/UpgradeScene/BaseUpgradeLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Entities/Player/PlayerState.h"
#include "Extensions/ButtonPop.h"
#include "Extensions/MenuItemSpriteWithZoom.h"
#include "Helper/AudioPlayer.h"
#include "View/ButtonSounds.h"

namespace {

constexpr const char* FONT = "Arcadepix.ttf";
constexpr float NAME_FONT_SIZE = 12;      // points
constexpr float TEXT_FONT_SIZE = 8;       // points: description, detail and price
constexpr float LEVEL_FONT_SIZE = 14;     // points
constexpr float TEXT_HEIGHT = 100;        // points, of the three text areas
constexpr float PRICE_LINE_HEIGHT = 8;    // points: "Max\nLevel" fits the 20-point price tag in two lines
constexpr float PRICE_BESIDE_SYMBOL = 8;  // points right of the tag's middle, clear of its symbol at the left
constexpr float CLIP_INSET = 2;           // points left out of the window on each side, so a pillar's seam shows
constexpr float SIDE_CLEARANCE = 26;      // points the boxes keep from the screen's sides: the HUD's arrows and more
constexpr float WALL_CLEARANCE = 14;      // points a box below or above the arrows keeps: the walls, a little more
constexpr float ARROW_HALF_HEIGHT = 16;   // points the HUD's arrows reach above and below the screen's middle
constexpr float POP_PEAK = 1.1f, POP_TIME = 0.35f;  // the bounce of the pointer and of a bought icon

// Depths in the parallax node, and how far each layer moves with the window.
constexpr int FAR_DEPTH = 0, NEAR_DEPTH = 1, BOX_DEPTH = 2, DECORATION_DEPTH = 3;
constexpr float FAR_RATIO = 0.05f, NEAR_RATIO = 0.1f, BOX_RATIO = 0.15f, DECORATION_RATIO = 0.2f;

constexpr const char* MISSING_QUERY = "Subclasses need to overwrite this method";

engine::Ref<engine::Label> makeLabel(float size, engine::Color3B colour) {
    engine::Ref<engine::Label> label = engine::Label::createWithTTF("", FONT, size);
    label->setColor(colour);
    return label;
}

/// A text area of the information box, hung by its top-left corner.
engine::Ref<engine::Label> makeTextArea(float size, engine::Color3B colour, float width, engine::Vec2 at) {
    engine::Ref<engine::Label> label = makeLabel(size, colour);
    label->setDimensions(width, TEXT_HEIGHT);
    label->setAnchorPoint({0, 1});
    label->setPosition(at);
    return label;
}

engine::Ref<engine::Sprite> makeSprite(engine::SpriteFrame* frame, engine::Vec2 at) {
    engine::Ref<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrame(frame);
    sprite->setPosition(at);
    return sprite;
}

}  // namespace

BaseUpgradeLayer::BaseUpgradeLayer() = default;
BaseUpgradeLayer::~BaseUpgradeLayer() = default;

engine::SpriteFrame* BaseUpgradeLayer::getPillar() {
    return ResourceList::getInstance()->upgradeSceneContainerPillar();
}

// This query and those after it, down to getUpgradeLevel, are the subclass's to answer; the values
// returned here are fallbacks behind the assertion. Since initPage reaches them through reload, it
// must not be called from a constructor, where the subclass's answers are not yet in place.
bool BaseUpgradeLayer::isUnlocked(int) {
    ENGINE_ASSERT(false, MISSING_QUERY);
    return false;
}
bool BaseUpgradeLayer::isBought(int) {
    ENGINE_ASSERT(false, MISSING_QUERY);
    return false;
}
bool BaseUpgradeLayer::isLevelMaxed(int) {
    ENGINE_ASSERT(false, MISSING_QUERY);
    return false;
}
bool BaseUpgradeLayer::isAvailable(int) {
    ENGINE_ASSERT(false, MISSING_QUERY);
    return false;
}
std::string BaseUpgradeLayer::getName() {
    ENGINE_ASSERT(false, MISSING_QUERY);
    return "";
}
std::string BaseUpgradeLayer::getDesc() {
    ENGINE_ASSERT(false, MISSING_QUERY);
    return "";
}
std::string BaseUpgradeLayer::getDescDetail() {
    ENGINE_ASSERT(false, MISSING_QUERY);
    return "";
}
engine::SpriteFrame* BaseUpgradeLayer::getCurrency() {
    ENGINE_ASSERT(false, MISSING_QUERY);
    return nullptr;
}
float BaseUpgradeLayer::getPrice() {
    ENGINE_ASSERT(false, MISSING_QUERY);
    return 0;
}
engine::Ref<Buyable> BaseUpgradeLayer::getObject(int) {
    ENGINE_ASSERT(false, MISSING_QUERY);
    return nullptr;
}
int BaseUpgradeLayer::getUpgradeLevel(int) {
    ENGINE_ASSERT(false, MISSING_QUERY);
    return 0;
}

// ---- Building ----------------------------------------------------------------------------------------------------

bool BaseUpgradeLayer::initPage(const UpgradePageLook& look, const std::vector<Icon>& icons, int firstItem,
                                std::function<void()> equip) {
    if (!engine::Layer::init()) return false;
    // The address is kept, not a copy, so the look must outlive the page; reload and the icon code
    // read it long after this call.
    look_ = &look;
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(window.width / 2, window.height / 2);

    addChild(engine::LayerColor::create({0, 0, 0, 255}));
    // Until setMaskingRect is called the window is the whole layer.
    maskingRect_ = engine::Rect({}, getContentSize());
    background1_ = makeSprite(art(look.art.background1), centre);
    background2_ = makeSprite(art(look.art.background2), centre);
    buildIconBox(centre + look.layout.iconBox, icons);
    buildInformationBox(centre + look.layout.informationBox, std::move(equip));
    // Has to come before the parallax node is filled: addLayer hands over each picture's position
    // as its resting offset, so the boxes must already stand in their final places.
    keepBoxesClearOfSides(window);
    decoration_ = makeSprite(art(look.art.decoration), centre);

    parallaxNode_ = engine::ParallaxNode::create();
    const auto addLayer = [this](const engine::Ref<engine::Sprite>& picture, int depth, float ratio) {
        // The vertical ratio is 0, so layers shift sideways only. With the node moved 100 points
        // to the right, the far background shifts by 5, the boxes by 15 and the decoration by 20,
        // which gives the depth.
        parallaxNode_->addChild(picture, depth, {ratio, 0}, picture->getPosition());
    };
    addLayer(background1_, FAR_DEPTH, FAR_RATIO);
    addLayer(background2_, NEAR_DEPTH, NEAR_RATIO);
    addLayer(iconBox_, BOX_DEPTH, BOX_RATIO);
    addLayer(informationBox_, BOX_DEPTH, BOX_RATIO);
    addLayer(decoration_, DECORATION_DEPTH, DECORATION_RATIO);
    addChild(parallaxNode_);

    // Set before reload, which reads it, and reload comes last because it writes to the labels,
    // buttons and icons made above.
    selectedItem_ = firstItem;
    reload();
    return true;
}

void BaseUpgradeLayer::buildIconBox(engine::Vec2 at, const std::vector<Icon>& icons) {
    const UpgradePageLayout& layout = look_->layout;
    iconBox_ = makeSprite(art(look_->art.iconBox), at);
    iconPointer_ = engine::Sprite::createWithSpriteFrame(art(look_->art.iconPointer));
    // Siblings draw in the order they are added, so the pointer goes in either before the icons
    // or, at the end of this method, after them.
    if (layout.pointerUnderIcons) iconBox_->addChild(iconPointer_);

    int items = 0;
    // The lists are indexed by item number, not by place in the list, so they are sized from the
    // highest number. Icons for items 0, 1 and 3 give four slots, and slot 2 stays null; code that
    // walks the slots must test for that.
    for (const Icon& icon : icons) items = std::max(items, icon.item + 1);
    icons_.resize(items);
    lockIcons_.resize(items);
    levelLabels_.resize(items);
    // The origin is a fraction of the box's width, while the icon positions added to it are in
    // points.
    const float originX = layout.iconOriginX * iconBox_->getContentSize().width;
    for (const Icon& icon : icons) {
        engine::Ref<engine::Sprite> sprite = makeSprite(icon.frame, {originX + icon.position.x, icon.position.y});
        const engine::Size& size = sprite->getContentSize();
        // A negative inset means the page shows no levels; the label slots then stay null and
        // refreshIcons passes over them.
        if (layout.levelLabelInset >= 0) {
            engine::Ref<engine::Label> level = makeLabel(LEVEL_FONT_SIZE, engine::Color3B::white());
            // Hung by its bottom-right corner, so a longer number grows to the left and stays
            // inside the icon's corner.
            level->setAnchorPoint({1, 0});
            level->setPosition(size.width - layout.levelLabelInset, layout.levelLabelInset);
            level->enableOutline({0, 0, 0, 255}, 1);
            sprite->addChild(level);
            levelLabels_[icon.item] = level;
        }
        engine::Ref<engine::Sprite> lock =
            makeSprite(ResourceList::getInstance()->iconLocked(), {size.width / 2, size.height / 2});
        sprite->addChild(lock);
        lockIcons_[icon.item] = lock;
        iconBox_->addChild(sprite);
        icons_[icon.item] = sprite;
    }
    if (!layout.pointerUnderIcons) iconBox_->addChild(iconPointer_);
}

void BaseUpgradeLayer::buildInformationBox(engine::Vec2 at, std::function<void()> equip) {
    const UpgradePageLayout& layout = look_->layout;
    const UpgradePageColours& colour = look_->colours;
    informationBox_ = makeSprite(art(look_->art.informationBox), at);
    nameLabel_ = makeTextArea(NAME_FONT_SIZE, colour.itemName, layout.textWidth, layout.name);
    descLabel_ = makeTextArea(TEXT_FONT_SIZE, colour.itemDesc, layout.textWidth, layout.desc);
    descDetailLabel_ = makeTextArea(TEXT_FONT_SIZE, colour.itemDescDetails, layout.textWidth, layout.detail);
    // The coin is a placeholder for the first frame; reload replaces it with what getCurrency
    // returns.
    currencyIcon_ = makeSprite(art(look_->art.priceCoin), layout.currency);
    priceLabel_ = makeLabel(TEXT_FONT_SIZE, colour.itemPrice);
    priceLabel_->setHorizontalAlignment(engine::TextHAlignment::Center);
    priceLabel_->setLineHeight(PRICE_LINE_HEIGHT);
    priceLabel_->setPosition(layout.price + engine::Vec2(PRICE_BESIDE_SYMBOL, 0));
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             nameLabel_.get(), descLabel_.get(), descDetailLabel_.get(), currencyIcon_.get(), priceLabel_.get()}) {
        informationBox_->addChild(node);
    }

    ResourceList* list = ResourceList::getInstance();
    // The look names a ResourceList getter, and indexes 0, 1 and 2 fetch the button's three
    // pictures. The wrapper drops the menu item, so handlers take no argument.
    const auto button = [list](UpgradePageArt::ButtonFrame frame, std::function<void()> press) {
        return MenuItemSpriteWithZoom::create(engine::Sprite::createWithSpriteFrame((list->*frame)(0)),
                                              engine::Sprite::createWithSpriteFrame((list->*frame)(1)),
                                              engine::Sprite::createWithSpriteFrame((list->*frame)(2)),
                                              [press = std::move(press)](engine::MenuItem*) { press(); });
    };
    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    buyButton_ = button(look_->art.buyButton, [this] { buy(); });
    buyButton_->setPosition(layout.buyButton);
    menu_->addItem(buyButton_);
    // Needs both a picture and a handler. Otherwise equipButton_ stays null, which is why reload
    // tests it before each use.
    if (look_->art.equipButton && equip) {
        equipButton_ = button(look_->art.equipButton, std::move(equip));
        equipButton_->setPosition(layout.equipButton);
        menu_->addItem(equipButton_);
    }
    informationBox_->addChild(menu_);
}

void BaseUpgradeLayer::keepBoxesClearOfSides(engine::Size window) {
    // A box wider than the room between the arrows is drawn smaller about its middle; its icons go with it, and
    // taps still find them, as they are looked for in the box's own space.
    const float room = window.width - 2 * SIDE_CLEARANCE;
    for (engine::Sprite* box : {iconBox_.get(), informationBox_.get()}) {
        const float boxWidth = box->getContentSize().width;
        // A window 320 wide leaves a room of 268, so a box 335 wide is drawn at 0.8.
        if (boxWidth > room) box->setScale(room / boxWidth);
    }
    // Measured after the scaling above, so these are the sizes as drawn.
    const engine::Rect icons = iconBox_->getBoundingBox(), information = informationBox_->getBoundingBox();
    const float left = std::min(icons.minX(), information.minX());
    const float right = std::max(icons.maxX(), information.maxX());
    // Both boxes move by one shift, which keeps the gap between them. One correction is enough: as
    // the pair fits the room, bringing one side to its clearance cannot push the other past its
    // own. A left edge at 10 gives a shift of 16.
    if (right - left <= room) {
        float shift = 0;
        if (left < SIDE_CLEARANCE) {
            shift = SIDE_CLEARANCE - left;
        } else if (right > window.width - SIDE_CLEARANCE) {
            shift = window.width - SIDE_CLEARANCE - right;
        }
        for (engine::Sprite* box : {iconBox_.get(), informationBox_.get()}) {
            box->setPosition(box->getPosition() + engine::Vec2(shift, 0));
        }
        return;
    }
    // Together they are too wide: each box keeps clear of what stands beside it at its own height, the arrows or
    // only the walls, and moves no further from its place than that asks.
    const float arrowsLow = window.height / 2 - ARROW_HALF_HEIGHT, arrowsHigh = window.height / 2 + ARROW_HALF_HEIGHT;
    for (engine::Sprite* box : {iconBox_.get(), informationBox_.get()}) {
        const engine::Rect drawn = box->getBoundingBox();
        // True when the box's height overlaps the band of 32 points about the screen's middle;
        // merely touching its edge does not count.
        const bool besideArrows = drawn.maxY() > arrowsLow && drawn.minY() < arrowsHigh;
        const float clearance = besideArrows ? SIDE_CLEARANCE : WALL_CLEARANCE;
        // Starts from the shift that would centre the pair, then limits it for this box. With a
        // window 400 wide and the pair reaching from 10 to 430 that is -20; a box beside the
        // arrows whose left edge is at 10 needs +16 instead, and gets it.
        float shift = (window.width - left - right) / 2;
        shift = std::max(shift, clearance - drawn.minX());
        // The two limits cannot contradict each other, because no box is wider than the room once
        // scaled, and the room beside the walls is larger still.
        shift = std::min(shift, window.width - clearance - drawn.maxX());
        box->setPosition(box->getPosition() + engine::Vec2(shift, 0));
    }
}

engine::SpriteFrame* BaseUpgradeLayer::art(UpgradePageArt::Frame frame) const {
    // The look holds pointers to ResourceList getters, so the frame is fetched anew at each call.
    return (ResourceList::getInstance()->*frame)();
}

// ---- Refreshing --------------------------------------------------------------------------------------------------

void BaseUpgradeLayer::reload() {
    const int sel = selectedItem_;
    // The queries run in this order, and the colours the detail and the price set stay on their labels.
    nameLabel_->setString(getName());
    descLabel_->setString(getDesc());
    descDetailLabel_->setString(getDescDetail());
    currencyIcon_->setSpriteFrame(getCurrency());
    // Asked for even when the item is locked or maxed and the number goes unused, because the
    // query may also set the tag's colour. The price is shown rounded to a whole number.
    const std::string price = fmt::format("{:.0f}", getPrice());

    // The order of the tests matters: locked wins over maxed, and the price is shown only when
    // neither holds.
    if (!isUnlocked(sel)) {
        priceLabel_->setString(LOCKED_PRICE);
        buyButton_->setEnabled(false);
        if (equipButton_) equipButton_->setEnabled(false);
    } else if (isLevelMaxed(sel)) {
        // Nothing is left to buy, so nothing is refused: the tag reads in the price's colour.
        priceLabel_->setString(MAXED_PRICE);
        // Must follow getPrice, which may have left the tag in the disabled colour through
        // colouredPrice.
        priceLabel_->setColor(colours().itemPrice);
        buyButton_->setEnabled(false);
        if (equipButton_) equipButton_->setEnabled(true);
    } else {
        priceLabel_->setString(price);
        // Follows isAvailable, not the player's purse: with too little money the button can still
        // be pressed, and pay() answers with the refusal sound.
        buyButton_->setEnabled(isAvailable(sel));
        if (equipButton_) equipButton_->setEnabled(isBought(sel));
    }
    refreshIcons();
}

void BaseUpgradeLayer::refreshIcons() {
    for (int item = 0; item < getItemCount(); ++item) {
        if (!icons_[item]) continue;
        const bool bought = isBought(item);
        // The colour multiplies the picture, so black turns a locked item into a silhouette.
        icons_[item]->setColor(isUnlocked(item) ? engine::Color3B::white() : engine::Color3B::black());
        // Separate from the tint above: an item can be unlocked, and so drawn in full colour, yet
        // carry the lock because it is neither available nor bought.
        lockIcons_[item]->setVisible(!isAvailable(item) && !bought);
        if (engine::Label* level = levelLabels_[item].get()) {
            level->setString(fmt::format("{}", getUpgradeLevel(item)));
            level->setVisible(bought);
        }
    }
    // A selection out of range or on an empty slot leaves the pointer where it was.
    if (selectedItem_ >= 0 && selectedItem_ < getItemCount() && icons_[selectedItem_]) {
        iconPointer_->setPosition(icons_[selectedItem_]->getPosition() + look_->layout.pointerOffset);
    }
}

// ---- Choosing and buying -----------------------------------------------------------------------------------------

void BaseUpgradeLayer::selectItem(int item) {
    // Set first, as reload reads it. Tapping the item already selected is not filtered out: it
    // reloads, pops and clicks again.
    selectedItem_ = item;
    reload();
    pop_button(iconPointer_, POP_PEAK, 1.0f, POP_TIME);
    playClick();
}

void BaseUpgradeLayer::buy() {
    // A refusal has already made its sound in pay(), and nothing is reloaded or saved.
    if (!pay()) return;
    playSound(ResourceList::getInstance()->buttonUpgrade());
    // After the payment, so that the level, price and locks show the new state; the pop comes
    // last, on the refreshed icon.
    reload();
    PlayerState::getInstance()->saveGame();
    popSelected();
}

bool BaseUpgradeLayer::pay() {
    engine::Ref<Buyable> item = getObject(selectedItem_);
    PlayerState* player = PlayerState::getInstance();
    // Covers both a subclass that has no object for the selection and a player who cannot buy it;
    // the null test must stay first, since the item is handed on to canBuyItem.
    if (!item || !player->canBuyItem(item)) {
        playDisabledClick();
        return false;
    }
    player->addNewItem(item);
    return true;
}

void BaseUpgradeLayer::popSelected() {
    // The same test as in refreshIcons; the pointer pops even when there is no icon to pop.
    if (selectedItem_ >= 0 && selectedItem_ < getItemCount() && icons_[selectedItem_]) {
        pop_button(icons_[selectedItem_], POP_PEAK, 1.0f, POP_TIME);
    }
    pop_button(iconPointer_, POP_PEAK, 1.0f, POP_TIME);
}

// Any value other than CURRENCY_GEM gets the coin.
engine::SpriteFrame* BaseUpgradeLayer::currencyFrame(int currency) const {
    return art(currency == CURRENCY_GEM ? look_->art.priceGem : look_->art.priceCoin);
}

// Returns the price and, as a side effect, colours the tag: the normal colour needs an item that
// is available and that the player can buy. An unavailable item is never put to canBuyItem.
float BaseUpgradeLayer::colouredPrice(const Buyable& item, bool available) {
    const bool payable = available && PlayerState::getInstance()->canBuyItem(&item);
    priceLabel_->setColor(payable ? colours().itemPrice : colours().disabledItem);
    return item.getPrice();
}

// ---- The scene's grant -------------------------------------------------------------------------------------------

void BaseUpgradeLayer::enableMenu(bool on) {
    // Grant and hold are kept apart so that either can change without losing the other: ending a
    // hold on a page with no grant leaves its buttons off, and a grant given during a hold takes
    // effect when the hold ends.
    menuGranted_ = on;
    applyMenuState();
}

void BaseUpgradeLayer::holdMenu(bool held) {
    menuHeld_ = held;
    applyMenuState();
}

void BaseUpgradeLayer::applyMenuState() {
    // Touches follow the grant alone: a page whose picker shows still takes the taps that close it.
    if (menu_) menu_->setEnabled(menuGranted_ && !menuHeld_);
}

// Takes the page's window in the layer's coordinates. The clip in visit moves by the full distance
// while the pictures move by their ratios, so the window slides across nearly still scenery.
// Before initPage only the rectangle is stored.
void BaseUpgradeLayer::setMaskingRect(const engine::Rect& rect) {
    maskingRect_ = rect;
    if (parallaxNode_) parallaxNode_->setPosition(rect.origin);
}

// ---- Touches and drawing -----------------------------------------------------------------------------------------

void BaseUpgradeLayer::onEnter() {
    engine::Layer::onEnter();
    // Not swallowed: the pager in front watches every touch, and the HUD's and the page's menus take theirs first.
    touch_.attach(this, false,
                  {[this](engine::Touch* touch) { return touchBegan(touch); }, [](engine::Touch*) {},
                   [this](engine::Touch* touch) { touchEnded(touch); }, [](engine::Touch*) {}});
}

void BaseUpgradeLayer::onExit() {
    // The callbacks hold a bare pointer to this layer, so listening stops before the layer leaves
    // the scene; onEnter attaches them again.
    touch_.detach();
    engine::Layer::onExit();
}

bool BaseUpgradeLayer::touchBegan(engine::Touch*) { return menuGranted_; }

// The choice is made where the finger lifts, wherever it went down. A release off the icons
// changes nothing.
void BaseUpgradeLayer::touchEnded(engine::Touch* touch) {
    const int item = iconAt(touch->getLocation());
    if (item >= 0) selectItem(item);
}

int BaseUpgradeLayer::iconAt(engine::Vec2 location) const {
    if (!iconBox_) return -1;
    // Converting into the box's own space undoes its shift, scale and parallax at once, and the
    // icons' bounding boxes are in that same space because they are its children.
    const engine::Vec2 inBox = iconBox_->convertToNodeSpace(location);
    // Where icons overlap, the lowest item number wins.
    for (int item = 0; item < getItemCount(); ++item) {
        if (icons_[item] && icons_[item]->getBoundingBox().containsPoint(inBox)) return item;
    }
    return -1;
}

void BaseUpgradeLayer::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
                             bool parentTransformChanged) {
    // Returns before the clip is pushed, so that pushes and pops stay paired.
    if (!isVisible()) return;
    const engine::Rect& m = maskingRect_;
    // The inset narrows the sides alone: a window 480 wide at x 0 draws from 2 to 478, at its full
    // height.
    renderer.pushClip(engine::Rect(m.origin.x + CLIP_INSET, m.origin.y, m.size.width - 2 * CLIP_INSET, m.size.height));
    engine::Layer::visit(renderer, parentTransform, parentTransformChanged);
    renderer.popClip();
}
