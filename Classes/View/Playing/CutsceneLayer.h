#pragma once
// The overlay that talks to the player.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/scene/Scene.h"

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
/// to it runs once, when its banner, pointer or dialogue is done.
class CutsceneLayer : public engine::Layer {
public:
    static engine::Ref<CutsceneLayer> create();
    bool init() override;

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
    void firstWave(std::function<void()> onDone);
    void finalWave(std::function<void()> onDone);
    /// A red "WARNING!" blinking three times, then onDone.
    void bossWarning(std::function<void()> onDone);

    // Tutorial pointers.
    void pointHealthbar(std::function<void()> onDone);
    void pointSkillbar(std::function<void()> onDone);
    /// The finger presses a spell button and drags to target, an offset in points from the screen's centre.
    void showHowYouUseSkill(std::function<void()> onDone, engine::Vec2 target);
    void showHowYouRestoreMana(std::function<void()> onDone);
    void showUpgradeButton(std::function<void()> onDone);
    void showEquipButton();
    void showEquipAssignButton();

    // Story sequences (CutsceneLayerStories.cpp).
    /// The hero's remark after the first wave; skip (the hero is dead) calls back at once.
    void afterWave(std::function<void()> onDone, bool skip);
    void asepDeadAndEuisFeelLonely();
    void movedToNewWorld(int world, std::function<void()> onDone);
    void bossDefeated(int world, std::function<void()> first, std::function<void()> second);
    void finalBossDefeated1(std::function<void()> onDone);
    void finalBossDefeated2(std::function<void()> first, std::function<void()> second);
    void finalStory(std::function<void()> onDone);
};
