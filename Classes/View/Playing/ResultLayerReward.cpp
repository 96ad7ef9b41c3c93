// The result panel's reward: what a won day pays, and the tally that counts it into the totals shown.

#include <fmt/format.h>

#include "Engine/bridge/Bridge.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/text/Label.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Extensions/ButtonPop.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "View/Playing/ResultLayer.h"

namespace {

/// A row of the tally: its title, and whether it counts crystals (its icon, its total and its sound) or gold.
struct TallyKind {
    const char* title;
    bool crystal;
};
constexpr TallyKind TALLY[ResultLayer::TALLY_ROWS] = {
    {"Gold Bonus :", false},
    {"Crystal Bonus :", true},
    {"Monster Killed :", false},
    {"Max Combo :", false},
};

constexpr float TALLY_FONT_SIZE = 13;               // points
constexpr float FIRST_ROW = 0.375f;                 // of the frame's height
constexpr float ROW_STEP = 0.075f;                  // of the frame's height, downwards
constexpr float TITLE_X = 0.125f, CELL_X = 0.675f;  // of the frame's width
constexpr float CELL_ICON_SCALE = 0.6f;
constexpr float CELL_POP_SCALE = 1.25f;  // a counted cell pops from this size
constexpr float CELL_POP_SECONDS = 0.35f;
/// A won boss day multiplies the fixed gold and crystals by these.
constexpr int BOSS_GOLD_FACTOR = 10, BOSS_CRYSTAL_FACTOR = 5;

}  // namespace

void ResultLayer::addTally() {
    ResourceList* list = ResourceList::getInstance();
    // Wide enough for the icons that hang off the right of the values.
    addDarkBox({256, 80}, {0.105f, 0.2625f}, {0, 0.5f});
    for (int row = 0; row < TALLY_ROWS; ++row) {
        const float y = FIRST_ROW - ROW_STEP * float(row);
        engine::Ref<engine::Label> title = makeLabel(TALLY[row].title, TALLY_FONT_SIZE, SOFT_GREY);
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(inPanel(TITLE_X, y));
        getPanel()->addChild(title);

        engine::Ref<engine::Label> cell = makeLabel("0", TALLY_FONT_SIZE, SOFT_GREY);
        cell->setAnchorPoint({1, 0.5f});
        cell->setPosition(inPanel(CELL_X, y));
        getPanel()->addChild(cell);
        // The icon hangs off the text's right end, half an icon away.
        engine::Ref<engine::Sprite> icon =
            engine::Sprite::createWithSpriteFrame(TALLY[row].crystal ? list->currencyGem() : list->currencyCoin());
        icon->setAnchorPoint({-0.5f, 0.5f});
        icon->setScale(CELL_ICON_SCALE);
        cell->addChild(icon);
        cells_[row] = cell.get();
        cellIcons_[row] = icon.get();
        setCell(TallyRow(row), "0");
    }
}

void ResultLayer::setCell(TallyRow row, const std::string& text) {
    cells_[row]->setString(text);
    const engine::Size& size = cells_[row]->getContentSize();
    cellIcons_[row]->setPosition(size.width, size.height / 2);
}

void ResultLayer::updatePoints(GameWorld* world) {
    PlayerState* state = PlayerState::getInstance();
    const int mapFactor = int(state->currentWorldmap()) + 1;
    shownCoin_ = state->getCoin();
    shownGem_ = state->getGem();

    goldBonus_ = constants::COIN_BONUS * mapFactor;
    crystalBonus_ = constants::GEM_BONUS;
    monsterKilled_ = world->getMonsterKilled();
    maxCombo_ = world->getMaxCombo();
    if (GameWorld::isBossIncoming(world->getCurrentDay())) {
        goldBonus_ *= BOSS_GOLD_FACTOR;
        crystalBonus_ *= BOSS_CRYSTAL_FACTOR;
    }
    const int perMonster = constants::COIN_BONUS_PER_MONSTER * mapFactor;
    const float perCombo = constants::COIN_BONUS_PER_COMBO;
    // An odd combo's half coin is dropped.
    gains_ = {goldBonus_, crystalBonus_, monsterKilled_ * perMonster, int(float(maxCombo_) * perCombo)};

    coinLabel_->setString(fmt::format("{}", shownCoin_));
    gemLabel_->setString(fmt::format("{}", shownGem_));
    setCell(GOLD_BONUS_ROW, fmt::format("{}", goldBonus_));
    setCell(CRYSTAL_BONUS_ROW, fmt::format("{}", crystalBonus_));
    setCell(MONSTER_KILLED_ROW, fmt::format("{} x {}", monsterKilled_, perMonster));
    setCell(MAX_COMBO_ROW, fmt::format("{} x {:.1f}", maxCombo_, perCombo));

    // Paid and saved before anything moves, so that leaving early keeps it all.
    state->addCoin(gains_[GOLD_BONUS_ROW] + gains_[MONSTER_KILLED_ROW] + gains_[MAX_COMBO_ROW]);
    state->addGem(gains_[CRYSTAL_BONUS_ROW]);
    state->saveGame();
    // The day just won: the day moves on only when the player leaves.
    engine::Bridge::getInstance()->send("sendHighscore", {{"value", state->getCurrentDay()}});
}

void ResultLayer::countRow(TallyRow row) {
    ResourceList* list = ResourceList::getInstance();
    const bool crystal = TALLY[row].crystal;
    int& total = crystal ? shownGem_ : shownCoin_;
    total += gains_[row];
    (crystal ? gemLabel_ : coinLabel_)->setString(fmt::format("{}", total));
    AudioPlayer::getInstance()->playSFX(crystal ? list->gemAcquiredSfx() : list->coinAcquiredSfx());
    pop_button(cells_[row], CELL_POP_SCALE, 1.0f, CELL_POP_SECONDS);
}
