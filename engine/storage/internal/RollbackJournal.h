#pragma once
// Telling whether the rollback journal beside a database file is the one that file's own
// interrupted commit left, before SQLite rolls it back into the file. A journal copied in from
// elsewhere (an older copy of the file, another player's, a new file's) would replace the file's
// pages with its own. Internal to the stores.
#include <string>

namespace engine {

struct JournalVerdict {
    bool own = false;  // the file's own, or one SQLite would not replay
    std::string why;   // when not own: what gives it away
};

// Reads both files without changing a byte. A journal is the file's own when its header names
// the file's page size and a size the file can have grown from, and the first page it keeps
// carries the change counter the file had when that commit began. A journal of another file
// that happens to carry the same counter, or one less, cannot be told from the file's own.
JournalVerdict JudgeRollbackJournal(const std::string& dbPath, const std::string& journalPath);

// True while another program holds the write lock SQLite takes before it writes a journal: the
// journal is then that program's commit under way, not a leftover, and must not be touched.
bool JournalInUse(const std::string& dbPath);

}  // namespace engine
