/*
 * Passes a link on only when its text exactly equals a configured one; otherwise logs it and
 * returns false.
 */
#include "engine/platform/web/ConfiguredLinkOpener.h"

#include "engine/core/DebugLog.h"

namespace engine {

bool ConfiguredLinkOpener::Open(const std::string& url) {
    if (configured_.contains(url)) return opener_->Open(url);
    log_->LogError("LINKS: refused to open '" + url + "': not one of the game's configured links");
    return false;
}

}  // namespace engine
