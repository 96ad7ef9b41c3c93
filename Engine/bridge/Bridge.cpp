#include "Engine/bridge/Bridge.h"

#include <algorithm>
#include <string_view>

#include "Engine/actions/Action.h"
#include "Engine/core/Log.h"
#include "Engine/core/Singleton.h"
#include "Engine/ports/ShellPort.h"
#include "Engine/scene/Node.h"

namespace engine {

namespace {

constexpr const char* kTag = "bridge";
/// Bytes of a dropped reply that its warning shows.
constexpr size_t kShownReply = 200;

}  // namespace

Bridge* Bridge::getInstance() { return Singleton<Bridge>::get(); }

void Bridge::destroyInstance() { Singleton<Bridge>::destroy(); }

void Bridge::send(const std::string& name, const ValueMap& params) {
    if (name.empty()) return;
    const std::string json = encodeMessage(name, params);
    if (json.empty()) {
        logWith(LogLevel::Warning, kTag, "message name is not UTF-8; nothing sent");
        return;
    }
    logWith(LogLevel::Debug, kTag, "to shell: %s", json.c_str());
    if (port_) port_->send(json);
}

void Bridge::addCallback(const std::string& group, const std::string& name, Callback fn, Node* target) {
    callbacks_.push_back({group, name, std::move(fn), WeakRef<Node>(target)});
}

void Bridge::removeCallbackGroup(const std::string& group) {
    std::erase_if(callbacks_, [&](const Entry& entry) { return entry.group == group; });
}

void Bridge::receive(const std::string& json) {
    Message message;
    std::string error;
    if (!decodeMessage(json, message, error)) {
        // The reply, and the parser's account of it (which quotes it), are the shell's bytes: escaped for the log.
        logWith(LogLevel::Warning, kTag, "dropped a reply from the shell (%s): %s", printable(error).c_str(),
                printable(std::string_view(json).substr(0, kShownReply)).c_str());
        return;
    }
    // Registrations whose target has been deleted can never run again.
    std::erase_if(callbacks_, [](const Entry& entry) { return entry.target.expired(); });
    const auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                                 [&](const Entry& entry) { return entry.name == message.name; });
    if (it == callbacks_.end()) {
        logWith(LogLevel::Debug, kTag, "no callback for %s", printable(message.name).c_str());
        return;
    }
    // The reply runs as an action, so it waits for the next action step and dies with its target's clean-up.
    Ref<Node> target = it->target.lock();
    if (!target) return;
    target->runAction(
        callWithTarget([fn = it->fn, params = std::move(message.params)](Node* node) { fn(node, params); }));
}

}  // namespace engine
