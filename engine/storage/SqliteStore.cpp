#include "engine/storage/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <map>

#include "engine/core/DebugLog.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/StoreBackup.h"

namespace engine {
namespace {

// The layout of the saved progress. The value column has no declared type, so SQLite keeps each
// value as written: that is what makes the store typed (an int key never reads back as text).
constexpr const char* kLayout =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// The prefs tool may hold the file for a moment; longer waits would freeze a frame.
constexpr int kBusyTimeoutMs = 1000;

struct CloseDatabase {
    // The _v2 close waits for statements still alive, so the order of destruction never leaks.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Leaves a statement ready for its next use however its step ended.
class StatementUse {
public:
    explicit StatementUse(const Statement& statement) : statement_(statement.get()) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    sqlite3_stmt* statement_;
};

// The bound text lives until the StatementUse around the step clears the bindings.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// A hand-edited file may hold any 64-bit number; the game's counters saturate rather than wrap.
int ClampToInt(sqlite3_int64 value) {
    return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

enum class Trouble { None, Damaged, Unreachable };

// Our statements are fixed, so an SQL error while opening can only come from what the file holds.
// Locks, permissions, I/O and space are the platform's: the file is left alone for them.
Trouble Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return Trouble::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
            return Trouble::Damaged;
        default:
            return Trouble::Unreachable;
    }
}

struct Connection {
    Database db;
    Statement read;
    Statement write;
    Statement list;
    Statement checkpoint;
    Trouble trouble = Trouble::None;
    std::string reason;

    bool Fail(int rc) {
        trouble = Classify(rc);
        if (trouble == Trouble::None) trouble = Trouble::Unreachable;
        reason = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
        return false;
    }
    bool Reject(std::string why) {
        trouble = Trouble::Damaged;
        reason = std::move(why);
        return false;
    }
    bool Prepare(const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr);
        statement.reset(raw);
        return rc == SQLITE_OK || Fail(rc);
    }
    bool Exec(const char* sql) {
        int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK || Fail(rc);
    }

    // The full check rather than the quick one: only it sees keys out of order in the tree, which
    // a listing would show and a lookup would miss. A save file is a few pages, so it costs nothing.
    bool PassesIntegrityCheck() {
        Statement check;
        if (!Prepare("PRAGMA integrity_check(1)", check)) return false;
        int rc;
        while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
            std::string verdict = ColumnText(check.get(), 0);
            std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
            if (verdict != "ok") return Reject("integrity check: " + verdict);
        }
        return rc == SQLITE_DONE || Fail(rc);
    }

    // Other tables may share the file (the local game services keep theirs here), but the prefs
    // table must be exactly ours with nothing hung on it: a trigger, an index or another column
    // type would break what the store promises. Looked at before anything is written.
    bool HasOurTableOrNone(bool& missing) {
        Statement schema;
        if (!Prepare("SELECT type, sql FROM sqlite_schema WHERE tbl_name = 'prefs' COLLATE NOCASE", schema))
            return false;
        int entries = 0;
        bool ours = true;
        int rc;
        while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
            ++entries;
            ours = ours && ColumnText(schema.get(), 0) == "table" && ColumnText(schema.get(), 1) == kLayout;
        }
        if (rc != SQLITE_DONE) return Fail(rc);
        missing = entries == 0;
        return missing || (entries == 1 && ours) || Reject("its prefs table is not the saved progress");
    }

    bool CheckpointOnClose(bool on) {
        int rc = sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
        return rc == SQLITE_OK || Fail(rc);
    }

    // Durability: journal_mode=WAL with synchronous=NORMAL. A commit is complete once its frames
    // are written to the -wal file, which the operating system keeps through any crash of the game
    // process; a power cut can lose the last commits but never the file's consistency, and that
    // risk is the platform's. Save() syncs for the moments the game chooses. FULL would sync on
    // every one of the dozens of writes a start makes.
    bool Connect(const std::string& path) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db.reset(raw);
        if (rc != SQLITE_OK) return Fail(rc);
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        // Until the file has passed its checks, closing it must not fold its journal into it: a
        // damaged file is set aside exactly as it was found.
        bool missing = false;
        if (!CheckpointOnClose(false) || !PassesIntegrityCheck() || !HasOurTableOrNone(missing)) return false;
        return Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") &&
               (!missing || Exec(kLayout)) && Prepare("SELECT value FROM prefs WHERE key = ?1", read) &&
               Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", write) &&
               Prepare("SELECT key, value FROM prefs ORDER BY key", list) &&
               Prepare("PRAGMA wal_checkpoint(PASSIVE)", checkpoint) && CheckpointOnClose(true);
    }
};

std::unique_ptr<KeyValueStore> MemoryOnly(DebugLog& log, const std::string& why) {
    log.LogError("Storage: " + why + "; progress is kept in memory for this session only");
    return std::make_unique<MemoryStore>();
}

}  // namespace

