/*
 * Scrolls a row of pages by moving the layer itself: page i sits at i strides, so the layer goes
 * to minus i strides to show it. A touch is first only held, becomes a drag once it passes the
 * threshold, and ends in finishDrag, which picks a page and hands it to moveToPage. That starts
 * two tagged actions, the springy move and a delayed report to the delegate. currentPage_ is the
 * target from the start of a move, while reportedPage_ is what the delegate last heard.
 */
#include "Engine/widgets/PagedScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Engine/actions/Action.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/WidgetTouch.h"

namespace engine {

namespace {

// Separate tags let a drag stop the move while a pending report still runs.
constexpr int kMoveActionTag = 0x5C01;
constexpr int kReportActionTag = 0x5C02;

/// The springy settle of a page: overshoots, then rings down onto the target (period 0.3 of the move).
class ElasticOut : public ActionInterval {
public:
    explicit ElasticOut(IntervalAction inner) : inner_(std::move(inner)) { initWithDuration(inner_->getDuration()); }
    Ref<Action> clone() const override {
        // The inner action is cloned too, so that two copies do not share one running move.
        return make<ElasticOut>(IntervalAction(static_cast<ActionInterval*>(inner_->clone().get())));
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        inner_->startWithTarget(target);
    }
    void stop() override {
        inner_->stop();
        ActionInterval::stop();
    }
    void update(float t) override { inner_->update(ease(t)); }

    static float ease(float t) {
        // The ends are exact because the curve is not: just before t = 1 it is still about 0.0005
        // off. In between, t = 0.15 gives about 1.35, an overshoot of a third of the way, and t =
        // 0.3 gives 0.875.
        if (t <= 0 || t >= 1) return std::clamp(t, 0.0f, 1.0f);
        constexpr float period = 0.3f;
        return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * std::numbers::pi_v<float> / period) + 1;
    }

private:
    IntervalAction inner_;
};

}  // namespace

Ref<PagedScrollLayer> PagedScrollLayer::create(std::vector<Ref<Layer>> pages, float widthOffset) {
    Ref<PagedScrollLayer> layer = make<PagedScrollLayer>();
    return layer->initWithLayers(std::move(pages), widthOffset) ? layer : nullptr;
}

bool PagedScrollLayer::initWithLayers(std::vector<Ref<Layer>> pages, float widthOffset) {
    // Nulls go first, so that indices, the page count and the dots match real pages, and a list of
    // nothing but nulls is refused as empty.
    std::erase(pages, nullptr);
    if (pages.empty() || !Layer::init()) return false;
    pages_ = std::move(pages);
    widthOffset_ = widthOffset;
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setPosition(float(i) * pageStride(), 0);
        addChild(pages_[i]);
    }
    return true;
}

float PagedScrollLayer::pageStride() const { return Director::getInstance()->getWinSize().width - widthOffset_; }

// With a window 480 wide and an offset of 80 the stride is 400, so page 2 puts the layer at x =
// -800. The height is kept as it is.
Vec2 PagedScrollLayer::positionForPage(int page) const { return {-float(page) * pageStride(), getPositionY()}; }

void PagedScrollLayer::moveToPage(int page) {
    // Set before the move runs, so a drag begun during the move counts from the target page. The
    // clamp relies on there being at least one page.
    currentPage_ = std::clamp(page, 0, getTotalScreens() - 1);
    stopActionByTag(kMoveActionTag);
    runAction(tagged(Ref<ActionInterval>(make<ElasticOut>(moveTo(kMoveDuration, positionForPage(currentPage_)))),
                     kMoveActionTag));
    // Only the newest move reports, and only a page the delegate has not been told of yet.
    stopActionByTag(kReportActionTag);
    runAction(tagged(sequence(delay(kReportDelay), call([this] {
                                  // Going from page 0 to 1 and back within the delay reports
                                  // nothing, as page 0 is what the delegate already knows.
                                  if (currentPage_ == reportedPage_) return;
                                  reportedPage_ = currentPage_;
                                  if (delegate_) delegate_->pageReached(this, currentPage_);
                              })),
                     kReportActionTag));
}

void PagedScrollLayer::selectPage(int page) {
    // Both pages are set together and a pending report is stopped, so the delegate hears nothing
    // of the jump.
    currentPage_ = reportedPage_ = std::clamp(page, 0, getTotalScreens() - 1);
    stopActionByTag(kMoveActionTag);
    stopActionByTag(kReportActionTag);
    setPosition(positionForPage(currentPage_));
}

void PagedScrollLayer::setDraggingEnabled(bool enabled) {
    draggingEnabled_ = enabled;
    if (!enabled && heldTouch_) touchCancelled(heldTouch_);
}

// ---- Touches ----------------------------------------------------------------------------------------------------

