#pragma once
// A menu: a layer of buttons that takes the touches landing on them.

#include <vector>

#include "Engine/scene/Scene.h"
#include "Engine/widgets/MenuItem.h"
#include "Engine/widgets/WidgetTouch.h"

namespace engine {

class Touch;

/// Holds menu items and routes touches to them. Its listener has scene-graph priority and swallows the touches it
/// takes, so a button in front is served before what lies behind it. A touch goes down on the front-most enabled,
/// visible item under it; a touch that misses every item passes on. A menu that is disabled, hidden or has a
/// hidden ancestor takes none. Window-sized, centred by default, and passes its opacity on to its items.
class Menu : public Layer {
public:
    static Ref<Menu> create();
    static Ref<Menu> createWithItems(const std::vector<Ref<MenuItem>>& items);
    /// Menu::create(a, b, c): a menu of the given items, in order.
    template <class... Items>
    static Ref<Menu> create(Ref<Items>... items) {
        return createWithItems({Ref<MenuItem>(items)...});
    }
    bool init() override;
    bool initWithItems(const std::vector<Ref<MenuItem>>& items);

    void addItem(Ref<MenuItem> item) { addChild(std::move(item)); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// The item under the finger now, or null.
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    void onEnter() override;
    void onExit() override;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    /// The front-most enabled, visible item under the touch, or null.
    MenuItem* itemForTouch(Touch* touch);
    void select(MenuItem* item);

    bool enabled_ = true;
    WidgetTouch touch_;
    Ref<Touch> trackedTouch_;
    Ref<MenuItem> selectedItem_;
};

}  // namespace engine
