/*
 * Both entry points first ask for a backup name under which neither the main file nor a side file
 * exists yet, then rename or copy onto it. Each side file keeps its suffix after the new name, so
 * SQLite would still pair it with its database. Failures come back in the result's error text,
 * with moved left false, and a failure midway does not undo the steps already done.
 */
#include "engine/storage/StoreBackup.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// A stale -wal or -journal left beside a fresh store would be replayed into it, so the side
// files travel with the main file.
constexpr std::array<const char*, 3> kSideFileSuffixes = {"-wal", "-shm", "-journal"};
constexpr int kMaxBackupsPerSecond = 100;

std::string TimeStamp(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Side names count as taken too, since a rename silently replaces an existing target file.
bool AnyExists(const std::string& base) {
    std::error_code ec;
    if (std::filesystem::exists(base, ec)) return true;
    for (const char* suffix : kSideFileSuffixes)
        if (std::filesystem::exists(base + suffix, ec)) return true;
    return false;
}

std::string FreeBackupName(const std::string& path, const char* label, std::time_t now) {
    const std::string stem = path + "." + label + "-" + TimeStamp(now);
    if (!AnyExists(stem)) return stem;
    // Counting starts at 2 because the bare stem is the first name, which makes 100 names per
    // label and second.
    for (int n = 2; n <= kMaxBackupsPerSecond; ++n) {
        std::string candidate = stem + "-" + std::to_string(n);
        if (!AnyExists(candidate)) return candidate;
    }
    return {};
}

}  // namespace

StoreBackupResult MoveStoreAside(const std::string& path, std::time_t now) {
    StoreBackupResult result;
    result.backupPath = FreeBackupName(path, "corrupt", now);
    if (result.backupPath.empty()) {
        result.error = "no free backup name";
        return result;
    }
    std::error_code ec;
    for (const char* suffix : kSideFileSuffixes) {
        const std::string side = path + suffix;
        if (!std::filesystem::exists(side, ec)) continue;
        std::filesystem::rename(side, result.backupPath + suffix, ec);
        if (ec) {
            result.error = side + ": " + ec.message();
            return result;
        }
    }
    // The main file goes last, so moved is set only once its side files are under the new name.
    std::filesystem::rename(path, result.backupPath, ec);
    if (ec) {
        result.error = ec.message();
        return result;
    }
    result.moved = true;
    return result;
}

StoreBackupResult CopyStoreAndJournalAside(const std::string& path, const std::string& journalSuffix,
                                           std::time_t now) {
    StoreBackupResult result;
    // Dropping the dash turns "-wal" into the label "wal"; the suffix must not be empty, or substr
    // throws.
    result.backupPath = FreeBackupName(path, journalSuffix.substr(1).c_str(), now);
    if (result.backupPath.empty()) {
        result.error = "no free backup name";
        return result;
    }
    std::error_code ec;
    std::filesystem::copy_file(path + journalSuffix, result.backupPath + journalSuffix, ec);
    // A missing main file is no error: the journal alone is then kept.
    if (!ec && std::filesystem::exists(path, ec)) std::filesystem::copy_file(path, result.backupPath, ec);
    if (ec) {
        result.error = ec.message();
        return result;
    }
    result.moved = true;
    return result;
}

}  // namespace engine
