#pragma once
// What the desktop's local platform services keep between runs, in its own SQLite file beside the
// saved progress (services.db): the leaderboards, the achievements with the time each was
// reached, and the advertising consent. A file that cannot be opened is reported once and the
// services keep their records in memory for this run; the game never notices.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class DebugLog;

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

    // Where the current log lines go (the scene's, once it runs).
    void SetLog(DebugLog& log) { log_ = &log; }

private:
    struct Db;
    bool Exec(const std::string& what, const std::string& sql) const;
    std::unique_ptr<Db> db_;
    DebugLog* log_;
};

}  // namespace engine
