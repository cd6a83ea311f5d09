/*
 * Checks when a trigger volume reports a body entering it. The fixture puts a static box volume
 * into the scene with a recorder on it; the tests place or move bodies, run some simulated time
 * and compare the recorded names. The recorder appends without clearing, so a test reads the whole
 * history so far, and a repeated name means a second entry.
 */
#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

struct EntryRecorder : Component {
    void OnTriggerEnter(GameObject& other) override { entered.push_back(other.name()); }
    std::vector<std::string> entered;
};

class TriggerTest : public PhysicsFixture {
protected:
    // A static trigger volume 2 units deep along x, standing on the ground at x = 0.
    TriggerTest() : zone(AddBox("zone", {0, 2, 0}, {thickness, 4, 4})) {
        zone.GetComponent<BoxCollider>()->SetTrigger(true);
        recorder = &zone.AddComponent<EntryRecorder>();
    }
    // Declared before zone because members are initialised in declaration order and the
    // constructor reads this value to size the box.
    float thickness = 2;
    GameObject& zone;
    EntryRecorder* recorder;
};

TEST_F(TriggerTest, ReportsOncePerEntryAndAgainAfterLeaving) {
    GameObject& ball = AddBall("ball", {0, 2, 0}, 0.5f, 1);
    BodyOf(ball).SetUseGravity(false);
    Run(1);
    EXPECT_EQ(recorder->entered, std::vector<std::string>{"ball"});

    // The volume spans x from -1 to 1, so 6 is clear of it. Time passes there so that the exit is
    // noticed before the ball comes back.
    ball.transform().SetPosition({6, 2, 0});
    Run(0.2f);
    ball.transform().SetPosition({0.2f, 2, 0});
    Run(0.2f);
    EXPECT_EQ(recorder->entered, (std::vector<std::string>{"ball", "ball"}));
}

TEST_F(TriggerTest, StopsNothingAndIgnoresStaticColliders) {
    AddBox("crate", {0, 0.5f, 3}, {1, 1, 1});  // a static box inside the volume's edge
    GameObject& ball = AddBall("ball", {0, 6, 0}, 0.5f, 1);
    Run(2);
    EXPECT_EQ(recorder->entered, std::vector<std::string>{"ball"});
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);  // fell through it onto the ground
}

TEST_F(TriggerTest, SeesKinematicBodiesMovedIntoIt) {
    GameObject& brick = AddBox("brick", {5, 1, 0}, {1, 1, 1}, 0.1f);
    BodyOf(brick).SetKinematic(true);
    Run(0.1f);
    EXPECT_TRUE(recorder->entered.empty());
    brick.transform().SetPosition({0.5f, 1, 0});
    Run(0.1f);
    EXPECT_EQ(recorder->entered, std::vector<std::string>{"brick"});
}

// The ball moves 1.2 units per step, from -0.6 to 0.6 around the volume, but overlaps it only
// within 0.3 of its centre. No step ends inside, so the entry has to come from the path between
// steps.
TEST_F(TriggerTest, AFastBallCrossingAThinVolumeInOneStepEntersOnce) {
    zone.GetComponent<BoxCollider>()->SetSize({0.2f, 4, 4});
    GameObject& ball = AddBall("ball", {-3, 2, 0}, 0.2f, 1);
    BodyOf(ball).SetUseGravity(false);
    BodyOf(ball).SetVelocity({60, 0, 0});
    Run(0.2f);
    EXPECT_GT(ball.transform().position().x, 5.0f);
    EXPECT_EQ(recorder->entered, std::vector<std::string>{"ball"});
}

TEST_F(TriggerTest, ABodyThatDetectsNoCollisionsPassesThroughEverythingUnseen) {
    GameObject& ghost = AddBall("ghost", {0, 2, 0}, 0.5f, 1);
    BodyOf(ghost).SetDetectCollisions(false);
    Run(1);
    EXPECT_TRUE(recorder->entered.empty());
    EXPECT_LT(ghost.transform().position().y, -1.0f);
}

TEST_F(TriggerTest, DisabledTriggerReportsNothingAndReportsAgainWhenBack) {
    GameObject& ball = AddBall("ball", {0, 2, 0}, 0.5f, 1);
    BodyOf(ball).SetUseGravity(false);
    zone.GetComponent<BoxCollider>()->SetEnabled(false);
    Run(0.2f);
    EXPECT_TRUE(recorder->entered.empty());
    // The ball has been inside all along; switching the collider back on counts as an entry though
    // nothing moved.
    zone.GetComponent<BoxCollider>()->SetEnabled(true);
    Run(0.2f);
    EXPECT_EQ(recorder->entered, std::vector<std::string>{"ball"});
}

TEST_F(TriggerTest, OnlyEnabledComponentsOfTheTriggerObjectHearIt) {
    auto& quiet = zone.AddComponent<EntryRecorder>();
    quiet.SetEnabled(false);
    AddBall("ball", {0, 2, 0}, 0.5f, 1);
    Run(0.1f);
    EXPECT_EQ(recorder->entered.size(), 1u);
    EXPECT_TRUE(quiet.entered.empty());
}

}  // namespace
}  // namespace physics_test
