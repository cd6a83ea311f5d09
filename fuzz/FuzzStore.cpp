// Fuzz target: any bytes as the save file. Opening, reading and writing must never crash, a read
// must see the write before it, and the file a session leaves behind must open cleanly.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/DebugLog.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"

namespace {

// A folder of its own per input, so nothing one input leaves behind reaches the next.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wb-fuzz-store-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    bool ok() const { return !path_.empty(); }
    std::string File(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "FuzzStore: %s\n", what);
    std::abort();
}

// Reads every stored key both ways, then writes one of each type and reads them back.
void Play(engine::KeyValueStore& store) {
    for (const auto& [key, text] : store.All()) {
        Require(store.HasKey(key), "a listed key is not present");
        store.GetInt(key);
        store.GetString(key);
    }
    store.SetInt("gwk_currentCoins", 250);
    store.SetString("gwk_language", "jp");
    Require(store.GetInt("gwk_currentCoins") == 250, "an int write does not read back");
    Require(store.GetString("gwk_language") == "jp", "a string write does not read back");
    store.Save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScratchFolder folder;
    if (!folder.ok()) return 0;
    const std::string path = folder.File("progress.db");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::DebugLog log;
    bool onDisk = false;
    std::size_t linesBeforeWrites = 0;
    {
        std::unique_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(path, log);
        onDisk = dynamic_cast<engine::MemoryStore*>(store.get()) == nullptr;
        linesBeforeWrites = log.lines().size();
        Play(*store);
    }
    if (!onDisk || log.lines().size() != linesBeforeWrites) return 0;

    engine::DebugLog reopenLog;
    std::unique_ptr<engine::KeyValueStore> store = engine::SqliteStore::Open(path, reopenLog);
    Require(reopenLog.lines().empty(), "the file a session left behind does not open cleanly");
    Require(store->GetInt("gwk_currentCoins") == 250, "a committed int write was lost");
    Require(store->GetString("gwk_language") == "jp", "a committed string write was lost");
    return 0;
}
