#include "engine/storage/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <variant>

#include "engine/core/DebugLog.h"
#include "engine/storage/internal/SaveFile.h"

namespace engine {
namespace {

// The layout of the saved progress. The value column has no declared type, so SQLite keeps each
// value as written: that is what makes the store typed (an int key never reads back as text).
constexpr const char* kLayout =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Leaves a statement ready for its next use however its step ended.
class StatementUse {
public:
    explicit StatementUse(const Statement& statement) : statement_(statement.get()) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        if (!statement_) return;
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

// Other tables may share the file (the local game services kept theirs here), but the prefs
// table must be exactly ours with nothing hung on it: a trigger, an index or another column
// type would break what the store promises. Looked at before anything is written.
int PrepareProgress(sqlite3* db, bool create, std::string& why) {
    sqlite3_stmt* schema = nullptr;
    int rc =
        sqlite3_prepare_v2(db, "SELECT type, sql FROM sqlite_schema WHERE tbl_name = 'prefs' COLLATE NOCASE",
                           -1, &schema, nullptr);
    if (rc != SQLITE_OK) return rc;
    int entries = 0;
    bool ours = true;
    while ((rc = sqlite3_step(schema)) == SQLITE_ROW) {
        ++entries;
        ours = ours && ColumnText(schema, 0) == "table" && ColumnText(schema, 1) == kLayout;
    }
    sqlite3_finalize(schema);
    if (rc != SQLITE_DONE) return rc;
    if (entries > 1 || !ours) {
        why = "its prefs table is not the saved progress";
        return SQLITE_NOTADB;
    }
    if (entries == 0 && create) return sqlite3_exec(db, kLayout, nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

const SaveFileKind kProgress{"Storage", &PrepareProgress};

}  // namespace

struct SqliteStore::Impl {
    using Value = std::variant<int, std::string>;

    Impl(std::unique_ptr<SaveFile> f, DebugLog& l) : file(std::move(f)), log(l) { PrepareStatements(); }

    void PrepareStatements() {
        auto prepare = [this](const char* sql, Statement& statement) {
            sqlite3_stmt* raw = nullptr;
            sqlite3_prepare_v2(file->db(), sql, -1, &raw, nullptr);
            statement.reset(raw);
        };
        prepare("SELECT value FROM prefs WHERE key = ?1", read);
        prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", write);
        prepare("SELECT key, value FROM prefs ORDER BY key", list);
    }

    // A read that fails while the file is in use (another program holding its lock past the
    // wait, an I/O error) must not read as a missing key: the game would write the default back
    // over the player's value. The session goes on in memory instead, from what the file held.
    template <class OnValue>
    bool Lookup(const std::string& key, OnValue onValue) {
        for (int tries = 0; tries < 2; ++tries) {
            int rc;
            {
                sqlite3_stmt* statement = read.get();
                StatementUse use(read);
                rc = BindText(statement, 1, key);
                if (rc == SQLITE_OK) rc = sqlite3_step(statement);
                if (rc == SQLITE_ROW) {
                    onValue(statement);
                    return true;
                }
                if (rc == SQLITE_DONE) return false;
            }
            if (!file->saving()) break;
            MoveToMemory("reading " + key + ": " + Message());
        }
        log.LogError("Storage: cannot read " + key + " from " + file->path() + " (" + Message() + ")");
        return false;
    }

    // Once the file refuses a write, the session goes on in memory as a whole: a file that kept
    // some of its writes and not others would hold a game that never was.
    void Write(const std::string& key, const Value& value) {
        for (int tries = 0; tries < 2; ++tries) {
            int rc;
            {
                sqlite3_stmt* statement = write.get();
                StatementUse use(write);
                rc = BindText(statement, 1, key);
                if (rc == SQLITE_OK) rc = BindValue(statement, value);
                if (rc == SQLITE_OK) rc = sqlite3_step(statement);
                if (rc == SQLITE_DONE) {
                    if (depth > 0) written.emplace_back(key, value);
                    return;
                }
            }
            if (!file->saving()) break;
            MoveToMemory("writing " + key + ": " + Message());
        }
        log.LogError("Storage: cannot write " + key + " (" + Message() + ")");
    }

    static int BindValue(sqlite3_stmt* statement, const Value& value) {
        if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, 2, *number);
        return BindText(statement, 2, std::get<std::string>(value));
    }

    // IMMEDIATE takes the write lock at once: a transaction that read first and then found the
    // lock taken could only give up, and another program's lock is waited for here, once.
    void Begin() {
        if (depth++ > 0) return;
        written.clear();
        if (!file->saving()) return;
        if (sqlite3_exec(file->db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            MoveToMemory("starting a change: " + Message());
    }

    void Commit() {
        if (depth == 0 || --depth > 0) return;
        if (file->saving() && !sqlite3_get_autocommit(file->db()) &&
            sqlite3_exec(file->db(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            MoveToMemory("keeping a change: " + Message());
        written.clear();
    }

    // The file keeps the transaction's writes or none of them: closing it rolls back what it had
    // not committed. The session's copy in memory goes on with all of them, whether SQLite had
    // already given the transaction up or not.
    void MoveToMemory(const std::string& why) {
        file->StopSaving(why);
        PrepareStatements();
        std::vector<std::pair<std::string, Value>> replay;
        replay.swap(written);
        for (const auto& [key, value] : replay) Write(key, value);
    }

    std::string Message() const { return sqlite3_errmsg(file->db()); }

    std::unique_ptr<SaveFile> file;
    DebugLog& log;
    Statement read;
    Statement write;
    Statement list;
    int depth = 0;  // of nested Begin() calls
    // The open transaction's writes, in order.
    std::vector<std::pair<std::string, Value>> written;
};

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::string& path, DebugLog& log) {
    return std::unique_ptr<KeyValueStore>(
        new SqliteStore(std::make_unique<Impl>(SaveFile::Open(path, kProgress, log), log)));
}

SqliteStore::SqliteStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqliteStore::~SqliteStore() = default;

bool SqliteStore::saving() const {
    return impl_->file->saving();
}

int SqliteStore::GetInt(const std::string& key) const {
    int value = 0;
    impl_->Lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) value = ClampToInt(sqlite3_column_int64(row, 0));
    });
    return value;
}

std::string SqliteStore::GetString(const std::string& key) const {
    std::string value;
    impl_->Lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_TEXT) value = ColumnText(row, 0);
    });
    return value;
}

void SqliteStore::SetInt(const std::string& key, int value) {
    impl_->Write(key, value);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    impl_->Write(key, value);
}

void SqliteStore::Begin() {
    impl_->Begin();
}

void SqliteStore::Commit() {
    impl_->Commit();
}

bool SqliteStore::HasKey(const std::string& key) const {
    return impl_->Lookup(key, [](sqlite3_stmt*) {});
}

std::vector<std::pair<std::string, std::string>> SqliteStore::All() const {
    std::vector<std::pair<std::string, std::string>> all;
    sqlite3_stmt* list = impl_->list.get();
    StatementUse use(impl_->list);
    int rc;
    while ((rc = sqlite3_step(list)) == SQLITE_ROW)
        all.emplace_back(ColumnText(list, 0), ColumnText(list, 1));
    if (rc != SQLITE_DONE)
        impl_->log.LogError("Storage: cannot list " + impl_->file->path() + " (" + impl_->Message() + ")");
    return all;
}

}  // namespace engine
