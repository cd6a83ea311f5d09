#pragma once
// The saved progress in the browser: the game's keys and types on the page's localStorage, each
// entry "progress.<key>" holding "i:<number>" or "s:<text>". Every read asks the browser, so two
// tabs of the game never write back what the other has changed since; every write goes to the
// browser as it is made (a transaction's, all together when it closes), so a reload or a closed
// tab loses nothing written. When the browser refuses a write (storage turned off, quota full)
// the store says so once in the log and goes on in memory.
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class DebugLog;

class BrowserStore final : public KeyValueStore {
public:
    // Finishes a transaction a closed tab left half kept, and logs every damaged entry (which
    // reads as never written).
    explicit BrowserStore(DebugLog& log);

    int GetInt(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override { Write(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Write(key, value); }
    bool HasKey(const std::string& key) const override { return Read(key).has_value(); }
    void Begin() override { ++depth_; }
    void Commit() override;
    void Save() override {}  // every write is already kept
    std::vector<std::pair<std::string, std::string>> All() const override;

    bool inMemoryOnly() const { return refused_; }

private:
    using Value = std::variant<int, std::string>;
    std::optional<Value> Read(const std::string& key) const;
    void Write(const std::string& key, const Value& value);
    // Keeps the writes in the browser as one: a tab that dies half way through leaves them
    // listed under one entry, which the next start finishes.
    void Keep(const std::map<std::string, Value>& writes);
    void GoOnInMemory(const std::string& error);

    DebugLog* log_;
    std::map<std::string, Value> memory_;   // what the game reads once the browser has refused
    std::map<std::string, Value> pending_;  // the open transaction's writes
    int depth_ = 0;
    bool refused_ = false;
};

}  // namespace engine
