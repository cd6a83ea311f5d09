#pragma once
// The saved progress in the browser: the game's keys and types on the page's localStorage, each
// entry "progress.<key>" holding "i:<number>" or "s:<text>". Every write goes to the browser as
// it is made, so a reload or a closed tab loses nothing written. When the browser refuses a write
// (storage turned off, quota full) the store says so once in the log and goes on in memory.
#include <string>

#include "engine/storage/MemoryStore.h"

namespace engine {

class DebugLog;

class BrowserStore final : public KeyValueStore {
public:
    // Reads every kept entry; a damaged one is logged and reads as never written.
    explicit BrowserStore(DebugLog& log);

    int GetInt(const std::string& key) const override { return memory_.GetInt(key); }
    std::string GetString(const std::string& key) const override { return memory_.GetString(key); }
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override { return memory_.HasKey(key); }
    void Save() override {}  // every write is already kept
    std::vector<std::pair<std::string, std::string>> All() const override { return memory_.All(); }

    bool inMemoryOnly() const { return refused_; }

private:
    void Keep(const std::string& key, const std::string& entry);
    DebugLog* log_;
    MemoryStore memory_;  // what the game reads: the browser's entries and every write since
    bool refused_ = false;
};

}  // namespace engine
