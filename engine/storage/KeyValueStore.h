#pragma once
// The persistent key-value store of the saved progress: integers and strings by key.
// A key that was never written reads 0 or "". Every write is durable when the call returns, or,
// inside a transaction, when the transaction closes; a write the platform refuses (read-only
// folder, full disk) is logged and play goes on.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int GetInt(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // The writes between Begin() and its Commit() are kept together or not at all, so a player
    // action that changes several keys never survives half done; reads in between see them.
    // A Begin() inside an open transaction joins it. StoreTransaction pairs the two calls.
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    // Pushes everything written so far to durable storage (already true for the SQLite store).
    virtual void Save() = 0;
    // Every stored key with its value as text, sorted by key (for the prefs tool and tests).
    virtual std::vector<std::pair<std::string, std::string>> All() const = 0;
};

}  // namespace engine
