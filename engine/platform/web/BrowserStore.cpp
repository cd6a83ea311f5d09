/*
 * Keeps typed progress in localStorage, or in memory_ once the browser has refused a write.
 * Lookups of one key go through Read, which tries pending_ first, then memory_ or the browser.
 * Writes outside a transaction go straight to Keep; inside one they gather in pending_ until the
 * outermost Commit passes them on together. Keep lists a batch of several writes under kUnfinished
 * before making them, and the constructor replays a list left by an earlier session.
 */
#include "engine/platform/web/BrowserStore.h"

#include <charconv>

#include "engine/core/DebugLog.h"
#include "engine/platform/web/BrowserStorage.h"

namespace engine {

namespace {
const std::string kPrefix = "progress.";
// Outside the prefix, so no listing of the keys ever shows it.
const std::string kUnfinished = "progress-unfinished";

// The tag keeps the type: the number 5 becomes "i:5" and the text "5" becomes "s:5". All cuts it
// off again and relies on its two characters.
std::string EntryOf(const std::variant<int, std::string>& value) {
    if (const int* number = std::get_if<int>(&value)) return "i:" + std::to_string(*number);
    return "s:" + std::get<std::string>(value);
}

// Nothing for an entry that is neither "i:<number>" nor "s:<text>".
std::optional<std::variant<int, std::string>> Parse(const std::string& entry) {
    const std::string body = entry.size() >= 2 ? entry.substr(2) : "";
    if (entry.starts_with("s:")) return body;
    int number = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), number);
    // The whole body must be a number in int's range, so "i:", "i:5x" and an overflowing number
    // read as nothing.
    if (entry.starts_with("i:") && ec == std::errc() && end == body.data() + body.size() && !body.empty())
        return number;
    return std::nullopt;
}

// "<length>:<key><length>:<entry>" for each write, so any text survives the round trip.
std::string ListOf(const std::map<std::string, std::variant<int, std::string>>& writes) {
    std::string list;
    for (const auto& [key, value] : writes) {
        const std::string entry = EntryOf(value);
        list += std::to_string(key.size()) + ":" + key + std::to_string(entry.size()) + ":" + entry;
    }
    return list;
}

// The key and entry pairs of a list, or nothing when it was not written whole.
std::optional<std::vector<std::pair<std::string, std::string>>> Unlist(const std::string& list) {
    std::vector<std::string> fields;
    for (std::size_t at = 0; at < list.size();) {
        std::size_t size = 0;
        auto [end, ec] = std::from_chars(list.data() + at, list.data() + list.size(), size);
        const std::size_t from = static_cast<std::size_t>(end - list.data()) + 1;
        // In "1:a3:i:5" the first length ends at 1, so from is 2, the field is "a" and at becomes
        // 3; the second field is "i:5". The bound on from is checked early because it keeps
        // list[from - 1] and the subtraction in range.
        if (ec != std::errc() || from > list.size() || list[from - 1] != ':' || size > list.size() - from)
            return std::nullopt;
        fields.push_back(list.substr(from, size));
        at = from + size;
    }
    if (fields.size() % 2) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < fields.size(); i += 2) pairs.emplace_back(fields[i], fields[i + 1]);
    return pairs;
}
}  // namespace

BrowserStore::BrowserStore(DebugLog& log) : log_(&log) {
    std::string error;
    if (auto unfinished = Unlist(web::StorageGet(kUnfinished).value_or(""))) {
        // The list does not tell how far the batch got, so every write in it is made again. The
        // search for damaged entries comes afterwards and sees the result.
        for (const auto& [key, entry] : *unfinished) web::StorageSet(kPrefix + key, entry, error);
        if (!unfinished->empty()) web::StorageSet(kUnfinished, "", error);
    }
    for (const std::string& name : web::StorageKeys(kPrefix)) {
        const std::string entry = web::StorageGet(name).value_or("");
        if (!Parse(entry))
            log_->LogError("Store: the browser's entry for " + name.substr(kPrefix.size()) +
                           " is damaged ('" + entry + "'); it reads as never written");
    }
}

std::optional<BrowserStore::Value> BrowserStore::Read(const std::string& key) const {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (refused_) {
        auto it = memory_.find(key);
        return it != memory_.end() ? std::optional<Value>(it->second) : std::nullopt;
    }
    std::optional<std::string> entry = web::StorageGet(kPrefix + key);
    return entry ? Parse(*entry) : std::nullopt;
}

int BrowserStore::GetInt(const std::string& key) const {
    std::optional<Value> value = Read(key);
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : 0;
}

std::string BrowserStore::GetString(const std::string& key) const {
    std::optional<Value> value = Read(key);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string();
}

std::vector<std::pair<std::string, std::string>> BrowserStore::All() const {
    std::map<std::string, Value> all = memory_;
    if (!refused_)
        for (const std::string& name : web::StorageKeys(kPrefix))
            if (auto value = Read(name.substr(kPrefix.size()))) all[name.substr(kPrefix.size())] = *value;
    for (const auto& [key, value] : pending_) all[key] = value;
    std::vector<std::pair<std::string, std::string>> listed;
    for (const auto& [key, value] : all) listed.emplace_back(key, EntryOf(value).substr(2));
    return listed;
}

void BrowserStore::Write(const std::string& key, const Value& value) {
    if (depth_ > 0) {
        pending_[key] = value;
        return;
    }
    Keep({{key, value}});
}

void BrowserStore::Commit() {
    // Only the outermost Commit goes on: after two Begins the first one takes depth_ from 2 to 1
    // and returns. A Commit without a Begin does nothing.
    if (depth_ == 0 || --depth_ > 0) return;
    std::map<std::string, Value> writes;
    // Emptied before Keep, because Read answers from pending_ first and GoOnInMemory uses Read to
    // copy what the browser holds.
    writes.swap(pending_);
    if (!writes.empty()) Keep(writes);
}

void BrowserStore::Keep(const std::map<std::string, Value>& writes) {
    std::string error;
    const bool several = writes.size() > 1;
    // The list has to be stored before the first entry changes; without it a tab closed midway
    // would leave some writes made and the rest lost. A single write needs no list.
    bool kept = refused_ || !several || web::StorageSet(kUnfinished, ListOf(writes), error);
    for (auto it = writes.begin(); kept && !refused_ && it != writes.end(); ++it)
        kept = web::StorageSet(kPrefix + it->first, EntryOf(it->second), error);
    if (kept && several && !refused_) web::StorageSet(kUnfinished, "", error);
    // Comes before the loop below: it fills memory_ with the browser's older values, which the new
    // writes must then override.
    if (!kept) GoOnInMemory(error);
    if (refused_)
        for (const auto& [key, value] : writes) memory_[key] = value;
}

// Once refused, later writes would leave a half-kept set of keys: the rest of the session plays
// in memory only, from what the browser holds now.
void BrowserStore::GoOnInMemory(const std::string& error) {
    for (const std::string& name : web::StorageKeys(kPrefix))
        if (auto value = Read(name.substr(kPrefix.size()))) memory_[name.substr(kPrefix.size())] = *value;
    // Set only after the copy, since with refused_ true Read would look in memory_ instead of the
    // browser.
    refused_ = true;
    log_->LogError("Store: the browser refused to keep the progress (" + error +
                   "); this session's progress is kept in memory only");
}

}  // namespace engine
