/*
 * Opens a link by starting program_ with the address as its one argument, once the length,
 * characters and scheme have passed the check. The children run on their own; their process ids
 * stay in children_ until waitpid collects them, on a later Open, in the destructor or in
 * WaitForAll.
 */
#include "engine/platform/desktop/LocalLinkOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/core/DebugLog.h"

extern char** environ;

namespace engine {

namespace {

bool StartsWithScheme(const std::string& url, const std::string& scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

}  // namespace

bool IsOpenableLink(const std::string& url) {
    constexpr std::size_t kLongest = 2048;
    if (url.size() > kLongest) return false;
    bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    return plain && (StartsWithScheme(url, "http://") || StartsWithScheme(url, "https://") ||
                     StartsWithScheme(url, "market://"));
}

LocalLinkOpener::LocalLinkOpener(DebugLog& log, std::string program)
    : log_(&log), program_(std::move(program)) {}

LocalLinkOpener::~LocalLinkOpener() {
    CollectFinished();
}

bool LocalLinkOpener::Open(const std::string& url) {
    CollectFinished();
    if (!IsOpenableLink(url)) {
        log_->LogError("LINKS: refused to open '" + url + "': only http, https and market addresses open");
        return false;
    }
    // posix_spawnp rather than fork and exec: the process runs sound and GL threads, and a forked
    // child of a threaded process may only call what is async-signal-safe until it execs.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets an empty standard input instead of sharing the game's.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // argv wants writable, zero-ended strings, hence the copies. No shell reads the address, so
    // characters such as & or ; in it stay plain text.
    std::vector<char> program(program_.begin(), program_.end());
    program.push_back('\0');
    std::vector<char> address(url.begin(), url.end());
    address.push_back('\0');
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, program.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        log_->LogError("LINKS: cannot start " + program_ + " for '" + url + "'");
        return false;
    }
    children_.push_back(child);
    return true;
}

void LocalLinkOpener::CollectFinished() {
    // With WNOHANG, waitpid gives 0 while the child still runs, so that one stays; its id (ended)
    // or -1 (nothing to wait for) drops it. Uncollected children would linger as zombies.
    std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void LocalLinkOpener::WaitForAll() {
    // Blocks until each child has ended, unlike the destructor, which leaves running ones alone.
    for (int pid : children_) waitpid(pid, nullptr, 0);
    children_.clear();
}

}  // namespace engine
