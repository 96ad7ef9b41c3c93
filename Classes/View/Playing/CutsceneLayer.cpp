/*
 * Builds speech boxes that slide in from a screen edge and runs them either on a timer or as a
 * dialogue the player taps through. A tap-through dialogue is a queue of texts and steps:
 * showPersistentTextbox fills it, and each accepted touch goes through onTouchBegan to
 * hidePersistentTextbox, which takes one element off the front. A text opens the tap wait again
 * after a short guard, while a step leaves it shut until continueInteruptedTextbox is called. Once
 * the queue is empty the box fades, and closePersistentTextbox clears the shared state before it
 * calls back.
 */
#include "View/Playing/CutsceneLayer.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/text/Label.h"
#include "Preferences/ResourceList.h"

using engine::Label;
using engine::Node;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;

namespace {

// Children of a speech box that the dialogue changes later.
constexpr int TAG_TEXT = 11;
constexpr int TAG_HINT = 12;
/// The action that carries a box to its resting place.
constexpr int TAG_GLIDE = 13;

constexpr float SLIDE_SECONDS = 0.25f;  // a box's slide in from the screen's edge, and its fade-out
// A timed box lasts 0.25 s of slide, this hold and 0.25 s of fade: 2.5 s.
constexpr float TIMED_HOLD_SECONDS = 2.0f;
constexpr float LINE_GUARD_SECONDS = 0.25f;  // after a box or a line shows, taps wait this long
constexpr float BOX_REST_HEIGHT = 0.6f;      // of the screen, where a box's lower edge rests

struct Speaker {
    const char* name;
    engine::SpriteFrame* (ResourceList::*avatar)() const;
};

/// By ChatboxType.
const Speaker SPEAKERS[] = {
    {"Asep", &ResourceList::avatarAsep},
    {"Euis", &ResourceList::avatarEuis},
    {"???", &ResourceList::avatarJacky},
};

/// How much of the nodes' pictures a box standing at `box` hides, in square points. The overlay spans the screen
/// from its corner, so its points are the world's.
float hiddenArea(const engine::Rect& box, const std::vector<Node*>& nodes) {
    // Summed node by node, so a spot where two nodes overlap counts twice. A node without a drawn
    // area adds nothing.
    float hidden = 0;
    for (const Node* node : nodes) {
        if (const std::optional<engine::Rect> drawn = engine::drawnArea(node)) {
            const engine::Size overlap = box.intersection(*drawn).size;
            hidden += overlap.width * overlap.height;
        }
    }
    return hidden;
}

}  // namespace

Ref<CutsceneLayer> CutsceneLayer::create() { return engine::create<CutsceneLayer>(); }

CutsceneLayer::CutsceneLayer() = default;

CutsceneLayer::~CutsceneLayer() = default;

bool CutsceneLayer::init() {
    if (!engine::Layer::init()) return false;
    touchListener_ = engine::TouchListener::create();
    // A tap that onTouchBegan accepts goes no further, so advancing the dialogue does not also
    // press what lies beneath. While no tap is awaited it returns false and the touch is left to
    // others.
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    bloodSprite_ = Sprite::create();
    addChild(bloodSprite_);
    return true;
}

void CutsceneLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    scheduleUpdate();
}

void CutsceneLayer::update(float dt) {
    // May end a little below zero: 0.01 s left and a 0.016 s frame give -0.006. Test it with > 0,
    // not for equality.
    if (comboCooldown_ > 0) comboCooldown_ -= dt;
}

engine::FiniteAction CutsceneLayer::removeThen(std::function<void()> onDone) {
    return engine::callWithTarget([onDone = std::move(onDone)](Node* target) {
        target->removeFromParent();
        if (onDone) onDone();
    });
}

// ---- Speech boxes -------------------------------------------------------------------------------------------------

