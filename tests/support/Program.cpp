/*
 * Runs a program as a child process and returns its exit code and both output streams. Input and
 * output pass through files in a TempDir instead of pipes, so a large output cannot block the
 * child while the parent waits. The files are read after the child has ended and before the
 * TempDir removes them.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& args, const std::string& input) {
    return RunProgramAt(WB_PROGRAM, args, input);
}

ProgramResult RunProgramAt(const std::string& path, const std::vector<std::string>& args,
                           const std::string& input) {
    TempDir io;
    std::string inPath = io.File("stdin"), outPath = io.File("stdout"), errPath = io.File("stderr");
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // fork.
    std::ofstream(inPath, std::ios::binary) << input;
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int in = open(inPath.c_str(), O_RDONLY);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit skips the exit handlers and stdio buffers copied from the test process; 127 is the
        // shell's code for a command that could not be run.
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        std::string program = path;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        // Pointers are taken only once copy is complete, since a growing vector would move its
        // strings.
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ProgramResult r;
    // Follows the shell's convention: a child ended by signal 6 gives 134.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadAll(outPath);
    r.err = ReadAll(errPath);
    return r;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wallbreaker-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without a filesystem_error, which must not
    // leave a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
