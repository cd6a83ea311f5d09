#pragma once
// Analytics that keeps every event, for tests and for the headless runs' reports.
#include <string>
#include <vector>

#include "engine/services/Analytics.h"

namespace engine {

struct AnalyticsEvent {
    std::string name;  // "level_start", "level_complete", "level_quit"
    int level;
    bool operator==(const AnalyticsEvent&) const = default;
};

class RecordingAnalytics : public AnalyticsReporter {
public:
    std::vector<AnalyticsEvent> events;
    void LevelStart(int level) override { events.push_back({"level_start", level}); }
    void LevelComplete(int level) override { events.push_back({"level_complete", level}); }
    void LevelQuit(int level) override { events.push_back({"level_quit", level}); }
};

}  // namespace engine
