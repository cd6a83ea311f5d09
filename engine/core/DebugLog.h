#pragma once
// The debug log: plain lines at two levels. Lines go to the sinks (stderr, a file) and the newest
// (at least kKeptLines) are kept in memory, exactly as written, so that headless runs and tests
// can read them back. In the file each line starts with its local time; control characters in any
// sink are written escaped, so no value a line quotes can start a line of its own.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/BoundedList.h"

namespace engine {

enum class LogLevel { Normal, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    std::chrono::system_clock::time_point at{};
};

class DebugLog {
public:
    void Log(const std::string& text) { Write(LogLevel::Normal, text); }
    void LogError(const std::string& text) { Write(LogLevel::Error, text); }

    static constexpr std::size_t kKeptLines = 10000;
    const std::vector<LogLine>& lines() const { return lines_.items(); }
    bool Contains(const std::string& text) const;
    void SetEcho(bool toStderr) { echo_ = toStderr; }
    // Appends `launchLine` and then every line, the ones logged before this call first, to the
    // file; an unwritable path is reported once and ignored. A file that reaches kFileBytes is
    // renamed to PATH.1 (the one before it goes) and a new one begun, so the log never grows
    // past twice that.
    void OpenFile(const std::string& path, const std::string& launchLine);
    static constexpr std::uintmax_t kFileBytes = 1 << 20;
    // Takes over the lines another log kept before this one existed (they were echoed already).
    void Absorb(const DebugLog& earlier);

private:
    void Write(LogLevel level, const std::string& text);
    void WriteToFile(const LogLine& line);
    void StartFile();
    BoundedList<LogLine> lines_{kKeptLines};
    bool echo_ = false;
    std::ofstream file_;
    std::string path_;
    std::uintmax_t fileBytes_ = 0;
};

// `text` with its control characters (line breaks included) and backslashes written as escapes,
// so that whatever it quotes it stays one line.
std::string OneLine(const std::string& text);

// "YYYY-MM-DD HH:MM:SS.mmm" in local time.
std::string LocalTimeText(std::chrono::system_clock::time_point at);

}  // namespace engine
