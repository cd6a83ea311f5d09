#pragma once
// Analytics on the desktop: each level event is one JSON object on its own line of a file in the
// data folder ({"event":"level_start","level":3,"time":"2026-05-01T12:00:00Z"}). A file that
// cannot be written is reported once; the game goes on.
#include <fstream>
#include <string>

#include "engine/services/Analytics.h"

namespace engine {

class DebugLog;

class JsonLinesAnalytics : public AnalyticsReporter {
public:
    JsonLinesAnalytics(const std::string& path, DebugLog& log);

    void LevelStart(int level) override { Write("level_start", level); }
    void LevelComplete(int level) override { Write("level_complete", level); }
    void LevelQuit(int level) override { Write("level_quit", level); }

    void SetLog(DebugLog& log) { log_ = &log; }

private:
    void Write(const char* event, int level);
    std::string path_;
    DebugLog* log_;
    std::ofstream out_;
    bool reported_ = false;
};

}  // namespace engine
