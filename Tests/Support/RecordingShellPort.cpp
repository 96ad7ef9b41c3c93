/*
 * Stores each message the game sends as text and as a decoded Message, and passes a test's replies
 * to the bridge as encoded text, so both directions go through the real message format.
 */
#include "Tests/Support/RecordingShellPort.h"

namespace engine::testing {

void RecordingShellPort::send(const std::string& json) {
    sent.push_back(json);
    engine::Message message;
    std::string error;
    // The bridge never sends what cannot be read; a message that could not be read back stays nameless.
    decodeMessage(json, message, error);
    // Added even when decoding fails, so messages[i] always matches sent[i].
    messages.push_back(std::move(message));
}

std::vector<std::string> RecordingShellPort::names() const {
    std::vector<std::string> out;
    for (const auto& message : messages) out.push_back(message.name);
    return out;
}

const engine::Message* RecordingShellPort::last(const std::string& name) const {
    // Searches from the newest back. The pointer is into `messages`, so a later send or clear can
    // invalidate it.
    for (auto it = messages.rbegin(); it != messages.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

void RecordingShellPort::reply(const std::string& name, const ValueMap& params) {
    replyText(encodeMessage(name, params));
}

void RecordingShellPort::replyText(const std::string& json) {
    (bridge ? bridge : Bridge::getInstance())->receive(json);
}

void RecordingShellPort::clear() {
    sent.clear();
    messages.clear();
}

}  // namespace engine::testing
