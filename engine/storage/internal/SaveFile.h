#pragma once
// One of the game's SQLite files, opened so that nothing on the player's computer costs them what
// the file holds. A journal beside the file that is not its own is never replayed into it; a
// damaged file (also one whose header lets SQLite only read it) is moved aside and replaced; a
// file that can be read but not written (read-only folder or file, a full disk, another process
// holding its lock) is read, and the session plays on with a copy in memory that is never
// written back; a path that is no regular file is left alone and the session plays in memory.
// Each of these is one error line in the log. Internal to the stores.
#include <memory>
#include <string>

struct sqlite3;

namespace engine {

class DebugLog;

struct SaveFileKind {
    std::string subsystem;  // the prefix of its log lines: "Storage", "SERVICES"
    // Looks at the file's own tables before anything is written and, when `create`, makes the
    // missing ones. SQLITE_OK when the file is one of this kind (or new), SQLITE_NOTADB with
    // `why` when its tables are another's, otherwise the SQLite error that stopped it.
    int (*prepare)(sqlite3* db, bool create, std::string& why) = nullptr;
};

class SaveFile {
public:
    // Never fails: when nothing of the file can be read the session starts on an empty database
    // in memory. ":memory:" opens a private database in memory. The log must outlive the file.
    static std::unique_ptr<SaveFile> Open(const std::string& path, const SaveFileKind& kind, DebugLog& log);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    sqlite3* db() const { return db_; }
    const std::string& path() const { return path_; }
    // False once the session plays on a copy in memory.
    bool saving() const { return saving_; }
    // The file refused a write: the rest of the session plays on a copy of it in memory, with one
    // error line. Statements prepared on db() must be prepared again.
    void StopSaving(const std::string& why);
    void SetLog(DebugLog& log) { log_ = &log; }

private:
    SaveFile(sqlite3* db, std::string path, const SaveFileKind& kind, DebugLog& log, bool saving);
    sqlite3* db_;
    std::string path_;
    SaveFileKind kind_;
    DebugLog* log_;
    bool saving_;
};

}  // namespace engine
