#pragma once
// Runs the built program as a player or a tester would from a shell, and a temporary data
// folder for it that is removed afterwards.
#include <string>
#include <vector>

struct ProgramResult {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs WB_PROGRAM with the arguments (each passed as one word, no shell); `input` goes to its
// standard input.
ProgramResult RunProgram(const std::vector<std::string>& args, const std::string& input = "");
// The same with another copy of the program, at `program`.
ProgramResult RunProgramAt(const std::string& program, const std::vector<std::string>& args,
                           const std::string& input = "");

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
