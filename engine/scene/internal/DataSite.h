#pragma once
// Where a value sits in the scene data and whose it is, so that a fault becomes one error line.
// Internal to the scene loader.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/internal/JsonText.h"

namespace engine::scenedata {

struct SourceFile;

// A site is made for every value read and copied into every plan, while its place is spelled out
// only for an error: the place is kept as a shared chain of steps and the owner is shared too, so
// that neither is copied as text on the way. A site never changes once made, so plans that hold
// sites may be read from several threads.
class DataSite {
public:
    struct Step;  // one key or index on the way from the file's top-level value

    const SourceFile* file = nullptr;
    std::shared_ptr<const std::string>
        owner;              // "object 'Walls/lvl3'", "template 'brick'", "sprite 'coin'"; empty: none
    std::string component;  // the component kind, or empty
    std::string field;      // the key being read, or empty

    static DataSite Root(const SourceFile& f);  // the file's top-level value
    DataSite Key(std::string_view key) const;   // the value under `key`, which becomes the field
    DataSite Index(std::size_t i) const;        // an element of an array, same field
    DataSite Owned(std::string owner) const;    // same place, now naming its owner
    std::string Pointer() const;                // the place as a JSON pointer within the file
    [[noreturn]] void Fail(const std::string& what) const;

private:
    DataSite Under(Step step) const;

    std::shared_ptr<const Step>
        place_;  // the last step, which leads back to the first; empty: the top-level value
};

// Throws the SceneLoadError "<file>:<line>:<column>: <what>", kept to one line; without a
// position, the file's start (1:1).
[[noreturn]] void FailInFile(const std::string& displayPath, std::optional<TextPosition> at,
                             const std::string& what);

}  // namespace engine::scenedata
