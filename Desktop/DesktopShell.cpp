/*
 * Stands in for a phone's shell on the desktop: it takes the game's JSON messages, opens web
 * addresses in the system's browser and answers what it can. send picks the action by method name.
 * Replies are queued there and reach the game only when deliverReplies is called, so the game is
 * not called back from inside its own send.
 */
#include "Desktop/DesktopShell.h"

#include <jansson.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <memory>
#include <thread>

#include "Engine/bridge/Bridge.h"
#include "Engine/core/Log.h"

extern char** environ;

namespace desktop {

namespace {

// Starts the program and lets a small thread wait for it, so that no finished opener lingers as a zombie.
bool spawnDetached(const std::vector<std::string>& argv) {
    // The pointers borrow argv's strings, which outlive the spawn call. The list must end in null,
    // and argv needs at least the program's name.
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Takes pid by value, as this function returns before the wait ends. The exit status is
    // dropped, so true means started, not succeeded.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

// Only text is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

using JsonPtr = std::unique_ptr<json_t, void (*)(json_t*)>;

}  // namespace

bool isWebAddress(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else
        return false;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f) return false;
    }
    // A host must follow the scheme.
    size_t hostEnd = rest.find_first_of("/?#");
    // After the scheme, "a@b:80/x" gives the authority "a@b:80" and the host "b:80"; "?q" gives an
    // empty host and "a@:80" one that starts with a colon, and both are refused.
    std::string_view authority = rest.substr(0, hostEnd);
    size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

DesktopShell::DesktopShell(Launcher launcher) : launcher_(launcher ? std::move(launcher) : Launcher(spawnDetached)) {}

DesktopShell::~DesktopShell() = default;

void DesktopShell::send(const std::string& json) {
    // Jansson passes null through these look-ups, so malformed JSON or a missing name ends at the
    // check below. The strings belong to root and live only as long as it does.
    JsonPtr root(json_loads(json.c_str(), 0, nullptr), json_decref);
    const char* name = json_string_value(json_object_get(root.get(), "calling_method_name"));
    if (!name) return;
    std::string_view method = name;
    if (method == "moreGames") {
        replies_.push_back(engine::encodeMessage("moreAppsLoadFailed", {}));
    } else if (method == "openURL") {
        const char* url =
            json_string_value(json_object_get(json_object_get(root.get(), "calling_method_params"), "url"));
        openURL(url ? url : "");
    } else {
        // Ads, the store and the leaderboard live in a phone's shell; here the message goes no further.
        engine::logWith(engine::LogLevel::Debug, "shell", "No %s on a desktop: %s", name, json.c_str());
    }
}

void DesktopShell::openURL(const std::string& url) {
    if (!isWebAddress(url)) {
        engine::logWith(engine::LogLevel::Warning, "shell", "Not opening \"%s\": only http and https addresses open",
                        url.c_str());
        return;
    }
    if (!launcher_({"xdg-open", url})) {
        engine::logWith(engine::LogLevel::Warning, "shell", "Cannot start xdg-open for %s", url.c_str());
    }
}

void DesktopShell::deliverReplies() {
    // A reply may make the game send again; those answers wait for the next call.
    std::vector<std::string> replies = std::move(replies_);
    // Cleared before the loop, not after it, or a reply queued during receive would be lost.
    replies_.clear();
    for (const std::string& reply : replies) engine::Bridge::getInstance()->receive(reply);
}

}  // namespace desktop
