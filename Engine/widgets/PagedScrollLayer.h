#pragma once
// A paged horizontal scroll layer: pages side by side that the finger drags, snapping to one page at a time.

#include <vector>

#include "Engine/scene/Scene.h"
#include "Engine/widgets/WidgetTouch.h"

namespace engine {

class PagedScrollLayer;
class Touch;

/// Told about the pager's moves; both have empty default bodies.
class PagedScrollLayerDelegate {
public:
    /// A drag has begun to move the pages.
    virtual void scrollingStarted(PagedScrollLayer* /*layer*/) {}
    /// The pager has settled on a page other than the one it last reported.
    virtual void pageReached(PagedScrollLayer* /*layer*/, int /*page*/) {}

protected:
    ~PagedScrollLayerDelegate() = default;
};

/// Holds pages one window width apart (less the width offset) and scrolls itself so that one shows. It watches
/// every touch without taking it; a horizontal drag of 30 points takes the touch over, so those that held it get
/// a cancel, and the pages follow the finger. On release a drag of 100 points or more moves to the neighbouring
/// page in its direction, a shorter one back. Each move sets the current page at once, eases there over 0.75 s,
/// and 0.25 s after it starts tells the delegate when the page differs from the one last reported.
class PagedScrollLayer : public Layer {
public:
    /// Null when there are no pages.
    static Ref<PagedScrollLayer> create(std::vector<Ref<Layer>> pages, float widthOffset);
    bool initWithLayers(std::vector<Ref<Layer>> pages, float widthOffset);

    /// A plain pointer: the delegate outlives the pager or clears itself.
    void setDelegate(PagedScrollLayerDelegate* delegate) { delegate_ = delegate; }
    PagedScrollLayerDelegate* getDelegate() const { return delegate_; }
    const std::vector<Ref<Layer>>& getPages() const { return pages_; }
    int getTotalScreens() const { return int(pages_.size()); }
    /// The page shown, or being moved to.
    int getCurrentScreen() const { return currentPage_; }
    /// Eases to a page, clamped to the first and last.
    void moveToPage(int page);
    /// Jumps to a page at once, without telling the delegate.
    void selectPage(int page);
    /// Off: new touches are ignored and a drag under way springs back.
    void setDraggingEnabled(bool enabled);
    bool isDraggingEnabled() const { return draggingEnabled_; }
    /// Dots below the pages, one for each, the current one bright.
    void setShowPagesIndicator(bool show) { showIndicator_ = show; }
    /// Distance from one page to the next, points.
    float pageStride() const;

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentTransformChanged) override;

    /// Drag that starts the scrolling, points.
    static constexpr float kDragThreshold = 30;
    /// Drag that turns the page on release, points.
    static constexpr float kPageTurnDistance = 100;
    /// Length of the ease to a page, seconds.
    static constexpr float kMoveDuration = 0.75f;
    /// Time from the start of a move to the page report, seconds.
    static constexpr float kReportDelay = 0.25f;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    /// Ends a held touch; a drag springs to a page, the next one only when released far enough.
    void finishDrag(Touch* touch, bool mayTurnPage);
    Vec2 positionForPage(int page) const;
    void drawIndicator(Renderer& renderer, const AffineTransform& parentTransform);

    std::vector<Ref<Layer>> pages_;
    float widthOffset_ = 0;
    PagedScrollLayerDelegate* delegate_ = nullptr;
    WidgetTouch touch_;
    Ref<Touch> heldTouch_;
    Vec2 dragStartPosition_;
    bool dragging_ = false;
    bool draggingEnabled_ = true;
    bool showIndicator_ = true;
    int currentPage_ = 0;
    int reportedPage_ = 0;
};

}  // namespace engine
