#include "engine/core/DebugLog.h"

#include <algorithm>
#include <iostream>

namespace engine {

bool DebugLog::Contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

void DebugLog::OpenFile(const std::string& path) {
    file_.open(path, std::ios::app);
    if (!file_) LogError("Log: cannot open log file " + path);
}

void DebugLog::Write(LogLevel level, const std::string& text) {
    lines_.push_back({level, text});
    const char* prefix = level == LogLevel::Error ? "error: " : "";
    if (echo_) std::cerr << prefix << text << '\n';
    if (file_) file_ << prefix << text << std::endl;
}

}  // namespace engine
