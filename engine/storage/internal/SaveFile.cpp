#include "engine/storage/internal/SaveFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include <sys/stat.h>

#include "engine/core/DebugLog.h"
#include "engine/storage/StoreBackup.h"
#include "engine/storage/internal/RollbackJournal.h"

namespace engine {
namespace {

// The prefs tool may hold the file for a moment; longer waits would freeze a frame.
constexpr int kBusyTimeoutMs = 1000;
// SQLite's smallest page: a shorter file never held a database, whatever SQLite makes of it.
constexpr std::uintmax_t kSmallestDatabase = 512;

struct CloseDatabase {
    // The _v2 close waits for statements still alive, so the order of destruction never leaks.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

enum class Trouble { None, Damaged, Unreachable };

// Bytes 18 and 19 of the header: the format versions SQLite may write and read the file with.
constexpr std::size_t kWriteVersionOffset = 18;
constexpr std::size_t kReadVersionOffset = 19;
constexpr unsigned char kRollbackJournalFormat = 1;
constexpr unsigned char kWriteAheadJournalFormat = 2;

unsigned char WriteVersion(const std::string& path) {
    char header[kWriteVersionOffset + 1] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(header, sizeof header);
    return static_cast<unsigned char>(header[kWriteVersionOffset]);
}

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

struct Attempt {
    Database db;
    Trouble trouble = Trouble::None;
    std::string reason;

    bool Fail(int rc, std::string why = {}) {
        trouble = Classify(rc);
        if (trouble == Trouble::None) trouble = Trouble::Unreachable;
        reason = !why.empty() ? std::move(why) : db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
        db.reset();
        return false;
    }
    bool Exec(const char* sql) {
        int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK || Fail(rc);
    }
};

// The URI form lets a file be read as it lies on disk: no lock taken, no journal looked at.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    const char* hex = "0123456789ABCDEF";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xf];
        }
    }
    return uri + "?immutable=1";
}

Database OpenRaw(const std::string& name, int flags, int& rc) {
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Database db(raw);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return db;
}

// The full check rather than the quick one: only it sees keys out of order in the tree, which
// a listing would show and a lookup would miss. A save file is a few pages, so it costs nothing.
int CheckIntegrity(sqlite3* db, std::string& why) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
        if (verdict == "ok") continue;
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
        why = "integrity check: " + verdict;
        sqlite3_finalize(check);
        return SQLITE_NOTADB;
    }
    sqlite3_finalize(check);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool UsableAs(Attempt& a, const SaveFileKind& kind, bool create) {
    std::string why;
    int rc = CheckIntegrity(a.db.get(), why);
    if (rc == SQLITE_OK) rc = kind.prepare(a.db.get(), create, why);
    return rc == SQLITE_OK || a.Fail(rc, why);
}

