// Blows of brick on brick and of the ball on a brick, heard as clacks by size and strength, a few
// at a time however big the crash.
#include <gtest/gtest.h>

#include <cmath>

#include "BrickClacks.h"
#include "engine/core/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactImpacts.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/world/AudioSource.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60;
// Every brick weighs the same whatever its size, so comparing two sizes changes the pitch without
// changing the blow.
constexpr float kBrickMass = 0.1f;
constexpr float kFullImpulse = 0.5f;
constexpr float kReferenceSize = 1;

// A ground, and the clacks' object with its source; bodies are added by each test.
struct ClackScene {
    // Declared before the scene, which is constructed from it: members are initialised in
    // declaration order.
    engine::ComponentRegistry registry;
    engine::Scene scene{registry, {}, engine::MakePhysicsWorld};
    Graniteworks::BrickClacks* clacks = nullptr;

    explicit ClackScene(int maxVoices = 8) {
        GameObject& ground = scene.CreateObject("ground");
        // Puts the top of the one-unit-thick ground at y = 0, so a body rests with its centre at
        // half its height.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({80, 1, 80});
        GameObject& o = scene.CreateObject("BrickClacks");
        clacks = &o.AddComponent<Graniteworks::BrickClacks>();
        clacks->fullImpulse = kFullImpulse;
        clacks->referenceSize = kReferenceSize;
        clacks->maxVoices = maxVoices;
        auto& source = o.AddComponent<engine::AudioSource>();
        source.clip = "brickClack";
    }
    // The collider keeps its default size, so the scale alone sets the body's dimensions. Mass is
    // passed separately and does not follow from the scale.
    GameObject& Body(const std::string& name, const std::string& tag, Vector3 at, Vector3 scale, float mass,
                     bool ball = false) {
        GameObject& o = scene.CreateObject(name);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(scale);
        if (ball)
            o.AddComponent<engine::SphereCollider>();
        else
            o.AddComponent<engine::BoxCollider>();
        o.AddComponent<engine::Rigidbody>().SetMass(mass);
        return o;
    }
    // Runs `seconds` of frames and returns the clacks started in them, frame by frame.
    std::vector<std::vector<engine::PlayedSound>> Run(float seconds) {
        std::vector<std::vector<engine::PlayedSound>> frames;
        // The cast truncates, so a quotient just under a whole number costs one frame; Run(kFrame)
        // divides to exactly 1 and runs a single frame.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            // The played list holds the sounds of earlier frames too. Remembering its length lets
            // the slice below take just this frame's; the iterators are fetched after the frame
            // because the list may have grown by then.
            const std::size_t before = scene.audio().played().size();
            engine::SceneRunner(scene).Frame(kFrame);
            // A silent frame still adds an empty entry, so the index in the result is the frame
            // number.
            frames.emplace_back(scene.audio().played().begin() + static_cast<std::ptrdiff_t>(before),
                                scene.audio().played().end());
            EXPECT_LE(clacks->sounding(), clacks->maxVoices);
        }
        return frames;
    }
    // Keeps the order of starting, so front() of the result is the earliest clack.
    static std::vector<engine::PlayedSound> All(const std::vector<std::vector<engine::PlayedSound>>& frames) {
        std::vector<engine::PlayedSound> all;
        for (const auto& f : frames) all.insert(all.end(), f.begin(), f.end());
        return all;
    }
};

// A brick dropped from `gap` onto another lying on the ground, both of `size` (a cube's side).
std::vector<engine::PlayedSound> Drop(float gap, float size) {
    ClackScene s;
    s.Body("below", "Brick", {0, size / 2, 0}, {size, size, size}, kBrickMass);
    // The centre of the upper brick: for size 0.5 and gap 0.3 it is 1.05, its underside at 0.8 and
    // the lower brick's top at 0.5.
    s.Body("above", "Brick", {0, size * 1.5f + gap, 0}, {size, size, size}, kBrickMass);
    engine::SceneRunner(s.scene).Begin();
    return ClackScene::All(s.Run(2));
}
}  // namespace

