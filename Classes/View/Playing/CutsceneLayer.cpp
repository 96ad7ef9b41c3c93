#include "View/Playing/CutsceneLayer.h"

// Placeholder bodies: the overlay is being built. Every callback runs at once.

engine::Ref<CutsceneLayer> CutsceneLayer::create() { return engine::create<CutsceneLayer>(); }
bool CutsceneLayer::init() { return engine::Layer::init(); }
engine::Ref<engine::Node> CutsceneLayer::createTextBox(ChatboxType, bool, const std::string&) {
    return engine::Node::create();
}
void CutsceneLayer::showTextbox(ChatboxType, const std::string&, bool, std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::showPersistentTextbox(ChatboxType, std::vector<DialogueLine>, bool, std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::continueInteruptedTextbox() {}
void CutsceneLayer::hidePersistentTextbox() {}
void CutsceneLayer::waitForTap(bool) {}
void CutsceneLayer::addNotification(const std::string&) {}
void CutsceneLayer::bloodNotification(int) {}
void CutsceneLayer::combo(int, int) {}
void CutsceneLayer::showCurrentDay(std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::prepare() {}
void CutsceneLayer::startSpawning() {}
void CutsceneLayer::firstWave(std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::finalWave(std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::bossWarning(std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::pointHealthbar(std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::pointSkillbar(std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::showHowYouUseSkill(std::function<void()> onDone, engine::Vec2) {
    if (onDone) onDone();
}
void CutsceneLayer::showHowYouRestoreMana(std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::showUpgradeButton(std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::showEquipButton() {}
void CutsceneLayer::showEquipAssignButton() {}
void CutsceneLayer::afterWave(std::function<void()> onDone, bool) {
    if (onDone) onDone();
}
void CutsceneLayer::asepDeadAndEuisFeelLonely() {}
void CutsceneLayer::movedToNewWorld(int, std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::bossDefeated(int, std::function<void()> first, std::function<void()> second) {
    if (first) first();
    if (second) second();
}
void CutsceneLayer::finalBossDefeated1(std::function<void()> onDone) {
    if (onDone) onDone();
}
void CutsceneLayer::finalBossDefeated2(std::function<void()> first, std::function<void()> second) {
    if (first) first();
    if (second) second();
}
void CutsceneLayer::finalStory(std::function<void()> onDone) {
    if (onDone) onDone();
}
