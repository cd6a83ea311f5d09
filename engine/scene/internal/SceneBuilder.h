#pragma once
// Builds the scene from parsed data in two passes: objects and components first, in file order,
// then every component field, so that a field may refer to any object. Internal to the scene
// loader.
#include <cstddef>
#include <deque>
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

// One object entry with its template applied: all that building the object again takes.
struct PlannedObject {
    static constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);
    std::string name, path;
    std::size_t parent = kNoParent;  // the place of its parent among the objects built before it
    ObjectPlan plan;                 // its fields' sites name the object, also those of its template
};

class SceneBuilder {
public:
    explicit SceneBuilder(Scene& scene) : scene_(scene) {}

    // A file's "templates" block; a name that is already taken is an error.
    void AddTemplates(const Json& block, const DataSite& site);
    // A file's "objects" array, top-level or under `parent`.
    void AddObjects(const Json& list, const DataSite& site, GameObject* parent);
    // Builds, in their order, objects another builder's AddObjects planned and built; the plans
    // (and the data they point into) must outlive ApplyFields.
    void Rebuild(const std::deque<PlannedObject>& plans);
    // An object reference as the data gives it (a path, or a name one object holds).
    GameObject& Resolve(const Json& reference, const DataSite& site) const;
    // Sets every component field; call once all objects exist.
    void ApplyFields();
    // The objects AddObjects planned, in the order they were built.
    std::deque<PlannedObject> TakePlans() { return std::move(plans_); }

private:
    struct PendingFields {
        Component* component;
        const std::vector<FieldPlan>* fields;
    };

    void AddObject(const Json& entry, const DataSite& site, std::size_t parent,
                   const std::string& parentPath);
    // Nothing when another object already has the plan's path.
    GameObject* Build(const PlannedObject& planned);

    Scene& scene_;
    std::unordered_map<std::string, ObjectPlan> templates_;
    ObjectIndex index_;
    // A deque, so that the fields waiting in pending_ stay where they are as plans are added.
    std::deque<PlannedObject> plans_;
    std::vector<GameObject*> built_;
    std::vector<PendingFields> pending_;
};

}  // namespace engine::scenedata