Attempt OpenForWriting(const std::string& path, const SaveFileKind& kind) {
    Attempt a;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec && size < kSmallestDatabase) {
            a.Fail(SQLITE_NOTADB, "only " + std::to_string(size) + " bytes long, shorter than any database");
            return a;
        }
    }
    int rc;
    a.db = OpenRaw(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    if (rc != SQLITE_OK) {
        a.Fail(rc);
        return a;
    }
    // Until the file has passed its checks, closing it must not fold a journal into it: a damaged
    // file is set aside exactly as it was found.
    sqlite3_db_config(a.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!UsableAs(a, kind, false)) return a;
    // Durability: a rollback journal with synchronous=NORMAL. A write is committed when its call
    // returns, and what the operating system holds survives any crash of the game; the file is
    // synced at each commit, so a power cut costs at most the commit under way. Unlike a
    // write-ahead journal, nothing is left beside the file between launches, so a journal found
    // there is never taken for the file's own.
    // A header naming a write format newer than SQLite's makes it open the file read-only: no
    // later start would ever save to it again.
    if (WriteVersion(path) > kWriteAheadJournalFormat) {
        a.Fail(SQLITE_NOTADB, "its header will not let SQLite write to it");
        return a;
    }
    if (!a.Exec("PRAGMA journal_mode=DELETE") || !a.Exec("PRAGMA synchronous=NORMAL") ||
        !UsableAs(a, kind, true))
        return a;
    sqlite3_db_config(a.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return a;
}

// A copy of `source` in memory, or nothing. The copy is kept with a plain rollback journal in
// memory, whatever the file's header says: a header that made the file read-only (or asked for
// a write-ahead journal) must not make the session's own copy refuse its writes.
Database CopyToMemory(sqlite3* source) {
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(source, "main", &size, 0);
    if (!bytes) return nullptr;
    if (size > static_cast<sqlite3_int64>(kReadVersionOffset)) {
        bytes[kWriteVersionOffset] = kRollbackJournalFormat;
        bytes[kReadVersionOffset] = kRollbackJournalFormat;
    }
    int rc;
    Database copy = OpenRaw(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    if (rc != SQLITE_OK) {
        sqlite3_free(bytes);
        return nullptr;
    }
    rc = sqlite3_deserialize(copy.get(), "main", bytes, size, size,
                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    return rc == SQLITE_OK ? std::move(copy) : nullptr;
}

// What the file holds as it lies on disk, copied into memory; nothing when it cannot be read or
// is not one of this kind.
Database ReadIntoMemory(const std::string& path, const SaveFileKind& kind, std::string& why) {
    Attempt a;
    int rc;
    a.db = OpenRaw(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rc);
    if (rc != SQLITE_OK) a.Fail(rc);
    if (a.db && UsableAs(a, kind, false)) {
        Database copy = CopyToMemory(a.db.get());
        std::string ignored;
        if (copy && kind.prepare(copy.get(), true, ignored) == SQLITE_OK) return copy;
        a.reason = "cannot copy it into memory";
    }
    why = a.reason;
    return nullptr;
}

Database EmptyMemory(const SaveFileKind& kind) {
    int rc;
    Database db = OpenRaw(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    std::string ignored;
    if (db) kind.prepare(db.get(), true, ignored);
    return db;
}

std::set<std::string> TableNames(sqlite3* db) {
    std::set<std::string> names;
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &list, nullptr) ==
        SQLITE_OK)
        while (sqlite3_step(list) == SQLITE_ROW)
            names.insert(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    return names;
}

bool Sound(const std::string& name, int flags, std::set<std::string>& tables, std::string& why) {
    int rc;
    Database db = OpenRaw(name, flags, rc);
    if (rc != SQLITE_OK) {
        why = sqlite3_errstr(rc);
        return false;
    }
    if (CheckIntegrity(db.get(), why) != SQLITE_OK) {
        if (why.empty()) why = sqlite3_errmsg(db.get());
        return false;
    }
    tables = TableNames(db.get());
    return true;
}

// A write-ahead journal names no database: replayed into another file it replaces that file's
// pages with its own. What tells is what the replay would leave: a sound file that still holds
// every table the file holds without it. Both are read without changing a byte. When the file
// is damaged even without the journal, nothing can be told, and the journal stays with it.
bool JournalMayBeTheFiles(const std::string& path, std::string& why) {
    std::set<std::string> alone, replayed;
    std::string aloneWhy;
    const bool aloneSound =
        Sound(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, alone, aloneWhy);
    if (!Sound(path, SQLITE_OPEN_READONLY, replayed, why)) return !aloneSound;
    if (std::includes(replayed.begin(), replayed.end(), alone.begin(), alone.end())) return true;
    why = "replayed, it would take away the file's own tables";
    return false;
}

// Bytes 18 and 19 of the header are 2 while a file is kept with a write-ahead journal. Ours is
// not any more, so only a file last written by an earlier version of the game may own one.
bool KeptWithWriteAheadJournal(const std::string& path) {
    char header[20] = {};
    std::ifstream in(path, std::ios::binary);
    return in.read(header, sizeof header) && header[kWriteVersionOffset] == kWriteAheadJournalFormat &&
           header[kReadVersionOffset] == kWriteAheadJournalFormat;
}

void SetAsideForeignJournal(const std::string& path, const SaveFileKind& kind, DebugLog& log) {
    const std::string journal = path + "-wal";
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(journal, ec);
    if (ec || size == 0) return;
    const std::string line = kind.subsystem + ": " + journal + " ";
    StoreBackupResult copy = CopyStoreAndJournalAside(path, "-wal", std::time(nullptr));
    if (!copy.moved) {
        log.LogError(line + "may not belong to " + path + " and no copy of them can be kept (" + copy.error +
                     "); it is left where it is");
        return;
    }
    const std::string kept =
        "; kept a copy of both as " + copy.backupPath + " and " + copy.backupPath + "-wal";
    std::string why = "the file keeps no such journal";
    if (KeptWithWriteAheadJournal(path) && JournalMayBeTheFiles(path, why)) {
        log.LogError(line + "may not be the journal of " + path + kept + " and left it with the file");
        return;
    }
    std::filesystem::remove(journal, ec);
    std::filesystem::remove(path + "-shm", ec);
    log.LogError(line + "is not the journal of " + path + " (" + why + ")" + kept + " and left it out");
}

// The rollback journal is ours: SQLite rolls it back at the first read, which is what undoes a
// commit the game was killed in. Any other journal would write its pages over the file. False
// when such a journal has to stay where it is, so the file must not be opened for writing.
bool SetAsideForeignRollbackJournal(const std::string& path, const SaveFileKind& kind, DebugLog& log) {
    const std::string journal = path + "-journal";
    std::error_code ec;
    if (!std::filesystem::exists(journal, ec) || JournalInUse(path)) return true;
    JournalVerdict verdict = JudgeRollbackJournal(path, journal);
    if (verdict.own) return true;
    const std::string line =
        kind.subsystem + ": " + journal + " is not the journal of " + path + " (" + verdict.why + ")";
    StoreBackupResult copy = CopyStoreAndJournalAside(path, "-journal", std::time(nullptr));
    if (!copy.moved) {
        // Rolled back, it would rewrite the file; without a copy of it, it is not thrown away either.
        log.LogError(line + " and no copy of them can be kept (" + copy.error + "); it is left where it is");
        return false;
    }
    std::filesystem::remove(journal, ec);
    log.LogError(line + "; kept a copy of both as " + copy.backupPath + " and " + copy.backupPath +
                 "-journal and left it out");
    return true;
}

// What makes the path no place for a save file, or "" for a regular file or none at all. SQLite
// would block on a FIFO, follow a link wherever it points, and fail on the rest every launch.
std::string NotARegularFile(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return "a directory";
    if (S_ISLNK(info.st_mode)) return "a symbolic link";
    if (S_ISFIFO(info.st_mode)) return "a named pipe";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    return "not a regular file";
}

// The file and every side file SQLite would open beside it.
std::string FirstMisplaced(const std::string& path, std::string& what) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        what = NotARegularFile(path + suffix);
        if (!what.empty()) return path + suffix;
    }
    return {};
}

}  // namespace

