#include "engine/platform/desktop/JsonLinesAnalytics.h"

#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/UtcTimestamp.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(const std::string& path, DebugLog& log) : path_(path), log_(&log) {
    if (path_ != ":memory:") out_.open(path_, std::ios::app);
}

void JsonLinesAnalytics::Write(const char* event, int level) {
    if (path_ == ":memory:") return;
    if (out_) {
        // The event names are the reporter's own, so nothing in a line needs escaping.
        out_ << "{\"event\":\"" << event << "\",\"level\":" << level << ",\"time\":\"" << UtcTimestamp()
             << "\"}\n";
        out_.flush();
    }
    if (!out_ && !reported_) {
        reported_ = true;
        log_->LogError("ANALYTICS: cannot write " + path_);
    }
}

}  // namespace engine
