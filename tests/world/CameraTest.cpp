/*
 * Checks which camera DrawingCamera picks as cameras in one scene change depth and are switched
 * off one after another. Without an enabled camera the result is null, so callers have to expect
 * that.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/world/Camera.h"

using namespace engine;

TEST(Camera, DrawingCameraIsTheEnabledOneWithTheHighestDepth) {
    ComponentRegistry registry;
    Scene scene(registry, {}, MakePhysicsWorld);
    EXPECT_EQ(DrawingCamera(scene), nullptr);
    auto& choose = scene.CreateObject("ChooseCamera").AddComponent<Camera>();
    auto& init = scene.CreateObject("InitCamera").AddComponent<Camera>();
    auto& finish = scene.CreateObject("FinishCamera").AddComponent<Camera>();
    EXPECT_EQ(DrawingCamera(scene), &choose);  // a tie: the first created
    finish.depth = 1;
    EXPECT_EQ(DrawingCamera(scene), &finish);
    finish.SetEnabled(false);
    choose.SetEnabled(false);
    // Depth 1 no longer helps the disabled finish, and choose, which won the tie, is off too.
    EXPECT_EQ(DrawingCamera(scene), &init);
    init.SetEnabled(false);
    EXPECT_EQ(DrawingCamera(scene), nullptr);
    EXPECT_FLOAT_EQ(init.fieldOfView, 60);
}
