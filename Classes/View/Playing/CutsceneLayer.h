#pragma once
// The overlay that talks to the player.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/actions/Action.h"
#include "Engine/core/Geometry.h"
#include "Engine/scene/Scene.h"

namespace engine {
class Label;
class Sprite;
class Touch;
class TouchListener;
}  // namespace engine

/// The speaker of a speech box.
enum ChatboxType {
    CHATBOX_ASEP = 0,
    CHATBOX_EUIS = 1,
    CHATBOX_BOSS = 2,
};

/// One element of a tap-through dialogue: a line of text, or a step that runs on the tap that reaches it and
/// pauses the dialogue until continueInteruptedTextbox.
using DialogueLine = std::variant<std::string, std::function<void()>>;

/// The game's voice: speech boxes, timed or tap-through; notifications; the combo pop-up; damage flashes at the
/// screen's edge; the banners of the day; the tutorials' pointers; and the story sequences. Every callback handed
/// to it runs once, when its banner, pointer or dialogue is done. Everything it shows runs as actions on the
/// overlay or its children, so taking the overlay away cancels whatever is still to come. It works in any scene:
/// the upgrade scene keeps one of its own for the shop's tutorial.
class CutsceneLayer : public engine::Layer {
public:
    // The overlay's fonts: speaker names, the combo and most banners; the day banner and the warning;
    // notifications; speech and the final story.
    static constexpr const char* FONT_18 = "font_18-hd.fnt";
    static constexpr const char* FONT_DAY = "font_day-hd.fnt";
    static constexpr const char* FONT_NOTIF = "font_notif-hd.fnt";
    static constexpr const char* FONT_SPEECH = "Arcadepix.ttf";

    /// A window-sized overlay, set up; its owner adds it to the scene.
    static engine::Ref<CutsceneLayer> create();
    CutsceneLayer();
    ~CutsceneLayer() override;
    /// Set-up: touches one at a time, the damage-flash sprite, no dialogue open.
    bool init() override;
    /// Starts the combo throttle's clock.
    void onEnterTransitionDidFinish() override;
    /// Counts the combo throttle down, on scaled time.
    void update(float dt) override;

    // Speech boxes.
    /// A speech box, not yet added anywhere; mirrored hangs it to the left of its origin.
    engine::Ref<engine::Node> createTextBox(ChatboxType type, bool mirrored, const std::string& text);
    /// A timed speech box, 2.5 s in all, then onDone.
    void showTextbox(ChatboxType type, const std::string& text, bool fromLeft, std::function<void()> onDone);
    /// A tap-through dialogue; the first element must be a text. onDone runs after the box has closed.
    void showPersistentTextbox(ChatboxType type, std::vector<DialogueLine> lines, bool fromLeft,
                               std::function<void()> onDone);
    /// Resumes a dialogue paused by a step element.
    void continueInteruptedTextbox();
    /// Shows the next element, or closes the box.
    void hidePersistentTextbox();
    /// Turns the tap wait and the blinking hint on or off.
    void waitForTap(bool wait);
    /// Whether the open tap-through box waits for a tap now (its hint blinks).
    bool isWaitingForTap() const { return waitingForTap_; }
    /// The open tap-through box, or null.
    engine::Node* getPersistentTextbox() const { return persistentTextbox_; }
    /// The open tap-through box speaks of these nodes: where its place covers one of them (the screen being too
    /// narrow for the box beside them), it glides, even while it still slides in, to whichever of its usual place,
    /// the top edge (over the HUD's band) and the bottom edge hides least of them, its present place winning a
    /// tie, and stays there until it closes or is named other nodes.
    void keepInView(const std::vector<engine::Node*>& nodes);

    // Short messages.
    /// A notification that drifts up and fades over 2.0 s.
    void addNotification(const std::string& text);
    /// A damage flash on the screen's edge or corner of direction 0..7.
    void bloodNotification(int direction);
    /// The combo pop-up, at most one each 0.2 s.
    void combo(int count, int maxCombo);

    // Banners.
    /// "DAY %d"; onDone after the hold, before the fade.
    void showCurrentDay(std::function<void()> onDone);
    /// "GET READY...", which stays.
    void prepare();
    /// Removes the ready banner and shows "HERE THEY COME!".
    void startSpawning();
    /// "HUGE WAVE APPROACHING", then onDone once it has gone.
    void firstWave(std::function<void()> onDone);
    /// "FINAL WAVE", then onDone once it has gone.
    void finalWave(std::function<void()> onDone);
    /// A red "WARNING!" blinking three times, then onDone.
    void bossWarning(std::function<void()> onDone);

