#pragma once
// The few steps that every pack of the catalogue is made of: queueing and registering sheets, looking frames
// up, building numbered frame lists from printf patterns, putting animations into the animation cache, and
// filling button states, particle textures and sound names. Only the catalogue's pack files include this.

#include <fmt/printf.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"

class ResourceLoader;

namespace resources {

/// A printf pattern filled with its arguments ("gun_%s_%d_%d.png").
template <class... Args>
std::string format(const char* pattern, const Args&... args) {
    return fmt::sprintf(pattern, args...);
}

/// Queues each sheet's texture, "<sheet>-hd.pvr.ccz", on the loader, in order.
void queueSheets(ResourceLoader* loader, const std::vector<std::string>& sheets);
/// Queues each effect on the loader, in order.
void queueEffects(ResourceLoader* loader, const std::vector<std::string>& effects);
/// Registers each sheet's frame list, "<sheet>-hd.plist", with the sprite-frame cache, in order.
void registerSheets(const std::vector<std::string>& sheets);

/// The sprite-frame cache's frame of that name, or null (the cache reports the missing name).
engine::SpriteFrame* frame(const std::string& name);

/// A frame slot and the frame that fills it.
struct FrameRow {
    engine::SpriteFrame** slot;
    const char* name;
};
/// Fills each slot from the sprite-frame cache, in order.
void fillFrames(std::initializer_list<FrameRow> rows);

/// Fills slots[i] with the frame "<stem><suffixes[i]><tail>.png": button states ("", "_selected",
/// "_disabled"), meter colours ("_red", "_yellow", "_green") or entries ("_0", "_1", ...).
void fillVariants(std::span<engine::SpriteFrame*> slots, const std::string& stem,
                  std::initializer_list<const char*> suffixes, const std::string& tail = "");
/// The suffixes of the two and three button states.
inline constexpr std::initializer_list<const char*> SELECTED_STATES = {"", "_selected"};
inline constexpr std::initializer_list<const char*> CLICKED_STATES = {"", "_clicked"};
inline constexpr std::initializer_list<const char*> BUY_STATES = {"", "_selected", "_disabled"};
inline constexpr std::initializer_list<const char*> METER_COLOURS = {"_red", "_yellow", "_green"};

/// Frame names of a pattern whose leading arguments are fixed and whose last one is the frame number, for the
/// given frame numbers in order: pickedFrames("asep_body_%d_%d.png", {0, 1}, direction).
template <class... Prefix>
std::vector<std::string> pickedFrames(const char* pattern, const std::vector<int>& numbers, const Prefix&... prefix) {
    std::vector<std::string> names;
    names.reserve(numbers.size());
    for (int number : numbers) names.push_back(format(pattern, prefix..., number));
    return names;
}

/// Frame names numbered 0 to count − 1.
template <class... Prefix>
std::vector<std::string> numberedFrames(const char* pattern, int count, const Prefix&... prefix) {
    std::vector<std::string> names;
    names.reserve(size_t(count));
    for (int number = 0; number < count; ++number) names.push_back(format(pattern, prefix..., number));
    return names;
}

/// How an animation ends: on its last picture, or on an empty frame so that the sprite then shows nothing.
enum class Ending { LastPicture, Empty };

/// Builds an animation of the named frames with the given seconds per frame, played once and not restoring
/// the first picture, puts it into the animation cache under its name (replacing an entry of that name) and
/// returns the cache's animation.
engine::Animation* animation(const std::string& cacheName, float delay, const std::vector<std::string>& frames,
                             Ending ending = Ending::LastPicture);

/// The texture cache's texture of a particle image, loaded when absent; stored into the slot and returned.
engine::Texture2D* particle(engine::Texture2D*& slot, const char* file);

/// A sound slot and its file name.
struct SoundRow {
    std::string* slot;
    const char* name;
};
/// Assigns each name to its slot, in order.
void assignSounds(std::initializer_list<SoundRow> rows);

}  // namespace resources
