// The frame loop on a small scene: which calls the scene makes, in which order, how many fixed
// steps a frame runs, what a disabled component is spared, and the order of rotations.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRunner.h"
#include "engine/core/Transform.h"
#include "engine/physics/MakePhysicsWorld.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Writes "object.Call" into `sink` for every call the scene makes on it. The scene makes its
// components itself (and wakes one added after Begin at once), so the sink cannot be handed in.
class Recorder : public Component {
public:
    static inline Calls* sink = nullptr;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }

private:
    void Note(const char* call) { sink->push_back(gameObject().name() + "." + call); }
};

// Starts after every Recorder, whatever the order of the objects.
class LateStarter : public Recorder {};

// Does `once` in its next Update, between the calls of the others.
class Switcher : public Recorder {
public:
    std::function<void()> once;
    void Update() override {
        Recorder::Update();
        if (once) std::exchange(once, nullptr)();
    }
};

// Its Update is out of the engine's sight, and must be called all the same.
class HiddenUpdate : public Component {
private:
    void Update() override { Recorder::sink->push_back(gameObject().name() + ".HiddenUpdate"); }
};

Routine Resume(const Time& time, Calls& calls) {
    for (;;) {
        calls.push_back("routine");
        co_await WaitForSeconds{time, 0};
    }
}

struct LoopScene {
    LoopScene() {
        Recorder::sink = &calls;
        registry.Register<Recorder>("Recorder").StartOrder(0);
        registry.Register<LateStarter>("LateStarter").StartOrder(1);
    }
    Recorder& Add(const std::string& name) { return scene.CreateObject(name).AddComponent<Recorder>(); }
    // The calls of one more frame of `seconds`.
    Calls Frame(float seconds = 1.0f / 60) {
        calls.clear();
        engine::SceneRunner(scene).Frame(seconds);
        return calls;
    }
    int Steps(float seconds) {
        Calls c = Frame(seconds);
        return static_cast<int>(std::count(c.begin(), c.end(), "a.FixedUpdate"));
    }
    ComponentRegistry registry;
    Calls calls;
    Scene scene{registry, {}, MakePhysicsWorld};
};

TEST(FrameLoop, TheSceneWakesEverythingStartsByKindThenRunsFixedStepsUpdateRoutinesLateUpdate) {
    LoopScene s;
    s.scene.CreateObject("late").AddComponent<LateStarter>();
    s.Add("a");
    engine::SceneRunner(s.scene).Begin();
    EXPECT_EQ(s.calls,
              (Calls{"late.Awake", "late.OnEnable", "a.Awake", "a.OnEnable", "a.Start", "late.Start"}));

    s.scene.StartRoutine(Resume(s.scene.time(), s.calls));
    // 0.025 s: one fixed step of 0.02, the rest carried over.
    EXPECT_EQ(s.Frame(0.025f), (Calls{"late.FixedUpdate", "a.FixedUpdate", "late.Update", "a.Update",
                                      "routine", "late.LateUpdate", "a.LateUpdate"}));

    // A component added during a frame starts before its first Update, in the next frame.
    s.Add("b");
    EXPECT_EQ(s.calls.back(), "b.OnEnable");
    Calls next = s.Frame(0.015f);  // 0.005 carried + 0.015: one more step
    EXPECT_EQ(next.front(), "b.Start");
    EXPECT_EQ(std::count(next.begin(), next.end(), "b.FixedUpdate"), 1);
    EXPECT_EQ(std::count(next.begin(), next.end(), "b.Update"), 1);
}

TEST(FrameLoop, FixedStepsFollowTheScaledClockAndAStallIsCutToAThirdOfASecond) {
    LoopScene s;
    s.Add("a");
    engine::SceneRunner(s.scene).Begin();
    // Six frames of 1/60 s are exactly five steps of 0.02 s, one of the frames without a step.
    int steps = 0;
    for (int i = 0; i < 6; ++i) steps += s.Steps(1.0f / 60);
    EXPECT_EQ(steps, 5);
    // A frame of five seconds (a stalled machine) counts as 1/3 s: sixteen steps, not 250.
    EXPECT_EQ(s.Steps(5.0f), 16);
    EXPECT_NEAR(s.scene.time().deltaTime(), 1.0f / 3, 1e-6f);
    // At half speed a frame of 0.04 s is 0.02 s of game time: one step, plus what was carried.
    s.scene.time().SetTimeScale(0.5f);
    EXPECT_EQ(s.Steps(0.04f), 1);
    s.scene.time().SetTimeScale(0);
    EXPECT_EQ(s.Steps(1.0f), 0) << "a stopped clock runs no steps";
    EXPECT_EQ(s.Frame(1.0f / 60).size(), 2u) << "but Update and LateUpdate still run";
}