    // Tutorial pointers.
    /// The arrow bobs under the health bar for 1.8 s, then onDone.
    void pointHealthbar(std::function<void()> onDone);
    /// The arrow bobs under the spell buttons for 1.8 s, then onDone.
    void pointSkillbar(std::function<void()> onDone);
    /// The finger presses a spell button and drags until its tip is on target, an offset in points from the
    /// screen's centre.
    void showHowYouUseSkill(std::function<void()> onDone, engine::Vec2 target);
    /// The finger taps the crystal button three times, then onDone.
    void showHowYouRestoreMana(std::function<void()> onDone);
    // The shop's fingers stand where the shop's buttons stand on the usual screen; a caller that knows where the
    // button is on this screen names the point, and the finger's tip touches it there.
    /// The finger taps the shop's upgrade button twice, then onDone.
    void showUpgradeButton(std::function<void()> onDone, std::optional<engine::Vec2> tip = std::nullopt);
    /// The finger taps the shop's equip button twice, in 1.6 s; the caller times what follows.
    void showEquipButton(std::optional<engine::Vec2> tip = std::nullopt);
    /// The finger taps the slot an item is equipped to twice, in 1.6 s.
    void showEquipAssignButton(std::optional<engine::Vec2> tip = std::nullopt);

    // Story sequences (CutsceneLayerStories.cpp).
    /// The hero's remark after the first wave; skip (the hero is dead) calls back at once.
    void afterWave(std::function<void()> onDone, bool skip);
    /// The mage's cry as the hero falls.
    void asepDeadAndEuisFeelLonely();
    /// The hero and the mage chat on the first day in a world (the same lines in each), then onDone.
    void movedToNewWorld(int world, std::function<void()> onDone);
    /// The boss swears revenge; first as his box goes; a second later the hero and the mage speak; then second.
    void bossDefeated(int world, std::function<void()> first, std::function<void()> second);
    /// The last boss flees and the mage urges the hero on, then onDone.
    void finalBossDefeated1(std::function<void()> onDone);
    /// The last boss dies; first as his box goes, while the screen darkens for 2.5 s under the mage's last words;
    /// then second. The dark cover stays.
    void finalBossDefeated2(std::function<void()> first, std::function<void()> second);
    /// The closing captions and a note to the player; onDone 35 s after the call, whatever is tapped.
    void finalStory(std::function<void()> onDone);

private:
    /// The banners' looks and timings, rows of one table.
    enum class Banner { Day, Ready, Wave, Warning };
    /// The tutorial pointers, rows of one table.
    enum class Pointer { HealthBar, SkillBar, UseSkill, RestoreMana, UpgradeButton, EquipButton, EquipAssignButton };
    /// One speaker's tap-through box in a told dialogue; a box from the right hangs from the right edge.
    struct Speech {
        ChatboxType speaker;
        bool fromLeft;
        std::vector<std::string> lines;
    };
    /// A pause of the overlay between two speeches: the action runs, then `seconds` pass.
    struct Interlude {
        std::function<void()> action;
        float seconds;
    };
    using Beat = std::variant<Speech, Interlude>;

    /// Removes the node that runs it, then calls onDone. A removal inside the node's own sequence would stop the
    /// sequence before a later call could run.
    static engine::FiniteAction removeThen(std::function<void()> onDone);
    /// Builds a box at its start beside the screen, adds it, and slides it in; `then` follows the slide.
    engine::Node* slideInTextBox(ChatboxType type, const std::string& text, bool fromLeft, engine::FiniteAction then);
    /// Where a speech box from that side rests with its lower edge at height y, in the overlay's points.
    engine::Rect textBoxArea(bool fromLeft, float y) const;
    /// The close step of the tap-through box, after its fade-out.
    void closePersistentTextbox();
    bool onTouchBegan(engine::Touch* touch);
    void showBanner(Banner banner, const std::string& text, std::function<void()> onDone, int tag = -1);
    /// A pointer's gesture, then onDone; a drag ends at `target`, an offset from the screen's centre. With `tip`,
    /// the finger's tip touches that point of the screen.
    void showPointer(Pointer pointer, std::function<void()> onDone, engine::Vec2 target = {},
                     std::optional<engine::Vec2> tip = std::nullopt);
    /// Plays the beats one after another, 0.5 s after the call, then onDone.
    void tell(std::vector<Beat> beats, std::function<void()> onDone);

    std::vector<engine::Ref<engine::Label>> notifications_;  ///< still on screen, oldest first
    engine::Ref<engine::Sprite> bloodSprite_;
    float comboCooldown_ = 0;                    ///< seconds before the next combo pop-up may show
    engine::Node* persistentTextbox_ = nullptr;  ///< the open tap-through box; the overlay's child holds it
    bool persistentFromLeft_ = false;
    float persistentRestY_ = 0;  ///< points, the open box's lower edge once it has slid in
    bool waitingForTap_ = false;
    std::deque<DialogueLine> remainingLines_;  ///< of the open tap-through box, not yet shown
    std::function<void()> onTextboxDone_;
    engine::Ref<engine::TouchListener> touchListener_;
};
