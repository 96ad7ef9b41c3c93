#include "Engine/widgets/MenuItem.h"

namespace engine {

Ref<MenuItem> MenuItem::create(Callback callback) {
    Ref<MenuItem> item = make<MenuItem>();
    return item->initWithCallback(std::move(callback)) ? item : nullptr;
}

bool MenuItem::init() { return initWithCallback({}); }

bool MenuItem::initWithCallback(Callback callback) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item, or replace its own callback: both stay whole until it returns.
    Ref<MenuItem> self(this);
    Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

}  // namespace engine
