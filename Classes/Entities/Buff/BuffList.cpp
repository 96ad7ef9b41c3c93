#include "Entities/Buff/BuffList.h"

#include <algorithm>

using engine::Ref;

BuffList::Added BuffList::add(Ref<Buff> buff) {
    if (!buff) return Added::Refused;
    if (Buff* held = find(buff->getType())) {
        const bool fading = held->isAlmostExpired();
        if (held->getDuration() < buff->getDuration()) held->setDuration(buff->getDuration());
        return fading && !held->isAlmostExpired() ? Added::Renewed : Added::Merged;
    }
    buffs_.push_back(std::move(buff));
    return Added::Started;
}

Buff* BuffList::find(BuffType type) const {
    auto it = std::find_if(buffs_.begin(), buffs_.end(), [type](const Ref<Buff>& b) { return b->getType() == type; });
    return it == buffs_.end() ? nullptr : it->get();
}

void BuffList::update(float dt, const Visitor& stepped, const Visitor& expired) {
    // Walked by index over the buffs held at the start, each kept alive through its visit, so that a visitor may
    // add a buff or empty the list; a buff added during the walk is first stepped in the next frame.
    const std::size_t held = buffs_.size();
    for (std::size_t i = 0; i < held && i < buffs_.size(); ++i) {
        Ref<Buff> buff = buffs_[i];
        buff->update(dt);
        if (stepped) stepped(*buff);
    }
    for (std::size_t i = 0; i < buffs_.size();) {
        if (!buffs_[i]->isExpired()) {
            ++i;
            continue;
        }
        Ref<Buff> buff = buffs_[i];
        buffs_.erase(buffs_.begin() + static_cast<std::ptrdiff_t>(i));
        if (expired) expired(*buff);
    }
}