TEST(BrickClacks, ABrickFallingOnABrickClacksLouderAndLowerTheHarderItFallsAndTheBiggerItIs) {
    struct Case {
        float gap, size;
    };
    float lastVolume = 0;
    // The gaps must rise from case to case, since each blow is expected to be louder than the
    // last.
    for (const Case c : {Case{0.3f, 0.5f}, Case{1.2f, 0.5f}}) {
        const std::vector<engine::PlayedSound> played = Drop(c.gap, c.size);
        ASSERT_FALSE(played.empty()) << "from " << c.gap;
        const engine::PlayedSound& blow = played.front();
        EXPECT_EQ(blow.clip, "brickClack");
        // The falling brick and the one it lands on meet with half a brick's mass (their reduced mass).
        const float strength = kBrickMass / 2 * std::sqrt(2 * 9.81f * c.gap) / kFullImpulse;
        // Worked for a gap of 0.3: the speed is about 2.43, the impulse 0.05 * 2.43 = 0.121 and
        // the strength 0.243, giving volume 0.49 and pitch 1.41 * 0.927 = 1.31. A gap of 1.2
        // doubles the speed and gives about 0.70 and 1.21.
        EXPECT_NEAR(blow.volume, std::sqrt(strength), 0.05f) << "from " << c.gap;
        EXPECT_NEAR(blow.pitch, std::sqrt(kReferenceSize / c.size) * (1 - 0.3f * strength), 0.05f);
        EXPECT_GT(blow.volume, lastVolume);
        lastVolume = blow.volume;
        // Whatever follows the first landing, such as a small bounce, must be quieter than it.
        for (std::size_t i = 1; i < played.size(); ++i) EXPECT_LT(played[i].volume, blow.volume);
    }
    // Equal gaps and masses give equal strengths, so just the size factor differs: 1 for the unit
    // brick, about 1.41 for the half-unit one.
    EXPECT_LT(Drop(0.6f, 1.0f).front().pitch, Drop(0.6f, 0.5f).front().pitch)
        << "a bigger brick sounds lower";
}

