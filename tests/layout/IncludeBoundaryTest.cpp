// The one-way layering, checked on the sources themselves: a game component reaches the engine only
// through its public headers, no engine public header names a library, and the core knows no
// physics. Each failure names the file, the line and the include.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = WB_SOURCE_DIR;

struct Include {
    std::string where;  // file:line, relative to the source tree
    std::string target;
};

bool IsSource(const fs::path& p) {
    return p.extension() == ".h" || p.extension() == ".cpp";
}

bool IsInternal(const fs::path& p) {
    for (const auto& part : p)
        if (part == "internal") return true;
    return false;
}

// The file named by an #include line; empty for any other line.
std::string IncludedFile(const std::string& line) {
    std::size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') return "";
    std::size_t word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0) return "";
    std::size_t open = line.find_first_of("<\"", word + 7);
    std::size_t close = open == std::string::npos ? open : line.find_first_of(">\"", open + 1);
    return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

std::vector<Include> IncludesUnder(const fs::path& folder, bool headersOnly) {
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || !IsSource(path) || (headersOnly && path.extension() != ".h"))
            continue;
        std::ifstream in(path);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (std::string target = IncludedFile(line); !target.empty())
                found.push_back({fs::relative(path, kRoot).string() + ":" + std::to_string(n), target});
    }
    return found;
}

bool StartsWithAny(const std::string& text, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (text.starts_with(p)) return true;
    return false;
}

std::string Offending(const std::vector<Include>& includes, bool (*forbidden)(const Include&)) {
    std::string list;
    for (const Include& i : includes)
        if (forbidden(i)) list += "\n  " + i.where + ": " + i.target;
    return list;
}

// A back end, the scene loader, or what a folder keeps to itself.
bool PastThePublicEngine(const Include& i) {
    return StartsWithAny(i.target, {"engine/platform/", "engine/scene/"}) ||
           i.target.find("/internal/") != std::string::npos;
}

// SDL, OpenGL (also through epoxy), Bullet, ImGui, SQLite, curl or nlohmann/json, from a header that
// is not a folder's own internal one.
bool LibraryInPublicHeader(const Include& i) {
    if (IsInternal(fs::path(i.where.substr(0, i.where.find(':'))))) return false;
    bool bulletClass = i.target.size() > 2 && i.target.starts_with("bt") &&
                       std::isupper(static_cast<unsigned char>(i.target[2]));
    return bulletClass || StartsWithAny(i.target, {"SDL", "GL/", "epoxy/", "Bullet", "LinearMath/", "imgui",
                                                   "sqlite3", "curl/", "nlohmann/"});
}

TEST(Layering, AComponentIncludesNoBackEndNoLoaderAndNothingInternal) {
    EXPECT_EQ(Offending(IncludesUnder("Scripts", false), PastThePublicEngine), "");
}

// The scene steps its physics world through engine/core/Simulation.h; a physics header in the core
// would make every change to the world rebuild the core again.
bool PhysicsInTheCore(const Include& i) {
    return i.target.starts_with("engine/physics/");
}

TEST(Layering, TheCoreIncludesNoPhysics) {
    EXPECT_EQ(Offending(IncludesUnder("engine/core", false), PhysicsInTheCore), "");
}

TEST(Layering, NoEnginePublicHeaderIncludesALibrary) {
    EXPECT_EQ(Offending(IncludesUnder("engine", true), LibraryInPublicHeader), "");
}

TEST(Layering, TheChecksSeeTheTree) {
    // A moved tree would make both checks pass on nothing.
    EXPECT_FALSE(IncludesUnder("Scripts", false).empty());
    EXPECT_FALSE(IncludesUnder("engine", true).empty());
    EXPECT_FALSE(IncludesUnder("engine/core", false).empty());
}

}  // namespace
