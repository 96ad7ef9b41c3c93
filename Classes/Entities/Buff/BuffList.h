#pragma once

#include <functional>
#include <vector>

#include "Engine/core/Ref.h"
#include "Entities/Buff/Buff.h"

/// The buffs one actor holds, at most one of each kind, in the order they were added. It carries the rules that
/// every holder shares: a second buff of a held kind only lengthens the held one (to the longer of the two) and
/// is dropped with its parameter, so an effect never restarts and a factor never changes; and buffs that run out
/// during a step are removed after the walk, each with its holder's end effect. What a buff does is the holder's.
class BuffList {
public:
    /// Called for one buff during a step.
    using Visitor = std::function<void(Buff& buff)>;

    /// What became of a buff handed to add, and so what its holder shows.
    enum class Added {
        Refused,  ///< there was no buff
        Started,  ///< appended: the holder starts its effect
        Merged,   ///< dropped into the held buff of its kind, whose effect shows on as it did
        Renewed,  ///< dropped into a held buff in its last second and lengthened it past that second: the holder
                  ///< shows the effect steady again, in place of the fade-out it had begun
    };

    /// Takes a new buff. A buff of a held kind lengthens the held one and is dropped (Merged or Renewed);
    /// otherwise the buff is appended (Started).
    Added add(engine::Ref<Buff> buff);
    /// The held buff of a kind, or null.
    Buff* find(BuffType type) const;
    /// Whether a buff of the kind is held.
    bool has(BuffType type) const { return find(type) != nullptr; }

    /// Steps every buff by a frame's time in list order, calling `stepped` after each buff's own step; then removes
    /// those that have run out, calling `expired` for each, in list order. Either visitor may be empty.
    void update(float dt, const Visitor& stepped, const Visitor& expired);
    /// Drops every buff without end effects.
    void clear() { buffs_.clear(); }

    /// The held buffs, in the order they were added.
    const std::vector<engine::Ref<Buff>>& items() const { return buffs_; }
    /// How many buffs are held.
    std::size_t size() const { return buffs_.size(); }
    /// Whether no buff is held.
    bool empty() const { return buffs_.empty(); }

private:
    std::vector<engine::Ref<Buff>> buffs_;
};
