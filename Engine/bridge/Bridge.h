#pragma once
// The message bridge between the game and the shell: a name plus a value map each way.

#include <functional>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/core/Value.h"
#include "Engine/core/WeakRef.h"

namespace engine {

class Node;
class ShellPort;

/// Sends messages to the shell and runs the shell's replies as one-shot actions on their target nodes, so that a
/// reply runs on the main thread in a following frame and never after its target has gone.
class Bridge {
public:
    using Callback = std::function<void(Node* target, const Value& params)>;

    static Bridge* getInstance();
    static void destroyInstance();

    void setShellPort(ShellPort* port) { port_ = port; }
    /// Sends {"calling_method_name": name, "calling_method_params": params}, the params left out when empty;
    /// compact, with every non-ASCII character escaped. An empty name sends nothing.
    void send(const std::string& name, const ValueMap& params = {});
    /// Registers a reply under a group; the first registration of a name wins. The bridge does not keep the
    /// target alive: once it has been deleted, its callbacks are dropped.
    void addCallback(const std::string& group, const std::string& name, Callback fn, Node* target);
    void removeCallbackGroup(const std::string& group);
    /// A message from the shell. Text that is not valid JSON, or has no name, is logged and dropped; one that
    /// matches no callback is dropped.
    void receive(const std::string& json);

private:
    struct Entry {
        std::string group, name;
        Callback fn;
        WeakRef<Node> target;
    };
    ShellPort* port_ = nullptr;
    std::vector<Entry> callbacks_;
};

/// The JSON text of a message, as send() writes it.
std::string encodeMessage(const std::string& name, const ValueMap& params);

/// A message read back: its name and its parameters (null when it has none).
struct Message {
    std::string name;
    Value params;
};
/// Reads a message as receive() does; false, with `error` set, when it is not valid JSON or has no name.
bool decodeMessage(const std::string& json, Message& out, std::string& error);

}  // namespace engine
