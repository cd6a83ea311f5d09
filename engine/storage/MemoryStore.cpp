/*
 * Keeps integers and strings in one in-memory map, where each key holds a single value of either
 * type. Reads check the type and never convert: after SetString("level", "5"), GetInt("level")
 * gives 0, as for an unknown key, though HasKey says true.
 */
#include "engine/storage/MemoryStore.h"

namespace engine {

int MemoryStore::GetInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : 0;
}

std::string MemoryStore::GetString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string();
}

void MemoryStore::SetInt(const std::string& key, int value) {
    // Replaces whatever the key held, a string included.
    values_[key] = value;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool MemoryStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

std::vector<std::pair<std::string, std::string>> MemoryStore::All() const {
    std::vector<std::pair<std::string, std::string>> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        const int* number = std::get_if<int>(&value);
        // A value that is no integer must be a string; std::get would throw on a third type.
        all.emplace_back(key, number ? std::to_string(*number) : std::get<std::string>(value));
    }
    return all;
}

}  // namespace engine
