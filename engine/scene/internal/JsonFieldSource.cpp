/*
 * Turns a name in the data into the object, sprite or material it refers to; a name that finds
 * nothing becomes a fault at the value's site.
 */
#include "engine/scene/internal/JsonFieldSource.h"

#include "engine/core/Resources.h"
#include "engine/scene/internal/ObjectIndex.h"

namespace engine::scenedata {

GameObject& JsonFieldSource::ReadObject() {
    std::string why;
    GameObject* o = objects_.Resolve(scenedata::ReadString(value_, site_), why);
    // Resolve has put the reason in `why`; Fail does not return, so the dereference below never
    // sees null.
    if (!o) site_.Fail(why);
    return *o;
}

const Sprite& JsonFieldSource::ReadSprite() {
    std::string name = scenedata::ReadString(value_, site_);
    const Sprite* s = resources_.FindSprite(name);
    if (!s) site_.Fail("no sprite named '" + name + "'");
    return *s;
}

const Material& JsonFieldSource::ReadMaterial() {
    std::string name = scenedata::ReadString(value_, site_);
    const Material* m = resources_.FindMaterial(name);
    if (!m) site_.Fail("no material named '" + name + "'");
    return *m;
}

}  // namespace engine::scenedata
