#pragma once
// Builds the scene from parsed data in two passes: objects and components first, in file order,
// then every component field, so that a field may refer to any object. Internal to the scene
// loader.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/internal/ObjectIndex.h"
#include "engine/scene/internal/ObjectPlan.h"

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace engine::scenedata {

class SceneBuilder {
public:
    explicit SceneBuilder(Scene& scene) : scene_(scene) {}

    // A file's "templates" block; a name that is already taken is an error.
    void AddTemplates(const Json& block, const DataSite& site);
    // A file's "objects" array, top-level or under `parent`.
    void AddObjects(const Json& list, const DataSite& site, GameObject* parent);
    // An object reference as the data gives it (a path, or a name one object holds).
    GameObject& Resolve(const Json& reference, const DataSite& site) const;
    // Sets every component field; call once all objects exist.
    void ApplyFields();

private:
    struct PendingFields {
        Component* component;
        std::shared_ptr<const std::string> owner;
        std::vector<FieldPlan> fields;
    };

    void AddObject(const Json& entry, const DataSite& site, GameObject* parent,
                   const std::string& parentPath);

    Scene& scene_;
    std::unordered_map<std::string, ObjectPlan> templates_;
    ObjectIndex index_;
    std::vector<PendingFields> pending_;
};

}  // namespace engine::scenedata
