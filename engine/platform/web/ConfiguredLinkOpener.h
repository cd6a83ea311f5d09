#pragma once
// Hands on only the addresses the build's configuration names (the settings and rate dialogs'
// links): a page must not become a way to open any address at all in the player's browser.
#include <set>
#include <string>

#include "engine/services/LinkOpener.h"

namespace engine {

class DebugLog;

class ConfiguredLinkOpener : public LinkOpener {
public:
    ConfiguredLinkOpener(LinkOpener& opener, std::set<std::string> configured, DebugLog& log)
        : opener_(&opener), configured_(std::move(configured)), log_(&log) {}

    bool Open(const std::string& url) override;

private:
    LinkOpener* opener_;
    std::set<std::string> configured_;
    DebugLog* log_;
};

}  // namespace engine