Ref<Node> CutsceneLayer::createTextBox(ChatboxType type, bool mirrored, const std::string& text) {
    ResourceList* list = ResourceList::getInstance();
    const Speaker& speaker = SPEAKERS[type];
    engine::SpriteFrame* frame = list->inGameChatbox();
    const engine::Size size = frame ? frame->getOriginalSize() : engine::Size();
    const float bw = size.width, bh = size.height;
    // A mirrored box hangs to the left of its origin: everything is measured leftwards and anchored on its right.
    const float side = mirrored ? -1.f : 1.f;
    // The anchor's x on the origin's side. With a frame 200 points wide, the name starts at 70, or
    // ends at -70 when mirrored.
    const float near = mirrored ? 1.f : 0.f;

    Ref<Node> box = Node::create();
    // The box itself draws nothing; without the cascade, fading it would leave its pictures and
    // labels fully visible.
    box->setCascadeColorEnabled(true);
    box->setCascadeOpacityEnabled(true);
    for (engine::SpriteFrame* picture : {frame, (list->*speaker.avatar)()}) {
        Ref<Sprite> sprite = Sprite::createWithSpriteFrame(picture);
        sprite->setAnchorPoint({near, 0});
        sprite->setFlippedX(mirrored);
        box->addChild(sprite);
    }

    Ref<Label> name = Label::createWithBMFont(FONT_18, speaker.name);
    name->setAnchorPoint({near, 0});
    name->setPosition(side * 0.35f * bw, 0.5f * bh);
    box->addChild(name);

    // Anchored at its top, the text area reaches from 0.45 of the frame's height down to 0.05.
    Ref<Label> line = Label::createWithTTF(text, FONT_SPEECH, 8, engine::Size(int(0.5f * bw), int(0.4f * bh)),
                                           engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    line->setAnchorPoint({near, 1});
    line->setPosition(side * 0.35f * bw, 0.45f * bh);
    box->addChild(line, 0, TAG_TEXT);

    Ref<Label> hint = Label::createWithTTF("...", FONT_SPEECH, 8);
    // Not a mirror image: the hint stays near the right end of the text on both sides. The text
    // spans 0.35 to 0.85 of the width normally, and -0.85 to -0.35 when mirrored.
    hint->setPosition(mirrored ? -0.325f * bw : 0.8f * bw, 0.1f * bh);
    hint->setVisible(false);
    box->addChild(hint, 0, TAG_HINT);
    return box;
}

Node* CutsceneLayer::slideInTextBox(ChatboxType type, const std::string& text, bool fromLeft,
                                    engine::FiniteAction then) {
    const engine::Size screen = getContentSize();
    // The box rests against its own edge of the screen, three fifths up.
    const float y = BOX_REST_HEIGHT * screen.height;
    Ref<Node> box = createTextBox(type, !fromLeft, text);
    box->setPosition(fromLeft ? Vec2(-0.5f * screen.width, y) : Vec2(1.5f * screen.width, y));
    // The slide runs apart from what follows it, so that a box making way may glide elsewhere while it comes in.
    box->runAction(
        engine::tagged(engine::moveTo(SLIDE_SECONDS, fromLeft ? Vec2(0, y) : Vec2(screen.width, y)), TAG_GLIDE));
    box->runAction(engine::sequence(engine::delay(SLIDE_SECONDS), std::move(then)));
    addChild(box);
    // The overlay's child list keeps the box alive from here on, so the plain pointer is good only
    // until the box is removed.
    return box;
}

void CutsceneLayer::showTextbox(ChatboxType type, const std::string& text, bool fromLeft,
                                std::function<void()> onDone) {
    // Leaves the tap-through state alone, so taps neither shorten nor advance this box.
    slideInTextBox(type, text, fromLeft,
                   engine::sequence(engine::delay(TIMED_HOLD_SECONDS), engine::fadeOut(SLIDE_SECONDS),
                                    removeThen(std::move(onDone))));
}

// ---- Tap-through dialogue -----------------------------------------------------------------------------------------

void CutsceneLayer::showPersistentTextbox(ChatboxType type, std::vector<DialogueLine> lines, bool fromLeft,
                                          std::function<void()> onDone) {
    remainingLines_.assign(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    std::string first;
    // If a step comes first, the box opens with an empty text and the step stays queued for the
    // first tap.
    if (!remainingLines_.empty() && std::holds_alternative<std::string>(remainingLines_.front())) {
        first = std::get<std::string>(std::move(remainingLines_.front()));
        remainingLines_.pop_front();
    }
    onTextboxDone_ = std::move(onDone);
    persistentFromLeft_ = fromLeft;
    persistentRestY_ = BOX_REST_HEIGHT * getContentSize().height;
    // The guard starts after the slide, so the first tap counts about 0.5 s after the call.
    persistentTextbox_ =
        slideInTextBox(type, first, fromLeft,
                       engine::sequence(engine::delay(LINE_GUARD_SECONDS), engine::call([this] { waitForTap(true); })));
}

engine::Rect CutsceneLayer::textBoxArea(bool fromLeft, float y) const {
    engine::SpriteFrame* frame = ResourceList::getInstance()->inGameChatbox();
    const engine::Size size = frame ? frame->getOriginalSize() : engine::Size();
    return {fromLeft ? 0 : getContentSize().width - size.width, y, size.width, size.height};
}

void CutsceneLayer::keepInView(const std::vector<Node*>& nodes) {
    if (!persistentTextbox_) return;
    const float height = getContentSize().height;
    const float boxHeight = textBoxArea(persistentFromLeft_, 0).size.height;
    // Where it stands, its usual place, up against the top edge over the HUD's band, down against the bottom edge:
    // the first of these that hides the least of them.
    float best = persistentRestY_;
    float least = std::numeric_limits<float>::infinity();
    // The order decides ties, since only a strictly smaller area replaces the best so far. If the
    // areas are 300, 300, 0 and 0, the top edge wins over the bottom; with no nodes all are 0 and
    // the box stays put.
    for (const float y : {persistentRestY_, BOX_REST_HEIGHT * height, height - boxHeight, 0.0f}) {
        const float hidden = hiddenArea(textBoxArea(persistentFromLeft_, y), nodes);
        if (hidden < least) {
            least = hidden;
            best = y;
        }
    }
    if (best == persistentRestY_) return;
    persistentRestY_ = best;
    const float edge = persistentFromLeft_ ? 0 : getContentSize().width;
    // Only the movement is replaced. The delay that opens the tap wait carries no tag and runs on,
    // even if the box was still sliding in.
    persistentTextbox_->stopActionByTag(TAG_GLIDE);
    persistentTextbox_->runAction(engine::tagged(engine::moveTo(SLIDE_SECONDS, {edge, best}), TAG_GLIDE));
}

void CutsceneLayer::waitForTap(bool wait) {
    waitingForTap_ = wait;
    Node* hint = persistentTextbox_ ? persistentTextbox_->getChildByTag(TAG_HINT) : nullptr;
    if (!hint) return;
    // Clears an earlier blink first, so that repeated calls with true do not stack several on one
    // hint.
    hint->stopAllActions();
    if (wait) {
        hint->runAction(engine::repeatForever(engine::blink(1.0f, 2)));
    } else {
        // A stopped blink can leave the hint in its visible phase, hence the explicit hide.
        hint->setVisible(false);
    }
}

bool CutsceneLayer::onTouchBegan(engine::Touch*) {
    if (!waitingForTap_) return false;
    hidePersistentTextbox();
    return true;
}

void CutsceneLayer::hidePersistentTextbox() {
    if (!persistentTextbox_) return;
    // Shut before anything else, so a second quick tap cannot skip a line or start the fade twice.
    waitForTap(false);
    if (remainingLines_.empty()) {
        persistentTextbox_->runAction(
            engine::sequence(engine::fadeOut(SLIDE_SECONDS), engine::call([this] { closePersistentTextbox(); })));
        return;
    }
    DialogueLine next = std::move(remainingLines_.front());
    // Popped before the step runs, so a continueInteruptedTextbox called from within it sees only
    // what is still to come.
    remainingLines_.pop_front();
    if (auto* text = std::get_if<std::string>(&next)) {
        static_cast<Label*>(persistentTextbox_->getChildByTag(TAG_TEXT))->setString(*text);
        runAction(engine::sequence(engine::delay(LINE_GUARD_SECONDS), engine::call([this] { waitForTap(true); })));
    } else {
        // The step's owner resumes the dialogue with continueInteruptedTextbox.
        persistentTextbox_->runAction(engine::call(std::get<std::function<void()>>(std::move(next))));
    }
}

void CutsceneLayer::closePersistentTextbox() {
    // The members are emptied before the callback runs, because it may open the next dialogue.
    // Clearing them afterwards would wipe out that dialogue's box, lines and callback.
    Node* box = std::exchange(persistentTextbox_, nullptr);
    remainingLines_.clear();
    std::function<void()> done = std::exchange(onTextboxDone_, nullptr);
    box->removeFromParent();
    if (done) done();
}

void CutsceneLayer::continueInteruptedTextbox() {
    if (!persistentTextbox_) return;
    waitForTap(true);
    // When the step was the last element, the box closes without another tap. Otherwise it keeps
    // its old text, and the next tap, accepted at once without a guard, brings the next element.
    if (remainingLines_.empty()) hidePersistentTextbox();
}
