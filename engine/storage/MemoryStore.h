#pragma once
// The key-value store kept in memory only: for tests, the solver's runs, and the session whose
// save file cannot be opened. Typed like the SQLite store: a key holds an integer or a string,
// and writing it with the other type replaces it.
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
public:
    int GetInt(const std::string& key) const override;             // 0 when missing or holding a string
    std::string GetString(const std::string& key) const override;  // "" when missing or holding an int
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    // Every write is whole the moment it is made, and nothing outlives the process anyway.
    void Begin() override {}
    void Commit() override {}
    void Save() override {}
    std::vector<std::pair<std::string, std::string>> All() const override;

    // Forgets the key, so it reads as never written.
    void Erase(const std::string& key) { values_.erase(key); }

private:
    std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace engine
