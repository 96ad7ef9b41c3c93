#include <functional>
#include <utility>
#include <vector>

#include "Entities/Player/PlayerState.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"
#include "View/UpgradeScene/UpgradeMagicLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

// The shop's first-visit tour: the mage talks the player through the shop, one line a tap, while the script shows
// the upgrade button, turns the pages and shows how a spell is equipped. Setup has already switched dragging, the
// HUD and the back key off and opened the dialogue overlay; the tour's last step is endTutorial, which turns the
// shop on again. Every step runs on the overlay, so it goes with the scene.

using engine::FiniteAction;

namespace {

constexpr float OPENING_PAUSE = 0.5f;  // seconds after setup before the mage speaks
constexpr float PAGE_PAUSE = 0.5f;     // seconds a page turned to shows before the tour goes on
constexpr float POINTER_LEAD = 0.25f;  // seconds before each equip pointer appears
constexpr float POINTER_TAPS = 2.0f;   // seconds an equip pointer taps before the picker answers it

/// Where on the screen the finger is to touch a button: its middle, wherever this screen has put it.
engine::Vec2 middleOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

/// A page's item icons, which the mage's box makes way for while she speaks of them.
std::vector<engine::Node*> iconsOf(const BaseUpgradeLayer* page) {
    std::vector<engine::Node*> icons;
    for (int item = 0; item < page->getItemCount(); ++item) icons.push_back(page->getIcon(item));
    return icons;
}

}  // namespace

void UpgradeScene::performTutorial() {
    CutsceneLayer* overlay = cutsceneLayer_.get();
    BaseUpgradeLayer* hero = pages_[UPGRADE_PAGE_ASEP].get();
    auto* spells = static_cast<UpgradeMagicLayer*>(pages_[UPGRADE_PAGE_MAGIC].get());
    const std::function<void()> resume = [overlay] { overlay->continueInteruptedTextbox(); };
    const auto turnTo = [this](int page) { return engine::call([this, page] { changeMenu(page); }); };
    // A step the dialogue pauses on: the actions play on the overlay, then the dialogue goes on.
    const auto steps = [overlay, resume](std::vector<FiniteAction> actions) -> DialogueLine {
        actions.push_back(engine::call(resume));
        return std::function<void()>(
            [overlay, played = engine::sequence(std::move(actions))] { overlay->runAction(played); });
    };

    std::vector<DialogueLine> tour = {
        "Now let me tell you about the upgrade page",
        "It has everything you need to make you stronger by upgrading",
        "Tap the icon to see the description of the status you want to upgrade",
        "Upgrade it by tapping the upgrade button",
        // The finger taps the hero page's upgrade button twice.
        std::function<void()>([overlay, hero, resume] {
            overlay->keepInView({hero->getBuyButton()});
            overlay->showUpgradeButton(resume, middleOf(hero->getBuyButton()));
        }),
        "Every upgrade will cost money or crystal, so keep that in mind",
        "You must spend it wisely",
        "Some upgrades, need to be equipped so it'll take effect",
        "For example magic upgrade",
        // Past the mage's page to the spells'.
        steps({turnTo(UPGRADE_PAGE_EUIS), engine::delay(PAGE_PAUSE), turnTo(UPGRADE_PAGE_MAGIC),
               engine::delay(PAGE_PAUSE), engine::call([overlay, spells] { overlay->keepInView(iconsOf(spells)); })}),
        "Each run, I can only equip three kinds of magic",
        "Choose the magic you want to take by tapping the equip button",
        "Then assign the magic to the available slot",
        // The finger taps the equip button and the picker opens; it taps the first slot and the picker closes with
        // the equip sound, though nothing is put into the slot.
        steps({engine::delay(POINTER_LEAD), engine::call([overlay, spells] {
                   overlay->keepInView({spells->getEquipButton()});
                   overlay->showEquipButton(middleOf(spells->getEquipButton()));
               }),
               engine::delay(POINTER_TAPS), engine::call([spells] { spells->tutorialEquipTap(); }),
               engine::delay(POINTER_LEAD), engine::call([overlay, spells] {
                   overlay->keepInView({spells->getPicker().getSlot(0)});
                   overlay->showEquipAssignButton(middleOf(spells->getPicker().getSlot(0)));
               }),
               engine::delay(POINTER_TAPS), engine::call([spells] { spells->tutorialEquipAssignTap(); })}),
        "I guess you can explore it by yourself",
        "Now get yourself ready for the next day!!!",
        // Back to the hero's page; with nothing left to say the box closes without another tap.
        steps({turnTo(UPGRADE_PAGE_ASEP), engine::delay(PAGE_PAUSE)}),
    };

    overlay->runAction(
        engine::sequence(engine::delay(OPENING_PAUSE), engine::call([this, overlay, tour = std::move(tour)] {
                             overlay->showPersistentTextbox(CHATBOX_EUIS, tour, true, [this] { endTutorial(); });
                             // Her box makes way for the icons she speaks of.
                             overlay->keepInView(iconsOf(pages_[UPGRADE_PAGE_ASEP].get()));
                         })));
}

void UpgradeScene::endTutorial() {
    PlayerState* player = PlayerState::getInstance();
    player->setUpgradeTutorialPlayed(true);
    player->saveGame();
    scrollLayer_->setDraggingEnabled(true);
    containerLayer_->enableMenu(true);
    // With the tutorial played, the current page's menu comes on.
    reloadAllLayer();
    state_ = UPGRADE_STATE_IDLE;
    containerLayer_->setKeyboardEnabled(true);
}
