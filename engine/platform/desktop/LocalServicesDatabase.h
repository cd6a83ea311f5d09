#pragma once
// What the desktop's local platform services keep between runs, in its own SQLite file beside the
// saved progress (services.db): the leaderboards, the achievements with the time each was
// reached, the advertising consent and a few named records of the services' own (when the review
// prompt last showed, whether the window was left in full screen). The file is opened as the saved progress
// is: a damaged one is moved aside and replaced, one that cannot be written is read and the services keep
// their records in memory for this run, each reported once; the game never notices.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class DebugLog;
class SaveFile;

struct ScoreRow {
    std::string player;
    std::int64_t score = 0;
    int rank = 0;  // 1 for the best; equal scores share a rank
};

struct AchievementRow {
    std::string id;
    double percent = 0;
    std::string reachedAt;  // UTC time when it first reached 100 %, empty before
};

class LocalServicesDatabase {
public:
    // Opens or creates the file; ":memory:" keeps nothing.
    LocalServicesDatabase(const std::string& path, DebugLog& log);
    ~LocalServicesDatabase();
    LocalServicesDatabase(const LocalServicesDatabase&) = delete;
    LocalServicesDatabase& operator=(const LocalServicesDatabase&) = delete;

    // Keeps the player's best score on the board. False when it could not be written.
    bool SubmitScore(const std::string& board, const std::string& player, std::int64_t score);
    // The best `limit` scores of the board, best first.
    std::vector<ScoreRow> TopScores(const std::string& board, int limit) const;
    // The player's row on the board; nothing before their first score.
    std::optional<ScoreRow> PlayerScore(const std::string& board, const std::string& player) const;

    // Keeps the highest progress reported; the first report of 100 % or more records `now`.
    bool RecordAchievement(const std::string& id, double percent, const std::string& now);
    std::vector<AchievementRow> Achievements() const;

    std::optional<std::string> Consent() const;
    bool SetConsent(const std::string& answer);
    bool ClearConsent();

    // A named record; nothing before it is first written.
    std::optional<std::string> Record(const std::string& name) const;
    bool SetRecord(const std::string& name, const std::string& value);

    // Where the current log lines go (the scene's, once it runs).
    void SetLog(DebugLog& log);

private:
    class Statement;
    // Runs a change; when the file refuses it, once more on the copy in memory.
    bool Change(const std::string& what, const std::function<bool(Statement&)>& run, const char* sql);
    std::unique_ptr<SaveFile> file_;
    DebugLog* log_;
};

}  // namespace engine
