#include "engine/storage/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>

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

    template <class OnValue>
    bool Lookup(const std::string& key, OnValue onValue) {
        sqlite3_stmt* statement = read.get();
        StatementUse use(read);
        int rc = BindText(statement, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            onValue(statement);
            return true;
        }
        if (rc != SQLITE_DONE)
            log.LogError("Storage: cannot read " + key + " from " + file->path() + " (" + Message() + ")");
        return false;
    }

    // Once the file refuses a write, the session goes on in memory as a whole: a file that kept
    // some of its writes and not others would hold a game that never was.
    template <class BindValue>
    void Write(const std::string& key, BindValue bindValue) {
        for (int tries = 0; tries < 2; ++tries) {
            int rc;
            {
                sqlite3_stmt* statement = write.get();
                StatementUse use(write);
                rc = BindText(statement, 1, key);
                if (rc == SQLITE_OK) rc = bindValue(statement);
                if (rc == SQLITE_OK) rc = sqlite3_step(statement);
                if (rc == SQLITE_DONE) return;
            }
            if (!file->saving()) break;
            file->StopSaving("writing " + key + ": " + Message());
            PrepareStatements();
        }
        log.LogError("Storage: cannot write " + key + " (" + Message() + ")");
    }

    std::string Message() const { return sqlite3_errmsg(file->db()); }

    std::unique_ptr<SaveFile> file;
    DebugLog& log;
    Statement read;
    Statement write;
    Statement list;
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
    impl_->Write(key, [&](sqlite3_stmt* write) { return sqlite3_bind_int(write, 2, value); });
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    impl_->Write(key, [&](sqlite3_stmt* write) { return BindText(write, 2, value); });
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
