// The window of a desktop build: its module, found beside the program and opened now, so that
// only a window pays for loading the window's libraries.
#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/Commands.h"
#include "app/WindowModule.h"

namespace {

// The program's own folder, not the working directory's nor the search path's: a module found
// elsewhere could be anyone's.
std::filesystem::path ModulePath() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path() : self.parent_path()) / kWindowModuleFile;
}

template <typename Function>
Function* Entry(void* module, const char* name) {
    return reinterpret_cast<Function*>(dlsym(module, name));
}

}  // namespace

int RunDesktop(const SessionOptions& options, const DesktopOptions& desktop) {
    const std::string path = ModulePath().string();
    // Loaded for the rest of the process: its code runs until the window closes and its
    // libraries' exit handlers after that.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::cerr << "wallbreaker: cannot open the window: its module " << path << " does not load ("
                  << dlerror() << ")\n";
        return 2;
    }
    auto* stamp = Entry<decltype(wallbreaker_window_stamp)>(module, "wallbreaker_window_stamp");
    auto* run = Entry<decltype(wallbreaker_window_run)>(module, "wallbreaker_window_run");
    if (!stamp || !run || std::strcmp(stamp(), WB_WINDOW_STAMP) != 0) {
        std::cerr << "wallbreaker: cannot open the window: " << path
                  << " is not the window module of this build (" << WB_WINDOW_STAMP << ")\n";
        return 2;
    }
    return run(&options, &desktop);
}