TEST(FrameLoop, APhysicsRestartTimesTheNextStepAWholeStepLater) {
    LoopScene s;
    s.Add("a");
    engine::SceneRunner(s.scene).Begin();
    EXPECT_EQ(s.Steps(0.03f), 1);  // 0.01 carried over
    s.scene.physics().Restart();
    EXPECT_EQ(s.Steps(0.015f), 0) << "without the restart the carried 0.01 would make this a step";
    EXPECT_EQ(s.Steps(0.005f), 1);
}

TEST(FrameLoop, ADisabledComponentIsWokenButNeverStartedOrUpdatedUntilEnabled) {
    LoopScene s;
    Recorder& off = s.Add("a");
    off.SetEnabled(false);
    engine::SceneRunner(s.scene).Begin();
    EXPECT_EQ(s.calls, Calls{"a.Awake"});
    EXPECT_TRUE(s.Frame(0.05f).empty());

    off.SetEnabled(true);
    EXPECT_EQ(s.calls, Calls{"a.OnEnable"});
    Calls enabled = s.Frame(0.02f);
    ASSERT_FALSE(enabled.empty());
    EXPECT_EQ(enabled.front(), "a.Start");

    off.SetEnabled(false);
    EXPECT_EQ(s.calls.back(), "a.OnDisable");
    EXPECT_TRUE(s.Frame(0.05f).empty());
}

TEST(FrameLoop, ComponentsSwitchedDuringAPassAreCalledAsTheyStandAtTheirTurnInCreationOrder) {
    // Once with the switched components still on the lists from before, once after a frame has
    // dropped them.
    for (bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped from the lists" : "still on the lists");
        LoopScene s;
        Recorder& a = s.Add("a");
        Switcher& sw = s.scene.CreateObject("s").AddComponent<Switcher>();
        Recorder& b = s.Add("b");
        Recorder& c = s.Add("c");
        Recorder& d = s.Add("d");
        engine::SceneRunner(s.scene).Begin();
        s.Frame(0);
        a.SetEnabled(false);
        c.SetEnabled(false);
        if (dropped) s.Frame(0);
        sw.once = [&] {
            a.SetEnabled(true);  // before the switcher: its Update waits for the next frame
            c.SetEnabled(true);  // after it: called in this pass
            b.SetEnabled(false);
            d.gameObject().Remove(d);
        };
        EXPECT_EQ(s.Frame(0), (Calls{"s.Update", "a.OnEnable", "c.OnEnable", "b.OnDisable", "d.OnDisable",
                                     "c.Update", "a.LateUpdate", "s.LateUpdate", "c.LateUpdate"}));
        b.SetEnabled(true);
        EXPECT_EQ(s.Frame(0), (Calls{"a.Update", "s.Update", "b.Update", "c.Update", "a.LateUpdate",
                                     "s.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    }
}

TEST(FrameLoop, AComponentAddedLaterIsCalledInItsObjectsPlaceAndAnUpdateOutOfSightStillRuns) {
    LoopScene s;
    GameObject& first = s.scene.CreateObject("first");
    s.Add("second");
    engine::SceneRunner(s.scene).Begin();
    s.Frame(0);
    first.AddComponent<HiddenUpdate>();
    first.AddComponent<Recorder>();
    s.Frame(0);  // they start
    EXPECT_EQ(s.Frame(0), (Calls{"first.HiddenUpdate", "first.Update", "second.Update", "first.LateUpdate",
                                 "second.LateUpdate"}));
}

TEST(Rotation, EulerTurnsAboutYThenXThenZAndSelfTurnsComposeOnTheRightWorldTurnsOnTheLeft) {
    auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; };
    // Euler(90, 90, 0) is 90 about up after 90 about right: forward goes down first, then stays down.
    EXPECT_TRUE(near(Quaternion::Euler(90, 90, 0) * Vector3{0, 0, 1}, {0, -1, 0}));
    EXPECT_TRUE(near(Quaternion::Euler(0, 90, 90) * Vector3{1, 0, 0}, {0, 1, 0}));

    ComponentRegistry registry;
    Scene scene(registry, {}, MakePhysicsWorld);
    Transform& self = scene.CreateObject("self").transform();
    Transform& world = scene.CreateObject("world").transform();
    for (Transform* t : {&self, &world}) t->Rotate({0, 90, 0});  // forward now points along +x
    self.Rotate({1, 0, 0}, 90, Space::Self);                     // about its own right, now -z
    world.Rotate({1, 0, 0}, 90, Space::World);                   // about world +x, its own forward
    EXPECT_TRUE(near(self.rotation() * Vector3{0, 0, 1}, {0, -1, 0}));
    EXPECT_TRUE(near(world.rotation() * Vector3{0, 0, 1}, {1, 0, 0}));
}

}  // namespace