void PagedScrollLayer::onEnter() {
    Layer::onEnter();
    // Every touch is watched but none swallowed, so the pages' buttons still work until a drag begins.
    touch_.attach(this, false,
                  {[this](Touch* touch) { return touchBegan(touch); }, [this](Touch* touch) { touchMoved(touch); },
                   [this](Touch* touch) { touchEnded(touch); }, [this](Touch* touch) { touchCancelled(touch); }});
}

void PagedScrollLayer::onExit() {
    // The held touch is let go while the listener is still attached.
    if (heldTouch_) touchCancelled(heldTouch_);
    touch_.detach();
    Layer::onExit();
}

bool PagedScrollLayer::touchBegan(Touch* touch) {
    // One finger at a time: a second touch is refused while the first is held.
    if (heldTouch_ || !draggingEnabled_ || !isShownUpTheTree(this)) return false;
    heldTouch_ = touch;
    dragging_ = false;
    return true;
}

void PagedScrollLayer::touchMoved(Touch* touch) {
    if (touch != heldTouch_.get()) return;
    const float fromStart = touch->getLocation().x - touch->getStartLocation().x;
    if (!dragging_) {
        if (std::abs(fromStart) < kDragThreshold) return;
        dragging_ = true;
        stopActionByTag(kMoveActionTag);
        // The pages follow the finger from here on, without jumping by the threshold.
        dragStartPosition_ = getPosition() - Vec2(fromStart, 0);
        // The delegate may release the pager or turn dragging off during these calls. The
        // reference keeps the object alive, and the check after them stops the move if the touch
        // was let go.
        Ref<PagedScrollLayer> self(this);
        Director::getInstance()->getEventDispatcher()->claimTouch(touch, touch_.listener());
        if (delegate_) delegate_->scrollingStarted(this);
        if (touch != heldTouch_.get()) return;
    }
    // Past the first or last page the pages give only half as far.
    const float first = positionForPage(0).x, last = positionForPage(getTotalScreens() - 1).x;
    float x = dragStartPosition_.x + fromStart;
    // With the first page at 0, a finger that would bring the layer to 40 brings it to 20.
    if (x > first) x = first + (x - first) / 2;
    if (x < last) x = last + (x - last) / 2;
    setPositionX(x);
}

void PagedScrollLayer::touchEnded(Touch* touch) { finishDrag(touch, true); }

void PagedScrollLayer::touchCancelled(Touch* touch) { finishDrag(touch, false); }

void PagedScrollLayer::finishDrag(Touch* touch, bool mayTurnPage) {
    if (touch != heldTouch_.get()) return;
    heldTouch_.reset();
    // A touch that never became a drag ends here, leaving a running move alone. The flag is
    // cleared before the new move starts.
    if (!std::exchange(dragging_, false)) return;
    const float fromStart = touch->getLocation().x - touch->getStartLocation().x;
    int page = currentPage_;
    // A drag to the left is negative and goes to the next page: -120 turns it, -80 springs back.
    // Past either end moveToPage clamps, so the layer returns to the same page.
    if (mayTurnPage && fromStart <= -kPageTurnDistance) ++page;
    if (mayTurnPage && fromStart >= kPageTurnDistance) --page;
    moveToPage(page);
}

// ---- Page indicator ---------------------------------------------------------------------------------------------

void PagedScrollLayer::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentTransformChanged) {
    Layer::visit(renderer, parentTransform, parentTransformChanged);
    // The dots are issued after the pages, to lie over them, and use the parent's transform
    // because the layer's own moves with the scrolling.
    if (showIndicator_ && isVisible()) drawIndicator(renderer, parentTransform);
}

void PagedScrollLayer::drawIndicator(Renderer& renderer, const AffineTransform& parentTransform) {
    // Square dots 4 points wide, 10 apart, centred 10 points above the bottom; they stay put while pages move.
    constexpr float dot = 4, spacing = 10, height = 10;
    const float width = Director::getInstance()->getWinSize().width;
    // Half the row's length left of the middle: three pages in a window 480 wide give dots at 230,
    // 240 and 250.
    const float firstX = width / 2 - spacing * float(getTotalScreens() - 1) / 2;
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < getTotalScreens(); ++i) {
        const Vec2 centre(firstX + spacing * float(i), height);
        const Vec2 corners[4] = {
            parentTransform.apply(centre + Vec2(-dot / 2, -dot / 2)),
            parentTransform.apply(centre + Vec2(dot / 2, -dot / 2)),
            parentTransform.apply(centre + Vec2(-dot / 2, dot / 2)),
            parentTransform.apply(centre + Vec2(dot / 2, dot / 2)),
        };
        // The dots fade with the layer: at opacity 128 the current one gets 128 and the others 48.
        const uint8_t alpha = uint8_t((i == currentPage_ ? 255 : 96) * getDisplayedOpacity() / 255);
        renderer.drawQuad(nullptr, corners, uv, Color4B(255, 255, 255, alpha), BlendMode::Alpha);
    }
}

}  // namespace engine
