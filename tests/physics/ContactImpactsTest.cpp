// New contacts and how hard their bodies met, as the world gathers them for the game.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/ContactImpacts.h"

namespace physics_test {
namespace {

using ContactImpactsTest = PhysicsFixture;

constexpr float kBrickMass = 0.1f;
const Vector3 kBrick{0.5f, 0.3f, 1};

// The speed of a fall from `height`, where it lands.
float LandingSpeed(float height) {
    return std::sqrt(2 * 9.81f * height);
}

// A landing may rock the brick onto a corner that had let go: a far softer knock after the blow.
void ExpectOneBlow(const std::vector<ContactImpact>& impacts, float impulse, const std::string& what) {
    ASSERT_FALSE(impacts.empty()) << what;
    EXPECT_NEAR(impacts[0].impulse, impulse, 0.1f * impulse) << what;
    for (std::size_t i = 1; i < impacts.size(); ++i) EXPECT_LT(impacts[i].impulse, impulse / 4) << what;
}

// Everything gathered over `seconds`, a frame at a time as the game takes it.
std::vector<ContactImpact> Gather(Scene& scene, float seconds) {
    std::vector<ContactImpact> all;
    for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) {
        engine::SceneRunner(scene).Frame(kStep);
        for (const ContactImpact& c : scene.physics().impacts().Take()) all.push_back(c);
    }
    return all;
}

TEST_F(ContactImpactsTest, ABrickLandingOnTheGroundMeetsItWithItsMomentum) {
    for (float height : {0.25f, 1.0f, 2.0f}) {
        Scene fresh{registry, {}, MakePhysicsWorld};
        GameObject& ground = AddGround(fresh);
        GameObject& brick =
            physics_test::AddBox(fresh, "brick", {0, kBrick.y / 2 + height, 0}, kBrick, kBrickMass);
        engine::SceneRunner(fresh).Begin();
        fresh.physics().impacts().Watch(0.01f);
        const std::vector<ContactImpact> impacts = Gather(fresh, 1.5f);
        ExpectOneBlow(impacts, kBrickMass * LandingSpeed(height), "from " + std::to_string(height));
        EXPECT_EQ(impacts[0].first, &ground);
        EXPECT_EQ(impacts[0].second, &brick);
        EXPECT_NEAR(impacts[0].point.y, 0, 0.05f);
    }
}

TEST_F(ContactImpactsTest, ABrickOnAFreeBrickMeetsItWithTheirReducedMass) {
    GameObject& below = AddBox("below", {0, kBrick.y / 2, 0}, kBrick, kBrickMass);
    GameObject& above = AddBox("above", {0, kBrick.y * 1.5f + 1, 0}, kBrick, kBrickMass);
    scene.physics().impacts().Watch(0.01f);
    std::vector<ContactImpact> impacts = Gather(scene, 1.5f);
    std::erase_if(impacts, [&](const ContactImpact& c) { return c.first != &below || c.second != &above; });
    ExpectOneBlow(impacts, kBrickMass / 2 * LandingSpeed(1), "brick on brick");
}

TEST_F(ContactImpactsTest, NothingIsGatheredUnwatchedOrBelowTheFloorNorForBodiesThatRestOrSlide) {
    GameObject& brick = AddBox("brick", {0, kBrick.y / 2 + 1, 0}, kBrick, kBrickMass);
    EXPECT_TRUE(Gather(scene, 1.5f).empty()) << "nobody watches";

    brick.transform().SetPosition({0, kBrick.y / 2 + 1, 0});
    scene.physics().impacts().Watch(kBrickMass * LandingSpeed(1) * 1.2f);
    EXPECT_TRUE(Gather(scene, 1.5f).empty()) << "softer than the floor";

    scene.physics().impacts().Watch(0.01f);
    EXPECT_TRUE(Gather(scene, 1).empty()) << "lying there";
    BodyOf(brick).SetVelocity({3, 0, 0});
    EXPECT_TRUE(Gather(scene, 1).empty()) << "sliding to a stop";
}
}  // namespace
}  // namespace physics_test
