#pragma once
// Keeping what the player had when a save file cannot be used as it is: the file and its SQLite
// side files get a time-stamped name beside it, moved (a damaged file) or copied (a file with a
// journal that may not be its own).
#include <ctime>
#include <string>

namespace engine {

struct StoreBackupResult {
    bool moved = false;      // the files are under backupPath (moved or copied)
    std::string backupPath;  // "<file>.<label>-yyyyMMdd-HHmmss", with "-2", "-3"... when taken
    std::string error;       // why nothing was kept
};

// Renames path and its -wal, -shm and -journal files (those present) to the backup name
// "<path>.corrupt-<stamp>", stamped with the local time `now`. An earlier backup is never
// overwritten.
StoreBackupResult MoveStoreAside(const std::string& path, std::time_t now);

// Copies path and its journal, the file named path + journalSuffix ("-wal" or "-journal"), to
// "<path>.wal-<stamp>" and "<path>.wal-<stamp>-wal" (or .journal-<stamp> and its -journal),
// leaving both where they are.
StoreBackupResult CopyStoreAndJournalAside(const std::string& path, const std::string& journalSuffix,
                                           std::time_t now);

}  // namespace engine
