/*
 * Checks that the scene, as loaded and before any frame runs, matches what the game code counts
 * on: objects found by name or tag, their component kinds, the references between them and their
 * placement in the world. The lookup test walks the table from WantedObjects; several other tests
 * dereference objects from that table, so its failures are the ones to read first. The geometry
 * tests share Corners, InPlayArea and StraightUpMeets, with x running toward the walls, y up and z
 * across the track. The fixture loads a fresh scene for each test, so moving an object in one does
 * not affect another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BrickManager.h"
#include "Controls.h"
#include "MenuTranslate.h"
#include "PlayerManager.h"
#include "ShippedScene.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/Slider.h"
#include "engine/world/Camera.h"

namespace assets_test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector3;

// An empty kinds list still demands that exactly one object matches the lookup; it just asks
// nothing of its components.
struct Wanted {
    std::string lookup;  // a name, or a tag after "tag:"
    std::vector<std::string> kinds;
};

const std::vector<std::string> kButton = {"Image", "Button"};
// A mode button reads its own object's name, so it carries a menu of its own.
const std::vector<std::string> kModeButton = {"Image", "Button", "Menu"};
const std::vector<std::string> kCanvas = {"Canvas", "CanvasScaler", "GraphicRaycaster"};
// These are registered kind names compared as strings through ShippedScene::Has, so renaming a
// kind breaks the test at run time, not at compile time.
const std::vector<std::string> kBall = {"MeshRenderer", "SphereCollider", "Rigidbody", "Dreifuoti"};

// Everything the game's components find by name or tag, with the components they take from it.
std::vector<Wanted> WantedObjects() {
    std::vector<Wanted> wanted = {
        {"tag:Internal",
         {"ResourceManager", "MenuTranslate", "Leaderboard", "AppReview", "BrickManager", "PlayerManager",
          "Controls", "Menu", "AudioSource"}},
        {"FinishZone", {"BoxCollider", "FinishZone"}},
        {"tag:CamFinish", {"AudioSource"}},
        {"tag:BloodPart", {"ParticleSystem"}},
        {"tag:LvlUnlocked", {"Image", "LvlUnlockedAnim"}},
        {"tag:BallMet", {}},
        {"tag:FinCamT", {}},
        {"tag:catapult", {}},
        {"tag:Kaus", {}},
        {"tag:p1", {}},
        {"tag:p2", {}},
        {"tag:p3", {}},
        {"FireParticle", {"ParticleSystem"}},
        {"Sun", {}},  // the renderer lights the world along its forward axis
        {"OverallScore", {"Text"}},
        {"SoundButton", kButton},
        {"Canvas", kCanvas},
        {"CanvasGameplay", kCanvas},
        {"CanvasSuccess", kCanvas},
        {"CanvasFail", kCanvas},
        {"CanvasChoose", kCanvas},
        {"ButtonPause", kButton},
        {"MapButton", kButton},
        {"ButtonTypeStandard", kModeButton},
        {"ButtonTypeRandom", kModeButton},
        {"ButtonTypeEndless", kModeButton},
        {"ButtonTypeDaily", kModeButton},
        {"ButtonNextLvlSuccess", kButton},
        {"ButtonRestartSuccess", kButton},
        {"ButtonMenuSuccess", kButton},
        {"ButtonClaimDefault", kButton},
        {"ButtonClaimDouble", kButton},
        {"ButtonRestartFail", kButton},
        {"ButtonMenuFail", kButton},
        {"CoinsTextLastActual", {"Text"}},
        {"ImageCoinsActual", {"Image"}},
        {"TextSliderActual", {"Text"}},
        {"SliderActual", {"Slider"}},
        {"SliderTarget", {"Slider"}},
        {"FillSliderActual", {"Image"}},
        {"TextSliderTarget", {"Text"}},
        {"TextClaimDefault", {"Text"}},
        {"TextClaimDouble", {"Text"}},
        {"TextClaimDoubleAd", {"Text"}},
        {"ImageCoinsClaimDefault", {"Image"}},
        {"ImageCoinsClaimDouble", {"Image"}},
        {"Finger", {"Image", "Finger"}},
        {"NewStageType3Image", {"Image", "LvlUnlockedAnim"}},
        {"Stage3ReachedImage", {"Image", "LvlUnlockedAnim"}},
        {"SizePropertyImage", {"Image"}},
    };
    // Adds "ball1" to "ball9"; the ball tests below build the same names with the same bounds.
    for (int n = 1; n <= 9; ++n) wanted.push_back({"ball" + std::to_string(n), kBall});
    // The labels come from the translator's own list, so a label added there is checked here
    // without touching this table.
    for (const MenuTranslateLabel& label : MenuTranslate::RequiredLabels())
        wanted.push_back({std::string(label.object), {"Text"}});
    return wanted;
}

// The limits are inclusive and y has no upper one: (-155, 500, 80) is inside, while y = -100.1 is
// outside.
bool InPlayArea(Vector3 p) {
    return p.x >= -155 && p.x <= 90 && p.y >= -100 && p.z >= -80 && p.z <= 80;
}

// The corners of what the object occupies in the world: its box collider, or the unit box its
// mesh or sphere is drawn in; a bare marker is its position.
std::vector<Vector3> Corners(const GameObject& o, const ShippedScene& s) {
    Vector3 centre, size;
    // The collider wins over the mesh when an object has both. Its centre and size are in the
    // object's own units; TransformPoint below applies the scale and rotation.
    if (auto* box = o.GetComponent<engine::BoxCollider>()) {
        centre = box->center();
        size = box->size();
    } else if (s.Has(o, "MeshRenderer") || s.Has(o, "SphereCollider")) {
        // For a sphere this box reaches past the surface at its corners, so a check on the corners
        // is stricter than one on the sphere itself.
        size = Vector3::one();
    } else {
        // One point instead of eight: callers must loop over the result, not count on eight
        // corners, but it is never empty.
        return {o.transform().position()};
    }
    std::vector<Vector3> corners;
    // Half a size to either side of the centre: a size of (2, 4, 6) gives offsets of (±1, ±2, ±3).
    // Transforming the eight points one by one keeps the result right for a turned object.
    for (float dx : {-0.5f, 0.5f})
        for (float dy : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f})
                corners.push_back(o.transform().TransformPoint(centre + Vector3::Scale(size, {dx, dy, dz})));
    return corners;
}

// Whether the vertical ray up from `from` passes through the box collider (a slab test in the box's
// own space, where it is axis-aligned).
bool StraightUpMeets(const GameObject& o, const engine::BoxCollider& box, Vector3 from) {
    // Measured from the box's centre, so that on each axis the box spans -half to +half.
    Vector3 start = o.transform().InverseTransformPoint(from) - box.center();
    // The difference of two transformed points drops the translation and keeps rotation and scale.
    // One step is therefore one world unit up, and enter and leave are world distances along the
    // ray.
    Vector3 step = o.transform().InverseTransformPoint(from + Vector3::up()) - box.center() - start;
    Vector3 half = box.size() * 0.5f;
    // Starting enter at 0 leaves out what lies below: such a box ends up with a negative leave and
    // fails the last test. A start inside the box keeps enter at 0 and counts as a hit. The large
    // leave stands for a ray without end.
    float enter = 0, leave = 1e9f;
    const float starts[] = {start.x, start.y, start.z}, steps[] = {step.x, step.y, step.z},
                halves[] = {half.x, half.y, half.z};
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to this pair of faces, and dividing by the step would be
        // meaningless. It stays outside them for its whole length, which is a miss, or between
        // them, which sets no limit. Starting exactly on a face counts as outside.
        if (std::fabs(steps[axis]) < 1e-9f) {
            if (std::fabs(starts[axis]) >= halves[axis]) return false;
            continue;
        }
        // Where the ray crosses the two faces: a start of -5 with step 1 and half 1 gives a = 4
        // and b = 6, so the box is met from 4 to 6 units up.
        float a = (-halves[axis] - starts[axis]) / steps[axis],
              b = (halves[axis] - starts[axis]) / steps[axis];
        // A negative step swaps the near and far face, hence the min and max. The ray is in the
        // box only while it is between the faces of all three axes, so the latest entry and the
        // earliest exit count.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // Strict, so a ray that merely grazes an edge, where both are equal, is a miss.
    return enter < leave;
}

class SceneContractTest : public testing::Test {
protected:
    // Must stay declared before the reference below, which is initialised from it.
    ShippedScene shipped;
    engine::Scene& scene = shipped.scene();
};

// Counts the matches itself before calling Find or FindWithTag, since a lookup that returns one
// object cannot reveal a duplicate.
TEST_F(SceneContractTest, EveryObjectTheComponentsLookUpExistsOnceWithItsComponents) {
    for (const Wanted& w : WantedObjects()) {
        // A search pinned to position 0 is a starts-with test: "tag:p1" is looked up as the tag
        // "p1", while "Sun" is taken whole as a name.
        bool byTag = w.lookup.rfind("tag:", 0) == 0;
        std::string key = byTag ? w.lookup.substr(4) : w.lookup;
        long matches = std::count_if(scene.objects().begin(), scene.objects().end(), [&](const auto& o) {
            return byTag ? o->tag() == key : o->name() == key;
        });
        // Stops the test here, because the object is dereferenced below; entries after a failing
        // one are not reported in that run.
        ASSERT_EQ(matches, 1) << w.lookup;
        GameObject* o = byTag ? scene.FindWithTag(key) : scene.Find(key);
        for (const std::string& kind : w.kinds)
            EXPECT_TRUE(shipped.Has(*o, kind)) << w.lookup << " lacks " << kind;
    }
}

// A handler is written as a component kind, a dot and a method, and the test checks both halves of
// the link: the registry knows the handler, and the target object holds that kind.
TEST_F(SceneContractTest, EveryButtonCallsAHandlerOfTheGameOnAnObjectThatHoldsIt) {
    for (const auto& o : scene.objects())
        for (const engine::Button* button : o->GetComponents<engine::Button>()) {
            EXPECT_TRUE(scene.registry().HasHandler(button->onClick)) << o->name() << ": " << button->onClick;
            const GameObject* target =
                button->onClickTarget.empty() ? o.get() : scene.Find(button->onClickTarget);
            // Find may come back empty for a misspelled target, and the target is dereferenced
            // just below.
            ASSERT_NE(target, nullptr) << o->name() << ": no object " << button->onClickTarget;
            // Without a dot, find returns npos and the whole string is taken as the kind.
            std::string kind = button->onClick.substr(0, button->onClick.find('.'));
            EXPECT_TRUE(shipped.Has(*target, kind))
                << o->name() << ": " << target->name() << " has no " << kind;
        }
}

TEST_F(SceneContractTest, OnlyTheMenuIsShownAndOnlyTheChoiceCameraIsOnAtStart) {
    for (const char* name : {"CanvasGameplay", "CanvasSuccess", "CanvasFail", "CanvasChoose"})
        EXPECT_FALSE(scene.Find(name)->GetComponent<engine::Canvas>()->enabled()) << name;
    EXPECT_TRUE(scene.Find("Canvas")->GetComponent<engine::Canvas>()->enabled());

    // Collects the names of all enabled cameras instead of checking one, so a second camera left
    // on fails the comparison and is named in the message.
    std::vector<std::string> on;
    for (const auto& o : scene.objects())
        if (auto* camera = o->GetComponent<engine::Camera>(); camera && camera->enabled())
            on.push_back(o->name());
    ASSERT_EQ(on, std::vector<std::string>{"ChooseCamera"});
    // The balls wait for the chooser at (40, 3, 25); the camera that shows the menu looks at them.
    const engine::Transform& camera = scene.Find("ChooseCamera")->transform();
    // Normalised, so the dot product below is the cosine of the angle if the camera's direction is
    // of unit length; 0.99 allows about 8 degrees off centre.
    Vector3 toBalls = (Vector3{40, 3, 25} - camera.position()).normalized();
    EXPECT_GT(Vector3::Dot(camera.TransformDirection(Vector3::forward()), toBalls), 0.99f);
}

TEST_F(SceneContractTest, TheRunManagerHasItsFourCamerasItsCanvasesAndTheSizeSteps) {
    // The fields are compared by address with the components found by name, so a reference to
    // another object of the same kind fails.
    GameObject* internal = scene.FindWithTag("Internal");
    auto* pm = internal->GetComponent<Graniteworks::PlayerManager>();
    auto cameraOf = [&](const char* name) { return scene.Find(name)->GetComponent<engine::Camera>(); };
    EXPECT_EQ(pm->mainCamera, cameraOf("MainCamera"));
    EXPECT_EQ(pm->initCamera, cameraOf("InitCamera"));
    EXPECT_EQ(pm->finishCamera, cameraOf("FinishCamera"));
    EXPECT_EQ(pm->chooseCamera, cameraOf("ChooseCamera"));
    auto canvasOf = [&](const char* name) { return scene.Find(name)->GetComponent<engine::Canvas>(); };
    EXPECT_EQ(pm->sucessCanvas, canvasOf("CanvasSuccess"));
    EXPECT_EQ(pm->failCanvas, canvasOf("CanvasFail"));
    EXPECT_EQ(pm->gameplayCanvas, canvasOf("CanvasGameplay"));
    EXPECT_EQ(pm->sizePropertyImage, scene.Find("SizePropertyImage")->GetComponent<engine::Image>());
    // Size step k lights k of the ten segments.
    const engine::Sprite* steps[] = {pm->property1, pm->property2, pm->property3, pm->property4,
                                     pm->property5, pm->property6, pm->property7, pm->property8,
                                     pm->property9, pm->property10};
    // k counts segments from 1 while the array counts from 0: property3 sits at index 2 and must
    // light 3 of 10.
    for (int k = 1; k <= 10; ++k) {
        ASSERT_NE(steps[k - 1], nullptr) << k;
        EXPECT_EQ(steps[k - 1]->segments, k);
        EXPECT_EQ(steps[k - 1]->segmentCount, 10);
    }
    // Both sprites must be set and must differ, or swapping one for the other would show no
    // change.
    ASSERT_NE(pm->revwardedVideoSprite, nullptr);
    ASSERT_NE(pm->disabledVideoSprite, nullptr);
    EXPECT_NE(pm->revwardedVideoSprite, pm->disabledVideoSprite);

    auto* bm = internal->GetComponent<Graniteworks::BrickManager>();
    ASSERT_NE(bm->pirkimas, nullptr);
    ASSERT_NE(bm->pirkimas_neapibreztas, nullptr);
    EXPECT_NE(bm->pirkimas, bm->pirkimas_neapibreztas);
    EXPECT_NE(scene.resources().FindMaterial("GreenMaterial"), nullptr);
}

// A tap on the pause button must not pull the catapult, and a stroke the screen's full height must
// still fit beside the reserved rectangle.
TEST_F(SceneContractTest, ThePauseButtonLiesInTheReservedRectangleWhichSparesAFullHeightStroke) {
    // The rectangle is read from the Controls component itself, so the test follows any change to
    // it in the scene.
    engine::Rect reserved = scene.FindWithTag("Internal")->GetComponent<Graniteworks::Controls>()->bannerArea;
    std::optional<engine::Rect> pause = engine::ScreenRect(*scene.Find("ButtonPause"));
    ASSERT_TRUE(pause.has_value());
    // Two opposite corners are enough, since both rectangles are aligned with the screen's axes.
    for (engine::Vector2 corner : {engine::Vector2{pause->x, pause->y},
                                   engine::Vector2{pause->x + pause->width, pause->y + pause->height}})
        EXPECT_TRUE(reserved.Contains(corner));
    // Leaves more than half the width for strokes: over 640 pixels on a screen 1280 wide.
    EXPECT_LT(reserved.width, scene.screen().width() / 2.0f);
}

TEST_F(SceneContractTest, TheHitBarsDrawThroughTheirFills) {
    auto fillOf = [&](const char* slider) {
        return scene.Find(slider)->GetComponent<engine::Slider>()->fillImage;
    };
    // The actual bar's fill must be the very image that the game also finds by name; for the
    // target bar any fill will do.
    EXPECT_EQ(fillOf("SliderActual"), scene.Find("FillSliderActual")->GetComponent<engine::Image>());
    ASSERT_NE(fillOf("SliderTarget"), nullptr);
}

// Positions here are local, in reference pixels from the parent, so they do not depend on the size
// of the screen.
TEST_F(SceneContractTest, BannersWaitOffTheRightEdge) {
    for (GameObject* banner : {scene.FindWithTag("LvlUnlocked"), scene.Find("Stage3ReachedImage"),
                               scene.Find("NewStageType3Image")})
        EXPECT_GE(banner->transform().localPosition().x, 1000) << banner->name();
    // The finger hint sweeps down to -300 from where it starts.
    EXPECT_GT(scene.Find("Finger")->transform().localPosition().y, -300);
}

TEST_F(SceneContractTest, BallsGrowInSizeAndMass) {
    // Starting from zero makes the first pass check that ball1 has a positive size and mass; each
    // later ball must be strictly larger and heavier than the one before.
    float lastSize = 0, lastMass = 0;
    for (int n = 1; n <= 9; ++n) {
        GameObject* ball = scene.Find("ball" + std::to_string(n));
        auto* body = ball->GetComponent<engine::Rigidbody>();
        float size = ball->transform().lossyScale().x;
        EXPECT_GT(size, lastSize) << n;
        EXPECT_GT(body->mass(), lastMass) << n;
        lastSize = size;
        lastMass = body->mass();
    }
    EXPECT_NEAR(scene.Find("ball1")->transform().lossyScale().x, 1.8f, 0.05f);
    // With ball1 near 1.8 the whole range is about 0.58, so the eight steps between the balls
    // average some 0.07 each.
    EXPECT_NEAR(scene.Find("ball9")->transform().lossyScale().x, 2.38f, 0.05f);
    // As a child of ball8 the fire moves with that ball and takes on its scale.
    EXPECT_EQ(scene.Find("FireParticle")->transform().parent(), &scene.Find("ball8")->transform());
}

// Every ball rests where the bucket holds it: above the bucket's floor and inside its walls, the
// largest one too.
TEST_F(SceneContractTest, EveryBallSitsInTheBucketWithoutPokingThroughIt) {
    // The marker's position is taken as the centre of whichever ball is loaded, so one seat has to
    // suit all nine sizes.
    const Vector3 seat = scene.FindWithTag("BallMet")->transform().position();
    // Gives the world coordinate of one face of a part: axis 0, 1, 2 is x, y, z, and side picks
    // the higher (1) or lower (-1) face. A part centred at 3 with scale 0.2 has faces at 3.1 and
    // 2.9. This holds for unit boxes whose axes line up with the world's.
    auto face = [&](const char* part, int axis, float side) {
        const engine::Transform& t = scene.Find(part)->transform();
        const float centre[] = {t.position().x, t.position().y, t.position().z};
        const float size[] = {t.lossyScale().x, t.lossyScale().y, t.lossyScale().z};
        return centre[axis] + side * size[axis] / 2;
    };
    const float floor = face("KausCupFloor", 1, 1);
    const float back = face("KausCupBack", 0, 1);
    // Left is the wall at the lower z, so the inner faces are its upper one and the right wall's
    // lower one. Toward +x, where the ball leaves, no limit is checked.
    const float left = face("KausCupLeft", 2, 1), right = face("KausCupRight", 2, -1);
    for (int n = 1; n <= 9; ++n) {
        // The x scale is the diameter, so a ball of 2.38 needs 1.19 of room on each checked side
        // of the seat.
        const float r = scene.Find("ball" + std::to_string(n))->transform().lossyScale().x / 2;
        EXPECT_GE(seat.y - r, floor) << "ball " << n;
        EXPECT_GE(seat.x - r, back) << "ball " << n;
        EXPECT_GE(seat.z - r, left) << "ball " << n;
        EXPECT_LE(seat.z + r, right) << "ball " << n;
    }
}

TEST_F(SceneContractTest, TheBucketPullsAboutItsOwnYAndTurnsSidewaysAboutItsOwnZ) {
    engine::Transform& kaus = scene.FindWithTag("Kaus")->transform();
    engine::Transform& ballMet = scene.FindWithTag("BallMet")->transform();
    // The ball's marker must hang directly under the bucket, or it would not follow the turn made
    // below.
    ASSERT_TRUE(std::find(kaus.children().begin(), kaus.children().end(), &ballMet) != kaus.children().end());
    // Own y across the track, own z upright.
    Vector3 pullAxis = kaus.TransformDirection({0, 1, 0});
    Vector3 sideAxis = kaus.TransformDirection({0, 0, 1});
    // The absolute value accepts an axis pointing either way; the turn below settles which sign
    // pulls back.
    EXPECT_NEAR(std::fabs(pullAxis.z), 1.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(sideAxis.y), 1.0f, 1e-4f);

    // A pull turns the bucket by a positive angle about its own y: the ball goes back and down.
    Vector3 rest = ballMet.position();
    EXPECT_GT(rest.y, kaus.position().y);
    // rest is a copy, while ballMet refers to the live transform, so the checks below compare the
    // places before and after. Space::Self turns about the bucket's own axis, not the world's.
    kaus.Rotate({0, 1, 0}, 20, Space::Self);
    // With the marker straight above the pivot, 20 degrees moves it back by about 0.34 of its
    // height, so 0.5 calls for a height of roughly 1.5.
    EXPECT_LT(ballMet.position().x, rest.x - 0.5f);
    EXPECT_LT(ballMet.position().y, rest.y);
}

TEST_F(SceneContractTest, TheFinishZoneIsATriggerAcrossTheTrackJustBeforeEveryWall) {
    const GameObject* zone = scene.Find("FinishZone");
    ASSERT_NE(zone, nullptr);
    auto* box = zone->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    std::vector<Vector3> corners = Corners(*zone, shipped);
    // zoneBack is the zone's largest x, the side that faces the walls. Seeding from a real corner
    // avoids a made-up starting value.
    float zoneBack = corners.front().x, zoneLow = corners.front().z, zoneHigh = corners.front().z;
    for (Vector3 c : corners) {
        zoneBack = std::max(zoneBack, c.x);
        zoneLow = std::min(zoneLow, c.z);
        zoneHigh = std::max(zoneHigh, c.z);
    }
    for (const std::string& wall : ShippedScene::WallNames())
        for (const engine::Transform* brick : scene.Find(wall)->transform().children())
            for (Vector3 c : Corners(brick->gameObject(), shipped)) {
                // Bricks at rest must not set it off, and no aim can pass it by.
                EXPECT_GT(c.x, zoneBack + 0.5f) << wall;
                // The zone must reach past the bricks on both sides, with no equality allowed.
                EXPECT_GT(c.z, zoneLow) << wall;
                EXPECT_LT(c.z, zoneHigh) << wall;
            }
}

TEST_F(SceneContractTest, TheAimingCameraLooksAtTheBallFromEveryCatapultSpot) {
    engine::Transform& catapult = scene.FindWithTag("catapult")->transform();
    // Added to each spot below, this says where the ball would be once the catapult is moved there
    // without being turned.
    const Vector3 ballOffset = scene.FindWithTag("BallMet")->transform().position() - catapult.position();
    for (const char* spot : {"p1", "p2", "p3"}) {
        Vector3 at = scene.FindWithTag(spot)->transform().position();
        // The run set-up's placement: the camera behind and above, looking along +x, 18.7 degrees down.
        Vector3 eye = at + Vector3{-20, 11, 0};
        Vector3 view = Quaternion::Euler(18.7f, 90, 0) * Vector3::forward();
        Vector3 toBall = (at + ballOffset - eye).normalized();
        // The spot cancels out of this direction, which is ballOffset + (20, -11, 0). The spot
        // itself appears about 28.8 degrees down, 10 below the middle of the view, while a ball
        // 4.2 above it would be dead centre. The other checks do depend on the spot.
        EXPECT_GT(Vector3::Dot(view, toBall), std::cos(20 * 3.14159265f / 180)) << spot;
        EXPECT_TRUE(InPlayArea(eye)) << spot;
        // A steep track behind the catapult would put the camera under the slope: nothing solid may
        // lie above it.
        for (const auto& o : scene.objects()) {
            auto* box = o->GetComponent<engine::BoxCollider>();
            // Triggers are not solid, so the finish zone and its like may lie above the camera.
            if (box && !box->isTrigger()) {
                EXPECT_FALSE(StraightUpMeets(*o, *box, eye)) << spot << " camera under " << o->name();
            }
        }
    }
}

TEST_F(SceneContractTest, EverythingInTheWorldLiesInsideThePlayArea) {
    for (const auto& o : scene.objects()) {
        // Interface positions would fail for no reason: a banner parked at x = 1000 is far beyond
        // the world's limit of 90.
        if (ShippedScene::IsUi(*o)) continue;
        for (Vector3 c : Corners(*o, shipped)) EXPECT_TRUE(InPlayArea(c)) << o->name();
    }
}

}  // namespace
}  // namespace assets_test
