/*
 * Sets saved preferences from KEY=VALUE arguments, or prints them all when there are none.
 * Assignments go to the store in order and Save is called once after the last, so a malformed one
 * returns 2 before that call. Exit code 1 means the values were accepted but the store is not
 * saving.
 */
#include <charconv>
#include <iostream>

#include "app/Commands.h"
#include "app/GameSession.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteStore.h"

namespace {
// Keys whose value is text; every other key holds an integer.
bool IsStringKey(const std::string& key) {
    return key == "gwk_language";
}

// The whole text must be consumed, so "12x", "+5" and values beyond int fail.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}
}  // namespace

int RunPrefs(const SessionOptions& options, const std::vector<std::string>& assignments) {
    engine::DebugLog log;
    log.SetEcho(true);
    std::string dir = options.dataDir.empty() ? GameSession::DefaultDataDir() : options.dataDir;
    auto store = GameSession::OpenStore(dir, log);
    for (const std::string& a : assignments) {
        // The split is at the first '=', so a text value may hold more of them: "gwk_language=a=b"
        // sets "a=b". An empty key is refused below.
        auto eq = a.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::cerr << "prefs: expected KEY=VALUE, got '" << a << "'\n";
            return 2;
        }
        std::string key = a.substr(0, eq), value = a.substr(eq + 1);
        if (IsStringKey(key)) {
            store->SetString(key, value);
            continue;
        }
        int number = 0;
        if (!ParseInt(value, number)) {
            std::cerr << "prefs: " << key << " takes an integer, got '" << value << "'\n";
            return 2;
        }
        store->SetInt(key, number);
    }
    store->Save();
    if (!assignments.empty()) {
        // The store has said why in its error line; the exit code must not say that all is well.
        const auto* file = dynamic_cast<const engine::SqliteStore*>(store.get());
        // The cast gives null for another kind of store, which then counts as saved.
        if (file && !file->saving()) {
            std::cerr << "prefs: nothing was saved\n";
            return 1;
        }
        return 0;
    }
    for (const auto& [key, value] : store->All()) std::cout << key << '=' << value << '\n';
    return 0;
}
