#pragma once
// The scene graph's node: a place in the tree with a transform, colour, actions and scheduled callbacks.

#include <functional>
#include <string>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

namespace engine {

class Action;
class Renderer;
class Scene;

/// Anything placed in the scene graph. A child is placed from its parent's lower-left content corner; children
/// draw by z, then in the order added, and negative z draws behind the parent. Rotation is clockwise degrees.
/// Actions wait until the node is on stage. Changing the tree from a callback in mid-walk is safe.
class Node : public RefCounted {
public:
    /// Tag of a node or action that has none.
    static constexpr int INVALID_TAG = -1;

    static Ref<Node> create();
    Node();
    ~Node() override;
    /// The initialiser that subclasses extend; returns whether the node can be used.
    virtual bool init();

    // ---- Tree -------------------------------------------------------------------------------------------------
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int localZOrder);
    void addChild(Ref<Node> child, int localZOrder, int tag);
    /// Takes this node out of its parent. With clean-up, its and its children's actions and callbacks stop.
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    /// The scene this node stands in, or null.
    Scene* getScene() const;
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    // ---- Placement --------------------------------------------------------------------------------------------
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    /// Anchor as a fraction of the content size; (0.5, 0.5) for sprites, (0, 0) for plain nodes.
    virtual void setAnchorPoint(Vec2 anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    /// When set, the node is placed by its lower-left corner whatever its anchor (scenes and layers).
    void setIgnoreAnchorPointForPosition(bool ignore);
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// Clockwise degrees.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // ---- Colour and opacity -----------------------------------------------------------------------------------
    virtual void setColor(Color3B color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    /// Whether this node's colour and opacity pass down to its children (off by default).
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    // ---- Coordinates ------------------------------------------------------------------------------------------
    /// From this node's space to its parent's.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    /// The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // ---- Life on stage ----------------------------------------------------------------------------------------
    /// Called when the node, or an ancestor, joins the running scene. Overrides call the base first.
    virtual void onEnter();
    /// Called when the scene's enter transition has finished (at once when there is none).
    virtual void onEnterTransitionDidFinish();
    /// Called when the scene starts to leave in a transition.
    virtual void onExitTransitionDidStart();
    /// Called when the node leaves the stage. Overrides call the base last.
    virtual void onExit();
    /// Stops this node's actions and scheduled callbacks, and its children's.
    virtual void cleanup();
    /// Whether the node is on stage, or was marked running by hand.
    bool isRunning() const { return running_; }
    /// Lets a node that is never added to a scene run actions and callbacks (singletons, controllers).
    void setRunningOffStage();

    // ---- Actions ----------------------------------------------------------------------------------------------
    /// Runs an action on this node and returns it.
    Action* runAction(Ref<Action> action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- Scheduling (on the scheduler's scaled time) ----------------------------------------------------------
    /// Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Called every frame once scheduleUpdate is on.
    virtual void update(float dt);
    /// Calls fn(dt) every `interval` seconds (0: every frame), `repeat` more times after the first
    /// (negative: forever), first after `delay`. A later schedule under the same key replaces it.
    void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0, int repeat = -1,
                  float delay = 0);
    /// Calls fn once after `delay` seconds.
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Pauses or resumes this node's actions and scheduled callbacks.
    virtual void pause();
    virtual void resume();

    // ---- Drawing ----------------------------------------------------------------------------------------------
    /// Draws this node and its children with the parent's transform; skipped when invisible.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentTransformChanged);
    /// Draws this node's own content, in node space mapped by `transform`. The base draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& transform);

    // ---- Colour passing, for subclasses -----------------------------------------------------------------------
    virtual void updateDisplayedColor(Color3B parentColor);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

protected:
    /// Called when the displayed colour or opacity has changed (sprites refresh their vertex colours).
    virtual void displayedColorChanged() {}
    /// Called when the transform has changed.
    virtual void transformChanged() {}
    /// Children are kept in drawing order as they are added and reordered, so there is nothing left to sort.
    void sortChildrenIfNeeded() {}

private:
    friend class Scene;
    void insertChild(Ref<Node> child, int z, int tag);
    void detachChild(size_t index, bool cleanup);
    /// Leaves the stage (when on it) and, with clean-up, stops; the node is already out of children_.
    void finishDetach(bool cleanup);
    void markTransformDirty();
    Color3B parentDisplayedColor() const;
    uint8_t parentDisplayedOpacity() const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int localZ_ = 0;
    unsigned orderOfArrival_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;

    Color3B color_, displayedColor_;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    bool cascadeColor_ = false, cascadeOpacity_ = false;

    bool running_ = false;
    bool transitionFinished_ = false;  ///< heard onEnterTransitionDidFinish since it last entered
    bool runningOffStage_ = false;
};

}  // namespace engine
