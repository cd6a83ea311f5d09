#include "app/ProgramFiles.h"

namespace fs = std::filesystem;

std::optional<fs::path> ProgramFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !self.is_absolute()) return std::nullopt;
    return self.parent_path();
}

std::string DefaultAssetsDir() {
    const std::optional<fs::path> folder = ProgramFolder();
    // Without /proc the program cannot know where it is; the package's place is the best guess.
    if (!folder) return "/usr/share/wallbreaker";
    const fs::path installed = (*folder / ".." / "share" / "wallbreaker").lexically_normal();
    const fs::path built = *folder / "assets";
    std::error_code ec;
    for (const fs::path& candidate : {installed, built})
        if (fs::is_regular_file(candidate / "scene.json", ec)) return candidate.string();
    return installed.string();
}
