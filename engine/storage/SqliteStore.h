#pragma once
// The saved progress in one SQLite file. Each write is its own committed transaction, so the
// progress survives a crash of the game at any moment. Open() never fails: a damaged file is
// moved aside and replaced, an unopenable one leaves the session on a memory-only store, and
// every such event is one error line in the debug log. Used from one thread at a time.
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
    // A file that is not a database, fails its integrity check or holds a prefs table of another
    // layout is renamed to "<path>.corrupt-<time stamp>" (with its -wal and -shm) and a fresh
    // store takes its place; other tables in the file are left alone.
    // When the file cannot be opened at all, the result is a MemoryStore. The log must outlive
    // the store.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path, DebugLog& log);
    ~SqliteStore() override;

    int GetInt(const std::string& key) const override;             // 0 when missing or holding a string
    std::string GetString(const std::string& key) const override;  // "" when missing or holding an int
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    // Checkpoints the journal into the main file with a sync, so the writes so far also survive
    // a power cut.
    void Save() override;
    std::vector<std::pair<std::string, std::string>> All() const override;

private:
    struct Impl;
    explicit SqliteStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
