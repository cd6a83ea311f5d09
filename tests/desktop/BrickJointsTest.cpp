// A long brick box whose material asks for joints reads as a row of bricks: darker mortar lines
// cross its face every brick length, staggered course by course; a plain box shows none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DesktopScene.h"
#include "PictureChecks.h"
#include "PngPixels.h"
#include "TempFolder.h"
#include "WindowFixture.h"
#include "engine/core/Resources.h"
#include "engine/platform/desktop/DesktopLoop.h"
#include "engine/platform/desktop/DesktopServices.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

using namespace engine;
using desktoptest::DesktopScene;
using desktoptest::PngPixels;

namespace {

constexpr float kFaceX = 29.5f;  // the face the camera looks at, 8 long along z, 1 high

float Brightness(Color c) {
    return (c.r + c.g + c.b) / 3;
}

struct Row {
    std::unique_ptr<DesktopScene> scene;  // kept for its camera
    PngPixels png;
    // How bright the row's face is at `z` along it, halfway up.
    float At(float z, float centreY) const {
        const Camera& camera = *scene->Object("Camera").GetComponent<Camera>();
        auto at = desktoptest::ProjectToPicture(camera, {kFaceX, centreY, z}, png.width, png.height);
        EXPECT_TRUE(at);
        return at ? Brightness(png.At(static_cast<int>(at->x), static_cast<int>(at->y))) : 0;
    }
};

// One row of bricks, 8 long, 1 high and 1 deep, across the camera's view at the height `centreY`,
// with the scene's own wall moved out of the way.
Row Picture(bool joints, float centreY, const std::string& name) {
    auto window = desktoptest::OpenTestWindow();
    auto scene = std::make_unique<DesktopScene>();
    DesktopScene& s = *scene;
    Material paint;
    paint.name = "Row";
    paint.color = {0.9f, 0.45f, 0.35f, 1};
    paint.joints = joints;
    s.scene->resources().Add(paint);
    s.Object("lvl1").transform().SetLocalPosition({0, 0, 9000});
    GameObject& row = s.scene->CreateObject("Row");
    row.transform().SetLocalPosition({kFaceX + 0.5f, centreY, 0});
    row.transform().SetLocalScale({1, 1, 8});
    auto& r = row.AddComponent<MeshRenderer>();
    r.mesh = "box";
    r.material = s.scene->resources().FindMaterial("Row");

    DesktopServices services({});
    desktoptest::TempFolder folder;
    DesktopRunOptions run;
    run.frames = 4;
    run.fixedFrameSeconds = 1 / 60.0f;
    run.screenshotPath = folder.File(name);
    EXPECT_EQ(RunDesktopLoop(*s.scene, *window, services, run), 0);
    PngPixels png = PngPixels::Read(run.screenshotPath);
    return {std::move(scene), std::move(png)};
}

}  // namespace

TEST(BrickJoints, AJointedRowShowsMortarEveryBrickStaggeredByCourseAndAPlainRowNone) {
    { WB_OPEN_WINDOW_OR_SKIP(probe); }
    // Four bricks of 2: a row in an even course has its joints at -2, 0 and 2 along it; one in an
    // odd course is shifted by half a brick, with half bricks at its ends.
    struct Case {
        float centreY;
        float joints[3];
        float bricks[3];
    };
    const Case cases[] = {{0.5f, {-2, 0, 2}, {-3, -1, 1}}, {1.5f, {-1, 1, 3}, {-2, 0, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("a row centred at " + std::to_string(c.centreY));
        const Row jointed = Picture(true, c.centreY, "wb-joints.png");
        const Row plain = Picture(false, c.centreY, "wb-no-joints.png");
        for (int i = 0; i < 3; ++i) {
            const float brick = jointed.At(c.bricks[i], c.centreY);
            EXPECT_LT(jointed.At(c.joints[i], c.centreY), brick * 0.8f) << "a joint at " << c.joints[i];
            EXPECT_NEAR(plain.At(c.joints[i], c.centreY), plain.At(c.bricks[i], c.centreY), 0.03f)
                << "no joint on a plain row at " << c.joints[i];
            EXPECT_NEAR(plain.At(c.bricks[i], c.centreY), brick, 0.03f) << "a brick's face keeps its colour";
        }
    }
}