struct SqliteStore::Impl {
    Impl(Connection c, std::string p, DebugLog& l) : connection(std::move(c)), path(std::move(p)), log(l) {}

    template <class OnValue>
    bool Lookup(const std::string& key, OnValue onValue) {
        sqlite3_stmt* read = connection.read.get();
        StatementUse use(connection.read);
        int rc = BindText(read, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(read);
        if (rc == SQLITE_ROW) {
            onValue(read);
            return true;
        }
        if (rc != SQLITE_DONE)
            log.LogError("Storage: cannot read " + key + " from " + path + " (" + Message() + ")");
        return false;
    }

    template <class BindValue>
    bool Write(const std::string& key, BindValue bindValue) {
        sqlite3_stmt* write = connection.write.get();
        StatementUse use(connection.write);
        int rc = BindText(write, 1, key);
        if (rc == SQLITE_OK) rc = bindValue(write);
        if (rc == SQLITE_OK) rc = sqlite3_step(write);
        if (rc == SQLITE_DONE) return true;
        log.LogError("Storage: cannot write " + key + " to " + path + " (" + Message() +
                     "); the value is kept in memory for this session only");
        return false;
    }

    std::string Message() const { return sqlite3_errmsg(connection.db.get()); }

    Connection connection;
    std::string path;
    DebugLog& log;
    // Values whose write the file refused (read-only folder or file, full disk). Reads in this
    // session see them, so the game plays on consistently; they are lost when the game ends, and
    // a later successful write of the key hands it back to the file.
    MemoryStore unsaved;
};

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::string& path, DebugLog& log) {
    Connection connection;
    connection.Connect(path);
    if (connection.trouble == Trouble::Damaged) {
        const std::string damage = path + " is damaged (" + connection.reason + ")";
        connection = Connection();  // the file must be closed before it is renamed
        StoreBackupResult backup = MoveStoreAside(path, std::time(nullptr));
        if (!backup.moved)
            return MemoryOnly(log, damage + " and cannot be moved aside (" + backup.error + ")");
        log.LogError("Storage: " + damage + "; moved it to " + backup.backupPath +
                     " and started with empty progress");
        connection.Connect(path);
    }
    if (connection.trouble != Trouble::None)
        return MemoryOnly(log, "cannot open " + path + " (" + connection.reason + ")");
    return std::unique_ptr<KeyValueStore>(
        new SqliteStore(std::make_unique<Impl>(std::move(connection), path, log)));
}

SqliteStore::SqliteStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqliteStore::~SqliteStore() = default;

int SqliteStore::GetInt(const std::string& key) const {
    if (impl_->unsaved.HasKey(key)) return impl_->unsaved.GetInt(key);
    int value = 0;
    impl_->Lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) value = ClampToInt(sqlite3_column_int64(row, 0));
    });
    return value;
}

std::string SqliteStore::GetString(const std::string& key) const {
    if (impl_->unsaved.HasKey(key)) return impl_->unsaved.GetString(key);
    std::string value;
    impl_->Lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_TEXT) value = ColumnText(row, 0);
    });
    return value;
}

void SqliteStore::SetInt(const std::string& key, int value) {
    if (impl_->Write(key, [&](sqlite3_stmt* write) { return sqlite3_bind_int(write, 2, value); }))
        impl_->unsaved.Erase(key);
    else
        impl_->unsaved.SetInt(key, value);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    if (impl_->Write(key, [&](sqlite3_stmt* write) { return BindText(write, 2, value); }))
        impl_->unsaved.Erase(key);
    else
        impl_->unsaved.SetString(key, value);
}

bool SqliteStore::HasKey(const std::string& key) const {
    return impl_->unsaved.HasKey(key) || impl_->Lookup(key, [](sqlite3_stmt*) {});
}

void SqliteStore::Save() {
    StatementUse use(impl_->connection.checkpoint);
    int rc;
    while ((rc = sqlite3_step(impl_->connection.checkpoint.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        impl_->log.LogError("Storage: cannot flush " + impl_->path + " (" + impl_->Message() + ")");
}

std::vector<std::pair<std::string, std::string>> SqliteStore::All() const {
    std::map<std::string, std::string> all;
    {
        sqlite3_stmt* list = impl_->connection.list.get();
        StatementUse use(impl_->connection.list);
        int rc;
        while ((rc = sqlite3_step(list)) == SQLITE_ROW) all[ColumnText(list, 0)] = ColumnText(list, 1);
        if (rc != SQLITE_DONE)
            impl_->log.LogError("Storage: cannot list " + impl_->path + " (" + impl_->Message() + ")");
    }
    for (auto& [key, value] : impl_->unsaved.All()) all[key] = std::move(value);
    return {all.begin(), all.end()};
}

}  // namespace engine
