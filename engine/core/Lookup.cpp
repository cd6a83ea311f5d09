/*
 * Asks the scene for an object by name or tag and logs a miss as an error, still returning the
 * null so that the header's templates can pass it on.
 */
#include "engine/core/Lookup.h"

namespace engine {

GameObject* RequireObject(Scene& scene, const std::string& name, const std::string& who) {
    GameObject* o = scene.Find(name);
    if (!o) scene.log().LogError("Scene: object not found: " + name + " (needed by " + who + ")");
    return o;
}

GameObject* RequireTagged(Scene& scene, const std::string& tag, const std::string& who) {
    GameObject* o = scene.FindWithTag(tag);
    if (!o) scene.log().LogError("Scene: no object tagged " + tag + " (needed by " + who + ")");
    return o;
}

// Takes a reference because RequireComponent has already returned on a null object.
void ReportMissingComponent(Scene& scene, const GameObject& o, const std::string& kind,
                            const std::string& who) {
    scene.log().LogError("Scene: object " + o.name() + " has no " + kind + " (needed by " + who + ")");
}

}  // namespace engine