SaveFile::SaveFile(sqlite3* db, std::string path, const SaveFileKind& kind, DebugLog& log, bool saving)
    : db_(db), path_(std::move(path)), kind_(kind), log_(&log), saving_(saving) {}

SaveFile::~SaveFile() {
    sqlite3_close_v2(db_);
}

std::unique_ptr<SaveFile> SaveFile::Open(const std::string& path, const SaveFileKind& kind, DebugLog& log) {
    auto make = [&](Database db, bool saving) {
        return std::unique_ptr<SaveFile>(new SaveFile(db.release(), path, kind, log, saving));
    };
    if (path == ":memory:") return make(EmptyMemory(kind), true);
    const std::string prefix = kind.subsystem + ": ";
    std::string what;
    const std::string misplaced = FirstMisplaced(path, what);
    if (!misplaced.empty()) {
        log.LogError(prefix + misplaced + " is " + what +
                     ", not a save file; play goes on in memory and nothing is saved until it is moved "
                     "away or deleted");
        return make(EmptyMemory(kind), false);
    }
    SetAsideForeignJournal(path, kind, log);
    Attempt a;
    if (SetAsideForeignRollbackJournal(path, kind, log)) {
        a = OpenForWriting(path, kind);
    } else {
        a.trouble = Trouble::Unreachable;
        a.reason = "a journal that is not its own lies beside it";
    }
    if (a.trouble == Trouble::Damaged) {
        const std::string damage = path + " is damaged (" + a.reason + ")";
        StoreBackupResult backup = MoveStoreAside(path, std::time(nullptr));
        if (!backup.moved) {
            // A header that only stops writing leaves the rest readable.
            std::string ignored;
            Database copy = ReadIntoMemory(path, kind, ignored);
            log.LogError(prefix + damage + " and cannot be moved aside (" + backup.error +
                         "); play goes on in memory and nothing is saved");
            return make(copy ? std::move(copy) : EmptyMemory(kind), false);
        }
        log.LogError(prefix + damage + "; moved it to " + backup.backupPath + " and started afresh");
        a = OpenForWriting(path, kind);
    }
    if (a.trouble != Trouble::None) {
        std::string why;
        Database copy = ReadIntoMemory(path, kind, why);
        const std::string cannot = prefix + "cannot open " + path + " for writing (" + a.reason + ")";
        if (copy) {
            log.LogError(cannot + "; read what it holds, play goes on in memory and nothing is saved");
            return make(std::move(copy), false);
        }
        log.LogError(cannot + " nor read it (" + why + "); play goes on in memory and nothing is saved");
        return make(EmptyMemory(kind), false);
    }
    std::unique_ptr<SaveFile> file = make(std::move(a.db), true);
    if (sqlite3_db_readonly(file->db(), "main") == 1) file->StopSaving("the file is read-only");
    return file;
}

void SaveFile::StopSaving(const std::string& why) {
    if (!saving_) return;
    saving_ = false;
    Database copy = CopyToMemory(db_);
    std::string ignored;
    if (!copy) copy = ReadIntoMemory(path_, kind_, ignored);
    if (!copy) copy = EmptyMemory(kind_);
    sqlite3_close_v2(db_);
    db_ = copy.release();
    log_->LogError(kind_.subsystem + ": cannot write to " + path_ + " (" + why +
                   "); play goes on in memory and nothing more is saved until the game starts again");
}

}  // namespace engine
