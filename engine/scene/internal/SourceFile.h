#pragma once
// One data file of the scene, parsed once and kept with its text so that errors can name the
// line and column of any value in it. Internal to the scene loader.
#include <nlohmann/json.hpp>
#include <string>

namespace engine::scenedata {

struct SourceFile {
    std::string displayPath;
    std::string text;
    nlohmann::json root;
};

// Deeper data than this is surely a mistake, and the loader's recursion stays shallow.
constexpr int kMaxNesting = 64;

// Reads and parses a file; SceneLoadError when it cannot be read or is not strict JSON (syntax,
// a key given twice, nesting deeper than kMaxNesting).
SourceFile ReadSourceFile(const std::string& path);
// The same for a path already known to name a regular file.
SourceFile ReadRegularSourceFile(const std::string& path);
SourceFile ParseSourceFile(std::string displayPath, std::string text);

}  // namespace engine::scenedata
