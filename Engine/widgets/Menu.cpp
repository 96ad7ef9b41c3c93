#include "Engine/widgets/Menu.h"

#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/WidgetTouch.h"

namespace engine {

Ref<Menu> Menu::create() { return createWithItems({}); }

Ref<Menu> Menu::createWithItems(const std::vector<Ref<MenuItem>>& items) {
    Ref<Menu> menu = make<Menu>();
    return menu->initWithItems(items) ? menu : nullptr;
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<Ref<MenuItem>>& items) {
    if (!Layer::init()) return false;
    const Size window = Director::getInstance()->getWinSize();
    setPosition(window.width / 2, window.height / 2);
    setCascadeOpacityEnabled(true);
    for (const auto& item : items)
        if (item) addChild(item);
    return true;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A disabled menu lets go of a press under way, so its button does not stay pressed.
    if (!enabled_ && trackedTouch_) touchCancelled(trackedTouch_);
}

void Menu::onEnter() {
    Layer::onEnter();
    touch_.attach(this, true,
                  {[this](Touch* touch) { return touchBegan(touch); }, [this](Touch* touch) { touchMoved(touch); },
                   [this](Touch* touch) { touchEnded(touch); }, [this](Touch* touch) { touchCancelled(touch); }});
}

void Menu::onExit() {
    if (trackedTouch_) touchCancelled(trackedTouch_);
    touch_.detach();
    Layer::onExit();
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    sortChildrenIfNeeded();
    const auto& children = getChildren();
    // Front-most first: the last drawn is on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Vec2 local = item->convertToNodeSpace(touch->getLocation());
        if (Rect({}, item->getContentSize()).containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem_.get()) return;
    // Held across the calls: an item's own reaction may take it out of the menu.
    Ref<MenuItem> previous = std::move(selectedItem_);
    selectedItem_ = item;
    if (previous) previous->unselected();
    if (selectedItem_) selectedItem_->selected();
}

bool Menu::touchBegan(Touch* touch) {
    if (trackedTouch_ || !enabled_ || !isShownUpTheTree(this)) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    trackedTouch_ = touch;
    select(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    select(itemForTouch(touch));
}

void Menu::touchEnded(Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    Ref<Menu> self(this);
    // Where the finger lifts decides, in case it moved since the last report.
    Ref<MenuItem> item = selectedItem_ ? itemForTouch(touch) : nullptr;
    trackedTouch_.reset();
    select(nullptr);
    // Only a menu still enabled and on show acts: one that was turned off under the finger does nothing.
    if (item && enabled_ && isShownUpTheTree(this)) item->activate();
}

void Menu::touchCancelled(Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    Ref<Menu> self(this);
    trackedTouch_.reset();
    select(nullptr);
}

}  // namespace engine
