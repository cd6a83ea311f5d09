#include "engine/platform/desktop/LocalServicesDatabase.h"

#include <sqlite3.h>

#include "engine/core/DebugLog.h"

namespace engine {

namespace {

const char* kSchema =
    "CREATE TABLE IF NOT EXISTS leaderboard (board TEXT NOT NULL, player TEXT NOT NULL, "
    "  score INTEGER NOT NULL, updated_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ','now')), "
    "  PRIMARY KEY (board, player));"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, percent REAL NOT NULL, "
    "  reached_at TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS consent (id INTEGER PRIMARY KEY CHECK (id = 1), answer TEXT NOT NULL);";

// A prepared statement that finalizes itself; binding and stepping report through the log.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (db_ && sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& Bind(int i, const std::string& v) {
        if (stmt_) sqlite3_bind_text(stmt_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, std::int64_t v) {
        if (stmt_) sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& Bind(int i, double v) {
        if (stmt_) sqlite3_bind_double(stmt_, i, v);
        return *this;
    }
    // True while a row is there.
    bool Row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    // Runs a statement that returns no rows.
    bool Done() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }
    std::string Text(int col) const {
        const unsigned char* t = sqlite3_column_text(stmt_, col);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    double Real(int col) const { return sqlite3_column_double(stmt_, col); }
    std::string Error() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

struct LocalServicesDatabase::Db {
    sqlite3* handle = nullptr;
    ~Db() { sqlite3_close(handle); }
};

LocalServicesDatabase::LocalServicesDatabase(const std::string& path, DebugLog& log)
    : db_(std::make_unique<Db>()), log_(&log) {
    if (sqlite3_open(path.c_str(), &db_->handle) != SQLITE_OK) {
        log_->LogError("SERVICES: cannot open " + path + " (" + sqlite3_errmsg(db_->handle) +
                       "); leaderboard, achievements and consent are kept for this run only");
        sqlite3_close(db_->handle);
        db_->handle = nullptr;
        sqlite3_open(":memory:", &db_->handle);
    }
    sqlite3_busy_timeout(db_->handle, 2000);
    Exec("set the journal", "PRAGMA journal_mode=WAL;");
    if (!Exec("create the tables", kSchema)) {
        sqlite3_close(db_->handle);
        db_->handle = nullptr;
        if (sqlite3_open(":memory:", &db_->handle) == SQLITE_OK) Exec("create the tables", kSchema);
    }
}

LocalServicesDatabase::~LocalServicesDatabase() = default;

bool LocalServicesDatabase::Exec(const std::string& what, const std::string& sql) const {
    char* error = nullptr;
    if (sqlite3_exec(db_->handle, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
    log_->LogError("SERVICES: cannot " + what + ": " + (error ? error : "unknown error"));
    sqlite3_free(error);
    return false;
}

bool LocalServicesDatabase::SubmitScore(const std::string& board, const std::string& player,
                                        std::int64_t score) {
    Statement s(db_->handle,
                "INSERT INTO leaderboard (board, player, score) VALUES (?1, ?2, ?3) "
                "ON CONFLICT (board, player) DO UPDATE SET score = excluded.score, "
                "updated_at = excluded.updated_at WHERE excluded.score > leaderboard.score");
    if (s.Bind(1, board).Bind(2, player).Bind(3, score).Done()) return true;
    log_->LogError("SERVICES: cannot store the score of " + player + " on " + board + ": " + s.Error());
    return false;
}

std::vector<ScoreRow> LocalServicesDatabase::TopScores(const std::string& board, int limit) const {
    Statement s(db_->handle,
                "SELECT player, score, (SELECT COUNT(*) FROM leaderboard b WHERE b.board = a.board AND "
                "b.score > a.score) + 1 FROM leaderboard a WHERE board = ?1 ORDER BY score DESC, player "
                "LIMIT ?2");
    s.Bind(1, board).Bind(2, static_cast<std::int64_t>(limit));
    std::vector<ScoreRow> rows;
    while (s.Row()) rows.push_back({s.Text(0), s.Int(1), static_cast<int>(s.Int(2))});
    return rows;
}

std::optional<ScoreRow> LocalServicesDatabase::PlayerScore(const std::string& board,
                                                           const std::string& player) const {
    Statement s(db_->handle,
                "SELECT player, score, (SELECT COUNT(*) FROM leaderboard b WHERE b.board = a.board AND "
                "b.score > a.score) + 1 FROM leaderboard a WHERE board = ?1 AND player = ?2");
    s.Bind(1, board).Bind(2, player);
    if (!s.Row()) return std::nullopt;
    return ScoreRow{s.Text(0), s.Int(1), static_cast<int>(s.Int(2))};
}

bool LocalServicesDatabase::RecordAchievement(const std::string& id, double percent, const std::string& now) {
    Statement s(db_->handle,
                "INSERT INTO achievements (id, percent, reached_at) VALUES (?1, ?2, CASE WHEN ?2 >= 100 "
                "THEN ?3 ELSE '' END) ON CONFLICT (id) DO UPDATE SET "
                "reached_at = CASE WHEN achievements.reached_at = '' AND excluded.percent >= 100 THEN ?3 "
                "ELSE achievements.reached_at END, percent = MAX(achievements.percent, excluded.percent)");
    if (s.Bind(1, id).Bind(2, percent).Bind(3, now).Done()) return true;
    log_->LogError("SERVICES: cannot store the achievement " + id + ": " + s.Error());
    return false;
}

std::vector<AchievementRow> LocalServicesDatabase::Achievements() const {
    Statement s(db_->handle, "SELECT id, percent, reached_at FROM achievements ORDER BY reached_at, id");
    std::vector<AchievementRow> rows;
    while (s.Row()) rows.push_back({s.Text(0), s.Real(1), s.Text(2)});
    return rows;
}

std::optional<std::string> LocalServicesDatabase::Consent() const {
    Statement s(db_->handle, "SELECT answer FROM consent WHERE id = 1");
    if (!s.Row()) return std::nullopt;
    return s.Text(0);
}

bool LocalServicesDatabase::SetConsent(const std::string& answer) {
    Statement s(db_->handle, "INSERT OR REPLACE INTO consent (id, answer) VALUES (1, ?1)");
    if (s.Bind(1, answer).Done()) return true;
    log_->LogError("SERVICES: cannot store the consent answer: " + s.Error());
    return false;
}

bool LocalServicesDatabase::ClearConsent() {
    return Exec("forget the consent answer", "DELETE FROM consent;");
}

}  // namespace engine
