#include <iostream>
#include <limits>
#include <optional>
#include <variant>

#include "app/Commands.h"
#include "app/GameSession.h"
#include "app/NumberRanges.h"
#include "engine/core/DebugLog.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteStore.h"

namespace {
// Keys whose value is text; every other key holds an integer.
bool IsStringKey(const std::string& key) {
    return key == "gwk_language";
}

struct Assignment {
    std::string key;
    std::variant<int, std::string> value;
};

// Every pair read and checked before the first is written, so that a bad one changes nothing.
std::optional<std::vector<Assignment>> ParseAssignments(const std::vector<std::string>& pairs) {
    std::vector<Assignment> parsed;
    for (const std::string& a : pairs) {
        auto eq = a.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::cerr << engine::OneLine("prefs: expected KEY=VALUE, got '" + a + "'") << '\n';
            return std::nullopt;
        }
        std::string key = a.substr(0, eq), value = a.substr(eq + 1);
        if (IsStringKey(key)) {
            parsed.push_back({key, value});
            continue;
        }
        std::optional<int> number =
            DecimalWithin<int>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (!number) {
            std::cerr << engine::OneLine("prefs: " + key + " takes an integer, got '" + value + "'") << '\n';
            return std::nullopt;
        }
        parsed.push_back({key, *number});
    }
    return parsed;
}
}  // namespace

int RunPrefs(const SessionOptions& options, const std::vector<std::string>& pairs) {
    std::optional<std::vector<Assignment>> assignments = ParseAssignments(pairs);
    if (!assignments) return 2;
    engine::DebugLog log;
    log.SetEcho(true);
    std::string dir = options.dataDir.empty() ? GameSession::DefaultDataDir() : options.dataDir;
    // What opening the store finds (a damaged file moved aside) belongs in the game's log too.
    GameSession::OpenLogFile(dir, log);
    auto store = GameSession::OpenStore(dir, log);
    for (const Assignment& a : *assignments) {
        if (const int* number = std::get_if<int>(&a.value))
            store->SetInt(a.key, *number);
        else
            store->SetString(a.key, std::get<std::string>(a.value));
    }
    store->Save();
    if (!assignments->empty()) {
        // The store has said why in its error line; the exit code must not say that all is well.
        const auto* file = dynamic_cast<const engine::SqliteStore*>(store.get());
        if (file && !file->saving()) {
            std::cerr << "prefs: nothing was saved\n";
            return 1;
        }
        return 0;
    }
    for (const auto& [key, value] : store->All()) std::cout << key << '=' << value << '\n';
    return 0;
}
