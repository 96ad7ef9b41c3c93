// Text items in the font that a screen chose for all its text buttons.

#include <string>

#include "Engine/text/Label.h"
#include "Engine/widgets/MenuItem.h"

namespace engine {

namespace {

struct DefaultFont {
    std::string file;
    float size = 32;  // points
};

DefaultFont& defaultFont() {
    static DefaultFont font;
    return font;
}

}  // namespace

void MenuItemLabel::setDefaultFont(const std::string& fontFile, float size) { defaultFont() = {fontFile, size}; }

Ref<MenuItemLabel> MenuItemLabel::createWithText(const std::string& text, Callback callback) {
    const DefaultFont& font = defaultFont();
    return create(Label::createWithTTF(text, font.file, font.size), std::move(callback));
}

}  // namespace engine
