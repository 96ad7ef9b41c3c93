#pragma once
// Finds the texts a screen shows, for tests that read what the player reads.

#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/text/Label.h"

namespace engine::testing {

/// Labels under a node, depth first, whose text is `text` (any text when empty).
inline std::vector<Label*> labelsUnder(Node* root, const std::string& text = {}) {
    std::vector<Label*> found;
    for (const Ref<Node>& child : root->getChildren()) {
        auto* label = dynamic_cast<Label*>(child.get());
        if (label && (text.empty() || label->getString() == text)) found.push_back(label);
        for (Label* deeper : labelsUnder(child, text)) found.push_back(deeper);
    }
    return found;
}

}  // namespace engine::testing
