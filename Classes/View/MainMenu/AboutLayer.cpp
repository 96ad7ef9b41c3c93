/*
 * Fills the common panel with the credits picture and a row of link buttons laid out from a table.
 * A press runs one of the open methods, which passes its entry of the link list to openLink(). The
 * delegate has to be set before the panel closes, since closed() reports to it.
 */
#include "View/MainMenu/AboutLayer.h"

#include "Preferences/ResourceList.h"

namespace {

constexpr float CREDITS_DROP = 8;  // points below the panel's centre

/// A link button: its picture, its callback and its centre's distance from the panel's right edge, points.
struct LinkButton {
    engine::SpriteFrame* (ResourceList::*picture)() const;
    void (AboutLayer::*open)();
    float fromRight;
};

constexpr LinkButton LINK_BUTTONS[] = {
    {&ResourceList::settingsAboutFacebookButton, &AboutLayer::openFacebook, 200},
    {&ResourceList::settingsAboutTwitterButton, &AboutLayer::openTwitter, 145},
    {&ResourceList::settingsAboutWebsiteButton, &AboutLayer::openWebsite, 90},
};
constexpr float LINKS_Y = 35;  // points above the panel's bottom edge

}  // namespace

engine::Ref<AboutLayer> AboutLayer::create() { return engine::create<AboutLayer>(); }

bool AboutLayer::init() {
    const ResourceList* list = ResourceList::getInstance();
    if (!initPanel(list->settingsAboutTitleAbout())) return false;
    engine::Ref<engine::Sprite> credits = engine::Sprite::createWithSpriteFrame(list->settingsAboutInformation());
    credits->setPosition(fromCentre(0, -CREDITS_DROP));
    getPanel()->addChild(credits);

    const float width = getPanel()->getContentSize().width;
    for (const LinkButton& button : LINK_BUTTONS) {
        // Positions count back from the right edge: on a panel 400 points wide the buttons would
        // sit at x = 200, 255 and 310.
        addLink((list->*button.picture)(), {width - button.fromRight, LINKS_Y},
                [this, open = button.open] { (this->*open)(); });
    }
    return true;
}

// The indexes rely on the order of shell_links::ABOUT; reordering that array changes which page
// each button opens.
void AboutLayer::openFacebook() { openLink(shell_links::ABOUT[0]); }
void AboutLayer::openTwitter() { openLink(shell_links::ABOUT[1]); }
void AboutLayer::openWebsite() { openLink(shell_links::ABOUT[2]); }

void AboutLayer::closed() { delegate_->hideAboutMenu(); }
