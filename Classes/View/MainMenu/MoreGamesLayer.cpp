/*
 * Fills the shared panel with a row of game icons that open through the shell, and a line of text
 * below them.
 */
#include "View/MainMenu/MoreGamesLayer.h"

#include "Preferences/ResourceList.h"

namespace {

constexpr float ICON_SPACING = 110;  // points between the icons' centres, along the panel's middle
constexpr float FOOTER_SIZE = 16;    // points

}  // namespace

engine::Ref<MoreGamesLayer> MoreGamesLayer::create() { return engine::create<MoreGamesLayer>(); }

bool MoreGamesLayer::init() {
    const ResourceList* list = ResourceList::getInstance();
    if (!initPanel(list->settingsAboutTitleMoreGames())) return false;
    for (int entry = 0; entry < GAMES; ++entry) {
        // Entry 1 is the middle one: entries 0, 1 and 2 land 110 points left of the centre, on it,
        // and 110 points right.
        addLink(list->settingsAboutGamesIcon(entry), fromCentre(float(entry - 1) * ICON_SPACING, 0),
                [this, entry] { openGame(entry); });
    }
    const engine::Size& size = getPanel()->getContentSize();
    addText("and many more coming...", FOOTER_SIZE, {size.width / 2, size.height / 4});
    return true;
}

void MoreGamesLayer::openGame(int entry) { openLink(shell_links::OTHER_GAMES[size_t(entry)]); }

// The delegate is used unchecked, so it has to be set before the panel can close.
void MoreGamesLayer::closed() { delegate_->hideMoreGamesMenu(); }
