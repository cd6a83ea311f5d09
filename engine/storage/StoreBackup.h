#pragma once
// Moving an unusable save file out of the way, so the game can start fresh without destroying
// what the player had: the file and its SQLite side files get a time-stamped name beside it.
#include <ctime>
#include <string>

namespace engine {

struct StoreBackupResult {
    bool moved = false;
    std::string backupPath;  // "<file>.corrupt-yyyyMMdd-HHmmss", with "-2", "-3"... when taken
    std::string error;       // why nothing was moved
};

// Renames path and its -wal, -shm and -journal files (those present) to the backup name, stamped
// with the local time `now`. An earlier backup is never overwritten.
StoreBackupResult MoveStoreAside(const std::string& path, std::time_t now);

}  // namespace engine
