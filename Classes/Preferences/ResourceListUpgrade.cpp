// The upgrade-shop pack: the container around the pages and the five pages, each from a sheet of its own, plus
// the shared cutscene sheet for the shop's first-visit tutorial.

#include "Preferences/ResourceList.h"
#include "Preferences/ResourceListBuilders.h"

using namespace resources;

namespace {

/// What sets one shop page apart: the word in its names and the slots it has beyond the common ones.
struct PageRow {
    // Goes between "upgrade_" and the part's name: "gun" gives "upgrade_gun_icon_box.png". The
    // sheet lists below spell their names out and do not follow this word.
    const char* word;
    bool equipButton;
    // Set apart from equipButton because the gun page has the button but no box.
    bool equipBox;
    bool placeholder;
};
// Subscripted by UpgradePage, as pages_ is, so the rows must keep the order of that enumeration.
constexpr PageRow PAGES[] = {
    {"asep", false, false, false},  // hero
    {"euis", false, false, false},  // mage
    {"magic", true, true, false},   // spells
    {"gun", true, false, false},    // guns
    {"orb", true, true, true},      // orbs
};

}  // namespace

void ResourceList::preloadUpgradeSceneAssets(ResourceLoader* loader) {
    // The same seven sheets as in prepareUpgradeSceneAssets; a sheet added to one list belongs in
    // the other.
    queueSheets(loader, {"upgrade_container", "upgrade_asep", "upgrade_euis", "upgrade_magic", "upgrade_gun",
                         "upgrade_orb", "gameplay_cutscene"});
}

// Registration comes first because everything after it only looks up frames by name. The last two
// calls are shared with another pack and rely on the sheets registered here.
void ResourceList::prepareUpgradeSceneAssets() {
    registerSheets({"upgrade_container", "upgrade_asep", "upgrade_euis", "upgrade_magic", "upgrade_gun", "upgrade_orb",
                    "gameplay_cutscene"});
    prepareUpgradeContainerScene();
    prepareUpgradeAsepScene();
    prepareUpgradeEuisScene();
    prepareUpgradeMagicScene();
    prepareUpgradeGunScene();
    prepareUpgradeOrbScene();
    prepareIcons();
    prepareGameplayCutscene();
}

void ResourceList::prepareUpgradeContainerScene() {
    // A reference, so the fills write into the member itself.
    UpgradeContainerSlots& c = container_;
    fillFrames({{&c.border, "upgrade_container_border.png"}});
    fillVariants(c.buttonStart, "upgrade_container_button_start", CLICKED_STATES);
    fillVariants(c.buttonExit, "upgrade_container_button_exit", CLICKED_STATES);
    fillFrames({{&c.shortcutFrame, "upgrade_container_shortcut_frame.png"}});
    // Five pictures, as many as there are rows in PAGES.
    fillVariants(c.shortcut, "upgrade_container_shortcut", {"_0", "_1", "_2", "_3", "_4"});
    fillFrames({
        {&c.navigationArrow, "upgrade_container_navigation_arrow.png"},
        {&c.goldFrame, "upgrade_container_gold_frame.png"},
        {&c.crystalFrame, "upgrade_container_crystal_frame.png"},
        {&c.daysFrame, "upgrade_container_days_frame.png"},
        {&c.pillar, "upgrade_container_pillar.png"},
    });
}

void ResourceList::prepareUpgradeAsepScene() { prepareUpgradePage(ASEP_PAGE); }
void ResourceList::prepareUpgradeEuisScene() { prepareUpgradePage(EUIS_PAGE); }
void ResourceList::prepareUpgradeMagicScene() { prepareUpgradePage(MAGIC_PAGE); }
void ResourceList::prepareUpgradeGunScene() { prepareUpgradePage(GUN_PAGE); }
void ResourceList::prepareUpgradeOrbScene() { prepareUpgradePage(ORB_PAGE); }

// Fills one page's slots from names built on its word. The page subscripts both tables unchecked,
// so it must be one of the five constants passed above.
void ResourceList::prepareUpgradePage(UpgradePage page) {
    const PageRow& row = PAGES[page];
    UpgradePageSlots& p = pages_[page];
    const std::string stem = format("upgrade_%s_", row.word);
    // Builds the full name, so named("pillar") on the orb page looks up "upgrade_orb_pillar.png".
    const auto named = [&](const char* part) { return frame(stem + part + ".png"); };

    p.background1 = named("background_1");
    p.background2 = named("background_2");
    p.iconBox = named("icon_box");
    p.informationBox = named("information_box");
    p.decoration = named("decoration");
    p.pillar = named("pillar");
    fillVariants(p.buyButton, stem + "buy_button", BUY_STATES);
    // Where a flag is false the slot is left as it was, so code that reads an optional slot has to
    // know which pages fill it.
    if (row.equipButton) fillVariants(p.equipButton, stem + "equip_button", BUY_STATES);
    p.iconPointer = named("icon_pointer");
    if (row.equipBox) p.equipBox = named("equip_box");
    // The slots say coin and gem while the pictures say gold and crystal; search the art by the
    // latter.
    p.priceCoin = named("price_gold");
    p.priceGem = named("price_crystal");
    if (row.placeholder) p.flagPlaceholder = named("equipped_placeholder");
}
