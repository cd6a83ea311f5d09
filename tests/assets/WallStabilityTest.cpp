#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BrickManager.h"
#include "ShippedScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/KeyValueStore.h"

namespace assets_test {
namespace {

using engine::GameObject;
using engine::Vector3;

struct Drift {
    float settle = 0;  // the most any brick moved from where the scene put it
    float creep = 0;   // the most any brick moved after the first second
};

float LargestDistance(const std::vector<GameObject*>& bricks, const std::vector<Vector3>& from) {
    float d = 0;
    for (std::size_t i = 0; i < bricks.size(); ++i)
        d = std::max(d, Vector3::Distance(bricks[i]->transform().position(), from[i]));
    return d;
}

// A wall left alone in play: the level manager places it and frees its bricks as a run begins.
// Woken, every brick is in the solver from the first step on, as when a glancing ball or a falling
// brick touches the wall.
Drift TenSecondsAlone(const std::string& wallName, bool woken) {
    ShippedScene shipped;
    engine::Scene& scene = shipped.scene();
    shipped.session().Begin();
    engine::KeyValueStore& store = scene.store();
    bool daily = wallName.rfind("extralvl", 0) == 0;
    store.SetInt("gwk_gameType", daily ? 4 : 1);
    store.SetInt("gwk_currentStage", 1);
    store.SetInt(daily ? "gwk_currentLvlDaily" : "gwk_currentLvlStg1",
                 std::stoi(wallName.substr(daily ? 8 : 3)));
    auto* levels = scene.FindWithTag("Internal")->GetComponent<Graniteworks::BrickManager>();
    levels->PrepareCurrentLevel();
    levels->UnfreezeLvl();
    std::vector<GameObject*> bricks;
    for (const engine::Transform* child : scene.Find(wallName)->transform().children()) {
        bricks.push_back(&child->gameObject());
        EXPECT_NE(child->gameObject().GetComponent<engine::Rigidbody>(), nullptr) << wallName;
    }
    if (woken)
        for (GameObject* brick : bricks) brick->GetComponent<engine::Rigidbody>()->SetVelocity({});
    std::vector<Vector3> placed, settled;
    for (GameObject* brick : bricks) placed.push_back(brick->transform().position());
    Drift drift;
    const int framesPerSecond = 60;
    for (int frame = 1; frame <= 10 * framesPerSecond; ++frame) {
        shipped.session().RunFrames(1);
        drift.settle = std::max(drift.settle, LargestDistance(bricks, placed));
        if (frame == framesPerSecond)
            for (GameObject* brick : bricks) settled.push_back(brick->transform().position());
        if (frame > framesPerSecond) drift.creep = std::max(drift.creep, LargestDistance(bricks, settled));
    }
    return drift;
}

TEST(WallStabilityTest, TheLargestWallsStandStillForTenSecondsOnceFree) {
    // The most bricks, the deepest rows, the widest wall, the narrowest and the lone brick on end.
    for (bool woken : {false, true})
        for (const char* wall : {"lvl55", "lvl23", "lvl80", "lvl39", "extralvl2", "lvl1", "lvl98", "lvl87"}) {
            Drift drift = TenSecondsAlone(wall, woken);
            // Each course settles onto the one below by its small clearance; after that nothing moves
            // by more than solver jitter, far below what counts as a hit.
            EXPECT_LT(drift.settle, 0.03f) << wall << (woken ? " woken" : "");
            EXPECT_LT(drift.creep, 0.005f) << wall << (woken ? " woken" : "");
        }
}

}  // namespace
}  // namespace assets_test
