// The web build's link opener (see LocalLinkOpener.h): the page opens the address in a new tab,
// without handing it the game's window (noopener). Only http and https open here; a browser has
// no store app, so a market:// store page opens as the store's own web page instead.
#include <emscripten.h>

#include <algorithm>
#include <cctype>

#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/LocalLinkOpener.h"

// clang-format off
EM_JS(int, wb_open_tab, (const char* url), {
    // With noopener the browser hands back no window even when the tab opens, so only a
    // refusal it throws tells.
    try {
        window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace engine {

bool IsOpenableLink(const std::string& url) {
    constexpr std::size_t kLongest = 2048;
    std::string scheme = url.substr(0, url.find("://"));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool web = (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3;
    return web && url.size() <= kLongest && std::none_of(url.begin(), url.end(), [](char c) {
               auto u = static_cast<unsigned char>(c);
               return u <= 0x20 || u == 0x7f;
           });
}

LocalLinkOpener::LocalLinkOpener(DebugLog& log, std::string program)
    : log_(&log), program_(std::move(program)) {}

LocalLinkOpener::~LocalLinkOpener() = default;

bool LocalLinkOpener::Open(const std::string& link) {
    const std::string kMarket = "market://details?";
    const std::string url = link.starts_with(kMarket)
                                ? "https://play.google.com/store/apps/details?" + link.substr(kMarket.size())
                                : link;
    if (!IsOpenableLink(url)) {
        log_->LogError("LINKS: refused to open '" + url +
                       "': only http and https addresses open in the browser");
        return false;
    }
    if (wb_open_tab(url.c_str())) return true;
    log_->LogError("LINKS: the browser did not open '" + url + "'");
    return false;
}

void LocalLinkOpener::WaitForAll() {}

}  // namespace engine
