#pragma once
// The analytics reporter's standard level events.

namespace engine {

class AnalyticsReporter {
public:
    virtual ~AnalyticsReporter() = default;
    virtual void LevelStart(int level) = 0;
    virtual void LevelComplete(int level) = 0;
    virtual void LevelQuit(int level) = 0;
};

}  // namespace engine
