/*
 * Keeps scores, achievements, consent and named records in SQLite tables behind typed calls. Reads
 * prepare a Statement, step it and copy the columns out; one that cannot be prepared looks like
 * one that found nothing. Writes all go through Change, which falls back from the file to memory
 * when the file refuses them. Each call asks the SaveFile for its connection afresh, because that
 * fallback may change it.
 */
#include "engine/platform/desktop/LocalServicesDatabase.h"

#include <sqlite3.h>

#include "engine/core/DebugLog.h"
#include "engine/storage/internal/SaveFile.h"

namespace engine {

namespace {

// The upserts below lean on these keys: one row per player and board, one per achievement id, one
// per record name, and a single consent row held to id 1. An empty reached_at means the
// achievement has not reached 100 %.
const char* kSchema =
    "CREATE TABLE IF NOT EXISTS leaderboard (board TEXT NOT NULL, player TEXT NOT NULL, "
    "  score INTEGER NOT NULL, updated_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ','now')), "
    "  PRIMARY KEY (board, player));"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, percent REAL NOT NULL, "
    "  reached_at TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS consent (id INTEGER PRIMARY KEY CHECK (id = 1), answer TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS records (name TEXT PRIMARY KEY, value TEXT NOT NULL);"
    // The board is read best first and a rank is a count of better scores: both walk this index.
    "CREATE INDEX IF NOT EXISTS leaderboard_by_score ON leaderboard (board, score DESC, player);";

// The tables come with IF NOT EXISTS, so an older file gains what it lacks; a table of the same
// name but another shape makes the index fail, and the file is taken for damaged.
int PrepareServices(sqlite3* db, bool create, std::string& why) {
    if (!create) return SQLITE_OK;
    char* error = nullptr;
    // Runs the statements in order and stops at the first that fails, so the index is reached only
    // once all the tables are there.
    int rc = sqlite3_exec(db, kSchema, nullptr, nullptr, &error);
    if (error) why = error;
    // SQLite allocates the message, so it must be freed here after the copy; freeing null does
    // nothing.
    sqlite3_free(error);
    return rc;
}

const SaveFileKind kServices{"SERVICES", &PrepareServices};

}  // namespace

// A prepared statement that finalizes itself.
class LocalServicesDatabase::Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // A missing connection or a failed prepare leaves the statement null. Binds then do
        // nothing and Row and Done return false, so callers need only check the outcome of the
        // step.
        if (db_ && sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& Bind(int i, const std::string& v) {
        // Parameters count from 1, while the columns read below count from 0. SQLITE_TRANSIENT
        // makes SQLite take its own copy, so the string need not outlive the call.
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
        // Valid only after Row returned true, and the pointer lasts only until the next step,
        // hence the copy. An SQL NULL reads as empty text.
        const unsigned char* t = sqlite3_column_text(stmt_, col);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    double Real(int col) const { return sqlite3_column_double(stmt_, col); }
    // The connection's latest error, so it has to be read before another call on the same
    // connection replaces it.
    std::string Error() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

LocalServicesDatabase::LocalServicesDatabase(const std::string& path, DebugLog& log)
    : file_(SaveFile::Open(path, kServices, log)), log_(&log) {}

// Defined here, where SaveFile is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
LocalServicesDatabase::~LocalServicesDatabase() = default;

void LocalServicesDatabase::SetLog(DebugLog& log) {
    log_ = &log;
    file_->SetLog(log);
}

// The first failure while the file is still being saved to calls StopSaving and goes round again;
// a failure when saving has already stopped is logged and returned. `run` may therefore be called
// twice and must bind all its values each time.
bool LocalServicesDatabase::Change(const std::string& what, const std::function<bool(Statement&)>& run,
                                   const char* sql) {
    for (int tries = 0; tries < 2; ++tries) {
        // Prepared inside the loop, since the second try may be on a different connection.
        Statement s(file_->db(), sql);
        if (run(s)) return true;
        if (!file_->saving()) {
            log_->LogError("SERVICES: cannot " + what + ": " + s.Error());
            return false;
        }
        file_->StopSaving(what + ": " + s.Error());
    }
    return false;
}

bool LocalServicesDatabase::SubmitScore(const std::string& board, const std::string& player,
                                        std::int64_t score) {
    // The WHERE leaves the row and its time alone unless the new score is higher. With 500 stored,
    // 300 changes nothing and 700 replaces it; both return true, because a skipped update still
    // finishes as done.
    return Change(
        "store the score of " + player + " on " + board,
        [&](Statement& s) { return s.Bind(1, board).Bind(2, player).Bind(3, score).Done(); },
        "INSERT INTO leaderboard (board, player, score) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (board, player) DO UPDATE SET score = excluded.score, "
        "updated_at = excluded.updated_at WHERE excluded.score > leaderboard.score");
}

// Only the rows shown are ranked, each by a count over the index that stops at its own score.
std::vector<ScoreRow> LocalServicesDatabase::TopScores(const std::string& board, int limit) const {
    // Scores 90, 80, 80, 70 get ranks 1, 2, 2, 4, as a rank is one more than the count of strictly
    // better scores. Names order the ties. The outer ORDER BY repeats the inner one because SQL
    // does not promise to keep a subquery's order.
    Statement s(file_->db(),
                "SELECT player, score, (SELECT COUNT(*) FROM leaderboard b WHERE b.board = ?1 AND "
                "b.score > a.score) + 1 FROM (SELECT player, score FROM leaderboard "
                "WHERE board = ?1 ORDER BY score DESC, player LIMIT ?2) a "
                "ORDER BY score DESC, player");
    s.Bind(1, board).Bind(2, static_cast<std::int64_t>(limit));
    std::vector<ScoreRow> rows;
    while (s.Row()) rows.push_back({s.Text(0), s.Int(1), static_cast<int>(s.Int(2))});
    return rows;
}

std::optional<ScoreRow> LocalServicesDatabase::PlayerScore(const std::string& board,
                                                           const std::string& player) const {
    // Ranks by the same rule as TopScores, so the two agree on a player's place.
    Statement s(file_->db(),
                "SELECT player, score, (SELECT COUNT(*) FROM leaderboard b WHERE b.board = a.board AND "
                "b.score > a.score) + 1 FROM leaderboard a WHERE board = ?1 AND player = ?2");
    s.Bind(1, board).Bind(2, player);
    if (!s.Row()) return std::nullopt;
    return ScoreRow{s.Text(0), s.Int(1), static_cast<int>(s.Int(2))};
}

bool LocalServicesDatabase::RecordAchievement(const std::string& id, double percent, const std::string& now) {
    // The right-hand sides see the row as it was before the update. Reports of 40, then 100 at
    // time T, then 60 leave percent at 100 and reached_at at T.
    return Change(
        "store the achievement " + id,
        [&](Statement& s) { return s.Bind(1, id).Bind(2, percent).Bind(3, now).Done(); },
        "INSERT INTO achievements (id, percent, reached_at) VALUES (?1, ?2, CASE WHEN ?2 >= 100 "
        "THEN ?3 ELSE '' END) ON CONFLICT (id) DO UPDATE SET "
        "reached_at = CASE WHEN achievements.reached_at = '' AND excluded.percent >= 100 THEN ?3 "
        "ELSE achievements.reached_at END, percent = MAX(achievements.percent, excluded.percent)");
}

std::vector<AchievementRow> LocalServicesDatabase::Achievements() const {
    // Empty times sort first, so achievements not yet reached come before the reached ones.
    Statement s(file_->db(), "SELECT id, percent, reached_at FROM achievements ORDER BY reached_at, id");
    std::vector<AchievementRow> rows;
    while (s.Row()) rows.push_back({s.Text(0), s.Real(1), s.Text(2)});
    return rows;
}

std::optional<std::string> LocalServicesDatabase::Consent() const {
    Statement s(file_->db(), "SELECT answer FROM consent WHERE id = 1");
    if (!s.Row()) return std::nullopt;
    return s.Text(0);
}

bool LocalServicesDatabase::SetConsent(const std::string& answer) {
    return Change(
        "store the consent answer", [&](Statement& s) { return s.Bind(1, answer).Done(); },
        "INSERT OR REPLACE INTO consent (id, answer) VALUES (1, ?1)");
}

bool LocalServicesDatabase::ClearConsent() {
    // Deleting from an empty table also finishes as done, so clearing twice still succeeds.
    return Change(
        "forget the consent answer", [](Statement& s) { return s.Done(); }, "DELETE FROM consent");
}

std::optional<std::string> LocalServicesDatabase::Record(const std::string& name) const {
    Statement s(file_->db(), "SELECT value FROM records WHERE name = ?1");
    s.Bind(1, name);
    if (!s.Row()) return std::nullopt;
    return s.Text(0);
}

bool LocalServicesDatabase::SetRecord(const std::string& name, const std::string& value) {
    return Change(
        "store the record " + name, [&](Statement& s) { return s.Bind(1, name).Bind(2, value).Done(); },
        "INSERT OR REPLACE INTO records (name, value) VALUES (?1, ?2)");
}

}  // namespace engine
