#pragma once
// Opens web and store links on the desktop through the desktop's opener (xdg-open), started with
// an argument vector and never through a shell, so nothing in an address can run as a command.
// Only http, https and market addresses are handed on.
#include <string>
#include <vector>

#include "engine/services/LinkOpener.h"

namespace engine {

class DebugLog;

// True for an http://, https:// or market:// address (any case of the scheme) without spaces or
// control characters.
bool IsOpenableLink(const std::string& url);

class LocalLinkOpener : public LinkOpener {
public:
    explicit LocalLinkOpener(DebugLog& log, std::string program = "xdg-open");
    ~LocalLinkOpener() override;
    LocalLinkOpener(const LocalLinkOpener&) = delete;
    LocalLinkOpener& operator=(const LocalLinkOpener&) = delete;

    bool Open(const std::string& url) override;
    void SetLog(DebugLog& log) { log_ = &log; }
    // Waits for every opener started so far (tests; the destructor only collects finished ones).
    void WaitForAll();

private:
    void CollectFinished();
    DebugLog* log_;
    std::string program_;
    std::vector<int> children_;
};

}  // namespace engine
