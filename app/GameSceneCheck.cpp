#include "app/GameSceneCheck.h"

#include "ResourceManager.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace {
// The objects of the main menu that start-up writes to and the player first taps.
constexpr const char* kMenuObjects[] = {"Canvas", "ButtonPlay", "OverallScore", "SoundButton"};

// Nothing in the data points at a missing object, so the line points at the root file.
[[noreturn]] void Missing(const std::string& rootFile, const std::string& what) {
    throw engine::SceneLoadError(rootFile + ":1:1: the scene has no " + what);
}
}  // namespace

void CheckGameScene(const engine::Scene& scene, const std::string& rootFile) {
    auto missing = [&rootFile](const std::string& what) { Missing(rootFile, what); };
    if (scene.objects().empty())
        missing("objects at all: the game needs its managers, menu, walls and balls");
    const engine::GameObject* internal = scene.FindWithTag("Internal");
    if (!internal) Missing(rootFile, "object tagged 'Internal' (the game's managers)");
    const auto* resources = internal->GetComponent<Graniteworks::ResourceManager>();
    if (!resources) Missing(rootFile, "ResourceManager on the object tagged 'Internal'");
    for (const char* name : kMenuObjects)
        if (!scene.Find(name)) missing("object '" + std::string(name) + "' (the main menu)");
    auto each = [&](const std::string& stem, int count, const char* what) {
        for (int n = 1; n <= count; ++n)
            if (!scene.Find(stem + std::to_string(n)))
                missing("object '" + stem + std::to_string(n) + "' (" + what + " " + std::to_string(n) +
                        " of " + std::to_string(count) + ")");
    };
    each("lvl", resources->GetLvlCount(), "wall");
    each("extralvl", resources->GetLvlCountExtra(), "daily wall");
    each("ball", resources->GetBallCount(), "ball");
}
