#pragma once
// The outside pages and games that the title menu's panels ask the shell to open, kept in one place.

#include <array>

/// A message that asks the shell to open something outside the game: the message's name, its one parameter and
/// the parameter's value.
struct ShellLink {
    const char* message;
    const char* key;
    const char* value;
};

namespace shell_links {

/// The about panel's three buttons, in their order on the panel: the studio's page on the social network, its
/// news feed and its own website.
inline constexpr std::array<ShellLink, 3> ABOUT = {{
    {"openURL", "url", "https://www.example.com/aurelvane/community"},
    {"openURL", "url", "https://www.example.com/aurelvane/news"},
    {"openURL", "url", "https://www.example.com/aurelvane"},
}};

/// The more-games panel's three games, in their order on the panel (their icons are the heart, the snowflake and
/// the star): their store identifiers.
inline constexpr std::array<ShellLink, 3> OTHER_GAMES = {{
    {"openGame", "packageName", "com.example.heartkeeper"},
    {"openGame", "packageName", "com.example.frostpath"},
    {"openGame", "packageName", "com.example.starfall"},
}};

}  // namespace shell_links
