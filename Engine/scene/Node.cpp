#include "Engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/actions/Action.h"
#include "Engine/actions/ActionManager.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"

namespace engine {
namespace {

// Ties between equal z orders go to the node added (or reordered) first.
unsigned nextOrderOfArrival = 1;

uint8_t scaleByte(uint8_t value, uint8_t by) { return uint8_t((unsigned(value) * unsigned(by) + 127) / 255); }

// Starting work makes the director when there is none yet. Stopping and asking do not: while the director is
// torn down its services go one by one, and a destructor may still remove nodes.
ActionManager* actions() { return Director::getInstance()->getActionManager(); }
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionsIfAny() {
    Director* director = Director::peekInstance();
    return director ? director->getActionManager() : nullptr;
}
Scheduler* schedulerIfAny() {
    Director* director = Director::peekInstance();
    return director ? director->getScheduler() : nullptr;
}

}  // namespace

Ref<Node> Node::create() { return engine::create<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Whatever still refers to this node by plain pointer lets go of it here. While the director is being torn
    // down its services go one by one, so each is asked for separately.
    if (Director* director = Director::peekInstance()) {
        if (ActionManager* manager = director->getActionManager()) manager->forgetTarget(this);
        if (Scheduler* s = director->getScheduler()) s->unscheduleAllForTarget(this);
        if (EventDispatcher* dispatcher = director->getEventDispatcher())
            dispatcher->removeEventListenersForTarget(this);
    }
    // Children are orphaned before any of them goes, so that a child's destructor which removes a sibling finds
    // no parent to change.
    std::vector<Ref<Node>> doomed = std::move(children_);
    children_.clear();
    for (const Ref<Node>& child : doomed) child->parent_ = nullptr;
}

bool Node::init() { return true; }

// ---- Tree ---------------------------------------------------------------------------------------------------------

void Node::addChild(Ref<Node> child) {
    if (child) addChild(child, child->localZ_, child->tag_);
}

void Node::addChild(Ref<Node> child, int localZOrder) {
    if (child) addChild(child, localZOrder, child->tag_);
}

void Node::addChild(Ref<Node> child, int localZOrder, int tag) {
    ENGINE_ASSERT(child, "addChild: the child is null");
    if (!child) return;
    ENGINE_ASSERT(!child->parent_, "addChild: the child already has a parent");
    if (child->parent_) return;
    for (const Node* n = this; n; n = n->parent_) {
        ENGINE_ASSERT(n != child.get(), "addChild: a node cannot hold itself or its ancestor");
        if (n == child.get()) return;
    }
    Node* added = child.get();
    insertChild(std::move(child), localZOrder, tag);
    if (cascadeColor_) added->updateDisplayedColor(displayedColor_);
    if (cascadeOpacity_) added->updateDisplayedOpacity(displayedOpacity_);
    // A node added while its parent is on stage enters at once, even from inside the parent's own entering. It
    // hears that the transition has finished now, or with its parent when the parent is still in a fade.
    if (running_ && !added->running_) {
        added->onEnter();
        if (transitionFinished_) added->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Ref<Node> child, int z, int tag) {
    child->parent_ = this;
    child->localZ_ = z;
    child->tag_ = tag;
    child->orderOfArrival_ = nextOrderOfArrival++;
    // The newest arrival goes after every sibling of the same or a lower z.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int zOrder, const Ref<Node>& sibling) { return zOrder < sibling->localZ_; });
    children_.insert(at, std::move(child));
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const Ref<Node>& c) { return c == child; });
    if (it != children_.end()) detachChild(size_t(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Ref<Node>> leaving = std::move(children_);
    children_.clear();
    for (const Ref<Node>& child : leaving) child->finishDetach(cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    // The child is held here until the end, so that its destructor (and whatever that removes) runs after this
    // node's child list is whole again.
    Ref<Node> child = std::move(children_[index]);
    children_.erase(children_.begin() + std::ptrdiff_t(index));
    child->finishDetach(cleanup);
}

void Node::finishDetach(bool cleanup) {
    if (running_) {
        onExitTransitionDidStart();
        onExit();
    }
    if (cleanup) this->cleanup();
    parent_ = nullptr;
    updateDisplayedColor(Color3B::white());
    updateDisplayedOpacity(255);
}

Node* Node::getChildByTag(int tag) const {
    for (const Ref<Node>& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const Ref<Node>& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::reorderChild(Node* child, int localZOrder) {
    // The children stay sorted by z, then by arrival, so the child is looked for among the siblings of its z only,
    // and moved across the siblings between its old place and its new one only: a crowd that changes depth every
    // frame costs no more than it moves.
    const auto zBelow = [](const Ref<Node>& sibling, int z) { return sibling->localZ_ < z; };
    const auto zAbove = [](int z, const Ref<Node>& sibling) { return z < sibling->localZ_; };
    if (!child || child->parent_ != this) return;
    const auto first = std::lower_bound(children_.begin(), children_.end(), child->localZ_, zBelow);
    const auto last = std::upper_bound(first, children_.end(), child->localZ_, zAbove);
    const auto it = std::find_if(first, last, [child](const Ref<Node>& c) { return c == child; });
    if (it == last) return;
    // The newest arrival goes after every sibling of the same or a lower z.
    child->orderOfArrival_ = nextOrderOfArrival++;
    if (localZOrder >= child->localZ_) {
        std::rotate(it, it + 1, std::upper_bound(it + 1, children_.end(), localZOrder, zAbove));
    } else {
        std::rotate(std::upper_bound(children_.begin(), it, localZOrder, zAbove), it, it + 1);
    }
    child->localZ_ = localZOrder;
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZ_ = z;
    }
}

// ---- Placement ----------------------------------------------------------------------------------------------------

void Node::markTransformDirty() {
    transformDirty_ = true;
    transformChanged();
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) { setScale(sx, scaleY_); }

void Node::setScaleY(float sy) { setScale(scaleX_, sy); }

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setVisible(bool visible) { visible_ = visible; }

// ---- Colour and opacity -------------------------------------------------------------------------------------------

Color3B Node::parentDisplayedColor() const {
    return parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white();
}

uint8_t Node::parentDisplayedOpacity() const {
    return parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : uint8_t(255);
}

void Node::setColor(Color3B color) {
    color_ = color;
    updateDisplayedColor(parentDisplayedColor());
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    for (const Ref<Node>& child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::white());
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    for (const Ref<Node>& child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::updateDisplayedColor(Color3B parentColor) {
    displayedColor_ = {scaleByte(color_.r, parentColor.r), scaleByte(color_.g, parentColor.g),
                       scaleByte(color_.b, parentColor.b)};
    displayedColorChanged();
    if (cascadeColor_) {
        for (const Ref<Node>& child : children_) child->updateDisplayedColor(displayedColor_);
    }
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = scaleByte(opacity_, parentOpacity);
    displayedColorChanged();
    if (cascadeOpacity_) {
        for (const Ref<Node>& child : children_) child->updateDisplayedOpacity(displayedOpacity_);
    }
}

// ---- Coordinates --------------------------------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // Clockwise rotation: x' = x·cos + y·sin, y' = −x·sin + y·cos, after scaling about the anchor.
    float radians = rotation_ * std::numbers::pi_v<float> / 180;
    float cosine = std::cos(radians), sine = std::sin(radians);
    AffineTransform t;
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = ignoreAnchor_ ? position_ + anchor : position_;
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    transform_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

// ---- Life on stage ------------------------------------------------------------------------------------------------
// The walks below go over a copy of the child list: a child's hook may add or remove siblings. A child that has
// left meanwhile is skipped, and one that has already entered (added from inside a hook) is not entered again.

void Node::onEnter() {
    running_ = true;
    resume();
    std::vector<Ref<Node>> children = children_;
    for (const Ref<Node>& child : children) {
        if (!running_) break;  // a child's entering took this node off the stage again
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    std::vector<Ref<Node>> children = children_;
    for (const Ref<Node>& child : children) {
        if (!running_) break;
        if (child->parent_ == this && child->running_ && !child->transitionFinished_) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Ref<Node>> children = children_;
    for (const Ref<Node>& child : children) {
        if (child->parent_ == this && child->running_) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    std::vector<Ref<Node>> children = children_;
    for (const Ref<Node>& child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
    transitionFinished_ = false;
    if (!runningOffStage_) {
        pause();
        running_ = false;
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Ref<Node>> children = children_;
    for (const Ref<Node>& child : children) {
        if (child->parent_ == this) child->cleanup();
    }
}

void Node::setRunningOffStage() {
    runningOffStage_ = true;
    running_ = true;
    resume();
}

// ---- Actions ------------------------------------------------------------------------------------------------------

Action* Node::runAction(Ref<Action> action) {
    ENGINE_ASSERT(action, "runAction: the action is null");
    if (!action) return nullptr;
    Action* running = action.get();
    if (ActionManager* m = actions()) m->addAction(std::move(action), this, !running_);
    return running;
}

void Node::stopAction(Action* action) {
    if (ActionManager* m = actionsIfAny()) m->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (ActionManager* m = actionsIfAny()) m->removeActionByTag(tag, this);
}

void Node::stopAllActions() {
    if (ActionManager* m = actionsIfAny()) m->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
    ActionManager* m = actionsIfAny();
    return m ? m->getActionByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    ActionManager* m = actionsIfAny();
    return m ? m->getNumberOfRunningActionsInTarget(this) : 0;
}

// ---- Scheduling ---------------------------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    Scheduler* s = scheduler();
    if (!s) return;
    s->scheduleUpdate(this);
    if (!running_) s->pauseTarget(this);
}

void Node::unscheduleUpdate() {
    if (Scheduler* s = schedulerIfAny()) s->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval, int repeat, float delay) {
    if (Scheduler* s = scheduler()) s->schedule(std::move(fn), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    schedule(std::move(fn), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    if (Scheduler* s = schedulerIfAny()) s->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    Scheduler* s = schedulerIfAny();
    return s && s->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    if (Scheduler* s = schedulerIfAny()) s->unscheduleAllForTarget(this);
}

void Node::pause() {
    if (ActionManager* m = actionsIfAny()) m->pauseTarget(this);
    if (Scheduler* s = schedulerIfAny()) s->pauseTarget(this);
}

void Node::resume() {
    if (ActionManager* m = actionsIfAny()) m->resumeTarget(this);
    if (Scheduler* s = schedulerIfAny()) s->resumeTarget(this);
}

// ---- Drawing ------------------------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentTransformChanged) {
    if (!visible_) return;
    AffineTransform world = parentTransform * getNodeToParentTransform();
    // By index, with each child held while it draws: drawing is not meant to change the tree, but must survive it.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) {
        Ref<Node> child = children_[i];
        child->visit(renderer, world, parentTransformChanged);
    }
    draw(renderer, world);
    for (; i < children_.size(); ++i) {
        Ref<Node> child = children_[i];
        child->visit(renderer, world, parentTransformChanged);
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
