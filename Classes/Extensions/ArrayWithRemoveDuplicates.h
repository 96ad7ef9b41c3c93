#pragma once
// Dropping repeated entries from a list of shared objects.

#include <algorithm>
#include <vector>

#include "Engine/core/Ref.h"

/// Keeps the first occurrence of each object (by identity) in the order in which they first stood: [a, b, a, c, b]
/// becomes [a, b, c]. The battle control queues objects for removal at the end of a frame and may queue one twice.
template <class T>
void removeDuplicates(std::vector<engine::Ref<T>>& list) {
    std::vector<engine::Ref<T>> firsts;
    firsts.reserve(list.size());
    for (engine::Ref<T>& object : list) {
        if (std::find(firsts.begin(), firsts.end(), object) == firsts.end()) firsts.push_back(std::move(object));
    }
    list = std::move(firsts);
}
