// The window's libraries are the window module's: the headless commands never load them, and a
// program without its module says so instead of failing somewhere inside.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "app/Sha256.h"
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

TEST(WindowModule, TheDigestItIsCheckedByIsSha256) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the block, so a second one is added.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [bytes, digest] : cases) EXPECT_EQ(Sha256Hex(bytes), digest) << bytes.size() << " bytes";
    EXPECT_EQ(Sha256OfFile(WB_PROGRAM "-does-not-exist"), std::nullopt);
}

// The program refuses any module but its own before opening it: opening runs the module's code (the
// foreign one ends the program from its constructor, so a refusal after opening would not be exit 2).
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
