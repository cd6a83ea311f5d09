/*
 * Checks the walls as the scene file places them, without stepping physics: where they stand, how
 * many bricks they have, what holds those bricks up and what shape they make. The tests go through
 * the names from WallNames, and the later ones dereference walls whose presence the first one
 * establishes. BoundsOf turns a brick into a world-aligned Box, on which the resting and outline
 * tests do their arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayerManager.h"
#include "ShippedScene.h"

namespace assets_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The height equals kTrackSurface, so a wall's origin lies on the track's surface.
const Vector3 kPlayingSpot{40, 0.6f, 0};
constexpr float kTrackSurface = 0.6f;

struct Box {
    Vector3 low, high;
};

// Assumes the brick fills a unit cube before scaling. A brick scaled (2, 1, 1) and turned 90
// degrees about y spans 1 in x and 2 in z; at angles in between the box is larger than the brick.
Box BoundsOf(const GameObject& brick) {
    // Starts inside out, so the first corner replaces both ends.
    Box b{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
    for (float dx : {-0.5f, 0.5f})
        for (float dy : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f}) {
                Vector3 c = brick.transform().TransformPoint({dx, dy, dz});
                b.low = {std::min(b.low.x, c.x), std::min(b.low.y, c.y), std::min(b.low.z, c.z)};
                b.high = {std::max(b.high.x, c.x), std::max(b.high.y, c.y), std::max(b.high.z, c.z)};
            }
    return b;
}

// Strict on all three axes, so bricks that share a face, one ending at 1 where the other begins,
// do not overlap.
bool Overlap(const Box& a, const Box& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y &&
           a.low.z < b.high.z && b.low.z < a.high.z;
}

// The most hits the result screen counts on each wall.
int ExpectedBricks(const std::string& wall) {
    // A default-built PlayerManager is enough to read the tables, which count from 0: "lvl55"
    // reads index 54 and "extralvl2" index 1. With at(), a table that is too short throws instead
    // of giving a stray number.
    const Graniteworks::PlayerManager tables;
    if (wall.rfind("extralvl", 0) == 0) return tables.maxHitPossibleExtra.at(std::stoi(wall.substr(8)) - 1);
    return tables.maxHitPossible.at(std::stoi(wall.substr(3)) - 1);
}

class WallsTest : public testing::Test {
protected:
    ShippedScene shipped;
    engine::Scene& scene = shipped.scene();
};

TEST_F(WallsTest, EveryWallStandsAtThePlayingSpotWithTheBricksOfItsHitTable) {
    for (const std::string& name : ShippedScene::WallNames()) {
        GameObject* wall = scene.Find(name);
        ASSERT_NE(wall, nullptr) << name;
        // Without a parent, nothing above the wall can shift, turn or scale its bricks.
        EXPECT_EQ(wall->transform().parent(), nullptr) << name;
        EXPECT_LT(Vector3::Distance(wall->transform().position(), kPlayingSpot), 1e-4f) << name;
        EXPECT_EQ(static_cast<int>(wall->transform().children().size()), ExpectedBricks(name)) << name;
        for (const engine::Transform* child : wall->transform().children()) {
            const GameObject& brick = child->gameObject();
            EXPECT_EQ(brick.tag(), "Brick") << name << "/" << brick.name();
            EXPECT_TRUE(shipped.Has(brick, "Brick")) << name << "/" << brick.name();
            EXPECT_TRUE(shipped.Has(brick, "MeshRenderer")) << name << "/" << brick.name();
            EXPECT_TRUE(shipped.Has(brick, "BoxCollider") || shipped.Has(brick, "SphereCollider") ||
                        shipped.Has(brick, "MeshCollider"))
                << name << "/" << brick.name();
        }
    }
}

// The reverse of the test above: it starts from the tag, so it also finds bricks left loose in the
// scene or put under some other object.
TEST_F(WallsTest, EveryBrickIsADirectChildOfAWall) {
    std::vector<std::string> walls = ShippedScene::WallNames();
    for (GameObject* brick : scene.FindGameObjectsWithTag("Brick")) {
        const engine::Transform* parent = brick->transform().parent();
        ASSERT_NE(parent, nullptr) << brick->name();
        EXPECT_NE(std::find(walls.begin(), walls.end(), parent->gameObject().name()), walls.end())
            << brick->name() << " under " << parent->gameObject().name();
    }
}

// Bricks that start inside each other or in the air would jump or settle before the ball comes.
TEST_F(WallsTest, BricksRestOnTheTrackOrOnEachOtherWithoutTouchingSideways) {
    // The gap may be zero but not negative: on the track at 0.6 a bottom at 0.604 passes, while
    // 0.606 hangs too high and 0.599 is sunk in.
    constexpr float kSettle = 0.005f;  // the most a brick may drop onto what holds it
    for (const std::string& name : ShippedScene::WallNames()) {
        std::vector<Box> boxes;
        for (const engine::Transform* child : scene.Find(name)->transform().children())
            boxes.push_back(BoundsOf(child->gameObject()));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            bool onTrack = b.low.y >= kTrackSurface && b.low.y - kTrackSurface <= kSettle;
            // A supporter's top must be just under this brick and their footprints must share some
            // area in x and z; balance is not checked. The search includes the brick itself, which
            // cannot pass as its own support because its bottom is below its top.
            bool onBrick = std::any_of(boxes.begin(), boxes.end(), [&](const Box& under) {
                return b.low.y >= under.high.y && b.low.y - under.high.y <= kSettle &&
                       b.low.x < under.high.x && under.low.x < b.high.x && b.low.z < under.high.z &&
                       under.low.z < b.high.z;
            });
            EXPECT_TRUE(onTrack || onBrick) << name << " brick " << i + 1;
            // Starting at i + 1 compares each pair once and never a brick with itself: four bricks
            // make six pairs.
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(b, boxes[j])) << name << " bricks " << i + 1 << " and " << j + 1;
        }
    }
}

// Walls are built of bricks, not boards, and stand across the track as walls do.
TEST_F(WallsTest, EveryWallIsBuiltOfBrickShapedBricksAndStandsAcrossTheTrack) {
    // The smallest ball is the yardstick for the sizes below.
    const float ball = scene.Find("ball1")->transform().lossyScale().x;
    for (const std::string& name : ShippedScene::WallNames()) {
        Box whole{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
        const auto& bricks = scene.Find(name)->transform().children();
        for (const engine::Transform* child : bricks) {
            Vector3 size = child->lossyScale();
            // Taken from the scale rather than from world bounds, so turning a brick does not
            // change its proportions.
            float longest = std::max({size.x, size.y, size.z}), shortest = std::min({size.x, size.y, size.z});
            EXPECT_LE(longest, 3 * shortest + 1e-4f) << name << "/" << child->gameObject().name();
            // With a ball of 1.8 the longest side may be 2.16. The small term absorbs float
            // rounding at the limit.
            EXPECT_LE(longest, 1.2f * ball + 1e-4f) << name << "/" << child->gameObject().name();
            Box b = BoundsOf(child->gameObject());
            whole = {{std::min(whole.low.x, b.low.x), std::min(whole.low.y, b.low.y),
                      std::min(whole.low.z, b.low.z)},
                     {std::max(whole.high.x, b.high.x), std::max(whole.high.y, b.high.y),
                      std::max(whole.high.z, b.high.z)}};
        }
        const Vector3 extent = whole.high - whole.low;
        // Depth along the track may be at most half of the larger of height and width: a wall 2
        // high and 6 wide may be 3 deep. Walls of up to three bricks are exempt, as a lone brick
        // may well be deeper than that.
        if (bricks.size() >= 4) {
            EXPECT_LE(extent.x, std::max(extent.y, extent.z) / 2 + 1e-4f) << name;
        }
        // Walls of a dozen bricks or more must also be tall enough, 2.7 for a ball of 1.8, so they
        // cannot be laid out as one low row.
        if (bricks.size() >= 12) {
            EXPECT_GE(extent.y, 1.5f * ball - 1e-4f) << name;
        }
    }
}

}  // namespace
}  // namespace assets_test
