// The window's libraries are the window module's: the headless commands never load them, and a
// program without its module says so instead of failing somewhere inside.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "app/WindowModule.h"
#include "support/Program.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the programs started meanwhile.
struct ScopedEnv {
    const char* name;
    ScopedEnv(const char* n, const char* value) : name(n) { setenv(name, value, 1); }
    ~ScopedEnv() { unsetenv(name); }
};

TEST(WindowModule, HeadlessCommandsLoadNeitherTheWindowNorTheNetworkLibraries) {
    TempDir data;
    const std::vector<std::vector<std::string>> commands = {
        {"--headless", "--data-dir", ":memory:", "--frames", "3"},
        {"walls"},
        {"prefs", "--data-dir", data.path()},
        {"run", "--level", "1", "--drag", "200"},
    };
    for (const std::vector<std::string>& args : commands) {
        ScopedEnv trace("LD_DEBUG", "files");
        const ProgramResult r = RunProgram(args);
        ASSERT_EQ(r.exitCode, 0) << args[0] << '\n' << r.err;
        // The trace names what is loaded: without the store's library it traced nothing.
        EXPECT_NE(r.err.find("file=libsqlite3"), std::string::npos) << args[0];
        for (const char* library : {"libSDL2", "libepoxy", "libGL", "libasound", "libpulse", "libcurl",
                                    "libX11", kWindowModuleFile})
            EXPECT_EQ(r.err.find(library), std::string::npos) << args[0] << " loads " << library;
    }
}

TEST(WindowModule, AProgramWithoutItsWindowModuleStopsWithOneLine) {
    struct Case {
        const char* what;
        std::string module;  // copied beside the program as its module; empty: none
        std::string says;
    };
    const Case cases[] = {
        {"missing", "", "is neither in"},
        {"another library", "/lib/x86_64-linux-gnu/libm.so.6", "is not the window module of this build"},
        {"the module of another build", WB_FOREIGN_WINDOW_MODULE, "is not the window module of this build"},
    };
    for (const Case& c : cases) {
        TempDir folder;
        const fs::path program = fs::path(folder.path()) / "wallbreaker";
        fs::copy_file(WB_PROGRAM, program);
        if (!c.module.empty()) fs::copy_file(c.module, fs::path(folder.path()) / kWindowModuleFile);
        const ProgramResult r =
            RunProgramAt(program, {"--data-dir", ":memory:", "--screenshot", folder.File("x.png")});
        EXPECT_EQ(r.exitCode, 2) << c.what;
        EXPECT_NE(r.err.find("cannot open the window: "), std::string::npos) << c.what << '\n' << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << '\n' << r.err;
        EXPECT_FALSE(fs::exists(folder.File("x.png"))) << c.what;
    }
}

}  // namespace
