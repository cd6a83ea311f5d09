// The window of a desktop build: its module, found by the program's own path and opened now, so that
// only a window pays for loading the window's libraries. Opening a library runs its code, so the
// file is checked first: its SHA-256 must be the one the build recorded for the module it made.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "app/Commands.h"
#include "app/ProgramFiles.h"
#include "app/Sha256.h"
#include "app/WindowModule.h"

namespace fs = std::filesystem;

namespace {

// Beside the program (a build tree), else in ../lib/wallbreaker/ (an installed one); never through
// the working directory or the library search path, where a module could be anyone's.
std::optional<fs::path> ModulePath(const fs::path& programFolder) {
    const fs::path beside = programFolder / kWindowModuleFile;
    const fs::path installed =
        (programFolder / ".." / "lib" / "wallbreaker" / kWindowModuleFile).lexically_normal();
    std::error_code ec;
    for (const fs::path& candidate : {beside, installed})
        if (fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    return std::nullopt;
}

// Why `path` may not be opened; empty when it is the module this program was built with.
std::string Refusal(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return path.string() + " is not a file";
    const std::optional<std::string> digest = Sha256OfFile(path);
    if (!digest) return "its module " + path.string() + " cannot be read";
    if (*digest != WindowModuleDigest())
        return path.string() + " is not the window module of this build (its SHA-256 is " + *digest + ")";
    return "";
}

}  // namespace

int RunDesktop(const SessionOptions& options, const DesktopOptions& desktop) {
    const std::optional<fs::path> folder = ProgramFolder();
    if (!folder) {
        std::cerr << "wallbreaker: cannot open the window: the program's own folder is unknown (is /proc "
                     "mounted?), so its module cannot be found\n";
        return 2;
    }
    const std::optional<fs::path> path = ModulePath(*folder);
    if (!path) {
        std::cerr << "wallbreaker: cannot open the window: its module " << kWindowModuleFile
                  << " is neither in " << folder->string() << " nor in "
                  << (*folder / ".." / "lib" / "wallbreaker").lexically_normal().string() << '\n';
        return 2;
    }
    if (std::string why = Refusal(*path); !why.empty()) {
        std::cerr << "wallbreaker: cannot open the window: " << why << '\n';
        return 2;
    }
    // Loaded for the rest of the process: its code runs until the window closes and its
    // libraries' exit handlers after that.
    void* module = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::cerr << "wallbreaker: cannot open the window: its module " << path->string()
                  << " does not load (" << dlerror() << ")\n";
        return 2;
    }
    auto* run = reinterpret_cast<decltype(wallbreaker_window_run)*>(dlsym(module, "wallbreaker_window_run"));
    if (!run) {
        std::cerr << "wallbreaker: cannot open the window: " << path->string() << " has no entry\n";
        return 2;
    }
    return run(&options, &desktop);
}
