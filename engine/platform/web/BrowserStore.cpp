/*
 * Reads are served from memory, which the constructor fills from the browser's entries. A write
 * changes memory first and then goes through Keep to the browser, so the game reads its new value
 * back even when the browser refuses it. The first refusal ends browser writes for the life of the
 * object.
 */
#include "engine/platform/web/BrowserStore.h"

#include <charconv>

#include "engine/core/DebugLog.h"
#include "engine/platform/web/BrowserStorage.h"

namespace engine {

namespace {
const std::string kPrefix = "progress.";
}

BrowserStore::BrowserStore(DebugLog& log) : log_(&log) {
    for (const std::string& name : web::StorageKeys(kPrefix)) {
        const std::string key = name.substr(kPrefix.size());
        // An entry that can't be read becomes empty text, which matches neither type and is logged
        // as damaged.
        const std::string entry = web::StorageGet(name).value_or("");
        const std::string body = entry.size() >= 2 ? entry.substr(2) : "";
        int number = 0;
        // The number must fill the whole body: "i:12x" stops early and "i:99999999999" overflows
        // int, so both count as damaged. Loading sets memory_ directly, which avoids writing the
        // entries back.
        auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), number);
        if (entry.starts_with("s:"))
            memory_.SetString(key, body);
        else if (entry.starts_with("i:") && ec == std::errc() && end == body.data() + body.size() &&
                 !body.empty())
            memory_.SetInt(key, number);
        else
            log_->LogError("Store: the browser's entry for " + key + " is damaged ('" + entry +
                           "'); it reads as never written");
    }
}

void BrowserStore::SetInt(const std::string& key, int value) {
    memory_.SetInt(key, value);
    Keep(key, "i:" + std::to_string(value));
}

void BrowserStore::SetString(const std::string& key, const std::string& value) {
    memory_.SetString(key, value);
    Keep(key, "s:" + value);
}

void BrowserStore::Keep(const std::string& key, const std::string& entry) {
    if (refused_) return;
    std::string error;
    if (web::StorageSet(kPrefix + key, entry, error)) return;
    // Once refused, later writes would leave a half-kept set of keys: the rest of the session
    // plays in memory only.
    refused_ = true;
    log_->LogError("Store: the browser refused to keep the progress (" + error +
                   "); this session's progress is kept in memory only");
}

}  // namespace engine
