/*
 * Shows a text node as a button, with a press zoom and a colour for each enabled state. The zoom
 * runs as one tagged action that works from restingScale_, and the enabled colour is stored apart
 * from the one shown, so it can be put back.
 */
#include "Engine/actions/Action.h"
#include "Engine/widgets/MenuItem.h"

namespace engine {

namespace {

// The press zoom of text items.
constexpr int kZoomActionTag = 0xC0C1;
constexpr float kZoomScale = 1.2f;
constexpr float kZoomSeconds = 0.1f;

}  // namespace

Ref<MenuItemLabel> MenuItemLabel::create(Ref<Node> label, Callback callback) {
    Ref<MenuItemLabel> item = make<MenuItemLabel>();
    return item->initWithLabel(std::move(label), std::move(callback)) ? item : nullptr;
}

bool MenuItemLabel::initWithLabel(Ref<Node> label, Callback callback) {
    if (!label || !initWithCallback(std::move(callback))) return false;
    setCascadeColorEnabled(true);
    setLabel(std::move(label));
    return true;
}

void MenuItemLabel::setLabel(Ref<Node> label) {
    if (label_) removeChild(label_, true);
    label_ = std::move(label);
    if (!label_) return;
    label_->setAnchorPoint({0, 0});
    label_->setPosition(0, 0);
    addChild(label_);
    refreshSize();
}

void MenuItemLabel::refreshSize() {
    if (label_) setContentSize(label_->getContentSize());
}

void MenuItemLabel::activate() {
    if (!isEnabled()) return;
    // A tap ends the zoom at once, so the callback sees the item at rest.
    stopActionByTag(kZoomActionTag);
    setScale(restingScale_);
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    MenuItem::selected();
    // A zoom still running means the current scale is in between, so the stored one stays. Pressed
    // again at 1.1 on the way back to 1, the item aims for 1.2, not 1.32.
    if (getActionByTag(kZoomActionTag))
        stopActionByTag(kZoomActionTag);
    else
        restingScale_ = getScale();
    runAction(tagged(scaleTo(kZoomSeconds, restingScale_ * kZoomScale), kZoomActionTag));
}

void MenuItemLabel::unselected() {
    if (!isEnabled()) return;
    MenuItem::unselected();
    stopActionByTag(kZoomActionTag);
    runAction(tagged(scaleTo(kZoomSeconds, restingScale_), kZoomActionTag));
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    MenuItem::setEnabled(enabled);
    // Node's own setter is called because this class's setColor would store the grey as the
    // enabled colour.
    Node::setColor(enabled ? enabledColor_ : disabledColor_);
}

void MenuItemLabel::setColor(Color3B color) {
    // Kept even while disabled, and shown once the item is enabled again.
    enabledColor_ = color;
    if (isEnabled()) Node::setColor(color);
}

}  // namespace engine
