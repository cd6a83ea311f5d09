/*
 * Turns an object entry or a template into a plan and lays one over the other. ReadObjectPlan
 * looks up component kinds and fields in the registry, so unknown ones fail here, but a field's
 * value is kept only as a pointer into the JSON. What an entry leaves out stays an empty optional,
 * which is how ApplyTemplate tells what to fill in.
 */
#include "engine/scene/internal/ObjectPlan.h"

#include <algorithm>

namespace engine::scenedata {

namespace {

std::optional<Vector3> ReadOptionalVector3(const Json& entry, const DataSite& site, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return std::nullopt;
    return ReadVector3(*it, site, key);
}

ComponentPlan ReadComponent(const Json& entry, const DataSite& entrySite, const ComponentRegistry& registry) {
    ExpectObject(entry, entrySite);
    DataSite site = entrySite;
    // The site comes from the list and still carries the field "components"; cleared so that
    // errors about this component do not name it.
    site.field.clear();
    // Read ahead of the loop, wherever it stands in the entry, because the other keys are checked
    // against this kind's fields.
    std::string kindName = ReadString(RequireKey(entry, site, "kind"), site, "kind");
    ComponentPlan plan;
    plan.kind = registry.FindKind(kindName);
    if (!plan.kind) site.Key("kind").Fail("no component kind named '" + kindName + "'");
    site.component = kindName;
    for (const auto& [key, value] : entry.items()) {
        if (key == "kind") continue;
        if (key == "enabled") {
            plan.enabled = ReadBool(value, site.Key(key));
            continue;
        }
        auto setter = plan.kind->fields.find(key);
        if (setter == plan.kind->fields.end()) site.Key(key).Fail("the kind has no such field");
        // The setter points into the kind's field map, so the registry must outlive the plan.
        plan.fields.push_back({&value, &setter->second, site.Key(key)});
    }
    return plan;
}

void MergeFields(ComponentPlan& into, ComponentPlan&& over) {
    if (over.enabled) into.enabled = over.enabled;
    for (FieldPlan& f : over.fields) {
        // The whole field plan is replaced, site included, so a bad value is reported where the
        // object gave it and not in the template.
        auto same = std::find_if(into.fields.begin(), into.fields.end(),
                                 [&](const FieldPlan& g) { return g.site.field == f.site.field; });
        if (same != into.fields.end())
            *same = std::move(f);
        else
            into.fields.push_back(std::move(f));
    }
}

}  // namespace

ObjectPlan ReadObjectPlan(const Json& entry, const DataSite& site, const ComponentRegistry& registry) {
    ObjectPlan plan;
    if (auto it = entry.find("tag"); it != entry.end()) plan.tag = ReadString(*it, site, "tag");
    plan.position = ReadOptionalVector3(entry, site, "position");
    plan.rotation = ReadOptionalVector3(entry, site, "rotation");
    plan.scale = ReadOptionalVector3(entry, site, "scale");
    if (auto it = entry.find("components"); it != entry.end()) {
        DataSite list = site.Key("components");
        ExpectArray(*it, list);
        plan.components.reserve(it->size());
        for (std::size_t i = 0; i < it->size(); ++i)
            plan.components.push_back(ReadComponent((*it)[i], list.Index(i), registry));
    }
    return plan;
}

void ApplyTemplate(ObjectPlan& own, const ObjectPlan& templ) {
    if (!own.tag) own.tag = templ.tag;
    if (!own.position) own.position = templ.position;
    if (!own.rotation) own.rotation = templ.rotation;
    if (!own.scale) own.scale = templ.scale;

    std::vector<ComponentPlan> merged = templ.components;
    std::vector<bool> matched(merged.size(), false);
    for (ComponentPlan& c : own.components) {
        // The search ends at the template's own components, so an appended one is never matched.
        // With two of a kind in the template and three in `own`, the first two merge in order and
        // the third is appended.
        std::size_t j = 0;
        while (j < templ.components.size() && (matched[j] || merged[j].kind != c.kind)) ++j;
        if (j < templ.components.size()) {
            matched[j] = true;
            MergeFields(merged[j], std::move(c));
        } else {
            merged.push_back(std::move(c));
        }
    }
    own.components = std::move(merged);
}

}  // namespace engine::scenedata
