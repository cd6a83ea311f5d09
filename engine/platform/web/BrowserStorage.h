#pragma once
// Private to engine/platform/web: the page's localStorage, whose writes are on disk when the call
// returns (IndexedDB through IDBFS would keep them only at the next asynchronous sync, and a tab
// closed before it would lose them). Every call is answered on the spot; a browser that refuses
// storage (private windows, a full quota, storage turned off) answers false or nothing.
#include <optional>
#include <string>
#include <vector>

namespace engine::web {

// The entry's text; nothing when it is missing or storage is refused.
std::optional<std::string> StorageGet(const std::string& key);
// False when the browser refused the write (the reason, as the browser gives it, in `error`).
bool StorageSet(const std::string& key, const std::string& value, std::string& error);
// Every entry's name that starts with `prefix`; empty when storage is refused.
std::vector<std::string> StorageKeys(const std::string& prefix);

}  // namespace engine::web
