/*
 * Turns parsed entries into plans, builds live objects from the plans and sets their component
 * fields at the end. AddObject makes a plan, stores it and hands it to Build, which creates the
 * object and its components but only queues the fields; ApplyFields then works through that queue.
 * Rebuild runs stored plans through the same Build without reading the entries again. Templates
 * must be added before the objects that use them, and the plans must stay in place until
 * ApplyFields is done, because the queue points into them.
 */
#include "engine/scene/internal/SceneBuilder.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/scene/internal/JsonFieldSource.h"
#include "engine/ui/Button.h"

namespace engine::scenedata {

namespace {
// Object names are path steps, so the path of a loaded object is its ancestors' names.
std::string PathOf(const GameObject* o) {
    // Walks from the object up to its root and puts each name in front: for C under B under A the
    // path grows from "C" to "B/C" to "A/B/C". A null object gives an empty path.
    std::string path;
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    return path;
}
}  // namespace

void SceneBuilder::AddTemplates(const Json& block, const DataSite& site) {
    ExpectObject(block, site);
    for (const auto& [name, entry] : block.items()) {
        DataSite at = site.Key(name).Owned("template '" + name + "'");
        ExpectObject(entry, at);
        // No "template" or "children" here: a template can neither build on another one nor bring
        // child objects.
        CheckKeys(entry, at, {"tag", "position", "rotation", "scale", "components"});
        // templates_ is kept between calls, so a name must be unique across all blocks given to
        // this builder.
        if (templates_.count(name)) at.Fail("another template has this name");
        templates_.emplace(name, ReadObjectPlan(entry, at, scene_.registry()));
    }
}

void SceneBuilder::AddObjects(const Json& list, const DataSite& site, GameObject* parent) {
    ExpectArray(list, site);
    const std::string parentPath = PathOf(parent);
    // The parent is kept as a place in built_, not as a pointer, so that the plan still holds when
    // Rebuild creates new objects in the same order. A null parent is not in built_ and gives
    // kNoParent.
    const auto place = std::find(built_.begin(), built_.end(), parent);
    const std::size_t parentPlace =
        place == built_.end() ? PlannedObject::kNoParent : static_cast<std::size_t>(place - built_.begin());
    for (std::size_t i = 0; i < list.size(); ++i) AddObject(list[i], site.Index(i), parentPlace, parentPath);
}

void SceneBuilder::AddObject(const Json& entry, const DataSite& site, std::size_t parent,
                             const std::string& parentPath) {
    ExpectObject(entry, site);
    DataSite unnamed = site;
    unnamed.field.clear();
    CheckKeys(entry, unnamed,
              {"name", "tag", "template", "position", "rotation", "scale", "components", "children"});
    const std::string name = ReadString(RequireKey(entry, unnamed, "name"), unnamed, "name");
    // A '/' in a name would blur paths: "a/b" could be one object or b under a.
    if (name.empty() || name.find('/') != std::string::npos)
        unnamed.Key("name").Fail("an object name must not be empty nor hold '/'");
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const DataSite here = site.Owned("object '" + path + "'");

    ObjectPlan plan = ReadObjectPlan(entry, here, scene_.registry());
    if (auto t = entry.find("template"); t != entry.end()) {
        std::string templateName = ReadString(*t, here, "template");
        // Only templates added so far are found, whichever file they came from.
        auto found = templates_.find(templateName);
        if (found == templates_.end()) here.Key("template").Fail("no template named '" + templateName + "'");
        ApplyTemplate(plan, found->second);
    }
    // Named here once, so that building the object again copies no site.
    for (ComponentPlan& c : plan.components)
        for (FieldPlan& f : c.fields) f.site.owner = here.owner;

    // Plans and built objects grow together, so this number is also the object's place in built_:
    // with three objects before it, it is 3. The children get it as their parent.
    const std::size_t place = plans_.size();
    // Stored before it is built, because Build queues a pointer to the fields inside the plan.
    plans_.push_back({name, path, parent, std::move(plan)});
    if (!Build(plans_.back())) here.Key("name").Fail("another object has the same path");

    // Children follow their parent, so a parent's place is always filled before a child looks it
    // up, here and in Rebuild.
    if (auto children = entry.find("children"); children != entry.end()) {
        DataSite list = here.Key("children");
        ExpectArray(*children, list);
        for (std::size_t i = 0; i < children->size(); ++i)
            AddObject((*children)[i], list.Index(i), place, path);
    }
}

void SceneBuilder::Rebuild(const std::deque<PlannedObject>& plans) {
    // The parent places in the plans count from the first plan, so built_ must be empty when this
    // starts.
    index_.Reserve(plans.size());
    built_.reserve(plans.size());
    for (const PlannedObject& p : plans) Build(p);
}

GameObject* SceneBuilder::Build(const PlannedObject& planned) {
    GameObject* parent = planned.parent == PlannedObject::kNoParent ? nullptr : built_[planned.parent];
    GameObject& o = scene_.CreateObject(planned.name, parent);
    // Recorded before the path check, so that places and plans keep matching.
    built_.push_back(&o);
    if (!index_.Add(planned.path, planned.name, o)) return nullptr;
    const ObjectPlan& plan = planned.plan;
    if (plan.tag) o.SetTag(*plan.tag);
    // All three are written in every case: without a value the object sits at its parent's origin,
    // unrotated, at scale one.
    o.transform().SetLocalPosition(plan.position.value_or(Vector3::zero()));
    o.transform().SetLocalEulerAngles(plan.rotation.value_or(Vector3::zero()));
    o.transform().SetLocalScale(plan.scale.value_or(Vector3::one()));
    for (const ComponentPlan& c : plan.components) {
        Component& component = c.kind->create(o);
        if (c.enabled == false) component.SetEnabled(false);
        if (!c.fields.empty()) pending_.push_back({&component, &c.fields});
    }
    return &o;
}

// Reads the reference as a component field would, but sees only the objects built so far.
GameObject& SceneBuilder::Resolve(const Json& reference, const DataSite& site) const {
    return JsonFieldSource(reference, site, index_, scene_.resources()).ReadObject();
}

// Goes through the components in the order they were created. The queue is not emptied, so a
// second call would set every field again.
void SceneBuilder::ApplyFields() {
    for (const PendingFields& p : pending_)
        for (const FieldPlan& f : *p.fields) {
            JsonFieldSource source(*f.value, f.site, index_, scene_.resources());
            (*f.setter)(*p.component, source);
            // A click would only log that nothing answers it: a button the player cannot use.
            if (f.site.field != "onClick") continue;
            // Checked after the setter has run, on the value the button now holds. An empty
            // handler is allowed, and an onClick field of another component type is left alone.
            if (const auto* button = dynamic_cast<const Button*>(p.component);
                button && !button->onClick.empty() && !scene_.registry().HasHandler(button->onClick))
                f.site.Fail("no component has the handler '" + button->onClick + "'");
        }
}

}  // namespace engine::scenedata
