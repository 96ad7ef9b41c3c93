/*
 * SDL events enter through handle, which turns the left mouse button and real touches into calls
 * to finger, and keyboard events into calls to key. finger keeps the map from held pointers to
 * touch ids, so a touch's moves and end reach the dispatcher under the id its begin was given. key
 * splits the keyboard: stick keys update a table of held keys from which both sticks are worked
 * out again, and a few others go to the dispatcher as game keys. cancelAll empties both tables, so
 * a later move or lift of a pointer held until then is dropped.
 */
#include "Desktop/InputRouter.h"

#include "Engine/input/Touch.h"

namespace desktop {

namespace {

/// The keys that make up one stick's finger, by position on the keyboard (so any layout gets W A S D's places).
struct StickKeys {
    engine::StickSide side;
    SDL_Scancode up, down, left, right;
};
constexpr StickKeys kStickKeys[] = {
    {engine::StickSide::Left, SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_A, SDL_SCANCODE_D},
    {engine::StickSide::Right, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT},
};

bool isStickKey(SDL_Scancode code) {
    for (const StickKeys& keys : kStickKeys) {
        if (code == keys.up || code == keys.down || code == keys.left || code == keys.right) return true;
    }
    return false;
}

/// The game's key for a desktop key, by meaning rather than position.
engine::KeyCode gameKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::KeyCode::Back;
        case SDLK_MENU:
            return engine::KeyCode::Menu;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::KeyCode::Enter;
        case SDLK_SPACE:
            return engine::KeyCode::Space;
        default:
            return engine::KeyCode::None;
    }
}

constexpr int64_t kMouseDevice = -1;

}  // namespace

engine::Vec2 stickDirection(bool up, bool down, bool left, bool right) {
    // Opposite keys cancel to 0 on their axis. Up and right give (1, 1), which normalizes to about
    // (0.71, 0.71), so a diagonal pushes no harder than a single key.
    engine::Vec2 direction{float(int(right) - int(left)), float(int(up) - int(down))};
    return direction.normalized();
}

InputRouter::InputRouter(engine::EventDispatcher* dispatcher, engine::KeySticks* sticks, ToDesign toDesign)
    : dispatcher_(dispatcher), sticks_(sticks), toDesign_(std::move(toDesign)) {}

bool InputRouter::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse clicks; they are taken as touches below.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            finger({kMouseDevice, 0}, event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended,
                   {float(event.button.x), float(event.button.y)});
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Motion arrives while no button is held too; finger drops it unless a left press has
            // put the mouse in fingers_.
            finger({kMouseDevice, 0}, Phase::Moved, {float(event.motion.x), float(event.motion.y)});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL can also make finger events out of the mouse; taking those as well would put two
            // fingers down for one click.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            // Finger positions come from 0 to 1 across the window.
            int width = 0, height = 0;
            if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID)) {
                SDL_GetWindowSize(window, &width, &height);
            }
            Phase phase = event.type == SDL_FINGERDOWN ? Phase::Began
                          : event.type == SDL_FINGERUP ? Phase::Ended
                                                       : Phase::Moved;
            // Scaled to the units of the mouse events, so toDesign_ serves both: 0.5 across a
            // window 1280 wide becomes 640.
            finger({event.tfinger.touchId, event.tfinger.fingerId}, phase,
                   {event.tfinger.x * float(width), event.tfinger.y * float(height)});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return key(event.key);
        default:
            return false;
    }
}

void InputRouter::finger(Pointer pointer, Phase phase, engine::Vec2 windowPoint) {
    auto held = fingers_.find(pointer);
    if (phase == Phase::Began) {
        // A repeated press of a pointer already down keeps its id and sends no second begin.
        if (held != fingers_.end()) return;
        held = fingers_.emplace(pointer, nextTouchId_++).first;
    } else if (held == fingers_.end()) {
        return;  // a move or lift of a pointer that is not down, or was cancelled
    }
    int id = held->second;
    // The id was copied out above because erasing invalidates held. The entry goes even without a
    // dispatcher, and the pointer's next press takes a fresh id.
    if (phase == Phase::Ended) fingers_.erase(held);
    if (!dispatcher_) return;
    engine::Vec2 point = toDesign_(windowPoint);
    switch (phase) {
        case Phase::Began:
            dispatcher_->touchesBegan(id, point);
            break;
        case Phase::Moved:
            dispatcher_->touchesMoved(id, point);
            break;
        case Phase::Ended:
            dispatcher_->touchesEnded(id, point);
            break;
    }
}

bool InputRouter::key(const SDL_KeyboardEvent& event) {
    bool down = event.type == SDL_KEYDOWN;
    SDL_Scancode code = event.keysym.scancode;
    if (isStickKey(code)) {
        // A key repeat just stores true again, so repeats need no filter here.
        heldKeys_[code] = down;
        updateSticks();
        return true;
    }
    engine::KeyCode key = gameKey(event.keysym.sym);
    if (key == engine::KeyCode::None) return false;
    // Still true: the key is one of the game's, though nothing is sent.
    if (event.repeat || !dispatcher_) return true;
    if (down) {
        dispatcher_->keyPressed(key);
    } else {
        dispatcher_->keyReleased(key);
    }
    return true;
}

void InputRouter::updateSticks() {
    if (!sticks_) return;
    auto held = [this](SDL_Scancode code) {
        auto it = heldKeys_.find(code);
        return it != heldKeys_.end() && it->second;
    };
    // Both sticks are set afresh from the whole table, so letting go of W while D is held turns
    // the left stick from up-right to right.
    for (const StickKeys& keys : kStickKeys) {
        sticks_->setDirection(keys.side,
                              stickDirection(held(keys.up), held(keys.down), held(keys.left), held(keys.right)));
    }
}

void InputRouter::cancelAll() {
    fingers_.clear();
    if (dispatcher_) dispatcher_->cancelAllTouches();
    // With the table empty, updateSticks centres both sticks; a release that arrives later merely
    // stores false.
    heldKeys_.clear();
    updateSticks();
}

}  // namespace desktop
