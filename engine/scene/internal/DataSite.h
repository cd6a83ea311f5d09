#pragma once
// Where a value sits in the scene data and whose it is, so that a fault becomes one error line.
// Internal to the scene loader.
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/internal/JsonText.h"

namespace engine::scenedata {

struct SourceFile;

struct DataSite {
    const SourceFile* file = nullptr;
    std::string pointer;    // JSON pointer within the file
    std::string owner;      // "object 'Walls/lvl3'", "template 'brick'", "sprite 'coin'" or empty
    std::string component;  // the component kind, or empty
    std::string field;      // the key being read, or empty

    static DataSite Root(const SourceFile& f);  // the file's top-level value
    DataSite Key(std::string_view key) const;   // the value under `key`, which becomes the field
    DataSite Index(std::size_t i) const;        // an element of an array, same field
    DataSite Owned(std::string owner) const;    // same place, now naming its owner
    [[noreturn]] void Fail(const std::string& what) const;
};

// Throws the SceneLoadError "<file>:<line>:<column>: <what>", kept to one line; without a
// position, the file's start (1:1).
[[noreturn]] void FailInFile(const std::string& displayPath, std::optional<TextPosition> at,
                             const std::string& what);

}  // namespace engine::scenedata