TEST(BrickClacks, OnlyBlowsOnABrickByABrickOrTheBallAreHeard) {
    ClackScene s;
    // The three groups stand 3 units apart in x so that they do not strike each other. This brick
    // and the one over the crate both fall 0.75 before landing.
    s.Body("onGround", "Brick", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, kBrickMass);      // brick on ground
    s.Body("crate", "Untagged", {3, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, kBrickMass);  // a crate below
    s.Body("onCrate", "Brick", {3, 1.5f, 0}, {0.5f, 0.5f, 0.5f}, kBrickMass);    // brick on crate
    s.Body("target", "Brick", {-3, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, kBrickMass);   // ball on brick
    s.Body("ball", "Player", {-3, 2, 0}, {0.8f, 0.8f, 0.8f}, 1, true);
    engine::SceneRunner(s.scene).Begin();
    const std::vector<engine::PlayedSound> played = ClackScene::All(s.Run(1.5f));
    ASSERT_FALSE(played.empty());
    // The ball, far the heaviest, makes the one loud blow; nothing else strikes a brick.
    EXPECT_GT(played.front().volume, 0.5f);
    // The half-volume bound is what catches a wrongly heard landing: a 0.75 fall onto the ground
    // would come out near 0.88 by the drop test's formula with the whole brick mass, far above a
    // faint bounce of the ball.
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_LT(played[i].volume, played.front().volume / 2);
}

TEST(BrickClacks, InABigCrashOnlyTheVoicesAllowedSoundAndTheHardestBlowsGoFirst) {
    constexpr int kVoices = 4;
    ClackScene s(kVoices);
    // The spacing equals the brick's height and depth, 0.3 and 0.5, so the 72 bricks touch without
    // overlapping and the lowest row rests on the ground.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 12; ++col)
            s.Body("brick", "Brick",
                   {10, 0.15f + 0.3f * static_cast<float>(row), 0.5f * static_cast<float>(col - 6)},
                   {0.4f, 0.3f, 0.5f}, kBrickMass);
    GameObject& ball = s.Body("ball", "Player", {0, 0.6f, 0}, {1, 1, 1}, 1, true);
    engine::SceneRunner(s.scene).Begin();
    // Done once all the bricks exist and before the first frame, so the wall stands still until
    // the ball reaches it.
    for (GameObject* brick : s.scene.FindGameObjectsWithTag("Brick"))
        brick->GetComponent<engine::Rigidbody>()->Sleep();
    ball.GetComponent<engine::Rigidbody>()->SetVelocity({25, 0, 0});
    const auto frames = s.Run(3);
    std::size_t heard = 0;
    for (const auto& frame : frames) {
        EXPECT_LE(frame.size(), static_cast<std::size_t>(kVoices));
        // Within one frame the clacks must start from loudest to quietest; that order is how the
        // test sees that the hardest blows got the voices.
        for (std::size_t i = 1; i < frame.size(); ++i) EXPECT_LE(frame[i].volume, frame[i - 1].volume);
        heard += frame.size();
    }
    EXPECT_GT(heard, static_cast<std::size_t>(kVoices)) << "voices come free as clacks end";
    EXPECT_GT(s.clacks->dropped(), 0) << "a crash of 72 bricks makes more blows than four voices";
    EXPECT_FALSE(s.scene.audio().stopped().empty()) << "a hard blow ends a clack that has faded";
}

// With every voice taken, a blow ends the faintest clack if that has faded below it; a softer one
// is dropped.
TEST(BrickClacks, ABlowThatFindsNoFreeVoiceTakesTheFaintestOrIsDropped) {
    ClackScene s(2);
    // The two bricks hang 4 units apart and high above the ground, so they touch nothing in the
    // frames run here and the blows are just those added by hand.
    GameObject& a = s.Body("a", "Brick", {0, 5, 0}, {1, 1, 1}, kBrickMass);
    GameObject& b = s.Body("b", "Brick", {5, 5, 0}, {1, 1, 1}, kBrickMass);
    engine::SceneRunner(s.scene).Begin();
    auto blows = [&](std::initializer_list<float> impulses) {
        // Reported before the frame runs, so all the blows of one call compete for voices in the
        // same frame.
        for (float impulse : impulses) s.scene.physics().impacts().Add({&a, &b, impulse, {}});
        return s.Run(kFrame).back();
    };
    auto volumes = [](const std::vector<engine::PlayedSound>& played) {
        std::vector<float> v;
        for (const auto& p : played) v.push_back(p.volume);
        return v;
    };
    const auto first = blows({0.1f, 0.2f, 0.05f});
    // Must stop the test on failure, because first[1] is read further down.
    ASSERT_EQ(first.size(), 2u);
    // Two voices for three blows: 0.2 and 0.1 sound, in that order though added the other way
    // round, and 0.05 is dropped.
    EXPECT_EQ(volumes(first),
              (std::vector<float>{std::sqrt(0.2f / kFullImpulse), std::sqrt(0.1f / kFullImpulse)}));
    EXPECT_EQ(s.clacks->dropped(), 1);

    const auto second = blows({0.5f, 0.06f});
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FLOAT_EQ(second[0].volume, 1);
    // The 0.5 blow takes the voice of first[1], the 0.1 clack and the quieter of the two; the 0.2
    // clack plays on.
    EXPECT_EQ(s.scene.audio().stopped(), (std::vector<std::uint64_t>{first[1].id}));
    // Up by two from 1: the 0.06 blow found no voice, and the clack that was cut short is counted
    // as well.
    EXPECT_EQ(s.clacks->dropped(), 3);
    EXPECT_EQ(s.clacks->sounding(), 2);
}
