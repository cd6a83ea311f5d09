#pragma once
// The saved progress in one SQLite file. Each write outside a transaction is its own committed
// transaction and each transaction one commit, so the progress survives a crash of the game at
// any moment as it was before or after each player action. Open() never fails: a journal beside the
// file that is not its own is left out, a damaged file is moved aside and replaced, a file that
// can be read but not written is read and the session plays on in memory, and every such event
// is one error line in the debug log. Used from one thread at a time.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class DebugLog;

class SqliteStore final : public KeyValueStore {
public:
    // Opens or creates the store at path; ":memory:" gives a private in-memory database.
    // A file that is not a database (also one shorter than a database can be), fails its
    // integrity check or holds a prefs table of another layout is renamed to
    // "<path>.corrupt-<time stamp>" (with its side files) and a fresh store takes its place;
    // other tables in the file are left alone. A -wal beside the file is copied aside with it to
    // "<path>.wal-<time stamp>" and is replayed only when it may be the file's own. When the
    // file cannot be written (read-only, full disk, locked), what it holds is read and the
    // session plays on in memory without ever writing to it. A -journal beside the file that its
    // own interrupted commit did not leave is copied aside with it to "<path>.journal-<time
    // stamp>" and left out. A path that is not a regular file (a directory, link, pipe or device)
    // is left alone and the session plays in memory. The log must outlive the store.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path, DebugLog& log);
    ~SqliteStore() override;

    int GetInt(const std::string& key) const override;             // 0 when missing or holding a string
    std::string GetString(const std::string& key) const override;  // "" when missing or holding an int
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    // A write, a read or a commit the file refuses (also because another program keeps it locked
    // past a second's wait) moves the session to memory, as a refused write does.
    void Begin() override;
    void Commit() override;
    // Nothing to do: every write is committed and synced when its call returns.
    void Save() override {}
    std::vector<std::pair<std::string, std::string>> All() const override;
    // False once the session plays on in memory because the file refused to be written.
    bool saving() const;

private:
    struct Impl;
    explicit SqliteStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
