/*
 * Bridges C++ and the page's localStorage through three small JavaScript functions. Text goes in
 * as UTF-8 pointers and comes back as malloc'd copies, which HeapText owns until they are turned
 * into std::string. When storage throws, the JavaScript side catches it and answers with a null
 * pointer, an error text or an empty list.
 */
#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// The strings the page hands back are allocated in the module's heap and freed here.
// clang-format off
EM_JS(char*, wb_storage_get, (const char* key), {
    try {
        const value = window.localStorage.getItem(UTF8ToString(key));
        // Null means missing; an entry holding an empty text still returns a one-byte string, so
        // StorageGet can tell the two apart.
        if (value === null) return 0;
        const size = lengthBytesUTF8(value) + 1;
        const out = _malloc(size);
        stringToUTF8(value, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});

// Returns null on success and the reason as text on refusal.
EM_JS(char*, wb_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 0;
    } catch (e) {
        // The page tells the player once; the game goes on in memory.
        if (Module.onStorageRefused) Module.onStorageRefused();
        const text = String(e && e.name ? e.name + ": " + e.message : e);
        const size = lengthBytesUTF8(text) + 1;
        const out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    }
});

EM_JS(char*, wb_storage_keys, (const char* prefix), {
    let names = "";
    try {
        const p = UTF8ToString(prefix);
        const storage = window.localStorage;
        for (let i = 0; i < storage.length; ++i) {
            const name = storage.key(i);
            // A newline ends each name in the returned text, so a name that contains one is left
            // out rather than split in two.
            if (name !== null && name.startsWith(p) && name.indexOf("\n") < 0) names += name + "\n";
        }
    } catch (e) {
        names = "";
    }
    const size = lengthBytesUTF8(names) + 1;
    const out = _malloc(size);
    stringToUTF8(names, out, size);
    return out;
});
// clang-format on

namespace engine::web {

namespace {
struct FreeText {
    void operator()(char* p) const { std::free(p); }
};
using HeapText = std::unique_ptr<char, FreeText>;
}  // namespace

std::optional<std::string> StorageGet(const std::string& key) {
    HeapText value(wb_storage_get(key.c_str()));
    if (!value) return std::nullopt;
    return std::string(value.get());
}

bool StorageSet(const std::string& key, const std::string& value, std::string& error) {
    HeapText refusal(wb_storage_set(key.c_str(), value.c_str()));
    if (!refusal) return true;
    error = refusal.get();
    return false;
}

std::vector<std::string> StorageKeys(const std::string& prefix) {
    HeapText names(wb_storage_keys(prefix.c_str()));
    std::vector<std::string> keys;
    std::string all = names ? names.get() : "";
    // Takes names closed by a newline: "a\nb\n" gives a (0 to 1) and b (2 to 3), then the search
    // fails and the loop ends.
    for (std::size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
        keys.push_back(all.substr(start, end - start));
    return keys;
}

}  // namespace engine::web
