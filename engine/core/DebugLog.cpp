/*
 * Turns each logged text into a timestamped entry that is kept in memory, echoed to stderr if
 * asked, and appended to a file once one is open. Write feeds these sinks; WriteToFile counts the
 * bytes and calls StartFile when the file is full. Escaping happens only on the way out, so memory
 * keeps the raw text.
 */
#include "engine/core/DebugLog.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>

namespace engine {

namespace {
const char* Prefix(LogLevel level) {
    return level == LogLevel::Error ? "error: " : "";
}

}  // namespace

// A link or a name from the configuration may hold a line break; a reader of the file must still
// be able to trust that each line is one line of the log.
std::string OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would otherwise compare below 0x20 and be
        // escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            const char* hex = "0123456789abcdef";
            out += "\\x";
            // High half first: byte 0x1b gives the digits 1 and b.
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

std::string LocalTimeText(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(millis < 0 ? millis + 1000 : millis));
    return text;
}

// Compares whole raw texts, so part of a line or its "error: " prefix does not match.
bool DebugLog::Contains(const std::string& text) const {
    return std::any_of(lines().begin(), lines().end(), [&](const LogLine& l) { return l.text == text; });
}

void DebugLog::OpenFile(const std::string& path, const std::string& launchLine) {
    path_ = path;
    StartFile();
    if (!file_) {
        path_.clear();
        // The stream has failed by now, so WriteToFile returns early and this line reaches only
        // memory and, with echo on, stderr.
        LogError("Log: cannot open log file " + path);
        return;
    }
    WriteToFile({LogLevel::Normal, launchLine, std::chrono::system_clock::now()});
    for (const LogLine& line : lines()) WriteToFile(line);
}

void DebugLog::Absorb(const DebugLog& earlier) {
    for (const LogLine& line : earlier.lines()) {
        // Bypassing Write keeps the line's original time and avoids a second echo.
        lines_.push_back(line);
        WriteToFile(line);
    }
}

void DebugLog::Write(LogLevel level, const std::string& text) {
    lines_.push_back({level, text, std::chrono::system_clock::now()});
    if (echo_) std::cerr << Prefix(level) << OneLine(text) << '\n';
    WriteToFile(lines().back());
}

void DebugLog::StartFile() {
    file_.close();
    std::error_code ec;
    fileBytes_ = std::filesystem::file_size(path_, ec);
    if (ec) fileBytes_ = 0;
    if (fileBytes_ >= kFileBytes) {
        std::filesystem::rename(path_, path_ + ".1", ec);
        fileBytes_ = 0;
    }
    file_.open(path_, std::ios::app);
}

void DebugLog::WriteToFile(const LogLine& line) {
    if (!file_) return;
    const std::string text = LocalTimeText(line.at) + ' ' + Prefix(line.level) + OneLine(line.text) + '\n';
    file_ << text << std::flush;
    fileBytes_ += text.size();
    // Checked after the write, so no line is split between files and a file may pass the limit by
    // its last line.
    if (fileBytes_ >= kFileBytes) StartFile();
}

}  // namespace engine
