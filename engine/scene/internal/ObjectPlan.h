#pragma once
// What an object entry or a template says, checked against the registry but not yet built:
// tag, local transform and components with their fields. Internal to the scene loader.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/internal/JsonValues.h"

namespace engine::scenedata {

struct FieldPlan {
    const Json* value = nullptr;
    const ComponentRegistry::FieldSetter* setter = nullptr;
    DataSite site;  // its field is the field's name; a template's names the template, an object itself
};

struct ComponentPlan {
    const ComponentRegistry::Kind* kind = nullptr;
    std::optional<bool> enabled;
    std::vector<FieldPlan> fields;
};

struct ObjectPlan {
    std::optional<std::string> tag;
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;  // local Euler degrees
    std::optional<Vector3> scale;
    std::vector<ComponentPlan> components;
};

// Reads "tag", "position", "rotation", "scale" and "components" of an entry whose keys the caller
// has checked; the JSON must outlive the plan.
ObjectPlan ReadObjectPlan(const Json& entry, const DataSite& site, const ComponentRegistry& registry);

// Gives `own` what it leaves out from the template. The n-th component of a kind in `own` sets its
// fields over the template's n-th component of that kind; components without such a match are appended.
void ApplyTemplate(ObjectPlan& own, const ObjectPlan& templ);

}  // namespace engine::scenedata
