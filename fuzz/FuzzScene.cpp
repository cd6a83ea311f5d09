// Feeds arbitrary bytes to the scene loader as a root scene file. A SceneLoadError is a fine
// answer; anything else (a crash, a sanitizer report, another exception) is a fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/scene/SceneLoader.h"

namespace {

struct Probe : engine::Component {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    engine::Vector3 offset;
    engine::Color tint;
    engine::Rect area;
    std::vector<int> table;
    std::vector<engine::Vector3> path;
    const engine::Sprite* icon = nullptr;
    const engine::Material* look = nullptr;
    engine::GameObject* other = nullptr;
    Probe* peer = nullptr;
};

void RegisterProbe(engine::ComponentRegistry& registry) {
    registry.Register<Probe>("Probe")
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("area", &Probe::area)
        .Field("table", &Probe::table)
        .Field("path", &Probe::path)
        .Field("icon", &Probe::icon)
        .Field("look", &Probe::look)
        .Field("other", &Probe::other)
        .Field("peer", &Probe::peer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ComponentRegistry registry;
    RegisterProbe(registry);
    engine::Scene scene(registry, engine::Platform{}, engine::MakePhysicsWorld);
    try {
        // No assets folder: includes are refused as missing files, so only these bytes are loaded.
        engine::LoadSceneText(scene, "/nonexistent/wallbreaker-fuzz-assets", "fuzz.json",
                              std::string(reinterpret_cast<const char*>(data), size));
    } catch (const engine::SceneLoadError&) {
    }
    return 0;
}
