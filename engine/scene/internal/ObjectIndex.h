#pragma once
// The loaded objects by path ("Walls/lvl3/brick7") and by name, for references in the data.
// Internal to the scene loader.
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class GameObject;
}

namespace engine::scenedata {

class ObjectIndex {
public:
    // False when the path is taken: a sibling, or another top-level object, has the same name. The
    // index keeps views of the two strings (an object's plan), which must outlive it.
    bool Add(const std::string& path, const std::string& name, GameObject& object);
    // Room for `count` objects, when it is known beforehand.
    void Reserve(std::size_t count);
    // A path, or a name exactly one object holds; otherwise nothing, and `why` says what is wrong.
    GameObject* Resolve(const std::string& reference, std::string& why) const;

private:
    struct Named {
        GameObject* first = nullptr;
        int count = 0;
    };
    std::unordered_map<std::string_view, GameObject*> byPath_;
    std::unordered_map<std::string_view, Named> byName_;
};

}  // namespace engine::scenedata
