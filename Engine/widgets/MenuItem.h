#pragma once
// Buttons of a menu: an item with a callback, and the kinds that show pictures or text.

#include <functional>
#include <string>

#include "Engine/scene/Node.h"

namespace engine {

/// A button in a Menu. The menu calls selected() on touch down inside it, unselected() when the finger leaves
/// or lifts, and activate() on release inside it; a game subclass overrides these to add its own touch (a zoom,
/// a sound). A disabled item is never selected nor activated. Items pass their opacity on to their children.
class MenuItem : public Node {
public:
    /// Receives the item that was tapped.
    using Callback = std::function<void(MenuItem* sender)>;

    /// An item with no size or picture of its own; without a callback a tap does nothing.
    static Ref<MenuItem> create(Callback callback = {});
    bool init() override;
    bool initWithCallback(Callback callback);

    /// Runs the callback, when enabled.
    virtual void activate();
    /// The finger came down on, or back onto, the item.
    virtual void selected();
    /// The finger left the item, lifted or was cancelled.
    virtual void unselected();
    /// A disabled item is skipped by its menu's touches.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Whether a finger is on the item now.
    bool isSelected() const { return selected_; }
    /// Replaces the callback; safe from inside the callback itself.
    void setCallback(Callback callback) { callback_ = std::move(callback); }

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// An item shown by up to three picture nodes: normal, selected (pressed) and disabled. A missing selected or
/// disabled picture falls back to the normal one. The item takes the normal picture's size.
class MenuItemSprite : public MenuItem {
public:
    /// Null when the normal picture is null.
    static Ref<MenuItemSprite> create(Ref<Node> normal, Ref<Node> selected, Callback callback);
    static Ref<MenuItemSprite> create(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Callback callback);
    /// Refuses a null normal picture.
    virtual bool initWithNormalSprite(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Callback callback);

    /// Each picture becomes a child placed at the item's lower-left corner; the old one is removed.
    void setNormalImage(Ref<Node> image);
    void setSelectedImage(Ref<Node> image);
    void setDisabledImage(Ref<Node> image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Ref<Node>& slot, Ref<Node> image);
    /// Shows the one picture that fits the state.
    void updateImagesVisibility();

    Ref<Node> normal_, selected_, disabled_;
};

/// A sprite item made from image files or from sprite frame names.
class MenuItemImage : public MenuItemSprite {
public:
    /// From image files; an empty name leaves that picture out.
    static Ref<MenuItemImage> create(const std::string& normal, const std::string& selected, Callback callback);
    static Ref<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback);
    /// From frames of the sprite frame cache; an empty name leaves that picture out.
    static Ref<MenuItemImage> createWithFrameNames(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, Callback callback);
};

/// An item shown by a text node. It takes the label's size, grows to 1.2 while pressed and turns grey while
/// disabled. Colour set on the item reaches the label.
class MenuItemLabel : public MenuItem {
public:
    static Ref<MenuItemLabel> create(Ref<Node> label, Callback callback);
    /// A text item in the default font. A missing font is logged once by name; the item then shows nothing.
    static Ref<MenuItemLabel> createWithText(const std::string& text, Callback callback);
    /// The font of text items made from now on: a TrueType file name and a size in points.
    static void setDefaultFont(const std::string& fontFile, float size);
    /// Refuses a null label.
    virtual bool initWithLabel(Ref<Node> label, Callback callback);

    void setLabel(Ref<Node> label);
    Node* getLabel() const { return label_.get(); }
    /// Takes the label's size again, after its text has changed.
    void refreshSize();
    void setDisabledColor(Color3B color) { disabledColor_ = color; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(Color3B color) override;

private:
    Ref<Node> label_;
    Color3B enabledColor_ = Color3B::white();
    Color3B disabledColor_ = {126, 126, 126};
    float restingScale_ = 1;
};

}  // namespace engine
