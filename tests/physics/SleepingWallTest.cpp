#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Bricks put to sleep as the game places a wall: they stand still at no cost until something touches
// them, and then behave as if they had been awake all along.
class SleepingWallTest : public PhysicsFixture {
protected:
    std::vector<GameObject*> AsleepColumn(Vector3 base, int rows, Vector3 brick) {
        std::vector<GameObject*> column;
        for (int row = 0; row < rows; ++row)
            column.push_back(&AddBox("brick", base + Vector3{0, brick.y * (row + 0.5f), 0}, brick, 0.1f));
        Sleep(column);
        return column;
    }

    // All at once, when every brick has its body: a body built beside a sleeping one wakes it.
    static void Sleep(const std::vector<GameObject*>& bricks) {
        for (GameObject* b : bricks) BodyOf(*b).Sleep();
    }

    void Throw(Vector3 from, Vector3 velocity) {
        GameObject& ball = AddBall("ball", from, 0.3f, 3);
        BodyOf(ball).SetUseGravity(false);
        BodyOf(ball).SetVelocity(velocity);
    }
};

TEST_F(SleepingWallTest, BricksWhoseSupportIsKnockedAwayFallInsteadOfHoveringAsleep) {
    const Vector3 brick{1, 0.5f, 1};
    // The faster the ball takes the bottom brick out, the less time the contact has to drag the
    // bricks above awake before their support is gone.
    const float speeds[] = {15, 40, 80, 160};
    std::vector<std::vector<GameObject*>> columns;
    float z = 0;
    for (float speed : speeds) {
        columns.push_back(AsleepColumn({5, 0, z}, 4, brick));
        Throw({0, 0.25f, z}, {speed, 0, 0});
        z += 10;
    }
    std::vector<std::vector<Vector3>> rest;
    for (const auto& column : columns) {
        rest.emplace_back();
        for (const GameObject* b : column) rest.back().push_back(b->transform().position());
    }
    Run(3);
    // Every brick above the knocked one has come down or flown off; none stands where it stood.
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t row = 1; row < columns[c].size(); ++row)
            EXPECT_GT(Vector3::Distance(columns[c][row]->transform().position(), rest[c][row]), brick.y / 2)
                << "speed " << speeds[c] << ", row " << row;
}

TEST_F(SleepingWallTest, APushPassesFromBrickToBrickThroughARowAsleep) {
    const Vector3 brick{0.5f, 0.5f, 1};
    std::vector<GameObject*> row;
    for (int i = 0; i < 6; ++i)
        row.push_back(&AddBox("brick", {5 + brick.x * i, brick.y / 2, 0}, brick, 0.1f));
    Sleep(row);
    const Vector3 last = row.back()->transform().position();
    Run(3);  // longer than Bullet waits before it lets a resting body sleep
    ExpectNear(row.back()->transform().position(), last, 0);
    EXPECT_TRUE(BodyOf(*row.back()).IsSleeping());

    Throw({0, 0.25f, 0}, {20, 0, 0});
    Run(2);
    EXPECT_GT(row.back()->transform().position().x, last.x + 0.1f);
}

TEST_F(SleepingWallTest, ABodyPutToSleepRightAfterTheGameMovedItSleepsWhereItWasPut) {
    GameObject& brick = AddBox("brick", {0, 0.25f, 0}, {1, 0.5f, 1}, 0.1f);
    Run(0.5f);
    brick.transform().SetPosition({0, 3, 0});
    BodyOf(brick).Sleep();
    Run(1);
    ExpectNear(brick.transform().position(), {0, 3, 0}, 0);
    EXPECT_TRUE(BodyOf(brick).IsSleeping());
}

}  // namespace
}  // namespace physics_test
