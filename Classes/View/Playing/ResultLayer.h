#pragma once
// The result panel of a won day.

#include <array>

#include "View/Playing/DayPanelLayer.h"
#include "View/Playing/PlayingDelegates.h"

class GameWorld;

/// The panel that closes a won day: it pays and saves the day's reward at once, so that leaving early never loses
/// it, and reports the day reached; then it drops the survived picture, raises the result frame and counts the
/// reward into the totals row by row, until the totals shown are the balances saved. The home button works as
/// soon as the frame is on screen; the back key from 4.0 s on. It comes with the two corner items of the panels.
class ResultLayer : public DayPanelLayer {
public:
    /// The rows of the tally, top to bottom.
    enum TallyRow { GOLD_BONUS_ROW, CRYSTAL_BONUS_ROW, MONSTER_KILLED_ROW, MAX_COMBO_ROW, TALLY_ROWS };

    static engine::Ref<ResultLayer> create();
    bool init() override;

    ResultMenuDelegate* getMenuDelegate() const { return menuDelegate_; }
    void setMenuDelegate(ResultMenuDelegate* delegate) { menuDelegate_ = delegate; }
    ResultKeyDelegate* getKeyDelegate() const { return keyDelegate_; }
    void setKeyDelegate(ResultKeyDelegate* delegate) { keyDelegate_ = delegate; }

    /// Pays and saves the reward, reports the day and runs the panel's animation.
    void showWithData(GameWorld* world);
    /// The reward: computed, paid and saved, and the rows written with the balances before it.
    void updatePoints(GameWorld* world);
    /// Pops in the corner items that apply.
    void showTheAds();
    /// The home button; the back key in the result state presses it too.
    void quit();

    /// The totals shown, which the tally counts up to the balances saved.
    engine::Label* getCoinLabel() const { return coinLabel_; }
    engine::Label* getGemLabel() const { return gemLabel_; }
    /// The value cell of a tally row.
    engine::Label* getCell(TallyRow row) const { return cells_[row]; }

protected:
    ResultMenuDelegate* menuDelegate_ = nullptr;
    ResultKeyDelegate* keyDelegate_ = nullptr;

private:
    /// Builds the tally's box, its row titles and its value cells, each cell with its currency icon.
    void addTally();
    /// Writes a cell's text and puts its icon half an icon past the text's end.
    void setCell(TallyRow row, const std::string& text);
    /// Counts the rows into the totals one by one, from 1.0 s on, 0.5 s apart.
    void runTally();
    /// Adds a row's gain to its total, rings its coin or crystal and pops its cell.
    void countRow(TallyRow row);

    // Children of the panel.
    engine::Label* coinLabel_ = nullptr;
    engine::Label* gemLabel_ = nullptr;
    std::array<engine::Label*, TALLY_ROWS> cells_{};
    std::array<engine::Sprite*, TALLY_ROWS> cellIcons_{};

    int shownCoin_ = 0;  ///< the gold total as shown now
    int shownGem_ = 0;   ///< the crystal total as shown now
    int goldBonus_ = 0, crystalBonus_ = 0, monsterKilled_ = 0, maxCombo_ = 0;
    /// What each row adds to its total: the day's reward, split as the rows show it.
    std::array<int, TALLY_ROWS> gains_{};
};
