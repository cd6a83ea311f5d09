/*
 * Keeps ints and strings in one sorted map where each value remembers its type; reads look for a
 * value of their own type, and writes replace whatever was there.
 */
#pragma once
// A key-value store in memory, enough for components that only read and write keys.
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/KeyValueStore.h"

class MapStore : public engine::KeyValueStore {
public:
    int GetInt(const std::string& key) const override {
        auto it = values_.find(key);
        // A missing key and a value of the other type both end as null here, so the read gives 0:
        // "7" stored as a string is not parsed.
        const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
        return value ? *value : 0;
    }
    std::string GetString(const std::string& key) const override {
        auto it = values_.find(key);
        const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
        return value ? *value : std::string();
    }
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    // There is nothing behind the map to write to; the values last as long as the object.
    void Save() override {}
    std::vector<std::pair<std::string, std::string>> All() const override {
        std::vector<std::pair<std::string, std::string>> all;
        // Pairs come out in key order with ints as decimal text, so an int 7 and a string "7" look
        // alike.
        for (const auto& [key, value] : values_)
            all.emplace_back(key, std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                                     : std::get<std::string>(value));
        return all;
    }

private:
    std::map<std::string, std::variant<int, std::string>> values_;
};
