#pragma once
// The debug log: plain lines at two levels. Lines go to the sinks (stderr, a file) and are kept
// in memory so that headless runs and tests can read them back.
#include <fstream>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Normal, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class DebugLog {
public:
    void Log(const std::string& text) { Write(LogLevel::Normal, text); }
    void LogError(const std::string& text) { Write(LogLevel::Error, text); }

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    void SetEcho(bool toStderr) { echo_ = toStderr; }
    // Appends every later line to this file; an unwritable path is reported once and ignored.
    void OpenFile(const std::string& path);

private:
    void Write(LogLevel level, const std::string& text);
    std::vector<LogLine> lines_;
    bool echo_ = false;
    std::ofstream file_;
};

}  // namespace engine
